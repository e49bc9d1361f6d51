// `maas-bordrosu` with the difference payroll's settings: days, percent and included items
// reach the engine; options that do not fit the payroll are refused before anything is saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/CliCalistir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "store/Depo.h"

namespace fs = std::filesystem;

namespace {

using cli_testi::cli;
using cli_testi::Sonuc;

// The value after a caption of the command's summary ("  Net ödenecek        192.209,80").
std::string satir(const Sonuc& c, const std::string& baslik) {
    const auto i = c.metin.find(baslik);
    if (i == std::string::npos) return {};
    const auto j = c.metin.find('\n', i);
    std::string v = c.metin.substr(i + baslik.size(), j - i - baslik.size());
    return v.substr(v.find_first_not_of(' '));
}

class MaasBordrosuFark : public ::testing::Test {
protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qxcli-fark-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(kok_);
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
        k_ = "maas-bordrosu --kok " + kok_.string() + " --ay 12 --yil 2026 ";
    }
    void TearDown() override { fs::remove_all(kok_); }
    double farkNetToplami() {
        qx::Depo d(kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO");
        return d.sorgu("SELECT sum(FarkNetUcr) FROM \"Per2026.DB\"").satirlar[0][0].sayi();
    }
    fs::path kok_;
    std::string k_;
};

}  // namespace

TEST_F(MaasBordrosuFark, AyarlarMotoraUlasir) {
    const Sonuc varsayilan = cli(k_ + "--kip fark14");
    ASSERT_EQ(varsayilan.kod, 0) << varsayilan.metin;
    EXPECT_EQ(satir(varsayilan, "Fark günleri"), "14 / 31, faiz %0");
    const double net14 = farkNetToplami();
    ASSERT_GT(net14, 0);

    // Fewer days pay less; the pension contributions taken pay less again.
    const Sonuc on = cli(k_ + "--kip fark14 --fark-gun 10");
    ASSERT_EQ(on.kod, 0) << on.metin;
    const double net10 = farkNetToplami();
    EXPECT_LT(net10, net14);
    const Sonuc emekli = cli(k_ + "--kip fark14 --fark-gun 10 --dahil EmekliKesenegi");
    ASSERT_EQ(emekli.kod, 0) << emekli.metin;
    EXPECT_LT(farkNetToplami(), net10);

    // A 30-day month and ten percent of the net added.
    const Sonuc faiz = cli(k_ + "--kip fark14 --ay-gun 30 --fark-net-yuzde 10");
    ASSERT_EQ(faiz.kod, 0) << faiz.metin;
    EXPECT_EQ(satir(faiz, "Fark günleri"), "14 / 30, faiz %10");
    EXPECT_GT(farkNetToplami(), net14);
}

TEST_F(MaasBordrosuFark, UymayanSeceneklerReddedilir) {
    const Sonuc once = cli(k_ + "--kip fark14");
    ASSERT_EQ(once.kod, 0) << once.metin;
    const double net = farkNetToplami();
    struct Durum {
        const char* argumanlar;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"--fark-gun 10", "yalnız fark bordrolarında"},
        {"--kip fark14 --fark-net-yuzde on", "--fark-net-yuzde"},
        {"--kip fark14 --fark-gun 400", "Farka Esas Gün Sayısı"},
        {"--kip fark14 --ay-gun 0", "--ay-gun"},
        {"--kip fark14 --dahil Yok", "\"Yok\""},
        {"--kip fark14 --dahil HakimTaz", "Hakim Tazminatı"},
    };
    for (const auto& d : durumlar) {
        const Sonuc c = cli(k_ + d.argumanlar);
        EXPECT_NE(c.kod, 0) << d.argumanlar;
        EXPECT_NE(c.metin.find(d.mesaj), std::string::npos) << d.argumanlar << ": " << c.metin;
    }
    EXPECT_EQ(farkNetToplami(), net);  // nothing was saved
}
