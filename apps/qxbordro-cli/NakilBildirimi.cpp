// qxbordro-cli nakil-bildirimi: the transfer notification of one person, to PDF or text.
#include "lists/NakilBildirimi.h"

#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "lists/Listeler.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace {

// Reads every option before `a.bitir()` and only then validates the month and output, opens the
// institution and looks up the person. This order is needed because the given notification fields
// can be applied only after the person's defaults exist.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const int kisi = a.tamsayi("--kisi");
    // Each entry pairs an option name with a pointer to the `std::string` member of
    // `NakilBilgileri` that it sets. One loop can then read all sixteen text options, and adding
    // an option means adding one row here.
    struct Secenek {
        const char* ad;
        std::string qx::NakilBilgileri::*alan;
    };
    const Secenek secenekler[] = {
        {"--yeni-gorev-yeri", &qx::NakilBilgileri::yeniGorevYeri},
        {"--yeni-gorevi", &qx::NakilBilgileri::yeniGorevi},
        {"--maas-derece", &qx::NakilBilgileri::maasDerece},
        {"--maas-kademe", &qx::NakilBilgileri::maasKademe},
        {"--maas-ek-gosterge", &qx::NakilBilgileri::maasEkGosterge},
        {"--mu-derece", &qx::NakilBilgileri::muDerece},
        {"--mu-kademe", &qx::NakilBilgileri::muKademe},
        {"--mu-ek-gosterge", &qx::NakilBilgileri::muEkGosterge},
        {"--atama-tarihi", &qx::NakilBilgileri::atamaTarihi},
        {"--teblig-tarihi", &qx::NakilBilgileri::tebligTarihi},
        {"--yillik-izin", &qx::NakilBilgileri::yillikIzin},
        {"--ayrilis-tarihi", &qx::NakilBilgileri::ayrilisTarihi},
        {"--hak-kazanma-tarihi", &qx::NakilBilgileri::hakKazanmaTarihi},
        {"--giyecek", &qx::NakilBilgileri::giyecek},
        {"--yolluk", &qx::NakilBilgileri::yolluk},
        {"--aciklama", &qx::NakilBilgileri::aciklama},
    };
    std::vector<std::pair<std::string qx::NakilBilgileri::*, std::string>> verilen;
    for (const auto& s : secenekler)
        if (auto v = a.secenek(s.ad)) verilen.emplace_back(s.alan, *v);
    const bool tasinir = a.bayrak("--tasinir-kaydi-yok");
    const bool matrah = a.bayrak("--matrah-yazdirma");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    // Every option this command knows has been read by this point.
    a.bitir();
    // Only the month is range-checked here; the year is passed on as given.
    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    qxcli::ciktiDenetle(pdf, metin, true);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    qx::ListeBaglami b{*k.bordro, *k.veri, k.kurumAdi, k.p, ay, yil};
    const std::string dosya = qx::PersonelDosyaAdi(yil);
    if (!k.veri->varMi(dosya)) throw qx::Hata("Personel tablosu \"" + dosya + "\" bulunamadı.");
    // The cursor filters the personnel table of year `yil` on `PerKodu`. If `ilk()` is false, no
    // row matched and the command stops before building anything.
    qx::Imlec per(*k.veri, dosya, "PerKodu = " + std::to_string(kisi));
    if (!per.ilk())
        throw qx::Hata("Personel kodu " + std::to_string(kisi) + " olan kişi bulunamadı.");
    // Defaults come from the person's row, with today's date in dotted form. According to the help
    // text, this gives today's grades and steps and a departure date of today.
    qx::NakilBilgileri n = qx::nakilVarsayilanlari(per, qx::bugun().noktali());
    // Writes each given value through its member pointer. For example, `--aciklama X` sets
    // `n.aciklama` to "X" over whatever default it had.
    for (const auto& [alan, deger] : verilen) n.*alan = deger;
    // The two flags are always written, so leaving them out sets them to false rather than keeping
    // a default.
    n.tasinirKaydiYok = tasinir;
    n.matrahYazdirma = matrah;
    const qx::rapor::Belge belge = qx::nakilBildirimi(b, kisi, n);
    qxcli::belgeYaz(belge, pdf, metin);
    // The summary line shows the sub-heading of the document's first table.
    std::printf("Personel Nakil Bildirimi: %s\n", belge.tablolar.front().altBaslik.c_str());
    return 0;
}

// Registers the command at namespace scope with its name, one-line summary, help text and handler
// `calistir`.
const qxcli::KomutKaydi kayit{{
    "nakil-bildirimi",
    "Bir personelin nakil bildirimini hazırlar",
    "Kullanım: qxbordro-cli nakil-bildirimi [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                 --kisi PERKODU [--pdf DOSYA] [--metin DOSYA] [seçenekler]\n"
    "\n"
    "Başka bir göreve atanan kişinin nakil bildirimi (tek sayfa). Buradaki bilgiler\n"
    "yazdırılır, hiçbir tabloya kaydedilmez. Verilmeyenler ekrandaki gibi başlar: derece,\n"
    "kademe ve ek göstergeler kişinin bugünküleri, ayrılış tarihi bugün.\n"
    "\n"
    "  --yeni-gorev-yeri METİN    --yeni-gorevi METİN\n"
    "  --maas-derece N  --maas-kademe N  --maas-ek-gosterge N\n"
    "  --mu-derece N    --mu-kademe N    --mu-ek-gosterge N       (müktesep)\n"
    "  --atama-tarihi T  --teblig-tarihi T  --ayrilis-tarihi T  --hak-kazanma-tarihi T\n"
    "  --yillik-izin METİN  --giyecek METİN  --yolluk METİN  --aciklama METİN\n"
    "  --tasinir-kaydi-yok        \"TAŞINIR  KAYDI  YOKTUR\" yazılır\n"
    "  --matrah-yazdirma          süre gelen matrah yerine SAY 2000 notu yazılır",
    calistir,
}};

}  // namespace
