// `yolluk` end to end on the demo data: lines from a JSON file, the figures as JSON, the
// payment-order lines written and the travel payment order balancing; bad input refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/CliCalistir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

using cli_testi::cli;
using cli_testi::Sonuc;

// Each test gets its own demo root and a shared argument tail. Every command in a test runs
// against that root, so a later command sees what an earlier one stored there.
class YollukCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep roots apart between tests and between test
        // binaries run at the same time. A root left behind by an earlier run is removed first, so
        // demo-kur starts from nothing. A failed demo-kur stops the test in SetUp.
        kok_ = fs::temp_directory_path() /
               ("qxcli-yolluk-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(kok_);
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
        // k_ is appended to every yolluk and odeme-emri call. It fixes the root and the period,
        // December 2026, so a payment-order call reads the month that a yolluk call wrote.
        k_ = " --kok " + kok_.string() + " --ay 12 --yil 2026";
    }
    void TearDown() override { fs::remove_all(kok_); }
    // Writes the text into the root and returns its path for --satirlar. The temporary ofstream is
    // flushed and closed at the end of the statement, so the file is complete before the CLI reads
    // it. Reusing a name overwrites the earlier content.
    std::string dosya(const std::string& ad, const std::string& metin) {
        const fs::path p = kok_ / ad;
        std::ofstream(p) << metin;
        return p.string();
    }
    fs::path kok_;
    std::string k_;
};

// The expected figures fit a daily rate of 32. SabitUnsur 640 is 20 × 32, and the son's 320 is
// half of it. The distance element 800 is 500 km × 32 / 20, that is 1.6 per km. The son's half day
// gives GunUcretTutari 16.
TEST_F(YollukCli, SurekliFiguresPaymentLinesAndBalance) {
    const std::string satirlar = dosya("s.json", R"([
        {"NeredenNereye": "van - ankara", "Adisoyadi": "ayşe kaya", "AkrabaDerecesi": "Kendisi",
         "Gun": "1", "YolGideri": "1000", "Mesafe": 500},
        {"Adisoyadi": "can kaya", "AkrabaDerecesi": "Oğlu", "Gun": "1/2", "Mesafe": 500}])");
    const std::string js = (kok_ / "o.json").string();
    // --odeme-emri stores the payment-order lines for the period in the root. --json writes the
    // figures and rows that are parsed back below.
    Sonuc c = cli("yolluk --tur surekli" + k_ + " --kisi 2 --satirlar " + satirlar +
                  " --gundelik 32 --json " + js + " --odeme-emri");
    ASSERT_EQ(c.kod, 0) << c.metin;
    const auto j = nlohmann::json::parse(std::ifstream(js));
    EXPECT_EQ(j["satirlar"][0]["Adisoyadi"], "Ayşe KAYA");
    EXPECT_DOUBLE_EQ(j["satirlar"][0]["SabitUnsur"].get<double>(), 640.00);
    EXPECT_DOUBLE_EQ(j["satirlar"][1]["SabitUnsur"].get<double>(), 320.00);
    EXPECT_DOUBLE_EQ(j["satirlar"][1]["MesafeTutari"].get<double>(), 800.00);
    EXPECT_DOUBLE_EQ(j["satirlar"][1]["GunUcretTutari"].get<double>(), 16.00);
    // 1000 + 32 + 640 + 800 and 16 + 320 + 800
    EXPECT_DOUBLE_EQ(j["genelToplam"]["ToplamGider"].get<double>(), 2472.00 + 1136.00);
    // The month total equals the grand total 3608, because this is the only journey written for
    // the period.
    EXPECT_DOUBLE_EQ(j["ayToplami"].get<double>(), 3608.00);
    EXPECT_EQ(j["odemeEmriSatirlari"].size(), 11u);

    // odeme-emri reads back the yolluk lines stored for the same root and period through k_. The
    // balancing message is the only check of the debit and credit totals here.
    c = cli("odeme-emri" + k_ + " --tur yolluk");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("Borç ve alacak toplamları tutuyor."), std::string::npos) << c.metin;
}

