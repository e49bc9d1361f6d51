// The settings screens and the health deduction screens on a demo root, offscreen: the
// coefficient screen's recomputations reaching the next calculation, refused values, the
// payroll type, the list settings, a medicine line reaching Kesinti6 through "Kesintilere
// Aktar" and the payroll and bank file taking it once, co-payments, and a name with a
// quote in the person search.
//
// With QX_EKRAN_KLASORU set, the screens are saved there as PNG files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "bankfiles/MaasBankaDosyasi.h"
#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "health/Eczane.h"
#include "health/IlacKesintisi.h"
#include "health/MuayeneKatilimPayi.h"
#include "payroll/MaasBordrosu.h"
#include "settings/AyarAlanlari.h"
#include "settings/ListeAyari.h"
#include "settings/ParametreYukle.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"
#include "ui/AnaPencere.h"
#include "ui/health/IlacDialogu.h"
#include "ui/health/MuayeneDialogu.h"
#include "ui/settings/AyarDialogu.h"
#include "ui/settings/ListeAyarDialogu.h"
#include "ui/EkranOrtak.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

using ekran_testi::uygulama;

// The message boxes a screen opens, answered and kept.
struct Mesajlar : ekran_testi::MesajKapatici {
    QString hepsi() const { return metinler.join("\n"); }
};

// Runs `is` on the modal dialog that the next call opens.
template <class D>
void acilincaYap(std::function<void(D&)> is) {
    QTimer::singleShot(30, [is] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        is(*d);
    });
}

void resimKaydet(QWidget& w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
    if (klasor.isEmpty()) return;
    w.show();
    QApplication::processEvents();
    w.grab().save(QString::fromUtf8(klasor) + "/" + ad + ".png");
}

void yaz(QWidget* kutu, const QString& metin) {
    ASSERT_NE(kutu, nullptr);
    auto* e = qobject_cast<QLineEdit*>(kutu);
    ASSERT_NE(e, nullptr);
    e->setText(metin);
}

QString metin(QWidget* kutu) {
    auto* e = qobject_cast<QLineEdit*>(kutu);
    return e ? e->text() : QString();
}

