#pragma once
// The texts and small rules of the monthly payroll that need no table: column captions by
// payroll type and year, the marital and child texts, the message line under a person, the
// label of a promotion row, the font size of the name cell, and what each person leaves in
// the yearly deduction history.
#include <array>
#include <string>
#include <string_view>

#include "engine/MaasSonucu.h"
#include "engine/Toplamlar.h"
#include "foundation/Satir.h"

namespace qx {

struct Parametreler;

// The 15 amount columns of the payroll, four caption lines each ("" = no caption).
inline constexpr int kBordroTutarSutunu = 15;
using SutunBasliklari = std::array<std::array<std::string, 4>, kBordroTutarSutunu>;

// Captions for the payroll type (BordroTuru), the institution's name (DaireAdi), the payroll
// year and the two pension rates of the parameters.
SutunBasliklari bordroSutunBasliklari(const Parametreler& p, int yil);

// Medeni hali texts: first the marital text (third line of the family column), then the
// child text (fourth line).
struct MedeniHalMetni {
    std::string medeni, cocuk;
};
MedeniHalMetni medeniHalMetni(std::string_view medeniHali, int cocukSay);

// The line under a person: disability or seniority promotion, grade promotion note and the
// partial-month text, joined by " - ".
std::string bordroMesajSatiri(const Satir& per, const MaasSonucu& s);

// "OCAK Ayı Terfi Farkı" ... for a promotion row's month and kind.
std::string terfiSatirEtiketi(int ay, std::string_view terfiTuru);

// The name cell's font: 8 pt, 7 pt when the name is wider than 120 units at 8 pt, 6 pt above
// 130. A unit is a screen pixel at 96 dpi; widths are those of the printed (bold) name.
inline constexpr double kAdPuntosu = 8;
double adGenisligi(std::string_view ad, double punto = kAdPuntosu);
double adPuntosu(std::string_view ad);

// What one person leaves in "Kesinti.DB" for the month. `aylik` is the person's monthly
// result, `terfi` the person's running totals (started at the monthly amounts, promotion
// rows added), `terfiSagPrKen5` the promotion rows' health premium, which the employee
// total carries but which is no pension contribution. Each kind holds the month's amount
// plus the promotion rows' amounts.
struct KesintiKaydi {
    const char* tur;
    double tutar;
};
std::array<KesintiKaydi, 8> kesintiKayitlari(const MaasSonucu& aylik, const TerfiToplamlari& terfi,
                                             double terfiSagPrKen5, bool farkModu);

}  // namespace qx
