#include "sidepayrolls/DonerYpts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

std::string kirp(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

int64_t yuvarla(double x) { return std::llround(x); }

}  // namespace

int64_t yptsTcNo(const std::string& tc) {
    const std::string t = kirp(tc);
    int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0;
}

std::vector<YptsKayit> yptsPersonelKayitlari(Depo& veri, const Parametreler& p,
                                              const DonerSecenekleri& s, const DonerKurum& k,
                                              int64_t kurumKodu, const std::optional<std::string>& tc) {
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    std::vector<YptsKayit> v;
    // The net as the distribution pays it: with the exemption the month's other payments left.
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSermaye);
    Imlec c(veri, dosya, "(GeciciKod < 9999)", "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        if (tc && kirp(c.metin("TcKimNo")) != kirp(*tc)) continue;
        // Only the period the rows are in: an earlier month is never sent from today's figures.
        if (c.tamsayi("Ay") != s.ay || c.tamsayi("Yil") != s.yil)
            throw Hata(kirp(c.metin("Adi")) + " " + kirp(c.metin("SoyAdi")) + " kişisinin satırı " +
                       std::to_string(c.tamsayi("Ay")) + "/" + std::to_string(c.tamsayi("Yil")) +
                       " döneminde; " + std::to_string(s.ay) + "/" + std::to_string(s.yil) +
                       " dönemi performans takip servisine gönderilemez.");
        const DonerKisi d =
            donerKisiHesapla(p, c, s, k, istisna.kalan(c.tamsayi("PerKodu"), c.sayi("CalGun")));
        YptsKayit r = yptsKayit("PersonelPerformans");
        r.yaz("KURUMKODU", kurumKodu);
        r.yaz("YIL", s.yil);
        r.yaz("Ay", s.ay);
        r.yaz("TCKIMLIKNO", yptsTcNo(c.metin("TcKimNo")));
        YptsKayit& o = r.altKayit("PersonelOzluk");
        o.yaz("AdiSoyadi", kirp(c.metin("Adi")) + " " + kirp(c.metin("SoyAdi")));
        o.yaz("Gorev", kirp(c.metin("Gorevi")));
        o.yaz("Unvani", kirp(c.metin("UnvanKodu")));
        o.yaz("CalistigiBirim", "");
        o.yaz("Brans", kirp(c.metin("BransKodu")));
        o.yaz("KadroUnvanKatsayisi", c.sayi("KadUnvKatS"));
        o.yaz("KadroDerece", std::to_string(c.tamsayi("Kadrosu")));
        o.yaz("BrutMaas", c.sayi("BrutMaas"));
        o.yaz("NetMaas", c.sayi("NetMaas"));
        o.yaz("AktifCalismaGunSayisi", yuvarla(c.sayi("AkCalGunSay")));
        o.yaz("TavanEkOdemeTutari", d.tavanTutari);
        o.yaz("BrutEkOdemeTutari", d.ekOdEsasTut);
        o.yaz("NetEleGecen", std::max(d.netAlacagi, c.sayi("NetDSSO")));
        o.yaz("ToplamMuayeneveGirisimselIslemPuani", yuvarla(c.sayi("PerPuan")));
        o.yaz("EkPuani", static_cast<double>(yuvarla(d.ekPuanTut)));
        o.yaz("VergiDilimi", yuvarla(c.sayi("VergiOrani")));
        o.yaz("NetPerformansPuani", static_cast<double>(yuvarla(d.netPerPu)));
        r.altKayit("PersonelYonetici").yaz("YoneticiBirimPerformansKatsayisi", yuvarla(c.sayi("YonBirPerKat")));
        YptsKayit& so = r.altKayit("PersonelSabitOdeme");
        so.yaz("BrutSabitOdemeTutari", c.sayi("BrutDSSO"));
        so.yaz("NetSabitOdemeTutari", c.sayi("NetDSSO"));
        r.altKayit("PersonelMesaiDisiCalisma").yaz("MesaiDisiCalistigiBirim", "");
        r.altKayit("PersonelPerformansADSM");
        r.altKayit("PersonelBransPerformans");
        v.push_back(std::move(r));
    }
    if (tc && v.empty())
        throw Hata(*tc + " kimlik numaralı personel " + dosya + " tablosunda yok.");
    return v;
}

YptsKayit yptsPersonelOkuma(const YptsKayit& personel) {
    YptsKayit o = yptsKayit("PersonelOkuDVO");
    o.yaz("KURUMKODU", personel.tamsayi("KURUMKODU"));
    o.yaz("YIL", personel.tamsayi("YIL"));
    o.yaz("AY", personel.tamsayi("Ay"));
    o.yaz("TCKIMLIKNO", personel.tamsayi("TCKIMLIKNO"));
    const YptsAlan* oz = personel.bul("PersonelOzluk");
    o.yaz("KadroUnvanKatsayisi", oz && oz->alt ? oz->alt->sayi("KadroUnvanKatsayisi") : 0.0);
    return o;
}

YptsKayit yptsKurumKaydi(const DonerHesabi& h, int64_t kurumKodu) {
    YptsKayit r = yptsKayit("KurumPerformans");
    r.yaz("KurumKodu", kurumKodu);
    r.yaz("YIL", h.secenekler.yil);
    r.yaz("AY", h.secenekler.ay);
    YptsKayit& b = r.altKayit("KurumBilgileri");
    b.yaz("HastaneTuru", "H4");
    b.yaz("HastaneHizmetPuanOrtalamasi", h.kurum.hastaneOrt);
    b.yaz("KararAlinanTutar", h.kurum.brutTutar);
    b.yaz("DagitilanToplamBrutEkOdemeTutari", h.toplam.ekOdEsasIsv);
    b.yaz("EkOdemeKatsayisi", h.kurum.ekOdemeKatS);
    r.altKayit("KurumYoneticiBirimPerformansi");
    r.altKayit("KurumMesaiDisiCalisma");
    return r;
}

}  // namespace qx
