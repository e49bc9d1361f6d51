#pragma once
// The month's examination co-payment lines ("MuKatPay.DB", institution folder). A line is
// matched to its person by the identity number copied into it (two persons of one name
// never share their co-payments); pharmacy co-payments are lines of the kind "Eczane". The
// amount the salary engine deducts is the personnel field Kesinti7, which "Kesintilere
// Aktar" fills from the month's lines.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "health/KesintiAktarimi.h"

namespace qx {

class Depo;
class Satir;

inline constexpr const char* kMuayeneDosyasi = "MuKatPay.DB";

// The kinds of institution and the co-payment each one sets.
struct MuayeneKurumu {
    const char* ad;   // MuOldKurum
    const char* tus;  // the keys that choose it in the institution column ("" = none)
    double katilimPayi;
};
const std::array<MuayeneKurumu, 5>& MuayeneKurumlari();
inline constexpr const char* kEczaneKurumu = "Eczane";

// Who was treated: 1 the person, 2 spouse, 3 children, 4 mother, 5 father, 6 other relatives.
const char* tedaviOlanAdi(int tedaviOlan);  // "" outside 1..6

struct MuayeneSatiri {
    int64_t satirNo = 0;  // the line's place in the table (it has no key); 0 before storing
    std::string Adi, SoyAdi, TCKimlikNO;
    std::string MuOldKurum;
    int TedaviOlan = 0;
    double KatilimPayi = 0;
    int64_t HastaneNo = 0;
    std::string HastaneAdi;
    int Ay = 0, Yil = 0;  // the payroll month the line was entered for
};

// A new line: "2.Basamak SK.", the person treated, co-payment 3 (set as such, not by kind).
MuayeneSatiri yeniMuayeneSatiri();

// A key pressed in the institution column: a key of the table sets the kind and its
// co-payment; any other key empties the kind and leaves the co-payment as it was.
void kurumTusu(MuayeneSatiri& s, std::string_view tus);
// The kind chosen by its name (the column's pick list): sets the kind and its co-payment.
// Hata for a name that is no kind.
void kurumSec(MuayeneSatiri& s, std::string_view kurumAdi);
// What "Tedavi Olan" keeps of the typed text: its first character, which must be one of the
// codes 1..6 (Hata otherwise).
int tedaviOlanCoz(std::string_view yazilan);

// Copies Adi, SoyAdi and TcKimNo of the personnel row into the line.
void kisiKopyala(MuayeneSatiri& s, const Satir& personel);

// Appends the line (person copies already in it) and returns it as stored.
MuayeneSatiri MuayeneEkle(Depo& veri, const MuayeneSatiri& s);
// Rewrites the stored line s.satirNo with s.
MuayeneSatiri MuayeneDuzelt(Depo& veri, const MuayeneSatiri& s);
MuayeneSatiri MuayeneSatiriBul(Depo& veri, int64_t satirNo);
void MuayeneSil(Depo& veri, int64_t satirNo);
// Empties the table ("Tüm Personele Ait Bilgileri   SİL"), once a month.
void MuayeneleriSil(Depo& veri);
// Table order; with a period, only that month's lines (and undated ones).
std::vector<MuayeneSatiri> MuayeneSatirlari(Depo& veri, const SaglikDonemi& donem = {});

// The per-person sum of the main screen, by identity number: SUM(KatilimPayi) of the lines
// with this TCKimlikNO (blanks around it ignored), pharmacy lines included. An empty
// number matches nothing.
double MuKatPayTop(Depo& veri, std::string_view tcKimNo, const SaglikDonemi& donem = {});
// The same for every identity number at once.
std::map<std::string, double> MuKatPayToplamlari(Depo& veri, const SaglikDonemi& donem = {});

}  // namespace qx
