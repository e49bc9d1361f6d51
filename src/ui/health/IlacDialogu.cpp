/*
 * Edits the month's medicine deductions, one line per person and pharmacy, and the pharmacy
 * register, on two stacked pages of one dialog. The main grid mirrors satirlar_, read by
 * IlacKesintileri for donem(), plus one trailing row where a new line is started; a line is
 * created only when a person is taken for that row in kisiyiAl. Every change is written through
 * the store calls and followed by yenile(), which rebuilds the grid from the store while
 * dolduruluyor_ keeps the itemChanged handlers quiet. The pharmacy page shows eczaneListesi_ with
 * a blank row for a new pharmacy; each edited row is stored by EczaneEkle or EczaneDuzelt, and
 * closing the page refills the pharmacy box and the main grid.
 */
#include "ui/health/IlacDialogu.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "health/SaglikListeleri.h"
#include "settings/AyarKaydi.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Cells are always enabled and selectable; only those built with duzenlenir can open an editor,
// which is how yenile() limits typing to the amount column of stored lines.
QTableWidgetItem* oge(const QString& metin, bool duzenlenir) {
    auto* o = new QTableWidgetItem(metin);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (duzenlenir) f |= Qt::ItemIsEditable;
    o->setFlags(f);
    return o;
}

// The pharmacy grid's columns, in the table's order of EczaneBilgisi.
struct EczaneSutunu {
    const char* baslik;
    // A pointer to a string member, so one loop reads or writes every column through e.*alan.
    std::string EczaneBilgisi::*alan;
};
// The entry order is the pharmacy grid's column order: index s picks both the header and the field
// in eczaneleriDoldur and eczaneSatiriniKaydet, whose loops run over these seven entries.
const EczaneSutunu kEczaneSutunlari[] = {
    {"Eczanenin Adı", &EczaneBilgisi::EczaneAdi},   {"Eczacının Adı", &EczaneBilgisi::EczaciAdi},
    {"Vergi Numarası", &EczaneBilgisi::EczVergiNo}, {"Banka Şube Kodu", &EczaneBilgisi::EczBanSubKodu},
    {"Banka Hesap NO", &EczaneBilgisi::EczBanHesNo}, {"Bankanın Adı", &EczaneBilgisi::BankaAdi},
    {"EczKisiNo", &EczaneBilgisi::EczKisiNo},
};

}  // namespace

