/*
 * One person's promotion screen. Choosing a kind fills the six boxes from the person's row through
 * terfiKutulariniDoldur. Uygula parses the boxes and the start date and passes them to terfiUygula
 * with the period's selected month and year. The grid is read again from TerfiBrd.DB after every
 * apply or delete, whether or not it succeeded. GrupBasligi is a separate widget above the grid
 * that paints two rows of group headings and follows the grid's column widths and scrolling. Enter
 * in the entry boxes moves the focus instead of pressing a button.
 */
#include "ui/TerfiDialogu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/Terfi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::ui {

namespace {

// Indexed by the radio button's position; tur_ and turuSec use the same index, so the order here
// must match turAdlari.
constexpr TerfiTuru kTurler[] = {TerfiTuru::Normal, TerfiTuru::Maas, TerfiTuru::Emekli};

// The grid's columns: the field and its caption.
struct Sutun {
    // The name looked up in the query result; a name the result lacks leaves that grid column
    // empty.
    const char* alan;
    const char* baslik;
};
// The group headings above say salary or pension, old or new.
constexpr Sutun kSutunlar[] = {
    {"Ay", "Ay"},         {"TerfiTuru", "TT"},  {"EskiDer", "Der"},       {"EskiKad", "Kad"},
    {"EEmDer", "Der"},    {"EEmKad", "Kad"},    {"EskiEkGos", "EkGös"},   {"EskiKidem", "Kıdem"},
    {"YeniDer", "Der"},   {"YeniKad", "Kad"},   {"YEmDer", "Der"},        {"YEmKad", "Kad"},
    {"YeniEkGos", "EkGös"}, {"YeniKidem", "Kıdem"}, {"YanOdeFarki", "YanÖdeme"}, {"TazminFarki", "Tazminat"},
};

// Twelve significant digits with 'g': a whole value such as 1200 shows as "1200", not
// "1200.000000".
QString sayiMetni(double x) { return QString::number(x, 'g', 12); }

// The grid's group headings, in two rows above its column captions: (first column, last
// column, row, caption).
struct Grup {
    // ilk and son are inclusive indexes into kSutunlar; satir 0 is the upper heading row, 1 the
    // lower. For example, {2, 7, 0} spans old Der through Kıdem.
    int ilk, son, satir;
    const char* baslik;
};
// Groups in the top row over columns 0-1, 14 and 15 have nothing below them, so paintEvent draws
// them two rows tall.
constexpr Grup kGruplar[] = {
    {0, 1, 0, "Terfisi Yapılan"}, {2, 7, 0, "E S K İ "}, {8, 13, 0, "Y E N İ "},
    {14, 14, 0, "YanÖdeme"},      {15, 15, 0, "Tazminat"}, {2, 3, 1, "    Maaş    "},
    {4, 5, 1, "   Emekli    "},   {8, 9, 1, "    Maaş    "}, {10, 11, 1, "   Emekli    "},
};

// Paints the group headings over the columns they span, following the grid's column
// widths and horizontal scrolling.
class GrupBasligi : public QWidget {
public:
    // Parented to the grid's parent, not the grid, so the layout can place it above the grid; its
    // height is two text rows with 6 pixels of padding each.
    explicit GrupBasligi(QTableWidget* tablo) : QWidget(tablo->parentWidget()), tablo_(tablo) {
        satirYuksekligi_ = fontMetrics().height() + 6;
        setFixedHeight(satirYuksekligi_ * 2);
        QHeaderView* h = tablo->horizontalHeader();
        // Any column resize, header geometry change or horizontal scroll repaints, so the headings
        // stay over their columns.
        connect(h, &QHeaderView::sectionResized, this, [this] { update(); });
        connect(h, &QHeaderView::geometriesChanged, this, [this] { update(); });
        connect(tablo->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    }
    // The captions trimmed and joined with '|'; the constructor gives this to the widget as its
    // accessible description.
    QString metin() const {
        QStringList l;
        for (const Grup& g : kGruplar) l << QString::fromUtf8(g.baslik).trimmed();
        return l.join(QLatin1Char('|'));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QHeaderView* h = tablo_->horizontalHeader();
        // Both sit in one column of the layout; the grid's cells start inside its frame.
        const int x0 = tablo_->x() - x() + tablo_->viewport()->x();
        for (const Grup& g : kGruplar) {
            // Positions are in viewport coordinates, so a scrolled-off column gives a negative
            // left edge and the box slides left with the grid.
            const int sol = h->sectionViewportPosition(g.ilk);
            const int sag = h->sectionViewportPosition(g.son) + h->sectionSize(g.son);
            // Height doubles only for the top-row groups starting at columns 0, 14 or 15, which
            // have no lower-row group under them.
            const QRect r(x0 + sol, g.satir * satirYuksekligi_, sag - sol,
                          g.satir == 0 && (g.ilk == 14 || g.ilk == 15 || g.ilk == 0)
                              ? satirYuksekligi_ * 2
                              : satirYuksekligi_);
            // Shrinking by one pixel keeps the border inside r, so neighbouring groups' borders do
            // not overlap.
            p.fillRect(r.adjusted(0, 0, -1, -1), palette().button());
            p.setPen(palette().mid().color());
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(g.baslik).trimmed());
        }
    }

private:
    QTableWidget* tablo_;
    int satirYuksekligi_;
};

}  // namespace

