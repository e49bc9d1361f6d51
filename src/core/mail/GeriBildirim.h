#pragma once
// The feedback message to the maker's support mailbox: a free text, and only when the
// clerk asks for it an archive of the institution's data folder. The mailbox and its
// server are settings (Iletisim.INI [DESTEK]); with none set nothing can be sent.
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/Tarih.h"
#include "mail/EPosta.h"
#include "mail/IletisimAyarlari.h"
#include "mail/SmtpIstemcisi.h"

namespace qx {

inline constexpr const char* kBaglantiVar = "İnternet Bağlantınız VAR. E-Mail Gönderebilirsiniz";
inline constexpr const char* kBaglantiYok = "İnternet Bağlantınız YOK. E-Mail Gönderemezsiniz";
inline constexpr const char* kMesajGonderiliyor = "MESAJINIZ  GÖNDERİLİYOR...";
inline constexpr const char* kMesajGonderilemedi = "E-MAİL GÖNDERİLEMEDİ. DAHA SONRA TEKRAR DENEYİNİZ";
inline constexpr const char* kMesajGonderildi = "E_MAİL GÖNDERİLDİ. TEŞEKKÜR EDERİZ";
// The archive's name says what it is: a gzip-compressed tar of the data folder.
inline constexpr const char* kGeriBildirimArsivi = "BordroVeri.tar.gz";
inline constexpr const char* kArsivHazir =
    " -------\n Bilgileriniz Gönderilmek üzere \"BordroVeri.tar.gz\" Dosyası olarak Hazırlandı.";
inline constexpr const char* kArsivHazirlanamadi =
    "Tanımlanamayan bir Durum nedeniyle Gönderilecek Bilgileriniz Hazırlanamadı.\n"
    "Hata mesajı almışsanız Bize bildiriniz \nveya Yeniden Deneyiniz.";

struct GeriBildirim {
    std::string gonderenAdi;
    std::string gonderenEPosta;
    std::string konu;
    std::string mesaj;
    std::optional<std::filesystem::path> ek;  // the data archive, when the clerk asked for it
};

// Why the message cannot go yet ("" when it can): no support address or server in the
// settings (naming the file to set them in), or a missing sender name, address or subject.
std::string destekAyariEksigi(const IletisimAyarlari& a, const std::filesystem::path& ini);
std::string geriBildirimEksigi(const GeriBildirim& g);

// The message: plain text, From and Reply-To the sender, to the support mailbox, the
// subject followed by two blanks and the date, the archive attached when given.
EPosta geriBildirimEPostasi(const GeriBildirim& g, const IletisimAyarlari& a, const Tarih& bugun);

// Sends it over the support server (port 587 unless the setting names one) with login.
void geriBildirimGonder(const GeriBildirim& g, const IletisimAyarlari& a, const std::string& sifre,
                        const Tarih& bugun, const std::string& caDosyasi = {});

}  // namespace qx
