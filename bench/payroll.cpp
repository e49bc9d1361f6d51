// The monthly payroll of 10,000 persons: computed, saved (personnel rows, the yearly deduction
// history, the payment-order lines, all in one transaction) and written as PDF. The data root
// is the demo institution with 10,000 synthetic persons added, built once in a temporary
// folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

// A core-only build has no renderer: then the PDF is left out.
#if __has_include(<QGuiApplication>)
#define QX_RAPOR_QT 1
#include <QGuiApplication>

#include "report/qt/RaporCizici.h"
#endif

namespace {

constexpr int kEkKisi = 10000;

struct Kok {
    std::filesystem::path yol;
    qx::DemoOzeti ozet;
    Kok() {
        yol = std::filesystem::temp_directory_path() /
              ("qx_bench_bordro_" + std::to_string(::getpid()));
        std::filesystem::remove_all(yol);
        ozet = qx::demoKur(yol, kEkKisi);
    }
    ~Kok() {
        std::error_code ec;
        std::filesystem::remove_all(yol, ec);
    }
};

Kok& kok() {
    static Kok k;
    return k;
}

struct Calisma {
    qx::Depo bordro{qx::Klasorler(kok().yol).bordroKlasoru()};
    qx::Parametreler p = qx::parametreleriYukle(bordro, qx::kDemoKurumKlasoru);
    qx::Depo veri{kok().ozet.kurumKlasoru};

    qx::MaasBordrosuSonucu calistir(bool kaydet) {
        qx::Hesapla motor(p);
        motor.AylikVarsayilanlar();
        qx::BordroModuAyarla(motor, qx::BordroModu::Aylik);
        qx::MaasBordrosuSecenekleri s;
        s.hesaplariKaydet = kaydet;
        s.odemeEmriDoldur = kaydet;
        return qx::MaasBordrosuHazirla(veri, p, qx::kDemoAyi, qx::kDemoYili, motor, s);
    }
};

// Computing every person and laying out the document, nothing written.
void BM_BordroHesapla(benchmark::State& state) {
    Calisma c;
    long kisi = 0;
    std::size_t sayfa = 0;
    for (auto _ : state) {
        auto s = c.calistir(false);
        kisi = s.kisiSayisi;
        sayfa = s.belge.sayfalar.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["kisi"] = double(kisi);
    state.counters["sayfa"] = double(sayfa);
}
BENCHMARK(BM_BordroHesapla)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with every person's results saved and the payment-order lines filled.
void BM_BordroHesaplaKaydet(benchmark::State& state) {
    Calisma c;
    for (auto _ : state) {
        auto s = c.calistir(true);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_BordroHesaplaKaydet)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef QX_RAPOR_QT
// The whole job of the command line: compute, save, write the PDF.
void BM_BordroKaydetPdf(benchmark::State& state) {
    Calisma c;
    const std::string pdf = (kok().yol / "bordro.pdf").string();
    for (auto _ : state) {
        auto s = c.calistir(true);
        qx::rapor::pdfYaz(s.belge, pdf);
    }
    state.counters["pdf_MB"] = double(std::filesystem::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_BordroKaydetPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QX_RAPOR_QT
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qargc = 1;
    char ad[] = "bench_payroll";
    char* qargv[] = {ad, nullptr};
    QGuiApplication uygulama(qargc, qargv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kok();  // build the data root before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
