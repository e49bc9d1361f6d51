/*
 * Runs the monthly pay mail. The constructor fills the account fields from the contact settings
 * and wires the buttons. `gonder` checks the account, builds the SMTP settings and options, and
 * runs `maasEPostalariniGonder` on the GUI thread. Its progress callback fills the two lists and
 * pumps events, so Stop and Close are handled mid-run. Three flags tie this together: `calisiyor_`
 * marks a run, `durdurulsun_` is polled by the core through `durdurulduMu`, and `kapatilsin_`
 * records a close request that `reject` defers until the run ends. After the run the account,
 * server and address are written back, never the password.
 */
#include "ui/mail/MaasEPostaDialogu.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "mail/IletisimAyarlari.h"
#include "mail/MaasEPostasi.h"
#include "shell/Kabuk.h"
#include "ui/controls/KontrollerQX.h"

namespace qx::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Messages of the core use "\n"; a message box shows them as they are.
void bilgi(QWidget* w, const std::string& m) { QMessageBox::information(w, w->windowTitle(), q(m)); }

}  // namespace

MaasEPostaDialogu::MaasEPostaDialogu(Kabuk& kabuk, std::string filtre, QWidget* ebeveyn,
                                     MaasBordrosuSecenekleri bordro)
    : QDialog(ebeveyn), kabuk_(kabuk), filtre_(std::move(filtre)), bordro_(std::move(bordro)) {
    setWindowTitle(QString::fromUtf8(kMaasEPostaEkrani));
    hesap_ = new EditQX(this);
    hesap_->setObjectName(QStringLiteral("hesapAdi"));
    parola_ = new EditQX(this);
    parola_->setObjectName(QStringLiteral("parola"));
    parola_->setEchoMode(QLineEdit::Password);
    parola_->setStyleSheet(QStringLiteral("lineedit-password-character: 64"));  // shown as "@"
    sunucu_ = new EditQX(this);
    sunucu_->setObjectName(QStringLiteral("postaSunucusu"));
    sunucu_->setGirisSekli(giris::GirisSekli::KucukHarf);
    adres_ = new EditQX(this);
    adres_->setObjectName(QStringLiteral("ePostaAdresi"));
    adres_->setGirisSekli(giris::GirisSekli::KucukHarf);

    const IletisimAyarlari ia = iletisimAyarlariOku(iletisimIni(kabuk_.klasorler()));
    hesap_->setText(q(ia.ePostaHesabi));
    // With no saved server the box starts with "mail.", so the clerk only types the rest.
    sunucu_->setText(ia.ePostaSunucusu.empty() ? QStringLiteral("mail.") : q(ia.ePostaSunucusu));
    adres_->setText(q(ia.ePostaAdresi));

    connect(hesap_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires only on the user's typing, so the setText calls above do not trigger
        // it. Whenever `hesaptanSunucu` yields a server, it overwrites the server box.
        if (const auto s = hesaptanSunucu(t.toStdString())) sunucu_->setText(q(*s));
    });
    connect(hesap_, &EditQX::birakildi, this, [this] {
        // An account containing '@' becomes the sender address, lowercased.
        if (hesap_->text().contains(QLatin1Char('@'))) adres_->setText(hesap_->text().toLower());
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Hesap Adı"), hesap_);
    form->addRow(QStringLiteral("Parola "), parola_);
    form->addRow(QStringLiteral("Posta Sunucusu"), sunucu_);
    form->addRow(QStringLiteral("E-Posta   Adresi"), adres_);
    auto* not_ = new QLabel(
        QStringLiteral("Sunucuya 587 numaralı kapıdan, yalnızca şifreli bağlantıyla (STARTTLS) bağlanılır. "
                       "Parola hiçbir yere kaydedilmez."),
        this);
    not_->setWordWrap(true);

    gonderilenler_ = new QListWidget(this);
    gonderilenler_->setObjectName(QStringLiteral("gonderilenler"));
    digerleri_ = new QListWidget(this);
    digerleri_->setObjectName(QStringLiteral("gonderilmeyenler"));
    gosterge_ = new QProgressBar(this);
    gosterge_->setValue(0);
    etiket_ = new QLabel(this);
    etiket_->setObjectName(QStringLiteral("ilerlemeEtiketi"));

    gonder_ = new QPushButton(QStringLiteral("Şimdi E-Postaları Gönder"), this);
    durdur_ = new QPushButton(QStringLiteral("E-Posta Gönderme İşlemini Durdur"), this);
    durdur_->setEnabled(false);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    connect(gonder_, &QPushButton::clicked, this, [this] { gonder(); });
    connect(durdur_, &QPushButton::clicked, this, [this] { durdurulsun_ = true; });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* listeler = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("E-Postası Başarıyla Gönderilenler"), this));
    sol->addWidget(gonderilenler_);
    auto* sag = new QVBoxLayout;
    sag->addWidget(new QLabel(QStringLiteral("Gönderilmeyenler ve Nedenleri"), this));
    sag->addWidget(digerleri_);
    listeler->addLayout(sol, 1);
    listeler->addLayout(sag, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(gonder_);
    dugmeler->addWidget(durdur_);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    auto* d = new QVBoxLayout(this);
    d->addLayout(form);
    d->addWidget(not_);
    d->addLayout(listeler, 1);
    d->addWidget(gosterge_);
    d->addWidget(etiket_);
    d->addLayout(dugmeler);
    resize(820, 560);
    hesap_->setFocus();
}

