#include "shell/Yardim.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "foundation/Utf8.h"
#include "tables/Klasorler.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// Windows Turkish differs from Latin-1 above 0x9F only in its six letter pairs.
char32_t cp1254Harfi(unsigned char b) {
    // Any other byte becomes the code point of the same number, so 0xE7 gives U+00E7.
    switch (b) {
        case 0xD0: return U'Ğ';
        case 0xDD: return U'İ';
        case 0xDE: return U'Ş';
        case 0xF0: return U'ğ';
        case 0xFD: return U'ı';
        case 0xFE: return U'ş';
        default: return b;
    }
}

}  // namespace

std::optional<fs::path> yardimDosyasi(const fs::path& bordroKlasoru, std::string_view konu) {
    // The topic must match byte for byte. Any other topic gives nullopt before the disk is looked
    // at.
    if (konu != "AGIYardımı") return std::nullopt;
    const fs::path p = adCoz(bordroKlasoru, "AGIYardimi.Rtf");
    std::error_code ec;
    // With the error_code overload, a path that cannot be checked counts as missing instead of
    // throwing.
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

std::string rtfMetni(std::string_view r) {
    // Text shorter than five characters also fails this test and is returned as it is.
    if (r.substr(0, 5) != "{\\rtf") return std::string(r);
    std::string out;
    // Per group: whether its text is skipped.
    std::vector<bool> atla{false};
    int unicodeAtla = 0;  // characters after \uN that stand in for it
    for (std::size_t i = 0; i < r.size(); ++i) {
        const char c = r[i];
        if (c == '{') {
            // A new group takes over its parent's flag, so every group nested inside a skipped
            // destination is skipped too.
            atla.push_back(atla.back());
        } else if (c == '}') {
            if (atla.size() > 1) atla.pop_back();
        } else if (c == '\\' && i + 1 < r.size()) {
            const char n = r[i + 1];
            // Both hex digits must exist: after "\'" there have to be two more characters.
            if (n == '\'' && i + 3 < r.size()) {
                const std::string hex(r.substr(i + 2, 2));
                char* son = nullptr;
                const long b = std::strtol(hex.c_str(), &son, 16);
                if (son != hex.c_str() + 2) {
                    i += 1;  // not a hex pair: the quote is dropped, the rest read as text
                    continue;
                }
                if (!atla.back() && unicodeAtla == 0)
                    utf8Ekle(out, cp1254Harfi(static_cast<unsigned char>(b)));
                else if (unicodeAtla > 0)
                    --unicodeAtla;
                // Together with the loop's increment, this steps over the backslash, the quote and
                // both digits.
                i += 3;
                continue;
            }
            if (n == '\\' || n == '{' || n == '}') {
                if (!atla.back()) out += n;
                ++i;
                continue;
            }
            if (n == '*') {  // an optional destination: skipped
                atla.back() = true;
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j]))) ++j;
            const std::string kelime(r.substr(i + 1, j - i - 1));
            std::size_t k = j;
            if (k < r.size() && (r[k] == '-' || std::isdigit(static_cast<unsigned char>(r[k])))) {
                ++k;
                while (k < r.size() && std::isdigit(static_cast<unsigned char>(r[k]))) ++k;
            }
            const std::string sayi(r.substr(j, k - j));
            if (k < r.size() && r[k] == ' ') ++k;  // the delimiter belongs to the word
            // The flag covers the group the word stands in, so text comes back after that group's
            // closing brace.
            if (kelime == "fonttbl" || kelime == "colortbl" || kelime == "stylesheet" ||
                kelime == "info" || kelime == "pict" || kelime == "header" || kelime == "footer")
                atla.back() = true;
            else if (!atla.back()) {
                if (kelime == "par" || kelime == "line") out += '\n';
                else if (kelime == "tab") out += '\t';
                else if (kelime == "u" && !sayi.empty() && sayi != "-") {
                    long v = std::strtol(sayi.c_str(), nullptr, 10);
                    // Values above 32767 are written as negative 16-bit numbers: -3937 + 65536 =
                    // 61599.
                    if (v < 0) v += 65536;
                    utf8Ekle(out, static_cast<char32_t>(v));
                    unicodeAtla = 1;
                }
            }
            if (kelime.empty() && j == i + 1) ++k;  // a control symbol such as "\~"
            // The loop's increment then lands on k, the first character after the word.
            i = k - 1;
        } else if (c == '\r' || c == '\n') {
            // Line breaks in the source are not text; new lines come only from \par and \line.
            continue;
        } else {
            if (unicodeAtla > 0) {
                --unicodeAtla;
                continue;
            }
            if (!atla.back()) out += c;
        }
    }
    return out;
}

}  // namespace qx
