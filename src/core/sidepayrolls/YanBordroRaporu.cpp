/*
 * Lays out the printouts of one computed side payroll run and its bank lists as report documents.
 * The hourly payrolls (extra lessons, duty, overtime) share one landscape layout with 31
 * hand-entry day cells per row, the supplementary payment has its own portrait layout, and each
 * bank list is a third layout. Every layout registers band callbacks on a rapor::Rapor and lets
 * r.olustur() drive them. The callbacks read the current person through a shared index that
 * veriVarMi advances. Total bands appear at page boundaries and after the last line and show
 * running totals built before layout, so each one carries all earlier pages. The public functions
 * pick the layout, read the institution row, compute each person's bank amount, split the persons
 * among the banks and merge the lists into one document.
 */
#include "sidepayrolls/YanBordroRaporu.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/GuncelHukuk.h"
#include "foundation/Hata.h"
#include "foundation/HaritaSatir.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/BordroMetinleri.h"
#include "records/KurumSatiri.h"
#include "records/MutemetKesintisi.h"
#include "report/model/MetinOlcusu.h"
#include "report/model/Rapor.h"
#include "store/Imlec.h"

namespace qx {

namespace {

using LD = long double;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::OgeListesi;
using rapor::RaporDurumu;

// Sets only size, alignment and weight; every other MetinStili field keeps its default, so callers
// set sigdir, kaydir or enKucukPunto afterwards where a cell must shrink or wrap.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

MetinStili baslikStili(double punto = 6) {
    MetinStili s = stil(punto, Hiza::Orta, true);
    s.kaydir = true;
    return s;
}

// Zero-pads a month for the signature date: 3 gives "03", 12 gives "12".
std::string iki(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Hour cells print a dash instead of "0", both in the rows and in the totals.
std::string saatYaz(int64_t s) { return s == 0 ? "-" : std::to_string(s); }

// Running totals up to and including each person, so that a total band and a page footer
// show the figures as they stand after any line whatever the order the runner calls them.
std::vector<YanToplamlar> birikimli(const YanBordroHesabi& h) {
    std::vector<YanToplamlar> v;
    v.reserve(h.kisiler.size());
    YanToplamlar t;
    for (const YanKisi& k : h.kisiler) {
        // Element i holds the sum of persons 0..i: with gross 100, 250 and 50 the stored gross
        // values are 100, 350 and 400. An empty run gives an empty vector, which the footer and
        // the summary band guard against.
        t.ekle(k, h.secenekler);
        v.push_back(t);
    }
    return v;
}

// One column of the landscape payrolls.
struct Sutun {
    // Left edge and width in millimetres, measured from the inner left edge of the page.
    double x = 0, gen = 0;
};

// Margin on all four sides of the landscape page, in millimetres.
constexpr double kKenar = 8;
constexpr double kIc = 281;       // 297 - 2 x 8
constexpr double kGunGen = 4.2;   // one day cell
constexpr double kIstisnaGen = 18;  // the minimum-wage exemption column, from 2022 on
constexpr double kSatirYuk = 6.2;  // one detail line (two half lines for paired amounts)

// Fixes every column position in the constructor and then only reads them while drawing. It holds
// references to the run, its options and the parameters, so it must not outlive them.
class SaatliBordro {
  public:
    SaatliBordro(const Parametreler& p, const YanBordroHesabi& h, const ListeAyarlari& a)
        : p_(p), h_(h), s_(h.secenekler), a_(a), top_(birikimli(h)) {
        // Columns left to right; the day cells sit after the identity columns.
        std::vector<double> genislikler;
        // Sequence number, name over duty, then a third column: the personnel number for extra
        // lessons and the "Nöbet Saatleri" caption for duty. Overtime has no third column and a
        // wider name column instead.
        switch (s_.bordro) {
            case YanBordro::EkDers: genislikler = {7, 40, 14}; break;
            case YanBordro::FazlaMesai: genislikler = {7, 50}; break;
            default: genislikler = {7, 38, 14}; break;  // duty: its "Nöbet  Saatleri" caption
        }
        double x = 0;
        for (double g : genislikler) {
            kimlik_.push_back({x, g});
            x += g;
        }
        // The day cells start right after the identity columns. For extra lessons the widths are
        // 61 + 130.2 + 89.8 = 281 mm, so the row exactly fills kIc; overtime and duty also add up
        // to 281.
        gunX_ = x;
        // From 2022 the exemption the payment used gets a column of its own before the net;
        // the day cells (empty boxes for hand entry) give up its width.
        istisnaVar_ = AsgUcretIstisnasiVar(s_.yil);
        // The 18 mm exemption column comes out of the day cells, 18/31 mm from each: 4.2 − 0.58 ≈
        // 3.62 mm. The 31 cells shrink from 130.2 to 112.2 mm, so the row still ends at 281 mm.
        gunGen_ = istisnaVar_ ? kGunGen - kIstisnaGen / 31 : kGunGen;
        x += 31 * gunGen_;
        std::vector<double> tutarlar;
        switch (s_.bordro) {
            case YanBordro::EkDers: tutarlar = {9, 9, 17, 18.8, 18, 18}; break;
            case YanBordro::FazlaMesai: tutarlar = {11, 11, 17, 18.8, 18, 18}; break;
            default: tutarlar = {11, 11, 17, 17, 17, 18.8}; break;
        }
        for (std::size_t i = 0; i < tutarlar.size(); ++i) {
            // The exemption column is inserted just before the last amount column. Index 5 (the
            // net pair, or duty's paid amount) stays last, and tutar_ keeps six entries whether or
            // not the column exists.
            if (i == 5 && istisnaVar_) {
                istisna_ = {x, kIstisnaGen};
                x += kIstisnaGen;
            }
            tutar_.push_back({x, tutarlar[i]});
            x += tutarlar[i];
        }
    }

    rapor::Belge olustur();

  private:
    std::string para(double x) const { return TutarYaz(p_.ParaFormati, "-", x); }
    // Days past the month's end, such as 30 and 31 in February, are never weekends. haftaninGunu
    // numbers Monday 0, so 5 and 6 are Saturday and Sunday.
    bool haftaSonu(int gun) const {
        if (gun > aydakiGunSayisi(s_.yil, s_.ay)) return false;
        return haftaninGunu(s_.yil, s_.ay, gun) >= 5;
    }
    void gunler(OgeListesi& c, double y, double yuk, bool numara) const;
    void sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const;
    void sutunBasligi(rapor::Bant& b) const;
    void satir(BantCizimi& c, std::size_t i) const;
    void toplamBandi(BantCizimi& c, const YanToplamlar& t) const;
    void altlik(BantCizimi& c) const;
    // A cell; with `alt` the two halves of a paired cell.
    void hucre(OgeListesi& c, const Sutun& s, double yuk, const std::string& metin,
               const MetinStili& st) const {
        // The text is inset 0.4 mm on each side so it clears the vertical grid lines.
        c.metin(s.x + 0.4, 0, s.gen - 0.8, yuk, metin, st);
    }
    void cift(OgeListesi& c, const Sutun& s, double yuk, const std::string& ust,
              const std::string& alt, const MetinStili& st) const {
        // The first value takes the upper half; every paired cell follows this upper/lower order.
        c.metin(s.x + 0.4, 0, s.gen - 0.8, yuk / 2, ust, st);
        c.metin(s.x + 0.4, yuk / 2, s.gen - 0.8, yuk / 2, alt, st);
    }

    const Parametreler& p_;
    const YanBordroHesabi& h_;
    const YanBordroSecenekleri& s_;
    const ListeAyarlari& a_;
    // Running totals from birikimli: index i serves the total band after line i and the page
    // footer after that line.
    std::vector<YanToplamlar> top_;
    // The exemption cell: stamp duty over income tax, as the tax cell beside it (stamp duty
    // alone for the duty payroll, which withholds no income tax).
    void istisnaHucresi(OgeListesi& c, double yuk, double gelir, double damga,
                        const MetinStili& st) const {
        // Does nothing in a year without the exemption, so callers need no check of their own.
        if (!istisnaVar_) return;
        if (s_.bordro == YanBordro::Nobet)
            hucre(c, istisna_, yuk, para(damga), st);
        else
            cift(c, istisna_, yuk, para(damga), para(gelir), st);
    }
    void istisnaCizgisi(OgeListesi& c, double yuk) const {
        if (istisnaVar_) c.cizgi(istisna_.x, 0, istisna_.x, yuk, 0.15);
    }

    std::vector<Sutun> kimlik_, tutar_;
    Sutun istisna_;
    // Decides at once the exemption column, its header captions, its cells and its grid line.
    bool istisnaVar_ = false;
    double gunGen_ = kGunGen;
    double gunX_ = 0;
    long sonSatir_ = -1;  // the last line placed so far
};

// Weekend days get the weekend fill and the other days of the month white. Days past the month get
// no fill, so the band behind them shows through. Every cell gets a thin box, and only the header
// passes numara to print the day numbers.
void SaatliBordro::gunler(OgeListesi& c, double y, double yuk, bool numara) const {
    for (int g = 1; g <= 31; ++g) {
        const double x = gunX_ + (g - 1) * gunGen_;
        if (haftaSonu(g))
            c.dolgu(x, y, gunGen_, yuk, kHaftaSonu);
        else if (g <= aydakiGunSayisi(s_.yil, s_.ay))
            c.dolgu(x, y, gunGen_, yuk, rapor::kBeyaz);
        c.kutu(x, y, gunGen_, yuk, 0.1);
        if (numara) c.metin(x, y, gunGen_, yuk, std::to_string(g), stil(5.5, Hiza::Orta));
    }
}

// For extra lessons, the day and night lesson indicators come first and push the coefficient line
// down 8 mm. The title sits centred, and page, department and period sit right-aligned.
void SaatliBordro::sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const {
    // Keeps two decimals and shows up to seven more when the coefficient has them.
    const std::string katSayi = SayiBicimle("###,###,###,##0.00#######", p_.KatSayi);
    double y = 0;
    if (s_.bordro == YanBordro::EkDers) {
        c.metin(0, y, 45, 4, "   Gündüz Ek Ders Göst.", stil(7));
        c.metin(45, y, 25, 4, SayiBicimle("#,##0.##", p_.GunduzEkDerGos), stil(7, Hiza::Sag, true));
        y += 4;
        c.metin(0, y, 45, 4, "   Gece       Ek Ders Göst.", stil(7));
        c.metin(45, y, 25, 4, SayiBicimle("#,##0.##", p_.GeceEkDerGos), stil(7, Hiza::Sag, true));
        y += 4;
    }
    c.metin(0, y, 45, 4, "   Temel Aylık Katsayısı", stil(7));
    c.metin(45, y, 25, 4, katSayi, stil(7, Hiza::Sag, true));
    MetinStili baslik = stil(12, Hiza::Orta, true);
    baslik.sigdir = true;
    baslik.enKucukPunto = 8;
    // The title shrinks down to 8 pt before it may overflow its 137 mm.
    c.metin(72, 2, 137, 8, yanBordroBasligi(s_), baslik);
    c.metin(211, 0, 70, 4, "Sayfa  " + std::to_string(d.sayfaNo), stil(7, Hiza::Sag));
    MetinStili daire = stil(7, Hiza::Sag);
    daire.sigdir = true;
    c.metin(181, 4, 100, 4, "Daire " + p_.DaireAdi, daire);
    c.metin(181, 8, 100, 4,
            "Ait Olduğu Ay ve Yılı  " + AyAdi(s_.ay) + " / " + std::to_string(s_.yil),
            stil(7, Hiza::Sag, true));
}

// A 4.5 mm strip of group captions sits on top, with the day numbers and amount captions below it.
// The vertical lines use the same Sutun positions as the rows, so header and rows line up.
void SaatliBordro::sutunBasligi(rapor::Bant& b) const {
    const double yuk = b.yukseklik, ust = 4.5, gunYuk = yuk - ust;
    b.dolgu(0, 0, kIc, yuk, rapor::Renk{230, 230, 230});
    b.kutu(0, 0, kIc, yuk, 0.3);
    const MetinStili h = baslikStili();
    // Identity columns.
    b.metin(kimlik_[0].x, 0, kimlik_[0].gen, yuk, "SNo", h);
    b.metin(kimlik_[1].x, 0, kimlik_[1].gen, yuk / 2, "Adı  Soyadı", h);
    b.metin(kimlik_[1].x, yuk / 2, kimlik_[1].gen, yuk / 2, "Görevi", h);
    if (s_.bordro == YanBordro::EkDers)
        b.metin(kimlik_[2].x, 0, kimlik_[2].gen, yuk, "Personel No", h);
    for (const Sutun& s : kimlik_) b.cizgi(s.x, 0, s.x, yuk, 0.15);
    // Day cells under their caption.
    const char* gunBasligi = s_.bordro == YanBordro::EkDers   ? "GÜNLÜK OKUTULAN DERS SAATLERİ"
                             : s_.bordro == YanBordro::Nobet ? "GÜNLÜK  NÖBET  SAATLERİ"
                                 : "FAZLA ÇALIŞILAN SAATLERİN GÜNLERE DAĞILIMI";
    const double gunGen = 31 * gunGen_;
    double grupX = gunX_, grupGen = gunGen;
    // Each duty row fills the third identity column with "Nöbet Saatleri", so the group caption
    // widens to span that column as well as the day cells.
    if (s_.bordro == YanBordro::Nobet) {  // the caption column belongs to the day cells
        grupX = kimlik_[2].x;
        grupGen += kimlik_[2].gen;
    }
    b.metin(grupX, 0, grupGen, ust, gunBasligi, h);
    b.cizgi(grupX, ust, gunX_ + gunGen, ust, 0.15);
    gunler(b, ust, gunYuk, true);
    // Amount columns under the payroll's caption.
    const double tx = tutar_.front().x;
    const char* grup = s_.bordro == YanBordro::EkDers   ? "EKDERS  ÜCRETİ  BORDROSU"
                       : s_.bordro == YanBordro::Nobet ? "NÖBET  ÜCRETİ  BORDROSU"
                                                       : "FAZLA MESAİ  ÜCRET  BORDROSU";
    b.metin(tx, 0, kIc - tx, ust, grup, h);
    b.cizgi(tx, ust, kIc, ust, 0.15);
    for (std::size_t i = 0; i < tutar_.size(); ++i) {
        // The hour columns of the extra lessons share one caption above them.
        const bool ortak = s_.bordro == YanBordro::EkDers && i == 1;
        b.cizgi(tutar_[i].x, ortak ? ust + gunYuk / 2 : ust, tutar_[i].x, yuk, 0.15);
    }
    if (istisnaVar_) b.cizgi(istisna_.x, ust, istisna_.x, yuk, 0.15);
    if (s_.bordro == YanBordro::EkDers)
        b.cizgi(tutar_[0].x, ust + gunYuk / 2, tutar_[2].x, ust + gunYuk / 2, 0.1);
    b.cizgi(tx, 0, tx, yuk, 0.15);
    // The amount captions are set small enough to fit their narrow columns.
    const MetinStili k = baslikStili(5.2);
    auto alt = [&](std::size_t i, const std::string& metin) {
        b.metin(tutar_[i].x, ust, tutar_[i].gen, gunYuk, metin, k);
    };
    auto altCift = [&](std::size_t i, const std::string& a, const std::string& c) {
        b.metin(tutar_[i].x, ust, tutar_[i].gen, gunYuk / 2, a, k);
        b.metin(tutar_[i].x, ust + gunYuk / 2, tutar_[i].gen, gunYuk / 2, c, k);
    };
    if (istisnaVar_) {
        if (s_.bordro == YanBordro::Nobet) {
            b.metin(istisna_.x, ust, istisna_.gen, gunYuk, "DV İstisnası", k);
        } else {
            b.metin(istisna_.x, ust, istisna_.gen, gunYuk / 2, "DV İstisnası", k);
            b.metin(istisna_.x, ust + gunYuk / 2, istisna_.gen, gunYuk / 2, "GV İstisnası", k);
        }
    }
    switch (s_.bordro) {
        case YanBordro::EkDers:
            // The shared caption spans both hour columns: tutar_[0].gen * 2 is 18 mm, the 9 mm day
            // column plus the 9 mm night column.
            b.metin(tutar_[0].x, ust, tutar_[0].gen * 2, gunYuk / 2, "Aylık Ders Saati Toplamı",
                    baslikStili(5));
            b.metin(tutar_[0].x, ust + gunYuk / 2, tutar_[0].gen, gunYuk / 2, "Gündüz", k);
            b.metin(tutar_[1].x, ust + gunYuk / 2, tutar_[1].gen, gunYuk / 2, "Gece", k);
            alt(2, " Tahakkuk Tutarı");
            alt(3, "Önceki Matrah Toplamı");
            // Stamp tax goes above income tax, the same order cift uses in the rows and the total
            // band.
            altCift(4, "Damga Vergi", "Gelir Vergisi");
            altCift(5, "Kesinti Top.", "Net ÜCRET");
            break;
        case YanBordro::FazlaMesai:
            alt(0, "Fazla Çalışma Saati");
            alt(1, "Göster-gesi");
            alt(2, " Tahakkuk Tutarı");
            alt(3, "Önceki Matrah Toplamı");
            altCift(4, "Damga Vergi", "Gelir Vergisi");
            altCift(5, "Kesinti Top.", "Net ÜCRET");
            break;
        default:
            alt(0, "Göstergesi");
            altCift(1, "Aylık Saat Toplamı", s_.icap ? "İcap" : "Nöbet");
            alt(2, " Tahakkuk Tutarı");
            // The on-call share prints as a whole percentage: for 2026, 0.4 * 100 prints as "40".
            alt(3, "İcap Tutarı %" + SayiBicimle("0", icapPayi(s_.yil) * 100));
            alt(4, "Damga Vergisi");
            alt(5, "Ödenecek Tutar");
            break;
    }
}

// Draws line i of h_.kisiler in payroll order, with printed sequence number i + 1. Odd lines get a
// light grey fill first. Then come the empty day cells, the grid lines, the identity texts and the
// amounts.
void SaatliBordro::satir(BantCizimi& c, std::size_t i) const {
    const YanKisi& k = h_.kisiler[i];
    const double yuk = c.yukseklik;
    if (i % 2 == 1) c.dolgu(0, 0, kIc, yuk, rapor::kAcikGri);
    gunler(c, 0, yuk, false);
    for (const Sutun& s : kimlik_) c.cizgi(s.x, 0, s.x, yuk, 0.15);
    for (const Sutun& s : tutar_) c.cizgi(s.x, 0, s.x, yuk, 0.15);
    istisnaCizgisi(c, yuk);
    c.cizgi(kIc, 0, kIc, yuk, 0.15);
    c.cizgi(0, yuk, kIc, yuk, 0.1);
    hucre(c, kimlik_[0], yuk, std::to_string(i + 1), stil(7, Hiza::Orta));
    const std::string ad = k.adi + " " + k.soyAdi;
    // The font size comes from the name's measured width, and sigdir shrinks it further to fit
    // half the line height.
    MetinStili adStil = stil(adPuntosu(ad), Hiza::Sol, true);
    adStil.sigdir = true;
    c.metin(kimlik_[1].x + 0.5, 0, kimlik_[1].gen - 1, yuk / 2, ad, adStil);
    MetinStili gorev = stil(6.5);
    gorev.sigdir = true;
    c.metin(kimlik_[1].x + 0.5, yuk / 2, kimlik_[1].gen - 1, yuk / 2, k.gorevi, gorev);
    if (s_.bordro == YanBordro::EkDers) hucre(c, kimlik_[2], yuk, k.personelNo, stil(6.5, Hiza::Orta));
    if (s_.bordro == YanBordro::Nobet) {
        MetinStili ns = stil(5.5, Hiza::Orta);
        ns.sigdir = true;
        ns.enKucukPunto = 4;
        hucre(c, kimlik_[2], yuk, "Nöbet  Saatleri", ns);
    }
    const MetinStili t = stil(6.5, Hiza::Sag);
    const MetinStili o = stil(6.5, Hiza::Orta);
    istisnaHucresi(c, yuk, k.gelirIstisnasi, k.damgaIstisnasi, t);
    switch (s_.bordro) {
        case YanBordro::EkDers:
            hucre(c, tutar_[0], yuk, saatYaz(k.gunduz), o);
            hucre(c, tutar_[1], yuk, saatYaz(k.gece), o);
            hucre(c, tutar_[2], yuk, para(k.brut), t);
            hucre(c, tutar_[3], yuk, para(k.oncekiMatrah), t);
            cift(c, tutar_[4], yuk, para(k.damgaVergisi), para(k.gelirVergisi), t);
            cift(c, tutar_[5], yuk, para(k.kesintiTop), para(k.net), stil(6.5, Hiza::Sag, true));
            break;
        case YanBordro::FazlaMesai:
            // The overtime row prints the gece field as its hour count, as a whole number, and the
            // indicator with up to two decimals.
            hucre(c, tutar_[0], yuk, TutarYaz("#", "-", static_cast<double>(k.gece)), o);
            hucre(c, tutar_[1], yuk, TutarYaz("#.##", "-", static_cast<double>(k.gosterge)), o);
            hucre(c, tutar_[2], yuk, para(k.brut), t);
            hucre(c, tutar_[3], yuk, para(k.oncekiMatrah), t);
            cift(c, tutar_[4], yuk, para(k.damgaVergisi), para(k.gelirVergisi), t);
            cift(c, tutar_[5], yuk, para(k.kesintiTop), para(k.net), stil(6.5, Hiza::Sag, true));
            break;
        default:
            // The duty indicator is rounded to a whole number. The hours column shows on-call
            // hours in on-call mode and gunduz otherwise, with a dash for zero.
            hucre(c, tutar_[0], yuk, saatYaz(std::llround(k.gosterge)), o);
            hucre(c, tutar_[1], yuk, saatYaz(s_.icap ? k.icapSaati : k.gunduz), o);
            hucre(c, tutar_[2], yuk, para(k.brut), t);
            hucre(c, tutar_[3], yuk, para(k.icapTutari), t);
            hucre(c, tutar_[4], yuk, para(k.damgaVergisi), t);
            hucre(c, tutar_[5], yuk, para(k.net), stil(6.5, Hiza::Sag, true));
            break;
    }
}

// Uses the same column grid as the rows. The previous-base column (index 3) stays empty for extra
// lessons and overtime, and duty leaves its indicator column empty.
void SaatliBordro::toplamBandi(BantCizimi& c, const YanToplamlar& t) const {
    const double yuk = c.yukseklik;
    c.dolgu(0, 0, kIc, yuk, rapor::Renk{225, 225, 225});
    c.kutu(0, 0, kIc, yuk, 0.3);
    for (const Sutun& s : tutar_) c.cizgi(s.x, 0, s.x, yuk, 0.15);
    istisnaCizgisi(c, yuk);
    // The caption spans everything left of the first amount column: the identity columns and the
    // day cells.
    c.metin(0, 0, tutar_.front().x, yuk, "T O P L A M ", stil(9, Hiza::Orta, true));
    MetinStili ts = stil(6.5, Hiza::Sag, true);
    ts.sigdir = true;
    const MetinStili o = stil(6.5, Hiza::Orta, true);
    istisnaHucresi(c, yuk, t.gelirIstisnasi, t.damgaIstisnasi, ts);
    switch (s_.bordro) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai:
            if (s_.bordro == YanBordro::EkDers) {
                hucre(c, tutar_[0], yuk, saatYaz(t.gunduz), o);
                hucre(c, tutar_[1], yuk, saatYaz(t.gece), o);
            } else {
                // The indicator column has no total, so it shows a dash.
                hucre(c, tutar_[0], yuk, TutarYaz("#", "-", static_cast<double>(t.saat)), o);
                hucre(c, tutar_[1], yuk, "-", o);
            }
            hucre(c, tutar_[2], yuk, para(t.brut), ts);
            // Stamp duty over income tax, as the caption and the lines above.
            cift(c, tutar_[4], yuk, para(t.damgaVergisi), para(t.gelirVergisi), ts);
            cift(c, tutar_[5], yuk, para(t.kesintiTop), para(t.net), ts);
            break;
        default:
            hucre(c, tutar_[1], yuk, saatYaz(t.saat), o);
            hucre(c, tutar_[2], yuk, para(t.brut), ts);
            hucre(c, tutar_[3], yuk, para(t.icap), ts);
            hucre(c, tutar_[4], yuk, para(t.damgaVergisi), ts);
            hucre(c, tutar_[5], yuk, para(t.net), ts);
            break;
    }
}

void SaatliBordro::altlik(BantCizimi& c) const {
    // sonSatir_ is set after each detail line, so the footer shows totals through the last line
    // placed on this page. A footer reached before any line shows zeros.
    const YanToplamlar t = sonSatir_ < 0 ? YanToplamlar{} : top_[static_cast<std::size_t>(sonSatir_)];
    const std::string ay = AyAdi(s_.ay), yil = std::to_string(s_.yil);
    const char* saatSonu = s_.bordro == YanBordro::EkDers   ? "   Saat Ek Ders Okutulmuştur."
                           : s_.bordro == YanBordro::Nobet ? "   Saat Nöbet tutulmuştur."
                               : "   Saat Fazla Mesai Çalışması Yapılmıştır.";
    const char* tutarSonu = s_.bordro == YanBordro::EkDers   ? "  Ders Ücreti  Tahakkuk  ettirilmiştir."
                            : s_.bordro == YanBordro::Nobet ? "  Nöbet Ücreti  Tahakkuk  ettirilmiştir."
                                : "  Fazla Mesai Ücreti  Tahakkuk  ettirilmiştir.";
    // The amount in words is odenecek for duty (the on-call total in on-call mode, the full total
    // otherwise) and the gross for the others.
    const double tutar = s_.bordro == YanBordro::Nobet ? t.odenecek : t.brut;
    MetinStili m = stil(7.5);
    m.kaydir = true;
    m.dikey = rapor::DikeyHiza::Ust;
    c.metin(0, 2, 120, 10,
            " Yukarıda belirtilen görevlilerce " + ay + "  " + yil + " " + " ayında Toplam   " +
                std::to_string(t.saat) + saatSonu,
            m);
    c.metin(130, 2, 151, 10,
            p_.DaireAdi + "  personeline  " + ay + "  " + yil + " " + "  Ayında  Toplam  " +
                YaziIleTutar(" TL. ", " Krş. ", tutar) + tutarSonu,
            m);
    // Two signature blocks, 70 mm wide, start at x = 40 and stand 130 mm apart.
    const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
        {"DÜZENLEYEN ", p_.DuzenMemur, p_.DuzMemGor},
        {"GERÇEKLEŞTİRME YETKİLİSİ", p_.TahakMem, p_.TahMemGor},
    };
    double x = 40;
    for (const auto& [baslik, ad, gorev] : imzalar) {
        c.metin(x, 13, 70, 4, baslik, stil(7.5, Hiza::Orta, true));
        c.metin(x, 18, 70, 4, ad, stil(7.5, Hiza::Orta));
        c.metin(x, 22, 70, 4, gorev, stil(7.5, Hiza::Orta));
        // The day is left for hand entry: month 3 of 2026 prints ".../03/2026".
        c.metin(x, 26, 70, 4, ".../" + iki(s_.ay) + "/" + yil, stil(7.5, Hiza::Orta));
        x += 130;
    }
}

// The callbacks capture the local i and n by reference. They are valid only while r.olustur() runs
// inside this method, and the finished document keeps none of them.
rapor::Belge SaatliBordro::olustur() {
    rapor::SayfaDuzeni duzen;
    duzen.yon = rapor::Yon::Yatay;
    duzen.solKenar = duzen.sagKenar = duzen.ustKenar = duzen.altKenar = kKenar;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = yanBordroBasligi(s_) + " " + AyAdi(s_.ay) + " " + std::to_string(s_.yil);
    rapor::Rapor r(duzen, baski);
    // Lines per page for the runner. The total band's page-boundary test uses the same constant,
    // so the totals fall on the last line of each page.
    r.sayfaBasinaSatir = kYanSayfaSatiri;
    r.sayfaBasligi(14).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        sayfaBasligi(c, d);
        return true;
    };
    sutunBasligi(r.sutunBasligi(14));
    // i starts at −1 and veriVarMi pre-increments it. The first check moves to person 0, the check
    // after the last person returns false, and the detail and total callbacks in between read
    // person i.
    long i = -1;
    const long n = static_cast<long>(h_.kisiler.size());
    r.veriVarMi = [&] { return ++i < n; };
    auto& d = r.detay(kSatirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        satir(c, static_cast<std::size_t>(i));
        return true;
    };
    d.sonrasinda = [&](const RaporDurumu&) { sonSatir_ = i; };
    // The total band after every 20th line and after the last.
    auto& toplam = d.cocukEkle(kSatirYuk);
    toplam.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if ((i + 1) % kYanSayfaSatiri != 0 && i + 1 != n) return false;
        toplamBandi(c, top_[static_cast<std::size_t>(i)]);
        return true;
    };
    r.sayfaAltligi(31).oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        altlik(c);
        return true;
    };
    rapor::Belge b = r.olustur();
    // Copy count and scale from the list settings go onto the finished document.
    b.baskiAyarla(a_.ListeKopyaSayisi, a_.ListeOlcegi);
    return b;
}

