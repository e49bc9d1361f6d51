/*
 * Shows a report document in a modal preview dialog. The dialog has a toolbar for paging, zoom,
 * print, PDF, spreadsheet export and closing. A SayfaGorunumu sits inside a scroll area, sized to
 * the paper at the current zoom, and paints one page with sayfaCiz. The page number and zoom live
 * only in that view. Every navigation or zoom call sets both through ayarla and then calls
 * durumuGuncelle, which brings the label, the enabled state of the arrow buttons and the zoom
 * combo back in line. The view holds a reference to the dialog's own belge_.
 */
#include "report/qt/OnizlemePenceresi.h"

#include "report/model/DisariAktar.h"
#include "report/qt/TabloKaydet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "report/qt/RaporCizici.h"

namespace qx::rapor {

namespace {
// The same margin enters the view's fixed size and both fit calculations, so changing it keeps
// them consistent.
constexpr int kKenar = 12;  // grey space around the paper, in screen pixels
const QColor kMasaRengi(128, 128, 128);
// Zoom steps, ascending. They fill the combo, are the stops for Ctrl++ and Ctrl+-, and their first
// and last values bound every zoom through yakinlikAyarla.
constexpr std::array<double, 10> kAdimlar = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0};
constexpr int kSayfayaSigdir = -1;
constexpr int kGenisligeSigdir = -2;
}  // namespace

// One page of the document at the chosen zoom, on a grey desk.
class SayfaGorunumu : public QWidget {
public:
    SayfaGorunumu(const Belge& belge, QWidget* ebeveyn) : QWidget(ebeveyn), belge_(belge) {
        // paintEvent fills its whole rectangle, so Qt can skip erasing the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        boyutla();
    }

    int sayfa() const { return sayfa_; }
    double yakinlik() const { return yakinlik_; }

    // Does not clamp. Callers pass a page and zoom that are already in range.
    void ayarla(int sayfa, double yakinlik) {
        sayfa_ = sayfa;
        yakinlik_ = yakinlik;
        boyutla();
        update();
    }

    // Logical dots per inch divided by 25.4 mm per inch, times the zoom. For example, at 96 dpi
    // and zoom 1.0 this gives about 3.78 px/mm, so a 210 mm wide A4 page is 794 px.
    double pikselMm() const { return logicalDpiX() / 25.4 * yakinlik_; }

    QSize kagitPiksel() const {
        return {int(std::lround(belge_.duzen.genislik() * pikselMm())),
                int(std::lround(belge_.duzen.yukseklik() * pikselMm()))};
    }

protected:
    // Paints the grey desk, then a dark shadow offset 3 px, then the white sheet. The page is then
    // clipped to the sheet and translated so its millimetre coordinates start at the sheet's
    // top-left corner.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kMasaRengi);
        const QSize kagit = kagitPiksel();
        const QRect sayfaAlani(kKenar, kKenar, kagit.width(), kagit.height());
        p.fillRect(sayfaAlani.translated(3, 3), QColor(60, 60, 60));
        p.fillRect(sayfaAlani, Qt::white);
        // A document without pages still shows one blank sheet.
        if (belge_.sayfalar.empty()) return;
        p.save();
        p.setClipRect(sayfaAlani);
        p.translate(sayfaAlani.topLeft());
        sayfaCiz(p, belge_, std::size_t(sayfa_), pikselMm());
        p.restore();
    }

private:
    void boyutla() {
        const QSize kagit = kagitPiksel();
        // A fixed size of paper plus the desk margin on every side is what makes the scroll area
        // show scroll bars once the zoom exceeds the viewport.
        setFixedSize(kagit.width() + 2 * kKenar, kagit.height() + 2 * kKenar);
    }

    const Belge& belge_;
    int sayfa_ = 0;
    double yakinlik_ = 1.0;
};

