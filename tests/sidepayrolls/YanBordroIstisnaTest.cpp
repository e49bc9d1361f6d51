// The side payrolls' share of the month's minimum-wage exemption: each takes only what the
// salary and the month's other payments left, records what it used when saved (and only
// then), and no two payments of a month use more than the month's exemption.
#include <gtest/gtest.h>

#include "../payroll/Fikstur.h"
#include "engine/GuncelHukuk.h"
#include "engine/Vergi.h"
#include "foundation/Hata.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "sidepayrolls/DonerSermaye.h"
#include "sidepayrolls/YanBordro.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

using namespace qx;

namespace {

YanBordroSecenekleri secenek(YanBordro b, bool icap = false) {
    YanBordroSecenekleri s;
    s.bordro = b;
    s.ay = fikstur::kAy;
    s.yil = fikstur::kYil;
    s.icap = icap;
    return s;
}

// December 2026: the month's exemption is 5,615.10 income tax and 250.70 stamp duty; the
// salary of the fixture person used all of it but 620.00 and 27.00.
class YanBordroIstisna : public ::testing::Test {
  protected:
    void SetUp() override {
        kurum.p = fikstur::parametreler();
        kurum.p.KatSayi = 0.05;
        kurum.p.GunduzEkDerGos = 4000;  // 200.00 an hour
        kurum.p.EkDersDamVer = 6.6;
        kodu = kurum.kisiEkle({{"EkDersVar", "E"}, {"GundSaati", 20}, {"GeceSaati", 0},
                               {"NobetGost", 4000}});
        maasKullandi({5615.10 - 620.00, 250.70 - 27.00});
    }
    void maasKullandi(const IstisnaTutari& t) {
        KesintiYazici y(*kurum.depo);
        IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy, IstisnaOdemesi::Maas, t);
    }
    YanKisi hesapla(YanBordro b, bool kaydet, bool icap = false) {
        const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(b, icap));
        EXPECT_EQ(h.kisiler.size(), 1u);
        if (kaydet) yanBordroKaydet(*kurum.depo, h);
        return h.kisiler.at(0);
    }
    void fazlaMesaiSaati(int64_t saat) {
        yanGirdiYaz(*kurum.depo, secenek(YanBordro::FazlaMesai), kodu,
                    {"4000", std::to_string(saat)});
    }
    fikstur::Kurum kurum;
    int64_t kodu = 0;
};

}  // namespace

TEST(AyinIstisnasi, AralikIkiBinYirmiAlti) {
    const IstisnaTutari t = AyinAsgUcretIstisnasi(fikstur::parametreler(), 2026, 12);
    EXPECT_DOUBLE_EQ(t.GelirVergisi, 5615.10);
    EXPECT_DOUBLE_EQ(t.DamgaVergisi, 250.70);
}

