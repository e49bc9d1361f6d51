// The monthly side lists on the demo institution after its December payroll: totals against
// what the payroll saved, the bank letter check, and the exported workbook read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bankfiles/MaasBankaDosyasi.h"
#include "lists/ListeOrtami.h"
#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "lists/Listeler.h"
#include "payroll/BankaListesi.h"
#include "payroll/MaasBordrosu.h"
#include "report/model/DisariAktar.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace fs = std::filesystem;

namespace {

using Listeler = qxtest::DemoListeleri;

double tabloToplami(const qx::rapor::Belge& b) {
    double t = 0;
    for (const auto& tb : b.tablolar) t += tb.toplam(tb.sutunlar.size() - 1);
    return t;
}

std::string belgeMetniniAl(const qx::rapor::Belge& b) { return qx::rapor::belgeMetni(b); }

// Each union's list sums to that union's dues on the payroll rows; the list's printed total
// is the table's.
TEST_F(Listeler, SendikaListeleriSendikaKesintilerineEsit) {
    const qx::rapor::Belge b = qx::listeHazirla("sendika", baglam());
    ASSERT_FALSE(b.tablolar.empty()) << "the demo has union members";
    const std::string harfler = "ABCDEFGHI";
    std::size_t i = 0;
    for (char h : harfler) {
        const double beklenen =
            sql(std::string("SELECT COALESCE(SUM(SendikaKes),0) AS t FROM \"Per2026.DB\" WHERE "
                            "SendikaKes > 0 AND Durum LIKE 'E%' AND GeciciKod < 9999 AND "
                            "SendikaAdi LIKE '") + h + "%'");
        if (beklenen == 0) continue;
        ASSERT_LT(i, b.tablolar.size()) << h;
        const auto& tb = b.tablolar[i++];
        EXPECT_NEAR(tb.toplam(tb.sutunlar.size() - 1), beklenen, 0.005) << h;
    }
    EXPECT_EQ(i, b.tablolar.size()) << "no list for a union without dues";
    const std::string m = belgeMetniniAl(b);
    EXPECT_NE(m.find("MEMUR  SENDİKA  TEVKİFAT  LİSTESİ"), std::string::npos);
    EXPECT_NE(m.find("T  O  P  L  A  M"), std::string::npos);
}

// Garnishment and surety list what the payroll withheld ("Icr", "Kef"), whatever the row says.
TEST_F(Listeler, IcraVeKefaletBordronunKayitlarindan) {
    auto kayit = [&](const char* tur) {
        return sql(std::string("SELECT COALESCE(SUM(Aralik),0) AS t FROM \"Kesinti.DB\" WHERE "
                               "Yil = 2026 AND KesintiTuru = '") + tur + "'");
    };
    const double icra = kayit("Icr"), kef = kayit("Kef");
    ASSERT_GT(icra + kef, 0) << "the demo withholds garnishment or surety";
    // A row typed after the payroll must not change the list.
    veri->calistir("UPDATE \"Per2026.DB\" SET Icra = Icra + 1000, Kefalet = Kefalet + 1000");
    EXPECT_NEAR(tabloToplami(qx::listeHazirla("icra", baglam())), icra, 0.005);
    EXPECT_NEAR(tabloToplami(qx::listeHazirla("kefalet", baglam())), kef, 0.005);
}

// The rent and insurance lists: the paid persons' amounts, grade and step as "1-4".
TEST_F(Listeler, KiraVeOzelSigortaListeleri) {
    veri->calistir("UPDATE \"Per2026.DB\" SET MaDerece = 1, MaKademe = 4 WHERE LojmanKirasi > 0");
    const qx::rapor::Belge kira = qx::listeHazirla("kira", baglam());
    ASSERT_EQ(kira.tablolar.size(), 1u);
    EXPECT_NEAR(tabloToplami(kira),
                sql("SELECT SUM(LojmanKirasi) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"), 0.005);
    EXPECT_NE(qx::rapor::belgeMetni(kira).find("| 1-4 |"), std::string::npos)
        << qx::rapor::belgeMetni(kira);
    EXPECT_NEAR(tabloToplami(qx::listeHazirla("ozel-sigorta", baglam())),
                sql("SELECT SUM(OzelSigorta) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"), 0.005);
    // The extra compensation list prints even with nobody on it, its total "TOPLAM" and a "-".
    const std::string ek = qx::rapor::belgeMetni(qx::listeHazirla("ek-tazminat", baglam()));
    EXPECT_NE(ek.find("EK  TAZMİNAT  ALANLAR  LİSTESİ"), std::string::npos);
    EXPECT_NE(ek.find("\nTOPLAM | -\n"), std::string::npos) << ek;
    // A person with the extra compensation: the target salary is an amount, right-aligned
    // on paper and a number in the workbook.
    veri->calistir("UPDATE \"Per2026.DB\" SET OHalTaz = 250, OdNemaTut = 45000 WHERE rowid = "
                   "(SELECT MIN(rowid) FROM \"Per2026.DB\" WHERE Durum LIKE 'E%')");
    const auto ekt = qx::listeHazirla("ek-tazminat", baglam());
    ASSERT_EQ(ekt.tablolar.at(0).satirlar.size(), 1u);
    EXPECT_EQ(ekt.tablolar[0].sutunlar[5].tur, qx::rapor::SutunTuru::Para);
    EXPECT_DOUBLE_EQ(ekt.tablolar[0].satirlar[0][5].sayi, 45000);
    // Nobody with a rent: no page.
    veri->calistir("UPDATE \"Per2026.DB\" SET LojmanKirasi = 0");
    EXPECT_TRUE(qx::listeHazirla("kira", baglam()).sayfalar.empty());
}

TEST_F(Listeler, BilinmeyenListeReddedilir) {
    EXPECT_THROW(qx::listeHazirla("yok-boyle", baglam()), qx::Hata);
    for (const auto& t : qx::listeTanimlari()) EXPECT_TRUE(t.hazirla) << t.ad << " is built";
}

// Two banks; one person with a lower-case letter and one with none: both on "Banka Harfi
// Eksik", none on a bank's list, and the bank file refused naming them.
TEST_F(Listeler, BankaHarfiEksikListesiVeDosyaReddi) {
    bordro->calistir("UPDATE \"BnSnEdOn.DB\" SET BankaSayisi = 2, BankaB = 'İkinci Banka'");
    const long long kisi = static_cast<long long>(
        sql("SELECT COUNT(*) AS t FROM \"Per2026.DB\" WHERE NetMaasi > 0 AND Durum LIKE 'E%' AND GeciciKod < 9999"));
    ASSERT_GE(kisi, 3);
    veri->calistir("UPDATE \"Per2026.DB\" SET BankaAdi = 'a' WHERE rowid = (SELECT MIN(rowid) FROM \"Per2026.DB\" WHERE NetMaasi > 0 AND Durum LIKE 'E%')");
    veri->calistir("UPDATE \"Per2026.DB\" SET BankaAdi = '' WHERE rowid = (SELECT MAX(rowid) FROM \"Per2026.DB\" WHERE NetMaasi > 0 AND Durum LIKE 'E%')");
    qx::BankaListesiSecenekleri s;
    s.ay = qx::kDemoAyi;
    s.yil = qx::kDemoYili;
    const auto sonuc = qx::BankaListesiHazirla(*bordro, *veri, qx::kDemoKurumKlasoru, p, s);
    ASSERT_TRUE(sonuc.harfiEksik.has_value());
    EXPECT_EQ(sonuc.harfiEksik->kisiSayisi, 2);
    long listede = 0;
    for (const auto& l : sonuc.listeler) listede += l.kisiSayisi;
    EXPECT_EQ(listede + 2, kisi) << "every paid person is on one paper";
    const std::string m = qx::rapor::belgeMetni(qx::bankaListeleriniBirlestir(sonuc));
    EXPECT_NE(m.find("Banka Harfi Eksik"), std::string::npos);

    const qx::KurumSatiri kurum = qx::kurumSatiriOku(*bordro, qx::kDemoKurumKlasoru);
    qx::MaasBankaSecenekleri bs;
    bs.yil = qx::kDemoYili;
    bs.ay = qx::kDemoAyi;
    bs.bankaHarfi = 'A';
    try {
        qx::maasBankaDosyasiHazirla(*veri, kurum, 204, bs, qx::mutemetKesintisiHesabi(p),
                                    qx::Tarih{2026, 12, 20});
        FAIL() << "the bank file must be refused";
    } catch (const qx::Hata& e) {
        EXPECT_NE(std::string(e.what()).find(sonuc.bankasizlar.front().adSoyad), std::string::npos)
            << e.what();
    }

    // Letters assigned (one to the second bank): each bank's list holds what its file pays.
    veri->calistir("UPDATE \"Per2026.DB\" SET BankaAdi = 'B' WHERE BankaAdi IN ('a', '')");
    const auto duzgun = qx::BankaListesiHazirla(*bordro, *veri, qx::kDemoKurumKlasoru, p, s);
    EXPECT_FALSE(duzgun.harfiEksik.has_value());
    ASSERT_EQ(duzgun.listeler.size(), 2u);
    for (const auto& l : duzgun.listeler) {
        bs.bankaHarfi = l.harf;
        const auto dosya = qx::maasBankaDosyasiHazirla(*veri, kurum, 204, bs,
                                                       qx::mutemetKesintisiHesabi(p),
                                                       qx::Tarih{2026, 12, 20});
        EXPECT_EQ(dosya.dosya.kayitSayisi, static_cast<std::size_t>(l.kisiSayisi)) << l.harf;
        EXPECT_EQ(dosya.dosya.toplamKurus, qx::kurusa(l.netToplami)) << l.harf;
    }
}

// The workbook opens (zip + XML read by Python) and holds the rows, the amounts and a SUM
// formula whose cached value is the printed total; the CSV has the header and one line a row.
TEST_F(Listeler, DisariAktarilanDosyalarListeyiTasir) {
    const qx::rapor::Belge b = qx::listeHazirla("banka", baglam());
    ASSERT_EQ(b.tablolar.size(), 1u);
    const auto& tb = b.tablolar.front();
    const fs::path x = kok / "banka.xlsx", c = kok / "banka.csv", py = kok / "oku.py",
                   cikti = kok / "oku.txt";
    qx::rapor::xlsxYaz(b, x);
    qx::rapor::csvYaz(b, c);
    std::ofstream(py) << R"PY(import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
s = z.read('xl/worksheets/sheet1.xml').decode()
print('rows', len(re.findall(r'<row ', s)))
for f, v in re.findall(r'<f>([^<]*)</f><v>([^<]*)</v>', s): print('formula', f, v)
nums = re.findall(r'<c r="H(\d+)"[^>]*><v>([^<]*)</v>', s)
print('netsum', sum(float(v) for r, v in nums if int(r) > 4))
)PY";
    ASSERT_EQ(std::system(("python3 " + py.string() + " " + x.string() + " > " + cikti.string()).c_str()), 0);
    std::stringstream ss;
    ss << std::ifstream(cikti).rdbuf();
    const std::string o = ss.str();
    const double net = tb.toplam(7);
    // title, period, header, rows, total
    EXPECT_NE(o.find("rows " + std::to_string(tb.satirlar.size() + 4)), std::string::npos) << o;
    const std::string son = std::to_string(4 + tb.satirlar.size());
    EXPECT_NE(o.find("formula SUM(H5:H" + son + ")"), std::string::npos) << o;
    double okunan = 0;
    ASSERT_EQ(std::sscanf(o.substr(o.find("netsum ")).c_str(), "netsum %lf", &okunan), 1);
    EXPECT_NEAR(okunan, net, 0.005);
    EXPECT_NEAR(net, b.tablolar[0].toplam(7), 0.001);

    std::ifstream f(c, std::ios::binary);
    std::string satir;
    std::getline(f, satir);
    EXPECT_EQ(satir.rfind("\xEF\xBB\xBFSıra No;GÖREVİ;ADI;SOYADI;IBAN;AYLIK MAAŞI", 0), 0u) << satir;
    std::size_t n = 0;
    while (std::getline(f, satir)) n += !satir.empty() && satir != "\r";
    EXPECT_EQ(n, tb.satirlar.size());
}

}  // namespace
