#pragma once
// The list settings screen of one list: copies, the monthly print run, the text at the
// list's foot and the scale. "Kaydet-Çık" stores them, "Vazgeç-Çık" leaves them as they
// were.
#include <QDialog>

#include "settings/ListeAyari.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace qx {
class Depo;
}

namespace qx::ui {

class ListeAyarDialogu : public QDialog {
    Q_OBJECT
public:
    // herAyGorunsun: false when opened from the main screen's other-lists entries.
    ListeAyarDialogu(Depo& bordro, const QString& listeAdi, const QString& listeBasligi,
                     bool herAyGorunsun, QWidget* ebeveyn = nullptr);

    QSpinBox* kopya() const { return kopya_; }
    QSpinBox* sigdir() const { return sigdir_; }
    QLabel* sigdirEtiketi() const { return sigdirEtiketi_; }
    QCheckBox* herAy() const { return herAy_; }
    QLineEdit* mesaj() const { return mesaj_; }

public slots:
    void kaydetCik();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    Depo& bordro_;
    ListeAyari ayar_;
    QSpinBox* kopya_;
    QCheckBox* herAy_;
    QLineEdit* mesaj_;
    QSpinBox* sigdir_;
    QLabel* sigdirEtiketi_;
};

}  // namespace qx::ui
