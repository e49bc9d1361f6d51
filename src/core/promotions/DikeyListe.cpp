/*
 * Shared layout helpers for the portrait A4 lists: text styles, the page layout, the page header
 * and column header bands, the row grid, cells placed by column and text line, signature blocks,
 * and the counter that drives a detail band over a vector.
 */
#include "promotions/DikeyListe.h"

#include <memory>
#include <tuple>

namespace qx::dikey_liste {

using rapor::Hiza;
using rapor::MetinStili;

MetinStili stil(double punto, Hiza hiza, bool kalin) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

// The text shrinks to fit its box, down to 5 pt.
MetinStili sigenStil(double punto, Hiza hiza, bool kalin) {
    MetinStili s = stil(punto, hiza, kalin);
    s.sigdir = true;
    s.enKucukPunto = 5;
    return s;
}

// Names may shrink further, to 3.5 pt.
MetinStili adStili(double punto) {
    MetinStili s = sigenStil(punto, Hiza::Sol, true);
    s.enKucukPunto = 3.5;
    return s;
}

rapor::SayfaDuzeni sayfaDuzeni() {
    rapor::SayfaDuzeni d;
    d.boyut = rapor::KagitBoyu::A4;
    d.yon = rapor::Yon::Dikey;
    d.solKenar = d.sagKenar = d.ustKenar = d.altKenar = kKenar;
    return d;
}

void sayfaBasligiKur(rapor::Rapor& r, std::string baslik, std::string sol, std::string sag) {
    // The strings are captured by value because the band callback runs after this call returns.
    r.sayfaBasligi(16).oncesinde = [baslik, sol, sag](rapor::BantCizimi& c,
                                                      const rapor::RaporDurumu& d) {
        c.metin(0, 0, kGenislik, 6, baslik, sigenStil(12, Hiza::Orta, true));
        c.metin(0, 7, 130, 4, sol, sigenStil(8, Hiza::Sol, true));
        c.metin(130, 7, 64, 4, sag, sigenStil(8, Hiza::Sag, true));
        c.metin(130, 11.5, 64, 3.5,
                "Sayfa : " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
                stil(7, Hiza::Sag));
        return true;
    };
}

void sutunBasligiKur(rapor::Rapor& r, std::span<const Sutun> sutunlar, double yuk) {
    auto& b = r.sutunBasligi(yuk);
    b.dolgu(0, 0, kGenislik, yuk, rapor::Renk{220, 220, 220});
    b.kutu(0, 0, kGenislik, yuk, 0.2);
    MetinStili m = stil(6.5, Hiza::Orta, true);
    m.kaydir = true;
    for (const Sutun& s : sutunlar) {
        // A line at each column's left edge; the title is inset 0.5 and wraps inside its column.
        b.cizgi(s.x, 0, s.x, yuk, 0.1);
        b.metin(s.x + 0.5, 0, s.gen - 1, yuk, s.baslik, m);
    }
}

void satirIzgarasi(rapor::BantCizimi& c, std::span<const Sutun> sutunlar, double yuk, bool gri) {
    if (gri) c.dolgu(0, 0, kGenislik, yuk, rapor::kAcikGri);
    for (const Sutun& s : sutunlar) c.cizgi(s.x, 0, s.x, yuk, 0.1);
    // Closes the grid with the right edge and the bottom line; the left edge comes from the first
    // column.
    c.cizgi(kGenislik, 0, kGenislik, yuk, 0.1);
    c.cizgi(0, yuk, kGenislik, yuk, 0.1);
}

void hucre(rapor::BantCizimi& c, const Sutun& s, int satir, double satirYuk, std::string metin,
           const MetinStili& st) {
    c.metin(s.x + 0.6, satir * satirYuk, s.gen - 1.2, satirYuk, std::move(metin), st);
}

void imzalar(rapor::BantCizimi& c, const Parametreler& p, double x, double y, double aralik) {
    const std::tuple<const char*, const std::string&, const std::string&> v[] = {
        {"Düzenleyen", p.DuzenMemur, p.DuzMemGor},
        {"Gerçekleştirme Yetkilisi", p.TahakMem, p.TahMemGor},
    };
    for (const auto& [b, ad, gorev] : v) {
        c.metin(x, y, 70, 4, b, sigenStil(8, Hiza::Orta, true));
        c.metin(x, y + 5, 70, 4, ad, sigenStil(8, Hiza::Orta));
        c.metin(x, y + 9.5, 70, 4, gorev, sigenStil(8, Hiza::Orta));
        // Each block moves right by aralik: titles, names and duties of the preparer and the
        // authorizing officer side by side.
        x += aralik;
    }
}

// The first call leaves i as it is and each later call advances it; the flag is shared, so copies
// of the function keep one state. With n 2 the calls give true, true, false; with n 0 the first
// gives false. i must outlive the function.
std::function<bool()> sirayla(std::size_t& i, std::size_t n) {
    auto ilk = std::make_shared<bool>(true);
    return [&i, n, ilk] {
        if (!*ilk) ++i;
        *ilk = false;
        return i < n;
    };
}

}  // namespace qx::dikey_liste
