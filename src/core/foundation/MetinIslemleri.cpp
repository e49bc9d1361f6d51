/*
 * Text helpers shared by the callers: spelling amounts in Turkish words from the digit string
 * SayiBicimle produces, month names, Turkish case conversion, ASCII transliteration, abbreviations
 * and typed dates. Case conversion, ASCII conversion and abbreviation all decode through
 * gevsekCoz, which keeps valid UTF-8 and reads any other byte as Windows-1254 via cp1254Karakter.
 * The case routines then map characters through cift, the one table of lower/upper pairs.
 * KisaltmaYap runs HarfDuzenle's "K" mode before splitting words, and TarihMetniDuzenle leaves
 * validity and output to Tarih.
 */
#include "foundation/MetinIslemleri.h"

#include <array>
#include <cmath>
#include <vector>

#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "foundation/Utf8.h"

namespace qx {

// ---------------------------------------------------------------- amount in words

std::string YaziIleTutar(std::string_view anaBirim, std::string_view altBirim, long double tutar) {
    static const char* const birler[] = {"",    "Bir",  "İki",  "Üç",    "Dört",
                                         "Beş", "Altı", "Yedi", "Sekiz", "Dokuz"};
    static const char* const onlar[] = {"",     "On",     "Yirmi",  "Otuz",   "Kırk",
                                        "Elli", "Altmış", "Yetmiş", "Seksen", "Doksan"};
    static const char* const basamaklar[] = {"Katrilyon ", "Trilyon ", "Milyar ",
                                             "Milyon ",    "Bin ",     ""};
    // Not a number or infinite (a failed division upstream): nothing to say, and the
    // formatter's "NAN"/"INF" must never be read as digits.
    if (tutar < 0 || !std::isfinite(tutar)) return {};
    // "000...0ddd,dd": 18 integer digits, the separator, 2 decimal digits.
    std::string m = SayiBicimle("0.00", tutar);
    // Without ',' the format adds no thousands points, so the text is the integer digits, the
    // separator and two decimals; more than 21 characters means more than 18 integer digits.
    if (m.size() > 21) return {};  // beyond the six groups: cannot be said in words
    // After padding, group g sits at m[3g..3g+2], m[18] is the separator and the decimals are
    // m[19], m[20]. For example, 1250.75 gives "1250,75", padded to fourteen zeros then
    // "001250,75". Group 4 is "001" and group 5 is "250".
    m.insert(0, 21 - m.size(), '0');

    std::string out;
    for (int g = 0; g < 6; ++g) {
        const int y = m[g * 3] - '0', o = m[g * 3 + 1] - '0', b = m[g * 3 + 2] - '0';
        std::string grup;
        // A hundred is "Yüz" alone, never "BirYüz".
        if (y == 1)
            grup = "Yüz";
        else if (y > 1)
            grup = std::string(birler[y]) + "Yüz";
        grup += onlar[o];
        grup += birler[b];
        // An all-zero group adds nothing, its scale word included.
        if (!grup.empty()) grup += basamaklar[g];
        // Only the thousands group drops "Bir": 1000 reads "Bin ", but a million keeps "BirMilyon
        // ".
        if (grup == "BirBin ") grup = "Bin ";
        out += grup;
    }
    // The main unit is always written, so 0 gives just anaBirim and 0.50 gives anaBirim followed
    // by "Elli" and altBirim.
    out += anaBirim;
    if (m[19] != '0' || m[20] != '0') {
        out += onlar[m[19] - '0'];
        out += birler[m[20] - '0'];
        out += altBirim;
    }
    return out;
}

// ---------------------------------------------------------------- month names

std::string AyAdi(int ay, bool ascii) {
    static const char* const adlar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    static const char* const asciiAdlar[] = {"Ocak",  "Subat",   "Mart",   "Nisan",
                                             "Mayis", "Haziran", "Temmuz", "Agustos",
                                             "Eylul", "Ekim",    "Kasim",  "Aralik"};
    if (ay < 1 || ay > 12) return {};
    return ascii ? asciiAdlar[ay - 1] : adlar[ay - 1];
}

std::string AyAlanAdi(int ay) { return AyAdi(ay, true); }

// ---------------------------------------------------------------- case conversion

namespace {

// Windows-1254 reading of the bytes 0x80..0x9F (undefined ones keep their C1 code point).
constexpr std::array<char32_t, 32> kCp1254Ust = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

// Bytes below 0x80 are ASCII and come back unchanged. The 0x80..0x9F range goes through the table,
// and six bytes are Turkish letters. Every other byte from 0xA0 up is returned as its own value,
// the Latin-1 code point.
char32_t cp1254Karakter(unsigned char b) {
    if (b < 0x80) return b;
    if (b < 0xA0) return kCp1254Ust[b - 0x80];
    switch (b) {
        case 0xD0:
            return U'Ğ';
        case 0xDD:
            return U'İ';
        case 0xDE:
            return U'Ş';
        case 0xF0:
            return U'ğ';
        case 0xFD:
            return U'ı';
        case 0xFE:
            return U'ş';
        default:
            return b;
    }
}

// UTF-8 decoding that reads a byte which is not part of valid UTF-8 as Windows-1254, the
// code page older files and imports were written in.
std::u32string gevsekCoz(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07;
        }
        // A sequence cut short by the end of the text is not UTF-8 either.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms are not UTF-8 either.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                   (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            ok = false;
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(len);
        } else {
            // Only the lead byte is consumed on failure, and the next byte is tried as a new
            // start. A lone 0xDD looks like a two-byte lead, fails without a continuation byte,
            // and comes out as U'İ'.
            out.push_back(cp1254Karakter(c));
            ++i;
        }
    }
    return out;
}

