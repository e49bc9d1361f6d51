// qxbordro-cli ana-ekran: the main screen's own commands from the shell: a person on or off
// the payroll, removed and brought back, the removed personnel, the personnel counts, the
// current person's summary, the column views (list or type into a cell), and the list
// itself: its search, the selection mark and the renumbering by name.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/PersonelKomutlari.h"
#include "shell/PersonelListesi.h"
#include "shell/SutunGorunumleri.h"
#include "store/Depo.h"

namespace qxcli {
// Opens the shell for the data root and the optional institution folder. Every subcommand below
// works on the store returned by its veri().
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok, const std::optional<std::string>& kurum);
}

namespace {

// Reads all options, requires exactly one positional subcommand and dispatches on it. Each branch
// works directly on the table of the already entered period.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const std::string yil = a.gerekli("--yil");
    const auto kisi = a.secenek("--kisi");
    const auto gorunum = a.secenek("--gorunum");
    const auto alan = a.secenek("--alan");
    const auto deger = a.secenek("--deger");
    const auto ara = a.secenek("--ara");
    const auto sira = a.secenek("--sira");
    a.bitir();
    const auto k = a.konumlular();
    // Zero subcommands and two or more subcommands are both refused with the list of valid names.
    if (k.size() != 1)
        throw qx::Hata("Bir alt komut veriniz: dahil, cikart, sil, gerial, silinenler, sayilar, "
                       "ozet, sutun, liste, sec, secim-iptal ya da sirala.");
    const std::string alt = k.front();

    auto kabuk = qxcli::kabukAc(kok, kurum);
    // The period is entered once, by "donem" with its checks (or on the screen); these
    // commands work on its table as it stands. Entering it again here would rebuild the
    // status marks and drop the selection being made, and a mere look at the counts of a
    // month not entered yet would roll the table over (in January into a new year's table).
    qx::Donem d = qx::donemOlustur(ay, yil);
    // Only the table's existence is checked, and the period is not entered. A month whose table
    // was never created fails here with the data folder in the message.
    if (!kabuk->veri().varMi(d.PerTabloAdi))
        throw qx::Hata(d.PerTabloAdi + " bulunamadı (" + kabuk->VeriKlasoru().string() + ").");
    // The year's gross minimum wage is filled into d because d is passed whole to
    // gorunumHucresiYaz when a cell is written.
    d.BrutAsgUcret = qx::BrutAsgUcretOku(kabuk->klasorler().ayarlarIni(), d.YilMetni, true);
    qx::Depo& veri = kabuk->veri();
    // The person code is parsed only by the subcommands that call this lambda. A missing --kisi
    // throws. std::stoll accepts a leading number, so "12ab" gives 12, while text with no leading
    // digits throws the person-code error.
    auto kisiKodu = [&]() -> int64_t {
        if (!kisi) throw qx::Hata("--kisi PERKODU veriniz.");
        try {
            return std::stoll(*kisi);
        } catch (...) {
            throw qx::Hata("--kisi bir personel kodu ister: \"" + *kisi + "\"");
        }
    };

