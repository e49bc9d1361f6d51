#pragma once
// The payroll period: choosing month and year, creating the new year's personnel table in
// January, and carrying every personnel row into the chosen month with promotion detection.
// Entering a period is all or nothing: when anything fails, no row is left carried.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/Parametreler.h"
#include "shell/Terfi.h"

namespace qx {

class Depo;
class Klasorler;

struct Donem {
    int SeciliAy = 0;      // 1..12
    std::string AyMetni;   // "01".."12"
    std::string YilMetni;  // as typed
    int SeciliYil = 0;
    std::string PerTabloAdi;  // "Per" + YilMetni + ".DB"
    double BrutAsgUcret = 0;  // from "Ayarlar.INI"
};

// Checks month and year text and fills the names; a year that is not a four-digit number is
// an error the clerk can correct.
Donem donemOlustur(int ay, const std::string& yilMetni);

// The years the period panel lists: "1997" up to 2020, or up to next year when that is
// later (a typed year is accepted as well).
std::vector<std::string> donemYillari(int buYil);

// "Vergi İade Bordrosu" before 2008, "Asgari Geçim İndirimi Bordrosu" from then on.
const char* iadeBordrosuBasligi(int yil);

// The personnel list's filter once a period is open: active persons only (its first part
// is kBordroIciFiltresi).
inline constexpr const char* kPersonelListeFiltresi =
    "(GeciciKod < 1000000000) And ( (Durum= 'E*' ) OR Durum= 'H*' ) ";

// DaireAdi + "   " + month name + " . " + year + "  Bordrosu ".
std::string donemBasligi(const std::string& daireAdi, const Donem& d);

// The year's gross minimum wage from "Ayarlar.INI", section YilMetni + "YILI", key
// "BrutAsgUcret". A missing section is created with an empty value; a missing or
// unreadable value gives 0.
// With `yalnizOku` the file is left untouched (a missing section is not written).
double BrutAsgUcretOku(const std::filesystem::path& ayarlarIni, const std::string& yilMetni,
                       bool yalnizOku = false);

// January only: when the year's table is missing (or an empty file left by an interrupted
// attempt), copies last year's table, layout and rows, in one transaction. Returns true
// when a copy was made. A missing source is an error naming it.
bool YeniYilDosyasiOlustur(Depo& veri, const Donem& d);

struct TerfiBildirimi {
    int64_t PerKodu = 0;
    std::string Adi, SoyAdi;
    TerfiDurumu durum;
};

struct DevirOzeti {
    std::size_t satirSayisi = 0;  // rows kept in the table
    std::size_t devredilen = 0;   // rows carried into the period
    std::size_t silinen = 0;      // removed persons deleted at the turn of the year
    std::size_t terfiSatiriSilinen = 0;
    std::vector<TerfiBildirimi> terfiler;  // rows with a promotion due this month
};

// Called after each personnel row has been written (its 0-based place in table order and
// the row as written). It may throw: the whole pass is then undone.
using DevirKancasi = std::function<void(std::size_t sira, const Satir& satir)>;

// The pass over the period's personnel table: numbers the rows, carries every row of an
// earlier period into the month, deletes the promotion rows of each carried person, and looks
// for due promotions. The balances fall by what "Kesinti.DB" records as withheld in the month
// each row leaves. The caller holds the transaction, with the personnel table, "TerfiBrd.DB"
// and "Kesinti.DB" (when they exist) among its files.
DevirOzeti PerDosOku(Depo& veri, const Donem& d, const Parametreler& p,
                     const DevirKancasi& kanca = {});

struct DonemGirisi {
    bool tabloVar = false;  // false: the year's personnel table is missing, nothing changed
    bool yeniYilOlustu = false;
    Donem donem;
    DevirOzeti ozet;
    std::vector<std::string> uyarilar;  // upgrade problems the period was entered despite
};

// Entering a period for the institution whose folder store is `veri` (the base data folder's
// store `bordro` may be the same object when the institution uses the base folder):
// table upgrade, then in one transaction the new year's table (January), the month's day
// count in "SabitBil.DB", the pass over the personnel rows and the payroll summary carry in
// the institution's row of "BnSnEdOn.DB"; the minimum wage from "Ayarlar.INI" only once the
// period is in. p.BuAyinGunSayisi is updated.
DonemGirisi DonemeGir(const Klasorler& klasorler, Depo& bordro, Depo& veri,
                      const std::string& kurumKlasoru, Parametreler& p, int ay,
                      const std::string& yilMetni, const DevirKancasi& kanca = {});

}  // namespace qx
