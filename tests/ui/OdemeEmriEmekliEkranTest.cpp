// The payment order screen and the pension contribution screens on the demo root with its
// December payroll run: header fields stored in their case and kept over a restart, the
// variant boxes, the line grid's Enter movement and the balance shown; the per-person rows
// and the correction grid written at once and read back after a restart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "payroll/MaasBordrosu.h"
#include "pension/EmekliIcmalBordrosu.h"
#include "pension/EmekliKesenekleri.h"
#include "report/model/Belge.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/AnaPencere.h"
#include "ui/EkranOrtak.h"
#include "ui/pension/EmekliKisiDialogu.h"
#include "ui/pension/EmekliToplamDialogu.h"
#include "ui/vouchers/OdemeEmriEkrani.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

// With QX_EKRAN_KLASORU set, the screens are saved there as PNG files to be looked at.
void goruntuKaydet(QWidget& w, const char* ad) {
    const QByteArray k = qgetenv("QX_EKRAN_KLASORU");
    if (k.isEmpty()) return;
    w.grab().save(QString::fromUtf8(k) + "/" + QString::fromUtf8(ad) + ".png");
}

class BelgeEkranTest : public ::testing::Test {
protected:
    void SetUp() override {
        ekran_testi::uygulama();
        kok_ = fs::temp_directory_path() /
               ("qxui-belge-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        demoKur(kok_);
        yenidenBasla();
        // The December payroll fills the voucher lines and the yearly deduction records.
        Hesapla motor(kabuk_->parametreler());
        motor.AylikVarsayilanlar();
        BordroModuAyarla(motor, BordroModu::Aylik);
        MaasBordrosuHazirla(kabuk_->veri(), kabuk_->parametreler(), kDemoAyi, kDemoYili, motor);
    }
    void TearDown() override {
        kabuk_.reset();
        fs::remove_all(kok_);
    }
    // The program closed and started again on the same root.
    void yenidenBasla() {
        kabuk_.reset();
        kabuk_ = std::make_unique<Kabuk>(Klasorler(kok_), Tarih{kDemoYili, kDemoAyi, 12});
        kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    }
    std::vector<int64_t> kisiler() {
        std::vector<int64_t> v;
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, kPersonelListeFiltresi);
        for (bool var = c.ilk(); var; var = c.sonraki()) v.push_back(c.tamsayi("PerKodu"));
        return v;
    }

    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

TEST_F(BelgeEkranTest, OdemeEmriBasligiSaklanirBelgedeCikarVeYenidenBaslayincaKalir) {
    {
        ui::OdemeEmriEkrani e(*kabuk_, 1);
        ASSERT_TRUE(e.gecerli());
        e.show();
        // Every line of the range is in the grid.
        EXPECT_EQ(static_cast<std::size_t>(e.izgara()->rowCount()),
                  nakitSatirlariniOku(kabuk_->veri(), *nakitAraligi(1)).size());
        // The demo's December order balances: no difference is shown.
        EXPECT_TRUE(e.dengeEtiketi()->isHidden()) << e.dengeEtiketi()->text().toStdString();
        EXPECT_TRUE(e.toplamEtiketi()->text().startsWith("T O P L A M"));

        QLineEdit* ita = e.alanKutusu("ItaAmiri");
        ASSERT_NE(ita, nullptr);
        ita->setFocus();
        ita->selectAll();
        // Typed as the clerk types it (the test tool cannot key in Turkish letters).
        ita->insert(QStringLiteral("ayşe nur yılmaz"));
        ita->setModified(true);
        QTest::keyClick(ita, Qt::Key_Return);
        EXPECT_EQ(ita->text(), QStringLiteral("Ayşe Nur YILMAZ"));
        EXPECT_EQ(e.focusWidget(), e.alanKutusu("ItaAmirGor"));
        // From the last box Enter goes back to the first.
        e.alanKutusu("SaymanGor")->setFocus();
        QTest::keyClick(e.alanKutusu("SaymanGor"), Qt::Key_Return);
        EXPECT_EQ(e.focusWidget(), e.alanKutusu("SaymanlikKodu"));

        // One variant at a time.
        e.aralikKutusu()->setChecked(true);
        e.ocakKutusu()->setChecked(true);
        EXPECT_FALSE(e.aralikKutusu()->isChecked());
        EXPECT_EQ(e.cesit(), OdemeEmriCesidi::Ocak1_14);
        e.ocakKutusu()->setChecked(false);
        EXPECT_EQ(e.cesit(), OdemeEmriCesidi::Normal);
        goruntuKaydet(e, "odeme-emri-ekrani");

        // Enter after the credit column goes to the next line's debit (it has an account).
        ui::NakitIzgarasi* g = e.izgara();
        g->setFocus();
        g->setCurrentCell(0, ui::NakitIzgarasi::Alacak);
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->currentRow(), 1);
        EXPECT_EQ(g->currentColumn(), ui::NakitIzgarasi::Borc);

        // A debit changed in the grid is stored and unbalances the order: the difference
        // is shown at once.
        g->item(0, ui::NakitIzgarasi::Borc)->setText(QStringLiteral("1,00"));
        QTest::qWait(50);
        EXPECT_FALSE(e.dengeEtiketi()->isHidden());
        EXPECT_TRUE(e.dengeEtiketi()->text().contains(QStringLiteral("tutmuyor")));
        goruntuKaydet(e, "odeme-emri-fark");
        // A debit that is no amount is refused with the line named; the stored one stays.
        {
            ekran_testi::MesajKapatici k;
            g->item(0, ui::NakitIzgarasi::Borc)->setText(QStringLiteral("bin"));
            QTest::qWait(100);
            ASSERT_EQ(k.metinler.size(), 1);
            EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("Satır 1"))) << k.metinler[0].toStdString();
        }
        EXPECT_EQ(g->item(0, ui::NakitIzgarasi::Borc)->text(), QStringLiteral("1,00"));

        // The box typed in last is stored when the screen closes.
        QLineEdit* aciklama = e.alanKutusu("Aciklama");
        aciklama->setFocus();
        aciklama->selectAll();
        aciklama->insert(QStringLiteral("Aralık maaşı"));
        aciklama->setModified(true);
        e.accept();
    }
    EXPECT_EQ(odemeEmriKurumuOku(kabuk_->bordro(), kabuk_->KurumKlasoru()).Aciklama,
              "Aralık maaşı");
    yenidenBasla();
    EXPECT_EQ(odemeEmriKurumuOku(kabuk_->bordro(), kabuk_->KurumKlasoru()).ItaAmiri,
              "Ayşe Nur YILMAZ");
    ui::OdemeEmriEkrani e(*kabuk_, 1);
    EXPECT_EQ(e.alanKutusu("ItaAmiri")->text(), QStringLiteral("Ayşe Nur YILMAZ"));
    const OdemeEmriSonucu o = e.belgeHazirla();
    EXPECT_NE(rapor::belgeMetni(o.belge).find("Ayşe Nur YILMAZ"), std::string::npos);
}

