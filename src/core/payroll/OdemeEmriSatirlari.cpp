#include "payroll/OdemeEmriSatirlari.h"

#include <cstdlib>

#include "records/NakitSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

using LD = long double;
double d(LD x) { return static_cast<double>(x); }

// The totals as the lines see them: the refund of the month, and from 2008 on the tax
// before the allowance offset.
MaasSonucu satirToplamlari(const BordroToplamlari& t, int yil) {
    MaasSonucu T = t.Toplam;
    T.AyIadesi = T.BuAyIade;
    if (yil >= 2008) T.GelirVergisi = d(LD(T.GelirVergisi) + T.BuAyIade);
    return T;
}

OdemeEmriTutarlari tutarlar(const MaasSonucu& T, int yil) {
    OdemeEmriTutarlari a;
    a.Maas =
        d(LD(T.TabanAylik) + T.GostergeAylik + T.EkGostergeAylik + T.KidemAylik + T.IkinciGorev);
    a.Taz =
        d(LD(T.YanOdeme) + T.EkTazminat + T.YabanciDil + T.OzelHizTaz + T.EgitimTaz + T.YukYarTaz +
          T.HakimTaz + T.AdaletTaz + T.TemsilTaz + T.GorevTaz + T.EkOdeme + T.DalisTaz);
    a.Yard = d(LD(T.AileYardimi) + T.CocukYardimi + T.TayinBedeli + T.GiyimYardimi);
    a.Yargi = d(LD(T.YargiTaz1) + T.YargiTaz2);
    a.Kes = d(LD(T.EmKesDevlet) + T.Artis + T.GirisAidatiDevlet + T.EmPrDev11);
    a.Iade = yil < 2008 ? T.BuAyIade : 0;
    a.Net = d(LD(a.Iade) + T.NetMaas);
    return a;
}

// ---- What keeps the order balanced ----
// Every deduction the payroll takes goes to a credit line, or the payment order's credit
// side falls short of its debit side by it. These lines came later than the payroll's own
// list (the table upgrade adds them to older catalogues); they are written after it, so the
// co-payment line 90, which the list leaves at 0, carries the co-payments. The radiology
// premium is paid by the state and taken back at once: it is both a debit and a credit.
//
// The reflection part (101 on) is an entry of its own: line 126 credits the sum of the
// budget lines copied there (the health premium at 108 included), and line 129 debits the
// stamp duty, the rent and the refund list that line 127 credits besides the income tax
// of line 128.
int satirNo(const std::string& filtre) {
    const auto p = filtre.find("NakitNo =");
    return p == std::string::npos ? 0 : std::atoi(filtre.c_str() + p + 9);
}

template <class Satirlar>
void dengeSatirlariniEkle(Satirlar& v, const MaasSonucu& T, double iadeListesiToplami) {
    LD yansitma = 0;
    for (const auto& s : v)
        if (const int n = satirNo(s.filtre); n > 100 && n < 125) yansitma += s.borc;
    for (auto& s : v)
        if (satirNo(s.filtre) == 126) s.alacak = d(yansitma);
    v.push_back({"NakitNo =  11", T.RontgenPr5, 0, {}});
    v.push_back({"NakitNo =  44", 0, T.Ikraz, {}});
    v.push_back({"NakitNo =  45", 0, T.IlacKesTop, {}});
    v.push_back({"NakitNo =  46", 0, T.RontgenPr5, {}});
    v.push_back({"NakitNo =  90", 0, T.MuaKatPayTop, {}});
    v.push_back({"NakitNo = 129", d(LD(T.DamgaVer) + iadeListesiToplami + T.LojmanKirasi), 0, {}});
}

}  // namespace

OdemeEmriTutarlari odemeEmriTutarlari(const BordroToplamlari& t, int yil) {
    return tutarlar(satirToplamlari(t, yil), yil);
}

