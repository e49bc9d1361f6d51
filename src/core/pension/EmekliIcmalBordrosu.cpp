/*
 * Builds the yearly pension-contribution summary payroll as a paginated report document. A worker
 * object first reads every deduction record of the year into per-person series, and turns the
 * chosen personnel rows into person blocks. It then totals the blocks to pick one amount format
 * before any page is drawn. The report engine pulls persons one at a time through veriVarMi, draws
 * each block in the detail band and afterwards adds it to running totals, which the next page's
 * column header and every page foot show. The free functions compute the base salary, the series
 * captions, the institution row and the list's signature flags, and check the month before a run.
 */
#include "pension/EmekliIcmalBordrosu.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "report/model/Rapor.h"
#include "settings/Parametreler.h"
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

// ---- The page grid (landscape A4, millimetres from the left margin / a band's top) ----
constexpr double kKenar = 8;
// Usable width: the landscape A4 width minus the two 8 mm side margins that calistir sets on the
// page layout.
constexpr double kGenislik = 281;  // 297 - 2 x 8
// Height of one text line in a person block; the block height and the series rows are multiples of
// it.
constexpr double kSatir = 3.2;

// Identity columns of a person's first line.
struct Sutun {
    // x is the column's left edge from the margin and gen its width, in millimetres; each column
    // starts where the previous one ends (0+8=8, 8+21=29, ...), and kZam ends at 213+68=281, the
    // full width.
    double x, gen;
    const char* baslik;
};
constexpr Sutun kSira{0, 8, "Sıra NO"};
constexpr Sutun kSicil{8, 21, "Emekli Sicil No"};
constexpr Sutun kAd{29, 42, "Adı  Soyadı"};
constexpr Sutun kGorev{71, 28, "Görev Ünvanı"};
constexpr Sutun kTahsil{99, 26, "Tahsil Durumu"};
constexpr Sutun kEsas{125, 23, "Emekli Kesen.Esas Aylık"};
constexpr Sutun kTerfi{148, 18, "Yükselme Tarihi  "};
constexpr Sutun kDerece{166, 10, "Derece"};
constexpr Sutun kKademe{176, 10, "Kademe "};
constexpr Sutun kEkGos{186, 15, "EkGösterge "};
constexpr Sutun kHizmet{201, 12, "Hizmet Yılı"};
constexpr Sutun kZam{213, 68, "Fiili ve İtibari  Hizmet zamları  Süre ve Tutarları"};
// Walked in this order both for the header captions and for the block separators; a column at x 0
// gets no separator because the box edge already stands there.
constexpr Sutun kKimlikSutunlari[] = {kSira,  kSicil,  kAd,     kGorev, kTahsil, kEsas,
                                      kTerfi, kDerece, kKademe, kEkGos, kHizmet, kZam};

// The month grid: a caption column, twelve months, the year.
constexpr double kEtiketGen = 42;
constexpr double kToplamGen = 25.4;
// Each month takes an equal share of what the caption and year columns leave: (281 - 42 - 25.4) /
// 12 = 17.8 mm.
constexpr double kAyGen = (kGenislik - kEtiketGen - kToplamGen) / 12.0;
constexpr double ayX(int m) { return kEtiketGen + m * kAyGen; }  // m 0..11; 12: the year
// Equal to ayX(12): 42 + 12 x 17.8 = 255.6, so the year column runs to 255.6 + 25.4 = 281.
constexpr double kToplamX = kEtiketGen + 12 * kAyGen;

constexpr double kSayfaBasligiYuk = 19;
constexpr double kKimlikBasligiYuk = 7;
// A 3.5 mm row of month names under the 7 mm identity captions, 10.5 mm in all; on later pages
// sutunBasligi raises the band by kNakliYuk.
constexpr double kSutunBasligiYuk = kKimlikBasligiYuk + 3.5;
constexpr double kNakliYuk = 3.5;              // the carried-forward row of pages after the first
// 6 x 3.2 + 0.6 = 19.8 mm per person, leaving 0.6 mm under the last series row.
constexpr double kKisiYuk = 6 * kSatir + 0.6;  // two identity lines, four series
// Sized for the six-line totals table, the signature lines starting 2 mm below it, and the foot
// message on its last 3.5 mm.
constexpr double kAltlikYuk = 35;

