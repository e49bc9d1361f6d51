#pragma once
// The difference payroll's settings: the month's day count, the days the difference pays,
// the percent of the net added, and which pay items are included. The dialog of the payroll
// screen and `maas-bordrosu --kip fark14|ozelfark` fill the same structure and hand it to
// the engine through farkAyarlariniUygula.
//
//   auto a = qx::farkAyarlariVarsayilan(p, 12, 2026, /*ozel=*/false);
//   qx::farkKutusuSec(a, "EmekliKesenegi", true);
//   qx::Parametreler calisma = qx::farkParametreleri(p, a);   // this run's day count
//   qx::Hesapla motor(calisma);
//   motor.AylikVarsayilanlar();
//   qx::BordroModuAyarla(motor, qx::BordroModu::Fark14);
//   qx::farkAyarlariniUygula(motor, a, p.BordroTuru);
#include <string>
#include <string_view>
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Hesapla;

// One check box of the dialog.
struct FarkKutusu {
    std::string anahtar;  // the include flag's name without "Dahil": "Taban", "EmekliKesenegi"
    std::string baslik;   // the caption for the institution's payroll type
    bool secili = false;
    bool etkin = true;  // false: the payroll type has no such item
};

struct FarkAyarlari {
    bool ozel = false;          // "Özel  Fark Bordrosu"
    int buAyinGunSayisi = 30;   // "Bu Ayın Gün Sayısı " (1..90), this run only
    int farkaEsGunSay = 14;     // "Farka Esas Gün Sayısı " (1..360)
    double faiz = 0;            // "Faiz": percent of the net added as NetYuzde
    std::vector<FarkKutusu> kutular;  // in the dialog's order
};

inline constexpr int kEnFazlaAyGunu = 90;
inline constexpr int kEnFazlaFarkGunu = 360;

// The dialog as it opens for the payroll month: the month's day count, 14 days (the whole
// month for the special difference payroll), no percent, the boxes checked and enabled as
// the payroll type (p.BordroTuru) asks.
FarkAyarlari farkAyarlariVarsayilan(const Parametreler& p, int ay, int yil, bool ozel);

// The box with this key; nullptr when there is none.
FarkKutusu* farkKutusu(FarkAyarlari& a, std::string_view anahtar);
const FarkKutusu* farkKutusu(const FarkAyarlari& a, std::string_view anahtar);

// Checks or clears a box. An unknown key, or a box the payroll type leaves disabled, is an
// error naming it.
void farkKutusuSec(FarkAyarlari& a, std::string_view anahtar, bool secili);

// The same for a comma-separated list of keys ("EmekliKesenegi,Artis"); blanks around a key
// are ignored, an empty list changes nothing.
void farkKutulariniSec(FarkAyarlari& a, std::string_view anahtarlar, bool secili);

// Refuses day counts and a percent outside their ranges, with the caption of the field.
void farkAyarlariDenetle(const FarkAyarlari& a);

// Copies the choices into the engine ("&TAMAM"): the include flags, the days of the
// difference and the percent. The engine's mode is the caller's (BordroModuAyarla).
void farkAyarlariniUygula(Hesapla& motor, const FarkAyarlari& a, std::string_view bordroTuru);

// The parameters of the run: a copy with this month's day count as chosen. The loaded
// parameters stay as they are, so the next run (or the monthly payroll) sees the real count.
Parametreler farkParametreleri(const Parametreler& p, const FarkAyarlari& a);

}  // namespace qx
