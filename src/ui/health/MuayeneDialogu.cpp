/*
 * Builds the co-payment screen on the shared health-screen base: a five-column grid of the month's
 * lines plus one empty row at the bottom where typing a name starts a new line, two co-payment
 * lists and the transfer button. yenile reloads the lines and an identity-number to PerKodu map
 * from the period's personnel table, then rebuilds every row under the dolduruluyor_ guard. Key
 * presses, the institution menu and the amount editor all change a line through degistir, which
 * edits a copy, stores it with MuayeneDuzelt and reloads. A person picked from the search list
 * arrives in kisiyiAl, which fills an existing line or adds one for the screen's month.
 */
#include "ui/health/MuayeneDialogu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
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

// The caller hands the item to the grid with setItem, which then owns it; only the amount column
// is created editable.
QTableWidgetItem* oge(const QString& metin, bool duzenlenir, bool sag = false) {
    auto* o = new QTableWidgetItem(metin);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (duzenlenir) f |= Qt::ItemIsEditable;
    o->setFlags(f);
    if (sag) o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return o;
}

// Strips spaces only, not tabs, from both ends, so "  123 " becomes "123" and identity numbers
// from the lines and the personnel table compare equal.
std::string kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

MuayeneDialogu::MuayeneDialogu(Kabuk& kabukNesnesi, std::function<void(int64_t)> kisiDegisti,
                               QWidget* ebeveyn)
    : SaglikEkrani(kabukNesnesi, AktarimTuru::Muayene, std::move(kisiDegisti), ebeveyn) {
    setWindowTitle(QStringLiteral("Muayene Katılım Payı  Giriş, Düzenleme ve Listeleri"));
    setObjectName(QStringLiteral("TAMuKatPay"));

    tablo_->setColumnCount(5);
    tablo_->setHorizontalHeaderLabels({QStringLiteral("Adı"), QStringLiteral("SoyAdı"),
                                       QStringLiteral("Muayene Olduğu Kurum"),
                                       QStringLiteral("Tedavi Olan"), QStringLiteral("Katılım Payı")});
    tablo_->setColumnWidth(0, 150);
    tablo_->setColumnWidth(1, 150);
    tablo_->setColumnWidth(2, 190);
    tablo_->setColumnWidth(3, 150);
    tablo_->horizontalHeader()->setStretchLastSection(true);
    tablo_->setToolTip(QStringLiteral(
        "Kurum sütununda: 2 = 2.Basamak SK., E = Eğitim Hastanesi, Ü = Üniversite Hastanesi, "
        "Ö = Özel Hastane; F4 ya da çift tıklama: kurum listesi (Eczane dahil).  Tedavi Olan: 1 Kendisi, 2 Eşi, 3 Çocukları, 4 Annesi, 5 Babası, "
        "6 Diğer Yakınları."));
    // The empty bottom row has no line, so a double click there opens nothing.
    connect(tablo_, &QTableWidget::cellDoubleClicked, this, [this](int satir, int sutun) {
        if (sutun == 2 && satir < static_cast<int>(satirlar_.size())) kurumListesi(satir);
    });
    connect(tablo_, &QTableWidget::currentCellChanged, this,
            [this](int satir, int sutun) {
                // The lambda takes the new row and column: any move away from the "Tedavi Olan"
                // cell of the locked line lifts the lock, so returning to it later accepts a
                // character again.
                if (satir != tedaviYazilan_ || sutun != 3) tedaviYazilan_ = -1;
            });
    connect(tablo_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* o) {
        // Skips the signals that yenile's own setItem calls raise, and edits outside the amount
        // column.
        if (dolduruluyor_ || o->column() != 4) return;
        const int satir = o->row();
        const QString metin = o->text();
        // Deferred by a zero timer because payYaz reloads the grid, which replaces the very item
        // whose signal is still being delivered.
        QTimer::singleShot(0, this, [this, satir, metin] { payYaz(satir, metin); });
    });

    auto* listeler = new QMenu(this);
    // The kind is captured by value, so each submenu's builder keeps its own list kind.
    for (KatilimListesiTuru tur : {KatilimListesiTuru::Muayene, KatilimListesiTuru::Eczane})
        listeEkle(listeler,
                  tur == KatilimListesiTuru::Muayene ? QStringLiteral("Muayene Katılım Payı Listesi")
                                                     : QStringLiteral("Eczane Katılım Payı Listesi"),
                  [tur](Depo& v, const ListeKurumu& k, int ay, int yil) {
                      return KatilimPayiListesi(v, k, ay, yil, tur);
                  });

    auto* ust = new QHBoxLayout;
    ust->addStretch(1);
    ust->addWidget(aramaEtiketi_);
    QHBoxLayout* alt = altSatir(listeler, QStringLiteral(
        "Her personelin bu ayki katılım paylarının toplamını maaştan kesilen Kesinti7 alanına yazar."));
    auto* d = new QVBoxLayout(this);
    d->addLayout(ust);
    d->addWidget(tablo_, 1);
    d->addWidget(kisiBilgisi());
    d->addLayout(alt);
    resize(900, 560);

    // With no lines the grid has one row, so the cursor starts on row 0, the empty row.
    yenile();
    // A new line starts in the second column.
    tablo_->setCurrentCell(std::max(0, tablo_->rowCount() - 1), 1);
    tablo_->setFocus();
}

