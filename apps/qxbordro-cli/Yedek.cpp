// qxbordro-cli yedek: the whole data folder packed into one .tar.gz archive, checked by
// reading it back.
#include <cstdio>
#include <filesystem>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "mail/Arsiv.h"
#include "tables/Klasorler.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli yedek [--kok KLASÖR] [--hedef DOSYA]\n"
    "\n"
    "Ana veri klasörünü (Bordro: ortak tablolar ve bütün kurum klasörleri) tek bir\n"
    "sıkıştırılmış tar arşivine yazar ve arşivi baştan sona okuyarak denetler. Hedef\n"
    "verilmezse program klasörüne \"Yedek-YYYYAAGG.tar.gz\" adıyla yazılır. Yarım kalan\n"
    "tablo işlemlerinin geçici dosyaları yedeğe alınmaz.";

// Options are read and closed with bitir before anything is opened. The password check in
// anaVeriAc comes before the target is chosen, so no archive is started without it.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto hedef = a.secenek("--hedef");
    a.bitir();
    const qx::Klasorler k{std::filesystem::path(kok)};
    // The password guards the data: a backup is a copy of all of it.
    qxcli::anaVeriAc(k);
    const qx::Tarih b = qx::bugun();
    // Without --hedef the archive goes into the program folder, under a name built from today's
    // year, month and day.
    const std::filesystem::path dosya =
        hedef ? std::filesystem::path(*hedef) : k.programKlasoru() / qx::yedekDosyaAdi(b.yil, b.ay, b.gun);
    // The path is made absolute first because a bare name such as "x.tar.gz" has an empty parent
    // path. is_directory would reject that empty path, although the current folder exists.
    const auto ust = std::filesystem::absolute(dosya).parent_path();
    if (!std::filesystem::is_directory(ust)) throw qx::Hata("Yedek dosyasının klasörü yok: \"" + ust.string() + "\".");
    // Only the data folder from bordroKlasoru is archived. The returned entries carry a size each,
    // and they feed the count and the byte total in the report.
    const auto icerik = qx::klasoruArsivle(k.bordroKlasoru(), dosya);
    // The sizes are summed in a long long, so the reported total can pass 2 GB without
    // overflowing.
    long long toplam = 0;
    for (const auto& o : icerik) toplam += o.boyut;
    std::printf("Yedek yazıldı ve denetlendi: %s (%zu dosya, %lld bayt)\n", dosya.string().c_str(), icerik.size(),
                toplam);
    return 0;
}

const qxcli::KomutKaydi kayit({"yedek", "Veri klasörünü tek bir .tar.gz arşivine yedekler", kYardim, calistir});

}  // namespace