// The supplementary payment payroll: portrait, one line per person.
class EkOdemeBordrosu {
  public:
    // Portrait layout with a fixed nine-column grid. Like the landscape payroll, it keeps
    // references to the run and precomputes per-line running totals for its total and summary
    // bands.
    EkOdemeBordrosu(const Parametreler& p, const YanBordroHesabi& h, const ListeAyarlari& a)
        : p_(p), h_(h), a_(a), top_(birikimli(h)) {}
    rapor::Belge olustur();

  private:
    std::string para(double x) const { return TutarYaz(p_.ParaFormati, "-", x); }
    // Column edges in millimetres across the 190 mm inner width. The ten edges make nine columns,
    // column j running from kX[j] to kX[j + 1].
    static constexpr double kX[] = {0, 8, 52, 80, 96, 118, 135, 152, 170, 190};
    void izgara(OgeListesi& c, double yuk) const {
        for (double x : kX) c.cizgi(x, 0, x, yuk, 0.15);
    }
    const Parametreler& p_;
    const YanBordroHesabi& h_;
    const ListeAyarlari& a_;
    std::vector<YanToplamlar> top_;
};

rapor::Belge EkOdemeBordrosu::olustur() {
    const YanBordroSecenekleri& s = h_.secenekler;
    rapor::SayfaDuzeni duzen;  // A4 portrait, 10 mm margins: 190 mm inside
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "EK ÖDEME BORDROSU " + AyAdi(s.ay) + " " + std::to_string(s.yil);
    rapor::Rapor r(duzen, baski);
    r.sayfaBasinaSatir = kEkOdemeSayfaSatiri;
    r.sayfaBasligi(16).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        MetinStili daire = stil(8);
        daire.sigdir = true;
        c.metin(0, 0, 120, 5, "Daire " + p_.DaireAdi, daire);
        c.metin(140, 0, 50, 5, "Sayfa  " + std::to_string(d.sayfaNo), stil(8, Hiza::Sag));
        c.metin(0, 5, 190, 7, "EK ÖDEME BORDROSU", stil(13, Hiza::Orta, true));
        c.metin(110, 11, 80, 5, "Ait Olduğu Ay ve Yılı  " + AyAdi(s.ay) + " / " + std::to_string(s.yil),
                stil(8, Hiza::Sag, true));
        return true;
    };
    auto& sb = r.sutunBasligi(10);
    sb.dolgu(0, 0, 190, 10, rapor::Renk{230, 230, 230});
    sb.kutu(0, 0, 190, 10, 0.3);
    izgara(sb, 10);
    const char* basliklar[] = {"SNo",           "Adı  Soyadı",          "Görevi",
                               "Ek Ödeme Oranı%", "Brüt EK ÖDEME TUTARI", "Damga Vergisi",
                               "Sendika Kesinti", "Kesinti Toplamı",     "EK ÖDEME TUTARI"};
    // Each caption gets exactly its own column: j and j + 1 index the edges, so j stops at 8.
    for (int j = 0; j < 9; ++j)
        sb.metin(kX[j], 0, kX[j + 1] - kX[j], 10, basliklar[j], baslikStili(6.5));
    long i = -1;
    const long n = static_cast<long>(h_.kisiler.size());
    r.veriVarMi = [&] { return ++i < n; };
    auto& d = r.detay(5);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const YanKisi& k = h_.kisiler[static_cast<std::size_t>(i)];
        if (i % 2 == 1) c.dolgu(0, 0, 190, 5, rapor::kAcikGri);
        izgara(c, 5);
        c.cizgi(0, 5, 190, 5, 0.1);
        c.metin(kX[0], 0, kX[1] - kX[0], 5, std::to_string(i + 1), stil(7, Hiza::Orta));
        const std::string ad = k.adi + " " + k.soyAdi;
        // 8 pt; 7 pt above 135 pixels, 6 pt above 150.
        const double gen = adGenisligi(ad);
        MetinStili as = stil(gen > 150 ? 6 : gen > 135 ? 7 : 8, Hiza::Sol, true);
        as.sigdir = true;
        c.metin(kX[1] + 0.5, 0, kX[2] - kX[1] - 1, 5, ad, as);
        MetinStili g = stil(7);
        g.sigdir = true;
        c.metin(kX[2] + 0.5, 0, kX[3] - kX[2] - 1, 5, k.gorevi, g);
        const MetinStili t = stil(7, Hiza::Sag);
        // The rate prints after a percent sign with up to two decimals.
        c.metin(kX[3], 0, kX[4] - kX[3] - 0.8, 5, TutarYaz("% ###.##", "-", k.ekOdemeOrani), t);
        // The five amounts fill columns 4 to 8 in this order; the last one, the net, is bold.
        const double tutarlar[] = {k.brut, k.damgaVergisi, k.sendikaAidati, k.kesintiTop, k.net};
        for (int j = 0; j < 5; ++j)
            c.metin(kX[4 + j], 0, kX[5 + j] - kX[4 + j] - 0.8, 5, para(tutarlar[j]),
                    j == 4 ? stil(7, Hiza::Sag, true) : t);
        return true;
    };
    auto& toplam = d.cocukEkle(6);
    toplam.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if ((i + 1) % kEkOdemeSayfaSatiri != 0 && i + 1 != n) return false;
        const YanToplamlar& t = top_[static_cast<std::size_t>(i)];
        c.dolgu(0, 0, 190, 6, rapor::Renk{225, 225, 225});
        c.kutu(0, 0, 190, 6, 0.3);
        // Only the amount columns get dividers; the "T O P L A M" caption spans the first four
        // columns.
        for (int j = 4; j < 9; ++j) c.cizgi(kX[j], 0, kX[j], 6, 0.15);
        c.metin(0, 0, kX[4], 6, "T O P L A M ", stil(9, Hiza::Orta, true));
        const double tutarlar[] = {t.brut, t.damgaVergisi, t.sendikaAidati, t.kesintiTop, t.net};
        MetinStili ts = stil(7, Hiza::Sag, true);
        ts.sigdir = true;
        for (int j = 0; j < 5; ++j)
            c.metin(kX[4 + j], 0, kX[5 + j] - kX[4 + j] - 0.8, 6, para(tutarlar[j]), ts);
        return true;
    };
    // The closing band after the last page writes the whole run's gross in words and the two
    // signatures. An empty run writes zero, because top_ is then empty.
    r.ozet(40).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const double brut = top_.empty() ? 0.0 : top_.back().brut;
        MetinStili m = stil(8);
        m.kaydir = true;
        c.metin(0, 3, 190, 10,
                p_.DaireAdi + "  personeline  " + AyAdi(s.ay) + "  " + std::to_string(s.yil) + " " +
                    "  Ayında  Toplam  " + YaziIleTutar(" TL. ", " Krş. ", brut) +
                    "  Ek Ödeme Tahakkuk  ettirilmiştir.",
                m);
        const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
            {"DÜZENLEYEN ", p_.DuzenMemur, p_.DuzMemGor},
            {"GERÇEKLEŞTİRME YETKİLİSİ", p_.TahakMem, p_.TahMemGor},
        };
        // Two 70 mm signature blocks start at x = 10, 100 mm apart.
        double x = 10;
        for (const auto& [baslik, ad, gorev] : imzalar) {
            c.metin(x, 16, 70, 4, baslik, stil(8, Hiza::Orta, true));
            c.metin(x, 21, 70, 4, ad, stil(8, Hiza::Orta));
            c.metin(x, 25, 70, 4, gorev, stil(8, Hiza::Orta));
            c.metin(x, 30, 70, 4, ".../" + iki(s.ay) + "/" + std::to_string(s.yil),
                    stil(8, Hiza::Orta));
            x += 100;
        }
        return true;
    };
    rapor::Belge b = r.olustur();
    b.baskiAyarla(a_.ListeKopyaSayisi, a_.ListeOlcegi);
    return b;
}

