// The main screen's own commands: the person's payroll state, the removed personnel and
// counts screens, the column views, the institutions menu, the wallpaper, the services that
// exist on this system, and the summary of the current person beside the list.
#include <QAction>
#include <functional>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "shell/PersonelKomutlari.h"
#include "shell/SutunGorunumleri.h"
#include "ui/AnaPencere.h"
#include "ui/PersonelModeli.h"
#include "ui/shell/AnaEkranParcalari.h"
#include "ui/shell/GorunumModeli.h"
#include "ui/shell/KucukEkranlar.h"
#include "ui/shell/KurumAcmaDialogu.h"

namespace qx::ui {

// Uses liste_, model_, listeDuzeni_, duvar_ and centralWidget() directly, so all of them must
// exist before this runs.
void AnaPencere::anaEkranKomutlariniKur() {
    // Layout: the list takes the width it needs and grows; the current person's summary
    // fills the area beside it.
    liste_->setMinimumWidth(liste_->width());
    // The current width becomes the minimum, so the list never gets narrower than it was when this
    // ran. SoyAdi stretches to fill any extra width.
    liste_->setMaximumWidth(QWIDGETSIZE_MAX);
    liste_->horizontalHeader()->setSectionResizeMode(PersonelModeli::SoyAdi, QHeaderView::Stretch);
    ozet_ = new KisiOzetiPaneli(centralWidget());
    listeDuzeni_->addWidget(ozet_, 0, Qt::AlignTop);
    // Stretch 1 on slot 0 gives the list the spare width. The summary, added with stretch 0, keeps
    // its own size within its 300 to 460 pixel limits.
    listeDuzeni_->setStretch(0, 1);

    // The column view's bar: its caption and "X".
    gorunumCubugu_ = new QWidget(centralWidget());
    gorunumCubugu_->setObjectName(QStringLiteral("gorunumCubugu"));
    gorunumCubugu_->setAutoFillBackground(true);
    auto* cubuk = new QHBoxLayout(gorunumCubugu_);
    cubuk->setContentsMargins(4, 2, 4, 2);
    gorunumBasligi_ = new QLabel(gorunumCubugu_);
    QFont f = gorunumBasligi_->font();
    f.setBold(true);
    gorunumBasligi_->setFont(f);
    auto* kapat = new QToolButton(gorunumCubugu_);
    kapat->setText(QStringLiteral("X"));
    kapat->setToolTip(QStringLiteral("Sütunları kapat, listeye dön"));
    connect(kapat, &QToolButton::clicked, this, &AnaPencere::sutunGorunumunuKapat);
    cubuk->addWidget(gorunumBasligi_, 1);
    cubuk->addWidget(kapat);
    gorunumCubugu_->hide();
    // The bar goes just below the search label. If indexOf does not find the label it returns -1,
    // and the bar is then inserted at index 0.
    if (auto* d = qobject_cast<QVBoxLayout*>(centralWidget()->layout()))
        d->insertWidget(d->indexOf(aramaEtiketi_) + 1, gorunumCubugu_);

    // The summary follows both a full reload of the model and every change of the current row.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { ozetiGuncelle(); });
    connect(liste_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ozetiGuncelle(); });

