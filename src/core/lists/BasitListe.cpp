/*
 * Turns a BasitListeTanimi into a paginated report and an export table. basitListeOlustur first
 * works out the column positions. It then registers the page header, column header, detail,
 * summary and optional footer bands on a rapor::Rapor. Their callbacks capture local state by
 * reference (the row index `i`, the running total, the widths), so `r.olustur()` has to run before
 * the function returns. The detail band reads the row chosen by `veriVarMi`, and `sonrasinda` adds
 * that row's amount to the total the summary prints. tabloYap builds the spreadsheet view of the
 * same rows, and aylikListeTanimi fills the fields that every monthly list shares.
 */
#include "lists/BasitListe.h"

#include <algorithm>
#include <numeric>

#include "foundation/SayiBicim.h"
#include "lists/Listeler.h"
#include "report/model/Rapor.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

constexpr double kDikeyGenislik = 190;  // A4 portrait inside 10 mm margins
constexpr double kYatayGenislik = 277;  // A4 landscape
// Width of the running-number column; the first text column starts at this x.
constexpr double kSiraGen = 10;

MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    return listeStili(punto, hiza, kalin);
}

// Splits on '\n' and always returns at least one piece: "" gives {""}, and "a\nb" gives {"a","b"}.
std::vector<std::string> satirlaraBol(const std::string& s) {
    std::vector<std::string> v;
    std::size_t bas = 0;
    for (;;) {
        const auto n = s.find('\n', bas);
        v.push_back(s.substr(bas, n == std::string::npos ? std::string::npos : n - bas));
        if (n == std::string::npos) return v;
        bas = n + 1;
    }
}

// Printed headings are spaced out for the paper ("   İCRA   DAİRESİ"); a spreadsheet's
// header wants them plain.
std::string sade(const std::string& s) {
    std::string o;
    for (char c : s) {
        const bool bosluk = c == ' ' || c == '\n';
        // Runs of spaces or newlines collapse to one space, and leading ones are dropped: "  A\n
        // B" becomes "A B".
        if (bosluk && (o.empty() || o.back() == ' ')) continue;
        o += bosluk ? ' ' : c;
    }
    while (!o.empty() && o.back() == ' ') o.pop_back();
    return o;
}

// Export columns: "Sıra No", then each definition column as one money column, one text column, or
// one column per tabloBasliklari entry, then the amount column if there is one.
rapor::Tablo tabloYap(const BasitListeTanimi& t) {
    using rapor::Hucre;
    using rapor::SutunTuru;
    rapor::Tablo tb;
    tb.baslik = sade(t.baslik);
    tb.altBaslik = t.altBaslik;
    tb.donem = t.donem;
    tb.sutunlar.push_back({"Sıra No", SutunTuru::Tamsayi, false});
    for (const auto& s : t.sutunlar) {
        if (s.para) {
            tb.sutunlar.push_back({sade(s.baslik), SutunTuru::Para, false});
            continue;
        }
        if (s.tabloBasliklari.empty())
            tb.sutunlar.push_back({sade(s.baslik), SutunTuru::Metin, false});
        for (const auto& b : s.tabloBasliklari) tb.sutunlar.push_back({b, SutunTuru::Metin, false});
    }
    if (!t.tutarBasligi.empty()) tb.sutunlar.push_back({sade(t.tutarBasligi), SutunTuru::Para, true});
    long sira = 0;
    for (const auto& sat : t.satirlar) {
        std::vector<Hucre> h{Hucre::deger(double(++sira))};
        for (std::size_t i = 0; i < t.sutunlar.size(); ++i) {
            if (t.sutunlar[i].para) {
                // Amount columns take the row's number at the same index, or 0 when `sayilar` is
                // shorter.
                h.push_back(Hucre::deger(i < sat.sayilar.size() ? sat.sayilar[i] : 0.0));
                continue;
            }
            // `hucreler` needs an entry for every column, amount columns included, because `at`
            // throws std::out_of_range otherwise.
            const auto parca = satirlaraBol(sat.hucreler.at(i));
            // At least one cell per text column. Lines beyond the heading count are dropped, and
            // missing lines become empty cells.
            const std::size_t n = std::max<std::size_t>(1, t.sutunlar[i].tabloBasliklari.size());
            for (std::size_t j = 0; j < n; ++j)
                h.push_back(Hucre::yazi(j < parca.size() ? parca[j] : std::string()));
        }
        if (!t.tutarBasligi.empty()) h.push_back(Hucre::deger(sat.tutar));
        tb.satirEkle(std::move(h));
    }
    return tb;
}

}  // namespace

