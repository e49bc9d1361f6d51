/*
 * Shows one person's monthly pay at a time in three grouped grids (entitlements, deductions, tax
 * base) and steps through the persons with buttons or keys. The dialog owns a MaasGosterici that
 * holds the person list and the current position. Each move it reports as made calls goster, which
 * rewrites the label texts by key from the current gosterim. The rows are built once in the
 * constructor and stored in satirlar_ under their keys, so later persons only change text.
 * Clicking an amount label toggles its selection and adds or removes its text in toplayici_, whose
 * running total is shown in toplam_.
 */
#include "ui/payroll/MaasGosterDialogu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Kabuk.h"
#include "store/Depo.h"

namespace qx::ui {

namespace {

// Amounts are maroon; a clicked one turns yellow until clicked again.
const QString kTutarStili = QStringLiteral("color: maroon; padding: 0 4px;");
// Style of a selected amount; the "secili" property on the label records the state this style
// shows.
const QString kSeciliStili =
    QStringLiteral("color: maroon; background: yellow; padding: 0 4px; font-weight: bold;");

// A label that was never clicked has no "secili" property, so toBool gives false and it counts as
// unselected.
bool seciliMi(const QLabel* l) { return l->property("secili").toBool(); }

}  // namespace

MaasGosterDialogu::MaasGosterDialogu(Kabuk& kabuk, const std::string& filtre, int64_t perKodu,
                                     QWidget* ebeveyn)
    : QDialog(ebeveyn) {
    setWindowTitle(QString::fromUtf8(kMaasGosterimBasligi));
    // The period's month, year and person table name pick the records the viewer walks through.
    const Donem& d = *kabuk.donem();
    gosterici_ = std::make_unique<MaasGosterici>(kabuk.veri(), kabuk.parametreler(), d.SeciliAy,
                                                 d.SeciliYil, d.PerTabloAdi, filtre);
    // The view starts on the person with code perKodu; an empty list skips the move.
    if (!gosterici_->bosMu()) gosterici_->perKodunaGit(perKodu);

    ad_ = new QLabel(this);
    QFont f = ad_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    ad_->setFont(f);
    ilerleme_ = new QProgressBar(this);
    ilerleme_->setTextVisible(true);
    ilerleme_->setFormat(QStringLiteral("%v / %m"));

    // One grid per part; the layout is built once from the first person's lines (every
    // person has the same lines, only values and some captions change).
    const MaasGosterimi bos = gosterici_->gosterim();
    // Builds one part's grid: a caption row at row 0 when captions are given, then one row per
    // item of that part, with the caption in column 0, the amounts from column 1 on, and the side
    // text in column 3.
    auto bolumKutusu = [&](GosterimBolumu b, const QString& ad, const QStringList& basliklar) {
        auto* kutu = new QGroupBox(ad, this);
        auto* izgara = new QGridLayout(kutu);
        izgara->setVerticalSpacing(1);
        int satir = 0;
        // For Hak Edişler, three captions fill columns 1 to 3, so "Rapor Kesintisi" sits above the
        // side text column.
        if (!basliklar.isEmpty()) {
            for (int i = 0; i < basliklar.size(); ++i) {
                auto* l = new QLabel(basliklar[i], kutu);
                l->setStyleSheet(QStringLiteral("color: gray; font-size: 8pt;"));
                izgara->addWidget(l, 0, i + 1, Qt::AlignRight);
            }
            satir = 1;
        }
        for (const auto& k : bos.kalemler) {
            if (k.bolum != b) continue;
            Satir s;
            s.baslik = new QLabel(QString::fromStdString(k.baslik), kutu);
            izgara->addWidget(s.baslik, satir, 0);
            for (std::size_t i = 0; i < k.degerler.size(); ++i) {
                auto* t = new QLabel(kutu);
                t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                t->setMinimumWidth(95);
                t->setStyleSheet(kTutarStili);
                t->setCursor(Qt::PointingHandCursor);
                // The filter routes clicks on this amount to eventFilter and then to
                // tutaraTiklandi.
                t->installEventFilter(this);
                izgara->addWidget(t, satir, static_cast<int>(i) + 1);
                s.tutarlar.push_back(t);
            }
            s.yan = new QLabel(kutu);
            s.yan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            s.yan->setStyleSheet(QStringLiteral("color: #555;"));
            izgara->addWidget(s.yan, satir, 3);
            // Visibility is set here once from the first person; goster changes only texts.
            for (QLabel* l : {s.baslik, s.yan}) l->setVisible(k.gorunur);
            for (QLabel* l : s.tutarlar) l->setVisible(k.gorunur);
            satirlar_.insert(QString::fromStdString(k.anahtar), s);
            ++satir;
        }
        // A stretch row below the last item keeps the rows packed at the top of the box.
        izgara->setRowStretch(satir, 1);
        return kutu;
    };
    auto* hakedis = bolumKutusu(GosterimBolumu::HakEdis, QStringLiteral("Hak Edişler"),
                                {QString(), QString(), QStringLiteral("Rapor Kesintisi")});
    auto* kesinti = bolumKutusu(GosterimBolumu::Kesinti, QStringLiteral("Kesintiler"), {});
    auto* matrah = bolumKutusu(GosterimBolumu::Matrah, QStringLiteral("Vergi Matrahı"),
                               {QStringLiteral("Verg.Esas Tut"), QStringLiteral("Gelir Vergisi")});

    toplam_ = new QLabel(this);
    toplam_->setObjectName("LToplam");
    toplam_->setMinimumWidth(160);
    toplam_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    toplam_->setStyleSheet(QStringLiteral(
        "border: 1px solid gray; background: white; padding: 2px 6px; font-weight: bold;"));
    toplam_->setToolTip(QStringLiteral("Tıklanan tutarların toplamı"));

    auto dugme = [this](const QString& ad) {
        auto* b = new QPushButton(ad, this);
        // Without focus the buttons cannot take Enter or the arrow keys, so those reach
        // keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);  // the keys step through the persons
        b->setAutoDefault(false);
        return b;
    };
    auto* ilkD = dugme(QStringLiteral("|<"));
    auto* oncekiD = dugme(QStringLiteral("<"));
    auto* sonrakiD = dugme(QStringLiteral(">"));
    auto* sonD = dugme(QStringLiteral(">|"));
    auto* kapat = dugme(QStringLiteral("Kapat"));
    connect(ilkD, &QPushButton::clicked, this, &MaasGosterDialogu::ilk);
    connect(oncekiD, &QPushButton::clicked, this, &MaasGosterDialogu::onceki);
    connect(sonrakiD, &QPushButton::clicked, this, &MaasGosterDialogu::sonraki);
    connect(sonD, &QPushButton::clicked, this, &MaasGosterDialogu::son);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    auto* ust = new QHBoxLayout;
    ust->addWidget(ad_, 1);
    ust->addWidget(ilerleme_);
    auto* sol = new QVBoxLayout;
    sol->addWidget(hakedis);
    sol->addWidget(matrah);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol);
    orta->addWidget(kesinti);
    auto* alt = new QHBoxLayout;
    alt->addWidget(ilkD);
    alt->addWidget(oncekiD);
    alt->addWidget(sonrakiD);
    alt->addWidget(sonD);
    alt->addStretch();
    alt->addWidget(new QLabel(QStringLiteral("Toplam :"), this));
    alt->addWidget(toplam_);
    alt->addStretch();
    alt->addWidget(kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(orta);
    ana->addLayout(alt);
    // Fills in the first person, then takes focus so the navigation keys work at once.
    goster();
    setFocus();
}

MaasGosterDialogu::~MaasGosterDialogu() = default;

QLabel* MaasGosterDialogu::baslikEtiketi(const QString& anahtar) const {
    auto it = satirlar_.find(anahtar);
    return it == satirlar_.end() ? nullptr : it->baslik;
}

// Returns null for an unknown key or for an index outside that row's amounts.
QLabel* MaasGosterDialogu::tutarEtiketi(const QString& anahtar, int i) const {
    auto it = satirlar_.find(anahtar);
    if (it == satirlar_.end() || i < 0 || static_cast<std::size_t>(i) >= it->tutarlar.size())
        return nullptr;
    return it->tutarlar[static_cast<std::size_t>(i)];
}

QLabel* MaasGosterDialogu::yanEtiketi(const QString& anahtar) const {
    auto it = satirlar_.find(anahtar);
    return it == satirlar_.end() ? nullptr : it->yan;
}

void MaasGosterDialogu::goster() {
    const MaasGosterici& g = *gosterici_;
    // With 12 persons and position 4, the bar reads "5 / 12"; an empty list shows 0.
    ilerleme_->setMaximum(static_cast<int>(g.kayitSayisi()));
    ilerleme_->setValue(g.bosMu() ? 0 : static_cast<int>(g.konum()) + 1);
    // The labels keep their empty text and only the message is shown.
    if (g.bosMu()) {
        ad_->setText(QStringLiteral("Listede personel yok."));
        return;
    }
    const MaasGosterimi& m = g.gosterim();
    ad_->setText(QString::fromStdString(m.adSoyad));
    for (const auto& k : m.kalemler) {
        auto it = satirlar_.find(QString::fromStdString(k.anahtar));
        // Items with no row built at construction have nowhere to go and are skipped.
        if (it == satirlar_.end()) continue;
        it->baslik->setText(QString::fromStdString(k.baslik));
        // Stops at the shorter of the row's labels and the item's values, so a person with fewer
        // values leaves the remaining labels unchanged.
        for (std::size_t i = 0; i < it->tutarlar.size() && i < k.degerler.size(); ++i)
            it->tutarlar[i]->setText(QString::fromStdString(k.degerler[i]));
        it->yan->setText(QString::fromStdString(k.yan));
    }
}

// Each step redraws only when the viewer reports that the position changed, for example not past
// the last person.
void MaasGosterDialogu::sonraki() {
    if (gosterici_->sonraki()) goster();
}
void MaasGosterDialogu::onceki() {
    if (gosterici_->onceki()) goster();
}
void MaasGosterDialogu::ilk() {
    if (gosterici_->ilk()) goster();
}
void MaasGosterDialogu::son() {
    if (gosterici_->son()) goster();
}

// The label's current text is added on the first click and removed on the second; clicking
// "100,00" then "50,00" gives a total of 150 in toplayici_'s text.
void MaasGosterDialogu::tutaraTiklandi(QLabel* etiket) {
    const std::string metin = etiket->text().toStdString();
    const bool secili = seciliMi(etiket);
    if (secili)
        toplayici_.cikar(metin);
    else
        toplayici_.ekle(metin);
    etiket->setProperty("secili", !secili);
    etiket->setStyleSheet(secili ? kTutarStili : kSeciliStili);
    toplam_->setText(QString::fromStdString(toplayici_.metin()));
}

// Enter, Down and Right go forward; Up and Left go back; PageUp and Home go to the first person;
// PageDown and End go to the last. Other keys reach QDialog, so Escape still closes the dialog.
void MaasGosterDialogu::keyPressEvent(QKeyEvent* olay) {
    switch (olay->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
        case Qt::Key_Right:
            sonraki();
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            onceki();
            return;
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            ilk();
            return;
        case Qt::Key_PageDown:
        case Qt::Key_End:
            son();
            return;
        default:
            QDialog::keyPressEvent(olay);
    }
}

// Only a left press on a QLabel is handled; the filter is installed only on amount labels, and
// returning true keeps the press from reaching the label.
bool MaasGosterDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        if (auto* l = qobject_cast<QLabel*>(nesne)) {
            tutaraTiklandi(l);
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace qx::ui
