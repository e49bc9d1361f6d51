// The monthly promotion list's decisions and the education allowance payroll: amounts,
// who is paid, the voucher lines and the bank file's view of the nets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../payroll/Fikstur.h"
#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"
#include "promotions/AylikTerfiListesi.h"
#include "promotions/EgitimOdenegi.h"
#include "report/model/Belge.h"
#include "report/model/MetinOlcusu.h"

namespace {

using fikstur::Kurum;

qx::TerfiGirdisi terfi(int eskiKidem, int yeniKidem, int eskiDer, int eskiKad, int yeniDer,
                       int yeniKad) {
    qx::TerfiGirdisi t;
    t.EskiKidem = eskiKidem;
    t.YeniKidem = yeniKidem;
    t.EskiDer = eskiDer;
    t.EskiKad = eskiKad;
    t.YeniDer = yeniDer;
    t.YeniKad = yeniKad;
    return t;
}

qx::HaritaSatir kisi(double kidemArt, double gostergeArt, int esKad, int kad) {
    return qx::HaritaSatir{{"Adi", "Ali"},        {"SoyAdi", "VELİ"},        {"Kidemi", 12},
                           {"EsKidemi", 11},      {"MuDerece", 7},           {"EsMuDerece", 7},
                           {"MuKademe", kad},     {"EsMuKademe", esKad},     {"KidemArt", kidemArt},
                           {"GostergeArt", gostergeArt}, {"KidTerTar", "2026-12-05"},
                           {"TerfiTar", "2026-12-05"}};
}

TEST(AylikTerfiListesi, OtomatikVeElleGirilenTerfiler) {
    // An automatic step promotion, no promotion rows.
    auto a = qx::aylikTerfiSatiri(kisi(0, 20, 1, 2), {});
    // GostergeArt 20 with step 1 to 2 gives a step promotion; old and new grade-step come from
    // EsMuDerece/EsMuKademe and MuDerece/MuKademe, and the date 2026-12-05 is printed day first.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->terfiTuru, "Kademe Terfisi");
    EXPECT_EQ(a->eskiDerKad, "7-1");
    EXPECT_EQ(a->yeniDerKad, "7-2");
    EXPECT_EQ(a->terfiTar, "05.12.2026");

    // Seniority only: 11 -> 12.
    auto b = qx::aylikTerfiSatiri(kisi(20, 0, 1, 1), {});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->terfiTuru, "Kıdem Terfisi");
    // The seniority text joins EsKidemi 11, marked with "y", to Kidemi 12.
    EXPECT_EQ(b->kidem, "11y --> 12");

    // Seniority and step together.
    auto c = qx::aylikTerfiSatiri(kisi(20, 20, 1, 2), {});
    ASSERT_TRUE(c);
    // When both change, the two kind words are joined with two spaces.
    EXPECT_EQ(c->terfiTuru, "Kıdem  Kademe Terfisi");

    // Nothing changed and no rows: not listed.
    EXPECT_FALSE(qx::aylikTerfiSatiri(kisi(0, 0, 1, 1), {}));

    // The last promotion row decides, even against KidemArt.
    EXPECT_FALSE(qx::aylikTerfiSatiri(kisi(20, 20, 1, 2),
                                      {terfi(10, 11, 7, 1, 7, 2), terfi(12, 12, 7, 2, 7, 2)}));
    // A promotion row overrides the person's fields. In the case above, the last row keeps
    // seniority 12 and grade-step 7-2, so nothing changes and the person is dropped despite
    // KidemArt 20. Here grade 8-3 to 7-1 at equal seniority yields a step-and-grade kind, an empty
    // seniority text and 8-3 taken from the row.
    auto d = qx::aylikTerfiSatiri(kisi(0, 0, 1, 1), {terfi(12, 12, 8, 3, 7, 1)});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->terfiTuru, "Kademe  Derece Terfisi");
    EXPECT_EQ(d->kidem, "");
    EXPECT_EQ(d->eskiDerKad, "8-3");
}

TEST(AylikTerfiListesi, BelgeSeciliPersoneliListeler) {
    Kurum k;
    k.kisiEkle(kisi(0, 20, 1, 2));
    k.kisiEkle(kisi(0, 0, 1, 1));
    // Of the two persons only the first changes, so one row is listed.
    const auto r = qx::AylikTerfiListesiHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, {});
    ASSERT_EQ(r.satirlar.size(), 1u);
    const std::string metin = qx::rapor::belgeMetni(r.belge);
    EXPECT_NE(metin.find("A Y L I K     T E R F İ     L İ S T E S İ "), std::string::npos);
    EXPECT_NE(metin.find("Aralık / 2026"), std::string::npos);
    EXPECT_NE(metin.find("Kademe Terfisi"), std::string::npos);
    // The fixture's month and year print both as a name in the heading and as numbers at the
    // signature line.
    EXPECT_NE(metin.find(".../ 12 / 2026"), std::string::npos);
    // The preview's Excel / CSV export holds the printed line.
    ASSERT_EQ(r.belge.tablolar.size(), 1u);
    const auto& tb = r.belge.tablolar[0];
    ASSERT_EQ(tb.satirlar.size(), 1u);
    // In the single exported row, column 5 holds the kind and columns 7 and 8 hold the old and new
    // grade-step.
    EXPECT_EQ(tb.satirlar[0][5].metin, "Kademe Terfisi");
    EXPECT_EQ(tb.satirlar[0][7].metin, "7-1");
    EXPECT_EQ(tb.satirlar[0][8].metin, "7-2");
}

