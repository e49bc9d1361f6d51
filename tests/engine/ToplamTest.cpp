// Running totals over a report, and the tax refund read by the refund list.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/HesapJson.h"

namespace {

using namespace qx;
using qx::hesapjson::json;

json oku(const char* ad) {
    std::ifstream f(std::string(QX_TEST_DATA_DIR) + "/" + ad);
    return json::parse(f);
}

// The teacher of the monthly scenarios (net 1298.89, union B dues 6.97).
HaritaSatir ogretmen() {
    // Each call parses the monthly scenario file again, so every row starts from the same shared
    // input and can be changed on its own.
    return hesapjson::satirOku(oku("me_aylik.json")["ortak"]["satir"], "satir");
}

TEST(BordroToplamlari, TamSatirVeKismiSatirVeSendikaHarfi) {
    const Parametreler p = hesapjson::parametreOku(oku("parametreler.json")["parametreler"]);
    Hesapla h(p);
    h.Ay = 1;
    h.Yil = 2012;
    h.BordroToplamSifirla();
    HaritaSatir tam = ogretmen();
    // Each row is computed first, then added; the bool passed to BordroToplamEkle decides whether
    // the row's full-row items join the totals.
    h.MaasHesapla(tam);
    h.BordroToplamEkle(true);
    HaritaSatir kismi = ogretmen();
    kismi.yaz("CalGun", 15);
    kismi.yaz("IseGirTar", "2008-09-30");
    h.MaasHesapla(kismi);
    h.BordroToplamEkle(false);  // a line added without its full-row items
    HaritaSatir yabanci = ogretmen();
    yabanci.yaz("SendikaAdi", "X- Yok");
    h.MaasHesapla(yabanci);
    h.BordroToplamEkle(true);

    const auto& t = h.BordroToplam;
    // GostergeAylik and NetMaas sum all three rows, while TabanAylik and AileYardimi hold only the
    // two rows added with true.
    EXPECT_NEAR(t.Toplam.GostergeAylik, 66 + 31.94 + 66, 1e-9);
    EXPECT_NEAR(t.Toplam.TabanAylik, 700 + 700, 1e-9);
    EXPECT_NEAR(t.Toplam.AileYardimi, 75 + 75, 1e-9);
    EXPECT_NEAR(t.Toplam.NetMaas, 1298.89 + 612.44 + 1304.81, 1e-9);
    // Dues count once although two rows keep union B, so the partial row's dues stay out and the
    // "X- Yok" row adds none.
    EXPECT_NEAR(t.Toplam.SendikaAidati, 6.97, 1e-9);
    EXPECT_NEAR(t.Sendika[1], 6.97, 1e-9);  // 'B'
    double digerleri = 0;
    // Nine letter slots; only slot 1 may hold money here.
    for (std::size_t i = 0; i < 9; ++i)
        if (i != 1) digerleri += t.Sendika[i];
    EXPECT_EQ(digerleri, 0);
    h.BordroToplamSifirla();
    EXPECT_EQ(h.BordroToplam.Toplam.NetMaas, 0);
}

TEST(VergiIadesiHesapla, ListeIcinYazmadanOkur) {
    const Parametreler p = hesapjson::parametreOku(oku("parametreler.json")["parametreler"]);
    Hesapla h(p);
    h.Ay = 3;
    h.Yil = 2007;
    HaritaSatir s{{"FisTutari", 5000.0},
                  {"IadeEsasTutA", 2000.0},
                  {"IadeEsasTutB", 1500.0},
                  {"DonSerFisTut", 1000.0},
                  {"Mart", 42.5}};
    // With false the returned months stay empty, yet Sonuc still gets the yearly refund and this
    // month's, read from "Mart" because Ay is 3.
    const auto& y = h.VergiIadesiHesapla(s, false);
    EXPECT_TRUE(y.bosMu());
    EXPECT_NEAR(h.Sonuc.YillikIade, 150, 1e-9);  // 440 - 290
    EXPECT_NEAR(h.Sonuc.BuAyIade, 42.5, 1e-9);
    h.Sonuc.GelirVergisi = 100;
    // With true the March slot, index 2 since slots start at January, is filled from the remaining
    // refund capped by the income tax set just before.
    const auto& y2 = h.VergiIadesiHesapla(s, true);
    ASSERT_TRUE(y2.Aylar[2]);
    EXPECT_NEAR(*y2.Aylar[2], 100, 1e-9);  // min(150 - 0, 100)
}

}  // namespace
