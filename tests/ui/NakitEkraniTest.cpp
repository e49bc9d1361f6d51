// The cash voucher program's screens, and its start from the payroll program's menu.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <thread>

#include "DemoEkrani.h"
#include "nakit/NakitFisi.h"
#include "store/Depo.h"
#include "ui/AnaPencere.h"
#include "ui/nakit/NakitAnaEkrani.h"
#include "ui/nakit/NakitBaslatici.h"
#include "ui/nakit/NakitFisiEkrani.h"
#include "ui/vouchers/OdemeEmriEkrani.h"

namespace {

namespace fs = std::filesystem;
using namespace qx;

void resimKaydet(QWidget& w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
    if (klasor.isEmpty()) return;
    w.grab().save(QString::fromUtf8(klasor) + QLatin1Char('/') + QString::fromUtf8(ad) + ".png");
}

// Clicks "Yes" on every question that opens while it lives.
class EvetDiyen {
public:
    EvetDiyen() {
        z_.setInterval(20);
        QObject::connect(&z_, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                metinler << m->text();
                if (QAbstractButton* b = m->button(QMessageBox::Yes)) b->click();
                else m->accept();
            }
        });
        z_.start();
    }
    QStringList metinler;

private:
    QTimer z_;
};

QAction* komutBul(QWidget& w, const QString& metin) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == metin) return a;
    return nullptr;
}

class NakitEkraniTest : public qxtest::DemoEkranTesti {
protected:
    fs::path nakitKlasoru() const { return Klasorler(kok_).nakitKlasoru(); }
    void TearDown() override {
        ui::nakitProgramiYolunuDegistir({});
        qxtest::DemoEkranTesti::TearDown();
    }
};

TEST_F(NakitEkraniTest, PayrollMenuStartsQXNakitOnTheSameRoot) {
    kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    // Without its folder the program started must make it below this very root.
    fs::remove_all(nakitKlasoru());
    const QString program = QStringLiteral(QX_BINARY_DIR "/apps/qxbordro/QXNakit");
    ui::nakitProgramiYolunuDegistir(program);
    {
        ui::AnaPencere w(*kabuk_);
        QAction* a = komutBul(w, QStringLiteral("Nakit Fişi Programı "));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    const qint64 pid = ui::sonNakitSureci();
    ASSERT_GT(pid, 0);
    bool acildi = false;
    for (int i = 0; i < 300 && !acildi; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        acildi = fs::exists(nakitKlasoru() / "NakitTur.DB") && fs::exists(nakitKlasoru() / "NakitBil.DB");
    }
    EXPECT_TRUE(acildi) << nakitKlasoru();
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), 0);  // still running: its main screen is up
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 100 && ::kill(static_cast<pid_t>(pid), 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // A program that is not there: the entry is visibly disabled and says why.
    ui::nakitProgramiYolunuDegistir(QString::fromStdString((kok_ / "yok" / "QXNakit").string()));
    ui::AnaPencere w(*kabuk_);
    QAction* a = komutBul(w, QStringLiteral("Nakit Fişi Programı "));
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("bulunamadı")));
}

