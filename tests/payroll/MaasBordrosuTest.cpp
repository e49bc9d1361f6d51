// The monthly payroll run over a small institution folder: the document, the totals, what
// is saved and the payment-order lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Fikstur.h"
#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "payroll/BordroDuzeni.h"
#include "payroll/MaasBordrosu.h"
#include "payroll/OdemeEmriSatirlari.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "shell/GeciciKod.h"
#include "tables/Klasorler.h"

namespace {

using namespace qx::bordro_duzeni;
using fikstur::Kurum;

// "1.234,56 " -> 1234.56; "-" -> 0.
double para(std::string s) {
    std::string t;
    for (char c : s) {
        if (c == '.' || c == ' ') continue;
        t += c == ',' ? '.' : c;
    }
    if (t.empty() || t == "-") return 0;
    return std::stod(t);
}

// The texts of one amount column on a page: body cells (above the footer) and footer cells.
struct Hucreler {
    std::vector<const qx::rapor::MetinOgesi*> govde, altlik;
};
constexpr double kAltlikUst = 210 - kKenar - kAltlikYuk;

Hucreler sutun(const qx::rapor::Sayfa& s, int k) {
    Hucreler h;
    const double x = kKenar + sutunX(k) + 0.3;
    for (const auto* m : qx::rapor::metinler(s)) {
        if (std::fabs(m->alan.x - x) > 0.01 || m->stil.yazi.punto < 5) continue;
        (m->alan.y >= kAltlikUst - 0.01 ? h.altlik : h.govde).push_back(m);
    }
    return h;
}

// Bold cells in a column: the net (column 14) and the gross (column 8) of each row.
double govdeKalinToplami(const qx::rapor::Sayfa& s, int k) {
    double t = 0;
    for (const auto* m : sutun(s, k).govde)
        if (m->stil.yazi.kalin) t += para(m->metin);
    return t;
}
// The footer cell on line `satir` of a column.
double altlikDegeri(const qx::rapor::Sayfa& s, int k, int satir) {
    for (const auto* m : sutun(s, k).altlik)
        if (std::fabs(m->alan.y - (kAltlikUst + satir * kSatir)) < 0.01) return para(m->metin);
    ADD_FAILURE() << "altlıkta hücre yok: sütun " << k << " satır " << satir;
    return 0;
}

bool metinVar(const qx::rapor::Sayfa& s, const std::string& aranan) {
    for (const auto* m : qx::rapor::metinler(s))
        if (m->metin.find(aranan) != std::string::npos) return true;
    return false;
}

qx::MaasBordrosuSonucu calistir(Kurum& k, qx::BordroModu mod = qx::BordroModu::Aylik,
                                qx::MaasBordrosuSecenekleri s = {}) {
    qx::Hesapla motor(k.p);
    motor.AylikVarsayilanlar();
    qx::BordroModuAyarla(motor, mod);
    return qx::MaasBordrosuHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, motor, s);
}

