#pragma once
// The engine's rounding to cents. Every stored pay item goes through one of these; nothing
// is rounded implicitly. The arithmetic is done in x87 extended precision, with a small
// nudge before the half-up truncation, so that published figures come out to the cent.
namespace qx {

// 0 when bayrak is false; otherwise (tutar + 1e-9) x carpan rounded half-up to the cent.
// A negative amount rounds as the mirror image of the positive one (-10.005 -> -10.01).
double Yuvarla2(bool bayrak, double tutar, double carpan);

// Like Yuvarla2 with a nudge of 1e-5: tax totals and pension compensation amounts.
double Yuvarla2V(bool bayrak, double tutar, double carpan);

// rounded(x) of the payroll rules: Yuvarla2(true, x, 1).
inline double Yuvarla(double x) { return Yuvarla2(true, x, 1.0); }

}  // namespace qx
