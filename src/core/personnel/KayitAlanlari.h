#pragma once
// The fields of the personnel record screen: column, caption, help number and text, how the
// field is typed, and which fields the payroll type shows under which caption. The screen
// builds its boxes from this table and the command line checks its input against it.
#include <string>
#include <string_view>
#include <vector>

#include "personnel/GirisKurali.h"

namespace qx {
struct Parametreler;
}

namespace qx::personel {

enum class AlanCinsi {
    Giris,  // an entry box of the given kind
    Harf,   // one key stores a word ("E" -> "Evet")
    Salt,   // shown only (derived)
    Onay,   // check box
};

// The screen's column groups.
enum class Grup { Kimlik, Durum, Derece, Odenek, Kesinti, Sicil };

struct KayitAlani {
    const char* alan;      // column of the personnel table
    int yardimNo;          // help text number, 0 = none
    const char* baslik;    // caption
    AlanCinsi cinsi;
    giris::GirisSekli sekli = giris::GirisSekli::Serbest;
    int ondalik = 0;
    const char* harfKipi = nullptr;  // HarfDuzenle mode applied on leaving, if any
    Grup grup = Grup::Kimlik;
    bool yanina = false;   // shown beside the previous field, under its caption
    double enAz = 0, enCok = 0;

    giris::GirisAyari ayar() const { return {sekli, ondalik, enAz, enCok}; }
};

// Every field the screen can show, in screen order.
const std::vector<KayitAlani>& kayitAlanlari();
// A field by column name (case-insensitive); nullptr when the screen has none.
const KayitAlani* kayitAlani(std::string_view alan);

// The fields shown for the payroll type and bank count, with their captions, in order.
struct GorunenAlan {
    const KayitAlani* alan;
    std::string baslik;
};
std::vector<GorunenAlan> yerlesim(const Parametreler& p);

// The check box of judges' payrolls ("AD").
inline constexpr const char* kKistasBasligi = "Maaşını Kıstas Aylığa Göre Hesapla";
inline constexpr const char* kEkranBasligi = "       P E R S O N E L    B İ L G İ L E R İ";
inline constexpr const char* kHakimAdayiNotu =
    "Hakim Adaylarında;   Hakim Adayı  ifadesini kullanınız.";

// The help text of a help number ("" for an unknown number); line breaks are "\r".
std::string yardimMetni(int yardimNo);
// The help shown for a field: its number's text, for Gorevi in the "AD" payroll with the
// judges' note on a new line.
std::string alanYardimi(const KayitAlani& a, const std::string& bordroTuru);

// The group's caption on the screen.
const char* grupBasligi(Grup g);

}  // namespace qx::personel
