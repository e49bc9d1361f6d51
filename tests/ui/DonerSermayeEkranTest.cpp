// The revolving fund screen on the demo hospital, offscreen: the grid shows every person
// with the computed figures, a typed input is stored and recomputed, a bad number is
// refused with a message naming the field, Enter walks the inputs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "HastaneEkrani.h"
#include "demo/DemoKur.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/sidepayrolls/DonerSermayeDialogu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class DonerSermayeEkrani : public ekran_testi::HastaneEkrani {
protected:
    Deger alan(int64_t perKodu, const char* ad) {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        return c.ilk() ? c.deger(ad) : Deger();
    }
};

}  // namespace

TEST_F(DonerSermayeEkrani, IzgaraHesaplarYazilanSaklanir) {
    ASSERT_EQ(kabuk_->KurumKlasoru(), kDemoHastaneKlasoru);
    ui::DonerSermayeDialogu d(*kabuk_);
    d.show();
    QApplication::processEvents();
    ui::DonerIzgaraModeli* m = d.model();
    ASSERT_EQ(m->rowCount(), 8);
    const int net = m->columnCount() - 1;
    EXPECT_EQ(m->headerData(net, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Net EkÖd.Alacağı"));
    EXPECT_FALSE(m->data(m->index(0, net), Qt::DisplayRole).toString().isEmpty());

    // "ee" is kept as "EE"; the row is computed again (contributions now taken).
    const int ssk = ui::DonerIzgaraModeli::kIlkGirdi;  // the first input is SSKKes
    const QString once = m->data(m->index(3, net), Qt::DisplayRole).toString();
    EXPECT_TRUE(m->setData(m->index(3, ssk), QStringLiteral(" ee "), Qt::EditRole));
    EXPECT_EQ(alan(4, "SSKKes").metin(), "EE");
    EXPECT_NE(m->data(m->index(3, net), Qt::DisplayRole).toString(), once);

    // A number that is not one: refused with a message naming the field; the value stays.
    ekran_testi::MesajKapatici mesajlar;
    const int aylik = ssk + 2;
    EXPECT_FALSE(m->setData(m->index(0, aylik), QStringLiteral("12a"), Qt::EditRole));
    ASSERT_EQ(mesajlar.metinler.size(), 1);
    EXPECT_TRUE(mesajlar.metinler[0].contains(QStringLiteral("\"Aylık Tutar\""))) << mesajlar.metinler[0].toStdString();
    EXPECT_DOUBLE_EQ(alan(1, "DonSerAylTut").sayi(), 12450.00);

    // Enter moves along the inputs, from the last one to the next row's first.
    QTableView* g = d.izgara();
    g->setCurrentIndex(m->index(0, m->ilkHesap() - 1));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentIndex(), m->index(1, ssk));

    if (const char* klasor = std::getenv("QX_EKRAN_GORUNTUSU"))
        d.grab().save(QString::fromUtf8(klasor) + "/doner-ekrani.png");
}