// ---- Bank lists ---------------------------------------------------------------------------

constexpr double kBSira = 0, kBGorev = 9, kBAd = 36, kBIban = 86, kBTutar = 132, kBKesinti = 152,
                 kBNet = 170, kBSon = 190;
// One line of the bank list: 45 of them and the total band with its signatures fill a page.
constexpr double kBSatir = 4.5;

// Lays out one bank list for a set of persons of a run. It holds pointers into the run's person
// vector, so the run must outlive it.
class YanListe {
  public:
    YanListe(const Parametreler& p, const YanKurumBilgisi& k, const YanBordroSecenekleri& s,
             const ListeAyarlari& a, bool kesintiDus, std::string bankaAdi,
             std::vector<const YanKisi*> kisiler)
        : p_(p), k_(k), s_(s), a_(a), kesintiDus_(kesintiDus), bankaAdi_(std::move(bankaAdi)),
          kisiler_(std::move(kisiler)) {}
    YanBankaListesi olustur(char harf);

  private:
    std::string para(double x) const { return TutarYaz(p_.ParaFormati, "-", x); }
    // Draws a vertical line at each of the eight column edges, sequence number through the right
    // border.
    static void izgara(OgeListesi& c, double yuk) {
        for (double x : {kBSira, kBGorev, kBAd, kBIban, kBTutar, kBKesinti, kBNet, kBSon})
            c.cizgi(x, 0, x, yuk, 0.15);
    }
    const Parametreler& p_;
    const YanKurumBilgisi& k_;
    const YanBordroSecenekleri& s_;
    const ListeAyarlari& a_;
    bool kesintiDus_;
    std::string bankaAdi_;
    std::vector<const YanKisi*> kisiler_;
};

