// Travel allowances: the day count, the line computations of both kinds, the rate table,
// the payment-order lines and their balance, the table round trip and the statements.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "report/model/Belge.h"
#include "shell/Yukseltme.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "travel/GundelikTablosu.h"
#include "travel/Yolluk.h"
#include "travel/YollukBildirimi.h"
#include "vouchers/OdemeEmriBelgesi.h"

using namespace qx;

namespace {

// gunCarpani reads whole numbers of any length and trims spaces, and an empty text gives 0. 'a/b'
// gives a divided by b, but a zero or missing divisor leaves a alone, so '5/0' and '5/' give 5.
// Decimal separators, words, signs, a non-numeric divisor and a missing dividend all throw.
TEST(YollukGun, WholeNumbersAndFractions) {
    const struct {
        const char* gun;
        double beklenen;
    } ornekler[] = {{"12", 12}, {"123", 123}, {" 5 ", 5}, {"", 0}, {"2/3", 2.0 / 3},
                    {"5/0", 5}, {"5/", 5},    {"3 / 2", 1.5}};
    for (const auto& o : ornekler) EXPECT_DOUBLE_EQ(gunCarpani(o.gun), o.beklenen) << o.gun;
    for (const char* kotu : {"0,5", "1.5", "iki", "-3", "1/x", "/2"})
        EXPECT_THROW(gunCarpani(kotu), Hata) << kotu;
}

TEST(YollukGecici, AllowanceRoundedThenTotalTimesRate) {
    YollukSatiri s;
    s.Gun = "2/3";
    // Two thirds of 35 is 23.333..., which is rounded to 23.33 before it enters the total.
    geciciSatirHesapla(s, 35.00);
    EXPECT_DOUBLE_EQ(s.GunUcretTutari, 23.33);
    EXPECT_DOUBLE_EQ(s.ToplamGider, 23.33);  // a rate of 0 leaves the entered currency

    s.Gun = "123";  // read whole, not by its first two characters
    geciciSatirHesapla(s, 10);
    EXPECT_DOUBLE_EQ(s.GunUcretTutari, 1230);

    s.Gun = "1";
    s.YolGideri = 10.01;
    s.DovizKuru = 1.5;
    // GunlukUcreti takes the rate passed in; one day at 33.33 plus the road cost of 10.01 gives
    // 43.34 before the currency rate.
    geciciSatirHesapla(s, 33.33);
    EXPECT_DOUBLE_EQ(s.GunlukUcreti, 33.33);
    EXPECT_DOUBLE_EQ(s.ToplamGider, 65.01);  // (10.01 + 33.33) x 1.5 = 65.01
}

TEST(YollukSurekli, FixedAndDistanceElements) {
    YollukSatiri k;
    k.AkrabaDerecesi = "Kendisi";
    k.Mesafe = 500;
    // A fourth argument of 1 gives the person's own fixed element, 640 = 20 × 32. With the spouse
    // flag false, the distance element is 500 × 32 / 20 = 800.
    surekliSatirHesapla(k, 32.00, false, 1);
    EXPECT_DOUBLE_EQ(k.SabitUnsur, 640.00);
    EXPECT_DOUBLE_EQ(k.MesafeTutari, 800.00);
    EXPECT_DOUBLE_EQ(k.ToplamGider, 1440.00);

    YollukSatiri e = k;
    e.AkrabaDerecesi = "Eşi";
    surekliSatirHesapla(e, 32.00, true, 2);
    // A spouse row gets half the fixed element: 320 = 10 × 32.
    EXPECT_DOUBLE_EQ(e.SabitUnsur, 320.00);
    EXPECT_DOUBLE_EQ(e.MesafeTutari, 400.00);  // spouse working: a fortieth

    surekliSatirHesapla(e, 32.00, false, 5);  // five rows of the person: no fixed element
    EXPECT_DOUBLE_EQ(e.SabitUnsur, 0);
    e.DovizKuru = 0;
    e.Gun = "2";
    e.YolGideri = 100;
    surekliSatirHesapla(e, 32.00, false, 5);
    // With the rate at 0 the total stays in the entered currency. It adds the road cost of 100,
    // two days at 32 (64), and a distance element of 800, back at a twentieth because the spouse
    // flag is now false.
    EXPECT_DOUBLE_EQ(e.ToplamGider, 100 + 64 + 800);
}

TEST(YollukSurekli, NewRowsCarryAndTakeRelations) {
    std::vector<YollukSatiri> v;
    // yeniYollukSatiri picks the relation from the rows already in v. The first continuous row is
    // Kendisi with the given name, the second is Eşi with no name, and the third is Kızı. Each new
    // row copies the route and road cost of the last row.
    YollukSatiri a = yeniYollukSatiri(YollukTuru::Surekli, v, "Ahmet YILMAZ");
    EXPECT_EQ(a.AkrabaDerecesi, "Kendisi");
    EXPECT_EQ(a.Adisoyadi, "Ahmet YILMAZ");
    a.NeredenNereye = "Van - Ankara";
    a.Gun = "1";
    a.YolGideri = 500;
    v.push_back(a);
    YollukSatiri b = yeniYollukSatiri(YollukTuru::Surekli, v, "Ahmet YILMAZ");
    EXPECT_EQ(b.AkrabaDerecesi, "Eşi");
    EXPECT_EQ(b.Adisoyadi, "");
    EXPECT_EQ(b.NeredenNereye, "Van - Ankara");
    EXPECT_DOUBLE_EQ(b.YolGideri, 500);
    v.push_back(b);
    EXPECT_EQ(yeniYollukSatiri(YollukTuru::Surekli, v, "").AkrabaDerecesi, "Kızı");

    YollukSatiri g;
    g.Tarih = "02.12.2026";
    // A temporary-duty row copies the Tarih of the last row.
    EXPECT_EQ(yeniYollukSatiri(YollukTuru::Gecici, {g}, "").Tarih, "02.12.2026");
}

TEST(YollukAlan, TypedValuesAreCheckedAndCased) {
    YollukSatiri s;
    // alanYaz finds the column name case-insensitively and normalises text. In Adisoyadi the first
    // word is capitalised and the last word is upper-cased, and in the route each word is
    // capitalised using Turkish dotted İ.
    alanYaz(YollukTuru::Surekli, s, "adisoyadi", "zeynep yılmaz");
    EXPECT_EQ(s.Adisoyadi, "Zeynep YILMAZ");
    alanYaz(YollukTuru::Gecici, s, "NeredenNereye", "ankara - izmir");
    EXPECT_EQ(s.NeredenNereye, "Ankara - İzmir");
    alanYaz(YollukTuru::Gecici, s, "YolGideri", "950,50");
    EXPECT_DOUBLE_EQ(s.YolGideri, 950.50);
    alanYaz(YollukTuru::Gecici, s, "YolGideri", "1.234,56");  // as the other screens read it
    EXPECT_DOUBLE_EQ(s.YolGideri, 1234.56);
    // A negative amount, a day count with a comma, words in place of an amount, an unknown
    // currency code, a column of the other kind and a 31-character Tarih all throw Hata.
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "YolGideri", "-5"), Hata);
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "Gun", "0,5"), Hata);
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "YolGideri", "on lira"), Hata);
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "Cinsi", "DM"), Hata);
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "Mesafe", "10"), Hata);  // not a column here
    EXPECT_THROW(alanYaz(YollukTuru::Gecici, s, "Tarih", std::string(31, 'x')), Hata);
}

