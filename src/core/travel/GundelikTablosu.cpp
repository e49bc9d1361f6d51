#include "travel/GundelikTablosu.h"

namespace qx {

namespace {

constexpr const char* k2025 = "https://mevzuattakip.com.tr/mevzuat/yurtici-harcirah-odemeleri";
constexpr const char* k2026 = "https://www.memurlar.net/haber/1156078/";

}  // namespace

const std::vector<GundelikYili>& gundelikTablosu() {
    // From 2025 the indicator bands are 3600 / 6400 / 8000 (they were 3000 / 5800 / 8000).
    static const std::vector<GundelikYili> t = {
        {2025, "2025-01-01",
         {{8000, 1000000, 0, 0, 680.00, k2025},
          {6400, 8000, 0, 0, 650.00, k2025},
          {3600, 6400, 0, 0, 635.00, k2025},
          {0, 0, 1, 4, 610.00, k2025},
          {0, 0, 5, 15, 600.00, k2025}}},
        // Budget law 7567 (Official Gazette 31.12.2025). The sources at hand quote only two
        // of the five figures; the others stay empty until the table is completed, and the
        // screen then keeps the rate the clerk types.
        {2026, "2026-01-01",
         {{8000, 1000000, 0, 0, 890.00, k2026},
          {6400, 8000, 0, 0, std::nullopt, k2026},
          {3600, 6400, 0, 0, 870.00, k2026},
          {0, 0, 1, 4, std::nullopt, k2026},
          {0, 0, 5, 15, std::nullopt, k2026}}},
    };
    return t;
}

GundelikSecimi gundelikBul(int yil, int derece, double ekGosterge) {
    GundelikSecimi s;
    const GundelikYili* y = nullptr;
    for (const GundelikYili& g : gundelikTablosu())
        if (g.yil <= yil && (!y || g.yil > y->yil)) y = &g;
    if (!y) return s;
    s.tabloYili = y->yil;
    const GundelikBandi* b = nullptr;
    for (const GundelikBandi& g : y->bantlar) {
        const bool gosterge = g.ekGostergeUst > 0;
        if (gosterge && ekGosterge >= g.ekGostergeAlt && ekGosterge < g.ekGostergeUst) {
            b = &g;
            break;
        }
    }
    if (!b)
        for (const GundelikBandi& g : y->bantlar)
            if (g.ekGostergeUst == 0 && derece >= g.dereceAlt && derece <= g.dereceUst) {
                b = &g;
                break;
            }
    if (!b) return s;
    s.tutar = b->tutar;
    s.kaynak = b->kaynak;
    s.bant = b->ekGostergeUst > 0
                 ? (b->ekGostergeUst >= 1000000
                        ? "Ek gösterge " + std::to_string(b->ekGostergeAlt) + " ve üstü"
                        : "Ek gösterge " + std::to_string(b->ekGostergeAlt) + "-" +
                              std::to_string(b->ekGostergeUst))
                 : "Derece " + std::to_string(b->dereceAlt) + "-" + std::to_string(b->dereceUst);
    return s;
}

}  // namespace qx
