/*
 * Normalises an IBAN, then checks it as a Turkish one in a fixed order (TR prefix, length 26,
 * digits after TR, mod 97) and returns the first failure as a message.
 */
#include "bankfiles/Iban.h"

#include <cctype>

namespace qx {

std::string ibanSadelestir(std::string_view iban) {
    std::string s;
    for (char c : iban) {
        if (c == ' ' || c == '\t') continue;
        s.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return s;
}

std::optional<std::string> ibanHatasi(std::string_view ham) {
    const std::string iban = ibanSadelestir(ham);
    if (iban.empty()) return "IBAN boş";
    if (iban.size() < 2 || iban.compare(0, 2, "TR") != 0)
        return "IBAN \"" + iban + "\" bir Türkiye IBAN'ı değil (TR ile başlamıyor)";
    if (iban.size() != 26) return "IBAN \"" + iban + "\" 26 karakter değil";
    // After this check the only letters left are T and R, so the letter branch below sees nothing
    // else.
    for (std::size_t i = 2; i < iban.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(iban[i])))
            return "IBAN \"" + iban + "\" TR'den sonra yalnız rakam taşımalı";
    // ISO 13616: the first four characters go to the end, letters become 10..35, and the
    // whole number must leave 1 when divided by 97.
    const std::string dizi = iban.substr(4) + iban.substr(0, 4);
    int kalan = 0;
    for (char c : dizi) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            kalan = (kalan * 10 + (c - '0')) % 97;
        } else {
            // A letter stands for two digits, T as 29 and R as 27, hence the factor 100. The
            // remainder stays below 97, so no step exceeds 9635.
            const int deger = c - 'A' + 10;
            kalan = (kalan * 100 + deger) % 97;
        }
    }
    if (kalan != 1) return "IBAN \"" + iban + "\" kontrol basamakları tutmuyor (mod 97)";
    return std::nullopt;
}

}  // namespace qx
