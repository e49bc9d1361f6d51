/*
 * Wires the main window's mail-related commands and the status-bar update strip.
 * `postaKomutlariniBagla` finds menus and tool buttons by their titles and object names, enables
 * their actions and connects them. The actions print the information forms, back up before opening
 * the download page, or open the feedback dialog. `GuncellemeSeridi` runs the version and notice
 * checks on a worker thread and passes the results back to the GUI thread with a queued call. It
 * repeats the check when the window is activated more than ten minutes after the last one.
 * `bitti_` keeps a new check from starting while one is running.
 */
#include "ui/mail/PostaKomutlari.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include "foundation/Tarih.h"
#include "mail/Arsiv.h"
#include "mail/BilgiFormlari.h"
#include "mail/Guncelleme.h"
#include "mail/IletisimAyarlari.h"
#include "payroll/MaasBordrosu.h"
#include "report/qt/RaporCizici.h"
#include "shell/Kabuk.h"
#include "ui/AnaPencere.h"
#include "ui/mail/GeriBildirimDialogu.h"

namespace qx::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Requested forms are built and printed in order, Form1 then Form2, from the period's person table
// and the payroll filter. When both flags are set, two documents are printed. The first empty
// document stops everything, with a message chosen by `secili`.
void formlariYazdir(AnaPencere& p, Kabuk& k, bool secili, bool birinci, bool ikinci) {
    const auto& d = k.donem();
    if (!d) return;
    try {
        BilgiFormuSecenekleri s;
        s.kurumKlasoru = k.KurumKlasoru();
        s.perTablo = d->PerTabloAdi;
        s.filtre = maasBordrosuFiltresi(secili);
        s.bordroTuru = k.parametreler().BordroTuru;
        s.ayMetni = d->AyMetni;
        s.yilMetni = d->YilMetni;
        s.bugun = bugun();
        for (const auto& [istendi, form] : {std::pair{birinci, BilgiFormu::Form1}, std::pair{ikinci, BilgiFormu::Form2}}) {
            if (!istendi) continue;
            s.form = form;
            const rapor::Belge b = bilgiFormuBelgesi(k.bordro(), k.veri(), s);
            if (b.sayfalar.empty()) {
                QMessageBox::information(&p, p.windowTitle(),
                                         secili ? QStringLiteral("Seçilmiş personel yok.")
                                                : QStringLiteral("Bordroda personel yok."));
                return;
            }
            // A false return from `rapor::yazdir` ends the loop, so the second form is not printed
            // after the first one was not.
            if (!rapor::yazdir(b, &p)) return;
        }
    } catch (const std::exception& e) {
        QMessageBox::warning(&p, p.windowTitle(), q(e.what()));
    }
}

// Backs up the payroll folder into a file named after today's date in the program folder. Any
// exception from archiving stops here, before the download page opens. `adet` is the number of
// entries `klasoruArsivle` returns.
void guncelKal(AnaPencere& p, Kabuk& k) {
    const IletisimAyarlari ia = iletisimAyarlariOku(iletisimIni(k.klasorler()));
    const Tarih t = bugun();
    const auto dosya = k.ProgramKlasoru() / yedekDosyaAdi(t.yil, t.ay, t.gun);
    std::size_t adet = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        adet = klasoruArsivle(k.BordroKlasoru(), dosya).size();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(&p, p.windowTitle(),
                             q(e.what()) + QStringLiteral("\n\nVerileriniz yedeklenemediği için güncellemeye geçilmedi."));
        return;
    }
    QApplication::restoreOverrideCursor();
    QMessageBox::information(
        &p, p.windowTitle(),
        QStringLiteral("Verileriniz yedeklendi ve yedek denetlendi:\n%1  (%2 dosya)\n\nProgramın yeni sürümünün "
                       "indirme sayfası tarayıcınızda açılıyor. İndirdiğiniz kurulumu bu program kapandıktan "
                       "sonra çalıştırınız.")
            .arg(q(dosya.string()))
            .arg(adet));
    QDesktopServices::openUrl(QUrl(q(ia.indirmeSayfasi())));
}

}  // namespace

void postaKomutlariniBagla(AnaPencere& p, Kabuk& k) {
    // The information forms of the list's menu: selected persons or all on the payroll.
    for (QMenu* m : p.findChildren<QMenu*>()) {
        const bool secili = m->title() == QStringLiteral("Seçilen Personele Yazdır");
        if (!secili && m->title() != QStringLiteral("Tüm     Personele Yazdır")) continue;
        for (QAction* a : m->actions()) {
            const QString t = a->text();
            // FORM-1 gives (true, false), FORM-2 gives (false, true), and "Her İkisinide" gives
            // (true, true) for the two form flags.
            const bool bir = t == QStringLiteral("FORM-1       Yazdır"), iki = t == QStringLiteral("FORM-2       Yazdır"),
                       her = t == QStringLiteral("Her İkisinide Yazdır");
            if (!bir && !iki && !her) continue;
            a->setEnabled(true);
            // `p` and `k` are captured by reference. With `p` as the context the connection ends
            // when the window goes, but `k` must outlive the window.
            QObject::connect(a, &QAction::triggered, &p,
                             [&p, &k, secili, bir, iki, her] { formlariYazdir(p, k, secili, bir || her, iki || her); });
        }
    }
    // A button is used only if it is found by this object name and carries a default action.
    if (auto* b = p.findChild<QToolButton*>(QStringLiteral("tbGuncelKal")); b && b->defaultAction()) {
        b->defaultAction()->setEnabled(true);
        QObject::connect(b->defaultAction(), &QAction::triggered, &p, [&p, &k] { guncelKal(p, k); });
    }
    if (auto* b = p.findChild<QToolButton*>(QStringLiteral("sbBizeYazin")); b && b->defaultAction()) {
        b->defaultAction()->setEnabled(true);
        // Opened without waiting for it: the clerk may go on working beside it.
        QObject::connect(b->defaultAction(), &QAction::triggered, &p, [&p, &k] {
            // Each trigger opens a new dialog parented to the window. It deletes itself on close.
            auto* d = new GeriBildirimDialogu(k, &p);
            d->show();
        });
    }
}

