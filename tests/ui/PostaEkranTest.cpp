// The mail and web screens: the pay e-mail screen and the feedback message against a real
// SMTP server on 127.0.0.1, and the main screen's commands of this subsystem.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../mail/YerelSunucular.h"
#include "DemoEkrani.h"
#include "mail/Guncelleme.h"
#include "mail/IletisimAyarlari.h"
#include "mail/MaasEPostasi.h"
#include "payroll/MaasBordrosu.h"
#include "store/Imlec.h"
#include "ui/AnaPencere.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/mail/GeriBildirimDialogu.h"
#include "ui/mail/MaasEPostaDialogu.h"
#include "ui/mail/PostaKomutlari.h"

namespace {

namespace fs = std::filesystem;

class PostaEkrani : public qxtest::DemoEkranTesti {
  protected:
    void SetUp() override {
        DemoEkranTesti::SetUp();
        kabuk_->donemeGir(qx::kDemoAyi, std::to_string(qx::kDemoYili));
    }
    fs::path sunucuKlasoru(const char* ad) { return kok_ / ad; }
    // Should a message box open, it is closed again, so that a test never hangs on it.
    void kutulariKapat() {
        QObject::connect(&kapatici_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        kapatici_.start(200);
    }
    QTimer kapatici_;
    // The institution's account on the local server.
    static void hesapYaz(qx::ui::MaasEPostaDialogu& d, const qxtest::SmtpSunucusu& sunucu) {
        d.hesap()->setText(QStringLiteral("kurum@example.org"));
        d.adres()->setText(QStringLiteral("kurum@example.org"));
        d.sunucu()->setText(QStringLiteral("127.0.0.1:%1").arg(sunucu.port()));
        d.parola()->setText(QStringLiteral("gizli-parola"));
    }
};

TEST_F(PostaEkrani, HesapKurallariVeGonderim) {
    qxtest::SmtpSunucusu sunucu(sunucuKlasoru("smtp"), true);
    ASSERT_GT(sunucu.port(), 0) << sunucu.gunluk();
    qx::ui::MaasEPostaDialogu d(*kabuk_, qx::maasBordrosuFiltresi(false));
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.sunucu()->text(), QStringLiteral("mail."));
    d.hesap()->setFocus();
    QTest::keyClicks(d.hesap(), QStringLiteral("kurum@example.org"));
    EXPECT_EQ(d.sunucu()->text(), QStringLiteral("mail.example.org"));
    d.parola()->setFocus();  // leaving the account name copies it into the sender address
    EXPECT_EQ(d.adres()->text(), QStringLiteral("kurum@example.org"));
    EXPECT_EQ(d.parola()->styleSheet(), QStringLiteral("lineedit-password-character: 64"));

    d.sunucu()->setText(QStringLiteral("127.0.0.1:%1").arg(sunucu.port()));
    d.parola()->setText(QStringLiteral("gizli-parola"));
    d.gonder(sunucu.sertifika(), true);
    const std::size_t giden = sunucu.iletiler().size();
    EXPECT_GT(giden, 0u);
    EXPECT_EQ(static_cast<std::size_t>(d.gonderilenler()->count()), giden);
    EXPECT_GT(d.digerleri()->count(), 0);  // the demo persons without an address
    EXPECT_TRUE(d.digerleri()->item(0)->text().contains(QStringLiteral("e-posta adresi yok")));
    EXPECT_EQ(d.gosterge()->value(), d.gosterge()->maximum());
    EXPECT_EQ(d.sonMesaj(), qx::kEPostaTamam);
    EXPECT_TRUE(d.ilerlemeEtiketi()->text().endsWith(QStringLiteral("   Adet Kaldı.")));
    // The account is remembered, the password is not.
    const std::string ini = qxtest::dosyaOku(qx::iletisimIni(kabuk_->klasorler()));
    EXPECT_NE(ini.find("Hesap=kurum@example.org"), std::string::npos);
    EXPECT_EQ(ini.find("gizli-parola"), std::string::npos);
}

TEST_F(PostaEkrani, CalisirkenKapatilirsaGondermeDurur) {
    qxtest::SmtpSunucusu sunucu(sunucuKlasoru("kapat"), true);
    ASSERT_GT(sunucu.port(), 0) << sunucu.gunluk();
    qx::ui::MaasEPostaDialogu d(*kabuk_, qx::maasBordrosuFiltresi(false));
    d.show();
    hesapYaz(d, sunucu);
    // The clerk closes the screen (Esc, Kapat or the title bar) right after the first person.
    QTimer::singleShot(0, &d, [&d] { d.reject(); });
    d.gonder(sunucu.sertifika(), true);
    EXPECT_LE(sunucu.iletiler().size(), 1u);
    EXPECT_EQ(d.sonMesaj(), qx::kEPostaIptal);
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(PostaEkrani, ListedeEnterGondermeyiBaslatmaz) {
    qxtest::SmtpSunucusu sunucu(sunucuKlasoru("enter"), true);
    ASSERT_GT(sunucu.port(), 0) << sunucu.gunluk();
    qx::ui::MaasEPostaDialogu d(*kabuk_, qx::maasBordrosuFiltresi(false));
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    hesapYaz(d, sunucu);
    d.gonder(sunucu.sertifika(), true);
    const std::size_t giden = sunucu.iletiler().size();
    ASSERT_GT(giden, 0u);
    const int digerleri = d.digerleri()->count();
    // Enter on a name of the lists is no order to send everyone the month's mail again.
    kutulariKapat();
    for (QListWidget* l : {d.gonderilenler(), d.digerleri()}) {
        l->setFocus();
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_Return);
        QTest::keyClick(l, Qt::Key_Enter);
    }
    EXPECT_EQ(sunucu.iletiler().size(), giden);
    EXPECT_EQ(d.sonMesaj(), qx::kEPostaTamam);
    EXPECT_EQ(d.digerleri()->count(), digerleri);
    EXPECT_TRUE(d.isVisible());
    // A button with the focus still answers to Enter.
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Kapat")) {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Return);
        }
    EXPECT_FALSE(d.isVisible());
}

