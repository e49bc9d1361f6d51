/*
 * Tests opening a new institution from the demo data root. kurumKlasorKoku turns a name into an
 * alphanumeric folder stem. yeniKurumAc copies template tables into a new folder, adds the
 * institution's BnSnEdOn.DB row and numbers stems that repeat. It refuses a duplicate name or a
 * missing template without leaving a folder or row behind, and readopts a folder whose row was
 * lost. DemoKok builds the demo data in a "kok" subfolder of a temporary root and counts payroll
 * folder entries to catch leftovers. A Kabuk lists a new institution only after kurumlariYenile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Kurulum.h"
#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/KurumAcma.h"
#include "store/Depo.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

struct DemoKok {
    fs::path kok;
    explicit DemoKok(const std::string& ad) {
        // The demo data goes one level down so the destructor can remove the whole temporary root
        // through parent_path().
        kok = qxtest::geciciKok(ad) / "kok";
        demoKur(kok);
    }
    ~DemoKok() {
        std::error_code ec;
        fs::remove_all(kok.parent_path(), ec);
    }
    Klasorler klasorler() const { return Klasorler(kok); }
    // Counts every entry, files and folders alike, so a new institution folder or a leftover
    // temporary each raise the count by one.
    std::size_t bordroGirdiSayisi() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(Klasorler(kok).bordroKlasoru())) {
            (void)e;
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST(KurumAcma, KlasorAdiYalnizHarfVeRakam) {
    struct Durum {
        const char* ad;
        const char* kok;
    };
    // The first case has a known stem; the second is only checked for its characters. The third,
    // made only of punctuation, falls back to "Kurum".
    for (const Durum& d : {Durum{"Atatürk İlköğretim Okulu", "AtaIlkOku"},
                           Durum{"O'Neil \"Lise\" / ../Müdürlüğü", nullptr},
                           Durum{"''' /// ...", "Kurum"}}) {
        const std::string k = kurumKlasorKoku(d.ad);
        if (d.kok) {
            EXPECT_EQ(k, d.kok) << d.ad;
        }
        EXPECT_FALSE(k.empty());
        // With the default C locale, bytes above 0x7F are not alphanumeric, so this also rules out
        // leftover UTF-8 bytes from Turkish letters.
        for (char c : k) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << d.ad;
    }
}

TEST(KurumAcma, SablonlardanKurulurMenudeHemenGorunurIkincisiReddedilir) {
    DemoKok d("kurumac");
    Kabuk kabuk(d.klasorler(), Tarih{2026, 12, 1});
    // The demo root holds more than one institution; the new one comes after them.
    const std::size_t kurumlar = kabuk.KurumKlasorleri().size();
    ASSERT_GE(kurumlar, 1u);
    const std::size_t girdiler = d.bordroGirdiSayisi();

    // A lowercase name comes back title-cased in DaireAdi. The stem gets a two-digit number
    // starting at 01.
    const YeniKurum y = yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "atatürk ilköğretim okulu", 2026);
    EXPECT_EQ(y.DaireAdi, "Atatürk İlköğretim Okulu");
    EXPECT_EQ(y.KlasorAdi, "AtaIlkOku01");
    EXPECT_EQ(d.bordroGirdiSayisi(), girdiler + 1);  // the folder only, no temporary left
    kabuk.kurumlariYenile();
    ASSERT_EQ(kabuk.KurumKlasorleri().size(), kurumlar + 1);
    // The new institution is appended after the existing ones, so its index equals the old count.
    EXPECT_EQ(kabuk.KurumKlasorleri()[kurumlar].KlasorAdi, "AtaIlkOku01");

    // Emptied copies, the voucher lines kept, and usable: the period can be entered there.
    Depo yeni(kabuk.klasorler().kurumKlasoru("AtaIlkOku01"));
    // Personnel and deduction tables are copied empty, while NakitBil.DB keeps its template rows.
    EXPECT_EQ(yeni.sorgu("SELECT COUNT(*) FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), 0);
    EXPECT_EQ(yeni.sorgu("SELECT COUNT(*) FROM \"Kesinti.DB\"").satirlar[0][0].tamsayi(), 0);
    EXPECT_GT(yeni.sorgu("SELECT COUNT(*) FROM \"NakitBil.DB\"").satirlar[0][0].tamsayi(), 0);
    // Closes this extra store's tables before the shell opens the same folder through kurumSec.
    yeni.hepsiniKapat();
    kabuk.donemeGir(12, "2026");
    kabuk.kurumSec(kurumlar);
    EXPECT_EQ(kabuk.parametreler().DaireAdi, "Atatürk İlköğretim Okulu");

    // The same name again: refused, nothing copied, no second row.
    const auto satirlar = qxtest::dokum(kabuk.bordro(), "BnSnEdOn.DB");
    try {
        yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "ATATÜRK İLKÖĞRETİM OKULU", 2026);
        ADD_FAILURE() << "ikinci kez açıldı";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("zaten var"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(qxtest::ayniTablo(qxtest::dokum(kabuk.bordro(), "BnSnEdOn.DB"), satirlar));
    EXPECT_EQ(d.bordroGirdiSayisi(), girdiler + 1);

    // A second institution with the same abbreviation gets the next number.
    EXPECT_EQ(yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Atatürk İlkokulu Öğretmenleri", 2026)
                  .KlasorAdi,
              "AtaIlkOgr01");
    // "Okulları" yields the same stem as the first institution, so it gets 02 after the existing
    // 01.
    EXPECT_EQ(yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Atatürk İlköğretim Okulları", 2026)
                  .KlasorAdi,
              "AtaIlkOku02");
}

TEST(KurumAcma, KisaAdVeEksikSablonHicbirSeyBirakmaz) {
    DemoKok d("kurumeksik");
    Kabuk kabuk(d.klasorler(), Tarih{2026, 12, 1});
    const std::size_t kurumlar = kabuk.KurumKlasorleri().size();
    const std::size_t girdiler = d.bordroGirdiSayisi();
    // Refused with Hata. The counts read above must still hold after this and the template refusal
    // below.
    EXPECT_THROW(yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Kısa Okul", 2026), Hata);

    // A template gone: refused naming it; once it is back the same creation works.
    const fs::path sablon = kabuk.klasorler().bordroKlasoru() / "TeslimLs.DB";
    // The renamed file stays in the payroll folder, so the entry count is unchanged by the rename
    // itself.
    fs::rename(sablon, sablon.string() + ".yedek");
    try {
        yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Cumhuriyet Anadolu Lisesi", 2026);
        ADD_FAILURE() << "şablonsuz açıldı";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("TeslimLs.DB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(d.bordroGirdiSayisi(), girdiler);
    kabuk.kurumlariYenile();
    EXPECT_EQ(kabuk.KurumKlasorleri().size(), kurumlar);
    fs::rename(sablon.string() + ".yedek", sablon);
    // With the template back, the same name gets 01, so the refused attempt reserved no number.
    EXPECT_EQ(yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Cumhuriyet Anadolu Lisesi", 2026)
                  .KlasorAdi,
              "CumAnaLis01");
}

TEST(KurumAcma, SatiriKaybolanKurumKlasoruylaGeriAlinir) {
    DemoKok d("kurumgeri");
    Kabuk kabuk(d.klasorler(), Tarih{2026, 12, 1});
    const fs::path temel = kabuk.klasorler().bordroKlasoru();
    // A folder of the same name without personnel tables is not taken: the next number is.
    fs::create_directory(temel / "AtaIlkOku01");
    std::ofstream(temel / "AtaIlkOku01" / "Notlar.DB") << "el ile bırakılmış";

    YeniKurum y = yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "Atatürk İlköğretim Okulu", 2026);
    ASSERT_EQ(y.KlasorAdi, "AtaIlkOku02");
    EXPECT_FALSE(y.varOlanKlasor);
    {
        // Scoped so this store is closed before the shell works on the folder again.
        Depo yeni(kabuk.klasorler().kurumKlasoru(y.KlasorAdi));
        qxtest::satirEkle(yeni, "Per2026.DB", qxtest::Kurulum::kisi(7, 12, 2026));
    }
    // The institution's row is lost; the folder and its personnel stay.
    kabuk.bordro().calistir("DELETE FROM \"BnSnEdOn.DB\" WHERE KlasorAdi = :K",
                            {{"K", Deger(y.KlasorAdi)}});
    // Counted after the row is deleted; readopting must neither create a folder nor copy
    // templates, so the count stays the same.
    const std::size_t girdiler = d.bordroGirdiSayisi();

    // The lowercase name maps back to the existing folder 02, flagged varOlanKlasor, rather than
    // getting 03.
    y = yeniKurumAc(kabuk.bordro(), kabuk.klasorler(), "atatürk ilköğretim okulu", 2026);
    EXPECT_EQ(y.KlasorAdi, "AtaIlkOku02");
    EXPECT_TRUE(y.varOlanKlasor);
    EXPECT_EQ(d.bordroGirdiSayisi(), girdiler);  // no folder made, nothing copied
    Depo geri(kabuk.klasorler().kurumKlasoru(y.KlasorAdi));
    // The person written earlier is still there, so no template copy overwrote the personnel
    // table.
    EXPECT_EQ(geri.sorgu("SELECT COUNT(*) FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), 1);
    // The stray file in folder 01 keeps its exact byte length, so that folder was left untouched.
    EXPECT_EQ(fs::file_size(temel / "AtaIlkOku01" / "Notlar.DB"), std::string("el ile bırakılmış").size());
    kabuk.kurumlariYenile();
    ASSERT_FALSE(kabuk.KurumKlasorleri().empty());
    // The readopted institution is listed last, with its title-cased name restored from the new
    // row.
    EXPECT_EQ(kabuk.KurumKlasorleri().back().KlasorAdi, "AtaIlkOku02");
    EXPECT_EQ(kabuk.KurumKlasorleri().back().DaireAdi, "Atatürk İlköğretim Okulu");
}
