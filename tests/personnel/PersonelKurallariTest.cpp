// The personnel record's rules on an in-memory row, and the record itself on the demo root.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo/DemoKur.h"
#include "ortak/DemoDonemi.h"
#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "personnel/PersonelKaydi.h"
#include "settings/ParametreYukle.h"
#include "shell/GeciciKod.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"

namespace fs = std::filesystem;
using namespace qx;
using namespace qx::personel;

namespace {

Parametreler parametreler() {
    Parametreler p;
    // The indicator table gives 2000 - 100 x grade + 20 x step. Grade 9, step 3 is 2000 - 900 + 60
    // = 1160, the figure used throughout these tests. Only grades 1 to 15 exist.
    p.KatSayi = 1.387871;
    p.KidemAyGos = 20;
    p.IlksanKesYuz = 3;
    p.OtomatikArtisYap = true;
    p.IkGorOraniA = 40;
    p.IkGorOraniB = 100;
    for (int d = 1; d <= 15; ++d)
        for (int k = 1; k <= 9; ++k)
            p.GostergeTablosu[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(k - 1)] =
                2000 - 100 * d + 20 * k;
    // Entry 1 of SendikaAdi is what the "b" key shows as "B- Eğitim Sendikası" in SingleKeyFields.
    p.SendikaAdi[1] = "Eğitim Sendikası";
    return p;
}

struct Kayit {
    // Members are initialised in declaration order, so p and m must come before b and s, which are
    // built from them. Month 12 and year 2026 are the rule context's date.
    Parametreler p = parametreler();
    HaritaSatir m;
    HaritaYazilirSatir s{m};
    KuralBaglami b{p, 12, 2026};

