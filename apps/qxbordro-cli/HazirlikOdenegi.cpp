// qxbordro-cli hazirlik-odenegi: the education-year preparation allowance payroll of an
// institution: the list, the nets for the bank list and the voucher lines 500-599.
#include "promotions/EgitimOdenegi.h"

#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli hazirlik-odenegi [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                        --tutar N [--secili] [--pdf DOSYA]\n"
    "                                        [--metin DOSYA] [--kaydetme]\n"
    "\n"
    "Eğitim-Öğretime Hazırlık Ödeneği bordrosunu hazırlar: ek ders durumu D, E ya da Y ile\n"
    "başlayan personele tutarın EgOdOrani yüzdesini öder, damga vergisini keser, netleri\n"
    "FarkNetUcr alanına (ödenmeyenlerde 0), ödeme emri satırlarını (NakitBil.DB 500-599)\n"
    "yazar. --tutar \"Ödenek Tutarı\" kutusudur: 400, 412,50 gibi bir tutar.\n"
    "--kaydetme hiçbir tabloya yazmadan yalnızca listeyi hazırlar.";

using qxcli::para;

// Every option is read before bitir so that an unknown one fails first. The period, the amount and
// the output paths are checked before the institution is opened, so a bad argument stops the
// command before any table is touched.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    qx::EgitimOdenegiSecenekleri s;
    const std::string tutar = a.gerekli("--tutar");
    s.seciliPersonel = a.bayrak("--secili");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    // Saving is on unless --kaydetme is given; the option is a flag with no value.
    s.kaydet = !a.bayrak("--kaydetme");
    a.bitir();
    qxcli::donemDenetle(ay, yil);
    // The amount text is parsed only after bitir, so an unknown option is reported before a
    // malformed amount; the usage text allows forms such as 400 or 412,50.
    s.tutar = qx::odenekTutariOku(tutar);
    // The output paths are checked before the payroll runs, so an unwritable file fails before the
    // results are saved.
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::EgitimOdenegiSonucu r =
        qx::egitimOdenegiCalistir(*k.bordro, *k.veri, k.kurumAdi, k.p, ay, yil, s);
    // The requested files are written before the summary is printed; with neither --pdf nor
    // --metin given, only the summary appears.
    qxcli::belgeYaz(r.belge, pdf, metin);
    std::printf("Eğitime Hazırlık Ödeneği Bordrosu  %s / %d  (%s)\n", qx::AyAdi(ay).c_str(), yil,
                k.p.DaireAdi.c_str());
    std::printf("  Ödenek tutarı       %s\n", para(s.tutar).c_str());
    std::printf("  Listelenen kişi     %zu\n", r.satirlar.size());
    std::printf("  Ödenek toplamı      %s\n", para(r.odenekToplami).c_str());
    std::printf("  Damga vergisi       %s\n", para(r.damgaToplami).c_str());
    std::printf("  Net ödenecek        %s\n", para(r.netToplami).c_str());
    // The payment-order line count and the zeroed count exist only when the results were saved.
    // With --kaydetme only the totals and the person count are printed.
    if (r.kaydedildi)
        std::printf("  Ödeme emri satırı   %d (ödenmeyen %ld kişinin FarkNetUcr'i 0)\n",
                    r.nakitSatiri, r.sifirlananKisi);
    else
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({"hazirlik-odenegi",
                               "Eğitime hazırlık ödeneği bordrosu: PDF/metin, ödeme emri satırları",
                               kYardim, calistir});

}  // namespace
