/*
 * Builds the main window: a toolbar of menu buttons, a single-selection personnel table under a
 * period heading and a search label, a status-bar count, and the table's context menu. Most
 * commands open a modal dialog over the shell kabuk_, then call listeyiYenile to reload the table
 * from the current period's personnel table and give focus back to the list. Key presses on the
 * table go through eventFilter, which runs list-menu shortcuts, opens the record on Enter and
 * builds the type-to-search text arama_ that filtre() turns into the query filter. Commands that
 * need a period return early while kabuk_.donem() is empty. Several entries are found again by
 * their exact caption, spaces and & markers included, to be enabled or connected, so those
 * captions must match character for character.
 */
#include "ui/AnaPencere.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "foundation/Hata.h"
#include "ui/pension/EmekliKomutlari.h"
#include "ui/mail/PostaKomutlari.h"
#include "personnel/PersonelKaydi.h"
#include "ui/personnel/PersonelEkrani.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "ui/DonemPaneli.h"
#include "shell/PersonelListesi.h"
#include "ui/payroll/MaasBordrosuDialogu.h"
#include "ui/payroll/MaasGosterDialogu.h"
#include "ui/PersonelModeli.h"
#include "ui/TerfiDialogu.h"
#include "settings/ParametreYukle.h"
#include "ui/health/IlacDialogu.h"
#include "ui/health/MuayeneDialogu.h"
#include "ui/settings/AyarDialogu.h"
#include "ui/settings/ListeAyarDialogu.h"
#include "ui/sidepayrolls/DonerSermayeDialogu.h"
#include "ui/sidepayrolls/YanBordroDialogu.h"
#include "ui/shell/AnaEkranParcalari.h"
#include "ui/shell/GorunumModeli.h"
#include "ui/lists/AylikListeMenusu.h"
#include "ui/travel/YollukEkrani.h"
#include "ui/nakit/NakitBaslatici.h"
#include "ui/robust/Onaylar.h"

namespace qx::ui {

namespace {

// Shows the wait cursor for the object's lifetime; the destructor restores it even when the
// guarded call throws, and because unwinding runs before the catch handler, any error box appears
// with the normal cursor.
struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Order matters: the toolbar and list menus are built first, then the outside binders add their
// commands, then the greying pass runs over the finished menus, and only then are the heading and
// the table filled.
AnaPencere::AnaPencere(Kabuk& kabuk, QWidget* ebeveyn) : QMainWindow(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("QXBordro"));

    arac_ = addToolBar(QStringLiteral("Komutlar"));
    arac_->setMovable(false);
    arac_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* merkez = duvar_ = new DuvarKagidi(this);
    donemBasligi_ = new QLabel(merkez);
    donemBasligi_->setObjectName("donemBasligi");  // screens opened over the list keep it in view
    QFont f = donemBasligi_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    donemBasligi_->setFont(f);
    aramaEtiketi_ = new QLabel(merkez);
    aramaEtiketi_->setObjectName("aramaEtiketi");
    aramaEtiketi_->setStyleSheet("background: #fff8c0; border: 1px solid #c8b040; padding: 2px;");

    model_ = new PersonelModeli(this);
    liste_ = new QTableView(merkez);
    liste_->setModel(model_);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setTabKeyNavigation(false);
    liste_->verticalHeader()->setVisible(false);
    // Row height is the font's line height plus 6 pixels, so rows follow the font size with a
    // little padding.
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 6);
    liste_->horizontalHeader()->setStretchLastSection(false);
    liste_->setColumnWidth(PersonelModeli::TerfiOzeti, 70);
    liste_->setColumnWidth(PersonelModeli::Adi, 190);
    liste_->setColumnWidth(PersonelModeli::SoyAdi, 190);
    // The width is the three sized columns (70 + 190 + 190 = 450) plus both frame borders plus 20
    // spare pixels.
    liste_->setFixedWidth(70 + 190 + 190 + liste_->frameWidth() * 2 + 20);
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses on the table are handled by this window's eventFilter before the table sees
    // them.
    liste_->installEventFilter(this);

    auto* d = new QVBoxLayout(merkez);
    d->addWidget(donemBasligi_);
    d->addWidget(aramaEtiketi_, 0, Qt::AlignLeft);
    listeDuzeni_ = new QHBoxLayout;
    listeDuzeni_->addWidget(liste_);
    d->addLayout(listeDuzeni_, 1);
    setCentralWidget(merkez);

    sayiEtiketi_ = new QLabel(this);
    statusBar()->addPermanentWidget(sayiEtiketi_);
    statusBar()->showMessage(QStringLiteral(
        "Harf yazarak arayın  ·  Insert: Seç / Seçme  ·  F2: Seçimleri İptal  ·  Menü tuşu: "
        "personel komutları"));

