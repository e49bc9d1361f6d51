/*
 * The revolving-fund payroll screen. The top holds the institution's figures and the contribution
 * ceiling in boxes, the option switches and the command buttons; below is a grid of each person's
 * inputs followed by computed columns. DonerIzgaraModeli holds the rows that donerIzgaraOku read
 * for the options and institution last passed to yukle. Each cell edit is stored at once and its
 * row is computed again. The dialog builds its options from the widgets on every reload and
 * command, and the commands that print or export compute the payroll first. Data-layer errors
 * appear as warnings.
 */
#include "ui/sidepayrolls/DonerSermayeDialogu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "report/qt/OnizlemePenceresi.h"
#include "shell/Kabuk.h"
#include "sidepayrolls/DonerAktarim.h"
#include "sidepayrolls/DonerRaporu.h"
#include "store/Depo.h"
#include "ui/exchange/DuzenleyiciKapat.h"
#include "ui/exchange/YptsEkrani.h"

namespace qx::ui {

namespace {

// A scoped wait cursor. The destructor restores the cursor even when the guarded block throws, so
// the catch blocks never need to restore it.
struct Bekle {
    Bekle() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Bekle() { QApplication::restoreOverrideCursor(); }
};

QString u(const std::string& s) { return QString::fromStdString(s); }
QString para(double x) { return u(SayiBicimle("#,##0.00", x)); }
// A zero score shows as an empty cell instead of 0.
QString puan(double x) { return x == 0 ? QString() : u(SayiBicimle("#,##0.##", x)); }

// The computed columns after the inputs.
struct HesapSutunu {
    const char* baslik;
    // Reads this column's figure from a computed person.
    double (*deger)(const DonerKisi&);
    // When true, the value uses money format with two decimals; otherwise it uses the score
    // format, which is blank for zero.
    bool tutar;
};
// This order sets both the column order and the index data() uses. Index 2 is the ceiling column,
// which turns bold when the ceiling is exceeded. From index 4 on, the columns stay blank for
// persons of another institution.
const HesapSutunu kHesaplar[] = {
    {"Net Per.Puanı", [](const DonerKisi& k) { return k.netPerPu; }, false},
    {"Ek Ödeme Tutarı", [](const DonerKisi& k) { return k.ekOdemeTut; }, true},
    {"Tavan Ücret", [](const DonerKisi& k) { return k.tavanTutari; }, true},
    {"Ek Öd.Esas Tutar", [](const DonerKisi& k) { return k.ekOdEsasTut; }, true},
    {"Gelir Vergisi", [](const DonerKisi& k) { return k.gelirVergisi; }, true},
    {"Damga Vergisi", [](const DonerKisi& k) { return k.damgaVergisi; }, true},
    {"Net EkÖd.Alacağı", [](const DonerKisi& k) { return k.netAlacagi; }, true},
};
constexpr int kHesapSayisi = static_cast<int>(sizeof(kHesaplar) / sizeof(kHesaplar[0]));

// A comma is accepted as the decimal separator by turning it into a dot, so "12,5" gives 12.5. An
// empty or unparsable box gives nullopt.
std::optional<double> kutuSayisi(const QLineEdit* e) {
    QString t = e->text().trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

// ---- Grid ----

DonerIzgaraModeli::DonerIzgaraModeli(Kabuk& kabuk, QObject* ebeveyn)
    : QAbstractTableModel(ebeveyn), kabuk_(kabuk) {}

// The computed columns begin right after the last input column, one column per entry of
// donerGirdiAlanlari() counted from kIlkGirdi.
int DonerIzgaraModeli::ilkHesap() const {
    return kIlkGirdi + static_cast<int>(donerGirdiAlanlari().size());
}

int DonerIzgaraModeli::columnCount(const QModelIndex&) const { return ilkHesap() + kHesapSayisi; }

void DonerIzgaraModeli::yukle(const DonerSecenekleri& s, const DonerKurum& k) {
    // The options and the institution are kept so that setData can compute the row again with the
    // same ones.
    s_ = s;
    k_ = k;
    beginResetModel();
    try {
        satirlar_ = donerIzgaraOku(kabuk_.veri(), kabuk_.parametreler(), s_, k_, siralama_);
    } catch (const std::exception& e) {
        // After a failed read the grid is emptied before the reset ends, so views see no rows, and
        // the error goes out through hata instead of being thrown.
        satirlar_.clear();
        endResetModel();
        emit hata(QString::fromUtf8(e.what()));
        return;
    }
    endResetModel();
}

QVariant DonerIzgaraModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    const DonerIzgaraSatiri& r = satirlar_[static_cast<std::size_t>(i.row())];
    const int c = i.column();
    if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
        if (c == 0) return u(r.kisi.kimlik.adi);
        if (c == 1) return u(r.kisi.kimlik.soyAdi);
        // Input cells show the stored text as it is.
        if (c < ilkHesap()) return u(r.girdiler[static_cast<std::size_t>(c - kIlkGirdi)]);
        const HesapSutunu& h = kHesaplar[c - ilkHesap()];
        // For a person of another institution, the computed columns from Gelir Vergisi on stay
        // blank.
        if (r.kisi.digerKurum && c - ilkHesap() >= 4) return {};
        const double v = h.deger(r.kisi);
        return h.tutar ? para(v) : puan(v);
    }
    // Right alignment starts two columns into the inputs and also covers every computed column.
    if (rol == Qt::TextAlignmentRole && c >= kIlkGirdi + 2)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // A grey background marks the computed columns, which cannot be edited.
    if (rol == Qt::BackgroundRole && c >= ilkHesap()) return QColor(238, 238, 238);
    if (rol == Qt::FontRole && c - ilkHesap() == 2 && r.kisi.tavanAsildi) {
        QFont f;
        f.setBold(true);
        return f;
    }
    // The tooltip is looked up by the column's field name; computed columns pass an empty name.
    if (rol == Qt::ToolTipRole) return u(donerIzgaraIpucu(sutunAlani(c)));
    return {};
}

// Maps a column to its stored field. Computed columns give an empty string, and the header click
// passes that string to donerBaslikSiralamasi.
std::string DonerIzgaraModeli::sutunAlani(int sutun) const {
    if (sutun == 0) return "Adi";
    if (sutun == 1) return "SoyAdi";
    if (sutun >= kIlkGirdi && sutun < ilkHesap())
        return donerGirdiAlanlari()[static_cast<std::size_t>(sutun - kIlkGirdi)].alan;
    return {};
}

int64_t DonerIzgaraModeli::perKodu(int satir) const {
    // An out-of-range row gives 0, for example row -1 when there is no current index.
    if (satir < 0 || satir >= rowCount()) return 0;
    return satirlar_[static_cast<std::size_t>(satir)].kisi.kimlik.perKodu;
}

QVariant DonerIzgaraModeli::headerData(int bolum, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    // The name stays in sight however far the grid scrolls to the right.
    if (o == Qt::Vertical) {
        if (bolum < 0 || bolum >= rowCount()) return {};
        const DonerKimlik& k = satirlar_[static_cast<std::size_t>(bolum)].kisi.kimlik;
        // Row index 2 reads "3  " followed by the first name and surname.
        return QStringLiteral("%1  %2 %3").arg(bolum + 1).arg(u(k.adi), u(k.soyAdi));
    }
    if (bolum == 0) return QStringLiteral("Adı");
    if (bolum == 1) return QStringLiteral("Soyadı");
    if (bolum < ilkHesap())
        return QString::fromUtf8(donerGirdiAlanlari()[static_cast<std::size_t>(bolum - kIlkGirdi)].baslik);
    return QString::fromUtf8(kHesaplar[bolum - ilkHesap()].baslik);
}

Qt::ItemFlags DonerIzgaraModeli::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the input columns are editable; the name and computed columns are not.
    if (i.column() >= kIlkGirdi && i.column() < ilkHesap()) f |= Qt::ItemIsEditable;
    return f;
}

