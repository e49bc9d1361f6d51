#pragma once
// Travel allowances of one civil servant in a payroll month: the journey lines of a
// temporary duty ("GecGorYo.DB") and the travelling persons of a permanent duty
// ("SurGorYo.DB"), their computation, and the travel lines 400-499 of the payment order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;

enum class YollukTuru { Gecici, Surekli };

const char* yollukDosyasi(YollukTuru t);  // "GecGorYo.DB" / "SurGorYo.DB"
// Creates the table in the institution folder when it is missing.
void yollukTablosunuHazirla(Depo& veri, YollukTuru t);

// One row of either table; the fields the kind does not have stay empty.
struct YollukSatiri {
    std::string Tarih, NeredenNereye, Cesidi, GidisSaati, DonusSaati, Gun, Cinsi;
    std::string Adisoyadi, AkrabaDerecesi;  // permanent duty only
    double GunlukUcreti = 0, GunUcretTutari = 0, YolGideri = 0, DovizKuru = 0, ToplamGider = 0;
    double SabitUnsur = 0, Mesafe = 0, MesafeTutari = 0;  // permanent duty only
};

// The relations the permanent duty grid offers.
const std::vector<std::string>& akrabalikDereceleri();
// The currencies the grids offer.
const std::vector<std::string>& dovizCinsleri();

// The days of a line: a whole number ("12", "123") or a fraction "n/d" (a denominator of 0
// counts as 1); empty is 0. Anything else (a decimal comma, letters) is refused with a
// message naming the text.
double gunCarpani(std::string_view gun);

// An amount typed by the clerk: a point or a comma as decimal separator, not below 0; empty
// is 0. Anything else is an error naming `alan` and the text.
double yollukTutarOku(std::string_view alan, const std::string& metin);

// The line computations. `kisiSatirSayisi`: rows of the person in the month at that moment
// (five or more leave the fixed element 0).
void geciciSatirHesapla(YollukSatiri& s, double gundelik);
void surekliSatirHesapla(YollukSatiri& s, double gundelik, bool esiCalisiyor,
                         std::size_t kisiSatirSayisi);
void satirHesapla(YollukTuru t, YollukSatiri& s, double gundelik, bool esiCalisiyor,
                  std::size_t kisiSatirSayisi);

// The columns the clerk types, by the table's column names (case-insensitive), in the
// grid's order. Computed columns are not among them.
const std::vector<std::string>& girisAlanlari(YollukTuru t);
// Stores a typed value: texts get the grid's case rules, amounts must be numbers (a comma
// or a point as decimal separator), `Gun` must be read by gunCarpani, `Cinsi` one of the
// offered currencies. An unknown column or a bad value is an error naming the column.
void alanYaz(YollukTuru t, YollukSatiri& s, std::string_view alan, const std::string& metin);
// A column's value as the grid and the statement show it (amounts "#,0.00").
std::string alanMetni(const YollukSatiri& s, std::string_view alan);

// The new row of the screen's "Yeni Kayıt Ekle". Temporary duty: the date text of the
// last row is carried. Permanent duty: route, transport, days and fare of the last row are
// carried; the first row is the civil servant ("Kendisi", `adSoyad`), the second "Eşi",
// later ones "Kızı".
YollukSatiri yeniYollukSatiri(YollukTuru t, const std::vector<YollukSatiri>& mevcut,
                              const std::string& adSoyad);

std::vector<YollukSatiri> yollukSatirlariniOku(Depo& veri, YollukTuru t, int64_t perKodu, int ay,
                                               int yil);
// Replaces the person's rows of the month with `satirlar`, all or nothing.
void yollukSatirlariniKaydet(Depo& veri, YollukTuru t, int64_t perKodu, int ay, int yil,
                             const std::vector<YollukSatiri>& satirlar);

struct YollukToplamlari {
    double GunUcretTutari = 0, YolGideri = 0, SabitUnsur = 0, MesafeTutari = 0, ToplamGider = 0;
};
YollukToplamlari yollukToplamlari(const std::vector<YollukSatiri>& satirlar);

// The person as the screens' identity boxes show them.
struct YollukKisisi {
    int64_t PerKodu = 0;
    std::string Adi, SoyAdi, Gorevi, TcKimNo, IBanNO;
    int MaDerece = 0, MaKademe = 0;
    double MaEkGosterge = 0;
    std::string adSoyad() const { return Adi + " " + SoyAdi; }
    std::string kadro() const;  // "MaDerece - MaKademe - MaEkGosterge"
};
// From the year's personnel table; an unknown code is an error naming it.
YollukKisisi yollukKisisiOku(Depo& veri, int yil, int64_t perKodu);

// The institution's texts the statements print.
struct YollukKurumu {
    std::string DaireAdi, PerBirYet, PerBirYetGor;
};
YollukKurumu yollukKurumuOku(Depo& bordro, const std::string& kurumKlasoru);

// ---- Payment order lines 400-499 ----

struct YollukNakitSatiri {
    int no = 0;
    std::string metin;
    std::string kod;  // EkoK4 when not empty
    double borc = 0, alacak = 0;
};

// The stamp duty of the statement total: `binde` per thousand, rounded to the kuruş.
double yollukDamgaVergisi(double toplam, double binde, bool kesilsin);
// The lines a statement of the kind writes for its total `toplam` (stamp `damga`).
// `tedavi`: the temporary duty screen's medical treatment box.
std::vector<YollukNakitSatiri> yollukNakitSatirlari(YollukTuru t, double toplam, double damga,
                                                    bool tedavi);
// Writes each line: an existing line of the number gets the number as order, the text, the
// code (when given) and the amounts above 0 (others emptied); a missing one is appended.
// All lines in one transaction.
void yollukNakitSatirlariniYaz(Depo& veri, const std::vector<YollukNakitSatiri>& satirlar);

// Every line computed as if entered one after the other (the n-th line sees n rows of the
// person, as the screen's entry does).
void yollukSatirlariniHesapla(YollukTuru t, std::vector<YollukSatiri>& satirlar, double gundelik,
                              bool esiCalisiyor);

// The daily rate of a person: the rate typed by the clerk when given, else the year's
// published rate of the person's band, else the rate stored on the person's lines; nullopt
// when none of these exists.
struct YollukGundeligi {
    std::optional<double> tutar;
    std::string nereden;  // "girilen", "tablo", "kayıtlı"
    std::string bant, kaynak;
};
YollukGundeligi yollukGundeligi(int yil, const YollukKisisi& k, std::optional<double> girilen,
                                const std::vector<YollukSatiri>& kayitli);

// What a statement's print decides: the total, the stamp duty and the payment-order lines.
struct YollukOzeti {
    YollukToplamlari toplam;
    double damga = 0;
    std::vector<YollukNakitSatiri> nakit;
};
YollukOzeti yollukOzeti(YollukTuru t, const std::vector<YollukSatiri>& satirlar, double binde,
                        bool damgaKesilsin, bool tedavi);

// The explanation of the payment order of each kind.
const char* yollukOdemeEmriAciklamasi(YollukTuru t);

}  // namespace qx
