#pragma once
// The rows of a list as a table, beside its pages: what the exporter (DisariAktar.h) writes
// as CSV or as a workbook. A list definition fills it with the same rows and amounts it
// prints, so the spreadsheet a clerk checks holds what the paper shows.
#include <string>
#include <vector>

namespace qx::rapor {

enum class SutunTuru { Metin, Para, Tamsayi };

struct TabloSutunu {
    std::string baslik;
    SutunTuru tur = SutunTuru::Metin;
    bool toplanir = false;  // a "T O P L A M" row sums this column
};

struct Hucre {
    std::string metin;  // text columns
    double sayi = 0;    // number columns
    static Hucre yazi(std::string m) { return {std::move(m), 0}; }
    static Hucre deger(double d) { return {{}, d}; }
};

struct Tablo {
    std::string baslik;  // the list's title, e.g. "MEMUR  SENDİKA  TEVKİFAT  LİSTESİ"
    std::string altBaslik;  // what the title is for: the union, the bank ...
    std::string donem;   // "Aralık / 2026"
    std::vector<TabloSutunu> sutunlar;
    std::vector<std::vector<Hucre>> satirlar;  // one cell per column

    // Adds a row; a row of another width than the columns is a definition error.
    void satirEkle(std::vector<Hucre> satir);
    // The sum of a number column over the rows.
    double toplam(std::size_t sutun) const;
    bool toplamVar() const;
};

}  // namespace qx::rapor
