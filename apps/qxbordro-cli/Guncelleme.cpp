// qxbordro-cli guncelleme: the version check and the notices of the maker's web server.
#include <cstdio>
#include <filesystem>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/DosyaIslemleri.h"
#include "foundation/Tarih.h"
#include "mail/Guncelleme.h"
#include "mail/IletisimAyarlari.h"
#include "tables/Klasorler.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli guncelleme [--kok KLASÖR] [--adres URL]\n"
    "\n"
    "Programın sürümünü (program klasöründeki Versiyon.Txt) web sunucusundakiyle\n"
    "karşılaştırır ve genel, programa özel ve kuruluma özel duyuruları denetler: bitiş\n"
    "tarihi geçmemiş her duyurunun konusu ve sayfasının adresi yazılır. Hiçbir dosya\n"
    "indirilip çalıştırılmaz; yeni sürüm için indirme sayfasının adresi yazılır.\n"
    "\n"
    "  --adres   web sunucusu (verilmezse Iletisim.INI [WEB] WebAdresi, o da yoksa\n"
    "            programın varsayılan https adresi)";

// Reads the contact settings, lets --adres replace their web address, prints the installed and
// server versions, then checks the three kinds of notice.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto adres = a.secenek("--adres");
    a.bitir();
    const qx::Klasorler k{std::filesystem::path(kok)};
    qx::IletisimAyarlari ia = qx::iletisimAyarlariOku(qx::iletisimIni(k));
    // The given address goes through webAdresiDuzenle before it replaces the configured one.
    if (adres) ia.webAdresi = qx::webAdresiDuzenle(*adres);

    const qx::SurumDurumu s = qx::surumDenetle(k.programKlasoru(), ia.webAdresi);
    std::printf("Kurulu sürüm: %s\n", s.yerel.c_str());
    // An empty server version is shown as an unreachable server rather than raised as an error, so
    // the command still goes on to the notices.
    std::printf("Sunucudaki sürüm: %s\n", s.uzak.empty() ? "(sunucuya ulaşılamadı)" : s.uzak.c_str());
    if (s.yeniSurumVar) std::printf("%s\nİndirme sayfası: %s\n", s.etiket.c_str(), ia.indirmeSayfasi().c_str());

    // Notices are checked only when the bordro folder exists, and that folder is passed to each
    // check. The disk serial number is passed along as the installation number.
    if (std::filesystem::is_directory(k.bordroKlasoru())) {
        const std::string kurulumNo = qx::DiskSeriNo();
        for (qx::DuyuruTuru t : {qx::DuyuruTuru::Program, qx::DuyuruTuru::Genel, qx::DuyuruTuru::Ozel}) {
            const qx::Duyuru d = qx::duyuruDenetle(t, ia.webAdresi, k.bordroKlasoru(), kurulumNo, qx::bugun());
            // Only notices whose check sets goster are printed, one line each with marker, subject
            // and page address.
            if (d.goster) std::printf("%s: %s  (%s)\n", d.isaret.c_str(), d.konu.c_str(), d.sayfa.c_str());
        }
    }
    return 0;
}

const qxcli::KomutKaydi kayit({"guncelleme", "Yeni sürümü ve duyuruları web sunucusunda denetler", kYardim,
                               calistir});

}  // namespace
