// The yearly deduction history as the pension screens read and correct it: the seven rows of
// a person, the four series' totals, the correction grid and the pension base salary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "pension/EmekliIcmalBordrosu.h"
#include "pension/EmekliKesenekleri.h"
#include "pension/EmekliToplamBelgesi.h"
#include "report/model/Belge.h"

namespace {

using kurulum::kYil;
using kurulum::Kurum;
using qx::KesenekSerisi;

TEST(KisiEkrani, AcilistaYediSatirOlusurIkinciAcilistaHicOlusmaz) {
    Kurum k;
    k.kisiEkle(1);
    k.kayitEkle(1, "Emd", {{3, 250}});          // one row already there keeps its amounts
    k.kayitEkle(1, "Pcz", {{1, 99}}, kYil - 1);  // last year's row is not this year's
    // kisiKesenekleriniHazirla returns how many rows it created for the year: seven kinds less the
    // Emd row already there gives 6, and last year's Pcz row does not count because its Yil
    // differs. A second call finds all seven and creates none.
    EXPECT_EQ(qx::kisiKesenekleriniHazirla(*k.depo, 1, kYil), 6);
    EXPECT_EQ(k.kayitSayisi(1), 7);
    EXPECT_EQ(qx::kisiKesenekleriniHazirla(*k.depo, 1, kYil), 0);
    EXPECT_EQ(k.kayitSayisi(1), 7);
    // Preparing this year never touches another year's rows, so the single row of kYil - 1 is
    // still the only one there.
    EXPECT_EQ(k.kayitSayisi(1, kYil - 1), 1);

    const auto s = qx::kisiKesenekleriniOku(*k.depo, 1, kYil);
    ASSERT_EQ(s[0].tur, "Emd");
    // aylar is zero-based while kayitEkle takes months 1..12, so the amount given for month 3 is
    // read at index 2.
    EXPECT_EQ(s[0].aylar[2], 250);
    // The fine row shows the payroll year's row, like the other six.
    ASSERT_EQ(s[6].tur, "Pcz");
    // The total is 0 rather than 99 because the row read is the newly created kYil row, not last
    // year's.
    EXPECT_EQ(s[6].toplam(), 0);
}

TEST(KisiEkrani, KaydetHerSatiriAyriSaklarBozukSatirDigerleriniEngellemez) {
    Kurum k;
    k.kisiEkle(1);
    qx::kisiKesenekleriniHazirla(*k.depo, 1, kYil);
    auto s = qx::kisiKesenekleriniOku(*k.depo, 1, kYil);
    s[0].aylar[11] = 1234.56;                                    // Emd, Aralık
    s[2].aylar[0] = std::numeric_limits<double>::quiet_NaN();   // Efd: cannot be stored
    s[2].aylar[1] = 77;                                          // ... nor any month of it
    s[5].aylar[5] = 88.5;                                        // Trk, Haziran
    // kisiKesenekleriniKaydet returns one message per row it could not store and names the row's
    // kind in quotes. Only the Efd row fails here; the Emd and Trk rows are stored anyway.
    const auto hatalar = qx::kisiKesenekleriniKaydet(*k.depo, 1, kYil, s);
    ASSERT_EQ(hatalar.size(), 1u);
    EXPECT_NE(hatalar[0].find("\"Efd\""), std::string::npos) << hatalar[0];

    const auto g = qx::kisiKesenekleriniOku(*k.depo, 1, kYil);
    EXPECT_EQ(g[0].aylar[11], 1234.56);
    // The 77 typed into Efd is lost too: the whole refused row stays as it was, not only its NaN
    // cell.
    EXPECT_EQ(g[2].aylar[1], 0);
    EXPECT_EQ(g[5].aylar[5], 88.5);
    // Saving writes over the seven prepared rows and adds none.
    EXPECT_EQ(k.kayitSayisi(1), 7);
}

TEST(KisiEkrani, BasliklarVePayEtiketleri) {
    const auto p = kurulum::parametreler();
    EXPECT_EQ(qx::kisiEkraniBasligi("AHMET", "YILMAZ"), "AHMET  YILMAZ       EMEKLİ  KESENEKLERİ ");
    // payEtiketi puts "%", two spaces and the share. The 20 and 16 agree with DevVerEmKesYuz and
    // KenKesEmKesYuz in kurulum::parametreler, and the fine kind gets no label.
    EXPECT_EQ(qx::payEtiketi(p, "Trd"), "%  20");
    EXPECT_EQ(qx::payEtiketi(p, "Efk"), "%  16");
    EXPECT_EQ(qx::payEtiketi(p, "Pcz"), "");
    // The groups cover the seven kinds in the screen's order.
    std::vector<std::string> turler;
    // Flattening the groups in order must give kKisiEkraniTurleri exactly, so a kind left out,
    // repeated or moved fails the comparison.
    for (const auto& g : qx::kisiEkraniGruplari())
        for (const char* t : g.turler) turler.emplace_back(t);
    EXPECT_EQ(turler, std::vector<std::string>(qx::kKisiEkraniTurleri.begin(),
                                               qx::kKisiEkraniTurleri.end()));
}

TEST(Toplamlar, TurlerSerilereGider) {
    struct Durum {
        const char* tur;
        std::optional<KesenekSerisi> seri;
    };
    const Durum durumlar[] = {
        {"Emd", KesenekSerisi::Devlet},    {"Efd", KesenekSerisi::Devlet},
        {"Trd", KesenekSerisi::Devlet},    {"Emk", KesenekSerisi::Kendi},
        {"Efk", KesenekSerisi::Kendi},     {"Trk", KesenekSerisi::Kendi},
        {"Bor", KesenekSerisi::Borclanma}, {"Pcz", KesenekSerisi::ParaCezasi},
        {"GvM", std::nullopt},             {"VeM", std::nullopt},
        {"GvF", std::nullopt},             {"VeF", std::nullopt},
        {"Icr", std::nullopt},             {"Kef", std::nullopt},
        {"emd", std::nullopt},             {"", std::nullopt},
    };
    // Kinds are matched exactly: lower-case "emd", the empty string and every other known kind
    // (GvM, Icr and the rest) belong to no series, so kesenekSerisi gives nullopt.
    for (const auto& d : durumlar) EXPECT_EQ(qx::kesenekSerisi(d.tur), d.seri) << d.tur;
}

TEST(Toplamlar, YalnizcaYilinPersoneliVeYilinKayitlariSayilir) {
    Kurum k;
    k.kisiEkle(1);
    k.kisiEkle(2);
    // The same key on a second row of the personnel table must not count twice.
    k.kisiEkle(2, {{"SiraNo", 50}});
    k.kayitEkle(1, "Emd", {{1, 100}, {12, 10}});
    k.kayitEkle(1, "Efd", {{1, 5}});
    k.kayitEkle(1, "Trd", {{2, 7}});
    k.kayitEkle(1, "Emk", {{1, 80}});
    k.kayitEkle(1, "GvM", {{1, 999}});
    k.kayitEkle(2, "Emd", {{1, 200}});
    k.kayitEkle(2, "Bor", {{6, 30}});
    k.kayitEkle(2, "Pcz", {{6, 3}});
    k.kayitEkle(3, "Emd", {{1, 5000}});              // not in this year's personnel table
    k.kayitEkle(1, "Emd", {{1, 7000}}, kYil - 1);    // another year

    // Devlet January is Emd 100 and Efd 5 of person 1 plus Emd 200 of person 2, which makes 305.
    // Counting person 2's second personnel row would give 505, and the 5000 of person 3 and last
    // year's 7000 are left out as well. The Devlet total is 305 + 7 + 10 = 322.
    const qx::KesenekSerileri t = qx::yillikToplamlar(*k.depo, kYil);
    EXPECT_EQ(t[KesenekSerisi::Devlet].aylar[0], 305);
    EXPECT_EQ(t[KesenekSerisi::Devlet].aylar[1], 7);
    EXPECT_EQ(t[KesenekSerisi::Devlet].aylar[11], 10);
    EXPECT_EQ(t[KesenekSerisi::Devlet].toplam, 322);
    EXPECT_EQ(t[KesenekSerisi::Kendi].toplam, 80);
    EXPECT_EQ(t[KesenekSerisi::Borclanma].aylar[5], 30);
    EXPECT_EQ(t[KesenekSerisi::ParaCezasi].toplam, 3);
    // GvM's 999 is in no series, so the grand total is 322 + 80 (Kendi) + 30 (Bor) + 3 (Pcz) =
    // 435.
    EXPECT_EQ(t.genelToplam(), 435);

    const auto p = kurulum::parametreler();
    // seriEtiketi is a different format from payEtiketi: one space after "%" and one trailing
    // space.
    EXPECT_EQ(qx::seriEtiketi(p, KesenekSerisi::Devlet), "% 20 ");
    EXPECT_EQ(qx::seriEtiketi(p, KesenekSerisi::Kendi), "% 16 ");
    EXPECT_EQ(qx::seriEtiketi(p, KesenekSerisi::Borclanma), "Askerlik Borcu ");
    EXPECT_EQ(qx::seriEtiketi(p, KesenekSerisi::ParaCezasi), "Para Cezası ");

    // "Toplamları Yazdır": the same figures on one page, zero months as "-".
    const auto b = qx::emekliToplamlariBelgesi(p, "Deneme Lisesi", kYil, t);
    ASSERT_EQ(b.sayfalar.size(), 1u);
    const auto v = qx::rapor::okumaSirasi(b.sayfalar[0]);
    // Each series comes out as a single reading-order line: label, twelve months with a comma
    // decimal, "-" for zero months, then the total.
    EXPECT_NE(std::find(v.begin(), v.end(),
                        "% 20  | 305,00 | 7,00 | - | - | - | - | - | - | - | - | - | 10,00 | 322,00"),
              v.end());
}

TEST(Toplamlar, EksikTabloAdiylaBildirilir) {
    Kurum k;
    try {
        // No personnel table was made for kYil + 1, so the error must name that year's table file.
        qx::yillikToplamlar(*k.depo, kYil + 1);
        FAIL() << "hata bekleniyordu";
    } catch (const qx::Hata& h) {
        EXPECT_NE(std::string(h.what()).find("Per2027.DB"), std::string::npos) << h.what();
    }
}

TEST(Duzeltme, IzgaraSiraNoSirasindaDuzeltmeYalnizcaHucreyiDegistirir) {
    Kurum k;
    k.kisiEkle(1, {{"SiraNo", 3}, {"Adi", "Can"}});
    k.kisiEkle(2, {{"SiraNo", 1}, {"Adi", "Ece"}});
    k.kayitEkle(1, "Emk", {{4, 40}, {5, 50}});
    k.kayitEkle(2, "Emk", {{4, 44}});
    k.kayitEkle(2, "Emd", {{4, 55}});

    // Grid rows come in SiraNo order: Ece (kodu 2, SiraNo 1) comes before Can (kodu 1, SiraNo 3),
    // even though Can's code is lower.
    auto g = qx::duzeltmeSatirlari(*k.depo, kYil, "Emk");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].adi, "Ece");
    EXPECT_EQ(g[0].siraNo, 1);
    EXPECT_EQ(g[1].kodu, 1);
    EXPECT_EQ(g[1].aylar[4], 50);

    // The month argument is 1-based, so month 4 changes index 3 of person 1's Emk row only. May's
    // 50, person 2's 44 and the Emd row's 55 stay as they were.
    qx::kesenekDuzelt(*k.depo, 1, kYil, "Emk", 4, 41.25);
    g = qx::duzeltmeSatirlari(*k.depo, kYil, "Emk");
    EXPECT_EQ(g[1].aylar[3], 41.25);
    EXPECT_EQ(g[1].aylar[4], 50);
    EXPECT_EQ(g[0].aylar[3], 44);
    EXPECT_EQ(qx::duzeltmeSatirlari(*k.depo, kYil, "Emd")[0].aylar[3], 55);
    // "KAPAT" recomputes the totals from the corrected records.
    EXPECT_EQ(qx::yillikToplamlar(*k.depo, kYil)[KesenekSerisi::Kendi].toplam, 41.25 + 50 + 44);

    // A missing record, a month or an amount that cannot be stored are refused.
    EXPECT_THROW(qx::kesenekDuzelt(*k.depo, 2, kYil, "Efk", 4, 1), qx::Hata);
    // The month must lie in 1..12, and an infinite amount is refused like the NaN in the saving
    // test.
    EXPECT_THROW(qx::kesenekDuzelt(*k.depo, 1, kYil, "Emk", 13, 1), qx::Hata);
    EXPECT_THROW(qx::kesenekDuzelt(*k.depo, 1, kYil, "Emk", 4, INFINITY), qx::Hata);
    // None of the refused corrections changed the cell written earlier.
    EXPECT_EQ(qx::duzeltmeSatirlari(*k.depo, kYil, "Emk")[1].aylar[3], 41.25);
}