IlacDialogu::IlacDialogu(Kabuk& kabukNesnesi, std::function<void(int64_t)> kisiDegisti, QWidget* ebeveyn)
    : SaglikEkrani(kabukNesnesi, AktarimTuru::Ilac, std::move(kisiDegisti), ebeveyn) {
    setWindowTitle(QStringLiteral("Eczane Giriş,   İlaç Kesinti Girişi, Düzenleme ve Listeleri"));
    setObjectName(QStringLiteral("TAIlacGir"));

    tablo_->setColumnCount(3);
    tablo_->setHorizontalHeaderLabels({QStringLiteral("Eczane Adı"),
                                       QStringLiteral("İlacı Alanın Soyadını Yazın"),
                                       QStringLiteral("İlaç Kesintisi")});
    tablo_->setColumnWidth(0, 260);
    tablo_->setColumnWidth(1, 300);
    tablo_->horizontalHeader()->setStretchLastSection(true);
    connect(tablo_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* o) {
        // Fills by yenile() and edits outside the amount column are ignored.
        if (dolduruluyor_ || o->column() != 2) return;
        const int satir = o->row();
        const QString metin = o->text();
        // After the editor has closed: storing rebuilds the grid.
        QTimer::singleShot(0, this, [this, satir, metin] { tutarYaz(satir, metin); });
    });
    connect(tablo_, &QTableWidget::currentCellChanged, this, [this](int satir, int, int, int) {
        // The pharmacy box follows the line, so a new line takes the pharmacy of the last.
        if (satir >= 0 && satir < static_cast<int>(satirlar_.size())) {
            // A pharmacy number not in the box gives -1, and the box then keeps its current
            // choice.
            const int i = eczaneSecimi_->findData(QVariant::fromValue<qlonglong>(satirlar_[satir].EEczaneNo));
            if (i >= 0) eczaneSecimi_->setCurrentIndex(i);
        }
    });

    eczaneSecimi_ = new QComboBox(this);
    eczaneSecimi_->setObjectName(QStringLiteral("eczaneSecimi"));
    eczaneSecimi_->setMinimumWidth(260);
    connect(eczaneSecimi_, &QComboBox::currentIndexChanged, this, [this] {
        // The line being typed shows the pharmacy it will take.
        const int yeni = static_cast<int>(satirlar_.size());
        // The typing row exists only once yenile() has run; before that the row-count check finds
        // no cell and nothing is written.
        if (QTableWidgetItem* o = yeni < tablo_->rowCount() ? tablo_->item(yeni, 0) : nullptr)
            o->setText(eczaneSecimi_->currentText());
    });
    // activated fires only on the clerk's own choice, unlike currentIndexChanged, which also fires
    // when moving between lines sets the box, so browsing lines never rewrites a pharmacy.
    connect(eczaneSecimi_, &QComboBox::activated, this, [this] {
        // Choosing a pharmacy on a line's pharmacy cell changes that line's pharmacy.
        const int satir = tablo_->currentRow();
        if (tablo_->currentColumn() != 0 || satir < 0 || satir >= static_cast<int>(satirlar_.size()))
            return;
        try {
            IlacKesintisiDuzelt(kabuk().veri(), kabuk().bordro(), satirlar_[satir].satirNo,
                                seciliEczane(), nullptr, std::nullopt);
        } catch (const std::exception& e) {
            hataGoster(e);
        }
        // The grid is rebuilt even after a failure, so the cell shows the stored pharmacy again,
        // and the cursor goes back to the same line's pharmacy cell.
        yenile();
        tablo_->setCurrentCell(satir, 0);
    });
    auto* eczaneDugmesi = new QPushButton(QStringLiteral("Eczane Bilgisi   Ekle / Düzelt"), this);
    eczaneDugmesi->setObjectName(QStringLiteral("eczaneBilgisi"));
    connect(eczaneDugmesi, &QPushButton::clicked, this, &IlacDialogu::eczaneleriGoster);

    auto* listeler = new QMenu(this);
    listeEkle(listeler, QStringLiteral("Eczane Ödeme Listesi ( Ek 2      )"),
              [](Depo& v, const ListeKurumu& k, int ay, int yil) {
                  return EczaneOdemeListesi(v, k, ay, yil, EczaneListesiTuru::Ek2);
              },
              QStringLiteral("Her ay iki nüsha yazdırılır."));
    listeEkle(listeler, QStringLiteral("Eczane Ödeme Listesi ( Ek 2 - D)"),
              [](Depo& v, const ListeKurumu& k, int ay, int yil) {
                  return EczaneOdemeListesi(v, k, ay, yil, EczaneListesiTuru::Ek2D);
              });
    struct KisiListesi {
        const char* baslik;
        KisiListesiSirasi sira;
    };
    for (const KisiListesi& l :
         {KisiListesi{"Eczane Sıralı Kesinti Listesi", KisiListesiSirasi::Eczane},
          KisiListesi{"Personel İsim  Sıralı Kesinti Listesi", KisiListesiSirasi::Isim},
          KisiListesi{"Personel SoyAd  Sıralı Kesinti Listesi", KisiListesiSirasi::Soyad}}) {
        // The list order is copied into a local so that the lambda holds the value, not the loop
        // element, which belongs to a temporary initializer list that ends with the loop.
        const KisiListesiSirasi sira = l.sira;
        listeEkle(listeler, QString::fromUtf8(l.baslik),
                  [sira](Depo& v, const ListeKurumu& k, int ay, int yil) {
                      return KisiKesintiListesi(v, k, ay, yil, sira);
                  });
    }
    eczaneDugmesi->setAutoDefault(false);

    auto* anaSayfa = new QWidget(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Eczane :"), anaSayfa));
    ust->addWidget(eczaneSecimi_);
    ust->addWidget(eczaneDugmesi);
    ust->addStretch(1);
    ust->addWidget(aramaEtiketi_);
    QHBoxLayout* alt = altSatir(listeler, QStringLiteral(
        "Her personelin bu ayki ilaç kesintilerinin toplamını maaştan kesilen Kesinti6 alanına yazar."));
    auto* d = new QVBoxLayout(anaSayfa);
    d->setContentsMargins(0, 0, 0, 0);
    d->addLayout(ust);
    d->addWidget(tablo_, 1);
    d->addWidget(kisiBilgisi());
    d->addLayout(alt);

    // The pharmacy grid, over the whole window while it is open.
    auto* eczaneSayfasi = new QWidget(this);
    eczaneler_ = new QTableWidget(eczaneSayfasi);
    eczaneler_->setObjectName(QStringLiteral("eczaneler"));
    eczaneler_->setColumnCount(7);
    QStringList basliklar;
    for (const auto& s : kEczaneSutunlari) basliklar << QString::fromUtf8(s.baslik);
    eczaneler_->setHorizontalHeaderLabels(basliklar);
    eczaneler_->setColumnWidth(0, 200);
    eczaneler_->setColumnWidth(1, 170);
    eczaneler_->setColumnWidth(5, 170);
    // Tab then moves the focus out of the grid instead of across its cells.
    eczaneler_->setTabKeyNavigation(false);
    connect(eczaneler_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* o) {
        if (dolduruluyor_) return;
        const int satir = o->row();
        // The save is deferred because eczaneSatiriniKaydet rebuilds every item, including the one
        // whose change is being signalled.
        QTimer::singleShot(0, this, [this, satir] { eczaneSatiriniKaydet(satir); });
    });
    auto* tamam = new QPushButton(QStringLiteral("TAMAM"), eczaneSayfasi);
    tamam->setObjectName(QStringLiteral("eczaneTamam"));
    tamam->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, &IlacDialogu::eczaneleriKapat);
    auto* ed = new QVBoxLayout(eczaneSayfasi);
    ed->setContentsMargins(0, 0, 0, 0);
    ed->addWidget(eczaneler_, 1);
    auto* edAlt = new QHBoxLayout;
    edAlt->addStretch(1);
    edAlt->addWidget(tamam);
    ed->addLayout(edAlt);

    // Page 0 is the deductions, page 1 the pharmacies; eczaneleriGoster and eczaneleriKapat switch
    // by these indexes.
    sayfalar_ = new QStackedWidget(this);
    sayfalar_->addWidget(anaSayfa);
    sayfalar_->addWidget(eczaneSayfasi);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(sayfalar_);
    resize(900, 560);

    // The box is filled first because yenile() writes its current text into the typing row.
    eczaneSeciminiDoldur();
    yenile();
    // The cursor starts on the typing row's person column: with 3 lines there are 4 rows and it
    // lands on row 3.
    tablo_->setCurrentCell(std::max(0, tablo_->rowCount() - 1), 1);
    tablo_->setFocus();
}

