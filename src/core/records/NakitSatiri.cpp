/*
 * Writes Borc and Alacak into the first voucher line a filter selects, over a cursor the caller
 * keeps or one opened on "NakitBil.DB" for the call.
 */
#include "records/NakitSatiri.h"

#include <string>

#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

bool NakitTutarYaz(Imlec& nakitBil, std::string_view filtre, double borc, double alacak) {
    nakitBil.filtreKoy(std::string(filtre));
    // When no line matches, the call returns before duzenle, so nothing changes.
    if (nakitBil.bosMu()) return false;
    nakitBil.duzenle();
    nakitBil.yaz("Borc", Deger(borc));
    nakitBil.yaz("Alacak", Deger(alacak));
    nakitBil.kaydet();
    return true;
}

bool NakitTutarYaz(Depo& depo, std::string_view filtre, double borc, double alacak) {
    Imlec nakitBil(depo, "NakitBil.DB");
    return NakitTutarYaz(nakitBil, filtre, borc, alacak);
}

}  // namespace qx
