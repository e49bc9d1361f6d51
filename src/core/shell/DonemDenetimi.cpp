/*
 * Runs the checks made before a payroll period is entered. tutulanDonem reads the latest period
 * the personnel rows hold. donemSirasiniDenetle compares it with the chosen month on a single
 * month count and builds the warning, and uygunDonemAdi names the period to pick instead. In
 * January, donemiDenetle also reads from Ayarlar.INI what last year recorded for the tax brackets
 * and January coefficients, and passes it with the current parameters to eksikYilBilgileri.
 * yilBilgileriniKaydet writes those records after an entry, so next January's comparison has
 * something to match.
 */
#include "shell/DonemDenetimi.h"

#include <charconv>
#include <cstdio>

#include "foundation/DosyaIslemleri.h"
#include "foundation/MetinIslemleri.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"

namespace qx {

namespace {

constexpr const char* kDilimAnahtari = "GelirVergisiDilimleri";
constexpr const char* kKatsayiAnahtari = "OcakKatsayilari";

// March 2027 gives 2027 * 12 + 2 = 24326, so consecutive months differ by exactly one and a gap
// shows as a difference above one.
int sira(int ay, int yil) { return yil * 12 + (ay - 1); }
// This is the inverse of sira: 24326 % 12 + 1 = 3 and 24326 / 12 = 2027, giving AyAdi(3) followed
// by " 2027".
std::string donemAdi(int s) { return AyAdi(s % 12 + 1) + " " + std::to_string(s / 12); }

// Each value is printed with four decimals and the values are joined by semicolons, so {1.5, 0.15}
// gives "1.5000;0.1500". The text is compared with what an earlier year recorded, so the format
// must stay the same on both sides.
std::string sayilar(std::initializer_list<double> d) {
    std::string s;
    char tampon[64];
    for (double x : d) {
        std::snprintf(tampon, sizeof tampon, "%.4f", x);
        s += (s.empty() ? "" : ";") + std::string(tampon);
    }
    return s;
}

std::optional<int> yilSayisi(const std::string& metin) {
    int yil = 0;
    const auto [p, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), yil);
    // The whole text must be the number: " 2027" and "2027a" both fail, since from_chars skips no
    // blanks and p must reach the end. Only four-digit years pass.
    if (ec != std::errc() || p != metin.data() + metin.size() || yil < 1000 || yil > 9999)
        return std::nullopt;
    return yil;
}

// This is the year's section name in Ayarlar.INI; 2026 gives "2026YILI".
std::string bolum(int yil) { return std::to_string(yil) + "YILI"; }

}  // namespace

std::optional<int> tutulanDonem(Depo& veri, int ay, int yil) {
    // A file left empty by an interrupted new year counts as missing.
    std::string tablo = "Per" + std::to_string(yil) + ".DB";
    if (!veri.tabloluMu(tablo)) {
        // Only January falls back to last year's table; any other month without the year's table
        // reports no period.
        if (ay != 1) return std::nullopt;
        tablo = "Per" + std::to_string(yil - 1) + ".DB";
        if (!veri.tabloluMu(tablo)) return std::nullopt;
    }
    // "Ay" is stored as text ("03"); rows without a period are left out.
    const SorguSonucu r = veri.sorgu(
        "SELECT max(CAST(Yil AS INTEGER) * 12 + CAST(Ay AS INTEGER) - 1) AS Son FROM \"" + tablo +
        "\" WHERE CAST(Yil AS INTEGER) > 0 AND CAST(Ay AS INTEGER) BETWEEN 1 AND 12");
    // When no row passes the filter, max is null, so no period is returned and
    // donemSirasiniDenetle leaves the result Uygun.
    if (r.bosMu() || r.deger(0, "Son").bosMu()) return std::nullopt;
    return static_cast<int>(r.deger(0, "Son").tamsayi());
}

DonemSirasi donemSirasiniDenetle(std::optional<int> tutulan, int ay, int yil) {
    DonemSirasi d;
    d.tutulan = tutulan;
    // Without a held period there is nothing to compare, so the result stays Uygun with an empty
    // message.
    if (!tutulan) return d;
    const int secilen = sira(ay, yil);
    if (secilen < *tutulan) {
        d.durum = DonemSirasi::Durum::Geri;
        d.mesaj = "Personel kayıtları " + donemAdi(*tutulan) + " dönemine taşınmış; seçilen " +
                  donemAdi(secilen) +
                  " dönemi ondan önce. Bu dönemde bordro ve listeler " + donemAdi(*tutulan) +
                  " değerleriyle hazırlanır.";
    } else if (secilen > *tutulan + 1) {
        // With January 2027 held (24324), February (24325) is the next month and stays Uygun.
        // March (24326) skips one month and names Şubat alone. May (24328) names the range Şubat -
        // Nisan.
        d.durum = DonemSirasi::Durum::Atlama;
        const int atlanan = secilen - *tutulan - 1;
        d.mesaj = "Personel kayıtları " + donemAdi(*tutulan) + " döneminde; " + donemAdi(secilen) +
                  " dönemine girilirse " +
                  (atlanan == 1 ? donemAdi(*tutulan + 1)
                                : donemAdi(*tutulan + 1) + " - " + donemAdi(secilen - 1)) +
                  " atlanır ve o aylarda vadesi gelen terfiler hiç bulunmaz.";
    }
    return d;
}

