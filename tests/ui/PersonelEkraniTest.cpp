// The personnel record screen and the entry controls, offscreen: F8 opens a new record with
// the defaults, typed keys go through the entry rules, "&KAYDET" writes the row that the
// list and the next payroll then show, "&VAZGEÇ" changes nothing, previous/next walk the
// list. With QX_EKRAN_RESMI=DIR the screens are also saved as pictures there.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "ui/EkranOrtak.h"
#include "demo/DemoKur.h"
#include "ortak/DemoDonemi.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "personnel/PersonelKaydi.h"
#include "report/model/Belge.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/AnaPencere.h"
#include "ui/PersonelModeli.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/personnel/PersonelEkrani.h"

namespace fs = std::filesystem;
using namespace qx;
using ekran_testi::MesajKapatici;
using ekran_testi::uygulama;

namespace {

class PersonelEkraniTest : public ::testing::Test {
  protected:
    QApplication& app_ = uygulama();
    qxtest::DemoDonemi demo_{"qxuiper"};
    fs::path& kok_ = demo_.kok;
    std::unique_ptr<Kabuk>& kabuk_ = demo_.kabuk;

    std::vector<std::vector<Deger>> dokum() {
        return kabuk_->veri().sorgu("SELECT * FROM \"Per2026.DB\" ORDER BY rowid").satirlar;
    }
    // The modal record screen once it is open, handed to `islem`.
    static void ekranAcilinca(const std::function<void(ui::PersonelEkrani&)>& islem, bool* calisti) {
        // Posted, not timed: inside a timer's callback the glib event loop runs no other
        // timer, and the message boxes are answered by one.
        QMetaObject::invokeMethod(
            qApp,
            [islem, calisti] {
                auto* e = qobject_cast<ui::PersonelEkrani*>(QApplication::activeModalWidget());
                if (!e) return;
                *calisti = true;
                islem(*e);
            },
            Qt::QueuedConnection);
    }

};

// Key presses carrying the characters, Turkish letters included (QTest::keyClicks takes
// ASCII only).
void tusla(QWidget* w, const QString& metin) {
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, c.isLetter() ? c.toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, c.isLetter() ? c.toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

// Types into a field and presses Enter, as the clerk moves through the screen.
void yaz(ui::PersonelEkrani& e, const char* alan, const QString& metin) {
    QWidget* w = e.alan(alan);
    ASSERT_NE(w, nullptr) << alan;
    w->setFocus(Qt::TabFocusReason);
    if (auto* k = qobject_cast<QLineEdit*>(w)) k->selectAll();  // typing replaces the old value
    tusla(w, metin);
    QTest::keyClick(w, Qt::Key_Return);
}

QString metin(ui::PersonelEkrani& e, const char* alan) {
    auto* k = qobject_cast<QLineEdit*>(e.alan(alan));
    return k ? k->text() : QStringLiteral("<yok>");
}

// The window active and `odak` focused, so the picture shows the entry colours.
void resimKaydet(ui::PersonelEkrani& w, const char* ad, const char* odak) {
    const QByteArray klasor = qgetenv("QX_EKRAN_RESMI");
    if (klasor.isEmpty()) return;
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
    w.alan(odak)->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    w.grab().save(QString::fromLocal8Bit(klasor) + "/" + ad + ".png");
}

TEST_F(PersonelEkraniTest, F8YeniKisiKlavyeyleEklenirBordroyaGirer) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    w.activateWindow();
    w.liste()->setFocus();
    const int once = w.model()->rowCount();

    bool calisti = false;
    ekranAcilinca(
        [](ui::PersonelEkrani& e) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            personel::PersonelKaydi& k = e.kayit();
            EXPECT_TRUE(k.yeniMi());
            // The defaults and the open period.
            EXPECT_EQ(k.satir().tamsayi("Ay"), kDemoAyi);
            EXPECT_EQ(k.satir().tamsayi("Yil"), kDemoYili);
            EXPECT_EQ(metin(e, "CalGun"), "30");
            EXPECT_EQ(metin(e, "Durum"), "Evet");
            EXPECT_EQ(metin(e, "SakatDer"), "Yok");
            EXPECT_EQ(metin(e, "AileYarVar"), "Yok");
            EXPECT_EQ(metin(e, "IlkGiris"), "Hayır");
            EXPECT_EQ(e.focusWidget(), e.alan("SiraNo"));

            // The focused box is painted in the entry colours.
            yaz(e, "Adi", "zehra nur");
            ui::EditQX* soyadi = e.kutu("SoyAdi");
            soyadi->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(soyadi->palette().color(QPalette::Base), soyadi->girisArkaRengi());
            EXPECT_TRUE(soyadi->font().bold());
            tusla(soyadi, "çakır");
            EXPECT_TRUE(e.yardimPaneli()->text().contains(QStringLiteral("Soyadı")))
                << e.yardimPaneli()->text().toStdString();
            QTest::keyClick(soyadi, Qt::Key_Return);
            EXPECT_NE(soyadi->palette().color(QPalette::Base), soyadi->girisArkaRengi());
            EXPECT_EQ(metin(e, "Adi"), "Zehra Nur");
            EXPECT_EQ(metin(e, "SoyAdi"), "ÇAKIR");

            yaz(e, "Gorevi", "memur");
            yaz(e, "MedeniHali", "b");
            yaz(e, "Kidemi", "1");
            yaz(e, "MaDerece", "9");
            yaz(e, "MaKademe", "1");
            // The indicator follows grade and step; the pension grade is copied.
            EXPECT_EQ(metin(e, "MaGosterge"), "620");
            EXPECT_EQ(metin(e, "MuDerece"), "9");
            EXPECT_EQ(metin(e, "MuGosterge"), "620");
            yaz(e, "YanOdTaz", "800");
            {
                // Without a start date the record is refused and stays open.
                MesajKapatici kapatici;
                QTest::mouseClick(e.kaydetDugmesi(), Qt::LeftButton);
                QTest::qWait(100);
                ASSERT_EQ(kapatici.metinler.size(), 1);
                EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("İşe Giriş Tarihi")));
            }
            EXPECT_TRUE(e.isVisible());
            e.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            yaz(e, "IseGirTar", "01092025");
            EXPECT_EQ(metin(e, "IseGirTar"), "01.09.2025");
            resimKaydet(e, "personel-yeni", "MaEkGosterge");
            MesajKapatici kapatici;
            QTest::mouseClick(e.kaydetDugmesi(), Qt::LeftButton);
            EXPECT_TRUE(kapatici.metinler.isEmpty()) << kapatici.metinler.join("\n").toStdString();
            if (e.isVisible()) e.reject();
        },
        &calisti);
    QTest::keyClick(w.liste(), Qt::Key_F8);
    ASSERT_TRUE(calisti);

    // The main list shows the new person, selected.
    EXPECT_EQ(w.model()->rowCount(), once + 1);
    const QModelIndex i = w.liste()->currentIndex();
    ASSERT_TRUE(i.isValid());
    EXPECT_EQ(w.model()->data(w.model()->index(i.row(), ui::PersonelModeli::Adi), Qt::DisplayRole).toString(), "Zehra Nur");
    const int64_t kod = w.model()->perKodu(i.row());

    // The next payroll pays the person: indicator 620 x coefficient, the grade's net under
    // December 2026's law (the additional payment 22.157,36 in it, the minimum-wage exemptions
    // taken off the tax and stamp duty).
    Hesapla motor(kabuk_->parametreler());
    motor.AylikVarsayilanlar();
    BordroModuAyarla(motor, BordroModu::Aylik);
    const MaasBordrosuSonucu b =
        MaasBordrosuHazirla(kabuk_->veri(), kabuk_->parametreler(), kDemoAyi, kDemoYili, motor);
    const std::string metinBelge = rapor::belgeMetni(b.belge);
    EXPECT_NE(metinBelge.find("Zehra Nur ÇAKIR"), std::string::npos);
    Imlec c(kabuk_->veri(), "Per2026.DB", "PerKodu = " + std::to_string(kod));
    EXPECT_DOUBLE_EQ(c.sayi("MaGosterge"), 620);
    EXPECT_NEAR(c.sayi("NetMaas"), 42715.61, 0.001);
    EXPECT_NE(metinBelge.find("42.715,61"), std::string::npos);
}

