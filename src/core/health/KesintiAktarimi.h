#pragma once
// The health deduction lines by payroll month, and "Kesintilere Aktar": each person's sum
// of the month's medicine lines written into Kesinti6, of the month's co-payment lines into
// Kesinti7, the two fields the salary engine deducts. Without this the pharmacies are paid
// while nobody is charged.
//
// A line carries the month and year it was entered for (Ay, Yil). Lines from before those
// columns existed (Ay empty or 0) count in whatever month is worked on, as the table held
// only the current month then.
#include <cstdint>
#include <string>
#include <vector>

#include "store/Depo.h"

namespace qx {

struct SaglikDonemi {
    int ay = 0, yil = 0;  // ay 0: every line, whatever its month
};

// The SQL condition selecting the lines of the period in `dosya` (its alias or name as
// written in the query is not needed: bare column names), with its values bound into p;
// "" when every line counts (no period, or a table without the month columns).
std::string donemKosulu(Depo& veri, const char* dosya, const SaglikDonemi& d,
                        SqlParametreleri& p);

// Adds the month columns to a lines table made before they existed (no-op otherwise).
void donemSutunlariniEkle(Depo& veri, const char* dosya);

enum class AktarimTuru {
    Ilac,     // medicine lines -> Kesinti6, matched by PerKodu
    Muayene,  // co-payment lines -> Kesinti7, matched by identity number
};
const char* aktarimAlani(AktarimTuru t);  // "Kesinti6" / "Kesinti7"

struct AktarimSatiri {
    int64_t PerKodu = 0;
    std::string Adi, SoyAdi;
    double eski = 0, yeni = 0;
};

struct AktarimSonucu {
    std::vector<AktarimSatiri> degisenler;  // persons whose field changes, in SiraNo order
    // Lines whose person is not in the personnel table (a co-payment without an identity
    // number, a removed person): described for the clerk, charged to nobody.
    std::vector<std::string> eslesmeyenler;
    double toplam = 0;  // the sum of the period's lines that found their person
};

// Every person of the personnel table `perTablo` gets the sum of the period's lines (0
// without lines) in the field of `tur`. With yaz false nothing is written (what would
// change); with yaz true every change is written in one transaction.
AktarimSonucu KesintilereAktar(Depo& veri, const std::string& perTablo, const SaglikDonemi& d,
                               AktarimTuru tur, bool yaz);

}  // namespace qx
