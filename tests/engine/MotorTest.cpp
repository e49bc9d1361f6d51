// The engine's helpers and the state it keeps between calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Hesapla.h"
#include "engine/ParametreAdlari.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"

namespace {

using namespace qx;

// Each case is an amount, a multiplier and the expected result. A half cent goes away from zero
// and negatives mirror positives. 1000 × 15 / 31 = 483.870… gives 483.87. 0.285, which binary
// stores slightly below the half, still gives 0.29. With false as the first argument the result is
// 0.
TEST(Yuvarla2, YarimKurusYukariVeNegatifAynaGoruntusu) {
    struct Durum {
        double tutar, carpan, beklenen;
    };
    const Durum durumlar[] = {
        {10.005, 1, 10.01},        {10.004999, 1, 10.00}, {-10.005, 1, -10.01},
        {-10.00, 1, -10.00},       {-0.004, 1, 0.00},     {1234567.895, 1, 1234567.90},
        {1000, 15.0 / 31, 483.87}, {37.0368, 1, 37.04},   {0.285, 1, 0.29},
        {2.004995, 1, 2.00},
    };
    for (const auto& d : durumlar)
        EXPECT_NEAR(Yuvarla2(true, d.tutar, d.carpan), d.beklenen, 1e-9)
            << d.tutar << " x " << d.carpan;
    EXPECT_EQ(Yuvarla2(false, 10.005, 1), 0.0);
    // -0.001 rounds to zero, which must come back as +0.0.
    EXPECT_FALSE(std::signbit(Yuvarla2(true, -0.001, 1)));  // no negative zero
}

// On the same 2.004995 that Yuvarla2 rounds to 2.00, the variant gives 2.01. 98.1825 still stays
// 98.18.
TEST(Yuvarla2V, DahaBuyukDurtmeVergiToplamlarinda) {
    EXPECT_NEAR(Yuvarla2V(true, 2.004995, 1), 2.01, 1e-9);
    EXPECT_NEAR(Yuvarla2V(true, -2.004995, 1), -2.01, 1e-9);
    EXPECT_NEAR(Yuvarla2V(true, -10.00, 1), -10.00, 1e-9);
    EXPECT_NEAR(Yuvarla2V(true, 98.1825, 1), 98.18, 1e-9);
    EXPECT_EQ(Yuvarla2V(false, 5, 1), 0.0);
}

// Shared tax parameters: four limits with rates 15, 20, 27 and 35, four refund brackets given as
// limit and rate, and six pension brackets given as limit, rate and amount.
Parametreler vergiParametreleri() {
    Parametreler p;
    p.GelVerBirLim = 10000, p.GelVerIkiLim = 25000, p.GelVerUcuLim = 50000, p.GelVerDorLim = 80000;
    p.GelVerBirOran = 15, p.GelVerIkiOran = 20, p.GelVerUcuOran = 27, p.GelVerDorOran = 35;
    p.VerIad = {IadeDilimi{1000, 10}, {3000, 8}, {6000, 6}, {10000, 4}};
    p.EmKes = {EmekliDilimi{1100, 20, 50},
               {1600, 30, 80},
               {2200, 45, 120},
               {3000, 55, 160},
               {4800, 85, 240},
               {6400, 130, 360}};
    return p;
}

TEST(GelirVergisiHesapla, AyinMatrahiEnFazlaIkiKomsuDilimeBolunur) {
    const Parametreler p = vergiParametreleri();
    struct Durum {
        double buAy, toplam;
        double dil[5];
        double oran, vergi;
    };
    // A total of 29000 after 20000 this month means 9000 before it. Only 4000 goes above 25000
    // into bracket 3 at 27 %, and the other 16000 goes to bracket 2 at 20 %: 3200 + 1080 = 4280.
    // For 83000: 2000 up to 80000 at 35 % plus 3000 above at 40 %, so 700 + 1200 = 1900.
    const Durum durumlar[] = {
        // the total ends in bracket 3: two limits crossed, bracket 1 gets nothing
        {20000, 29000, {0, 16000, 4000, 0, 0}, 27, 4280},
        {5000, 5000, {5000, 0, 0, 0, 0}, 15, 750},
        {5000, 10000, {5000, 0, 0, 0, 0}, 15, 750},  // a total at the limit stays below it
        {5000, 83000, {0, 0, 0, 2000, 3000}, 35, 1900},
        // above L4 alone: 40 % and the rate shown stays the first one
        {5000, 95000, {0, 0, 0, 0, 5000}, 15, 2000},
        {1234.57, 1234.57, {1234.57, 0, 0, 0, 0}, 15, 185.19},  // 185.1855
    };
    for (const auto& d : durumlar) {
        // The five bracket amounts are read back in order. The tax is checked to 1e-9, so the
        // result is already rounded to cents: 1234.57 × 15 % = 185.1855 gives 185.19.
        const auto r = GelirVergisiHesapla(p, d.buAy, d.toplam);
        const double dil[] = {r.VerDil1, r.VerDil2, r.VerDil3, r.VerDil4, r.VerDil5};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(dil[i], d.dil[i], 1e-9) << d.toplam << " " << i;
        EXPECT_EQ(r.VergiDilimOrani, d.oran) << d.toplam;
        EXPECT_NEAR(r.Vergi, d.vergi, 1e-9) << d.toplam;
    }
}

TEST(IadeDilimHesapla, DilimlerVeDorduncuSinirUstu) {
    const Parametreler p = vergiParametreleri();
    // 500 lies in the first bracket: 500 × 10 % = 50. A zero base gives zero.
    EXPECT_NEAR(IadeDilimHesapla(p, 500), 50, 1e-9);
    EXPECT_NEAR(IadeDilimHesapla(p, 7000), 480, 1e-9);        // 100 + 160 + 180 + 40
    EXPECT_NEAR(IadeDilimHesapla(p, 12000), 780, 1e-9);       // ... + 160 + 2000 x 9 %
    EXPECT_NEAR(IadeDilimHesapla(p, 1234.56), 118.76, 1e-9);  // 100 + 234.56 x 8 %
    EXPECT_EQ(IadeDilimHesapla(p, 0), 0);
}

TEST(EmekliTazminati, SiniriAsanIlkSatir) {
    const Parametreler p = vergiParametreleri();
    struct Durum {
        double x, tutar, oran;
    };
    // The first bracket whose limit is above x applies. 1099 takes the 1100 row, while 1100 itself
    // moves on to the 1600 row. 3600 falls under 4800, giving 240 and 85. 6400 equals the last
    // limit and finds no row, so both amount and rate are 0.
    const Durum durumlar[] = {{0, 50, 20},      {1099, 50, 20}, {1100, 80, 30}, {3600, 240, 85},
                              {6399, 360, 130}, {6400, 0, 0},   {10000, 0, 0}};
    for (const auto& d : durumlar) {
        EXPECT_EQ(EmekliTazminatTutari(p, d.x), d.tutar) << d.x;
        EXPECT_EQ(EmekliTazminatOrani(p, d.x), d.oran) << d.x;
    }
}

TEST(Ekim2008Sonrasi, BirEkim2008VeSonrasi) {
    EXPECT_FALSE(Ekim2008SonrasiMi(Tarih{2008, 9, 30}));
    EXPECT_TRUE(Ekim2008SonrasiMi(Tarih{2008, 10, 1}));
    EXPECT_TRUE(Ekim2008SonrasiMi(Tarih{2009, 1, 1}));
    // A default-constructed date counts as before the cut-over.
    EXPECT_FALSE(Ekim2008SonrasiMi(Tarih{}));
}

TEST(AgiEsasHesapla, OranEsasVeAylikTutar) {
    Parametreler p;
    Hesapla h(p);
    struct Durum {
        const char* medeni;
        const char* es;
        int cocuk;
        double oran;
    };
    const Durum durumlar[] = {
        {"Evli", "Çalışmıyor", 3, 80}, {"Evli", "Çalışıyor", 2, 65}, {"Bekar", "", 1, 57.5},
        {"Evli", "", 0, 60},           {"Dul", "", 5, 80},
    };
    for (const auto& d : durumlar) {
        HaritaSatir s{{"MedeniHali", d.medeni}, {"EsDurumu", d.es}, {"TopCocukSay", d.cocuk}};
        // With true the rate is recomputed from marital status, spouse and children, and 9000 is
        // the base.
        const auto y = h.AgiEsasHesapla(s, true, 9000);
        ASSERT_TRUE(y.IadeEsasTutA) << d.medeni;
        EXPECT_EQ(*y.IadeEsasTutA, d.oran) << d.medeni << " " << d.cocuk;
    }
    // the stored rate is used when it is not recomputed
    HaritaSatir s{{"IadeEsasTutA", 50.0}};
    // With false the stored rate of 50 is used and no rate is returned. B is 1000 × 50 % = 500,
    // and the slip amount is 500 × 15 % / 12 = 6.25, the same for every month.
    const auto y = h.AgiEsasHesapla(s, false, 1000);
    EXPECT_FALSE(y.IadeEsasTutA);
    EXPECT_NEAR(*y.IadeEsasTutB, 500.00, 1e-9);
    EXPECT_NEAR(*y.FisTutari, 6.25, 1e-9);
    for (const auto& a : y.Aylar) EXPECT_NEAR(*a, 6.25, 1e-9);
    HaritaSatir s80{{"IadeEsasTutA", 80.0}};
    EXPECT_NEAR(*h.AgiEsasHesapla(s80, false, 9000).FisTutari, 90.00, 1e-9);  // 7200 x 15 % / 12
}

// One Hesapla is reused across calls, so switches set during a calculation stay for the next row
// unless a call clears them.
TEST(Motor, AyarlarCagrilarArasindaKalir) {
    Parametreler p;
    p.BordroTuru = "MH";
    p.BuAyinGunSayisi = 30;
    Hesapla h(p);
    h.Ay = 3;
    h.Yil = 2012;
    h.Ayarlar.FarkNetYuzdesi = 40;
    HaritaSatir s{{"CalGun", 30}};
    h.MaasHesapla(s);
    // Ilksan belongs to the education ministry: off for the rest of the run elsewhere
    EXPECT_FALSE(h.Dahil.DahilIlksan);
    // the difference payroll's percent does not outlive a monthly calculation
    EXPECT_EQ(h.Ayarlar.FarkNetYuzdesi, 0);
    // a partial month switches its flags off for its own row only
    HaritaSatir kismi{{"CalGun", 10}};
    h.MaasHesapla(kismi);
    EXPECT_TRUE(h.Dahil.DahilAileYardimi);
    EXPECT_TRUE(h.Dahil.DahilEmekliKesenegi);
    h.Dahil.DahilTaban = false;
    h.Kip.FarkBordrosu = true;
    h.Kip.AylikBordro = false;
    h.Ayarlar.FarkaEsGunSay = 10;
    // AylikVarsayilanlar puts the mode back to monthly, sets FarkaEsGunSay to 14 and turns every
    // include flag on. The last check walks the list of name and member-pointer pairs.
    h.AylikVarsayilanlar();
    EXPECT_TRUE(h.Kip.AylikBordro);
    EXPECT_FALSE(h.Kip.FarkBordrosu);
    EXPECT_EQ(h.Ayarlar.FarkaEsGunSay, 14);
    for (const auto& b : kDahilBayraklari) EXPECT_TRUE(h.Dahil.*b.uye) << b.ad;
}

// A fresh Parametreler leaves the month's day count unset. A 15-day row with an entry date must
// then throw Hata rather than divide by it.
TEST(Motor, AyinGunSayisiSifirsaKismiAyHataVerir) {
    Parametreler p;
    Hesapla h(p);
    HaritaSatir s{{"CalGun", 15}, {"IseGirTar", "2000-01-01"}};
    EXPECT_THROW(h.MaasHesapla(s), Hata);
}

TEST(ParametreAta, SabitNoktaVeDiziAdlari) {
    Parametreler p;
    // MutemedKesYuz is stored scaled by 10000: 1.5 becomes 15000, and the accessor turns it back
    // into 1.5.
    ParametreAta(p, "MutemedKesYuz", Deger(1.5));
    EXPECT_EQ(p.MutemedKesYuz, 15000);
    EXPECT_EQ(p.MutemedKesYuzde(), 1.5);
    ParametreAta(p, "UcuDerSakInd", Deger(120.5));
    EXPECT_EQ(p.UcuDerSakIndTL(), 120.5);
    // UcuDerSakInd uses the same scale. 0.00125 × 10000 = 12.5 gives 12, and 0.00135 gives 13.5,
    // which rounds to 14.
    ParametreAta(p, "UcuDerSakInd", Deger(0.00125));  // 12.5: halves go to even
    EXPECT_EQ(p.UcuDerSakInd, 12);
    ParametreAta(p, "UcuDerSakInd", Deger(0.00135));
    EXPECT_EQ(p.UcuDerSakInd, 14);
    // The lower-case name still reaches EmKes[5]. A letter suffix and a one-based number select
    // array slots: SenKesOrI lands in index 8 and KatS12 in index 11. VerIadDorTut sets the fourth
    // refund rate, and Bolen 1000 is stored as 1.
    ParametreAta(p, "emkesaltlim", Deger(6400.0));
    ParametreAta(p, "SenKesOrI", Deger(7.0));
    ParametreAta(p, "KatS12", Deger(0.06));
    ParametreAta(p, "VerIadDorTut", Deger(4.0));
    ParametreAta(p, "Bolen", Deger(1000.0));
    EXPECT_EQ(p.EmKes[5].limit, 6400);
    EXPECT_EQ(p.SenKesOr[8], 7);
    EXPECT_EQ(p.KatS[11], 0.06);
    EXPECT_EQ(p.VerIad[3].oran, 4);
    EXPECT_EQ(p.Bolen, 1);
    // An unknown name throws Hata instead of being ignored.
    EXPECT_THROW(ParametreAta(p, "Yok", Deger(1.0)), Hata);
}

}  // namespace

