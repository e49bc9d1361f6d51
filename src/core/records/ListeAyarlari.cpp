#include "records/ListeAyarlari.h"

#include "foundation/Hata.h"
#include "store/Depo.h"

namespace qx {

bool ListeAyarOku(Depo& depo, ListeAyarlari& a) {
    try {
        // Compared as a bound value: a list name is never a filter pattern.
        const SorguSonucu r = depo.sorgu(
            "SELECT KopyaSayisi, SayfaAltiMesaji, Sigdir FROM \"ListeBil.DB\" WHERE ListeAdi = :Ad",
            {{":Ad", Deger(a.SeciliListeAdi)}});
        if (!r.bosMu()) {
            const int64_t kopya = r.deger(0, "KopyaSayisi").tamsayi();
            // A row saved without a copy count would print nothing at all.
            a.ListeKopyaSayisi = kopya < 1 ? 1 : static_cast<int>(kopya);
            a.ListeSayfaAltiMesaji = r.deger(0, "SayfaAltiMesaji").metin();
            a.ListeOlcegi = static_cast<int>(r.deger(0, "Sigdir").tamsayi()) + 100;
            return true;
        }
    } catch (const Hata&) {
        // A missing or unreadable table: the defaults below.
    }
    a.ListeKopyaSayisi = 1;
    a.ListeSayfaAltiMesaji.clear();
    return false;
}

}  // namespace qx
