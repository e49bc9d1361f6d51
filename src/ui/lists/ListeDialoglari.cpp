/*
 * Holds three modal dialogs that gather extra input before the core builds a list: the personnel
 * notification table, one person's transfer notification, and the refund or minimum living
 * allowance payroll. Each constructor builds its form from the current period's data and centres
 * the dialog on the opener's window. On Göster or Yazdır, calistir reads the boxes, calls the core
 * with a ListeBaglami of the period and hands the document to the BelgeCikisi it was given, with
 * the print flag. Errors appear in a warning titled like the dialog, which stays open. The payroll
 * dialog also edits per-person values in a grid, storing each changed cell and re-reading its row.
 */
#include "ui/lists/ListeDialoglari.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "foundation/MetinIslemleri.h"
#include "foundation/Tarih.h"
#include "lists/IadeBordrolari.h"
#include "lists/Listeler.h"
#include "lists/PersonelBildirimi.h"
#include "report/qt/OnizlemePenceresi.h"
#include "report/qt/RaporCizici.h"
#include "settings/AyarKaydi.h"
#include "shell/Donem.h"
#include "shell/BosBelge.h"
#include "shell/Kabuk.h"
#include "shell/SutunGorunumleri.h"
#include "store/Imlec.h"
#include "ui/BeklemeImleci.h"
#include "ui/controls/KontrollerQX.h"
#include "ui/settings/ListeAyarDialogu.h"
#include "ui/shell/KucukEkranlar.h"