struct Cift {
    char32_t kucuk, buyuk;
};

// The (lower, upper) pair of a character. The DOS code page 857 letters arrive as their
// Latin-1 code points (U+0080..) or as the Windows-1254 characters of the same bytes.
Cift cift(char32_t c) {
    switch (c) {
        case U'I':
        case U'ı':
        case 0x008D:
            return {U'ı', U'I'};
        case U'i':
        case U'İ':
        case 0x0098:
        case 0x02DC:
            return {U'i', U'İ'};
        case U'Ç':
        case U'ç':
        case 0x0080:
        case 0x20AC:
        case 0x0087:
        case 0x2021:
            return {U'ç', U'Ç'};
        case U'Ğ':
        case U'ğ':
        case 0x00A6:
        case 0x00A7:
            return {U'ğ', U'Ğ'};
        case U'Ö':
        case U'ö':
        case 0x0094:
        case 0x201D:
        case 0x0099:
        case 0x2122:
            return {U'ö', U'Ö'};
        case U'Ü':
        case U'ü':
        case 0x0081:
        case 0x009A:
        case 0x0161:
            return {U'ü', U'Ü'};
        case U'Ş':
        case U'ş':
        case 0x009E:
        case 0x009F:
        case 0x0178:
            return {U'ş', U'Ş'};
        // Circumflexed vowels of Turkish names (Kâzım, Âdem).
        case U'Â':
        case U'â':
            return {U'â', U'Â'};
        case U'Î':
        case U'î':
            return {U'î', U'Î'};
        case U'Û':
        case U'û':
            return {U'û', U'Û'};
        default:
            break;
    }
    // The ASCII rule comes after the switch, so 'I' and 'i' never reach it and keep the Turkish
    // pairs I/ı and İ/i.
    if (c >= U'A' && c <= U'Z') return {c + 32, c};
    if (c >= U'a' && c <= U'z') return {c, c - 32};
    // Digits, punctuation and any other character are their own lower and upper case.
    return {c, c};
}

