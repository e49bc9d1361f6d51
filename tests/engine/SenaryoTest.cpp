// Payroll scenarios as data: tests/engine/data/*.json (all but parametreler.json). Each file
// holds {"ortak": input, "senaryolar": [{"ad": ..., input changes..., "beklenen": ...}]}.
// A scenario's input is parametreler.json's parameters, then the file's "ortak", then the
// scenario itself, merged as a JSON merge patch; the result is the document the command
// "qxbordro-cli hesapla" reads. "beklenen" lists the expected figures, worked out by hand:
// numbers must agree to 1e-6, and a null means the column must not be written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/HesapJson.h"

namespace {

using qx::hesapjson::json;
namespace fs = std::filesystem;

json dosyaOku(const fs::path& yol) {
    std::ifstream f(yol);
    if (!f) throw std::runtime_error("açılamadı: " + yol.string());
    return json::parse(f);
}

void karsilastir(const json& beklenen, const json& gercek, const std::string& yol) {
    if (beklenen.is_object()) {
        ASSERT_TRUE(gercek.is_object()) << yol;
        for (const auto& [ad, b] : beklenen.items()) {
            const std::string y = yol + "." + ad;
            if (b.is_null()) {
                EXPECT_FALSE(gercek.contains(ad)) << y << " yazılmamalıydı";
                continue;
            }
            if (!gercek.contains(ad)) {
                ADD_FAILURE() << y << " yok";
                continue;
            }
            karsilastir(b, gercek[ad], y);
        }
    } else if (beklenen.is_array()) {
        ASSERT_TRUE(gercek.is_array()) << yol;
        ASSERT_EQ(beklenen.size(), gercek.size()) << yol;
        for (std::size_t i = 0; i < beklenen.size(); ++i)
            karsilastir(beklenen[i], gercek[i], yol + "[" + std::to_string(i) + "]");
    } else if (beklenen.is_number()) {
        ASSERT_TRUE(gercek.is_number()) << yol;
        EXPECT_NEAR(beklenen.get<double>(), gercek.get<double>(), 1e-6) << yol;
    } else {
        EXPECT_EQ(beklenen, gercek) << yol;
    }
}

struct Senaryo {
    std::string dosya, ad;
    json girdi, beklenen;
};

std::vector<Senaryo> senaryolar() {
    const fs::path klasor = QX_TEST_DATA_DIR;
    const json temel = dosyaOku(klasor / "parametreler.json");
    std::vector<fs::path> dosyalar;
    for (const auto& e : fs::directory_iterator(klasor))
        if (e.path().extension() == ".json" && e.path().filename() != "parametreler.json")
            dosyalar.push_back(e.path());
    std::sort(dosyalar.begin(), dosyalar.end());
    std::vector<Senaryo> v;
    for (const auto& d : dosyalar) {
        const json j = dosyaOku(d);
        for (const auto& s : j.at("senaryolar")) {
            json girdi = temel;
            girdi.merge_patch(j.at("ortak"));
            json fark = s;
            fark.erase("ad");
            fark.erase("beklenen");
            girdi.merge_patch(fark);
            v.push_back(
                {d.filename().string(), s.at("ad").get<std::string>(), girdi, s.at("beklenen")});
        }
    }
    return v;
}

TEST(Senaryolar, HepsiElIleHesaplananlaUyusur) {
    const auto liste = senaryolar();
    ASSERT_FALSE(liste.empty());
    for (const auto& s : liste) {
        SCOPED_TRACE(s.dosya + ": " + s.ad);
        if (s.beklenen.contains("hata")) {
            try {
                qx::hesapjson::hesapla(s.girdi);
                ADD_FAILURE() << "hata bekleniyordu";
            } catch (const qx::Hata& e) {
                EXPECT_NE(std::string(e.what()).find(s.beklenen["hata"].get<std::string>()),
                          std::string::npos)
                    << e.what();
            }
            continue;
        }
        json cikti;
        try {
            cikti = qx::hesapjson::hesapla(s.girdi);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        karsilastir(s.beklenen, cikti, "");
    }
}

}  // namespace
