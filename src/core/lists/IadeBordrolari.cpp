/*
 * Builds two landscape payroll documents that share one layout routine. vergiIadeBordrosu and
 * agiBordrosu each open a cursor on the period's personnel rows through kisiler. They turn every
 * row into an IadeSatiri (identity from kimlik plus per-column amounts), describe captions and
 * column groups in an IadeTanimi, and pass that to iadeBelgesi. iadeBelgesi sizes the columns,
 * draws header, rows and running totals through report callbacks that share one row index and one
 * totals array, then appends an export table of the same amounts. agiHesapla writes recomputed
 * allowance fields back to every personnel row in one transaction, and the last two functions keep
 * the year's gross minimum wage in the settings file.
 */
#include "lists/IadeBordrolari.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Hesapla.h"
#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "payroll/BordroMetinleri.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "shell/Donem.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using LD = long double;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Same as listeStili, but sets the style's smallest point size to 4.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s = listeStili(punto, hiza, kalin);
    s.enKucukPunto = 4;
    return s;
}

// One amount column: one value per row, or two stacked (odd month above, even below).
struct IadeSutunu {
    std::string baslik;                       // printed caption
    double gen = 16;                          // mm
    std::array<std::string, 2> tabloBasligi;  // export names; second empty: one value
    // False leaves the column blank in the printed totals row and sets the export column's total
    // flag off, as for the allowance rate.
    bool toplanir = true;
};

struct IadeSatiri {
    std::string ad, gorev, no;
    // Per column, per line; nullopt: a blank cell (a month after the payroll month).
    std::vector<std::array<std::optional<double>, 2>> degerler;
    // Bold flag per column; a shorter vector leaves the missing columns plain, since the row
    // callback checks the index first.
    std::vector<bool> kalin;
};

struct IadeTanimi {
    std::string baslik, belgeAdi, altBaslik;
    std::vector<IadeSutunu> sutunlar;
    // A caption over a run of columns ("Yararlanılan ..." over the months).
    struct Grup {
        std::string baslik;
        // Inclusive indices into sutunlar; the header reads x and gen at both, so they must be
        // valid column indices.
        std::size_t ilk, son;
    };
    std::vector<Grup> gruplar;
    std::string ekBaslikEtiketi, ekBaslikDegeri;  // an extra header line, or empty
    std::string adSutunNo;  // the name column's number over its caption, or empty
    std::vector<IadeSatiri> satirlar;
};

constexpr double kGen = 281;  // A4 landscape inside 8 mm margins
// The SNo and name columns keep these fixed widths; the amount columns share the remaining 281 - 7
// - 44 = 230 mm.
constexpr double kSnoGen = 7, kAdGen = 44;

