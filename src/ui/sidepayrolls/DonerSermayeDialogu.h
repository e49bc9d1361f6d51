#pragma once
// The revolving fund screen ("DÖNER  SERMAYE  BORDROSU"): the grid of every person with the
// performance inputs and the computed figures, the institution's three figures, the
// contribution ceiling, the switches, and the distribution payroll, bank list, bank file and
// fixed payment commands. Every rule is in the core (sidepayrolls/DonerSermaye.h).
#include <QAbstractTableModel>
#include <QDialog>

#include "sidepayrolls/DonerSermaye.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qx {
class Kabuk;
}

namespace qx::ui {

// Columns: name, surname, the inputs (editable), then the computed figures (read-only).
class DonerIzgaraModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    DonerIzgaraModeli(Kabuk& kabuk, QObject* ebeveyn = nullptr);
    void yukle(const DonerSecenekleri& s, const DonerKurum& k);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(satirlar_.size()); }
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& deger, int rol) override;
    static constexpr int kIlkGirdi = 2;
    int ilkHesap() const;
    // The personnel column a grid column shows ("" for the computed ones).
    std::string sutunAlani(int sutun) const;
    int64_t perKodu(int satir) const;
    // The order of the rows (a column title click); yukle() applies it.
    void siralamaKoy(std::string s) { siralama_ = std::move(s); }
    const std::string& siralama() const { return siralama_; }

signals:
    void hata(const QString& mesaj);

private:
    Kabuk& kabuk_;
    DonerSecenekleri s_;
    DonerKurum k_;
    std::vector<DonerIzgaraSatiri> satirlar_;
    std::string siralama_ = "SiraNo, PerKodu";
};

class DonerSermayeDialogu : public QDialog {
    Q_OBJECT
public:
    DonerSermayeDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);
    DonerSecenekleri secenekler() const;
    DonerIzgaraModeli* model() const { return model_; }
    QTableView* izgara() const { return izgara_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    DonerKurum kurum() const;
    SabitOdemeSecenekleri sabitSecenekleri(SabitOdemeGrubu g) const;
    void kurumKaydet(bool ortalamaDegisti);
    void yenile();
    void bordroGoster();
    void bankaListesiGoster();
    void bankaDosyasi(int anahtar);
    void sabitOdemeBordrosu(SabitOdemeGrubu g);
    void sabitOdemeBankaListesi(SabitOdemeGrubu g);
    void aylikTutarHesapla();
    void performansTakip();  // the performance tracking exchange on this distribution
    void baglamMenusu(const QPoint& p);
    void uyar(const std::exception& e);

    Kabuk& kabuk_;
    DonerIzgaraModeli* model_;
    QTableView* izgara_;
    QLineEdit* gelir_;
    QLineEdit* ortalama_;
    QLineEdit* katsayi_;
    QLineEdit* tavan_;
    QRadioButton* tumu_;
    QRadioButton* secili_;
    QRadioButton* banka1_;
    QRadioButton* banka2_;
    QCheckBox* otomatik_;
    QCheckBox* butceVergi_;
    QCheckBox* butceDamga_;
    QCheckBox* birinci_;
    QCheckBox* damga_;
    double sonOrtalama_ = 0;
};

}  // namespace qx::ui
