/*
 * Defines the six column views as a static table and converts between a personnel field's stored
 * value and a cell's text. Field types come from PersonelTablosu's definition through alanTanimi,
 * which throws for an unknown field. gorunumDegerMetni formats by type. gorunumHucresiYaz parses
 * by type before touching the store, then writes inside a Depo::Islem on the period's table. When
 * a family-data field changes, it also writes back the allowance fields that Hesapla recomputes.
 */
#include "shell/SutunGorunumleri.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "shell/Kirp.h"
#include "foundation/MetinIslemleri.h"
#include "settings/AyarKaydi.h"
#include "shell/Donem.h"
#include "shell/PersonelKomutlari.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "store/TabloTanimi.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Both reading and writing go through this lookup, so a field outside the personnel table is
// refused with a Hata naming it.
const AlanTanimi& alanTanimi(const std::string& alan) {
    const AlanTanimi* a = PersonelTablosu().alan(alan);
    if (!a) throw Hata("Personel tablosunda \"" + alan + "\" alanı yok.");
    return *a;
}

// The three fields whose change triggers the allowance recomputation in gorunumHucresiYaz.
bool agiAlaniMi(std::string_view alan) {
    return klasorAdiEsitMi(alan, "IadeEsasTutA") || klasorAdiEsitMi(alan, "TopCocukSay") ||
           klasorAdiEsitMi(alan, "EsDurumu");
}

}  // namespace

const std::vector<SutunGorunumu>& SutunGorunumleri() {
    // Built once on the first call. The order is the list's context-menu order.
    static const std::vector<SutunGorunumu> v = {
        {"Banka Listesi  Gör-Düzenle",
         "banka",
         {{"NetMaasi", "Aylık Ücreti"}, {"FarkNetUcr", "Fark Ücreti"}, {"EkDersUcreti", "EkDers Ücreti"}}},
        {"Süre Gelen Vergi Matrahları",
         "matrah",
         {{"OncekiMat", "Önceki Aylar MatrahToplamı"},
          {"BuAyVeEsT", "BuAyVergiye Esas Toplam"},
          {"FarkVeEsT", "FarkBord.Verg. Esas Tutarı"},
          {"EkDersVeEsT", "BuAyEkDers Verg.EsasTut."}}},
        {"Personelden Yapılacak Kesintiler",
         "kesinti",
         {{"Kesinti1", "1. Kesinti"},
          {"Kesinti2", "2. Kesinti"},
          {"Kesinti3", "3. Kesinti"},
          {"Kesinti4", "4. Kesinti"},
          {"Kesinti5", "5. Kesinti"},
          {"Kesinti6", "YemekÜcr"},
          {"Kesinti7", "DiğerKes"}}},
        {"Nöbet Ücreti İçin Saat Girişi",
         "nobet",
         {{"NobSiraNo", "Sıra NO"}, {"NobetGost", "Nöbet Göstergesi"}, {"GundSaati", "Saat Toplamı"}}},
        {"Vergi İade Bilgileri Girişi",
         "iade",
         {{"IadeEsasTutA", "Önceki Yıl MatrahToplamı"}, {"FisTutari", "Fiş Toplamı"}}},
        {"&Fiili ve  İtibari  Hizmet  Zamları",
         "hizmet",
         {{"FiHizGun", "FiiliHizm. Günü"},
          {"FiHizAyi", "FiiliHizm. Ayı"},
          {"FiHizZam", "FiiliHizm. Zammı"},
          {"ItHizGun", "İtib.Hizm. Günü"},
          {"ItHizAyi", "İtib.Hizm. Ayı"},
          {"ItHizZam", "İtib.Hizm. Zammı"}}},
    };
    return v;
}

const SutunGorunumu* sutunGorunumuBul(std::string_view ad) {
    for (const auto& g : SutunGorunumleri())
        if (g.komut == ad || g.anahtar == ad) return &g;
    return nullptr;
}

std::string gorunumDegerMetni(std::string_view alanAdi, const Deger& d) {
    const AlanTanimi& a = alanTanimi(std::string(alanAdi));
    switch (a.tip) {
        case AlanTipi::Sayi: {
            const double x = d.sayi();
            // Whole numbers below 1e15 go through ayarSayisiYaz; anything else gets two decimals.
            if (x == std::floor(x) && std::fabs(x) < 1e15) return ayarSayisiYaz(x);
            char b[64];
            std::snprintf(b, sizeof b, "%.2f", x);
            std::string s = b;
            // Example: 1234.567 is printed "1234.57" and shown as "1234,57".
            for (char& ch : s)
                if (ch == '.') ch = ',';
            return s;
        }
        case AlanTipi::KisaTamsayi:
        case AlanTipi::Tamsayi:
        case AlanTipi::OtoSayac:
            return std::to_string(d.tamsayi());
        case AlanTipi::Tarih:
            return d.tarih().noktali();
        case AlanTipi::Mantiksal:
            return d.mantiksal() ? "Evet" : "Hayır";
        case AlanTipi::Metin:
        case AlanTipi::Memo:
            break;
    }
    // Text and memo values are shown trimmed of blanks.
    return kirp(d.metin());
}

