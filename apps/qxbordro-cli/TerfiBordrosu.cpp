// qxbordro-cli terfi-bordrosu: the month's promotion payroll of an institution, printed to
// PDF and/or as text; printing stores the results unless --kaydetme (a preview).
#include "promotions/TerfiBordrosu.h"

#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"

namespace {

// The help text for this command. It names the tables that printing writes and the two screen
// boxes the options stand for.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli terfi-bordrosu [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                      [--secili] [--pdf DOSYA] [--metin DOSYA]\n"
    "                                      [--kaydetme] [--ilksan-kesme H|E] [--artis-damga-yok]\n"
    "\n"
    "Terfi bordrosunu hazırlar: bordrodaki personelin (ya da --secili ile seçilenlerin) terfi\n"
    "satırlarını (TerfiBrd.DB) hesaplar, her satırı, kişi toplamını ve sayfa sonlarında genel\n"
    "toplamları basar. Yazdırılan bordro (varsayılan) FarkNetUcr, DigVeEsT, IlksanKes ve\n"
    "Kesinti.DB'deki Trd/Trk tutarlarını kaydeder, ödeme emri satırlarını doldurur;\n"
    "terfisi olmayan kişilerin bu tutarları "
    "sıfırlanır. --kaydetme önizlemedir: hiçbir tabloya yazılmaz.\n"
    "\n"
    "  --ilksan-kesme H   \"Terfilerden  İlksan  Kesme \" kutusu kapalı (varsayılan E: açık)\n"
    "  --artis-damga-yok  \"Terfilerde %100 Artıştan Damga Kesilmesin\" kutusu açık";

using qxcli::para;

// Reads every option, checks them, opens the institution and runs the promotion payroll once. It
// then writes the document to the requested outputs and prints a summary of the totals.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    qx::TerfiBordrosuSecenekleri s;
    s.seciliPersonel = a.bayrak("--secili");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    // Saving is the default; --kaydetme turns the run into a preview.
    s.kaydet = !a.bayrak("--kaydetme");
    // Without --ilksan-kesme the box counts as on ("E"). The value is checked only after bitir,
    // and lowercase "e" or "h" is rejected.
    const std::string ilksan = a.secenek("--ilksan-kesme").value_or("E");
    s.artisDamgaKesme = a.bayrak("--artis-damga-yok");
    a.bitir();
    if (ilksan != "E" && ilksan != "H") throw qx::Hata("--ilksan-kesme E ya da H olmalıdır.");
    s.terfiIlksanKesme = ilksan == "E";
    // The period and the output paths are checked before the institution is opened.
    qxcli::donemDenetle(ay, yil);
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::TerfiBordrosuSonucu r =
        qx::terfiBordrosunuCalistir(*k.bordro, *k.veri, k.p, ay, yil, s);
    // The document is written whether or not the results were saved, so a preview still yields its
    // PDF or text.
    qxcli::belgeYaz(r.belge, pdf, metin);

    // T holds the totals over all people in the result.
    const qx::MaasSonucu& T = r.toplamlar.Toplam;
    std::printf("Terfi  Bordrosu  %s / %d  (%s)\n", qx::AyAdi(ay).c_str(), yil, k.p.DaireAdi.c_str());
    std::printf("  Terfisi olan kişi   %ld\n", r.kisiSayisi);
    std::printf("  Terfi satırı        %ld\n", r.satirSayisi);
    std::printf("  Sayfa               %zu\n", r.belge.sayfalar.size());
    std::printf("  Hak ediş toplamı    %s\n", para(T.HakEdisTop).c_str());
    std::printf("  Kesinti toplamı     %s\n", para(T.KesintiTop).c_str());
    std::printf("  Net ödenecek        %s\n", para(T.NetMaas).c_str());
    // The saved lines follow r.kaydedildi, the result's own flag, rather than the option that
    // asked for saving.
    if (r.kaydedildi) {
        std::printf("  Kaydedilen kişi     %ld (sıfırlanan %ld)\n", r.kaydedilenKisi,
                    r.sifirlananKisi);
        std::printf("  Ödeme emri satırı   %d\n", r.odemeEmriSatiri);
    } else {
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    }
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({"terfi-bordrosu",
                               "Terfi bordrosu: PDF/metin, yazdırılınca sonuçların kaydı",
                               kYardim, calistir});

}  // namespace