TEST(YollukSurekli, TypedRelationTakesTheListSpellingAndItsFixedElement) {
    const struct {
        const char* yazilan;
        const char* saklanan;
        double sabit;
    } ornekler[] = {{"kendisi", "Kendisi", 640}, {" KENDİSİ ", "Kendisi", 640},
                    {"eşi", "Eşi", 320},         {"Kızı", "Kızı", 320},
                    {"kardeşi", "kardeşi", 320}};
    for (const auto& o : ornekler) {
        YollukSatiri s;
        // Listed relations are matched ignoring case and surrounding spaces and are stored in the
        // list's spelling. An unlisted relation is kept as typed and gets the same 320 fixed
        // element as the other relatives.
        alanYaz(YollukTuru::Surekli, s, "AkrabaDerecesi", o.yazilan);
        EXPECT_EQ(s.AkrabaDerecesi, o.saklanan) << o.yazilan;
        surekliSatirHesapla(s, 32.00, false, 1);
        EXPECT_DOUBLE_EQ(s.SabitUnsur, o.sabit) << o.yazilan;
    }
}

TEST(YollukGundelik, PublishedBandsAndTypedRateWins) {
    // gundelikBul takes the year, degree and indicator. An indicator at or above a band's floor
    // gets that band's amount, and a lower one falls back to the degree's amount. Years after the
    // last table use the last table, and years before the first table give no amount.
    EXPECT_EQ(gundelikBul(2025, 1, 8000).tutar, 680.00);
    EXPECT_EQ(gundelikBul(2025, 1, 7999).tutar, 650.00);
    EXPECT_EQ(gundelikBul(2025, 3, 3600).tutar, 635.00);
    EXPECT_EQ(gundelikBul(2025, 3, 3599).tutar, 610.00);  // below the bands: the degree
    EXPECT_EQ(gundelikBul(2025, 5, 0).tutar, 600.00);
    EXPECT_EQ(gundelikBul(2026, 1, 8000).tutar, 890.00);
    EXPECT_EQ(gundelikBul(2026, 1, 6400).tutar, 880.00);
    EXPECT_EQ(gundelikBul(2026, 1, 3600).tutar, 870.00);
    EXPECT_EQ(gundelikBul(2026, 4, 0).tutar, 860.00);
    EXPECT_EQ(gundelikBul(2026, 5, 2200).tutar, 850.00);
    EXPECT_EQ(gundelikBul(2027, 1, 9000).tutar, 890.00);  // the latest table applies
    EXPECT_FALSE(gundelikBul(2024, 1, 9000).tutar);
    for (const auto& y : gundelikTablosu())
        for (const auto& b : y.bantlar) EXPECT_FALSE(b.kaynak.empty());

    YollukKisisi k;
    k.MaDerece = 5;
    YollukSatiri kayitli;
    kayitli.GunlukUcreti = 612.5;
    // yollukGundeligi prefers a typed rate, then the GunlukUcreti of a stored row, then the table
    // looked up by the person's degree and indicator; nereden records which of these supplied the
    // rate.
    EXPECT_EQ(yollukGundeligi(2026, k, 700.0, {kayitli}).tutar, 700.0);
    // A stored rate is the clerk's and outranks the table; the table prefills a new person.
    EXPECT_EQ(yollukGundeligi(2026, k, std::nullopt, {kayitli}).tutar, 612.5);
    EXPECT_EQ(yollukGundeligi(2026, k, std::nullopt, {}).tutar, 850.0);
    k.MaEkGosterge = 3600;
    EXPECT_EQ(yollukGundeligi(2026, k, std::nullopt, {}).nereden, "tablo");
    EXPECT_FALSE(yollukGundeligi(2024, k, std::nullopt, {}).tutar);  // no table that year
}

