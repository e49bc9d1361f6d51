// qxbordro-cli fazla-mesai: the FazlaMesai side payroll.
#include "Komutlar.h"
#include "YanBordroKomutu.h"

namespace {

// Defines the fazla-mesai command, which passes all its work to yanBordroCalistir with the
// FazlaMesai kind. Each --saat entry packs three colon-separated values, so 1234:3600:10 gives
// person 1234 an indicator of 3600 and ten hours. The help's formula doubles the hourly amount:
// with a coefficient of 0.5, that entry gives 3600 x 0.5 x 10 x 2 / 100 = 360.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli fazla-mesai [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                   [--saat PERKODU:GOSTERGE:SAAT ...]\n"
    "                                   [--secili] [--pdf DOSYA] [--metin DOSYA] [--kaydetme] [--json DOSYA]\n"
    "                                   [--banka ANAHTAR [--klasor KLASÖR]] [--kesinti] [--uzerine-yaz] [--banka-listesi DOSYA]\n"
    "                               [--nakit-fisi DOSYA]\n"
    "\n"
    "Fazla mesai ücreti bordrosu: NobetGost x KatSayı x Saat x 2 / 100. Gelir vergisi maaş ve ek\n"
    "dersle aynı yıllık matrah üzerinden hesaplanır. Kişinin brüt ve net ücreti fazla mesainin\n"
    "kendi alanlarına (FazMesVeEsT, FazMesUcreti) yazılır; ek ders ücretini değiştirmez. Ödeme emri\n"
    "satırları (NakitBil.DB 200..275) doldurulur.\n"
    "\n"
    "  --saat PERKODU:GOSTERGE:SAAT  kişinin fazla mesai göstergesini (en çok iki ondalık) ve\n"
    "                               saatini (tam sayı) yazar; birden çok verilebilir\n"
    "\n"
    QX_YAN_BORDRO_ORTAK_SECENEKLER
    QX_YAN_BORDRO_NAKIT_FISI
    "\n"
    "Banka anahtarları: 1..10.";

const qxcli::KomutKaydi kayit({"fazla-mesai", "Fazla mesai ücreti bordrosu: saatler, hesap, kayıt, PDF, banka listesi ve dosyası", kYardim, [](qxcli::Argumanlar& a) {
                                   return qxcli::yanBordroCalistir(qx::YanBordro::FazlaMesai, a);
                               }});

}  // namespace
