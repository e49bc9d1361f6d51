/*
 * Runs the payroll's payment order screen for one range of cash lines, described by aralik_. It
 * has three parts: header boxes that are each stored on their own into the institution's record, a
 * grid of lines that is read from the data store and edited one cell at a time, and a footer of
 * totals. The constructor builds everything and then calls yenile, which rereads satirlar_,
 * refills the grid under the dolduruluyor_ guard and updates the totals. hucreDegisti turns a
 * typed cell into a change, stores it and schedules another yenile. goster and yazdir both pass
 * through belgeHazir, which saves the focused header box, builds the document and asks before
 * going on when it is unbalanced. done keeps the screen open while a box holds text the store
 * refused.
 */
#include "ui/vouchers/OdemeEmriEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "foundation/Tarih.h"
#include "foundation/SayiBicim.h"
#include "report/qt/OnizlemePenceresi.h"
#include "ui/robust/Onaylar.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "ui/BeklemeImleci.h"
#include "store/Depo.h"
#include "store/TabloTanimi.h"
#include "ui/EkranTutari.h"
#include "ui/vouchers/BelgeEkraniParcalari.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx::ui {

namespace {

// The captions of the header fields, by field name.
const std::map<std::string, const char*>& alanBasliklari() {
    // The constructor reads this map with at(), so a field name from odemeEmriAlanAdlari with no
    // entry here throws std::out_of_range during construction, and ac shows that as a warning.
    static const std::map<std::string, const char*> m = {
        {"SaymanlikKodu", "Muhasebe Birimi Kodu"},
        {"SaymanlikAdi", "Muhasebe Birimi Adı"},
        {"KurKodu1", "Kurum Kodu I"},
        {"KurKodu2", "Kurum Kodu II"},
        {"KurKodu3", "Kurum Kodu III"},
        {"KurKodu4", "Kurum Kodu IV"},
        {"BirimKodu", "Birimin Kodu"},
        {"KurumAdi", "Kurumun Adı"},
        {"DaireAdi", "Birimin Adı"},
        {"NAdiSoyAdi", "İlgilinin Adı Soyadı / Unvanı"},
        {"NTcVerKimNo", "T.C. Kimlik No / Vergi No"},
        {"NSubeAdi", "Banka Şubesi"},
        {"NBankaHesNo", "Banka Hesap No"},
        {"NVergiDairesi", "Vergi Dairesi"},
        {"TahakMem", "Gerçekleştirme Yetkilisi"},
        {"TahMemGor", "Gerçekleştirme Yetk. Unvanı"},
        {"OdEsBeTuru", "Ödemeye Esas Belgenin Türü"},
        {"OdEsBeTarihi", "Ödemeye Esas Belge Tarihi"},
        {"OdEsBeNosu", "Ödemeye Esas Belge Sayısı"},
        {"OdEsBeTutari", "Ödemeye Esas Belge Tutarı"},
        {"Aciklama", "Açıklama  ve  Ekler"},
        {"ButDaireBas", "Mali Kontrol Yetkilisi"},
        {"ButDaireBasGor", "Mali Kontrol Yetk. Unvanı"},
        {"ItaAmiri", "Harcama Yetkilisi"},
        {"ItaAmirGor", "Harcama Yetk. Unvanı"},
        {"Sayman", "Muhasebe Yetkilisi"},
        {"SaymanGor", "Muhasebe Yetk. Unvanı"},
    };
    return m;
}

// Unlike izgaraTutari, this formats zero as well instead of leaving it blank.
QString para(double x) { return QString::fromStdString(SayiBicimle("#,0.00", x)); }

}  // namespace

// ---- The grid ----

void NakitIzgarasi::sonrakiHucre() {
    // Enter moves right along the row up to Alacak. From Alacak onward it goes to the next row: to
    // Borç when that row already has an account number, otherwise to Sıra. For example, from row 2
    // Alacak, with row 3's Hesap NO "320.01", the cursor lands on (3, Borç).
    const int r = currentRow(), c = currentColumn();
    if (r < 0) return;
    if (c < Alacak) {
        setCurrentCell(r, c + 1);
        return;
    }
    // On the last row Enter stays where it is; no row is added.
    if (r + 1 >= rowCount()) return;
    const QTableWidgetItem* hesap = item(r + 1, HesapNo);
    setCurrentCell(r + 1, hesap && !hesap->text().trimmed().isEmpty() ? Borc : SiraNo);
}

