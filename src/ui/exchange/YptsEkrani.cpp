/*
 * Modal screen that exchanges one month's institution and personnel records with the YPTS service.
 * YptsTabloModeli shows one data table through its own Imlec cursor: every read moves that cursor
 * to the row being painted, and every edit is parsed by yptsHucreOku and saved at once, with
 * failures reported through the hata signal. YptsEkrani owns two such models, one per grid. ayiAc
 * closes open editors, releases both tables, lets yptsBilgileriniAktar prepare the month's files
 * from the distribution when needed, and reopens them. Service commands first pass through oturum,
 * which stores pending cells and requires the password, then send under a wait cursor and refresh
 * the grids.
 */
#include "ui/exchange/YptsEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "shell/Kabuk.h"
#include "sidepayrolls/DonerYpts.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"
#include "ui/exchange/DuzenleyiciKapat.h"

namespace qx::ui {

namespace {

QString u(const std::string& s) { return QString::fromStdString(s); }

// The wait cursor is restored when the scope ends, including on an exception. Bekle is declared
// inside each try, so every catch shows its message with the normal cursor.
struct Bekle {
    Bekle() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Bekle() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---- Grid model ----

YptsTabloModeli::YptsTabloModeli(Depo& veri, const TabloTanimi& tanim, std::vector<std::string> sutunlar,
                                 QObject* ebeveyn)
    : QAbstractTableModel(ebeveyn), veri_(veri), tanim_(tanim), sutunlar_(std::move(sutunlar)) {}

YptsTabloModeli::~YptsTabloModeli() = default;

// The model reset brackets the cursor swap, so views drop stale rows. A file that is not a table
// leaves the model empty without an error. On an opening error the reset is ended first, so the
// listener of hata sees an empty, consistent model.
void YptsTabloModeli::ac(const std::string& dosya) {
    beginResetModel();
    imlec_.reset();
    try {
        if (veri_.tabloluMu(dosya)) imlec_ = std::make_unique<Imlec>(veri_, dosya);
    } catch (const std::exception& e) {
        endResetModel();
        emit hata(QString::fromUtf8(e.what()));
        return;
    }
    endResetModel();
}

// Releases the table; the screen calls this before the month's files are rewritten.
void YptsTabloModeli::kapat() {
    beginResetModel();
    imlec_.reset();
    endResetModel();
}

void YptsTabloModeli::yenile() {
    beginResetModel();
    if (imlec_) imlec_->yenile();
    endResetModel();
}

// Returns the single shared cursor moved to the row, or null when there is no table or the row is
// negative or past the end. data() moves the same cursor whenever the grid paints, so callers must
// read what they need before anything repaints.
Imlec* YptsTabloModeli::satir(int sira) {
    if (!imlec_ || sira < 0 || !imlec_->git(static_cast<std::size_t>(sira))) return nullptr;
    return imlec_.get();
}

int YptsTabloModeli::sutunSirasi(std::string_view alan) const {
    for (std::size_t i = 0; i < sutunlar_.size(); ++i)
        if (adEsitMi(sutunlar_[i], alan)) return static_cast<int>(i);
    return -1;
}

std::string YptsTabloModeli::kisi(int sira) {
    Imlec* c = satir(sira);
    if (!c) return {};
    // Name and surname joined with a space; empty when the row does not exist.
    return c->metin("Adi") + " " + c->metin("Soyadi");
}

bool YptsTabloModeli::satirSil(int sira) {
    Imlec* c = satir(sira);
    if (!c) return false;
    try {
        // Rows are removed between beginRemoveRows and endRemoveRows so views follow. If the
        // delete throws, the bracket is still closed and the table is re-read in full, so the view
        // matches what the store holds.
        beginRemoveRows({}, sira, sira);
        c->sil();
        // The cursor is refreshed before endRemoveRows, so rowCount already reports one row fewer
        // when the view asks.
        c->yenile();
        endRemoveRows();
    } catch (const std::exception& e) {
        endRemoveRows();
        yenile();
        emit hata(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

int YptsTabloModeli::rowCount(const QModelIndex&) const {
    return imlec_ ? static_cast<int>(imlec_->kayitSayisi()) : 0;
}

QVariant YptsTabloModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || !imlec_) return {};
    // Column indexes map one to one onto sutunlar_.
    const std::string& alan = sutunlar_[static_cast<std::size_t>(i.column())];
    if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
        // Every painted cell moves the shared cursor; this is why the commands below take their
        // row before any message can repaint.
        if (!imlec_->git(static_cast<std::size_t>(i.row()))) return {};
        const Deger d = imlec_->deger(alan);
        // EditRole gives the text the editor starts from; DisplayRole gives the formatted text
        // shown in the cell.
        return u(rol == Qt::EditRole ? yptsHucreDuzenMetni(tanim_, alan, d) : yptsHucreMetni(tanim_, alan, d));
    }
    const AlanTanimi* a = tanim_.alan(alan);
    // Non-text fields are right-aligned. The EDS result column is centred on a light blue
    // background.
    if (rol == Qt::TextAlignmentRole && a && a->tip != AlanTipi::Metin)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rol == Qt::TextAlignmentRole && alan == "EDS") return Qt::AlignCenter;
    if (rol == Qt::BackgroundRole && alan == "EDS") return QColor(230, 240, 255);
    return {};
}

QVariant YptsTabloModeli::headerData(int bolum, Qt::Orientation o, int rol) const {
    // Rows are numbered from 1.
    if (o == Qt::Vertical) return rol == Qt::DisplayRole ? QVariant(bolum + 1) : QVariant();
    if (bolum < 0 || bolum >= columnCount()) return {};
    const std::string& alan = sutunlar_[static_cast<std::size_t>(bolum)];
    // The EDS column is titled "Sonuç"; other columns show their field names.
    if (rol == Qt::DisplayRole) return alan == "EDS" ? QStringLiteral("Sonuç") : u(alan);
    if (rol == Qt::ToolTipRole) {
        // The service's own name of the field says what belongs in it.
        if (alan == "EDS") return QString::fromUtf8(kYptsEdsAciklamasi);
        // A field with no service name gets no tooltip.
        const std::string k = yptsKayitAlaniAdi(alan);
        return k.empty() ? QVariant() : QVariant(u("YPTS: " + k));
    }
    return {};
}

Qt::ItemFlags YptsTabloModeli::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Every column except EDS can be edited.
    if (i.isValid() && sutunlar_[static_cast<std::size_t>(i.column())] != "EDS") f |= Qt::ItemIsEditable;
    return f;
}

bool YptsTabloModeli::setData(const QModelIndex& i, const QVariant& deger, int rol) {
    if (rol != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable) || !imlec_) return false;
    const std::string& alan = sutunlar_[static_cast<std::size_t>(i.column())];
    try {
        if (!imlec_->git(static_cast<std::size_t>(i.row()))) return false;
        // The name used in messages: the person's name when the table has an Adi field, otherwise
        // the file name.
        const std::string kim = tanim_.alan("Adi") ? imlec_->metin("Adi") + " " + imlec_->metin("Soyadi")
                                                   : imlec_->dosyaAdi();
        // A refused value throws here, before anything is written.
        const Deger d = yptsHucreOku(tanim_, alan, deger.toString().toStdString(), kim);
        // Edit, write, save: if writing or saving throws, the catch cancels the open edit so the
        // stored record stays as it was.
        imlec_->duzenle();
        imlec_->yaz(alan, d);
        imlec_->kaydet();
    } catch (const std::exception& e) {
        if (imlec_->duzenlemedeMi()) imlec_->iptal();
        emit hata(QString::fromUtf8(e.what()));
        return false;
    }
    // The whole row is repainted after a save.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
}

