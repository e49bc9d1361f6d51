// qxbordro-cli maas-bordrosu: the month's payroll of an institution, printed to PDF and/or
// as text, with the results saved and the payment-order lines filled.
#include "payroll/MaasBordrosu.h"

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
#include "report/model/Belge.h"
#include "store/Depo.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli maas-bordrosu --kok KLASÖR [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                     [--secili] [--kip aylik|fark14|ozelfark]\n"
    "                                     [--pdf DOSYA] [--metin DOSYA] [--kaydetme]\n"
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
    "  --kaydetme  hiçbir tabloya yazmadan yalnızca bordroyu hazırlar";

std::string para(double x) { return qx::SayiBicimle("#,##0.00", x); }

int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = a.gerekli("--kok");
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const bool secili = a.bayrak("--secili");
    const std::string kip = a.secenek("--kip").value_or("aylik");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const bool kaydetme = a.bayrak("--kaydetme");
    a.bitir();

    qx::BordroModu mod;
    if (kip == "aylik")
        mod = qx::BordroModu::Aylik;
    else if (kip == "fark14")
        mod = qx::BordroModu::Fark14;
    else if (kip == "ozelfark")
        mod = qx::BordroModu::OzelFark;
    else
        throw qx::Hata("Bilinmeyen bordro kipi: \"" + kip +
                       "\" (aylik, fark14 ya da ozelfark olmalı).");
    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    if (yil < 1900 || yil > 9999) throw qx::Hata("Yıl dört haneli olmalıdır.");
    // A file that cannot be written is refused before anything is saved.
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum kurumu = qxcli::kurumAc(kokMetni, kurum);
    const qx::Parametreler& p = kurumu.p;
    qx::Depo& veri = *kurumu.veri;

    qx::Hesapla motor(p);
    motor.AylikVarsayilanlar();
    qx::BordroModuAyarla(motor, mod);
    qx::MaasBordrosuSecenekleri s;
    s.seciliPersonel = secili;
    s.hesaplariKaydet = !kaydetme;
    s.odemeEmriDoldur = !kaydetme;
    const qx::MaasBordrosuSonucu sonuc = qx::MaasBordrosuHazirla(veri, p, ay, yil, motor, s);

    qxcli::belgeYaz(sonuc.belge, pdf, metin);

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
    if (s.odemeEmriDoldur) std::printf("  Ödeme emri satırı   %d\n", sonuc.odemeEmriSatiri);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit(
    {"maas-bordrosu",
     "Ayın maaş bordrosunu hazırlar: PDF/metin, sonuçların kaydı, ödeme emri satırları", kYardim,
     calistir});

}  // namespace
