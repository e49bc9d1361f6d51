/*
 * Builds one settings screen from its AyarEkrani description, keeps every box in kutular_ under
 * its column name, and forwards changes to an AyarKaydi opened on the shell's payroll and
 * institution folder. Check boxes and payroll-type buttons write at once. Text boxes are written
 * when they lose the focus, through a zero-delay timer, and every box is written again on closing,
 * when kaydet also stores the password digest and saves. done keeps the dialog open while any
 * value is rejected or the save fails. The mesajda_ flag stops focus lost to a message box from
 * triggering another check.
 */
#include "ui/settings/AyarDialogu.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/Hata.h"
#include "settings/AyarKaydi.h"
#include "shell/Kabuk.h"
#include "shell/Sifre.h"
#include "store/Depo.h"
#include "ui/settings/AlanFabrikasi.h"

namespace qx::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Both kinds of number share the right-aligned box. A text column whose name begins with
// "SenHesNo" (the rfind at position 0 is a prefix test) gets the two-line box.
AlanTuru alanTuru(const std::string& ad) {
    switch (AyarKaydi::tur(ad)) {
        case AyarTuru::Sayi:
        case AyarTuru::Tamsayi:
            return AlanTuru::Sayi;
        case AyarTuru::Mantiksal:
            return AlanTuru::Isaret;
        case AyarTuru::Metin:
            break;
    }
    return ad.rfind("SenHesNo", 0) == 0 ? AlanTuru::CokSatir : AlanTuru::Metin;
}

}  // namespace

AyarDialogu::AyarDialogu(Kabuk& kabuk, AyarEkraniTuru tur, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), tur_(tur) {
    const AyarEkrani& e = AyarEkraniBul(tur);
    setWindowTitle(q(e.baslik));
    setObjectName(q("TAF" + e.anahtar));
    // The record must exist before kur runs, because kur reads it for the payroll-type buttons,
    // the password row and every box's starting value.
    kayit_ = std::make_unique<AyarKaydi>(kabuk_.bordro(), kabuk_.KurumKlasoru());
    kur(e);
}

AyarDialogu::~AyarDialogu() = default;

