/*
 * Lays out the revolving fund payrolls and bank lists as paginated documents and prepares the
 * distribution's bank file. Each report fills a DonerTablosu with header lines, columns, optional
 * group headings and footer texts. It turns every person into a row of upper and lower cells and
 * passes both to tabloBelgesi, which places them on pages. Running totals sit in a local of the
 * calling function. tabloBelgesi calls the caller's satirEkle for each row just before drawing it,
 * and the toplam callback reads that local, so a band sums every row printed so far. Persons paid
 * by another institution are left out of the distribution's bank rows and bank file.
 */
#include "sidepayrolls/DonerRaporu.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/GuncelHukuk.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using namespace rapor;

// One column: heading (up to two lines) and width in mm.
struct Sutun {
    // The alignment defaults to right, which the amount columns use; the name and number columns
    // pass Sol or Orta.
    Sutun(std::string u, std::string a, double g, Hiza h = Hiza::Sag)
        : ust(std::move(u)), alt(std::move(a)), gen(g), hiza(h) {}
    std::string ust, alt;
    double gen;
    Hiza hiza = Hiza::Sag;
};

// One printed line: for each column an upper and a lower value (lower may be empty).
struct DonerHucresi {
    // kalin prints both the upper and the lower value bold.
    DonerHucresi(std::string u = {}, std::string a = {}, bool k = false)
        : ust(std::move(u)), alt(std::move(a)), kalin(k) {}
    std::string ust, alt;
    bool kalin = false;
};
using Satirlar = std::vector<std::vector<DonerHucresi>>;

// The layout that tabloBelgesi reads. An empty toplam means no total band is drawn, and an empty
// gruplar means no group heading row.
struct DonerTablosu {
    SayfaDuzeni duzen;
    std::vector<std::string> basliklar;  // page header lines (the first bold and larger)
    std::vector<Sutun> sutunlar;
    // Headings spanning columns, in a row above theirs: first column, count, text.
    struct Grup {
        std::size_t ilk, adet;
        std::string metin;
    };
    std::vector<Grup> gruplar;
    // The height of one printed line, in the same units as the column widths; with ikiSatir it is
    // split into two halves.
    double satirYuk = 7;
    int bantAraligi = 17;  // lines before each total band
    bool ikiSatir = true;  // cells hold an upper and a lower value
    std::function<std::vector<DonerHucresi>()> toplam;  // running totals band
    std::vector<std::string> altBilgi;            // footer texts placed in a row
    double punto = 6.5;
};

// Every cell text is built with sigdir on; only the footer turns it off and sets kaydir instead.
MetinStili stil(double punto, Hiza h, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = h;
    s.sigdir = true;
    return s;
}

