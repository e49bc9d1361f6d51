/*
 * Accumulates MaasSonucu results into running totals of two kinds. TerfiToplamlari adds a fixed
 * set of fields for each promotion row and folds some related premium fields into a single total.
 * BordroToplamlari adds through two tables of member pointers: the first table for every row, the
 * second only for full rows. It also splits SendikaAidati by the union letters 'A' to 'I'. Every
 * addition goes through ekle, which sums in long double and stores the result back as a double.
 */
#include "engine/Toplamlar.h"

namespace qx {

namespace {
using LD = long double;
// The addition is done in long double and rounded once into the double total. A pair such as
// EmKesDevlet + EmPrDev11 is therefore summed in extended precision before it reaches the total.
void ekle(double& t, LD x) { t = static_cast<double>(t + x); }
}  // namespace

void TerfiToplamlari::Ekle(const MaasSonucu& s) {
    ekle(GostergeAylik, s.GostergeAylik);
    ekle(EkGostergeAylik, s.EkGostergeAylik);
    ekle(EkOdeme, s.EkOdeme);
    ekle(KidemAylik, s.KidemAylik);
    ekle(EmKesDevlet, LD(s.EmKesDevlet) + s.EmPrDev11);
    ekle(EmKesKendi, LD(s.EmKesKendi) + s.EmPrKen9 + s.SagPrKen5);
    ekle(Artis, s.Artis);
    ekle(SagPrDev, LD(s.SagPrDev12) + s.SagPrDev75);
    ekle(OzelHizTaz, s.OzelHizTaz);
    ekle(YanOdeme, s.YanOdeme);
    ekle(YargiTaz1, s.YargiTaz1);
    ekle(HakEdisTop, s.HakEdisTop);
    ekle(BuAyMatrah, s.BuAyMatrah);
    ekle(GelirVergisi, s.GelirVergisi);
    ekle(DamgaVer, s.DamgaVer);
    ekle(Ilksan, s.Ilksan);
    ekle(Kefalet, s.Kefalet);
    ekle(KesintiTop, s.KesintiTop);
    ekle(GelirVergisiIstisnasi, s.GelirVergisiIstisnasi);
    ekle(DamgaVergisiIstisnasi, s.DamgaVergisiIstisnasi);
}

using M = MaasSonucu;

const std::array<double M::*, 27> kBordroHerZamanEklenen = {
    &M::GostergeAylik, &M::EkGostergeAylik, &M::KidemAylik, &M::EmKesDevlet, &M::EmKesKendi,
    &M::EmPrDev11,     &M::EmPrKen9,        &M::RontgenPr5, &M::SagPrDev75,  &M::SagPrDev12,
    &M::SagPrKen5,     &M::Artis,           &M::YanOdeme,   &M::OzelHizTaz,  &M::EkOdeme,
    &M::YargiTaz1,     &M::GelirVergisi,    &M::DamgaVer,   &M::Ilksan,      &M::Kefalet,
    &M::GiyimYardimi,  &M::NetMaas,         &M::NetYuzde,   &M::HakEdisTop,  &M::KesintiTop,
    // Current law: a promotion row takes what the month's exemption has left.
    &M::GelirVergisiIstisnasi, &M::DamgaVergisiIstisnasi,
};

const std::array<double M::*, 36> kBordroTamSatirdaEklenen = {
    &M::TabanAylik,
    &M::IkinciGorev,
    &M::YabanciDil,
    &M::AdaletTaz,
    &M::TayinBedeli,
    &M::YargiTaz2,
    &M::EgitimTaz,
    &M::HakimTaz,
    &M::DalisTaz,
    &M::EkTazminat,
    &M::TemsilTaz,
    &M::YukYarTaz,
    &M::FazlaMesai,
    &M::GorevTaz,
    &M::AileYardimi,
    &M::CocukYardimi,
    &M::OzelSigorta,
    &M::BesKesintisi,
    &M::LojmanKirasi,
    &M::GirisAidatiDevlet,
    &M::GirisAidatiKendi,
    &M::AskerBorcu,
    &M::ParaCezasi,
    &M::Ikraz,
    &M::Icra,
    &M::Nafaka,
    &M::Sendika,
    &M::SendikaAidati,
    &M::IlksanIkrazi,
    &M::IlacKesTop,
    &M::MuaKatPayTop,
    &M::KisiBorcu,
    &M::KisiBorcuFaizi,
    &M::AyIadesi,
    &M::BuAyIade,
    // Current law: a promotion row has no additional payment.
    &M::IlaveOdeme,
};

void BordroToplamlari::Ekle(const MaasSonucu& s, bool tam, char sendikaHarfi) {
    // A member pointer lets one loop read s.*u and add it to the same field of Toplam. A field
    // that is in neither table stays 0 in Toplam.
    for (auto u : kBordroHerZamanEklenen) ekle(Toplam.*u, s.*u);
    if (!tam) return;
    for (auto u : kBordroTamSatirdaEklenen) ekle(Toplam.*u, s.*u);
    // Any other letter adds to no union slot, and so does '\0' from an empty SendikaAdi. For
    // example, 'C' goes to Sendika[2].
    if (sendikaHarfi >= 'A' && sendikaHarfi <= 'I')
        ekle(Sendika[static_cast<std::size_t>(sendikaHarfi - 'A')], s.SendikaAidati);
}

}  // namespace qx
