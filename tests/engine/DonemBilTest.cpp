// The dated figures of current law: read from "DonemBil.DB" (the project's own rows when the
// file is absent), a row in force only within its own year, and the refusal of a current
// period without its figure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/GuncelHukuk.h"
#include "engine/Hesapla.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "settings/DonemliDegerler.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class DonemBil : public ::testing::Test {
  protected:
    void SetUp() override {
        yol_ = fs::temp_directory_path() /
               ("qx_donembil_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(yol_);
        fs::create_directories(yol_);
        depo_ = std::make_unique<Depo>(yol_);
    }
    void TearDown() override {
        depo_.reset();
        fs::remove_all(yol_);
    }
    void satir(int yil, int ay, double brut, double gos) {
        Imlec c(*depo_, "DonemBil.DB");
        c.ekle();
        c.yaz("Yil", yil);
        c.yaz("Ay", ay);
        c.yaz("BrutAsgUcret", brut);
        c.yaz("IlaveOdeGos", gos);
        c.yaz("Kaynak", "deneme");
        c.kaydet();
    }
    fs::path yol_;
    std::unique_ptr<Depo> depo_;
};

TEST_F(DonemBil, TablodanSiraliOkunurSatirKendiYilindaGecerli) {
    depo_->olustur(DonemBilTablosu());
    satir(2027, 7, 45000, 17000);
    satir(2027, 1, 40000, 16000);
    satir(2027, 13, 1, 1);  // no such month: never in force
    Parametreler p;
    DonemBilOku(*depo_, p);
    ASSERT_EQ(p.Mevzuat.size(), 2u);  // the table replaces the project's rows
    EXPECT_EQ(p.Mevzuat[0].Ay, 1);
    EXPECT_EQ(BrutAsgUcretAyi(p, 2027, 6), 40000);
    EXPECT_EQ(BrutAsgUcretAyi(p, 2027, 7), 45000);
    EXPECT_EQ(IlaveOdemeGostergesi(p, 2027, 12), 17000);
    // 2028 has no row of its own: the 2027 figure does not carry over.
    EXPECT_EQ(MevzuatSatiriBul(p.Mevzuat, 2028, 1), nullptr);
    try {
        BrutAsgUcretAyi(p, 2028, 3);
        ADD_FAILURE() << "hata bekleniyordu";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("2028 yılı Mart ayı"), std::string::npos) << e.what();
    }
    // Before 2022 nothing is needed.
    EXPECT_EQ(BrutAsgUcretAyi(p, 2021, 12), 0);
    EXPECT_EQ(AyinAsgUcretIstisnasi(p, 2021, 12).GelirVergisi, 0);
}

TEST_F(DonemBil, DosyaYoksaProjeninSatirlari) {
    Parametreler p;
    p.Mevzuat.clear();
    DonemBilOku(*depo_, p);
    EXPECT_EQ(p.Mevzuat.size(), ProjeMevzuatSatirlari().size());
    EXPECT_EQ(BrutAsgUcretAyi(p, 2026, 12), 33030.00);
    EXPECT_EQ(IlaveOdemeGostergesi(p, 2023, 6), 0);
    EXPECT_EQ(IlaveOdemeGostergesi(p, 2023, 7), 15000);
    EXPECT_EQ(IlaveOdemeGostergesi(p, 2026, 1), 15965);
    for (const MevzuatSatiri& s : ProjeMevzuatSatirlari()) EXPECT_FALSE(s.Kaynak.empty());
}

// A mid-year rise of the minimum wage: the bracket follows the minimum wage's own cumulative
// base, old months at the old wage (2022: 5,004.00 then 6,471.00 from July; brackets 32,000 /
// 70,000 at 15 / 20 %). Worked by hand: July 5,500.35 x 15 % = 825.05; August (32,000 -
// 31,020.75) x 15 % + (36,521.10 - 32,000) x 20 % = 146.89 + 904.22 = 1,051.11.
TEST_F(DonemBil, YilOrtasindaDegisenAsgariUcret) {
    Parametreler p;
    p.GelVerBirLim = 32000, p.GelVerBirOran = 15, p.GelVerIkiLim = 70000, p.GelVerIkiOran = 20;
    p.GelVerUcuLim = 250000, p.GelVerUcuOran = 27, p.GelVerDorLim = 880000, p.GelVerDorOran = 35;
    p.MaasBorDamVer = 7.59;
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 6).GelirVergisi, 638.01);
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 7).GelirVergisi, 825.05);
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 8).GelirVergisi, 1051.11);
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 9).GelirVergisi, 1100.07);
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 6).DamgaVergisi, 37.98);
    EXPECT_DOUBLE_EQ(AyinAsgUcretIstisnasi(p, 2022, 7).DamgaVergisi, 49.11);
}

// The minimum living allowance ended with 2021: its base gives nothing from 2022.
TEST(AgiEsasHesapla, IkiBinYirmiIkidenSifir) {
    Parametreler p;
    Hesapla h(p);
    HaritaSatir s{{"IadeEsasTutA", 50.0}};
    h.Yil = 2021;
    EXPECT_NEAR(*h.AgiEsasHesapla(s, false, 1000).FisTutari, 6.25, 1e-9);
    h.Yil = 2022;
    const auto y = h.AgiEsasHesapla(s, false, 1000);
    EXPECT_EQ(*y.IadeEsasTutB, 0);
    EXPECT_EQ(*y.FisTutari, 0);
    for (const auto& a : y.Aylar) EXPECT_EQ(*a, 0);
}

}  // namespace
