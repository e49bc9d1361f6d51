#include "payroll/BordroMetinleri.h"

#include <cmath>

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "settings/Parametreler.h"

namespace qx {

namespace {

std::string tamSayiMetni(double x) { return std::to_string(static_cast<long long>(std::llround(x))); }

// Advance widths of DejaVu Sans (the report's font) in units of 1/2048 em. Characters not
// listed count as an average capital letter.
int harfGenisligi(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        static const int w[26] = {1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,
                                  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423,
                                  1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403};
        return w[c - 'A'];
    }
    if (c >= 'a' && c <= 'z') {
        static const int w[26] = {1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,
                                  569,  1186, 569,  1995, 1298, 1253, 1300, 1300, 842,
                                  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075};
        return w[c - 'a'];
    }
    if (c >= '0' && c <= '9') return 1303;
    switch (c) {
        case ' ': case '.': return 651;
        case '-': return 739;
        case '\'': return 563;
        case U'Ç': return 1430;
        case U'Ğ': return 1587;
        case U'İ': case U'Î': return 604;
        case U'Ö': return 1612;
        case U'Ş': return 1300;
        case U'Ü': case U'Û': return 1499;
        case U'Â': return 1401;
        case U'ç': return 1126;
        case U'ğ': return 1300;
        case U'ı': case U'î': return 569;
        case U'ö': return 1253;
        case U'ş': return 1067;
        case U'ü': case U'û': return 1298;
        case U'â': return 1255;
        default: return 1400;
    }
}

}  // namespace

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
    return b;
}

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
    const std::string sakat = per.metin("SakatDer");
    const auto bas = sakat.find_first_not_of(' ');
    if (bas != std::string::npos) {
        const char c = sakat[bas];
        if (c == '1' || c == '2' || c == '3') ilk = std::string(1, c) + ".Derece Özrlü";
    }
    if (s.ArtisKidem > 0)
        ilk = "(KıdTer: " + tamSayiMetni(s.KidemYili - 1) + "y -> " + tamSayiMetni(s.KidemYili) + "y";

    const auto i = [&](const char* alan) { return per.tamsayi(alan); };
    const auto n = [&](const char* alan) { return std::to_string(per.tamsayi(alan)); };
    const char* kEk = "`e";
    const long long muDer = i("MuDerece"), maDer = i("MaDerece"), muKad = i("MuKademe"),
                    maKad = i("MaKademe");
    std::string not_;
    if ((muDer != maDer && i("EsDerece") < maDer) || (maKad != muKad && i("EsKademe") < maKad))
        not_ = "Ma.Ter:  " + n("EsDerece") + "-" + n("EsKademe") + " -> " + n("MaDerece") + "-" +
               n("MaKademe") + kEk;
    const std::string emekliSayilari = n("EsMuDerece") + "-" + n("EsMuKademe") + " -> " +
                                       n("MuDerece") + "-" + n("MuKademe") + kEk;
    if ((muDer != maDer && i("EsMuDerece") < muDer) || (maKad != muKad && i("EsMuKademe") < muKad))
        not_ = "Em.Ter:  " + emekliSayilari;
    if ((muDer == maDer && i("EsMuDerece") < muDer) || (maKad == muKad && i("EsMuKademe") < muKad))
        not_ = "Terfi:  " + emekliSayilari;

    std::string kist;
    const long long calGun = i("CalGun");
    if (calGun < 30) kist = std::to_string(calGun) + " Gün Kıst. Maaşlı";

    std::string satir = ilk;
    if (!not_.empty()) satir += " - " + not_;
    if (!kist.empty()) satir += " - " + kist;
    return satir;
}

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
    long toplam = 0;
    for (char32_t c : utf8Coz(ad)) toplam += harfGenisligi(c);
    // em units -> points -> pixels at 96 dpi
    return static_cast<double>(toplam) / 2048.0 * punto * 96.0 / 72.0;
}

double adPuntosu(std::string_view ad) {
    const double g = adGenisligi(ad);
    if (g > 130) return 6;
    if (g > 120) return 7;
    return kAdPuntosu;
}

std::array<KesintiKaydi, 8> kesintiKayitlari(const MaasSonucu& aylik, const TerfiToplamlari& t,
                                             bool farkModu) {
    // The running totals began at the monthly contribution, increase and tax base; the
    // monthly pension parts and entry fees, and the month's tax and surety, are added here so
    // that promotion rows never replace the month's own figures.
    const double devlet = aylik.GirisAidatiDevlet + t.EmKesDevlet + t.Artis;
    const double kendi = aylik.GirisAidatiKendi + t.EmKesKendi + t.Artis;
    const double vergi = aylik.GelirVergisi + t.GelirVergisi;
    const double matrah = t.BuAyMatrah;
    std::array<KesintiKaydi, 8> k{};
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
    k[7] = {"Kef", aylik.Kefalet + t.Kefalet};
    return k;
}

}  // namespace qx
