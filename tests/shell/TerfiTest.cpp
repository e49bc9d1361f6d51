/*
 * Unit tests of the promotion rules on in-memory rows. terfiVadesiGeldiMi decides whether a date
 * falls due in a payroll month. TerfiEdenleriBul, given a HaritaYazilirSatir, finds due seniority
 * and step promotions, applies them only when asked, and writes marks into TerfiOzeti. terfiAylari
 * lists the MA/ME months from a start date to the payroll month. terfiKutulariniDoldur and
 * terfiSatiri pick the degree and step fields by promotion type. parametreler fills the whole 15x9
 * grid with 2000 - 100d + 20k, so degree 5 steps 2 and 3 are 1540 and 1560.
 */
#include <gtest/gtest.h>

#include "shell/Terfi.h"

using namespace qx;

namespace {

Parametreler parametreler() {
    Parametreler p;
    p.KidemTerYap = true;
    p.KademeTerYap = true;
    p.KidemAyGos = 20;
    for (int d = 1; d <= 15; ++d)
        for (int k = 1; k <= 9; ++k) p.GostergeTablosu[d - 1][k - 1] = 2000 - d * 100 + k * 20;
    return p;
}

// Starts at degree 5 step 2 with both indicators equal to 1540, the selection mark "J" and no due
// dates.
HaritaSatir kisi() {
    return {{"PerKodu", 7},       {"Durum", "Evet"}, {"Kidemi", 10},         {"KidemArt", 0.0},
            {"MaDerece", 5},      {"MaKademe", 2},   {"MaGosterge", 1540.0}, {"MaEkGosterge", 0.0},
            {"MuDerece", 5},      {"MuKademe", 2},   {"MuGosterge", 1540.0}, {"MuEkGosterge", 0.0},
            {"GostergeArt", 0.0}, {"CalGun", 30},    {"BuAykiRapor", 0},     {"TerfiOzeti", "J"}};
}

const std::string kVerildi = "\xC5\x9F";  // "ş", byte 0xFE in cp1254
const std::string kEksik = "\xC5\x9E";    // "Ş", byte 0xDE in cp1254

}  // namespace

TEST(TerfiVadesi, OnDortVeOnBesSiniriIleYilDonumu) {
    struct {
        Tarih tarih;
        int ay;
        bool vadeli;
    } const durumlar[] = {
        {{2020, 12, 20}, 1, true},   // previous month December, day >= 15
        {{2020, 12, 14}, 1, false},  // 14 December fell due in December
        {{2011, 1, 14}, 1, true},    // year ignored
        {{2011, 1, 15}, 1, false},   {{2011, 1, 15}, 2, true},
        {{2011, 1, 1}, 2, false},    {{2011, 12, 14}, 12, true},
        {{2011, 12, 15}, 12, false}, {{2011, 11, 30}, 12, true},
        {{2012, 2, 29}, 3, true},    {{}, 1, false},  // empty date
    };
    // A date is due in month m when it lies from the 15th of the previous month to the 14th of m,
    // wrapping at year end and ignoring the year. For example, 30 November is due in 12 and 20
    // December is due in 1.
    for (const auto& d : durumlar)
        EXPECT_EQ(terfiVadesiGeldiMi(d.tarih, d.ay), d.vadeli) << d.tarih.iso() << " ay " << d.ay;
}

TEST(TerfiEdenleriBul, KidemVeKademeUygulanirIsaretlerYazilir) {
    const auto p = parametreler();
    HaritaSatir r = kisi();
    r.yaz("KidTerTar", Deger(Tarih{2001, 3, 5}));
    r.yaz("TerfiTar", Deger(Tarih{2001, 2, 20}));
    HaritaYazilirSatir s(r);
    // Month 3: 20 February and 5 March both fall in the window from 15 February to 14 March, so
    // both are due.
    const auto d = TerfiEdenleriBul(s, true, p, 3);
    EXPECT_TRUE(d.kidemUygulandi);
    EXPECT_TRUE(d.kademeUygulandi);
    // Seniority 10 becomes 11 and KidemArt takes KidemAyGos 20. Step 2 becomes 3, moving the
    // indicator from 1540 to 1560, and GostergeArt records the difference of 20.
    EXPECT_EQ(r.tamsayi("Kidemi"), 11);
    EXPECT_DOUBLE_EQ(r.sayi("KidemArt"), 20);
    EXPECT_EQ(r.tamsayi("MuKademe"), 3);
    EXPECT_DOUBLE_EQ(r.sayi("MuGosterge"), 1560);
    EXPECT_DOUBLE_EQ(r.sayi("GostergeArt"), 20);
    // Salary and acquired rights stood on one indicator: the salary follows.
    EXPECT_EQ(r.tamsayi("MaKademe"), 3);
    EXPECT_DOUBLE_EQ(r.sayi("MaGosterge"), 1560);
    // Both granted; the selection mark "J" is gone.
    EXPECT_EQ(r.metin("TerfiOzeti"), kVerildi + kVerildi);

    // A second call in the same month changes nothing.
    const HaritaSatir once = r;
    // Both are already marked as granted this month, so detection applies nothing a second time.
    const auto d2 = TerfiEdenleriBul(s, true, p, 3);
    EXPECT_FALSE(d2.kidemUygulandi || d2.kademeUygulandi);
    EXPECT_EQ(r.alanlar(), once.alanlar());
}