TEST_F(NakitEkraniTest, MainScreenListsMakesAndDeletesVouchers) {
    Depo nakit(nakitKlasoru());
    ui::NakitAnaEkrani ana(nakit);
    ana.resize(700, 500);
    ana.show();
    QApplication::processEvents();
    EXPECT_EQ(ana.windowTitle(), QStringLiteral("Nakit Fişi Programı"));
    EXPECT_EQ(ana.liste()->horizontalHeaderItem(0)->text(),
              QStringLiteral("N A K İ T İ N      AD I "));
    ASSERT_EQ(ana.liste()->rowCount(), 4);  // the demo's three and the new row
    EXPECT_EQ(ana.liste()->item(0, 0)->text(), QStringLiteral("Kalorifer Kazanı Onarımı"));
    resimKaydet(ana, "nakit-ana");
    {
        // A demo voucher opens with its lines as entered, nothing added.
        ui::NakitFisiEkrani e(nakit, ana.fisNo(1), &ana);
        e.resize(1500, 950);
        e.show();
        QApplication::processEvents();
        EXPECT_EQ(e.alanKutusu("NakitAdi")->text(), QStringLiteral("Kırtasiye Malzemesi Alımı"));
        EXPECT_EQ(e.satirlar().size(), 7u);
        EXPECT_FALSE(e.dengeEtiketi()->isVisible());
        resimKaydet(e, "nakit-fisi-demo");
    }

    // A name typed into the last row makes a voucher.
    ana.liste()->item(3, 0)->setText(QStringLiteral("yemek kartı avansı"));
    QApplication::processEvents();
    ASSERT_EQ(ana.fisler().size(), 4u);
    int64_t yeni = 0;
    for (const auto& f : ana.fisler())
        if (f.NakitAdi == "Yemek Kartı Avansı") yeni = f.NakitNo;
    ASSERT_NE(yeni, 0);
    EXPECT_DOUBLE_EQ(nakitFisiOku(nakit, yeni).DamgaVer, 7.5);
    EXPECT_EQ(ana.fisNo(ana.liste()->currentRow()), yeni);

    // "Seçili  Kaydı  Sil" asks, then removes the voucher with its lines.
    nakitFisiniAc(nakit, yeni);
    QMenu* m = ana.listeMenusu();
    ASSERT_EQ(m->actions().size(), 1);
    EXPECT_EQ(m->actions()[0]->text(), QStringLiteral("Seçili  Kaydı  Sil"));
    {
        EvetDiyen evet;
        m->actions()[0]->trigger();
        ASSERT_EQ(evet.metinler.size(), 1);
        EXPECT_TRUE(evet.metinler[0].contains(QStringLiteral("Yemek Kartı Avansı")));
    }
    delete m;
    EXPECT_EQ(ana.fisler().size(), 3u);
    EXPECT_TRUE(nakitFisSatirlari(nakit, yeni).empty());
}