TEST_F(PersonelEkraniTest, VazgecTabloyuDegistirmezOncekiSonrakiListeSirasi) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    w.activateWindow();
    w.liste()->setFocus();
    w.liste()->setCurrentIndex(w.model()->index(0, 1));
    const auto once = dokum();
    const int64_t ilk = w.model()->perKodu(0), ikinci = w.model()->perKodu(1);

    bool calisti = false;
    ekranAcilinca(
        [&](ui::PersonelEkrani& e) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            EXPECT_EQ(e.kayit().perKodu(), ilk);
            yaz(e, "Adi", "Başka");
            yaz(e, "MaKademe", "9");
            EXPECT_EQ(metin(e, "Adi"), "Başka");
            QTest::mouseClick(e.vazgecDugmesi(), Qt::LeftButton);
            EXPECT_NE(metin(e, "Adi"), "Başka");

            // A wrong identity number is refused with a message and not taken.
            {
                MesajKapatici kapatici;
                ui::EditQX* tc = e.kutu("TcKimNo");
                const QString eski = tc->text();
                tc->setFocus(Qt::TabFocusReason);
                tc->selectAll();
                QTest::keyClicks(tc, "12345678901");
                QTest::keyClick(tc, Qt::Key_Return);
                QTest::qWait(100);
                ASSERT_EQ(kapatici.metinler.size(), 1);
                EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("T.C. Kimlik No hatalı")));
                EXPECT_EQ(e.focusWidget(), tc);
                EXPECT_EQ(QString::fromStdString(e.kayit().satir().metin("TcKimNo")), eski);
            }
            QTest::mouseClick(e.vazgecDugmesi(), Qt::LeftButton);

            EXPECT_FALSE(e.oncekiDugmesi()->isEnabled());
            EXPECT_EQ(e.oncekiDugmesi()->text(), QStringLiteral("Önceki Personel"));
            EXPECT_EQ(e.sonrakiDugmesi()->text(), QStringLiteral("Sonraki Personel"));
            QTest::mouseClick(e.sonrakiDugmesi(), Qt::LeftButton);
            EXPECT_EQ(e.kayit().perKodu(), ikinci);
            QTest::mouseClick(e.oncekiDugmesi(), Qt::LeftButton);
            EXPECT_EQ(e.kayit().perKodu(), ilk);
            resimKaydet(e, "personel-ogretmen", "SoyAdi");
            QTest::mouseClick(e.kapatDugmesi(), Qt::LeftButton);
        },
        &calisti);
    QTest::keyClick(w.liste(), Qt::Key_Return);  // Enter opens the current person
    ASSERT_TRUE(calisti);
    const auto sonra = dokum();
    ASSERT_EQ(once.size(), sonra.size());
    for (std::size_t i = 0; i < once.size(); ++i) EXPECT_TRUE(once[i] == sonra[i]) << "satır " << i;
}

