#pragma once
// The revolving fund distribution as the performance tracking exchange takes it: each
// person of the distribution becomes one row of the month's personnel table, filled from
// the distribution's row and its computed figures (exchange/YptsAylik.h does the rest).
#include <string>
#include <vector>

#include "exchange/YptsAylik.h"
#include "sidepayrolls/DonerSermaye.h"

namespace qx {

// The personnel month table's values of every person of the distribution (GeciciKod <
// 9999, the screen's order `siralama`), rows with no extra payment included. A row of
// another period is refused: an earlier month is never filled from today's figures.
std::vector<YptsPersonelDegerleri> yptsAktarimSatirlari(Depo& veri, const Parametreler& p,
                                                         const DonerSecenekleri& s,
                                                         const DonerKurum& k,
                                                         const std::string& siralama = "SiraNo, PerKodu");

}  // namespace qx