TEST(YollukNakit, LinesOfEachKindAndStampSwitch) {
    const double T = 1000, S = yollukDamgaVergisi(T, 9.48, true);
    EXPECT_DOUBLE_EQ(S, 9.48);
    auto g = yollukNakitSatirlari(YollukTuru::Gecici, T, S, true);
    // bul returns the line with the given number. If no line has it, bul records a failure and
    // returns an empty line so the remaining checks still run.
    auto bul = [](const std::vector<YollukNakitSatiri>& v, int no) {
        for (const auto& n : v)
            if (n.no == no) return n;
        ADD_FAILURE() << no;
        return YollukNakitSatiri{};
    };
    EXPECT_EQ(bul(g, 400).metin, "Tedavi Gideri Yolluğu");
    EXPECT_EQ(bul(g, 400).kod, "02");
    EXPECT_DOUBLE_EQ(bul(g, 400).borc, T);
    EXPECT_DOUBLE_EQ(bul(g, 450).alacak, T - S);
    EXPECT_DOUBLE_EQ(bul(g, 401).borc, 0);
    auto s = yollukNakitSatirlari(YollukTuru::Surekli, T, 0, false);
    EXPECT_DOUBLE_EQ(bul(s, 401).borc, T);
    EXPECT_DOUBLE_EQ(bul(s, 465).borc, T);
    EXPECT_DOUBLE_EQ(bul(s, 400).borc, 0);
    EXPECT_DOUBLE_EQ(bul(s, 450).alacak, T);  // no stamp: 402, 475, 480 empty
    for (int no : {402, 475, 480}) EXPECT_DOUBLE_EQ(bul(s, no).borc + bul(s, no).alacak, 0);
    EXPECT_DOUBLE_EQ(yollukDamgaVergisi(T, 9.48, false), 0);
}

