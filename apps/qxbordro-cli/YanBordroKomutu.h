#pragma once
// The four side payroll commands (ek-ders, nobet, fazla-mesai, ek-odeme) share one run:
// hours typed in, the payroll computed, saved, printed, its bank list and bank file.
#include "Komutlar.h"
#include "sidepayrolls/YanBordro.h"

namespace qxcli {

int yanBordroCalistir(qx::YanBordro bordro, Argumanlar& a);

}  // namespace qxcli
