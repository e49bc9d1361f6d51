#pragma once
// The feedback message to the maker ("Bize Yazın"): a free text to the support mailbox of
// the settings, and the institution's data folder attached only when the clerk ticks the
// box that says what it holds.
#include <QDialog>
#include <filesystem>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class EditQX;

class GeriBildirimDialogu : public QDialog {
    Q_OBJECT
  public:
    explicit GeriBildirimDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);
    ~GeriBildirimDialogu() override;

    EditQX* ad() const { return ad_; }
    EditQX* ePosta() const { return ePosta_; }
    EditQX* konu() const { return konu_; }
    EditQX* parola() const { return parola_; }
    QPlainTextEdit* mesaj() const { return mesaj_; }
    QCheckBox* dosyalar() const { return dosyalar_; }
    QLabel* durum() const { return durum_; }
    QPushButton* gonderDugmesi() const { return gonder_; }

    void gonder(const std::string& ca = {}, bool sessiz = false);

  protected:
    // Enter outside a button does nothing: on the ticked box it would otherwise send the
    // message (and the data) before it is finished. A focused button still takes it.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void arsivHazirla();

    Kabuk& kabuk_;
    EditQX *ad_, *ePosta_, *konu_, *parola_;
    QPlainTextEdit* mesaj_;
    QCheckBox* dosyalar_;
    QLabel* durum_;
    QPushButton* gonder_;
    std::filesystem::path arsiv_;
};

}  // namespace qx::ui
