#pragma once
// "Muayene Katılım Payı  Giriş, Düzenleme ve Listeleri": the month's co-payment lines
// (person, kind of institution, who was treated, co-payment), their two lists and
// "Kesintilere Aktar". Lines find their person by identity number.
#include <map>
#include <vector>

#include "health/MuayeneKatilimPayi.h"
#include "ui/health/SaglikEkrani.h"

namespace qx::ui {

class MuayeneDialogu : public SaglikEkrani {
    Q_OBJECT
public:
    MuayeneDialogu(Kabuk& kabuk, std::function<void(int64_t)> kisiDegisti,
                   QWidget* ebeveyn = nullptr);

    const std::vector<MuayeneSatiri>& kayitlar() const { return satirlar_; }
    void yenile() override;
    // A key typed into the institution column or the "Tedavi Olan" column of a line.
    bool kurumTusunaBas(int satir, const QString& tus);
    bool tedaviYaz(int satir, const QString& metin);
    bool payYaz(int satir, const QString& metin);

protected:
    void kisiyiAl(int satir, Imlec& personel) override;
    int64_t satirinKisisi(int satir) const override;
    double kisiToplami(int64_t perKodu, const Imlec& personel) override;
    void sil(int satir) override;
    void hepsiniSil() override;
    QString satirAdi(int satir) const override;
    bool kisiSutunuMu(int sutun) const override { return sutun == 0 || sutun == 1; }
    int ilkKisiSutunu() const override { return 0; }
    const char* hepsiniSilBasligi() const override { return "Tüm Personele Ait Bilgileri   SİL"; }
    bool tus(QKeyEvent* k) override;

private:
    bool degistir(int satir, const std::function<void(MuayeneSatiri&)>& islem, int sonrakiSutun);
    void kurumListesi(int satir);  // F4 or a double click in the institution column

    std::vector<MuayeneSatiri> satirlar_;
    std::map<std::string, int64_t> kimlikler_;  // TcKimNo -> PerKodu of the period's table
    bool dolduruluyor_ = false;
    // The line whose "Tedavi Olan" took its character while the cursor stays on it: the
    // next characters typed there are dropped, not carried into the co-payment.
    int tedaviYazilan_ = -1;
};

}  // namespace qx::ui
