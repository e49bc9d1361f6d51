// The promotion and allowance commands on a demo root: a preview writes nothing, a wrong
// amount is refused before anything is written, and a real run reaches the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "CliCalistir.h"
#include "store/Depo.h"

namespace fs = std::filesystem;
using cli_testi::cli;

namespace {

class TerfiKomutlari : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() / ("qxterfikomut-" + std::to_string(::getpid()));
        fs::remove_all(kok_);
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
    }
    void TearDown() override { fs::remove_all(kok_); }
    // FarkNetUcr of the demo's person 7 (the one with promotion rows) and of person 1.
    std::pair<double, double> farkNet() {
        qx::Depo d(kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO");
        const auto r = d.sorgu(
            "SELECT PerKodu, FarkNetUcr FROM \"Per2026.DB\" WHERE PerKodu IN (1, 7) ORDER BY PerKodu");
        return {r.satirlar.at(1)[1].sayi(), r.satirlar.at(0)[1].sayi()};
    }
    std::string ortak() const { return " --kok " + kok_.string() + " --ay 12 --yil 2026"; }
    fs::path kok_;
};

TEST_F(TerfiKomutlari, OnizlemeYazmazGercekCalismaYazar) {
    const auto once = farkNet();
    auto c = cli("terfi-bordrosu" + ortak() + " --kaydetme");
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("Terfi satırı        2"), std::string::npos) << c.metin;
    EXPECT_EQ(farkNet(), once);
    c = cli("terfi-bordrosu" + ortak());
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(farkNet().first, once.first);

    c = cli("hazirlik-odenegi" + ortak() + " --tutar abc");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("\"Ödenek Tutarı\""), std::string::npos) << c.metin;
    c = cli("hazirlik-odenegi" + ortak() + " --tutar 412,50");
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_DOUBLE_EQ(farkNet().second, 412.50 - 3.13);  // person 1 is a teacher
    EXPECT_EQ(farkNet().first, 412.50 - 3.13);          // person 7 too ("Evet")

    const fs::path csv = kok_ / "terfi.csv";
    c = cli("terfi-listesi" + ortak() + " --csv " + csv.string());
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("Kademe Terfisi"), std::string::npos) << c.metin;
    std::ifstream f(csv);
    const std::string icerik((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(icerik.find("Yeni Derece-Kademe"), std::string::npos) << icerik;
    EXPECT_NE(icerik.find("Kademe Terfisi"), std::string::npos) << icerik;
}

}  // namespace