TerfiDialogu::TerfiDialogu(Kabuk& kabuk, int64_t perKodu, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), perKodu_(perKodu) {
    {
        // The cursor lives in its own block, only as long as reading the name and surname for the
        // title needs it.
        Imlec per(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
        setWindowTitle(QString::fromStdString(per.metin("Adi") + "  " + per.metin("SoyAdi")) +
                       QStringLiteral("       TERFİ  İŞLEMLERİ"));
    }

    auto* turKutusu = new QGroupBox(this);
    auto* turDuzeni = new QVBoxLayout(turKutusu);
    const char* turAdlari[] = {"Normal     Terfi", "Maaş           Terfisi", "Emekli         Terfisi"};
    // The index is captured so a click on a kind reloads the boxes for that kind.
    for (int i = 0; i < 3; ++i) {
        turler_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(turAdlari[i]), turKutusu);
        turDuzeni->addWidget(turler_[static_cast<std::size_t>(i)]);
        connect(turler_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { turuSec(i); });
    }
    turler_[0]->setChecked(true);

    baslik_ = new QLabel(this);
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);

    auto* izgara = new QGridLayout;
    const char* etiketler[] = {"Derece", "Kademe", "Ek Gösterge"};
    izgara->addWidget(new QLabel(QStringLiteral("Eski"), this), 1, 0);
    izgara->addWidget(new QLabel(QStringLiteral("Yeni"), this), 2, 0);
    for (int i = 0; i < 3; ++i) izgara->addWidget(new QLabel(QString::fromUtf8(etiketler[i]), this), 0, i + 1);
    // The boxes go in grid row 1 + i/3 and column 1 + i%3. For example, i = 4 gives row 2, column
    // 2, the new step. Each accepts integers from 0 to 99999.
    for (int i = 0; i < 6; ++i) {
        auto* k = new QLineEdit(this);
        k->setValidator(new QIntValidator(0, 99999, k));
        k->setMaximumWidth(90);
        // The filter catches Enter in each box; see eventFilter.
        k->installEventFilter(this);
        kutular_[static_cast<std::size_t>(i)] = k;
        izgara->addWidget(k, 1 + i / 3, 1 + i % 3);
    }
    // The start date defaults to today in dotted form.
    baslangic_ = new QLineEdit(QString::fromStdString(bugun().noktali()), this);
    baslangic_->setMaximumWidth(110);
    baslangic_->installEventFilter(this);
    izgara->addWidget(new QLabel(QStringLiteral("Terfinin Başlangıç Tarihi"), this), 3, 0, 1, 2);
    izgara->addWidget(baslangic_, 3, 2);

    uygula_ = new QPushButton(QStringLiteral("Uygula"), this);
    // With auto-default off, Enter in a box does not press Uygula or Kapat; eventFilter moves the
    // focus instead.
    uygula_->setAutoDefault(false);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAutoDefault(false);
    connect(uygula_, &QPushButton::clicked, this, &TerfiDialogu::uygula);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    tablo_ = new QTableWidget(0, static_cast<int>(std::size(kSutunlar)), this);
    QStringList basliklar;
    for (const auto& s : kSutunlar) basliklar << QString::fromUtf8(s.baslik);
    tablo_->setHorizontalHeaderLabels(basliklar);
    tablo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo_->verticalHeader()->setVisible(false);
    tablo_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tablo_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only a click on a row opens the menu, and the row is selected first so the clerk sees which
    // row the deletion is for.
    connect(tablo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& yer) {
        const int satir = tablo_->rowAt(yer.y());
        if (satir < 0) return;
        tablo_->selectRow(satir);
        QMenu m(this);
        QAction* sil = m.addAction(QStringLiteral("       Bu Kaydı Sil       "));
        if (m.exec(tablo_->viewport()->mapToGlobal(yer)) == sil) satiriSil(satir);
    });

    auto* ust = new QHBoxLayout;
    ust->addWidget(turKutusu);
    auto* kutuDuzeni = new QVBoxLayout;
    kutuDuzeni->addWidget(baslik_);
    kutuDuzeni->addLayout(izgara);
    ust->addLayout(kutuDuzeni);
    ust->addStretch();
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(uygula_);
    dugmeler->addWidget(kapat);
    dugmeler->addStretch();
    ust->addLayout(dugmeler);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    auto* gruplar = new GrupBasligi(tablo_);
    gruplar->setObjectName(QStringLiteral("grupBasliklari"));
    gruplar->setAccessibleDescription(gruplar->metin());
    ana->addWidget(gruplar);
    // No spacing, so the heading widget sits directly on top of the grid's columns.
    ana->setSpacing(0);
    ana->addSpacing(0);
    ana->addWidget(tablo_, 1);
    resize(980, 480);

    // Fills the boxes for the kind whose radio button was checked above.
    turuSec(0);
    satirlariGoster();
    kutular_[0]->setFocus();
}

