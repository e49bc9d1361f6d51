#pragma once
// The period panel: month and year of the payroll period; TAMAM enters the period.
#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class DonemPaneli : public QDialog {
    Q_OBJECT
public:
    explicit DonemPaneli(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QListWidget* ayListesi() const { return aylar_; }
    QComboBox* yilKutusu() const { return yil_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    // Messages shown after the last entry (for tests and the status line).
    const QStringList& sonMesajlar() const { return mesajlar_; }

public slots:
    void tamam();  // enters the chosen period; the panel closes when it was entered

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    Kabuk& kabuk_;
    QListWidget* aylar_;
    QComboBox* yil_;
    QPushButton* tamam_;
    QPushButton* vazgec_;
    QStringList mesajlar_;
};

}  // namespace qx::ui
