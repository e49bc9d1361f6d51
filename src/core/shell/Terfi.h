#pragma once
// Promotions: which seniority and step promotions fall due in the payroll month, applying
// them to a row that has just been carried into the month, the status marks of the
// personnel list, and the promotion rows ("TerfiBrd.DB") the clerk records by hand.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Tarih.h"
#include "settings/Parametreler.h"
#include "shell/YazilirSatir.h"

namespace qx {

class Depo;

// The marks of TerfiOzeti. The list shows them in a symbol font; they are kept as the
// characters their bytes are in the Windows Turkish code page.
namespace terfi_isareti {
inline constexpr const char* Vadeli = "l";          // 0x6C: falls due this month
inline constexpr const char* Verildi = "\xC5\x9F";  // 0xFE "ş": granted this month
inline constexpr const char* EksikAy = "\xC5\x9E";  // 0xDE "Ş": incomplete month
inline constexpr const char* Rapor = "w";           // 0x77: sick-report days
inline constexpr const char* Bordrosuz = "L";       // 0x4C: not on the payroll
}  // namespace terfi_isareti

// A promotion date falls due in payroll month `ay` (1..12) when its day is the 15th or
// later of the previous month, or the 14th or earlier of this month. Its year is ignored;
// an empty date is never due.
bool terfiVadesiGeldiMi(const Tarih& tarih, int ay);

struct TerfiDurumu {
    bool kidemVadeli = false, kademeVadeli = false;        // due this month
    bool kidemUygulandi = false, kademeUygulandi = false;  // applied by this call
};

// Decides the row's promotions for payroll month `ay`, applies them when `uygula` is true
// (a row just carried into the month) and the switches allow, and rebuilds TerfiOzeti.
// The caller saves the row.
TerfiDurumu TerfiEdenleriBul(YazilirSatir& per, bool uygula, const Parametreler& p, int ay);

// ---- Promotion rows recorded by hand ------------------------------------------------

enum class TerfiTuru { Normal, Maas, Emekli };

// The six boxes of the promotion screen.
struct TerfiKutulari {
    int eskiDer = 0, eskiKad = 0;
    double eskiEkGos = 0;
    int yeniDer = 0, yeniKad = 0;
    double yeniEkGos = 0;
};

// What the screen fills in when a kind is chosen (the clerk may overwrite any box).
TerfiKutulari terfiKutulariniDoldur(const Satir& per, TerfiTuru tur);
const char* terfiBasligi(TerfiTuru tur);

struct TerfiAyi {
    std::string kod;  // "MA" for the first month, "ME" for each later one
    int ay = 0;       // 1..12
    friend bool operator==(const TerfiAyi&, const TerfiAyi&) = default;
};

// The months a promotion starting on `baslangic` covers up to the payroll month: a start on
// the 15th or later counts from the next month; a start in an earlier year runs through
// December into the payroll month of this year, months wrapping past 12. Empty when the
// first month lies after the payroll month.
std::vector<TerfiAyi> terfiAylari(const Tarih& baslangic, int seciliAy, int seciliYil);

// The promotion row fields written for one month (Kodu, TerfiTuru, Ay and grade fields).
HaritaSatir terfiSatiri(const Satir& per, TerfiTuru tur, const TerfiKutulari& k,
                        const TerfiAyi& ay);

// "Uygula": writes the person's promotion rows into "TerfiBrd.DB" of the store's folder,
// editing the row of each month and code or appending one. All or nothing. Returns the
// months written.
std::vector<TerfiAyi> terfiSatirlariniYaz(Depo& veri, const Satir& per, TerfiTuru tur,
                                          const TerfiKutulari& k, const Tarih& baslangic,
                                          int seciliAy, int seciliYil);

// ---- Checks of the boxes and deleting rows ----------------------------------------

// The boxes' captions, in the order of TerfiKutulari.
inline constexpr const char* kTerfiKutuAdlari[6] = {"Eski Derece", "Eski Kademe",
                                                    "Eski Ek Gösterge", "Yeni Derece",
                                                    "Yeni Kademe", "Yeni Ek Gösterge"};

// The six boxes as typed. An empty box or one that is not a number (a grade or step that
// is not a whole number) is refused naming the box; an empty grade would otherwise be
// written as grade 0 and change the person's pay.
TerfiKutulari terfiKutulariniCoz(const std::array<std::string, 6>& metinler);

// The proposal, never one the indicator table does not have: when the next step has no
// indicator the new step stays where the person stands.
TerfiKutulari terfiKutulariniDoldur(const Satir& per, TerfiTuru tur, const Parametreler& p);

// "Uygula" with its refusals: a new (or old) grade and step the indicator table does not
// have, and a promotion counted from a month before January of the payroll year (rows are
// keyed by month only, so it would fall onto this year's months). Then as
// terfiSatirlariniYaz.
std::vector<TerfiAyi> terfiUygula(Depo& veri, const Satir& per, TerfiTuru tur,
                                  const TerfiKutulari& k, const Tarih& baslangic, int seciliAy,
                                  int seciliYil, const Parametreler& p);

// Deletes the person's promotion rows: all of them, or those of one month and/or one code
// ("MA", "ME"). Returns the rows deleted.
std::size_t terfiSatirlariniSil(Depo& veri, int64_t perKodu, std::optional<int> ay = {},
                                const std::optional<std::string>& kod = {});

}  // namespace qx
