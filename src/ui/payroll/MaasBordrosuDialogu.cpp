/*
 * Runs the payroll screen. The chosen payroll kind, the person scope and the option boxes are read
 * from the widgets into option structs. Each of the ten list buttons dispatches through
 * listeCalistir to a method that calls the core and hands the resulting report document to cikar,
 * which prints through yazici_ or previews through onizleyici_. tur_ and fark_ hold the current
 * kind and its difference settings; turSec is where they change, and it also refreshes the print
 * markers in isaretler_. otomatikYazdir runs the marked lists in order and stops at the first
 * failure, and errors from the core are caught per action and shown by hataGoster.
 */
#include "ui/payroll/MaasBordrosuDialogu.h"

#include "ui/lists/ListeDialoglari.h"

#include <QInputDialog>
#include "shell/BosBelge.h"
#include "payroll/OdemeDenetimi.h"
#include "ui/robust/Onaylar.h"
#include "ui/vouchers/OdemeEmriEkrani.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "lists/Listeler.h"
#include "payroll/BankaListesi.h"
#include "payroll/MaasBordrosu.h"
#include "promotions/EgitimOdenegi.h"
#include "promotions/AylikTerfiListesi.h"
#include "promotions/TerfiBordrosu.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "ui/payroll/BankaBilgisiPaneli.h"
#include "ui/payroll/FarkAyarlariDialogu.h"
#include "ui/settings/AyarDialogu.h"
#include "ui/settings/ListeAyarDialogu.h"
#include "ui/mail/MaasEPostaDialogu.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx::ui {

namespace {

// Formats an amount with the grouped two-decimal pattern of SayiBicimle; bankaDosyasi uses it for
// the file total.
QString para(double x) { return QString::fromStdString(SayiBicimle("#,##0.00", x)); }

// Keeps the wait cursor for a block of work and gives it back however the block ends.
struct BeklemeImleci {
    // Qt keeps override cursors on a stack, so each set made here is paired with exactly one
    // restore in the destructor.
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
};

// The payroll kinds in the order of their radio buttons: turDugmeleri_[i] belongs to kTurler[i],
// and turDugmesi searches this array to map a kind back to its button.
constexpr std::array<BordroTuruSecimi, 5> kTurler = {
    BordroTuruSecimi::Aylik, BordroTuruSecimi::Fark14, BordroTuruSecimi::OzelFark,
    BordroTuruSecimi::Terfi, BordroTuruSecimi::EgitimOdenegi};

// Maps the screen's kind to the payment order's kind. Both difference kinds become Fark, and
// Aylik, like any other value, falls to Aylik.
OdemeEmriBordrosu odemeEmriBordrosu(BordroTuruSecimi t) {
    switch (t) {
        case BordroTuruSecimi::Terfi:
            return OdemeEmriBordrosu::Terfi;
        case BordroTuruSecimi::Fark14:
        case BordroTuruSecimi::OzelFark:
            return OdemeEmriBordrosu::Fark;
        case BordroTuruSecimi::EgitimOdenegi:
            return OdemeEmriBordrosu::EgitimOdenegi;
        default:
            return OdemeEmriBordrosu::Aylik;
    }
}

const QString kHazirDegil = QStringLiteral("Bu liste programda henüz hazır değil.");

// An empty payroll is not shown: the program's one wording, and why nobody is on it.
void bordroBos(QWidget* ebeveyn, const QString& neden) {
    // The parent's window title serves as the message box title, so the message carries the title
    // of the screen that asked.
    QMessageBox::information(ebeveyn, ebeveyn->windowTitle(),
                             QString::fromUtf8(kListelenecekKayitYok) + "\n\n" + neden);
}

}  // namespace

