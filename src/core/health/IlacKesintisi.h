#pragma once
// The month's medicine deduction lines ("IlacKesLs.DB", institution folder): which person
// owes how much to which pharmacy. A line carries copies of the pharmacy's and the person's
// data as they stood when it was stored, so the lists print what was true then.
//
// The amount the salary engine deducts is the personnel field Kesinti6, which the clerk
// keeps; the per-person sum of the lines is only shown next to it (IlacToplami).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "health/Eczane.h"
#include "health/KesintiAktarimi.h"

namespace qx {

class Depo;
class Satir;

inline constexpr const char* kIlacKesintiDosyasi = "IlacKesLs.DB";

struct IlacKesintiSatiri {
    int64_t satirNo = 0;  // the line's place in the table (it has no key); 0 before storing
    int64_t EEczaneNo = 0;
    std::string EEczaneAdi, EEczaciAdi, EEczVergiNo, EEczBanSubKodu, EEczBanHesNo, EBankaAdi;
    int64_t EPerKodu = 0;
    std::optional<int64_t> EPersonelNo;  // empty when the person's PersonelNo is no number
    std::string EVergiKimNo, EAdi, ESoyAdi;
    double IlacTutari = 0;
    int Ay = 0, Yil = 0;  // the payroll month the line was entered for
    // The grid's pharmacy column: the pharmacy's name as it is now (empty when the pharmacy
    // was removed), not the copy.
    std::string EczaneAdi;

    std::string AdiSoyAdi() const { return EAdi + " " + ESoyAdi; }
};

// The copies a stored line takes: the pharmacy's fields from the pharmacy row, the person's
// from the personnel row (a PersonelNo that is no whole number is left out).
void eczaneKopyala(IlacKesintiSatiri& s, const EczaneBilgisi& e);
void kisiKopyala(IlacKesintiSatiri& s, const Satir& personel);

// Appends a line for the person of `personel` at the pharmacy `eczaneNo`, the amount
// rounded to the cent. Returns the stored line. Hata for an unknown pharmacy or an amount
// that is not a number. The line belongs to the payroll month `donem`.
IlacKesintiSatiri IlacKesintisiEkle(Depo& veri, Depo& temel, int64_t eczaneNo,
                                    const Satir& personel, double tutar,
                                    const SaglikDonemi& donem = {});

// Stores a line again, as moving off it in the grid does: the pharmacy copies are refreshed
// from the pharmacy row (eczaneNo, or the line's own pharmacy; a line whose pharmacy was
// removed keeps its copies), the person copies only when a person is given, the amount
// (rounded to the cent) only when given.
IlacKesintiSatiri IlacKesintisiDuzelt(Depo& veri, Depo& temel, int64_t satirNo,
                                      std::optional<int64_t> eczaneNo, const Satir* personel,
                                      std::optional<double> tutar);

void IlacKesintisiSil(Depo& veri, int64_t satirNo);
// Empties the whole table ("Tüm Personele Ait İlaç Bilgilerini   SİL"), once a month.
void IlacKesintileriniSil(Depo& veri);

// The lines in table order, the grid's pharmacy column looked up in `temel`; with a period,
// only that month's lines (and undated ones).
std::vector<IlacKesintiSatiri> IlacKesintileri(Depo& veri, Depo& temel,
                                               const SaglikDonemi& donem = {});

// The per-person sum of the main screen: SUM(IlacTutari) of the lines with EPerKodu.
double IlacToplami(Depo& veri, int64_t perKodu, const SaglikDonemi& donem = {});
// The same for everybody at once: PerKodu -> sum.
std::map<int64_t, double> IlacToplamlari(Depo& veri, const SaglikDonemi& donem = {});

}  // namespace qx
