/*
 * Runs the entry screen shared by the four side payroll kinds (EkDers, Nobet, FazlaMesai,
 * EkOdeme). YanIzgaraModeli reads the grid rows for the period through yanIzgaraOku. Each cell
 * edit is parsed with yanGirdiOku and stored at once through yanGirdiYaz, which takes every input
 * of the row. YanBordroDialogu builds the option controls each kind needs, and it walks Enter
 * through the input cells via GirisTemsilcisi and its own event filter. Its commands compute the
 * payroll with yanBordroHesapla and then preview or print it, show the bank list, write a bank
 * file or open the payment order screen; the payroll and bank file commands store the computed
 * figures with yanBordroKaydet before producing anything.
 */
#include "ui/sidepayrolls/YanBordroDialogu.h"
#include "ui/exchange/DuzenleyiciKapat.h"
#include "ui/payroll/BankaBilgisiPaneli.h"
#include "ui/settings/ListeAyarDialogu.h"
#include "ui/robust/Onaylar.h"
#include "ui/vouchers/OdemeEmriEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "bankfiles/MaasBankaDosyasi.h"
#include "engine/Yuvarlama.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "records/ListeAyarlari.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "sidepayrolls/YanBankaDosyasi.h"
#include "sidepayrolls/YanBordroRaporu.h"
#include "store/Depo.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace qx::ui {

namespace {

// Holds the wait cursor for one scope. The destructor also runs when an exception leaves the
// scope, so the cursor is restored before any warning box opens.
struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
};

QString u(const std::string& s) { return QString::fromStdString(s); }

// Fractional fields use the "0.##" pattern, which shows at most two decimals; every other field
// uses "0", which shows none. data() and setData() both format through here, so the text in an
// editor matches the text in the cell.
QString sayiMetni(double v, bool ondalikli) {
    return u(SayiBicimle(ondalikli ? "0.##" : "0", v));
}

// Gives the window title for each payroll kind. The empty return is reached only for a value
// outside the four enumerators.
const char* baslik(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return "     E K D E R S   Ü C R E T İ    B O R D R O S U";
        case YanBordro::Nobet: return "     N Ö B E T   Ü C R E T L E R İ    B O R D R O S U";
        case YanBordro::FazlaMesai: return "     F A Z L A   M E S A İ   Ü C R E T   B O R D R O S U";
        case YanBordro::EkOdeme: return "     E K   Ö D E M E    B O R D R O S U";
    }
    return "";
}

// Nobet and EkOdeme have their own hint texts; EkDers and FazlaMesai share the default one.
const char* ipucu(YanBordro b) {
    switch (b) {
        case YanBordro::Nobet:
            return "Personele  Ait  Nöbet Saati Toplamlarını  Yazınız. (  NOT:  Puantaj  Girişi  "
                   "Hazırlanmaktadır. )";
        case YanBordro::EkOdeme: return "Personele  Ait  Ek Ödeme Oranlarını  Yazınız.";
        default:
            return "Personele  Ait  Gündüz ve Gece  Saat Toplamlarını  Yazınız. (  NOT:  Puantaj  "
                   "Girişi  Hazırlanmaktadır. )";
    }
}

// Enter in a cell editor commits the value and hands the move to the screen, which opens
// the editor of the next cell.
class GirisTemsilcisi : public QStyledItemDelegate {
public:
    GirisTemsilcisi(std::function<void()> sonraki, QObject* ebeveyn)
        : QStyledItemDelegate(ebeveyn), sonraki_(std::move(sonraki)) {}

protected:
    // Insert is swallowed. On Enter the typed value is committed and the editor closed with
    // NoHint, so the view moves nowhere by itself. The move is queued with a zero timer so
    // sonraki_ runs only after the old editor is gone; opening the next editor during the close
    // would clash with it.
    bool eventFilter(QObject* editor, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus == Qt::Key_Insert) return true;
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                auto* w = qobject_cast<QWidget*>(editor);
                emit commitData(w);
                emit closeEditor(w, QAbstractItemDelegate::NoHint);
                QTimer::singleShot(0, this, [this] { sonraki_(); });
                return true;
            }
        }
        // Other keys, such as Escape and Tab, keep the standard delegate handling.
        return QStyledItemDelegate::eventFilter(editor, olay);
    }