class AyarSaglikTest : public ::testing::Test {
protected:
    void SetUp() override {
        uygulama();
        kok_ = fs::temp_directory_path() /
               ("qxui-ayar-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        demoKur(kok_);
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    }
    void TearDown() override {
        kabuk_.reset();
        fs::remove_all(kok_);
    }
    Parametreler tablodan() {
        return parametreleriYukle(kabuk_->bordro(), kabuk_->KurumKlasoru());
    }
    std::string per() const { return kabuk_->donem()->PerTabloAdi; }
    double alan(int perKodu, const char* ad) {
        return Imlec(kabuk_->veri(), per(), "PerKodu = " + std::to_string(perKodu)).sayi(ad);
    }
    // The month's payroll run with its results saved, as the payroll screen does it.
    void bordroyuKaydet() {
        Hesapla motor(kabuk_->parametreler());
        motor.AylikVarsayilanlar();
        BordroModuAyarla(motor, BordroModu::Aylik);
        MaasBordrosuSecenekleri s;
        s.odemeEmriDoldur = false;
        MaasBordrosuHazirla(kabuk_->veri(), kabuk_->parametreler(), kDemoAyi, kDemoYili, motor, s);
    }
    // What the bank file pays the person with the paymaster deduction switched on.
    double bankayaGiden(int perKodu) {
        MaasBankaSecenekleri s;
        s.ay = kDemoAyi;
        s.yil = kDemoYili;
        s.kesinti = true;
        Imlec c(kabuk_->veri(), per(), "PerKodu = " + std::to_string(perKodu));
        return maasTutari(c, s, mutemetKesintisiHesabi(kabuk_->parametreler())).net();
    }

    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

TEST_F(AyarSaglikTest, KatsayiEkraniYenidenHesaplarVeSonrakiHesapYeniKatsayiyiKullanir) {
    ui::AnaPencere w(*kabuk_);
    Mesajlar m;
    const double netOnce = [&] {
        Hesapla motor(kabuk_->parametreler());
        motor.AylikVarsayilanlar();
        motor.Ay = kDemoAyi;
        motor.Yil = kDemoYili;
        motor.MaasHesapla(Imlec(kabuk_->veri(), per(), "PerKodu = 1"));
        return motor.Sonuc.NetMaas;
    }();
    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        resimKaydet(d, "katsayilar");
        yaz(d.kutu("EnYukMemGos"), "9000");
        d.birak("EnYukMemGos");
        yaz(d.kutu("KatSayi"), "0,05");
        EXPECT_TRUE(d.birak("KatSayi"));
        EXPECT_EQ(metin(d.kutu("EnYukMemAyl")), "450");
        EXPECT_EQ(metin(d.kutu("MakamTazEY")), "375");
        EXPECT_EQ(metin(d.kutu("OzelHizTazEY")), "1638,75");
        EXPECT_EQ(metin(d.kutu("FazCalUcrEY")), "166,25");
        // The highest salary follows KatSayi x EnYukMemGos: 0.05 x 24691.4 = 1234.57.
        yaz(d.kutu("EnYukMemGos"), "24691,4");
        EXPECT_TRUE(d.birak("EnYukMemGos"));
        EXPECT_EQ(metin(d.kutu("EnYukMemAyl")), "1234,57");
        yaz(d.kutu("EmKesBirOran"), "20");
        EXPECT_TRUE(d.birak("EmKesBirOran"));
        EXPECT_EQ(metin(d.kutu("EmKesBirTut")), "246,91");
        d.accept();
    });
    w.ayarEkrani(AyarEkraniTuru::KatSayi);
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
    // Saved, and reloaded into the running program.
    EXPECT_DOUBLE_EQ(tablodan().KatSayi, 0.05);
    EXPECT_DOUBLE_EQ(kabuk_->parametreler().KatSayi, 0.05);
    EXPECT_DOUBLE_EQ(kabuk_->parametreler().EmKes[0].tutar, 246.91);
    Hesapla motor(kabuk_->parametreler());
    motor.AylikVarsayilanlar();
    motor.Ay = kDemoAyi;
    motor.Yil = kDemoYili;
    motor.MaasHesapla(Imlec(kabuk_->veri(), per(), "PerKodu = 1"));
    EXPECT_LT(motor.Sonuc.NetMaas, netOnce * 0.6);  // the new coefficient, without a restart
}

TEST_F(AyarSaglikTest, ReddedilenDegerMesajVerirTabloDegismez) {
    Mesajlar m;
    const double once = tablodan().KatSayi;
    {
        ui::AyarDialogu d(*kabuk_, AyarEkraniTuru::KatSayi);
        d.show();
        yaz(d.kutu("KatSayi"), "abc");
        EXPECT_FALSE(d.birak("KatSayi"));
        ASSERT_FALSE(m.metinler.isEmpty());
        EXPECT_TRUE(m.metinler.last().contains("Maaş  Katsayısı")) << m.hepsi().toStdString();
        // Closing with the refused value: the screen stays open, the table unchanged.
        d.done(QDialog::Accepted);
        EXPECT_TRUE(d.isVisible());
        EXPECT_DOUBLE_EQ(tablodan().KatSayi, once);
        // A negative rate and descending brackets on the tax screen.
        ui::AyarDialogu v(*kabuk_, AyarEkraniTuru::Vergi);
        v.show();
        resimKaydet(v, "vergi");
        yaz(v.kutu("GelVerBirOran"), "-15");
        EXPECT_FALSE(v.birak("GelVerBirOran"));
        EXPECT_TRUE(m.metinler.last().contains("eksi")) << m.hepsi().toStdString();
        yaz(v.kutu("GelVerBirOran"), "15");
        yaz(v.kutu("GelVerIkiLim"), "1000");
        v.done(QDialog::Accepted);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(m.metinler.last().contains("kaydedilemedi")) << m.hepsi().toStdString();
        EXPECT_TRUE(m.metinler.last().contains("2. Dilim")) << m.hepsi().toStdString();
        EXPECT_DOUBLE_EQ(tablodan().GelVerIkiLim, 400000);
        // Mended, it saves and closes.
        yaz(v.kutu("GelVerIkiLim"), "400000");
        v.done(QDialog::Accepted);
        EXPECT_FALSE(v.isVisible());
    }
}

