#pragma once
// The cash voucher program's main screen " NAKİT PROGRAMI": the list of named vouchers in a
// single column. Typing into the empty last row makes a new voucher (stamp rate 7.5), typing
// over a name renames it; Enter or a double click opens the voucher's screen; the context
// menu's "Seçili  Kaydı  Sil" deletes the voucher with its lines.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "nakit/NakitFisi.h"

class QTableWidget;
class QTableWidgetItem;
class QMenu;

namespace qx {
class Depo;
}

namespace qx::ui {

class NakitAnaEkrani : public QWidget {
    Q_OBJECT
public:
    explicit NakitAnaEkrani(Depo& nakit, QWidget* ebeveyn = nullptr);

    QTableWidget* liste() const { return liste_; }
    const std::vector<NakitFisiOzeti>& fisler() const { return fisler_; }
    QMenu* listeMenusu();
    // The voucher of a row, 0 for the new row.
    int64_t fisNo(int satir) const;

public slots:
    void yenile();
    void fisiAc();   // the current row's voucher screen, modal
    void fisiSil();  // asks first

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void hucreDegisti(QTableWidgetItem* h);

    Depo& nakit_;
    QTableWidget* liste_ = nullptr;
    std::vector<NakitFisiOzeti> fisler_;
    bool dolduruluyor_ = false;
};

}  // namespace qx::ui
