/*
 * Implements three pieces of the main screen: the wallpaper, the current-person summary and the
 * list hider. DuvarKagidi keeps the last picture that loaded and paints it scaled to cover the
 * widget, centred. KisiOzetiPaneli builds a fixed grid of caption and value labels once; after
 * that only the value labels are rewritten. ListeGizleyici watches show and hide events across the
 * whole application and keeps a list of our dialogs open over the window. While that list is not
 * empty it hides the given widgets, and it restores only those that were visible before.
 */
#include "ui/shell/AnaEkranParcalari.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "foundation/SayiBicim.h"
#include "settings/Parametreler.h"
#include "shell/PersonelKomutlari.h"

namespace qx::ui {

// ---- Wallpaper -----------------------------------------------------------------------

DuvarKagidi::DuvarKagidi(QWidget* ebeveyn) : QWidget(ebeveyn) { setAutoFillBackground(true); }

bool DuvarKagidi::resimKoy(const QString& dosya) {
    QPixmap p;
    // The picture is loaded into a local first, so a failed load leaves resim_ and dosya_ as they
    // were. An empty name is refused without trying to load it.
    if (dosya.isEmpty() || !p.load(dosya)) return false;
    resim_ = p;
    dosya_ = dosya;
    update();
    return true;
}

void DuvarKagidi::paintEvent(QPaintEvent*) {
    if (resim_.isNull()) return;
    QPainter p(this);
    // The picture is scaled so it covers the widget in both directions, and centring crops the
    // overflow evenly. Example: a 1000×500 picture on an 800×600 widget becomes 1200×600 and is
    // drawn at x = -200.
    const QPixmap o = resim_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawPixmap((width() - o.width()) / 2, (height() - o.height()) / 2, o);
}

// ---- Summary of the current person ---------------------------------------------------

namespace {
// The row captions, in display order. goster fills the values by index, so its value array must
// keep this order and this count of twelve.
const char* const kOzetSatirlari[] = {"Görevi",        "Durumu",           "Kıdem Yılı",
                                      "Maaş Der/Kad",  "Maaş Gösterge",    "Ek Gösterge",
                                      "Kazanılmış Hak", "K.H. Gösterge",   "Brüt Maaş",
                                      "Kesintiler",    "Net Maaş",         "Bankaya Ödenen"};
}

KisiOzetiPaneli::KisiOzetiPaneli(QWidget* ebeveyn) : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("kisiOzeti"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMinimumWidth(300);
    setMaximumWidth(460);
    auto* g = new QGridLayout(this);
    baslik_ = new QLabel(this);
    QFont f = baslik_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    baslik_->setFont(f);
    baslik_->setWordWrap(true);
    // The name spans both columns of row 0, so the caption rows start at row 1.
    g->addWidget(baslik_, 0, 0, 1, 2);
    int r = 1;
    for (const char* ad : kOzetSatirlari) {
        auto* a = new QLabel(QString::fromUtf8(ad) + QStringLiteral(" :"), this);
        auto* d = new QLabel(this);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(a, r, 0);
        g->addWidget(d, r, 1);
        satirlar_.emplace_back(a, d);
        ++r;
    }
    auto* not_ = new QLabel(QStringLiteral("Tutarlar son kaydedilen maaş bordrosundandır."), this);
    not_->setObjectName(QStringLiteral("ozetNotu"));
    not_->setWordWrap(true);
    QFont k = not_->font();
    k.setItalic(true);
    not_->setFont(k);
    g->addWidget(not_, r, 0, 1, 2);
    // Stretching the empty row after the note pushes every row to the top of the panel.
    g->setRowStretch(r + 1, 1);
    temizle();
}

void KisiOzetiPaneli::goster(const KisiOzeti& o, const Parametreler& p) {
    baslik_->setText(QString::fromStdString(o.AdiSoyadi));
    // The last four money rows show "-" when o.hesaplandi is false, and otherwise use the
    // parameters' money format. The indicator rows are always shown as whole numbers.
    auto para = [&p, &o](double x) {
        return o.hesaplandi ? QString::fromStdString(SayiBicimle(p.ParaFormati, x)) : QStringLiteral("-");
    };
    auto tam = [](double x) { return QString::fromStdString(SayiBicimle("###,###,##0", x)); };
    const QString degerler[] = {
        QString::fromStdString(o.Gorevi),
        QString::fromStdString(o.Durum),
        QString::number(o.Kidemi),
        QStringLiteral("%1 / %2").arg(o.MaDerece).arg(o.MaKademe),
        tam(o.MaGosterge),
        tam(o.MaEkGosterge),
        QStringLiteral("%1 / %2").arg(o.MuDerece).arg(o.MuKademe),
        tam(o.MuGosterge),
        para(o.BrutMaas),
        para(o.Kesintiler),
        para(o.NetMaas),
        para(o.NetMaasi),
    };
    // satirlar_[i] is paired with degerler[i]; both have twelve entries.
    for (std::size_t i = 0; i < satirlar_.size(); ++i) satirlar_[i].second->setText(degerler[i]);
}

void KisiOzetiPaneli::temizle() {
    baslik_->setText(QStringLiteral("Personel seçilmedi"));
    // Only the value labels are cleared; the captions stay.
    for (auto& s : satirlar_) s.second->clear();
}

QString KisiOzetiPaneli::metin() const {
    QStringList l{baslik_->text()};
    for (const auto& s : satirlar_) l << s.first->text() + QLatin1Char(' ') + s.second->text();
    return l.join(QLatin1Char('\n'));
}

// ---- Hiding the list while a screen is open ------------------------------------------

ListeGizleyici::ListeGizleyici(QWidget* pencere, std::vector<QWidget*> gizlenecekler)
    : QObject(pencere), pencere_(pencere) {
    // Each widget is held in a QPointer, so a widget deleted later reads as null instead of
    // dangling.
    for (QWidget* w : gizlenecekler) gizlenecekler_.emplace_back(w);
    // A filter installed on the application sees the Show and Hide events of every object,
    // including dialogs created later.
    qApp->installEventFilter(this);
}

bool ListeGizleyici::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::Show && olay->type() != QEvent::Hide)
        return false;
    auto* d = qobject_cast<QDialog*>(nesne);
    // Only top-level dialogs count: their class name must begin with qx::ui:: and their parent
    // must sit in this window. QMessageBox and Qt's other dialogs fail the class-name test.
    const bool bizim =
        d && d->isWindow() && QByteArray(d->metaObject()->className()).startsWith("qx::ui::") &&
        d->parentWidget() && d->parentWidget()->window() == pencere_;
    if (olay->type() == QEvent::Show && bizim) {
        // A repeated Show of a dialog already in the list is ignored, so each dialog is counted
        // once.
        if (std::find(acik_.begin(), acik_.end(), nesne) == acik_.end()) {
            acik_.emplace_back(nesne);
            uygula();
        }
    } else if (olay->type() != QEvent::Show) {
        const auto once = acik_.size();
        acik_.erase(std::remove_if(acik_.begin(), acik_.end(),
                                   [nesne](const QPointer<QObject>& p) { return p.isNull() || p == nesne; }),
                    acik_.end());
        if (acik_.size() != once) uygula();
    }
    return false;
}

void ListeGizleyici::uygula() {
    if (!acik_.empty()) {
        // Visibility is recorded only when the first dialog opens. Nested dialogs keep that
        // record, so the widgets' already-hidden state is never recorded.
        if (gorunurdu_.empty())
            for (const auto& w : gizlenecekler_) {
                // isVisibleTo(pencere_) records whether the widget would be visible together with
                // the window, whether or not the window itself is shown.
                gorunurdu_.push_back(w && w->isVisibleTo(pencere_));
                if (w) w->hide();
            }
        return;
    }
    // Shows again only the widgets that were visible before and still exist. The record is then
    // cleared, so the next opening records afresh.
    for (std::size_t i = 0; i < gizlenecekler_.size() && i < gorunurdu_.size(); ++i)
        if (gizlenecekler_[i] && gorunurdu_[i]) gizlenecekler_[i]->show();
    gorunurdu_.clear();
}

}  // namespace qx::ui