    menuleriKur();
    listeMenusunuKur();
    emekliKomutlariniBagla(*this, kabuk_);
    postaKomutlariniBagla(*this, kabuk_);
    anaEkranKomutlariniKur();
    // A submenu none of whose commands is built yet is greyed as a whole.
    std::function<bool(QMenu*)> etkinMi = [&etkinMi](QMenu* m) {
        // Returns true when the menu holds at least one enabled non-separator command, directly or
        // in any submenu, and enables or disables each submenu entry to match. Example: a submenu
        // with only disabled commands and a separator returns false and its entry is greyed.
        bool var = false;
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                const bool alt = etkinMi(a->menu());
                a->setEnabled(alt);
                var = var || alt;
            } else if (!a->isSeparator() && a->isEnabled()) {
                var = true;
            }
        }
        return var;
    };
    // Walks every QMenu whose parent is the window, which includes the toolbar menus and the
    // list's context menu; deeper submenus are reached through the recursion.
    for (QMenu* m : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) etkinMi(m);
    basligiGuncelle();
    listeyiYenile();
    liste_->setFocus();
}

// Adds a captioned action with the given enabled state and returns it so the caller can connect it
// or keep it in a member.
QAction* AnaPencere::komutEkle(QMenu* menu, const QString& baslik, bool etkin) {
    QAction* a = menu->addAction(baslik);
    a->setEnabled(etkin);
    return a;
}

// With a menu the button pops it up at once on click; without one it gets its own action, created
// disabled, which callers enable and connect through defaultAction(). The object name identifies
// the button.
QToolButton* AnaPencere::dugmeEkle(const QString& ad, const QString& baslik, QMenu* menu) {
    auto* b = new QToolButton(arac_);
    b->setObjectName(ad);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (menu) {
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setText(baslik);
    } else {
        auto* a = new QAction(baslik, b);
        a->setIconText(baslik);  // a tool button would drop a trailing "..."
        a->setEnabled(false);
        b->setDefaultAction(a);
    }
    arac_->addWidget(b);
    return b;
}

