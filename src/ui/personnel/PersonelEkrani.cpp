/*
 * Edits one personnel record held by a PersonelKaydi, opened either at a person inside the
 * filtered list or by sequence number. kur builds one widget per visible field and keeps two maps:
 * alanlar_ from the lowercase field name to the widget, and tanimlar_ from the widget to its field
 * definition. When a box is left, birakildi passes its text to the record; the record either
 * refuses it, and the box reverts, or accepts it, and goster rewrites every widget from the
 * record. Saving and moving to another person first apply any pending box through
 * odaktakiniUygula. kapaniyor_ stops further edits once closing has begun.
 */
#include "ui/personnel/PersonelEkrani.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "personnel/PersonelKaydi.h"
#include "shell/Kabuk.h"
#include "ui/controls/KontrollerQX.h"

namespace qx::ui {

namespace {

using personel::AlanCinsi;
using personel::Grup;
using personel::KayitAlani;

// Any carriage return becomes a line feed, so the message breaks into lines in Qt labels and
// message boxes.
QString ekranMetni(const std::string& m) {
    QString s = QString::fromStdString(m);
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The entry colours of this screen: red with yellow text.
const QColor kGirisArka(200, 0, 0);
const QColor kGirisYazi(255, 255, 0);

// The field name is checked first, then the entry kind, then the field type. Example: "Adi" gets
// 170 whatever its kind, a Harf field not in the name lists gets 70, and anything left over gets
// 86.
int kutuGenisligi(const KayitAlani& a) {
    const QString ad = QString::fromLatin1(a.alan);
    if (ad == "IBanNO" || ad == "IBanNO2" || ad == "EMailAdresi" || ad == "Ogrenimi" || ad == "GorevYeri")
        return 240;
    if (ad == "Adi" || ad == "SoyAdi" || ad == "Gorevi" || ad == "BabaAdi") return 170;
    if (ad == "SendikaAdi") return 190;
    if (a.sekli == giris::GirisSekli::Tarih) return 96;
    if (a.cinsi == AlanCinsi::Harf) return 70;
    if (a.sekli == giris::GirisSekli::Serbest) return 130;
    return 86;
}

}  // namespace

PersonelEkrani::PersonelEkrani(Kabuk& kabuk, const std::string& filtre, int64_t perKodu, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    // The period is dereferenced, so this screen needs a selected period.
    kayit_ = std::make_unique<personel::PersonelKaydi>(kabuk_.veri(), *kabuk_.donem(), kabuk_.parametreler(),
                                                       filtre, perKodu);
    kur();
}

PersonelEkrani::PersonelEkrani(Kabuk& kabuk, int64_t siraNo, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    kayit_ = std::make_unique<personel::PersonelKaydi>(kabuk_.veri(), *kabuk_.donem(), kabuk_.parametreler(),
                                                       siraNo);
    kur();
}

PersonelEkrani::~PersonelEkrani() = default;

// Returns null for fields that are not EditQX boxes, such as check boxes and read-only display
// fields.
EditQX* PersonelEkrani::kutu(const QString& ad) const { return qobject_cast<EditQX*>(alan(ad)); }

void PersonelEkrani::kur() {
    setWindowTitle(QString::fromUtf8(personel::kEkranBasligi));
    const Parametreler& p = kabuk_.parametreler();

    auto* baslik = new QLabel(QString::fromUtf8(personel::kEkranBasligi).trimmed(), this);
    QFont bf = baslik->font();
    bf.setBold(true);
    bf.setPointSizeF(bf.pointSizeF() * 1.3);
    baslik->setFont(bf);
    baslik->setAlignment(Qt::AlignCenter);
    kisi_ = new QLabel(this);
    kisi_->setAlignment(Qt::AlignCenter);
    QFont kf = kisi_->font();
    kf.setBold(true);
    kisi_->setFont(kf);

    // One group box per column group, three across, two down.
    QMap<Grup, QGridLayout*> izgaralar;
    QMap<Grup, QGroupBox*> kutular;
    for (Grup g : {Grup::Kimlik, Grup::Durum, Grup::Derece, Grup::Odenek, Grup::Kesinti, Grup::Sicil}) {
        auto* k = new QGroupBox(QString::fromUtf8(personel::grupBasligi(g)), this);
        auto* iz = new QGridLayout(k);
        iz->setVerticalSpacing(1);
        iz->setContentsMargins(8, 6, 8, 6);
        iz->setHorizontalSpacing(6);
        // Column 3 takes the spare width, so labels and boxes stay packed to the left.
        iz->setColumnStretch(3, 1);
        kutular[g] = k;
        izgaralar[g] = iz;
    }

    QMap<Grup, QHBoxLayout*> sonSatir;  // the last row of each group, for fields shown beside
    for (const personel::GorunenAlan& ga : personel::yerlesim(p)) {
        const KayitAlani& a = *ga.alan;
        QGridLayout* iz = izgaralar[a.grup];
        QWidget* w = nullptr;
        switch (a.cinsi) {
            case AlanCinsi::Onay: {
                auto* c = new CheckBoxQX(QString::fromStdString(ga.baslik), this);
                // a refers to *ga.alan, so the lambda keeps the address of the field definition
                // itself; a check box writes straight into the record, without goster.
                connect(c, &QCheckBox::toggled, this, [this, &a](bool b) { kayit_->onayYaz(a, b); });
                w = c;
                break;
            }
            // Read-only display fields take no focus and are drawn in the window colour.
            case AlanCinsi::Salt: {
                auto* e = new QLineEdit(this);
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                e->setAlignment(Qt::AlignRight);
                QPalette pal = e->palette();
                pal.setColor(QPalette::Base, palette().color(QPalette::Window));
                e->setPalette(pal);
                w = e;
                break;
            }
            default: {
                auto* e = new EditQX(this);
                e->setGirisRenkleri(kGirisArka, kGirisYazi);
                e->setEnterIleIlerle(true);
                if (a.cinsi == AlanCinsi::Harf) {
                    // Harf boxes get no entry rules and no birakildi connection; eventFilter gives
                    // their keys to harfBas.
                    e->setReadOnly(true);  // one key stores the word; the screen takes the keys
                } else {
                    e->setGirisSekli(a.sekli);
                    e->setOndalik(a.ondalik);
                    e->setSinirlar(a.enAz, a.enCok);
                    if (a.sekli == giris::GirisSekli::Sayi) e->setAlignment(Qt::AlignRight);
                    connect(e, &EditQX::birakildi, this, [this, e] { birakildi(e); });
                }
                w = e;
                break;
            }
        }
        w->setObjectName(QString::fromLatin1(a.alan));
        if (a.cinsi != AlanCinsi::Onay) w->setFixedWidth(kutuGenisligi(a));
        w->installEventFilter(this);
        // alanlar_ is keyed by the lowercase name; tanimlar_ maps the widget back to the
        // definition, which birakildi, goster and eventFilter look up.
        alanlar_[QString::fromLatin1(a.alan).toLower()] = w;
        tanimlar_[w] = &a;

        const int satir = iz->rowCount();
        if (a.yanina && sonSatir.contains(a.grup)) {
            // A field marked yanina goes into its group's last row, before that row's trailing
            // stretch (count() - 1). If its group has no row yet, it falls through to the normal
            // placement.
            sonSatir[a.grup]->insertWidget(sonSatir[a.grup]->count() - 1, w);  // beside its partner
        } else if (a.cinsi == AlanCinsi::Onay) {
            iz->addWidget(w, satir, 0, 1, 3);
        } else {
            auto* et = new LabelQX(QString::fromStdString(ga.baslik), this);
            et->setBuddy(w);
            iz->addWidget(et, satir, 0);
            auto* yan = new QHBoxLayout;
            yan->setSpacing(6);
            yan->addWidget(w);
            yan->addStretch();
            iz->addLayout(yan, satir, 1, 1, 2);
            sonSatir[a.grup] = yan;
        }
        // Extra information lines are put on their own rows straight after these two fields.
        if (QString::fromLatin1(a.alan) == "GostergeArt") {
            artis_ = new QLabel(this);
            artis_->setObjectName("artisTutari");
            iz->addWidget(artis_, iz->rowCount(), 0, 1, 3);
        }
        if (QString::fromLatin1(a.alan) == "MuEkGosterge") {
            baslangic_ = new QLabel(this);
            baslangic_->setObjectName("ayBasi");
            baslangic_->setStyleSheet("color: #404040;");
            iz->addWidget(baslangic_, iz->rowCount(), 0, 1, 3);
        }
    }
    toplamlar_ = new QLabel(this);
    izgaralar[Grup::Kesinti]->addWidget(toplamlar_, izgaralar[Grup::Kesinti]->rowCount(), 0, 1, 3);
    // A stretch after the last row keeps each group's rows at the top of its box.
    for (QGridLayout* iz : izgaralar) iz->setRowStretch(iz->rowCount(), 1);

    auto* alanlarKutusu = new QWidget;
    auto* izgara = new QGridLayout(alanlarKutusu);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->addWidget(kutular[Grup::Kimlik], 0, 0);
    izgara->addWidget(kutular[Grup::Durum], 0, 1);
    izgara->addWidget(kutular[Grup::Derece], 0, 2);
    izgara->addWidget(kutular[Grup::Odenek], 1, 0);
    izgara->addWidget(kutular[Grup::Kesinti], 1, 1);
    izgara->addWidget(kutular[Grup::Sicil], 1, 2);
    // The scroll area lets the fields stay usable when the screen is smaller than the layout.
    auto* kaydirma = new QScrollArea(this);
    kaydirma->setWidget(alanlarKutusu);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);