void AyarDialogu::kur(const AyarEkrani& e) {
    // The approvals screen shows its focused box in red with black text, the others in
    // maroon.
    const OdakRenkleri renk = tur_ == AyarEkraniTuru::Onay
                                  ? OdakRenkleri{QColor(Qt::red), QColor(Qt::black)}
                                  : OdakRenkleri{};
    auto* icerik = new QWidget;
    auto* dikey = new QVBoxLayout(icerik);
    QGridLayout* ikili = nullptr;  // two groups side by side on the wide screens
    int grupSayisi = 0;

    // Every box is also filtered by the dialog, and its object name is the column name, so losing
    // the focus calls birak for that column.
    auto kutuYap = [&](const AyarAlani& f, QWidget* ebeveyn, const QString& isaretBasligi) {
        QWidget* w = alanOlustur(alanTuru(f.ad), ebeveyn, renk, 0, isaretBasligi);
        w->setObjectName(q(f.ad));
        w->setToolTip(q(AyarAlaniAdi(f.ad)));
        w->installEventFilter(this);
        // A text box shows as many characters as its column takes (within reason).
        if (qobject_cast<QLineEdit*>(w) && alanTuru(f.ad) == AlanTuru::Metin) {
            // Only the width follows the column's character limit, clamped to 4–40 characters plus
            // 16 pixels. For example, a limit of 60 gives 40 characters. enFazla is 0, so the box
            // itself accepts any length and the record judges it.
            const int n = std::clamp(AyarKaydi::karakterSiniri(f.ad), 4, 40);
            w->setMinimumWidth(w->fontMetrics().averageCharWidth() * n + 16);
        }
        kutular_[q(f.ad)] = w;
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            const std::string ad = f.ad;
            // Check boxes are written on each toggle instead of on focus loss, which is why birak
            // skips them.
            connect(c, &QCheckBox::toggled, this, [this, ad](bool b) {
                try {
                    kayit_->yazMantiksal(ad, b);
                } catch (const std::exception& h) {
                    uyar(QString::fromUtf8(h.what()));
                }
                // The password row follows SifreSor at once. sifre_ stays null on screens that
                // have no SifreSor field, hence the check.
                if (ad == "SifreSor" && sifre_) {
                    sifre_->setVisible(b);
                    sifreEtiketi_->setVisible(b);
                }
            });
        }
        return w;
    };

    for (const AyarGrubu& g : e.gruplar) {
        auto* kutu = new QGroupBox(q(g.baslik));
        auto* izgara = new QGridLayout(kutu);
        // A group holding only BordroTuru becomes a row of buttons instead of an entry box.
        if (g.alanlar.size() == 1 && g.alanlar[0].ad == "BordroTuru") {
            // One button per payroll type, the current one pressed.
            turler_ = new QButtonGroup(this);
            turler_->setExclusive(true);
            int sira = 0;
            for (const auto& b : BordroTurleri()) {
                auto* d = new QPushButton(QString::fromUtf8(b.baslik), kutu);
                d->setCheckable(true);
                d->setObjectName(QStringLiteral("BordroTuru") + QString::fromUtf8(b.kod));
                d->setChecked(kayit_->metin("BordroTuru") == b.kod);
                d->setVisible(b.gorunur);
                d->setStyleSheet(QStringLiteral("QPushButton:checked { font-weight: bold; }"));
                turler_->addButton(d, sira++);
                // Two buttons a row, placed by index in BordroTurleri. For example, the fifth type
                // (sira 5) goes to row 2, column 0. Hidden types are kept in the group but left
                // out of the grid.
                if (b.gorunur) izgara->addWidget(d, (sira - 1) / 2, (sira - 1) % 2);
                const std::string kod = b.kod;
                // Clicking writes the code at once; because the group is exclusive, only one
                // button stays pressed.
                connect(d, &QPushButton::clicked, this, [this, kod] { kayit_->yaz("BordroTuru", kod); });
            }
        } else if (g.sutunlar.empty()) {
            // Each field takes three grid columns: caption, box and description. For example, with
            // kolon 2, field 3 goes to row 1, columns 3 to 5.
            const int kolon = std::max(1, g.kolon);
            for (std::size_t i = 0; i < g.alanlar.size(); ++i) {
                const AyarAlani& f = g.alanlar[i];
                const int satir = static_cast<int>(i) / kolon;
                const int sutun = (static_cast<int>(i) % kolon) * 3;
                QString baslik = q(f.baslik);
                // This caption depends on the payroll type as it stood in the parameters when the
                // screen was built.
                if (f.ad == "IlksanKesYuz") baslik = q(IlksanBasligi(kabuk_.parametreler().BordroTuru));
                if (alanTuru(f.ad) == AlanTuru::Isaret) {
                    // A check box carries its own caption and spans the caption and box columns.
                    izgara->addWidget(kutuYap(f, kutu, baslik), satir, sutun, 1, 2);
                    if (f.ad == "SifreSor") {
                        // The password box, shown only while a password is asked for.
                        sifreEtiketi_ = new QLabel(QStringLiteral("Şifrenizi Yazınız "), kutu);
                        sifre_ = qobject_cast<QLineEdit*>(
                            alanOlustur(AlanTuru::Sifre, kutu, renk, 10));
                        sifre_->setObjectName(QStringLiteral("ProgKulSifresi"));
                        // The hint appears only when a password is already stored; kaydet stores a
                        // new digest only when the box holds text.
                        sifre_->setPlaceholderText(kayit_->sifreVarMi()
                                                       ? QStringLiteral("(değişmeyecekse boş bırakın)")
                                                       : QString());
                        auto* satirKutusu = new QHBoxLayout;
                        satirKutusu->addSpacing(24);
                        satirKutusu->addWidget(sifreEtiketi_);
                        satirKutusu->addWidget(sifre_);
                        // The password row sits in the description column of the SifreSor row.
                        izgara->addLayout(satirKutusu, satir, sutun + 2);
                        const bool acik = kayit_->mantiksal("SifreSor");
                        sifre_->setVisible(acik);
                        sifreEtiketi_->setVisible(acik);
                    }
                    continue;
                }
                auto* etiket = new QLabel(baslik, kutu);
                QWidget* w = kutuYap(f, kutu, {});
                // The buddy lets the caption's mnemonic move the focus to the box.
                etiket->setBuddy(w);
                izgara->addWidget(etiket, satir, sutun);
                izgara->addWidget(w, satir, sutun + 1);
                if (!f.aciklama.empty())
                    izgara->addWidget(new QLabel(q(f.aciklama), kutu), satir, sutun + 2);
            }
        } else {
            // A table group has column headings in row 0 from column 1, row captions in column 0,
            // and fields filled row by row. For example, with 3 columns, field 4 sits in grid row
            // 2, column 2.
            const int n = static_cast<int>(g.sutunlar.size());
            for (int s = 0; s < n; ++s) {
                auto* b = new QLabel(q(g.sutunlar[s]), kutu);
                b->setAlignment(Qt::AlignCenter);
                izgara->addWidget(b, 0, s + 1);
            }
            for (std::size_t i = 0; i < g.alanlar.size(); ++i) {
                const int satir = static_cast<int>(i) / n, sutun = static_cast<int>(i) % n;
                // Rows beyond the satirlar list get no caption.
                if (sutun == 0 && satir < static_cast<int>(g.satirlar.size()))
                    izgara->addWidget(new QLabel(q(g.satirlar[satir]), kutu), satir + 1, 0);
                QWidget* w = kutuYap(g.alanlar[i], kutu, {});
                // Table cells wide enough for a six-decimal coefficient or a union's name.
                const AlanTuru t = alanTuru(g.alanlar[i].ad);
                if (t == AlanTuru::Sayi) w->setMinimumWidth(82);
                izgara->addWidget(w, satir + 1, sutun + 1);
            }
        }
        // Boxes stay beside their captions; the spare width goes to the right.
        izgara->setColumnStretch(izgara->columnCount(), 1);
        // The tax screen sets its groups two by two.
        if (tur_ == AyarEkraniTuru::Vergi) {
            if (!ikili) {
                ikili = new QGridLayout;
                dikey->addLayout(ikili);
            }
            ikili->addWidget(kutu, grupSayisi / 2, grupSayisi % 2);
        } else {
            dikey->addWidget(kutu);
        }
        ++grupSayisi;
    }
    // Fills every box from the record once all of them exist. goster blocks signals, so filling a
    // check box does not fire its write.
    for (const auto& [ad, w] : kutular_) goster(ad.toStdString());

    auto* kaydirma = new QScrollArea(this);
    kaydirma->setWidget(icerik);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(kaydirma, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
    tamam->setObjectName(QStringLiteral("TAMAM"));
    // Not auto-default, so pressing Enter in a box does not press TAMAM.
    tamam->setAutoDefault(false);
    // accept goes through the overridden done, so TAMAM saves before the dialog closes.
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    dugmeler->addWidget(tamam);
    ana->addLayout(dugmeler);

    // As large as the content, but never beyond the screen; the rest scrolls.
    const QSize ic = icerik->sizeHint();
    // For example, 600×900 content gives 640×970; on a 1366×728 free area the bound is 1326×648,
    // so the result is 640×648.
    QSize boyut(ic.width() + 40, ic.height() + 70);
    if (const QScreen* ekran = screen()) {
        const QSize m = ekran->availableGeometry().size() - QSize(40, 80);
        boyut = boyut.boundedTo(m);
    }
    resize(boyut);
}

