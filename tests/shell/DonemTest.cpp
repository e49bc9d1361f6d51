/*
 * Tests period entry against a scratch installation built by Kurulum: most tests fill a year's
 * personnel table, call DonemeGir with a month and a year text, then check the returned
 * DonemGirisi, the rows read back, the promotion table, the payroll store's tables and the
 * settings file. The cases cover carrying February rows into March, entering the same period
 * twice, January copying last year's table, a missing year table and bad input, the gross minimum
 * wage read from the settings file, and failures midway that must leave everything as it was. The
 * optional last argument is a hook called with each carried row and its position, used here to
 * inject faults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

// Seniority and step promotions are on, and the 15 by 9 indicator table falls 100 per d and rises
// 20 per k: d=1,k=1 gives 2000-100+20 = 1920, d=15,k=9 gives 2000-1500+180 = 680.
Parametreler parametreler() {
    Parametreler p;
    p.KidemTerYap = p.KademeTerYap = true;
    p.KidemAyGos = 20;
    p.MaxCocukSay = 2;
    for (int d = 1; d <= 15; ++d)
        for (int k = 1; k <= 9; ++k) p.GostergeTablosu[d - 1][k - 1] = 2000 - d * 100 + k * 20;
    return p;
}

// Reads the file as raw bytes, so comparing two reads catches any rewrite, line endings included.
std::string dosyaOku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A promotion row of type "ME" with new step 3 for person kodu, filed under month ay.
HaritaSatir terfiSatiri(int kodu, int ay) {
    return {{"Kodu", kodu}, {"Ay", ay}, {"TerfiTuru", "ME"}, {"YeniKad", 3}};
}

// First column of the first result row as an integer; at() throws if the query returns no row.
int64_t sayi(Depo& d, const std::string& sql) {
    return d.sorgu(sql).satirlar.at(0).at(0).tamsayi();
}

// A count other than one is recorded as a failure but does not stop the test; the fields of the
// cursor's row are still copied by name.
HaritaSatir satirOku(Depo& d, const std::string& dosya, int perKodu) {
    Imlec c(d, dosya, "PerKodu = " + std::to_string(perKodu));
    HaritaSatir r;
    EXPECT_EQ(c.kayitSayisi(), 1u) << perKodu;
    for (const auto& a : c.sema().alanlar) r.yaz(a.ad, c.deger(a.ad));
    return r;
}

}  // namespace

// Persons 1 and 2 are in February and get carried to March; person 3 is already in March and stays
// as is, which is why devredilen is 2 of the 3 rows.
TEST(DonemeGir, MartSubattanSonra) {
    Kurulum k("mart");
    k.personelTablosu(2026);
    auto a = Kurulum::kisi(1, 2, 2026);
    a.yaz("SiraNo", Deger(20));
    // Seniority date falls due in March, so the carried person gets the single seniority promotion
    // in the summary.
    a.yaz("KidTerTar", Deger(Tarih{2005, 3, 3}));  // falls due in March
    a.yaz("BuAykiRapor", Deger(4));
    a.yaz("ToplamRapor", Deger(1));
    k.kisiEkle(2026, a);
    auto b = Kurulum::kisi(2, 2, 2026);
    b.yaz("SiraNo", Deger(10));
    k.kisiEkle(2026, b);
    auto c = Kurulum::kisi(3, 3, 2026);  // already in March
    c.yaz("SiraNo", Deger(10));
    c.yaz("CalGun", Deger(12));
    k.kisiEkle(2026, c);
    // Promotion rows for persons 1 and 3; only the carried person's row is removed, hence
    // terfiSatiriSilinen 1.
    for (int kodu : {1, 3}) qxtest::satirEkle(k.kurumDepo(), "TerfiBrd.DB", terfiSatiri(kodu, 2));

    Parametreler p = parametreler();
    const DonemGirisi g = DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 3, "2026");
    ASSERT_TRUE(g.tabloVar);
    EXPECT_FALSE(g.yeniYilOlustu);
    EXPECT_EQ(g.donem.AyMetni, "03");
    EXPECT_EQ(g.donem.PerTabloAdi, "Per2026.DB");
    EXPECT_EQ(g.ozet.satirSayisi, 3u);
    EXPECT_EQ(g.ozet.devredilen, 2u);
    EXPECT_EQ(g.ozet.terfiSatiriSilinen, 1u);
    ASSERT_EQ(g.ozet.terfiler.size(), 1u);
    EXPECT_EQ(g.ozet.terfiler[0].PerKodu, 1);
    EXPECT_TRUE(g.ozet.terfiler[0].durum.kidemUygulandi);

    const HaritaSatir ra = satirOku(k.kurumDepo(), "Per2026.DB", 1);
    EXPECT_EQ(ra.tamsayi("Ay"), 3);
    // A carried row has its working days reset to 30 and its reports added up: ToplamRapor 1 +
    // BuAykiRapor 4 = 5.
    EXPECT_EQ(ra.tamsayi("CalGun"), 30);
    EXPECT_EQ(ra.tamsayi("ToplamRapor"), 5);
    EXPECT_DOUBLE_EQ(ra.sayi("OncekiMat"), 1250);
    EXPECT_DOUBLE_EQ(ra.sayi("BuAyVeEsT"), 0);
    EXPECT_EQ(ra.tamsayi("Kidemi"), 11);  // applied: the row was just carried
    EXPECT_EQ(ra.metin("TerfiOzeti"), "\xC5\x9F");
    // Table order is SiraNo, PerKodu: persons 2 and 3 share SiraNo 10.
    EXPECT_EQ(ra.tamsayi("GeciciKod"), 3);
    // Table order worked out: (SiraNo 10, PerKodu 2) gets 1, (10, 3) gets 2, (20, 1) gets 3.
    EXPECT_EQ(satirOku(k.kurumDepo(), "Per2026.DB", 2).tamsayi("GeciciKod"), 1);
    const HaritaSatir rc = satirOku(k.kurumDepo(), "Per2026.DB", 3);
    EXPECT_EQ(rc.tamsayi("GeciciKod"), 2);
    EXPECT_EQ(rc.tamsayi("CalGun"), 12);  // current: not rolled
    // The current person's monthly value is kept, while the carried person's was cleared to 0.
    EXPECT_DOUBLE_EQ(rc.sayi("BuAyVeEsT"), 250);
    EXPECT_EQ(rc.metin("TerfiOzeti"), "\xC5\x9E");

    // Promotion rows of the carried person are gone, the current person's stay.
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"TerfiBrd.DB\" WHERE Kodu = 1"), 0);
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"TerfiBrd.DB\" WHERE Kodu = 3"), 1);
    // Days of March, written back; summary carried.
    EXPECT_EQ(sayi(*k.bordro, "SELECT BuAyinGunSayisi FROM \"SabitBil.DB\""), 31);
    // p is taken by reference and updated with the new month's day count as well as the stored
    // table.
    EXPECT_EQ(p.BuAyinGunSayisi, 31);
    const auto bn = k.bordro->sorgu("SELECT PerSayisi1, TahakTop1, EleGecen1 FROM \"BnSnEdOn.DB\"");
    EXPECT_DOUBLE_EQ(bn.satirlar[0][0].sayi(), 12);
    EXPECT_DOUBLE_EQ(bn.satirlar[0][1].sayi(), 1000.5);
    EXPECT_DOUBLE_EQ(bn.satirlar[0][2].sayi(), 800.25);
    // The year's section is created in the settings file.
    EXPECT_NE(dosyaOku(k.klasorler.ayarlarIni()).find("[2026YILI]"), std::string::npos);
}

// Second entry of May: no row is carried, only GeciciKod is renumbered 1 to 5 in table order;
// every other column and the summary table stay byte for byte.
TEST(DonemeGir, AyniDonemIkinciKezSadeceGeciciKodDegisir) {
    Kurulum k("ayni");
    k.personelTablosu(2026);
    for (int i = 1; i <= 5; ++i) {
        auto r = Kurulum::kisi(i, 4, 2026);
        r.yaz("TerfiTar", Deger(Tarih{2010, 5, 2}));  // due in May
        r.yaz("Durum", Deger(i == 4 ? "Hayır" : "Evet"));
        k.kisiEkle(2026, r);
    }
    Parametreler p = parametreler();
    DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 5, "2026");
    // Marker values (99 and 77) that only a carry or a renumbering would overwrite.
    k.bordro->calistir("UPDATE \"BnSnEdOn.DB\" SET PerSayisi4 = 99");
    k.kurumDepo().calistir("UPDATE \"Per2026.DB\" SET GeciciKod = 77");
    const auto once = qxtest::dokum(k.kurumDepo(), "Per2026.DB");
    const auto bnOnce = qxtest::dokum(*k.bordro, "BnSnEdOn.DB");

    const DonemGirisi g = DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 5, "2026");
    EXPECT_EQ(g.ozet.devredilen, 0u);
    EXPECT_EQ(g.ozet.terfiler.size(), 4u);  // still due, not applied again
    const auto sonra = qxtest::dokum(k.kurumDepo(), "Per2026.DB");
    const int gk = k.kurumDepo().sema("Per2026.DB").alanSirasi("GeciciKod");
    ASSERT_EQ(once.size(), sonra.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        for (std::size_t j = 0; j < once[i].size(); ++j) {
            // In the GeciciKod column the dump row at index i must now hold i+1; any other column
            // must equal its value before the second entry.
            if (static_cast<int>(j) == gk)
                EXPECT_EQ(sonra[i][j].tamsayi(), static_cast<int64_t>(i + 1));
            else
                EXPECT_EQ(once[i][j], sonra[i][j])
                    << k.kurumDepo().sema("Per2026.DB").alanlar[j].ad;
        }
    }
    // PerSayisi4 still 99 shows the summary was not carried again.
    EXPECT_TRUE(qxtest::ayniTablo(
        bnOnce, qxtest::dokum(*k.bordro, "BnSnEdOn.DB")));  // nothing rolled: no carry
}

// January with no 2026 table: last year's table is copied, the person marked "NakEm" is dropped
// (silinen 1), monthly and yearly totals are cleared, TerfiTar moves a year on while KidTerTar
// stays, and the promotion table is emptied.
TEST(DonemeGir, OcakTabloYokkenGecenYiliKopyalarVeYiliKapatir) {
    Kurulum k("ocak");
    k.personelTablosu(2025);
    auto a = Kurulum::kisi(1, 12, 2025);
    a.yaz("Ocak", Deger(100.0));
    a.yaz("Aralik", Deger(90.0));
    a.yaz("OncekiMat", Deger(40000.0));
    a.yaz("IadeEsasTutA", Deger(66.0));
    a.yaz("KidTerTar", Deger(Tarih{2012, 2, 29}));
    a.yaz("TerfiTar", Deger(Tarih{2019, 12, 20}));  // due in January
    k.kisiEkle(2025, a);
    auto n = Kurulum::kisi(2, 12, 2025);
    n.yaz("Durum", Deger("NakEm"));
    k.kisiEkle(2025, n);
    qxtest::satirEkle(k.kurumDepo(), "TerfiBrd.DB", terfiSatiri(2, 12));
    // Snapshot of last year's file so its bytes can be checked untouched after the copy.
    const std::string gecenYil = dosyaOku(k.kurumYolu / "Per2025.DB");

    Parametreler p = parametreler();
    const DonemGirisi g = DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 1, "2026");
    ASSERT_TRUE(g.tabloVar);
    EXPECT_TRUE(g.yeniYilOlustu);
    EXPECT_EQ(g.ozet.silinen, 1u);
    EXPECT_EQ(g.ozet.satirSayisi, 1u);
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"Per2026.DB\""), 1);
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"TerfiBrd.DB\""), 0);
    const HaritaSatir r = satirOku(k.kurumDepo(), "Per2026.DB", 1);
    EXPECT_EQ(r.tamsayi("Ay"), 1);
    EXPECT_EQ(r.tamsayi("Yil"), 2026);
    EXPECT_EQ(r.tamsayi("GeciciKod"), 1);
    EXPECT_EQ(r.sayi("Ocak"), 0);
    EXPECT_EQ(r.sayi("Aralik"), 0);
    EXPECT_EQ(r.sayi("OncekiMat"), 0);
    // Last year's base (above 100) is not kept as the allowance rate from 2008 on.
    EXPECT_EQ(r.sayi("IadeEsasTutA"), 0);
    EXPECT_EQ(r.metin("KidTerTar"), "2012-02-29");
    EXPECT_EQ(r.metin("TerfiTar"), "2020-12-20");
    EXPECT_EQ(r.tamsayi("MuKademe"), 3);  // the January step promotion was applied
    // Last year's table is as it was.
    k.kurumDepo().hepsiniKapat();
    EXPECT_EQ(dosyaOku(k.kurumYolu / "Per2025.DB"), gecenYil);
    EXPECT_EQ(g.donem.SeciliYil, 2026);
    EXPECT_EQ(p.BuAyinGunSayisi, 31);
}

// With no personnel table at all, April reports tabloVar false and leaves SabitBil as it was;
// January also needs last year's table and throws naming it.
TEST(DonemeGir, YilinTablosuYoksaHicbirSeyDegismez) {
    Kurulum k("yok");
    Parametreler p = parametreler();
    const auto sabit = qxtest::dokum(*k.bordro, "SabitBil.DB");
    const DonemGirisi g = DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 4, "2026");
    EXPECT_FALSE(g.tabloVar);
    EXPECT_TRUE(qxtest::ayniTablo(sabit, qxtest::dokum(*k.bordro, "SabitBil.DB")));
    // January without last year's table either: the clerk is told which file is missing.
    try {
        DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 1, "2026");
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Per2025.DB"), std::string::npos) << e.what();
    }
    // A year text that is not a number and a month outside 1 to 12 are both refused with Hata.
    EXPECT_THROW(DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 4, "20x6"), Hata);
    EXPECT_THROW(DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 13, "2026"), Hata);
}

// The settings file uses CRLF line ends and a decimal comma; "26005,50" reads as 26005.5, the 2026
// section supplies the period's value, and an absent year yields 0 while its section is added to
// the file.
TEST(DonemeGir, BrutAsgariUcretAyarDosyasindan) {
    Kurulum k("asg");
    k.personelTablosu(2026);
    {
        std::ofstream f(k.klasorler.ayarlarIni(), std::ios::binary);
        f << "[2025YILI]\r\nBrutAsgUcret=26005,50\r\n[2026YILI]\r\nBrutAsgUcret=33030,00\r\n";
    }
    Parametreler p = parametreler();
    EXPECT_DOUBLE_EQ(
        DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 2, "2026").donem.BrutAsgUcret,
        33030);
    EXPECT_DOUBLE_EQ(BrutAsgUcretOku(k.klasorler.ayarlarIni(), "2025"), 26005.5);
    EXPECT_DOUBLE_EQ(BrutAsgUcretOku(k.klasorler.ayarlarIni(), "2030"), 0);
    EXPECT_NE(dosyaOku(k.klasorler.ayarlarIni()).find("[2030YILI]"), std::string::npos);
}

// An error in the middle of the pass leaves every table as it was before.
TEST(DonemeGir, YaridaKalanDevirHicbirSatiriDegistirmez) {
    Kurulum k("hata");
    k.personelTablosu(2026);
    {
        // The 600 rows and 60 promotion rows go in under one transaction over both tables, kept
        // only by onayla.
        Depo::Islem islem(k.kurumDepo(), {"Per2026.DB", "TerfiBrd.DB"});
        for (int i = 1; i <= 600; ++i) {
            auto r = Kurulum::kisi(i, 6, 2026);
            r.yaz("KidTerTar", Deger(Tarih{2001, 7, 1}));
            k.kisiEkle(2026, r);
            if (i % 10 == 0) qxtest::satirEkle(k.kurumDepo(), "TerfiBrd.DB", terfiSatiri(i, 6));
        }
        islem.onayla();
    }
    const auto per = qxtest::dokum(k.kurumDepo(), "Per2026.DB");
    const auto terfi = qxtest::dokum(k.kurumDepo(), "TerfiBrd.DB");
    const auto sabit = qxtest::dokum(*k.bordro, "SabitBil.DB");
    const auto bn = qxtest::dokum(*k.bordro, "BnSnEdOn.DB");

    Parametreler p = parametreler();
    std::size_t gorulen = 0;
    // Positions are counted from zero: throwing at 300 means 301 calls, and the failing row is
    // person 301.
    const DevirKancasi kanca = [&](std::size_t sira, const Satir& s) {
        ++gorulen;
        // The hook sees each row after its month was moved to 7.
        EXPECT_EQ(s.tamsayi("Ay"), 7);
        if (sira == 300) throw std::runtime_error("disk dolu");
    };
    try {
        DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 7, "2026", kanca);
        FAIL() << "hata beklenirdi";
    } catch (const Hata& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("hiçbir personel kaydı değiştirilmedi"), std::string::npos) << m;
        EXPECT_NE(m.find("disk dolu"), std::string::npos) << m;
        EXPECT_NE(m.find("Personel kodu 301"), std::string::npos) << m;
    }
    EXPECT_EQ(gorulen, 301u);
    EXPECT_TRUE(qxtest::ayniTablo(per, qxtest::dokum(k.kurumDepo(), "Per2026.DB")));
    EXPECT_TRUE(qxtest::ayniTablo(terfi, qxtest::dokum(k.kurumDepo(), "TerfiBrd.DB")));
    EXPECT_TRUE(qxtest::ayniTablo(sabit, qxtest::dokum(*k.bordro, "SabitBil.DB")));
    EXPECT_TRUE(qxtest::ayniTablo(bn, qxtest::dokum(*k.bordro, "BnSnEdOn.DB")));
    // p is left unchanged on failure, so the day count is only set once the entry succeeds.
    EXPECT_EQ(p.BuAyinGunSayisi, 0);

    // The same entry without the fault goes through.
    const DonemGirisi g = DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 7, "2026");
    // Without the fault all 600 rows are carried, each gets its July seniority promotion, and the
    // 60 promotion rows (every tenth person) are removed.
    EXPECT_EQ(g.ozet.devredilen, 600u);
    EXPECT_EQ(g.ozet.terfiler.size(), 600u);
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"TerfiBrd.DB\""), 0);
}

// A failed January entry also takes back the year's table it copied.
TEST(DonemeGir, OcakHatasindaKopyalananTabloGeriAlinir) {
    Kurulum k("ocakhata");
    k.personelTablosu(2025);
    for (int i = 1; i <= 3; ++i) k.kisiEkle(2025, Kurulum::kisi(i, 12, 2025));
    Parametreler p = parametreler();
    EXPECT_THROW(DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 1, "2026",
                           [](std::size_t sira, const Satir&) {
                               if (sira == 1) throw Hata("kesildi");
                           }),
                 Hata);
    EXPECT_FALSE(std::filesystem::exists(k.kurumYolu / "Per2026.DB"));
    // Last year's rows still hold month 12, so nothing was carried in the source either.
    EXPECT_EQ(sayi(k.kurumDepo(), "SELECT count(*) FROM \"Per2025.DB\" WHERE Ay = 12"), 3);
}

// donemOlustur trims the year text and pads the month to two digits; the header keeps its fixed
// spacing.
TEST(Donem, AdlarVeBasliklar) {
    const Donem d = donemOlustur(2, " 2012 ");
    EXPECT_EQ(d.AyMetni, "02");
    EXPECT_EQ(d.PerTabloAdi, "Per2012.DB");
    EXPECT_EQ(donemBasligi("Okul", d), "Okul   Şubat . 2012  Bordrosu ");
    // The refund payroll title changes between 2007 and 2008.
    EXPECT_STREQ(iadeBordrosuBasligi(2007), "Vergi İade Bordrosu");
    EXPECT_STREQ(iadeBordrosuBasligi(2008), "Asgari Geçim İndirimi Bordrosu");
    // The year list starts at 1997; it ends at 2027 for 2026 but at 2020 for 2010, so the last
    // year is not simply the one after.
    const auto y = donemYillari(2026);
    EXPECT_EQ(y.front(), "1997");
    EXPECT_EQ(y.back(), "2027");
    EXPECT_EQ(donemYillari(2010).back(), "2020");
}
