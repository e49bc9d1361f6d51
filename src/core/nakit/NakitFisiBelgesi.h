#pragma once
// A cash voucher printed as a payment order ("ÖDEME   EMRİ   BELGESİ") on the payroll's form:
// the voucher's own header, its lines in order filled to at least 27 rows by the closing "."
// line, its totals and sentences, and the examiners' block.
//
//   qx::NakitFisiBelgesi b = qx::nakitFisiBelgesiHazirla(nakitDeposu, no, {});
//   if (!b.dengeUyarisi.empty()) ...  // told before printing
//   qx::rapor::pdfYaz(b.sonuc.belge, "nakit.pdf");
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Tarih.h"
#include "nakit/NakitFisi.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace qx {

class Depo;

inline constexpr const char* kNakitBelgeBasligi = "ÖDEME   EMRİ   BELGESİ";
inline constexpr const char* kKapanisMetni = ".";

struct NakitFisiBaskisi {
    Tarih bugun;  // empty: today
    // The four date labels (drawn up, approved, accounting, accrual) as "GG.AA.YYYY";
    // empty: bugun. The form prints "......." and the label's month and year.
    std::array<std::string, 4> tarihler;
};

struct NakitFisiBelgesi {
    OdemeEmriSonucu sonuc;       // the document, its rows (fillers included) and footer texts
    NakitFisToplamlari toplamlar;
    int butceYili = 0;
    std::size_t satirSayisi = 0;  // the voucher's lines with the closing "." line
    std::string dengeUyarisi;     // empty when debit and credit agree
};

// The budget year of a voucher: the year of its basis document's date, else of the drawn-up
// date, else today's. A December voucher printed in January stays in its own year.
int nakitFisiButceYili(const NakitFisi& f, const std::string& duzenlemeTarihi, const Tarih& bugun);

// Reads the voucher and its lines as stored (nakitFisiHesapla keeps them computed) and lays
// out the document. The closing "." line is the form's filler: it is printed, not stored.
NakitFisiBelgesi nakitFisiBelgesiHazirla(Depo& nakit, int64_t no, const NakitFisiBaskisi& b);

// " Yukarıda yazılı  " + the budget expense in words + " Bütçe Gideri tahakkuk ...".
std::string nakitTahakkukCumlesi(double butceBorcT);

// "1.250   50": an amount in the form's lira and kuruş columns; "" for zero.
std::string nakitTutarMetni(double x);

}  // namespace qx
