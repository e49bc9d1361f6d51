/*
 * Builds the modal period dialog: a twelve-row month list and an editable year box, both preset
 * from the shell's remembered month and year, with TAMAM and Vazgeç. Enter in the month list moves
 * focus to the year box, and Enter in the year box runs tamam(), the same path as the TAMAM
 * button. tamam() first asks donemeGirilsinMi, then has the shell enter the period under a
 * progress dialog that can be stopped. When the period's personnel table exists it saves the
 * year's details, gathers warnings and promotions into mesajlar_, shows them and accepts; every
 * failure leaves the panel open with focus on the year.
 */
#include "ui/DonemPaneli.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/DonemDenetimi.h"
#include "ui/robust/Onaylar.h"
#include "ui/shell/TerfiBildirimi.h"

namespace qx::ui {

DonemPaneli::DonemPaneli(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("Bordro Dönemi"));
    setModal(true);

    aylar_ = new QListWidget(this);
    for (int ay = 1; ay <= 12; ++ay) aylar_->addItem(QString::fromStdString(AyAdi(ay)));
    // onSeciliAy is 1-based and rows are 0-based: month 3 becomes row 2.
    aylar_->setCurrentRow(kabuk.onSeciliAy() - 1);
    // Tall enough for exactly twelve rows plus the top and bottom frame, so the list never
    // scrolls: a row hint of 20 and a frame of 1 give 242.
    aylar_->setFixedHeight(aylar_->sizeHintForRow(0) * 12 + 2 * aylar_->frameWidth());
    aylar_->setFixedWidth(aylar_->sizeHintForColumn(0) + 60);
    aylar_->installEventFilter(this);

    yil_ = new QComboBox(this);
    yil_->setEditable(true);
    yil_->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& y : donemYillari(bugun().yil)) yil_->addItem(QString::fromStdString(y));
    const QString onSecili = QString::number(kabuk.onSeciliYil());
    const int yer = yil_->findText(onSecili);
    if (yer >= 0) yil_->setCurrentIndex(yer);
    // Set after the index so that a remembered year missing from the list still shows typed in the
    // box; findText then gave -1 and the index was left alone.
    yil_->setEditText(onSecili);
    yil_->installEventFilter(this);
    // The editable box's key presses arrive at its line edit, so the filter watches both.
    yil_->lineEdit()->installEventFilter(this);

    tamam_ = new QPushButton(QStringLiteral("&TAMAM"), this);
    vazgec_ = new QPushButton(QStringLiteral("&Vazgeç"), this);
    // With no auto-default button, Enter is left to the event filter instead of clicking a button.
    tamam_->setAutoDefault(false);
    vazgec_->setAutoDefault(false);

    auto* baslik = new QLabel(QStringLiteral("Bordro  Ayını  ve  Yılını  Seçiniz"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(baslik, 0, 0, 1, 2);
    izgara->addWidget(new QLabel(QStringLiteral("Ay"), this), 1, 0);
    izgara->addWidget(new QLabel(QStringLiteral("Yıl"), this), 1, 1);
    izgara->addWidget(aylar_, 2, 0, 2, 1);
    izgara->addWidget(yil_, 2, 1, Qt::AlignTop);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamam_);
    dugmeler->addWidget(vazgec_);
    izgara->addLayout(dugmeler, 4, 0, 1, 2);

    connect(tamam_, &QPushButton::clicked, this, &DonemPaneli::tamam);
    connect(vazgec_, &QPushButton::clicked, this, &QDialog::reject);
    aylar_->setFocus();
}

bool DonemPaneli::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Returning true swallows the key, so the list does not also act on it.
        if (nesne == aylar_ && enter) {
            yil_->setFocus();
            return true;
        }
        if ((nesne == yil_ || nesne == yil_->lineEdit()) && enter) {
            tamam();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void DonemPaneli::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Centred on the screen, a little above the middle.
    if (const QScreen* ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        // For an available area of 1920x1040 at the origin and a 300x400 panel, the panel goes to
        // x 810, y 220.
        move(alan.center().x() - width() / 2, alan.center().y() - height() / 2 - 100);
    }
}

