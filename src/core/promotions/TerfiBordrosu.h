#pragma once
// The promotion payroll ("T E R F İ     B O R D R O S U"): the salary differences of the
// promotion rows ("TerfiBrd.DB"), one landscape line per row, a total per person and the
// running grand totals at the foot of every page. Printed, it stores each person's results
// for the payment order, the bank list and the pension records; a preview stores nothing.
//
//   qx::TerfiBordrosuSecenekleri s;
//   s.kaydet = true;  // printed
//   auto r = qx::terfiBordrosunuCalistir(bordro, veri, p, 12, 2026, s);
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Hesapla.h"
#include "report/model/Belge.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

// The grid of the page (landscape A4, millimetres from the left margin and a band's top).
namespace terfi_duzeni {
inline constexpr double kKenar = 8;
inline constexpr double kIcGenislik = 281;
inline constexpr double kIcYukseklik = 194;
inline constexpr double kSatir = 3;                 // one of a band's two lines
inline constexpr double kBantYuk = 2 * kSatir;      // a promotion row, a person total
inline constexpr double kTutarX = 120;              // first of the amount columns
inline constexpr int kTutarSutunu = 12;
inline constexpr double kTutarGen = (kIcGenislik - kTutarX) / kTutarSutunu;
inline constexpr double kAltlikYuk = 2 * kSatir + 24;  // grand totals and the closing texts
inline constexpr int kSayfaBandi = 17;  // rows and person totals per page
constexpr double tutarX(int i) { return kTutarX + i * kTutarGen; }
// Amount column of the net ("Aylık Net Tutar"), on a band's first line.
inline constexpr int kNetSutunu = 11;
inline constexpr int kHakEdisSutunu = 5;
}  // namespace terfi_duzeni

struct TerfiBordrosuSecenekleri {
    bool seciliPersonel = false;     // "Seçilen   Personel"
    bool terfiIlksanKesme = true;    // "Terfilerden  İlksan  Kesme "
    bool artisDamgaKesme = false;    // "Terfilerde %100 Artıştan Damga Kesilmesin"
    bool kaydet = false;             // printed (true) or previewed (false)
    int kopya = 1, olcek = 100;
};

struct TerfiBordrosuSonucu {
    rapor::Belge belge;
    BordroToplamlari toplamlar;  // the grand totals (promotion rows only)
    long kisiSayisi = 0;         // persons with promotion rows
    long satirSayisi = 0;        // promotion rows printed
    long kaydedilenKisi = 0;     // persons whose results were stored
    long sifirlananKisi = 0;     // persons of the selection without rows, cleared
    int odemeEmriSatiri = 0;     // payment-order lines written from the grand totals
    bool kaydedildi = false;
};

// The run over the institution folder `veri` ("Per" + year + ".DB", "TerfiBrd.DB",
// "Kesinti.DB", "NakitBil.DB") with the engine as the caller set it (motorHazirla for the promotion kind).
// Printed, the grand totals also fill the payment-order lines as the monthly payroll's do.
// Saving is one transaction: an error leaves every table as it was.
TerfiBordrosuSonucu TerfiBordrosuHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                         Hesapla& motor, const TerfiBordrosuSecenekleri& s);

// The same with the engine set up for the promotion payroll and the copies and scale of
// the payroll's list settings (row "Bordro" of the base folder's "ListeBil.DB").
TerfiBordrosuSonucu terfiBordrosunuCalistir(Depo& bordro, Depo& veri, const Parametreler& p,
                                            int ay, int yil, TerfiBordrosuSecenekleri s);

}  // namespace qx
