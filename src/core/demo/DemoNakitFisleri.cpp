// The cash voucher program's demo vouchers: the school's office purchases and a repair,
// entered the way the clerk enters them (header fields, expense lines, their copies in the
// reflection part) and computed by the program's own rules, so that each one balances.
#include <utility>
#include <vector>

#include "demo/DemoIc.h"
#include "nakit/NakitFisi.h"

namespace qx::demo {

namespace {

// One expense line of a voucher: its text, account, economic code in "NN.NN.NN.NN" form, debit
// amount and whether stamp duty is deducted from it.
struct Gider {
    const char* metin;
    const char* hesap;
    const char* eko;  // "03.02.01.01"
    double borc;
    bool damga;
};

// One voucher: the name handed to nakitFisiEkle, its own header fields (written after the shared
// ones) and its expense lines, each of which also gets a reflection copy.
struct Fis {
    const char* ad;
    std::vector<std::pair<const char*, const char*>> alanlar;
    std::vector<Gider> giderler;
};

void kodlar(NakitSatirDuzeltmesi& d, const char* eko) {
    const std::string e = eko;
    for (std::size_t i = 0; i < 4; ++i) d.EkoK[i] = e.substr(i * 3, 2);
    const char* kur[] = {"18", "01", "31", "01"};
    const char* fon[] = {"09", "2", "1", "00"};
    for (std::size_t i = 0; i < 4; ++i) {
        d.KurK[i] = kur[i];
        d.FonK[i] = fon[i];
    }
    d.FinansKodu = "1";
}

}  // namespace

// Writes the three demo vouchers one after another and returns how many it wrote.
int nakitFisleriniYaz(Depo& nakit) {
    nakitTablolariniHazirla(nakit);
    // Written into every voucher before its own fields, so the shared signatories and institution
    // codes are the same on all three.
    const std::vector<std::pair<const char*, const char*>> ortak = {
        {"SaymanlikKodu", "06340"},
        {"SaymanlikAdi", "Yeşilvadi Malmüdürlüğü"},
        {"KurK1", "18"},
        {"KurK2", "01"},
        {"KurK3", "31"},
        {"KurK4", "01"},
        {"KurumAdi", "Yeşilvadi İlçe Milli Eğitim Müdürlüğü"},
        {"BirimKodu", "00123"},
        {"BirimAdi", "Yeşilvadi Anadolu Lisesi Müdürlüğü"},
        {"TahakMem", "murat ergün"},
        {"TahakMemGor", "müdür yardımcısı"},
        {"ItaAmiri", "hülya demirtaş"},
        {"ItaAmiriGor", "okul müdürü"},
        {"ButceDaireBas", "levent saygın"},
        {"ButceDaireBasGor", "mali hizmetler uzmanı"},
        {"Sayman", "gülten aksu"},
        {"SaymanGor", "malmüdürü"},
        {"TeMemur", "serap karahan"},
        {"TeSef", "oya tekin"},
        {"TeMudurYrd", "cem yalın"},
    };
    // The amounts of each voucher's expense lines add up to its document amount, e.g. 5,212.40 +
    // 2,200.00 = 7,412.40 for the cleaning supplies.
    const Fis fisler[] = {
        {"kırtasiye malzemesi alımı",
         {{"AdiSoyAdi", "Yıldız Kırtasiye Ltd. Şti."},
          {"TCVergiNo", "9870123456"},
          {"BankaSubeAdi", "Halkbank Yeşilvadi Şubesi"},
          {"BankaHesNo", "TR33 0001 2009 4520 0016 0001 23"},
          {"VergiDairesi", "Yeşilvadi"},
          {"OdEsBeTuru", "Fatura"},
          {"OdEsBeTarihi", "04.12.2026"},
          {"OdEsBeNosu", "YK-2026-1187"},
          {"OdEsBeTutari", "4.860,00"},
          {"Aciklama", "Fatura, muayene kabul tutanağı, piyasa fiyat araştırma tutanağı"}},
         {{"Kırtasiye Alımları", "830", "03.02.01.01", 4860.00, true}}},
        {"temizlik malzemesi alımı",
         {{"AdiSoyAdi", "Akdeniz Temizlik Ürünleri A.Ş."},
          {"TCVergiNo", "0123987654"},
          {"BankaSubeAdi", "Ziraat Bankası Yeşilvadi Şubesi"},
          {"BankaHesNo", "TR71 0001 0012 3400 5566 7788 99"},
          {"VergiDairesi", "Çankaya"},
          {"OdEsBeTuru", "Fatura"},
          {"OdEsBeTarihi", "09.12.2026"},
          {"OdEsBeNosu", "AT-55012"},
          {"OdEsBeTutari", "7.412,40"},
          {"Aciklama", "Fatura, muayene kabul tutanağı, doğrudan temin onay belgesi"}},
         {{"Temizlik Malzemesi Alımları", "830", "03.02.03.01", 5212.40, true},
          {"Büro Malzemesi Alımları", "830", "03.02.01.02", 2200.00, true}}},
        {"kalorifer kazanı onarımı",
         {{"AdiSoyAdi", "ısı teknik mühendislik"},
          {"TCVergiNo", "4560987123"},
          {"BankaSubeAdi", "Vakıfbank Yeşilvadi Şubesi"},
          {"BankaHesNo", "TR02 0001 5001 5800 7301 2345 67"},
          {"VergiDairesi", "Yeşilvadi"},
          {"OdEsBeTuru", "Hakediş"},
          {"OdEsBeTarihi", "11.12.2026"},
          {"OdEsBeNosu", "1"},
          {"OdEsBeTutari", "18.750,00"},
          {"Aciklama", "Hakediş raporu, keşif özeti, geçici kabul tutanağı"}},
         {{"Bina Bakım ve Onarım Giderleri", "830", "03.07.02.01", 18750.00, true}}},
    };
    for (const Fis& f : fisler) {
        const int64_t no = nakitFisiEkle(nakit, f.ad);
        for (const auto& [ad, deger] : ortak) nakitFisiAlaniYaz(nakit, no, ad, deger);
        for (const auto& [ad, deger] : f.alanlar) nakitFisiAlaniYaz(nakit, no, ad, deger);
        // The voucher is opened only once all of its header fields are written.
        nakitFisiniAc(nakit, no);
        // The standing first line becomes the first expense; the others follow it.
        const auto satirlar = nakitFisSatirlari(nakit, no);
        // Relies on the opened voucher already holding at least one line; front() on an empty list
        // is undefined.
        int64_t kimlik = satirlar.front().Kimlik;
        for (std::size_t i = 0; i < f.giderler.size(); ++i) {
            const Gider& g = f.giderler[i];
            if (i > 0) kimlik = nakitSatiriEkle(nakit, no, static_cast<int>(i) + 1);
            NakitSatirDuzeltmesi d;
            d.HesapNo = g.hesap;
            d.BorcAlacTuru = g.metin;
            d.Borc = g.borc;
            d.DamgaKes = g.damga;
            kodlar(d, g.eko);
            nakitSatiriDuzelt(nakit, kimlik, d);
            // Its copy in the reflection part goes to the expense reflection account.
            NakitSatirDuzeltmesi yansima;
            yansima.HesapNo = "835";
            kodlar(yansima, g.eko);
            // The reflection copy takes the line's identity, then gets account 835 and the same
            // codes as its expense.
            nakitSatiriDuzelt(nakit, yansitmayaKopyala(nakit, kimlik), yansima);
        }
        // Computed once per voucher, after every expense and reflection line is in place.
        nakitFisiHesapla(nakit, no);
    }
    // The count of vouchers, 3.
    return static_cast<int>(std::size(fisler));
}

}  // namespace qx::demo
