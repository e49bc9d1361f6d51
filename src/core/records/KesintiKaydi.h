#pragma once
// The yearly deduction records "Kesinti.DB" of an institution folder: one row per person
// (Kodu = PerKodu), year and kind ("Emd", "Emk", "GvM", ...), with one amount per month
// column ("Ocak" .. "Aralik").
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace SQLite {
class Statement;
}

namespace qx {

class Depo;

// Stores the amount into the month column of the person's row of that kind for the year.
// Every amount is recorded, whatever its value. When the row is missing and the amount is
// not 0, the row is created with the amount already in the month column, so that after the
// call the month always holds the amount of the latest call (a later call for the same
// month overwrites it). A 0 for a missing row creates nothing: the month reads as 0 anyway.
// An empty kind does nothing; a kind longer than three characters or a month outside
// 1..12 is an error (it could never be stored under its own name).
void KesintiYaz(Depo& kurumKlasoru, int64_t kodu, std::string_view tur, int yil, int ay,
                double deger);

// Makes sure the person's row of that kind for the year exists (screens that show the
// seven pension rows call it first); never writes a month.
void KesintiSatiriniHazirla(Depo& kurumKlasoru, int64_t kodu, std::string_view tur, int yil);

// The same two for a whole payroll run: the statements are prepared once, so 10,000 persons
// times several kinds take a fraction of a second (a few microseconds a write, against some
// tens for the free functions). Keep it no longer than the store; it survives the store
// letting "Kesinti.DB" go in between.
class KesintiYazici {
  public:
    explicit KesintiYazici(Depo& kurumKlasoru);
    ~KesintiYazici();
    KesintiYazici(const KesintiYazici&) = delete;
    KesintiYazici& operator=(const KesintiYazici&) = delete;

    void yaz(int64_t kodu, std::string_view tur, int yil, int ay, double deger);
    void satiriHazirla(int64_t kodu, std::string_view tur, int yil);

  private:
    SQLite::Statement& ifade(std::unique_ptr<SQLite::Statement>& yer, const std::string& sql);
    bool takmaAdiDenetle();  // true when the alias changed
    void calistir(const std::function<void(const std::string&)>& is);

    Depo& depo_;
    std::string takma_;  // the alias the statements were prepared for
    std::array<std::unique_ptr<SQLite::Statement>, 12> guncelle_, ekle_;
    std::unique_ptr<SQLite::Statement> say_, bosEkle_;
};

}  // namespace qx
