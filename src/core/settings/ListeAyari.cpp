/*
 * Opens and saves one list's row of "ListeBil.DB". The table is created on first use, and so is
 * the row, with one copy and no scaling. Values read back are clamped into range, while values to
 * be saved are refused when out of range. Both open and save pick the earliest row for the name,
 * so duplicate rows never split the settings.
 */
#include "settings/ListeAyari.h"

#include "foundation/Hata.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Both ListeAyariAc and ListeAyariKaydet call this first, so a data folder made before the table
// existed gets it from its declared definition.
void tabloDenetle(Depo& bordro) {
    if (!bordro.varMi("ListeBil.DB")) bordro.olustur(ListeBilTablosu());
}

}  // namespace

ListeAyari ListeAyariAc(Depo& bordro, std::string_view listeAdi) {
    if (listeAdi.empty()) throw Hata("Liste ayarları için bir liste adı gerekli.");
    const AlanTanimi* ad = ListeBilTablosu().alan("ListeAdi");
    // The name is measured with karakterSayisi against the ListeAdi column's declared boyut, so an
    // overlong name is refused before any table is touched.
    if (karakterSayisi(listeAdi) > static_cast<std::size_t>(ad->boyut))
        throw Hata("Liste adı \"" + std::string(listeAdi) + "\" en çok " +
                   std::to_string(ad->boyut) + " karakter olabilir.");
    tabloDenetle(bordro);
    const std::string sec =
        "SELECT KopyaSayisi, HerAyYazdir, SayfaAltiMesaji, Sigdir FROM \"ListeBil.DB\" "
        "WHERE ListeAdi = :Ad ORDER BY rowid LIMIT 1";
    // ORDER BY rowid LIMIT 1 takes the earliest row when a name appears twice; the save's UPDATE
    // targets min(rowid), the same row.
    SorguSonucu r = bordro.sorgu(sec, {{"Ad", std::string(listeAdi)}});
    // A missing row is inserted with defaults and the same query is run again, so r holds exactly
    // one row for the reads below; HerAyYazdir and SayfaAltiMesaji take the table's defaults.
    if (r.bosMu()) {
        bordro.calistir(
            "INSERT INTO \"ListeBil.DB\" (ListeAdi, KopyaSayisi, Sigdir) VALUES (:Ad, 1, 0)",
            {{"Ad", std::string(listeAdi)}});
        r = bordro.sorgu(sec, {{"Ad", std::string(listeAdi)}});
    }
    ListeAyari a;
    a.ListeAdi = std::string(listeAdi);
    const int64_t kopya = r.deger(0, "KopyaSayisi").tamsayi();
    // Out-of-range stored values are clamped rather than refused: 0 reads as 1 copy, 25 as 10, and
    // a Sigdir of -80 as -50. Saving refuses such values instead.
    a.KopyaSayisi = kopya < 1 ? 1 : kopya > 10 ? 10 : static_cast<int>(kopya);
    a.HerAyYazdir = r.deger(0, "HerAyYazdir").mantiksal();
    a.SayfaAltiMesaji = r.deger(0, "SayfaAltiMesaji").metin();
    const int64_t s = r.deger(0, "Sigdir").tamsayi();
    a.Sigdir = s < -50 ? -50 : s > 50 ? 50 : static_cast<int>(s);
    return a;
}

void ListeAyariKaydet(Depo& bordro, const ListeAyari& a) {
    if (a.KopyaSayisi < 1 || a.KopyaSayisi > 10)
        throw Hata("\"Listenin Kopya Sayısı\" 1 ile 10 arasında olmalıdır.");
    if (a.Sigdir < -50 || a.Sigdir > 50)
        throw Hata("Küçültme / büyütme oranı -50 ile 50 arasında olmalıdır.");
    const AlanTanimi* mesaj = ListeBilTablosu().alan("SayfaAltiMesaji");
    if (karakterSayisi(a.SayfaAltiMesaji) > static_cast<std::size_t>(mesaj->boyut))
        throw Hata("\"Aşağıdaki Mesajı Liste Sonunda Yazdır.\" en çok " +
                   std::to_string(mesaj->boyut) + " karakter olabilir.");
    tabloDenetle(bordro);
    // The update, or the insert that replaces it, is committed only by onayla, which is reached
    // only after the statement has run.
    Depo::Islem islem(bordro, {"ListeBil.DB"});
    const SqlParametreleri p = {{"Ad", a.ListeAdi},
                                {"Kopya", a.KopyaSayisi},
                                {"HerAy", a.HerAyYazdir},
                                {"Mesaj", a.SayfaAltiMesaji},
                                {"Sigdir", a.Sigdir}};
    const int n = bordro.calistir(
        "UPDATE \"ListeBil.DB\" SET KopyaSayisi = :Kopya, HerAyYazdir = :HerAy, "
        "SayfaAltiMesaji = :Mesaj, Sigdir = :Sigdir, AtilacakRakSay = 0 WHERE rowid = "
        "(SELECT min(rowid) FROM \"ListeBil.DB\" WHERE ListeAdi = :Ad)",
        p);
    // No row matched, because the list was never opened or its row was deleted, so the row is
    // appended with the same parameters.
    if (n == 0)
        bordro.calistir(
            "INSERT INTO \"ListeBil.DB\" (ListeAdi, KopyaSayisi, HerAyYazdir, SayfaAltiMesaji, "
            "Sigdir, AtilacakRakSay) VALUES (:Ad, :Kopya, :HerAy, :Mesaj, :Sigdir, 0)",
            p);
    islem.onayla();
}

std::string SigdirEtiketi(int sigdir) {
    // Only a negative value reads as shrinking: -10 gives " %  -10 Küçült", and 0 gives " %  0
    // Büyült".
    return " %  " + std::to_string(sigdir) + (sigdir < 0 ? " Küçült" : " Büyült");
}

std::string ListeAyariBasligi(std::string_view listeBasligi) {
    return "       " + std::string(listeBasligi) + "  Liste Ayarları";
}

}  // namespace qx
