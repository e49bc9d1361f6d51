#pragma once
// The columns of a personnel row that the engine reads, read once into a plain record so
// that a calculation does no name lookups. Coded text columns keep their first non-blank
// character (an empty text keeps '\0', matching nothing).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Satir.h"
#include "foundation/Tarih.h"

namespace qx {

// The twelve month columns, "Ocak" .. "Aralik".
inline constexpr std::array<const char*, 12> kAyAlanlari = {"Ocak",  "Subat",   "Mart",   "Nisan",
                                                            "Mayis", "Haziran", "Temmuz", "Agustos",
                                                            "Eylul", "Ekim",    "Kasim",  "Aralik"};

struct PersonelGirdisi {
    Tarih IseGirTar;
    double CalGun = 0, MaGosterge = 0, MaEkGosterge = 0, MuGosterge = 0, MuEkGosterge = 0,
           EsMuEkGosterge = 0, Kidemi = 0, KidemArt = 0, GostergeArt = 0, IkinciGorev = 0,
           CocukSay = 0, KisiBorcuFaizi = 0, YabDilTaz = 0, TayinBed = 0, TemsilTaz = 0,
           GorevTaz = 0, YukYarTaz = 0, YargiTaz1 = 0, OzHizTaz = 0, EgHizTaz = 0, YargiTaz2 = 0,
           HakimTaz = 0, AdHizTaz = 0, KisAyOrani = 0, DalisTazm = 0, YanOdTaz = 0, KiraTaz = 0,
           KaymAdayi = 0, ToplamRapor = 0, BuAykiRapor = 0;
    // 16-bit integer columns
    long long VekilUcrOr1 = 0, VekilUcrOr2 = 0, MaKesCezOr1 = 0, MaKesCezOr2 = 0;
    bool KistAyGoHes = false;
    char AileYarVar = 0, CocukYarVar = 0, SakatDer = 0, IlkGiris = 0, IlksanVar = 0, SendikaAdi = 0;
    std::string Gorevi;
    double SendikaAidati = 0, Ikraz = 0, Icra = 0, Nafaka = 0, AskBorcu = 0, Kefalet = 0,
           LojmanKirasi = 0, IlksanIkrazi = 0, OzelSigorta = 0, FazlaMesai = 0, KisiBorcu = 0,
           PCezasi = 0, KalanAskBorcu = 0, TemTazKes = 0, GorevTazKes = 0, GiyimYard = 0,
           Kesinti6 = 0, Kesinti7 = 0;
    double OncekiMat = 0, BuAyVeEsT = 0, FarkVeEsT = 0, EkDersVeEsT = 0, DigVeEsT = 0,
           DonSerMat = 0;
    double FazMesVeEsT = 0;  // the overtime payroll's stored base of the month
    double OdNemaTut = 0, OHalTaz = 0;
    std::array<double, 12> Aylar{};  // Ocak .. Aralik
    double DonSerFisTut = 0, FisTutari = 0, IadeEsasTutA = 0, IadeEsasTutB = 0;
};

// First non-blank character of a coded text ('\0' for an empty or blank text).
char ilkHarf(std::string_view metin);

PersonelGirdisi PersonelOku(const Satir& satir);

// The kind of a personnel column the engine reads (for checking input that names columns);
// nullopt for a column the engine does not read.
enum class AlanTuru { Sayi, Metin, Tarih, Mantiksal };
std::optional<AlanTuru> motorAlanTuru(std::string_view ad);

// The year's cumulative income tax base from all payrolls:
// OncekiMat + BuAyVeEsT + FarkVeEsT + EkDersVeEsT + DigVeEsT + DonSerMat + FazMesVeEsT.
double OncekiMatrahToplami(const PersonelGirdisi& p);
double OncekiMatrahToplami(const Satir& satir);

}  // namespace qx
