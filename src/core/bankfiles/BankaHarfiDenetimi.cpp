/*
 * Turns a non-empty list of persons without a usable bank letter into one error that names each of
 * them with the letter found, so no bank file is written.
 */
#include "bankfiles/BankaHarfiDenetimi.h"

#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"

namespace qx {

void bankaHarfiEksikleriniReddet(const std::vector<BankasizKisi>& bankasizlar) {
    if (bankasizlar.empty()) return;
    std::string m = "Banka dosyası yazılmadı: şu personelin banka harfi kurumun bankalarından "
                    "biri değil:\n";
    for (const auto& b : bankasizlar)
        m += "  " + b.adSoyad + " (banka harfi \"" + b.bankaAdi + "\")\n";
    m += "Personel kartında banka harflerini düzeltip dosyayı yeniden alın "
         "(\"Banka Harfi Eksik\" listesine bakın).";
    throw Hata(m);
}

}  // namespace qx
