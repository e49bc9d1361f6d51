// qxbordro-cli maas-bordrosu: the month's payroll of an institution, printed to PDF and/or
// as text, with the results saved and the payment-order lines filled.
#include "payroll/MaasBordrosu.h"

#include <cmath>
#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "engine/GuncelHukuk.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/FarkBordrosuAyarlari.h"
#include "payroll/MaasBordroEkrani.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "shell/BosBelge.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli maas-bordrosu [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                     [--secili] [--kip aylik|fark14|ozelfark]\n"
    "                                     [--pdf DOSYA] [--metin DOSYA] [--kaydetme]\n"
    "                                     [--fark-gun N] [--ay-gun N] [--fark-net-yuzde P]\n"
    "                                     [--dahil KALEMLER] [--haric KALEMLER]\n"
    "\n"
    "Ayın maaş bordrosunu hazırlar: maaşı alan personeli (ya da --secili ile ana ekranda\n"
    "seçilenleri) hesaplar, bordroyu PDF dosyasına (--pdf) ve/veya metin olarak (--metin)\n"
    "yazar, her kişinin sonuçlarını personel tablosuna ve Kesinti.DB'ye kaydeder, ödeme emri\n"
    "satırlarını (NakitBil.DB) doldurur ve toplamları gösterir.\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --ay, --yil bordro dönemi; dönemin personel tablosu (PerYYYY.DB) açılmış olmalıdır\n"
    "  --kip       aylik (varsayılan), fark14 (14 günlük fark), ozelfark (özel fark)\n"
    "  --kaydetme  hiçbir tabloya yazmadan yalnızca bordroyu hazırlar\n"
    "\n"
    "Fark bordroları (--kip fark14|ozelfark) ekrandaki fark ayarlarıyla hesaplanır:\n"
    "  --fark-gun        Farka Esas Gün Sayısı (1-360; varsayılan 14, özel farkta ayın günü)\n"
    "  --ay-gun          Bu Ayın Gün Sayısı (1-90; varsayılan ayın gün sayısı; yalnız bu\n"
    "                    bordro için, parametre tablosu değişmez)\n"
    "  --fark-net-yuzde  Faiz: netin bu yüzdesi eklenir (0-100)\n"
    "  --dahil, --haric  virgülle ayrılmış kalemler farka alınır / alınmaz, örneğin\n"
    "                    --dahil EmekliKesenegi,Artis --haric GelirVergisi\n"
    "                    Kalemler: Taban Gosterge EkGosterge Kidem IkinciGorev YanOdeme\n"
    "                    YabanciDil EkOdeme EkTazminat OzelHizTaz EgitimTaz AdaletTaz\n"
    "                    HakimTaz TemsilTaz GorevTaz YukYarTaz YargiTaz1 YargiTaz2\n"
    "                    FazlaMesai TayinBedeli AileYardimi CocukYardimi OzelSigorta\n"
    "                    VergiIadesi GelirVergisi DamgaVergisi LojmanKirasi EmekliKesenegi\n"
    "                    EmekliTazminati Artis AskerBorcu ParaCezasi Icra Kefalet Nafaka\n"
    "                    Ilksan KisiBorcu SendikaKesintisi Bes RaporKesintisi Ilac";

using qxcli::para;

