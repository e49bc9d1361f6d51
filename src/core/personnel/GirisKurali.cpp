/*
 * Keystroke rules for the form's input boxes, independent of any toolkit. A Kutu holds text, caret
 * and a capitalize flag: girisBaslat readies it, tusBas filters, reshapes and inserts each key,
 * and cikis formats and validates when leaving. metniYaz replays a whole string through the same
 * path, so whole text obeys the same rules as typing. Numbers are parsed by sayiCoz and shown by
 * sayiBicimle; Yuzdeli boxes keep a "% " prefix and hold the value divided by 100.
 */
#include "personnel/GirisKurali.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "foundation/Utf8.h"

namespace qx::giris {

namespace {

bool rakamMi(char32_t c) { return c >= U'0' && c <= U'9'; }

// A "letter" of the casing rules: backspace or, after upper-casing, A-Z and the Turkish
// capitals. The circumflexed vowels of names (Â, Î, Û) count as letters too, so that
// "Kâzım" does not start a new word in the middle.
bool harfMi(char32_t c) {
    // Backspace counts as a letter, which lets it through the AdSoyad filter in tusBas.
    if (c == kGeriSil) return true;
    const char32_t b = TurkceBuyukHarf(c);
    if (b >= U'A' && b <= U'Z') return true;
    switch (b) {
        case U'Ç':
        case U'Ğ':
        case U'Ö':
        case U'Ü':
        case U'İ':
        case U'Ş':
        case U'Â':
        case U'Î':
        case U'Û':
            return true;
        default:
            return false;
    }
}

// Every code point up to and including space is trimmed, so control characters at either end go
// too.
std::u32string kirp(std::u32string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] <= U' ') ++b;
    while (e > b && s[e - 1] <= U' ') --e;
    return std::u32string(s.substr(b, e - b));
}

std::u32string solKirp(std::u32string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] <= U' ') ++b;
    return std::u32string(s.substr(b));
}

bool iceriyor(std::u32string_view s, char32_t c) { return s.find(c) != std::u32string_view::npos; }

// The caret is clamped first; backspace at position 0 does nothing.
void yerlestir(Kutu& k, char32_t tus) {
    if (k.imlec > k.metin.size()) k.imlec = k.metin.size();
    if (tus == kGeriSil) {
        if (k.imlec > 0) {
            k.metin.erase(k.imlec - 1, 1);
            --k.imlec;
        }
        return;
    }
    k.metin.insert(k.imlec, 1, tus);
    ++k.imlec;
}

bool sigarMi(GirisSekli s, const Kutu& k, char32_t tus) {
    const std::size_t azami = azamiUzunluk(s);
    // A limit of 0 means unlimited, and backspace always fits even in a full box.
    return tus == kGeriSil || azami == 0 || k.metin.size() < azami;
}

// Formats the number of a Sayi or Yuzdeli box (on Enter and on leaving).
void sayiyiBicimle(const GirisAyari& a, Kutu& k) {
    if (a.sekli == GirisSekli::Sayi) {
        if (kirp(k.metin).empty()) return;  // an empty box stays empty
        std::u32string m = k.metin;
        // A trailing decimal separator gets a 0 appended before parsing, and unparsable text
        // becomes 0.
        if (m.back() == kOndalikAyirici) m.push_back(U'0');
        k.metin = sayiBicimle(sayiCoz(m).value_or(0), a.ondalik);
    } else {
        // The first character, the "%", is dropped before parsing; a zero value leaves just "% ".
        std::u32string m = k.metin.size() > 1 ? k.metin.substr(1) : std::u32string();
        if (!m.empty() && m.back() == kOndalikAyirici) m.push_back(U'0');
        const double v = sayiCoz(m).value_or(0);
        k.metin = U"% ";
        if (v != 0) k.metin += sayiBicimle(v, a.ondalik);
    }
    k.imlec = k.metin.size();
}

// Only digits are kept, and a separator goes before the third and fifth digit: digits 01022024
// become "01", separator, "02", separator, "2024".
std::u32string tarihiKur(std::u32string_view metin) {
    std::u32string rakamlar;
    for (char32_t c : metin)
        if (rakamMi(c)) rakamlar.push_back(c);
    std::u32string r;
    for (std::size_t i = 0; i < rakamlar.size(); ++i) {
        if (i == 2 || i == 4) r.push_back(kTarihAyirici);
        r.push_back(rakamlar[i]);
    }
    return r;
}

