#pragma once
// The pay slip view ("Personel  Bordrosu"): one person's monthly calculation item by item,
// with the captions that change with the person and the payroll type, stepping through the
// personnel list, and the adding machine that sums the amounts the clerk clicks. Viewing
// computes only: nothing is written to the personnel row.
//
//   qx::MaasGosterici g(veri, p, 12, 2026, "Per2026.DB", filtre);
//   g.perKodunaGit(17);
//   for (const auto& k : g.gosterim().kalemler) ...
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Hesapla.h"
#include "foundation/Satir.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;
class Imlec;

inline constexpr const char* kMaasGosterimBasligi = "Personel  Bordrosu";

enum class GosterimBolumu { HakEdis, Kesinti, Matrah };

// One line of the view: a caption and one or two amounts; some lines carry a side text in
// the "Rapor Kesintisi" column.
struct GosterimKalemi {
    std::string anahtar;  // stable name of the line ("TabanAylik", "EmekliKendi", ...)
    std::string baslik;
    std::vector<std::string> degerler;  // the amounts as shown ("-" for 0)
    std::string yan;                    // side text, "" for none
    GosterimBolumu bolum = GosterimBolumu::HakEdis;
    bool gorunur = true;
};

struct MaasGosterimi {
    std::string adSoyad;
    std::vector<GosterimKalemi> kalemler;
    const GosterimKalemi* kalem(std::string_view anahtar) const;  // nullptr when none
};

// The view of a computed row: `s` is the engine's result for `per`, `ekim2008` whether the
// person entered service from October 2008 on, `ay` the period month (used when the row's
// own `Ay` is not a month). From 2022 (`yil`) the additional payment and the minimum-wage
// exemptions have lines of their own; before, those lines are hidden.
MaasGosterimi maasGosterimiHazirla(const MaasSonucu& s, const Satir& per, const Parametreler& p,
                                   bool ekim2008, int ay, int yil = 0);

// The engine of the view, set as the monthly payroll sets it by default: the monthly mode,
// every item included, the union and stamp options of the payroll screen's defaults.
void gosterimMotoruHazirla(Hesapla& motor, int ay, int yil);

// Steps through the personnel rows of a filter (in the main list's order) and shows each.
class MaasGosterici {
  public:
    MaasGosterici(Depo& veri, const Parametreler& p, int ay, int yil, const std::string& perTablo,
                  const std::string& filtre);
    ~MaasGosterici();

    std::size_t kayitSayisi() const;
    std::size_t konum() const;  // 0-based
    bool bosMu() const { return kayitSayisi() == 0; }

    // Each move computes the row it reaches; false when there is no such row.
    bool git(std::size_t sira);
    bool perKodunaGit(int64_t perKodu);
    bool ilk();
    bool son();
    bool sonraki();
    bool onceki();

    const MaasGosterimi& gosterim() const { return gosterim_; }
    const MaasSonucu& sonuc() const { return motor_.Sonuc; }

  private:
    void hesapla();

    Depo& veri_;
    const Parametreler& p_;
    Hesapla motor_;
    int ay_, yil_;
    std::unique_ptr<Imlec> per_;
    MaasGosterimi gosterim_;
};

// The adding machine: the amount a clicked text stands for, in kuruş. Every character that
// cannot be part of a plain number is dropped (the grouping dots); a text that is then no
// number ("-", "") counts as 0.
int64_t toplamaTutari(std::string_view metin);

// The running sum: a clicked amount is added, clicking it again takes it out.
class Toplayici {
  public:
    void ekle(std::string_view metin);
    void cikar(std::string_view metin);
    int64_t toplamKurus() const { return toplam_; }
    // The label's text: empty until an amount is clicked, then the sum in the money format.
    std::string metin() const;

  private:
    int64_t toplam_ = 0;
    bool kullanildi_ = false;
};

}  // namespace qx
