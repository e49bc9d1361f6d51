// The side payroll screens on a demo root, offscreen: the grid of the extra lesson payroll,
// Enter walking its cells, whole numbers only, Insert ignored, the selection switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "demo/DemoKur.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/payroll/BankaBilgisiPaneli.h"
#include "ui/sidepayrolls/YanBordroDialogu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// Returns the QApplication already running in the process if there is one, so it can share an
// executable with other test files that create their own. Otherwise it builds one on first call
// and keeps it for the whole run; the static argc and argv outlive it as Qt requires.
QApplication& yanUygulama() {
    static int argc = 1;
    static char ad[] = "test_ui";
    static char* argv[] = {ad, nullptr};
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Each test gets its own demo root under the temp folder, named by process id and test name, so
// parallel runs and successive tests never share files.
class YanBordroEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        yanUygulama();
        kok_ = fs::temp_directory_path() / ("qxui-yan-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier aborted run before the demo is written, so every test
        // starts from the same data.
        fs::remove_all(kok_);
        demoKur(kok_);
        // The shell is built with a date on day 12 of the demo month, then enters that month's
        // period; the tests read the period's person table through it.
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    }
    void TearDown() override {
        // Destroys the shell first, so it is gone before the files under its root are deleted.
        kabuk_.reset();
        fs::remove_all(kok_);
    }
    // Reads one numeric field of the person with this PerKodu from the period's person table. It
    // returns -1 when no row matches, so a missing person fails the comparison instead of passing
    // as zero.
    double alan(int64_t perKodu, const char* ad) {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        return c.ilk() ? c.sayi(ad) : -1;
    }
    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

}  // namespace

TEST_F(YanBordroEkrani, EnterHucreleriGezerYalnizcaTamSayiYazilir) {
    ui::YanBordroDialogu d(*kabuk_, YanBordro::EkDers);
    d.show();
    QTableView* g = d.izgara();
    auto* m = d.model();
    YanBordroSecenekleri s{YanBordro::EkDers, kDemoAyi, kDemoYili};
    const auto satirlar = yanIzgaraOku(kabuk_->veri(), s);
    // The grid rows follow yanIzgaraOku one for one and in the same order, which is why
    // satirlar[0].perKodu names the person of model row 0 below.
    ASSERT_EQ(m->rowCount(), static_cast<int>(satirlar.size()));
    // At least two rows are needed because Enter on row 0's Gece must land on row 1.
    ASSERT_GE(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Gündüz"));
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    // Nobody is marked on the main screen: the selection is not offered.
    EXPECT_FALSE(d.seciliDugmesi()->isEnabled());

    // "7" in Gündüz, Enter: stored, and the editor opens on Gece of the same row.
    g->setCurrentIndex(m->index(0, 2));
    g->setFocus();
    // F2 opens the cell editor as a line edit inside the grid; selectAll below makes the typed "7"
    // replace the cell's old content.
    QTest::keyClick(g, Qt::Key_F2);
    auto* e = g->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, "7");
    QTest::keyClick(e, Qt::Key_Return);
    // Lets the commit and the move to the next cell take effect before the stored value and the
    // cursor are checked.
    QApplication::processEvents();
    EXPECT_EQ(alan(satirlar[0].perKodu, "GundSaati"), 7);
    EXPECT_EQ(g->currentIndex(), m->index(0, 3));
    // Finds the editor by position, as the visible line edit that overlaps the cell's rectangle,
    // rather than by findChild, which returns any line edit in the grid whatever cell it sits on.
    auto acikEditor = [&](const QModelIndex& i) -> QLineEdit* {
        for (auto* le : g->viewport()->findChildren<QLineEdit*>())
            if (le->isVisible() && le->geometry().intersects(g->visualRect(i))) return le;
        return nullptr;
    };
    EXPECT_NE(acikEditor(m->index(0, 3)), nullptr);
    // Enter on Gece moves to the next row's Gündüz.
    QLineEdit* e2 = acikEditor(m->index(0, 3));
    ASSERT_NE(e2, nullptr);
    QTest::keyClick(e2, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->currentIndex(), m->index(1, 2));

    // A fraction is refused with a message naming the field; the stored value stays.
    QStringList mesajlar;
    // Polls every 20 ms for a modal message box, records its text and accepts it. The refusal box
    // runs its own event loop, so without this setData would not return.
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            mesajlar << mb->text();
            mb->accept();
        }
    });
    t.start();
    // "7,5" uses a comma as the decimal sign. setData refuses it and returns false, and the stored
    // 7 stays.
    EXPECT_FALSE(m->setData(m->index(0, 2), QStringLiteral("7,5"), Qt::EditRole));
    EXPECT_EQ(alan(satirlar[0].perKodu, "GundSaati"), 7);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("\"Gündüz\" alanına yalnızca tam sayı"))) << mesajlar[0].toStdString();

    // Insert does nothing on the grid.
    const int once = m->rowCount();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_EQ(m->rowCount(), once);

    // A screenshot is saved only when QX_EKRAN_GORUNTUSU names a folder.
    if (const char* klasor = std::getenv("QX_EKRAN_GORUNTUSU"))
        d.grab().save(QString::fromUtf8(klasor) + "/ekders-ekrani.png");
}

