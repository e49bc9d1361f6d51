// The desktop screens on a demo root, offscreen: password prompt, period panel, personnel
// list search and selection, and the commands that are not built yet staying disabled.
#include <gtest/gtest.h>

#include "ui/EkranOrtak.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "DemoEkrani.h"
#include "demo/DemoKur.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/Sifre.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "ui/AnaPencere.h"
#include "ui/DonemPaneli.h"
#include "ui/PersonelModeli.h"
#include "ui/SifreDialogu.h"
#include "ui/TerfiDialogu.h"

#include <QTableWidget>

namespace fs = std::filesystem;
using namespace qx;

namespace {

using ekran_testi::MesajKapatici;
using ekran_testi::uygulama;

// Each test gets its own demo root and shell from DemoEkranTesti; both helpers read the period's
// personnel table directly through Imlec, so they need a period entered first, since they
// dereference donem().
class EkranTest : public qxtest::DemoEkranTesti {
protected:
    // Active persons of the demo period, counted straight from the table.
    std::size_t etkinKisiSayisi() {
        // Counts rows passing kPersonelListeFiltresi; the list test expects the screen's row count
        // to equal this number.
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, kPersonelListeFiltresi);
        return c.kayitSayisi();
    }
    std::string terfiOzeti(int64_t perKodu) {
        // Reads one person's TerfiOzeti text by code; the Insert test watches its first character
        // for the 'J' mark.
        Imlec c(kabuk_->veri(), kabuk_->donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        return c.metin("TerfiOzeti");
    }
};

TEST_F(EkranTest, SifreDogruysaKabulEderYanlissaMesajGosterir) {
    // Password and SifreSor are set before the dialog is built, so it meets a shell that asks for
    // the password.
    SifreBelirle(kabuk_->bordro(), "Gizli-7");
    kabuk_->parametreler().SifreSor = true;
    ui::SifreDialogu d(*kabuk_);
    EXPECT_EQ(d.windowTitle().toStdString(), kSifreBasligi);
    EXPECT_EQ(d.sifreKutusu()->echoMode(), QLineEdit::Password);
    d.show();

    // Differs from the stored password only in case, so it must fail: the error label shows
    // kYanlisSifre, SifreDogru stays false, and the dialog stays open with focus kept in the box.
    QTest::keyClicks(d.sifreKutusu(), "gizli-7");  // case matters
    QTest::keyClick(d.sifreKutusu(), Qt::Key_Return);
    EXPECT_TRUE(d.hataEtiketi()->isVisible());
    EXPECT_EQ(d.hataEtiketi()->text().toStdString(), kYanlisSifre);
    EXPECT_FALSE(kabuk_->SifreDogru);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.sifreKutusu());

    QTest::keyClick(d.sifreKutusu(), Qt::Key_Backspace);  // any change hides the message
    EXPECT_FALSE(d.hataEtiketi()->isVisible());