namespace {
constexpr const char* kDurduruldu = "Dönem girişi durduruldu; hiçbir kayıt değişmedi.";
}  // namespace

void DonemPaneli::tamam() {
    mesajlar_.clear();
    // Row 0 is January, so ay runs 1 to 12.
    const int ay = aylar_->currentRow() + 1;
    const std::string yilMetni = yil_->currentText().trimmed().toStdString();
    // A refused period keeps the panel open for another year.
    if (!donemeGirilsinMi(this, kabuk_, ay, yil_->currentText().trimmed())) {
        yil_->setFocus();
        return;
    }

    // The pass may run over thousands of rows: show how far it is and let the clerk stop
    // it; stopping undoes the whole pass.
    QProgressDialog ilerleme(QStringLiteral("Kayıtlar yeni aya taşınıyor..."),
                             QStringLiteral("Durdur"), 0, 0, this);
    // A range of 0 to 0 makes the bar a busy indicator, and it appears only after 400 ms.
    ilerleme.setWindowTitle(windowTitle());
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(400);
    std::size_t sayac = 0;
    bool durduruldu = false;
    auto kanca = [&](std::size_t sira, const Satir&) {
        // Runs once per row; on every 50th call the label shows sira + 1 (sira 49 shows 50).
        // processEvents lets a Durdur click register, and throwing unwinds out of donemeGir into
        // the catch below.
        if (++sayac % 50 == 0) {
            ilerleme.setLabelText(QStringLiteral("Kayıtlar yeni aya taşınıyor... %1").arg(sira + 1));
            ilerleme.setValue(0);
            QApplication::processEvents();
            if (ilerleme.wasCanceled()) {
                durduruldu = true;
                throw Hata(kDurduruldu);
            }
        }
    };

    DonemGirisi g;
    // Restored by hand on both the failure and the success path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        g = kabuk_.donemeGir(ay, yilMetni, kanca);
    } catch (const std::exception& e) {
        // The cursor and progress dialog go away before the warning so it is not shown under them.
        QApplication::restoreOverrideCursor();
        ilerleme.reset();
        // A stop is no fault of the row the pass had reached: say only that it stopped.
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf8(durduruldu ? kDurduruldu : e.what()));
        yil_->setFocus();
        return;
    }
    QApplication::restoreOverrideCursor();
    ilerleme.reset();

    for (const auto& u : g.uyarilar) mesajlar_ << QString::fromStdString(u);
    // A failure to save the year's details does not undo the entry; it is only reported among the
    // messages.
    if (g.tabloVar) {
        try {
            yilBilgileriniKaydet(kabuk_, yilMetni);
        } catch (const std::exception& e) {
            mesajlar_ << QString::fromUtf8(e.what());
        }
    }
    if (!g.tabloVar) {
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("%1 bulunamadı (%2).\nBu yılın personel tablosu yok; başka bir yıl "
                           "seçiniz.")
                .arg(QString::fromStdString(g.donem.PerTabloAdi),
                     QString::fromStdString(kabuk_.VeriKlasoru().string())));
        yil_->setFocus();
        // The year text is selected so a new year typed over it replaces it.
        yil_->lineEdit()->selectAll();
        return;
    }
    // Only a heading with the count goes into the text; the names are added as a table below.
    if (!g.ozet.terfiler.empty())
        mesajlar_ << QStringLiteral("Bu ay terfisi gelen personel (%1):").arg(g.ozet.terfiler.size());
    // With nothing to report the panel accepts at once without a box.
    if (!mesajlar_.isEmpty()) {
        QMessageBox kutu(QMessageBox::Information, windowTitle(), mesajlar_.join("\n\n"),
                         QMessageBox::Ok, this);
        // The names in a scrolling table: a long list never hides the button.
        if (!g.ozet.terfiler.empty()) terfiTablosuEkle(kutu, g.ozet.terfiler);
        kutu.exec();
    }
    // Closes the panel with Accepted, which happens only after the period was entered.
    accept();
}

}  // namespace qx::ui
