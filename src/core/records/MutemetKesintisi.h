#pragma once
// The paymaster (mutemet) deduction of a payment: a percentage of the amount when the
// institution sets one, otherwise the person's first eight free deductions except the
// medicine and co-payment deductions, which the salary has already taken.
#include "engine/Yuvarlama.h"
#include "foundation/Satir.h"
#include "settings/Parametreler.h"

namespace qx {

// Before rounding: 0 when bayrak is false; tutar x MutemedKesYuz / 100 when MutemedKesYuz
// is above 0; otherwise Kesinti1 + .. + Kesinti8 of the personnel row without Kesinti6 and
// Kesinti7.
double MutemetKesintisiTabani(bool bayrak, double tutar, const Parametreler& p,
                              const Satir& personel);

// The deduction, rounded as the engine rounds tax amounts. Callers link the engine.
inline double MutemetKesintisi(bool bayrak, double tutar, const Parametreler& p,
                               const Satir& personel) {
    return Yuvarla2V(bayrak, MutemetKesintisiTabani(bayrak, tutar, p, personel),
                     p.YuvarlamaCarpani);
}

}  // namespace qx