// ---- Screen ----

YptsEkrani::YptsEkrani(Kabuk& kabuk, const DonerSecenekleri& s, const DonerKurum& k, std::string siralama,
                       QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), s_(s), k_(k), siralama_(std::move(siralama)) {
    // The payroll month comes from the shell's open period, otherwise from the options. ay_ is the
    // month on screen and starts at the payroll month.
    bordroAyi_ = kabuk_.donem() ? kabuk_.donem()->SeciliAy : s_.ay;
    ay_ = {kabuk_.donem() ? kabuk_.donem()->SeciliYil : s_.yil, bordroAyi_};
    setModal(true);
    auto* ana = new QVBoxLayout(this);

    auto* ust = new QHBoxLayout;
    ayListesi_ = new QComboBox(this);
    for (const std::string& a : yptsAyAdlari()) ayListesi_->addItem(u(a));
    kullanici_ = new QLineEdit(this);
    // The user code takes digits only, from 0 to 999999.
    kullanici_->setValidator(new QIntValidator(0, 999999, kullanici_));
    kullanici_->setFixedWidth(90);
    sifre_ = new QLineEdit(this);
    // The password is only ever typed: never stored, never shown.
    sifre_->setEchoMode(QLineEdit::Password);
    sifre_->setFixedWidth(140);
    test_ = new QCheckBox(QStringLiteral("Önce Gönderme Testi Yap"), this);
    yptsDugmesi_ = new QPushButton(QStringLiteral("YPTS\nİşlemleri"), this);
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    ust->addWidget(new QLabel(QStringLiteral("Ay"), this));
    ust->addWidget(ayListesi_);
    ust->addSpacing(12);
    ust->addWidget(new QLabel(QStringLiteral("Kullanıcı Kodu"), this));
    ust->addWidget(kullanici_);
    ust->addWidget(new QLabel(QStringLiteral("Kurum  Şifresi"), this));
    ust->addWidget(sifre_);
    ust->addWidget(test_);
    ust->addStretch();
    ust->addWidget(yptsDugmesi_);
    ust->addWidget(kaydet);
    ust->addWidget(kapat);
    ana->addLayout(ust);

    auto* aciklama = new QLabel(QString::fromUtf8(kYptsEdsAciklamasi), this);
    aciklama->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    ana->addWidget(aciklama);

    // Applies to the grids' cell editors as well as the top fields.
    const QString odak = QStringLiteral("QTableView QLineEdit:focus, QLineEdit:focus { background: #fff7c0; }");
    setStyleSheet(odak);
    kurum_ = new YptsTabloModeli(kabuk_.veri(), KurBilTablosu(), yptsKurumSutunlari(), this);
    kurumIzgara_ = new QTableView(this);
    kurumIzgara_->setModel(kurum_);
    kurumIzgara_->verticalHeader()->setDefaultSectionSize(22);
    // The institution table is used as one row: kurumGonder sends row 0 only.
    kurumIzgara_->setFixedHeight(72);
    kurumIzgara_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    // The grid filter handles Enter; the header viewport filter handles the column tooltips.
    kurumIzgara_->installEventFilter(this);
    kurumIzgara_->horizontalHeader()->viewport()->installEventFilter(this);
    ana->addWidget(new QLabel(QStringLiteral("Kurum Bilgileri"), this));
    ana->addWidget(kurumIzgara_);

    personel_ = new YptsTabloModeli(kabuk_.veri(), PtsBilTablosu(), yptsPersonelSutunlari(), this);
    personelIzgara_ = new QTableView(this);
    personelIzgara_->setModel(personel_);
    personelIzgara_->verticalHeader()->setDefaultSectionSize(22);
    personelIzgara_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed);
    personelIzgara_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The current person's menu entries follow the cursor.
    connect(personelIzgara_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { basliklariYenile(); });
    personelIzgara_->installEventFilter(this);
    personelIzgara_->horizontalHeader()->viewport()->installEventFilter(this);
    ana->addWidget(new QLabel(QStringLiteral("Personel Bilgileri"), this));
    ana->addWidget(personelIzgara_, 1);
    durum_ = new QLabel(this);
    ana->addWidget(durum_);

    for (YptsTabloModeli* m : {kurum_, personel_})
        connect(m, &YptsTabloModeli::hata, this, [this](const QString& t) {
            // Any model error sets hataOldu_; kaydet reads it after closing the editors.
            hataOldu_ = true;
            uyar(t);
        });

    // The service menu: the letter of each entry goes by its pair.
    menu_ = new QMenu(yptsDugmesi_);
    connect(menu_->addAction(QStringLiteral("Bu Ayki Tüm Personeli  EKLE")), &QAction::triggered, this,
            [this] { tumPersonel('E'); });
    // The three "Yalnız" entries get their text, which names the current person, from
    // basliklariYenile.
    yalnizEkle_ = menu_->addAction(QString());
    connect(yalnizEkle_, &QAction::triggered, this, [this] { guncelPersonel('E'); });
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Tüm Personel Bilgisini  DÜZELT")), &QAction::triggered, this,
            [this] { tumPersonel('D'); });
    yalnizDuzelt_ = menu_->addAction(QString());
    connect(yalnizDuzelt_, &QAction::triggered, this, [this] { guncelPersonel('D'); });
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Bu Ayki Tüm Personeli YPTS'den  SİL")), &QAction::triggered, this,
            [this] { tumPersonel('S'); });
    yalnizSil_ = menu_->addAction(QString());
    connect(yalnizSil_, &QAction::triggered, this, [this] { guncelPersonel('S'); });
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Bu Ayki Kurum Bilgilerini  EKLE")), &QAction::triggered, this,
            [this] { kurumGonder('E'); });
    connect(menu_->addAction(QStringLiteral("Bu Ayki Kurum Bilgilerini  DÜZELT")), &QAction::triggered, this,
            [this] { kurumGonder('D'); });
    connect(menu_->addAction(QStringLiteral("Bu Ayki Kurum Bilgilerini  SİL")), &QAction::triggered, this,
            [this] { kurumGonder('S'); });
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Yeni Alan Değişikliklerini Uygula")), &QAction::triggered, this,
            [this] { alanDegisiklikleri(); });
    menu_->addSeparator();
    // Vazgeç has no handler: choosing it just closes the menu.
    menu_->addAction(QStringLiteral("Vazgeç"));
    yptsDugmesi_->setMenu(menu_);

    personelMenu_ = new QMenu(this);
    connect(personelMenu_->addAction(QStringLiteral("Bu Personeli Sil")), &QAction::triggered, this,
            [this] { personelSil(); });
    connect(personelMenu_->addAction(QStringLiteral("Performans Bilgilerini Yeniden Aktar")), &QAction::triggered,
            this, [this] { yenidenAktar(); });
    personelMenu_->addAction(QStringLiteral("Vazgeç"));
    connect(personelIzgara_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { personelMenu_->popup(personelIzgara_->viewport()->mapToGlobal(p)); });

    connect(kaydet, &QPushButton::clicked, this, &YptsEkrani::kaydet);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(test_, &QCheckBox::toggled, this, [this] { testDegisti(); });

    // Opening: the screen fills the work area; the payroll month is chosen and opened.
    if (QScreen* ekran = ebeveyn ? ebeveyn->screen() : QApplication::primaryScreen())
        setGeometry(ekran->availableGeometry().adjusted(8, 32, -8, -8));
    try {
        // If the settings cannot be read, the clerk is told and the built-in live and test paths
        // are used.
        servis_ = yptsServisAyariOku(kabuk_.klasorler().ayarlarIni());
    } catch (const std::exception& e) {
        hataGoster(e);
        servis_.canliYol = kYptsCanliYol;
        servis_.testYol = kYptsTestYol;
    }
    YptsAyarlari ia;
    // The client starts on the live address; testDegisti below rebinds it to the state of the test
    // box.
    ia.adres = servis_.adres(false);
    if (!servis_.adAlani.empty()) ia.adAlani = servis_.adAlani;
    istemci_ = std::make_unique<YptsIstemcisi>(ia);
    testDegisti();
    // The month is set before the signal is connected, so ayDegisti does not fire here; ayiAc
    // opens the month explicitly. Index 0 is month 1.
    ayListesi_->setCurrentIndex(bordroAyi_ - 1);
    connect(ayListesi_, &QComboBox::currentIndexChanged, this, &YptsEkrani::ayDegisti);
    ayiAc();
    personelIzgara_->setFocus();
}

