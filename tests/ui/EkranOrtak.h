#pragma once
// Shared by the widget tests: the one application object of the test program, and a helper
// that answers the message boxes a screen opens.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace ekran_testi {

// Inline: every test file of the program shares the same application object.
inline QApplication& uygulama() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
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

// Closes (rejects) every dialog that opens modally while it lives, keeping what `ad` says of
// each: the commands a screen reached, without their screens staying open.
class DialogKapatici {
public:
    explicit DialogKapatici(QString (*ad)(const QDialog&)) {
        zamanlayici_.setInterval(20);
        QObject::connect(&zamanlayici_, &QTimer::timeout, [this, ad] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                acilanlar << ad(*d);
                d->done(QDialog::Rejected);
            }
        });
        zamanlayici_.start();
    }
    QStringList acilanlar;

private:
    QTimer zamanlayici_;
};

}  // namespace ekran_testi
