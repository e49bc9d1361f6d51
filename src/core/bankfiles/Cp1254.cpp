/*
 * Converts UTF-8 text to Windows-1254 through one iconv descriptor that the object holds from
 * constructor to destructor. ASCII-only text skips iconv; other text is converted in one call, and
 * on failure the unconverted character at the stopping point is handed back.
 */
#include "bankfiles/Cp1254.h"

#include <cerrno>
#include <cstring>

#include "foundation/Hata.h"
#include "foundation/Utf8.h"

namespace qx {

Cp1254Cevirici::Cp1254Cevirici() : cd_(iconv_open("CP1254", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
        throw Hata(std::string("Windows-1254 kod sayfası dönüştürücüsü açılamadı: ") +
                   std::strerror(errno));
}

Cp1254Cevirici::~Cp1254Cevirici() { iconv_close(cd_); }

std::optional<std::string> Cp1254Cevirici::cevir(std::string_view utf8, std::string* sorunlu) {
    bool ascii = true;
    for (unsigned char c : utf8)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return std::string(utf8);

    // cp1254 is one byte per character, so the output never outgrows the input.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* o = out.data();
    std::size_t oLeft = out.size();
    // Resets the shift state so that an earlier failed call leaves nothing behind for this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in, &inLeft, &o, &oLeft) == static_cast<std::size_t>(-1)) {
        if (sorunlu) {
            // The character at the stopping point, whole, for the clerk's message.
            std::string_view kalan(in, inLeft);
            std::u32string c = utf8Coz(kalan.substr(0, std::min<std::size_t>(4, kalan.size())));
            *sorunlu = c.empty() ? std::string() : utf8Yaz(std::u32string(1, c[0]));
        }
        return std::nullopt;
    }
    // Shrinks the output to the bytes actually written: "ş" takes two UTF-8 bytes but one here, so
    // oLeft ends at 1.
    out.resize(out.size() - oLeft);
    return out;
}

}  // namespace qx
