/*
 * Lays out the monthly totals as one landscape rapor::Rapor page: a header band with the title and
 * "daire - year", then a summary band with a five-row grid. The grid's first row holds the month
 * names and "TOPLAM", and each following row holds one series with twelve monthly amounts and the
 * year.
 */
#include "pension/EmekliToplamBelgesi.h"

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "report/model/Rapor.h"
#include "settings/Parametreler.h"

namespace qx {

rapor::Belge emekliToplamlariBelgesi(const Parametreler& p, const std::string& daireAdi, int yil,
                                     const KesenekSerileri& t) {
    constexpr double kGen = 277;  // 297 - 2 x 10
    constexpr double kEtiket = 37, kToplam = 30;
    // Twelve equal month columns share what the label and total columns leave: (277 - 37 - 30) /
    // 12 = 17.5, so the months end at 37 + 210 = 247 and the total column ends at 277.
    constexpr double kAy = (kGen - kEtiket - kToplam) / 12.0;
    constexpr double kSatir = 7;
    const auto stil = [](double punto, rapor::Hiza hiza, bool kalin) {
        rapor::MetinStili s;
        s.yazi.punto = punto;
        s.yazi.kalin = kalin;
        s.hiza = hiza;
        s.sigdir = true;
        return s;
    };
    rapor::SayfaDuzeni duzen;
    duzen.yon = rapor::Yon::Yatay;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = std::string(kToplamlarBasligi) + " " + std::to_string(yil);
    rapor::Rapor r(duzen, baski);
    auto& b = r.baslik(16);
    b.metin(0, 0, kGen, 7, kToplamlarBasligi, stil(12, rapor::Hiza::Orta, true));
    b.metin(0, 8, kGen, 5, daireAdi + "  -  " + std::to_string(yil),
            stil(9, rapor::Hiza::Orta, false));

    auto& tablo = r.ozet(5 * kSatir);
    tablo.dolgu(0, 0, kGen, kSatir, rapor::Renk{220, 220, 220});
    // Six horizontal lines at 0, 7, ... 35 enclose the header row and the four series rows.
    for (int i = 0; i <= 5; ++i) tablo.cizgi(0, i * kSatir, kGen, i * kSatir, 0.2);
    tablo.cizgi(0, 0, 0, 5 * kSatir, 0.2);
    for (int m = 0; m <= 12; ++m)
        tablo.cizgi(kEtiket + m * kAy, 0, kEtiket + m * kAy, 5 * kSatir, 0.2);
    tablo.cizgi(kGen, 0, kGen, 5 * kSatir, 0.2);
    for (int m = 0; m < 12; ++m)
        tablo.metin(kEtiket + m * kAy, 0, kAy, kSatir, AyAdi(m + 1),
                    stil(8, rapor::Hiza::Orta, true));
    tablo.metin(kEtiket + 12 * kAy, 0, kToplam, kSatir, "TOPLAM ",
                stil(8, rapor::Hiza::Orta, true));
    // Fixed order matching the enum, so the printed rows follow the screen's series order.
    const KesenekSerisi seriler[] = {KesenekSerisi::Devlet, KesenekSerisi::Kendi,
                                     KesenekSerisi::Borclanma, KesenekSerisi::ParaCezasi};
    double y = kSatir;
    for (KesenekSerisi s : seriler) {
        tablo.metin(1, y, kEtiket - 2, kSatir, seriEtiketi(p, s), stil(8, rapor::Hiza::Sol, true));
        for (int m = 0; m < 12; ++m)
            tablo.metin(kEtiket + m * kAy + 0.5, y, kAy - 1, kSatir,
                        TutarVeyaTire(p.ParaFormati, t[s].aylar[static_cast<std::size_t>(m)]),
                        stil(7.5, rapor::Hiza::Sag, false));
        tablo.metin(kEtiket + 12 * kAy + 0.5, y, kToplam - 1, kSatir,
                    TutarVeyaTire(p.ParaFormati, t[s].toplam), stil(8, rapor::Hiza::Sag, true));
        y += kSatir;
    }
    r.veriVarMi = [] { return false; };
    return r.olustur();
}

}  // namespace qx
