/*
 * Shared base of the health screens: it owns the line grid, the search caption, the person line
 * and a floating person list, and routes the keys. Grid keys go first to the subclass's tus; a
 * printable key it leaves in a person column starts a name search, whose list then takes the keys
 * until Enter hands the chosen person to the subclass's kisiyiAl or Escape closes it. Whenever the
 * current row changes, the person line compares the subclass's month total for that row's person
 * with the transfer field in the personnel table. kesintilereAktar runs the transfer once without
 * writing to list the changes, then again to write them. Subclasses build their layouts from
 * aramaEtiketi_, altSatir and listeEkle.
 */
#include "ui/health/SaglikEkrani.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "foundation/SayiBicim.h"
#include "health/SaglikListeleri.h"
#include "report/qt/OnizlemePenceresi.h"
#include "ui/robust/Onaylar.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::ui {

namespace {

QString para(double x) { return QString::fromStdString(SayiBicimle("#,0.00", x)); }

}  // namespace

SaglikEkrani::SaglikEkrani(Kabuk& kabuk, AktarimTuru tur, std::function<void(int64_t)> kisiDegisti,
                           QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), tur_(tur), kisiDegisti_(std::move(kisiDegisti)) {
    tablo_ = new QTableWidget(this);
    tablo_->setObjectName(QStringLiteral("satirlar"));
    tablo_->setSelectionMode(QAbstractItemView::SingleSelection);
    tablo_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing into an editable cell opens its editor; Tab is left to move focus out of the grid
    // rather than between cells.
    tablo_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::EditKeyPressed);
    tablo_->setTabKeyNavigation(false);
    tablo_->verticalHeader()->setDefaultSectionSize(tablo_->fontMetrics().height() + 8);
    tablo_->setContextMenuPolicy(Qt::CustomContextMenu);
    tablo_->setStyleSheet(QStringLiteral(
        "QTableWidget::item:focus { background: #800000; color: white; }"));
    // The filter sees every key before the grid does, which is how tus and the name search get
    // their turn.
    tablo_->installEventFilter(this);
    connect(tablo_, &QWidget::customContextMenuRequested, this, &SaglikEkrani::baglamMenusu);
    connect(tablo_, &QTableWidget::currentCellChanged, this,
            [this](int, int, int eskiSatir, int) {
                // The first three arguments are the new row, the new column and the old row; the
                // person line is refreshed only when the row changes, not on a move between
                // columns.
                if (tablo_->currentRow() != eskiSatir) kisiBilgisiniGuncelle();
            });

    aramaEtiketi_ = new QLabel(this);
    aramaEtiketi_->setObjectName(QStringLiteral("aramaEtiketi"));
    aramaEtiketi_->setStyleSheet(
        QStringLiteral("background: #fff8c0; border: 1px solid #c8b040; padding: 2px;"));
    aramaEtiketi_->setText(QStringLiteral("  Aranan :    "));
    bilgi_ = new QLabel(this);
    bilgi_->setObjectName(QStringLiteral("kisiBilgisi"));
    bilgi_->setTextFormat(Qt::RichText);

    // The person list opens over the grid while the clerk types a name.
    kisiler_ = new QListWidget(this);
    kisiler_->setObjectName(QStringLiteral("kisiListesi"));
    // A plain child of the dialog, not a popup: it is placed by setGeometry over the grid and
    // follows it on resize.
    kisiler_->hide();
    kisiler_->installEventFilter(this);
    connect(kisiler_, &QListWidget::itemDoubleClicked, this, [this] { kisiSec(); });
}

SaglikDonemi SaglikEkrani::donem() const {
    const auto& d = kabuk_.donem();
    // Without an open period the month and year are those of an empty SaglikDonemi.
    return d ? SaglikDonemi{d->SeciliAy, d->SeciliYil} : SaglikDonemi{};
}

void SaglikEkrani::hataGoster(const std::exception& e) {
    QMessageBox::warning(this, windowTitle().trimmed(), QString::fromUtf8(e.what()));
}

