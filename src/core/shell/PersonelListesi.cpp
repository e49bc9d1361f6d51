/*
 * Builds the personnel list's filter strings and carries out the list's edits on the period's
 * personnel table. aramaFiltresi joins the in-payroll base filter with the Durum patterns and, for
 * a search, with name prefixes. The search text always passes through filtreMetni. The selection
 * mark is a leading "J" in TerfiOzeti. secimDegistir toggles it on one stored row, and
 * secimleriIptalEt and siraNoYenile rewrite many rows, each inside one Depo::Islem confirmed after
 * the last row.
 */
#include "shell/PersonelListesi.h"

#include <vector>

#include "foundation/MetinIslemleri.h"
#include "shell/Donem.h"
#include "shell/GeciciKod.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// Trims blanks only; tabs stay. An all-blank text gives an empty string.
std::string kirp(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

std::string aramaFiltresi(std::string_view arama) {
    const std::string tabani =
        std::string(kBordroIciFiltresi) + " And ( " + "(Durum= 'E*' )" + " Or  Durum= " +
        filtreMetni("H*");
    // With no search the result is the base filter, Durum E* or H*, closed by the parenthesis.
    // With a search the Adi and Soyadi prefix tests are added with And.
    if (arama.empty()) return tabani + " ) ";
    // Each typed text gets a trailing "*" after HarfDuzenle, so the search matches names beginning
    // with it.
    return tabani + ")  And ( Adi= " + filtreMetni(HarfDuzenle(arama, "K") + "*") +
           " OR  Soyadi= " + filtreMetni(HarfDuzenle(arama, "B") + "*") + " )";
}

bool aramaKarakteriMi(char32_t c) {
    // Takes a decoded code point, so callers must pass whole characters rather than UTF-8 bytes.
    // Digits are refused.
    if (c == U' ' || c == U'.') return true;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    for (char32_t t : std::u32string_view(U"ÇĞÖÜİŞçğöüış"))
        if (c == t) return true;
    return false;
}

std::string secimIsaretiniDegistir(std::string_view terfiOzeti) {
    std::string s(terfiOzeti);
    // Examples: "VA" becomes "JVA", and "JVA" becomes " VA", trimmed to "VA".
    const auto j = s.find('J');
    if (j == std::string::npos)
        s.insert(0, "J");
    else
        s[j] = ' ';
    return kirp(s);
}

std::string secimDegistir(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    Imlec c(veri, perTablo, "PerKodu = " + std::to_string(perKodu));
    // A missing person gives an empty string instead of an error, and nothing is written.
    if (c.bosMu()) return {};
    const std::string yeni = secimIsaretiniDegistir(c.metin("TerfiOzeti"));
    c.duzenle();
    c.yaz("TerfiOzeti", Deger(yeni));
    c.kaydet();
    return yeni;
}

std::size_t secimleriIptalEt(Depo& veri, const std::string& perTablo, const std::string& filtre) {
    Depo::Islem islem(veri, {perTablo});
    // The 'J*' pattern guarantees that every visited row's TerfiOzeti starts with "J", so s[0] is
    // always the mark.
    Imlec c(veri, perTablo, filtre + " And TerfiOzeti = 'J*' ");
    std::size_t n = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        std::string s = c.metin("TerfiOzeti");
        s[0] = ' ';
        c.duzenle();
        c.yaz("TerfiOzeti", Deger(kirp(s)));
        c.kaydet();
        ++n;
    }
    islem.onayla();
    return n;
}

void siraNoYenile(Depo& veri, const std::string& perTablo, Siralama s) {
    const char* sira = s == Siralama::SoyAdi ? "Durum, SoyAdi, Adi"
                       : s == Siralama::Adi  ? "Durum, Adi, SoyAdi"
                                             : "Durum, PersonelNo, Adi, SoyAdi";
    Depo::Islem islem(veri, {perTablo});
    // The empty filter visits every row, whatever its status. SiraNo becomes 1..n in visiting
    // order.
    Imlec c(veri, perTablo, {}, sira);
    int64_t i = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        c.duzenle();
        c.yaz("SiraNo", Deger(++i));
        c.kaydet();
    }
    islem.onayla();
}

}  // namespace qx