// Row order of the series in every block and in the totals; serilerSatirlari indexes this array by
// row number 0..3.
constexpr KesenekSerisi kSeriler[] = {KesenekSerisi::Devlet, KesenekSerisi::Kendi,
                                      KesenekSerisi::Borclanma, KesenekSerisi::ParaCezasi};

// Builds a text style from size, alignment and weight; the other fields keep their defaults.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

// Like stil, with sigdir set and enKucukPunto 4; used for every cell whose text length varies,
// such as names, amounts and institution fields.
MetinStili sigan(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s = stil(punto, hiza, kalin);
    s.sigdir = true;
    s.enKucukPunto = 4;
    return s;
}

// Used for counts held as numbers in the table: grade, step, extra indicator, seniority, and
// service months and days.
std::string tamsayiMetni(double x) { return SayiBicimle("", x); }

// What one person's block shows, read ahead so that the amount format can be chosen from the
// year's grand total before the first page.
struct KisiBlogu {
    // Texts are formatted while reading, so kisi only places them.
    std::string sicil, ad, gorev, tahsil, terfiTar, derece, kademe, ekGos, hizmet;
    double esasAylik = 0;
    std::string fiAy, fiGun, itAy, itGun;
    double fiHizZam = 0, itHizZam = 0;
    // The person's four series with month amounts and year totals, copied from the deduction
    // records keyed by PerKodu.
    KesenekSerileri seriler;
};

// Keeps its inputs by reference, so the caller's store, parameters, institution data and options
// must outlive calistir; sira_, kisiler_ and the running totals are not reset, so one object
// serves one run.
class Calisma {
  public:
    Calisma(Depo& veri, const Parametreler& p, const KurumBilgisi& k, int yil,
            const EmekliIcmalSecenekleri& s)
        : veri_(veri), p_(p), k_(k), yil_(yil), s_(s) {}

    EmekliIcmalSonucu calistir();

  private:
    // Uses bicim_, which calistir sets before the report starts, so every band prints with the
    // same format.
    std::string tutar(double x) const { return TutarYaz(bicim_, "-", x); }
    void oku();
    void sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const;
    void sutunBasligi(BantCizimi& c, const RaporDurumu& d) const;
    void serilerSatirlari(BantCizimi& c, double y, const KesenekSerileri& t, bool kalin,
                          bool genelSatiri) const;
    void kisi(BantCizimi& c, const KisiBlogu& b, long sira) const;
    void altlik(BantCizimi& c, const RaporDurumu& d) const;

    Depo& veri_;
    const Parametreler& p_;
    const KurumBilgisi& k_;
    int yil_;
    const EmekliIcmalSecenekleri& s_;

    // Filled by oku in personnel-table order; the detail band callbacks index it by sira_.
    std::vector<KisiBlogu> kisiler_;
    // True when at least one row matched the J filter; returned as seciliPersonel.
    bool secili_ = false;
    std::string bicim_;
    // Starts at -1 because veriVarMi increments before testing, so its first call moves to record
    // 0.
    long sira_ = -1;  // the record the bands are on
    // Series of every person drawn so far; sutunBasligi shows it as the carried-forward row and
    // altlik as the page or grand total.
    KesenekSerileri yuruyen_;
    // Running sums of the two service-increment amounts, kept in long double and printed in the
    // foot.
    LD fiYuruyen_ = 0, itYuruyen_ = 0;
};