TEST(MaasBordrosu, SayfaVeGenelToplamlarSatirlarinToplamiDevrederek) {
    Kurum k;
    // Persons with every kind of allowance and deduction here and there, and three of them
    // with a promotion row: pages break on rows, whatever they are. Person 17 has both a
    // clothing allowance and a promotion row.
    for (int i = 0; i < 20; ++i) {
        qx::HaritaSatir o{{"MaKademe", 1 + i % 9},
                          {"MuKademe", 1 + i % 9},
                          {"CocukSay", i % 5},
                          {"SendikaAdi", i % 3 == 0 ? "B" : "A"}};
        const char* alanlar[] = {"Icra",       "Nafaka",      "Kefalet",       "LojmanKirasi",
                                 "AskBorcu",   "OzelSigorta", "IlksanIkrazi",  "KisiBorcu",
                                 "FazlaMesai", "YabDilTaz",   "GorevTaz",      "TemsilTaz",
                                 "TemTazKes",  "GorevTazKes", "IkinciGorev",   "KalanAskBorcu",
                                 "KalanIcra",  "Pcezasi",     "KisiBorcuFaizi", "GiyimYard"};
        for (std::size_t a = 0; a < std::size(alanlar); ++a)
            if ((i + static_cast<int>(a)) % 4 == 0) o.yaz(alanlar[a], 10.0 * (1 + i) + a);
        const auto kodu = k.kisiEkle(o);
        if (i % 7 == 3) k.terfiEkle(kodu, 11, "F", 1 + i % 9, 2 + i % 9);
    }
    const auto s = calistir(k);
    ASSERT_EQ(s.kisiSayisi, 20);
    ASSERT_EQ(s.satirSayisi, 23);
    ASSERT_EQ(s.belge.sayfalar.size(), 3u);  // ten rows a page

    double net = 0, brut = 0;
    for (std::size_t i = 0; i < s.belge.sayfalar.size(); ++i) {
        const auto& sayfa = s.belge.sayfalar[i];
        net += govdeKalinToplami(sayfa, 14);
        brut += govdeKalinToplami(sayfa, 8);
        // Each footer carries the totals of every row printed so far.
        EXPECT_NEAR(altlikDegeri(sayfa, 14, 2), net, 0.005) << "sayfa " << i + 1;
        EXPECT_NEAR(altlikDegeri(sayfa, 8, 1), brut, 0.005) << "sayfa " << i + 1;
    }
    // Every amount cell of the footer is the sum of the same cell over the rows printed so
    // far (cells without a total: the pension rate, the seniority, the report days, the
    // family texts, the empty cells of the gross column and the cumulative base).
    const std::set<std::pair<int, int>> toplamsiz = {{1, 0}, {1, 3}, {3, 3}, {7, 2},
                                                     {7, 3}, {8, 0}, {8, 2}, {9, 0}};
    std::map<std::pair<int, int>, double> birikim;
    for (std::size_t i = 0; i < s.belge.sayfalar.size(); ++i) {
        const auto& sayfa = s.belge.sayfalar[i];
        std::vector<double> ustler;
        for (const auto* m : sutun(sayfa, 14).govde)
            if (m->stil.yazi.kalin) ustler.push_back(m->alan.y - 2 * kSatir);
        for (int k2 = 0; k2 < 15; ++k2) {
            for (const auto* m : sutun(sayfa, k2).govde)
                for (double ust : ustler)
                    if (m->alan.y > ust - 0.01 && m->alan.y < ust + 4 * kSatir - 0.01) {
                        const int satir = static_cast<int>(std::lround((m->alan.y - ust) / kSatir));
                        if (!toplamsiz.count({k2, satir})) birikim[{k2, satir}] += para(m->metin);
                    }
            for (int satir = 0; satir < 4; ++satir) {
                if (toplamsiz.count({k2, satir}) || (k2 == 14 && satir == 3)) continue;
                const double beklenen = birikim[{k2, satir}];
                EXPECT_NEAR(altlikDegeri(sayfa, k2, satir), beklenen, 0.005)
                    << "sayfa " << i + 1 << " sütun " << k2 << " satır " << satir;
            }
        }
    }
    EXPECT_NEAR(s.toplamlar.Toplam.NetMaas, net, 0.005);
    EXPECT_NEAR(s.toplamlar.Toplam.HakEdisTop, brut, 0.005);
    EXPECT_GT(net, 23 * 1000.0);
    // Persons 1, 5, 9, 13 and 17 have the clothing allowance, each counted once.
    EXPECT_NEAR(s.toplamlar.Toplam.GiyimYardimi, 10.0 * (2 + 6 + 10 + 14 + 18) + 5 * 19, 1e-9);

    // The union dues also go to each union's own total.
    EXPECT_GT(s.toplamlar.Sendika[0], 0);
    EXPECT_GT(s.toplamlar.Sendika[1], 0);
    EXPECT_NEAR(s.toplamlar.Sendika[0] + s.toplamlar.Sendika[1], s.toplamlar.Toplam.SendikaAidati,
                1e-6);
    EXPECT_NEAR(altlikDegeri(s.belge.sayfalar[2], 13, 0), s.toplamlar.Toplam.SendikaAidati, 0.005);

    // The certification texts with the amounts in words close the payroll: last page only.
    const std::string onay = "Bordroda yazılı alacaklar kadro kayıtlarına uygundur.";
    EXPECT_FALSE(metinVar(s.belge.sayfalar[0], onay));
    EXPECT_FALSE(metinVar(s.belge.sayfalar[1], onay));
    EXPECT_TRUE(metinVar(s.belge.sayfalar[2], onay));
    EXPECT_TRUE(metinVar(s.belge.sayfalar[2], "memurlarının  Aralık  2026  ayı"));
    EXPECT_TRUE(metinVar(s.belge.sayfalar[2], ".nin  ödenmesi gerekir."));
    // Signatures and the date line on every page.
    for (const auto& sayfa : s.belge.sayfalar) {
        EXPECT_TRUE(metinVar(sayfa, "GERÇEKLEŞTİRME YETKİLİSİ"));
        EXPECT_TRUE(metinVar(sayfa, ".../12/2026"));
        EXPECT_TRUE(metinVar(sayfa, "T O P L A M"));
    }
}

