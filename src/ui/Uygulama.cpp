/*
 * Runs the desktop program's start-up through dialogs. acilis reads the data root from the
 * environment; when its payroll folder is missing, veriyiHazirla offers to let the clerk choose
 * the folder (kokSec) or, for a missing or empty root only, to install demo data. Once the payroll
 * folder exists, the shell is built under a wait cursor and its start-up warnings are shown. Then
 * the password is asked and the period panel must be accepted before the shell is handed back.
 * gorunumuKur is called on its own and sets the Turkish locale, translators, style and
 * focused-field colours for every screen.
 */
#include "ui/Uygulama.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QMessageBox>
#include <QHash>
#include <QStyleFactory>
#include <QTranslator>
#include <filesystem>

#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Kabuk.h"
#include "tables/Klasorler.h"
#include "ui/DonemPaneli.h"
#include "ui/SifreDialogu.h"

namespace qx::ui {

namespace {

// The title of every message box raised in this file.
const QString kBaslik = QStringLiteral("QXBordro");

void uyar(QWidget* ebeveyn, const QString& m) { QMessageBox::warning(ebeveyn, kBaslik, m); }

QString yol(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The clerk points at an existing data root (the folder holding KorvatYAZILIM, or that
// folder or its Bordro folder themselves). False when given up.
bool kokSec(Klasorler& k, QWidget* ebeveyn) {
    // The first dialog opens at the current root; after a refused choice the loop reopens it at
    // the folder just picked.
    QString baslangic = yol(k.kok());
    for (;;) {
        const QString secilen = QFileDialog::getExistingDirectory(
            ebeveyn, QStringLiteral("Veri klasörünü seçiniz (içinde KorvatYAZILIM bulunan klasör)"),
            baslangic);
        // An empty result means the dialog was cancelled, which ends the loop and the start-up.
        if (secilen.isEmpty()) return false;
        std::filesystem::path aday = secilen.toStdString();
        // A chosen folder named as the payroll folder is replaced by its parent, then one named as
        // the program folder likewise. Picking root/program/payroll therefore climbs two steps to
        // root, and picking root/program climbs one.
        if (klasorAdiEsitMi(aday.filename().string(), kBordroKlasorAdi)) aday = aday.parent_path();
        if (klasorAdiEsitMi(aday.filename().string(), kProgramKlasorAdi)) aday = aday.parent_path();
        const Klasorler yeni(aday);
        // The caller's Klasorler is replaced only when the candidate really holds the payroll
        // folder; otherwise the clerk is warned and asked again.
        if (std::filesystem::is_directory(yeni.bordroKlasoru())) {
            k = yeni;
            // Everything opened later in this run finds the same root.
            qputenv("QXBORDRO_KOK", QByteArray::fromStdString(yeni.kok().string()));
            QMessageBox::information(
                ebeveyn, kBaslik,
                QStringLiteral("Bu çalışmada %1 veri kökü kullanılacak.\n\nProgramın her "
                               "açılışta bu kökü kullanması için QXBORDRO_KOK ortam "
                               "değişkenine bu klasörü yazınız.")
                    .arg(yol(yeni.kok())));
            return true;
        }
        uyar(ebeveyn, QStringLiteral("Seçilen klasörde bordro verisi yok:\n%1\n\nİçinde "
                                     "KorvatYAZILIM/Bordro klasörü bulunan klasörü seçiniz.")
                          .arg(yol(yeni.bordroKlasoru())));
        baslangic = secilen;
    }
}

// The base data folder is missing: offer the demo data or choosing the folder where the data
// is, or say what is missing.
bool veriyiHazirla(Klasorler& k, QWidget* ebeveyn) {
    const auto kok = k.kok();
    const QString neEksik =
        QStringLiteral("Bordro veri klasörü bulunamadı:\n%1\n\n").arg(yol(k.bordroKlasoru()));
    std::error_code ec;
    // Demo data is offered only when the root does not exist or is empty, so demo files are never
    // written into a folder that already has contents. A root that is not empty only gets the
    // choose-folder text.
    const bool kokBos = !std::filesystem::exists(kok, ec) || std::filesystem::is_empty(kok, ec);
    QMessageBox soru(QMessageBox::Question, kBaslik, neEksik.trimmed(), QMessageBox::NoButton,
                     ebeveyn);
    QPushButton* sec = soru.addButton(QStringLiteral("Veri Klasörünü &Seç..."),
                                      QMessageBox::ActionRole);
    QPushButton* demo = nullptr;
    if (kokBos) {
        demo = soru.addButton(QStringLiteral("&Demo Verilerini Kur"), QMessageBox::AcceptRole);
        soru.setInformativeText(QStringLiteral(
            "Verileriniz başka bir yerdeyse \"Veri Klasörünü Seç\" ile o klasörü gösteriniz; "
            "programı denemek için örnek (demo) verilerle yeni bir veri klasörü kurulabilir."));
    } else {
        soru.setInformativeText(
            QStringLiteral("Veri kökü (%1) boş değil ama içinde KorvatYAZILIM/Bordro klasörü "
                           "yok. Verilerinizin bulunduğu klasörü seçiniz.")
                .arg(yol(kok)));
    }
    soru.setDetailedText(QStringLiteral(
        "Veri kökü QXBORDRO_KOK ortam değişkeniyle verilir; verilmezse "
        "$XDG_DATA_HOME/QXBordro ya da ~/.local/share/QXBordro kullanılır."));
    QPushButton* kapat = soru.addButton(QStringLiteral("&Kapat"), QMessageBox::RejectRole);
    // Enter picks choosing a folder. Escape and closing the box both count as Kapat.
    soru.setDefaultButton(sec);
    soru.setEscapeButton(kapat);
    soru.exec();
    // After choosing a folder, kokSec's result decides whether start-up goes on.
    if (soru.clickedButton() == sec) return kokSec(k, ebeveyn);
    // demo is null when the root was not empty, so this test also ends the start-up for Kapat in
    // that case.
    if (!demo || soru.clickedButton() != demo) return false;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor is restored on both paths: here after success and in the catch after a
        // failure, so the message that follows shows the normal cursor.
        const DemoOzeti o = demoKur(kok);
        QApplication::restoreOverrideCursor();
        QMessageBox::information(
            ebeveyn, kBaslik,
            QStringLiteral("Demo verileri kuruldu: %1\n%2 personel, %3 / %4 dönemi.")
                .arg(yol(o.kok))
                .arg(o.kisiSayisi)
                .arg(kDemoAyi)
                .arg(kDemoYili));
        return true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        uyar(ebeveyn, QStringLiteral("Demo verileri kurulamadı:\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

// The toolkit's own button and dialog texts in Turkish (no translation files are installed
// with the program).
class TurkceMetinler : public QTranslator {
public:
    using QTranslator::QTranslator;
    // This translator loads no catalogue file, so it says it is not empty and answers from its own
    // table.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and count are ignored, so one source text gets the same Turkish text
    // in every dialog. A text missing from the table yields an empty string, which the toolkit
    // treats as untranslated and passes on to the next translator or the source text.
    QString translate(const char*, const char* kaynak, const char*, int) const override {
        static const QHash<QString, QString> tablo = {
            {"OK", "Tamam"},         {"&OK", "&Tamam"},       {"Yes", "Evet"},
            {"&Yes", "&Evet"},       {"No", "Hayır"},         {"&No", "&Hayır"},
            {"Cancel", "Vazgeç"},    {"&Cancel", "&Vazgeç"},  {"Close", "Kapat"},
            {"&Close", "&Kapat"},    {"Choose", "Seç"},       {"&Choose", "&Seç"},
            {"Open", "Aç"},          {"&Open", "&Aç"},        {"Save", "Kaydet"},
            {"&Save", "&Kaydet"},    {"Look in:", "Klasör:"}, {"Directory:", "Klasör:"},
            {"Files of type:", "Dosya türü:"}, {"Directories", "Klasörler"},
            {"File &name:", "Dosya &adı:"},    {"Computer", "Bilgisayar"},
            {"Folder", "Klasör"},
        };
        return tablo.value(QString::fromUtf8(kaynak));
    }
};

}  // namespace

// Uses qApp and installs translators, so it needs the application object and should run before the
// first dialog opens.
void gorunumuKur() {
    // The toolkit's own dates and numbers (the file dialog's "modified" column) in Turkish
    // whatever the machine's language; the screens format their amounts themselves.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Static because the application keeps only a pointer: the translator must outlive this call.
    static TurkceMetinler turkce;
    QCoreApplication::installTranslator(&turkce);
    // The toolkit's own Turkish catalogue, when installed, is asked first (the last one
    // installed is); the table above covers what it lacks or a system without it.
    static QTranslator qtTurkce;
    // The catalogue is looked up by locale in the toolkit's translations folder. When it is not
    // found, only the table above serves.
    if (qtTurkce.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTurkce);
    // When the Fusion style cannot be created, the platform's default style stays.
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(s);
    // The focused entry field is painted in the entry colours.
    qApp->setStyleSheet(QStringLiteral(
        "QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus, "
        "QListWidget:focus { background: yellow; color: black; font-weight: bold; }"));
}

std::unique_ptr<Kabuk> acilis(QWidget* ebeveyn) {
    std::unique_ptr<Kabuk> kabuk;
    try {
        // The folder check and the dialogs run only when the payroll folder is missing; kokSec may
        // replace k with the root the clerk picked.
        Klasorler k = Klasorler::ortamdan();
        if (!std::filesystem::is_directory(k.bordroKlasoru()) && !veriyiHazirla(k, ebeveyn))
            return nullptr;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The inner catch restores the cursor before any exception leaves. The outer warning then
        // appears with the normal cursor, and other exception types leave with it restored too.
        try {
            kabuk = std::make_unique<Kabuk>(k, bugun());
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        uyar(ebeveyn, QStringLiteral("Program açılamadı:\n") + QString::fromUtf8(e.what()));
        return nullptr;
    }
    // The shell's start-up warnings do not stop the start-up: they are joined into one message,
    // one per line.
    if (!kabuk->uyarilar().empty()) {
        QStringList m;
        for (const auto& u : kabuk->uyarilar()) m << QString::fromStdString(u);
        uyar(ebeveyn, m.join('\n'));
    }
    // A refused or abandoned password ends the start-up; the shell is destroyed with the returned
    // null.
    if (!sifreyiAl(*kabuk, ebeveyn)) return nullptr;
    kabuk->IlkAcilis = false;
    DonemPaneli panel(*kabuk, ebeveyn);
    // Only an accepted period panel hands the shell on; closing the panel ends the program the
    // same way.
    if (panel.exec() != QDialog::Accepted) return nullptr;
    return kabuk;
}

}  // namespace qx::ui
