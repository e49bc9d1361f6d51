/*
 * Reads and writes the contact settings in Iletisim.INI through IniOku and IniDegeri. Web
 * addresses are normalized by webAdresiDuzenle while reading, and the pay e-mail account fields
 * are all checked before any of them is written.
 */
#include "mail/IletisimAyarlari.h"

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "tables/Klasorler.h"

namespace qx {

namespace fs = std::filesystem;

std::string IletisimAyarlari::indirmeSayfasi() const {
    return indirmeAdresi.empty() ? webAdresi + "/Guncelle/" : indirmeAdresi;
}

fs::path iletisimIni(const Klasorler& k) { return adCoz(k.programKlasoru(), kIletisimIniAdi); }

std::string webAdresiDuzenle(std::string_view adres) {
    std::string a(adres);
    while (!a.empty() && (a.back() == ' ' || a.back() == '/')) a.pop_back();
    while (!a.empty() && a.front() == ' ') a.erase(a.begin());
    if (a.find("://") == std::string::npos) a = "https://" + a;
    const bool sema = a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0;
    bool temiz = true;
    for (unsigned char c : a)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>') temiz = false;
    const std::size_t host = a.find("://") + 3;
    if (!sema || !temiz || host >= a.size())
        throw Hata("Web adresi geçersiz: \"" + std::string(adres) +
                   "\" (http:// ya da https:// ile başlayan bir adres olmalıdır).");
    return a;
}

IletisimAyarlari iletisimAyarlariOku(const fs::path& ini) {
    IletisimAyarlari a;
    // A web address that fails webAdresiDuzenle makes reading throw Hata instead of falling back
    // to the default.
    if (!fs::exists(ini)) return a;
    auto oku = [&ini](const char* bolum, const char* anahtar) { return IniOku(ini, bolum, anahtar); };
    if (const std::string w = oku("WEB", "WebAdresi"); !w.empty()) a.webAdresi = webAdresiDuzenle(w);
    if (const std::string w = oku("WEB", "IndirmeAdresi"); !w.empty()) a.indirmeAdresi = webAdresiDuzenle(w);
    a.ePostaSunucusu = oku("EPOSTA", "Sunucu");
    a.ePostaHesabi = oku("EPOSTA", "Hesap");
    a.ePostaAdresi = oku("EPOSTA", "Adres");
    a.destekAdresi = oku("DESTEK", "Adres");
    a.destekSunucusu = oku("DESTEK", "Sunucu");
    a.destekHesabi = oku("DESTEK", "Hesap");
    return a;
}

void ePostaHesabiYaz(const fs::path& ini, const IletisimAyarlari& a) {
    // One line each: a line break would add keys of its own.
    for (const std::string* d : {&a.ePostaSunucusu, &a.ePostaHesabi, &a.ePostaAdresi})
        for (unsigned char c : *d)
            if (c < 0x20 || c == 0x7F) throw Hata("E-posta hesabı bilgisinde geçersiz karakter var.");
    IniDegeri(ini, "EPOSTA", "Sunucu", a.ePostaSunucusu);
    IniDegeri(ini, "EPOSTA", "Hesap", a.ePostaHesabi);
    IniDegeri(ini, "EPOSTA", "Adres", a.ePostaAdresi);
}

}  // namespace qx
