/*
 * Builds the texts of the monthly payroll page that come from data rather than layout: the
 * four-line captions of the 15 amount columns, the marital and child texts, the message line under
 * each person, promotion row labels, the name cell's font size from its measured bold width, and
 * the eight "Kesinti.DB" entries of a person. None of the functions keeps state. Each works from
 * its arguments together with the current-law check AsgUcretIstisnasiVar, the number and month
 * formatting helpers and the report model's text measurement.
 */
#include "payroll/BordroMetinleri.h"

#include <cmath>

#include "engine/GuncelHukuk.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "report/model/MetinOlcusu.h"
#include "settings/Parametreler.h"

namespace qx {

namespace {

std::string tamSayiMetni(double x) {
    return std::to_string(static_cast<long long>(std::llround(x)));
}

}  // namespace

// Starts from the general captions and then overwrites single cells in a fixed order: pension
// rates, payroll type ("AD", "DI"/"OR", "DI", "DH"), then year. Order matters: the "Orman" check
// inside "DI" runs after the "DI"/"OR" assignment of b[5][0], so it wins, and the minimum wage
// block runs last, so its b[8][3] text replaces "Vergi İadesi" for any year where both conditions
// hold.
SutunBasliklari bordroSutunBasliklari(const Parametreler& p, int yil) {
    SutunBasliklari b = {{
        {"Taban Aylık", "Gösterge Tt", "EkGösterge", "Kıdem Aylık"},
        {"Emk.Taz.%", "2.GörevÜcr", "SendikaAid.", "Kıd.Yılı/Puanı"},
        {"%20 Emekli", "SagSigPir(Dev)", "Giriş Aidatı", "%100 Artış"},
        {"Yan Ödeme", "Yabancı Dil", "Ek Ödeme", "Rapor Günü"},
        {"Özel Hiz.Tazm", "TayBed.GiyYar", "", ""},
        {"Eğitim Tazm.", "EK Tazminat", "", ""},
        {"Makam Tazm", "Fazla Mes.Üc", "Görev Tazm.", "Mahsubu"},
        {"Aile Yardı.", "ÇocukYard.", "Medeni Hali", ""},
        {"", "Brüt Toplam", "", "Asg.Geç.İnd"},
        {"Matrah Top", "Ver.Es.Tut.", "Özel Sigort", "Nafaka"},
        {"Lojman Kir", "Gelir Vergis", "Damga Verg", "Kefalet"},
        {"%20 Emekli", "SagSigPir(Dev)", "%16 Emekli", "SagSigPir(Ken)"},
        {"%100Artış", "Aske.Borcu", "ParaC/KişB", "İcra"},
        {"Sendika", "İlksan2513", "İlksanİkrzı", "    BES %3"},
        {"Kesinti Top", "GeçÖdFarkı", "  N E T   MAAŞI", ""},
    }};
    // The pension captions carry the rates in force.
    const std::string devlet = "%" + SayiBicimle("", p.DevVerEmKesYuz) + " Emekli";
    // The state rate caption is shared by column 2 (the state share) and column 11 (the deduction
    // side), so both always show the same text.
    b[2][0] = devlet;
    b[11][0] = devlet;
    b[11][2] = "%" + SayiBicimle("", p.KenKesEmKesYuz) + " Emekli";

    const std::string& tur = p.BordroTuru;
    if (tur == "AD") {
        b[4][2] = "YargıÖdeneği";
        b[4][3] = "Yargı Tazm.2";
        b[5][0] = "Hakim Tazm.";
        b[5][2] = "Temsil Tazmin";
        b[5][3] = "Mahsubu";
        b[6][0] = "Yük.Hak.Tzm";
    }
    if (tur == "DI" || tur == "OR") b[5][0] = "Mül.İd.A.Tzm";
    // Records that "DI" already set b[13][1] to "2513 Kes.", so the generic step below does not
    // replace it; every other type gets "İlksan" in place of the table's "İlksan2513".
    bool ilksanDegisti = false;
    if (tur == "DI") {
        b[13][1] = "2513 Kes.";
        ilksanDegisti = true;
        b[4][2] = "DalışTazmin";
        b[13][2] = "YemekUcrt";
        if (p.DaireAdi.find("Orman") != std::string::npos) b[5][0] = "MaliSoruTaz";
    }
    if (tur == "DH") b[5][0] = "Din Hiz.Tazm";
    if (!ilksanDegisti) b[13][1] = "İlksan";
    if (yil < 2008) b[8][3] = "Vergi İadesi";
    if (AsgUcretIstisnasiVar(yil)) {
        // No allowance from 2022: its cell shows the minimum wage's income tax exemption.
        b[8][0] = "İlave Ödeme";
        b[8][2] = "DV İstisnası";
        b[8][3] = "GV İstisnası";
    }
    return b;
}

// medeniHali is used as given, without trimming. Child counts 3 and 4 show "2 Çoc" on the marital
// line and move the rest to the child line. Count 1 also gets a child line, and any other count
// leaves cocuk empty; for example ("Evli", 4) gives "Evli - 2 Çoc" and "6Yaş< 2 Çoc".
MedeniHalMetni medeniHalMetni(std::string_view medeniHali, int cocukSay) {
    MedeniHalMetni m;
    const std::string mh(medeniHali);
    m.medeni = mh + " - " + std::to_string(cocukSay) + " Çoc";
    if (cocukSay == 1) {
        m.cocuk = "6Yaş> 1 Çoc";
    } else if (cocukSay == 3) {
        m.medeni = mh + " - 2 Çoc";
        m.cocuk = "6Yaş> 1 Çoc";
    } else if (cocukSay == 4) {
        m.medeni = mh + " - 2 Çoc";
        m.cocuk = "6Yaş< 2 Çoc";
    }
    return m;
}

std::string bordroMesajSatiri(const Satir& per, const MaasSonucu& s) {
    std::string ilk;
    // Only the first non-blank character of SakatDer counts, and only 1, 2 or 3 produce a text;
    // for example " 2" gives "2.Derece Özrlü".
    const std::string sakat = per.metin("SakatDer");
    const auto bas = sakat.find_first_not_of(' ');
    if (bas != std::string::npos) {
        const char c = sakat[bas];
        if (c == '1' || c == '2' || c == '3') ilk = std::string(1, c) + ".Derece Özrlü";
    }
    // A seniority increase replaces the disability text rather than joining it; for example
    // KidemYili 10 gives "(KıdTer: 9y -> 10y".
    if (s.ArtisKidem > 0)
        ilk =
            "(KıdTer: " + tamSayiMetni(s.KidemYili - 1) + "y -> " + tamSayiMetni(s.KidemYili) + "y";

    const auto i = [&](const char* alan) { return per.tamsayi(alan); };
    const auto n = [&](const char* alan) { return std::to_string(per.tamsayi(alan)); };
    const char* kEk = "`e";
    const long long muDer = i("MuDerece"), maDer = i("MaDerece"), muKad = i("MuKademe"),
                    maKad = i("MaKademe");
    std::string not_;
    // Three checks follow, and each later match overwrites not_, so the last one that holds is
    // shown. This one fires when the Mu and Ma grades or steps differ and the previous Es value is
    // below the Ma value.
    if ((muDer != maDer && i("EsDerece") < maDer) || (maKad != muKad && i("EsKademe") < maKad))
        not_ = "Ma.Ter:  " + n("EsDerece") + "-" + n("EsKademe") + " -> " + n("MaDerece") + "-" +
               n("MaKademe") + kEk;
    const std::string emekliSayilari = n("EsMuDerece") + "-" + n("EsMuKademe") + " -> " +
                                       n("MuDerece") + "-" + n("MuKademe") + kEk;
    // Fires when Mu and Ma differ and the previous pension grade or step (EsMu) is below the Mu
    // value; it overrides the "Ma.Ter" note.
    if ((muDer != maDer && i("EsMuDerece") < muDer) || (maKad != muKad && i("EsMuKademe") < muKad))
        not_ = "Em.Ter:  " + emekliSayilari;
    // When Mu and Ma agree it is a plain promotion; for example MuDerece = MaDerece = 5 with
    // EsMuDerece 4 gives "Terfi:  4-<EsMuKademe> -> 5-<MuKademe>`e".
    if ((muDer == maDer && i("EsMuDerece") < muDer) || (maKad == muKad && i("EsMuKademe") < muKad))
        not_ = "Terfi:  " + emekliSayilari;

    std::string kist;
    const long long calGun = i("CalGun");
    // Any CalGun under 30 counts as a partial month, including 0 or negative values.
    if (calGun < 30) kist = std::to_string(calGun) + " Gün Kıst. Maaşlı";

    // The parts are joined with " - " even when ilk is empty, so a line with only a note or a
    // partial-month text starts with " - ".
    std::string satir = ilk;
    if (!not_.empty()) satir += " - " + not_;
    if (!kist.empty()) satir += " - " + kist;
    return satir;
}

// Uses the month name from AyAdi passed through HarfDuzenle with "B". An unknown kind, including
// an empty one, adds no suffix and leaves the month name alone.
std::string terfiSatirEtiketi(int ay, std::string_view terfiTuru) {
    std::string ek;
    if (terfiTuru == "A")
        ek = " Ayı %100 Artış";
    else if (terfiTuru == "F")
        ek = " Ayı Terfi Farkı";
    else if (terfiTuru == "E")
        ek = " Ayı Emekli Terfisi";
    else if (terfiTuru == "EF")
        ek = " Ayı EmekliKes Terfi Farkı";
    else if (terfiTuru == "M")
        ek = " Ayı Maaş  Terfi Farkı";
    else if (terfiTuru == "MA" || terfiTuru == "ME")
        ek = " Ayı Maaş+Emekli Terfi Farkı";
    return HarfDuzenle(AyAdi(ay), "B") + ek;
}

double adGenisligi(std::string_view ad, double punto) {
    rapor::YaziTipi yazi;
    yazi.punto = punto;
    yazi.kalin = true;  // the name is printed in bold
    // Treats the measurement as millimetres and converts it to 96 dpi pixels (mm / 25.4 × 96); the
    // thresholds in adPuntosu are in these units.
    return rapor::metinGenisligi(ad, yazi) / 25.4 * 96.0;
}

double adPuntosu(std::string_view ad) {
    // The width is always measured at the default 8 pt, and the larger threshold is tested first;
    // for example 125 gives 7 pt, 131 gives 6 pt, and exactly 120 keeps 8 pt.
    const double g = adGenisligi(ad);
    if (g > 130) return 6;
    if (g > 120) return 7;
    return kAdPuntosu;
}

std::array<KesintiKaydi, 8> kesintiKayitlari(const MaasSonucu& aylik, const TerfiToplamlari& t,
                                             double terfiSagPrKen5, bool farkModu) {
    // The running totals began at the monthly contribution, increase and tax base; the
    // monthly pension parts and entry fees, and the month's tax and surety, are added here so
    // that promotion rows never replace the month's own figures.
    const double devlet = aylik.GirisAidatiDevlet + t.EmKesDevlet + t.Artis;
    // The employee total subtracts the promotion rows' health premium, which the running totals
    // carry. Both pension totals include the 100% increase t.Artis.
    const double kendi = aylik.GirisAidatiKendi + t.EmKesKendi - terfiSagPrKen5 + t.Artis;
    const double vergi = aylik.GelirVergisi + t.GelirVergisi;
    // The base is taken from the running totals alone, because they already start at the month's
    // base.
    const double matrah = t.BuAyMatrah;
    std::array<KesintiKaydi, 8> k{};
    // Difference mode writes the "F" kinds without the monthly premiums EmPrDev11/EmPrKen9.
    // Monthly mode writes the "M" kinds and adds those premiums to the pension totals.
    if (farkModu) {
        k[0] = {"Efd", devlet};
        k[1] = {"Efk", kendi};
        k[2] = {"GvF", vergi};
        k[3] = {"VeF", matrah};
    } else {
        k[0] = {"Emd", devlet + aylik.EmPrDev11};
        k[1] = {"Emk", kendi + aylik.EmPrKen9};
        k[2] = {"GvM", vergi};
        k[3] = {"VeM", matrah};
    }
    // Promotion differences carry no fine, garnishment or service debt.
    k[4] = {"Pcz", aylik.ParaCezasi};
    k[5] = {"Icr", aylik.Icra};
    k[6] = {"Bor", aylik.AskerBorcu};
    // Of the last four kinds, only surety adds the promotion rows' amount to the month's.
    k[7] = {"Kef", aylik.Kefalet + t.Kefalet};
    return k;
}

}  // namespace qx
