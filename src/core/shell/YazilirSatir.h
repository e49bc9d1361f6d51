#pragma once
// A row that the rules can read and write by column name. The rollover and the promotion
// rules work on this, so they run the same over a store cursor, a row read ahead into
// memory, or a test fixture.
#include <string_view>

#include "foundation/HaritaSatir.h"
#include "foundation/Satir.h"
#include "store/Imlec.h"

namespace qx {

class YazilirSatir : public Satir {
  public:
    virtual void yaz(std::string_view alan, const Deger& d) = 0;
};

// Over an in-memory row (tests, JSON input).
class HaritaYazilirSatir : public YazilirSatir {
  public:
    explicit HaritaYazilirSatir(HaritaSatir& s) : s_(s) {}
    bool alanVarMi(std::string_view alan) const override { return s_.alanVarMi(alan); }
    Deger deger(std::string_view alan) const override { return s_.deger(alan); }
    void yaz(std::string_view alan, const Deger& d) override { s_.yaz(alan, d); }

  private:
    HaritaSatir& s_;
};

// Over the current row of a store cursor: the first write puts the row into edit state;
// the caller saves it (kaydet) as the cursor moves on.
class ImlecYazilirSatir : public YazilirSatir {
  public:
    explicit ImlecYazilirSatir(Imlec& i) : i_(i) {}
    bool alanVarMi(std::string_view alan) const override { return i_.alanVarMi(alan); }
    Deger deger(std::string_view alan) const override { return i_.deger(alan); }
    void yaz(std::string_view alan, const Deger& d) override {
        if (!i_.duzenlemedeMi()) i_.duzenle();
        i_.yaz(alan, d);
    }

  private:
    Imlec& i_;
};

}  // namespace qx
