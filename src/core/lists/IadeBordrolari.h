#pragma once
// The tax refund payroll (payroll years up to 2007) and the minimum living allowance payroll
// (from 2008): the persons whose current month column is above 0, twenty to a page with the
// running totals under every twentieth row and under the last. Also the allowance's rate
// recomputation for every person and the year's gross minimum wage in "Ayarlar.INI".
#include <filesystem>
#include <string>

#include "report/model/Belge.h"

namespace qx {

class Depo;
struct ListeBaglami;
struct Parametreler;

inline constexpr int kIadeSayfaSatiri = 20;

// The month's refund list (VergiIadesiHesapla on each row; nothing is written).
rapor::Belge vergiIadeBordrosu(const ListeBaglami& b);
// The allowance list; `brutAsgUcretMetni` is printed in the header as typed.
rapor::Belge agiBordrosu(const ListeBaglami& b, const std::string& brutAsgUcretMetni);

// "Hesapla": the allowance of every person of the period's table recomputed from
// `brutAsgUcret` (the rate too, from marital status, spouse and children, when oranlarDa;
// otherwise the typed rate stays). One transaction. Returns the number of rows.
long agiHesapla(Depo& veri, const Parametreler& p, int ay, int yil, double brutAsgUcret,
                bool oranlarDa);

// The year's gross minimum wage as the settings file keeps it (section year + "YILI", key
// "BrutAsgUcret"), and writing it back as typed.
std::string brutAsgUcretMetni(const std::filesystem::path& ayarlarIni, int yil);
void brutAsgUcretYaz(const std::filesystem::path& ayarlarIni, int yil, const std::string& metin);

// The help text file of the allowance screen ("AGIYardimi.Rtf" in the base data folder).
inline constexpr const char* kAgiYardimDosyasi = "AGIYardimi.Rtf";

}  // namespace qx
