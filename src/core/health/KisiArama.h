#pragma once
// The person list of the health screens: while the clerk types a name into a line, the
// persons whose first name (word-capitalised), surname (upper case) or, for medicine lines,
// pension number begins with the text. The text is only ever a bound value of the query,
// so a name with a quote in it is searched like any other.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;

struct KisiAdayi {
    int64_t PerKodu = 0;
    std::string Adi, SoyAdi, EmSicNo;
};

enum class KisiAramaTuru {
    Ilac,     // first name, surname or pension number
    Muayene,  // first name or surname
};

// Persons on this month's payroll (Durum beginning with "E") that match; with no text
// every person on or off this month's payroll ("E" or "H"). Surname, then first name order.
std::vector<KisiAdayi> KisiAra(Depo& veri, const std::string& perTablo, std::string_view aranan,
                               KisiAramaTuru tur);

}  // namespace qx
