/*
 * Shows two pages in one dialog. Page 0 is a 4×13 totals table filled from yillikToplamlar into
 * seriler_. Page 1 is the correction grid for one series and month, reached by clicking a month
 * cell. When a series has more than one type, radio buttons choose the type, and each edited
 * amount is written at once with kesenekDuzelt. KAPAT goes back to page 0 and reloads the totals.
 * Printing the totals uses seriler_ as last loaded, and the summary payroll is prepared again on
 * each show or print.
 */
#include "ui/pension/EmekliToplamDialogu.h"
#include "ui/settings/ListeAyarDialogu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "pension/EmekliIcmalBordrosu.h"
#include "pension/EmekliToplamBelgesi.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "ui/BeklemeImleci.h"
#include "ui/EkranTutari.h"
#include "ui/robust/Onaylar.h"

namespace qx::ui {

namespace {

// The order here sets the row order of the totals table and the seri index passed to duzeltmeAc:
// row r is kSeriler[r].
constexpr KesenekSerisi kSeriler[] = {KesenekSerisi::Devlet, KesenekSerisi::Kendi,
                                     KesenekSerisi::Borclanma, KesenekSerisi::ParaCezasi};

QString para(double x) { return QString::fromStdString(TutarVeyaTire("#,##0.00", x)); }

}  // namespace

EmekliToplamDialogu::EmekliToplamDialogu(Kabuk& kabuk, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QString::fromUtf8(kToplamlarBasligi));
    sayfalar_ = new QStackedWidget(this);

