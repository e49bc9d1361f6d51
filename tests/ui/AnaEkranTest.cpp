// The main screen's own commands on a demo root, offscreen: the column views, the person's
// payroll state, delete and "&GERİAL", the counts, institutions, the promotion screen's
// delete and refusals, and the list hidden while a screen is open. With QX_EKRAN_KLASORU
// set, the screens are also saved there as pictures for a person to look at.
#include <gtest/gtest.h>

#include "ui/EkranOrtak.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "demo/DemoKur.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/SutunGorunumleri.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/AnaPencere.h"
#include "ui/PersonelModeli.h"
#include "ui/TerfiDialogu.h"
#include "ui/shell/AnaEkranParcalari.h"
#include "ui/shell/KucukEkranlar.h"
#include "ui/shell/KurumAcmaDialogu.h"
#include "ui/shell/TerfiBildirimi.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

using ekran_testi::uygulama;

// Answers the message boxes that open while it lives: "Evet" when the box asks, else
// accepts; keeps their texts.
class Yanitlayici {
public:
    explicit Yanitlayici(QMessageBox::StandardButton cevap = QMessageBox::Yes) {
        z_.setInterval(20);
        QObject::connect(&z_, &QTimer::timeout, [this, cevap] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                metinler << m->text();
                if (QAbstractButton* b = m->button(cevap))
                    b->click();
                else
                    m->accept();
            }
        });
        z_.start();
    }
    QStringList metinler;

private:
    QTimer z_;
};

// Runs `f` on the next modal dialog of type T once it is open.
template <typename T>
void acilinca(std::function<void(T&)> f) {
    auto* z = new QTimer;
    z->setInterval(20);
    QObject::connect(z, &QTimer::timeout, [z, f] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            z->stop();
            z->deleteLater();
            f(*d);
        }
    });
    z->start();
}

void resimKaydet(QWidget& w, const char* ad) {
    const QByteArray klasor = qgetenv("QX_EKRAN_KLASORU");
    if (klasor.isEmpty()) return;
    w.grab().save(QString::fromUtf8(klasor) + QLatin1Char('/') + QString::fromUtf8(ad) + ".png");
}

