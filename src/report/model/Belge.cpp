/*
 * Builds and inspects the page model of a report. It gives paper dimensions for a page layout,
 * appends typed elements (text, line, box, fill, image) to an element list, checks print settings,
 * and renders a finished document as text in two ways. belgeMetni rebuilds each page's text line
 * by line from element positions. belgeDokumu lists every element with its kind, geometry and
 * style. Both outputs are plain text with rounded positions, so they can be compared directly.
 */
#include "report/model/Belge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "foundation/Hata.h"

namespace qx::rapor {

namespace {

// Paper sizes in millimetres, portrait.
void kagitOlcusu(KagitBoyu boyut, double& en, double& boy) {
    // Sizes are given in portrait; genislik and yukseklik swap them for the other orientation.
    switch (boyut) {
        case KagitBoyu::A4: en = 210; boy = 297; return;
        case KagitBoyu::A3: en = 297; boy = 420; return;
    }
    // Fallback for a value outside the enum: A4 dimensions.
    en = 210;
    boy = 297;
}

std::string sayi1(double v) {
    char tampon[32];
    // Values within 0.05 of zero print as "0.0", so -0.01 gives "0.0" rather than "-0.0" and dumps
    // do not differ on sign noise.
    std::snprintf(tampon, sizeof tampon, "%.1f", std::abs(v) < 0.05 ? 0.0 : v);
    return tampon;
}

// Tenths of a millimetre, the resolution at which tests compare positions.
long onda(double mm) { return std::lround(mm * 10.0); }

}  // namespace

double SayfaDuzeni::genislik() const {
    double en, boy;
    kagitOlcusu(boyut, en, boy);
    return yon == Yon::Dikey ? en : boy;
}

double SayfaDuzeni::yukseklik() const {
    double en, boy;
    kagitOlcusu(boyut, en, boy);
    return yon == Yon::Dikey ? boy : en;
}

void kaydir(Oge& oge, double dx, double dy) {
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            // A line moves both end points; every other element kind moves the corner of its area
            // and keeps its size.
            if constexpr (std::is_same_v<T, CizgiOgesi>) {
                o.x1 += dx;
                o.x2 += dx;
                o.y1 += dy;
                o.y2 += dy;
            } else {
                o.alan.x += dx;
                o.alan.y += dy;
            }
        },
        oge);
}

MetinOgesi& OgeListesi::metin(double x, double y, double gen, double yuk, std::string metin,
                              const MetinStili& stil) {
    ogeler_.push_back(MetinOgesi{Alan{x, y, gen, yuk}, std::move(metin), stil});
    // Returns the element just appended so the caller can set further style fields on it.
    return std::get<MetinOgesi>(ogeler_.back());
}

CizgiOgesi& OgeListesi::cizgi(double x1, double y1, double x2, double y2, double kalinlik) {
    CizgiOgesi c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.kalinlik = kalinlik;
    ogeler_.push_back(c);
    return std::get<CizgiOgesi>(ogeler_.back());
}

KutuOgesi& OgeListesi::kutu(double x, double y, double gen, double yuk, double kalinlik) {
    KutuOgesi k;
    k.alan = {x, y, gen, yuk};
    k.kalinlik = kalinlik;
    ogeler_.push_back(k);
    return std::get<KutuOgesi>(ogeler_.back());
}

KutuOgesi& OgeListesi::dolgu(double x, double y, double gen, double yuk, Renk renk) {
    KutuOgesi k;
    k.alan = {x, y, gen, yuk};
    k.dolgu = renk;
    // A fill is a box with a colour and no frame.
    k.cerceve = false;
    ogeler_.push_back(k);
    return std::get<KutuOgesi>(ogeler_.back());
}

ResimOgesi& OgeListesi::resim(double x, double y, double gen, double yuk, std::string dosya) {
    ogeler_.push_back(ResimOgesi{Alan{x, y, gen, yuk}, std::move(dosya)});
    return std::get<ResimOgesi>(ogeler_.back());
}

void Belge::baskiAyarla(int kopya, int olcek) {
    // Both values are checked before either is stored, so a refused call leaves the previous
    // settings unchanged.
    if (kopya < 1 || kopya > 999)
        throw Hata("Kopya sayısı 1 ile 999 arasında olmalıdır (girilen: " +
                   std::to_string(kopya) + ").");
    if (olcek < 10 || olcek > 400)
        throw Hata("Rapor ölçeği yüzde 10 ile yüzde 400 arasında olmalıdır (girilen: " +
                   std::to_string(olcek) + ").");
    baski.kopya = kopya;
    baski.olcek = olcek;
}

