// The command line as a new user and a careful clerk meet it: the data root found without
// --kok or given relative, the program password on every data command, periods out of order
// and January without the year's figures, bank files never replaced silently, and an
// institution larger than 9,998 persons paid in full.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Calistir.h"
#include "shell/Sifre.h"
#include "store/Depo.h"

namespace fs = std::filesystem;
using qxtest::calistir;
using qxtest::Cikti;
using qxtest::dosyaOku;

namespace {

class YeniKullanici : public ::testing::Test {
protected:
    void SetUp() override {
        ust_ = fs::temp_directory_path() /
               ("qxcli-yeni-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ust_);
        fs::create_directories(ust_);
        kok_ = ust_ / "kok";
        cikis_ = ust_ / "cikti";
        fs::create_directories(cikis_);
    }
    void TearDown() override { fs::remove_all(ust_); }
    void kur(const std::string& ek = "") {
        const Cikti c = calistir("demo-kur --kok " + kok_.string() + ek);
        ASSERT_EQ(c.kod, 0) << c.metin;
    }
    std::string k() const { return " --kok " + kok_.string(); }
    fs::path bordro() const { return kok_ / "KorvatYAZILIM" / "Bordro"; }
    fs::path per(int yil) const { return bordro() / "DEMO" / ("Per" + std::to_string(yil) + ".DB"); }
    static bool var(const Cikti& c, const std::string& s) {
        return c.metin.find(s) != std::string::npos;
    }

    fs::path ust_, kok_, cikis_;
};

}  // namespace

TEST_F(YeniKullanici, RootFromTheEnvironmentOrRelativeForEveryCommand) {
    kur();
    const std::string cd = "cd " + ust_.string() + " &&";
    // A relative root: the period, the payroll with a relative output file, the bank list.
    Cikti c = calistir("donem --kok kok --ay 12 --yil 2026", cd);
    ASSERT_EQ(c.kod, 0) << c.metin;
    c = calistir("maas-bordrosu --kok kok --ay 12 --yil 2026 --metin cikti/b.txt", cd);
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_FALSE(dosyaOku(cikis_ / "b.txt").empty());
    c = calistir("banka-listesi --kok ./kok --ay 12 --yil 2026", cd);
    EXPECT_EQ(c.kod, 0) << c.metin;

    // No --kok: QXBORDRO_KOK, absolute or relative, as the desktop program finds it.
    const std::vector<std::string> ortamlar = {"QXBORDRO_KOK=" + kok_.string(),
                                               "cd " + ust_.string() + " && QXBORDRO_KOK=kok"};
    const std::vector<std::string> komutlar = {
        "parametreler", "donem --ay 12 --yil 2026", "banka-listesi --ay 12 --yil 2026",
        "emekli-icmal --yil 2026 --metin " + (cikis_ / "e.txt").string(), "eczane liste"};
    for (const auto& ortam : ortamlar) {
        for (const auto& komut : komutlar) {
            c = calistir(komut, ortam);
            EXPECT_EQ(c.kod, 0) << ortam << " " << komut << "\n" << c.metin;
        }
    }
    // Without either, the default folder below HOME; naming it in the error.
    c = calistir("parametreler", "env -u QXBORDRO_KOK -u XDG_DATA_HOME HOME=" + ust_.string());
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, (ust_ / ".local/share/QXBordro").string())) << c.metin;
}

