/*
 * Tests the text helpers: amounts in words, month names, case conversion with Turkish letters and
 * DOS or Windows-1254 bytes, and abbreviations. It also covers normalising typed dates, Turkish
 * name ordering and strict parsing of "GG.AA.YYYY" dates. Most tests are tables of input and
 * expected output run in a loop, with the input streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/MetinIslemleri.h"
#include "foundation/Tarih.h"
#include "foundation/Utf8.h"

namespace {

// ---------------------------------------------------------------- amount in words

TEST(YaziIleTutar, BasamakSinirlarindaKelimeler) {
    struct D {
        long double tutar;
        const char* beklenen;
    };
    // Groups of three digits are said without spaces inside, and each thousand-scale word is
    // followed by a space. That space is why "Bin  TL. " has two when nothing follows the
    // thousands. Values from 1000 to 1999 say "Bin", not "BirBin". Zero lira gives only the lira
    // text, and zero kuruş omits the kuruş part. For example, 1250.75 is "Bin" and "İkiYüzElli",
    // then the lira text, then "YetmişBeş" and the kuruş text.
    const D durumlar[] = {
        {0, " TL. "},
        {0.05L, " TL. Beş Krş. "},
        {0.5L, " TL. Elli Krş. "},
        {0.999L, "Bir TL. "},  // rounds to whole lira
        {1, "Bir TL. "},
        {10, "On TL. "},
        {11, "OnBir TL. "},
        {100, "Yüz TL. "},
        {101, "YüzBir TL. "},
        {200, "İkiYüz TL. "},
        {999, "DokuzYüzDoksanDokuz TL. "},
        {1000, "Bin  TL. "},
        {1001, "Bin Bir TL. "},
        {1100, "Bin Yüz TL. "},
        {2000, "İkiBin  TL. "},
        {11000, "OnBirBin  TL. "},
        {100000, "YüzBin  TL. "},
        {101000, "YüzBirBin  TL. "},
        {1250.75L, "Bin İkiYüzElli TL. YetmişBeş Krş. "},
        {1000000, "BirMilyon  TL. "},
        {1000000.01L, "BirMilyon  TL. Bir Krş. "},
        {1001000, "BirMilyon Bin  TL. "},
        {1000000000, "BirMilyar  TL. "},
        {1000000000000.0L, "BirTrilyon  TL. "},
        {1000000000000000.0L, "BirKatrilyon  TL. "},
        {12.34L, "Onİki TL. OtuzDört Krş. "},
        {999999999999999999.0L,
         "DokuzYüzDoksanDokuzKatrilyon DokuzYüzDoksanDokuzTrilyon DokuzYüzDoksanDokuzMilyar "
         "DokuzYüzDoksanDokuzMilyon DokuzYüzDoksanDokuzBin DokuzYüzDoksanDokuz TL. "},
        {-1, ""},
        {-0.01L, ""},
        // beyond eighteen digits the amount cannot be said: empty, never a wrong figure
        {1000000000000000000.0L, ""},
        // a failed computation upstream: empty, never digits read from "NAN" or "INF"
        {std::numeric_limits<long double>::quiet_NaN(), ""},
        {std::numeric_limits<long double>::infinity(), ""},
    };
    // long double has no gtest printer, so the amount is shown as a double in the failure message.
    for (const D& d : durumlar)
        EXPECT_EQ(qx::YaziIleTutar(" TL. ", " Krş. ", d.tutar), d.beklenen)
            << static_cast<double>(d.tutar);
}

TEST(YaziIleTutar, BirimMetinleriOlduguGibiEklenir) {
    // The unit texts are appended exactly as given, without spaces. For example, 2.02 gives "İki",
    // then "Lira", then "İki", then "Kuruş".
    EXPECT_EQ(qx::YaziIleTutar("Lira", "Kuruş", 2.02L), "İkiLiraİkiKuruş");
    EXPECT_EQ(qx::YaziIleTutar("", "", 0), "");
}

// ---------------------------------------------------------------- month names

TEST(AyAdi, TurkceVeAsciiAdlar) {
    const char* turkce[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                            "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    const char* ascii[] = {"Ocak",   "Subat",   "Mart",  "Nisan", "Mayis", "Haziran",
                           "Temmuz", "Agustos", "Eylul", "Ekim",  "Kasim", "Aralik"};
    for (int ay = 1; ay <= 12; ++ay) {
        EXPECT_EQ(qx::AyAdi(ay, false), turkce[ay - 1]);
        EXPECT_EQ(qx::AyAdi(ay, true), ascii[ay - 1]);
        // AyAlanAdi gives the same ASCII form as AyAdi with true.
        EXPECT_EQ(qx::AyAlanAdi(ay), ascii[ay - 1]);
    }
    // Out-of-range months give empty text; AyAdi is also called with its second argument
    // defaulted.
    for (int ay : {0, 13, -1}) {
        EXPECT_EQ(qx::AyAdi(ay), "");
        EXPECT_EQ(qx::AyAlanAdi(ay), "");
    }
}

// ---------------------------------------------------------------- case conversion

TEST(HarfDuzenle, KiplerVeTurkHarfleri) {
    struct D {
        const char* metin;
        const char* kip;
        const char* beklenen;
    };
    // "K" capitalises each word, "B" upper-cases all, and "KB" capitalises each word and
    // upper-cases the last. Words also break at -, /, . and \. Trailing whitespace is removed but
    // leading blanks stay. Dotted and dotless i keep their own capitals (i to İ, ı to I), and
    // letters outside the Turkish alphabet are left unchanged.
    const D durumlar[] = {
        {"ahmet yılmaz", "K", "Ahmet Yılmaz"},
        {"ahmet yılmaz", "B", "AHMET YILMAZ"},
        {"ahmet yılmaz", "KB", "Ahmet YILMAZ"},
        {"AHMET YILMAZ", "K", "Ahmet Yılmaz"},
        {"istanbul ılıca", "B", "İSTANBUL ILICA"},
        {"İSTANBUL ILICA", "K", "İstanbul Ilıca"},
        {"ISPARTA İZMİR", "K", "Isparta İzmir"},
        {"çağrı özgür şükrü", "B", "ÇAĞRI ÖZGÜR ŞÜKRÜ"},
        {"ÇAĞRI ÖZGÜR ŞÜKRÜ", "K", "Çağrı Özgür Şükrü"},
        {"ÇAĞRI ÖZGÜR ŞÜKRÜ", "KB", "Çağrı Özgür ŞÜKRÜ"},
        {"kâzım îlhan ûmit", "B", "KÂZIM ÎLHAN ÛMİT"},
        {"KÂZIM", "K", "Kâzım"},
        {"ali-veli/can.cem\\ece fatma", "K", "Ali-Veli/Can.Cem\\Ece Fatma"},
        {"ali-veli/can", "KB", "ALİ-VELİ/CAN"},  // one word: all of it is the last word
        {"ahmet  yılmaz", "KB", "Ahmet  YILMAZ"},
        {"ahmet yılmaz \t\r\n ", "K", "Ahmet Yılmaz"},
        {" ali", "K", " Ali"},
        {"2. kat é ñ", "B", "2. KAT é ñ"},  // letters outside the alphabet stay
        {"", "B", ""},
        {"   ", "K", ""},
        {"ali veli", "X", "Ali Veli"},  // an unknown kip capitalises
    };
    for (const D& d : durumlar)
        EXPECT_EQ(qx::HarfDuzenle(d.metin, d.kip), d.beklenen) << d.metin << " / " << d.kip;
}

// The letters of the DOS Turkish code page 857, in the three ways they reach the program:
// raw bytes among Windows-1254 text, their Latin-1 code points, and the Windows-1254
// characters of the same bytes.
TEST(HarfDuzenle, DosKodSayfasiHarfleri) {
    struct D {
        unsigned char bayt;
        char32_t cp1254;
        const char* buyuk;
        const char* kucuk;
    };
    // For each byte, cp1254 holds the character Windows-1254 shows for that byte; buyuk and kucuk
    // are the Turkish letters the byte must become.
    const D durumlar[] = {
        {0x8D, 0x008D, "I", "ı"}, {0x98, 0x02DC, "İ", "i"}, {0x80, 0x20AC, "Ç", "ç"},
        {0x87, 0x2021, "Ç", "ç"}, {0x81, 0x0081, "Ü", "ü"}, {0x9A, 0x0161, "Ü", "ü"},
        {0x94, 0x201D, "Ö", "ö"}, {0x99, 0x2122, "Ö", "ö"}, {0x9E, 0x009E, "Ş", "ş"},
        {0x9F, 0x0178, "Ş", "ş"}, {0xA6, 0x00A6, "Ğ", "ğ"}, {0xA7, 0x00A7, "Ğ", "ğ"},
    };
    for (const D& d : durumlar) {
        std::string latin1;
        // utf8Ekle appends the UTF-8 encoding of the code point, so this is the byte value read as
        // Latin-1.
        qx::utf8Ekle(latin1, d.bayt);
        std::string cp1254;
        qx::utf8Ekle(cp1254, d.cp1254);
        // The same byte alone, not valid UTF-8 by itself, as it would sit among Windows-1254 text.
        const std::string ham(1, static_cast<char>(d.bayt));
        for (const std::string& harf : {ham, latin1, cp1254}) {
            const std::string metin = "a" + harf + "a";
            EXPECT_EQ(qx::HarfDuzenle(metin, "B"), std::string("A") + d.buyuk + "A")
                << std::hex << int(d.bayt);
            // The whole text is one word, so "K" capitalises only the first "a" and lowers both
            // the letter and the final "a".
            EXPECT_EQ(qx::HarfDuzenle(metin, "K"), std::string("A") + d.kucuk + "a")
                << std::hex << int(d.bayt);
        }
    }
    // Raw Windows-1254 Turkish letters are read as such.
    EXPECT_EQ(qx::HarfDuzenle("\xDD\x73\x74\x61\x6E\x62\x75\x6C \xFE\x69\xFE\x6C\x69", "B"),
              "İSTANBUL ŞİŞLİ");
}

TEST(HarfDuzenle, UzunMetinKarakterSayisiylaKesilir) {
    std::string uzun;
    // 200 two-byte letters, so any cut by bytes instead of characters would show in the count.
    for (int i = 0; i < 200; ++i) uzun += "ş";
    const std::string k = qx::HarfDuzenle(uzun, "K");
    // The default limit is 150 characters; the first one is capitalised and the second is still a
    // whole two-byte letter.
    EXPECT_EQ(qx::karakterSayisi(k), 150u);
    EXPECT_EQ(qx::karakterKes(k, 1), "Ş");
    EXPECT_EQ(k.substr(2, 2), "ş");
    // kNakitHarfDuzenleUzunlugu gives a limit of 100.
    EXPECT_EQ(qx::karakterSayisi(qx::HarfDuzenle(uzun, "B", qx::kNakitHarfDuzenleUzunlugu)), 100u);
    // Trailing blanks go before the cut, so they never take a place of a letter.
    std::string bosluklu(149, 'a');
    bosluklu += std::string(10, ' ');
    // 149 letters and 10 blanks: the blanks are trimmed first, so the result is 149 characters,
    // not 150 with a blank at the end.
    EXPECT_EQ(qx::karakterSayisi(qx::HarfDuzenle(bosluklu, "B")), 149u);
}

TEST(AsciiyeCevir, TurkHarfleriDuzLatin) {
    // The six Turkish letters map to plain Latin in both cases; a circumflexed vowel is not one of
    // them and stays.
    EXPECT_EQ(qx::AsciiyeCevir("ÇĞÖÜİŞ çğöüış"), "CGOUIS cgouis");
    EXPECT_EQ(qx::AsciiyeCevir("AtaİlkOku"), "AtaIlkOku");
    EXPECT_EQ(qx::AsciiyeCevir("Kâzım 12/B"), "Kâzim 12/B");
    // Windows-1254 bytes among the text ("Şeker Çığ") are Turkish letters as well.
    EXPECT_EQ(qx::AsciiyeCevir("\xDE" "eker \xC7\xFD\xF0"), "Seker Cig");
}

// ---------------------------------------------------------------- abbreviation

TEST(KisaltmaYap, KelimeSayisinaGorePaylar) {
    const char* kelimeler[] = {"alfa",   "bravo",    "charlie", "delta",  "echo",   "foxtrot",
                               "golf",   "hotel",    "india",   "juliet", "kilo",   "lima",
                               "mike",   "november", "oscar",   "papa",   "quebec", "romeo",
                               "sierra", "tango",    "uniform"};
    // Expected results for one to ten words. The letters come to at most ten in total, and the
    // later words receive the larger shares. For example, three words give 3, 3 and 4 letters,
    // four give 2, 2, 3 and 3, and six give 1, 1, 2, 2, 2 and 2.
    const char* beklenen[] = {"Alfa",       "AlfaBravo",  "AlfBraChar", "AlBrChaDel",
                              "AlBrChDeEc", "ABChDeEcFo", "ABCDEcFoGo", "ABCDEFGoHo",
                              "ABCDEFGHİn", "ABCDEFGHİJ"};  // i capitalises to İ
    std::string ad;
    for (int n = 1; n <= 21; ++n) {
        if (n > 1) ad += ' ';
        ad += kelimeler[n - 1];
        // From eleven to twenty words only the first ten initials are kept; with twenty-one the
        // result is empty. The limit of 50 never binds here.
        const std::string b = n <= 10 ? beklenen[n - 1] : (n <= 20 ? "ABCDEFGHİJ" : "");
        EXPECT_EQ(qx::KisaltmaYap(ad, 50), b) << n << " kelime";
    }
}

TEST(KisaltmaYap, OrnekVeNoktalama) {
    // With a limit of 9, three words get three letters each.
    EXPECT_EQ(qx::KisaltmaYap("Atatürk İlköğretim Okulu", 9), "AtaİlkOku");
    EXPECT_EQ(qx::AsciiyeCevir(qx::KisaltmaYap("Atatürk İlköğretim Okulu", 9)), "AtaIlkOku");
    // Extra blanks are ignored and upper-case input is lowered before capitalising; the limit of
    // 15 still yields ten letters split 3, 3 and 4.
    EXPECT_EQ(qx::KisaltmaYap("  ATATÜRK   İLKÖĞRETİM OKULU  ", 15), "AtaİlkOkul");
    // "." separates words, so each initial after a dot becomes its own capital.
    EXPECT_EQ(qx::KisaltmaYap("Atatürk İ.Ö.O.", 15), "AtİÖO");
    // "," does not start a capital, so the second word stays lower case
    EXPECT_EQ(qx::KisaltmaYap("ali,veli/can", 15), "AlivelCan");
    // A single word is cut to nine letters when the limit allows more, and to the limit when it is
    // smaller.
    EXPECT_EQ(qx::KisaltmaYap("uluslararası", 15), "Uluslarar");
    EXPECT_EQ(qx::KisaltmaYap("uluslararası", 4), "Ulus");
    // Text with no letters gives an empty result.
    EXPECT_EQ(qx::KisaltmaYap("   ", 9), "");
    EXPECT_EQ(qx::KisaltmaYap("..", 9), "");
    // control characters after a blank are trimmed with it
    EXPECT_EQ(qx::KisaltmaYap("Ali \t veli", 15), "AliVeli");
}

// ---------------------------------------------------------------- typed dates

TEST(TarihMetniDuzenle, HerBasamakSayisi) {
    struct D {
        const char* yazilan;
        const char* beklenen;
    };
    // Only digits count, so spaces and dots are ignored. One to four digits are a year, five are a
    // month and year, and six are a day and month digit followed by the year. Seven digits take
    // the split that makes a real date, and eight are a full date. Past eight, only the last eight
    // digits are used. An impossible or zero date gives empty text.
    const D durumlar[] = {
        {"", ""},
        {"abc", ""},
        {"0", ""},
        {"1", "01.01.0001"},
        {"12", "01.01.0012"},
        {"912", "01.01.0912"},
        {"2012", "01.01.2012"},
        {"52012", "01.05.2012"},
        {"02012", ""},
        {"152012", "01.05.2012"},  // day 1, month 5
        {"102012", "01.10.2012"},  // no day 0: month 10
        {"092012", "01.09.2012"},
        {"002012", ""},
        {"1122012", "11.02.2012"},
        {"3112012", "31.01.2012"},
        {"3022012", "03.02.2012"},  // 30 February does not exist: day 3, month 02
        {"0012012", ""},
        {"15.05.2012", "15.05.2012"},
        {"15052012", "15.05.2012"},
        {"29022012", "29.02.2012"},
        {"29022013", ""},
        {"31042012", ""},
        {"15/13/2012", ""},
        {"1115052012", "15.05.2012"},  // the last eight digits
        {" 5 . 2012 ", "01.05.2012"},
    };
    for (const D& d : durumlar)
        EXPECT_EQ(qx::TarihMetniDuzenle(d.yazilan), d.beklenen) << "\"" << d.yazilan << "\"";
}

// Names in Turkish order: the circumflexed vowels go with their plain letters.
TEST(TurkceSiralama, SapkaliHarflerDuzHarfleriyle) {
    const std::vector<std::string> sirali = {"Adem",  "Âdem",  "Ahmet", "Işık",  "İlhan",
                                             "Îlhan", "İsmet", "Kazım", "Kâzım", "Kemal",
                                             "Ûmit",  "Umut",  "Ümit",  "Zeynep"};
    for (std::size_t i = 0; i < sirali.size(); ++i)
        for (std::size_t j = 0; j < sirali.size(); ++j) {
            const int k = qx::turkceKarsilastir(sirali[i], sirali[j]);
            EXPECT_EQ(k < 0, i < j) << sirali[i] << " / " << sirali[j];
            EXPECT_EQ(k == 0, i == j) << sirali[i] << " / " << sirali[j];
        }
}

// Dates typed or kept as "GG.AA.YYYY": a short year is refused, never kept as the year 26.
TEST(NoktaliTarih, DortHaneliYilIster) {
    struct D {
        const char* metin;
        const char* beklenen;  // ISO, "" when refused
    };
    // noktaliCoz accepts one- or two-digit day and month and exactly four year digits, separated
    // by dots. It returns no value for impossible dates, short or long years, a missing year or
    // other separators.
    const D durumlar[] = {
        {"15.05.2026", "2026-05-15"}, {"1.5.2012", "2012-05-01"}, {"01.01.0001", "0001-01-01"},
        {"29.02.2013", ""},           {"15.05.26", ""},           {"15.05.985", ""},
        {"15.05.20260", ""},          {"15.05.", ""},             {"15-05-2026", ""},
    };
    for (const D& d : durumlar) {
        const auto t = qx::Tarih::noktaliCoz(d.metin);
        EXPECT_EQ(t ? t->iso() : std::string(), d.beklenen) << d.metin;
    }
    // What the program writes reads back, years below 1000 included.
    for (const qx::Tarih& t : {qx::Tarih{2026, 12, 31}, qx::Tarih{26, 5, 15}})
        EXPECT_EQ(qx::Tarih::noktaliCoz(t.noktali()), t);
}

}  // namespace
