#pragma once
// A complete, working data root made from nothing: the shared tables with the public figures
// of 2026, the templates a new institution is made from, and one demo institution "DEMO"
// whose personnel table holds invented persons that between them exercise the payroll rules.
#include <filesystem>
#include <string>
#include <vector>

namespace qx {

inline constexpr const char* kDemoKurumKlasoru = "DEMO";
// The demo hospital, the second institution: revolving fund distribution and fixed payment.
inline constexpr const char* kDemoHastaneKlasoru = "HASTANE";
inline constexpr int kDemoYili = 2026;
inline constexpr int kDemoAyi = 12;  // the demo's payroll month: December 2026

struct DemoOzeti {
    std::filesystem::path kok;
    std::filesystem::path bordroKlasoru;
    std::filesystem::path kurumKlasoru;
    // "KorvatYAZILIM/Bordro/SabitBil.DB (1 kayıt)", in the order they were made.
    std::vector<std::string> olusanlar;
    int kisiSayisi = 0;  // rows of the demo personnel table
};

// Builds the root `kok`. A target that exists and is not empty is refused (Hata) and left
// untouched; otherwise everything is built in a temporary folder beside it and moved into
// place at the end, so a failure leaves no half-made root behind. `ekKisiSayisi` synthetic
// persons (varied, the same every time) are added after the hand-made ones, for benchmarks.
DemoOzeti demoKur(const std::filesystem::path& kok, int ekKisiSayisi = 0);

}  // namespace qx
