#include "shell/GeciciKod.h"

#include "foundation/Hata.h"
#include "store/Depo.h"

namespace qx {

int64_t geciciKodVer(int64_t eski, int64_t& sayac) {
    if (eski >= kBordroDisiKod) return eski;
    if (sayac + 1 >= kBordroDisiKod)
        throw Hata("Personel tablosunda sıra numarası verilemeyecek kadar çok kayıt var.");
    return ++sayac;
}

std::size_t eskiIsaretleriDonustur(Depo& veri, const std::string& perTabloAdi) {
    if (!veri.tabloluMu(perTabloAdi)) return 0;
    // By file name: the store resolves it, so the root's path never enters the SQL text.
    const std::string tablo = "\"" + perTabloAdi + "\"";
    // A value above the row count cannot be a running number the period entry gave.
    return static_cast<std::size_t>(veri.calistir(
        "UPDATE " + tablo +
            " SET GeciciKod = :Yeni WHERE GeciciKod >= :Eski AND GeciciKod < :Yeni"
            " AND GeciciKod > (SELECT count(*) FROM " + tablo + ")",
        {{"Yeni", Deger(kBordroDisiKod)}, {"Eski", Deger(kEskiBordroDisiKod)}}));
}

}  // namespace qx
