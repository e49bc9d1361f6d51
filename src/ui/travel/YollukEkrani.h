#pragma once
// The travel allowance screens of one person in the payroll month: temporary duty
// ("GecGorYo.DB") and permanent duty ("SurGorYo.DB"). Every rule lives in travel/Yolluk.h;
// the screen keeps the lines, stores each change at once and prints the statement.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "travel/Yolluk.h"
#include "travel/YollukBildirimi.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qx {
class Kabuk;
}

namespace qx::ui {

class EditQX;

class YollukEkrani : public QDialog {
    Q_OBJECT
public:
    YollukEkrani(Kabuk& kabuk, YollukTuru tur, int64_t perKodu, QWidget* ebeveyn = nullptr);

    QTableWidget* izgara() const { return izgara_; }
    EditQX* gundelikKutusu() const { return gundelik_; }
    QLabel* cumleEtiketi() const { return cumle_; }
    const std::vector<YollukSatiri>& satirlar() const { return satirlar_; }
    // The statement as the screen's boxes stand.
    YollukBildirimi bildirim() const;

public slots:
    void yeniKayit();  // "Yeni Kayıt Ekle"
    void kayitSil();   // "Bu Kaydı Sil" on the current line
    void goster();     // statement preview, then the payment-order lines
    void yazdir();     // statement to the printer, then the payment-order lines
    void odemeEmri();  // "Ödeme Emri Belgesi" with the traveller as payee

private:
    void hucreDegisti(int satir, int sutun);
    void hepsiniHesapla();
    void satirGoster(int satir);
    void kaydet();
    void cumleGuncelle();
    void nakitYaz();
    double gundelik() const;

    Kabuk& kabuk_;
    YollukTuru tur_;
    int64_t perKodu_;
    int ay_ = 1, yil_ = 2026;
    YollukKisisi kisi_;
    std::vector<YollukSatiri> satirlar_;
    std::vector<std::string> sutunlar_;
    bool dolduruluyor_ = false;

    QTableWidget* izgara_ = nullptr;
    EditQX *adSoyad_ = nullptr, *unvan_ = nullptr, *kadro_ = nullptr, *gundelik_ = nullptr;
    EditQX *gorevYeri_ = nullptr, *avans_ = nullptr, *atama_ = nullptr, *eskiGorev_ = nullptr,
           *yeniGorev_ = nullptr, *kimin_ = nullptr, *yetkiliAdi_ = nullptr,
           *yetkiliUnvani_ = nullptr;
    QCheckBox *tedavi_ = nullptr, *damga_ = nullptr, *esiCalisiyor_ = nullptr;
    QLabel *cumle_ = nullptr, *kaynak_ = nullptr;
    QPushButton* yeni_ = nullptr;
    std::string daireAdi_;
};

// Opens the screen modally over the main window; a missing table or person is told.
void yollukEkraniAc(Kabuk& kabuk, YollukTuru tur, int64_t perKodu, QWidget* ebeveyn);

}  // namespace qx::ui
