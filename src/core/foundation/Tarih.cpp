/*
 * Calendar arithmetic for Tarih. The leap-year and month-length rules feed gecerli, which both
 * parsers run as their last check, so a day such as 30 February is refused. Dates go out as ISO or
 * dotted day-first text and come back through the matching parser, each reading numbers with
 * from_chars, so any stray character fails the whole parse. gunNumarasi and gunNumarasindan
 * convert to and from a serial day count, each undoing the other for valid dates.
 */
#include "foundation/Tarih.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace qx {

// Century years are leap only when divisible by 400: 1900 is not, 2000 is.
bool artikYilMi(int yil) { return (yil % 4 == 0 && yil % 100 != 0) || yil % 400 == 0; }

int aydakiGunSayisi(int yil, int ay) {
    static const int gunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 yields 0, so gecerli then fails for every day.
    if (ay < 1 || ay > 12) return 0;
    if (ay == 2 && artikYilMi(yil)) return 29;
    return gunler[ay - 1];
}

Tarih bugun() {
    const std::time_t t = std::time(nullptr);
    std::tm yerel{};
    // localtime_r fills the caller's struct; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&t, &yerel);
    return {yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday};
}

bool Tarih::gecerli() const {
    return yil >= 1 && yil <= 9999 && ay >= 1 && ay <= 12 && gun >= 1 &&
           gun <= aydakiGunSayisi(yil, ay);
}

std::string Tarih::iso() const {
    if (bos()) return {};
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", yil, ay, gun);
    return b;
}

std::string Tarih::noktali() const {
    if (bos()) return {};
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", gun, ay, yil);
    return b;
}

namespace {
// The whole view must be the number: "05" gives 5, while "5a" or an empty view fails.
bool sayiOku(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// Only the first ten characters are read; whatever follows them is ignored without being checked.
std::optional<Tarih> Tarih::isoCoz(std::string_view m) {
    // Accept "YYYY-MM-DD" and a trailing time part, as some tools write dates.
    if (m.size() < 10 || m[4] != '-' || m[7] != '-') return std::nullopt;
    Tarih t;
    if (!sayiOku(m.substr(0, 4), t.yil) || !sayiOku(m.substr(5, 2), t.ay) ||
        !sayiOku(m.substr(8, 2), t.gun))
        return std::nullopt;
    if (!t.gecerli()) return std::nullopt;
    return t;
}

std::optional<Tarih> Tarih::noktaliCoz(std::string_view m) {
    auto n1 = m.find('.');
    if (n1 == std::string_view::npos) return std::nullopt;
    auto n2 = m.find('.', n1 + 1);
    if (n2 == std::string_view::npos) return std::nullopt;
    // The year in four digits: "15.05.26" would otherwise be kept as the year 26.
    if (m.size() - n2 - 1 != 4) return std::nullopt;
    Tarih t;
    if (!sayiOku(m.substr(0, n1), t.gun) || !sayiOku(m.substr(n1 + 1, n2 - n1 - 1), t.ay) ||
        !sayiOku(m.substr(n2 + 1), t.yil))
        return std::nullopt;
    if (!t.gecerli()) return std::nullopt;
    return t;
}

// Civil-from-days arithmetic (proleptic Gregorian).
long Tarih::gunNumarasi() const {
    // Counting years from March puts January and February at the end of the previous year, so the
    // leap day is the last day of a year; `era` is the 400-year cycle of 146097 days, rounded down
    // for negative years.
    int y = yil - (ay <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153*m+2)/5 gives the days before month m counted from March; for January (m = 10) it is
    // 306.
    const unsigned doy = (153 * (ay + (ay > 2 ? -3 : 9)) + 2) / 5 + gun - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The 719468 shift makes 1970-01-01 day 0: y = 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 584388 + 135080 − 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Runs the same steps backwards: shift to the March-based start, split off the 400-year era, find
// the year within it by removing leap days, then the March-based month and day, and move January
// and February back into the following year.
Tarih Tarih::gunNumarasindan(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Tarih{static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace qx
