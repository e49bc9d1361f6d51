/*
 * Builds a throwaway institution folder for the pension tests and removes it again. A Kurum makes
 * a unique temporary root with kurum and bordro subfolders and opens a Depo on each. It creates
 * the kYil personnel table and the deduction table in the first store, and the list settings table
 * in the second. kisiEkle and kayitEkle write rows through Imlec, and kayitSayisi counts deduction
 * rows with SQL. parametreler() gives the fixed figures that the tests' worked numbers are
 * computed from.
 */
#pragma once
// A small institution folder made by the test: the personnel table of 2026 and the deduction
// history, a base data folder with the list settings, and parameters held in memory.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ParametreAdlari.h"
#include "foundation/HaritaSatir.h"
#include "foundation/MetinIslemleri.h"
#include "pension/EmekliKesenekleri.h"
#include "settings/Parametreler.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace kurulum {

// Year of the only personnel table created, and the default year of deduction rows written by
// kayitEkle.
inline constexpr int kYil = 2026;

inline qx::Parametreler parametreler() {
    // Every value is set by its parameter name through ParametreAta. The percent, limit and rate
    // figures feed the expectations of KeseneklerTest, so changing one changes those numbers.
    qx::Parametreler p;
    const std::pair<const char*, qx::Deger> degerler[] = {
        {"EskiKatSayi", 1.2},      {"KidemAyGos", 20},        {"TabanAyGos", 1000},
        {"TabanAyKatS", 21.6},     {"EnYukMemGos", 8000},     {"DevVerEmKesYuz", 20},
        {"KenKesEmKesYuz", 16},    {"EmKesBirLim", 1100},     {"EmKesBirOran", 20},
        {"EmKesIkiLim", 1600},     {"EmKesIkiOran", 30},      {"EmKesUcuLim", 2200},
        {"EmKesUcuOran", 45},      {"EmKesDorLim", 3000},     {"EmKesDorOran", 55},
        {"EmKesBesLim", 4800},     {"EmKesBesOran", 85},      {"EmKesAltLim", 6400},
        {"EmKesAltOran", 130},
    };
    for (const auto& [ad, d] : degerler) qx::ParametreAta(p, ad, d);
    p.DaireAdi = "Deneme Lisesi";
    return p;
}

class Kurum {
  public:
    Kurum() {
        static int sayac = 0;
        // The process id and a rising static counter give each Kurum in a run, and each
        // concurrently running test process, its own folder. remove_all clears anything left under
        // the same name by an earlier run.
        kok_ = std::filesystem::temp_directory_path() /
               ("qx_emekli_" + std::to_string(::getpid()) + "_" + std::to_string(++sayac));
        std::filesystem::remove_all(kok_);
        std::filesystem::create_directories(kok_ / "kurum");
        std::filesystem::create_directories(kok_ / "bordro");
        depo = std::make_unique<qx::Depo>(kok_ / "kurum");
        depo->olustur(qx::PersonelTablosu(), qx::PersonelDosyaAdi(kYil));
        depo->olustur(qx::KesintiTablosu());
        bordro = std::make_unique<qx::Depo>(kok_ / "bordro");
        bordro->olustur(qx::ListeBilTablosu());
        p = parametreler();
    }
    ~Kurum() {
        // Both stores are released before the root is removed, so neither still holds the folder's
        // files when they are deleted.
        depo.reset();
        bordro.reset();
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::filesystem::remove_all(kok_, ec);
    }
    // A copy would own the same root and remove it a second time in its own destructor.
    Kurum(const Kurum&) = delete;
    Kurum& operator=(const Kurum&) = delete;

    // A person with SiraNo = PerKodu = kodu; `ozel` overrides any column.
    void kisiEkle(int64_t kodu, const qx::HaritaSatir& ozel = {}) {
        // Both SiraNo and PerKodu equal kodu, so tests that need a separate list order pass their
        // own SiraNo in ozel.
        qx::HaritaSatir s{{"SiraNo", kodu},        {"PerKodu", kodu},       {"Durum", "E"},
                          {"Adi", "Kişi"},         {"SoyAdi", "NO" + std::to_string(kodu)},
                          {"Gorevi", "Öğretmen"},  {"Ogrenimi", "Lisans"},  {"Kidemi", 20},
                          {"MuDerece", 3},         {"MuKademe", 2},         {"MuGosterge", 1400},
                          {"MuEkGosterge", 2200},  {"EsMuEkGosterge", 2200}};
        // ozel is written after the defaults, so its values win for any column it names.
        for (const auto& [ad, d] : ozel.alanlar()) s.yaz(ad, d);
        // Each person is added as a new row: ekle, then every column, then kaydet.
        qx::Imlec c(*depo, qx::PersonelDosyaAdi(kYil));
        c.ekle();
        for (const auto& [ad, d] : s.alanlar()) c.yaz(ad, d);
        c.kaydet();
    }

    // One "Kesinti.DB" row with the given month amounts (month 1..12 -> amount).
    void kayitEkle(int64_t kodu, const char* tur, std::initializer_list<std::pair<int, double>> aylar,
                   int yil = kYil) {
        qx::Imlec c(*depo, "Kesinti.DB");
        c.ekle();
        c.yaz("Kodu", kodu);
        c.yaz("Yil", yil);
        c.yaz("KesintiTuru", tur);
        // AyAlanAdi turns the 1..12 month numbers into the table's month column names. Months that
        // are not given are not written at all.
        for (const auto& [ay, x] : aylar) c.yaz(qx::AyAlanAdi(ay), x);
        c.kaydet();
    }

    long kayitSayisi(int64_t kodu, int yil = kYil) {
        // Counts with bound :k and :y parameters, and reads the single COUNT row as an integer.
        return static_cast<long>(
            depo->sorgu("SELECT COUNT(*) AS N FROM \"Kesinti.DB\" WHERE Kodu = :k AND Yil = :y",
                        {{":k", qx::Deger(kodu)}, {":y", qx::Deger(yil)}})
                .deger(0, "N")
                .tamsayi());
    }

    // depo is the institution store passed to the qx functions under test; bordro holds the list
    // settings table.
    std::unique_ptr<qx::Depo> depo, bordro;
    qx::Parametreler p;

  private:
    std::filesystem::path kok_;
};

}  // namespace kurulum