// Extra lessons (4,000.00 gross: 600.00 tax, 26.40 stamp) take min(tax, what is left); the
// overtime paid next (200.00: 30.00 tax, 1.32 stamp) gets only the rest, and neither tax
// goes below 0. Together with the salary they use exactly one month's exemption.
TEST_F(YanBordroIstisna, IkinciOdemeKalaniAlirAyinIstisnasiBirKezKullanilir) {
    const YanKisi e = hesapla(YanBordro::EkDers, true);
    EXPECT_DOUBLE_EQ(e.brut, 4000.00);
    EXPECT_DOUBLE_EQ(e.gelirIstisnasi, 600.00);
    EXPECT_DOUBLE_EQ(e.gelirVergisi, 0);
    EXPECT_DOUBLE_EQ(e.damgaIstisnasi, 26.40);
    EXPECT_DOUBLE_EQ(e.damgaVergisi, 0);
    EXPECT_DOUBLE_EQ(e.net, 4000.00);
    EXPECT_NEAR(kurum.kesinti(kodu, "GIE").value_or(0), 600.00, 1e-9);
    EXPECT_NEAR(kurum.kesinti(kodu, "DIE").value_or(0), 26.40, 1e-9);

    fazlaMesaiSaati(50);
    const YanKisi f = hesapla(YanBordro::FazlaMesai, true);
    EXPECT_DOUBLE_EQ(f.brut, 200.00);
    EXPECT_DOUBLE_EQ(f.gelirIstisnasi, 20.00);
    EXPECT_DOUBLE_EQ(f.gelirVergisi, 10.00);
    EXPECT_NEAR(f.damgaIstisnasi, 0.60, 1e-9);
    EXPECT_NEAR(f.damgaVergisi, 0.72, 1e-9);
    EXPECT_NEAR(kurum.kesinti(kodu, "GIS").value_or(0), 20.00, 1e-9);

    const IstisnaTutari hepsi = DigerOdemelerinIstisnasi(*kurum.depo, kodu, fikstur::kYil,
                                                         fikstur::kAy, IstisnaOdemesi::Nobet);
    EXPECT_NEAR(hepsi.GelirVergisi, 5615.10, 1e-6);
    EXPECT_NEAR(hepsi.DamgaVergisi, 250.70, 1e-6);

    // Saved again, each payroll reads the others' record, not its own: the same figures.
    EXPECT_DOUBLE_EQ(hesapla(YanBordro::EkDers, true).gelirIstisnasi, 600.00);
    EXPECT_DOUBLE_EQ(hesapla(YanBordro::FazlaMesai, true).gelirIstisnasi, 20.00);
    // Nothing is left to the duty payroll: its stamp duty is withheld in full.
    const YanKisi n = hesapla(YanBordro::Nobet, false);
    EXPECT_DOUBLE_EQ(n.damgaIstisnasi, 0);
    EXPECT_GT(n.damgaVergisi, 0);
}

// A preview uses the exemption in its figures but records nothing, so the next payment still
// finds it.
TEST_F(YanBordroIstisna, OnizlemeKullanirAmaKaydetmez) {
    EXPECT_DOUBLE_EQ(hesapla(YanBordro::EkDers, false).gelirIstisnasi, 600.00);
    EXPECT_FALSE(kurum.kesinti(kodu, "GIE"));
    fazlaMesaiSaati(50);
    EXPECT_DOUBLE_EQ(hesapla(YanBordro::FazlaMesai, false).gelirIstisnasi, 30.00);
}

// A person of the payroll no longer paid this month gives back what an earlier run used.
TEST_F(YanBordroIstisna, OdenmeyenKisininKaydiSifirlanir) {
    hesapla(YanBordro::EkDers, true);
    ASSERT_NEAR(kurum.kesinti(kodu, "GIE").value_or(0), 600.00, 1e-9);
    yanGirdiYaz(*kurum.depo, secenek(YanBordro::EkDers), kodu, {"0", "0"});
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers));
    EXPECT_TRUE(h.kisiler.empty());
    yanBordroKaydet(*kurum.depo, h);
    EXPECT_EQ(kurum.kesinti(kodu, "GIE"), 0.0);
    EXPECT_EQ(kurum.kesinti(kodu, "DIE"), 0.0);
}

// A partial month: the side payrolls share the worked part of the month's exemption only.
TEST_F(YanBordroIstisna, KismiAydaCalisilanPay) {
    KesintiYazici y(*kurum.depo);
    IstisnaKullaniminiYaz(y, kodu, fikstur::kYil, fikstur::kAy, IstisnaOdemesi::Maas,
                          {2500.00, 100.00});
    Imlec c(*kurum.depo, PersonelDosyaAdi(fikstur::kYil));
    ASSERT_TRUE(c.ilk());
    c.duzenle();
    c.yaz("CalGun", int64_t{15});
    c.kaydet();
    // Half the month: 2,807.55 and 125.35, less the salary's use.
    const YanKisi e = hesapla(YanBordro::EkDers, false);
    EXPECT_DOUBLE_EQ(e.gelirIstisnasi, 307.55);
    EXPECT_DOUBLE_EQ(e.gelirVergisi, 292.45);
    EXPECT_DOUBLE_EQ(e.damgaIstisnasi, 25.35);
}

