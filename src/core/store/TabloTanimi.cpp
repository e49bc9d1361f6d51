/*
 * Column-name matching and layout parsing for TabloTanimi. It covers ASCII case folding, a mapping
 * from each AlanTipi to the declared SQL type stored in a file and back, a sorted lower-case name
 * index that speeds up alanSirasi, and the compact "Ad:Tn" notation. Every type sqlTipi() writes
 * is read back as the same type by sqlTipindenCoz(), including the Metin and Memo size in
 * parentheses.
 */
#include "store/TabloTanimi.h"

#include <algorithm>
#include <charconv>

#include "foundation/Hata.h"

namespace qx {

// Only A–Z are folded. The bytes of any other character, including UTF-8 letters, stay unchanged.
std::string kucukHarfAdi(std::string_view ad) {
    std::string s(ad);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool adEsitMi(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string AlanTanimi::sqlTipi() const {
    switch (tip) {
        case AlanTipi::Sayi: return "DOUBLE";
        case AlanTipi::KisaTamsayi: return "SMALLINT";
        case AlanTipi::Tamsayi: return "INTEGER";
        case AlanTipi::OtoSayac: return "AUTOINC INTEGER";
        case AlanTipi::Tarih: return "DATE TEXT";
        case AlanTipi::Mantiksal: return "BOOLEAN";
        case AlanTipi::Metin: return "CHAR(" + std::to_string(boyut) + ")";
        case AlanTipi::Memo: return "MEMO TEXT(" + std::to_string(boyut) + ")";
    }
    return "DOUBLE";
}

namespace {
// Returns the number between the first "(" and the first ")", with spaces trimmed. The result is 0
// when either bracket is missing or no digits lead, and callers then substitute a default.
// Example: "char( 20 )" gives 20.
int parantezIci(std::string_view t) {
    auto a = t.find('('), b = t.find(')');
    if (a == std::string_view::npos || b == std::string_view::npos || b <= a) return 0;
    std::string_view s = t.substr(a + 1, b - a - 1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int n = 0;
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}
}  // namespace

std::optional<AlanTanimi> AlanTanimi::sqlTipindenCoz(std::string ad, std::string_view sqlTipi) {
    const std::string t = kucukHarfAdi(sqlTipi);
    AlanTanimi a;
    a.ad = std::move(ad);
    // Prefix test on the lower-cased type. "smallint" is tested before "int", so a SMALLINT column
    // is not read as Tamsayi. Any unmatched type, such as "bigint", gives nullopt.
    auto bas = [&](const char* p) { return t.rfind(p, 0) == 0; };
    if (bas("autoinc")) {
        a.tip = AlanTipi::OtoSayac;
    } else if (bas("smallint")) {
        a.tip = AlanTipi::KisaTamsayi;
    } else if (bas("int") || bas("integer")) {
        a.tip = AlanTipi::Tamsayi;
    } else if (bas("date")) {
        a.tip = AlanTipi::Tarih;
    } else if (bas("bool")) {
        a.tip = AlanTipi::Mantiksal;
    } else if (bas("char") || bas("varchar")) {
        a.tip = AlanTipi::Metin;
        a.boyut = parantezIci(t);
        // A character column declared without a size gets 255 characters.
        if (a.boyut <= 0) a.boyut = 255;
    } else if (bas("memo") || bas("blob") || bas("text")) {
        a.tip = AlanTipi::Memo;
        a.boyut = parantezIci(t);
        if (a.boyut <= 0) a.boyut = 1 << 20;
    } else if (bas("double") || bas("numeric") || bas("real") || bas("float") || bas("money")) {
        a.tip = AlanTipi::Sayi;
    } else {
        return std::nullopt;
    }
    return a;
}

const AlanTanimi* TabloTanimi::alan(std::string_view ad) const {
    const int i = alanSirasi(ad);
    return i < 0 ? nullptr : &alanlar[static_cast<std::size_t>(i)];
}

namespace {

char kucuk(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A lower-case key against a name of any case: <0, 0, >0.
int dizinKarsilastir(const std::string& anahtar, std::string_view ad) {
    // Bytes are compared as unsigned values, the same order std::sort gives the lower-case keys.
    // lower_bound depends on both using one order.
    const std::size_t n = std::min(anahtar.size(), ad.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char a = static_cast<unsigned char>(anahtar[i]);
        const unsigned char b = static_cast<unsigned char>(kucuk(ad[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return anahtar.size() == ad.size() ? 0 : (anahtar.size() < ad.size() ? -1 : 1);
}

}  // namespace

void TabloTanimi::adDiziniKur() {
    // Pairs sort by name, then index. When two columns differ only in case, the lower index comes
    // first and is the one lower_bound finds.
    adDizini_.clear();
    adDizini_.reserve(alanlar.size());
    for (std::size_t i = 0; i < alanlar.size(); ++i)
        adDizini_.emplace_back(kucukHarfAdi(alanlar[i].ad), static_cast<int>(i));
    std::sort(adDizini_.begin(), adDizini_.end());
}

int TabloTanimi::alanSirasi(std::string_view ad) const {
    if (!adDizini_.empty()) {
        auto it = std::lower_bound(
            adDizini_.begin(), adDizini_.end(), ad,
            [](const std::pair<std::string, int>& e, std::string_view a) {
                return dizinKarsilastir(e.first, a) < 0;
            });
        // An index hit is confirmed against alanlar, since columns may have changed after the
        // index was built. Without a confirmed hit, the linear scan returns the first column whose
        // name matches.
        if (it != adDizini_.end() && dizinKarsilastir(it->first, ad) == 0) {
            const auto i = static_cast<std::size_t>(it->second);
            if (i < alanlar.size() && adEsitMi(alanlar[i].ad, ad)) return it->second;
        }
    }
    for (std::size_t i = 0; i < alanlar.size(); ++i)
        if (adEsitMi(alanlar[i].ad, ad)) return static_cast<int>(i);
    return -1;
}

// Example: "Adi:A20" gives a Metin of 20 characters and "Kidemi:S" a 16-bit integer. A missing
// colon, an empty type, or a size that is absent, zero, or followed by other characters throws.
AlanTanimi alanTanimi(std::string_view tanim) {
    const auto p = tanim.find(':');
    if (p == std::string_view::npos || p + 1 >= tanim.size())
        throw Hata("Geçersiz alan tanımı: " + std::string(tanim));
    AlanTanimi a;
    a.ad = std::string(tanim.substr(0, p));
    const std::string_view t = tanim.substr(p + 1);
    switch (t[0]) {
        case 'N': a.tip = AlanTipi::Sayi; break;
        case 'S': a.tip = AlanTipi::KisaTamsayi; break;
        case 'I': a.tip = AlanTipi::Tamsayi; break;
        case '+': a.tip = AlanTipi::OtoSayac; break;
        case 'D': a.tip = AlanTipi::Tarih; break;
        case 'L': a.tip = AlanTipi::Mantiksal; break;
        case 'A':
        case 'M': {
            a.tip = t[0] == 'A' ? AlanTipi::Metin : AlanTipi::Memo;
            auto [q, ec] = std::from_chars(t.data() + 1, t.data() + t.size(), a.boyut);
            if (ec != std::errc() || q != t.data() + t.size() || a.boyut <= 0)
                throw Hata("Geçersiz alan tanımı: " + std::string(tanim));
            break;
        }
        default: throw Hata("Geçersiz alan tanımı: " + std::string(tanim));
    }
    return a;
}

std::vector<AlanTanimi> alanlar(std::initializer_list<std::string_view> tanimlar) {
    std::vector<AlanTanimi> v;
    v.reserve(tanimlar.size());
    // The first invalid definition throws, and no partial list is returned.
    for (auto t : tanimlar) v.push_back(alanTanimi(t));
    return v;
}

}  // namespace qx