YptsEkrani::~YptsEkrani() = default;

QString YptsEkrani::adres() const { return u(servis_.adres(test_->isChecked())); }

// Returns a callable rather than rows, so the distribution is worked out only when a month's data
// is actually brought in.
YptsDagitimKaynagi YptsEkrani::dagitim() const {
    return [this] { return yptsAktarimSatirlari(kabuk_.veri(), kabuk_.parametreler(), s_, k_, siralama_); };
}

void YptsEkrani::testDegisti() {
    // Called on every toggle of the test box. The client and the title always show the address in
    // use.
    istemci_->adresBagla(adres().toStdString());
    setWindowTitle(QStringLiteral("XML Dosya  İşlemleri      ") + adres());
}

void YptsEkrani::ayDegisti(int sira) {
    const int secilen = sira + 1;
    // yptsAyUyarisi may refuse a month chosen against the payroll month. The box is then reset to
    // the month on screen with its signals blocked, so ayDegisti does not run again.
    if (const auto uyari = yptsAyUyarisi(secilen, bordroAyi_)) {
        QMessageBox::warning(this, QString::fromUtf8(kYptsAyUyariBasligi), u(*uyari));
        QSignalBlocker b(ayListesi_);
        ayListesi_->setCurrentIndex(ay_.ay - 1);
        return;
    }
    ay_.ay = secilen;
    ayiAc();
}

