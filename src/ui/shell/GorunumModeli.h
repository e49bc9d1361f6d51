#pragma once
// The personnel list in a column view: the list's three columns (from the list's own
// model, row for row) and the view's fields beside them, editable in place. A typed value
// goes through the core's rules; the row's values are read again afterwards, since a
// recomputation may change other fields of the view.
#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/SutunGorunumleri.h"

namespace qx {
class Kabuk;
}

namespace qx::ui {

class PersonelModeli;

class GorunumModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    GorunumModeli(Kabuk& kabuk, PersonelModeli* liste, const SutunGorunumu& gorunum,
                  QObject* ebeveyn = nullptr);

    const SutunGorunumu& gorunum() const { return gorunum_; }

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& deger, int rol) override;

signals:
    void hata(const QString& mesaj);

private:
    void oku();  // the view's fields of every listed person

    Kabuk& kabuk_;
    PersonelModeli* liste_;
    const SutunGorunumu& gorunum_;
    std::unordered_map<int64_t, std::vector<QString>> degerler_;
};

}  // namespace qx::ui