OnizlemePenceresi::OnizlemePenceresi(Belge belge, QWidget* ebeveyn)
    : QDialog(ebeveyn), belge_(std::move(belge)) {
    setWindowTitle(belge_.baski.belgeAdi.empty()
                       ? QStringLiteral("Baskı Önizleme")
                       : QStringLiteral("Baskı Önizleme - ") + QString::fromStdString(belge_.baski.belgeAdi));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto dugme = [this](const QString& yazi, const QString& ipucu) {
        auto* d = new QToolButton(this);
        d->setText(yazi);
        d->setToolTip(ipucu);
        d->setAutoRaise(true);
        return d;
    };
    ilk_ = dugme(QStringLiteral("|◀"), QStringLiteral("İlk sayfa (Ctrl+Home)"));
    onceki_ = dugme(QStringLiteral("◀"), QStringLiteral("Önceki sayfa (PgUp)"));
    sonraki_ = dugme(QStringLiteral("▶"), QStringLiteral("Sonraki sayfa (PgDn)"));
    son_ = dugme(QStringLiteral("▶|"), QStringLiteral("Son sayfa (Ctrl+End)"));
    sayfaEtiketi_ = new QLabel(this);
    sayfaEtiketi_->setMinimumWidth(110);
    sayfaEtiketi_->setAlignment(Qt::AlignCenter);

    yakinlikSecimi_ = new QComboBox(this);
    // "%%1".arg(25) gives "%25": the percent sign precedes the number. durumuGuncelle looks
    // entries up by this exact text, so both formats must stay the same.
    for (double a : kAdimlar) yakinlikSecimi_->addItem(QStringLiteral("%%1").arg(int(std::lround(a * 100))), a);
    yakinlikSecimi_->addItem(QStringLiteral("Sayfaya Sığdır"), kSayfayaSigdir);
    yakinlikSecimi_->addItem(QStringLiteral("Genişliğe Sığdır"), kGenisligeSigdir);
    yakinlikSecimi_->setToolTip(QStringLiteral("Yakınlaştırma (Ctrl++ / Ctrl+-)"));

    auto* yazdirDugmesi = new QPushButton(QStringLiteral("Yazdır..."), this);
    auto* pdfDugmesi = new QPushButton(QStringLiteral("PDF Olarak Kaydet..."), this);
    auto* kapatDugmesi = new QPushButton(QStringLiteral("Kapat"), this);
    // Lists can also go out as a spreadsheet; other documents have no table to give.
    auto* excelDugmesi = new QPushButton(QStringLiteral("Excel..."), this);
    auto* csvDugmesi = new QPushButton(QStringLiteral("CSV..."), this);
    excelDugmesi->setToolTip(QStringLiteral("Listeyi Excel çalışma kitabı olarak kaydet"));
    csvDugmesi->setToolTip(QStringLiteral("Listeyi CSV dosyası olarak kaydet"));
    // Inside a QDialog, push buttons default to auto-default. Turning it off keeps Enter from
    // triggering Print, PDF, export or Close.
    excelDugmesi->setAutoDefault(false);
    csvDugmesi->setAutoDefault(false);
    excelDugmesi->setEnabled(disariAktarilabilir(belge_));
    csvDugmesi->setEnabled(disariAktarilabilir(belge_));
    yazdirDugmesi->setAutoDefault(false);
    pdfDugmesi->setAutoDefault(false);
    kapatDugmesi->setAutoDefault(false);

    auto* arac = new QHBoxLayout;
    arac->addWidget(ilk_);
    arac->addWidget(onceki_);
    arac->addWidget(sayfaEtiketi_);
    arac->addWidget(sonraki_);
    arac->addWidget(son_);
    arac->addSpacing(16);
    arac->addWidget(new QLabel(QStringLiteral("Yakınlık:"), this));
    arac->addWidget(yakinlikSecimi_);
    arac->addStretch(1);
    arac->addWidget(yazdirDugmesi);
    arac->addWidget(pdfDugmesi);
    arac->addWidget(excelDugmesi);
    arac->addWidget(csvDugmesi);
    arac->addWidget(kapatDugmesi);

    // belge_ already holds the moved-in document at this point, so the view refers to the dialog's
    // copy.
    gorunum_ = new SayfaGorunumu(belge_, this);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setWidget(gorunum_);
    // Centres the page horizontally when it is narrower than the viewport, and keeps it at the
    // top.
    kaydirma_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Gives the scroll area the desk colour, so the space outside the view matches the grey around
    // the paper.
    QPalette masa = kaydirma_->palette();
    masa.setColor(QPalette::Window, kMasaRengi);
    kaydirma_->setPalette(masa);
    kaydirma_->setBackgroundRole(QPalette::Window);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(arac);
    duzen->addWidget(kaydirma_, 1);

    connect(ilk_, &QToolButton::clicked, this, &OnizlemePenceresi::ilkSayfa);
    connect(onceki_, &QToolButton::clicked, this, &OnizlemePenceresi::oncekiSayfa);
    connect(sonraki_, &QToolButton::clicked, this, &OnizlemePenceresi::sonrakiSayfa);
    connect(son_, &QToolButton::clicked, this, &OnizlemePenceresi::sonSayfa);
    connect(yazdirDugmesi, &QPushButton::clicked, this, &OnizlemePenceresi::yazdir);
    connect(pdfDugmesi, &QPushButton::clicked, this, &OnizlemePenceresi::pdfKaydet);
    connect(excelDugmesi, &QPushButton::clicked, this, [this] { excelOlarakKaydet(belge_, this); });
    connect(csvDugmesi, &QPushButton::clicked, this, [this] { csvOlarakKaydet(belge_, this); });
    connect(kapatDugmesi, &QPushButton::clicked, this, &QDialog::accept);
    // activated fires only on user choice. The setCurrentIndex in durumuGuncelle therefore does
    // not loop back here.
    connect(yakinlikSecimi_, &QComboBox::activated, this, [this](int i) {
        const double v = yakinlikSecimi_->itemData(i).toDouble();
        if (v == kSayfayaSigdir) sayfayaSigdir();
        else if (v == kGenisligeSigdir) genisligeSigdir();
        else yakinlikAyarla(v);
    });

    auto kisayol = [this](const QKeySequence& tus, void (OnizlemePenceresi::*is)()) {
        connect(new QShortcut(tus, this), &QShortcut::activated, this, is);
    };
    kisayol(QKeySequence(Qt::Key_PageDown), &OnizlemePenceresi::sonrakiSayfa);
    kisayol(QKeySequence(Qt::Key_PageUp), &OnizlemePenceresi::oncekiSayfa);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Home), &OnizlemePenceresi::ilkSayfa);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_End), &OnizlemePenceresi::sonSayfa);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Plus), &OnizlemePenceresi::yakinlastir);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Equal), &OnizlemePenceresi::yakinlastir);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Minus), &OnizlemePenceresi::uzaklastir);
    kisayol(QKeySequence(QKeySequence::Print), &OnizlemePenceresi::yazdir);

    resize(1100, 800);
    // Sets the starting zoom and, through durumuGuncelle, fills the page label and button states
    // for the first time.
    yakinlikAyarla(1.0);
}

