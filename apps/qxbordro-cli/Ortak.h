#pragma once
// Plumbing shared by the qxbordro-cli commands: opening an institution of a data root,
// checking output files before any work, and writing a report as PDF and/or text.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bankfiles/BankaDuzeni.h"
#include "report/model/Belge.h"
#include "settings/Parametreler.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace qxcli {

inline constexpr const char* kAnaVeriYok = "Ana veri klasörü bulunamadı: ";
inline constexpr const char* kKurumYok =
    "BnSnEdOn.DB tablosunda kurum yok; --kurum ile bir kurum klasörü verin.";

class Argumanlar;

// The data root of a command: `--kok` when given, else the desktop program's root
// (QXBORDRO_KOK, else the default folder). A relative root is taken from the working folder.
std::string kokBul(Argumanlar& a);
std::string kokBul(const std::optional<std::string>& kok);

// The program password, when it is switched on in the base data folder: QXBORDRO_SIFRE, or
// asked on the terminal. Missing or wrong is an error; without a password it does nothing.
void sifreDenetle(qx::Depo& bordro);
// The password text alone (environment or terminal); an error when neither gives one.
std::string sifreAl();

// The base data folder of a root, opened and the password checked; `yokMesaji` + its path
// when it does not exist.
std::unique_ptr<qx::Depo> anaVeriAc(const qx::Klasorler& k, const char* yokMesaji = kAnaVeriYok);

// The institution folder's name: `kurum` when given, else the first row of "BnSnEdOn.DB"
// (`bosMesaji` when it has none); a name that would leave the root is refused.
// `tabloDenetle`: a missing "BnSnEdOn.DB" gets its own message.
std::string kurumAdiBul(qx::Depo& bordro, const std::optional<std::string>& kurum,
                        const char* bosMesaji = kKurumYok, bool tabloDenetle = false);

// The institution folder, opened; an error when it does not exist.
std::unique_ptr<qx::Depo> kurumKlasoruAc(const qx::Klasorler& k, const std::string& kurumAdi);

struct AcikKurum {
    qx::Klasorler klasorler;
    std::unique_ptr<qx::Depo> bordro;  // base data folder
    std::string kurumAdi;
    qx::Parametreler p;              // loaded only when asked for
    std::unique_ptr<qx::Depo> veri;  // institution folder
};

struct KurumAcma {
    bool parametreler = true;   // load the parameters of the institution
    bool tabloDenetle = false;  // see kurumAdiBul
};

// The base data folder, the institution (`kurum` or the first one), its parameters and
// its folder, checked in that order.
AcikKurum kurumAc(const std::string& kok, const std::optional<std::string>& kurum,
                  const KurumAcma& secenek = {});

// Refuses a month outside 1..12 and a year that is not four digits.
void donemDenetle(int ay, int yil);

// Refuses a PDF without a renderer and an output file whose folder does not exist, before
// anything is read or written. `biriGerekli`: neither file given is an error too.
void ciktiDenetle(const std::optional<std::string>& pdf, const std::optional<std::string>& metin,
                  bool biriGerekli = false);

// Writes a document as its text and/or as PDF, as asked.
void belgeYaz(const qx::rapor::Belge& belge, const std::optional<std::string>& pdf,
              const std::optional<std::string>& metin);

// The bank key of a side payroll's "--banka": a whole number that the payroll's bank menu has
// (`bordroAdi` names the payroll in the refusal); nullopt without the option.
std::optional<int> bankaAnahtari(const std::optional<std::string>& banka, qx::BordroCesidi cesit,
                                 const std::string& bordroAdi);

// An amount as the commands print it: "1.234,56".
std::string para(double x);

// An amount given on the command line, read as the screens read it ("1.234,56", "1234,56",
// "1234.56"); an error naming the option otherwise.
double tutarSecenegi(const std::string& ad, const std::string& metin);

}  // namespace qxcli
