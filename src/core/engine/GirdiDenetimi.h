#pragma once
// Input a salary cannot be computed from: values outside what a personnel row can hold
// (negative days, a child count or an indicator no person can have). Checked before a
// calculation is trusted, by the payroll, the bank file and the JSON calculation alike.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Satir.h"

namespace qx {

struct GirdiSiniri {
    const char* alan;
    double enAz, enCok;
    const char* ne;  // for the message: "çalışma günü"
};

// The checked columns and their ranges.
const GirdiSiniri* girdiSinirlari(std::size_t& sayi);

// The first column of the row outside its range, as a message naming the column, its value
// and the range; nullopt when every checked column is inside (a missing one counts as 0).
std::optional<std::string> girdiHatasi(const Satir& satir);

// True for a column a personnel row has (the engine's own and the table's).
bool personelSutunuMu(std::string_view ad);

}  // namespace qx
