/*
 * Tests the main-screen commands on a demo installation: delete and undo, counts by duty title,
 * excluding and re-including a person, renumbering by surname, cancelling selections, the rules
 * for writing a cell, the column views, RTF help text and the per-person summary. The fixture
 * builds a fresh demo root for each test and opens a `Kabuk` on the demo period. Its helpers find
 * the first on-payroll person and read single fields or whole rows by `PerKodu`, so tests can
 * compare a row before and after a command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Kurulum.h"
#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/PersonelKomutlari.h"
#include "shell/PersonelListesi.h"
#include "shell/SutunGorunumleri.h"
#include "shell/Yardim.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class AnaEkranKomutlari : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo goes one level below the temporary root, so `TearDown` can remove the whole
        // root through `parent_path()`.
        kok_ = qxtest::geciciKok("anaekran") / "kok";
        demoKur(kok_);
        // The shell's date is the 12th of the demo month, and the same month is entered next.
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
        // Every test uses `donem()`, so nothing can run if entering the period failed.
        ASSERT_TRUE(kabuk_->donem());
    }
    void TearDown() override {
        // The shell is destroyed before its files are removed; the `error_code` keeps a failed
        // cleanup from throwing.
        kabuk_.reset();
        std::error_code ec;
        fs::remove_all(kok_.parent_path(), ec);
    }
    Depo& veri() { return kabuk_->veri(); }
    const std::string& tablo() { return kabuk_->donem()->PerTabloAdi; }
    // The first person on the payroll.
    int64_t ilkKisi() {
        // Rows matching the 'Ev*' pattern on `Durum` are the on-payroll "Evet" rows in these
        // tests. They are taken in list order, so the first one is the first person.
        Imlec c(veri(), tablo(), "Durum= 'Ev*'", "SiraNo, PerKodu");
        return c.tamsayi("PerKodu");
    }
    Deger alan(int64_t kod, const char* ad) {
        Imlec c(veri(), tablo(), "PerKodu = " + std::to_string(kod));
        return c.deger(ad);
    }
    std::vector<Deger> satir(int64_t kod) {
        // Reads the whole row by a bound parameter; `at(0)` throws if no row has that code.
        return veri()
            .sorgu("SELECT * FROM \"" + tablo() + "\" WHERE PerKodu = :K", {{":K", Deger(kod)}})
            .satirlar.at(0);
    }

    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

}  // namespace

// Deleting marks the person "NakEm" and adds them to the deleted list with the month and name.
// Undo removes that entry and restores the row field for field.
TEST_F(AnaEkranKomutlari, SilGeriAlAyniDegerlerleGeriGetirir) {
    const int64_t kod = ilkKisi();
    // The whole row is kept so undo can be compared with it exactly.
    const auto once = satir(kod);
    const PersonelSayilari sayiOnce = personelSayilari(veri(), tablo());

    // The demo data may already hold deleted people, so growth is measured from this count.
    const std::size_t silinenOnce = silinenler(veri(), tablo()).size();
    personeliSil(veri(), tablo(), kod);
    EXPECT_EQ(alan(kod, "Durum").metin(), "NakEm");
    const auto liste = silinenler(veri(), tablo());
    ASSERT_EQ(liste.size(), silinenOnce + 1);
    const auto bu = std::find_if(liste.begin(), liste.end(), [kod](const SilinenKisi& k) { return k.PerKodu == kod; });
    ASSERT_NE(bu, liste.end());
    EXPECT_EQ(bu->Ay, kDemoAyi);
    EXPECT_EQ(bu->Adi, alan(kod, "Adi").metin());
    // The counts lose the person under the duty title.
    const PersonelSayilari sayiSonra = personelSayilari(veri(), tablo());
    EXPECT_EQ(sayiSonra.toplam, sayiOnce.toplam - 1);

    personeliGeriAl(veri(), tablo(), kod);
    EXPECT_EQ(silinenler(veri(), tablo()).size(), silinenOnce);
    EXPECT_TRUE(qxtest::ayniTablo({once}, {satir(kod)}));
    EXPECT_EQ(personelSayilari(veri(), tablo()).toplam, sayiOnce.toplam);
}

// The first three on-payroll rows are given known titles through the cursor. Each is edited,
// saved, then the cursor moves to the next row.
TEST_F(AnaEkranKomutlari, SayilarGorevSirasiylaVeToplami) {
    // Three known titles, set on the first persons; the rest keep theirs.
    Imlec c(veri(), tablo(), "Durum= 'Ev*'", "SiraNo, PerKodu");
    const char* gorevler[] = {"Şoför", "Çaycı", "Çaycı"};
    for (const char* g : gorevler) {
        c.duzenle();
        c.yaz("Gorevi", Deger(g));
        c.kaydet();
        c.sonraki();
    }
    const PersonelSayilari s = personelSayilari(veri(), tablo());
    int64_t toplam = 0;
    int64_t cayci = -1, sofor = -1;
    std::size_t caySira = 0, sofSira = 0;
    for (std::size_t i = 0; i < s.gorevler.size(); ++i) {
        toplam += s.gorevler[i].sayi;
        if (s.gorevler[i].Gorevi == "Çaycı") cayci = s.gorevler[i].sayi, caySira = i;
        if (s.gorevler[i].Gorevi == "Şoför") sofor = s.gorevler[i].sayi, sofSira = i;
    }
    EXPECT_EQ(toplam, s.toplam);
    EXPECT_EQ(cayci, 2);
    EXPECT_EQ(sofor, 1);
    EXPECT_LT(caySira, sofSira);  // Turkish order: Ç before Ş, not after Z
    EXPECT_EQ(s.toplam, static_cast<int64_t>(
                            Imlec(veri(), tablo(), "Durum= 'Ev*'").kayitSayisi()));
}

// Excluding sets `Durum` to "Hayır"; including sets it back to "Evet" and runs detection with the
// parameters and month. An unknown code is refused with `Hata`.
TEST_F(AnaEkranKomutlari, DahilEtCikartDurumuDegistirir) {
    const int64_t kod = ilkKisi();
    bordrodanCikart(veri(), tablo(), kod);
    EXPECT_EQ(alan(kod, "Durum").metin(), "Hayır");
    bordroyaDahilEt(veri(), tablo(), kod, kabuk_->parametreler(), kDemoAyi);
    EXPECT_EQ(alan(kod, "Durum").metin(), "Evet");
    // Detection ran: no "not on the payroll" mark is left.
    EXPECT_EQ(alan(kod, "TerfiOzeti").metin().find('L'), std::string::npos);
    EXPECT_THROW(personeliSil(veri(), tablo(), 999999), Hata);
}

TEST_F(AnaEkranKomutlari, SoyadinaGoreSiraVeSecimIptali) {
    siraNoYenile(veri(), tablo(), Siralama::SoyAdi);
    Imlec c(veri(), tablo(), {}, "SiraNo, PerKodu");
    std::vector<std::pair<std::string, std::string>> sira;  // Durum, SoyAdi
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        EXPECT_EQ(c.tamsayi("SiraNo"), static_cast<int64_t>(sira.size() + 1));
        sira.emplace_back(c.metin("Durum"), c.metin("SoyAdi"));
    }
    // Returns the surname's position; on a miss it records a failure and returns `size()`.
    auto yer = [&](const char* soyadi) {
        for (std::size_t i = 0; i < sira.size(); ++i)
            if (sira[i].second == soyadi) return i;
        ADD_FAILURE() << soyadi;
        return sira.size();
    };
    // Durum first (Evet, Hayır, NakEm), then the surname in Turkish order.
    for (std::size_t i = 1; i < sira.size(); ++i) EXPECT_LE(sira[i - 1].first[0], sira[i].first[0]) << i;
    // Surnames are compared only within the same `Durum` group, because the groups come first in
    // the order.
    for (auto [once, sonra] : {std::pair{"AKTAŞ", "ARSLAN"}, {"AYDIN", "ÇELİK"}, {"ÇETİN", "DEMİR"},
                               {"KURT", "ÖZDEMİR"}, {"POLAT", "ŞAHİN"}, {"ŞİMŞEK", "TEKİN"}})
        if (sira[yer(once)].first == sira[yer(sonra)].first) {
            EXPECT_LT(yer(once), yer(sonra)) << once;
        }

    // Cancelling the selections touches the listed rows only, and only their "J".
    const int64_t kod = ilkKisi();
    // The returned text begins with 'J' once the person is selected.
    ASSERT_EQ(secimDegistir(veri(), tablo(), kod).rfind('J', 0), 0u);
    // A "NakEm" row lies outside the list's filter; it is selected too, to show that cancelling
    // leaves it alone.
    Imlec silinen(veri(), tablo(), "Durum= 'N*'");
    ASSERT_FALSE(silinen.bosMu());
    const int64_t disarida = silinen.tamsayi("PerKodu");
    secimDegistir(veri(), tablo(), disarida);
    // An empty search filter covers the whole list, yet only one selection is counted, because the
    // "NakEm" row is not listed.
    EXPECT_EQ(secimleriIptalEt(veri(), tablo(), aramaFiltresi("")), 1u);
    EXPECT_EQ(alan(kod, "TerfiOzeti").metin().find('J'), std::string::npos);
    EXPECT_EQ(alan(disarida, "TerfiOzeti").metin().rfind('J', 0), 0u);
}

TEST_F(AnaEkranKomutlari, HucreYazmaKurallari) {
    const int64_t kod = ilkKisi();
    const Donem& d = *kabuk_->donem();
    const Parametreler& p = kabuk_->parametreler();
    ASSERT_GT(d.BrutAsgUcret, 0);

    // A comma is the decimal mark both when reading 1234,56 and when showing it again.
    gorunumHucresiYaz(veri(), d, p, kod, "Kesinti3", "1234,56");
    EXPECT_DOUBLE_EQ(alan(kod, "Kesinti3").sayi(), 1234.56);
    EXPECT_EQ(gorunumHucreMetni(veri(), tablo(), kod, "Kesinti3"), "1234,56");
    gorunumHucresiYaz(veri(), d, p, kod, "NobSiraNo", "7");
    EXPECT_EQ(gorunumHucreMetni(veri(), tablo(), kod, "NobSiraNo"), "7");

    // Refusals name the field and leave the row as it was.
    const auto once = satir(kod);
    struct Ret {
        const char* alan;
        const char* metin;
    };
    // Each of these is refused: letters in a number, a fraction for an integer field, a day that
    // does not exist, and an unknown field. Each error message must contain the field's name.
    for (const Ret& r : {Ret{"Kesinti3", "12a"}, Ret{"NobSiraNo", "1,5"},
                         Ret{"KidTerTar", "31.02.2012"}, Ret{"YokBoyleAlan", "1"}}) {
        try {
            gorunumHucresiYaz(veri(), d, p, kod, r.alan, r.metin);
            ADD_FAILURE() << r.alan << " kabul edildi";
        } catch (const Hata& e) {
            EXPECT_NE(std::string(e.what()).find(r.alan), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(qxtest::ayniTablo({once}, {satir(kod)}));

    // Dates are normalised.
    gorunumHucresiYaz(veri(), d, p, kod, "KidTerTar", "15052012");
    EXPECT_EQ(alan(kod, "KidTerTar").tarih().noktali(), "15.05.2012");

    // 2026: the allowance ended with 2021, so a typed rate is kept but nothing is due.
    gorunumHucresiYaz(veri(), d, p, kod, "IadeEsasTutA", "60");
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 60);
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutB").sayi(), 0);
    EXPECT_DOUBLE_EQ(alan(kod, "FisTutari").sayi(), 0);

    // A period of 2021 (the same rows): a typed rate, the base and the monthly amount follow.
    Donem d21 = d;
    d21.SeciliYil = 2021;
    gorunumHucresiYaz(veri(), d21, p, kod, "IadeEsasTutA", "60");
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 60);
    const double esas = std::round(60 * d.BrutAsgUcret * 0.01 * 100) / 100;
    EXPECT_NEAR(alan(kod, "IadeEsasTutB").sayi(), esas, 0.005);
    EXPECT_NEAR(alan(kod, "FisTutari").sayi(), esas * 0.15 / 12, 0.006);

    // Family data: the rate is computed again (married, spouse not working, two children).
    gorunumHucresiYaz(veri(), d21, p, kod, "MedeniHali", "Evli");
    gorunumHucresiYaz(veri(), d21, p, kod, "EsDurumu", "Çalışmıyor");
    gorunumHucresiYaz(veri(), d21, p, kod, "TopCocukSay", "2");
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 75);
    gorunumHucresiYaz(veri(), d21, p, kod, "EsDurumu", "Çalışıyor");
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 65);
}

// There are exactly six column views. Each is found by both its command and its key, has 1 to 7
// columns, and names only fields of the personnel table; an unknown name gives null.
TEST(SutunGorunumleri, AltiGorunumVeAlanlariTabloda) {
    ASSERT_EQ(SutunGorunumleri().size(), 6u);
    for (const auto& g : SutunGorunumleri()) {
        EXPECT_EQ(sutunGorunumuBul(g.komut), &g);
        EXPECT_EQ(sutunGorunumuBul(g.anahtar), &g);
        EXPECT_FALSE(g.sutunlar.empty());
        EXPECT_LE(g.sutunlar.size(), 7u);  // columns 4 to 10 of the list
        for (const auto& s : g.sutunlar)
            EXPECT_NE(PersonelTablosu().alan(s.alan), nullptr) << s.alan;
    }
    EXPECT_EQ(sutunGorunumuBul("yok"), nullptr);
}

TEST(Yardim, RtfMetniVeDosyasi) {
    EXPECT_EQ(rtfMetni("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator X;}\\f0\\fs20 "
                       "Asgari Ge\\'e7im \\'ddndirimi\\par ikinci \\{sat\\u305?r\\}}"),
              "Asgari Geçim İndirimi\nikinci {satır}");
    EXPECT_EQ(rtfMetni("düz metin"), "düz metin");
    EXPECT_EQ(rtfMetni("{\\rtf1 bozuk \\'zz son}"), "bozuk zz son");

    const fs::path kok = qxtest::geciciKok("yardim");
    // The name "AGIYardımı" must match the file "agiyardimi.rtf" once it exists; a different name
    // never matches.
    EXPECT_FALSE(yardimDosyasi(kok, "AGIYardımı"));
    std::ofstream(kok / "agiyardimi.rtf") << "{\\rtf1 x}";
    ASSERT_TRUE(yardimDosyasi(kok, "AGIYardımı"));
    EXPECT_FALSE(yardimDosyasi(kok, "Başka"));
    fs::remove_all(kok);
}

TEST_F(AnaEkranKomutlari, OzetSonKaydedilenHesaptan) {
    const int64_t kod = ilkKisi();
    {
        Imlec c(veri(), tablo(), "PerKodu = " + std::to_string(kod));
        c.duzenle();
        c.yaz("BrutMaas", Deger(0.0));
        c.yaz("NetMaas", Deger(0.0));
        c.kaydet();
    }
    // With both amounts at zero the summary reports no saved calculation.
    EXPECT_FALSE(kisiOzeti(veri(), tablo(), kod).hesaplandi);  // no run saved: no amounts
    {
        Imlec c(veri(), tablo(), "PerKodu = " + std::to_string(kod));
        c.duzenle();
        c.yaz("BrutMaas", Deger(52000.25));
        c.yaz("NetMaas", Deger(40100.10));
        c.kaydet();
    }
    const KisiOzeti o = kisiOzeti(veri(), tablo(), kod);
    EXPECT_TRUE(o.hesaplandi);
    // Deductions are gross minus net: 52000.25 − 40100.10 = 11900.15.
    EXPECT_NEAR(o.Kesintiler, 11900.15, 1e-9);
    EXPECT_EQ(o.AdiSoyadi, alan(kod, "Adi").metin() + " " + alan(kod, "SoyAdi").metin());
    EXPECT_EQ(o.MaDerece, alan(kod, "MaDerece").tamsayi());
}
