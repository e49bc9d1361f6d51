/*
 * Builds the monthly or difference payroll report and, on request, saves each person's results and
 * writes the payment order rows. MaasBordrosuHazirla checks the month and runs one Calisma.
 * Calisma opens a cursor over the personnel table and gives the report engine one callback per
 * band: page header, column header, one detail band per person, a sub-detail band per promotion
 * row, and a page footer with totals. Each person's band calls the engine's MaasHesapla, and each
 * promotion row calls TerfiFarkiHesapla on top of it. When the cursor moves on, kisiyiBitir checks
 * and saves the person the band just printed. The tables written are held in one transaction,
 * which is committed only after the report and the payment order rows are done.
 */
#include "payroll/MaasBordrosu.h"

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/BordroDuzeni.h"
#include "payroll/BordroMetinleri.h"
#include "payroll/OdemeDenetimi.h"
#include "payroll/KisiKaydi.h"
#include "payroll/OdemeEmriSatirlari.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "shell/GeciciKod.h"
#include "report/model/MetinOlcusu.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using namespace bordro_duzeni;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

using LD = long double;

// Table names: the promotion table is optional and is skipped when absent. Kesinti.DB is required
// only when results are saved, and NakitBil.DB only when the payment order is filled.
constexpr const char* kTerfiDosyasi = "TerfiBrd.DB";
constexpr const char* kKesintiDosyasi = "Kesinti.DB";
constexpr const char* kNakitDosyasi = "NakitBil.DB";

// Every other field of the style keeps the MetinStili default.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

// Amount cells shrink rather than lose digits (report totals grow wide).
MetinStili tutarStili(bool kalin = false) {
    // Amounts are 6 pt and right-aligned, and fitting may shrink them down to 4 pt.
    MetinStili s = stil(6, Hiza::Sag, kalin);
    s.sigdir = true;
    s.enKucukPunto = 4;
    return s;
}

// Small 4 pt labels sit at the top of an amount cell, above the number, for example the rate
// marker "%18.5".
MetinStili etiketStili() {
    MetinStili s = stil(4, Hiza::Sol);
    s.dikey = rapor::DikeyHiza::Ust;
    return s;
}

// Sums in long double, so several double fields are added at extended precision and rounded once
// when the caller casts back to double. An empty list gives 0.
LD topla(std::initializer_list<double> v) {
    LD t = 0;
    for (double x : v) t += x;
    return t;
}

// The mode the engine's flags stand for.
BordroModu modu(const BordroKipi& k) {
    // The special-difference flag is tested first, so it wins whatever farkModu() reports for the
    // same flags.
    if (k.OzelFarkBordrosu) return BordroModu::OzelFark;
    if (k.farkModu()) return BordroModu::Fark14;
    return BordroModu::Aylik;
}

// One promotion row of "TerfiBrd.DB" as the engine needs it.
TerfiGirdisi terfiGirdisi(const std::vector<Deger>& r, const std::vector<int>& sira) {
    // n(i) reads the column named adlar[i]. A column missing from the table (index -1) gives a
    // default Deger instead of indexing the row.
    auto n = [&](std::size_t i) {
        return sira[i] < 0 ? Deger() : r[static_cast<std::size_t>(sira[i])];
    };
    TerfiGirdisi t;
    t.Ay = static_cast<int>(n(0).tamsayi());
    t.TerfiTuru = n(1).metin();
    while (!t.TerfiTuru.empty() && t.TerfiTuru.back() == ' ') t.TerfiTuru.pop_back();
    t.YeniDer = static_cast<int>(n(2).tamsayi());
    t.YeniKad = static_cast<int>(n(3).tamsayi());
    t.YeniEkGos = n(4).sayi();
    t.YEmDer = static_cast<int>(n(5).tamsayi());
    t.YEmKad = static_cast<int>(n(6).tamsayi());
    t.YeniKidem = static_cast<int>(n(7).tamsayi());
    t.EskiDer = static_cast<int>(n(8).tamsayi());
    t.EskiKad = static_cast<int>(n(9).tamsayi());
    t.EEmDer = static_cast<int>(n(10).tamsayi());
    t.EEmKad = static_cast<int>(n(11).tamsayi());
    t.EskiEkGos = n(12).sayi();
    t.EskiKidem = static_cast<int>(n(13).tamsayi());
    t.YanOdeFarki = n(14).sayi();
    t.TazminFarki = n(15).sayi();
    return t;
}

// Every person's promotion rows, in table order, read once for the whole run.
std::unordered_map<int64_t, std::vector<TerfiGirdisi>> terfiSatirlariniOku(Depo& veri) {
    std::unordered_map<int64_t, std::vector<TerfiGirdisi>> m;
    // Without the table the map is empty, and no person gets promotion rows.
    if (!veri.varMi(kTerfiDosyasi)) return m;
    // Ordering by rowid keeps each person's rows in table order, which is the order they print in.
    const SorguSonucu r = veri.sorgu("SELECT * FROM \"TerfiBrd.DB\" T ORDER BY rowid");
    static const char* const adlar[] = {"Ay",        "TerfiTuru", "YeniDer",     "YeniKad",
                                        "YeniEkGos", "YEmDer",    "YEmKad",      "YeniKidem",
                                        "EskiDer",   "EskiKad",   "EEmDer",      "EEmKad",
                                        "EskiEkGos", "EskiKidem", "YanOdeFarki", "TazminFarki"};
    std::vector<int> sira;
    // sira[i] is the position of adlar[i] in the result, or negative when absent. The order of
    // adlar must match the n(0)..n(15) reads in terfiGirdisi.
    for (const char* a : adlar) sira.push_back(r.sutun(a));
    const int kodu = r.sutun("Kodu");
    // Kodu keys the map, so unlike the other fields it cannot be missing.
    if (kodu < 0) throw Hata("\"TerfiBrd.DB\" tablosunda Kodu alanı yok.");
    // Rows with the same Kodu are appended to one vector in query order.
    for (const auto& satir : r.satirlar)
        m[satir[static_cast<std::size_t>(kodu)].tamsayi()].push_back(terfiGirdisi(satir, sira));
    return m;
}

