#pragma once
// What every widget test file of this folder shares: the one QApplication of the test
// executable (offscreen unless a display is asked for) and a helper that answers message
// boxes.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace qxtest {

inline QApplication& uygulama() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char ad[] = "test_ui";
    static char* argv[] = {ad, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers every message box that opens while it lives, keeping their texts.
class MesajKapatici {
public:
    MesajKapatici() {
        zamanlayici_.setInterval(20);
        QObject::connect(&zamanlayici_, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                metinler << m->text();
                m->accept();
            }
        });
        zamanlayici_.start();
    }
    QStringList metinler;

private:
    QTimer zamanlayici_;
};

}  // namespace qxtest
