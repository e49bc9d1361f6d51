// The entry box's keystroke rules without a display: each kind typed key by key.
#include <gtest/gtest.h>

#include "foundation/Utf8.h"
#include "personnel/GirisKurali.h"

using namespace qx;
using namespace qx::giris;

namespace {

// Types `tuslar` into a box holding `metin` (caret at the end) and returns what it shows;
// refused keys are simply not there, as on the screen.
std::string yaz(const GirisAyari& a, std::u32string tuslar, std::u32string metin = {}) {
    // The box is seeded for its kind by baslangicMetni, and girisBaslat runs before any key, as
    // when the box is entered on the screen.
    Kutu k;
    k.metin = baslangicMetni(a.sekli, std::move(metin));
    girisBaslat(a, k);
    for (char32_t c : tuslar) tusBas(a, k, c);
    return utf8Yaz(k.metin);
}

// Same as yaz but starting from an empty box, then leaving it through cikis. Leaving may reformat
// the text and yields the accept, beep and message result, copied to `sonuc` when one is given.
std::string birak(const GirisAyari& a, std::u32string tuslar, CikisSonucu* sonuc = nullptr) {
    Kutu k;
    k.metin = baslangicMetni(a.sekli, {});
    girisBaslat(a, k);
    for (char32_t c : tuslar) tusBas(a, k, c);
    const CikisSonucu r = cikis(a, k);
    if (sonuc) *sonuc = r;
    return utf8Yaz(k.metin);
}

struct Vaka {
    GirisSekli sekli;
    int ondalik;
    std::u32string tuslar;
    const char* beklenen;
};

TEST(GirisKurali, HerTurunTuslari) {
    // AdSoyad writes the first word in title case and later words in capitals, using Turkish
    // casing (i to İ, ı to I). BuyukHarf also maps DOS code page bytes to letters. Sayi allows "-"
    // only as the first key and one comma, and only when decimals are allowed. Tarih turns "/"
    // into "." and stops at 10 characters. Telefon refuses a leading "-".
    const Vaka vakalar[] = {
        {GirisSekli::Serbest, 0, U"aBc 1'", "aBc 1'"},
        {GirisSekli::AdSoyad, 0, U"ahmet yılmaz", "Ahmet YILMAZ"},
        {GirisSekli::AdSoyad, 0, U"AYŞE nur", "Ayşe NUR"},
        {GirisSekli::AdSoyad, 0, U"ali3 k.", "Ali K."},  // the digit is refused
        {GirisSekli::AdSoyad, 0, U"irem ışık", "İrem IŞIK"},
        {GirisSekli::BuyukHarf, 0, U"çiğdem ıi", "ÇİĞDEM Iİ"},
        {GirisSekli::BuyukHarf, 0, U"\u008D", "I"},  // DOS code page ı
        {GirisSekli::BuyukHarf, 0, U"\u0098\u009F\u0081", "İŞÜ"},
        {GirisSekli::KucukHarf, 0, U"İSTANBUL IĞDIR", "istanbul ığdır"},
        {GirisSekli::Cumle, 0, U"evet. hayır", "Evet. Hayır"},
        {GirisSekli::Cumle, 0, U"NE? (BU) 'ŞU'", "Ne? (Bu) 'Şu'"},
        {GirisSekli::IlkHarfBuyuk, 0, U"ali-veli ak", "Ali-Veli Ak"},
        {GirisSekli::IlkHarfBuyuk, 0, U"KÂZIM 2inci", "Kâzım 2İnci"},
        {GirisSekli::IlkHarfBuyuk, 0, U"ali-\bv", "Aliv"},  // backspace re-derives the flag
        {GirisSekli::Sayi, 2, U"12,345", "12,34"},          // a third decimal is refused
        {GirisSekli::Sayi, 2, U"-1-2,5,", "-12,5"},         // "-" only first, one comma
        {GirisSekli::Sayi, 0, U"12,5a", "125"},             // no comma without decimals
        {GirisSekli::Sayi, 2, U"12\r", "12,00"},            // Enter formats
        {GirisSekli::Yuzdeli, 1, U"12,5", "% 12,5"},
        {GirisSekli::Yuzdeli, 1, U"-5-", "% -5"},
        {GirisSekli::Saat, 0, U"09:2a5", "09:25"},
        {GirisSekli::Tarih, 0, U"01022007", "01.02.2007"},
        {GirisSekli::Tarih, 0, U"0102200799", "01.02.2007"},  // full at 10 characters
        {GirisSekli::Tarih, 0, U"01/0", "01.0"},
        {GirisSekli::Telefon, 0, U"-0-312-5551234", "0312-5551234"},
    };
    for (const Vaka& v : vakalar)
        EXPECT_EQ(yaz({v.sekli, v.ondalik}, v.tuslar), v.beklenen)
            << static_cast<int>(v.sekli) << " " << utf8Yaz(v.tuslar);
}

TEST(GirisKurali, DecimalsAreCountedWhereverTheCaretStands) {
    const GirisAyari a{GirisSekli::Sayi, 2};
    Kutu k;
    k.metin = U"12,34";
    k.imlec = 1;  // between the digits of 12
    // Two decimals are already there, so the digit is refused even with the caret in the whole
    // part. tusBas returns false for a refused key and leaves the text alone.
    EXPECT_FALSE(tusBas(a, k, U'5'));
    EXPECT_EQ(utf8Yaz(k.metin), "12,34");
    // Backspace deletes the character before the caret (the "1"), and returns true because it was
    // taken.
    EXPECT_TRUE(tusBas(a, k, kGeriSil));
    EXPECT_EQ(utf8Yaz(k.metin), "2,34");
}

TEST(GirisKurali, LeavingFormatsNumbers) {
    // Leaving pads the decimals ("12," to "12,00", "-3,5" to "-3,50"). A percent box always keeps
    // its "% " prefix, even for 0.
    EXPECT_EQ(birak({GirisSekli::Sayi, 2}, U"12,"), "12,00");
    EXPECT_EQ(birak({GirisSekli::Sayi, 2}, U"-3,5"), "-3,50");
    EXPECT_EQ(birak({GirisSekli::Sayi, 0}, U"0"), "");  // "#" shows nothing for 0
    EXPECT_EQ(birak({GirisSekli::Sayi, 2}, U""), "");   // an empty box stays empty
    EXPECT_EQ(birak({GirisSekli::Yuzdeli, 1}, U"0"), "% ");
    EXPECT_EQ(birak({GirisSekli::Yuzdeli, 1}, U"7,"), "% 7,0");

    // girilenSayi reads a percent box as a fraction ("% 12,5" to 0.125). Text that is not a
    // number, or a box kind that is not numeric, gives 0. girilenSayiMetni is the reverse, and
    // gives "" for a date.
    EXPECT_DOUBLE_EQ(girilenSayi(GirisSekli::Yuzdeli, U"% 12,5"), 0.125);
    EXPECT_DOUBLE_EQ(girilenSayi(GirisSekli::Sayi, U"-12,75"), -12.75);
    EXPECT_DOUBLE_EQ(girilenSayi(GirisSekli::Sayi, U"abc"), 0);
    EXPECT_DOUBLE_EQ(girilenSayi(GirisSekli::Serbest, U"12"), 0);
    EXPECT_EQ(utf8Yaz(girilenSayiMetni({GirisSekli::Yuzdeli, 1}, 0.125)), "% 12,5");
    EXPECT_EQ(utf8Yaz(girilenSayiMetni({GirisSekli::Sayi, 2}, 1234.5)), "1234,50");
    EXPECT_EQ(utf8Yaz(girilenSayiMetni({GirisSekli::Tarih}, 5)), "");
}

TEST(GirisKurali, DatesAndTimesAreCheckedOnLeaving) {
    struct {
        GirisSekli s;
        std::u32string tuslar;
        bool kabul;
    } vakalar[] = {
        {GirisSekli::Tarih, U"", true},           {GirisSekli::Tarih, U"28022026", true},
        {GirisSekli::Tarih, U"31022026", false},  {GirisSekli::Tarih, U"0102", false},
        {GirisSekli::Saat, U"", true},            {GirisSekli::Saat, U"09:25", true},
        {GirisSekli::Saat, U"9:25", false},       {GirisSekli::Saat, U"24:00", false},
        {GirisSekli::Saat, U"23:60", false},      {GirisSekli::Saat, U"0925:", false},
    };
    // Dates and times are checked only on leaving. Empty is accepted. A day that does not exist
    // (31.02) and an incomplete date are refused. A time needs a two-digit hour, an hour below 24
    // and a minute below 60. A refusal beeps and carries kTarihHatasi or kSaatHatasi.
    for (const auto& v : vakalar) {
        CikisSonucu r;
        birak({v.s}, v.tuslar, &r);
        EXPECT_EQ(r.kabul, v.kabul) << utf8Yaz(v.tuslar);
        if (!v.kabul) {
            EXPECT_TRUE(r.bip);
            EXPECT_EQ(r.mesaj, v.s == GirisSekli::Tarih ? kTarihHatasi : kSaatHatasi);
        }
    }
}

TEST(GirisKurali, BoundsOnlyWhenSetApart) {
    CikisSonucu r;
    // The third and fourth values of GirisAyari are the bounds; both 0 means no bound at all.
    birak({GirisSekli::Sayi, 0, 0, 0}, U"75", &r);  // 0/0: no bound
    EXPECT_TRUE(r.kabul);
    birak({GirisSekli::Serbest, 0, 0, 0}, U"x", &r);
    EXPECT_TRUE(r.kabul);

    birak({GirisSekli::Sayi, 0, 0, 50}, U"51", &r);
    EXPECT_FALSE(r.kabul);
    EXPECT_EQ(r.mesaj, "Girilen sayı  0  ile  50  arasında olmalıdır.");
    birak({GirisSekli::Sayi, 0, 0, 50}, U"-1", &r);
    EXPECT_FALSE(r.kabul);
    // The bounds are inclusive: 50 passes while 51 and -1 are refused.
    birak({GirisSekli::Sayi, 0, 0, 50}, U"50", &r);
    EXPECT_TRUE(r.kabul);
    // A percent bound is a fraction: 0.2 is shown as "20 %", and a typed 25 means 0.25, which is
    // above it.
    birak({GirisSekli::Yuzdeli, 0, 0, 0.2}, U"25", &r);
    EXPECT_FALSE(r.kabul);
    EXPECT_EQ(r.mesaj, "Girilen sayı  0 %  ile  20 %  arasında olmalıdır.");
}

TEST(GirisKurali, WholeTextTypedAsAClerkWould) {
    // metniYaz types a whole text key by key. A "." in a number ends up as the decimal comma and
    // is padded as on leaving. The first refused character is reported in quotes. An impossible
    // date gives the same error as leaving the box.
    const auto tarih = metniYaz({GirisSekli::Tarih}, U"01.10.2026");
    EXPECT_EQ(utf8Yaz(tarih.metin), "01.10.2026");
    EXPECT_FALSE(tarih.hata);
    EXPECT_EQ(utf8Yaz(metniYaz({GirisSekli::Sayi, 2}, U"1234.5").metin), "1234,50");
    const auto harf = metniYaz({GirisSekli::AdSoyad}, U"ali 7");
    ASSERT_TRUE(harf.hata);
    EXPECT_EQ(*harf.hata, "\"7\" bu alana yazılamaz.");
    const auto kotu = metniYaz({GirisSekli::Tarih}, U"30.02.2026");
    ASSERT_TRUE(kotu.hata);
    EXPECT_EQ(*kotu.hata, kTarihHatasi);
}

}  // namespace
