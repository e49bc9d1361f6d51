/*
 * Tests the file helpers: appending lines, reading and writing INI values, copying files byte for
 * byte, and deriving a disk serial number from an id file. The GeciciKlasor fixture gives every
 * test its own empty directory under the system temp directory, named from the process id and the
 * test name. The directory is removed before and after each test. oku and yaz read and write files
 * in binary, so CR LF breaks reach the checks unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"

namespace fs = std::filesystem;

namespace {

class GeciciKlasor : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and different tests from sharing a
        // directory.
        kok_ = fs::temp_directory_path() /
               ("qx_dosya_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left by an earlier run that stopped before TearDown.
        fs::remove_all(kok_);
        fs::create_directories(kok_);
    }
    void TearDown() override { fs::remove_all(kok_); }
    static std::string oku(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static void yaz(const fs::path& p, const std::string& s) {
        std::ofstream f(p, std::ios::binary);
        f << s;
    }
    fs::path kok_;
};

TEST_F(GeciciKlasor, DosyayaSatirEkleOlustururVeEkler) {
    const fs::path d = kok_ / "Kayit.txt";
    // With no text the file is created empty; a later call without text on an existing file adds
    // nothing.
    qx::DosyayaSatirEkle(d);
    ASSERT_TRUE(fs::exists(d));
    EXPECT_EQ(oku(d), "");
    qx::DosyayaSatirEkle(d, "birinci satır");
    qx::DosyayaSatirEkle(d, "ikinci");
    qx::DosyayaSatirEkle(d);
    EXPECT_EQ(oku(d), "birinci satır\nikinci\n");

    // A file with Windows line breaks keeps them; an unfinished last line is not glued to.
    const fs::path w = kok_ / "Eski.txt";
    // The new line takes the file's existing CR LF break instead of a bare LF.
    yaz(w, "a\r\nb\r\n");
    qx::DosyayaSatirEkle(w, "c");
    EXPECT_EQ(oku(w), "a\r\nb\r\nc\r\n");
    const fs::path y = kok_ / "Yarim.txt";
    // A last line without a break is finished with "\n" before the new line, so "a" and "b" stay
    // separate.
    yaz(y, "a");
    qx::DosyayaSatirEkle(y, "b");
    EXPECT_EQ(oku(y), "a\nb\n");

    // A missing directory is not created; the call throws Hata.
    EXPECT_THROW(qx::DosyayaSatirEkle(kok_ / "yok" / "x.txt", "a"), qx::Hata);
}

TEST_F(GeciciKlasor, IniDegeriOkurYazarVeDosyayiKorur) {
    const fs::path d = kok_ / "Ayarlar.INI";
    // Missing file and section: both are created, with the empty value when none is given.
    EXPECT_EQ(qx::IniDegeri(d, "2026YILI", "BrutAsgUcret"), "");
    // Reading from a missing file creates the file and section, writing the key with the default
    // value (empty here).
    EXPECT_EQ(oku(d), "[2026YILI]\nBrutAsgUcret=\n");
    EXPECT_EQ(qx::IniDegeri(d, "2026YILI", "BrutAsgUcret", "26005,50"), "26005,50");
    // Reading never writes when the section exists, even if the key is missing.
    EXPECT_EQ(qx::IniDegeri(d, "2026yili", "brutasgucret"), "26005,50");
    EXPECT_EQ(qx::IniDegeri(d, "2026YILI", "Yok"), "");
    EXPECT_EQ(oku(d), "[2026YILI]\nBrutAsgUcret=26005,50\n");

    // An existing file: comments, blank lines, other sections, CR LF breaks all stay.
    const fs::path s = kok_ / "SSKTAVANI.INI";
    // Comments, a blank line, a second section, spaces around the value and a quoted value.
    // Reading trims the spaces and drops the quotes, and the file stays byte for byte the same.
    const std::string ilk =
        "; tavan\r\n[SSKPEKTUT]\r\nSSKTAVANI = 1000,25 \r\nDiger=\"a b\"\r\n\r\n[BASKA]\r\nX=1\r\n";
    yaz(s, ilk);
    EXPECT_EQ(qx::IniDegeri(s, "sskpektut", "SSKTAVANI"), "1000,25");
    EXPECT_EQ(qx::IniDegeri(s, "SSKPEKTUT", "Diger"), "a b");
    EXPECT_EQ(oku(s), ilk);
    // Rewriting a key drops the spaces around "=". A new key goes at the end of its section,
    // before the blank line, and a new section goes at the end of the file, all with the file's CR
    // LF breaks.
    EXPECT_EQ(qx::IniDegeri(s, "SSKPEKTUT", "SSKTAVANI", "2000"), "2000");
    EXPECT_EQ(qx::IniDegeri(s, "SSKPEKTUT", "Yeni", "5"), "5");
    EXPECT_EQ(qx::IniDegeri(s, "UCUNCU", "K", "v"), "v");
    EXPECT_EQ(oku(s),
              "; tavan\r\n[SSKPEKTUT]\r\nSSKTAVANI=2000\r\nDiger=\"a b\"\r\nYeni=5\r\n\r\n"
              "[BASKA]\r\nX=1\r\n[UCUNCU]\r\nK=v\r\n");
    EXPECT_EQ(qx::IniDegeri(s, "BASKA", "X"), "1");
    // The write goes through a file with the ".yaziliyor" suffix, which must not remain
    // afterwards.
    EXPECT_FALSE(fs::exists(kok_ / "SSKTAVANI.INI.yaziliyor"));
}

TEST_F(GeciciKlasor, DosyaKopyalaBaytBaytDegistirir) {
    const fs::path a = kok_ / "PerBil.DB", b = kok_ / "Per2026.DB";
    // The length is given so the leading NUL byte is kept; the content also has a 0xFF byte and CR
    // LF.
    std::string icerik("\x00\x01\xFFveri\r\n", 9);
    yaz(a, icerik);
    // The target is longer than the source, so the copy must truncate it, not overwrite only the
    // start.
    yaz(b, "eski ve daha uzun içerik");
    qx::DosyaKopyala(a, b);
    EXPECT_EQ(oku(b), icerik);
    // A missing source throws Hata and leaves the target as it was.
    EXPECT_THROW(qx::DosyaKopyala(kok_ / "yok.DB", b), qx::Hata);
    EXPECT_EQ(oku(b), icerik);
}

TEST_F(GeciciKlasor, DiskSeriNoKararliOndalikVeKimligiGostermez) {
    const fs::path k1 = kok_ / "machine-id", k2 = kok_ / "baska-id";
    yaz(k1, "0123456789abcdef0123456789abcdef\n");
    yaz(k2, "fedcba9876543210fedcba9876543210\n");
    // The number must be stable for the same file and differ for another. It must be decimal
    // digits that fit in 32 bits and must not contain the raw id text.
    const std::string n1 = qx::DiskSeriNoDosyadan(k1);
    EXPECT_EQ(n1, qx::DiskSeriNoDosyadan(k1));
    EXPECT_NE(n1, qx::DiskSeriNoDosyadan(k2));
    EXPECT_NE(n1, "0");
    EXPECT_EQ(n1.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_LE(std::stoull(n1), 0xFFFFFFFFull);
    EXPECT_EQ(n1.find("0123456789abcdef"), std::string::npos);
    // A missing file and a file holding only a line break both give "0".
    EXPECT_EQ(qx::DiskSeriNoDosyadan(kok_ / "yok"), "0");
    yaz(k2, "\n");
    EXPECT_EQ(qx::DiskSeriNoDosyadan(k2), "0");
    // This machine: the same number whatever drive letter is asked.
    EXPECT_EQ(qx::DiskSeriNo('C'), qx::DiskSeriNo('D'));
}

}  // namespace
