/*
 * Turns one month's revolving fund distribution into personnel table rows for the performance
 * exchange. It opens the year's personnel table and walks every row with GeciciKod below 9999 in
 * the requested order. For each row it recomputes the person's distribution figures with
 * donerKisiHesapla and copies identity, salary and computed amounts into one
 * YptsPersonelDegerleri. The exemption left by the month's other payments is loaded once before
 * the walk and queried for each person.
 */
#include "sidepayrolls/DonerYpts.h"

#include <algorithm>
#include <cmath>

#include "foundation/Hata.h"
#include "shell/Kirp.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Rounded to the nearest whole number, halves to the even neighbour.
int64_t yuvarla(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

}  // namespace

std::vector<YptsPersonelDegerleri> yptsAktarimSatirlari(Depo& veri, const Parametreler& p,
                                                         const DonerSecenekleri& s,
                                                         const DonerKurum& k,
                                                         const std::string& siralama) {
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    std::vector<YptsPersonelDegerleri> v;
    // The net as the distribution pays it: with the exemption the month's other payments left.
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSermaye);
    Imlec c(veri, dosya, "(GeciciKod < 9999)", siralama);
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        // A single row still in another period stops the whole export, with the person's name in
        // the message, so a partial list is never returned.
        if (c.tamsayi("Ay") != s.ay || c.tamsayi("Yil") != s.yil)
            throw Hata(kirp(c.metin("Adi")) + " " + kirp(c.metin("SoyAdi")) + " kişisinin satırı " +
                       std::to_string(c.tamsayi("Ay")) + "/" + std::to_string(c.tamsayi("Yil")) +
                       " döneminde; " + std::to_string(s.ay) + "/" + std::to_string(s.yil) +
                       " ayının performans bilgileri bu satırlardan aktarılamaz.");
        const DonerKisi d =
            donerKisiHesapla(p, c, s, k, istisna.kalan(c.tamsayi("PerKodu"), c.sayi("CalGun")));
        v.push_back({
            {"Adi", kirp(c.metin("Adi"))},
            {"Soyadi", kirp(c.metin("SoyAdi"))},
            {"TCKimlikNo", kirp(c.metin("TcKimNo"))},
            {"Gorevi", kirp(c.metin("Gorevi"))},
            {"Unvani", kirp(c.metin("UnvanKodu"))},
            {"BransKodu", yuvarla(c.sayi("BransKodu"))},
            {"KadroUnvKatS", c.sayi("KadUnvKatS")},
            {"KadroDerecesi", yuvarla(c.sayi("Kadrosu"))},
            {"BrutMaasi", c.sayi("BrutMaas")},
            {"NetMaasi", c.sayi("NetMaas")},
            {"AktifCalGunKatS", yuvarla(c.sayi("AkCalGunSay"))},
            {"TavanEkOdTut", d.tavanTutari},
            {"BrutEkOdTut", d.ekOdEsasTut},
            {"NetEkOdTut", std::max(d.netAlacagi, c.sayi("NetDSSO"))},
            {"TopMuaGirIslPuani", yuvarla(c.sayi("PerPuan"))},
            {"EkPuani", static_cast<double>(yuvarla(d.ekPuanTut))},
            {"VergiDilimi", yuvarla(c.sayi("VergiOrani"))},
            {"NetPerforPuani", static_cast<double>(yuvarla(d.netPerPu))},
            {"YonBirimPerfKatS", yuvarla(c.sayi("YonBirPerKat"))},
            {"TabBrutSabOdTut", c.sayi("BrutDSSO")},
            {"TabNetSabOdtut", c.sayi("NetDSSO")},
        });
    }
    return v;
}

}  // namespace qx