// Reads the year in two passes: one query collects every deduction row into per-person series,
// then a cursor over the personnel table builds the blocks of the persons chosen. Throws Hata
// naming the folder when either table is missing.
void Calisma::oku() {
    const std::string per = PersonelDosyaAdi(yil_);
    if (!veri_.varMi(per))
        throw Hata("\"" + per + "\" personel tablosu bulunamadı: " + veri_.klasor().string());
    if (!veri_.varMi("Kesinti.DB"))
        throw Hata("\"Kesinti.DB\" tablosu bulunamadı: " + veri_.klasor().string());

    // Every record of the year, read once.
    std::string sutunlar;
    // Appends the twelve month columns, month 1 to 12, after Kodu and KesintiTuru.
    for (int ay = 1; ay <= 12; ++ay) sutunlar += ", K." + AyAlanAdi(ay);
    const SorguSonucu r = veri_.sorgu(
        "SELECT K.Kodu, K.KesintiTuru" + sutunlar + " FROM \"Kesinti.DB\" K WHERE K.Yil = :Yil",
        {{":Yil", Deger(yil_)}});
    // Rows sharing a Kodu feed one entry; ekle receives each row's type text and its twelve month
    // amounts.
    std::unordered_map<int64_t, KesenekSerileri> kayitlar;
    const int kodu = r.sutun("Kodu"), tur = r.sutun("KesintiTuru");
    std::array<int, 12> ayS{};
    // Month column positions are looked up once by name, so the row loop indexes by number.
    for (int ay = 1; ay <= 12; ++ay) ayS[static_cast<std::size_t>(ay - 1)] = r.sutun(AyAlanAdi(ay));
    for (const auto& satir : r.satirlar) {
        AyTutarlari a{};
        for (std::size_t m = 0; m < 12; ++m) a[m] = satir[static_cast<std::size_t>(ayS[m])].sayi();
        kayitlar[satir[static_cast<std::size_t>(kodu)].tamsayi()].ekle(
            satir[static_cast<std::size_t>(tur)].metin(), a);
    }

    // The persons marked "J", or every row when nobody is marked.
    Imlec c(veri_, per, "TerfiOzeti = 'J*' ", "SiraNo, PerKodu");
    // When no row matches the J filter, the filter is cleared and the cursor walks the whole
    // table, still ordered by SiraNo then PerKodu.
    secili_ = !c.bosMu();
    if (!secili_) c.filtreKoy("");
    // A key the table holds on two rows is reported once, as the totals screen counts it.
    std::unordered_set<int64_t> basilan;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const int64_t perKodu = c.tamsayi("PerKodu");
        auto it = kayitlar.find(perKodu);
        // A person with no deduction record, or whose series hold no amount, is skipped and takes
        // no sequence number.
        if (it == kayitlar.end() || !it->second.tutarVarMi()) continue;
        // insert reports false for a key already seen, so only the key's first row in SiraNo order
        // is printed.
        if (!basilan.insert(perKodu).second) continue;
        KisiBlogu b;
        b.seriler = it->second;
        b.sicil = c.metin("EmSicNo");
        b.ad = c.metin("Adi") + " " + c.metin("SoyAdi");
        b.gorev = c.metin("Gorevi");
        b.tahsil = c.metin("Ogrenimi");
        // The base salary is computed from this row's fields and the parameters, not read from a
        // column.
        b.esasAylik = EmekliKesenekEsasAylik(p_, c);
        b.terfiTar = c.tarih("TerfiTar").noktali();
        b.derece = tamsayiMetni(c.sayi("MuDerece"));
        b.kademe = tamsayiMetni(c.sayi("MuKademe"));
        b.ekGos = tamsayiMetni(c.sayi("MuEkGosterge"));
        b.hizmet = tamsayiMetni(c.sayi("Kidemi"));
        b.fiAy = tamsayiMetni(c.sayi("FiHizAyi"));
        b.fiGun = tamsayiMetni(c.sayi("FiHizGun"));
        b.fiHizZam = c.sayi("FiHizZam");
        b.itAy = tamsayiMetni(c.sayi("ItHizAyi"));
        b.itGun = tamsayiMetni(c.sayi("ItHizGun"));
        b.itHizZam = c.sayi("ItHizZam");
        kisiler_.push_back(std::move(b));
    }
}