void AnaPencere::menuleriKur() {
    // Toolbar, left to right.
    auto* personel = dugmeEkle("tbPersonel", QStringLiteral("Personel Listesi"));
    personel->defaultAction()->setEnabled(true);
    // The personnel button only reloads the table and returns focus to it.
    connect(personel->defaultAction(), &QAction::triggered, this, [this] {
        listeyiYenile();
        liste_->setFocus();
    });
    auto* eczane = dugmeEkle("tbEczane", QStringLiteral("Eczane Vs..."));
    eczane->defaultAction()->setEnabled(true);
    connect(eczane->defaultAction(), &QAction::triggered, this, &AnaPencere::eczaneEkrani);
    auto* muayene = dugmeEkle("tbMuayene", QStringLiteral("Muayene Katılım Payı"));
    muayene->defaultAction()->setEnabled(true);
    connect(muayene->defaultAction(), &QAction::triggered, this, &AnaPencere::muayeneEkrani);

    auto* bordrolar = new QMenu(this);
    QAction* maas = komutEkle(bordrolar, QStringLiteral("Maaş Bordroları ve Ekleri"), true);
    connect(maas, &QAction::triggered, this, &AnaPencere::maasBordrosu);
    iadeBordrosu_ = komutEkle(bordrolar, QStringLiteral("Asgari Geçim İndirimi Bordrosu"), true);
    // This action is kept in a member because basligiGuncelle rewrites its caption for the
    // selected year, so it cannot be found again by fixed text.
    connect(iadeBordrosu_, &QAction::triggered, this, [this] {
        iadeBordrosuAc(kabuk_, this);
        listeyiYenile();
        liste_->setFocus();
    });
    yanBordroKomutu(komutEkle(bordrolar, QStringLiteral("Ek Ders    Bordrosu"), true), YanBordro::EkDers);
    yanBordroKomutu(komutEkle(bordrolar, QStringLiteral("Ek Ödeme Bordrosu"), true), YanBordro::EkOdeme);
    // Overtime is not paid by the education payroll types.
    const std::string& tur = kabuk_.parametreler().BordroTuru;
    // Enabled only when BordroTuru is neither "ME" nor "MH"; parametreleriYenile re-evaluates it
    // later by looking the action up through this exact caption.
    yanBordroKomutu(komutEkle(bordrolar, QStringLiteral("Fazla Mesai Ücret Bordrosu ( Orm.İşl.Md. )"),
                              tur != "ME" && tur != "MH"),
                    YanBordro::FazlaMesai);
    yanBordroKomutu(komutEkle(bordrolar, QStringLiteral("Nöbet Ücretleri Bordrosu"), true), YanBordro::Nobet);
    QAction* doner = komutEkle(bordrolar, QStringLiteral("Döner Sermaye Dağıtım Bordrosu"), true);
    connect(doner, &QAction::triggered, this, [this] {
        // Without a period the click does nothing.
        if (!kabuk_.donem()) return;
        DonerSermayeDialogu d(kabuk_, this);
        d.exec();
        listeyiYenile();
        liste_->setFocus();
    });
    // Added without an enabled flag and not connected here.
    komutEkle(bordrolar, QStringLiteral("Emekli Kesenekleri İcmal  Bordrosu"));
    dugmeEkle("tbBordrolar", QStringLiteral("  Bordrolar  "), bordrolar);

    auto* listeler = new QMenu(this);
    // Each list gets a submenu with show and print entries, plus a settings entry first when
    // ayarlar is true; the padded captions are the text matched further down.
    struct Liste {
        const char* baslik;
        bool ayarlar;
    };
    for (const Liste& l : {Liste{"&Kademe  Terfi  Formları", true}, Liste{"Kı&dem  Listesi", true},
                           Liste{"Ek Ödeme  Listesi", true}, Liste{"Lojman K&ira      Listesi", true},
                           Liste{"Ö&zel  Sigorta    Listesi", true},
                           Liste{"&Vergi  Matrahı  Listesi", true},
                           Liste{"Ek   Tazminat   Listesi", false}}) {
        QMenu* alt = listeler->addMenu(QString::fromUtf8(l.baslik));
        if (l.ayarlar) komutEkle(alt, QStringLiteral("     Liste Ayarları"));
        komutEkle(alt, QStringLiteral("     &Göster     "));
        komutEkle(alt, QStringLiteral("     &Yazdır     "));
    }
    komutEkle(listeler, QStringLiteral("Özel Liste(1)"));
    // The list settings entries work whether or not the list itself is built yet.
    struct ListeAyari {
        const char* menu;
        const char* ad;
        const char* baslik;
    };
    // For each list, finds its submenu by the top-level caption, then the settings entry inside it
    // by caption, enables it and opens the list settings for table name ad with herAyGorunsun
    // false. A caption that differs from the one built above leaves the entry disabled and
    // unconnected, with no error.
    for (const ListeAyari& l : {ListeAyari{"Kı&dem  Listesi", "KidemLs1", "Kıdem Listesi"},
                                ListeAyari{"Ek Ödeme  Listesi", "EkOdemeLs", "Ek Ödeme Listesi"},
                                ListeAyari{"Lojman K&ira      Listesi", "LojKirLs", "Lojman Kira Listesi"},
                                ListeAyari{"Ö&zel  Sigorta    Listesi", "OzelSigLs", "Özel Sigorta Listesi"},
                                ListeAyari{"&Vergi  Matrahı  Listesi", "VergiMaLs", "Vergi Matrah Listesi"}})
        for (QAction* m : listeler->actions())
            if (m->menu() && m->text() == QString::fromUtf8(l.menu))
                for (QAction* a : m->menu()->actions())
                    if (a->text() == QStringLiteral("     Liste Ayarları")) {
                        a->setEnabled(true);
                        const QString ad = QString::fromUtf8(l.ad), baslik = QString::fromUtf8(l.baslik);
                        connect(a, &QAction::triggered, this,
                                [this, ad, baslik] { listeAyarlari(ad, baslik, false); });
                    }
    digerListeleriBagla(kabuk_, listeler, this);
    listeler->addSeparator();
    listeler->addMenu(aylikListeMenusu(kabuk_, this));
    dugmeEkle("tbDigerLis", QStringLiteral(" Diğer Listeler "), listeler);

    auto* ayarlar = new QMenu(this);
    struct Ayar {
        const char* baslik;
        AyarEkraniTuru tur;
    };
    for (const Ayar& b : {Ayar{"&Aylık  Maaş KatSayıları", AyarEkraniTuru::KatSayi},
                          Ayar{"&Vergi ve Kesinti Oranları, Kira Tazminatları", AyarEkraniTuru::Vergi},
                          Ayar{"&Bordro  Onay  Bilgileri", AyarEkraniTuru::Onay},
                          Ayar{"&Sendika  Bilgileri", AyarEkraniTuru::Sendika},
                          Ayar{"&Diğer Program Ayarları", AyarEkraniTuru::Diger}}) {
        // The enum value is copied out so the lambda captures a value; the loop's initializer list
        // does not outlive the loop.
        const AyarEkraniTuru tur = b.tur;
        connect(komutEkle(ayarlar, QString::fromUtf8(b.baslik), true), &QAction::triggered, this,
                [this, tur] { ayarEkrani(tur); });
    }
    // Shown only while the institution is paid through two banks or more.
    bankalar_ = komutEkle(ayarlar, QStringLiteral("Maaş Alınan Bankalar"), true);
    // Visibility is checked again in parametreleriYenile after any settings screen.
    bankalar_->setVisible(kabuk_.parametreler().BankaSayisi >= 2);
    connect(bankalar_, &QAction::triggered, this, [this] { ayarEkrani(AyarEkraniTuru::Banka); });
    dugmeEkle("tbKatSayi", QStringLiteral(" KatSayı Vs... "), ayarlar);

    // Gets only its own disabled action and no connection here.
    dugmeEkle("tbGuncelKal", QStringLiteral(" Güncel Kal  "));

    auto* servis = new QMenu(this);
    QAction* donem = komutEkle(servis, QStringLiteral("Bordro &Dönemi  ( Ay / Yıl )"), true);
    connect(donem, &QAction::triggered, this, &AnaPencere::donemSec);
    servis->addSeparator();
    // The cash-slip command is given the root folder of the shell's folders.
    nakitProgramiKomutu(komutEkle(servis, QStringLiteral("Nakit Fişi Programı "), true),
                        kabuk_.klasorler().kok(), this);
    komutEkle(servis, QStringLiteral("S&ilinen  Kayıtlar"));
    komutEkle(servis, QStringLiteral("&Personel  Sayıları"));
    yeniYil_ = komutEkle(servis, QStringLiteral("&Yeni  Yılı  Hazırla"));
    connect(yeniYil_, &QAction::triggered, this, [this] {
        try {
            bool kopyalandi = false;
            {
                // The wait cursor is scoped to the copy alone, so it is restored before the result
                // box appears.
                BeklemeImleci bekle;
                kopyalandi = YeniYilDosyasiOlustur(kabuk_.veri(), *kabuk_.donem());
            }
            QMessageBox::information(
                this, windowTitle(),
                kopyalandi ? QStringLiteral("Yeni yılın personel tablosu hazırlandı.")
                           : QStringLiteral("Bu yılın personel tablosu zaten var."));
        } catch (const std::exception& e) {
            hataGoster(e);
        }
    });
    for (const char* b : {"Yazı Fontlarını Türkçe Yap", "&Yazıcı Ayarları"})
        komutEkle(servis, QString::fromUtf8(b));
    dugmeEkle("tbServis", QStringLiteral(" Servis ve Hizmetler "), servis);

    auto* kurumlar = new QMenu(this);
    // Each institution becomes a checkable entry, ticked when its folder name equals the current
    // institution folder; the index k is captured by value for kurumSec.
    const auto& liste = kabuk_.KurumKlasorleri();
    for (std::size_t k = 0; k < liste.size(); ++k) {
        QAction* a = komutEkle(kurumlar, QString::fromStdString(liste[k].DaireAdi), true);
        a->setCheckable(true);
        a->setChecked(liste[k].KlasorAdi == kabuk_.KurumKlasoru());
        connect(a, &QAction::triggered, this, [this, k] { kurumSec(static_cast<int>(k)); });
    }
    auto* kurumDugmesi = dugmeEkle("tbKurumlar", QStringLiteral("Kurum  Seç"), kurumlar);
    // The whole button is disabled when no institution folders are listed.
    kurumDugmesi->setEnabled(!liste.empty());

    auto* hakkinda = dugmeEkle("tbHakkinda", QStringLiteral("Hakkında"));
    hakkinda->defaultAction()->setEnabled(true);
    connect(hakkinda->defaultAction(), &QAction::triggered, this, &AnaPencere::hakkinda);
    auto* kapat = dugmeEkle("tbKapat", QStringLiteral("  Kapat  "));
    kapat->defaultAction()->setEnabled(true);
    connect(kapat->defaultAction(), &QAction::triggered, this, &QWidget::close);

    // An expanding spacer pushes the next button to the toolbar's right end.
    auto* bosluk = new QWidget(arac_);
    bosluk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    arac_->addWidget(bosluk);
    // Gets only its own disabled action and no connection here.
    auto* bizeYazin = dugmeEkle("sbBizeYazin", QStringLiteral("✉"));
    bizeYazin->setToolTip(QStringLiteral("   Bize Yazın  "));
}