class AnaEkranTest : public ::testing::Test {
protected:
    void SetUp() override {
        uygulama();
        kok_ = fs::temp_directory_path() /
               ("qxana-" + std::to_string(::getpid()) + "-" +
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
    Deger alan(int64_t kod, const char* ad) {
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = " + std::to_string(kod));
        return c.deger(ad);
    }
    std::vector<Deger> satir(int64_t kod) {
        return kabuk_->veri()
            .sorgu("SELECT * FROM \"" + kabuk_->donem()->PerTabloAdi + "\" WHERE PerKodu = :K",
                   {{":K", Deger(kod)}})
            .satirlar.at(0);
    }
    std::size_t bordroGirdileri() {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(Klasorler(kok_).bordroKlasoru())) n += e.is_directory();
        return n;
    }

    fs::path kok_;
    std::unique_ptr<Kabuk> kabuk_;
};

TEST_F(AnaEkranTest, SutunGorunumleriDuzenlerVeYenidenHesaplar) {
    ui::AnaPencere w(*kabuk_);
    w.resize(1400, 800);
    w.show();
    resimKaydet(w, "ana-ekran");
    const int64_t kod = w.model()->perKodu(0);
    w.liste()->setCurrentIndex(w.model()->index(0, 0));

    int sira = 0;
    for (const auto& g : SutunGorunumleri()) {
        w.sutunGorunumu(QString::fromStdString(g.komut));
        EXPECT_EQ(w.acikGorunum().toStdString(), g.komut);
        QAbstractItemModel* m = w.liste()->model();
        ASSERT_EQ(m->columnCount(), 3 + static_cast<int>(g.sutunlar.size())) << g.komut;
        EXPECT_EQ(w.model()->perKodu(w.liste()->currentIndex().row()), kod);
        for (std::size_t i = 0; i < g.sutunlar.size(); ++i)
            EXPECT_EQ(m->headerData(3 + static_cast<int>(i), Qt::Horizontal).toString().toStdString(),
                      g.sutunlar[i].baslik);
        EXPECT_TRUE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_FALSE(w.ozetPaneli()->isVisible());  // the list takes the width
        resimKaydet(w, ("gorunum-" + g.anahtar).c_str());

        // The last field of the view, typed in place, is stored.
        const int c = 3 + static_cast<int>(g.sutunlar.size()) - 1;
        const std::string yazilan = std::to_string(11 + sira++);
        w.liste()->setCurrentIndex(m->index(0, c));
        w.liste()->setFocus();
        QApplication::processEvents();
        // The first key opens the cell's editor, the rest go into it, Enter stores.
        QTest::keyClick(w.liste(), yazilan[0]);
        auto* e = w.liste()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(e, nullptr) << g.komut;
        QTest::keyClicks(e, QString::fromStdString(yazilan.substr(1)));
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(alan(kod, g.sutunlar.back().alan.c_str()).tamsayi(), std::stoll(yazilan)) << g.komut;
        EXPECT_EQ(m->data(m->index(0, c)).toString().toStdString(), yazilan);
    }

    // A typed rate recomputes "Fiş Toplamı": in December 2026 the minimum living allowance
    // has ended, so what was typed into it before is replaced by 0.
    w.sutunGorunumu(QStringLiteral("Vergi İade Bilgileri Girişi"));
    QAbstractItemModel* m = w.liste()->model();
    ASSERT_TRUE(m->setData(m->index(0, 3), QStringLiteral("60"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 60);
    const double fis = alan(kod, "FisTutari").sayi();
    EXPECT_EQ(fis, 0);
    EXPECT_EQ(m->data(m->index(0, 4)).toString().toStdString(), gorunumDegerMetni("FisTutari", Deger(fis)));

    // A value that is no number is refused with a message naming the field.
    {
        Yanitlayici y;
        EXPECT_FALSE(m->setData(m->index(0, 3), QStringLiteral("altmış"), Qt::EditRole));
        ASSERT_EQ(y.metinler.size(), 1);
        EXPECT_TRUE(y.metinler[0].contains(QStringLiteral("IadeEsasTutA")));
    }
    EXPECT_DOUBLE_EQ(alan(kod, "IadeEsasTutA").sayi(), 60);

    w.sutunGorunumunuKapat();
    EXPECT_TRUE(w.acikGorunum().isEmpty());
    EXPECT_EQ(w.liste()->model(), w.model());
    EXPECT_TRUE(w.ozetPaneli()->isVisible());
}

// Every key the list menu shows runs its command from the list: the travel screens too.
TEST_F(AnaEkranTest, ListeMenusununTuslariKomutlariCalistirir) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    QStringList acilanlar;
    {
        ekran_testi::DialogKapatici kapatici([](const QDialog& d) { return d.windowTitle(); });
        w.liste()->setFocus();
        w.liste()->setCurrentIndex(w.model()->index(0, 1));
        QTest::keyClick(w.liste(), Qt::Key_F6);
        QTest::keyClick(w.liste(), Qt::Key_F7);
        acilanlar = kapatici.acilanlar;
    }
    ASSERT_EQ(acilanlar.size(), 2);
    EXPECT_TRUE(acilanlar[0].contains(QStringLiteral("Geçici Görev Yolluğu"))) << acilanlar[0].toStdString();
    EXPECT_TRUE(acilanlar[1].contains(QStringLiteral("Sürekli Görev Yolluğu"))) << acilanlar[1].toStdString();
}

TEST_F(AnaEkranTest, CtrlDCtrlCDurumuDegistirirSilGeriAlAyniKisiyiGetirir) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    w.liste()->setFocus();
    w.liste()->setCurrentIndex(w.model()->index(1, 1));
    const int64_t kod = w.model()->perKodu(1);

    QTest::keyClick(w.liste(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(alan(kod, "Durum").metin(), "Hayır");
    EXPECT_EQ(w.model()->perKodu(w.liste()->currentIndex().row()), kod);  // still listed
    QTest::keyClick(w.liste(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(alan(kod, "Durum").metin(), "Evet");

    const auto once = satir(kod);
    const int listede = w.model()->rowCount();
    {
        Yanitlayici hayir(QMessageBox::No);  // the confirmation protects against a slip
        w.komut(QStringLiteral("Bu  Personeli  &SİL"))->trigger();
        ASSERT_EQ(hayir.metinler.size(), 1);
    }
    EXPECT_EQ(alan(kod, "Durum").metin(), "Evet");
    {
        Yanitlayici evet;
        w.komut(QStringLiteral("Bu  Personeli  &SİL"))->trigger();
    }
    EXPECT_EQ(alan(kod, "Durum").metin(), "NakEm");
    EXPECT_EQ(w.model()->rowCount(), listede - 1);
    EXPECT_EQ(w.model()->satirBul(kod), -1);

    // The removed personnel screen, opened from the services menu; the list is hidden
    // while it is open.
    bool listeGizli = false;
    acilinca<ui::SilinenlerDialogu>([&](ui::SilinenlerDialogu& d) {
        listeGizli = !w.liste()->isVisible();
        resimKaydet(d, "silinenler");
        QTableWidget* t = d.tablo();
        int bulunan = -1;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->data(Qt::UserRole).toLongLong() == kod) bulunan = r;
        EXPECT_GE(bulunan, 0);
        t->setCurrentCell(bulunan, 0);
        const int satirlar = t->rowCount();
        QTest::mouseClick(d.geriAlDugmesi(), Qt::LeftButton);
        EXPECT_EQ(t->rowCount(), satirlar - 1);
        d.accept();
    });
    w.komut(QStringLiteral("S&ilinen  Kayıtlar"))->trigger();
    EXPECT_TRUE(listeGizli);
    EXPECT_TRUE(w.liste()->isVisible());
    EXPECT_TRUE(once == satir(kod));
    EXPECT_EQ(w.model()->rowCount(), listede);
}

// The status marks are yellow symbols on blue, beside names in the ordinary colours; a
// selected person's mark shows as the smiling face.
TEST_F(AnaEkranTest, DurumIsaretleriMaviUzerineSari) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    w.liste()->setFocus();
    w.liste()->setCurrentIndex(w.model()->index(0, 1));
    QTest::keyClick(w.liste(), Qt::Key_Insert);
    const QModelIndex isaret = w.model()->index(0, ui::PersonelModeli::TerfiOzeti);
    EXPECT_EQ(w.model()->data(isaret, Qt::DisplayRole).toString(), QStringLiteral("\u263A"));
    // Yellow (hue about 50°) on blue (about 225°), the yellow much the lighter.
    const QColor on = w.model()->data(isaret, Qt::ForegroundRole).value<QBrush>().color();
    const QColor arka = w.model()->data(isaret, Qt::BackgroundRole).value<QBrush>().color();
    EXPECT_NEAR(on.hsvHue(), 50, 15);
    EXPECT_NEAR(arka.hsvHue(), 225, 20);
    EXPECT_GT(on.lightness(), arka.lightness() + 80);
    EXPECT_FALSE(w.model()->data(w.model()->index(0, ui::PersonelModeli::Adi), Qt::BackgroundRole).isValid());
}

// The command line's main-screen commands work on the period the screen has entered: the
// persons the clerk selected stay selected, and a look at another month enters nothing.
TEST_F(AnaEkranTest, KomutSatiriSecimleriBozmazDonemeGirmez) {
    const std::string yil = std::to_string(kDemoYili);
    int64_t secilen = 0, baskasi = 0;
    {
        ui::AnaPencere w(*kabuk_);
        w.show();
        w.liste()->setFocus();
        w.liste()->setCurrentIndex(w.model()->index(0, 1));
        QTest::keyClick(w.liste(), Qt::Key_Insert);
        secilen = w.model()->perKodu(0);
        baskasi = w.model()->perKodu(1);
    }
    ASSERT_EQ(alan(secilen, "TerfiOzeti").metin().rfind('J', 0), 0u);
    const std::string gelecekYil = "Per" + std::to_string(kDemoYili + 1) + ".DB";
    ASSERT_FALSE(kabuk_->veri().varMi(gelecekYil));

    kabuk_->veri().hepsiniKapat();
    kabuk_->bordro().hepsiniKapat();
    const std::string cli = std::string(QX_BINARY_DIR) + "/apps/qxbordro-cli ana-ekran ";
    const std::string kok = " --kok " + kok_.string();
    for (const std::string& komut :
         {cli + "cikart" + kok + " --ay " + std::to_string(kDemoAyi) + " --yil " + yil + " --kisi " +
              std::to_string(baskasi),
          cli + "dahil" + kok + " --ay " + std::to_string(kDemoAyi) + " --yil " + yil + " --kisi " +
              std::to_string(baskasi),
          cli + "sayilar" + kok + " --ay 1 --yil " + std::to_string(kDemoYili + 1)}) {
        // The last one fails: next year's table is not there until its period is entered.
        (void)std::system((komut + " > /dev/null 2>&1").c_str());
    }
    EXPECT_EQ(alan(secilen, "TerfiOzeti").metin().rfind('J', 0), 0u);
    EXPECT_EQ(alan(baskasi, "Durum").metin(), "Evet");
    EXPECT_FALSE(fs::exists(kabuk_->VeriKlasoru() / gelecekYil));
}

TEST_F(AnaEkranTest, PersonelSayilariTamSayiVeToplam) {
    ui::PersonelSayilariDialogu d(*kabuk_);
    d.show();
    resimKaydet(d, "personel-sayilari");
    const std::size_t etkin =
        Imlec(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "Durum= 'Ev*'").kayitSayisi();
    long long toplam = 0;
    for (int r = 0; r < d.tablo()->rowCount(); ++r) {
        const QString s = d.tablo()->item(r, 1)->text();
        EXPECT_FALSE(s.contains(QLatin1Char(','))) << s.toStdString();  // no money format
        toplam += s.toLongLong();
    }
    EXPECT_EQ(static_cast<std::size_t>(toplam), etkin);
    EXPECT_EQ(d.toplamEtiketi()->text(), QStringLiteral("Toplam :  %1").arg(etkin));
}

TEST_F(AnaEkranTest, KurumAcilirMenudeGorunurIkincisiReddedilirGecilir) {
    ui::AnaPencere w(*kabuk_);
    w.show();
    QMenu* menu = w.kurumMenusu();
    ASSERT_NE(menu, nullptr);
    // "Yeni Kurum Ekle", a separator, then the demo institutions (the school first).
    const qsizetype once = menu->actions().size();
    ASSERT_GE(once, 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("       Yeni Kurum Ekle"));
    const std::size_t klasorler = bordroGirdileri();

    const QString ad = QStringLiteral("atatürk ilköğretim okulu");
    acilinca<ui::KurumAcmaDialogu>([&](ui::KurumAcmaDialogu& d) {
        d.adKutusu()->setText(QStringLiteral("Kısa Okul"));
        EXPECT_FALSE(d.hazirlaDugmesi()->isVisibleTo(&d));  // 10 characters or fewer
        d.adKutusu()->setText(ad);
        EXPECT_TRUE(d.hazirlaDugmesi()->isVisibleTo(&d));
        resimKaydet(d, "kurum-acma");
        QTest::mouseClick(d.hazirlaDugmesi(), Qt::LeftButton);
        EXPECT_EQ(d.adKutusu()->text(), QStringLiteral("Atatürk İlköğretim Okulu"));
        d.accept();
    });
    menu->actions()[0]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(bordroGirdileri(), klasorler + 1);
    ASSERT_EQ(w.kurumMenusu()->actions().size(), once + 1);  // listed at once
    QAction* yeni = w.kurumMenusu()->actions()[once];
    EXPECT_EQ(yeni->text(), QStringLiteral("Atatürk İlköğretim Okulu"));
    resimKaydet(*w.kurumMenusu(), "kurum-menusu");

    // The same name again: refused with a message, nothing copied.
    QStringList mesajlar;
    acilinca<ui::KurumAcmaDialogu>([&](ui::KurumAcmaDialogu& d) {
        d.adKutusu()->setText(ad);
        {
            Yanitlayici y;
            QTest::mouseClick(d.hazirlaDugmesi(), Qt::LeftButton);
            mesajlar = y.metinler;
        }
        d.accept();
    });
    w.kurumMenusu()->actions()[0]->trigger();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("zaten var")));
    EXPECT_EQ(bordroGirdileri(), klasorler + 1);
    EXPECT_EQ(w.kurumMenusu()->actions().size(), once + 1);

    // Switching: the new institution has no persons yet; the period stays.
    w.kurumMenusu()->actions()[once]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(kabuk_->KurumKlasoru(), "AtaIlkOku01");
    EXPECT_EQ(w.model()->rowCount(), 0);
    EXPECT_TRUE(w.kurumMenusu()->actions()[once]->isChecked());
    EXPECT_EQ(kabuk_->donem()->SeciliAy, kDemoAyi);
    w.kurumMenusu()->actions()[2]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(kabuk_->KurumKlasoru(), kDemoKurumKlasoru);
    EXPECT_GT(w.model()->rowCount(), 0);
}

// The hospital's rows still in October while December is open: switching would skip
// November. The clerk is asked; "Hayır" keeps the school, "Evet" switches anyway.
TEST_F(AnaEkranTest, SirasiUymayanKurumaSorularakGecilir) {
    {
        Depo d(Klasorler(kok_).kurumKlasoru(kDemoHastaneKlasoru));
        d.calistir("UPDATE \"Per2026.DB\" SET Ay = 10");
    }
    ui::AnaPencere w(*kabuk_);
    w.show();
    auto hastane = [&]() -> QAction* {
        const auto a = w.kurumMenusu()->actions();
        for (qsizetype i = 2; i < a.size(); ++i)
            if (!a[i]->isSeparator() && !a[i]->isChecked()) return a[i];
        return nullptr;
    };
    ASSERT_NE(hastane(), nullptr);
    QStringList sorular;
    {
        Yanitlayici hayir(QMessageBox::No);
        hastane()->trigger();
        QApplication::processEvents();
        sorular = hayir.metinler;
    }
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_TRUE(sorular[0].contains(QStringLiteral("Yine de bu kuruma geçilsin mi?"))) << sorular[0].toStdString();
    EXPECT_EQ(kabuk_->KurumKlasoru(), kDemoKurumKlasoru);
    ASSERT_NE(hastane(), nullptr);  // the tick stayed on the school
    {
        Yanitlayici evet;
        hastane()->trigger();
        QApplication::processEvents();
    }
    EXPECT_EQ(kabuk_->KurumKlasoru(), kDemoHastaneKlasoru);
    EXPECT_EQ(kabuk_->donem()->SeciliAy, kDemoAyi);
    EXPECT_GT(w.model()->rowCount(), 0);
}

TEST_F(AnaEkranTest, TerfiEkraniSilerVeBosKutuyuReddeder) {
    ui::AnaPencere w(*kabuk_);
    const int64_t kod = w.model()->perKodu(0);
    ui::TerfiDialogu d(*kabuk_, kod);
    d.show();
    d.baslangicKutusu()->setText(QStringLiteral("10.10.2026"));
    QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
    ASSERT_EQ(d.tablo()->rowCount(), 3);
    resimKaydet(d, "terfi");
    auto satirSayisi = [&] {
        return kabuk_->veri()
            .sorgu("SELECT COUNT(*) FROM \"TerfiBrd.DB\" WHERE Kodu = :K", {{":K", Deger(kod)}})
            .satirlar[0][0]
            .tamsayi();
    };

    // An emptied box: refused naming it, nothing written.
    d.kutu(3)->clear();
    d.baslangicKutusu()->setText(QStringLiteral("10.09.2026"));
    {
        Yanitlayici y;
        QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
        ASSERT_EQ(y.metinler.size(), 1);
        EXPECT_TRUE(y.metinler[0].contains(QStringLiteral("Yeni Derece"))) << y.metinler[0].toStdString();
    }
    EXPECT_EQ(satirSayisi(), 3);
    EXPECT_EQ(d.focusWidget(), d.kutu(3));

    // A start before the payroll year is refused.
    d.kutu(3)->setText(d.kutu(0)->text());
    d.baslangicKutusu()->setText(QStringLiteral("10.10.2025"));
    {
        Yanitlayici y;
        QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
        ASSERT_EQ(y.metinler.size(), 1);
        EXPECT_TRUE(y.metinler[0].contains(QStringLiteral("15.12.2025")));
    }
    EXPECT_EQ(satirSayisi(), 3);

    // "Bu Kaydı Sil": asks first; "Hayır" keeps the row.
    {
        Yanitlayici hayir(QMessageBox::No);
        d.satiriSil(1);
    }
    EXPECT_EQ(satirSayisi(), 3);
    const QString ay = d.tablo()->item(1, 0)->text(), tur = d.tablo()->item(1, 1)->text();
    {
        Yanitlayici evet;
        d.satiriSil(1);
    }
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(d.tablo()->rowCount(), 2);
    for (int r = 0; r < d.tablo()->rowCount(); ++r)
        EXPECT_FALSE(d.tablo()->item(r, 0)->text() == ay && d.tablo()->item(r, 1)->text() == tur);
}

TEST_F(AnaEkranTest, UcYuzTerfiBildirimiEkranaSigar) {
    std::vector<TerfiBildirimi> v;
    for (int i = 0; i < 300; ++i)
        v.push_back({i, "Ad" + std::to_string(i), "Soyad", TerfiDurumu{true, false, false, false}});
    QMessageBox kutu(QMessageBox::Information, "Bordro Dönemi", "Bu ay terfisi gelen personel (300):",
                     QMessageBox::Ok);
    QTableWidget* t = ui::terfiTablosuEkle(kutu, v);
    kutu.show();
    EXPECT_EQ(t->rowCount(), 300);
    const int ekran = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_LE(kutu.sizeHint().height(), ekran);
    QAbstractButton* tamam = kutu.button(QMessageBox::Ok);
    ASSERT_NE(tamam, nullptr);
    EXPECT_TRUE(tamam->isVisible());
    EXPECT_LE(tamam->mapTo(&kutu, QPoint(0, tamam->height())).y(), kutu.height());
}

}  // namespace