TEST(Duzeltme, SeriSecenekleri) {
    const auto p = kurulum::parametreler();
    // Devlet offers its three kinds in screen order, each with a title carrying the 20 share.
    // Borclanma offers only Bor.
    const auto d = qx::seriTurSecenekleri(p, KesenekSerisi::Devlet);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].tur, "Emd");
    EXPECT_EQ(d[0].baslik, "% 20 Aylık Maaştan Kesilen");
    EXPECT_EQ(d[1].baslik, "% 20 Farklardan      Kesilen");
    EXPECT_EQ(d[2].tur, "Trd");
    EXPECT_EQ(d[2].baslik, "% 20 Terfi  Bordro. Kesilen");
    EXPECT_EQ(qx::seriTurSecenekleri(p, KesenekSerisi::Kendi)[1].tur, "Efk");
    const auto b = qx::seriTurSecenekleri(p, KesenekSerisi::Borclanma);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].tur, "Bor");
}

TEST(EsasAylik, KidemYirmiBesYildaDurur) {
    // 1.2 x 20 x years + 1000 x 21.6 + 1400 x 1.2 + 2200 x 1.2 + 55 x 1.2 x 8000 x 0.01
    // (2200 is below the 3000 limit of the 55 percent bracket).
    struct Durum {
        int kidemi;
        double ekGos, beklenen;
    };
    // Seniority is capped at 25 years, so 30 gives the same 1.2 x 20 x 25 = 600 as 25, while 10
    // years give 240 and zero or negative years give no seniority part. The compensation part
    // follows EsMuEkGosterge, which is varied here; MuEkGosterge stays at 2200.
    const Durum durumlar[] = {
        {30, 2200, 600 + 21600 + 1680 + 2640 + 5280},
        {25, 2200, 600 + 21600 + 1680 + 2640 + 5280},
        {10, 2200, 240 + 21600 + 1680 + 2640 + 5280},
        {0, 2200, 21600 + 1680 + 2640 + 5280},
        {-3, 2200, 21600 + 1680 + 2640 + 5280},
        // 7000 reaches every limit: no compensation part.
        {10, 7000, 240 + 21600 + 1680 + 2640},
    };
    const auto p = kurulum::parametreler();
    for (const auto& d : durumlar) {
        const qx::HaritaSatir r{{"Kidemi", d.kidemi},
                                {"MuGosterge", 1400},
                                {"MuEkGosterge", 2200},
                                {"EsMuEkGosterge", d.ekGos}};
        // The seniority value is streamed so that a failing case can be found.
        EXPECT_DOUBLE_EQ(qx::EmekliKesenekEsasAylik(p, r), d.beklenen) << d.kidemi;
    }
}

TEST(EsasAylik, HerParcaAyriYuvarlanir) {
    auto p = kurulum::parametreler();
    // TabanAyGos 0 removes the base part, MuEkGosterge 0 removes its part and EsMuEkGosterge 7000
    // removes the compensation part. That leaves two parts of 0.005 each.
    p.EskiKatSayi = 0.0000125;  // every part ends in half a cent or less
    p.TabanAyGos = 0;
    p.KidemAyGos = 400;         // 0.0000125 x 400 x 1 = 0.005 -> 0.01
    const qx::HaritaSatir r{{"Kidemi", 1},
                            {"MuGosterge", 400},   // 0.005 -> 0.01
                            {"MuEkGosterge", 0},
                            {"EsMuEkGosterge", 7000}};
    // Rounding each part to cents gives 0.01 + 0.01 = 0.02; rounding their 0.01 sum once would
    // give 0.01.
    EXPECT_DOUBLE_EQ(qx::EmekliKesenekEsasAylik(p, r), 0.02);
}

}  // namespace