// Each shortcut set through kisayol is shown in the menu; once the shortcut context is narrowed at
// the end, eventFilter is what runs them when keys are pressed on the table.
void AnaPencere::listeMenusunuKur() {
    listeMenusu_ = new QMenu(this);
    auto kisayol = [](QAction* a, const QKeySequence& k) {
        a->setShortcut(k);
        a->setShortcutVisibleInContextMenu(true);
    };
    kisayol(komutEkle(listeMenusu_, QStringLiteral("Buraya  &Yeni  Personel  EKLE")), Qt::Key_F8);
    QAction* maasGoster = komutEkle(listeMenusu_, QStringLiteral("Maaşını  &Göster"), true);
    kisayol(maasGoster, Qt::Key_F5);
    connect(maasGoster, &QAction::triggered, this, &AnaPencere::maasGoster);
    QMenu* kart = listeMenusu_->addMenu(QStringLiteral("Maaş Kartı  Yazdır"));
    for (const char* b : {"Yalnız Bu Personeli Yazdır", "Seçtiğim  Personeli Yazdır",
                          "Tüm        Personeli Yazdır"})
        komutEkle(kart, QString::fromUtf8(b));
    // The binder receives callbacks, not values, so the current person and the filter are read at
    // the moment a card command is chosen.
    maasKartiMenusunuBagla(
        kabuk_, kart, [this] { return seciliPerKodu(); }, [this] { return filtre(); }, this);
    QMenu* form = listeMenusu_->addMenu(QStringLiteral("Personel Bilgi Formu Yazdır"));
    for (const char* b : {"Seçilen Personele Yazdır", "Tüm     Personele Yazdır"}) {
        QMenu* alt = form->addMenu(QString::fromUtf8(b));
        for (const char* c : {"FORM-1       Yazdır", "FORM-2       Yazdır", "Her İkisinide Yazdır"})
            komutEkle(alt, QString::fromUtf8(c));
    }
    connect(komutEkle(listeMenusu_, QStringLiteral("Personel Nakil Bildirimi"), true), &QAction::triggered,
            this, [this] { nakilBildirimiAc(kabuk_, seciliPerKodu(), this); });
    QAction* gecici = komutEkle(listeMenusu_, QStringLiteral("Geçici Görev Yolluğu "), true);
    kisayol(gecici, Qt::Key_F6);
    QAction* surekli = komutEkle(listeMenusu_, QStringLiteral("Sürekli Görev Yolluğu"), true);
    kisayol(surekli, Qt::Key_F7);
    // Both travel-allowance commands share one handler that differs only in the captured
    // YollukTuru; each needs a current row (code not negative) and a period.
    for (auto [a, tur] : {std::pair{gecici, YollukTuru::Gecici}, std::pair{surekli, YollukTuru::Surekli}})
        connect(a, &QAction::triggered, this, [this, tur] {
            const int64_t kod = seciliPerKodu();
            if (kod < 0 || !kabuk_.donem()) return;
            yollukEkraniAc(kabuk_, tur, kod, this);
            liste_->setFocus();
        });
    QAction* terfi = komutEkle(listeMenusu_, QStringLiteral("&Terfi  İşlemleri"), true);
    kisayol(terfi, Qt::Key_F9);
    connect(terfi, &QAction::triggered, this, &AnaPencere::terfiIslemleri);
    listeMenusu_->addSeparator();
    QAction* sec = komutEkle(listeMenusu_, QStringLiteral("Personeli  Seç / Seçme"), true);
    kisayol(sec, Qt::Key_Insert);
    connect(sec, &QAction::triggered, this, &AnaPencere::secimDegistir);
    QAction* iptal = komutEkle(listeMenusu_, QStringLiteral("Seçimleri  İptal Et"), true);
    kisayol(iptal, Qt::Key_F2);
    connect(iptal, &QAction::triggered, this, &AnaPencere::secimleriIptalEt);
    listeMenusu_->addSeparator();
    for (const char* b : {"Banka Listesi  Gör-Düzenle", "Süre Gelen Vergi Matrahları",
                          "Personelden Yapılacak Kesintiler", "Nöbet Ücreti İçin Saat Girişi",
                          "Vergi İade Bilgileri Girişi"})
        komutEkle(listeMenusu_, QString::fromUtf8(b));
    kisayol(komutEkle(listeMenusu_, QStringLiteral("&Fiili ve  İtibari  Hizmet  Zamları")),
            QKeySequence(Qt::CTRL | Qt::Key_F));
    kisayol(komutEkle(listeMenusu_, QStringLiteral("&Emekli Kesenekleri - Para Cezası")),
            QKeySequence(Qt::CTRL | Qt::Key_E));
    listeMenusu_->addSeparator();
    kisayol(komutEkle(listeMenusu_, QStringLiteral("Bordroya  &Dahil  Et")),
            QKeySequence(Qt::CTRL | Qt::Key_D));
    kisayol(komutEkle(listeMenusu_, QStringLiteral("Bordrodan  &Çıkart ( Ücretsiz İzin, Asker. Vs.. )")),
            QKeySequence(Qt::CTRL | Qt::Key_C));
    komutEkle(listeMenusu_, QStringLiteral("Bu  Personeli  &SİL"));
    QMenu* sirala = listeMenusu_->addMenu(QStringLiteral("Personel Sıralama İşlemleri"));
    struct S {
        const char* baslik;
        Siralama s;
    };
    for (const S& s : {S{"SoyAdına Göre Sırala", Siralama::SoyAdi}, S{"Adına Göre Sırala", Siralama::Adi},
                       S{"Personel No'ya Göre Sırala", Siralama::PersonelNo}}) {
        // Sorting rewrites the sequence numbers in the period's personnel table by the chosen key;
        // the table is reloaded even when that fails, so it always shows the stored order.
        const Siralama tur = s.s;
        QAction* a = komutEkle(sirala, QString::fromUtf8(s.baslik), true);
        connect(a, &QAction::triggered, this, [this, tur] {
            try {
                BeklemeImleci bekle;
                siraNoYenile(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, tur);
            } catch (const std::exception& e) {
                hataGoster(e);
            }
            listeyiYenile();
        });
    }
    // The record screen: F8 for a new person here, Enter or a double click for the current one.
    for (QAction* a : listeMenusu_->actions())
        if (a->text() == QStringLiteral("Buraya  &Yeni  Personel  EKLE")) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, &AnaPencere::yeniPersonel);
        }
    // A double click opens the current record, the same as Enter handled in eventFilter.
    connect(liste_, &QAbstractItemView::doubleClicked, this, &AnaPencere::personelAc);
    // The keys are shown in the menu; the list's key handler runs the enabled commands.
    for (QAction* a : listeMenusu_->actions()) a->setShortcutContext(Qt::WidgetShortcut);
    // The point arrives in viewport coordinates, so it is mapped from the viewport to place the
    // menu under the mouse.
    connect(liste_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        listeMenusu_->exec(liste_->viewport()->mapToGlobal(p));
    });
}

