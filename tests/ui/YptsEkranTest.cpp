// The performance tracking exchange screen on the demo hospital, offscreen: the month is
// filled from the distribution, the menu's current-person entries follow the cursor and
// walk down the list against a real local service, test mode marks nothing, typed figures
// are checked, an earlier month is never filled from today's distribution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <memory>

#include "../exchange/SoapSunucusu.h"
#include "HastaneEkrani.h"
#include "demo/DemoKur.h"
#include "exchange/YptsAylik.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "sidepayrolls/DonerSermaye.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/exchange/YptsEkrani.h"
#include "ui/sidepayrolls/DonerSermayeDialogu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class YptsEkraniTesti : public ekran_testi::HastaneEkrani {
protected:
    std::unique_ptr<ui::YptsEkrani> ekran(QWidget* ebeveyn = nullptr) {
        DonerSecenekleri s;
        s.ay = kDemoAyi;
        s.yil = kDemoYili;
        s.sskTavani = sskTavaniOku(kabuk_->klasorler().sskTavaniIni());
        return std::make_unique<ui::YptsEkrani>(*kabuk_, s, donerKurumOku(kabuk_->bordro(), kDemoHastaneKlasoru),
                                                "SiraNo, PerKodu", ebeveyn);
    }
    QString hucre(ui::YptsTabloModeli* m, int satir, const char* alan) {
        return m->data(m->index(satir, m->sutunSirasi(alan)), Qt::DisplayRole).toString();
    }
};

}  // namespace

TEST_F(YptsEkraniTesti, AyDoldurulurKomutlarSatirlariIsaretler) {
    qxtest::SoapSunucusu servis([](const std::string& istek) {
        const auto a = istek.find("SOAPAction: \"http://tempuri.org/");
        const std::string islem = istek.substr(a + 32, istek.find('"', a + 32) - a - 32);
        return std::pair{200, qxtest::cevapZarfi("<" + islem + "Response xmlns=\"http://tempuri.org/\"><" + islem +
                                                 "Result><SonucKodu>000</SonucKodu></" + islem + "Result></" + islem +
                                                 "Response>")};
    });
    YptsServisAyari a = yptsServisAyariOku(kabuk_->klasorler().ayarlarIni());
    a.sunucu = servis.sunucu();
    yptsServisAyariYaz(kabuk_->klasorler().ayarlarIni(), a);

    ui::DonerSermayeDialogu doner(*kabuk_);
    QPushButton* performans = nullptr;
    for (QPushButton* b : doner.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Performans Takip")) performans = b;
    ASSERT_TRUE(performans);
    EXPECT_TRUE(performans->isEnabled());

    auto e = ekran(&doner);
    e->show();
    QApplication::processEvents();
    ui::YptsTabloModeli* p = e->personelModeli();
    ASSERT_EQ(p->rowCount(), 8);  // every person of the distribution
    EXPECT_EQ(e->kurumModeli()->rowCount(), 1);
    EXPECT_EQ(hucre(e->kurumModeli(), 0, "HastaneTuru"), QStringLiteral("H4"));
    EXPECT_EQ(p->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Sonuç"));
    EXPECT_EQ(e->ayListesi()->currentText(), QStringLiteral("ARALIK"));
    EXPECT_EQ(e->sifreKutusu()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(e->windowTitle().endsWith(QString::fromStdString(servis.sunucu() + "/ptsws/Service.asmx")));
    if (const char* png = std::getenv("QX_YPTS_PNG")) e->grab().save(QString::fromUtf8(png));

    // The current person's entries carry the name under the cursor.
    QTableView* v = e->personelIzgarasi();
    v->setCurrentIndex(p->index(1, 0));
    const QString ikinci = QString::fromStdString(p->kisi(1));
    bool bulundu = false;
    for (QAction* x : e->servisMenusu()->actions())
        bulundu = bulundu || x->text() == QStringLiteral("Yalnız  ") + ikinci + QStringLiteral("  EKLE");
    EXPECT_TRUE(bulundu) << ikinci.toStdString();
    if (const char* png = std::getenv("QX_YPTS_MENU_PNG")) {
        e->servisMenusu()->adjustSize();
        e->servisMenusu()->grab().save(QString::fromUtf8(png));
    }

    // Without the password nothing is sent.
    {
        ekran_testi::MesajKapatici k;
        e->guncelPersonel('E');
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("Kurum  Şifresi")));
        EXPECT_TRUE(servis.istekler().empty());
    }
    e->kullaniciKutusu()->setText(QStringLiteral("964700"));
    e->sifreKutusu()->setText(QStringLiteral("gizli"));
    v->setCurrentIndex(p->index(0, 0));
    for (int i = 0; i < 3; ++i) e->guncelPersonel('E');
    EXPECT_EQ(v->currentIndex().row(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hucre(p, i, "EDS"), QStringLiteral("E"));
    EXPECT_EQ(hucre(p, 3, "EDS"), QString());

    // Test mode: the test address, accepted calls leave no mark.
    e->testKutusu()->setChecked(true);
    EXPECT_TRUE(e->windowTitle().endsWith(QStringLiteral("/ptswstest/Service.asmx")));
    e->guncelPersonel('E');
    EXPECT_EQ(hucre(p, 3, "EDS"), QString());
    EXPECT_NE(servis.istekler().back().find("POST /ptswstest/Service.asmx"), std::string::npos);
    e->testKutusu()->setChecked(false);
    e->kurumGonder('E');
    EXPECT_EQ(hucre(e->kurumModeli(), 0, "EDS"), QStringLiteral("E"));

    // A typed figure is stored with a point; a bad one is refused naming the person.
    const int ekPuani = p->sutunSirasi("EkPuani");
    EXPECT_TRUE(p->setData(p->index(0, ekPuani), QStringLiteral("1,250.5"), Qt::EditRole));
    EXPECT_EQ(hucre(p, 0, "EkPuani"), QStringLiteral("1250.50"));
    {
        ekran_testi::MesajKapatici k;
        EXPECT_FALSE(p->setData(p->index(0, ekPuani), QStringLiteral("12x"), Qt::EditRole));
        QApplication::processEvents();
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("EkPuani")));
        EXPECT_TRUE(k.metinler[0].contains(QString::fromStdString(p->kisi(0))));
    }
    EXPECT_FALSE(p->flags(p->index(0, 2)) & Qt::ItemIsEditable);  // EDS

    // Enter walks the columns; from the last back to the identity number.
    v->setCurrentIndex(p->index(0, p->columnCount() - 1));
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(v->currentIndex().column(), p->sutunSirasi("TCKimlikNo"));
    EXPECT_EQ(v->currentIndex().row(), 0);

    // An earlier month is not filled from today's distribution; going back keeps the marks.
    e->ayListesi()->setCurrentIndex(10);
    EXPECT_EQ(p->rowCount(), 0);
    EXPECT_FALSE(kabuk_->veri().varMi("2026_11_PTSBil.DB"));
    e->ayListesi()->setCurrentIndex(11);
    ASSERT_EQ(p->rowCount(), 8);
    EXPECT_EQ(hucre(p, 0, "EDS"), QStringLiteral("E"));
    EXPECT_EQ(hucre(p, 0, "EkPuani"), QStringLiteral("1250.50"));

    // "Bu Personeli Sil" removes the row from the local table only after the question.
    {
        v->setCurrentIndex(p->index(7, 0));
        QTimer::singleShot(50, [] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->button(QMessageBox::Yes)->click();
        });
        e->personelSil();
    }
    EXPECT_EQ(p->rowCount(), 7);
}

