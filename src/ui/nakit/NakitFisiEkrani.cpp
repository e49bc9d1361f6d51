/*
 * A modal editor for one cash voucher. Header text boxes, four date labels, the table of lines and
 * a per-line flags panel sit above a footer of totals with preview and print buttons. Each box is
 * tied to a store field name through `alanAdlari_` and is written by `alanKaydet` on Enter, on
 * `editingFinished` and when the dialog closes. Line edits, line commands and the stamp rate go
 * through `hesapla`, which recomputes the voucher in the store. `hesapla` then calls `yenile`,
 * which rebuilds `satirlar_`, the table and the footer. `dolduruluyor_` mutes the table's
 * `itemChanged` during rebuilds, and `hataGoster` defers warnings and drops an identical one while
 * the first is still pending.
 */
#include "ui/nakit/NakitFisiEkrani.h"

#include <QCheckBox>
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
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "store/Depo.h"
#include "store/TabloTanimi.h"
#include "ui/BeklemeImleci.h"
#include "ui/EkranTutari.h"
#include "ui/vouchers/BelgeEkraniParcalari.h"
#include "ui/vouchers/OdemeEmriEkrani.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace qx::ui {

namespace {

// Label text for each header field. The constructor uses `at()`, which throws `std::out_of_range`
// for a name from `nakitFisiAlanAdlari` that is missing here.
const std::map<std::string, const char*>& alanBasliklari() {
    static const std::map<std::string, const char*> m = {
        {"SaymanlikKodu", "Muhasebe Birimi Kodu"},
        {"SaymanlikAdi", "Muhasebe Birimi Adı"},
        {"KurK1", "Kurum Kodu I"},
        {"KurK2", "Kurum Kodu II"},
        {"KurK3", "Kurum Kodu III"},
        {"KurK4", "Kurum Kodu IV"},
        {"KurumAdi", "Kurumun Adı"},
        {"BirimKodu", "Birimin Kodu"},
        {"BirimAdi", "Birimin Adı"},
        {"AdiSoyAdi", "İlgilinin Adı Soyadı / Unvanı"},
        {"TCVergiNo", "T.C. Kimlik No / Vergi No"},
        {"BankaSubeAdi", "Banka Şubesi"},
        {"BankaHesNo", "Banka Hesap No"},
        {"VergiDairesi", "Vergi Dairesi"},
        {"TahakMem", "Gerçekleştirme Yetkilisi"},
        {"TahakMemGor", "Gerçekleştirme Yetk. Unvanı"},
        {"VerileEmriNo", "Verilen Emri No"},
        {"GondermeEmriNo", "Gönderme Emri No"},
        {"TeMemur", "Tetkik Eden Memur"},
        {"TeSef", "Tetkik Eden Şef"},
        {"TeMudurYrd", "Muhasebe Yet.Yard."},
        {"OdEsBeTuru", "Ödemeye Esas Belgenin Türü"},
        {"OdEsBeTarihi", "Ödemeye Esas Belge Tarihi"},
        {"OdEsBeNosu", "Ödemeye Esas Belge Sayısı"},
        {"OdEsBeTutari", "Ödemeye Esas Belge Tutarı"},
        {"Aciklama", "Açıklama  ve  Ekler"},
        {"ButceDaireBas", "Mali Kontrol Yetkilisi"},
        {"ButceDaireBasGor", "Mali Kontrol Yetk. Unvanı"},
        {"ItaAmiri", "Harcama Yetkilisi"},
        {"ItaAmiriGor", "Harcama Yetk. Unvanı"},
        {"Sayman", "Muhasebe Yetkilisi"},
        {"SaymanGor", "Muhasebe Yetk. Unvanı"},
    };
    return m;
}

QString para(double x) { return QString::fromStdString(SayiBicimle("#,0.00", x)); }

// The stored text of a header field as its box shows it.
std::string alanMetni(const NakitFisi& f, const std::string& ad) {
    if (ad == "OdEsBeTarihi") return f.OdEsBeTarihi;
    // A zero amount shows as an empty box rather than as a formatted zero.
    if (ad == "OdEsBeTutari") return f.OdEsBeTutari == 0 ? "" : SayiBicimle("#,0.00", f.OdEsBeTutari);
    // The digit after "KurK" selects the element; for example "KurK3" gives `'3' - '1'`, which is
    // index 2.
    if (ad.rfind("KurK", 0) == 0) return f.KurK[static_cast<std::size_t>(ad[4] - '1')];
    // The map is built on each call and points into `f`. A name not listed, such as "DamgaVer",
    // gives empty text.
    const std::map<std::string, const std::string*> m = {
        {"SaymanlikKodu", &f.SaymanlikKodu}, {"SaymanlikAdi", &f.SaymanlikAdi},
        {"KurumAdi", &f.KurumAdi},           {"BirimKodu", &f.BirimKodu},
        {"BirimAdi", &f.BirimAdi},           {"AdiSoyAdi", &f.AdiSoyAdi},
        {"TCVergiNo", &f.TCVergiNo},         {"BankaSubeAdi", &f.BankaSubeAdi},
        {"BankaHesNo", &f.BankaHesNo},       {"VergiDairesi", &f.VergiDairesi},
        {"TahakMem", &f.TahakMem},           {"TahakMemGor", &f.TahakMemGor},
        {"VerileEmriNo", &f.VerileEmriNo},   {"GondermeEmriNo", &f.GondermeEmriNo},
        {"TeMemur", &f.TeMemur},             {"TeSef", &f.TeSef},
        {"TeMudurYrd", &f.TeMudurYrd},       {"OdEsBeTuru", &f.OdEsBeTuru},
        {"OdEsBeNosu", &f.OdEsBeNosu},       {"Aciklama", &f.Aciklama},
        {"ButceDaireBas", &f.ButceDaireBas}, {"ButceDaireBasGor", &f.ButceDaireBasGor},
        {"ItaAmiri", &f.ItaAmiri},           {"ItaAmiriGor", &f.ItaAmiriGor},
        {"Sayman", &f.Sayman},               {"SaymanGor", &f.SaymanGor},
        {"NakitAdi", &f.NakitAdi},
    };
    const auto it = m.find(ad);
    return it == m.end() ? std::string() : *it->second;
}

}  // namespace