private:
    std::function<void()> sonraki_;
};

}  // namespace

// ---- Grid ------------------------------------------------------------------------------

YanIzgaraModeli::YanIzgaraModeli(Kabuk& kabuk, YanBordroSecenekleri s, QObject* ebeveyn)
    : QAbstractTableModel(ebeveyn), kabuk_(kabuk), s_(s), alanlar_(yanGirdiAlanlari(s)) {}

// The reset is opened before reading. On failure the rows are cleared, so the view shows an empty
// grid, and endResetModel is still paired with beginResetModel before the warning is emitted.
void YanIzgaraModeli::yukle() {
    beginResetModel();
    try {
        satirlar_ = yanIzgaraOku(kabuk_.veri(), s_);
    } catch (const std::exception& e) {
        satirlar_.clear();
        endResetModel();
        emit hata(QString::fromUtf8(e.what()));
        return;
    }
    endResetModel();
}

// True when any row carries the secili mark; the screen uses this to enable the "Seçtiklerimi
// Yazdır" choice.
bool YanIzgaraModeli::seciliVar() const {
    for (const auto& s : satirlar_)
        if (s.secili) return true;
    return false;
}

// Columns 0 and 1 are the name and surname. A column c from 2 up maps to degerler[c-2] and
// alanlar_[c-2], so column 3 shows the second input. Display and edit roles return the same text,
// and marked rows get a pale yellow background on the two name columns only.
QVariant YanIzgaraModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    const YanIzgaraSatiri& s = satirlar_[static_cast<std::size_t>(i.row())];
    if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
        if (i.column() == 0) return u(s.adi);
        if (i.column() == 1) return u(s.soyAdi);
        const std::size_t j = static_cast<std::size_t>(i.column() - 2);
        return sayiMetni(s.degerler[j], alanlar_[j].ondalikli);
    }
    if (rol == Qt::TextAlignmentRole && i.column() >= 2)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rol == Qt::BackgroundRole && s.secili && i.column() < 2) return QColor(255, 248, 192);
    return {};
}

QVariant YanIzgaraModeli::headerData(int bolum, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    // Rows are numbered from 1 in the vertical header.
    if (o == Qt::Vertical) return bolum + 1;
    if (bolum == 0) return QStringLiteral("Adı");
    if (bolum == 1) return QStringLiteral("Soyadı");
    return QString::fromUtf8(alanlar_[static_cast<std::size_t>(bolum - 2)].baslik);
}

Qt::ItemFlags YanIzgaraModeli::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (i.column() >= 2) f |= Qt::ItemIsEditable;
    return f;
}

// yanGirdiYaz stores a whole row, so the current text of every input is rebuilt first and the
// edited one is replaced by the trimmed typed text. The in-memory value is changed before the
// write. If parsing or writing throws, yukle() re-reads the stored rows, which drops the
// half-applied value, and the edit is reported as rejected.
bool YanIzgaraModeli::setData(const QModelIndex& i, const QVariant& deger, int rol) {
    if (rol != Qt::EditRole || i.column() < 2) return false;
    YanIzgaraSatiri& s = satirlar_[static_cast<std::size_t>(i.row())];
    std::vector<std::string> degerler;
    for (std::size_t j = 0; j < alanlar_.size(); ++j)
        degerler.push_back(sayiMetni(s.degerler[j], alanlar_[j].ondalikli).toStdString());
    const std::size_t j = static_cast<std::size_t>(i.column() - 2);
    degerler[j] = deger.toString().trimmed().toStdString();
    try {
        // The person's full name goes along with the value, so the parse error can name who it
        // belongs to.
        s.degerler[j] = yanGirdiOku(alanlar_[j], degerler[j], s.adi + " " + s.soyAdi);
        yanGirdiYaz(kabuk_.veri(), s_, s.perKodu, degerler);
    } catch (const std::exception& e) {
        // The stored value stays; the grid shows it again.
        yukle();
        emit hata(QString::fromUtf8(e.what()));
        return false;
    }
    // Only the edited cell is announced, because the other inputs of the row keep their values.
    emit dataChanged(i, i);
    return true;
}

