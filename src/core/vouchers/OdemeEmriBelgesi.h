#pragma once
// The payment order document ("ÖDEME  EMRİ  BELGESİ") of one payroll kind's voucher lines,
// its year-end variants and the advance's accounting voucher ("MUHASEBE  İŞLEM  FİŞİ").
//
//   qx::OdemeEmriSecenekleri s;           // kind 1: the monthly payroll's lines
//   auto sonuc = qx::OdemeEmriBelgesiHazirla(bordroDeposu, kurumDeposu, "DEMO", s);
//   qx::rapor::pdfYaz(sonuc.belge, "odeme-emri.pdf");
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Tarih.h"
#include "report/model/Belge.h"
#include "vouchers/NakitSatirlari.h"

namespace qx {

class Depo;

enum class OdemeEmriCesidi {
    Normal,       // no box ticked
    Aralik15_31,  // "Nakit Fişi ( 15-31 Aralık )"
    Ocak1_14,     // "Nakit Fişi (1-14 Ocak )"
    Avans,        // "Avans Nakiti": the accounting voucher
};

// What the variant adds to the range restriction.
std::string cesitFiltresi(OdemeEmriCesidi c, const NakitAraligi& a);

inline constexpr const char* kOdemeEmriListeAdi = "Nakit";  // its row of "ListeBil.DB"
inline constexpr int kEnAzGovdeSatiri = 27;                 // the form's body never has fewer rows
inline constexpr int kOlceksizSatir = 28;                   // more lines than this shrink the page

// 100 for up to 28 lines, else 100 - ceil((lines - 28) x 1.15).
int odemeEmriOlcegi(std::size_t satirSayisi);

// The body rows the form prints for `satirSayisi` selected lines: the lines themselves, or
// 2 x lines - 3 on the 1-14 January voucher (its lower half is completed by hand), and never
// fewer than 27. Rows past the lines are printed empty.
int odemeEmriGovdeSatiri(OdemeEmriCesidi c, std::size_t satirSayisi);

// "......" and the month and year of the day: the dates the clerk completes by hand.
std::string bosTarihMetni(const Tarih& gun);

// A payee of the document other than the institution row's (a traveller): printed in the
// "İlgilinin" block, the row itself is left as it is.
struct OdemeEmriIlgilisi {
    std::string adiSoyadi, tcKimlikNo, bankaHesapNo;
};

struct OdemeEmriSecenekleri {
    int tur = 1;  // document kind (1, 2, 3, 5, 6)
    OdemeEmriCesidi cesit = OdemeEmriCesidi::Normal;
    Tarih bugun;  // the budget year and the default dates; empty: today
    // Drawn up, approved, accounting, accrual; empty: bosTarihMetni(bugun).
    std::array<std::string, 4> tarihler;
    std::optional<OdemeEmriIlgilisi> ilgili;  // empty: the institution row's payee
};

// One printed row: the line and the amounts it shows.
struct OdemeEmriSatiri {
    NakitSatiri satir;
    std::string metin;  // the line text as printed
    bool kalin = false;
    bool tutarsiz = false;         // a layout line (98 of its block): no amounts
    int64_t borc = 0, alacak = 0;  // shown amounts, in ten-thousandths of a lira
};

struct OdemeEmriSonucu {
    rapor::Belge belge;
    std::string baslik;  // "ÖDEME  EMRİ  BELGESİ" or "MUHASEBE  İŞLEM  FİŞİ"
    std::vector<OdemeEmriSatiri> satirlar;  // the selected lines, in print order
    int govdeSatiri = 0;                    // body rows, padding included
    // Printed totals (amounts of at least one kuruş), in lira.
    double borcToplami = 0, alacakToplami = 0;
    NakitToplamlari toplamlar;  // the table's sums of the range
    // The footer; empty texts where the variant leaves a cell empty.
    std::string tahakkukToplami, kesintiToplami, odenecek, vergiIndirimi;
    std::string yalnizCumlesi, tahakkukCumlesi;
    int duzeltilenHesap = 0;  // lines whose account 103 was rewritten as 320
    // Printed debit total less printed credit total, in ten-thousandths of a lira.
    int64_t fark = 0;

    // No line of the range holds an amount of a kuruş or more: nothing to print (the payroll
    // of the kind has not been run for the month).
    bool tutarYok() const { return borcToplami == 0 && alacakToplami == 0; }
};

// The warning the screen and the command line show before printing when the debit and
// credit totals differ by a kuruş or more; empty when they balance.
std::string dengeUyarisi(double borcToplami, double alacakToplami);

// Applies the account rewrite to the range's lines (written to the table), reads the lines
// of the variant, the institution's header fields and the list settings of "Nakit", and lays
// out the document. A kind without a block of lines is an error (the screen does not open).
OdemeEmriSonucu OdemeEmriBelgesiHazirla(Depo& bordro, Depo& kurum, const std::string& kurumKlasoru,
                                        const OdemeEmriSecenekleri& s);

// An amount as the document prints it, split into the lira and kuruş columns: "-" and ""
// for zero.
std::pair<std::string, std::string> tlKurus(int64_t onBinde);

}  // namespace qx
