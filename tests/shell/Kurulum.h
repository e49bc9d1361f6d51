/*
 * Builds a throwaway data root for each shell test and tears it down again. The constructor opens
 * a store on the payroll folder and one on the institution folder, creates the shared tables,
 * fills them, and then creates the institution tables. Personnel tables are not made there: call
 * personelTablosu for a year before kisiEkle writes rows into it. The destructor closes both
 * stores before deleting the root. satirEkle, dokum and ayniTablo let tests write map rows and
 * compare whole tables before and after an operation.
 */
#pragma once
// A small data root built by each test: the shared tables with one row each, an indicator
// table, one institution folder with its tables, and personnel rows written from maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "foundation/HaritaSatir.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace qxtest {

namespace fs = std::filesystem;

inline fs::path geciciKok(const std::string& ad) {
    // Seeded once per process, so two roots made with the same name in one run still land in
    // different folders.
    static std::mt19937_64 r{std::random_device{}()};
    fs::path p = fs::temp_directory_path() / ("qxshell_" + ad + "_" + std::to_string(r()));
    fs::create_directories(p);
    return p;
}

inline void satirEkle(qx::Depo& d, const std::string& dosya, const qx::HaritaSatir& s) {
    // Opens a cursor, appends a blank row, writes each map field by name in the map's own order,
    // then saves.
    qx::Imlec c(d, dosya);
    c.ekle();
    for (const auto& [ad, deger] : s.alanlar()) c.yaz(ad, deger);
    c.kaydet();
}

// Every row of a table in file order, for before/after comparisons.
inline std::vector<std::vector<qx::Deger>> dokum(qx::Depo& d, const std::string& dosya) {
    // Ordering by rowid gives insertion order. The table name sits in double quotes so a dotted
    // name such as "Tablo.DB" is read as one identifier.
    return d.sorgu("SELECT * FROM \"" + dosya + "\" ORDER BY rowid").satirlar;
}

// Same rows and values; on a difference names the first row and column that differ.
inline ::testing::AssertionResult ayniTablo(const std::vector<std::vector<qx::Deger>>& a,
                                            const std::vector<std::vector<qx::Deger>>& b) {
    // Row counts are compared first so the loops below index both sides in range.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " / " << b.size() << " satır";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return ::testing::AssertionFailure()
                   << "satır " << i << ": " << a[i].size() << " / " << b[i].size() << " sütun";
        // The bound on b[i] is already implied by the width check above, but it keeps indexing in
        // range.
        for (std::size_t j = 0; j < a[i].size() && j < b[i].size(); ++j)
            if (!(a[i][j] == b[i][j]))
                return ::testing::AssertionFailure()
                       << "satır " << i << " sütun " << j << ": \"" << a[i][j].metin() << "\" / \""
                       << b[i][j].metin() << "\"";
    }
    return ::testing::AssertionSuccess();
}

struct Kurulum {
    fs::path kok;
    // Must stay declared after kok, because it is initialised from kok and members are built in
    // declaration order.
    qx::Klasorler klasorler;
    fs::path bordroYolu, kurumYolu;
    std::unique_ptr<qx::Depo> bordro, veri;
    std::string kurum;

    explicit Kurulum(const std::string& ad, std::string kurumKlasoru = "OKUL")
        : kok(geciciKok(ad)), klasorler(kok), kurum(std::move(kurumKlasoru)) {
        bordroYolu = klasorler.bordroKlasoruOlustur();
        kurumYolu = klasorler.kurumKlasoruOlustur(kurum);
        bordro = std::make_unique<qx::Depo>(bordroYolu);
        // An empty folder name leaves veri null, so kurumDepo() falls back to the payroll store.
        veri = kurum.empty() ? nullptr : std::make_unique<qx::Depo>(kurumYolu);
        for (const qx::TabloTanimi* t :
             {&qx::SabitBilTablosu(), &qx::VergiOrnTablosu(), &qx::GostergeTablosu(),
              &qx::BnSnEdOnTablosu(), &qx::EczaneBiTablosu()})
            bordro->olustur(*t);
        satirEkle(*bordro, "SabitBil.DB",
                  {{"KidemTerYap", true},
                   {"KademeTerYap", true},
                   {"KidemAyGos", 20.0},
                   {"MaxCocukSay", 2.0},
                   {"BuAyinGunSayisi", 30.0}});
        satirEkle(*bordro, "VergiOrn.DB", {{"MaasBorDamVer", 7.59}});
        {
            // Wraps the 135 indicator rows in one transaction committed by onayla. For example,
            // degree 5 step 2 gives 2000 - 500 + 40 = 1540, the MaGosterge and MuGosterge that
            // kisi uses.
            qx::Depo::Islem islem(*bordro, {"Tablo.DB"});
            for (int d = 1; d <= 15; ++d)
                for (int k = 1; k <= 9; ++k)
                    satirEkle(
                        *bordro, "Tablo.DB",
                        {{"Derece", d}, {"Kademe", k}, {"Gosterge", 2000.0 - d * 100 + k * 20}});
            islem.onayla();
        }
        // KlasorAdi is the folder name, which ties this row to the institution folder made above.
        satirEkle(*bordro, "BnSnEdOn.DB",
                  {{"KlasorAdi", kurum},
                   {"DaireAdi", "Deneme Okulu"},
                   {"PerSayisi4", 12.0},
                   {"TahakTop4", 1000.5},
                   {"EleGecen4", 800.25}});
        // Created through kurumDepo(), so these tables land in the payroll store when there is no
        // institution store.
        for (const qx::TabloTanimi* t : {&qx::TerfiBrdTablosu(), &qx::NakitBilTablosu(),
                                         &qx::KesintiTablosu(), &qx::GecGorYoTablosu()})
            kurumDepo().olustur(*t);
    }
    // Both stores are reset before remove_all so their files are closed when the folder goes. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~Kurulum() {
        veri.reset();
        bordro.reset();
        std::error_code ec;
        fs::remove_all(kok, ec);
    }
    qx::Depo& kurumDepo() { return veri ? *veri : *bordro; }

    void personelTablosu(int yil) {
        kurumDepo().olustur(qx::PersonelTablosu(), qx::PersonelDosyaAdi(yil));
    }
    void kisiEkle(int yil, const qx::HaritaSatir& s) {
        satirEkle(kurumDepo(), qx::PersonelDosyaAdi(yil), s);
    }
    // A person on the payroll in the given month with typical values.
    static qx::HaritaSatir kisi(int perKodu, int ay, int yil) {
        // Degree 5 step 2 with indicator 1540 matches the constructor's indicator grid, so the
        // next step (step 3) exists there at 1560.
        return {
            {"SiraNo", perKodu}, {"PerKodu", perKodu},   {"Ay", ay},
            {"Yil", yil},        {"Durum", "Evet"},      {"Adi", "Ad" + std::to_string(perKodu)},
            {"SoyAdi", "Soyad"}, {"Kidemi", 10},         {"MaDerece", 5},
            {"MaKademe", 2},     {"MaGosterge", 1540.0}, {"MuDerece", 5},
            {"MuKademe", 2},     {"MuGosterge", 1540.0}, {"CalGun", 30},
            {"CocukSay", 1},     {"OncekiMat", 1000.0},  {"BuAyVeEsT", 250.0}};
    }
};

}  // namespace qxtest
