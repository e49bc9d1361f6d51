/*
 * Builds each table's column declaration from compact "name:type" spec strings and hands it out
 * through accessors that cache it. Anonymous-namespace helpers append columns in call order, so a
 * declaration's column order is exactly the order of the ekle, numarali, harfli and aylar calls in
 * its builder, and tanim packages file name, columns and key. Each public accessor builds its
 * declaration once on first call and returns a reference that stays valid for the whole program,
 * which TumTablolar relies on when it stores pointers. File names are mapped back to declarations
 * case-insensitively: personnel year files and month tables by pattern, the rest through
 * TumTablolar.
 */
#include "tables/Tablolar.h"

#include <cctype>
#include <string>

namespace qx {

namespace {

using Alanlar = std::vector<AlanTanimi>;

// Appends one column per spec in the order given; each spec is parsed by alanTanimi, and an empty
// list adds nothing.
void ekle(Alanlar& v, std::initializer_list<std::string_view> tanimlar) {
    for (auto t : tanimlar) v.push_back(alanTanimi(t));
}

// "Kesinti", 1, 10, "N" -> Kesinti1:N .. Kesinti10:N
void numarali(Alanlar& v, std::string_view on, int ilk, int son, std::string_view tip) {
    // The range is inclusive at both ends: ("KatS", 1, 12) gives KatS1 through KatS12, twelve
    // columns. When ilk is greater than son, nothing is appended.
    for (int i = ilk; i <= son; ++i)
        v.push_back(alanTanimi(std::string(on) + std::to_string(i) + ":" + std::string(tip)));
}

// "SendikaAdi", "ABCDEFGHI", "A50" -> SendikaAdiA:A50 .. SendikaAdiI:A50
void harfli(Alanlar& v, std::string_view on, std::string_view harfler, std::string_view tip) {
    // One column per character of harfler, in string order, so "ABCDEF" gives six columns; an
    // empty string adds none. The letter is appended directly after the prefix with no separator.
    for (char h : harfler) v.push_back(alanTanimi(std::string(on) + h + ":" + std::string(tip)));
}

// ASCII spellings of the twelve months, January first; aylar turns each one into a column name, so
// their order fixes the order of the month columns.
const char* const kAylar[12] = {"Ocak",   "Subat",   "Mart",  "Nisan", "Mayis", "Haziran",
                                "Temmuz", "Agustos", "Eylul", "Ekim",  "Kasim", "Aralik"};

// Appends the twelve month columns Ocak:N through Aralik:N at the current end. The personnel and
// deduction tables call it last, so the month columns close their layouts.
void aylar(Alanlar& v) {
    for (const char* ay : kAylar) v.push_back(alanTanimi(std::string(ay) + ":N"));
}

// All three arguments are moved into the result. The key defaults to empty, which is what every
// builder called without a third argument gets; any key names passed must match column names that
// the builder actually added.
TabloTanimi tanim(std::string dosya, Alanlar alanlar, std::vector<std::string> anahtar = {}) {
    TabloTanimi t;
    t.dosyaAdi = std::move(dosya);
    t.alanlar = std::move(alanlar);
    t.anahtar = std::move(anahtar);
    return t;
}

// Declared under the template name kPersonelSablonu ("PerBil.DB"), not under a year file. Year
// files such as "Per2026.DB" reach this same declaration through PersonelDosyaYili in TabloBul,
// and PersonelDosyaAdi builds their names.
TabloTanimi personelTanimi() {
    Alanlar v;
    // Identity and status.
    ekle(v,
         {"SiraNo:I",      "PerKodu:+",     "Ay:S",           "Yil:I",           "Durum:A5",
          "Adi:A20",       "SoyAdi:A20",    "BabaAdi:A15",    "DogumTar:D",      "Cinsiyeti:A5",
          "MedeniHali:A5", "TcKimNo:A15",   "VerKimNo:A15",   "PersonelNo:A8",   "EmSicNo:A12",
          "TasSicNo:A12",  "IlksanNo:A12",  "PolYakaNo:A12",  "MebSisNo:A12",    "KurumSicNo:A12",
          "Ogrenimi:A50",  "GorevYeri:A50", "Gorevi:A20",     "UnvanKodu:N",     "BransKodu:I",
          "HazSinKodu:S",  "IseGirTar:D",   "BurGorBasTar:D", "EMailAdresi:A40", "TerfiOzeti:A5",
          "GeciciKod:I",   "IlkGiris:A5"});
    // Grade and indicators.
    ekle(v, {"Kidemi:S",       "Kadrosu:S",        "MaDerece:S",   "MaKademe:S",
             "MaGosterge:N",   "MaEkGosterge:N",   "MuDerece:S",   "MuKademe:S",
             "MuGosterge:N",   "MuEkGosterge:N",   "EsKidemi:S",   "EsDerece:S",
             "EsKademe:S",     "EsEkGosterge:N",   "EsMuDerece:S", "EsMuKademe:S",
             "EsMuGosterge:N", "EsMuEkGosterge:N", "KidemArt:N",   "GostergeArt:N",
             "KidTerTar:D",    "TerfiTar:D",       "MukTerTar:D"});
    // Working time and family.
    ekle(v, {"CalGun:S", "KistAyGoHes:L", "BuAykiRapor:S", "ToplamRapor:S", "CocukSay:S",
             "TopCocukSay:I", "AileYarVar:A5", "CocukYarVar:A5", "EsDurumu:A10", "SakatDer:A3",
             "DigerKesVar:A5"});
    // Allowances and compensation.
    ekle(v, {"YanOdTaz:N",    "OzHizTaz:N",    "EgHizTaz:N",    "YargiTaz1:N",   "YargiTaz2:N",
             "HakimTaz:N",    "AdHizTaz:N",    "GorevTaz:N",    "TemsilTaz:N",   "YukYarTaz:N",
             "YabDilTaz:N",   "TayinBed:N",    "GorevTazKes:N", "TemTazKes:N",   "KiraTaz:N",
             "FazlaMesai:N",  "OhalTaz:N",     "OdNemaTut:N",   "YatTasTop:N",   "NemaOrani:N",
             "DaOnOdNeTop:N", "IkinciGorev:N", "VekilUcrOr1:S", "VekilUcrOr2:S", "MaKesCezOr1:S",
             "MaKesCezOr2:S", "EgOdOrani:N",   "KisAyOrani:N",  "DalisTazm:N",   "GiyimYard:N",
             "YemekUcreti:N", "EkOdeme:N",     "EkOdemeKatS:N", "KaymAdayi:N",   "NobetGost:N",
             "NobSiraNo:I",   "IcapSaati:I",   "SeminerGunu:I", "SeminerGCar:N", "EkDersVar:A5",
             "EkDersAyi:S",   "GundSaati:S",   "GeceSaati:S"});
    // Deductions.
    ekle(v, {"IlksanVar:A1", "IlksanKes:N", "IlksanIkrazi:N", "LojmanKirasi:N", "Kefalet:N",
             "Nafaka:N", "OzelSigorta:N", "KisiBorcu:N", "KisiBorcuFaizi:N", "Pcezasi:N", "Icra:N",
             "KalanIcra:N", "IcraKesAyi:S", "AskBorcu:N", "KalanAskBorcu:N", "AskBorKesAyi:S",
             "Ikraz:N", "KalanIkraz:N", "IkrazKesAyi:S"});
    // Adds Kesinti1:N through Kesinti10:N at this point, between the deduction block and the union
    // block.
    numarali(v, "Kesinti", 1, 10, "N");
    ekle(v, {"SendikaAdi:A20", "SendikaKes:N", "SendikaYuz:N", "SendikaAidati:N", "SenUyeNo:A12",
             "SSKKes:A2", "dbPrimTut:N", "IsvSskOr:N", "IsciSskOr:N", "DSAsgGecInd:N"});
    // Bank.
    ekle(v, {"BankaAdi:A1", "BankaNo:A15", "BankaNo2:A15", "IBanNO:A26", "IBanNO2:A26"});
    // Results, bases and yearly figures.
    ekle(v,
         {"NetMaasi:N",     "BrutMaas:N",       "NetMaas:N",    "EkDersUcreti:N", "FarkNetUcr:N",
          "FarkNetUcr2:N",  "GecAyFarki:N",     "OncekiMat:N",  "BuAyVeEsT:N",    "FarkVeEsT:N",
          "EkDersVeEsT:N",  "DigVeEsT:N",       "DonSerMat:N",  "DonSerVeEsT:N",  "DonSerAylTut:N",
          "DonSerFisTut:N", "PerPuan:N",        "PuanOrt:N",    "PuanOrani:N",    "DagOrani:N",
          "AkCalGunSay:N",  "MesDisiCalSaat:N", "SerMesKatS:N", "KadUnvKatS:N",   "EkPuan:N",
          "EkPuan2:N",      "DigerPuan:N",      "TavanKatS:N",  "YonBirPerKat:N", "ButceyeDevir:N",
          "ACGS112:N",      "DSSOOrani:N",      "DSSOTutari:N", "DSSOIcrasi:N",   "BrutDSSO:N",
          "NetDSSO:N",      "DigKurGel:N",      "DigKurPer:A1", "SskPrimKesTp:N", "VergiOrani:N",
          "DssSGK:N",       "DssIssizSGK:N",    "yEkOdemeOR:N", "FiHizGun:N",     "FiHizAyi:N",
          "FiHizZam:N",     "ItHizGun:N",       "ItHizAyi:N",   "ItHizZam:N",     "FisTutari:N",
          "IadeEsasTutA:N", "IadeEsasTutB:N"});
    // The overtime payroll's own stored base and net, apart from the extra lessons'.
    ekle(v, {"FazMesVeEsT:N", "FazMesUcreti:N"});
    // The month columns come last, after every other block.
    aylar(v);
    // The key pairs SiraNo with PerKodu, the first two columns declared above.
    return tanim(kPersonelSablonu, std::move(v), {"SiraNo", "PerKodu"});
}

// The shared settings table. It is built without a key, and its header comment calls it a one-row
// table.
TabloTanimi sabitBilTanimi() {
    Alanlar v;
    ekle(v, {"KatSayi:N",         "EskiKatSayi:N",     "TabanAyKatS:N",    "TabanAyGos:N",
             "YanOdemeKatS:N",    "KidemAyGos:N",      "AileYarGost:N",    "CocukYarGos:N",
             "MaxCocukSay:N",     "IkGorOraniA:N",     "IkGorOraniB:N",    "EnYukMemGos:N",
             "EnYukMemAyl:N",     "BuAyinGunSayisi:N", "FarkaEsGunSay:N",  "GunduzEkDerGos:N",
             "GeceEkDerGos:N",    "DevVerEmKesYuz:N",  "KenKesEmKesYuz:N", "IlkGirEmKesYuzA:N",
             "IlkGirEmKesYuzB:N", "IssizSigKesDv:N",   "IssizSigKesKn:N",  "IlksanKesYuz:N",
             "RaporKesYuz:N",     "MutemedKesYuz:N",   "OzelIndirim:N",    "BirDerSakInd:N",
             "IkiDerSakInd:N",    "UcuDerSakInd:N",    "AsgariUcret:N",    "SozUcreti:N",
             "Ikramiye:N",        "OzelHizTazEY:N",    "MakamTazEY:N",     "FazCalUcrEY:N",
             "Bolen:N",           "BordroTuru:A2",     "KagitTuru:A3",     "NakitTuru:A5"});
    // Adds KesintiAdiA through KesintiAdiI, one name column per letter.
    harfli(v, "KesintiAdi", "ABCDEFGHI", "A20");
    ekle(v, {"KidemTerYap:L", "KademeTerYap:L", "OtomatikArtisYap:L", "SendikaVerDus:L",
             "KesintileriGos:L", "SifreSor:L", "ProgKulSifresi:A10", "ProgKulSifreOzeti:A128", "DosyaYeri:A100", "Sayi:N"});
    // File name only, no key.
    return tanim("SabitBil.DB", std::move(v));
}

// sira holds six ordinal stems. Each loop below takes the first N of them (4, 5, 6, then 4), so no
// index goes past the array. Within one index the columns alternate: GelVerBirLim, GelVerBirOran,
// GelVerIkiLim, and so on.
TabloTanimi vergiOrnTanimi() {
    static const char* const sira[] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};
    Alanlar v;
    ekle(v, {"MaasBorDamVer:N", "EkDersDamVer:N", "VerIadDamVer:N"});
    // With i < 4 this yields GelVerBir through GelVerDor, eight columns in all.
    for (int i = 0; i < 4; ++i) {
        v.push_back(alanTanimi(std::string("GelVer") + sira[i] + "Lim:N"));
        v.push_back(alanTanimi(std::string("GelVer") + sira[i] + "Oran:N"));
    }
    // With i < 5 the KiraTaz pairs reach the fifth stem, "Bes".
    for (int i = 0; i < 5; ++i) {
        v.push_back(alanTanimi(std::string("KiraTaz") + sira[i] + "Lim:N"));
        v.push_back(alanTanimi(std::string("KiraTaz") + sira[i] + "Tut:N"));
    }
    // With i < 6 every stem is used, and each index adds three columns (Lim, Oran, Tut).
    for (int i = 0; i < 6; ++i) {
        v.push_back(alanTanimi(std::string("EmKes") + sira[i] + "Lim:N"));
        v.push_back(alanTanimi(std::string("EmKes") + sira[i] + "Oran:N"));
        v.push_back(alanTanimi(std::string("EmKes") + sira[i] + "Tut:N"));
    }
    // Twelve numbered columns each for KatS and YanO, placed after the EmKes block.
    numarali(v, "KatS", 1, 12, "N");
    numarali(v, "YanO", 1, 12, "N");
    // The VerIad pairs reuse the first four stems, as the GelVer loop does.
    for (int i = 0; i < 4; ++i) {
        v.push_back(alanTanimi(std::string("VerIad") + sira[i] + "Lim:N"));
        v.push_back(alanTanimi(std::string("VerIad") + sira[i] + "Tut:N"));
    }
    // File name "VergiOrn.DB"; no key.
    return tanim("VergiOrn.DB", std::move(v));
}

// The file is "Tablo.DB", a name that differs from the accessor's. alanlar builds the list of
// three columns directly.
TabloTanimi gostergeTanimi() {
    return tanim("Tablo.DB", alanlar({"Derece:S", "Kademe:S", "Gosterge:N"}));
}

// One row per institution. KlasorAdi comes first and is declared A15; it holds an institution
// folder name. This table has no key.
TabloTanimi bnSnEdOnTanimi() {
    Alanlar v;
    ekle(v, {"KlasorAdi:A15",   "DaireAdi:A75",       "DaireOtoNo:A15",    "DaireKodu:A10",
             "BirimKodu:A10",   "KurumAdi:A75",       "KurKodu1:A3",       "KurKodu2:A3",
             "KurKodu3:A3",     "KurKodu4:A3",        "SaymanlikKodu:A10", "SaymanlikAdi:A75",
             "BankaAdi:A75",    "OdemeMerkezi:A75",   "Ili:A30",           "Ilcesi:A30",
             "DuzenMemur:A30",  "DuzMemGor:A30",      "TahakMem:A30",      "TahMemGor:A30",
             "ItaAmiri:A30",    "ItaAmirGor:A30",     "PerBirYet:A30",     "PerBirYetGor:A30",
             "ButDaireBas:A30", "ButDaireBasGor:A30", "Sayman:A30",        "SaymanGor:A30"});
    // Three numbered blocks of five, PerSayisi1..5, TahakTop1..5 and EleGecen1..5, in that order.
    numarali(v, "PerSayisi", 1, 5, "N");
    numarali(v, "TahakTop", 1, 5, "N");
    numarali(v, "EleGecen", 1, 5, "N");
    ekle(v, {"BankaSayisi:N"});
    // Six bank columns, BankaA through BankaF, after BankaSayisi.
    harfli(v, "Banka", "ABCDEF", "A30");
    // The union blocks run over the same nine letters A..I, so SendikaAdiA, SenHesNoA, SenKesTuruA
    // and SenKesOrA share one letter.
    harfli(v, "SendikaAdi", "ABCDEFGHI", "A50");
    harfli(v, "SenHesNo", "ABCDEFGHI", "M230");
    harfli(v, "SenKesTuru", "ABCDEFGHI", "L");
    harfli(v, "SenKesOr", "ABCDEFGHI", "N");
    ekle(v, {"FirmaKodu:A20",     "SubeKodu:A20",      "BorcluHesab:A20",  "BorDiskAcik:A50",
             "MaasTarihi:D",      "Dosya1:A20",        "DosyaAdi:A20",     "PerBilLisAyi:S",
             "NAdiSoyAdi:A30",    "NTcVerKimNo:A30",   "NSubeAdi:A30",     "NBankaHesNo:A30",
             "NVergiDairesi:A30", "DonerSerBrutTut:N", "EkOdemeKatS:N",    "SskIciGunVerInd:N",
             "GunSskTavani:N",    "IsVerSskOrani:N",   "IsciSskOrani:N",   "SigIsciDamVerOrani:N",
             "GunSaat:N",         "BelgeDuzNed:M200",  "IlgiliBanka:M200", "Aciklama:M200"});
    // Aciklama1 through Aciklama5 come after the single Aciklama:M200 column above, so both forms
    // of the name exist.
    numarali(v, "Aciklama", 1, 5, "A150");
    // The payment order document keeps its underlying-document block in the institution
    // row as well; without these columns its header could not be stored.
    ekle(v, {"OdEsBeTuru:A50", "OdEsBeTarihi:D", "OdEsBeNosu:A20", "OdEsBeTutari:N"});
    // No key is given, so no column is declared as a key.
    return tanim("BnSnEdOn.DB", std::move(v));
}

// One row per list. ListeAdi comes first, and no key is declared.
TabloTanimi listeBilTanimi() {
    return tanim("ListeBil.DB",
                 alanlar({"ListeAdi:A10", "KopyaSayisi:S", "HerAyYazdir:L", "DuzMemYazdir:L",
                          "ItaAmYazdir:L", "TahMemYazdir:L", "SaymanYazdir:L", "PerBirYetYazdir:L",
                          "SayfaAltiMesaji:A250", "Sigdir:I", "AtilacakRakSay:I"}));
}

// Dated figures of current law, one row per period they start in.
TabloTanimi donemBilTanimi() {
    // Keyed on (Yil, Ay), so two rows can share a year as long as their months differ.
    return tanim("DonemBil.DB",
                 alanlar({"Yil:S", "Ay:S", "BrutAsgUcret:N", "IlaveOdeGos:N", "Kaynak:A250"}),
                 {"Yil", "Ay"});
}

// Each row is keyed by code, year and deduction type, and the twelve month columns follow the key.
TabloTanimi kesintiTanimi() {
    Alanlar v;
    ekle(v, {"Kodu:I", "Yil:I", "KesintiTuru:A3"});
    aylar(v);
    return tanim("Kesinti.DB", std::move(v), {"Kodu", "Yil", "KesintiTuru"});
}

// Keyed on EczaneNo, the first column.
TabloTanimi eczaneBiTanimi() {
    return tanim("EczaneBi.DB",
                 alanlar({"EczaneNo:+", "EczVergiNo:A15", "EczaneAdi:A50", "EczaciAdi:A50",
                          "EczKisiNo:A15", "EczBanSubKodu:A15", "EczBanHesNo:A15", "BankaAdi:A50"}),
                 {"EczaneNo"});
}

// No key. The month and year columns come last, so a layout that stops before them is shorter than
// this declaration.
TabloTanimi ilacKesLsTanimi() {
    return tanim(
        "IlacKesLs.DB",
        alanlar({"EEczaneNo:I", "EEczVergiNo:A15", "EEczaneAdi:A50", "EEczaciAdi:A50",
                 "EBankaAdi:A50", "EEczBanSubKodu:A15", "EEczBanHesNo:A15", "EPerKodu:I",
                 "EPersonelNo:I", "EVergiKimNo:A15", "EAdi:A25", "ESoyAdi:A25", "IlacTutari:N",
                 // The payroll month a line belongs to (0 on lines from before the column).
                 "Ay:S", "Yil:I"}));
}

// Lines carry their own Ay and Yil columns; no key is declared.
TabloTanimi muKatPayTanimi() {
    return tanim("MuKatPay.DB",
                 alanlar({"Adi:A20", "SoyAdi:A20", "TCKimlikNO:A20", "MuOldKurum:A25",
                          "TedaviOlan:S", "KatilimPayi:N", "HastaneNo:I", "HastaneAdi:A50",
                          "Ay:S", "Yil:I"}));
}

// The payroll program's voucher lines. The key is (SiraNo, NakitNo, HesapNo).
TabloTanimi nakitBilTanimi() {
    Alanlar v;
    ekle(v, {"SiraNo:S", "NakitNo:I", "HesapNo:A7", "BorcAlacTuru:A50"});
    // EkoK1..5, KurK1..5 and FonK1..5 follow in that order, between HesapNo/BorcAlacTuru and the
    // long code columns.
    numarali(v, "EkoK", 1, 5, "A3");
    numarali(v, "KurK", 1, 5, "A3");
    numarali(v, "FonK", 1, 5, "A3");
    ekle(v, {"EkonomiKodu:A15", "KurumKodu:A15", "FonksiyonKodu:A15", "BirimKodu:A15",
             "FinansKodu:A7", "Borc:N", "Alacak:N", "Borc2:N", "Alacak2:N", "SayIsFisiKodu:I"});
    // Shares the file name "NakitBil.DB" with nakitFisBilTanimi. TabloBul returns this one for
    // that name, because only this declaration is listed in TumTablolar.
    return tanim("NakitBil.DB", std::move(v), {"SiraNo", "NakitNo", "HesapNo"});
}

// No key; the old and new grade columns run side by side in a fixed order.
TabloTanimi terfiBrdTanimi() {
    return tanim("TerfiBrd.DB",
                 alanlar({"Kodu:I", "Ay:S", "TerfiTuru:A2", "EskiDer:S", "EskiKad:S", "EskiEkGos:N",
                          "EskiKidem:S", "YeniDer:S", "YeniKad:S", "YeniEkGos:N", "YeniKidem:S",
                          "YanOdeFarki:N", "TazminFarki:N", "EEmDer:I", "EEmKad:I", "YEmDer:I",
                          "YEmKad:I"}));
}

// No key. PerKodu, Ay and Yil open the row, as they do in surGorYoTanimi.
TabloTanimi gecGorYoTanimi() {
    return tanim(
        "GecGorYo.DB",
        alanlar({"PerKodu:I", "Ay:S", "Yil:I", "Tarih:A30", "NeredenNereye:A50", "GunlukUcreti:N",
                 "GunUcretTutari:N", "Cesidi:A50", "YolGideri:N", "ToplamGider:N", "GidisSaati:A7",
                 "DonusSaati:A7", "Gun:A5", "Cinsi:A5", "DovizKuru:N"}));
}

// Same opening trio of PerKodu, Ay and Yil as the table above, but a different column set follows.
TabloTanimi surGorYoTanimi() {
    return tanim("SurGorYo.DB",
                 alanlar({"PerKodu:I", "Ay:S", "Yil:I", "NeredenNereye:A50", "Adisoyadi:A35",
                          "AkrabaDerecesi:A15", "Gun:A5", "GunlukUcreti:N", "GunUcretTutari:N",
                          "Cesidi:A50", "YolGideri:N", "SabitUnsur:N", "Mesafe:N", "MesafeTutari:N",
                          "Cinsi:A5", "DovizKuru:N", "ToplamGider:N"}));
}

// Nothing reads this table; it records which documents were handed to whom.
TabloTanimi teslimLsTanimi() {
    // Keyed on nothing, although SiraNo is declared with the same "+" type as other tables' first
    // columns.
    return tanim("TeslimLs.DB", alanlar({"SiraNo:+", "PerKodu:I", "Tarih:D", "Belge:A50",
                                         "TeslimAlan:A40", "Aciklama:A100"}));
}

// The performance tracking exchange's month tables: one institution row and one row per
// person of a payroll month, "2026_12_KURBil.DB" / "2026_12_PTSBil.DB" (see YptsAyDosyaAdi).
TabloTanimi kurBilTanimi() {
    // The declared name "KURBil.DB" is the suffix of each month file; YptsAyDosyaAdi puts the year
    // and month in front of it.
    return tanim("KURBil.DB",
                 alanlar({"BuAy:I", "BuYil:I", "EDS:A1", "HastaneTuru:A4", "HasHizPuaOrt:N",
                          "HasTopPerPua:I", "KarAliTut:N", "TopBruEkOTut:N", "KurPerKatS:I",
                          "TopTahTut:N", "EkODagOra:I", "EkOKatS:N", "FinDegKatS:I", "BorOraKatS:I",
                          "BorSurKatS:I", "HizKalStaKatS:I", "EkOZamDagKatS:I", "MuaKabIslKatS:I",
                          "MuaKabSurKatS:I", "OdeEmrTesSurKatS:I", "PerHedKatS:I", "BolGelKatS:I",
                          "HasTurKatS:I", "HasYasKatS:I", "MalBuyKatS:I", "MesDTopNetEkOTut:N",
                          "MesDTopBruEkOTut:N", "MesDKliHizPuaTop:I", "MesDHasHizPuaOrt:N",
                          "MesDHasTopPua:I", "MesDDonEkOKatS:N"}));
}
// Same BuAy, BuYil and EDS opening as the institution table; there is one row per person.
TabloTanimi ptsBilTanimi() {
    return tanim(
        "PTSBil.DB",
        alanlar({"BuAy:I", "BuYil:I", "EDS:A1", "Adi:A20", "Soyadi:A20", "TCKimlikNo:A20",
                 "Gorevi:A20", "Unvani:A150", "BransKodu:I", "KadroUnvKatS:N", "KadroDerecesi:I",
                 "BrutMaasi:N", "NetMaasi:N", "AktifCalGunKatS:I", "TavanEkOdTut:N", "BrutEkOdTut:N",
                 "NetEkOdTut:N", "TopMuaGirIslPuani:I", "TopMuayenePuani:I", "BilimCalDesPuani:N",
                 "EgiticiDesPuani:N", "EkPuani:N", "VergiDilimi:I", "TopPrimKesintisi:N",
                 "FarkTazminati:N", "NetPerforPuani:N", "KlinikHizPuanOrt:N", "EkOdeEsasMatrah:N",
                 "YonBirimPerfKatS:I", "CalSuresiKatS:I", "TabBrutSabOdTut:N", "TabNetSabOdtut:N",
                 "MesDNetEkOdTut:N", "MesDBrutEkOdTut:N", "MesDTabMGIPuani:I", "MesDTopMuaPuani:I",
                 "MesDAkCalGunKatS:N", "MesDKlinHizPuaOrt:N", "MesDCalBirim:A150", "MesDTavEkOdTut:N",
                 "DisTBirPerKatS:I", "KanalTedPuanKatS:I", "DolguPaunKatS:I", "FissSealKatS:I",
                 "TedDUzDTBirPerKatS:I", "ProDUzDTBirPerKatS:I", "OrtDUzDTBirPerKatS:I",
                 "PedDUzDTBirPerKatS:I", "PerDUzDTBirPerKatS:I", "AgDCCDUzTBirPerKatS:I",
                 "DahBraBirPerKatS:I", "CerBraBirPerKatS:I", "KadDogBraBirPerKatS:I",
                 "PriSezOraKatS:I", "KadDoBraAPuaKatS:I", "TabDisPerBirPerKatS:I", "KarBirPerKatS:I",
                 "DigTabBirPerKat:I"}));
}

// Keyed on NakitNo. Its OdEsBe block has the same four columns that bnSnEdOnTanimi appends.
TabloTanimi nakitTurTanimi() {
    return tanim("NakitTur.DB",
                 alanlar({"NakitNo:+", "NakitAdi:A100", "SaymanlikKodu:A15", "SaymanlikAdi:A50",
                          "KurumAdi:A50", "BirimKodu:A15", "BirimAdi:A50", "KurK1:A3", "KurK2:A3",
                          "KurK3:A3", "KurK4:A3", "AdiSoyAdi:A50", "TCVergiNo:A50",
                          "BankaSubeAdi:A50", "BankaHesNo:A50", "VergiDairesi:A50",
                          "TahakMem:A50", "TahakMemGor:A50", "VerileEmriNo:A20",
                          "GondermeEmriNo:A20", "TeMemur:A35", "TeSef:A35", "TeMudurYrd:A35",
                          "OdEsBeTuru:A50", "OdEsBeTarihi:D", "OdEsBeNosu:A20", "OdEsBeTutari:N",
                          "Aciklama:M240", "ButceDaireBas:A35", "ButceDaireBasGor:A35",
                          "ItaAmiri:A35", "ItaAmiriGor:A35", "Sayman:A35", "SaymanGor:A35",
                          "HesOtoYap:L", "DamgaVer:N"}),
                 {"NakitNo"});
}

// The key is the table's sort order; a second line with the same position, account, text
// and economic code is refused.
TabloTanimi nakitFisBilTanimi() {
    // The cash voucher program's own line table. It has the same file name as the payroll's
    // voucher lines, but extra flag columns and a longer key.
    Alanlar v;
    ekle(v, {"NakitNo:I", "SiraNo:S", "HesapNo:A7", "KurumKodu:A15", "BirimKodu:A15",
             "FonksiyonKodu:A15", "EkonomiKodu:A15", "FinansKodu:A7", "Borc:N", "Alacak:N",
             "BorcAlacTuru:A50"});
    // These produce EkoK1 through EkoK5, the names the key below refers to. Renaming the prefix
    // would leave the key naming columns that no longer exist.
    numarali(v, "EkoK", 1, 5, "A3");
    numarali(v, "KurK", 1, 5, "A3");
    numarali(v, "FonK", 1, 5, "A3");
    ekle(v, {"DamgaKes:L", "GidYanEkle:L", "GelYanEkle:L", "YanKisGos:L", "KesTopGos:L"});
    // A nine-part key: position, account, text and the first five economic code parts.
    return tanim("NakitBil.DB", std::move(v),
                 {"NakitNo", "SiraNo", "HesapNo", "BorcAlacTuru", "EkoK1", "EkoK2", "EkoK3",
                  "EkoK4", "EkoK5"});
}

// The cast to unsigned char keeps std::tolower away from negative char values, which would be
// undefined behavior. Each character is lowered on its own, so the result has the same length.
std::string kucukHarf(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

// Function-local statics are built on the first call (initialization is thread-safe since C++11)
// and live until program exit. Every accessor below follows this pattern, so the pointers stored
// by TumTablolar and KurumSablonlari never dangle.
const TabloTanimi& PersonelTablosu() {
    static const TabloTanimi t = personelTanimi();
    return t;
}
const TabloTanimi& SabitBilTablosu() {
    static const TabloTanimi t = sabitBilTanimi();
    return t;
}
const TabloTanimi& VergiOrnTablosu() {
    static const TabloTanimi t = vergiOrnTanimi();
    return t;
}
const TabloTanimi& GostergeTablosu() {
    static const TabloTanimi t = gostergeTanimi();
    return t;
}
const TabloTanimi& BnSnEdOnTablosu() {
    static const TabloTanimi t = bnSnEdOnTanimi();
    return t;
}
const TabloTanimi& ListeBilTablosu() {
    static const TabloTanimi t = listeBilTanimi();
    return t;
}
const TabloTanimi& EczaneBiTablosu() {
    static const TabloTanimi t = eczaneBiTanimi();
    return t;
}
const TabloTanimi& DonemBilTablosu() {
    static const TabloTanimi t = donemBilTanimi();
    return t;
}
const TabloTanimi& KesintiTablosu() {
    static const TabloTanimi t = kesintiTanimi();
    return t;
}
const TabloTanimi& IlacKesLsTablosu() {
    static const TabloTanimi t = ilacKesLsTanimi();
    return t;
}
const TabloTanimi& MuKatPayTablosu() {
    static const TabloTanimi t = muKatPayTanimi();
    return t;
}
const TabloTanimi& NakitBilTablosu() {
    static const TabloTanimi t = nakitBilTanimi();
    return t;
}
const TabloTanimi& TerfiBrdTablosu() {
    static const TabloTanimi t = terfiBrdTanimi();
    return t;
}
const TabloTanimi& GecGorYoTablosu() {
    static const TabloTanimi t = gecGorYoTanimi();
    return t;
}
const TabloTanimi& SurGorYoTablosu() {
    static const TabloTanimi t = surGorYoTanimi();
    return t;
}
const TabloTanimi& TeslimLsTablosu() {
    static const TabloTanimi t = teslimLsTanimi();
    return t;
}
const TabloTanimi& KurBilTablosu() {
    static const TabloTanimi t = kurBilTanimi();
    return t;
}
const TabloTanimi& PtsBilTablosu() {
    static const TabloTanimi t = ptsBilTanimi();
    return t;
}

// The year is zero-padded to four digits and the month gets one leading zero below 10: (2011, 8)
// gives "2011" and "08", so the result is "2011_08_KURBil.DB". Years above 9999 are not cut.
std::string YptsAyDosyaAdi(int yil, int ay, const TabloTanimi& tanim) {
    std::string y = std::to_string(yil);
    while (y.size() < 4) y.insert(y.begin(), '0');
    const std::string a = (ay < 10 ? "0" : "") + std::to_string(ay);
    return y + "_" + a + "_" + tanim.dosyaAdi;
}

// The cash voucher accessors follow the same caching pattern, but TumTablolar does not list them.
const TabloTanimi& NakitTurTablosu() {
    static const TabloTanimi t = nakitTurTanimi();
    return t;
}
const TabloTanimi& NakitFisBilTablosu() {
    static const TabloTanimi t = nakitFisBilTanimi();
    return t;
}

// The year is left-padded with zeros to four digits: 2026 gives "Per2026.DB" and 812 gives
// "Per0812.DB". Longer years are kept whole.
std::string PersonelDosyaAdi(int yil) {
    std::string y = std::to_string(yil);
    while (y.size() < 4) y.insert(y.begin(), '0');
    return "Per" + y + ".DB";
}

// This is the inverse of PersonelDosyaAdi for four-digit years, case-insensitive: "PER2026.db"
// gives 2026.
int PersonelDosyaYili(std::string_view dosyaAdi) {
    std::string k = kucukHarf(dosyaAdi);
    // The name must be exactly ten characters, "per" plus four characters plus ".db". "PerBil.DB"
    // has nine, so it returns 0 here.
    if (k.size() != 10 || k.compare(0, 3, "per") != 0 || k.compare(7, 3, ".db") != 0) return 0;
    int yil = 0;
    // Any non-digit among the four year characters rejects the name. "Per0000.DB" passes but gives
    // 0, the same value as "not a personnel file", and TabloBul's > 0 test treats it that way.
    for (std::size_t i = 3; i < 7; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(k[i]))) return 0;
        yil = yil * 10 + (k[i] - '0');
    }
    return yil;
}

