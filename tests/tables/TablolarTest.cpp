/*
 * Checks the static catalogue of table definitions. TumTablolar lists every definition through its
 * tanim pointer, and accessors such as PersonelTablosu return single definitions that TabloBul
 * also returns by file name. The tests pin file and column names, keys, chosen types and sizes,
 * and column order. They also pin the yearly personnel file-name helpers and the ordered list of
 * institution templates.
 */
#include <gtest/gtest.h>

#include <set>

#include "tables/Tablolar.h"

namespace qx {
namespace {

std::vector<std::string> adlar(const TabloTanimi& t) {
    std::vector<std::string> v;
    for (const auto& a : t.alanlar) v.push_back(a.ad);
    return v;
}

TEST(Tablolar, HerTablodaAdlarTekVeAnahtarlarVar) {
    std::set<std::string> dosyalar;
    for (const auto& k : TumTablolar()) {
        const TabloTanimi& t = *k.tanim;
        // Names pass through kucukHarfAdi first, so two file names or column names that differ
        // only in case count as duplicates.
        EXPECT_TRUE(dosyalar.insert(kucukHarfAdi(t.dosyaAdi)).second) << t.dosyaAdi;
        std::set<std::string> gorulen;
        for (const auto& a : t.alanlar) {
            EXPECT_TRUE(gorulen.insert(kucukHarfAdi(a.ad)).second) << t.dosyaAdi << ": " << a.ad;
            if (a.tip == AlanTipi::Metin || a.tip == AlanTipi::Memo) {
                // Text and memo columns must have a size above zero.
                EXPECT_GT(a.boyut, 0) << t.dosyaAdi << ": " << a.ad;
            }
        }
        // alan returns nullptr for an unknown name, so each key must name a real column.
        for (const auto& an : t.anahtar) EXPECT_NE(t.alan(an), nullptr) << t.dosyaAdi << ": " << an;
    }
    EXPECT_EQ(TumTablolar().size(), 16u);
}

TEST(Tablolar, AnahtarlarVeDosyaAdlari) {
    EXPECT_EQ(PersonelTablosu().anahtar, (std::vector<std::string>{"SiraNo", "PerKodu"}));
    EXPECT_EQ(KesintiTablosu().anahtar, (std::vector<std::string>{"Kodu", "Yil", "KesintiTuru"}));
    EXPECT_EQ(NakitBilTablosu().anahtar,
              (std::vector<std::string>{"SiraNo", "NakitNo", "HesapNo"}));
    EXPECT_EQ(EczaneBiTablosu().anahtar, (std::vector<std::string>{"EczaneNo"}));
    EXPECT_TRUE(MuKatPayTablosu().anahtar.empty());
    EXPECT_TRUE(TerfiBrdTablosu().anahtar.empty());
    EXPECT_TRUE(GecGorYoTablosu().anahtar.empty());

    // PersonelDosyaYili accepts lowercase names. It returns 0 when no year follows Per, as in
    // PerBil.DB, and when the digits run past four.
    EXPECT_EQ(PersonelDosyaAdi(2026), "Per2026.DB");
    EXPECT_EQ(PersonelDosyaYili("per2026.db"), 2026);
    EXPECT_EQ(PersonelDosyaYili("PerBil.DB"), 0);
    EXPECT_EQ(PersonelDosyaYili("Per20261.DB"), 0);
    // TabloBul ignores case. Every yearly personnel file and PerBil.DB share one definition, and
    // both KesintiDB and Kesinti.DB map to KesintiTablosu.
    EXPECT_EQ(TabloBul("PER2025.DB"), &PersonelTablosu());
    EXPECT_EQ(TabloBul("perbil.db"), &PersonelTablosu());
    EXPECT_EQ(TabloBul("KesintiDB"), &KesintiTablosu());
    EXPECT_EQ(TabloBul("Kesinti.DB"), &KesintiTablosu());
    EXPECT_EQ(TabloBul("tablo.db"), &GostergeTablosu());
    EXPECT_EQ(TabloBul("Yok.DB"), nullptr);
}

TEST(Tablolar, PersonelTablosuSutunlari) {
    const TabloTanimi& p = PersonelTablosu();
    // Columns that older files only gain through the upgrade are part of every new file.
    for (const char* ad :
         {"IcapSaati",   "SendikaAidati", "ButceyeDevir", "BankaAdi",   "ACGS112",
          "KistAyGoHes", "DonSerFisTut",  "EMailAdresi",  "SSKKes",     "dbPrimTut",
          "TopCocukSay", "EsDurumu",      "DSAsgGecInd",  "EkOdeme",    "YemekUcreti",
          "SeminerGunu", "IsvSskOr",      "IsciSskOr",    "BrutMaas",   "NetMaas",
          "BransKodu",   "UnvanKodu",     "SskPrimKesTp", "VergiOrani", "SeminerGCar",
          "IBanNO",      "IBanNO2",       "YonBirPerKat", "EgOdOrani",  "DalisTazm",
          "KisAyOrani",  "DSSOOrani",     "DSSOTutari",   "DSSOIcrasi", "DigKurGel",
          "DigKurPer",   "DssSGK",        "DssIssizSGK",  "yEkOdemeOR", "BrutDSSO",
          "NetDSSO",     "GiyimYard"})
        EXPECT_NE(p.alan(ad), nullptr) << ad;

    struct Beklenen {
        const char* ad;
        AlanTipi tip;
        int boyut;
    };
    // These are spot checks of type and size; boyut is 0 for every non-text column listed.
    const Beklenen tablo[] = {
        {"SiraNo", AlanTipi::Tamsayi, 0},         {"PerKodu", AlanTipi::OtoSayac, 0},
        {"Ay", AlanTipi::KisaTamsayi, 0},         {"Durum", AlanTipi::Metin, 5},
        {"DogumTar", AlanTipi::Tarih, 0},         {"UnvanKodu", AlanTipi::Sayi, 0},
        {"KistAyGoHes", AlanTipi::Mantiksal, 0},  {"NobSiraNo", AlanTipi::Tamsayi, 0},
        {"IcraKesAyi", AlanTipi::KisaTamsayi, 0}, {"DigKurPer", AlanTipi::Metin, 1},
        {"SendikaAdi", AlanTipi::Metin, 20},      {"IBanNO2", AlanTipi::Metin, 26},
        {"Kesinti10", AlanTipi::Sayi, 0},         {"Aralik", AlanTipi::Sayi, 0},
        {"IlksanVar", AlanTipi::Metin, 1},        {"SakatDer", AlanTipi::Metin, 3},
    };
    for (const auto& b : tablo) {
        const AlanTanimi* a = p.alan(b.ad);
        ASSERT_NE(a, nullptr) << b.ad;
        EXPECT_EQ(a->tip, b.tip) << b.ad;
        EXPECT_EQ(a->boyut, b.boyut) << b.ad;
    }
    // alanSirasi is zero-based: SiraNo is the first column and PerKodu the second.
    EXPECT_EQ(p.alanSirasi("SiraNo"), 0);
    EXPECT_EQ(p.alanSirasi("PerKodu"), 1);
    EXPECT_EQ(p.alanlar.back().ad, "Aralik");
}

TEST(Tablolar, MuKatPayTamOlarakBuSirada) {
    // Compares the full list in order, so any added, dropped or moved column fails.
    EXPECT_EQ(adlar(MuKatPayTablosu()),
              (std::vector<std::string>{"Adi", "SoyAdi", "TCKimlikNO", "MuOldKurum", "TedaviOlan",
                                        "KatilimPayi", "HastaneNo", "HastaneAdi", "Ay", "Yil"}));
}

TEST(Tablolar, YukseltmeSutunlariBildirimde) {
    for (const char* ad : {"EEmDer", "EEmKad", "YEmDer", "YEmKad"})
        EXPECT_EQ(TerfiBrdTablosu().alan(ad)->tip, AlanTipi::Tamsayi) << ad;
    for (const char* ad : {"Borc2", "Alacak2", "SayIsFisiKodu"})
        EXPECT_NE(NakitBilTablosu().alan(ad), nullptr) << ad;
    for (const char* ad : {"Gun", "Cinsi", "DovizKuru"})
        EXPECT_NE(GecGorYoTablosu().alan(ad), nullptr) << ad;
    for (const char* ad : {"SozUcreti", "Ikramiye", "OzelHizTazEY", "MakamTazEY", "FazCalUcrEY"})
        EXPECT_NE(SabitBilTablosu().alan(ad), nullptr) << ad;
    const TabloTanimi& b = BnSnEdOnTablosu();
    for (const char* ad :
         {"BankaSayisi", "BankaF", "SendikaAdiI", "SenHesNoI", "SenKesTuruI", "SenKesOrI"})
        EXPECT_NE(b.alan(ad), nullptr) << ad;
    // SenHesNoF is a memo column of size 230.
    EXPECT_EQ(b.alan("SenHesNoF")->tip, AlanTipi::Memo);
    EXPECT_EQ(b.alan("SenHesNoF")->boyut, 230);
}

TEST(Tablolar, VergiOrnDilimleri) {
    const TabloTanimi& v = VergiOrnTablosu();
    for (const char* ad : {"GelVerDorOran", "KiraTazBesTut", "EmKesAltLim", "EmKesAltOran",
                           "EmKesAltTut", "KatS12", "YanO12", "VerIadDorTut"})
        EXPECT_NE(v.alan(ad), nullptr) << ad;
    // These two names are not columns of VergiOrnTablosu, unlike the names checked above.
    EXPECT_EQ(v.alan("GelVerBesLim"), nullptr);
    EXPECT_EQ(v.alan("KiraTazAltLim"), nullptr);
    // The total is the sum of six group sizes: 3 + 8 + 10 + 18 + 24 + 8 = 71 columns.
    EXPECT_EQ(v.alanlar.size(), 3u + 8 + 10 + 18 + 24 + 8);
}

TEST(Tablolar, KurumSablonlariSirayla) {
    // KurumSablonlari gives seven source-to-target pairs in a fixed order. KesintiDB becomes
    // Kesinti.DB, and PerBil.DB becomes the given year's personnel file. bosaltilir is set for
    // every source except NakitBil.DB.
    auto s = KurumSablonlari(2027);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[2].kaynak, "KesintiDB");
    EXPECT_EQ(s[2].hedef, "Kesinti.DB");
    EXPECT_EQ(s[4].kaynak, "PerBil.DB");
    EXPECT_EQ(s[4].hedef, "Per2027.DB");
    for (const auto& k : s) EXPECT_EQ(k.bosaltilir, k.kaynak != "NakitBil.DB") << k.kaynak;
}

}  // namespace
}  // namespace qx
