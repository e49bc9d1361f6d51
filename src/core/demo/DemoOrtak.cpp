// The shared tables of the base data folder, filled with the public figures of 2026.
// Every figure carries its period and source; figures that could not be checked against a
// published text are marked "doğrulanmadı" (not verified).
#include <cmath>

#include "demo/DemoIc.h"
#include "settings/DonemliDegerler.h"
#include "tables/Tablolar.h"

namespace qx::demo {

namespace {

// Salary coefficients, 2026 first half (January-June), Treasury and Finance circular as
// quoted by the press on 2026-01-06 (ntv.com.tr): aylık 1,387871; taban 22,722793; yan
// ödeme 0,440141. The second half's coefficients are not in our sources: July-December use
// the first half's values until the clerk enters the new ones on the coefficient screen.
// Earlier periods, for reference (aylık / taban / yan ödeme):
//   2007 H2 0.04835 / 0.62804 / 0.01533      2010 H1 0.057383 / 0.76293 / 0.01819
//   2016 H1 0.088817 / 1.390277 / 0.028165   2018 H1 0.108550 / 1.699121 / 0.034424
//   2020 H1 0.146061 / 2.28624 / 0.046321    2020 H2 0.154461 / 2.417699 / 0.048985
//   2021 H1 0.165786 / 2.594917 / 0.052576   2024 H1 0.760871 / 11.909083 / 0.241297
//   2024 H2 0.907796 / 14.208727 / 0.287892  2025 H1 1.012556 / 15.848415 / 0.321115
constexpr double kKatSayi2026H1 = 1.387871;
constexpr double kTabanKatS2026H1 = 22.722793;
constexpr double kYanOdemeKatS2026H1 = 0.440141;

// Highest civil servant salary: (8,000 + 1,500) indicator points x the salary coefficient
// (657 art. 154 as applied by the pay circulars). Kept unrounded; the engine rounds.
constexpr double kEnYukMemGos = 9500;
constexpr double kEnYukMemAyl = kEnYukMemGos * kKatSayi2026H1;  // 13,184.7745

double kurus(double x) { return std::round(x * 100.0) / 100.0; }

void sabitBil(Depo& d) {
    SatirYazici y(d, "SabitBil.DB");
    y.ekle({
        {"KatSayi", kKatSayi2026H1},
        {"EskiKatSayi", kKatSayi2026H1},  // November 2026: same half-year period
        {"TabanAyKatS", kTabanKatS2026H1},
        {"TabanAyGos", 1000.0},  // taban aylık = 1000 x taban katsayı
        {"YanOdemeKatS", kYanOdemeKatS2026H1},
        {"KidemAyGos", 20.0},  // 20 points per year of seniority, up to 25 years (657 art. 43)
        {"AileYarGost",
         2273.0},  // spouse allowance points, since 2020 (2,134 in 2018; 1,823 in 2011)
        {"CocukYarGos", 250.0},  // per child (500 for a child aged 0-6: the engine's rule)
        {"MaxCocukSay", 10.0},   // the law sets no cap; a high value keeps every child paid
        // Second duty pay, a quarter of the duty's salary (657 art. 88): doğrulanmadı.
        {"IkGorOraniA", 1.0},
        {"IkGorOraniB", 4.0},
        {"EnYukMemGos", kEnYukMemGos},
        {"EnYukMemAyl", kEnYukMemAyl},
        {"BuAyinGunSayisi", 31.0},  // December; rewritten when a period is entered
        {"FarkaEsGunSay", 14.0},    // the 14-day difference payroll
        // Extra lesson indicators, day 140 and evening 150 (ministry's extra lesson decision):
        // doğrulanmadı.
        {"GunduzEkDerGos", 140.0},
        {"GeceEkDerGos", 150.0},
        // Pension fund (5434, entered before 1 October 2008): 20 % state, 16 % employee; first
        // entry 25 % + 25 %.
        {"DevVerEmKesYuz", 20.0},
        {"KenKesEmKesYuz", 16.0},
        {"IlkGirEmKesYuzA", 25.0},
        {"IlkGirEmKesYuzB", 25.0},
        // Unemployment insurance (4447 art. 49): employer 2 %, employee 1 %.
        {"IssizSigKesDv", 2.0},
        {"IssizSigKesKn", 1.0},
        // Teachers' fund (İlksan) deduction, percent: doğrulanmadı (the fund's own rate).
        {"IlksanKesYuz", 2.0},
        // Sick-leave deduction, percent of the allowances for the days of leave: doğrulanmadı.
        {"RaporKesYuz", 25.0},
        {"MutemedKesYuz", 0.0},
        {"OzelIndirim", 0.0},  // the special allowance for wage earners no longer exists
        // Monthly disability allowance, Income Tax Law art. 31, 2025 amounts (degree 1, 2, 3:
        // 9,900 / 5,700 / 2,400); the 2026 amounts are not in our sources: doğrulanmadı.
        {"BirDerSakInd", 9900.0},
        {"IkiDerSakInd", 5700.0},
        {"UcuDerSakInd", 2400.0},
        {"AsgariUcret", 33030.00},  // gross monthly minimum wage 2026
        // Contract staff (4/B): the 2026 contract wage is not in our sources; left 0. The
        // three amounts below follow the captions' own formulas with the 2026 H1 coefficient.
        {"SozUcreti", 0.0},
        {"Ikramiye", 0.0},                             // 50 % of the contract wage
        {"OzelHizTazEY", kurus(kEnYukMemAyl * 3.45)},  // 9500 x KatSayı x %345
        {"MakamTazEY", kurus(7500 * kKatSayi2026H1)},  // 7500 (15000/2) x KatSayı
        {"FazCalUcrEY", kurus(kEnYukMemAyl * 0.35)},   // 9500 x KatSayı x %35
        {"Bolen", 1.0},
        {"BordroTuru", "ME"},  // education ministry schools
        {"KagitTuru", "A4"},
        {"NakitTuru", ""},
        // Kesinti6 and Kesinti7 carry the medicine deduction and the examination co-payment.
        {"KesintiAdiA", "Kooperatif Aidatı"},
        {"KesintiAdiB", "Lojman Aidatı"},
        {"KesintiAdiC", "Servis Ücreti"},
        {"KesintiAdiD", "Yemek Ücreti"},
        {"KesintiAdiE", "Okul Aile Birliği"},
        {"KesintiAdiF", "İlaç Kesintisi"},
        {"KesintiAdiG", "Muayene Katılım Payı"},
        {"KesintiAdiH", "Telefon Borcu"},
        {"KesintiAdiI", "Diğer Kesinti"},
        {"KidemTerYap", true},
        {"KademeTerYap", true},
        {"OtomatikArtisYap", true},
        {"SendikaVerDus", true},  // union dues reduce the tax base (Income Tax Law art. 63)
        {"KesintileriGos", true},
        {"SifreSor", false},
        {"ProgKulSifresi", ""},
        {"DosyaYeri", ""},
        {"Sayi", 1.0},
    });
}

void vergiOrn(Depo& d) {
    Imlec c(d, "VergiOrn.DB");
    c.ekle();
    // Stamp duty on salaries, extra lessons and refunds: 7.59 per thousand (Stamp Duty Law
    // 488, table 1 IV-1).
    c.yaz("MaasBorDamVer", 7.59);
    c.yaz("EkDersDamVer", 7.59);
    c.yaz("VerIadDamVer", 7.59);
    // Income tax on wages 2026, cumulative yearly base (Income Tax Law art. 103): 190,000 /
    // 400,000 / 1,500,000 / 5,300,000 at 15 / 20 / 27 / 35 %; above the fourth limit the
    // engine applies 35 + 5 = 40 %. (2025: 158,000 / 330,000 / 1,200,000 / 4,300,000;
    // 2024: 110,000 / 230,000 / 870,000 / 3,000,000; 2011: 9,400 / 23,000 / 80,000.)
    const double gvLim[4] = {190000, 400000, 1500000, 5300000};
    const double gvOran[4] = {15, 20, 27, 35};
    const char* const sira[6] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};
    for (int i = 0; i < 4; ++i) {
        c.yaz(std::string("GelVer") + sira[i] + "Lim", gvLim[i]);
        c.yaz(std::string("GelVer") + sira[i] + "Oran", gvOran[i]);
    }
    // Lodging compensation brackets: no longer paid; left 0.
    for (int i = 0; i < 5; ++i) {
        c.yaz(std::string("KiraTaz") + sira[i] + "Lim", 0.0);
        c.yaz(std::string("KiraTaz") + sira[i] + "Tut", 0.0);
    }
    // Pension compensation by additional indicator (5434 additional art. 68). A row applies
    // below its limit: the lookup takes the lowest limit above the person's additional
    // indicator, so each limit is the upper end of its bracket.
    //   below 3,600        0 %
    //   3,600 - 4,800    145 %   doğrulanmadı (lower brackets completed from memory of the law)
    //   4,800 - 6,400    185 %   doğrulanmadı
    //   6,400 - 7,600    195 %   public figures (2022 text of the article)
    //   7,600 - 8,400    215 %   public figures
    //   8,400 and above  255 %   public figures
    // The amount is the rate x the highest civil servant salary, as the coefficient screen
    // recomputes it.
    const double emLim[6] = {3600, 4800, 6400, 7600, 8400, 99999};
    const double emOran[6] = {0, 145, 185, 195, 215, 255};
    for (int i = 0; i < 6; ++i) {
        c.yaz(std::string("EmKes") + sira[i] + "Lim", emLim[i]);
        c.yaz(std::string("EmKes") + sira[i] + "Oran", emOran[i]);
        c.yaz(std::string("EmKes") + sira[i] + "Tut", kurus(emOran[i] * kEnYukMemAyl * 0.01));
    }
    // Monthly coefficients: January-June 2026 H1; July-December repeat H1 (see above).
    for (int ay = 1; ay <= 12; ++ay) {
        c.yaz("KatS" + std::to_string(ay), kKatSayi2026H1);
        c.yaz("YanO" + std::to_string(ay), kYanOdemeKatS2026H1);
    }
    // Tax refund (special expense deduction) brackets: abolished since 2007; left 0.
    for (int i = 0; i < 4; ++i) {
        c.yaz(std::string("VerIad") + sira[i] + "Lim", 0.0);
        c.yaz(std::string("VerIad") + sira[i] + "Tut", 0.0);
    }
    c.kaydet();
}


int gostergeTablosu(Depo& d) {
    SatirYazici y(d, "Tablo.DB");
    for (int derece = 1; derece <= 15; ++derece)
        for (int kademe = 1; kademe <= 9; ++kademe)
            y.ekle({{"Derece", derece},
                    {"Kademe", kademe},
                    {"Gosterge", static_cast<double>(kGostergeTablosu[derece - 1][kademe - 1])}});
    return y.sayi();
}

// One invented institution: a high school in an invented district. Names, numbers and
// accounts are made up; the bank is a real public bank.
int bnSnEdOn(Depo& d) {
    Imlec c(d, "BnSnEdOn.DB");
    c.ekle();
    const std::pair<const char*, Deger> alanlar[] = {
        {"KlasorAdi", "DEMO"},
        {"DaireAdi", "Yeşilvadi Anadolu Lisesi Müdürlüğü"},
        {"DaireOtoNo", "964512"},
        {"DaireKodu", "964512"},
        {"BirimKodu", "00123"},
        {"KurumAdi", "Yeşilvadi İlçe Milli Eğitim Müdürlüğü"},
        {"KurKodu1", "18"},
        {"KurKodu2", "01"},
        {"KurKodu3", "31"},
        {"KurKodu4", "01"},
        {"SaymanlikKodu", "06340"},
        {"SaymanlikAdi", "Yeşilvadi Malmüdürlüğü"},
        {"BankaAdi", "T.C. Ziraat Bankası Yeşilvadi Şubesi"},
        {"OdemeMerkezi", "Yeşilvadi Malmüdürlüğü"},
        {"Ili", "Ankara"},
        {"Ilcesi", "Yeşilvadi"},
        {"DuzenMemur", "Serap KARAHAN"},
        {"DuzMemGor", "Şef"},
        {"TahakMem", "Murat ERGÜN"},
        {"TahMemGor", "Müdür Yardımcısı"},
        {"ItaAmiri", "Hülya DEMİRTAŞ"},
        {"ItaAmirGor", "Okul Müdürü"},
        {"PerBirYet", "Kemal ORHON"},
        {"PerBirYetGor", "Müdür Yardımcısı"},
        {"ButDaireBas", "Levent SAYGIN"},
        {"ButDaireBasGor", "Mali Hizmetler Uzmanı"},
        {"Sayman", "Gülten AKSU"},
        {"SaymanGor", "Malmüdürü"},
        {"BankaSayisi", 1.0},
        {"BankaA", "T.C. Ziraat Bankası"},
        // The personnel notification's table I as the clerk typed it last month.
        {"PerSayisi1", 22.0},
        {"PerSayisi2", 1.0},
        {"PerSayisi3", 0.0},
        {"PerSayisi4", 23.0},
        {"TahakTop1", 1548320.45},
        {"TahakTop2", 70630.92},
        {"TahakTop3", 0.0},
        {"TahakTop4", 1618951.37},
        {"EleGecen1", 1217904.18},
        {"EleGecen2", 55584.70},
        {"EleGecen3", 0.0},
        {"EleGecen4", 1273488.88},
        // Two unions: A takes its fee from the net pay, B from the gross ("Brüt Maaştan Kes").
        {"SendikaAdiA", "Eğitim Emekçileri Birliği Sendikası"},
        {"SendikaAdiB", "Öğretmen ve Eğitimciler Sendikası"},
        {"SenHesNoA", "TR12 0001 0012 3456 7890 1234 56"},
        {"SenHesNoB", "TR45 0001 0098 7654 3210 9876 54"},
        {"SenKesTuruA", false},
        {"SenKesTuruB", true},
        {"SenKesOrA", 1.0},
        {"SenKesOrB", 1.0},
        {"FirmaKodu", "45871"},
        {"SubeKodu", "1123"},
        {"BorcluHesab", "76543210-5001"},
        {"BorDiskAcik", "Aralık 2026 Maaş Ödemesi"},
        {"MaasTarihi", tarih(2026, 12, 15)},
        {"PerBilLisAyi", 12},
        {"NAdiSoyAdi", "Yeşilvadi Anadolu Lisesi"},
        {"NTcVerKimNo", "9640012345"},
        {"NSubeAdi", "Yeşilvadi Şubesi"},
        {"NBankaHesNo", "TR330001001234567890123456"},
        {"NVergiDairesi", "Yeşilvadi Vergi Dairesi"},
        {"Aciklama", "Aylık Maaş Bordrosu  ve  Ekleri"},
    };
    for (const auto& [ad, deger] : alanlar) c.yazDenetle(ad, deger);
    c.kaydet();
    return 1;
}

// The dated figures of current law from 2022 (gross minimum wage, the additional payment's
// indicator): the project's own rows, each with its source (settings/DonemliDegerler.cpp).
int donemBil(Depo& d) {
    SatirYazici y(d, "DonemBil.DB");
    for (const MevzuatSatiri& s : ProjeMevzuatSatirlari())
        y.ekle({{"Yil", s.Yil},
                {"Ay", s.Ay},
                {"BrutAsgUcret", s.BrutAsgUcret},
                {"IlaveOdeGos", s.IlaveOdemeGos},
                {"Kaynak", s.Kaynak}});
    return y.sayi();
}

int listeBil(Depo& d) {
    SatirYazici y(d, "ListeBil.DB");
    struct Liste {
        const char* ad;
        bool herAy;
        const char* altMesaj;
    };
    const Liste listeler[] = {
        {"Bordro", true, ""},
        {"Nakit", true, ""},
        {"Banka", true,
         "Listede adı geçen personelin maaşlarının hesaplarına aktarılmasını rica ederim."},
        {"Sendika", true, ""},
        {"VergiIade", false, ""},
        {"EkDers", false, ""},
        {"Nobet", false, ""},
        {"KidemLs1", false, ""},
    };
    for (const auto& l : listeler)
        y.ekle({{"ListeAdi", l.ad},
                {"KopyaSayisi", 1},
                {"HerAyYazdir", l.herAy},
                {"DuzMemYazdir", true},
                {"ItaAmYazdir", true},
                {"TahMemYazdir", true},
                {"SaymanYazdir", false},
                {"PerBirYetYazdir", false},
                {"SayfaAltiMesaji", l.altMesaj},
                {"Sigdir", 0},
                {"AtilacakRakSay", 0}});
    return y.sayi();
}

int eczaneBi(Depo& d) {
    SatirYazici y(d, "EczaneBi.DB");
    y.ekle({{"EczaneNo", 1},
            {"EczVergiNo", "4810023456"},
            {"EczaneAdi", "Şifa Eczanesi"},
            {"EczaciAdi", "Zeynep Kılınç"},
            {"EczKisiNo", "28415396720"},
            {"EczBanSubKodu", "1123"},
            {"EczBanHesNo", "55443322"},
            {"BankaAdi", "T.C. Ziraat Bankası"}});
    y.ekle({{"EczaneNo", 2},
            {"EczVergiNo", "3920087612"},
            {"EczaneAdi", "Yeşilvadi Eczanesi"},
            {"EczaciAdi", "Hakan Ulusoy"},
            {"EczKisiNo", "36104258914"},
            {"EczBanSubKodu", "1123"},
            {"EczBanHesNo", "66778899"},
            {"BankaAdi", "T.C. Ziraat Bankası"}});
    return y.sayi();
}

}  // namespace