TEST_F(NakitEkraniTest, VoucherScreenComputesTheLinesAndWarnsWhenUnbalanced) {
    Depo nakit(nakitKlasoru());
    const int64_t no = nakitFisiEkle(nakit, "telefon faturası");
    ui::NakitFisiEkrani e(nakit, no);
    e.resize(1500, 950);
    e.show();
    QApplication::processEvents();
    ASSERT_EQ(e.satirlar().size(), 6u);  // made on opening
    EXPECT_EQ(e.alanKutusu("DamgaVer")->text(), QStringLiteral("7,5"));
    const auto satir = [&](int sira) {
        for (const auto& s : e.satirlar())
            if (s.SiraNo == sira) return s;
        ADD_FAILURE() << "no line " << sira;
        return NakitFisSatiri{};
    };

    // An expense typed into the first line's debit: stamp duty, payable and reflections.
    e.izgara()->item(0, ui::NakitIzgarasi::Borc)->setText(QStringLiteral("1.000,00"));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(satir(20).Alacak, 7.50);
    EXPECT_DOUBLE_EQ(satir(180).Alacak, 7.50);
    EXPECT_DOUBLE_EQ(satir(100).Alacak, 992.50);
    EXPECT_DOUBLE_EQ(satir(175).Alacak, 1000.00);
    EXPECT_DOUBLE_EQ(satir(176).Borc, 7.50);
    EXPECT_TRUE(e.odenecekEtiketi()->text().contains(QStringLiteral("992,50")));
    // The expense is not yet in the reflection part: the difference is shown.
    EXPECT_TRUE(e.dengeEtiketi()->isVisible());
    EXPECT_TRUE(e.dengeEtiketi()->text().contains(QStringLiteral("fark -1.000,00")));

    // The context menu of the first line.
    e.izgara()->setCurrentCell(0, 0);
    QMenu* m = e.satirMenusu();
    QStringList basliklar;
    for (QAction* a : m->actions())
        if (!a->isSeparator()) basliklar << a->text();
    EXPECT_EQ(basliklar, (QStringList{QStringLiteral("Buraya  &Yeni  Hesap  Adı  EKLE"),
                                      QStringLiteral("Yansıtma Kısmında da &GÖSTER"),
                                      QStringLiteral("Bu  Kaydı  &DÜZENLE"),
                                      QStringLiteral("&Vazgeç"),
                                      QStringLiteral("... `nı   &SİL")}));
    komutBul(*m, QStringLiteral("Yansıtma Kısmında da &GÖSTER"))->trigger();
    delete m;
    EXPECT_DOUBLE_EQ(satir(101).Borc, 1000.00);
    EXPECT_FALSE(e.dengeEtiketi()->isVisible());

    // Line flags: without stamp duty the stamp lines fall to 0.
    e.izgara()->setCurrentCell(0, 0);
    e.bayraklariDuzenle();
    ASSERT_TRUE(e.bayrakPaneli()->isVisible());
    e.bayrakPaneli()->findChildren<QCheckBox*>().at(0)->setChecked(false);
    e.bayrakPaneli()->findChild<QPushButton*>()->click();
    EXPECT_FALSE(e.bayrakPaneli()->isVisible());
    EXPECT_DOUBLE_EQ(satir(20).Alacak, 0.0);
    e.izgara()->setCurrentCell(0, 0);
    e.bayraklariDuzenle();
    e.bayrakPaneli()->findChildren<QCheckBox*>().at(0)->setChecked(true);
    e.bayrakPaneli()->findChild<QPushButton*>()->click();
    EXPECT_DOUBLE_EQ(satir(20).Alacak, 7.50);

    // The rate set to 0 with Enter: the stamp lines go to 0, the focus to the first field.
    QLineEdit* oran = e.alanKutusu("DamgaVer");
    oran->setFocus();
    oran->selectAll();
    QTest::keyClicks(oran, QStringLiteral("0"));
    QTest::keyClick(oran, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(satir(20).Alacak, 0.0);
    EXPECT_DOUBLE_EQ(satir(180).Alacak, 0.0);
    EXPECT_DOUBLE_EQ(satir(100).Alacak, 1000.00);
    EXPECT_EQ(QApplication::focusWidget(), e.alanKutusu("SaymanlikKodu"));

    // Header fields in their case; Enter goes round from the last back to the first.
    QLineEdit* ad = e.alanKutusu("AdiSoyAdi");
    ad->setFocus();
    // Typed as the clerk types it (the test keyboard knows no Turkish letters).
    ad->setText(QStringLiteral("ayşe ılgaz"));
    ad->setModified(true);
    QTest::keyClick(ad, Qt::Key_Return);
    EXPECT_EQ(ad->text(), QStringLiteral("Ayşe ILGAZ"));
    EXPECT_EQ(nakitFisiOku(nakit, no).AdiSoyAdi, "Ayşe ILGAZ");
    EXPECT_EQ(QApplication::focusWidget(), e.alanKutusu("TCVergiNo"));
    e.alanKutusu("SaymanGor")->setFocus();
    QTest::keyClick(e.alanKutusu("SaymanGor"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), e.alanKutusu("SaymanlikKodu"));
    // The focused box is red with yellow text.
    EXPECT_TRUE(e.styleSheet().contains(QStringLiteral("background: red; color: yellow")));

    // The printed document from the screen's dates.
    e.tarihDugmesi(0)->setText(QStringLiteral("20.12.2026"));
    const NakitFisiBelgesi b = e.belgeHazirla();
    EXPECT_EQ(b.butceYili, 2026);
    EXPECT_EQ(b.dengeUyarisi, "");
    resimKaydet(e, "nakit-fisi");
}

// A header box whose text is refused keeps the voucher screen open and says why.
TEST_F(NakitEkraniTest, ARefusedBoxKeepsTheVoucherScreenOpen) {
    Depo nakit(nakitKlasoru());
    const int64_t no = nakitFisiEkle(nakit, "su faturası");
    ui::NakitFisiEkrani e(nakit, no);
    e.show();
    QLineEdit* t = e.alanKutusu("OdEsBeTutari");
    t->setText(QStringLiteral("bin lira"));
    t->setModified(true);
    {
        EvetDiyen k;
        e.accept();
        QTest::qWait(150);
        EXPECT_TRUE(e.isVisible());
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("bin lira")));
    }
    t->setText(QStringLiteral("1.000,50"));
    t->setModified(true);
    e.accept();
    EXPECT_FALSE(e.isVisible());
    EXPECT_DOUBLE_EQ(nakitFisiOku(nakit, no).OdEsBeTutari, 1000.50);
}

}  // namespace
