/*
 * Computes bracket income tax on a month's base, the tax refund over the refund brackets, and
 * lookups in the pension compensation table, all from Parametreler. GelirVergisiHesapla uses the
 * year's cumulative base to place the month's base. The part above the lower limit of the bracket
 * where the total ends is taxed in that bracket, and the rest of the month's base in the bracket
 * below. Sums run in long double, and the tax and refund totals are rounded with Yuvarla2V.
 */
#include "engine/Vergi.h"

#include <algorithm>

#include "engine/Yuvarlama.h"

namespace qx {

namespace {
using LD = long double;
double D(LD x) { return static_cast<double>(x); }
}  // namespace

GelirVergisiDilimleri GelirVergisiHesapla(const Parametreler& p, double buAy, double toplam) {
    const double L1 = p.GelVerBirLim, L2 = p.GelVerIkiLim, L3 = p.GelVerUcuLim, L4 = p.GelVerDorLim;
    const double R1 = p.GelVerBirOran, R2 = p.GelVerIkiOran, R3 = p.GelVerUcuOran,
                 R4 = p.GelVerDorOran;
    GelirVergisiDilimleri d;
    // Only two adjacent brackets ever receive an amount. For example, with L1=100, L2=200, buAy=50
    // and toplam=120: VerDil2 = min(20, 50) = 20 and VerDil1 = 30.
    if (toplam <= L1) {
        d.VerDil1 = buAy;
    } else if (toplam <= L2) {
        d.VerDil2 = std::min(D(LD(toplam) - L1), buAy);
        d.VerDil1 = D(LD(buAy) - d.VerDil2);
    } else if (toplam <= L3) {
        d.VerDil3 = std::min(D(LD(toplam) - L2), buAy);
        d.VerDil2 = D(LD(buAy) - d.VerDil3);
    } else if (toplam <= L4) {
        d.VerDil4 = std::min(D(LD(toplam) - L3), buAy);
        d.VerDil3 = D(LD(buAy) - d.VerDil4);
    } else {
        d.VerDil5 = std::min(D(LD(toplam) - L4), buAy);
        d.VerDil4 = D(LD(buAy) - d.VerDil5);
    }
    // The reported rate is that of the highest of brackets 2 to 4 with a positive share, and R1
    // otherwise. VerDil5 does not set a rate here.
    d.VergiDilimOrani = R1;
    if (d.VerDil2 > 0) d.VergiDilimOrani = R2;
    if (d.VerDil3 > 0) d.VergiDilimOrani = R3;
    if (d.VerDil4 > 0) d.VergiDilimOrani = R4;
    d.GelVer1 = D(LD(d.VerDil1) * R1 * 0.01);
    d.GelVer2 = D(LD(d.VerDil2) * R2 * 0.01);
    d.GelVer3 = D(LD(d.VerDil3) * R3 * 0.01);
    d.GelVer4 = D(LD(d.VerDil4) * R4 * 0.01);
    // Above L4 the percent is R4 plus five points.
    d.GelVer5 = D((LD(R4) + 5) * d.VerDil5 * 0.01);
    d.Vergi = Yuvarla2V(true, D(LD(d.GelVer1) + d.GelVer2 + d.GelVer3 + d.GelVer4 + d.GelVer5), 1);
    return d;
}

double IadeDilimHesapla(const Parametreler& p, double x) {
    if (!(x > 0)) return 0.0;  // no receipts, no refund
    LD toplam = 0;
    LD alt = 0;
    for (std::size_t i = 0; i < p.VerIad.size(); ++i) {
        const LD ust = p.VerIad[i].limit;
        // Each bracket takes the part of x between the previous limit and its own, clamped to
        // zero. For example, with limits 100 and 200 and x=150, the slices are 100 and 50.
        const LD dilim = std::clamp(LD(x) - alt, LD(0), std::max(ust - alt, LD(0)));
        toplam += D(dilim * p.VerIad[i].oran * 0.01);
        alt = std::max(alt, ust);
    }
    const LD ustDilim = std::max(LD(x) - alt, LD(0));
    // Whatever lies above the highest limit seen is charged at the fourth bracket's percent plus
    // five, so VerIad must hold at least four rows.
    toplam += D(ustDilim * (LD(p.VerIad[3].oran) + 5) * 0.01);
    return Yuvarla2V(true, D(toplam), 1);
}

double EmekliTazminatTutari(const Parametreler& p, double x) {
    double r = 0;
    // The walk goes from the last row down, and a later match overwrites an earlier one, so the
    // first row whose limit exceeds x wins. For example, with limits 10, 20 and 30 and x=15, the
    // row with limit 20 is chosen.
    for (std::size_t i = p.EmKes.size(); i-- > 0;)
        if (p.EmKes[i].limit > x) r = p.EmKes[i].tutar;
    return r;
}

double EmekliTazminatOrani(const Parametreler& p, double x) {
    double r = 0;
    for (std::size_t i = p.EmKes.size(); i-- > 0;)
        if (p.EmKes[i].limit > x) r = p.EmKes[i].oran;
    return r;
}

}  // namespace qx
