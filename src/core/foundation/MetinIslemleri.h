#pragma once
// The shared text routines of both programs: amount in words, month names, Turkish case
// conversion, abbreviations and typed dates. Text is UTF-8; everything counts characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace qx {

// The amount in Turkish words, words joined without blanks except those of the scale words
// and the unit texts: 1250.75 with " TL. ", " Krş. " -> "Bin İkiYüzElli TL. YetmişBeş Krş. ".
// Empty for a negative amount, for one of more than 18 integer digits and for a value that
// is not a finite number.
std::string YaziIleTutar(std::string_view anaBirim, std::string_view altBirim, long double tutar);

// "Ocak" .. "Aralık"; with ascii true "Ocak" .. "Aralik". Empty outside 1..12.
std::string AyAdi(int ay, bool ascii = false);
// The month's column name in the personnel table and "Kesinti.DB" ("Ocak" .. "Aralik").
std::string AyAlanAdi(int ay);

// Case conversion with the Turkish letter pairs (I/ı, İ/i, Ç/ç, Ğ/ğ, Ö/ö, Ü/ü, Ş/ş; also
// â, î, û). kip "B": upper case; "K": each word capitalised (after a blank, "-", ".", "/",
// "\"); "KB": capitalised and the last word (after the last blank) in upper case; any other
// kip is taken as "K". Trailing blanks and control characters are removed; the letters of the
// DOS Turkish code page 857 are read as the Turkish letters they stand for, whether they
// arrive as raw bytes, as their Latin-1 code points or as the Windows-1254 characters of
// those bytes. The result is cut to azamiUzunluk characters.
inline constexpr std::size_t kHarfDuzenleUzunlugu = 150;
inline constexpr std::size_t kNakitHarfDuzenleUzunlugu = 100;  // the cash voucher program
std::string HarfDuzenle(std::string_view metin, std::string_view kip,
                        std::size_t azamiUzunluk = kHarfDuzenleUzunlugu);

// One character's Turkish lower and upper case (the pairs HarfDuzenle uses, DOS code page
// 857 letters included): TurkceBuyukHarf(U'i') is U'İ', TurkceKucukHarf(0x8D) is U'ı'.
char32_t TurkceKucukHarf(char32_t c);
char32_t TurkceBuyukHarf(char32_t c);

// Each Turkish letter replaced by its plain Latin letter (Ç->C, ı->i, İ->I, ...). Bytes that
// are not UTF-8 are read as Windows-1254, as in HarfDuzenle.
std::string AsciiyeCevir(std::string_view metin);

// A short abbreviation of a name (institution folder names): "Atatürk İlköğretim Okulu"
// with 9 -> "AtaİlkOku".
std::string KisaltmaYap(std::string_view ad, std::size_t azamiUzunluk);

// A typed date ("15.05.2012", "152012", "2012", ...) as "GG.AA.YYYY", or "" when it gives
// no valid date (the screen beeps then).
std::string TarihMetniDuzenle(std::string_view yazilan);

}  // namespace qx