TEST_F(YeniKullanici, EveryDataCommandChecksThePassword) {
    kur();
    {
        qx::Depo d(bordro());
        qx::SifreBelirle(d, "Gizli-7");
        d.calistir("UPDATE \"SabitBil.DB\" SET SifreSor = 1");
    }
    const std::string e = (cikis_ / "x.txt").string();
    const std::vector<std::string> komutlar = {
        "donem" + k() + " --ay 12 --yil 2026",
        "terfi" + k() + " --ay 12 --yil 2026 --kisi 1 --tur normal --baslangic 01.12.2026",
        "parametreler" + k(),
        "hesapla" + k() + " --kurum DEMO --ay 12 --yil 2026 --kisi 1",
        "maas-bordrosu" + k() + " --ay 12 --yil 2026 --metin " + e,
        "banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --klasor " + cikis_.string(),
        "banka-listesi" + k() + " --ay 12 --yil 2026 --metin " + e,
        "odeme-emri" + k() + " --ay 12 --yil 2026 --metin " + e,
        "emekli-kesinti" + k() + " --yil 2026",
        "emekli-icmal" + k() + " --yil 2026 --metin " + e,
        "eczane liste" + k(),
        "ilac-kesintisi liste" + k(),
        "eczane-listesi" + k() + " --tur isim --ay 12 --yil 2026 --metin " + e,
        "muayene liste" + k(),
        "muayene-listesi" + k() + " --tur muayene --ay 12 --yil 2026 --metin " + e,
    };
    const std::string once = dosyaOku(per(2026));
    for (const auto& komut : komutlar) {
        Cikti c = calistir(komut, "QXBORDRO_SIFRE=gizli-7");  // case matters
        EXPECT_NE(c.kod, 0) << komut << "\n" << c.metin;
        EXPECT_TRUE(var(c, qx::kYanlisSifre)) << komut << "\n" << c.metin;
        c = calistir(komut, "env -u QXBORDRO_SIFRE");  // no terminal to ask on
        EXPECT_NE(c.kod, 0) << komut;
        EXPECT_TRUE(var(c, "QXBORDRO_SIFRE")) << komut << "\n" << c.metin;
    }
    EXPECT_FALSE(fs::exists(e));
    EXPECT_FALSE(fs::exists(cikis_ / "Maaslar.Txt"));
    EXPECT_EQ(dosyaOku(per(2026)), once);

    const Cikti c = calistir("donem" + k() + " --ay 12 --yil 2026", "QXBORDRO_SIFRE=Gizli-7");
    EXPECT_EQ(c.kod, 0) << c.metin;
}

TEST_F(YeniKullanici, PeriodsOutOfOrderNeedForceAndJanuaryNamesWhatIsMissing) {
    kur();
    Cikti c = calistir("donem" + k() + " --ay 12 --yil 2026");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_FALSE(var(c, "Yeni yılın bilgileri eksik"));

    // Backward: refused, nothing changed; with --zorla entered, with the warning.
    const std::string once = dosyaOku(per(2026));
    c = calistir("donem" + k() + " --ay 10 --yil 2026");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, "Aralık 2026")) << c.metin;
    EXPECT_TRUE(var(c, "--zorla")) << c.metin;
    EXPECT_EQ(dosyaOku(per(2026)), once);
    c = calistir("donem" + k() + " --ay 10 --yil 2026 --zorla");
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "Uyarı: Personel kayıtları Aralık 2026")) << c.metin;

    // January of a year whose figures were not entered: every missing one is named, and the
    // period is still entered.
    c = calistir("donem" + k() + " --ay 1 --yil 2027");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c, "Yeni yılın bilgileri eksik")) << c.metin;
    EXPECT_TRUE(var(c, "2027 yılının brüt asgari ücreti")) << c.metin;
    EXPECT_TRUE(var(c, "2027 yılının gelir vergisi dilimleri (2026 yılındakilerle aynı)"))
        << c.metin;
    EXPECT_TRUE(var(c, "Ocak ayı maaş ve yan ödeme katsayıları (2026 yılındakilerle aynı)"))
        << c.metin;

    // Skipping February: its promotions would never fall due.
    const std::string ocak = dosyaOku(per(2027));
    c = calistir("donem" + k() + " --ay 3 --yil 2027");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, "Şubat 2027 atlanır")) << c.metin;
    EXPECT_EQ(dosyaOku(per(2027)), ocak);
    EXPECT_EQ(calistir("donem" + k() + " --ay 2 --yil 2027").kod, 0);
}

TEST_F(YeniKullanici, ASecondBankFileOfTheSameNameNeedsConsent) {
    kur();
    {
        qx::Depo d(bordro());
        d.calistir("UPDATE \"BnSnEdOn.DB\" SET BankaSayisi = 2, BankaB = :B", {{"B", "İş Bankası"}});
    }
    const std::string banka = "banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --klasor " +
                              cikis_.string() + " --banka-harfi ";
    Cikti c = calistir(banka + "A");
    ASSERT_EQ(c.kod, 0) << c.metin;
    const std::string ilk = dosyaOku(cikis_ / "Maaslar.Txt");
    c = calistir(banka + "B");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c, "zaten var")) << c.metin;
    EXPECT_TRUE(var(c, "--uzerine-yaz")) << c.metin;
    EXPECT_EQ(dosyaOku(cikis_ / "Maaslar.Txt"), ilk);
    c = calistir(banka + "B --uzerine-yaz");
    EXPECT_EQ(c.kod, 0) << c.metin;
}