// Searches every QAction descendant of the window, menu entries included, and returns the first
// whose text equals baslik exactly, or nullptr when none does; with duplicate captions the first
// one found wins.
QAction* AnaPencere::komut(const QString& baslik) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == baslik) return a;
    return nullptr;
}

// Without a period only the heading is cleared; the refund caption, the new-year entry and the
// window title keep their earlier values. With a period, new-year preparation is enabled only when
// SeciliAy is 1.
void AnaPencere::basligiGuncelle() {
    const auto& d = kabuk_.donem();
    if (!d) {
        donemBasligi_->clear();
        return;
    }
    donemBasligi_->setText(QString::fromStdString(donemBasligi(kabuk_.parametreler().DaireAdi, *d)));
    iadeBordrosu_->setText(QString::fromUtf8(iadeBordrosuBasligi(d->SeciliYil)));
    yeniYil_->setEnabled(d->SeciliAy == 1);
    setWindowTitle(QStringLiteral("QXBordro  —  ") + donemBasligi_->text().trimmed());
}

// Turns the typed search text into the filter string passed to the model and to the record
// dialogs.
std::string AnaPencere::filtre() const { return aramaFiltresi(arama_.toStdString()); }

// Gives -1 when no row is current; callers test for a negative code before acting.
int64_t AnaPencere::seciliPerKodu() const {
    const QModelIndex i = liste_->currentIndex();
    return i.isValid() ? model_->perKodu(i.row()) : -1;
}

