#include <gtest/gtest.h>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "shell/Terfi.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

std::vector<std::vector<Deger>> satirlar(Depo& d, int kodu) {
    return d
        .sorgu(
            "SELECT TerfiTuru, Ay, EskiDer, EskiKad, YeniDer, YeniKad, EEmDer, YEmKad "
            "FROM \"TerfiBrd.DB\" WHERE Kodu = :K ORDER BY rowid",
            {{"K", Deger(kodu)}})
        .satirlar;
}

}  // namespace

TEST(TerfiSatirlariniYaz, YilDonumundeAyinSatiriDuzenlenirYaDaEklenir) {
    Kurulum k("terfiyaz");
    Depo& d = k.kurumDepo();
    HaritaSatir per = Kurulum::kisi(7, 3, 2026);
    // Another person's row and an older row of this person for month 2.
    qxtest::satirEkle(d, "TerfiBrd.DB", {{"Kodu", 8}, {"Ay", 2}, {"TerfiTuru", "ME"}});
    qxtest::satirEkle(d, "TerfiBrd.DB",
                      {{"Kodu", 7}, {"Ay", 2}, {"TerfiTuru", "ME"}, {"EskiDer", 1}});

    const TerfiKutulari kut = terfiKutulariniDoldur(per, TerfiTuru::Normal);
    const auto aylar = terfiSatirlariniYaz(d, per, TerfiTuru::Normal, kut, {2025, 1, 10}, 3, 2026);
    ASSERT_EQ(aylar.size(), 15u);

    const auto r = satirlar(d, 7);
    // Months 1..12 once each plus nothing more: 13..15 overwrite "ME"/1..3 (the old "ME"/2
    // row among them).
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[0][0].metin(), "ME");  // the row that was there, now rewritten
    EXPECT_EQ(r[0][1].tamsayi(), 2);
    EXPECT_EQ(r[0][2].tamsayi(), 5);
    EXPECT_EQ(r[1][0].metin(), "MA");
    EXPECT_EQ(r[1][1].tamsayi(), 1);
    for (const auto& s : r) {
        EXPECT_EQ(s[4].tamsayi(), 5);  // YeniDer
        EXPECT_EQ(s[5].tamsayi(), 3);  // YeniKad
        EXPECT_EQ(s[6].tamsayi(), 5);  // EEmDer
        EXPECT_EQ(s[7].tamsayi(), 3);  // YEmKad
    }
    EXPECT_EQ(satirlar(d, 8).size(), 1u);

    // Applying again writes the same rows, adds none.
    terfiSatirlariniYaz(d, per, TerfiTuru::Normal, kut, {2025, 1, 10}, 3, 2026);
    EXPECT_TRUE(qxtest::ayniTablo(r, satirlar(d, 7)));

    // A salary promotion keeps the pension step where the person stands.
    TerfiKutulari maas = terfiKutulariniDoldur(per, TerfiTuru::Maas);
    maas.yeniKad = 4;
    terfiSatirlariniYaz(d, per, TerfiTuru::Maas, maas, {2026, 3, 1}, 3, 2026);
    const auto m = d.sorgu(
        "SELECT YeniKad, YEmKad FROM \"TerfiBrd.DB\" WHERE Kodu = 7 AND "
        "TerfiTuru = 'MA' AND Ay = 3");
    ASSERT_EQ(m.satirlar.size(), 1u);
    EXPECT_EQ(m.satirlar[0][0].tamsayi(), 4);
    EXPECT_EQ(m.satirlar[0][1].tamsayi(), 2);

    // A start after the payroll month writes nothing; an invalid date is refused.
    EXPECT_TRUE(
        terfiSatirlariniYaz(d, per, TerfiTuru::Normal, kut, {2026, 3, 15}, 3, 2026).empty());
    EXPECT_THROW(terfiSatirlariniYaz(d, per, TerfiTuru::Normal, kut, {2026, 2, 30}, 3, 2026), Hata);
}

// The record screen's save runs detection on the store row itself, without applying.
TEST(TerfiEdenleriBul, ImlecSatiriUzerinde) {
    Kurulum k("imlecsatiri");
    k.personelTablosu(2026);
    auto r = Kurulum::kisi(5, 6, 2026);
    r.yaz("TerfiTar", Deger(Tarih{2015, 6, 3}));
    r.yaz("TerfiOzeti", Deger("J"));
    k.kisiEkle(2026, r);
    Parametreler p;
    p.KademeTerYap = true;
    p.GostergeTablosu[4][2] = 1560;
    Imlec c(k.kurumDepo(), "Per2026.DB");
    ImlecYazilirSatir s(c);
    const TerfiDurumu d = TerfiEdenleriBul(s, false, p, 6);
    c.kaydet();
    EXPECT_TRUE(d.kademeVadeli);
    EXPECT_FALSE(d.kademeUygulandi);
    Imlec o(k.kurumDepo(), "Per2026.DB");
    EXPECT_EQ(o.metin("TerfiOzeti"), "l");
    EXPECT_EQ(o.tamsayi("MuKademe"), 2);
}
