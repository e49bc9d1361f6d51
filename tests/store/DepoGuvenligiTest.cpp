// The store under another program's lock, in a folder whose name holds quotes, and a new
// table that must commit or roll back with the transaction it was filled in.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "foundation/Hata.h"
#include "store/Depo.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

TabloTanimi kisiler(const std::string& dosya) {
    TabloTanimi t;
    t.dosyaAdi = dosya;
    t.alanlar = alanlar({"Kodu:I", "Adi:A20", "Tutar:N"});
    t.anahtar = {"Kodu"};
    return t;
}

class DepoGuvenligi : public ::testing::Test {
protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("qxdepo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   " it's \"here\"");
        fs::remove_all(klasor_);
        fs::create_directories(klasor_);
    }
    void TearDown() override { fs::remove_all(klasor_); }
    fs::path klasor_;
};

}  // namespace

TEST_F(DepoGuvenligi, FolderWithQuotesWorksAndNothingIsLeftBehind) {
    {
        Depo d(klasor_);
        d.olustur(kisiler("A.DB"));
        d.olustur(kisiler("B.DB"));
        Depo::Islem islem(d, {"A.DB", "B.DB"});
        d.calistir("INSERT INTO \"A.DB\" (Kodu, Adi, Tutar) VALUES (1, :Ad, 10)", {{"Ad", Deger("O'Neil")}});
        d.calistir("INSERT INTO \"B.DB\" SELECT * FROM \"A.DB\"");
        islem.onayla();
        EXPECT_EQ(d.sorgu("SELECT Adi FROM \"B.DB\"").satirlar.at(0).at(0).metin(), "O'Neil");
    }
    // Only the tables stay: the store's private files go with it.
    std::vector<std::string> kalan;
    for (const auto& e : fs::directory_iterator(klasor_)) kalan.push_back(e.path().filename().string());
    std::sort(kalan.begin(), kalan.end());
    EXPECT_EQ(kalan, (std::vector<std::string>{"A.DB", "B.DB"}));
}

TEST_F(DepoGuvenligi, ABusyTableIsWaitedForThenReportedInTurkishNamingTheFile) {
    Depo d(klasor_);
    d.olustur(kisiler("A.DB"));
    const std::string yol = (klasor_ / "A.DB").string();

    // Another program holds the write lock for a moment: the store waits and goes on.
    {
        SQLite::Database baska(yol, SQLite::OPEN_READWRITE);
        baska.exec("BEGIN IMMEDIATE");
        baska.exec("INSERT INTO tablo VALUES (7, 'x', 1)");
        std::thread birak([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            baska.exec("COMMIT");
        });
        EXPECT_NO_THROW(d.calistir("INSERT INTO \"A.DB\" VALUES (8, 'y', 2)"));
        birak.join();
    }
    EXPECT_EQ(d.sorgu("SELECT count(*) FROM \"A.DB\"").satirlar[0][0].tamsayi(), 2);

    // It holds it too long: a Turkish message naming the file, SQLite's text in brackets,
    // on one line each (no carriage return).
    SQLite::Database baska(yol, SQLite::OPEN_READWRITE);
    baska.exec("BEGIN IMMEDIATE");
    d.beklemeSuresi(200);
    for (int tur = 0; tur < 2; ++tur) {
        const auto bas = std::chrono::steady_clock::now();
        try {
            if (tur == 0)
                d.calistir("INSERT INTO \"A.DB\" VALUES (9, 'z', 3)");
            else
                Depo::Islem islem(d, {"A.DB"});
            ADD_FAILURE() << "no error while another program holds the table";
        } catch (const Hata& h) {
            const std::string m = h.what();
            EXPECT_NE(m.find(yol), std::string::npos) << m;
            EXPECT_NE(m.find("başka bir program tarafından kullanılıyor"), std::string::npos) << m;
            EXPECT_NE(m.find("(database is locked)"), std::string::npos) << m;
            EXPECT_EQ(m.find('\r'), std::string::npos) << m;
        }
        EXPECT_GE(std::chrono::steady_clock::now() - bas, std::chrono::milliseconds(150));
    }
    baska.exec("ROLLBACK");
    EXPECT_NO_THROW(d.calistir("INSERT INTO \"A.DB\" VALUES (9, 'z', 3)"));
}

TEST_F(DepoGuvenligi, ANewTableCopiedInATransactionGoesWithIt) {
    const std::string kaynak = (klasor_ / "Per2026.DB").string();
    {
        Depo d(klasor_);
        d.olustur(kisiler("Per2026.DB"));
    }
    {
        SQLite::Database ham(kaynak, SQLite::OPEN_READWRITE);
        ham.exec("CREATE INDEX AdSirasi ON tablo (Adi)");
        ham.exec("INSERT INTO tablo (rowid, Kodu, Adi, Tutar) VALUES (5, 1, 'Ali', 1.5), "
                 "(2, 2, 'Ayşe', NULL), (9, 3, NULL, 3)");
        ham.exec("PRAGMA user_version = 3");
    }
    Depo d(klasor_);
    // Rolled back with its transaction: the file holds no table and counts as missing.
    d.yeniTabloHazirla("Per2027.DB");
    {
        Depo::Islem islem(d, {"Per2026.DB", "Per2027.DB"});
        d.tabloKopyala("Per2026.DB", "Per2027.DB");
        EXPECT_EQ(d.sorgu("SELECT count(*) FROM \"Per2027.DB\"").satirlar[0][0].tamsayi(), 3);
    }
    EXPECT_FALSE(d.tabloluMu("Per2027.DB"));
    EXPECT_THROW(d.sorgu("SELECT * FROM \"Per2027.DB\""), Hata);

    // Committed: layout, index, row ids and values as in the source.
    d.yeniTabloHazirla("Per2027.DB");  // the empty file is taken over
    {
        Depo::Islem islem(d, {"Per2026.DB", "Per2027.DB"});
        d.tabloKopyala("Per2026.DB", "Per2027.DB");
        islem.onayla();
    }
    EXPECT_TRUE(d.tabloluMu("Per2027.DB"));
    EXPECT_EQ(d.sema("Per2027.DB").anahtar, std::vector<std::string>{"Kodu"});
    EXPECT_THROW(d.yeniTabloHazirla("Per2027.DB"), Hata);
    d.hepsiniKapat();
    auto dokum = [](const std::string& yol) {
        SQLite::Database db(yol, SQLite::OPEN_READONLY);
        std::string s;
        SQLite::Statement t(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
        while (t.executeStep()) s += t.getColumn(0).getString() + t.getColumn(1).getString() + "\n";
        SQLite::Statement q(db, "SELECT rowid, Kodu, Adi, Tutar, typeof(Tutar) FROM tablo ORDER BY rowid");
        while (q.executeStep())
            for (int i = 0; i < 5; ++i) s += q.getColumn(i).getString() + "|";
        SQLite::Statement v(db, "PRAGMA user_version");
        v.executeStep();
        return s + v.getColumn(0).getString();
    };
    EXPECT_EQ(dokum((klasor_ / "Per2027.DB").string()), dokum(kaynak));
    EXPECT_NE(dokum(kaynak).find("AdSirasi"), std::string::npos);
}
