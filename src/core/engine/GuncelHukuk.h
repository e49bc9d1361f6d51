#pragma once
// The rules of current law, chosen by the payroll period: from January 2022 the tax on the
// minimum wage is exempt from every wage's income tax and stamp duty and the minimum living
// allowance ends; from July 2023 civil servants receive an additional payment. The figures
// come from the dated rows of the parameters (Parametreler::Mevzuat); the dates of the rules
// themselves are law and stay here.
#include "settings/Parametreler.h"

namespace qx {

// The minimum-wage exemptions and the minimum living allowance, by payroll year.
inline constexpr int kAsgUcretIstisnasiYili = 2022;
inline bool AsgUcretIstisnasiVar(int yil) { return yil >= kAsgUcretIstisnasiYili; }
inline bool AgiVar(int yil) { return yil < kAsgUcretIstisnasiYili; }

// Amounts of the two exemptions: a month's whole exemption, what a payment used, or what
// other payments of the person's month already used.
struct IstisnaTutari {
    double GelirVergisi = 0, DamgaVergisi = 0;
};

// The gross minimum wage in force in the month. From 2022 a month without one is an error
// naming the period: computing without the exemption would withhold thousands of lira too
// much. Before 2022 it is 0 when there is none.
double BrutAsgUcretAyi(const Parametreler& p, int yil, int ay);

// The additional payment's indicator in force in the month (0 when none).
double IlaveOdemeGostergesi(const Parametreler& p, int yil, int ay);

// The minimum wage's monthly income tax base: gross less the 14 % social security and 1 %
// unemployment shares, each rounded to the cent as a wage earner's payslip rounds them.
double AsgUcretVergiMatrahi(double brut);

// The whole exemptions of a month (before 2022: none). Income tax: the tax that the year's
// brackets give on the month's slice of the minimum wage's cumulative base, the slice's tax
// rounded once; stamp duty: the month's gross minimum wage x the salary stamp rate.
IstisnaTutari AyinAsgUcretIstisnasi(const Parametreler& p, int yil, int ay);

// Takes what is left of an exemption off a tax: returns the part used (never more than the
// tax, never below 0); the tax keeps the rest.
double IstisnaDus(double& vergi, double kalan);

// What a payment may still use: the month's exemption (times oran, the worked share of a
// partial month) less what the person's other payments of the month used, never below 0.
IstisnaTutari IstisnaKalani(const IstisnaTutari& ayinIstisnasi, const IstisnaTutari& kullanilan,
                            double oran = 1.0);

}  // namespace qx
