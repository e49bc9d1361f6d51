#pragma once
// Bracket tax, tax refund brackets and the pension compensation table: the operations the
// side payrolls share with the salary engine.
#include "settings/Parametreler.h"

namespace qx {

struct GelirVergisiDilimleri {
    double VerDil1 = 0, VerDil2 = 0, VerDil3 = 0, VerDil4 = 0, VerDil5 = 0;
    double GelVer1 = 0, GelVer2 = 0, GelVer3 = 0, GelVer4 = 0, GelVer5 = 0;
    double VergiDilimOrani = 0;
    double Vergi = 0;  // rounded with Yuvarla2V
};

// buAy: this month's base; toplam: the year's cumulative base including it. The month's
// base is split between the bracket where the total ends and the one below it.
GelirVergisiDilimleri GelirVergisiHesapla(const Parametreler& p, double buAy, double toplam);

// Refund of a receipt total x over the four refund brackets (above the fourth: its percent + 5).
double IadeDilimHesapla(const Parametreler& p, double x);

// The pension compensation table, walked from the last row to the first: the amount (rate)
// of the last row so walked whose limit exceeds x; 0 when x reaches every limit.
double EmekliTazminatTutari(const Parametreler& p, double x);
double EmekliTazminatOrani(const Parametreler& p, double x);

}  // namespace qx
