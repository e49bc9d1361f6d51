/*
 * Checks how Klasorler resolves folder paths under a root. It covers the canonical spelling for
 * folders that do not exist yet, case-insensitive reuse of existing folders with Turkish letter
 * folding, and refusal of names that leave the root. It also covers an error when a file blocks
 * the path and the choice of root from environment variables. SetUp removes the root without
 * creating it, so each test starts with nothing on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "foundation/Hata.h"
#include "tables/Klasorler.h"

namespace fs = std::filesystem;

namespace qx {
namespace {

class KlasorlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qx_klasor_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
    }
    void TearDown() override { fs::remove_all(kok_); }
    fs::path kok_;
};

TEST_F(KlasorlerTest, YeniKlasorlerTekYazimlaOlusur) {
    Klasorler k(kok_);
    EXPECT_EQ(k.bordroKlasoru(), kok_ / "KorvatYAZILIM" / "Bordro");  // canonical even when absent
    EXPECT_FALSE(fs::exists(k.bordroKlasoru()));
    fs::path kurum = k.kurumKlasoruOlustur("DEMO");
    EXPECT_EQ(kurum, kok_ / "KorvatYAZILIM" / "Bordro" / "DEMO");
    EXPECT_TRUE(fs::is_directory(kurum));
    EXPECT_EQ(k.nakitKlasoruOlustur(), kok_ / "KorvatYAZILIM" / "Nakit");
    EXPECT_EQ(k.ayarlarIni(), kok_ / "KorvatYAZILIM" / "Bordro" / "Ayarlar.INI");
    EXPECT_EQ(k.sskTavaniIni(), kok_ / "KorvatYAZILIM" / "SSKTAVANI.INI");
    // Empty folder name: the base data folder itself.
    EXPECT_EQ(k.kurumKlasoru(""), k.bordroKlasoru());
    EXPECT_EQ(k.kurumKlasoruOlustur(""), k.bordroKlasoru());
}

TEST_F(KlasorlerTest, VarOlanKlasorBuyukKucukHarfAyirmadanBulunur) {
    fs::create_directories(kok_ / "KORVATYAZILIM" / "BORDRO" / "demo");
    std::ofstream(kok_ / "KORVATYAZILIM" / "BORDRO" / "ayarlar.ini") << "x";
    Klasorler k(kok_);
    EXPECT_EQ(k.bordroKlasoru(), kok_ / "KORVATYAZILIM" / "BORDRO");
    EXPECT_EQ(k.kurumKlasoru("Demo"), kok_ / "KORVATYAZILIM" / "BORDRO" / "demo");
    EXPECT_EQ(k.ayarlarIni(), kok_ / "KORVATYAZILIM" / "BORDRO" / "ayarlar.ini");
    // Creating reuses the existing spelling instead of making a second folder.
    EXPECT_EQ(k.kurumKlasoruOlustur("DEMO"), kok_ / "KORVATYAZILIM" / "BORDRO" / "demo");
    EXPECT_EQ(k.nakitKlasoruOlustur(), kok_ / "KORVATYAZILIM" / "Nakit");
    int sayi = 0;
    for (auto& e : fs::directory_iterator(kok_ / "KORVATYAZILIM" / "BORDRO"))
        sayi += e.is_directory();
    EXPECT_EQ(sayi, 1);
}

TEST_F(KlasorlerTest, TurkceHarflerKatlanir) {
    EXPECT_TRUE(klasorAdiEsitMi("İLKOKUL", "ilkokul"));
    EXPECT_TRUE(klasorAdiEsitMi("IŞIK", "ışık"));
    EXPECT_TRUE(klasorAdiEsitMi("ÇAĞ", "çağ"));
    EXPECT_FALSE(klasorAdiEsitMi("CAG", "ÇAĞ"));
    EXPECT_FALSE(klasorAdiEsitMi("DEMO", "DEMO2"));
    fs::create_directories(kok_ / "KorvatYAZILIM" / "Bordro" / "ÜSKÜDAR");
    Klasorler k(kok_);
    EXPECT_EQ(k.kurumKlasoru("üsküdar"), kok_ / "KorvatYAZILIM" / "Bordro" / "ÜSKÜDAR");
}

TEST_F(KlasorlerTest, KokDisinaCikanAdReddedilir) {
    Klasorler k(kok_);
    // Both lookup and creation refuse parent steps, separators of either kind, absolute paths,
    // drive letters, a lone dot, doubled dots inside a name and control characters.
    for (const char* ad :
         {"..", "../x", "a/../../b", "/etc", "a/b", "a\\b", "C:\\x", "C:", ".", "x..y", "a\nb"}) {
        EXPECT_THROW(k.kurumKlasoru(ad), Hata) << ad;
        EXPECT_THROW(k.kurumKlasoruOlustur(ad), Hata) << ad;
    }
    EXPECT_FALSE(fs::exists(kok_));  // nothing was created for a refused name
    // Spaces, hyphens and Turkish letters are accepted.
    EXPECT_NO_THROW(k.kurumKlasoru("OKUL-2 ŞUBE"));
}

TEST_F(KlasorlerTest, DosyaYolKesenKlasorHataVerir) {
    fs::create_directories(kok_ / "KorvatYAZILIM");
    // A plain file, whose name matches the folder's case-insensitively, stands where the folder
    // should be, so creating the folder must throw.
    std::ofstream(kok_ / "KorvatYAZILIM" / "bordro") << "dosya";
    Klasorler k(kok_);
    EXPECT_THROW(k.bordroKlasoruOlustur(), Hata);
}

TEST_F(KlasorlerTest, KokOrtamdanAlinir) {
    // Sakla records a variable when constructed and restores it on destruction, or unsets it if it
    // was not set before, so the test leaves the environment as it found it.
    struct Sakla {
        const char* ad;
        std::optional<std::string> eski;
        explicit Sakla(const char* a) : ad(a) {
            if (const char* d = std::getenv(a)) eski = d;
        }
        ~Sakla() { eski ? ::setenv(ad, eski->c_str(), 1) : ::unsetenv(ad); }
    } s1("QXBORDRO_KOK"), s2("XDG_DATA_HOME"), s3("HOME");
    ::setenv("QXBORDRO_KOK", kok_.c_str(), 1);
    // The precedence is QXBORDRO_KOK as given, else XDG_DATA_HOME with the program's folder
    // appended, else HOME under .local/share.
    EXPECT_EQ(varsayilanKok(), kok_);
    ::unsetenv("QXBORDRO_KOK");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(varsayilanKok(), fs::path("/tmp/xdg/QXBordro"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/memur", 1);
    EXPECT_EQ(varsayilanKok(), fs::path("/home/memur/.local/share/QXBordro"));
}

}  // namespace
}  // namespace qx
