// qxbordro-cli banka-listesi: the monthly bank list of a period (one list per bank letter
// when the institution pays through several banks), to PDF and/or as text.
#include "payroll/BankaListesi.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "shell/BosBelge.h"

namespace {

// Help text for the bank list command.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli banka-listesi [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                     [--kip aylik|fark] [--birlesik] [--kesinti]\n"
    "                                     [--secili] [--pdf DOSYA] [--metin DOSYA]\n"
    "\n"
    "Dönemin aylık banka listesini hazırlar: kaydedilmiş net maaşlardan (maaş bordrosu\n"
    "önce alınmış olmalı) her kişinin IBAN'ı, aylığı, kesintisi ve hesabına yatacak net\n"
    "tutarı; toplamlar ve imzalar. Kurum birden çok bankayla çalışıyorsa her banka harfi\n"
    "için ayrı liste çıkar. Kopya sayısı, sayfa altı mesajı ve ölçek Liste Ayarları'ndaki\n"
    "\"Banka\" satırından okunur.\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --kip       aylik (NetMaasi, varsayılan) ya da fark (FarkNetUcr)\n"
    "  --birlesik  maaş ve fark birlikte (Birleşik Liste Al ( Maaş+Fark))\n"
    "  --kesinti   mutemet kesintisi yapılır (Kesinti  Yapılsın)\n"
    "  --secili    yalnız seçili personel (TerfiOzeti 'J')\n"
    "  --pdf       listeler tek PDF dosyasında, banka banka\n"
    "  --metin     listelerin metin dökümü";

using qxcli::para;

// Reads the options, checks the period and the outputs, prepares the lists, writes them as one
// document and prints a per-bank summary.
int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    qx::BankaListesiSecenekleri s;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    const std::string kip = a.secenek("--kip").value_or("aylik");
    s.birlesik = a.bayrak("--birlesik");
    s.kesintiYapilsin = a.bayrak("--kesinti");
    s.seciliPersonel = a.bayrak("--secili");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    a.bitir();

    // Exactly one of the two mode flags is set: aylik selects the monthly payroll and fark selects
    // the difference payroll.
    if (kip == "aylik") {
        s.aylikBordro = true;
        s.farkBordrosu = false;
    } else if (kip == "fark") {
        s.aylikBordro = false;
        s.farkBordrosu = true;
    } else {
        throw qx::Hata("--kip aylik ya da fark olmalı: \"" + kip + "\"");
    }
    // The period and the requested outputs are checked before the institution is opened.
    qxcli::donemDenetle(s.ay, s.yil);
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum kurumu = qxcli::kurumAc(kokMetni, kurum);
    const qx::Parametreler& p = kurumu.p;

    const qx::BankaListesiSonucu sonuc =
        qx::BankaListesiHazirla(*kurumu.bordro, *kurumu.veri, kurumu.kurumAdi, p, s);
    // They are not left out: they stand on the "Banka Harfi Eksik" list after the banks.
    for (const auto& b : sonuc.bankasizlar)
        std::fprintf(stderr,
                     "Uyarı: %s \"%s\" listesinde: banka harfi \"%s\" kurumun bankalarından "
                     "biri değil.\n",
                     b.adSoyad.c_str(), qx::kBankaHarfiEksik, b.bankaHarfi.c_str());
    // There is nothing to list only when no bank has a list and there is no missing-letter list
    // either.
    if (sonuc.listeler.empty() && !sonuc.harfiEksik) {
        std::printf("%s (%s / %d)\n", qx::kListelenecekKayitYok, qx::AyAdi(s.ay).c_str(), s.yil);
        return 0;
    }
    // All bank lists are merged into one document, and belgeYaz writes it to PDF and/or text.
    const qx::rapor::Belge belge = qx::bankaListeleriniBirlestir(sonuc);

    qxcli::belgeYaz(belge, pdf, metin);

    std::printf("AYLIK  BANKA  LİSTESİ  %s / %d  (%s)\n", qx::AyAdi(s.ay).c_str(), s.yil,
                p.DaireAdi.c_str());
    std::vector<const qx::BankaListesi*> listeler;
    for (const auto& l : sonuc.listeler) listeler.push_back(&l);
    // The summary goes through the banks in order and then the missing-letter list last, the same
    // order as the merged document.
    if (sonuc.harfiEksik) listeler.push_back(&*sonuc.harfiEksik);
    for (const qx::BankaListesi* lp : listeler) {
        const qx::BankaListesi& l = *lp;
        // A list whose letter is 0 is printed without the "X: " prefix.
        std::printf("  %s%s\n", l.harf ? (std::string(1, l.harf) + ": ").c_str() : "",
                    l.bankaAdi.c_str());
        std::printf("    Personel          %ld\n", l.kisiSayisi);
        std::printf("    Sayfa             %zu\n", l.belge.sayfalar.size());
        std::printf("    Aylık toplamı     %s\n", para(l.odenecekToplami).c_str());
        std::printf("    Kesinti toplamı   %s\n", para(l.kesintiToplami).c_str());
        std::printf("    Net toplamı       %s\n", para(l.netToplami).c_str());
    }
    // "%%" prints a literal percent sign before the scale, so a scale of 90 shows as "%90".
    std::printf("  Kopya %d, ölçek %%%d\n", belge.baski.kopya, belge.baski.olcek);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

// Registers "banka-listesi" with its summary, kYardim and calistir.
const qxcli::KomutKaydi kayit({"banka-listesi",
                               "Aylık banka listesini hazırlar (banka harfine göre ayrı listeler)",
                               kYardim, calistir});

}  // namespace
