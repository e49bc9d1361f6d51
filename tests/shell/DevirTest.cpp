/*
 * Tests carrying a personnel row into a new period. `subatSatiri` builds an in-memory February
 * 2026 row with a distinct value in every field the carry-over touches. `HaritaYazilirSatir` wraps
 * that row so `YeniAyYilIslemleriniYap` writes into it, and the tests then read the results back
 * from the row itself. The call takes the new month, the new year, a limit on the number of
 * children and, optionally, the amounts the saved payroll withheld for garnishment and military
 * debt. The other helpers tested are `devirGerekliMi` (is the target period later than the
 * row's?), `iadeEsasOcakKurali` and `birYilSonra`.
 */
#include <gtest/gtest.h>

#include "shell/Devir.h"

using namespace qx;

namespace {

// The values are chosen to be distinct, so each copy, reset or sum below can be told apart.
HaritaSatir subatSatiri() {
    return {{"Ay", 2},
            {"Yil", 2026},
            {"Durum", "Evet"},
            {"Kidemi", 12},
            {"MaDerece", 4},
            {"MaKademe", 2},
            {"MaEkGosterge", 200.0},
            {"MuDerece", 3},
            {"MuKademe", 1},
            {"MuGosterge", 1700.0},
            {"MuEkGosterge", 300.0},
            {"CalGun", 18},
            {"KidemArt", 20.0},
            {"GostergeArt", 15.0},
            {"EkDersAyi", 2},
            {"GundSaati", 12},
            {"GeceSaati", 4},
            {"BuAykiRapor", 3},
            {"ToplamRapor", 5},
            {"CocukSay", 4},
            {"IlkGiris", "Evet"},
            {"OncekiMat", 10000.10},
            {"BuAyVeEsT", 3000.20},
            {"FarkVeEsT", 100.0},
            {"EkDersVeEsT", 50.0},
            {"DigVeEsT", 25.0},
            {"DonSerMat", 700.0},
            {"DonSerVeEsT", 70.0},
            {"NetMaasi", 2500.0},
            {"FarkNetUcr", 10.0},
            {"FarkNetUcr2", 11.0},
            {"GecAyFarki", 12.0},
            {"Ocak", 200.0},
            {"Subat", 210.0},
            {"IadeEsasTutA", 62.5},
            {"IadeEsasTutB", 500.0},
            {"FisTutari", 9.0},
            {"FiHizGun", 3.0},
            {"ItHizZam", 4.0},
            {"KidTerTar", "2012-02-29"},
            {"TerfiTar", "2019-06-10"},
            {"Icra", 100.0},
            {"KalanIcra", 250.0},
            {"IcraKesAyi", 2},
            {"AskBorcu", 80.0},
            {"KalanAskBorcu", 50.0},
            {"AskBorKesAyi", 6}};
}

}  // namespace

TEST(Devir, MartaSubattanGecis) {
    HaritaSatir r = subatSatiri();
    HaritaYazilirSatir s(r);
    ASSERT_TRUE(devirGerekliMi(r, 3, 2026));
    // February's payroll withheld the garnishment instalment and no military debt.
    ASSERT_EQ(YeniAyYilIslemleriniYap(s, 3, 2026, 3, {100.0, 0.0}), DevirSonucu::Devredildi);
    EXPECT_EQ(r.tamsayi("Ay"), 3);
    EXPECT_EQ(r.tamsayi("Yil"), 2026);
    EXPECT_FALSE(devirGerekliMi(r, 3, 2026));
    // Previous values.
    EXPECT_EQ(r.tamsayi("EsKidemi"), 12);
    EXPECT_EQ(r.tamsayi("EsDerece"), 4);
    EXPECT_EQ(r.tamsayi("EsKademe"), 2);
    EXPECT_DOUBLE_EQ(r.sayi("EsEkGosterge"), 200);
    EXPECT_EQ(r.tamsayi("EsMuDerece"), 3);
    EXPECT_EQ(r.tamsayi("EsMuKademe"), 1);
    EXPECT_DOUBLE_EQ(r.sayi("EsMuGosterge"), 1700);
    EXPECT_DOUBLE_EQ(r.sayi("EsMuEkGosterge"), 300);
    // Monthly resets.
    EXPECT_EQ(r.tamsayi("CalGun"), 30);
    EXPECT_EQ(r.sayi("KidemArt"), 0);
    EXPECT_EQ(r.sayi("GostergeArt"), 0);
    EXPECT_EQ(r.tamsayi("EkDersAyi"), 3);
    EXPECT_EQ(r.tamsayi("GundSaati"), 0);
    EXPECT_EQ(r.tamsayi("GeceSaati"), 0);
    // The month's sick days are added to the total (5 + 3 = 8) and then cleared.
    EXPECT_EQ(r.tamsayi("ToplamRapor"), 8);
    EXPECT_EQ(r.tamsayi("BuAykiRapor"), 0);
    // Four children are cut to the limit of 3.
    EXPECT_EQ(r.tamsayi("CocukSay"), 3);
    EXPECT_EQ(r.metin("IlkGiris"), "Hayır");
    // Tax bases.
    EXPECT_DOUBLE_EQ(r.sayi("OncekiMat"), 10000.10 + 3000.20 + 100 + 50 + 25);
    EXPECT_DOUBLE_EQ(r.sayi("DonSerMat"), 770);
    for (const char* a : {"BuAyVeEsT", "FarkVeEsT", "EkDersVeEsT", "DigVeEsT", "DonSerVeEsT",
                          "NetMaasi", "FarkNetUcr", "FarkNetUcr2", "GecAyFarki"})
        EXPECT_EQ(r.sayi(a), 0) << a;
    // Yearly figures stay outside January.
    EXPECT_DOUBLE_EQ(r.sayi("Subat"), 210);
    EXPECT_DOUBLE_EQ(r.sayi("IadeEsasTutA"), 62.5);
    EXPECT_EQ(r.metin("KidTerTar"), "2012-02-29");
    // Balances.
    EXPECT_DOUBLE_EQ(r.sayi("KalanIcra"), 150);
    EXPECT_DOUBLE_EQ(r.sayi("Icra"), 100);
    EXPECT_EQ(r.tamsayi("IcraKesAyi"), 3);
    // Military debt: 50 left is less than the 80 instalment, so the instalment becomes 50.
    EXPECT_DOUBLE_EQ(r.sayi("AskBorcu"), 50);  // the last instalment is what is left
    EXPECT_DOUBLE_EQ(r.sayi("KalanAskBorcu"), 50);
    EXPECT_EQ(r.tamsayi("AskBorKesAyi"), 6);  // nothing withheld in February: not counted
}