// Everything up to U' ' counts as blank: spaces, tabs, line ends and other control characters.
std::u32string sagKirp(std::u32string s) {
    while (!s.empty() && s.back() <= U' ') s.pop_back();
    return s;
}

std::u32string kirp(std::u32string s) {
    s = sagKirp(std::move(s));
    std::size_t i = 0;
    while (i < s.size() && s[i] <= U' ') ++i;
    return s.substr(i);
}

}  // namespace

char32_t TurkceKucukHarf(char32_t c) { return cift(c).kucuk; }
char32_t TurkceBuyukHarf(char32_t c) { return cift(c).buyuk; }

std::string HarfDuzenle(std::string_view metin, std::string_view kip, std::size_t azamiUzunluk) {
    std::u32string s = sagKirp(gevsekCoz(metin));
    // The cut comes after trimming and counts code points, so 150 means 150 characters, however
    // many bytes they take.
    if (s.size() > azamiUzunluk) s.resize(azamiUzunluk);

    std::u32string out(s.size(), U'\0');
    if (kip == "B") {
        for (std::size_t i = 0; i < s.size(); ++i) out[i] = cift(s[i]).buyuk;
        return utf8Yaz(out);
    }
    // Any kip other than "B" and "KB" gives plain "K". For example, "ahmet yılmaz" with "KB"
    // becomes "Ahmet YILMAZ" (ı upper-cases to I).
    const bool sonKelimeBuyuk = (kip == "KB");
    const std::size_t sonBosluk = s.rfind(U' ');
    // When there is no blank, the whole text is the last word, so "KB" upper-cases it all.
    const std::size_t sonKelime = sonBosluk == std::u32string::npos ? 0 : sonBosluk + 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool buyuk = (i == 0);
        if (i > 0) {
            const char32_t onceki = s[i - 1];
            buyuk = onceki == U' ' || onceki == U'-' || onceki == U'.' || onceki == U'/' ||
                    onceki == U'\\';
        }
        if (sonKelimeBuyuk && i >= sonKelime) buyuk = true;
        const Cift c = cift(s[i]);
        out[i] = buyuk ? c.buyuk : c.kucuk;
    }
    return utf8Yaz(out);
}

// Only the twelve Turkish letters change, ı becoming a dotted i; â, î, û and everything else pass
// unchanged.
std::string AsciiyeCevir(std::string_view metin) {
    // Bytes of older Windows-1254 text are letters too, never replacement characters.
    std::u32string s = gevsekCoz(metin);
    for (char32_t& c : s) {
        switch (c) {
            case U'Ç':
                c = U'C';
                break;
            case U'Ğ':
                c = U'G';
                break;
            case U'Ö':
                c = U'O';
                break;
            case U'Ü':
                c = U'U';
                break;
            case U'İ':
                c = U'I';
                break;
            case U'Ş':
                c = U'S';
                break;
            case U'ç':
                c = U'c';
                break;
            case U'ğ':
                c = U'g';
                break;
            case U'ö':
                c = U'o';
                break;
            case U'ü':
                c = U'u';
                break;
            case U'ı':
                c = U'i';
                break;
            case U'ş':
                c = U's';
                break;
            default:
                break;
        }
    }
    return utf8Yaz(s);
}

// ---------------------------------------------------------------- abbreviation

