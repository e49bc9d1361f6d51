/*
 * Gives one payment its view of the month's remaining minimum-wage exemption and records what it
 * used. The constructor reads the month's exemption and the other payments' use once. kalan then
 * subtracts per person. At saving, the helpers add Kesinti.DB to the transaction's files and write
 * each paid person's use, plus zeros for the period's persons who were not paid. In years without
 * the exemption, every step does nothing.
 */
#include "records/IstisnaPayi.h"

#include <algorithm>

#include "foundation/Hata.h"
#include "records/KesintiKaydi.h"
#include "store/Depo.h"

namespace qx {

namespace {
constexpr const char* kDosya = "Kesinti.DB";
}

AyinIstisnaKalanlari::AyinIstisnaKalanlari(Depo& veri, const Parametreler& p, int yil, int ay,
                                           IstisnaOdemesi odeme)
    : yururlukte_(AsgUcretIstisnasiVar(yil)) {
    // ay_ and diger_ stay empty here, and kalan returns zero without reading them.
    if (!yururlukte_) return;
    ay_ = AyinAsgUcretIstisnasi(p, yil, ay);
    diger_ = AyinDigerIstisnalari(veri, yil, ay, odeme);
}

IstisnaTutari AyinIstisnaKalanlari::kalan(int64_t kodu, double calGun) const {
    if (!yururlukte_) return {};
    const auto i = diger_.find(kodu);
    // Days 1..29 scale the month's exemption; for example, calGun 15 gives 0.5. Zero, negative
    // values and 30 or more take the whole month.
    const double oran = calGun > 0 && calGun < 30 ? calGun / 30 : 1.0;
    // A person with no other payment this month has nothing subtracted.
    return IstisnaKalani(ay_, i == diger_.end() ? IstisnaTutari{} : i->second, oran);
}

std::vector<std::string> IstisnaKayitDosyalari(Depo& veri, int yil,
                                               std::vector<std::string> dosyalar) {
    // Kesinti.DB is added under the same conditions in which IstisnaKullanimlariniKaydet goes on
    // to write it.
    if (AsgUcretIstisnasiVar(yil) && veri.varMi(kDosya)) dosyalar.emplace_back(kDosya);
    return dosyalar;
}

void IstisnaKullanimlariniKaydet(Depo& veri, int yil, int ay, IstisnaOdemesi odeme,
                                 const std::map<int64_t, IstisnaTutari>& kullanilan,
                                 const std::string& perDosya, const std::string& kapsam) {
    if (!AsgUcretIstisnasiVar(yil)) return;
    // Without the file, all-zero use passes quietly. Any nonzero use is an error instead of being
    // lost.
    if (!veri.varMi(kDosya)) {
        for (const auto& [kodu, t] : kullanilan)
            if (t.GelirVergisi != 0 || t.DamgaVergisi != 0)
                throw Hata("\"Kesinti.DB\" tablosu bulunamadı: " + veri.klasor().string() +
                           ". Asgari ücret istisnasının bu ödemede kullanılan kısmı "
                           "kaydedilemez; ayın başka ödemeleri aynı istisnayı yeniden "
                           "kullanırdı.");
        return;
    }
    // The period's personnel rows are read first, so the persons the run did not pay can be found.
    const SorguSonucu r = veri.sec(perDosya, kapsam, {"PerKodu", "Ay", "Yil"}, "PerKodu");
    KesintiYazici y(veri);
    for (const auto& [kodu, t] : kullanilan) IstisnaKullaniminiYaz(y, kodu, yil, ay, odeme, t);
    // Rows of another month or year are skipped. Persons the run paid were already written above,
    // so they are not zeroed again.
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        const int64_t kodu = r.deger(i, "PerKodu").tamsayi();
        if (r.deger(i, "Ay").tamsayi() == ay && r.deger(i, "Yil").tamsayi() == yil &&
            !kullanilan.count(kodu))
            IstisnaKullaniminiYaz(y, kodu, yil, ay, odeme, {});
    }
}

}  // namespace qx
