#include <gtest/gtest.h>

#include <functional>

#include "Kurulum.h"
#include "foundation/Hata.h"
#include "shell/Kabuk.h"
#include "shell/Sifre.h"

using namespace qx;
using qxtest::Kurulum;

namespace {

void kurumEkle(Kurulum& k, const std::string& klasor, const std::string& ad, bool veriVar) {
    qxtest::satirEkle(*k.bordro, "BnSnEdOn.DB", {{"KlasorAdi", klasor}, {"DaireAdi", ad}});
    if (klasor.empty() || klasor.find('/') != std::string::npos ||
        klasor.find("..") != std::string::npos)
        return;
    const auto yol = k.klasorler.kurumKlasoruOlustur(klasor);
    if (veriVar) Depo(yol).olustur(PersonelTablosu(), "per2024.db");
}

}  // namespace

TEST(KurumlariBul, PersonelTablosuOlanKurumlarTabloSirasiyla) {
    Kurulum k("kurum");
    // The fixture's first row "OKUL" has an institution folder but no personnel table yet.
    kurumEkle(k, "LISE", "Lise", true);
    kurumEkle(k, "BOS", "Boş Kurum", false);
    kurumEkle(k, "../DISARI", "Dışarı", true);
    kurumEkle(k, "HASTANE", "Hastane", true);
    // A template in a folder is no year table.
    Depo(k.klasorler.kurumKlasoruOlustur("SABLON")).olustur(PersonelTablosu(), "PerBil.DB");
    kurumEkle(k, "SABLON", "Şablon", false);

    const KurumAramasi a = KurumlariBul(*k.bordro, k.klasorler);
    ASSERT_EQ(a.kurumlar.size(), 2u);
    EXPECT_EQ(a.kurumlar[0].KlasorAdi, "LISE");
    EXPECT_EQ(a.kurumlar[1].KlasorAdi, "HASTANE");
    EXPECT_EQ(a.kurumlar[1].DaireAdi, "Hastane");
    ASSERT_EQ(a.uyarilar.size(), 1u);  // the folder name that leads outside
    EXPECT_NE(a.uyarilar[0].find("../DISARI"), std::string::npos) << a.uyarilar[0];
}

TEST(KurumlariBul, OtuzBirdenFazlasiReddedilir) {
    Kurulum k("otuziki");
    for (int i = 1; i <= 33; ++i)
        kurumEkle(k, "K" + std::to_string(i), "Kurum " + std::to_string(i), true);
    const KurumAramasi a = KurumlariBul(*k.bordro, k.klasorler);
    ASSERT_EQ(a.kurumlar.size(), kEnFazlaKurum);
    EXPECT_EQ(a.kurumlar.back().KlasorAdi, "K31");
    ASSERT_EQ(a.uyarilar.size(), 2u);
    EXPECT_NE(a.uyarilar[0].find("Kurum 32"), std::string::npos) << a.uyarilar[0];
    EXPECT_NE(a.uyarilar[0].find("31"), std::string::npos);
}

TEST(Kabuk, BosKlasorAdliKurumTemelKlasorleCalisir) {
    // A fresh installation: one institution row with an empty folder name and the personnel
    // tables in the base data folder itself, next to the template.
    Kurulum k("taze", "");
    k.bordro->olustur(PersonelTablosu(), "PerBil.DB");
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 4, 2026));
    k.bordro->hepsiniKapat();

    Kabuk kabuk(k.klasorler, Tarih{2026, 5, 17});
    ASSERT_EQ(kabuk.KurumKlasorleri().size(), 1u);
    EXPECT_EQ(kabuk.KurumKlasoru(), "");
    EXPECT_EQ(kabuk.VeriKlasoru(), kabuk.BordroKlasoru());
    EXPECT_EQ(&kabuk.veri(), &kabuk.bordro());
    EXPECT_EQ(kabuk.onSeciliAy(), 5);
    EXPECT_EQ(kabuk.onSeciliYil(), 2026);
    EXPECT_EQ(kabuk.parametreler().DaireAdi, "Deneme Okulu");
    EXPECT_FALSE(kabuk.KurulumNo().empty());
    EXPECT_TRUE(kabuk.devamEdebilirMi());  // no password asked

    const DonemGirisi g = kabuk.donemeGir(5, "2026");
    ASSERT_TRUE(g.tabloVar);
    EXPECT_EQ(g.ozet.devredilen, 1u);
    EXPECT_EQ(kabuk.parametreler().BuAyinGunSayisi, 31);
    ASSERT_TRUE(kabuk.donem());
    EXPECT_EQ(kabuk.donem()->SeciliAy, 5);
    EXPECT_TRUE(kabuk.bordro().varMi("MuKatPay.DB"));
    EXPECT_FALSE(kabuk.bordro().sema("BnSnEdOn.DB").alan("BankaF") == nullptr);
}

