/*
 * Builds the widgets that the payment order screens share: a flat date button that opens a
 * calendar, the column setup of the line grid, and the footer of totals, sentences, balance
 * warning and buttons, handed back as a BelgeAltligi of pointers. nakitHucresiniKaydet stores one
 * typed grid cell through the caller's callback. It then leaves the grid refresh and any refusal
 * message to the event loop. dengesizseSor and dengeGoster turn one balance warning text into
 * either a yes/no question or a visible red label.
 */
#include "ui/vouchers/BelgeEkraniParcalari.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qx::ui {

QPushButton* tarihEtiketi(const QString& metin, QWidget* ebeveyn) {
    auto* d = new QPushButton(metin, ebeveyn);
    d->setFlat(true);
    d->setAutoDefault(false);
    d->setToolTip(QStringLiteral("Tıklayın ve tarihi seçin"));
    // The button itself is the connection's context, so the handler goes when the button does.
    // Each click builds a new calendar parented to the button, and WA_DeleteOnClose frees it once
    // a day is picked or the popup is dismissed.
    QObject::connect(d, &QPushButton::clicked, d, [d] {
        auto* takvim = new QCalendarWidget(d);
        takvim->setWindowFlags(Qt::Popup);
        takvim->setAttribute(Qt::WA_DeleteOnClose);
        takvim->setFirstDayOfWeek(Qt::Monday);
        takvim->setGridVisible(true);
        // Text that does not parse as dd.MM.yyyy, such as a placeholder, leaves the calendar on
        // its own default selection.
        const QDate yazili = QDate::fromString(d->text(), QStringLiteral("dd.MM.yyyy"));
        if (yazili.isValid()) takvim->setSelectedDate(yazili);
        QObject::connect(takvim, &QCalendarWidget::clicked, d, [d, takvim](const QDate& g) {
            d->setText(g.toString(QStringLiteral("dd.MM.yyyy")));
            takvim->close();
        });
        // Placed in screen coordinates just under the button's bottom-left corner, as a popup
        // window.
        takvim->move(d->mapToGlobal(QPoint(0, d->height())));
        takvim->show();
    });
    return d;
}

void nakitIzgarasiKur(NakitIzgarasi* izgara) {
    // Nineteen labels in all, assigned to the columns by position: Sıra, Hesap NO, Kur1-5, Fon1-4,
    // Fin, Eko1-4, Borç, Alacak and the text column.
    QStringList sutunlar = {QStringLiteral("Sıra"), QStringLiteral("Hesap NO")};
    for (int i = 1; i <= 5; ++i) sutunlar << QStringLiteral("Kur%1").arg(i);
    for (int i = 1; i <= 4; ++i) sutunlar << QStringLiteral("Fon%1").arg(i);
    sutunlar << QStringLiteral("Fin");
    for (int i = 1; i <= 4; ++i) sutunlar << QStringLiteral("Eko%1").arg(i);
    sutunlar << QStringLiteral("Borç") << QStringLiteral("Alacak")
             << QStringLiteral("Hesap / Ayrıntı Adı");
    izgara->setHorizontalHeaderLabels(sutunlar);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->setContextMenuPolicy(Qt::CustomContextMenu);
    izgara->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the text column, which takes the width left over.
    izgara->horizontalHeader()->setSectionResizeMode(NakitIzgarasi::Metin, QHeaderView::Stretch);
    // Rows are only four pixels taller than a line of text, so many voucher lines fit on screen.
    izgara->verticalHeader()->setDefaultSectionSize(izgara->fontMetrics().height() + 4);
    izgara->setTabKeyNavigation(false);
}

