// The period panel stopped by the clerk while the rows are being carried.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DemoEkrani.h"
#include "demo/DemoKur.h"
#include "store/Depo.h"
#include "ui/DonemPaneli.h"

using namespace qx;

namespace {

class DonemPaneliTest : public qxtest::DemoEkranTesti {};

// Stopping undoes the whole pass, and the clerk is told so, not that one person failed.
TEST_F(DonemPaneliTest, DurdurulanGirisKimseyiSuclamazHicbirSeyDegistirmez) {
    // Enough rows for the panel to look at its stop button, all still in the month before.
    for (int i = 0; i < 60; ++i)
        kabuk_->veri().calistir(
            "INSERT INTO \"Per2026.DB\" (SiraNo, PerKodu, Ay, Yil, Durum, Adi, SoyAdi) "
            "VALUES (:S, :K, :Ay, :Yil, 'Evet', 'Ek', 'Kişi')",
            {{"S", Deger(500 + i)},
             {"K", Deger(500 + i)},
             {"Ay", Deger(kDemoAyi - 1)},
             {"Yil", Deger(kDemoYili)}});
    const auto eskiAydakiler = [&] {
        return kabuk_->veri()
            .sorgu("SELECT count(*) FROM \"Per2026.DB\" WHERE Ay = " + std::to_string(kDemoAyi - 1))
            .satirlar[0][0]
            .tamsayi();
    };
    ASSERT_EQ(eskiAydakiler(), 60);

    ui::DonemPaneli p(*kabuk_);
    p.show();
    // The clerk presses "Durdur" as soon as the pass lets the screen breathe.
    QTimer durdurucu;
    durdurucu.setInterval(0);
    QObject::connect(&durdurucu, &QTimer::timeout, [&] {
        if (auto* ilerleme = p.findChild<QProgressDialog*>()) ilerleme->cancel();
    });
    durdurucu.start();
    ekran_testi::MesajKapatici kapatici;
    QTest::mouseClick(p.tamamDugmesi(), Qt::LeftButton);
    durdurucu.stop();

    ASSERT_EQ(kapatici.metinler.size(), 1);
    EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("durduruldu"))) << kapatici.metinler[0].toStdString();
    EXPECT_FALSE(kapatici.metinler[0].contains(QStringLiteral("Personel kodu")))
        << kapatici.metinler[0].toStdString();
    EXPECT_FALSE(kabuk_->donem().has_value());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(eskiAydakiler(), 60);
}

}  // namespace