// The cursor is remembered first so it can be put back after the rows are rebuilt.
void MuayeneDialogu::yenile() {
    const int satir = tablo_->currentRow(), sutun = tablo_->currentColumn();
    try {
        satirlar_ = MuayeneSatirlari(kabuk().veri(), donem());
        kimlikler_.clear();
        // Without an open period the map stays empty and every line reports no person; when two
        // rows share an identity number the later one in query order wins.
        if (kabuk().donem()) {
            const SorguSonucu r = kabuk().veri().sorgu(
                "SELECT PerKodu, TcKimNo FROM \"" + kabuk().donem()->PerTabloAdi + "\" P");
            for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
                const std::string tc = kirp(r.deger(i, "TcKimNo").metin());
                if (!tc.empty()) kimlikler_[tc] = r.deger(i, "PerKodu").tamsayi();
            }
        }
    } catch (const std::exception& e) {
        // On a failed read the grid is still rebuilt, holding only the empty row.
        satirlar_.clear();
        hataGoster(e);
    }
    dolduruluyor_ = true;
    const int n = static_cast<int>(satirlar_.size());
    // One row more than there are lines: the last row is the empty one for a new entry.
    tablo_->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const auto& s = satirlar_[i];
        tablo_->setItem(i, 0, oge(q(s.Adi), false));
        tablo_->setItem(i, 1, oge(q(s.SoyAdi), false));
        tablo_->setItem(i, 2, oge(q(s.MuOldKurum), false));
        tablo_->setItem(i, 3,
                        oge(QString::number(s.TedaviOlan) + QStringLiteral("  ") +
                                QString::fromUtf8(tedaviOlanAdi(s.TedaviOlan)),
                            false));
        tablo_->setItem(i, 4, oge(q(SayiBicimle("#,0.00", s.KatilimPayi)), true, true));
    }
    for (int c = 0; c < 5; ++c) tablo_->setItem(n, c, oge(QString(), false));
    dolduruluyor_ = false;
    // The row is clamped to the empty row: a cursor on row 5 after a delete that leaves 4 lines
    // lands on row 4.
    if (satir >= 0) tablo_->setCurrentCell(std::min(satir, n), std::max(0, sutun));
}

// Refuses the empty row and any index outside the lines. The change is made on a copy, so
// satirlar_ is untouched when islem throws; the reload after an error also throws away what the
// editor showed. A next column of 5 or more moves to column 1 of the next line, clamped to the
// empty row.
bool MuayeneDialogu::degistir(int satir, const std::function<void(MuayeneSatiri&)>& islem,
                              int sonrakiSutun) {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return false;
    try {
        MuayeneSatiri s = satirlar_[satir];
        islem(s);
        MuayeneDuzelt(kabuk().veri(), s);
    } catch (const std::exception& e) {
        hataGoster(e);
        yenile();
        return false;
    }
    yenile();
    if (sonrakiSutun >= 5)
        tablo_->setCurrentCell(std::min(satir + 1, tablo_->rowCount() - 1), 1);
    else
        tablo_->setCurrentCell(satir, sonrakiSutun);
    kisiBilgisiniGuncelle();
    return true;
}

bool MuayeneDialogu::kurumTusunaBas(int satir, const QString& tus) {
    // The cursor moves on to the "Tedavi Olan" column once the institution is set.
    return degistir(satir, [&](MuayeneSatiri& s) { kurumTusu(s, tus.toStdString()); }, 3);
}

bool MuayeneDialogu::tedaviYaz(int satir, const QString& metin) {
    // The cursor stays: Enter moves on, so that "12" typed by habit cannot start the
    // co-payment with "2".
    return degistir(satir, [&](MuayeneSatiri& s) { s.TedaviOlan = tedaviOlanCoz(metin.toStdString()); },
                    3);
}

// Parses the amount with ayarSayisiCoz; text that does not parse or is negative is refused with a
// message, while zero is accepted. On success the cursor goes to the next line.
bool MuayeneDialogu::payYaz(int satir, const QString& metin) {
    return degistir(
        satir,
        [&](MuayeneSatiri& s) {
            const auto x = ayarSayisiCoz(metin.toStdString());
            if (!x || *x < 0)
                throw Hata("Katılım payı için yazılan \"" + metin.toStdString() +
                           "\" bir tutar değil (örneğin 5,00 yazınız).");
            s.KatilimPayi = *x;
        },
        5);
}

