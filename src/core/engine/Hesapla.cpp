/*
 * Computes a person's monthly payroll from a row and the period parameters: allowances by points
 * or percent, pension or social security contributions, stamp tax, income tax in two passes, net
 * pay and a top-up compensation. The MaasHesapla overloads all lead to the main one, which resets
 * Sonuc and the write-back set, fills Sonuc step by step, and returns the values to store back
 * (month columns, OHalTaz, gross and net). It leaves TerfiIstisnaKalani holding the exemption this
 * row did not use, and TerfiFarkiHesapla draws on it, so a person's promotion differences come
 * after that person's MaasHesapla. TerfiFarkiHesapla starts from the Sonuc.OncekiMatrah it finds
 * and carries it forward, so consecutive promotion rows add to one cumulative base.
 * VergiIadesiHesapla and AgiEsasHesapla handle the refund and allowance base separately.
 */
#include "engine/Hesapla.h"

#include <algorithm>
#include <cmath>

#include "foundation/Hata.h"

namespace qx {

namespace {

// Intermediate arithmetic is extended precision; every stored item is a double.
using LD = long double;
// Narrows an extended-precision result back to double, so each stored item is rounded to double
// once, after the whole expression.
double D(LD x) { return static_cast<double>(x); }

// Trims only spaces and tabs at both ends, for example "  ME\t" becomes "ME". The result views the
// caller's characters, so it must not outlive that string.
std::string_view kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Case-sensitive byte substring test on the duty text.
bool icerir(const std::string& s, std::string_view parca) {
    return s.find(parca) != std::string::npos;
}

}  // namespace

// Compares only year and month: 2008-09 gives false, 2008-10 and 2009-01 give true. The day is
// ignored.
bool Ekim2008SonrasiMi(const Tarih& t) { return t.yil > 2008 || (t.yil == 2008 && t.ay >= 10); }

// Lists only the optionals that were set: month columns first in month order under the kAyAlanlari
// names, then the six fixed fields in a fixed order. It is empty when nothing was written.
std::vector<std::pair<std::string_view, double>> GeriYazilanlar::liste() const {
    std::vector<std::pair<std::string_view, double>> l;
    for (std::size_t i = 0; i < 12; ++i)
        if (Aylar[i]) l.emplace_back(kAyAlanlari[i], *Aylar[i]);
    if (OHalTaz) l.emplace_back("OHalTaz", *OHalTaz);
    if (BrutMaas) l.emplace_back("BrutMaas", *BrutMaas);
    if (NetMaas) l.emplace_back("NetMaas", *NetMaas);
    if (IadeEsasTutA) l.emplace_back("IadeEsasTutA", *IadeEsasTutA);
    if (IadeEsasTutB) l.emplace_back("IadeEsasTutB", *IadeEsasTutB);
    if (FisTutari) l.emplace_back("FisTutari", *FisTutari);
    return l;
}

// Also restores DahilIlksan, which MaasHesapla clears on the member for payroll types other than
// ME, and sets the difference-mode day count that steps 7 and 47 divide by the month's days.
void Hesapla::AylikVarsayilanlar() {
    Kip = BordroKipi{true, false, false};
    Ayarlar.FarkaEsGunSay = 14;
    Dahil = DahilBayraklari{};  // all true
}

// Delegates to the free function and copies the five bracket bases, five bracket taxes and the
// rate into Sonuc, so each call overwrites them. After MaasHesapla the second pass (step 66) is
// what stays. Only the total tax is returned.
double Hesapla::GelirVergisiHesapla(double buAy, double toplam) {
    const GelirVergisiDilimleri d = qx::GelirVergisiHesapla(*p_, buAy, toplam);
    Sonuc.VerDil1 = d.VerDil1;
    Sonuc.VerDil2 = d.VerDil2;
    Sonuc.VerDil3 = d.VerDil3;
    Sonuc.VerDil4 = d.VerDil4;
    Sonuc.VerDil5 = d.VerDil5;
    Sonuc.GelVer1 = d.GelVer1;
    Sonuc.GelVer2 = d.GelVer2;
    Sonuc.GelVer3 = d.GelVer3;
    Sonuc.GelVer4 = d.GelVer4;
    Sonuc.GelVer5 = d.GelVer5;
    Sonuc.VergiDilimOrani = d.VergiDilimOrani;
    return d.Vergi;
}

// With no other payments in the month, the month's whole exemption is available to this row.
const GeriYazilanlar& Hesapla::MaasHesapla(const Satir& satir) {
    return MaasHesapla(PersonelOku(satir), IstisnaTutari{});
}

// The exemption amounts already used by other payments of the month are passed on, and
// IstisnaKalani takes them out of the month's total.
const GeriYazilanlar& Hesapla::MaasHesapla(const Satir& satir, const IstisnaTutari& diger) {
    return MaasHesapla(PersonelOku(satir), diger);
}

const GeriYazilanlar& Hesapla::MaasHesapla(const PersonelGirdisi& g) {
    return MaasHesapla(g, IstisnaTutari{});
}

// A value written by this run takes precedence over the row's column, so later months see the
// current computation. ay must be 1..12 because it indexes 12-slot arrays directly.
double Hesapla::ayDegeri(const PersonelGirdisi& g, int ay) const {
    const auto i = static_cast<std::size_t>(ay - 1);
    return yazilanlar_.Aylar[i] ? *yazilanlar_.Aylar[i] : g.Aylar[i];
}

const GeriYazilanlar& Hesapla::MaasHesapla(const PersonelGirdisi& g,
                                           const IstisnaTutari& digerOdemeler) {
    const Parametreler& p = *p_;
    // Both the month check and the two period lookups below run before any reset, so a throw here
    // leaves Sonuc, yazilanlar_ and TerfiIstisnaKalani as the previous call left them.
    if (Ay < 1 || Ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalı.");
    // Current law of the period; a missing figure refuses before anything is computed.
    const IstisnaTutari ayinIstisnasi = AyinAsgUcretIstisnasi(p, Yil, Ay);
    const double ilaveGos = IlaveOdemeGostergesi(p, Yil, Ay);
    // The exemption remainder is cleared as well, so a promotion difference after this row can
    // only use what this row leaves.
    yazilanlar_ = GeriYazilanlar{};
    MaasSonucu& s = Sonuc;
    s = MaasSonucu{};
    TerfiIstisnaKalani = IstisnaTutari{};
    sonSendikaHarfi_ = g.SendikaAdi;

    // The trimmed payroll type selects the AD, DI, OR and ME branches below.
    const std::string_view tur = kirp(p.BordroTuru);
    const bool AD = tur == "AD";
    const bool fark = Kip.farkModu();
    // The partial-month exclusions hold for this row only: the row works on a copy.
    DahilBayraklari d = Dahil;

    // 1. The month's allowance as it stands in the row.
    const double M = Kip.AylikBordro ? g.Aylar[static_cast<std::size_t>(Ay - 1)] : 0.0;
    // 2.
    ekim2008_ = Ekim2008SonrasiMi(g.IseGirTar);
    // 3.
    s.IlacKesTop = Kip.AylikBordro ? g.Kesinti6 : 0.0;
    // Medicine and contribution-share deductions are taken only in monthly mode and zeroed again
    // in difference mode. They enter KesintiTop only in step 71, after the top-up has been worked
    // out.
    s.MuaKatPayTop = Kip.AylikBordro ? g.Kesinti7 : 0.0;
    // 4.
    gunOrani_ = 1;
    // gunOrani_ scales paid items. primGunOrani_ scales only the premium bases (tabanP, kidemP,
    // muP, muEkP, ozelHizP) that step 41 uses for post-2008 staff.
    primGunOrani_ = 1;
    // 5. Partial month. A part of a month never pays more than the whole month.
    if (g.CalGun < 30 && Kip.AylikBordro) {
        // Post-October-2008 staff use a 30-day month, others the month's own day count. CalGun 15
        // gives 15/30 = 0.5 for the first and 15/31 ≈ 0.4839 for a 31-day month. The min caps a
        // February with CalGun 29 at 1.
        const double bolen = ekim2008_ ? 30.0 : p.BuAyinGunSayisi;
        if (bolen <= 0) throw Hata("Ayın gün sayısı (BuAyinGunSayisi) 0'dan büyük olmalı.");
        gunOrani_ = std::min(D(LD(g.CalGun) / bolen), 1.0);
        // KismiAyHaricleri is a list of pointers to flag members. Clearing them on the copy d
        // excludes those items for this row only.
        for (auto f : KismiAyHaricleri) d.*f = false;
    }
    // 6. Ilksan is the education ministry's: off for the rest of the run elsewhere.
    if (tur != "ME") {
        // Unlike d, the member Dahil keeps this change for every later row until
        // AylikVarsayilanlar restores it.
        Dahil.DahilIlksan = false;
        d.DahilIlksan = false;
    }
    // 7. Difference mode.
    if (fark) {
        if (p.BuAyinGunSayisi <= 0)
            throw Hata("Ayın gün sayısı (BuAyinGunSayisi) 0'dan büyük olmalı.");
        // Difference mode overrides any partial-month ratio from step 5, though flags cleared
        // there stay cleared. With 14 days and a 31-day month, GO = 14/31 ≈ 0.4516 while PGO =
        // 14/30 ≈ 0.4667.
        gunOrani_ = D(LD(Ayarlar.FarkaEsGunSay) / p.BuAyinGunSayisi);
        primGunOrani_ = D(LD(Ayarlar.FarkaEsGunSay) / 30);
        s.IlacKesTop = 0;
        s.MuaKatPayTop = 0;
    } else {
        // Zeroed on the persistent settings, so NetYuzde in step 69 is 0 for this and every later
        // non-difference row.
        Ayarlar.FarkNetYuzdesi = 0;
    }
    const double GO = gunOrani_, PGO = primGunOrani_;

    // 8. Amounts taken from the row.
    s.Ikraz = Yuvarla2(d.DahilIkraz, g.Ikraz, 1);
    // A factor of 1 means these row amounts are taken whole, not by the day ratio.
    s.Icra = Yuvarla2(d.DahilIcra, g.Icra, 1);
    s.Nafaka = Yuvarla2(d.DahilNafaka, g.Nafaka, 1);
    s.AskerBorcu = Yuvarla2(d.DahilAskerBorcu, g.AskBorcu, 1);
    s.Kefalet = Yuvarla2(d.DahilKefalet, g.Kefalet, 1);
    s.LojmanKirasi = Yuvarla2(d.DahilLojmanKirasi, g.LojmanKirasi, 1);
    s.IlksanIkrazi = Yuvarla2(d.DahilIlksanIkrazi, g.IlksanIkrazi, 1);
    s.OzelSigorta = Yuvarla2(d.DahilOzelSigorta, g.OzelSigorta, 1);
    s.FazlaMesai = Yuvarla2(d.DahilFazlaMesai, g.FazlaMesai, 1);
    s.KisiBorcu = Yuvarla2(d.DahilKisiBorcu, g.KisiBorcu, 1);
    s.KisiBorcuFaizi = Yuvarla2(d.DahilKisiBorcuFaizi, g.KisiBorcuFaizi, 1);
    s.ParaCezasi = Yuvarla2(d.DahilParaCezasi, g.PCezasi, 1);
    // 9. The increase.
    s.ArtisKidem = Yuvarla2(d.DahilArtis, D(LD(g.KidemArt) * p.KatSayi), 1);
    s.ArtisGosterge = Yuvarla2(d.DahilArtis, D(LD(g.GostergeArt) * p.KatSayi), 1);
    // The increase is not day-scaled. Later it is subtracted from the pension base and the tax
    // base, added once to gross and deducted twice (step 60), so its net effect on pay is minus
    // Artis.
    s.Artis = D(LD(s.ArtisKidem) + s.ArtisGosterge);
    // 10. - 13. Base, indicator, additional indicator and seniority pay.
    s.TabanAylik = Yuvarla2(d.DahilTaban, D(LD(p.TabanAyKatS) * p.TabanAyGos), GO);
    // The same base salary at the premium day ratio, kept only for the post-2008 premium base.
    const double tabanP = Yuvarla2(d.DahilTaban, D(LD(p.TabanAyKatS) * p.TabanAyGos), PGO);
    s.GostergeAylik = Yuvarla2(d.DahilGosterge, D(LD(g.MaGosterge) * p.KatSayi), GO);
    s.EkGostergeAylik = Yuvarla2(d.DahilEkGosterge, D(LD(g.MaEkGosterge) * p.KatSayi), GO);
    // Seniority is capped at 25 years: Kidemi 30 pays as 25.
    s.KidemYili = g.Kidemi > 25 ? 25.0 : g.Kidemi;
    s.KidemAylik = Yuvarla2(d.DahilKidem, D(LD(p.KatSayi) * p.KidemAyGos * s.KidemYili), GO);
    const double kidemP =
        Yuvarla2(d.DahilKidem, D(LD(p.KatSayi) * p.KidemAyGos * s.KidemYili), PGO);
    // 14. Second duty.
    s.IkinciGorev = 0;
    // Only the sign of IkinciGorev matters here. The pay is two thirds of the indicator plus
    // additional points: 1500 + 600 gives 1400 points times KatSayi. Step 45 uses IkinciGorev
    // itself as points instead.
    if (g.IkinciGorev > 0)
        s.IkinciGorev = Yuvarla2(d.DahilIkinciGorev,
                                 D((LD(g.MaGosterge) + g.MaEkGosterge) * p.KatSayi * 2 / 3), GO);
    // 15. Family allowance; a difference in points replaces the standard points.
    double puan = p.AileYarGost;
    // A nonzero KisiBorcuFaizi gives 1500 plus its value as points (200 gives 1700). It is then
    // zeroed, so it is not also deducted as interest in step 60.
    if (s.KisiBorcuFaizi != 0) puan = D(1500 + LD(s.KisiBorcuFaizi));
    s.KisiBorcuFaizi = 0;
    s.AileYardimi =
        Yuvarla2(d.DahilAileYardimi && g.AileYarVar == 'V', D(LD(p.KatSayi) * puan), GO);
    // 16. Child allowance.
    s.CocukYardimi = Yuvarla2(d.DahilCocukYardimi && g.CocukYarVar == 'V',
                              D(LD(g.CocukSay) * p.KatSayi * p.CocukYarGos), GO);
    // 17. Special and disability tax deduction.
    LD sakat = 0;
    // Degrees 1 and 2 take their parameter as is. Degree 3 takes its parameter divided by 10000.
    // Any other character adds nothing, leaving only the general special deduction, and the item
    // is never day-scaled.
    if (g.SakatDer == '1')
        sakat = p.BirDerSakInd;
    else if (g.SakatDer == '2')
        sakat = p.IkiDerSakInd;
    else if (g.SakatDer == '3')
        sakat = LD(p.UcuDerSakInd) / 10000;
    s.OzelIndirim = Yuvarla2(d.DahilVergiIadesi, D(sakat + p.OzelIndirim), 1);
    // 18. - 23. Point-based compensations.
    s.YabanciDil = Yuvarla2(d.DahilYabanciDil, D(LD(g.YabDilTaz) * p.KatSayi), GO);
    s.TayinBedeli = Yuvarla2(d.DahilTayinBedeli, D(LD(g.TayinBed) * p.KatSayi), GO);
    // A percent of the indicator plus additional points: 10 with 1500 + 600 points gives 210
    // points times KatSayi.
    s.YargiTaz1 =
        Yuvarla2(d.DahilYargiTaz1,
                 D(LD(g.YargiTaz1) * (LD(g.MaGosterge) + g.MaEkGosterge) * p.KatSayi * 0.01L), GO);
    s.TemsilTaz = Yuvarla2(d.DahilTemsilTaz, D(LD(g.TemsilTaz) * p.KatSayi), GO);
    s.GorevTaz = Yuvarla2(d.DahilGorevTaz, D(LD(g.GorevTaz) * p.KatSayi), GO);
    s.YukYarTaz = Yuvarla2(d.DahilYukYarTaz, D(LD(g.YukYarTaz) * p.KatSayi), GO);
    // 24. - 30. Percent-based compensations and side payment.
    const double ozelHizHam = d.DahilOzelHizTaz ? D(LD(g.OzHizTaz) * p.EnYukMemAyl * 0.01L) : 0.0;
    s.OzelHizTaz = d.DahilOzelHizTaz ? Yuvarla(ozelHizHam) : 0.0;
    s.EgitimTaz = d.DahilEgitimTaz ? Yuvarla(D(LD(g.EgHizTaz) * p.EnYukMemAyl * 0.01L)) : 0.0;
    s.YargiTaz2 = d.DahilYargiTaz2 ? Yuvarla(D(LD(g.YargiTaz2) * p.EnYukMemAyl * 0.01L)) : 0.0;
    // Under AD the judge compensation is a percent of the top civil-servant salary, otherwise
    // points times the side-payment coefficient. It stays unrounded until step 32.
    if (!d.DahilHakimTaz)
        s.HakimTaz = 0;
    else if (AD)
        s.HakimTaz = D(LD(g.HakimTaz) * p.EnYukMemAyl * 0.01L);
    else
        s.HakimTaz = D(LD(g.HakimTaz) * p.YanOdemeKatS);
    s.AdaletTaz = d.DahilAdaletTaz ? D(LD(g.AdHizTaz) * p.EnYukMemAyl * 0.01L) : 0.0;
    if (d.DahilDalisTaz) {
        // Two stages: KisAyOrani percent of the top salary, rounded, then DalisTazm percent of
        // that. 40 percent of 10000 gives 4000, and 50 percent of that gives 2000.
        const double t = Yuvarla(D(LD(g.KisAyOrani) * p.EnYukMemAyl * 0.01L));
        s.DalisTaz = Yuvarla(D(LD(g.DalisTazm) * t * 0.01L));
    } else {
        s.DalisTaz = 0;
    }
    s.YanOdeme = d.DahilYanOdeme ? D(LD(g.YanOdTaz) * p.YanOdemeKatS) : 0.0;
    // 31. Sick-report deductions: the first seven report days of the year are free.
    if (d.DahilRaporKesintisi) {
        // While the yearly total is at most 7, the chargeable days are total + this month − 7,
        // floored at 0 (total 5 and 4 this month gives 2). A larger total charges every day of
        // this month.
        double gun = g.ToplamRapor <= 7 ? D(LD(g.ToplamRapor) + g.BuAykiRapor - 7) : g.BuAykiRapor;
        if (gun < 0) gun = 0;
        s.RaporGunu = gun;
        // The deductions are based on the full-month amounts, before step 32 applies the day
        // factor.
        if (g.BuAykiRapor > 0) {
            auto kes = [&](double kalem) {
                // Per day a thirtieth of the item, times RaporKesYuz percent, times the chargeable
                // days: 3000/30 = 100, at 25 percent for 2 days gives 50.
                return Yuvarla(D(LD(kalem) / 30 * p.RaporKesYuz * 0.01L * s.RaporGunu));
            };
            s.RapKesOzelHiz = kes(s.OzelHizTaz);
            s.RapKesEgitim = kes(s.EgitimTaz);
            s.RapKesYanOdeme = kes(s.YanOdeme);
            s.RapKesHakim = kes(s.HakimTaz);
            s.RapKesAdalet = kes(s.AdaletTaz);
            s.RapKesYargi2 = kes(s.YargiTaz2);
            if (AD) {
                // The daily amount to 8 decimals, half up.
                const LD gunluk = LD(Yuvarla(s.YukYarTaz)) / 30;
                // For a non-negative daily amount, trunc(x/1e-8 + 0.5) rounds half up at the 8th
                // decimal: 1000/30 gives 33.33333333.
                const double dd = D(std::trunc(gunluk / 1e-8L + 0.5L) * 1e-8L);
                s.RapKesYukYar = Yuvarla(D(LD(dd) * p.RaporKesYuz * 0.01L * s.RaporGunu));
            }
        }
    }
    // 32. Day factor, then the report deduction.
    s.OzelHizTaz = D(LD(Yuvarla2(true, s.OzelHizTaz, GO)) - s.RapKesOzelHiz);
    s.EgitimTaz = D(LD(Yuvarla2(true, s.EgitimTaz, GO)) - s.RapKesEgitim);
    s.YargiTaz2 = D(LD(Yuvarla2(true, s.YargiTaz2, GO)) - s.RapKesYargi2);
    s.HakimTaz = D(LD(Yuvarla2(true, s.HakimTaz, GO)) - s.RapKesHakim);
    s.AdaletTaz = D(LD(Yuvarla2(true, s.AdaletTaz, GO)) - s.RapKesAdalet);
    s.YanOdeme = D(LD(Yuvarla2(true, s.YanOdeme, GO)) - s.RapKesYanOdeme);
    // Dive compensation takes the day factor but never a report deduction.
    s.DalisTaz = Yuvarla2(true, s.DalisTaz, GO);
    // Step 23 already paid the post compensation by the day factor; a second factor here
    // would pay a partial month at the factor squared, so only the report deduction applies.
    if (Kip.AylikBordro) s.YukYarTaz = D(LD(Yuvarla2(true, s.YukYarTaz, 1.0)) - s.RapKesYukYar);
    // The deduction taken here is added back at step 41, so the premium base uses the undeducted
    // amount at the premium day ratio.
    const double ozelHizP = D(LD(Yuvarla2(true, ozelHizHam, PGO)) - s.RapKesOzelHiz);
    // 33. Pension-base indicator salaries.
    s.MuGostergeAylik = Yuvarla2(true, D(LD(g.MuGosterge) * p.KatSayi), GO);
    s.MuEkGostergeAylik = Yuvarla2(true, D(LD(g.MuEkGosterge) * p.KatSayi), GO);
    // Premium-ratio versions of the pension-base indicators, used only in the post-2008 base.
    const double muP = Yuvarla2(true, D(LD(g.MuGosterge) * p.KatSayi), PGO);
    const double muEkP = Yuvarla2(true, D(LD(g.MuEkGosterge) * p.KatSayi), PGO);
    // 34. Pension compensation.
    s.EmekliMatrahi = 0;
    // Taken from the additional indicator of the pension base (EsMuEkGosterge), never day-scaled
    // here. Step 47 scales it in difference mode, and step 41 zeroes it for post-2008 staff.
    if (d.DahilEmekliTazminati) {
        s.EmekliTazminati = EmekliTazminatTutari(p, g.EsMuEkGosterge);
        s.EmekliTazminatOrani = EmekliTazminatOrani(p, g.EsMuEkGosterge);
    } else {
        s.EmekliTazminati = 0;
        s.EmekliTazminatOrani = 0;
    }
    // 35. Deputy pay ratio (seniority pay is not scaled).
    if (g.VekilUcrOr1 != g.VekilUcrOr2) {
        double r = 1;
        // r = Or1 / Or2, so 3 and 4 scale these items to 0.75. A zero Or2 or a zero ratio falls
        // back to 1, which only re-rounds. Seniority pay and the premium-ratio bases are left
        // unscaled.
        if (g.VekilUcrOr2 != 0) r = D(LD(g.VekilUcrOr1) / g.VekilUcrOr2);
        if (r == 0) r = 1;
        s.EmekliTazminati = Yuvarla(D(LD(s.EmekliTazminati) * r));
        s.TabanAylik = Yuvarla(D(LD(s.TabanAylik) * r));
        s.GostergeAylik = Yuvarla(D(LD(s.GostergeAylik) * r));
        s.EkGostergeAylik = Yuvarla(D(LD(s.EkGostergeAylik) * r));
        s.MuGostergeAylik = Yuvarla(D(LD(s.MuGostergeAylik) * r));
        s.MuEkGostergeAylik = Yuvarla(D(LD(s.MuEkGostergeAylik) * r));
    }
    // 36.
    s.EmKesDevlet = s.EmKesKendi = s.SagPrDev75 = s.SagPrKen5 = s.SagPrDev12 = s.EmPrDev11 =
        s.EmPrKen9 = s.RontgenPr5 = 0;
    // 37.
    s.EmekliMatrahi =
        D(LD(s.TabanAylik) + s.KidemAylik + s.MuGostergeAylik + s.MuEkGostergeAylik - s.Artis);

    // 38. First appointment: entry-fee contributions instead of the ordinary ones.
    const bool G = g.IlkGiris == 'E';
    // 39. Pension contributions on S+U.
    {
        const bool c = d.DahilEmekliKesenegi && !G;
        const LD su = LD(s.EmekliMatrahi) + s.EmekliTazminati;
        // On S + U: 5000 at a state rate of 20 gives 1000. The extra 12 percent state health
        // premium applies only from 2010.
        s.EmKesDevlet = Yuvarla2(c, D(su * p.DevVerEmKesYuz * 0.01L), 1);
        if (Yil >= 2010) s.SagPrDev12 = Yuvarla2(c, D(su * 0.12L), 1);
        s.EmKesKendi = Yuvarla2(c, D(su * p.KenKesEmKesYuz * 0.01L), 1);
        // From 2010 there is no entry fee. Before that, a first-entry row pays the entry-fee rates
        // instead of the ordinary contributions.
        if (Yil >= 2010) {
            s.GirisAidatiDevlet = s.GirisAidatiKendi = 0;
        } else {
            const bool gc = d.DahilEmekliKesenegi && G;
            s.GirisAidatiDevlet = Yuvarla2(gc, D(su * p.IlkGirEmKesYuzA * 0.01L), 1);
            s.GirisAidatiKendi = Yuvarla2(gc, D(su * p.IlkGirEmKesYuzB * 0.01L), 1);
        }
    }
    // 40. The rates shown beside the contributions.
    s.DevEmKesOrani = s.EmKesDevlet > 0 ? p.DevVerEmKesYuz : p.IlkGirEmKesYuzA;
    s.KenEmKesOrani = s.EmKesKendi > 0 ? p.KenKesEmKesYuz : p.IlkGirEmKesYuzB;
    // 41. Social security premiums of staff who entered on or after 1 October 2008.
    if (ekim2008_) {
        s.SagPrDev12 = s.EmKesDevlet = s.EmKesKendi = 0;
        // The post-2008 base is rebuilt from the premium-ratio items, with the report deduction
        // added back. The education compensation is included except for DI payrolls.
        s.EmekliMatrahi = D(LD(tabanP) + kidemP + muP + muEkP + ozelHizP + s.RapKesOzelHiz);
        if (tur != "DI") s.EmekliMatrahi = D(LD(s.EmekliMatrahi) + s.EgitimTaz + s.RapKesEgitim);
        // Social security premiums are due from the first month: the first-entry flag is the
        // old pension fund's entry fee and has no meaning under this scheme.
        const bool pp = true;
        s.GirisAidatiDevlet = s.GirisAidatiKendi = 0;
        const LD em = s.EmekliMatrahi;
        // Rates on the rebuilt base: 10000 gives 1100 state and 900 own pension, 750 state and 500
        // own health, plus 500 when the duty mentions Röntgen. These premiums ignore
        // DahilEmekliKesenegi.
        s.EmPrDev11 = Yuvarla2(pp, D(em * 0.11L), 1);
        s.SagPrDev75 = Yuvarla2(pp, D(em * 0.075L), 1);
        s.EmPrKen9 = Yuvarla2(pp, D(em * 0.09L), 1);
        s.SagPrKen5 = Yuvarla2(pp, D(em * 0.05L), 1);
        if (icerir(g.Gorevi, "Röntgen")) s.RontgenPr5 = Yuvarla2(pp, D(em * 0.05L), 1);
        s.EmekliTazminati = 0;
    }
    // 43. Private pension contribution, whole lira.
    s.BesKesintisi = std::floor(Yuvarla2(
        d.DahilBes, D(LD(g.KaymAdayi) / 100 * (LD(s.EmekliMatrahi) + s.EmekliTazminati)), 1));
    // 44. Supplementary payment.
    s.EkOdeme = Yuvarla2(d.DahilEkOdeme, D(LD(g.KiraTaz) * p.EnYukMemAyl / 100), GO);
    // 44a. The additional payment of current law, paid for the days served like the salary.
    s.IlaveOdeme = Yuvarla2(ilaveGos > 0, D(LD(ilaveGos) * p.KatSayi), GO);
    // 45. Suspension ratio.
    {
        // X = Or1 / Or2. A zero Or2 gives 1, and a zero Or1 counts as 1, giving 1/Or2. Or1 2 and
        // Or2 3 give 0.6667.
        double X = g.MaKesCezOr1 != 0 ? static_cast<double>(g.MaKesCezOr1) : 1.0;
        if (g.MaKesCezOr2 == 0)
            X = 1;
        else
            X = D(LD(X) / g.MaKesCezOr2);
        // Only when X differs from 1. The contributions are halved, and the listed items are
        // rebuilt from their raw inputs times X. That discards the deputy scaling and, for the
        // percent items, the report deductions and rounding from earlier steps. HakimTaz and
        // YargiTaz2 keep their step-32 values.
        if (X != 1) {
            s.EmKesDevlet = Yuvarla2(true, D(LD(s.EmKesDevlet) / 2), GO);
            s.EmKesKendi = Yuvarla2(true, D(LD(s.EmKesKendi) / 2), GO);
            s.TabanAylik = Yuvarla2(d.DahilTaban, D(LD(p.TabanAyKatS) * p.TabanAyGos * X), GO);
            s.GostergeAylik = Yuvarla2(d.DahilGosterge, D(LD(g.MaGosterge) * p.KatSayi * X), GO);
            s.EkGostergeAylik =
                Yuvarla2(d.DahilEkGosterge, D(LD(g.MaEkGosterge) * p.KatSayi * X), GO);
            s.KidemAylik =
                Yuvarla2(d.DahilKidem, D(LD(p.KatSayi) * p.KidemAyGos * s.KidemYili * X), GO);
            // Here IkinciGorev is used as points times KatSayi, not as the two-thirds rule of step
            // 14.
            s.IkinciGorev = Yuvarla2(d.DahilIkinciGorev, D(LD(g.IkinciGorev) * p.KatSayi), GO);
            s.OzelHizTaz = d.DahilOzelHizTaz ? D(LD(g.OzHizTaz) * p.EnYukMemAyl * 0.01L * X) : 0.0;
            s.EgitimTaz = d.DahilEgitimTaz ? D(LD(g.EgHizTaz) * p.EnYukMemAyl * 0.01L * X) : 0.0;
            s.AdaletTaz = d.DahilAdaletTaz ? D(LD(g.AdHizTaz) * p.EnYukMemAyl * 0.01L * X) : 0.0;
            if (d.DahilDalisTaz) {
                const double t = Yuvarla(D(LD(g.KisAyOrani) * p.EnYukMemAyl * 0.01L * X));
                s.DalisTaz = Yuvarla(D(LD(g.DalisTazm) * t * 0.01L * X));
            } else {
                s.DalisTaz = 0;
            }
            s.YanOdeme = d.DahilYanOdeme ? D(LD(g.YanOdTaz) * p.YanOdemeKatS * X) : 0.0;
        }
    }
    // 46.
    if (icerir(g.Gorevi, "...")) {
        s.GostergeAylik = s.EkGostergeAylik = s.KidemAylik = s.TabanAylik = s.YanOdeme =
            s.OzelHizTaz = 0;
    }
    // 47.
    if (fark)
        s.EmekliTazminati = D(LD(s.EmekliTazminati) * Ayarlar.FarkaEsGunSay / p.BuAyinGunSayisi);
    // 48. Ilksan dues, doubled for 'I'.
    s.Ilksan = Yuvarla2(d.DahilIlksan && (g.IlksanVar == 'E' || g.IlksanVar == 'I'),
                        D((LD(s.EmekliMatrahi) + s.EmekliTazminati) * p.IlksanKesYuz * 0.01L), 1);
    // The rounded dues on S + U are doubled afterwards, so 'I' pays exactly twice what 'E' pays.
    if (g.IlksanVar == 'I') s.Ilksan = D(LD(s.Ilksan) * 2);
    // 49. - 50.
    s.Sendika = (Kip.AylikBordro && Ayarlar.SendikaOdemesiDahil) ? Yuvarla(g.SendikaAidati) : 0.0;
    s.GiyimYardimi = g.GiyimYard;
    // 51. Stamp tax.
    s.DamgaMatrahi =
        D(LD(s.TabanAylik) + s.GostergeAylik + s.EkGostergeAylik + s.KidemAylik + s.YanOdeme +
          s.OzelHizTaz + s.EgitimTaz + s.TemsilTaz + s.GorevTaz + s.YargiTaz1 + s.YargiTaz2 +
          s.HakimTaz + s.AdaletTaz + s.YukYarTaz + s.FazlaMesai + s.TayinBedeli + s.EkOdeme +
          s.IkinciGorev + s.YabanciDil + s.Sendika + s.DalisTaz + s.GiyimYardimi);
    // The additional payment is added after the other items, and the gross and stamp bases are its
    // only uses in the bases.
    s.DamgaMatrahi = D(LD(s.DamgaMatrahi) + s.IlaveOdeme);  // stamp duty only
    // MaasBorDamVer is per mille: 20000 at 7.59 gives 151.80.
    s.DamgaVer = Yuvarla2(d.DahilDamgaVergisi, D(LD(s.DamgaMatrahi) * p.MaasBorDamVer * 0.001L), 1);
    // 52. Stamp tax of the offset compensation amounts.
    {
        // The stamp on each offset amount is taken off both that compensation and the total stamp,
        // whatever the inclusion flags say.
        double dd = Yuvarla(D(LD(g.TemTazKes) * p.MaasBorDamVer * 0.001L));
        s.TemsilTaz = D(LD(s.TemsilTaz) - dd);
        s.DamgaVer = D(LD(s.DamgaVer) - dd);
        dd = Yuvarla(D(LD(g.GorevTazKes) * p.MaasBorDamVer * 0.001L));
        s.GorevTaz = D(LD(s.GorevTaz) - dd);
        s.DamgaVer = D(LD(s.DamgaVer) - dd);
    }
    // 53.
    if (AD || tur == "DI" || tur == "OR") {
        // Only for AD, DI and OR payrolls: the offset amount itself is subtracted, and only when
        // it is below what remains of the compensation.
        if (g.TemTazKes < s.TemsilTaz && d.DahilTemsilTaz)
            s.TemsilTaz = D(LD(s.TemsilTaz) - Yuvarla(g.TemTazKes));
        if (g.GorevTazKes < s.GorevTaz && d.DahilGorevTaz)
            s.GorevTaz = D(LD(s.GorevTaz) - Yuvarla(g.GorevTazKes));
    }
    // 54. Judicial partial month.
    const bool hakimKist = AD && g.KistAyGoHes;
    const bool hakimAdayi = g.Gorevi == "Hakim Adayı";
    if (hakimKist) {
        // In a judicial partial month, the additional indicator item carries HakimTaz percent of
        // the sum of contract wage, bonus and the three EY amounts. Every compensation is zeroed.
        s.EkGostergeAylik = Yuvarla(
            D(LD(g.HakimTaz) *
              (LD(p.SozUcreti) + p.Ikramiye + p.OzelHizTazEY + p.MakamTazEY + p.FazCalUcrEY) *
              0.01L));
        s.TayinBedeli = s.YargiTaz1 = s.TemsilTaz = s.GorevTaz = s.DalisTaz = s.YukYarTaz =
            s.OzelHizTaz = s.EgitimTaz = s.YargiTaz2 = s.HakimTaz = s.AdaletTaz = s.YanOdeme =
                s.YabanciDil = 0;
        // Candidates keep base, indicator and seniority pay. Others get only 10 percent of the new
        // amount as YargiTaz1.
        if (!hakimAdayi) {
            s.YargiTaz1 = Yuvarla(D(0.1L * s.EkGostergeAylik));
            s.GostergeAylik = s.TabanAylik = s.KidemAylik = 0;
        }
        // This replaces the stamp of steps 51 and 52 with one on the remaining salary items only.
        s.DamgaVer = Yuvarla2(d.DahilDamgaVergisi,
                              D((LD(s.GostergeAylik) + s.EkGostergeAylik + s.TabanAylik +
                                 s.KidemAylik + s.YargiTaz1) *
                                p.MaasBorDamVer * 0.001L),
                              1);
    }
    // 54a. The minimum wage's exemptions: a partial month takes the share of the days worked
    // (of a 30-day month, as for every wage earner), and the other payments of the month keep
    // what they used.
    const double istisnaOrani =
        (Kip.AylikBordro && g.CalGun < 30) ? std::clamp(D(LD(g.CalGun) / 30), 0.0, 1.0) : 1.0;
    const IstisnaTutari kalanIstisna = IstisnaKalani(ayinIstisnasi, digerOdemeler, istisnaOrani);
    // Capped by the remaining exemption, and by 0 when the offsets of step 52 made the stamp
    // negative.
    s.DamgaVergisiIstisnasi = std::min(std::max(s.DamgaVer, 0.0), kalanIstisna.DamgaVergisi);
    s.DamgaVer = D(LD(s.DamgaVer) - s.DamgaVergisiIstisnasi);
    // 55. - 56. Income tax base.
    s.MatrahIndirimi = D(LD(s.EmKesKendi) + s.EmPrKen9 + s.SagPrKen5 + s.OzelIndirim +
                         s.OzelSigorta + s.AskerBorcu + s.Artis + s.GirisAidatiKendi);
    s.BuAyMatrah = D(LD(s.TabanAylik) + s.GostergeAylik + s.EkGostergeAylik + s.KidemAylik +
                     s.YanOdeme + s.GiyimYardimi + s.IkinciGorev - s.MatrahIndirimi);
    // Under AD the judge compensation stays outside the tax base.
    if (!AD) s.BuAyMatrah = D(LD(s.BuAyMatrah) + s.HakimTaz);
    if (icerir(g.Gorevi, "...")) s.BuAyMatrah = D(LD(s.BuAyMatrah) + s.YukYarTaz);
    if (hakimKist) {
        if (hakimAdayi) {
            // A candidate's replaced additional-indicator amount is removed again. For others, the
            // base becomes the judge's percent of contract wage plus bonus, less the reductions.
            s.BuAyMatrah = D(LD(s.BuAyMatrah) - s.EkGostergeAylik);
        } else {
            // The judge's percent of the contract wage and of the bonus (the row's column:
            // the computed item was cleared in step 54).
            s.BuAyMatrah = D(LD(Yuvarla(D(LD(g.HakimTaz) * p.SozUcreti * 0.01L))) +
                             Yuvarla(D(LD(g.HakimTaz) * p.Ikramiye * 0.01L)) - s.MatrahIndirimi);
        }
    }
    // Only the monthly base is floored. The cumulative base can still fall through the previous
    // total.
    if (s.BuAyMatrah < 0) s.BuAyMatrah = 0;
    // 57.
    s.OncekiMatrah = OncekiMatrahToplami(g);
    // Subtracts the row's already-included amounts for this month (monthly mode) and for the
    // difference (difference mode) before adding the new base.
    if (Kip.AylikBordro) s.OncekiMatrah = D(LD(s.OncekiMatrah) - g.BuAyVeEsT);
    if (fark) s.OncekiMatrah = D(LD(s.OncekiMatrah) - g.FarkVeEsT);
    s.MatrahTop = D(LD(s.OncekiMatrah) + s.BuAyMatrah);
    // 58.
    s.GelirVergisi = d.DahilGelirVergisi ? GelirVergisiHesapla(s.BuAyMatrah, s.MatrahTop) : 0.0;
    // 59. Gross entitlement.
    s.HakEdisTop =
        D(LD(s.TabanAylik) + s.GostergeAylik + s.EkGostergeAylik + s.KidemAylik + s.IkinciGorev +
          s.AileYardimi + s.CocukYardimi + s.Sendika + s.YabanciDil + s.TayinBedeli + s.YargiTaz1 +
          s.YargiTaz2 + s.TemsilTaz + s.GorevTaz + s.OzelHizTaz + s.Artis + s.EgitimTaz +
          s.HakimTaz + s.AdaletTaz + s.YukYarTaz + s.YanOdeme + s.EmKesDevlet + s.EkOdeme +
          s.FazlaMesai + s.GirisAidatiDevlet + s.SagPrDev75 + s.SagPrDev12 + s.EmPrDev11 +
          s.DalisTaz + s.RontgenPr5 + s.GiyimYardimi + s.IlaveOdeme);
    // 60. Deductions; the increase is paid once and taken twice.
    double P = D(LD(s.Ikraz) + s.Icra + s.Nafaka + s.AskerBorcu + s.Kefalet + s.Ilksan +
                 s.IlksanIkrazi + s.LojmanKirasi + s.KisiBorcu + s.KisiBorcuFaizi + s.ParaCezasi);
    // The increase counts twice here against once in gross.
    s.KesintiTop =
        D(LD(P) + 2 * LD(s.Artis) + s.BesKesintisi + s.EmKesDevlet + s.EmKesKendi +
          s.GirisAidatiKendi + s.GirisAidatiDevlet + s.SagPrDev75 + s.SagPrDev12 + s.SagPrKen5 +
          s.DamgaVer + s.GelirVergisi + s.EmPrDev11 + s.EmPrKen9 + s.RontgenPr5);
    // 61.
    s.NetMaas = D(LD(s.HakEdisTop) - s.KesintiTop);
    // 62. - 63. Union dues.
    {
        // The default base is the stamp base less second duty and dive pay. Any letter outside
        // A..I, or an excluded deduction, leaves the rate at 0.
        double B = D(LD(s.DamgaMatrahi) - s.IkinciGorev - s.DalisTaz);
        double k = 0;
        const char h = g.SendikaAdi;
        if (h >= 'A' && h <= 'I') {
            if (d.DahilSendikaKesintisi) {
                // 'A' maps to slot 0 and 'I' to slot 8. A false type flag switches the base to the
                // net plus enforcement, alimony and fine.
                const auto i = static_cast<std::size_t>(h - 'A');
                k = p.SenKesOr[i];
                if (!p.SenKesTuru[i]) B = D(LD(s.NetMaas) + s.Icra + s.Nafaka + s.ParaCezasi);
            }
        } else {
            B = 0;
        }
        // A rate of exactly 1 means 1 percent of the base salary. Any other rate is per mille of
        // B: 5 on 20000 gives 100.
        if (k == 1)
            s.SendikaAidati = Yuvarla(D(LD(s.TabanAylik) * k * 0.01L));
        else
            s.SendikaAidati = Yuvarla(D(LD(B) * k * 0.001L));
        // A negative remaining military debt is added to the dues, lowering them.
        if (g.KalanAskBorcu < 0) s.SendikaAidati = D(LD(s.SendikaAidati) + g.KalanAskBorcu);
    }
    // 64. The tax is taken out again and recomputed on the base less the union dues.
    s.NetMaas = D(LD(s.NetMaas) - s.GelirVergisi);
    s.KesintiTop = D(LD(s.KesintiTop) - s.GelirVergisi);
    // 65.
    if (Ayarlar.SendikaVergidenDus) {
        s.BuAyMatrah = D(LD(s.BuAyMatrah) - s.SendikaAidati);
        if (s.BuAyMatrah < 0) s.BuAyMatrah = 0;
        s.MatrahTop = D(LD(s.MatrahTop) - s.SendikaAidati);
    }
    // 66.
    s.GelirVergisi = d.DahilGelirVergisi ? GelirVergisiHesapla(s.BuAyMatrah, s.MatrahTop) : 0.0;
    // 67. Minimum living allowance offset; from 2022 the minimum wage's exemption instead.
    s.AgiMahsubu = M;
    // Before 2022 the offset starts as the row's month column M. From 2022 the offset and, in
    // monthly mode, the written month column are 0, and the income tax exemption takes at most
    // what remains.
    if (!AgiVar(Yil)) {
        s.AgiMahsubu = 0;
        if (Kip.AylikBordro) yazilanlar_.Aylar[static_cast<std::size_t>(Ay - 1)] = 0.0;
        s.GelirVergisiIstisnasi = std::min(s.GelirVergisi, kalanIstisna.GelirVergisi);
        s.GelirVergisi = D(LD(s.GelirVergisi) - s.GelirVergisiIstisnasi);
    } else if (g.CalGun >= 30 && d.DahilVergiIadesi) {
        s.AgiMahsubu = std::min(s.GelirVergisi, ayDegeri(g, 12));
        yazilanlar_.Aylar[static_cast<std::size_t>(Ay - 1)] = s.AgiMahsubu;
        s.GelirVergisi = std::max(D(LD(s.GelirVergisi) - s.AgiMahsubu), 0.0);
    }
    // 68. The net before personal deductions and union dues.
    s.NetMaas = D(LD(s.NetMaas) + s.GelirVergisi);
    // The net at 509 is overwritten at 512. P now holds the union dues too, so the result is gross
    // less tax, stamp and contributions, before personal deductions and dues.
    s.KesintiTop = D(LD(s.KesintiTop) + s.GelirVergisi + s.SendikaAidati);
    P = D(LD(P) + s.SendikaAidati);
    s.NetMaas = D(LD(s.HakEdisTop) - s.KesintiTop + P);
    // 69.
    s.NetYuzde = D(LD(s.NetMaas) * Ayarlar.FarkNetYuzdesi * 0.01L);
    // 70. Additional compensation: tops the net up to the target, or the stored amount.
    if (d.DahilEkTazminat && g.OdNemaTut > 0) {
        // Tops up to the target OdNemaTut: target minus net plus union payment, rounded, then the
        // dues, offset and family and child allowances are added back and the report deductions
        // subtracted.
        s.EkTazminat = D(LD(Yuvarla(D(LD(g.OdNemaTut) - s.NetMaas + s.Sendika))) + s.SendikaAidati +
                         s.AgiMahsubu + s.AileYardimi + s.CocukYardimi - s.RapKesOzelHiz -
                         s.RapKesEgitim - s.RapKesYanOdeme);
    } else {
        s.EkTazminat = Yuvarla2(d.DahilEkTazminat, g.OHalTaz, 1);
    }
    // A positive top-up also gets 15 percent of private insurance, rounded. A negative one becomes
    // 0, and either is written back as OHalTaz.
    if (s.EkTazminat > 0) s.EkTazminat = D(LD(s.EkTazminat) + Yuvarla(D(0.15L * s.OzelSigorta)));
    if (s.EkTazminat < 0) s.EkTazminat = 0;
    yazilanlar_.OHalTaz = s.EkTazminat;
    // 71.
    s.HakEdisTop = D(LD(s.HakEdisTop) + s.EkTazminat);
    // The medicine and contribution shares count only here, so they stay outside the top-up.
    s.KesintiTop = D(LD(s.KesintiTop) + s.IlacKesTop + s.MuaKatPayTop);
    s.NetMaas = D(LD(s.HakEdisTop) - s.KesintiTop + s.NetYuzde);
    // 72.
    yazilanlar_.BrutMaas = s.HakEdisTop;
    yazilanlar_.NetMaas = s.NetMaas;
    // 73.
    if (d.DahilVergiIadesi) vergiIadesi(g, Kip.AylikBordro && Ay > 1 && Yil < 2008);
    // No allowance from 2022, whatever a month column still holds (the payment order adds
    // the month's allowance back to the tax line).
    if (!AgiVar(Yil)) s.BuAyIade = s.AyIadesi = 0;
    // Whatever this row did not use is left for the promotion differences that follow.
    TerfiIstisnaKalani =
        IstisnaKalani(kalanIstisna, {s.GelirVergisiIstisnasi, s.DamgaVergisiIstisnasi});
    return yazilanlar_;
}

void Hesapla::vergiIadesi(const PersonelGirdisi& g, bool yaz) {
    const Parametreler& p = *p_;
    MaasSonucu& s = Sonuc;
    // The refund on prior-period plus current receipts, used only when prior receipts exist.
    const double b = IadeDilimHesapla(p, D(LD(g.DonSerFisTut) + g.FisTutari));
    s.IadeEsas = D(LD(g.IadeEsasTutA) + g.IadeEsasTutB);
    s.FisToplami = g.FisTutari;
    // Receipts count only up to the refund base A + B.
    s.IadeyeEsasFis = std::min(g.FisTutari, s.IadeEsas);
    s.YillikIade = IadeDilimHesapla(p, s.IadeyeEsasFis);
    // With prior receipts, the yearly refund becomes the refund on all receipts less the refund on
    // the eligible ones.
    if (g.DonSerFisTut > 0) s.YillikIade = D(LD(b) - s.YillikIade);
    if (!yaz) {
        // Without writing, this month's refund is just the month column, written or from the row.
        s.BuAyIade = ayDegeri(g, Ay);
        return;
    }
    LD toplam = 0;
    for (int ay = 1; ay <= 12; ++ay) toplam += ayDegeri(g, ay);
    const double digerleri = D(toplam - ayDegeri(g, Ay));
    // The yearly refund less the other months, capped by this month's income tax in Sonuc: 1200
    // less 1000 against a tax of 300 gives 200. A negative result becomes 0.
    double iade = std::min(D(LD(s.YillikIade) - digerleri), s.GelirVergisi);
    if (iade < 0) iade = 0;
    s.AyIadesi = iade;
    yazilanlar_.Aylar[static_cast<std::size_t>(Ay - 1)] = iade;
    s.BuAyIade = iade;
}

// Only the write-back is reset, so the refund uses the income tax and other Sonuc fields left by
// the last computation.
const GeriYazilanlar& Hesapla::VergiIadesiHesapla(const Satir& satir, bool yaz) {
    if (Ay < 1 || Ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalı.");
    yazilanlar_ = GeriYazilanlar{};
    vergiIadesi(PersonelOku(satir), yaz);
    return yazilanlar_;
}

// The const method fills a new set and leaves yazilanlar_ and Sonuc untouched.
GeriYazilanlar Hesapla::AgiEsasHesapla(const Satir& satir, bool oranYaz,
                                       double brutAsgUcret) const {
    GeriYazilanlar y;
    if (!AgiVar(Yil)) {
        // The allowance ended with 2021: nothing is due, and the month columns say so.
        y.IadeEsasTutB = 0;
        y.FisTutari = 0;
        for (auto& a : y.Aylar) a = 0.0;
        return y;
    }
    // The row's rate is used unless oranYaz recomputes it.
    double oran = satir.sayi("IadeEsasTutA");
    if (oranYaz) {
        LD r = 50;
        const std::string es = satir.metin("EsDurumu");
        const std::string medeni = satir.metin("MedeniHali");
        // Plus 10 for a married person whose spouse is not working; exact text after trimming.
        if (kirp(es) != "Çalışıyor" && kirp(medeni) == "Evli") r += 10;
        const long long n = satir.tamsayi("TopCocukSay");
        // 7.5 for each of the first two children and 5 for each further one. Married with a
        // non-working spouse and 3 children gives 50 + 10 + 15 + 5 = 80.
        if (n == 1)
            r += 7.5L;
        else if (n == 2)
            r += 15;
        else if (n > 2)
            r += 15 + 5 * LD(n - 2);
        oran = D(r);
        y.IadeEsasTutA = oran;
    }
    // 80 percent of a gross minimum wage of 10000 gives 8000. 15 percent of that over 12 gives
    // 100, written to all twelve month columns.
    const double esas = Yuvarla(D(LD(oran) * brutAsgUcret * 0.01L));
    y.IadeEsasTutB = esas;
    const double aylik = Yuvarla(D(LD(esas) * 0.15L / 12));
    y.FisTutari = aylik;
    for (auto& a : y.Aylar) a = aylik;
    return y;
}

void Hesapla::TerfiFarkiHesapla(const TerfiGirdisi& t, const Satir& personel) {
    // Only the hire date and the surety field of the personnel row are used.
    TerfiFarkiHesapla(t, personel.tarih("IseGirTar"), personel.sayi("Kefalet"));
}

void Hesapla::TerfiFarkiHesapla(const TerfiGirdisi& t, const Tarih& iseGirTar,
                                double kefaletAlani) {
    const Parametreler& p = *p_;
    MaasSonucu& s = Sonuc;
    // 1.
    gunOrani_ = 1;
    // Only the listed fields are zeroed. OncekiMatrah is read as the last computation left it.
    ekim2008_ = Ekim2008SonrasiMi(iseGirTar);
    // 2. The month's coefficients; none outside 1..12.
    const bool ayGecerli = t.Ay >= 1 && t.Ay <= 12;
    // A month outside 1..12 gives zero coefficients, and so zero amounts.
    const double K = ayGecerli ? p.KatS[static_cast<std::size_t>(t.Ay - 1)] : 0.0;
    const double Y = ayGecerli ? p.YanO[static_cast<std::size_t>(t.Ay - 1)] : 0.0;
    // 3.
    const double dG = D(LD(p.Gosterge(t.YeniDer, t.YeniKad)) - p.Gosterge(t.EskiDer, t.EskiKad));
    const double dE = D(LD(p.Gosterge(t.YEmDer, t.YEmKad)) - p.Gosterge(t.EEmDer, t.EEmKad));
    const double dEk = D(LD(t.YeniEkGos) - t.EskiEkGos);
    const int dK = t.YeniKidem - t.EskiKidem;
    const double Z = D(LD(K) * p.EnYukMemGos);
    // 4.
    s.EkOdeme = s.EkGostergeAylik = s.GostergeAylik = s.KidemAylik = s.EmKesDevlet = s.EmKesKendi =
        s.Artis = s.YanOdeme = s.OzelHizTaz = s.YargiTaz1 = s.Ilksan = s.SagPrKen5 =
            s.GelirVergisi = s.DamgaVer = s.KesintiTop = s.BuAyMatrah = s.RontgenPr5 = s.Kefalet =
                s.EmPrDev11 = s.EmPrKen9 = s.SagPrDev12 = s.SagPrDev75 = 0;
    // Report totals add these for every promotion row too; a difference has neither, and
    // left standing they would count the person's (or another person's) amounts again.
    s.GiyimYardimi = s.NetYuzde = 0;
    // Nor the month's additional payment or exemptions: a difference uses none of them.
    s.IlaveOdeme = s.GelirVergisiIstisnasi = s.DamgaVergisiIstisnasi = 0;
    // 5.
    s.EkGostergeAylik = Yuvarla(D(LD(K) * dEk));
    s.GostergeAylik = Yuvarla(D(LD(K) * dG));
    // The pension-indicator difference enters only the pension base, never the pay items.
    const double e = Yuvarla(D(LD(K) * dE));
    s.KidemAylik = Yuvarla(D(LD(K) * dK * p.KidemAyGos));
    // 6.
    s.EmekliTazminati = D((LD(EmekliTazminatOrani(p, t.YeniEkGos)) * Z -
                           LD(EmekliTazminatOrani(p, t.EskiEkGos)) * Z) *
                          0.01L);
    s.EmekliMatrahi = D(LD(s.EkGostergeAylik) + e + s.KidemAylik);
    const double S = s.EmekliMatrahi, U = s.EmekliTazminati;
    const std::string_view tur = kirp(t.TerfiTuru);
    // 7. - 8.
    if (tur == "MA") {
        // For MA the whole base counts as the increase and no contribution is taken. The
        // increase's net effect is minus Artis.
        s.Artis = D(LD(s.EkGostergeAylik) + e + s.KidemAylik);
    } else {
        // Contributions on U and on S are rounded separately, then summed. The 12 percent premium
        // applies only from 2010 and only to pre-October-2008 staff.
        s.EmKesDevlet = D(LD(Yuvarla(D(LD(U) * p.DevVerEmKesYuz * 0.01L))) +
                          Yuvarla(D(LD(S) * p.DevVerEmKesYuz * 0.01L)));
        if (Yil >= 2010 && !ekim2008_) s.SagPrDev12 = Yuvarla(D((LD(S) + U) * 0.12L));
        s.EmKesKendi = D(LD(Yuvarla(D(LD(U) * p.KenKesEmKesYuz * 0.01L))) +
                         Yuvarla(D(LD(S) * p.KenKesEmKesYuz * 0.01L)));
        if (ekim2008_) {
            // Post-2008 staff pay premiums on S only.
            s.SagPrDev12 = s.EmKesDevlet = s.EmKesKendi = 0;
            s.EmPrDev11 = Yuvarla(D(LD(S) * 0.11L));
            s.SagPrDev75 = Yuvarla(D(LD(S) * 0.075L));
            s.EmPrKen9 = Yuvarla(D(LD(S) * 0.09L));
            s.SagPrKen5 = Yuvarla(D(LD(S) * 0.05L));
        }
    }
    // 9.
    const char ilksan = ilkHarf(t.IlksanVar);
    // Only for ME payrolls with the setting allowing it, on U and S, each part rounded.
    if ((ilksan == 'E' || ilksan == 'I') && kirp(p.BordroTuru) == "ME" && !Ayarlar.TerfiIlksanKesme)
        s.Ilksan = D(LD(Yuvarla(D(LD(U) * p.IlksanKesYuz * 0.01L))) +
                     Yuvarla(D(LD(S) * p.IlksanKesYuz * 0.01L)));
    // 10.
    s.YanOdeme = Yuvarla(D(LD(t.YanOdeFarki) * Y));
    s.OzelHizTaz = Yuvarla(D(LD(Z) * t.TazminFarki * 0.01L));
    s.YargiTaz1 = Yuvarla(D((LD(dG) + dEk) * K * t.YargiTaz1 * 0.01L));
    // 11. Surety fund difference; a fixed amount from August 2009.
    if (kefaletAlani > 0) {
        s.Kefalet = Yuvarla(D((LD(s.GostergeAylik) + s.EkGostergeAylik) * p.IlksanKesYuz * 0.01L));
        // Only when the personnel field is positive. Before August 2009 it is the Ilksan rate on
        // the indicator differences, from then on the coefficient times 100. The year and month
        // tested are the run's own, not t.Ay.
        if (Yil > 2009 || (Yil == 2009 && Ay >= 8 && Ay <= 12)) s.Kefalet = Yuvarla(D(LD(K) * 100));
    }
    // 12.
    s.EkGostergeYedek = s.EkGostergeAylik;
    // 13.
    const double H = (Ayarlar.ArtisDamgaKesme && tur == "MA")
                         ? D(LD(s.EkGostergeAylik) + s.GostergeAylik + s.KidemAylik)
                         : 0.0;
    s.DamgaVer = Yuvarla(D((LD(s.EkGostergeAylik) + s.GostergeAylik + s.KidemAylik + s.YanOdeme +
                            s.OzelHizTaz + s.YargiTaz1 - H) *
                           p.MaasBorDamVer * 0.001L));
    // 14.
    s.BuAyMatrah = D(LD(s.EkGostergeAylik) + s.GostergeAylik + s.KidemAylik + s.YanOdeme -
                     s.EmKesKendi - s.Artis);
    if (s.BuAyMatrah < 0) s.BuAyMatrah = 0;
    s.MatrahTop = D(LD(s.OncekiMatrah) + s.BuAyMatrah);
    s.GelirVergisi = Yuvarla(GelirVergisiHesapla(s.BuAyMatrah, s.MatrahTop));
    // 14a. From 2022 the difference takes what the month's exemption has left.
    s.GelirVergisiIstisnasi = IstisnaDus(s.GelirVergisi, TerfiIstisnaKalani.GelirVergisi);
    s.DamgaVergisiIstisnasi = IstisnaDus(s.DamgaVer, TerfiIstisnaKalani.DamgaVergisi);
    TerfiIstisnaKalani = IstisnaKalani(TerfiIstisnaKalani,
                                       {s.GelirVergisiIstisnasi, s.DamgaVergisiIstisnasi});
    // 15.
    s.HakEdisTop =
        D(LD(s.EkGostergeAylik) + s.GostergeAylik + s.KidemAylik + s.EmKesDevlet + s.Artis +
          s.YanOdeme + s.OzelHizTaz + s.YargiTaz1 + s.SagPrDev12 + s.SagPrDev75 + s.EmPrDev11);
    // 16.
    s.KesintiTop = D(LD(s.GelirVergisi) + s.DamgaVer + s.EmKesDevlet + s.EmKesKendi +
                     2 * LD(s.Artis) + s.Ilksan + s.Kefalet + s.SagPrDev12 + s.SagPrDev75 +
                     s.EmPrDev11 + s.EmPrKen9 + s.SagPrKen5);
    s.NetMaas = D(LD(s.HakEdisTop) - s.KesintiTop);
    // 17.
    s.OncekiMatrah = s.MatrahTop;
}

}  // namespace qx