TEST(Devir, OcakYillikRakamlariSiler) {
    // The row is moved back to December 2025 so the next call crosses into January.
    HaritaSatir r = subatSatiri();
    r.yaz("Ay", Deger(12));
    r.yaz("Yil", Deger(2025));
    HaritaYazilirSatir s(r);
    ASSERT_EQ(YeniAyYilIslemleriniYap(s, 1, 2026, 3), DevirSonucu::Devredildi);
    EXPECT_EQ(r.tamsayi("Ay"), 1);
    EXPECT_EQ(r.tamsayi("Yil"), 2026);
    // Yearly figures are cleared in January, including months this row never held, which read as
    // 0.
    for (const char* a : {"Ocak", "Subat", "Mart", "Aralik", "IadeEsasTutB", "FisTutari",
                          "OncekiMat", "DonSerMat", "FiHizGun", "ItHizZam"})
        EXPECT_EQ(r.sayi(a), 0) << a;
    EXPECT_EQ(r.tamsayi("ToplamRapor"), 0);
    // Last year's whole base, before it was cleared.
    EXPECT_DOUBLE_EQ(r.sayi("IadeEsasTutA"), 10000.10 + 3000.20 + 100 + 50 + 25);
    // Promotion dates move one year; 29 February has no next-year twin and stays.
    EXPECT_EQ(r.metin("KidTerTar"), "2012-02-29");
    EXPECT_EQ(r.metin("TerfiTar"), "2020-06-10");
}

TEST(Devir, OcakTarihleriBosKalirVeArtikGunIleriAlinir) {
    HaritaSatir r = subatSatiri();
    // An empty date must stay empty, not become a date.
    r.yaz("KidTerTar", Deger());
    r.yaz("TerfiTar", Deger(Tarih{2023, 2, 28}));
    HaritaYazilirSatir s(r);
    YeniAyYilIslemleriniYap(s, 1, 2027, 3);
    EXPECT_TRUE(r.deger("KidTerTar").bosMu());
    EXPECT_EQ(r.metin("TerfiTar"), "2024-02-28");
    // 29 February is returned unchanged; every other date moves forward by exactly one year.
    EXPECT_EQ(birYilSonra({2024, 2, 29}), (Tarih{2024, 2, 29}));
    EXPECT_EQ(birYilSonra({2023, 3, 1}), (Tarih{2024, 3, 1}));
    EXPECT_EQ(birYilSonra({2025, 12, 31}), (Tarih{2026, 12, 31}));
}