bool DonerIzgaraModeli::setData(const QModelIndex& i, const QVariant& deger, int rol) {
    // The flags check rejects name and computed columns and invalid indexes.
    if (rol != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
    DonerIzgaraSatiri& r = satirlar_[static_cast<std::size_t>(i.row())];
    const DonerGirdiAlani& a = donerGirdiAlanlari()[static_cast<std::size_t>(i.column() - kIlkGirdi)];
    try {
        // The year of the options last loaded decides which year's row is written.
        donerGirdiYaz(kabuk_.veri(), s_.yil, r.kisi.kimlik.perKodu, a, deger.toString().toStdString());
    } catch (const std::exception& e) {
        emit hata(QString::fromUtf8(e.what()));
        return false;
    }
    // The row's figures are computed again from the stored row.
    const auto yeni = donerIzgaraOku(kabuk_.veri(), kabuk_.parametreler(), s_, k_);
    for (const auto& y : yeni)
        if (y.kisi.kimlik.perKodu == r.kisi.kimlik.perKodu) r = y;
    // The whole row is repainted because any computed column may have changed.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
}

// ---- Screen ----

DonerSermayeDialogu::DonerSermayeDialogu(Kabuk& kabuk, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    setWindowTitle(QStringLiteral("       DÖNER  SERMAYE  BORDROSU"));
    resize(1400, 760);
    auto* ana = new QVBoxLayout(this);

    // The institution's figures and the contribution ceiling.
    auto* ust = new QHBoxLayout;
    auto* kutular = new QGroupBox(this);
    auto* form = new QFormLayout(kutular);
    gelir_ = new QLineEdit(kutular);
    ortalama_ = new QLineEdit(kutular);
    katsayi_ = new QLineEdit(kutular);
    tavan_ = new QLineEdit(kutular);
    form->addRow(QStringLiteral("Dağıtılacak   Gelir   Tutarı "), gelir_);
    form->addRow(QStringLiteral("Hastane Puan Ortalaması "), ortalama_);
    form->addRow(QStringLiteral("Ek Ödeme KatSayısı "), katsayi_);
    form->addRow(QStringLiteral("SskTavanı "), tavan_);
    ust->addWidget(kutular);

    auto* secim = new QGroupBox(this);
    auto* sl = new QVBoxLayout(secim);
    tumu_ = new QRadioButton(QStringLiteral("Tümünü"), secim);
    secili_ = new QRadioButton(QStringLiteral("Seçtiklerimi"), secim);
    tumu_->setChecked(true);
    // Two exclusive groups share one box: which persons to use (all or selected) and which bank
    // number.
    auto* g1 = new QButtonGroup(this);
    g1->addButton(tumu_);
    g1->addButton(secili_);
    banka1_ = new QRadioButton(QStringLiteral("BankaNo1"), secim);
    banka2_ = new QRadioButton(QStringLiteral("BankaNo2"), secim);
    banka1_->setChecked(true);
    auto* g2 = new QButtonGroup(this);
    g2->addButton(banka1_);
    g2->addButton(banka2_);
    for (QWidget* w : {static_cast<QWidget*>(tumu_), static_cast<QWidget*>(secili_),
                       static_cast<QWidget*>(banka1_), static_cast<QWidget*>(banka2_)})
        sl->addWidget(w);
    ust->addWidget(secim);

    auto* anahtarlar = new QGroupBox(this);
    auto* al = new QVBoxLayout(anahtarlar);
    otomatik_ = new QCheckBox(QStringLiteral("Ek Ödeme Katsayısı Otomatik Hesaplansın"), anahtarlar);
    butceVergi_ = new QCheckBox(QStringLiteral("Bütçeye Devirden Vergi Kes"), anahtarlar);
    butceVergi_->setChecked(true);
    butceDamga_ = new QCheckBox(QStringLiteral("Bütçeye Devirden Damga Kes"), anahtarlar);
    birinci_ = new QCheckBox(QStringLiteral("Birinci Basamak"), anahtarlar);
    damga_ = new QCheckBox(QStringLiteral("Damga Verg. Kesilsin"), anahtarlar);
    for (QCheckBox* c : {otomatik_, butceVergi_, butceDamga_, birinci_, damga_}) al->addWidget(c);
    ust->addWidget(anahtarlar);

    auto* komutlar = new QGridLayout;
    auto* aylik = new QPushButton(QStringLiteral("Aylık Tutar Hesapla"), this);
    auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
    auto* bankaListesi = new QPushButton(QStringLiteral("Banka Listesi"), this);
    bankaListesi->setToolTip(QStringLiteral("Banka Listesi Göster"));
    auto* disket = new QPushButton(QStringLiteral("Disket Hazırla"), this);
    auto* sabit = new QPushButton(QStringLiteral("Sabit Ödeme\nBordrosu YAZDIR"), this);
    auto* performans = new QPushButton(QStringLiteral("Performans Takip"), this);
    performans->setToolTip(QStringLiteral("Performans Takip Sistemi İşlemleri"));
    komutlar->addWidget(aylik, 0, 0);
    komutlar->addWidget(yazdir, 0, 1);
    komutlar->addWidget(bankaListesi, 1, 0);
    komutlar->addWidget(disket, 1, 1);
    komutlar->addWidget(sabit, 2, 0);
    komutlar->addWidget(performans, 2, 1);
    ust->addLayout(komutlar);
    ust->addStretch();
    ana->addLayout(ust);

    model_ = new DonerIzgaraModeli(kabuk_, this);
    izgara_ = new QTableView(this);
    izgara_->setModel(model_);
    izgara_->verticalHeader()->setDefaultSectionSize(22);
    izgara_->setStyleSheet(QStringLiteral("QTableView QLineEdit:focus { background: #fff7c0; }"));
    // Typing in a cell starts an edit at once, so figures can be keyed straight in.
    izgara_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    // The dialog watches the grid's key presses to redirect Enter (see eventFilter).
    izgara_->installEventFilter(this);
    izgara_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(izgara_, &QWidget::customContextMenuRequested, this, &DonerSermayeDialogu::baglamMenusu);
    // A click on a column title sorts by it (names, surname, monthly amount; else table order).
    izgara_->horizontalHeader()->setSectionsClickable(true);
    connect(izgara_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // Any open editor is closed first so its value is stored before the reload replaces the
        // rows.
        duzenleyiciyiKapat(izgara_);
        // The clicked column's field picks the sort that the next load uses.
        model_->siralamaKoy(donerBaslikSiralamasi(model_->sutunAlani(sutun)));
        yenile();
    });
    ana->addWidget(izgara_, 1);
    auto* ipucu = new QLabel(
        QStringLiteral("Enter bir sonraki sütuna geçer. Satırlar yazıldıkça kaydedilir ve hesaplanır."), this);
    ana->addWidget(ipucu);
    // Errors from the grid model show as warnings over this dialog.
    connect(model_, &DonerIzgaraModeli::hata, this,
            [this](const QString& m) { QMessageBox::warning(this, windowTitle(), m); });

    // Opening: the institution's figures and the ceiling.
    try {
        // The stored figures are read once when the dialog opens and shown as formatted numbers.
        const DonerKurum k = donerKurumOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
        gelir_->setText(u(SayiBicimle("0.00", k.brutTutar)));
        ortalama_->setText(u(SayiBicimle("0.##", k.hastaneOrt)));
        katsayi_->setText(u(SayiBicimle("0.00##", k.ekOdemeKatS)));
        // The opening average is remembered so kurumKaydet offers the transfer only when the
        // average really changes.
        sonOrtalama_ = k.hastaneOrt;
        const auto t = sskTavaniOku(kabuk_.klasorler().sskTavaniIni());
        // When no ceiling is stored, the box stays empty.
        tavan_->setText(t ? u(SayiBicimle("0.##", *t)) : QString());
    } catch (const std::exception& e) {
        uyar(e);
    }
    // Income and coefficient edits are only stored; only an edit of the average can offer the
    // transfer to personnel.
    connect(gelir_, &QLineEdit::editingFinished, this, [this] { kurumKaydet(false); });
    connect(katsayi_, &QLineEdit::editingFinished, this, [this] { kurumKaydet(false); });
    connect(ortalama_, &QLineEdit::editingFinished, this, [this] { kurumKaydet(true); });
    connect(tavan_, &QLineEdit::editingFinished, this, [this] {
        try {
            // A box that does not parse writes nothing, yet the grid reloads anyway.
            if (const auto t = kutuSayisi(tavan_)) sskTavaniYaz(kabuk_.klasorler().sskTavaniIni(), *t);
        } catch (const std::exception& e) {
            uyar(e);
        }
        yenile();
    });
    // damga_ is not connected here: it feeds only sabitSecenekleri, which is read when a
    // fixed-payment command runs.
    for (QCheckBox* c : {otomatik_, butceVergi_, butceDamga_, birinci_})
        connect(c, &QCheckBox::toggled, this, [this] { yenile(); });
    // The two bank buttons are exclusive, so banka2_ toggles whichever one is chosen.
    connect(banka2_, &QRadioButton::toggled, this, [this] { yenile(); });

    connect(aylik, &QPushButton::clicked, this, &DonerSermayeDialogu::aylikTutarHesapla);
    connect(performans, &QPushButton::clicked, this, &DonerSermayeDialogu::performansTakip);
    connect(yazdir, &QPushButton::clicked, this, &DonerSermayeDialogu::bordroGoster);
    connect(bankaListesi, &QPushButton::clicked, this, &DonerSermayeDialogu::bankaListesiGoster);
    auto* bankaMenusu = new QMenu(disket);
    for (const BankaMenuGirdisi& g : qx::bankaMenusu(BordroCesidi::DonerSermaye)) {
        // The key is copied into the lambda so each action keeps its own entry.
        const int anahtar = g.anahtar;
        connect(bankaMenusu->addAction(u(g.baslik)), &QAction::triggered, this,
                [this, anahtar] { bankaDosyasi(anahtar); });
    }
    disket->setMenu(bankaMenusu);
    auto* sabitMenu = new QMenu(sabit);
    connect(sabitMenu->addAction(QStringLiteral("Doktorlar için YAZDIR")), &QAction::triggered, this,
            [this] { sabitOdemeBordrosu(SabitOdemeGrubu::Doktor); });
    connect(sabitMenu->addAction(QStringLiteral("Tabib Dışı Personel için YAZDIR")), &QAction::triggered,
            this, [this] { sabitOdemeBordrosu(SabitOdemeGrubu::Diger); });
    QMenu* bl = sabitMenu->addMenu(QStringLiteral("Banka Listesi"));
    connect(bl->addAction(QStringLiteral("Doktorlar İçin")), &QAction::triggered, this,
            [this] { sabitOdemeBankaListesi(SabitOdemeGrubu::Doktor); });
    connect(bl->addAction(QStringLiteral("Tabip Dışı Personel İçin")), &QAction::triggered, this,
            [this] { sabitOdemeBankaListesi(SabitOdemeGrubu::Diger); });
    // Vazgeç has no handler; choosing it just closes the menu.
    sabitMenu->addAction(QStringLiteral("Vazgeç"));
    sabit->setMenu(sabitMenu);

    // The first load, made after all the widgets and their connections exist.
    yenile();
    izgara_->setFocus();
}