// One run of the payroll: the cursor, the engine and everything the bands share.
class Calisma {
  public:
    // kaydet_ is set when the run prints or saves accounts. It decides the period check, the
    // Kesinti writer and the transaction. basliklar_ is built once for the whole run from the
    // parameters and year.
    Calisma(Depo& veri, const Parametreler& p, int ay, int yil, Hesapla& motor,
            const MaasBordrosuSecenekleri& s)
        : veri_(veri),
          p_(p),
          ay_(ay),
          yil_(yil),
          motor_(motor),
          s_(s),
          farkModu_(motor.Kip.farkModu()),
          kaydet_(s.yazdir || s.hesaplariKaydet),
          // The screen offers merging only on the monthly payroll.
          birlestir_(s.birlestir && motor.Kip.AylikBordro && !farkModu_),
          basliklar_(bordroSutunBasliklari(p, yil)) {}

    MaasBordrosuSonucu calistir();

  private:
    // ---- drawing helpers ----
    void hucre(BantCizimi& c, int sutun, int satir, std::string metin, bool kalin = false) const {
        // Places text in amount column `sutun`, line `satir` of the band. It is inset 0.3 from the
        // column line and 0.8 narrower than the column.
        c.metin(sutunX(sutun) + 0.3, satir * kSatir, kTutarGen - 0.8, kSatir, std::move(metin),
                tutarStili(kalin));
    }
    void tutar(BantCizimi& c, int sutun, int satir, double x, bool kalin = false) const {
        // Uses the payroll's money format. genel below passes an empty format for the health
        // premium cells.
        hucre(c, sutun, satir, TutarYaz(p_.ParaFormati, "-", x), kalin);
    }
    void genel(BantCizimi& c, int sutun, int satir, double x, bool kalin = false) const {
        hucre(c, sutun, satir, TutarYaz("", "-", x), kalin);
    }
    void etiket(BantCizimi& c, int sutun, int satir, std::string metin) const {
        c.metin(sutunX(sutun) + 0.2, satir * kSatir, 7, kSatir, std::move(metin), etiketStili());
    }
    // `dereceUst`: where the line between the name and the grade column starts (a promotion
    // row's label runs across both on its first line).
    void izgara(rapor::OgeListesi& c, double yuk, double dereceUst = 0) const {
        // Vertical lines only. The caller draws the horizontal borders.
        c.cizgi(kKimlikX, 0, kKimlikX, yuk, 0.1);
        c.cizgi(kDereceX, dereceUst, kDereceX, yuk, 0.1);
        for (int i = 0; i < kBordroTutarSutunu; ++i) c.cizgi(sutunX(i), 0, sutunX(i), yuk, 0.1);
    }

    void sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const;
    void sutunBasligi(rapor::Bant& b) const;
    void kisiSatiri(BantCizimi& c);
    bool terfiSatiri(BantCizimi& c);
    void altlik(BantCizimi& c, const RaporDurumu& d) const;

    bool sonrakiKisi();
    void kisiyiBitir();

    Depo& veri_;
    const Parametreler& p_;
    int ay_, yil_;
    Hesapla& motor_;
    const MaasBordrosuSecenekleri& s_;
    bool farkModu_, kaydet_, birlestir_;
    SutunBasliklari basliklar_;

    std::unique_ptr<Imlec> per_;
    std::unique_ptr<KesintiYazici> kesinti_;
    bool ilkKayit_ = true;
    bool kisiVar_ = false;
    std::unordered_map<int64_t, std::vector<TerfiGirdisi>> terfiler_;
    const std::vector<TerfiGirdisi>* kisiTerfileri_ = nullptr;
    std::size_t terfiSirasi_ = 0;

    // What each person's other payments of the month used of the minimum-wage exemption.
    std::unordered_map<int64_t, IstisnaTutari> digerIstisnalar_;
    MaasSonucu aylik_;           // the person's monthly result
    double terfiSagPrKen5_ = 0;  // the person's promotion rows' health premium
    std::vector<std::pair<std::string, double>> geriYazilanlar_;
    long kisiSayisi_ = 0, satirSayisi_ = 0, kaydedilen_ = 0;
    // Cells whose totals the engine does not keep.
    LD buAyMatrahTop_ = 0, temTazKesTop_ = 0, gorevTazKesTop_ = 0;
    double satirMatrahi_ = 0, satirTemTaz_ = 0, satirGorevTaz_ = 0;
};

void Calisma::sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const {
    // The title follows the engine's flags, not the chosen button, so it matches what was
    // computed.
    c.metin(0, 0, kIcGenislik, 5, HarfDuzenle(bordroModuBasligi(modu(motor_.Kip)), "B"),
            stil(11, Hiza::Orta, true));
    c.metin(0, 5.5, 40, 3.5, "Daire", stil(7, Hiza::Sol, true));
    c.metin(12, 5.5, 150, 3.5, ": " + p_.DaireAdi, stil(7));
    c.metin(190, 5.5, 40, 3.5, "Bordro Ay ve Yılı", stil(7, Hiza::Sol, true));
    c.metin(215, 5.5, 66, 3.5, ": " + AyAdi(ay_) + " / " + std::to_string(yil_), stil(7));
    const std::pair<const char*, double> katsayilar[] = {
        {"   Taban Aylık Katsayısı", p_.TabanAyKatS},
        {"   Temel Aylık Katsayısı", p_.KatSayi},
        {"   Yan Ödeme  Katsayısı", p_.YanOdemeKatS},
    };
    double x = 0;
    // The three coefficients sit 64 mm apart, at x = 0, 64 and 128. Each has a 36 mm caption and
    // its value right after it.
    for (const auto& [ad, deger] : katsayilar) {
        c.metin(x, 9.5, 36, 3.5, ad, stil(6.5));
        c.metin(x + 36, 9.5, 24, 3.5, ": " + SayiBicimle("#0.0000000", deger), stil(6.5));
        x += 64;
    }
    c.metin(215, 9.5, 66, 3.5, "Sayfa : " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
            stil(7));
}

