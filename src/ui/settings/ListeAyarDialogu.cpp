/*
 * Loads the stored settings of one named list, shows them in four boxes and writes them back only
 * when the clerk saves. The constructor fills ayar_ first, and every box takes its starting value
 * from it. kaydetCik copies each box back into ayar_ and then stores it. If storing fails, the
 * dialog stays open with the edits. The cancel button rejects the dialog without writing anything.
 */
#include "ui/settings/ListeAyarDialogu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/settings/AlanFabrikasi.h"

namespace qx::ui {

ListeAyarDialogu::ListeAyarDialogu(Depo& bordro, const QString& listeAdi,
                                   const QString& listeBasligi, bool herAyGorunsun,
                                   QWidget* ebeveyn)
    : QDialog(ebeveyn), bordro_(bordro) {
    // ayar_ must be filled before any box is built, because each box reads its starting value from
    // it.
    ayar_ = ListeAyariAc(bordro_, listeAdi.toStdString());
    setWindowTitle(QString::fromStdString(ListeAyariBasligi(listeBasligi.toStdString())));
    const OdakRenkleri renk;

    kopya_ = new QSpinBox(this);
    // QSpinBox clamps a stored count that falls outside 1 to 10 to the nearest end of the range,
    // so a stored 0 shows as 1 and is saved as 1.
    kopya_->setRange(1, 10);
    kopya_->setValue(ayar_.KopyaSayisi);
    kopya_->installEventFilter(new AlanGezgini(renk, kopya_));
    herAy_ = qobject_cast<QCheckBox*>(alanOlustur(AlanTuru::Isaret, this, renk, 0,
                                                  QStringLiteral("Her Ay Otomatik Yazdırma Listesine Al")));
    herAy_->setChecked(ayar_.HerAyYazdir);
    // The box is only hidden, not removed. kaydetCik still reads herAy_, so while it is hidden the
    // stored flag is written back unchanged.
    herAy_->setVisible(herAyGorunsun);
    mesaj_ = qobject_cast<QLineEdit*>(alanOlustur(AlanTuru::Metin, this, renk, 250));
    mesaj_->setText(QString::fromStdString(ayar_.SayfaAltiMesaji));
    mesaj_->setMinimumWidth(380);
    sigdir_ = new QSpinBox(this);
    // The scale is clamped in the same way: a stored 60 would be shown as 50 and saved as 50.
    sigdir_->setRange(-50, 50);
    sigdir_->setValue(ayar_.Sigdir);
    sigdir_->installEventFilter(new AlanGezgini(renk, sigdir_));
    sigdirEtiketi_ = new QLabel(QString::fromStdString(SigdirEtiketi(ayar_.Sigdir)), this);
    // Keeps the caption beside the scale in step with every change, using the same SigdirEtiketi
    // text as the starting caption.
    connect(sigdir_, &QSpinBox::valueChanged, this, [this](int v) {
        sigdirEtiketi_->setText(QString::fromStdString(SigdirEtiketi(v)));
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Listenin Kopya Sayısı  "), kopya_);
    form->addRow(QString(), herAy_);
    form->addRow(new QLabel(QStringLiteral("Aşağıdaki Mesajı Liste Sonunda Yazdır."), this));
    form->addRow(mesaj_);
    auto* olcek = new QHBoxLayout;
    olcek->addWidget(sigdir_);
    olcek->addWidget(sigdirEtiketi_);
    olcek->addStretch(1);
    form->addRow(QStringLiteral("Küçült / Büyült"), olcek);

    auto* kaydet = new QPushButton(QStringLiteral("Kaydet-Çık"), this);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç-Çık"), this);
    kaydet->setObjectName(QStringLiteral("KaydetCik"));
    vazgec->setObjectName(QStringLiteral("VazgecCik"));
    // Neither button is auto-default, so pressing Enter in a box triggers neither of them.
    kaydet->setAutoDefault(false);
    vazgec->setAutoDefault(false);
    connect(kaydet, &QPushButton::clicked, this, &ListeAyarDialogu::kaydetCik);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(vazgec);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
}

void ListeAyarDialogu::kaydetCik() {
    ayar_.KopyaSayisi = kopya_->value();
    ayar_.HerAyYazdir = herAy_->isChecked();
    ayar_.SayfaAltiMesaji = mesaj_->text().toStdString();
    ayar_.Sigdir = sigdir_->value();
    // On failure the message carries the exception text and the dialog stays open. ayar_ already
    // holds the new values, so pressing the button again retries with them.
    try {
        ListeAyariKaydet(bordro_, ayar_);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle().trimmed(),
                             QStringLiteral("Liste ayarları kaydedilemedi.\n\n") +
                                 QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

void ListeAyarDialogu::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Centred on the main screen, 200 pixels above its middle.
    if (QWidget* ana = parentWidget()) {
        const QPoint orta = ana->frameGeometry().center();
        // Example: a parent centred at (800, 500) with a 400×300 dialog moves the dialog to (600,
        // 150). Without a parent the dialog stays where Qt placed it.
        move(orta.x() - frameGeometry().width() / 2, orta.y() - 200 - frameGeometry().height() / 2);
    }
}

}  // namespace qx::ui