int OnizlemePenceresi::sayfa() const { return gorunum_->sayfa(); }
double OnizlemePenceresi::yakinlik() const { return gorunum_->yakinlik(); }

void OnizlemePenceresi::sayfayaGit(int sayfa) {
    // For an empty document son is 0, so every request lands on page 0.
    const int son = std::max(0, int(belge_.sayfalar.size()) - 1);
    gorunum_->ayarla(std::clamp(sayfa, 0, son), gorunum_->yakinlik());
    // A newly shown page starts at its top rather than at the previous page's scroll position.
    kaydirma_->verticalScrollBar()->setValue(0);
    durumuGuncelle();
}

void OnizlemePenceresi::ilkSayfa() { sayfayaGit(0); }
// Going past either end is harmless: sayfayaGit clamps, so at page 0 the request for -1 stays on
// 0.
void OnizlemePenceresi::oncekiSayfa() { sayfayaGit(sayfa() - 1); }
void OnizlemePenceresi::sonrakiSayfa() { sayfayaGit(sayfa() + 1); }
void OnizlemePenceresi::sonSayfa() { sayfayaGit(int(belge_.sayfalar.size()) - 1); }

void OnizlemePenceresi::yakinlikAyarla(double yakinlik) {
    // Bounds fitted zooms to the step range, so a fit that would need 0.1 becomes 0.25.
    gorunum_->ayarla(gorunum_->sayfa(), std::clamp(yakinlik, kAdimlar.front(), kAdimlar.back()));
    durumuGuncelle();
}

