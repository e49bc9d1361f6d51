/*
 * Table-driven tests pin the exact text qx::SayiBicimle returns. Each row pairs a format text and
 * a value with the expected output, and one parameterized test checks every row from four
 * instantiated tables: classic examples, the screens' formats, rounding, and literal text.
 * Separate tests cover several other behaviours: TutarYaz and TutarVeyaTire giving a default text
 * at zero, yazilanTutar reading typed amounts in both decimal styles, and the empty format. A
 * fixture swaps the process's C and C++ locales and shows the output keeps comma decimals and
 * point thousands regardless.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

#include "foundation/SayiBicim.h"

namespace {

// One table row: a format text, the value, and the exact text SayiBicimle must return. The
// pointers name string literals, so rows stay valid for the whole run.
struct Durum {
    const char* bicim;
    long double deger;
    const char* beklenen;
};

// Holds no state; each INSTANTIATE_TEST_SUITE_P below adds its rows under its own prefix, so a
// failure names the table and the row's index.
class BicimTablosu : public ::testing::TestWithParam<Durum> {};

TEST_P(BicimTablosu, TurkAyiraclariylaBicimler) {
    const Durum& d = GetParam();
    // The message repeats format and value, since a failing row is otherwise known only by its
    // index within a table.
    EXPECT_EQ(qx::SayiBicimle(d.bicim, d.deger), d.beklenen)
        << "bicim \"" << d.bicim << "\" deger " << static_cast<double>(d.deger);
}

// The classic examples of the format rules, with Turkish separators.
INSTANTIATE_TEST_SUITE_P(
    KlasikOrnekler, BicimTablosu,
    ::testing::Values(
        Durum{"0", 1234, "1234"}, Durum{"0", -1234, "-1234"}, Durum{"0", 0.5L, "1"},
        Durum{"0", 0, "0"}, Durum{"0.00", 1234, "1234,00"}, Durum{"0.00", -1234, "-1234,00"},
        Durum{"0.00", 0.5L, "0,50"}, Durum{"0.00", 0, "0,00"}, Durum{"#.##", 1234, "1234"},
        Durum{"#.##", -1234, "-1234"}, Durum{"#.##", 0.5L, ",5"}, Durum{"#.##", 0, ""},
        Durum{"#,##0.00", 1234, "1.234,00"}, Durum{"#,##0.00", -1234, "-1.234,00"},
        Durum{"#,##0.00", 0.5L, "0,50"}, Durum{"#,##0.00;(#,##0.00)", -1234, "(1.234,00)"},
        Durum{"#,##0.00;(#,##0.00)", 0, "0,00"}, Durum{"#,##0.00;;Sıfır", 0, "Sıfır"},
        Durum{"#,##0.00;;Sıfır", -1234, "-1.234,00"}, Durum{"0.00;;", -1, "-1,00"},
        Durum{"###.###", 12.3456L, "12,346"}, Durum{"000.000", 12.3456L, "012,346"},
        Durum{"#.###", 12.3L, "12,3"}, Durum{"0.000", 12.3L, "12,300"},
        Durum{"#,#.#", 1234567, "1.234.567"}, Durum{"0,0.0", 1234567, "1.234.567,0"},
        Durum{"00.0;(0.00)", 1.123L, "01,1"}, Durum{"00.0;(0.00)", -1.123L, "(1,12)"}));

// The format texts the reports and screens use.
INSTANTIATE_TEST_SUITE_P(
    SistemBicimleri, BicimTablosu,
    ::testing::Values(
        Durum{"###,###,###,##0.00", 1234567.891L, "1.234.567,89"},
        Durum{"###,###,###,##0.00", -1234.5L, "-1.234,50"}, Durum{"###,###,###,##0.00", 0, "0,00"},
        Durum{"###,###,###,##0.00", 999999999999.99L, "999.999.999.999,99"},
        Durum{"###,###,###,##0.00", 1234567890123.45L, "1.234.567.890.123,45"},
        Durum{"###########0.00", 1234567.891L, "1234567,89"}, Durum{"#,0.00", 1234.5L, "1.234,50"},
        Durum{"#,0.00", 1000000, "1.000.000,00"}, Durum{"#,0.00", 0.5L, "0,50"},
        Durum{"#0.0000000", 1.234567891L, "1,2345679"}, Durum{"#0.0000000", 0, "0,0000000"},
        Durum{"#0 Y", 12, "12 Y"}, Durum{"#0 Y", 0, "0 Y"}, Durum{"#0 Y", 7.5L, "8 Y"},
        Durum{"##0P", 240, "240P"}, Durum{"##0P", 1234, "1234P"}, Durum{"% ##", 20, "% 20"},
        Durum{"% ##", 15.5L, "% 16"}, Durum{"% ##", 0, "% "}, Durum{"%###", 100, "%100"},
        Durum{"#,###,###,##0.## YTL", 1234.5L, "1.234,5 YTL"},
        Durum{"#,###,###,##0.## YTL", 1234, "1.234 YTL"},
        Durum{"#,###,###,##0.## YTL", 1234.567L, "1.234,57 YTL"}, Durum{"#0.00", 2.5L, "2,50"},
        Durum{"0.0000###", 0.9677L, "0,9677"}, Durum{"0.0000###", 1.23456789L, "1,2345679"},
        Durum{"#0.", 5, "5"}, Durum{"#.00", 0.5L, ",50"}, Durum{"#.##", 1.5L, "1,5"},
        Durum{"##.#", 18.5L, "18,5"}, Durum{"#", 3, "3"}, Durum{"# - ", 7, "7 - "}));

// Rounding of the shown figure: half away from zero on the decimal digits, with carries.
INSTANTIATE_TEST_SUITE_P(
    Yuvarlama, BicimTablosu,
    ::testing::Values(Durum{"0.00", 0.125L, "0,13"}, Durum{"0.00", -0.125L, "-0,13"},
                      Durum{"0", 2.5L, "3"}, Durum{"0", -2.5L, "-3"},
                      Durum{"0.00", 9.996L, "10,00"}, Durum{"#,##0.00", 999.999L, "1.000,00"},
                      Durum{"#,##0.00", 999999.995L, "1.000.000,00"},
                      // the double nearest 2.675 lies below it, as it did for the original
                      Durum{"0.00", static_cast<long double>(2.675), "2,67"},
                      Durum{"0.00", 0.004L, "0,00"}, Durum{"0.00", 0.005L, "0,01"},
                      // a negative value that rounds to zero never shows "-0"
                      Durum{"0.00", -0.004L, "0,00"}, Durum{"#", 0.4L, ""}, Durum{"#", 0.5L, "1"},
                      Durum{"0.00;(0.00);yok", -0.001L, "yok"}));

// Literal text: quoted, in the middle of the digits, and the separators placed by place value.
INSTANTIATE_TEST_SUITE_P(
    SabitMetin, BicimTablosu,
    ::testing::Values(Durum{"'Tutar: '#,##0.00", 1234.5L, "Tutar: 1.234,50"},
                      Durum{"\"#\"0", 5, "#5"}, Durum{"0';'", 5, "5;"},
                      Durum{"0\" ; \"0", 42, "4 ; 2"}, Durum{"##-##", 1234, "12-34"},
                      Durum{"##-##", 12345, "123-45"}, Durum{"0,000", 5, "0.005"},
                      Durum{"0.00 'TL'", 3, "3,00 TL"}, Durum{".00", 12.5L, "12,50"}));

// TutarYaz gives the default text only when the value itself is zero: 0.001 under "#.00" shows
// ",00", not "yok", though no figure shows. TutarVeyaTire treats negative zero as zero and keeps
// the minus sign on other negatives.
TEST(TutarYaz, SifirVarsayilanMetniVerir) {
    EXPECT_EQ(qx::TutarYaz("###,###,###,##0.00", "-", 0), "-");
    EXPECT_EQ(qx::TutarYaz("###,###,###,##0.00", "", 0), "");
    EXPECT_EQ(qx::TutarYaz("###,###,###,##0.00", "-", 1234.5), "1.234,50");
    EXPECT_EQ(qx::TutarYaz("#.00", "yok", 0.001), ",00");
    EXPECT_EQ(qx::TutarVeyaTire("#,0.00", 0), "-");
    EXPECT_EQ(qx::TutarVeyaTire("#,0.00", -0.0), "-");
    EXPECT_EQ(qx::TutarVeyaTire("#,0.00", -12.5), "-12,50");
}

// A point followed by three digits is refused where the text gives no other clue, as in "1.500" or
// "12.345", yet "0.125" and "1234.567" are read as decimals. A comma, as in "1.500.000,00",
// settles which mark is decimal. Empty text reads as 0, surrounding spaces are dropped, and words
// or "inf" are refused.
TEST(YazilanTutar, TurkVeNoktaliYazimlarBelirsizOlanReddedilir) {
    struct D {
        const char* yazilan;
        std::optional<double> beklenen;
    };
    const D durumlar[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"1234.56", 1234.56}, {" 12 ", 12.0},
        {"", 0.0},           {"1.5", 1.5},         {"0.125", 0.125},     {"1234.567", 1234.567},
        {"1.500.000,00", 1500000.0},
        // a thousands point to the clerk, a decimal point to the reader: never 1,50
        {"1.500", std::nullopt}, {"12.345", std::nullopt}, {"-1.500", std::nullopt},
        {"1.500.000", std::nullopt}, {"on lira", std::nullopt}, {"inf", std::nullopt},
    };
    for (const D& d : durumlar) {
        const auto x = qx::yazilanTutar(d.yazilan);
        EXPECT_EQ(x.has_value(), d.beklenen.has_value()) << "\"" << d.yazilan << "\"";
        // The value is compared only when both sides hold one, so a wrongly missing result fails
        // the presence check above instead of being dereferenced.
        if (x && d.beklenen) {
            EXPECT_DOUBLE_EQ(*x, *d.beklenen) << "\"" << d.yazilan << "\"";
        }
    }
}

// An empty format shows the value with a comma decimal and no grouping: 1234.5 becomes "1234,5"
// and -0.25 becomes "-0,25".
TEST(SayiBicimle, BosBicimGenelBicimdir) {
    EXPECT_EQ(qx::SayiBicimle("", 1234.5L), "1234,5");
    EXPECT_EQ(qx::SayiBicimle("", -0.25L), "-0,25");
}

// The clerk's machine may run any locale: the C library's and C++'s separators never leak.
class YabanciYerel : public ::testing::Test {
  protected:
    // Punctuation no Turkish text uses, so any separator or grouping taken from the global C++
    // locale would show in the output.
    struct TuhafAyirac : std::numpunct<char> {
        char do_decimal_point() const override { return '!'; }
        char do_thousands_sep() const override { return '\''; }
        std::string do_grouping() const override { return "\3"; }
    };
    void SetUp() override {
        // The name is copied into a std::string because the pointer setlocale returns may be
        // overwritten by the next setlocale call.
        eskiC_ = std::setlocale(LC_ALL, nullptr);
        eskiCpp_ = std::locale();
    }
    // Both locales are put back, so later tests in the same process run under the locales the
    // process started with.
    void TearDown() override {
        std::setlocale(LC_ALL, eskiC_.c_str());
        std::locale::global(eskiCpp_);
    }
    // Checks the same kind of expectations as the table rows, to be called after a test has
    // changed the locales.
    static void denetle() {
        EXPECT_EQ(qx::SayiBicimle("###,###,###,##0.00", 1234567.891L), "1.234.567,89");
        EXPECT_EQ(qx::SayiBicimle("#0.0000000", 1.5L), "1,5000000");
        EXPECT_EQ(qx::SayiBicimle("", 1234.5L), "1234,5");
        EXPECT_EQ(qx::TutarVeyaTire("#,0.00", 0.5), "0,50");
    }
    std::string eskiC_;
    std::locale eskiCpp_;
};

TEST_F(YabanciYerel, CUtf8AltindaTurkAyiraclari) {
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    // A locale built from a facet has no name, so std::locale::global leaves the C locale at
    // C.UTF-8 and the two libraries differ from each other as well as from Turkish.
    std::locale::global(std::locale(std::locale::classic(), new TuhafAyirac));
    denetle();
}

TEST_F(YabanciYerel, AlmancaAltindaTurkAyiraclari) {
    // Spellings of the German locale differ between systems; the first one setlocale accepts is
    // used, and the test is skipped where none is installed.
    const char* adaylar[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* bulunan = nullptr;
    for (const char* a : adaylar)
        if (std::setlocale(LC_ALL, a)) {
            bulunan = a;
            break;
        }
    if (!bulunan) GTEST_SKIP() << "de_DE yereli bu makinede kurulu değil";
    // A named locale, so std::locale::global also sets the C locale to it, and both libraries then
    // use German punctuation.
    std::locale::global(std::locale(bulunan));
    denetle();
}

}  // namespace