std::vector<const MetinOgesi*> metinler(const Sayfa& sayfa) {
    std::vector<const MetinOgesi*> sonuc;
    for (const Oge& o : sayfa.ogeler)
        if (const auto* m = std::get_if<MetinOgesi>(&o)) sonuc.push_back(m);
    return sonuc;
}

std::vector<std::string> okumaSirasi(const Sayfa& sayfa) {
    // top edge -> (x, placement order, text)
    std::map<long, std::vector<std::tuple<long, std::size_t, const std::string*>>> satirlar;
    std::size_t sira = 0;
    // The placement counter also counts empty texts, so ties on position keep the order in which
    // elements were added.
    for (const MetinOgesi* m : metinler(sayfa)) {
        ++sira;
        if (m->metin.empty()) continue;
        // Texts whose top edges round to the same tenth of a millimetre form one line; for
        // example, y values 12.34 and 12.36 round to 123 and 124, giving two lines.
        satirlar[onda(m->alan.y)].emplace_back(onda(m->alan.x), sira, &m->metin);
    }
    std::vector<std::string> sonuc;
    sonuc.reserve(satirlar.size());
    // The map yields lines in increasing y.
    for (auto& [y, parcalar] : satirlar) {
        // Sorts by x, then by placement order. Placement numbers are unique, so the text pointer
        // never decides the order.
        std::sort(parcalar.begin(), parcalar.end());
        std::string satir;
        for (const auto& p : parcalar) {
            if (!satir.empty()) satir += " | ";
            satir += *std::get<2>(p);
        }
        sonuc.push_back(std::move(satir));
    }
    return sonuc;
}

std::string belgeMetni(const Belge& belge) {
    std::string s;
    const std::string toplam = std::to_string(belge.sayfalar.size());
    for (std::size_t i = 0; i < belge.sayfalar.size(); ++i) {
        // Each page gets a header numbered from 1 together with the page count, for example "===
        // Sayfa 2/3 ===".
        s += "=== Sayfa " + std::to_string(i + 1) + "/" + toplam + " ===\n";
        for (const std::string& satir : okumaSirasi(belge.sayfalar[i])) s += satir + "\n";
    }
    return s;
}

std::string belgeDokumu(const Belge& belge) {
    std::string s;
    for (std::size_t i = 0; i < belge.sayfalar.size(); ++i) {
        const std::string on = "S" + std::to_string(i + 1) + " ";
        for (const Oge& oge : belge.sayfalar[i].ogeler) {
            std::visit(
                [&](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, CizgiOgesi>) {
                        s += on + "L " + sayi1(o.x1) + "," + sayi1(o.y1) + " -> " + sayi1(o.x2) +
                             "," + sayi1(o.y2) + "\n";
                    } else {
                        const Alan& a = o.alan;
                        std::string yer = "x=" + sayi1(a.x) + " y=" + sayi1(a.y) +
                                          " w=" + sayi1(a.gen) + " h=" + sayi1(a.yuk);
                        if constexpr (std::is_same_v<T, MetinOgesi>) {
                            s += on + "T " + yer + " " + sayi1(o.stil.yazi.punto) + "pt" +
                                 (o.stil.yazi.kalin ? " B" : "") +
                                 (o.stil.yazi.italik ? " I" : "") + " '" + o.metin + "'\n";
                        } else if constexpr (std::is_same_v<T, KutuOgesi>) {
                            std::string dolgu;
                            // The fill colour is listed only when the box has one, and "frame"
                            // marks a framed box.
                            if (o.dolgu)
                                dolgu = " fill=" + std::to_string(o.dolgu->r) + "," +
                                        std::to_string(o.dolgu->g) + "," +
                                        std::to_string(o.dolgu->b);
                            s += on + "R " + yer + dolgu + (o.cerceve ? " frame" : "") + "\n";
                        } else {
                            s += on + "I " + yer + " '" + o.dosya + "'\n";
                        }
                    }
                },
                oge);
        }
    }
    return s;
}

}  // namespace qx::rapor
