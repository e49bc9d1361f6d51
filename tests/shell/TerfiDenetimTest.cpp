/*
 * Tests the checks made before and while a promotion is written. terfiKutulariniCoz parses the six
 * text boxes and names the one that fails. terfiKutulariniDoldur proposes a next step only where
 * the indicator table has one. terfiUygula refuses a step missing from the table or a start before
 * 15 December of the previous year, and writes nothing to TerfiBrd.DB when it does.
 * terfiSatirlariniSil removes either one month's row of a given type or all of a person's rows.
 */
#include <gtest/gtest.h>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "shell/Terfi.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

// Grade 1 has four steps, grade 5 nine, as in the indicator table.
Parametreler gostergeli() {
    Parametreler p;
    // Only grades 1 and 5 are filled: grade 1 runs 1320, 1380, 1440, 1500 and grade 5 runs 1500 to
    // 1820 in steps of 40, so 5/3 is 1580 and 1/5 is left untouched.
    for (int k = 0; k < 4; ++k) p.GostergeTablosu[0][static_cast<std::size_t>(k)] = 1320 + 60 * k;
    for (int k = 0; k < 9; ++k) p.GostergeTablosu[4][static_cast<std::size_t>(k)] = 1500 + 40 * k;
    return p;
}

// Returns an empty string when f throws nothing; exceptions other than Hata propagate.
std::string hataMetni(const std::function<void()>& f) {
    try {
        f();
    } catch (const Hata& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(TerfiKutulari, BosYaDaSayiOlmayanKutuAdiylaReddedilir) {
    // Surrounding spaces are trimmed and a comma decimal is accepted: " 3 " gives yeniKad 3 and
    // "12,5" gives 12.5.
    const std::array<std::string, 6> iyi = {"5", "2", "0", "5", " 3 ", "12,5"};
    const TerfiKutulari k = terfiKutulariniCoz(iyi);
    EXPECT_EQ(k.yeniKad, 3);
    EXPECT_DOUBLE_EQ(k.yeniEkGos, 12.5);
    for (std::size_t i = 0; i < 6; ++i)
        for (const char* kotu : {"", "  ", "x", "-1"}) {
            auto m = iyi;
            m[i] = kotu;
            const std::string h = hataMetni([&] { terfiKutulariniCoz(m); });
            EXPECT_NE(h.find(kTerfiKutuAdlari[i]), std::string::npos) << i << " '" << kotu << "': " << h;
        }
    auto kesirli = iyi;
    kesirli[3] = "4,5";  // a grade is a whole number
    EXPECT_NE(hataMetni([&] { terfiKutulariniCoz(kesirli); }).find("Yeni Derece"), std::string::npos);
}

TEST(TerfiUygula, TablodaOlmayanKademeOnerilmezVeReddedilir) {
    const Parametreler p = gostergeli();
    HaritaSatir per = Kurulum::kisi(7, 3, 2026);
    // Degree 5 step 2: step 3 exists in the table, so 3 is proposed.
    EXPECT_EQ(terfiKutulariniDoldur(per, TerfiTuru::Normal, p).yeniKad, 3);
    per.yaz("MuDerece", Deger(1));
    per.yaz("MuKademe", Deger(4));
    const TerfiKutulari k = terfiKutulariniDoldur(per, TerfiTuru::Normal, p);
    EXPECT_EQ(k.yeniDer, 1);
    EXPECT_EQ(k.yeniKad, 4);  // 1/5 has no indicator: not proposed

    Kurulum kur("terfidenetim");
    Depo& d = kur.kurumDepo();
    TerfiKutulari yazilan = k;
    // Step 5 of grade 1 is absent from the table; the refusal names it and leaves TerfiBrd.DB
    // empty.
    yazilan.yeniKad = 5;
    const std::string h =
        hataMetni([&] { terfiUygula(d, per, TerfiTuru::Normal, yazilan, {2026, 2, 1}, 3, 2026, p); });
    EXPECT_NE(h.find("1. derece 5. kademe"), std::string::npos) << h;
    EXPECT_TRUE(qxtest::dokum(d, "TerfiBrd.DB").empty());
}

TEST(TerfiUygula, BordroYilindanOnceBaslayanReddedilirAralikSonuOcaktanSayilir) {
    const Parametreler p = gostergeli();
    const HaritaSatir per = Kurulum::kisi(7, 3, 2026);
    const TerfiKutulari k = terfiKutulariniDoldur(per, TerfiTuru::Normal, p);
    Kurulum kur("terfiyil");
    Depo& d = kur.kurumDepo();
    // Payroll month 3/2026: both dates fall before 15.12.2025, and the message shows that limit.
    for (const Tarih t : {Tarih{2025, 1, 10}, Tarih{2025, 12, 14}}) {
        const std::string h = hataMetni([&] { terfiUygula(d, per, TerfiTuru::Normal, k, t, 3, 2026, p); });
        EXPECT_NE(h.find("15.12.2025"), std::string::npos) << t.noktali() << ": " << h;
    }
    EXPECT_TRUE(qxtest::dokum(d, "TerfiBrd.DB").empty());
    // From the 15th of December on the promotion counts from January.
    const auto aylar = terfiUygula(d, per, TerfiTuru::Normal, k, {2025, 12, 20}, 3, 2026, p);
    ASSERT_EQ(aylar.size(), 3u);
    EXPECT_EQ(aylar.front(), (TerfiAyi{"MA", 1}));
}

TEST(TerfiSatirlariniSil, KisininTumuYaDaBirAyinSatiri) {
    const Parametreler p = gostergeli();
    Kurulum kur("terfisil");
    Depo& d = kur.kurumDepo();
    const HaritaSatir per7 = Kurulum::kisi(7, 3, 2026), per8 = Kurulum::kisi(8, 3, 2026);
    const TerfiKutulari k = terfiKutulariniDoldur(per7, TerfiTuru::Normal, p);
    terfiUygula(d, per7, TerfiTuru::Normal, k, {2026, 1, 1}, 3, 2026, p);  // MA 1, ME 2, ME 3
    terfiUygula(d, per8, TerfiTuru::Normal, k, {2026, 1, 1}, 3, 2026, p);
    // The second identical call finds nothing, so the count is 0.
    EXPECT_EQ(terfiSatirlariniSil(d, 7, 2, std::string("ME")), 1u);
    EXPECT_EQ(terfiSatirlariniSil(d, 7, 2, std::string("ME")), 0u);
    EXPECT_EQ(terfiSatirlariniSil(d, 7, 1, std::string("ME")), 0u);  // month 1 is "MA"
    // Removes the two rows left for person 7, MA 1 and ME 3.
    EXPECT_EQ(terfiSatirlariniSil(d, 7), 2u);
    EXPECT_EQ(qxtest::dokum(d, "TerfiBrd.DB").size(), 3u);  // the other person's rows stay
    // A month outside 1..12 is refused with Hata.
    EXPECT_THROW(terfiSatirlariniSil(d, 8, 13), Hata);
}