namespace qx {

namespace {

// Both helpers convert through UTF-8, as QString::fromStdString and toStdString do.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

void hata(QWidget* w, const std::exception& e) {
    QMessageBox::warning(w, w->windowTitle(), QString::fromUtf8(e.what()));
}

// Precondition: a period is open, since donem() is dereferenced without a check.
ListeBaglami baglam(Kabuk& k) {
    return {k.bordro(),          k.veri(), k.KurumKlasoru(), k.parametreler(), k.donem()->SeciliAy,
            k.donem()->SeciliYil};
}

// Centred on the window that opened it, as every dialog of the program.
void ortala(QDialog* d, QWidget* ebeveyn) {
    // With no opener, the placement chosen by the window system is kept.
    if (!ebeveyn) return;
    const QWidget* ust = ebeveyn->window();
    // The dialog's centre is put on the top window's centre; with the window's centre at (500,400)
    // and a 629x234 dialog whose rect centre is (314,116), the dialog moves to (186,284).
    d->move(ust->geometry().center() - d->rect().center());
}

QPushButton* dugme(QHBoxLayout* l, const QString& baslik, QWidget* ebeveyn) {
    auto* b = new QPushButton(baslik, ebeveyn);
    l->addWidget(b);
    return b;
}

// "Göster", "Yazdır", "Kapat" at the foot of a dialog.
void gosterYazdirKapat(QVBoxLayout* d, QDialog* dialog, const std::function<void(bool)>& calistir) {
    // The stretch comes first so the three buttons sit at the right edge.
    auto* dl = new QHBoxLayout;
    dl->addStretch();
    auto* goster = dugme(dl, QStringLiteral("Göster"), dialog);
    auto* yazdir = dugme(dl, QStringLiteral("Yazdır"), dialog);
    auto* kapat = dugme(dl, QStringLiteral("Kapat"), dialog);
    d->addLayout(dl);
    QObject::connect(goster, &QPushButton::clicked, dialog, [calistir] { calistir(false); });
    QObject::connect(yazdir, &QPushButton::clicked, dialog, [calistir] { calistir(true); });
    QObject::connect(kapat, &QPushButton::clicked, dialog, &QDialog::reject);
    // Göster is the default button of the dialog.
    goster->setDefault(true);
}

}  // namespace

// Returns a callable that prints at once or opens a preview on ebeveyn; ebeveyn is captured as a
// raw pointer, so it must still exist when the callable runs.
BelgeCikisi varsayilanBelgeCikisi(QWidget* ebeveyn) {
    return [ebeveyn](rapor::Belge b, bool yazdirilsin) {
        if (yazdirilsin)
            rapor::yazdir(b, ebeveyn);
        else
            rapor::onizle(std::move(b), ebeveyn);
    };
}

// ---- personnel notification

PersonelBildirimiDialogu::PersonelBildirimiDialogu(Kabuk& kabuk, bool seciliPersonel,
                                                   BelgeCikisi cikis, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), secili_(seciliPersonel), cikis_(std::move(cikis)) {
    setWindowTitle(QStringLiteral("      PERSONEL   BİLDİRİM  LİSTESİ  "));
    auto* d = new QVBoxLayout(this);
    auto* ust = new QLabel(QStringLiteral("   Buradaki Bilgileri Lütfen Düzenleyiniz   "), this);
    ust->setAlignment(Qt::AlignCenter);
    QFont f = ust->font();
    f.setBold(true);
    ust->setFont(f);
    d->addWidget(ust);
    auto* g = new QGridLayout;
    // Headers go in grid columns 2 to 4; columns 0 and 1 hold the row number and the row title.
    const char* sutunlar[] = {"Personel  Sayısı", "Tahakkuk  Toplamı", "Ele Geçen Toplam"};
    for (int j = 0; j < 3; ++j)
        g->addWidget(new QLabel(QString::fromUtf8(sutunlar[j]), this), 0, j + 2, Qt::AlignCenter);
    PersonelBildirimTablosu t;
    // If the table cannot be read, the error is shown and the boxes are filled from the
    // default-constructed table.
    try {
        t = personelBildirimTablosuOku(kabuk_.bordro(), kabuk_.KurumKlasoru());
    } catch (const std::exception& e) {
        hata(this, e);
    }
    // Four rows of three boxes; the box for row i and column j is kutular_[i*3+j], so row 2's
    // tahakkuk box is index 7, and calistir reads them back with the same formula.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0);
        g->addWidget(
            new QLabel(QString::fromUtf8(kPersonelBildirimSatirlari[static_cast<std::size_t>(i)]),
                       this),
            i + 1, 1);
        const std::array<double, 3> deger = {t.sayi[static_cast<std::size_t>(i)],
                                             t.tahakkuk[static_cast<std::size_t>(i)],
                                             t.eleGecen[static_cast<std::size_t>(i)]};
        for (int j = 0; j < 3; ++j) {
            auto* k = new ui::EditQX(this);
            k->setGirisSekli(giris::GirisSekli::Sayi);
            // The count column takes whole numbers, the two money columns two decimals.
            k->setOndalik(j == 0 ? 0 : 2);
            k->setGirilenSayi(deger[static_cast<std::size_t>(j)]);
            // Names follow kutu<row><column>, so row 2's tahakkuk box is kutu21.
            k->setObjectName(QStringLiteral("kutu%1%2").arg(i).arg(j));
            kutular_[static_cast<std::size_t>(i * 3 + j)] = k;
            g->addWidget(k, i + 1, j + 2);
        }
    }
    d->addLayout(g);
    gosterYazdirKapat(d, this, [this](bool y) { calistir(y); });
    resize(629, 234);
    ortala(this, ebeveyn);
}

// The edited table is written to the institution folder before the document is built; both steps
// share one try, so a failing write shows the error, returns false and produces no document.
bool PersonelBildirimiDialogu::calistir(bool yazdirilsin) {
    rapor::Belge belge;
    try {
        PersonelBildirimTablosu t;
        for (std::size_t i = 0; i < 4; ++i) {
            t.sayi[i] = kutular_[i * 3]->girilenSayi();
            t.tahakkuk[i] = kutular_[i * 3 + 1]->girilenSayi();
            t.eleGecen[i] = kutular_[i * 3 + 2]->girilenSayi();
        }
        ui::BeklemeImleci bekle;
        personelBildirimTablosuYaz(kabuk_.bordro(), kabuk_.KurumKlasoru(), t);
        ListeBaglami b = baglam(kabuk_);
        // The choice between selected and all persons comes from the constructor's seciliPersonel.
        b.seciliPersonel = secili_;
        belge = personelBildirimi(b);
    } catch (const std::exception& e) {
        hata(this, e);
        return false;
    }
    // The output call is outside the try, so an exception from preview or print is not caught
    // here.
    cikis_(std::move(belge), yazdirilsin);
    return true;
}