DonerSecenekleri DonerSermayeDialogu::secenekler() const {
    DonerSecenekleri s;
    // Built again from the widgets on every call; month and year come from the current period.
    s.ay = kabuk_.donem()->SeciliAy;
    s.yil = kabuk_.donem()->SeciliYil;
    s.secili = secili_->isChecked();
    s.bankaNo2 = banka2_->isChecked();
    s.otomatikKatsayi = otomatik_->isChecked();
    s.butceVergiKes = butceVergi_->isChecked();
    s.butceDamgaKes = butceDamga_->isChecked();
    s.birinciBasamak = birinci_->isChecked();
    // The box as typed; an empty box means no ceiling (the payroll refuses to print).
    s.sskTavani = kutuSayisi(tavan_);
    return s;
}

SabitOdemeSecenekleri DonerSermayeDialogu::sabitSecenekleri(SabitOdemeGrubu g) const {
    SabitOdemeSecenekleri s;
    s.ay = kabuk_.donem()->SeciliAy;
    s.yil = kabuk_.donem()->SeciliYil;
    s.secili = secili_->isChecked();
    s.grup = g;
    s.damgaKes = damga_->isChecked();
    s.bankaNo2 = banka2_->isChecked();
    return s;
}

DonerKurum DonerSermayeDialogu::kurum() const {
    // Read from storage on every call, not from the boxes, so text typed in a box counts only once
    // kurumKaydet has stored it.
    DonerKurum k = donerKurumOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
    return k;
}

