/*
 * Turns one personnel row into the engine's PersonelGirdisi by reading each column by name with
 * the accessor of its kind. The flag text columns are reduced to one character each.
 * OncekiMatrahToplami sums the earlier taxable bases, either from an already-read input or
 * straight from the row. motorAlanTuru tells callers that name columns which kind each column
 * holds. Both sum overloads read the same seven columns in the same order, so a change to one must
 * be made to the other.
 */
#include "engine/PersonelGirdisi.h"

#include <map>

#include "foundation/HaritaSatir.h"

namespace qx {

// Returns the first character that is neither a space nor a tab, or 0 for empty or all-blank text:
// "  E" gives 'E' and "" gives 0. A newline or any other whitespace is returned as it is.
char ilkHarf(std::string_view metin) {
    for (char c : metin)
        if (c != ' ' && c != '\t') return c;
    return 0;
}

// The reads do not depend on each other, so their order has no effect. The four ratio columns go
// through tamsayi and the entry date through tarih.
PersonelGirdisi PersonelOku(const Satir& s) {
    PersonelGirdisi p;
    p.IseGirTar = s.tarih("IseGirTar");
    p.CalGun = s.sayi("CalGun");
    p.MaGosterge = s.sayi("MaGosterge");
    p.MaEkGosterge = s.sayi("MaEkGosterge");
    p.MuGosterge = s.sayi("MuGosterge");
    p.MuEkGosterge = s.sayi("MuEkGosterge");
    p.EsMuEkGosterge = s.sayi("EsMuEkGosterge");
    p.Kidemi = s.sayi("Kidemi");
    p.KidemArt = s.sayi("KidemArt");
    p.GostergeArt = s.sayi("GostergeArt");
    p.IkinciGorev = s.sayi("IkinciGorev");
    p.CocukSay = s.sayi("CocukSay");
    p.KisiBorcuFaizi = s.sayi("KisiBorcuFaizi");
    p.YabDilTaz = s.sayi("YabDilTaz");
    p.TayinBed = s.sayi("TayinBed");
    p.TemsilTaz = s.sayi("TemsilTaz");
    p.GorevTaz = s.sayi("GorevTaz");
    p.YukYarTaz = s.sayi("YukYarTaz");
    p.YargiTaz1 = s.sayi("YargiTaz1");
    p.OzHizTaz = s.sayi("OzHizTaz");
    p.EgHizTaz = s.sayi("EgHizTaz");
    p.YargiTaz2 = s.sayi("YargiTaz2");
    p.HakimTaz = s.sayi("HakimTaz");
    p.AdHizTaz = s.sayi("AdHizTaz");
    p.KisAyOrani = s.sayi("KisAyOrani");
    p.DalisTazm = s.sayi("DalisTazm");
    p.YanOdTaz = s.sayi("YanOdTaz");
    p.KiraTaz = s.sayi("KiraTaz");
    p.KaymAdayi = s.sayi("KaymAdayi");
    p.ToplamRapor = s.sayi("ToplamRapor");
    p.BuAykiRapor = s.sayi("BuAykiRapor");
    p.VekilUcrOr1 = s.tamsayi("VekilUcrOr1");
    p.VekilUcrOr2 = s.tamsayi("VekilUcrOr2");
    p.MaKesCezOr1 = s.tamsayi("MaKesCezOr1");
    p.MaKesCezOr2 = s.tamsayi("MaKesCezOr2");
    p.KistAyGoHes = s.mantiksal("KistAyGoHes");
    // The flag columns keep only their first non-blank character, so "Evet" and "E" are read
    // alike, and a blank flag becomes 0.
    p.AileYarVar = ilkHarf(s.metin("AileYarVar"));
    p.CocukYarVar = ilkHarf(s.metin("CocukYarVar"));
    p.SakatDer = ilkHarf(s.metin("SakatDer"));
    p.IlkGiris = ilkHarf(s.metin("IlkGiris"));
    p.IlksanVar = ilkHarf(s.metin("IlksanVar"));
    p.SendikaAdi = ilkHarf(s.metin("SendikaAdi"));
    p.Gorevi = s.metin("Gorevi");
    p.SendikaAidati = s.sayi("SendikaAidati");
    p.Ikraz = s.sayi("Ikraz");
    p.Icra = s.sayi("Icra");
    p.Nafaka = s.sayi("Nafaka");
    p.AskBorcu = s.sayi("AskBorcu");
    p.Kefalet = s.sayi("Kefalet");
    p.LojmanKirasi = s.sayi("LojmanKirasi");
    p.IlksanIkrazi = s.sayi("IlksanIkrazi");
    p.OzelSigorta = s.sayi("OzelSigorta");
    p.FazlaMesai = s.sayi("FazlaMesai");
    p.KisiBorcu = s.sayi("KisiBorcu");
    p.PCezasi = s.sayi("PCezasi");
    p.KalanAskBorcu = s.sayi("KalanAskBorcu");
    p.TemTazKes = s.sayi("TemTazKes");
    p.GorevTazKes = s.sayi("GorevTazKes");
    p.GiyimYard = s.sayi("GiyimYard");
    p.Kesinti6 = s.sayi("Kesinti6");
    p.Kesinti7 = s.sayi("Kesinti7");
    p.OncekiMat = s.sayi("OncekiMat");
    p.BuAyVeEsT = s.sayi("BuAyVeEsT");
    p.FarkVeEsT = s.sayi("FarkVeEsT");
    p.EkDersVeEsT = s.sayi("EkDersVeEsT");
    p.FazMesVeEsT = s.sayi("FazMesVeEsT");
    p.DigVeEsT = s.sayi("DigVeEsT");
    p.DonSerMat = s.sayi("DonSerMat");
    p.OdNemaTut = s.sayi("OdNemaTut");
    p.OHalTaz = s.sayi("OHalTaz");
    // kAyAlanlari supplies the twelve month column names, and name i fills Aylar[i].
    for (std::size_t i = 0; i < 12; ++i) p.Aylar[i] = s.sayi(kAyAlanlari[i]);
    p.DonSerFisTut = s.sayi("DonSerFisTut");
    p.FisTutari = s.sayi("FisTutari");
    p.IadeEsasTutA = s.sayi("IadeEsasTutA");
    p.IadeEsasTutB = s.sayi("IadeEsasTutB");
    return p;
}

// The sum is kept in long double and converted to double once, so the intermediate additions are
// not rounded to double. The terms are added left to right starting from OncekiMat, the same order
// the row overload uses.
double OncekiMatrahToplami(const PersonelGirdisi& p) {
    using LD = long double;
    return static_cast<double>(LD(p.OncekiMat) + p.BuAyVeEsT + p.FarkVeEsT + p.EkDersVeEsT +
                               p.DigVeEsT + p.DonSerMat + p.FazMesVeEsT);
}

// Reads the same columns straight from the row, for callers that have no PersonelGirdisi. Keep its
// terms and their order identical to the overload above so both return the same double.
double OncekiMatrahToplami(const Satir& s) {
    using LD = long double;
    return static_cast<double>(LD(s.sayi("OncekiMat")) + s.sayi("BuAyVeEsT") + s.sayi("FarkVeEsT") +
                               s.sayi("EkDersVeEsT") + s.sayi("DigVeEsT") + s.sayi("DonSerMat") +
                               s.sayi("FazMesVeEsT"));
}

// The table is matched without regard to letter case and built once, on the first call. An unknown
// name gives nullopt.
std::optional<AlanTuru> motorAlanTuru(std::string_view ad) {
    static const std::map<std::string, AlanTuru, BuyukKucukDuyarsizKiyas> t = [] {
        std::map<std::string, AlanTuru, BuyukKucukDuyarsizKiyas> m = {
            {"CalGun", AlanTuru::Sayi},        {"MaGosterge", AlanTuru::Sayi},
            {"MaEkGosterge", AlanTuru::Sayi},  {"MuGosterge", AlanTuru::Sayi},
            {"MuEkGosterge", AlanTuru::Sayi},  {"EsMuEkGosterge", AlanTuru::Sayi},
            {"Kidemi", AlanTuru::Sayi},        {"KidemArt", AlanTuru::Sayi},
            {"GostergeArt", AlanTuru::Sayi},   {"IkinciGorev", AlanTuru::Sayi},
            {"CocukSay", AlanTuru::Sayi},      {"KisiBorcuFaizi", AlanTuru::Sayi},
            {"YabDilTaz", AlanTuru::Sayi},     {"TayinBed", AlanTuru::Sayi},
            {"TemsilTaz", AlanTuru::Sayi},     {"GorevTaz", AlanTuru::Sayi},
            {"YukYarTaz", AlanTuru::Sayi},     {"YargiTaz1", AlanTuru::Sayi},
            {"OzHizTaz", AlanTuru::Sayi},      {"EgHizTaz", AlanTuru::Sayi},
            {"YargiTaz2", AlanTuru::Sayi},     {"HakimTaz", AlanTuru::Sayi},
            {"AdHizTaz", AlanTuru::Sayi},      {"KisAyOrani", AlanTuru::Sayi},
            {"DalisTazm", AlanTuru::Sayi},     {"YanOdTaz", AlanTuru::Sayi},
            {"KiraTaz", AlanTuru::Sayi},       {"KaymAdayi", AlanTuru::Sayi},
            {"ToplamRapor", AlanTuru::Sayi},   {"BuAykiRapor", AlanTuru::Sayi},
            {"VekilUcrOr1", AlanTuru::Sayi},   {"VekilUcrOr2", AlanTuru::Sayi},
            {"MaKesCezOr1", AlanTuru::Sayi},   {"MaKesCezOr2", AlanTuru::Sayi},
            {"SendikaAidati", AlanTuru::Sayi}, {"Ikraz", AlanTuru::Sayi},
            {"Icra", AlanTuru::Sayi},          {"Nafaka", AlanTuru::Sayi},
            {"AskBorcu", AlanTuru::Sayi},      {"Kefalet", AlanTuru::Sayi},
            {"LojmanKirasi", AlanTuru::Sayi},  {"IlksanIkrazi", AlanTuru::Sayi},
            {"OzelSigorta", AlanTuru::Sayi},   {"FazlaMesai", AlanTuru::Sayi},
            {"KisiBorcu", AlanTuru::Sayi},     {"PCezasi", AlanTuru::Sayi},
            {"KalanAskBorcu", AlanTuru::Sayi}, {"TemTazKes", AlanTuru::Sayi},
            {"GorevTazKes", AlanTuru::Sayi},   {"GiyimYard", AlanTuru::Sayi},
            {"Kesinti6", AlanTuru::Sayi},      {"Kesinti7", AlanTuru::Sayi},
            {"OncekiMat", AlanTuru::Sayi},     {"BuAyVeEsT", AlanTuru::Sayi},
            {"FarkVeEsT", AlanTuru::Sayi},     {"EkDersVeEsT", AlanTuru::Sayi},
            {"DigVeEsT", AlanTuru::Sayi},      {"DonSerMat", AlanTuru::Sayi},
            {"FazMesVeEsT", AlanTuru::Sayi},
            {"OdNemaTut", AlanTuru::Sayi},     {"OHalTaz", AlanTuru::Sayi},
            {"DonSerFisTut", AlanTuru::Sayi},  {"FisTutari", AlanTuru::Sayi},
            {"IadeEsasTutA", AlanTuru::Sayi},  {"IadeEsasTutB", AlanTuru::Sayi},
            {"TopCocukSay", AlanTuru::Sayi},   {"AileYarVar", AlanTuru::Metin},
            {"CocukYarVar", AlanTuru::Metin},  {"SakatDer", AlanTuru::Metin},
            {"IlkGiris", AlanTuru::Metin},     {"IlksanVar", AlanTuru::Metin},
            {"SendikaAdi", AlanTuru::Metin},   {"Gorevi", AlanTuru::Metin},
            {"EsDurumu", AlanTuru::Metin},     {"MedeniHali", AlanTuru::Metin},
            {"IseGirTar", AlanTuru::Tarih},    {"KistAyGoHes", AlanTuru::Mantiksal}};
        // The twelve month columns are added after the list, each as a number. This assignment
        // would overwrite any month name already in the list.
        for (const char* a : kAyAlanlari) m[a] = AlanTuru::Sayi;
        return m;
    }();
    auto it = t.find(ad);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

}  // namespace qx
