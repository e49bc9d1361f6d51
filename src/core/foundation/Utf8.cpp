/*
 * Converts between UTF-8 bytes and code points and gives character-aware counting, truncation and
 * a Turkish collation. utf8Coz decodes lead byte by lead byte, replacing a bad lead or a broken
 * sequence with U+FFFD and resynchronising one byte later; utf8Ekle and utf8Yaz encode back.
 * karakterSayisi and karakterKes count lead bytes directly, without decoding. turkceKarsilastir
 * decodes both strings and compares the weights from agirlik, so case and circumflex decide only
 * after letters and length are equal.
 */
#include "foundation/Utf8.h"

#include <cstdint>

namespace qx {

std::u32string utf8Coz(std::string_view s) {
    std::u32string out;
    // A string never holds more code points than bytes, so this reservation is an upper bound.
    out.reserve(s.size());
    std::size_t i = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    while (i < n) {
        unsigned char c = p[i];
        char32_t cp;
        int len;
        // The lead byte's high bits give the length (0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx) and
        // its remaining bits start the code point.
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            // A stray continuation byte or a byte of 0xF8 and above gives one U+FFFD and moves on
            // by one byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the input gives one U+FFFD, and the bytes left after
        // its lead are dropped.
        if (i + len > n) {
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation adds six bits: "ç" is C3 A7, so 0x03 becomes (0x03 << 6) | 0x27 =
            // 0xE7.
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is examined again
            // as a possible start.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The limits 0x80, 0x800 and 0x10000 are the largest values fitting 7, 11 and 16 payload bits; ğ
// (0x11F) becomes 0xC4 0x9F.
void utf8Ekle(std::string& o, char32_t c) {
    if (c < 0x80) {
        o.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        o.push_back(static_cast<char>(0xC0 | (c >> 6)));
        o.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        o.push_back(static_cast<char>(0xE0 | (c >> 12)));
        o.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        o.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        o.push_back(static_cast<char>(0xF0 | (c >> 18)));
        o.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        o.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        o.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string utf8Yaz(std::u32string_view s) {
    std::string o;
    o.reserve(s.size());
    for (char32_t c : s) utf8Ekle(o, c);
    return o;
}

// Counts every byte that is not 10xxxxxx, so each stray or invalid lead byte counts as one
// character.
std::size_t karakterSayisi(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string karakterKes(std::string_view s, std::size_t n) {
    std::size_t sayac = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts at the lead byte of the character after the first n: "çay" with n = 1 returns
            // the two bytes of "ç", and n = 0 returns "".
            if (sayac == n) return std::string(s.substr(0, i));
            ++sayac;
        }
    }
    return std::string(s);
}

namespace {

// Primary weight of a character in Turkish order; letters after digits and punctuation.
// Returns weight*2 + (0 upper, 1 lower) packed so that the case only breaks ties.
struct Agirlik {
    // Orders the characters: ASCII by its own code, Turkish letters from 0x10000 in alphabet
    // order, other characters from 0x20000.
    uint32_t birincil;
    // Breaks ties only: 0 upper case, 1 lower case, 2 and 3 for the circumflexed upper and lower
    // forms.
    uint32_t ikincil;
};

Agirlik agirlik(char32_t c) {
    static const char32_t buyuk[] = U"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";
    static const char32_t kucuk[] = U"abcçdefgğhıijklmnoöpqrsştuüvwxyz";
    // The circumflexed vowels of names (Âdem, Kâzım) sort with their plain letter, after it
    // when all else is equal, not after the whole alphabet.
    uint32_t sapka = 0;
    switch (c) {
        case U'Â': c = U'A', sapka = 2; break;
        case U'â': c = U'a', sapka = 2; break;
        // Î and î map to the dotted letters İ and i.
        case U'Î': c = U'İ', sapka = 2; break;
        case U'î': c = U'i', sapka = 2; break;
        case U'Û': c = U'U', sapka = 2; break;
        case U'û': c = U'u', sapka = 2; break;
        default: break;
    }
    for (uint32_t i = 0; buyuk[i]; ++i) {
        if (buyuk[i] == c) return {0x10000u + i, sapka};
        if (kucuk[i] == c) return {0x10000u + i, sapka + 1};
    }
    // Digits and punctuation keep their code, which is below every letter's weight, so they come
    // first.
    if (c < 0x80) return {static_cast<uint32_t>(c), 0};
    // Letters beyond the Turkish alphabet sort after it, by code point.
    return {0x20000u + static_cast<uint32_t>(c), 0};
}

}  // namespace

// The first differing primary weight decides; next the shorter string comes first; only then the
// first secondary difference. So ("ali", "Ali") returns 1, "Adem" precedes "Âdem", and "a"
// precedes "Ab" even though its case differs.
int turkceKarsilastir(std::string_view a, std::string_view b) {
    const std::u32string x = utf8Coz(a), y = utf8Coz(b);
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    int ikincilFark = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Agirlik ax = agirlik(x[i]), ay = agirlik(y[i]);
        if (ax.birincil != ay.birincil) return ax.birincil < ay.birincil ? -1 : 1;
        if (ikincilFark == 0 && ax.ikincil != ay.ikincil) ikincilFark = ax.ikincil < ay.ikincil ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return ikincilFark;
}

}  // namespace qx