    yardim_ = new QLabel(this);
    yardim_->setObjectName("yardimPaneli");
    yardim_->setWordWrap(true);
    yardim_->setMinimumHeight(42);
    yardim_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    yardim_->setStyleSheet("background: #fffbe0; border: 1px solid #c8b040; padding: 4px; color: #202020;");

    onceki_ = new SpeedButtonQX(QStringLiteral("Önceki Personel"), this);
    sonraki_ = new SpeedButtonQX(QStringLiteral("Sonraki Personel"), this);
    yardimAc_ = new CheckBoxQX(QStringLiteral("Yardımı Aç"), this);
    yardimAc_->setChecked(true);
    kaydet_ = new QPushButton(QStringLiteral("&KAYDET"), this);
    vazgec_ = new QPushButton(QStringLiteral("&VAZGEÇ"), this);
    kapat_ = new QPushButton(QStringLiteral("KA&PAT"), this);
    // EditQX boxes move on with Enter, so the buttons must not be auto-default or Enter would
    // press one.
    for (QPushButton* b : {kaydet_, vazgec_, kapat_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
    }
    connect(kaydet_, &QPushButton::clicked, this, &PersonelEkrani::kaydet);
    connect(vazgec_, &QPushButton::clicked, this, &PersonelEkrani::vazgec);
    connect(kapat_, &QPushButton::clicked, this, &PersonelEkrani::kapat);
    connect(onceki_, &QToolButton::clicked, this, &PersonelEkrani::onceki);
    connect(sonraki_, &QToolButton::clicked, this, &PersonelEkrani::sonraki);
    connect(yardimAc_, &QCheckBox::toggled, this, [this](bool ac) {
        yardim_->setVisible(ac);
        // When help is switched back on, it shows the help for the widget that has the focus; for
        // a widget that is not a field, value() gives null and yardimGoster ignores it.
        if (ac) yardimGoster(tanimlar_.value(focusWidget()));
    });

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(onceki_);
    dugmeler->addWidget(sonraki_);
    dugmeler->addSpacing(20);
    dugmeler->addWidget(yardimAc_);
    dugmeler->addStretch();
    dugmeler->addWidget(kaydet_);
    dugmeler->addWidget(vazgec_);
    dugmeler->addWidget(kapat_);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addWidget(kisi_);
    ana->addWidget(kaydirma, 1);
    ana->addWidget(yardim_);
    ana->addLayout(dugmeler);

    // As large as the fields need, within the screen.
    const QSize istenen = alanlarKutusu->sizeHint() + QSize(40, 200);
    QSize boyut = istenen;
    if (QScreen* ekran = QApplication::primaryScreen()) boyut = boyut.boundedTo(ekran->availableSize() - QSize(20, 40));
    resize(boyut);

    goster();
    if (QWidget* ilk = alan("SiraNo")) ilk->setFocus(Qt::OtherFocusReason);
}

void PersonelEkrani::goster() {
    const personel::PersonelKaydi& k = *kayit_;
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it) {
        const KayitAlani& a = *tanimlar_.value(it.value());
        if (auto* c = qobject_cast<QCheckBox*>(it.value())) {
            // The blocker keeps setChecked from calling onayYaz back into the record.
            const QSignalBlocker b(c);
            c->setChecked(k.satir().mantiksal(a.alan));
        } else if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            const QString m = QString::fromStdString(k.alanMetni(a));
            // A box is written only when its text differs, so unchanged boxes keep their cursor
            // and state.
            if (e->text() != m) e->setText(m);
        }
    }
    // Stored identity numbers and IBANs that fail their check are marked, not changed.
    for (auto it = isaretler_.cbegin(); it != isaretler_.cend(); ++it) {
        // Last time's warning icons are removed and deleted before the marks are worked out again.
        it.key()->removeAction(it.value());
        delete it.value();
    }
    isaretler_.clear();
    for (const std::string& ad : k.hataliKimlikAlanlari()) {
        auto* e = qobject_cast<QLineEdit*>(alan(QString::fromStdString(ad)));
        if (!e) continue;
        QAction* a = e->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
        a->setToolTip(QStringLiteral("Kayıtlı değer hatalı; kontrol rakamları tutmuyor. Düzeltip kaydediniz."));
        isaretler_[e] = a;
    }
    const Satir& s = k.satir();
    // A stored person shows name and position counted from 1: sira() 0 of 25 records gives "(1 /
    // 25)".
    kisi_->setText(k.yeniMi() ? QStringLiteral("YENİ PERSONEL")
                              : QString::fromStdString(s.metin("Adi") + "  " + s.metin("SoyAdi")) +
                                    QStringLiteral("      (%1 / %2)").arg(k.sira() + 1).arg(k.kayitSayisi()));
    if (artis_) artis_->setText(QStringLiteral("Artış Tutarı :  ") + QString::fromStdString(k.artisMetni()));
    if (baslangic_)
        baslangic_->setText(QStringLiteral("Ay Başı  Maaş: %1 / %2 / %3     Emekli: %4 / %5 / %6")
                                .arg(s.tamsayi("EsDerece"))
                                .arg(s.tamsayi("EsKademe"))
                                .arg(s.sayi("EsEkGosterge"))
                                .arg(s.tamsayi("EsMuDerece"))
                                .arg(s.tamsayi("EsMuKademe"))
                                .arg(s.sayi("EsMuEkGosterge")));
    const std::string& bicim = kabuk_.parametreler().ParaFormati;
    toplamlar_->setText(QStringLiteral("İlaç Kesintisi :  %1      Muayene Katılım Payı :  %2")
                            .arg(QString::fromStdString(TutarVeyaTire(bicim, k.ilacToplami())),
                                 QString::fromStdString(TutarVeyaTire(bicim, k.muayeneToplami()))));
    // Moving is off for a new record, and also at the ends of the list.
    onceki_->setEnabled(!k.yeniMi() && k.sira() > 0);
    sonraki_->setEnabled(!k.yeniMi() && k.sira() + 1 < k.kayitSayisi());
}