TEST(Kabuk, KurumDegisinceDonemOradaDaAcilir) {
    Kurulum k("iki");
    kurumEkle(k, "LISE", "Lise", false);
    for (const char* klasor : {"OKUL", "LISE"}) {
        Depo d(k.klasorler.kurumKlasoruOlustur(klasor));
        if (!d.varMi("Per2026.DB")) d.olustur(PersonelTablosu(), "Per2026.DB");
        qxtest::satirEkle(d, "Per2026.DB", Kurulum::kisi(1, 1, 2026));
    }
    k.veri.reset();
    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 2, 1});
    ASSERT_EQ(kabuk.KurumKlasorleri().size(), 2u);
    EXPECT_EQ(kabuk.KurumKlasoru(), "OKUL");
    kabuk.donemeGir(2, "2026");
    kabuk.kurumSec(1);
    EXPECT_EQ(kabuk.KurumKlasoru(), "LISE");
    EXPECT_EQ(kabuk.parametreler().DaireAdi, "Lise");
    EXPECT_EQ(kabuk.veri().sorgu("SELECT Ay FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), 2);
    EXPECT_THROW(kabuk.kurumKlasorunuSec("../x"), Hata);
    EXPECT_EQ(kabuk.KurumKlasoru(), "LISE");
}

// An institution that cannot enter the open period is not made current.
TEST(Kabuk, DonemeGiremeyenKurumaGecilmez) {
    Kurulum k("gecilmez");
    kurumEkle(k, "LISE", "Lise", true);  // only last year's table (per2024.db)
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 1, 2026));
    k.veri.reset();
    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 2, 1});
    ASSERT_EQ(kabuk.KurumKlasorleri().size(), 2u);
    ASSERT_TRUE(kabuk.donemeGir(2, "2026").tabloVar);
    try {
        kabuk.kurumSec(1);
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Per2026.DB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(kabuk.KurumKlasoru(), "OKUL");
    EXPECT_EQ(kabuk.parametreler().DaireAdi, "Deneme Okulu");
    ASSERT_TRUE(kabuk.donem());
    EXPECT_EQ(kabuk.veri().sorgu("SELECT Ay FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), 2);
}

TEST(Sifre, AcikSifreIlkAcilistaOzeteDonusur) {
    Kurulum k("sifre");
    k.bordro->calistir("UPDATE \"SabitBil.DB\" SET SifreSor = 1, ProgKulSifresi = 'Gizli1'");
    k.veri.reset();
    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 1, 1});
    EXPECT_TRUE(kabuk.sifreSorulacakMi());
    EXPECT_FALSE(kabuk.devamEdebilirMi());

    // The clear text is gone from the table.
    const auto r =
        kabuk.bordro().sorgu("SELECT ProgKulSifresi, ProgKulSifreOzeti FROM \"SabitBil.DB\"");
    EXPECT_EQ(r.satirlar[0][0].metin(), kSifreIsareti);
    const std::string ozet = r.satirlar[0][1].metin();
    EXPECT_EQ(ozet.rfind("$argon2", 0), 0u) << ozet;
    EXPECT_EQ(ozet.find("Gizli1"), std::string::npos);

    EXPECT_FALSE(kabuk.sifreDene("gizli1"));  // case-sensitive
    EXPECT_FALSE(kabuk.sifreDene(""));
    EXPECT_FALSE(kabuk.SifreDogru);
    EXPECT_TRUE(kabuk.sifreDene("Gizli1"));
    EXPECT_TRUE(kabuk.devamEdebilirMi());

    // A second start does not hash the hash.
    EXPECT_FALSE(SifreyiGuvenliSakla(kabuk.bordro()));
    EXPECT_TRUE(SifreDogruMu(kabuk.bordro(), "Gizli1"));
}

TEST(Sifre, BelirleVeKaldir) {
    Kurulum k("sifre2");
    EXPECT_TRUE(SifreDogruMu(*k.bordro, ""));  // none set: the empty entry passes, as before
    SifreBelirle(*k.bordro, "Çok Gizli Şifre");
    EXPECT_TRUE(SifreDogruMu(*k.bordro, "Çok Gizli Şifre"));
    EXPECT_FALSE(SifreDogruMu(*k.bordro, ""));
    EXPECT_FALSE(SifreDogruMu(*k.bordro, "çok Gizli Şifre"));
    // The marker without a hash is taken as an old clear-text password of that spelling, and
    // is hashed at the next start like any other.
    k.bordro->calistir("UPDATE \"SabitBil.DB\" SET ProgKulSifreOzeti = NULL");
    EXPECT_FALSE(SifreDogruMu(*k.bordro, "Çok Gizli Şifre"));
    EXPECT_TRUE(SifreDogruMu(*k.bordro, kSifreIsareti));
    EXPECT_TRUE(SifreyiGuvenliSakla(*k.bordro));
    EXPECT_TRUE(SifreDogruMu(*k.bordro, kSifreIsareti));
    EXPECT_FALSE(SifreDogruMu(*k.bordro, ""));
    SifreBelirle(*k.bordro, "");
    EXPECT_TRUE(SifreDogruMu(*k.bordro, ""));
    EXPECT_EQ(k.bordro->sorgu("SELECT ProgKulSifresi FROM \"SabitBil.DB\"").satirlar[0][0].metin(),
              "");
}

