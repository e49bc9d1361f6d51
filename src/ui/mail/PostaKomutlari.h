#pragma once
// The main screen's commands of mail and web: the personnel information forms of the
// list's menu, " Güncel Kal  " (backup, then the download page in the browser), the
// write-to-us button, and the strip that shows the version check and the notices.
#include <QElapsedTimer>
#include <QWidget>
#include <atomic>
#include <thread>

class QLabel;

namespace qx {
class Kabuk;
struct Duyuru;
struct SurumDurumu;
}

namespace qx::ui {

class AnaPencere;

// Enables and connects the commands; called while the main screen is built.
void postaKomutlariniBagla(AnaPencere& pencere, Kabuk& kabuk);

// The version and notice strip in the main screen's status bar. The checks run on a
// worker thread (a slow or absent network never freezes the screen); their results are
// shown on the screen's own thread.
class GuncellemeSeridi : public QWidget {
    Q_OBJECT
  public:
    GuncellemeSeridi(Kabuk& kabuk, QWidget* ebeveyn);
    ~GuncellemeSeridi() override;

    // Starts the version check and the three notice checks (program, general, private);
    // nothing when a check is still running.
    void denetle();
    void sonuclariGoster(const SurumDurumu& s, const Duyuru& program, const Duyuru& genel, const Duyuru& ozel);

    QLabel* surumEtiketi() const { return surum_; }
    QLabel* yeniSurumEtiketi() const { return yeniSurum_; }
    QLabel* isaret(int i) const { return isaretler_[i]; }  // program, general, private

  protected:
    // The notices are looked at again when the main screen is activated, at most every
    // ten minutes.
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    Kabuk& kabuk_;
    QElapsedTimer son_;
    std::atomic<bool> bitti_{true};
    QLabel* surum_;
    QLabel* yeniSurum_;
    QLabel* isaretler_[3];
    std::thread is_;
};

// Puts the strip into the main screen and starts the checks (the desktop program at
// start-up; widget tests build the screen without it and reach no network).
GuncellemeSeridi* guncellemeDenetiminiBaslat(AnaPencere& pencere, Kabuk& kabuk);

}  // namespace qx::ui