void AyarDialogu::goster(const std::string& alan) {
    auto it = kutular_.find(q(alan));
    if (it == kutular_.end()) return;
    // Signals are blocked during the write, so a check box's toggled handler does not write the
    // same value back to the record.
    const QSignalBlocker b(it->second);
    alanaYaz(it->second, q(kayit_->metin(alan)));
}

QWidget* AyarDialogu::kutu(const QString& alan) const {
    auto it = kutular_.find(alan);
    return it == kutular_.end() ? nullptr : it->second;
}

void AyarDialogu::uyar(const QString& mesaj) {
    // mesajda_ stays set while the modal box runs, so focus lost to the box does not trigger
    // birak.
    mesajda_ = true;
    QMessageBox::warning(this, windowTitle().trimmed(), mesaj);
    mesajda_ = false;
}

// Returns true when the box needs nothing or its text was accepted. Unchanged text is not written,
// so an untouched box never raises the record's error. On success, the fields the record lists as
// dependent are redrawn, then the field itself, which shows the value as the record holds it. On
// rejection, the clerk's text stays in the box and the focus returns to it.
bool AyarDialogu::birak(const QString& alan) {
    QWidget* w = kutu(alan);
    // Unknown names and check boxes pass, since check boxes were already written when toggled.
    if (!w || qobject_cast<QCheckBox*>(w)) return true;
    const std::string ad = alan.toStdString();
    const QString yazilan = alanMetni(w);
    if (yazilan == q(kayit_->metin(ad))) return true;
    try {
        kayit_->yaz(ad, yazilan.toStdString());
        for (const std::string& d : kayit_->birakildi(ad)) goster(d);
        goster(ad);
        return true;
    } catch (const std::exception& h) {
        uyar(QString::fromUtf8(h.what()));
        w->setFocus();
        return false;
    }
}

