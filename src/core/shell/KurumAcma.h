#pragma once
// A new institution: its folder name from the typed name, its folder filled from the
// templates of the base data folder, and its row in "BnSnEdOn.DB". The folder is built
// under a temporary name and renamed when complete, so a failed creation leaves nothing
// behind and can simply be tried again.
#include <string>
#include <string_view>

namespace qx {

class Depo;
class Klasorler;

// The create button is offered only for names longer than this (in characters).
inline constexpr std::size_t kKurumAdiEnKisa = 10;

// The folder name's stem: the name abbreviated to 9 characters, turned to plain Latin
// letters, and only its ASCII letters and digits kept ("Atatürk İlköğretim Okulu" ->
// "AtaIlkOku"). Never empty ("Kurum" when nothing is left).
std::string kurumKlasorKoku(std::string_view ad);

struct YeniKurum {
    std::string DaireAdi;   // the name as stored (each word capitalised)
    std::string KlasorAdi;  // stem + two digits, unique among the institutions
    // The folder was there already with its personnel tables and no institution row (the
    // row was lost): only the row was added, no file was copied.
    bool varOlanKlasor = false;
};

// Creates the institution for the year `yil` (its personnel table is "Per" + year + ".DB").
// A folder of that name holding personnel tables but listed by no institution row is taken
// back as it is, with a new row.
// Refused, with nothing changed: a name of 10 characters or fewer, a name already used by
// an institution, a missing template (named in the message), no free number left.
YeniKurum yeniKurumAc(Depo& bordro, const Klasorler& klasorler, std::string_view ad, int yil);

}  // namespace qx