TEST(MaasBordrosu, OnayMetinleriSayacKuralinaGore) {
    // 12 persons: the first page holds ten, the last two. With 21 persons the last page
    // holds one row (21 mod 10 = 1), still shown because the table has ended.
    for (int kisi : {12, 21, 10}) {
        Kurum k;
        for (int i = 0; i < kisi; ++i) k.kisiEkle();
        const auto s = calistir(k);
        const auto& sayfalar = s.belge.sayfalar;
        for (std::size_t i = 0; i < sayfalar.size(); ++i)
            EXPECT_EQ(metinVar(sayfalar[i], "Tutarı olan"), i + 1 == sayfalar.size())
                << kisi << " kişi, sayfa " << i + 1;
    }
}

TEST(MaasBordrosu, SatirRengiAdHucresiVeMedeniHal) {
    Kurum k;
    k.kisiEkle({{"CocukSay", 3}});
    k.kisiEkle({{"Adi", "Mehmet Ali Kemal"}, {"SoyAdi", "KARAKOYUNLUOĞULLARI"}});
    k.kisiEkle({{"SakatDer", "2"}, {"CalGun", 15}});
    const auto s = calistir(k, qx::BordroModu::Aylik, [] {
        qx::MaasBordrosuSecenekleri o;
        o.odemeEmriDoldur = false;
        o.hesaplariKaydet = false;
        return o;
    }());
    const auto& sayfa = s.belge.sayfalar.at(0);
    // Grey fills for the first and third person only.
    std::vector<double> griler;
    for (const auto& o : sayfa.ogeler)
        if (const auto* kutu = std::get_if<qx::rapor::KutuOgesi>(&o))
            if (kutu->dolgu && *kutu->dolgu == qx::rapor::kAcikGri) griler.push_back(kutu->alan.y);
    ASSERT_EQ(griler.size(), 2u);
    EXPECT_NEAR(griler[1] - griler[0], 2 * kKisiYuk, 0.01);

    for (const auto* m : qx::rapor::metinler(sayfa)) {
        if (m->metin == "Kişi NO1") {
            EXPECT_EQ(m->stil.yazi.punto, 8);
        }
        if (m->metin == "Mehmet Ali Kemal KARAKOYUNLUOĞULLARI") {
            EXPECT_EQ(m->stil.yazi.punto, 6);
        }
    }
    EXPECT_TRUE(metinVar(sayfa, "Evli - 2 Çoc"));
    EXPECT_TRUE(metinVar(sayfa, "6Yaş> 1 Çoc"));
    EXPECT_TRUE(metinVar(sayfa, "2.Derece Özrlü - 15 Gün Kıst. Maaşlı"));
    EXPECT_TRUE(metinVar(sayfa, "Aralık / 2026"));
    EXPECT_TRUE(metinVar(sayfa, "AYLIK  MAAŞ  BORDROSU"));
    EXPECT_TRUE(metinVar(sayfa, ": 1,3878710"));  // the coefficient, "#0.0000000"
    // Nothing was saved.
    EXPECT_EQ(k.alan(1, "NetMaasi").sayi(), 0);
    EXPECT_FALSE(k.kesinti(1, "GvM"));
}

TEST(MaasBordrosu, OrmanIsletmesiBasliklari) {
    Kurum k;
    k.p.BordroTuru = "DI";
    k.p.DaireAdi = "Orman İşletme Müdürlüğü";
    k.kisiEkle();
    const auto s = calistir(k);
    EXPECT_TRUE(metinVar(s.belge.sayfalar[0], "MaliSoruTaz"));
    EXPECT_TRUE(metinVar(s.belge.sayfalar[0], "2513 Kes."));
    EXPECT_FALSE(metinVar(s.belge.sayfalar[0], "Eğitim Tazm."));
}

