#include "ui/PersonelModeli.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "foundation/Hata.h"
#include "shell/Terfi.h"
#include "store/Depo.h"

namespace qx::ui {

QString durumSimgeleri(const std::string& terfiOzeti) {
    // Symbol-font glyphs of the marks, by the character that stands for them.
    struct Eslesme {
        const char* isaret;
        const char* simge;
    };
    static const Eslesme tablo[] = {
        {"J", "\u263A"},                         // selected ("J": smiling face)
        {terfi_isareti::Vadeli, "\u25CF"},       // due this month: black circle
        {terfi_isareti::Verildi, "\u2611"},      // granted: ballot box with check
        {terfi_isareti::EksikAy, "\u25D1"},      // incomplete month: half circle
        {terfi_isareti::Rapor, "\u25C6"},        // sick-report days: diamond
        {terfi_isareti::Bordrosuz, "\u2639"},    // not on the payroll: frowning face
    };
    QString s;
    std::size_t i = 0;
    while (i < terfiOzeti.size()) {
        bool bulundu = false;
        for (const auto& e : tablo) {
            const std::string_view isaret(e.isaret);
            if (terfiOzeti.compare(i, isaret.size(), isaret) == 0) {
                s += QString::fromUtf8(e.simge);
                i += isaret.size();
                bulundu = true;
                break;
            }
        }
        if (bulundu) continue;
        if (terfiOzeti[i] != ' ') s += QChar(u'\u00B7');  // an unknown mark still shows
        // Skip one UTF-8 character.
        ++i;
        while (i < terfiOzeti.size() && (static_cast<unsigned char>(terfiOzeti[i]) & 0xC0) == 0x80) ++i;
    }
    return s;
}

PersonelModeli::PersonelModeli(QObject* ebeveyn) : QAbstractTableModel(ebeveyn) {}

void PersonelModeli::yukle(Depo& veri, const std::string& perTablo, const std::string& filtre) {
    beginResetModel();
    satirlar_.clear();
    if (veri.varMi(perTablo)) {
        // Only the four columns the list needs: a whole-row cursor is ten times slower on
        // a large institution, and the list is read again on every search keystroke.
        const SorguSonucu r =
            veri.sec(perTablo, filtre, {"PerKodu", "TerfiOzeti", "Adi", "SoyAdi"}, "SiraNo, PerKodu");
        for (const auto& satir : r.satirlar) {
            Kisi kisi;
            kisi.perKodu = satir[0].tamsayi();
            kisi.terfiOzeti = satir[1].metin();
            kisi.simgeler = durumSimgeleri(kisi.terfiOzeti);
            kisi.adi = QString::fromStdString(satir[2].metin());
            kisi.soyAdi = QString::fromStdString(satir[3].metin());
            satirlar_.push_back(std::move(kisi));
        }
    }
    endResetModel();
}

void PersonelModeli::temizle() {
    beginResetModel();
    satirlar_.clear();
    endResetModel();
}

int PersonelModeli::satirBul(int64_t perKodu) const {
    for (std::size_t i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].perKodu == perKodu) return static_cast<int>(i);
    return -1;
}

int PersonelModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(satirlar_.size());
}

int PersonelModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : SutunSayisi;
}

QVariant PersonelModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const Kisi& k = satirlar_[static_cast<std::size_t>(i.row())];
    if (rol == Qt::DisplayRole) {
        switch (i.column()) {
            case TerfiOzeti: return k.simgeler;
            case Adi: return k.adi;
            case SoyAdi: return k.soyAdi;
            default: return {};
        }
    }
    if (i.column() == TerfiOzeti) {
        // The marks are yellow on blue, as the clerk knows them; a deep blue and a warm
        // yellow, which read better than the pure screen colours.
        if (rol == Qt::ForegroundRole) return QBrush(QColor(0xFF, 0xD5, 0x4A));
        if (rol == Qt::BackgroundRole) return QBrush(QColor(0x1F, 0x3C, 0x88));
        if (rol == Qt::ToolTipRole) return QString::fromStdString(k.terfiOzeti);
        if (rol == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
    }
    return {};
}

QVariant PersonelModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    switch (bolum) {
        case TerfiOzeti: return QStringLiteral("Durum");
        case Adi: return QStringLiteral("Adı");
        case SoyAdi: return QStringLiteral("SoyAdı");
        default: return {};
    }
}

}  // namespace qx::ui
