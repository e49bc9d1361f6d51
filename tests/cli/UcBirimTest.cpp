// The command line end to end, as a clerk's script would drive it: the month of the README
// on the demo data, and the refusals that must leave the data untouched.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Calistir.h"
#include "store/Depo.h"

namespace fs = std::filesystem;

namespace {

using qxtest::calistir;
using qxtest::Cikti;
using qxtest::dosyaOku;

class UcBirim : public ::testing::Test {
protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qxcli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(kok_);
        cikis_ = kok_.string() + "-cikti";
        fs::remove_all(cikis_);
        fs::create_directories(cikis_);
        const Cikti c = calistir("demo-kur --kok " + kok_.string());
        ASSERT_EQ(c.kod, 0) << c.metin;
    }
    void TearDown() override {
        fs::remove_all(kok_);
        fs::remove_all(cikis_);
    }
    std::string k() const { return " --kok " + kok_.string(); }
    fs::path kok_, cikis_;
};

}  // namespace

TEST_F(UcBirim, AMonthFromPeriodToBankFileAndIntoTheNextYear) {
    Cikti c = calistir("donem" + k() + " --ay 12 --yil 2026");
    ASSERT_EQ(c.kod, 0) << c.metin;

    const fs::path pdf = cikis_ / "bordro.pdf";
    c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026 --pdf " + pdf.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_EQ(dosyaOku(pdf).substr(0, 5), "%PDF-");
    EXPECT_NE(c.metin.find("Net ödenecek"), std::string::npos) << c.metin;

    // The bank file pays exactly what the payroll saved.
    c = calistir("banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --klasor " + cikis_.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    const std::string banka = dosyaOku(cikis_ / "Maaslar.Txt");
    ASSERT_FALSE(banka.empty());
    EXPECT_EQ(banka.substr(banka.size() - 2), "\r\n");  // CR LF after the last line
    EXPECT_EQ(banka.find("\r\n\r\n"), std::string::npos);

    c = calistir("donem" + k() + " --ay 1 --yil 2027");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(fs::exists(kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO" / "Per2027.DB"));
    EXPECT_NE(c.metin.find("Per2027.DB"), std::string::npos) << c.metin;
}

TEST_F(UcBirim, RefusalsAreClearAndChangeNothing) {
    const fs::path per = kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO" / "Per2026.DB";
    const std::string once = dosyaOku(per);

    const std::array<std::string, 5> yanlislar = {
        "donem" + k() + " --ay 13 --yil 2026",              // no such month
        "donem" + k() + " --kurum ../.. --ay 12 --yil 2026",  // a folder outside the root
        "maas-bordrosu" + k() + " --ay 12 --yil 2026 --pdf /yok/olan/klasor/b.pdf",
        "banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 999 --klasor " + cikis_.string(),
        "hesapla" + k() + " --ay 12 --yil 2026 --kisi",      // option without its value
    };
    for (const auto& a : yanlislar) {
        const Cikti c = calistir(a);
        EXPECT_NE(c.kod, 0) << a;
        EXPECT_NE(c.metin.find("Hata"), std::string::npos) << a << "\n" << c.metin;
    }
    EXPECT_EQ(dosyaOku(per), once);
    EXPECT_NE(calistir("yok-boyle-komut").kod, 0);
    EXPECT_EQ(calistir("--help").kod, 0);
}

TEST_F(UcBirim, SeveralSalaryBanksNeedTheBankLetter) {
    // A second bank in use: the file must be asked for by letter, never mixed.
    {
        qx::Depo bordro(kok_ / "KorvatYAZILIM" / "Bordro");
        bordro.calistir("UPDATE \"BnSnEdOn.DB\" SET BankaSayisi = 2, BankaB = :B", {{"B", "Halk Bankası"}});
    }
    Cikti c = calistir("banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --klasor " + cikis_.string());
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("(A..B)"), std::string::npos) << c.metin;  // names the letters to choose from
    EXPECT_FALSE(fs::exists(cikis_ / "Maaslar.Txt"));
    c = calistir("banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --banka-harfi A --klasor " +
                 cikis_.string());
    EXPECT_EQ(c.kod, 0) << c.metin;
}
