#pragma once
// The engine's mode flags, its 44 include flags and the settings the payroll screens set.
// They live in the engine object and survive between calculations.
#include <array>
#include <string_view>

namespace qx {

struct BordroKipi {
    bool AylikBordro = true;        // the monthly salary payroll
    bool FarkBordrosu = false;      // 14-day and special difference payrolls, promotion payroll
    bool OzelFarkBordrosu = false;  // special difference payroll
    bool farkModu() const { return FarkBordrosu || OzelFarkBordrosu; }
};

// In their fixed order.
#define QX_DAHIL_BAYRAKLARI(X)                                                                     \
    X(DahilTaban)                                                                                  \
    X(DahilGosterge) X(DahilEkGosterge) X(DahilKidem) X(DahilIkinciGorev) X(DahilAileYardimi)      \
        X(DahilCocukYardimi) X(DahilVergiIadesi) X(DahilIkraz) X(DahilIcra) X(DahilNafaka)         \
            X(DahilAskerBorcu) X(DahilKefalet) X(DahilLojmanKirasi) X(DahilIlksan)                 \
                X(DahilIlksanIkrazi) X(DahilOzelSigorta) X(DahilFazlaMesai) X(DahilEkOdeme)        \
                    X(DahilKisiBorcu) X(DahilKisiBorcuFaizi) X(DahilParaCezasi) X(DahilBes)        \
                        X(DahilEkTazminat) X(DahilYabanciDil) X(DahilTayinBedeli)                  \
                            X(DahilYargiTaz1) X(DahilYargiTaz2) X(DahilTemsilTaz) X(DahilGorevTaz) \
                                X(DahilOzelHizTaz) X(DahilEgitimTaz) X(DahilHakimTaz)              \
                                    X(DahilAdaletTaz) X(DahilYukYarTaz) X(DahilYanOdeme)           \
                                        X(DahilRaporKesintisi) X(DahilArtis)                       \
                                            X(DahilEmekliTazminati) X(DahilEmekliKesenegi)         \
                                                X(DahilSendikaKesintisi) X(DahilDamgaVergisi)      \
                                                    X(DahilGelirVergisi) X(DahilDalisTaz)

struct DahilBayraklari {
#define QX_BAYRAK(ad) bool ad = true;
    QX_DAHIL_BAYRAKLARI(QX_BAYRAK)
#undef QX_BAYRAK
};

struct DahilBayragi {
    std::string_view ad;
    bool DahilBayraklari::*uye;
};

inline constexpr std::array kDahilBayraklari = {
#define QX_BAYRAK(ad) DahilBayragi{#ad, &DahilBayraklari::ad},
    QX_DAHIL_BAYRAKLARI(QX_BAYRAK)
#undef QX_BAYRAK
};
static_assert(kDahilBayraklari.size() == 44);

// The flags a partial month switches off, for that one row.
inline constexpr std::array<bool DahilBayraklari::*, 22> KismiAyHaricleri = {
    &DahilBayraklari::DahilRaporKesintisi,
    &DahilBayraklari::DahilEmekliKesenegi,
    &DahilBayraklari::DahilIlksan,
    &DahilBayraklari::DahilIlksanIkrazi,
    &DahilBayraklari::DahilIkraz,
    &DahilBayraklari::DahilIcra,
    &DahilBayraklari::DahilTemsilTaz,
    &DahilBayraklari::DahilAskerBorcu,
    &DahilBayraklari::DahilKefalet,
    &DahilBayraklari::DahilOzelSigorta,
    &DahilBayraklari::DahilFazlaMesai,
    &DahilBayraklari::DahilParaCezasi,
    &DahilBayraklari::DahilKisiBorcu,
    &DahilBayraklari::DahilKisiBorcuFaizi,
    &DahilBayraklari::DahilNafaka,
    &DahilBayraklari::DahilSendikaKesintisi,
    &DahilBayraklari::DahilBes,
    &DahilBayraklari::DahilGorevTaz,
    &DahilBayraklari::DahilEkTazminat,
    &DahilBayraklari::DahilAileYardimi,
    &DahilBayraklari::DahilCocukYardimi,
    &DahilBayraklari::DahilLojmanKirasi,
};

struct HesapAyarlari {
    bool SendikaOdemesiDahil = false;  // the union payment is paid as an earning
    bool EkOdemedenSendikaKes = true;  // kept for the screens; it changes no figure
    bool SendikaVergidenDus = true;    // union dues reduce the income tax base
    double FarkNetYuzdesi = 0;         // difference payroll's percent of net
    bool ArtisDamgaKesme = false;      // no stamp tax on a promotion's 100 % increase
    bool TerfiIlksanKesme = true;      // no Ilksan dues on promotion differences
    double FarkaEsGunSay = 14;         // days of a difference payroll
};

}  // namespace qx
