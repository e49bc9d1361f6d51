// `ayar` and the health commands' "aktar" end to end on the demo data: a change with its
// recomputations, a refusal that writes nothing, a list's settings, and a medicine line
// moved into Kesinti6.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/CliCalistir.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using cli_testi::cli;
using cli_testi::Sonuc;

bool var(const Sonuc& c, const std::string& parca) { return c.metin.find(parca) != std::string::npos; }

class AyarSaglikCli : public ::testing::Test {
protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qxcli-ayar-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(kok_);
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
        k_ = " --kok " + kok_.string();
    }
    void TearDown() override { fs::remove_all(kok_); }
    fs::path kok_;
    std::string k_;
};

TEST_F(AyarSaglikCli, AyarYazDenetlerVeYenidenHesaplar) {
    Sonuc c = cli("ayar yaz" + k_ + " KatSayi=0,05 EnYukMemGos=9000");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "MakamTazEY")) << c.metin;
    c = cli("ayar goster" + k_ + " --ekran katsayi");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "OzelHizTazEY      1638,75")) << c.metin;
    EXPECT_TRUE(var(c, "EnYukMemAyl       450")) << c.metin;
    // A refused value among good ones: nothing is written.
    c = cli("ayar yaz" + k_ + " KatSayi=0,06 GelVerBirOran=-3");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, "eksi")) << c.metin;
    c = cli("ayar goster" + k_ + " --ekran katsayi");
    EXPECT_TRUE(var(c, "KatSayi           0,05")) << c.metin;
    EXPECT_NE(cli("ayar yaz" + k_ + " ProgKulSifresi=x").kod, 0);
    // With a password asked for, changing settings needs it.
    c = cli("ayar yaz" + k_ + " --sifre SifreSor=Evet");
    EXPECT_NE(c.kod, 0);  // QXBORDRO_YENI_SIFRE missing
    EXPECT_EQ(::setenv("QXBORDRO_YENI_SIFRE", "gizli", 1), 0);
    c = cli("ayar yaz" + k_ + " --sifre SifreSor=Evet");
    ::unsetenv("QXBORDRO_YENI_SIFRE");
    ASSERT_EQ(c.kod, 0) << c.metin;
    c = cli("ayar yaz" + k_ + " KatSayi=0,07");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, "QXBORDRO_SIFRE")) << c.metin;
    EXPECT_EQ(::setenv("QXBORDRO_SIFRE", "gizli", 1), 0);
    c = cli("ayar yaz" + k_ + " KatSayi=0,07");
    EXPECT_EQ(c.kod, 0) << c.metin;
    c = cli("ayar yaz" + k_ + " --liste KidemLs1 Sigdir=-10 KopyaSayisi=2");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, " %  -10 Küçült")) << c.metin;
    // The monthly print switch takes the check boxes' words; a word it does not know is
    // refused, never read as "Hayır".
    c = cli("ayar yaz" + k_ + " --liste KidemLs1 HerAyYazdir=evet");
    EXPECT_TRUE(var(c, "HerAyYazdir      Evet")) << c.metin;
    EXPECT_NE(cli("ayar yaz" + k_ + " --liste KidemLs1 HerAyYazdir=evt").kod, 0);
    c = cli("ayar goster" + k_ + " --liste KidemLs1");
    ::unsetenv("QXBORDRO_SIFRE");
    EXPECT_TRUE(var(c, "HerAyYazdir      Evet")) << c.metin;
    EXPECT_NE(cli("ayar yaz" + k_ + " --liste KidemLs1 Sigdir=5").kod, 0);
}

TEST_F(AyarSaglikCli, IlacSatiriKesinti6yaAktarilir) {
    Sonuc c = cli("ilac-kesintisi ekle" + k_ + " --eczane 1 --perkodu 3 --tutar 55,50 --ay 12");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(cli("ilac-kesintisi ekle" + k_ + " --eczane 1 --perkodu 3 --tutar 1").kod, 0);
    c = cli("ilac-kesintisi aktar" + k_ + " --ay 12 --deneme");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "deneme")) << c.metin;
    c = cli("ilac-kesintisi aktar" + k_ + " --ay 12");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "55,50")) << c.metin;
    EXPECT_TRUE(var(c, "1 kişinin Kesinti6 alanı değişti")) << c.metin;
    c = cli("ilac-kesintisi toplam" + k_ + " --ay 12 --perkodu 3");
    EXPECT_FALSE(var(c, "<>")) << c.metin;
    c = cli("muayene aktar" + k_ + " --ay 12");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "0 kişinin Kesinti7 alanı")) << c.metin;
}

}  // namespace
