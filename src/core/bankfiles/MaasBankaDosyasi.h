#pragma once
// The salary payroll's bank file: which personnel rows are paid, how much each receives, and
// the institution's bank data, read from the tables and handed to the layout writer.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bankfiles/BankaDuzeni.h"
#include "foundation/Satir.h"
#include "foundation/Tarih.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

// The institution's row of "BnSnEdOn.DB" as the bank files need it.
struct KurumSatiri {
    KurumBankaBilgisi banka;
    int bankaSayisi = 0;                  // salary banks in use, letters A..
    std::array<std::string, 6> bankalar;  // BankaA .. BankaF
};
// bordroDeposu: the base data folder. A missing row is an error naming the folder.
KurumSatiri kurumSatiriOku(Depo& bordroDeposu, const std::string& klasorAdi);

enum class MaasBordroKipi { Aylik, Fark };

struct MaasBankaSecenekleri {
    int yil = 0, ay = 0;  // payroll period
    MaasBordroKipi kip = MaasBordroKipi::Aylik;
    bool seciliPersonel = false;  // "Seçilen   Personel": persons marked "J" only
    bool birlesik = false;        // "Birleşik Liste Al ( Maaş+Fark)"
    bool kesinti = false;         // "Kesinti  Yapılsın"
    // With two or more salary banks: the letter (A..F) whose persons this file pays.
    std::optional<char> bankaHarfi;
};

// The paymaster deduction of a personnel row on its payable.
using KesintiHesabi = std::function<double(const Satir& personel, double odenecek)>;
// The program's paymaster deduction (MutemetKesintisi) with the loaded parameters; p must
// outlive the function.
KesintiHesabi mutemetKesintisiHesabi(const Parametreler& p);

// The personnel filter text of the file's selection (without the bank letter).
std::string maasSecimFiltresi(const MaasBankaSecenekleri& s);

struct MaasTutari {
    double odenecek = 0;  // NetMaasi and/or FarkNetUcr
    double iade = 0;      // the month's tax refund column, monthly payroll before 2008
    double kesinti = 0;
    double net() const { return odenecek + iade - kesinti; }
};
MaasTutari maasTutari(const Satir& personel, const MaasBankaSecenekleri& s,
                      const KesintiHesabi& kesinti);

struct BankasizKisi {  // a selected person whose bank letter is none of the banks in use
    std::string adSoyad;
    std::string bankaAdi;
};

struct MaasBankaSonucu {
    BankaDuzeni duzen{};
    std::string dosyaAdi;
    BankaDosyasi dosya;
    std::vector<BankasizKisi> bankasizlar;  // left out: the clerk must be told
};

// Builds the salary bank file of the bank menu key (201..211) from the personnel table of
// the period in the institution folder. The deduction is asked only when s.kesinti is set;
// a missing function then is an error.
MaasBankaSonucu maasBankaDosyasiHazirla(Depo& kurumDeposu, const KurumSatiri& kurum,
                                        int bankaAnahtari, const MaasBankaSecenekleri& s,
                                        const KesintiHesabi& kesinti, const Tarih& bugun);

// Writes the file into the folder under its name: first under a temporary name, renamed
// when complete, so a failure never leaves a half file under the real name. Returns the
// path written; a failure is an error giving the reason. A file already there under the
// name (another bank's file of the same name, last month's file) is replaced only when
// `uzerineYaz` is given; otherwise it is an error and nothing is written.
std::filesystem::path bankaDosyasiKaydet(const std::filesystem::path& klasor,
                                         const std::string& dosyaAdi, const std::string& icerik,
                                         bool uzerineYaz = false);

}  // namespace qx
