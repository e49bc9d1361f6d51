#include "records/MutemetKesintisi.h"

#include <string>

namespace qx {

double MutemetKesintisiTabani(bool bayrak, double tutar, const Parametreler& p,
                              const Satir& personel) {
    if (!bayrak) return 0;
    if (p.MutemedKesYuz > 0) return tutar * p.MutemedKesYuzde() / 100.0;
    double toplam = 0;
    // Kesinti6 (medicine) and Kesinti7 (co-payments) are already taken by the salary
    // itself; counting them here too would charge the staff twice.
    for (int i = 1; i <= 8; ++i)
        if (i != 6 && i != 7) toplam += personel.sayi("Kesinti" + std::to_string(i));
    return toplam;
}

}  // namespace qx
