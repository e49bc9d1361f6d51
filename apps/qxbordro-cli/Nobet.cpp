// qxbordro-cli nobet: the Nobet side payroll.
#include "Komutlar.h"
#include "YanBordroKomutu.h"

namespace {

// Help for the `nobet` command. The two macros are adjacent string literals, so they join into one
// text that adds the options shared with the other side payrolls.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli nobet [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                             [--saat PERKODU:GOSTERGE:SAAT:ICAPSAATI ...] [--icap]\n"
    "                             [--secili] [--pdf DOSYA] [--metin DOSYA] [--kaydetme] [--json DOSYA]\n"
    "                             [--banka ANAHTAR [--klasor KLASÖR]] [--kesinti] [--uzerine-yaz] [--banka-listesi DOSYA]\n"
    "                               [--nakit-fisi DOSYA]\n"
    "\n"
    "Nöbet ücreti bordrosu (NobSiraNo sırasıyla). Nöbet saati (GundSaati) ya da --icap ile icap\n"
    "saati (IcapSaati) olanlara Saat x KatSayı x NobetGost öder; icap nöbetinde bunun %40'ı\n"
    "(2010 öncesi %30). Yalnızca damga vergisi kesilir; personel tablosuna sonuç yazılmaz.\n"
    "Ödeme emri satırları (NakitBil.DB 300..370) doldurulur.\n"
    "\n"
    "  --saat PERKODU:GOSTERGE:SAAT:ICAPSAATI   kişinin nöbet göstergesini, nöbet ve icap\n"
    "                               saatlerini yazar (tam sayı); birden çok verilebilir\n"
    "  --icap            \"İcap Nöbeti İşlemleri\": icap nöbeti bordrosu\n"
    "\n"
    QX_YAN_BORDRO_ORTAK_SECENEKLER
    QX_YAN_BORDRO_NAKIT_FISI
    "\n"
    "Banka anahtarları: 1..10 ve 13 (Halk Bankası).";

// Registers `nobet`. All option parsing and work is done by `yanBordroCalistir` with the `Nobet`
// kind, so this file supplies only the kind and the help text.
const qxcli::KomutKaydi kayit({"nobet", "Nöbet / icap nöbeti ücreti bordrosu: saatler, hesap, PDF, banka listesi ve dosyası", kYardim, [](qxcli::Argumanlar& a) {
                                   return qxcli::yanBordroCalistir(qx::YanBordro::Nobet, a);
                               }});

}  // namespace
