// The monthly bank list: who is listed under which bank, the amounts, the settings and the
// name sizes, read from the document model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fikstur.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "payroll/BankaListesi.h"
#include "report/model/Belge.h"

namespace {

using vfikstur::Kok;

// Builds list options for one year and month, December 2026 by default, which is the period every
// person row in these tests uses unless given another; the payroll-kind flags keep whatever
// defaults BankaListesiSecenekleri gives them.
qx::BankaListesiSecenekleri aylik(int yil = 2026, int ay = 12) {
    qx::BankaListesiSecenekleri s;
    s.yil = yil;
    s.ay = ay;
    return s;
}

// Walks every page of the document and returns the first text item whose text equals the given
// string exactly, or null when none matches, so callers can assert on it before reading its style.
const qx::rapor::MetinOgesi* metinBul(const qx::rapor::Belge& b, const std::string& metin) {
    for (const auto& sayfa : b.sayfalar)
        for (const auto* m : qx::rapor::metinler(sayfa))
            if (m->metin == metin) return m;
    return nullptr;
}

// Three banks are configured, persons are spread over letters A and C, one is on letter E beyond
// the bank count and one has a zero net; expects one list per letter with someone paid, so bank B
// gets no list because its only person earns nothing.
TEST(BankaListesi, SeveralBanksGiveOneListPerLetterWithPersonsAndNoListForAnEmptyBank) {
    Kok k;
    // A BankaSayisi above 1 switches from the single institution bank to one bank per letter, and
    // the BankaA to BankaC fields give each letter's printed name.
    k.kurumSatiri({{"BankaSayisi", 3.0},
                   {"BankaA", "Birinci Bankası"},
                   {"BankaB", "İkinci Bankası"},
                   {"BankaC", "Üçüncü Bankası"}});
    k.kisi(2026, 12, {{"Adi", "Ayşe"}, {"BankaAdi", "A"}, {"NetMaasi", 1000.0}});
    k.kisi(2026, 12, {{"Adi", "Can"}, {"BankaAdi", "C"}, {"NetMaasi", 2000.5}});
    k.kisi(2026, 12, {{"Adi", "Deniz"}, {"BankaAdi", "A"}, {"NetMaasi", 300.25}});
    // A letter beyond the banks in use is left out, as the bank file leaves it, and named.
    k.kisi(2026, 12, {{"Adi", "Ege"}, {"BankaAdi", "E"}, {"NetMaasi", 50.0}});
    // Not paid this month: not selected.
    k.kisi(2026, 12, {{"Adi", "Fil"}, {"BankaAdi", "B"}, {"NetMaasi", 0.0}});
    qx::Parametreler p;
    // The result carries the per-letter lists, the persons whose letter lies outside the banks in
    // use (bankasizlar) and an optional separate paper for them (harfiEksik).
    const auto s = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, aylik());

    ASSERT_EQ(s.listeler.size(), 2u);
    EXPECT_EQ(s.listeler[0].harf, 'A');
    EXPECT_EQ(s.listeler[0].bankaAdi, "Birinci Bankası");
    EXPECT_EQ(s.listeler[0].kisiSayisi, 2);
    // Worked total: Ayşe's 1000 plus Deniz's 300.25 gives 1300.25; Can's 2000.5 goes to the C list
    // instead.
    EXPECT_DOUBLE_EQ(s.listeler[0].netToplami, 1300.25);
    EXPECT_EQ(s.listeler[1].harf, 'C');
    EXPECT_EQ(s.listeler[1].bankaAdi, "Üçüncü Bankası");
    EXPECT_EQ(s.listeler[1].kisiSayisi, 1);
    ASSERT_EQ(s.bankasizlar.size(), 1u);
    EXPECT_EQ(s.bankasizlar[0].bankaHarfi, "E");

