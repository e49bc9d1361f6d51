#include "engine/GirdiDenetimi.h"

#include <cmath>

#include "engine/PersonelGirdisi.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Days within a month; a child count no family reaches; indicators far above the highest
// of the law's tables (the indicator table tops out in the low thousands, extra
// indicators below ten thousand), so only impossible values are refused.
constexpr GirdiSiniri kSinirlar[] = {
    {"CalGun", 0, 31, "çalışma günü"},
    {"BuAykiRapor", 0, 31, "bu ayki rapor günü"},
    {"ToplamRapor", 0, 366, "toplam rapor günü"},
    {"CocukSay", 0, 30, "çocuk sayısı"},
    {"MaGosterge", 0, 20000, "maaş göstergesi"},
    {"MuGosterge", 0, 20000, "müktesep göstergesi"},
    {"MaEkGosterge", 0, 20000, "maaş ek göstergesi"},
    {"MuEkGosterge", 0, 20000, "müktesep ek göstergesi"},
    {"EsMuEkGosterge", 0, 20000, "eski müktesep ek göstergesi"},
};

}  // namespace

const GirdiSiniri* girdiSinirlari(std::size_t& sayi) {
    sayi = std::size(kSinirlar);
    return kSinirlar;
}

std::optional<std::string> girdiHatasi(const Satir& satir) {
    for (const GirdiSiniri& s : kSinirlar) {
        if (!satir.alanVarMi(s.alan)) continue;
        const double x = satir.sayi(s.alan);
        if (std::isfinite(x) && x >= s.enAz && x <= s.enCok) continue;
        return std::string(s.alan) + " (" + s.ne + ") " + Deger(x).metin() + " olamaz; " +
               Deger(s.enAz).metin() + " ile " + Deger(s.enCok).metin() + " arasında olmalı";
    }
    return std::nullopt;
}

bool personelSutunuMu(std::string_view ad) {
    return motorAlanTuru(ad).has_value() || PersonelTablosu().alan(ad) != nullptr;
}

}  // namespace qx
