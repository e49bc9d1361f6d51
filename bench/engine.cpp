// The salary engine alone over 10,000 varied personnel rows: persons per second, from rows
// read ahead into plain records and from in-memory rows read by column name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Hesapla.h"
#include "foundation/HaritaSatir.h"

namespace {

using namespace qx;

// Every parameter is set by hand here, so both benchmarks run on identical figures without loading
// any settings table or data folder.
Parametreler parametreler() {
    Parametreler p;
    p.BordroTuru = "ME";
    p.KatSayi = 0.05, p.TabanAyKatS = 0.7, p.TabanAyGos = 1000, p.KidemAyGos = 20;
    p.CocukYarGos = 250, p.AileYarGost = 1500, p.YanOdemeKatS = 0.02;
    p.EnYukMemGos = 40000, p.EnYukMemAyl = 2000;
    p.DevVerEmKesYuz = 20, p.KenKesEmKesYuz = 16, p.IlkGirEmKesYuzA = 25, p.IlkGirEmKesYuzB = 25;
    p.IlksanKesYuz = 1, p.RaporKesYuz = 25, p.BuAyinGunSayisi = 31;
    p.BirDerSakInd = 530, p.IkiDerSakInd = 270, p.UcuDerSakInd = 1205000;
    p.MaasBorDamVer = 6.6;
    p.GelVerBirLim = 10000, p.GelVerIkiLim = 25000, p.GelVerUcuLim = 50000, p.GelVerDorLim = 120000;
    p.GelVerBirOran = 15, p.GelVerIkiOran = 20, p.GelVerUcuOran = 27, p.GelVerDorOran = 35;
    p.EmKes = {EmekliDilimi{1100, 20, 50},
               {1600, 30, 80},
               {2200, 45, 120},
               {3000, 55, 160},
               {4800, 85, 240},
               {6400, 130, 360}};
    p.SenKesTuru = {true, true, false, true, true, false, true, true, true};
    p.SenKesOr = {1, 5, 8, 5, 6, 7, 5, 5, 5};
    p.VerIad = {IadeDilimi{1000, 10}, {3000, 8}, {6000, 6}, {10000, 4}};
    return p;
}

// Deterministic variety: grades, seniority, partial months, entry before and after
// October 2008, families, unions, reports, deputies, targets.
std::vector<HaritaSatir> satirlar(std::size_t n) {
    // Reserving n slots up front keeps push_back from reallocating while the 10,000 rows are
    // built.
    std::vector<HaritaSatir> v;
    v.reserve(n);
    // A fixed seed gives the same rows on every run, so timings from different runs compare like
    // for like.
    uint32_t x = 12345;
    // Each call advances the 32-bit state, which wraps modulo 2^32, and returns a value in [0, m).
    // For example, r(3) gives 0, 1 or 2. The shift drops the low bits, which cycle quickly in this
    // kind of generator. Every call consumes one step, so adding, removing or reordering a column
    // below changes the values of every later column and every later row.
    auto r = [&](uint32_t m) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % m;
    };
    const char* sendika[] = {"", "A- Bir", "B- İki", "C- Üç", "X- Yok"};
    const char* gorev[] = {"Öğretmen", "Müdür", "Röntgen Teknisyeni", "Memur", "..."};
    for (std::size_t i = 0; i < n; ++i) {
        HaritaSatir s;
        // r(3) == 0 holds for about one row in three, so roughly a third of the rows get the later
        // entry date.
        s.yaz("IseGirTar", r(3) == 0 ? "2010-02-01" : "1998-09-15");
        // About one row in ten gets a partial month of 1 to 29 days, since 1 + r(29) spans 1..29.
        // All other rows get 30.
        s.yaz("CalGun", r(10) == 0 ? static_cast<int>(1 + r(29)) : 30);
        // r(60) is 0..59, so g runs from 1000 to 2180 in steps of 20. The same value goes into
        // both columns.
        const double g = 1000 + 20.0 * r(60);
        s.yaz("MaGosterge", g);
        s.yaz("MuGosterge", g);
        s.yaz("MaEkGosterge", 100.0 * r(30));
        s.yaz("EsMuEkGosterge", 100.0 * r(70));
        s.yaz("Kidemi", static_cast<int>(r(32)));
        s.yaz("AileYarVar", r(2) ? "Var" : "Yok");
        s.yaz("CocukYarVar", r(2) ? "Var" : "Yok");
        s.yaz("CocukSay", static_cast<int>(r(4)));
        s.yaz("YanOdTaz", 500.0 + r(1000));
        s.yaz("EgHizTaz", static_cast<double>(r(40)));
        s.yaz("OzHizTaz", static_cast<double>(r(20)));
        s.yaz("KiraTaz", static_cast<double>(r(50)));
        s.yaz("IlksanVar", r(3) == 0 ? "I" : "E");
        s.yaz("SendikaAdi", sendika[r(5)]);
        s.yaz("Gorevi", gorev[r(5)]);
        s.yaz("ToplamRapor", static_cast<int>(r(12)));
        s.yaz("BuAykiRapor", static_cast<int>(r(4)));
        // The comma operator writes both columns only on about one row in twenty. On the other
        // rows these columns are not written at all.
        if (r(20) == 0) s.yaz("VekilUcrOr1", 2), s.yaz("VekilUcrOr2", 3);
        if (r(50) == 0) s.yaz("MaKesCezOr1", 2), s.yaz("MaKesCezOr2", 3);
        s.yaz("KaymAdayi", static_cast<double>(r(4)));
        // About one row in four gets a value of 2500 to 2999. The rest get 0.
        s.yaz("OdNemaTut", r(4) == 0 ? 2500.0 + r(500) : 0.0);
        s.yaz("OHalTaz", static_cast<double>(r(200)));
        s.yaz("OncekiMat", 1000.0 * r(40));
        s.yaz("Icra", r(10) == 0 ? 150.0 : 0.0);
        s.yaz("Ikraz", r(10) == 0 ? 95.5 : 0.0);
        s.yaz("Subat", 60.0 + r(40));
        s.yaz("Aralik", 60.0 + r(40));
        v.push_back(std::move(s));
    }
    return v;
}

