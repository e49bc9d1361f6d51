// The payment order balances: every deduction the payroll takes lands on a credit line, so
// that the printed debit and credit totals agree to the kuruş; a difference is told.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DemoKok.h"
#include "Fikstur.h"
#include "demo/DemoKur.h"
#include "store/Imlec.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace {

qx::OdemeEmriSecenekleri secenek(qx::OdemeEmriCesidi c = qx::OdemeEmriCesidi::Normal) {
    qx::OdemeEmriSecenekleri s;
    s.cesit = c;
    s.bugun = qx::Tarih{2026, 12, 12};
    return s;
}

double satirTutari(qx::Depo& veri, int no, bool borc) {
    qx::Imlec c(veri, "NakitBil.DB", "NakitNo = " + std::to_string(no));
    EXPECT_EQ(c.kayitSayisi(), 1u) << "line " << no;
    return c.sayi(borc ? "Borc" : "Alacak");
}

TEST(OdemeEmriDengesi, DemoDecemberOrderBalancesToTheKurus) {
    vfikstur::DemoKok d;
    const auto b = d.bordroCalistir();
    const auto o = qx::OdemeEmriBelgesiHazirla(d.bordro, d.veri, qx::kDemoKurumKlasoru, secenek());
    EXPECT_GT(o.borcToplami, 100000.0);
    EXPECT_EQ(o.fark, 0) << o.borcToplami << " / " << o.alacakToplami;
    EXPECT_EQ(qx::dengeUyarisi(o.borcToplami, o.alacakToplami), "");
    // The payable is the payroll's net, and what the budget part leaves to pay.
    EXPECT_NEAR(o.toplamlar.CekHes(), b.toplamlar.Toplam.NetMaas, 0.005);

    // The deductions come before the advance, the payable and the reflection lines.
    std::size_t sonKesinti = 0, ilkYansitma = o.satirlar.size();
    for (std::size_t i = 0; i < o.satirlar.size(); ++i) {
        const auto n = o.satirlar[i].satir.NakitNo;
        if (n >= 26 && n < 95) sonKesinti = i;
        if (n > 100 && i < ilkYansitma) ilkYansitma = i;
    }
    EXPECT_LT(sonKesinti, ilkYansitma);

    // The year-end vouchers balance too: the budget lines and their copies are split, the
    // advance line 18 and line 126 carry the halves, the tax lines stay whole.
    for (auto c : {qx::OdemeEmriCesidi::Aralik15_31, qx::OdemeEmriCesidi::Ocak1_14,
                   qx::OdemeEmriCesidi::Avans}) {
        const auto y = qx::OdemeEmriBelgesiHazirla(d.bordro, d.veri, qx::kDemoKurumKlasoru, secenek(c));
        EXPECT_EQ(y.fark, 0) << static_cast<int>(c) << ": " << y.borcToplami << " / "
                             << y.alacakToplami;
    }
    const auto dec =
        qx::OdemeEmriBelgesiHazirla(d.bordro, d.veri, qx::kDemoKurumKlasoru,
                                    secenek(qx::OdemeEmriCesidi::Aralik15_31));
    for (const auto& r : dec.satirlar) {
        if (r.satir.NakitNo == 128) {
            EXPECT_EQ(r.borc, std::llround(r.satir.Borc * 10000));
        }
    }
}

