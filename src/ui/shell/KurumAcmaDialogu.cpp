/*
 * A dialog for naming and creating a new institution. The prepare button appears only while the
 * trimmed name is longer than kKurumAdiEnKisa characters, and Enter in the name box moves focus to
 * that button. hazirla calls yeniKurumAc for the current period's year, refreshes Kabuk's
 * institution list, shows the outcome and emits kurumEklendi with the new folder name.
 */
#include "ui/shell/KurumAcmaDialogu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/KurumAcma.h"

namespace qx::ui {

KurumAcmaDialogu::KurumAcmaDialogu(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("  Kurum Açma Programı "));
    // The dialog stays above other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ad_ = new QLineEdit(this);
    ad_->setMinimumWidth(420);
    // The name box accepts at most 75 characters.
    ad_->setMaxLength(75);
    sonuc_ = new QLabel(this);
    sonuc_->setWordWrap(true);
    hazirla_ = new QPushButton(QStringLiteral("Bu Kuruma Ait Tüm Dosyaları Hazırla"), this);
    hazirla_->setAutoDefault(true);  // Enter on it (reached by Enter from the name) prepares
    hazirla_->setVisible(false);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAutoDefault(false);

    auto* d = new QVBoxLayout(this);
    d->addWidget(new QLabel(QStringLiteral("Yeni Kurumun Adı"), this));
    d->addWidget(ad_);
    d->addWidget(sonuc_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(hazirla_);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    d->addLayout(dugmeler);

    connect(ad_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // If kKurumAdiEnKisa is N, a name of N trimmed characters keeps the button hidden and N+1
        // characters show it.
        hazirla_->setVisible(t.trimmed().size() > static_cast<int>(kKurumAdiEnKisa));
    });
    connect(ad_, &QLineEdit::returnPressed, this, [this] {
        // When the name is still too short, focus stays in the name box.
        if (hazirla_->isVisible()) hazirla_->setFocus();
    });
    connect(hazirla_, &QPushButton::clicked, this, &KurumAcmaDialogu::hazirla);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    ad_->setFocus();
}

void KurumAcmaDialogu::hazirla() {
    // Without an open period, the year falls back to onSeciliYil().
    const int yil = kabuk_.donem() ? kabuk_.donem()->SeciliYil : kabuk_.onSeciliYil();
    try {
        // The cursor is restored on both paths, because an exception from yeniKurumAc skips the
        // restore after the call.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const YeniKurum y =
            yeniKurumAc(kabuk_.bordro(), kabuk_.klasorler(), ad_->text().toStdString(), yil);
        QApplication::restoreOverrideCursor();
        kabuk_.kurumlariYenile();
        // The box shows the name as yeniKurumAc returned it. The box and the button are then
        // hidden, so no second preparation can be started from this dialog.
        ad_->setText(QString::fromStdString(y.DaireAdi));
        ad_->setVisible(false);
        hazirla_->setVisible(false);
        // varOlanKlasor selects the message for a folder that already held the tables, in which
        // case nothing was copied.
        sonuc_->setText((y.varOlanKlasor
                             ? QStringLiteral("\"%1\" kurumu, tabloları %2 klasöründe zaten "
                                              "bulunduğu için hiçbir dosya kopyalanmadan eklendi.\n")
                             : QStringLiteral("\"%1\" kurumunun dosyaları hazırlandı (klasör %2).\n"))
                                .arg(QString::fromStdString(y.DaireAdi),
                                     QString::fromStdString(y.KlasorAdi)) +
                        QStringLiteral("Kurum, Kurum Seç menüsünde listelendi."));
        emit kurumEklendi(QString::fromStdString(y.KlasorAdi));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, windowTitle().trimmed(), QString::fromUtf8(e.what()));
        // Focus returns to the name box so the name can be corrected and tried again.
        ad_->setFocus();
    }
}

}  // namespace qx::ui