TEST_F(AyarSaglikTest, BordroTuruHemenUygulanirSendikaVeOnayEkranlari) {
    ui::AnaPencere w(*kabuk_);
    Mesajlar m;
    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        resimKaydet(d, "diger");
        QAbstractButton* ad = d.findChild<QAbstractButton*>("BordroTuruAD");
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(d.findChild<QAbstractButton*>("BordroTuruOR")->isVisible());
        ad->click();
        // Asking for a password needs one; it is stored as a hash only.
        qobject_cast<QCheckBox*>(d.kutu("SifreSor"))->setChecked(true);
        EXPECT_TRUE(d.sifreKutusu()->isVisible());
        d.sifreKutusu()->setText("gizli1");
        d.accept();
    });
    QAction* fazlaMesai = w.komut(QStringLiteral("Fazla Mesai Ücret Bordrosu ( Orm.İşl.Md. )"));
    ASSERT_NE(fazlaMesai, nullptr);
    EXPECT_FALSE(fazlaMesai->isEnabled());  // the demo is an education payroll
    w.ayarEkrani(AyarEkraniTuru::Diger);
    EXPECT_EQ(kabuk_->parametreler().BordroTuru, "AD");
    EXPECT_TRUE(fazlaMesai->isEnabled());
    EXPECT_TRUE(kabuk_->parametreler().SifreSor);
    const auto r = kabuk_->bordro().sorgu("SELECT ProgKulSifresi FROM \"SabitBil.DB\"");
    EXPECT_NE(r.deger(0, "ProgKulSifresi").metin(), "gizli1");
    EXPECT_TRUE(kabuk_->sifreDene("gizli1"));

    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        d.findChild<QAbstractButton*>("BordroTuruME")->click();
        d.accept();
    });
    w.ayarEkrani(AyarEkraniTuru::Diger);
    EXPECT_FALSE(fazlaMesai->isEnabled());

    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        resimKaydet(d, "sendikalar");
        yaz(d.kutu("SendikaAdiB"), "Eğitim-Bir-Sen");
        yaz(d.kutu("SenKesOrB"), "1,25");
        d.accept();
    });
    w.ayarEkrani(AyarEkraniTuru::Sendika);
    EXPECT_EQ(kabuk_->parametreler().SendikaAdi[1], "Eğitim-Bir-Sen");
    EXPECT_DOUBLE_EQ(kabuk_->parametreler().SenKesOr[1], 1.25);

    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        resimKaydet(d, "onay");
        // The institution's names show whole, not cut at the box's edge.
        for (const char* ad : {"DaireAdi", "BankaAdi", "KurumAdi", "SaymanlikAdi"}) {
            auto* e = qobject_cast<QLineEdit*>(d.kutu(ad));
            ASSERT_NE(e, nullptr) << ad;
            EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << ad;
        }
        yaz(d.kutu("DuzenMemur"), "Ali VELİ");
        d.accept();
    });
    w.ayarEkrani(AyarEkraniTuru::Onay);
    EXPECT_EQ(kabuk_->parametreler().DuzenMemur, "Ali VELİ");
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
}

