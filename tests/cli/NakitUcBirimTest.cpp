// `nakit` end to end on the demo root: the cash voucher list, one voucher and its payment
// order as PDF and text; a missing voucher or folder is named.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/CliCalistir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using cli_testi::cli;
using cli_testi::Sonuc;

// Substring test on command output; a match anywhere counts, so expected strings carry their own
// run of spaces where a column position matters.
bool var(const std::string& m, const std::string& p) { return m.find(p) != std::string::npos; }

class NakitCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name give each test in each run its own root, so parallel
        // runs and other tests never share a folder.
        kok_ = fs::temp_directory_path() /
               ("qxcli-nakit-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything a crashed earlier run left, so demo-kur builds into an empty folder.
        fs::remove_all(kok_);
        // Each test starts from a freshly built demo root; if building fails, the test stops
        // before any nakit command runs.
        ASSERT_EQ(cli("demo-kur --kok " + kok_.string()).kod, 0);
        // Starts with a space so it can be appended straight after a subcommand.
        k_ = " --kok " + kok_.string();
    }
    void TearDown() override { fs::remove_all(kok_); }
    fs::path kok_;
    std::string k_;
};

TEST_F(NakitCli, ListShowAndPrintTheDemoVouchers) {
    Sonuc c = cli("nakit liste" + k_);
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "Kırtasiye Malzemesi Alımı")) << c.metin;
    EXPECT_TRUE(var(c.metin, "3 nakit fişi."));
    // None of the listed demo vouchers may be reported as unbalanced.
    EXPECT_FALSE(var(c.metin, "TUTMUYOR"));

    // The voucher is named in capitals here and in lower case for printing below, so lookup by
    // name ignores case, including the Turkish dotted capital İ.
    c = cli("nakit goster" + k_ + " --fis 'KIRTASİYE MALZEMESİ ALIMI'");
    ASSERT_EQ(c.kod, 0) << c.metin;
    // 4,860.00 at 7.5 per mille: 36.45 stamp duty, 4,823.55 payable.
    EXPECT_TRUE(var(c.metin, "Ödenmesi Gereken                4.823,55")) << c.metin;
    EXPECT_TRUE(var(c.metin, "Damga Vergisi")) << c.metin;
    EXPECT_TRUE(var(c.metin, "36,45"));
    EXPECT_TRUE(var(c.metin, "Borç ve alacak toplamları tutuyor."));

    const fs::path pdf = kok_ / "nakit.pdf", metin = kok_ / "nakit.txt";
#ifdef QX_CLI_PDF_YOK
    const std::string pdfSecenegi;  // a build without the screens writes no PDF
#else
    const std::string pdfSecenegi = " --pdf " + pdf.string();
#endif
    c = cli("nakit yazdir" + k_ + " --fis 'kırtasiye malzemesi alımı'" + pdfSecenegi +
            " --metin " + metin.string() + " --duzenleme-tarihi 15.12.2026");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "Bütçe yılı          2026"));
#ifndef QX_CLI_PDF_YOK
    // Over 1000 bytes is taken as a sign that a real document was written.
    EXPECT_GT(fs::file_size(pdf), 1000u);
#endif
    std::stringstream s;
    s << std::ifstream(metin).rdbuf();
    EXPECT_TRUE(var(s.str(), "ÖDEME   EMRİ   BELGESİ"));
    EXPECT_TRUE(var(s.str(), "Düzenleme Tarihi | : .......12.2026")) << s.str();
}

TEST_F(NakitCli, VoucherMadeAndEditedFromTheCommandLine) {
    const std::string f = k_ + " --fis 'su faturası'";
    Sonuc c = cli("nakit ekle" + k_ + " --ad 'su faturası'");
    ASSERT_EQ(c.kod, 0) << c.metin;
    // The name given in lower case is stored and told back title-cased.
    EXPECT_TRUE(var(c.metin, "\"Su Faturası\" nakit fişi eklendi.")) << c.metin;
    // The text value is cased like a person's name: earlier words title-cased, the last one in
    // capitals.
    c = cli("nakit alan" + f + " --alan AdiSoyAdi='aski genel müdürlüğü' --alan DamgaVer=10");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "AdiSoyAdi \"Aski Genel MÜDÜRLÜĞÜ\" yazıldı")) << c.metin;
    // Numbers are told back in the Turkish format.
    c = cli("nakit alan" + f + " --alan DamgaVer=7,5 --alan OdEsBeTutari=4860.25");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "DamgaVer \"7,5\" yazıldı")) << c.metin;
    EXPECT_TRUE(var(c.metin, "OdEsBeTutari \"4.860,25\" yazıldı")) << c.metin;
    // Back to 10 per mille: 1,250.40 × 10 / 1000 = 12.504, so 12.50 stamp and 1,250.40 − 12.50 =
    // 1,237.90 payable.
    c = cli("nakit alan" + f + " --alan DamgaVer=10");
    ASSERT_EQ(c.kod, 0) << c.metin;
    // The expense with its copy in the reflection part: stamp 12.50, payable 1,237.90.
    c = cli("nakit satir" + f + " --sira 1 --hesap 830 --borc 1.250,40 --satir-metni 'su giderleri' --yansit");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "Ödenmesi gereken    1.237,90")) << c.metin;
    EXPECT_TRUE(var(c.metin, "Borç ve alacak toplamları tutuyor."));
    // Row 1 already has its copy in the reflection part, so reflecting it again is refused.
    c = cli("nakit satir" + f + " --sira 1 --yansit");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c.metin, "zaten var")) << c.metin;
    // A line without stamp duty and not yet reflected: the difference is told.
    c = cli("nakit satir" + f + " --sira 2 --yeni --satir-metni 'kanal bedeli' --borc 100 --damga h");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_TRUE(var(c.metin, "fark -100,00 TL")) << c.metin;
    c = cli("nakit goster" + f);
    EXPECT_TRUE(var(c.metin, "Kanal Bedeli")) << c.metin;
    EXPECT_TRUE(var(c.metin, "-GG")) << c.metin;
    EXPECT_TRUE(var(c.metin, "12,50"));
    // Without --yeni, a row number not on the voucher is refused and named.
    c = cli("nakit satir" + f + " --sira 3 --borc 1");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c.metin, "\"Su Faturası\" fişinde 3. sırada satır yok.")) << c.metin;
    c = cli("nakit sil" + f);
    ASSERT_EQ(c.kod, 0) << c.metin;
    // Deleting the added voucher brings the count back to the three demo vouchers.
    EXPECT_TRUE(var(cli("nakit liste" + k_).metin, "3 nakit fişi."));
}

TEST_F(NakitCli, MissingVoucherOrFolderIsNamed) {
    Sonuc c = cli("nakit goster" + k_ + " --fis yok");
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c.metin, "\"yok\" adlı ya da numaralı nakit fişi yok.")) << c.metin;
    c = cli("nakit yazdir" + k_ + " --fis 1");
    EXPECT_NE(c.kod, 0);  // neither --pdf nor --metin
    // With the voucher folder gone, listing must fail and must not create the folder again.
    fs::remove_all(kok_ / "KorvatYAZILIM" / "Nakit");
    c = cli("nakit liste" + k_);
    EXPECT_NE(c.kod, 0);
    EXPECT_TRUE(var(c.metin, "Nakit fişi klasörü bulunamadı")) << c.metin;
    EXPECT_FALSE(fs::exists(kok_ / "KorvatYAZILIM" / "Nakit"));  // reading makes nothing
}

}  // namespace