BelgeAltligi belgeAltligiKur(QDialog* ekran) {
    BelgeAltligi a{};
    // The four amount labels are created and made bold in one loop that writes through the address
    // of each member.
    for (QLabel** l : {&a.toplam, &a.tahakkuk, &a.kesinti, &a.odenecek}) {
        *l = new QLabel(ekran);
        QFont f = (*l)->font();
        f.setBold(true);
        (*l)->setFont(f);
    }
    a.tahakkukCumlesi = new QLabel(ekran);
    a.aldimCumlesi = new QLabel(ekran);
    a.tahakkukCumlesi->setWordWrap(true);
    a.aldimCumlesi->setWordWrap(true);
    a.denge = new QLabel(ekran);
    a.denge->setObjectName(QStringLiteral("denge"));
    a.denge->setStyleSheet(
        QStringLiteral("color: white; background: #b00000; font-weight: bold; padding: 3px;"));
    a.denge->setWordWrap(true);

    a.goster = new QPushButton(QStringLiteral("&GÖSTER"), ekran);
    a.yazdir = new QPushButton(QStringLiteral("&YAZDIR"), ekran);
    auto* cikis = new QPushButton(QStringLiteral("ÇI&KIŞ"), ekran);
    // Auto-default is off, so that Enter, which the screens use to move between boxes and cells,
    // does not press one of these buttons.
    for (QPushButton* b : {a.goster, a.yazdir, cikis}) b->setAutoDefault(false);
    // Exit accepts the dialog, so a screen's own done() still runs on the way out.
    QObject::connect(cikis, &QPushButton::clicked, ekran, &QDialog::accept);

    auto* toplamlar = new QGridLayout;
    toplamlar->addWidget(a.toplam, 0, 0, 1, 3);
    toplamlar->addWidget(a.tahakkuk, 1, 0);
    toplamlar->addWidget(a.kesinti, 1, 1);
    toplamlar->addWidget(a.odenecek, 1, 2);
    toplamlar->addWidget(a.tahakkukCumlesi, 2, 0, 1, 3);
    toplamlar->addWidget(a.aldimCumlesi, 3, 0, 1, 3);
    toplamlar->addWidget(a.denge, 4, 0, 1, 3);
    a.dugmeler = new QVBoxLayout;
    a.dugmeler->addWidget(a.goster);
    a.dugmeler->addWidget(a.yazdir);
    a.dugmeler->addWidget(cikis);
    a.dugmeler->addStretch();
    a.yerlesim = new QHBoxLayout;
    a.yerlesim->addLayout(toplamlar, 1);
    a.yerlesim->addLayout(a.dugmeler);
    return a;
}

void nakitHucresiniKaydet(QDialog* ekran, const QString& okunan, const QString& satirAdi,
                          const std::function<void()>& kaydet,
                          const std::function<void()>& yenile) {
    // A non-empty okunan is nakitHucresOku's reason for refusing the text; it gets the line's name
    // in front, for example "Satır 3 (...): Tutar anlaşılamadı...". An empty one means the field
    // was set, and only then is kaydet tried.
    QString hata = okunan.isEmpty() ? QString() : satirAdi + okunan;
    if (hata.isEmpty()) {
        try {
            kaydet();
        } catch (const std::exception& e) {
            // The core's reason takes the place of the empty text, so a refused store is reported
            // the same way as a refused parse.
            hata = QString::fromUtf8(e.what());
        }
    }
    // A zero-delay timer runs the refresh and the message after the current change handler has
    // returned and the editor has closed. hata and yenile are captured by value because the
    // caller's arguments will be gone by then.
    QTimer::singleShot(0, ekran, [ekran, hata, yenile] {
        yenile();
        if (!hata.isEmpty()) QMessageBox::warning(ekran, ekran->windowTitle(), hata);
    });
}

bool dengesizseSor(QWidget* ekran, const std::string& uyari) {
    // No warning means no question: the caller goes on.
    if (uyari.empty()) return true;
    // No is the default button, so an unthinking Enter does not produce an unbalanced document.
    return QMessageBox::question(ekran, ekran->windowTitle(),
                                 QString::fromStdString(uyari) +
                                     QStringLiteral("\n\nBelge yine de hazırlansın mı?"),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void dengeGoster(QLabel* denge, const std::string& uyari) {
    denge->setText(QString::fromStdString(uyari));
    // The label takes up no space while there is nothing to warn about.
    denge->setVisible(!uyari.empty());
}

}  // namespace qx::ui