// The duty payroll's two modes are two payments: the on-call run does not overwrite what the
// duty shifts recorded.
TEST_F(YanBordroIstisna, NobetVeIcapAyriKaydedilir) {
    maasKullandi({5615.10, 250.70 - 1.00});
    Imlec c(*kurum.depo, PersonelDosyaAdi(fikstur::kYil));
    ASSERT_TRUE(c.ilk());
    c.duzenle();
    c.yaz("IcapSaati", int64_t{10});
    c.kaydet();
    const YanKisi n = hesapla(YanBordro::Nobet, true);
    EXPECT_DOUBLE_EQ(n.damgaIstisnasi, 1.00);
    const YanKisi i = hesapla(YanBordro::Nobet, true, true);
    EXPECT_DOUBLE_EQ(i.damgaIstisnasi, 0);
    EXPECT_NEAR(kurum.kesinti(kodu, "DIN").value_or(0), 1.00, 1e-9);
    EXPECT_EQ(kurum.kesinti(kodu, "DII").value_or(0), 0.0);
}

// Saving a payment that used the exemption without the record's table would let the next
// payment use it again: refused, nothing written.
TEST_F(YanBordroIstisna, KayitTablosuYoksaKaydetmezHataVerir) {
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers));
    kurum.depo->kapat("Kesinti.DB");
    std::filesystem::remove(kurum.depo->dosyaYolu("Kesinti.DB"));
    try {
        yanBordroKaydet(*kurum.depo, h);
        FAIL() << "kaydedildi";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Kesinti.DB"), std::string::npos);
    }
    EXPECT_DOUBLE_EQ(kurum.alan(kodu, "EkDersVeEsT").sayi(), 0);
}

// The revolving fund's distribution takes the rest as well; from 2022 the typed minimum
// living allowance no longer lowers its tax.
TEST(DonerIstisna, DagitimKalanIstisnayiAlirAgiYok) {
    const Parametreler p = fikstur::parametreler();
    HaritaSatir r{{"AkCalGunSay", 31.0}, {"DonSerAylTut", 50000.0}, {"TavanKatS", 1.0},
                  {"PuanOrt", 1000.0}, {"KadUnvKatS", 1.0}, {"SSKKes", "-"},
                  {"DSAsgGecInd", 300.0}};
    DonerSecenekleri s;
    s.ay = 12;
    s.yil = 2026;
    s.sskTavani = 300000;
    DonerKurum k;
    k.hastaneOrt = 1000;
    k.ekOdemeKatS = 10;
    const DonerKisi tam = donerKisiHesapla(p, r, s, k);
    ASSERT_GT(tam.gelirVergisi, 100);
    EXPECT_DOUBLE_EQ(tam.gelirVergisi,
                     GelirVergisiHesapla(p, tam.gelirMatrahi, tam.kumulatifMatrah + tam.gelirMatrahi)
                         .Vergi);
    const DonerKisi az = donerKisiHesapla(p, r, s, k, {100.00, 5.00});
    EXPECT_DOUBLE_EQ(az.gelirIstisnasi, 100.00);
    EXPECT_NEAR(az.gelirVergisi, tam.gelirVergisi - 100.00, 1e-6);
    EXPECT_DOUBLE_EQ(az.damgaIstisnasi, 5.00);
    EXPECT_NEAR(az.netAlacagi, tam.netAlacagi + 105.00, 1e-6);
    const DonerKisi cok = donerKisiHesapla(p, r, s, k, {1e6, 1e6});
    EXPECT_DOUBLE_EQ(cok.gelirVergisi, 0);
    EXPECT_DOUBLE_EQ(cok.damgaVergisi, 0);
    // Before 2022 the allowance still counts and there is no exemption.
    s.yil = 2021;
    const DonerKisi eski = donerKisiHesapla(p, r, s, k);
    EXPECT_DOUBLE_EQ(eski.gelirVergisi,
                     GelirVergisiHesapla(p, eski.gelirMatrahi,
                                         eski.kumulatifMatrah + eski.gelirMatrahi)
                             .Vergi -
                         300.0);
}

