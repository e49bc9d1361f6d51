// The personnel list with 10,000 persons: reading it under the normal filter, each search
// keystroke (the list is read again under the search filter), the column view's values,
// and walking every row as scrolling does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "demo/DemoKur.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/PersonelListesi.h"
#include "shell/SutunGorunumleri.h"
#include "ui/PersonelModeli.h"
#include "ui/shell/GorunumModeli.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

Kabuk& kabuk() {
    static std::unique_ptr<Kabuk> k = [] {
        const fs::path kok = fs::temp_directory_path() / "qxbordro-bench-liste";
        fs::remove_all(kok);
        demoKur(kok, 10000);
        auto k = std::make_unique<Kabuk>(Klasorler(kok), Tarih{kDemoYili, kDemoAyi, 1});
        k->donemeGir(kDemoAyi, std::to_string(kDemoYili));
        return k;
    }();
    return *k;
}

void BM_ListeYukle(benchmark::State& s) {
    Kabuk& k = kabuk();
    ui::PersonelModeli m;
    for (auto _ : s) {
        m.yukle(k.veri(), k.donem()->PerTabloAdi, aramaFiltresi(""));
        benchmark::DoNotOptimize(m.rowCount());
    }
    s.counters["satir"] = m.rowCount();
}
BENCHMARK(BM_ListeYukle)->Unit(benchmark::kMillisecond);

// One keystroke each: "A", "Ay", "Ayş" ... as the clerk types.
void BM_AramaTusu(benchmark::State& s) {
    Kabuk& k = kabuk();
    ui::PersonelModeli m;
    const char* metinler[] = {"A", "Ay", "Ayş", "Ayşe", "M", "Me", "Meh"};
    std::size_t i = 0;
    for (auto _ : s) {
        m.yukle(k.veri(), k.donem()->PerTabloAdi, aramaFiltresi(metinler[i++ % std::size(metinler)]));
        benchmark::DoNotOptimize(m.rowCount());
    }
}
BENCHMARK(BM_AramaTusu)->Unit(benchmark::kMillisecond);

// Scrolling asks for every visible cell; here every row's three cells once.
void BM_TumSatirlariGez(benchmark::State& s) {
    Kabuk& k = kabuk();
    ui::PersonelModeli m;
    m.yukle(k.veri(), k.donem()->PerTabloAdi, aramaFiltresi(""));
    for (auto _ : s) {
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < ui::PersonelModeli::SutunSayisi; ++c)
                benchmark::DoNotOptimize(m.data(m.index(r, c), Qt::DisplayRole));
    }
    s.counters["satir"] = m.rowCount();
}
BENCHMARK(BM_TumSatirlariGez)->Unit(benchmark::kMillisecond);

void BM_SutunGorunumuAc(benchmark::State& s) {
    Kabuk& k = kabuk();
    ui::PersonelModeli m;
    m.yukle(k.veri(), k.donem()->PerTabloAdi, aramaFiltresi(""));
    const SutunGorunumu& g = *sutunGorunumuBul("kesinti");
    for (auto _ : s) {
        ui::GorunumModeli v(k, &m, g);
        benchmark::DoNotOptimize(v.data(v.index(m.rowCount() - 1, ui::PersonelModeli::SutunSayisi + 6), Qt::DisplayRole));
    }
}
BENCHMARK(BM_SutunGorunumuAc)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
