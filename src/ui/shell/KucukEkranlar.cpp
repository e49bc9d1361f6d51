/*
 * Builds four small dialogs opened from the main screen: a list of removed personnel that can put
 * one person back, a table of personnel counts by duty with a total, an about box, and a read-only
 * help text viewer. The two table dialogs share tabloYap and hucre to get read-only tables that
 * select one whole row. They read from the current period's personnel table through Kabuk. Errors
 * from the data layer appear in a warning box titled with the trimmed window title instead of
 * being passed on.
 */
#include "ui/shell/KucukEkranlar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/SayiBicim.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/PersonelKomutlari.h"
#include "shell/Yardim.h"

namespace qx::ui {

namespace {

QTableWidget* tabloYap(QWidget* ebeveyn, const QStringList& basliklar) {
    // The table starts with no rows and one column per title. Editing is off and a click selects
    // exactly one whole row, which lets geriAl rely on currentRow().
    auto* t = new QTableWidget(0, basliklar.size(), ebeveyn);
    t->setHorizontalHeaderLabels(basliklar);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The item passes to the table through setItem. sayi right-aligns the text for numbers.
QTableWidgetItem* hucre(const QString& s, bool sayi = false) {
    auto* h = new QTableWidgetItem(s);
    if (sayi) h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return h;
}

}  // namespace

// ---- Removed personnel ---------------------------------------------------------------

SilinenlerDialogu::SilinenlerDialogu(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("   NAKİL  veya  EMEKLİ  OLMUŞ  PERSONEL  LİSTESİ"));
    tablo_ = tabloYap(this, {QStringLiteral("Silindiği Ay"), QStringLiteral("Adı"), QStringLiteral("SoyAdı")});
    geriAl_ = new QPushButton(QStringLiteral("&GERİAL"), this);
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
    // Neither button is an auto-default, so pressing Enter while the table has focus does not
    // press either of them.
    geriAl_->setAutoDefault(false);
    tamam->setAutoDefault(false);
    connect(geriAl_, &QPushButton::clicked, this, &SilinenlerDialogu::geriAl);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* d = new QVBoxLayout(this);
    d->addWidget(tablo_, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(geriAl_);
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    d->addLayout(dugmeler);
    resize(520, 420);
    // The table is filled before focus is set, so a first row is already selected when the dialog
    // appears.
    doldur();
    tablo_->setFocus();
}

void SilinenlerDialogu::doldur() {
    // currentRow() is -1 when nothing is selected, so the value is clamped at 0. For example, with
    // 5 rows and row 4 restored, 4 rows remain and row 3 is selected.
    const int eski = std::max(0, tablo_->currentRow());
    tablo_->setRowCount(0);
    // Without a period the table stays empty.
    if (!kabuk_.donem()) return;
    try {
        const auto v = silinenler(kabuk_.veri(), kabuk_.donem()->PerTabloAdi);
        tablo_->setRowCount(static_cast<int>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int r = static_cast<int>(i);
            auto* ay = hucre(QString::number(v[i].Ay), true);
            // The personnel code is kept in the month cell's UserRole, so geriAl can find the
            // person without showing the code.
            ay->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(v[i].PerKodu));
            tablo_->setItem(r, 0, ay);
            tablo_->setItem(r, 1, hucre(QString::fromStdString(v[i].Adi)));
            tablo_->setItem(r, 2, hucre(QString::fromStdString(v[i].SoyAdi)));
        }
    } catch (const std::exception& e) {
        // The window title is padded with spaces, so it is trimmed for the warning box.
        QMessageBox::warning(this, windowTitle().trimmed(), QString::fromUtf8(e.what()));
    }
    if (tablo_->rowCount() > 0) tablo_->selectRow(std::min(eski, tablo_->rowCount() - 1));
    // GERİAL is enabled only while there is a row to restore.
    geriAl_->setEnabled(tablo_->rowCount() > 0);
}

void SilinenlerDialogu::geriAl() {
    const int r = tablo_->currentRow();
    // Nothing happens without a current row, its first cell and a period.
    if (r < 0 || !tablo_->item(r, 0) || !kabuk_.donem()) return;
    const int64_t kod = tablo_->item(r, 0)->data(Qt::UserRole).toLongLong();
    try {
        personeliGeriAl(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle().trimmed(), QString::fromUtf8(e.what()));
    }
    // The list is read again even after a failure, so it shows what the table actually holds.
    doldur();
}

// ---- Personnel counts ----------------------------------------------------------------

PersonelSayilariDialogu::PersonelSayilariDialogu(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn) {
    setWindowTitle(QStringLiteral("                 PERSONEL  SAYILARI"));
    tablo_ = tabloYap(this, {QStringLiteral("Görevi"), QStringLiteral("Sayısı")});
    // The stretch moves from the count column to the duty column, which takes the spare width.
    tablo_->horizontalHeader()->setStretchLastSection(false);
    tablo_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    toplam_ = new QLabel(this);
    QFont f = toplam_->font();
    f.setBold(true);
    toplam_->setFont(f);
    toplam_->setAlignment(Qt::AlignRight);
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* d = new QVBoxLayout(this);
    d->addWidget(tablo_, 1);
    d->addWidget(toplam_);
    d->addWidget(tamam, 0, Qt::AlignRight);
    resize(440, 460);
    // Without a period the dialog opens with an empty table and an empty total.
    if (!kabuk.donem()) return;
    try {
        const PersonelSayilari s = personelSayilari(kabuk.veri(), kabuk.donem()->PerTabloAdi);
        tablo_->setRowCount(static_cast<int>(s.gorevler.size()));
        for (std::size_t i = 0; i < s.gorevler.size(); ++i) {
            const auto& g = s.gorevler[i];
            tablo_->setItem(static_cast<int>(i), 0,
                            hucre(g.Gorevi.empty() ? QStringLiteral("(görevi yazılmamış)")
                                                   : QString::fromStdString(g.Gorevi)));
            tablo_->setItem(static_cast<int>(i), 1, hucre(QString::number(g.sayi), true));
        }
        // Counts are whole numbers: no decimals.
        toplam_->setText(QStringLiteral("Toplam :  %1")
                             .arg(QString::fromStdString(SayiBicimle("###,###,##0", s.toplam))));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle().trimmed(), QString::fromUtf8(e.what()));
    }
}