TEST(Kabuk, VerisiOlanKurumYoksaTemelKlasor) {
    Kurulum k("kurumsuz");
    k.veri.reset();
    k.bordro->hepsiniKapat();
    Kabuk kabuk(k.klasorler, Tarih{2026, 3, 9});
    EXPECT_TRUE(kabuk.KurumKlasorleri().empty());
    EXPECT_EQ(kabuk.KurumKlasoru(), "");
    EXPECT_EQ(kabuk.VeriKlasoru(), kabuk.BordroKlasoru());
    // No personnel table for the year: nothing is entered, the panel stays.
    EXPECT_FALSE(kabuk.donemeGir(3, "2026").tabloVar);
    EXPECT_FALSE(kabuk.donem());
}

// An institution whose rows hold another month than the open period: switching to it would
// skip months (promotions then never found) or make the payrolls from later values. It is
// refused with what to do, unless asked for on purpose.
// OKUL with a person in February 2026 and LISE with one in `liseAyi`; `hazirla` adds to
// LISE's folder before the stores are let go.
static void ikiKurum(Kurulum& k, int liseAyi, const std::function<void(Depo&)>& hazirla = {}) {
    kurumEkle(k, "LISE", "Lise", false);
    k.personelTablosu(2026);
    k.kisiEkle(2026, Kurulum::kisi(1, 2, 2026));
    {
        Depo d(k.klasorler.kurumKlasoru("LISE"));
        d.olustur(PersonelTablosu(), "Per2026.DB");
        qxtest::satirEkle(d, "Per2026.DB", Kurulum::kisi(1, liseAyi, 2026));
        if (hazirla) hazirla(d);
    }
    k.veri.reset();
    k.bordro->hepsiniKapat();
}

TEST(Kabuk, KurumDegisirkenAyAtlanmazGeriGidilmez) {
    struct Durum {
        int liseAyi;
        const char* mesaj;
    };
    for (const Durum& c : {Durum{1, "Şubat 2026 atlanır"}, Durum{4, "Nisan 2026 dönemini seçiniz"}}) {
        Kurulum k("siradisi");
        ikiKurum(k, c.liseAyi);
        Kabuk kabuk(k.klasorler, Tarih{2026, 3, 1});
        ASSERT_TRUE(kabuk.donemeGir(3, "2026").tabloVar);
        EXPECT_EQ(kabuk.kurumDonemSirasi(0).durum, DonemSirasi::Durum::Uygun);
        const DonemSirasi sira = kabuk.kurumDonemSirasi(1);  // what a screen asks about
        EXPECT_NE(sira.durum, DonemSirasi::Durum::Uygun);
        EXPECT_NE(sira.mesaj.find(c.liseAyi == 1 ? "atlanır" : "önce"), std::string::npos) << sira.mesaj;
        try {
            kabuk.kurumSec(1);
            ADD_FAILURE() << c.liseAyi;
        } catch (const Hata& e) {
            EXPECT_NE(std::string(e.what()).find(c.mesaj), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Kurum değiştirilmedi"), std::string::npos);
        }
        EXPECT_EQ(kabuk.KurumKlasoru(), "OKUL");
        {
            Depo d(k.klasorler.kurumKlasoru("LISE"));
            EXPECT_EQ(d.sorgu("SELECT Ay FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(), c.liseAyi);
        }
        // Asked for on purpose: the rows are carried (never back) as the period panel does.
        kabuk.kurumSec(1, true);
        EXPECT_EQ(kabuk.KurumKlasoru(), "LISE");
        EXPECT_EQ(kabuk.veri().sorgu("SELECT Ay FROM \"Per2026.DB\"").satirlar[0][0].tamsayi(),
                  std::max(3, c.liseAyi));
    }
}

// What the period entry in the chosen institution must tell the clerk reaches the caller.
TEST(Kabuk, KurumDegisirkenYukseltmeSorunuBildirilir) {
    Kurulum k("kurumuyari");
    ikiKurum(k, 2, [](Depo& d) {
        // Deductions copied in from elsewhere: no key, and two rows that share one.
        TabloTanimi t = KesintiTablosu();
        t.anahtar.clear();
        d.olustur(t, "Kesinti.DB");
        const HaritaSatir r{{"Kodu", 1}, {"Yil", 2026}, {"KesintiTuru", "Trd"}};
        qxtest::satirEkle(d, "Kesinti.DB", r);
        qxtest::satirEkle(d, "Kesinti.DB", r);
    });
    Kabuk kabuk(k.klasorler, Tarih{2026, 3, 1});
    ASSERT_TRUE(kabuk.donemeGir(3, "2026").tabloVar);
    const std::vector<std::string> uyarilar = kabuk.kurumSec(1);
    EXPECT_EQ(kabuk.KurumKlasoru(), "LISE");
    ASSERT_EQ(uyarilar.size(), 1u);
    EXPECT_NE(uyarilar[0].find("Kesinti.DB"), std::string::npos) << uyarilar[0];
}