// The longest name the table holds shrinks into its cell in both lists instead of being cut.
TEST(AylikTerfiListesi, UzunAdHucresineSigar) {
    Kurum k;
    qx::HaritaSatir r = kisi(0, 20, 1, 2);
    r.yaz("Adi", qx::Deger("Fatmanur Gülizar"));
    r.yaz("SoyAdi", qx::Deger("KARAMUSTAFAOĞULLARI"));
    // EkDersVar "D" with rate 100 puts the same person on the allowance payroll, so both documents
    // can be checked.
    r.yaz("EkDersVar", qx::Deger("D"));
    r.yaz("EgOdOrani", qx::Deger(100.0));
    k.kisiEkle(r);
    qx::EgitimOdenegiSecenekleri o;
    // With kaydet off, the allowance run only builds its document.
    o.kaydet = false;
    const qx::rapor::Belge belgeler[] = {
        qx::AylikTerfiListesiHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, {}).belge,
        qx::EgitimOdenegiHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, o).belge};
    for (const auto& b : belgeler) {
        const qx::rapor::MetinOgesi* ad = nullptr;
        for (const auto* m : qx::rapor::metinler(b.sayfalar.at(0)))
            if (m->metin == "Fatmanur Gülizar KARAMUSTAFAOĞULLARI") ad = m;
        ASSERT_TRUE(ad);
        qx::rapor::YaziTipi y = ad->stil.yazi;
        // When the style may shrink (sigdir), the width is measured at enKucukPunto; the full name
        // must fit the cell at that size.
        y.punto = ad->stil.sigdir ? ad->stil.enKucukPunto : y.punto;
        EXPECT_LE(qx::rapor::metinGenisligi(ad->metin, y), ad->alan.gen);
    }
}

TEST(EgitimOdenegi, TutarKutusu) {
    // Surrounding spaces are trimmed. A comma or a dot may be the decimal mark, and with a comma
    // decimal a dot groups thousands.
    EXPECT_DOUBLE_EQ(qx::odenekTutariOku("400"), 400);
    EXPECT_DOUBLE_EQ(qx::odenekTutariOku(" 412,50 "), 412.5);
    EXPECT_DOUBLE_EQ(qx::odenekTutariOku("412.50"), 412.5);
    EXPECT_DOUBLE_EQ(qx::odenekTutariOku("1.250,75"), 1250.75);
    // Each of these is rejected: letters, empty, negative, two commas, a trailing letter, a lone
    // comma. Each must throw Hata naming the field; ADD_FAILURE records any case that returns
    // instead.
    for (const char* yanlis : {"abc", "", "-5", "4,0,0", "12a", ","}) {
        try {
            qx::odenekTutariOku(yanlis);
            ADD_FAILURE() << yanlis;
        } catch (const qx::Hata& h) {
            EXPECT_NE(std::string(h.what()).find("Ödenek Tutarı"), std::string::npos);
        }
    }
}

// Three persons differ in EkDersVar and EgOdOrani, so one payroll run covers full, half and unpaid
// cases.
class Odenek : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stamp rate is per mille: 400 × 6.6 / 1000 = 2.64, and 200 gives 1.32.
        k.p.MaasBorDamVer = 6.6;
        // The preset FarkNetUcr 9 shows that a run overwrites the paid net rather than adding to
        // it.
        ogretmen = k.kisiEkle({{"EkDersVar", "D"}, {"EgOdOrani", 100.0}, {"FarkNetUcr", 9.0}});
        yarim = k.kisiEkle({{"EkDersVar", "Y"}, {"EgOdOrani", 50.0}});
        // "H" is never listed, and its earlier FarkNetUcr 123 must end at 0.
        memur = k.kisiEkle({{"EkDersVar", "H"}, {"EgOdOrani", 100.0}, {"FarkNetUcr", 123.0}});
        s.kurKodlari = {"38", "01", "02", "03"};
    }
    qx::EgitimOdenegiSonucu calistir() {
        return qx::EgitimOdenegiHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, s);
    }
    // (count, debit, credit) of the voucher lines with the number.
    std::tuple<int, double, double> nakit(int no) {
        const auto r = k.depo->sorgu(
            "SELECT COUNT(*), SUM(Borc), SUM(Alacak) FROM \"NakitBil.DB\" WHERE NakitNo = :n",
            {{":n", qx::Deger(no)}});
        return {static_cast<int>(r.satirlar[0][0].tamsayi()), r.satirlar[0][1].sayi(),
                r.satirlar[0][2].sayi()};
    }
    Kurum k;
    int64_t ogretmen = 0, yarim = 0, memur = 0;
    qx::EgitimOdenegiSecenekleri s;
};