namespace {

// The quick path of the rounding must give the rule's result bit for bit.
TEST(Yuvarla2, HizliYolKuralinAynisiniVerir) {
    using qx::yuvarlama_ayrinti::yuvarla;
    using qx::yuvarlama_ayrinti::yuvarlaKesin;
    // A fixed seed drives an xorshift generator, so every run checks the same two million inputs.
    uint64_t x = 88172645463325252ull;
    auto rastgele = [&] {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        return x;
    };
    const double carpanlar[] = {1, 15.0 / 31, 14.0 / 30, 0.5, 29.0 / 31, 2.0 / 3};
    const long double durtmeler[] = {0.000000001L, 0.00001L};
    for (int i = 0; i < 2000000; ++i) {
        const uint64_t r = rastgele();
        double tutar;
        switch (r % 4) {
            case 0:  // whole cents and half cents, the usual inputs
                // A 28-bit integer divided by 200 gives exact multiples of half a cent.
                tutar = static_cast<double>(r >> 20 & 0xFFFFFFF) / 200;
                break;
            case 1:  // products of points and coefficients
                tutar = static_cast<double>(r >> 20 & 0xFFFF) * 0.05 *
                        static_cast<double>(r >> 40 & 0xFF) / 7;
                break;
            case 2:  // just below a half cent
                // Cents plus a half cent, minus 0 to 3 billionths, probe values just under the
                // rounding point.
                tutar = static_cast<double>(r >> 20 & 0xFFFFFF) / 100 + 0.005 -
                        1e-9 * static_cast<double>(r >> 50 & 3);
                break;
            default:  // anything
                // The top 53 bits scaled by 2^-53 give a fraction in [0, 1), spread up to 1e7.
                tutar = static_cast<double>(r >> 11) * 0x1.0p-53 * 1e7;
        }
        const double c = carpanlar[(r >> 3) % 6];
        const long double d = durtmeler[(r >> 7) % 2];
        // The quick path must give exactly the same double as the exact rule, with no tolerance.
        // ASSERT stops at the first mismatch and prints the amount and multiplier.
        const double beklenen = yuvarlaKesin(tutar, c, d);
        const double hizli = yuvarla(tutar, c, d);
        ASSERT_EQ(beklenen, hizli) << tutar << " x " << c;
    }
}

}  // namespace