// The same cases drive both the garnishment fields and the military-debt fields, so both must give
// the same results. The counter starts at 2, goes up by one only when something was withheld and
// debt remains, and is 0 once the debt is paid off.
TEST(Devir, IcraVeAskerlikBorcuKalanlari) {
    // The balance falls by what the month's saved payroll withheld, not by the instalment.
    struct {
        double kalan, taksit, kesilen, yeniKalan, yeniTaksit;
        int kesAyi;
    } const durumlar[] = {
        {250, 100, 100, 150, 100, 3},  // withheld in full
        {250, 100, 40, 210, 100, 3},   // a partial month withheld less
        {250, 100, 0, 250, 100, 2},    // unpaid leave: nothing withheld, nothing paid off, not counted
        {60, 100, 0, 60, 60, 2},       // less left than the instalment: the last one is what is left
        {60, 60, 60, 0, 0, 0},         // the last instalment withheld: paid off
        {100, 100, 100, 0, 0, 0},      // paid off with this instalment
        {50, 100, 100, 0, 0, 0},       // more withheld than was owed: nothing is owed any more
        {0, 100, 0, 0, 0, 0},          // nothing owed
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& d : durumlar) {
        HaritaSatir r = subatSatiri();
        r.yaz("KalanIcra", Deger(d.kalan));
        r.yaz("Icra", Deger(d.taksit));
        r.yaz("KalanAskBorcu", Deger(d.kalan));
        r.yaz("AskBorcu", Deger(d.taksit));
        r.yaz("AskBorKesAyi", Deger(2));
        HaritaYazilirSatir s(r);
        YeniAyYilIslemleriniYap(s, 3, 2026, 3, {d.kesilen, d.kesilen});
        // A label that names the failing case in the assertion output.
        const std::string ad = std::to_string(d.kalan) + "/" + std::to_string(d.taksit) + "/" +
                               std::to_string(d.kesilen);
        EXPECT_DOUBLE_EQ(r.sayi("KalanIcra"), d.yeniKalan) << ad;
        EXPECT_DOUBLE_EQ(r.sayi("Icra"), d.yeniTaksit) << ad;
        EXPECT_EQ(r.tamsayi("IcraKesAyi"), d.kesAyi) << ad;
        EXPECT_DOUBLE_EQ(r.sayi("KalanAskBorcu"), d.yeniKalan) << ad;
        EXPECT_DOUBLE_EQ(r.sayi("AskBorcu"), d.yeniTaksit) << ad;
        EXPECT_EQ(r.tamsayi("AskBorKesAyi"), d.kesAyi) << ad;
    }
}

TEST(Devir, AyrilanKisiOcaktaSilinirDigerAylardaTasinir) {
    HaritaSatir r = subatSatiri();
    r.yaz("Durum", Deger("NakEm"));
    HaritaYazilirSatir s(r);
    // A departed person is still carried forward in March.
    EXPECT_EQ(YeniAyYilIslemleriniYap(s, 3, 2026, 3), DevirSonucu::Devredildi);
    EXPECT_EQ(r.tamsayi("Ay"), 3);
    // Moving into January asks the caller to delete the row and leaves it untouched.
    EXPECT_EQ(YeniAyYilIslemleriniYap(s, 1, 2027, 3), DevirSonucu::Silinecek);
    EXPECT_EQ(r.tamsayi("Ay"), 3);  // untouched: the caller deletes it
}

TEST(Devir, DonemKarsilastirmasi) {
    // A row is carried over only when the target period is later than its own.
    HaritaSatir r{{"Ay", 12}, {"Yil", 2025}};
    EXPECT_TRUE(devirGerekliMi(r, 1, 2026));
    EXPECT_FALSE(devirGerekliMi(r, 12, 2025));
    EXPECT_FALSE(devirGerekliMi(r, 11, 2025));  // an earlier period never rolls a row back
    HaritaSatir o{{"Ay", 1}, {"Yil", 2026}};
    // A row already in January 2026 is never carried back into December 2025.
    EXPECT_FALSE(devirGerekliMi(o, 12, 2025));
    EXPECT_TRUE(devirGerekliMi(o, 2, 2026));
}

TEST(Devir, OcakIadeEsasKurali) {
    struct {
        int ay, yil;
        double once, sonra;
    } const d[] = {
        {1, 2026, 150, 0}, {1, 2026, 100, 100}, {2, 2026, 150, 150}, {1, 2007, 150, 150}};
    for (const auto& x : d) {
        HaritaSatir r{{"IadeEsasTutA", x.once}};
        HaritaYazilirSatir s(r);
        iadeEsasOcakKurali(s, x.ay, x.yil);
        EXPECT_DOUBLE_EQ(r.sayi("IadeEsasTutA"), x.sonra);
    }
}

TEST(Devir, CocukSayisiSiniraIndirilirSinirGirilmemisseKorunur) {
    struct {
        double sinir;
        int sonra;
    } const d[] = {{3, 3}, {10, 4}, {0, 4}};  // 0: the setting left empty
    for (const auto& x : d) {
        HaritaSatir r = subatSatiri();  // 4 children
        HaritaYazilirSatir s(r);
        YeniAyYilIslemleriniYap(s, 3, 2026, x.sinir);
        EXPECT_EQ(r.tamsayi("CocukSay"), x.sonra) << x.sinir;
    }
}
