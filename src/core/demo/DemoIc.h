#pragma once
// Pieces of the demo root builder, shared by its source files only.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <cstdint>

#include "foundation/Deger.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::demo {

using Alan = std::pair<const char*, Deger>;

// Appends rows to one table; every text is checked against its column size, so a value
// that does not fit is an error here rather than silently cut.
class SatirYazici {
  public:
    SatirYazici(Depo& depo, std::string dosya) : c_(depo, std::move(dosya)) {}
    void ekle(std::initializer_list<Alan> alanlar) {
        c_.ekle();
        for (const auto& [ad, d] : alanlar) c_.yazDenetle(ad, d);
        c_.kaydet();
        ++sayi_;
    }
    // For rows built field by field.
    Imlec& imlec() { return c_; }
    void say() { ++sayi_; }
    int sayi() const { return sayi_; }

  private:
    Imlec c_;
    int sayi_ = 0;
};

// The indicator table of the pay law written into "Tablo.DB" (rows grade 1..15, columns
// step 1..9); the demo persons take their indicators from it too.
extern const int kGostergeTablosu[15][9];

inline Deger tarih(int yil, int ay, int gun) { return Deger(Tarih{yil, ay, gun}); }

// Base data folder: parameter tables, institutions, lists, pharmacies. Returns row counts
// in the order of the files written: (file, rows).
std::vector<std::pair<std::string, int>> ortakTablolariYaz(Depo& temel);

// The cash voucher program's tables and demo vouchers, in its own folder. Returns the
// number of vouchers.
int nakitFisleriniYaz(Depo& nakit);
// The voucher line catalogue of the payroll program.
int nakitKatalogunuYaz(Depo& depo, const std::string& dosya);

// The demo institution's persons (hand-made, then `ekKisi` synthetic ones) and the rows
// that go with them (medicine, co-payment, promotion rows). Returns (file, rows).
std::vector<std::pair<std::string, int>> kurumVerisiniYaz(Depo& kurum, int ekKisi);

// The travel allowances of the demo month (temporary and permanent duty). Returns (file, rows).
std::vector<std::pair<std::string, int>> yollukVerisiniYaz(Depo& kurum);
// A valid invented identity number and a Turkish IBAN around a 16-digit account.
std::string demoTcKimlikNo(uint32_t tohum);
std::string demoIban(const std::string& hesap16);

// The demo hospital "HASTANE": its institution row in the base data folder and its
// persons (physicians and other staff with performance points). Returns (file, rows).
int hastaneKurumSatiriYaz(Depo& temel);
std::vector<std::pair<std::string, int>> hastaneVerisiniYaz(Depo& kurum);

// Text of "Ayarlar.INI" and "SSKTAVANI.INI".
std::string ayarlarIniMetni();
std::string sskTavaniIniMetni();

}  // namespace qx::demo
