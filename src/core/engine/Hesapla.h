#pragma once
// The salary engine: the monthly pay of one civil servant, the promotion difference of one
// month, the receipt-based tax refund, the minimum living allowance base and the running
// totals. One engine object holds the mode and include flags and the settings that the
// payroll screens choose; they survive between calculations. The engine reads a row and
// the loaded parameters and never writes anywhere: the values it would store in the row
// are handed back (GeriYazilanlar) for the caller to apply.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Bayraklar.h"
#include "engine/GuncelHukuk.h"
#include "engine/MaasSonucu.h"
#include "engine/PersonelGirdisi.h"
#include "engine/Toplamlar.h"
#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/Satir.h"
#include "settings/Parametreler.h"

namespace qx {

// The personnel columns a calculation writes, in the order they were written.
struct GeriYazilanlar {
    std::array<std::optional<double>, 12> Aylar;  // Ocak .. Aralik
    std::optional<double> OHalTaz, BrutMaas, NetMaas;
    std::optional<double> IadeEsasTutA, IadeEsasTutB, FisTutari;

    std::vector<std::pair<std::string_view, double>> liste() const;
    bool bosMu() const { return liste().empty(); }
};

// One promotion row (and the two personnel columns it needs), for TerfiFarkiHesapla.
struct TerfiGirdisi {
    int Ay = 0;             // month whose coefficients apply
    std::string TerfiTuru;  // "A", "F", "E", "EF", "M", "MA", "ME"
    int YeniDer = 0, YeniKad = 0, EskiDer = 0, EskiKad = 0;
    int YEmDer = 0, YEmKad = 0, EEmDer = 0, EEmKad = 0;
    double YeniEkGos = 0, EskiEkGos = 0;
    int YeniKidem = 0, EskiKidem = 0;
    double YanOdeFarki = 0;  // side payment points difference
    double TazminFarki = 0;  // special service compensation percent difference
    double YargiTaz1 = 0;    // from the personnel row
    std::string IlksanVar;   // from the personnel row
};

class Hesapla {
  public:
    // The parameters are read, not copied: reloading them takes effect at the next call.
    explicit Hesapla(const Parametreler& p) : p_(&p) {}
    void ParametreleriKullan(const Parametreler& p) { p_ = &p; }
    const Parametreler& parametreler() const { return *p_; }

    // State chosen by the payroll screens; it persists between calls.
    BordroKipi Kip;
    DahilBayraklari Dahil;
    HesapAyarlari Ayarlar;
    int Ay = 1;      // payroll month 1..12
    int Yil = 2000;  // payroll year

    // The result of the last calculation.
    MaasSonucu Sonuc;
    // From 2022: what the promotion rows computed next may still use of the person's
    // minimum-wage exemption of the month. MaasHesapla leaves here what the salary did not
    // use; each TerfiFarkiHesapla takes its share off it. A payroll of promotion rows alone
    // sets it for each person (records/IstisnaPayi.h).
    IstisnaTutari TerfiIstisnaKalani;
    double GunOrani() const { return gunOrani_; }
    double PrimGunOrani() const { return primGunOrani_; }
    bool Ekim2008Sonrasi() const { return ekim2008_; }

    // Monthly payroll mode, 14 days for a difference payroll, every item included.
    void AylikVarsayilanlar();

    // The monthly calculation of one row. Returns the columns to write back into it.
    const GeriYazilanlar& MaasHesapla(const Satir& satir);
    const GeriYazilanlar& MaasHesapla(const PersonelGirdisi& girdi);
    // From 2022: digerOdemeler is the minimum-wage exemption that the person's other payments
    // of the month already used (IstisnaKaydi.h); this one takes only what they left.
    const GeriYazilanlar& MaasHesapla(const Satir& satir, const IstisnaTutari& digerOdemeler);
    const GeriYazilanlar& MaasHesapla(const PersonelGirdisi& girdi,
                                      const IstisnaTutari& digerOdemeler);

    // Receipt-based tax refund of the row (before 2008); yaz stores the month's refund.
    const GeriYazilanlar& VergiIadesiHesapla(const Satir& satir, bool yaz);

    // Minimum living allowance of the row: the rate (when oranYaz) from the family data,
    // the yearly base from the year's gross minimum wage, the monthly amount.
    GeriYazilanlar AgiEsasHesapla(const Satir& satir, bool oranYaz, double brutAsgUcret) const;

    // The pay difference of one promotion row in one month. Reads and carries Sonuc.OncekiMatrah.
    // From the personnel row it reads IseGirTar and Kefalet.
    void TerfiFarkiHesapla(const TerfiGirdisi& t, const Satir& personel);
    void TerfiFarkiHesapla(const TerfiGirdisi& t, const Tarih& iseGirTar, double kefaletAlani);

    // Bracket tax of a month's base: fills the slices of Sonuc and returns the rounded tax.
    double GelirVergisiHesapla(double buAy, double toplam);

    // Running totals.
    TerfiToplamlari TerfiToplam;
    BordroToplamlari BordroToplam;
    void TerfiToplamSifirla() { TerfiToplam.Sifirla(); }
    void TerfiToplamEkle() { TerfiToplam.Ekle(Sonuc); }
    void BordroToplamSifirla() { BordroToplam.Sifirla(); }
    // Adds Sonuc, for the row last computed by MaasHesapla.
    void BordroToplamEkle(bool tam) { BordroToplam.Ekle(Sonuc, tam, sonSendikaHarfi_); }

  private:
    void vergiIadesi(const PersonelGirdisi& g, bool yaz);
    double ayDegeri(const PersonelGirdisi& g, int ay) const;  // ay 1..12, as written so far

    const Parametreler* p_;
    double gunOrani_ = 1, primGunOrani_ = 1;
    bool ekim2008_ = false;
    char sonSendikaHarfi_ = 0;
    GeriYazilanlar yazilanlar_;
};

// True when the date of entry into service is on or after 1 October 2008.
bool Ekim2008SonrasiMi(const Tarih& iseGirTar);

}  // namespace qx