// Lays out header, column headings, lines and a total band after every `bantAraligi`
// lines and after the last; the totals run on from the start. `satirEkle` is called before
// each line is drawn so the totals band sees the lines up to it.
Belge tabloBelgesi(const DonerTablosu& t, const Satirlar& satirlar,
                   const std::function<void(std::size_t)>& satirEkle) {
    Belge b;
    b.duzen = t.duzen;
    const double sol = t.duzen.solKenar, gen = t.duzen.icGenislik();
    // alt is the y of the bottom margin; the footer sits in the 14 units above it.
    const double alt = t.duzen.yukseklik() - t.duzen.altKenar;
    Sayfa* sayfa = nullptr;
    double y = 0;
    int sayfaNo = 0;
    OgeListesi o;
    // Writes the footer texts, side by side in equal widths, then moves the collected items onto
    // the current page and clears them. Before the first page it does nothing. With four footer
    // texts each one gets gen / 4.
    auto bitir = [&] {
        if (!sayfa) return;
        double x = sol;
        // The max with 1 avoids a division by zero when there are no footer texts.
        const double w = gen / std::max<std::size_t>(1, t.altBilgi.size());
        for (const auto& a : t.altBilgi) {
            MetinStili s = stil(7.5, Hiza::Orta);
            s.kaydir = true;
            s.sigdir = false;
            o.metin(x, alt - 14, w, 14, a, s);
            x += w;
        }
        sayfa->ogeler = o.ogeler();
        o.temizle();
    };
    // Finishes the previous page before starting a new one. The first header line is 7 high, 12
    // point, centred and bold; the others are 5 high, 8.5 point and left aligned. The page number
    // is drawn right-aligned at ustKenar + 7.
    auto yeniSayfa = [&] {
        bitir();
        b.sayfalar.emplace_back();
        sayfa = &b.sayfalar.back();
        ++sayfaNo;
        y = t.duzen.ustKenar;
        for (std::size_t i = 0; i < t.basliklar.size(); ++i) {
            const bool ilk = i == 0;
            o.metin(sol, y, gen, ilk ? 7 : 5, t.basliklar[i], stil(ilk ? 12 : 8.5, ilk ? Hiza::Orta : Hiza::Sol, ilk));
            y += ilk ? 7 : 5;
        }
        o.metin(sol, t.duzen.ustKenar + 7, gen, 5, "SayfaNO: " + std::to_string(sayfaNo),
                stil(8, Hiza::Sag));
        y += 1;
        double x = sol;
        const double baslikYuk = 9, grupYuk = t.gruplar.empty() ? 0 : 4;
        MetinStili st = stil(t.punto, Hiza::Orta, true);
        st.enKucukPunto = 4;  // the headings are denser than the lines
        for (std::size_t i = 0; i < t.sutunlar.size(); ++i) {
            const Sutun& s = t.sutunlar[i];
            // Finds the group covering column i. The group's box and text are drawn once, at its
            // first column, as wide as its columns together and stopping at the last column. For
            // example, {2, 2} over widths 11 and 15 gives a box 26 wide.
            const auto g = std::find_if(t.gruplar.begin(), t.gruplar.end(),
                                        [&](const auto& g) { return i >= g.ilk && i < g.ilk + g.adet; });
            if (g != t.gruplar.end() && g->ilk == i) {
                double w = 0;
                for (std::size_t j = i; j < i + g->adet && j < t.sutunlar.size(); ++j) w += t.sutunlar[j].gen;
                o.kutu(x, y, w, grupYuk);
                o.metin(x, y, w, grupYuk, g->metin, st);
            }
            // A column without a group heading takes the group row too.
            const double ust = g == t.gruplar.end() ? y : y + grupYuk;
            // With groups present, an ungrouped column's box is 4 + 9 = 13 high and a grouped
            // one's is 9. The heading's two texts each take half of the 9 units.
            o.kutu(x, ust, s.gen, y + grupYuk + baslikYuk - ust);
            o.metin(x, y + grupYuk, s.gen, baslikYuk / 2, s.ust, st);
            o.metin(x, y + grupYuk + baslikYuk / 2, s.gen, baslikYuk / 2, s.alt, st);
            x += s.gen;
        }
        y += grupYuk + baslikYuk;
    };
    // dolgu shades the whole row width. Cells beyond the column count, or columns beyond the cell
    // count, are not drawn. Texts are inset 0.5 on each side.
    auto satirCiz = [&](const std::vector<DonerHucresi>& hucreler, std::optional<Renk> dolgu, bool cerceve) {
        if (dolgu) o.dolgu(sol, y, gen, t.satirYuk, *dolgu);
        double x = sol;
        for (std::size_t i = 0; i < t.sutunlar.size() && i < hucreler.size(); ++i) {
            const Sutun& s = t.sutunlar[i];
            const DonerHucresi& h = hucreler[i];
            if (cerceve) o.kutu(x, y, s.gen, t.satirYuk);
            if (t.ikiSatir) {
                o.metin(x + 0.5, y, s.gen - 1, t.satirYuk / 2, h.ust, stil(t.punto, s.hiza, h.kalin));
                o.metin(x + 0.5, y + t.satirYuk / 2, s.gen - 1, t.satirYuk / 2, h.alt,
                        stil(t.punto, s.hiza, h.kalin));
            } else {
                o.metin(x + 0.5, y, s.gen - 1, t.satirYuk, h.ust, stil(t.punto, s.hiza, h.kalin));
            }
            x += s.gen;
        }
        y += t.satirYuk;
    };
    yeniSayfa();
    int sayac = 0;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        // Breaks the page when the row would reach past alt - 16, keeping the footer area free.
        if (y + t.satirYuk > alt - 16) yeniSayfa();
        // Runs before drawing so the totals band after this row already includes it.
        satirEkle(i);
        // Every other row, counted from the first, is shaded light grey.
        satirCiz(satirlar[i], sayac % 2 == 0 ? std::optional<Renk>(kAcikGri) : std::nullopt, false);
        ++sayac;
        const bool son = i + 1 == satirlar.size();
        // After every bantAraligi-th row and after the last one a totals band is drawn, and a new
        // page starts unless this was the last row. For example, 40 rows with an interval of 17
        // give bands after rows 17, 34 and 40.
        if (sayac % t.bantAraligi == 0 || son) {
            if (t.toplam) {
                if (y + t.satirYuk > alt - 16) yeniSayfa();
                satirCiz(t.toplam(), std::nullopt, true);
            }
            if (!son) yeniSayfa();
        }
    }
    bitir();
    return b;
}

