#pragma once
// What the benchmarks over a whole data root share: the demo root with synthetic persons,
// built once in a temporary folder, and a main that gives the renderer its Qt application
// when one is built (a core-only build leaves the PDFs out).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "demo/DemoKur.h"

#if __has_include(<QGuiApplication>)
#define QX_RAPOR_QT 1
#include <QGuiApplication>

#include "report/qt/RaporCizici.h"
#endif

namespace qxbench {

struct DemoKoku {
    std::filesystem::path yol;
    qx::DemoOzeti ozet;
    DemoKoku(const std::string& ad, int ekKisi) {
        yol = std::filesystem::temp_directory_path() / (ad + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(yol);
        ozet = qx::demoKur(yol, ekKisi);
    }
    ~DemoKoku() {
        std::error_code ec;
        std::filesystem::remove_all(yol, ec);
    }
};

// hazirla builds the data before any timing.
inline int benchAna(int argc, char** argv, const std::function<void()>& hazirla) {
#ifdef QX_RAPOR_QT
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qargc = 1;
    char* qargv[] = {argv[0], nullptr};
    QGuiApplication uygulama(qargc, qargv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    hazirla();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qxbench
