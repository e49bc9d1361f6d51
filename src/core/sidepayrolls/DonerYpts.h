#pragma once
// The revolving fund distribution as the performance tracking service wants it: one
// person record per person of the distribution, filled field by field from the
// distribution's row and its computed figures, and the institution record.
#include <optional>
#include <string>
#include <vector>

#include "exchange/YptsIstemcisi.h"
#include "sidepayrolls/DonerSermaye.h"

namespace qx {

// The identity number as the service's 64-bit number (0 when it is not a number).
int64_t yptsTcNo(const std::string& tc);

// The person records of the distribution's persons (every person of the period; only the
// one with that identity number when `tc` is given). `kurumKodu`: the institution's code
// at the service, also the user name of the calls.
std::vector<YptsKayit> yptsPersonelKayitlari(Depo& veri, const Parametreler& p,
                                              const DonerSecenekleri& s, const DonerKurum& k,
                                              int64_t kurumKodu,
                                              const std::optional<std::string>& tc = std::nullopt);
// The read request of a person record.
YptsKayit yptsPersonelOkuma(const YptsKayit& personel);

// The institution record: hospital type "H4", the hospital point average, the income
// decided for distribution, the gross distributed (the distribution's total) and the
// coefficient; the management coefficients are 0 until typed.
YptsKayit yptsKurumKaydi(const DonerHesabi& h, int64_t kurumKodu);

}  // namespace qx