TEST(TerfiEdenleriBul, UygulanmayanDurumlarSadeceVadeIsaretiAlir) {
    const auto p = parametreler();
    struct Durum {
        const char* ad;
        void (*hazirla)(HaritaSatir&, Parametreler&);
        bool uygula;
    };
    // Every case uses 1 June dates in month 6, so both promotions are due, yet none is applied.
    const Durum durumlar[] = {
        // 25 years of seniority and step 3: due, but neither is applied.
        {"25 yil ve kademe 3",
         [](HaritaSatir& r, Parametreler&) {
             r.yaz("Kidemi", Deger(25));
             r.yaz("MaKademe", Deger(3));
         },
         true},
        {"uygulama bayragi kapali", [](HaritaSatir&, Parametreler&) {}, false},
        {"anahtarlar kapali",
         [](HaritaSatir&, Parametreler& q) { q.KidemTerYap = q.KademeTerYap = false; }, true},
        {"gosterge tablosunda yok",
         [](HaritaSatir& r, Parametreler&) {
             // Step 9 is the last one in the grid, so no next step exists.
             r.yaz("MuKademe", Deger(9));
             r.yaz("Kidemi", Deger(30));
         },
         true},
    };
    for (const auto& d : durumlar) {
        Parametreler q = p;
        HaritaSatir r = kisi();
        r.yaz("KidTerTar", Deger(Tarih{1999, 6, 1}));
        r.yaz("TerfiTar", Deger(Tarih{1999, 6, 1}));
        d.hazirla(r, q);
        const HaritaSatir once = r;
        HaritaYazilirSatir s(r);
        TerfiEdenleriBul(s, d.uygula, q, 6);
        // Each due but unapplied promotion leaves one vade mark, so every case gives two.
        EXPECT_EQ(r.metin("TerfiOzeti"), "ll") << d.ad;
        EXPECT_EQ(r.tamsayi("Kidemi"), once.tamsayi("Kidemi")) << d.ad;
        EXPECT_EQ(r.sayi("KidemArt"), 0) << d.ad;
        EXPECT_EQ(r.tamsayi("MuKademe"), once.tamsayi("MuKademe")) << d.ad;
        EXPECT_EQ(r.tamsayi("MaKademe"), once.tamsayi("MaKademe")) << d.ad;
        EXPECT_EQ(r.sayi("GostergeArt"), 0) << d.ad;
    }
}

TEST(TerfiEdenleriBul, MaasVeKazanilmisHakGostergesiAyriysaSadeceKazanilmisHakIlerler) {
    const auto p = parametreler();
    HaritaSatir r = kisi();
    // 1600 differs from the acquired-right indicator of 1540, so only the Mu fields advance. Only
    // one promotion is due because KidTerTar is not set.
    r.yaz("MaGosterge", Deger(1600.0));
    r.yaz("TerfiTar", Deger(Tarih{2010, 4, 1}));
    HaritaYazilirSatir s(r);
    TerfiEdenleriBul(s, true, p, 4);
    EXPECT_EQ(r.tamsayi("MuKademe"), 3);
    EXPECT_DOUBLE_EQ(r.sayi("MuGosterge"), 1560);
    EXPECT_EQ(r.tamsayi("MaKademe"), 2);
    EXPECT_DOUBLE_EQ(r.sayi("MaGosterge"), 1600);
    EXPECT_EQ(r.metin("TerfiOzeti"), kVerildi);
}

TEST(TerfiEdenleriBul, DurumIsaretleri) {
    const auto p = parametreler();
    struct {
        const char* durum;
        int calGun, rapor;
        double kidemArt;
        std::string ozet;
    } const durumlar[] = {
        {"Evet", 30, 0, 0, ""},
        {"Hayır", 20, 3, 20, "L"},
        {"NakEm", 30, 0, 0, "L"},
        {"Evet", 20, 0, 0, kEksik},
        {"Evet", 30, 2, 0, "w"},
        {"Evet", 15, 2, 20, kVerildi + kEksik + "w"},  // granted earlier this month
        {"", 30, 2, 0, ""},
    };
    // Neither due date is set, so the marks come only from Durum, CalGun, BuAykiRapor and
    // KidemArt. "Hayır" with fewer days and a report still gives only "L", and an empty Durum
    // gives nothing.
    for (const auto& d : durumlar) {
        HaritaSatir r = kisi();
        r.yaz("Durum", Deger(d.durum));
        r.yaz("CalGun", Deger(d.calGun));
        r.yaz("BuAykiRapor", Deger(d.rapor));
        r.yaz("KidemArt", Deger(d.kidemArt));
        HaritaYazilirSatir s(r);
        TerfiEdenleriBul(s, false, p, 5);
        EXPECT_EQ(r.metin("TerfiOzeti"), d.ozet) << d.durum << " " << d.calGun;
    }
}