void NakitIzgarasi::keyPressEvent(QKeyEvent* olay) {
    // Only when no editor is open. Enter inside an editor arrives through closeEditor instead.
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) &&
        state() != EditingState) {
        sonrakiHucre();
        return;
    }
    QTableWidget::keyPressEvent(olay);
}

void NakitIzgarasi::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint ipucu) {
    // The item delegate closes an editor with SubmitModelCache when Enter is pressed. Passing
    // NoHint to the base and then calling sonrakiHucre makes Enter after typing move the same way
    // as Enter without typing.
    if (ipucu == QAbstractItemDelegate::SubmitModelCache) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        sonrakiHucre();
        return;
    }
    QTableWidget::closeEditor(editor, ipucu);
}

// ---- The screen ----

OdemeEmriEkrani::OdemeEmriEkrani(Kabuk& kabuk, int tur, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk) {
    // The plain title is set first. For a type with no range the constructor stops here and leaves
    // an empty dialog; ac makes the same check before it builds the screen.
    setWindowTitle(QStringLiteral("  ÖDEME   EMRİ  BELGESİ"));
    const auto a = nakitAraligi(tur);
    if (!a) return;
    aralik_ = *a;
    setWindowTitle(windowTitle() + QStringLiteral("  —  ") + QString::fromUtf8(aralik_.baslik));
    // The focused box in the entry colours of this screen.
    setStyleSheet(QStringLiteral(
        "QLineEdit:focus { background: red; color: yellow; font-weight: bold; }"));

    // Dates and variants.
    auto* ust = new QHBoxLayout;
    const char* tarihAdlari[] = {"Düzenleme Tarihi", "Onay Tarihi", "Muhasebe Tarihi",
                                 "Tahakkuk Tarihi"};
    // All four date buttons start with the placeholder built from today's date. belgeHazirla later
    // passes the buttons' texts on exactly as they stand.
    const QString bos = QString::fromStdString(bosTarihMetni(bugun()));
    for (int i = 0; i < 4; ++i) {
        ust->addWidget(new QLabel(QString::fromUtf8(tarihAdlari[i]) + " :", this));
        auto* d = tarihEtiketi(bos, this);
        tarihler_[static_cast<std::size_t>(i)] = d;
        ust->addWidget(d);
    }
    ust->addStretch();
    const char* cesitAdlari[] = {"Nakit Fişi ( 15-31 Aralık )", "Nakit Fişi (1-14 Ocak )",
                                 "Avans Nakiti"};
    for (int i = 0; i < 3; ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(cesitAdlari[i]), this);
        cesitler_[static_cast<std::size_t>(i)] = k;
        ust->addWidget(k);
        // Checking one box unchecks the others; none checked is the normal document.
        connect(k, &QCheckBox::toggled, this, [this, i](bool acik) {
            if (!acik) return;
            for (int j = 0; j < 3; ++j)
                if (j != i) cesitler_[static_cast<std::size_t>(j)]->setChecked(false);
        });
    }
    // The two year-end variants are offered only for range type 1, while Avans Nakiti is shown for
    // every type.
    cesitler_[0]->setVisible(aralik_.tur == 1);
    cesitler_[1]->setVisible(aralik_.tur == 1);

    // Header fields, three to a row, in their Enter order.
    auto* basliklar = new QGroupBox(QStringLiteral("Belge Bilgileri"), this);
    auto* izgara = new QGridLayout(basliklar);
    izgara->setVerticalSpacing(2);
    const TabloTanimi& sema = kabuk_.bordro().sema("BnSnEdOn.DB");
    const OdemeEmriKurumu kurum = odemeEmriKurumuOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
    int sira = 0;
    for (const char* ad : odemeEmriAlanAdlari()) {
        auto* kutu = new QLineEdit(QString::fromStdString(odemeEmriAlani(kurum, ad)), basliklar);
        kutu->setObjectName(QString::fromUtf8(ad));
        // A box's length is capped by its field size in BnSnEdOn.DB; a field with no size or no
        // schema entry gets no cap.
        if (const AlanTanimi* t = sema.alan(ad); t && t->boyut > 0) kutu->setMaxLength(t->boyut);
        // Enter in a box is handled by eventFilter. Leaving a box stores it through
        // editingFinished.
        kutu->installEventFilter(this);
        connect(kutu, &QLineEdit::editingFinished, this, [this, kutu] { alanKaydet(kutu); });
        kutular_.push_back(kutu);
        alanAdlari_[kutu] = ad;
        // Each field takes two grid columns, caption then box, and three fields share a row. For
        // example, the fifth field (sira 4) lands in row 1, at columns 2 and 3.
        const int satir = sira / 3, sutun = (sira % 3) * 2;
        izgara->addWidget(new QLabel(QString::fromUtf8(alanBasliklari().at(ad)), basliklar), satir,
                          sutun);
        izgara->addWidget(kutu, satir, sutun + 1);
        ++sira;
    }
    // Only the box columns 1, 3 and 5 stretch; the caption columns keep their width.
    for (int s = 1; s < 6; s += 2) izgara->setColumnStretch(s, 1);

    // The lines.
    izgara_ = new NakitIzgarasi(0, NakitIzgarasi::SutunSayisi, this);
    nakitIzgarasiKur(izgara_);
    izgara_->setToolTip(QStringLiteral("  Sağ Fare tuşuna Tıkla ve  Düzenle "));
    // Typing any key starts editing. Enter itself is kept for NakitIzgarasi's own navigation.
    izgara_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // A right click selects the cell and opens its editor; no menu is shown.
    connect(izgara_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = izgara_->indexAt(p);
        if (!i.isValid()) return;
        izgara_->setCurrentIndex(i);
        izgara_->edit(i);
    });
    // The dolduruluyor_ guard in hucreDegisti stops yenile's refills from being treated as typing.
    connect(izgara_, &QTableWidget::itemChanged, this, &OdemeEmriEkrani::hucreDegisti);

    // Totals, sentences, balance, buttons.
    const BelgeAltligi alt = belgeAltligiKur(this);
    // A copy of the label pointers is kept so that toplamlariGoster can rewrite the labels later.
    altlik_ = alt;
    connect(alt.goster, &QPushButton::clicked, this, &OdemeEmriEkrani::goster);
    connect(alt.yazdir, &QPushButton::clicked, this, &OdemeEmriEkrani::yazdir);

    auto* baslik = new QLabel(QStringLiteral("ÖDEME  EMRİ  BELGESİ   —   ") +
                                  QString::fromUtf8(aralik_.baslik),
                              this);
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    baslik->setFont(f);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addWidget(basliklar);
    ana->addWidget(izgara_, 1);
    ana->addLayout(alt.yerlesim);
    resize(1400, 900);

    // The grid and the totals are filled before the screen is first shown.
    yenile();
    if (!kutular_.empty()) kutular_.front()->setFocus();
}