// Builds the whole screen from the shell's parameters and current period. The default yazici_
// prints directly and the default onizleyici_ opens a modal preview; baskiIslevleriniAyarla can
// replace both.
MaasBordrosuDialogu::MaasBordrosuDialogu(Kabuk& kabuk, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("     Maaş Bordrosu ve İlgili Listeleri"));
    const Parametreler& p = kabuk.parametreler();
    // Bank files start out going to the data store's folder.
    kayitKlasoru_ = QString::fromStdString(kabuk.veri().klasor().string());
    yazici_ = [](const rapor::Belge& b, QWidget* w) { return rapor::yazdir(b, w); };
    // The preview takes the document by value and runs modally, so cikar returns only after the
    // preview window is closed.
    onizleyici_ = [](rapor::Belge b, const QString& baslik, QWidget* w) {
        rapor::OnizlemePenceresi o(std::move(b), w);
        o.setWindowTitle(baslik);
        o.exec();
    };

    // ---- the payroll kinds
    auto* kipler = new QGroupBox(QStringLiteral("Bordro"), this);
    auto* kipDuzeni = new QVBoxLayout(kipler);
    for (std::size_t i = 0; i < kTurler.size(); ++i) {
        const BordroTuruSecimi t = kTurler[i];
        auto* r = new QRadioButton(QString::fromUtf8(turDugmesiBasligi(t)), kipler);
        // A kind the parameters rule out stays visible but disabled, with a tooltip giving the
        // reason.
        r->setEnabled(turSecilebilirMi(t, p));
        if (!r->isEnabled())
            // The allowance is paid by the education ministries only.
            r->setToolTip(t == BordroTuruSecimi::EgitimOdenegi
                              ? QStringLiteral("Eğitime Hazırlık Ödeneği yalnız \"ME\" ve \"MH\" "
                                               "bordro türlerinde ödenir.")
                              : QStringLiteral("Bu bordro programda henüz hazır değil."));
        else if (t == BordroTuruSecimi::Terfi)
            r->setToolTip(
                QStringLiteral("Aylık Terfi ve Geriye Dönük Terfileri Ayrı Bordro olarak Yazdırın"));
        else if (t == BordroTuruSecimi::EgitimOdenegi)
            r->setToolTip(QStringLiteral(
                "Eğitime Hazırlık Ödeneği Bordrosu için tıklayın ve Tutarı Girerek Yazdırın."));
        // Only the button being turned on calls turSec; the one being turned off also emits
        // toggled, with false, and is ignored.
        connect(r, &QRadioButton::toggled, this, [this, t](bool acik) {
            if (acik) turSec(t);
        });
        kipDuzeni->addWidget(r);
        turDugmeleri_[i] = r;
    }
    {
        // The signal is blocked so that checking the first button does not call turSec while the
        // screen is still being built.
        const QSignalBlocker sus(turDugmeleri_[0]);  // the screen opens on the monthly payroll
        turDugmeleri_[0]->setChecked(true);
    }
    odenekSatiri_ = new QWidget(kipler);
    auto* odenekDuzeni = new QHBoxLayout(odenekSatiri_);
    odenekDuzeni->setContentsMargins(0, 0, 0, 0);
    // The allowance box starts with 400 and is read only by egitimOdenegiCalistir, through
    // odenekTutariOku; turSec shows its row only for the allowance kind.
    odenek_ = new QLineEdit(QStringLiteral("400"), odenekSatiri_);
    odenek_->setMaximumWidth(90);
    odenekDuzeni->addWidget(new QLabel(QStringLiteral("Ödenek Tutarı"), odenekSatiri_));
    odenekDuzeni->addWidget(odenek_);
    odenekDuzeni->addWidget(new QLabel(QStringLiteral("YTL"), odenekSatiri_));
    odenekSatiri_->hide();
    kipDuzeni->addWidget(odenekSatiri_);
    kipDuzeni->addStretch();

    // ---- the persons
    auto* kisiler = new QGroupBox(QStringLiteral("Personel"), this);
    auto* kisiDuzeni = new QVBoxLayout(kisiler);
    tum_ = new QRadioButton(QStringLiteral("Tüm        Personel"), kisiler);
    secili_ = new QRadioButton(QStringLiteral("Seçilen   Personel"), kisiler);
    tum_->setChecked(true);
    kisiDuzeni->addWidget(tum_);
    kisiDuzeni->addWidget(secili_);
    kisiDuzeni->addStretch();

    // ---- the options
    const MaasBordrosuSecenekleri v;
    auto kutu = [this](const char* ad, bool acik) {
        auto* k = new QCheckBox(QString::fromUtf8(ad), this);
        k->setChecked(acik);
        return k;
    };
    ilksan_ = kutu("Terfilerden  İlksan  Kesme ", v.terfiIlksanKesme);
    // The İlksan box is visible only when BordroTuru is "ME", but its state is still read into the
    // options for every kind.
    ilksan_->setVisible(p.BordroTuru == "ME");
    damga_ = kutu("Terfilerde %100 Artıştan Damga Kesilmesin", v.artisDamgaKesme);
    kaydet_ = kutu("Hesapları Kaydet ", v.hesaplariKaydet);
    birlestir_ = kutu("Aylık Maaş ve Terfi Bordrosunu Birleştir  ", v.birlestir);
    sendikaVergi_ = kutu("Sendika Kesintisini Vergiden Düş ", v.sendikaVergidenDus);
    ekOdemeSendika_ = kutu("Denge Tazminatından Sendika Kes", v.ekOdemedenSendikaKes);
    sendikaOdeme_ = kutu("Sendika Aidatı Ödensin", v.sendikaOdemesiDahil);
    auto* secenekKutusu = new QGroupBox(QStringLiteral("Seçenekler"), this);
    auto* secDuzeni = new QVBoxLayout(secenekKutusu);
    for (auto* k : {ilksan_, damga_, kaydet_, birlestir_, sendikaVergi_, ekOdemeSendika_,
                    sendikaOdeme_})
        secDuzeni->addWidget(k);
    secDuzeni->addStretch();

    // ---- the bank menu of "Disket Hazırla" (shared by the button and the bank list's popup)
    kesinti_ = new QAction(QStringLiteral("Kesinti  Yapılsın"), this);
    kesinti_->setCheckable(true);
    birlesik_ = new QAction(QStringLiteral("Birleşik Liste Al ( Maaş+Fark)"), this);
    birlesik_->setCheckable(true);
    // Built before the list buttons because the popup of list 3 embeds this same menu object.
    bankaMenusu_ = bankaMenusuKur();

    // ---- the ten lists: a marker and a button with its popup each
    auto* listeler = new QGroupBox(QStringLiteral("Listeler  ( ✔ : Her ay yazdırılır )"), this);
    auto* izgara = new QGridLayout(listeler);
    for (const auto& l : bordroListeleri()) {
        const int tur = l.tur;
        // Lists are numbered from 1, so the marker and button arrays are indexed with tur - 1;
        // list 1 sits at index 0.
        const std::size_t i = static_cast<std::size_t>(tur - 1);
        auto* isaret = new QToolButton(listeler);
        isaret->setCheckable(true);
        isaret->setAutoRaise(true);
        isaret->setFixedWidth(28);
        isaret->setToolTip(QStringLiteral("Otomatik Yazdır'da yazdırılsın / yazdırılmasın"));
        // A click changes only the in-memory isaretler_ used by otomatikYazdir. Nothing is stored
        // here, and the next isaretleriOku or turSec overwrites it.
        connect(isaret, &QToolButton::clicked, this, [this, i](bool acik) {
            isaretler_[i] = acik;
            isaretleriGoster();
        });
        auto* dugme = new QPushButton(QString::fromUtf8(l.dugme), listeler);
        dugme->setMinimumWidth(190);
        auto* menu = new QMenu(dugme);
        menu->addAction(QStringLiteral("Liste  Ayarları"), this, [this, tur] { listeAyarlari(tur); });
        // List 3, the bank list, also carries the two shared bank options, and list 5 gets the
        // check entries for the unions.
        if (tur == 3) {
            menu->addAction(kesinti_);
            menu->addAction(birlesik_);
        }
        if (tur == 5) sendikaMenusunuKur(menu);
        menu->addSeparator();
        QAction* goster = menu->addAction(QStringLiteral("Göster"), this,
                                          [this, tur] { listeCalistir(tur, false); });
        QAction* yazdir = menu->addAction(QStringLiteral("Yazdır"), this,
                                          [this, tur] { listeCalistir(tur, true); });
        // A list that is not ready keeps its Göster and Yazdır entries, but they are disabled and
        // carry a tooltip.
        goster->setEnabled(l.hazir);
        yazdir->setEnabled(l.hazir);
        if (!l.hazir) {
            goster->setToolTip(kHazirDegil);
            yazdir->setToolTip(kHazirDegil);
        }
        if (tur == 6)
            menu->addAction(QStringLiteral("İlksan İkraz Listesi  "), this,
                            [this] { yanListeCalistir("ilksan-ikraz", false); });
        if (tur == 6)
            menu->addAction(QStringLiteral("İlksan Hesap Bilgisi..."), this, [this] { ilksanHesabiDuzenle(); });
        if (tur == 3) {
            menu->addSeparator();
            // addMenu with an existing menu inserts bankaMenusu_ as a submenu; it is the same
            // object the Disket Hazırla button opens.
            QAction* disket = menu->addMenu(bankaMenusu_);
            disket->setText(QStringLiteral("Disket Hazırla"));
            QAction* bilgi = menu->addAction(QStringLiteral("   Banka Bilgisi Düzenle"), this,
                                             &MaasBordrosuDialogu::bankaBilgisiDuzenle);
            bilgi->setToolTip(QStringLiteral(
                "Şube Kodu, Firma Kodu, Borçlu Hesap Vs... Bilgisini Girmek ve Düzenlemek için "
                "Tıklayın"));
            menu->setToolTipsVisible(true);
        }
        dugme->setMenu(menu);
        // Two columns of five lists. List index i goes to row i % 5, and each column spans two
        // grid columns, marker then button; for example, i = 6 lands in row 1, grid columns 2 and
        // 3.
        const int satir = static_cast<int>(i % 5), sutun = static_cast<int>(i / 5) * 2;
        izgara->addWidget(isaret, satir, sutun);
        izgara->addWidget(dugme, satir, sutun + 1);
        isaretDugmeleri_[i] = isaret;
        listeDugmeleri_[i] = dugme;
    }

    // ---- the commands
    otomatik_ = new QPushButton(QStringLiteral("Otomatik Yazdır"), this);
    otomatik_->setToolTip(QStringLiteral("İşaretli listelerin hepsini sırayla yazdırır."));
    connect(otomatik_, &QPushButton::clicked, this, &MaasBordrosuDialogu::otomatikYazdir);
    disket_ = new QPushButton(QStringLiteral("Disket Hazırla"), this);
    disket_->setToolTip(QStringLiteral(
        "Bankaya  verilmek üzere  TXT  Formatında  Dosya oluşturur ve Diskete Kopyalar."));
    disket_->setMenu(bankaMenusu_);
    onay_ = new QPushButton(QStringLiteral("Onay Bilgilerini Düzenle"), this);
    connect(onay_, &QPushButton::clicked, this, [this] { ayarEkrani(AyarEkraniTuru::Onay); });
    katsayi_ = new QPushButton(QStringLiteral("KatSayılar"), this);
    connect(katsayi_, &QPushButton::clicked, this, [this] { ayarEkrani(AyarEkraniTuru::KatSayi); });
    auto* eposta = new QPushButton(QStringLiteral("Personele Maaşını EMail ile Gönder"), this);
    connect(eposta, &QPushButton::clicked, this, [this, &kabuk] {
        // The e-mail dialog gets the person filter and the options as they stand at the moment of
        // the click.
        MaasEPostaDialogu d(kabuk, maasBordrosuFiltresi(secili_->isChecked()), this, secenekler());
        d.exec();
    });
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    // The bank panel is part of the main layout but starts hidden; bankaBilgisiDuzenle opens it in
    // place.
    bankaPaneli_ = new BankaBilgisiPaneli(kabuk.bordro(), kabuk.KurumKlasoru(), this);

    // donem() is dereferenced without a check, here and in every run method, so the shell must
    // have a current period.
    const auto& d = *kabuk.donem();
    auto* baslik =
        new QLabel(QString::fromStdString(donemBasligi(p.DaireAdi, d)), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);

    auto* ust = new QHBoxLayout;
    ust->addWidget(kipler);
    ust->addWidget(kisiler);
    ust->addWidget(secenekKutusu);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(otomatik_);
    dugmeler->addWidget(disket_);
    dugmeler->addWidget(onay_);
    dugmeler->addWidget(katsayi_);
    dugmeler->addWidget(eposta);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addWidget(listeler);
    ana->addWidget(bankaPaneli_);
    ana->addLayout(dugmeler);

    // The markers are read only after all marker buttons exist, because isaretleriGoster walks
    // every one of them.
    isaretleriOku();
    bordroDugmesi()->setFocus();
}

