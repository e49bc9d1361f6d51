#pragma once
// The main screen's own small screens: the removed personnel with "&GERİAL", the personnel
// counts, the about screen and the help viewer.
#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace qx {
class Kabuk;
}

namespace qx::ui {

// "   NAKİL  veya  EMEKLİ  OLMUŞ  PERSONEL  LİSTESİ"
class SilinenlerDialogu : public QDialog {
    Q_OBJECT
public:
    explicit SilinenlerDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);
    QTableWidget* tablo() const { return tablo_; }
    QPushButton* geriAlDugmesi() const { return geriAl_; }

public slots:
    void geriAl();  // the current row back on the payroll

private:
    void doldur();
    Kabuk& kabuk_;
    QTableWidget* tablo_;
    QPushButton* geriAl_;
};

// "                 PERSONEL  SAYILARI"
class PersonelSayilariDialogu : public QDialog {
    Q_OBJECT
public:
    explicit PersonelSayilariDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);
    QTableWidget* tablo() const { return tablo_; }
    QLabel* toplamEtiketi() const { return toplam_; }

private:
    QTableWidget* tablo_;
    QLabel* toplam_;
};

// "Bordro Programı Hakkında..."
class HakkindaDialogu : public QDialog {
    Q_OBJECT
public:
    explicit HakkindaDialogu(QWidget* ebeveyn = nullptr);
};

// "Yardım Bilgileri": a read-only view of a help topic; the topic "AGIYardımı" shows
// "AGIYardimi.Rtf" of the base data folder when it exists, otherwise nothing.
class YardimDialogu : public QDialog {
    Q_OBJECT
public:
    YardimDialogu(Kabuk& kabuk, const QString& konu, QWidget* ebeveyn = nullptr);
    QTextBrowser* metin() const { return metin_; }

private:
    QTextBrowser* metin_;
};

}  // namespace qx::ui
