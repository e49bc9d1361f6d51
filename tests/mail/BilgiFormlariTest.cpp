// The personnel information forms: the items the system fills, and the printed pages.
#include <gtest/gtest.h>

#include "../ortak/DemoDonemi.h"
#include "foundation/HaritaSatir.h"
#include "mail/BilgiFormlari.h"
#include "payroll/MaasBordrosu.h"

namespace {

// Wraps a C string as a text Deger so the row literals below stay short.
qx::Deger m(const char* s) { return qx::Deger(std::string(s)); }

// Looks items up by their 1-based number, so kalem(k, 63) reads k[62]; at() throws if the list is
// shorter than no.
std::string kalem(const std::vector<qx::FormKalemi>& k, int no) { return k.at(static_cast<std::size_t>(no - 1)).deger; }

// Fills one row with children, both allowances on, married status, compensation percentages and
// amounts, then checks selected items; the second half turns the allowances off and watches items
// 9, 11 and 12 change.
TEST(Form1, CocukAileVeToplamlar) {
    const qx::HaritaSatir kurum{{"SaymanlikKodu", m("06340")}, {"DaireKodu", m("964512")}};
    qx::HaritaSatir per{{"Adi", m("Ayşe")},          {"CocukSay", qx::Deger(int64_t{3})},
                        {"AileYarVar", m("Var")},    {"CocukYarVar", m("Var")},
                        {"MedeniHali", m("Evli")},   {"OzHizTaz", qx::Deger(40.0)},
                        {"EgHizTaz", qx::Deger(20.0)}, {"YabDilTaz", qx::Deger(1500.0)},
                        {"SakatDer", m("2")},        {"Kefalet", qx::Deger(10.0)},
                        {"OncekiMat", qx::Deger(1000.0)}, {"BuAyVeEsT", qx::Deger(234.56)},
                        {"BuAykiRapor", qx::Deger(int64_t{2})}};
    auto k = qx::form1Kalemleri(per, kurum);
    // Items are numbered from 1, so the last item's no equals the count of 63.
    ASSERT_EQ(k.size(), 63u);
    EXPECT_EQ(k[62].no, 63);
    EXPECT_EQ(kalem(k, 1), "06340");
    EXPECT_EQ(kalem(k, 9), "1  6 Yaştan Küçük,  1 Büyük");
    EXPECT_EQ(kalem(k, 10), "2");
    EXPECT_EQ(kalem(k, 11), "ALIYOR");
    EXPECT_EQ(kalem(k, 12), "1");
    // OzHizTaz 40 and EgHizTaz 20 are expected to appear summed: 40 + 20 = 60.
    EXPECT_EQ(kalem(k, 28), "60");
    // YabDilTaz 1500 is written with a dot thousands separator and no decimals.
    EXPECT_EQ(kalem(k, 39), "1.500  Puan");
    EXPECT_EQ(kalem(k, 41), "2. Derece");
    EXPECT_EQ(kalem(k, 51), "Kesiliyor");
    EXPECT_EQ(kalem(k, 52), "-");
    EXPECT_EQ(kalem(k, 59), "2");
    // Matches OncekiMat 1000 plus BuAyVeEsT 234.56, written with dot thousands and comma decimals.
    EXPECT_EQ(kalem(k, 63), "1.234,56");
    // Child allowance off, no spouse allowance: item 11 empty-marked, the spouse state by
    // marital status.
    per.yaz("CocukYarVar", m("Yok"));
    // per is not const so yaz can overwrite fields and the same row is reused for the second call.
    per.yaz("AileYarVar", m("Yok"));
    per.yaz("CocukSay", qx::Deger(int64_t{5}));
    k = qx::form1Kalemleri(per, kurum);
    // With CocukYarVar set to Yok, item 9 becomes "-" even with five children.
    EXPECT_EQ(kalem(k, 9), "-");
    EXPECT_EQ(kalem(k, 10), "2");
    EXPECT_EQ(kalem(k, 11), "--");
    // Item 12 moves from 1 to 2 when AileYarVar turns Yok while still married, and to 3 below for
    // Bekar.
    EXPECT_EQ(kalem(k, 12), "2");
    per.yaz("MedeniHali", m("Bekar"));
    EXPECT_EQ(kalem(qx::form1Kalemleri(per, kurum), 12), "3");
}

TEST(Form2, KesintiVeTazminatSatirlari) {
    const qx::HaritaSatir kurum{{"SaymanlikKodu", m("06340")}};
    qx::HaritaSatir bos{{"PersonelNo", m("00100001")}};
    // A row holding only PersonnelNo gives six deduction rows of empty strings, and terfi's first
    // item joins month and year text with three spaces.
    qx::Form2Bilgisi f = qx::form2Bilgisi(bos, kurum, "AD", "12", "2026");
    ASSERT_EQ(f.kesintiler.size(), 6u);
    for (const auto& r : f.kesintiler)
        for (const auto& h : r) EXPECT_EQ(h, "");
    EXPECT_EQ(f.terfi.at(0).deger, "12   2026");

    qx::HaritaSatir per{{"IlksanKes", qx::Deger(45.5)}, {"Nafaka", qx::Deger(900.0)},
                        {"YukYarTaz", qx::Deger(3000.0)}, {"SendikaKes", qx::Deger(120.0)}};
    f = qx::form2Bilgisi(per, kurum, "AD", "12", "2026");
    // Each deduction row pairs a code string with an amount written with two decimals and a comma:
    // 45.5 becomes "45,50".
    EXPECT_EQ(f.kesintiler[0][0], "151");
    EXPECT_EQ(f.kesintiler[0][1], "45,50");  // the İlksan row carries İlksan's amount
    // Column 4 of the first row matches SendikaKes 120, so one row can carry more than one
    // deduction.
    EXPECT_EQ(f.kesintiler[0][4], "120,00");
    EXPECT_EQ(f.kesintiler[3][0], "120");
    EXPECT_EQ(f.kesintiler[3][1], "900,00");
    EXPECT_EQ(f.tazminatlar[0][0], "6");
    // Compensation amounts are whole-number text: 3000 becomes "3.000", and the same text is
    // expected as terfi item index 9.
    EXPECT_EQ(f.tazminatlar[0][1], "3.000");
    EXPECT_EQ(f.terfi.at(9).deger, "3.000");
    per.yaz("Kefalet", qx::Deger(10.0));
    // Adding Kefalet and passing "ME" instead of "AD" gives the first row code 30 with 10,00 and
    // empties every compensation cell, though YukYarTaz is still set.
    f = qx::form2Bilgisi(per, kurum, "ME", "12", "2026");
    EXPECT_EQ(f.kesintiler[0][0], "30");
    EXPECT_EQ(f.kesintiler[0][1], "10,00");
    for (const auto& r : f.tazminatlar)
        for (const auto& h : r) EXPECT_EQ(h, "");
}

TEST(BilgiFormuBelgesi, KisiBasinaBirSayfa) {
    qxtest::DemoDonemi demo("qx-form");
    const auto& d = *demo.kabuk->donem();
    qx::BilgiFormuSecenekleri s;
    s.kurumKlasoru = demo.kabuk->KurumKlasoru();
    s.perTablo = d.PerTabloAdi;
    s.filtre = qx::maasBordrosuFiltresi(false);
    s.bordroTuru = demo.kabuk->parametreler().BordroTuru;
    s.ayMetni = d.AyMetni;
    s.yilMetni = d.YilMetni;
    // bugun is fixed so the printed date is predictable: 2026-12-13 appears as 13.12.2026.
    s.bugun = qx::Tarih{2026, 12, 13};
    const qx::rapor::Belge f1 = qx::bilgiFormuBelgesi(demo.kabuk->bordro(), demo.kabuk->veri(), s);
    ASSERT_FALSE(f1.sayfalar.empty());
    // s.form keeps its default for this call, which is expected to print FORM1 in landscape; Form2
    // below is portrait.
    EXPECT_EQ(f1.duzen.yon, qx::rapor::Yon::Yatay);
    const std::string ilk = qx::rapor::belgeMetni(f1);
    EXPECT_NE(ilk.find("FORM1"), std::string::npos);
    EXPECT_NE(ilk.find("13.12.2026"), std::string::npos);
    s.form = qx::BilgiFormu::Form2;
    const qx::rapor::Belge f2 = qx::bilgiFormuBelgesi(demo.kabuk->bordro(), demo.kabuk->veri(), s);
    // The same selection gives the same page count in either form.
    EXPECT_EQ(f2.sayfalar.size(), f1.sayfalar.size());
    EXPECT_EQ(f2.duzen.yon, qx::rapor::Yon::Dikey);
    // Nobody selected: no page.
    s.filtre = qx::maasBordrosuFiltresi(true);
    EXPECT_TRUE(qx::bilgiFormuBelgesi(demo.kabuk->bordro(), demo.kabuk->veri(), s).sayfalar.empty());
}

}  // namespace
