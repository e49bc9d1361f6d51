// The demo institution's persons: invented people, December 2026, chosen so that between
// them they exercise the payroll rules (family and allowances, disability degrees, unions of
// both kinds, teachers' fund members, garnishments and debts, a partial month, sick leave,
// the old and the new pension regime, a first entry, promotions falling due, persons left
// out of the payroll or removed). Amounts of the persons (tax base so far, debts, rates) are
// invented; the statutory figures live in the shared tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "demo/DemoIc.h"
#include "demo/DemoKur.h"
#include "foundation/Utf8.h"
#include "tables/Tablolar.h"

namespace qx::demo {

namespace {


double gosterge(int derece, int kademe) {
    if (derece < 1 || derece > 15 || kademe < 1 || kademe > 9) return 0;
    return kGostergeTablosu[derece - 1][kademe - 1];  // as in "Tablo.DB"
}

// One person's input as literal values: kisiYaz turns it into a personnel row, and sentetikKisi
// fills one from a seeded sequence. The designated initialisers in kKisiler set only what differs
// from these defaults.
struct Kisi {
    int siraNo = 0;
    const char* adi = "";
    const char* soyAdi = "";
    const char* babaAdi = "";
    Tarih dogum{};
    const char* cinsiyet = "Erkek";
    const char* medeni = "Evli";
    const char* gorevi = "Öğretmen";
    const char* ogrenimi = "Lisans";
    int unvanKodu = 0;
    int bransKodu = 0;
    Tarih iseGiris{};
    Tarih burGorBas{};
    int kidemi = 0;
    // Salary grade and step, both counted from 1 and passed to gosterge as they are.
    int derece = 1, kademe = 1;
    // Additional indicator, written unchanged to both MaEkGosterge and EsEkGosterge.
    double ekGos = 0;
    int muDerece = 0, muKademe = 0;  // 0: same as the salary grade and step
    double muEkGos = -1;             // -1: same as ekGos
    Tarih kidTerTar{};
    Tarih terfiTar{};
    // Payroll status: "Evet" puts the person on the month's payroll; the hand-made rows also use
    // "Hayır" for unpaid leave and "NakEm" for a transfer away.
    const char* durum = "Evet";
    bool ilkGiris = false;
    // Days worked in the month, 30 by default; a partial month also sets kist.
    int calGun = 30;
    bool kist = false;
    // This month's sick-leave days and the running total.
    int rapor = 0, topRapor = 0;
    // cocuk is the number of children counted for the allowance and topCocuk is all children;
    // person 19 has 0 and 2 because her husband takes the allowance.
    int cocuk = 0, topCocuk = 0;
    const char* aileYar = "Yok";
    // Used only when cocuk is above 0; otherwise kisiYaz writes "Yok".
    const char* cocukYar = "Var";
    const char* esDurumu = "";
    const char* sakat = "Yok";
    double yanOdTaz = 0, ozHiz = 0, egHiz = 0, ekOdemeOrani = 0;
    // Teachers' fund code; any value other than "H" makes kisiYaz write an IlksanNo.
    const char* ilksan = "H";
    char sendika = 0;  // 'A'..'I' or 0
    // Garnishment amount for the month, remaining total and the instalment month reached, e.g. 3
    // for person 5's third month.
    double icra = 0, kalanIcra = 0;
    int icraAy = 0;
    double nafaka = 0, kisiBorcu = 0, kefalet = 0;
    double askBorcu = 0, kalanAsk = 0;
    int askAy = 0;
    double ikraz = 0, kalanIkraz = 0;
    int ikrazAy = 0;
    double ilksanIkrazi = 0, lojman = 0, ozelSigorta = 0, bes = 0, pCezasi = 0;
    // The month's free deduction, medicine deduction and examination co-payment; person 22 uses
    // all three, and kurumVerisiniYaz writes the receipt and co-payment rows that match.
    double kesinti1 = 0, kesinti6 = 0, kesinti7 = 0;
    const char* ekDers = "Hayır";
    int gundSaati = 0, geceSaati = 0;
    double oncekiMat = -1;  // -1: estimated from the grade
};

// Shorthand for Tarih{year, month, day} that keeps the person table compact.
constexpr Tarih T(int y, int a, int g) { return Tarih{y, a, g}; }

// The hand-made persons of the demo institution.
// clang-format off
const Kisi kKisiler[] = {
    {.siraNo = 1, .adi = "Ahmet", .soyAdi = "YILMAZ", .babaAdi = "Hüseyin", .dogum = T(1976, 3, 14),
     .unvanKodu = 6102, .bransKodu = 12, .iseGiris = T(2001, 9, 10), .burGorBas = T(2014, 9, 1),
     .kidemi = 22, .derece = 1, .kademe = 4, .ekGos = 3600, .kidTerTar = T(2027, 9, 10),
     .terfiTar = T(2027, 9, 10), .cocuk = 2, .topCocuk = 2, .aileYar = "Var",
     .esDurumu = "Çalışmıyor", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "E",
     .sendika = 'A'},
    {.siraNo = 2, .adi = "Ayşe", .soyAdi = "KAYA", .babaAdi = "Mehmet", .dogum = T(1982, 7, 2),
     .cinsiyet = "Kadın", .unvanKodu = 6102, .bransKodu = 4, .iseGiris = T(2006, 9, 15),
     .burGorBas = T(2016, 9, 12), .kidemi = 19, .derece = 3, .kademe = 2, .ekGos = 2200,
     .kidTerTar = T(2027, 9, 15), .terfiTar = T(2027, 9, 15), .cocuk = 1, .topCocuk = 1,
     .esDurumu = "Çalışıyor", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "I",
     .sendika = 'B'},
    // Seniority date falls due this month but 25 years is the ceiling.
    {.siraNo = 3, .adi = "Mehmet", .soyAdi = "DEMİR", .babaAdi = "Ali", .dogum = T(1971, 1, 20),
     .gorevi = "Okul Müdürü", .ogrenimi = "Yüksek Lisans", .unvanKodu = 6001, .bransKodu = 12,
     .iseGiris = T(1994, 12, 5), .burGorBas = T(2012, 2, 1), .kidemi = 25, .derece = 1,
     .kademe = 4, .ekGos = 3600, .muEkGos = 4800, .kidTerTar = T(2026, 12, 5),
     .terfiTar = T(2027, 12, 5), .cocuk = 3, .topCocuk = 3, .aileYar = "Emekl",
     .esDurumu = "Emekli", .yanOdTaz = 800, .egHiz = 60, .ekOdemeOrani = 40, .ilksan = "E",
     .sendika = 'A'},
    {.siraNo = 4, .adi = "Fatma", .soyAdi = "ÇELİK", .babaAdi = "Osman", .dogum = T(1987, 5, 30),
     .cinsiyet = "Kadın", .medeni = "Bekar", .gorevi = "Şef", .ogrenimi = "Ön Lisans",
     .unvanKodu = 3050, .iseGiris = T(2009, 3, 2), .burGorBas = T(2019, 4, 15), .kidemi = 17,
     .derece = 5, .kademe = 3, .kidTerTar = T(2027, 3, 2), .terfiTar = T(2027, 3, 2),
     .cocukYar = "Yok", .yanOdTaz = 900, .ozHiz = 60, .ekOdemeOrani = 30},
    // New regime, four children, a garnishment in its third month.
    {.siraNo = 5, .adi = "Mustafa", .soyAdi = "ŞAHİN", .babaAdi = "Ramazan",
     .dogum = T(1985, 11, 11), .gorevi = "Hizmetli", .ogrenimi = "Lise", .unvanKodu = 4010,
     .iseGiris = T(2012, 5, 14), .burGorBas = T(2012, 5, 14), .kidemi = 14, .derece = 12,
     .kademe = 5, .kidTerTar = T(2027, 5, 14), .terfiTar = T(2027, 5, 14), .cocuk = 4,
     .topCocuk = 4, .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 700, .ozHiz = 40,
     .ekOdemeOrani = 30, .icra = 2500, .kalanIcra = 17500, .icraAy = 3},
    // Widowed, third-degree disability.
    {.siraNo = 6, .adi = "Emine", .soyAdi = "YILDIZ", .babaAdi = "Hasan", .dogum = T(1974, 2, 8),
     .cinsiyet = "Kadın", .medeni = "Dul", .unvanKodu = 6102, .bransKodu = 7,
     .iseGiris = T(1998, 9, 14), .burGorBas = T(2010, 9, 13), .kidemi = 25, .derece = 2,
     .kademe = 3, .ekGos = 2200, .kidTerTar = T(2027, 9, 14), .terfiTar = T(2027, 9, 14),
     .cocuk = 1, .topCocuk = 2, .sakat = "3", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20,
     .ilksan = "E"},
    // First-degree disability, union B (fee from the gross), a promotion entered by hand.
    {.siraNo = 7, .adi = "Ali", .soyAdi = "ÖZTÜRK", .babaAdi = "Kemal", .dogum = T(1990, 4, 17),
     .gorevi = "Teknisyen", .ogrenimi = "Ön Lisans", .unvanKodu = 3720, .iseGiris = T(2013, 11, 5),
     .burGorBas = T(2018, 2, 1), .kidemi = 12, .derece = 7, .kademe = 2,
     .kidTerTar = T(2027, 11, 5), .terfiTar = T(2027, 11, 5), .cocuk = 1, .topCocuk = 1,
     .aileYar = "Var", .esDurumu = "Çalışmıyor", .sakat = "1", .yanOdTaz = 850, .ozHiz = 50,
     .ekOdemeOrani = 30, .sendika = 'B'},
    // Separated, pays alimony.
    {.siraNo = 8, .adi = "Hüseyin", .soyAdi = "AYDIN", .babaAdi = "İsmail",
     .dogum = T(1979, 9, 23), .medeni = "Ayrı", .gorevi = "V.H.K.İ.",
     .unvanKodu = 3110, .iseGiris = T(2004, 2, 16), .burGorBas = T(2015, 3, 2), .kidemi = 22,
     .derece = 4, .kademe = 3, .kidTerTar = T(2027, 2, 16), .terfiTar = T(2027, 2, 16),
     .cocuk = 1, .topCocuk = 1, .yanOdTaz = 850, .ozHiz = 55, .ekOdemeOrani = 30,
     .nafaka = 4000},
    // First month in service.
    {.siraNo = 9, .adi = "Zeynep", .soyAdi = "ARSLAN", .babaAdi = "Yusuf", .dogum = T(2001, 6, 12),
     .cinsiyet = "Kadın", .medeni = "Bekar", .unvanKodu = 6102, .bransKodu = 21,
     .iseGiris = T(2026, 12, 1), .burGorBas = T(2026, 12, 1), .kidemi = 0, .derece = 9,
     .kademe = 1, .kidTerTar = T(2027, 12, 1), .terfiTar = T(2027, 12, 1), .ilkGiris = true,
     .cocukYar = "Yok", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .oncekiMat = 0},
    // Joined this institution on the 11th: a partial month.
    {.siraNo = 10, .adi = "İbrahim", .soyAdi = "DOĞAN", .babaAdi = "Musa", .dogum = T(1988, 12, 1),
     .gorevi = "Memur", .ogrenimi = "Lise", .unvanKodu = 3100, .iseGiris = T(2010, 6, 7),
     .burGorBas = T(2026, 12, 11), .kidemi = 16, .derece = 6, .kademe = 4,
     .kidTerTar = T(2027, 6, 7), .terfiTar = T(2027, 6, 7), .calGun = 20, .kist = true,
     .cocuk = 2, .topCocuk = 2, .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 800,
     .ozHiz = 50, .ekOdemeOrani = 30},
    // Sick leave this month.
    {.siraNo = 11, .adi = "Elif", .soyAdi = "KILIÇ", .babaAdi = "Erkan", .dogum = T(1984, 10, 3),
     .cinsiyet = "Kadın", .unvanKodu = 6102, .bransKodu = 3, .iseGiris = T(2007, 9, 17),
     .burGorBas = T(2017, 9, 18), .kidemi = 19, .derece = 3, .kademe = 1, .ekGos = 2200,
     .kidTerTar = T(2027, 9, 17), .terfiTar = T(2027, 9, 17), .rapor = 4, .topRapor = 6,
     .cocuk = 1, .topCocuk = 1, .esDurumu = "Çalışıyor", .yanOdTaz = 600, .egHiz = 60,
     .ekOdemeOrani = 20, .ilksan = "E", .sendika = 'A'},
    // Step and seniority promotions fall due in December (the 5th of December, and the
    // 20th of November: on or after the 15th of the previous month).
    {.siraNo = 12, .adi = "Hasan", .soyAdi = "ASLAN", .babaAdi = "Cemal", .dogum = T(1989, 8, 19),
     .unvanKodu = 6102, .bransKodu = 9, .iseGiris = T(2014, 11, 20), .burGorBas = T(2014, 11, 20),
     .kidemi = 12, .derece = 4, .kademe = 2, .kidTerTar = T(2026, 11, 20),
     .terfiTar = T(2026, 12, 5), .cocuk = 2, .topCocuk = 2, .aileYar = "Var",
     .esDurumu = "Çalışmıyor", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "E",
     .sendika = 'B'},
    // Salary and acquired-rights grades differ; a step promotion falls due.
    {.siraNo = 13, .adi = "Meryem", .soyAdi = "ÇETİN", .babaAdi = "Süleyman",
     .dogum = T(1983, 3, 3), .cinsiyet = "Kadın", .gorevi = "Memur", .unvanKodu = 3100,
     .iseGiris = T(2005, 12, 12), .burGorBas = T(2011, 1, 3), .kidemi = 20, .derece = 5,
     .kademe = 2, .muDerece = 4, .muKademe = 2, .kidTerTar = T(2027, 12, 12),
     .terfiTar = T(2026, 12, 12), .cocuk = 2, .topCocuk = 2, .esDurumu = "Çalışıyor",
     .yanOdTaz = 800, .ozHiz = 50, .ekOdemeOrani = 30},
    // Unpaid leave: not on this month's payroll.
    {.siraNo = 14, .adi = "Osman", .soyAdi = "KARA", .babaAdi = "Halil", .dogum = T(1980, 1, 1),
     .gorevi = "Hizmetli", .ogrenimi = "Lise", .unvanKodu = 4010, .iseGiris = T(2003, 4, 7),
     .burGorBas = T(2009, 1, 5), .kidemi = 23, .derece = 10, .kademe = 3,
     .kidTerTar = T(2027, 4, 7), .terfiTar = T(2027, 4, 7), .durum = "Hayır", .cocuk = 1,
     .topCocuk = 1, .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 700, .ozHiz = 40,
     .ekOdemeOrani = 30},
    // Transferred away: removed, kept until the January rollover.
    {.siraNo = 15, .adi = "Kemal", .soyAdi = "KOÇ", .babaAdi = "Zeki", .dogum = T(1978, 5, 5),
     .unvanKodu = 6102, .bransKodu = 5, .iseGiris = T(2002, 9, 9), .burGorBas = T(2008, 9, 1),
     .kidemi = 24, .derece = 2, .kademe = 1, .ekGos = 2200, .kidTerTar = T(2027, 9, 9),
     .terfiTar = T(2027, 9, 9), .durum = "NakEm", .cocuk = 2, .topCocuk = 2,
     .esDurumu = "Çalışıyor", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "E"},
    // Teachers' fund loan, personal debt, surety fund.
    {.siraNo = 16, .adi = "Seda", .soyAdi = "KURT", .babaAdi = "Nuri", .dogum = T(1991, 2, 14),
     .cinsiyet = "Kadın", .medeni = "Bekar", .unvanKodu = 6102, .bransKodu = 15,
     .iseGiris = T(2015, 2, 9), .burGorBas = T(2020, 9, 7), .kidemi = 11, .derece = 6,
     .kademe = 1, .kidTerTar = T(2027, 2, 9), .terfiTar = T(2027, 2, 9), .cocukYar = "Yok",
     .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "E", .sendika = 'B',
     .kisiBorcu = 750, .kefalet = 1, .ilksanIkrazi = 500},
    // Private pension and private insurance.
    {.siraNo = 17, .adi = "Burak", .soyAdi = "ÖZDEMİR", .babaAdi = "Tamer",
     .dogum = T(1992, 9, 9), .unvanKodu = 6102, .bransKodu = 2, .iseGiris = T(2016, 11, 28),
     .burGorBas = T(2021, 9, 6), .kidemi = 10, .derece = 7, .kademe = 3,
     .kidTerTar = T(2027, 11, 28), .terfiTar = T(2027, 11, 28), .cocuk = 1, .topCocuk = 1,
     .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 600, .egHiz = 60,
     .ekOdemeOrani = 20, .ozelSigorta = 600, .bes = 3},
    // Loan and military service purchase instalments.
    {.siraNo = 18, .adi = "Serkan", .soyAdi = "ŞİMŞEK", .babaAdi = "Orhan",
     .dogum = T(1986, 7, 7), .gorevi = "V.H.K.İ.", .ogrenimi = "Lise",
     .unvanKodu = 3110, .iseGiris = T(2011, 3, 21), .burGorBas = T(2011, 3, 21), .kidemi = 15,
     .derece = 8, .kademe = 2, .kidTerTar = T(2027, 3, 21), .terfiTar = T(2027, 3, 21),
     .cocuk = 1, .topCocuk = 1, .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 800,
     .ozHiz = 50, .ekOdemeOrani = 30, .askBorcu = 1200, .kalanAsk = 6000, .askAy = 4,
     .ikraz = 1500, .kalanIkraz = 9000, .ikrazAy = 6},
    // Both spouses civil servants: the husband takes the child allowance.
    {.siraNo = 19, .adi = "Derya", .soyAdi = "ERDOĞAN", .babaAdi = "Vedat",
     .dogum = T(1988, 4, 4), .cinsiyet = "Kadın", .unvanKodu = 6102, .bransKodu = 6,
     .iseGiris = T(2011, 9, 12), .burGorBas = T(2019, 9, 9), .kidemi = 15, .derece = 5,
     .kademe = 1, .kidTerTar = T(2027, 9, 12), .terfiTar = T(2027, 9, 12), .cocuk = 0,
     .topCocuk = 2, .cocukYar = "Yok", .esDurumu = "Memur", .yanOdTaz = 600, .egHiz = 60,
     .ekOdemeOrani = 20, .ilksan = "I", .sendika = 'A'},
    // Deputy head, lodging rent.
    {.siraNo = 20, .adi = "Cengiz", .soyAdi = "POLAT", .babaAdi = "Rıza", .dogum = T(1975, 10, 30),
     .gorevi = "Müdür Yardımcısı", .unvanKodu = 6010, .bransKodu = 1, .iseGiris = T(1999, 10, 4),
     .burGorBas = T(2013, 10, 1), .kidemi = 25, .derece = 1, .kademe = 1, .ekGos = 3600,
     .kidTerTar = T(2027, 10, 4), .terfiTar = T(2027, 10, 4), .cocuk = 2, .topCocuk = 2,
     .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 700, .egHiz = 60,
     .ekOdemeOrani = 30, .ilksan = "E", .sendika = 'A', .lojman = 850},
    // Second-degree disability, new regime.
    {.siraNo = 21, .adi = "Nurcan", .soyAdi = "AKTAŞ", .babaAdi = "Şükrü",
     .dogum = T(1993, 12, 24), .cinsiyet = "Kadın", .medeni = "Bekar", .gorevi = "Hizmetli",
     .ogrenimi = "Lise", .unvanKodu = 4010, .iseGiris = T(2018, 8, 13), .burGorBas = T(2018, 8, 13),
     .kidemi = 8, .derece = 13, .kademe = 2, .kidTerTar = T(2027, 8, 13),
     .terfiTar = T(2027, 8, 13), .cocukYar = "Yok", .sakat = "2", .yanOdTaz = 700, .ozHiz = 40,
     .ekOdemeOrani = 30},
    // Free deduction, medicine deduction and examination co-payment of the month.
    {.siraNo = 22, .adi = "Volkan", .soyAdi = "TEKİN", .babaAdi = "Adnan", .dogum = T(1987, 1, 29),
     .gorevi = "Teknisyen", .ogrenimi = "Ön Lisans", .unvanKodu = 3720, .iseGiris = T(2008, 10, 1),
     .burGorBas = T(2016, 5, 2), .kidemi = 18, .derece = 6, .kademe = 2,
     .kidTerTar = T(2027, 10, 1), .terfiTar = T(2027, 10, 1), .cocuk = 1, .topCocuk = 1,
     .aileYar = "Var", .esDurumu = "Çalışmıyor", .yanOdTaz = 850, .ozHiz = 50,
     .ekOdemeOrani = 30, .kesinti1 = 250, .kesinti6 = 184.60, .kesinti7 = 2},
    // Entered on 30 September 2008: the last day of the old regime. A fine this month.
    {.siraNo = 23, .adi = "Sibel", .soyAdi = "YAVUZ", .babaAdi = "Cahit", .dogum = T(1983, 6, 6),
     .cinsiyet = "Kadın", .unvanKodu = 6102, .bransKodu = 8, .iseGiris = T(2008, 9, 30),
     .burGorBas = T(2018, 9, 10), .kidemi = 18, .derece = 3, .kademe = 3, .ekGos = 2200,
     .kidTerTar = T(2027, 9, 30), .terfiTar = T(2027, 9, 30), .cocuk = 2, .topCocuk = 2,
     .esDurumu = "Çalışıyor", .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "I",
     .pCezasi = 300},
    // Garnishment and alimony at once.
    {.siraNo = 24, .adi = "Murat", .soyAdi = "ÖZKAN", .babaAdi = "Sabri", .dogum = T(1981, 8, 8),
     .medeni = "Ayrı", .gorevi = "Memur", .ogrenimi = "Lise", .unvanKodu = 3100,
     .iseGiris = T(2006, 1, 16), .burGorBas = T(2012, 6, 4), .kidemi = 20, .derece = 5,
     .kademe = 4, .kidTerTar = T(2027, 1, 16), .terfiTar = T(2027, 1, 16), .cocuk = 2,
     .topCocuk = 2, .yanOdTaz = 800, .ozHiz = 50, .ekOdemeOrani = 30, .sendika = 'A',
     .icra = 1800, .kalanIcra = 5400, .icraAy = 7, .nafaka = 3500},
    // Extra lessons this month.
    {.siraNo = 25, .adi = "Esra", .soyAdi = "GÜNEŞ", .babaAdi = "Turgut", .dogum = T(1990, 11, 15),
     .cinsiyet = "Kadın", .medeni = "Bekar", .unvanKodu = 6102, .bransKodu = 11,
     .iseGiris = T(2013, 9, 16), .burGorBas = T(2013, 9, 16), .kidemi = 13, .derece = 6,
     .kademe = 3, .kidTerTar = T(2027, 9, 16), .terfiTar = T(2027, 9, 16), .cocukYar = "Yok",
     .yanOdTaz = 600, .egHiz = 60, .ekOdemeOrani = 20, .ilksan = "E", .sendika = 'B',
     .ekDers = "Evet", .gundSaati = 12, .geceSaati = 4},
};
// clang-format on

// A valid Turkish identity number from nine digits (the 10th and 11th are check digits).
std::string tcKimlikNo(uint32_t tohum) {
    // The eleven digits are built from tohum. The first digit is 1 + tohum % 9, so it is never 0,
    // and the next eight come from a fixed arithmetic sequence over the rest of the seed.
    std::array<int, 11> d{};
    d[0] = 1 + static_cast<int>(tohum % 9);
    uint32_t x = tohum / 9 + 12345;
    for (int i = 1; i < 9; ++i) {
        d[i] = static_cast<int>(x % 10);
        // Unsigned arithmetic wraps, so every seed value yields digits without overflow concerns.
        x = x / 10 + 7919u * static_cast<uint32_t>(i);
    }
    // Sums of the digits in odd positions (1st, 3rd, ..., 9th) and in even positions (2nd, ...,
    // 8th).
    int tek = d[0] + d[2] + d[4] + d[6] + d[8];
    int cift = d[1] + d[3] + d[5] + d[7];
    // Tenth digit is (7 × odd sum − even sum) mod 10, kept non-negative: odd 3 and even 30 give 21
    // − 30 = −9, which C++ % leaves as −9, and (−9 + 10) % 10 = 1.
    d[9] = ((tek * 7 - cift) % 10 + 10) % 10;
    int top = 0;
    for (int i = 0; i < 10; ++i) top += d[i];
    // Eleventh digit is the sum of the first ten digits mod 10.
    d[10] = top % 10;
    std::string s;
    // Each digit becomes one character, so the result always has exactly 11 characters.
    for (int v : d) s += static_cast<char>('0' + v);
    return s;
}

// A Turkish IBAN with correct check digits: bank code 00010, reserve 0, 16-digit account.
std::string iban(const std::string& hesap16) {
    // BBAN: bank code 00010, reserve digit 0 and the account; a 16-digit account gives 22 digits.
    const std::string bban =
        "00010"
        "0" +
        hesap16;
    // Move "TR00" to the end, letters as numbers (T = 29, R = 27), then mod 97.
    const std::string sayisal = bban + "292700";
    // The remainder is taken digit by digit so the long number never has to fit in an int: kalan
    // stays below 97, so kalan × 10 + 9 is at most 969.
    int kalan = 0;
    for (char c : sayisal) kalan = (kalan * 10 + (c - '0')) % 97;
    // Check digits are 98 minus the remainder, so they range from 2 to 98; a remainder of 96 gives
    // 2, padded to "02" below.
    int kontrol = 98 - kalan;
    std::string k = std::to_string(kontrol);
    if (k.size() < 2) k = "0" + k;
    return "TR" + k + bban;
}

std::string ePosta(const std::string& adi, const std::string& soyAdi) {
    auto sade = [](const std::string& s) {
        std::string r;
        // Works on decoded code points so that two-byte Turkish letters are matched whole rather
        // than byte by byte.
        for (char32_t c : utf8Coz(s)) {
            switch (c) {
                case U'Ç':
                case U'ç':
                    r += 'c';
                    break;
                case U'Ğ':
                case U'ğ':
                    r += 'g';
                    break;
                // Dotted and dotless I, in either case, all become i.
                case U'İ':
                case U'I':
                case U'ı':
                case U'i':
                    r += 'i';
                    break;
                case U'Ö':
                case U'ö':
                    r += 'o';
                    break;
                case U'Ş':
                case U'ş':
                    r += 's';
                    break;
                case U'Ü':
                case U'ü':
                    r += 'u';
                    break;
                // Other ASCII letters are lower-cased, and anything else (spaces, digits, other
                // scripts) is dropped: "ÖZTÜRK" gives "ozturk" and "İbrahim" gives "ibrahim".
                default:
                    if (c >= U'A' && c <= U'Z')
                        r += static_cast<char>(c - U'A' + 'a');
                    else if (c >= U'a' && c <= U'z')
                        r += static_cast<char>(c);
            }
        }
        return r;
    };
    return sade(adi) + "." + sade(soyAdi) + "@example.org";
}

// Left-pads the decimal form with zeros up to basamak characters and leaves a longer number as it
// is: sifirla(22, 7) is "0000022".
std::string sifirla(int n, int basamak) {
    std::string s = std::to_string(n);
    while (static_cast<int>(s.size()) < basamak) s.insert(s.begin(), '0');
    return s;
}

// Union names in letter order, indexed by sendika − 'A'.
const char* const kSendikaAdlari[] = {"Eğitim Emekçileri Birliği Sendikası",
                                      "Öğretmen ve Eğitimciler Sendikası"};

// Appends one personnel row for k under perKodu: ekle starts the row, each yazDenetle call sets
// one column and kaydet stores the row.
void kisiYaz(Imlec& c, const Kisi& k, int perKodu) {
    // A zero acquired-rights grade or step, or a negative acquired-rights additional indicator,
    // falls back to the salary value.
    const int muDer = k.muDerece ? k.muDerece : k.derece;
    const int muKad = k.muKademe ? k.muKademe : k.kademe;
    const double muEk = k.muEkGos >= 0 ? k.muEkGos : k.ekGos;
    // Entry before 1 October 2008 means the old regime; person 23, who entered on 30 September
    // 2008, is the last day of it and so gets an EmSicNo below.
    const bool eskiRejim = k.iseGiris < Tarih{2008, 10, 1};
    // The identity number is seeded from perKodu times a fixed multiplier in 32-bit unsigned
    // arithmetic; kurumVerisiniYaz repeats the same product for 22, so its rows carry person 22's
    // number.
    const std::string tc = tcKimlikNo(static_cast<uint32_t>(perKodu) * 2654435761u);
    // A 16-digit account for any perKodu below 10 000 000: "7", seven padded digits, then
    // "00005001". perKodu 22 gives 7000002200005001.
    const std::string hesap = "7" + sifirla(perKodu, 7) + "00005001";

    c.ekle();
    c.yazDenetle("SiraNo", k.siraNo);
    c.yazDenetle("PerKodu", perKodu);
    c.yazDenetle("Ay", kDemoAyi);
    c.yazDenetle("Yil", kDemoYili);
    c.yazDenetle("Durum", k.durum);
    c.yazDenetle("Adi", k.adi);
    c.yazDenetle("SoyAdi", k.soyAdi);
    c.yazDenetle("BabaAdi", k.babaAdi);
    c.yazDenetle("DogumTar", k.dogum);
    c.yazDenetle("Cinsiyeti", k.cinsiyet);
    // A null medeni falls back to "Evli".
    c.yazDenetle("MedeniHali", k.medeni ? k.medeni : "Evli");
    c.yazDenetle("TcKimNo", tc);
    // The identity number is also written as the tax number.
    c.yazDenetle("VerKimNo", tc);
    // Personnel number 100000 + perKodu in eight digits, e.g. "00100022" for person 22.
    c.yazDenetle("PersonelNo", sifirla(100000 + perKodu, 8));
    // Only old-regime persons get an EmSicNo: perKodu 3 gives 4000000 + 111, padded to ten digits.
    if (eskiRejim) c.yazDenetle("EmSicNo", sifirla(4000000 + perKodu * 37, 10));
    if (std::string(k.ilksan) != "H") c.yazDenetle("IlksanNo", sifirla(20000 + perKodu, 7));
    c.yazDenetle("MebSisNo", sifirla(900000 + perKodu, 9));
    c.yazDenetle("KurumSicNo", sifirla(perKodu, 6));
    c.yazDenetle("Ogrenimi", k.ogrenimi);
    c.yazDenetle("GorevYeri", "Yeşilvadi Anadolu Lisesi");
    c.yazDenetle("Gorevi", k.gorevi);
    c.yazDenetle("UnvanKodu", static_cast<double>(k.unvanKodu));
    c.yazDenetle("BransKodu", k.bransKodu);
    c.yazDenetle("IseGirTar", k.iseGiris);
    c.yazDenetle("BurGorBasTar", k.burGorBas);
    // Every eighth person has no address, so a pay e-mail run shows both cases.
    c.yazDenetle("EMailAdresi", perKodu % 8 == 0 ? std::string() : ePosta(k.adi, k.soyAdi));
    c.yazDenetle("TerfiOzeti", "");
    c.yazDenetle("GeciciKod", perKodu);
    c.yazDenetle("IlkGiris", k.ilkGiris ? "Evet" : "Hayır");

    c.yazDenetle("Kidemi", k.kidemi);
    c.yazDenetle("Kadrosu", k.derece);
    c.yazDenetle("MaDerece", k.derece);
    c.yazDenetle("MaKademe", k.kademe);
    // Indicators come from the grade table through gosterge, so a grade or step outside the table
    // writes 0.
    c.yazDenetle("MaGosterge", gosterge(k.derece, k.kademe));
    c.yazDenetle("MaEkGosterge", k.ekGos);
    c.yazDenetle("MuDerece", muDer);
    c.yazDenetle("MuKademe", muKad);
    c.yazDenetle("MuGosterge", gosterge(muDer, muKad));
    c.yazDenetle("MuEkGosterge", muEk);
    // The previous month's grade: unchanged since November.
    c.yazDenetle("EsKidemi", k.kidemi);
    c.yazDenetle("EsDerece", k.derece);
    c.yazDenetle("EsKademe", k.kademe);
    c.yazDenetle("EsEkGosterge", k.ekGos);
    c.yazDenetle("EsMuDerece", muDer);
    c.yazDenetle("EsMuKademe", muKad);
    c.yazDenetle("EsMuGosterge", gosterge(muDer, muKad));
    c.yazDenetle("EsMuEkGosterge", muEk);
    // No seniority or indicator increase is recorded, because the previous grade equals the
    // current one.
    c.yazDenetle("KidemArt", 0.0);
    c.yazDenetle("GostergeArt", 0.0);
    c.yazDenetle("KidTerTar", k.kidTerTar);
    c.yazDenetle("TerfiTar", k.terfiTar);

    c.yazDenetle("CalGun", k.calGun);
    c.yazDenetle("KistAyGoHes", k.kist);
    c.yazDenetle("BuAykiRapor", k.rapor);
    c.yazDenetle("ToplamRapor", k.topRapor);
    c.yazDenetle("CocukSay", k.cocuk);
    c.yazDenetle("TopCocukSay", k.topCocuk);
    c.yazDenetle("AileYarVar", k.aileYar);
    // The child-allowance flag is forced to "Yok" when no child is counted, whatever cocukYar
    // holds; person 19, with cocuk 0, gets "Yok".
    c.yazDenetle("CocukYarVar", k.cocuk > 0 ? k.cocukYar : "Yok");
    c.yazDenetle("EsDurumu", k.esDurumu);
    c.yazDenetle("SakatDer", k.sakat);
    c.yazDenetle("DigerKesVar", "Yok");

    c.yazDenetle("YanOdTaz", k.yanOdTaz);
    c.yazDenetle("OzHizTaz", k.ozHiz);
    c.yazDenetle("EgHizTaz", k.egHiz);
    // The ekOdemeOrani value is stored in the KiraTaz column.
    c.yazDenetle("KiraTaz", k.ekOdemeOrani);
    // Rates and penalties that no demo person has are written as 0.
    c.yazDenetle("VekilUcrOr1", 0);
    c.yazDenetle("VekilUcrOr2", 0);
    c.yazDenetle("MaKesCezOr1", 0);
    c.yazDenetle("MaKesCezOr2", 0);
    // The bes value is stored in the KaymAdayi column.
    c.yazDenetle("KaymAdayi", k.bes);
    c.yazDenetle("EkDersVar", k.ekDers);
    c.yazDenetle("EgOdOrani", 100);  // full share of the preparation allowance
    // Extra lessons are recorded for the demo month itself.
    c.yazDenetle("EkDersAyi", kDemoAyi);
    c.yazDenetle("GundSaati", k.gundSaati);
    c.yazDenetle("GeceSaati", k.geceSaati);

    c.yazDenetle("IlksanVar", k.ilksan);
    c.yazDenetle("IlksanIkrazi", k.ilksanIkrazi);
    c.yazDenetle("LojmanKirasi", k.lojman);
    c.yazDenetle("Kefalet", k.kefalet);
    c.yazDenetle("Nafaka", k.nafaka);
    c.yazDenetle("OzelSigorta", k.ozelSigorta);
    c.yazDenetle("KisiBorcu", k.kisiBorcu);
    c.yazDenetle("Pcezasi", k.pCezasi);
    c.yazDenetle("Icra", k.icra);
    c.yazDenetle("KalanIcra", k.kalanIcra);
    c.yazDenetle("IcraKesAyi", k.icraAy);
    c.yazDenetle("AskBorcu", k.askBorcu);
    c.yazDenetle("KalanAskBorcu", k.kalanAsk);
    c.yazDenetle("AskBorKesAyi", k.askAy);
    c.yazDenetle("Ikraz", k.ikraz);
    c.yazDenetle("KalanIkraz", k.kalanIkraz);
    c.yazDenetle("IkrazKesAyi", k.ikrazAy);
    c.yazDenetle("Kesinti1", k.kesinti1);
    c.yazDenetle("Kesinti6", k.kesinti6);
    c.yazDenetle("Kesinti7", k.kesinti7);
    // Union columns are written only for 'A' and 'B', the two entries of kSendikaAdlari; any other
    // value, including 0, leaves them unset.
    if (k.sendika >= 'A' && k.sendika <= 'B') {
        // "A- " + the union's name, cut to the column as the record screen does.
        std::string ad = std::string(1, k.sendika) + "- " + kSendikaAdlari[k.sendika - 'A'];
        c.yazDenetle("SendikaAdi", karakterKes(ad, 20));
        // Membership number is 55000 + perKodu in eight digits.
        c.yazDenetle("SenUyeNo", sifirla(55000 + perKodu, 8));
    }

    c.yazDenetle("BankaAdi", "A");
    // The account number is shown as the first eight account digits plus "-5001", e.g.
    // 70000022-5001 for person 22.
    c.yazDenetle("BankaNo", hesap.substr(0, 8) + "-5001");
    c.yazDenetle("IBanNO", iban(hesap));

    // Tax base of January to November, invented from the grade (a first entry has none).
    double matrah = k.oncekiMat;
    // A negative value means no tax base was given, so one is estimated; the first-entry person
    // has 0 and keeps it.
    if (matrah < 0) {
        // Person 1 (grade 1, ekGos 3600, seniority 22): 36000 + 15×1400 + 3600×2.4 + 22×25 = 66190
        // a month, times 11 = 728090.
        double aylik = 36000 + (16 - k.derece) * 1400 + k.ekGos * 2.4 + k.kidemi * 25;
        // Rounded to cents by scaling by 100, rounding and dividing back.
        matrah = std::round(aylik * 11 * 100) / 100;
    }
    c.yazDenetle("OncekiMat", matrah);
    c.kaydet();
}

// Synthetic persons for benchmarks: varied and the same on every run (a fixed linear
// congruential sequence per person).
struct Uretec {
    // The generator's whole state; the same seed always gives the same sequence of draws.
    uint64_t s;
    // Advances s by a 64-bit linear congruential step that wraps mod 2^64, then returns the high
    // bits reduced mod n, a value in 0..n−1; n must be above 0.
    uint32_t al(uint32_t n) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>((s >> 33) % n);
    }
};

// Each pool is indexed by a draw of exactly its size (12 male names, 12 female names, 14 surnames,
// 7 duties), so resizing a pool means changing the matching u.al argument.
const char* const kErkekAdlari[] = {"Ali",  "Veli",   "Can",   "Emre",  "Oğuz",   "Tuncay",
                                    "Ömer", "İsmail", "Yusuf", "Selim", "Gökhan", "Şahin"};
const char* const kKadinAdlari[] = {"Ayla", "Büşra", "Ceren", "Dilek", "Ebru", "Filiz",
                                    "Gül",  "Hande", "Işıl",  "İpek",  "Şule", "Özlem"};
const char* const kSoyAdlari[] = {"AKIN", "BAYRAK", "CAN",   "ÇAKIR", "DURMAZ", "ERTÜRK", "GÜLER",
                                  "IŞIK", "İNCE",   "KOÇAK", "ŞEN",   "ÜNAL",   "YAMAN",  "ZORLU"};
// Öğretmen fills three of the seven slots, so about three in seven synthetic persons are teachers.
const char* const kGorevler[] = {"Öğretmen", "Öğretmen",  "Öğretmen", "Memur",
                                 "Hizmetli", "Teknisyen", "Şef"};

// Builds synthetic person i from its own seed, so person i is the same whatever ekKisiSayisi is
// and on every run. Every field comes from draws in a fixed order, so adding, removing or
// reordering a draw changes all later fields.
Kisi sentetikKisi(int i) {
    Uretec u{static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull + 7};
    Kisi k;
    // Sequence numbers start at 101, above those of the hand-made persons.
    k.siraNo = 100 + i;
    // Only one of the two ternary branches is evaluated, so only one name is drawn, from the pool
    // that applies.
    const bool kadin = u.al(2) == 1;
    k.cinsiyet = kadin ? "Kadın" : "Erkek";
    k.adi = kadin ? kKadinAdlari[u.al(12)] : kErkekAdlari[u.al(12)];
    k.soyAdi = kSoyAdlari[u.al(14)];
    k.babaAdi = kErkekAdlari[u.al(12)];
    // Age is 23..62, and the birth day is kept to 1..28 so that every month has it.
    const int yas = 23 + static_cast<int>(u.al(40));
    k.dogum = T(kDemoYili - yas, 1 + static_cast<int>(u.al(12)), 1 + static_cast<int>(u.al(28)));
    k.gorevi = kGorevler[u.al(7)];
    const bool ogretmen = std::string(k.gorevi) == "Öğretmen";
    k.unvanKodu = ogretmen ? 6102 : 3100;
    k.bransKodu = ogretmen ? 1 + static_cast<int>(u.al(30)) : 0;
    // Service years are 0..35 but at most age − 22, so nobody starts work before 22.
    const int hizmet = std::max(0, std::min(yas - 22, static_cast<int>(u.al(36))));
    k.iseGiris =
        T(kDemoYili - hizmet, 1 + static_cast<int>(u.al(12)), 1 + static_cast<int>(u.al(28)));
    k.burGorBas = k.iseGiris;
    // Seniority is capped at 25 years.
    k.kidemi = std::min(25, hizmet);
    // The grade starts at 12, falls by one per three years of service and loses a further random 0
    // or 1, never going below 1: 30 years gives 12 − 10 = 2, then 2 or 1.
    k.derece = std::max(1, 12 - hizmet / 3 - static_cast<int>(u.al(2)));
    int enCokKademe = 9;
    while (enCokKademe > 1 && gosterge(k.derece, enCokKademe) == 0) --enCokKademe;
    k.kademe = 1 + static_cast<int>(u.al(static_cast<uint32_t>(enCokKademe)));
    // Teachers in grade 1 get 3600, anyone else in grades 1..3 gets 2200, and everyone else gets
    // 0.
    k.ekGos = ogretmen && k.derece == 1 ? 3600 : (k.derece <= 3 ? 2200 : 0);
    // Seniority and promotion dates fall in the year after the demo year, on the entry date's
    // month and day; since days are 1..28, the date always exists.
    k.kidTerTar = T(kDemoYili + 1, k.iseGiris.ay, k.iseGiris.gun);
    k.terfiTar = k.kidTerTar;
    const uint32_t medeni = u.al(10);
    // A draw of 0..5 means married, 6..8 single, and 9 widowed.
    k.medeni = medeni < 6 ? "Evli" : (medeni < 9 ? "Bekar" : "Dul");
    if (std::string(k.medeni) != "Bekar") {
        // Only persons who are not single have children, 0..3, all of them counted for the
        // allowance.
        k.cocuk = static_cast<int>(u.al(4));
        k.topCocuk = k.cocuk;
    }
    if (std::string(k.medeni) == "Evli") {
        // A married person with family allowance has a non-working spouse; one without it has a
        // working spouse.
        k.aileYar = u.al(2) ? "Var" : "Yok";
        k.esDurumu = std::string(k.aileYar) == "Var" ? "Çalışmıyor" : "Çalışıyor";
    }
    const uint32_t sakat = u.al(40);
    // Each disability degree has one chance in 40; otherwise the value is "Yok".
    k.sakat = sakat == 0 ? "1" : (sakat == 1 ? "2" : (sakat == 2 ? "3" : "Yok"));
    // Teachers take the fixed teacher rates; others draw 700..900 in steps of 50 here and 40..60
    // in steps of 5 below.
    k.yanOdTaz = ogretmen ? 600 : 700 + 50 * u.al(5);
    k.egHiz = ogretmen ? 60 : 0;
    k.ozHiz = ogretmen ? 0 : 40 + 5 * u.al(5);
    k.ekOdemeOrani = ogretmen ? 20 : 30;
    // The fund draw is made for everyone so that the sequence keeps the same length, but only
    // teachers use it.
    const uint32_t ilksan = u.al(3);
    k.ilksan = ogretmen ? (ilksan == 0 ? "E" : (ilksan == 1 ? "I" : "H")) : "H";
    const uint32_t sendika = u.al(3);
    // Union A, union B or none, one chance in three each.
    k.sendika = sendika == 0 ? 'A' : (sendika == 1 ? 'B' : 0);
    // A zero draw out of 20 gives a garnishment of 1000..2900, a remaining total of 1..10 times
    // that amount and an instalment month of 0..11.
    if (u.al(20) == 0) {
        k.icra = 1000 + 100 * u.al(20);
        k.kalanIcra = k.icra * (1 + u.al(10));
        k.icraAy = static_cast<int>(u.al(12));
    }
    // A zero draw out of 15 gives a personal debt of 250..700.
    if (u.al(15) == 0) k.kisiBorcu = 250 + 50 * u.al(10);
    // A zero draw out of 25 gives a partial month of 10..29 days.
    if (u.al(25) == 0) {
        k.calGun = 10 + static_cast<int>(u.al(20));
        k.kist = true;
    }
    // A zero draw out of 12 gives sick leave: 1..5 days this month and a total of up to 9 days
    // more.
    if (u.al(12) == 0) {
        k.rapor = 1 + static_cast<int>(u.al(5));
        k.topRapor = k.rapor + static_cast<int>(u.al(10));
    }
    // A zero draw out of 30 leaves the person off the payroll.
    if (u.al(30) == 0) k.durum = "Hayır";
    return k;
}

// The side payrolls' inputs of the hand-made persons (by PerKodu): teachers' extra lesson
// hours ("Y" and "D" at the raised rates, a master instructor "UsÖğr" who is not paid, a
// removed teacher who is not paid), the on-call duty of the caretakers and technicians, the
// overtime of the two clerks and the supplementary payment percentages.
struct YanGirdi {
    int perKodu;
    const char* ekDers;  // nullptr: as the person has it
    // Daytime and night extra lesson hours, written together whenever either one is non-zero.
    int gund, gece;
    // Duty indicator, on-call hours and duty order, each written only when non-zero.
    int nobetGost, icap, nobSira;
    // Supplementary payment percentage, written to EkOdeme when it is non-zero.
    double ekOdeme;
};
// Entries are keyed by PerKodu, which for the hand-made persons equals their position in kKisiler;
// a code with no row is skipped.
const YanGirdi kYanGirdiler[] = {
    {1, "Evet", 10, 2, 0, 0, 0, 0},    {2, "Y", 8, 4, 0, 0, 0, 0},
    {6, "D", 6, 0, 0, 0, 0, 0},        {9, "Evet", 14, 6, 0, 0, 0, 0},
    {16, "UsÖğr", 10, 0, 0, 0, 0, 0},  {15, "Evet", 6, 0, 0, 0, 0, 0},
    {5, "Evet", 0, 0, 100, 24, 1, 0},  {7, "Evet", 0, 0, 120, 16, 2, 0},
    {21, "Evet", 0, 0, 100, 32, 3, 0}, {22, "Evet", 0, 0, 120, 8, 4, 0},
    {8, "Evet", 0, 10, 1500, 0, 0, 0}, {18, "Evet", 0, 6, 1200, 0, 0, 0},
    {3, nullptr, 0, 0, 0, 0, 0, 40},   {20, nullptr, 0, 0, 0, 0, 0, 30},
    {4, nullptr, 0, 0, 0, 0, 0, 20},   {10, nullptr, 0, 0, 0, 0, 0, 15},
};

// Edits rows that already exist; it runs inside kurumVerisiniYaz's personnel transaction after
// every person has been added. Zero fields are not written, so the person's own values stay: entry
// 3 changes only EkOdeme, to 40.
void yanGirdileriYaz(Depo& kurum, const std::string& per) {
    for (const YanGirdi& g : kYanGirdiler) {
        // The cursor is filtered to one PerKodu, and ilk returning false means no such row exists.
        Imlec c(kurum, per, "PerKodu = " + std::to_string(g.perKodu));
        if (!c.ilk()) continue;
        c.duzenle();
        if (g.ekDers) c.yazDenetle("EkDersVar", g.ekDers);
        // Both hour columns are written when either is set, so a zero night count overwrites the
        // person's own night hours.
        if (g.gund || g.gece) {
            c.yazDenetle("GundSaati", g.gund);
            c.yazDenetle("GeceSaati", g.gece);
        }
        if (g.nobetGost) c.yazDenetle("NobetGost", g.nobetGost);
        if (g.icap) c.yazDenetle("IcapSaati", g.icap);
        if (g.nobSira) c.yazDenetle("NobSiraNo", g.nobSira);
        if (g.ekOdeme) c.yazDenetle("EkOdeme", g.ekOdeme);
        c.kaydet();
    }
}

}  // namespace

