/*
 * Builds one personnel query for the person picker and returns its rows as KisiAdayi values. With
 * no text, rows whose Durum begins with E or H are returned; otherwise only rows beginning with E
 * whose first name, surname or, for Ilac, EmSicNo start with the bound text. Results are sorted by
 * surname, then first name in Turkish collation, with PerKodu last.
 */
#include "health/KisiArama.h"

#include "foundation/MetinIslemleri.h"
#include "store/Depo.h"

namespace qx {

std::vector<KisiAdayi> KisiAra(Depo& veri, const std::string& perTablo, std::string_view aranan,
                               KisiAramaTuru tur) {
    // A prefix compares the first characters of the column with the bound text.
    auto basi = [](const char* sutun, const char* ad) {
        // With :Adi bound to "Ali", substr(Adi, 1, 3) = 'Ali' matches "Alican" but not "Al".
        return std::string("substr(") + sutun + ", 1, length(:" + ad + ")) = :" + ad;
    };
    std::string kosul;
    SqlParametreleri p;
    if (aranan.empty()) {
        kosul = "(substr(Durum, 1, 1) = 'E' OR substr(Durum, 1, 1) = 'H')";
    } else {
        const std::string metin(aranan);
        // Adi is compared with the text in HarfDuzenle's "K" form and SoyAdi with its "B" form;
        // EmSicNo gets the text unchanged.
        p["Adi"] = HarfDuzenle(metin, "K");
        p["SoyAdi"] = HarfDuzenle(metin, "B");
        kosul = "substr(Durum, 1, 1) = 'E' AND (" + basi("Adi", "Adi") + " OR " +
                basi("SoyAdi", "SoyAdi");
        if (tur == KisiAramaTuru::Ilac) {
            p["EmSicNo"] = metin;
            kosul += " OR " + basi("EmSicNo", "EmSicNo");
        }
        // This parenthesis makes the Durum test apply to every alternative in the OR group.
        kosul += ")";
    }
    const SorguSonucu r = veri.sorgu(
        "SELECT PerKodu, Adi, SoyAdi, EmSicNo FROM \"" + perTablo + "\" P WHERE " + kosul +
            " ORDER BY SoyAdi COLLATE TR, Adi COLLATE TR, PerKodu",
        p);
    std::vector<KisiAdayi> v;
    v.reserve(r.satirlar.size());
    for (std::size_t i = 0; i < r.satirlar.size(); ++i)
        v.push_back({r.deger(i, "PerKodu").tamsayi(), r.deger(i, "Adi").metin(),
                     r.deger(i, "SoyAdi").metin(), r.deger(i, "EmSicNo").metin()});
    return v;
}

}  // namespace qx
