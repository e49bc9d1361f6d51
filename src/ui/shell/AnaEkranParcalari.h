#pragma once
// Pieces of the main screen: the wallpaper behind it, the summary of the current person
// beside the list, and the watcher that hides the list while a command's screen is open.
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

class QLabel;

namespace qx {
struct KisiOzeti;
struct Parametreler;
}  // namespace qx

namespace qx::ui {

// The central area: paints the chosen picture, scaled to cover it.
class DuvarKagidi : public QWidget {
    Q_OBJECT
public:
    explicit DuvarKagidi(QWidget* ebeveyn = nullptr);
    // False when the file is no picture (the old one stays).
    bool resimKoy(const QString& dosya);
    const QString& dosya() const { return dosya_; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QPixmap resim_;
    QString dosya_;
};

// Grade, indicators and the last saved run's gross, deductions and net of one person.
class KisiOzetiPaneli : public QFrame {
    Q_OBJECT
public:
    explicit KisiOzetiPaneli(QWidget* ebeveyn = nullptr);
    void goster(const KisiOzeti& o, const Parametreler& p);
    void temizle();
    // "Alan: değer" lines as shown, for tests.
    QString metin() const;

private:
    QLabel* baslik_;
    std::vector<std::pair<QLabel*, QLabel*>> satirlar_;
};

// Hides the given widgets while one of our screens (a dialog of qx::ui, not a message box)
// is open over the window, and shows them again when the last one closes.
class ListeGizleyici : public QObject {
    Q_OBJECT
public:
    ListeGizleyici(QWidget* pencere, std::vector<QWidget*> gizlenecekler);
    int acikEkranSayisi() const { return static_cast<int>(acik_.size()); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void uygula();
    QWidget* pencere_;
    std::vector<QPointer<QWidget>> gizlenecekler_;
    std::vector<QPointer<QObject>> acik_;
    std::vector<bool> gorunurdu_;
};

}  // namespace qx::ui