// ---- Screen ----------------------------------------------------------------------------

YanBordroDialogu::YanBordroDialogu(Kabuk& kabuk, YanBordro bordro, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), bordro_(bordro) {
    setWindowTitle(QString::fromUtf8(baslik(bordro)));
    setObjectName("yanBordro");
    // The box being typed in stands out.
    setStyleSheet("QLineEdit:focus { background: #fff3a8; }");

    // The model is built from the selected period with the other options left at their defaults.
    // Later option changes reach it only through secenekDegisti.
    YanBordroSecenekleri s;
    s.bordro = bordro;
    s.ay = kabuk.donem()->SeciliAy;
    s.yil = kabuk.donem()->SeciliYil;
    model_ = new YanIzgaraModeli(kabuk, s, this);
    connect(model_, &YanIzgaraModeli::hata, this,
            [this](const QString& m) { QMessageBox::warning(this, windowTitle(), m); });

    izgara_ = new QTableView(this);
    izgara_->setModel(model_);
    // Selecting a single cell keeps currentIndex on one cell, and the Enter walk starts from it.
    izgara_->setSelectionBehavior(QAbstractItemView::SelectItems);
    izgara_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key press opens the editor, so the clerk can type straight over a cell.
    izgara_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    // The delegate's callback builds a Return key event and feeds it to this dialog's eventFilter.
    // Enter inside an editor and Enter on the bare grid therefore share one walk. The guard skips
    // the walk when no cell is current.
    izgara_->setItemDelegate(new GirisTemsilcisi(
        [this] {
            const QModelIndex i = izgara_->currentIndex();
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            if (i.isValid()) eventFilter(izgara_, &e);
        },
        izgara_));
    // The dialog filters the grid's key presses for the Enter walk and the Insert block.
    izgara_->installEventFilter(this);
    izgara_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    izgara_->verticalHeader()->setDefaultSectionSize(izgara_->fontMetrics().height() + 8);
    izgara_->setMinimumSize(560, 360);

    auto* ipucuEtiketi = new QLabel(QString::fromUtf8(ipucu(bordro)), this);
    ipucuEtiketi->setWordWrap(true);

    tumu_ = new QRadioButton(QStringLiteral("Tümünü  Yazdır"), this);
    secili_ = new QRadioButton(QStringLiteral("Seçtiklerimi Yazdır"), this);
    secili_->setObjectName("seciliDugmesi");
    tumu_->setChecked(true);
    auto* secim = new QVBoxLayout;
    secim->addWidget(tumu_);
    secim->addWidget(secili_);

    auto* secenekDuzeni = new QVBoxLayout;
    secenekDuzeni->addLayout(secim);
    // onceSaat_, ornek_ and odemeTarihi_ are created only for EkDers; secenekler() and
    // bankaDosyasi() test them before use.
    if (bordro == YanBordro::EkDers) {
        onceSaat_ = new QCheckBox(QStringLiteral("Önce Ders Saatini Hesapla Sonra Tahakuk Ettir"), this);
        ornek_ = new QLabel(this);
        connect(onceSaat_, &QCheckBox::toggled, this, [this] { ornegiGuncelle(); });
        // This call needs ornek_ and onceSaat_ to exist. It fills the example label once, and the
        // toggled connection refreshes it afterwards.
        ornegiGuncelle();
        // The payment date starts as today's date in dotted form and is capped at 10 characters.
        odemeTarihi_ = new QLineEdit(u(qx::bugun().noktali()), this);
        odemeTarihi_->setMaxLength(10);
        odemeTarihi_->setObjectName("odemeTarihi");
        auto* t = new QHBoxLayout;
        t->addWidget(new QLabel(QStringLiteral("Ödeme Tarihi"), this));
        t->addWidget(odemeTarihi_);
        t->addStretch();
        secenekDuzeni->addWidget(onceSaat_);
        secenekDuzeni->addWidget(ornek_);
        secenekDuzeni->addLayout(t);
        auto* not_ = new QLabel(
            QStringLiteral("Not: Ek ders türü \"UsÖğr\" (usta öğretici) olan personel bu bordroya "
                           "girmez; ücretleri bu bordroda hesaplanmaz."),
            this);
        not_->setWordWrap(true);
        secenekDuzeni->addWidget(not_);
    }
    if (bordro == YanBordro::Nobet) {
        icap_ = new QCheckBox(QStringLiteral("İcap Nöbeti İşlemleri"), this);
        secenekDuzeni->addWidget(icap_);
    }
    secenekDuzeni->addStretch();

    // Commands.
    auto* dugmeler = new QVBoxLayout;
    // Adds each command button to the right-hand column. autoDefault is off so Enter in a line
    // edit does not fire a command.
    auto dugme = [&](const QString& ad) {
        auto* b = new QPushButton(ad, this);
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    // Nobet has a single payroll button whose text follows the icap box. Toggling the box also
    // hands the new options to the model.
    if (bordro == YanBordro::Nobet) {
        bordroDugmesi_ = dugme(QStringLiteral("Nöbet Bordrosu"));
        connect(bordroDugmesi_, &QPushButton::clicked, this, [this] { bordroGoster(false); });
        connect(icap_, &QCheckBox::toggled, this, [this](bool acik) {
            bordroDugmesi_->setText(acik ? QStringLiteral("İcab Bordrosu") : QStringLiteral("Nöbet Bordrosu"));
            model_->secenekDegisti(secenekler());
        });
    } else {
        // For the other kinds, GÖSTER opens a preview and YAZDIR prints without one.
        bordroDugmesi_ = dugme(QStringLiteral("GÖSTER"));
        connect(bordroDugmesi_, &QPushButton::clicked, this, [this] { bordroGoster(false); });
        connect(dugme(QStringLiteral("YAZDIR")), &QPushButton::clicked, this, [this] { bordroGoster(true); });
    }
    connect(dugme(bordro == YanBordro::Nobet ? QStringLiteral("Banka Listesi") : QStringLiteral("BankaLs Göster")),
            &QPushButton::clicked, this, [this] { bankaListesiGoster(); });

    auto* disket = dugme(QStringLiteral("Disket Hazırla"));
    disket->setToolTip(QStringLiteral(
        "Bankaya  verilmek üzere  TXT  Formatında  Dosya oluşturur ve Diskete Kopyalar."));
    auto* menu = new QMenu(disket);
    kesintiDus_ = menu->addAction(QStringLiteral("   Kesintileri  Düş"));
    kesintiDus_->setCheckable(true);
    kesintiDus_->setToolTip(QStringLiteral("Banka Listesinden Kesinti Yapabilmek istiyorsanız Tıklayınız."));
    // The deduction choice is enabled only when the KesintileriGos parameter is set.
    kesintiDus_->setEnabled(kabuk.parametreler().KesintileriGos);
    menu->addSeparator();
    // Adds one action per entry of this kind's bank menu. The key is copied into the lambda so
    // each action writes its own bank's file.
    for (const auto& g : qx::bankaMenusu(yanBordroCesidi(bordro))) {
        const int anahtar = g.anahtar;
        menu->addAction(u(g.baslik), this, [this, anahtar] { bankaDosyasi(anahtar); });
    }
    menu->addSeparator();
    // The institution's bank data of the file; "Tamam" stores it and opens this menu again.
    bankaPaneli_ = new BankaBilgisiPaneli(kabuk.bordro(), kabuk.KurumKlasoru(), this);
    QAction* bilgi = menu->addAction(QStringLiteral("   Banka Bilgisi Düzenle"), bankaPaneli_,
                                     &BankaBilgisiPaneli::ac);
    bilgi->setToolTip(QStringLiteral(
        "Şube Kodu, Firma Kodu, Borçlu Hesap Vs... Bilgisini Girmek ve Düzenlemek için Tıklayın"));
    // The connection is queued, so the menu reopens only after the panel has finished its own save
    // handling.
    connect(bankaPaneli_, &BankaBilgisiPaneli::kaydedildi, disket, &QPushButton::showMenu,
            Qt::QueuedConnection);
    // Ticking the deduction keeps the clerk in the menu to choose the bank.
    connect(kesintiDus_, &QAction::triggered, disket, &QPushButton::showMenu, Qt::QueuedConnection);
    menu->setToolTipsVisible(true);
    // This action has no handler; choosing it only closes the menu.
    menu->addAction(QStringLiteral("   Vazgeç"));
    disket->setMenu(menu);
    bankaMenusu_ = menu;

    // The cash voucher command exists only for kinds whose payment order type is non-zero.
    if (yanOdemeEmriTuru(bordro) != 0)
        connect(dugme(QStringLiteral("Nakit Fişi")), &QPushButton::clicked, this, [this] { nakitFisi(); });
    connect(dugme(QStringLiteral("Liste Ayarları")), &QPushButton::clicked, this, [this] {
        ListeAyarDialogu d(kabuk_.bordro(), u(yanListeAdi(bordro_)), u(yanListeBasligi(bordro_)), true,
                           this);
        d.exec();
    });
    dugmeler->addStretch();
    // Kapat goes through done(), so a value still being typed is stored.
    connect(dugme(QStringLiteral("Kapat")), &QPushButton::clicked, this, &QDialog::accept);

    auto* sag = new QVBoxLayout;
    sag->addLayout(secenekDuzeni);
    sag->addLayout(dugmeler);
    auto* ust = new QHBoxLayout;
    ust->addWidget(izgara_, 1);
    ust->addLayout(sag);
    auto* ana = new QVBoxLayout(this);
    // Headline text: the institution name, then the month name and the year of the period.
    auto* donem = new QLabel(u(kabuk.parametreler().DaireAdi + "   " + AyAdi(s.ay) + " / " +
                               std::to_string(s.yil)), this);
    QFont f = donem->font();
    f.setBold(true);
    donem->setFont(f);
    ana->addWidget(donem);
    ana->addLayout(ust);
    ana->addWidget(bankaPaneli_);
    ana->addWidget(ipucuEtiketi);

    // Rows are loaded before seciliVar is asked, since the model is empty until then.
    model_->yukle();
    // The selection is offered whenever someone is marked on the main screen.
    secili_->setEnabled(model_->seciliVar());
    if (!secili_->isEnabled())
        secili_->setToolTip(QStringLiteral("Ana ekranda seçilmiş (J) personel yok."));
    resize(900, 560);
    // The first input cell (column 2) of the first row becomes current, ready for typing.
    if (model_->rowCount() > 0) izgara_->setCurrentIndex(model_->index(0, 2));
    izgara_->setFocus();
}

// Options are read afresh for each command. A control that was never created for this kind counts
// as false.
YanBordroSecenekleri YanBordroDialogu::secenekler() const {
    YanBordroSecenekleri s;
    s.bordro = bordro_;
    s.ay = kabuk_.donem()->SeciliAy;
    s.yil = kabuk_.donem()->SeciliYil;
    s.secili = secili_->isChecked();
    s.onceSaatHesapla = onceSaat_ && onceSaat_->isChecked();
    s.icap = icap_ && icap_->isChecked();
    return s;
}

// The sira list holds the input columns of each kind. Nobet uses column 4 instead of 3 while icap
// is checked. For EkDers, row 0 column 2 moves to column 3, and column 3 moves to row 1 column 2.
// On the last row the walk wraps to that row's first input. A current column outside the list,
// such as a name column, moves to the next row's first input. The target cell's editor is then
// opened.
bool YanBordroDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == izgara_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Insert) return true;
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // The cells Enter walks through, left to right, then the next row's first.
            std::vector<int> sira;
            switch (bordro_) {
                case YanBordro::EkDers:
                case YanBordro::FazlaMesai: sira = {2, 3}; break;
                case YanBordro::Nobet: sira = {2, icap_ && icap_->isChecked() ? 4 : 3}; break;
                case YanBordro::EkOdeme: sira = {2}; break;
            }
            const QModelIndex i = izgara_->currentIndex();
            // With no current cell the key is still consumed, so the dialog's default button does
            // not fire.
            if (!i.isValid()) return true;
            auto it = std::find(sira.begin(), sira.end(), i.column());
            QModelIndex sonraki;
            if (it != sira.end() && it + 1 != sira.end())
                sonraki = model_->index(i.row(), *(it + 1));
            else if (i.row() + 1 < model_->rowCount())
                sonraki = model_->index(i.row() + 1, sira.front());
            else
                sonraki = model_->index(i.row(), sira.front());
            izgara_->setCurrentIndex(sonraki);
            izgara_->edit(sonraki);
            return true;
        }
    }
    // Every other event, and every key other than Enter and Insert, keeps the default handling.
    return QDialog::eventFilter(nesne, olay);
}