// Draws the two title lines and the institution, year and page fields; the page total is the text
// rapor::kSayfaSayisi, not a count computed here.
void Calisma::sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const {
    c.metin(0, 0, kGenislik, 5, kEmekliSandigi, stil(10, Hiza::Orta, true));
    c.metin(0, 5, kGenislik, 5, std::to_string(yil_) + "  " + kIcmalBasligi,
            stil(10, Hiza::Orta, true));
    c.metin(0, 11, 22, 3.5, "Kurumun Adı:", stil(7, Hiza::Sol, true));
    c.metin(22, 11, 144, 3.5, k_.DaireAdi, sigan(7));
    c.metin(170, 11, 38, 3.5, "Bağlı Olduğu Saymanlık:", stil(7, Hiza::Sol, true));
    c.metin(208, 11, 73, 3.5, k_.SaymanlikAdi, sigan(7));
    c.metin(0, 15, 36, 3.5, "Kurumun Bulunduğu Yer :", stil(7, Hiza::Sol, true));
    c.metin(38, 15, 128, 3.5, k_.Ilcesi + " / " + k_.Ili, sigan(7));
    c.metin(170, 15, 38, 3.5, "Yılı:", stil(7, Hiza::Sol, true));
    c.metin(208, 15, 25, 3.5, std::to_string(yil_), stil(7));
    c.metin(236, 15, 45, 3.5,
            "Sayfa NO: " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
            stil(7, Hiza::Sag));
}

// Draws the shaded caption box with the identity captions, the month names and TOPLAM, at the same
// x positions the person blocks use, so the grid lines meet.
void Calisma::sutunBasligi(BantCizimi& c, const RaporDurumu& d) const {
    const double yuk = kSutunBasligiYuk;
    c.dolgu(0, 0, kGenislik, yuk, rapor::Renk{220, 220, 220});
    c.kutu(0, 0, kGenislik, yuk, 0.2);
    MetinStili b = stil(5.5, Hiza::Orta, true);
    b.kaydir = true;
    for (const Sutun& s : kKimlikSutunlari) {
        c.metin(s.x + 0.3, 0, s.gen - 0.6, kKimlikBasligiYuk, s.baslik, b);
        if (s.x > 0) c.cizgi(s.x, 0, s.x, kKimlikBasligiYuk, 0.1);
    }
    c.cizgi(0, kKimlikBasligiYuk, kGenislik, kKimlikBasligiYuk, 0.1);
    const double y = kKimlikBasligiYuk;
    const MetinStili ab = stil(6, Hiza::Orta, true);
    for (int m = 0; m < 12; ++m) {
        c.metin(ayX(m), y, kAyGen, 3.5, AyAdi(m + 1), ab);
        c.cizgi(ayX(m), y, ayX(m), yuk, 0.1);
    }
    c.cizgi(kToplamX, y, kToplamX, yuk, 0.1);
    c.metin(kToplamX, y, kToplamGen, 3.5, "TOPLAM", ab);

    // Pages after the first open with what the pages before carried forward.
    if (d.sayfaNo > 1) {
        // The band is declared at kSutunBasligiYuk; on later pages its height grows here to 10.5 +
        // 3.5 = 14 mm to hold the carried-forward row.
        c.yukseklik = yuk + kNakliYuk;
        const double n = yuk;
        c.kutu(0, n, kGenislik, kNakliYuk, 0.2);
        c.metin(0.5, n, kEtiketGen - 1, kNakliYuk, "NAKLİ  YEKÜN", stil(6.5, Hiza::Sol, true));
        // Shows yuruyen_ as it stands when the header draws, before this page's details add to it.
        for (int m = 0; m < 12; ++m)
            c.metin(ayX(m) + 0.3, n, kAyGen - 0.8, kNakliYuk, tutar(yuruyen_.ayGenelToplami(m)),
                    sigan(6, Hiza::Sag, true));
        c.metin(kToplamX + 0.3, n, kToplamGen - 0.8, kNakliYuk, tutar(yuruyen_.genelToplam()),
                sigan(6, Hiza::Sag, true));
    }
}

