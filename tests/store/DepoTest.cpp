/*
 * Tests the store and its cursor: tables are made from a TabloTanimi, filled through an Imlec, and
 * read back by cursor or by SQL. Writing a row with Imlec follows a fixed order: ekle or duzenle
 * first, then yaz for each field, then kaydet to post it, or iptal to drop it. For edits, moving
 * to another row also posts. A Depo::Islem rolls its tables back unless onayla is called before it
 * ends. Each test works in its own GeciciKlasor folder, so no test sees another's files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// The folder name joins the run's random seed and the test name, so two tests, or two runs with
// different seeds, never share a folder. remove_all before create_directories clears anything a
// crashed earlier run left there.
struct GeciciKlasor {
    fs::path yol;
    GeciciKlasor() {
        yol = fs::temp_directory_path() /
              ("qxstore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(yol);
        fs::create_directories(yol);
    }
    ~GeciciKlasor() { fs::remove_all(yol); }
};

// The key is SiraNo then PerKodu, so rows come back sorted by SiraNo first. The A5 and A20 sizes
// and the S column are the limits that the truncation and range tests check.
TabloTanimi kisiTablosu() {
    TabloTanimi t;
    t.dosyaAdi = "Kisi.DB";
    t.alanlar = alanlar({"SiraNo:I", "PerKodu:+", "Ay:S", "Durum:A5", "Adi:A20", "SoyAdi:A20",
                         "Maas:N", "IseGirTar:D", "Evli:L", "Notu:M30"});
    t.anahtar = {"SiraNo", "PerKodu"};
    return t;
}

// PerKodu is never written here, so the store numbers it. IseGirTar, Evli and Notu stay NULL. The
// kaydet at the end is what posts the row.
void kisiEkle(Imlec& c, int sira, const std::string& durum, const std::string& adi,
              const std::string& soyadi, double maas) {
    c.ekle();
    c.yaz("SiraNo", sira);
    c.yaz("Durum", durum);
    c.yaz("Adi", adi);
    c.yaz("SoyAdi", soyadi);
    c.yaz("Maas", maas);
    c.kaydet();
}

}  // namespace

// Rows are (SiraNo 2, PerKodu 1) Ayşe, (1, 2) Ali and (1, 3) with no name. Key order therefore
// reads Ali, then the empty row, then Ayşe. Every spelling of the file and field names here
// differs in case from the definition.
TEST(Depo, CreatesWritesAndReadsBackWithCaseInsensitiveNames) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    EXPECT_TRUE(d.varMi("KISI.db"));
    {
        Imlec c(d, "kisi.db");
        kisiEkle(c, 2, "Evet", "Ayşe", "Çelik", 1234.56);
        kisiEkle(c, 1, "Hayır", "Ali", "Cengiz", 99.5);
        c.ekle();
        c.yaz("SiraNo", 1);
        c.yaz("IseGirTar", Tarih{2008, 10, 1});
        c.kaydet();
    }
    Imlec c(d, "Kisi.DB");
    ASSERT_EQ(c.kayitSayisi(), 3u);
    // Key order: SiraNo, then PerKodu (auto-increment, 1, 2, 3 in order of appending).
    EXPECT_EQ(c.metin("ADI"), "Ali");
    EXPECT_EQ(c.tamsayi("perkodu"), 2);
    ASSERT_TRUE(c.sonraki());
    EXPECT_EQ(c.tamsayi("PerKodu"), 3);
    EXPECT_EQ(c.tarih("IseGirTar"), (Tarih{2008, 10, 1}));
    // NULL reads as empty text, 0 or false.
    EXPECT_EQ(c.metin("Adi"), "");
    EXPECT_EQ(c.sayi("Maas"), 0.0);
    EXPECT_FALSE(c.mantiksal("Evli"));
    EXPECT_EQ(c.metin("YokBoyleAlan"), "");
    ASSERT_TRUE(c.sonraki());
    EXPECT_EQ(c.metin("SoyAdi"), "Çelik");
    EXPECT_DOUBLE_EQ(c.sayi("Maas"), 1234.56);
    EXPECT_FALSE(c.sonraki());
    EXPECT_TRUE(c.eof());
}

// yaz cuts text to the column size, while yazDenetle throws instead. The Adi value is 25
// characters: ten Ğ, ten İ and five ş. The cut keeps 20 characters, not 20 bytes. For Ay, -32768
// is accepted and -32769 and 40000 throw. A date like 31 February throws.
TEST(Depo, TextIsCutToItsColumnAndSmallIntegersAreRangeChecked) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    Imlec c(d, "Kisi.DB");
    c.ekle();
    c.yaz("Durum", "NakEmXYZ");                  // A5: cut to five characters
    c.yaz("Adi", "ĞĞĞĞĞĞĞĞĞĞİİİİİİİİİİşşşş");  // characters, not bytes
    EXPECT_THROW(c.yazDenetle("Durum", "Çok uzun durum"), Hata);
    EXPECT_THROW(c.yaz("Ay", 40000), Hata);
    EXPECT_THROW(c.yaz("Ay", -32769), Hata);
    c.yaz("Ay", -32768);
    EXPECT_THROW(c.yaz("YokAlan", 1), Hata);
    EXPECT_THROW(c.yaz("IseGirTar", "31.02.2020"), Hata);
    c.kaydet();
    c.ilk();
    EXPECT_EQ(c.metin("Durum"), "NakEm");
    EXPECT_EQ(c.metin("Adi"), "ĞĞĞĞĞĞĞĞĞĞİİİİİİİİİİ");
    EXPECT_EQ(c.tamsayi("Ay"), -32768);
}

// The second (1, 7) row breaks the key, so kaydet throws. iptal then drops the pending row, and
// the count stays 1.
TEST(Depo, KeyViolationIsAClearErrorAndLeavesTheTable) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    Imlec c(d, "Kisi.DB");
    c.ekle();
    c.yaz("SiraNo", 1);
    c.yaz("PerKodu", 7);
    c.kaydet();
    c.ekle();
    c.yaz("SiraNo", 1);
    c.yaz("PerKodu", 7);
    EXPECT_THROW(c.kaydet(), Hata);
    c.iptal();
    EXPECT_EQ(d.sorgu("SELECT COUNT(*) FROM \"Kisi.DB\"").satirlar[0][0].tamsayi(), 1);
}

// Maas is 1 to 50 here, which sums to 1275. The throw on the 25th row ends the Islem without
// onayla. That rolls back the 23 edits already posted by sonraki (rows 1 to 23), so the sum is
// unchanged.
TEST(Depo, TransactionRollsBackEverythingOnError) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    {
        Imlec c(d, "Kisi.DB");
        for (int i = 1; i <= 50; ++i) kisiEkle(c, i, "Evet", "Ad", "Soyad", i);
    }
    try {
        Depo::Islem islem(d, {"Kisi.DB"});
        Imlec c(d, "Kisi.DB");
        int n = 0;
        for (c.ilk(); !c.eof(); c.sonraki()) {
            if (++n == 25) throw Hata("yarıda kesildi");
            c.duzenle();
            c.yaz("Maas", 0.0);
        }
        islem.onayla();
    } catch (const Hata&) {
    }
    auto r = d.sorgu("SELECT SUM(Maas) AS T FROM \"Kisi.DB\"");
    EXPECT_DOUBLE_EQ(r.deger(0, "t").sayi(), 50 * 51 / 2);
    {  // and a committed one stays
        Depo::Islem islem(d, {"Kisi.DB"});
        d.calistir("UPDATE \"Kisi.DB\" SET Maas = 1");
        islem.onayla();
    }
    EXPECT_DOUBLE_EQ(d.sorgu("SELECT SUM(Maas) FROM \"Kisi.DB\"").satirlar[0][0].sayi(), 50.0);
}

// :PerKodu is bound from the map. Person 1 has 5.5 + 4.5 = 10. Both people share the surname Kaya,
// so GROUP BY yields one group of 3 joined rows. A query whose parameter has no value throws.
TEST(Depo, SqlOverSeveralFilesWithNamedParametersAndAlter) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    TabloTanimi ilac;
    ilac.dosyaAdi = "IlacKesLs.DB";
    ilac.alanlar = alanlar({"EPerKodu:I", "IlacTutari:N"});
    d.olustur(ilac);
    {
        Imlec c(d, "Kisi.DB");
        kisiEkle(c, 1, "Evet", "Ali", "Kaya", 10);
        kisiEkle(c, 2, "Evet", "Veli", "Kaya", 20);
        Imlec i(d, "IlacKesLs.DB");
        for (auto [kod, t] : {std::pair{1, 5.5}, {1, 4.5}, {2, 3.0}}) {
            i.ekle();
            i.yaz("EPerKodu", kod);
            i.yaz("IlacTutari", t);
            i.kaydet();
        }
    }
    auto r = d.sorgu("SELECT  SUM(  I.IlacTutari   )  As IlacToplami\nFROM \"IlacKesLs.DB\" I\n"
                     "WHERE  (I.EPerKodu = :PerKodu) ",
                     {{"PerKodu", 1}});
    EXPECT_DOUBLE_EQ(r.deger(0, "IlacToplami").sayi(), 10.0);
    auto g = d.sorgu(
        "SELECT P.SoyAdi, COUNT(*) AS N, SUM(I.IlacTutari) AS T FROM \"Kisi.DB\" P, \"IlacKesLs.DB\" I "
        "WHERE P.PerKodu = I.EPerKodu GROUP BY P.SoyAdi ORDER BY P.SoyAdi");
    ASSERT_EQ(g.satirlar.size(), 1u);
    EXPECT_EQ(g.deger(0, "N").tamsayi(), 3);
    EXPECT_THROW(d.sorgu("SELECT * FROM \"Kisi.DB\" WHERE PerKodu = :Kod"), Hata);

    // One ALTER TABLE takes several comma-separated ADD clauses. sema must reflect them: CHAR(30)
    // reads as Metin of size 30. Adding an existing column throws, and DROP removes it from sema.
    d.calistir("ALTER TABLE \"Kisi.DB\"  ADD EEmDer INTEGER, ADD EEmKad  INTEGER, ADD Aciklama CHAR(30)");
    EXPECT_THROW(d.calistir("ALTER TABLE \"Kisi.DB\"  ADD EEmDer INTEGER"), Hata);
    const TabloTanimi& s = d.sema("Kisi.DB");
    ASSERT_NE(s.alan("eemkad"), nullptr);
    EXPECT_EQ(s.alan("Aciklama")->tip, AlanTipi::Metin);
    EXPECT_EQ(s.alan("Aciklama")->boyut, 30);
    d.calistir("ALTER TABLE \"Kisi.DB\" DROP EEmKad");
    EXPECT_EQ(d.sema("Kisi.DB").alan("EEmKad"), nullptr);
}

// alanSirasi matches whole names without regard to case. A prefix ("Ad"), a longer name ("Adix")
// or an empty name gives -1. After the swap, the push_back and the rename, it still answers from
// the current alanlar rather than from the index built earlier.
TEST(TabloTanimi, IndexedLookupMatchesTheColumnsEvenAfterTheyChange) {
    TabloTanimi t = kisiTablosu();
    t.adDiziniKur();
    for (const auto& [ad, sira] : {std::pair<const char*, int>{"SiraNo", 0}, {"siraNO", 0},
                                   {"NOTU", 9}, {"soyadi", 5}, {"Adi", 4}, {"Ad", -1},
                                   {"Adix", -1}, {"", -1}})
        EXPECT_EQ(t.alanSirasi(ad), sira) << ad;
    // The columns change under the index: answers follow the columns, not the index.
    std::swap(t.alanlar[4], t.alanlar[5]);
    t.alanlar.push_back(alanTanimi("Yeni:N"));
    EXPECT_EQ(t.alanSirasi("Adi"), 5);
    EXPECT_EQ(t.alanSirasi("SoyAdi"), 4);
    EXPECT_EQ(t.alanSirasi("yeni"), 10);
    t.alanlar[0].ad = "Sira";
    EXPECT_EQ(t.alanSirasi("SiraNo"), -1);
    EXPECT_EQ(t.alanSirasi("sira"), 0);
}

// A plain byte copy of a table file opens as a table. A file that is not a table, or a missing
// file, makes opening throw an error whose text names the file.
TEST(Depo, AByteCopyIsAValidTableAndBadFilesAreNamed) {
    GeciciKlasor k;
    {
        Depo d(k.yol);
        d.olustur(kisiTablosu(), "Per2025.DB");
        Imlec c(d, "Per2025.DB");
        kisiEkle(c, 1, "Evet", "Ali", "Kaya", 10);
    }
    fs::copy_file(k.yol / "Per2025.DB", k.yol / "Per2026.DB");
    std::ofstream(k.yol / "Bozuk.DB") << "bu bir tablo değil";
    Depo d(k.yol);
    Imlec c(d, "Per2026.DB");
    EXPECT_EQ(c.metin("Adi"), "Ali");
    try {
        Imlec b(d, "Bozuk.DB");
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Bozuk.DB"), std::string::npos);
    }
    try {
        Imlec b(d, "Yok.DB");
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Yok.DB"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(k.yol / "Yok.DB"));  // never created by opening
}

// Fifteen files are each written in two rounds, so every file, T3 among them, ends with two rows.
TEST(Depo, ManyFilesAreAttachedAndDetachedOnDemand) {
    GeciciKlasor k;
    Depo d(k.yol);
    for (int i = 0; i < 15; ++i) d.olustur(kisiTablosu(), "T" + std::to_string(i) + ".DB");
    for (int tur = 0; tur < 2; ++tur)
        for (int i = 0; i < 15; ++i) {
            Imlec c(d, "T" + std::to_string(i) + ".DB");
            kisiEkle(c, i, "Evet", "A", "B", i);
        }
    EXPECT_EQ(d.sorgu("SELECT COUNT(*) FROM \"T3.DB\"").satirlar[0][0].tamsayi(), 2);
}

TEST(Depo, CursorDeleteEditAndTurkishOrder) {
    GeciciKlasor k;
    Depo d(k.yol);
    d.olustur(kisiTablosu());
    {
        Imlec c(d, "Kisi.DB");
        int s = 1;
        for (const char* ad : {"Zeki", "Çağla", "Cem", "İpek", "Irmak", "Ömer", "Oya", "şule", "Sena"})
            kisiEkle(c, s++, "Evet", ad, "X", 1);
    }
    Imlec c(d, "Kisi.DB", "", "Adi");
    std::vector<std::string> sira;
    for (c.ilk(); !c.eof(); c.sonraki()) sira.push_back(c.metin("Adi"));
    EXPECT_EQ(sira, (std::vector<std::string>{"Cem", "Çağla", "Irmak", "İpek", "Oya", "Ömer", "Sena",
                                               "şule", "Zeki"}));
    c.ilk();
    c.sil();
    EXPECT_EQ(c.metin("Adi"), "Çağla");
    c.duzenle();
    c.yaz("Maas", 5.0);
    c.sonraki();  // moving on posts
    EXPECT_DOUBLE_EQ(d.sorgu("SELECT SUM(Maas) FROM \"Kisi.DB\"").satirlar[0][0].sayi(), 12.0);
}