std::string para(const Parametreler& p, double x) { return TutarYaz(p.ParaFormati, "-", x); }
// A zero value prints as an empty cell.
std::string sayi(double x, const char* bicim = "#,##0.##") { return x == 0 ? "" : SayiBicimle(bicim, x); }
std::string donem(int ay, int yil) { return AyAdi(ay) + " / " + std::to_string(yil); }

std::string imza(const std::string& baslik, const std::string& ad, const std::string& gorev) {
    return baslik + "\n" + ad + "\n" + gorev;
}

}  // namespace

// Builds a landscape page with 21 columns, each cell holding an upper and a lower value. The
// totals band indexes its cells by column position, so it must follow the order of t.sutunlar;
// cells it leaves unset stay empty.
Belge donerBordroBelgesi(const Parametreler& p, const DonerHesabi& h) {
    const DonerSecenekleri& s = h.secenekler;
    const DonerKurum& k = h.kurum;
    DonerTablosu t;
    t.duzen.yon = Yon::Yatay;
    t.duzen.solKenar = t.duzen.sagKenar = 6;
    t.bantAraligi = kDonerSayfaSatiri;
    t.punto = 5.5;
    t.basliklar = {"DÖNER  SERMAYE  ÜCRETİ  DAĞITIM  BORDROSU",
                   "Daire Adı : " + k.daireAdi,
                   "Hastane Ortalaması :" + sayi(k.hastaneOrt) + "      Bordro Ay ve Yılı : " +
                       donem(s.ay, s.yil)};
    t.sutunlar = {{"Sıra", "NO", 7, Hiza::Orta},
                  {"ADI SOYADI", "Görevi", 30, Hiza::Sol},
                  {"Aylık Tutar", "Der-Kad", 14},
                  {"x TavKS", "= Tavan", 14},
                  {"HaHizPuOr", "TaMuGİşP", 12},
                  {"EkPuanT", "DiğerP", 10},
                  {"KadUKS", "MDÇS", 9},
                  {"AkÇG/112", "KatS/112", 11},
                  {"SMK", "SemGün", 9},
                  {"Tabip/Diğ.", "112+MD", 12},
                  {"NetPerPu", "BirPerKS", 12},
                  {"EkÖdKatS", "EkÖdeme", 14},
                  {"DSSÖ Mahs.", "DiğKurGel", 14},
                  {"EkÖd.Esas", "DiğKuruma", 15},
                  {"Matrah", "Asg.Geç.İnd", 15},
                  {"Gelir V.", "Damga V.", 13},
                  {"SGK İşv.", "SGK İşçi", 13},
                  {"İşsiz İşv", "İşsiz İşçi", 12},
                  {"Bütçeye", "İcraVs..", 13},
                  {"Ek Kesinti", "Kes.Top.", 14},
                  {"ELE GEÇEN", "", 15}};
    Satirlar satirlar;
    int no = 0;
    for (const DonerKisi& x : h.kisiler) {
        std::vector<DonerHucresi> c;
        // The guaranteed percentage under the number: beside it, it ran out of the cell.
        c.push_back({std::to_string(++no), x.garantiAltinda ? "%" + SayiBicimle("#", x.yEkOdemeOR) : ""});
        c.push_back({x.kimlik.adi + " " + x.kimlik.soyAdi, x.kimlik.gorevi});
        c.push_back({para(p, x.aylikTutar), x.derece});
        // The tavan cell is bold when the ceiling was exceeded; the extra payment cell is bold
        // when it was not.
        c.push_back({"x " + sayi(x.tavanKatS), "= " + para(p, x.tavanTutari), x.tavanAsildi});
        c.push_back({sayi(x.puanOrt), sayi(x.perPuan)});
        c.push_back({sayi(x.ekPuanTut), sayi(x.digerPuan)});
        c.push_back({sayi(x.kadUnvKatS), x.mesDisiSaat == 0 ? "" : SayiBicimle("##.#", x.mesDisiSaat) + "s"});
        c.push_back({sayi(x.akCalGun) + " / " + sayi(x.acgs112),
                     SayiBicimle("0.00", x.akCalGunKatS) + " / " + SayiBicimle("0.00", x.akCGunK112)});
        c.push_back({sayi(x.serMesKatS) + (x.akCGunK112 != 0 ? " 112 Acil" : ""), sayi(x.seminerGunu)});
        // For example, nppTabip 300 and nppDiger 200 give 500 when birinciBasamak is set, and 300
        // otherwise.
        const double ana = s.birinciBasamak ? x.nppTabip + x.nppDiger : std::max(x.nppTabip, x.nppDiger);
        c.push_back({sayi(ana), sayi(x.npp112 + x.mesDCalPu)});
        c.push_back({sayi(x.netPerPu), sayi(x.yonBirPerKat)});
        c.push_back({SayiBicimle("#0.00##", k.ekOdemeKatS), para(p, x.ekOdemeTut), !x.tavanAsildi});
        c.push_back({para(p, x.dsso + x.dssoIsvSsk + x.dssoIsvIssizlik), para(p, x.digKurGel)});
        // For a person of another institution only ekOdEsasTut is shown, in the lower half. For
        // everyone else the employer's SSK and unemployment shares are added and shown in the
        // upper half.
        if (x.digerKurum)
            c.push_back({"", para(p, x.ekOdEsasTut)});
        else
            c.push_back({para(p, x.ekOdEsasTut + x.isvSsk + x.isvIssizlik), ""});
        // Up to 2007 the month's tax refund stands here; later the allowance offset against
        // the tax, and nothing once it no longer is.
        const double asg = s.yil <= 2007 ? x.ayIadesi : AgiVar(s.yil) ? x.asgGecInd : 0.0;
        // The matrah and the net (ELE GEÇEN) stay blank for a person of another institution.
        c.push_back({x.digerKurum ? "" : para(p, x.kumulatifMatrah + x.ekOdEsasTut + x.dssoIsvSsk + x.dssoIsvIssizlik),
                     para(p, asg)});
        c.push_back({para(p, x.gelirVergisi), para(p, x.damgaVergisi)});
        c.push_back({para(p, x.isvSsk), para(p, x.isciSsk)});
        c.push_back({para(p, x.isvIssizlik), para(p, x.isciIssizlik)});
        c.push_back({para(p, x.butceyeDevir), para(p, x.kesinti10)});
        c.push_back({para(p, x.yemekUcreti), para(p, x.kesintiTop)});
        c.push_back({x.digerKurum ? "" : para(p, x.netAlacagi), "", true});
        satirlar.push_back(std::move(c));
    }
    // tp.ekle is called through satirEkle for each row. The toplam lambda captures tp and t by
    // reference, so it is valid only while tabloBelgesi runs inside this function.
    DonerToplam tp;
    t.toplam = [&] {
        std::vector<DonerHucresi> c(t.sutunlar.size());
        c[1] = {"T O P L A M ", "", true};
        c[3] = {"", para(p, tp.tavanTutari)};
        c[10] = {sayi(tp.netPerPu), ""};
        c[11] = {"", para(p, tp.ekOdemeTut)};
        c[13] = {para(p, tp.ekOdEsasIsv), para(p, tp.digerKuruma)};
        c[15] = {para(p, tp.gelirVergisi), para(p, tp.damgaVergisi)};
        c[16] = {para(p, tp.isvSsk), para(p, tp.isciSsk)};
        c[17] = {para(p, tp.isvIssizlik), para(p, tp.isciIssizlik)};
        c[18] = {para(p, tp.butceyeDevir), para(p, tp.kesinti10)};
        c[19] = {para(p, tp.yemekUcreti), para(p, tp.kesintiTop)};
        c[20] = {para(p, tp.netAlacagi), "", true};
        return c;
    };
    t.altBilgi = {"Dağıtılacak Döner Sermaye Geliri Tutarı " + para(p, k.brutTutar) + " TL. dir .",
                  imza("DÜZENLEYEN ", k.duzenMemur, k.duzMemGor),
                  imza("GERÇEKLEŞTİRME YETKİLİSİ", k.tahakMem, k.tahMemGor),
                  "...../...../ " + std::to_string(s.yil)};
    Belge b = tabloBelgesi(t, satirlar, [&](std::size_t i) { tp.ekle(h.kisiler[i]); });
    b.baski.belgeAdi = "Döner Sermaye Dağıtım Bordrosu";
    return b;
}

