// The union deduction lists (one per union letter) and the teachers' fund lists.
#include <string>

#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "records/KurumSatiri.h"

namespace qx {

namespace {

using liste::adSoyad;
using liste::kirp;
using liste::noTc;

// Reads the list settings row stored under the given name.
ListeAyarlari ayarlar(Depo& bordro, const char* ad) {
    ListeAyarlari a;
    a.SeciliListeAdi = ad;
    ListeAyarOku(bordro, a);
    return a;
}


}  // namespace

rapor::Belge sendikaListeleri(const ListeBaglami& b) {
    const auto kurum = kurumSatiriniAc(b.bordro, b.kurumKlasoru);
    const ListeAyarlari a = ayarlar(b.bordro, "Sendika");
    rapor::Belge sonuc;
    for (char harf = 'A'; harf <= 'I'; ++harf) {
        if (b.sendikalar.find(harf) == std::string::npos) continue;
        BasitListeTanimi t;
        t.baslik = "MEMUR  SENDİKA  TEVKİFAT  LİSTESİ";
        // The union's name and account number come from the institution fields suffixed with the
        // letter, for example "SendikaAdiA".
        const std::string ad = kirp(kurum->metin(std::string("SendikaAdi") + harf));
        t.bilgiler = {{"Sendika       Adı", ad},
                      {"Genel  Merkezi", "ANKARA"},
                      {"Banka HesapNo", kirp(kurum->metin(std::string("SenHesNo") + harf))},
                      {"Daire ", b.p.DaireAdi},
                      {"Kodu", ""}};
        t.donem = liste::donemMetni(b.ay, b.yil);
        // With no stored name, the subtitle falls back to the letter, for example "A Sendikası".
        t.altBaslik = ad.empty() ? std::string(1, harf) + " Sendikası" : ad;
        t.belgeAdi = "Sendika Listesi " + std::string(1, harf);
        t.sutunlar = {{"ADI   SOYADI", 60, {}},
                      {"Personel No  TC. Kimlik No", 40, {"Personel No", "TC Kimlik No"}},
                      {"  SENDİKA  ÜYE NO", 35, {}}};
        t.tutarBasligi = " SENDİKA  KESİNTİSİ  TUTARI";
        t.tutarGenisligi = 35;
        t.paraFormati = b.p.ParaFormati;
        t.ayarlar = a;
        liste::personelleriGez(
            b, std::string(" And  SendikaKes > 0  And  SendikaAdi = '") + harf + "*'",
            [&](const Satir& r) {
                t.satirlar.push_back({{adSoyad(r), noTc(r), kirp(r.metin("SenUyeNo"))},
                                      r.sayi("SendikaKes")});
            });
        if (t.satirlar.empty()) continue;  // a union nobody pays dues to prints nothing
        t.imzalar = {{"", "Düzenleyen", b.p.DuzenMemur, b.p.DuzMemGor},
                     {"Bordro  Kayıtlarına  uygundur.", "Gerçekleştirme Yetkilisi", b.p.TahakMem,
                      b.p.TahMemGor},
                     {"Kontrol  Edilmiştir.", "Sayman", kirp(kurum->metin("Sayman")),
                      kirp(kurum->metin("SaymanGor"))}};
        liste::belgeEkle(sonuc, basitListeOlustur(t));
    }
    // The document name is set only when at least one union printed.
    if (!sonuc.sayfalar.empty()) sonuc.baski.belgeAdi = "Sendika Listeleri " + liste::donemMetni(b.ay, b.yil);
    return sonuc;
}

// ikraz selects the loan field and titles instead of the dues ones; the rest of the list is the
// same.
rapor::Belge ilksanListesi(const ListeBaglami& b, bool ikraz) {
    const auto kurum = kurumSatiriniAc(b.bordro, b.kurumKlasoru);
    BasitListeTanimi t;
    t.baslik = ikraz ? " İLKSAN  İKRAZ LİSTESİ" : "İLKSAN  KESİNTİ  LİSTESİ";
    t.bilgiler = {{"Daire ", b.p.DaireAdi}};
    t.donem = liste::donemMetni(b.ay, b.yil);
    t.altBaslik = ikraz ? "İlksan İkraz" : "İlksan";
    t.sutunlar = {{"ADI   SOYADI", 50, {}},
                  {"Bağlı  Bulunduğu  Okul", 45, {}},
                  {"  Personel No  TC.Kimlik No", 35, {"Personel No", "TC Kimlik No"}},
                  {"  İLKSAN  ÜYE NO", 30, {}}};
    t.tutarBasligi = ikraz ? " İLKSAN  İKRAZI" : " İLKSAN KESİNTİSİ";
    t.tutarGenisligi = 28;
    t.paraFormati = b.p.ParaFormati;
    t.ayarlar = ayarlar(b.bordro, "Ilksan");
    const char* alan = ikraz ? "IlksanIkrazi" : "IlksanKes";
    liste::personelleriGez(b, std::string(" And ( ") + alan + " > 0 )", [&](const Satir& r) {
        t.satirlar.push_back({{adSoyad(r), kirp(r.metin("GorevYeri")), noTc(r),
                               kirp(r.metin("IlksanNo"))},
                              r.sayi(alan)});
    });
    if (t.satirlar.empty()) return {};
    double toplam = 0;
    // The sum of all rows is written out in words in the covering letter, followed by
    // b.ilksanHesapCumlesi.
    for (const auto& s : t.satirlar) toplam += s.tutar;
    t.mektup = "İLKSAN  GENEL  MÜDÜRLÜĞÜNE\nANKARA\n     Dairemiz  üyelerinin " + t.donem +
               " Ayına ait  İlksan Ödenti  tutarı  olan " +
               YaziIleTutar(" TL. ", " Krş. ", toplam) + " " + b.ilksanHesapCumlesi;
    t.tarihSatiri = liste::tarihSatiri(b.ay, b.yil);
    t.imzalar = {{"", "Düzenleyen", b.p.DuzenMemur, b.p.DuzMemGor},
                 {"", "Gerçekleştirme Yetkilisi", b.p.TahakMem, b.p.TahMemGor},
                 {"", "Sayman", kirp(kurum->metin("Sayman")), kirp(kurum->metin("SaymanGor"))}};
    return basitListeOlustur(t);
}

}  // namespace qx
