#include "vouchers/OdemeEmriKurumu.h"

#include <memory>
#include <utility>

#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "store/TabloTanimi.h"

namespace qx {

namespace {

enum class Kip { Buyuk, Ad, Unvan, Aynen };

struct Alan {
    const char* ad;
    std::string OdemeEmriKurumu::*uye;
    Kip kip;
};

using K = OdemeEmriKurumu;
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
    {"OdEsBeTarihi", &K::OdEsBeTarihi, Kip::Aynen},
    {"OdEsBeNosu", &K::OdEsBeNosu, Kip::Aynen},
    {"OdEsBeTutari", &K::OdEsBeTutari, Kip::Aynen},
    {"Aciklama", &K::Aciklama, Kip::Aynen},
    {"ButDaireBas", &K::ButDaireBas, Kip::Ad},
    {"ButDaireBasGor", &K::ButDaireBasGor, Kip::Unvan},
    {"ItaAmiri", &K::ItaAmiri, Kip::Ad},
    {"ItaAmirGor", &K::ItaAmirGor, Kip::Unvan},
    {"Sayman", &K::Sayman, Kip::Ad},
    {"SaymanGor", &K::SaymanGor, Kip::Unvan},
};

const Alan* alanBul(std::string_view ad) {
    for (const Alan& a : kAlanlar)
        if (adEsitMi(a.ad, ad)) return &a;
    return nullptr;
}


}  // namespace

OdemeEmriKurumu odemeEmriKurumuOku(Depo& bordro, const std::string& klasorAdi) {
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    OdemeEmriKurumu k;
    for (const Alan& a : kAlanlar) k.*a.uye = c->metin(a.ad);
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
        case Kip::Aynen:
            break;
    }
    return std::string(metin);
}

std::string odemeEmriAlaniYaz(Depo& bordro, const std::string& klasorAdi, std::string_view alan,
                              std::string_view metin) {
    const std::string deger = odemeEmriAlanMetni(alan, metin);
    Depo::Islem islem(bordro, {"BnSnEdOn.DB"});
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    c->duzenle();
    try {
        c->yazDenetle(alanBul(alan)->ad, deger);
        c->kaydet();
    } catch (const Hata&) {
        c->iptal();
        throw;
    }
    islem.onayla();
    return deger;
}

const std::vector<const char*>& odemeEmriAlanAdlari() {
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
    return k.*a->uye;
}

std::pair<std::string, std::string> odemeEmriAlanAtamasiYaz(Depo& bordro,
                                                            const std::string& klasorAdi,
                                                            std::string_view atama) {
    const auto esit = atama.find('=');
    if (esit == std::string_view::npos || esit == 0)
        throw Hata("Alan AD=DEGER biçiminde yazılmalı: \"" + std::string(atama) + "\"");
    const std::string_view ad = atama.substr(0, esit);
    const Alan* a = alanBul(ad);
    if (!a) throw Hata("Ödeme emri belgesinde \"" + std::string(ad) + "\" alanı yok.");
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
    return "";
}

}  // namespace qx
