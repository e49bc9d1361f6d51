#pragma once
// The demo hospital's folders opened for the revolving fund tests, each test on its own
// fresh demo root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "demo/DemoKur.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace qx {

class DonerHastane : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = std::filesystem::temp_directory_path() / ("qx_doner_" + std::to_string(::getpid()));
        std::filesystem::remove_all(kok_);
        demoKur(kok_);
        Klasorler k(kok_);
        bordro_ = std::make_unique<Depo>(k.bordroKlasoru());
        veri_ = std::make_unique<Depo>(k.kurumKlasoru(kDemoHastaneKlasoru));
        p_ = parametreleriYukle(*bordro_, kDemoHastaneKlasoru);
        ini_ = k.sskTavaniIni();
    }
    void TearDown() override {
        veri_.reset();
        bordro_.reset();
        std::filesystem::remove_all(kok_);
    }
    std::filesystem::path kok_, ini_;
    std::unique_ptr<Depo> bordro_, veri_;
    Parametreler p_;
};

}  // namespace qx