// Uses the default orientation with 13 columns and a group heading row.
Belge sabitOdemeBelgesi(const Parametreler& p, const DonerKurum& k, const SabitOdemeHesabi& h) {
    const SabitOdemeSecenekleri& s = h.secenekler;
    DonerTablosu t;
    t.bantAraligi = kSabitOdemeSayfaSatiri;
    t.duzen.solKenar = t.duzen.sagKenar = 7;
    t.punto = 6;
    std::string donemMetni = AyAdi(s.ay) + " / " + std::to_string(s.yil);
    // The July 2010 period gets "( 16 Günlük )" added to its header text.
    if (s.yil == 2010 && s.ay == 7) donemMetni += "   ( 16 Günlük )";
    t.basliklar = {"DÖNER SERMAYE SABİT ÖDEME BORDROSU",
                   std::string("Daire ") + "Adı:" + k.daireAdi + "    " +
                       (s.grup == SabitOdemeGrubu::Doktor ? "(Doktorlar)" : "(Tabib Dışı Personel)"),
                   donemMetni};
    t.sutunlar = {{"Sıra", "NO", 8, Hiza::Orta},
                  {"ADI SOYADI", "Görevi", 28, Hiza::Sol},
                  {"%", "", 11},
                  {"TUTARI", "", 15},
                  {"% 19,50", "% 2", 14},
                  {"SüreGelMat", " HAKEDİŞ TOPLAMI", 20},
                  {"Gelir   Verg", "DamgaVerg", 14},
                  {"%9  %11", "", 14},
                  {"% 19,50", "% 14,00", 14},
                  {"% 2 ", "% 1", 13},
                  {"İCRA", "", 12},
                  {"KESİNTİ", "TOPLAMI", 14},
                  {"NET DSSÖ", "ÜCRETİ", 15}};
    // Columns 2 and 3 share one heading, and columns 4, 7, 8 and 9 each have their own. The
    // remaining columns have none, so their heading boxes also take the group row.
    t.gruplar = {{2, 2, "Döner Sermaye Sabit Ödeme"}, {4, 1, "SGK"}, {7, 1, "MalYaş ÖlSig"},
                 {8, 1, "SGK"}, {9, 1, "İşsizlik"}};
    Satirlar satirlar;
    int no = 0;
    for (const SabitOdemeKisisi& x : h.kisiler) {
        const DssoSonucu& r = x.s;
        satirlar.push_back({{std::to_string(++no), ""},
                            {x.kimlik.adi + " " + x.kimlik.soyAdi, x.kimlik.gorevi},
                            {sayi(x.oran), ""},
                            {para(p, r.G), r.g != r.G ? "(" + para(p, r.g) + ")" : ""},
                            {para(p, r.isvSsk), para(p, r.isvIssizlik)},
                            {"(" + SayiBicimle(p.ParaFormati, r.oncekiMatrah) + ")", para(p, r.hakedis)},
                            {para(p, r.gelirVergisi), para(p, r.damgaVergisi)},
                            {para(p, r.emekli11), para(p, r.emekli9)},
                            {para(p, r.isvSsk), para(p, r.isciSsk)},
                            {para(p, r.isvIssizlik), para(p, r.isciIssizlik)},
                            {para(p, r.icra), ""},
                            {para(p, r.kesintiTop), ""},
                            {para(p, r.net), "", true}});
    }
    // tp is a DssoSonucu used as an accumulator, summed field by field in the satirEkle lambda;
    // fields that are not added keep their initial values.
    DssoSonucu tp;
    t.toplam = [&] {
        return std::vector<DonerHucresi>{{"", ""},
                                  {"T O P L A M", "", true},
                                  {"", ""},
                                  {para(p, tp.G), ""},
                                  {para(p, tp.isvSsk), para(p, tp.isvIssizlik)},
                                  {"", para(p, tp.hakedis)},
                                  {para(p, tp.gelirVergisi), para(p, tp.damgaVergisi)},
                                  {para(p, tp.emekli11 + tp.emekli9), ""},
                                  {para(p, tp.isvSsk), para(p, tp.isciSsk)},
                                  {para(p, tp.isvIssizlik), para(p, tp.isciIssizlik)},
                                  {para(p, tp.icra), ""},
                                  {para(p, tp.kesintiTop), ""},
                                  {para(p, tp.net), "", true}};
    };
    t.altBilgi = {imza("Düzenleyen", k.duzenMemur, k.duzMemGor),
                  imza("Gerçekleştirme Yetkilisi", k.tahakMem, k.tahMemGor)};
    Belge b = tabloBelgesi(t, satirlar, [&](std::size_t i) {
        const DssoSonucu& r = h.kisiler[i].s;
        auto e = [](double& a, double v) { a += v; };
        e(tp.G, r.G);
        e(tp.isvSsk, r.isvSsk);
        e(tp.isvIssizlik, r.isvIssizlik);
        e(tp.hakedis, r.hakedis);
        e(tp.gelirVergisi, r.gelirVergisi);
        e(tp.damgaVergisi, r.damgaVergisi);
        e(tp.emekli11, r.emekli11);
        e(tp.emekli9, r.emekli9);
        e(tp.isciSsk, r.isciSsk);
        e(tp.isciIssizlik, r.isciIssizlik);
        e(tp.icra, r.icra);
        e(tp.kesintiTop, r.kesintiTop);
        e(tp.net, r.net);
    });
    b.baski.belgeAdi = "Döner Sermaye Sabit Ödeme Bordrosu";
    return b;
}

