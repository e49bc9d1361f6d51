/*
 * Formats numbers by format text with Turkish separators, and reads amounts as they are typed.
 * SayiBicimle splits the format with bolumler and chooses the positive, negative or zero section.
 * tara counts that section's integer and decimal placeholders, and yuvarla rounds the absolute
 * value to that many decimals as decimal digit strings. uygula writes the section, filling integer
 * placeholders from the right and decimal ones from the left. Rounding works on the digits that
 * to_chars produces rather than on binary arithmetic.
 */
#include "foundation/SayiBicim.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace qx {

namespace {

constexpr char kBinlik = '.';
constexpr char kOndalik = ',';

// The sections of a format text, split at ';' outside quotes.
std::vector<std::string_view> bolumler(std::string_view bicim) {
    std::vector<std::string_view> out;
    std::size_t bas = 0;
    // A ';' inside '...' or "..." does not split, and an unclosed quote keeps the rest in one
    // section.
    char tirnak = 0;
    for (std::size_t i = 0; i < bicim.size(); ++i) {
        const char c = bicim[i];
        if (tirnak) {
            if (c == tirnak) tirnak = 0;
        } else if (c == '\'' || c == '"') {
            tirnak = c;
        } else if (c == ';') {
            out.push_back(bicim.substr(bas, i - bas));
            bas = i + 1;
        }
    }
    // There is always at least one section, so b[0] exists.
    out.push_back(bicim.substr(bas));
    return out;
}

struct BolumBilgisi {
    int tamYer = 0;      // placeholders before the decimal point
    int ilkSifir = -1;   // index of the first '0' among them, -1 when none
    int ondalikYer = 0;  // placeholders after the decimal point
    int sonSifir = -1;   // index of the last '0' among those, -1 when none
    bool binlik = false;
};

// For example, "#,##0.00" gives tamYer 4, ilkSifir 3, ondalikYer 2, sonSifir 1 and binlik on. A
// second '.' is ignored, and a ',' anywhere switches thousands on.
BolumBilgisi tara(std::string_view b) {
    BolumBilgisi s;
    bool nokta = false;
    char tirnak = 0;
    for (char c : b) {
        if (tirnak) {
            if (c == tirnak) tirnak = 0;
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                tirnak = c;
                break;
            case '0':
            case '#':
                if (nokta) {
                    if (c == '0') s.sonSifir = s.ondalikYer;
                    ++s.ondalikYer;
                } else {
                    if (c == '0' && s.ilkSifir < 0) s.ilkSifir = s.tamYer;
                    ++s.tamYer;
                }
                break;
            case '.':
                nokta = true;
                break;
            case ',':
                s.binlik = true;
                break;
            default:
                break;
        }
    }
    return s;
}

struct Rakamlar {
    std::string tam;    // integer digits without leading zeros ("" for 0)
    std::string kesir;  // exactly the requested number of decimal digits
    bool sifir() const {
        if (!tam.empty()) return false;
        for (char c : kesir)
            if (c != '0') return false;
        return true;
    }
};

// The absolute value rounded half away from zero to `ondalik` decimals, from its first
// 18 significant digits (as the extended-precision original saw it).
Rakamlar yuvarla(long double mutlak, int ondalik) {
    Rakamlar r;
    r.kesir.assign(static_cast<std::size_t>(ondalik), '0');
    if (mutlak == 0) return r;
    char buf[64];
    // The scientific form with 17 decimals puts 18 significant digits in d and the exponent in us.
    // For example, 1250.75 gives d "125075000000000000" and us 3; with 2 decimals tamBasamak is 4
    // and tut is 6, d[6] is '0', and the result is tam "1250", kesir "75".
    auto res = std::to_chars(buf, buf + sizeof buf, mutlak, std::chars_format::scientific, 17);
    std::string d;
    int us = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.push_back(*p);
    // from_chars rejects a leading '+', so it is stepped over.
    if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, us);

