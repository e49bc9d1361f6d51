#pragma once
// The revolving fund ("Döner Sermaye") of a health institution: the monthly distribution of
// performance-based supplementary pay, and the fixed payment (DSSÖ) every member of staff
// receives besides it. Both read the period's personnel table; the distribution offsets the
// gross fixed payment stored by the last fixed payment payroll (BrutDSSO).
//
//   qx::DonerSecenekleri s;  s.ay = 12; s.yil = 2026; s.sskTavani = 247725;
//   auto h = qx::donerHesapla(veri, p, s, qx::donerKurumOku(bordro, "HASTANE"));
//   qx::donerKaydet(veri, h);
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Deger.h"
#include "foundation/Satir.h"
#include "records/IstisnaPayi.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

// ---- Fixed payment (DSSÖ) ----

// The amounts of one person's fixed payment.
struct DssoSonucu {
    double G = 0;  // the amount of the rate ("TUTARI")
    double g = 0;  // the gross paid: G or G grossed up
    double emekli11 = 0, emekli9 = 0;
    double isvSsk = 0, isciSsk = 0, isvIssizlik = 0, isciIssizlik = 0;
    double hakedis = 0, oncekiMatrah = 0;
    double gelirVergisi = 0, damgaVergisi = 0, icra = 0, kesintiTop = 0, net = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;  // what the minimum-wage exemption took off
    int brutlemeAdimi = 0;  // k of g = G + k x 0.01 when grossed up
};

// The income tax base of a fixed payment of amount x for the row: x less the employee
// contribution and unemployment share and the given pension shares (0 for "E"/"EE" rows).
// Sets the four social security amounts of `r`.
double dssVEST_Hesapla(const Satir& per, double x, DssoSonucu& r);

// The row's own pension shares of its fixed payment (11 % and 9 % of G): none for "E"/"EE"
// rows, none in July 2010, none when the payment is grossed up ("H" after 2011).
void dssoEmekliPaylari(const Parametreler& p, const Satir& per, int ay, int yil, DssoSonucu& r);

// The fixed payment of one person, its taxes reduced by the minimum-wage exemption the
// person has left this month (`istisna`). A gross-up that cannot reach its target is an
// error naming the person.
DssoSonucu donSerSabOdHesapla(const Parametreler& p, const Satir& per, int ay, int yil,
                              bool damgaKes, const IstisnaTutari& istisna = {});

enum class SabitOdemeGrubu { Doktor, Diger };  // "E"/"EE"/"-" rows; "H" rows

struct SabitOdemeSecenekleri {
    int ay = 0, yil = 0;
    bool secili = false;    // "Seçtiklerimi"
    SabitOdemeGrubu grup = SabitOdemeGrubu::Doktor;
    bool damgaKes = false;  // "Damga Verg. Kesilsin"
    bool bankaNo2 = false;  // the bank list's IBAN: IBanNO2
};
std::string sabitOdemeFiltresi(const SabitOdemeSecenekleri& s);
std::string sabitOdemeBankaFiltresi(const SabitOdemeSecenekleri& s);

struct DonerKimlik {
    int64_t perKodu = 0, siraNo = 0;
    std::string adi, soyAdi, gorevi, tcKimNo, hesapNo, iban, sskKes;
};

struct SabitOdemeKisisi {
    DonerKimlik kimlik;
    double oran = 0;  // DSSOOrani
    DssoSonucu s;
};
struct SabitOdemeHesabi {
    SabitOdemeSecenekleri secenekler;
    std::vector<SabitOdemeKisisi> kisiler;
    DssoSonucu toplam;  // every amount added up (g not)
};
SabitOdemeHesabi sabitOdemeHesapla(Depo& veri, const Parametreler& p, const SabitOdemeSecenekleri& s);
// Stores BrutDSSO and NetDSSO of every computed person and the exemption each used (0 for
// the persons of the payroll's filter not computed), in one transaction.
long sabitOdemeKaydet(Depo& veri, const SabitOdemeHesabi& h);

