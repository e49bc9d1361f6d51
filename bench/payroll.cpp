// The monthly payroll of 10,000 persons: computed, saved (personnel rows, the yearly deduction
// history, the payment-order lines, all in one transaction) and written as PDF. The data root
// is the demo institution with 10,000 synthetic persons added, built once in a temporary
// folder.
#include <filesystem>
#include <string>

#include "BenchOrtak.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace {

constexpr int kEkKisi = 10000;

struct Kok : qxbench::DemoKoku {
    Kok() : DemoKoku("qx_bench_bordro", kEkKisi) {}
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
    return qxbench::benchAna(argc, argv, [] { kok(); });
}
