// The revolving fund grid's context menu transfers, title sorting and hints, on the demo
// hospital.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "DonerHastane.h"
#include "sidepayrolls/DonerAktarim.h"

using namespace qx;
namespace fs = std::filesystem;

namespace {

// The fixture fills the distribution options with the demo month and year plus the ceiling read
// from the ini file, and reads the institution record once for the grid functions.
class DonerAktarim : public DonerHastane {
  protected:
    void SetUp() override {
        DonerHastane::SetUp();
        s_.ay = kDemoAyi;
        s_.yil = kDemoYili;
        s_.sskTavani = sskTavaniOku(ini_);
        k_ = donerKurumOku(*bordro_, kDemoHastaneKlasoru);
    }
    // Reads one numeric column of one person; at() throws if no row matches, so a wrong PerKodu
    // fails the test instead of reading past the result.
    double alan(int perKodu, const char* ad) {
        return veri_->sorgu(std::string("SELECT ") + ad + " FROM \"Per2026.DB\" WHERE PerKodu = " +
                            std::to_string(perKodu))
            .satirlar.at(0)
            .at(0)
            .sayi();
    }
    DonerSecenekleri s_;
    DonerKurum k_;
};

}  // namespace

// The compensation goes to the budget, but never more than the net the person would get.
TEST_F(DonerAktarim, EkTazminatNetAlacagaKadar) {
    // Clearing both columns for everyone makes person 3 the control, expected to stay at 0.
    veri_->calistir("UPDATE \"Per2026.DB\" SET ButceyeDevir = 0, OHalTaz = 0");
    veri_->calistir("UPDATE \"Per2026.DB\" SET OHalTaz = 150 WHERE PerKodu = 1");
    // 99999999 exceeds any net, so person 2's transfer is capped at net2, which is read from the
    // grid before the transfer.
    veri_->calistir("UPDATE \"Per2026.DB\" SET OHalTaz = 99999999 WHERE PerKodu = 2");
    double net2 = 0;
    for (const auto& r : donerIzgaraOku(*veri_, p_, s_, k_))
        if (r.kisi.kimlik.perKodu == 2) net2 = r.kisi.netAlacagi;
    ASSERT_GT(net2, 0);
    // Two persons had an amount, so two rows are written.
    EXPECT_EQ(donerEkTazminatAktar(*veri_, p_, s_, k_), 2);
    EXPECT_DOUBLE_EQ(alan(1, "ButceyeDevir"), 150);
    EXPECT_DOUBLE_EQ(alan(2, "ButceyeDevir"), net2);
    EXPECT_DOUBLE_EQ(alan(3, "ButceyeDevir"), 0);
}

TEST_F(DonerAktarim, AktifGunVeBirimKatsayisi) {
    p_.BuAyinGunSayisi = 0;  // the calendar's days then
    // With the day count at zero, the calendar is used: month 2 of the demo year gives 28 days,
    // and 8 rows are updated.
    EXPECT_EQ(donerAktifGunAktar(*veri_, p_, 2, kDemoYili), 8);
    EXPECT_DOUBLE_EQ(alan(4, "AkCalGunSay"), 28);
    // A nonzero day count overrides December's calendar.
    p_.BuAyinGunSayisi = 31;
    donerAktifGunAktar(*veri_, p_, 12, 2026);
    EXPECT_DOUBLE_EQ(alan(4, "AkCalGunSay"), 31);

    veri_->calistir("UPDATE \"Per2026.DB\" SET SSKKes = 'H', YonBirPerKat = 1 WHERE PerKodu IN (3, 5)");
    veri_->calistir("UPDATE \"Per2026.DB\" SET SSKKes = 'E', YonBirPerKat = 1 WHERE PerKodu = 4");
    veri_->calistir("UPDATE \"Per2026.DB\" SET YonBirPerKat = 1.4 WHERE PerKodu = 1");
    // Persons 3 and 5 ("H") are expected to end with 1.4, the value person 1 holds, while person 4
    // ("E") keeps 1.
    const long n = donerBirimKatsayisiAktar(*veri_, kDemoYili, 1);
    EXPECT_GE(n, 2);
    EXPECT_DOUBLE_EQ(alan(3, "YonBirPerKat"), 1.4);
    EXPECT_DOUBLE_EQ(alan(5, "YonBirPerKat"), 1.4);
    EXPECT_DOUBLE_EQ(alan(4, "YonBirPerKat"), 1);
    // An unknown unit throws.
    EXPECT_THROW(donerBirimKatsayisiAktar(*veri_, kDemoYili, 999), std::exception);
}

TEST_F(DonerAktarim, BaslikSiralamasiVeIpuclari) {
    // Collects the surnames in the order that donerBaslikSiralamasi gives for the column title.
    auto sira = [&](const char* alan) {
        std::vector<std::string> v;
        for (const auto& r : donerIzgaraOku(*veri_, p_, s_, k_, donerBaslikSiralamasi(alan)))
            v.push_back(r.kisi.kimlik.soyAdi);
        return v;
    };
    // Surnames in Turkish order: Ç after C, Ş after S.
    EXPECT_EQ(sira("SoyAdi"), (std::vector<std::string>{"AKIN", "ARSLAN", "ÇELİK", "DOĞAN", "KAYA", "KORKMAZ",
                                                        "ŞAHİN", "YILDIRIM"}));
    std::vector<double> aylik;
    for (const auto& r : donerIzgaraOku(*veri_, p_, s_, k_, donerBaslikSiralamasi("DonSerAylTut")))
        aylik.push_back(r.kisi.aylikTutar);
    // Sorted over the reverse iterators means the monthly amounts come in descending order.
    EXPECT_TRUE(std::is_sorted(aylik.rbegin(), aylik.rend()));
    // A title without an order of its own falls back to the default order.
    EXPECT_EQ(donerBaslikSiralamasi("PerPuan"), kDonerVarsayilanSiralama);
    EXPECT_NE(donerIzgaraIpucu("AkCalGunSay").find("Aktif çalışma gününü"), std::string::npos);
    EXPECT_NE(donerIzgaraIpucu("SSKKes").find("EE"), std::string::npos);
    EXPECT_NE(donerIzgaraIpucu("PerPuan").find("Ek Tazminatları"), std::string::npos);
}
