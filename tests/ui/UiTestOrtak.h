#pragma once
// What the widget tests share: one application on the offscreen platform, and a helper
// that answers the message boxes a screen opens.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace qx::test {

inline QApplication& uygulama() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char ad[] = "test_ui";
    static char* argv[] = {ad, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers every message box that opens while it lives, keeping their texts; with evetDe
// a question is answered "Yes".
class MesajKapatici {
public:
    explicit MesajKapatici(bool evetDe = false) {
        zamanlayici_.setInterval(15);
        QObject::connect(&zamanlayici_, &QTimer::timeout, [this, evetDe] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                metinler << m->text();
                if (evetDe && m->button(QMessageBox::Yes))
                    m->button(QMessageBox::Yes)->click();
                else
                    m->accept();
            }
        });
        zamanlayici_.start();
    }
    QString hepsi() const { return metinler.join("\n"); }
    QStringList metinler;

private:
    QTimer zamanlayici_;
};

}  // namespace qx::test
