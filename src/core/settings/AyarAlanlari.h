#pragma once
// The fields of the settings screens, screen by screen and group by group: which column,
// under which caption, laid out as a list of boxes or as a table of rows and columns. The
// screens build their boxes from these lists and the command line names the same fields,
// so both offer exactly the same settings.
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct AyarAlani {
    std::string ad;       // column name ("KatSayi", "EmKesBirOran", "SendikaAdiA")
    std::string baslik;   // caption beside the box (list groups) or "" in a table
    std::string aciklama; // a short note printed after the box ("9500 x KatSayı x %345")
};

struct AyarGrubu {
    std::string baslik;
    // A table group: its fields row by row, sutunlar.size() per row. A list group has no
    // column captions; its boxes flow into `kolon` columns of caption-box pairs.
    std::vector<std::string> sutunlar;
    std::vector<std::string> satirlar;
    int kolon = 1;
    std::vector<AyarAlani> alanlar;
};

enum class AyarEkraniTuru { KatSayi, Vergi, Onay, Sendika, Diger, Banka };

struct AyarEkrani {
    AyarEkraniTuru tur;
    std::string anahtar;  // the command line's name: katsayi, vergi, onay, sendika, diger, banka
    std::string baslik;   // the window caption
    std::vector<AyarGrubu> gruplar;
};

// The six parameter screens in menu order.
const std::vector<AyarEkrani>& AyarEkranlari();
const AyarEkrani& AyarEkraniBul(AyarEkraniTuru tur);
const AyarEkrani* AyarEkraniBul(std::string_view anahtar);

// The field and its screen by column name (case-insensitive); nullptr when no screen has it.
const AyarAlani* AyarAlaniBul(std::string_view ad, const AyarEkrani** ekran = nullptr);

// The caption the clerk knows a field by: its own caption, or the group and row and
// column of a table cell ("Tazminattan Kesilen ... / 2. Dilim / Oran %").
std::string AyarAlaniAdi(std::string_view ad);

// The payroll types of the other-settings screen, in button order. The forestry type is
// kept in the table but has no button.
struct BordroTuruSecenegi {
    const char* kod;     // BordroTuru
    const char* baslik;  // button caption
    bool gorunur;
};
const std::vector<BordroTuruSecenegi>& BordroTurleri();

// The overtime payroll is offered to every payroll type but the two of the ministry of
// education.
bool FazlaMesaiBordrosuSunulurMu(std::string_view bordroTuru);

// The caption of the İlksan rate box, which serves as the surety rate in hospitals.
std::string IlksanBasligi(std::string_view bordroTuru);

}  // namespace qx
