#pragma once
// The pay slip view ("Personel  Bordrosu", F5 on the personnel list): one person's monthly
// calculation item by item, stepping through the list with the keys, and an adding machine
// over the clicked amounts. The figures and captions come from payroll/MaasGosterimi.h.
#include <QDialog>
#include <QHash>
#include <memory>
#include <string>
#include <vector>

#include "payroll/MaasGosterimi.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class MaasGosterDialogu : public QDialog {
    Q_OBJECT
public:
    // The rows of `filtre` in the main list's order, starting at the person `perKodu`.
    MaasGosterDialogu(Kabuk& kabuk, const std::string& filtre, int64_t perKodu,
                      QWidget* ebeveyn = nullptr);
    ~MaasGosterDialogu() override;

    const MaasGosterici& gosterici() const { return *gosterici_; }
    QLabel* adEtiketi() const { return ad_; }
    QLabel* toplamEtiketi() const { return toplam_; }  // LToplam
    QProgressBar* ilerleme() const { return ilerleme_; }
    // The caption and the amount labels of a line (see GosterimKalemi::anahtar).
    QLabel* baslikEtiketi(const QString& anahtar) const;
    QLabel* tutarEtiketi(const QString& anahtar, int i = 0) const;
    QLabel* yanEtiketi(const QString& anahtar) const;

public slots:
    void sonraki();
    void onceki();
    void ilk();
    void son();
    void tutaraTiklandi(QLabel* etiket);

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void goster();

    struct Satir {
        QLabel* baslik;
        std::vector<QLabel*> tutarlar;
        QLabel* yan;
    };
    std::unique_ptr<MaasGosterici> gosterici_;
    QHash<QString, Satir> satirlar_;
    Toplayici toplayici_;
    QLabel* ad_;
    QLabel* toplam_;
    QProgressBar* ilerleme_;
};

}  // namespace qx::ui