void DonerSermayeDialogu::kurumKaydet(bool ortalamaDegisti) {
    // An empty or unparsable box is passed on as nullopt.
    const auto g = kutuSayisi(gelir_), o = kutuSayisi(ortalama_), k = kutuSayisi(katsayi_);
    try {
        donerKurumYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), g, o, k);
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    // The question comes only after an edit of the average that parses and differs from the last
    // known value. sonOrtalama_ is updated before asking, so declining does not bring the question
    // back for the same value.
    if (ortalamaDegisti && o && *o != sonOrtalama_) {
        sonOrtalama_ = *o;
        const auto cevap = QMessageBox::question(
            this, QStringLiteral("D İ K K A T"),
            QStringLiteral("Hastane Puan Ortalaması Değişti.\nDeğişikliğin Personele Otomatik "
                           "Aktarılmasını İster misiniz?"));
        if (cevap == QMessageBox::Yes) {
            try {
                // The new average is transferred for the period's year.
                donerPuanOrtalamasiAktar(kabuk_.veri(), kabuk_.donem()->SeciliYil, *o);
            } catch (const std::exception& e) {
                uyar(e);
            }
        }
    }
    // The grid reloads after each successful store, so the computed columns reflect the new
    // figures.
    yenile();
}

void DonerSermayeDialogu::yenile() {
    try {
        model_->yukle(secenekler(), kurum());
    } catch (const std::exception& e) {
        uyar(e);
    }
    // Columns are fitted to their contents after each load.
    izgara_->resizeColumnsToContents();
}