bool saatGecerliMi(std::u32string_view m) {
    const std::size_t iki = m.find(U':');
    // Needs more than four characters and a colon: "9:30" is refused, "09:30" accepted; each part
    // must be digits only, hour 0..23, minute 0..59.
    if (m.size() <= 4 || iki == std::u32string_view::npos) return false;
    const std::u32string_view saat = m.substr(0, iki);
    const std::u32string_view dakika = m.substr(iki + 1, 5);
    auto sayi = [](std::u32string_view s) -> int {
        if (s.empty() || s.size() > 5) return -1;
        int v = 0;
        for (char32_t c : s) {
            if (!rakamMi(c)) return -1;
            v = v * 10 + static_cast<int>(c - U'0');
        }
        return v;
    };
    const int s = sayi(saat), d = sayi(dakika);
    return s >= 0 && s <= 23 && d >= 0 && d <= 59;
}

std::string sayiYazisi(double v) {
    char b[64];
    // Example: 1.5 becomes "1,5"; "%.10g" drops trailing zeros, so 50.0 prints as "50".
    std::snprintf(b, sizeof b, "%.10g", v);
    std::string s(b);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

std::size_t azamiUzunluk(GirisSekli s) {
    if (s == GirisSekli::Tarih) return 10;
    if (s == GirisSekli::Telefon) return 12;
    return 0;
}

// A Yuzdeli text without "%" is replaced entirely by "% ", not prefixed.
std::u32string baslangicMetni(GirisSekli s, std::u32string metin) {
    if (s == GirisSekli::Yuzdeli && !iceriyor(metin, U'%')) return U"% ";
    return metin;
}

void girisBaslat(const GirisAyari& a, Kutu& k) {
    k.imlec = k.metin.size();
    if (a.sekli == GirisSekli::IlkHarfBuyuk)
        k.buyukBayragi = k.metin.empty() || !harfMi(k.metin.back());
    else
        k.buyukBayragi = false;
}

// Returning false refuses the key and leaves the text unchanged, apart from the Yuzdeli prefix
// repair and the Saat caret move. Enter inserts nothing; in number boxes it formats the text.
bool tusBas(const GirisAyari& a, Kutu& k, char32_t tus) {
    if (k.imlec > k.metin.size()) k.imlec = k.metin.size();
    const bool sayisal = a.sekli == GirisSekli::Sayi || a.sekli == GirisSekli::Yuzdeli;
    if (tus == kEnter) {
        if (sayisal) sayiyiBicimle(a, k);
        return true;
    }
    switch (a.sekli) {
        case GirisSekli::Serbest:
            break;
        case GirisSekli::AdSoyad: {
            if (!(harfMi(tus) || tus == U' ' || tus == U'.')) return false;
            if (tus != kGeriSil) {
                bool buyuk = kirp(k.metin).empty();
                // The first letter is capital; once the text (leading blanks ignored) contains a
                // space, every later letter is upper-case: typing "ahmet kaya" gives "Ahmet KAYA".
                if (iceriyor(solKirp(k.metin), U' ')) buyuk = true;
                tus = buyuk ? TurkceBuyukHarf(tus) : TurkceKucukHarf(tus);
            }
            break;
        }
        case GirisSekli::BuyukHarf:
            if (tus != kGeriSil) tus = TurkceBuyukHarf(tus);
            break;
        case GirisSekli::KucukHarf:
            if (tus != kGeriSil) tus = TurkceKucukHarf(tus);
            break;
        case GirisSekli::Cumle: {
            // The leading space stands in for an empty left side, so son is the last non-blank
            // character left of the caret; after a quote, "(", "." or "?" the next letter is
            // capitalized.
            const std::u32string sol = U" " + kirp(std::u32string_view(k.metin).substr(0, k.imlec));
            const char32_t son = sol.back();
            if (k.metin.empty() || son == U'"' || son == U'\'' || son == U'(' || son == U'.' ||
                son == U'?')
                k.buyukBayragi = true;
            if (tus != kGeriSil && harfMi(tus)) {
                tus = k.buyukBayragi ? TurkceBuyukHarf(tus) : TurkceKucukHarf(tus);
                k.buyukBayragi = false;
            }
            break;
        }
        case GirisSekli::IlkHarfBuyuk:
            if (tus == kGeriSil) {
                yerlestir(k, tus);
                // The flag follows the character now left of the caret.
                k.buyukBayragi = k.imlec == 0 || !harfMi(k.metin[k.imlec - 1]);
                return true;
            }
            if (harfMi(tus)) {
                tus = k.buyukBayragi ? TurkceBuyukHarf(tus) : TurkceKucukHarf(tus);
                k.buyukBayragi = false;
            } else {
                // Any non-letter, such as a space or hyphen, capitalizes the next letter, so the
                // hyphen in a double name starts a new capital.
                k.buyukBayragi = true;
            }
            break;
        case GirisSekli::Sayi:
        case GirisSekli::Yuzdeli: {
            // Restores the prefix if it was deleted, with the caret after it.
            if (a.sekli == GirisSekli::Yuzdeli && !iceriyor(k.metin, U'%')) {
                k.metin = U"% ";
                k.imlec = 2;
            }
            if (!(tus == kGeriSil || tus == U'-' || rakamMi(tus) || tus == kOndalikAyirici))
                return false;
            // The separator is refused when no decimals are allowed or one is already present.
            if (tus == kOndalikAyirici && (a.ondalik <= 0 || iceriyor(k.metin, kOndalikAyirici)))
                return false;
            if (tus == U'-') {
                // A Sayi box takes a minus only while blank; a Yuzdeli box, never blank because of
                // its prefix, takes one minus at most.
                if (a.sekli == GirisSekli::Sayi && !kirp(k.metin).empty()) return false;
                if (a.sekli == GirisSekli::Yuzdeli && iceriyor(k.metin, U'-')) return false;
            }
            const std::size_t ayirici = k.metin.find(kOndalikAyirici);
            if (ayirici != std::u32string::npos && tus != kGeriSil) {
                // Digits after the separator are counted, capped at 9; once they reach the allowed
                // decimals, further keys other than backspace are refused.
                const std::size_t sonra = std::min<std::size_t>(9, k.metin.size() - ayirici - 1);
                if (sonra >= static_cast<std::size_t>(std::max(0, a.ondalik))) return false;
            }
            break;
        }
        case GirisSekli::Saat:
            if (!(tus == kGeriSil || rakamMi(tus) || tus == U':')) return false;
            // Saat input always goes to the end of the text.
            k.imlec = k.metin.size();
            break;
        case GirisSekli::Tarih:
            if (tus == kGeriSil) break;
            if (!rakamMi(tus) || k.metin.size() >= 10) return false;
            // The digit is inserted and the text rebuilt from its digits, so separators stay at
            // the third and sixth positions whatever was typed.
            k.metin.insert(k.imlec, 1, tus);
            k.metin = tarihiKur(k.metin);
            k.imlec = k.metin.size();
            return true;
        case GirisSekli::Telefon:
            if (!(tus == kGeriSil || tus == U'-' || rakamMi(tus))) return false;
            // The first hyphen needs at least four characters before it, as in "0312-".
            if (tus == U'-' && k.metin.size() < 4 && !iceriyor(k.metin, U'-')) return false;
            break;
    }
    if (!sigarMi(a.sekli, k, tus)) return false;
    yerlestir(k, tus);
    return true;
}

CikisSonucu cikis(const GirisAyari& a, Kutu& k) {
    // Starts as accepted; only a bad hour or date beeps, while an out-of-range number only gets a
    // message. An empty Saat or Tarih box is accepted.
    CikisSonucu r;
    switch (a.sekli) {
        case GirisSekli::Sayi:
        case GirisSekli::Yuzdeli:
            sayiyiBicimle(a, k);
            break;
        case GirisSekli::Saat:
            if (!k.metin.empty() && !saatGecerliMi(k.metin)) {
                r.kabul = false;
                r.bip = true;
                r.mesaj = kSaatHatasi;
                return r;
            }
            break;
        case GirisSekli::Tarih: {
            const std::u32string m = kirp(k.metin);
            if (!m.empty()) {
                const auto t = Tarih::noktaliCoz(utf8Yaz(m));
                if (!t || !t->gecerli()) {
                    r.kabul = false;
                    r.bip = true;
                    r.mesaj = kTarihHatasi;
                    return r;
                }
            }
            break;
        }
        default:
            break;
    }
    // The bounds hold only when they were set apart: 0 and 0 means no bound.
    if (a.enAz != a.enCok) {
        const double v = girilenSayi(a.sekli, k.metin);
        // Example: a Yuzdeli box with bounds 0 and 0.5 holding "% 60" gives 0.6, which is above
        // 0.5 and refused.
        if (v > a.enCok || v < a.enAz) {
            r.kabul = false;
            r.mesaj = sinirMesaji(a);
        }
    }
    return r;
}

std::string sinirMesaji(const GirisAyari& a) {
    double enAz = a.enAz, enCok = a.enCok;
    std::string ek;
    // Percent bounds are stored as fractions and shown scaled: 0.5 is shown as "50 %".
    if (a.sekli == GirisSekli::Yuzdeli) {
        enAz *= 100;
        enCok *= 100;
        ek = " %";
    }
    return "Girilen sayı  " + sayiYazisi(enAz) + ek + "  ile  " + sayiYazisi(enCok) + ek +
           "  arasında olmalıdır.";
}

// Accepts an optional leading sign, digits and at most one "," or "." as decimal point; anything
// else, or no digit at all, gives nullopt. "1.234,5" fails at its second separator.
std::optional<double> sayiCoz(std::u32string_view metin) {
    const std::u32string m = kirp(metin);
    if (m.empty()) return std::nullopt;
    std::string a;
    bool rakam = false, ayirici = false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char32_t c = m[i];
        if (rakamMi(c)) {
            rakam = true;
            a.push_back(static_cast<char>(c));
        } else if ((c == U',' || c == U'.') && !ayirici) {
            ayirici = true;
            a.push_back('.');
        } else if ((c == U'-' || c == U'+') && i == 0) {
            a.push_back(static_cast<char>(c));
        } else {
            return std::nullopt;
        }
    }
    if (!rakam) return std::nullopt;
    return std::strtod(a.c_str(), nullptr);
}

