// The payroll screen's promotion and education allowance modes on a demo root, offscreen:
// the options they change, that only a real print stores the promotion results, and that a
// wrong amount is refused before anything is written.
//
// With QX_EKRAN_KLASORU set, the screen is also saved there as PNG files to be looked at.
#include <gtest/gtest.h>

#include "ui/EkranOrtak.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "demo/DemoKur.h"
#include "payroll/MaasBordroEkrani.h"
#include "report/model/Belge.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/payroll/MaasBordrosuDialogu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class TerfiModuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ekran_testi::uygulama();
        kok_ = fs::temp_directory_path() /
               ("qxterfimodu-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        demoKur(kok_);
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
        d_ = std::make_unique<ui::MaasBordrosuDialogu>(*kabuk_);
        d_->baskiIslevleriniAyarla(
            [this](const rapor::Belge& b, QWidget*) {
                basilan_.push_back(b);
                return yaziciCevabi_;
            },
            [this](rapor::Belge b, const QString&, QWidget*) { onizlenen_.push_back(b); });
    }
    void TearDown() override {
        d_.reset();
        kabuk_.reset();
        fs::remove_all(kok_);
    }
    void ekranGoruntusu(const char* ad) {
        const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
        if (klasor.isEmpty()) return;
        d_->adjustSize();
        QApplication::processEvents();
        d_->grab().save(QString::fromUtf8(klasor) + "/" + ad + ".png");
    }
    double alan(const char* ad, const char* adi) {
        Imlec c(kabuk_->veri(), "Per" + std::to_string(kDemoYili) + ".DB",
                std::string("Adi = '") + adi + "'");
        return c.sayi(ad);
    }
    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
    std::unique_ptr<ui::MaasBordrosuDialogu> d_;
    std::vector<rapor::Belge> basilan_, onizlenen_;
    bool yaziciCevabi_ = true;
};

TEST_F(TerfiModuTest, TerfiBordrosuYalnizcaBasilincaKaydeder) {
    ui::MaasBordrosuDialogu& d = *d_;
    QTest::mouseClick(d.turDugmesi(BordroTuruSecimi::Terfi), Qt::LeftButton);
    EXPECT_EQ(d.tur(), BordroTuruSecimi::Terfi);
    EXPECT_EQ(d.bordroDugmesi()->text(), QStringLiteral("Terfi  Bordrosu"));
    EXPECT_FALSE(d.birlestirKutusu()->isEnabled());
    EXPECT_FALSE(d.birlestirKutusu()->isChecked());
    EXPECT_FALSE(d.odenekKutusu()->isVisibleTo(&d));
    EXPECT_TRUE(d.isaretler()[1] && d.isaretler()[2] && d.isaretler()[5]);
    ekranGoruntusu("terfi-modu");

    // Person 7 of the demo has two promotion rows; "Göster" stores nothing.
    const double once = alan("FarkNetUcr", "Ali");
    d.listeCalistir(1, false);
    ASSERT_EQ(onizlenen_.size(), 1u);
    EXPECT_NE(rapor::belgeMetni(onizlenen_[0]).find("T E R F İ     B O R D R O S U"),
              std::string::npos);
    EXPECT_EQ(alan("FarkNetUcr", "Ali"), once);

    // A print the clerk cancels stores nothing either; a real one does.
    yaziciCevabi_ = false;
    d.listeCalistir(1, true);
    EXPECT_EQ(alan("FarkNetUcr", "Ali"), once);
    yaziciCevabi_ = true;
    d.listeCalistir(1, true);
    ASSERT_EQ(basilan_.size(), 2u);
    EXPECT_NE(alan("FarkNetUcr", "Ali"), once);
    EXPECT_NE(alan("DigVeEsT", "Ali"), 0);
}

TEST_F(TerfiModuTest, HazirlikOdenegiTutarKutusu) {
    ui::MaasBordrosuDialogu& d = *d_;
    QTest::mouseClick(d.turDugmesi(BordroTuruSecimi::EgitimOdenegi), Qt::LeftButton);
    EXPECT_EQ(d.tur(), BordroTuruSecimi::EgitimOdenegi);
    EXPECT_TRUE(d.odenekKutusu()->isVisibleTo(&d));
    EXPECT_EQ(d.odenekKutusu()->text(), QStringLiteral("400"));
    EXPECT_EQ(d.bordroDugmesi()->text(), QStringLiteral("Eğitime Hazırlık Ödeneği Bordrosu"));
    ekranGoruntusu("egitim-odenegi-modu");

    // Not an amount: refused with the box named, nothing written.
    d.odenekKutusu()->setText(QStringLiteral("abc"));
    {
        ekran_testi::MesajKapatici kapatici;
        d.listeCalistir(1, true);
        ASSERT_EQ(kapatici.metinler.size(), 1);
        EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("Ödenek Tutarı")));
    }
    EXPECT_TRUE(onizlenen_.empty());
    EXPECT_EQ(alan("FarkNetUcr", "Ahmet"), 0);

    d.odenekKutusu()->setText(QStringLiteral("412,50"));
    d.listeCalistir(1, true);
    ASSERT_EQ(onizlenen_.size(), 1u);  // shown as a preview, two copies from there
    EXPECT_EQ(onizlenen_[0].baski.kopya, 2);
    EXPECT_NEAR(alan("FarkNetUcr", "Ahmet"), 412.50 - 3.13, 1e-9);
}

}  // namespace
