#pragma once
// The printed revolving fund payrolls: the distribution payroll (landscape), the two fixed
// payment payrolls (portrait) and the bank lists of both, laid out from one computed run.
#include "bankfiles/BankaDuzeni.h"
#include "report/model/Belge.h"
#include "sidepayrolls/DonerSermaye.h"

namespace qx {

inline constexpr int kDonerSayfaSatiri = 17;       // lines before each total band
inline constexpr int kSabitOdemeSayfaSatiri = 31;
inline constexpr int kDonerBankaSayfaSatiri = 45;

// "DÖNER  SERMAYE  ÜCRETİ  DAĞITIM  BORDROSU".
rapor::Belge donerBordroBelgesi(const Parametreler& p, const DonerHesabi& h);
// "DÖNER SERMAYE SABİT ÖDEME BORDROSU" of one group.
rapor::Belge sabitOdemeBelgesi(const Parametreler& p, const DonerKurum& kurum,
                               const SabitOdemeHesabi& h);

// One line of a bank list: a person, the account and the amount paid.
struct DonerBankaSatiri {
    std::string adi, soyAdi, tcKimNo, iban, gorevi;
    double tutar = 0;
};
std::vector<DonerBankaSatiri> donerBankaSatirlari(const DonerHesabi& h);  // NetAlacagi
// The fixed payment's list: the stored NetDSSO of the group's persons.
std::vector<DonerBankaSatiri> sabitOdemeBankaSatirlari(Depo& veri, const SabitOdemeSecenekleri& s);

// The subtitles of the bank lists: the distribution's and each fixed payment group's.
inline constexpr const char* kDonerBankaAltBasligi = "Döner Sermaye Ücretlerine Ait";
inline const char* sabitOdemeBankaAltBasligi(SabitOdemeGrubu g) {
    return g == SabitOdemeGrubu::Doktor ? "Döner Sermaye Sabit Ödemelerine Ait (Doktorlar)"
                                        : "Döner Sermaye Sabit Ödemelerine Ait (Tabip Dışı Personel)";
}
// "AYLIK  BANKA  LİSTESİ" with `altBaslik` under the title (whose payments it lists).
rapor::Belge donerBankaListesiBelgesi(const DonerKurum& kurum, int ay, int yil,
                                      const std::string& altBaslik,
                                      const std::vector<DonerBankaSatiri>& satirlar);

// The distribution's bank file (menu keys 1..11), paying every person's net from the
// account the "BankaNo1"/"BankaNo2" choice names.
struct DonerBankaSonucu {
    BankaDuzeni duzen{};
    std::string dosyaAdi;
    BankaDosyasi dosya;
};
DonerBankaSonucu donerBankaDosyasiHazirla(const KurumBankaBilgisi& kurum, const DonerHesabi& h,
                                          int anahtar, const Tarih& bugun);

}  // namespace qx