void OnizlemePenceresi::yakinlastir() {
    // Moves to the first step strictly above the current zoom. The 1e-9 tolerance means a zoom
    // sitting on a step moves to the next one, and a fitted 0.83 moves to 1.0. At 6.0 nothing
    // happens.
    for (double a : kAdimlar)
        if (a > yakinlik() + 1e-9) return yakinlikAyarla(a);
}

void OnizlemePenceresi::uzaklastir() {
    for (auto it = kAdimlar.rbegin(); it != kAdimlar.rend(); ++it)
        if (*it < yakinlik() - 1e-9) return yakinlikAyarla(*it);
}

void OnizlemePenceresi::sayfayaSigdir() {
    // Available space is the viewport minus the desk margins and 4 px more. Example: a 1000×700
    // viewport at 96 dpi with A4 portrait gives 972/793.7 ≈ 1.22 across and 672/1122.5 ≈ 0.60
    // down, so the zoom becomes 0.60.
    const QSize alan = kaydirma_->viewport()->size() - QSize(2 * kKenar + 4, 2 * kKenar + 4);
    const double mm = gorunum_->logicalDpiX() / 25.4;
    const double a = std::min(alan.width() / (belge_.duzen.genislik() * mm),
                              alan.height() / (belge_.duzen.yukseklik() * mm));
    yakinlikAyarla(a);
}

void OnizlemePenceresi::genisligeSigdir() {
    // Also subtracts the vertical scroll bar's width, because a page fitted to the width is
    // normally taller than the viewport and will show that bar.
    const int alan = kaydirma_->viewport()->width() - 2 * kKenar - 4 - kaydirma_->verticalScrollBar()->sizeHint().width();
    yakinlikAyarla(alan / (belge_.duzen.genislik() * gorunum_->logicalDpiX() / 25.4));
}

// Qualified so the call reaches the free function from RaporCizici rather than this member.
void OnizlemePenceresi::yazdir() { qx::rapor::yazdir(belge_, this); }

void OnizlemePenceresi::pdfKaydet() { pdfOlarakKaydet(belge_, this); }

void OnizlemePenceresi::durumuGuncelle() {
    const int toplam = int(belge_.sayfalar.size());
    // With no pages the label reads "Sayfa 0 / 0". With one or more it shows a 1-based page
    // number.
    sayfaEtiketi_->setText(QStringLiteral("Sayfa %1 / %2").arg(toplam ? sayfa() + 1 : 0).arg(toplam));
    ilk_->setEnabled(sayfa() > 0);
    onceki_->setEnabled(sayfa() > 0);
    sonraki_->setEnabled(sayfa() + 1 < toplam);
    son_->setEnabled(sayfa() + 1 < toplam);
    const int yuzde = int(std::lround(yakinlik() * 100));
    const int i = yakinlikSecimi_->findText(QStringLiteral("%%1").arg(yuzde));
    if (i >= 0) yakinlikSecimi_->setCurrentIndex(i);  // a fitted zoom keeps showing its fit entry
}

void onizle(Belge belge, QWidget* ebeveyn) {
    // Blocks until the dialog closes. The document is moved in, so the caller's copy is left
    // moved-from.
    OnizlemePenceresi p(std::move(belge), ebeveyn);
    p.exec();
}

}  // namespace qx::rapor
