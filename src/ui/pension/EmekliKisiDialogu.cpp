/*
 * Edits one person's pension contribution rows for the selected payroll year: a group box per
 * entry of kisiEkraniGruplari(), one row of twelve month boxes per type, filled by kisiyiGoster
 * from kisiKesenekleriniOku. The boxes' own modified flags are the only change marker:
 * kisiyiGoster clears them after loading, typing sets them, and degistiMi reads them. kaydet reads
 * all seven rows before storing anything and reloads the person afterwards. Moving with git, and
 * closing through reject, first store or confirm pending changes, so typed amounts never move on
 * to another person.
 */
#include "ui/pension/EmekliKisiDialogu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "pension/EmekliKesenekleri.h"
#include "shell/Donem.h"
#include "shell/Kabuk.h"
#include "store/Imlec.h"
#include "ui/EkranTutari.h"

namespace qx::ui {

namespace {

// The boxes show the amount without thousands separators, so that it reads back as typed.
QString kutuMetni(double x) {
    // A zero amount leaves the box empty instead of showing 0.00.
    return x == 0 ? QString() : QString::fromStdString(SayiBicimle("0.00", x));
}

}  // namespace

EmekliKisiDialogu::EmekliKisiDialogu(Kabuk& kabuk, std::vector<int64_t> kisiler, int sira,
                                     QWidget* ebeveyn)
    : QDialog(ebeveyn), kabuk_(kabuk), kisiler_(std::move(kisiler)), sira_(sira) {
    // The year is read once, so the dialog keeps working on the same year while it is open; the
    // caller must make sure a period is selected, because donem() is dereferenced without a check.
    yil_ = kabuk_.donem()->SeciliYil;
    setStyleSheet(QStringLiteral(
        "QLineEdit:focus { background: red; color: yellow; font-weight: bold; }"));

    auto* ana = new QVBoxLayout(this);
    int satir = 0;
    // satir keeps counting across the groups, so a row's number is its index in kutular_ and
    // etiketler_, in the order kisiEkraniGruplari lists the types.
    for (const KisiEkraniGrubu& g : kisiEkraniGruplari()) {
        auto* kutu = new QGroupBox(QString::fromUtf8(g.baslik), this);
        auto* izgara = new QGridLayout(kutu);
        izgara->setVerticalSpacing(2);
        for (int ay = 1; ay <= 12; ++ay) {
            auto* l = new QLabel(QString::fromStdString(AyAdi(ay)), kutu);
            l->setAlignment(Qt::AlignCenter);
            izgara->addWidget(l, 0, ay);
        }
        for (const char* tur : g.turler) {
            const auto s = static_cast<std::size_t>(satir);
            etiketler_[s] =
                new QLabel(QString::fromStdString(qx::payEtiketi(kabuk_.parametreler(), tur)), kutu);
            etiketler_[s]->setMinimumWidth(60);
            izgara->addWidget(etiketler_[s], satir + 1, 0);
            for (int ay = 0; ay < 12; ++ay) {
                auto* k = new QLineEdit(kutu);
                k->setAlignment(Qt::AlignRight);
                k->setMinimumWidth(78);
                // The object name is the type code plus the month number 1..12; for example the
                // type "Emd" in March gets "Emd3".
                k->setObjectName(QString::fromUtf8(tur) + QString::number(ay + 1));
                // The filter is what lets eventFilter turn Enter and Down into moving along
                // sira_kutular_.
                k->installEventFilter(this);
                kutular_[s][static_cast<std::size_t>(ay)] = k;
                // Filled row by row and month by month, so the Enter order runs January to
                // December of one row and then carries on with the next row.
                sira_kutular_.push_back(k);
                izgara->addWidget(k, satir + 1, ay + 1);
            }
            ++satir;
        }
        ana->addWidget(kutu);
    }

    kaydet_ = new QPushButton(QStringLiteral("KAYDET"), this);
    onceki_ = new QPushButton(QStringLiteral("Önceki"), this);
    sonraki_ = new QPushButton(QStringLiteral("Sonraki "), this);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    // Without auto-default these buttons cannot take an Enter meant for a box.
    for (QPushButton* b : {onceki_, sonraki_, kapat}) b->setAutoDefault(false);
    // Enter after the last month lands here and stores, so the rows are saved by keyboard.
    kaydet_->setAutoDefault(true);
    connect(kaydet_, &QPushButton::clicked, this, &EmekliKisiDialogu::kaydet);
    connect(onceki_, &QPushButton::clicked, this, &EmekliKisiDialogu::onceki);
    connect(sonraki_, &QPushButton::clicked, this, &EmekliKisiDialogu::sonraki);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kaydet_);
    dugmeler->addStretch();
    dugmeler->addWidget(onceki_);
    dugmeler->addWidget(sonraki_);
    dugmeler->addStretch();
    dugmeler->addWidget(kapat);
    ana->addLayout(dugmeler);

    kisiyiGoster();
    // The first row's January box takes the focus only after the data is loaded.
    kutular_[0][0]->setFocus();
}

