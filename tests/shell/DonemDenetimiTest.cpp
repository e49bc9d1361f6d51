// Before a period is entered: its order against the rows, January's figures; and the
// "not on the payroll" marker beyond every running number.
#include <gtest/gtest.h>

#include "Kurulum.h"
#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Donem.h"
#include "shell/DonemDenetimi.h"
#include "shell/GeciciKod.h"
#include "shell/Kabuk.h"
#include "store/Filtre.h"

using namespace qx;
using qxtest::Kurulum;

TEST(DonemSirasi, BackwardAndSkippedMonthsAreNamed) {
    using D = DonemSirasi::Durum;
    const int aralik2026 = 2026 * 12 + 11;
    struct Durum {
        std::optional<int> tutulan;
        int ay, yil;
        D beklenen;
        const char* metin;
    } const durumlar[] = {
        {std::nullopt, 3, 2026, D::Uygun, ""},  // a new table: nothing to compare with
        {aralik2026, 12, 2026, D::Uygun, ""},   // the same month again
        {aralik2026, 1, 2027, D::Uygun, ""},    // the next month, over the year's turn
        {aralik2026, 11, 2026, D::Geri, "seçilen Kasım 2026 dönemi ondan önce"},
        {aralik2026, 12, 2025, D::Geri, "Aralık 2026 dönemine taşınmış"},
        {aralik2026, 2, 2027, D::Atlama, "Ocak 2027 atlanır"},
        {aralik2026, 4, 2027, D::Atlama, "Ocak 2027 - Mart 2027 atlanır"},
    };
    for (const auto& d : durumlar) {
        const DonemSirasi s = donemSirasiniDenetle(d.tutulan, d.ay, d.yil);
        EXPECT_EQ(s.durum, d.beklenen) << d.ay << "/" << d.yil;
        EXPECT_NE(s.mesaj.find(d.metin), std::string::npos) << s.mesaj;
    }
}

TEST(DonemSirasi, HeldPeriodIsTheLatestRowAndLastYearsTableInJanuary) {
    Kurulum k("sira");
    EXPECT_FALSE(tutulanDonem(k.kurumDepo(), 3, 2026));
    k.personelTablosu(2026);
    EXPECT_FALSE(tutulanDonem(k.kurumDepo(), 3, 2026));  // no rows
    k.kisiEkle(2026, Kurulum::kisi(1, 3, 2026));
    k.kisiEkle(2026, Kurulum::kisi(2, 4, 2026));
    EXPECT_EQ(tutulanDonem(k.kurumDepo(), 3, 2026), 2026 * 12 + 3);
    EXPECT_EQ(tutulanDonem(k.kurumDepo(), 1, 2027), 2026 * 12 + 3);  // Per2027.DB not made yet
    EXPECT_FALSE(tutulanDonem(k.kurumDepo(), 2, 2027));
}

TEST(YilBilgileri, JanuaryNamesEachMissingFigure) {
    Parametreler p;
    p.GelVerBirLim = 190000;
    p.GelVerBirOran = 15;
    p.KatS[0] = 1.4;
    p.YanO[0] = 0.04;
    const std::string dilim = vergiDilimleriMetni(p), kat = ocakKatsayilariMetni(p);
    EXPECT_TRUE(eksikYilBilgileri(p, 33030, 1, 2027, "", "").empty());
    EXPECT_TRUE(eksikYilBilgileri(p, 0, 2, 2027, dilim, kat).empty());  // only in January

    const auto e = eksikYilBilgileri(p, 0, 1, 2027, dilim, kat);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NE(e[0].find("2027 yılının brüt asgari ücreti"), std::string::npos);
    EXPECT_NE(e[1].find("2026 yılındakilerle aynı"), std::string::npos);
    EXPECT_NE(e[2].find("Ocak ayı"), std::string::npos);

    Parametreler bos;
    const auto b = eksikYilBilgileri(bos, 33030, 1, 2027, "", "");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(b[0].find("girilmemiş"), std::string::npos);
}