// ---- transfer notification

NakilBildirimiDialogu::NakilBildirimiDialogu(Kabuk& kabuk, int64_t perKodu, BelgeCikisi cikis,
                                             QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), perKodu_(perKodu), cikis_(std::move(cikis)) {
    // If no row matches the code, n keeps its defaults and ad stays empty, so the title shows no
    // name.
    NakilBilgileri n;
    QString ad;
    try {
        Imlec r(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu));
        if (r.ilk()) {
            // The notification defaults are taken from the person's row and today's date in dotted
            // form.
            n = nakilVarsayilanlari(r, bugun().noktali());
            ad = q(liste::kirp(r.metin("Adi"))) + QStringLiteral("  ") +
                 q(liste::kirp(r.metin("SoyAdi")));
        }
    } catch (const std::exception& e) {
        hata(this, e);
    }
    setWindowTitle(QStringLiteral("   Personel Nakil Bildirimi  Bilgileri") +
                   QStringLiteral("          ") + ad);
    auto* d = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The program's entry box: coloured while it has the focus, Enter moves to the next.
    auto kutu = [this](const std::string& metin) {
        auto* k = new ui::EditQX(this);
        k->setText(q(metin));
        return k;
    };
    // Each row stores its box with a pointer to the NakilBilgileri member it edits; bilgiler()
    // walks alanlar_ and copies every box back into that member, so a new field needs only another
    // satir call.
    auto satir = [&](const char* etiket, std::string NakilBilgileri::*alan) {
        auto* k = kutu(n.*alan);
        form->addRow(QString::fromUtf8(etiket), k);
        alanlar_.emplace_back(k, alan);
        return k;
    };
    // Degree and step get 50-pixel boxes, then the supplementary-indicator label and a 70-pixel
    // box; all three are recorded in alanlar_ in that order.
    auto ikili = [&](const char* etiket, std::string NakilBilgileri::*der,
                     std::string NakilBilgileri::*kad, std::string NakilBilgileri::*ek) {
        auto* h = new QHBoxLayout;
        for (auto alan : {der, kad}) {
            auto* k = kutu(n.*alan);
            k->setMaximumWidth(50);
            h->addWidget(k);
            alanlar_.emplace_back(k, alan);
        }
        h->addWidget(new QLabel(QStringLiteral("Ek Göstergesi"), this));
        auto* k = kutu(n.*ek);
        k->setMaximumWidth(70);
        h->addWidget(k);
        alanlar_.emplace_back(k, ek);
        h->addStretch();
        form->addRow(QString::fromUtf8(etiket), h);
    };
    satir("Yeni  Görev  Yeri ", &NakilBilgileri::yeniGorevYeri);
    satir("Yeni  Görevi ", &NakilBilgileri::yeniGorevi);
    ikili("Yeni Maaş Derecesi-Kademesi ", &NakilBilgileri::maasDerece, &NakilBilgileri::maasKademe,
          &NakilBilgileri::maasEkGosterge);
    ikili("Yeni Mükt.Derecesi-Kademesi ", &NakilBilgileri::muDerece, &NakilBilgileri::muKademe,
          &NakilBilgileri::muEkGosterge);
    satir("Atama Tarihi ", &NakilBilgileri::atamaTarihi);
    satir("Tebliğ Tarihi ", &NakilBilgileri::tebligTarihi);
    satir("Yıllık İzin Durumu ", &NakilBilgileri::yillikIzin);
    satir("Eski Görevinden Ayrılış Tarihi ", &NakilBilgileri::ayrilisTarihi);
    satir("Yeni Görev Yerinde Ayl.Hak.Kaz.Tarih ", &NakilBilgileri::hakKazanmaTarihi);
    satir("Giyecek Yardımı Almışsa Tutarı ", &NakilBilgileri::giyecek);
    satir("Şahsi ve Aile Yolluğunu Alıp-Almadığı ", &NakilBilgileri::yolluk);
    aciklama_ = new QTextEdit(this);
    // Tab moves to the next control instead of inserting a tab character into the note.
    aciklama_->setTabChangesFocus(true);
    aciklama_->setMaximumHeight(60);
    form->addRow(QStringLiteral("Varsa Diğer Açıklama ve Bilgiler "), aciklama_);
    d->addLayout(form);
    auto* kutular = new QHBoxLayout;
    tasinir_ = new QCheckBox(QStringLiteral("Taşınır Kaydı Yoktur."), this);
    matrah_ = new QCheckBox(QStringLiteral("Süre Gelen Matrahı Yazdırma"), this);
    kutular->addWidget(tasinir_);
    kutular->addWidget(matrah_);
    kutular->addStretch();
    d->addLayout(kutular);
    gosterYazdirKapat(d, this, [this](bool y) { calistir(y); });
    resize(650, 435);
    ortala(this, ebeveyn);
}

