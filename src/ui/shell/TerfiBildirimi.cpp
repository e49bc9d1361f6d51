/*
 * Shows the promotions that fell due inside a QMessageBox. terfiDurumMetni turns each pair of
 * kıdem or kademe flags into a short status. terfiTablosuEkle builds a read-only three-column
 * table of names and statuses. It sizes the table to its rows, up to half the screen height, and
 * places it in the box's grid layout between the text and the button box.
 */
#include "ui/shell/TerfiBildirimi.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>

#include "shell/Donem.h"

namespace qx::ui {

QString terfiDurumMetni(bool vadeli, bool uygulandi) {
    // An applied promotion reads as given even when it is also flagged as due; only a due
    // promotion that was not applied reads as due.
    if (uygulandi) return QStringLiteral("verildi");
    return vadeli ? QStringLiteral("vadesi geldi") : QStringLiteral("-");
}

QTableWidget* terfiTablosuEkle(QMessageBox& kutu, const std::vector<TerfiBildirimi>& terfiler) {
    // The table is parented to the box, which owns it.
    auto* t = new QTableWidget(static_cast<int>(terfiler.size()), 3, &kutu);
    t->setObjectName(QStringLiteral("terfiTablosu"));
    t->setHorizontalHeaderLabels({QStringLiteral("Adı Soyadı"), QStringLiteral("Kıdem"), QStringLiteral("Kademe")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (std::size_t i = 0; i < terfiler.size(); ++i) {
        const auto& b = terfiler[i];
        const int r = static_cast<int>(i);
        t->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(b.Adi + " " + b.SoyAdi)));
        t->setItem(r, 1, new QTableWidgetItem(terfiDurumMetni(b.durum.kidemVadeli, b.durum.kidemUygulandi)));
        t->setItem(r, 2, new QTableWidgetItem(terfiDurumMetni(b.durum.kademeVadeli, b.durum.kademeUygulandi)));
    }
    t->resizeColumnsToContents();
    t->setMinimumWidth(460);
    const int satir = t->verticalHeader()->defaultSectionSize();
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Without a primary screen, the height limit falls back to 400 pixels.
    const int azami = ekran ? ekran->availableGeometry().height() / 2 : 400;
    // The height covers the header and one line per person, plus frame and 4 spare pixels. For
    // example, 3 persons with 30 px sections and a 1 px frame give 30*4+2+4 = 126, unless the
    // limit is lower.
    t->setFixedHeight(std::min(azami, satir * (static_cast<int>(terfiler.size()) + 1) + 2 * t->frameWidth() + 4));
    // Under the text, above the buttons.
    if (auto* g = qobject_cast<QGridLayout*>(kutu.layout())) {
        // sonSatir starts past the last row and drops to the first row that holds the button box;
        // without a button box, the table goes below everything.
        int sonSatir = g->rowCount();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (auto* oge = g->itemAtPosition(r, c); oge && oge->widget() &&
                                                          qobject_cast<QDialogButtonBox*>(oge->widget()))
                    sonSatir = std::min(sonSatir, r);
        // The button row moves down one.
        QWidget* dugmeler = nullptr;
        // The last widget found in that row is moved one row down and spans all columns.
        for (int c = 0; c < g->columnCount() && sonSatir < g->rowCount(); ++c)
            if (auto* oge = g->itemAtPosition(sonSatir, c); oge && oge->widget()) dugmeler = oge->widget();
        if (dugmeler) {
            g->removeWidget(dugmeler);
            g->addWidget(dugmeler, sonSatir + 1, 0, 1, g->columnCount());
        }
        // The table takes the row the buttons left.
        g->addWidget(t, sonSatir, 0, 1, g->columnCount());
    }
    return t;
}

}  // namespace qx::ui