rapor::Belge iadeBelgesi(const ListeBaglami& b, const IadeTanimi& t) {
    ListeAyarlari ayar;
    ayar.SeciliListeAdi = "VergiIade";
    ListeAyarOku(b.bordro, ayar);
    // A zero divisor is treated as 1 so amounts print undivided; with 1000, 2500000 prints as
    // 2500.
    const double bolen = b.p.TutarBoleni == 0 ? 1 : b.p.TutarBoleni;
    auto tutar = [&](double x) {
        return TutarYaz(b.p.ParaFormati, "-", static_cast<double>(LD(x) / bolen));
    };
    // The same date line is printed in the page header and again in the footer.
    char tarih[32];
    std::snprintf(tarih, sizeof tarih, ".../%02d/%d", b.ay, b.yil);

    rapor::SayfaDuzeni duzen{rapor::KagitBoyu::A4, rapor::Yon::Yatay, 8, 8, 8, 8};
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = t.belgeAdi;
    rapor::Rapor r(duzen, baski);
    // The report breaks pages every kIadeSayfaSatiri (20) rows, which matches the totals row drawn
    // under every twentieth row.
    r.sayfaBasinaSatir = kIadeSayfaSatiri;

    // Column positions; the amount columns share what the name leaves.
    double istenen = 0;
    // istenen is the sum of the nominal widths; each column is scaled by alan / istenen. For the
    // refund list, 102 + 6 * 15 + 20 = 212, so a 22 mm column becomes 22 * 230 / 212 ≈ 23.9 mm.
    for (const auto& s : t.sutunlar) istenen += s.gen;
    const double alan = kGen - kSnoGen - kAdGen;
    std::vector<double> x, gen;
    double konum = kSnoGen + kAdGen;
    for (const auto& s : t.sutunlar) {
        x.push_back(konum);
        gen.push_back(s.gen * alan / istenen);
        konum += gen.back();
    }
    // Vertical rules at the left edge, after SNo, at the left of every amount column (the first of
    // these also closes the name column) and at the right edge.
    auto izgara = [&](rapor::OgeListesi& c, double y, double yuk) {
        c.cizgi(0, y, 0, y + yuk, 0.15);
        c.cizgi(kSnoGen, y, kSnoGen, y + yuk, 0.15);
        for (double xx : x) c.cizgi(xx, y, xx, y + yuk, 0.15);
        c.cizgi(kGen, y, kGen, y + yuk, 0.15);
    };

    // The header is 4 mm taller when an extra line (the allowance's gross wage) is printed, and
    // the date moves down by the same 4 mm.
    r.sayfaBasligi(t.ekBaslikEtiketi.empty() ? 16 : 20).oncesinde = [&](BantCizimi& c,
                                                                        const RaporDurumu& d) {
        c.metin(0, 0, kGen, 6, t.baslik, stil(11, Hiza::Orta, true));
        c.metin(0, 7, 14, 4, "Daire", stil(7.5, Hiza::Sol, true));
        c.metin(14, 7, 150, 4, ": " + b.p.DaireAdi, stil(7.5));
        c.metin(180, 7, 30, 4, "Bordro Ay ve Yılı", stil(7.5, Hiza::Sol, true));
        c.metin(210, 7, 40, 4, ": " + liste::donemMetni(b.ay, b.yil), stil(7.5));
        c.metin(250, 7, 31, 4, "Sayfa : " + std::to_string(d.sayfaNo), stil(7.5, Hiza::Sag));
        double y = 11;
        if (!t.ekBaslikEtiketi.empty()) {
            c.metin(0, y, 60, 4, t.ekBaslikEtiketi, stil(7.5, Hiza::Sol, true));
            c.metin(60, y, 60, 4, ": " + t.ekBaslikDegeri, stil(7.5));
            y += 4;
        }
        c.metin(230, y, 51, 4, tarih, stil(7.5, Hiza::Sag));
        return true;
    };
    // Height of the column caption band; the group captions take its top 7 mm.
    constexpr double kBaslikYuk = 18;
    {
        auto& h = r.sutunBasligi(kBaslikYuk);
        h.dolgu(0, 0, kGen, kBaslikYuk, rapor::Renk{220, 220, 220});
        h.kutu(0, 0, kGen, kBaslikYuk, 0.3);
        MetinStili m = stil(6, Hiza::Orta, true);
        // Long captions wrap inside their box instead of being shrunk to one line.
        m.sigdir = false;
        m.kaydir = true;
        h.metin(0, 0, kSnoGen, kBaslikYuk, "SNo", m);
        h.cizgi(kSnoGen, 0, kSnoGen, kBaslikYuk, 0.15);
        h.metin(kSnoGen, 2, kAdGen, 6,
                t.adSutunNo.empty() ? "  ADI  ve  SOYADI" : t.adSutunNo + "\n  ADI  ve  SOYADI",
                m);
        h.metin(kSnoGen, 9, kAdGen, 6, "Görevi                       Kişi NO", m);
        std::vector<bool> gruplu(t.sutunlar.size(), false);
        for (const auto& g : t.gruplar) {
            // A group spans from its first column's left edge to its last column's right edge.
            const double gx = x[g.ilk], gg = x[g.son] + gen[g.son] - gx;
            h.metin(gx, 0, gg, 7, g.baslik, m);
            h.cizgi(gx, 7, gx + gg, 7, 0.15);
            for (std::size_t i = g.ilk; i <= g.son; ++i) gruplu[i] = true;
        }
        for (std::size_t i = 0; i < t.sutunlar.size(); ++i) {
            // Columns under a group start their caption and rule below the 7 mm group line; the
            // others use the full 18 mm.
            const double y = gruplu[i] ? 7 : 0;
            h.cizgi(x[i], y, x[i], kBaslikYuk, 0.15);
            h.metin(x[i] + 0.3, y, gen[i] - 0.6, kBaslikYuk - y, t.sutunlar[i].baslik, m);
        }
        // The loop starts grouped columns' rules at 7 mm, so the group's left edge gets its own
        // rule across the top 7 mm.
        if (!t.gruplar.empty())
            h.cizgi(x[t.gruplar.front().ilk], 0, x[t.gruplar.front().ilk], 7, 0.15);
    }

    // Running totals per column and per stacked line, in long double; they are never reset between
    // pages.
    std::vector<std::array<LD, 2>> toplam(t.sutunlar.size(), {0, 0});
    long i = -1;
    const long n = static_cast<long>(t.satirlar.size());
    // i starts at -1, so the first call moves it to row 0. The detail, its after-callback and the
    // totals band all read t.satirlar at this shared index, so all callbacks capture i by
    // reference.
    r.veriVarMi = [&] { return ++i < n; };
    // Twenty rows and the totals fit on a landscape page under the headers.
    constexpr double kSatirYuk = 6;
    auto& d = r.detay(kSatirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const IadeSatiri& s = t.satirlar[static_cast<std::size_t>(i)];
        // Every even-numbered row (2, 4, …) gets the light grey fill.
        if ((i + 1) % 2 == 0) c.dolgu(0, 0, kGen, kSatirYuk, rapor::kAcikGri);
        izgara(c, 0, kSatirYuk);
        c.cizgi(0, kSatirYuk, kGen, kSatirYuk, 0.1);
        c.metin(0, 0, kSnoGen, kSatirYuk, std::to_string(i + 1), stil(6.5, Hiza::Orta));
        c.metin(kSnoGen + 0.5, 0, kAdGen - 1, 3.2, s.ad, stil(adPuntosu(s.ad), Hiza::Sol, true));
        // Below the name, the duty takes the left 65% of the name column and the person number the
        // right 35%.
        c.metin(kSnoGen + 0.5, 3.2, kAdGen * 0.65, 2.8, s.gorev, stil(5.5));
        c.metin(kSnoGen + kAdGen * 0.65, 3.2, kAdGen * 0.35 - 0.5, 2.8, s.no, stil(5.5, Hiza::Sag));
        for (std::size_t k = 0; k < t.sutunlar.size(); ++k) {
            // A second export name marks a two-value column: odd month in the top 3 mm, even month
            // in the bottom 3 mm; otherwise one value fills the 6 mm row.
            const bool iki = !t.sutunlar[k].tabloBasligi[1].empty();
            const bool kalin = k < s.kalin.size() && s.kalin[k];
            for (std::size_t j = 0; j < (iki ? 2u : 1u); ++j) {
                const auto& v = s.degerler[k][j];
                // An empty optional prints nothing, leaving the cell blank.
                if (!v) continue;
                const double y = iki ? 3.0 * static_cast<double>(j) : 0;
                c.metin(x[k] + 0.3, y, gen[k] - 0.8, iki ? 3.0 : kSatirYuk, tutar(*v),
                        stil(6.5, Hiza::Sag, kalin));
            }
        }
        return true;
    };
    // Adds the row to the running totals; lines holding nullopt, including the unused second line
    // of one-value columns, add nothing.
    d.sonrasinda = [&](const RaporDurumu&) {
        const IadeSatiri& s = t.satirlar[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < t.sutunlar.size(); ++k)
            for (std::size_t j = 0; j < 2; ++j)
                if (s.degerler[k][j]) toplam[k][j] += *s.degerler[k][j];
    };
    // The totals so far under every twentieth row and under the last; they run over the
    // whole list and are never reset per page.
    auto& tp = d.cocukEkle(kSatirYuk);
    tp.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Returning false skips the band. With 45 rows it appears after rows 20, 40 and 45.
        if ((i + 1) % kIadeSayfaSatiri != 0 && i + 1 != n) return false;
        c.dolgu(0, 0, kGen, kSatirYuk, rapor::Renk{225, 225, 225});
        c.kutu(0, 0, kGen, kSatirYuk, 0.3);
        izgara(c, 0, kSatirYuk);
        c.metin(0, 0, kSnoGen + kAdGen, kSatirYuk, "T O P L A M  ", stil(8, Hiza::Orta, true));
        const IadeSatiri& s = t.satirlar[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < t.sutunlar.size(); ++k) {
            if (!t.sutunlar[k].toplanir) continue;
            const bool iki = !t.sutunlar[k].tabloBasligi[1].empty();
            for (std::size_t j = 0; j < (iki ? 2u : 1u); ++j) {
                // The check looks at the current row; for the allowance list a month is blank on
                // every row alike, because blankness depends only on b.ay.
                if (!s.degerler[k][j]) continue;  // a blank month stays blank in the totals too
                c.metin(x[k] + 0.3, iki ? 3.0 * static_cast<double>(j) : 0, gen[k] - 0.8,
                        iki ? 3.0 : kSatirYuk, tutar(static_cast<double>(toplam[k][j])),
                        stil(6.5, Hiza::Sag, true));
            }
        }
        return true;
    };
    r.sayfaAltligi(22).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.metin(0, 1, 60, 4, tarih, stil(7.5));
        c.metin(20, 6, 90, 4, "DÜZENLEYEN ", stil(8, Hiza::Orta, true));
        c.metin(20, 11, 90, 4, b.p.DuzenMemur, stil(8, Hiza::Orta));
        c.metin(20, 15, 90, 4, b.p.DuzMemGor, stil(8, Hiza::Orta));
        c.metin(170, 6, 90, 4, "GERÇEKLEŞTİRME YETKİLİSİ", stil(8, Hiza::Orta, true));
        c.metin(170, 11, 90, 4, b.p.TahakMem, stil(8, Hiza::Orta));
        c.metin(170, 15, 90, 4, b.p.TahMemGor, stil(8, Hiza::Orta));
        return true;
    };
    // olustur runs the callbacks, which capture locals such as i, toplam, x and gen by reference;
    // it must therefore run inside this function.
    rapor::Belge belge = r.olustur();
    // No rows gives a default document with no pages and no export table.
    if (t.satirlar.empty()) return {};
    belge.baskiAyarla(ayar.ListeKopyaSayisi, ayar.ListeOlcegi);

    // The export: the same rows and amounts (divided as printed).
    rapor::Tablo tb;
    tb.baslik = t.altBaslik;
    tb.altBaslik = t.altBaslik;
    tb.donem = liste::donemMetni(b.ay, b.yil);
    using rapor::Hucre;
    using rapor::SutunTuru;
    tb.sutunlar = {{"SNo", SutunTuru::Tamsayi, false},
                   {"Adı Soyadı", SutunTuru::Metin, false},
                   {"Görevi", SutunTuru::Metin, false},
                   {"Kişi No", SutunTuru::Metin, false}};
    for (std::size_t k = 0; k < t.sutunlar.size(); ++k)
        for (std::size_t j = 0; j < 2; ++j) {
            const std::string& ad = t.sutunlar[k].tabloBasligi[j];
            if (ad.empty()) continue;
            // A month after the payroll month is blank on every row: no total for it.
            bool dolu = false;
            for (const auto& s : t.satirlar) dolu = dolu || s.degerler[k][j].has_value();
            // Each non-empty export name becomes a money column; it is totalled only when the
            // column is summable and at least one row has a value there.
            tb.sutunlar.push_back({ad, SutunTuru::Para, t.sutunlar[k].toplanir && dolu});
        }
    long sira = 0;
    for (const auto& s : t.satirlar) {
        // The serial number counts from 1 in the same order as the printed SNo.
        std::vector<Hucre> h{Hucre::deger(double(++sira)), Hucre::yazi(s.ad), Hucre::yazi(s.gorev),
                             Hucre::yazi(s.no)};
        for (std::size_t k = 0; k < t.sutunlar.size(); ++k)
            for (std::size_t j = 0; j < 2; ++j) {
                if (t.sutunlar[k].tabloBasligi[j].empty()) continue;
                const auto& v = s.degerler[k][j];
                // Export amounts use the same divisor as print; blank cells are written as empty
                // text, not zero.
                h.push_back(v ? Hucre::deger(static_cast<double>(LD(*v) / bolen))
                              : Hucre::yazi(""));
            }
        tb.satirEkle(std::move(h));
    }
    belge.tablolar.push_back(std::move(tb));
    return belge;
}

