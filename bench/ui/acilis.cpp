// Start-up on the demo data as the clerk meets it: the shell opens the data root and the
// shared tables, the main window is built and shown with the personnel list, and the period
// panel is ready to take the month. Measured per start, on an offscreen display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <filesystem>

#include "demo/DemoKur.h"
#include "shell/Kabuk.h"
#include "ui/AnaPencere.h"
#include "ui/DonemPaneli.h"
#include "ui/Uygulama.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

const fs::path& kok() {
    static const fs::path k = [] {
        const fs::path p = fs::temp_directory_path() / "qxbordro-bench-acilis";
        fs::remove_all(p);
        demoKur(p);
        return p;
    }();
    return k;
}

void BM_AcilistanDonemPaneline(benchmark::State& s) {
    const Klasorler k(kok());
    for (auto _ : s) {
        Kabuk kabuk(k, Tarih{kDemoYili, kDemoAyi, 1});
        ui::AnaPencere w(kabuk);
        w.show();
        QApplication::processEvents();
        ui::DonemPaneli p(kabuk, &w);
        p.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(p.ayListesi()->count());
    }
}
BENCHMARK(BM_AcilistanDonemPaneline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ui::gorunumuKur();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
