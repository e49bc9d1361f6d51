/*
 * Builds and wires the menus that run the monthly lists of the current period. Every route ends in
 * calistir, which refuses when no period is open, fills a ListeBaglami from the shell (payroll,
 * data, institution folder, parameters, selected month and year, plus the selection, person and
 * filter options), asks the core for the named list under a wait cursor, and previews or prints
 * the result. Errors and empty lists end in a message box instead. Menu entries are found by
 * comparing their texts exactly, so the strings matched here must equal the menu labels character
 * for character, spaces and ampersands included.
 */
#include "ui/lists/AylikListeMenusu.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "lists/IadeBordrolari.h"
#include "lists/Listeler.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/BosBelge.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "ui/lists/ListeDialoglari.h"

namespace qx {

namespace {

// secili, kisi and personelFiltresi default to all persons with no filter; maasKartiMenusunuBagla
// is the only caller here that sets them.
void calistir(Kabuk& kabuk, const ListeTanimi& t, bool yazdirilsin, QWidget* ebeveyn,
              bool secili = false, int64_t kisi = 0, const std::string& personelFiltresi = {}) {
    const QString baslik = QString::fromUtf8(t.baslik);
    if (!kabuk.donem()) {
        QMessageBox::information(ebeveyn, baslik, QStringLiteral("Önce bir döneme girin."));
        return;
    }
    rapor::Belge belge;
    try {
        // The override cursor is restored on both the normal and the exception path; without the
        // call in the catch an error would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ListeBaglami b{kabuk.bordro(), kabuk.veri(), kabuk.KurumKlasoru(), kabuk.parametreler(),
                       kabuk.donem()->SeciliAy, kabuk.donem()->SeciliYil};
        b.seciliPersonel = secili;
        b.kisi = kisi;
        b.personelFiltresi = personelFiltresi;
        listeAyarlariniOku(b, kabuk.klasorler().ayarlarIni());
        belge = listeHazirla(t.ad, b);
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(ebeveyn, baslik, QString::fromUtf8(e.what()));
        return;
    }
    // A document without pages means nothing matched, so the clerk gets the no-records message
    // instead of an empty preview.
    if (belge.sayfalar.empty()) {
        QMessageBox::information(ebeveyn, baslik, QString::fromUtf8(kListelenecekKayitYok));
        return;
    }
    // yazdir is given the document as it is, while onizle takes it by move.
    if (yazdirilsin)
        rapor::yazdir(belge, ebeveyn);
    else
        rapor::onizle(std::move(belge), ebeveyn);
}

}  // namespace

void aylikListeCalistir(Kabuk& kabuk, const char* ad, bool yazdirilsin, QWidget* ebeveyn) {
    // A name with no definition does nothing and shows nothing.
    if (const ListeTanimi* t = listeBul(ad)) calistir(kabuk, *t, yazdirilsin, ebeveyn);
}

void digerListeleriBagla(Kabuk& kabuk, QMenu* listeler, QWidget* ebeveyn) {
    // Pairs of submenu label and list name; the labels keep their odd spacing and & accelerators
    // because they are compared to the menu's action texts with exact equality.
    const std::pair<const char*, const char*> bagla[] = {
        {"Lojman K&ira      Listesi", "kira"},
        {"Ö&zel  Sigorta    Listesi", "ozel-sigorta"},
        {"Ek   Tazminat   Listesi", "ek-tazminat"},
        {"Kı&dem  Listesi", "kidem"},
        {"Ek Ödeme  Listesi", "ek-odeme"},
        {"&Vergi  Matrahı  Listesi", "vergi-matrahi"},
    };
    // Each submenu of listeler whose title equals a label has its Göster and Yazdır items enabled
    // and connected, Göster previewing and Yazdır printing (yazdirilsin is !goster). A label
    // missing from the menu is skipped without error.
    for (const auto& [menu, ad] : bagla)
        for (QAction* m : listeler->actions()) {
            if (!m->menu() || m->text() != QString::fromUtf8(menu)) continue;
            for (QAction* a : m->menu()->actions()) {
                const bool goster = a->text() == QStringLiteral("     &Göster     ");
                if (!goster && a->text() != QStringLiteral("     &Yazdır     ")) continue;
                a->setEnabled(true);
                // The pointer is copied into a plain variable so the lambda captures it by value;
                // it points to a string literal, which lives for the whole program.
                const char* liste = ad;
                // kabuk is captured by reference, so it must outlive ebeveyn, the context object
                // whose destruction ends the connection.
                QObject::connect(a, &QAction::triggered, ebeveyn, [&kabuk, liste, goster, ebeveyn] {
                    aylikListeCalistir(kabuk, liste, !goster, ebeveyn);
                });
            }
        }
    // The personnel information list is previewed only.
    for (QAction* a : listeler->actions())
        if (!a->menu() && a->text() == QStringLiteral("Özel Liste(1)")) {
            // Only a top-level action without a submenu and with exactly this text is wired.
            a->setEnabled(true);
            QObject::connect(a, &QAction::triggered, ebeveyn,
                             [&kabuk, ebeveyn] { aylikListeCalistir(kabuk, "personel-bilgi", false, ebeveyn); });
        }
}