// Keeps the cursor on the same person across a reload: it remembers the code and column, reloads
// or clears the model, then finds that person's new row. Example: person 42 on row 7, the filter
// now shows 3 rows without 42, so row 0 is chosen in the same column. A load error empties the
// table and is shown.
void AnaPencere::listeyiYenile() {
    const int64_t kod = seciliPerKodu();
    // With no current index the column is -1, clamped here to 0.
    const int sutun = std::max(0, liste_->currentIndex().column());
    try {
        if (kabuk_.donem())
            model_->yukle(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, filtre());
        else
            model_->temizle();
    } catch (const std::exception& e) {
        model_->temizle();
        hataGoster(e);
    }
    int satir = kod >= 0 ? model_->satirBul(kod) : -1;
    if (satir < 0 && model_->rowCount() > 0) satir = 0;
    if (satir >= 0) liste_->setCurrentIndex(liste_->model()->index(satir, sutun));
    aramaEtiketi_->setText(QStringLiteral("  Aranan :  ") + arama_ + QStringLiteral("  "));
    sayiEtiketi_->setText(QStringLiteral("%1 personel").arg(model_->rowCount()));
}

// After typing, the cursor always goes to the first row of the new result, overriding the row
// listeyiYenile restored.
void AnaPencere::aramayiDegistir(const QString& metin) {
    arama_ = metin;
    listeyiYenile();
    if (model_->rowCount() > 0) liste_->setCurrentIndex(liste_->model()->index(0, 0));
}

