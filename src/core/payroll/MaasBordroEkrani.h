#pragma once
// The payroll screen's rules without the screen: the payroll kinds of its mode buttons, the
// ten lists it prints with their monthly markers ("ListeBil.DB"), what "Otomatik Yazdır"
// prints, and how a run's engine and parameters are set up for the chosen kind. The screen
// and `qxbordro-cli maas-bordrosu` both go through here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Hesapla.h"
#include "payroll/FarkBordrosuAyarlari.h"
#include "payroll/MaasBordrosu.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

// The mode buttons.
enum class BordroTuruSecimi {
    Aylik,          // "Maaş Bordrosu"
    Fark14,         // "14 Günlük Fark Bordrosu"
    OzelFark,       // "Özel  Fark Bordrosu"
    Terfi,          // "Terfi Bordrosu"
    EgitimOdenegi,  // "Eğitime Hazırlık Ödeneği Bordrosu"
};

const char* turDugmesiBasligi(BordroTuruSecimi t);
// The caption the payroll's list button takes: "Aylık  Maaş  Bordrosu", "Fark  Bordrosu",
// "Özel Fark Bordrosu", "Terfi  Bordrosu", "Eğitime Hazırlık Ödeneği Bordrosu".
const char* bordroDugmesiBasligi(BordroTuruSecimi t);
// Whether the kind can be chosen: the promotion and education allowance payrolls only when
// their payrolls are built, the latter only for the "ME" and "MH" payroll types.
bool turSecilebilirMi(BordroTuruSecimi t, const Parametreler& p);
bool farkTuruMu(BordroTuruSecimi t);  // the two difference payrolls
BordroModu bordroModu(BordroTuruSecimi t);

// The ten lists, kinds 1 to 10.
inline constexpr int kListeSayisi = 10;
struct BordroListesi {
    int tur;               // 1..10
    const char* listeAdi;  // its row of "ListeBil.DB"
    const char* dugme;     // the list button's caption
    bool hazir;            // the program can print it (the other lists are not built yet)
};
const std::array<BordroListesi, kListeSayisi>& bordroListeleri();
const BordroListesi& bordroListesi(int tur);  // an unknown kind is an error

using ListeIsaretleri = std::array<bool, kListeSayisi>;  // index = kind - 1

// The markers as "ListeBil.DB" holds them (HerAyYazdir of each list's row); a list without a
// row is not marked. A missing table is an error naming it.
ListeIsaretleri listeIsaretleriniOku(Depo& bordro);

// The markers a mode button sets: the monthly payroll reads them again from the table
// (`okunan`); the difference and promotion payrolls print the payroll, the payment order,
// the bank list and the Ilksan list; the education allowance payroll the first three.
ListeIsaretleri turIsaretleri(BordroTuruSecimi t, const ListeIsaretleri& okunan);

// "Otomatik Yazdır": the marked lists in kind order, split into those the program prints
// and those marked but not built yet (the clerk is told).
struct OtomatikYazdirma {
    std::vector<int> yazdirilacak;
    std::vector<int> hazirOlmayan;
};
OtomatikYazdirma otomatikYazdirilacaklar(const ListeIsaretleri& isaretler);

// Whether the lists and the bank file of the kind pay the monthly net (NetMaasi); the
// difference and promotion payrolls pay FarkNetUcr.
bool aylikOdemeMi(BordroTuruSecimi t);

// The union list's items "A Sendikası Yazılsın" .. "I Sendikası Yazılsın": captions are the
// unions' names (p.SendikaAdi) where set, and an item is checked when some person of the
// payroll's selection belongs to that union.
struct SendikaSecenegi {
    char harf;
    std::string baslik;
    bool secili;
};
std::vector<SendikaSecenegi> sendikaSecenekleri(Depo& veri, const std::string& perTablo,
                                                const Parametreler& p);

// The parameters of a run of the kind: the difference payrolls use their own day count
// (farkParametreleri), the others the loaded parameters.
Parametreler calismaParametreleri(const Parametreler& p, BordroTuruSecimi t,
                                  const std::optional<FarkAyarlari>& fark);
// Sets the engine for a run of the kind: the monthly defaults, the mode flags and, for the
// difference kinds, the settings of the difference dialog, which must then be given.
void motorHazirla(Hesapla& motor, const Parametreler& p, BordroTuruSecimi t,
                  const std::optional<FarkAyarlari>& fark);

// Runs the payroll (kind 1) of the chosen kind over the institution folder `veri`, printed
// with the copies and scale of the payroll's own list settings (row "Bordro" of the base
// folder's "ListeBil.DB"); see MaasBordrosuHazirla. The promotion and education allowance
// payrolls are refused while they are not built.
MaasBordrosuSonucu bordroyuCalistir(Depo& bordro, Depo& veri, const Parametreler& p, int ay,
                                    int yil, BordroTuruSecimi t,
                                    const std::optional<FarkAyarlari>& fark,
                                    MaasBordrosuSecenekleri s);

}  // namespace qx
