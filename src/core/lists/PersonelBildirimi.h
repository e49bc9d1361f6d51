#pragma once
// The personnel notification's table I: the month's head counts and totals the clerk types
// in the notification's dialog, kept in the institution's row ("BnSnEdOn.DB": PerSayisi1..4,
// TahakTop1..4, EleGecen1..4) so the next month starts from them.
#include <array>
#include <string>

#include "report/model/Belge.h"

namespace qx {

class Depo;
struct ListeBaglami;

// The captions of the four rows of table I, in order.
extern const std::array<const char*, 4> kPersonelBildirimSatirlari;

struct PersonelBildirimTablosu {
    std::array<double, 4> sayi{}, tahakkuk{}, eleGecen{};
};

// A missing institution row is an error naming it.
PersonelBildirimTablosu personelBildirimTablosuOku(Depo& bordro, const std::string& klasor);
void personelBildirimTablosuYaz(Depo& bordro, const std::string& klasor,
                                const PersonelBildirimTablosu& t);

// "S1;S2;S3;S4/T1;T2;T3;T4/E1;E2;E3;E4" (counts, accruals, net totals; decimal comma or
// point) as the command line gives table I; a malformed text is an error showing it.
PersonelBildirimTablosu personelBildirimTablosuCoz(const std::string& metin);

// The notification of the period (persons with BuAykiRapor above 0 in table II).
rapor::Belge personelBildirimi(const ListeBaglami& b);

}  // namespace qx
