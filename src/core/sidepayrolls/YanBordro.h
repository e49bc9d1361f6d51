#pragma once
// The side payrolls: extra lessons ("Ek Ders"), duty shifts ("Nöbet"), overtime ("Fazla
// Mesai") and the supplementary payment ("Ek Ödeme"). Each pays the persons of the period's
// personnel table by hours or a percentage typed on its screen; extra lessons and overtime
// are taxed together with the salary as one yearly income.
//
// One run: yanBordroHesapla reads and computes the selected persons, yanBordroKaydet writes
// the results back (and zeroes the stale figures of persons no longer paid) and fills the
// voucher lines; the report, the bank list and the bank file are built from the same run.
//
//   qx::YanBordroSecenekleri s{qx::YanBordro::EkDers, 12, 2026};
//   auto h = qx::yanBordroHesapla(veri, p, s);
//   qx::yanBordroKaydet(veri, s, h);
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Satir.h"
#include "records/IstisnaPayi.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

enum class YanBordro { EkDers, Nobet, FazlaMesai, EkOdeme };

// "Ek Ders", "Nöbet", "Fazla Mesai", "Ek Ödeme".
const char* yanBordroAdi(YanBordro b);

struct YanBordroSecenekleri {
    YanBordro bordro = YanBordro::EkDers;
    int ay = 0, yil = 0;
    bool secili = false;             // "Seçtiklerimi Yazdır": persons marked "J" only
    bool onceSaatHesapla = false;    // extra lessons: round the hourly rates first
    bool icap = false;               // duty: "İcap Nöbeti İşlemleri" (on-call mode)
};

// The screen's base filter (the persons the payroll's grid shows) and the filter of a run.
// Removed persons (Durum "N...") are never on a side payroll.
std::string yanBordroTabanFiltresi(const YanBordroSecenekleri& s);
std::string yanBordroSecimFiltresi(const YanBordroSecenekleri& s);
// Order of the rows: the duty payroll by NobSiraNo, the others by the personnel key.
const char* yanBordroSiralamasi(YanBordro b);

// The on-call share of the duty payroll by the payroll year: 0.4 from 2010, 0.3 before.
double icapPayi(int yil);

// The minimum-wage exemption still unused this month after the salary took its share.
struct KalanIstisna {
    double gelirVergisi = 0;
    double damgaVergisi = 0;
};
// The kind of payment under which a payroll records the exemption it used: the duty
// payroll's on-call mode is a payment of its own.
IstisnaOdemesi yanIstisnaOdemesi(const YanBordroSecenekleri& s);
// The single place where a side payroll asks for the person's remaining exemption: what the
// salary and the month's other payments left (none before 2022), read once per run.
KalanIstisna kalanAsgariUcretIstisnasi(const AyinIstisnaKalanlari& ay, const Satir& per);

// The taxes of one taxed side payment (extra lessons, overtime): the bracket tax of the
// gross on the year's base so far, the stamp tax, each reduced by the exemption left.
struct YanVergiler {
    double gelirVergisi = 0, damgaVergisi = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;  // what the exemption took off
};
YanVergiler yanOdemeVergileri(const Parametreler& p, double brut, double oncekiMatrah,
                              const KalanIstisna& istisna);

// One person of a run: the inputs as typed and every figure of the computation.
struct YanKisi {
    int64_t siraNo = 0, perKodu = 0;
    std::string adi, soyAdi, gorevi, personelNo, iban, bankaHarfi, bankaNo, tcKimNo, mebSisNo;
    std::string ekDersVar, sendikaAdi;
    std::array<double, 8> kesintiler{};  // Kesinti1..8, for the bank list's deduction
    // Inputs.
    int64_t gunduz = 0, gece = 0, icapSaati = 0;  // hours
    // NobetGost: a whole number on the duty payroll, as typed (two decimals) on overtime.
    double gosterge = 0;
    double ekOdemeOrani = 0;                      // EkOdeme, percent
    // Results.
    double carpan = 1;             // extra lesson factor (1.0, 1.25, 1.4)
    double gunduzUcreti = 0, geceUcreti = 0;  // hourly rates used
    double brut = 0;               // tahakkuk (duty: the full amount)
    double icapTutari = 0;         // duty, on-call mode
    double oncekiMatrah = 0;       // taxed payrolls
    double gelirVergisi = 0, damgaVergisi = 0, sendikaAidati = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;
    double kesintiTop = 0, net = 0;
    double odenen() const { return icapTutari > 0 ? icapTutari : brut; }  // duty's paid amount
    int64_t saat() const { return gunduz + gece + icapSaati; }
};

