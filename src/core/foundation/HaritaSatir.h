#pragma once
// A row held in memory (column name -> value, names case-insensitive): test fixtures,
// JSON input and rows read ahead of a calculation.
#include <map>
#include <string>
#include <string_view>

#include "foundation/Satir.h"

namespace qx {

struct BuyukKucukDuyarsizKiyas {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class HaritaSatir : public Satir {
public:
    HaritaSatir() = default;
    HaritaSatir(std::initializer_list<std::pair<const std::string, Deger>> il) : m_(il) {}

    bool alanVarMi(std::string_view alan) const override { return m_.find(alan) != m_.end(); }
    Deger deger(std::string_view alan) const override {
        auto it = m_.find(alan);
        return it == m_.end() ? Deger() : it->second;
    }
    void yaz(std::string_view alan, Deger d) {
        auto it = m_.find(alan);
        if (it == m_.end())
            m_.emplace(std::string(alan), std::move(d));
        else
            it->second = std::move(d);
    }
    const std::map<std::string, Deger, BuyukKucukDuyarsizKiyas>& alanlar() const { return m_; }

private:
    std::map<std::string, Deger, BuyukKucukDuyarsizKiyas> m_;
};

}  // namespace qx
