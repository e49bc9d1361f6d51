/*
 * Finds two main-window actions by their text, enables those that exist and connects each one to a
 * modal dialog. After either dialog the focus goes back to the personnel list, and after the
 * person dialog the list is also refreshed.
 */
#include "ui/pension/EmekliKomutlari.h"

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "shell/Kabuk.h"
#include "ui/AnaPencere.h"
#include "ui/PersonelModeli.h"
#include "ui/pension/EmekliKisiDialogu.h"
#include "ui/pension/EmekliToplamDialogu.h"

namespace qx::ui {

void emekliKomutlariniBagla(AnaPencere& w, Kabuk& kabuk) {
    if (QAction* toplam = w.komut(QStringLiteral("Emekli Kesenekleri İcmal  Bordrosu"))) {
        toplam->setEnabled(true);
        // The lambdas hold w and kabuk by reference, so kabuk must live as long as w; using w as
        // the context object ties the connection to w's lifetime.
        QObject::connect(toplam, &QAction::triggered, &w, [&w, &kabuk] {
            if (!kabuk.donem()) return;
            EmekliToplamDialogu d(kabuk, &w);
            d.exec();
            w.liste()->setFocus();
        });
    }
    QAction* kisi = w.komut(QStringLiteral("&Emekli Kesenekleri - Para Cezası"));
    if (!kisi) return;
    kisi->setEnabled(true);
    QObject::connect(kisi, &QAction::triggered, &w, [&w, &kabuk] {
        PersonelModeli& m = *w.model();
        // Without a selected period, or with an empty list, the command does nothing.
        if (!kabuk.donem() || m.rowCount() == 0) return;
        // "Sonraki " and "Önceki" follow the list as it is shown.
        std::vector<int64_t> kisiler;
        // The dialog gets the codes of all the rows in display order, so its Önceki/Sonraki
        // buttons follow the list as it is shown.
        for (int r = 0; r < m.rowCount(); ++r) kisiler.push_back(m.perKodu(r));
        // With no current row the index is -1 and is clamped to 0; min then keeps the index within
        // the last row.
        const int satir = std::max(0, w.liste()->currentIndex().row());
        try {
            EmekliKisiDialogu d(kabuk, kisiler, std::min(satir, m.rowCount() - 1), &w);
            d.exec();
        } catch (const std::exception& e) {
            QMessageBox::warning(&w, w.windowTitle(), QString::fromUtf8(e.what()));
        }
        // The list is refreshed whether or not anything was stored.
        w.listeyiYenile();
        w.liste()->setFocus();
    });
}

}  // namespace qx::ui