// The persons listed: paid this month (or selected and paid) with the month column above 0.
std::unique_ptr<Imlec> kisiler(const ListeBaglami& b) {
    // The month selects a month field through AyAlanAdi, so it must be 1 to 12.
    if (b.ay < 1 || b.ay > 12) throw Hata("Liste ayı 1 ile 12 arasında olmalıdır.");
    const std::string dosya = liste::personelTablosu(b.veri, b.yil);
    const std::string ay = AyAlanAdi(b.ay);
    // Only rows whose current-month field is above 0 are listed; selected-person mode additionally
    // requires TerfiOzeti to match 'J*'.
    const std::string filtre = b.seciliPersonel
                                   ? "TerfiOzeti = 'J*'  And (Durum= 'E*' ) And  " + ay + " > 0"
                                   : "(Durum= 'E*' ) And  " + ay + " > 0";
    return std::make_unique<Imlec>(b.veri, dosya, filtre, "SiraNo, PerKodu");
}

// Identity cells of a row, trimmed; the amounts are filled by each caller.
IadeSatiri kimlik(const Satir& r) {
    IadeSatiri s;
    s.ad = liste::adSoyad(r);
    s.gorev = liste::kirp(r.metin("Gorevi"));
    s.no = liste::kirp(r.metin("PersonelNo"));
    return s;
}

}  // namespace

