#include "engine/Yuvarlama.h"

namespace qx {

namespace {

using LD = long double;

// The cent as the nearest double, as the stored constant always was.
constexpr double kKurus = 0.01;

double yuvarla(double tutar, double carpan, LD durtme) {
    if (tutar < 0) {
        // Truncation toward zero would round -10.00 to -9.99: a negative amount is rounded
        // as its positive mirror instead.
        const double r = -yuvarla(-tutar, carpan, durtme);
        return r == 0 ? 0.0 : r;
    }
    const double v = static_cast<double>((static_cast<LD>(tutar) + durtme) * carpan);
    const LD q = static_cast<LD>(v) / static_cast<LD>(kKurus) + 0.5L;
    const long long n = static_cast<long long>(q);  // truncation toward zero
    return static_cast<double>(static_cast<LD>(n) * static_cast<LD>(kKurus));
}

}  // namespace

double Yuvarla2(bool bayrak, double tutar, double carpan) {
    return bayrak ? yuvarla(tutar, carpan, 0.000000001L) : 0.0;
}

double Yuvarla2V(bool bayrak, double tutar, double carpan) {
    return bayrak ? yuvarla(tutar, carpan, 0.00001L) : 0.0;
}

}  // namespace qx