// A person with three promotion rows (one of them a zero difference) and merging on.
// A cumulative base in the top bracket: the month's tax is above the minimum wage's
// exemption of current law, so there is a tax to record.
constexpr double kUstDilimMatrahi = 6000000;

TEST(MaasBordrosu, TerfiSatirlariAylikNeteEklenirVeKaydedilir) {
    // The monthly figures alone, from a run with merging off: the promotion rows are left
    // for the promotion payroll.
    double aylikNet = 0, aylikVergi = 0, aylikMatrah = 0;
    {
        Kurum k;
        k.kisiEkle({{"MaKademe", 3},
                    {"MuKademe", 3},
                    {"MaGosterge", 1420},
                    {"MuGosterge", 1420},
                    {"OncekiMat", kUstDilimMatrahi}});
        k.terfiEkle(1, 9, "F", 2, 3);
        qx::MaasBordrosuSecenekleri o;
        o.birlestir = false;
        const auto s = calistir(k, qx::BordroModu::Aylik, o);
        EXPECT_EQ(s.satirSayisi, 1);
        EXPECT_FALSE(metinVar(s.belge.sayfalar[0], "EYLÜL Ayı Terfi Farkı"));
        aylikNet = k.alan(1, "NetMaasi").sayi();
        ASSERT_TRUE(k.kesinti(1, "GvM"));
        ASSERT_TRUE(k.kesinti(1, "VeM"));
        aylikVergi = *k.kesinti(1, "GvM");
        aylikMatrah = *k.kesinti(1, "VeM");
        EXPECT_NEAR(aylikNet, s.toplamlar.Toplam.NetMaas, 1e-9);
        EXPECT_NEAR(k.alan(1, "BuAyVeEsT").sayi(), aylikMatrah, 1e-9);
    }
    Kurum k;
    const auto kodu =
        k.kisiEkle({{"MaKademe", 3},
                    {"MuKademe", 3},
                    {"MaGosterge", 1420},
                    {"MuGosterge", 1420},
                    {"OncekiMat", kUstDilimMatrahi}});
    k.kisiEkle();
    k.terfiEkle(kodu, 9, "F", 2, 3);
    k.terfiEkle(kodu, 10, "F", 3, 3);  // no difference: not printed
    k.terfiEkle(kodu, 11, "F", 2, 3);
    k.terfiEkle(kodu, 12, "F", 2, 3);
    const auto s = calistir(k);
    EXPECT_EQ(s.kisiSayisi, 2);
    EXPECT_EQ(s.satirSayisi, 5);  // two persons, three printed promotion rows
    const auto& sayfa = s.belge.sayfalar.at(0);
    EXPECT_TRUE(metinVar(sayfa, "EYLÜL Ayı Terfi Farkı"));
    EXPECT_FALSE(metinVar(sayfa, "EKİM Ayı Terfi Farkı"));
    EXPECT_TRUE(metinVar(sayfa, "ARALIK Ayı Terfi Farkı"));

    // The nets printed in the person's rows: monthly + three promotion rows.
    std::vector<double> netler;
    for (const auto* m : sutun(sayfa, 14).govde)
        if (m->stil.yazi.kalin) netler.push_back(para(m->metin));
    ASSERT_EQ(netler.size(), 5u);
    EXPECT_NEAR(netler[0], aylikNet, 0.005);
    const double terfiNet = netler[1] + netler[2] + netler[3];
    EXPECT_GT(terfiNet, 0);
    EXPECT_NEAR(k.alan(kodu, "NetMaasi").sayi(), aylikNet + terfiNet, 0.005);
    // The footer counts the promotion rows too.
    EXPECT_NEAR(altlikDegeri(sayfa, 14, 2), aylikNet + terfiNet + netler[4], 0.005);

    // The year's records hold the month plus the promotion rows, never a promotion row alone:
    // the tax and tax base of each row stand one line above its net.
    auto hucreUstte = [&](int k2, double y) {
        for (const auto* m : sutun(sayfa, k2).govde)
            if (std::fabs(m->alan.y - (y - kSatir)) < 0.01) return para(m->metin);
        ADD_FAILURE() << "hücre yok";
        return 0.0;
    };
    std::vector<double> ySatir;
    for (const auto* m : sutun(sayfa, 14).govde)
        if (m->stil.yazi.kalin) ySatir.push_back(m->alan.y);
    double vergi = 0, matrah = 0;
    for (int i = 0; i < 4; ++i) {
        vergi += hucreUstte(10, ySatir[static_cast<std::size_t>(i)]);
        matrah += hucreUstte(9, ySatir[static_cast<std::size_t>(i)]);
    }
    EXPECT_NEAR(hucreUstte(10, ySatir[0]), aylikVergi, 0.005);
    ASSERT_TRUE(k.kesinti(kodu, "GvM"));
    ASSERT_TRUE(k.kesinti(kodu, "VeM"));
    ASSERT_TRUE(k.kesinti(kodu, "Emd"));
    ASSERT_TRUE(k.kesinti(kodu, "Emk"));
    const double gv = *k.kesinti(kodu, "GvM");
    const double vm = *k.kesinti(kodu, "VeM");
    EXPECT_GT(gv, aylikVergi);
    EXPECT_NEAR(gv, vergi, 0.005);
    EXPECT_NEAR(vm, matrah, 0.005);
    EXPECT_NEAR(vm, k.alan(kodu, "BuAyVeEsT").sayi(), 1e-9);
    EXPECT_GT(*k.kesinti(kodu, "Emd"), 0);
    EXPECT_GT(*k.kesinti(kodu, "Emk"), 0);
    EXPECT_EQ(k.alan(kodu, "Ay").tamsayi(), 12);
    EXPECT_EQ(k.alan(kodu, "FarkNetUcr").sayi(), 0);
}

