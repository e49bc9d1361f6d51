/*
 * Tests for the record helpers, each run against a store opened on a fresh temporary folder. The
 * deduction tests cover the yearly Kesinti.DB rows, with one row per person, kind and year and one
 * column per month. The other tests cover voucher line amounts, list settings read from
 * ListeBil.DB, the accessors for the bound personnel, pharmacy and promotion rows, and the
 * paymaster deduction base. Derived fixtures call the base SetUp first and only then create their
 * tables, because the tables live in the folder the base makes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "records/GecerliSatirlar.h"
#include "records/KesintiKaydi.h"
#include "records/ListeAyarlari.h"
#include "records/MutemetKesintisi.h"
#include "records/NakitSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, named by process id and test name, so concurrent test processes
// and consecutive tests never share tables.
class KayitKlasoru : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qx_kayit_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an earlier crashed run with the same id and name would otherwise
        // bring its old tables in.
        fs::remove_all(kok_);
        fs::create_directories(kok_);
        depo_ = std::make_unique<qx::Depo>(kok_);
    }
    void TearDown() override {
        // The store is destroyed before the folder it was opened on is removed.
        depo_.reset();
        fs::remove_all(kok_);
    }
    qx::Depo& depo() { return *depo_; }

    fs::path kok_;
    std::unique_ptr<qx::Depo> depo_;
};

// ---------------------------------------------------------------- yearly deduction records

class KesintiYaz : public KayitKlasoru {
  protected:
    void SetUp() override {
        KayitKlasoru::SetUp();
        depo().olustur(qx::KesintiTablosu());
    }
    // Counts every row whatever its person, kind or year; tests use it to tell an update of a row
    // from the addition of a new one.
    long satirSayisi() {
        return static_cast<long>(
            depo().sorgu("SELECT COUNT(*) AS n FROM \"Kesinti.DB\"").deger(0, "n").tamsayi());
    }
    // The month columns of one row; empty when the row does not exist.
    qx::SorguSonucu satir(int64_t kodu, const char* tur, int yil) {
        return depo().sorgu(
            "SELECT * FROM \"Kesinti.DB\" WHERE Kodu = :k AND Yil = :y AND KesintiTuru = :t",
            {{":k", qx::Deger(kodu)}, {":y", qx::Deger(yil)}, {":t", qx::Deger(tur)}});
    }
    double ay(int64_t kodu, const char* tur, int yil, const char* sutun) {
        const auto r = satir(kodu, tur, yil);
        EXPECT_EQ(r.satirlar.size(), 1u) << kodu << " " << tur << " " << yil;
        // With no row this returns -999 rather than reading row 0 of an empty result, so a missing
        // row fails the value check as well as the size check above.
        return r.bosMu() ? -999 : r.deger(0, sutun).sayi();
    }
};

// Writes always go to the single row keyed by (7, Emk, 2026): month 3 lands in Mart, and later
// months fill their own columns without touching the others.
TEST_F(KesintiYaz, IlkYazimAyinaDuserIkinciUzerineYazar) {
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 3, 250.5);
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Mart"), 250.5);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Subat"), 0);

    qx::KesintiYaz(depo(), 7, "Emk", 2026, 3, 300.25);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Mart"), 300.25);
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 4, 100);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Mart"), 300.25);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Nisan"), 100);
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 12, 5);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Aralik"), 5);
    // A month whose deduction went back to nothing is overwritten with 0.
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 4, 0);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Nisan"), 0);
    // Six writes to one key still leave exactly one row.
    EXPECT_EQ(satirSayisi(), 1);
}

// 11.0 is stored like any other amount, whether the row is created by the write or already exists.
TEST_F(KesintiYaz, OnBirDeHerTutarGibiKaydedilir) {
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 5, 11.0);  // a new row
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Mayis"), 11.0);
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 5, 400);
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 5, 11.0);  // an existing row
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Mayis"), 11.0);
    EXPECT_EQ(satirSayisi(), 1);
}

// Preparing opens the row with all twelve month columns empty rather than 0.
TEST_F(KesintiYaz, HazirlaSatiriAcarAyYazmaz) {
    qx::KesintiSatiriniHazirla(depo(), 7, "Pcz", 2026);
    auto r = satir(7, "Pcz", 2026);
    ASSERT_EQ(r.satirlar.size(), 1u);
    for (const char* m : {"Ocak", "Subat", "Mart", "Nisan", "Mayis", "Haziran", "Temmuz", "Agustos",
                          "Eylul", "Ekim", "Kasim", "Aralik"})
        EXPECT_TRUE(r.deger(0, m).bosMu()) << m;
    // Again, and over a row that already holds amounts: nothing changes.
    qx::KesintiYaz(depo(), 7, "Pcz", 2026, 2, 75);
    // Preparing a row that already exists changes nothing: it adds no second row and the 75 in
    // Subat stays.
    qx::KesintiSatiriniHazirla(depo(), 7, "Pcz", 2026);
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_DOUBLE_EQ(ay(7, "Pcz", 2026, "Subat"), 75);
}

// Five writes that each differ in one key part (person, kind, year or letter case) give five
// separate rows.
TEST_F(KesintiYaz, SatirlarKisiYilVeTureGoreAyrilir) {
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 1, 10);
    qx::KesintiYaz(depo(), 8, "Emk", 2026, 1, 20);
    qx::KesintiYaz(depo(), 7, "Emd", 2026, 1, 30);
    qx::KesintiYaz(depo(), 7, "Emk", 2025, 1, 40);
    qx::KesintiYaz(depo(), 7, "emk", 2026, 1, 50);  // kinds compare with their letter case
    EXPECT_EQ(satirSayisi(), 5);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Ocak"), 10);
    EXPECT_DOUBLE_EQ(ay(8, "Emk", 2026, "Ocak"), 20);
    EXPECT_DOUBLE_EQ(ay(7, "Emd", 2026, "Ocak"), 30);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2025, "Ocak"), 40);
    EXPECT_DOUBLE_EQ(ay(7, "emk", 2026, "Ocak"), 50);
}

// Neither a zero amount for a missing row nor an empty kind creates a row, so the count is still 0
// here.
TEST_F(KesintiYaz, SifirBosTurVeGecersizGirdiler) {
    qx::KesintiYaz(depo(), 7, "Emk", 2026, 3, 0);  // nothing to record, no row needed
    qx::KesintiYaz(depo(), 7, "", 2026, 3, 99);
    qx::KesintiSatiriniHazirla(depo(), 7, "", 2026);
    EXPECT_EQ(satirSayisi(), 0);
    qx::KesintiYaz(depo(), 7, "VeF", 2026, 3, -125.5);  // a negative difference is recorded
    EXPECT_DOUBLE_EQ(ay(7, "VeF", 2026, "Mart"), -125.5);
    // A four-letter kind and months outside 1..12 throw qx::Hata and leave no row, so only the VeF
    // row is counted at the end.
    EXPECT_THROW(qx::KesintiYaz(depo(), 7, "Emkx", 2026, 3, 1), qx::Hata);
    EXPECT_THROW(qx::KesintiSatiriniHazirla(depo(), 7, "Emkx", 2026), qx::Hata);
    EXPECT_THROW(qx::KesintiYaz(depo(), 7, "Emk", 2026, 13, 1), qx::Hata);
    EXPECT_THROW(qx::KesintiYaz(depo(), 7, "Emk", 2026, 0, 1), qx::Hata);
    EXPECT_EQ(satirSayisi(), 1);
}

// A writer kept for a whole run survives the store letting the file go in between.
TEST_F(KesintiYaz, YaziciDosyaYenidenAcilincaDevamEder) {
    // A single writer is used across two closes of Kesinti.DB: both the later writes and the row
    // preparation still reach the file. This gives three rows, person 7's Ocak overwritten to 20
    // and person 9's Ocak left empty.
    qx::KesintiYazici y(depo());
    y.yaz(7, "Emk", 2026, 1, 10);
    depo().kapat("Kesinti.DB");
    y.yaz(7, "Emk", 2026, 1, 20);
    y.yaz(8, "Emk", 2026, 1, 30);
    depo().kapat("Kesinti.DB");
    y.satiriHazirla(9, "Emk", 2026);
    EXPECT_EQ(satirSayisi(), 3);
    EXPECT_DOUBLE_EQ(ay(7, "Emk", 2026, "Ocak"), 20);
    EXPECT_DOUBLE_EQ(ay(8, "Emk", 2026, "Ocak"), 30);
    EXPECT_TRUE(satir(9, "Emk", 2026).deger(0, "Ocak").bosMu());
}

// ---------------------------------------------------------------- voucher line amounts

class NakitTutarYaz : public KayitKlasoru {
  protected:
    // Four voucher lines, each with Borc 1 and Alacak 2, so any line that is changed stands out.
    void SetUp() override {
        KayitKlasoru::SetUp();
        depo().olustur(qx::NakitBilTablosu());
        qx::Imlec n(depo(), "NakitBil.DB");
        // Added out of key order on purpose: "the first line" is the first in key order.
        for (auto [sira, no, hesap] : {std::tuple{2, 54, "830"}, std::tuple{1, 54, "830"},
                                       std::tuple{1, 54, "600"}, std::tuple{1, 95, "830"}}) {
            n.ekle();
            n.yaz("SiraNo", qx::Deger(sira));
            n.yaz("NakitNo", qx::Deger(no));
            n.yaz("HesapNo", qx::Deger(hesap));
            n.yaz("Borc", qx::Deger(1.0));
            n.yaz("Alacak", qx::Deger(2.0));
            n.kaydet();
        }
    }
    // Reads one line by its full key (SiraNo, NakitNo, HesapNo).
    std::pair<double, double> tutarlar(int sira, int no, const char* hesap) {
        const auto r = depo().sorgu(
            "SELECT Borc, Alacak FROM \"NakitBil.DB\" WHERE SiraNo = :s AND NakitNo = :n AND "
            "HesapNo = :h",
            {{":s", qx::Deger(sira)}, {":n", qx::Deger(no)}, {":h", qx::Deger(hesap)}});
        return {r.deger(0, "Borc").sayi(), r.deger(0, "Alacak").sayi()};
    }
};

TEST_F(NakitTutarYaz, IlkSeciliSatiraYazar) {
    // The filter matches (1,54,600) and (1,54,830) despite its odd spacing and the case of SiraNO.
    // Only "600", the first in key order, gets Borc 1500.25 and Alacak 0.
    EXPECT_TRUE(qx::NakitTutarYaz(depo(), "SiraNO  =  1 And NakitNo =  54", 1500.25, 0));
    EXPECT_EQ(tutarlar(1, 54, "600"), std::make_pair(1500.25, 0.0));
    EXPECT_EQ(tutarlar(1, 54, "830"), std::make_pair(1.0, 2.0));
    EXPECT_EQ(tutarlar(2, 54, "830"), std::make_pair(1.0, 2.0));
    EXPECT_EQ(tutarlar(1, 95, "830"), std::make_pair(1.0, 2.0));

    // A filter with no match returns false and writes nothing.
    EXPECT_FALSE(qx::NakitTutarYaz(depo(), "NakitNo = 300", 9, 9));
    EXPECT_EQ(tutarlar(1, 95, "830"), std::make_pair(1.0, 2.0));
}

// On an open cursor, "Not NakitNo=54" selects only (1,95,830). The cursor stays on that line,
// already saved, with Borc 0 and Alacak 77.5.
TEST_F(NakitTutarYaz, AcikImlecUzerindeSatirdaKalir) {
    qx::Imlec n(depo(), "NakitBil.DB");
    EXPECT_TRUE(qx::NakitTutarYaz(n, "Not NakitNo=54", 0, 77.5));
    EXPECT_FALSE(n.duzenlemedeMi());  // already stored
    EXPECT_EQ(n.tamsayi("NakitNo"), 95);
    EXPECT_DOUBLE_EQ(n.sayi("Alacak"), 77.5);
    EXPECT_EQ(tutarlar(1, 95, "830"), std::make_pair(0.0, 77.5));
}

// ---------------------------------------------------------------- list settings

class ListeAyarOku : public KayitKlasoru {
  protected:
    // The copy count is passed as a Deger so that a test can store it as null.
    void satirEkle(const char* ad, qx::Deger kopya, const char* mesaj, int sigdir) {
        qx::Imlec l(depo(), "ListeBil.DB");
        l.ekle();
        l.yaz("ListeAdi", qx::Deger(ad));
        l.yaz("KopyaSayisi", kopya);
        l.yaz("SayfaAltiMesaji", qx::Deger(mesaj));
        l.yaz("Sigdir", qx::Deger(sigdir));
        l.kaydet();
    }
};

// With no ListeBil table the read returns false, resets the copy count to 1 and the message to
// empty, and keeps the scale.
TEST_F(ListeAyarOku, SatirVarsaOkurYoksaVarsayilanlar) {
    qx::ListeAyarlari a;
    a.SeciliListeAdi = "KidemLs1";
    a.ListeOlcegi = 80;
    // No table yet: one copy, no message, the scale kept.
    a.ListeKopyaSayisi = 4;
    a.ListeSayfaAltiMesaji = "eski";
    EXPECT_FALSE(qx::ListeAyarOku(depo(), a));
    EXPECT_EQ(a.ListeKopyaSayisi, 1);
    EXPECT_EQ(a.ListeSayfaAltiMesaji, "");
    EXPECT_EQ(a.ListeOlcegi, 80);

    depo().olustur(qx::ListeBilTablosu());
    // The scale comes out as 100 plus Sigdir whatever it was before: -15 gives 85 here, and 0
    // gives 100 for LojTazLs below.
    satirEkle("KidemLs1", qx::Deger(3), "Bu liste  iki nüsha düzenlenir.", -15);
    satirEkle("LojTazLs", qx::Deger(), "", 0);  // saved without a copy count
    EXPECT_TRUE(qx::ListeAyarOku(depo(), a));
    EXPECT_EQ(a.ListeKopyaSayisi, 3);
    EXPECT_EQ(a.ListeSayfaAltiMesaji, "Bu liste  iki nüsha düzenlenir.");
    EXPECT_EQ(a.ListeOlcegi, 85);

    a.SeciliListeAdi = "LojTazLs";
    EXPECT_TRUE(qx::ListeAyarOku(depo(), a));
    // A null copy count reads as 1.
    EXPECT_EQ(a.ListeKopyaSayisi, 1);
    EXPECT_EQ(a.ListeOlcegi, 100);

    // Missing row; a name is never a pattern.
    for (const char* ad : {"EkOdeme", "Kidem*", "kidemls1"}) {
        a.SeciliListeAdi = ad;
        a.ListeKopyaSayisi = 5;
        a.ListeSayfaAltiMesaji = "x";
        a.ListeOlcegi = 90;
        // Names match exactly, case included, and "*" is no wildcard. A miss resets copies and
        // message but leaves the scale of 90.
        EXPECT_FALSE(qx::ListeAyarOku(depo(), a)) << ad;
        EXPECT_EQ(a.ListeKopyaSayisi, 1);
        EXPECT_EQ(a.ListeSayfaAltiMesaji, "");
        EXPECT_EQ(a.ListeOlcegi, 90);
    }
}

// ---------------------------------------------------------------- current rows

class GecerliSatirlar : public KayitKlasoru {
  protected:
    // The table is created under the explicit name Per2026.DB. It holds two rows, codes 11 and 12;
    // only the first has KistAyGoHes true, and TerfiTar is 1 and 2 May 2026.
    void SetUp() override {
        KayitKlasoru::SetUp();
        depo().olustur(qx::PersonelTablosu(), "Per2026.DB");
        qx::Imlec p(depo(), "Per2026.DB");
        for (int i = 1; i <= 2; ++i) {
            p.ekle();
            p.yaz("SiraNo", qx::Deger(i));
            p.yaz("PerKodu", qx::Deger(10 + i));
            p.yaz("Adi", qx::Deger(i == 1 ? "Ayşe" : "İsmail"));
            p.yaz("MaGosterge", qx::Deger(1320.5 * i));
            p.yaz("KistAyGoHes", qx::Deger(i == 1));
            p.yaz("TerfiTar", qx::Deger(qx::Tarih{2026, 5, i}));
            p.kaydet();
        }
    }
};

TEST_F(GecerliSatirlar, PersonelSatiriOkunurVeYazilir) {
    qx::GecerliSatirlar g;
    // Before a cursor is bound, both reads and writes throw qx::Hata.
    EXPECT_THROW(g.PerMetin("Adi"), qx::Hata);
    EXPECT_THROW(g.PersonelAlanYaz("Adi", qx::Deger("x")), qx::Hata);

    qx::Imlec p(depo(), "Per2026.DB");
    g.personelBagla(&p);
    EXPECT_EQ(g.PerMetin("Adi"), "Ayşe");
    // Field names match regardless of case, an integer read of 1320.5 gives 1320, NULL reads as ""
    // and an unknown field reads as 0.
    EXPECT_EQ(g.PerTamsayi("perkodu"), 11);
    EXPECT_DOUBLE_EQ(g.PerSayi("MaGosterge"), 1320.5);
    EXPECT_EQ(g.PerTamsayi("MaGosterge"), 1320);
    EXPECT_TRUE(g.PerMantiksal("KistAyGoHes"));
    EXPECT_EQ(g.PerTarih("TerfiTar"), (qx::Tarih{2026, 5, 1}));
    EXPECT_EQ(g.PerMetin("SoyAdi"), "");  // NULL
    EXPECT_EQ(g.PerSayi("YokBoyleBirAlan"), 0);

    // A write puts the bound cursor into editing, and reads return the edited value before it is
    // saved.
    g.PersonelAlanYaz("SoyAdi", qx::Deger("Yılmaz"));
    EXPECT_TRUE(p.duzenlemedeMi());
    EXPECT_EQ(g.PerMetin("SoyAdi"), "Yılmaz");  // the value being edited
    g.PersonelAlanYaz("CalGun", qx::Deger(15));
    EXPECT_THROW(g.PersonelAlanYaz("YokBoyleBirAlan", qx::Deger(1)), qx::Hata);
    ASSERT_TRUE(p.sonraki());  // moving on saves
    EXPECT_EQ(g.PerMetin("Adi"), "İsmail");
    EXPECT_FALSE(g.PerMantiksal("KistAyGoHes"));

    // A second cursor sees the SoyAdi and CalGun saved when the first cursor moved on.
    qx::Imlec yeniden(depo(), "Per2026.DB");
    EXPECT_EQ(yeniden.metin("SoyAdi"), "Yılmaz");
    EXPECT_EQ(yeniden.tamsayi("CalGun"), 15);

    // Past the last row: reads are empty, a write is an error.
    p.sonraki();
    // Once the cursor is past the last row, reads return "".
    EXPECT_EQ(g.PerMetin("Adi"), "");
    EXPECT_THROW(g.PersonelAlanYaz("Adi", qx::Deger("x")), qx::Hata);
}

TEST_F(GecerliSatirlar, EczaneVeTerfiSatirlari) {
    // These tables are created here, since the fixture makes only the personnel table.
    depo().olustur(qx::EczaneBiTablosu());
    depo().olustur(qx::TerfiBrdTablosu());
    {
        qx::Imlec e(depo(), "EczaneBi.DB");
        e.ekle();
        e.yaz("EczaneAdi", qx::Deger("Şifa Eczanesi"));
        e.kaydet();
        qx::Imlec t(depo(), "TerfiBrd.DB");
        t.ekle();
        t.yaz("Kodu", qx::Deger(11));
        t.yaz("TerfiTuru", qx::Deger("KD"));
        t.yaz("YanOdeFarki", qx::Deger(12.75));
        t.kaydet();
    }
    qx::GecerliSatirlar g;
    EXPECT_THROW(g.EczaneMetin("EczaneAdi"), qx::Hata);
    EXPECT_THROW(g.TerfiSayi("YanOdeFarki"), qx::Hata);
    qx::Imlec e(depo(), "EczaneBi.DB");
    // This cursor is opened with the filter Kodu = 11, so it stands on the promotion row added
    // above.
    qx::Imlec t(depo(), "TerfiBrd.DB", "Kodu = 11");
    g.eczaneBagla(&e);
    g.terfiBagla(&t);
    EXPECT_EQ(g.EczaneTamsayi("EczaneNo"), 1);  // auto-increment
    EXPECT_EQ(g.EczaneMetin("EczaneAdi"), "Şifa Eczanesi");
    EXPECT_EQ(g.TerfiTamsayi("Kodu"), 11);
    EXPECT_EQ(g.TerfiMetin("TerfiTuru"), "KD");
    EXPECT_DOUBLE_EQ(g.TerfiSayi("YanOdeFarki"), 12.75);
}

// ---------------------------------------------------------------- paymaster deduction

TEST(MutemetKesintisi, YuzdeVarsaTutarinYuzdesiYoksaKesintiler) {
    // Only Kesinti1 to Kesinti8 count as the paymaster's deductions: without a percentage the base
    // is 10.5 + 1.25 + 3.0 = 14.75, and Kesinti9 and Kesinti10 are ignored.
    qx::Parametreler p;
    qx::HaritaSatir per{{"Kesinti1", qx::Deger(10.5)},
                        {"Kesinti2", qx::Deger(1.25)},
                        {"Kesinti8", qx::Deger(3.0)},
                        {"Kesinti9", qx::Deger(100.0)},
                        {"Kesinti10", qx::Deger(1000.0)}};
    // With the first argument false the base is 0, both with and without a percentage.
    EXPECT_EQ(qx::MutemetKesintisiTabani(false, 1000, p, per), 0);
    // No percentage: the first eight free deductions (the ninth and tenth are not the
    // paymaster's).
    EXPECT_DOUBLE_EQ(qx::MutemetKesintisiTabani(true, 1000, p, per), 14.75);
    // MutemedKesYuz is in ten-thousandths of a percent: 25000 is 2.5 %, and 1000 × 2.5 % = 25.
    p.MutemedKesYuz = 25000;  // 2.5000 percent
    EXPECT_DOUBLE_EQ(qx::MutemetKesintisiTabani(true, 1000, p, per), 25.0);
    EXPECT_EQ(qx::MutemetKesintisiTabani(false, 1000, p, per), 0);
    p.MutemedKesYuz = 12345;  // 1.2345 percent: four decimals kept
    // 200 × 1.2345 % = 2.469.
    EXPECT_DOUBLE_EQ(qx::MutemetKesintisiTabani(true, 200, p, per), 2.469);
    // A negative percentage falls back to the sum of deductions, 14.75.
    p.MutemedKesYuz = -1;
    EXPECT_DOUBLE_EQ(qx::MutemetKesintisiTabani(true, 1000, p, per), 14.75);
}

TEST(MutemetKesintisi, IlacVeKatilimPayiIkinciKezKesilmez) {
    // Kesinti6 and Kesinti7 are deducted by the salary itself.
    qx::Parametreler p;
    qx::HaritaSatir per{{"Kesinti1", qx::Deger(10.0)},
                        {"Kesinti6", qx::Deger(184.6)},
                        {"Kesinti7", qx::Deger(2.0)},
                        {"Kesinti8", qx::Deger(3.0)}};
    // Kesinti6 and Kesinti7 are left out, so the base is 10 + 3 = 13.
    EXPECT_DOUBLE_EQ(qx::MutemetKesintisiTabani(true, 1000, p, per), 13.0);
}

}  // namespace
