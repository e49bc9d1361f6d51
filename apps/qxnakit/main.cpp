// QXNakit: the cash voucher program. Started on its own or from the payroll program's menu,
// with no arguments; it works in its own folder below the same data root (QXBORDRO_KOK).
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <memory>

#include "nakit/NakitFisi.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"
#include "ui/Uygulama.h"
#include "ui/nakit/NakitAnaEkrani.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QXNakit"));
    qx::ui::gorunumuKur();
    std::unique_ptr<qx::Depo> nakit;
    try {
        // The folder and its tables are made on the first start.
        nakit = std::make_unique<qx::Depo>(qx::nakitKlasoruHazirla(qx::Klasorler::ortamdan()));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Nakit Fişi Programı"),
                              QString::fromUtf8(e.what()));
        return 1;
    }
    qx::ui::NakitAnaEkrani pencere(*nakit);
    if (const QScreen* ekran = QApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        pencere.move(alan.center() - pencere.rect().center());
    }
    pencere.show();
    pencere.activateWindow();
    return uygulama.exec();
}