void IlacDialogu::eczaneSeciminiDoldur() {
    // The previous choice is kept by pharmacy number across the refill; when it is gone, the first
    // pharmacy added stays chosen, as an empty combo box selects its first added item.
    const qlonglong onceki = eczaneSecimi_->currentData().toLongLong();
    eczaneSecimi_->clear();
    try {
        eczaneListesi_ = Eczaneler(kabuk().bordro());
    } catch (const std::exception& e) {
        // On failure the list is emptied so the box shows nothing stale.
        eczaneListesi_.clear();
        hataGoster(e);
    }
    for (const auto& e : eczaneListesi_)
        eczaneSecimi_->addItem(q(e.EczaneAdi), QVariant::fromValue<qlonglong>(e.EczaneNo));
    const int i = eczaneSecimi_->findData(QVariant::fromValue(onceki));
    if (i >= 0) eczaneSecimi_->setCurrentIndex(i);
}

int64_t IlacDialogu::seciliEczane() const {
    // 0 means no pharmacy; kisiyiAl refuses to add a line for any value of 0 or less.
    return eczaneSecimi_->currentIndex() < 0 ? 0 : eczaneSecimi_->currentData().toLongLong();
}

void IlacDialogu::yenile() {
    const int satir = tablo_->currentRow(), sutun = tablo_->currentColumn();
    try {
        satirlar_ = IlacKesintileri(kabuk().veri(), kabuk().bordro(), donem());
    } catch (const std::exception& e) {
        satirlar_.clear();
        hataGoster(e);
    }
    dolduruluyor_ = true;
    // One row more than the lines, for typing a new one.
    tablo_->setRowCount(static_cast<int>(satirlar_.size()) + 1);
    for (int i = 0; i < static_cast<int>(satirlar_.size()); ++i) {
        const auto& s = satirlar_[i];
        // A line with an empty EczaneAdi shows EEczaneAdi in parentheses instead.
        tablo_->setItem(i, 0, oge(s.EczaneAdi.empty() ? q("(" + s.EEczaneAdi + ")") : q(s.EczaneAdi), false));
        tablo_->setItem(i, 1, oge(q(s.AdiSoyAdi()), false));
        auto* t = oge(q(SayiBicimle("#,0.00", s.IlacTutari)), true);
        t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tablo_->setItem(i, 2, t);
    }
    // The last row is where a new line is typed.
    const int yeni = static_cast<int>(satirlar_.size());
    tablo_->setItem(yeni, 0, oge(eczaneSecimi_->currentText(), false));
    tablo_->setItem(yeni, 1, oge(QString(), false));
    // The typing row's amount is read-only; its amount editor opens from kisiyiAl once the person
    // has been taken and the line stored.
    tablo_->setItem(yeni, 2, oge(QString(), false));
    dolduruluyor_ = false;
    // The old position is clamped: if the cursor was on row 4 and only 3 lines remain, it goes to
    // row 3; a column of -1 becomes 0.
    if (satir >= 0) tablo_->setCurrentCell(std::min(satir, yeni), std::max(0, sutun));
}

