#pragma once
// The pension contributions and fines of one person for the payroll year: seven rows of
// twelve months ("Kesinti.DB"), stored with "KAYDET"; "Sonraki " and "Önceki" move along the
// persons of the main list (changes are stored first).
#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class EmekliKisiDialogu : public QDialog {
    Q_OBJECT
public:
    // `kisiler`: the PerKodu of the main list's rows in their order; `sira` the current one.
    EmekliKisiDialogu(Kabuk& kabuk, std::vector<int64_t> kisiler, int sira,
                      QWidget* ebeveyn = nullptr);

    int64_t perKodu() const { return kisiler_.at(static_cast<std::size_t>(sira_)); }
    // Row 0..6 (Emd, Emk, Efd, Efk, Trd, Trk, Pcz), month 0..11.
    QLineEdit* kutu(int satir, int ay) const {
        return kutular_.at(static_cast<std::size_t>(satir)).at(static_cast<std::size_t>(ay));
    }
    QLabel* payEtiketi(int satir) const { return etiketler_.at(static_cast<std::size_t>(satir)); }
    QPushButton* kaydetDugmesi() const { return kaydet_; }
    QPushButton* sonrakiDugmesi() const { return sonraki_; }
    QPushButton* oncekiDugmesi() const { return onceki_; }
    bool degistiMi() const;

public slots:
    bool kaydet();  // false when an amount cannot be read (nothing stored then)
    void sonraki();
    void onceki();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override;

private:
    void kisiyiGoster();
    void git(int yeniSira);

    Kabuk& kabuk_;
    std::vector<int64_t> kisiler_;
    int sira_ = 0;
    int yil_ = 0;
    std::array<std::array<QLineEdit*, 12>, 7> kutular_{};
    std::array<QLabel*, 7> etiketler_{};
    std::vector<QLineEdit*> sira_kutular_;  // Enter order
    QPushButton* kaydet_ = nullptr;
    QPushButton* sonraki_ = nullptr;
    QPushButton* onceki_ = nullptr;
};

}  // namespace qx::ui
