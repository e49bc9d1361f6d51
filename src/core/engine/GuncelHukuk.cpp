/*
 * Derives a payroll month's minimum-wage income tax and stamp duty exemptions from the dated law
 * rows of the parameters. BrutAsgUcretAyi supplies each month's gross minimum wage and
 * AsgUcretVergiMatrahi turns it into a tax base. AyinAsgUcretIstisnasi adds up the bases of the
 * earlier months to place the current month within the year's brackets. IstisnaKalani then gives
 * one payment what is left of the month's exemption after the person's other payments, and
 * IstisnaDus takes that off a tax. Intermediate sums run in long double and are rounded to cents
 * at each step.
 */
#include "engine/GuncelHukuk.h"

#include <algorithm>
#include <string>

#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "settings/DonemliDegerler.h"

namespace qx {

namespace {
using LD = long double;
// Brings a long double intermediate back to double once the step that needed the extra precision
// is done.
double D(LD x) { return static_cast<double>(x); }
}  // namespace

double BrutAsgUcretAyi(const Parametreler& p, int yil, int ay) {
    const MevzuatSatiri* s = MevzuatSatiriBul(p.Mevzuat, yil, ay);
    if (s && s->BrutAsgUcret > 0) return s->BrutAsgUcret;
    if (!AsgUcretIstisnasiVar(yil)) return 0;
    throw Hata(std::to_string(yil) + " yılı " + AyAdi(ay) +
               " ayı için brüt asgari ücret tanımlı değil: asgari ücret gelir ve damga vergisi "
               "istisnası hesaplanamaz. Dönemli değerlere (\"DonemBil.DB\") bu dönemin satırını "
               "ekleyin.");
}

double IlaveOdemeGostergesi(const Parametreler& p, int yil, int ay) {
    const MevzuatSatiri* s = MevzuatSatiriBul(p.Mevzuat, yil, ay);
    return s ? s->IlaveOdemeGos : 0.0;
}

double AsgUcretVergiMatrahi(double brut) {
    // Example: a gross of 20000 gives 2800 and 200, so the base is 17000.
    const double sgk = Yuvarla(D(LD(brut) * 0.14L));
    const double issizlik = Yuvarla(D(LD(brut) * 0.01L));
    return D(LD(brut) - sgk - issizlik);
}

IstisnaTutari AyinAsgUcretIstisnasi(const Parametreler& p, int yil, int ay) {
    IstisnaTutari t;
    if (!AsgUcretIstisnasiVar(yil) || ay < 1 || ay > 12) return t;
    // The bracket follows the minimum wage's own cumulative base, month by month.
    LD onceki = 0;
    // For March, the bases of January and February are summed, each from that month's own gross. A
    // wage change during the year therefore moves the later months' brackets, and a missing
    // earlier month from 2022 on throws here.
    for (int m = 1; m < ay; ++m) onceki += AsgUcretVergiMatrahi(BrutAsgUcretAyi(p, yil, m));
    const double brut = BrutAsgUcretAyi(p, yil, ay);
    const double buAy = AsgUcretVergiMatrahi(brut);
    t.GelirVergisi = GelirVergisiHesapla(p, buAy, D(onceki + buAy)).Vergi;
    // MaasBorDamVer is taken per thousand, hence the 0.001.
    t.DamgaVergisi = Yuvarla(D(LD(brut) * p.MaasBorDamVer * 0.001L));
    return t;
}

double IstisnaDus(double& vergi, double kalan) {
    // Example: a tax of 500 with 300 left uses 300 and keeps 200; a tax of 200 with 300 left uses
    // 200 and keeps 0; a negative remainder uses 0.
    const double kullanilan = std::min(std::max(vergi, 0.0), std::max(kalan, 0.0));
    vergi = D(LD(vergi) - kullanilan);
    return kullanilan;
}

IstisnaTutari IstisnaKalani(const IstisnaTutari& ay, const IstisnaTutari& kullanilan, double oran) {
    // Cents in, cents out: what is left is rounded, so that a used-up exemption leaves 0.
    auto kalan = [&](double tam, double kullanilan) {
        // The month's exemption is first scaled by oran through Yuvarla2, then reduced by what was
        // already used.
        return std::max(Yuvarla(D(LD(Yuvarla2(true, tam, oran)) - kullanilan)), 0.0);
    };
    return {kalan(ay.GelirVergisi, kullanilan.GelirVergisi),
            kalan(ay.DamgaVergisi, kullanilan.DamgaVergisi)};
}

}  // namespace qx
