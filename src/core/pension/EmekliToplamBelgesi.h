#pragma once
// "Toplamları Yazdır" of the monthly totals screen as a document: the four series with their
// twelve months and the year, one landscape page, so that the totals print the same from the
// screen and from the command line.
#include <string>

#include "pension/EmekliKesenekleri.h"
#include "report/model/Belge.h"

namespace qx {

struct Parametreler;

rapor::Belge emekliToplamlariBelgesi(const Parametreler& p, const std::string& daireAdi, int yil,
                                     const KesenekSerileri& toplamlar);

}  // namespace qx
