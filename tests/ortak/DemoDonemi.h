#pragma once
// A demo root of the test's own, with the program state opened on it and the demo period
// entered: what tests of screens and records that work on a period start from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "demo/DemoKur.h"
#include "shell/Kabuk.h"
#include "tables/Klasorler.h"

namespace qxtest {

class DemoDonemi {
  public:
    // `onEk` keeps the folders of different test programs apart.
    explicit DemoDonemi(const std::string& onEk)
        : kok(std::filesystem::temp_directory_path() /
              (onEk + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(kok);
        qx::demoKur(kok);
        kabuk = std::make_unique<qx::Kabuk>(qx::Klasorler(kok), qx::Tarih{qx::kDemoYili, qx::kDemoAyi, 12});
        kabuk->donemeGir(qx::kDemoAyi, std::to_string(qx::kDemoYili));
    }
    ~DemoDonemi() {
        kabuk.reset();
        std::filesystem::remove_all(kok);
    }
    DemoDonemi(const DemoDonemi&) = delete;
    DemoDonemi& operator=(const DemoDonemi&) = delete;

    std::filesystem::path kok;
    std::unique_ptr<qx::Kabuk> kabuk;
};

}  // namespace qxtest