// The distribution screen: a click on a column title sorts, each column carries its hint,
// and the exchange screen opened from it follows that order.
TEST_F(YptsEkraniTesti, DagitimBaslikSiralamasiVeIpuclari) {
    ui::DonerSermayeDialogu doner(*kabuk_);
    doner.show();
    QApplication::processEvents();
    ui::DonerIzgaraModeli* m = doner.model();
    QHeaderView* baslik = doner.izgara()->horizontalHeader();
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                      QPoint(baslik->sectionViewportPosition(1) + 5, baslik->height() / 2));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("AKIN"));
    EXPECT_EQ(m->data(m->index(7, 1), Qt::DisplayRole).toString(), QStringLiteral("YILDIRIM"));
    EXPECT_EQ(m->siralama(), "SoyAdi, Adi, Gorevi");
    int gun = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->sutunAlani(c) == "AkCalGunSay") gun = c;
    ASSERT_GE(gun, 0);
    EXPECT_TRUE(m->data(m->index(0, gun), Qt::ToolTipRole).toString().contains(QStringLiteral("Aktif çalışma gününü")));
    EXPECT_TRUE(m->data(m->index(0, 0), Qt::ToolTipRole).toString().contains(QStringLiteral("Ek Tazminatları")));

    DonerSecenekleri s = doner.secenekler();
    ui::YptsEkrani e(*kabuk_, s, donerKurumOku(kabuk_->bordro(), kDemoHastaneKlasoru), m->siralama(), &doner);
    EXPECT_EQ(e.personelModeli()->kisi(0), "Fatma AKIN");
}