// Rebuilds the candidate list on each change of the search text; an empty text, such as after
// Backspace removes the last character, closes the list instead.
void SaglikEkrani::aramayiDegistir(const QString& metin) {
    arama_ = metin;
    aramaEtiketi_->setText(QStringLiteral("  Aranan :  ") + arama_ + QStringLiteral("  "));
    if (arama_.isEmpty()) {
        kisiListesiniKapat();
        return;
    }
    kisiler_->clear();
    try {
        // The medicine screen searches with its own search kind; every other screen uses the
        // examination kind.
        const auto adaylar =
            KisiAra(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, arama_.toStdString(),
                    tur_ == AktarimTuru::Ilac ? KisiAramaTuru::Ilac : KisiAramaTuru::Muayene);
        for (const auto& a : adaylar) {
            auto* oge = new QListWidgetItem(QString::fromStdString(a.Adi + " " + a.SoyAdi) +
                                                QStringLiteral("    ") +
                                                QString::fromStdString(a.EmSicNo),
                                            kisiler_);
            // The PerKodu rides in the item so kisiSec can fetch the record without parsing the
            // shown text.
            oge->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(a.PerKodu));
        }
    } catch (const std::exception& e) {
        kisiListesiniKapat();
        hataGoster(e);
        return;
    }
    const QRect r = tablo_->geometry();
    // Centred over the grid at half its width, at least 120 pixels high: a 800 by 400 grid gives a
    // list 400 wide and 352 high starting 200 pixels in.
    kisiler_->setGeometry(r.x() + r.width() / 4, r.y() + 24, r.width() / 2,
                          std::max(120, r.height() - 48));
    kisiler_->show();
    kisiler_->raise();
    // The first candidate is preselected so Enter alone takes it; focus moves to the list so the
    // following keys reach its branch of the filter.
    if (kisiler_->count() > 0) kisiler_->setCurrentRow(0);
    kisiler_->setFocus();
}

void SaglikEkrani::kisiListesiniKapat() {
    arama_.clear();
    aramaEtiketi_->setText(QStringLiteral("  Aranan :    "));
    const bool acikti = kisiler_->isVisible();
    kisiler_->hide();
    // Back on the line, in the screen's first person column.
    if (acikti && aramaSatiri_ >= 0 && aramaSatiri_ < tablo_->rowCount())
        tablo_->setCurrentCell(aramaSatiri_, ilkKisiSutunu());
    tablo_->setFocus();
}

