#pragma once
// Small pieces shared by the revolving fund commands (doner-sermaye, sabit-odeme).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "foundation/Hata.h"

namespace qxcli::doner {

// Amounts in the JSON at their two decimals.
inline double kr(double x) { return std::round(x * 100.0) / 100.0; }

// "--ad SAYI": a number with "." or "," as the decimal mark.
inline std::optional<double> sayiSecenegi(const std::optional<std::string>& m, const char* ad) {
    if (!m) return std::nullopt;
    std::string t = *m;
    for (char& c : t)
        if (c == ',') c = '.';
    char* son = nullptr;
    const double v = std::strtod(t.c_str(), &son);
    if (t.empty() || son != t.c_str() + t.size() || !std::isfinite(v) || v < 0)
        throw qx::Hata(std::string(ad) + " sıfır ya da artı bir sayı ister: \"" + *m + "\".");
    return v;
}

inline void jsonYaz(const std::string& dosya, const nlohmann::ordered_json& j) {
    std::ofstream o(dosya, std::ios::binary);
    o << j.dump(2) << "\n";
    if (!o) throw qx::Hata("JSON dosyası yazılamadı: " + dosya);
}

inline void klasorDenetle(const std::optional<std::string>& f) {
    if (!f) return;
    const auto ust = std::filesystem::path(*f).parent_path();
    if (!ust.empty() && !std::filesystem::is_directory(ust))
        throw qx::Hata("Çıktı klasörü bulunamadı: " + ust.string());
}

}  // namespace qxcli::doner