// The monthly indicator table of the civil servants law (657, table I of art. 43), grade x
// step. Source: the law's text as reproduced by two independent public payroll codes (one of
// them citing the ministry of education's personnel directorate and a university
// publication; both agree on all 15 rows) and sgkhocasi.com's "Devlet memurları için aylık
// gösterge tablosu" for grades 1-7. Grade 1 has 4 steps, grade 2 has 6, grade 3 has 8; the
// missing steps are stored as 0 so that a step promotion past the top finds no indicator.
const int kGostergeTablosu[15][9] = {
    {1320, 1380, 1440, 1500, 0, 0, 0, 0, 0},
    {1155, 1210, 1265, 1320, 1380, 1440, 0, 0, 0},
    {1020, 1065, 1110, 1155, 1210, 1265, 1320, 1380, 0},
    {915, 950, 985, 1020, 1065, 1110, 1155, 1210, 1265},
    {835, 865, 895, 915, 950, 985, 1020, 1065, 1110},
    {760, 785, 810, 835, 865, 895, 915, 950, 985},
    {705, 720, 740, 760, 785, 810, 835, 865, 895},
    {660, 675, 690, 705, 720, 740, 760, 785, 810},
    {620, 630, 645, 660, 675, 690, 705, 720, 740},
    {590, 600, 610, 620, 630, 645, 660, 675, 690},
    {560, 570, 580, 590, 600, 610, 620, 630, 645},
    {545, 550, 555, 560, 570, 580, 590, 600, 610},
    {530, 535, 540, 545, 550, 555, 560, 570, 580},
    {515, 520, 525, 530, 535, 540, 545, 550, 555},
    {500, 505, 510, 515, 520, 525, 530, 535, 540},
};

