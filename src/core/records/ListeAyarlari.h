#pragma once
// The print settings of the list being printed, read from "ListeBil.DB" of the base data
// folder. The main screen keeps one of these for the whole run; list screens set the list
// name and read the settings before they print.
#include <string>

namespace qx {

class Depo;

struct ListeAyarlari {
    std::string SeciliListeAdi;        // the list's identifier, `ListeAdi` of its row
    int ListeKopyaSayisi = 1;          // copies to print
    std::string ListeSayfaAltiMesaji;  // text at the foot of each page
    int ListeOlcegi = 100;             // print scale in percent
};

// Reads the row of a.SeciliListeAdi: ListeKopyaSayisi := KopyaSayisi (at least 1),
// ListeSayfaAltiMesaji := SayfaAltiMesaji, ListeOlcegi := Sigdir + 100. When the table or
// the row cannot be read: one copy, no page-foot text, the scale left as it was; the
// result is then false.
bool ListeAyarOku(Depo& temelKlasor, ListeAyarlari& a);

}  // namespace qx