std::string KisaltmaYap(std::string_view ad, std::size_t azamiUzunluk) {
    // The name is trimmed at both ends first, so a name of blanks alone gives an empty
    // abbreviation.
    const std::string kirpik = utf8Yaz(kirp(gevsekCoz(ad)));
    if (kirpik.empty()) return {};
    // The "K" mode starts each piece with a capital; ',', '.' and '/' then become word breaks.
    std::u32string s = utf8Coz(HarfDuzenle(kirpik, "K"));
    for (char32_t& c : s)
        if (c == U',' || c == U'.' || c == U'/') c = U' ';

    std::vector<std::u32string> kelimeler;
    std::size_t i = 0;
    while (i < s.size()) {
        // What follows a blank is trimmed, so a tab after it never starts a word.
        while (i < s.size() && s[i] <= U' ') ++i;
        if (i >= s.size()) break;
        std::size_t j = s.find(U' ', i);
        if (j == std::u32string::npos) j = s.size();
        kelimeler.push_back(s.substr(i, j - i));
        i = j;
    }
    if (kelimeler.empty()) return {};
    if (kelimeler.back().size() > 10) kelimeler.back().resize(10);

    // Characters taken from each word, by the number of words.
    static const std::vector<std::vector<std::size_t>> paylar = {
        {9},
        {5, 5},
        {3, 3, 4},
        {2, 2, 3, 3},
        {2, 2, 2, 2, 2},
        {1, 1, 2, 2, 2, 2},
        {1, 1, 1, 1, 2, 2, 2},
        {1, 1, 1, 1, 1, 1, 2, 2},
        {1, 1, 1, 1, 1, 1, 1, 1, 2},
    };
    const std::size_t n = kelimeler.size();
    std::u32string out;
    // Up to nine words use the row for their count. For example, "Atatürk İlköğretim Okulu" takes
    // {3,3,4}: "Ata", "İlk" and "Okul", cut to 9 as "AtaİlkOku".
    if (n <= paylar.size()) {
        for (std::size_t k = 0; k < n; ++k) out += kelimeler[k].substr(0, paylar[n - 1][k]);
    } else if (n <= 20) {
        for (std::size_t k = 0; k < 10; ++k) out += kelimeler[k].substr(0, 1);
    }
    if (out.size() > azamiUzunluk) out.resize(azamiUzunluk);
    return utf8Yaz(out);
}

// ---------------------------------------------------------------- typed dates

std::string TarihMetniDuzenle(std::string_view yazilan) {
    std::string r;
    // Separators are dropped, so "15.05.2012" and "15052012" read the same. Of longer digit runs
    // only the last eight are kept.
    for (char c : yazilan)
        if (c >= '0' && c <= '9') r.push_back(c);
    if (r.empty()) return {};
    if (r.size() > 8) r.erase(0, r.size() - 8);
    const std::size_t n = r.size();
    auto d = [&](std::size_t i) { return r[i - 1] - '0'; };  // d(1) is the first digit

    // The last four digits are always the year; with fewer than four digits they all form the
    // year.
    std::string yilMetni = n >= 4 ? r.substr(n - 4) : std::string(4 - n, '0') + r;
    // Day and month start at 1, so "2012" gives 01.01.2012 and "52012" gives 01.05.2012.
    Tarih t{std::stoi(yilMetni), 1, 1};
    auto gecerli = [&](int ay, int gun) { return Tarih{t.yil, ay, gun}.gecerli(); };
    switch (n) {
        case 5:
            t.ay = d(1);
            break;
        case 6:
            if (gecerli(d(1), d(2))) {
                t.gun = d(1);
                t.ay = d(2);
            } else {
                t.ay = d(1) * 10 + d(2);
            }
            break;
        case 7:
            // Seven digits read as two-digit day and one-digit month when Tarih accepts them:
            // "1552012" is 15.05.2012. If day 31 of month 2 is rejected, "3122012" becomes day 3
            // of month 12.
            if (gecerli(d(3), d(1) * 10 + d(2))) {
                t.gun = d(1) * 10 + d(2);
                t.ay = d(3);
            } else {
                t.gun = d(1);
                t.ay = d(2) * 10 + d(3);
            }
            break;
        case 8:
            t.gun = d(1) * 10 + d(2);
            t.ay = d(3) * 10 + d(4);
            break;
        default:
            break;
    }
    // Tarih decides validity; anything it rejects gives the empty result.
    if (!t.gecerli()) return {};
    return t.noktali();
}

}  // namespace qx