void YptsEkrani::ayiAc() {
    // A cell still being typed is stored before the tables are let go.
    for (QTableView* v : {kurumIzgara_, personelIzgara_}) duzenleyiciyiKapat(v);
    // Both tables are released before yptsBilgileriniAktar, which may write the month's files.
    kurum_->kapat();
    personel_->kapat();
    YptsAyDurumu d = YptsAyDurumu::Mevcut;
    try {
        Bekle b;
        // If bringing the data in fails, the status stays Mevcut and the tables are still opened
        // with whatever they hold.
        d = yptsBilgileriniAktar(kabuk_.veri(), ay_, bordroAyi_, dagitim());
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    kurum_->ac(ay_.kurumDosyasi());
    personel_->ac(ay_.personelDosyasi());
    kurumIzgara_->resizeColumnsToContents();
    personelIzgara_->resizeColumnsToContents();
    const int tc = personel_->sutunSirasi("TCKimlikNo");
    // With rows present, the cursor starts on the first person's TCKimlikNo cell.
    if (personel_->rowCount() > 0) personelIzgara_->setCurrentIndex(personel_->index(0, tc));
    basliklariYenile();
    QString m = u(ay_.kurumDosyasi() + ", " + ay_.personelDosyasi()) +
                QStringLiteral(": %1 kişi").arg(personel_->rowCount());
    if (d == YptsAyDurumu::Aktarildi) m += QStringLiteral("  (döner sermaye dağıtımından aktarıldı)");
    // For GecmisAyBos the whole status line is replaced by the explanation.
    if (d == YptsAyDurumu::GecmisAyBos)
        m = u(ay_.personelDosyasi()) +
            QStringLiteral(" yok: geçmiş bir ayın personel bilgileri bugünkü dağıtımdan aktarılmaz.");
    durum_->setText(m);
}

void YptsEkrani::basliklariYenile() {
    // currentRowChanged is connected before the menu exists, so this skips calls that come before
    // the entries are made.
    if (!yalnizEkle_) return;
    const int r = personelIzgara_->currentIndex().row();
    // With no current row the name is empty and the three entries are disabled.
    const QString kim = u(personel_->kisi(r));
    const bool var = r >= 0 && r < personel_->rowCount();
    yalnizEkle_->setText(QStringLiteral("Yalnız  ") + kim + QStringLiteral("  EKLE"));
    yalnizDuzelt_->setText(QStringLiteral("Yalnız  ") + kim + QStringLiteral("  Bilgisini  DÜZELT"));
    yalnizSil_->setText(QStringLiteral("Yalnız  ") + kim + QStringLiteral("  YPTS´den  SİL"));
    for (QAction* a : {yalnizEkle_, yalnizDuzelt_, yalnizSil_}) a->setEnabled(var);
}

bool YptsEkrani::kaydet() {
    // Every cell is stored as it is left; an open editor is closed so its text is stored too.
    hataOldu_ = false;
    // hataOldu_ is cleared first; the commits run setData at once, so a refused cell shows up as
    // hataOldu_ set when the loop ends.
    for (QTableView* v : {kurumIzgara_, personelIzgara_}) duzenleyiciyiKapat(v);
    // Returning false keeps oturum from sending anything.
    if (hataOldu_) {
        durum_->setText(QStringLiteral("Yazılan değer kaydedilmedi: hücreyi düzeltip yeniden kaydedin."));
        return false;
    }
    durum_->setText(QStringLiteral("Bilgiler kaydedildi."));
    return true;
}

std::optional<YptsOturum> YptsEkrani::oturum() {
    // A typed figure that was refused is not sent as the old one.
    if (!kaydet()) return std::nullopt;
    // The password is only checked for emptiness here and is read afresh for each command.
    if (sifre_->text().isEmpty()) {
        uyar(QStringLiteral("\"Kurum  Şifresi\" yazılmadan YPTS'ye bilgi gönderilemez."));
        sifre_->setFocus();
        return std::nullopt;
    }
    // Pending events are handled so the screen is brought up to date before the send runs.
    QApplication::processEvents();
    // A session is built for each command from the current user code, password, test box and
    // month.
    return YptsOturum{*istemci_, kullanici_->text().trimmed().toStdString(), sifre_->text().toStdString(),
                      test_->isChecked(), ay_};
}

void YptsEkrani::uyar(const QString& mesaj) {
    // The service's texts are shown as they came: a "<" in them is a character, not markup.
    QMessageBox m(QMessageBox::Warning, windowTitle(), mesaj, QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);
    m.exec();
}

void YptsEkrani::hataGoster(const std::exception& e) { uyar(QString::fromUtf8(e.what())); }

void YptsEkrani::retGoster(const YptsSonuc& s) {
    // Shown during a run under the wait cursor: the clerk reads it with the normal one.
    QApplication::restoreOverrideCursor();
    // The service's refusal is shown through uyar, so it is plain text.
    uyar(u(yptsRetMesaji(s)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void YptsEkrani::tumPersonel(char harf) {
    auto o = oturum();
    // Nothing is sent when oturum refused or no personnel table is open.
    if (!o || !personel_->imlec()) return;
    try {
        Bekle b;
        // The run walks its own cursor: the grid moves the model's cursor whenever it paints,
        // and it paints while a refusal's message is on the screen.
        Imlec c(kabuk_.veri(), ay_.personelDosyasi());
        // Each refusal reported by the run is shown through retGoster, which restores the normal
        // cursor while the message is up.
        yptsTumPersonelGonder(c, *o, harf, [this](const Imlec&, const YptsSonuc& s) { retGoster(s); });
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The table is re-read and the cursor goes back to the first person's TCKimlikNo cell.
    personel_->yenile();
    personelIzgara_->setCurrentIndex(personel_->index(0, personel_->sutunSirasi("TCKimlikNo")));
}

void YptsEkrani::guncelPersonel(char harf) {
    const QModelIndex i = personelIzgara_->currentIndex();
    auto o = oturum();
    // satir moves the shared cursor, and c is used at once in the send, before any message can
    // repaint the grid.
    Imlec* c = personel_->satir(i.row());
    if (!o || !c) return;
    // The row to go on to is taken before any message: the grid moves the model's cursor
    // whenever it paints, and it paints while a message box is on the screen.
    int yeni = i.row();
    try {
        Bekle b;
        const YptsSonuc s = yptsGuncelPersonelGonder(*c, *o, harf);
        // The cursor's position is read right after the send and before retGoster's message lets
        // the grid repaint.
        yeni = static_cast<int>(c->konum());
        if (!s.kabul()) retGoster(s);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The row is repainted so the result of the send shows.
    emit personel_->dataChanged(personel_->index(i.row(), 0), personel_->index(i.row(), personel_->columnCount() - 1));
    // An invalid column of -1 falls back to column 0.
    personelIzgara_->setCurrentIndex(personel_->index(yeni, i.column() < 0 ? 0 : i.column()));
}

void YptsEkrani::kurumGonder(char harf) {
    auto o = oturum();
    // Institution data lives on row 0 only.
    Imlec* c = kurum_->satir(0);
    if (!o) return;
    if (!c) {
        // An empty institution table is reported rather than sent.
        uyar(u(ay_.kurumDosyasi() + ": kurum bilgisi satırı yok."));
        return;
    }
    try {
        Bekle b;
        const YptsSonuc s = yptsKurumGonder(*c, *o, harf);
        if (!s.kabul()) retGoster(s);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The table is re-read so the service's result shows.
    kurum_->yenile();
}

void YptsEkrani::personelSil() {
    const int r = personelIzgara_->currentIndex().row();
    // Without a valid current row nothing is asked or deleted.
    if (r < 0 || r >= personel_->rowCount()) return;
    if (QMessageBox::question(this, QStringLiteral(" D İ K K A T "), QString::fromUtf8(kYptsPersonelSilSorusu)) !=
        QMessageBox::Yes)
        return;
    personel_->satirSil(r);
    basliklariYenile();
}

void YptsEkrani::yenidenAktar() {
    if (QMessageBox::question(this, QStringLiteral("DİKKAT"), QString::fromUtf8(kYptsYenidenAktarSorusu)) !=
        QMessageBox::Yes)
        return;
    // The personnel editor is closed and the table released before yptsYenidenAktar rewrites it;
    // ayiAc then reopens both tables.
    duzenleyiciyiKapat(personelIzgara_);
    personel_->kapat();
    try {
        Bekle b;
        yptsYenidenAktar(kabuk_.veri(), ay_, bordroAyi_, dagitim());
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    ayiAc();
}

void YptsEkrani::alanDegisiklikleri() {
    const QString baslik = QStringLiteral("...!DİKKAT!...");
    if (QMessageBox::question(this, baslik, QString::fromUtf8(kYptsAlanDegisikligiSorusu)) != QMessageBox::Yes)
        return;
    // Both tables are released before yptsAlanDegisiklikleriniUygula runs.
    for (QTableView* v : {kurumIzgara_, personelIzgara_}) duzenleyiciyiKapat(v);
    kurum_->kapat();
    personel_->kapat();
    try {
        Bekle b;
        yptsAlanDegisiklikleriniUygula(kabuk_.veri(), ay_, bordroAyi_, dagitim());
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // The notice is shown even after a failure, and then the month is reopened.
    QMessageBox::information(this, baslik, QString::fromUtf8(kYptsAlanDegisikligiBildirimi));
    ayiAc();
}

bool YptsEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::ToolTip) {
        // The column hints stay 5 seconds on this screen: they name the service's fields.
        for (QTableView* v : {kurumIzgara_, personelIzgara_}) {
            QHeaderView* h = v->horizontalHeader();
            if (nesne != h->viewport()) continue;
            // Tooltip events arrive as help events, which carry the position under the mouse.
            auto* y = static_cast<QHelpEvent*>(olay);
            const int bolum = h->logicalIndexAt(y->pos());
            const QString t = v->model()->headerData(bolum, Qt::Horizontal, Qt::ToolTipRole).toString();
            if (t.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(y->globalPos(), t, h->viewport(), {}, 5000);
            // The event is consumed, so the header's own tooltip does not also appear.
            return true;
        }
    }
    // Only key presses sent to the grids themselves are handled here.
    if ((nesne == kurumIzgara_ || nesne == personelIzgara_) && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Enter moves to the next column; from the last back to the first figure.
            auto* v = static_cast<QTableView*>(nesne);
            YptsTabloModeli* m = nesne == kurumIzgara_ ? kurum_ : personel_;
            const QModelIndex i = v->currentIndex();
            // With no current cell, Enter is swallowed and nothing moves.
            if (!i.isValid()) return true;
            int sutun = i.column() + 1;
            // Past the last column, the institution grid wraps to HastaneTuru and the personnel
            // grid to TCKimlikNo. With five columns and TCKimlikNo at 1, Enter on column 4 goes to
            // column 1.
            if (sutun >= m->columnCount()) sutun = m->sutunSirasi(nesne == kurumIzgara_ ? "HastaneTuru" : "TCKimlikNo");
            v->setCurrentIndex(m->index(i.row(), sutun));
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace qx::ui
