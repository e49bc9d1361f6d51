#pragma once
// The program password prompt, asked at start-up when a password is set.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class SifreDialogu : public QDialog {
    Q_OBJECT
public:
    explicit SifreDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QLineEdit* sifreKutusu() const { return kutu_; }
    QLabel* hataEtiketi() const { return hata_; }
    QPushButton* tamamDugmesi() const { return tamam_; }

public slots:
    void dene();  // TAMAM, or Enter through the default button

private:
    Kabuk& kabuk_;
    QLineEdit* kutu_;
    QLabel* hata_;
    QPushButton* tamam_;
};

// Asks when the parameters want a password; true when the program may go on.
bool sifreyiAl(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

}  // namespace qx::ui