// "Matrah Top": the person row shows the year's base before the month, under it the month's
// base; the promotion row then shows the running total including the month and itself.
TEST(MaasBordrosu, MatrahTopHucresiAyOncesiBirikim) {
    Kurum k;
    const auto kodu = k.kisiEkle({{"OncekiMat", 180000.0}});
    k.terfiEkle(kodu, 11, "F", 2, 3);
    const auto s = calistir(k);
    ASSERT_EQ(s.satirSayisi, 2);
    const auto& sayfa = s.belge.sayfalar.at(0);
    std::vector<double> netY;  // the net stands on the third line of a row
    for (const auto* m : sutun(sayfa, 14).govde)
        if (m->stil.yazi.kalin) netY.push_back(m->alan.y);
    ASSERT_EQ(netY.size(), 2u);
    auto hucre = [&](std::size_t satir, int line) {
        const double y = netY[satir] + (line - 2) * kSatir;
        for (const auto* m : sutun(sayfa, 9).govde)
            if (std::fabs(m->alan.y - y) < 0.01) return para(m->metin);
        ADD_FAILURE() << "hücre yok: satır " << satir << " " << line;
        return 0.0;
    };
    const double aylikMatrah = hucre(0, 1);
    const double terfiMatrah = hucre(1, 1);
    EXPECT_GT(aylikMatrah, 0);
    EXPECT_GT(terfiMatrah, 0);
    EXPECT_NEAR(hucre(0, 0), 180000.0, 0.005);
    EXPECT_NEAR(hucre(1, 0), 180000.0 + aylikMatrah + terfiMatrah, 0.005);
}

TEST(MaasBordrosu, TerfiSatirlariYalnizcaSifirsaKisiYineKaydedilir) {
    Kurum k;
    const auto kodu = k.kisiEkle({{"OncekiMat", kUstDilimMatrahi}});
    k.terfiEkle(kodu, 11, "F", 2, 2);
    const auto s = calistir(k);
    EXPECT_EQ(s.satirSayisi, 1);
    EXPECT_EQ(s.kaydedilenKisi, 1);
    EXPECT_NEAR(k.alan(kodu, "NetMaasi").sayi(), s.toplamlar.Toplam.NetMaas, 1e-9);
    EXPECT_GT(k.alan(kodu, "NetMaasi").sayi(), 0);
    EXPECT_TRUE(k.kesinti(kodu, "GvM"));
}