    const std::string a = qx::rapor::belgeMetni(s.listeler[0].belge);
    // belgeMetni joins the cells of a row with " | ", so this finds the caption row that carries
    // the bank's name.
    EXPECT_NE(a.find("Banka | Adı: | Birinci Bankası"), std::string::npos) << a;
    EXPECT_NE(a.find("Ayşe"), std::string::npos);
    EXPECT_NE(a.find("Deniz"), std::string::npos);
    EXPECT_EQ(a.find("Can"), std::string::npos);
    // The summary row shows the net, a "-" for the empty deduction column, and the payable, in
    // Turkish number form with dot thousands and comma decimals.
    EXPECT_NE(a.find("T  O  P  L  A  M  | 1.300,25 | - | 1.300,25"), std::string::npos) << a;
    const std::string c = qx::rapor::belgeMetni(s.listeler[1].belge);
    EXPECT_NE(c.find("Üçüncü Bankası"), std::string::npos);
    // Can is the second person the fixture added, so his IBAN ends in 2; his name and surname
    // print on the row after the amounts.
    EXPECT_NE(c.find("1 | Öğretmen | TR0000000000000000000002 | 2.000,50 | 2.000,50\nCan | VELİ"),
              std::string::npos)
        << c;

    // The person with letter "E" is on a paper of their own, so nobody paid is missing.
    ASSERT_TRUE(s.harfiEksik.has_value());
    EXPECT_EQ(s.harfiEksik->kisiSayisi, 1);
    EXPECT_NE(qx::rapor::belgeMetni(s.harfiEksik->belge).find("Banka Harfi Eksik"),
              std::string::npos);

    // One document of both lists, in letter order, each with its own page count, then the
    // list of the missing letters.
    const auto b = qx::bankaListeleriniBirlestir(s);
    // Merging gives three pages and three tables, the missing-letter table last; each letter list
    // fits on one page and keeps its own numbering, so "1 / 1" appears.
    ASSERT_EQ(b.sayfalar.size(), 3u);
    ASSERT_EQ(b.tablolar.size(), 3u);
    EXPECT_EQ(b.tablolar[2].altBaslik, "Banka Harfi Eksik");
    EXPECT_NE(qx::rapor::belgeMetni(b).find("SayfaNO: 1 / 1"), std::string::npos);
}

// With the fixture's default bank count of 1 the letter is ignored: the letter C person and the
// empty-letter person both land on one list named after the institution's BankaAdi, and nobody is
// counted as bankless.
TEST(BankaListesi, OneBankListsEveryoneUnderTheInstitutionsBankName) {
    Kok k;
    k.kisi(2026, 12, {{"BankaAdi", "C"}, {"NetMaasi", 10.0}});
    k.kisi(2026, 12, {{"BankaAdi", ""}, {"NetMaasi", 20.0}});
    qx::Parametreler p;
    const auto s = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, aylik());
    ASSERT_EQ(s.listeler.size(), 1u);
    EXPECT_EQ(s.listeler[0].bankaAdi, "Tek Banka Şubesi");
    EXPECT_EQ(s.listeler[0].kisiSayisi, 2);
    EXPECT_TRUE(s.bankasizlar.empty());
}