void Calisma::sutunBasligi(rapor::Bant& b) const {
    const double yuk = kSutunBasligiYuk;
    b.dolgu(0, 0, kIcGenislik, yuk, rapor::Renk{220, 220, 220});
    b.kutu(0, 0, kIcGenislik, yuk, 0.2);
    izgara(b, yuk);
    const MetinStili baslik = stil(5.5, Hiza::Orta, true);
    b.metin(kSiraX, 0, kSiraGen, kSatir * 2, "Sıra", baslik);
    const char* kimlik[] = {"Adı  Soyadı", "Görevi", "İlksan No / Per. No", "T.C. Kimlik No"};
    const char* derece[] = {"Em.Der-Kad", "Der-Kad", "Gösterge", "Ek Gösterge"};
    // Rows 0..3 of the identity and grade columns each get one of the four captions, so both
    // arrays must keep four entries.
    for (int i = 0; i < 4; ++i) {
        b.metin(kKimlikX, 0.4 + i * kSatir, kKimlikGen, kSatir, kimlik[i], baslik);
        b.metin(kDereceX, 0.4 + i * kSatir, kDereceGen, kSatir, derece[i], baslik);
    }
    MetinStili sutun = baslik;
    sutun.sigdir = true;
    sutun.enKucukPunto = 3.5;
    for (int k = 0; k < kBordroTutarSutunu; ++k)
        for (int i = 0; i < 4; ++i) {
            const std::string& metin =
                basliklar_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
            // Column captions have up to four lines, and an empty line leaves its slot blank.
            if (metin.empty()) continue;
            // Long captions get a smaller size with some air to the column lines.
            MetinStili st = sutun;
            st.yazi.punto = rapor::sigenPunto(metin, st.yazi, kTutarGen - 1.6, st.enKucukPunto);
            b.metin(sutunX(k), 0.4 + i * kSatir, kTutarGen, kSatir, metin, st);
        }
}

