#pragma once
// Blanks and tabs around a stored or typed text removed (fixed-width text columns and
// typed boxes carry them).
#include <string>
#include <string_view>

namespace qx {

inline std::string kirp(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace qx