GuncellemeSeridi::GuncellemeSeridi(Kabuk& kabuk, QWidget* ebeveyn) : QWidget(ebeveyn), kabuk_(kabuk) {
    surum_ = new QLabel(this);
    surum_->setObjectName(QStringLiteral("versiyonEtiketi"));
    yeniSurum_ = new QLabel(this);
    yeniSurum_->setObjectName(QStringLiteral("yeniVersiyonEtiketi"));
    yeniSurum_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(yeniSurum_);
    // The markers stay hidden until a check result shows them. `sonuclariGoster` indexes them as
    // program, general and special notices.
    for (QLabel*& l : isaretler_) {
        l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // Keeps Qt from opening links itself, so linkActivated reaches the lambda below.
        l->setOpenExternalLinks(false);
        l->hide();
        // A notice page opens in the system's browser; nothing is downloaded or run here.
        connect(l, &QLabel::linkActivated, this, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
        d->addWidget(l);
    }
    d->addWidget(surum_);
    yeniSurum_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(yeniSurum_, &QLabel::linkActivated, this, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
}

GuncellemeSeridi::~GuncellemeSeridi() {
    // The thread captures `this`, so the destructor waits for it rather than let it outlive the
    // object.
    if (is_.joinable()) is_.join();  // every request has its own short time-out
}

void GuncellemeSeridi::denetle() {
    // While a check runs, this call does nothing. Joining a finished thread is required before
    // assigning a new one, because assigning to a joinable std::thread terminates the program.
    if (!bitti_) return;
    if (is_.joinable()) is_.join();
    IletisimAyarlari ia;
    try {
        ia = iletisimAyarlariOku(iletisimIni(kabuk_.klasorler()));
    } catch (const std::exception&) {
        return;  // a broken setting shows nothing, as a failed check does
    }
    bitti_ = false;
    son_.start();
    // Settings and folders are copied into the lambda, so the worker reads nothing from `Kabuk`.
    // `this` serves only for the queued call and `bitti_`.
    is_ = std::thread([this, web = ia.webAdresi, indir = ia.indirmeSayfasi(), program = kabuk_.ProgramKlasoru(),
                       bordro = kabuk_.BordroKlasoru(), no = kabuk_.KurulumNo(), gun = bugun()] {
        const SurumDurumu s = surumDenetle(program, web);
        const Duyuru pr = duyuruDenetle(DuyuruTuru::Program, web, bordro, no, gun);
        const Duyuru ge = duyuruDenetle(DuyuruTuru::Genel, web, bordro, no, gun);
        const Duyuru oz = duyuruDenetle(DuyuruTuru::Ozel, web, bordro, no, gun);
        SurumDurumu g = s;
        // The label becomes a link to the download page only when a newer version exists.
        if (g.yeniSurumVar) g.etiket = "<a href=\"" + indir + "\">" + g.etiket + "</a>";
        // Queued to this object so `sonuclariGoster` runs on the GUI thread. `bitti_` is set only
        // after posting.
        QMetaObject::invokeMethod(this, [this, g, pr, ge, oz] { sonuclariGoster(g, pr, ge, oz); },
                                  Qt::QueuedConnection);
        bitti_ = true;
    });
}

bool GuncellemeSeridi::eventFilter(QObject* nesne, QEvent* olay) {
    // The filter sits on the main window. `son_` restarts at each check, and 10*60*1000 ms is ten
    // minutes. The event is never consumed.
    if (olay->type() == QEvent::WindowActivate && son_.isValid() && son_.elapsed() > 10 * 60 * 1000) denetle();
    return QWidget::eventFilter(nesne, olay);
}

void GuncellemeSeridi::sonuclariGoster(const SurumDurumu& s, const Duyuru& program, const Duyuru& genel,
                                       const Duyuru& ozel) {
    surum_->setText(QStringLiteral("Sürüm: ") + q(s.yerel));
    QString yeni = q(s.etiket);
    // The label shows rich text, so line breaks in the version text become <br>.
    yeni.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    yeniSurum_->setText(yeni);
    const Duyuru* d[3] = {&program, &genel, &ozel};
    for (int i = 0; i < 3; ++i) {
        // Without a readable end date the marker keeps its state.
        // (isHidden: the marker's own state, whether or not the window is on screen.)
        if (!d[i]->tarihOkundu && !isaretler_[i]->isHidden()) continue;
        isaretler_[i]->setVisible(d[i]->goster);
        isaretler_[i]->setText(QStringLiteral("<a href=\"%1\"><b>%2</b></a>  %3")
                                   .arg(q(d[i]->sayfa).toHtmlEscaped(), q(d[i]->isaret).toHtmlEscaped(),
                                        q(d[i]->konu).toHtmlEscaped()));
    }
}

GuncellemeSeridi* guncellemeDenetiminiBaslat(AnaPencere& p, Kabuk& k) {
    auto* s = new GuncellemeSeridi(k, &p);
    p.statusBar()->addPermanentWidget(s);  // the bar's hints would cover a plain widget
    // Activating the main window now reaches `eventFilter`, which starts the periodic re-checks.
    p.installEventFilter(s);
    // The first check starts immediately, in the background.
    s->denetle();
    return s;
}

}  // namespace qx::ui
