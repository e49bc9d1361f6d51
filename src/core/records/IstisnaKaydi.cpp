/*
 * Reads and writes each person's monthly exemption use in Kesinti.DB. oku runs one query over the
 * month's column for the GI and DI kinds, leaves out the two kinds of the excluded payment, can
 * narrow to one person, and sums the rows per person into income-tax and stamp-duty amounts. The
 * public readers wrap oku for one person or for all persons. The writer stores both kinds through
 * the caller's KesintiYazici.
 */
#include "records/IstisnaKaydi.h"

#include <string_view>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "records/KesintiKaydi.h"
#include "store/Depo.h"

namespace qx {

namespace {

constexpr const char* kDosya = "Kesinti.DB";

std::unordered_map<int64_t, IstisnaTutari> oku(Depo& depo, int yil, int ay, IstisnaOdemesi haric,
                                               const int64_t* kodu) {
    std::unordered_map<int64_t, IstisnaTutari> m;
    // With no file the map is empty, so every person reads as having used nothing.
    if (!depo.varMi(kDosya)) return m;
    const std::string sutun = AyAlanAdi(ay);
    // An empty column name means the month is unknown, and the SQL would otherwise be built
    // without a column.
    if (sutun.empty()) throw Hata("Geçersiz bordro ayı: " + std::to_string(ay));
    // LIKE 'GI_' matches GI followed by exactly one character, which is the per-payment kinds. The
    // two <> conditions drop the excluded payment's own record, so a recomputed payment never
    // counts its earlier use against itself.
    std::string sql = "SELECT Kodu, KesintiTuru, " + sutun +
                      " FROM \"Kesinti.DB\" WHERE Yil = :yil AND (KesintiTuru LIKE 'GI_' OR "
                      "KesintiTuru LIKE 'DI_') AND KesintiTuru <> :gh AND KesintiTuru <> :dh";
    SqlParametreleri p = {{":yil", Deger(int64_t{yil})},
                          {":gh", Deger(GelirIstisnasiTuru(haric))},
                          {":dh", Deger(DamgaIstisnasiTuru(haric))}};
    if (kodu) {
        sql += " AND Kodu = :kodu";
        p[":kodu"] = Deger(*kodu);
    }
    const SorguSonucu r = depo.sorgu(sql, p);
    for (const auto& satir : r.satirlar) {
        // operator[] creates a zeroed entry the first time a person appears, so the amounts of
        // several rows add up.
        IstisnaTutari& t = m[satir[0].tamsayi()];
        const std::string tur = satir[1].metin();
        const double tutar = satir[2].sayi();
        // rfind at position 0 is a prefix test. The query lets only GI_ and DI_ kinds through, so
        // any kind that is not GI is DI.
        if (tur.rfind("GI", 0) == 0)
            t.GelirVergisi += tutar;
        else
            t.DamgaVergisi += tutar;
    }
    return m;
}

}  // namespace

std::string GelirIstisnasiTuru(IstisnaOdemesi o) {
    return std::string("GI") + static_cast<char>(o);
}
std::string DamgaIstisnasiTuru(IstisnaOdemesi o) {
    return std::string("DI") + static_cast<char>(o);
}

IstisnaTutari DigerOdemelerinIstisnasi(Depo& depo, int64_t kodu, int yil, int ay,
                                       IstisnaOdemesi haric) {
    // Narrowing by kodu leaves at most this one person in the map.
    const auto m = oku(depo, yil, ay, haric, &kodu);
    const auto i = m.find(kodu);
    return i == m.end() ? IstisnaTutari{} : i->second;
}

std::unordered_map<int64_t, IstisnaTutari> AyinDigerIstisnalari(Depo& depo, int yil, int ay,
                                                                IstisnaOdemesi haric) {
    return oku(depo, yil, ay, haric, nullptr);
}

void IstisnaKullaniminiYaz(KesintiYazici& y, int64_t kodu, int yil, int ay, IstisnaOdemesi o,
                           const IstisnaTutari& t) {
    // Both kinds are written even when they are zero, so a recomputed payment overwrites its
    // earlier nonzero use.
    y.yaz(kodu, GelirIstisnasiTuru(o), yil, ay, t.GelirVergisi);
    y.yaz(kodu, DamgaIstisnasiTuru(o), yil, ay, t.DamgaVergisi);
}

}  // namespace qx
