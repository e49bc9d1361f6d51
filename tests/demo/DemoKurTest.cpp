/*
 * Builds demo roots with demoKur and checks what they hold: every registered table with its
 * declared fields and key, the indicator table, the loaded parameters, the ini files, the 25 demo
 * people, the emptied institution copies and the voucher catalogue. DemoKokTest builds one root
 * once per suite and shares it, with its DemoOzeti summary, among tests that only read it. The
 * free DemoKur tests build their own roots. They run the repair, the upgrade and the period entry,
 * hand demoKur a non-empty folder, or ask for extra people. Each root lives in the temp folder,
 * named by process id and purpose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "settings/ParametreYukle.h"
#include "shell/Donem.h"
#include "shell/Yukseltme.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {
namespace {

// Returns a path under the temp folder made from the process id and a purpose, after removing
// anything left there earlier. The folder itself is not created, so demoKur gets a path that does
// not exist.
fs::path geciciKok(const char* ad) {
    fs::path p = fs::temp_directory_path() / ("qx_demo_" + std::to_string(::getpid()) + "_" + ad);
    fs::remove_all(p);
    return p;
}

// One root shared by the read-only checks: building it is the expensive part.
class DemoKokTest : public ::testing::Test {
  protected:
    // Static members hold heap objects created once per suite. kok_ must be set before demoKur
    // uses it. The teardown removes the files while the path is still alive, then frees both
    // objects.
    static void SetUpTestSuite() {
        kok_ = new fs::path(geciciKok("ortak"));
        ozet_ = new DemoOzeti(demoKur(*kok_));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*kok_);
        delete kok_;
        delete ozet_;
    }
    static fs::path* kok_;
    static DemoOzeti* ozet_;
};
fs::path* DemoKokTest::kok_ = nullptr;
DemoOzeti* DemoKokTest::ozet_ = nullptr;

// Compares a stored table schema with a definition: field count, then each field's name, type and
// size in order, then the key. The ASSERT on the count keeps the loop from indexing past the
// shorter field list. Because the ASSERT sits in a void helper, a failure returns from the helper
// only, and the calling test goes on.
void semaAyniMi(Depo& d, const TabloTanimi& t, const std::string& dosya) {
    ASSERT_TRUE(d.varMi(dosya)) << d.klasor() << "/" << dosya;
    const TabloTanimi& s = d.sema(dosya);
    ASSERT_EQ(s.alanlar.size(), t.alanlar.size()) << dosya;
    for (std::size_t i = 0; i < t.alanlar.size(); ++i) {
        EXPECT_EQ(s.alanlar[i].ad, t.alanlar[i].ad) << dosya;
        EXPECT_EQ(s.alanlar[i].tip, t.alanlar[i].tip) << dosya << ": " << t.alanlar[i].ad;
        EXPECT_EQ(s.alanlar[i].boyut, t.alanlar[i].boyut) << dosya << ": " << t.alanlar[i].ad;
    }
    EXPECT_EQ(s.anahtar, t.anahtar) << dosya;
}

TEST_F(DemoKokTest, HerTabloBaglayiciAdiVeSutunlariylaVar) {
    Klasorler k(*kok_);
    EXPECT_EQ(ozet_->bordroKlasoru, *kok_ / "KorvatYAZILIM" / "Bordro");
    EXPECT_TRUE(fs::is_directory(k.nakitKlasoru()));
    Depo temel(k.bordroKlasoru());
    Depo kurum(k.kurumKlasoru(kDemoKurumKlasoru));
    // Base-folder tables are checked in the payroll folder and all others in the institution
    // folder. The personnel table's file name depends on the year, hence PersonelDosyaAdi(2026). A
    // table with a template name is also checked under that name in the base folder.
    for (const auto& kayit : TumTablolar()) {
        if (kayit.yer == TabloYeri::TemelKlasor) {
            semaAyniMi(temel, *kayit.tanim, kayit.tanim->dosyaAdi);
        } else {
            const std::string ad =
                kayit.tanim == &PersonelTablosu() ? PersonelDosyaAdi(2026) : kayit.tanim->dosyaAdi;
            semaAyniMi(kurum, *kayit.tanim, ad);
        }
        if (!kayit.sablonAdi.empty()) semaAyniMi(temel, *kayit.tanim, kayit.sablonAdi);
    }
    // No index files: they do not exist in this store.
    for (auto& e : fs::recursive_directory_iterator(*kok_))
        EXPECT_NE(e.path().extension(), ".PX") << e.path();
}

TEST_F(DemoKokTest, GostergeTablosuTamVeYasadaki) {
    Depo temel(Klasorler(*kok_).bordroKlasoru());
    Imlec c(temel, "Tablo.DB");
    std::set<std::pair<int, int>> hucreler;
    // Sized 16 × 10 so grade 1..15 and step 1..9 index it directly. It starts at zero, so a cell
    // with no indicator reads 0.
    double g[16][10] = {};
    for (c.ilk(); !c.eof(); c.sonraki()) {
        int d = static_cast<int>(c.tamsayi("Derece")), kd = static_cast<int>(c.tamsayi("Kademe"));
        EXPECT_TRUE(hucreler.insert({d, kd}).second) << d << "/" << kd;
        // The range check runs before the write into g, so an out-of-range row stops the test
        // instead of writing outside the array.
        ASSERT_TRUE(d >= 1 && d <= 15 && kd >= 1 && kd <= 9);
        g[d][kd] = c.sayi("Gosterge");
    }
    // 135 distinct pairs within 15 grades × 9 steps means every cell has a row. A step beyond a
    // grade's last one is a row whose indicator is 0, as g[1][5] shows.
    EXPECT_EQ(hucreler.size(), 135u);
    EXPECT_EQ(g[1][1], 1320);
    EXPECT_EQ(g[1][4], 1500);
    EXPECT_EQ(g[1][5], 0);  // grade 1 has four steps
    EXPECT_EQ(g[3][8], 1380);
    EXPECT_EQ(g[3][9], 0);
    EXPECT_EQ(g[9][1], 620);
    EXPECT_EQ(g[15][1], 500);
    EXPECT_EQ(g[15][9], 540);
    // Within a grade the indicator rises step by step.
    for (int d = 1; d <= 15; ++d)
        for (int kd = 2; kd <= 9 && g[d][kd] > 0; ++kd) EXPECT_GT(g[d][kd], g[d][kd - 1]) << d;
}

TEST_F(DemoKokTest, ParametrelerYuklenir) {
    Depo temel(Klasorler(*kok_).bordroKlasoru());
    Parametreler p = parametreleriYukle(temel, kDemoKurumKlasoru);
    EXPECT_DOUBLE_EQ(p.KatSayi, 1.387871);
    EXPECT_DOUBLE_EQ(p.TabanAyKatS, 22.722793);
    EXPECT_DOUBLE_EQ(p.YanOdemeKatS, 0.440141);
    // The highest salary is 9500 indicator points times the coefficient.
    EXPECT_DOUBLE_EQ(p.EnYukMemAyl, 9500 * 1.387871);
    EXPECT_EQ(p.BordroTuru, "ME");
    EXPECT_DOUBLE_EQ(p.GelVerDorLim, 5300000);
    EXPECT_DOUBLE_EQ(p.GelVerUcuOran, 27);
    EXPECT_DOUBLE_EQ(p.MaasBorDamVer, 7.59);
    EXPECT_DOUBLE_EQ(p.Gosterge(1, 1), 1320);
    EXPECT_DOUBLE_EQ(p.Gosterge(15, 1), 500);
    EXPECT_EQ(p.SendikaAdi[0], "Eğitim Emekçileri Birliği Sendikası");
    EXPECT_FALSE(p.SenKesTuru[0]);
    EXPECT_TRUE(p.SenKesTuru[1]);
    EXPECT_EQ(p.BankaSayisi, 1);
    // Pension brackets: limits rise, amounts follow the rates.
    for (int i = 1; i < 6; ++i) EXPECT_GT(p.EmKes[i].limit, p.EmKes[i - 1].limit);
    // Each bracket amount must equal its rate as a percent of the highest salary, within half a
    // cent.
    for (const auto& e : p.EmKes) EXPECT_NEAR(e.tutar, e.oran * p.EnYukMemAyl * 0.01, 0.005);
}

TEST_F(DemoKokTest, IniDosyalari) {
    Klasorler k(*kok_);
    // Opened in binary so the CRLF line ends stay in the text and can be searched for as "\r\n".
    std::ifstream f(k.ayarlarIni(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("[2026YILI]\r\nBrutAsgUcret=396360\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(k.sskTavaniIni()));
}

TEST_F(DemoKokTest, PersonellerKurallariKapsar) {
    Depo kurum(Klasorler(*kok_).kurumKlasoru(kDemoKurumKlasoru));
    EXPECT_EQ(ozet_->kisiSayisi, 25);
    Imlec c(kurum, "Per2026.DB");
    ASSERT_EQ(c.kayitSayisi(), 25u);
    std::set<std::string> medeni, sakat, sendika, ilksan, durum;
    int eski = 0, yeni = 0, ilkGiris = 0, kist = 0, rapor = 0, icra = 0, cocuklu = 0;
    for (c.ilk(); !c.eof(); c.sonraki()) {
        EXPECT_EQ(c.tamsayi("Ay"), 12);
        EXPECT_EQ(c.tamsayi("Yil"), 2026);
        EXPECT_EQ(c.sayi("MaGosterge") > 0, true) << c.metin("Adi");
        const std::string tc = c.metin("TcKimNo");
        // An identity number needs 11 digits. The check below requires the sum of the first ten
        // digits, taken mod 10, to equal the eleventh.
        ASSERT_EQ(tc.size(), 11u);
        int top = 0;
        for (int i = 0; i < 10; ++i) top += tc[i] - '0';
        EXPECT_EQ(top % 10, tc[10] - '0') << tc;
        EXPECT_EQ(c.metin("IBanNO").size(), 26u);
        medeni.insert(c.metin("MedeniHali"));
        sakat.insert(c.metin("SakatDer"));
        // Unions are told apart by the first letter of their name only.
        if (!c.metin("SendikaAdi").empty()) sendika.insert(c.metin("SendikaAdi").substr(0, 1));
        ilksan.insert(c.metin("IlksanVar"));
        durum.insert(c.metin("Durum"));
        (c.tarih("IseGirTar") < Tarih{2008, 10, 1} ? eski : yeni)++;
        ilkGiris += c.metin("IlkGiris") == "Evet";
        kist += c.tamsayi("CalGun") < 30;
        rapor += c.tamsayi("BuAykiRapor") > 0;
        icra += c.sayi("Icra") > 0;
        cocuklu += c.tamsayi("CocukSay") > 0;
    }
    EXPECT_EQ(medeni, (std::set<std::string>{"Evli", "Bekar", "Dul", "Ayrı"}));
    EXPECT_EQ(sakat, (std::set<std::string>{"Yok", "1", "2", "3"}));
    EXPECT_EQ(sendika, (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(ilksan, (std::set<std::string>{"E", "I", "H"}));
    EXPECT_EQ(durum, (std::set<std::string>{"Evet", "Hayır", "NakEm"}));
    EXPECT_GT(eski, 0);
    EXPECT_GT(yeni, 0);
    EXPECT_EQ(ilkGiris, 1);
    EXPECT_GT(kist, 0);
    EXPECT_GT(rapor, 0);
    EXPECT_GT(icra, 0);
    EXPECT_GT(cocuklu, 0);

    // Medicine deduction agrees with the person's Kesinti6.
    auto s = kurum.sorgu(
        "SELECT SUM(I.IlacTutari) As IlacToplami FROM \"IlacKesLs.DB\" I "
        "WHERE (I.EPerKodu = :PerKodu)",
        {{"PerKodu", 22}});
    Imlec v(kurum, "Per2026.DB", "PerKodu = 22");
    EXPECT_DOUBLE_EQ(s.deger(0, "IlacToplami").sayi(), v.sayi("Kesinti6"));
}

TEST_F(DemoKokTest, KurumKopyalariBosaltilirNakitKatalogKalir) {
    Depo kurum(Klasorler(*kok_).kurumKlasoru(kDemoKurumKlasoru));
    Depo temel(Klasorler(*kok_).bordroKlasoru());
    EXPECT_EQ(Imlec(kurum, "Kesinti.DB").kayitSayisi(), 0u);
    EXPECT_EQ(Imlec(kurum, "GecGorYo.DB").kayitSayisi(), 3u);  // the demo's travel lines
    EXPECT_EQ(Imlec(kurum, "TeslimLs.DB").kayitSayisi(), 0u);
    EXPECT_EQ(Imlec(temel, "PerBil.DB").kayitSayisi(), 0u);
    // The institution's copy of NakitBil keeps exactly as many rows as the base catalogue.
    EXPECT_EQ(Imlec(kurum, "NakitBil.DB").kayitSayisi(), Imlec(temel, "NakitBil.DB").kayitSayisi());

    // Every line number the monthly payroll writes exists exactly once (or twice for 10:
    // the allowance line and the health premium line).
    for (int n :
         {1,   2,   3,   4,   5,   6,   7,   8,   25,  26,  27,  28,  29,  30,  31,  32,  33,  34,
          35,  36,  37,  38,  39,  40,  41,  42,  43,  75,  76,  77,  78,  79,  80,  81,  82,  83,
          85,  86,  87,  90,  95,  100, 101, 102, 103, 104, 105, 106, 107, 110, 125, 126, 127, 128,
          198, 200, 205, 210, 250, 255, 260, 265, 270, 275, 300, 305, 350, 355, 360, 365, 370}) {
        // Each cursor is filtered on a single line number, so its record count is how often that
        // number occurs.
        Imlec c(kurum, "NakitBil.DB", "NakitNo = " + std::to_string(n));
        EXPECT_EQ(c.kayitSayisi(), 1u) << n;
    }
    EXPECT_EQ(Imlec(kurum, "NakitBil.DB", "NakitNo = 10").kayitSayisi(), 2u);
    for (auto [sira, no] :
         {std::pair{7, 10}, {41, 108}, {26, 50}, {26, 51}, {26, 52}, {26, 53}, {26, 54}}) {
        Imlec c(kurum, "NakitBil.DB",
                "SiraNO = " + std::to_string(sira) + " And NakitNo = " + std::to_string(no));
        EXPECT_EQ(c.kayitSayisi(), 1u) << sira << "/" << no;
    }
    // The lines of the 1-14 January voucher are marked.
    Imlec c(kurum, "NakitBil.DB", "SayIsFisiKodu = 1");
    std::set<int> isaretli;
    for (c.ilk(); !c.eof(); c.sonraki()) isaretli.insert(static_cast<int>(c.tamsayi("NakitNo")));
    for (int n :
         {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 126, 198, 18, 95, 12, 110})
        EXPECT_TRUE(isaretli.count(n)) << n;
}

// The catalogue is already what the start-up upgrade and voucher repair leave behind, so
// entering a period on a fresh demo root changes no voucher line.
TEST(DemoKur, DonemeGirisNakitSatirlarinaDokunmazTerfileriIsaretler) {
    fs::path kok = geciciKok("onarim");
    DemoOzeti oz = demoKur(kok);
    Depo bordro(oz.bordroKlasoru);
    Depo kurum(oz.kurumKlasoru);
    // A snapshot of the catalogue in a fixed order, so the comparison after the repair, upgrade
    // and database-name step is row by row. NakitBilOnar must report 0 here.
    const auto once = kurum.sorgu("SELECT * FROM \"NakitBil.DB\" ORDER BY NakitNo, SiraNo");
    EXPECT_EQ(NakitBilOnar(kurum), 0);
    TemelTablolariYukselt(bordro);
    DataBaseNameDuzenle(bordro, kurum, "Per2026.DB");
    EXPECT_EQ(kurum.sorgu("SELECT * FROM \"NakitBil.DB\" ORDER BY NakitNo, SiraNo").satirlar,
              once.satirlar);
    EXPECT_EQ(Imlec(kurum, "Per2026.DB").kayitSayisi(), 25u);

    // Entering December 2026: the promotions of the demo fall due and are marked.
    Parametreler p = parametreleriYukle(bordro, kDemoKurumKlasoru);
    // Entering December 2026 on the fresh root must find the table. The promotion summaries are
    // then read per person through SiraNo.
    DonemGirisi g = DonemeGir(Klasorler(kok), bordro, kurum, kDemoKurumKlasoru, p, 12, "2026");
    EXPECT_TRUE(g.tabloVar);
    auto ozet = [&](int sira) {
        return Imlec(kurum, "Per2026.DB", "SiraNo = " + std::to_string(sira)).metin("TerfiOzeti");
    };
    EXPECT_EQ(ozet(12), "ll");  // seniority (20 November) and step (5 December) due
    EXPECT_EQ(ozet(3), "ll");   // both due (the year of a date is ignored); 25 years stay
    EXPECT_EQ(ozet(10), "Ş");   // a partial month (byte 0xDE of the code page)
    EXPECT_EQ(ozet(11), "w");   // sick leave
    EXPECT_EQ(ozet(14), "L");   // not on the payroll
    EXPECT_EQ(ozet(1), "");
    fs::remove_all(kok);
}

TEST(DemoKur, DoluKlasoreKurmazVeDokunmaz) {
    fs::path kok = geciciKok("dolu");
    fs::create_directories(kok / "KorvatYAZILIM");
    std::ofstream(kok / "not.txt") << "var olan veri";
    // demoKur must throw Hata saying the folder is not empty. Reaching the line after it is itself
    // a failure.
    try {
        demoKur(kok);
        FAIL() << "dolu klasöre kuruldu";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("boş değil"), std::string::npos) << e.what();
    }
    // After the refusal, the folder holds exactly what was put in it: the empty subfolder and the
    // text file.
    std::set<std::string> icerik;
    for (auto& e : fs::recursive_directory_iterator(kok))
        icerik.insert(e.path().lexically_relative(kok).string());
    EXPECT_EQ(icerik, (std::set<std::string>{"KorvatYAZILIM", "not.txt"}));
    // No temporary folder is left beside it.
    for (auto& e : fs::directory_iterator(kok.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".qx_demo_" + std::to_string(::getpid())),
                  std::string::npos);
    fs::remove_all(kok);
}

TEST(DemoKur, BosKlasoreVeEkKisilerleKurar) {
    fs::path kok = geciciKok("ek");
    fs::create_directories(kok);  // an existing empty folder is fine
    // 40 extra people on top of the 25 demo ones gives 65. The extra people start at SiraNo 100.
    DemoOzeti oz = demoKur(kok, 40);
    EXPECT_EQ(oz.kisiSayisi, 65);
    Depo kurum(oz.kurumKlasoru);
    Imlec c(kurum, "Per2026.DB", "SiraNo >= 100", "SiraNo");
    ASSERT_EQ(c.kayitSayisi(), 40u);
    std::set<int> dereceler;
    for (c.ilk(); !c.eof(); c.sonraki()) {
        dereceler.insert(static_cast<int>(c.tamsayi("MaDerece")));
        EXPECT_GT(c.sayi("MaGosterge"), 0);
    }
    // The extra people must cover more than three distinct grades, each with a positive indicator.
    EXPECT_GT(dereceler.size(), 3u);
    // The same every time.
    fs::path kok2 = geciciKok("ek2");
    DemoOzeti oz2 = demoKur(kok2, 40);
    Depo kurum2(oz2.kurumKlasoru);
    auto a = kurum.sorgu(
        "SELECT Adi, SoyAdi, MaDerece, MaKademe, CocukSay, TcKimNo FROM \"Per2026.DB\" ORDER BY "
        "PerKodu");
    auto b = kurum2.sorgu(
        "SELECT Adi, SoyAdi, MaDerece, MaKademe, CocukSay, TcKimNo FROM \"Per2026.DB\" ORDER BY "
        "PerKodu");
    // A second root built with the same count must give identical names, grades, steps, child
    // counts and identity numbers in PerKodu order. The extra people do not vary between runs.
    EXPECT_EQ(a.satirlar, b.satirlar);
    fs::remove_all(kok);
    fs::remove_all(kok2);
}

}  // namespace
}  // namespace qx
