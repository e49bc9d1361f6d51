/*
 * Measures printed text width from a fixed table of per-character advances in font units.
 * sonrakiKod walks the UTF-8 bytes one code point at a time, and genislikBul finds each code point
 * by binary search. metinGenisligi sums the regular or bold advances and converts the total to
 * millimetres. sigenPunto re-measures at ever smaller sizes until the text fits.
 */
#include "report/model/MetinOlcusu.h"

#include <algorithm>
#include <cstdint>

namespace qx::rapor {

namespace {

// One table row: a code point with its regular and bold advances.
struct Genislik {
    char32_t kod;
    std::uint16_t normal, kalin;  // advance in font units (2048 per em)
};

constexpr double kEm = 2048.0;
// Millimetres per point: a point is 1/72 of a 25.4 mm inch, about 0.3528 mm.
constexpr double kMmPunto = 25.4 / 72.0;

// DejaVu Sans advance widths: ASCII, Latin-1, the Turkish letters outside Latin-1 and a few
// punctuation marks, ordered by code point.
constexpr Genislik kGenislikler[] = {
    {0x0020, 651, 713}, {0x0021, 821, 934}, {0x0022, 942, 1067}, {0x0023, 1716, 1716}, {0x0024, 1303, 1425},
    {0x0025, 1946, 2052}, {0x0026, 1597, 1786}, {0x0027, 563, 627}, {0x0028, 799, 936}, {0x0029, 799, 936},
    {0x002A, 1024, 1071}, {0x002B, 1716, 1716}, {0x002C, 651, 778}, {0x002D, 739, 850}, {0x002E, 651, 778},
    {0x002F, 690, 748}, {0x0030, 1303, 1425}, {0x0031, 1303, 1425}, {0x0032, 1303, 1425}, {0x0033, 1303, 1425},
    {0x0034, 1303, 1425}, {0x0035, 1303, 1425}, {0x0036, 1303, 1425}, {0x0037, 1303, 1425}, {0x0038, 1303, 1425},
    {0x0039, 1303, 1425}, {0x003A, 690, 819}, {0x003B, 690, 819}, {0x003C, 1716, 1716}, {0x003D, 1716, 1716},
    {0x003E, 1716, 1716}, {0x003F, 1087, 1188}, {0x0040, 2048, 2048}, {0x0041, 1401, 1585}, {0x0042, 1405, 1561},
    {0x0043, 1430, 1503}, {0x0044, 1577, 1700}, {0x0045, 1294, 1399}, {0x0046, 1178, 1399}, {0x0047, 1587, 1681},
    {0x0048, 1540, 1714}, {0x0049, 604, 762}, {0x004A, 604, 762}, {0x004B, 1343, 1587}, {0x004C, 1141, 1305},
    {0x004D, 1767, 2038}, {0x004E, 1532, 1714}, {0x004F, 1612, 1741}, {0x0050, 1235, 1501}, {0x0051, 1612, 1741},
    {0x0052, 1423, 1577}, {0x0053, 1300, 1475}, {0x0054, 1251, 1397}, {0x0055, 1499, 1663}, {0x0056, 1401, 1585},
    {0x0057, 2025, 2259}, {0x0058, 1403, 1579}, {0x0059, 1251, 1483}, {0x005A, 1403, 1485}, {0x005B, 799, 936},
    {0x005C, 690, 748}, {0x005D, 799, 936}, {0x005E, 1716, 1716}, {0x005F, 1024, 1024}, {0x0060, 1024, 1024},
    {0x0061, 1255, 1382}, {0x0062, 1300, 1466}, {0x0063, 1126, 1214}, {0x0064, 1300, 1466}, {0x0065, 1260, 1389},
    {0x0066, 721, 891}, {0x0067, 1300, 1466}, {0x0068, 1298, 1458}, {0x0069, 569, 702}, {0x006A, 569, 702},
    {0x006B, 1186, 1362}, {0x006C, 569, 702}, {0x006D, 1995, 2134}, {0x006E, 1298, 1458}, {0x006F, 1253, 1407},
    {0x0070, 1300, 1466}, {0x0071, 1300, 1466}, {0x0072, 842, 1010}, {0x0073, 1067, 1219}, {0x0074, 803, 979},
    {0x0075, 1298, 1458}, {0x0076, 1212, 1335}, {0x0077, 1675, 1892}, {0x0078, 1212, 1321}, {0x0079, 1212, 1335},
    {0x007A, 1075, 1192}, {0x007B, 1303, 1458}, {0x007C, 690, 748}, {0x007D, 1303, 1458}, {0x007E, 1716, 1716},
    {0x00A0, 651, 713}, {0x00A1, 821, 934}, {0x00A2, 1303, 1425}, {0x00A3, 1303, 1425}, {0x00A4, 1303, 1303},
    {0x00A5, 1303, 1425}, {0x00A6, 690, 748}, {0x00A7, 1024, 1024}, {0x00A8, 1024, 1024}, {0x00A9, 2048, 2048},
    {0x00AA, 965, 1155}, {0x00AB, 1253, 1323}, {0x00AC, 1716, 1716}, {0x00AD, 739, 850}, {0x00AE, 2048, 2048},
    {0x00AF, 1024, 1024}, {0x00B0, 1024, 1024}, {0x00B1, 1716, 1716}, {0x00B2, 821, 897}, {0x00B3, 821, 897},
    {0x00B4, 1024, 1024}, {0x00B5, 1303, 1507}, {0x00B6, 1303, 1303}, {0x00B7, 651, 778}, {0x00B8, 1024, 1024},
    {0x00B9, 821, 897}, {0x00BA, 965, 1155}, {0x00BB, 1253, 1323}, {0x00BC, 1985, 2120}, {0x00BD, 1985, 2120},
    {0x00BE, 1985, 2120}, {0x00BF, 1087, 1188}, {0x00C0, 1401, 1585}, {0x00C1, 1401, 1585}, {0x00C2, 1401, 1585},
    {0x00C3, 1401, 1585}, {0x00C4, 1401, 1585}, {0x00C5, 1401, 1585}, {0x00C6, 1995, 2222}, {0x00C7, 1430, 1503},
    {0x00C8, 1294, 1399}, {0x00C9, 1294, 1399}, {0x00CA, 1294, 1399}, {0x00CB, 1294, 1399}, {0x00CC, 604, 762},
    {0x00CD, 604, 762}, {0x00CE, 604, 762}, {0x00CF, 604, 762}, {0x00D0, 1587, 1716}, {0x00D1, 1532, 1714},
    {0x00D2, 1612, 1741}, {0x00D3, 1612, 1741}, {0x00D4, 1612, 1741}, {0x00D5, 1612, 1741}, {0x00D6, 1612, 1741},
    {0x00D7, 1716, 1716}, {0x00D8, 1612, 1741}, {0x00D9, 1499, 1663}, {0x00DA, 1499, 1663}, {0x00DB, 1499, 1663},
    {0x00DC, 1499, 1663}, {0x00DD, 1251, 1483}, {0x00DE, 1239, 1511}, {0x00DF, 1290, 1473}, {0x00E0, 1255, 1382},
    {0x00E1, 1255, 1382}, {0x00E2, 1255, 1382}, {0x00E3, 1255, 1382}, {0x00E4, 1255, 1382}, {0x00E5, 1255, 1382},
    {0x00E6, 2011, 2146}, {0x00E7, 1126, 1214}, {0x00E8, 1260, 1389}, {0x00E9, 1260, 1389}, {0x00EA, 1260, 1389},
    {0x00EB, 1260, 1389}, {0x00EC, 569, 702}, {0x00ED, 569, 702}, {0x00EE, 569, 702}, {0x00EF, 569, 702},
    {0x00F0, 1253, 1407}, {0x00F1, 1298, 1458}, {0x00F2, 1253, 1407}, {0x00F3, 1253, 1407}, {0x00F4, 1253, 1407},
    {0x00F5, 1253, 1407}, {0x00F6, 1253, 1407}, {0x00F7, 1716, 1716}, {0x00F8, 1253, 1407}, {0x00F9, 1298, 1458},
    {0x00FA, 1298, 1458}, {0x00FB, 1298, 1458}, {0x00FC, 1298, 1458}, {0x00FD, 1212, 1335}, {0x00FE, 1300, 1466},
    {0x00FF, 1212, 1335}, {0x011E, 1587, 1681}, {0x011F, 1300, 1466}, {0x0130, 604, 762}, {0x0131, 569, 702},
    {0x015E, 1300, 1475}, {0x015F, 1067, 1219}, {0x2013, 1024, 1024}, {0x2014, 2048, 2048}, {0x2018, 651, 778},
    {0x2019, 651, 778}, {0x201C, 1061, 1346}, {0x201D, 1061, 1346}, {0x2022, 1208, 1309}, {0x2026, 2048, 2048},
    {0x20AC, 1303, 1425}, {0x20BA, 1303, 1425},
};

// Characters outside the table are taken as wide as "n".
constexpr Genislik kBilinmeyen{U'n', 1298, 1458};

// lower_bound relies on kGenislikler staying sorted by code point, so a row placed out of order
// would be missed by the search. Anything absent gets kBilinmeyen, including the U+FFFD that
// sonrakiKod returns for broken bytes.
const Genislik& genislikBul(char32_t kod) {
    const auto* son = std::end(kGenislikler);
    const auto* it = std::lower_bound(std::begin(kGenislikler), son, kod,
                                      [](const Genislik& g, char32_t k) { return g.kod < k; });
    return (it != son && it->kod == kod) ? *it : kBilinmeyen;
}


}  // namespace

// Next code point of UTF-8 text; a broken byte counts as one unknown character.
char32_t sonrakiKod(std::string_view s, std::size_t& i) {
    // The byte at i is consumed first, so every call advances i by at least one and a caller's
    // loop cannot stall.
    const auto b = static_cast<unsigned char>(s[i++]);
    int devam = 0;
    char32_t kod;
    if (b < 0x80) return b;
    // The high bits of the lead byte give the length: 110xxxxx starts two bytes, 1110xxxx three
    // and 11110xxx four. Its low bits begin the code point.
    if ((b & 0xE0) == 0xC0) {
        kod = b & 0x1F;
        devam = 1;
    } else if ((b & 0xF0) == 0xE0) {
        kod = b & 0x0F;
        devam = 2;
    } else if ((b & 0xF8) == 0xF0) {
        kod = b & 0x07;
        devam = 3;
    } else {
        // A stray continuation byte or an invalid lead byte reads as U+FFFD.
        return 0xFFFD;
    }
    for (; devam > 0; --devam) {
        // A missing or malformed continuation byte ends in U+FFFD without consuming that byte, so
        // the next call reads it as the start of a character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        // Each continuation byte adds six bits: ş, bytes C5 9F, gives 0x05 from the lead and then
        // (0x05 << 6) | 0x1F = 0x15F.
        kod = (kod << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return kod;
}

double metinGenisligi(std::string_view metin, const YaziTipi& yazi) {
    // Whole font units are summed and converted only once, at the end. Italic and the family are
    // ignored; only kalin picks the column.
    long birim = 0;
    for (std::size_t i = 0; i < metin.size();) {
        const Genislik& g = genislikBul(sonrakiKod(metin, i));
        birim += yazi.kalin ? g.kalin : g.normal;
    }
    // For one unknown character at 8 pt regular: 1298 / 2048 × 8 × 0.3528 ≈ 1.79 mm. An empty text
    // gives 0.
    return double(birim) / kEm * yazi.punto * kMmPunto;
}

// Works on a copy of the font, stepping down 0.25 pt per try and re-measuring the whole text each
// time: from 8 pt it tries 7.75, then 7.5, and so on. The max clamp lands the last step on the
// floor even off the quarter grid, so 5.1 with a floor of 5 goes straight to 5. A size at or below
// the floor comes back unchanged, whether it fits or not.
double sigenPunto(std::string_view metin, const YaziTipi& yazi, double genislik, double enKucukPunto) {
    YaziTipi y = yazi;
    while (y.punto > enKucukPunto && metinGenisligi(metin, y) > genislik)
        y.punto = std::max(enKucukPunto, y.punto - 0.25);
    return y.punto;
}

}  // namespace qx::rapor