void maasKartiMenusunuBagla(Kabuk& kabuk, QMenu* kart, std::function<int64_t()> seciliKisi,
                            std::function<std::string()> listeFiltresi, QWidget* ebeveyn) {
    const ListeTanimi* t = listeBul("maas-karti");
    const auto bolumler = kart->actions();
    // Only the first three actions are wired: 0 prints the current person, 1 sets seciliPersonel
    // for the selected persons, 2 passes the list's current filter. Further actions are left
    // untouched.
    for (int i = 0; i < bolumler.size() && i < 3; ++i) {
        QAction* a = bolumler[i];
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, ebeveyn, [&kabuk, t, i, seciliKisi, listeFiltresi, ebeveyn] {
            // The person and the filter are asked for at click time, not at wiring. For index 0
            // with no person (0 or less) the click does nothing; for index 1, kisi is 0 and the
            // filter empty.
            const int64_t kisi = i == 0 ? seciliKisi() : 0;
            if (i == 0 && kisi <= 0) return;
            calistir(kabuk, *t, false, ebeveyn, i == 1, kisi, i == 2 ? listeFiltresi() : std::string());
        });
    }
}

void nakilBildirimiAc(Kabuk& kabuk, int64_t perKodu, QWidget* ebeveyn) {
    // No person or no open period: nothing opens.
    if (perKodu <= 0 || !kabuk.donem()) return;
    NakilBildirimiDialogu d(kabuk, perKodu, varsayilanBelgeCikisi(ebeveyn), ebeveyn);
    d.exec();
}

void iadeBordrosuAc(Kabuk& kabuk, QWidget* ebeveyn) {
    if (!kabuk.donem()) return;
    // The dialog itself chooses between the refund payroll and the allowance payroll from the
    // period's year.
    IadeBordrosuDialogu d(kabuk, varsayilanBelgeCikisi(ebeveyn), ebeveyn);
    d.exec();
}

QMenu* aylikListeMenusu(Kabuk& kabuk, QWidget* ebeveyn) {
    auto* menu = new QMenu(QStringLiteral("Aylık  Listeler"), ebeveyn);
    // Each definition gets a submenu with Göster and Yazdır; one without a hazirla builder gets a
    // disabled submenu with a tooltip and no connections.
    for (const ListeTanimi& t : listeTanimlari()) {
        QMenu* alt = menu->addMenu(QString::fromUtf8(t.baslik));
        QAction* goster = alt->addAction(QStringLiteral("     &Göster     "));
        QAction* yazdir = alt->addAction(QStringLiteral("     &Yazdır     "));
        if (!t.hazirla) {
            alt->setEnabled(false);
            alt->menuAction()->setToolTip(QStringLiteral("Bu liste programda henüz hazır değil."));
            continue;
        }
        // The lambdas keep this address, so the definition must stay where it is for as long as
        // the menu's actions can fire.
        const ListeTanimi* tp = &t;
        QObject::connect(goster, &QAction::triggered, ebeveyn,
                         [&kabuk, tp, ebeveyn] { calistir(kabuk, *tp, false, ebeveyn); });
        QObject::connect(yazdir, &QAction::triggered, ebeveyn,
                         [&kabuk, tp, ebeveyn] { calistir(kabuk, *tp, true, ebeveyn); });
    }
    return menu;
}

}  // namespace qx