    int tamBasamak = us + 1;
    const int tut = tamBasamak + ondalik;
    // The rounding digit lies beyond every kept one: 0.0004 with 2 decimals gives tut -1 and stays
    // zero.
    if (tut < 0) return r;
    if (tut < static_cast<int>(d.size())) {
        const bool yukari = d[static_cast<std::size_t>(tut)] >= '5';
        d.resize(static_cast<std::size_t>(tut));
        if (yukari) {
            int i = static_cast<int>(d.size()) - 1;
            for (; i >= 0; --i) {
                if (d[static_cast<std::size_t>(i)] == '9') {
                    d[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++d[static_cast<std::size_t>(i)];
                    break;
                }
            }
            // A carry can run out of every digit: 999.5 with 0 decimals keeps "999", rounds it to
            // "000", and becomes "1000" with one more integer digit.
            if (i < 0) {
                d.insert(d.begin(), '1');
                ++tamBasamak;
            }
        }
    } else {
        d.append(static_cast<std::size_t>(tut) - d.size(), '0');
    }
    // For example, 0.05 with 2 decimals has tamBasamak -1 and d "5"; one zero is put in front,
    // giving tam "" and kesir "05".
    if (tamBasamak <= 0) {
        d.insert(0, static_cast<std::size_t>(-tamBasamak), '0');
        tamBasamak = 0;
    }
    r.tam = d.substr(0, static_cast<std::size_t>(tamBasamak));
    r.kesir = d.substr(static_cast<std::size_t>(tamBasamak));
    r.kesir.resize(static_cast<std::size_t>(ondalik), '0');
    const auto ilk = r.tam.find_first_not_of('0');
    r.tam.erase(0, ilk == std::string::npos ? r.tam.size() : ilk);
    return r;
}

std::string uygula(std::string_view b, const BolumBilgisi& s, const Rakamlar& r, bool eksi) {
    std::string out;
    if (eksi) out.push_back('-');
    const int L = static_cast<int>(r.tam.size());
    const int N = s.tamYer;
    const int ilkSifir = s.ilkSifir < 0 ? N : s.ilkSifir;
    // Decimals are shown through the last '0' placeholder and further up to the last non-zero
    // digit. With "#,0.##", 1.5 has kesir "50" and shows one decimal, giving "1,5".
    int goster = s.sonSifir + 1;
    for (int i = static_cast<int>(r.kesir.size()) - 1; i >= goster; --i)
        if (r.kesir[static_cast<std::size_t>(i)] != '0') {
            goster = i + 1;
            break;
        }

    auto rakamYaz = [&](char rakam, int yer) {
        out.push_back(rakam);
        // A point follows digit positions 4, 7, 10...: with "#,##0.00", 1250.75 comes out as
        // "1.250,75".
        if (s.binlik && yer > 1 && (yer - 1) % 3 == 0) out.push_back(kBinlik);
    };
    bool tasanYazildi = false;
    // Digits beyond the placeholders go before the first one: "#0" with 1250 writes "12" here,
    // then "50". A section with no placeholder and no '.' gets them at its end.
    auto tasanlariYaz = [&] {  // integer digits beyond the placeholders
        if (tasanYazildi) return;
        tasanYazildi = true;
        for (int yer = L; yer > N; --yer) rakamYaz(r.tam[static_cast<std::size_t>(L - yer)], yer);
    };

    bool nokta = false;
    int k = 0, j = 0;
    char tirnak = 0;
    for (char c : b) {
        if (tirnak) {
            if (c == tirnak)
                tirnak = 0;
            else
                out.push_back(c);
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                tirnak = c;
                break;
            case '0':
            case '#':
                tasanlariYaz();
                if (!nokta) {
                    // Placeholder k of N stands for digit position N-k, counted from the right.
                    const int yer = N - k;
                    if (yer <= L)
                        rakamYaz(r.tam[static_cast<std::size_t>(L - yer)], yer);
                    else if (k >= ilkSifir)
                        rakamYaz('0', yer);
                    ++k;
                } else {
                    if (j < goster) out.push_back(r.kesir[static_cast<std::size_t>(j)]);
                    ++j;
                }
                break;
            case '.':
                if (!nokta) {
                    nokta = true;
                    tasanlariYaz();
                    // A comma is written only when some decimal will be shown.
                    if (goster > 0) out.push_back(kOndalik);
                }
                break;
            case ',':
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    tasanlariYaz();
    return out;
}

std::string genelBicim(long double deger) {
    char buf[64];
    // The empty format gives at most 15 significant digits with a comma and an upper-case
    // exponent: 1e20 becomes "1E+20".
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(deger),
                             std::chars_format::general, 15);
    std::string out(buf, res.ptr);
    for (char& c : out) {
        if (c == '.') c = kOndalik;
        if (c == 'e') c = 'E';
    }
    return out;
}

}  // namespace

std::string SayiBicimle(std::string_view bicim, long double deger) {
    if (std::isnan(deger)) return "NAN";
    if (std::isinf(deger)) return deger < 0 ? "-INF" : "INF";
    if (bicim.empty()) return genelBicim(deger);

    const auto b = bolumler(bicim);
    const bool negatif = deger < 0;
    std::string_view bolum = b[0];
    bool eksi = negatif;
    // The negative section is used only when it is non-empty, and it carries its own sign text in
    // place of the "-".
    if (negatif && b.size() > 1 && !b[1].empty()) {
        bolum = b[1];
        eksi = false;
    }
    BolumBilgisi s = tara(bolum);
    Rakamlar r = yuvarla(std::fabs(deger), s.ondalikYer);
    if (r.sifir()) {
        // Never "-0,00": a value that rounds to zero is shown as zero.
        eksi = false;
        // The zero section is tried first, then the positive one, even for a negative value; the
        // rounding is redone because that section may have a different number of decimals.
        bolum = (b.size() > 2 && !b[2].empty()) ? b[2] : b[0];
        s = tara(bolum);
        r = yuvarla(0, s.ondalikYer);
    }
    return uygula(bolum, s, r, eksi);
}

std::string TutarYaz(std::string_view bicim, std::string_view varsayilan, double tutar) {
    // Only an exact 0 takes the default text; 0.001 is formatted, and with two decimals it shows
    // as zero.
    if (tutar == 0) return std::string(varsayilan);
    return SayiBicimle(bicim, tutar);
}

std::string TutarVeyaTire(std::string_view bicim, double tutar) {
    return TutarYaz(bicim, "-", tutar);
}

std::optional<double> yazilanTutar(std::string_view m) {
    std::string s;
    // One comma anywhere makes every dot a thousands point: "1.234,56" becomes "1234.56".
    const bool virgullu = m.find(',') != std::string_view::npos;
    for (char c : m) {
        if (c == ' ') continue;
        if (virgullu && c == '.') continue;
        s += c == ',' ? '.' : c;
    }
    if (s.empty()) return 0.0;
    if (!virgullu) {
        // "1.500" is a thousands point to a Turkish clerk and a decimal point to anyone else:
        // refused rather than read as 1,50. "0.125" and "1.5" are not ambiguous.
        const auto nokta = s.find('.');
        // A text is refused when it has no comma, exactly three digits after the dot, and one to
        // three integer digits not starting with '0'. So "1.500" is refused, while "0.125", "12.5"
        // and "1234.567" are read.
        std::string_view tam(s.data(), nokta == std::string::npos ? 0 : nokta);
        if (!tam.empty() && (tam[0] == '-' || tam[0] == '+')) tam.remove_prefix(1);
        if (nokta != std::string::npos && s.size() - nokta - 1 == 3 && !tam.empty() &&
            tam.size() <= 3 && tam[0] != '0')
            return std::nullopt;
    }
    // from_chars: the clerk's locale must not change what a number reads as.
    double x = 0;
    const char* son = s.data() + s.size();
    // The text is non-empty here, so s[0] exists; from_chars rejects a leading '+', which is
    // stepped over.
    const auto [p, hata] = std::from_chars(s.data() + (s[0] == '+' ? 1 : 0), son, x);
    // Leftover characters ("1,2,3" becomes "1.2.3" and stops at its second dot), a bare sign or an
    // out-of-range value all give nullopt.
    if (hata != std::errc() || p != son || !std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace qx