    // Writes the value and then runs the leave rule, as when the clerk leaves the field.
    KuralSonucu birak(const char* alan, Deger d) {
        s.yaz(alan, d);
        return alanBirakildi(s, alan, b);
    }
};

TEST(PersonelKurallari, KidemRaisedOnceAddsOneIncrease) {
    Kayit k;
    k.m = HaritaSatir{{"Kidemi", 10}, {"IlkGiris", "Hayır"}, {"KidemArt", 0.0}, {"EsKidemi", 10}};
    // KidemArt grows by KidemAyGos (20) for each year above the remembered 10. Leaving 11 twice
    // adds 20 only once, 12 makes 40, and 26 is past 25 so no increase is added. EsKidemi keeps
    // 10.
    k.b.hatirlananKidem = 10;
    k.birak("Kidemi", 11);
    EXPECT_DOUBLE_EQ(k.m.sayi("KidemArt"), 20);
    k.birak("Kidemi", 11);  // leaving it again changes nothing
    EXPECT_DOUBLE_EQ(k.m.sayi("KidemArt"), 20);
    k.birak("Kidemi", 12);  // a further year adds its own increase
    EXPECT_DOUBLE_EQ(k.m.sayi("KidemArt"), 40);
    k.birak("Kidemi", 26);  // past 25 no increase
    EXPECT_DOUBLE_EQ(k.m.sayi("KidemArt"), 40);
    EXPECT_EQ(k.m.tamsayi("EsKidemi"), 10);

    // 51 is refused: focus stays on the field and a message is given.
    const KuralSonucu r = k.birak("Kidemi", 51);
    EXPECT_TRUE(r.odakKalsin);
    EXPECT_FALSE(r.mesaj.empty());
}

TEST(PersonelKurallari, KidemOfNewPersonOrFirstEntryIsNoIncrease) {
    Kayit yeni;
    yeni.m = HaritaSatir{{"Kidemi", 0}, {"IlkGiris", "Hayır"}};
    // A new person's seniority is taken as the starting value: no increase, and both EsKidemi and
    // the remembered seniority become 7. The same holds for a first entry ("Evet") and when
    // OtomatikArtisYap is off.
    yeni.b.yeniKisi = true;
    yeni.birak("Kidemi", 7);
    EXPECT_DOUBLE_EQ(yeni.m.sayi("KidemArt"), 0);
    EXPECT_EQ(yeni.m.tamsayi("EsKidemi"), 7);
    EXPECT_EQ(yeni.b.hatirlananKidem, 7);

    Kayit ilk;
    ilk.m = HaritaSatir{{"Kidemi", 3}, {"IlkGiris", "Evet"}};
    ilk.b.hatirlananKidem = 3;
    ilk.birak("Kidemi", 4);
    EXPECT_DOUBLE_EQ(ilk.m.sayi("KidemArt"), 0);

    Kayit kapali;
    kapali.p.OtomatikArtisYap = false;
    kapali.m = HaritaSatir{{"Kidemi", 3}, {"IlkGiris", "Hayır"}};
    kapali.b.hatirlananKidem = 3;
    kapali.birak("Kidemi", 4);
    EXPECT_DOUBLE_EQ(kapali.m.sayi("KidemArt"), 0);
}

TEST(PersonelKurallari, GradeFillsIndicatorsAndEmptyPensionGrade) {
    Kayit k;
    k.m = HaritaSatir{{"MaDerece", 9}, {"MaKademe", 0}};
    // Grade 9, step 3 gives 1160. The empty start-of-month and pension grade fields are filled
    // from the new grade and step, and the pension indicator follows.
    k.birak("MaKademe", 3);
    EXPECT_DOUBLE_EQ(k.m.sayi("MaGosterge"), 2000 - 900 + 60);
    EXPECT_EQ(k.m.tamsayi("EsDerece"), 9);
    EXPECT_EQ(k.m.tamsayi("EsKademe"), 3);
    EXPECT_EQ(k.m.tamsayi("MuDerece"), 9);
    EXPECT_EQ(k.m.tamsayi("MuKademe"), 3);
    EXPECT_DOUBLE_EQ(k.m.sayi("MuGosterge"), 1160);

    // A grade outside the table gives indicator 0; a set pension grade stays.
    k.birak("MaDerece", 16);
    EXPECT_DOUBLE_EQ(k.m.sayi("MaGosterge"), 0);
    EXPECT_EQ(k.m.tamsayi("MuDerece"), 9);
    EXPECT_EQ(k.m.tamsayi("EsDerece"), 9);
}

TEST(PersonelKurallari, PensionGradeAndIncreasePoints) {
    Kayit k;
    k.m = HaritaSatir{{"MuDerece", 9}, {"MuKademe", 3}, {"MuGosterge", 1160.0}, {"EsMuDerece", 9},
                      {"EsMuKademe", 3}, {"EsMuGosterge", 1160.0}, {"MuEkGosterge", 0.0},
                      {"EsMuEkGosterge", 0.0}};
    // Step 4 gives indicator 1180, and the increase is 1180 minus the start-of-month 1160, which
    // is 20. Step 2 would give 1140, and the increase is held at 0 instead of -20.
    k.birak("MuKademe", 4);
    EXPECT_DOUBLE_EQ(k.m.sayi("MuGosterge"), 1180);
    EXPECT_DOUBLE_EQ(k.m.sayi("GostergeArt"), 20);
    k.birak("MuKademe", 2);  // below the start of the month: no negative increase
    EXPECT_DOUBLE_EQ(k.m.sayi("GostergeArt"), 0);

    // A lowered additional indicator lowers the start-of-month one too.
    k.m.yaz("EsMuEkGosterge", 1100.0);
    k.birak("MuEkGosterge", 800.0);
    EXPECT_DOUBLE_EQ(k.m.sayi("EsMuEkGosterge"), 800);

    // Increase points cleared by hand: the start-of-month additional indicator follows.
    k.m.yaz("MuEkGosterge", 900.0);
    k.birak("GostergeArt", 0.0);
    EXPECT_DOUBLE_EQ(k.m.sayi("EsMuEkGosterge"), 900);

    // The start-of-month additional indicator follows a value that is set or lowered, but not a
    // raise.
    k.birak("MaEkGosterge", 2200.0);
    EXPECT_DOUBLE_EQ(k.m.sayi("EsEkGosterge"), 2200);
    k.birak("MaEkGosterge", 3600.0);  // a raise keeps the start of the month
    EXPECT_DOUBLE_EQ(k.m.sayi("EsEkGosterge"), 2200);
}

TEST(PersonelKurallari, SuretyAndSecondDuty) {
    Kayit k;
    k.m = HaritaSatir{{"MaGosterge", 1160.0}, {"MaEkGosterge", 0.0}};
    // Entering 1 asks for the computed surety, which in 2026 is the coefficient times 100,
    // rounded.
    k.birak("Kefalet", 1.0);
    EXPECT_DOUBLE_EQ(k.m.sayi("Kefalet"), Yuvarla(k.p.KatSayi * 100));

    Kayit eski;  // before August 2009: from the indicator pay
    eski.b.yil = 2009;
    eski.b.ay = 7;
    eski.m = HaritaSatir{{"MaGosterge", 1160.0}, {"MaEkGosterge", 800.0}};
    // For a month before August 2009 the surety is 3 percent of the monthly pay. Each indicator
    // part is rounded before the sum.
    eski.birak("Kefalet", 1.0);
    const double aylik = Yuvarla(1160 * eski.p.KatSayi) + Yuvarla(800 * eski.p.KatSayi);
    EXPECT_DOUBLE_EQ(eski.m.sayi("Kefalet"), Yuvarla(aylik * 3 / 100));
    eski.birak("Kefalet", 55.5);  // any other amount is the clerk's
    EXPECT_DOUBLE_EQ(eski.m.sayi("Kefalet"), 55.5);

    Kayit hh;
    hh.p.BordroTuru = "HH";
    hh.m = HaritaSatir{{"MaGosterge", 1160.0}, {"MaEkGosterge", 800.0}};
    // For HH, 1 asks for IkGorOraniA percent of both indicators: (1160 + 800) x 40 / 100 = 784.
    hh.birak("IkinciGorev", 1.0);
    EXPECT_DOUBLE_EQ(hh.m.sayi("IkinciGorev"), 784);  // 1960 x 40 / 100
    hh.p.IkGorOraniB = 0;
    // With IkGorOraniB at 0 a message names that parameter and focus stays, while the typed 5 is
    // kept.
    const KuralSonucu r = hh.birak("IkinciGorev", 5.0);
    EXPECT_TRUE(r.odakKalsin);
    EXPECT_NE(r.mesaj.find("IkGorOraniB"), std::string::npos);
    EXPECT_DOUBLE_EQ(hh.m.sayi("IkinciGorev"), 5);
}

TEST(PersonelKurallari, SingleKeyFields) {
    const Parametreler p = parametreler();
    struct {
        const char* alan;
        char32_t tus;
        const char* deger;  // nullptr: refused
    } vakalar[] = {
        {"MedeniHali", U'b', "Bekar"}, {"MedeniHali", U'A', "Ayrı"},    {"MedeniHali", U'x', nullptr},
        {"AileYarVar", U'e', "Emekl"}, {"CocukYarVar", U'E', nullptr},  {"SakatDer", U'2', "2"},
        {"SakatDer", U'y', "Yok"},     {"EkDersVar", U's', "UsÖğr"},    {"Durum", U'h', "Hayır"},
        {"IlksanVar", U'I', "I"},      {"IlksanVar", U'İ', "I"},        {"IlksanVar", U'i', "I"},
        {"IlksanVar", U'ı', "I"},      {"BankaAdi", U'f', "F"},         {"BankaAdi", U'G', nullptr},
        {"SendikaAdi", U'b', "B- Eğitim Sendikası"},                     {"SendikaAdi", U'ı', "I- "},
        {"SendikaAdi", U'J', nullptr},
    };
    for (const auto& v : vakalar) {
        const auto d = harfDegeri(v.alan, v.tus, p);
        if (v.deger) {
            EXPECT_EQ(d.value_or("<yok>"), v.deger) << v.alan;
        } else {
            EXPECT_FALSE(d) << v.alan;
        }
    }
}

TEST(PersonelKurallari, IdentityNumberAndIban) {
    // A TC number has 11 digits, does not start with 0, and must match both the tenth and the
    // eleventh check digit. An IBAN must be Turkish and pass its check digits, with spaces and
    // lower case accepted. ibanDuzenle only strips spaces and upper-cases.
    EXPECT_TRUE(tcKimlikNoGecerliMi("10000000146"));
    EXPECT_FALSE(tcKimlikNoGecerliMi("10000000147"));  // last check digit
    EXPECT_FALSE(tcKimlikNoGecerliMi("10000000156"));  // tenth check digit
    EXPECT_FALSE(tcKimlikNoGecerliMi("01234567890"));
    EXPECT_FALSE(tcKimlikNoGecerliMi("1000000014"));
    EXPECT_TRUE(ibanGecerliMi("TR330006100519786457841326"));
    EXPECT_TRUE(ibanGecerliMi("tr33 0006 1005 1978 6457 8413 26"));
    EXPECT_FALSE(ibanGecerliMi("TR330006100519786457841327"));
    EXPECT_FALSE(ibanGecerliMi("DE89370400440532013000"));
    EXPECT_EQ(ibanDuzenle("tr33 0006 1005"), "TR3300061005");
    // kimlikDenetimi is true where a filled value fails its field's check (the invalid
    // 12345678901, the short TR00) and false for an empty one.
    EXPECT_FALSE(kimlikDenetimi("TcKimNo", ""));
    EXPECT_TRUE(kimlikDenetimi("TcKimNo", "12345678901"));
    EXPECT_TRUE(kimlikDenetimi("IBanNO2", "TR00"));
    EXPECT_FALSE(kimlikDenetimi("VerKimNo", "12345"));
}

TEST(PersonelKurallari, IncreaseAmountAndDefaults) {
    Kayit k;
    k.m = HaritaSatir{{"KidemArt", 20.0}, {"GostergeArt", 1000.0}};
    // 20 x 1.387871 = 27.75742 rounds to 27.76 and 1000 x 1.387871 = 1387.871 rounds to 1387.87,
    // together 1415.63. The text uses a dot for thousands, a comma for decimals and a YTL suffix.
    EXPECT_DOUBLE_EQ(artisTutari(k.m, k.p), Yuvarla(20 * k.p.KatSayi) + Yuvarla(1000 * k.p.KatSayi));
    EXPECT_EQ(artisTutariMetni(k.m, k.p), "1.415,63 YTL");

    for (const char* tur : {"ME", "GN"}) {
        Kayit y;
        y.p.BordroTuru = tur;
        // The defaults take month, year and running number, and are the same for ME and GN apart
        // from EkDersVar, which is "Evet" only for ME.
        yeniKisiVarsayilanlari(y.s, y.p, 12, 2026, 7);
        EXPECT_EQ(y.m.tamsayi("Ay"), 12);
        EXPECT_EQ(y.m.tamsayi("Yil"), 2026);
        EXPECT_EQ(y.m.tamsayi("SiraNo"), 7);
        EXPECT_EQ(y.m.metin("Durum"), "Evet");
        EXPECT_EQ(y.m.metin("MedeniHali"), "Evli");
        EXPECT_EQ(y.m.metin("AileYarVar"), "Yok");
        EXPECT_EQ(y.m.metin("CocukYarVar"), "Yok");
        EXPECT_EQ(y.m.metin("IlkGiris"), "Hayır");
        EXPECT_EQ(y.m.tamsayi("CalGun"), 30);
        EXPECT_EQ(y.m.metin("SakatDer"), "Yok");
        EXPECT_EQ(y.m.metin("EkDersVar"), std::string(tur) == "ME" ? "Evet" : "Hayır");
    }
}

TEST(PersonelKurallari, LayoutByPayrollType) {
    Parametreler p;
    // yerlesim depends on BordroTuru (and BankaSayisi for the bank field): a field may be missing
    // or carry another heading. "<yok>" marks a field that is not on the screen.
    auto baslik = [&p](const char* alan) -> std::string {
        for (const GorunenAlan& g : yerlesim(p))
            if (std::string(g.alan->alan) == alan) return g.baslik;
        return "<yok>";
    };
    p.BordroTuru = "ME";
    EXPECT_EQ(baslik("IlksanVar"), "İlksan ve İlksan İkrazı ");
    EXPECT_EQ(baslik("HakimTaz"), "Mali Sorumluluk  Tazminatı  ");
    EXPECT_EQ(baslik("KaymAdayi"), "BES Oranı %  ");
    EXPECT_EQ(baslik("KistAyGoHes"), "<yok>");
    EXPECT_EQ(baslik("BankaAdi"), "<yok>");
    EXPECT_EQ(baslik("IkinciGorev"), "<yok>");
    p.BordroTuru = "AD";
    p.BankaSayisi = 2;
    EXPECT_EQ(baslik("KistAyGoHes"), kKistasBasligi);
    EXPECT_EQ(baslik("YargiTaz1"), "YargıÖdeneği/ Yargı Taz2 % ");
    EXPECT_EQ(baslik("EgHizTaz"), "<yok>");
    EXPECT_EQ(baslik("YukYarTaz"), "Yüksek Yargı Tazminatı ");
    EXPECT_EQ(baslik("HakimTaz"), "Hakim Tazminatı % ");
    EXPECT_EQ(baslik("TemTazKes"), "Temsil Tazm. Düşülen ");
    EXPECT_EQ(baslik("IlksanVar"), "<yok>");
    EXPECT_NE(baslik("BankaAdi"), "<yok>");
    p.BordroTuru = "HH";
    EXPECT_EQ(baslik("IkinciGorev"), "İkinci Görev Ücreti ");
    EXPECT_EQ(baslik("TemsilTaz"), "<yok>");
    p.BordroTuru = "DI";
    EXPECT_EQ(baslik("EgHizTaz"), "Mülki İdare Hizm. Tazminatı % ");
    EXPECT_EQ(baslik("KisAyOrani"), "Kıst Aylık %  -  Tazminat % ");
    p.BordroTuru = "DH";
    EXPECT_EQ(baslik("EgHizTaz"), "Din Hizmetleri Tazminatı % ");

    // Every help number of the screen has its text.
    for (const KayitAlani& a : kayitAlanlari())
        if (a.yardimNo) {
            EXPECT_FALSE(yardimMetni(a.yardimNo).empty()) << a.alan;
        }
    EXPECT_NE(alanYardimi(*kayitAlani("Gorevi"), "AD").find(kHakimAdayiNotu), std::string::npos);
    EXPECT_EQ(alanYardimi(*kayitAlani("Gorevi"), "ME").find(kHakimAdayiNotu), std::string::npos);
}

// ---- The record on the demo root ------------------------------------------------------

class PersonelKaydiTest : public ::testing::Test {
  protected:
    // demo_ is declared first, so the kabuk_ reference binds to an already built shell.
    qxtest::DemoDonemi demo_{"qxper"};
    std::unique_ptr<Kabuk>& kabuk_ = demo_.kabuk;

