#pragma once
// Stores the cell being typed in a grid and closes its editor, as leaving the cell would:
// commands that work on the stored rows run after it.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QTableView>

namespace qx::ui {

inline void duzenleyiciyiKapat(QTableView* v) {
    // An open editor is the focused widget inside the grid's viewport.
    QWidget* e = QApplication::focusWidget();
    QAbstractItemDelegate* d = v->itemDelegateForIndex(v->currentIndex());
    if (!e || !d || !v->viewport()->isAncestorOf(e)) return;
    emit d->commitData(e);
    emit d->closeEditor(e);
}

}  // namespace qx::ui
