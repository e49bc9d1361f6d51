#pragma once
// The institution's bank data of the bank files, as the panel "Banka Disketine Ait  Bilgiler"
// edits it: the bank's name, the firm code, the branch code, the debtor account and the
// payment's explanation, in the institution's row of "BnSnEdOn.DB".
#include <string>

namespace qx {

class Depo;

inline constexpr const char* kBankaBilgisiBasligi = "Banka Disketine Ait  Bilgiler";

struct BankaBilgisi {
    std::string BankaAdi;     // "Banka  Adı : "
    std::string FirmaKodu;    // "Firma  Kodu : "
    std::string SubeKodu;     // "Şube  Kodu : "
    std::string BorcluHesab;  // "Borçlu Hesap : "
    std::string BorDiskAcik;  // "Açıklama : "
};

// bordro: the base data folder. A missing table or row is an error naming the folder.
BankaBilgisi bankaBilgisiOku(Depo& bordro, const std::string& klasorAdi);

// Stores the five fields ("Tamam"), trimmed of blanks. A text longer than its column is
// refused with the field's caption and nothing is stored.
void bankaBilgisiYaz(Depo& bordro, const std::string& klasorAdi, const BankaBilgisi& b);

}  // namespace qx
