// The dialogs of the monthly lists: the notification's table I is stored and printed, the
// transfer form starts from the person, and the allowance grid stores what is typed and moves
// with Enter as the clerk expects.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "EkranOrtak.h"
#include "engine/Hesapla.h"
#include "lists/IadeBordrolari.h"
#include "lists/PersonelBildirimi.h"
#include "ortak/DemoDonemi.h"
#include "payroll/MaasBordrosu.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "ui/AnaPencere.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/lists/ListeDialoglari.h"

namespace {

void resimKaydet(QWidget& w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
    if (klasor.isEmpty()) return;
    w.show();
    QApplication::processEvents();
    w.grab().save(QString::fromUtf8(klasor) + "/" + ad);
}

struct Yakalanan {
    std::vector<qx::rapor::Belge> belgeler;
    std::vector<bool> yazdirildi;
    qx::BelgeCikisi cikis() {
        return [this](qx::rapor::Belge b, bool y) {
            belgeler.push_back(std::move(b));
            yazdirildi.push_back(y);
        };
    }
};

TEST(ListeDialoglari, PersonelBildirimiTabloyuSaklar) {
    ekran_testi::uygulama();
    qxtest::DemoDonemi demo("qx_liste_dialog");
    qx::Kabuk& k = *demo.kabuk;
    Yakalanan y;
    qx::PersonelBildirimiDialogu d(k, false, y.cikis(), nullptr);
    d.kutu(0, 0)->setGirilenSayi(40);
    d.kutu(3, 1)->setGirilenSayi(1234567.89);
    resimKaydet(d, "personel-bildirimi-dialogu.png");
    ASSERT_TRUE(d.calistir(true));
    ASSERT_EQ(y.belgeler.size(), 1u);
    EXPECT_TRUE(y.yazdirildi[0]);
    const auto t = qx::personelBildirimTablosuOku(k.bordro(), k.KurumKlasoru());
    EXPECT_DOUBLE_EQ(t.sayi[0], 40);
    EXPECT_DOUBLE_EQ(t.tahakkuk[3], 1234567.89);
    EXPECT_NE(qx::rapor::belgeMetni(y.belgeler[0]).find("1.234.567,89"), std::string::npos);
}

TEST(ListeDialoglari, NakilBildirimiKisidenBaslar) {
    ekran_testi::uygulama();
    qxtest::DemoDonemi demo("qx_liste_dialog");
    qx::Kabuk& k = *demo.kabuk;
    const auto kod =
        k.veri().sorgu("SELECT MIN(PerKodu) AS t FROM \"Per2026.DB\"").deger(0, "t").tamsayi();
    const auto derece = k.veri()
                            .sorgu("SELECT MaDerece AS t FROM \"Per2026.DB\" WHERE PerKodu = " +
                                   std::to_string(kod))
                            .deger(0, "t")
                            .tamsayi();
    Yakalanan y;
    qx::NakilBildirimiDialogu d(k, kod, y.cikis(), nullptr);
    EXPECT_TRUE(d.windowTitle().startsWith(
        QStringLiteral("   Personel Nakil Bildirimi  Bilgileri          ")));
    EXPECT_EQ(d.bilgiler().maasDerece, std::to_string(derece));
    EXPECT_EQ(d.bilgiler().yillikIzin, "Yıllık İznini Kullanmamıştır.");
    d.findChildren<QLineEdit*>().front()->setText(QStringLiteral("ankara merkez ilkokulu"));
    // Every box is the program's entry box: coloured while it has the focus.
    const auto kutular = d.findChildren<qx::ui::EditQX*>();
    ASSERT_EQ(kutular.size(), d.findChildren<QLineEdit*>().size());
    QFocusEvent odak(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(kutular.front(), &odak);
    EXPECT_EQ(kutular.front()->palette().color(QPalette::Base), kutular.front()->girisArkaRengi());
    // Enter walks the boxes in their order, the last line box to the note.
    d.show();
    QApplication::setActiveWindow(&d);
    kutular.front()->setFocus();
    QTest::keyClick(kutular.front(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), kutular[1]);
    kutular.back()->setFocus();
    QTest::keyClick(kutular.back(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.findChild<QTextEdit*>());
    resimKaydet(d, "nakil-bildirimi-dialogu.png");
    ASSERT_TRUE(d.calistir(false));
    EXPECT_NE(qx::rapor::belgeMetni(y.belgeler.at(0)).find("Ankara Merkez İlkokulu"),
              std::string::npos);
}

TEST(ListeDialoglari, AsgariGecimIzgarasi) {
    ekran_testi::uygulama();
    qxtest::DemoDonemi demo("qx_liste_dialog");
    qx::Kabuk& k = *demo.kabuk;
    Yakalanan y;
    qx::IadeBordrosuDialogu d(k, y.cikis(), nullptr);
    ASSERT_TRUE(d.agiMi()) << "2026 opens the allowance payroll";
    QTableWidget* g = d.izgara();
    ASSERT_GT(g->rowCount(), 1);
    EXPECT_EQ(g->horizontalHeaderItem(4)->text(), QStringLiteral("İndirim %"));
    // Enter on the rate moves to the next person's first entry column.
    g->setCurrentCell(0, 4);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(g, &enter);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 2);
    QApplication::sendEvent(g, &enter);
    EXPECT_EQ(g->currentColumn(), 3);
    // A typed month is stored in the personnel row.
    const int ocak = 7;
    g->item(0, ocak)->setText(QStringLiteral("123,45"));
    EXPECT_DOUBLE_EQ(
        k.veri()
            .sorgu("SELECT Ocak AS t FROM \"Per2026.DB\" ORDER BY SiraNo, PerKodu LIMIT 1")
            .deger(0, "t")
            .sayi(),
        123.45);
    // The gross minimum wage box is written to the settings file when left.
    d.asgariUcretKutusu()->setText(QStringLiteral("400000"));
    emit d.asgariUcretKutusu()->editingFinished();
    EXPECT_EQ(qx::brutAsgUcretMetni(k.klasorler().ayarlarIni(), 2026), "400000");
    resimKaydet(d, "asgari-gecim-dialogu.png");
    // "Hesapla" on a gross wage of 0 is refused: it would wipe every allowance.
    {
        ekran_testi::MesajKapatici uyari;
        d.asgariUcretKutusu()->setText(QStringLiteral("0"));
        d.hesapla(false);
        ASSERT_EQ(uyari.metinler.size(), 1);
        EXPECT_TRUE(uyari.metinler[0].contains(QStringLiteral("sıfırdan büyük")));
        EXPECT_EQ(g->item(0, ocak)->text(), QStringLiteral("123,45"));
    }
    // The December column of the demo is 0: nothing to list, and the clerk is told.
    ekran_testi::MesajKapatici m;
    EXPECT_FALSE(d.calistir(false));
    EXPECT_TRUE(y.belgeler.empty());
    EXPECT_EQ(m.metinler, QStringList{QStringLiteral("Listelenecek kayıt yok.")});
}

// The main screen reaches every new list: the other-lists entries, the pay card entries,
// the transfer notification and the allowance payroll are enabled.
TEST(ListeDialoglari, AnaEkranKomutlariEtkin) {
    ekran_testi::uygulama();
    qxtest::DemoDonemi demo("qx_liste_dialog");
    qx::ui::AnaPencere w(*demo.kabuk);
    for (const char* metin : {"Özel Liste(1)", "Personel Nakil Bildirimi",
                              "Yalnız Bu Personeli Yazdır", "Seçtiğim  Personeli Yazdır",
                              "Tüm        Personeli Yazdır", "Asgari Geçim İndirimi Bordrosu"}) {
        int bulunan = 0;
        for (QAction* a : w.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(metin)) {
                ++bulunan;
                EXPECT_TRUE(a->isEnabled()) << metin;
            }
        EXPECT_GE(bulunan, 1) << metin;
    }
    auto* diger = w.findChild<QToolButton*>(QStringLiteral("tbDigerLis"));
    ASSERT_TRUE(diger && diger->menu());
    for (QAction* a : diger->menu()->actions()) {
        if (!a->menu() || a->text() != QStringLiteral("Kı&dem  Listesi")) continue;
        for (QAction* b : a->menu()->actions())
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    }
    resimKaydet(*diger->menu(), "diger-listeler-menusu.png");
}

}  // namespace
