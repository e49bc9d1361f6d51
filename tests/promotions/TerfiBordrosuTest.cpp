// The promotion payroll over a small institution folder: the rows and person totals, the
// carried tax base, what printing stores and a preview does not, and the 17-band pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../payroll/Fikstur.h"
#include "payroll/MaasBordroEkrani.h"
#include "promotions/TerfiBordrosu.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "report/model/Belge.h"
#include "report/model/MetinOlcusu.h"

namespace {

using namespace qx::terfi_duzeni;
using fikstur::Kurum;

double para(const std::string& s) {
    std::string t;
    for (char c : s) {
        if (c == '.' || c == ' ') continue;
        t += c == ',' ? '.' : c;
    }
    if (t.empty() || t == "-" || t == "----") return 0;
    return std::stod(t);
}

constexpr double kAltlikUst = 210 - kKenar - kAltlikYuk;

// The texts of amount column k on a page, top to bottom: body (rows and person totals) or
// the footer.
std::vector<std::string> sutun(const qx::rapor::Sayfa& s, int k, bool altlik = false) {
    std::vector<const qx::rapor::MetinOgesi*> v;
    const double x = kKenar + tutarX(k) + 0.3;
    for (const auto* m : qx::rapor::metinler(s))
        if (std::fabs(m->alan.x - x) < 0.01 && (m->alan.y >= kAltlikUst - 0.01) == altlik)
            v.push_back(m);
    std::stable_sort(v.begin(), v.end(),
                     [](const auto* a, const auto* b) { return a->alan.y < b->alan.y; });
    std::vector<std::string> r;
    for (const auto* m : v) r.push_back(m->metin);
    return r;
}

bool metinVar(const qx::rapor::Sayfa& s, const std::string& aranan) {
    for (const auto* m : qx::rapor::metinler(s))
        if (m->metin.find(aranan) != std::string::npos) return true;
    return false;
}

qx::TerfiBordrosuSonucu calistir(Kurum& k, bool kaydet) {
    qx::Hesapla motor(k.p);
    qx::motorHazirla(motor, k.p, qx::BordroTuruSecimi::Terfi, std::nullopt);
    qx::TerfiBordrosuSecenekleri s;
    s.kaydet = kaydet;
    return qx::TerfiBordrosuHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, motor, s);
}

// A person with a year-to-date base high enough that the rows cross a tax bracket.
int64_t kisi(Kurum& k) {
    return k.kisiEkle({{"OncekiMat", 185000.0}, {"FarkNetUcr", 77.0}, {"DigVeEsT", 0.0}});
}

TEST(TerfiBordrosu, UcSatirVeToplamMatrahSatirdanSatiraTasinir) {
    Kurum k;
    const int64_t kodu = kisi(k);
    k.terfiEkle(kodu, 9, "MA", 2, 3);
    k.terfiEkle(kodu, 10, "ME", 2, 3);
    k.terfiEkle(kodu, 11, "ME", 2, 3);
    const auto r = calistir(k, true);
    ASSERT_EQ(r.kisiSayisi, 1);
    ASSERT_EQ(r.satirSayisi, 3);
    const auto& sayfa = r.belge.sayfalar.at(0);
    const auto net = sutun(sayfa, kNetSutunu);
    ASSERT_EQ(net.size(), 4u);  // three rows and the person total
    const double toplam = para(net[0]) + para(net[1]) + para(net[2]);
    EXPECT_NEAR(para(net[3]), toplam, 0.005);
    EXPECT_GT(toplam, 0);
    EXPECT_NEAR(k.alan(kodu, "FarkNetUcr").sayi(), para(net[3]), 0.005);

    // Column 9: tax, cumulative base; column 10: the row's base, deductions.
    const auto c9 = sutun(sayfa, 9), c10 = sutun(sayfa, 10);
    ASSERT_EQ(c9.size(), 8u);
    ASSERT_EQ(c10.size(), 8u);
    const double m1 = para(c9[1]), m2 = para(c9[3]), m3 = para(c9[5]);
    const double b1 = para(c10[0]), b2 = para(c10[2]), b3 = para(c10[4]);
    EXPECT_NEAR(m1, 185000 + b1, 0.005);
    EXPECT_NEAR(m2, m1 + b2, 0.005);  // the second row's base includes the first row's
    EXPECT_NEAR(m3, m2 + b3, 0.005);
    EXPECT_NEAR(k.alan(kodu, "DigVeEsT").sayi(), b1 + b2 + b3, 0.005);
    // The month names and the kind text.
    EXPECT_TRUE(metinVar(sayfa, "Eylül"));
    EXPECT_TRUE(metinVar(sayfa, "Maaş+Emek.Tr"));
    EXPECT_TRUE(metinVar(sayfa, "TOPLAMI "));
}