// done() covers accept, reject and closing the window, so no exit path loses an open edit.
void YanBordroDialogu::done(int sonuc) {
    duzenleyiciyiKapat(izgara_);  // a value still being typed is stored, as Enter would
    QDialog::done(sonuc);
}

// The example figure is KatSayi × 1.25 × GunduzEkDerGos. With KatSayi 0.1 and 140 it reads 17.5.
// When onceSaat_ is checked the product is first passed through Yuvarla2. It is shown with up to
// 12 significant digits.
void YanBordroDialogu::ornegiGuncelle() {
    const Parametreler& p = kabuk_.parametreler();
    double deger = p.KatSayi * 1.25 * p.GunduzEkDerGos;
    if (onceSaat_->isChecked()) deger = Yuvarla2(true, deger, 1);
    ornek_->setText(QStringLiteral("Örn : KatSayı x Gösterge = ") + QString::number(deger, 'g', 12) +
                    QStringLiteral(" x DersSaati gibi..."));
}

void YanBordroDialogu::uyar(const std::exception& e) {
    QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
}

// The payroll is computed, stored with yanBordroKaydet, and laid out with the list settings saved
// under this payroll's list name. All of this is inside the try, so any failure ends in one
// warning with the cursor already restored.
void YanBordroDialogu::bordroGoster(bool yazdirilsin) {
    const YanBordroSecenekleri s = secenekler();
    rapor::Belge belge;
    std::size_t kisi = 0;
    try {
        BeklemeImleci bekle;
        const YanBordroHesabi h = yanBordroHesapla(kabuk_.veri(), kabuk_.parametreler(), s);
        // Printing writes the figures back and fills the voucher lines, even with no one paid.
        yanBordroKaydet(kabuk_.veri(), h);
        ListeAyarlari a;
        a.SeciliListeAdi = yanListeAdi(bordro_);
        ListeAyarOku(kabuk_.bordro(), a);
        belge = yanBordroBelgesi(kabuk_.parametreler(), h, a);
        kisi = h.kisiler.size();
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    // The empty-payroll message comes after the store, so the figures are written back even when
    // no one is paid.
    if (kisi == 0) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Bordroya girecek personel yok: saati (oranı) yazılmış "
                                                "kimse bulunamadı."));
        return;
    }
    if (yazdirilsin) {
        rapor::yazdir(belge, this);
        return;
    }
    rapor::OnizlemePenceresi onizleme(std::move(belge), this);
    onizleme.setWindowTitle(u(yanBordroBasligi(s)));
    onizleme.exec();
}