bool OdemeEmriEkrani::ac(Kabuk& kabuk, int tur, bool hemenYazdir, QWidget* ebeveyn) {
    // An unknown type opens nothing, and the caller learns this from the false result.
    if (!nakitAraligi(tur)) return false;
    std::unique_ptr<OdemeEmriEkrani> e;
    try {
        e = std::make_unique<OdemeEmriEkrani>(kabuk, tur, ebeveyn);
    } catch (const std::exception& h) {
        // The institution's row or a table is missing: told, nothing opened.
        QMessageBox::warning(ebeveyn, QStringLiteral("  ÖDEME   EMRİ  BELGESİ"),
                             QString::fromUtf8(h.what()));
        return false;
    }
    // When printing at once the screen is never shown; it is destroyed along with e on return. A
    // true result means the screen was built, not that anything was printed.
    if (hemenYazdir) {
        e->yazdir();
        return true;
    }
    e->setWindowState(e->windowState() | Qt::WindowMaximized);
    e->exec();
    return true;
}

// A linear search over the box-to-name map; returns nullptr when the field has no box.
QLineEdit* OdemeEmriEkrani::alanKutusu(const std::string& alan) const {
    for (const auto& [kutu, ad] : alanAdlari_)
        if (ad == alan) return kutu;
    return nullptr;
}

OdemeEmriCesidi OdemeEmriEkrani::cesit() const {
    // The null checks cover a constructor that returned early. The toggle handler keeps at most
    // one box checked.
    if (cesitler_[0] && cesitler_[0]->isChecked()) return OdemeEmriCesidi::Aralik15_31;
    if (cesitler_[1] && cesitler_[1]->isChecked()) return OdemeEmriCesidi::Ocak1_14;
    if (cesitler_[2] && cesitler_[2]->isChecked()) return OdemeEmriCesidi::Avans;
    return OdemeEmriCesidi::Normal;
}

