#pragma once
// What the documents of this folder share: the text styles, and for the portrait lists the
// page, the column grid, the header bands and the signature block of the clerk and the
// authorising officer.
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "report/model/Rapor.h"
#include "settings/Parametreler.h"

namespace qx::dikey_liste {

inline constexpr double kKenar = 8;
inline constexpr double kGenislik = 194;  // 210 - 2 x 8

struct Sutun {
    double x, gen;
    const char* baslik;
};

rapor::MetinStili stil(double punto, rapor::Hiza hiza = rapor::Hiza::Sol, bool kalin = false);
// The same, shrinking a text that is wider than its box.
rapor::MetinStili sigenStil(double punto, rapor::Hiza hiza = rapor::Hiza::Sol,
                            bool kalin = false);

// A person's name in its cell: bold, shrinking as far as the longest name needs so that the
// surname is never cut.
rapor::MetinStili adStili(double punto);

// A portrait A4 report with the lists' margins.
rapor::SayfaDuzeni sayfaDuzeni();

// Page header: the title, `sol` (the office) on the left, `sag` (the period) on the right and
// the page number under it.
void sayfaBasligiKur(rapor::Rapor& r, std::string baslik, std::string sol, std::string sag);
// Column header: grey, framed, captions wrapped into their columns.
void sutunBasligiKur(rapor::Rapor& r, std::span<const Sutun> sutunlar, double yuk);
// A row's lines, grey on every second row.
void satirIzgarasi(rapor::BantCizimi& c, std::span<const Sutun> sutunlar, double yuk, bool gri);
// One cell on line `satir` of a row.
void hucre(rapor::BantCizimi& c, const Sutun& s, int satir, double satirYuk, std::string metin,
           const rapor::MetinStili& st);
// "Düzenleyen" and "Gerçekleştirme Yetkilisi" with their names and titles, from x, y on.
void imzalar(rapor::BantCizimi& c, const Parametreler& p, double x, double y, double aralik);

// The report's record source over `n` records: `i` is the current one.
std::function<bool()> sirayla(std::size_t& i, std::size_t n);

}  // namespace qx::dikey_liste
