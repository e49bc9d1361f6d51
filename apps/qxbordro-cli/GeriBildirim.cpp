// qxbordro-cli geri-bildirim: a message to the maker's support mailbox, with the
// institution's data attached only when asked for.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GizliGirdi.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "mail/Arsiv.h"
#include "mail/GeriBildirim.h"
#include "tables/Klasorler.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli geri-bildirim [--kok KLASÖR] --ad \"GÖNDEREN\" --eposta ADRES\n"
    "            --konu \"KONU\" (--mesaj \"METİN\" | --mesaj-dosyasi DOSYA)\n"
    "            [--dosyalarimi-ekle [--kurum KLASÖR]] [--ca DOSYA]\n"
    "\n"
    "Program yapımcısının destek adresine bir mesaj gönderir. Destek adresi ve sunucusu\n"
    "program klasöründeki Iletisim.INI dosyasının [DESTEK] bölümünden (Adres, Sunucu,\n"
    "Hesap) okunur; ayarlanmamışsa hiçbir şey gönderilmez.\n"
    "\n"
    "  --dosyalarimi-ekle  kurumun veri klasörü (personel ve maaş tabloları: adlar, kimlik\n"
    "                      numaraları, banka hesapları) \"BordroVeri.tar.gz\" olarak eklenir\n"
    "\n"
    "Destek hesabının parolası QXBORDRO_DESTEK_SIFRE ortam değişkeninden ya da terminalden\n"
    "(ekrana yazılmadan) okunur.";

// Sender, subject and message are checked first, then the support settings. Only after that is the
// institution folder optionally archived and the password asked for. The archive is removed after
// the send attempt, whether it succeeded or threw.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    qx::GeriBildirim g;
    g.gonderenAdi = a.gerekli("--ad");
    g.gonderenEPosta = a.gerekli("--eposta");
    g.konu = a.gerekli("--konu");
    const auto mesaj = a.secenek("--mesaj");
    const auto mesajDosyasi = a.secenek("--mesaj-dosyasi");
    const bool dosyalar = a.bayrak("--dosyalarimi-ekle");
    const auto kurum = a.secenek("--kurum");
    const auto ca = a.secenek("--ca");
    a.bitir();
    // --mesaj wins when both are given; with neither, the message stays empty and the check that
    // follows decides.
    if (mesaj) {
        g.mesaj = *mesaj;
    } else if (mesajDosyasi) {
        // The file is read whole in binary mode, so its bytes go into the message unchanged.
        std::ifstream f(*mesajDosyasi, std::ios::binary);
        if (!f) throw qx::Hata("Mesaj dosyası okunamadı: \"" + *mesajDosyasi + "\".");
        std::stringstream ss;
        ss << f.rdbuf();
        g.mesaj = ss.str();
    }
    if (const std::string eksik = qx::geriBildirimEksigi(g); !eksik.empty()) throw qx::Hata(eksik);
    const qx::Klasorler k{std::filesystem::path(kok)};
    const std::filesystem::path ini = qx::iletisimIni(k);
    const qx::IletisimAyarlari ia = qx::iletisimAyarlariOku(ini);
    // Missing support settings stop the command here, before any archive is built or any password
    // is asked for.
    if (const std::string eksik = qx::destekAyariEksigi(ia, ini); !eksik.empty()) throw qx::Hata(eksik);

    std::filesystem::path arsiv;
    if (dosyalar) {
        qxcli::AcikKurum ak = qxcli::kurumAc(kok, kurum, {.parametreler = false});
        // The archive goes into the bordro folder under a fixed name, and its path is also stored
        // as the message's attachment.
        arsiv = k.bordroKlasoru() / qx::kGeriBildirimArsivi;
        qx::klasoruArsivle(k.kurumKlasoru(ak.kurumAdi), arsiv);
        g.ek = arsiv;
        g.mesaj += "\n" + std::string(qx::kArsivHazir);
    }
    const std::string sifre = qxcli::gizliMetinAl(
        "QXBORDRO_DESTEK_SIFRE", "Destek hesabının parolası",
        "Destek hesabının parolası yok: QXBORDRO_DESTEK_SIFRE ortam değişkenini verin ya da komutu bir "
        "terminalden çalıştırın.");
    std::printf("%s\n", qx::kMesajGonderiliyor);
    // On any failure during sending, the archive is deleted and the same exception is rethrown.
    try {
        // When --ca is not given, an empty string is passed.
        qx::geriBildirimGonder(g, ia, sifre, qx::bugun(), ca.value_or(""));
    } catch (...) {
        if (!arsiv.empty()) std::filesystem::remove(arsiv);
        throw;
    }
    if (!arsiv.empty()) std::filesystem::remove(arsiv);
    std::printf("%s\n", qx::kMesajGonderildi);
    return 0;
}

const qxcli::KomutKaydi kayit({"geri-bildirim", "Program yapımcısına mesaj gönderir", kYardim, calistir});

}  // namespace
