#pragma once
// The side payroll screens ("Ek Ders", "Nöbet", "Fazla Mesai", "Ek Ödeme"): the grid of the
// persons with the hours (or percentage) typed for the month, the selection switch, and the
// payroll, bank list, bank file and payment order commands. Every rule is in the core
// (sidepayrolls/); the screen only gathers the clerk's choices.
#include <QAbstractTableModel>
#include <QDialog>

#include "sidepayrolls/YanBordro.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class BankaBilgisiPaneli;

// The grid: "Adı", "Soyadı" read-only, then the payroll's input columns. A value is written
// to the personnel row as soon as it is accepted; a value that is not a whole number (the
// percentage: a number with two decimals) is refused with a message and the old one stays.
class YanIzgaraModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    YanIzgaraModeli(Kabuk& kabuk, YanBordroSecenekleri s, QObject* ebeveyn = nullptr);
    void yukle();
    void secenekDegisti(const YanBordroSecenekleri& s) { s_ = s; }
    bool seciliVar() const;

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(satirlar_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 2 + static_cast<int>(alanlar_.size()); }
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& deger, int rol) override;

signals:
    void hata(const QString& mesaj);

private:
    Kabuk& kabuk_;
    YanBordroSecenekleri s_;
    std::vector<YanGirdiAlani> alanlar_;
    std::vector<YanIzgaraSatiri> satirlar_;
};

class YanBordroDialogu : public QDialog {
    Q_OBJECT
public:
    YanBordroDialogu(Kabuk& kabuk, YanBordro bordro, QWidget* ebeveyn = nullptr);

    QTableView* izgara() const { return izgara_; }
    YanIzgaraModeli* model() const { return model_; }
    QRadioButton* seciliDugmesi() const { return secili_; }
    YanBordroSecenekleri secenekler() const;
    // The bank menu and its "   Banka Bilgisi Düzenle" panel.
    QMenu* bankaMenusu() const { return bankaMenusu_; }
    BankaBilgisiPaneli* bankaPaneli() const { return bankaPaneli_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // Closing stores a value still in the cell editor.
    void done(int sonuc) override;

private:
    void bordroGoster(bool yazdirilsin);
    void bankaListesiGoster();
    void bankaDosyasi(int anahtar);
    void nakitFisi();
    void ornegiGuncelle();
    void uyar(const std::exception& e);

    Kabuk& kabuk_;
    YanBordro bordro_;
    YanIzgaraModeli* model_;
    QTableView* izgara_;
    QRadioButton* tumu_;
    QRadioButton* secili_;
    QCheckBox* onceSaat_ = nullptr;
    QLabel* ornek_ = nullptr;
    QCheckBox* icap_ = nullptr;
    QLineEdit* odemeTarihi_ = nullptr;
    QPushButton* bordroDugmesi_ = nullptr;
    QAction* kesintiDus_ = nullptr;
    QMenu* bankaMenusu_ = nullptr;
    BankaBilgisiPaneli* bankaPaneli_ = nullptr;
};

}  // namespace qx::ui
