// The side lists in the preview: the export buttons are there for lists only, and the main
// screen's other-lists menu names every list (every one enabled).
#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>

#include "EkranOrtak.h"
#include "lists/Listeler.h"
#include "ortak/DemoDonemi.h"
#include "payroll/MaasBordrosu.h"
#include "engine/Hesapla.h"
#include "report/qt/OnizlemePenceresi.h"
#include "shell/Donem.h"
#include "ui/lists/AylikListeMenusu.h"

namespace {

// Returns the first push button under w whose text matches metin exactly, ampersands and spaces
// included, or null when none matches.
QPushButton* dugme(QWidget& w, const QString& metin) {
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text() == metin) return b;
    return nullptr;
}

TEST(ListeOnizleme, DisariAktarmaDugmeleriYalnizListelerde) {
    ekran_testi::uygulama();
    qxtest::DemoDonemi demo("qx_liste_onizleme");
    qx::Kabuk& k = *demo.kabuk;
    // The engine gets the monthly defaults before the demo month's payroll is prepared, so the
    // lists below are built from that run.
    qx::Hesapla motor(k.parametreler());
    motor.AylikVarsayilanlar();
    qx::MaasBordrosuHazirla(k.veri(), k.parametreler(), qx::kDemoAyi, qx::kDemoYili, motor);
    qx::ListeBaglami b{k.bordro(), k.veri(), k.KurumKlasoru(), k.parametreler(), qx::kDemoAyi,
                       qx::kDemoYili};
    {
        // The union list built from b has rows, so both export buttons are expected enabled.
        qx::rapor::OnizlemePenceresi o(qx::listeHazirla("sendika", b));
        ASSERT_NE(dugme(o, QStringLiteral("Excel...")), nullptr);
        EXPECT_TRUE(dugme(o, QStringLiteral("Excel..."))->isEnabled());
        EXPECT_TRUE(dugme(o, QStringLiteral("CSV..."))->isEnabled());
        const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
        if (!klasor.isEmpty()) {
            o.resize(1200, 950);
            o.show();
            o.genisligeSigdir();
            QApplication::processEvents();
            o.grab().save(QString::fromUtf8(klasor) + "/sendika-onizleme.png");
        }
    }
    {
        // A document with one empty page still gets an Excel button, but it stays disabled.
        qx::rapor::Belge bos;
        bos.sayfalar.emplace_back();
        qx::rapor::OnizlemePenceresi o(std::move(bos));
        EXPECT_FALSE(dugme(o, QStringLiteral("Excel..."))->isEnabled());
    }
    QWidget ebeveyn;
    QMenu* m = qx::aylikListeMenusu(k, &ebeveyn);
    int etkin = 0, kapali = 0;
    // Each menu action counts as enabled or disabled; their sum must equal the number of list
    // definitions, one action per list.
    for (QAction* a : m->actions()) (a->isEnabled() ? etkin : kapali)++;
    EXPECT_EQ(static_cast<std::size_t>(etkin + kapali), qx::listeTanimlari().size());
    EXPECT_GT(etkin, 0);
    EXPECT_EQ(kapali, 0) << "every list is built";

    // The other-lists menu's rent entry is wired and enabled.
    QMenu diger;
    // The hand-made menu keeps the caption's spacing and ampersand; its disabled Göster must be
    // enabled once digerListeleriBagla has run.
    QMenu* kira = diger.addMenu(QStringLiteral("Lojman K&ira      Listesi"));
    QAction* goster = kira->addAction(QStringLiteral("     &Göster     "));
    goster->setEnabled(false);
    qx::digerListeleriBagla(k, &diger, &ebeveyn);
    EXPECT_TRUE(goster->isEnabled());
}

}  // namespace