void Calisma::kisiSatiri(BantCizimi& c) {
    // The band draws the person the cursor stands on. r stays valid because the cursor only moves
    // in sonrakiKisi, between bands.
    const Imlec& r = *per_;
    ++kisiSayisi_;
    ++satirSayisi_;
    // The promotion totals are reset before the month is computed, so one person's promotion rows
    // never carry into the next person.
    motor_.TerfiToplamSifirla();
    // The minimum-wage exemption already used by this person's other payments this month. A person
    // with none gets an empty IstisnaTutari.
    const auto diger = digerIstisnalar_.find(r.tamsayi("PerKodu"));
    const GeriYazilanlar& geri = motor_.MaasHesapla(
        r, diger == digerIstisnalar_.end() ? IstisnaTutari{} : diger->second);
    geriYazilanlar_.clear();
    // The values the engine wants written back are copied into strings this object owns, because
    // kisiyiBitir saves them only after the band is drawn.
    for (const auto& [ad, deger] : geri.liste())
        geriYazilanlar_.emplace_back(std::string(ad), deger);
    MaasSonucu& s = motor_.Sonuc;
    // The row shows the cumulative base before this month; the promotion rows go on from
    // the month's total.
    const double oncekiMatrah = s.OncekiMatrah;

    // What the promotion rows carry on from the month.
    TerfiToplamlari& t = motor_.TerfiToplam;
    // Seeds the promotion totals with the month. KisiNetToplami starts at the month's net, and
    // terfiSatiri adds each printed row's net to it. odemeDenetle checks that sum.
    t.KisiNetToplami = s.NetMaas;
    t.EmKesDevlet = s.EmKesDevlet;
    t.EmKesKendi = s.EmKesKendi;
    t.Artis = s.Artis;
    t.Ilksan = s.Ilksan;
    t.BuAyMatrah = s.BuAyMatrah;
    // After this the engine's OncekiMatrah is the month's cumulative base, so each promotion row's
    // tax base continues from it.
    s.OncekiMatrah = s.MatrahTop;
    // Snapshot of the monthly result. TerfiFarkiHesapla later overwrites motor_.Sonuc, and
    // kisiyiBitir saves this copy.
    aylik_ = s;
    terfiSagPrKen5_ = 0;
    // Per-row values that detay.sonrasinda adds into the run's own totals. TemTazKes and
    // GorevTazKes come straight from the person record.
    satirMatrahi_ = s.BuAyMatrah;
    satirTemTaz_ = r.sayi("TemTazKes");
    satirGorevTaz_ = r.sayi("GorevTazKes");

    // Promotion rows are looked up only when merging. Otherwise kisiTerfileri_ is null and the
    // sub-detail reports no data.
    auto it = birlestir_ ? terfiler_.find(r.tamsayi("PerKodu")) : terfiler_.end();
    kisiTerfileri_ = it == terfiler_.end() ? nullptr : &it->second;
    terfiSirasi_ = 0;

    // ---- the row ----
    const double yuk = c.yukseklik;
    // Odd-numbered people are shaded. Promotion rows test the same counter, so they share their
    // person's shading.
    if (kisiSayisi_ % 2 == 1) c.dolgu(0, 0, kIcGenislik, yuk, rapor::kAcikGri);
    // The grid stops above the message line, which runs across the columns at the bottom of the
    // band.
    izgara(c, yuk - kMesajYuk);
    c.cizgi(0, yuk, kIcGenislik, yuk, 0.15);
    c.metin(kSiraX, 0, kSiraGen, kSatir, std::to_string(kisiSayisi_), stil(6, Hiza::Orta));

    const std::string ad = r.metin("Adi") + " " + r.metin("SoyAdi");
    c.metin(kKimlikX + 0.4, 0, kKimlikGen - 0.6, kSatir, ad, stil(adPuntosu(ad), Hiza::Sol, true));
    c.metin(kKimlikX + 0.4, kSatir, kKimlikGen - 0.6, kSatir, r.metin("Gorevi"), stil(6));
    c.metin(kKimlikX + 0.4, 2 * kSatir, kKimlikGen / 2, kSatir, r.metin("IlksanNo"), stil(6));
    c.metin(kKimlikX + kKimlikGen / 2, 2 * kSatir, kKimlikGen / 2 - 0.3, kSatir,
            r.metin("PersonelNo"), stil(6, Hiza::Sag));
    c.metin(kKimlikX + 0.4, 3 * kSatir, kKimlikGen - 0.6, kSatir, r.metin("TcKimNo"), stil(6));

    const MetinStili dStil = stil(6, Hiza::Orta);
    const auto dk = [&](const char* der, const char* kad) {
        return std::to_string(r.tamsayi(der)) + " - " + std::to_string(r.tamsayi(kad));
    };
    // The upper grade line is printed only when the two indicator values differ.
    if (r.sayi("MaGosterge") != r.sayi("MuGosterge"))
        c.metin(kDereceX, 0, kDereceGen, kSatir, dk("MuDerece", "MuKademe"), dStil);
    c.metin(kDereceX, kSatir, kDereceGen, kSatir, dk("MaDerece", "MaKademe"), dStil);
    c.metin(kDereceX, 2 * kSatir, kDereceGen, kSatir, SayiBicimle("", r.sayi("MaGosterge")), dStil);
    if (r.sayi("MaEkGosterge") != 0)
        c.metin(kDereceX, 3 * kSatir, kDereceGen, kSatir, SayiBicimle("", r.sayi("MaEkGosterge")),
                dStil);

    const bool ekim2008 = motor_.Ekim2008Sonrasi();
    // 1
    tutar(c, 0, 0, s.TabanAylik);
    tutar(c, 0, 1, s.GostergeAylik);
    tutar(c, 0, 2, s.EkGostergeAylik);
    tutar(c, 0, 3, s.KidemAylik);
    // 2
    hucre(c, 1, 0, TutarYaz("% ##", "-", s.EmekliTazminatOrani));
    tutar(c, 1, 1, s.IkinciGorev);
    tutar(c, 1, 2, s.Sendika);
    // Seniority as years and points, with points = years × KidemAyGos. For example, 12 years at 20
    // gives 240.
    hucre(c, 1, 3,
          SayiBicimle("#0 Y", s.KidemYili) + "-" +
              SayiBicimle("##0P", static_cast<double>(LD(s.KidemYili) * p_.KidemAyGos)));
    // 3
    tutar(c, 2, 0, double(topla({s.EmKesDevlet, s.EmPrDev11})));
    genel(c, 2, 1, double(topla({s.SagPrDev75, s.SagPrDev12})));
    tutar(c, 2, 2, s.GirisAidatiDevlet);
    tutar(c, 2, 3, double(topla({s.Artis, s.RontgenPr5})));
    if (ekim2008) etiket(c, 2, 0, "%18.5");
    if (s.RontgenPr5 > 0) etiket(c, 2, 3, "% 5");
    // The first-entry rate label is shown only when IlkGiris starts with 'E'.
    if (ilkHarf(r.metin("IlkGiris")) == 'E')
        etiket(c, 2, 2, "%" + SayiBicimle("", p_.IlkGirEmKesYuzA));
    // 4
    tutar(c, 3, 0, s.YanOdeme);
    tutar(c, 3, 1, s.YabanciDil);
    tutar(c, 3, 2, s.EkOdeme);
    // The sick-leave note appears only for a positive day count.
    if (s.RaporGunu > 0) hucre(c, 3, 3, SayiBicimle("0", s.RaporGunu) + "G.RapKesildi");
    // 5
    tutar(c, 4, 0, double(topla({s.OzelHizTaz, s.AdaletTaz})));
    tutar(c, 4, 1, double(topla({s.TayinBedeli, s.GiyimYardimi})));
    tutar(c, 4, 2, double(topla({s.YargiTaz1, s.DalisTaz})));
    tutar(c, 4, 3, s.YargiTaz2);
    // 6
    tutar(c, 5, 0, double(topla({s.EgitimTaz, s.HakimTaz})));
    tutar(c, 5, 1, s.EkTazminat);
    tutar(c, 5, 2, s.TemsilTaz);
    tutar(c, 5, 3, satirTemTaz_);
    // 7
    tutar(c, 6, 0, s.YukYarTaz);
    tutar(c, 6, 1, s.FazlaMesai);
    tutar(c, 6, 2, s.GorevTaz);
    tutar(c, 6, 3, satirGorevTaz_);
    // 8
    tutar(c, 7, 0, s.AileYardimi);
    tutar(c, 7, 1, s.CocukYardimi);
    const MedeniHalMetni mh =
        medeniHalMetni(r.metin("MedeniHali"), static_cast<int>(r.tamsayi("CocukSay")));
    hucre(c, 7, 2, mh.medeni);
    hucre(c, 7, 3, mh.cocuk);
    // 9
    tutar(c, 8, 1, s.HakEdisTop, true);
    // Current law: the additional payment and the exemptions, in the allowance's place.
    if (AsgUcretIstisnasiVar(yil_)) {
        tutar(c, 8, 0, s.IlaveOdeme);
        tutar(c, 8, 2, s.DamgaVergisiIstisnasi);
        tutar(c, 8, 3, s.GelirVergisiIstisnasi);
    } else {
        tutar(c, 8, 3, s.BuAyIade);
    }
    // 10
    tutar(c, 9, 0, oncekiMatrah);
    tutar(c, 9, 1, s.BuAyMatrah);
    tutar(c, 9, 2, s.OzelSigorta);
    tutar(c, 9, 3, s.Nafaka);
    // 11
    tutar(c, 10, 0, s.LojmanKirasi);
    tutar(c, 10, 1, s.GelirVergisi);
    tutar(c, 10, 2, s.DamgaVer);
    tutar(c, 10, 3, s.Kefalet);
    // 12
    tutar(c, 11, 0, double(topla({s.EmKesDevlet, s.GirisAidatiDevlet, s.EmPrDev11})));
    genel(c, 11, 1, double(topla({s.SagPrDev75, s.SagPrDev12})));
    tutar(c, 11, 2, double(topla({s.EmKesKendi, s.GirisAidatiKendi, s.EmPrKen9})));
    genel(c, 11, 3, s.SagPrKen5);
    if (ekim2008) {
        etiket(c, 11, 0, "%18.5");
        etiket(c, 11, 2, "%14");
    }
    // 13
    tutar(c, 12, 0, double(topla({s.Artis, s.Artis, s.RontgenPr5})));
    tutar(c, 12, 1, s.AskerBorcu);
    tutar(c, 12, 2, double(topla({s.KisiBorcu, s.KisiBorcuFaizi, s.ParaCezasi})));
    tutar(c, 12, 3, s.Icra);
    if (s.RontgenPr5 > 0) etiket(c, 12, 0, "% 5");
    // 14
    tutar(c, 13, 0, s.SendikaAidati);
    tutar(c, 13, 1, s.Ilksan);
    tutar(c, 13, 2, double(topla({s.IlksanIkrazi, s.IlacKesTop})));
    tutar(c, 13, 3, double(topla({s.MuaKatPayTop, s.BesKesintisi})));
    // 15
    hucre(c, 14, 0, TutarYaz(p_.ParaFormati, "-", s.KesintiTop) + " ");
    hucre(c, 14, 1,
          s.NetYuzde == 0 ? std::string("-") : "+ " + TutarYaz(p_.ParaFormati, "-", s.NetYuzde));
    hucre(c, 14, 2, TutarYaz(p_.ParaFormati, "-", s.NetMaas) + " ", true);

    MetinStili m = stil(5.5);
    m.yazi.italik = true;
    c.metin(kKimlikX + 0.4, 4 * kSatir, kIcGenislik - kKimlikX - 1, kMesajYuk,
            bordroMesajSatiri(r, s), m);
}