// Returns null for a kind that is not in kTurler.
QRadioButton* MaasBordrosuDialogu::turDugmesi(BordroTuruSecimi t) const {
    for (std::size_t i = 0; i < kTurler.size(); ++i)
        if (kTurler[i] == t) return turDugmeleri_[i];
    return nullptr;
}

QMenu* MaasBordrosuDialogu::listeMenusu(int tur) const { return listeDugmesi(tur)->menu(); }

// Every list run after this call prints and previews through the new functions.
void MaasBordrosuDialogu::baskiIslevleriniAyarla(Yazici yazici, Onizleyici onizleyici) {
    yazici_ = std::move(yazici);
    onizleyici_ = std::move(onizleyici);
}

// Builds the bank file menu. It holds the two shared options, then one action per bank format from
// bankaMenusu(BordroCesidi::Maas), each calling bankaDosyasi with its key. The save folder entry,
// the bank data editor and a cancel entry follow.
QMenu* MaasBordrosuDialogu::bankaMenusuKur() {
    auto* m = new QMenu(QStringLiteral("Disket Hazırla"), this);
    m->setToolTipsVisible(true);
    m->addAction(kesinti_);
    m->addAction(birlesik_);
    m->addSeparator();
    for (const auto& g : bankaMenusu(BordroCesidi::Maas)) {
        const int anahtar = g.anahtar;
        m->addAction(QString::fromStdString(g.baslik), this,
                     [this, anahtar] { bankaDosyasi(anahtar); });
    }
    m->addSeparator();
    // The file goes to a folder the clerk chooses (the institution folder until changed).
    kayitYeri_ = m->addAction(QString(), this, [this] {
        const QString k = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Banka dosyasının yazılacağı klasör"), kayitKlasoru_);
        if (!k.isEmpty()) kayitKlasoru_ = k;
    });
    // The folder text is refreshed each time the menu opens, so whichever parent opens it shows
    // the current kayitKlasoru_.
    connect(m, &QMenu::aboutToShow, this, [this] {
        kayitYeri_->setText(QStringLiteral("   Kayıt Yeri :  ") + kayitKlasoru_);
    });
    // Also set once at build time, so the entry has its text before the first aboutToShow.
    kayitYeri_->setText(QStringLiteral("   Kayıt Yeri :  ") + kayitKlasoru_);
    m->addAction(QStringLiteral("   Banka Bilgisi Düzenle"), this,
                 &MaasBordrosuDialogu::bankaBilgisiDuzenle);
    m->addAction(QStringLiteral("   Vazgeç"), m, &QMenu::close);
    return m;
}