// The fixed payment carrying its tax ("H"): with the exemption covering its tax, the gross
// needs no tax added and the net still reaches the payment less its stamp duty.
TEST(DonerIstisna, SabitOdemeBrutlestirmeIstisnayla) {
    const Parametreler p = fikstur::parametreler();
    const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "H"}};
    const DssoSonucu yok = donSerSabOdHesapla(p, r, 12, 2026, false);
    const DssoSonucu var = donSerSabOdHesapla(p, r, 12, 2026, false, {5615.10, 250.70});
    EXPECT_GT(yok.g, var.g);
    EXPECT_DOUBLE_EQ(var.gelirVergisi, 0);
    EXPECT_DOUBLE_EQ(var.damgaVergisi, 0);
    EXPECT_NEAR(var.net, 1000.00, 0.011);
    EXPECT_GT(var.gelirIstisnasi, 0);
}

// The fund's two payments of a month in the order they are paid: the fixed payment takes
// what the salary left, the distribution the rest; each records its use when saved.
TEST_F(YanBordroIstisna, DonerSabitOdemeSonraDagitimKalaniAlir) {
    kurum.depo->calistir(
        "UPDATE \"Per2026.DB\" SET DSSOOrani = 10, SSKKes = '-', AkCalGunSay = 31, "
        "DonSerAylTut = 50000, TavanKatS = 1, PuanOrt = 1000, KadUnvKatS = 1");
    SabitOdemeSecenekleri so;
    so.ay = fikstur::kAy;
    so.yil = fikstur::kYil;
    so.damgaKes = true;
    const SabitOdemeHesabi sabit = sabitOdemeHesapla(*kurum.depo, kurum.p, so);
    ASSERT_EQ(sabit.kisiler.size(), 1u);
    const DssoSonucu& d = sabit.kisiler[0].s;
    // 10 % of 2,000: 200.00 gross, 15 % of its base less the 20 % pension shares: 24.00.
    EXPECT_DOUBLE_EQ(d.gelirIstisnasi, 24.00);
    EXPECT_DOUBLE_EQ(d.gelirVergisi, 0);
    EXPECT_DOUBLE_EQ(d.damgaIstisnasi, 1.52);
    sabitOdemeKaydet(*kurum.depo, sabit);
    EXPECT_NEAR(kurum.kesinti(kodu, "GIB").value_or(0), 24.00, 1e-9);

    DonerSecenekleri s;
    s.ay = fikstur::kAy;
    s.yil = fikstur::kYil;
    s.sskTavani = 300000;
    DonerKurum k;
    k.hastaneOrt = 1000;
    k.ekOdemeKatS = 10;
    const DonerHesabi h = donerHesapla(*kurum.depo, kurum.p, s, k);
    ASSERT_EQ(h.kisiler.size(), 1u);
    EXPECT_DOUBLE_EQ(h.kisiler[0].gelirIstisnasi, 620.00 - 24.00);
    EXPECT_NEAR(h.kisiler[0].damgaIstisnasi, 27.00 - 1.52, 1e-9);
    donerKaydet(*kurum.depo, h);
    EXPECT_NEAR(kurum.kesinti(kodu, "GID").value_or(0), 596.00, 1e-9);
    // The fixed payment computed again still finds only what the salary left less the
    // distribution's use.
    EXPECT_DOUBLE_EQ(sabitOdemeHesapla(*kurum.depo, kurum.p, so).kisiler[0].s.gelirIstisnasi, 24.00);
}