// Four series rows (and, for the totals, the row of all four together) from height y.
void Calisma::serilerSatirlari(BantCizimi& c, double y, const KesenekSerileri& t, bool kalin,
                               bool genelSatiri) const {
    // Person blocks draw four rows; the foot asks for a fifth, the TOPLAM row of each month's sum
    // over all series.
    const int satir = genelSatiri ? 5 : 4;
    // Thirteen vertical lines, m 0..12, so ayX(12) closes the last month against the year column.
    for (int m = 0; m <= 12; ++m) c.cizgi(ayX(m), y, ayX(m), y + satir * kSatir, 0.1);
    for (int i = 0; i < satir; ++i) {
        const double yy = y + i * kSatir;
        // Row 4 occurs only when genelSatiri is set, so kSeriler is read only at indexes 0..3.
        const bool genel = i == 4;
        const std::string etiket = genel ? std::string("TOPLAM") : icmalSeriBasligi(p_, kSeriler[i]);
        c.metin(0.5, yy, kEtiketGen - 1, kSatir, etiket, sigan(6, Hiza::Sol, kalin || genel));
        for (int m = 0; m < 12; ++m) {
            const double x = genel ? t.ayGenelToplami(m) : t[kSeriler[i]].aylar[static_cast<std::size_t>(m)];
            c.metin(ayX(m) + 0.3, yy, kAyGen - 0.8, kSatir, tutar(x), sigan(6, Hiza::Sag, kalin));
        }
        const double yilT = genel ? t.genelToplam() : t[kSeriler[i]].toplam;
        // The year column is bold even in a person's plain rows.
        c.metin(kToplamX + 0.3, yy, kToplamGen - 0.8, kSatir, tutar(yilT), sigan(6, Hiza::Sag, true));
    }
}

// Draws one person block: the identity line, the increment line under it, then four series rows
// from 6.4 mm down. `sira` is the 1-based number, so the 1st, 3rd and 5th persons get the light
// fill.
void Calisma::kisi(BantCizimi& c, const KisiBlogu& b, long sira) const {
    const double yuk = c.yukseklik;
    if (sira % 2 == 1) c.dolgu(0, 0, kGenislik, yuk, rapor::kAcikGri);
    // A heavier line at the band's bottom separates this block from the next.
    c.cizgi(0, yuk, kGenislik, yuk, 0.25);
    for (const Sutun& s : kKimlikSutunlari)
        if (s.x > 0) c.cizgi(s.x, 0, s.x, 2 * kSatir, 0.1);
    c.cizgi(0, 2 * kSatir, kGenislik, 2 * kSatir, 0.1);

    // Places text in column s on line satir (0 or 1), with a 0.4 mm inner margin on each side.
    const auto hucre = [&](const Sutun& s, int satir, std::string metin, MetinStili st) {
        c.metin(s.x + 0.4, satir * kSatir, s.gen - 0.8, kSatir, std::move(metin), st);
    };
    hucre(kSira, 0, std::to_string(sira), stil(6.5, Hiza::Orta));
    hucre(kSicil, 0, b.sicil, sigan(6.5));
    hucre(kAd, 0, b.ad, sigan(7, Hiza::Sol, true));
    hucre(kGorev, 0, b.gorev, sigan(6.5));
    hucre(kTahsil, 0, b.tahsil, sigan(6.5));
    hucre(kEsas, 0, tutar(b.esasAylik), sigan(6.5, Hiza::Sag));
    hucre(kTerfi, 0, b.terfiTar, stil(6.5, Hiza::Orta));
    hucre(kDerece, 0, b.derece, stil(6.5, Hiza::Orta));
    hucre(kKademe, 0, b.kademe, stil(6.5, Hiza::Orta));
    hucre(kEkGos, 0, b.ekGos, stil(6.5, Hiza::Orta));
    hucre(kHizmet, 0, b.hizmet, stil(6.5, Hiza::Orta));
    hucre(kZam, 0,
          "Fiili Hiz.Zam Süresi " + b.fiAy + " Ay " + b.fiGun + " Gün   Tutarı: " + tutar(b.fiHizZam),
          sigan(6));
    hucre(kZam, 1,
          "İtibari Hiz.Zam Süre. " + b.itAy + " Ay " + b.itGun + " Gün   Tutarı: " +
              tutar(b.itHizZam),
          sigan(6));
    serilerSatirlari(c, 2 * kSatir, b.seriler, false, false);
}

