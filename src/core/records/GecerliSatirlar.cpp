/*
 * Implements the readers and the writer of the bound current rows. Every reader goes through acik,
 * which turns an unbound cursor into an error naming the table, and then reads the column from
 * that cursor's current row. The personnel writer needs the non-const cursor, so it does its own
 * check and puts the row into edit state before writing.
 */
#include "records/GecerliSatirlar.h"

#include "foundation/Hata.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// All readers check here, so an unbound table fails with a message naming the table instead of
// dereferencing null. The returned reference is the caller-owned cursor itself.
const Imlec& acik(const Imlec* i, const char* tablo) {
    if (!i) throw Hata(std::string(tablo) + " açık değil.");
    return *i;
}

// These are the table names used in the error text, one for each cursor that can be bound.
constexpr const char* kPersonel = "Personel tablosu";
constexpr const char* kEczane = "Eczane tablosu";
constexpr const char* kTerfi = "Terfi tablosu";

}  // namespace

bool GecerliSatirlar::PerMantiksal(std::string_view alan) const {
    return acik(personel_, kPersonel).mantiksal(alan);
}
int64_t GecerliSatirlar::PerTamsayi(std::string_view alan) const {
    return acik(personel_, kPersonel).tamsayi(alan);
}
double GecerliSatirlar::PerSayi(std::string_view alan) const {
    return acik(personel_, kPersonel).sayi(alan);
}
std::string GecerliSatirlar::PerMetin(std::string_view alan) const {
    return acik(personel_, kPersonel).metin(alan);
}
Tarih GecerliSatirlar::PerTarih(std::string_view alan) const {
    return acik(personel_, kPersonel).tarih(alan);
}

void GecerliSatirlar::PersonelAlanYaz(std::string_view alan, const Deger& deger) {
    // This checks by hand instead of through acik, because acik yields a const cursor and editing
    // needs a mutable one.
    if (!personel_) throw Hata(std::string(kPersonel) + " açık değil.");
    // Edit state is entered only when the row is not already in it, so a second write to the same
    // row does not call duzenle again.
    if (!personel_->duzenlemedeMi()) personel_->duzenle();
    personel_->yaz(alan, deger);
}

int64_t GecerliSatirlar::EczaneTamsayi(std::string_view alan) const {
    return acik(eczane_, kEczane).tamsayi(alan);
}
std::string GecerliSatirlar::EczaneMetin(std::string_view alan) const {
    return acik(eczane_, kEczane).metin(alan);
}

int64_t GecerliSatirlar::TerfiTamsayi(std::string_view alan) const {
    return acik(terfi_, kTerfi).tamsayi(alan);
}
double GecerliSatirlar::TerfiSayi(std::string_view alan) const {
    return acik(terfi_, kTerfi).sayi(alan);
}
std::string GecerliSatirlar::TerfiMetin(std::string_view alan) const {
    return acik(terfi_, kTerfi).metin(alan);
}

}  // namespace qx
