/*
 * Runs the temporary or permanent duty travel allowance dialog for one person in the selected
 * month and year: boxes for the person and the authorising official, a grid of the month's lines,
 * a statement sentence, and the show, print and payment order commands. Lines are read from the
 * store when the dialog is built. Each accepted cell goes through alanYaz into satirlar_, then
 * yollukSatirlariniHesapla recomputes every line and yollukSatirlariniKaydet writes the whole set
 * back. The grid is then redrawn from satirlar_, with dolduruluyor_ set so the cellChanged signals
 * the code raises itself are ignored. Showing or printing also writes the cash lines.
 */
#include "ui/travel/YollukEkrani.h"

#include <algorithm>
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/SayiBicim.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "travel/GundelikTablosu.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/vouchers/OdemeEmriEkrani.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx::ui {

namespace {

// Converts a core std::string to QString, reading its bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Column captions of the grid.
QString baslik(const std::string& alan) {
    // Built once on first use; a field name missing from the map is shown as the caption
    // unchanged, so a field "X" gets the header "X".
    static const std::map<std::string, const char*> b = {
        {"Tarih", "Yolculuk ve Oturma Tarihleri"},
        {"NeredenNereye", "Nereden Nereye"},
        {"GidisSaati", "Gidiş"},
        {"DonusSaati", "Dönüş"},
        {"Gun", "Gün"},
        {"GunlukUcreti", "Bir Günlüğü"},
        {"GunUcretTutari", "Gündelik Tutarı"},
        {"Cesidi", "Taşıtın Çeşidi"},
        {"YolGideri", "Taşıt Gideri"},
        {"Cinsi", "Döviz"},
        {"DovizKuru", "Kuru"},
        {"ToplamGider", "Toplam"},
        {"Adisoyadi", "Adı Soyadı"},
        {"AkrabaDerecesi", "Akrabalık"},
        {"SabitUnsur", "Sabit Unsur"},
        {"Mesafe", "Mesafe"},
        {"MesafeTutari", "Değişken Unsur"}};
    const auto i = b.find(alan);
    return i == b.end() ? q(alan) : QString::fromUtf8(i->second);
}

// The day count column takes digits, "/" and blanks only.
class GunTemsilcisi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The validator is attached only when the default editor is a QLineEdit; its parent is the
    // editor, so it is destroyed with it. Up to five characters of digits, "/" and blanks: "3" and
    // "1/2" are accepted, "12 / 3" (six characters) is refused while typing.
    QWidget* createEditor(QWidget* ebeveyn, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        QWidget* w = QStyledItemDelegate::createEditor(ebeveyn, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9/ ]{0,5}")), e));
        }
        return w;
    }
};

// A column that offers its values in a list: the relations (other relations may be typed)
// and the currencies (only those).
class ListeTemsilcisi : public QStyledItemDelegate {
public:
    // The values are copied into a QStringList once; yazilabilir decides whether the combo box
    // also takes free text.
    ListeTemsilcisi(const std::vector<std::string>& degerler, bool yazilabilir, QObject* ebeveyn)
        : QStyledItemDelegate(ebeveyn), yazilabilir_(yazilabilir) {
        for (const auto& d : degerler) degerler_ << QString::fromStdString(d);
    }
    QWidget* createEditor(QWidget* ebeveyn, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* c = new QComboBox(ebeveyn);
        c->addItems(degerler_);
        c->setEditable(yazilabilir_);
        return c;
    }
    // Selects the stored value when it is in the list. Otherwise an editable box shows the stored
    // text, while a fixed box keeps whichever item it already holds, and that item's text is what
    // setModelData writes back.
    void setEditorData(QWidget* w, const QModelIndex& i) const override {
        auto* c = static_cast<QComboBox*>(w);
        const QString m = i.data(Qt::EditRole).toString();
        const int n = c->findText(m);
        if (n >= 0)
            c->setCurrentIndex(n);
        else if (yazilabilir_)
            c->setEditText(m);
    }
    // Writes the text, not the index, so a relation typed into the editable box reaches the model
    // as typed.
    void setModelData(QWidget* w, QAbstractItemModel* model, const QModelIndex& i) const override {
        model->setData(i, static_cast<QComboBox*>(w)->currentText(), Qt::EditRole);
    }

private:
    QStringList degerler_;
    bool yazilabilir_;
};