void DonerSermayeDialogu::performansTakip() {
    // The grid stores each cell as it is left; an open editor is closed first.
    duzenleyiciyiKapat(izgara_);
    // The sub-screen gets the current options, institution and sort; the grid reloads after it
    // closes so it shows whatever that screen stored.
    YptsEkrani ekran(kabuk_, secenekler(), kurum(), model_->siralama(), this);
    ekran.exec();
    yenile();
}

void DonerSermayeDialogu::baglamMenusu(const QPoint& p) {
    duzenleyiciyiKapat(izgara_);
    QMenu m(this);
    QAction* tazminat = m.addAction(QStringLiteral("Ek Tazminat Tutarlarını Aktar"));
    QAction* gun = m.addAction(QStringLiteral("Bu Ayın Aktif Çalışma Gününü Aktar"));
    QAction* birim = m.addAction(QStringLiteral("Birim Performans KatSayısını Aktar"));
    const int satir = izgara_->currentIndex().row();
    // Only the unit coefficient transfer needs a current row; the other two take no person.
    birim->setEnabled(satir >= 0);
    // The menu opens at the click position, mapped from viewport to screen coordinates.
    QAction* secilen = m.exec(izgara_->viewport()->mapToGlobal(p));
    if (!secilen) return;
    try {
        // The wait cursor lasts only while this try block runs, so it is restored before any
        // warning appears.
        Bekle b;
        if (secilen == tazminat) donerEkTazminatAktar(kabuk_.veri(), kabuk_.parametreler(), secenekler(), kurum());
        if (secilen == gun)
            donerAktifGunAktar(kabuk_.veri(), kabuk_.parametreler(), kabuk_.donem()->SeciliAy, kabuk_.donem()->SeciliYil);
        if (secilen == birim) donerBirimKatsayisiAktar(kabuk_.veri(), kabuk_.donem()->SeciliYil, model_->perKodu(satir));
    } catch (const std::exception& e) {
        uyar(e);
    }
    // The current cell is saved and set back after the reload.
    const QModelIndex i = izgara_->currentIndex();
    yenile();
    izgara_->setCurrentIndex(i);
}

