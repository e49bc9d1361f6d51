#pragma once
// The promotion screen of one person: the promotion kind, the old and new grade, step and
// additional indicator, the start date; "Uygula" writes the person's promotion rows of the
// months up to the payroll month, and the grid shows the rows the person has.
#include <QDialog>
#include <array>
#include <cstdint>

class QLineEdit;
class QLabel;
class QRadioButton;
class QPushButton;
class QTableWidget;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class TerfiDialogu : public QDialog {
    Q_OBJECT
public:
    TerfiDialogu(Kabuk& kabuk, int64_t perKodu, QWidget* ebeveyn = nullptr);

    QLineEdit* baslangicKutusu() const { return baslangic_; }
    QPushButton* uygulaDugmesi() const { return uygula_; }
    QTableWidget* tablo() const { return tablo_; }
    // 0..5: old grade, old step, old additional indicator, new grade, new step, new
    // additional indicator.
    QLineEdit* kutu(int i) const { return kutular_.at(static_cast<std::size_t>(i)); }

public slots:
    void uygula();
    // "       Bu Kaydı Sil       " on a grid row, after a confirmation.
    void satiriSil(int satir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void turuSec(int tur);
    void satirlariGoster();

    Kabuk& kabuk_;
    int64_t perKodu_;
    int tur_ = 0;
    QLabel* baslik_;
    std::array<QRadioButton*, 3> turler_{};
    std::array<QLineEdit*, 6> kutular_{};
    QLineEdit* baslangic_;
    QPushButton* uygula_;
    QTableWidget* tablo_;
};

}  // namespace qx::ui