// Calls bankaListesiTutari directly on one hand-made row across payroll kinds, years and the
// deduction switch, and checks the payable, refund, deduction and net it derives from the same
// fields.
TEST(BankaListesi, PayableByPayrollKindYearAndDeduction) {
    qx::HaritaSatir r;
    r.yaz("NetMaasi", 1000.0);
    r.yaz("FarkNetUcr", 40.0);
    r.yaz("Aralik", 7.5);  // the month's refund column
    r.yaz("Kesinti1", 12.0);
    r.yaz("Kesinti8", 3.0);
    qx::Parametreler p;
    // Each case gives a name, a year, the four option flags, and then the expected payable,
    // refund, deduction and net.
    struct Durum {
        const char* ad;
        int yil;
        bool aylik, fark, birlesik, kesinti;
        double odenecek, iade, kesintiTutari, net;
    } durumlar[] = {
        {"2007 monthly lists the refund", 2007, true, false, false, false, 1000, 7.5, 0, 1007.5},
        {"2008 monthly has none", 2008, true, false, false, false, 1000, 0, 0, 1000},
        {"difference payroll", 2026, false, true, false, false, 40, 0, 0, 40},
        {"promotion-like: monthly off, difference off", 2026, false, false, false, false, 40, 0, 0,
         40},
        {"combined monthly", 2026, true, false, true, false, 1040, 0, 0, 1040},
        {"paymaster deduction", 2026, true, false, false, true, 1000, 0, 15, 985},
    };
    // Worked cases: a 2007 monthly run adds the 7.5 refund to 1000 for 1007.5; a difference
    // payroll, and the run with both flags off, pay only FarkNetUcr 40; the combined run pays 1000
    // + 40; with deductions on, Kesinti1 12 plus Kesinti8 3 gives 15 and a net of 985.
    for (const auto& d : durumlar) {
        qx::BankaListesiSecenekleri s = aylik(d.yil);
        s.aylikBordro = d.aylik;
        s.farkBordrosu = d.fark;
        s.birlesik = d.birlesik;
        s.kesintiYapilsin = d.kesinti;
        const auto t = qx::bankaListesiTutari(r, s, p);
        EXPECT_DOUBLE_EQ(t.odenecek, d.odenecek) << d.ad;
        EXPECT_DOUBLE_EQ(t.iade, d.iade) << d.ad;
        EXPECT_DOUBLE_EQ(t.kesinti, d.kesintiTutari) << d.ad;
        EXPECT_DOUBLE_EQ(t.net(), d.net) << d.ad;
    }
}

// Four persons test selection: a salaried one, one with only a difference amount, one with status
// H, and one with a TerfiOzeti mark; each options variant rebuilds the list and checks which names
// are printed.
TEST(BankaListesi, SelectionFollowsThePayrollKind) {
    Kok k;
    k.kisi(2026, 12, {{"Adi", "Maaşlı"}, {"NetMaasi", 100.0}});
    k.kisi(2026, 12, {{"Adi", "Farklı"}, {"FarkNetUcr", 25.0}});
    k.kisi(2026, 12, {{"Adi", "Ayrılan"}, {"NetMaasi", 100.0}, {"Durum", "H"}});
    k.kisi(2026, 12, {{"Adi", "Seçili"}, {"NetMaasi", 60.0}, {"TerfiOzeti", "J"}});
    qx::Parametreler p;
    // Renders the first list of a run as text, or an empty string when no list was produced, so a
    // run that selects nobody still reads as every name being absent.
    auto adlar = [&](const qx::BankaListesiSecenekleri& s) {
        const auto r = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, s);
        return r.listeler.empty() ? std::string() : qx::rapor::belgeMetni(r.listeler[0].belge);
    };
    auto s = aylik();
    // Default monthly run: a positive NetMaasi is selected even with the TerfiOzeti mark, while
    // the difference-only person and the status H person are not.
    std::string m = adlar(s);
    EXPECT_NE(m.find("Maaşlı"), std::string::npos);
    EXPECT_NE(m.find("Seçili"), std::string::npos);
    EXPECT_EQ(m.find("Farklı"), std::string::npos);
    EXPECT_EQ(m.find("Ayrılan"), std::string::npos);
    s.aylikBordro = false;
    s.farkBordrosu = true;
    // Difference payroll alone: only FarkNetUcr counts, so the second person (IBAN ending in 2)
    // prints 25,00 as both net and payable.
    m = adlar(s);
    EXPECT_NE(m.find("TR0000000000000000000002 | 25,00 | 25,00\nFarklı | VELİ"), std::string::npos)
        << m;
    EXPECT_EQ(m.find("Maaşlı"), std::string::npos);
    s = aylik();
    s.birlesik = true;
    // The combined monthly run takes the salaried and the difference-only persons together.
    m = adlar(s);
    EXPECT_NE(m.find("Farklı"), std::string::npos);
    EXPECT_NE(m.find("Maaşlı"), std::string::npos);
    s = aylik();
    s.seciliPersonel = true;
    // seciliPersonel narrows the list to the person with the TerfiOzeti mark and drops the plain
    // salaried one.
    m = adlar(s);
    EXPECT_NE(m.find("Seçili"), std::string::npos);
    EXPECT_EQ(m.find("Maaşlı"), std::string::npos);
}

