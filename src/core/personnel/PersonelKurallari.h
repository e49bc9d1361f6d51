#pragma once
// The rules of the personnel record: new-person defaults, single-key fields, the values
// derived when the clerk leaves a field (indicators, start-of-month grade fields, increase
// points, surety, second duty), the identity-number and IBAN checks. They work on a row
// read and written by column name, so the screen, the command line and the tests share them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/YazilirSatir.h"

namespace qx {
struct Parametreler;
}

namespace qx::personel {

// What the rules need besides the row.
struct KuralBaglami {
    const Parametreler& p;
    int ay = 0, yil = 0;          // the payroll period
    bool yeniKisi = false;
    int64_t hatirlananKidem = 0;  // Kidemi when the row was opened, kept current by the rules
};

// The outcome of leaving a field.
struct KuralSonucu {
    bool odakKalsin = false;  // the field is refused: the focus goes back
    std::string mesaj;        // shown to the clerk when not empty
};

// A new person's row: the period, the place in the list and the defaults. Spouse and child
// allowance start as "Yok" until the clerk says otherwise.
void yeniKisiVarsayilanlari(YazilirSatir& s, const Parametreler& p, int ay, int yil,
                            int64_t siraNo);

// The word a single-key field stores for a key, or nothing when the key is not one of the
// field's (the key is swallowed then). Lower and upper case keys are the same.
std::optional<std::string> harfDegeri(std::string_view alan, char32_t tus, const Parametreler& p);

// The derived values after the clerk leaves `alan` (its new value already in the row).
KuralSonucu alanBirakildi(YazilirSatir& s, std::string_view alan, KuralBaglami& b);

// The surety rule and the second-duty rule on their own.
void kefaletKurali(YazilirSatir& s, const Parametreler& p, int ay, int yil);
std::optional<std::string> ikinciGorevKurali(YazilirSatir& s, const Parametreler& p);

// rounded(KidemArt x KatSayi) + rounded(GostergeArt x KatSayi).
double artisTutari(const Satir& s, const Parametreler& p);
// The same formatted "#,###,###,##0.## YTL".
std::string artisTutariMetni(const Satir& s, const Parametreler& p);

// A Turkish identity number: 11 digits, no leading 0, both check digits right.
bool tcKimlikNoGecerliMi(std::string_view no);
// A Turkish IBAN: "TR", 24 digits, ISO 7064 mod 97 = 1. Blanks are ignored.
bool ibanGecerliMi(std::string_view iban);
// The IBAN as stored: blanks removed, letters upper case.
std::string ibanDuzenle(std::string_view iban);

// The message for a wrong identity number or IBAN in the field, or nothing when the value
// is empty or right. Other fields are never refused here.
std::optional<std::string> kimlikDenetimi(std::string_view alan, std::string_view deger);

}  // namespace qx::personel
