#pragma once
// The pay card: the month's calculation of each chosen person as a card of its own (header
// with the coefficients, column captions, one four-line row of values), computed as the
// monthly payroll computes and saving nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/MaasSonucu.h"
#include "report/model/Belge.h"

namespace qx {

class Satir;
struct Parametreler;
struct ListeBaglami;

struct KartHucresi {
    std::string metin;
    double tutar = 0;      // the amount shown (0 for a text cell)
    bool kesinti = false;  // part of KesintiTop
    bool sayiMi = true;    // false for the text cells (rates, years, marital status, notes)
};

struct KartSutunu {
    std::array<std::string, 4> baslik;  // "" for a hidden caption
    std::array<KartHucresi, 4> hucre;
};

// The card's captions by payroll type and year (`BordroTuru`, the pension rates).
std::vector<KartSutunu> maasKartiBasliklari(const Parametreler& p, int yil);
// The captions with one person's values; the cells marked `kesinti` add up to KesintiTop.
std::vector<KartSutunu> maasKartiSutunlari(const MaasSonucu& s, const Satir& per,
                                           const Parametreler& p, int yil);

// The cards of the period: of person `b.kisi` when set (paid persons only, so one who is
// not paid this month gives no page), of the persons marked "J" when b.seciliPersonel, else
// of every person of the personnel list (b.personelFiltresi).
rapor::Belge maasKarti(const ListeBaglami& b);

}  // namespace qx
