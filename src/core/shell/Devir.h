#pragma once
// Carrying one personnel row into a new payroll month: previous-month values, monthly
// resets, tax bases rolled up, balances reduced, and in January the yearly figures
// cleared. Pure rules over a row; the period driver (Donem.h) applies them to the table.
#include "shell/YazilirSatir.h"

namespace qx {

enum class DevirSonucu {
    Devredildi,  // the row now belongs to the new month
    Silinecek,   // a removed person reached January: the caller deletes the row
};

// True when the row still belongs to an earlier period than (ay, yil).
bool devirGerekliMi(const Satir& per, int ay, int yil);

// What the saved payroll of the month being left withheld from the person: the "Icr" and
// "Bor" records of "Kesinti.DB" for that month (none saved: nothing withheld).
struct AyKesintileri {
    double icra = 0;
    double askBorcu = 0;
};

// The balances KalanIcra and KalanAskBorcu fall by what was withheld, not by the
// instalment: a month not paid (unpaid leave, a partial month) leaves the debt standing.
// CocukSay is cut down to maxCocukSay when that is set (above 0).
DevirSonucu YeniAyYilIslemleriniYap(YazilirSatir& per, int ay, int yil, double maxCocukSay,
                                    const AyKesintileri& kesilen = {});

// From 2008 on IadeEsasTutA holds the minimum living allowance rate in percent; in
// January a value above 100 is last year's tax base and is cleared.
void iadeEsasOcakKurali(YazilirSatir& per, int ay, int yil);

// A promotion date one year later (same day and month); 29 February stays as it is.
Tarih birYilSonra(const Tarih& t);

}  // namespace qx