// Every option is read before bitir; the mode and the difference options are checked only after
// that.
int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const bool secili = a.bayrak("--secili");
    const std::string kip = a.secenek("--kip").value_or("aylik");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const bool kaydetme = a.bayrak("--kaydetme");
    const auto farkGun = a.secenek("--fark-gun");
    const auto ayGun = a.secenek("--ay-gun");
    const auto netYuzde = a.secenek("--fark-net-yuzde");
    const auto dahil = a.secenek("--dahil");
    const auto haric = a.secenek("--haric");
    a.bitir();

    // Each mode sets two values: mod gives the printed title, and tur drives the calculation and
    // the difference settings.
    qx::BordroModu mod;
    qx::BordroTuruSecimi tur;
    if (kip == "aylik")
        mod = qx::BordroModu::Aylik, tur = qx::BordroTuruSecimi::Aylik;
    else if (kip == "fark14")
        mod = qx::BordroModu::Fark14, tur = qx::BordroTuruSecimi::Fark14;
    else if (kip == "ozelfark")
        mod = qx::BordroModu::OzelFark, tur = qx::BordroTuruSecimi::OzelFark;
    else
        throw qx::Hata("Bilinmeyen bordro kipi: \"" + kip +
                       "\" (aylik, fark14 ya da ozelfark olmalı).");
    // The period is checked before the institution is opened.
    qxcli::donemDenetle(ay, yil);
    // A file that cannot be written is refused before anything is saved.
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum kurumu = qxcli::kurumAc(kokMetni, kurum);
    const qx::Parametreler& p = kurumu.p;
    qx::Depo& veri = *kurumu.veri;

    // The difference payroll's settings, as the screen's dialog would give them.
    std::optional<qx::FarkAyarlari> fark;
    // Difference settings are made only for fark14 and ozelfark. They start from the parameters
    // and the period, and ozelfark has its own default.
    if (qx::farkTuruMu(tur)) {
        fark = qx::farkAyarlariVarsayilan(p, ay, yil, tur == qx::BordroTuruSecimi::OzelFark);
        // The whole text must be a base-10 integer from 1 to 100000. "14" passes, while "14g", ""
        // and "0" fail; the narrower ranges in the usage text are not checked here.
        auto gun = [](const std::string& ad, const std::string& m) {
            char* son = nullptr;
            const long n = std::strtol(m.c_str(), &son, 10);
            if (m.empty() || *son != '\0' || n < 1 || n > 100000)
                throw qx::Hata(ad + " bir gün sayısı olmalıdır: \"" + m + "\"");
            return static_cast<int>(n);
        };
        if (ayGun) {
            // In special-difference mode --ay-gun also sets the difference days. --fark-gun is
            // applied after it, so `--ay-gun 30 --fark-gun 10` gives 10 / 30.
            fark->buAyinGunSayisi = gun("--ay-gun", *ayGun);
            if (tur == qx::BordroTuruSecimi::OzelFark) fark->farkaEsGunSay = fark->buAyinGunSayisi;
        }
        if (farkGun) fark->farkaEsGunSay = gun("--fark-gun", *farkGun);
        if (netYuzde) {
            std::string m = *netYuzde;
            // Commas are turned into dots, so "2,5" reads as 2.5. The whole text must be consumed,
            // and infinity or NaN are refused.
            for (char& c : m)
                if (c == ',') c = '.';
            char* son = nullptr;
            fark->faiz = std::strtod(m.c_str(), &son);
            if (m.empty() || *son != '\0' || !std::isfinite(fark->faiz))
                throw qx::Hata("--fark-net-yuzde bir yüzde olmalıdır: \"" + *netYuzde + "\"");
        }
        if (dahil) qx::farkKutulariniSec(*fark, *dahil, true);
        // --haric is applied after --dahil, so the false setting is processed last.
        if (haric) qx::farkKutulariniSec(*fark, *haric, false);
        // The combined settings are checked once, after every override has been applied.
        qx::farkAyarlariDenetle(*fark);
    } else if (farkGun || ayGun || netYuzde || dahil || haric) {
        throw qx::Hata(
            "--fark-gun, --ay-gun, --fark-net-yuzde, --dahil ve --haric yalnız fark "
            "bordrolarında (--kip fark14 ya da ozelfark) kullanılır.");
    }

    qx::MaasBordrosuSecenekleri s;
    s.seciliPersonel = secili;
    // --kaydetme turns off both saving the results and filling the payment-order lines.
    s.hesaplariKaydet = !kaydetme;
    s.odemeEmriDoldur = !kaydetme;
    // The outputs are written before the results are saved: a PDF that cannot be written
    // leaves the tables as they were.
    bool yazildi = false;
    // The payroll calls this hook with the finished document just before it saves. yazildi records
    // that files now exist on disk.
    s.kaydetmedenOnce = [&](const qx::rapor::Belge& b) {
        qxcli::belgeYaz(b, pdf, metin);
        yazildi = true;
    };
    qx::MaasBordrosuSonucu sonuc;
    try {
        sonuc = qx::bordroyuCalistir(*kurumu.bordro, veri, p, ay, yil, tur, fark, s);
    } catch (...) {
        // Saving failed after the outputs were written: they would show a payroll that
        // was never saved.
        for (const auto& f : {pdf, metin}) {
            std::error_code ec;
            if (yazildi && f) std::filesystem::remove(*f, ec);
        }
        throw;
    }
    // With nobody on the payroll the hook was never reached, so the files asked for do not exist;
    // the exit code is still 0.
    if (sonuc.kisiSayisi == 0) {
        // No empty payroll page: the files asked for are not written.
        std::printf("%s\n", qx::kListelenecekKayitYok);
        return 0;
    }

    // The printed figures come from the grand total of all persons in the payroll.
    const qx::MaasSonucu& T = sonuc.toplamlar.Toplam;
    std::printf("%s  %s / %d  (%s)\n", qx::bordroModuBasligi(mod), qx::AyAdi(ay).c_str(), yil,
                p.DaireAdi.c_str());
    std::printf("  Personel            %ld\n", sonuc.kisiSayisi);
    std::printf("  Bordro satırı       %ld\n", sonuc.satirSayisi);
    std::printf("  Sayfa               %zu\n", sonuc.belge.sayfalar.size());
    std::printf("  Hak ediş toplamı    %s\n", para(T.HakEdisTop).c_str());
    std::printf("  Kesinti toplamı     %s\n", para(T.KesintiTop).c_str());
    std::printf("  Gelir vergisi       %s\n", para(T.GelirVergisi).c_str());
    std::printf("  Damga vergisi       %s\n", para(T.DamgaVer).c_str());
    // The extra payment and the two tax exemption lines are printed only for years in which the
    // minimum-wage exemption applies.
    if (qx::AsgUcretIstisnasiVar(yil)) {
        std::printf("  İlave ödeme         %s\n", para(T.IlaveOdeme).c_str());
        std::printf("  GV istisnası        %s\n", para(T.GelirVergisiIstisnasi).c_str());
        std::printf("  DV istisnası        %s\n", para(T.DamgaVergisiIstisnasi).c_str());
    }
    std::printf("  Net ödenecek        %s\n", para(T.NetMaas).c_str());
    if (sonuc.kaydedildi)
        std::printf("  Kaydedilen kişi     %ld\n", sonuc.kaydedilenKisi);
    else
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    // The payment-order line count is printed whenever --kaydetme was not given.
    if (s.odemeEmriDoldur) std::printf("  Ödeme emri satırı   %d\n", sonuc.odemeEmriSatiri);
    if (fark)
        std::printf("  Fark günleri        %d / %d, faiz %%%s\n", fark->farkaEsGunSay,
                    fark->buAyinGunSayisi, qx::SayiBicimle("0.##", fark->faiz).c_str());
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit(
    {"maas-bordrosu",
     "Ayın maaş bordrosunu hazırlar: PDF/metin, sonuçların kaydı, ödeme emri satırları", kYardim,
     calistir});

}  // namespace