TEST(TerfiBordrosu, IkiKezYazdirmakAyniMatrahtanBaslarOnizlemeKaydetmez) {
    Kurum k;
    const int64_t kodu = kisi(k);
    const int64_t bos = k.kisiEkle({{"FarkNetUcr", 55.0}, {"DigVeEsT", 12.0}, {"IlksanKes", 3.0}});
    k.terfiEkle(kodu, 10, "MA", 2, 3);
    k.terfiEkle(kodu, 11, "ME", 2, 3);

    const auto nakitOnce = k.nakit();
    const auto onizleme = calistir(k, false);
    EXPECT_EQ(k.nakit(), nakitOnce);
    EXPECT_EQ(k.alan(kodu, "FarkNetUcr").sayi(), 77.0);
    EXPECT_FALSE(k.kesinti(kodu, "Trd"));
    EXPECT_EQ(k.alan(bos, "FarkNetUcr").sayi(), 55.0);

    const auto bir = calistir(k, true);
    // The grand totals fill the payment-order lines, as the monthly payroll's do.
    EXPECT_GT(bir.odemeEmriSatiri, 0);
    EXPECT_NE(k.nakit(), nakitOnce);
    const double net1 = k.alan(kodu, "FarkNetUcr").sayi();
    const double matrah1 = k.alan(kodu, "DigVeEsT").sayi();
    const auto trd1 = k.kesinti(kodu, "Trd"), trk1 = k.kesinti(kodu, "Trk");
    ASSERT_TRUE(trd1 && trk1);
    const auto iki = calistir(k, true);
    EXPECT_EQ(qx::rapor::belgeMetni(bir.belge), qx::rapor::belgeMetni(iki.belge));
    EXPECT_EQ(qx::rapor::belgeMetni(onizleme.belge), qx::rapor::belgeMetni(iki.belge));
    EXPECT_EQ(k.alan(kodu, "FarkNetUcr").sayi(), net1);
    EXPECT_EQ(k.alan(kodu, "DigVeEsT").sayi(), matrah1);
    EXPECT_EQ(k.kesinti(kodu, "Trd"), trd1);
    EXPECT_EQ(k.kesinti(kodu, "Trk"), trk1);

    // Trd: the state share and the increase, as the person total shows them.
    const auto& sayfa = iki.belge.sayfalar.at(0);
    const auto c6 = sutun(sayfa, 6), c4 = sutun(sayfa, 4);
    EXPECT_NEAR(*trd1, para(c6[4]) + para(c4[4]), 0.005);

    // The person without rows: nothing of an earlier run stays to be paid.
    EXPECT_EQ(k.alan(bos, "FarkNetUcr").sayi(), 0.0);
    EXPECT_EQ(k.alan(bos, "DigVeEsT").sayi(), 0.0);
    EXPECT_EQ(k.alan(bos, "IlksanKes").sayi(), 3.0);
    EXPECT_EQ(bir.sifirlananKisi, 1);
}

TEST(TerfiBordrosu, SatirlariSilinenKisininEskiKayitlariSifirlanir) {
    Kurum k;
    const int64_t kodu = kisi(k);
    k.terfiEkle(kodu, 11, "MA", 2, 3);
    calistir(k, true);
    ASSERT_GT(*k.kesinti(kodu, "Trk"), 0);
    k.depo->calistir("DELETE FROM \"TerfiBrd.DB\"");
    const auto r = calistir(k, true);
    EXPECT_EQ(r.kisiSayisi, 0);
    EXPECT_EQ(k.alan(kodu, "FarkNetUcr").sayi(), 0.0);
    EXPECT_EQ(k.alan(kodu, "DigVeEsT").sayi(), 0.0);
    EXPECT_EQ(k.kesinti(kodu, "Trd"), 0.0);
    EXPECT_EQ(k.kesinti(kodu, "Trk"), 0.0);
}

TEST(TerfiBordrosu, AySifirSatiriCiftTireBasar) {
    Kurum k;
    const int64_t kodu = kisi(k);
    k.terfiEkle(kodu, 0, "MA", 2, 3);
    const auto r = calistir(k, true);
    const auto net = sutun(r.belge.sayfalar.at(0), kNetSutunu);
    ASSERT_EQ(net.size(), 2u);
    EXPECT_EQ(net[0], "-- --");
    EXPECT_EQ(net[1], "-");
    EXPECT_EQ(sutun(r.belge.sayfalar.at(0), kHakEdisSutunu)[0], "-");
}