// This count sets both the number of rows built and the item count used for the persons-per-second
// rate.
constexpr std::size_t kKisi = 10000;

// The rows are turned into PersonelGirdisi once, before timing starts, so each round measures only
// MaasHesapla on records that are already read.
void BM_MaasHesapla_OkunmusGirdi(benchmark::State& st) {
    const Parametreler p = parametreler();
    std::vector<PersonelGirdisi> girdiler;
    for (const auto& s : satirlar(kKisi)) girdiler.push_back(PersonelOku(s));
    // One engine is reused for every person, and Ay and Yil are set once before the loop. Adding
    // up each NetMaas keeps the results in use, so the work cannot be optimised away.
    Hesapla h(p);
    h.Ay = 2;
    h.Yil = 2012;
    for (auto _ : st) {
        double toplam = 0;
        for (const auto& g : girdiler) {
            h.MaasHesapla(g);
            toplam += h.Sonuc.NetMaas;
        }
        benchmark::DoNotOptimize(toplam);
    }
    // Items are iterations × 10,000, so the report shows persons per second.
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * kKisi));
}
BENCHMARK(BM_MaasHesapla_OkunmusGirdi)->Unit(benchmark::kMillisecond);

// Here the HaritaSatir rows go straight into MaasHesapla, so each timed call also does the column
// lookups by name. Comparing this with the benchmark above shows what that reading costs.
void BM_MaasHesapla_SutunAdiyla(benchmark::State& st) {
    const Parametreler p = parametreler();
    const auto rows = satirlar(kKisi);
    Hesapla h(p);
    h.Ay = 2;
    h.Yil = 2012;
    for (auto _ : st) {
        double toplam = 0;
        for (const auto& s : rows) {
            h.MaasHesapla(s);
            toplam += h.Sonuc.NetMaas;
        }
        benchmark::DoNotOptimize(toplam);
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * kKisi));
}
BENCHMARK(BM_MaasHesapla_SutunAdiyla)->Unit(benchmark::kMillisecond);

}  // namespace

// BENCHMARK_MAIN supplies main. This benchmark needs no Qt application and no data root.
BENCHMARK_MAIN();