// ---- About ---------------------------------------------------------------------------

HakkindaDialogu::HakkindaDialogu(QWidget* ebeveyn) : QDialog(ebeveyn) {
    setWindowTitle(QStringLiteral("Bordro Programı Hakkında..."));
    auto* baslik = new QLabel(QStringLiteral("QXBordro"), this);
    QFont f = baslik->font();
    f.setBold(true);
    // The title uses a font 1.8 times the default point size.
    f.setPointSizeF(f.pointSizeF() * 1.8);
    baslik->setFont(f);
    auto* aciklama = new QLabel(QStringLiteral("Kamu Kurumları Maaş Bordrosu Programı"), this);
    auto* surum = new QLabel(QStringLiteral("Sürüm %1").arg(QStringLiteral(QX_SURUM)), this);
    // The object names let the labels be found with findChild.
    surum->setObjectName(QStringLiteral("surumEtiketi"));
    auto* yapimci = new QLabel(QString::fromUtf8(Kabuk::Yapimci), this);
    const QString web = QString::fromUtf8(Kabuk::WebAdresi);
    const QString eposta = QString::fromUtf8(Kabuk::YapimciEPosta);
    auto* webEtiketi = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(web), this);
    webEtiketi->setObjectName(QStringLiteral("webEtiketi"));
    auto* epostaEtiketi = new QLabel(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(eposta), this);
    epostaEtiketi->setObjectName(QStringLiteral("epostaEtiketi"));
    for (QLabel* l : {webEtiketi, epostaEtiketi}) {
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // The labels do not open links themselves; the linkActivated handlers below decide what a
        // click does.
        l->setOpenExternalLinks(false);
    }
    // The download page is for a new version: the program ends so it can be replaced.
    connect(webEtiketi, &QLabel::linkActivated, this, [](const QString& a) {
        QDesktopServices::openUrl(QUrl(a));
        // Every top-level window is closed, this dialog included, right after the link is handed
        // to the desktop.
        QApplication::closeAllWindows();
    });
    connect(epostaEtiketi, &QLabel::linkActivated, this,
            [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    // Tamam is the default button, so Enter closes the box.
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* d = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{baslik, aciklama, surum, yapimci, webEtiketi, epostaEtiketi})
        d->addWidget(w, 0, Qt::AlignHCenter);
    d->addSpacing(10);
    d->addWidget(tamam, 0, Qt::AlignHCenter);
    setMinimumWidth(380);
}

// ---- Help ----------------------------------------------------------------------------

YardimDialogu::YardimDialogu(Kabuk& kabuk, const QString& konu, QWidget* ebeveyn) : QDialog(ebeveyn) {
    setWindowTitle(QStringLiteral("Yardım Bilgileri"));
    metin_ = new QTextBrowser(this);
    metin_->setReadOnly(true);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* d = new QVBoxLayout(this);
    d->addWidget(metin_, 1);
    d->addWidget(kapat, 0, Qt::AlignRight);
    resize(640, 520);
    // The viewer stays empty when yardimDosyasi gives no file or when the file cannot be opened.
    if (const auto dosya = yardimDosyasi(kabuk.BordroKlasoru(), konu.toStdString())) {
        QFile f(QString::fromStdString(dosya->string()));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            // The file's raw bytes go through rtfMetni, and the result is set with setPlainText,
            // so it is shown as text and not read as markup.
            metin_->setPlainText(QString::fromStdString(rtfMetni(std::string_view(b.constData(), static_cast<std::size_t>(b.size())))));
        }
    }
}

}  // namespace qx::ui