// Unlike the payroll and bank file commands, the bank list only computes and does not store the
// figures. kesintiDus_ decides whether deductions are taken off.
void YanBordroDialogu::bankaListesiGoster() {
    rapor::Belge belge;
    QStringList bankasiz;
    try {
        BeklemeImleci bekle;
        const YanBordroHesabi h = yanBordroHesapla(kabuk_.veri(), kabuk_.parametreler(), secenekler());
        ListeAyarlari a;
        a.SeciliListeAdi = yanListeAdi(bordro_);
        ListeAyarOku(kabuk_.bordro(), a);
        const YanBankaListeleri l = yanBankaListeleriHazirla(
            kabuk_.parametreler(), yanKurumBilgisiOku(kabuk_.bordro(), kabuk_.KurumKlasoru()), h, a,
            kesintiDus_->isChecked());
        for (const auto& b : l.bankasizlar) bankasiz << u(b);
        belge = yanBankaListeleriniBirlestir(l);
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    // People whose bank letter matches none of the institution's banks are listed in a message.
    // The preview still opens if other pages exist.
    if (!bankasiz.isEmpty())
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Banka harfi kurumun bankalarından biri olmayan personel "
                                                "listeye alınmadı:\n") + bankasiz.join("\n"));
    if (belge.sayfalar.empty()) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("Banka listesine girecek personel yok."));
        return;
    }
    rapor::OnizlemePenceresi onizleme(std::move(belge), this);
    onizleme.setWindowTitle(QStringLiteral("AYLIK  BANKA  LİSTESİ"));
    onizleme.exec();
}