// Adds nine checkable entries captioned with the letters A to I. sendikalariIsaretle then
// overwrites the caption and check state of as many entries as the data gives.
void MaasBordrosuDialogu::sendikaMenusunuKur(QMenu* m) {
    for (int i = 0; i < 9; ++i) {
        QAction* a = m->addAction(QStringLiteral("%1 Sendikası Yazılsın").arg(QChar('A' + i)));
        a->setCheckable(true);
        sendikaSecenekleri_.push_back(a);
    }
    sendikalariIsaretle();
}

void MaasBordrosuDialogu::sendikalariIsaretle() {
    const auto& d = *kabuk_.donem();
    std::vector<SendikaSecenegi> v;
    try {
        v = sendikaSecenekleri(kabuk_.veri(), d.PerTabloAdi, kabuk_.parametreler());
    } catch (const std::exception&) {
        return;  // the list itself reports a broken table when it is printed
    }
    // Only the first min(v.size(), 9) entries are updated; any entry beyond the data keeps its
    // letter caption and its check state.
    for (std::size_t i = 0; i < v.size() && i < sendikaSecenekleri_.size(); ++i) {
        sendikaSecenekleri_[i]->setText(QString::fromStdString(v[i].baslik));
        sendikaSecenekleri_[i]->setChecked(v[i].secili);
    }
}

// Reads the stored markers into okunanIsaretler_, then derives isaretler_ for the current kind.
// After a read error the stored copy is emptied and the error shown, and the kind's markers are
// derived from that empty set.
void MaasBordrosuDialogu::isaretleriOku() {
    try {
        okunanIsaretler_ = listeIsaretleriniOku(kabuk_.bordro());
    } catch (const std::exception& e) {
        okunanIsaretler_ = {};
        hataGoster(e);
    }
    isaretler_ = turIsaretleri(tur_, okunanIsaretler_);
    isaretleriGoster();
}

void MaasBordrosuDialogu::isaretleriGoster() {
    for (std::size_t i = 0; i < isaretDugmeleri_.size(); ++i) {
        QToolButton* b = isaretDugmeleri_[i];
        const QSignalBlocker sus(b);
        b->setChecked(isaretler_[i]);
        // A check mark for a marked list, an empty circle otherwise.
        b->setText(isaretler_[i] ? QStringLiteral("✔") : QStringLiteral("○"));
    }
}

