#pragma once
// One editing of the settings: the row of "SabitBil.DB", the row of "VergiOrn.DB" and the
// institution's row of "BnSnEdOn.DB", read once, changed field by field in memory with
// every check, and written back in one transaction. The settings screens and
// `qxbordro-cli ayar` both work through this, so they refuse and recompute alike.
//
//   AyarKaydi k(bordro, "DEMO");
//   k.yaz("KatSayi", "0,05");      // Hata naming the field when refused
//   k.birakildi("KatSayi");        // the coefficient screen's recomputations
//   k.kaydet();                    // all or nothing
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Deger.h"

namespace qx {

class Depo;

enum class AyarTuru { Sayi, Tamsayi, Metin, Mantiksal };

struct AyarDegisikligi {
    std::string alan;
    Deger eski, yeni;
};

class AyarKaydi {
public:
    // Reads the three rows. A missing table, an empty "SabitBil.DB" or "VergiOrn.DB", or no
    // institution row for the folder is an error naming it.
    AyarKaydi(Depo& bordro, std::string kurumKlasoru);

    // Every field of the settings screens (the payroll type and the password flag too).
    static bool alanVarMi(std::string_view ad);
    static AyarTuru tur(std::string_view ad);
    // The characters a text field's column takes (0 for the other kinds).
    static int karakterSiniri(std::string_view ad);

    Deger deger(std::string_view ad) const;
    double sayi(std::string_view ad) const { return deger(ad).sayi(); }
    bool mantiksal(std::string_view ad) const { return deger(ad).mantiksal(); }
    // As a box shows it: numbers with a decimal comma and no thousands points.
    std::string metin(std::string_view ad) const;

    // Sets a field from the text typed into its box. Refused (Hata naming the field, the
    // field unchanged): a number box holding no number, a negative value, a whole-number
    // box holding a fraction or a value beyond its range, a text longer than its column,
    // a payroll type that is none. Logical fields take Evet/Hayır, E/H, 1/0, true/false.
    void yaz(std::string_view ad, std::string_view yazilan);
    void yazMantiksal(std::string_view ad, bool deger);

    // The coefficient screen's work on leaving a box; returns the fields it changed.
    //  - KatSayi, EnYukMemGos, EnYukMemAyl: EnYukMemAyl := KatSayi x EnYukMemGos (both as
    //    they stand now, the values just typed included); the contract-staff amounts from
    //    KatSayi and SozUcreti; then all six pension compensation amounts.
    //  - SozUcreti: Ikramiye := SozUcreti x 0.5.
    //  - a pension rate (EmKesBirOran .. EmKesAltOran): that row's amount :=
    //    rate x EnYukMemAyl x 0.01, rounded as tax amounts are.
    // Any other field changes nothing else.
    std::vector<std::string> birakildi(std::string_view ad);

    // A new program password, already hashed by the caller (never kept in clear): saved
    // with the rest. An empty hash removes the password.
    void sifreOzetiKoy(std::string ozet);
    bool sifreVarMi() const;  // a password is stored or was just given

    // Checks across fields, run before saving: bracket limits must ascend (trailing unused
    // brackets at 0 allowed); asking for a password needs one. Hata naming the field.
    void denetle() const;

    bool degistiMi() const;
    std::vector<AyarDegisikligi> degisiklikler() const;

    // Checks, then writes every changed field in one transaction; afterwards the record
    // counts as unchanged. On failure nothing is written and the edits stay in memory.
    void kaydet();

private:
    Deger& hucre(std::string_view ad);
    Depo& bordro_;
    std::string kurum_;
    std::map<std::string, Deger> ilk_, simdi_;  // by the column name as declared
    std::optional<std::string> sifreOzeti_;
    bool sifreVar_ = false;
};

// Reads a number as the clerk types it: "0,05", "1.234,57", "1234.57"; nullopt when it is
// none. "1.234" without a comma is refused as ambiguous.
std::optional<double> ayarSayisiCoz(std::string_view metin);
// A check box's value as typed: Evet/Hayır, E/H, 1/0, true/false, Var/Yok (empty is Hayır);
// nullopt for anything else.
std::optional<bool> ayarIsaretiCoz(std::string_view metin);
// A number as the boxes show it: "0,05", "1638,75", "450".
std::string ayarSayisiYaz(double x);

}  // namespace qx