TEST_F(PostaEkrani, GeriBildirimAyarsizGonderilmezAyarliysaEkiyleGider) {
    {
        auto* d = new qx::ui::GeriBildirimDialogu(*kabuk_);
        EXPECT_FALSE(d->gonderDugmesi()->isEnabled());
        EXPECT_TRUE(d->durum()->text().contains(QStringLiteral("[DESTEK]")));
        d->close();
    }
    qxtest::SmtpSunucusu sunucu(sunucuKlasoru("destek"), true);
    ASSERT_GT(sunucu.port(), 0) << sunucu.gunluk();
    {
        std::ofstream(qx::iletisimIni(kabuk_->klasorler()))
            << "[DESTEK]\nAdres=destek@example.org\nSunucu=127.0.0.1:" << sunucu.port() << "\nHesap=kurum@example.org\n";
    }
    auto* d = new qx::ui::GeriBildirimDialogu(*kabuk_);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ASSERT_TRUE(d->gonderDugmesi()->isEnabled());
    d->gonder(sunucu.sertifika(), true);
    EXPECT_TRUE(d->ad()->hasFocus());  // the first empty box
    EXPECT_TRUE(sunucu.iletiler().empty());
    d->ad()->setText(QStringLiteral("Yeşilvadi Lisesi"));
    d->ePosta()->setText(QStringLiteral("muhasebe@example.org"));
    d->konu()->setText(QStringLiteral("Bordro sorusu"));
    d->parola()->setText(QStringLiteral("gizli-parola"));
    d->mesaj()->setPlainText(QStringLiteral("Merhaba"));
    d->dosyalar()->setChecked(true);
    EXPECT_TRUE(d->mesaj()->toPlainText().contains(QStringLiteral("BordroVeri.tar.gz")));
    // Enter on the ticked box (the mouse left the focus there) does not send the data
    // before the clerk has finished the message.
    kutulariKapat();
    const QString durum = d->durum()->text();
    QTest::keyClick(d->dosyalar(), Qt::Key_Return);
    EXPECT_EQ(d->durum()->text(), durum);
    d->gonder(sunucu.sertifika(), true);
    EXPECT_EQ(d->durum()->text(), QStringLiteral("E_MAİL GÖNDERİLDİ. TEŞEKKÜR EDERİZ"));
    const auto iletiler = sunucu.iletiler();
    ASSERT_EQ(iletiler.size(), 1u);
    EXPECT_NE(iletiler[0].find("filename=\"BordroVeri.tar.gz\""), std::string::npos);
    EXPECT_NE(iletiler[0].find("To: <destek@example.org>"), std::string::npos);
    d->close();
    // Closing takes the archive of the institution's data away.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fs::exists(kabuk_->BordroKlasoru() / "BordroVeri.tar.gz"));
}

TEST_F(PostaEkrani, AnaEkranKomutlariAcik) {
    qx::ui::AnaPencere w(*kabuk_);
    int formlar = 0;
    for (QMenu* m : w.findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Seçilen Personele Yazdır") ||
            m->title() == QStringLiteral("Tüm     Personele Yazdır"))
            for (QAction* a : m->actions()) formlar += a->isEnabled();
    EXPECT_EQ(formlar, 6);
    for (const char* ad : {"tbGuncelKal", "sbBizeYazin"}) {
        auto* b = w.findChild<QToolButton*>(QString::fromUtf8(ad));
        ASSERT_NE(b, nullptr) << ad;
        EXPECT_TRUE(b->defaultAction()->isEnabled()) << ad;
    }
    // The strip shows what the checks found: here a notice of today and a new version.
    qx::ui::GuncellemeSeridi seridi(*kabuk_, &w);
    qx::SurumDurumu s;
    s.yerel = "-";
    s.etiket = qx::kYeniSurumMetni;
    qx::Duyuru program;
    program.goster = program.tarihOkundu = true;
    program.konu = "Aralık zammı";
    program.isaret = qx::kMesajVarMetni;
    program.sayfa = "https://ornek.example.org/Programlar/Bordro/PrgMesaji.htm";
    seridi.sonuclariGoster(s, program, qx::Duyuru{}, qx::Duyuru{});
    EXPECT_FALSE(seridi.isaret(0)->isHidden());
    EXPECT_TRUE(seridi.isaret(0)->text().contains(QStringLiteral("Aralık zammı")));
    EXPECT_TRUE(seridi.isaret(1)->isHidden());
    EXPECT_TRUE(seridi.yeniSurumEtiketi()->text().contains(QStringLiteral("YENİ Versiyonu")));
    // A later check that cannot read the end date leaves the marker as it was.
    seridi.sonuclariGoster(s, qx::Duyuru{}, qx::Duyuru{}, qx::Duyuru{});
    EXPECT_FALSE(seridi.isaret(0)->isHidden());
    EXPECT_TRUE(seridi.isaret(0)->text().contains(QStringLiteral("Aralık zammı")));
    program.goster = false;  // a readable date that has passed hides it
    seridi.sonuclariGoster(s, program, qx::Duyuru{}, qx::Duyuru{});
    EXPECT_TRUE(seridi.isaret(0)->isHidden());
}

}  // namespace