bool Calisma::terfiSatiri(BantCizimi& c) {
    // terfi.veriVarMi increments terfiSirasi_ before the band draws, so the current row is at
    // index terfiSirasi_ - 1.
    const TerfiGirdisi& kayit = (*kisiTerfileri_)[terfiSirasi_ - 1];
    TerfiGirdisi t = kayit;
    // The stored row is copied, and the person's YargiTaz1 and IlksanVar are added from the
    // current personnel record.
    t.YargiTaz1 = per_->sayi("YargiTaz1");
    t.IlksanVar = per_->metin("IlksanVar");
    motor_.TerfiFarkiHesapla(t, *per_);
    const MaasSonucu& s = motor_.Sonuc;
    // A difference of nothing is neither printed nor counted anywhere.
    if (s.HakEdisTop == 0) return false;
    ++satirSayisi_;
    TerfiToplamlari& tt = motor_.TerfiToplam;
    ++tt.SatirSayisi;
    // Each printed row's net joins the month's net in the person's total, which is checked when
    // the person is closed.
    tt.KisiNetToplami = static_cast<double>(LD(tt.KisiNetToplami) + s.NetMaas);
    motor_.TerfiToplamEkle();
    terfiSagPrKen5_ = static_cast<double>(LD(terfiSagPrKen5_) + s.SagPrKen5);
    // Replaces the monthly base with this row's base. terfi.sonrasinda adds it to buAyMatrahTop_.
    satirMatrahi_ = s.BuAyMatrah;

    const double yuk = c.yukseklik;
    if (kisiSayisi_ % 2 == 1) c.dolgu(0, 0, kIcGenislik, yuk, rapor::kAcikGri);
    izgara(c, yuk, kSatir);
    c.cizgi(kKimlikX, yuk, kIcGenislik, yuk, 0.1);
    MetinStili e = stil(6, Hiza::Sol, true);
    e.sigdir = true;
    c.metin(kKimlikX + 0.4, 0, kKimlikGen + kDereceGen - 0.8, kSatir,
            terfiSatirEtiketi(t.Ay, t.TerfiTuru), e);

    const double devlet = double(topla({s.EmKesDevlet, s.EmPrDev11}));
    const double saglik = double(topla({s.SagPrDev12, s.SagPrDev75}));
    tutar(c, 0, 1, s.GostergeAylik);
    tutar(c, 0, 2, s.EkGostergeAylik);
    // A positive additional-indicator amount also shows EkGostergeYedek in brackets above it.
    if (s.EkGostergeAylik > 0)
        etiket(c, 0, 2, "(" + TutarYaz(p_.ParaFormati, "-", s.EkGostergeYedek) + ")");
    tutar(c, 0, 3, s.KidemAylik);
    tutar(c, 2, 0, devlet);
    genel(c, 2, 1, saglik);
    tutar(c, 2, 3, s.Artis);
    tutar(c, 3, 0, s.YanOdeme);
    tutar(c, 3, 2, s.EkOdeme);
    tutar(c, 4, 0, s.OzelHizTaz);
    tutar(c, 4, 2, s.YargiTaz1);
    tutar(c, 8, 1, s.HakEdisTop, true);
    // What the month's exemption had left after the salary, taken by this difference.
    if (s.DamgaVergisiIstisnasi != 0) tutar(c, 8, 2, s.DamgaVergisiIstisnasi);
    if (s.GelirVergisiIstisnasi != 0) tutar(c, 8, 3, s.GelirVergisiIstisnasi);
    // The cumulative base is shown only when the row adds to the base.
    if (s.BuAyMatrah != 0) tutar(c, 9, 0, s.MatrahTop);
    tutar(c, 9, 1, s.BuAyMatrah);
    tutar(c, 10, 1, s.GelirVergisi);
    tutar(c, 10, 2, s.DamgaVer);
    tutar(c, 10, 3, s.Kefalet);
    tutar(c, 11, 0, devlet);
    genel(c, 11, 1, saglik);
    tutar(c, 11, 2, double(topla({s.EmKesKendi, s.EmPrKen9, s.SagPrKen5})));
    tutar(c, 12, 0, double(topla({s.Artis, s.Artis})));
    tutar(c, 13, 1, s.Ilksan);
    hucre(c, 14, 0, TutarYaz(p_.ParaFormati, "-", s.KesintiTop) + " ");
    hucre(c, 14, 2, TutarYaz(p_.ParaFormati, "-", s.NetMaas) + " ", true);
    return true;
}