    // Opens an existing person with the personnel list filter; sonraki and onceki then walk that
    // list.
    std::unique_ptr<PersonelKaydi> ac(int64_t kod) {
        return std::make_unique<PersonelKaydi>(kabuk_->veri(), *kabuk_->donem(), kabuk_->parametreler(),
                                               kPersonelListeFiltresi, kod);
    }
    // kayitAlani is dereferenced, so the field name must exist.
    KuralSonucu yaz(PersonelKaydi& k, const char* alan, const char* metin) {
        return k.metinBirak(*kayitAlani(alan), metin);
    }
    std::size_t satirSayisi() {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi);
        return c.kayitSayisi();
    }
};

TEST_F(PersonelKaydiTest, NewPersonIsRefusedWithoutStartDateThenSaved) {
    // A large institution: running numbers go past 9999; the off-payroll marker lies beyond.
    kabuk_->veri().calistir("UPDATE \"" + kabuk_->donem()->PerTabloAdi + "\" SET GeciciKod = 12000 WHERE PerKodu = 2");
    kabuk_->veri().calistir("UPDATE \"" + kabuk_->donem()->PerTabloAdi + "\" SET GeciciKod = :M WHERE PerKodu = 3",
                            {{"M", Deger(kBordroDisiKod)}});
    const std::size_t once = satirSayisi();
    // Built without a list filter, the record starts as a new person (yeniMi), with the default 30
    // working days.
    PersonelKaydi k(kabuk_->veri(), *kabuk_->donem(), kabuk_->parametreler(), 3);
    EXPECT_TRUE(k.yeniMi());
    EXPECT_EQ(k.alanMetni(*kayitAlani("CalGun")), "30");
    yaz(k, "Adi", "zehra nur");
    yaz(k, "SoyAdi", "çakır");
    EXPECT_EQ(k.satir().metin("Adi"), "Zehra Nur");
    EXPECT_EQ(k.satir().metin("SoyAdi"), "ÇAKIR");
    // Saving without a start date throws an error that names the field, and writes nothing, so the
    // row count is unchanged.
    try {
        k.kaydet();
        FAIL() << "kaydedildi";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("İşe Giriş Tarihi"), std::string::npos) << e.what();
    }
    EXPECT_EQ(satirSayisi(), once);

    yaz(k, "IseGirTar", "01.09.2026");
    yaz(k, "MaDerece", "9");
    yaz(k, "MaKademe", "1");
    // The grade and step fill the indicator from the shell's parameter table.
    EXPECT_DOUBLE_EQ(k.satir().sayi("MaGosterge"), kabuk_->parametreler().Gosterge(9, 1));
    // An invalid TC number keeps focus and is not stored, so it does not block the save.
    const KuralSonucu r = yaz(k, "TcKimNo", "12345678901");
    EXPECT_TRUE(r.odakKalsin);
    EXPECT_TRUE(k.satir().metin("TcKimNo").empty());
    k.kaydet();
    EXPECT_FALSE(k.yeniMi());
    EXPECT_EQ(satirSayisi(), once + 1);
    Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = " + std::to_string(k.perKodu()));
    ASSERT_FALSE(c.bosMu());
    EXPECT_EQ(c.metin("Adi"), "Zehra Nur");
    // The saved row takes the demo period's month, and the pension grade filled from MaDerece.
    EXPECT_EQ(c.tamsayi("Ay"), kDemoAyi);
    EXPECT_EQ(c.tamsayi("GeciciKod"), 12001);  // the next running number, on the payroll
    EXPECT_EQ(c.tamsayi("MuDerece"), 9);
}

