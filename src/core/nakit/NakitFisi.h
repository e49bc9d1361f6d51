#pragma once
// The cash voucher program's data: named vouchers ("NakitTur.DB") and their lines
// ("NakitBil.DB"), both in the program's own folder <kok>/KorvatYAZILIM/Nakit. Nothing here
// touches the payroll's tables.
//
// A voucher's lines have fixed positions (`SiraNo`): 1-99 the budget part (expenses as
// debit, deductions as credit), 20 the stamp duty, 100 the payable, 101-199 the reflection
// part (copies of budget lines at position + 100), 175/176 the expense and income
// reflection, 180 the stamp duty income. nakitFisiHesapla keeps the computed ones in step.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;
class Klasorler;

inline constexpr const char* kNakitTurDosyasi = "NakitTur.DB";
inline constexpr const char* kNakitFisBilDosyasi = "NakitBil.DB";
inline constexpr double kVarsayilanDamgaOrani = 7.5;  // per mille, for a new voucher

// Fixed positions.
inline constexpr int kDamgaSirasi = 20;
inline constexpr int kOdenecekSirasi = 100;
inline constexpr int kGiderYansitmaSirasi = 175;
inline constexpr int kGelirYansitmaSirasi = 176;
inline constexpr int kDamgaGeliriSirasi = 180;
inline constexpr int kYansitmaFarki = 100;  // a budget line's copy in the reflection part

// The cash voucher folder, its tables created when missing (the program's first start).
std::filesystem::path nakitKlasoruHazirla(const Klasorler& k);
// Creates whichever of the two tables is missing in an open folder.
void nakitTablolariniHazirla(Depo& nakit);
// The folder of an existing installation, for reading: an error naming the folder (or the
// table) when it is not there yet.
std::filesystem::path nakitKlasoruBul(const Klasorler& k);

struct NakitFisi {
    int64_t NakitNo = 0;
    std::string NakitAdi;
    std::string SaymanlikKodu, SaymanlikAdi, KurumAdi, BirimKodu, BirimAdi;
    std::array<std::string, 4> KurK;
    std::string AdiSoyAdi, TCVergiNo, BankaSubeAdi, BankaHesNo, VergiDairesi;
    std::string TahakMem, TahakMemGor, VerileEmriNo, GondermeEmriNo;
    std::string TeMemur, TeSef, TeMudurYrd;
    std::string OdEsBeTuru, OdEsBeTarihi /* "GG.AA.YYYY" or "" */, OdEsBeNosu;
    double OdEsBeTutari = 0;
    std::string Aciklama;
    std::string ButceDaireBas, ButceDaireBasGor, ItaAmiri, ItaAmiriGor, Sayman, SaymanGor;
    bool HesOtoYap = false;
    double DamgaVer = kVarsayilanDamgaOrani;
};

// The vouchers in the list's order (name, then number).
struct NakitFisiOzeti {
    int64_t NakitNo = 0;
    std::string NakitAdi;
};
std::vector<NakitFisiOzeti> nakitFisleri(Depo& nakit);

// A new voucher named `ad` (capitalised words) with the stamp rate 7.5; returns its number.
int64_t nakitFisiEkle(Depo& nakit, std::string_view ad);
NakitFisi nakitFisiOku(Depo& nakit, int64_t no);  // a missing voucher is an error
// A voucher by number ("3") or by name (without regard to Turkish letter case); an error
// naming what was looked for when none or several match.
int64_t nakitFisiBul(Depo& nakit, std::string_view numaraYaDaAd);
// Deletes the voucher's lines, then the voucher, all or nothing.
void nakitFisiSil(Depo& nakit, int64_t no);

// The header fields in the screen's order: Enter moves along it and from "SaymanGor" back to
// "SaymanlikKodu". "NakitAdi" and "DamgaVer" are edited too but stand outside the ring.
const std::vector<const char*>& nakitFisiAlanAdlari();
// The field's text as it is stored: codes and office names in upper case; the persons'
// names (AdiSoyAdi, TahakMem, ButceDaireBas, ItaAmiri, Sayman, examiners) with capitalised
// words and the surname in upper case; titles and the voucher's name capitalised; the rest
// as typed. Converted texts are cut at 100 characters. An unknown field is an error.
std::string nakitFisiAlanMetni(std::string_view alan, std::string_view metin);
// Stores one field of the voucher (after nakitFisiAlanMetni): a text longer than its column,
// a date that is none ("OdEsBeTarihi", typed as the program's date entry takes it) and an
// amount or rate that is not a number (or a negative rate) are refused with a message
// naming the field. Returns the text stored ("DamgaVer" and "OdEsBeTutari": the number in
// the Turkish format, "7,5" and "4.860,25").
std::string nakitFisiAlaniYaz(Depo& nakit, int64_t no, std::string_view alan,
                              std::string_view metin);


