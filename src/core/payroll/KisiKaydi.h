#pragma once
// Saving one person's payroll results: the personnel row's result columns and the month's
// amounts in the yearly deduction history "Kesinti.DB".
#include <string>
#include <utility>
#include <vector>

#include "engine/MaasSonucu.h"
#include "engine/Toplamlar.h"

namespace qx {

class Imlec;
class KesintiYazici;

struct KisiSonuclari {
    int ay = 0, yil = 0;
    bool farkModu = false;      // difference payroll: the difference columns and kinds
    MaasSonucu aylik;           // the person's monthly result
    TerfiToplamlari terfi;      // running totals from the month, promotion rows added
    double terfiSagPrKen5 = 0;  // the promotion rows' employee health premium
    // The columns the engine hands back for the row (allowance month, OHalTaz, ...).
    std::vector<std::pair<std::string, double>> geriYazilanlar;
};

// Writes the results into the cursor's current row (and saves it) and the month's amounts
// into "Kesinti.DB" through the writer. The caller holds the transaction.
void kisiSonuclariniKaydet(KesintiYazici& kesinti, Imlec& per, const KisiSonuclari& k);

}  // namespace qx
