#pragma once
// The dated figures of current law (gross minimum wage, the additional payment's indicator):
// the project's own rows with their sources, and the loader of "DonemBil.DB", the shared
// table in which the clerk keeps them (a new year's row is added there).
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Depo;

// ProjeMevzuatSatirlari() (Parametreler.h): the rows this release knows.

// Reads "DonemBil.DB" into p.Mevzuat, ordered by period. A data folder made before the table
// existed has no file: the project's own rows stand in for it then.
void DonemBilOku(Depo& bordroKlasoru, Parametreler& p);

// The row in force in the month: the latest row of the same year that starts on or before
// it; nullptr when the year has none.
const MevzuatSatiri* MevzuatSatiriBul(const std::vector<MevzuatSatiri>& satirlar, int yil, int ay);

}  // namespace qx