// Only top-level entries of the list menu are searched, so commands inside its submenus cannot be
// reached by key.
QAction* AnaPencere::listeKomutu(const QKeySequence& tus) const {
    for (QAction* a : listeMenusu_->actions())
        if (!a->shortcut().isEmpty() && a->shortcut() == tus) return a;
    return nullptr;
}

bool AnaPencere::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == liste_ && olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        // A key shown beside a command of the list menu runs that command, whoever built it.
        if (QAction* a = listeKomutu(QKeySequence(QKeyCombination(
                k->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(k->key())))))
            if (a->isEnabled()) {
                // A disabled command does not consume the key; it falls through to the checks
                // below.
                a->trigger();
                return true;
            }
        // Other Ctrl or Alt combinations go to the table untouched.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Enter in a cell being edited (the column views) stores the cell; it opens no record.
        QWidget* odak = QApplication::focusWidget();
        // An open cell editor is a descendant of the table, not the table itself, so focus
        // elsewhere inside it means a cell is being edited.
        const bool hucreDuzenleniyor = odak && odak != liste_ && liste_->isAncestorOf(odak);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !hucreDuzenleniyor) {
            personelAc();
            return true;
        }
        // In a column view the fields beside the names take typed keys as cell input.
        if (gorunumModeli_ && liste_->currentIndex().column() >= PersonelModeli::SutunSayisi)
            return QMainWindow::eventFilter(nesne, olay);
        if (k->key() == Qt::Key_Backspace) {
            // Backspace drops the last search character, and is consumed even when the search is
            // already empty.
            if (!arama_.isEmpty()) aramayiDegistir(arama_.left(arama_.size() - 1));
            return true;
        }
        // Escape clears a non-empty search; with nothing to clear it passes on to the table.
        if (k->key() == Qt::Key_Escape && !arama_.isEmpty()) {
            aramayiDegistir(QString());
            return true;
        }
        const QString t = k->text();
        // Only a single character that aramaKarakteriMi accepts extends the search; typing two
        // such letters one after the other filters on both.
        if (t.size() == 1 && aramaKarakteriMi(t.at(0).unicode())) {
            aramayiDegistir(arama_ + t);
            return true;
        }
    }
    return QMainWindow::eventFilter(nesne, olay);
}

// Toggles the selection mark of the current person in the period table, then reloads so the mark
// shows.
void AnaPencere::secimDegistir() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        qx::secimDegistir(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
}

// Clears the marks of the people matching the current filter, then reloads and moves to the first
// row.
void AnaPencere::secimleriIptalEt() {
    if (!kabuk_.donem()) return;
    try {
        qx::secimleriIptalEt(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, filtre());
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
    if (model_->rowCount() > 0) liste_->setCurrentIndex(liste_->model()->index(0, 0));
}

void AnaPencere::terfiIslemleri() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        TerfiDialogu d(kabuk_, kod, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
    liste_->setFocus();
}

// After the record screen closes the search is cleared, so the reload shows everyone while staying
// on the same person if still present.
void AnaPencere::personelAc() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        PersonelEkrani e(kabuk_, filtre(), kod, this);
        e.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    arama_.clear();
    listeyiYenile();
    liste_->setFocus();
}

