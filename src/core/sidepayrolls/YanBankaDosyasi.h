#pragma once
// The bank payment file of a side payroll: the persons of one computed run, each paid the
// net of the payroll's computation, written by the bank layout writer with the payroll's
// own differences (payment date, file names, Pamuk Bank on key 6, the duty payroll's Halk
// Bank on key 13, ...).
#include <string>

#include "bankfiles/BankaDuzeni.h"
#include "foundation/Tarih.h"
#include "sidepayrolls/YanBordro.h"

namespace qx {

BordroCesidi yanBordroCesidi(YanBordro b);

struct YanBankaSecenekleri {
    int anahtar = 0;          // the bank menu key (1..10; 13 on the duty payroll)
    bool kesintiDus = false;  // "   Kesintileri  Düş" (only with KesintileriGos on)
    // Extra lessons: the screen's "Ödeme Tarihi" (day.month.year); empty: today.
    std::string odemeTarihi;
};

struct YanBankaSonucu {
    BankaDuzeni duzen{};
    std::string dosyaAdi;
    BankaDosyasi dosya;
};

YanBankaSonucu yanBankaDosyasiHazirla(const KurumBankaBilgisi& kurum, const Parametreler& p,
                                      const YanBordroHesabi& h, const YanBankaSecenekleri& s,
                                      const Tarih& bugun);

}  // namespace qx
