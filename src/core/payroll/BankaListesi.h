#pragma once
// The monthly bank list: the paper list that goes to the bank with the salary payment, one
// line per person (IBAN, payable, paymaster deduction, net to credit), totals and the
// signatures. An institution paying through several banks gets one list per bank letter,
// with the same persons and amounts as the bank file of that letter.
//
//   qx::BankaListesiSecenekleri s;
//   s.ay = 12; s.yil = 2026;
//   auto sonuc = qx::BankaListesiHazirla(bordroDeposu, kurumDeposu, "DEMO", p, s);
//   qx::rapor::pdfYaz(qx::bankaListeleriniBirlestir(sonuc), "banka.pdf");
#include <optional>
#include <string>
#include <vector>

#include "foundation/Satir.h"
#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

inline constexpr const char* kBankaListesiAdi = "Banka";  // its row of "ListeBil.DB"
// The list of persons whose bank letter is none of the institution's banks.
inline constexpr const char* kBankaHarfiEksik = "Banka Harfi Eksik";

struct BankaListesiSecenekleri {
    int ay = 0, yil = 0;
    // The engine's mode flags of the payroll the list goes with: the monthly payroll has
    // AylikBordro on; the difference and promotion payrolls have it off and FarkBordrosu on.
    bool aylikBordro = true;
    bool farkBordrosu = false;
    bool seciliPersonel = false;   // "Seçilen   Personel": persons marked "J" only
    bool kesintiYapilsin = false;  // "Kesinti  Yapılsın"
    bool birlesik = false;         // "Birleşik Liste Al ( Maaş+Fark)"
};

// The personnel filter of the list: the payroll's selection and a positive payable.
std::string bankaListesiFiltresi(const BankaListesiSecenekleri& s);

struct BankaListesiTutari {
    double odenecek = 0;  // "  AYLIK  MAAŞI"
    double kesinti = 0;   // " KESİNTİ TUTARI"
    double iade = 0;      // the month's tax refund (monthly payroll before 2008)
    double net() const { return odenecek + iade - kesinti; }  // "TOPLAM NET MAAŞI"
};
BankaListesiTutari bankaListesiTutari(const Satir& personel, const BankaListesiSecenekleri& s,
                                      const Parametreler& p);

struct BankaListesi {
    char harf = 0;  // the bank letter; 0 for the single bank
    std::string bankaAdi;
    rapor::Belge belge;
    long kisiSayisi = 0;
    double odenecekToplami = 0, kesintiToplami = 0, iadeToplami = 0, netToplami = 0;
};

struct BankasizPersonel {  // selected, but the bank letter is none of the banks in use
    std::string adSoyad;
    std::string bankaHarfi;
};

struct BankaListesiSonucu {
    std::vector<BankaListesi> listeler;  // banks without persons have none
    std::vector<BankasizPersonel> bankasizlar;
    // The same persons on a paper of their own, so nobody paid is missing from what goes
    // to the bank; absent when every letter is valid.
    std::optional<BankaListesi> harfiEksik;
    ListeAyarlari ayarlar;  // as read from "ListeBil.DB"
};

// Reads the selected rows of the period's personnel table of `kurumDeposu`, the
// institution's row of "BnSnEdOn.DB" and the list settings from `bordroDeposu`, and lays
// out the lists. A row not carried into the period is an error (it would list another
// month's amounts); so is a missing table.
BankaListesiSonucu BankaListesiHazirla(Depo& bordroDeposu, Depo& kurumDeposu,
                                       const std::string& kurumKlasoru, const Parametreler& p,
                                       const BankaListesiSecenekleri& s);

// All lists in one document, bank after bank (each keeps its own page numbers).
rapor::Belge bankaListeleriniBirlestir(const BankaListesiSonucu& sonuc);

}  // namespace qx
