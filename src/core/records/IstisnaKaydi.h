#pragma once
// The per-person, per-month record of the minimum-wage exemption used. One month's exemption
// is shared by every payment of that month (salary, difference payroll, extra lessons, duty,
// overtime, revolving fund, promotion differences): each payment records what it used, and
// each takes only what the others left, so that no month's exemption is used twice.
//
// The amounts live in the yearly records "Kesinti.DB" (one row per person, year and kind, one
// column per month), two kinds per kind of payment: "GI" + letter for the income tax
// exemption, "DI" + letter for the stamp duty exemption. A payment computed again overwrites
// its own record and reads only the others'.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/GuncelHukuk.h"

namespace qx {

class Depo;
class KesintiYazici;

enum class IstisnaOdemesi : char {
    Maas = 'M',          // the monthly salary payroll
    MaasFarki = 'F',     // the difference payroll of the salary
    EkDers = 'E',        // extra lessons
    Nobet = 'N',         // duty payroll
    FazlaMesai = 'S',    // overtime
    DonerSermaye = 'D',  // revolving fund
    TerfiFarki = 'T',    // promotion differences paid on their own
    IcapNobeti = 'I',    // the duty payroll's on-call mode, paid apart from the duty shifts
    EkOdeme = 'O',       // the supplementary payment
    DonerSabitOdeme = 'B',  // the revolving fund's fixed payment
};

std::string GelirIstisnasiTuru(IstisnaOdemesi o);  // "GIM", ...
std::string DamgaIstisnasiTuru(IstisnaOdemesi o);  // "DIM", ...

// What the person's payments of the month other than `haric` used. A folder without
// "Kesinti.DB" has used nothing.
IstisnaTutari DigerOdemelerinIstisnasi(Depo& kurumKlasoru, int64_t kodu, int yil, int ay,
                                       IstisnaOdemesi haric);

// The same for every person of the folder at once (PerKodu -> amounts), for a payroll run.
std::unordered_map<int64_t, IstisnaTutari> AyinDigerIstisnalari(Depo& kurumKlasoru, int yil, int ay,
                                                                IstisnaOdemesi haric);

// Records what the payment used in the month; the caller holds the transaction.
void IstisnaKullaniminiYaz(KesintiYazici& yazici, int64_t kodu, int yil, int ay,
                           IstisnaOdemesi odeme, const IstisnaTutari& kullanilan);

}  // namespace qx