std::vector<BordroOdemeSatiri> odemeEmriSatirlari(const BordroToplamlari& t, int yil,
                                                const std::array<std::string, 9>& sendikaAdlari,
                                                double iadeListesiToplami) {
    const MaasSonucu T = satirToplamlari(t, yil);
    const OdemeEmriTutarlari a = tutarlar(T, yil);
    const double saglikDevlet = d(LD(T.SagPrDev75) + T.SagPrDev12);
    std::vector<BordroOdemeSatiri> v = {
        {"NakitNo =   1", a.Maas, 0, {}},
        {"NakitNo =   2", a.Taz, 0, {}},
        {"NakitNo =   3", a.Yard, 0, {}},
        {"NakitNo =   4", 0, 0, {}},
        {"NakitNo =   5", T.FazlaMesai, 0, {}},
        {"NakitNo =   6", a.Yargi, 0, {}},
        {"NakitNo =   7", a.Kes, 0, {}},
        {"NakitNo =   8", T.NetYuzde, 0, {}},
        {"NakitNo =  10", T.Sendika, 0, {}},
        {"NakitNo =  25", T.AyIadesi, 0, {}},
        {"NakitNo =  26", 0, T.GelirVergisi, {}},
        {"NakitNo =  27", 0, T.DamgaVer, {}},
        {"NakitNo =  28", 0, T.LojmanKirasi, {}},
        {"NakitNo =  29", 0, T.EmKesKendi, {}},
        {"NakitNo =  30", 0, T.EmKesDevlet, {}},
        {"NakitNo =  31", 0, T.Artis, {}},
        {"NakitNo =  32", 0, T.Artis, {}},
        {"NakitNo =  33", 0, T.GirisAidatiKendi, {}},
        {"NakitNo =  34", 0, T.GirisAidatiDevlet, {}},
        {"NakitNo =  35", 0, T.AskerBorcu, {}},
        {"NakitNo =  36", 0, T.ParaCezasi, {}},
        {"NakitNo =  37", 0, T.Icra, {}},
        {"NakitNo =  38", 0, T.Nafaka, {}},
        {"NakitNo =  39", 0, d(LD(T.Ilksan) + T.IlksanIkrazi), {}},
        {"NakitNo =  40", 0, T.Kefalet, {}},
        {"NakitNo =  41", 0, 0, {}},
        {"NakitNo =  42", 0, T.KisiBorcu, {}},
        {"NakitNo =  43", 0, T.KisiBorcuFaizi, {}},
        {"SiraNO  =   7 And NakitNo =  10", saglikDevlet, 0, {}},
        {"SiraNO  =  41 And NakitNo = 108", saglikDevlet, 0, {}},
        {"SiraNO  =  26 And NakitNo =  54", 0, T.SagPrDev12, {}},
        {"SiraNO  =  26 And NakitNo =  52", 0, T.SagPrKen5, {}},
        {"SiraNO  =  26 And NakitNo =  53", 0, T.SagPrDev75, {}},
        {"SiraNO  =  26 And NakitNo =  50", 0, T.EmPrKen9, {}},
        {"SiraNO  =  26 And NakitNo =  51", 0, T.EmPrDev11, {}},
    };
    for (int i = 0; i < 9; ++i)
        v.push_back({"NakitNo =  " + std::to_string(75 + i), 0,
                     t.Sendika[static_cast<std::size_t>(i)],
                     sendikaAdlari[static_cast<std::size_t>(i)]});
    const std::vector<BordroOdemeSatiri> son = {
        {"NakitNo =  85", 0, 0, {}},
        {"NakitNo =  86", 0, T.BesKesintisi, {}},
        {"NakitNo =  87", 0, 0, {}},
        {"NakitNo =  90", 0, 0, {}},
        {"NakitNo =  95", a.Net, 0, {}},
        {"NakitNo = 100", 0, a.Net, {}},
        {"NakitNo = 101", a.Maas, 0, {}},
        {"NakitNo = 102", a.Taz, 0, {}},
        {"NakitNo = 103", a.Yard, 0, {}},
        {"NakitNo = 104", 0, 0, {}},
        {"NakitNo = 105", T.FazlaMesai, 0, {}},
        {"NakitNo = 106", a.Yargi, 0, {}},
        {"NakitNo = 107", a.Kes, 0, {}},
        {"NakitNo = 110", T.Sendika, 0, {}},
        {"NakitNo = 125", T.AyIadesi, 0, {}},
        {"NakitNo = 126",
         0,
         d(LD(a.Maas) + a.Taz + T.FazlaMesai + a.Yargi + a.Yard + a.Kes + T.Sendika),
         {}},
        {"NakitNo = 127",
         0,
         d(LD(T.DamgaVer) + iadeListesiToplami + T.GelirVergisi + T.LojmanKirasi),
         {}},
        {"NakitNo = 128", T.GelirVergisi, 0, {}},
    };
    v.insert(v.end(), son.begin(), son.end());
    // Current law. The additional payment is an earning of its own: budget line 13 (9 is an
    // old number the upgrade renumbers to 18) and its
    // reflection 109 (which the closing credit 126 sums with the other reflections). The
    // exemptions need no line: the tax lines already hold what is withheld after them, and
    // the net holds what they left to the person.
    v.push_back({"NakitNo =  13", T.IlaveOdeme, 0, {}});
    v.push_back({"NakitNo = 109", T.IlaveOdeme, 0, {}});
    dengeSatirlariniEkle(v, T, iadeListesiToplami);
    return v;
}

int odemeEmriSatirlariniYaz(Depo& veri, const std::vector<BordroOdemeSatiri>& satirlar) {
    Imlec nakit(veri, "NakitBil.DB");
    int yazilan = 0;
    for (const BordroOdemeSatiri& s : satirlar) {
        if (!NakitTutarYaz(nakit, s.filtre, s.borc, s.alacak)) continue;
        ++yazilan;
        if (s.metin) {
            nakit.duzenle();
            nakit.yaz("BorcAlacTuru", *s.metin);
            nakit.kaydet();
        }
    }
    return yazilan;
}

}  // namespace qx
