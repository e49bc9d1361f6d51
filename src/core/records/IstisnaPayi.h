#pragma once
// One payment's share of the month's minimum-wage exemption, for the payrolls that pay many
// persons at once (side payrolls, revolving fund, promotion differences). A run reads once
// what the persons' other payments of the month used; computing takes only what they left,
// and saving records what the run used, inside the caller's transaction, so that two
// payments of one month never use more than one month's exemption. A run that is only
// previewed reads and records nothing.
//
//   qx::AyinIstisnaKalanlari kalan(veri, p, 2026, 12, qx::IstisnaOdemesi::EkDers);
//   qx::IstisnaTutari k = kalan.kalan(perKodu, calGun);
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GuncelHukuk.h"
#include "records/IstisnaKaydi.h"

namespace qx {

class Depo;

class AyinIstisnaKalanlari {
  public:
    // Before 2022 nothing is read and nothing is left to anyone.
    AyinIstisnaKalanlari(Depo& kurumKlasoru, const Parametreler& p, int yil, int ay,
                         IstisnaOdemesi odeme);
    bool yururlukte() const { return yururlukte_; }
    // The month's exemption (the share of the days worked when calGun is 1..29, as the
    // salary takes it) less what the person's other payments of the month used.
    IstisnaTutari kalan(int64_t kodu, double calGun) const;

  private:
    bool yururlukte_ = false;
    IstisnaTutari ay_;
    std::unordered_map<int64_t, IstisnaTutari> diger_;
};

// The files a saving run must hold in its transaction: its own `dosyalar` and, for the
// record, "Kesinti.DB" from 2022 when the folder has it.
std::vector<std::string> IstisnaKayitDosyalari(Depo& kurumKlasoru, int yil,
                                               std::vector<std::string> dosyalar);

// Records the run's use for every person it paid, and 0 for the persons of the period's
// rows of personnel table `perDosya` that filter `kapsam` selects and the run did not pay
// (an earlier run's use must not stay). The caller holds the transaction with
// IstisnaKayitDosyalari. Nothing before 2022. A folder without "Kesinti.DB" is an error
// naming the folder when anything was used: the next payment would use it again.
void IstisnaKullanimlariniKaydet(Depo& kurumKlasoru, int yil, int ay, IstisnaOdemesi odeme,
                                 const std::map<int64_t, IstisnaTutari>& kullanilan,
                                 const std::string& perDosya, const std::string& kapsam);

}  // namespace qx