// Read fresh on every Göster or Yazdır, so edits made after a preview reach the next document.
NakilBilgileri NakilBildirimiDialogu::bilgiler() const {
    NakilBilgileri n;
    for (const auto& [k, alan] : alanlar_) n.*alan = s(k->text());
    n.aciklama = s(aciklama_->toPlainText());
    n.tasinirKaydiYok = tasinir_->isChecked();
    n.matrahYazdirma = matrah_->isChecked();
    return n;
}

bool NakilBildirimiDialogu::calistir(bool yazdirilsin) {
    rapor::Belge belge;
    try {
        ui::BeklemeImleci bekle;
        belge = nakilBildirimi(baglam(kabuk_), perKodu_, bilgiler());
    } catch (const std::exception& e) {
        hata(this, e);
        return false;
    }
    cikis_(std::move(belge), yazdirilsin);
    return true;
}

// ---- refund / allowance payroll

IadeBordrosuDialogu::IadeBordrosuDialogu(Kabuk& kabuk, BelgeCikisi cikis, QWidget* ebeveyn)
    : QDialog(ebeveyn),
      kabuk_(kabuk),
      cikis_(std::move(cikis)),
      agi_(kabuk.donem()->SeciliYil > 2007) {
    const QString ipucu =
        QStringLiteral("Personele Ait  Tüm  Vergi İade  Bilgisini  buradan  Değiştirebilirsiniz.");
    // agi_ is true for years after 2007: a 2008 period gets the minimum living allowance payroll,
    // a 2007 period the refund payroll.
    setWindowTitle(agi_ ? QStringLiteral("ASGARİ GEÇİM İNDİRİMİNE AİT BORDRO")
                        : QStringLiteral("     V E R G İ     İ A D E    B O R D R O S U"));
    auto* d = new QVBoxLayout(this);
    // asgari_ is created only in this mode; its later uses run only in this mode or, in the
    // itemChanged handler, behind a null check.
    if (agi_) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("Asgari Ücretin Yıllık Brüt Tutarı"), this));
        asgari_ = new QLineEdit(this);
        asgari_->setObjectName(QStringLiteral("asgariUcret"));
        asgari_->setMaximumWidth(140);
        asgari_->setAlignment(Qt::AlignRight);
        try {
            asgari_->setText(
                q(brutAsgUcretMetni(kabuk_.klasorler().ayarlarIni(), kabuk_.donem()->SeciliYil)));
        } catch (const std::exception& e) {
            hata(this, e);
        }
        h->addWidget(asgari_);
        h->addStretch();
        auto* hesaplaDugmesi = new QPushButton(QStringLiteral("Hesapla"), this);
        auto* yardim = new QPushButton(QStringLiteral("Yardım"), this);
        h->addWidget(hesaplaDugmesi);
        h->addWidget(yardim);
        d->addLayout(h);
        // Leaving the box or pressing Enter stores the typed amount in the settings file for the
        // period's year.
        connect(asgari_, &QLineEdit::editingFinished, this, [this] { asgariUcretiKaydet(); });
        connect(asgari_, &QLineEdit::returnPressed, this, [this] { izgara_->setFocus(); });
        connect(hesaplaDugmesi, &QPushButton::clicked, this, [this] {
            // The grid is put on column 2 of the current row (row 0 when there is none) before the
            // question is asked.
            izgara_->setCurrentCell(std::max(0, izgara_->currentRow()), 2);
            izgara_->setFocus();
            const auto c = QMessageBox::warning(
                this, QStringLiteral("...! D İ K K A T !..."),
                QStringLiteral("Asgari Geçim İndirimi Oranları Yeniden Hesaplansın mı?"),
                QMessageBox::Yes | QMessageBox::No);
            // Both answers run hesapla; the answer only goes in as oranlarDa.
            this->hesapla(c == QMessageBox::Yes);
        });
        connect(yardim, &QPushButton::clicked, this, [this] {
            ui::YardimDialogu y(kabuk_, QStringLiteral("AGIYardımı"), this);
            y.exec();
        });
    }
    izgara_ = new QTableWidget(this);
    izgara_->setToolTip(ipucu);
    // The filter routes the grid's key presses to eventFilter for Enter navigation.
    izgara_->installEventFilter(this);
    izgara_->setSelectionMode(QAbstractItemView::SingleSelection);
    d->addWidget(izgara_, 1);
    auto* alt = new QHBoxLayout;
    secim_ = new QButtonGroup(this);
    auto* tumu = new QRadioButton(QStringLiteral("Tümünü  Yazdır"), this);
    tumu->setToolTip(
        QStringLiteral("Vergi İadesi  Alacak  Tüm Personeli  Yazdırmak için  Tıklayın."));
    auto* secili = new QRadioButton(QStringLiteral("Seçtiklerimi Yazdır"), this);
    secili->setToolTip(
        QStringLiteral("Personel Listesinde  Insert  Tuşu  ile  Seçilmiş  Vergi İadesi Alacak "
                       "Personeli Yazdırmak için Tıklayın"));
    // The ids matter: calistir treats id 1 as printing only the selected persons.
    tumu->setChecked(true);
    secim_->addButton(tumu, 0);
    secim_->addButton(secili, 1);
    alt->addWidget(tumu);
    alt->addWidget(secili);
    alt->addStretch();
    auto* ayar = dugme(alt, QStringLiteral("Liste Ayarları"), this);
    ayar->setToolTip(
        QStringLiteral("Sayfa Altı Mesajı, Kopya Sayısı, Küçültme-Büyültme Vs.. işlemler için "
                       "Tıklayınız. ve Ayarlayınız."));
    auto* goster = dugme(alt, QStringLiteral("GÖSTER"), this);
    goster->setToolTip(QStringLiteral("Vergi  İade Bordrosunu  Ekranda  Gösterir"));
    auto* yazdir = dugme(alt, QStringLiteral("YAZDIR"), this);
    yazdir->setToolTip(QStringLiteral("Vergi  İade Bordrosunu  Yazdırır"));
    auto* kapat = dugme(alt, QStringLiteral("Kapat"), this);
    kapat->setToolTip(QStringLiteral("Bu  Pencereyi  Kapatır."));
    d->addLayout(alt);
    connect(goster, &QPushButton::clicked, this, [this] { calistir(false); });
    connect(yazdir, &QPushButton::clicked, this, [this] { calistir(true); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayar, &QPushButton::clicked, this, [this] {
        try {
            // The settings dialog is opened under a different list name in each mode.
            ui::ListeAyarDialogu a(kabuk_.bordro(), QStringLiteral("VergiIade"),
                                   agi_ ? QStringLiteral("AsgariGecimIndirimiBordrosu")
                                        : QStringLiteral("Vergi İade Bordrosu "),
                                   true, this);
            a.exec();
        } catch (const std::exception& e) {
            hata(this, e);
        }
    });

    // alanlar_ runs parallel to the grid's columns: names in 0 and 1, then the mode's fields, then
    // twelve month fields. That gives 7+12=19 columns in allowance mode and 5+12=17 in refund
    // mode.
    QStringList basliklar{QStringLiteral("Adı"), QStringLiteral("Soyadı")};
    if (agi_) {
        alanlar_ = {"Adi",          "SoyAdi",       "TopCocukSay", "EsDurumu",
                    "IadeEsasTutA", "IadeEsasTutB", "FisTutari"};
        basliklar << QStringLiteral("ÇocukSayısı") << QStringLiteral("Eş Durumu")
                  << QStringLiteral("İndirim %") << QStringLiteral("İndEsasTutar")
                  << QStringLiteral("İndirimTutarı");
    } else {
        alanlar_ = {"Adi", "SoyAdi", "IadeEsasTutA", "FisTutari", "DonSerFisTut"};
        basliklar << QStringLiteral("Matrah Toplamı") << QStringLiteral("Fiş Toplamı")
                  << QStringLiteral("DönSerFişTop");
    }
    // The months' field names are spelled without Turkish letters; the headers come from AyAdi.
    static const char* const kAylar[] = {"Ocak",   "Subat",   "Mart",  "Nisan", "Mayis", "Haziran",
                                         "Temmuz", "Agustos", "Eylul", "Ekim",  "Kasim", "Aralik"};
    for (int m = 1; m <= 12; ++m) {
        alanlar_.push_back(kAylar[m - 1]);
        basliklar << q(AyAdi(m));
    }
    izgara_->setColumnCount(static_cast<int>(alanlar_.size()));
    izgara_->setHorizontalHeaderLabels(basliklar);
    // Each edit is stored for the row's PerKodu (kodlar_) and the column's field (alanlar_);
    // yukleniyor_ keeps the grid's own filling and re-reading from being stored as edits.
    connect(izgara_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* h) {
        if (yukleniyor_) return;
        const auto r = static_cast<std::size_t>(h->row());
        try {
            // A copy of the period is used; in allowance mode the box's amount, if it parses,
            // replaces BrutAsgUcret without having to leave the box first.
            Donem d = *kabuk_.donem();
            if (asgari_)
                if (const auto x = ayarSayisiCoz(s(asgari_->text()))) d.BrutAsgUcret = *x;
            gorunumHucresiYaz(kabuk_.veri(), d, kabuk_.parametreler(), kodlar_[r],
                              alanlar_[static_cast<std::size_t>(h->column())], s(h->text()));
        } catch (const std::exception& e) {
            hata(this, e);
        }
        // What was stored (and what a rate change recomputed) is shown again.
        yukleniyor_ = true;
        // From column 2 on, the whole row is re-read from storage, so a failed write shows the
        // stored value again and the edit is undone on screen.
        for (int c = 2; c < izgara_->columnCount(); ++c)
            izgara_->item(h->row(), c)
                ->setText(q(gorunumHucreMetni(kabuk_.veri(), kabuk_.donem()->PerTabloAdi,
                                              kodlar_[r], alanlar_[static_cast<std::size_t>(c)])));
        izgara_->resizeColumnToContents(h->column());
        yukleniyor_ = false;
    });
    yukle();
    resize(1000, 560);
    ortala(this, ebeveyn);
}