class DemoKok : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device r;
        // Two random numbers name the root so separate runs do not share it; demoKur fills it with
        // the demo institution's data.
        kok_ = std::filesystem::temp_directory_path() /
               ("qx-travel-" + std::to_string(r()) + std::to_string(r()));
        demoKur(kok_);
        kl_ = std::make_unique<Klasorler>(kok_);
        bordro_ = std::make_unique<Depo>(kl_->bordroKlasoru());
        // bordro_ works on the shared data folder and veri_ on the demo institution's folder.
        veri_ = std::make_unique<Depo>(kl_->kurumKlasoru(kDemoKurumKlasoru));
    }
    void TearDown() override {
        // The stores are released first so nothing holds the files. The error_code overload keeps
        // a failed removal from throwing inside TearDown.
        veri_.reset();
        bordro_.reset();
        std::error_code ec;
        std::filesystem::remove_all(kok_, ec);
    }
    std::filesystem::path kok_;
    std::unique_ptr<Klasorler> kl_;
    std::unique_ptr<Depo> bordro_, veri_;
};

TEST_F(DemoKok, LinesRoundTripAndReplaceOnlyThePersonsMonth) {
    // The table is closed and its file deleted, so the first save has to create it.
    veri_->kapat("GecGorYo.DB");
    std::filesystem::remove(veri_->dosyaYolu("GecGorYo.DB"));
    std::vector<YollukSatiri> v(2);
    alanYaz(YollukTuru::Gecici, v[0], "Tarih", "02.12.2026");
    alanYaz(YollukTuru::Gecici, v[0], "Gun", "2");
    alanYaz(YollukTuru::Gecici, v[1], "Gun", "1/2");
    alanYaz(YollukTuru::Gecici, v[1], "YolGideri", "100");
    yollukSatirlariniHesapla(YollukTuru::Gecici, v, 870, false);
    yollukSatirlariniKaydet(*veri_, YollukTuru::Gecici, 1, 12, 2026, v);  // creates the table
    yollukSatirlariniKaydet(*veri_, YollukTuru::Gecici, 2, 12, 2026, v);
    // Person 1 is saved twice, the second time with only v[1], and person 2 is saved once. The
    // reads show that the second save replaced person 1's month while person 2 kept both lines.
    yollukSatirlariniKaydet(*veri_, YollukTuru::Gecici, 1, 12, 2026, {v[1]});
    const auto o = yollukSatirlariniOku(*veri_, YollukTuru::Gecici, 1, 12, 2026);
    ASSERT_EQ(o.size(), 1u);
    // Half a day at 870 is 435, and adding the road cost of 100 gives 535.
    EXPECT_DOUBLE_EQ(o[0].ToplamGider, 535);
    EXPECT_EQ(o[0].Gun, "1/2");
    EXPECT_EQ(yollukSatirlariniOku(*veri_, YollukTuru::Gecici, 2, 12, 2026).size(), 2u);
}