TEST_F(PersonelKaydiTest, CancelKeepsTableAndWalkFollowsListOrder) {
    auto k = ac(1);
    const std::string ad = k->satir().metin("Adi");
    // vazgec restores the row held in memory. The table was never written while editing, so it
    // still holds the old name.
    yaz(*k, "Adi", "Başka");
    EXPECT_TRUE(k->degistiMi());
    k->vazgec();
    EXPECT_EQ(k->satir().metin("Adi"), ad);
    Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = 1");
    EXPECT_EQ(c.metin("Adi"), ad);

    // Next and previous walk the list's rows in SiraNo order.
    Imlec liste(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, kPersonelListeFiltresi, "SiraNo, PerKodu");
    liste.ilk();
    liste.sonraki();
    EXPECT_TRUE(k->sonraki());
    EXPECT_EQ(k->perKodu(), liste.tamsayi("PerKodu"));
    EXPECT_TRUE(k->onceki());
    EXPECT_EQ(k->perKodu(), 1);
    EXPECT_FALSE(k->onceki());
}

TEST_F(PersonelKaydiTest, StoredWrongIdentityIsMarkedNotChanged) {
    {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = 2");
        c.duzenle();
        // The wrong IBAN is written straight into the table, bypassing the record's rules.
        c.yaz("IBanNO", "TR000000000000000000000000");
        c.kaydet();
    }
    auto k = ac(2);
    // Opening the record lists the stored field that fails its check, keeps its value and does not
    // count as a change.
    EXPECT_EQ(k->hataliKimlikAlanlari(), std::vector<std::string>{"IBanNO"});
    EXPECT_EQ(k->satir().metin("IBanNO"), "TR000000000000000000000000");
    EXPECT_FALSE(k->degistiMi());
}