TEST_F(AyarSaglikTest, EnterSonrakiKutuyaGecerOdaktakiKutuRenklenirBankalarMenusuGelir) {
    ui::AnaPencere w(*kabuk_);
    QAction* bankalar = w.komut(QStringLiteral("Maaş Alınan Bankalar"));
    ASSERT_NE(bankalar, nullptr);
    EXPECT_FALSE(bankalar->isVisible());  // one salary bank in the demo
    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        QWidget* sayi = d.kutu("BankaSayisi");
        d.activateWindow();
        sayi->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), sayi);
        EXPECT_TRUE(sayi->styleSheet().contains("#800000")) << sayi->styleSheet().toStdString();
        yaz(sayi, "2");
        QTest::keyClick(sayi, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), sayi);  // Enter moves on
        EXPECT_TRUE(sayi->styleSheet().isEmpty());      // its own colours back on leaving
        d.accept();
    });
    w.ayarEkrani(AyarEkraniTuru::Diger);
    EXPECT_EQ(kabuk_->parametreler().BankaSayisi, 2);
    EXPECT_TRUE(bankalar->isVisible());
    acilincaYap<ui::AyarDialogu>([](ui::AyarDialogu& d) {
        EXPECT_EQ(d.windowTitle(), "   Maaş Alınan Bankalar...");
        yaz(d.kutu("BankaB"), "Vakıfbank");
        d.accept();
    });
    bankalar->trigger();
    EXPECT_EQ(kabuk_->parametreler().Banka[1], "Vakıfbank");
}

TEST_F(AyarSaglikTest, ListeAyarlariYeniListeyeSatirAcar) {
    ui::ListeAyarDialogu d(kabuk_->bordro(), "YeniLs", "Yeni Liste", false);
    EXPECT_EQ(d.windowTitle(), "       Yeni Liste  Liste Ayarları");
    EXPECT_EQ(d.sigdir()->value(), 0);
    EXPECT_FALSE(d.herAy()->isVisibleTo(&d));
    d.sigdir()->setValue(-20);
    EXPECT_EQ(d.sigdirEtiketi()->text(), " %  -20 Küçült");
    d.kopya()->setValue(2);
    d.kaydetCik();
    const ListeAyari a = ListeAyariAc(kabuk_->bordro(), "YeniLs");
    EXPECT_EQ(a.Sigdir, -20);
    EXPECT_EQ(a.KopyaSayisi, 2);
}

TEST_F(AyarSaglikTest, IlacSatiriKesintilereAktarilirBordroBirKezKeserBankaTekrarAlmaz) {
    Mesajlar m;
    const int kisi = 3;
    // The month's payroll and bank amount before the medicine line.
    bordroyuKaydet();
    const double netOnce = alan(kisi, "NetMaasi");
    const double bankaOnce = bankayaGiden(kisi);
    const double kesinti6Once = alan(kisi, "Kesinti6");
    int64_t gosterilen = 0;
    {
        ui::IlacDialogu d(*kabuk_, [&](int64_t k) { gosterilen = k; });
        d.show();
        QTableWidget* t = d.satirlar();
        const int yeni = t->rowCount() - 1;
        t->setCurrentCell(yeni, 1);
        const std::string soyadi = Imlec(kabuk_->veri(), per(), "PerKodu = 3").metin("SoyAdi");
        const QString ara = QString::fromStdString(soyadi).left(3);
        QTest::keyClicks(t, ara.left(1));
        ASSERT_TRUE(d.kisiListesi()->isVisible());
        QTest::keyClicks(d.kisiListesi(), ara.mid(1));
        EXPECT_EQ(d.aramaMetni(), ara);
        ASSERT_GT(d.kisiListesi()->count(), 0);
        for (int i = 0; i < d.kisiListesi()->count(); ++i)
            if (d.kisiListesi()->item(i)->data(Qt::UserRole).toLongLong() == kisi)
                d.kisiListesi()->setCurrentRow(i);
        QTest::keyClick(d.kisiListesi(), Qt::Key_Return);
        EXPECT_FALSE(d.kisiListesi()->isVisible());
        ASSERT_EQ(d.kayitlar().size(), 2u);  // the demo's line and the new one
        EXPECT_EQ(d.kayitlar()[1].EPerKodu, kisi);
        EXPECT_EQ(d.kayitlar()[1].Ay, kDemoAyi);
        // Taking the person opened the amount's editor: the clerk types the amount.
        auto* editor = t->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "100,40");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(30);
        ASSERT_DOUBLE_EQ(d.kayitlar()[1].IlacTutari, 100.40);
        EXPECT_EQ(t->currentRow(), yeni + 1);  // on to the next line, same column
        t->setCurrentCell(yeni, 2);
        EXPECT_EQ(gosterilen, kisi);  // the main list follows the line
        EXPECT_TRUE(d.kisiBilgisi()->text().contains("100,40")) << d.kisiBilgisi()->text().toStdString();
        resimKaydet(d, "ilac");
        EXPECT_DOUBLE_EQ(alan(kisi, "Kesinti6"), kesinti6Once);  // not before the transfer
        EXPECT_EQ(d.kesintilereAktar(true), 1);
    }
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
    EXPECT_DOUBLE_EQ(alan(kisi, "Kesinti6"), 100.40);
    // The payroll deducts it once; the bank file with the deduction switch does not take
    // it a second time.
    bordroyuKaydet();
    EXPECT_NEAR(netOnce - alan(kisi, "NetMaasi"), 100.40 - kesinti6Once, 0.001);
    EXPECT_NEAR(bankaOnce - bankayaGiden(kisi), 100.40 - kesinti6Once, 0.001);
}