rapor::Belge vergiIadeBordrosu(const ListeBaglami& b) {
    const std::unique_ptr<Imlec> c = kisiler(b);
    Hesapla motor(b.p);
    // Defaults are set before Ay and Yil, so the period set after them is the one that stays.
    motor.AylikVarsayilanlar();
    motor.Ay = b.ay;
    motor.Yil = b.yil;
    IadeTanimi t;
    t.baslik = "V E R G İ   İ N D İ R İ M İ N E   A İ T   B O R D R O";
    t.belgeAdi = "Vergi İade Bordrosu " + liste::donemMetni(b.ay, b.yil);
    t.altBaslik = "Vergi İade Bordrosu";
    // The first caption names last year's full date range, e.g. 1.1.2025 - 31.12.2025 for a 2026
    // payroll.
    const std::string onceki = std::to_string(b.yil - 1);
    t.sutunlar = {
        {"Bir Önceki Yıl Gelir Vergisi Matrahı      (1.1." + onceki + " - 31.12." + onceki + ")",
         22,
         {"Önceki Yıl Matrahı", ""}},
        {"Vergi  İndirimine Konu Olan  Harcama Tutarı   (Maaşın)", 20, {"Harcama (Maaş)", ""}},
        {"Vergi  İndirimine Konu Olan  Harcama Tutarı   (DönerSermayenin)",
         20,
         {"Harcama (Döner Sermaye)", ""}},
        {"* Vergi İndirimine Konu Olacak Tutar", 20, {"İndirime Konu Tutar", ""}},
        {"Hesaplanan Vergi İndirimi Toplamı  **", 20, {"Hesaplanan İndirim", ""}}};
    // Six stacked columns for month pairs 1-2, 3-4, …, 11-12, at indices 5 to 10, which the group
    // caption spans.
    for (int m = 1; m <= 11; m += 2)
        t.sutunlar.push_back({AyAdi(m) + "\n" + AyAdi(m + 1), 15, {AyAdi(m), AyAdi(m + 1)}});
    t.sutunlar.push_back({"Ödenecek TUTARI\n" + AyAdi(b.ay) + " Ayı", 20, {"Ödenecek Tutar", ""}});
    t.gruplar = {{"Yararlanılan Vergi İndirimi  Tutarı  ***", 5, 10}};
    for (bool var = c->ilk(); var; var = c->sonraki()) {
        // The computation fills motor.Sonuc for the current row; it is read right after, before
        // the cursor moves.
        motor.VergiIadesiHesapla(*c, false);
        const MaasSonucu& s = motor.Sonuc;
        IadeSatiri sat = kimlik(*c);
        sat.degerler = {{s.IadeEsas, std::nullopt},
                        {s.FisToplami, std::nullopt},
                        {c->sayi("DonSerFisTut"), std::nullopt},
                        {s.IadeyeEsasFis, std::nullopt},
                        {s.YillikIade, std::nullopt}};
        for (int m = 1; m <= 11; m += 2)
            sat.degerler.push_back({c->sayi(AyAlanAdi(m)), c->sayi(AyAlanAdi(m + 1))});
        sat.degerler.push_back({s.BuAyIade, std::nullopt});
        // The smaller of last year's base and the receipts limits the refund: it is bold
        // (the receipts on a tie).
        sat.kalin.assign(t.sutunlar.size(), false);
        // Index 1 (receipts) when IadeEsas >= FisToplami, else index 0; with 10000 and 8000, the
        // receipts column is bold.
        sat.kalin[s.IadeEsas >= s.FisToplami ? 1 : 0] = true;
        // The computed refund (column 4) and the payable amount (last column) are always bold.
        sat.kalin[4] = sat.kalin[t.sutunlar.size() - 1] = true;
        t.satirlar.push_back(std::move(sat));
    }
    return iadeBelgesi(b, t);
}

