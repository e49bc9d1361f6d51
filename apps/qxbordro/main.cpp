// QXBordro: the payroll desktop program.
#include <QApplication>

#include "shell/Kabuk.h"
#include "ui/AnaPencere.h"
#include "ui/Uygulama.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QXBordro"));
    qx::ui::gorunumuKur();
    auto kabuk = qx::ui::acilis();
    if (!kabuk) return 1;
    qx::ui::AnaPencere pencere(*kabuk);
    pencere.showMaximized();
    return uygulama.exec();
}