TEST(YilBilgileri, RecordedAtEachEntryAndComparedNextJanuary) {
    Kurulum k("yil");
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 11, 2026));
    k.bordro->calistir("UPDATE \"VergiOrn.DB\" SET GelVerBirLim = 190000, GelVerBirOran = 15, "
                       "KatS1 = 1.38, YanO1 = 0.04");
    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 12, 1});
    ASSERT_TRUE(kabuk.donemeGir(12, "2026").tabloVar);
    yilBilgileriniKaydet(kabuk, "2026");
    IniDegeri(k.klasorler.ayarlarIni(), "2027YILI", "BrutAsgUcret", "33030,00");

    DonemDenetimi d = donemiDenetle(kabuk, 1, "2027");
    EXPECT_EQ(d.sira.durum, DonemSirasi::Durum::Uygun);
    ASSERT_EQ(d.eksikler.size(), 2u) << d.eksikMesaji(2027);
    EXPECT_NE(d.eksikMesaji(2027).find("gelir vergisi dilimleri (2026 yılındakilerle aynı)"),
              std::string::npos);

    // New brackets and coefficients entered: nothing is missing any more.
    kabuk.parametreler().GelVerBirLim = 220000;
    kabuk.parametreler().KatS[0] = 1.52;
    d = donemiDenetle(kabuk, 1, "2027");
    EXPECT_TRUE(d.eksikler.empty()) << d.eksikMesaji(2027);
    EXPECT_TRUE(d.eksikMesaji(2027).empty());

    // Going back a month is seen from the rows.
    EXPECT_EQ(donemiDenetle(kabuk, 10, "2026").sira.durum, DonemSirasi::Durum::Geri);
}

TEST(GeciciKod, RunningNumbersNeverReachTheMarker) {
    int64_t sayac = 0;
    EXPECT_EQ(geciciKodVer(0, sayac), 1);
    EXPECT_EQ(geciciKodVer(12000, sayac), 2);  // an old running number is renumbered
    EXPECT_EQ(geciciKodVer(kBordroDisiKod, sayac), kBordroDisiKod);  // the marker stays
    EXPECT_EQ(sayac, 2);
    sayac = kBordroDisiKod - 1;
    EXPECT_THROW(geciciKodVer(5, sayac), Hata);

    // The payroll's and the list's selection keep row 12,000 and leave the marker out.
    const std::string filtre = kPersonelListeFiltresi;
    EXPECT_EQ(filtre.rfind(kBordroIciFiltresi, 0), 0u);
    Kurulum k("isaret");
    k.personelTablosu(2026);
    for (int64_t kod : {int64_t{1}, int64_t{9999}, int64_t{12000}, kBordroDisiKod}) {
        auto s = Kurulum::kisi(static_cast<int>(kod % 100000), 12, 2026);
        s.yaz("GeciciKod", kod);
        k.kisiEkle(2026, s);
    }
    Imlec c(k.kurumDepo(), "Per2026.DB", kPersonelListeFiltresi);
    EXPECT_EQ(c.kayitSayisi(), 3u);
}

TEST(GeciciKod, UpgradeTurnsOldMarkersIntoTheNewOneAndThePeriodKeepsThem) {
    Kurulum k("yukselt");
    k.personelTablosu(2026);
    // Three rows: 9999 and 20000 cannot be running numbers of a three-row table.
    const int64_t kodlar[] = {2, 9999, 20000};
    for (int i = 0; i < 3; ++i) {
        auto s = Kurulum::kisi(i + 1, 11, 2026);
        s.yaz("GeciciKod", kodlar[i]);
        k.kisiEkle(2026, s);
    }
    EXPECT_EQ(eskiIsaretleriDonustur(k.kurumDepo(), "Per2026.DB"), 2u);
    EXPECT_EQ(eskiIsaretleriDonustur(k.kurumDepo(), "Per2026.DB"), 0u);

    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 12, 1});
    ASSERT_TRUE(kabuk.donemeGir(12, "2026").tabloVar);
    const auto r =
        kabuk.veri().sorgu("SELECT GeciciKod FROM \"Per2026.DB\" ORDER BY PerKodu").satirlar;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][0].tamsayi(), 1);
    EXPECT_EQ(r[1][0].tamsayi(), kBordroDisiKod);
    EXPECT_EQ(r[2][0].tamsayi(), kBordroDisiKod);
}

TEST(GeciciKod, ALargeTableKeepsItsRunningNumbers) {
    // In a table of more than 9,998 rows the values past 9,998 are running numbers: the
    // upgrade leaves them, and every row stays on the payroll.
    Kurulum k("buyuk");
    k.personelTablosu(2026);
    k.kurumDepo().calistir(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10005) "
        "INSERT INTO \"Per2026.DB\" (SiraNo, PerKodu, Ay, Yil, Durum, GeciciKod) "
        "SELECT i, i, 12, 2026, 'Evet', i FROM n");
    EXPECT_EQ(eskiIsaretleriDonustur(k.kurumDepo(), "Per2026.DB"), 0u);
    Imlec c(k.kurumDepo(), "Per2026.DB", kPersonelListeFiltresi);
    EXPECT_EQ(c.kayitSayisi(), 10005u);
}