std::vector<DonerBankaSatiri> donerBankaSatirlari(const DonerHesabi& h) {
    std::vector<DonerBankaSatiri> v;
    for (const DonerKisi& k : h.kisiler) {
        // The same persons are skipped in donerBankaDosyasiHazirla.
        if (k.digerKurum) continue;  // paid by the other institution
        v.push_back({k.kimlik.adi, k.kimlik.soyAdi, k.kimlik.tcKimNo, k.kimlik.iban, k.kimlik.gorevi,
                     k.netAlacagi});
    }
    return v;
}

// Reads the stored NetDSSO of the rows the group filter selects, in SiraNo, PerKodu order, taking
// IBanNO2 when bankaNo2 is set. It throws when the year's personnel table is missing.
std::vector<DonerBankaSatiri> sabitOdemeBankaSatirlari(Depo& veri, const SabitOdemeSecenekleri& s) {
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    std::vector<DonerBankaSatiri> v;
    Imlec c(veri, dosya, sabitOdemeBankaFiltresi(s), "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki())
        v.push_back({c.metin("Adi"), c.metin("SoyAdi"), c.metin("TcKimNo"),
                     c.metin(s.bankaNo2 ? "IBanNO2" : "IBanNO"), c.metin("Gorevi"), c.sayi("NetDSSO")});
    return v;
}

// Uses single-line cells 4.5 high; the total is the sum of the tutar values of the rows printed so
// far.
Belge donerBankaListesiBelgesi(const DonerKurum& k, int ay, int yil, const std::string& altBaslik,
                               const std::vector<DonerBankaSatiri>& satirlar) {
    DonerTablosu t;
    t.bantAraligi = kDonerBankaSayfaSatiri;
    t.ikiSatir = false;
    t.satirYuk = 4.5;  // 45 lines and the total band fit under the five header lines
    t.punto = 7;
    t.basliklar = {"AYLIK  BANKA  LİSTESİ", altBaslik, "Daire Adı: " + k.daireAdi,
                   "Banka Adı: " + k.bankaAdi, donem(ay, yil)};
    t.sutunlar = {{"Sıra No", "", 10, Hiza::Orta},
                  {"GÖREVİ", "", 30, Hiza::Sol},
                  {"ADI   SOYADI", "", 52, Hiza::Sol},
                  {"IBAN  BANKA  NUMARASI", "", 56, Hiza::Sol},
                  {"TOPLAM NET ALACAĞI", "", 42}};
    Satirlar s;
    int no = 0;
    for (const auto& x : satirlar)
        s.push_back({{std::to_string(++no)},
                     {x.gorevi},
                     {x.adi + "  " + x.soyAdi},
                     {x.iban},
                     {SayiBicimle("#,##0.00", x.tutar), "", true}});
    double toplam = 0;
    t.toplam = [&] {
        return std::vector<DonerHucresi>{{""}, {"T  O  P  L  A  M ", "", true}, {""}, {""},
                                         {SayiBicimle("#,##0.00", toplam), "", true}};
    };
    t.altBilgi = {imza("Düzenleyen", k.duzenMemur, k.duzMemGor),
                  imza("Gerçekleştirme Yetkilisi", k.tahakMem, k.tahMemGor),
                  imza("Sayman", k.sayman, k.saymanGor)};
    Belge b = tabloBelgesi(t, s, [&](std::size_t i) { toplam += satirlar[i].tutar; });
    b.baski.belgeAdi = "Banka Listesi " + altBaslik;
    return b;
}

// Throws when the menu key names no bank. The file name comes from the bank's layout and the firm
// code. The payment date comes from the period and the payment day of the revolving fund payroll.
DonerBankaSonucu donerBankaDosyasiHazirla(const KurumBankaBilgisi& kurum, const DonerHesabi& h,
                                          int anahtar, const Tarih& bugun) {
    const BordroCesidi cesit = BordroCesidi::DonerSermaye;
    const auto banka = bankaBul(cesit, anahtar);
    if (!banka)
        throw Hata("Döner sermaye bordrosunun banka menüsünde " + std::to_string(anahtar) +
                   " anahtarlı banka yok.");
    DonerBankaSonucu out;
    out.duzen = banka->duzen;
    out.dosyaAdi = bankaDosyaAdi(cesit, banka->duzen, kurum.FirmaKodu);
    BankaDosyasiBaglami baglam;
    baglam.bordro = cesit;
    baglam.kurum = kurum;
    baglam.bugun = bugun;
    baglam.odeme = donemOdemeTarihi(h.secenekler.yil, h.secenekler.ay, yaziciFarklari(cesit).odemeGunu);
    std::vector<BankaAlicisi> alicilar;
    for (const DonerKisi& k : h.kisiler) {
        if (k.digerKurum) continue;
        BankaAlicisi a;
        a.adi = k.kimlik.adi;
        a.soyAdi = k.kimlik.soyAdi;
        a.hesapNo = k.kimlik.hesapNo;
        a.iban = k.kimlik.iban;
        a.tcKimNo = k.kimlik.tcKimNo;
        a.tutar = k.netAlacagi;
        alicilar.push_back(std::move(a));
    }
    out.dosya = bankaDosyasiOlustur(banka->duzen, baglam, alicilar);
    return out;
}

}  // namespace qx