    if (alt == "dahil") {
        qx::bordroyaDahilEt(veri, d.PerTabloAdi, kisiKodu(), kabuk->parametreler(), d.SeciliAy);
        std::printf("Bordroya dahil edildi.\n");
    } else if (alt == "cikart") {
        qx::bordrodanCikart(veri, d.PerTabloAdi, kisiKodu());
        std::printf("Bordrodan çıkartıldı.\n");
    } else if (alt == "sil") {
        qx::personeliSil(veri, d.PerTabloAdi, kisiKodu());
        std::printf("Personel silindi (nakil veya emekli); \"ana-ekran gerial\" ile geri alınır.\n");
    } else if (alt == "gerial") {
        qx::personeliGeriAl(veri, d.PerTabloAdi, kisiKodu());
        std::printf("Personel bordroya geri alındı.\n");
    } else if (alt == "silinenler") {
        std::printf("   NAKİL  veya  EMEKLİ  OLMUŞ  PERSONEL  LİSTESİ\n");
        // Lists each removed person as code, month and name, in the order silinenler returns them.
        for (const auto& s : qx::silinenler(veri, d.PerTabloAdi))
            std::printf("%6lld  %2d  %s %s\n", static_cast<long long>(s.PerKodu), s.Ay, s.Adi.c_str(),
                        s.SoyAdi.c_str());
    } else if (alt == "sayilar") {
        const qx::PersonelSayilari s = qx::personelSayilari(veri, d.PerTabloAdi);
        std::printf("                 PERSONEL  SAYILARI\n");
        // Prints one line per duty (Gorevi) with its head count, then the total from s.toplam.
        for (const auto& gs : s.gorevler)
            std::printf("%-30s %6lld\n", gs.Gorevi.c_str(), static_cast<long long>(gs.sayi));
        std::printf("%-30s %6lld\n", "Toplam", static_cast<long long>(s.toplam));
    } else if (alt == "ozet") {
        const qx::KisiOzeti o = qx::kisiOzeti(veri, d.PerTabloAdi, kisiKodu());
        std::printf("%s  (%s, %s)\n", o.AdiSoyadi.c_str(), o.Gorevi.c_str(), o.Durum.c_str());
        std::printf("Maaş derece/kademe %d/%d, gösterge %.0f, ek gösterge %.0f\n", o.MaDerece, o.MaKademe,
                    o.MaGosterge, o.MaEkGosterge);
        std::printf("Kazanılmış hak %d/%d, gösterge %.0f\n", o.MuDerece, o.MuKademe, o.MuGosterge);
        // The salary line appears only when a saved salary computation exists for the person, and
        // otherwise a note says there is none.
        if (o.hesaplandi)
            std::printf("Brüt %.2f  Kesintiler %.2f  Net %.2f  Bankaya %.2f\n", o.BrutMaas, o.Kesintiler,
                        o.NetMaas, o.NetMaasi);
        else
            std::printf("Kaydedilmiş maaş hesabı yok.\n");
    } else if (alt == "sutun") {
        if (!gorunum)
            throw qx::Hata("--gorunum banka, matrah, kesinti, nobet, iade ya da hizmet olmalı.");
        // A null result means the view name is unknown.
        const qx::SutunGorunumu* gr = qx::sutunGorunumuBul(*gorunum);
        if (!gr) throw qx::Hata("Bilinmeyen görünüm: \"" + *gorunum + "\"");
        if (alan || deger) {
            // --alan and --deger go together: giving only one of them is refused before anything
            // is written.
            if (!alan || !deger) throw qx::Hata("--alan ile --deger birlikte verilir.");
            // The cell is written before the listing is queried, so the printed rows already show
            // the new value and whatever it recomputed.
            qx::gorunumHucresiYaz(veri, d, kabuk->parametreler(), kisiKodu(), *alan, *deger);
        }
        // The first three columns are fixed, so the value of view column i is at satir[i + 3] in
        // every row.
        std::vector<std::string> sutunlar{"PerKodu", "Adi", "SoyAdi"};
        std::printf("%6s  %-30s", "Kod", "Adı Soyadı");
        for (const auto& s : gr->sutunlar) {
            sutunlar.push_back(s.alan);
            std::printf("  %s", s.baslik.c_str());
        }
        std::printf("\n");
        const std::string filtre =
            kisi ? "PerKodu = " + std::to_string(kisiKodu()) : std::string(qx::kPersonelListeFiltresi);
        // Rows come in SiraNo order, and PerKodu breaks ties.
        const qx::SorguSonucu r = veri.sec(d.PerTabloAdi, filtre, sutunlar, "SiraNo, PerKodu");
        for (const auto& satir : r.satirlar) {
            std::printf("%6lld  %-30s", static_cast<long long>(satir[0].tamsayi()),
                        (satir[1].metin() + " " + satir[2].metin()).c_str());
            for (std::size_t i = 0; i < gr->sutunlar.size(); ++i)
                std::printf("  %s", qx::gorunumDegerMetni(gr->sutunlar[i].alan, satir[i + 3]).c_str());
            std::printf("\n");
        }
    } else if (alt == "liste") {
        // The list as the main screen shows it, narrowed by a typed search text.
        const std::string filtre = qx::aramaFiltresi(ara.value_or(""));
        // The columns are read by position: 0 PerKodu, 1 SiraNo, 2 TerfiOzeti, 3 Adi, 4 SoyAdi.
        const qx::SorguSonucu r =
            veri.sec(d.PerTabloAdi, filtre, {"PerKodu", "SiraNo", "TerfiOzeti", "Adi", "SoyAdi"}, "SiraNo, PerKodu");
        for (const auto& satir : r.satirlar)
            std::printf("%6lld  %4lld  %-6s  %s %s\n", static_cast<long long>(satir[0].tamsayi()),
                        static_cast<long long>(satir[1].tamsayi()), satir[2].metin().c_str(),
                        satir[3].metin().c_str(), satir[4].metin().c_str());
        std::printf("%zu personel\n", r.satirlar.size());
    } else if (alt == "sec") {
        // The person is resolved through kisiImleci, and the code stored in the returned row is
        // the one toggled.
        const int64_t kod = qx::kisiImleci(veri, d.PerTabloAdi, kisiKodu())->tamsayi("PerKodu");
        const std::string yeni = qx::secimDegistir(veri, d.PerTabloAdi, kod);
        // The new mark decides the message: text that starts with 'J' means the person is now
        // selected, and anything else means the selection was removed.
        std::printf("%s\n", yeni.rfind('J', 0) == 0 ? "Personel seçildi." : "Personelin seçimi kaldırıldı.");
    } else if (alt == "secim-iptal") {
        // Uses the same search filter as "liste", so it clears the selection of exactly the people
        // that a list with the same --ara shows.
        const std::size_t n = qx::secimleriIptalEt(veri, d.PerTabloAdi, qx::aramaFiltresi(ara.value_or("")));
        std::printf("Seçimi kaldırılan personel: %zu\n", n);
    } else if (alt == "sirala") {
        const std::string s = sira.value_or("");
        qx::Siralama tur;
        // Maps --sira to a Siralama value. A missing or unknown value is refused, and the text is
        // echoed back.
        if (s == "soyadi") tur = qx::Siralama::SoyAdi;
        else if (s == "adi") tur = qx::Siralama::Adi;
        else if (s == "personelno") tur = qx::Siralama::PersonelNo;
        else throw qx::Hata("--sira soyadi, adi ya da personelno olmalı: \"" + s + "\"");
        // Renumbers SiraNo for the whole period table in the chosen order.
        qx::siraNoYenile(veri, d.PerTabloAdi, tur);
        std::printf("Sıra numaraları yeniden verildi.\n");
    } else {
        throw qx::Hata("Bilinmeyen alt komut: \"" + alt + "\"");
    }
    return 0;
}