const char* altBaslik(const YanBordroSecenekleri& s) {
    switch (s.bordro) {
        case YanBordro::EkDers: return "Ek Ders Ücretlerine Ait";
        case YanBordro::Nobet: return s.icap ? " İcap Nöbeti Ücretlerine Ait " : " Nöbet Ücretlerine Ait ";
        case YanBordro::FazlaMesai: return "Fazla Mesai Ücretlerine Ait";
        case YanBordro::EkOdeme: return "Ek Ödemeye Ait ";
    }
    return "";
}

const char* tutarBasligi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return "EkDers Ücreti ALACAĞI";
        case YanBordro::Nobet: return "Nöbet Ücreti ALACAĞI";
        case YanBordro::FazlaMesai: return "Fazla Mesai Ücreti ALACAĞI";
        case YanBordro::EkOdeme: return " Ek Ödeme ALACAĞI";
    }
    return "";
}

// Returns the document together with the bank letter (0 when one list holds the whole run), the
// bank name, the person count and the three totals of the last line.
YanBankaListesi YanListe::olustur(char harf) {
    rapor::SayfaDuzeni duzen;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = std::string("Banka Listesi ") + yanBordroAdi(s_.bordro) + " " + AyAdi(s_.ay) +
                     " " + std::to_string(s_.yil);
    rapor::Rapor r(duzen, baski);
    r.sayfaBasinaSatir = kYanBankaSayfaSatiri;
    r.sayfaBasligi(24).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        c.metin(0, 0, 190, 7, "AYLIK  BANKA  LİSTESİ", stil(13, Hiza::Orta, true));
        c.metin(0, 7, 190, 5, altBaslik(s_), stil(9, Hiza::Orta, true));
        c.metin(0, 13, 12, 4.5, "Daire ", stil(8, Hiza::Sol, true));
        c.metin(12, 13, 10, 4.5, "Adı:", stil(8, Hiza::Sol, true));
        c.metin(22, 13, 120, 4.5, k_.DaireAdi, stil(8));
        c.metin(0, 17.5, 12, 4.5, "Banka", stil(8, Hiza::Sol, true));
        c.metin(12, 17.5, 10, 4.5, "Adı:", stil(8, Hiza::Sol, true));
        c.metin(22, 17.5, 120, 4.5, bankaAdi_, stil(8));
        c.metin(140, 13, 50, 4.5, AyAdi(s_.ay) + " / " + std::to_string(s_.yil), stil(8, Hiza::Sag, true));
        c.metin(140, 17.5, 50, 4.5, "SayfaNO: " + std::to_string(d.sayfaNo), stil(7, Hiza::Sag));
        return true;
    };
    auto& sb = r.sutunBasligi(8);
    sb.dolgu(0, 0, kBSon, 8, rapor::Renk{225, 225, 225});
    sb.kutu(0, 0, kBSon, 8, 0.3);
    izgara(sb, 8);
    const MetinStili h = baslikStili(6.5);
    sb.metin(kBSira, 0, kBGorev - kBSira, 8, "Sıra No", h);
    sb.metin(kBGorev, 0, kBAd - kBGorev, 8, "GÖREVİ", h);
    sb.metin(kBAd, 0, kBIban - kBAd, 8, "ADI   SOYADI", h);
    sb.metin(kBIban, 0, kBTutar - kBIban, 8, "IBAN  BANKA  NUMARASI", h);
    sb.metin(kBTutar, 0, kBKesinti - kBTutar, 8, tutarBasligi(s_.bordro), h);
    // The deduction caption and the per-line deductions appear only with KesintileriGos. The total
    // band prints the deduction total either way.
    if (p_.KesintileriGos) sb.metin(kBKesinti, 0, kBNet - kBKesinti, 8, " KESİNTİ TUTARI", h);
    sb.metin(kBNet, 0, kBSon - kBNet, 8, "TOPLAM NET ALACAĞI", h);

    std::vector<YanBankaTutari> tutarlar;
    // The duty list applies no deduction.
    const bool kesinti = kesintiDus_ && s_.bordro != YanBordro::Nobet;
    for (const YanKisi* k : kisiler_) tutarlar.push_back(yanBankaTutari(p_, *k, kesinti));
    long i = -1;
    const long n = static_cast<long>(kisiler_.size());
    double tutarT = 0, kesintiT = 0, netT = 0;
    std::vector<std::array<double, 3>> birikim;
    // Running sums per line, added in long double and stored back as double. birikim[i] feeds the
    // total band after line i, and the final sums become the list's totals.
    for (const auto& t : tutarlar) {
        tutarT = static_cast<double>(LD(tutarT) + t.tutar);
        kesintiT = static_cast<double>(LD(kesintiT) + t.kesinti);
        netT = static_cast<double>(LD(netT) + t.net());
        birikim.push_back({tutarT, kesintiT, netT});
    }
    r.veriVarMi = [&] { return ++i < n; };
    auto& d = r.detay(kBSatir);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const YanKisi& k = *kisiler_[static_cast<std::size_t>(i)];
        const YanBankaTutari& t = tutarlar[static_cast<std::size_t>(i)];
        izgara(c, kBSatir);
        c.cizgi(0, kBSatir, kBSon, kBSatir, 0.1);
        c.metin(kBSira, 0, kBGorev - kBSira, kBSatir, std::to_string(i + 1), stil(7, Hiza::Orta));
        MetinStili g = stil(7);
        g.sigdir = true;
        c.metin(kBGorev + 0.6, 0, kBAd - kBGorev - 1, kBSatir, k.gorevi, g);
        c.metin(kBAd + 0.6, 0, kBIban - kBAd - 1, kBSatir, k.adi + "  " + k.soyAdi, g);
        c.metin(kBIban + 0.6, 0, kBTutar - kBIban - 1, kBSatir, k.iban, g);
        const MetinStili ts = stil(7, Hiza::Sag);
        c.metin(kBTutar, 0, kBKesinti - kBTutar - 0.8, kBSatir, para(t.tutar), ts);
        if (p_.KesintileriGos)
            c.metin(kBKesinti, 0, kBNet - kBKesinti - 0.8, kBSatir, para(t.kesinti), ts);
        c.metin(kBNet, 0, kBSon - kBNet - 0.8, kBSatir, para(t.net()), stil(7, Hiza::Sag, true));
        return true;
    };
    // The band is 36 mm: a 6 mm grey strip of totals, then the signature names below. It is drawn
    // only at a page boundary or after the final line.
    auto& toplam = d.cocukEkle(36);
    toplam.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if ((i + 1) % kYanBankaSayfaSatiri != 0 && i + 1 != n) return false;
        const auto& b = birikim[static_cast<std::size_t>(i)];
        c.dolgu(0, 0, kBSon, 6, rapor::Renk{235, 235, 235});
        c.kutu(0, 0, kBSon, 6, 0.3);
        for (double x : {kBTutar, kBKesinti, kBNet}) c.cizgi(x, 0, x, 6, 0.15);
        c.metin(0, 0, kBTutar, 6, "T  O  P  L  A  M ", stil(9, Hiza::Orta, true));
        MetinStili ts = stil(7.5, Hiza::Sag, true);
        ts.sigdir = true;
        c.metin(kBTutar, 0, kBKesinti - kBTutar - 0.8, 6, para(b[0]), ts);
        c.metin(kBKesinti, 0, kBNet - kBKesinti - 0.8, 6, para(b[1]), ts);
        c.metin(kBNet, 0, kBSon - kBNet - 0.8, 6, para(b[2]), ts);
        const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
            {"Düzenleyen", k_.DuzenMemur, k_.DuzMemGor},
            {"Gerçekleştirme Yetkilisi", k_.TahakMem, k_.TahMemGor},
            {"Sayman", k_.Sayman, k_.SaymanGor},
        };
        // Three 63 mm blocks stepped 63.5 mm apart end exactly at 190 mm.
        double x = 0;
        for (const auto& [baslik, ad, gorev] : imzalar) {
            c.metin(x, 10, 63, 4, baslik, stil(8, Hiza::Orta, true));
            c.metin(x, 22, 63, 4, ad, stil(8, Hiza::Orta));
            c.metin(x, 26, 63, 4, gorev, stil(8, Hiza::Orta));
            x += 63.5;
        }
        return true;
    };
    YanBankaListesi l;
    l.harf = harf;
    l.bankaAdi = bankaAdi_;
    l.belge = r.olustur();
    l.belge.baskiAyarla(a_.ListeKopyaSayisi, a_.ListeOlcegi);
    l.kisiSayisi = n;
    l.tutarToplami = tutarT;
    l.kesintiToplami = kesintiT;
    l.netToplami = netT;
    return l;
}

}  // namespace