// Fields filled by the calculation; satirGoster makes their cells read-only and grey, and
// right-aligns them.
bool hesaplanan(const std::string& a) {
    return a == "GunUcretTutari" || a == "ToplamGider" || a == "SabitUnsur" ||
           a == "MesafeTutari" || a == "GunlukUcreti";
}

// Makes a line edit with the given entry mode; free text unless told otherwise.
EditQX* kutu(QWidget* ebeveyn, giris::GirisSekli s = giris::GirisSekli::Serbest) {
    auto* k = new EditQX(ebeveyn);
    k->setGirisSekli(s);
    return k;
}

}  // namespace

// Reads the period, prepares the travel table for this kind, then reads the person, the
// institution and the month's lines, in that order, before any widget exists.
YollukEkrani::YollukEkrani(Kabuk& kabuk, YollukTuru tur, int64_t perKodu, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), tur_(tur), perKodu_(perKodu) {
    const bool gecici = tur == YollukTuru::Gecici;
    setWindowTitle(gecici ? QStringLiteral("Geçici Görev Yolluğu")
                          : QStringLiteral("Sürekli Görev Yolluğu"));
    // Dereferences the period without a check, so a period must be selected before the dialog
    // opens.
    const auto& d = *kabuk_.donem();
    ay_ = d.SeciliAy;
    yil_ = d.SeciliYil;
    Depo& veri = kabuk_.veri();
    yollukTablosunuHazirla(veri, tur_);
    kisi_ = yollukKisisiOku(veri, yil_, perKodu_);
    const YollukKurumu kurum = yollukKurumuOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
    daireAdi_ = kurum.DaireAdi;
    satirlar_ = yollukSatirlariniOku(veri, tur_, perKodu_, ay_, yil_);

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    ana->addLayout(ust);
    adSoyad_ = kutu(this);
    adSoyad_->setText(q(kisi_.adSoyad()));
    unvan_ = kutu(this);
    unvan_->setText(q(kisi_.Gorevi));
    kadro_ = kutu(this);
    kadro_->setText(q(kisi_.kadro()));
    gundelik_ = kutu(this, giris::GirisSekli::Sayi);
    gundelik_->setOndalik(2);
    gundelik_->setSinirlar(0, 100000);
    yetkiliAdi_ = kutu(this);
    yetkiliAdi_->setText(q(kurum.PerBirYet));
    yetkiliUnvani_ = kutu(this);
    yetkiliUnvani_->setText(q(kurum.PerBirYetGor));
    // r is the current grid row, shared by reference with satir, which puts the label at column
    // sutun and the box at sutun + 1. The left pair uses columns 0–1, the right pair 2–3, and the
    // caller advances r between rows.
    int r = 0;
    auto satir = [&](const char* etiket, QWidget* w, int sutun = 0) {
        ust->addWidget(new QLabel(QString::fromUtf8(etiket), this), r, sutun);
        ust->addWidget(w, r, sutun + 1);
    };
    satir("Adı SoyAdı", adSoyad_);
    satir("Birim Yetkilisi", yetkiliAdi_, 2);
    ++r;
    satir("Ünvanı", unvan_);
    satir("Yetkilinin Ünvanı", yetkiliUnvani_, 2);
    ++r;
    satir("Aylık Kadro Derecesi ve EkGöstergesi", kadro_);
    // The advance, appointment date, "spouse working" and the old/new post boxes are created only
    // for the permanent kind, and the treatment box and duty place only for the temporary one.
    // Later code either checks those pointers or picks them by tur_.
    if (!gecici) {
        avans_ = kutu(this);
        satir("Önceden Avans Almışsa Aldığı Muhasebe Birimi ve Tarihi", avans_, 2);
    }
    ++r;
    satir("Gündeliği", gundelik_);
    if (!gecici) {
        atama_ = kutu(this, giris::GirisSekli::Tarih);
        satir("Atama Tarihi", atama_, 2);
    }
    ++r;
    kaynak_ = new QLabel(this);
    kaynak_->setWordWrap(true);
    // Spans all four columns under the boxes.
    ust->addWidget(kaynak_, r, 0, 1, 4);
    ++r;

    // "Gündeliği": the stored rate, then the year's published rate of the band; a rate the
    // clerk types is never replaced.
    const YollukGundeligi g = yollukGundeligi(yil_, kisi_, std::nullopt, satirlar_);
    // Starts the box from the stored rate, or the year's rate, when there is one; otherwise it
    // stays empty.
    if (g.tutar) gundelik_->setGirilenSayi(*g.tutar);
    // Looked up separately only to tell the clerk where the table rate comes from, with the amount
    // in "#,0.00" form, or to ask for it to be typed when the band is missing from the table.
    const GundelikSecimi gs = gundelikBul(yil_, kisi_.MaDerece, kisi_.MaEkGosterge);
    kaynak_->setText(
        gs.tutar ? QStringLiteral("%1 gündeliği (%2): %3  —  %4")
                       .arg(gs.tabloYili)
                       .arg(q(gs.bant), q(SayiBicimle("#,0.00", *gs.tutar)), q(gs.kaynak))
                 : QStringLiteral("%1 gündeliği (%2) tabloda yok: gündeliği elle yazınız.")
                       .arg(yil_)
                       .arg(q(gs.bant)));
    // A new rate changes every line's computed values, so all lines are recomputed and saved.
    connect(gundelik_, &EditQX::birakildi, this, [this] {
        hepsiniHesapla();
        kaydet();
    });

    auto* kutular = new QHBoxLayout;
    ana->addLayout(kutular);
    if (gecici) {
        tedavi_ = new QCheckBox(QStringLiteral("Bu Bordro Tedavi Yolluğu için yapılacaktır."), this);
        kutular->addWidget(tedavi_);
    } else {
        esiCalisiyor_ = new QCheckBox(QStringLiteral("Eşi Çalışıyor"), this);
        kutular->addWidget(esiCalisiyor_);
        // Recomputes and saves on each toggle, since hepsiniHesapla passes this box's state to the
        // calculation.
        connect(esiCalisiyor_, &QCheckBox::toggled, this, [this] {
            hepsiniHesapla();
            kaydet();
        });
    }
    damga_ = new QCheckBox(QStringLiteral("Damga Vergisi Kesilsin"), this);
    // Checked by default. It is read only when the statement or the cash lines are produced, not
    // when the lines are saved.
    damga_->setChecked(true);
    kutular->addWidget(damga_);
    kutular->addStretch();

    // The grid columns are the kind's input fields followed by its computed ones: two extra for
    // temporary, four for permanent. A column's index is its position in sutunlar_, which
    // hucreDegisti uses to find the field name.
    sutunlar_ = girisAlanlari(tur_);
    for (const char* a : gecici ? std::vector<const char*>{"GunUcretTutari", "ToplamGider"}
                                : std::vector<const char*>{"GunUcretTutari", "SabitUnsur",
                                                           "MesafeTutari", "ToplamGider"})
        sutunlar_.push_back(a);
    izgara_ = new QTableWidget(0, static_cast<int>(sutunlar_.size()), this);
    QStringList basliklar;
    for (const auto& a : sutunlar_) basliklar << baslik(a);
    izgara_->setHorizontalHeaderLabels(basliklar);
    izgara_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    izgara_->horizontalHeader()->setStretchLastSection(true);
    izgara_->setContextMenuPolicy(Qt::CustomContextMenu);
    izgara_->setToolTip(QStringLiteral(
        "Kaydı Silmek için   Sağ Fare tuşuna basınız. Her  bilgi değişikliğinde  Enter  tuşuna "
        "da basınız."));
    // Only "Bu Kaydı Sil" deletes, and it deletes the grid's current row; "Vazgeç" and closing the
    // menu do nothing.
    connect(izgara_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        QAction* sil = m.addAction(QStringLiteral("Bu Kaydı Sil"));
        m.addAction(QStringLiteral("Vazgeç"));
        if (m.exec(izgara_->viewport()->mapToGlobal(p)) == sil) kayitSil();
    });
    // setItem raises cellChanged as well, which is why every filling of the grid sets
    // dolduruluyor_ first.
    connect(izgara_, &QTableWidget::cellChanged, this, &YollukEkrani::hucreDegisti);
    // The delegates are parented to the grid. Day counts get the character filter, relations a
    // list that also accepts typing, and currencies a fixed list.
    for (std::size_t c = 0; c < sutunlar_.size(); ++c) {
        const int k = static_cast<int>(c);
        if (sutunlar_[c] == "Gun")
            izgara_->setItemDelegateForColumn(k, new GunTemsilcisi(izgara_));
        else if (sutunlar_[c] == "AkrabaDerecesi")
            izgara_->setItemDelegateForColumn(
                k, new ListeTemsilcisi(akrabalikDereceleri(), true, izgara_));
        else if (sutunlar_[c] == "Cinsi")
            izgara_->setItemDelegateForColumn(k, new ListeTemsilcisi(dovizCinsleri(), false, izgara_));
    }
    ana->addWidget(izgara_, 1);
    auto* ipucu = new QLabel(izgara_->toolTip(), this);
    ana->addWidget(ipucu);

    // The statement sentence with its boxes.
    auto* cumleSatiri = new QHBoxLayout;
    ana->addLayout(cumleSatiri);
    // The box's width follows its text: the larger of the core's width for the text and the text's
    // pixel width in this font plus 16. An empty box starts at the core's width for "".
    auto kutuyaSigdir = [](EditQX* k) {
        QObject::connect(k, &QLineEdit::textChanged, k, [k](const QString& m) {
            // Never narrower than the text in this screen's font.
            k->setFixedWidth(std::max(yollukKutuGenisligi(m.toStdString()),
                                      k->fontMetrics().horizontalAdvance(m) + 16));
        });
        k->setFixedWidth(yollukKutuGenisligi(""));
    };
    if (gecici) {
        gorevYeri_ = kutu(this, giris::GirisSekli::IlkHarfBuyuk);
        kutuyaSigdir(gorevYeri_);
        cumleSatiri->addWidget(new QLabel(QStringLiteral("Yukarıda belirtilen tarih/saatler arasında"), this));
        cumleSatiri->addWidget(gorevYeri_);
        // The duty place starts from the first line's route, only when there is a line.
        if (!satirlar_.empty()) gorevYeri_->setText(q(satirlar_.front().NeredenNereye));
    } else {
        eskiGorev_ = kutu(this, giris::GirisSekli::IlkHarfBuyuk);
        yeniGorev_ = kutu(this, giris::GirisSekli::IlkHarfBuyuk);
        kimin_ = kutu(this);
        for (EditQX* k : {eskiGorev_, yeniGorev_, kimin_}) kutuyaSigdir(k);
        kimin_->setText(adSoyad_->text());
        // The "whose" box copies every change to the name box.
        connect(adSoyad_, &QLineEdit::textChanged, kimin_, &QLineEdit::setText);
        cumleSatiri->addWidget(eskiGorev_);
        cumleSatiri->addWidget(new QLabel(QStringLiteral("'den"), this));
        cumleSatiri->addWidget(yeniGorev_);
        cumleSatiri->addWidget(new QLabel(QStringLiteral("'a atanan"), this));
        cumleSatiri->addWidget(kimin_);
    }
    cumle_ = new QLabel(this);
    cumle_->setWordWrap(true);
    cumleSatiri->addWidget(cumle_, 1);

    auto* dugmeler = new QHBoxLayout;
    ana->addLayout(dugmeler);
    yeni_ = new QPushButton(QStringLiteral("Yeni Kayıt Ekle"), this);
    auto* goster = new QPushButton(QStringLiteral("&Göster"), this);
    auto* yazdir = new QPushButton(QStringLiteral("&Yazdır"), this);
    auto* odeme = new QPushButton(QStringLiteral("Ödeme Emri Belgesi"), this);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    // With no auto-default button, Enter pressed in a box or cell editor does not click a button
    // such as "Kapat".
    for (QPushButton* b : {yeni_, goster, yazdir, odeme, kapat}) {
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    connect(yeni_, &QPushButton::clicked, this, &YollukEkrani::yeniKayit);
    connect(goster, &QPushButton::clicked, this, &YollukEkrani::goster);
    connect(yazdir, &QPushButton::clicked, this, &YollukEkrani::yazdir);
    connect(odeme, &QPushButton::clicked, this, &YollukEkrani::odemeEmri);
    // Closing needs no save step, because each change has already been saved.
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    // A person without a line in the month starts with one new line.
    if (satirlar_.empty()) {
        // The new line is computed and saved before the grid is filled, so the store holds it even
        // if the clerk types nothing.
        satirlar_.push_back(yeniYollukSatiri(tur_, {}, kisi_.adSoyad()));
        hepsiniHesapla();
        kaydet();
    }
    // The grid has at least one row here, so the cursor can go to cell (0, 0).
    dolduruluyor_ = true;
    izgara_->setRowCount(static_cast<int>(satirlar_.size()));
    for (int i = 0; i < izgara_->rowCount(); ++i) satirGoster(i);
    dolduruluyor_ = false;
    cumleGuncelle();
    izgara_->setCurrentCell(0, 0);
    resize(1400, 700);
}