// Draws the page foot: the running totals of every person printed so far, labelled GENEL TOPLAM on
// the last page and NAKLİ YEKÜN otherwise. The last page also gets the date line and the chosen
// signatures; the list's foot message goes on every page.
void Calisma::altlik(BantCizimi& c, const RaporDurumu& d) const {
    // Either engine flag marks the last page, and only then do the grand-total label and the
    // signatures print.
    const bool son = d.veriBitti || d.sonSayfa;
    const double tablo = 6 * kSatir;
    c.dolgu(0, 0, kGenislik, tablo, rapor::Renk{228, 228, 228});
    c.kutu(0, 0, kGenislik, tablo, 0.3);
    c.metin(0.5, 0, 80, kSatir, son ? "GENEL  TOPLAM" : "NAKLİ  YEKÜN", stil(7.5, Hiza::Sol, true));
    c.metin(100, 0, 90, kSatir,
            "Fiili Hiz.Zam Tutarları Toplamı: " + tutar(static_cast<double>(fiYuruyen_)),
            sigan(6.5, Hiza::Sol, true));
    c.metin(190, 0, 90, kSatir,
            "İtibari Hiz.Zam Tutarları Toplamı: " + tutar(static_cast<double>(itYuruyen_)),
            sigan(6.5, Hiza::Sol, true));
    c.cizgi(0, kSatir, kGenislik, kSatir, 0.1);
    // The totals rows start one line down, under the label line, and include the fifth TOPLAM row.
    serilerSatirlari(c, kSatir, yuruyen_, true, true);

    double y = tablo + 2;
    if (son) {
        // Each entry holds a caption and pointers into k_, which is held by reference for the
        // whole run.
        std::vector<std::tuple<const char*, const std::string*, const std::string*>> imzalar;
        const ListeImzalari& i = s_.imzalar;
        if (i.duzenleyen) imzalar.emplace_back("DÜZENLEYEN", &k_.DuzenMemur, &k_.DuzMemGor);
        if (i.tahakkuk)
            imzalar.emplace_back("GERÇEKLEŞTİRME YETKİLİSİ", &k_.TahakMem, &k_.TahMemGor);
        if (i.personelBirimi)
            imzalar.emplace_back("PERSONEL BİRİM YETKİLİSİ", &k_.PerBirYet, &k_.PerBirYetGor);
        if (i.sayman) imzalar.emplace_back("SAYMAN", &k_.Sayman, &k_.SaymanGor);
        if (i.itaAmiri) imzalar.emplace_back("İTA AMİRİ", &k_.ItaAmiri, &k_.ItaAmirGor);
        // Pads the month to two digits: 3 prints as .../03/ followed by the year.
        const std::string ay = (s_.ay < 10 ? "0" : "") + std::to_string(s_.ay);
        c.metin(0, y + 3.5, 28, 3.5, ".../" + ay + "/" + std::to_string(yil_), stil(7));
        if (!imzalar.empty()) {
            // The signatures share the width to the right of the 30 mm date area equally; with two
            // of them, each gets (281 - 30) / 2 = 125.5 mm.
            const double gen = (kGenislik - 30) / static_cast<double>(imzalar.size());
            double x = 30;
            for (const auto& [baslik, ad, gorev] : imzalar) {
                c.metin(x, y, gen, 3.5, baslik, stil(7, Hiza::Orta, true));
                c.metin(x, y + 3.5, gen, 3.5, *ad, sigan(7, Hiza::Orta));
                c.metin(x, y + 7, gen, 3.5, *gorev, sigan(7, Hiza::Orta));
                x += gen;
            }
        }
    }
    // The foot message is optional and is printed on every page.
    if (!s_.liste.ListeSayfaAltiMesaji.empty())
        c.metin(0, kAltlikYuk - 3.5, kGenislik, 3.5, s_.liste.ListeSayfaAltiMesaji,
                sigan(6.5, Hiza::Orta));
}