void Calisma::altlik(BantCizimi& c, const RaporDurumu& d) const {
    const MaasSonucu& T = motor_.BordroToplam.Toplam;
    const double yuk = 4 * kSatir;
    c.dolgu(0, 0, kIcGenislik, yuk, rapor::Renk{228, 228, 228});
    c.kutu(0, 0, kIcGenislik, yuk, 0.3);
    izgara(c, yuk);
    c.metin(kKimlikX, 0, kKimlikGen + kDereceGen, 2 * kSatir, "T O P L A M",
            stil(9, Hiza::Orta, true));

    auto tp = [&](int k, int sat, LD x) { tutar(c, k, sat, static_cast<double>(x), true); };
    auto gn = [&](int k, int sat, LD x) { genel(c, k, sat, static_cast<double>(x), true); };
    tp(0, 0, T.TabanAylik);
    tp(0, 1, T.GostergeAylik);
    tp(0, 2, T.EkGostergeAylik);
    tp(0, 3, T.KidemAylik);
    tp(1, 1, T.IkinciGorev);
    tp(1, 2, T.Sendika);
    tp(2, 0, topla({T.EmKesDevlet, T.EmPrDev11}));
    gn(2, 1, topla({T.SagPrDev75, T.SagPrDev12}));
    tp(2, 2, T.GirisAidatiDevlet);
    tp(2, 3, topla({T.Artis, T.RontgenPr5}));
    tp(3, 0, T.YanOdeme);
    tp(3, 1, T.YabanciDil);
    tp(3, 2, T.EkOdeme);
    tp(4, 0, topla({T.OzelHizTaz, T.AdaletTaz}));
    tp(4, 1, topla({T.TayinBedeli, T.GiyimYardimi}));
    tp(4, 2, topla({T.YargiTaz1, T.DalisTaz}));
    tp(4, 3, T.YargiTaz2);
    tp(5, 0, topla({T.EgitimTaz, T.HakimTaz}));
    tp(5, 1, T.EkTazminat);
    tp(5, 2, T.TemsilTaz);
    tp(5, 3, temTazKesTop_);
    tp(6, 0, T.YukYarTaz);
    tp(6, 1, T.FazlaMesai);
    tp(6, 2, T.GorevTaz);
    tp(6, 3, gorevTazKesTop_);
    tp(7, 0, T.AileYardimi);
    tp(7, 1, T.CocukYardimi);
    tp(8, 1, T.HakEdisTop);
    if (AsgUcretIstisnasiVar(yil_)) {
        tp(8, 0, T.IlaveOdeme);
        tp(8, 2, T.DamgaVergisiIstisnasi);
        tp(8, 3, T.GelirVergisiIstisnasi);
    } else {
        tp(8, 3, T.BuAyIade);
    }
    tp(9, 1, buAyMatrahTop_);
    tp(9, 2, T.OzelSigorta);
    tp(9, 3, T.Nafaka);
    tp(10, 0, T.LojmanKirasi);
    tp(10, 1, T.GelirVergisi);
    tp(10, 2, T.DamgaVer);
    tp(10, 3, T.Kefalet);
    tp(11, 0, topla({T.EmKesDevlet, T.GirisAidatiDevlet, T.EmPrDev11}));
    gn(11, 1, topla({T.SagPrDev75, T.SagPrDev12}));
    tp(11, 2, topla({T.EmKesKendi, T.GirisAidatiKendi, T.EmPrKen9}));
    gn(11, 3, T.SagPrKen5);
    tp(12, 0, topla({T.Artis, T.Artis, T.RontgenPr5}));
    tp(12, 1, T.AskerBorcu);
    tp(12, 2, topla({T.KisiBorcu, T.KisiBorcuFaizi, T.ParaCezasi}));
    tp(12, 3, T.Icra);
    tp(13, 0, T.SendikaAidati);
    tp(13, 1, T.Ilksan);
    tp(13, 2, topla({T.IlksanIkrazi, T.IlacKesTop}));
    tp(13, 3, topla({T.MuaKatPayTop, T.BesKesintisi}));
    hucre(c, 14, 0, TutarYaz(p_.ParaFormati, "-", T.KesintiTop) + " ", true);
    hucre(c, 14, 1,
          T.NetYuzde == 0 ? std::string("-") : "+ " + TutarYaz(p_.ParaFormati, "-", T.NetYuzde),
          true);
    hucre(c, 14, 2, TutarYaz(p_.ParaFormati, "-", T.NetMaas) + " ", true);

    // The certification texts stand on the page that closes the payroll: the counter has
    // already taken the row that opens the next page, so full pages end on 1 (mod 10).
    double y = yuk + 1;
    // For example, satirSayisi_ = 25 gives 5, so the texts are printed. A count of 21 gives 1, so
    // they are printed only when the data has ended.
    if (satirSayisi_ % 10 > 1 || d.veriBitti) {
        MetinStili m = stil(6.5);
        m.sigdir = true;
        const double gen = kIcGenislik / 2 - 4;
        c.metin(0, y, gen, 3,
                p_.DaireAdi + "  memurlarının  " + AyAdi(ay_) + "  " + std::to_string(yil_) +
                    "  ayı  kadrolarına  uygun olarak tahakkuk ettirilen  aylıkları ",
                m);
        c.metin(0, y + 3, gen, 3,
                "yukarıda  gösterildiği  üzere " + YaziIleTutar(" TL. ", " Krş. ", T.HakEdisTop) +
                    ".dir.",
                m);
        const double x = kIcGenislik / 2 + 4;
        c.metin(x, y, gen, 3, "Bordroda yazılı alacaklar kadro kayıtlarına uygundur. Tutarı olan",
                m);
        c.metin(x, y + 3, gen, 3,
                YaziIleTutar(" TL. ", " Krş. ", T.NetMaas) + ".nin  ödenmesi gerekir.", m);
    }
    y += 7.5;
    // Two-digit month: 3 becomes "03".
    const std::string ayMetni = (ay_ < 10 ? "0" : "") + std::to_string(ay_);
    c.metin(0, y + 3, 28, 3, ".../" + ayMetni + "/" + std::to_string(yil_), stil(7));
    const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
        {"DÜZENLEYEN ", p_.DuzenMemur, p_.DuzMemGor},
        {"GERÇEKLEŞTİRME YETKİLİSİ", p_.TahakMem, p_.TahMemGor},
        {"PERSONEL BİRİM YETKİLİSİ", p_.PerBirYet, p_.PerBirYetGor},
    };
    // Three signature blocks, 70 mm wide and 85 mm apart, at x = 30, 115 and 200.
    double x = 30;
    for (const auto& [baslik, ad, gorev] : imzalar) {
        c.metin(x, y, 70, 3, baslik, stil(7, Hiza::Orta, true));
        c.metin(x, y + 3.5, 70, 3, ad, stil(7, Hiza::Orta));
        c.metin(x, y + 7, 70, 3, gorev, stil(7, Hiza::Orta));
        x += 85;
    }
}