// The person's row is read again on every choice, so the boxes show stored data and any unapplied
// edits are overwritten. The additional indicators are shown through sayiMetni.
void TerfiDialogu::turuSec(int tur) {
    tur_ = tur;
    Imlec per(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
    const TerfiTuru t = kTurler[tur];
    const TerfiKutulari k = terfiKutulariniDoldur(per, t, kabuk_.parametreler());
    baslik_->setText(QString::fromUtf8(terfiBasligi(t)));
    kutular_[0]->setText(QString::number(k.eskiDer));
    kutular_[1]->setText(QString::number(k.eskiKad));
    kutular_[2]->setText(sayiMetni(k.eskiEkGos));
    kutular_[3]->setText(QString::number(k.yeniDer));
    kutular_[4]->setText(QString::number(k.yeniKad));
    kutular_[5]->setText(sayiMetni(k.yeniEkGos));
}

bool TerfiDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    // Enter in a box moves to the next child; in the date box it jumps to Uygula. Returning true
    // consumes the key so nothing else sees it.
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (nesne == baslangic_)
                uygula_->setFocus();
            else
                focusNextChild();  // Enter moves on, as in every entry screen
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TerfiDialogu::uygula() {
    // The date is parsed after trimming. A failed parse or an invalid date stops here, with the
    // focus on the date box and its text selected.
    const auto tarih = Tarih::noktaliCoz(baslangic_->text().trimmed().toStdString());
    if (!tarih || !tarih->gecerli()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("       Girilen Tarih Hatalı.       \n     LÜTFEN  DÜZELTİNİZ     "));
        baslangic_->setFocus();
        baslangic_->selectAll();
        return;
    }
    const Donem& d = *kabuk_.donem();
    try {
        std::array<std::string, 6> metinler;
        for (std::size_t i = 0; i < 6; ++i) metinler[i] = kutular_[i]->text().toStdString();
        TerfiKutulari k;
        // If the whole parse throws, each box is tried alone with the other five set to "0", and
        // the first one that still throws gets the focus. For example, "x" in box 2 gives
        // {"0","0","x","0","0","0"}, which throws at i = 2. The rethrow lets the outer catch show
        // the message.
        try {
            k = terfiKutulariniCoz(metinler);
        } catch (const std::exception&) {
            // The box at fault gets the focus.
            for (std::size_t i = 0; i < 6; ++i) {
                std::array<std::string, 6> tek;
                tek.fill("0");
                tek[i] = metinler[i];
                try {
                    terfiKutulariniCoz(tek);
                } catch (const std::exception&) {
                    kutular_[i]->setFocus();
                    kutular_[i]->selectAll();
                    break;
                }
            }
            throw;
        }
        Imlec per(kabuk_.veri(), d.PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
        // An empty result means no month was written, because the start falls after the payroll
        // month.
        const auto aylar = terfiUygula(kabuk_.veri(), per, kTurler[tur_], k, *tarih, d.SeciliAy,
                                       d.SeciliYil, kabuk_.parametreler());
        if (aylar.empty())
            QMessageBox::information(
                this, windowTitle(),
                QStringLiteral("Terfinin ilk ayı bordro ayından sonra: yazılacak terfi satırı yok."));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // The grid is reloaded even after an error, so it always shows what is stored.
    satirlariGoster();
}

// Grid columns 0 and 1 hold Ay and TerfiTuru; the rows to delete are chosen by person, that month
// and that kind text. No is the default answer.
void TerfiDialogu::satiriSil(int satir) {
    if (satir < 0 || satir >= tablo_->rowCount()) return;
    const QTableWidgetItem* ay = tablo_->item(satir, 0);
    const QTableWidgetItem* kod = tablo_->item(satir, 1);
    if (!ay || !kod) return;
    const auto cevap = QMessageBox::question(
        this, windowTitle(),
        QStringLiteral("%1. ayın \"%2\" terfi satırı silinsin mi?").arg(ay->text(), kod->text()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (cevap != QMessageBox::Yes) return;
    try {
        terfiSatirlariniSil(kabuk_.veri(), perKodu_, ay->text().toInt(), kod->text().toStdString());
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    satirlariGoster();
}

void TerfiDialogu::satirlariGoster() {
    tablo_->setRowCount(0);
    // Without the table the grid stays empty and no query is run.
    if (!kabuk_.veri().varMi("TerfiBrd.DB")) return;
    try {
        // The person is bound as a parameter, and rows come back in the order they were stored
        // (rowid).
        const SorguSonucu r = kabuk_.veri().sorgu(
            "SELECT  * FROM \"TerfiBrd.DB\" T Where  T.Kodu = :PerKodu ORDER BY rowid",
            {{":PerKodu", Deger(perKodu_)}});
        tablo_->setRowCount(static_cast<int>(r.satirlar.size()));
        for (std::size_t i = 0; i < r.satirlar.size(); ++i)
            for (std::size_t s = 0; s < std::size(kSutunlar); ++s) {
                // Columns the result lacks are skipped, leaving those cells empty.
                if (r.sutun(kSutunlar[s].alan) < 0) continue;
                const Deger& v = r.deger(i, kSutunlar[s].alan);
                tablo_->setItem(static_cast<int>(i), static_cast<int>(s),
                                new QTableWidgetItem(QString::fromStdString(v.metin())));
            }
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

}  // namespace qx::ui