void EmekliKisiDialogu::kisiyiGoster() {
    const int64_t kod = perKodu();
    try {
        Imlec per(kabuk_.veri(), kabuk_.donem()->PerTabloAdi, "PerKodu = " + std::to_string(kod));
        setWindowTitle(
            QString::fromStdString(kisiEkraniBasligi(per.metin("Adi"), per.metin("SoyAdi"))));
        // The year's rows are prepared before they are read, so the read is done on rows that have
        // already gone through kisiKesenekleriniHazirla.
        kisiKesenekleriniHazirla(kabuk_.veri(), kod, yil_);
        const auto satirlar = kisiKesenekleriniOku(kabuk_.veri(), kod, yil_);
        for (std::size_t s = 0; s < 7; ++s)
            for (std::size_t ay = 0; ay < 12; ++ay) {
                kutular_[s][ay]->setText(kutuMetni(satirlar[s].aylar[ay]));
                // setText leaves the modified flag as it was, so it is cleared here; without this,
                // loaded values would count as changes in degistiMi.
                kutular_[s][ay]->setModified(false);
            }
    } catch (const std::exception& e) {
        // On a failure the boxes keep whatever they showed before, and the buttons below are still
        // brought up to date.
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // Example: with three persons and sira_ 2, Önceki is enabled and Sonraki is not, because 3 < 3
    // is false.
    onceki_->setEnabled(sira_ > 0);
    sonraki_->setEnabled(sira_ + 1 < static_cast<int>(kisiler_.size()));
}

// True as soon as any box has been edited by hand since the last load; values set by code do not
// count.
bool EmekliKisiDialogu::degistiMi() const {
    for (const auto& satir : kutular_)
        for (const QLineEdit* k : satir)
            if (k->isModified()) return true;
    return false;
}

bool EmekliKisiDialogu::kaydet() {
    std::array<KesenekSatiri, 7> satirlar;
    // All boxes are parsed first. The first one that cannot be read gets the focus with its text
    // selected, and the method returns before anything is written.
    for (std::size_t s = 0; s < 7; ++s) {
        satirlar[s].tur = kKisiEkraniTurleri[s];
        for (std::size_t ay = 0; ay < 12; ++ay) {
            QLineEdit* k = kutular_[s][ay];
            const auto x = tutarCoz(k->text());
            if (!x) {
                QMessageBox::warning(
                    this, windowTitle(),
                    QStringLiteral("%1 satırının %2 tutarı anlaşılamadı: \"%3\" (örnek: 1234,56). "
                                   "Hiçbir satır kaydedilmedi.")
                        .arg(QString::fromUtf8(kKisiEkraniTurleri[s]),
                             QString::fromStdString(AyAdi(static_cast<int>(ay) + 1)), k->text()));
                k->setFocus();
                k->selectAll();
                return false;
            }
            satirlar[s].aylar[ay] = *x;
        }
    }
    try {
        const auto hatalar = kisiKesenekleriniKaydet(kabuk_.veri(), perKodu(), yil_, satirlar);
        // Messages returned by the store are shown, but the save still counts as done: the person
        // is reloaded and true is returned.
        if (!hatalar.empty()) {
            QString m;
            for (const auto& h : hatalar) m += QString::fromStdString(h) + "\n";
            QMessageBox::warning(this, windowTitle(), m.trimmed());
        }
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    // Reloading also clears the modified flags, so degistiMi reports false until the user types
    // again.
    kisiyiGoster();
    return true;
}

void EmekliKisiDialogu::git(int yeniSira) {
    // Indexes outside the list are ignored, which protects the first and last person.
    if (yeniSira < 0 || yeniSira >= static_cast<int>(kisiler_.size())) return;
    // Changes go with the person they were typed for.
    if (degistiMi() && !kaydet()) return;
    sira_ = yeniSira;
    kisiyiGoster();
}

void EmekliKisiDialogu::sonraki() { git(sira_ + 1); }
void EmekliKisiDialogu::onceki() { git(sira_ - 1); }

// Both Escape and the Kapat button end up here. Yes closes only after a successful save, No closes
// without saving, and Cancel keeps the dialog open.
void EmekliKisiDialogu::reject() {
    if (degistiMi()) {
        const auto c = QMessageBox::question(
            this, windowTitle(), QStringLiteral("Değişiklikler kaydedilsin mi?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (c == QMessageBox::Cancel) return;
        if (c == QMessageBox::Yes && !kaydet()) return;
    }
    QDialog::reject();
}

bool EmekliKisiDialogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(olay);
        const auto it = std::find(sira_kutular_.begin(), sira_kutular_.end(), nesne);
        if (it != sira_kutular_.end() &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
             k->key() == Qt::Key_Down)) {
            // Enter and Down move to the next month, after December to the next row.
            auto sonraki = std::next(it);
            (sonraki == sira_kutular_.end() ? kaydet_ : static_cast<QWidget*>(*sonraki))
                ->setFocus();
            // Consuming the key stops the box and the dialog from handling it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace qx::ui
