// The personnel list's rules: the selection mark and the search filter, whose typed text
// only ever travels as a quoted value.
#include <gtest/gtest.h>

#include "shell/PersonelListesi.h"

namespace {

TEST(PersonelListesi, SecimIsareti) {
    struct Durum {
        const char* once;
        const char* sonra;
    };
    for (const Durum& d : {Durum{"", "J"}, Durum{"l", "Jl"}, Durum{"Jl", "l"}, Durum{" J w", "w"},
                           Durum{"wJ", "w"}})
        EXPECT_EQ(qx::secimIsaretiniDegistir(d.once), d.sonra) << d.once;
}

TEST(PersonelListesi, AramaMetniDegerOlarakGider) {
    EXPECT_EQ(qx::aramaFiltresi(""),
              "(GeciciKod < 1000000000) And ( (Durum= 'E*' ) Or  Durum= 'H*' ) ");
    EXPECT_EQ(qx::aramaFiltresi("ay"),
              "(GeciciKod < 1000000000) And ( (Durum= 'E*' ) Or  Durum= 'H*')  And ( Adi= 'Ay*' OR  "
              "Soyadi= 'AY*' )");
    // A quote, were it ever typed, stays inside the value.
    EXPECT_NE(qx::aramaFiltresi("o'n").find("'O''n*'"), std::string::npos);
    EXPECT_TRUE(qx::aramaKarakteriMi(U'ş'));
    EXPECT_TRUE(qx::aramaKarakteriMi(U'İ'));
    EXPECT_FALSE(qx::aramaKarakteriMi(U'7'));
    EXPECT_FALSE(qx::aramaKarakteriMi(U'\''));
}

}  // namespace
