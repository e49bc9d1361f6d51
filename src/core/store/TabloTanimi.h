#pragma once
// A table's layout: column names, types, sizes and the primary key. Each table file holds
// its own copy of this in its schema, so a byte copy of a file is a valid table anywhere.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

enum class AlanTipi {
    Sayi,         // N: 64-bit floating point
    KisaTamsayi,  // S: 16-bit signed integer
    Tamsayi,      // I: 32-bit signed integer
    OtoSayac,     // +: 32-bit auto-increment integer
    Tarih,        // D
    Mantiksal,    // L
    Metin,        // A n
    Memo,         // M n
};

struct AlanTanimi {
    std::string ad;
    AlanTipi tip = AlanTipi::Sayi;
    int boyut = 0;  // characters, for Metin and Memo

    std::string sqlTipi() const;  // declared type written into the file's schema
    static std::optional<AlanTanimi> sqlTipindenCoz(std::string ad, std::string_view sqlTipi);
};

struct TabloTanimi {
    std::string dosyaAdi;  // binding file name, e.g. "SabitBil.DB"
    std::vector<AlanTanimi> alanlar;
    std::vector<std::string> anahtar;  // primary key columns in order; may be empty

    // Case-insensitive lookup, as the table engine matched column names.
    const AlanTanimi* alan(std::string_view ad) const;
    int alanSirasi(std::string_view ad) const;  // -1 when absent

    // Sorts the column names into an index for alanSirasi (a personnel row has hundreds of
    // columns and a payroll reads dozens of them per person). Call once the columns are
    // final; a lookup the index cannot confirm still scans the columns, so a later change
    // of `alanlar` can make lookups slower, never wrong.
    void adDiziniKur();

  private:
    std::vector<std::pair<std::string, int>> adDizini_;  // lower-case name, column index
};

// Compact way to write a layout in code: "Adi:A20", "Kidemi:S", "PerKodu:+", "Tarih:D".
AlanTanimi alanTanimi(std::string_view tanim);
std::vector<AlanTanimi> alanlar(std::initializer_list<std::string_view> tanimlar);

// ASCII case folding for column names (column names never hold Turkish letters).
bool adEsitMi(std::string_view a, std::string_view b);
std::string kucukHarfAdi(std::string_view ad);

}  // namespace qx