TEST_F(YanBordroEkrani, SecimAnaEkrandaIsaretliKisiVarsaSunulur) {
    YanBordroSecenekleri s{YanBordro::EkOdeme, kDemoAyi, kDemoYili};
    const auto satirlar = yanIzgaraOku(kabuk_->veri(), s);
    ASSERT_FALSE(satirlar.empty());
    {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi,
                "PerKodu = " + std::to_string(satirlar[0].perKodu));
        c.ilk();
        c.duzenle();
        c.yaz("TerfiOzeti", Deger("J"));
        c.kaydet();
    }
    ui::YanBordroDialogu d(*kabuk_, YanBordro::EkOdeme);
    EXPECT_TRUE(d.seciliDugmesi()->isEnabled());
    d.seciliDugmesi()->setChecked(true);
    EXPECT_TRUE(d.secenekler().secili);
    // With the selection checked, the model shows three columns.
    EXPECT_EQ(d.model()->columnCount(), 3);
}

// A value still in the cell editor when the screen closes is stored, not lost.
TEST_F(YanBordroEkrani, KapanirkenAcikHucreYazilir) {
    YanBordroSecenekleri s{YanBordro::EkOdeme, kDemoAyi, kDemoYili};
    const auto satirlar = yanIzgaraOku(kabuk_->veri(), s);
    ASSERT_FALSE(satirlar.empty());
    ui::YanBordroDialogu d(*kabuk_, YanBordro::EkOdeme);
    d.show();
    QTableView* g = d.izgara();
    g->setCurrentIndex(d.model()->index(0, 2));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F2);
    auto* e = g->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    // "12,5" is typed but never confirmed; close() itself must write it, which is read back below
    // as 12.5.
    QTest::keyClicks(e, "12,5");
    d.close();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(alan(satirlar[0].perKodu, "EkOdeme"), 12.5);
}

// "   Banka Bilgisi Düzenle" of the bank menu: the panel stores the institution's bank data,
// then the bank menu opens again; so does ticking "   Kesintileri  Düş".
TEST_F(YanBordroEkrani, BankaBilgisiDuzenlenirMenuYenidenAcilir) {
    ui::YanBordroDialogu d(*kabuk_, YanBordro::Nobet);
    d.show();
    QAction* bilgi = nullptr;
    // Matches the action by its exact text, leading spaces included.
    for (QAction* a : d.bankaMenusu()->actions())
        if (a->text() == QStringLiteral("   Banka Bilgisi Düzenle")) bilgi = a;
    ASSERT_NE(bilgi, nullptr);
    ui::BankaBilgisiPaneli* panel = d.bankaPaneli();
    EXPECT_FALSE(panel->isVisible());
    bilgi->trigger();
    ASSERT_TRUE(panel->isVisible());
    panel->kutu(1)->setText(QStringLiteral("77001"));
    if (const char* klasor = std::getenv("QX_EKRAN_GORUNTUSU"))
        d.grab().save(QString::fromUtf8(klasor) + "/nobet-banka-bilgisi.png");
    bool menuAcildi = false;
    // Watches for a popup, records whether it is the bank menu, and closes it so the test can go
    // on.
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuAcildi = m == d.bankaMenusu();
            m->close();
        }
    });
    t.start();
    QTest::mouseClick(panel->tamamDugmesi(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    Imlec c(kabuk_->bordro(), "BnSnEdOn.DB", "KlasorAdi = '" + kabuk_->KurumKlasoru() + "'");
    ASSERT_TRUE(c.ilk());
    EXPECT_EQ(c.metin("FirmaKodu"), "77001");
    // The menu opens after the click returns, so this waits up to 50 × 20 ms, one second, for it.
    for (int i = 0; i < 50 && !menuAcildi; ++i) QTest::qWait(20);
    EXPECT_TRUE(menuAcildi);
    // "   Kesintileri  Düş" toggles and opens the menu again as well.
    QAction* kesinti = nullptr;
    for (QAction* a : d.bankaMenusu()->actions())
        if (a->text() == QStringLiteral("   Kesintileri  Düş")) kesinti = a;
    ASSERT_NE(kesinti, nullptr);
    ASSERT_TRUE(kesinti->isEnabled());
    // Resets the flag so the wait below sees a new opening, not the earlier one.
    menuAcildi = false;
    kesinti->trigger();
    EXPECT_TRUE(kesinti->isChecked());
    for (int i = 0; i < 50 && !menuAcildi; ++i) QTest::qWait(20);
    EXPECT_TRUE(menuAcildi);
}
