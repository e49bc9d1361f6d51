#pragma once
// Amounts of the voucher lines ("NakitBil.DB") of the payroll program's payment orders.
#include <string_view>

namespace qx {

class Depo;
class Imlec;

// Selects the voucher lines with the filter text (e.g. "SiraNO  =  26 And NakitNo =  54") and
// writes Borc := borc and Alacak := alacak into the first of them (in key order). The row
// is stored at once. False when the filter selects no line (nothing is written).
bool NakitTutarYaz(Depo& kurumKlasoru, std::string_view filtre, double borc, double alacak);
// The same over a cursor the caller keeps open on "NakitBil.DB": the cursor is refiltered
// and left standing on the line written.
bool NakitTutarYaz(Imlec& nakitBil, std::string_view filtre, double borc, double alacak);

}  // namespace qx