NakitFisiEkrani::NakitFisiEkrani(Depo& nakit, int64_t no, QWidget* ebeveyn)
    : QDialog(ebeveyn), nakit_(nakit), no_(no) {
    setWindowTitle(QStringLiteral("  ÖDEME  EMRİ  BELGESİ"));
    // The focused box in this program's entry colours.
    setStyleSheet(QStringLiteral(
        "QLineEdit:focus { background: red; color: yellow; font-weight: bold; }"));
    // A pending edit of the list is stored by the caller; a voucher without lines gets its
    // standing ones now.
    nakitFisiniAc(nakit_, no_);
    const NakitFisi f = nakitFisiOku(nakit_, no_);
    const TabloTanimi& sema = nakit_.sema(kNakitTurDosyasi);
    const auto kutuYap = [&](const char* ad, QWidget* ebeveynKutu) {
        auto* k = new QLineEdit(QString::fromStdString(alanMetni(f, ad)), ebeveynKutu);
        k->setObjectName(QString::fromUtf8(ad));
        // The schema's field size caps the box length. A field with no definition, or with size 0,
        // leaves the box unlimited.
        if (const AlanTanimi* t = sema.alan(ad); t && t->boyut > 0) k->setMaxLength(t->boyut);
        k->installEventFilter(this);
        // `editingFinished` can follow a save already made on Enter. `alanKaydet` returns early
        // for an unmodified box, so the second call writes nothing.
        connect(k, &QLineEdit::editingFinished, this, [this, k] { alanKaydet(k); });
        alanAdlari_[k] = ad;
        return k;
    };

    // The name and the dates.
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Nakitin Adı :"), this));
    ad_ = kutuYap("NakitAdi", this);
    ad_->setMinimumWidth(320);
    ust->addWidget(ad_, 1);
    const char* tarihAdlari[] = {"Düzenleme Tarihi", "Onay Tarihi", "Muhasebe Tarihi",
                                 "Tahakkuk Tarihi"};
    // All four dates start as today. They are read from the labels only in `belgeHazirla`, for the
    // printed document.
    const QString bugunMetni = QString::fromStdString(bugun().noktali());
    for (int i = 0; i < 4; ++i) {
        ust->addWidget(new QLabel(QString::fromUtf8(tarihAdlari[i]) + " :", this));
        auto* d = tarihEtiketi(bugunMetni, this);
        d->setObjectName(QStringLiteral("tarih%1").arg(i));
        tarihler_[static_cast<std::size_t>(i)] = d;
        ust->addWidget(d);
    }

    // The header fields, four to a row, in their Enter order.
    auto* basliklar = new QGroupBox(QStringLiteral("Belge Bilgileri"), this);
    auto* izgara = new QGridLayout(basliklar);
    izgara->setVerticalSpacing(2);
    int sira = 0;
    for (const char* ad : nakitFisiAlanAdlari()) {
        QLineEdit* k = kutuYap(ad, basliklar);
        kutular_.push_back(k);
        // Each field takes a label column and a box column. Example: the sixth field (`sira` 5)
        // goes to row 1, with its label in column 2 and its box in column 3.
        const int satir = sira / 4, sutun = (sira % 4) * 2;
        izgara->addWidget(new QLabel(QString::fromUtf8(alanBasliklari().at(ad)), basliklar),
                          satir, sutun);
        izgara->addWidget(k, satir, sutun + 1);
        ++sira;
    }
    // Only the box columns 1, 3, 5 and 7 stretch.
    for (int s = 1; s < 8; s += 2) izgara->setColumnStretch(s, 1);

    // The lines.
    izgara_ = new NakitIzgarasi(0, NakitIzgarasi::SutunSayisi, this);
    nakitIzgarasiKur(izgara_);
    // A double click shows the line in the reflection part; typing or F2 edits a cell.
    izgara_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(izgara_, &QTableWidget::cellDoubleClicked, this, [this] { yansitmayaGoster(); });
    connect(izgara_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = izgara_->indexAt(p);
        if (i.isValid()) izgara_->setCurrentIndex(i);
        QMenu* m = satirMenusu();
        m->exec(izgara_->viewport()->mapToGlobal(p));
        m->deleteLater();
    });
    izgara_->verticalHeader()->hide();
    connect(izgara_, &QTableWidget::itemChanged, this, &NakitFisiEkrani::hucreDegisti);

    // The line flags panel, shown by "Bu  Kaydı  &DÜZENLE".
    bayrakPaneli_ = new QGroupBox(QStringLiteral("Satırın Ayarları"), this);
    auto* bp = new QHBoxLayout(bayrakPaneli_);
    bayrakMetni_ = new QLabel(bayrakPaneli_);
    QFont kalin = bayrakMetni_->font();
    kalin.setBold(true);
    bayrakMetni_->setFont(kalin);
    bp->addWidget(bayrakMetni_, 1);
    const char* bayrakAdlari[] = {"Damga Vergisi  Kes", "Gider   Yansıtmaya  Ekle",
                                  "Gelir    Yansıtmaya  Ekle"};
    for (std::size_t i = 0; i < 3; ++i) {
        bayraklar_[i] = new QCheckBox(QString::fromUtf8(bayrakAdlari[i]), bayrakPaneli_);
        bp->addWidget(bayraklar_[i]);
    }
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), bayrakPaneli_);
    // Turning off auto-default keeps Enter in the dialog's boxes from pressing this button.
    tamam->setAutoDefault(false);
    bp->addWidget(tamam);
    // The flags apply to `bayrakSatiri_`, the line recorded when the panel was opened, not to the
    // current row. The panel closes and the voucher is recomputed even when the store refuses the
    // change.
    connect(tamam, &QPushButton::clicked, this, [this] {
        NakitSatirDuzeltmesi d;
        d.DamgaKes = bayraklar_[0]->isChecked();
        d.GidYanEkle = bayraklar_[1]->isChecked();
        d.GelYanEkle = bayraklar_[2]->isChecked();
        try {
            nakitSatiriDuzelt(nakit_, bayrakSatiri_, d);
        } catch (const std::exception& e) {
            hataGoster(e);
        }
        bayrakPaneli_->hide();
        hesapla();
        izgara_->setFocus();
    });
    bayrakPaneli_->hide();

    // Totals, sentences, balance, stamp rate and buttons.
    const BelgeAltligi a = belgeAltligiKur(this);
    altlik_ = a;
    connect(a.goster, &QPushButton::clicked, this, &NakitFisiEkrani::goster);
    connect(a.yazdir, &QPushButton::clicked, this, &NakitFisiEkrani::yazdir);
    // The stamp-rate box is made like the others, so it is saved the same way and Enter moves from
    // it to the first header field. Its text is then set here because `alanMetni` has no entry for
    // "DamgaVer".
    damga_ = kutuYap("DamgaVer", this);
    damga_->setText(QString::fromStdString(SayiBicimle("0.##", f.DamgaVer)));
    damga_->setMaximumWidth(90);
    auto* oran = new QHBoxLayout;
    oran->addWidget(new QLabel(QStringLiteral("Damga Vergisi Oranı(Binde)"), this));
    oran->addWidget(damga_);
    a.dugmeler->insertLayout(0, oran);

    auto* baslik = new QLabel(QStringLiteral("ÖDEME  EMRİ  BELGESİ"), this);
    QFont bf = baslik->font();
    bf.setBold(true);
    bf.setPointSizeF(bf.pointSizeF() * 1.3);
    baslik->setFont(bf);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addLayout(ust);
    ana->addWidget(basliklar);
    ana->addWidget(izgara_, 1);
    ana->addWidget(bayrakPaneli_);
    ana->addLayout(a.yerlesim);
    resize(1400, 900);

    // Fills the lines and the footer for the first time.
    yenile();
    ad_->setFocus();
}

