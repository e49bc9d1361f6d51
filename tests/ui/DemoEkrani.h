#pragma once
// Shared by the widget tests: one application object for the whole executable (offscreen
// unless a platform is chosen), and a fresh demo root with its shell for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "demo/DemoKur.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "tables/Klasorler.h"
#include "EkranOrtak.h"

namespace qxtest {

using ekran_testi::uygulama;

class DemoEkranTesti : public ::testing::Test {
protected:
    void SetUp() override {
        uygulama();
        const auto* bilgi = ::testing::UnitTest::GetInstance()->current_test_info();
        kok_ = std::filesystem::temp_directory_path() /
               ("qxui-" + std::to_string(::getpid()) + "-" + bilgi->test_suite_name() + "-" +
                bilgi->name());
        std::filesystem::remove_all(kok_);
        qx::demoKur(kok_);
        kabuk_ = std::make_unique<qx::Kabuk>(qx::Klasorler(kok_),
                                             qx::Tarih{qx::kDemoYili, qx::kDemoAyi, 12});
    }
    void TearDown() override {
        kabuk_.reset();
        std::filesystem::remove_all(kok_);
    }

    std::filesystem::path kok_;
    std::unique_ptr<qx::Kabuk> kabuk_;
};

}  // namespace qxtest
