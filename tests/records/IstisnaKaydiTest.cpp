// The per-person, per-month record of the minimum-wage exemption used: payments of one month
// share one month's exemption, whatever their order, and a payment computed again reads
// only the others' use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GuncelHukuk.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "settings/DonemliDegerler.h"
#include "store/Depo.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class IstisnaKaydi : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qx_istisna_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        fs::create_directories(kok_);
        depo_ = std::make_unique<Depo>(kok_);
        depo_->olustur(KesintiTablosu());
        // 2026: brackets and stamp rate of the year, the project's dated rows.
        p_.GelVerBirLim = 190000, p_.GelVerBirOran = 15, p_.GelVerIkiLim = 400000;
        p_.GelVerIkiOran = 20, p_.GelVerUcuLim = 1500000, p_.GelVerUcuOran = 27;
        p_.GelVerDorLim = 5300000, p_.GelVerDorOran = 35, p_.MaasBorDamVer = 7.59;
        p_.Mevzuat = ProjeMevzuatSatirlari();
    }
    void TearDown() override {
        depo_.reset();
        fs::remove_all(kok_);
    }

    // One payment of person 7 in February 2026 whose own taxes are `vergi`: it takes what
    // the others left, records its use and returns it.
    IstisnaTutari ode(IstisnaOdemesi o, IstisnaTutari vergi) {
        const IstisnaTutari ay = AyinAsgUcretIstisnasi(p_, 2026, 2);
        const IstisnaTutari kalan =
            IstisnaKalani(ay, DigerOdemelerinIstisnasi(*depo_, 7, 2026, 2, o));
        const IstisnaTutari kullanilan{std::min(vergi.GelirVergisi, kalan.GelirVergisi),
                                       std::min(vergi.DamgaVergisi, kalan.DamgaVergisi)};
        KesintiYazici y(*depo_);
        IstisnaKullaniminiYaz(y, 7, 2026, 2, o, kullanilan);
        return kullanilan;
    }

    fs::path kok_;
    std::unique_ptr<Depo> depo_;
    Parametreler p_;
};

TEST_F(IstisnaKaydi, BirAyinIstisnasiOdemelerArasindaBolunurIkiKezKullanilmaz) {
    // Extra lessons paid before the salary use part of the month's 4,211.33 / 250.70.
    const IstisnaTutari ekDers = ode(IstisnaOdemesi::EkDers, {1000.00, 60.00});
    EXPECT_DOUBLE_EQ(ekDers.GelirVergisi, 1000.00);
    // The salary takes only what is left (3,211.33 of tax exemption, 190.70 of stamp).
    const IstisnaTutari maas = ode(IstisnaOdemesi::Maas, {3500.00, 538.32});
    EXPECT_NEAR(maas.GelirVergisi, 3211.33, 1e-9);
    EXPECT_NEAR(maas.DamgaVergisi, 190.70, 1e-9);
    // Computed again, the salary reads only the extra lessons' use, never its own.
    const IstisnaTutari yeniden = ode(IstisnaOdemesi::Maas, {3500.00, 538.32});
    EXPECT_NEAR(yeniden.GelirVergisi, 3211.33, 1e-9);
    // A third payment of the month finds nothing left.
    const IstisnaTutari mesai = ode(IstisnaOdemesi::FazlaMesai, {500.00, 20.00});
    EXPECT_EQ(mesai.GelirVergisi, 0.0);
    EXPECT_EQ(mesai.DamgaVergisi, 0.0);
    // Together never more than one month's exemption.
    const IstisnaTutari hepsi = DigerOdemelerinIstisnasi(*depo_, 7, 2026, 2, IstisnaOdemesi::Nobet);
    EXPECT_NEAR(hepsi.GelirVergisi, 4211.33, 1e-9);
    EXPECT_NEAR(hepsi.DamgaVergisi, 250.70, 1e-9);
}

TEST_F(IstisnaKaydi, BaskaKisiAyVeYilKarismaz) {
    KesintiYazici y(*depo_);
    IstisnaKullaniminiYaz(y, 7, 2026, 2, IstisnaOdemesi::EkDers, {100, 10});
    IstisnaKullaniminiYaz(y, 8, 2026, 2, IstisnaOdemesi::EkDers, {200, 20});
    IstisnaKullaniminiYaz(y, 7, 2026, 3, IstisnaOdemesi::EkDers, {300, 30});
    IstisnaKullaniminiYaz(y, 7, 2025, 2, IstisnaOdemesi::EkDers, {400, 40});
    IstisnaKullaniminiYaz(y, 7, 2026, 2, IstisnaOdemesi::Maas, {500, 50});
    // Other kinds in the same records are not exemptions.
    y.yaz(7, "GvM", 2026, 2, 9999);
    const auto m = AyinDigerIstisnalari(*depo_, 2026, 2, IstisnaOdemesi::Maas);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(7).GelirVergisi, 100);
    EXPECT_EQ(m.at(7).DamgaVergisi, 10);
    EXPECT_EQ(m.at(8).GelirVergisi, 200);
    EXPECT_EQ(DigerOdemelerinIstisnasi(*depo_, 7, 2026, 2, IstisnaOdemesi::EkDers).GelirVergisi,
              500);
    EXPECT_EQ(GelirIstisnasiTuru(IstisnaOdemesi::Maas), "GIM");
    EXPECT_EQ(DamgaIstisnasiTuru(IstisnaOdemesi::EkDers), "DIE");
}

TEST_F(IstisnaKaydi, KayitTablosuYoksaKullanimYok) {
    depo_.reset();
    fs::remove(kok_ / "Kesinti.DB");
    depo_ = std::make_unique<Depo>(kok_);
    EXPECT_TRUE(AyinDigerIstisnalari(*depo_, 2026, 2, IstisnaOdemesi::Maas).empty());
}

}  // namespace