// The folder is asked for first, so a cancel returns before anything is computed or stored. The
// computed figures are stored before the file is built. A refused overwrite returns after that
// store.
void YanBordroDialogu::bankaDosyasi(int anahtar) {
    try {
        const QString klasor = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Banka dosyasının yazılacağı klasör"), u(kabuk_.VeriKlasoru().string()));
        if (klasor.isEmpty()) return;
        YanBankaSonucu sonuc;
        std::filesystem::path yol;
        {
            BeklemeImleci bekle;
            const YanBordroHesabi h = yanBordroHesapla(kabuk_.veri(), kabuk_.parametreler(), secenekler());
            // The file pays what the payroll computes: the figures are written back as well.
            yanBordroKaydet(kabuk_.veri(), h);
            YanBankaSecenekleri bs;
            bs.anahtar = anahtar;
            bs.kesintiDus = kesintiDus_->isChecked();
            // Only EkDers has the payment date box; the other kinds leave the option at its
            // default.
            if (odemeTarihi_) bs.odemeTarihi = odemeTarihi_->text().toStdString();
            sonuc = yanBankaDosyasiHazirla(kurumSatiriOku(kabuk_.bordro(), kabuk_.KurumKlasoru()).banka,
                                           kabuk_.parametreler(), h, bs, qx::bugun());
        }
        bool uzerineYaz = false;
        if (!dosyaYazilabilirMi(this, klasor.toStdString() / std::filesystem::path(sonuc.dosyaAdi),
                                uzerineYaz))
            return;
        yol = bankaDosyasiKaydet(klasor.toStdString(), sonuc.dosyaAdi, sonuc.dosya.icerik, uzerineYaz);
        // The total is held in kuruş and divided by 100 for display, so 123456 kuruş shows as
        // 1,234.56 TL.
        QMessageBox::information(
            this, windowTitle(),
            QStringLiteral("Banka dosyası yazıldı (%1):\n%2\n\n%3 kayıt, toplam %4 TL")
                .arg(u(duzenAdi(sonuc.duzen)), u(yol.string()))
                .arg(sonuc.dosya.kayitSayisi)
                .arg(u(SayiBicimle("#,##0.00", static_cast<double>(sonuc.dosya.toplamKurus) / 100.0))));
    } catch (const std::exception& e) {
        uyar(e);
    }
}

// The payment order description is written first; if that throws, the warning is shown and the
// payment order screen does not open.
void YanBordroDialogu::nakitFisi() {
    try {
        yanOdemeEmriAciklamasiYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), bordro_);
    } catch (const std::exception& e) {
        uyar(e);
        return;
    }
    // The payment order screen of the payroll's range: header, lines, balance, print.
    OdemeEmriEkrani::ac(kabuk_, yanOdemeEmriTuru(bordro_), false, this);
}

}  // namespace qx::ui
