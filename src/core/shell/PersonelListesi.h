#pragma once
// The personnel list's rules that touch the table: the search filter, the selection mark
// in TerfiOzeti and the renumbering by name. The list screen only calls these.
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

class Depo;

// The list's filter for a search text typed by the clerk (empty: the normal filter). The
// text only ever reaches the store quoted, as a value.
std::string aramaFiltresi(std::string_view arama);

// Whether a typed character extends the search text: blank, ".", A..Z, a..z and the
// Turkish letters.
bool aramaKarakteriMi(char32_t c);

// "Personeli  Seç / Seçme" on a TerfiOzeti text: without a "J" one is put in front,
// otherwise the first "J" becomes a blank; the result is trimmed.
std::string secimIsaretiniDegistir(std::string_view terfiOzeti);

// The same on the stored row of the person; returns the new TerfiOzeti.
std::string secimDegistir(Depo& veri, const std::string& perTablo, int64_t perKodu);

// "Seçimleri  İptal Et": drops the leading "J" of every row the filter lists. Returns the
// rows changed.
std::size_t secimleriIptalEt(Depo& veri, const std::string& perTablo, const std::string& filtre);

enum class Siralama { SoyAdi, Adi, PersonelNo };

// "Personel Sıralama İşlemleri": SiraNo 1..n in the order of Durum and the chosen columns,
// all rows at once.
void siraNoYenile(Depo& veri, const std::string& perTablo, Siralama s);

}  // namespace qx