TEST(OdemeEmriDengesi, MedicineCoPaymentLoanAndPrivateInsuranceStillBalance) {
    vfikstur::DemoKok d;
    // Three persons with medicine deductions, co-payments, a loan repayment and private
    // insurance; one of them a radiology technician (the 5 % premium).
    const char* sql =
        "UPDATE \"Per2026.DB\" SET Kesinti6 = :Ilac, Kesinti7 = :Mua, Ikraz = :Ikraz, "
        "OzelSigorta = :Sig WHERE PerKodu IN (SELECT PerKodu FROM \"Per2026.DB\" "
        "WHERE Ay = 12 ORDER BY SiraNo LIMIT 3)";
    {
        qx::Depo::Islem islem(d.veri, {"Per2026.DB"});
        d.veri.calistir(sql, {{":Ilac", qx::Deger(123.45)},
                              {":Mua", qx::Deger(20.0)},
                              {":Ikraz", qx::Deger(500.0)},
                              {":Sig", qx::Deger(300.0)}});
        islem.onayla();
    }
    const auto b = d.bordroCalistir();
    const qx::MaasSonucu& T = b.toplamlar.Toplam;
    // The demo has some of these already; the three persons add theirs.
    ASSERT_GE(T.IlacKesTop, 3 * 123.45);
    ASSERT_GE(T.MuaKatPayTop, 60.0);
    ASSERT_GE(T.Ikraz, 1500.0);
    ASSERT_GT(T.OzelSigorta, 0.0);

    EXPECT_NEAR(satirTutari(d.veri, 44, false), T.Ikraz, 0.005);
    EXPECT_NEAR(satirTutari(d.veri, 45, false), T.IlacKesTop, 0.005);
    EXPECT_NEAR(satirTutari(d.veri, 90, false), T.MuaKatPayTop, 0.005);
    const auto o = qx::OdemeEmriBelgesiHazirla(d.bordro, d.veri, qx::kDemoKurumKlasoru, secenek());
    EXPECT_EQ(o.fark, 0) << o.borcToplami << " / " << o.alacakToplami;
    EXPECT_NEAR(o.toplamlar.CekHes(), T.NetMaas, 0.005);
}

TEST(OdemeEmriDengesi, ADifferenceIsToldWithBothTotals) {
    EXPECT_EQ(qx::dengeUyarisi(1000.004, 1000.0), "");  // below a kuruş
    EXPECT_EQ(qx::dengeUyarisi(2208809.50, 2145315.29),
              "Borç ve alacak toplamları tutmuyor: borç 2.208.809,50, alacak 2.145.315,29, "
              "fark 63.494,21 TL (borç fazla).");
    EXPECT_NE(qx::dengeUyarisi(10, 10.01).find("alacak fazla"), std::string::npos);

    // A line changed by hand shows up in the document's difference.
    vfikstur::Kok k;
    k.nakit(1, 1, "830", "Memurların Temel Maaşları", 1000.00, 0, 1);
    k.nakit(26, 26, "360", "Gelir Vergisi", 0, 150.00, 0);
    k.nakit(35, 100, "103", "Verilen Çekler ve Gönderme Emirleri", 0, 850.00, 0);
    EXPECT_EQ(qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek()).fark, 0);
    qx::NakitSatirDegisikligi deg;
    deg.Alacak = 150.25;
    qx::nakitSatiriDegistir(*k.kurum, *qx::nakitAraligi(1), 26, 26, "360", deg);
    EXPECT_EQ(qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek()).fark, -2500);
}

// The 1-14 January voucher prints 2 x lines - 3 rows (never fewer than 27); the others as
// many rows as lines.
TEST(OdemeEmriDengesi, JanuaryVoucherRowCount) {
    using C = qx::OdemeEmriCesidi;
    EXPECT_EQ(qx::odemeEmriGovdeSatiri(C::Ocak1_14, 6), 27);
    EXPECT_EQ(qx::odemeEmriGovdeSatiri(C::Ocak1_14, 15), 27);
    EXPECT_EQ(qx::odemeEmriGovdeSatiri(C::Ocak1_14, 16), 29);
    EXPECT_EQ(qx::odemeEmriGovdeSatiri(C::Aralik15_31, 16), 27);
    EXPECT_EQ(qx::odemeEmriGovdeSatiri(C::Normal, 30), 30);

    vfikstur::Kok k;
    for (int i = 1; i <= 8; ++i)
        k.nakit(i, i, "830", "Satır " + std::to_string(i), 100.0 * i, 0, 1);
    for (int i = 101; i <= 108; ++i)
        k.nakit(i - 65, i, "830", "Yansıtma " + std::to_string(i), 100.0 * (i - 100), 0, 1);
    k.nakit(7, 18, "162", "Bütçe Dışı Avans ve Krediler", 0, 0, 1);
    k.nakit(49, 198, "", ".", 0, 0, 1);
    const auto o =
        qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek(C::Ocak1_14));
    ASSERT_EQ(o.satirlar.size(), 18u);
    EXPECT_EQ(o.govdeSatiri, 33);
    const std::string m = qx::rapor::belgeMetni(o.belge);
    EXPECT_NE(m.find("Yansıtma 108"), std::string::npos);
}

}  // namespace