    // The totals.
    auto* toplamSayfasi = new QWidget(sayfalar_);
    auto* baslik = new QLabel(QString::fromUtf8(kToplamlarBasligi) + QStringLiteral("   —   ") +
                                  QString::number(yil()),
                              toplamSayfasi);
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    baslik->setFont(f);
    // Four rows, one for each entry of kSeriler, and thirteen columns: the twelve months, with
    // TOPLAM at index 12.
    toplamlar_ = new QTableWidget(4, 13, toplamSayfasi);
    QStringList aylar;
    for (int ay = 1; ay <= 12; ++ay) aylar << QString::fromStdString(AyAdi(ay));
    aylar << QStringLiteral("TOPLAM ");
    toplamlar_->setHorizontalHeaderLabels(aylar);
    QStringList seriler;
    for (KesenekSerisi s : kSeriler)
        seriler << QString::fromStdString(seriEtiketi(kabuk_.parametreler(), s));
    toplamlar_->setVerticalHeaderLabels(seriler);
    toplamlar_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    toplamlar_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    toplamlar_->horizontalHeader()->setSectionResizeMode(12, QHeaderView::ResizeToContents);
    toplamlar_->verticalHeader()->setDefaultSectionSize(toplamlar_->fontMetrics().height() + 14);
    // The height fits exactly four rows, the header and the frame, so the table neither scrolls
    // nor takes extra height from the window.
    toplamlar_->setFixedHeight(toplamlar_->verticalHeader()->defaultSectionSize() * 4 +
                               toplamlar_->horizontalHeader()->sizeHint().height() +
                               2 * toplamlar_->frameWidth() + 2);
    // Columns are 0-based and months 1-based, so a click in column 0 opens month 1; the TOPLAM
    // column (12) opens nothing.
    connect(toplamlar_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c < 12) duzeltmeAc(r, c + 1);
    });
    // cellActivated adds activation as the style defines it, for example by keyboard, on top of
    // the plain click.
    connect(toplamlar_, &QTableWidget::cellActivated, this, [this](int r, int c) {
        if (c < 12) duzeltmeAc(r, c + 1);
    });

    auto* yazdir = new QPushButton(QStringLiteral("Toplamları Yazdır"), toplamSayfasi);
    auto* goster = new QPushButton(QStringLiteral("Bordroyu GÖSTER"), toplamSayfasi);
    auto* bordroYaz = new QPushButton(QStringLiteral("Bordroyu YAZDIR"), toplamSayfasi);
    // The summary payroll reads its copies, scale and page-foot text under its own identifier.
    auto* ayarlar = new QPushButton(QStringLiteral("Liste Ayarları"), toplamSayfasi);
    connect(ayarlar, &QPushButton::clicked, this, [this] {
        ListeAyarDialogu d(kabuk_.bordro(), QString::fromUtf8(kEmekliIcmalListeAdi),
                           QString::fromUtf8(kEmekliIcmalListeBasligi), true, this);
        d.exec();
    });
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), toplamSayfasi);
    // No button is auto-default, so Enter in a table does not press one.
    for (QPushButton* b : {yazdir, goster, bordroYaz, ayarlar, kapat}) b->setAutoDefault(false);
    connect(yazdir, &QPushButton::clicked, this, &EmekliToplamDialogu::toplamlariYazdir);
    connect(goster, &QPushButton::clicked, this, &EmekliToplamDialogu::bordroGoster);
    connect(bordroYaz, &QPushButton::clicked, this, &EmekliToplamDialogu::bordroYazdir);
    // Closing does not need to ask anything, because corrections are already stored when a cell is
    // left.
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* b : {yazdir, goster, bordroYaz, ayarlar}) dugmeler->addWidget(b);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    auto* td = new QVBoxLayout(toplamSayfasi);
    td->addWidget(baslik);
    td->addWidget(toplamlar_);
    td->addWidget(new QLabel(QStringLiteral("Bir ayın tutarına tıklayın: o ayın kişi kişi "
                                            "kayıtları açılır ve düzeltilebilir."),
                             toplamSayfasi));
    td->addStretch();
    td->addLayout(dugmeler);
    sayfalar_->addWidget(toplamSayfasi);

    // The correction grid.
    auto* duzeltmeSayfasi = new QWidget(sayfalar_);
    duzeltmeBasligi_ = new QLabel(duzeltmeSayfasi);
    duzeltmeBasligi_->setFont(f);
    // Holds the type radio buttons; duzeltmeAc deletes them and builds them again each time the
    // grid opens.
    secimDuzeni_ = new QVBoxLayout;
    // Columns 0..3 are read-only information; column 4 is the amount, and its header is renamed to
    // the month's name.
    duzeltme_ = new QTableWidget(0, 5, duzeltmeSayfasi);
    duzeltme_->setHorizontalHeaderLabels({QStringLiteral("Durum"), QStringLiteral("Adı"),
                                          QStringLiteral("Soyadı"), QStringLiteral("Sıra No"),
                                          QString()});
    duzeltme_->verticalHeader()->setVisible(false);
    duzeltme_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    duzeltme_->horizontalHeader()->setStretchLastSection(true);
    // AnyKeyPressed lets typing start an edit directly in the current amount cell.
    duzeltme_->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    duzeltme_->setStyleSheet(QStringLiteral(
        "QTableWidget QLineEdit { background: red; color: yellow; font-weight: bold; }"));
    // itemChanged also fires when the code fills cells, so hucreDegisti relies on dolduruluyor_ to
    // tell the two cases apart.
    connect(duzeltme_, &QTableWidget::itemChanged, this, &EmekliToplamDialogu::hucreDegisti);
    duzeltmeKapat_ = new QPushButton(QStringLiteral("KAPAT"), duzeltmeSayfasi);
    duzeltmeKapat_->setAutoDefault(false);
    connect(duzeltmeKapat_, &QPushButton::clicked, this, &EmekliToplamDialogu::duzeltmeKapat);
    auto* dd = new QVBoxLayout(duzeltmeSayfasi);
    dd->addWidget(duzeltmeBasligi_);
    auto* orta = new QHBoxLayout;
    orta->addWidget(duzeltme_, 1);
    auto* sag = new QVBoxLayout;
    sag->addLayout(secimDuzeni_);
    sag->addStretch();
    sag->addWidget(duzeltmeKapat_);
    orta->addLayout(sag);
    dd->addLayout(orta, 1);
    sayfalar_->addWidget(duzeltmeSayfasi);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(sayfalar_);
    resize(1200, 420);
    toplamlariGoster();
}

// donem() is dereferenced without a check, so the dialog needs a selected period; the menu command
// checks for one before opening it.
int EmekliToplamDialogu::yil() const { return kabuk_.donem()->SeciliYil; }

// Page 1 of sayfalar_ is the correction grid.
bool EmekliToplamDialogu::duzeltmeAcik() const { return sayfalar_->currentIndex() == 1; }