void AnaPencere::yeniPersonel() {
    if (!kabuk_.donem()) return;
    int64_t yeniKod = -1;
    try {
        // yeniKisiSiraNo gets the current person's code, or -1 with no current row, to derive the
        // new person's sequence number.
        const int64_t sira = personel::yeniKisiSiraNo(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, seciliPerKodu());
        PersonelEkrani e(kabuk_, sira, this);
        // Only an accepted dialog yields a code; the new row is then selected in column 1 after
        // the reload.
        if (e.exec() == QDialog::Accepted) yeniKod = e.kayit().perKodu();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    arama_.clear();
    listeyiYenile();
    if (yeniKod >= 0 && model_->satirBul(yeniKod) >= 0)
        liste_->setCurrentIndex(model_->index(model_->satirBul(yeniKod), 1));
    liste_->setFocus();
}

void AnaPencere::maasBordrosu() {
    if (!kabuk_.donem()) return;
    MaasBordrosuDialogu d(kabuk_, this);
    // Settings changed from inside the payroll dialog re-read the parameters while the dialog is
    // still open.
    connect(&d, &MaasBordrosuDialogu::ayarlarDegisti, this, &AnaPencere::parametreleriYenile);
    d.exec();
    listeyiYenile();
    liste_->setFocus();
}

void AnaPencere::maasGoster() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        MaasGosterDialogu d(kabuk_, filtre(), kod, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    liste_->setFocus();
}

// Ties a side-payroll entry to a dialog of the given kind; without a period the click does
// nothing.
void AnaPencere::yanBordroKomutu(QAction* a, YanBordro b) {
    connect(a, &QAction::triggered, this, [this, b] {
        if (!kabuk_.donem()) return;
        YanBordroDialogu d(kabuk_, b, this);
        d.exec();
        listeyiYenile();
        liste_->setFocus();
    });
}

// Only an accepted period change clears the search, updates the heading and reloads; focus returns
// to the list either way.
void AnaPencere::donemSec() {
    DonemPaneli p(kabuk_, this);
    if (p.exec() == QDialog::Accepted) {
        arama_.clear();
        basligiGuncelle();
        listeyiYenile();
    }
    liste_->setFocus();
}

void AnaPencere::kurumSec(int k) {
    bool zorla = false;
    // kurumaGecilsinMi decides whether to switch and may set zorla to force it. On refusal the
    // menu is rebuilt because the clicked checkable entry has already ticked itself.
    if (!ui::kurumaGecilsinMi(this, kabuk_, static_cast<std::size_t>(k), zorla)) {
        kurumMenusunuKur();  // the menu's tick stays on the current institution
        liste_->setFocus();
        return;
    }
    std::vector<std::string> uyarilar;
    try {
        BeklemeImleci bekle;
        // If the switch throws, uyarilar stays empty and only the error is shown.
        uyarilar = kabuk_.kurumSec(static_cast<std::size_t>(k), zorla);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    if (!uyarilar.empty()) {
        QStringList m;
        for (const auto& u : uyarilar) m << QString::fromStdString(u);
        // All warnings from the switch appear in one box, one per line.
        QMessageBox::warning(this, windowTitle(), m.join(QLatin1Char('\n')));
    }
    kurumMenusunuKur();
    arama_.clear();
    basligiGuncelle();
    listeyiYenile();
    liste_->setFocus();
}

// Re-reads three parameter groups from the payroll store into the shell's Parametreler in place; a
// failure stops the later reads, yet the bank entry, the overtime entry and the heading are still
// updated from what p holds.
void AnaPencere::parametreleriYenile() {
    try {
        Parametreler& p = kabuk_.parametreler();
        SabitBilOku(kabuk_.bordro(), p);
        VergiOrnOku(kabuk_.bordro(), p);
        BnSnEdOnBilOku(kabuk_.bordro(), kabuk_.KurumKlasoru(), p);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // Guarded because the action is only set once menuleriKur has run.
    if (bankalar_) bankalar_->setVisible(kabuk_.parametreler().BankaSayisi >= 2);
    // The payroll type chosen on the other-settings screen applies at once.
    if (QAction* a = komut(QStringLiteral("Fazla Mesai Ücret Bordrosu ( Orm.İşl.Md. )")))
        a->setEnabled(FazlaMesaiBordrosuSunulurMu(kabuk_.parametreler().BordroTuru));
    basligiGuncelle();
}

// Parameters are re-read and the table reloaded after every settings screen, whether it was saved,
// cancelled or failed.
void AnaPencere::ayarEkrani(AyarEkraniTuru tur) {
    try {
        AyarDialogu d(kabuk_, tur, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // Every change applies at once.
    parametreleriYenile();
    listeyiYenile();
    liste_->setFocus();
}

// Only the settings dialog runs; the table is not reloaded afterwards.
void AnaPencere::listeAyarlari(const QString& listeAdi, const QString& baslik, bool herAyGorunsun) {
    try {
        ListeAyarDialogu d(kabuk_.bordro(), listeAdi, baslik, herAyGorunsun, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    liste_->setFocus();
}

// Passed to the pharmacy and examination dialogs so they can move the list cursor while open; an
// unknown code leaves the cursor where it is.
void AnaPencere::kisiyeGit(int64_t perKodu) {
    const int satir = model_->satirBul(perKodu);
    if (satir >= 0) liste_->setCurrentIndex(liste_->model()->index(satir, 0));
}

void AnaPencere::eczaneEkrani() {
    if (!kabuk_.donem()) return;
    try {
        IlacDialogu d(kabuk_, [this](int64_t k) { kisiyeGit(k); }, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
    liste_->setFocus();
}

void AnaPencere::muayeneEkrani() {
    if (!kabuk_.donem()) return;
    try {
        MuayeneDialogu d(kabuk_, [this](int64_t k) { kisiyeGit(k); }, this);
        d.exec();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
    liste_->setFocus();
}

// Every caught error is shown as a warning box with the exception's message read as UTF-8.
void AnaPencere::hataGoster(const std::exception& e) {
    QMessageBox::warning(this, QStringLiteral("QXBordro"), QString::fromUtf8(e.what()));
}

}  // namespace qx::ui