bool IlacDialogu::tutarYaz(int satir, const QString& metin) {
    // The row was captured before the deferral, so one past the lines, the typing row, is ignored.
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return false;
    const auto tutar = ayarSayisiCoz(metin.toStdString());
    try {
        // A text that does not parse or is negative is refused; zero is accepted.
        if (!tutar || *tutar < 0)
            throw Hata("İlaç kesintisi için yazılan \"" + metin.toStdString() +
                       "\" bir tutar değil (örneğin 184,60 yazınız).");
        IlacKesintisiDuzelt(kabuk().veri(), kabuk().bordro(), satirlar_[satir].satirNo, std::nullopt,
                            nullptr, *tutar);
    } catch (const std::exception& e) {
        hataGoster(e);
        // Rebuilding puts the stored amount back into the cell, and the cursor returns to it.
        yenile();
        tablo_->setCurrentCell(satir, 2);
        return false;
    }
    yenile();
    // Enter in the amount column goes on to the next line, in the same column.
    tablo_->setCurrentCell(std::min(satir + 1, tablo_->rowCount() - 1), 2);
    kisiBilgisiniGuncelle();
    return true;
}

bool IlacDialogu::tus(QKeyEvent* k) {
    // Returns true only for Return or Enter, each of which is handled here.
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    const int satir = tablo_->currentRow(), sutun = tablo_->currentColumn();
    if (sutun == 0) {
        tablo_->setCurrentCell(satir, 1);
    } else if (sutun == 1) {
        // On the typing row Enter stays on the person column, since an amount needs a stored line
        // first.
        if (satir < static_cast<int>(satirlar_.size())) tablo_->setCurrentCell(satir, 2);
    } else {
        tablo_->setCurrentCell(std::min(satir + 1, tablo_->rowCount() - 1), 2);
    }
    return true;
}

void IlacDialogu::kisiyiAl(int satir, Imlec& personel) {
    // On a stored line only the person is changed.
    if (satir < static_cast<int>(satirlar_.size())) {
        IlacKesintisiDuzelt(kabuk().veri(), kabuk().bordro(), satirlar_[satir].satirNo, std::nullopt,
                            &personel, std::nullopt);
    } else {
        if (seciliEczane() <= 0)
            throw Hata("Önce eczaneyi seçiniz; eczane yoksa \"Eczane Bilgisi   Ekle / Düzelt\" ile ekleyiniz.");
        // The new line starts with amount 0 in the current period; failures propagate to the
        // caller as exceptions.
        IlacKesintisiEkle(kabuk().veri(), kabuk().bordro(), seciliEczane(), personel, 0, donem());
        // The cursor goes to the old line count, where the rebuilt grid is taken to show the added
        // line, and its amount editor opens.
        satir = static_cast<int>(satirlar_.size());
    }
    yenile();
    tablo_->setCurrentCell(satir, 2);
    tablo_->editItem(tablo_->item(satir, 2));
}

int64_t IlacDialogu::satirinKisisi(int satir) const {
    // The typing row and any row out of range give 0.
    return satir >= 0 && satir < static_cast<int>(satirlar_.size()) ? satirlar_[satir].EPerKodu : 0;
}

