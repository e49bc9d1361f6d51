#pragma once
// The rows the personnel list shows: the period's personnel table under the list filter,
// in key order (SiraNo, PerKodu). Read-only; a command that changes rows reloads it.
#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {
class Depo;
}

namespace qx::ui {

// TerfiOzeti's marks as the symbols the list shows (the marks are the characters of a
// symbol font's code points; see shell/Terfi.h).
QString durumSimgeleri(const std::string& terfiOzeti);

class PersonelModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun { TerfiOzeti, Adi, SoyAdi, SutunSayisi };

    explicit PersonelModeli(QObject* ebeveyn = nullptr);

    // Reads the rows; a missing table leaves the list empty.
    void yukle(Depo& veri, const std::string& perTablo, const std::string& filtre);
    void temizle();

    int64_t perKodu(int satir) const { return satirlar_.at(static_cast<std::size_t>(satir)).perKodu; }
    const std::string& terfiOzeti(int satir) const {
        return satirlar_.at(static_cast<std::size_t>(satir)).terfiOzeti;
    }
    int satirBul(int64_t perKodu) const;  // -1 when not listed

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

private:
    struct Kisi {
        int64_t perKodu = 0;
        std::string terfiOzeti;
        QString simgeler, adi, soyAdi;
    };
    std::vector<Kisi> satirlar_;
};

}  // namespace qx::ui
