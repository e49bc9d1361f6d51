/*
 * Shows the cash vouchers held in `nakit_` in a one-column table and turns name edits, Enter,
 * double clicks and the context menu into store calls. `fisler_` mirrors the table row by row, and
 * the table has one extra empty row at the end. `fisNo` maps a row back to its voucher number and
 * gives 0 for that extra row, which is how each command tells the new row from a stored voucher.
 * `yenile` rebuilds the table from the store while `dolduruluyor_` is set, so that the
 * `itemChanged` signals it causes are ignored by `hucreDegisti`. Every command ends in `yenile`,
 * so the table and `fisler_` stay in step.
 */
#include "ui/nakit/NakitAnaEkrani.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "store/Depo.h"
#include "ui/nakit/NakitFisiEkrani.h"

namespace qx::ui {

NakitAnaEkrani::NakitAnaEkrani(Depo& nakit, QWidget* ebeveyn) : QWidget(ebeveyn), nakit_(nakit) {
    setWindowTitle(QStringLiteral("Nakit Fişi Programı"));
    auto* baslik = new QLabel(QStringLiteral(" NAKİT PROGRAMI"), this);
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    baslik->setFont(f);

    liste_ = new QTableWidget(0, 1, this);
    liste_->setHorizontalHeaderLabels({QStringLiteral("N A K İ T İ N      AD I ")});
    liste_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    liste_->verticalHeader()->hide();
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Double click is left out of the edit triggers, so a double click reaches `cellDoubleClicked`
    // and opens the voucher. Typing or F2 starts editing the name instead.
    liste_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    liste_->setTabKeyNavigation(false);
    liste_->setStyleSheet(QStringLiteral(
        "QTableWidget:focus { selection-background-color: red; selection-color: yellow; }"));
    // The filter sees Enter before the table does; see `eventFilter`.
    liste_->installEventFilter(this);
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The right-clicked row is made current first, because the menu's delete acts on the current
    // row. The menu is built anew each time and freed after `exec` returns.
    connect(liste_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = liste_->indexAt(p);
        if (i.isValid()) liste_->setCurrentIndex(i);
        QMenu* m = listeMenusu();
        m->exec(liste_->viewport()->mapToGlobal(p));
        m->deleteLater();
    });
    connect(liste_, &QTableWidget::cellDoubleClicked, this, [this] { fisiAc(); });
    connect(liste_, &QTableWidget::itemChanged, this, &NakitAnaEkrani::hucreDegisti);

    auto* ipucu = new QLabel(
        QStringLiteral("Enter: fişi aç     Son satıra yazın: yeni fiş     Sağ tuş: sil"), this);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addWidget(liste_, 1);
    ana->addWidget(ipucu);
    resize(700, 600);
    // `liste_` must already exist here: `yenile` reads its current row, which is -1 at first, so
    // `fisNo` gives 0 and the first row is selected.
    yenile();
    liste_->setFocus();
}

// Any row outside `fisler_` gives 0, including -1 (no current row) and the trailing empty row.
// Example: with 3 vouchers, rows 0 to 2 give their numbers and row 3 gives 0.
int64_t NakitAnaEkrani::fisNo(int satir) const {
    if (satir < 0 || static_cast<std::size_t>(satir) >= fisler_.size()) return 0;
    return fisler_[static_cast<std::size_t>(satir)].NakitNo;
}

