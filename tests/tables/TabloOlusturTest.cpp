/*
 * Creates every table in the catalogue inside a temporary folder, reads each schema back, and
 * writes and rereads one row per table. It then checks that table files copied on disk under new
 * names open as valid tables of the same layout. ayniMi compares column names, types and sizes in
 * order, and then the key.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {
namespace {

class TabloOlusturTest : public ::testing::Test {
  protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("qx_tablo_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(klasor_);
        fs::create_directories(klasor_);
    }
    void TearDown() override { fs::remove_all(klasor_); }
    fs::path klasor_;
};

void ayniMi(const TabloTanimi& beklenen, const TabloTanimi& okunan) {
    // An ASSERT failure here ends only ayniMi; the calling test goes on with the next table.
    ASSERT_EQ(okunan.alanlar.size(), beklenen.alanlar.size()) << beklenen.dosyaAdi;
    for (std::size_t i = 0; i < beklenen.alanlar.size(); ++i) {
        EXPECT_EQ(okunan.alanlar[i].ad, beklenen.alanlar[i].ad) << beklenen.dosyaAdi;
        EXPECT_EQ(okunan.alanlar[i].tip, beklenen.alanlar[i].tip)
            << beklenen.dosyaAdi << ": " << beklenen.alanlar[i].ad;
        EXPECT_EQ(okunan.alanlar[i].boyut, beklenen.alanlar[i].boyut)
            << beklenen.dosyaAdi << ": " << beklenen.alanlar[i].ad;
    }
    EXPECT_EQ(okunan.anahtar, beklenen.anahtar) << beklenen.dosyaAdi;
}

TEST_F(TabloOlusturTest, HerTabloOlusurVeSutunlariylaOkunur) {
    Depo depo(klasor_);
    for (const auto& k : TumTablolar()) {
        const TabloTanimi& t = *k.tanim;
        depo.olustur(t);
        ayniMi(t, depo.sema(t.dosyaAdi));
        // One row with every column written reads back.
        Imlec c(depo, t.dosyaAdi);
        c.ekle();
        for (const auto& a : t.alanlar) {
            // Auto-counter columns are filled by the store, so they are not written.
            if (a.tip == AlanTipi::OtoSayac) continue;
            switch (a.tip) {
                case AlanTipi::Metin:
                case AlanTipi::Memo:
                    c.yaz(a.ad, std::string("x"));
                    break;
                case AlanTipi::Tarih:
                    c.yaz(a.ad, std::string("2026-12-01"));
                    break;
                case AlanTipi::Mantiksal:
                    c.yaz(a.ad, true);
                    break;
                default:
                    c.yaz(a.ad, 7);
                    break;
            }
        }
        c.kaydet();
        Imlec o(depo, t.dosyaAdi);
        ASSERT_EQ(o.kayitSayisi(), 1u) << t.dosyaAdi;
        for (const auto& a : t.alanlar) {
            // Only text and numeric columns are compared on read; dates and booleans are written
            // but not checked.
            if (a.tip == AlanTipi::Metin || a.tip == AlanTipi::Memo) {
                EXPECT_EQ(o.deger(a.ad).metin(), "x") << t.dosyaAdi << ": " << a.ad;
            } else if (a.tip == AlanTipi::Sayi || a.tip == AlanTipi::Tamsayi ||
                       a.tip == AlanTipi::KisaTamsayi) {
                EXPECT_EQ(o.deger(a.ad).sayi(), 7.0) << t.dosyaAdi << ": " << a.ad;
            }
        }
    }
    // The yearly personnel file is the template's layout under the year's name.
    depo.olustur(PersonelTablosu(), PersonelDosyaAdi(2026));
    ayniMi(PersonelTablosu(), depo.sema("Per2026.DB"));
}

TEST_F(TabloOlusturTest, KopyaYeniAdiylaGecerliTablodur) {
    {
        Depo depo(klasor_);
        depo.olustur(PersonelTablosu(), "Per2025.DB");
        {
            Imlec c(depo, "Per2025.DB");
            c.ekle();
            c.yaz("SiraNo", 3);
            c.yaz("Adi", std::string("AYŞE"));
            c.kaydet();
        }
        depo.olustur(KesintiTablosu(), kKesintiSablonu);
        depo.hepsiniKapat();
    }
    fs::copy_file(klasor_ / "Per2025.DB", klasor_ / "Per2026.DB");
    fs::create_directories(klasor_ / "KURUM");
    fs::copy_file(klasor_ / "KesintiDB", klasor_ / "KURUM" / "Kesinti.DB");

    Depo depo(klasor_);
    ayniMi(PersonelTablosu(), depo.sema("Per2026.DB"));
    Imlec c(depo, "Per2026.DB");
    ASSERT_EQ(c.kayitSayisi(), 1u);
    EXPECT_EQ(c.deger("Adi").metin(), "AYŞE");
    // The store assigned PerKodu 1 when the original row was saved, and the copied file keeps it.
    EXPECT_EQ(c.deger("PerKodu").tamsayi(), 1);
    c.ekle();
    c.yaz("SiraNo", 4);
    c.kaydet();  // the copy's auto-increment carries on
    Imlec d(depo, "Per2026.DB", "SiraNo = 4");
    // The next counter value, 2, shows that the counter state travelled with the copied file.
    EXPECT_EQ(d.deger("PerKodu").tamsayi(), 2);

    // A separate store on the subfolder reads the renamed copy of the KesintiDB template.
    Depo kurum(klasor_ / "KURUM");
    ayniMi(KesintiTablosu(), kurum.sema("Kesinti.DB"));
}

}  // namespace
}  // namespace qx
