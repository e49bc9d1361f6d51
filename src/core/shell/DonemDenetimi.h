#pragma once
// Checks made before a period is entered, so that the clerk is asked or warned while nothing
// has changed yet:
// - the order of periods: a month earlier than the one the personnel rows already hold
//   (the payrolls would be made from later values), or a month after a gap (the promotions
//   due in the skipped months would never be found);
// - January without the new year's figures: the year's gross minimum wage, income tax
//   brackets and January coefficients. The brackets and coefficients carry no year of their
//   own, so every period entry records the ones in use under the year's section of
//   "Ayarlar.INI"; in January they are compared with what the past year recorded.
#include <optional>
#include <string>
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Kabuk;
class Depo;

// Months are counted as year * 12 + (month - 1).
struct DonemSirasi {
    enum class Durum { Uygun, Geri, Atlama };
    Durum durum = Durum::Uygun;
    std::optional<int> tutulan;  // the latest period any personnel row holds
    std::string mesaj;           // for Geri and Atlama: what would go wrong
};

// The period the personnel rows hold (the latest Ay/Yil of any row) in the chosen year's
// table, or in January without it, in last year's; none when there is no table or no row.
std::optional<int> tutulanDonem(Depo& veri, int ay, int yil);

// Compares the chosen period with the one the rows hold.
DonemSirasi donemSirasiniDenetle(std::optional<int> tutulan, int ay, int yil);

// For Geri and Atlama: the period the rows can be taken into without skipping or going back
// (the one they hold, or the month after it), named for the clerk ("Şubat 2027").
std::string uygunDonemAdi(const DonemSirasi& d);

// The new year's figures missing in January (empty in other months and when all are there),
// each named for the clerk. `oncekiKayit`: the figures recorded for last year (see
// yilBilgileriMetni), empty when none was recorded.
std::vector<std::string> eksikYilBilgileri(const Parametreler& p, double brutAsgUcret, int ay,
                                           int yil, const std::string& oncekiDilimler,
                                           const std::string& oncekiKatsayilar);

// The recorded forms of the brackets and of the January coefficients.
std::string vergiDilimleriMetni(const Parametreler& p);
std::string ocakKatsayilariMetni(const Parametreler& p);

struct DonemDenetimi {
    DonemSirasi sira;
    std::vector<std::string> eksikler;  // January without the year's figures
    // One text for the clerk (empty when there is nothing to say).
    std::string eksikMesaji(int yil) const;
};

// Everything above for the shell's current institution; changes nothing. A year text that
// is not a number is left to the period entry to report.
DonemDenetimi donemiDenetle(Kabuk& kabuk, int ay, const std::string& yilMetni);

// After a period was entered: records the figures in use under the year's section.
void yilBilgileriniKaydet(Kabuk& kabuk, const std::string& yilMetni);

}  // namespace qx