double YollukEkrani::gundelik() const { return gundelik_->girilenSayi(); }

// Restores the previous flag instead of clearing it, so calls made inside a loop that already set
// it leave it set. Each cell gets a new item built from the line's field text.
void YollukEkrani::satirGoster(int satir) {
    const bool onceki = dolduruluyor_;
    dolduruluyor_ = true;
    const YollukSatiri& s = satirlar_[static_cast<std::size_t>(satir)];
    for (int c = 0; c < static_cast<int>(sutunlar_.size()); ++c) {
        const std::string& a = sutunlar_[static_cast<std::size_t>(c)];
        auto* h = new QTableWidgetItem(q(alanMetni(s, a)));
        const bool tutar =
            hesaplanan(a) || a == "YolGideri" || a == "DovizKuru" || a == "Mesafe";
        if (tutar) h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (hesaplanan(a)) {
            h->setFlags(h->flags() & ~Qt::ItemIsEditable);
            h->setBackground(QColor(238, 238, 238));
        }
        izgara_->setItem(satir, c, h);
    }
    dolduruluyor_ = onceki;
}

// Ignored while the code itself fills cells. If alanYaz throws, the message is shown and the
// redraw below puts the stored value back over the refused text. A route typed while the duty
// place is empty also fills the duty place. Afterwards the cursor moves right, e.g. from column 2
// to 3, and stays put on the last column.
void YollukEkrani::hucreDegisti(int satir, int sutun) {
    if (dolduruluyor_) return;
    const std::string& a = sutunlar_[static_cast<std::size_t>(sutun)];
    YollukSatiri& s = satirlar_[static_cast<std::size_t>(satir)];
    try {
        alanYaz(tur_, s, a, izgara_->item(satir, sutun)->text().toStdString());
        if (a == "NeredenNereye" && gorevYeri_ && gorevYeri_->text().trimmed().isEmpty())
            gorevYeri_->setText(q(s.NeredenNereye));
        hepsiniHesapla();
        kaydet();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    dolduruluyor_ = true;
    for (int i = 0; i < izgara_->rowCount(); ++i) satirGoster(i);
    dolduruluyor_ = false;
    cumleGuncelle();
    // Enter moves on to the next column.
    if (sutun + 1 < izgara_->columnCount()) izgara_->setCurrentCell(satir, sutun + 1);
}

// The spouse flag is false for the temporary kind, whose box does not exist. Rows are redrawn only
// when the grid's row count equals the line count. That check is false in the constructor, where
// the grid is still empty, in yeniKayit before the row is added, and in kayitSil before the row is
// removed, so those callers draw the rows themselves.
void YollukEkrani::hepsiniHesapla() {
    const bool esi = esiCalisiyor_ && esiCalisiyor_->isChecked();
    try {
        yollukSatirlariniHesapla(tur_, satirlar_, gundelik(), esi);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    if (izgara_ && izgara_->rowCount() == static_cast<int>(satirlar_.size()))
        for (int i = 0; i < izgara_->rowCount(); ++i) satirGoster(i);
    if (cumle_) cumleGuncelle();
}

// Writes the whole line set for this kind, person, month and year. On failure the message is shown
// and the lines stay in memory as edited.
void YollukEkrani::kaydet() {
    try {
        yollukSatirlariniKaydet(kabuk_.veri(), tur_, perKodu_, ay_, yil_, satirlar_);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// The full sentence is built from the statement and the lines' total, but the boxes placed before
// the label already carry its opening words. The label shows the sentence from the marker on, e.g.
// from "  yapmış" for the temporary kind; if the marker is not found, it shows all of it.
void YollukEkrani::cumleGuncelle() {
    const YollukBildirimi b = bildirim();
    const std::string m = yollukCumlesi(b, yollukToplamlari(satirlar_).ToplamGider);
    // The boxes stand before the label; it shows the rest of the sentence.
    const std::string::size_type i =
        m.find(tur_ == YollukTuru::Gecici ? "  yapmış" : "  ve / aile");
    cumle_->setText(q(i == std::string::npos ? m : m.substr(i)));
}

// The new line is made from the existing lines and the current name, recomputed and saved before
// its grid row exists. Only that row is drawn. For the permanent kind with more than one line, the
// cursor starts in column 1 instead of 0.
void YollukEkrani::yeniKayit() {
    satirlar_.push_back(yeniYollukSatiri(tur_, satirlar_, adSoyad_->text().toStdString()));
    hepsiniHesapla();
    kaydet();
    dolduruluyor_ = true;
    izgara_->setRowCount(static_cast<int>(satirlar_.size()));
    satirGoster(izgara_->rowCount() - 1);
    dolduruluyor_ = false;
    const bool surekli = tur_ == YollukTuru::Surekli && satirlar_.size() > 1;
    izgara_->setCurrentCell(izgara_->rowCount() - 1, surekli ? 1 : 0);
    izgara_->setFocus();
    cumleGuncelle();
}

void YollukEkrani::kayitSil() {
    const int r = izgara_->currentRow();
    // No current row (-1) or a row past the lines does nothing.
    if (r < 0 || r >= static_cast<int>(satirlar_.size())) return;
    // The line is removed and the rest saved before the grid row goes, with the flag set so the
    // removal raises no edit.
    satirlar_.erase(satirlar_.begin() + r);
    hepsiniHesapla();
    kaydet();
    dolduruluyor_ = true;
    izgara_->removeRow(r);
    dolduruluyor_ = false;
    cumleGuncelle();
}

// Gathers the boxes' current text and a copy of the lines. tur_ decides which kind's boxes are
// read; the temporary treatment box and the permanent advance, date and spouse boxes are used
// without a null check because each exists only for its own kind.
YollukBildirimi YollukEkrani::bildirim() const {
    YollukBildirimi b;
    b.tur = tur_;
    b.ay = ay_;
    b.yil = yil_;
    b.adSoyad = adSoyad_->text().toStdString();
    b.unvan = unvan_->text().toStdString();
    b.kadro = kadro_->text().toStdString();
    b.daireAdi = daireAdi_;
    b.gundelik = gundelik_->girilenSayi();
    b.yetkiliAdi = yetkiliAdi_->text().toStdString();
    b.yetkiliUnvani = yetkiliUnvani_->text().toStdString();
    if (tur_ == YollukTuru::Gecici) {
        b.tedavi = tedavi_->isChecked();
        b.gorevYeri = gorevYeri_ ? gorevYeri_->text().toStdString() : "";
    } else {
        b.avans = avans_->text().toStdString();
        b.atamaTarihi = atama_->text().toStdString();
        b.eskiGorev = eskiGorev_ ? eskiGorev_->text().toStdString() : "";
        b.yeniGorev = yeniGorev_ ? yeniGorev_->text().toStdString() : "";
        b.kimin = kimin_ ? kimin_->text().toStdString() : "";
        b.esiCalisiyor = esiCalisiyor_->isChecked();
    }
    b.damgaKesilsin = damga_->isChecked();
    b.satirlar = satirlar_;
    return b;
}

// Builds the summary from the lines, the stamp duty choice, the treatment flag (always false for
// the permanent kind) and a parameter, then writes its cash lines.
void YollukEkrani::nakitYaz() {
    const YollukOzeti oz =
        yollukOzeti(tur_, satirlar_, kabuk_.parametreler().VerIadDamVer, damga_->isChecked(),
                    tedavi_ && tedavi_->isChecked());
    yollukNakitSatirlariniYaz(kabuk_.veri(), oz.nakit);
}

// The preview is modal, so the cash lines are written only after it closes. If building the
// statement throws, nothing is written and the message is shown.
void YollukEkrani::goster() {
    try {
        rapor::Belge belge =
            yollukBildirimiHazirla(bildirim(), kabuk_.parametreler().ParaFormati);
        rapor::OnizlemePenceresi p(std::move(belge), this);
        p.exec();
        nakitYaz();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Prints without a preview, then writes the cash lines, the same as goster.
void YollukEkrani::yazdir() {
    try {
        rapor::yazdir(yollukBildirimiHazirla(bildirim(), kabuk_.parametreler().ParaFormati), this);
        nakitYaz();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// The explanation is stored in the institution's data before the screen opens so that the screen
// can read it. An invalid screen returns without showing anything. The person's name, identity
// number and IBAN are passed to it as the payee.
void YollukEkrani::odemeEmri() {
    try {
        // The explanation is the document's own text; the payee is passed to the document
        // instead of being written over the institution's row.
        odemeEmriAlaniYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), "Aciklama",
                          yollukOdemeEmriAciklamasi(tur_));
        OdemeEmriEkrani e(kabuk_, 5, this);
        if (!e.gecerli()) return;
        e.setIlgili({adSoyad_->text().toStdString(), kisi_.TcKimNo, kisi_.IBanNO});
        e.setWindowState(e.windowState() | Qt::WindowMaximized);
        e.exec();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// The dialog is built inside the try, so a failure while reading its data in the constructor is
// shown as a warning and no dialog opens.
void yollukEkraniAc(Kabuk& kabuk, YollukTuru tur, int64_t perKodu, QWidget* ebeveyn) {
    try {
        YollukEkrani e(kabuk, tur, perKodu, ebeveyn);
        e.setWindowState(e.windowState() | Qt::WindowMaximized);
        e.exec();
    } catch (const std::exception& h) {
        QMessageBox::warning(ebeveyn, QStringLiteral("Görev Yolluğu"), QString::fromUtf8(h.what()));
    }
}

}  // namespace qx::ui
