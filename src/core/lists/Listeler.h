#pragma once
// The monthly side lists by name: what `qxbordro-cli liste --ad ADI`, the payroll screen's
// list buttons and the main screen's other-lists menu prepare. Each list reads the period's
// personnel rows and the institution's row and returns one document (several unions or
// banks follow each other in it); the document carries its table for the CSV / Excel export.
//
//   qx::ListeBaglami b{bordro, veri, "DEMO", p, 12, 2026};
//   qx::rapor::Belge belge = qx::listeHazirla("icra", b);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Satir.h"
#include "report/model/Belge.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

inline constexpr const char* kIlksanHesapCumlesi =
    "Sandığınız T.C. Ziraat Bankası  Ulus  Şubesindeki  30440 / 1250  Nolu  hesabınıza  "
    "yatırılmıştır. ";

struct ListeBaglami {
    Depo& bordro;  // base data folder ("BnSnEdOn.DB", "ListeBil.DB")
    Depo& veri;    // institution folder (the personnel table, "Kesinti.DB")
    std::string kurumKlasoru;
    const Parametreler& p;
    int ay = 0, yil = 0;
    bool seciliPersonel = false;       // persons marked "J" only
    int64_t kisi = 0;                  // the pay card of this PerKodu only (0: not one person)
    // The pay card of every person: the personnel list's filter as it stands (its search
    // included); empty: the list's filter of an open period.
    std::string personelFiltresi = {};
    std::string sendikalar = "ABCDEFGHI";  // union letters whose lists are wanted
    // The fund letter's sentence naming the fund's account; the caller passes the clerk's own.
    std::string ilksanHesapCumlesi = kIlksanHesapCumlesi;
    // The allowance payroll prints the year's gross minimum wage as the clerk typed it.
    std::string brutAsgUcretMetni = {};
};

// The settings of the lists kept in "Ayarlar.INI" of the base data folder: the fund
// letter's account sentence (section "ILKSAN", key "HesapCumlesi"; the sentence above when
// none is stored) and the year's gross minimum wage as typed, both filled into `b`.
void listeAyarlariniOku(ListeBaglami& b, const std::filesystem::path& ayarlarIni);
std::string ilksanHesapCumlesiOku(const std::filesystem::path& ayarlarIni);
void ilksanHesapCumlesiYaz(const std::filesystem::path& ayarlarIni, const std::string& cumle);

struct ListeTanimi {
    const char* ad;         // the CLI's name
    const char* baslik;     // what the clerk reads in menus and in --help
    const char* listeAdi;   // its row of "ListeBil.DB" (copies, scale, page message)
    // Empty for the lists not built yet: they are named, but refused.
    std::function<rapor::Belge(const ListeBaglami&)> hazirla;
};

// Every list, in the order --help names them.
const std::vector<ListeTanimi>& listeTanimlari();
// nullptr for an unknown name (letters compared without regard to ASCII case).
const ListeTanimi* listeBul(std::string_view ad);

// Prepares the named list. An unknown name or a list not built yet is an error naming it.
// A list that selects nobody returns a document with no pages.
rapor::Belge listeHazirla(std::string_view ad, const ListeBaglami& b);

// ---- the lists (one file per group)
rapor::Belge sendikaListeleri(const ListeBaglami& b);            // one per union
rapor::Belge ilksanListesi(const ListeBaglami& b, bool ikraz);   // fund dues or loan
rapor::Belge icraListesi(const ListeBaglami& b);
rapor::Belge kefaletListesi(const ListeBaglami& b);
rapor::Belge nafakaListesi(const ListeBaglami& b);
rapor::Belge kiraListesi(const ListeBaglami& b);                  // lodging rents
rapor::Belge ozelSigortaListesi(const ListeBaglami& b);           // private insurance
rapor::Belge ekTazminatListesi(const ListeBaglami& b);            // printed even when empty
rapor::Belge bankaListesiBelgesi(const ListeBaglami& b);         // every bank, then "Banka Harfi Eksik"
rapor::Belge bankaHarfiEksikListesi(const ListeBaglami& b);
rapor::Belge ekOdemeListesi(const ListeBaglami& b);        // supplementary payment rates
rapor::Belge vergiMatrahiListesi(const ListeBaglami& b);   // running tax bases
rapor::Belge kidemListesi(const ListeBaglami& b);          // printed even when empty
rapor::Belge personelBilgiListesi(const ListeBaglami& b);  // landscape, printed even when empty

// Shared by the list files.
namespace liste {
// The period's selected personnel rows matching `kosul` (appended to the payroll's filter),
// in payroll order; a row not carried into the period is an error naming the person.
// `digerListe`: the main screen's other lists select the persons paid this month
// ("(Durum= 'E*' )") instead of the payroll's selection.
void personelleriGez(const ListeBaglami& b, const std::string& kosul,
                     const std::function<void(const Satir&)>& her, bool digerListe = false);
// The personnel table of the year ("Per2026.DB"); a missing one is an error naming it.
std::string personelTablosu(Depo& veri, int yil);
std::string kirp(std::string_view s);  // blanks off both ends
std::string adSoyad(const Satir& personel);  // "Adi SoyAdi"
std::string noTc(const Satir& personel);     // PersonelNo above TcKimNo
std::string dereceKademe(const Satir& personel);  // "1-4" for MaDerece 1, MaKademe 4
// The running tax bases of a row: salary and extra lessons, and the revolving fund.
double maasMatrahi(const Satir& personel);
double donerSermayeMatrahi(const Satir& personel);
// "9y. -> 10y.Terfisi Var" when the row's seniority went up this month, else empty.
std::string kidemAciklamasi(const Satir& personel);
// The child cell of the information list from CocukSay: "-", "1", "2 ?" or "2".
std::string cocukHucresi(long long cocukSay);
std::string donemMetni(int ay, int yil);  // "Aralık / 2026"
std::string tarihSatiri(int ay, int yil); // "..../ 12 / 2026"
// Appends the pages and tables of `ek` to `b` (several unions or banks in one document).
void belgeEkle(rapor::Belge& b, rapor::Belge ek);
}  // namespace liste

}  // namespace qx
