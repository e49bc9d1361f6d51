#pragma once
// The institution's row of "BnSnEdOn.DB" in the base data folder, found by its folder name.
// Every list and file that prints the institution's names, signatures or bank data reads
// its own columns from this row.
#include <memory>
#include <string>

#include "store/Imlec.h"

namespace qx {

class Depo;

// A missing table or a folder name with no row is an error that names it.
std::unique_ptr<Imlec> kurumSatiriniAc(Depo& bordro, const std::string& klasorAdi);

}  // namespace qx