TEST_F(AyarSaglikTest, EczaneTablosuYeniEczaneyiKelimeBasiBuyukKaydeder) {
    Mesajlar m;
    ui::IlacDialogu d(*kabuk_, {});
    d.show();
    d.eczaneleriGoster();
    QTableWidget* e = d.eczaneler();
    const int yeni = e->rowCount() - 1;
    e->item(yeni, 0)->setText("yeni hayat eczanesi");
    QTest::qWait(30);
    e->item(yeni, 1)->setText("ali veli");
    QTest::qWait(30);
    d.eczaneleriKapat();
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
    const auto v = Eczaneler(kabuk_->bordro());
    ASSERT_EQ(static_cast<int>(v.size()), yeni + 1);
    EXPECT_EQ(v.back().EczaneAdi, "Yeni Hayat Eczanesi");
    EXPECT_EQ(v.back().EczaciAdi, "Ali Veli");
    EXPECT_GE(d.eczaneSecimi()->findText("Yeni Hayat Eczanesi"), 0);
    resimKaydet(d, "ilac-eczaneler");
}

TEST_F(AyarSaglikTest, EczaneTablosuReddedileniKorurYeniSatirSecilenEczaneyiGosterir) {
    Mesajlar m;
    ui::IlacDialogu d(*kabuk_, {});
    d.show();
    // The line being typed shows the pharmacy it will take, as the box changes.
    QTableWidget* t = d.satirlar();
    const int yeniSatir = t->rowCount() - 1;
    t->setCurrentCell(yeniSatir, 1);
    ASSERT_GE(d.eczaneSecimi()->count(), 2);
    const int diger = d.eczaneSecimi()->currentIndex() == 0 ? 1 : 0;
    d.eczaneSecimi()->setCurrentIndex(diger);
    EXPECT_EQ(t->item(yeniSatir, 0)->text(), d.eczaneSecimi()->itemText(diger));

    // A refused row keeps what was typed, and TAMAM keeps the grid open over it.
    d.eczaneleriGoster();
    QTableWidget* e = d.eczaneler();
    const int yeni = e->rowCount() - 1;
    e->setCurrentCell(yeni, 2);
    e->item(yeni, 2)->setText("4810099999");  // no name yet: the row waits for it
    QTest::qWait(30);
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
    d.eczaneleriKapat();
    EXPECT_EQ(m.metinler.size(), 1);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->item(yeni, 2)->text(), "4810099999");
    e->item(yeni, 0)->setText("deniz eczanesi");
    QTest::qWait(30);
    const QString uzun(40, QChar('7'));
    e->item(yeni, 4)->setText(uzun);  // longer than the account number's column
    QTest::qWait(30);
    EXPECT_EQ(m.metinler.size(), 2);
    EXPECT_EQ(e->item(yeni, 4)->text(), uzun);
    e->item(yeni, 4)->setText("12345");
    QTest::qWait(30);
    d.eczaneleriKapat();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(m.metinler.size(), 2) << m.hepsi().toStdString();
    const auto v = Eczaneler(kabuk_->bordro());
    EXPECT_EQ(v.back().EczaneAdi, "Deniz Eczanesi");
    EXPECT_EQ(v.back().EczVergiNo, "4810099999");
    EXPECT_EQ(v.back().EczBanHesNo, "12345");
}

