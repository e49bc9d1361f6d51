#pragma once
// A row read by column name: a store cursor and a test fixture both implement it, so the
// rules can be computed and tested without a table.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Deger.h"
#include "foundation/Tarih.h"

namespace qx {

class Satir {
public:
    virtual ~Satir() = default;
    // Missing columns and NULL read as empty text, 0 or false.
    virtual bool alanVarMi(std::string_view alan) const = 0;
    virtual Deger deger(std::string_view alan) const = 0;

    double sayi(std::string_view alan) const;
    int64_t tamsayi(std::string_view alan) const;
    bool mantiksal(std::string_view alan) const;
    std::string metin(std::string_view alan) const;
    Tarih tarih(std::string_view alan) const;
};

}  // namespace qx
