/*
 * Builds the feedback window and sends its message. The constructor reads the contact settings and
 * turns sending off when the support settings are incomplete. Ticking the files box builds an
 * archive of the institution's data folder. `gonder` collects the fields, has the core check them,
 * and sends them with the typed password. The archive path `arsiv_` is shared by `arsivHazirla`,
 * `gonder` and the destructor: it is set only after a successful archive, cleared on failure,
 * attached only while the box is ticked, and removed when the dialog is destroyed.
 */
#include "ui/mail/GeriBildirimDialogu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Tarih.h"
#include "mail/Arsiv.h"
#include "mail/GeriBildirim.h"
#include "shell/Kabuk.h"
#include "ui/controls/KontrollerQX.h"

namespace qx::ui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

GeriBildirimDialogu::GeriBildirimDialogu(Kabuk& kabuk, QWidget* ebeveyn) : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("Bize Yazın"));
    // Closing the window deletes the dialog, which runs the destructor that removes the archive.
    // `postaKomutlariniBagla` creates it with new and only shows it, so nothing else frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    ad_ = new EditQX(this);
    ad_->setObjectName(QStringLiteral("gonderenAdi"));
    ePosta_ = new EditQX(this);
    ePosta_->setObjectName(QStringLiteral("gonderenEPosta"));
    ePosta_->setGirisSekli(giris::GirisSekli::KucukHarf);
    konu_ = new EditQX(this);
    konu_->setObjectName(QStringLiteral("konu"));
    parola_ = new EditQX(this);
    parola_->setObjectName(QStringLiteral("destekParolasi"));
    parola_->setEchoMode(QLineEdit::Password);
    mesaj_ = new QPlainTextEdit(this);
    mesaj_->setTabChangesFocus(true);
    dosyalar_ = new QCheckBox(
        QStringLiteral("Dosyalarımı  da  Gönder  (kurumun bütün veri klasörü: personel ve maaş tabloları, "
                       "adlar, kimlik numaraları, banka hesapları)"),
        this);
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("durumSatiri"));
    durum_->setWordWrap(true);
    gonder_ = new QPushButton(QStringLiteral("Şimdi Gönder"), this);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);

    // No connectivity probe of a third party's site: the support server itself answers.
    const auto ini = iletisimIni(kabuk_.klasorler());
    const IletisimAyarlari ia = iletisimAyarlariOku(ini);
    // An empty result means the settings are complete. Otherwise the text is shown in red and the
    // send button stays disabled, because nothing in this class turns it back on.
    const std::string eksik = destekAyariEksigi(ia, ini);
    if (!eksik.empty()) {
        durum_->setText(q(eksik));
        durum_->setStyleSheet(QStringLiteral("color: #A00000"));
        gonder_->setEnabled(false);
    } else {
        durum_->setText(QStringLiteral("Mesajınız %1 adresine gönderilecek.").arg(q(ia.destekAdresi)));
    }

    // The archive is rebuilt on each tick. Unticking keeps the file on disk, but `gonder` then
    // leaves it out.
    connect(dosyalar_, &QCheckBox::toggled, this, [this](bool acik) {
        if (acik) arsivHazirla();
    });
    connect(gonder_, &QPushButton::clicked, this, [this] { gonder(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Gönderen Kişi / Kurum"), ad_);
    form->addRow(QStringLiteral("E-Posta Adresiniz"), ePosta_);
    form->addRow(QStringLiteral("Konu"), konu_);
    form->addRow(QStringLiteral("Destek hesabının parolası"), parola_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(dosyalar_, 1);
    dugmeler->addWidget(gonder_);
    dugmeler->addWidget(kapat);
    auto* d = new QVBoxLayout(this);
    d->addLayout(form);
    d->addWidget(new QLabel(QStringLiteral("Mesajınız"), this));
    d->addWidget(mesaj_, 1);
    d->addLayout(dugmeler);
    d->addWidget(durum_);
    resize(700, 480);
    ad_->setFocus();
}

GeriBildirimDialogu::~GeriBildirimDialogu() {
    // The archive holds the institution's data: it does not stay behind.
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!arsiv_.empty()) std::filesystem::remove(arsiv_, ec);
}

void GeriBildirimDialogu::arsivHazirla() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The name is fixed inside the payroll folder, so a second tick replaces the previous
        // archive. The old file is removed first for that reason.
        arsiv_ = kabuk_.BordroKlasoru() / kGeriBildirimArsivi;
        std::error_code ec;
        std::filesystem::remove(arsiv_, ec);
        klasoruArsivle(kabuk_.klasorler().kurumKlasoru(kabuk_.KurumKlasoru()), arsiv_);
        mesaj_->appendPlainText(QString::fromUtf8(kArsivHazir));
    } catch (const std::exception& e) {
        // Cleared so that `gonder` attaches nothing after a failed archive, even with the box
        // still ticked.
        arsiv_.clear();
        mesaj_->appendPlainText(QString::fromUtf8(kArsivHazirlanamadi) + QStringLiteral("\n(") + q(e.what()) +
                                QStringLiteral(")"));
    }
    // The cursor is restored after the try/catch, so both paths undo it. Only std::exception is
    // caught here.
    QApplication::restoreOverrideCursor();
}

void GeriBildirimDialogu::gonder(const std::string& ca, bool sessiz) {
    // Focus moves to the first empty box among name, address and subject, but sending is not
    // stopped here: `geriBildirimEksigi` below decides whether the message is incomplete.
    for (EditQX* e : {ad_, ePosta_, konu_})
        if (e->text().trimmed().isEmpty()) {
            e->setFocus();
            break;
        }
    GeriBildirim g;
    g.gonderenAdi = ad_->text().trimmed().toStdString();
    g.gonderenEPosta = ePosta_->text().trimmed().toStdString();
    g.konu = konu_->text().trimmed().toStdString();
    g.mesaj = mesaj_->toPlainText().toStdString();
    if (dosyalar_->isChecked() && !arsiv_.empty()) g.ek = arsiv_;
    if (const std::string eksik = geriBildirimEksigi(g); !eksik.empty()) {
        durum_->setText(q(eksik));
        return;
    }
    durum_->setText(QString::fromUtf8(kMesajGonderiliyor));
    // Lets the "sending" text paint before the blocking send starts.
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const IletisimAyarlari ia = iletisimAyarlariOku(iletisimIni(kabuk_.klasorler()));
        // The password is read untrimmed and passed only to this call. `ca` goes through
        // unchanged.
        geriBildirimGonder(g, ia, parola_->text().toStdString(), bugun(), ca);
        QApplication::restoreOverrideCursor();
        durum_->setText(QString::fromUtf8(kMesajGonderildi));
    } catch (const std::exception& e) {
        // The cursor is restored in each branch before any message box, so a warning never appears
        // under a wait cursor.
        QApplication::restoreOverrideCursor();
        durum_->setText(QString::fromUtf8(kMesajGonderilemedi));
        // `sessiz` suppresses only the box; the status line still reports the failure.
        if (!sessiz) QMessageBox::warning(this, windowTitle(), q(e.what()));
    }
}

void GeriBildirimDialogu::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are swallowed; every other key, Escape included, goes on to QDialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qx::ui
