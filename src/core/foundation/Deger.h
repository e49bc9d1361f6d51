#pragma once
// One cell's value as the store hands it out: empty (NULL), number, integer or text.
// NULL reads as empty text, 0 or false, as the tables always have.
#include <cstdint>
#include <string>
#include <variant>

#include "foundation/Tarih.h"

namespace qx {

class Deger {
public:
    Deger() = default;
    Deger(double d) : v_(d) {}
    Deger(int i) : v_(static_cast<int64_t>(i)) {}
    Deger(int64_t i) : v_(i) {}
    Deger(bool b) : v_(static_cast<int64_t>(b ? 1 : 0)) {}
    Deger(std::string s) : v_(std::move(s)) {}
    Deger(const char* s) : v_(std::string(s)) {}
    Deger(const Tarih& t);  // ISO text; an empty date is NULL

    bool bosMu() const { return std::holds_alternative<std::monostate>(v_); }
    bool metinMi() const { return std::holds_alternative<std::string>(v_); }
    bool tamsayiMi() const { return std::holds_alternative<int64_t>(v_); }
    bool sayiMi() const { return std::holds_alternative<double>(v_); }

    double sayi() const;      // text that is not a number reads as 0
    int64_t tamsayi() const;  // numbers are truncated toward zero
    bool mantiksal() const;
    std::string metin() const;  // numbers as the shortest exact text
    Tarih tarih() const;        // empty or unreadable -> empty date

    const std::variant<std::monostate, double, int64_t, std::string>& ham() const { return v_; }
    friend bool operator==(const Deger&, const Deger&) = default;

private:
    std::variant<std::monostate, double, int64_t, std::string> v_;
};

}  // namespace qx
