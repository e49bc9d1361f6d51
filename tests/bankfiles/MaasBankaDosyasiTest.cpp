// The salary bank file over a small institution built in the test: who is paid, how much,
// through which bank, and how the file reaches the disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

struct GeciciKlasor {
    fs::path yol;
    GeciciKlasor() {
        yol = fs::temp_directory_path() /
              ("qxbanka-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(yol);
        fs::create_directories(yol);
    }
    ~GeciciKlasor() { fs::remove_all(yol); }
};

struct Kisi {
    int sira;
    const char* durum;
    const char* adi;
    const char* soyadi;
    const char* hesap;  // BankaNo: also names the person in the expected lines
    const char* banka;  // BankaAdi letter
    const char* terfi;  // TerfiOzeti
    double net, fark, kesinti1 = 0, ocak = 0;
};

const std::vector<Kisi> kKisiler = {
    {1, "Evet", "Ali", "Kaya", "ALI", "A", "", 1000, 0},
    {2, "Evet", "Şule", "Çınar", "SULE", "B", "J", 2000.5, 300, 100.25, 12.5},
    {3, "Hayır", "Hasan", "Er", "HASAN", "A", "J", 500, 0},
    {4, "Evet", "Zeynep", "Ağ", "ZEYNEP", "A", "J", 0, 150},
    {0, "Evet", "Can", "Öz", "CAN", "G", "", 700, 0, 0, 7},
    {5, "NakEm", "Nuri", "Ak", "NURI", "A", "J", 900, 900},
};

// An institution folder with its year table, and the base folder's institution row.
struct Kurum {
    GeciciKlasor k;
    fs::path bordro = k.yol / "Bordro";
    fs::path kurum = bordro / "Okul";
    Kurum(int yil = 2026, int ay = 1, int bankaSayisi = 1) {
        fs::create_directories(kurum);
        Depo b(bordro);
        b.olustur(BnSnEdOnTablosu());
        Imlec c(b, "BnSnEdOn.DB");
        c.ekle();
        c.yaz("KlasorAdi", "Okul");
        c.yaz("DaireAdi", "Fen Lisesi");
        c.yaz("FirmaKodu", "ANK1234567");
        c.yaz("SubeKodu", "456");
        c.yaz("BorcluHesab", "7654321");
        c.yaz("BorDiskAcik", "Maaş");
        c.yaz("BankaSayisi", bankaSayisi);
        c.yaz("BankaA", "Ziraat");
        c.yaz("BankaB", "Halk");
        c.kaydet();

        Depo d(kurum);
        d.olustur(PersonelTablosu(), PersonelDosyaAdi(yil));
        Imlec p(d, PersonelDosyaAdi(yil));
        for (const Kisi& k : kKisiler) {
            p.ekle();
            p.yaz("SiraNo", k.sira);
            p.yaz("Ay", ay);
            p.yaz("Yil", yil);
            p.yaz("Durum", k.durum);
            p.yaz("Adi", k.adi);
            p.yaz("SoyAdi", k.soyadi);
            p.yaz("BankaNo", k.hesap);
            p.yaz("BankaAdi", k.banka);
            p.yaz("TerfiOzeti", k.terfi);
            p.yaz("NetMaasi", k.net);
            p.yaz("FarkNetUcr", k.fark);
            p.yaz("Kesinti1", k.kesinti1);
            p.yaz("Ocak", k.ocak);
            p.kaydet();
        }
    }
    KurumSatiri satir() {
        Depo b(bordro);
        return kurumSatiriOku(b, "Okul");
    }
    MaasBankaSonucu yaz(int anahtar, const MaasBankaSecenekleri& s, const KesintiHesabi& kes = {}) {
        Depo d(kurum);
        return maasBankaDosyasiHazirla(d, satir(), anahtar, s, kes, Tarih{2026, 1, 9});
    }
};

// Finans Bank lines (account txt 10, amount amt(18)) show plainly who got how much.
std::string finans(std::initializer_list<std::pair<const char*, const char*>> satirlar) {
    std::string out;
    for (auto& [hesap, tutar] : satirlar) {
        std::string h = hesap;
        h.resize(10, ' ');
        std::string t = tutar;
        out += h + std::string(18 - t.size(), '0') + t + "\r\n";
    }
    return out;
}

MaasBankaSecenekleri secenek(MaasBordroKipi kip = MaasBordroKipi::Aylik, bool birlesik = false,
                             bool secili = false, int yil = 2026) {
    MaasBankaSecenekleri s;
    s.yil = yil;
    s.ay = 1;
    s.kip = kip;
    s.birlesik = birlesik;
    s.seciliPersonel = secili;
    return s;
}

TEST(MaasBankaDosyasi, SecimVeOdenecek) {
    Kurum k;
    using K = MaasBordroKipi;
    // In the order of the table (SiraNo), active persons with something to receive.
    EXPECT_EQ(k.yaz(202, secenek()).dosya.icerik,
              finans({{"CAN", "700.00"}, {"ALI", "1000.00"}, {"SULE", "2000.50"}}));
    EXPECT_EQ(k.yaz(202, secenek(K::Fark)).dosya.icerik,
              finans({{"SULE", "300.00"}, {"ZEYNEP", "150.00"}}));
    // Combined list: either amount selects, both are paid.
    EXPECT_EQ(
        k.yaz(202, secenek(K::Aylik, true)).dosya.icerik,
        finans({{"CAN", "700.00"}, {"ALI", "1000.00"}, {"SULE", "2300.50"}, {"ZEYNEP", "150.00"}}));
    EXPECT_EQ(
        k.yaz(202, secenek(K::Fark, true)).dosya.icerik,
        finans({{"CAN", "700.00"}, {"ALI", "1000.00"}, {"SULE", "2300.50"}, {"ZEYNEP", "150.00"}}));
    // Selected persons only.
    EXPECT_EQ(k.yaz(202, secenek(K::Aylik, false, true)).dosya.icerik,
              finans({{"SULE", "2000.50"}}));
    EXPECT_EQ(k.yaz(202, secenek(K::Aylik, true, true)).dosya.icerik,
              finans({{"SULE", "2300.50"}, {"ZEYNEP", "150.00"}}));
    EXPECT_EQ(maasSecimFiltresi(secenek(K::Aylik, true, true)),
              "(Durum= 'E*' ) And TerfiOzeti = 'J*'  And ( NetMaasi <> 0  OR FarkNetUcr > 0  ) ");

    // A difference payroll may leave a person owing (a negative difference): nothing is
    // paid to them, and the others' file is still written. In the combined list it lowers
    // the salary paid.
    {
        Depo d(k.kurum);
        d.calistir("UPDATE \"" + PersonelDosyaAdi(2026) +
                   "\" SET FarkNetUcr = -250 WHERE Adi IN ('Ali', 'Can')");
        d.calistir("UPDATE \"" + PersonelDosyaAdi(2026) +
                   "\" SET FarkNetUcr = -40, NetMaasi = 0 WHERE Adi = 'Zeynep'");
    }
    EXPECT_EQ(k.yaz(202, secenek(K::Fark)).dosya.icerik, finans({{"SULE", "300.00"}}));
    EXPECT_EQ(k.yaz(202, secenek(K::Aylik, true)).dosya.icerik,
              finans({{"CAN", "450.00"}, {"ALI", "750.00"}, {"SULE", "2300.50"}}));
}

TEST(MaasBankaDosyasi, KesintiAnahtari) {
    Kurum k;
    auto s = secenek();
    s.kesinti = true;
    // The paymaster deduction: without a percentage the row's first eight deductions ...
    Parametreler p;
    EXPECT_EQ(k.yaz(202, s, mutemetKesintisiHesabi(p)).dosya.icerik,
              finans({{"CAN", "700.00"}, {"ALI", "1000.00"}, {"SULE", "1900.25"}}));
    // ... with one, that share of the payable, rounded to the cent.
    p.MutemedKesYuz = 12345;  // 1.2345 %
    EXPECT_EQ(k.yaz(202, s, mutemetKesintisiHesabi(p)).dosya.icerik,
              finans({{"CAN", "691.36"}, {"ALI", "987.65"}, {"SULE", "1975.80"}}));
    // The deduction is taken on the payable; off, it is never asked.
    double gorulen = 0;
    s.birlesik = true;
    k.yaz(202, s, [&](const Satir& p, double odenecek) {
        if (p.metin("Adi") == "Şule") gorulen = odenecek;
        return 0.0;
    });
    EXPECT_DOUBLE_EQ(gorulen, 2300.5);
    s.kesinti = false;
    EXPECT_NO_THROW(
        k.yaz(202, s, [](const Satir&, double) -> double { throw Hata("sorulmamalı"); }));
    s.kesinti = true;
    EXPECT_THROW(k.yaz(202, s, {}), Hata);
}

TEST(MaasBankaDosyasi, Oncesi2008AyIadesi) {
    // Before 2008 the monthly payroll pays the month's tax refund too; the deduction is
    // still taken on the payable alone.
    Kurum k(2007);
    auto s = secenek(MaasBordroKipi::Aylik, false, false, 2007);
    EXPECT_EQ(k.yaz(202, s).dosya.icerik,
              finans({{"CAN", "707.00"}, {"ALI", "1000.00"}, {"SULE", "2013.00"}}));
    s.kesinti = true;
    std::vector<double> odenecekler;
    auto f = k.yaz(202, s, [&](const Satir&, double o) {
        odenecekler.push_back(o);
        return o / 10;
    });
    EXPECT_EQ(odenecekler, (std::vector<double>{700, 1000, 2000.5}));
    EXPECT_EQ(f.dosya.icerik, finans({{"CAN", "637.00"}, {"ALI", "900.00"}, {"SULE", "1812.95"}}));
    // Not on the difference payroll.
    EXPECT_EQ(k.yaz(202, secenek(MaasBordroKipi::Fark, false, false, 2007)).dosya.icerik,
              finans({{"SULE", "300.00"}, {"ZEYNEP", "150.00"}}));
}

TEST(MaasBankaDosyasi, BirdenCokBanka) {
    Kurum k(2026, 1, 2);
    auto s = secenek(MaasBordroKipi::Aylik, true);
    EXPECT_THROW(k.yaz(202, s), Hata);  // which bank's persons?
    s.bankaHarfi = 'A';
    // Can's letter is none of the two banks: the file is refused naming him, since a file
    // without him would leave a paid person unpaid.
    try {
        k.yaz(202, s);
        ADD_FAILURE() << "a person without a valid bank letter must block the file";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Can Öz (banka harfi \"G\")"), std::string::npos)
            << e.what();
    }
    {
        Depo d(k.kurum);
        d.calistir("UPDATE \"" + PersonelDosyaAdi(2026) + "\" SET BankaAdi = 'C' WHERE BankaAdi = 'G'");
    }
    s.bankaHarfi = 'A';
    EXPECT_THROW(k.yaz(202, s), Hata) << "C is beyond the two banks";
    {
        Depo d(k.kurum);
        d.calistir("UPDATE \"" + PersonelDosyaAdi(2026) + "\" SET BankaAdi = 'A' WHERE BankaAdi = 'C'");
    }
    auto a = k.yaz(202, s);
    EXPECT_TRUE(a.bankasizlar.empty());
    EXPECT_EQ(a.dosya.icerik, finans({{"CAN", "700.00"}, {"ALI", "1000.00"}, {"ZEYNEP", "150.00"}}));
    s.bankaHarfi = 'B';
    auto b = k.yaz(210, s);  // Garanti: its trailer counts and sums this bank only
    EXPECT_NE(b.dosya.icerik.find(std::string("T") + "0000001" + "000000000002300.50" + "\r\n"),
              std::string::npos);
    EXPECT_EQ(b.dosya.kayitSayisi, 1u);
    s.bankaHarfi = 'C';
    EXPECT_THROW(k.yaz(202, s), Hata);

