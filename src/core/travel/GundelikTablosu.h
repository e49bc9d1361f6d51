#pragma once
// The yearly domestic daily allowance rates of civil servants, by additional indicator and
// grade band, as the year's central government budget law publishes them (its table "H").
// The screens prefill "Gündeliği" from here; the clerk's own figure always wins.
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct GundelikBandi {
    // The band holds a person when the additional indicator lies in [ekGostergeAlt,
    // ekGostergeUst) or, for the grade bands (both limits 0), the degree in [dereceAlt,
    // dereceUst]. Indicator bands are tried first.
    int ekGostergeAlt = 0, ekGostergeUst = 0;
    int dereceAlt = 0, dereceUst = 0;
    std::optional<double> tutar;  // empty: not published in the sources at hand
    std::string kaynak;           // where the figure was read
};

struct GundelikYili {
    int yil = 0;
    std::string yururluk;  // "2026-01-01": the day the rates apply from
    std::vector<GundelikBandi> bantlar;
};

const std::vector<GundelikYili>& gundelikTablosu();

struct GundelikSecimi {
    std::optional<double> tutar;  // empty: no published rate for the band; keep the typed one
    std::string bant;             // "Ek gösterge 3600-6400", "Derece 5-15", ""
    std::string kaynak;
    int tabloYili = 0;            // the year of the table used (the latest at or before `yil`)
};

// The rate of a person of degree `derece` and additional indicator `ekGosterge` in `yil`.
GundelikSecimi gundelikBul(int yil, int derece, double ekGosterge);

}  // namespace qx