void EmekliToplamDialogu::toplamlariGoster() {
    try {
        seriler_ = yillikToplamlar(kabuk_.veri(), yil());
    } catch (const std::exception& e) {
        // On failure the table is filled from the reset seriler_ after the warning is shown.
        seriler_ = {};
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    for (int r = 0; r < 4; ++r) {
        const SeriToplami& s = seriler_.seriler[static_cast<std::size_t>(r)];
        for (int c = 0; c < 13; ++c) {
            const double x = c < 12 ? s.aylar[static_cast<std::size_t>(c)] : s.toplam;
            // Each refill sets new items; QTableWidget::setItem deletes the item the cell held
            // before.
            auto* h = new QTableWidgetItem(para(x));
            h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c < 12) h->setToolTip(QString::fromUtf8(kAyHucresiIpucu));
            else {
                QFont f = h->font();
                f.setBold(true);
                h->setFont(f);
            }
            toplamlar_->setItem(r, c, h);
        }
    }
}

// Example: clicking row 1, column 2 calls duzeltmeAc(1, 3), which opens series kSeriler[1] for
// March.
void EmekliToplamDialogu::duzeltmeAc(int seri, int ay) {
    if (seri < 0 || seri > 3 || ay < 1 || ay > 12) return;
    ay_ = ay;
    turler_ = seriTurSecenekleri(kabuk_.parametreler(), kSeriler[seri]);
    // The radio buttons from the previous opening are removed first, so only the current series'
    // types are offered.
    for (QRadioButton* r : secimler_) delete r;
    secimler_.clear();
    // A single type needs no choice, so in that case no radio buttons are made.
    if (turler_.size() > 1) {
        for (std::size_t i = 0; i < turler_.size(); ++i) {
            auto* r = new QRadioButton(QString::fromStdString(turler_[i].baslik), this);
            secimDuzeni_->addWidget(r);
            secimler_.push_back(r);
            // Auto-exclusive buttons emit toggled(false) for the button losing the check; only the
            // newly checked one changes tur_ and reloads.
            connect(r, &QRadioButton::toggled, this, [this, i](bool acik) {
                if (!acik) return;
                tur_ = turler_[i].tur;
                duzeltmeSatirlariniGoster();
            });
        }
    }
    duzeltmeBasligi_->setText(QString::fromUtf8(kDuzeltmeBasligi) + QStringLiteral("   —   ") +
                              QString::fromStdString(
                                  seriEtiketi(kabuk_.parametreler(), kSeriler[seri])) +
                              QStringLiteral("  ") + QString::fromStdString(AyAdi(ay)) + " " +
                              QString::number(yil()));
    duzeltme_->horizontalHeaderItem(4)->setText(QString::fromStdString(AyAdi(ay)));
    tur_ = turler_.front().tur;
    sayfalar_->setCurrentIndex(1);
    if (!secimler_.empty()) {
        // Checking the first button emits toggled(true), which sets tur_ and loads the rows.
        // Without buttons the rows are loaded directly, so each path loads them exactly once.
        secimler_.front()->setChecked(true);  // shows the rows
    } else {
        duzeltmeSatirlariniGoster();
    }
    duzeltme_->setFocus();
    // The cursor starts on the first row's amount, so typing replaces it straight away.
    if (duzeltme_->rowCount() > 0) duzeltme_->setCurrentCell(0, 4);
}

