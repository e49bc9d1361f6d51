/*
 * Builds the demo institution in a temporary folder, opens the payroll-wide store and the
 * institution's data store on it, and loads the parameters. It then runs the December payroll so
 * that list tests read what it saved. Tests pass baglam() to the list builders and use sql() for
 * expected figures.
 */
#pragma once
// The demo institution after its December payroll, in a folder of its own per test: what
// every list test starts from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "lists/Listeler.h"
#include "payroll/MaasBordrosu.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace qxtest {

class DemoListeleri : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and separate tests from sharing a
        // folder.
        kok = std::filesystem::temp_directory_path() /
              ("qx_listeler_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run left, so the demo starts fresh.
        std::filesystem::remove_all(kok);
        const qx::DemoOzeti demo = qx::demoKur(kok);
        bordro = std::make_unique<qx::Depo>(qx::Klasorler(kok).bordroKlasoru());
        veri = std::make_unique<qx::Depo>(demo.kurumKlasoru);
        p = qx::parametreleriYukle(*bordro, qx::kDemoKurumKlasoru);
        qx::Hesapla motor(p);
        // Monthly defaults are set on the engine before it computes the payroll.
        motor.AylikVarsayilanlar();
        qx::MaasBordrosuHazirla(*veri, p, qx::kDemoAyi, qx::kDemoYili, motor);
    }
    void TearDown() override {
        // Both stores are closed before the folder holding them is removed.
        veri.reset();
        bordro.reset();
        std::filesystem::remove_all(kok);
    }
    qx::ListeBaglami baglam() {
        return {*bordro, *veri, qx::kDemoKurumKlasoru, p, qx::kDemoAyi, qx::kDemoYili};
    }
    // The query must name its result column "t". The first row's value is read as a number.
    double sql(const std::string& s) { return veri->sorgu(s).deger(0, "t").sayi(); }

    std::filesystem::path kok;
    std::unique_ptr<qx::Depo> bordro, veri;
    qx::Parametreler p;
};

}  // namespace qxtest