    // With one bank the letters do not matter and no letter is taken.
    Kurum tek;
    auto t = secenek();
    EXPECT_TRUE(tek.yaz(202, t).bankasizlar.empty());
    t.bankaHarfi = 'A';
    EXPECT_THROW(tek.yaz(202, t), Hata);
}

TEST(MaasBankaDosyasi, DosyaAdiDonemVeAnahtar) {
    Kurum k;
    auto r = k.yaz(201, secenek());
    EXPECT_EQ(r.dosyaAdi, "ANK1234.Txt");
    EXPECT_EQ(r.dosya.icerik.substr(0, 15),
              "ANK12340260115"
              "0");
    EXPECT_EQ(k.yaz(209, secenek()).dosyaAdi, "Maaslar.Txt");
    EXPECT_THROW(k.yaz(6, secenek()), Hata);
    // A period the table has not been carried into.
    auto s = secenek();
    s.ay = 2;
    std::string m;
    try {
        k.yaz(202, s);
    } catch (const Hata& h) {
        m = h.what();
    }
    EXPECT_NE(m.find("1/2026 döneminde"), std::string::npos) << m;
}

std::string oku(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> klasorIcerigi(const fs::path& k) {
    std::vector<std::string> v;
    for (auto& e : fs::directory_iterator(k)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

TEST(BankaDosyasiKaydet, YazarVeBasarisizlikteYarimDosyaBirakmaz) {
    GeciciKlasor k;
    EXPECT_EQ(bankaDosyasiKaydet(k.yol, "Maaslar.Txt", "eski\r\n"), k.yol / "Maaslar.Txt");
    // A second file of the same name (another bank's, last month's) needs consent.
    try {
        bankaDosyasiKaydet(k.yol, "Maaslar.Txt", "yeni\r\n");
        ADD_FAILURE() << "an existing file was replaced without consent";
    } catch (const Hata& h) {
        EXPECT_NE(std::string(h.what()).find("zaten var: " + (k.yol / "Maaslar.Txt").string()),
                  std::string::npos)
            << h.what();
    }
    EXPECT_EQ(oku(k.yol / "Maaslar.Txt"), "eski\r\n");
    EXPECT_EQ(klasorIcerigi(k.yol), std::vector<std::string>{"Maaslar.Txt"});
    EXPECT_EQ(bankaDosyasiKaydet(k.yol, "Maaslar.Txt", "yeni\r\n", true), k.yol / "Maaslar.Txt");
    EXPECT_EQ(oku(k.yol / "Maaslar.Txt"), "yeni\r\n");
    EXPECT_EQ(klasorIcerigi(k.yol), std::vector<std::string>{"Maaslar.Txt"});

    // A folder that does not exist.
    EXPECT_THROW(bankaDosyasiKaydet(k.yol / "yok", "Maaslar.Txt", "x"), Hata);

    // The disk fills up halfway (a file size limit in a child process): the old file stays
    // as it was and no temporary file is left behind.
    std::string buyuk(100000, 'x');
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &r);
        try {
            bankaDosyasiKaydet(k.yol, "Maaslar.Txt", buyuk, true);
        } catch (const Hata& h) {
            std::string m = h.what();
            ::_exit(m.find("Maaslar.Txt yazılamadı") != std::string::npos ? 0 : 2);
        }
        ::_exit(1);
    }
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    ASSERT_TRUE(WIFEXITED(durum));
    EXPECT_EQ(WEXITSTATUS(durum), 0);
    EXPECT_EQ(oku(k.yol / "Maaslar.Txt"), "yeni\r\n");
    EXPECT_EQ(klasorIcerigi(k.yol), std::vector<std::string>{"Maaslar.Txt"});

    // A folder the clerk may not write into.
    const fs::path salt = k.yol / "salt";
    fs::create_directory(salt);
    fs::permissions(salt, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As root every folder is writable: drop to an ordinary user first.
        if (::getuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        try {
            bankaDosyasiKaydet(salt, "Maaslar.Txt", "x");
        } catch (const Hata& h) {
            std::string m = h.what();
            ::_exit(m.find("Maaslar.Txt yazılamadı (dosya açılamadı)") != std::string::npos ? 0
                                                                                            : 2);
        }
        ::_exit(1);
    }
    ::waitpid(pid, &durum, 0);
    ASSERT_TRUE(WIFEXITED(durum));
    EXPECT_EQ(WEXITSTATUS(durum), 0);
    EXPECT_TRUE(fs::is_empty(salt));
    fs::remove(salt);

    // The real name is taken by a folder: reported, nothing left behind.
    fs::create_directory(k.yol / "EkOdeme.Txt");
    EXPECT_THROW(bankaDosyasiKaydet(k.yol, "EkOdeme.Txt", "x"), Hata);
    EXPECT_EQ(klasorIcerigi(k.yol), (std::vector<std::string>{"EkOdeme.Txt", "Maaslar.Txt"}));
}

}  // namespace
