/*
 * Shows the personnel list model's rows with the view's fields added as editable columns to their
 * right. The first PersonelModeli::SutunSayisi columns are forwarded to the list model row for
 * row. The added columns come from degerler_, a cache keyed by personnel code that oku() fills
 * from one query over the period's personnel table. The list's resets and data changes are
 * mirrored here, so rows follow the list's current filter and order. An edit is written through
 * gorunumHucresiYaz, and then only that person's row is read back into the cache before the change
 * is announced.
 */
#include "ui/shell/GorunumModeli.h"

#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "ui/PersonelModeli.h"

namespace qx::ui {

GorunumModeli::GorunumModeli(Kabuk& kabuk, PersonelModeli* liste, const SutunGorunumu& gorunum,
                             QObject* ebeveyn)
    : QAbstractTableModel(ebeveyn), kabuk_(kabuk), liste_(liste), gorunum_(gorunum) {
    // The reset begins here and ends only after oku() has refilled the cache in the modelReset
    // handler, so views never see the new rows with stale values.
    connect(liste_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(liste_, &QAbstractItemModel::modelReset, this, [this] {
        oku();
        endResetModel();
    });
    connect(liste_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) {
                // The row range comes from the list and the column range from this model, so a
                // change in list rows 3..5 repaints cells (3,0) through (5,columnCount()-1).
                emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
            });
    // The cache is filled once at construction and after that only on the list's resets.
    oku();
}

void GorunumModeli::oku() {
    // The cache is emptied first, so with no period, no such table or a failing query, the added
    // columns show blank.
    degerler_.clear();
    const auto& d = kabuk_.donem();
    if (!d || !kabuk_.veri().varMi(d->PerTabloAdi)) return;
    // PerKodu is requested first, so element 0 of each result row is the key and element i+1
    // belongs to view column i.
    std::vector<std::string> sutunlar{"PerKodu"};
    for (const auto& s : gorunum_.sutunlar) sutunlar.push_back(s.alan);
    try {
        // The whole table at once: one query, whatever the list's filter.
        const SorguSonucu r = kabuk_.veri().sec(d->PerTabloAdi, {}, sutunlar);
        for (const auto& satir : r.satirlar) {
            std::vector<QString> v;
            v.reserve(gorunum_.sutunlar.size());
            for (std::size_t i = 0; i < gorunum_.sutunlar.size(); ++i)
                v.push_back(QString::fromStdString(gorunumDegerMetni(gorunum_.sutunlar[i].alan, satir[i + 1])));
            // A repeated PerKodu overwrites the entry stored before it.
            degerler_[satir[0].tamsayi()] = std::move(v);
        }
    } catch (const std::exception& e) {
        // Failures are reported through hata instead of being thrown, and entries stored before
        // the failure stay in the cache.
        emit hata(QString::fromUtf8(e.what()));
    }
}

// The row count follows the list exactly, so row i here is row i of the list.
int GorunumModeli::rowCount(const QModelIndex& ust) const { return ust.isValid() ? 0 : liste_->rowCount(); }

int GorunumModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : PersonelModeli::SutunSayisi + static_cast<int>(gorunum_.sutunlar.size());
}

QVariant GorunumModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    // The list's own columns are forwarded with the same role, so their text and formatting come
    // from the list model.
    if (i.column() < PersonelModeli::SutunSayisi) return liste_->data(liste_->index(i.row(), i.column()), rol);
    const std::size_t s = static_cast<std::size_t>(i.column() - PersonelModeli::SutunSayisi);
    // Added columns are right-aligned even when they have no value.
    if (rol == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    // The lookup is by the person's code, not by row, so a person missing from the cache shows
    // empty cells.
    const auto it = degerler_.find(liste_->perKodu(i.row()));
    if (it == degerler_.end() || s >= it->second.size()) return {};
    return it->second[s];
}

QVariant GorunumModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    // Vertical headers and the titles of the list's columns come from the list model.
    if (yon != Qt::Horizontal || bolum < PersonelModeli::SutunSayisi)
        return liste_->headerData(bolum, yon, rol);
    if (rol != Qt::DisplayRole) return {};
    const std::size_t s = static_cast<std::size_t>(bolum - PersonelModeli::SutunSayisi);
    return s < gorunum_.sutunlar.size() ? QString::fromStdString(gorunum_.sutunlar[s].baslik) : QVariant();
}

Qt::ItemFlags GorunumModeli::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the added view columns accept edits; the list's columns stay read-only.
    if (i.column() >= PersonelModeli::SutunSayisi) f |= Qt::ItemIsEditable;
    return f;
}

bool GorunumModeli::setData(const QModelIndex& i, const QVariant& deger, int rol) {
    if (!i.isValid() || rol != Qt::EditRole || i.column() < PersonelModeli::SutunSayisi || !kabuk_.donem())
        return false;
    const std::size_t s = static_cast<std::size_t>(i.column() - PersonelModeli::SutunSayisi);
    const int64_t kod = liste_->perKodu(i.row());
    // tamam only reports whether the write succeeded; the reread below runs either way.
    bool tamam = true;
    try {
        gorunumHucresiYaz(kabuk_.veri(), *kabuk_.donem(), kabuk_.parametreler(), kod,
                          gorunum_.sutunlar.at(s).alan, deger.toString().toStdString());
    } catch (const std::exception& e) {
        tamam = false;
        emit hata(QString::fromUtf8(e.what()));
    }
    // The row as stored now (a recomputation may have changed other fields).
    try {
        // Unlike oku(), this query does not request PerKodu, so result column k maps directly to
        // view column k.
        const SorguSonucu r = kabuk_.veri().sec(kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(kod),
                                                [&] {
                                                    std::vector<std::string> v;
                                                    for (const auto& c : gorunum_.sutunlar) v.push_back(c.alan);
                                                    return v;
                                                }());
        // If the person's row is no longer found, the cached values are left as they were.
        if (!r.satirlar.empty()) {
            std::vector<QString> v;
            for (std::size_t k = 0; k < gorunum_.sutunlar.size(); ++k)
                v.push_back(QString::fromStdString(gorunumDegerMetni(gorunum_.sutunlar[k].alan, r.satirlar[0][k])));
            degerler_[kod] = std::move(v);
        }
    } catch (const std::exception& e) {
        emit hata(QString::fromUtf8(e.what()));
    }
    // Only the added columns of the edited row are announced, because this model never changes the
    // list's columns.
    emit dataChanged(index(i.row(), PersonelModeli::SutunSayisi), index(i.row(), columnCount() - 1));
    return tamam;
}

}  // namespace qx::ui