// ---- Distribution ----

// The institution's figures typed on the screen (row of "BnSnEdOn.DB").
struct DonerKurum {
    double brutTutar = 0;    // DonerSerBrutTut: the income to distribute
    double hastaneOrt = 0;   // TahakTop5: the hospital point average H
    double ekOdemeKatS = 0;  // EkOdemeKatS: amount per point
    std::string daireAdi, duzenMemur, duzMemGor, tahakMem, tahMemGor;
    std::string bankaAdi, sayman, saymanGor;  // for the bank lists
};
DonerKurum donerKurumOku(Depo& bordro, const std::string& kurumKlasoru);
// Writes the three figures; only those given.
void donerKurumYaz(Depo& bordro, const std::string& kurumKlasoru, std::optional<double> brutTutar,
                   std::optional<double> hastaneOrt, std::optional<double> ekOdemeKatS);

// The contribution ceiling kept in "SSKTAVANI.INI" ([SSKPEKTUT] SSKTAVANI): the value, or
// nothing when the entry is empty or no number (the section is created when missing).
std::optional<double> sskTavaniOku(const std::filesystem::path& ini);
void sskTavaniYaz(const std::filesystem::path& ini, double tavan);

struct DonerSecenekleri {
    int ay = 0, yil = 0;
    bool secili = false;            // "Seçtiklerimi"
    bool bankaNo2 = false;          // "BankaNo2"
    bool otomatikKatsayi = false;   // "Ek Ödeme Katsayısı Otomatik Hesaplansın"
    bool butceVergiKes = true;      // "Bütçeye Devirden Vergi Kes"
    bool butceDamgaKes = false;     // "Bütçeye Devirden Damga Kes"
    bool birinciBasamak = false;    // primary care
    std::optional<double> sskTavani;
};

// Two-decimal truncation of a ratio (0.9677 -> 0.96).
double donerTrunc2(double v);

struct DonerKisi {
    DonerKimlik kimlik;
    bool digerKurum = false;  // DigKurPer "E": paid by another institution
    // Inputs echoed for the payroll.
    double aylikTutar = 0, tavanKatS = 0, puanOrt = 0, perPuan = 0, ekPuan = 0, digerPuan = 0;
    double kadUnvKatS = 0, mesDisiSaat = 0, seminerGunu = 0, akCalGun = 0, acgs112 = 0;
    double serMesKatS = 0, yonBirPerKat = 0, digKurGel = 0, butceyeDevir = 0, kesinti10 = 0;
    double yemekUcreti = 0, asgGecInd = 0, yEkOdemeOR = 0;
    double ayIadesi = 0;  // the payroll month's tax refund column (Ocak .. Aralik)
    std::string derece;  // "MaDerece-MaKademe"
    // Steps.
    double akCalGunKatS = 0, akCGunK112 = 0, seminerOrani = 0;
    double tavanTutari = 0, ekPuanTut = 0;
    double nppTabip = 0, nppDiger = 0, npp112 = 0, mesDCalPu = 0, netPerPu = 0;
    double ekOdemeTut = 0, ekOdEsasTut = 0;
    bool tavanAsildi = false;
    double dsso = 0, dssoIsvSsk = 0, dssoIsvIssizlik = 0;  // the offset D and its employer amounts
    double primMatrahi = 0;  // P
    double isvSsk = 0, isciSsk = 0, isvIssizlik = 0, isciIssizlik = 0;
    double dssoMatrah = 0;  // V
    double kumulatifMatrah = 0;  // Q
    double gelirMatrahi = 0;     // the month's income tax base
    double gelirVergisi = 0, damgaVergisi = 0, vergiOrani = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;  // what the minimum-wage exemption took off
    double kesintiTop = 0, netAlacagi = 0;
    bool garantiAltinda = false;  // net below the guaranteed percentage
    // Written back.
    double donSerVeEsT = 0, sskPrimKesTp = 0;
};

