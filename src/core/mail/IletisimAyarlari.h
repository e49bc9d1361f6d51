#pragma once
// The addresses the program talks to, kept as settings in "Iletisim.INI" in the program
// folder (the clerk or the installer edits them; nothing is built in but the maker's web
// address, which is only a default):
//   [WEB]     WebAdresi (https by default), IndirmeAdresi (the download page)
//   [EPOSTA]  Sunucu, Hesap, Adres: the institution's mail account for the pay e-mails
//   [DESTEK]  Adres, Sunucu, Hesap: the maker's support mailbox and its server
// No password is ever kept here: it is typed on the screen (masked) or given to the
// command line through an environment variable, each time.
#include <filesystem>
#include <string>

namespace qx {

class Klasorler;

inline constexpr const char* kIletisimIniAdi = "Iletisim.INI";
inline constexpr const char* kVarsayilanWebAdresi = "https://guncelleme.qxbordro.example";

struct IletisimAyarlari {
    std::string webAdresi = kVarsayilanWebAdresi;
    std::string indirmeAdresi;  // "" = webAdresi + "/Guncelle/"
    std::string ePostaSunucusu, ePostaHesabi, ePostaAdresi;
    std::string destekAdresi, destekSunucusu, destekHesabi;

    std::string indirmeSayfasi() const;
};

std::filesystem::path iletisimIni(const Klasorler& k);

// Missing file or keys give the defaults; the file is not created by reading.
IletisimAyarlari iletisimAyarlariOku(const std::filesystem::path& ini);
// Writes the pay e-mail account fields (not the password).
void ePostaHesabiYaz(const std::filesystem::path& ini, const IletisimAyarlari& a);

// A web address as the settings allow it: "https://" put in front when it has no scheme;
// only http and https; no blanks or control characters. Hata otherwise.
std::string webAdresiDuzenle(std::string_view adres);

}  // namespace qx