TEST(MaasBordrosu, FarkBordrosuFarkAlanlarinaYazar) {
    Kurum k;
    const auto kodu = k.kisiEkle(
        {{"NetMaasi", 123.0}, {"BuAyVeEsT", 456.0}, {"OncekiMat", kUstDilimMatrahi}});
    k.terfiEkle(kodu, 12, "F", 2, 3);  // merging is a monthly-payroll option
    {
        // The month's salary already used the whole minimum-wage exemption: the difference
        // payroll of the same month has none left and withholds its full taxes.
        qx::KesintiYazici y(*k.depo);
        qx::IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy, qx::IstisnaOdemesi::Maas,
                                  {5615.10, 250.70});
    }
    const auto s = calistir(k, qx::BordroModu::Fark14);
    EXPECT_EQ(s.toplamlar.Toplam.GelirVergisiIstisnasi, 0);
    EXPECT_EQ(s.toplamlar.Toplam.DamgaVergisiIstisnasi, 0);
    EXPECT_EQ(s.satirSayisi, 1);
    EXPECT_TRUE(metinVar(s.belge.sayfalar[0], "FARK  BORDROSU"));
    EXPECT_NEAR(k.alan(kodu, "FarkNetUcr").sayi(), s.toplamlar.Toplam.NetMaas, 1e-9);
    EXPECT_GT(k.alan(kodu, "FarkVeEsT").sayi(), 0);
    EXPECT_EQ(k.alan(kodu, "NetMaasi").sayi(), 123.0);
    EXPECT_EQ(k.alan(kodu, "BuAyVeEsT").sayi(), 456.0);
    EXPECT_TRUE(k.kesinti(kodu, "GvF"));
    EXPECT_TRUE(k.kesinti(kodu, "VeF"));
    EXPECT_FALSE(k.kesinti(kodu, "GvM"));
    EXPECT_FALSE(k.kesinti(kodu, "Emd"));
}

TEST(MaasBordrosu, IkinciCalismaAyniSonuculariYazar) {
    // Printing the payroll again (a second copy, a corrected preview) must not count the
    // month's saved tax base as an earlier month's.
    Kurum k;
    const auto kodu = k.kisiEkle({{"OncekiMat", 180000.0}});
    k.kisiEkle();
    k.terfiEkle(kodu, 11, "F", 2, 3);
    {
        // Another payment of the month used the whole exemption: the salary and the
        // promotion row withhold their full taxes.
        qx::KesintiYazici y(*k.depo);
        qx::IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy,
                                  qx::IstisnaOdemesi::EkDers, {5615.10, 250.70});
    }
    const auto ilk = calistir(k);
    const double net = k.alan(kodu, "NetMaasi").sayi();
    ASSERT_TRUE(k.kesinti(kodu, "GvM"));
    const double vergi = *k.kesinti(kodu, "GvM");
    const auto ikinci = calistir(k);
    EXPECT_EQ(ikinci.toplamlar.Toplam.NetMaas, ilk.toplamlar.Toplam.NetMaas);
    EXPECT_EQ(ikinci.toplamlar.Toplam.GelirVergisi, ilk.toplamlar.Toplam.GelirVergisi);
    EXPECT_EQ(k.alan(kodu, "NetMaasi").sayi(), net);
    EXPECT_EQ(*k.kesinti(kodu, "GvM"), vergi);
    EXPECT_EQ(qx::rapor::belgeMetni(ikinci.belge), qx::rapor::belgeMetni(ilk.belge));
}

TEST(MaasBordrosu, BosSecimBosBordroBasar) {
    Kurum k;
    k.kisiEkle({{"Durum", "A"}});  // not paid this month
    k.kisiEkle({{"GeciciKod", qx::kBordroDisiKod}});  // marked off the payroll
    // A payroll nobody is on leaves the payment order of the last real run as it was.
    k.depo->calistir("UPDATE \"NakitBil.DB\" SET Borc = 123 WHERE NakitNo = 95");
    qx::MaasBordrosuSecenekleri o;
    const auto s = calistir(k, qx::BordroModu::Aylik, o);
    EXPECT_EQ(s.kisiSayisi, 0);
    EXPECT_EQ(s.odemeEmriSatiri, 0);
    EXPECT_EQ(k.depo->sorgu("SELECT Borc FROM \"NakitBil.DB\" WHERE NakitNo = 95")
                  .deger(0, "Borc")
                  .sayi(),
              123);
    ASSERT_EQ(s.belge.sayfalar.size(), 1u);
    EXPECT_TRUE(metinVar(s.belge.sayfalar[0], "T O P L A M"));
    EXPECT_EQ(altlikDegeri(s.belge.sayfalar[0], 14, 2), 0);
    EXPECT_EQ(k.alan(1, "NetMaasi").sayi(), 0);

    // Only persons marked "J" when the selection is asked for.
    Kurum k2;
    k2.kisiEkle();
    k2.kisiEkle({{"TerfiOzeti", "J"}});
    o.seciliPersonel = true;
    const auto s2 = calistir(k2, qx::BordroModu::Aylik, o);
    EXPECT_EQ(s2.kisiSayisi, 1);
    EXPECT_EQ(k2.alan(1, "NetMaasi").sayi(), 0);
    EXPECT_GT(k2.alan(2, "NetMaasi").sayi(), 0);
}

