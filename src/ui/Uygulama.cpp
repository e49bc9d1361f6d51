#include "ui/Uygulama.h"

#include <QApplication>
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

const QString kBaslik = QStringLiteral("QXBordro");

void uyar(QWidget* ebeveyn, const QString& m) { QMessageBox::warning(ebeveyn, kBaslik, m); }

QString yol(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The base data folder is missing: offer the demo data, or say what is missing.
bool veriyiHazirla(const Klasorler& k, QWidget* ebeveyn) {
    const auto kok = k.kok();
    const QString neEksik =
        QStringLiteral("Bordro veri klasörü bulunamadı:\n%1\n\n").arg(yol(k.bordroKlasoru()));
    std::error_code ec;
    const bool kokBos = !std::filesystem::exists(kok, ec) || std::filesystem::is_empty(kok, ec);
    if (!kokBos) {
        uyar(ebeveyn, neEksik +
                          QStringLiteral("Veri kökü (%1) boş değil ama içinde KorvatYAZILIM/Bordro "
                                         "klasörü yok.\nVerilerinizin bulunduğu kökü QXBORDRO_KOK "
                                         "ortam değişkeniyle gösteriniz.")
                              .arg(yol(kok)));
        return false;
    }
    const auto cevap = QMessageBox::question(
        ebeveyn, kBaslik,
        neEksik + QStringLiteral("Programı denemek için örnek (demo) verilerle yeni bir veri "
                                 "klasörü kurulsun mu?\n\nKendi verileriniz başka bir yerdeyse "
                                 "\"Hayır\" deyip QXBORDRO_KOK ortam değişkeniyle o kökü "
                                 "gösteriniz."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (cevap != QMessageBox::Yes) return false;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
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
    bool isEmpty() const override { return false; }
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
        };
        return tablo.value(QString::fromUtf8(kaynak));
    }
};

}  // namespace

void gorunumuKur() {
    static TurkceMetinler turkce;
    QCoreApplication::installTranslator(&turkce);
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(s);
    // The focused entry field is painted in the entry colours.
    qApp->setStyleSheet(QStringLiteral(
        "QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus, "
        "QListWidget:focus { background: yellow; color: black; font-weight: bold; }"));
}

std::unique_ptr<Kabuk> acilis(QWidget* ebeveyn) {
    std::unique_ptr<Kabuk> kabuk;
    try {
        const Klasorler k = Klasorler::ortamdan();
        if (!std::filesystem::is_directory(k.bordroKlasoru()) && !veriyiHazirla(k, ebeveyn))
            return nullptr;
        QApplication::setOverrideCursor(Qt::WaitCursor);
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
    if (!kabuk->uyarilar().empty()) {
        QStringList m;
        for (const auto& u : kabuk->uyarilar()) m << QString::fromStdString(u);
        uyar(ebeveyn, m.join('\n'));
    }
    if (!sifreyiAl(*kabuk, ebeveyn)) return nullptr;
    kabuk->IlkAcilis = false;
    DonemPaneli panel(*kabuk, ebeveyn);
    if (panel.exec() != QDialog::Accepted) return nullptr;
    return kabuk;
}

}  // namespace qx::ui