void DonerSermayeDialogu::uyar(const std::exception& e) {
    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
}

void DonerSermayeDialogu::aylikTutarHesapla() {
    try {
        Bekle b;
        // Only the year from the options is used here.
        donerAylikTutarHesapla(kabuk_.veri(), kabuk_.parametreler(), secenekler().yil);
    } catch (const std::exception& e) {
        uyar(e);
    }
    yenile();
}

void DonerSermayeDialogu::bordroGoster() {
    rapor::Belge belge;
    try {
        Bekle b;
        const DonerSecenekleri s = secenekler();
        const DonerHesabi h = donerHesapla(kabuk_.veri(), kabuk_.parametreler(), s, kurum());
        // The results are saved before the document is built, so they are stored even when nobody
        // is listed.
        donerKaydet(kabuk_.veri(), h);
        // When the coefficient was computed automatically, only the coefficient is stored (income
        // and average get nullopt), and it is shown in its box.
        if (h.katsayiHesaplandi) {
            donerKurumYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), std::nullopt, std::nullopt,
                          h.kurum.ekOdemeKatS);
            katsayi_->setText(u(SayiBicimle("0.00##", h.kurum.ekOdemeKatS)));
        }
        if (h.kisiler.empty()) {
            QMessageBox::information(this, windowTitle(), QStringLiteral("Bordroya girecek personel yok."));
            return;
        }
        belge = donerBordroBelgesi(kabuk_.parametreler(), h);
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    // The grid reloads before the preview opens, so it shows the figures just saved.
    yenile();
    // The modal preview takes over the document.
    rapor::OnizlemePenceresi o(std::move(belge), this);
    o.setWindowTitle(QStringLiteral("DÖNER  SERMAYE  ÜCRETİ  DAĞITIM  BORDROSU"));
    o.exec();
}

