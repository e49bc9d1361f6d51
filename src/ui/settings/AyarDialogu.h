#pragma once
// The six parameter screens (coefficients, taxes, approvals, unions, other settings,
// banks), built from the core's field lists. A box is checked when the clerk leaves it:
// a refused value is named in a message and the focus stays. Closing saves every change
// in one transaction; when saving fails the clerk is told and the screen stays open with
// the edits.
#include <QDialog>
#include <QString>
#include <map>
#include <memory>

#include "settings/AyarAlanlari.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace qx {
class AyarKaydi;
class Kabuk;
}  // namespace qx

namespace qx::ui {

class AyarDialogu : public QDialog {
    Q_OBJECT
public:
    AyarDialogu(Kabuk& kabuk, AyarEkraniTuru tur, QWidget* ebeveyn = nullptr);
    ~AyarDialogu() override;

    QWidget* kutu(const QString& alan) const;  // nullptr when the screen has no such box
    QButtonGroup* bordroTurleri() const { return turler_; }
    QLineEdit* sifreKutusu() const { return sifre_; }
    AyarKaydi& kayit() { return *kayit_; }

    // Takes what the box holds into the record (checks and recomputations); false when
    // refused, after telling the clerk.
    bool birak(const QString& alan);
    // Every box into the record, then the save; false (screen stays) on any refusal.
    bool kaydet();

public slots:
    void done(int sonuc) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void kur(const AyarEkrani& e);
    void goster(const std::string& alan);  // the record's value into its box
    void uyar(const QString& mesaj);

    Kabuk& kabuk_;
    AyarEkraniTuru tur_;
    std::unique_ptr<AyarKaydi> kayit_;
    std::map<QString, QWidget*> kutular_;
    QButtonGroup* turler_ = nullptr;
    QLineEdit* sifre_ = nullptr;
    QLabel* sifreEtiketi_ = nullptr;
    bool mesajda_ = false;
};

}  // namespace qx::ui
