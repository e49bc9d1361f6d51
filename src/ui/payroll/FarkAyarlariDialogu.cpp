/*
 * Edits a copy of the given FarkAyarlari: two spin boxes for the day counts, a line edit for faiz,
 * and one check box per entry of kutular, laid out column by column. tamam builds a new settings
 * value from the widgets and checks it with farkAyarlariDenetle. Only then is it stored in
 * ayarlar_ and the dialog accepted. A refused or cancelled dialog therefore leaves ayarlar_ equal
 * to the defaults it was given.
 */
#include "ui/payroll/FarkAyarlariDialogu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/Hata.h"
#include "ui/payroll/EnterIleIlerle.h"

namespace qx::ui {

FarkAyarlariDialogu::FarkAyarlariDialogu(const FarkAyarlari& varsayilan, QWidget* ebeveyn)
    : QDialog(ebeveyn), ayarlar_(varsayilan) {
    setWindowTitle(QString::fromUtf8(kFarkAyarlariBasligi));

    ayGunu_ = new QSpinBox(this);
    ayGunu_->setRange(1, kEnFazlaAyGunu);
    ayGunu_->setValue(varsayilan.buAyinGunSayisi);
    farkGunu_ = new QSpinBox(this);
    farkGunu_->setRange(1, kEnFazlaFarkGunu);
    farkGunu_->setValue(varsayilan.farkaEsGunSay);
    faiz_ = new QLineEdit(QString::number(varsayilan.faiz), this);
    faiz_->setMaximumWidth(80);
    auto* sayilar = new QFormLayout;
    sayilar->addRow(QStringLiteral("Bu Ayın Gün Sayısı "), ayGunu_);
    sayilar->addRow(QStringLiteral("Farka Esas Gün Sayısı "), farkGunu_);
    sayilar->addRow(QStringLiteral("Faiz"), faiz_);

    auto* kalemler = new QGroupBox(QStringLiteral("Farka Dahil Edilecek Kalemler"), this);
    auto* izgara = new QGridLayout(kalemler);
    constexpr int kSutun = 3;
    // Rows per column for three columns, rounded up. For example, 7 boxes give 3 rows; box i goes
    // to row i % 3 and column i / 3, so box 6 lands in row 0, column 2.
    const int satir = static_cast<int>((varsayilan.kutular.size() + kSutun - 1) / kSutun);
    for (std::size_t i = 0; i < varsayilan.kutular.size(); ++i) {
        const FarkKutusu& k = varsayilan.kutular[i];
        auto* c = new QCheckBox(QString::fromStdString(k.baslik), kalemler);
        c->setObjectName(QString::fromStdString(k.anahtar));
        c->setChecked(k.secili);
        c->setEnabled(k.etkin);
        izgara->addWidget(c, static_cast<int>(i) % satir, static_cast<int>(i) / satir);
        kutular_.push_back(c);
    }

    tamam_ = new QPushButton(QStringLiteral("&TAMAM"), this);
    vazgec_ = new QPushButton(QStringLiteral("Vazgeç"), this);
    tamam_->setDefault(true);
    connect(tamam_, &QPushButton::clicked, this, &FarkAyarlariDialogu::tamam);
    connect(vazgec_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter jumps to TAMAM from the last check box, not from faiz; the number fields and every box
    // are watched.
    auto* enter = new EnterIleIlerle(kutular_.back(), tamam_, this);
    for (QWidget* w : {static_cast<QWidget*>(ayGunu_), static_cast<QWidget*>(farkGunu_),
                       static_cast<QWidget*>(faiz_)})
        enter->izle(w);
    for (QCheckBox* c : kutular_) enter->izle(c);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamam_);
    dugmeler->addWidget(vazgec_);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(sayilar);
    ana->addWidget(kalemler);
    ana->addLayout(dugmeler);
    ayGunu_->setFocus();
}

QCheckBox* FarkAyarlariDialogu::kutu(const std::string& anahtar) const {
    for (QCheckBox* c : kutular_)
        if (c->objectName().toStdString() == anahtar) return c;
    return nullptr;
}

void FarkAyarlariDialogu::tamam() {
    FarkAyarlari a = ayarlar_;
    a.buAyinGunSayisi = ayGunu_->value();
    a.farkaEsGunSay = farkGunu_->value();
    bool sayi = false;
    QString faiz = faiz_->text().trimmed();
    faiz.replace(',', '.');
    // An empty box counts as zero and leaves sayi false, which is why the check below tests
    // emptiness before sayi.
    a.faiz = faiz.isEmpty() ? 0 : faiz.toDouble(&sayi);
    // Check box i writes back into kutular[i] of the copy; both were built from the same defaults
    // in the same order.
    for (std::size_t i = 0; i < kutular_.size(); ++i) a.kutular[i].secili = kutular_[i]->isChecked();
    try {
        if (!faiz.isEmpty() && !sayi) throw Hata("\"Faiz\" bir sayı olmalıdır: \"" +
                                                faiz_->text().toStdString() + "\"");
        farkAyarlariDenetle(a);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        // Any refusal, including one from farkAyarlariDenetle, puts the focus back on the faiz
        // box.
        faiz_->setFocus();
        return;
    }
    ayarlar_ = std::move(a);
    accept();
}

}  // namespace qx::ui
