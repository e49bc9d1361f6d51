#pragma once
// The panel "Banka Disketine Ait  Bilgiler": the institution's bank data of the bank files,
// edited in place and stored by "Tamam".
#include <QGroupBox>
#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace qx {
class Depo;
}

namespace qx::ui {

class BankaBilgisiPaneli : public QGroupBox {
    Q_OBJECT
public:
    BankaBilgisiPaneli(Depo& bordro, std::string kurumKlasoru, QWidget* ebeveyn = nullptr);

    // Reads the row into the boxes and shows the panel; an error is shown and the panel
    // stays hidden.
    void ac();
    QLineEdit* kutu(int i) const { return kutular_[static_cast<std::size_t>(i)]; }  // 0..4
    QPushButton* tamamDugmesi() const { return tamam_; }

signals:
    void kaydedildi();

public slots:
    // "Tamam": stores the five fields and hides the panel; a refusal keeps it open.
    void tamam();

private:
    Depo& bordro_;
    std::string kurum_;
    std::array<QLineEdit*, 5> kutular_{};
    QPushButton* tamam_;
};

}  // namespace qx::ui