// The per-person computations on a personnel row (exemption as given).
YanKisi ekDersHesapla(const Parametreler& p, const Satir& per, bool onceSaatHesapla,
                      const KalanIstisna& istisna = {});
YanKisi nobetHesapla(const Parametreler& p, const Satir& per, bool icap, int yil,
                    const KalanIstisna& istisna = {});
YanKisi fazlaMesaiHesapla(const Parametreler& p, const Satir& per,
                          const KalanIstisna& istisna = {});
YanKisi ekOdemeHesapla(const Parametreler& p, const Satir& per,
                       const KalanIstisna& istisna = {});

struct YanToplamlar {
    int64_t gunduz = 0, gece = 0, saat = 0;
    double brut = 0, icap = 0, gelirVergisi = 0, damgaVergisi = 0, sendikaAidati = 0;
    double kesintiTop = 0, net = 0;
    double gelirIstisnasi = 0, damgaIstisnasi = 0;  // the minimum-wage exemption used
    // Duty: the on-call total in on-call mode, the full total otherwise.
    double odenecek = 0;
    void ekle(const YanKisi& k, const YanBordroSecenekleri& s);
};

struct YanBordroHesabi {
    YanBordroSecenekleri secenekler;
    std::vector<YanKisi> kisiler;  // in the payroll's order
    YanToplamlar toplam;
};

// Reads the selected rows of the period's personnel table and computes each person. A row
// not carried into the period is an error naming the person; so is a missing table.
YanBordroHesabi yanBordroHesapla(Depo& veri, const Parametreler& p,
                                 const YanBordroSecenekleri& s);

// The stored figures of a payroll on the personnel row: its base and its net (none for
// the duty and the supplementary payrolls, which store nothing).
struct YanAlanlar {
    const char* matrah = nullptr;
    const char* net = nullptr;
};
YanAlanlar yanBordroAlanlari(YanBordro b);

struct YanKayitSonucu {
    long yazilanKisi = 0;   // paid persons whose figures were written
    long sifirlanan = 0;    // persons in scope not paid: their stale figures set to 0
    int nakitSatiri = 0;    // voucher lines written
};

// Writes each paid person's base and net, sets them to 0 for the persons in scope this
// run does not pay (all of the base filter for "Tümünü", the selected persons for
// "Seçtiklerimi"), records the minimum-wage exemption each person used (0 for the persons
// in scope not paid) and fills the payroll's voucher lines; all in one transaction.
YanKayitSonucu yanBordroKaydet(Depo& veri, const YanBordroHesabi& h);

// The voucher lines ("NakitBil.DB") the payroll fills from its totals: (NakitNo, debit,
// credit). None for the supplementary payment.
struct YanNakitSatiri {
    int nakitNo;
    double borc, alacak;
};
std::vector<YanNakitSatiri> yanNakitSatirlari(YanBordro b, const YanToplamlar& t);
// Payment order document kind of the payroll (2 extra lessons and overtime, 3 duty, 0 none)
// and the text stored in "Aciklama" when "Nakit Fişi" opens it.
int yanOdemeEmriTuru(YanBordro b);
const char* yanOdemeEmriAciklamasi(YanBordro b);

// The inputs the clerk types on a payroll's grid, in grid order.
struct YanGirdiAlani {
    const char* alan;    // personnel column
    const char* baslik;  // grid caption
    bool ondalikli;      // a percentage with decimals; else a whole number
};
std::vector<YanGirdiAlani> yanGirdiAlanlari(const YanBordroSecenekleri& s);
// Reads a typed value: a whole number (or a number with two decimals where the column
// allows it), 0 or more. Anything else is an error naming the field and the person.
double yanGirdiOku(const YanGirdiAlani& a, const std::string& metin, const std::string& kisi);
// Writes the inputs of one person (values in grid order) into the period's personnel
// table. An unknown person or a bad value is an error; nothing is written then.
void yanGirdiYaz(Depo& veri, const YanBordroSecenekleri& s, int64_t perKodu,
                 const std::vector<std::string>& degerler);

// The rows of a payroll's grid: every person of the base filter with the typed inputs
// (in grid order, as yanGirdiAlanlari lists them) and the main screen's "J" mark.
struct YanIzgaraSatiri {
    int64_t perKodu = 0;
    std::string adi, soyAdi;
    std::vector<double> degerler;
    bool secili = false;
};
std::vector<YanIzgaraSatiri> yanIzgaraOku(Depo& veri, const YanBordroSecenekleri& s);

}  // namespace qx
