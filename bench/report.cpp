// The report engine at payroll size: 10,000 persons, four lines per person, landscape A4,
// ten persons a page with running totals in the footer. Measures building the document
// and writing it as PDF.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "report/model/Rapor.h"

// A core-only build has no renderer: then only the document is measured.
#if __has_include(<QApplication>)
#define QX_RAPOR_QT 1
#include <QApplication>
#include <QDir>
#include <QFile>

#include "report/qt/RaporCizici.h"
#endif

namespace {

using namespace qx::rapor;

// Number of detail rows, and so of pages at ten rows a page: 1,000.
constexpr int kKisi = 10000;
// Fifteen amount columns, each four lines high.
constexpr int kSutun = 15;

// Formats with two decimals, a comma as the decimal mark and a dot before each group of three
// digits. For example, 1234567.5 becomes "1234567.50", then "1234567,50", then a dot is inserted
// at 4 and at 1, giving "1.234.567,50".
std::string tutar(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    std::string s = t;
    const auto nokta = s.find('.');
    s[nokta] = ',';
    for (int i = int(nokta) - 3; i > 0; i -= 3) s.insert(std::size_t(i), ".");
    return s;
}

Belge bordro(int kisiSayisi) {
    SayfaDuzeni duzen;
    duzen.boyut = KagitBoyu::A4;
    duzen.yon = Yon::Yatay;
    duzen.solKenar = duzen.sagKenar = 8;
    duzen.ustKenar = duzen.altKenar = 8;
    Rapor r(duzen);
    r.sayfaBasinaSatir = 10;
    // The first 45 units hold the name block. The remaining inner width is split evenly among the
    // 15 columns.
    const double sutunGen = (duzen.icGenislik() - 45) / kSutun;
    MetinStili kucuk;
    kucuk.yazi.punto = 6.5;
    MetinStili sag = kucuk;
    sag.hiza = Hiza::Sag;
    MetinStili ad = kucuk;
    ad.sigdir = true;
    ad.enKucukPunto = 6;

    Bant& bas = r.sutunBasligi(14);
    for (int s = 0; s < kSutun; ++s)
        for (int l = 0; l < 4; ++l)
            bas.metin(45 + s * sutunGen, l * 3.5, sutunGen, 3.5, "Başlık " + std::to_string(l + 1), kucuk);
    bas.cizgi(0, 14, duzen.icGenislik(), 14);

    // i starts at −1 and veriVarMi pre-increments it, so the first row sees i = 0 and exactly
    // kisiSayisi rows are produced. The lambdas capture these locals by reference, which is why
    // r.olustur() runs before bordro returns.
    long i = -1;
    double toplam[kSutun][4] = {};
    double satir[kSutun][4] = {};
    r.veriVarMi = [&] { return ++i < kisiSayisi; };
    Bant& d = r.detay(15);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Rows with an even i get a light grey background, so every other row is shaded.
        if (i % 2 == 0) c.dolgu(0, 0, duzen.icGenislik(), 15, kAcikGri);
        c.metin(0, 0, 45, 3.75, "ŞÜKRÜ ÇAĞLAR ÖZGÜN " + std::to_string(i + 1), ad);
        c.metin(0, 3.75, 45, 3.75, "Öğretmen", kucuk);
        c.metin(0, 7.5, 45, 3.75, "İlksan No: 12345", kucuk);
        c.metin(0, 11.25, 45, 3.75, "T.C. 12345678901", kucuk);
        for (int s = 0; s < kSutun; ++s)
            for (int l = 0; l < 4; ++l) {
                // The i % 97 term varies the amounts from row to row. satir keeps the figures so
                // sonrasinda can add them up.
                satir[s][l] = 1000.0 + s * 37.25 + l * 11.5 + double(i % 97);
                c.metin(45 + s * sutunGen, l * 3.75, sutunGen, 3.75, tutar(satir[s][l]), sag);
            }
        return true;
    };
    // After each detail row, its figures are added to toplam, so each page footer shows the totals
    // up to that page.
    d.sonrasinda = [&](const RaporDurumu&) {
        for (int s = 0; s < kSutun; ++s)
            for (int l = 0; l < 4; ++l) toplam[s][l] += satir[s][l];
    };
    r.sayfaAltligi(30).oncesinde = [&](BantCizimi& c, const RaporDurumu& du) {
        c.cizgi(0, 0, duzen.icGenislik(), 0);
        c.metin(0, 0, 45, 15, "T O P L A M", kucuk);
        for (int s = 0; s < kSutun; ++s)
            for (int l = 0; l < 4; ++l)
                c.metin(45 + s * sutunGen, l * 3.75, sutunGen, 3.75, tutar(toplam[s][l]), sag);
        c.metin(0, 18, 80, 4, "DÜZENLEYEN", kucuk);
        c.metin(100, 18, 80, 4, "GERÇEKLEŞTİRME YETKİLİSİ", kucuk);
        // The page number is followed by kSayfaSayisi, which is joined in as given.
        c.metin(200, 18, 80, 4, "Sayfa " + std::to_string(du.sayfaNo) + "/" + kSayfaSayisi, kucuk);
        return true;
    };
    return r.olustur();
}

void BM_BelgeOlustur(benchmark::State& state) {
    for (auto _ : state) {
        Belge b = bordro(kKisi);
        benchmark::DoNotOptimize(b.sayfalar.data());
    }
    // The page count comes from one more build outside the timed loop.
    state.counters["sayfa"] = double(bordro(kKisi).sayfalar.size());
}
BENCHMARK(BM_BelgeOlustur)->Unit(benchmark::kMillisecond);

#ifdef QX_RAPOR_QT
// The document is built once before the loop, so only the PDF writing is timed.
void BM_PdfYaz(benchmark::State& state) {
    const Belge b = bordro(kKisi);
    const std::string yol = QDir::temp().filePath(QStringLiteral("qx_bench_rapor.pdf")).toStdString();
    for (auto _ : state) pdfYaz(b, yol);
    state.counters["bayt"] = double(QFile(QString::fromStdString(yol)).size());
    QFile::remove(QString::fromStdString(yol));
}
BENCHMARK(BM_PdfYaz)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QX_RAPOR_QT
    // Uses the offscreen platform unless another one is set, so the renderer's QApplication can
    // start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
