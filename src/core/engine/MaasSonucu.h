#pragma once
// The result record of one salary calculation: one field per pay item, contribution, tax,
// total and net. The list macro keeps the fields and their names (for JSON, reports and
// tests) in one place.
#include <array>
#include <string_view>

namespace qx {

#define QX_MAAS_SONUCU_ALANLARI(X)                                                                 \
    X(TabanAylik)                                                                                  \
    X(GostergeAylik) X(EkGostergeAylik) X(KidemYili) X(KidemAylik) X(IkinciGorev) X(               \
        AileYardimi) X(CocukYardimi) X(OzelIndirim) X(YabanciDil) X(TayinBedeli) X(YargiTaz1)      \
        X(TemsilTaz) X(GorevTaz) X(YukYarTaz) X(OzelHizTaz) X(EgitimTaz) X(YargiTaz2) X(           \
            HakimTaz) X(AdaletTaz) X(DalisTaz) X(YanOdeme) X(RaporGunu) X(RapKesOzelHiz)           \
            X(RapKesEgitim) X(RapKesYanOdeme) X(RapKesHakim) X(RapKesAdalet) X(RapKesYargi2) X(    \
                RapKesYukYar) X(MuGostergeAylik) X(MuEkGostergeAylik) X(EmekliTazminati)           \
                X(EmekliTazminatOrani) X(Artis) X(ArtisKidem) X(ArtisGosterge) X(EkOdeme) X(       \
                    Ikraz) X(Icra) X(Nafaka) X(AskerBorcu) X(Kefalet) X(LojmanKirasi)              \
                    X(IlksanIkrazi) X(OzelSigorta) X(FazlaMesai) X(KisiBorcu) X(KisiBorcuFaizi) X( \
                        ParaCezasi) X(IlacKesTop) X(MuaKatPayTop) X(EmekliMatrahi) X(EmKesDevlet)  \
                        X(EmKesKendi) X(GirisAidatiDevlet) X(GirisAidatiKendi) X(SagPrDev12) X(    \
                            EmPrDev11) X(SagPrDev75) X(EmPrKen9) X(SagPrKen5) X(RontgenPr5)        \
                            X(DevEmKesOrani) X(KenEmKesOrani) X(BesKesintisi) X(Ilksan) X(Sendika) \
                                X(GiyimYardimi) X(DamgaMatrahi) X(DamgaVer) X(MatrahIndirimi)      \
                                    X(BuAyMatrah) X(OncekiMatrah) X(MatrahTop) X(GelirVergisi)     \
                                        X(VerDil1) X(VerDil2) X(VerDil3) X(VerDil4) X(VerDil5)     \
                                            X(GelVer1) X(GelVer2) X(GelVer3) X(GelVer4) X(GelVer5) \
                                                X(VergiDilimOrani) X(SendikaAidati) X(AgiMahsubu)  \
                                                    X(EkTazminat) X(HakEdisTop) X(KesintiTop)      \
                                                        X(NetYuzde) X(NetMaas) X(EkGostergeYedek)  \
                                                            X(YillikIade) X(IadeEsas)              \
                                                                X(FisToplami) X(IadeyeEsasFis)     \
                                                                    X(AyIadesi) X(BuAyIade)     \
                                                                        QX_GUNCEL_HUKUK_ALANLARI(X)

// Items of current law (from 2022): the additional payment (an earning, stamp duty only) and
// the minimum-wage exemptions this payment used; GelirVergisi and DamgaVer are what is
// withheld after them.
#define QX_GUNCEL_HUKUK_ALANLARI(X) X(IlaveOdeme) X(GelirVergisiIstisnasi) X(DamgaVergisiIstisnasi)

struct MaasSonucu {
#define QX_ALAN(ad) double ad = 0;
    QX_MAAS_SONUCU_ALANLARI(QX_ALAN)
#undef QX_ALAN
};

struct MaasSonucuAlani {
    std::string_view ad;
    double MaasSonucu::*uye;
};

inline constexpr std::array kMaasSonucuAlanlari = {
#define QX_ALAN(ad) MaasSonucuAlani{#ad, &MaasSonucu::ad},
    QX_MAAS_SONUCU_ALANLARI(QX_ALAN)
#undef QX_ALAN
};

}  // namespace qx
