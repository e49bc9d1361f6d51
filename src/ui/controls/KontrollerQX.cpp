/*
 * Implements the program's entry and hover controls. Parlama is an event filter owned by its
 * target widget: entering the widget or moving the mouse over it starts the hover look, and a 100
 * ms timer polls the cursor to undo it, restoring the palette and font saved at the start. EditQX
 * routes every typed, pasted, dropped or middle-clicked character through tus, which hands a
 * giris::Kutu (text, cursor, capital flag) to the core's rules and takes the result back. Gaining
 * the focus colours the box and runs girisBaslat; leaving runs birak and the core's exit check.
 * LabelQX draws rotated or shadowed text itself and opens its named path when clicked.
 */
#include "ui/controls/KontrollerQX.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDropEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QtMath>

namespace qx::ui {

namespace {

// Each carriage return becomes a newline for the message box, so "a\r\nb" becomes "a\n\nb", with
// an empty line between.
QString ekranMetni(const std::string& m) {
    QString s = QString::fromStdString(m);
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

// ---- Parlama --------------------------------------------------------------------------

Parlama::Parlama(QWidget* hedef, QColor renk) : QObject(hedef), hedef_(hedef), renk_(renk) {
    // Mouse tracking lets a plain move reach the filter. A hover enabled while the mouse is
    // already inside then starts on the next move.
    hedef_->setMouseTracking(true);
    // As a child of hedef, the Parlama is deleted with its widget.
    hedef_->installEventFilter(this);
    // The timer runs only while a hover is on: baslat starts it and bitir stops it.
    zamanlayici_.setInterval(100);
    connect(&zamanlayici_, &QTimer::timeout, this, &Parlama::denetle);
}

void Parlama::setEtkin(bool e) {
    // Disabling ends any hover now, so the control gets its normal look back at once.
    etkin_ = e;
    if (!e) bitir();
}

bool Parlama::eventFilter(QObject* nesne, QEvent* olay) {
    // The filter never swallows an event: it only starts the hover and then passes the event on
    // unchanged.
    if (nesne == hedef_ && etkin_ && !aktif_ &&
        (olay->type() == QEvent::Enter || olay->type() == QEvent::MouseMove))
        baslat();
    return QObject::eventFilter(nesne, olay);
}

void Parlama::baslat() {
    if (aktif_ || !etkin_) return;
    aktif_ = true;
    // The palette and font are saved at each start, so bitir restores the look the control had
    // when this hover began.
    eskiPalet_ = hedef_->palette();
    eskiFont_ = hedef_->font();
    hedef_->setCursor(Qt::PointingHandCursor);
    QPalette p = eskiPalet_;
    // All three text roles take the colour, so labels (WindowText), buttons (ButtonText) and text
    // roles all change.
    for (auto rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(rol, renk_);
    hedef_->setPalette(p);
    QFont f = eskiFont_;
    f.setUnderline(true);
    hedef_->setFont(f);
    zamanlayici_.start();
}

void Parlama::denetle() {
    if (!aktif_) return;
    // The hover ends when the control is hidden or the global cursor, mapped into the control,
    // lies outside its rectangle.
    if (!hedef_->isVisible() || !hedef_->rect().contains(hedef_->mapFromGlobal(QCursor::pos()))) bitir();
}

void Parlama::bitir() {
    // Calling this again, or without a running hover, does nothing, so setEtkin(false) is harmless
    // when idle.
    if (!aktif_) return;
    zamanlayici_.stop();
    aktif_ = false;
    hedef_->unsetCursor();
    hedef_->setPalette(eskiPalet_);
    hedef_->setFont(eskiFont_);
    hedef_->update();
}

// ---- EditQX ---------------------------------------------------------------------------

EditQX::EditQX(QWidget* ebeveyn) : QLineEdit(ebeveyn) {}

void EditQX::setGirisSekli(giris::GirisSekli s) {
    ayar_.sekli = s;
    // A limit of zero from the core means no limit; 32767 is the line edit's own default maximum
    // length.
    const std::size_t azami = giris::azamiUzunluk(s);
    setMaxLength(azami ? static_cast<int>(azami) : 32767);
    // The existing text is reshaped for the new kind. setText runs only when the text changed, so
    // no needless change signal is emitted.
    const std::u32string m = giris::baslangicMetni(s, text().toStdU32String());
    if (QString::fromStdU32String(m) != text()) setText(QString::fromStdU32String(m));
    // Pasting through the menu would pass the rules by; Ctrl+V below types the text in.
    setContextMenuPolicy(s == giris::GirisSekli::Serbest ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

// Parsed from the current text on each call; nothing is cached.
double EditQX::girilenSayi() const { return giris::girilenSayi(ayar_.sekli, text().toStdU32String()); }

// The text depends on the whole ayar_ (kind and decimals), so setOndalik must come before this to
// take effect.
void EditQX::setGirilenSayi(double d) { setText(QString::fromStdU32String(giris::girilenSayiMetni(ayar_, d))); }

bool EditQX::tus(char32_t c) {
    // A key typed over a selection replaces it only when the rules take the key: a refused
    // key leaves the box as it was.
    QString metin = text();
    int imlec = cursorPosition();
    // Enter is a command rather than text, so it never removes the selection.
    if (hasSelectedText() && c != giris::kEnter) {
        imlec = selectionStart();
        metin.remove(imlec, selectedText().size());
    }
    // The rules work on a copy with the selection removed; a refused key therefore leaves the real
    // text and selection as they were.
    giris::Kutu k{metin.toStdU32String(), static_cast<std::size_t>(imlec), buyukBayragi_};
    const bool kabul = giris::tusBas(ayar_, k, c);
    // The capital flag is taken back whether or not the key was accepted.
    buyukBayragi_ = k.buyukBayragi;
    if (kabul) {
        const QString yeni = QString::fromStdU32String(k.metin);
        if (yeni != text()) {
            setText(yeni);
            // setText does not emit textEdited, so it is emitted by hand for listeners that follow
            // the clerk's edits.
            emit textEdited(yeni);
        }
        setCursorPosition(static_cast<int>(k.imlec));
    }
    return kabul;
}

void EditQX::keyPressEvent(QKeyEvent* e) {
    // A read-only box keeps the default handling: selection, copying and cursor movement.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        // Each pasted character goes through the rules separately: refused ones are skipped and
        // the others still go in.
        for (char32_t c : QApplication::clipboard()->text().toStdU32String()) tus(c);
        return;
    }
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        tus(giris::kEnter);
        // The focus moves on after Enter whether or not the rules accepted it.
        if (enterIleIlerle_) focusNextChild();
        e->accept();
        return;
    }
    if (k == Qt::Key_Backspace) {
        // Backspace over a selection removes it with del(), which does not pass through the rules.
        if (hasSelectedText())
            del();
        else
            tus(giris::kGeriSil);
        return;
    }
    const QString t = e->text();
    // Ctrl or Alt combinations, empty text and non-printing keys (arrows, Home, Tab and the like)
    // get the default handling; Ctrl+V has already been caught above.
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || t.isEmpty() || !t.at(0).isPrint()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // One key event can carry several characters, such as from an input method; each goes through
    // the rules.
    for (char32_t c : t.toStdU32String()) tus(c);
    e->accept();
}

void EditQX::dropEvent(QDropEvent* e) {
    // Free-form boxes, read-only boxes and drops without text keep the default behaviour.
    if (ayar_.sekli == giris::GirisSekli::Serbest || isReadOnly() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // Dropped text is typed in key by key, so that the box's rules hold for it as for Ctrl+V.
    deselect();
    // The selection is cleared first, so the dropped text goes in at the drop point rather than
    // replacing the selection.
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    for (char32_t c : e->mimeData()->text().toStdU32String()) tus(c);
    // A copy action keeps the drag source from deleting its text.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void EditQX::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the mouse selection (X11): typed in through the rules as well.
    if (e->button() == Qt::MiddleButton && ayar_.sekli != giris::GirisSekli::Serbest && !isReadOnly() &&
        QApplication::clipboard()->supportsSelection()) {
        deselect();
        for (char32_t c : QApplication::clipboard()->text(QClipboard::Selection).toStdU32String()) tus(c);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void EditQX::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // renkli_ stops the focus colours from being saved as the old ones when focus comes in twice
    // without leaving.
    if (!renkli_) {
        eskiPalet_ = palette();
        eskiFont_ = font();
        QPalette p = eskiPalet_;
        p.setColor(QPalette::Base, girisArka_);
        p.setColor(QPalette::Text, girisYazi_);
        setPalette(p);
        QFont f = eskiFont_;
        f.setBold(true);
        setFont(f);
        renkli_ = true;
    }
    // A mouse click keeps its own cursor and selection. Keyboard focus clears the selection and
    // puts the cursor where girisBaslat says.
    if (e->reason() != Qt::MouseFocusReason) deselect();
    // Entry starts from cursor 0 with the capital flag off; girisBaslat sets where typing begins
    // and the flag.
    giris::Kutu k{text().toStdU32String(), 0, false};
    giris::girisBaslat(ayar_, k);
    buyukBayragi_ = k.buyukBayragi;
    if (e->reason() != Qt::MouseFocusReason) setCursorPosition(static_cast<int>(k.imlec));
}

void EditQX::renkleriGeriVer() {
    if (!renkli_) return;
    setPalette(eskiPalet_);
    setFont(eskiFont_);
    renkli_ = false;
}

void EditQX::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Colours are restored on every focus loss, even a short one to a popup; focusInEvent colours
    // the box again on return.
    renkleriGeriVer();
    // A message box or a menu takes the focus for a moment: the box is not being left.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (isReadOnly()) return;
    birak();
}

bool EditQX::birak() {
    giris::Kutu k{text().toStdU32String(), static_cast<std::size_t>(cursorPosition()), buyukBayragi_};
    const giris::CikisSonucu r = giris::cikis(ayar_, k);
    const QString yeni = QString::fromStdU32String(k.metin);
    // The text the rules produced is kept even when refused, so the clerk sees it fully selected
    // when the focus returns.
    if (yeni != text()) setText(yeni);
    // On refusal, birakildi is not emitted. geriAl shows the core's message, if any, and brings
    // the focus back.
    if (!r.kabul) {
        if (r.bip) QApplication::beep();
        geriAl(ekranMetni(r.mesaj));
        return false;
    }
    // Screens hear birakildi only after the box's own rules accepted the text, so their checks see
    // a formatted value.
    emit birakildi();
    return true;
}

void EditQX::geriAl(const QString& mesaj) {
    // After the focus change that is under way has finished.
    QTimer::singleShot(0, this, [this, mesaj] {
        // With an empty message the focus returns without a box.
        if (!mesaj.isEmpty()) QMessageBox::warning(window(), window()->windowTitle(), mesaj);
        setFocus(Qt::OtherFocusReason);
        // Everything is selected, so the next key replaces the whole refused value.
        selectAll();
    });
}

// ---- LabelQX --------------------------------------------------------------------------

LabelQX::LabelQX(const QString& metin, QWidget* ebeveyn) : QLabel(metin, ebeveyn) {
    // Every label gets a Parlama, but it stays off until setParlama turns it on.
    parlama_ = new Parlama(this);
    parlama_->setEtkin(false);
    // The default shadow colour is the palette's Shadow colour at construction.
    golgeRengi_ = palette().color(QPalette::Shadow);
}

void LabelQX::setFontAcisi(int derece) {
    aci_ = derece;
    // The size hint depends on the angle, so layouts are told to ask again.
    updateGeometry();
    update();
}

void LabelQX::setGolge(bool ver, const QColor& renk, int konum) {
    golge_ = ver;
    // An invalid colour keeps the previous shadow colour.
    if (renk.isValid()) golgeRengi_ = renk;
    golgeKonumu_ = konum;
    update();
}

void LabelQX::setParlama(bool p, const QColor& renk) {
    parlama_->setRenk(renk);
    parlama_->setEtkin(p);
}

QSize LabelQX::sizeHint() const {
    if (aci_ == 0) return QLabel::sizeHint();
    // The rotated text's extent plus twice the text height, so the text stays inside.
    const QFontMetrics fm(font());
    const double w = fm.horizontalAdvance(text()), h = fm.height();
    const double r = qDegreesToRadians(static_cast<double>(aci_));
    // This is the bounding box of a w by h text rotated by r. For w=100 and h=20: at 90 degrees
    // gen=20 and yuk=100, giving a hint of 60 by 140 after the margin. At 45 degrees both sides
    // are about 84.8, giving about 124 by 124.
    const double gen = std::abs(w * std::cos(r)) + std::abs(h * std::sin(r));
    const double yuk = std::abs(w * std::sin(r)) + std::abs(h * std::cos(r));
    return {static_cast<int>(gen + 2 * h), static_cast<int>(yuk + 2 * h)};
}

void LabelQX::paintEvent(QPaintEvent* e) {
    // Only the plain case keeps the label's own painting; the custom path below draws text() as
    // plain text.
    if (aci_ == 0 && !golge_) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    if (autoFillBackground()) p.fillRect(rect(), palette().color(backgroundRole()));
    p.setFont(font());
    const QFontMetrics fm(font());
    auto ciz = [&](const QColor& renk, int dx, int dy) {
        p.save();
        p.setPen(renk);
        if (aci_ != 0) {
            // The text is rotated around the widget centre and centred by half its advance, with
            // the baseline half an ascent below the centre. The angle is negated, so positive
            // degrees turn the text counter-clockwise on screen.
            p.translate(width() / 2.0 + dx, height() / 2.0 + dy);
            p.rotate(-aci_);
            p.drawText(QPointF(-fm.horizontalAdvance(text()) / 2.0, fm.ascent() / 2.0), text());
        } else {
            p.drawText(contentsRect().translated(dx, dy), static_cast<int>(alignment()), text());
        }
        p.restore();
    };
    // The shadow is drawn first, offset golgeKonumu_ pixels sideways and always one pixel down, so
    // the text covers it.
    if (golge_) ciz(golgeRengi_, golgeKonumu_, 1);
    ciz(palette().color(QPalette::WindowText), 0, 0);
}

void LabelQX::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only when the left button is released inside the label, so dragging out
    // before release cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        if (!calistir_.isEmpty()) {
            // The path is checked by belgeAcilabilirMi before it reaches the system opener. A
            // refused path or a failed open beeps, and tiklandi is still emitted either way.
            const bool acildi = giris::belgeAcilabilirMi(calistir_.toStdString()) &&
                                QDesktopServices::openUrl(QUrl::fromLocalFile(calistir_));
            if (!acildi) QApplication::beep();
        }
        emit tiklandi();
    }
    QLabel::mouseReleaseEvent(e);
}

// ---- CheckBoxQX, SpeedButtonQX -------------------------------------------------------------

CheckBoxQX::CheckBoxQX(const QString& metin, QWidget* ebeveyn) : QCheckBox(metin, ebeveyn) {
    // Check boxes hover in the default red from the start.
    parlama_ = new Parlama(this);
}

SpeedButtonQX::SpeedButtonQX(const QString& metin, QWidget* ebeveyn) : QToolButton(ebeveyn) {
    setText(metin);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Tool buttons take the focus by Tab only by default; strong focus lets a click give it too.
    setFocusPolicy(Qt::StrongFocus);
    parlama_ = new Parlama(this);
}

}  // namespace qx::ui