// Reads the data and totals all blocks, both for the result and to choose the format. It then
// wires the report bands to the worker's methods and builds the document. The detail band draws
// the current person before, and adds that person to the running totals after, so the foot and the
// next header include it.
EmekliIcmalSonucu Calisma::calistir() {
    oku();
    EmekliIcmalSonucu sonuc;
    for (const KisiBlogu& b : kisiler_) {
        sonuc.toplamlar.ekle(b.seriler);
        // Each step adds in long double and stores the sum back as double.
        sonuc.fiHizZamTop = static_cast<double>(LD(sonuc.fiHizZamTop) + b.fiHizZam);
        sonuc.itHizZamTop = static_cast<double>(LD(sonuc.itHizZamTop) + b.itHizZam);
    }
    // A grand total at or above kIcmalDuzBicimSiniri switches every amount in the document to the
    // plain format; the choice is made once, before any band draws.
    bicim_ = sonuc.toplamlar.genelToplam() >= kIcmalDuzBicimSiniri ? p_.DuzParaFormati
                                                                    : p_.ParaFormati;

    rapor::SayfaDuzeni duzen;
    duzen.boyut = rapor::KagitBoyu::A4;
    duzen.yon = rapor::Yon::Yatay;
    duzen.solKenar = duzen.sagKenar = duzen.ustKenar = duzen.altKenar = kKenar;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Emekli Kesenekleri İcmal Bordrosu " + std::to_string(yil_);
    rapor::Rapor r(duzen, baski);
    r.sayfaBasinaSatir = kIcmalSayfaBasinaKisi;
    r.sayfaBasligi(kSayfaBasligiYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        sayfaBasligi(c, d);
        return true;
    };
    r.sutunBasligi(kSutunBasligiYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        sutunBasligi(c, d);
        return true;
    };
    // Advances sira_ and reports whether a person remains: the first call moves -1 to 0, and after
    // the last person it returns false with sira_ equal to the count.
    r.veriVarMi = [this] { return ++sira_ < static_cast<long>(kisiler_.size()); };
    auto& detay = r.detay(kKisiYuk);
    detay.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        kisi(c, kisiler_[static_cast<std::size_t>(sira_)], sira_ + 1);
        return true;
    };
    // Runs after the block is drawn, so the person counts in yuruyen_ for this page's foot and the
    // next page's header.
    detay.sonrasinda = [this](const RaporDurumu&) {
        const KisiBlogu& b = kisiler_[static_cast<std::size_t>(sira_)];
        yuruyen_.ekle(b.seriler);
        fiYuruyen_ += b.fiHizZam;
        itYuruyen_ += b.itHizZam;
    };
    r.sayfaAltligi(kAltlikYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        altlik(c, d);
        return true;
    };

    sonuc.belge = r.olustur();
    // Copies and scale from the list settings are applied to the finished document.
    sonuc.belge.baskiAyarla(s_.liste.ListeKopyaSayisi, s_.liste.ListeOlcegi);
    sonuc.kisiSayisi = static_cast<long>(kisiler_.size());
    sonuc.seciliPersonel = secili_;
    return sonuc;
}

}  // namespace

// Seniority is clamped to 0..25 before multiplying, so 30 years counts as 25; each of the five
// terms is rounded on its own and the terms are summed in long double.
double EmekliKesenekEsasAylik(const Parametreler& p, const Satir& per) {
    const double yil = std::clamp<double>(static_cast<double>(per.tamsayi("Kidemi")), 0, 25);
    const double oran = EmekliTazminatOrani(p, per.sayi("EsMuEkGosterge"));
    const LD t = LD(Yuvarla(p.EskiKatSayi * p.KidemAyGos * yil)) +
                 Yuvarla(p.TabanAyGos * p.TabanAyKatS) +
                 Yuvarla(per.sayi("MuGosterge") * p.EskiKatSayi) +
                 Yuvarla(per.sayi("MuEkGosterge") * p.EskiKatSayi) +
                 Yuvarla(oran * p.EskiKatSayi * p.EnYukMemGos * 0.01);
    return static_cast<double>(t);
}