void NakitAnaEkrani::yenile() {
    // The selection is kept by voucher number, not by row, so it follows a voucher whose place
    // changed after the reload. If no voucher has that number, `satir` stays 0.
    const int64_t secili = fisNo(liste_->currentRow());
    try {
        fisler_ = nakitFisleri(nakit_);
    } catch (const std::exception& e) {
        // On a read failure the table shows only the new row, and the reason is shown.
        fisler_.clear();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    dolduruluyor_ = true;
    // The last row is empty: typing into it makes a new voucher.
    liste_->setRowCount(static_cast<int>(fisler_.size()) + 1);
    int satir = 0;
    for (std::size_t i = 0; i < fisler_.size(); ++i) {
        liste_->setItem(static_cast<int>(i), 0,
                        new QTableWidgetItem(QString::fromStdString(fisler_[i].NakitAdi)));
        if (fisler_[i].NakitNo == secili) satir = static_cast<int>(i);
    }
    auto* yeni = new QTableWidgetItem;
    yeni->setToolTip(QStringLiteral("Yeni nakit fişinin adını yazın"));
    liste_->setItem(static_cast<int>(fisler_.size()), 0, yeni);
    dolduruluyor_ = false;
    liste_->setCurrentCell(satir, 0);
}

void NakitAnaEkrani::hucreDegisti(QTableWidgetItem* h) {
    if (dolduruluyor_) return;
    const std::string ad = h->text().trimmed().toStdString();
    const int64_t no = fisNo(h->row());
    QString hata;
    int64_t yeni = 0;
    try {
        // A number of 0 means the trailing row. An empty name there stores nothing and returns
        // before any reload. A name on an existing voucher is passed to the store as typed,
        // trimmed, even when empty.
        if (no == 0) {
            if (ad.empty()) return;
            yeni = nakitFisiEkle(nakit_, ad);
        } else {
            nakitFisiAlaniYaz(nakit_, no, "NakitAdi", ad);
        }
    } catch (const std::exception& e) {
        hata = QString::fromUtf8(e.what());
    }
    // Read again once the editor has closed: the list keeps its name order.
    QTimer::singleShot(0, this, [this, hata, yeni, no] {
        yenile();
        const int64_t hedef = yeni ? yeni : no;
        for (std::size_t i = 0; i < fisler_.size(); ++i)
            if (fisler_[i].NakitNo == hedef) liste_->setCurrentCell(static_cast<int>(i), 0);
        if (!hata.isEmpty()) QMessageBox::warning(this, windowTitle(), hata);
    });
}

QMenu* NakitAnaEkrani::listeMenusu() {
    auto* m = new QMenu(this);
    m->addAction(QStringLiteral("Seçili  Kaydı  Sil"), this, &NakitAnaEkrani::fisiSil)
        ->setEnabled(fisNo(liste_->currentRow()) != 0);
    return m;
}

void NakitAnaEkrani::fisiAc() {
    const int64_t no = fisNo(liste_->currentRow());
    if (no == 0) return;
    try {
        // Errors from building the voucher's dialog are caught here too. The list is reloaded in
        // every case.
        NakitFisiEkrani e(nakit_, no, this);
        e.setWindowState(e.windowState() | Qt::WindowMaximized);
        e.exec();
    } catch (const std::exception& h) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(h.what()));
    }
    yenile();  // the name may have changed on the voucher's screen
}

void NakitAnaEkrani::fisiSil() {
    const int satir = liste_->currentRow();
    const int64_t no = fisNo(satir);
    if (no == 0) return;
    // Indexing `fisler_` is within range, because a non-zero `fisNo` proves the row is inside it.
    const QString ad = QString::fromStdString(fisler_[static_cast<std::size_t>(satir)].NakitAdi);
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("\"%1\" nakit fişi bütün satırlarıyla silinsin mi?")
                                  .arg(ad),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    try {
        // The list is reloaded even when the delete fails.
        nakitFisiSil(nakit_, no);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    yenile();
}

bool NakitAnaEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    // While a name is being typed the keys go to the cell's editor, not to the list.
    if (nesne == liste_ && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter opens the voucher; on the new row it starts typing its name.
            if (fisNo(liste_->currentRow()) != 0) fisiAc();
            else liste_->editItem(liste_->currentItem());
            // Enter is consumed, so the table does not also act on it. Any other key goes to the
            // default handling.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace qx::ui