std::string uygunDonemAdi(const DonemSirasi& d) {
    if (!d.tutulan) return {};
    // Geri points back to the held period itself and Atlama to the month after it; with Uygun the
    // held period is named.
    return donemAdi(*d.tutulan + (d.durum == DonemSirasi::Durum::Atlama ? 1 : 0));
}

std::string vergiDilimleriMetni(const Parametreler& p) {
    return sayilar({p.GelVerBirLim, p.GelVerBirOran, p.GelVerIkiLim, p.GelVerIkiOran,
                    p.GelVerUcuLim, p.GelVerUcuOran, p.GelVerDorLim, p.GelVerDorOran});
}

std::string ocakKatsayilariMetni(const Parametreler& p) { return sayilar({p.KatS[0], p.YanO[0]}); }

std::vector<std::string> eksikYilBilgileri(const Parametreler& p, double brutAsgUcret, int ay,
                                           int yil, const std::string& oncekiDilimler,
                                           const std::string& oncekiKatsayilar) {
    std::vector<std::string> e;
    // Outside January nothing is checked and the list stays empty.
    if (ay != 1) return e;
    const std::string y = std::to_string(yil), gecen = std::to_string(yil - 1);
    if (brutAsgUcret <= 0)
        e.push_back(y + " yılının brüt asgari ücreti (Ayarlar.INI, [" + bolum(yil) +
                    "] BrutAsgUcret)");
    // A missing figure is reported before a repeated one. An empty previous record never equals
    // the eight-value text, so then only the missing check can fire.
    if (p.GelVerBirLim <= 0 || p.GelVerBirOran <= 0)
        e.push_back(y + " yılının gelir vergisi dilimleri (girilmemiş)");
    else if (vergiDilimleriMetni(p) == oncekiDilimler)
        e.push_back(y + " yılının gelir vergisi dilimleri (" + gecen + " yılındakilerle aynı)");
    if (p.KatS[0] <= 0 || p.YanO[0] <= 0)
        e.push_back("Ocak ayı maaş ve yan ödeme katsayıları (girilmemiş)");
    else if (ocakKatsayilariMetni(p) == oncekiKatsayilar)
        e.push_back("Ocak ayı maaş ve yan ödeme katsayıları (" + gecen +
                    " yılındakilerle aynı)");
    return e;
}

std::string DonemDenetimi::eksikMesaji(int yil) const {
    if (eksikler.empty()) return {};
    std::string m = "Yeni yılın bilgileri eksik: Ocak " + std::to_string(yil) +
                    " bordroları geçen yılın rakamlarıyla hesaplanır. Eksik olanlar:";
    for (const auto& e : eksikler) m += "\n  - " + e;
    m += "\nBu bilgileri Ayarlar menüsünden giriniz.";
    return m;
}

DonemDenetimi donemiDenetle(Kabuk& kabuk, int ay, const std::string& yilMetni) {
    DonemDenetimi d;
    const auto yil = yilSayisi(yilMetni);
    // An unreadable year or a month outside 1..12 returns the default: Uygun with nothing missing.
    if (!yil || ay < 1 || ay > 12) return d;
    d.sira = donemSirasiniDenetle(tutulanDonem(kabuk.veri(), ay, *yil), ay, *yil);
    if (ay == 1) {
        // A check: the settings file is read only, never created or added to.
        const auto ini = kabuk.klasorler().ayarlarIni();
        // Last year's section is read, the one yilBilgileriniKaydet filled during that year's
        // entries.
        const std::string dilim = IniOku(ini, bolum(*yil - 1), kDilimAnahtari);
        const std::string kat = IniOku(ini, bolum(*yil - 1), kKatsayiAnahtari);
        const double asgari = BrutAsgUcretOku(ini, yilMetni, true);
        d.eksikler = eksikYilBilgileri(kabuk.parametreler(), asgari, ay, *yil, dilim, kat);
    }
    return d;
}

void yilBilgileriniKaydet(Kabuk& kabuk, const std::string& yilMetni) {
    const auto yil = yilSayisi(yilMetni);
    if (!yil) return;
    const auto ini = kabuk.klasorler().ayarlarIni();
    // The figures are written under the entered year's own section, so next January's
    // donemiDenetle finds them under bolum(yil - 1).
    IniDegeri(ini, bolum(*yil), kDilimAnahtari, vergiDilimleriMetni(kabuk.parametreler()));
    IniDegeri(ini, bolum(*yil), kKatsayiAnahtari, ocakKatsayilariMetni(kabuk.parametreler()));
}

}  // namespace qx
