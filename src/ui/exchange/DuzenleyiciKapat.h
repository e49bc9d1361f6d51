#pragma once
// Stores the cell being typed in a grid and closes its editor, as leaving the cell would:
// commands that work on the stored rows run after it.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QTableView>

namespace qx::ui {

inline void duzenleyiciyiKapat(QTableView* v) {
    // An open editor is the focused widget inside the grid's viewport; when the focus has
    // already gone (a dialog closing), the visible widget the view placed on its viewport.
    QWidget* e = QApplication::focusWidget();
    if (!e || !v->viewport()->isAncestorOf(e)) {
        e = nullptr;
        for (QWidget* w : v->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) e = w;
    }
    QAbstractItemDelegate* d = v->itemDelegateForIndex(v->currentIndex());
    if (!e || !d) return;
    emit d->commitData(e);
    emit d->closeEditor(e);
}

}  // namespace qx::ui
