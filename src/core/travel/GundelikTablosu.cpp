#include "travel/GundelikTablosu.h"

namespace qx {

namespace {

constexpr const char* k2025 = "https://mevzuattakip.com.tr/mevzuat/yurtici-harcirah-odemeleri";
constexpr const char* k2026 = "https://www.memurlar.net/haber/1156078/";
// The three bands memurlar.net does not quote, as a public 2026 travel-allowance calculator
// transcribes the (H) schedule (src/components/tools/HarcirahHesaplamaAraci.tsx, "2026 yılı (H)
// Cetveli gündelik tutarları"); its 890 and 870 agree with memurlar.net.
constexpr const char* k2026Hesaplayici =
    "2026 (H) cetveli, kamuya açık harcırah hesaplayıcısının aktarımı "
    "(HarcirahHesaplamaAraci.tsx); 890/870 memurlar.net ile tutuyor";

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
        // Budget law 7567 (Official Gazette 31.12.2025), schedule (H). A band left empty in a
        // later year's table makes the screen keep the rate the clerk types.
        {2026, "2026-01-01",
         {{8000, 1000000, 0, 0, 890.00, k2026},
          {6400, 8000, 0, 0, 880.00, k2026Hesaplayici},
          {3600, 6400, 0, 0, 870.00, k2026},
          {0, 0, 1, 4, 860.00, k2026Hesaplayici},
          {0, 0, 5, 15, 850.00, k2026Hesaplayici}}},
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