// Moves the cursor to the next person, closing the one before. False after the last.
bool Calisma::sonrakiKisi() {
    // The previous person is closed before the cursor moves, while the cursor still stands on
    // them. The call that finds no next person closes the last one.
    if (kisiVar_) kisiyiBitir();
    // The first call positions the cursor with ilk(), and every later call uses sonraki().
    const bool var = ilkKayit_ ? per_->ilk() : per_->sonraki();
    ilkKayit_ = false;
    kisiVar_ = var;
    return var;
}

// Saves the person's results: the month's amounts with every promotion row added.
void Calisma::kisiyiBitir() {
    // Cleared first, so a person is never closed twice.
    kisiVar_ = false;
    // A row not carried into this month would save that month's results as this month's.
    if (kaydet_) donemDenetle(*per_, ay_, yil_, "bordrosu");
    // The payment check always runs, even on print-only runs. It receives the month's net plus
    // every printed promotion row's net, the net ceiling, and the field the mode pays from.
    odemeDenetle(*per_, motor_.TerfiToplam.KisiNetToplami, netTavani(p_), farkModu_,
                 farkModu_ ? "FarkNetUcr" : "NetMaasi");
    // Without saving, the checks are all the person gets.
    if (!kaydet_) return;
    KisiSonuclari k;
    k.ay = ay_;
    k.yil = yil_;
    k.farkModu = farkModu_;
    k.aylik = aylik_;
    k.terfi = motor_.TerfiToplam;
    k.terfiSagPrKen5 = terfiSagPrKen5_;
    // Moved out. kisiSatiri clears and refills the vector for the next person.
    k.geriYazilanlar = std::move(geriYazilanlar_);
    kisiSonuclariniKaydet(*kesinti_, *per_, k);
    ++kaydedilen_;
}