rapor::Belge agiBordrosu(const ListeBaglami& b, const std::string& brutAsgUcretMetni) {
    const std::unique_ptr<Imlec> c = kisiler(b);
    IadeTanimi t;
    t.baslik = "A S G A R İ    G E Ç İ M    İ N D İ R İ M İ N E   A İ T   B O R D R O";
    t.belgeAdi = "Asgari Geçim İndirimi Bordrosu " + liste::donemMetni(b.ay, b.yil);
    t.altBaslik = "Asgari Geçim İndirimi Bordrosu";
    t.ekBaslikEtiketi = "Asgari Ücretin Yıllık Brüt Tutarı";
    t.ekBaslikDegeri = brutAsgUcretMetni;
    t.adSutunNo = "1";
    // The rate column is not summable, so it has no total in print or export.
    t.sutunlar = {
        {"2\nAsgari  Geçim  İndirimi  Oranı %", 16, {"İndirim Oranı %", ""}, false},
        {"3\nAsgari Geçim İndirimine Esas Tutar", 20, {"İndirime Esas Tutar", ""}},
        {"4\nAylık Asgari Geçim İndirimi Tutarı (3.Sütünx%15/12)", 20, {"Aylık İndirim", ""}}};
    // Twelve one-value month columns at indices 3 to 14, which the group caption spans.
    for (int m = 1; m <= 12; ++m) t.sutunlar.push_back({AyAdi(m), 11, {AyAdi(m), ""}});
    t.gruplar = {{"Yararlanılan   Asgari   Geçim   İndirimi  Tutarı  ***", 3, 14}};
    for (bool var = c->ilk(); var; var = c->sonraki()) {
        IadeSatiri sat = kimlik(*c);
        sat.degerler = {{c->sayi("IadeEsasTutA"), std::nullopt},
                        {c->sayi("IadeEsasTutB"), std::nullopt},
                        {c->sayi("FisTutari"), std::nullopt}};
        // Months after the payroll month stay blank.
        for (int m = 1; m <= 12; ++m)
            sat.degerler.push_back(
                {m <= b.ay ? std::optional<double>(c->sayi(AyAlanAdi(m))) : std::nullopt,
                 std::nullopt});
        t.satirlar.push_back(std::move(sat));
    }
    return iadeBelgesi(b, t);
}