std::vector<std::pair<std::string, int>> ortakTablolariYaz(Depo& temel) {
    std::vector<std::pair<std::string, int>> v;
    for (const TabloTanimi* t : {&SabitBilTablosu(), &VergiOrnTablosu(), &GostergeTablosu(),
                                 &BnSnEdOnTablosu(), &ListeBilTablosu(), &EczaneBiTablosu(),
                                 &DonemBilTablosu()})
        temel.olustur(*t);
    // One transaction: a commit per row would make this take seconds.
    Depo::Islem islem(temel, {"SabitBil.DB", "VergiOrn.DB", "Tablo.DB", "BnSnEdOn.DB",
                              "ListeBil.DB", "EczaneBi.DB", "DonemBil.DB"});
    sabitBil(temel);
    v.emplace_back("SabitBil.DB", 1);
    vergiOrn(temel);
    v.emplace_back("VergiOrn.DB", 1);
    v.emplace_back("Tablo.DB", gostergeTablosu(temel));
    v.emplace_back("BnSnEdOn.DB", bnSnEdOn(temel));
    v.emplace_back("ListeBil.DB", listeBil(temel));
    v.emplace_back("EczaneBi.DB", eczaneBi(temel));
    v.emplace_back("DonemBil.DB", donemBil(temel));
    islem.onayla();
    return v;
}

std::string ayarlarIniMetni() {
    // Gross minimum wage 2026: 33,030.00 a month, 12 x 33,030.00 = 396,360.00 a year.
    return "[2026YILI]\r\nBrutAsgUcret=396360\r\n";
}

std::string sskTavaniIniMetni() {
    // Social security ceiling: 7.5 x the gross minimum wage (5510 art. 82) = 247,725.00 a
    // month for 2026; whether the multiplier changed for 2026 is doğrulanmadı.
    return "[SSKPEKTUT]\r\nSSKTAVANI=247725\r\n";
}

}  // namespace qx::demo
