// QXBordro: the payroll desktop program.
#include <QApplication>
#include <QScreen>

#include "shell/Kabuk.h"
#include "ui/AnaPencere.h"
#include "ui/Uygulama.h"
#include "ui/mail/PostaKomutlari.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QXBordro"));
    qx::ui::gorunumuKur();
    auto kabuk = qx::ui::acilis();
    if (!kabuk) return 0;  // the clerk gave up or was told why the data cannot be used
    qx::ui::AnaPencere pencere(*kabuk);
    // The main screen takes the whole screen, with or without a window manager.
    if (const QScreen* ekran = QApplication::primaryScreen())
        pencere.setGeometry(ekran->availableGeometry());
    pencere.showMaximized();
    pencere.activateWindow();
    qx::ui::guncellemeDenetiminiBaslat(pencere, *kabuk);
    return uygulama.exec();
}
