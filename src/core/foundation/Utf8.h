#pragma once
// Text inside the program is UTF-8; these work on characters, not bytes.
#include <string>
#include <string_view>

namespace qx {

std::u32string utf8Coz(std::string_view metin);  // invalid bytes become U+FFFD
std::string utf8Yaz(std::u32string_view metin);
void utf8Ekle(std::string& hedef, char32_t c);
std::size_t karakterSayisi(std::string_view metin);
// The first n characters (a whole character is never cut in half).
std::string karakterKes(std::string_view metin, std::size_t n);

// Turkish alphabetical order (C < Ç < D, I < İ, ı < i), letter case second.
// Returns <0, 0, >0 like strcmp.
int turkceKarsilastir(std::string_view a, std::string_view b);

}  // namespace qx
