#pragma once
// Enter moves on to the next field, as in every entry screen; on the last field it moves to
// the screen's button instead.
//
//   auto* enter = new EnterIleIlerle(sonKutu, tamamDugmesi, this);
//   for (auto* k : kutular) enter->izle(k);
#include <QObject>

class QWidget;

namespace qx::ui {

class EnterIleIlerle : public QObject {
public:
    EnterIleIlerle(QWidget* sonAlan, QWidget* hedef, QObject* ebeveyn);
    void izle(QWidget* alan);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* sonAlan_;
    QWidget* hedef_;
};

}  // namespace qx::ui
