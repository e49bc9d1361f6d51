// The questions asked before something cannot be taken back, in Turkish: a period out of
// order on the period panel, a bank file already there; and the toolkit's own dialogs
// translated. With QX_EKRAN_GORUNTUSU set to a folder, the question box and the file dialog
// are saved there as PNG images to be looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "DemoEkrani.h"
#include "demo/DemoKur.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "tables/Klasorler.h"
#include "ui/DonemPaneli.h"
#include "ui/Uygulama.h"
#include "ui/robust/Onaylar.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// The name is appended exactly as given, so each caller passes its own ".png"; with the variable
// unset or empty nothing is grabbed or written.
void goruntuKaydet(QWidget* w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_GORUNTUSU");
    if (klasor.isEmpty()) return;
    w->grab().save(QString::fromUtf8(klasor) + "/" + ad);
}

// Answers the next modal dialogs in turn: each step gets the dialog and closes it.
class Cevaplayici {
public:
    // Polls every 30 ms for the active modal widget; a modal dialog's own event loop keeps this
    // timer firing, so each step runs while the code under test is blocked inside exec. Steps are
    // used in order, one per new dialog, and once the list is used up further dialogs are left
    // alone.
    explicit Cevaplayici(std::vector<std::function<void(QWidget*)>> adimlar)
        : adimlar_(std::move(adimlar)) {
        zamanlayici_.setInterval(30);
        QObject::connect(&zamanlayici_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // Skipping the dialog handled last keeps one dialog that is still modal on the next
            // tick from taking a second step meant for the dialog after it.
            if (!w || w == son_ || adim_ >= adimlar_.size()) return;
            son_ = w;
            // The index moves before the step runs, so adim() counts a step as taken even when a
            // failed ASSERT inside it returns from the lambda early.
            adimlar_[adim_++](w);
        });
        zamanlayici_.start();
    }
    std::size_t adim() const { return adim_; }

private:
    std::vector<std::function<void(QWidget*)>> adimlar_;
    std::size_t adim_ = 0;
    QWidget* son_ = nullptr;
    QTimer zamanlayici_;
};

QAbstractButton* dugme(QMessageBox* m, QMessageBox::StandardButton b) { return m->button(b); }

class OnayTest : public qxtest::DemoEkranTesti {
protected:
    void SetUp() override {
        DemoEkranTesti::SetUp();
        ui::gorunumuKur();
    }
};

}  // namespace

// The mnemonic marker '&' is removed first, so "&Evet" and "Evet" compare equal.
TEST_F(OnayTest, ToolkitDialogsSpeakTurkish) {
    QMessageBox m(QMessageBox::Question, "QXBordro", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(dugme(&m, QMessageBox::Yes)->text().remove('&'), "Evet");
    EXPECT_EQ(dugme(&m, QMessageBox::No)->text().remove('&'), "Hayır");
    // A text of the file dialog that only the toolkit's own catalogue holds.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "New Folder"), "New Folder");

    QFileDialog d(nullptr, QStringLiteral("Banka dosyasının yazılacağı klasör"),
                  QString::fromStdString(kok_.string()));
    // The toolkit's own dialog is needed because only its buttons are child widgets that
    // findChildren can reach.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    d.resize(760, 460);
    d.show();
    // The wait lets the dialog build and lay out its button box before the buttons are collected.
    QTest::qWait(100);
    QStringList dugmeler;
    for (auto* b : d.findChildren<QDialogButtonBox*>())
        for (auto* x : b->buttons()) dugmeler << x->text().remove('&');
    // Either Turkish word for cancel passes; the joined button texts are printed when neither is
    // there.
    EXPECT_TRUE(dugmeler.contains("Vazgeç") || dugmeler.contains("İptal")) << dugmeler.join(",").toStdString();
    goruntuKaydet(&d, "dosya-dialogu.png");
}

TEST_F(OnayTest, PeriodPanelAsksBeforeGoingBack) {
    ui::DonemPaneli p(*kabuk_);
    p.show();
    QString soru;
    {
        // A single step answers the question with No after checking that No is the default button,
        // so pressing Enter in it would not go back.
        Cevaplayici c({[&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(m, nullptr);
            soru = m->text();
            goruntuKaydet(m, "soru-kutusu.png");
            EXPECT_EQ(m->defaultButton(), dugme(m, QMessageBox::No));
            dugme(m, QMessageBox::No)->click();
        }});
        p.ayListesi()->setCurrentRow(9);  // October, the rows hold December
        QTest::mouseClick(p.tamamDugmesi(), Qt::LeftButton);
        // The click returns only after the question is closed, so exactly one step must have run
        // by then.
        EXPECT_EQ(c.adim(), 1u);
    }
    EXPECT_TRUE(soru.contains("Aralık 2026")) << soru.toStdString();
    EXPECT_TRUE(soru.contains("Yine de bu döneme girilsin mi?"));
    // Answering No enters no period and leaves the panel open for a second try.
    EXPECT_FALSE(kabuk_->donem().has_value());
    EXPECT_TRUE(p.isVisible());

    {
        // This time Yes is answered, and the next modal dialog that follows is accepted.
        Cevaplayici c({[](QWidget* w) {
                           dugme(qobject_cast<QMessageBox*>(w), QMessageBox::Yes)->click();
                       },
                       [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); }});
        QTest::mouseClick(p.tamamDugmesi(), Qt::LeftButton);
    }
    ASSERT_TRUE(kabuk_->donem().has_value());
    // Row 9 of the zero-based month list gives month 9 + 1 = 10.
    EXPECT_EQ(kabuk_->donem()->SeciliAy, 10);
}

