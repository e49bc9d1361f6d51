// Entering a period safely: balances fall by what the saved payroll withheld, a failed entry
// leaves the settings file alone, and the institution's row is found as its folder is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "records/KesintiKaydi.h"
#include "settings/ParametreYukle.h"
#include "shell/Donem.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

std::string dosyaOku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Parametreler parametreler() {
    Parametreler p;
    p.MaxCocukSay = 2;
    return p;
}

}  // namespace

TEST(DonemGuvenligi, BalancesFallByWhatTheMonthsPayrollWithheld) {
    Kurulum k("bakiye");
    k.personelTablosu(2026);
    struct {
        int kodu;
        double kalan, taksit;
        std::optional<double> kesilen;  // the "Icr"/"Bor" record of February; none: not saved
        double yeniKalan, yeniTaksit;
        int yeniKesAyi;  // months withheld so far, 2 before
    } const kisiler[] = {
        {1, 250, 100, 100, 150, 100, 3},  // withheld in full
        {2, 250, 100, 40, 210, 100, 3},   // a partial month withheld less
        {3, 250, 100, std::nullopt, 250, 100, 2},  // unpaid leave: nothing saved, nothing paid off
        {4, 60, 60, 60, 0, 0, 0},         // the last instalment
        {5, 250, 100, 0, 250, 100, 2},    // saved, but nothing withheld
    };
    for (const auto& c : kisiler) {
        auto r = Kurulum::kisi(c.kodu, 2, 2026);
        r.yaz("KalanIcra", Deger(c.kalan));
        r.yaz("Icra", Deger(c.taksit));
        r.yaz("KalanAskBorcu", Deger(c.kalan));
        r.yaz("AskBorcu", Deger(c.taksit));
        r.yaz("IcraKesAyi", Deger(2));
        r.yaz("AskBorKesAyi", Deger(2));
        k.kisiEkle(2026, r);
        if (c.kesilen) {
            KesintiYaz(k.kurumDepo(), c.kodu, "Icr", 2026, 2, *c.kesilen);
            KesintiYaz(k.kurumDepo(), c.kodu, "Bor", 2026, 2, *c.kesilen);
        }
    }
    // Another month's and another year's records do not count.
    KesintiYaz(k.kurumDepo(), 3, "Icr", 2026, 1, 100);
    KesintiYaz(k.kurumDepo(), 3, "Bor", 2025, 2, 100);

    Parametreler p = parametreler();
    DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 3, "2026");
    for (const auto& c : kisiler) {
        Imlec r(k.kurumDepo(), "Per2026.DB", "PerKodu = " + std::to_string(c.kodu));
        EXPECT_DOUBLE_EQ(r.sayi("KalanIcra"), c.yeniKalan) << c.kodu;
        EXPECT_DOUBLE_EQ(r.sayi("Icra"), c.yeniTaksit) << c.kodu;
        EXPECT_DOUBLE_EQ(r.sayi("KalanAskBorcu"), c.yeniKalan) << c.kodu;
        EXPECT_DOUBLE_EQ(r.sayi("AskBorcu"), c.yeniTaksit) << c.kodu;
        EXPECT_EQ(r.tamsayi("IcraKesAyi"), c.yeniKesAyi) << c.kodu;
        EXPECT_EQ(r.tamsayi("AskBorKesAyi"), c.yeniKesAyi) << c.kodu;
    }
}

TEST(DonemGuvenligi, AFailedEntryLeavesTheSettingsFileAlone) {
    Kurulum k("ini");
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 2, 2026));
    const std::string ini = "[2025YILI]\r\nBrutAsgUcret=26005,50\r\n";
    {
        std::ofstream f(k.klasorler.ayarlarIni(), std::ios::binary);
        f << ini;
    }
    Parametreler p = parametreler();
    EXPECT_THROW(DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 3, "2026",
                           [](std::size_t, const Satir&) { throw Hata("kesildi"); }),
                 Hata);
    EXPECT_EQ(dosyaOku(k.klasorler.ayarlarIni()), ini);
    // A period that is in writes the year's section as before.
    DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), k.kurum, p, 3, "2026");
    EXPECT_NE(dosyaOku(k.klasorler.ayarlarIni()).find("[2026YILI]"), std::string::npos);
}

TEST(DonemGuvenligi, TheInstitutionsRowIsFoundAsItsFolderIs) {
    Kurulum k("kurum", "OKUL");
    // The folder spelled in lower case finds the row written in upper case.
    EXPECT_EQ(parametreleriYukle(*k.bordro, "okul").DaireAdi, "Deneme Okulu");
    EXPECT_EQ(kurumSatiriAdi(*k.bordro, "Okul").value_or(""), "OKUL");
    // A folder without its row is refused, naming it.
    try {
        parametreleriYukle(*k.bordro, "BASKA");
        FAIL() << "a folder without its row was accepted";
    } catch (const Hata& h) {
        EXPECT_NE(std::string(h.what()).find("\"BASKA\""), std::string::npos) << h.what();
    }

    // Entering a period through the lower-case name carries the summary in the right row.
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 2, 2026));
    Parametreler p = parametreler();
    DonemeGir(k.klasorler, *k.bordro, k.kurumDepo(), "okul", p, 3, "2026");
    EXPECT_DOUBLE_EQ(
        k.bordro->sorgu("SELECT PerSayisi1 FROM \"BnSnEdOn.DB\"").satirlar.at(0).at(0).sayi(), 12);
}
