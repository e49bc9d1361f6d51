#pragma once
// The personnel information forms FORM-1 and FORM-2: one person's data on one page each,
// in the numbered item layout of the public payroll system's forms. Items the system does
// not know are printed empty for the clerk to fill in by hand.
#include <string>
#include <vector>

#include "foundation/Satir.h"
#include "foundation/Tarih.h"
#include "report/model/Belge.h"

namespace qx {

class Depo;

enum class BilgiFormu { Form1, Form2 };

struct FormKalemi {
    int no = 0;
    std::string baslik;
    std::string deger;
};

// FORM-1's 63 items of a person (`kurum` the institution's row of "BnSnEdOn.DB"). The
// person number that stands beside item 1 is printed in the form's header.
std::vector<FormKalemi> form1Kalemleri(const Satir& per, const Satir& kurum);

struct Form2Bilgisi {
    std::string saymanlikKodu, kisiNumarasi;
    std::vector<std::vector<std::string>> kesintiler;   // 6 rows of 7 cells
    std::vector<std::vector<std::string>> tazminatlar;  // 6 rows of 6 cells
    std::vector<FormKalemi> terfi;                      // items 1..14
};

extern const std::vector<std::string> kForm2KesintiSutunlari;
extern const std::vector<std::string> kForm2TazminatSutunlari;

// `bordroTuru` the institution's payroll type ("AD", "HH", "ME", ...); the period's month
// and year texts for promotion item 1.
Form2Bilgisi form2Bilgisi(const Satir& per, const Satir& kurum, const std::string& bordroTuru,
                          const std::string& ayMetni, const std::string& yilMetni);

struct BilgiFormuSecenekleri {
    BilgiFormu form = BilgiFormu::Form1;
    std::string kurumKlasoru;  // the institution's folder name in "BnSnEdOn.DB"
    std::string perTablo;      // "Per2026.DB"
    std::string filtre;        // the persons (see maasBordrosuFiltresi)
    std::string bordroTuru;
    std::string ayMetni, yilMetni;
    Tarih bugun;               // "Bu Bilgilerin Girildiği Tarih"
};

// The printed form, one page per person in the list's order (FORM-1 A4 landscape,
// FORM-2 A4 portrait). No page when nobody is selected.
rapor::Belge bilgiFormuBelgesi(Depo& bordro, Depo& veri, const BilgiFormuSecenekleri& s);

}  // namespace qx
