#pragma once
// The revolving fund grid's helpers: the three transfers of its context menu, the order a
// column title click sorts by, and the hint of each column.
#include <cstdint>
#include <string>
#include <string_view>

#include "sidepayrolls/DonerSermaye.h"

namespace qx {

// "Ek Tazminat Tutarlarını Aktar": every person's ButceyeDevir := OHalTaz, but no more than
// ButceyeDevir + the net the distribution pays now (NetAlacagi). Returns the rows changed.
long donerEkTazminatAktar(Depo& veri, const Parametreler& p, const DonerSecenekleri& s,
                          const DonerKurum& k);
// "Bu Ayın Aktif Çalışma Gününü Aktar": every person's AkCalGunSay := the days of the
// payroll month (BuAyinGunSayisi; the calendar's when the parameter is empty).
long donerAktifGunAktar(Depo& veri, const Parametreler& p, int ay, int yil);
// "Birim Performans KatSayısını Aktar": the person's YonBirPerKat copied to every person
// whose SSKKes is "H".
long donerBirimKatsayisiAktar(Depo& veri, int yil, int64_t perKodu);

// The sort order of a click on the title of the grid's column showing `alan` ("Adi",
// "SoyAdi", "Gorevi", "DonSerAylTut"); every other column gives the table's order.
std::string donerBaslikSiralamasi(std::string_view alan);
inline constexpr const char* kDonerVarsayilanSiralama = "SiraNo, PerKodu";

// The hint shown over a grid cell of the column showing `alan`.
std::string donerIzgaraIpucu(std::string_view alan);

}  // namespace qx
