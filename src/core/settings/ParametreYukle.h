#pragma once
// The four loaders that read the parameter tables of the base data folder into Parametreler.
// A table that cannot be opened is an error naming the file; the parameters then keep
// what they held (each loader reads into a copy and assigns only when it succeeded).
#include <optional>
#include <string>
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Depo;

// Rows of "Tablo.DB" outside 1..15 x 1..9 are not stored; they are returned for a message.
struct TabloUyarisi {
    int derece = 0, kademe = 0;
    double gosterge = 0;
};

std::vector<TabloUyarisi> TabloDBOku(Depo& bordroKlasoru, Parametreler& p);
void SabitBilOku(Depo& bordroKlasoru, Parametreler& p);
void VergiOrnOku(Depo& bordroKlasoru, Parametreler& p);
// The KlasorAdi of the institution's row as the table holds it: the row whose KlasorAdi
// names the folder kurumKlasoru, without regard to letter case (as the folder itself is
// found); nullopt when no row does.
std::optional<std::string> kurumSatiriAdi(Depo& bordroKlasoru, const std::string& kurumKlasoru);

// The institution's row is the one kurumSatiriAdi finds. A folder without its row is an
// error naming it: the union and bank settings would silently be missing.
void BnSnEdOnBilOku(Depo& bordroKlasoru, const std::string& kurumKlasoru, Parametreler& p);

// All four, in their order, then the dated figures ("DonemBil.DB", DonemliDegerler.h).
Parametreler parametreleriYukle(Depo& bordroKlasoru, const std::string& kurumKlasoru);

}  // namespace qx