// Registers "ana-ekran" with its summary, its help text and calistir.
const qxcli::KomutKaydi kayit({
    "ana-ekran",
    "Ana ekranın komutları: bordroya dahil/çıkart, sil/geri al, silinenler, sayılar, sütunlar",
    "Kullanım: qxbordro-cli ana-ekran ALTKOMUT [--kok KLASÖR] [--kurum KLASÖR_ADI] --ay AY --yil YIL ...\n"
    "  dahil|cikart|sil|gerial --kisi PERKODU   Durum Evet / Hayır / NakEm / Evet\n"
    "  silinenler                               nakil veya emekli olmuş personel\n"
    "  sayilar                                  bordrodaki personelin göreve göre sayıları\n"
    "  ozet --kisi PERKODU                      derece, gösterge, son kaydedilen brüt/net\n"
    "  sutun --gorunum banka|matrah|kesinti|nobet|iade|hizmet [--kisi K --alan ALAN --deger X]\n"
    "                                           görünümün sütunları; --alan/--deger ile bir\n"
    "                                           hücreye listedeki gibi yazar (yeniden hesaplar)\n"
    "  liste [--ara METİN]                      personel listesi; METİN ad ya da soyadı başı\n"
    "  sec --kisi PERKODU                       Personeli Seç / Seçme (TerfiOzeti 'J')\n"
    "  secim-iptal [--ara METİN]                listedeki herkesin seçimini kaldırır\n"
    "  sirala --sira soyadi|adi|personelno      SiraNo'yu Durum ve seçilen sıraya göre verir\n"
    "Bu komutlar döneme girmez: dönem \"donem\" komutuyla (ya da programda) girilmiş olmalı;\n"
    "seçimler bir sonraki dönem girişine kadar kalır (liste --secili ile kullanılır).",
    calistir,
});

}  // namespace