void DonerSermayeDialogu::bankaListesiGoster() {
    rapor::Belge belge;
    try {
        Bekle b;
        const DonerSecenekleri s = secenekler();
        const DonerHesabi h = donerHesapla(kabuk_.veri(), kabuk_.parametreler(), s, kurum());
        // Unlike the payroll, the bank list is computed but not saved.
        belge = donerBankaListesiBelgesi(h.kurum, s.ay, s.yil, kDonerBankaAltBasligi,
                                         donerBankaSatirlari(h));
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    rapor::OnizlemePenceresi o(std::move(belge), this);
    o.setWindowTitle(QStringLiteral("AYLIK  BANKA  LİSTESİ"));
    o.exec();
}

void DonerSermayeDialogu::bankaDosyasi(int anahtar) {
    try {
        const QString klasor = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Banka dosyasının yazılacağı klasör"), u(kabuk_.VeriKlasoru().string()));
        // Cancelling the folder choice returns without computing anything.
        if (klasor.isEmpty()) return;
        DonerBankaSonucu sonuc;
        std::filesystem::path yol;
        {
            Bekle b;
            const DonerHesabi h =
                donerHesapla(kabuk_.veri(), kabuk_.parametreler(), secenekler(), kurum());
            donerKaydet(kabuk_.veri(), h);
            // The bank comes from the institution's row, and the file is dated today.
            sonuc = donerBankaDosyasiHazirla(kurumSatiriOku(kabuk_.bordro(), kabuk_.KurumKlasoru()).banka,
                                             h, anahtar, qx::bugun());
            yol = bankaDosyasiKaydet(klasor.toStdString(), sonuc.dosyaAdi, sonuc.dosya.icerik);
        }
        QMessageBox::information(
            this, windowTitle(),
            QStringLiteral("Banka dosyası yazıldı (%1):\n%2\n\n%3 kayıt, toplam %4 TL")
                .arg(u(duzenAdi(sonuc.duzen)), u(yol.string()))
                .arg(sonuc.dosya.kayitSayisi)
                .arg(para(static_cast<double>(sonuc.dosya.toplamKurus) / 100.0)));
    } catch (const std::exception& e) {
        uyar(e);
    }
}

void DonerSermayeDialogu::sabitOdemeBordrosu(SabitOdemeGrubu g) {
    rapor::Belge belge;
    try {
        Bekle b;
        const SabitOdemeSecenekleri s = sabitSecenekleri(g);
        const SabitOdemeHesabi h = sabitOdemeHesapla(kabuk_.veri(), kabuk_.parametreler(), s);
        // The results are saved before the empty-group check.
        sabitOdemeKaydet(kabuk_.veri(), h);
        if (h.kisiler.empty()) {
            QMessageBox::information(this, windowTitle(),
                                     QStringLiteral("Bu grupta DSSÖ oranı yazılmış personel yok."));
            return;
        }
        belge = sabitOdemeBelgesi(kabuk_.parametreler(), kurum(), h);
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    yenile();
    rapor::OnizlemePenceresi o(std::move(belge), this);
    o.setWindowTitle(QStringLiteral("DÖNER SERMAYE SABİT ÖDEME BORDROSU"));
    o.exec();
}

void DonerSermayeDialogu::sabitOdemeBankaListesi(SabitOdemeGrubu g) {
    rapor::Belge belge;
    try {
        const SabitOdemeSecenekleri s = sabitSecenekleri(g);
        // The list is built from stored rows for the group, with no computation.
        belge = donerBankaListesiBelgesi(
            kurum(), s.ay, s.yil,
            sabitOdemeBankaAltBasligi(g),
            sabitOdemeBankaSatirlari(kabuk_.veri(), s));
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    rapor::OnizlemePenceresi o(std::move(belge), this);
    o.setWindowTitle(QStringLiteral("AYLIK  BANKA  LİSTESİ"));
    o.exec();
}

bool DonerSermayeDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    // Only key presses that reach the grid itself are handled here.
    if (nesne == izgara_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Enter moves to the next input; from the last input to the first of the next row.
            const QModelIndex i = izgara_->currentIndex();
            int satir = i.row(), sutun = i.column() + 1;
            // From column c the cursor moves to c+1, and from the last input to kIlkGirdi on the
            // next row. For example, with ilkHesap() at 9, Enter in column 8 of row 4 goes to
            // column kIlkGirdi of row 5. On the last row nothing moves.
            if (sutun >= model_->ilkHesap()) {
                sutun = DonerIzgaraModeli::kIlkGirdi;
                ++satir;
            }
            if (satir < model_->rowCount()) izgara_->setCurrentIndex(model_->index(satir, sutun));
            // Returning true consumes Enter, so the view's own handling of the key does not run.
            return true;
        }
    }
    // All other events follow the normal path.
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace qx::ui
