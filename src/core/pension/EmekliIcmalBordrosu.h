#pragma once
// The yearly summary payroll of personal pension contributions for the pension fund
// (landscape A4): one block per person with the person's pension base salary and the twelve
// months of the four series, six persons a page, the running totals at the foot of every
// page carried forward, the final totals and the signatures at the end.
//
//   qx::KurumBilgisi k = qx::kurumBilgisiOku(bordro, "DEMO");
//   qx::EmekliIcmalSecenekleri s;
//   qx::ListeAyarOku(bordro, s.liste);          // s.liste.SeciliListeAdi = kEmekliIcmalListeAdi
//   s.imzalar = qx::listeImzalariOku(bordro, kEmekliIcmalListeAdi);
//   auto r = qx::EmekliIcmalBordrosuHazirla(veri, p, k, 2026, s);
//   qx::rapor::pdfYaz(r.belge, "icmal.pdf");    // the Qt renderer, outside the core
#include <string>

#include "pension/EmekliKesenekleri.h"
#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"

namespace qx {

class Depo;
class Satir;
struct Parametreler;

// The list's identifier in "ListeBil.DB". The settings screen is captioned with the long
// name, which does not fit `ListeAdi` (10 characters): both the settings screen and the
// payroll use the short identifier, so that what the clerk sets is what the payroll reads.
inline constexpr const char* kEmekliIcmalListeAdi = "EmKesIcBor";
inline constexpr const char* kEmekliIcmalListeBasligi = "Emekli Kes.İcmal Bordrosu ";

inline constexpr const char* kEmekliSandigi = "T.C.  EMEKLİ  SANDIĞI  ";
inline constexpr const char* kIcmalBasligi =
    "YILINA  AİT  ŞAHIŞ  EMEKLİ  KESENEKLERİ  İCMAL  BORDROSU";
inline constexpr int kIcmalSayfaBasinaKisi = 6;
// From this year's grand total on the amounts print without thousands separators.
inline constexpr double kIcmalDuzBicimSiniri = 500000000000.0;

// "Emekli Kesen.Esas Aylık": with R the two-decimal rounding and years the seniority
// (Kidemi) limited to 0..25:
//   R(EskiKatSayi x KidemAyGos x years) + R(TabanAyGos x TabanAyKatS)
//   + R(MuGosterge x EskiKatSayi) + R(MuEkGosterge x EskiKatSayi)
//   + R(pension compensation rate(EsMuEkGosterge) x EskiKatSayi x EnYukMemGos x 0.01)
double EmekliKesenekEsasAylik(const Parametreler& p, const Satir& per);

// The caption of a series on the summary payroll: "%20 Emekli Kes.+ Artış",
// "%16 Emekli Kes.+ Artış", "Hizmet Borçlanması", "İtibari Para Cezası".
std::string icmalSeriBasligi(const Parametreler& p, KesenekSerisi s);

// The institution's row of "BnSnEdOn.DB" as the payroll prints it.
struct KurumBilgisi {
    std::string DaireAdi, Ili, Ilcesi, SaymanlikAdi;
    std::string DuzenMemur, DuzMemGor, TahakMem, TahMemGor, ItaAmiri, ItaAmirGor, PerBirYet,
        PerBirYetGor, Sayman, SaymanGor;
};
// Throws Hata when the table or the institution's row is missing.
KurumBilgisi kurumBilgisiOku(Depo& bordroKlasoru, const std::string& kurumKlasoru);

// Which signatures a list prints ("ListeBil.DB": DuzMemYazdir, ItaAmYazdir, TahMemYazdir,
// SaymanYazdir, PerBirYetYazdir). A list without a readable row prints the preparer's and
// the spending authority's signatures.
struct ListeImzalari {
    bool duzenleyen = true, tahakkuk = false, personelBirimi = false, itaAmiri = true,
         sayman = false;
};
ListeImzalari listeImzalariOku(Depo& bordroKlasoru, const std::string& listeAdi);

// The list settings before they are read: one copy at 100 percent, the list's identifier.
inline ListeAyarlari emekliIcmalListeAyarlari() {
    ListeAyarlari a;
    a.SeciliListeAdi = kEmekliIcmalListeAdi;
    return a;
}

struct EmekliIcmalSecenekleri {
    // Copies, scale and the page-foot text (ListeAyarOku with kEmekliIcmalListeAdi).
    ListeAyarlari liste = emekliIcmalListeAyarlari();
    ListeImzalari imzalar;
    int ay = 12;  // the month of the date line above the signatures (".../12/2026")
};

struct EmekliIcmalSonucu {
    rapor::Belge belge;
    long kisiSayisi = 0;       // persons printed
    bool seciliPersonel = false;  // only persons marked "J" were taken
    KesenekSerileri toplamlar;    // the series of all printed persons
    double fiHizZamTop = 0, itHizZamTop = 0;
};

// The payroll of year `yil` over the institution folder's personnel table ("Per" + year +
// ".DB") and "Kesinti.DB": the persons marked "J" in TerfiOzeti, or every row when nobody is
// marked; a person is printed only when one of the four series has a year total other than
// 0, and once even when the table holds the key on more than one row. Throws Hata on a
// missing table.
EmekliIcmalSonucu EmekliIcmalBordrosuHazirla(Depo& kurumKlasoru, const Parametreler& p,
                                             const KurumBilgisi& kurum, int yil,
                                             const EmekliIcmalSecenekleri& s = {});

// The same as the screen and the command line run it: the institution's row, the list
// settings and signatures of the list read from the base data folder; `ay` dates the
// signatures.
EmekliIcmalSonucu EmekliIcmalBordrosuHazirla(Depo& bordroKlasoru, Depo& kurumKlasoru,
                                             const Parametreler& p,
                                             const std::string& kurumKlasorAdi, int yil, int ay);

}  // namespace qx