TEST(MaasBordrosu, OdemeEmriSatirlariHerFiltreyle) {
    Kurum k;
    for (int i = 0; i < 4; ++i)
        k.kisiEkle({{"SendikaAdi", i == 0 ? "B" : "A"}, {"SendikaAidati", 150.0}});
    // One line of the catalogue is missing: its filter is passed over.
    k.depo->calistir("DELETE FROM \"NakitBil.DB\" WHERE NakitNo = 41");
    const auto s = calistir(k);
    const auto beklenen = qx::odemeEmriSatirlari(s.toplamlar, fikstur::kYil, k.p.SendikaAdi);
    EXPECT_EQ(s.odemeEmriSatiri, static_cast<int>(beklenen.size()) - 1);

    // Each filter writes the first line it selects in key order, a later filter overwriting
    // an earlier one on the same line ("NakitNo =  10" and "SiraNO  =   7 And NakitNo =  10").
    std::map<std::pair<int, int>, std::pair<double, double>> beklenenSatir;
    for (const auto& [sira, no] : fikstur::nakitSatirlari())
        if (no != 41) beklenenSatir[{sira, no}] = {9.99, 9.99};
    for (const auto& b : beklenen) {
        int sira = 0, no = 0;
        const bool siraIle =
            std::sscanf(b.filtre.c_str(), "SiraNO = %d And NakitNo = %d", &sira, &no) == 2;
        if (!siraIle) {
            ASSERT_EQ(std::sscanf(b.filtre.c_str(), "NakitNo = %d", &no), 1) << b.filtre;
        }
        for (auto& [anahtar, deger] : beklenenSatir)
            if (anahtar.second == no && (!siraIle || anahtar.first == sira)) {
                deger = {b.borc, b.alacak};
                break;
            }
    }
    const auto satirlar = k.nakit();
    ASSERT_EQ(satirlar.size(), beklenenSatir.size());
    for (const auto& [anahtar, deger] : beklenenSatir) {
        EXPECT_NEAR(satirlar.at(anahtar).first, deger.first, 1e-9)
            << anahtar.first << "/" << anahtar.second;
        EXPECT_NEAR(satirlar.at(anahtar).second, deger.second, 1e-9)
            << anahtar.first << "/" << anahtar.second;
    }
    // A few lines against the totals directly.
    std::map<int, int> siraNo;
    for (const auto& [sira, no] : fikstur::nakitSatirlari()) siraNo.emplace(no, sira);
    auto satir = [&](int sira, int no) { return satirlar.at({sira, no}); };
    const qx::MaasSonucu& T = s.toplamlar.Toplam;
    EXPECT_NEAR(satir(siraNo[95], 95).first, T.NetMaas, 1e-6);
    EXPECT_NEAR(satir(siraNo[100], 100).second, T.NetMaas, 1e-6);
    EXPECT_NEAR(satir(siraNo[27], 27).second, T.DamgaVer, 1e-9);
    EXPECT_NEAR(satir(siraNo[75], 75).second, s.toplamlar.Sendika[0], 1e-9);
    EXPECT_NEAR(satir(siraNo[76], 76).second, s.toplamlar.Sendika[1], 1e-9);
    EXPECT_GT(s.toplamlar.Sendika[1], 0);
    EXPECT_NEAR(satir(7, 10).first, T.SagPrDev75 + T.SagPrDev12, 1e-9);
    const auto metin = k.depo->sorgu("SELECT BorcAlacTuru FROM \"NakitBil.DB\" WHERE NakitNo = 76");
    EXPECT_EQ(metin.deger(0, "BorcAlacTuru").metin(), "Eğitim Sen");
}

