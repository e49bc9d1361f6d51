/*
 * Tests that the parameter loaders fill a `Parametreler` object from the settings tables in a
 * store. Each test gets its own temporary folder and store from `Klasor`, whose `tablo` helper
 * creates a table and writes one row. The first test calls `TabloDBOku`, `SabitBilOku`,
 * `VergiOrnOku` and `BnSnEdOnBilOku` in turn, then checks the resulting fields, including scaled
 * and index-mapped ones. The second test checks that a missing table raises `Hata` naming the file
 * and leaves earlier values as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Hata.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// Per-test fixture. The folder is named after the running test so tests never share files, and any
// leftover folder from an earlier run is removed before the store is opened.
struct Klasor {
    fs::path yol;
    std::unique_ptr<Depo> depo;
    Klasor() {
        yol = fs::temp_directory_path() /
              ("qxparam-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(yol);
        fs::create_directories(yol);
        depo = std::make_unique<Depo>(yol);
    }
    ~Klasor() {
        // The store is destroyed before the folder it uses is deleted.
        depo.reset();
        fs::remove_all(yol);
    }
    // Field definitions are "Name:Type" strings turned into fields by `alanlar`. Exactly one row
    // is inserted, and only the fields named in `satir` are written.
    void tablo(const std::string& ad, std::initializer_list<std::string_view> alanTanimlari,
               std::initializer_list<std::pair<const std::string, Deger>> satir) {
        TabloTanimi t;
        t.dosyaAdi = ad;
        t.alanlar = alanlar(alanTanimlari);
        depo->olustur(t);
        Imlec c(*depo, ad);
        c.ekle();
        for (const auto& [k, v] : satir) c.yaz(k, v);
        c.kaydet();
    }
};

}  // namespace

TEST(ParametreYukle, ReadsTablesAndSetsTheFixedValues) {
    Klasor k;
    // Only this first row is inside the table's range; degree 5, step 3 must read back as 1000.
    k.tablo("Tablo.DB", {"Derece:I", "Kademe:I", "Gosterge:N"}, {{"Derece", 5}, {"Kademe", 3}, {"Gosterge", 1000.0}});
    {
        Imlec c(*k.depo, "Tablo.DB");
        for (auto [d, kd] : {std::pair{16, 1}, {0, 1}, {3, 10}}) {
            c.ekle();
            c.yaz("Derece", d);
            c.yaz("Kademe", kd);
            c.yaz("Gosterge", 77.0);
            c.kaydet();
        }
    }
    // Fields the loader reads are given distinct values here, so each one's scaling can be checked
    // below.
    k.tablo("SabitBil.DB",
            {"KatSayi:N", "Bolen:N", "MutemedKesYuz:N", "UcuDerSakInd:N", "BordroTuru:A2", "SifreSor:L",
             "KesintiAdiC:A20"},
            {{"KatSayi", 1.387871}, {"Bolen", 1000.0}, {"MutemedKesYuz", 1.5}, {"UcuDerSakInd", 1234.56785},
             {"BordroTuru", "ME"}, {"SifreSor", true}, {"KesintiAdiC", "Kooperatif"}});
    k.tablo("VergiOrn.DB",
            {"GelVerBirLim:N", "GelVerBirOran:N", "EmKesBirLim:N", "EmKesAltTut:N", "KatS12:N", "VerIadDorTut:N"},
            {{"GelVerBirLim", 190000.0}, {"GelVerBirOran", 15.0}, {"EmKesBirLim", 8400.0},
             {"EmKesAltTut", 6.5}, {"KatS12", 1.5}, {"VerIadDorTut", 5.0}});
    // Two rows with different folder names; the loader must pick the "DEMO" row, not the first
    // one.
    k.tablo("BnSnEdOn.DB", {"KlasorAdi:A15", "DaireAdi:A75", "BankaSayisi:N", "SenKesOrB:N", "BankaF:A30"},
            {{"KlasorAdi", "BASKA"}, {"DaireAdi", "Başka Okul"}, {"BankaSayisi", 3.0}});
    {
        Imlec c(*k.depo, "BnSnEdOn.DB");
        c.ekle();
        c.yaz("KlasorAdi", "DEMO");
        c.yaz("DaireAdi", "Demo Lisesi");
        c.yaz("BankaSayisi", 1.0);
        c.yaz("SenKesOrB", 1.25);
        c.yaz("BankaF", "Altıncı Banka");
        c.kaydet();
    }
    std::vector<TabloUyarisi> uyarilar;
    Parametreler p;
    uyarilar = TabloDBOku(*k.depo, p);
    SabitBilOku(*k.depo, p);
    VergiOrnOku(*k.depo, p);
    BnSnEdOnBilOku(*k.depo, "DEMO", p);

    EXPECT_EQ(p.Gosterge(5, 3), 1000.0);
    EXPECT_EQ(p.Gosterge(0, 3), 0.0);
    EXPECT_EQ(p.Gosterge(5, 0), 0.0);
    EXPECT_EQ(p.Gosterge(16, 1), 0.0);
    EXPECT_EQ(uyarilar.size(), 3u);  // rows outside the table are reported, not stored
    // Written as 1000 but expected back as 1.0.
    EXPECT_EQ(p.Bolen, 1.0);
    // Stored as the value times 10,000 in an integer (1.5 → 15000), and `MutemedKesYuzde()` turns
    // it back into 1.5. Likewise 1234.56785 → 12345678.
    EXPECT_EQ(p.MutemedKesYuz, 15000);
    EXPECT_DOUBLE_EQ(p.MutemedKesYuzde(), 1.5);
    EXPECT_EQ(p.UcuDerSakInd, 12345678);
    EXPECT_DOUBLE_EQ(p.KatSayi, 1.387871);
    EXPECT_EQ(p.BordroTuru, "ME");
    EXPECT_TRUE(p.SifreSor);
    // The letter suffix picks the slot: column ...C lands in index 2.
    EXPECT_EQ(p.KesintiAdi[2], "Kooperatif");
    // No table gives this field, so this is the value it has after loading.
    EXPECT_EQ(p.ParaFormati, "###,###,###,##0.00");
    EXPECT_EQ(p.GelVerBirLim, 190000.0);
    // Numbered columns land at zero-based indexes: ...Bir at 0, ...Alt at 5, KatS12 at 11, ...Dor
    // at 3; the same pattern holds for SenKesOrB → index 1 and BankaF → index 5.
    EXPECT_EQ(p.EmKes[0].limit, 8400.0);
    EXPECT_EQ(p.EmKes[5].tutar, 6.5);
    EXPECT_EQ(p.KatS[11], 1.5);
    EXPECT_EQ(p.VerIad[3].oran, 5.0);
    EXPECT_EQ(p.DaireAdi, "Demo Lisesi");
    EXPECT_EQ(p.BankaSayisi, 1);
    EXPECT_EQ(p.SenKesOr[1], 1.25);
    EXPECT_EQ(p.Banka[5], "Altıncı Banka");
}

TEST(ParametreYukle, AMissingTableNamesTheFileAndKeepsThePreviousValues) {
    Klasor k;
    // Values set before loading must survive the failed loads.
    Parametreler p;
    p.KatSayi = 0.5;
    p.GelVerBirLim = 42;
    try {
        SabitBilOku(*k.depo, p);
        // Reached only if the missing table raised nothing.
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("SabitBil.DB"), std::string::npos);
    }
    EXPECT_THROW(VergiOrnOku(*k.depo, p), Hata);
    EXPECT_EQ(p.KatSayi, 0.5);
    EXPECT_EQ(p.GelVerBirLim, 42);
}
