/*
 * Saves a preview document as a CSV file or an Excel workbook through one shared helper; the two
 * public functions differ only in dialog title, file extension, filter and writer function. The
 * helper proposes a file name, runs the writer, and turns any thrown exception into a warning box,
 * so callers only see true or false.
 */
#include "report/qt/TabloKaydet.h"

#include <QFileDialog>
#include <QMessageBox>

#include "foundation/Hata.h"
#include "report/model/DisariAktar.h"

namespace qx::rapor {

namespace {

bool kaydet(const Belge& belge, QWidget* ebeveyn, const QString& baslik, const QString& uzanti,
            const QString& suzgec, void (*yaz)(const Belge&, const std::filesystem::path&)) {
    const QString ad = QString::fromStdString(belge.baski.belgeAdi.empty() ? std::string("Liste")
                                                                           : belge.baski.belgeAdi);
    const QString dosya = QFileDialog::getSaveFileName(ebeveyn, baslik, ad + uzanti, suzgec);
    // A cancelled dialog gives an empty name, which returns false without writing anything.
    if (dosya.isEmpty()) return false;
    try {
        yaz(belge, std::filesystem::path(dosya.toStdString()));
    } catch (const std::exception& e) {
        QMessageBox::warning(ebeveyn, baslik, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

}  // namespace

bool csvOlarakKaydet(const Belge& belge, QWidget* ebeveyn) {
    return kaydet(belge, ebeveyn, QStringLiteral("CSV Olarak Kaydet"), QStringLiteral(".csv"),
                  QStringLiteral("CSV Dosyası (*.csv)"), &csvYaz);
}

bool excelOlarakKaydet(const Belge& belge, QWidget* ebeveyn) {
    return kaydet(belge, ebeveyn, QStringLiteral("Excel Olarak Kaydet"), QStringLiteral(".xlsx"),
                  QStringLiteral("Excel Çalışma Kitabı (*.xlsx)"), &xlsxYaz);
}

}  // namespace qx::rapor
