#pragma once
// The current rows that the main screen keeps open and every other screen and report reads:
// the personnel table of the period, the pharmacy table and the current person's promotion
// row. The owner binds its cursors here; readers never keep copies of the values.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Deger.h"
#include "foundation/Tarih.h"

namespace qx {

class Imlec;

class GecerliSatirlar {
  public:
    // nullptr: that table is not open. The cursors stay owned by the caller.
    void personelBagla(Imlec* personel) { personel_ = personel; }
    void eczaneBagla(Imlec* eczane) { eczane_ = eczane; }
    void terfiBagla(Imlec* terfi) { terfi_ = terfi; }
    Imlec* personel() const { return personel_; }
    Imlec* eczane() const { return eczane_; }
    Imlec* terfi() const { return terfi_; }

    // The column of the current personnel row. A column the file lacks, NULL and a table
    // standing past its last row read as false, 0 or empty text; no open table is an error.
    bool PerMantiksal(std::string_view alan) const;
    int64_t PerTamsayi(std::string_view alan) const;
    double PerSayi(std::string_view alan) const;
    std::string PerMetin(std::string_view alan) const;
    Tarih PerTarih(std::string_view alan) const;
    // Puts the current row into edit state (when not already) and sets the column; the row
    // is saved by the next move or save of the cursor. No current row is an error.
    void PersonelAlanYaz(std::string_view alan, const Deger& deger);

    // The current row of the pharmacy table ("EczaneBi.DB").
    int64_t EczaneTamsayi(std::string_view alan) const;
    std::string EczaneMetin(std::string_view alan) const;

    // The current promotion row of the current person ("TerfiBrd.DB").
    int64_t TerfiTamsayi(std::string_view alan) const;
    double TerfiSayi(std::string_view alan) const;
    std::string TerfiMetin(std::string_view alan) const;

  private:
    Imlec* personel_ = nullptr;
    Imlec* eczane_ = nullptr;
    Imlec* terfi_ = nullptr;
};

}  // namespace qx