TEST_F(DemoKok, TravelPaymentOrderBalancesWithTheTravellerAsPayee) {
    const auto kisi = yollukKisisiOku(*veri_, 2026, 1);
    for (YollukTuru t : {YollukTuru::Gecici, YollukTuru::Surekli}) {
        std::vector<YollukSatiri> v(2);
        v[0].Gun = "3";
        v[0].YolGideri = 1234.56;
        v[0].AkrabaDerecesi = "Kendisi";
        v[1].Gun = "2/3";
        v[1].Mesafe = 420;
        yollukSatirlariniHesapla(t, v, 870, false);
        const YollukOzeti oz = yollukOzeti(t, v, 9.48, true, false);
        yollukNakitSatirlariniYaz(*veri_, oz.nakit);
        yollukNakitSatirlariniYaz(*veri_, oz.nakit);  // a second print updates, never adds

        OdemeEmriSecenekleri s;
        s.tur = 5;
        s.bugun = Tarih{2026, 12, 1};
        s.ilgili = OdemeEmriIlgilisi{kisi.adSoyad(), kisi.TcKimNo, kisi.IBanNO};
        const auto belge = OdemeEmriBelgesiHazirla(*bordro_, *veri_, kDemoKurumKlasoru, s);
        // fark 0 means the payment order balances, and CekHes must match the total less the stamp
        // to within about half a cent.
        EXPECT_EQ(belge.fark, 0) << static_cast<int>(t);
        EXPECT_NEAR(belge.toplamlar.CekHes(), oz.toplam.ToplamGider - oz.damga, 0.0051);
        EXPECT_NE(rapor::belgeMetni(belge.belge).find(kisi.adSoyad()), std::string::npos);
        EXPECT_EQ(veri_->sorgu("SELECT COUNT(*) FROM \"NakitBil.DB\" WHERE NakitNo = 450")
                      .satirlar[0][0]
                      .tamsayi(),
                  1);
    }
    // The institution row's payee is untouched.
    Imlec c(*bordro_, "BnSnEdOn.DB");
    // The payee went through the options only, so NAdiSoyAdi must not contain the traveller's
    // surname.
    EXPECT_EQ(c.deger("NAdiSoyAdi").metin().find("YILMAZ"), std::string::npos);
}

TEST_F(DemoKok, StatementsCarryLinesTotalsAndSentence) {
    for (YollukTuru t : {YollukTuru::Gecici, YollukTuru::Surekli}) {
        YollukBildirimi b;
        b.tur = t;
        b.ay = 12;
        b.adSoyad = "Ahmet YILMAZ";
        b.gorevYeri = "İzmir";
        b.eskiGorev = "Van";
        b.yeniGorev = "Ankara";
        b.kimin = b.adSoyad;
        b.gundelik = 870;
        b.satirlar.resize(2);
        b.satirlar[0].NeredenNereye = "Ankara - İzmir";
        b.satirlar[0].Gun = "2";
        b.satirlar[0].AkrabaDerecesi = "Kendisi";
        b.satirlar[1].Gun = "1";
        yollukSatirlariniHesapla(t, b.satirlar, 870, false);
        const rapor::Belge d = yollukBildirimiHazirla(b);
        // Each statement is landscape. Its text must carry the title of its kind, a route, the
        // spaced grand-total caption, the month slot and the opening of the amount sentence.
        EXPECT_EQ(d.duzen.yon, rapor::Yon::Yatay);
        const std::string m = rapor::belgeMetni(d);
        EXPECT_NE(m.find(yollukBaslik(t)), std::string::npos);
        EXPECT_NE(m.find("Ankara - İzmir"), std::string::npos);
        EXPECT_NE(m.find("G E N E L   T O P L A M"), std::string::npos);
        EXPECT_NE(m.find("..... / 12 / 2026"), std::string::npos);
        const double top = yollukToplamlari(b.satirlar).ToplamGider;
        EXPECT_NE(m.find(yollukCumlesi(b, top).substr(0, 20)), std::string::npos);
    }
    YollukBildirimi b;
    b.gorevYeri = "İzmir";
    // yollukCumlesi writes 1740.5 as lira and kuruş words, with the duty place set between padding
    // spaces.
    EXPECT_EQ(yollukCumlesi(b, 1740.5),
              "Yukarıda belirtilen tarih/saatler arasında  İzmir  yapmış olduğum geçici görev "
              "yolluğu ile ilgili Bin YediYüzKırk TL. Elli Krş.   harcamaya ait bildirimdir.");
    EXPECT_EQ(yollukKutuGenisligi("  İzmir "), 54);  // 5 x 4.5 + 32 = 54.5, rounded down
}

TEST_F(DemoKok, StartUpRepairKeepsTheTravelCaptionOfLine450) {
    yollukNakitSatirlariniYaz(*veri_, yollukNakitSatirlari(YollukTuru::Gecici, 100, 0, false));
    NakitBilOnar(*veri_);
    Imlec c(*veri_, "NakitBil.DB", "NakitNo= 450");
    ASSERT_EQ(c.kayitSayisi(), 1u);
    EXPECT_EQ(c.deger("BorcAlacTuru").metin(), "YOLLUK GİDERLERİ");
}

}  // namespace
