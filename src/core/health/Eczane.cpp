/*
 * Reads and writes the pharmacy table of the base store through Imlec cursors filtered on
 * EczaneNo. Adding and editing first normalise the three name fields and then refuse an empty
 * pharmacy name. A positioned cursor then receives each text column through yazDenetle, and
 * readers copy rows through oku. A missing table gives an empty list or no result on reads, is
 * created by EczaneEkle, and turns editing or removing into Hata.
 */
#include "health/Eczane.h"

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Built from an integer, so the filter text holds only digits and an optional minus sign.
std::string noFiltresi(int64_t no) { return "EczaneNo = " + std::to_string(no); }

EczaneBilgisi oku(const Satir& s) {
    EczaneBilgisi e;
    e.EczaneNo = s.tamsayi("EczaneNo");
    e.EczVergiNo = s.metin("EczVergiNo");
    e.EczaneAdi = s.metin("EczaneAdi");
    e.EczaciAdi = s.metin("EczaciAdi");
    e.EczKisiNo = s.metin("EczKisiNo");
    e.EczBanSubKodu = s.metin("EczBanSubKodu");
    e.EczBanHesNo = s.metin("EczBanHesNo");
    e.BankaAdi = s.metin("BankaAdi");
    return e;
}

// The key is left out, so editing never renumbers a pharmacy; only EczaneEkle writes EczaneNo.
void yaz(Imlec& c, const EczaneBilgisi& e) {
    c.yazDenetle("EczVergiNo", e.EczVergiNo);
    c.yazDenetle("EczaneAdi", e.EczaneAdi);
    c.yazDenetle("EczaciAdi", e.EczaciAdi);
    c.yazDenetle("EczKisiNo", e.EczKisiNo);
    c.yazDenetle("EczBanSubKodu", e.EczBanSubKodu);
    c.yazDenetle("EczBanHesNo", e.EczBanHesNo);
    c.yazDenetle("BankaAdi", e.BankaAdi);
}

void adDenetle(const EczaneBilgisi& e) {
    // Runs after the names are normalised, so it checks the value that will be stored.
    if (e.EczaneAdi.empty()) throw Hata("Eczanenin adını yazınız.");
}

}  // namespace

void eczaneAdlariniDuzenle(EczaneBilgisi& e) {
    e.EczaneAdi = HarfDuzenle(e.EczaneAdi, "K");
    e.EczaciAdi = HarfDuzenle(e.EczaciAdi, "K");
    e.BankaAdi = HarfDuzenle(e.BankaAdi, "K");
}

std::vector<EczaneBilgisi> Eczaneler(Depo& temel) {
    std::vector<EczaneBilgisi> v;
    if (!temel.varMi(kEczaneDosyasi)) return v;
    // No filter, ordered by EczaneNo.
    Imlec c(temel, kEczaneDosyasi, {}, "EczaneNo");
    for (bool var = c.ilk(); var; var = c.sonraki()) v.push_back(oku(c));
    return v;
}

std::optional<EczaneBilgisi> EczaneBul(Depo& temel, int64_t eczaneNo) {
    if (!temel.varMi(kEczaneDosyasi)) return std::nullopt;
    Imlec c(temel, kEczaneDosyasi, noFiltresi(eczaneNo));
    // Only the first matching row is read.
    if (!c.ilk()) return std::nullopt;
    return oku(c);
}

int64_t EczaneEkle(Depo& temel, EczaneBilgisi e) {
    eczaneAdlariniDuzenle(e);
    adDenetle(e);
    // Zero means "let the table number it"; only a negative number is refused.
    if (e.EczaneNo < 0) throw Hata("Eczane numarası eksi olamaz.");
    if (!temel.varMi(kEczaneDosyasi)) temel.olustur(EczaneBiTablosu());
    // Duplicates are checked only for an explicit number, since 0 asks for a new one.
    if (e.EczaneNo > 0 && EczaneBul(temel, e.EczaneNo))
        throw Hata(std::to_string(e.EczaneNo) + " numaralı eczane zaten kayıtlı.");
    Imlec c(temel, kEczaneDosyasi, noFiltresi(e.EczaneNo));
    c.ekle();
    if (e.EczaneNo > 0) c.yaz("EczaneNo", e.EczaneNo);
    yaz(c, e);
    c.kaydet();
    // Read back after kaydet, so the number the table assigned is returned.
    return c.tamsayi("EczaneNo");
}

void EczaneDuzelt(Depo& temel, EczaneBilgisi e) {
    eczaneAdlariniDuzenle(e);
    adDenetle(e);
    if (!temel.varMi(kEczaneDosyasi))
        throw Hata(std::to_string(e.EczaneNo) + " numaralı eczane bulunamadı.");
    Imlec c(temel, kEczaneDosyasi, noFiltresi(e.EczaneNo));
    // A table without that number fails the same way as a missing table.
    if (!c.ilk()) throw Hata(std::to_string(e.EczaneNo) + " numaralı eczane bulunamadı.");
    c.duzenle();
    yaz(c, e);
    c.kaydet();
}

void EczaneSil(Depo& temel, int64_t eczaneNo) {
    if (!temel.varMi(kEczaneDosyasi))
        throw Hata(std::to_string(eczaneNo) + " numaralı eczane bulunamadı.");
    Imlec c(temel, kEczaneDosyasi, noFiltresi(eczaneNo));
    if (!c.ilk()) throw Hata(std::to_string(eczaneNo) + " numaralı eczane bulunamadı.");
    c.sil();
}

}  // namespace qx