void MaasEPostaDialogu::gonder(const std::string& ca, bool sessiz) {
    // Each run starts with cleared flags, lists and progress, so an earlier stop or close request
    // does not carry over.
    durdurulsun_ = false;
    kapatilsin_ = false;
    gonderilenler_->clear();
    digerleri_->clear();
    etiket_->clear();
    gosterge_->setValue(0);
    for (EditQX* e : {hesap_, sunucu_, adres_}) e->birak();
    const auto& d = kabuk_.donem();
    // Without a selected period there is nothing to send, and the method returns without a
    // message.
    if (!d) return;
    try {
        SmtpAyarlari a;
        // Anything `sunucuCoz` throws reaches the outer catch and is shown as a warning.
        sunucuCoz(sunucu_->text().trimmed().toStdString(), a);
        a.kullanici = hesap_->text().trimmed().toStdString();
        a.sifre = parola_->text().toStdString();
        a.caDosyasi = ca;
        // Focus goes to the missing field. An empty account focuses the account box; an account
        // with an empty password focuses the password box.
        if (a.kullanici.empty() || a.sifre.empty()) {
            bilgi(this, "Posta hesabının adını ve parolasını yazınız.");
            (a.kullanici.empty() ? hesap_ : parola_)->setFocus();
            return;
        }
        MaasEPostaSecenekleri s;
        s.ay = d->SeciliAy;
        s.yil = d->SeciliYil;
        s.perTablo = d->PerTabloAdi;
        s.filtre = filtre_;
        s.bordro = bordro_;
        s.kimden = adres_->text().trimmed().toStdString();
        s.gonder = smtpGondericisi(a);
        // The core sees this flag change only because `processEvents` in `ilerleme` runs the stop
        // button's and `reject`'s handlers on this same thread.
        s.durdurulduMu = [this] { return durdurulsun_; };
        // `n` is known only to the core, so the maximum is set on every call. For example, i=3 and
        // n=10 puts the bar at 30%. Only sent persons update the label. Persons with a zero net
        // and stopped persons add no list entry.
        s.ilerleme = [this](int i, int n, const EPostaKisiSonucu& k) {
            gosterge_->setMaximum(n);
            switch (k.durum) {
                case EPostaDurumu::Gonderildi:
                    gonderilenler_->addItem(q(k.adSoyad));
                    etiket_->setText(q(ePostaIlerlemeMetni(i, n)));
                    break;
                case EPostaDurumu::AdresYok:
                    digerleri_->addItem(q(k.adSoyad) + QStringLiteral(": e-posta adresi yok"));
                    break;
                case EPostaDurumu::Basarisiz:
                    digerleri_->addItem(q(k.adSoyad) + QStringLiteral(": ") + q(kEPostaGonderilemedi).simplified() +
                                        QStringLiteral("  ") + q(k.hata));
                    break;
                case EPostaDurumu::NetSifir:
                case EPostaDurumu::Durduruldu:
                    break;
            }
            gosterge_->setValue(i);
            // Pending input goes through, so the stop button can be pressed.
            QApplication::processEvents();
        };
        gonder_->setEnabled(false);
        durdur_->setEnabled(true);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        MaasEPostaOzeti o;
        calisiyor_ = true;
        // `bitti` undoes the run state on both paths. Clearing `calisiyor_` lets a later close go
        // straight through.
        auto bitti = [this] {
            calisiyor_ = false;
            QApplication::restoreOverrideCursor();
            gonder_->setEnabled(true);
            durdur_->setEnabled(false);
        };
        try {
            o = maasEPostalariniGonder(kabuk_.veri(), kabuk_.parametreler(), s);
        } catch (...) {
            bitti();
            if (kapatilsin_) QDialog::reject();
            throw;
        }
        bitti();
        // The account is remembered for next time, never the password.
        IletisimAyarlari ia = iletisimAyarlariOku(iletisimIni(kabuk_.klasorler()));
        ia.ePostaSunucusu = sunucu_->text().trimmed().toStdString();
        ia.ePostaHesabi = a.kullanici;
        ia.ePostaAdresi = s.kimden;
        try {
            ePostaHesabiYaz(iletisimIni(kabuk_.klasorler()), ia);
        } catch (const std::exception&) {
            // Not remembering the account loses nothing of the run.
        }
        sonMesaj_ = o.sonMesaj();
        // After a close requested mid-run, the dialog closes with no summary box; `sonMesaj_` is
        // still set for the caller.
        if (kapatilsin_) {
            QDialog::reject();
            return;
        }
        if (!sessiz) bilgi(this, sonMesaj_);
    } catch (const std::exception& e) {
        sonMesaj_ = e.what();
        if (!sessiz && !kapatilsin_) QMessageBox::warning(this, windowTitle(), q(sonMesaj_));
    }
}

void MaasEPostaDialogu::reject() {
    // During a run this only sets flags. The Kapat button and Escape both land here; the core
    // stops at its next `durdurulduMu` poll, and `gonder` then closes the dialog.
    if (calisiyor_) {
        durdurulsun_ = true;
        kapatilsin_ = true;
        return;
    }
    QDialog::reject();
}

void MaasEPostaDialogu::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are swallowed; other keys, Escape included, still reach QDialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qx::ui