TEST_F(PersonelEkraniTest, YeniSistemPersoneliVeBankaSecimi) {
    // A post-2008 staff member under the general payroll with two salary banks.
    {
        Depo bordro(Klasorler(kok_).bordroKlasoru());
        bordro.calistir("UPDATE \"BnSnEdOn.DB\" SET BankaSayisi = 2");
    }
    kabuk_->parametreler().BankaSayisi = 2;
    kabuk_->parametreler().BordroTuru = "GN";
    Imlec c(kabuk_->veri(), "Per2026.DB", "IseGirTar >= '2008-10-01' And Gorevi <> 'Öğretmen'");
    ASSERT_FALSE(c.bosMu());
    ui::PersonelEkrani e(*kabuk_, kPersonelListeFiltresi, c.tamsayi("PerKodu"));
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    EXPECT_EQ(e.alan("IlksanVar"), nullptr);  // teachers' fund only in "ME"
    ASSERT_NE(e.alan("BankaAdi"), nullptr);
    yaz(e, "BankaAdi", "x");  // not a bank letter: nothing changes
    const QString banka = metin(e, "BankaAdi");
    yaz(e, "BankaAdi", "b");
    EXPECT_EQ(metin(e, "BankaAdi"), "B");
    EXPECT_NE(banka, "X");
    e.kutu("Kidemi")->setFocus(Qt::TabFocusReason);
    resimKaydet(e, "personel-yeni-sistem", "Kidemi");
    QTest::mouseClick(e.kapatDugmesi(), Qt::LeftButton);
}

TEST(KontrollerQX, GirisKutusuVeParlama) {
    uygulama();
    QWidget p;
    auto* a = new ui::EditQX(&p);
    auto* b = new ui::EditQX(&p);
    a->setGirisSekli(giris::GirisSekli::Yuzdeli);
    a->setOndalik(1);
    EXPECT_EQ(a->text(), "% ");
    b->setGirisSekli(giris::GirisSekli::Saat);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    a->setFocus();
    QTest::keyClicks(a, "12,55x");
    EXPECT_EQ(a->text(), "% 12,5");
    EXPECT_DOUBLE_EQ(a->girilenSayi(), 0.125);
    a->setGirilenSayi(0.5);
    EXPECT_EQ(a->text(), "% 50,0");

    {
        MesajKapatici kapatici;
        b->setFocus();
        QTest::keyClicks(b, "9:25");
        a->setFocus(Qt::TabFocusReason);  // leaving a wrong time takes the focus back
        QTest::qWait(100);
        ASSERT_EQ(kapatici.metinler.size(), 1);
        EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("Girilen Saat Hatalı")));
        EXPECT_EQ(p.focusWidget(), b);
    }

    ui::LabelQX et(QStringLiteral("Bordro"));
    et.setParlama(true);
    const QColor renk = et.palette().color(QPalette::WindowText);
    et.parlama()->baslat();
    EXPECT_EQ(et.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(et.font().underline());
    et.parlama()->bitir();
    EXPECT_EQ(et.palette().color(QPalette::WindowText), renk);
    EXPECT_FALSE(et.font().underline());

    // Only documents and folders the program names are opened; programs never.
    EXPECT_TRUE(giris::belgeAcilabilirMi(fs::temp_directory_path().string()));
    EXPECT_FALSE(giris::belgeAcilabilirMi("/bin/sh"));
    EXPECT_FALSE(giris::belgeAcilabilirMi(""));
}

}  // namespace
