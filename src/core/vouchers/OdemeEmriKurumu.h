#pragma once
// The header fields of the payment order: the institution's row of "BnSnEdOn.DB" (codes,
// names, the payee, the signatories, the basis document and the explanation). The screen
// edits them one by one; each is stored after the case conversion its kind asks for.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/SayiBicim.h"  // yazilanTutar

namespace qx {

class Depo;

struct OdemeEmriKurumu {
    std::string SaymanlikKodu, SaymanlikAdi, KurKodu1, KurKodu2, KurKodu3, KurKodu4, BirimKodu,
        KurumAdi, DaireAdi;
    std::string NAdiSoyAdi, NTcVerKimNo, NSubeAdi, NBankaHesNo, NVergiDairesi;
    std::string TahakMem, TahMemGor, ItaAmiri, ItaAmirGor, ButDaireBas, ButDaireBasGor, Sayman,
        SaymanGor;
    std::string OdEsBeTuru, OdEsBeTarihi, OdEsBeNosu, OdEsBeTutari, Aciklama;
};

// The 27 header fields in the screen's order (Enter moves along it, from the last back to the
// first), and one field's value by name (an unknown name is an error).
const std::vector<const char*>& odemeEmriAlanAdlari();
const std::string& odemeEmriAlani(const OdemeEmriKurumu& k, std::string_view alan);

// Stores "AD=DEGER" as typed on the command line: the name is matched without regard to
// case, the value gets the field's case conversion. Returns the stored field's name and text.
std::pair<std::string, std::string> odemeEmriAlanAtamasiYaz(Depo& bordro,
                                                            const std::string& klasorAdi,
                                                            std::string_view atama);

// bordro: the base data folder. A missing table or row is an error naming the folder.
OdemeEmriKurumu odemeEmriKurumuOku(Depo& bordro, const std::string& klasorAdi);

// The text as the field stores it: codes and office names in upper case; the persons'
// names with capitalised words and the surname in upper case; titles capitalised; the basis
// document's date as "GG.AA.YYYY" (typed as the program's date entry takes it) and its
// amount as "1.234,56" (empty for none). Other fields (the payee's numbers, the basis
// document's kind and number, the explanation) as typed. An unknown field, a date that is
// none and an amount that is no number are errors naming the field.
std::string odemeEmriAlanMetni(std::string_view alan, std::string_view metin);

// Stores one header field of the institution's row (after odemeEmriAlanMetni). A text
// longer than the column is refused; returns the text stored.
std::string odemeEmriAlaniYaz(Depo& bordro, const std::string& klasorAdi, std::string_view alan,
                              std::string_view metin);

// The explanation the payroll screen writes before it opens the document.
enum class OdemeEmriBordrosu { Aylik, Terfi, Fark, EgitimOdenegi };
const char* odemeEmriAciklamasi(OdemeEmriBordrosu b);

}  // namespace qx
