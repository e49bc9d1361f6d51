#pragma once
// The voucher lines of the payroll program ("NakitBil.DB" of an institution folder) as the
// payment order screen works with them: every payroll kind owns a block of line numbers,
// split into the budget part (debits) and the deductions and payables (credits).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;

inline constexpr const char* kNakitBilDosyasi = "NakitBil.DB";

// Document kinds the callers ask for: 1 monthly (also promotion and difference payrolls),
// 2 extra lesson, 3 duty, 5 travel allowances, 6 education preparation allowance.
struct NakitAraligi {
    int tur = 0;
    int alt = 0;              // lower bound, excluded
    int ust = 0;              // upper bound, excluded
    int ayrim = 0;            // first line number of the credit part
    const char* baslik = "";  // "Maaş Bordrosu Nakiti", ...
};
// nullopt for a kind with no block of lines (e.g. 4): the screen shows nothing then.
std::optional<NakitAraligi> nakitAraligi(int tur);

// "( NakitNo > 0  And  NakitNo < 199 ) ": the restriction of a kind's lines.
std::string aralikFiltresi(const NakitAraligi& a);

struct NakitSatiri {
    int64_t SiraNo = 0, NakitNo = 0;
    std::string HesapNo, BorcAlacTuru;
    std::array<std::string, 5> KurK, FonK, EkoK;
    std::string FinansKodu;
    double Borc = 0, Alacak = 0;
    int64_t SayIsFisiKodu = 0;
};

// The kind's lines in the table's key order (SiraNo, NakitNo, HesapNo); `ekFiltre` is added
// to the range restriction as it stands (it begins with " And ..." or " OR ...").
std::vector<NakitSatiri> nakitSatirlariniOku(Depo& kurum, const NakitAraligi& a,
                                             std::string_view ekFiltre = {});

// The two sums the screen shows: over the whole range and over the budget part (lower
// bound to the split), both leaving out the advance line 95.
struct NakitToplamlari {
    double BorcT = 0, AlacT = 0;            // the range: "T O P L A M"
    double ButceBorcT = 0, ButceAlacT = 0;  // "Tahakkuk  Eden", "Kesinti  Toplamı"
    double CekHes() const { return ButceBorcT - ButceAlacT; }  // "Ödenmesi  Gereken"
};
NakitToplamlari nakitToplamlari(Depo& kurum, const NakitAraligi& a);

// "Yukarıda  Yazılı  " + the accrued amount in words + " tahakkuk  ettirilmiştir. ..."
std::string tahakkukCumlesi(double butceBorcT);
// " Yalnız  " + the payable in words + " Aldım."
std::string aldimCumlesi(double odenecek);

// What may change on one line: the grid changes the order, account, codes and amounts (the
// line text is read-only there; the payrolls write it, e.g. the unions' names). A text
// longer than its column is refused, not cut; an amount must be a finite number.
struct NakitSatirDegisikligi {
    std::optional<int64_t> SiraNo;
    std::optional<std::string> HesapNo, BorcAlacTuru;
    std::array<std::optional<std::string>, 5> KurK, EkoK;
    std::array<std::optional<std::string>, 4> FonK;
    std::optional<std::string> FinansKodu;
    std::optional<double> Borc, Alacak;
};
// Changes the line (SiraNo, NakitNo, HesapNo) of the kind's range. A line outside the range
// or missing, or a change that would give a second line the same key, is an error naming
// the line; nothing is written then.
void nakitSatiriDegistir(Depo& kurum, const NakitAraligi& a, int64_t siraNo, int64_t nakitNo,
                         const std::string& hesapNo, const NakitSatirDegisikligi& d);

}  // namespace qx
