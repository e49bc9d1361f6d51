// The settings record behind the settings screens and `ayar`: checks, the coefficient
// screen's recomputations, saving all or nothing, and the list settings row.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "foundation/Hata.h"
#include "settings/AyarAlanlari.h"
#include "settings/AyarKaydi.h"
#include "settings/ListeAyari.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// Each test gets its own temporary store, named by process id and test name. SetUp seeds one
// SabitBil row with KatSayi 0.9, one VergiOrn row, and BnSnEdOn rows for two institutions.
class AyarKaydiTest : public ::testing::Test {
protected:
    void SetUp() override {
        yol_ = fs::temp_directory_path() /
               ("qxayar-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run of the same name before the store is created.
        fs::remove_all(yol_);
        fs::create_directories(yol_);
        depo_ = std::make_unique<Depo>(yol_);
        satir(SabitBilTablosu(), {{"KatSayi", 0.9}, {"EnYukMemGos", 9000.0}, {"SozUcreti", 1000.0},
                                  {"BordroTuru", "ME"}});
        satir(VergiOrnTablosu(), {{"GelVerBirLim", 100.0}, {"GelVerIkiLim", 200.0},
                                  {"EmKesBirOran", 20.0}, {"EmKesIkiOran", 145.0}});
        satir(BnSnEdOnTablosu(), {{"KlasorAdi", "BASKA"}, {"DaireAdi", "Başka Daire"}});
        satir(BnSnEdOnTablosu(), {{"KlasorAdi", "DEMO"}, {"DaireAdi", "Demo Okulu"}});
    }
    void TearDown() override {
        // Destroys the store before its directory is removed.
        depo_.reset();
        fs::remove_all(yol_);
    }
    // Creates the table on first use, then appends one row with the given columns and saves it.
    void satir(const TabloTanimi& t, std::initializer_list<std::pair<const char*, Deger>> d) {
        if (!depo_->varMi(t.dosyaAdi)) depo_->olustur(t);
        Imlec c(*depo_, t.dosyaAdi);
        c.ekle();
        for (const auto& [k, v] : d) c.yaz(k, v);
        c.kaydet();
    }
    // Reads the tables back through the parameter loader, taking the institution row for kurum, to
    // see what actually reached the store.
    Parametreler yukle(const std::string& kurum = "DEMO") {
        Parametreler p;
        SabitBilOku(*depo_, p);
        VergiOrnOku(*depo_, p);
        BnSnEdOnBilOku(*depo_, kurum, p);
        return p;
    }

    fs::path yol_;
    std::unique_ptr<Depo> depo_;
};

TEST_F(AyarKaydiTest, KatSayiRecomputesTheHighestSalaryContractAmountsAndPensionAmounts) {
    AyarKaydi k(*depo_, "DEMO");
    // 0,05 uses the comma decimal; 0.05 x the loaded indicator 9000 gives the 450 below.
    k.yaz("KatSayi", "0,05");
    // birakildi recomputes the fields that depend on the one just left and returns their names.
    const auto degisen = k.birakildi("KatSayi");
    EXPECT_DOUBLE_EQ(k.sayi("EnYukMemAyl"), 450);
    EXPECT_DOUBLE_EQ(k.sayi("MakamTazEY"), 375);
    EXPECT_DOUBLE_EQ(k.sayi("OzelHizTazEY"), 1638.75);
    EXPECT_DOUBLE_EQ(k.sayi("FazCalUcrEY"), 166.25);
    EXPECT_DOUBLE_EQ(k.sayi("Ikramiye"), 500);
    EXPECT_DOUBLE_EQ(k.sayi("EmKesBirTut"), 90);      // 20 % of 450
    EXPECT_DOUBLE_EQ(k.sayi("EmKesIkiTut"), 652.5);   // 145 % of 450
    EXPECT_NE(std::find(degisen.begin(), degisen.end(), "EmKesIkiTut"), degisen.end());
    // Nothing reaches the table before saving; then everything does, together.
    EXPECT_DOUBLE_EQ(yukle().KatSayi, 0.9);
    k.kaydet();
    const Parametreler p = yukle();
    EXPECT_DOUBLE_EQ(p.KatSayi, 0.05);
    EXPECT_DOUBLE_EQ(p.EnYukMemAyl, 450);
    EXPECT_DOUBLE_EQ(p.EmKes[1].tutar, 652.5);
    EXPECT_FALSE(k.degistiMi());
}

TEST_F(AyarKaydiTest, TheHighestSalaryUsesTheIndicatorJustTyped) {
    AyarKaydi k(*depo_, "DEMO");
    k.yaz("EnYukMemGos", "10000");
    // The recomputation reads the value just typed, not the one loaded from the table.
    k.birakildi("EnYukMemGos");
    EXPECT_DOUBLE_EQ(k.sayi("EnYukMemAyl"), 9000);  // 0.9 x 10000, not x the loaded 9000
}

TEST_F(AyarKaydiTest, PensionRateRecomputesOnlyItsRow) {
    AyarKaydi k(*depo_, "DEMO");
    k.yaz("EnYukMemAyl", "1234,57");
    // Leaving a field that nothing depends on recomputes nothing, even after an unrelated edit.
    EXPECT_TRUE(k.birakildi("EmKesBesLim").empty());
    k.yaz("EmKesBirOran", "20");
    EXPECT_EQ(k.birakildi("EmKesBirOran"), std::vector<std::string>{"EmKesBirTut"});
    // 20 % of 1234.57 is 246.914, rounded to 246.91, and only that row is recomputed.
    EXPECT_DOUBLE_EQ(k.sayi("EmKesBirTut"), 246.91);
    EXPECT_DOUBLE_EQ(k.sayi("EmKesIkiTut"), 0);  // other rows untouched
    k.yaz("SozUcreti", "2345,67");
    k.birakildi("SozUcreti");
    // 1172.84 is half of 2345.67 (1172.835) rounded to cents.
    EXPECT_DOUBLE_EQ(k.sayi("Ikramiye"), 1172.84);
}

TEST_F(AyarKaydiTest, RefusedValuesNameTheFieldAndChangeNothing) {
    struct Durum {
        const char* alan;
        const char* deger;
        const char* mesajdaGecen;
    };
    // Each bad value must throw Hata whose message holds the text in the third column, while
    // leaving the field and the changed flag as they were.
    for (const Durum& d : {Durum{"KatSayi", "abc", "Maaş  Katsayısı"},
                           Durum{"KatSayi", "1.234", "bir sayı değil"},
                           Durum{"GelVerBirOran", "-15", "eksi"},
                           Durum{"BankaSayisi", "7", "Maaş Alınan  Banka Sayısı"},
                           Durum{"MaxCocukSay", "2,5", "tamsayı"},
                           Durum{"BordroTuru", "XX", "Bordro türü"},
                           Durum{"Ili", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "İli"},
                           Durum{"SenKesTuruA", "belki", "Evet ya da Hayır"}}) {
        AyarKaydi k(*depo_, "DEMO");
        const Deger once = k.deger(d.alan);
        try {
            k.yaz(d.alan, d.deger);
            ADD_FAILURE() << d.alan << "=" << d.deger << " accepted";
        } catch (const Hata& h) {
            EXPECT_NE(std::string(h.what()).find(d.mesajdaGecen), std::string::npos)
                << d.alan << ": " << h.what();
        }
        EXPECT_EQ(k.deger(d.alan), once) << d.alan;
        EXPECT_FALSE(k.degistiMi());
    }
}

TEST_F(AyarKaydiTest, BracketLimitsMustAscendOrNothingIsSaved) {
    AyarKaydi k(*depo_, "DEMO");
    k.yaz("KatSayi", "0,8");
    // kaydet checks that bracket limits ascend, and a failure writes none of the pending edits.
    k.yaz("GelVerIkiLim", "50");  // below the first bracket
    try {
        k.kaydet();
        FAIL() << "descending brackets saved";
    } catch (const Hata& h) {
        EXPECT_NE(std::string(h.what()).find("2. Dilim"), std::string::npos) << h.what();
    }
    EXPECT_DOUBLE_EQ(yukle().KatSayi, 0.9);  // the other edit did not go in either
    EXPECT_TRUE(k.degistiMi());              // the edits stay for the clerk to mend
    k.yaz("GelVerIkiLim", "300");
    // A trailing bracket of 0 is accepted, as the second save shows.
    k.yaz("GelVerUcuLim", "0");  // unused brackets at the end may stay 0
    k.kaydet();
    EXPECT_DOUBLE_EQ(yukle().KatSayi, 0.8);
    EXPECT_DOUBLE_EQ(yukle().GelVerIkiLim, 300);
}

TEST_F(AyarKaydiTest, InstitutionFieldsGoToTheInstitutionsOwnRow) {
    AyarKaydi k(*depo_, "DEMO");
    k.yaz("DaireAdi", "Yeni Ad");
    k.yaz("SenKesOrC", "1,5");
    k.yazMantiksal("SenKesTuruC", true);
    k.yaz("BordroTuru", "AD");
    k.kaydet();
    const Parametreler p = yukle();
    EXPECT_EQ(p.DaireAdi, "Yeni Ad");
    // The letter C field lands at index 2 of the loaded arrays.
    EXPECT_DOUBLE_EQ(p.SenKesOr[2], 1.5);
    EXPECT_TRUE(p.SenKesTuru[2]);
    EXPECT_EQ(p.BordroTuru, "AD");
    // Saving the DEMO record leaves the other institution's row as it was.
    EXPECT_EQ(yukle("BASKA").DaireAdi, "Başka Daire");
    // A record cannot be opened for an institution with no row.
    EXPECT_THROW(AyarKaydi(*depo_, "YOK"), Hata);
}

TEST_F(AyarKaydiTest, PasswordIsKeptOnlyAsAHashAndIsRequiredWhenAsked) {
    AyarKaydi k(*depo_, "DEMO");
    k.yazMantiksal("SifreSor", true);
    // Asking for a password with no hash set refuses the save.
    EXPECT_THROW(k.kaydet(), Hata);
    k.sifreOzetiKoy("$argon2id$ozet");
    k.kaydet();
    const auto r = depo_->sorgu("SELECT ProgKulSifresi, ProgKulSifreOzeti, SifreSor FROM \"SabitBil.DB\"");
    // The plain-text column keeps only the marker {OZET}, and the hash goes to its own column
    // unchanged.
    EXPECT_EQ(r.deger(0, "ProgKulSifresi").metin(), "{OZET}");
    EXPECT_EQ(r.deger(0, "ProgKulSifreOzeti").metin(), "$argon2id$ozet");
    EXPECT_TRUE(r.deger(0, "SifreSor").mantiksal());
    EXPECT_TRUE(AyarKaydi(*depo_, "DEMO").sifreVarMi());
}

TEST_F(AyarKaydiTest, NumbersAreReadAndShownTheTurkishWay) {
    EXPECT_DOUBLE_EQ(*ayarSayisiCoz("1.234,57"), 1234.57);
    EXPECT_DOUBLE_EQ(*ayarSayisiCoz(" 0,05 "), 0.05);
    EXPECT_DOUBLE_EQ(*ayarSayisiCoz("1234.57"), 1234.57);
    // After a lone 0 the point is read as a decimal, while "1.234" is refused at 566.
    EXPECT_DOUBLE_EQ(ayarSayisiCoz("0.054").value_or(-1), 0.054);  // no thousands point after a lone 0
    // Blank input reads as 0, and surrounding spaces are trimmed.
    EXPECT_DOUBLE_EQ(*ayarSayisiCoz(""), 0);
    EXPECT_FALSE(ayarSayisiCoz("12a"));
    EXPECT_FALSE(ayarSayisiCoz("1.234"));
    // Output uses a comma decimal with no thousands separator, and whole numbers carry no
    // fraction.
    EXPECT_EQ(ayarSayisiYaz(1638.75), "1638,75");
    EXPECT_EQ(ayarSayisiYaz(450), "450");
}

TEST_F(AyarKaydiTest, EveryScreenFieldIsAColumnOfItsTables) {
    for (const auto& e : AyarEkranlari())
        for (const auto& g : e.gruplar) {
            if (!g.sutunlar.empty()) {
                // In a grid group, the field count must equal columns x rows.
                EXPECT_EQ(g.alanlar.size(), g.sutunlar.size() * g.satirlar.size()) << g.baslik;
            }
            for (const auto& f : g.alanlar) EXPECT_TRUE(AyarKaydi::alanVarMi(f.ad)) << f.ad;
        }
    // The label is built from screen group, row and column, followed by the field name in
    // parentheses.
    EXPECT_EQ(AyarAlaniAdi("EmKesIkiOran"),
              "Tazminattan Kesilen Emekli Keseneği Oranları / 2. Dilim / Oran  % (EmKesIkiOran)");
}

TEST_F(AyarKaydiTest, ListSettingsRowIsCreatedOnceAndSavedChecked) {
    // The first open creates the row with defaults (Sigdir 0, one copy), and a second open adds no
    // row.
    ListeAyari a = ListeAyariAc(*depo_, "YeniLs");
    EXPECT_EQ(a.Sigdir, 0);
    EXPECT_EQ(a.KopyaSayisi, 1);
    ListeAyariAc(*depo_, "YeniLs");
    EXPECT_EQ(depo_->sorgu("SELECT count(*) FROM \"ListeBil.DB\"").satirlar[0][0].tamsayi(), 1);
    a.KopyaSayisi = 3;
    a.Sigdir = -10;
    a.SayfaAltiMesaji = "O'nun mesajı";
    ListeAyariKaydet(*depo_, a);
    const ListeAyari b = ListeAyariAc(*depo_, "YeniLs");
    EXPECT_EQ(b.KopyaSayisi, 3);
    EXPECT_EQ(b.Sigdir, -10);
    EXPECT_EQ(b.SayfaAltiMesaji, "O'nun mesajı");
    // A negative Sigdir is labelled a shrink, while zero is labelled an enlarge.
    EXPECT_EQ(SigdirEtiketi(-10), " %  -10 Küçült");
    EXPECT_EQ(SigdirEtiketi(0), " %  0 Büyült");
    a.KopyaSayisi = 11;
    // 11 copies is rejected and the stored 3 stays.
    EXPECT_THROW(ListeAyariKaydet(*depo_, a), Hata);
    EXPECT_EQ(ListeAyariAc(*depo_, "YeniLs").KopyaSayisi, 3);
}

}  // namespace