// The main screen reaches the pension screens: Ctrl+E in the personnel list opens the
// person's rows, the payrolls menu's entry the monthly totals.
TEST_F(BelgeEkranTest, AnaEkrandanEmekliEkranlarinaUlasilir) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    ekran_testi::DialogKapatici kapatici(
        [](const QDialog& d) { return QString::fromUtf8(d.metaObject()->className()); });
    QAction* kisi = w.komut(QStringLiteral("&Emekli Kesenekleri - Para Cezası"));
    ASSERT_NE(kisi, nullptr);
    EXPECT_TRUE(kisi->isEnabled());
    EXPECT_EQ(kisi->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    w.liste()->setFocus();
    QTest::keyClick(w.liste(), Qt::Key_E, Qt::ControlModifier);
    QAction* toplam = w.komut(QStringLiteral("Emekli Kesenekleri İcmal  Bordrosu"));
    ASSERT_NE(toplam, nullptr);
    EXPECT_TRUE(toplam->isEnabled());
    toplam->trigger();
    EXPECT_EQ(kapatici.acilanlar, (QStringList{"qx::ui::EmekliKisiDialogu", "qx::ui::EmekliToplamDialogu"}));
}

// A header box whose text is refused keeps the screen open and says why; corrected, the
// text is stored and the screen closes.
TEST_F(BelgeEkranTest, OdemeEmriReddedilenAlanlaKapanmaz) {
    ui::OdemeEmriEkrani e(*kabuk_, 1);
    e.show();
    QLineEdit* t = e.alanKutusu("OdEsBeTarihi");
    t->setText(QStringLiteral("31.02.2026"));
    t->setModified(true);
    {
        ekran_testi::MesajKapatici k;
        e.accept();
        QTest::qWait(150);
        EXPECT_TRUE(e.isVisible());
        ASSERT_EQ(k.metinler.size(), 1);
        EXPECT_TRUE(k.metinler[0].contains(QStringLiteral("31.02.2026")));
    }
    t->setText(QStringLiteral("28.02.2026"));
    t->setModified(true);
    e.accept();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(odemeEmriKurumuOku(kabuk_->bordro(), kabuk_->KurumKlasoru()).OdEsBeTarihi,
              "28.02.2026");
}

TEST_F(BelgeEkranTest, OdemeEmriTurleri) {
    EXPECT_FALSE(ui::OdemeEmriEkrani::ac(*kabuk_, 4, false, nullptr));  // no such range
    ui::OdemeEmriEkrani ekders(*kabuk_, 2);
    EXPECT_TRUE(ekders.gecerli());
    EXPECT_TRUE(ekders.aralikKutusu()->isHidden());
    EXPECT_TRUE(ekders.ocakKutusu()->isHidden());
    EXPECT_FALSE(ekders.avansKutusu()->isHidden());
    EXPECT_TRUE(ekders.windowTitle().contains(QStringLiteral("EkDers Bordrosu Nakiti")));
    EXPECT_EQ(ekders.izgara()->horizontalHeaderItem(ui::NakitIzgarasi::HesapNo)->text(),
              QStringLiteral("Hesap NO"));
}

