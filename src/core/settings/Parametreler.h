#pragma once
// The loaded parameters, named after the table columns they come from. The engine, the
// reports and the screens read only this object, never the parameter tables.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

struct EmekliDilimi {  // one pension bracket: additional-indicator limit, rate %, amount
    double limit = 0, oran = 0, tutar = 0;
};
struct IadeDilimi {  // one tax refund bracket: limit, rate %
    double limit = 0, oran = 0;
};

// One dated row of current law: the figures in force from month Ay of year Yil until the next
// row of the same year. A row never reaches into another year: the minimum wage is set anew
// every year, and a year without its own row has no figure (the engine refuses then).
struct MevzuatSatiri {
    int Yil = 0, Ay = 1;
    double BrutAsgUcret = 0;   // gross monthly minimum wage
    double IlaveOdemeGos = 0;  // indicator of the additional payment (0: none)
    std::string Kaynak;        // where the figures were published
};

// The rows this release knows, oldest first, each with its published source
// (settings/DonemliDegerler.cpp). Parameters start with them, so that a calculation of a
// current period is never silently made without the law of its date.
const std::vector<MevzuatSatiri>& ProjeMevzuatSatirlari();

struct Parametreler {
    // "SabitBil.DB": texts
    std::string DosyaYeri, BordroTuru, NakitTuru, KagitTuru, ProgKulSifresi;
    std::array<std::string, 9> KesintiAdi;  // KesintiAdiA .. KesintiAdiI
    // logicals
    bool KidemTerYap = false, KademeTerYap = false, OtomatikArtisYap = false,
         SendikaVerDus = false, SifreSor = false, KesintileriGos = false;
    // numbers
    double Sayi = 0, KatSayi = 0, EskiKatSayi = 0, TabanAyKatS = 0, TabanAyGos = 0,
           KidemAyGos = 0, CocukYarGos = 0, AileYarGost = 0, YanOdemeKatS = 0, EnYukMemGos = 0,
           EnYukMemAyl = 0, DevVerEmKesYuz = 0, KenKesEmKesYuz = 0, IlkGirEmKesYuzA = 0,
           IlkGirEmKesYuzB = 0, IlksanKesYuz = 0, RaporKesYuz = 0, GunduzEkDerGos = 0,
           GeceEkDerGos = 0, Bolen = 1, IkGorOraniA = 0, IkGorOraniB = 0, MaxCocukSay = 0,
           AsgariUcret = 0, BuAyinGunSayisi = 0, FarkaEsGunSay = 0, OzelIndirim = 0,
           BirDerSakInd = 0, IkiDerSakInd = 0, SozUcreti = 0, Ikramiye = 0, OzelHizTazEY = 0,
           MakamTazEY = 0, FazCalUcrEY = 0;
    // fixed point, value x 10000 (readers divide by 10000)
    int64_t UcuDerSakInd = 0, MutemedKesYuz = 0;

    // fixed values set when "SabitBil.DB" is read
    double YuvarlamaCarpani = 1, GunOrani = 1, TutarBoleni = 1, FarkNetYuzdesi = 0;
    std::string ParaFormati = "###,###,###,##0.00";
    std::string DuzParaFormati = "###########0.00";

    // "VergiOrn.DB"
    double MaasBorDamVer = 0, EkDersDamVer = 0, VerIadDamVer = 0;
    double GelVerBirLim = 0, GelVerBirOran = 0, GelVerIkiLim = 0, GelVerIkiOran = 0,
           GelVerUcuLim = 0, GelVerUcuOran = 0, GelVerDorLim = 0, GelVerDorOran = 0;
    std::array<double, 5> KiraTazLim{}, KiraTazTut{};  // Bir .. Bes
    std::array<EmekliDilimi, 6> EmKes{};               // Bir .. Alt, first to last
    std::array<double, 12> KatS{}, YanO{};             // KatS1..KatS12, YanO1..YanO12
    std::array<IadeDilimi, 4> VerIad{};                // Bir .. Dor, first to last

    // "BnSnEdOn.DB", the current institution's row
    std::array<bool, 9> SenKesTuru{};  // by union letter A..I
    std::array<double, 9> SenKesOr{};
    std::array<std::string, 9> SendikaAdi;
    std::string DaireAdi, Ili, Ilcesi, DuzenMemur, DuzMemGor, TahakMem, TahMemGor, PerBirYet,
        PerBirYetGor;
    int BankaSayisi = 0;
    std::array<std::string, 6> Banka;  // BankaA .. BankaF

    // "DonemBil.DB" (or the project's own dated rows when the file is absent), by date
    std::vector<MevzuatSatiri> Mevzuat = ProjeMevzuatSatirlari();

    // "Tablo.DB": rows Derece 1..15, columns Kademe 1..9; all 0 before loading
    std::array<std::array<double, 9>, 15> GostergeTablosu{};

    // Indicator lookup: 0 for grade <= 0 or step < 1, and outside the 15 x 9 table.
    double Gosterge(int derece, int kademe) const {
        if (derece <= 0 || kademe < 1 || derece > 15 || kademe > 9) return 0;
        return GostergeTablosu[derece - 1][kademe - 1];
    }
    double UcuDerSakIndTL() const { return static_cast<double>(UcuDerSakInd) / 10000.0; }
    double MutemedKesYuzde() const { return static_cast<double>(MutemedKesYuz) / 10000.0; }
};

}  // namespace qx