// The name's size: 8, 7 above 120 units, 6 above 130; a name too wide even at 6 shrinks
// further instead of being cut.
TEST(TerfiBordrosu, AdBoyutuVeSigmayanAd) {
    struct Durum {
        const char *adi, *soyAdi;
        double punto;
    };
    const Durum durumlar[] = {{"Ayşe", "KARAKAYALI", 8},
                              {"Ayşe Nur", "KAYAOĞLU", 7},
                              {"Mehmet Ali", "ÇAKIROĞLU", 6},
                              {"Fatmanur Gülizar", "KARAMUSTAFAOĞULLARI", 6}};
    Kurum k;
    for (const Durum& d : durumlar)
        k.terfiEkle(k.kisiEkle({{"Adi", d.adi}, {"SoyAdi", d.soyAdi}}), 11, "ME", 2, 3);
    const auto r = calistir(k, false);
    const auto& sayfa = r.belge.sayfalar.at(0);
    for (const Durum& d : durumlar) {
        const std::string ad = std::string(d.adi) + "  " + d.soyAdi;
        const qx::rapor::MetinOgesi* oge = nullptr;
        for (const auto* m : qx::rapor::metinler(sayfa))
            if (m->metin == ad) oge = m;
        ASSERT_TRUE(oge) << ad;
        EXPECT_EQ(oge->stil.yazi.punto, d.punto) << ad;
        qx::rapor::YaziTipi y = oge->stil.yazi;
        y.punto = oge->stil.sigdir ? oge->stil.enKucukPunto : y.punto;
        EXPECT_LE(qx::rapor::metinGenisligi(ad, y), oge->alan.gen) << ad;
    }
}

TEST(TerfiBordrosu, KirkKisiOnYediBantlikSayfalarVeGenelToplam) {
    Kurum k;
    for (int i = 0; i < 40; ++i) {
        const int64_t kodu = k.kisiEkle();
        k.terfiEkle(kodu, 11, "MA", 1 + i % 8, 2 + i % 8);
    }
    const auto r = calistir(k, false);
    ASSERT_EQ(r.satirSayisi, 40);
    ASSERT_EQ(r.belge.sayfalar.size(), 5u);  // 80 bands: 17 + 17 + 17 + 17 + 12
    double birikim = 0;
    for (std::size_t i = 0; i < r.belge.sayfalar.size(); ++i) {
        const auto& s = r.belge.sayfalar[i];
        const auto govde = sutun(s, kNetSutunu);
        EXPECT_EQ(govde.size(), i + 1 < r.belge.sayfalar.size() ? 17u : 12u) << "sayfa " << i + 1;
        // Rows and person totals alternate; a page may begin with a person's total.
        const bool toplamIleBaslar = (i * 17) % 2 == 1;
        for (std::size_t j = 0; j < govde.size(); ++j)
            if ((j % 2 == 0) != toplamIleBaslar) birikim += para(govde[j]);
        const auto altlik = sutun(s, kNetSutunu, true);
        ASSERT_EQ(altlik.size(), 1u);
        EXPECT_NEAR(para(altlik[0]), birikim, 0.01) << "sayfa " << i + 1;
        const bool son = i + 1 == r.belge.sayfalar.size();
        EXPECT_EQ(metinVar(s, ".nin  ödenmesi gerekir."), son);
        EXPECT_EQ(metinVar(s, "GERÇEKLEŞTİRME YETKİLİSİ"), son);
    }
    EXPECT_NEAR(r.toplamlar.Toplam.NetMaas, birikim, 0.01);
}

}  // namespace

namespace {

void maasKullandi(Kurum& k, int64_t kodu, const qx::IstisnaTutari& t) {
    qx::KesintiYazici y(*k.depo);
    qx::IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy, qx::IstisnaOdemesi::Maas, t);
}

}  // namespace