long agiHesapla(Depo& veri, const Parametreler& p, int ay, int yil, double brutAsgUcret,
                bool oranlarDa) {
    const std::string dosya = liste::personelTablosu(veri, yil);
    Hesapla motor(p);
    motor.Ay = ay;
    motor.Yil = yil;
    // The transaction covers the personnel table; the changes are confirmed only by onayla after
    // every row has been written.
    Depo::Islem islem(veri, {dosya});
    Imlec c(veri, dosya, kPersonelListeFiltresi, "SiraNo, PerKodu");
    long n = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        // The fields the computation returns are written onto the same row: duzenle opens it for
        // editing, and kaydet stores it before the cursor moves on.
        const GeriYazilanlar y = motor.AgiEsasHesapla(c, oranlarDa, brutAsgUcret);
        c.duzenle();
        for (const auto& [alan, x] : y.liste()) c.yaz(alan, Deger(x));
        c.kaydet();
        ++n;
    }
    islem.onayla();
    // The count is every row the filter visited, not only the rows whose values changed.
    return n;
}

std::string brutAsgUcretMetni(const std::filesystem::path& ayarlarIni, int yil) {
    // The section is the year followed by "YILI", e.g. "2026YILI"; the value read is trimmed.
    return liste::kirp(IniDegeri(ayarlarIni, std::to_string(yil) + "YILI", "BrutAsgUcret"));
}

void brutAsgUcretYaz(const std::filesystem::path& ayarlarIni, int yil, const std::string& metin) {
    // Written back as given, without trimming.
    IniDegeri(ayarlarIni, std::to_string(yil) + "YILI", "BrutAsgUcret", metin);
}

}  // namespace qx
