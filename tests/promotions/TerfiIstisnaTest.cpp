// Promotion differences and the month's minimum-wage exemption: the rows take, one after
// another, what the salary and the month's other payments left, never below a tax of 0; the
// promotion payroll records what its rows used when printed, and a preview records nothing.
#include <gtest/gtest.h>

#include "../payroll/Fikstur.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordroEkrani.h"
#include "promotions/TerfiBordrosu.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"

namespace {

using fikstur::Kurum;

qx::TerfiBordrosuSonucu calistir(Kurum& k, bool kaydet) {
    qx::Hesapla motor(k.p);
    qx::motorHazirla(motor, k.p, qx::BordroTuruSecimi::Terfi, std::nullopt);
    qx::TerfiBordrosuSecenekleri s;
    s.kaydet = kaydet;
    return qx::TerfiBordrosuHazirla(*k.depo, k.p, fikstur::kAy, fikstur::kYil, motor, s);
}

void maasKullandi(Kurum& k, int64_t kodu, const qx::IstisnaTutari& t) {
    qx::KesintiYazici y(*k.depo);
    qx::IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy, qx::IstisnaOdemesi::Maas, t);
}

}  // namespace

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