// Extra lessons and overtime share the list name "EkDers"; each of the other payrolls has its own.
const char* yanListeAdi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai: return "EkDers";
        case YanBordro::Nobet: return "Nobet";
        case YanBordro::EkOdeme: return "EkOdeme";
    }
    return "";
}

const char* yanListeBasligi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return "Ek Ders Bordrosu ";
        case YanBordro::Nobet: return "Nöbet Bordrosu ";
        case YanBordro::FazlaMesai: return "Fazla Mesai Bordrosu ";
        case YanBordro::EkOdeme: return "Ek Ödeme Bordrosu ";
    }
    return "";
}

std::string yanBordroBasligi(const YanBordroSecenekleri& s) {
    switch (s.bordro) {
        case YanBordro::EkDers: return "EKDERS  ÜCRETLERİ  TAHAKKUK  ÇİZELGESİ  ve  EKDERS  BORDROSU";
        case YanBordro::Nobet:
            return s.icap ? "İCAP  NÖBET  ÜCRETLERİ  BORDROSU" : "NÖBET  ÜCRETLERİ  BORDROSU";
        case YanBordro::FazlaMesai: return "FAZLA MESAİ ÜCRET BORDROSU";
        case YanBordro::EkOdeme: return "EK ÖDEME BORDROSU";
    }
    return "";
}