// `istisna`: the minimum-wage exemption the person has left this month. From 2022 the
// typed minimum living allowance (DSAsgGecInd) no longer lowers the tax: it was abolished.
DonerKisi donerKisiHesapla(const Parametreler& p, const Satir& per, const DonerSecenekleri& s,
                           const DonerKurum& k, const IstisnaTutari& istisna = {});

struct DonerToplam {
    double tavanTutari = 0, netPerPu = 0, ekOdemeTut = 0, ekOdEsasIsv = 0, digerKuruma = 0;
    double gelirVergisi = 0, damgaVergisi = 0, isvSsk = 0, isciSsk = 0, isvIssizlik = 0,
           isciIssizlik = 0, butceyeDevir = 0, kesinti10 = 0, yemekUcreti = 0, kesintiTop = 0,
           netAlacagi = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;
    void ekle(const DonerKisi& k);
};

struct DonerHesabi {
    DonerSecenekleri secenekler;
    DonerKurum kurum;  // with the coefficient used
    bool katsayiHesaplandi = false;
    std::vector<DonerKisi> kisiler;
    DonerToplam toplam;
};

// The selection of the payroll: active persons or persons with a guaranteed percentage,
// of the marked persons only with "Seçtiklerimi".
std::string donerSecimFiltresi(const DonerSecenekleri& s);

// Computes the selected persons. Refused: no contribution ceiling, a net below zero (the
// person named), no points for the automatic coefficient, a row of another period.
DonerHesabi donerHesapla(Depo& veri, const Parametreler& p, const DonerSecenekleri& s,
                         const DonerKurum& k);
// Writes DonSerVeEsT, SskPrimKesTp and VergiOrani of every computed person and the
// exemption each used (0 for the persons of the period not computed), in one step.
long donerKaydet(Depo& veri, const DonerHesabi& h);

// "Aylık Tutar Hesapla": recomputes DonSerAylTut of every row of the period; returns rows.
long donerAylikTutarHesapla(Depo& veri, const Parametreler& p, int yil);

// "Hastane Puan Ortalaması" changed: every row with a point average (> 0) gets the new
// one. Returns the rows changed.
long donerPuanOrtalamasiAktar(Depo& veri, int yil, double hastaneOrt);

// ---- The screen's grid ----

enum class DonerGirdiTuru { Sayi, Ssk, DigerKurum };
struct DonerGirdiAlani {
    const char* alan;    // personnel column
    const char* baslik;  // grid caption
    DonerGirdiTuru tur = DonerGirdiTuru::Sayi;
};
// The inputs the clerk types, in grid order.
const std::vector<DonerGirdiAlani>& donerGirdiAlanlari();
// Reads a typed value as the grid keeps it: SSKKes upper-cased and trimmed ("E", "EE",
// "H", else "-"), DigKurPer "E" or empty, numbers 0 or more with "." or ",". A number that
// is not one is an error naming the caption and the person.
Deger donerGirdiOku(const DonerGirdiAlani& a, const std::string& metin, const std::string& kisi);
// Writes one input of one person into the period's personnel table.
void donerGirdiYaz(Depo& veri, int yil, int64_t perKodu, const DonerGirdiAlani& a,
                   const std::string& metin);

struct DonerIzgaraSatiri {
    std::vector<std::string> girdiler;  // as donerGirdiAlanlari lists them
    DonerKisi kisi;                     // the computed figures of the row
    bool secili = false;                // TerfiOzeti "J"
};
// Every person of the period (GeciciKod < 9999) with the inputs and the computation, in
// the order `siralama` (column names, "DESC" allowed).
std::vector<DonerIzgaraSatiri> donerIzgaraOku(Depo& veri, const Parametreler& p,
                                               const DonerSecenekleri& s, const DonerKurum& k,
                                               const std::string& siralama = "SiraNo, PerKodu");

}  // namespace qx