    // The list's commands.
    auto bagla = [this](const char* baslik, auto yuva) {
        // Titles not found in the menus are skipped silently. Those found are enabled and
        // connected to the slot.
        if (QAction* a = komut(QString::fromUtf8(baslik))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, yuva);
        }
    };
    bagla("Bordroya  &Dahil  Et", &AnaPencere::bordroyaDahilEt);
    bagla("Bordrodan  &Çıkart ( Ücretsiz İzin, Asker. Vs.. )", &AnaPencere::bordrodanCikart);
    bagla("Bu  Personeli  &SİL", &AnaPencere::personeliSil);
    for (const auto& g : SutunGorunumleri())
        if (QAction* a = komut(QString::fromStdString(g.komut))) {
            a->setEnabled(true);
            const QString k = QString::fromStdString(g.komut);
            connect(a, &QAction::triggered, this, [this, k] { sutunGorunumu(k); });
        }

    // Services.
    bagla("S&ilinen  Kayıtlar", &AnaPencere::silinenKayitlar);
    bagla("&Personel  Sayıları", &AnaPencere::personelSayilari);
    bagla("&Yazıcı Ayarları", &AnaPencere::yaziciAyarlari);
    // Font substitutions are a setting of the original's operating system; here the
    // program's own fonts carry every Turkish letter.
    if (QAction* a = komut(QStringLiteral("Yazı Fontlarını Türkçe Yap"))) a->setVisible(false);
    // The data-folder and help entries are added only when the services button exists and already
    // has a menu.
    if (auto* b = findChild<QToolButton*>(QStringLiteral("tbServis")); b && b->menu()) {
        QAction* klasor = b->menu()->addAction(QStringLiteral("&Veri Klasörü (Dosya Yöneticisi)"));
        connect(klasor, &QAction::triggered, this, &AnaPencere::veriKlasorunuAc);
        QAction* yardimKomutu = b->menu()->addAction(QStringLiteral("Yardım Bilgileri"));
        connect(yardimKomutu, &QAction::triggered, this,
                [this] { yardim(QStringLiteral("AGIYardımı")); });
    }

    // Institutions.
    kurumMenusunuKur();

    // Wallpaper: the picture kept in the constants, and its context menu.
    duvar_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(duvar_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        QAction* a = m.addAction(QStringLiteral("&Duvar Kağıdını Değiştir"));
        if (m.exec(duvar_->mapToGlobal(p)) == a) duvarKagidiSec();
    });
    // A blank path, or one whose file no longer exists, leaves the wallpaper empty.
    const QString resim = QString::fromStdString(kabuk_.parametreler().DosyaYeri).trimmed();
    if (!resim.isEmpty() && QFileInfo::exists(resim)) duvar_->resimKoy(resim);

    // The list (and what stands beside it) is hidden while a command's screen is open.
    new ListeGizleyici(this, {liste_, ozet_, gorunumCubugu_, aramaEtiketi_});
}

QString AnaPencere::acikGorunum() const {
    // Returns an empty string when no column view is open.
    return gorunumModeli_ ? QString::fromStdString(gorunumModeli_->gorunum().komut) : QString();
}

QMenu* AnaPencere::kurumMenusu() const {
    auto* b = findChild<QToolButton*>(QStringLiteral("tbKurumlar"));
    return b ? b->menu() : nullptr;
}

void AnaPencere::kurumMenusunuKur() {
    QMenu* m = kurumMenusu();
    if (!m) return;
    // Removed later, not at once: this may run inside one of the menu's own entries.
    for (QAction* a : m->actions()) {
        m->removeAction(a);
        // removeAction happens first, so the rebuilt menu never shows the old entries while they
        // wait to be deleted.
        a->deleteLater();
    }
    QAction* yeni = m->addAction(QStringLiteral("       Yeni Kurum Ekle"));
    connect(yeni, &QAction::triggered, this, &AnaPencere::yeniKurum);
    m->addSeparator();
    const auto& liste = kabuk_.KurumKlasorleri();
    for (std::size_t k = 0; k < liste.size(); ++k) {
        QAction* a = m->addAction(QString::fromStdString(liste[k].DaireAdi));
        a->setCheckable(true);
        // The entry whose folder equals the current institution's folder is checked. With an empty
        // list, only the add entry and the separator remain.
        a->setChecked(liste[k].KlasorAdi == kabuk_.KurumKlasoru());
        a->setData(static_cast<int>(k));
        // The index k is passed, not the name, so it refers to the order of KurumKlasorleri when
        // the menu was built. yeniKurum rebuilds the menu each time an institution is added.
        connect(a, &QAction::triggered, this, [this, k] { kurumSec(static_cast<int>(k)); });
    }
    if (auto* b = findChild<QToolButton*>(QStringLiteral("tbKurumlar"))) b->setEnabled(true);
}

void AnaPencere::yeniKurum() {
    KurumAcmaDialogu d(kabuk_, this);
    // The menu is rebuilt while the dialog is still open, each time the dialog reports an added
    // institution.
    connect(&d, &KurumAcmaDialogu::kurumEklendi, this, [this] { kurumMenusunuKur(); });
    d.exec();
    liste_->setFocus();
}