// A ListeBil row named "Banka" sets copies, a footer message and a fit value; with KesintileriGos
// off but deductions on, the per-row deduction cell is hidden yet still subtracted; long names get
// a smaller font.
TEST(BankaListesi, ListSettingsDeductionSwitchAndLongNames) {
    Kok k;
    // The test expects the fit value -15 to show as a print scale of 85, and the 3 as the copy
    // count.
    k.listeAyari("Banka", 3, "Hesaplara aktarılmasını rica ederim.", -15);
    k.kisi(2026, 12,
           {{"Adi", "Abdurrahmanşah"},   // 14 characters
            {"SoyAdi", "KARAMUSTAFAO"},  // 12
            {"NetMaasi", 500.0},
            {"Kesinti2", 20.0}});
    k.kisi(2026, 12,
           {{"Adi", "Abdurrahmanş"},    // 12... and 13 below
            {"SoyAdi", "KARAMUSTAFA"},  // 11
            {"NetMaasi", 300.0}});
    k.kisi(2026, 12, {{"Adi", "Abdurrahmanşa"}, {"NetMaasi", 100.0}});
    qx::Parametreler p;
    p.KesintileriGos = false;
    auto s = aylik();
    s.kesintiYapilsin = true;
    // Worked totals: nets 500 + 300 + 100 = 900, and only the first person has Kesinti2 20, so the
    // deduction total is 20,00 and the payable 880,00.
    const auto r = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, s);
    ASSERT_EQ(r.listeler.size(), 1u);
    const auto& b = r.listeler[0].belge;
    EXPECT_EQ(b.baski.kopya, 3);
    EXPECT_EQ(b.baski.olcek, 85);
    const std::string m = qx::rapor::belgeMetni(b);
    EXPECT_NE(m.find("Hesaplara aktarılmasını rica ederim."), std::string::npos);
    // The deduction cell stays empty when the setting is off; its total is printed.
    EXPECT_NE(m.find("TR0000000000000000000001 | 500,00 | 480,00\nAbdurrahmanşah | KARAMUSTAFAO"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("T  O  P  L  A  M  | 900,00 | 20,00 | 880,00"), std::string::npos) << m;

    // Expected point sizes: the 14-character first name and the 12-character surname drop to 6,
    // while the 13- and 11-character ones keep 8.
    struct Ad {
        const char* metin;
        double punto;
    } adlar[] = {
        {"Abdurrahmanşah", 6}, {"Abdurrahmanşa", 8}, {"KARAMUSTAFAO", 6}, {"KARAMUSTAFA", 8}};
    for (const auto& a : adlar) {
        const auto* o = metinBul(b, a.metin);
        ASSERT_NE(o, nullptr) << a.metin;
        EXPECT_DOUBLE_EQ(o->stil.yazi.punto, a.punto) << a.metin;
    }

    // Shown when the setting is on.
    p.KesintileriGos = true;
    // The same data run again with KesintileriGos on: the row now shows the 20,00 deduction
    // between 500,00 and 480,00.
    const auto r2 = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, s);
    EXPECT_NE(qx::rapor::belgeMetni(r2.listeler[0].belge)
                  .find("TR0000000000000000000001 | 500,00 | 20,00 | 480,00"),
              std::string::npos);
}