// Refills the grid from the period's personnel table, filtered by kPersonelListeFiltresi and
// ordered by SiraNo then PerKodu; kodlar_[r] keeps row r's PerKodu for writes. After a read error,
// the rows read so far stay.
void IadeBordrosuDialogu::yukle() {
    yukleniyor_ = true;
    izgara_->setRowCount(0);
    kodlar_.clear();
    try {
        Imlec c(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, kPersonelListeFiltresi,
                "SiraNo, PerKodu");
        for (bool var = c.ilk(); var; var = c.sonraki()) {
            const int r = izgara_->rowCount();
            izgara_->insertRow(r);
            kodlar_.push_back(c.tamsayi("PerKodu"));
            for (std::size_t k = 0; k < alanlar_.size(); ++k) {
                auto* h =
                    new QTableWidgetItem(q(gorunumDegerMetni(alanlar_[k], c.deger(alanlar_[k]))));
                // Columns 0 and 1 are read-only; the others are right-aligned, except column 3 in
                // allowance mode.
                if (k < 2)
                    h->setFlags(h->flags() & ~Qt::ItemIsEditable);
                else if (k != 3 || !agi_)
                    h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                izgara_->setItem(r, static_cast<int>(k), h);
            }
        }
    } catch (const std::exception& e) {
        hata(this, e);
    }
    izgara_->resizeColumnsToContents();
    // The cursor starts on the first editable cell.
    if (izgara_->rowCount() > 0) izgara_->setCurrentCell(0, 2);
    yukleniyor_ = false;
}