TEST_F(Odenek, TutarlarKimOdenirVeBankaDosyasi) {
    const auto r = calistir();
    ASSERT_EQ(r.satirlar.size(), 2u);
    // The default amount is 400, and net = 400 − 2.64 = 397.36; the half-rate person gets 200 −
    // 1.32 = 198.68.
    EXPECT_DOUBLE_EQ(r.satirlar[0].odenek, 400.00);
    EXPECT_DOUBLE_EQ(r.satirlar[0].damga, 2.64);
    EXPECT_DOUBLE_EQ(r.satirlar[0].net, 397.36);
    EXPECT_DOUBLE_EQ(r.satirlar[1].odenek, 200.00);
    EXPECT_DOUBLE_EQ(r.satirlar[1].damga, 1.32);
    EXPECT_NEAR(r.netToplami, 397.36 + 198.68, 1e-9);
    EXPECT_EQ(k.alan(ogretmen, "FarkNetUcr").sayi(), 397.36);
    EXPECT_EQ(k.alan(memur, "FarkNetUcr").sayi(), 0.0);  // not listed, not paid again
    const std::string metin = qx::rapor::belgeMetni(r.belge);
    EXPECT_EQ(metin.find("NO" + std::to_string(memur)), std::string::npos);
    EXPECT_NE(metin.find("2026-2027 Eğitim-Öğretim Yılına Hazırlık Ödeneği"), std::string::npos);
    EXPECT_NE(metin.find("%100"), std::string::npos);

    // The bank file of the difference payrolls pays exactly these nets.
    qx::MaasBankaSecenekleri b;
    b.yil = fikstur::kYil;
    b.ay = fikstur::kAy;
    // Fark mode selects the difference payrolls. Only the two paid persons pass the filter, in
    // code order, each paying exactly its allowance net.
    b.kip = qx::MaasBordroKipi::Fark;
    qx::Imlec c(*k.depo, qx::PersonelDosyaAdi(fikstur::kYil), qx::maasSecimFiltresi(b));
    std::vector<std::pair<int64_t, double>> odenen;
    for (bool var = c.ilk(); var; var = c.sonraki())
        odenen.emplace_back(c.tamsayi("PerKodu"), qx::maasTutari(c, b, {}).net());
    const std::vector<std::pair<int64_t, double>> beklenen = {{ogretmen, 397.36},
                                                              {yarim, 198.68}};
    EXPECT_EQ(odenen, beklenen);
}

TEST_F(Odenek, NakitSatirlariYerindeGuncellenir) {
    calistir();
    EXPECT_EQ(nakit(500), std::make_tuple(1, 600.0, 0.0));
    EXPECT_EQ(nakit(502), std::make_tuple(1, 0.0, 3.96));
    EXPECT_EQ(nakit(550), std::make_tuple(1, 0.0, 596.04));
    EXPECT_EQ(nakit(570), std::make_tuple(1, 0.0, 600.0));
    EXPECT_EQ(nakit(575), std::make_tuple(1, 3.96, 0.0));
    EXPECT_EQ(nakit(598), std::make_tuple(1, 0.001, 0.001));
    EXPECT_EQ(std::get<0>(nakit(599)), 1);
    const auto kur = k.depo->sorgu(
        "SELECT KurK1, KurK4, HesapNo, FinansKodu, EkoK3 FROM \"NakitBil.DB\" WHERE NakitNo = 560");
    EXPECT_EQ(kur.satirlar[0][0].metin(), "38");
    EXPECT_EQ(kur.satirlar[0][1].metin(), "03");
    EXPECT_EQ(kur.satirlar[0][2].metin(), "700");
    EXPECT_EQ(kur.satirlar[0][3].metin(), "1");
    EXPECT_EQ(kur.satirlar[0][4].metin(), "03");

    // A second run with a smaller amount updates the same lines; a zero total is written.
    s.tutar = 100;
    calistir();
    EXPECT_EQ(nakit(500), std::make_tuple(1, 150.0, 0.0));
    // With nobody eligible, the lines stay and are written with zero amounts, and the earlier net
    // is cleared.
    k.depo->calistir("UPDATE \"Per2026.DB\" SET EkDersVar = 'H'");
    calistir();
    EXPECT_EQ(nakit(500), std::make_tuple(1, 0.0, 0.0));
    EXPECT_EQ(nakit(550), std::make_tuple(1, 0.0, 0.0));
    EXPECT_EQ(k.alan(ogretmen, "FarkNetUcr").sayi(), 0.0);
    const auto say = k.depo->sorgu(
        "SELECT COUNT(*) FROM \"NakitBil.DB\" WHERE NakitNo >= 500 AND NakitNo <= 599");
    // After three runs the 500–599 range still holds nine lines, since each run updates the same
    // lines.
    EXPECT_EQ(say.satirlar[0][0].tamsayi(), 9);
}

}  // namespace
