#pragma once
// "Eczane Giriş,   İlaç Kesinti Girişi, Düzenleme ve Listeleri": the month's medicine
// deduction lines (pharmacy, person, amount), the pharmacy grid, the pharmacy payment and
// personal lists, and "Kesintilere Aktar".
#include <vector>

#include "health/IlacKesintisi.h"
#include "ui/health/SaglikEkrani.h"

class QComboBox;
class QStackedWidget;

namespace qx::ui {

class IlacDialogu : public SaglikEkrani {
    Q_OBJECT
public:
    IlacDialogu(Kabuk& kabuk, std::function<void(int64_t)> kisiDegisti, QWidget* ebeveyn = nullptr);

    QComboBox* eczaneSecimi() const { return eczaneSecimi_; }
    QTableWidget* eczaneler() const { return eczaneler_; }
    const std::vector<IlacKesintiSatiri>& kayitlar() const { return satirlar_; }

    void yenile() override;
    void eczaneleriGoster();  // "Eczane Bilgisi   Ekle / Düzelt"
    void eczaneleriKapat();   // "TAMAM" of the pharmacy grid
    // The amount typed into a line, as the grid's editor commits it.
    bool tutarYaz(int satir, const QString& metin);

protected:
    void kisiyiAl(int satir, Imlec& personel) override;
    int64_t satirinKisisi(int satir) const override;
    double kisiToplami(int64_t perKodu, const Imlec& personel) override;
    void sil(int satir) override;
    void hepsiniSil() override;
    QString satirAdi(int satir) const override;
    bool kisiSutunuMu(int sutun) const override { return sutun == 1; }
    int ilkKisiSutunu() const override { return 1; }
    const char* hepsiniSilBasligi() const override {
        return "Tüm Personele Ait İlaç Bilgilerini   SİL";
    }
    bool tus(QKeyEvent* k) override;

private:
    void eczaneSeciminiDoldur();
    void eczaneleriDoldur();
    // Stores a row of the pharmacy grid; false (the message shown, the row as typed) when it
    // is refused. A new row without a name waits for it, unless the grid is being closed.
    bool eczaneSatiriniKaydet(int satir, bool kapanirken = false);
    int64_t seciliEczane() const;

    std::vector<IlacKesintiSatiri> satirlar_;
    QComboBox* eczaneSecimi_;
    QStackedWidget* sayfalar_;
    QTableWidget* eczaneler_;
    std::vector<EczaneBilgisi> eczaneListesi_;
    bool dolduruluyor_ = false;
};

}  // namespace qx::ui