bool OdemeEmriEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        auto* kutu = qobject_cast<QLineEdit*>(nesne);
        if (kutu && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Enter moves to the next box; from the last one back to the first.
            alanKaydet(kutu);
            const auto it = std::find(kutular_.begin(), kutular_.end(), kutu);
            if (it != kutular_.end()) {
                auto sonraki = std::next(it);
                (sonraki == kutular_.end() ? kutular_.front() : *sonraki)->setFocus();
            }
            // The key is swallowed so that it goes no further into the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void OdemeEmriEkrani::alanKaydet(QLineEdit* kutu) {
    // Only a box that has been typed in since its last store gets written.
    if (!kutu->isModified()) return;
    kutu->setModified(false);
    const std::string& ad = alanAdlari_.at(kutu);
    try {
        const std::string yazilan = odemeEmriAlaniYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), ad,
                                                      kutu->text().toStdString());
        // The box shows the text as it was stored, which can differ from what was typed.
        kutu->setText(QString::fromStdString(yazilan));
    } catch (const std::exception& e) {
        // The typed text stays in the box, so that nothing is lost.
        kutu->setModified(true);
        const QString m = QString::fromUtf8(e.what());
        if (m == bekleyenUyari_) return;  // told once while the message is up
        bekleyenUyari_ = m;
        // The message is shown from a zero-delay timer, outside the key or focus handler that
        // triggered the save. bekleyenUyari_ is cleared once the message is dismissed, so the same
        // error can be reported again later.
        QTimer::singleShot(0, this, [this, m] {
            QMessageBox::warning(this, windowTitle(), m);
            bekleyenUyari_.clear();
        });
    }
}

