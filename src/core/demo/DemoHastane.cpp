// The demo hospital: a small invented state hospital whose clerk distributes the revolving
// fund every month. Its persons between them reach the ceiling, pay contributions up to the
// contribution ceiling, carry a large cumulative tax base, work in the 112 service, are paid
// by another institution, and belong to both fixed payment groups; three of them were on
// duty this month.
#include <string>

#include "demo/DemoIc.h"
#include "demo/DemoKur.h"
#include "tables/Tablolar.h"

namespace qx::demo {

namespace {

struct HastaneKisisi {
    const char* adi;
    const char* soyAdi;
    const char* gorevi;
    const char* ssk;  // SSKKes
    int derece, kademe;
    double aylikTutar, tavanKatS, perPuan, puanOrt, kadUnvKatS;
    double akCalGun, acgs112, mesDisiSaat, ekPuan, digerPuan;
    double serMesKatS, yonBirPerKat, seminerGunu, seminerGCar;
    double dssoOrani, dssoIcrasi, oncekiMat, buAyVeEsT, dbPrimTut;
    double butceyeDevir, kesinti10, digKurGel, yEkOdemeOR;
    const char* digKurPer;
};

// Hospital point average 3200, 4.50 TL a point.
constexpr HastaneKisisi kHastane[] = {
    // A specialist far above the ceiling, with a large cumulative base (third bracket).
    {"Ayşe", "YILDIRIM", "Uzman Tabip", "H", 1, 4, 12450.00, 5.0, 20000, 0, 1.0,
     31, 0, 0, 0, 0, 0, 0, 0, 0, 150, 0, 1210000, 98000, 0, 0, 0, 0, 0, ""},
    // A contracted general practitioner with social security: the ceiling partly used by
    // the salary; five days in the 112 service.
    {"Mehmet", "KORKMAZ", "Pratisyen Tabip", "E", 3, 2, 9150.40, 4.0, 6500, 0, 1.0,
     30, 5, 0, 0, 150, 0, 0, 0, 0, 90, 0, 520000, 61000, 230000, 0, 0, 0, 0, ""},
    // A specialist with contributions and unemployment insurance, private practice
    // coefficient 0.5, two seminar days.
    {"Elif", "ŞAHİN", "Uzman Tabip", "EE", 1, 2, 11800.00, 5.0, 9400, 0, 1.0,
     31, 0, 0, 10, 0, 0.5, 0, 2, 1.0, 80, 1500, 880000, 87000, 0, 0, 0, 0, 0, ""},
    // A nurse with overtime hours, a budget transfer and an enforcement deduction.
    {"Fatma", "AKIN", "Hemşire", "H", 5, 3, 6420.10, 3.0, 0, 3200, 0.5,
     30, 0, 12, 0, 0, 0, 0, 0, 0, 25, 0, 310000, 39000, 0, 450, 750, 0, 20, ""},
    // A health technician who also worked ten days in the 112 service, extra points 10 %.
    {"Hasan", "ÇELİK", "Sağlık Teknikeri", "H", 6, 1, 6010.75, 3.0, 0, 3200, 0.4,
     31, 10, 0, 10, 0, 0, 0, 0, 0, 25, 0, 280000, 36000, 0, 0, 0, 0, 0, ""},
    // An officer with fewer working days and a unit coefficient of 0.9.
    {"Zeynep", "ARSLAN", "Memur", "H", 9, 2, 5520.30, 2.5, 0, 3200, 0.3,
     20, 0, 0, 0, 0, 0, 0.9, 3, 0.5, 10, 0, 190000, 30000, 0, 0, 0, 0, 0, ""},
    // A midwife on loan from another institution: her amount goes there.
    {"Gül", "KAYA", "Ebe", "H", 7, 1, 6100.00, 3.0, 0, 3200, 0.45,
     31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 240000, 37000, 0, 0, 0, 0, 0, "E"},
    // A contracted nurse (contributions and unemployment) with income from another
    // institution and a guaranteed percentage.
    {"Selin", "DOĞAN", "Hemşire", "EE", 8, 3, 5980.00, 3.0, 0, 3200, 0.5,
     31, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 150000, 33000, 41000, 0, 0, 1500, 120, ""},
};

// The month's hospital duty (invented inputs): hours on duty, the duty indicator and the
// order on the duty payroll. The "E" flag is what the duty selection asks for.
struct HastaneNobeti {
    int perKodu, saat, gosterge, sira;
};
constexpr HastaneNobeti kNobetler[] = {
    {1, 24, 150, 1},  // the specialist
    {2, 32, 130, 2},  // the general practitioner
    {4, 40, 100, 3},  // the nurse
};

}  // namespace

int hastaneKurumSatiriYaz(Depo& temel) {
    SatirYazici y(temel, "BnSnEdOn.DB");
    y.ekle({{"KlasorAdi", kDemoHastaneKlasoru},
            {"DaireAdi", "Yeşilvadi Devlet Hastanesi Başhekimliği"},
            {"DaireKodu", "964700"},
            {"KurumAdi", "Yeşilvadi Devlet Hastanesi"},
            {"Ili", "Ankara"},
            {"Ilcesi", "Yeşilvadi"},
            {"BankaAdi", "T.C. Ziraat Bankası Yeşilvadi Şubesi"},
            {"DuzenMemur", "Canan ÖZTÜRK"},
            {"DuzMemGor", "Döner Sermaye Memuru"},
            {"TahakMem", "Dr. Tuncay EROĞLU"},
            {"TahMemGor", "Başhekim Yardımcısı"},
            {"Sayman", "Gülten AKSU"},
            {"SaymanGor", "Malmüdürü"},
            {"BankaSayisi", 1.0},
            {"BankaA", "T.C. Ziraat Bankası"},
            {"FirmaKodu", "45990"},
            {"SubeKodu", "1123"},
            {"BorcluHesab", "76543299-5001"},
            {"BorDiskAcik", "Aralık 2026 Döner Sermaye"},
            {"MaasTarihi", tarih(2026, 12, 15)},
            {"PerBilLisAyi", 12},
            {"DonerSerBrutTut", 250000.0},
            {"TahakTop5", 3200.0},
            {"EkOdemeKatS", 4.5}});
    return y.sayi();
}

std::vector<std::pair<std::string, int>> hastaneVerisiniYaz(Depo& kurum) {
    const std::string per = PersonelDosyaAdi(kDemoYili);
    Depo::Islem islem(kurum, {per});
    SatirYazici y(kurum, per);
    int kod = 0;
    for (const HastaneKisisi& k : kHastane) {
        ++kod;
        const std::string tc = demoTcKimlikNo(static_cast<uint32_t>(500 + kod) * 2654435761u);
        const std::string hesap = "8" + std::string(6, '0') + std::to_string(kod) + "00007001";
        Imlec& c = y.imlec();
        c.ekle();
        const Alan alanlar[] = {
            {"SiraNo", kod},           {"PerKodu", kod},
            {"Ay", kDemoAyi},          {"Yil", kDemoYili},
            {"Durum", "Evet"},         {"Adi", k.adi},
            {"SoyAdi", k.soyAdi},      {"Gorevi", k.gorevi},
            {"TcKimNo", tc},           {"VerKimNo", tc},
            {"GeciciKod", kod},        {"TerfiOzeti", ""},
            {"MaDerece", k.derece},    {"MaKademe", k.kademe},
            {"Kadrosu", k.derece},     {"SSKKes", k.ssk},
            {"BankaAdi", "A"},         {"BankaNo", hesap.substr(4)},
            {"IBanNO", demoIban(hesap)},
            {"DonSerAylTut", k.aylikTutar}, {"TavanKatS", k.tavanKatS},
            {"PerPuan", k.perPuan},    {"PuanOrt", k.puanOrt},
            {"KadUnvKatS", k.kadUnvKatS}, {"AkCalGunSay", k.akCalGun},
            {"ACGS112", k.acgs112},    {"MesDisiCalSaat", k.mesDisiSaat},
            {"EkPuan", k.ekPuan},      {"DigerPuan", k.digerPuan},
            {"SerMesKatS", k.serMesKatS}, {"YonBirPerKat", k.yonBirPerKat},
            {"SeminerGunu", k.seminerGunu}, {"SeminerGCar", k.seminerGCar},
            {"DSSOOrani", k.dssoOrani}, {"DSSOIcrasi", k.dssoIcrasi},
            {"OncekiMat", k.oncekiMat}, {"BuAyVeEsT", k.buAyVeEsT},
            {"dbPrimTut", k.dbPrimTut}, {"ButceyeDevir", k.butceyeDevir},
            {"Kesinti10", k.kesinti10}, {"DigKurGel", k.digKurGel},
            {"yEkOdemeOR", k.yEkOdemeOR}, {"DigKurPer", k.digKurPer},
        };
        for (const auto& [ad, d] : alanlar) c.yazDenetle(ad, d);
        for (const HastaneNobeti& n : kNobetler)
            if (n.perKodu == kod) {
                c.yazDenetle("EkDersVar", "Evet");
                c.yazDenetle("GundSaati", n.saat);
                c.yazDenetle("NobetGost", n.gosterge);
                c.yazDenetle("NobSiraNo", n.sira);
            }
        c.kaydet();
        y.say();
    }
    islem.onayla();
    return {{per, y.sayi()}};
}

}  // namespace qx::demo
