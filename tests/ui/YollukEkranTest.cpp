// The travel allowance screens on a demo root, offscreen: the first line of a person, the
// rate prefilled from the year's table, a cell edit computed and stored, a refused day
// count, the permanent duty relations and the statement sentence.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QTableWidget>
#include <filesystem>
#include <memory>
#include <tuple>

#include "EkranOrtak.h"
#include "demo/DemoKur.h"
#include "shell/Kabuk.h"
#include "tables/Klasorler.h"
#include "travel/Yolluk.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/travel/YollukEkrani.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// Each test builds a fresh demo root named by process id and test name, and enters the demo period
// through a new shell.
class YollukEkraniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ekran_testi::uygulama();
        kok_ = fs::temp_directory_path() /
               ("qxui-yolluk-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        demoKur(kok_);
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    }
    void TearDown() override {
        kabuk_.reset();
        fs::remove_all(kok_);
    }
    // Looks up a column by its header title so the tests do not depend on column positions;
    // returns -1 when no header matches.
    static int sutun(QTableWidget* g, const QString& baslik) {
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->text() == baslik) return c;
        return -1;
    }
    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

}  // namespace

TEST_F(YollukEkraniTest, GeciciLineIsComputedAndStored) {
    {
        // The inner scope destroys this screen before a screen for another person opens.
        ui::YollukEkrani d(*kabuk_, YollukTuru::Gecici, 1);  // the demo's trip to İzmir
        EXPECT_EQ(d.izgara()->rowCount(), 3);
        EXPECT_DOUBLE_EQ(d.gundelikKutusu()->girilenSayi(), 870.00);  // 2026, indicator 3600
    }
    // Degree 3: the table's 860 is prefilled; the clerk types another rate, which stays.
    ui::YollukEkrani e(*kabuk_, YollukTuru::Gecici, 2);
    QTableWidget* g = e.izgara();
    ASSERT_EQ(g->rowCount(), 1);  // a person without lines starts with one
    EXPECT_DOUBLE_EQ(e.gundelikKutusu()->girilenSayi(), 860.00);
    // The typed rate is committed with birak; the reopened screen further down shows 870, not the
    // table's 860.
    e.gundelikKutusu()->setGirilenSayi(870.00);
    e.gundelikKutusu()->birak();

    // Each setText triggers the screen's own handling: the route is recased, and "2/3" days at 870
    // gives 580,00, plus 100 transport gives a total of 680,00.
    g->item(0, sutun(g, "Nereden Nereye"))->setText("ankara - izmir");
    g->item(0, sutun(g, "Gün"))->setText("2/3");
    g->item(0, sutun(g, "Taşıt Gideri"))->setText("100");
    EXPECT_EQ(g->item(0, sutun(g, "Nereden Nereye"))->text(), QStringLiteral("Ankara - İzmir"));
    EXPECT_EQ(g->item(0, sutun(g, "Gündelik Tutarı"))->text(), QStringLiteral("580,00"));
    EXPECT_EQ(g->item(0, sutun(g, "Toplam"))->text(), QStringLiteral("680,00"));
    EXPECT_TRUE(e.cumleEtiketi()->text().contains(QStringLiteral("AltıYüzSeksen")));

    {
        // Answers the refusal box that "0,5" raises. Leaving the scope stops its timer, and the
        // cell goes back to "2/3".
        ekran_testi::MesajKapatici m;
        g->item(0, sutun(g, "Gün"))->setText("0,5");
        EXPECT_EQ(m.metinler.size(), 1);
    }
    EXPECT_EQ(g->item(0, sutun(g, "Gün"))->text(), QStringLiteral("2/3"));  // kept

    // The stored lines are read back from the data store: one line with the 680 total.
    const auto v = yollukSatirlariniOku(kabuk_->veri(), YollukTuru::Gecici, 2, kDemoAyi, kDemoYili);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].ToplamGider, 680.00);
    {  // reopened: the typed rate, not the table's
        ui::YollukEkrani tekrar(*kabuk_, YollukTuru::Gecici, 2);
        EXPECT_DOUBLE_EQ(tekrar.gundelikKutusu()->girilenSayi(), 870.00);
    }

    // yeniKayit appends an empty row to the grid.
    e.yeniKayit();
    EXPECT_EQ(g->rowCount(), 2);
    if (const char* klasor = std::getenv("QX_EKRAN_GORUNTUSU")) {
        e.resize(1500, 600);
        e.grab().save(QString::fromUtf8(klasor) + "/gecici-yolluk.png");
    }
}

TEST_F(YollukEkraniTest, SurekliRowsTakeRelationsAndFixedElement) {
    ui::YollukEkrani e(*kabuk_, YollukTuru::Surekli, 1);  // no permanent duty in the demo
    QTableWidget* g = e.izgara();
    const int akraba = sutun(g, "Akrabalık"), sabit = sutun(g, "Sabit Unsur");
    // The distance goes on row 0 before the two new rows are added, and the new rows are checked
    // below with their own relations.
    g->item(0, sutun(g, "Mesafe"))->setText("500");
    e.yeniKayit();
    e.yeniKayit();
    ASSERT_EQ(g->rowCount(), 3);
    // New rows take the relations in turn: Kendisi, then Eşi, then Kızı.
    EXPECT_EQ(g->item(0, akraba)->text(), QStringLiteral("Kendisi"));
    EXPECT_EQ(g->item(1, akraba)->text(), QStringLiteral("Eşi"));
    EXPECT_EQ(g->item(2, akraba)->text(), QStringLiteral("Kızı"));
    EXPECT_EQ(g->item(0, sabit)->text(), QStringLiteral("17.400,00"));  // 20 x 870
    EXPECT_EQ(g->item(1, sabit)->text(), QStringLiteral("8.700,00"));   // 10 x 870
    EXPECT_EQ(g->item(0, sutun(g, "Değişken Unsur"))->text(), QStringLiteral("21.750,00"));
    EXPECT_EQ(e.satirlar()[0].Adisoyadi, "Ahmet YILMAZ");
    // The relation and the currency are picked from the grid's lists.
    for (const auto& [baslik, ilk, son] :
         {std::tuple{"Akrabalık", "Kendisi", "Babası"}, std::tuple{"Döviz", "", "€"}}) {
        const int c = sutun(g, QString::fromUtf8(baslik));
        ASSERT_GE(c, 0) << baslik;
        const QModelIndex i = g->model()->index(1, c);
        ASSERT_NE(g->itemDelegateForColumn(c), nullptr) << baslik;
        // The editor is created straight from the delegate with no view holding it, so the
        // unique_ptr owns and deletes it.
        std::unique_ptr<QWidget> w(
            g->itemDelegateForColumn(c)->createEditor(g->viewport(), QStyleOptionViewItem(), i));
        auto* liste = qobject_cast<QComboBox*>(w.get());
        ASSERT_NE(liste, nullptr) << baslik;
        EXPECT_EQ(liste->itemText(0), QString::fromUtf8(ilk));
        EXPECT_EQ(liste->itemText(liste->count() - 1), QString::fromUtf8(son));
    }
    if (const char* klasor = std::getenv("QX_EKRAN_GORUNTUSU")) {
        e.resize(1500, 600);
        e.grab().save(QString::fromUtf8(klasor) + "/surekli-yolluk.png");
    }
}
