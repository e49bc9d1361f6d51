#pragma once
// The printed lists of the health deductions: the pharmacy payment lists ("Ek 2", and
// "Ek 2 - D" with the pharmacies' bank data), the personal deduction lists in pharmacy,
// first-name or surname order, and the examination and pharmacy co-payment lists.
//
//   qx::Depo temel(k.bordroKlasoru()), veri(k.kurumKlasoru("DEMO"));
//   auto kurum = qx::listeKurumuOku(temel, "DEMO");
//   auto belge = qx::EczaneOdemeListesi(veri, kurum, 12, 2026, qx::EczaneListesiTuru::Ek2);
#include <cstdint>
#include <string>
#include <vector>

#include "health/KesintiAktarimi.h"
#include "report/model/Belge.h"

namespace qx {

class Depo;

// What the lists print of the institution's row of "BnSnEdOn.DB".
struct ListeKurumu {
    std::string DaireAdi, BirimKodu;
    std::string DuzenMemur, DuzMemGor, TahakMem, TahMemGor, Sayman, SaymanGor;
};
// The row whose KlasorAdi is the folder name; Hata when there is none.
ListeKurumu listeKurumuOku(Depo& temel, const std::string& kurumKlasoru);

enum class EczaneListesiTuru {
    Ek2,   // "Eczane Ödeme Listesi ( Ek 2      )"
    Ek2D,  // "Eczane Ödeme Listesi ( Ek 2 - D)": with the bank branch and account
};

// One line per pharmacy of "IlacKesLs.DB" (its copies as stored), in tax number order.
struct EczaneOdemeSatiri {
    double Toplam = 0;
    int64_t EEczaneNo = 0;
    std::string EEczVergiNo, EEczaneAdi, EEczaciAdi, EEczBanSubKodu, EEczBanHesNo, EBankaAdi;
};
// With a period, only that month's lines (and undated ones); the documents below print
// the lines of their own month.
std::vector<EczaneOdemeSatiri> eczaneOdemeSatirlari(Depo& veri, const SaglikDonemi& donem = {});

// Each list below is a document without pages when its period has no line to list.
rapor::Belge EczaneOdemeListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                EczaneListesiTuru tur, int kopya = 1, int olcek = 100);

enum class KisiListesiSirasi {
    Eczane,  // "Eczane Sıralı Kesinti Listesi"
    Isim,    // "Personel İsim  Sıralı Kesinti Listesi"
    Soyad,   // "Personel SoyAd  Sıralı Kesinti Listesi"
};

// One line per pharmacy and person, with the group number printed on the first line of its
// group (0 on the others).
struct KisiKesintiSatiri {
    int siraNo = 0;
    double Toplam = 0;
    int64_t EEczaneNo = 0;
    std::string EEczVergiNo, EEczaneAdi, EEczaciAdi, EEczBanSubKodu, EEczBanHesNo, EBankaAdi;
    std::string ESoyAdi, EAdi, EVergiKimNo;
    int64_t EPersonelNo = 0, EPerKodu = 0;
};
std::vector<KisiKesintiSatiri> kisiKesintiSatirlari(Depo& veri, KisiListesiSirasi sira,
                                                   const SaglikDonemi& donem = {});

// The personal list; the identity and personnel numbers come from the person's row of the
// personnel table of `yil` as it is now (empty when the person is no longer there).
rapor::Belge KisiKesintiListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                KisiListesiSirasi sira, int kopya = 1, int olcek = 100);

enum class KatilimListesiTuru {
    Muayene,  // "Muayene Katılım Payı Listesi": every kind but "Eczane"
    Eczane,   // "Eczane Katılım Payı Listesi": the "Eczane" lines
};
rapor::Belge KatilimPayiListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                KatilimListesiTuru tur, int kopya = 1, int olcek = 100);

}  // namespace qx