// The base-folder tables come first, then the institution tables. sablonAdi is the template's name
// in the base folder: Kesinti's template "KesintiDB" differs from its file "Kesinti.DB", while the
// personnel template shares the declaration's own file name. MuKatPay and SurGorYo have no
// template.
const std::vector<TabloKaydi>& TumTablolar() {
    static const std::vector<TabloKaydi> liste = {
        {&SabitBilTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&VergiOrnTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&GostergeTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&BnSnEdOnTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&ListeBilTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&EczaneBiTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&DonemBilTablosu(), TabloYeri::TemelKlasor, {}, false},
        {&PersonelTablosu(), TabloYeri::KurumKlasoru, kPersonelSablonu, true},
        {&KesintiTablosu(), TabloYeri::KurumKlasoru, kKesintiSablonu, true},
        {&TerfiBrdTablosu(), TabloYeri::KurumKlasoru, "TerfiBrd.DB", true},
        {&NakitBilTablosu(), TabloYeri::KurumKlasoru, "NakitBil.DB", false},
        {&IlacKesLsTablosu(), TabloYeri::KurumKlasoru, "IlacKesLs.DB", true},
        {&MuKatPayTablosu(), TabloYeri::KurumKlasoru, {}, false},
        {&GecGorYoTablosu(), TabloYeri::KurumKlasoru, "GecGorYo.DB", true},
        {&SurGorYoTablosu(), TabloYeri::KurumKlasoru, {}, false},
        {&TeslimLsTablosu(), TabloYeri::KurumKlasoru, "TeslimLs.DB", true},
    };
    return liste;
}