// Switches the screen to kind t. A difference kind first asks for its settings, through
// farkSorucu_ when one is set and through FarkAyarlariDialogu otherwise. Only accepted settings
// let tur_ change; for every other kind, fark_ is cleared.
void MaasBordrosuDialogu::turSec(BordroTuruSecimi t) {
    if (farkTuruMu(t)) {
        const Donem& d = *kabuk_.donem();
        std::optional<FarkAyarlari> sonuc;
        try {
            // The defaults depend on the parameters and on the selected month and year; the last
            // argument is true only for OzelFark.
            const FarkAyarlari v = farkAyarlariVarsayilan(kabuk_.parametreler(), d.SeciliAy,
                                                          d.SeciliYil, t == BordroTuruSecimi::OzelFark);
            if (farkSorucu_) {
                sonuc = farkSorucu_(v, this);
            } else {
                FarkAyarlariDialogu dlg(v, this);
                if (dlg.exec() == QDialog::Accepted) sonuc = dlg.ayarlar();
            }
        } catch (const std::exception& e) {
            hataGoster(e);
        }
        if (!sonuc) {
            // "Vazgeç": the whole screen goes back to the monthly payroll, so nothing is
            // printed or paid as a "difference" with the monthly figures.
            turSec(BordroTuruSecimi::Aylik);
            return;
        }
        fark_ = std::move(sonuc);
    } else {
        fark_.reset();
    }
    tur_ = t;
    // The button is set with its signals blocked, so a change made from code, like the fallback
    // above, does not call turSec a second time.
    if (QRadioButton* r = turDugmesi(t); r && !r->isChecked()) {
        const QSignalBlocker sus(r);
        r->setChecked(true);
    }
    bordroDugmesi()->setText(QString::fromUtf8(bordroDugmesiBasligi(t)));
    const bool aylik = t == BordroTuruSecimi::Aylik;
    // Merging the monthly and promotion payrolls is offered only for the monthly kind, and
    // switching to that kind checks the box again.
    birlestir_->setEnabled(aylik);
    birlestir_->setChecked(aylik);
    odenekSatiri_->setVisible(t == BordroTuruSecimi::EgitimOdenegi);
    // Switching to the monthly kind reloads the markers from the store and the union choices from
    // the data. Other kinds only derive their markers from the last copy read.
    if (aylik) {
        isaretleriOku();
        sendikalariIsaretle();
    } else {
        isaretler_ = turIsaretleri(t, okunanIsaretler_);
        isaretleriGoster();
    }
}

// Gathers the boxes into the struct the payroll core takes. seciliPersonel comes from the person
// radio buttons, and yazdir keeps its default for bordroCalistir to set.
MaasBordrosuSecenekleri MaasBordrosuDialogu::secenekler() const {
    MaasBordrosuSecenekleri s;
    s.seciliPersonel = secili_->isChecked();
    s.terfiIlksanKesme = ilksan_->isChecked();
    s.artisDamgaKesme = damga_->isChecked();
    s.hesaplariKaydet = kaydet_->isChecked();
    s.birlestir = birlestir_->isChecked();
    s.sendikaVergidenDus = sendikaVergi_->isChecked();
    s.ekOdemedenSendikaKes = ekOdemeSendika_->isChecked();
    s.sendikaOdemesiDahil = sendikaOdeme_->isChecked();
    return s;
}

// Prints or previews one document. When printing, the result is the printer function's answer; a
// preview always gives true, so callers count a preview as done.
bool MaasBordrosuDialogu::cikar(rapor::Belge belge, const QString& baslik, bool yazdirilsin) {
    if (yazdirilsin) return yazici_(belge, this);
    onizleyici_(std::move(belge), baslik, this);
    return true;
}

// Runs list tur. Lists 5, 6, 8, 9 and 10 are named side lists, and any number outside 1 to 10 only
// reports that the list is not ready.
void MaasBordrosuDialogu::listeCalistir(int tur, bool yazdirilsin) {
    switch (tur) {
        case 1:
            bordroCalistir(yazdirilsin);
            break;
        case 2:
            odemeEmriCalistir(yazdirilsin);
            break;
        case 3:
            bankaListesiCalistir(yazdirilsin);
            break;
        case 4:
            personelBildirimiCalistir(yazdirilsin);
            break;
        case 5:
            yanListeCalistir("sendika", yazdirilsin);
            break;
        case 6:
            yanListeCalistir("ilksan", yazdirilsin);
            break;
        case 7:
            terfiListesiCalistir(yazdirilsin);
            break;
        case 8:
            yanListeCalistir("icra", yazdirilsin);
            break;
        case 9:
            yanListeCalistir("kefalet", yazdirilsin);
            break;
        case 10:
            yanListeCalistir("nafaka", yazdirilsin);
            break;
        default:
            QMessageBox::information(this, windowTitle(), kHazirDegil);
    }
}

