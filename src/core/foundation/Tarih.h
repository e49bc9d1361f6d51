#pragma once
// Calendar dates as the tables keep them (ISO text "YYYY-MM-DD"; empty = no date).
#include <optional>
#include <string>
#include <string_view>

namespace qx {

struct Tarih {
    int yil = 0;
    int ay = 0;
    int gun = 0;

    bool bos() const { return yil == 0 && ay == 0 && gun == 0; }
    bool gecerli() const;
    std::string iso() const;          // "" for an empty date
    std::string noktali() const;      // "GG.AA.YYYY", "" for an empty date
    static std::optional<Tarih> isoCoz(std::string_view metin);      // "YYYY-MM-DD"
    // "G.A.YYYY" / "GG.AA.YYYY"; a year not written in four digits is refused.
    static std::optional<Tarih> noktaliCoz(std::string_view metin);
    long gunNumarasi() const;  // days since 0001-01-01, for differences
    static Tarih gunNumarasindan(long n);

    friend bool operator==(const Tarih&, const Tarih&) = default;
    friend auto operator<=>(const Tarih&, const Tarih&) = default;
};

bool artikYilMi(int yil);
// Today's date on this machine's clock (screens and commands only; the rules take dates
// as arguments).
Tarih bugun();
int aydakiGunSayisi(int yil, int ay);

}  // namespace qx
