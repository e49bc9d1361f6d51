#pragma once
// The engine's rounding to cents. Every stored pay item goes through one of these; nothing
// is rounded implicitly. The arithmetic is done in x87 extended precision, with a small
// nudge before the half-up truncation, so that published figures come out to the cent.
namespace qx {

namespace yuvarlama_ayrinti {

using LD = long double;

// Truncation toward zero of 0 <= q, without converting to an integer (which would switch
// the x87 rounding mode on every call): adding 2^63 leaves no fraction bits in the 64-bit
// mantissa, so (q + 2^63) - 2^63 is q rounded to an integer, exactly; one step back when
// that went up.
inline LD kes(LD q) {
    constexpr LD kIkiUzeri63 = 9223372036854775808.0L;
    if (!(q < kIkiUzeri63 / 2)) return static_cast<LD>(static_cast<unsigned long long>(q));
    LD r = (q + kIkiUzeri63) - kIkiUzeri63;
    if (r > q) r -= 1;
    return r;
}

// The rule itself, for 0 <= tutar: v = (tutar + nudge) x factor stored as a double, then
// trunc(v / 0.01 + 0.5) x 0.01, all in extended precision.
inline double yuvarlaKesin(double tutar, double carpan, LD durtme) {
    // The cent as the nearest double, as the stored constant always was.
    constexpr LD kKurus = static_cast<LD>(0.01);
    const double v = static_cast<double>((static_cast<LD>(tutar) + durtme) * carpan);
    const LD n = kes(static_cast<LD>(v) / kKurus + 0.5L);
    return static_cast<double>(n * kKurus);
}

inline double yuvarla(double tutar, double carpan, LD durtme) {
    // Nothing rounds to 0: the nudge times any day factor stays far below half a cent.
    if (tutar == 0 && carpan < 1e6 && carpan > -1e6) return 0.0;
    // Truncation toward zero would round -10.00 to -9.99: a negative amount is rounded as
    // its positive mirror instead.
    if (tutar < 0) {
        const double r = -yuvarla(-tutar, carpan, durtme);
        return r == 0 ? 0.0 : r;
    }
    // Quick path in doubles: below 1e10 cents the estimate of v / 0.01 + 0.5 is off by less
    // than 1e-4, so when its fraction keeps 1e-3 away from a whole number its integer part
    // is the one the extended-precision rule gives. Otherwise (near a half cent) the rule
    // runs as it stands.
    const double x = (tutar + static_cast<double>(durtme)) * carpan * 100.0 + 0.5;
    if (x < 1e10) {
        const auto n = static_cast<long long>(x);
        const double kesir = x - static_cast<double>(n);
        if (kesir > 1e-3 && kesir < 1 - 1e-3)
            return static_cast<double>(static_cast<LD>(n) * static_cast<LD>(0.01));
    }
    return yuvarlaKesin(tutar, carpan, durtme);
}

}  // namespace yuvarlama_ayrinti

// 0 when bayrak is false; otherwise (tutar + 1e-9) x carpan rounded half-up to the cent.
// A negative amount rounds as the mirror image of the positive one (-10.005 -> -10.01).
inline double Yuvarla2(bool bayrak, double tutar, double carpan) {
    return bayrak ? yuvarlama_ayrinti::yuvarla(tutar, carpan, 0.000000001L) : 0.0;
}

// Like Yuvarla2 with a nudge of 1e-5: tax totals and pension compensation amounts.
inline double Yuvarla2V(bool bayrak, double tutar, double carpan) {
    return bayrak ? yuvarlama_ayrinti::yuvarla(tutar, carpan, 0.00001L) : 0.0;
}

// rounded(x) of the payroll rules: Yuvarla2(true, x, 1).
inline double Yuvarla(double x) { return Yuvarla2(true, x, 1.0); }

}  // namespace qx
