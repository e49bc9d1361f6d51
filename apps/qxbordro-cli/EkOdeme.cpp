// qxbordro-cli ek-odeme: the EkOdeme side payroll.
#include "Komutlar.h"
#include "YanBordroKomutu.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ek-odeme [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                [--saat PERKODU:YUZDE ...]\n"
    "                                [--secili] [--pdf DOSYA] [--metin DOSYA] [--kaydetme] [--json DOSYA]\n"
    "                                [--banka ANAHTAR [--klasor KLASÖR]] [--kesinti] [--uzerine-yaz] [--banka-listesi DOSYA]\n"
    "\n"
    "Ek ödeme bordrosu: EkOdeme% x EnYukMemAyl / 100; damga vergisi ve kişinin sendikasının\n"
    "aidatı kesilir. Personel tablosuna sonuç yazılmaz, ödeme emri satırı yoktur.\n"
    "\n"
    "  --saat PERKODU:YUZDE   kişinin ek ödeme oranını yazar (en çok iki ondalık); birden çok\n"
    "                         verilebilir\n"
    "\n"
    "  --kok             veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum           kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --ay, --yil       bordro dönemi; dönemin personel tablosu (PerYYYY.DB) açılmış olmalıdır\n"
    "  --secili          \"Seçtiklerimi Yazdır\": yalnızca ana ekranda seçilen (J) personel\n"
    "  --pdf, --metin    bordroyu PDF ve/veya metin olarak yazar\n"
    "  --kaydetme        hiçbir tabloya yazmadan yalnızca hesaplar\n"
    "  --banka ANAHTAR   banka dosyasını yazar (anahtarlar aşağıda), --klasor KLASÖR içine\n"
    "                    (varsayılan: kurum klasörü)\n"
    "  --kesinti         \"Kesintileri  Düş\": KesintileriGos açıkken mutemet kesintisini düşer\n"
    "                    (ilaç ve muayene katılım payı düşülmez)\n"
    "  --banka-listesi F banka listesi (.txt uzantısıyla metin, başka uzantıyla PDF)\n"
    "  --json F          her kişinin brüt, matrah, vergiler, net ve tabloya yazılanlarıyla\n"
    "                    toplamlar\n"
    "\n"
    "Banka anahtarları: 1..10.";

const qxcli::KomutKaydi kayit({"ek-odeme", "Ek ödeme bordrosu: oranlar, hesap, PDF, banka listesi ve dosyası", kYardim, [](qxcli::Argumanlar& a) {
                                   return qxcli::yanBordroCalistir(qx::YanBordro::EkOdeme, a);
                               }});

}  // namespace
