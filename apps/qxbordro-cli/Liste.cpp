// qxbordro-cli liste: any monthly side list of a period by name, to PDF, text, CSV or Excel.
#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "lists/IadeBordrolari.h"
#include "lists/Listeler.h"
#include "lists/PersonelBildirimi.h"
#include "report/model/DisariAktar.h"
#include "shell/BosBelge.h"

namespace {

// The help is built at run time because its last part comes from the list definitions; a
// definition without a hazirla function is marked as not ready yet.
std::string yardim() {
    std::string y =
        "Kullanım: qxbordro-cli liste --ad ADI [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
        "                             [--secili] [--kisi PERKODU] [--sendika HARFLER]\n"
        "                             [--ilksan-hesap CÜMLE] [--asgari-ucret TUTAR]\n"
        "                             [--tablo1 S1;S2;S3;S4/T1;..;T4/E1;..;E4]\n"
        "                             [--pdf DOSYA] [--metin DOSYA] [--csv DOSYA] [--xlsx DOSYA]\n"
        "\n"
        "Dönemin aylık yan listesini hazırlar (maaş bordrosu önce alınmış olmalı). Kopya\n"
        "sayısı, ölçek ve sayfa altı mesajı listenin Liste Ayarları satırından okunur.\n"
        "CSV (UTF-8, \";\" ayraçlı, başlık satırlı) ve Excel dosyası her liste için aynı\n"
        "satırları ve tutarları taşır.\n"
        "\n"
        "  --ad            listenin adı (aşağıda)\n"
        "  --secili        yalnız seçili personel (TerfiOzeti 'J')\n"
        "  --sendika       sendika listesinde yazılacak sendika harfleri (varsayılan ABCDEFGHI)\n"
        "  --ilksan-hesap  İlksan yazısında sandığın hesabını bildiren cümle; ayar olarak da\n"
        "                  saklanır (Ayarlar.INI, [ILKSAN] HesapCumlesi) ve sonraki listeler onu kullanır\n"
        "  --kisi          maaş kartı yalnız bu personel kodu için (bu ay maaş alıyorsa)\n"
        "  --asgari-ucret  asgari geçim indirimi bordrosunun başlığındaki asgari ücretin\n"
        "                  yıllık brüt tutarı (verilmezse Ayarlar.INI'deki)\n"
        "  --tablo1        personel bildiriminin I nolu tablosu: dört personel sayısı, dört\n"
        "                  tahakkuk ve dört ele geçen toplamı (\";\" ile); kurum kaydına yazılır\n"
        "\n"
        "Listeler:\n";
    for (const auto& t : qx::listeTanimlari()) {
        // A line longer than the 200-byte buffer is cut by snprintf rather than overflowing it.
        char satir[200];
        std::snprintf(satir, sizeof satir, "  %-20s %s%s\n", t.ad, t.baslik,
                      t.hazirla ? "" : "  (henüz hazır değil)");
        y += satir;
    }
    return y;
}

// Every option is read before bitir; the checks that depend on the chosen list come afterwards.
int calistir(qxcli::Argumanlar& a) {
    const std::string ad = a.gerekli("--ad");
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const bool secili = a.bayrak("--secili");
    const auto sendika = a.secenek("--sendika");
    const auto hesap = a.secenek("--ilksan-hesap");
    // 0 is the value for "not given", so an explicit --kisi 0 is treated as no --kisi at all.
    const int kisi = a.tamsayi("--kisi", 0);
    const auto asgari = a.secenek("--asgari-ucret");
    const auto tablo1 = a.secenek("--tablo1");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const auto csv = a.secenek("--csv");
    const auto xlsx = a.secenek("--xlsx");
    a.bitir();

    const qx::ListeTanimi* t = qx::listeBul(ad);
    // An unknown name and a known but unfinished list give separate errors.
    if (!t) throw qx::Hata("Bilinmeyen liste: \"" + ad + "\" (adlar için: qxbordro-cli liste --help).");
    if (!t->hazirla) throw qx::Hata(std::string("\"") + t->baslik + "\" programda henüz hazır değil.");
    qxcli::donemDenetle(ay, yil);
    qxcli::ciktiDenetle(pdf, metin);
    // Spreadsheets need no PDF writer: only their folders are checked.
    qxcli::ciktiDenetle(std::nullopt, csv);
    qxcli::ciktiDenetle(std::nullopt, xlsx);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    // The context starts from the opened institution and the period; the steps below fill in the
    // optional parts.
    qx::ListeBaglami b{*k.bordro, *k.veri, k.kurumAdi, k.p, ay, yil};
    b.seciliPersonel = secili;
    if (sendika) b.sendikalar = *sendika;
    qx::listeAyarlariniOku(b, k.klasorler.ayarlarIni());
    if (hesap) {
        // The sentence is stored in Ayarlar.INI first and then read back, so this list uses the
        // stored form, as later lists will.
        qx::ilksanHesapCumlesiYaz(k.klasorler.ayarlarIni(), *hesap);
        b.ilksanHesapCumlesi = qx::ilksanHesapCumlesiOku(k.klasorler.ayarlarIni());
    }
    if (kisi != 0) {
        // --kisi is allowed only with the "maas-karti" list.
        if (std::string_view(t->ad) != "maas-karti") throw qx::Hata("--kisi yalnız maaş kartı için verilir.");
        b.kisi = kisi;
    }
    if (asgari) b.brutAsgUcretMetni = *asgari;
    if (tablo1) {
        if (std::string_view(t->ad) != "personel-bildirimi")
            throw qx::Hata("--tablo1 yalnız personel bildirimi için verilir.");
        // The table text is parsed and saved to the institution record before the list is
        // prepared, so the saving happens even though it is just an option of this list.
        qx::personelBildirimTablosuYaz(*k.bordro, k.kurumAdi, qx::personelBildirimTablosuCoz(*tablo1));
    }
    const qx::rapor::Belge belge = qx::listeHazirla(ad, b);
    // If the list has no pages, only a message is printed and no file is written; the exit code is
    // still 0.
    if (belge.sayfalar.empty()) {
        std::printf("%s: %s (%s / %d)\n", t->baslik, qx::kListelenecekKayitYok,
                    qx::AyAdi(ay).c_str(), yil);
        return 0;
    }
    qxcli::belgeYaz(belge, pdf, metin);
    // CSV and Excel are written from the same document as the PDF and the text, so their rows and
    // totals match.
    if (csv) qx::rapor::csvYaz(belge, *csv);
    if (xlsx) qx::rapor::xlsxYaz(belge, *xlsx);

    std::printf("%s  %s / %d  (%s)\n", t->baslik, qx::AyAdi(ay).c_str(), yil, k.p.DaireAdi.c_str());
    // For each table the row count is printed, then the total of each column marked as summed,
    // formatted as #,##0.00.
    for (const auto& tb : belge.tablolar) {
        std::printf("  %s: %zu kişi", tb.altBaslik.c_str(), tb.satirlar.size());
        for (std::size_t i = 0; i < tb.sutunlar.size(); ++i)
            if (tb.sutunlar[i].toplanir)
                std::printf(", %s %s", tb.sutunlar[i].baslik.c_str(),
                            qx::SayiBicimle("#,##0.00", tb.toplam(i)).c_str());
        std::printf("\n");
    }
    // %% prints a literal percent sign before the scale, for example "ölçek %100".
    std::printf("  Sayfa %zu, kopya %d, ölçek %%%d\n", belge.sayfalar.size(), belge.baski.kopya,
                belge.baski.olcek);
    return 0;
}

// The help string is kept at namespace scope because the registry stores only its c_str pointer.
// It is defined before kayit in this file, so it is built before the registration runs.
const std::string kYardim = yardim();
const qxcli::KomutKaydi kayit({"liste", "Aylık yan listeleri hazırlar (sendika, İlksan, icra, ...)",
                               kYardim.c_str(), calistir});

}  // namespace
