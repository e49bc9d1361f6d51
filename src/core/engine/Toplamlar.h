#pragma once
// Running totals that reports keep: over one person's promotion rows, and over a report.
#include <array>

#include "engine/MaasSonucu.h"

namespace qx {

struct TerfiToplamlari {
    double GostergeAylik = 0, EkGostergeAylik = 0, EkOdeme = 0, KidemAylik = 0;
    double EmKesDevlet = 0;  // EmKesDevlet + EmPrDev11
    double EmKesKendi = 0;   // EmKesKendi + EmPrKen9 + SagPrKen5
    double Artis = 0;
    double SagPrDev = 0;  // SagPrDev12 + SagPrDev75
    double OzelHizTaz = 0, YanOdeme = 0, YargiTaz1 = 0, HakEdisTop = 0, BuAyMatrah = 0,
           GelirVergisi = 0, DamgaVer = 0, Ilksan = 0, Kefalet = 0, KesintiTop = 0;
    double GelirVergisiIstisnasi = 0, DamgaVergisiIstisnasi = 0;  // exemption the rows used
    double KisiNetToplami = 0;  // the caller adds each printed row's NetMaas
    int SatirSayisi = 0;        // the caller counts the printed rows

    void Sifirla() { *this = TerfiToplamlari{}; }
    // Adds a promotion difference (the result of TerfiFarkiHesapla).
    void Ekle(const MaasSonucu& s);
};

struct BordroToplamlari {
    MaasSonucu Toplam;                // one running total per result field
    std::array<double, 9> Sendika{};  // SendikaAidati per union letter 'A' .. 'I'

    void Sifirla() { *this = BordroToplamlari{}; }
    // tam false adds only the fields every row adds (promotion and partial lines);
    // sendikaHarfi is the first non-blank character of the row's SendikaAdi.
    void Ekle(const MaasSonucu& s, bool tam, char sendikaHarfi);
};

// The fields BordroToplamlari::Ekle adds for every row, and those it adds only for a full row.
extern const std::array<double MaasSonucu::*, 27> kBordroHerZamanEklenen;
extern const std::array<double MaasSonucu::*, 36> kBordroTamSatirdaEklenen;

}  // namespace qx