// A linear search over `alanAdlari_`; it gives `nullptr` when no box is tied to `alan`.
QLineEdit* NakitFisiEkrani::alanKutusu(const std::string& alan) const {
    for (const auto& [kutu, ad] : alanAdlari_)
        if (ad == alan) return kutu;
    return nullptr;
}

bool NakitFisiEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        auto* kutu = qobject_cast<QLineEdit*>(nesne);
        if (kutu && alanAdlari_.count(kutu) &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            alanKaydet(kutu);
            // Enter moves round the header fields; from the last (and from the name and the
            // stamp rate) back to the first.
            const auto it = std::find(kutular_.begin(), kutular_.end(), kutu);
            // A box not found in `kutular_`, and the last header box, both fall back to the first
            // header box.
            QLineEdit* sonraki = kutular_.front();
            if (it != kutular_.end() && std::next(it) != kutular_.end()) sonraki = *std::next(it);
            sonraki->setFocus();
            // Enter is consumed here, so the dialog does not treat it as accepting or pressing a
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void NakitFisiEkrani::alanKaydet(QLineEdit* kutu) {
    // The modified flag is cleared before the write, so a nested call for the same box returns at
    // once.
    if (!kutu->isModified()) return;
    kutu->setModified(false);
    const std::string& ad = alanAdlari_.at(kutu);
    try {
        const std::string yazilan =
            nakitFisiAlaniYaz(nakit_, no_, ad, kutu->text().trimmed().toStdString());
        if (kutu == damga_) {
            // A changed stamp rate recomputes the voucher, and that reloads the lines and totals.
            hesapla();
        } else if (ad == "OdEsBeTutari") {
            kutu->setText(izgaraTutari(nakitFisiOku(nakit_, no_).OdEsBeTutari));
        } else {
            kutu->setText(QString::fromStdString(yazilan));
        }
    } catch (const std::exception& e) {
        // The typed text stays in the box, so that nothing is lost.
        kutu->setModified(true);
        hataGoster(e);
    }
}

void NakitFisiEkrani::odaktakiAlaniKaydet() {
    // Only a focused box that is tied to a field is saved.
    if (auto* k = qobject_cast<QLineEdit*>(focusWidget()); k && alanAdlari_.count(k))
        alanKaydet(k);
}

void NakitFisiEkrani::hataGoster(const std::exception& e) {
    const QString m = QString::fromUtf8(e.what());
    // A warning identical to one already queued is dropped. The text is cleared once its message
    // box closes, so the same warning can be shown again later.
    if (m == bekleyenUyari_) return;  // told once while the message is up
    bekleyenUyari_ = m;
    // The message box opens from the event loop, not inside the signal or edit that failed.
    QTimer::singleShot(0, this, [this, m] {
        QMessageBox::warning(this, windowTitle(), m);
        bekleyenUyari_.clear();
    });
}

void NakitFisiEkrani::yenile() {
    // The current cell is kept by position and restored if the row still exists; a column of -1
    // becomes 0.
    const int r = izgara_->currentRow(), c = izgara_->currentColumn();
    try {
        satirlar_ = nakitFisSatirlari(nakit_, no_);
    } catch (const std::exception& e) {
        satirlar_.clear();
        hataGoster(e);
    }
    dolduruluyor_ = true;
    izgara_->setRowCount(static_cast<int>(satirlar_.size()));
    for (std::size_t i = 0; i < satirlar_.size(); ++i) {
        const NakitFisSatiri& s = satirlar_[i];
        auto* metin = nakitIzgarasiSatiri(izgara_, static_cast<int>(i), s);
        // The payable and the reflection totals stand out, as on the printed form.
        if (s.SiraNo == kOdenecekSirasi || s.SiraNo > 174) {
            QFont f = metin->font();
            f.setBold(true);
            metin->setFont(f);
        }
    }
    dolduruluyor_ = false;
    if (r >= 0 && r < izgara_->rowCount()) izgara_->setCurrentCell(r, std::max(c, 0));

    // If the totals cannot be read, the footer shows a default-constructed `NakitFisToplamlari`.
    NakitFisToplamlari t;
    try {
        t = nakitFisToplamlari(nakit_, no_);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    altlik_.toplam->setText(
        QStringLiteral("Toplam      Borç :  %1      Alacak :  %2").arg(para(t.BorcT), para(t.AlacT)));
    altlik_.tahakkuk->setText(QStringLiteral("Bütçe Gideri Tahakkuk Toplamı :  ") + para(t.ButceBorcT));
    altlik_.kesinti->setText(QStringLiteral("Kesinti Toplamı :  ") + para(t.ButceAlacT));
    altlik_.odenecek->setText(QStringLiteral("     Ödenmesi     Gereken :  ") + para(t.CekHes()));
    altlik_.tahakkukCumlesi->setText(QString::fromStdString(nakitTahakkukCumlesi(t.ButceBorcT)));
    altlik_.aldimCumlesi->setText(QString::fromStdString(aldimCumlesi(t.CekHes())));
    dengeGoster(altlik_.denge, dengeUyarisi(t.BorcT, t.AlacT));
}

void NakitFisiEkrani::hesapla() {
    try {
        nakitFisiHesapla(nakit_, no_);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    yenile();
}

// The pointer goes into `satirlar_` and becomes invalid at the next `yenile`. Callers read what
// they need from it before calling `hesapla`.
const NakitFisSatiri* NakitFisiEkrani::gecerliSatir() const {
    const int r = izgara_->currentRow();
    if (r < 0 || static_cast<std::size_t>(r) >= satirlar_.size()) return nullptr;
    return &satirlar_[static_cast<std::size_t>(r)];
}

void NakitFisiEkrani::hucreDegisti(QTableWidgetItem* h) {
    if (dolduruluyor_) return;
    const int r = h->row(), c = h->column();
    if (r < 0 || static_cast<std::size_t>(r) >= satirlar_.size()) return;
    // The line is copied because the save actions run `hesapla`, which replaces `satirlar_`. The
    // copy's order number and type also name the line in any error message.
    const NakitFisSatiri eski = satirlar_[static_cast<std::size_t>(r)];
    NakitSatirDuzeltmesi d;
    const std::optional<QString> okunan = nakitHucresiOku(c, h->text(), d, true);
    // When `nakitHucresiOku` gives no value, nothing is stored.
    if (!okunan) return;
    // Recomputed, not only read again: the stamp duty and reflections follow the line.
    nakitHucresiniKaydet(
        this, *okunan,
        QStringLiteral("%1. sıradaki \"%2\" satırı: ")
            .arg(eski.SiraNo)
            .arg(QString::fromStdString(eski.BorcAlacTuru)),
        [this, eski, d] { nakitSatiriDuzelt(nakit_, eski.Kimlik, d); }, [this] { hesapla(); });
}

QMenu* NakitFisiEkrani::satirMenusu() {
    auto* m = new QMenu(this);
    const NakitFisSatiri* s = gecerliSatir();
    if (s) {
        m->addAction(QStringLiteral("Buraya  &Yeni  Hesap  Adı  EKLE"), this,
                     &NakitFisiEkrani::satirEkle);
        m->addAction(QStringLiteral("Yansıtma Kısmında da &GÖSTER"), this,
                     &NakitFisiEkrani::yansitmayaGoster)
            ->setEnabled(s->SiraNo < kOdenecekSirasi);
        m->addAction(QStringLiteral("Bu  Kaydı  &DÜZENLE"), this,
                     &NakitFisiEkrani::bayraklariDuzenle)
            ->setEnabled(s->SiraNo < kOdenecekSirasi);
    }
    // This action has no slot; choosing it only closes the menu.
    m->addAction(QStringLiteral("&Vazgeç"));
    if (s) {
        m->addSeparator();
        QString metin = QString::fromStdString(s->BorcAlacTuru);
        // A line name containing '&' is doubled so that Qt shows it literally instead of taking it
        // as a shortcut mark.
        metin.replace(QLatin1Char('&'), QStringLiteral("&&"));
        m->addAction(metin + QStringLiteral(" `nı   &SİL"), this, &NakitFisiEkrani::satirSil);
    }
    return m;
}

void NakitFisiEkrani::satirEkle() {
    const NakitFisSatiri* s = gecerliSatir();
    // The new line goes right after the current one; for example, after `SiraNo` 12 it gets 13.
    // With no current line it goes first. After recomputing, the cursor finds the new line by its
    // id, because the rows may have shifted.
    const int sira = s ? s->SiraNo + 1 : 1;
    try {
        const int64_t yeni = nakitSatiriEkle(nakit_, no_, sira);
        hesapla();
        for (std::size_t i = 0; i < satirlar_.size(); ++i)
            if (satirlar_[i].Kimlik == yeni) izgara_->setCurrentCell(static_cast<int>(i), NakitIzgarasi::HesapNo);
        izgara_->setFocus();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
}

void NakitFisiEkrani::yansitmayaGoster() {
    const NakitFisSatiri* s = gecerliSatir();
    // The same limit as the menu applies, because a double click reaches here without the menu's
    // checks.
    if (!s || s->SiraNo >= kOdenecekSirasi) return;
    try {
        yansitmayaKopyala(nakit_, s->Kimlik);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    hesapla();
}

void NakitFisiEkrani::satirSil() {
    const NakitFisSatiri* s = gecerliSatir();
    if (!s) return;
    try {
        // The line is deleted without asking, and the voucher is recomputed even when the delete
        // fails.
        nakitSatiriSil(nakit_, s->Kimlik);
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    hesapla();
}

void NakitFisiEkrani::bayraklariDuzenle() {
    const NakitFisSatiri* s = gecerliSatir();
    if (!s || s->SiraNo >= kOdenecekSirasi) return;
    bayrakSatiri_ = s->Kimlik;
    bayrakMetni_->setText(QString::fromStdString(s->BorcAlacTuru));
    // The panel starts from the line's current flags.
    bayraklar_[0]->setChecked(s->DamgaKes);
    bayraklar_[1]->setChecked(s->GidYanEkle);
    bayraklar_[2]->setChecked(s->GelYanEkle);
    bayrakPaneli_->show();
    bayraklar_[0]->setFocus();
}

NakitFisiBelgesi NakitFisiEkrani::belgeHazirla() {
    NakitFisiBaskisi b;
    b.bugun = bugun();
    // The dates are taken as the labels show them.
    for (std::size_t i = 0; i < 4; ++i) b.tarihler[i] = tarihler_[i]->text().toStdString();
    return nakitFisiBelgesiHazirla(nakit_, no_, b);
}

bool NakitFisiEkrani::belgeHazir(NakitFisiBelgesi& b) {
    // A box still being typed in is stored first, so that the document shows it.
    odaktakiAlaniKaydet();
    try {
        BeklemeImleci bekle;
        b = belgeHazirla();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        // On a failure the document is not shown or printed. Otherwise `dengesizseSor` decides,
        // for an unbalanced voucher, whether to go on.
        return false;
    }
    return dengesizseSor(this, b.dengeUyarisi);
}

void NakitFisiEkrani::goster() {
    NakitFisiBelgesi b;
    if (!belgeHazir(b)) return;
    // The document is moved into the preview window, so `b` no longer holds it afterwards.
    rapor::OnizlemePenceresi p(std::move(b.sonuc.belge), this);
    p.setWindowTitle(QString::fromStdString(b.sonuc.baslik));
    p.exec();
}

void NakitFisiEkrani::yazdir() {
    NakitFisiBelgesi b;
    if (!belgeHazir(b)) return;
    rapor::yazdir(b.sonuc.belge, this);
}

void NakitFisiEkrani::done(int sonuc) {
    // What was typed last is kept when the screen closes; a text the voucher refuses keeps
    // the screen open with the reason, instead of being dropped unseen.
    for (const auto& [kutu, ad] : alanAdlari_) {
        // Boxes are saved in `alanAdlari_`'s order. The first one still modified after its save,
        // meaning the store refused it, takes the focus and the close is abandoned. The deferred
        // warning then explains why.
        alanKaydet(kutu);
        if (kutu->isModified()) {
            kutu->setFocus();
            return;
        }
    }
    QDialog::done(sonuc);
}

}  // namespace qx::ui