// One line of a voucher. `Kimlik` identifies the stored row while its key fields change.
struct NakitFisSatiri {
    int64_t Kimlik = 0;
    int64_t NakitNo = 0;
    int SiraNo = 0;
    std::string HesapNo;
    std::array<std::string, 5> KurK, FonK, EkoK;
    std::string FinansKodu;
    double Borc = 0, Alacak = 0;
    std::string BorcAlacTuru;
    bool DamgaKes = false, GidYanEkle = false, GelYanEkle = false, YanKisGos = false,
         KesTopGos = false;
};

// The voucher's lines in the table's order (position, account, text, economic codes).
std::vector<NakitFisSatiri> nakitFisSatirlari(Depo& nakit, int64_t no);

// Opening a voucher: a voucher without lines gets the six standing lines (1 "...", 20 stamp
// duty, 100 payable, 175/176 reflections, 180 stamp income). Returns true when it made them.
bool nakitFisiniAc(Depo& nakit, int64_t no);

// "Buraya  Yeni  Hesap  Adı  EKLE": a line at position `siraNo` (the screen gives the current
// line's + 1), no stamp duty, added to both reflections when in the budget part. A line of
// the same key already there is an error. Returns the new line's Kimlik.
int64_t nakitSatiriEkle(Depo& nakit, int64_t no, int siraNo, std::string_view metin = {});

// "Yansıtma Kısmında da GÖSTER": a copy of the line at position + 100 with the same text and
// amounts, no account and no flags. A copy that already exists (same key) and a line outside the budget
// part (position 100 or more) are errors; nothing is added.
int64_t yansitmayaKopyala(Depo& nakit, int64_t kimlik);

// What may change on a line from the grid or the flags panel. Texts longer than their
// column are refused; the line text gets capitalised words.
struct NakitSatirDuzeltmesi {
    std::optional<int> SiraNo;
    std::optional<std::string> HesapNo, FinansKodu, BorcAlacTuru;
    std::array<std::optional<std::string>, 5> KurK, EkoK;
    std::array<std::optional<std::string>, 4> FonK;
    std::optional<double> Borc, Alacak;
    std::optional<bool> DamgaKes, GidYanEkle, GelYanEkle;
};
void nakitSatiriDuzelt(Depo& nakit, int64_t kimlik, const NakitSatirDuzeltmesi& d);
void nakitSatiriSil(Depo& nakit, int64_t kimlik);

// The four sums of a voucher.
struct NakitFisToplamlari {
    double BorcT = 0, AlacT = 0;            // every line: "Toplam"
    double ButceBorcT = 0, ButceAlacT = 0;  // the budget part (positions below 100)
    double DamgaMatrahi = 0;                // budget debits with DamgaKes
    double GelTop = 0, GidTop = 0;          // budget credits / debits added to a reflection
    double CekHes() const { return ButceBorcT - ButceAlacT; }  // "Ödenmesi  Gereken"
};
NakitFisToplamlari nakitFisToplamlari(Depo& nakit, int64_t no);

// Rate x base / 1000, rounded to the kuruş after adding 0.00001; 0 for a rate of 0 or less
// and for a result that is not a finite number.
double damgaVergisi(double damgaOrani, double matrah);

// Brings the computed lines in step with the others and the stamp rate, all or nothing:
// 20 and 180 get the stamp duty as credit (0 when the rate is 0), every reflection line
// (position above 100) takes the amounts of the budget line of the same text (its own copy's
// line first), 100 gets the payable, 175 the expense reflection (credit) and 176 the income
// reflection (debit). Another line at one of these positions is left as it is.
// Returns the sums afterwards.
NakitFisToplamlari nakitFisiHesapla(Depo& nakit, int64_t no);

}  // namespace qx
