// The command line end to end, as a clerk's script would drive it: the month of the README
// on the demo data, and the refusals that must leave the data untouched.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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
               ("qxcli-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

// A header field given on the command line is stored as the screen stores it and prints on
// the document; the demo's December order balances, a line changed by hand is told.
TEST_F(UcBirim, PaymentOrderHeaderFieldAndBalance) {
    ASSERT_EQ(calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026").kod, 0);
    const fs::path metin = cikis_ / "odeme.txt";
    Cikti c = calistir("odeme-emri" + k() + " --ay 12 --yil 2026 --alan \"itaamiri=ayşe nur yılmaz\"" +
                       " --metin " + metin.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("\"Ayşe Nur YILMAZ\" yazıldı"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("Borç ve alacak toplamları tutuyor."), std::string::npos) << c.metin;
    EXPECT_NE(dosyaOku(metin).find("Ayşe Nur YILMAZ"), std::string::npos);

    c = calistir("odeme-emri" + k() + " --ay 12 --yil 2026 --alan Yok=1");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("\"Yok\" alanı yok"), std::string::npos) << c.metin;

    // A line is changed with the amount typed as on the screen; a call naming no change is refused.
    c = calistir("odeme-emri-satiri" + k() + " --sira 1 --no 1 --hesap 830");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("Değiştirilecek bir şey verilmedi"), std::string::npos) << c.metin;
    c = calistir("odeme-emri-satiri" + k() + " --sira 1 --no 1 --hesap 830 --borc 1.234,56");
    ASSERT_EQ(c.kod, 0) << c.metin;
    const auto borc = qx::Depo(kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO")
                          .sorgu("SELECT Borc FROM \"NakitBil.DB\" WHERE SiraNo = 1 AND NakitNo = 1 "
                                 "AND HesapNo = '830'");
    ASSERT_EQ(borc.satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(borc.satirlar[0][0].sayi(), 1234.56);
    c = calistir("odeme-emri" + k() + " --ay 12 --yil 2026");
    EXPECT_NE(c.metin.find("Uyarı: Borç ve alacak toplamları tutmuyor"), std::string::npos) << c.metin;
}

TEST_F(UcBirim, AMonthFromPeriodToBankFileAndIntoTheNextYear) {
    Cikti c = calistir("donem" + k() + " --ay 12 --yil 2026");
    ASSERT_EQ(c.kod, 0) << c.metin;

#ifdef QX_CLI_PDF_YOK
    // A build without the screens writes no PDF: the text dump stands in.
    const fs::path cikti = cikis_ / "bordro.txt";
    c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026 --metin " + cikti.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_EQ(dosyaOku(cikti).substr(0, 9), "=== Sayfa");
#else
    const fs::path pdf = cikis_ / "bordro.pdf";
    c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026 --pdf " + pdf.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_EQ(dosyaOku(pdf).substr(0, 5), "%PDF-");
#endif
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

TEST_F(UcBirim, PersonelEkleDuzeltVeBordroda) {
    ASSERT_EQ(calistir("donem" + k() + " --ay 12 --yil 2026").kod, 0);
    const fs::path per = kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO" / "Per2026.DB";
    const std::string once = dosyaOku(per);
    // Refused values save nothing: a wrong date, a wrong identity number, a missing start date.
    for (const std::string& a : {std::string(" Adi=ali SoyAdi=veli IseGirTar=31.02.2025"),
                                 std::string(" Adi=ali SoyAdi=veli IseGirTar=01.02.2025 TcKimNo=12345678901"),
                                 std::string(" Adi=ali SoyAdi=veli")}) {
        const Cikti c = calistir("personel ekle" + k() + " --ay 12 --yil 2026" + a);
        EXPECT_NE(c.kod, 0) << a;
        EXPECT_NE(c.metin.find("Hata"), std::string::npos) << c.metin;
    }
    EXPECT_EQ(dosyaOku(per), once);

    Cikti c = calistir("personel ekle" + k() +
                       " --ay 12 --yil 2026 Adi='zehra nur' SoyAdi=çakır Gorevi=memur IseGirTar=01.09.2025"
                       " MaDerece=9 MaKademe=1 Kidemi=1 MedeniHali=bekar YanOdTaz=800");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("Zehra Nur"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("ÇAKIR"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("Bekar"), std::string::npos) << c.metin;

    // Raising seniority twice on a person on the payroll adds one year's increase.
    c = calistir("personel duzelt" + k() + " --ay 12 --yil 2026 --kisi 2 Kidemi=20");
    ASSERT_EQ(c.kod, 0) << c.metin;
    c = calistir("personel duzelt" + k() + " --ay 12 --yil 2026 --kisi 2 Kidemi=20");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("KidemArt       20\n"), std::string::npos) << c.metin;

    const fs::path metin = cikis_ / "bordro.txt";
    c = calistir("maas-bordrosu" + k() + " --ay 12 --yil 2026 --kaydetme --metin " + metin.string());
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(dosyaOku(metin).find("Zehra Nur ÇAKIR"), std::string::npos);
}

// The side payrolls as a script drives them: hours typed in, the JSON of the run, printing
// twice giving the same tax, and a bad value refused before anything is written.
TEST_F(UcBirim, SidePayrollsHoursJsonAndRefusals) {
    ASSERT_EQ(calistir("donem" + k() + " --ay 12 --yil 2026").kod, 0);
    const std::string j1 = (cikis_ / "ekders1.json").string(), j2 = (cikis_ / "ekders2.json").string();

    Cikti c = calistir("ek-ders" + k() + " --ay 12 --yil 2026 --saat 1:7,5:0");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("\"Gündüz\" alanına yalnızca tam sayı"), std::string::npos) << c.metin;
    c = calistir("ek-ders" + k() + " --ay 12 --yil 2026 --saat 1:3:0 --kaydetme");
    EXPECT_NE(c.kod, 0);

    c = calistir("ek-ders" + k() + " --ay 12 --yil 2026 --saat 1:3:1 --json " + j1);
    ASSERT_EQ(c.kod, 0) << c.metin;
    c = calistir("ek-ders" + k() + " --ay 12 --yil 2026 --json " + j2);
    ASSERT_EQ(c.kod, 0) << c.metin;
    const auto a = nlohmann::json::parse(dosyaOku(j1)), b = nlohmann::json::parse(dosyaOku(j2));
    ASSERT_FALSE(a["kisiler"].empty());
    const auto& kisi = a["kisiler"][0];
    EXPECT_EQ(kisi["perKodu"], 1);
    EXPECT_EQ(kisi["gunduzSaati"], 3);
    EXPECT_EQ(kisi["geceSaati"], 1);
    EXPECT_EQ(kisi["yazilan"]["EkDersVeEsT"], kisi["brut"]);
    EXPECT_EQ(kisi["yazilan"]["EkDersUcreti"], kisi["net"]);
    // The second print counts no extra lesson pay twice.
    EXPECT_EQ(a["kisiler"], b["kisiler"]);
    EXPECT_EQ(a["toplam"], b["toplam"]);

    const std::string jn = (cikis_ / "nobet.json").string();
    c = calistir("nobet" + k() + " --ay 12 --yil 2026 --icap --json " + jn);
    ASSERT_EQ(c.kod, 0) << c.metin;
    const auto n = nlohmann::json::parse(dosyaOku(jn));
    ASSERT_FALSE(n["kisiler"].empty());
    for (const auto& x : n["kisiler"]) {
        EXPECT_GT(x["icapSaati"].get<int>(), 0);
        EXPECT_EQ(x["yazilan"], nlohmann::json::object());  // the duty payroll stores nothing
    }
    EXPECT_EQ(n["toplam"]["odenecek"], n["toplam"]["icapTutari"]);
}

// Institutions from the shell: created from the templates, listed at once; the same name
// again is refused and copies nothing.
TEST_F(UcBirim, KurumEkleVeListe) {
    Cikti c = calistir("kurum ekle" + k() + " --ad \"cumhuriyet anadolu lisesi\" --yil 2026");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("CumAnaLis01  "), std::string::npos) << c.metin;
    const fs::path bordro = kok_ / "KorvatYAZILIM" / "Bordro";
    EXPECT_TRUE(fs::exists(bordro / "CumAnaLis01" / "Per2026.DB"));
    std::size_t klasorler = 0;
    for (const auto& e : fs::directory_iterator(bordro)) klasorler += e.is_directory();
    c = calistir("kurum ekle" + k() + " --ad \"Cumhuriyet Anadolu Lisesi\" --yil 2026");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("zaten var"), std::string::npos) << c.metin;
    std::size_t sonra = 0;
    for (const auto& e : fs::directory_iterator(bordro)) sonra += e.is_directory();
    EXPECT_EQ(sonra, klasorler);
    c = calistir("kurum liste" + k());
    EXPECT_NE(c.metin.find("Cumhuriyet Anadolu Lisesi"), std::string::npos) << c.metin;
}

// The main screen's commands: removed and brought back, a column view cell with its
// recomputation, and the promotion rows with their refusals and deletion.
TEST_F(UcBirim, AnaEkranVeTerfiKomutlari) {
    const std::string d = k() + " --ay 12 --yil 2026";
    ASSERT_EQ(calistir("ana-ekran sil" + d + " --kisi 1").kod, 0);
    Cikti c = calistir("ana-ekran silinenler" + d);
    EXPECT_NE(c.metin.find("Ahmet YILMAZ"), std::string::npos) << c.metin;
    ASSERT_EQ(calistir("ana-ekran gerial" + d + " --kisi 1").kod, 0);
    c = calistir("ana-ekran silinenler" + d);
    EXPECT_EQ(c.metin.find("Ahmet YILMAZ"), std::string::npos) << c.metin;

    c = calistir("ana-ekran sutun --gorunum iade" + d + " --kisi 1 --alan IadeEsasTutA --deger 60");
    ASSERT_EQ(c.kod, 0) << c.metin;
    // December 2026: the rate is kept, and no allowance is due any more.
    EXPECT_NE(c.metin.find("  60  0\n"), std::string::npos) << c.metin;
    c = calistir("ana-ekran sutun --gorunum kesinti" + d + " --kisi 1 --alan Kesinti1 --deger abc");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("Kesinti1"), std::string::npos) << c.metin;

    // The list's search, selection mark and renumbering.
    c = calistir("ana-ekran liste" + d + " --ara ay");
    EXPECT_NE(c.metin.find("Ayşe KAYA"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("Hüseyin AYDIN"), std::string::npos) << c.metin;
    EXPECT_EQ(c.metin.find("Ahmet YILMAZ"), std::string::npos) << c.metin;
    EXPECT_NE(calistir("ana-ekran sec" + d + " --kisi 1").metin.find("Personel seçildi."), std::string::npos);
    c = calistir("ana-ekran secim-iptal" + d);
    EXPECT_NE(c.metin.find("Seçimi kaldırılan personel: 1"), std::string::npos) << c.metin;
    ASSERT_EQ(calistir("ana-ekran sirala" + d + " --sira soyadi").kod, 0);
    c = calistir("ana-ekran liste" + d);
    EXPECT_LT(c.metin.find("Nurcan AKTAŞ"), c.metin.find("Ahmet YILMAZ")) << c.metin;
    EXPECT_NE(calistir("ana-ekran sirala" + d + " --sira yas").kod, 0);

    const std::string t = "terfi" + d + " --kisi 1 --tur normal";
    c = calistir(t + " --baslangic 10.10.2026 --kademe 5");  // grade 1 has four steps
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("1. derece 5. kademe"), std::string::npos) << c.metin;
    c = calistir(t + " --baslangic 10.10.2025");
    EXPECT_NE(c.kod, 0);
    c = calistir(t + " --baslangic 10.10.2026 --derece 1 --kademe 3");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("Yazılan terfi satırı: 3"), std::string::npos) << c.metin;
    c = calistir("terfi sil" + k() + " --kisi 1 --ay 11 --tur ME");
    EXPECT_NE(c.metin.find("Silinen terfi satırı: 1"), std::string::npos) << c.metin;
    c = calistir("terfi sil" + k() + " --kisi 1");
    EXPECT_NE(c.metin.find("Silinen terfi satırı: 2"), std::string::npos) << c.metin;
}
