#pragma once
// "Maaş Bilgisinin EMail ile Gönderilmesi": the institution's mail account, and the run
// that sends each person of the payroll list the month's pay information. The password is
// typed each time and never kept; the other account fields are remembered in Iletisim.INI.
#include <QDialog>
#include <string>

#include "payroll/MaasBordrosu.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class EditQX;

class MaasEPostaDialogu : public QDialog {
    Q_OBJECT
  public:
    // `filtre`: the persons, as the payroll screen selected them; `bordro` that screen's
    // check boxes, so that each net is computed as the payroll computed it.
    MaasEPostaDialogu(Kabuk& kabuk, std::string filtre, QWidget* ebeveyn = nullptr,
                      MaasBordrosuSecenekleri bordro = {});

    EditQX* hesap() const { return hesap_; }
    EditQX* parola() const { return parola_; }
    EditQX* sunucu() const { return sunucu_; }
    EditQX* adres() const { return adres_; }
    QListWidget* gonderilenler() const { return gonderilenler_; }
    QListWidget* digerleri() const { return digerleri_; }
    QLabel* ilerlemeEtiketi() const { return etiket_; }
    QProgressBar* gosterge() const { return gosterge_; }
    QPushButton* gonderDugmesi() const { return gonder_; }
    QPushButton* durdurDugmesi() const { return durdur_; }

    // The run; `ca` an extra trusted certificate (tests), `sessiz` no closing message box.
    void gonder(const std::string& ca = {}, bool sessiz = false);
    const std::string& sonMesaj() const { return sonMesaj_; }

    // Closing the screen during a run stops the run first: no message goes out behind a
    // closed window. The screen closes when the run has ended.
    void reject() override;

  protected:
    // Enter outside a button does nothing: in a list it would otherwise press the first
    // button and send everyone the month's mail again. A focused button still takes it.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Kabuk& kabuk_;
    std::string filtre_;
    MaasBordrosuSecenekleri bordro_;
    EditQX *hesap_, *parola_, *sunucu_, *adres_;
    QListWidget *gonderilenler_, *digerleri_;
    QLabel* etiket_;
    QProgressBar* gosterge_;
    QPushButton *gonder_, *durdur_;
    bool durdurulsun_ = false;
    bool calisiyor_ = false, kapatilsin_ = false;
    std::string sonMesaj_;
};

}  // namespace qx::ui