rapor::Belge basitListeOlustur(const BasitListeTanimi& t) {
    rapor::BaskiAyarlari baski;
    // With no document name, the title is used.
    baski.belgeAdi = t.belgeAdi.empty() ? t.baslik : t.belgeAdi;
    rapor::SayfaDuzeni duzen;
    if (t.yatay) duzen.yon = rapor::Yon::Yatay;
    rapor::Rapor r(duzen, baski);
    const double genislik = t.yatay ? kYatayGenislik : kDikeyGenislik;
    const bool tutarli = !t.tutarBasligi.empty();
    const double tutarGen = tutarli ? t.tutarGenisligi : 0;

    // Column positions: running number, the text columns, the amount; the text columns
    // share what the amount leaves when their widths add up to more or less.
    std::vector<double> x, gen;
    // Text columns scale to fill what is left. Portrait with a 30 mm amount column leaves
    // 190-10-30 = 150. The lodging list asks for 140, so its 50 mm name column becomes 50·150/140
    // ≈ 53.6. The max(1.0, …) guards a zero total.
    const double metinAlani = genislik - kSiraGen - tutarGen;
    double istenen = 0;
    for (const auto& s : t.sutunlar) istenen += s.genislik;
    double konum = kSiraGen;
    for (const auto& s : t.sutunlar) {
        x.push_back(konum);
        gen.push_back(s.genislik * metinAlani / std::max(1.0, istenen));
        konum += gen.back();
    }
    // Without an amount column, tutarGen is 0 and tutarX equals the page width.
    const double tutarX = genislik - tutarGen;
    bool ikiSatir = false;
    for (const auto& s : t.satirlar)
        for (const auto& h : s.hucreler) ikiSatir = ikiSatir || h.find('\n') != std::string::npos;
    // One two-line cell anywhere makes every detail row 8 mm tall, not just its own row.
    const double satirYuk = ikiSatir ? 8 : 5.5;
    // Vertical rules at the left edge, at each text column's start, at the amount column and at
    // the right edge.
    auto izgara = [&](rapor::OgeListesi& c, double yuk) {
        c.cizgi(0, 0, 0, yuk, 0.15);
        for (double xx : x) c.cizgi(xx, 0, xx, yuk, 0.15);
        if (tutarli) c.cizgi(tutarX, 0, tutarX, yuk, 0.15);
        c.cizgi(genislik, 0, genislik, yuk, 0.15);
    };
    auto tutar = [&](double d) { return TutarVeyaTire(t.paraFormati, d); };

    // The header holds a 9 mm title area plus 4.5 mm for each info line and the "Ay - Yıl" line.
    // With one info line that is 10 + 9 = 19 mm.
    const double bilgiYuk = 4.5 * static_cast<double>(t.bilgiler.size() + 1);
    r.sayfaBasligi(10 + bilgiYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        c.metin(0, 0, genislik, 7, t.baslik, stil(13, Hiza::Orta, true));
        double y = 9;
        for (const auto& [etiket, deger] : t.bilgiler) {
            c.metin(0, y, 32, 4.5, etiket, stil(8, Hiza::Sol, true));
            c.metin(32, y, 4, 4.5, ":", stil(8, Hiza::Sol, true));
            c.metin(36, y, 110, 4.5, deger, stil(8));
            y += 4.5;
        }
        c.metin(0, y, 32, 4.5, "Ay - Yıl", stil(8, Hiza::Sol, true));
        c.metin(32, y, 4, 4.5, ":", stil(8, Hiza::Sol, true));
        c.metin(36, y, 60, 4.5, t.donem, stil(8, Hiza::Sol, true));
        c.metin(genislik - 40, 9, 40, 4.5,
                "Sayfa: " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
                stil(7, Hiza::Sag));
        return true;
    };
    {
        auto& b = r.sutunBasligi(9);
        b.dolgu(0, 0, genislik, 9, rapor::Renk{225, 225, 225});
        b.kutu(0, 0, genislik, 9, 0.3);
        izgara(b, 9);
        MetinStili h = stil(6.5, Hiza::Orta, true);
        h.sigdir = false;
        h.kaydir = true;
        b.metin(0, 0, kSiraGen, 9, "Sıra NO", h);
        for (std::size_t i = 0; i < t.sutunlar.size(); ++i)
            b.metin(x[i] + 0.5, 0, gen[i] - 1, 9, t.sutunlar[i].baslik, h);
        if (tutarli) b.metin(tutarX + 0.5, 0, t.tutarGenisligi - 1, 9, t.tutarBasligi, h);
    }
    // `i` starts at -1 and `veriVarMi` pre-increments it, so the first detail band reads row 0. It
    // returns false once the rows are used up.
    long i = -1;
    double toplam = 0;
    r.veriVarMi = [&] { return ++i < static_cast<long>(t.satirlar.size()); };
    auto& d = r.detay(satirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const auto& s = t.satirlar[static_cast<std::size_t>(i)];
        izgara(c, satirYuk);
        c.cizgi(0, satirYuk, genislik, satirYuk, 0.1);
        c.metin(0, 0, kSiraGen, satirYuk, std::to_string(i + 1), stil(7, Hiza::Orta));
        for (std::size_t k = 0; k < t.sutunlar.size(); ++k) {
            const auto parca = satirlaraBol(s.hucreler.at(k));
            // Each line of a cell gets an equal share of the row height, so a two-line cell in an
            // 8 mm row prints two 4 mm lines.
            const double h = satirYuk / static_cast<double>(parca.size());
            const Hiza hiza = t.sutunlar[k].para ? Hiza::Sag : Hiza::Sol;
            for (std::size_t j = 0; j < parca.size(); ++j)
                c.metin(x[k] + 0.6, h * static_cast<double>(j), gen[k] - 1.2, h, parca[j], stil(7.5, hiza));
        }
        if (tutarli)
            c.metin(tutarX, 0, t.tutarGenisligi - 0.8, satirYuk, tutar(s.tutar), stil(7.5, Hiza::Sag));
        return true;
    };
    // Runs after each detail band, so the summary prints the sum of every listed row's amount.
    d.sonrasinda = [&](const RaporDurumu&) { toplam += t.satirlar[static_cast<std::size_t>(i)].tutar; };

    // A list without an amount has no total row: its summary starts with the page message.
    const double ustY = tutarli ? 8 : 1;
    // Where the signatures start. An amount list with a letter and a date line gives 8+12+28+6 =
    // 54, and the band is 54+22 = 76 mm tall.
    const double imzaY = ustY + 12 + (t.mektup.empty() ? 0 : 28) + (t.tarihSatiri.empty() ? 0 : 6);
    // A list with nothing under its rows (the information list) has no summary at all.
    const bool ozetVar = tutarli || !t.ayarlar.ListeSayfaAltiMesaji.empty() || !t.mektup.empty() ||
                         !t.tarihSatiri.empty() || !t.imzalar.empty();
    // The band is only registered when something would appear in it.
    if (ozetVar) r.ozet(imzaY + 22).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if (tutarli) {
            c.dolgu(0, 0, genislik, 6, rapor::Renk{235, 235, 235});
            c.kutu(0, 0, genislik, 6, 0.3);
            c.cizgi(tutarX, 0, tutarX, 6, 0.15);
            c.metin(0, 0, tutarX, 6, t.toplamBasligi, stil(9, Hiza::Orta, true));
            c.metin(tutarX, 0, t.tutarGenisligi - 0.8, 6, tutar(toplam), stil(8, Hiza::Sag, true));
        }
        MetinStili m = stil(8);
        m.sigdir = false;
        m.kaydir = true;
        c.metin(0, ustY, genislik, 9, t.ayarlar.ListeSayfaAltiMesaji, m);
        double y = ustY + 10;
        if (!t.mektup.empty()) {
            c.metin(0, y, genislik, 26, t.mektup, m);
            y += 28;
        }
        if (!t.tarihSatiri.empty()) {
            c.metin(genislik - 60, y, 60, 5, t.tarihSatiri, stil(8, Hiza::Orta));
            y += 6;
        }
        // The signature blocks share the width evenly: two on a portrait page get 95 mm each. The
        // max(1, …) avoids dividing by zero.
        const double sGen = genislik / static_cast<double>(std::max<std::size_t>(1, t.imzalar.size()));
        double sx = 0;
        for (const auto& im : t.imzalar) {
            if (!im.ust.empty()) c.metin(sx, y, sGen, 4, im.ust, stil(7.5, Hiza::Orta));
            c.metin(sx, y + 4, sGen, 4, im.baslik, stil(8, Hiza::Orta, true));
            c.metin(sx, y + 14, sGen, 4, im.ad, stil(8, Hiza::Orta));
            c.metin(sx, y + 18, sGen, 4, im.gorev, stil(8, Hiza::Orta));
            sx += sGen;
        }
        return true;
    };
    // A footer band exists only when a foot text is given.
    if (!t.sayfaAltiMetni.empty())
        r.sayfaAltligi(6).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
            c.metin(0, 1, genislik, 5, t.sayfaAltiMetni, stil(7.5, Hiza::Sol, true));
            return true;
        };
    rapor::Belge b = r.olustur();
    // Copies and scale come from the settings row that aylikListeTanimi read.
    b.baskiAyarla(t.ayarlar.ListeKopyaSayisi, t.ayarlar.ListeOlcegi);
    // The export table is built from the definition's rows, independently of the printed bands.
    b.tablolar.push_back(tabloYap(t));
    return b;
}

rapor::MetinStili listeStili(double punto, rapor::Hiza hiza, bool kalin) {
    rapor::MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    s.sigdir = true;
    return s;
}

// SeciliListeAdi must be set before ListeAyarOku, which reads the settings row of that list from
// `b.bordro`. Callers then add the title, columns, amount heading and rows.
BasitListeTanimi aylikListeTanimi(const ListeBaglami& b, const char* listeAdi) {
    BasitListeTanimi t;
    t.bilgiler = {{"Daire ", b.p.DaireAdi}};
    t.donem = liste::donemMetni(b.ay, b.yil);
    t.tarihSatiri = liste::tarihSatiri(b.ay, b.yil);
    t.paraFormati = b.p.ParaFormati;
    t.ayarlar.SeciliListeAdi = listeAdi;
    ListeAyarOku(b.bordro, t.ayarlar);
    t.tutarGenisligi = 30;
    t.imzalar = {{"", "Düzenleyen", b.p.DuzenMemur, b.p.DuzMemGor},
                 {"", "Gerçekleştirme Yetkilisi", b.p.TahakMem, b.p.TahMemGor}};
    return t;
}

}  // namespace qx