TEST(MaasBordrosu, YaridaKalanCalismaHicbirTabloyuDegistirmez) {
    Kurum k;
    const auto kodu = k.kisiEkle({{"NetMaasi", 77.0}});
    k.kisiEkle();
    // A voucher table that cannot take the union line texts: the run fails at its very end,
    // after every person has been saved.
    k.depo->kapat("NakitBil.DB");
    std::filesystem::remove(k.depo->dosyaYolu("NakitBil.DB"));
    qx::TabloTanimi eksik;
    eksik.dosyaAdi = "NakitBil.DB";
    eksik.alanlar = qx::alanlar({"SiraNo:S", "NakitNo:I", "Borc:N", "Alacak:N"});
    k.depo->olustur(eksik);
    k.depo->calistir(
        "INSERT INTO \"NakitBil.DB\" (SiraNo, NakitNo, Borc, Alacak) VALUES (1, 75, 0, 0)");
    EXPECT_THROW(calistir(k), qx::Hata);
    EXPECT_EQ(k.alan(kodu, "NetMaasi").sayi(), 77.0);
    EXPECT_FALSE(k.kesinti(kodu, "GvM"));
    EXPECT_EQ(k.depo->sorgu("SELECT Alacak FROM \"NakitBil.DB\"").deger(0, "Alacak").sayi(), 0);
}

// The demo institution (with its merged promotion rows): the yearly records of the month add
// up to the payroll's totals and to the payment order, person by person and in sum.
TEST(MaasBordrosu, DemoKurumuKayitlariToplamlaraVeOdemeEmrineUyar) {
    const auto kok =
        std::filesystem::temp_directory_path() / ("qx_bordro_demo_" + std::to_string(::getpid()));
    std::filesystem::remove_all(kok);
    const qx::DemoOzeti demo = qx::demoKur(kok);
    {
        qx::Depo bordro(qx::Klasorler(kok).bordroKlasoru());
        const qx::Parametreler p = qx::parametreleriYukle(bordro, qx::kDemoKurumKlasoru);
        qx::Depo veri(demo.kurumKlasoru);
        qx::Hesapla motor(p);
        motor.AylikVarsayilanlar();
        const auto s = qx::MaasBordrosuHazirla(veri, p, qx::kDemoAyi, qx::kDemoYili, motor);
        ASSERT_GT(s.kisiSayisi, 0);
        EXPECT_GT(s.satirSayisi, s.kisiSayisi) << "the demo has promotion rows";
        const qx::MaasSonucu& T = s.toplamlar.Toplam;
        auto kesinti = [&](const char* tur) {
            return veri
                .sorgu(
                    "SELECT SUM(Aralik) AS t FROM \"Kesinti.DB\" WHERE Yil = 2026 AND KesintiTuru "
                    "= :t",
                    {{":t", qx::Deger(tur)}})
                .deger(0, "t")
                .sayi();
        };
        const auto odeme = qx::odemeEmriTutarlari(s.toplamlar, qx::kDemoYili);
        EXPECT_NEAR(kesinti("Emd"), odeme.Kes, 0.005);
        EXPECT_NEAR(kesinti("GvM"), T.GelirVergisi, 0.005);
        EXPECT_NEAR(kesinti("Kef"), T.Kefalet, 0.005);
        EXPECT_NEAR(kesinti("Emk"), T.EmKesKendi + T.GirisAidatiKendi + T.Artis + T.EmPrKen9,
                    0.005);
        const auto per = veri.sorgu("SELECT SUM(NetMaasi) AS n FROM \"Per2026.DB\"");
        EXPECT_NEAR(per.deger(0, "n").sayi(), T.NetMaas, 0.005);
        const auto nakit = veri.sorgu("SELECT Borc FROM \"NakitBil.DB\" WHERE NakitNo = 95");
        ASSERT_FALSE(nakit.bosMu());
        EXPECT_NEAR(nakit.deger(0, "Borc").sayi(), T.NetMaas, 0.005);
    }
    std::filesystem::remove_all(kok);
}

}  // namespace