TEST_F(PersonelKaydiTest, SavingMarksDuePromotionWithoutApplyingIt) {
    {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = 1");
        ASSERT_EQ(c.metin("TerfiOzeti").find(terfi_isareti::Vadeli), std::string::npos);
        c.duzenle();
        // The "J" prefix is the main list's selection mark and must survive a save.
        c.yaz("TerfiOzeti", "J" + c.metin("TerfiOzeti"));  // selected on the main list
        c.kaydet();
    }
    auto k = ac(1);
    const int64_t kademe = k->satir().tamsayi("MaKademe");
    yaz(*k, "GostergeArt", "0");
    // A step promotion date inside this payroll month's window.
    yaz(*k, "TerfiTar", ("10.12." + std::to_string(kDemoYili - 1)).c_str());
    // Saving with a step promotion date in the window adds the due mark to TerfiOzeti but leaves
    // MaKademe as it was.
    k->kaydet();
    Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = 1");
    EXPECT_EQ(c.tamsayi("MaKademe"), kademe);
    EXPECT_EQ(c.metin("TerfiOzeti").substr(0, 1), "J");  // the selection stays
    EXPECT_NE(c.metin("TerfiOzeti").find(terfi_isareti::Vadeli), std::string::npos) << c.metin("TerfiOzeti");
}

}  // namespace

namespace {

TEST_F(PersonelKaydiTest, LeavingEveryFieldUnchangedChangesNothing) {
    auto k = ac(3);
    ASSERT_FALSE(k->degistiMi());
    for (const GorunenAlan& g : yerlesim(kabuk_->parametreler())) {
        // Giving every visible field back its own text must neither keep focus nor mark the record
        // changed: the text round trip through alanMetni and metinBirak loses nothing for person
        // 3.
        const KuralSonucu r = k->metinBirak(*g.alan, k->alanMetni(*g.alan));
        EXPECT_FALSE(r.odakKalsin) << g.alan->alan;
    }
    EXPECT_FALSE(k->degistiMi());
}

}  // namespace