// The Terfi and EgitimOdenegi kinds take their own routes; the other kinds run bordroyuCalistir
// with the current kind and difference settings. False, after an error or for an empty payroll,
// stops Otomatik Yazdır.
bool MaasBordrosuDialogu::bordroCalistir(bool yazdirilsin) {
    if (tur_ == BordroTuruSecimi::Terfi) return terfiBordrosuCalistir(yazdirilsin);
    if (tur_ == BordroTuruSecimi::EgitimOdenegi) return egitimOdenegiCalistir();
    const Donem& d = *kabuk_.donem();
    MaasBordrosuSecenekleri s = secenekler();
    s.yazdir = yazdirilsin;
    MaasBordrosuSonucu sonuc;
    try {
        BeklemeImleci bekle;
        sonuc = bordroyuCalistir(kabuk_.bordro(), kabuk_.veri(), kabuk_.parametreler(),
                                 d.SeciliAy, d.SeciliYil, tur_, fark_, s);
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    if (sonuc.kisiSayisi == 0) {
        // The reason shown depends on the person scope: selected persons, or everyone paid this
        // month.
        bordroBos(this, s.seciliPersonel
                            ? QStringLiteral("Seçilmiş personel yok: bordroya girecek kimse bulunamadı.")
                            : QStringLiteral("Bu ay maaş alan personel bulunamadı."));
        return false;
    }
    return cikar(std::move(sonuc.belge), QString::fromUtf8(bordroDugmesiBasligi(tur_)),
                 yazdirilsin);
}

bool MaasBordrosuDialogu::terfiBordrosuCalistir(bool yazdirilsin) {
    const Donem& d = *kabuk_.donem();
    TerfiBordrosuSecenekleri s;
    s.seciliPersonel = secili_->isChecked();
    s.terfiIlksanKesme = ilksan_->isChecked();
    s.artisDamgaKesme = damga_->isChecked();
    // Runs the promotion payroll, with kaydet saying whether results are written. s is captured by
    // reference, so each call sees the flag set just before it.
    const auto calistir = [&](bool kaydet) {
        s.kaydet = kaydet;
        BeklemeImleci bekle;
        return terfiBordrosunuCalistir(kabuk_.bordro(), kabuk_.veri(), kabuk_.parametreler(),
                                       d.SeciliAy, d.SeciliYil, s);
    };
    const QString baslik = QString::fromUtf8(bordroDugmesiBasligi(tur_));
    try {
        // The results are stored only once the payroll has really gone to the printer; the
        // second run gives the same figures, since it starts from the same tax base.
        TerfiBordrosuSonucu sonuc = calistir(false);
        if (sonuc.kisiSayisi == 0) {
            bordroBos(this, QStringLiteral("Terfi satırı olan personel bulunamadı."));
            if (yazdirilsin) calistir(true);  // clears what an earlier print left to be paid
            return false;
        }
        if (!yazdirilsin) return cikar(std::move(sonuc.belge), baslik, false);
        // A print the printer function refuses returns before the storing run, so nothing is
        // written.
        if (!cikar(std::move(sonuc.belge), baslik, true)) return false;
        calistir(true);
        return true;
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
}

bool MaasBordrosuDialogu::egitimOdenegiCalistir() {
    const Donem& d = *kabuk_.donem();
    EgitimOdenegiSecenekleri s;
    s.seciliPersonel = secili_->isChecked();
    EgitimOdenegiSonucu sonuc;
    try {
        // The amount is parsed before any work. A bad entry puts the focus back on the box with
        // its text selected.
        s.tutar = odenekTutariOku(odenek_->text().toStdString());
    } catch (const std::exception& e) {
        hataGoster(e);
        odenek_->setFocus();
        odenek_->selectAll();
        return false;
    }
    try {
        BeklemeImleci bekle;
        sonuc = qx::egitimOdenegiCalistir(kabuk_.bordro(), kabuk_.veri(), kabuk_.KurumKlasoru(),
                                          kabuk_.parametreler(), d.SeciliAy, d.SeciliYil, s);
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    if (sonuc.satirlar.empty()) {
        bordroBos(this, QStringLiteral("Hazırlık ödeneği alacak personel bulunamadı."));
        return false;
    }
    // The list is always shown first; printing from the preview gives its two copies.
    return cikar(std::move(sonuc.belge), QString::fromUtf8(bordroDugmesiBasligi(tur_)), false);
}

bool MaasBordrosuDialogu::odemeEmriCalistir(bool yazdirilsin) {
    OdemeEmriSonucu o;
    try {
        BeklemeImleci bekle;
        // The document says which payroll it pays.
        odemeEmriAlaniYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), "Aciklama",
                          odemeEmriAciklamasi(odemeEmriBordrosu(tur_)));
        OdemeEmriSecenekleri s;
        s.tur = 1;
        s.bugun = bugun();
        o = OdemeEmriBelgesiHazirla(kabuk_.bordro(), kabuk_.veri(), kabuk_.KurumKlasoru(), s);
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    // "Göster" opens the payment order screen, where the header and lines can be corrected and
    // a difference between debit and credit shows before anything is printed.
    if (!yazdirilsin) return OdemeEmriEkrani::ac(kabuk_, 1, false, this);
    // When printing, an uneven debit and credit is reported with the text from dengeUyarisi, and
    // the print goes ahead only on Yes.
    const std::string uyari = dengeUyarisi(o.borcToplami, o.alacakToplami);
    if (!uyari.empty() &&
        QMessageBox::question(this, windowTitle(),
                              QString::fromStdString(uyari + "\nYine de yazdırılsın mı?")) != QMessageBox::Yes)
        return false;
    return cikar(std::move(o.belge), QString::fromStdString(o.baslik), yazdirilsin);
}

bool MaasBordrosuDialogu::bankaListesiCalistir(bool yazdirilsin) {
    const Donem& d = *kabuk_.donem();
    BankaListesiSonucu sonuc;
    try {
        BeklemeImleci bekle;
        BankaListesiSecenekleri s;
        s.ay = d.SeciliAy;
        s.yil = d.SeciliYil;
        // Whatever aylikOdemeMi does not count as a monthly payment is listed as a difference
        // payroll.
        s.aylikBordro = aylikOdemeMi(tur_);
        s.farkBordrosu = !s.aylikBordro;
        s.seciliPersonel = secili_->isChecked();
        s.kesintiYapilsin = kesinti_->isChecked();
        s.birlesik = birlesik_->isChecked();
        sonuc = BankaListesiHazirla(kabuk_.bordro(), kabuk_.veri(), kabuk_.KurumKlasoru(),
                                    kabuk_.parametreler(), s);
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    // People whose bank letter matches none of the institution's banks are named in a warning, and
    // the lists are still produced.
    if (!sonuc.bankasizlar.empty()) {
        QString m = QStringLiteral(
            "Banka harfi kurumun bankalarından biri olmayanlar ayrı \"Banka Harfi Eksik\" "
            "listesindedir; banka dosyası bunlar düzeltilene kadar alınamaz:");
        for (const auto& b : sonuc.bankasizlar)
            m += QStringLiteral("\n  %1  (\"%2\")")
                     .arg(QString::fromStdString(b.adSoyad), QString::fromStdString(b.bankaHarfi));
        QMessageBox::warning(this, windowTitle(), m);
    }
    // Nothing is shown only when there is neither a bank list nor a missing-letter list.
    if (sonuc.listeler.empty() && !sonuc.harfiEksik) {
        kayitYok(this);
        return false;
    }
    // All bank lists are merged into one document and printed or previewed together.
    return cikar(bankaListeleriniBirlestir(sonuc), QStringLiteral("Banka İşlemleri"), yazdirilsin);
}

void MaasBordrosuDialogu::ilksanHesabiDuzenle() {
    // The sentence of the fund letter naming the fund's account, kept as a setting.
    try {
        const auto ini = kabuk_.klasorler().ayarlarIni();
        bool tamam = false;
        const QString c = QInputDialog::getMultiLineText(
            this, QStringLiteral("İlksan Hesap Bilgisi"),
            QStringLiteral("İlksan yazısında sandığın hesabını bildiren cümle:"),
            QString::fromStdString(ilksanHesapCumlesiOku(ini)).trimmed(), &tamam);
        // Stored only on OK. simplified() trims the text and collapses every run of whitespace,
        // line breaks included, into one space, so "a\n  b" is stored as "a b".
        if (tamam) ilksanHesapCumlesiYaz(ini, c.simplified().toStdString());
    } catch (const std::exception& e) {
        hataGoster(e);
    }
}

bool MaasBordrosuDialogu::personelBildirimiCalistir(bool yazdirilsin) {
    // Printing takes table I as stored; showing opens its dialog first.
    if (yazdirilsin) return yanListeCalistir("personel-bildirimi", true);
    // The dialog gets a callback that prints or previews through cikar. The callback's result is
    // dropped, so showing always returns true.
    PersonelBildirimiDialogu d(
        kabuk_, secili_->isChecked(),
        [this](rapor::Belge b, bool y) { cikar(std::move(b), QStringLiteral("Personel Bildirimi"), y); }, this);
    d.exec();
    return true;
}

bool MaasBordrosuDialogu::yanListeCalistir(const char* ad, bool yazdirilsin) {
    const Donem& d = *kabuk_.donem();
    rapor::Belge belge;
    // listeBul may return null; the title then falls back to the internal name ad.
    const ListeTanimi* t = listeBul(ad);
    try {
        BeklemeImleci bekle;
        ListeBaglami b{kabuk_.bordro(), kabuk_.veri(), kabuk_.KurumKlasoru(), kabuk_.parametreler(),
                       d.SeciliAy, d.SeciliYil};
        b.seciliPersonel = secili_->isChecked();
        listeAyarlariniOku(b, kabuk_.klasorler().ayarlarIni());
        if (std::string_view(ad) == "sendika") {
            // The union list takes only the letters checked in list 5's popup: A for the first
            // entry, B for the second, and so on.
            b.sendikalar.clear();
            for (std::size_t i = 0; i < sendikaSecenekleri_.size(); ++i)
                if (sendikaSecenekleri_[i]->isChecked()) b.sendikalar += char('A' + i);
        }
        belge = listeHazirla(ad, b);
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    const QString baslik = QString::fromUtf8(t ? t->baslik : ad);
    // An empty document is reported only when previewing. When printing it returns false quietly,
    // and otomatikYazdir does not count that as a failure for side lists.
    if (belge.sayfalar.empty()) {
        if (!yazdirilsin) kayitYok(this);
        return false;
    }
    return cikar(std::move(belge), baslik, yazdirilsin);
}

bool MaasBordrosuDialogu::terfiListesiCalistir(bool yazdirilsin) {
    const Donem& d = *kabuk_.donem();
    AylikTerfiListesiSonucu r;
    try {
        BeklemeImleci bekle;
        r = aylikTerfiListesiniCalistir(kabuk_.bordro(), kabuk_.veri(), kabuk_.parametreler(),
                                        d.SeciliAy, d.SeciliYil, secili_->isChecked());
    } catch (const std::exception& e) {
        hataGoster(e);
        return false;
    }
    // As with the side lists, an empty promotion list is reported only when previewing.
    if (r.satirlar.empty()) {
        if (!yazdirilsin) kayitYok(this);
        return false;
    }
    return cikar(std::move(r.belge), QStringLiteral("Terfi Listesi"), yazdirilsin);
}

void MaasBordrosuDialogu::otomatikYazdir() {
    // The marked lists to print, and the marked ones that are not ready, both come from the
    // markers as they stand on screen.
    const OtomatikYazdirma o = otomatikYazdirilacaklar(isaretler_);
    for (int tur : o.yazdirilacak) {
        bool tamam = false;
        switch (tur) {
            case 1:
                tamam = bordroCalistir(true);
                break;
            case 2:
                tamam = odemeEmriCalistir(true);
                break;
            case 3:
                tamam = bankaListesiCalistir(true);
                break;
            case 4:
                tamam = personelBildirimiCalistir(true);
                break;
            case 7:
                terfiListesiCalistir(true);
                tamam = true;  // a month without promotions is no failure
                break;
            case 5:
            case 6:
            case 8:
            case 9:
            case 10:
                // Maps the side list numbers to the same names listeCalistir uses.
                yanListeCalistir(tur == 5 ? "sendika" : tur == 6 ? "ilksan" : tur == 8 ? "icra" : tur == 9 ? "kefalet" : "nafaka", true);
                tamam = true;  // an empty list is no failure
                break;
            default:
                break;
        }
        // A list that failed or was cancelled stops the rest: the later lists read what the
        // payroll saved.
        if (!tamam) return;
    }
    // Reached only when no list stopped the run. Marked lists that are not ready are then named by
    // their button captions, with the spacing simplified.
    if (!o.hazirOlmayan.empty()) {
        QString m = QStringLiteral("İşaretli olduğu halde programda henüz hazır olmayan listeler "
                                   "yazdırılmadı:");
        for (int tur : o.hazirOlmayan)
            m += QStringLiteral("\n  ") + QString::fromUtf8(bordroListesi(tur).dugme).simplified();
        QMessageBox::information(this, windowTitle(), m);
    }
}

// The panel reports its own read and write errors.
void MaasBordrosuDialogu::bankaBilgisiDuzenle() { bankaPaneli_->ac(); }

// Opens the settings of list tur. The markers are read again from the store afterwards, even when
// the dialog could not be opened.
void MaasBordrosuDialogu::listeAyarlari(int tur) {
    const BordroListesi& l = bordroListesi(tur);
    try {
        ListeAyarDialogu d(kabuk_.bordro(), QString::fromUtf8(l.listeAdi),
                           QString::fromUtf8(l.dugme).simplified(), true, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    isaretleriOku();
}

// Opens the approvals or coefficients settings. ayarlarDegisti is emitted even when the dialog
// failed to open or was closed without saving.
void MaasBordrosuDialogu::ayarEkrani(AyarEkraniTuru tur) {
    try {
        AyarDialogu d(kabuk_, tur, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The main screen owns the parameters and reads them again: the approvals and
    // coefficients apply to the next list at once.
    emit ayarlarDegisti();
}

// Writes the bank file for one bank format. It reads the institution row, asks which bank when
// there are two or more, builds the file in the core, asks before overwriting, saves it to
// kayitKlasoru_, and reports the record count and total.
void MaasBordrosuDialogu::bankaDosyasi(int bankaAnahtari) {
    const Donem& d = *kabuk_.donem();
    try {
        const KurumSatiri kurum = kurumSatiriOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
        MaasBankaSecenekleri s;
        s.yil = d.SeciliYil;
        s.ay = d.SeciliAy;
        s.kip = aylikOdemeMi(tur_) ? MaasBordroKipi::Aylik : MaasBordroKipi::Fark;
        s.seciliPersonel = secili_->isChecked();
        s.birlesik = birlesik_->isChecked();
        s.kesinti = kesinti_->isChecked();
        s.netTavani = netTavani(kabuk_.parametreler());
        if (kurum.bankaSayisi >= 2) {
            QStringList bankalar;
            // At most six banks, lettered A to F, are offered. The letter is the first character
            // of the chosen item, so "B  <bank>" gives 'B'.
            for (int i = 0; i < kurum.bankaSayisi && i < 6; ++i)
                bankalar << QStringLiteral("%1  %2").arg(QChar('A' + i)).arg(
                                QString::fromStdString(kurum.bankalar[static_cast<std::size_t>(i)]));
            bool tamam = false;
            const QString secilen = QInputDialog::getItem(
                this, windowTitle(), QStringLiteral("Dosya hangi bankanın personelini ödeyecek?"),
                bankalar, 0, false, &tamam);
            // Cancelling the choice writes nothing.
            if (!tamam) return;
            s.bankaHarfi = static_cast<char>(secilen.at(0).toLatin1());
        }
        MaasBankaSonucu sonuc;
        std::filesystem::path yol;
        {
            BeklemeImleci bekle;
            sonuc = maasBankaDosyasiHazirla(kabuk_.veri(), kurum, bankaAnahtari, s,
                                            mutemetKesintisiHesabi(kabuk_.parametreler()), bugun());
        }
        // Two banks' files may share a name: an existing file is replaced only when the clerk says so.
        bool uzerineYaz = false;
        // dosyaYazilabilirMi decides whether writing may go on and sets uzerineYaz, which
        // bankaDosyasiKaydet then follows.
        if (!dosyaYazilabilirMi(this, kayitKlasoru_.toStdString() / std::filesystem::path(sonuc.dosyaAdi),
                                uzerineYaz))
            return;
        yol = bankaDosyasiKaydet(kayitKlasoru_.toStdString(), sonuc.dosyaAdi, sonuc.dosya.icerik,
                                 uzerineYaz);
        // The total is kept in kuruş and divided by 100 for display; for example, 12345 kuruş is
        // shown as 123.45.
        QString m = QStringLiteral("Banka dosyası yazıldı (%1):\n%2\n\n%3 kayıt, toplam %4 TL")
                        .arg(QString::fromStdString(duzenAdi(sonuc.duzen)),
                             QString::fromStdString(yol.string()))
                        .arg(sonuc.dosya.kayitSayisi)
                        .arg(para(static_cast<double>(sonuc.dosya.toplamKurus) / 100.0));
        if (!sonuc.bankasizlar.empty()) {
            m += QStringLiteral("\n\nDosyaya alınmayanlar (banka harfi kurumun bankalarından biri değil):");
            for (const auto& b : sonuc.bankasizlar)
                m += QStringLiteral("\n  %1  (\"%2\")").arg(QString::fromStdString(b.adSoyad),
                                                           QString::fromStdString(b.bankaAdi));
        }
        QMessageBox::information(this, windowTitle(), m);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
}

// Shows the message of any caught exception under the window title, reading what() as UTF-8.
void MaasBordrosuDialogu::hataGoster(const std::exception& e) {
    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
}

}  // namespace qx::ui
