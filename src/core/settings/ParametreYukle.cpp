/*
 * Reads the parameter tables into Parametreler: the indicator grid from "Tablo.DB", then the first
 * row of "SabitBil.DB" and of "VergiOrn.DB", then the institution's row of "BnSnEdOn.DB". Column
 * names are built from letter and ordinal suffixes. Each loader except TabloDBOku fills a copy and
 * assigns it to the target only at its end. parametreleriYukle runs the loaders in a fixed order
 * and finishes with the dated figures.
 */
#include "settings/ParametreYukle.h"

#include <cmath>

#include "foundation/Hata.h"
#include "settings/DonemliDegerler.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"

namespace qx {

namespace {
// kHarf9 gives the suffixes A..I, used for deduction, union and bank columns. kSira gives the
// ordinal suffixes Bir..Alt for columns such as "EmKesBirLim".
const char* const kHarf9[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
const char* const kSira[] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};

// Halves to even, as the fixed-point conversion of the two four-decimal parameters does.
int64_t onBinlik(double x) { return static_cast<int64_t>(std::nearbyint(x * 10000.0)); }
}  // namespace

// A fresh 15 x 9 grid replaces p.GostergeTablosu whole, so a cell with no row is 0 rather than its
// earlier value. When two rows name the same cell, the later one read wins.
std::vector<TabloUyarisi> TabloDBOku(Depo& depo, Parametreler& p) {
    std::array<std::array<double, 9>, 15> tablo{};
    std::vector<TabloUyarisi> uyarilar;
    Imlec c(depo, "Tablo.DB");
    for (c.ilk(); !c.eof(); c.sonraki()) {
        const int d = static_cast<int>(c.tamsayi("Derece"));
        const int k = static_cast<int>(c.tamsayi("Kademe"));
        const double g = c.sayi("Gosterge");
        if (d < 1 || d > 15 || k < 1 || k > 9) {
            uyarilar.push_back({d, k, g});
            continue;
        }
        tablo[d - 1][k - 1] = g;
    }
    p.GostergeTablosu = tablo;
    return uyarilar;
}

void SabitBilOku(Depo& depo, Parametreler& hedef) {
    // Working on a copy means a failure in the Imlec or in a read leaves hedef as it was; hedef is
    // assigned only at the end.
    Parametreler p = hedef;
    Imlec c(depo, "SabitBil.DB");
    // Only the first row counts; an empty table reads as empty values.
    p.DosyaYeri = c.metin("DosyaYeri");
    p.BordroTuru = c.metin("BordroTuru");
    p.NakitTuru = c.metin("NakitTuru");
    for (int i = 0; i < 9; ++i) p.KesintiAdi[i] = c.metin(std::string("KesintiAdi") + kHarf9[i]);
    p.KagitTuru = c.metin("KagitTuru");
    p.ProgKulSifresi = c.metin("ProgKulSifresi");
    p.KidemTerYap = c.mantiksal("KidemTerYap");
    p.KademeTerYap = c.mantiksal("KademeTerYap");
    p.OtomatikArtisYap = c.mantiksal("OtomatikArtisYap");
    p.SendikaVerDus = c.mantiksal("SendikaVerDus");
    p.SifreSor = c.mantiksal("SifreSor");
    p.KesintileriGos = c.mantiksal("KesintileriGos");
    // Pairs each numeric column with its member pointer, so the single loop below fills all of
    // them.
    struct {
        const char* ad;
        double Parametreler::*alan;
    } const sayilar[] = {
        {"Sayi", &Parametreler::Sayi},
        {"KatSayi", &Parametreler::KatSayi},
        {"EskiKatSayi", &Parametreler::EskiKatSayi},
        {"TabanAyKatS", &Parametreler::TabanAyKatS},
        {"TabanAyGos", &Parametreler::TabanAyGos},
        {"KidemAyGos", &Parametreler::KidemAyGos},
        {"CocukYarGos", &Parametreler::CocukYarGos},
        {"AileYarGost", &Parametreler::AileYarGost},
        {"YanOdemeKatS", &Parametreler::YanOdemeKatS},
        {"EnYukMemGos", &Parametreler::EnYukMemGos},
        {"EnYukMemAyl", &Parametreler::EnYukMemAyl},
        {"DevVerEmKesYuz", &Parametreler::DevVerEmKesYuz},
        {"KenKesEmKesYuz", &Parametreler::KenKesEmKesYuz},
        {"IlkGirEmKesYuzA", &Parametreler::IlkGirEmKesYuzA},
        {"IlkGirEmKesYuzB", &Parametreler::IlkGirEmKesYuzB},
        {"IlksanKesYuz", &Parametreler::IlksanKesYuz},
        {"RaporKesYuz", &Parametreler::RaporKesYuz},
        {"GunduzEkDerGos", &Parametreler::GunduzEkDerGos},
        {"GeceEkDerGos", &Parametreler::GeceEkDerGos},
        {"Bolen", &Parametreler::Bolen},
        {"IkGorOraniA", &Parametreler::IkGorOraniA},
        {"IkGorOraniB", &Parametreler::IkGorOraniB},
        {"MaxCocukSay", &Parametreler::MaxCocukSay},
        {"AsgariUcret", &Parametreler::AsgariUcret},
        {"BuAyinGunSayisi", &Parametreler::BuAyinGunSayisi},
        {"FarkaEsGunSay", &Parametreler::FarkaEsGunSay},
        {"OzelIndirim", &Parametreler::OzelIndirim},
        {"BirDerSakInd", &Parametreler::BirDerSakInd},
        {"IkiDerSakInd", &Parametreler::IkiDerSakInd},
        {"SozUcreti", &Parametreler::SozUcreti},
        {"Ikramiye", &Parametreler::Ikramiye},
        {"OzelHizTazEY", &Parametreler::OzelHizTazEY},
        {"MakamTazEY", &Parametreler::MakamTazEY},
        {"FazCalUcrEY", &Parametreler::FazCalUcrEY},
    };
    for (const auto& s : sayilar) p.*(s.alan) = c.sayi(s.ad);
    // onBinlik stores these two parameters as value x 10000. nearbyint uses the current rounding
    // mode, so under the default mode a scaled 2.5 becomes 2 and 3.5 becomes 4.
    p.UcuDerSakInd = onBinlik(c.sayi("UcuDerSakInd"));
    p.MutemedKesYuz = onBinlik(c.sayi("MutemedKesYuz"));
    // Fixed values, whatever the table holds.
    p.Bolen = 1;
    p.YuvarlamaCarpani = 1;
    p.GunOrani = 1;
    p.TutarBoleni = 1;
    p.FarkNetYuzdesi = 0;
    p.ParaFormati = "###,###,###,##0.00";
    p.DuzParaFormati = "###########0.00";
    hedef = std::move(p);
}

void VergiOrnOku(Depo& depo, Parametreler& hedef) {
    Parametreler p = hedef;
    Imlec c(depo, "VergiOrn.DB");
    p.MaasBorDamVer = c.sayi("MaasBorDamVer");
    p.EkDersDamVer = c.sayi("EkDersDamVer");
    p.VerIadDamVer = c.sayi("VerIadDamVer");
    p.GelVerBirLim = c.sayi("GelVerBirLim");
    p.GelVerBirOran = c.sayi("GelVerBirOran");
    p.GelVerIkiLim = c.sayi("GelVerIkiLim");
    p.GelVerIkiOran = c.sayi("GelVerIkiOran");
    p.GelVerUcuLim = c.sayi("GelVerUcuLim");
    p.GelVerUcuOran = c.sayi("GelVerUcuOran");
    p.GelVerDorLim = c.sayi("GelVerDorLim");
    p.GelVerDorOran = c.sayi("GelVerDorOran");
    // Rent compensation has five brackets (Bir..Bes) and the pension table six (Bir..Alt), so the
    // loops use different lengths of kSira.
    for (int i = 0; i < 5; ++i) {
        p.KiraTazLim[i] = c.sayi(std::string("KiraTaz") + kSira[i] + "Lim");
        p.KiraTazTut[i] = c.sayi(std::string("KiraTaz") + kSira[i] + "Tut");
    }
    for (int i = 0; i < 6; ++i) {
        p.EmKes[i].limit = c.sayi(std::string("EmKes") + kSira[i] + "Lim");
        p.EmKes[i].oran = c.sayi(std::string("EmKes") + kSira[i] + "Oran");
        p.EmKes[i].tutar = c.sayi(std::string("EmKes") + kSira[i] + "Tut");
    }
    for (int i = 0; i < 12; ++i) {
        p.KatS[i] = c.sayi("KatS" + std::to_string(i + 1));
        p.YanO[i] = c.sayi("YanO" + std::to_string(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
        p.VerIad[i].limit = c.sayi(std::string("VerIad") + kSira[i] + "Lim");
        p.VerIad[i].oran = c.sayi(std::string("VerIad") + kSira[i] + "Tut");
    }
    hedef = std::move(p);
}

// A row spelled exactly like the folder wins at once. Otherwise the first row that matches by
// klasorAdiEsitMi, after its trailing spaces are trimmed, is kept. For the folder "DEMO" with rows
// "demo  " and "DEMO", the second row is returned.
std::optional<std::string> kurumSatiriAdi(Depo& depo, const std::string& kurumKlasoru) {
    const SorguSonucu r = depo.sorgu("SELECT KlasorAdi FROM \"BnSnEdOn.DB\" ORDER BY rowid");
    std::optional<std::string> benzer;
    for (const auto& satir : r.satirlar) {
        const std::string ad = satir[0].metin();
        if (ad == kurumKlasoru) return ad;  // the exact spelling wins
        std::string kirpik = ad;
        while (!kirpik.empty() && kirpik.back() == ' ') kirpik.pop_back();
        if (!benzer && klasorAdiEsitMi(kirpik, kurumKlasoru)) benzer = ad;
    }
    return benzer;
}

void BnSnEdOnBilOku(Depo& depo, const std::string& kurumKlasoru, Parametreler& hedef) {
    Parametreler p = hedef;
    const std::optional<std::string> ad = kurumSatiriAdi(depo, kurumKlasoru);
    // The filter uses the stored spelling so the row is matched exactly. With no match, the folder
    // name itself is used, which finds nothing and leads to the error below.
    Imlec c(depo, "BnSnEdOn.DB", "KlasorAdi= " + filtreMetni(ad.value_or(kurumKlasoru)));
    // For an empty folder name the filter is dropped, so the reads take the table's first row, or
    // empty values if the table has none.
    if (c.eof() && kurumKlasoru.empty()) c.filtreKoy("");  // a lone row with an empty folder
    if (c.eof() && !kurumKlasoru.empty())
        throw Hata("\"BnSnEdOn.DB\" tablosunda \"" + kurumKlasoru +
                   "\" klasörünün kurum satırı yok; kurumun sendika ve banka bilgileri "
                   "olmadan bordro yapılamaz.");
    for (int i = 0; i < 9; ++i) {
        const std::string h = kHarf9[i];
        p.SenKesTuru[i] = c.mantiksal("SenKesTuru" + h);
        p.SenKesOr[i] = c.sayi("SenKesOr" + h);
        p.SendikaAdi[i] = c.metin("SendikaAdi" + h);
    }
    p.DaireAdi = c.metin("DaireAdi");
    p.Ili = c.metin("Ili");
    p.Ilcesi = c.metin("Ilcesi");
    p.DuzenMemur = c.metin("DuzenMemur");
    p.DuzMemGor = c.metin("DuzMemGor");
    p.TahakMem = c.metin("TahakMem");
    p.TahMemGor = c.metin("TahMemGor");
    p.PerBirYet = c.metin("PerBirYet");
    p.PerBirYetGor = c.metin("PerBirYetGor");
    // BankaSayisi is stored as read, and all six bank names are read whatever it holds.
    p.BankaSayisi = static_cast<int>(c.tamsayi("BankaSayisi"));
    for (int i = 0; i < 6; ++i) p.Banka[i] = c.metin(std::string("Banka") + kHarf9[i]);
    hedef = std::move(p);
}

// Each loader reads into the same p in turn. A missing institution row throws, so no partly loaded
// parameters are returned. DonemBilOku runs last and replaces the default dated rows.
Parametreler parametreleriYukle(Depo& depo, const std::string& kurumKlasoru) {
    Parametreler p;
    TabloDBOku(depo, p);
    SabitBilOku(depo, p);
    VergiOrnOku(depo, p);
    BnSnEdOnBilOku(depo, kurumKlasoru, p);
    DonemBilOku(depo, p);
    return p;
}

}  // namespace qx
