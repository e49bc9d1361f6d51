#pragma once
// The performance tracking exchange of one payroll month: the month's two local tables
// (institution figures, one row per person), their filling from the revolving fund
// distribution, the records built from their rows, and the calls that send, correct or
// delete them at the service, marking each row's `EDS` with the letter of the last
// accepted call.
//
//   qx::YptsAy a{2026, 12};
//   qx::yptsBilgileriniAktar(veri, a, 12, [&] { return distributionRows(); });
//   qx::Imlec c(veri, a.personelDosyasi());
//   qx::YptsOturum o{istemci, "964700", sifre, false, a};
//   qx::yptsPersonelGonder(c, o, 'E');   // EDS := "E" when the service answers "000"
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/YptsIstemcisi.h"
#include "foundation/Deger.h"
#include "foundation/Satir.h"

namespace qx {

class Depo;
class Imlec;
struct TabloTanimi;

// A text as the service's whole number: the identity number, the "Kullanıcı Kodu"
// (0 when it is not a number).
int64_t yptsTcNo(const std::string& tc);

struct YptsAy {
    int yil = 0, ay = 0;
    std::string kurumDosyasi() const;     // "2026_12_KURBil.DB"
    std::string personelDosyasi() const;  // "2026_12_PTSBil.DB"
};

// The month list's names, "OCAK" .. "ARALIK".
const std::vector<std::string>& yptsAyAdlari();

// The warning shown when a month after the payroll month is chosen (the month in use
// stays); nothing when the month may be chosen.
std::optional<std::string> yptsAyUyarisi(int secilenAy, int bordroAyi);
inline constexpr const char* kYptsAyUyariBasligi = " ...! D İ K K A T ...!";

// One person's row as the distribution fills it: personnel month table column -> value.
using YptsPersonelDegerleri = std::vector<std::pair<std::string, Deger>>;
// The distribution's rows, read only when a month has to be filled.
using YptsDagitimKaynagi = std::function<std::vector<YptsPersonelDegerleri>()>;

enum class YptsAyDurumu {
    Mevcut,         // the personnel table was there: the clerk's figures and marks kept
    Aktarildi,      // filled now from the distribution
    GecmisAyBos,    // an earlier month without a personnel table: nothing is filled
};

// Opens a month: creates the institution table when missing (with its one row: the month
// and "H4"), and fills a missing personnel table from the distribution, one row per
// distribution row. An earlier month than the payroll month is never filled from today's
// distribution. A failing distribution leaves no half-filled table behind.
YptsAyDurumu yptsBilgileriniAktar(Depo& veri, const YptsAy& a, int bordroAyi,
                                   const YptsDagitimKaynagi& dagitim);

// "Performans Bilgilerini Yeniden Aktar": the month's personnel table refilled from the
// distribution; the clerk's figures and the marks are lost. The distribution is read before
// the old table goes, so an error leaves it as it was. Only the payroll month.
void yptsYenidenAktar(Depo& veri, const YptsAy& a, int bordroAyi, const YptsDagitimKaynagi& dagitim);

// "Yeni Alan Değişikliklerini Uygula": the statements that drop and add again as numbers
// four institution and eight personnel fields (values lost), in their order.
std::vector<std::string> yptsAlanDegisikligiKomutlari(const YptsAy& a);
// Runs them (a failing statement is passed over), then opens the month again.
void yptsAlanDegisiklikleriniUygula(Depo& veri, const YptsAy& a, int bordroAyi,
                                    const YptsDagitimKaynagi& dagitim);

// The screen's questions and notices.
extern const char* const kYptsEdsAciklamasi;
extern const char* const kYptsPersonelSilSorusu;   // caption " D İ K K A T "
extern const char* const kYptsYenidenAktarSorusu;  // caption "DİKKAT"
extern const char* const kYptsAlanDegisikligiSorusu;     // caption "...!DİKKAT!..."
extern const char* const kYptsAlanDegisikligiBildirimi;  // caption "...!DİKKAT!..."

// ---- Grids ----

// The institution grid's columns (EDS first, then the figures) and the personnel grid's
// (Adi, Soyadi, EDS, the rest); the month and year are not shown.
const std::vector<std::string>& yptsKurumSutunlari();
const std::vector<std::string>& yptsPersonelSutunlari();
// The service's field a column feeds ("NetEkOdTut" -> "NetEleGecen"), for the hints.
std::string yptsKayitAlaniAdi(std::string_view alan);
// A cell as the grid shows it: amounts with "0.00", whole numbers as digits.
std::string yptsHucreMetni(const TabloTanimi& t, std::string_view alan, const Deger& d);
// A cell as its editor opens: figures with every decimal they hold (0.125, not "0.13"), so
// that leaving the editor unchanged stores the value unchanged.
std::string yptsHucreDuzenMetni(const TabloTanimi& t, std::string_view alan, const Deger& d);
// A typed cell: whole numbers for whole-number columns, amounts with a point (a comma is
// taken as a thousands separator when a point is there too, else as the point); text as
// typed. A value that does not fit is an error naming the column and the row's person.
Deger yptsHucreOku(const TabloTanimi& t, std::string_view alan, const std::string& metin,
                   const std::string& kim);

// ---- Records and calls ----

// The person record of a personnel month row (PersonelBilgisiDuzenle); KAYITNO not set.
YptsKayit yptsPersonelKaydi(const Satir& r, int64_t kurumKodu, const YptsAy& a);
// The read request of a person record.
YptsKayit yptsPersonelOkuma(const YptsKayit& personel);
// The institution record of the institution month row.
YptsKayit yptsKurumKaydi(const Satir& r, int64_t kurumKodu);

struct YptsOturum {
    YptsIstemcisi& istemci;
    std::string kullaniciKodu;  // user name of every call; as a number, the institution's code
    std::string sifre;          // never stored, never shown
    bool test = false;          // "Önce Gönderme Testi Yap": nothing is marked
    YptsAy ay;
};

struct YptsSonuc {
    std::string kod, mesaj;
    bool isaretlendi = false;
    bool kabul() const { return kod == "000"; }
};
// The message of a refusal: a line break, the code, a line break and the message.
std::string yptsRetMesaji(const YptsSonuc& s);

// Sends the cursor's current personnel row with the letter 'E' (add), 'D' (correct: the
// person is read first and the row's figures go with the record number the service gave)
// or 'S' (delete the record the read returned). A refused read is the row's refusal.
// Accepted outside test mode: the row's EDS := the letter, stored. Transport errors and
// faults are thrown with their text.
YptsSonuc yptsPersonelGonder(Imlec& c, const YptsOturum& o, char harf);

// The current person's command: sends the current row and, when the service accepted it,
// moves to the next row, so that repeated use walks down the list.
YptsSonuc yptsGuncelPersonelGonder(Imlec& c, const YptsOturum& o, char harf);

struct YptsTopluSonuc {
    int kabul = 0, ret = 0;
};
// Every personnel row from the first: a refusal is reported through `bildir` and the run
// goes on; an error ends it. The cursor is left on the first row.
YptsTopluSonuc yptsTumPersonelGonder(Imlec& c, const YptsOturum& o, char harf,
                                     const std::function<void(const Imlec&, const YptsSonuc&)>& bildir);

// Sends the institution row (the cursor's current row) with 'E', 'D' or 'S'.
YptsSonuc yptsKurumGonder(Imlec& c, const YptsOturum& o, char harf);

// ---- Settings ----

// The service's host, namespace and the two paths, kept in "Ayarlar.INI" under [YPTS]
// (keys Sunucu, AdAlani, CanliYol, TestYol). Missing keys are written with their defaults
// so the clerk finds them in the file.
struct YptsServisAyari {
    std::string sunucu, adAlani, canliYol, testYol;
    std::string adres(bool test) const;  // sunucu + the live or the test path
};
YptsServisAyari yptsServisAyariOku(const std::filesystem::path& ayarlarIni);
void yptsServisAyariYaz(const std::filesystem::path& ayarlarIni, const YptsServisAyari& a);

}  // namespace qx
