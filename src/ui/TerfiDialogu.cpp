#include "ui/TerfiDialogu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "shell/Terfi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::ui {

namespace {

constexpr TerfiTuru kTurler[] = {TerfiTuru::Normal, TerfiTuru::Maas, TerfiTuru::Emekli};

// The grid's columns: the field and its caption.
struct Sutun {
    const char* alan;
    const char* baslik;
};
constexpr Sutun kSutunlar[] = {
    {"Ay", "Ay"},           {"TerfiTuru", "TT"},     {"EskiDer", "Esk.Maaş Der"},
    {"EskiKad", "Kad"},     {"EEmDer", "Esk.Emk Der"}, {"EEmKad", "Kad"},
    {"EskiEkGos", "EkGös"}, {"EskiKidem", "Kıdem"},  {"YeniDer", "Yeni Maaş Der"},
    {"YeniKad", "Kad"},     {"YEmDer", "Yeni Emk Der"}, {"YEmKad", "Kad"},
    {"YeniEkGos", "EkGös"}, {"YeniKidem", "Kıdem"},  {"YanOdeFarki", "YanÖdeme"},
    {"TazminFarki", "Tazminat"},
};

QString sayiMetni(double x) { return QString::number(x, 'g', 12); }

}  // namespace

TerfiDialogu::TerfiDialogu(Kabuk& kabuk, int64_t perKodu, QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), perKodu_(perKodu) {
    {
        Imlec per(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
        setWindowTitle(QString::fromStdString(per.metin("Adi") + "  " + per.metin("SoyAdi")) +
                       QStringLiteral("       TERFİ  İŞLEMLERİ"));
    }

    auto* turKutusu = new QGroupBox(this);
    auto* turDuzeni = new QVBoxLayout(turKutusu);
    const char* turAdlari[] = {"Normal     Terfi", "Maaş           Terfisi", "Emekli         Terfisi"};
    for (int i = 0; i < 3; ++i) {
        turler_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(turAdlari[i]), turKutusu);
        turDuzeni->addWidget(turler_[static_cast<std::size_t>(i)]);
        connect(turler_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { turuSec(i); });
    }
    turler_[0]->setChecked(true);

    baslik_ = new QLabel(this);
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);

    auto* izgara = new QGridLayout;
    const char* etiketler[] = {"Derece", "Kademe", "Ek Gösterge"};
    izgara->addWidget(new QLabel(QStringLiteral("Eski"), this), 1, 0);
    izgara->addWidget(new QLabel(QStringLiteral("Yeni"), this), 2, 0);
    for (int i = 0; i < 3; ++i) izgara->addWidget(new QLabel(QString::fromUtf8(etiketler[i]), this), 0, i + 1);
    for (int i = 0; i < 6; ++i) {
        auto* k = new QLineEdit(this);
        k->setValidator(new QIntValidator(0, 99999, k));
        k->setMaximumWidth(90);
        k->installEventFilter(this);
        kutular_[static_cast<std::size_t>(i)] = k;
        izgara->addWidget(k, 1 + i / 3, 1 + i % 3);
    }
    baslangic_ = new QLineEdit(QString::fromStdString(bugun().noktali()), this);
    baslangic_->setMaximumWidth(110);
    baslangic_->installEventFilter(this);
    izgara->addWidget(new QLabel(QStringLiteral("Terfinin Başlangıç Tarihi"), this), 3, 0, 1, 2);
    izgara->addWidget(baslangic_, 3, 2);

    uygula_ = new QPushButton(QStringLiteral("Uygula"), this);
    uygula_->setAutoDefault(false);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAutoDefault(false);
    connect(uygula_, &QPushButton::clicked, this, &TerfiDialogu::uygula);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    tablo_ = new QTableWidget(0, static_cast<int>(std::size(kSutunlar)), this);
    QStringList basliklar;
    for (const auto& s : kSutunlar) basliklar << QString::fromUtf8(s.baslik);
    tablo_->setHorizontalHeaderLabels(basliklar);
    tablo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo_->verticalHeader()->setVisible(false);
    tablo_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* ust = new QHBoxLayout;
    ust->addWidget(turKutusu);
    auto* kutuDuzeni = new QVBoxLayout;
    kutuDuzeni->addWidget(baslik_);
    kutuDuzeni->addLayout(izgara);
    ust->addLayout(kutuDuzeni);
    ust->addStretch();
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(uygula_);
    dugmeler->addWidget(kapat);
    dugmeler->addStretch();
    ust->addLayout(dugmeler);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(tablo_, 1);
    resize(980, 480);

    turuSec(0);
    satirlariGoster();
    kutular_[0]->setFocus();
}

