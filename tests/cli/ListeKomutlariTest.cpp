// The list commands on the demo institution as the clerk runs them: every paid person reaches
// a paper of the bank list, and an empty list says so in the program's words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Calistir.h"
#include "store/Depo.h"

namespace fs = std::filesystem;
using qxtest::calistir;
using qxtest::Cikti;

namespace {

class ListeKomutlari : public ::testing::Test {
  protected:
    void SetUp() override {
        ust_ = fs::temp_directory_path() /
               ("qxcli-liste-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ust_);
        fs::create_directories(ust_);
        Cikti c = calistir("demo-kur --kok " + (ust_ / "kok").string());
        ASSERT_EQ(c.kod, 0) << c.metin;
        c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026");  // the month's net pay
        ASSERT_EQ(c.kod, 0) << c.metin;
    }
    void TearDown() override { fs::remove_all(ust_); }
    std::string k() const { return " --kok " + (ust_ / "kok").string(); }
    fs::path bordro() const { return ust_ / "kok" / "KorvatYAZILIM" / "Bordro"; }
    static bool var(const Cikti& c, const std::string& s) {
        return c.metin.find(s) != std::string::npos;
    }

    fs::path ust_;
};

// Two banks, and every paid person under a letter that is neither: nobody is on a bank's
// list, so the "Banka Harfi Eksik" paper is all there is, and it is written.
TEST_F(ListeKomutlari, BankaHarfiEksikOlanlarYineYazilir) {
    long long kisi = 0;
    {
        qx::Depo(bordro()).calistir(
            "UPDATE \"BnSnEdOn.DB\" SET BankaSayisi = 2, BankaB = 'İkinci Banka'");
        qx::Depo v(bordro() / "DEMO");
        v.calistir("UPDATE \"Per2026.DB\" SET BankaAdi = 'C'");
        kisi = v.sorgu("SELECT COUNT(*) AS n FROM \"Per2026.DB\" WHERE NetMaasi > 0 AND "
                       "Durum LIKE 'E%' AND GeciciKod < 9999")
                   .deger(0, "n")
                   .tamsayi();
    }
    ASSERT_GT(kisi, 0);
    const fs::path metin = ust_ / "banka.txt";
    const Cikti c = calistir("banka-listesi" + k() + " --ay 12 --yil 2026 --metin " + metin.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_FALSE(var(c, "Listelenecek kayıt yok.")) << c.metin;
    EXPECT_TRUE(var(c, "Banka Harfi Eksik")) << c.metin;
    EXPECT_TRUE(var(c, "Personel          " + std::to_string(kisi) + "\n")) << c.metin;
    EXPECT_NE(qxtest::dosyaOku(metin).find("BANKA  HARFİ  EKSİK  PERSONEL"), std::string::npos);
}

// A list nobody qualifies for says so as every other document does, and writes no file.
TEST_F(ListeKomutlari, BosListeYazilmaz) {
    qx::Depo(bordro() / "DEMO").calistir("UPDATE \"Per2026.DB\" SET LojmanKirasi = 0");
    const fs::path metin = ust_ / "kira.txt";
    const Cikti c = calistir("liste" + k() + " --ad kira --ay 12 --yil 2026 --metin " + metin.string());
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "Listelenecek kayıt yok.")) << c.metin;
    EXPECT_FALSE(fs::exists(metin));
}

}  // namespace
