#pragma once
// Checking an IBAN before it goes into a bank file: a salary paid to a mistyped account is
// lost money, and the bank checks the same two digits only after the file is sent.
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Blanks dropped and letters in upper case ("tr33 0006 ..." -> "TR330006...").
std::string ibanSadelestir(std::string_view iban);

// Why a Turkish IBAN cannot be right, or nullopt when it is: empty, not "TR", not 26
// characters of which 24 digits, or check digits that fail the mod 97 test.
std::optional<std::string> ibanHatasi(std::string_view iban);

}  // namespace qx
