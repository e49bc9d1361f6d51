#pragma once
// Number formatting with the format texts the reports and screens use
// ("###,###,###,##0.00", "#,0.00", "#0 Y", "% ##", "#,###,###,##0.## YTL", ...).
// Always Turkish separators (thousands ".", decimals ","), whatever the machine's locale.
//
// Format text rules:
//  - up to three sections separated by ';': positive; negative; zero. An empty or missing
//    negative section means the positive one with a leading "-"; an empty or missing zero
//    section means the positive one. A value that rounds to zero uses the zero section
//    (or the positive one, never with a "-").
//  - '0' always shows a digit, '#' shows a digit only when it is significant; integer digits
//    beyond the placeholders are all shown.
//  - the first '.' places the decimal point (shown only when a decimal digit follows);
//    any ',' switches on thousands separators.
//  - text between '...' or "..." and any other character is copied as it is.
//  - the shown figure is rounded half away from zero at the last decimal placeholder,
//    working from the value's first 18 significant digits.
//  - an empty format gives the general form (up to 15 significant digits).
// Scientific notation ("E+00") is not interpreted: no format in the system uses it.
#include <optional>
#include <string>
#include <string_view>

namespace qx {

std::string SayiBicimle(std::string_view bicim, long double deger);

// The default text when the amount is 0, otherwise the amount formatted.
std::string TutarYaz(std::string_view bicim, std::string_view varsayilan, double tutar);
// The amount formatted, or "-" when it is 0.
std::string TutarVeyaTire(std::string_view bicim, double tutar);

// An amount as the clerk types it: "1.234,56", "1234,56" or "1234.56" (with a comma the
// dots are thousands points); blanks are ignored and empty is 0. nullopt for anything else,
// a number that is not finite included, and for "1.500", which could be either.
std::optional<double> yazilanTutar(std::string_view metin);

}  // namespace qx
