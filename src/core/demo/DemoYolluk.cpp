// The demo institution's travel allowances of the demo month: a temporary duty of Ahmet
// YILMAZ (a trip to İzmir and back) and the permanent duty of Mehmet DEMİR and his family
// (appointed from Van), computed at the year's published daily rate.
#include "demo/DemoIc.h"
#include "demo/DemoKur.h"
#include "travel/Yolluk.h"

namespace qx::demo {

namespace {

// Turns each row's (field, text) pairs into one allowance row by passing every pair to alanYaz for
// the given allowance kind. Rows keep their input order, and only texts are set here; no figure is
// computed until yaz.
std::vector<YollukSatiri> satirlar(YollukTuru t,
                                   const std::vector<std::vector<std::pair<const char*, const char*>>>& v) {
    std::vector<YollukSatiri> s;
    for (const auto& satir : v) {
        YollukSatiri y;
        for (const auto& [alan, metin] : satir) alanYaz(t, y, alan, metin);
        s.push_back(y);
    }
    return s;
}

// Handles one person: it reads the person for the demo year, takes that person's daily rate,
// computes the rows with it and saves them under the demo month and year. It then records the
// allowance file's name with the row count. The rows must be computed before they are saved, or
// they would be stored without their amounts.
void yaz(Depo& kurum, YollukTuru t, int64_t perKodu, std::vector<YollukSatiri> v,
         std::vector<std::pair<std::string, int>>& sayilar) {
    const YollukKisisi k = yollukKisisiOku(kurum, kDemoYili, perKodu);
    const YollukGundeligi g = yollukGundeligi(kDemoYili, k, std::nullopt, {});
    // A daily rate without an amount computes the rows at 0 instead of failing.
    yollukSatirlariniHesapla(t, v, g.tutar.value_or(0), false);
    yollukSatirlariniKaydet(kurum, t, perKodu, kDemoAyi, kDemoYili, v);
    sayilar.push_back({yollukDosyasi(t), static_cast<int>(v.size())});
}

}  // namespace

// Writes personnel code 1's temporary-duty rows, then code 3's permanent-duty rows, and returns
// one (file name, row count) pair per kind in that order: here 3 and 3.
std::vector<std::pair<std::string, int>> yollukVerisiniYaz(Depo& kurum) {
    std::vector<std::pair<std::string, int>> sayilar;
    // Three rows (outward trip, stay, return). Day counts such as "2/3" are passed as text exactly
    // as written, for alanYaz and the calculation to read.
    yaz(kurum, YollukTuru::Gecici, 1,
        satirlar(YollukTuru::Gecici,
                 {{{"Tarih", "07.12.2026"}, {"NeredenNereye", "Ankara - İzmir"},
                   {"GidisSaati", "08:30"}, {"Gun", "1"}, {"Cesidi", "Otobüs"},
                   {"YolGideri", "950"}},
                  {{"Tarih", "08-09.12.2026"}, {"NeredenNereye", "İzmir"}, {"Gun", "2"}},
                  {{"Tarih", "10.12.2026"}, {"NeredenNereye", "İzmir - Ankara"},
                   {"DonusSaati", "19:45"}, {"Gun", "2/3"}, {"Cesidi", "Otobüs"},
                   {"YolGideri", "950"}}}),
        sayilar);
    // One row per family member on the same route and distance; each member's travel cost is given
    // on its own row.
    yaz(kurum, YollukTuru::Surekli, 3,
        satirlar(YollukTuru::Surekli,
                 {{{"NeredenNereye", "Van - Ankara"}, {"Adisoyadi", "Mehmet Demir"},
                   {"AkrabaDerecesi", "Kendisi"}, {"Gun", "1"}, {"Cesidi", "Uçak"},
                   {"YolGideri", "2400"}, {"Mesafe", "1210"}},
                  {{"NeredenNereye", "Van - Ankara"}, {"Adisoyadi", "Selma Demir"},
                   {"AkrabaDerecesi", "Eşi"}, {"Gun", "1"}, {"Cesidi", "Uçak"},
                   {"YolGideri", "2400"}, {"Mesafe", "1210"}},
                  {{"NeredenNereye", "Van - Ankara"}, {"Adisoyadi", "Elif Demir"},
                   {"AkrabaDerecesi", "Kızı"}, {"Gun", "1"}, {"Cesidi", "Uçak"},
                   {"YolGideri", "1200"}, {"Mesafe", "1210"}}}),
        sayilar);
    return sayilar;
}

}  // namespace qx::demo