bool AyarDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::FocusOut && !mesajda_) {
        const QString ad = nesne->objectName();
        // Checked once the focus has settled, so that a message box never opens inside
        // the focus change itself.
        QTimer::singleShot(0, this, [this, ad] {
            // mesajda_ is checked again because a message may have opened before the timer fired;
            // isVisible skips the check once the dialog has closed.
            if (!mesajda_ && isVisible()) birak(ad);
        });
    }
    return QDialog::eventFilter(nesne, olay);
}

bool AyarDialogu::kaydet() {
    for (const auto& [ad, w] : kutular_)
        if (!birak(ad)) return false;
    try {
        // An empty password box keeps the stored digest. Only the digest of a new password goes to
        // the record, and the box is cleared right after.
        if (sifre_ && !sifre_->text().isEmpty()) {
            if (sifre_->text().size() > 10) throw Hata("Şifre en çok 10 karakter olabilir.");
            kayit_->sifreOzetiKoy(sifreOzeti(sifre_->text().toStdString()));
            sifre_->clear();
        }
        kayit_->kaydet();
        return true;
    } catch (const std::exception& h) {
        uyar(QStringLiteral("Ayarlar kaydedilemedi; değişiklikleriniz ekranda duruyor.\n\n") +
             QString::fromUtf8(h.what()));
        return false;
    }
}

void AyarDialogu::done(int sonuc) {
    // accept and reject both end here, so every close saves first and the dialog stays open when
    // the save fails.
    if (!kaydet()) return;
    QDialog::done(sonuc);
}

void AyarDialogu::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // 23 pixels below the top of the main screen's picture area, centred across it.
    if (auto* ana = qobject_cast<QMainWindow*>(parentWidget())) {
        QWidget* alan = ana->centralWidget() ? ana->centralWidget() : ana;
        const QPoint ust = alan->mapToGlobal(QPoint(0, 0));
        // For example, with the main window centred at x 700 and a dialog 500 pixels wide, the
        // dialog's left edge is at 450.
        move(ana->frameGeometry().center().x() - frameGeometry().width() / 2, ust.y() + 23);
    }
}

}  // namespace qx::ui