std::u32string sayiBicimle(double deger, int ondalik) {
    // The box's number format: "#" or "#0." and one "0" per decimal.
    const std::string bicim = ondalik > 0 ? "#0." + std::string(static_cast<std::size_t>(ondalik), '0') : "#";
    return utf8Coz(SayiBicimle(bicim, deger));
}

double girilenSayi(GirisSekli s, std::u32string_view metin) {
    if (s == GirisSekli::Sayi) return sayiCoz(metin).value_or(0);
    if (s == GirisSekli::Yuzdeli)
        return metin.size() > 1 ? sayiCoz(metin.substr(1)).value_or(0) / 100.0 : 0;
    return 0;
}

std::u32string girilenSayiMetni(const GirisAyari& a, double deger) {
    if (a.sekli == GirisSekli::Sayi) return sayiBicimle(deger, a.ondalik);
    // The inverse of girilenSayi: 0.15 becomes "% 15" plus any decimals.
    if (a.sekli == GirisSekli::Yuzdeli) return U"% " + sayiBicimle(deger * 100, a.ondalik);
    return {};
}

// Starts from an empty box ("% " for Yuzdeli). Date separators are skipped because tarihiKur
// rebuilds them, and "." is read as the decimal separator in number boxes. The first refused
// character ends the run with a message naming it; otherwise cikis decides.
YazmaSonucu metniYaz(const GirisAyari& a, std::u32string_view yazilan) {
    Kutu k;
    k.metin = baslangicMetni(a.sekli, {});
    girisBaslat(a, k);
    const bool sayisal = a.sekli == GirisSekli::Sayi || a.sekli == GirisSekli::Yuzdeli;
    for (char32_t c : yazilan) {
        if (a.sekli == GirisSekli::Tarih && c == kTarihAyirici) continue;  // rebuilt anyway
        if (a.sekli == GirisSekli::Yuzdeli && (c == U'%' || c == U' ')) continue;
        if (sayisal && c == U'.') c = kOndalikAyirici;
        if (!tusBas(a, k, c)) {
            std::string ch;
            utf8Ekle(ch, c);
            return {k.metin, "\"" + ch + "\" bu alana yazılamaz."};
        }
    }
    const CikisSonucu r = cikis(a, k);
    if (!r.kabul) return {k.metin, r.mesaj};
    return {k.metin, std::nullopt};
}

bool belgeAcilabilirMi(const std::string& yol) {
    namespace fs = std::filesystem;
    // The error_code overloads report a missing or unreadable path as false instead of throwing. A
    // directory is always accepted; a regular file only with one of the listed extensions,
    // compared after ASCII lower-casing, so ".PDF" matches.
    if (yol.empty() || yol.size() > 1023) return false;
    std::error_code h;
    const fs::path p(yol);
    if (fs::is_directory(p, h)) return true;
    if (!fs::is_regular_file(p, h)) return false;
    std::string uzanti = p.extension().string();
    for (char& c : uzanti)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* u : {".pdf", ".txt", ".csv", ".htm", ".html", ".xls", ".xlsx", ".ods", ".odt",
                          ".doc", ".docx", ".rtf", ".jpg", ".jpeg", ".png", ".bmp"})
        if (uzanti == u) return true;
    return false;
}

}  // namespace qx::giris
