// The monthly totals screen of the pension contributions on the demo root: the buttons that
// open the summary payroll and the list settings, before and after the December payroll has
// written the year's records.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DemoEkrani.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "shell/Kabuk.h"
#include "pension/EmekliKesenekleri.h"
#include "shell/Donem.h"
#include "store/Imlec.h"
#include "ui/pension/EmekliKisiDialogu.h"
#include "ui/pension/EmekliToplamDialogu.h"

using namespace qx;

namespace {

// Closes every modal window that opens while it lives: message boxes are answered and their
// texts kept, other dialogs are rejected and their class and caption kept.
class PencereKapatici {
public:
    PencereKapatici() {
        z_.setInterval(20);
        QObject::connect(&z_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                mesajlar << m->text();
                m->accept();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                pencereler << QString::fromUtf8(d->metaObject()->className());
                basliklar << d->windowTitle();
                d->reject();
            }
        });
        z_.start();
    }
    QStringList mesajlar, pencereler, basliklar;

private:
    QTimer z_;
};

std::string metin(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

QPushButton* dugme(QWidget& w, const QString& metin) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == metin) return b;
    return nullptr;
}

class EmekliEkranTest : public qxtest::DemoEkranTesti {
protected:
    void SetUp() override {
        DemoEkranTesti::SetUp();
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    }
};

// With no contribution recorded for the year there is nothing to send to the fund: the screen
// says so instead of showing or printing an empty payroll. Once December's payroll has run,
// the same button opens the preview.
TEST_F(EmekliEkranTest, BosIcmalGosterilmezKayitVarsaOnizlemeAcilir) {
    {
        ui::EmekliToplamDialogu d(*kabuk_);
        d.show();
        for (const char* ad : {"Bordroyu GÖSTER", "Bordroyu YAZDIR"}) {
            QPushButton* b = dugme(d, QString::fromUtf8(ad));
            ASSERT_NE(b, nullptr) << ad;
            PencereKapatici k;
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(metin(k.mesajlar), "Listelenecek kayıt yok.") << ad;
            EXPECT_EQ(metin(k.pencereler), "") << ad;
        }
    }

    Hesapla motor(kabuk_->parametreler());
    motor.AylikVarsayilanlar();
    BordroModuAyarla(motor, BordroModu::Aylik);
    MaasBordrosuHazirla(kabuk_->veri(), kabuk_->parametreler(), kDemoAyi, kDemoYili, motor);
    ui::EmekliToplamDialogu d(*kabuk_);
    d.show();
    PencereKapatici k;
    QTest::mouseClick(dugme(d, QStringLiteral("Bordroyu GÖSTER")), Qt::LeftButton);
    EXPECT_EQ(metin(k.mesajlar), "");
    EXPECT_EQ(metin(k.pencereler), "qx::rapor::OnizlemePenceresi");
}

// The list settings open under the summary payroll's own title, trailing blank included.
TEST_F(EmekliEkranTest, ListeAyarlariBordronunBasligiylaAcilir) {
    ui::EmekliToplamDialogu d(*kabuk_);
    d.show();
    PencereKapatici k;
    QTest::mouseClick(dugme(d, QStringLiteral("Liste Ayarları")), Qt::LeftButton);
    EXPECT_EQ(metin(k.basliklar), "       Emekli Kes.İcmal Bordrosu   Liste Ayarları");
}

// The keyboard alone: Enter after December's fine leads to "KAYDET", and Enter there stores.
TEST_F(EmekliEkranTest, KisiEkraniSonKutudanEnterIleKaydedilir) {
    Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, kPersonelListeFiltresi);
    const int64_t kodu = c.tamsayi("PerKodu");
    ui::EmekliKisiDialogu d(*kabuk_, {kodu}, 0);
    d.show();
    QLineEdit* son = d.kutu(6, 11);
    son->setFocus();
    QTest::keyClicks(son, QStringLiteral("45,5"));
    QTest::keyClick(son, Qt::Key_Return);
    ASSERT_EQ(d.focusWidget(), d.kaydetDugmesi());
    QTest::keyClick(d.kaydetDugmesi(), Qt::Key_Return);
    EXPECT_EQ(kisiKesenekleriniOku(kabuk_->veri(), kodu, kDemoYili)[6].aylar[11], 45.5);
    EXPECT_FALSE(d.degistiMi());
}

}  // namespace