TEST_F(OnayTest, AnExistingFileIsReplacedOnlyWhenTheClerkAgrees) {
    const fs::path dosya = kok_ / "Maaslar.Txt";
    bool uzerineYaz = true;
    // For a file that does not exist the call returns true without any question and clears
    // uzerineYaz, although true was passed in.
    EXPECT_TRUE(ui::dosyaYazilabilirMi(nullptr, dosya, uzerineYaz));  // not there: no question
    EXPECT_FALSE(uzerineYaz);
    std::ofstream(dosya) << "eski";
    // With No the call returns false and the flag stays false; with Yes both become true. A new
    // Cevaplayici each round restarts the step count.
    for (const bool evet : {false, true}) {
        QString soru;
        Cevaplayici c({[&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            soru = m->text();
            dugme(m, evet ? QMessageBox::Yes : QMessageBox::No)->click();
        }});
        EXPECT_EQ(ui::dosyaYazilabilirMi(nullptr, dosya, uzerineYaz), evet);
        EXPECT_EQ(uzerineYaz, evet);
        EXPECT_TRUE(soru.contains(QString::fromStdString(dosya.string())));
        EXPECT_TRUE(soru.contains("Üzerine yazılsın mı?"));
    }
}

// The root variable points at an empty folder for the run and is put back afterwards, unset if it
// had not been set, so later tests see the value they started with.
TEST_F(OnayTest, StartUpWithoutDataLetsTheClerkChooseTheFolder) {
    const fs::path bos = kok_.string() + "-bos";
    fs::create_directories(bos);
    const QByteArray eski = qgetenv("QXBORDRO_KOK");
    qputenv("QXBORDRO_KOK", QByteArray::fromStdString(bos.string()));
    QString soru;
    QStringList dugmeler;
    {
        Cevaplayici c({[&](QWidget* w) {
                           auto* m = qobject_cast<QMessageBox*>(w);
                           ASSERT_NE(m, nullptr);
                           soru = m->text() + "\n" + m->informativeText();
                           for (auto* b : m->buttons()) dugmeler << b->text().remove('&');
                           goruntuKaydet(m, "acilis-sorusu.png");
                           for (auto* b : m->buttons())
                               if (b->text().remove('&').startsWith("Veri Klasörünü Seç")) b->click();
                       },
                       [&](QWidget* w) {
                           auto* d = qobject_cast<QFileDialog*>(w);
                           ASSERT_NE(d, nullptr);
                           // The data root's program folder is accepted as well.
                           d->selectFile(QString::fromStdString((kok_ / "KorvatYAZILIM").string()));
                           QMetaObject::invokeMethod(d, "accept");
                       },
                       [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); },  // "Bu çalışmada ..."
                       [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }});  // period panel
        // The four steps are the start question, the folder choice, a notice and the period panel,
        // which is rejected, so acilis returns null.
        EXPECT_EQ(ui::acilis(), nullptr);  // the period panel was left
        EXPECT_EQ(c.adim(), 4u);
    }
    EXPECT_TRUE(soru.contains("Bordro veri klasörü bulunamadı")) << soru.toStdString();
    EXPECT_TRUE(dugmeler.contains("Demo Verilerini Kur")) << dugmeler.join(",").toStdString();
    // Choosing the program folder inside the root still leaves the variable pointing at the root
    // itself.
    EXPECT_EQ(fs::path(qgetenv("QXBORDRO_KOK").toStdString()), kok_);
    EXPECT_TRUE(fs::is_empty(bos));  // nothing was made in the folder without data
    if (eski.isNull())
        qunsetenv("QXBORDRO_KOK");
    else
        qputenv("QXBORDRO_KOK", eski);
    fs::remove_all(bos);
}

// Entering January of the year after the demo's, 2026 + 1 = 2027, warns about that year's missing
// figures and still enters the period with table Per2027.DB.
TEST_F(OnayTest, JanuaryWithoutTheYearsFiguresWarnsAndEnters) {
    ui::DonemPaneli p(*kabuk_);
    p.show();
    QString uyari;
    {
        Cevaplayici c({[&](QWidget* w) {
                           auto* m = qobject_cast<QMessageBox*>(w);
                           ASSERT_NE(m, nullptr);
                           uyari = m->text();
                           goruntuKaydet(m, "ocak-uyarisi.png");
                           m->accept();
                       },
                       [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); }});
        // Row 0 of the month list is January.
        p.ayListesi()->setCurrentRow(0);
        p.yilKutusu()->setEditText(QString::number(kDemoYili + 1));
        QTest::mouseClick(p.tamamDugmesi(), Qt::LeftButton);
    }
    EXPECT_TRUE(uyari.contains("Yeni yılın bilgileri eksik")) << uyari.toStdString();
    EXPECT_TRUE(uyari.contains("2027 yılının brüt asgari ücreti")) << uyari.toStdString();
    ASSERT_TRUE(kabuk_->donem().has_value());
    EXPECT_EQ(kabuk_->donem()->PerTabloAdi, "Per2027.DB");
}
