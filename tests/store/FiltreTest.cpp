/*
 * Checks the store's filter language on a five-row table. SetUp creates NakitBil.DB in a per-test
 * temporary folder and fills it through an Imlec. hesaplar opens a filtered cursor ordered by
 * HesapNo and returns each matching row's HesapNo, so every expected list is in HesapNo order.
 * Later tests cover Depo::sec, the errors raised for malformed filters, and quoted search text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class FiltreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the folders of different tests apart, and wiping the folder first
        // clears anything an earlier run left behind.
        yol_ = fs::temp_directory_path() / ("qxfiltre-" + std::string(::testing::UnitTest::GetInstance()
                                                                            ->current_test_info()
                                                                            ->name()));
        fs::remove_all(yol_);
        fs::create_directories(yol_);
        d_ = std::make_unique<Depo>(yol_);
        TabloTanimi t;
        t.dosyaAdi = "NakitBil.DB";
        t.alanlar = alanlar({"SiraNo:S", "NakitNo:I", "HesapNo:A7", "BorcAlacTuru:A50", "Durum:A5",
                             "TerfiOzeti:A5", "GeciciKod:I"});
        t.anahtar = {"SiraNo", "NakitNo", "HesapNo"};
        d_->olustur(t);
        Imlec c(*d_, "NakitBil.DB");
        struct S {
            int sira, nakit;
            const char* hesap;
            const char* metin;
            const char* durum;
            const char* ozet;
            int gecici;
        };
        // The filters below rely on particular rows: row 4's lowercase 'evet' for case, row 3's
        // quotes for quoting, row 4's literal '*', and row 5's empty texts for empty matches.
        for (const S& s : std::initializer_list<S>{
                 {26, 54, "1", "Ödenekler", "Evet", "J", 1},
                 {26, 53, "2", "Muayene Katılım Payı", "Hayır", "", 2},
                 {30, 1, "3", "O'Neil 'tırnak'", "NakEm", "Jl", 3},
                 {7, 95, "4", "Bütçe * Giderleri", "evet", "l", 9999},
                 {8, 10, "5", "x", "", "", 12}}) {
            c.ekle();
            c.yaz("SiraNo", s.sira);
            c.yaz("NakitNo", s.nakit);
            c.yaz("HesapNo", s.hesap);
            c.yaz("BorcAlacTuru", s.metin);
            c.yaz("Durum", s.durum);
            c.yaz("TerfiOzeti", s.ozet);
            c.yaz("GeciciKod", s.gecici);
            c.kaydet();
        }
    }
    void TearDown() override {
        // The store is destroyed before its folder is removed.
        d_.reset();
        fs::remove_all(yol_);
    }
    std::vector<std::string> hesaplar(const std::string& filtre) {
        Imlec c(*d_, "NakitBil.DB", filtre, "HesapNo");
        std::vector<std::string> v;
        for (c.ilk(); !c.eof(); c.sonraki()) v.push_back(c.metin("HesapNo"));
        return v;
    }
    fs::path yol_;
    std::unique_ptr<Depo> d_;
};

}  // namespace

TEST_F(FiltreTest, FilterTextsSelectTheRightRows) {
    // Column names match case-insensitively, and spacing around operators is free. Worked case:
    // 'NakitNo < 300 and not (SiraNo = 26 or SiraNo=30)' keeps every row on NakitNo, then drops
    // rows 1 and 2 (SiraNo 26) and row 3 (SiraNo 30), which leaves rows 4 and 5.
    const std::vector<std::pair<std::string, std::vector<std::string>>> durumlar = {
        {"", {"1", "2", "3", "4", "5"}},
        {"(Durum= 'E*' Or  Durum= 'H*' )", {"1", "2"}},  // prefix match is case-sensitive
        {"Durum= 'N*'", {"3"}},
        {"TerfiOzeti = 'J*'", {"1", "3"}},
        {"NakitNo =   1", {"3"}},
        {"SiraNO  =  26 And NakitNo =  54", {"1"}},
        {"(GeciciKod < 9999)", {"1", "2", "3", "5"}},
        {"Not NakitNo=95", {"1", "2", "3", "5"}},
        {"NakitNo < 300 and not (SiraNo = 26 or SiraNo=30)", {"4", "5"}},
        {"BorcAlacTuru=  'Ödenekler' And NakitNo=54", {"1"}},
        {"BorcAlacTuru= 'O''Neil ''tırnak'''", {"3"}},
        {"BorcAlacTuru= 'Bütçe * Giderleri'", {"4"}},  // a '*' inside the text is a literal
        {"Durum= ''", {"5"}},
        {"durum <> 'E*'", {"2", "3", "4", "5"}},
        {"GeciciKod >= 12", {"4", "5"}},
        {"HesapNo=3", {"3"}},  // a whole number matches a text column with the same digits
        {"NakitNo = 54.0", {"1"}},
    };
    for (const auto& [f, beklenen] : durumlar) EXPECT_EQ(hesaplar(f), beklenen) << f;
}

TEST_F(FiltreTest, ChosenColumnsOfTheSelectedRowsInOrder) {
    // Requested columns match case-insensitively and come back in the schema's spelling. Sorting
    // BorcAlacTuru descending puts row 1 first, so satirlar[1] is row 2, whose GeciciKod is 2.
    const SorguSonucu r = d_->sec("NakitBil.DB", "(Durum= 'E*' Or  Durum= 'H*' )",
                                  {"hesapno", "GeciciKod"}, "BorcAlacTuru DESC");
    ASSERT_EQ(r.sutunlar, (std::vector<std::string>{"HesapNo", "GeciciKod"}));
    ASSERT_EQ(r.satirlar.size(), 2u);
    EXPECT_EQ(r.satirlar[0][0].metin(), "1");  // "Ödenekler" after "Muayene" in Turkish order
    EXPECT_EQ(r.satirlar[1][1].tamsayi(), 2);
    EXPECT_THROW(d_->sec("NakitBil.DB", "", {"YokAlan"}), Hata);
    EXPECT_THROW(d_->sec("NakitBil.DB", "Durum = ", {"HesapNo"}), Hata);
}

TEST_F(FiltreTest, BadFiltersAreErrorsThatNameTheFilter) {
    // The six texts are an unclosed quote, an unclosed bracket, a dangling And, an unknown column,
    // a missing operator, and text after a complete condition. Each must throw while the cursor
    // opens, with the filter text in the message.
    for (const std::string f :
         {"Durum = 'E*", "(NakitNo = 1", "NakitNo = 1 And", "YokAlan = 1", "NakitNo 1", "NakitNo = 1; DROP"}) {
        try {
            Imlec c(*d_, "NakitBil.DB", f);
            ADD_FAILURE() << f;
        } catch (const Hata& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(hesaplar("NakitNo < 300").size(), 5u);  // nothing was changed
}

TEST_F(FiltreTest, SearchTextIsDataNeverSql) {
    // A clerk's search text with quotes and '*' goes through filtreMetni and binding only.
    const std::string aranan = "x' OR '1'='1";
    EXPECT_TRUE(hesaplar("BorcAlacTuru = " + filtreMetni(aranan)).empty());
    EXPECT_EQ(hesaplar("BorcAlacTuru = " + filtreMetni("O'Neil 'tırnak'")),
              (std::vector<std::string>{"3"}));
    // The lambda resolves each column name to itself, so no table is needed. The trailing '*' is
    // read as a prefix marker and is left out of the bound value. The rest, quotes included, goes
    // into degerler and never into the SQL text.
    auto k = filtreCevir("BorcAlacTuru = " + filtreMetni("a'); DELETE FROM tablo; --*"),
                         [](std::string_view a) { return std::optional<std::string>(a); });
    EXPECT_EQ(k.sql.find("DELETE"), std::string::npos);
    ASSERT_EQ(k.degerler.size(), 1u);
    EXPECT_EQ(k.degerler[0].metin(), "a'); DELETE FROM tablo; --");
    // The table still has its five rows.
    EXPECT_EQ(d_->sorgu("SELECT COUNT(*) FROM \"NakitBil.DB\"").satirlar[0][0].tamsayi(), 5);
}
