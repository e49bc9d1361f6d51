/*
 * Turns a stored cell value (empty, double, integer or text) into whatever type the caller asks
 * for, and Satir's typed getters use it by fetching the cell with deger() and converting it. Text
 * is parsed where a number is wanted and numbers are formatted where text is wanted. Empty reads
 * as 0, false, empty text or an empty date. The case-insensitive ordering declared in
 * HaritaSatir.h is defined here as well.
 */
#include "foundation/Deger.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/Satir.h"

namespace qx {

Deger::Deger(const Tarih& t) {
    // An empty date stays monostate, so bosMu() is true for it rather than it holding an empty
    // string.
    if (!t.bos()) v_ = t.iso();
}

namespace {
double metindenSayi(const std::string& s) {
    double d = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && *b == ' ') ++b;
    // Only leading spaces are skipped, not tabs. Parsing stops at the first non-number character,
    // so "12abc" gives 12. Text that does not start a number, such as "abc" or "+5", gives 0.
    auto [p, ec] = std::from_chars(b, e, d);
    (void)p;
    return ec == std::errc() ? d : 0.0;
}
}  // namespace

double Deger::sayi() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&v_)) return metindenSayi(*s);
    return 0.0;
}

int64_t Deger::tamsayi() const {
    if (auto* i = std::get_if<int64_t>(&v_)) return *i;
    // NaN and infinities give 0. Other values are cut toward zero, so -2.7 gives -2.
    if (auto* d = std::get_if<double>(&v_)) return std::isfinite(*d) ? static_cast<int64_t>(*d) : 0;
    if (auto* s = std::get_if<std::string>(&v_)) return static_cast<int64_t>(metindenSayi(*s));
    return 0;
}

bool Deger::mantiksal() const {
    if (auto* s = std::get_if<std::string>(&v_)) {
        if (s->empty()) return false;
        const char c = (*s)[0];
        return c == '1' || c == 'T' || c == 't' || c == 'E' || c == 'e';
    }
    // Both tests are needed: 0.5 truncates to integer 0, but sayi() still sees 0.5, so it reads as
    // true.
    return tamsayi() != 0 || sayi() != 0.0;
}

std::string Deger::metin() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v_)) {
        char b[64];
        // to_chars without a format gives the shortest text that reads back to the same double,
        // e.g. 0.1 gives "0.1".
        auto [p, ec] = std::to_chars(b, b + sizeof b, *d);
        (void)ec;
        return std::string(b, p);
    }
    return {};
}

Tarih Deger::tarih() const {
    if (auto* s = std::get_if<std::string>(&v_)) {
        if (auto t = Tarih::isoCoz(*s)) return *t;
    }
    return {};
}

double Satir::sayi(std::string_view a) const { return deger(a).sayi(); }
int64_t Satir::tamsayi(std::string_view a) const { return deger(a).tamsayi(); }
bool Satir::mantiksal(std::string_view a) const { return deger(a).mantiksal(); }
std::string Satir::metin(std::string_view a) const { return deger(a).metin(); }
Tarih Satir::tarih(std::string_view a) const { return deger(a).tarih(); }

}  // namespace qx

#include "foundation/HaritaSatir.h"

namespace qx {
bool BuyukKucukDuyarsizKiyas::operator()(std::string_view a, std::string_view b) const {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        // Only ASCII A–Z are folded, so other bytes compare by their unsigned value. When one
        // string is a prefix of the other, the shorter one sorts first, so "ab" < "ABC".
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}
}  // namespace qx
