// qxbordro-cli kurum liste|ekle: the institutions menu from the shell: the institutions
// found, and a new institution created from the templates.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/KurumAcma.h"

namespace qxcli {
// Declared here so that this command can open the shell with only a root folder and an optional
// institution.
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok, const std::optional<std::string>& kurum);
}

namespace {

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto ad = a.secenek("--ad");
    // The year defaults to the current year; it is used only by "ekle", for the name of the
    // personnel table.
    const int yil = a.tamsayi("--yil", qx::bugun().yil);
    a.bitir();
    const auto k = a.konumlular();
    // With no positional word the subcommand is "liste"; a second word is an error rather than
    // being ignored.
    const std::string alt = k.empty() ? std::string("liste") : k.front();
    if (k.size() > 1) throw qx::Hata("Fazladan argüman: \"" + k[1] + "\"");
    if (alt != "liste" && alt != "ekle")
        throw qx::Hata("kurum liste ya da kurum ekle yazınız: \"" + alt + "\"");

    // The shell is opened with no institution chosen, because "ekle" creates one and "liste" shows
    // all of them.
    auto kabuk = qxcli::kabukAc(kok, std::nullopt);
    if (alt == "ekle") {
        if (!ad) throw qx::Hata("Yeni kurumun adını --ad ile veriniz.");
        // varOlanKlasor reports the case where the institution's tables were already in its
        // folder, so only the institution row was added. The message printed below tells that case
        // apart.
        const qx::YeniKurum y = qx::yeniKurumAc(kabuk->bordro(), kabuk->klasorler(), *ad, yil);
        if (y.varOlanKlasor)
            std::printf("Kurum, tabloları klasöründe zaten bulunduğu için hiçbir dosya "
                        "kopyalanmadan eklendi: %s\n",
                        y.DaireAdi.c_str());
        else
            std::printf("Yeni kurum hazırlandı: %s\n", y.DaireAdi.c_str());
        std::printf("Klasör: %s\n", kabuk->klasorler().kurumKlasoru(y.KlasorAdi).string().c_str());
        // The institutions are reloaded before the list below, so the new institution appears in
        // the output of "ekle".
        kabuk->kurumlariYenile();
    } else if (ad) {
        // --ad is accepted only by "ekle"; under "liste" it is refused rather than ignored.
        throw qx::Hata("--ad yalnız \"kurum ekle\" ile kullanılır.");
    }
    // Both subcommands end by printing the list, numbered from 1 in the shell's order.
    const auto& liste = kabuk->KurumKlasorleri();
    if (liste.empty()) std::printf("Personel tablosu olan kurum yok.\n");
    for (std::size_t i = 0; i < liste.size(); ++i)
        std::printf("%2zu  %-15s  %s\n", i + 1, liste[i].KlasorAdi.c_str(),
                    liste[i].DaireAdi.c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({
    "kurum",
    "Kurumları listeler, şablonlardan yeni kurum açar",
    "Kullanım: qxbordro-cli kurum liste [--kok KLASÖR]\n"
    "          qxbordro-cli kurum ekle [--kok KLASÖR] --ad \"KURUMUN ADI\" [--yil YIL]\n"
    "\n"
    "liste: Kurum Seç menüsündeki kurumları (personel tablosu olan klasörler) sırasıyla\n"
    "       klasör adı ve kurum adıyla yazar.\n"
    "ekle:  adı 10 karakterden uzun yeni bir kurum açar: klasör adı, adın kısaltmasının\n"
    "       harf ve rakamları ile iki basamaklı bir sayıdır (AtaIlkOku01). Şablon tablolar\n"
    "       (PerBil.DB, KesintiDB, TerfiBrd.DB, ...) boşaltılarak kopyalanır, personel\n"
    "       tablosu Per<YIL>.DB olur (öntanımlı bu yıl). Aynı adda kurum varsa hiçbir şey\n"
    "       yapılmaz; yarıda kalan bir kurum klasörü bırakılmaz. Kurum satırı kaybolmuş,\n"
    "       personel tabloları duran bir klasör bulunursa dosyalara dokunulmadan yalnız\n"
    "       kurum satırı eklenir.",
    calistir,
});

}  // namespace