TEST_F(AyarSaglikTest, TirnakliAdAramasiHatasizVeKatilimPayi) {
    {
        Imlec c(kabuk_->veri(), per(), "PerKodu = 5");
        c.duzenle();
        c.yaz("SoyAdi", "D'ANGELO");
        c.kaydet();
    }
    Mesajlar m;
    ui::MuayeneDialogu d(*kabuk_, {});
    d.show();
    QTableWidget* t = d.satirlar();
    const int yeni = t->rowCount() - 1;
    t->setCurrentCell(yeni, 1);
    QTest::keyClick(t, 'X');  // Escape closes the list, back in the first column
    ASSERT_TRUE(d.kisiListesi()->isVisible());
    QTest::keyClick(d.kisiListesi(), Qt::Key_Escape);
    EXPECT_FALSE(d.kisiListesi()->isVisible());
    EXPECT_TRUE(d.aramaMetni().isEmpty());
    EXPECT_EQ(t->currentRow(), yeni);
    EXPECT_EQ(t->currentColumn(), 0);
    t->setCurrentCell(yeni, 1);
    QTest::keyClick(t, 'D');  // opens the person list, which takes the next keys
    ASSERT_TRUE(d.kisiListesi()->isVisible());
    QTest::keyClicks(d.kisiListesi(), "'A");
    EXPECT_EQ(d.aramaMetni(), "D'A");
    ASSERT_EQ(d.kisiListesi()->count(), 1);
    QTest::keyClick(d.kisiListesi(), Qt::Key_Return);
    EXPECT_TRUE(m.metinler.isEmpty()) << m.hepsi().toStdString();
    ASSERT_GE(d.kayitlar().size(), 2u);
    const int satir = static_cast<int>(d.kayitlar().size()) - 1;
    EXPECT_EQ(d.kayitlar()[satir].SoyAdi, "D'ANGELO");
    EXPECT_EQ(d.kayitlar()[satir].MuOldKurum, "2.Basamak SK.");
    EXPECT_DOUBLE_EQ(d.kayitlar()[satir].KatilimPayi, 3);
    // "2" in the institution column sets 5; "12" in "Tedavi Olan" keeps 1.
    EXPECT_EQ(t->currentColumn(), 2);
    QTest::keyClick(t, '2');
    EXPECT_DOUBLE_EQ(d.kayitlar()[satir].KatilimPayi, 5);
    EXPECT_EQ(t->currentColumn(), 3);
    QTest::keyClicks(t, "12");  // the "2" neither changes it nor reaches the co-payment
    EXPECT_EQ(d.kayitlar()[satir].TedaviOlan, 1);
    EXPECT_DOUBLE_EQ(d.kayitlar()[satir].KatilimPayi, 5);
    EXPECT_EQ(t->currentColumn(), 3);
    EXPECT_EQ(t->viewport()->findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(t->currentColumn(), 4);
    t->setCurrentCell(satir, 3);
    QTest::keyClick(t, '3');  // back on the cell, a new character counts again
    EXPECT_EQ(d.kayitlar()[satir].TedaviOlan, 3);
    // "Eczane" has no key: F4 offers every kind by name.
    t->setCurrentCell(satir, 2);
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->actions().at(0)->text().startsWith("Eczane"));
        menu->actions().at(0)->trigger();
        menu->close();
    });
    QTest::keyClick(t, Qt::Key_F4);
    QTest::qWait(20);
    EXPECT_EQ(d.kayitlar()[satir].MuOldKurum, "Eczane");
    EXPECT_DOUBLE_EQ(d.kayitlar()[satir].KatilimPayi, 2);
    resimKaydet(d, "muayene");
    EXPECT_EQ(d.kesintilereAktar(true), 1);
    EXPECT_DOUBLE_EQ(alan(5, "Kesinti7"), 2);
}

}  // namespace