void OdemeEmriEkrani::yenile() {
    if (!gecerli()) return;
    // The current cell is remembered and restored after the refill if that row still exists. A
    // column of -1, meaning nothing was current, becomes 0.
    const int r = izgara_->currentRow(), c = izgara_->currentColumn();
    try {
        satirlar_ = nakitSatirlariniOku(kabuk_.veri(), aralik_);
    } catch (const std::exception& e) {
        // A failed read empties the grid instead of leaving old lines on screen.
        satirlar_.clear();
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    dolduruluyor_ = true;
    izgara_->setRowCount(static_cast<int>(satirlar_.size()));
    QStringList nolar;
    for (std::size_t i = 0; i < satirlar_.size(); ++i) {
        const NakitSatiri& s = satirlar_[i];
        // The vertical header shows each line's NakitNo rather than its row position.
        nolar << QString::number(s.NakitNo);
        auto* metin = nakitIzgarasiSatiri(izgara_, static_cast<int>(i), s);
        // The text column is made read-only here.
        metin->setFlags(metin->flags() & ~Qt::ItemIsEditable);
    }
    izgara_->setVerticalHeaderLabels(nolar);
    dolduruluyor_ = false;
    if (r >= 0 && r < izgara_->rowCount()) izgara_->setCurrentCell(r, std::max(c, 0));
    toplamlariGoster();
}

void OdemeEmriEkrani::hucreDegisti(QTableWidgetItem* h) {
    if (dolduruluyor_) return;
    const int r = h->row(), c = h->column();
    if (r < 0 || static_cast<std::size_t>(r) >= satirlar_.size()) return;
    // The line's key fields are copied before the edit, because nakitSatiriDegistir finds the line
    // by the old SiraNo, NakitNo and HesapNo, even when the typed cell changes one of them. d
    // starts out empty and carries only the one typed field.
    const NakitSatiri eski = satirlar_[static_cast<std::size_t>(r)];
    NakitSatirDegisikligi d;
    // The line text is the payrolls' to write: its column changes nothing here.
    const std::optional<QString> okunan = nakitHucresiOku(c, h->text(), d, false);
    // nullopt means the column changes nothing, so there is nothing to store and nothing to
    // refresh.
    if (!okunan) return;
    nakitHucresiniKaydet(
        this, *okunan,
        QStringLiteral("Satır %1 (%2): ").arg(eski.NakitNo).arg(QString::fromStdString(eski.BorcAlacTuru)),
        [this, eski, d] {
            nakitSatiriDegistir(kabuk_.veri(), aralik_, eski.SiraNo, eski.NakitNo, eski.HesapNo, d);
        },
        [this] { yenile(); });
}

void OdemeEmriEkrani::toplamlariGoster() {
    NakitToplamlari t;
    try {
        // On failure the error appears in the red balance label, and the other labels keep their
        // earlier values.
        t = nakitToplamlari(kabuk_.veri(), aralik_);
    } catch (const std::exception& e) {
        altlik_.denge->setText(QString::fromUtf8(e.what()));
        altlik_.denge->setVisible(true);
        return;
    }
    altlik_.toplam->setText(QStringLiteral("T O P L A M      Borç :  %1      Alacak :  %2")
                         .arg(para(t.BorcT), para(t.AlacT)));
    altlik_.tahakkuk->setText(QStringLiteral("Tahakkuk  Eden :  ") + para(t.ButceBorcT));
    altlik_.kesinti->setText(QStringLiteral("Kesinti  Toplamı :  ") + para(t.ButceAlacT));
    altlik_.odenecek->setText(QStringLiteral("Ödenmesi  Gereken :  ") + para(t.CekHes()));
    altlik_.tahakkukCumlesi->setText(QString::fromStdString(tahakkukCumlesi(t.ButceBorcT)));
    altlik_.aldimCumlesi->setText(QString::fromStdString(aldimCumlesi(t.CekHes())));
    // An empty warning from the debit and credit totals hides the label.
    dengeGoster(altlik_.denge, dengeUyarisi(t.BorcT, t.AlacT));
}

void OdemeEmriEkrani::setIlgili(const OdemeEmriIlgilisi& ilgili) {
    // The payee is kept for belgeHazirla and written into its three boxes, which then become
    // read-only. A programmatic setText leaves isModified false, so alanKaydet never stores these
    // values into the institution's record.
    ilgili_ = ilgili;
    const std::pair<const char*, const std::string*> kutular[] = {
        {"NAdiSoyAdi", &ilgili.adiSoyadi},
        {"NTcVerKimNo", &ilgili.tcKimlikNo},
        {"NBankaHesNo", &ilgili.bankaHesapNo}};
    for (const auto& [ad, metin] : kutular)
        if (QLineEdit* k = alanKutusu(ad)) {
            k->setText(QString::fromStdString(*metin));
            k->setReadOnly(true);
        }
}

OdemeEmriSonucu OdemeEmriEkrani::belgeHazirla() {
    OdemeEmriSecenekleri s;
    s.tur = aralik_.tur;
    s.cesit = cesit();
    s.bugun = bugun();
    // The four date texts go to the document as written, including an untouched placeholder.
    for (std::size_t i = 0; i < 4; ++i) s.tarihler[i] = tarihler_[i]->text().toStdString();
    s.ilgili = ilgili_;
    return OdemeEmriBelgesiHazirla(kabuk_.bordro(), kabuk_.veri(), kabuk_.KurumKlasoru(), s);
}

void OdemeEmriEkrani::odaktakiAlaniKaydet() {
    // Only a header box is stored. A focused grid editor or button leaves nothing to do.
    if (auto* k = qobject_cast<QLineEdit*>(focusWidget()); k && alanAdlari_.count(k))
        alanKaydet(k);
}

void OdemeEmriEkrani::done(int sonuc) {
    // What was typed last is kept when the screen closes; a text the row refuses keeps the
    // screen open with the reason, instead of being dropped unseen.
    for (QLineEdit* k : kutular_) {
        // Boxes are stored in order. The first box that is still modified afterwards was refused,
        // so it takes the focus and the dialog stays open with its deferred message; the boxes
        // after it are not tried this time.
        alanKaydet(k);
        if (k->isModified()) {
            k->setFocus();
            return;
        }
    }
    QDialog::done(sonuc);
}

bool OdemeEmriEkrani::belgeHazir(OdemeEmriSonucu& o) {
    // A header box still being typed in is stored first, so that the document shows it.
    odaktakiAlaniKaydet();
    try {
        // The wait cursor lasts only while the document is built and is gone before any message
        // box appears.
        BeklemeImleci bekle;
        o = belgeHazirla();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    yenile();  // an account 103 may have been rewritten as 320
    // A document with nothing to pay is reported through kayitYok and is not shown.
    if (o.tutarYok()) {
        kayitYok(this);
        return false;
    }
    // Debit and credit totals are checked on the document just built, not on the grid.
    return dengesizseSor(this, dengeUyarisi(o.borcToplami, o.alacakToplami));
}

void OdemeEmriEkrani::goster() {
    OdemeEmriSonucu o;
    if (!belgeHazir(o)) return;
    // The document is moved into the preview; o.baslik is a separate member, so it is still intact
    // when read on the next line.
    rapor::OnizlemePenceresi p(std::move(o.belge), this);
    p.setWindowTitle(QString::fromStdString(o.baslik));
    p.exec();
}

void OdemeEmriEkrani::yazdir() {
    OdemeEmriSonucu o;
    if (!belgeHazir(o)) return;
    // Printing goes straight to the printer with no preview.
    rapor::yazdir(o.belge, this);
}

}  // namespace qx::ui
