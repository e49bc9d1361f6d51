/*
 * Opens a cursor on the institution's row of "BnSnEdOn.DB", filtered on KlasorAdi, and throws a
 * Hata when the table is missing or no row matches.
 */
#include "records/KurumSatiri.h"

#include "foundation/Hata.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "store/Filtre.h"

namespace qx {

std::unique_ptr<Imlec> kurumSatiriniAc(Depo& bordro, const std::string& klasorAdi) {
    if (!bordro.varMi("BnSnEdOn.DB"))
        throw Hata("Kurum bilgileri tablosu \"BnSnEdOn.DB\" bulunamadı: " +
                   bordro.klasor().string());
    const auto ad = kurumSatiriAdi(bordro, klasorAdi);
    // When kurumSatiriAdi yields no name, the folder name as passed is used in the filter.
    auto c = std::make_unique<Imlec>(bordro, "BnSnEdOn.DB",
                                     "KlasorAdi= " + filtreMetni(ad.value_or(klasorAdi)));
    if (c->bosMu())
        throw Hata("\"BnSnEdOn.DB\" tablosunda \"" + klasorAdi + "\" klasörünün kurum satırı yok.");
    return c;
}

}  // namespace qx
