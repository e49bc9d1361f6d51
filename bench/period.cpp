// Entering a new payroll month for 10,000 persons: the table upgrade, the pass over every
// row (rollover, promotion detection, promotion rows of carried persons) and the summary
// carry, all in one transaction. Each round starts from the same February table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "foundation/Hata.h"
#include "settings/Parametreler.h"
#include "shell/Donem.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace {

// This is both the number of person rows written and the count that BM_YeniAyaGiris expects to be
// carried.
constexpr int kKisi = 10000;

// Each row is made in this fixed order: ekle opens a new row, each named field is written, then
// kaydet stores it.
void satirEkle(qx::Imlec& c, std::initializer_list<std::pair<const char*, qx::Deger>> alanlar) {
    c.ekle();
    for (const auto& [ad, d] : alanlar) c.yaz(ad, d);
    c.kaydet();
}

// Builds a complete data root in a temporary folder: a payroll folder with two shared tables, an
// institution folder "OKUL" holding February 2026 personnel and promotion rows, and a copy of
// those two tables in "sablon". yenile uses that copy to put the February state back.
struct Kok {
    fs::path kok, kurum, sablon;
    qx::Klasorler klasorler;

    // The random suffix keeps separate runs from sharing a folder. klasorler is declared after
    // kok, so kok is already set when klasorler(kok) runs.
    Kok()
        : kok(fs::temp_directory_path() /
              ("qxbench_period_" + std::to_string(std::random_device{}()))),
          klasorler(kok) {
        const fs::path bordro = klasorler.bordroKlasoruOlustur();
        kurum = klasorler.kurumKlasoruOlustur("OKUL");
        {
            qx::Depo b(bordro);
            b.olustur(qx::SabitBilTablosu());
            b.olustur(qx::BnSnEdOnTablosu());
            qx::Imlec s(b, "SabitBil.DB");
            satirEkle(s, {{"KidemTerYap", true}, {"KademeTerYap", true}, {"KidemAyGos", 20.0}});
            qx::Imlec bn(b, "BnSnEdOn.DB");
            // A single summary row for the "OKUL" institution.
            satirEkle(bn, {{"KlasorAdi", "OKUL"}, {"DaireAdi", "Deneme"}, {"PerSayisi4", 1.0}});
        }
        qx::Depo v(kurum);
        for (const qx::TabloTanimi* t : {&qx::TerfiBrdTablosu(), &qx::NakitBilTablosu(),
                                         &qx::KesintiTablosu(), &qx::GecGorYoTablosu()})
            v.olustur(*t);
        // The personnel table is created under its year-specific file name, which the cursors and
        // the snapshot below refer to.
        v.olustur(qx::PersonelTablosu(), "Per2026.DB");
        {
            // All 10,000 personnel inserts and their promotion rows happen in one transaction over
            // both tables. onayla commits it.
            qx::Depo::Islem islem(v, {"Per2026.DB", "TerfiBrd.DB"});
            qx::Imlec c(v, "Per2026.DB");
            qx::Imlec t(v, "TerfiBrd.DB");
            // The fixed seed 7 makes the same data on every construction.
            std::mt19937 r(7);
            for (int i = 1; i <= kKisi; ++i) {
                // d is 1..15 and k is 1..3, so every grade and step falls inside the 15 × 9
                // GostergeTablosu filled by parametreler().
                const int d = 1 + static_cast<int>(r() % 15), k = 1 + static_cast<int>(r() % 3);
                // Durum is "Hayır" on every 50th person, which is 200 rows. Every 9th person has
                // an Icra balance, and every 13th has report days.
                satirEkle(c, {{"SiraNo", i},
                              {"PerKodu", i},
                              {"Ay", 2},
                              {"Yil", 2026},
                              {"Durum", i % 50 == 0 ? "Hayır" : "Evet"},
                              {"Adi", "Ad" + std::to_string(i)},
                              {"SoyAdi", "Soyad"},
                              {"Kidemi", static_cast<int>(r() % 30)},
                              {"MaDerece", d},
                              {"MaKademe", k},
                              {"MuDerece", d},
                              {"MuKademe", k},
                              {"MaGosterge", 1000.0 + k},
                              {"MuGosterge", 1000.0 + k},
                              {"CalGun", 30},
                              {"KidTerTar", qx::Tarih{2000 + i % 20, 1 + i % 12, 1 + i % 28}},
                              {"TerfiTar", qx::Tarih{2001 + i % 20, 1 + (i / 7) % 12, 1 + i % 28}},
                              {"OncekiMat", 10000.0 + i},
                              {"BuAyVeEsT", 3000.0 + i % 97},
                              {"KalanIcra", i % 9 == 0 ? 500.0 : 0.0},
                              {"Icra", i % 9 == 0 ? 120.0 : 0.0},
                              {"BuAykiRapor", i % 13 == 0 ? 2 : 0}});
                // Every 25th person gets a promotion row for month 2, which makes 400 rows.
                if (i % 25 == 0) satirEkle(t, {{"Kodu", i}, {"Ay", 2}, {"TerfiTuru", "ME"}});
            }
            islem.onayla();
        }
        // Every table is closed before its file is copied into the snapshot folder.
        v.hepsiniKapat();
        sablon = kurum / "sablon";
        fs::create_directories(sablon);
        // Only these two files are saved. yenile restores only them, so the other tables keep
        // whatever earlier rounds wrote.
        for (const char* f : {"Per2026.DB", "TerfiBrd.DB"}) fs::copy_file(kurum / f, sablon / f);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Kok() {
        std::error_code ec;
        fs::remove_all(kok, ec);
    }
    // Overwrites the live personnel and promotion tables with the February snapshot, so each round
    // enters March from the same starting rows.
    void yenile() {
        for (const char* f : {"Per2026.DB", "TerfiBrd.DB"})
            fs::copy_file(sablon / f, kurum / f, fs::copy_options::overwrite_existing);
    }
};

// Parameters for the period entry. Each table entry is 2000 − d·100 + k·20; for example, grade 3,
// step 2 gives 2000 − 300 + 40 = 1740.
qx::Parametreler parametreler() {
    qx::Parametreler p;
    p.KidemTerYap = p.KademeTerYap = true;
    p.KidemAyGos = 20;
    p.MaxCocukSay = 2;
    for (int d = 1; d <= 15; ++d)
        for (int k = 1; k <= 9; ++k) p.GostergeTablosu[d - 1][k - 1] = 2000 - d * 100 + k * 20;
    return p;
}

// A new month: every row is carried.
void BM_YeniAyaGiris(benchmark::State& state) {
    // The data root is built before the timed loop, so its cost is not measured.
    Kok kok;
    qx::Parametreler p = parametreler();
    std::size_t devredilen = 0;
    for (auto _ : state) {
        // Restoring the files and opening both stores happen with the timer paused, and so does
        // closing them afterwards. Only DonemeGir itself is timed.
        state.PauseTiming();
        kok.yenile();
        qx::Depo bordro(kok.klasorler.bordroKlasoru());
        qx::Depo veri(kok.kurum);
        state.ResumeTiming();
        // Month 3 of "2026" is one month after the February rows, so every row is rolled over into
        // the new month.
        const qx::DonemGirisi g = qx::DonemeGir(kok.klasorler, bordro, veri, "OKUL", p, 3, "2026");
        devredilen = g.ozet.devredilen;
        state.PauseTiming();
        veri.hepsiniKapat();
        bordro.hepsiniKapat();
        state.ResumeTiming();
    }
    // Only the last round's count is checked. If it is not all 10,000 rows, the benchmark is
    // reported as an error.
    if (devredilen != kKisi) state.SkipWithError("not every row was carried");
    state.counters["satir"] = static_cast<double>(devredilen);
}
BENCHMARK(BM_YeniAyaGiris)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same month again: rows are only renumbered and their marks refreshed.
void BM_AyniAyaYenidenGiris(benchmark::State& state) {
    // One untimed entry moves the tables into March. Every timed round then enters March again.
    Kok kok;
    qx::Parametreler p = parametreler();
    {
        qx::Depo bordro(kok.klasorler.bordroKlasoru());
        qx::Depo veri(kok.kurum);
        qx::DonemeGir(kok.klasorler, bordro, veri, "OKUL", p, 3, "2026");
    }
    for (auto _ : state) {
        // Unlike BM_YeniAyaGiris, opening and closing both stores fall inside the timed region
        // here.
        qx::Depo bordro(kok.klasorler.bordroKlasoru());
        qx::Depo veri(kok.kurum);
        benchmark::DoNotOptimize(qx::DonemeGir(kok.klasorler, bordro, veri, "OKUL", p, 3, "2026"));
    }
}
BENCHMARK(BM_AyniAyaYenidenGiris)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// No Qt application is needed, so the default main is enough.
BENCHMARK_MAIN();
