#pragma once
// "  Kurum Açma Programı ": the name of a new institution and the button that prepares its
// folder from the templates. The button shows only while the name is longer than 10
// characters.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class KurumAcmaDialogu : public QDialog {
    Q_OBJECT
public:
    explicit KurumAcmaDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QLineEdit* adKutusu() const { return ad_; }
    QPushButton* hazirlaDugmesi() const { return hazirla_; }

signals:
    void kurumEklendi(const QString& klasorAdi);

public slots:
    void hazirla();  // "Bu Kuruma Ait Tüm Dosyaları Hazırla"

private:
    Kabuk& kabuk_;
    QLineEdit* ad_;
    QLabel* sonuc_;
    QPushButton* hazirla_;
};

}  // namespace qx::ui
