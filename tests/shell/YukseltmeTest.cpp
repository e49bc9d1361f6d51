/*
 * Tests the upgrade steps on an older installation's tables: adding missing columns from an ALTER
 * TABLE text, repairing the voucher line template, completing the period's personnel and related
 * tables, and widening the institution table. Each test builds a fresh installation through
 * Kurulum and rewrites one table into its older shape by closing it, removing its file and
 * recreating it from a trimmed definition. It then runs the upgrade and checks the schema and the
 * rows. Several tests run the upgrade a second time and compare dumps to show that a rerun changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "shell/Donem.h"
#include "shell/Yukseltme.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

// The voucher lines as an older installation's template had them: without the three
// columns added later, and with the lines the repair works on.
void eskiNakitBil(Depo& d) {
    // The table is closed before its file is removed and recreated; the same close, remove, create
    // order is used below for every table rewritten into an older shape.
    d.kapat("NakitBil.DB");
    std::filesystem::remove(d.dosyaYolu("NakitBil.DB"));
    TabloTanimi t = NakitBilTablosu();
    // Dropping these three columns leaves the definition as older installations had it, so the
    // repair has to add them back.
    std::erase_if(t.alanlar, [](const AlanTanimi& a) {
        return a.ad == "Borc2" || a.ad == "Alacak2" || a.ad == "SayIsFisiKodu";
    });
    d.olustur(t, "NakitBil.DB");
    struct S {
        int sira, no;
        const char* hesap;
        const char* metin;
        double borc;
    } const satirlar[] = {
        {1, 1, "100", "Kasa", 0},         {3, 9, "161", "Avans", 0},
        {5, 198, "800", "Eski", 150},     {2, 10, "830", "Ödenekler", 0},
        {2, 29, "360", "Aidat", 0},       {30, 79, "333", "E", 0},
        {34, 100, "171", "Silinecek", 0}, {9, 125, "333", "Muayene Katılım Payı", 0},
        {10, 126, "999", "Başka", 0},
    };
    for (const auto& s : satirlar)
        qxtest::satirEkle(d, "NakitBil.DB",
                          {{"SiraNo", s.sira},
                           {"NakitNo", s.no},
                           {"HesapNo", s.hesap},
                           {"BorcAlacTuru", s.metin},
                           {"Borc", s.borc},
                           {"Alacak", s.borc}});
}

// Copies every column of the table's current schema, so columns added by the repair can be read
// too. The count check does not stop the test: with zero or several matches it records a failure
// naming the filter and carries on.
HaritaSatir satirBul(Depo& d, const std::string& filtre) {
    Imlec c(d, "NakitBil.DB", filtre);
    EXPECT_EQ(c.kayitSayisi(), 1u) << filtre;
    HaritaSatir r;
    for (const auto& a : c.sema().alanlar) r.yaz(a.ad, c.deger(a.ad));
    return r;
}

}  // namespace

TEST(AlanEkle, EksikAlanlarEklenirVarOlanlarSessizceAtlanir) {
    Kurulum k("alan");
    Depo& d = k.kurumDepo();
    // Only two of the three columns are new because EEmDer already exists in TerfiBrd.DB, so the
    // result is 2.
    EXPECT_EQ(AlanEkle(d,
                       "ALTER TABLE \"TerfiBrd.DB\"  ADD EEmDer INTEGER, ADD Yeni1  CHAR(5), "
                       "ADD Yeni2 NUMERIC"),
              2);
    // CHAR(5) becomes a column of size 5.
    EXPECT_EQ(d.sema("TerfiBrd.DB").alan("Yeni1")->boyut, 5);
    // Running the same statement again adds nothing and raises no error.
    EXPECT_EQ(AlanEkle(d, "ALTER TABLE \"TerfiBrd.DB\"  ADD Yeni1  CHAR(5)"), 0);
    // A table that does not exist is skipped.
    EXPECT_EQ(AlanEkle(d, "ALTER TABLE \"Yok.DB\"  ADD A INTEGER"), 0);
    // A failure other than an existing column is reported, naming the table and column.
    try {
        // A column that cannot be added must come back as Hata naming it, and the table must not
        // keep it.
        AlanEkle(d, "ALTER TABLE \"TerfiBrd.DB\"  ADD Bozuk INTEGER PRIMARY KEY");
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Bozuk"), std::string::npos);
    }
    EXPECT_FALSE(d.sema("TerfiBrd.DB").alan("Bozuk"));
}

TEST(NakitBilOnar, SablonOnarilirOnarilmisTabloDegismez) {
    Kurulum k("nakit");
    Depo& d = k.kurumDepo();
    // The personnel table for 2026 is created so that DataBaseNameDuzenle can run; the repair of
    // the template runs as part of it, following the steps marked a to g below.
    eskiNakitBil(d);
    k.personelTablosu(2026);
    DataBaseNameDuzenle(*k.bordro, d, "Per2026.DB");

    // The columns were added.
    EXPECT_TRUE(d.sema("NakitBil.DB").alan("SayIsFisiKodu"));
    // a. Lines of the January voucher.
    EXPECT_EQ(satirBul(d, "NakitNo = 1").tamsayi("SayIsFisiKodu"), 1);
    EXPECT_EQ(satirBul(d, "NakitNo = 126").tamsayi("SayIsFisiKodu"), 1);
    // b. The single line 9 became 18 and then took the text of its line.
    const HaritaSatir b = satirBul(d, "NakitNo = 18");
    // The seeded line (3, 9, "161") ends as NakitNo 18 under SiraNo 7.
    EXPECT_EQ(b.tamsayi("SiraNo"), 7);
    EXPECT_EQ(b.metin("HesapNo"), "161");
    // c.
    const HaritaSatir c = satirBul(d, "NakitNo = 198");
    EXPECT_EQ(c.tamsayi("SiraNo"), 49);
    EXPECT_EQ(c.sayi("Borc"), 0);
    EXPECT_EQ(c.sayi("Alacak"), 0);
    EXPECT_EQ(c.tamsayi("SayIsFisiKodu"), 1);
    // d + e. Union lines appended and named.
    for (int no = 80; no <= 83; ++no) {
        const HaritaSatir u = satirBul(d, "NakitNo = " + std::to_string(no));
        EXPECT_EQ(u.tamsayi("SiraNo"), 30);
        EXPECT_EQ(u.metin("HesapNo"), "333");
        EXPECT_EQ(u.metin("BorcAlacTuru"),
                  std::string(1, static_cast<char>('F' + no - 80)) + " Sendikası");
    }
    EXPECT_EQ(satirBul(d, "NakitNo = 79").metin("BorcAlacTuru"), "E Sendikası");
    EXPECT_EQ(satirBul(d, "NakitNo = 29").metin("BorcAlacTuru"), "% 16 Aylık Aidat Kesintisi");
    // Lines appended when missing, with their codes.
    const HaritaSatir saglik = satirBul(d, "SiraNo = 41 And NakitNo = 108");
    EXPECT_EQ(saglik.metin("BorcAlacTuru"), "Sağlık Primi Ödemeleri");
    // The economic code is split over EkoK1 to EkoK4; joined with dots it must read 02.01.06.02.
    EXPECT_EQ(saglik.metin("EkoK1") + "." + saglik.metin("EkoK2") + "." + saglik.metin("EkoK3") +
                  "." + saglik.metin("EkoK4"),
              "02.01.06.02");
    EXPECT_EQ(satirBul(d, "NakitNo = 54 And SiraNo = 26").metin("BorcAlacTuru"),
              "%12 Genel Sağlık Sigortası Primi");
    // Found by text.
    const HaritaSatir muayene = satirBul(d, "NakitNo = 90");
    // The line seeded as (9, 125) with the text "Muayene Katılım Payı" is expected to be found by
    // that text and to end as NakitNo 90 under SiraNo 33.
    EXPECT_EQ(muayene.tamsayi("SiraNo"), 33);
    // The "Ödenekler" line (2, 10) is also matched by its text; it gets EkoK1 "01" and the January
    // code.
    const HaritaSatir odenek = satirBul(d, "NakitNo = 10 And SiraNo = 2");
    EXPECT_EQ(odenek.metin("EkoK1"), "01");
    EXPECT_EQ(odenek.tamsayi("SayIsFisiKodu"), 1);
    // f.
    EXPECT_TRUE(d.sorgu("SELECT 1 FROM \"NakitBil.DB\" WHERE NakitNo = 100").bosMu());
    // g. The deductions that had no line get one, with the radiology premium's debit.
    EXPECT_EQ(satirBul(d, "NakitNo = 44").metin("BorcAlacTuru"), "İkraz Kesintisi");
    EXPECT_EQ(satirBul(d, "NakitNo = 45").metin("HesapNo"), "333");
    EXPECT_EQ(satirBul(d, "NakitNo = 46").tamsayi("SiraNo"), 28);
    EXPECT_EQ(satirBul(d, "NakitNo = 11").metin("EkoK4"), "01");

    // The second run changes nothing at all.
    const auto once = qxtest::dokum(d, "NakitBil.DB");
    // Both dumps are taken before the rerun, so any change in either table shows up in the
    // comparison.
    const auto perOnce = qxtest::dokum(d, "Per2026.DB");
    // The return value counts the repair's changes, which must be 0 on an already repaired table.
    EXPECT_EQ(NakitBilOnar(d), 0);
    DataBaseNameDuzenle(*k.bordro, d, "Per2026.DB");
    EXPECT_TRUE(qxtest::ayniTablo(once, qxtest::dokum(d, "NakitBil.DB")));
    EXPECT_TRUE(qxtest::ayniTablo(perOnce, qxtest::dokum(d, "Per2026.DB")));
}

TEST(NakitBilOnar, KaydedilemeyenSatirBirakilir) {
    Kurulum k("nakitcakisma");
    Depo& d = k.kurumDepo();
    // Line 9 would move onto (7, 18, "161"), which exists already: it stays where it is.
    qxtest::satirEkle(d, "NakitBil.DB", {{"SiraNo", 3}, {"NakitNo", 9}, {"HesapNo", "161"}});
    qxtest::satirEkle(d, "NakitBil.DB", {{"SiraNo", 7}, {"NakitNo", 18}, {"HesapNo", "161"}});
    NakitBilOnar(d);
    EXPECT_EQ(satirBul(d, "NakitNo = 9").tamsayi("SiraNo"), 3);
    EXPECT_EQ(satirBul(d, "NakitNo = 18").tamsayi("SiraNo"), 7);
}

TEST(NakitBilOnar, YeniKesintiSatiriVarsaDokunulmaz) {
    Kurulum k("nakitkesinti");
    Depo& d = k.kurumDepo();
    qxtest::satirEkle(d, "NakitBil.DB", {{"SiraNo", 29}, {"NakitNo", 44}, {"HesapNo", "333"},
                                         {"BorcAlacTuru", "Kredi Taksiti"}});
    NakitBilOnar(d);
    EXPECT_EQ(satirBul(d, "NakitNo = 44").metin("BorcAlacTuru"), "Kredi Taksiti");
    EXPECT_EQ(satirBul(d, "NakitNo = 45").metin("BorcAlacTuru"), "İlaç Kesintisi");
    EXPECT_EQ(NakitBilOnar(d), 0);
}

TEST(DataBaseNameDuzenle, EksikTablolarVeAlanlarTamamlanir) {
    Kurulum k("dbn");
    Depo& d = k.kurumDepo();
    // An old personnel table without the later columns.
    TabloTanimi eski = PersonelTablosu();
    std::erase_if(eski.alanlar, [](const AlanTanimi& a) {
        return a.ad == "IcapSaati" || a.ad == "GiyimYard" || a.ad == "UnvanKodu" ||
               a.ad == "IBanNO" || a.ad == "SendikaAidati";
    });
    d.olustur(eski, "Per2026.DB");
    qxtest::satirEkle(d, "Per2026.DB", Kurulum::kisi(1, 3, 2026));
    // Leftover .PX files next to the tables hold junk content; the upgrade is expected to delete
    // both of them.
    std::ofstream(k.kurumYolu / "MuKatPay.PX") << "eski";
    std::ofstream(k.kurumYolu / "Per2026.PX") << "eski";

    DataBaseNameDuzenle(*k.bordro, d, "Per2026.DB");
    const TabloTanimi& s = d.sema("Per2026.DB");
    EXPECT_TRUE(s.alan("IcapSaati"));
    EXPECT_TRUE(s.alan("GiyimYard"));
    // Thirteen characters: the name still stands apart from its type.
    EXPECT_EQ(s.alan("SendikaAidati")->tip, AlanTipi::Sayi);
    // The column count matches the full definition, so each missing column was added once and none
    // was added twice.
    EXPECT_EQ(s.alanlar.size(), PersonelTablosu().alanlar.size());
    EXPECT_EQ(s.alan("UnvanKodu")->tip, AlanTipi::Tamsayi);
    EXPECT_EQ(s.alan("IBanNO")->boyut, 26);
    EXPECT_EQ(s.anahtar, (std::vector<std::string>{"SiraNo", "PerKodu"}));
    // ASSERT stops the test here so the schema of a missing table is never read.
    ASSERT_TRUE(d.varMi("MuKatPay.DB"));
    EXPECT_EQ(d.sema("MuKatPay.DB").alanlar.size(), MuKatPayTablosu().alanlar.size());
    EXPECT_TRUE(d.sema("MuKatPay.DB").alan("Yil"));
    EXPECT_FALSE(std::filesystem::exists(k.kurumYolu / "MuKatPay.PX"));
    EXPECT_FALSE(std::filesystem::exists(k.kurumYolu / "Per2026.PX"));
    // The one person row survives the table's rebuild.
    EXPECT_EQ(d.sorgu("SELECT count(*) FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), 1);
}

TEST(DataBaseNameDuzenle, AnahtarsizTabloyaAnahtarKurulur) {
    Kurulum k("anahtar");
    Depo& d = k.kurumDepo();
    TabloTanimi t = KesintiTablosu();
    // With the key cleared, the identical row inserted at 207 is only refused once the upgrade has
    // set the key again.
    t.anahtar.clear();
    d.kapat("Kesinti.DB");
    std::filesystem::remove(d.dosyaYolu("Kesinti.DB"));
    d.olustur(t, "Kesinti.DB");
    HaritaSatir r{{"Kodu", 1}, {"Yil", 2026}, {"KesintiTuru", "Trd"}};
    qxtest::satirEkle(d, "Kesinti.DB", r);
    k.personelTablosu(2026);
    DataBaseNameDuzenle(*k.bordro, d, "Per2026.DB");
    // The key now holds.
    EXPECT_THROW(qxtest::satirEkle(d, "Kesinti.DB", r), Hata);
    // Duplicate keys: the clerk is told which table, and the period is still entered with
    // the rest of the upgrade done.
    Kurulum k2("anahtar2");
    Depo& d2 = k2.kurumDepo();
    d2.kapat("Kesinti.DB");
    std::filesystem::remove(d2.dosyaYolu("Kesinti.DB"));
    d2.olustur(t, "Kesinti.DB");
    qxtest::satirEkle(d2, "Kesinti.DB", r);
    qxtest::satirEkle(d2, "Kesinti.DB", r);
    k2.personelTablosu(2026);
    k2.kisiEkle(2026, Kurulum::kisi(1, 2, 2026));
    Parametreler p;
    const DonemGirisi g = DonemeGir(k2.klasorler, *k2.bordro, d2, k2.kurum, p, 3, "2026");
    ASSERT_TRUE(g.tabloVar);
    ASSERT_EQ(g.uyarilar.size(), 1u);
    EXPECT_NE(g.uyarilar[0].find("Kesinti.DB"), std::string::npos) << g.uyarilar[0];
    EXPECT_EQ(g.ozet.devredilen, 1u);
    EXPECT_EQ(d2.sorgu("SELECT count(*) FROM \"NakitBil.DB\" WHERE NakitNo BETWEEN 80 AND 83")
                  .satirlar[0][0]
                  .tamsayi(),
              4);
}

TEST(TemelTablolariYukselt, EskiKurumTablosunaBankaVeSendikaAlanlari) {
    Kurulum k("temel");
    Depo& b = *k.bordro;
    b.kapat("BnSnEdOn.DB");
    std::filesystem::remove(b.dosyaYolu("BnSnEdOn.DB"));
    TabloTanimi eski = BnSnEdOnTablosu();
    std::erase_if(eski.alanlar, [](const AlanTanimi& a) {
        // rfind(prefix, 0) == 0 is a prefix test, so this removes BankaSayisi, every column
        // starting with BankaB, and every column whose name ends in H or I.
        return a.ad == "BankaSayisi" || a.ad.rfind("BankaB", 0) == 0 || a.ad.back() == 'H' ||
               a.ad.back() == 'I';
    });
    b.olustur(eski, "BnSnEdOn.DB");
    // This row checks that existing data survives the widening.
    qxtest::satirEkle(b, "BnSnEdOn.DB", {{"KlasorAdi", "OKUL"}, {"SendikaAdiA", "Birinci"}});
    TemelTablolariYukselt(b);
    const TabloTanimi& s = b.sema("BnSnEdOn.DB");
    EXPECT_EQ(s.alan("BankaSayisi")->tip, AlanTipi::Sayi);
    EXPECT_EQ(s.alan("BankaB")->boyut, 30);
    EXPECT_EQ(s.alan("SendikaAdiI")->boyut, 50);
    EXPECT_EQ(s.alan("SenHesNoH")->tip, AlanTipi::Memo);
    EXPECT_EQ(s.alan("SenHesNoH")->boyut, 230);
    EXPECT_EQ(s.alan("SenKesTuruI")->tip, AlanTipi::Mantiksal);
    EXPECT_EQ(s.alan("SenKesOrH")->tip, AlanTipi::Sayi);
    EXPECT_EQ(s.alanlar.size(), BnSnEdOnTablosu().alanlar.size());
    const auto once = qxtest::dokum(b, "BnSnEdOn.DB");
    // A second run must leave the dump exactly as it was.
    TemelTablolariYukselt(b);
    EXPECT_TRUE(qxtest::ayniTablo(once, qxtest::dokum(b, "BnSnEdOn.DB")));
    EXPECT_EQ(b.sorgu("SELECT SendikaAdiA FROM \"BnSnEdOn.DB\"").satirlar[0][0].metin(), "Birinci");
}