double IlacDialogu::kisiToplami(int64_t perKodu, const Imlec&) {
    // The total is read from the store by person code and period; the cursor is not used.
    return IlacToplami(kabuk().veri(), perKodu, donem());
}

void IlacDialogu::sil(int satir) {
    // The typing row has no stored line, so deleting it does nothing.
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return;
    IlacKesintisiSil(kabuk().veri(), satirlar_[satir].satirNo);
    yenile();
}

void IlacDialogu::hepsiniSil() {
    IlacKesintileriniSil(kabuk().veri());
    yenile();
}

QString IlacDialogu::satirAdi(int satir) const {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return QString();
    return q(satirlar_[satir].AdiSoyAdi());
}

void IlacDialogu::eczaneleriGoster() {
    // The page is filled from eczaneListesi_ as last read by eczaneSeciminiDoldur, without reading
    // the register again.
    eczaneleriDoldur();
    sayfalar_->setCurrentIndex(1);
    eczaneler_->setCurrentCell(0, 0);
    eczaneler_->setFocus();
}

void IlacDialogu::eczaneleriKapat() {
    // An open cell editor hands over its text when it loses the focus; the row is then
    // stored at once rather than after the grid has gone.
    eczaneler_->setFocus();
    // The flag stops the committed editor's itemChanged from queuing a second, deferred save; the
    // row is saved directly below instead.
    dolduruluyor_ = true;
    QApplication::processEvents();
    dolduruluyor_ = false;
    // A row that cannot be stored keeps the grid open with what the clerk typed.
    if (!eczaneSatiriniKaydet(eczaneler_->currentRow(), true)) return;
    sayfalar_->setCurrentIndex(0);
    eczaneSeciminiDoldur();
    yenile();
    tablo_->setFocus();
}

void IlacDialogu::eczaneleriDoldur() {
    dolduruluyor_ = true;
    // All cells, including the blank last row, are editable.
    eczaneler_->setRowCount(static_cast<int>(eczaneListesi_.size()) + 1);
    for (int i = 0; i <= static_cast<int>(eczaneListesi_.size()); ++i)
        for (int s = 0; s < 7; ++s) {
            const QString metin = i < static_cast<int>(eczaneListesi_.size())
                                      ? q(eczaneListesi_[i].*(kEczaneSutunlari[s].alan))
                                      : QString();
            eczaneler_->setItem(i, s, oge(metin, true));
        }
    dolduruluyor_ = false;
}

bool IlacDialogu::eczaneSatiriniKaydet(int satir, bool kapanirken) {
    // Returns false only when the store refuses the row; rows out of range and rows with nothing
    // to store count as done.
    if (satir < 0 || satir >= eczaneler_->rowCount()) return true;
    EczaneBilgisi e;
    const bool yeni = satir >= static_cast<int>(eczaneListesi_.size());
    // Starting from the loaded record keeps its fields that have no column, such as EczaneNo.
    if (!yeni) e = eczaneListesi_[satir];
    for (int s = 0; s < 7; ++s) {
        const QTableWidgetItem* o = eczaneler_->item(satir, s);
        e.*(kEczaneSutunlari[s].alan) = o ? o->text().trimmed().toStdString() : std::string();
    }
    // A new row is stored once it has a name; the clerk may type the other cells first.
    if (yeni && e.EczaneAdi.empty()) {
        bool bos = true;
        for (const auto& s : kEczaneSutunlari) bos = bos && (e.*(s.alan)).empty();
        // While editing, a nameless new row waits; on closing, a fully blank row is still skipped,
        // but one with any typed cell is stored.
        if (bos || !kapanirken) return true;
    }
    try {
        if (yeni)
            EczaneEkle(kabuk().bordro(), e);
        else
            EczaneDuzelt(kabuk().bordro(), e);
    } catch (const std::exception& h) {
        // The row keeps what was typed, so that the clerk mends it rather than types it again.
        hataGoster(h);
        return false;
    }
    const int sutun = eczaneler_->currentColumn();
    // The box and the grid are rebuilt from the register, so a stored new row becomes a listed
    // pharmacy with a fresh blank row below it, and the cursor returns to the same row and column.
    eczaneSeciminiDoldur();
    eczaneleriDoldur();
    eczaneler_->setCurrentCell(satir, std::max(0, sutun));
    return true;
}

}  // namespace qx::ui