MaasBordrosuSonucu Calisma::calistir() {
    const std::string perDosya = PersonelDosyaAdi(yil_);
    // Every required table is checked before the engine, cursor or transaction is touched.
    if (!veri_.varMi(perDosya))
        throw Hata("\"" + perDosya + "\" personel tablosu bulunamadı: " + veri_.klasor().string());
    if (kaydet_ && !veri_.varMi(kKesintiDosyasi))
        throw Hata("\"Kesinti.DB\" tablosu bulunamadı: " + veri_.klasor().string());
    if (s_.odemeEmriDoldur && !veri_.varMi(kNakitDosyasi))
        throw Hata("\"NakitBil.DB\" tablosu bulunamadı: " + veri_.klasor().string());

    motor_.Ay = ay_;
    motor_.Yil = yil_;
    // Month, year and options go on the engine before any person is computed.
    BordroSecenekleriniUygula(motor_, s_);

    std::vector<std::string> dosyalar = {perDosya};
    if (veri_.varMi(kTerfiDosyasi)) dosyalar.push_back(kTerfiDosyasi);
    if (kaydet_) dosyalar.push_back(kKesintiDosyasi);
    if (s_.odemeEmriDoldur) dosyalar.push_back(kNakitDosyasi);
    std::optional<Depo::Islem> islem;
    // The transaction is opened only when something will be written. It covers every table the run
    // reads or writes.
    if (kaydet_ || s_.odemeEmriDoldur) islem.emplace(veri_, dosyalar);

    // Promotion rows are read once per run, and only when merging.
    if (birlestir_) terfiler_ = terfiSatirlariniOku(veri_);
    if (kaydet_) kesinti_ = std::make_unique<KesintiYazici>(veri_);
    // Other payments' use of the exemption in the same month. The difference run is counted as a
    // salary-difference payment, not a salary payment.
    if (AsgUcretIstisnasiVar(yil_))
        digerIstisnalar_ = AyinDigerIstisnalari(
            veri_, yil_, ay_, farkModu_ ? IstisnaOdemesi::MaasFarki : IstisnaOdemesi::Maas);
    // People come in SiraNo order, then PerKodu, through the payroll filter.
    per_ = std::make_unique<Imlec>(veri_, perDosya, maasBordrosuFiltresi(s_.seciliPersonel),
                                   "SiraNo, PerKodu");

    // Totals are reset before the report runs, because both detail bands add into them.
    motor_.BordroToplamSifirla();
    rapor::SayfaDuzeni duzen;
    duzen.boyut = rapor::KagitBoyu::A4;
    duzen.yon = rapor::Yon::Yatay;
    duzen.solKenar = duzen.sagKenar = duzen.ustKenar = duzen.altKenar = kKenar;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = std::string(bordroModuBasligi(modu(motor_.Kip))) + " " + AyAdi(ay_) + " " +
                     std::to_string(yil_);
    rapor::Rapor r(duzen, baski);
    r.sayfaBasinaSatir = kSayfaBasinaSatir;
    r.sayfaBasligi(kBaslikYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        sayfaBasligi(c, d);
        return true;
    };
    sutunBasligi(r.sutunBasligi(kSutunBasligiYuk));
    // The report asks for the next person through sonrakiKisi, which also closes and saves the
    // previous one.
    r.veriVarMi = [this] { return sonrakiKisi(); };

    auto& detay = r.detay(kKisiYuk);
    detay.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        kisiSatiri(c);
        return true;
    };
    detay.sonrasinda = [this](const RaporDurumu&) {
        motor_.BordroToplamEkle(true);
        buAyMatrahTop_ += satirMatrahi_;
        temTazKesTop_ += satirTemTaz_;
        gorevTazKesTop_ += satirGorevTaz_;
    };
    auto& terfi = r.altDetay(kTerfiYuk);
    // Advances before each promotion band. It reports no data when the person has no rows or every
    // row has been shown.
    terfi.veriVarMi = [this] {
        if (!kisiTerfileri_ || terfiSirasi_ >= kisiTerfileri_->size()) return false;
        ++terfiSirasi_;
        return true;
    };
    terfi.oncesinde = [this](BantCizimi& c, const RaporDurumu&) { return terfiSatiri(c); };
    terfi.sonrasinda = [this](const RaporDurumu&) {
        motor_.BordroToplamEkle(false);
        buAyMatrahTop_ += satirMatrahi_;
    };
    r.sayfaAltligi(kAltlikYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        altlik(c, d);
        return true;
    };

    MaasBordrosuSonucu sonuc;
    // olustur runs every callback above, so all computing and saving happens here. The cursor and
    // writer are released only after it returns.
    sonuc.belge = r.olustur();
    sonuc.belge.baskiAyarla(s_.kopya, s_.olcek);
    per_.reset();
    kesinti_.reset();
    sonuc.toplamlar = motor_.BordroToplam;
    sonuc.kisiSayisi = kisiSayisi_;
    sonuc.satirSayisi = satirSayisi_;
    sonuc.kaydedilenKisi = kaydedilen_;

    // Nobody listed: no payroll, so the payment order of the last real run stays.
    if (s_.odemeEmriDoldur && kisiSayisi_ > 0)
        sonuc.odemeEmriSatiri = odemeEmriSatirlariniYaz(
            veri_,
            odemeEmriSatirlari(motor_.BordroToplam, yil_, p_.SendikaAdi, s_.iadeListesiToplami));
    // Nobody listed: no document to hand out (and nothing saved).
    if (s_.kaydetmedenOnce && kisiSayisi_ > 0) s_.kaydetmedenOnce(sonuc.belge);
    // Reached only if nothing above throws. The report, saved results and payment order rows are
    // committed together.
    if (islem) islem->onayla();
    sonuc.kaydedildi = kaydet_;
    return sonuc;
}

}  // namespace

void BordroModuAyarla(Hesapla& motor, BordroModu mod) {
    // Both difference kinds set FarkBordrosu. For example, OzelFark gives AylikBordro false,
    // FarkBordrosu true and OzelFarkBordrosu true.
    motor.Kip.AylikBordro = mod == BordroModu::Aylik;
    motor.Kip.FarkBordrosu = mod != BordroModu::Aylik;
    motor.Kip.OzelFarkBordrosu = mod == BordroModu::OzelFark;
}

void BordroSecenekleriniUygula(Hesapla& motor, const MaasBordrosuSecenekleri& s) {
    // Copies the five option flags onto the engine's settings. calistir calls this after setting
    // the month, before any person is computed.
    motor.Ayarlar.TerfiIlksanKesme = s.terfiIlksanKesme;
    motor.Ayarlar.ArtisDamgaKesme = s.artisDamgaKesme;
    motor.Ayarlar.SendikaVergidenDus = s.sendikaVergidenDus;
    motor.Ayarlar.EkOdemedenSendikaKes = s.ekOdemedenSendikaKes;
    motor.Ayarlar.SendikaOdemesiDahil = s.sendikaOdemesiDahil;
}

const char* bordroModuBasligi(BordroModu mod) {
    switch (mod) {
        case BordroModu::Aylik:
            return "Aylık  Maaş  Bordrosu";
        case BordroModu::Fark14:
            return "Fark  Bordrosu";
        case BordroModu::OzelFark:
            return "Özel Fark Bordrosu";
    }
    // A value outside the three named modes gives an empty title.
    return "";
}

std::string maasBordrosuFiltresi(bool seciliPersonel) {
    // The in-payroll filter plus a Durum pattern. Selecting personnel adds a TerfiOzeti pattern,
    // narrowing the set further.
    std::string f = std::string(kBordroIciFiltresi) + " And " + "(Durum= 'E*' )";
    if (seciliPersonel) f += std::string(" And ") + "TerfiOzeti = 'J*' ";
    return f;
}

MaasBordrosuSonucu MaasBordrosuHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                       Hesapla& motor, const MaasBordrosuSecenekleri& s) {
    // Only the month is range-checked. The year goes through as given.
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    Calisma c(veri, p, ay, yil, motor, s);
    return c.calistir();
}

// Public wrapper over the same read: one vector per Kodu, rows in table order, and an empty map
// when the table is absent.
std::unordered_map<int64_t, std::vector<TerfiGirdisi>> terfiSatirlari(Depo& veri) {
    return terfiSatirlariniOku(veri);
}

}  // namespace qx
