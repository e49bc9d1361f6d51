#pragma once
// The monthly promotion list ("A Y L I K     T E R F İ     L İ S T E S İ "): every person
// of the payroll's selection whose seniority, step or grade changed this month, from the
// month's automatic promotions or from the promotion rows entered by hand.
#include <optional>
#include <string>
#include <vector>

#include "engine/Hesapla.h"
#include "foundation/Satir.h"
#include "report/model/Belge.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

inline constexpr const char* kTerfiListesiAdi = "Terfi";  // its row of "ListeBil.DB"

// One printed line of the list.
struct AylikTerfiSatiri {
    std::string personelNo, tcKimNo, adSoyad, kidTerTar, terfiTar;
    std::string terfiTuru;  // "Kademe Terfisi", "Kıdem  Kademe Terfisi", ...
    std::string kidem;      // "11y --> 12" or empty
    std::string eskiDerKad, yeniDerKad;  // "7-1", "7-2"
};

// The line of one personnel row and its promotion rows (table order); nullopt when the
// person is not listed.
std::optional<AylikTerfiSatiri> aylikTerfiSatiri(const Satir& personel,
                                                 const std::vector<TerfiGirdisi>& terfiler);

struct AylikTerfiListesiSecenekleri {
    bool seciliPersonel = false;
    int kopya = 1, olcek = 100;
    std::string sayfaAltiMesaji;
};

struct AylikTerfiListesiSonucu {
    rapor::Belge belge;
    std::vector<AylikTerfiSatiri> satirlar;
};

// The list of month `ay` of `yil` over the institution folder `veri`; reads nothing but
// writes nothing either.
AylikTerfiListesiSonucu AylikTerfiListesiHazirla(Depo& veri, const Parametreler& p, int ay,
                                                 int yil, const AylikTerfiListesiSecenekleri& s);

// The same with the copies, scale and page-foot message of the list's own settings (row
// "Terfi" of the base folder's "ListeBil.DB").
AylikTerfiListesiSonucu aylikTerfiListesiniCalistir(Depo& bordro, Depo& veri,
                                                    const Parametreler& p, int ay, int yil,
                                                    bool seciliPersonel);

}  // namespace qx