void TerfiDialogu::turuSec(int tur) {
    tur_ = tur;
    Imlec per(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
    const TerfiTuru t = kTurler[tur];
    const TerfiKutulari k = terfiKutulariniDoldur(per, t);
    baslik_->setText(QString::fromUtf8(terfiBasligi(t)));
    kutular_[0]->setText(QString::number(k.eskiDer));
    kutular_[1]->setText(QString::number(k.eskiKad));
    kutular_[2]->setText(sayiMetni(k.eskiEkGos));
    kutular_[3]->setText(QString::number(k.yeniDer));
    kutular_[4]->setText(QString::number(k.yeniKad));
    kutular_[5]->setText(sayiMetni(k.yeniEkGos));
}

bool TerfiDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (nesne == baslangic_)
                uygula_->setFocus();
            else
                focusNextChild();  // Enter moves on, as in every entry screen
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TerfiDialogu::uygula() {
    const auto tarih = Tarih::noktaliCoz(baslangic_->text().trimmed().toStdString());
    if (!tarih || !tarih->gecerli()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("       Girilen Tarih Hatalı.       \n     LÜTFEN  DÜZELTİNİZ     "));
        baslangic_->setFocus();
        baslangic_->selectAll();
        return;
    }
    TerfiKutulari k;
    k.eskiDer = kutular_[0]->text().toInt();
    k.eskiKad = kutular_[1]->text().toInt();
    k.eskiEkGos = kutular_[2]->text().toDouble();
    k.yeniDer = kutular_[3]->text().toInt();
    k.yeniKad = kutular_[4]->text().toInt();
    k.yeniEkGos = kutular_[5]->text().toDouble();
    const Donem& d = *kabuk_.donem();
    try {
        Imlec per(kabuk_.veri(), d.PerTabloAdi, "PerKodu = " + std::to_string(perKodu_));
        const auto aylar = terfiSatirlariniYaz(kabuk_.veri(), per, kTurler[tur_], k, *tarih,
                                               d.SeciliAy, d.SeciliYil);
        if (aylar.empty())
            QMessageBox::information(
                this, windowTitle(),
                QStringLiteral("Terfinin ilk ayı bordro ayından sonra: yazılacak terfi satırı yok."));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    satirlariGoster();
}

void TerfiDialogu::satirlariGoster() {
    tablo_->setRowCount(0);
    if (!kabuk_.veri().varMi("TerfiBrd.DB")) return;
    try {
        const SorguSonucu r = kabuk_.veri().sorgu(
            "SELECT  * FROM \"TerfiBrd.DB\" T Where  T.Kodu = :PerKodu ORDER BY rowid",
            {{":PerKodu", Deger(perKodu_)}});
        tablo_->setRowCount(static_cast<int>(r.satirlar.size()));
        for (std::size_t i = 0; i < r.satirlar.size(); ++i)
            for (std::size_t s = 0; s < std::size(kSutunlar); ++s) {
                if (r.sutun(kSutunlar[s].alan) < 0) continue;
                const Deger& v = r.deger(i, kSutunlar[s].alan);
                tablo_->setItem(static_cast<int>(i), static_cast<int>(s),
                                new QTableWidgetItem(QString::fromStdString(v.metin())));
            }
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

}  // namespace qx::ui
