#pragma once
// The four side payroll commands (ek-ders, nobet, fazla-mesai, ek-odeme) share one run:
// hours typed in, the payroll computed, saved, printed, its bank list and bank file.
#include "Komutlar.h"
#include "sidepayrolls/YanBordro.h"

namespace qxcli {

int yanBordroCalistir(qx::YanBordro bordro, Argumanlar& a);

}  // namespace qxcli

// The options every side payroll command shares, for its help text (the payrolls with a
// payment order add QX_YAN_BORDRO_NAKIT_FISI).
#define QX_YAN_BORDRO_ORTAK_SECENEKLER \
    "  --kok             veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n" \
    "  --kurum           kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n" \
    "  --ay, --yil       bordro dönemi; dönemin personel tablosu (PerYYYY.DB) açılmış olmalıdır\n" \
    "  --secili          \"Seçtiklerimi Yazdır\": yalnızca ana ekranda seçilen (J) personel\n" \
    "  --pdf, --metin    bordroyu PDF ve/veya metin olarak yazar\n" \
    "  --kaydetme        hiçbir tabloya yazmadan yalnızca hesaplar\n" \
    "  --banka ANAHTAR   banka dosyasını yazar (anahtarlar aşağıda), --klasor KLASÖR içine\n" \
    "                    (varsayılan: kurum klasörü)\n" \
    "  --kesinti         \"Kesintileri  Düş\": KesintileriGos açıkken mutemet kesintisini düşer\n" \
    "                    (ilaç ve muayene katılım payı düşülmez)\n" \
    "  --banka-listesi F banka listesi (.txt uzantısıyla metin, başka uzantıyla PDF)\n" \
    "  --json F          her kişinin brüt, matrah, vergiler, net ve tabloya yazılanlarıyla\n" \
    "                    toplamlar\n" \
    "  --uzerine-yaz     aynı adlı bir banka dosyası varsa üzerine yazar\n"
#define QX_YAN_BORDRO_NAKIT_FISI \
    "  --nakit-fisi F    \"Nakit Fişi\": bordronun ödeme emri belgesi (PDF)\n"
