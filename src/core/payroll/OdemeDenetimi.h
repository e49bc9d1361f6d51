#pragma once
// Plausibility before payment: a person whose figures cannot be right stops the payroll and
// the bank file, with a message naming the person and the field, before anything is saved
// or written. Money once paid out is hard to get back.
#include <string>

#include "foundation/Satir.h"
#include "settings/Parametreler.h"

namespace qx {

// The highest net a person can be paid in one month: 20 times the gross minimum wage of
// the parameters ("AsgariUcret"); 0 (no ceiling) when the parameters carry no minimum wage.
double netTavani(const Parametreler& p);

// Throws Hata naming the person (Adi SoyAdi, PerKodu) and the field when the row's inputs
// are outside their ranges (GirdiDenetimi.h), when the net is below zero (unless negative
// amounts are allowed, as in a difference payroll), or above `tavan` (netTavani; 0: none).
// `alan` names the field the net is saved to (a difference payroll saves "FarkNetUcr").
void odemeDenetle(const Satir& personel, double net, double tavan, bool eksiOlabilir = false,
                  const std::string& alan = "NetMaasi");

// The period guard: a row that was not carried into month `ay` of `yil` (its Ay/Yil differ)
// would pay or record another month's amounts. Throws Hata naming the person and both
// periods; `ne` is what cannot be done ("banka dosyası", "bordrosu").
void donemDenetle(const Satir& personel, int ay, int yil, const std::string& ne);

}  // namespace qx