void EmekliToplamDialogu::duzeltmeSatirlariniGoster() {
    try {
        satirlar_ = duzeltmeSatirlari(kabuk_.veri(), yil(), tur_);
    } catch (const std::exception& e) {
        satirlar_.clear();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // While the flag is set, hucreDegisti ignores the itemChanged signals that setItem causes, so
    // filling the grid writes nothing back.
    dolduruluyor_ = true;
    duzeltme_->setRowCount(static_cast<int>(satirlar_.size()));
    for (std::size_t i = 0; i < satirlar_.size(); ++i) {
        const DuzeltmeSatiri& s = satirlar_[i];
        const QString metinler[] = {QString::fromStdString(s.durum),
                                    QString::fromStdString(s.adi),
                                    QString::fromStdString(s.soyAdi), QString::number(s.siraNo)};
        for (int c = 0; c < 4; ++c) {
            auto* h = new QTableWidgetItem(metinler[c]);
            h->setFlags(h->flags() & ~Qt::ItemIsEditable);
            duzeltme_->setItem(static_cast<int>(i), c, h);
        }
        // ay_ is 1-based, so March reads aylar[2]; a zero shows as an empty cell.
        const double x = s.aylar[static_cast<std::size_t>(ay_ - 1)];
        auto* h = new QTableWidgetItem(x == 0 ? QString()
                                              : QString::fromStdString(SayiBicimle("#,##0.00", x)));
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        duzeltme_->setItem(static_cast<int>(i), 4, h);
    }
    dolduruluyor_ = false;
}

void EmekliToplamDialogu::hucreDegisti(QTableWidgetItem* h) {
    // Only the amount column of a row that exists in satirlar_ is handled.
    if (dolduruluyor_ || h->column() != 4) return;
    const auto i = static_cast<std::size_t>(h->row());
    if (i >= satirlar_.size()) return;
    DuzeltmeSatiri& s = satirlar_[i];
    const auto x = tutarCoz(h->text());
    QString hata;
    if (!x) {
        hata = QStringLiteral("%1 %2: tutar anlaşılamadı: \"%3\" (örnek: 1.234,56).")
                   .arg(QString::fromStdString(s.adi), QString::fromStdString(s.soyAdi),
                        h->text());
    } else {
        try {
            kesenekDuzelt(kabuk_.veri(), s.kodu, s.yil, s.tur, ay_, *x);
            // The cached row is updated only after the store accepts the amount, so the cache goes
            // on matching what is stored.
            s.aylar[static_cast<std::size_t>(ay_ - 1)] = *x;
        } catch (const std::exception& e) {
            hata = QString::fromStdString(s.adi + " " + s.soyAdi + ": ") + QString::fromUtf8(e.what());
        }
    }
    // The cell shows what is stored: the new amount, or the old one after a refusal.
    dolduruluyor_ = true;
    // Example: for an unreadable text, hata is set, kesenekDuzelt is not called, the cell goes
    // back to the cached amount, and the warning follows.
    const double stored = s.aylar[static_cast<std::size_t>(ay_ - 1)];
    h->setText(stored == 0 ? QString() : QString::fromStdString(SayiBicimle("#,##0.00", stored)));
    dolduruluyor_ = false;
    // The warning comes after the guard is cleared, so the modal box cannot open while cells are
    // being treated as filled by code.
    if (!hata.isEmpty()) QMessageBox::warning(this, windowTitle(), hata);
}

void EmekliToplamDialogu::duzeltmeKapat() {
    sayfalar_->setCurrentIndex(0);
    // Corrections changed the stored amounts, so the totals are loaded again before the page is
    // shown.
    toplamlariGoster();
    toplamlar_->setFocus();
}

void EmekliToplamDialogu::toplamlariYazdir() {
    // The printout uses seriler_ as last loaded, which is current after each return from the
    // correction grid.
    const rapor::Belge b = emekliToplamlariBelgesi(kabuk_.parametreler(),
                                                   kabuk_.parametreler().DaireAdi, yil(), seriler_);
    rapor::yazdir(b, this);
}

bool EmekliToplamDialogu::bordroHazirla(EmekliIcmalSonucu& r) {
    try {
        // The wait cursor lasts only as long as the try block.
        BeklemeImleci bekle;
        // The summary is built for the selected year together with the period's selected month.
        r = EmekliIcmalBordrosuHazirla(kabuk_.bordro(), kabuk_.veri(), kabuk_.parametreler(),
                                       kabuk_.KurumKlasoru(), yil(), kabuk_.donem()->SeciliAy);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    // Nobody with a contribution: an empty payroll is not shown or sent to the printer.
    if (r.kisiSayisi == 0) {
        kayitYok(this);
        return false;
    }
    return true;
}

void EmekliToplamDialogu::bordroGoster() {
    EmekliIcmalSonucu r;
    if (!bordroHazirla(r)) return;
    // The document is moved into the preview; r is not used after this.
    rapor::OnizlemePenceresi p(std::move(r.belge), this);
    p.setWindowTitle(QString::number(yil()) + QStringLiteral("  ") +
                     QString::fromUtf8(kIcmalBasligi));
    p.exec();
}

void EmekliToplamDialogu::bordroYazdir() {
    EmekliIcmalSonucu r;
    if (bordroHazirla(r)) rapor::yazdir(r.belge, this);
}

}  // namespace qx::ui
