/*
 * Checks a feedback message and the support settings, then builds it as a plain-text e-mail, with
 * an optional file attached whole, and sends it over SMTP. destekAyariEksigi and
 * geriBildirimEksigi return the first problem as text for display, and an empty string when there
 * is none. geriBildirimGonder repeats these checks and throws them as Hata.
 */
#include "mail/GeriBildirim.h"

#include <fstream>
#include <sstream>

#include "foundation/Hata.h"

namespace qx {

std::string destekAyariEksigi(const IletisimAyarlari& a, const std::filesystem::path& ini) {
    if (!a.destekAdresi.empty() && !a.destekSunucusu.empty()) return {};
    return "Destek e-posta adresi ya da sunucusu ayarlanmamış. \"" + ini.string() +
           "\" dosyasının [DESTEK] bölümüne Adres, Sunucu ve Hesap değerlerini yazınız.";
}

// Checks run in order and only the first failure is returned, so an empty name hides a bad
// address.
std::string geriBildirimEksigi(const GeriBildirim& g) {
    if (g.gonderenAdi.empty()) return "Gönderen kişi ya da kurumun adını yazınız.";
    if (g.gonderenEPosta.empty()) return "Gönderenin e-posta adresini yazınız.";
    if (!ePostaAdresiGecerliMi(g.gonderenEPosta))
        return "Gönderenin e-posta adresi geçersiz: \"" + g.gonderenEPosta + "\".";
    if (g.konu.empty()) return "Mesajın konusunu yazınız.";
    return {};
}

EPosta geriBildirimEPostasi(const GeriBildirim& g, const IletisimAyarlari& a, const Tarih& bugun) {
    EPosta e;
    e.kimden = g.gonderenEPosta;
    // Reply-To is the sender, so a reply goes back to the person who wrote.
    e.yanitAdresi = g.gonderenEPosta;
    e.kime = a.destekAdresi;
    e.konu = g.konu + "  " + bugun.noktali();
    e.icerikTuru = "text/plain";
    e.govde = "Gönderen: " + g.gonderenAdi + "\n\n" + g.mesaj;
    if (g.ek) {
        // The whole file is read into memory and always sent as application/gzip, whatever its
        // contents. An unreadable file throws before anything is sent.
        std::ifstream f(*g.ek, std::ios::binary);
        if (!f) throw Hata("Eklenecek dosya okunamadı: \"" + g.ek->string() + "\".");
        std::stringstream ss;
        ss << f.rdbuf();
        e.ekler.push_back({g.ek->filename().string(), "application/gzip", ss.str()});
    }
    return e;
}

void geriBildirimGonder(const GeriBildirim& g, const IletisimAyarlari& a, const std::string& sifre,
                        const Tarih& bugun, const std::string& caDosyasi) {
    if (const std::string eksik = geriBildirimEksigi(g); !eksik.empty()) throw Hata(eksik);
    // Repeated here so that a send without the earlier check still fails with Hata. The support
    // address itself is validated later by ePostaMetni.
    if (a.destekAdresi.empty() || a.destekSunucusu.empty())
        throw Hata("Destek e-posta adresi ya da sunucusu ayarlanmamış.");
    SmtpAyarlari s;
    sunucuCoz(a.destekSunucusu, s);
    s.kullanici = a.destekHesabi;
    s.sifre = sifre;
    s.caDosyasi = caDosyasi;
    const EPosta e = geriBildirimEPostasi(g, a, bugun);
    smtpGonder(s, e.kimden, e.kime, ePostaMetni(e));
}

}  // namespace qx