// Returns true when the key was used here; false lets the base class treat it, which in a person
// column starts a name search.
bool MuayeneDialogu::tus(QKeyEvent* k) {
    const int satir = tablo_->currentRow(), sutun = tablo_->currentColumn();
    const bool satirVar = satir >= 0 && satir < static_cast<int>(satirlar_.size());
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter moves to the next column; after the last, to the next line.
        if (sutun >= 4 || (!satirVar && sutun >= 1))
            tablo_->setCurrentCell(std::min(satir + 1, tablo_->rowCount() - 1), 1);
        else
            tablo_->setCurrentCell(satir, sutun + 1);
        return true;
    }
    if (k->key() == Qt::Key_F4 && sutun == 2 && satirVar) {
        kurumListesi(satir);
        return true;
    }
    const QString t = k->text();
    // Any key on the empty row falls through, so typing there searches for a person instead of
    // editing a line.
    if (t.size() != 1 || !t.at(0).isPrint() || !satirVar) return false;
    // The key counts as used even when the institution key is refused; degistir has already shown
    // the message.
    if (sutun == 2) return kurumTusunaBas(satir, t), true;
    if (sutun == 3) {
        // Only the first character typed counts.
        if (tedaviYazilan_ == satir) return true;
        // The lock is set only on success, so after a refused character the next one is tried.
        if (tedaviYaz(satir, t)) tedaviYazilan_ = satir;
        return true;
    }
    return false;
}

// The modal menu lives on the stack; each action keeps the kind's name by value, since the list
// entry it came from is not kept. It opens under the institution cell.
void MuayeneDialogu::kurumListesi(int satir) {
    // The kinds by name, "Eczane" among them, which has no key of its own.
    QMenu m(this);
    for (const auto& k : MuayeneKurumlari()) {
        const std::string ad = k.ad;
        m.addAction(QString::fromUtf8(k.ad) + QStringLiteral("   (") +
                        q(SayiBicimle("#,0.00", k.katilimPayi)) + QStringLiteral(")"),
                    this, [this, satir, ad] {
                        degistir(satir, [&](MuayeneSatiri& s) { kurumSec(s, ad); }, 3);
                    });
    }
    const QRect r = tablo_->visualItemRect(tablo_->item(satir, 2));
    m.exec(tablo_->viewport()->mapToGlobal(r.bottomLeft()));
}

// A row inside the lines gets the person copied in and is stored; the empty row makes a new line
// stamped with the screen's month and year. The cursor is then set on the row index equal to the
// old line count, in the institution column, so the institution is typed next.
void MuayeneDialogu::kisiyiAl(int satir, Imlec& personel) {
    if (satir < static_cast<int>(satirlar_.size())) {
        MuayeneSatiri s = satirlar_[satir];
        kisiKopyala(s, personel);
        MuayeneDuzelt(kabuk().veri(), s);
    } else {
        MuayeneSatiri s = yeniMuayeneSatiri();
        kisiKopyala(s, personel);
        const SaglikDonemi d = donem();
        s.Ay = d.ay;
        s.Yil = d.yil;
        MuayeneEkle(kabuk().veri(), s);
        satir = static_cast<int>(satirlar_.size());
    }
    yenile();
    tablo_->setCurrentCell(satir, 2);
}

// Returns 0 for the empty row and for an identity number not found in the personnel table; the
// base class clears the person line on 0.
int64_t MuayeneDialogu::satirinKisisi(int satir) const {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return 0;
    auto it = kimlikler_.find(kirp(satirlar_[satir].TCKimlikNO));
    return it == kimlikler_.end() ? 0 : it->second;
}

// The total is looked up by the person's identity number, the same key lines use to find their
// person; the PerKodu argument is not needed here.
double MuayeneDialogu::kisiToplami(int64_t, const Imlec& personel) {
    return MuKatPayTop(kabuk().veri(), personel.metin("TcKimNo"), donem());
}

void MuayeneDialogu::sil(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return;
    MuayeneSil(kabuk().veri(), satirlar_[satir].satirNo);
    yenile();
}

void MuayeneDialogu::hepsiniSil() {
    MuayeneleriSil(kabuk().veri());
    yenile();
}

// A null string for the empty row, so the context menu offers no single-line delete there.
QString MuayeneDialogu::satirAdi(int satir) const {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size())) return QString();
    return q(satirlar_[satir].Adi + " " + satirlar_[satir].SoyAdi);
}

}  // namespace qx::ui
