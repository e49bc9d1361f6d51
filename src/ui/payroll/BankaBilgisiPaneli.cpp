/*
 * Edits the institution's five bank-file fields in a group box that starts hidden. ac reads them
 * with bankaBilgisiOku into the boxes and shows the panel. tamam copies the boxes back into a
 * BankaBilgisi, writes it with bankaBilgisiYaz, hides the panel and emits kaydedildi. Both
 * directions pair box i with the i-th BankaBilgisi member in one fixed order, so the caption list
 * and both pointer tables must stay in step with kutular_.
 */
#include "ui/payroll/BankaBilgisiPaneli.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "bankfiles/BankaBilgisi.h"
#include "ui/payroll/EnterIleIlerle.h"

namespace qx::ui {

BankaBilgisiPaneli::BankaBilgisiPaneli(Depo& bordro, std::string kurumKlasoru, QWidget* ebeveyn)
    : QGroupBox(QString::fromUtf8(kBankaBilgisiBasligi), ebeveyn),
      bordro_(bordro),
      kurum_(std::move(kurumKlasoru)) {
    setObjectName("pnBankaBil");
    auto* form = new QFormLayout;
    // The captions are indexed together with kutular_, so there must be exactly five, in the same
    // order as the BankaBilgisi members read and written below.
    const char* basliklar[] = {"Banka  Adı : ", "Firma  Kodu : ", "Şube  Kodu : ",
                               "Borçlu Hesap : ", "Açıklama : "};
    for (std::size_t i = 0; i < kutular_.size(); ++i) {
        kutular_[i] = new QLineEdit(this);
        form->addRow(QString::fromUtf8(basliklar[i]), kutular_[i]);
    }
    tamam_ = new QPushButton(QStringLiteral("Tamam"), this);
    connect(tamam_, &QPushButton::clicked, this, &BankaBilgisiPaneli::tamam);
    // Enter on the last box (Açıklama) moves the focus to Tamam; on every other box it steps to
    // the next field.
    auto* enter = new EnterIleIlerle(kutular_.back(), tamam_, this);
    for (QLineEdit* k : kutular_) enter->izle(k);
    auto* d = new QVBoxLayout(this);
    d->addLayout(form);
    d->addWidget(tamam_, 0, Qt::AlignRight);
    // The panel stays hidden until ac has read the row without an error.
    hide();
}

void BankaBilgisiPaneli::ac() {
    try {
        const BankaBilgisi b = bankaBilgisiOku(bordro_, kurum_);
        const std::string* degerler[] = {&b.BankaAdi, &b.FirmaKodu, &b.SubeKodu, &b.BorcluHesab,
                                         &b.BorDiskAcik};
        for (std::size_t i = 0; i < kutular_.size(); ++i)
            kutular_[i]->setText(QString::fromStdString(*degerler[i]));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, title(), QString::fromUtf8(e.what()));
        return;
    }
    show();
    kutular_[0]->setFocus();
    kutular_[0]->selectAll();
}

void BankaBilgisiPaneli::tamam() {
    BankaBilgisi b;
    std::string* degerler[] = {&b.BankaAdi, &b.FirmaKodu, &b.SubeKodu, &b.BorcluHesab,
                               &b.BorDiskAcik};
    for (std::size_t i = 0; i < kutular_.size(); ++i)
        *degerler[i] = kutular_[i]->text().toStdString();
    try {
        bankaBilgisiYaz(bordro_, kurum_, b);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, title(), QString::fromUtf8(e.what()));
        return;
    }
    hide();
    emit kaydedildi();
}

}  // namespace qx::ui
