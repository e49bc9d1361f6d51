/*
 * Runs the start-up password prompt. The dialog passes the typed text to Kabuk::sifreDene: a match
 * accepts the dialog, and a miss shows the red error label, which the next edit hides again.
 * sifreyiAl skips the prompt when Kabuk says no password is asked. Otherwise it ignores what exec
 * returns and takes its answer from Kabuk::devamEdebilirMi, so closing the window without a match
 * still leaves the decision to Kabuk.
 */
#include "ui/SifreDialogu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Kabuk.h"
#include "shell/Sifre.h"

namespace qx::ui {

SifreDialogu::SifreDialogu(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QString::fromUtf8(kSifreBasligi));
    setModal(true);

    auto* lutfen = new QLabel(QString::fromUtf8(kSifreLutfen), this);
    auto* istek = new QLabel(QString::fromUtf8(kSifreIstegi), this);
    QFont kalin = lutfen->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.3);
    lutfen->setFont(kalin);
    istek->setFont(kalin);
    lutfen->setAlignment(Qt::AlignCenter);
    istek->setAlignment(Qt::AlignCenter);

    kutu_ = new QLineEdit(this);
    kutu_->setEchoMode(QLineEdit::Password);
    kutu_->setObjectName("sifreKutusu");

    hata_ = new QLabel(QString::fromUtf8(kYanlisSifre), this);
    hata_->setStyleSheet("color: #c00000; font-weight: bold;");
    hata_->setAlignment(Qt::AlignCenter);
    hata_->hide();

    tamam_ = new QPushButton(QString::fromUtf8(kSifreDugmesi), this);
    // Being the default button lets Enter in the password box call dene.
    tamam_->setDefault(true);
    tamam_->setAutoDefault(true);

    auto* d = new QVBoxLayout(this);
    d->addWidget(lutfen);
    d->addWidget(istek);
    d->addSpacing(8);
    d->addWidget(kutu_);
    d->addWidget(hata_);
    d->addWidget(tamam_, 0, Qt::AlignHCenter);
    setMinimumWidth(460);

    connect(tamam_, &QPushButton::clicked, this, &SifreDialogu::dene);
    // Any edit hides the error, so it only ever belongs to the last failed attempt.
    connect(kutu_, &QLineEdit::textChanged, hata_, &QLabel::hide);
    kutu_->setFocus();
}

void SifreDialogu::dene() {
    if (kabuk_.sifreDene(kutu_->text().toStdString())) {
        accept();
        return;
    }
    hata_->show();
    // The wrong text stays in the box and the focus goes back to it for another try.
    kutu_->setFocus();
}

bool sifreyiAl(Kabuk& kabuk, QWidget* ebeveyn) {
    if (!kabuk.sifreSorulacakMi()) return true;
    SifreDialogu d(kabuk, ebeveyn);
    d.exec();
    return kabuk.devamEdebilirMi();
}

}  // namespace qx::ui