std::string gorunumHucreMetni(Depo& veri, const std::string& perTablo, int64_t perKodu,
                              std::string_view alanAdi) {
    const AlanTanimi& a = alanTanimi(std::string(alanAdi));
    auto c = kisiImleci(veri, perTablo, perKodu);
    // Reads by the definition's own field name a.ad, not the text the caller passed.
    return gorunumDegerMetni(a.ad, c->deger(a.ad));
}

void gorunumHucresiYaz(Depo& veri, const Donem& d, const Parametreler& p, int64_t perKodu,
                       std::string_view alanAdi, std::string_view metin) {
    const AlanTanimi& a = alanTanimi(std::string(alanAdi));
    // Parsing finishes before the table check and the transaction, so a bad value throws with
    // nothing opened or written.
    const std::string m = kirp(metin);
    Deger deger;
    switch (a.tip) {
        case AlanTipi::Sayi: {
            if (m.empty()) {
                deger = Deger(0.0);
                break;
            }
            const auto x = ayarSayisiCoz(m);
            if (!x) throw Hata("\"" + a.ad + "\" alanına bir sayı yazınız: \"" + m + "\"");
            deger = Deger(*x);
            break;
        }
        case AlanTipi::KisaTamsayi:
        case AlanTipi::Tamsayi:
        case AlanTipi::OtoSayac: {
            if (m.empty()) {
                deger = Deger(int64_t{0});
                break;
            }
            const auto x = ayarSayisiCoz(m);
            // Accepts only whole values within ±2147483647. Example: "12,5" parses to 12.5 and is
            // refused, and "3000000000" is refused.
            if (!x || *x != std::floor(*x) || std::fabs(*x) > 2147483647.0)
                throw Hata("\"" + a.ad + "\" alanına bir tam sayı yazınız: \"" + m + "\"");
            deger = Deger(static_cast<int64_t>(*x));
            break;
        }
        case AlanTipi::Tarih: {
            // deger stays default-constructed, so the empty value is written.
            if (m.empty()) break;  // an emptied date stays empty
            const std::string t = TarihMetniDuzenle(m);
            const auto tarih = Tarih::noktaliCoz(t);
            // Refused when normalising gives nothing, when the text does not parse as
            // "GG.AA.YYYY", or when the date does not exist.
            if (t.empty() || !tarih || !tarih->gecerli())
                throw Hata("\"" + a.ad + "\" alanına yazılan tarih geçersiz: \"" + m + "\"");
            deger = Deger(*tarih);
            break;
        }
        case AlanTipi::Mantiksal:
            // Only these four texts mean true. Anything else, including "Hayır" or a lowercase
            // "e", stores false.
            deger = Deger(m == "Evet" || m == "1" || m == "E" || m == "True");
            break;
        case AlanTipi::Metin:
        case AlanTipi::Memo:
            deger = Deger(m);
            break;
    }

    if (!veri.varMi(d.PerTabloAdi))
        throw Hata("Personel tablosu bulunamadı: " + veri.dosyaYolu(d.PerTabloAdi).string());
    Depo::Islem islem(veri, {d.PerTabloAdi});
    // Inside the transaction, so a missing person throws before any write and nothing is
    // confirmed.
    auto c = kisiImleci(veri, d.PerTabloAdi, perKodu);
    c->duzenle();
    // yazDenetle refuses a value that does not fit the field, before any recomputation.
    c->yazDenetle(a.ad, deger);
    if (agiAlaniMi(a.ad) && d.SeciliYil > 2007) {
        // The typed rate is kept; a change of the family data computes the rate again. The
        // engine is told the period's year: from 2022 on no allowance is due.
        Hesapla h(p);
        h.Yil = d.SeciliYil;
        const GeriYazilanlar y =
            h.AgiEsasHesapla(*c, !klasorAdiEsitMi(a.ad, "IadeEsasTutA"), d.BrutAsgUcret);
        // Each field the engine returns is written back as a number.
        for (const auto& [alan, x] : y.liste()) c->yaz(alan, Deger(x));
    }
    c->kaydet();
    islem.onayla();
}

}  // namespace qx
