#pragma once
// The payment-order lines of the monthly payroll ("NakitBil.DB", lines 1 to 128 and the
// health-premium lines picked by SiraNO): what each line receives from the payroll totals.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Toplamlar.h"

namespace qx {

class Depo;

struct BordroOdemeSatiri {
    std::string filtre;                // selects the line, e.g. "NakitNo =   1"
    double borc = 0;                   // debit
    double alacak = 0;                 // credit
    std::optional<std::string> metin;  // new line text (BorcAlacTuru): the union lines
};

// The derived amounts of the payroll that several lines share.
struct OdemeEmriTutarlari {
    double Maas = 0, Taz = 0, Yard = 0, Yargi = 0, Kes = 0, Iade = 0, Net = 0;
};

// `t` are the report's totals. Before the lines are made, the month's refund total takes the
// stored refund, and from 2008 on the income tax total is shown before the minimum living
// allowance offset (the tax plus the offset). `iadeListesiToplami` is the refund list's total
// when that list was printed before (line 127), else 0.
OdemeEmriTutarlari odemeEmriTutarlari(const BordroToplamlari& t, int yil);
std::vector<BordroOdemeSatiri> odemeEmriSatirlari(const BordroToplamlari& t, int yil,
                                                const std::array<std::string, 9>& sendikaAdlari,
                                                double iadeListesiToplami = 0);

// Writes the lines into "NakitBil.DB" of the store (the caller holds the transaction). A
// filter that selects no line is passed over. Returns how many lines were written.
int odemeEmriSatirlariniYaz(Depo& veri, const std::vector<BordroOdemeSatiri>& satirlar);

}  // namespace qx
