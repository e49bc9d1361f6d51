#pragma once
// "EMEKLİ KESENEKLERİ  AYLIK ve GENEL TOPLAMLARI": the four series of the payroll year by
// month. Clicking a month opens the correction grid of that series and month over the
// screen; a changed amount is written at once, "KAPAT" adds the totals up again. The
// totals print from here, and the yearly summary payroll is shown or printed.
#include <QDialog>
#include <string>
#include <vector>

#include "pension/EmekliIcmalBordrosu.h"
#include "pension/EmekliKesenekleri.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class EmekliToplamDialogu : public QDialog {
    Q_OBJECT
public:
    explicit EmekliToplamDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QTableWidget* toplamTablosu() const { return toplamlar_; }
    QTableWidget* duzeltmeTablosu() const { return duzeltme_; }
    bool duzeltmeAcik() const;
    const std::vector<QRadioButton*>& turSecimleri() const { return secimler_; }
    const KesenekSerileri& serileri() const { return seriler_; }
    QPushButton* kapatDugmesi() const { return duzeltmeKapat_; }

public slots:
    void toplamlariGoster();
    // Series 0..3, month 1..12.
    void duzeltmeAc(int seri, int ay);
    void duzeltmeKapat();
    void toplamlariYazdir();
    void bordroGoster();
    void bordroYazdir();

private:
    void duzeltmeSatirlariniGoster();
    bool bordroHazirla(EmekliIcmalSonucu& r);
    void hucreDegisti(QTableWidgetItem* h);
    int yil() const;

    Kabuk& kabuk_;
    KesenekSerileri seriler_;
    QStackedWidget* sayfalar_;
    QTableWidget* toplamlar_;
    QLabel* duzeltmeBasligi_;
    QVBoxLayout* secimDuzeni_;
    std::vector<QRadioButton*> secimler_;
    std::vector<TurSecenegi> turler_;
    QTableWidget* duzeltme_;
    QPushButton* duzeltmeKapat_;
    std::vector<DuzeltmeSatiri> satirlar_;
    std::string tur_;
    int ay_ = 1;
    bool dolduruluyor_ = false;
};

}  // namespace qx::ui
