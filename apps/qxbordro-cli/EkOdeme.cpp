// qxbordro-cli ek-odeme: the EkOdeme side payroll.
#include "Komutlar.h"
#include "YanBordroKomutu.h"

namespace {

// Defines the ek-odeme command, which runs entirely through yanBordroCalistir and differs from the
// other side payrolls only by the EkOdeme kind it passes in. Its help leaves out the cash slip
// macro that ek-ders and fazla-mesai splice in. Its --saat entries carry a percentage of up to two
// decimals rather than hours.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ek-odeme [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                [--saat PERKODU:YUZDE ...]\n"
    "                                [--secili] [--pdf DOSYA] [--metin DOSYA] [--kaydetme] [--json DOSYA]\n"
    "                                [--banka ANAHTAR [--klasor KLASÖR]] [--kesinti] [--uzerine-yaz] [--banka-listesi DOSYA]\n"
    "\n"
    "Ek ödeme bordrosu: EkOdeme% x EnYukMemAyl / 100; damga vergisi ve kişinin sendikasının\n"
    "aidatı kesilir. Personel tablosuna sonuç yazılmaz, ödeme emri satırı yoktur.\n"
    "\n"
    "  --saat PERKODU:YUZDE   kişinin ek ödeme oranını yazar (en çok iki ondalık); birden çok\n"
    "                         verilebilir\n"
    "\n"
    QX_YAN_BORDRO_ORTAK_SECENEKLER
    "\n"
    "Banka anahtarları: 1..10.";

const qxcli::KomutKaydi kayit({"ek-odeme", "Ek ödeme bordrosu: oranlar, hesap, PDF, banka listesi ve dosyası", kYardim, [](qxcli::Argumanlar& a) {
                                   return qxcli::yanBordroCalistir(qx::YanBordro::EkOdeme, a);
                               }});

}  // namespace
