// The mail and web commands end to end on the demo data: the pay e-mail dry run, the
// information forms, the backup, and the refusals that must come before any work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/CliCalistir.h"
#include "cli/Calistir.h"

namespace fs = std::filesystem;

namespace {

using cli_testi::cli;

// Each test gets a fresh demo root named by process id and test name. k_ adds that root and the
// December 2026 period to every command.
class EPostaCli : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() / ("qxcli-eposta-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
        k_ = " --kok " + kok_.string() + " --ay 12 --yil 2026";
    }
    void TearDown() override { fs::remove_all(kok_); }
    fs::path kok_;
    std::string k_;
};

// The dry run writes one message file per person into the folder. Every file must carry the given
// sender, and the reported "N gönderildi" must equal the number of files. People without an
// address are reported as skipped instead.
TEST_F(EPostaCli, DenemeHerKisiyeEmlYazarAdresiOlmayanlariAtlar) {
    const fs::path klasor = kok_ / "eml";
    fs::create_directories(klasor);
    const auto r = cli("eposta" + k_ + " --deneme --klasor " + klasor.string() + " --gonderen muhasebe@example.org");
    ASSERT_EQ(r.kod, 0) << r.metin;
    EXPECT_NE(r.metin.find("atlandı (e-posta adresi yok)"), std::string::npos) << r.metin;
    std::size_t n = 0;
    for (const auto& g : fs::directory_iterator(klasor)) {
        ++n;
        EXPECT_NE(qxtest::dosyaOku(g.path()).find("From: <muhasebe@example.org>"), std::string::npos);
    }
    EXPECT_GT(n, 0u);
    EXPECT_NE(r.metin.find(std::to_string(n) + " gönderildi"), std::string::npos) << r.metin;
}

// Port 1 on localhost is unreachable. Both refusals happen before any connection is tried.
TEST_F(EPostaCli, ParolaKomutSatirindanAlinmazSifreliSunucuGerekir) {
    // No terminal, no variable: refused before anything is sent.
    auto r = cli("eposta" + k_ + " --sunucu 127.0.0.1:1 --kullanici kurum@example.org");
    EXPECT_NE(r.kod, 0);
    EXPECT_NE(r.metin.find("QXBORDRO_SMTP_SIFRE"), std::string::npos) << r.metin;
    r = cli("eposta" + k_ + " --sunucu 127.0.0.1:1 --kullanici kurum@example.org --sifre x");
    EXPECT_NE(r.kod, 0);
    // A server that cannot be reached: each person fails by name, the run reports it.
    r = qxtest::calistir("eposta" + k_ + " --sunucu 127.0.0.1:1 --kullanici kurum@example.org --kime 1 --kime 2",
                         "QXBORDRO_SMTP_SIFRE=gizli");
    EXPECT_EQ(r.kod, 2) << r.metin;
    EXPECT_NE(r.metin.find("GÖNDERİLEMEDİ"), std::string::npos) << r.metin;
    EXPECT_EQ(r.metin.find("gizli"), std::string::npos);
}

// Form 1 writes a text file with its heading and the tax base total, while form 3 is refused. The
// backup must create the archive and report that it was checked ("denetlendi").
TEST_F(EPostaCli, BilgiFormuVeYedek) {
    auto r = cli("bilgi-formu" + k_ + " --form 1 --metin " + (kok_ / "f1.txt").string());
    ASSERT_EQ(r.kod, 0) << r.metin;
    const std::string f1 = qxtest::dosyaOku(kok_ / "f1.txt");
    EXPECT_NE(f1.find("FORM1"), std::string::npos);
    EXPECT_NE(f1.find("Toplam Vergi Matrahı"), std::string::npos);
    r = cli("bilgi-formu" + k_ + " --form 3 --metin " + (kok_ / "f.txt").string());
    EXPECT_NE(r.kod, 0);

    const fs::path yedek = kok_ / "yedek.tar.gz";
    r = cli("yedek --kok " + kok_.string() + " --hedef " + yedek.string());
    ASSERT_EQ(r.kod, 0) << r.metin;
    EXPECT_TRUE(fs::exists(yedek));
    EXPECT_NE(r.metin.find("denetlendi"), std::string::npos);
}

}  // namespace