// Promotion differences and the month's minimum-wage exemption: the rows take, one after
// another, what the salary and the month's other payments left, never below a tax of 0; the
// promotion payroll records what its rows used when printed, and a preview records nothing.
// The engine: each row takes min(its tax, what is left) and leaves the rest to the next.
TEST(TerfiIstisnasi, SatirlarKalaniSiraylaKullanir) {
    const qx::Parametreler p = fikstur::parametreler();
    qx::Hesapla h(p);
    h.Ay = 12;
    h.Yil = 2026;
    qx::TerfiGirdisi t;
    t.Ay = 11;
    t.TerfiTuru = "ME";
    t.EskiDer = t.YeniDer = t.EEmDer = t.YEmDer = 3;
    t.EskiKad = t.EEmKad = 2;
    t.YeniKad = t.YEmKad = 3;
    t.EskiEkGos = t.YeniEkGos = 2200;
    t.EskiKidem = t.YeniKidem = 20;
    const qx::Tarih giris{2005, 9, 1};
    // Without exemption: the row's own taxes.
    h.TerfiFarkiHesapla(t, giris, 0);
    const qx::MaasSonucu tam = h.Sonuc;
    ASSERT_GT(tam.GelirVergisi, 1);
    ASSERT_GT(tam.DamgaVer, 0.1);
    // Less left than the row's tax: all of it is used, the tax keeps the rest.
    h.Sonuc = qx::MaasSonucu{};
    h.TerfiIstisnaKalani = {1.00, 0.10};
    h.TerfiFarkiHesapla(t, giris, 0);
    EXPECT_DOUBLE_EQ(h.Sonuc.GelirVergisiIstisnasi, 1.00);
    EXPECT_NEAR(h.Sonuc.GelirVergisi, tam.GelirVergisi - 1.00, 1e-9);
    EXPECT_DOUBLE_EQ(h.Sonuc.DamgaVergisiIstisnasi, 0.10);
    EXPECT_NEAR(h.Sonuc.NetMaas, tam.NetMaas + 1.10, 1e-9);
    EXPECT_DOUBLE_EQ(h.TerfiIstisnaKalani.GelirVergisi, 0);
    // The next row finds nothing left.
    h.Sonuc = qx::MaasSonucu{};
    h.TerfiFarkiHesapla(t, giris, 0);
    EXPECT_DOUBLE_EQ(h.Sonuc.GelirVergisi, tam.GelirVergisi);
    // More left than the tax: the tax is 0, never below, and the rest stays for later.
    h.Sonuc = qx::MaasSonucu{};
    h.TerfiIstisnaKalani = {5000.00, 200.00};
    h.TerfiFarkiHesapla(t, giris, 0);
    EXPECT_DOUBLE_EQ(h.Sonuc.GelirVergisi, 0);
    EXPECT_DOUBLE_EQ(h.Sonuc.DamgaVer, 0);
    EXPECT_NEAR(h.TerfiIstisnaKalani.GelirVergisi, 5000.00 - tam.GelirVergisi, 0.005);
}

// The promotion payroll of December 2026: the salary left 5.00 / 0.30; the rows use it and
// the payroll records it; the net rises by what was used, and a preview records nothing.
TEST(TerfiIstisnasi, TerfiBordrosuKalaniKullanirVeKaydeder) {
    Kurum k;
    const int64_t kodu = k.kisiEkle({{"OncekiMat", 0.0}});
    k.terfiEkle(kodu, 10, "ME", 2, 3);
    k.terfiEkle(kodu, 11, "ME", 2, 3);
    const qx::IstisnaTutari ay{5615.10, 250.70};

    maasKullandi(k, kodu, ay);  // nothing left
    const auto hic = calistir(k, false);
    EXPECT_DOUBLE_EQ(hic.toplamlar.Toplam.GelirVergisiIstisnasi, 0);
    ASSERT_GT(hic.toplamlar.Toplam.GelirVergisi, 5.00);
    ASSERT_GT(hic.toplamlar.Toplam.DamgaVer, 0.30);

    maasKullandi(k, kodu, {ay.GelirVergisi - 5.00, ay.DamgaVergisi - 0.30});
    const auto onizleme = calistir(k, false);
    EXPECT_FALSE(k.kesinti(kodu, "GIT"));
    const auto r = calistir(k, true);
    for (const auto* x : {&onizleme, &r}) {
        const qx::MaasSonucu& T = x->toplamlar.Toplam;
        EXPECT_NEAR(T.GelirVergisiIstisnasi, 5.00, 1e-9);
        EXPECT_NEAR(T.DamgaVergisiIstisnasi, 0.30, 1e-9);
        EXPECT_NEAR(T.GelirVergisi, hic.toplamlar.Toplam.GelirVergisi - 5.00, 1e-6);
        EXPECT_NEAR(T.NetMaas, hic.toplamlar.Toplam.NetMaas + 5.30, 1e-6);
    }
    EXPECT_NEAR(*k.kesinti(kodu, "GIT"), 5.00, 1e-9);
    EXPECT_NEAR(*k.kesinti(kodu, "DIT"), 0.30, 1e-9);
    EXPECT_NEAR(k.alan(kodu, "FarkNetUcr").sayi(), r.toplamlar.Toplam.NetMaas, 0.005);
}