void AnaPencere::ozetiGuncelle() {
    if (!ozet_) return;
    // A negative code means no row is selected. With no open period there is no table to read, so
    // the panel is emptied in both cases.
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) {
        ozet_->temizle();
        return;
    }
    try {
        // Reads the person from the open period's personnel table. Any exception clears the panel
        // instead of reaching the clerk.
        ozet_->goster(kisiOzeti(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod), kabuk_.parametreler());
    } catch (const std::exception&) {
        ozet_->temizle();  // the list itself reports a missing table
    }
}

void AnaPencere::bordroyaDahilEt() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        qx::bordroyaDahilEt(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod, kabuk_.parametreler(),
                            kabuk_.donem()->SeciliAy);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The list is reloaded even after a failure, so it shows what the store actually holds.
    listeyiYenile();
}

void AnaPencere::bordrodanCikart() {
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    try {
        qx::bordrodanCikart(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
}

void AnaPencere::personeliSil() {
    const QModelIndex i = liste_->currentIndex();
    const int64_t kod = seciliPerKodu();
    if (kod < 0 || !kabuk_.donem()) return;
    // The name and surname are read from the current row's own list columns, so the question shows
    // them as displayed.
    const QString ad = model_->data(model_->index(i.row(), PersonelModeli::Adi), Qt::DisplayRole).toString() +
                       QLatin1Char(' ') +
                       model_->data(model_->index(i.row(), PersonelModeli::SoyAdi), Qt::DisplayRole).toString();
    // A slip of the mouse must not remove a person: the clerk confirms first.
    const auto cevap = QMessageBox::question(
        this, QStringLiteral("Bu  Personeli  SİL"),
        QStringLiteral("%1 listeden silinsin mi?\n\nKişi nakil veya emekli olmuş sayılır; "
                       "\"Silinen Kayıtlar\" ekranından geri alınabilir.")
            .arg(ad.trimmed()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default button, so pressing Enter refuses; only an explicit Yes goes on to the
    // removal.
    if (cevap != QMessageBox::Yes) return;
    try {
        qx::personeliSil(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kod);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    listeyiYenile();
}

void AnaPencere::silinenKayitlar() {
    if (!kabuk_.donem()) return;
    SilinenlerDialogu d(kabuk_, this);
    d.exec();
    // Reloaded afterwards, since records may have been restored on that screen.
    listeyiYenile();
    liste_->setFocus();
}

void AnaPencere::personelSayilari() {
    if (!kabuk_.donem()) return;
    PersonelSayilariDialogu d(kabuk_, this);
    d.exec();
    liste_->setFocus();
}

void AnaPencere::hakkinda() {
    HakkindaDialogu d(this);
    d.adjustSize();
    // Below the payroll button, centred on the main screen.
    int y = 23;
    if (auto* b = findChild<QToolButton*>(QStringLiteral("tbBordrolar")))
        y = b->mapTo(this, QPoint(0, b->height())).y() + 23;
    // The horizontal centre is worked out in window coordinates and then mapped to the screen.
    d.move(mapToGlobal(QPoint((width() - d.width()) / 2, y)));
    d.exec();
    liste_->setFocus();
}

void AnaPencere::yardim(const QString& konu) {
    YardimDialogu d(kabuk_, konu, this);
    d.exec();
    liste_->setFocus();
}

void AnaPencere::yaziciAyarlari() {
    // With no installed printer, page setup is not opened; the clerk is pointed to saving a PDF
    // from the preview.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Yazıcı Ayarları"),
                                 QStringLiteral("Bu bilgisayarda kurulu bir yazıcı yok.\n"
                                                "Listeler önizlemeden PDF olarak kaydedilebilir."));
        return;
    }
    QPrinter yazici;
    QPageSetupDialog d(&yazici, this);
    d.exec();
    liste_->setFocus();
}

void AnaPencere::veriKlasorunuAc() {
    const QString yol = QString::fromStdString(kabuk_.VeriKlasoru().string());
    // If the desktop cannot open the folder, its path is shown so the clerk can find it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(yol)))
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Dosya yöneticisi açılamadı. Veri klasörü:\n%1").arg(yol));
}

void AnaPencere::sutunGorunumu(const QString& komut) {
    const SutunGorunumu* g = sutunGorunumuBul(komut.toStdString());
    if (!g || !kabuk_.donem()) return;
    // The current row is kept across the model swap, so the same person stays selected.
    const int satir = liste_->currentIndex().row();
    // Any open view is closed first, so only one GorunumModeli exists at a time.
    sutunGorunumunuKapat();
    gorunumModeli_ = new GorunumModeli(kabuk_, model_, *g, this);
    connect(gorunumModeli_, &GorunumModeli::hata, this,
            [this](const QString& m) { QMessageBox::warning(this, windowTitle(), m); });
    liste_->setModel(gorunumModeli_);
    // setModel replaces the selection model, so the summary connection has to be made again on the
    // new one.
    connect(liste_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ozetiGuncelle(); });
    // Cells, not whole rows; typing edits a cell of the view (F2 still cancels the
    // selections, and a double click still opens the person, as in the list).
    liste_->setSelectionBehavior(QAbstractItemView::SelectItems);
    liste_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Wide enough for the caption, and for amounts in the millions.
    for (int c = PersonelModeli::SutunSayisi; c < gorunumModeli_->columnCount(); ++c)
        liste_->setColumnWidth(c, std::max(110, liste_->horizontalHeader()->sectionSizeHint(c) + 12));
    liste_->horizontalHeader()->setSectionResizeMode(PersonelModeli::SoyAdi, QHeaderView::Interactive);
    liste_->setColumnWidth(PersonelModeli::SoyAdi, 190);
    ozet_->hide();
    gorunumBasligi_->setText(QString::fromStdString(g->komut).remove(QLatin1Char('&')).simplified());
    gorunumCubugu_->show();
    if (gorunumModeli_->rowCount() > 0)
        liste_->setCurrentIndex(gorunumModeli_->index(std::max(0, satir), PersonelModeli::SutunSayisi));
    liste_->setFocus();
}

void AnaPencere::sutunGorunumunuKapat() {
    if (!gorunumModeli_) return;
    // The row is read while the view model is still set, before the swap.
    const int satir = liste_->currentIndex().row();
    liste_->setModel(model_);
    connect(liste_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ozetiGuncelle(); });
    gorunumModeli_->deleteLater();
    // The model is deleted later, but the pointer is cleared now, so acikGorunum and a repeated
    // call both see that no view is open.
    gorunumModeli_ = nullptr;
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->horizontalHeader()->setSectionResizeMode(PersonelModeli::SoyAdi, QHeaderView::Stretch);
    gorunumCubugu_->hide();
    ozet_->show();
    // Back on the list, the cursor goes to column 0 of the kept row, or to row 0 when there was no
    // current row.
    if (model_->rowCount() > 0) liste_->setCurrentIndex(model_->index(std::max(0, satir), 0));
    liste_->setFocus();
}

void AnaPencere::duvarKagidiSec() {
    const QString dosya = QFileDialog::getOpenFileName(
        this, QStringLiteral("Duvar Kağıdı"), QString(),
        QStringLiteral("Tümü (*.jpg *.jpeg *.bmp *.png);;JPEG Image File (*.jpg);;JPEG Image File "
                       "(*.jpeg);;Bitmaps (*.bmp);;PNG (*.png)"));
    if (dosya.isEmpty()) return;
    // A file that does not load as a picture is refused before anything is stored, and the old
    // picture stays.
    if (!duvar_->resimKoy(dosya)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Resim açılamadı: %1").arg(dosya));
        return;
    }
    try {
        // The store is written first. The in-memory parameters change only if that did not throw,
        // so after a failure the new picture is shown but the saved path stays the same.
        duvarKagidiKaydet(kabuk_.bordro(), dosya.toStdString());
        kabuk_.parametreler().DosyaYeri = dosya.toStdString();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
}

}  // namespace qx::ui