// One person from the fixture plus 119 inserted by SQL gives 120 rows on letter A, enough for at
// least three pages; checks that the heading repeats on each page and the total appears once, on
// the last page.
TEST(BankaListesi, LongListBreaksPagesAndTotalsOnlyAfterTheLastRow) {
    Kok k;
    k.kisi(2026, 12, {{"NetMaasi", 1000.0}});
    double toplam = 1000;
    {
        // The raw inserts run inside one Islem on Per2026.DB, closed by onayla; each row uses i
        // for PerKodu, SiraNo and GeciciKod, carrying on after the fixture's first code, 1.
        qx::Depo::Islem islem(*k.kurum, {"Per2026.DB"});
        for (int i = 2; i <= 120; ++i) {
            // Worked net: i = 2 gives 1000.02 and i = 120 gives 1001.20; toplam adds the same
            // values and is compared within 1e-6.
            const double net = 1000 + i * 0.01;
            toplam += net;
            k.kurum->calistir(
                "INSERT INTO \"Per2026.DB\" (PerKodu, SiraNo, GeciciKod, Ay, Yil, Durum, Adi, "
                "SoyAdi, Gorevi, BankaAdi, NetMaasi) VALUES (:K, :K, :K, 12, 2026, 'E', 'Ali', "
                "'VELİ', 'Öğretmen', 'A', :N)",
                {{":K", qx::Deger(i)}, {":N", qx::Deger(net)}});
        }
        islem.onayla();
    }
    qx::Parametreler p;
    const auto r = qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, aylik());
    ASSERT_EQ(r.listeler.size(), 1u);
    const auto& b = r.listeler[0].belge;
    ASSERT_GE(b.sayfalar.size(), 3u);
    EXPECT_NEAR(r.listeler[0].netToplami, toplam, 1e-6);
    int basliklar = 0, ozetler = 0;
    std::vector<std::string> son;
    for (std::size_t i = 0; i < b.sayfalar.size(); ++i) {
        // okumaSirasi gives the page's lines in reading order; lines starting with the column
        // heading or the spaced TOPLAM label are counted, and a total found on any page but the
        // last fails the test.
        const auto satirlar = qx::rapor::okumaSirasi(b.sayfalar[i]);
        for (const auto& s : satirlar) {
            if (s.rfind("Sıra No | GÖREVİ", 0) == 0) ++basliklar;
            if (s.rfind("T  O  P  L  A  M", 0) == 0) {
                ++ozetler;
                EXPECT_EQ(i + 1, b.sayfalar.size());
            }
        }
        if (i + 1 == b.sayfalar.size()) son = satirlar;
    }
    // One heading per page shows that the heading is printed again after each page break.
    EXPECT_EQ(basliklar, static_cast<int>(b.sayfalar.size()));
    EXPECT_EQ(ozetler, 1);
    const std::string m = qx::rapor::belgeMetni(b);
    EXPECT_NE(m.find("120 | Öğretmen"), std::string::npos);
    // The 120th row number is printed, and the second page's footer carries the total page count.
    EXPECT_NE(m.find("SayfaNO: 2 / " + std::to_string(b.sayfalar.size())), std::string::npos);
}

// A person dated November 2026 makes a December list fail; a 2025 list fails because the fixture
// only created Per2026.DB; and an institution name other than "K" fails too, each with qx::Hata.
TEST(BankaListesi, RowOfAnotherPeriodOrMissingTableIsRefused) {
    Kok k;
    k.kisi(2026, 11, {{"NetMaasi", 10.0}});
    qx::Parametreler p;
    EXPECT_THROW(qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, aylik()), qx::Hata);
    EXPECT_THROW(qx::BankaListesiHazirla(*k.bordro, *k.kurum, "K", p, aylik(2025)), qx::Hata);
    EXPECT_THROW(qx::BankaListesiHazirla(*k.bordro, *k.kurum, "YOK", p, aylik(2026, 11)), qx::Hata);
}

}  // namespace