int haftaninGunu(int yil, int ay, int gun) {
    // Day 0 of the date numbering is a Thursday.
    const long n = Tarih{yil, ay, gun}.gunNumarasi();
    // With day 0 a Thursday, (n + 3) % 7 numbers Monday as 0: n = 0 gives 3, and n = 2, a
    // Saturday, gives 5. The outer + 7 and % 7 bring a negative remainder, for dates before day 0,
    // back into 0..6.
    return static_cast<int>(((n + 3) % 7 + 7) % 7);
}

rapor::Belge yanBordroBelgesi(const Parametreler& p, const YanBordroHesabi& h, const ListeAyarlari& a) {
    // The supplementary payment has its own portrait layout; the three hourly payrolls share the
    // landscape one.
    if (h.secenekler.bordro == YanBordro::EkOdeme) return EkOdemeBordrosu(p, h, a).olustur();
    return SaatliBordro(p, h, a).olustur();
}

// Reads the institution row's names, signatories and bank settings. All six bank names, BankaA to
// BankaF, are read whatever BankaSayisi says.
YanKurumBilgisi yanKurumBilgisiOku(Depo& bordro, const std::string& kurumKlasoru) {
    const auto satir = kurumSatiriniAc(bordro, kurumKlasoru);
    const Imlec& c = *satir;
    YanKurumBilgisi k;
    k.DaireAdi = c.metin("DaireAdi");
    k.BankaAdi = c.metin("BankaAdi");
    k.DuzenMemur = c.metin("DuzenMemur");
    k.DuzMemGor = c.metin("DuzMemGor");
    k.TahakMem = c.metin("TahakMem");
    k.TahMemGor = c.metin("TahMemGor");
    k.Sayman = c.metin("Sayman");
    k.SaymanGor = c.metin("SaymanGor");
    k.BankaSayisi = static_cast<int>(c.tamsayi("BankaSayisi"));
    for (int i = 0; i < 6; ++i)
        k.Banka[static_cast<std::size_t>(i)] = c.metin(std::string("Banka") + char('A' + i));
    return k;
}

