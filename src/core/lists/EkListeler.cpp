// The simple monthly lists of the other-lists menu that carry an amount and its total: the
// lodging rents and the private insurance premiums.
#include <string>

#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"

namespace qx {

namespace {

using liste::adSoyad;
using liste::kirp;
using liste::noTc;

}  // namespace

rapor::Belge kiraListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "LojKirLs");
    t.baslik = "LOJMAN  KİRASI  LİSTESİ";
    t.altBaslik = "Lojman Kirası";
    t.sutunlar = {{"ADI   SOYADI", 50, {}},
                  {"Personel No TC.Kimlik No", 32, {"Personel No", "TC Kimlik No"}},
                  {"Derece Kademe", 18, {}},
                  {"EK GÖSTERGE", 18, {}},
                  {"MEDENİ HALİ", 22, {}}};
    t.tutarBasligi = "  LOJMAN  KİRASI";
    liste::personelleriGez(
        b, " And  LojmanKirasi > 0 ",
        [&](const Satir& r) {
            t.satirlar.push_back({{adSoyad(r), noTc(r), liste::dereceKademe(r),
                                   std::to_string(r.tamsayi("MaEkGosterge")),
                                   kirp(r.metin("MedeniHali"))},
                                  r.sayi("LojmanKirasi")});
        },
        true);
    if (t.satirlar.empty()) return {};
    return basitListeOlustur(t);
}

rapor::Belge ozelSigortaListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "OzelSigLs");
    t.baslik = "ÖZEL  SİGORTASI  OLAN  PERSONEL  LİSTESİ";
    t.altBaslik = "Özel Sigorta";
    t.sutunlar = {{"ADI   SOYADI", 70, {}},
                  {"    Personel No   TC. Kimlik No", 40, {"Personel No", "TC Kimlik No"}}};
    t.tutarBasligi = "ÖZEL SİGORTA TUTARI";
    liste::personelleriGez(
        b, " And  OzelSigorta > 0 ",
        [&](const Satir& r) { t.satirlar.push_back({{adSoyad(r), noTc(r)}, r.sayi("OzelSigorta")}); },
        true);
    if (t.satirlar.empty()) return {};
    return basitListeOlustur(t);
}

}  // namespace qx

namespace qx {

rapor::Belge ekTazminatListesi(const ListeBaglami& b) {
    // Its own settings row: it used to share the tax base list's and so its copies.
    BasitListeTanimi t = aylikListeTanimi(b, "EkTazLs");
    t.ayarlar.ListeSayfaAltiMesaji.clear();  // this list prints no page message
    t.baslik = "EK  TAZMİNAT  ALANLAR  LİSTESİ";
    t.altBaslik = "Ek Tazminat";
    t.sutunlar = {{"ADI   SOYADI", 50, {}},
                  {"Personel No", 22, {}},
                  {"Derece Kademe", 18, {}},
                  {"EK GÖSTERGE", 18, {}},
                  {"ALMASI GEREKEN MAAŞ", 28, {}, true}};
    t.tutarBasligi = "BU  AYKİ  EK TAZMİNATI";
    t.toplamBasligi = "TOPLAM";
    liste::personelleriGez(
        b, " And  OHalTaz > 0 ",
        [&](const Satir& r) {
            if (r.sayi("OHalTaz") <= 0) return;
            t.satirlar.push_back({{adSoyad(r), kirp(r.metin("PersonelNo")), liste::dereceKademe(r),
                                   std::to_string(r.tamsayi("MaEkGosterge")),
                                   TutarVeyaTire(b.p.ParaFormati, r.sayi("OdNemaTut"))},
                                  r.sayi("OHalTaz"),
                                  {0, 0, 0, 0, r.sayi("OdNemaTut")}});
        },
        true);
    // Printed even when nobody receives it: header, a "-" total and the signatures.
    return basitListeOlustur(t);
}

}  // namespace qx
