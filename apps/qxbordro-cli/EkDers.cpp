// qxbordro-cli ek-ders: the EkDers side payroll.
#include "Komutlar.h"
#include "YanBordroKomutu.h"

namespace {

// Defines the ek-ders command: this help text, plus a registration that hands the parsed arguments
// to the shared side-payroll runner with the EkDers kind. The runner does the computing, saving,
// printing and bank output. The help names only the options peculiar to this payroll. The shared
// options and the cash slip option come from the two macros, which must expand to string literals
// because adjacent literals are joined into this one constant.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ek-ders [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                               [--saat PERKODU:GUNDUZ:GECE ...] [--once-saat]\n"
    "                               [--odeme-tarihi GG.AA.YYYY]\n"
    "                               [--secili] [--pdf DOSYA] [--metin DOSYA] [--kaydetme] [--json DOSYA]\n"
    "                               [--banka ANAHTAR [--klasor KLASÖR]] [--kesinti] [--uzerine-yaz] [--banka-listesi DOSYA]\n"
    "                               [--nakit-fisi DOSYA]\n"
    "\n"
    "Ek ders ücreti bordrosu. EkDersVar alanı \"E\", \"D\" (%40 fazla) ya da \"Y\" (%25 fazla) ile\n"
    "başlayan öğretmenlerden gündüz ya da gece saati olanları öder; gelir vergisi maaşla aynı\n"
    "yıllık matrah üzerinden, damga vergisi EkDersDamVer ile hesaplanır. Kişinin brüt ve net\n"
    "ücreti EkDersVeEsT ve EkDersUcreti alanlarına yazılır; \"Tümünü\" çalışmasında bu ay ödenmeyen\n"
    "öğretmenlerin bu alanları 0 yapılır. Ödeme emri satırları (NakitBil.DB 200..275) doldurulur.\n"
    "\"UsÖğr\" (usta öğretici) olarak işaretlenenler bu bordroya girmez.\n"
    "\n"
    "  --saat PERKODU:GUNDUZ:GECE   kişinin ayın gündüz ve gece ders saatlerini yazar (tam sayı);\n"
    "                               birden çok verilebilir\n"
    "  --once-saat       \"Önce Ders Saatini Hesapla Sonra Tahakuk Ettir\": saat ücretini önce yuvarlar\n"
    "  --odeme-tarihi    banka dosyasının ödeme tarihi (varsayılan: bugün)\n"
    "\n"
    QX_YAN_BORDRO_ORTAK_SECENEKLER
    QX_YAN_BORDRO_NAKIT_FISI
    "\n"
    "Banka anahtarları: 1..10.";

// The record holds the command name, a one-line summary, the help text and a handler that takes
// the argument list; the handler returns whatever the shared runner returns.
const qxcli::KomutKaydi kayit({"ek-ders", "Ek ders ücreti bordrosu: saatler, hesap, kayıt, PDF, banka listesi ve dosyası", kYardim, [](qxcli::Argumanlar& a) {
                                   return qxcli::yanBordroCalistir(qx::YanBordro::EkDers, a);
                               }});

}  // namespace