void PersonelEkrani::birakildi(EditQX* kutu) {
    // After closing has begun, leaving a box no longer reaches the record.
    if (kapaniyor_) return;
    const KayitAlani* a = tanimlar_.value(kutu);
    if (!a) return;
    personel::KuralSonucu r;
    try {
        r = kayit_->metinBirak(*a, kutu->text().toStdString());
    } catch (const std::exception& e) {
        // An exception is handled like a refusal, so the box reverts and its message is shown.
        r.odakKalsin = true;
        r.mesaj = e.what();
    }
    if (r.odakKalsin) {
        // odaktakiniUygula reads this flag to learn that a box was refused.
        reddedildi_ = true;
        kutu->geriAl(ekranMetni(r.mesaj));
        return;
    }
    // Every widget is rewritten, so any other field the record changed in response also shows its
    // new value.
    goster();
    if (!r.mesaj.empty()) QMessageBox::information(this, windowTitle(), ekranMetni(r.mesaj));
}

bool PersonelEkrani::odaktakiniUygula() {
    // Cleared first, so that a refusal reported by birakildi during this call can be seen
    // afterwards.
    reddedildi_ = false;
    auto* e = qobject_cast<EditQX*>(focusWidget());
    // The focused box is applied first, so a refusal there stops everything before the other boxes
    // are looked at.
    if (e && tanimlar_.contains(e) && !e->isReadOnly()) {
        if (!e->birak()) return false;
    }
    // What a box shows is what is saved: a box whose text was never taken back (its leaving
    // did not reach the screen) is taken now.
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend() && !reddedildi_; ++it) {
        auto* k = qobject_cast<EditQX*>(it.value());
        if (!k || k->isReadOnly()) continue;
        // Only editable boxes whose text differs from the record are applied; the loop stops at
        // the first refusal.
        if (k->text() != QString::fromStdString(kayit_->alanMetni(*tanimlar_.value(k))) && !k->birak()) return false;
    }
    return !reddedildi_;
}