TEST_F(YeniKullanici, EmptyDocumentsSaySo) {
    kur();
    {
        qx::Depo d(bordro() / "DEMO");
        d.calistir("UPDATE \"Per2026.DB\" SET TerfiOzeti = ''");
    }
    const fs::path metin = cikis_ / "bos.txt";
    for (const std::string& komut : {std::string("maas-bordrosu"), std::string("banka-listesi")}) {
        const Cikti c = calistir(komut + k() + " --ay 12 --yil 2026 --secili --metin " + metin.string());
        EXPECT_EQ(c.kod, 0) << komut << "\n" << c.metin;
        EXPECT_TRUE(var(c, "Listelenecek kayıt yok.")) << komut << "\n" << c.metin;
        EXPECT_FALSE(fs::exists(metin)) << komut;
    }
    // A month without medicine lines, and a kind of payroll never run: no page of dashes.
    for (const std::string& komut :
         {std::string("eczane-listesi --tur ek2 --ay 11"), std::string("muayene-listesi --tur muayene --ay 11"),
          std::string("odeme-emri --tur nobet --ay 12"), std::string("terfi-listesi --ay 12 --secili")}) {
        const Cikti c = calistir(komut + k() + " --yil 2026 --metin " + metin.string());
        EXPECT_EQ(c.kod, 0) << komut << "\n" << c.metin;
        EXPECT_TRUE(var(c, "Listelenecek kayıt yok.")) << komut << "\n" << c.metin;
        EXPECT_FALSE(fs::exists(metin)) << komut;
    }
}

// More rows than the old "not on the payroll" marker: everyone is paid, listed and in the
// bank file, both from the numbers the rows were stored with and after the period entry
// numbers them again.
TEST_F(YeniKullanici, TwelveThousandPersonsAreAllPaid) {
    kur(" --kisi 11975");
    std::size_t maasAlan = 0;
    {
        qx::Depo d(bordro() / "DEMO");
        ASSERT_EQ(d.sorgu("SELECT count(*) AS n FROM \"Per2026.DB\"").deger(0, "n").tamsayi(), 12000);
        maasAlan = static_cast<std::size_t>(
            d.sorgu("SELECT count(*) AS n FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'")
                .deger(0, "n")
                .tamsayi());
    }
    ASSERT_GT(maasAlan, 11000u);
    for (const bool donemeGirildi : {false, true}) {
        SCOPED_TRACE(donemeGirildi ? "after the period entry" : "as stored");
        if (donemeGirildi) {
            ASSERT_EQ(calistir("donem" + k() + " --ay 12 --yil 2026").kod, 0);
        }
        Cikti c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026");
        ASSERT_EQ(c.kod, 0) << c.metin;
        EXPECT_TRUE(var(c, "Personel            " + std::to_string(maasAlan) + "\n")) << c.metin;

        c = calistir("banka-listesi" + k() + " --ay 12 --yil 2026");
        ASSERT_EQ(c.kod, 0) << c.metin;
        EXPECT_TRUE(var(c, "Personel          " + std::to_string(maasAlan) + "\n")) << c.metin;

        c = calistir("banka-dosyasi" + k() + " --ay 12 --yil 2026 --banka 204 --uzerine-yaz --klasor " +
                     cikis_.string());
        ASSERT_EQ(c.kod, 0) << c.metin;
        const std::string dosya = dosyaOku(cikis_ / "Maaslar.Txt");
        std::size_t satir = 0;
        for (std::size_t i = dosya.find("\r\n"); i != std::string::npos; i = dosya.find("\r\n", i + 2))
            ++satir;
        const std::size_t kayit = std::stoul(c.metin.substr(c.metin.find('\n') + 1));
        EXPECT_EQ(kayit, maasAlan) << c.metin;
        EXPECT_GE(satir, kayit);  // one line a person, besides the layout's own lines
    }
}