// Wrappers that expose the file-local identity-number and IBAN generators.
std::string demoTcKimlikNo(uint32_t tohum) { return tcKimlikNo(tohum); }
std::string demoIban(const std::string& hesap16) { return iban(hesap16); }

// Writes the DEMO institution's data and returns each file with its row count, which the setup
// code lists in its summary. Personnel rows are committed in one transaction; the medicine
// receipt, co-payment and promotion rows follow in a second.
std::vector<std::pair<std::string, int>> kurumVerisiniYaz(Depo& kurum, int ekKisi) {
    std::vector<std::pair<std::string, int>> v;
    const std::string per = PersonelDosyaAdi(kDemoYili);
    int sayi = 0;
    {
        // The personnel rows and the side inputs share this transaction, which onayla commits only
        // after all of them are written.
        Depo::Islem islem(kurum, {per});
        Imlec c(kurum, per);
        // PerKodu runs from 1 for the hand-made persons in array order, then continues for the
        // synthetic ones, so the two sets never share a code.
        int perKodu = 0;
        for (const Kisi& k : kKisiler) {
            kisiYaz(c, k, ++perKodu);
            ++sayi;
        }
        for (int i = 1; i <= ekKisi; ++i) {
            kisiYaz(c, sentetikKisi(i), ++perKodu);
            ++sayi;
        }
        yanGirdileriYaz(kurum, per);
        islem.onayla();
    }
    // The count covers hand-made and synthetic persons alike.
    v.emplace_back(per, sayi);

    // A second transaction over the three side tables, committed by onayla at the end.
    Depo::Islem islem(kurum, {"IlacKesLs.DB", "MuKatPay.DB", "TerfiBrd.DB"});
    // Person 22's medicine receipt (its total is in Kesinti6) and co-payment (Kesinti7).
    {
        SatirYazici y(kurum, "IlacKesLs.DB");
        // EPerKodu 22, EPersonelNo 100022 and the identity number match person 22's row, and
        // IlacTutari equals that person's Kesinti6 of 184.60.
        y.ekle({{"EEczaneNo", 1},
                {"EEczVergiNo", "4810023456"},
                {"EEczaneAdi", "Şifa Eczanesi"},
                {"EEczaciAdi", "Zeynep Kılınç"},
                {"EBankaAdi", "T.C. Ziraat Bankası"},
                {"EEczBanSubKodu", "1123"},
                {"EEczBanHesNo", "55443322"},
                {"EPerKodu", 22},
                {"EPersonelNo", 100022},
                {"EVergiKimNo", tcKimlikNo(22u * 2654435761u)},
                {"EAdi", "Volkan"},
                {"ESoyAdi", "TEKİN"},
                {"IlacTutari", 184.60},
                {"Ay", kDemoAyi},
                {"Yil", kDemoYili}});
        v.emplace_back("IlacKesLs.DB", y.sayi());
    }
    {
        SatirYazici y(kurum, "MuKatPay.DB");
        // KatilimPayi 2.0 matches person 22's Kesinti7.
        y.ekle({{"Adi", "Volkan"},
                {"SoyAdi", "TEKİN"},
                {"TCKimlikNO", tcKimlikNo(22u * 2654435761u)},
                {"MuOldKurum", "Eczane"},
                {"TedaviOlan", 1},
                {"KatilimPayi", 2.0},
                {"Ay", kDemoAyi},
                {"Yil", kDemoYili}});
        v.emplace_back("MuKatPay.DB", y.sayi());
    }
    // Person 7's step promotion entered by hand on the promotion screen with start date
    // 5 November 2026 (grade 7 step 1 -> step 2): first month November, then December.
    {
        SatirYazici y(kurum, "TerfiBrd.DB");
        // Two rows for person 7, November and December, each moving grade 7 from step 1 to step 2;
        // only TerfiTuru differs between the months.
        for (int ay : {11, 12})
            y.ekle({{"Kodu", 7},
                    {"Ay", ay},
                    {"TerfiTuru", ay == 11 ? "MA" : "ME"},
                    {"EskiDer", 7},
                    {"EskiKad", 1},
                    {"EskiEkGos", 0.0},
                    {"YeniDer", 7},
                    {"YeniKad", 2},
                    {"YeniEkGos", 0.0},
                    {"EEmDer", 7},
                    {"EEmKad", 1},
                    {"YEmDer", 7},
                    {"YEmKad", 2}});
        v.emplace_back("TerfiBrd.DB", y.sayi());
    }
    islem.onayla();
    return v;
}

}  // namespace qx::demo