void PersonelEkrani::hataGoster(const std::exception& e) {
    QMessageBox::warning(this, windowTitle(), ekranMetni(e.what()));
}

bool PersonelEkrani::kaydet() {
    if (!odaktakiniUygula()) return false;
    try {
        kayit_->kaydet();
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    // Set before accept, so that focus leaving a box while the dialog closes does not send its
    // text to the record.
    kapaniyor_ = true;
    accept();
    return true;
}

void PersonelEkrani::vazgec() {
    kayit_->vazgec();
    goster();
    if (QWidget* ilk = alan("SiraNo")) ilk->setFocus(Qt::OtherFocusReason);
}

void PersonelEkrani::kapat() {
    kapaniyor_ = true;
    kayit_->vazgec();
    reject();
}

// Runs a record step given as a member-function pointer, after the pending box is applied; its
// bool result is not used. The screen is redrawn and SiraNo takes the focus even when the step
// throws.
void PersonelEkrani::yurut(bool (personel::PersonelKaydi::*adim)()) {
    if (!odaktakiniUygula()) return;
    try {
        ((*kayit_).*adim)();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    goster();
    if (QWidget* ilk = alan("SiraNo")) ilk->setFocus(Qt::OtherFocusReason);
}

void PersonelEkrani::onceki() { yurut(&personel::PersonelKaydi::onceki); }
void PersonelEkrani::sonraki() { yurut(&personel::PersonelKaydi::sonraki); }

void PersonelEkrani::yardimGoster(const KayitAlani* a) {
    if (!a || !yardimAc_->isChecked()) return;
    QString m = ekranMetni(personel::alanYardimi(*a, kabuk_.parametreler().BordroTuru)).trimmed();
    // When a field has no help text, its caption is shown instead.
    if (m.isEmpty()) m = QString::fromUtf8(a->baslik).trimmed();
    yardim_->setText(m);
    yardim_->setVisible(true);
}

bool PersonelEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    const KayitAlani* a = tanimlar_.value(nesne);
    // Any field, of any kind, updates the help panel when it gets the focus.
    if (a && olay->type() == QEvent::FocusIn) yardimGoster(a);
    if (a && a->cinsi == AlanCinsi::Harf && olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Every key is taken; only the field's own keys store a word.
            if (kayit_->harfBas(*a, t.toStdU32String().front())) goster();
            return true;
        }
        // Editing keys are swallowed so that a Harf box cannot be changed except through harfBas;
        // arrows and Tab pass on.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void PersonelEkrani::keyPressEvent(QKeyEvent* e) {
    // Escape hides the help panel; the screen is closed by its buttons.
    if (e->key() == Qt::Key_Escape) {
        yardim_->setVisible(false);
        e->accept();
        return;
    }
    // Enter moves on from a check box as from every field.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && qobject_cast<QCheckBox*>(focusWidget())) {
        focusNextChild();
        return;
    }
    // Other keys, and Enter outside check boxes, get QDialog's default handling.
    QDialog::keyPressEvent(e);
}

void PersonelEkrani::closeEvent(QCloseEvent* e) {
    // The flag makes sure vazgec runs only once: a close after kapat or kaydet, which already set
    // the flag, does not call it again.
    if (!kapaniyor_) {
        kapaniyor_ = true;
        kayit_->vazgec();
    }
    QDialog::closeEvent(e);
}

}  // namespace qx::ui
