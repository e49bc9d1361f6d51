/*
 * An event filter that turns Return and Enter in watched widgets into focus moves. The designated
 * last field hands the focus to the target widget. Any other field hands it to the next enabled,
 * visible, tab-focusable widget in the focus chain.
 */
#include "ui/payroll/EnterIleIlerle.h"

#include <QKeyEvent>
#include <QWidget>

namespace qx::ui {

EnterIleIlerle::EnterIleIlerle(QWidget* sonAlan, QWidget* hedef, QObject* ebeveyn)
    : QObject(ebeveyn), sonAlan_(sonAlan), hedef_(hedef) {}

void EnterIleIlerle::izle(QWidget* alan) { alan->installEventFilter(this); }

bool EnterIleIlerle::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) return QObject::eventFilter(nesne, olay);
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus != Qt::Key_Return && tus != Qt::Key_Enter) return QObject::eventFilter(nesne, olay);
    auto* alan = static_cast<QWidget*>(nesne);
    if (alan == sonAlan_) {
        hedef_->setFocus();
        return true;
    }
    // The next widget of the tab chain that takes the focus.
    for (QWidget* w = alan->nextInFocusChain(); w && w != alan; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Enter is consumed even when the chain holds no such widget, so it never reaches the field
    // itself.
    return true;
}

}  // namespace qx::ui
