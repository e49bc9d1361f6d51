// The entry box on screen: keys typed over a selected text, as after a refused date or a
// double click on a word, and text dropped into the box.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include "ui/EkranOrtak.h"
#include "ui/controls/KontrollerQX.h"

using namespace qx;

namespace {

TEST(KontrolQX, SecimUzerineYazilanTus) {
    ekran_testi::uygulama();
    struct Vaka {
        giris::GirisSekli sekli;
        int ondalik;
        const char* metin;
        const char* tuslar;
        const char* beklenen;
    };
    const Vaka vakalar[] = {
        // A refused key leaves the selected text in place.
        {giris::GirisSekli::Sayi, 2, "1.234,50", "x", "1.234,50"},
        {giris::GirisSekli::Tarih, 0, "31.02.2007", "a", "31.02.2007"},
        {giris::GirisSekli::AdSoyad, 0, "Ali VELİ", "3", "Ali VELİ"},
        {giris::GirisSekli::Saat, 0, "24:00", "-", "24:00"},
        // A key the rules take replaces the selection.
        {giris::GirisSekli::Sayi, 2, "1.234,50", "75", "75"},
        {giris::GirisSekli::Tarih, 0, "31.02.2007", "0103", "01.03"},
        {giris::GirisSekli::Yuzdeli, 1, "% 12,5", "8", "% 8"},
        {giris::GirisSekli::AdSoyad, 0, "Ali VELİ", "ayten", "Ayten"},
    };
    for (const Vaka& v : vakalar) {
        QWidget p;
        auto* kutu = new ui::EditQX(&p);
        new ui::EditQX(&p);  // somewhere for Enter to move on to
        kutu->setGirisSekli(v.sekli);
        kutu->setOndalik(v.ondalik);
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        kutu->setFocus();
        kutu->setText(QString::fromUtf8(v.metin));
        kutu->selectAll();
        QTest::keyClicks(kutu, QString::fromUtf8(v.tuslar));
        EXPECT_EQ(kutu->text().toStdString(), v.beklenen) << v.metin << " + " << v.tuslar;
    }
}

// Text dragged into a box goes through the same rules as typed keys; a free-text box
// takes it as it is.
TEST(KontrolQX, BirakilanMetinKurallardanGecer) {
    ekran_testi::uygulama();
    struct Vaka {
        giris::GirisSekli sekli;
        const char* beklenen;
    };
    for (const Vaka& v : {Vaka{giris::GirisSekli::Sayi, "12,34"}, Vaka{giris::GirisSekli::Serbest, "1a2,345 TL"}}) {
        ui::EditQX kutu;
        kutu.setGirisSekli(v.sekli);
        kutu.setOndalik(2);
        kutu.show();
        QMimeData veri;
        veri.setText(QStringLiteral("1a2,345 TL"));
        QDropEvent birak(QPointF(2, 2), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject&>(kutu).event(&birak);  // as the drag and drop machinery hands it over
        EXPECT_EQ(kutu.text().toStdString(), v.beklenen);
    }
}

}  // namespace
