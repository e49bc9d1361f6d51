#pragma once
// GeciciKod: the running number the period entry gives every personnel row (1..n in table
// order), and the marker that keeps a row off every payroll, list and bank file. The marker
// lies far beyond any running number an institution can reach, so that no person is left
// out for being late in the table; the old marker 9999 dropped everyone past row 9,998.
#include <cstdint>
#include <string>

namespace qx {

class Depo;

inline constexpr int64_t kBordroDisiKod = 1'000'000'000;
// The selection every payroll, list and bank file starts from.
inline constexpr const char* kBordroIciFiltresi = "(GeciciKod < 1000000000)";
// The marker older tables hold.
inline constexpr int64_t kEskiBordroDisiKod = 9999;

// The number the period entry writes: `sayac` + 1, or the marker kept when the row holds
// it. Throws when the running numbers would reach the marker.
int64_t geciciKodVer(int64_t eski, int64_t& sayac);

// Table upgrade: rows marked the old way (GeciciKod 9999 or more where no running number
// can be that large, the table having fewer rows) get the new marker. Returns how many.
std::size_t eskiIsaretleriDonustur(Depo& veri, const std::string& perTabloAdi);

}  // namespace qx