bool IadeBordrosuDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    // Enter moves one column right; on the last entry column of a block, to the next row's
    // first entry column.
    // (An open cell editor takes its own keys: Enter there stores the cell.)
    if (nesne == izgara_ && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int c = izgara_->currentColumn(), r = izgara_->currentRow();
            const int son = izgara_->columnCount() - 1;
            // Column 4 closes the first block and the last column the month block, and both wrap
            // to column 2 of the next row; in allowance mode Enter on column 3 goes to 4, and on 4
            // to the next row. On the last row the key is still taken but the cursor stays.
            if (c == 4 || c == son) {
                if (r + 1 < izgara_->rowCount()) izgara_->setCurrentCell(r + 1, 2);
            } else {
                izgara_->setCurrentCell(r, c + 1);
            }
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void IadeBordrosuDialogu::asgariUcretiKaydet() {
    try {
        // The text is passed as typed, untrimmed, for the period's year.
        brutAsgUcretYaz(kabuk_.klasorler().ayarlarIni(), kabuk_.donem()->SeciliYil,
                        s(asgari_->text()));
    } catch (const std::exception& e) {
        hata(this, e);
    }
}

void IadeBordrosuDialogu::hesapla(bool oranlarDa) {
    // The amount is trimmed before parsing; a blank or unreadable box gives no value and takes the
    // warning path.
    const auto x = ayarSayisiCoz(liste::kirp(s(asgari_->text())));
    // Zero would set every person's allowance and month columns to nothing.
    if (!x || *x <= 0) {
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("Asgari Ücretin Yıllık Brüt Tutarı sıfırdan büyük bir sayı olmalıdır: \"%1\"")
                .arg(asgari_->text()));
        // The focus goes back to the box so the amount can be corrected.
        asgari_->setFocus();
        return;
    }
    try {
        ui::BeklemeImleci bekle;
        // The parsed amount is used directly, so it need not have been stored first.
        agiHesapla(kabuk_.veri(), kabuk_.parametreler(), kabuk_.donem()->SeciliAy,
                   kabuk_.donem()->SeciliYil, *x, oranlarDa);
    } catch (const std::exception& e) {
        hata(this, e);
    }
    // The grid is reloaded even after a failure, showing whatever is now stored.
    yukle();
}

bool IadeBordrosuDialogu::calistir(bool yazdirilsin) {
    rapor::Belge belge;
    try {
        ui::BeklemeImleci bekle;
        ListeBaglami b = baglam(kabuk_);
        b.seciliPersonel = secim_->checkedId() == 1;
        // The allowance payroll also gets the box's text as typed.
        belge = agi_ ? agiBordrosu(b, s(asgari_->text())) : vergiIadeBordrosu(b);
    } catch (const std::exception& e) {
        hata(this, e);
        return false;
    }
    // No pages: the clerk is told, false is returned and nothing goes to the output.
    if (belge.sayfalar.empty()) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(kListelenecekKayitYok));
        return false;
    }
    cikis_(std::move(belge), yazdirilsin);
    return true;
}

}  // namespace qx
