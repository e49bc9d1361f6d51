/*
 * Builds the settings screens' entry boxes and reads and writes their values as text. alanOlustur
 * picks a check box, a two-line text box or a single-line box by type and installs an AlanGezgini
 * on each one. That filter recolours the box while it has the focus and turns Enter, Down and Up
 * into Tab and Shift+Tab. alanMetni and alanaYaz map each kind of box to and from one string.
 */
#include "ui/settings/AlanFabrikasi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace qx::ui {

namespace {

// Moves the focus as Tab and Shift+Tab do, within the box's window.
void odakKaydir(QWidget* w, bool ileri) {
    // The key event is sent to the box itself, so the widget's own Tab handling follows the
    // window's tab order. The same filter sees this Tab again but lets it through, so the key does
    // not loop.
    QKeyEvent tus(QEvent::KeyPress, ileri ? Qt::Key_Tab : Qt::Key_Backtab,
                  ileri ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(w, &tus);
}

}  // namespace

AlanGezgini::AlanGezgini(const OdakRenkleri& renk, QObject* ebeveyn)
    : QObject(ebeveyn), renk_(renk) {}

bool AlanGezgini::eventFilter(QObject* nesne, QEvent* olay) {
    auto* w = qobject_cast<QWidget*>(nesne);
    // Non-widget objects pass through unchanged.
    if (!w) return false;
    switch (olay->type()) {
        case QEvent::FocusIn:
            // The box's own style sheet is replaced on entry and cleared on leaving, so the box
            // keeps no other style sheet of its own.
            w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(renk_.zemin.name(), renk_.yazi.name()));
            break;
        case QEvent::FocusOut:
            w->setStyleSheet(QString());
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(olay);
            // A multi-line box keeps Enter, Up and Down for moving between its own lines.
            const bool cokSatir = qobject_cast<QPlainTextEdit*>(w) != nullptr;
            // Ctrl and Alt combinations pass through, so shortcuts and mnemonics still reach the
            // window.
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) &&
                !cokSatir) {
                odakKaydir(w, true);
                // Returning true consumes the key, so the box never sees the Enter or arrow key
                // itself.
                return true;
            }
            if (k->key() == Qt::Key_Up && !cokSatir) {
                odakKaydir(w, false);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

QWidget* alanOlustur(AlanTuru tur, QWidget* ebeveyn, const OdakRenkleri& renk, int enFazla,
                     const QString& isaretBasligi) {
    QWidget* w = nullptr;
    switch (tur) {
        case AlanTuru::Isaret:
            w = new QCheckBox(isaretBasligi, ebeveyn);
            break;
        case AlanTuru::CokSatir: {
            auto* t = new QPlainTextEdit(ebeveyn);
            t->setTabChangesFocus(true);
            // Two text lines plus 12 pixels; for example, a 16-pixel line gives a 44-pixel box.
            // Tab leaves the box instead of being typed into it.
            t->setFixedHeight(t->fontMetrics().height() * 2 + 12);
            w = t;
            break;
        }
        case AlanTuru::Sayi:
        case AlanTuru::Metin:
        case AlanTuru::Sifre: {
            auto* e = new QLineEdit(ebeveyn);
            // Zero or a negative value leaves QLineEdit's default limit in place.
            if (enFazla > 0) e->setMaxLength(enFazla);
            if (tur == AlanTuru::Sayi) {
                e->setAlignment(Qt::AlignRight);
                e->setMaximumWidth(140);
            }
            if (tur == AlanTuru::Sifre) e->setEchoMode(QLineEdit::Password);
            w = e;
            break;
        }
    }
    // StrongFocus lets both Tab and a click give the box focus, which the colour filter depends
    // on.
    w->setFocusPolicy(Qt::StrongFocus);
    // The filter is parented to the box, so it is deleted together with the box.
    w->installEventFilter(new AlanGezgini(renk, w));
    return w;
}

QString alanMetni(const QWidget* kutu) {
    if (auto* e = qobject_cast<const QLineEdit*>(kutu)) return e->text();
    if (auto* c = qobject_cast<const QCheckBox*>(kutu))
        return c->isChecked() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    if (auto* t = qobject_cast<const QPlainTextEdit*>(kutu)) return t->toPlainText();
    // Any other kind of widget reads as an empty string.
    return {};
}

void alanaYaz(QWidget* kutu, const QString& metin) {
    if (auto* e = qobject_cast<QLineEdit*>(kutu)) {
        e->setText(metin);
        // Moves the cursor back to the start, so a long value shows its beginning.
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QCheckBox*>(kutu)) {
        // Any text other than exactly "Evet" leaves the box unticked.
        c->setChecked(metin == QStringLiteral("Evet"));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(kutu)) {
        t->setPlainText(metin);
    }
}

}  // namespace qx::ui