// The item and the search row are read before the list is closed. A negative row means no search
// was started from the grid; a PerKodu no longer in the table changes nothing.
void SaglikEkrani::kisiSec() {
    QListWidgetItem* oge = kisiler_->currentItem();
    const int satir = aramaSatiri_;
    kisiListesiniKapat();
    if (!oge || satir < 0) return;
    const qlonglong perKodu = oge->data(Qt::UserRole).toLongLong();
    try {
        Imlec c(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        if (!c.ilk()) return;
        kisiyiAl(satir, c);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    kisiBilgisiniGuncelle();
}

// Only key presses are handled; every other event passes through unchanged.
bool SaglikEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) return QDialog::eventFilter(nesne, olay);
    auto* k = static_cast<QKeyEvent*>(olay);
    if (nesne == kisiler_) {
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                kisiSec();
                return true;
            case Qt::Key_Escape:
                kisiListesiniKapat();
                return true;
            case Qt::Key_Backspace:
                // Dropping the last character of a one-letter search closes the list through
                // aramayiDegistir.
                aramayiDegistir(arama_.left(arama_.size() - 1));
                return true;
            default: {
                // Any printable key: names with an apostrophe, pension numbers with digits.
                const QString t = k->text();
                if (t.size() == 1 && t.at(0).isPrint()) {
                    aramayiDegistir(arama_ + t);
                    return true;
                }
            }
        }
        return QDialog::eventFilter(nesne, olay);
    }
    // While a cell is edited its keys go to the editor, not to the grid.
    if (nesne == tablo_) {
        // Ctrl and Alt combinations keep their usual meaning and never start a search.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QDialog::eventFilter(nesne, olay);
        if (tus(k)) return true;
        const QString t = k->text();
        // A space does not start a search; the typed character itself becomes the first letter
        // searched, and the row it was typed on is kept for kisiSec.
        if (kisiSutunuMu(tablo_->currentColumn()) && t.size() == 1 && t.at(0).isPrint() &&
            t != QStringLiteral(" ")) {
            aramaSatiri_ = tablo_->currentRow();
            aramayiDegistir(t);
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// Clears the line when the row has no person or no period is open. The PerKodu is passed to
// kisiDegisti_ before the record is read.
void SaglikEkrani::kisiBilgisiniGuncelle() {
    const int satir = tablo_->currentRow();
    const int64_t perKodu = satir >= 0 ? satirinKisisi(satir) : 0;
    if (perKodu <= 0 || !kabuk_.donem()) {
        bilgi_->clear();
        return;
    }
    if (kisiDegisti_) kisiDegisti_(perKodu);
    try {
        Imlec c(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        if (!c.ilk()) {
            bilgi_->setText(QStringLiteral("Bu satırın personeli personel tablosunda yok."));
            return;
        }
        const char* alan = aktarimAlani(tur_);
        const double toplam = kisiToplami(perKodu, c);
        const double kesinti = c.sayi(alan);
        // Differences under half a cent are taken as equal: 12.50 against 12.49 is flagged, 12.504
        // against 12.50 is not.
        const bool farkli = std::abs(toplam - kesinti) >= 0.005;
        bilgi_->setText(
            QStringLiteral("<b>%1</b> &nbsp; T.C. %2 &nbsp;&nbsp; Bu ayın toplamı: <b>%3</b> "
                           "&nbsp;&nbsp; %4 (maaştan kesilen): <b>%5</b>%6")
                .arg(QString::fromStdString(c.metin("Adi") + " " + c.metin("SoyAdi")).toHtmlEscaped(),
                     QString::fromStdString(c.metin("TcKimNo")).toHtmlEscaped(), para(toplam),
                     QString::fromUtf8(alan), para(kesinti),
                     farkli ? QStringLiteral(" &nbsp; <span style='color:#a00000'>(farklı: "
                                             "\"Kesintilere Aktar\" ile eşitleyin)</span>")
                            : QString()));
    } catch (const std::exception& e) {
        bilgi_->setText(QString::fromUtf8(e.what()).toHtmlEscaped());
    }
}

// Returns how many people's field was written, and 0 when no period is open, nothing would change,
// the clerk declines or the store fails. sormadan skips every message box and writes straight
// after the trial run.
int SaglikEkrani::kesintilereAktar(bool sormadan) {
    const auto& d = kabuk_.donem();
    if (!d) return 0;
    const char* alan = aktarimAlani(tur_);
    try {
        // This first pass does not write: its list of changes and unmatched lines is what the
        // clerk is asked about; unmatched lines are shown but do not stop the transfer.
        const AktarimSonucu deneme =
            KesintilereAktar(kabuk_.veri(), d->PerTabloAdi, donem(), tur_, false);
        QString metin;
        for (const auto& x : deneme.degisenler)
            metin += QStringLiteral("%1 %2:  %3  →  %4\n")
                         .arg(QString::fromStdString(x.Adi), QString::fromStdString(x.SoyAdi),
                              para(x.eski), para(x.yeni));
        for (const auto& m : deneme.eslesmeyenler)
            metin += QStringLiteral("Eşleşmeyen satır: ") + QString::fromStdString(m) + "\n";
        if (deneme.degisenler.empty()) {
            if (!sormadan)
                QMessageBox::information(
                    this, windowTitle().trimmed(),
                    QStringLiteral("Herkesin %1 alanı bu ayın toplamıyla aynı; değişecek bir şey yok.\n")
                            .arg(QString::fromUtf8(alan)) +
                        metin);
            return 0;
        }
        if (!sormadan &&
            QMessageBox::question(this, QStringLiteral("Kesintilere Aktar"),
                                  QStringLiteral("Bu ayın satırlarının toplamı personelin %1 "
                                                 "alanına yazılacak:\n\n")
                                          .arg(QString::fromUtf8(alan)) +
                                      metin + QStringLiteral("\nAktarılsın mı?")) !=
                QMessageBox::Yes)
            return 0;
        // The count reported comes from this writing pass, not from the trial run.
        const AktarimSonucu sonuc =
            KesintilereAktar(kabuk_.veri(), d->PerTabloAdi, donem(), tur_, true);
        kisiBilgisiniGuncelle();
        if (!sormadan)
            QMessageBox::information(this, QStringLiteral("Kesintilere Aktar"),
                                     QStringLiteral("%1 kişinin %2 alanı güncellendi.")
                                         .arg(sonuc.degisenler.size())
                                         .arg(QString::fromUtf8(alan)));
        return static_cast<int>(sonuc.degisenler.size());
    } catch (const std::exception& e) {
        hataGoster(e);
        return 0;
    }
}

// The wait cursor is restored on both the success and the error path. A document without pages
// gets the no-records notice; otherwise it is printed or shown in a modal preview.
void SaglikEkrani::belgeGoster(const std::function<rapor::Belge()>& yap, bool yazdir) {
    rapor::Belge belge;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        belge = yap();
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        hataGoster(e);
        return;
    }
    if (belge.sayfalar.empty()) {
        kayitYok(this);
        return;
    }
    if (yazdir) {
        rapor::yazdir(belge, this);
        return;
    }
    rapor::OnizlemePenceresi p(std::move(belge), this);
    p.exec();
}

void SaglikEkrani::listeEkle(QMenu* listeler, const QString& baslik, ListeYapici yap,
                             const QString& ipucu) {
    QMenu* alt = listeler->addMenu(baslik);
    alt->menuAction()->setToolTip(ipucu);
    listeler->setToolTipsVisible(true);
    // Each list gets a show action and a print action.
    for (bool yazdir : {false, true}) {
        QAction* a = alt->addAction(yazdir ? QStringLiteral("                Yazdır     ")
                                           : QStringLiteral("                Göster             "));
        connect(a, &QAction::triggered, this, [this, yap, yazdir] {
            // The period is read when the action fires, so a period changed after the menu was
            // built is used; the institution settings are read inside the builder, so their errors
            // too reach hataGoster through belgeGoster.
            const SaglikDonemi d = donem();
            belgeGoster(
                [this, yap, d] {
                    return yap(kabuk_.veri(), listeKurumuOku(kabuk_.bordro(), kabuk_.KurumKlasoru()),
                               d.ay, d.yil);
                },
                yazdir);
        });
    }
}

QHBoxLayout* SaglikEkrani::altSatir(QMenu* listeler, const QString& aktarIpucu) {
    auto* listeDugmesi = new QPushButton(QStringLiteral("Listeler"), this);
    listeDugmesi->setObjectName(QStringLiteral("listeler"));
    listeDugmesi->setMenu(listeler);
    auto* aktar = new QPushButton(QStringLiteral("Kesintilere Aktar"), this);
    aktar->setObjectName(QStringLiteral("kesintilereAktar"));
    aktar->setToolTip(aktarIpucu);
    connect(aktar, &QPushButton::clicked, this, [this] { kesintilereAktar(); });
    auto* kapat = new QPushButton(QStringLiteral("KAPAT"), this);
    kapat->setObjectName(QStringLiteral("KAPAT"));
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    // With autoDefault off no button becomes the dialog's default, so an Enter the grid does not
    // use clicks none of them.
    for (QPushButton* b : {listeDugmesi, aktar, kapat}) b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(listeDugmesi);
    alt->addWidget(aktar);
    alt->addStretch(1);
    alt->addWidget(kapat);
    return alt;
}

void SaglikEkrani::baglamMenusu(const QPoint& p) {
    const int satir = tablo_->rowAt(p.y());
    // A right click on a row makes it current first, keeping the column or using column 0 when
    // none is set.
    if (satir >= 0) tablo_->setCurrentCell(satir, tablo_->currentColumn() < 0 ? 0 : tablo_->currentColumn());
    QMenu m(this);
    QAction* tek = nullptr;
    if (satir >= 0 && !satirAdi(satir).isNull())
        tek = m.addAction(satirAdi(satir) + QStringLiteral("  Ait Bu Bilgiyi   &Sil"));
    QAction* hepsi = m.addAction(QString::fromUtf8(hepsiniSilBasligi()));
    hepsi->setToolTip(QStringLiteral("Her ay bir kez, yeni aya başlarken silin."));
    m.setToolTipsVisible(true);
    m.addAction(QStringLiteral("Vazgeç"));
    // "Vazgeç" and a click outside the menu both do nothing; each delete still asks for a second
    // confirmation.
    QAction* secilen = m.exec(tablo_->viewport()->mapToGlobal(p));
    try {
        if (secilen && secilen == tek &&
            QMessageBox::question(this, windowTitle().trimmed(), QStringLiteral("Bu satır silinsin mi?")) ==
                QMessageBox::Yes)
            sil(satir);
        if (secilen && secilen == hepsi &&
            QMessageBox::question(this, windowTitle().trimmed(),
                                  QStringLiteral("Tüm personele ait bilgiler silinecek. Emin misiniz?")) ==
                QMessageBox::Yes)
            hepsiniSil();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
}

void SaglikEkrani::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Below the main screen's tool bar and period caption, so the clerk still sees which
    // institution and month the lines are for; kept on the screen.
    if (auto* ana = qobject_cast<QMainWindow*>(parentWidget())) {
        QWidget* alan = ana->centralWidget() ? ana->centralWidget() : ana;
        int ust = alan->mapToGlobal(QPoint(0, 0)).y();
        if (auto* baslik = ana->findChild<QLabel*>(QStringLiteral("donemBasligi")))
            ust = baslik->mapToGlobal(QPoint(0, baslik->height())).y() + 4;
        int x = ana->frameGeometry().center().x() - frameGeometry().width() / 2;
        if (QScreen* ekran = ana->screen()) {
            const QRect a = ekran->availableGeometry();
            // Clamped to the screen's free area: with its bottom at 1040, a 600-high frame and a
            // wanted top of 500, the top becomes min(500, 440) = 440.
            ust = std::max(a.top(), std::min(ust, a.bottom() - frameGeometry().height()));
            x = std::max(a.left(), std::min(x, a.right() - frameGeometry().width()));
        }
        move(x, ust);
    }
}

void SaglikEkrani::resizeEvent(QResizeEvent* olay) {
    QDialog::resizeEvent(olay);
    // Keeps the open person list in step with the grid, with the same placement as
    // aramayiDegistir.
    if (kisiler_->isVisible()) {
        const QRect r = tablo_->geometry();
        kisiler_->setGeometry(r.x() + r.width() / 4, r.y() + 24, r.width() / 2,
                              std::max(120, r.height() - 48));
    }
}

}  // namespace qx::ui
