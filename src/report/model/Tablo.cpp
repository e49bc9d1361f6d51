/*
 * Rejects rows whose width differs from the column list, sums one number column over all rows, and
 * reports whether any column is marked for summing.
 */
#include "report/model/Tablo.h"

#include <stdexcept>

namespace qx::rapor {

void Tablo::satirEkle(std::vector<Hucre> satir) {
    if (satir.size() != sutunlar.size())
        throw std::logic_error("Tablo satırı sütun sayısıyla uyuşmuyor: " + baslik);
    satirlar.push_back(std::move(satir));
}

double Tablo::toplam(std::size_t sutun) const {
    double t = 0;
    // at() throws std::out_of_range when the column index is past a row's width.
    for (const auto& s : satirlar) t += s.at(sutun).sayi;
    return t;
}

bool Tablo::toplamVar() const {
    for (const auto& s : sutunlar)
        if (s.toplanir) return true;
    return false;
}

}  // namespace qx::rapor
