// qxbordro-cli agi-hesapla: the minimum living allowance of every person recomputed, as the
// allowance payroll screen's "Hesapla" does; optionally the year's gross minimum wage first.
#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "lists/IadeBordrolari.h"
#include "settings/AyarKaydi.h"

namespace {

// Runs the command: it checks the month, opens the institution, optionally stores the year's gross
// minimum wage in the settings INI, and then recomputes every person's allowance from the stored
// amount. It returns the exit code 0 on success, and every failure is thrown as qx::Hata.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const bool oranlar = a.bayrak("--oranlar");
    const auto asgari = a.secenek("--asgari-ucret");
    a.bitir();
    // The month is checked before the institution is opened, so a bad --ay never touches the data.
    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const auto ini = k.klasorler.ayarlarIni();
    if (asgari) {
        // A value that does not parse as a settings number is refused here, so it is never written
        // into Ayarlar.INI.
        if (!qx::ayarSayisiCoz(*asgari))
            throw qx::Hata("Asgari ücretin yıllık brüt tutarı bir sayı olmalıdır: \"" + *asgari +
                           "\"");
        qx::brutAsgUcretYaz(ini, yil, *asgari);
    }
    // The amount is always read back from the INI, so a value given now and one stored earlier
    // take the same path. A missing entry, an unparseable entry, zero or a negative amount all
    // stop the command before anything is recomputed.
    const std::string metin = qx::brutAsgUcretMetni(ini, yil);
    const auto tutar = qx::ayarSayisiCoz(metin);
    if (!tutar || *tutar <= 0)
        throw qx::Hata("Ayarlar.INI'de " + std::to_string(yil) +
                       " yılının asgari ücret tutarı yok (--asgari-ucret ile verin).");
    // The result n is the number of people recomputed and is printed below. The oranlar flag
    // decides whether the rates are derived again or the stored rates are kept.
    const long n = qx::agiHesapla(*k.veri, k.p, ay, yil, *tutar, oranlar);
    std::printf(
        "Asgari geçim indirimi %ld kişi için yeniden hesaplandı (yıllık brüt asgari "
        "ücret %s%s).\n",
        n, metin.c_str(), oranlar ? ", oranlar da" : "");
    return 0;
}

// Registers the command under its name with its one-line summary, its help text and calistir as
// its handler.
const qxcli::KomutKaydi kayit{{
    "agi-hesapla",
    "Asgari geçim indirimini herkes için yeniden hesaplar",
    "Kullanım: qxbordro-cli agi-hesapla [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                 [--oranlar] [--asgari-ucret TUTAR]\n"
    "\n"
    "Personel listesindeki herkesin indirime esas tutarını, aylık indirimini ve ay\n"
    "sütunlarını yılın brüt asgari ücretinden yeniden hesaplar (tek işlemde).\n"
    "  --oranlar        oranlar da medeni hal, eş ve çocuklardan yeniden bulunur\n"
    "                   (verilmezse yazılmış oranlar kalır)\n"
    "  --asgari-ucret   yılın brüt asgari ücreti önce Ayarlar.INI'ye yazılır",
    calistir,
}};

}  // namespace