YanBankaTutari yanBankaTutari(const Parametreler& p, const YanKisi& k, bool kesintiDus) {
    YanBankaTutari t;
    // The bank amount starts as the person's net; without a deduction the kesinti field keeps its
    // default.
    t.tutar = k.net;
    // Only on request, and never the medicine and co-payment amounts (Kesinti6, Kesinti7)
    // the salary has already taken.
    if (!kesintiDus || !p.KesintileriGos) return t;
    HaritaSatir kesintiler;
    // The deductions are recomputed from the stored Kesinti1..8, with indices 5 and 6 forced to 0.
    for (std::size_t i = 0; i < 8; ++i)
        kesintiler.yaz("Kesinti" + std::to_string(i + 1), Deger(i == 5 || i == 6 ? 0.0 : k.kesintiler[i]));
    // The deduction never exceeds the amount being paid: with net 500 and a computed deduction of
    // 650, the list deducts 500.
    t.kesinti = std::min(t.tutar, MutemetKesintisi(true, t.tutar, p, kesintiler));
    return t;
}

YanBankaListeleri yanBankaListeleriHazirla(const Parametreler& p, const YanKurumBilgisi& kurum,
                                           const YanBordroHesabi& h, const ListeAyarlari& a,
                                           bool kesintiDus) {
    YanBankaListeleri sonuc;
    const YanBordroSecenekleri& s = h.secenekler;
    // With fewer than two banks, or for duty, one list holds every person, under the institution's
    // bank name and letter 0. An empty run gives no list at all.
    if (kurum.BankaSayisi < 2 || s.bordro == YanBordro::Nobet) {
        std::vector<const YanKisi*> v;
        for (const YanKisi& k : h.kisiler) v.push_back(&k);
        if (!v.empty())
            sonuc.listeler.push_back(
                YanListe(p, kurum, s, a, kesintiDus, kurum.BankaAdi, std::move(v)).olustur(0));
        return sonuc;
    }
    // At most six banks are used, letters A to F, because the institution row stores six bank
    // names.
    const int sayi = std::min(kurum.BankaSayisi, 6);
    for (const YanKisi& k : h.kisiler) {
        // Example with BankaSayisi 3: only A, B and C are valid. A person with "D", an empty
        // letter or "AB" is named in bankasizlar and appears on no list.
        const bool tanimli = k.bankaHarfi.size() == 1 && k.bankaHarfi[0] >= 'A' && k.bankaHarfi[0] < 'A' + sayi;
        if (!tanimli) sonuc.bankasizlar.push_back(k.adi + " " + k.soyAdi);
    }
    for (int i = 0; i < sayi; ++i) {
        const char harf = static_cast<char>('A' + i);
        std::vector<const YanKisi*> v;
        for (const YanKisi& k : h.kisiler)
            if (k.bankaHarfi.size() == 1 && k.bankaHarfi[0] == harf) v.push_back(&k);
        // A bank no person uses gets no list and no pages.
        if (v.empty()) continue;
        sonuc.listeler.push_back(YanListe(p, kurum, s, a, kesintiDus,
                                          kurum.Banka[static_cast<std::size_t>(i)], std::move(v))
                                     .olustur(harf));
    }
    return sonuc;
}

// Stores the payroll's payment order text in the institution row's Aciklama. A payroll whose text
// is empty leaves the row untouched.
void yanOdemeEmriAciklamasiYaz(Depo& bordro, const std::string& kurumKlasoru, YanBordro b) {
    const char* metin = yanOdemeEmriAciklamasi(b);
    if (!*metin) return;
    const auto satir = kurumSatiriniAc(bordro, kurumKlasoru);
    // The row is put into edit mode before writing and saved afterwards; the write is not kept
    // without kaydet.
    satir->duzenle();
    satir->yaz("Aciklama", Deger(std::string(metin)));
    satir->kaydet();
}

// Appends every list's pages in order under the first list's page layout and print settings. With
// no lists the result is an empty document.
rapor::Belge yanBankaListeleriniBirlestir(const YanBankaListeleri& l) {
    rapor::Belge b;
    if (l.listeler.empty()) return b;
    b.duzen = l.listeler.front().belge.duzen;
    b.baski = l.listeler.front().belge.baski;
    for (const YanBankaListesi& x : l.listeler)
        b.sayfalar.insert(b.sayfalar.end(), x.belge.sayfalar.begin(), x.belge.sayfalar.end());
    return b;
}

}  // namespace qx