const TabloTanimi* TabloBul(std::string_view dosyaAdi) {
    // Personnel year files are checked first, because their names never equal a declared file
    // name; any year from 1 to 9999 maps to the personnel declaration.
    if (PersonelDosyaYili(dosyaAdi) > 0) return &PersonelTablosu();
    std::string k = kucukHarf(dosyaAdi);
    // "2026_12_KURBil.DB": a month table of the performance tracking exchange.
    if (k.size() > 8 && k[4] == '_' && k[7] == '_') {
        if (k.substr(8) == "kurbil.db") return &KurBilTablosu();
        if (k.substr(8) == "ptsbil.db") return &PtsBilTablosu();
    }
    // A linear scan in list order compares the lower-cased name with each declared file name and
    // then its template name; the first hit wins. Names used only by the cash voucher program,
    // such as "NakitTur.DB", return nullptr, while "NakitBil.DB" gives the payroll declaration.
    for (const auto& kayit : TumTablolar()) {
        if (k == kucukHarf(kayit.tanim->dosyaAdi)) return kayit.tanim;
        if (!kayit.sablonAdi.empty() && k == kucukHarf(kayit.sablonAdi)) return kayit.tanim;
    }
    return nullptr;
}

// Each call returns a fresh list. Each hedef is the name in the new institution folder, and only
// the personnel target depends on yil (2026 gives "Per2026.DB"). The bosaltilir flags match
// kopyadaBosaltilir in TumTablolar, and tables without a template (MuKatPay, SurGorYo) are absent.
std::vector<SablonKopyasi> KurumSablonlari(int yil) {
    // The order in which a new institution folder is filled.
    return {
        {"GecGorYo.DB", "GecGorYo.DB", &GecGorYoTablosu(), true},
        {"IlacKesLs.DB", "IlacKesLs.DB", &IlacKesLsTablosu(), true},
        {kKesintiSablonu, "Kesinti.DB", &KesintiTablosu(), true},
        {"NakitBil.DB", "NakitBil.DB", &NakitBilTablosu(), false},
        {kPersonelSablonu, PersonelDosyaAdi(yil), &PersonelTablosu(), true},
        {"TerfiBrd.DB", "TerfiBrd.DB", &TerfiBrdTablosu(), true},
        {"TeslimLs.DB", "TeslimLs.DB", &TeslimLsTablosu(), true},
    };
}

}  // namespace qx