TEST(TerfiAylari, BaslangicTarihindenBordroAyinaKadar) {
    using V = std::vector<TerfiAyi>;
    // 15 March of this year while the payroll month is March: counts from April, nothing.
    EXPECT_EQ(terfiAylari({2026, 3, 15}, 3, 2026), V{});
    // Day 14 counts the same month, so 14 March gives March alone as "MA".
    EXPECT_EQ(terfiAylari({2026, 3, 14}, 3, 2026), (V{{"MA", 3}}));
    EXPECT_EQ(terfiAylari({2026, 1, 20}, 3, 2026), (V{{"MA", 2}, {"ME", 3}}));
    // 10 January of last year, payroll month March: months 1..15, wrapping to 1..3.
    const V gecenYil = terfiAylari({2025, 1, 10}, 3, 2026);
    // Ten months of 2025 after January plus three of 2026 after the wrap make 15 entries, all
    // after the first marked "ME".
    ASSERT_EQ(gecenYil.size(), 15u);
    EXPECT_EQ(gecenYil.front(), (TerfiAyi{"MA", 1}));
    EXPECT_EQ(gecenYil[11], (TerfiAyi{"ME", 12}));
    EXPECT_EQ(gecenYil[12], (TerfiAyi{"ME", 1}));
    EXPECT_EQ(gecenYil.back(), (TerfiAyi{"ME", 3}));
    // 20 December of last year: the first month is 13, that is January.
    EXPECT_EQ(terfiAylari({2025, 12, 20}, 2, 2026), (V{{"MA", 1}, {"ME", 2}}));
    // A start in December of this year for a payroll month before it.
    EXPECT_EQ(terfiAylari({2026, 12, 20}, 12, 2026), V{});
}

TEST(TerfiSatiri, TureGoreDereceKademeAlanlari) {
    HaritaSatir per = kisi();
    per.yaz("MaDerece", Deger(6));
    per.yaz("MaKademe", Deger(1));
    per.yaz("MuDerece", Deger(5));
    per.yaz("MuKademe", Deger(3));
    per.yaz("MuEkGosterge", Deger(100.0));

    // Normal reads the Mu fields (5/3, extra indicator 100) and proposes step 4; Maas reads the Ma
    // fields (6/1) and proposes step 2.
    const TerfiKutulari normal = terfiKutulariniDoldur(per, TerfiTuru::Normal);
    EXPECT_EQ(normal.eskiDer, 5);
    EXPECT_EQ(normal.eskiKad, 3);
    EXPECT_EQ(normal.yeniKad, 4);
    EXPECT_DOUBLE_EQ(normal.yeniEkGos, 100);
    const TerfiKutulari maas = terfiKutulariniDoldur(per, TerfiTuru::Maas);
    EXPECT_EQ(maas.eskiDer, 6);
    EXPECT_EQ(maas.yeniKad, 2);
    EXPECT_STREQ(terfiBasligi(TerfiTuru::Emekli), "Emekli Terfisine Ait  Bilgiler");

    // In order: old degree 1, old step 2, old extra indicator 10, new degree 3, new step 4, new
    // extra indicator 40.
    const TerfiKutulari k{1, 2, 10.0, 3, 4, 40.0};
    struct {
        TerfiTuru tur;
        int eskiDer, eskiKad, eemDer, eemKad, yeniDer, yeniKad, yemDer, yemKad;
    } const beklenen[] = {
        {TerfiTuru::Normal, 1, 2, 1, 2, 3, 4, 3, 4},
        {TerfiTuru::Maas, 1, 2, 5, 3, 3, 4, 5, 3},    // pension stays where the person is
        {TerfiTuru::Emekli, 6, 1, 1, 2, 6, 1, 3, 4},  // salary stays where the person is
    };
    // Normal writes the boxes to both salary and pension fields. Maas takes the pension pair from
    // Mu 5/3, and Emekli takes the salary pair from Ma 6/1.
    for (const auto& b : beklenen) {
        const HaritaSatir r = terfiSatiri(per, b.tur, k, {"ME", 4});
        EXPECT_EQ(r.tamsayi("Kodu"), 7);
        EXPECT_EQ(r.metin("TerfiTuru"), "ME");
        EXPECT_EQ(r.tamsayi("Ay"), 4);
        EXPECT_EQ(r.tamsayi("EskiDer"), b.eskiDer);
        EXPECT_EQ(r.tamsayi("EskiKad"), b.eskiKad);
        EXPECT_EQ(r.tamsayi("EEmDer"), b.eemDer);
        EXPECT_EQ(r.tamsayi("EEmKad"), b.eemKad);
        EXPECT_EQ(r.tamsayi("YeniDer"), b.yeniDer);
        EXPECT_EQ(r.tamsayi("YeniKad"), b.yeniKad);
        EXPECT_EQ(r.tamsayi("YEmDer"), b.yemDer);
        EXPECT_EQ(r.tamsayi("YEmKad"), b.yemKad);
        EXPECT_DOUBLE_EQ(r.sayi("EskiEkGos"), 10);
        EXPECT_DOUBLE_EQ(r.sayi("YeniEkGos"), 40);
    }
}
