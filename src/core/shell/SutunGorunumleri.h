#pragma once
// The personnel list's column views: each context-menu command of the list shows a set of
// personnel fields beside the names for editing in place. The views, and what happens when
// a value is typed into a cell (parsing by the column's type, the minimum living allowance
// recomputed, dates normalised), live here so the command line reaches the same rules.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Deger;
class Depo;
struct Donem;

struct GorunumSutunu {
    std::string alan;    // personnel field
    std::string baslik;  // caption above the column
};

struct SutunGorunumu {
    std::string komut;  // the list menu's caption
    std::string anahtar;  // short name for the command line ("banka", "matrah", ...)
    std::vector<GorunumSutunu> sutunlar;
};

// The six views, in the order of the list's context menu.
const std::vector<SutunGorunumu>& SutunGorunumleri();
// By menu caption or command-line name; nullptr when none.
const SutunGorunumu* sutunGorunumuBul(std::string_view komutVeyaAnahtar);

// What a cell shows for the field's stored value: numbers with a decimal comma (whole
// numbers without decimals), dates as "GG.AA.YYYY", text as stored.
std::string gorunumDegerMetni(std::string_view alan, const Deger& deger);
std::string gorunumHucreMetni(Depo& veri, const std::string& perTablo, int64_t perKodu,
                              std::string_view alan);

// A value typed into the cell of the person's field, saved. Numbers take a decimal comma
// or point ("1234,56"); an empty cell is 0. A date is normalised as typed dates are
// ("15052012" -> "15.05.2012"). When IadeEsasTutA, TopCocukSay or EsDurumu change and the
// period year is after 2007, the minimum living allowance of the row is recomputed (the
// rate itself from the family data unless IadeEsasTutA was typed). A value that does not
// fit the field is refused (Hata naming the field) and nothing is written.
void gorunumHucresiYaz(Depo& veri, const Donem& d, const Parametreler& p, int64_t perKodu,
                       std::string_view alan, std::string_view metin);

}  // namespace qx
