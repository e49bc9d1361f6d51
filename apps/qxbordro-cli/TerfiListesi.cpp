// qxbordro-cli terfi-listesi: the monthly promotion list of an institution.
#include "promotions/AylikTerfiListesi.h"

#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "shell/BosBelge.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "report/model/DisariAktar.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli terfi-listesi [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                     [--secili] [--pdf DOSYA] [--metin DOSYA]\n"
    "                                     [--csv DOSYA] [--xlsx DOSYA]\n"
    "\n"
    "Aylık terfi listesini hazırlar: bordrodaki personelden (ya da --secili ile seçilenlerden)\n"
    "bu ay kıdemi, kademesi ya da derecesi değişenleri listeler. Hiçbir tabloya yazmaz.";

// Reads and checks the options, builds the monthly promotion list, writes it to each requested
// output and prints one line per listed person. No table is written.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const bool secili = a.bayrak("--secili");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const auto csv = a.secenek("--csv");
    const auto xlsx = a.secenek("--xlsx");
    a.bitir();
    // The period and the PDF/text paths are checked before the institution is opened.
    qxcli::donemDenetle(ay, yil);
    qxcli::ciktiDenetle(pdf, metin);
    // Spreadsheets need no PDF writer: only their folders are checked.
    qxcli::ciktiDenetle(std::nullopt, csv);
    // Passed in the second slot like csv, with the PDF slot empty.
    qxcli::ciktiDenetle(std::nullopt, xlsx);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::AylikTerfiListesiSonucu r =
        qx::aylikTerfiListesiniCalistir(*k.bordro, *k.veri, k.p, ay, yil, secili);
    // An empty list returns before any output is written, so no requested PDF, text, CSV or Excel
    // file is created.
    if (r.satirlar.empty()) {
        // As on the payroll screen: no page with only the headings, no file written.
        std::printf("Aylık Terfi Listesi: %s\n", qx::kListelenecekKayitYok);
        return 0;
    }
    // All four outputs are made from the one document r.belge.
    qxcli::belgeYaz(r.belge, pdf, metin);
    if (csv) qx::rapor::csvYaz(r.belge, *csv);
    if (xlsx) qx::rapor::xlsxYaz(r.belge, *xlsx);
    std::printf("Aylık Terfi Listesi  %s / %d  (%s)\n", qx::AyAdi(ay).c_str(), yil,
                k.p.DaireAdi.c_str());
    // The name column is padded to 30 characters but not cut when longer, so a long name pushes
    // the later columns right.
    for (const auto& s : r.satirlar)
        std::printf("  %-30s %-24s %-12s %s -> %s\n", s.adSoyad.c_str(), s.terfiTuru.c_str(),
                    s.kidem.c_str(), s.eskiDerKad.c_str(), s.yeniDerKad.c_str());
    std::printf("  Listelenen kişi     %zu\n", r.satirlar.size());
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    if (csv) std::printf("  CSV                 %s\n", csv->c_str());
    if (xlsx) std::printf("  Excel               %s\n", xlsx->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({"terfi-listesi", "Aylık terfi listesi: PDF/metin/CSV/Excel", kYardim,
                               calistir});

}  // namespace
