// The extra lesson payroll of 10,000 teachers: computed, saved (each teacher's base and net
// and the voucher lines, in one transaction) and written as PDF. The data root is the demo
// institution with 10,000 synthetic persons added, every one of them given this month's
// daytime and evening hours, built once in a temporary folder. Compare with bench_payroll.
#include <filesystem>
#include <string>

#include "BenchOrtak.h"
#include "records/ListeAyarlari.h"
#include "settings/ParametreYukle.h"
#include "sidepayrolls/YanBordro.h"
#include "sidepayrolls/YanBordroRaporu.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace {

constexpr int kEkKisi = 10000;

// Every synthetic person teaches extra lessons this month ("E", "D" and "Y" rates).
struct Kok : qxbench::DemoKoku {
    Kok() : DemoKoku("qx_bench_ekders", kEkKisi) {
        qx::Depo veri(ozet.kurumKlasoru);
        veri.calistir("UPDATE \"" + qx::PersonelDosyaAdi(qx::kDemoYili) +
                      "\" SET EkDersVar = CASE PerKodu % 3 WHEN 0 THEN 'E' WHEN 1 THEN 'D' "
                      "ELSE 'Y' END, GundSaati = 4 + PerKodu % 17, GeceSaati = PerKodu % 5 "
                      "WHERE SiraNo > 100");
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
    qx::YanBordroSecenekleri s{qx::YanBordro::EkDers, qx::kDemoAyi, qx::kDemoYili};
    qx::ListeAyarlari a{qx::yanListeAdi(qx::YanBordro::EkDers)};
};

// Computing every teacher and laying out the document, nothing written.
void BM_EkDersHesapla(benchmark::State& state) {
    Calisma c;
    std::size_t kisi = 0, sayfa = 0;
    for (auto _ : state) {
        const auto h = qx::yanBordroHesapla(c.veri, c.p, c.s);
        const auto b = qx::yanBordroBelgesi(c.p, h, c.a);
        kisi = h.kisiler.size();
        sayfa = b.sayfalar.size();
        benchmark::DoNotOptimize(b);
    }
    state.counters["kisi"] = double(kisi);
    state.counters["sayfa"] = double(sayfa);
}
BENCHMARK(BM_EkDersHesapla)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with every teacher's figures saved and the voucher lines filled.
void BM_EkDersHesaplaKaydet(benchmark::State& state) {
    Calisma c;
    for (auto _ : state) {
        const auto h = qx::yanBordroHesapla(c.veri, c.p, c.s);
        qx::yanBordroKaydet(c.veri, h);
        benchmark::DoNotOptimize(qx::yanBordroBelgesi(c.p, h, c.a));
    }
}
BENCHMARK(BM_EkDersHesaplaKaydet)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef QX_RAPOR_QT
// The whole job of the command line: compute, save, write the PDF.
void BM_EkDersKaydetPdf(benchmark::State& state) {
    Calisma c;
    const std::string pdf = (kok().yol / "ekders.pdf").string();
    for (auto _ : state) {
        const auto h = qx::yanBordroHesapla(c.veri, c.p, c.s);
        qx::yanBordroKaydet(c.veri, h);
        qx::rapor::pdfYaz(qx::yanBordroBelgesi(c.p, h, c.a), pdf);
    }
    state.counters["pdf_MB"] = double(std::filesystem::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_EkDersKaydetPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv) {
    return qxbench::benchAna(argc, argv, [] { kok(); });
}
