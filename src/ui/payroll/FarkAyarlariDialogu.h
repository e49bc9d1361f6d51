#pragma once
// The difference payroll settings ("     14   GÜNLÜK  FARK  BORDROSU  AYARLARI"): the day
// counts, the percent of the net and the pay items of a difference payroll. The dialog only
// collects the choices; payroll/FarkBordrosuAyarlari.h holds the defaults and the rules.
#include <QDialog>
#include <vector>

#include "payroll/FarkBordrosuAyarlari.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qx::ui {

inline constexpr const char* kFarkAyarlariBasligi = "     14   GÜNLÜK  FARK  BORDROSU  AYARLARI";

class FarkAyarlariDialogu : public QDialog {
    Q_OBJECT
public:
    FarkAyarlariDialogu(const FarkAyarlari& varsayilan, QWidget* ebeveyn = nullptr);

    // The choices as they stand (valid after "&TAMAM" accepted the dialog).
    const FarkAyarlari& ayarlar() const { return ayarlar_; }

    QSpinBox* ayGunu() const { return ayGunu_; }
    QSpinBox* farkGunu() const { return farkGunu_; }
    QLineEdit* faiz() const { return faiz_; }
    QCheckBox* kutu(const std::string& anahtar) const;
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* vazgecDugmesi() const { return vazgec_; }

public slots:
    void tamam();  // "&TAMAM": checks and accepts; a refusal is shown and the dialog stays

private:
    FarkAyarlari ayarlar_;
    QSpinBox* ayGunu_;
    QSpinBox* farkGunu_;
    QLineEdit* faiz_;
    std::vector<QCheckBox*> kutular_;
    QPushButton* tamam_;
    QPushButton* vazgec_;
};

}  // namespace qx::ui
