#include "settings/DonemliDegerler.h"

#include <algorithm>

#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

void sirala(std::vector<MevzuatSatiri>& v) {
    std::stable_sort(v.begin(), v.end(), [](const MevzuatSatiri& a, const MevzuatSatiri& b) {
        return a.Yil != b.Yil ? a.Yil < b.Yil : a.Ay < b.Ay;
    });
}

}  // namespace

const std::vector<MevzuatSatiri>& ProjeMevzuatSatirlari() {
    // Gross minimum wage: the Minimum Wage Determination Commission's decisions, published in
    // the Official Gazette before each period (Labour Law 4857 art. 39). The monthly income tax
    // and stamp duty exemptions published for 2025 (3,315.70 / 197.38) and 2026 (4,211.33 /
    // 250.70) follow from the 2025 and 2026 figures to the cent (tests/engine/data/istisna.json).
    // Additional payment (ilave ödeme): Decree-Law 375 additional article 40, added by Law 7456
    // art. 28 (July 2023), paid as "97-İlave Ödeme (375 KHK Ek M.40)" in the central payroll
    // system: an indicator figure x the monthly coefficient. 15,965 is confirmed by the published
    // amounts 18,682.42 (2025 July-December, coefficient 1.170217) and 22,157.36 (2026
    // January-June, 15,965 x 1.387871, teacher's payslip of February 2026). The 15,000 of
    // 2023-07 to 2025-06 is the flat increase of July 2023 (8,077 TL = 15,000 x 0.538462) as
    // reported by the press: doğrulanmadı (not checked against the article's text).
    static const std::vector<MevzuatSatiri> v = {
        {2022, 1, 5004.00, 0, "Asgari Ücret Tespit Komisyonu kararı, RG Aralık 2021"},
        {2022, 7, 6471.00, 0, "Asgari Ücret Tespit Komisyonu kararı, RG Temmuz 2022"},
        {2023, 1, 10008.00, 0, "Asgari Ücret Tespit Komisyonu kararı, RG Aralık 2022"},
        {2023, 7, 13414.50, 15000,
         "Asgari Ücret Tespit Komisyonu kararı, RG Temmuz 2023; ilave ödeme 375 KHK ek m.40 "
         "(7456 s. Kanun m.28), 15.000 gösterge: doğrulanmadı"},
        {2024, 1, 20002.50, 15000,
         "Asgari Ücret Tespit Komisyonu kararı, RG Aralık 2023; ilave ödeme göstergesi "
         "doğrulanmadı"},
        {2025, 1, 26005.50, 15000,
         "Asgari Ücret Tespit Komisyonu kararı, RG Aralık 2024; ilave ödeme göstergesi "
         "doğrulanmadı"},
        {2025, 7, 26005.50, 15965,
         "ilave ödeme 18.682,42 = 15.965 x 1,170217 (2025 Temmuz-Aralık yayımlanan tutar)"},
        {2026, 1, 33030.00, 15965,
         "Asgari Ücret Tespit Komisyonu kararı, RG Aralık 2025; ilave ödeme 22.157,36 = "
         "15.965 x 1,387871 (2026 Şubat öğretmen bordrosu)"},
    };
    return v;
}

void DonemBilOku(Depo& depo, Parametreler& hedef) {
    if (!depo.varMi("DonemBil.DB")) {
        hedef.Mevzuat = ProjeMevzuatSatirlari();
        return;
    }
    std::vector<MevzuatSatiri> v;
    Imlec c(depo, "DonemBil.DB");
    for (c.ilk(); !c.eof(); c.sonraki()) {
        MevzuatSatiri s;
        s.Yil = static_cast<int>(c.tamsayi("Yil"));
        s.Ay = static_cast<int>(c.tamsayi("Ay"));
        s.BrutAsgUcret = c.sayi("BrutAsgUcret");
        s.IlaveOdemeGos = c.sayi("IlaveOdeGos");
        s.Kaynak = c.metin("Kaynak");
        if (s.Ay < 1 || s.Ay > 12) continue;  // never in force
        v.push_back(std::move(s));
    }
    sirala(v);
    hedef.Mevzuat = std::move(v);
}

const MevzuatSatiri* MevzuatSatiriBul(const std::vector<MevzuatSatiri>& satirlar, int yil, int ay) {
    const MevzuatSatiri* bulunan = nullptr;
    for (const MevzuatSatiri& s : satirlar)
        if (s.Yil == yil && s.Ay <= ay && (!bulunan || s.Ay >= bulunan->Ay)) bulunan = &s;
    return bulunan;
}

}  // namespace qx
