#pragma once
// A bank file is refused while a paid person has no valid bank letter: the file would
// otherwise silently leave that person unpaid. The bank list prints such persons on the
// "Banka Harfi Eksik" list; the file waits until the clerk assigns their letters.
#include <string>
#include <vector>

namespace qx {

struct BankasizKisi;

// Throws qx::Hata naming every person (and the letter found) when the list is not empty.
void bankaHarfiEksikleriniReddet(const std::vector<BankasizKisi>& bankasizlar);

}  // namespace qx
