#pragma once
// The printed side payrolls and their bank lists, laid out from one computed run.
//
//   auto h = qx::yanBordroHesapla(veri, p, s);
//   qx::ListeAyarlari a{qx::yanListeAdi(s.bordro)};
//   qx::ListeAyarOku(bordro, a);
//   qx::rapor::Belge b = qx::yanBordroBelgesi(p, h, a);
#include <array>
#include <string>
#include <vector>

#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"
#include "sidepayrolls/YanBordro.h"

namespace qx {

class Depo;

// The payroll's row of "ListeBil.DB": "EkDers" (extra lessons and overtime), "Nobet",
// "EkOdeme"; and the name the list settings screen shows for it.
const char* yanListeAdi(YanBordro b);
const char* yanListeBasligi(YanBordro b);

// The title printed on the payroll ("NÖBET  ÜCRETLERİ  BORDROSU", ...).
std::string yanBordroBasligi(const YanBordroSecenekleri& s);

inline constexpr int kYanSayfaSatiri = 20;     // lines per page of the three hour payrolls
inline constexpr int kEkOdemeSayfaSatiri = 40;  // of the supplementary payment payroll
inline constexpr int kYanBankaSayfaSatiri = 45;
inline const rapor::Renk kHaftaSonu{192, 192, 192};  // silver: Saturdays and Sundays

// 0 Monday .. 6 Sunday.
int haftaninGunu(int yil, int ay, int gun);

// The payroll document (landscape A4 with 31 day cells; the supplementary payment portrait).
rapor::Belge yanBordroBelgesi(const Parametreler& p, const YanBordroHesabi& h,
                              const ListeAyarlari& a);

// The institution's names on the bank lists, from its row of "BnSnEdOn.DB".
struct YanKurumBilgisi {
    std::string DaireAdi, BankaAdi, DuzenMemur, DuzMemGor, TahakMem, TahMemGor, Sayman, SaymanGor;
    int BankaSayisi = 0;
    std::array<std::string, 6> Banka;
};
YanKurumBilgisi yanKurumBilgisiOku(Depo& bordro, const std::string& kurumKlasoru);

struct YanBankaListesi {
    char harf = 0;  // bank letter; 0 for one list of everyone
    std::string bankaAdi;
    rapor::Belge belge;
    long kisiSayisi = 0;
    double tutarToplami = 0, kesintiToplami = 0, netToplami = 0;
};
struct YanBankaListeleri {
    std::vector<YanBankaListesi> listeler;  // banks without persons have none
    std::vector<std::string> bankasizlar;   // persons whose letter is no bank in use
};

// The amount a person receives on the bank list and the bank file, and the deduction
// taken from it: the paymaster deduction only when asked for (and KesintileriGos is on).
// The duty payroll's bank list applies none.
struct YanBankaTutari {
    double tutar = 0, kesinti = 0;
    double net() const { return tutar - kesinti; }
};
YanBankaTutari yanBankaTutari(const Parametreler& p, const YanKisi& k, bool kesintiDus);

// One list per bank letter when the institution uses two or more banks (the duty payroll:
// always one list).
YanBankaListeleri yanBankaListeleriHazirla(const Parametreler& p, const YanKurumBilgisi& kurum,
                                           const YanBordroHesabi& h, const ListeAyarlari& a,
                                           bool kesintiDus);
rapor::Belge yanBankaListeleriniBirlestir(const YanBankaListeleri& l);

// "Nakit Fişi": stores the payroll's text ("EkDers Bordrosu ve  Ekleri", ...) in the field
// Aciklama of the institution's row before the payment order document opens.
void yanOdemeEmriAciklamasiYaz(Depo& bordro, const std::string& kurumKlasoru, YanBordro b);

}  // namespace qx