TEST_F(BelgeEkranTest, EmekliKisiEkraniKaydederIlerlerVeYenidenBaslayincaKalir) {
    const auto v = kisiler();
    ASSERT_GE(v.size(), 2u);
    {
        ui::EmekliKisiDialogu d(*kabuk_, v, 0);
        d.show();
        EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("EMEKLİ  KESENEKLERİ ")));
        EXPECT_FALSE(d.oncekiDugmesi()->isEnabled());
        EXPECT_TRUE(d.payEtiketi(0)->text().startsWith(QStringLiteral("%  ")));
        EXPECT_TRUE(d.payEtiketi(6)->text().isEmpty());  // the fine row

        d.kutu(0, 0)->setFocus();
        QTest::keyClick(d.kutu(0, 0), Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.kutu(0, 1));
        QTest::keyClick(d.kutu(0, 1), Qt::Key_Down);
        EXPECT_EQ(d.focusWidget(), d.kutu(0, 2));

        d.kutu(6, 4)->setFocus();
        d.kutu(6, 4)->selectAll();
        QTest::keyClicks(d.kutu(6, 4), QStringLiteral("1234,56"));  // Pcz, Mayıs
        QTest::mouseClick(d.kaydetDugmesi(), Qt::LeftButton);
        EXPECT_EQ(kisiKesenekleriniOku(kabuk_->veri(), v[0], kDemoYili)[6].aylar[4], 1234.56);
        goruntuKaydet(d, "emekli-kisi-ekrani");

        // A change typed for the first person goes with the first person on "Sonraki ".
        d.kutu(5, 0)->setFocus();
        d.kutu(5, 0)->selectAll();
        QTest::keyClicks(d.kutu(5, 0), QStringLiteral("77"));  // Trk, Ocak
        QTest::mouseClick(d.sonrakiDugmesi(), Qt::LeftButton);
        EXPECT_EQ(d.perKodu(), v[1]);
        EXPECT_TRUE(d.oncekiDugmesi()->isEnabled());
        EXPECT_EQ(kisiKesenekleriniOku(kabuk_->veri(), v[0], kDemoYili)[5].aylar[0], 77);
    }
    yenidenBasla();
    const auto s = kisiKesenekleriniOku(kabuk_->veri(), v[0], kDemoYili);
    EXPECT_EQ(s[6].aylar[4], 1234.56);
    EXPECT_EQ(s[5].aylar[0], 77);
    ui::EmekliKisiDialogu d(*kabuk_, v, 0);
    EXPECT_EQ(d.kutu(6, 4)->text(), QStringLiteral("1234,56"));
}

TEST_F(BelgeEkranTest, DuzeltmeIzgarasiHemenYazarToplamVeIcmalDegisir) {
    const auto icmalKendi = [this] {
        return EmekliIcmalBordrosuHazirla(kabuk_->bordro(), kabuk_->veri(),
                                          kabuk_->parametreler(), kabuk_->KurumKlasoru(),
                                          kDemoYili, kDemoAyi)
            .toplamlar[KesenekSerisi::Kendi]
            .toplam;
    };
    const double once = icmalKendi();
    ASSERT_GT(once, 0);
    int64_t kodu = 0;
    double eski = 0;
    {
        ui::EmekliToplamDialogu d(*kabuk_);
        d.show();
        goruntuKaydet(d, "emekli-toplamlar");
        const double toplamOnce = d.serileri()[KesenekSerisi::Kendi].toplam;
        EXPECT_NEAR(toplamOnce, once, 0.005);
        // Clicking December of the personal share opens its correction grid.
        QTableWidget* t = d.toplamTablosu();
        const QRect r = t->visualRect(t->model()->index(1, 11));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_TRUE(d.duzeltmeAcik());
        ASSERT_EQ(d.turSecimleri().size(), 3u);
        EXPECT_TRUE(d.turSecimleri()[0]->isChecked());
        QTableWidget* g = d.duzeltmeTablosu();
        ASSERT_GT(g->rowCount(), 0);
        const auto satirlar = duzeltmeSatirlari(kabuk_->veri(), kDemoYili, "Emk");
        kodu = satirlar[0].kodu;
        eski = satirlar[0].aylar[11];
        g->item(0, 4)->setText(QStringLiteral("999,99"));
        EXPECT_EQ(duzeltmeSatirlari(kabuk_->veri(), kDemoYili, "Emk")[0].aylar[11], 999.99);
        goruntuKaydet(d, "emekli-duzeltme");
        QTest::mouseClick(d.kapatDugmesi(), Qt::LeftButton);
        EXPECT_FALSE(d.duzeltmeAcik());
        EXPECT_NEAR(d.serileri()[KesenekSerisi::Kendi].toplam, toplamOnce - eski + 999.99, 0.005);
    }
    yenidenBasla();
    for (const auto& s : duzeltmeSatirlari(kabuk_->veri(), kDemoYili, "Emk")) {
        if (s.kodu == kodu) {
            EXPECT_EQ(s.aylar[11], 999.99);
        }
    }
    EXPECT_NEAR(icmalKendi(), once - eski + 999.99, 0.005);
}

}  // namespace