    // Cleared first because the box still holds the wrong text minus one character.
    d.sifreKutusu()->clear();
    QTest::keyClicks(d.sifreKutusu(), "Gizli-7");
    // The correct password accepted through the OK button sets SifreDogru, and devamEdebilirMi
    // then allows the program to go on.
    QTest::mouseClick(d.tamamDugmesi(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(kabuk_->SifreDogru);
    EXPECT_TRUE(kabuk_->devamEdebilirMi());
}

TEST_F(EkranTest, SifreEscapeIleKapanincaProgramDevamEtmez) {
    SifreBelirle(kabuk_->bordro(), "Gizli-7");
    kabuk_->parametreler().SifreSor = true;
    ui::SifreDialogu d(*kabuk_);
    d.show();
    QTest::keyClicks(d.sifreKutusu(), "yanlis");
    QTest::keyClick(d.sifreKutusu(), Qt::Key_Return);
    // Escape after a failed attempt rejects the dialog, and the shell then refuses to continue.
    QTest::keyClick(d.sifreKutusu(), Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(kabuk_->devamEdebilirMi());
}

TEST_F(EkranTest, DonemPaneliDonemeGirerEksikYildaAcikKalir) {
    ui::DonemPaneli p(*kabuk_);
    // Month rows are zero-based, so the fixture's date in month kDemoAyi preselects row kDemoAyi -
    // 1.
    EXPECT_EQ(p.ayListesi()->currentRow(), kDemoAyi - 1);  // preselected from the date
    EXPECT_EQ(p.yilKutusu()->currentText(), QString::number(kDemoYili));
    p.show();
    {
        MesajKapatici kapatici;
        // The demo root has no Per2019.DB, so exactly one message must name that table, no period
        // is set, and the panel stays visible.
        p.yilKutusu()->setEditText("2019");  // no personnel table for that year
        QTest::mouseClick(p.tamamDugmesi(), Qt::LeftButton);
        ASSERT_EQ(kapatici.metinler.size(), 1);
        EXPECT_TRUE(kapatici.metinler[0].contains("Per2019.DB"));
    }
    EXPECT_FALSE(kabuk_->donem().has_value());
    EXPECT_TRUE(p.isVisible());

    {
        MesajKapatici kapatici;
        p.yilKutusu()->setEditText(QString::number(kDemoYili));
        // Enter moves from the month list to the year box, Enter there confirms.
        p.ayListesi()->setFocus();
        // The first Enter only moves focus to the year box; the Enter in its line edit confirms.
        // The message closer answers any box that opens on the way.
        QTest::keyClick(p.ayListesi(), Qt::Key_Return);
        QTest::keyClick(p.yilKutusu()->lineEdit(), Qt::Key_Return);
    }
    EXPECT_EQ(p.result(), QDialog::Accepted);
    ASSERT_TRUE(kabuk_->donem().has_value());
    EXPECT_EQ(kabuk_->donem()->SeciliAy, kDemoAyi);
    EXPECT_EQ(kabuk_->donem()->PerTabloAdi, "Per2026.DB");
}

TEST_F(EkranTest, ListeEtkinKisileriGosterirAramaDaraltir) {
    kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    ui::AnaPencere w(*kabuk_);
    w.show();
    ui::PersonelModeli& m = *w.model();
    // More than two rows are required so that one search letter can leave strictly fewer.
    const int hepsi = m.rowCount();
    ASSERT_GT(hepsi, 2);
    EXPECT_EQ(static_cast<std::size_t>(hepsi), etkinKisiSayisi());

    // The first letter of the first listed name narrows the list to names starting so.
    const QString ad = m.data(m.index(0, ui::PersonelModeli::Adi), Qt::DisplayRole).toString();
    // A lower-case letter is typed; the check below expects the first or last name to start with
    // its upper-case form.
    const QString harf = ad.left(1).toLower();
    w.liste()->setFocus();
    QTest::keyClicks(w.liste(), harf);
    EXPECT_EQ(w.aramaMetni(), harf);
    // At least the first person still matches; fewer than all requires a demo name starting with
    // another letter.
    const int daralan = m.rowCount();
    EXPECT_GE(daralan, 1);
    EXPECT_LT(daralan, hepsi);
    for (int i = 0; i < daralan; ++i) {
        const QString a = m.data(m.index(i, ui::PersonelModeli::Adi), Qt::DisplayRole).toString();
        const QString s = m.data(m.index(i, ui::PersonelModeli::SoyAdi), Qt::DisplayRole).toString();
        EXPECT_TRUE(a.startsWith(harf.toUpper()) || s.startsWith(harf.toUpper())) << a.toStdString();
    }
    // Quotes and digits are not search characters; they never reach the filter.
    QTest::keyClicks(w.liste(), "'9");
    EXPECT_EQ(w.aramaMetni(), harf);
    // The search held one letter, so one Backspace empties it and the full list returns.
    QTest::keyClick(w.liste(), Qt::Key_Backspace);
    EXPECT_TRUE(w.aramaMetni().isEmpty());
    EXPECT_EQ(m.rowCount(), hepsi);
}

TEST_F(EkranTest, InsertSecimIsaretiniKoyarVeKaldirir) {
    kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    ui::AnaPencere w(*kabuk_);
    w.show();
    w.liste()->setFocus();
    // Row 1 is chosen and its code read, so the person can be followed after the list refreshes.
    w.liste()->setCurrentIndex(w.model()->index(1, 1));
    const int64_t kod = w.model()->perKodu(1);
    const std::string once = terfiOzeti(kod);
    // The person must start unmarked, or the toggle below would remove the mark instead of adding
    // it.
    ASSERT_EQ(once.find('J'), std::string::npos);

    // The first Insert puts 'J' at the start of TerfiOzeti and a U+263A sign in column 0, and the
    // cursor must stay on the same person.
    QTest::keyClick(w.liste(), Qt::Key_Insert);
    EXPECT_EQ(terfiOzeti(kod).substr(0, 1), "J");
    EXPECT_TRUE(w.model()->data(w.model()->index(1, 0), Qt::DisplayRole).toString().contains(QChar(0x263A)));
    EXPECT_EQ(w.model()->perKodu(w.liste()->currentIndex().row()), kod);  // stays on the person

    // The second Insert removes the mark, restoring the exact original text.
    QTest::keyClick(w.liste(), Qt::Key_Insert);
    EXPECT_EQ(terfiOzeti(kod), once);

    QTest::keyClick(w.liste(), Qt::Key_Insert);
    // F2 cancels every selection, so a mark just set by Insert is gone again.
    QTest::keyClick(w.liste(), Qt::Key_F2);  // "Seçimleri  İptal Et"
    EXPECT_EQ(terfiOzeti(kod), once);
}

TEST_F(EkranTest, YapilmamisKomutlarGriDurur) {
    kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    ui::AnaPencere w(*kabuk_);
    // Commands are found by their exact captions, doubled spaces and ampersands included; an
    // unknown caption fails the ASSERT instead of passing silently.
    for (const char* ad : {"Fazla Mesai Ücret Bordrosu ( Orm.İşl.Md. )"}) {
        QAction* a = w.komut(QString::fromUtf8(ad));
        ASSERT_NE(a, nullptr) << ad;
        EXPECT_FALSE(a->isEnabled()) << ad;
    }
    for (const char* ad : {"Maaş Kartı  Yazdır", "Asgari Geçim İndirimi Bordrosu",
                           "Maaş Bordroları ve Ekleri", "Personeli  Seç / Seçme", "&Terfi  İşlemleri",
                           "Eczane Vs...", "Ek Ders    Bordrosu", "Nöbet Ücretleri Bordrosu", "Ek Ödeme Bordrosu",
                           "Buraya  &Yeni  Personel  EKLE", "Bu  Personeli  &SİL"}) {
        QAction* a = w.komut(QString::fromUtf8(ad));
        ASSERT_NE(a, nullptr) << ad;
        EXPECT_TRUE(a->isEnabled()) << ad;
    }
}

}  // namespace

namespace {

TEST_F(EkranTest, TerfiEkraniUygulaAylarinSatirlariniYazar) {
    kabuk_->donemeGir(kDemoAyi, std::to_string(kDemoYili));
    ui::AnaPencere w(*kabuk_);
    const int64_t kod = w.model()->perKodu(0);
    ui::TerfiDialogu d(*kabuk_, kod);
    d.show();
    // Normal promotion: new step one above the old, filled from the person's row, unless
    // the indicator table has no such step (then the step is not raised).
    const int der = d.kutu(0)->text().toInt(), kad = d.kutu(1)->text().toInt();
    // Boxes 0 and 1 hold degree and step, box 4 the new step. For example, degree 5 and step 3
    // expect 4 if Gosterge(5, 4) is positive, else 3.
    EXPECT_EQ(d.kutu(4)->text().toInt(), kabuk_->parametreler().Gosterge(der, kad + 1) > 0 ? kad + 1 : kad);
    const int once = d.tablo()->rowCount();

    {
        MesajKapatici kapatici;
        // 31 February is not a date: one "Girilen Tarih Hatalı" message, and no rows are added.
        d.baslangicKutusu()->setText("31.02.2026");
        QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
        ASSERT_EQ(kapatici.metinler.size(), 1);
        EXPECT_TRUE(kapatici.metinler[0].contains(QStringLiteral("Girilen Tarih Hatalı")));
    }
    EXPECT_EQ(d.tablo()->rowCount(), once);

    // From 10 October of the payroll year to December: October ("MA"), November, December.
    d.baslangicKutusu()->setText("10.10.2026");
    QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
    // One row per month from October to December; Ay comes back as text, so the last is "12" and
    // the first carries TerfiTuru "MA".
    const SorguSonucu r = kabuk_->veri().sorgu(
        "SELECT Ay, TerfiTuru FROM \"TerfiBrd.DB\" T WHERE T.Kodu = :K ORDER BY Ay",
        {{":K", Deger(kod)}});
    ASSERT_EQ(r.satirlar.size(), 3u);
    EXPECT_EQ(r.deger(0, "TerfiTuru").metin(), "MA");
    EXPECT_EQ(r.deger(2, "Ay").metin(), "12");
    EXPECT_EQ(d.tablo()->rowCount(), 3);

    // Applying again rewrites the same months.
    QTest::mouseClick(d.uygulaDugmesi(), Qt::LeftButton);
    EXPECT_EQ(d.tablo()->rowCount(), 3);
}

}  // namespace
