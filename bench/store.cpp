// Reading a 10,000-person personnel table: row by row through the cursor, by filter, and
// a set-based total; plus writing every row back in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// The number of personnel rows written, and the item count for the row-by-row rates.
constexpr int kKisi = 10000;

// The function-local static builds the table once, on the first call, and all four benchmarks
// share it. Any folder left from an earlier run is removed first.
const fs::path& veriKlasoru() {
    static const fs::path yol = [] {
        fs::path p = fs::temp_directory_path() / "qxbordro-bench-store";
        fs::remove_all(p);
        fs::create_directories(p);
        Depo d(p);
        d.olustur(PersonelTablosu(), PersonelDosyaAdi(2026));
        // All 10,000 inserts run in one transaction, committed by onayla.
        Depo::Islem islem(d, {"Per2026.DB"});
        Imlec c(d, "Per2026.DB");
        for (int i = 0; i < kKisi; ++i) {
            c.ekle();
            c.yaz("SiraNo", i + 1);
            c.yaz("Ay", 12);
            c.yaz("Yil", 2026);
            // Every tenth row is "Hayır", which is 1,000 rows. Every seventh row gets TerfiOzeti
            // "J", which is 1,429 rows.
            c.yaz("Durum", i % 10 == 0 ? "Hayır" : "Evet");
            c.yaz("Adi", "Ad" + std::to_string(i));
            c.yaz("SoyAdi", "Soyadı" + std::to_string(i % 500));
            c.yaz("MaDerece", 1 + i % 15);
            c.yaz("MaKademe", 1 + i % 9);
            c.yaz("Kidemi", i % 30);
            c.yaz("MaGosterge", 1000.0 + i % 500);
            c.yaz("TerfiOzeti", i % 7 == 0 ? "J" : "");
            c.kaydet();
        }
        islem.onayla();
        return p;
    }();
    return yol;
}

void SatirSatirOku(benchmark::State& st) {
    Depo d(veriKlasoru());
    for (auto _ : st) {
        Imlec c(d, "Per2026.DB");
        double t = 0;
        // Reads two columns by name on each row, so the time includes both the cursor walk and the
        // lookups.
        for (c.ilk(); !c.eof(); c.sonraki()) t += c.sayi("MaGosterge") + c.tamsayi("Kidemi");
        benchmark::DoNotOptimize(t);
    }
    st.SetItemsProcessed(st.iterations() * kKisi);
}
BENCHMARK(SatirSatirOku)->Unit(benchmark::kMillisecond);

void SuzgecleOku(benchmark::State& st) {
    Depo d(veriKlasoru());
    for (auto _ : st) {
        // The filter and the "SoyAdi, Adi" ordering are handed to the cursor. Adding up the name
        // lengths keeps every visited row in use.
        Imlec c(d, "Per2026.DB", "(Durum= 'E*' Or  Durum= 'H*' ) And TerfiOzeti = 'J*'", "SoyAdi, Adi");
        std::size_t n = 0;
        for (c.ilk(); !c.eof(); c.sonraki()) n += c.metin("SoyAdi").size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(SuzgecleOku)->Unit(benchmark::kMillisecond);

void SqlToplam(benchmark::State& st) {
    Depo d(veriKlasoru());
    for (auto _ : st) {
        // :D is bound to "Evet", so one grouped query replaces the walk over the rows.
        auto r = d.sorgu("SELECT MaDerece, COUNT(*), SUM(MaGosterge) FROM \"Per2026.DB\" "
                         "WHERE Durum = :D GROUP BY MaDerece",
                         {{"D", "Evet"}});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(SqlToplam)->Unit(benchmark::kMillisecond);

// Each round rewrites GeciciKod on every row inside one transaction. duzenle comes before each
// yaz, and each row gets its position plus one.
void HepsiniYazIslemde(benchmark::State& st) {
    Depo d(veriKlasoru());
    for (auto _ : st) {
        Depo::Islem islem(d, {"Per2026.DB"});
        Imlec c(d, "Per2026.DB");
        for (c.ilk(); !c.eof(); c.sonraki()) {
            c.duzenle();
            c.yaz("GeciciKod", static_cast<int64_t>(c.konum() + 1));
        }
        islem.onayla();
    }
    // Items are iterations × 10,000, so the rate is rows written per second.
    st.SetItemsProcessed(st.iterations() * kKisi);
}
BENCHMARK(HepsiniYazIslemde)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