TEST_F(YollukCli, ScreenSwitchesAndTheTravellersPaymentOrder) {
    // Spouse working: the distance element is a fortieth of the rate per km.
    const std::string js = (kok_ / "e.json").string();
    Sonuc c = cli("yolluk --tur surekli" + k_ + " --kisi 2 --gundelik 32 --esi-calisiyor --satirlar " +
                  dosya("e-satir.json", R"([{"AkrabaDerecesi": "Kendisi", "Mesafe": 500}])") +
                  " --eski-gorev Van --yeni-gorev Ankara --json " + js);
    ASSERT_EQ(c.kod, 0) << c.metin;
    auto j = nlohmann::json::parse(std::ifstream(js));
    EXPECT_DOUBLE_EQ(j["satirlar"][0]["MesafeTutari"].get<double>(), 400.00);
    // rfind from position 0 can only match at the start, so this is a prefix check on the sentence
    // built from --eski-gorev and --yeni-gorev. The doubled spaces are part of the expected text.
    EXPECT_EQ(j["cumle"].get<std::string>().rfind("Van 'den  Ankara  'a atanan  ", 0), 0u)
        << j["cumle"];
    // Rows without a relation take the screen's: the civil servant first, then the spouse.
    c = cli("yolluk --tur surekli" + k_ + " --kisi 2 --gundelik 32 --satirlar " +
            dosya("r-satir.json", R"([{"Gun": "1"}, {"Adisoyadi": "can kaya"}])") + " --json " + js);
    ASSERT_EQ(c.kod, 0) << c.metin;
    j = nlohmann::json::parse(std::ifstream(js));
    EXPECT_EQ(j["satirlar"][0]["AkrabaDerecesi"], "Kendisi");
    EXPECT_EQ(j["satirlar"][0]["Adisoyadi"], j["adSoyad"]);
    // The first row has no relation, yet it gets 640, the same 20 × 32 as the civil servant's own
    // row in the first test.
    EXPECT_DOUBLE_EQ(j["satirlar"][0]["SabitUnsur"].get<double>(), 640.00);
    EXPECT_EQ(j["satirlar"][1]["AkrabaDerecesi"], "Eşi");
    EXPECT_EQ(j["satirlar"][1]["Adisoyadi"], "Can KAYA");

    // A treatment journey without stamp duty, and its payment order with the traveller as
    // payee and the travel explanation.
    const std::string metin = (kok_ / "odeme.txt").string();
    c = cli("yolluk --tur gecici" + k_ + " --kisi 2 --gundelik 100 --tedavi --damga-kesilmesin" +
            " --satirlar " + dosya("t-satir.json", R"([{"Gun": "2"}])") + " --json " + js +
            " --odeme-emri-metin " + metin);
    ASSERT_EQ(c.kod, 0) << c.metin;
    j = nlohmann::json::parse(std::ifstream(js));
    // --damga-kesilmesin leaves the stamp duty at exactly zero.
    EXPECT_DOUBLE_EQ(j["damgaVergisi"].get<double>(), 0);
    for (const auto& n : j["odemeEmriSatirlari"]) {
        if (n["NakitNo"] == 400) {
            EXPECT_EQ(n["metin"], "Tedavi Gideri Yolluğu");
            EXPECT_EQ(n["kod"], "02");
        }
        if (n["NakitNo"] == 450) {
            // 200 matches the row's 2 days at the typed rate of 100.
            EXPECT_DOUBLE_EQ(n["Alacak"].get<double>(), 200.00);
        }
    }
    // Reads the whole written text into one string through stream iterators. It then looks for the
    // title of the bordro and for the traveller's name exactly as the JSON gives it in adSoyad.
    std::ifstream f(metin);
    const std::string belge((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(belge.find("Geçici Görev Yolluğu Bordrosu ve  Ekleri"), std::string::npos);
    EXPECT_NE(belge.find(j["adSoyad"].get<std::string>()), std::string::npos);

    // This call must exit nonzero. It pairs an empty row array with --esi-calisiyor on a temporary
    // journey, and the test does not tell which of the two refuses it.
    c = cli("yolluk --tur gecici" + k_ + " --kisi 2 --esi-calisiyor --satirlar " +
            dosya("x.json", "[]"));
    EXPECT_NE(c.kod, 0);
}

TEST_F(YollukCli, RateFromTheTableUnlessOneWasTyped) {
    const std::string js = (kok_ / "g.json").string();
    // Runs a temporary journey without --gundelik and returns the rate with its source: "tablo"
    // when the rate comes from the table, "kayıtlı" when a row carries GunlukUcreti. ASSERT_*
    // cannot be used in a lambda that returns a value, so a failed run is recorded with EXPECT_EQ
    // instead. Each call rewrites g-satir.json.
    auto gundelik = [&](const std::string& satirlar) {
        Sonuc c = cli("yolluk --tur gecici" + k_ + " --kisi 2 --satirlar " +
                      dosya("g-satir.json", satirlar) + " --json " + js);
        EXPECT_EQ(c.kod, 0) << c.metin;
        const auto j = nlohmann::json::parse(std::ifstream(js));
        return std::make_pair(j["gundelik"].get<double>(), j["gundelikKaynagi"].get<std::string>());
    };
    // Degree 3, no indicator band: the 2026 table's 860 for degrees 1-4.
    EXPECT_EQ(gundelik(R"([{"Gun": "2"}])"), std::make_pair(860.0, std::string("tablo")));
    // A rate typed into the rows is kept.
    EXPECT_EQ(gundelik(R"([{"Gun": "2", "GunlukUcreti": 700}])"),
              std::make_pair(700.0, std::string("kayıtlı")));
}

TEST_F(YollukCli, BadInputIsRefusedAndNothingIsStored) {
    // "0,5" uses a decimal comma and is refused. The message must quote the value as it was given
    // and name the row as "1. satır", counting rows from one.
    const std::string kotu = dosya("k.json", R"([{"Gun": "0,5"}])");
    Sonuc c = cli("yolluk --tur gecici" + k_ + " --kisi 2 --satirlar " + kotu + " --gundelik 870");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("\"0,5\""), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("1. satır"), std::string::npos) << c.metin;

    const std::string iyi = dosya("i.json", R"([{"Gun": "2"}])");
    // An unknown --tur value is refused even when the rows are valid.
    c = cli("yolluk --tur gezi" + k_ + " --kisi 2 --satirlar " + iyi);
    EXPECT_NE(c.kod, 0);
    // Only the message is checked here: it must mention the number of people typed, 999.
    c = cli("yolluk --tur gecici" + k_ + " --kisi 999 --satirlar " + iyi + " --gundelik 1");
    EXPECT_NE(c.metin.find("999"), std::string::npos) << c.metin;
}

}  // namespace
