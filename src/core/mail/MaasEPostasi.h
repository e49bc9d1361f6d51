#pragma once
// The month's pay information by e-mail: one HTML message per person with the data the
// salary was computed from, the main deductions and the net pay, so that each person can
// report wrong data before the next month. The run computes every person of the list with
// the salary engine (as the pay slip view does: nothing is written to the rows) and hands
// each message to a sender: the SMTP client, or a folder of .eml files for a dry run.
//
//   qx::MaasEPostaSecenekleri s{...};
//   s.gonder = qx::smtpGondericisi(ayarlar);
//   qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(veri, p, s);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MaasSonucu.h"
#include "foundation/Satir.h"
#include "mail/EPosta.h"
#include "mail/SmtpIstemcisi.h"
#include "payroll/MaasBordrosu.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

inline constexpr const char* kMaasEPostaEkrani = "Maaş Bilgisinin EMail ile Gönderilmesi";
inline constexpr const char* kEPostaGonderilemedi =
    "E-POSTA  Bir Sorun Nedeniyle Gönderilemedi.\n\nİnternet Bağlantınızı Kontrol Edip Tekrar "
    "Deneyiniz.";
inline constexpr const char* kEPostaIptal =
    "E-Posta Gönderme işlemi İsteğiniz üzerine iptal edilmiştir.\n\nTeşekkür ederiz.";
inline constexpr const char* kEPostaTamam =
    "E-Posta Gönderme İşleminiz Başarıyla Tamamlanmıştır.\n\nProgramımızı Kullandığınız için "
    "Teşekkür Ederiz.";

// The account screen's helpers: an account name with "@" gives the server "mail." and up
// to 30 characters after the "@" (nullopt without "@"), and stands for the sender address.
std::optional<std::string> hesaptanSunucu(std::string_view hesap);

// "Aralık Ayı Maaş Bilgileriniz..."
std::string maasEPostaKonusu(int ay);

// The HTML page of one person: `per` the personnel row, `s` the engine's result for it.
// Values are escaped for HTML; the identity number shows only its last four digits.
std::string maasEPostaSayfasi(const Satir& per, const MaasSonucu& s, int ay, int yil);

// "1", "2" (for 2, 3 and 4 children) or "-".
std::string ePostaCocukMetni(int64_t cocukSay);
// The identity number with every character but the last four replaced by "*".
std::string kimlikNoMaskele(std::string_view tcKimNo);
// The net the bank pays: from 2008 the minimum living allowance is inside NetMaas already.
double ePostaNetAylik(const MaasSonucu& s, int yil);

// What happened to one person.
enum class EPostaDurumu { Gonderildi, AdresYok, NetSifir, Basarisiz, Durduruldu };

struct EPostaKisiSonucu {
    int64_t perKodu = 0;
    std::string adSoyad;
    std::string adres;
    EPostaDurumu durum = EPostaDurumu::Gonderildi;
    std::string hata;  // the reason, for Basarisiz
};

struct MaasEPostaOzeti {
    int kisiSayisi = 0;
    int gonderilen = 0, adresYok = 0, netSifir = 0, basarisiz = 0;
    bool durduruldu = false;
    std::vector<EPostaKisiSonucu> kisiler;
    // The closing message: cancelled, all well, or the counts when something failed.
    std::string sonMesaj() const;
};

// Hands one finished message on; throws (Hata) when it could not be delivered.
using EPostaGondericisi = std::function<void(const EPosta& e, const std::string& metin)>;

struct MaasEPostaSecenekleri {
    int ay = 0, yil = 0;
    std::string perTablo;  // "Per2026.DB"
    std::string filtre;    // the persons, in the main list's order
    std::string kimden;    // the sender address
    EPostaGondericisi gonder;
    // After each person: the counter i (1-based), the number of persons, the result.
    std::function<void(int i, int n, const EPostaKisiSonucu&)> ilerleme;
    // Asked before each message; true stops sending (the list is still walked to the end).
    std::function<bool()> durdurulduMu;
    // Only these persons (PerKodu), when not empty.
    std::vector<int64_t> yalnizKisiler;
    // The payroll screen's check boxes (union dues and the tax, ...): the net mailed is
    // the net the payroll computed with them.
    MaasBordrosuSecenekleri bordro;
};

// The progress label after the i-th person: i + ".   E-Posta Gitti.   " + (n - i) +
// "   Adet Kaldı.".
std::string ePostaIlerlemeMetni(int i, int n);

MaasEPostaOzeti maasEPostalariniGonder(Depo& veri, const Parametreler& p,
                                       const MaasEPostaSecenekleri& s);

// Senders: over SMTP, or each message as "<PerKodu>-<address>.eml" into a folder.
EPostaGondericisi smtpGondericisi(SmtpAyarlari a);
EPostaGondericisi emlGondericisi(std::filesystem::path klasor);

}  // namespace qx
