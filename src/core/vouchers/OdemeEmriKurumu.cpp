/*
 * Maps each payment-order header field to a column of the institution's row and a member of
 * OdemeEmriKurumu through one table, kAlanlar, which every reader and writer here uses.
 * odemeEmriKurumuOku fills the whole struct from the row. odemeEmriAlanMetni normalises a typed
 * value by the field's kind, and odemeEmriAlaniYaz stores one normalised value inside a
 * transaction. odemeEmriAlanAtamasiYaz splits a command-line NAME=VALUE and passes it on. Every
 * lookup by name goes through alanBul, so an unknown name fails the same way in each function.
 */
#include "vouchers/OdemeEmriKurumu.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "store/TabloTanimi.h"

namespace qx {

namespace {

// The basis document's date and amount are a date and a number in the table.
enum class Kip { Buyuk, Ad, Unvan, Aynen, Tarih, Tutar };

// One field: the column name, the member it fills, and the kind that decides how its text is
// normalised and stored.
struct Alan {
    const char* ad;
    std::string OdemeEmriKurumu::*uye;
    Kip kip;
};

using K = OdemeEmriKurumu;
// This order is the order of odemeEmriAlanAdlari and of reading. Each entry needs a column of the
// same name in the row and a member in OdemeEmriKurumu.
const Alan kAlanlar[] = {
    {"SaymanlikKodu", &K::SaymanlikKodu, Kip::Buyuk},
    {"SaymanlikAdi", &K::SaymanlikAdi, Kip::Buyuk},
    {"KurKodu1", &K::KurKodu1, Kip::Buyuk},
    {"KurKodu2", &K::KurKodu2, Kip::Buyuk},
    {"KurKodu3", &K::KurKodu3, Kip::Buyuk},
    {"KurKodu4", &K::KurKodu4, Kip::Buyuk},
    {"BirimKodu", &K::BirimKodu, Kip::Buyuk},
    {"KurumAdi", &K::KurumAdi, Kip::Buyuk},
    {"DaireAdi", &K::DaireAdi, Kip::Buyuk},
    {"NAdiSoyAdi", &K::NAdiSoyAdi, Kip::Ad},
    {"NTcVerKimNo", &K::NTcVerKimNo, Kip::Aynen},
    {"NSubeAdi", &K::NSubeAdi, Kip::Buyuk},
    {"NBankaHesNo", &K::NBankaHesNo, Kip::Aynen},
    {"NVergiDairesi", &K::NVergiDairesi, Kip::Buyuk},
    {"TahakMem", &K::TahakMem, Kip::Ad},
    {"TahMemGor", &K::TahMemGor, Kip::Unvan},
    {"OdEsBeTuru", &K::OdEsBeTuru, Kip::Aynen},
    {"OdEsBeTarihi", &K::OdEsBeTarihi, Kip::Tarih},
    {"OdEsBeNosu", &K::OdEsBeNosu, Kip::Aynen},
    {"OdEsBeTutari", &K::OdEsBeTutari, Kip::Tutar},
    {"Aciklama", &K::Aciklama, Kip::Aynen},
    {"ButDaireBas", &K::ButDaireBas, Kip::Ad},
    {"ButDaireBasGor", &K::ButDaireBasGor, Kip::Unvan},
    {"ItaAmiri", &K::ItaAmiri, Kip::Ad},
    {"ItaAmirGor", &K::ItaAmirGor, Kip::Unvan},
    {"Sayman", &K::Sayman, Kip::Ad},
    {"SaymanGor", &K::SaymanGor, Kip::Unvan},
};

// A linear scan that returns null for an unknown name; each caller turns that into an error or has
// already ruled it out.
const Alan* alanBul(std::string_view ad) {
    for (const Alan& a : kAlanlar)
        if (adEsitMi(a.ad, ad)) return &a;
    return nullptr;
}


}  // namespace

OdemeEmriKurumu odemeEmriKurumuOku(Depo& bordro, const std::string& klasorAdi) {
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    OdemeEmriKurumu k;
    for (const Alan& a : kAlanlar) {
        // Date and amount columns hold typed values, so they are turned into the same text forms
        // that odemeEmriAlanMetni produces for typed input.
        if (a.kip == Kip::Tarih) {
            k.*a.uye = c->deger(a.ad).tarih().noktali();
        } else if (a.kip == Kip::Tutar) {
            const double x = c->deger(a.ad).sayi();
            // A zero amount reads as empty text. Any other amount is formatted with the "#,0.00"
            // pattern, the same pattern used when a typed amount is normalised.
            k.*a.uye = x == 0 ? std::string() : SayiBicimle("#,0.00", x);
        } else {
            k.*a.uye = c->metin(a.ad);
        }
    }
    return k;
}

std::string odemeEmriAlanMetni(std::string_view alan, std::string_view metin) {
    const Alan* a = alanBul(alan);
    if (!a) throw Hata("Ödeme emri belgesinde \"" + std::string(alan) + "\" alanı yok.");
    switch (a->kip) {
        case Kip::Buyuk:
            return HarfDuzenle(metin, "B");
        case Kip::Ad:
            return HarfDuzenle(metin, "KB");
        case Kip::Unvan:
            return HarfDuzenle(metin, "K");
        case Kip::Tarih: {
            // An empty date is accepted and clears the field; any other text that
            // TarihMetniDuzenle returns empty for is refused.
            if (metin.empty()) return {};
            std::string t = TarihMetniDuzenle(metin);
            if (t.empty())
                throw Hata("Ödemeye esas belgenin tarihi geçerli bir tarih değil: \"" +
                           std::string(metin) + "\"");
            return t;
        }
        case Kip::Tutar: {
            const auto x = yazilanTutar(metin);
            if (!x)
                throw Hata("Ödemeye esas belgenin tutarı bir sayı olmalı: \"" +
                           std::string(metin) + "\"");
            // As when reading, zero becomes empty text so the printed cell stays blank.
            return *x == 0 ? std::string() : SayiBicimle("#,0.00", *x);
        }
        case Kip::Aynen:
            break;
    }
    return std::string(metin);
}

std::string odemeEmriAlaniYaz(Depo& bordro, const std::string& klasorAdi, std::string_view alan,
                              std::string_view metin) {
    // Normalising first means an invalid value throws before the transaction opens or the row
    // enters edit mode.
    const std::string deger = odemeEmriAlanMetni(alan, metin);
    Depo::Islem islem(bordro, {"BnSnEdOn.DB"});
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    c->duzenle();
    try {
        // This cannot be null: odemeEmriAlanMetni has already thrown for an unknown name.
        const Alan& a = *alanBul(alan);
        if (a.kip == Kip::Tarih) {
            const auto t = Tarih::noktaliCoz(deger);
            // The normalised text is parsed back into a date value; text that does not parse is
            // written as an empty value.
            c->yaz(a.ad, t ? Deger(*t) : Deger());
        } else if (a.kip == Kip::Tutar) {
            // The formatted amount is parsed back into a number, and empty text stores an empty
            // value.
            c->yaz(a.ad, deger.empty() ? Deger() : Deger(*yazilanTutar(deger)));
        } else {
            c->yazDenetle(a.ad, deger);
        }
        c->kaydet();
    } catch (const Hata&) {
        c->iptal();
        throw;
    }
    islem.onayla();
    return deger;
}

const std::vector<const char*>& odemeEmriAlanAdlari() {
    // Built once, on the first call, from the table, so its order always follows kAlanlar.
    static const std::vector<const char*> adlar = [] {
        std::vector<const char*> v;
        for (const Alan& a : kAlanlar) v.push_back(a.ad);
        return v;
    }();
    return adlar;
}

const std::string& odemeEmriAlani(const OdemeEmriKurumu& k, std::string_view alan) {
    const Alan* a = alanBul(alan);
    if (!a) throw Hata("Ödeme emri belgesinde \"" + std::string(alan) + "\" alanı yok.");
    // The returned reference points into k, so it is valid only while k lives.
    return k.*a->uye;
}

std::pair<std::string, std::string> odemeEmriAlanAtamasiYaz(Depo& bordro,
                                                            const std::string& klasorAdi,
                                                            std::string_view atama) {
    // Only the first '=' splits, so the value may contain '='; for example, "Aciklama=a=b" stores
    // "a=b". A missing '=' or an empty name is refused.
    const auto esit = atama.find('=');
    if (esit == std::string_view::npos || esit == 0)
        throw Hata("Alan AD=DEGER biçiminde yazılmalı: \"" + std::string(atama) + "\"");
    const std::string_view ad = atama.substr(0, esit);
    const Alan* a = alanBul(ad);
    if (!a) throw Hata("Ödeme emri belgesinde \"" + std::string(ad) + "\" alanı yok.");
    // Returns the table's spelling of the name rather than the typed one.
    return {a->ad, odemeEmriAlaniYaz(bordro, klasorAdi, a->ad, atama.substr(esit + 1))};
}

const char* odemeEmriAciklamasi(OdemeEmriBordrosu b) {
    switch (b) {
        case OdemeEmriBordrosu::Aylik:
            return "Aylık Maaş Bordrosu  ve  Ekleri";
        case OdemeEmriBordrosu::Terfi:
            return "Terfi Bordrosu  ve  Ekleri";
        case OdemeEmriBordrosu::Fark:
            return "Fark  Bordrosu  ve  Ekleri";
        case OdemeEmriBordrosu::EgitimOdenegi:
            return "Eğitime Hazırlık Ödeneği Bordrosu ve Ekleri";
    }
    // Reached only for a value outside the enum.
    return "";
}

}  // namespace qx