// Only the two contribution series take their percentage from the parameters; the empty return
// covers a value outside the four enumerators.
std::string icmalSeriBasligi(const Parametreler& p, KesenekSerisi s) {
    switch (s) {
        case KesenekSerisi::Devlet:
            return "%" + SayiBicimle("", p.DevVerEmKesYuz) + " Emekli Kes.+ Artış";
        case KesenekSerisi::Kendi:
            return "%" + SayiBicimle("", p.KenKesEmKesYuz) + " Emekli Kes.+ Artış";
        case KesenekSerisi::Borclanma:
            return "Hizmet Borçlanması";
        case KesenekSerisi::ParaCezasi:
            return "İtibari Para Cezası";
    }
    return {};
}

// Opens the institution row through kurumSatiriniAc and copies the text fields the payroll prints.
KurumBilgisi kurumBilgisiOku(Depo& bordro, const std::string& kurumKlasoru) {
    const auto satir = kurumSatiriniAc(bordro, kurumKlasoru);
    const auto m = [&](const char* ad) { return satir->metin(ad); };
    KurumBilgisi k;
    k.DaireAdi = m("DaireAdi");
    k.Ili = m("Ili");
    k.Ilcesi = m("Ilcesi");
    k.SaymanlikAdi = m("SaymanlikAdi");
    k.DuzenMemur = m("DuzenMemur");
    k.DuzMemGor = m("DuzMemGor");
    k.TahakMem = m("TahakMem");
    k.TahMemGor = m("TahMemGor");
    k.ItaAmiri = m("ItaAmiri");
    k.ItaAmirGor = m("ItaAmirGor");
    k.PerBirYet = m("PerBirYet");
    k.PerBirYetGor = m("PerBirYetGor");
    k.Sayman = m("Sayman");
    k.SaymanGor = m("SaymanGor");
    return k;
}

// Starts from ListeImzalari's defaults and replaces all five flags only when the list's row is
// found; an empty result or a Hata from the query keeps the defaults.
ListeImzalari listeImzalariOku(Depo& bordro, const std::string& listeAdi) {
    ListeImzalari i;
    try {
        const SorguSonucu r = bordro.sorgu(
            "SELECT DuzMemYazdir, ItaAmYazdir, TahMemYazdir, SaymanYazdir, PerBirYetYazdir"
            " FROM \"ListeBil.DB\" L WHERE L.ListeAdi = :Ad",
            {{":Ad", Deger(listeAdi)}});
        if (r.bosMu()) return i;
        i.duzenleyen = r.deger(0, "DuzMemYazdir").mantiksal();
        i.itaAmiri = r.deger(0, "ItaAmYazdir").mantiksal();
        i.tahakkuk = r.deger(0, "TahMemYazdir").mantiksal();
        i.sayman = r.deger(0, "SaymanYazdir").mantiksal();
        i.personelBirimi = r.deger(0, "PerBirYetYazdir").mantiksal();
    } catch (const Hata&) {
        // No readable settings: the defaults.
    }
    return i;
}

EmekliIcmalSonucu EmekliIcmalBordrosuHazirla(Depo& veri, const Parametreler& p,
                                             const KurumBilgisi& kurum, int yil,
                                             const EmekliIcmalSecenekleri& s) {
    // The month only dates the signature line, but it is checked first, so a bad month fails
    // before any table is read.
    if (s.ay < 1 || s.ay > 12) throw Hata("Ay 1 ile 12 arasında olmalıdır.");
    Calisma c(veri, p, kurum, yil, s);
    return c.calistir();
}

// Reads the institution row, list settings and signature flags from the base data folder, then
// runs the payroll over the institution folder.
EmekliIcmalSonucu EmekliIcmalBordrosuHazirla(Depo& bordro, Depo& veri, const Parametreler& p,
                                             const std::string& kurumKlasorAdi, int yil, int ay) {
    const KurumBilgisi bilgi = kurumBilgisiOku(bordro, kurumKlasorAdi);
    EmekliIcmalSecenekleri s;
    s.ay = ay;
    ListeAyarOku(bordro, s.liste);
    s.imzalar = listeImzalariOku(bordro, kEmekliIcmalListeAdi);
    return EmekliIcmalBordrosuHazirla(veri, p, bilgi, yil, s);
}

}  // namespace qx
