#pragma once
// The monthly payroll screen: the payroll kind, the persons, the calculation options;
// the payroll is shown in the report preview (printing from there), and the bank payment
// file of the month is written from its bank menu.
#include <QDialog>

class QCheckBox;
class QRadioButton;
class QPushButton;
class QAction;

namespace qx {
class Kabuk;
struct MaasBordrosuSecenekleri;
}

namespace qx::ui {

class MaasBordrosuDialogu : public QDialog {
    Q_OBJECT
public:
    explicit MaasBordrosuDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QPushButton* bordroDugmesi() const { return bordro_; }
    QPushButton* disketDugmesi() const { return disket_; }
    QRadioButton* seciliPersonel() const { return secili_; }

public slots:
    void goster(bool yazdirilsin = false);
    void bankaDosyasi(int bankaAnahtari);

private:
    MaasBordrosuSecenekleri secenekler() const;

    Kabuk& kabuk_;
    QRadioButton* tum_;
    QRadioButton* secili_;
    QCheckBox* ilksan_;
    QCheckBox* damga_;
    QCheckBox* kaydet_;
    QCheckBox* birlestir_;
    QCheckBox* sendikaVergi_;
    QCheckBox* ekOdemeSendika_;
    QCheckBox* sendikaOdeme_;
    QPushButton* bordro_;
    QPushButton* disket_;
    QAction* kesinti_;
    QAction* birlesik_;
};

}  // namespace qx::ui
