/*
 * Produces the landscape promotion payroll and, when saving, stores its results. A Calisma object
 * holds the run's state, and the report engine drives it. The record source calls sonrakiKisi,
 * which moves the personnel cursor to the next person with promotion rows, computes every row
 * through the Hesapla engine, and stores or clears that person's fields. A row sub-band then
 * prints each computed row and adds it to the running totals in genel_, and a second sub-band
 * prints the person's total once. After the document is built, the payment order lines are written
 * from genel_ and the transaction is confirmed.
 */
#include "promotions/TerfiBordrosu.h"

#include <array>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/PersonelGirdisi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/BordroMetinleri.h"
#include "payroll/MaasBordroEkrani.h"
#include "payroll/MaasBordrosu.h"
#include "payroll/OdemeEmriSatirlari.h"
#include "promotions/DikeyListe.h"
#include "records/IstisnaPayi.h"
#include "records/KesintiKaydi.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using namespace terfi_duzeni;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;
using LD = long double;

constexpr const char* kParaBicimi = "###,###,###,##0.00";
constexpr const char* kKesintiDosyasi = "Kesinti.DB";
constexpr const char* kTerfiDosyasi = "TerfiBrd.DB";
constexpr const char* kNakitDosyasi = "NakitBil.DB";

// The identity block left of the amounts: (x, width) of each column.
constexpr double kSiraX = 0, kSiraGen = 6;
// Each column starts where the previous one ends (6 + 40 = 46, 46 + 18 = 64, and so on). The
// identity block ends at kKidemX + kKidemGen = 120, which is the span the total captions use.
constexpr double kAdX = 6, kAdGen = 40;
constexpr double kNoX = 46, kNoGen = 18;
constexpr double kAyX = 64, kAyGen = 16;
constexpr double kEskiYeniX = 80, kEskiYeniGen = 8;
constexpr double kDerKadX = 88, kDerKadGen = 10;
constexpr double kGosX = 98, kGosGen = 8;
constexpr double kEkGosX = 106, kEkGosGen = 8;
constexpr double kKidemX = 114, kKidemGen = 6;
constexpr double kBaslikYuk = 14;
// Two text lines plus 0.6, matching the 0.3 top offset of the captions and leaving 0.3 below them.
constexpr double kSutunBasligiYuk = 2 * kSatir + 0.6;

using dikey_liste::stil;
// An amount shrinks to fit its column, down to size 4, instead of being cut.
MetinStili tutarStili(bool kalin = false) {
    MetinStili s = stil(6, Hiza::Sag, kalin);
    s.sigdir = true;
    s.enKucukPunto = 4;
    return s;
}

std::string para(double x) { return TutarYaz(kParaBicimi, "-", x); }

// The amount columns, two lines each: [column][line].
using Hucreler = std::array<std::array<std::optional<double>, 2>, kTutarSutunu>;

// One value per amount cell. A single row, a person's total and the grand total all fill this
// record, so one layout serves all three.
struct Kalemler {
    double gosterge, ekGosterge, kidem, lojman, yanOdeme, ozelHiz, yargi, devlet, artis,
        saglik, hakEdis, kendi, ilksanKefalet, damga, gelir, matrahTop, buAyMatrah, kesinti, net;
};

Hucreler hucreler(const Kalemler& k) {
    Hucreler h{};
    h[0] = {k.gosterge, k.ekGosterge};
    h[1] = {k.kidem, k.lojman};
    h[2] = {k.yanOdeme, k.ozelHiz};
    h[3] = {k.yargi, k.devlet};
    h[4] = {k.artis, k.saglik};
    h[5] = {k.hakEdis, std::nullopt};
    h[6] = {k.devlet, k.kendi};
    h[7] = {static_cast<double>(LD(k.artis) * 2), k.saglik};
    h[8] = {k.ilksanKefalet, k.damga};
    h[9] = {k.gelir, k.matrahTop};
    h[10] = {k.buAyMatrah, k.kesinti};
    h[11] = {k.net, std::nullopt};
    return h;
}

// Sums in long double and converts once, so a sum of several premiums is rounded only at the end.
double topla(std::initializer_list<double> v) {
    LD t = 0;
    for (double x : v) t += x;
    return static_cast<double>(t);
}

// A row's result and the grand totals share the result record's fields.
Kalemler kalemler(const MaasSonucu& s) {
    // The state pension is EmKesDevlet plus EmPrDev11, and health is SagPrDev12 plus SagPrDev75.
    // The own share is EmKesKendi plus EmPrKen9 plus SagPrKen5, and EkOdeme fills the lojman slot.
    return {s.GostergeAylik,
            s.EkGostergeAylik,
            s.KidemAylik,
            s.EkOdeme,
            s.YanOdeme,
            s.OzelHizTaz,
            s.YargiTaz1,
            topla({s.EmKesDevlet, s.EmPrDev11}),
            s.Artis,
            topla({s.SagPrDev12, s.SagPrDev75}),
            s.HakEdisTop,
            topla({s.EmKesKendi, s.EmPrKen9, s.SagPrKen5}),
            topla({s.Ilksan, s.Kefalet}),
            s.DamgaVer,
            s.GelirVergisi,
            s.MatrahTop,
            s.BuAyMatrah,
            s.KesintiTop,
            s.NetMaas};
}

// A person's totals; the cumulative base is where the person's last row left it.
Kalemler kalemler(const TerfiToplamlari& t, double sonMatrahTop) {
    // A person's totals carry the state share, the own share and the state health premium as
    // single fields. The net is KisiNetToplami, which hesapla accumulates itself.
    return {t.GostergeAylik,
            t.EkGostergeAylik,
            t.KidemAylik,
            t.EkOdeme,
            t.YanOdeme,
            t.OzelHizTaz,
            t.YargiTaz1,
            t.EmKesDevlet,
            t.Artis,
            t.SagPrDev,
            t.HakEdisTop,
            t.EmKesKendi,
            topla({t.Ilksan, t.Kefalet}),
            t.DamgaVer,
            t.GelirVergisi,
            sonMatrahTop,
            t.BuAyMatrah,
            t.KesintiTop,
            t.KisiNetToplami};
}

// One person of the run with every promotion row computed.
struct Kisi {
    std::string ad, gorevi, personelNo, verKimNo;
    // girdiler[i] and sonuclar[i] describe the same row; terfiSatiri reads both at one index.
    std::vector<TerfiGirdisi> girdiler;
    std::vector<MaasSonucu> sonuclar;
    TerfiToplamlari toplam;
    double sagPrKen5 = 0;  // the rows' employee health premium (not a pension deduction)
};

class Calisma {
  public:
    Calisma(Depo& veri, const Parametreler& p, int ay, int yil, Hesapla& motor,
            const TerfiBordrosuSecenekleri& s)
        : veri_(veri), p_(p), ay_(ay), yil_(yil), motor_(motor), s_(s) {}

    TerfiBordrosuSonucu calistir();

  private:
    bool sonrakiKisi();
    void hesapla(const Imlec& r, const std::vector<TerfiGirdisi>& satirlar);
    void kaydet(Imlec& r);
    void sifirla(Imlec& r);

    void tutarlar(BantCizimi& c, const Hucreler& h, bool kalin, bool netCiftTire) const;
    void sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const;
    void sutunBasligi(rapor::Bant& b) const;
    void terfiSatiri(BantCizimi& c) const;
    void kisiToplami(BantCizimi& c) const;
    void altlik(BantCizimi& c, const RaporDurumu& d) const;
    // `kimlik`: the lines of the identity block too (a total's caption runs across it).
    void izgara(rapor::OgeListesi& c, double yuk, bool kimlik = true) const;

    Depo& veri_;
    const Parametreler& p_;
    int ay_, yil_;
    Hesapla& motor_;
    // Held by reference, so the options must outlive the run.
    const TerfiBordrosuSecenekleri& s_;

    // Created in calistir and reset once the document is built, before the payment order lines are
    // written.
    std::unique_ptr<Imlec> per_;
    // Created only when saving; kaydet and sifirla are called only then.
    std::unique_ptr<KesintiYazici> kesinti_;
    std::unique_ptr<AyinIstisnaKalanlari> istisna_;  // what the month's other payments left
    // Promotion rows keyed by PerKodu. A person who is absent or has an empty list prints nothing.
    std::unordered_map<int64_t, std::vector<TerfiGirdisi>> terfiler_;
    // Makes the first sonrakiKisi call use ilk() and every later call use sonraki().
    bool ilk_ = true;
    Kisi kisi_;
    std::size_t satir_ = 0;         // rows of the current person handed to the row band
    bool toplamBasildi_ = false;    // the current person's total band has run
    long kisiNo_ = 0;               // "SNo"
    // Fed one row at a time by the row band's sonrasinda, so it grows as the document is built.
    BordroToplamlari genel_;
    TerfiBordrosuSonucu sonuc_;
};

// Recomputes the person from scratch. kisi_ and the engine's person totals are cleared, and the
// engine result is cleared once before the first row, not between rows. Each row is priced by
// TerfiFarkiHesapla and added by TerfiToplamEkle before its result is copied.
void Calisma::hesapla(const Imlec& r, const std::vector<TerfiGirdisi>& satirlar) {
    kisi_ = Kisi{};
    kisi_.ad = r.metin("Adi") + "  " + r.metin("SoyAdi");
    kisi_.gorevi = r.metin("Gorevi");
    kisi_.personelNo = r.metin("PersonelNo");
    kisi_.verKimNo = r.metin("VerKimNo");
    motor_.TerfiToplamSifirla();
    // The year's base without what this payroll stored at its last print, so printing
    // again starts from the same base.
    motor_.Sonuc = MaasSonucu{};
    // For example, a year base of 10000 with a DigVeEsT of 1200 left by the last save and a
    // DonSerVeEsT of 0 gives 8800. This has to happen before kaydet overwrites DigVeEsT, and
    // sonrakiKisi calls them in that order.
    motor_.Sonuc.OncekiMatrah = static_cast<double>(LD(OncekiMatrahToplami(r)) -
                                                    r.sayi("DigVeEsT") + r.sayi("DonSerVeEsT"));
    motor_.TerfiIstisnaKalani = istisna_->kalan(r.tamsayi("PerKodu"), r.sayi("CalGun"));
    // Each row is taken by value and completed with the person's YargiTaz1 and IlksanVar, so the
    // stored girdiler carry those values too.
    for (TerfiGirdisi t : satirlar) {
        t.YargiTaz1 = r.sayi("YargiTaz1");
        t.IlksanVar = r.metin("IlksanVar");
        motor_.TerfiFarkiHesapla(t, r);
        const MaasSonucu& s = motor_.Sonuc;
        motor_.TerfiToplamEkle();
        TerfiToplamlari& tt = motor_.TerfiToplam;
        // KisiNetToplami and SatirSayisi are kept here, adding each row's NetMaas in long double.
        tt.KisiNetToplami = static_cast<double>(LD(tt.KisiNetToplami) + s.NetMaas);
        ++tt.SatirSayisi;
        kisi_.sagPrKen5 = static_cast<double>(LD(kisi_.sagPrKen5) + s.SagPrKen5);
        kisi_.girdiler.push_back(t);
        kisi_.sonuclar.push_back(s);
    }
    kisi_.toplam = motor_.TerfiToplam;
}

// Stores the net for the bank list, the month's base in DigVeEsT for a later run to subtract, and
// the Ilksan total. It then writes the Trd and Trk records for this year and month. Exemption use
// is written only for years where AsgUcretIstisnasiVar holds.
void Calisma::kaydet(Imlec& r) {
    const TerfiToplamlari& t = kisi_.toplam;
    r.duzenle();
    r.yaz("FarkNetUcr", t.KisiNetToplami);
    r.yaz("DigVeEsT", t.BuAyMatrah);
    r.yaz("IlksanKes", t.Ilksan);
    r.kaydet();
    // The monthly payroll's definitions of the state and employee shares, promotion rows only.
    const auto k = kesintiKayitlari(MaasSonucu{}, t, kisi_.sagPrKen5, false);
    // Read from the same cursor after its record has been saved.
    const int64_t kodu = r.tamsayi("PerKodu");
    kesinti_->yaz(kodu, "Trd", yil_, ay_, k[0].tutar);
    kesinti_->yaz(kodu, "Trk", yil_, ay_, k[1].tutar);
    if (AsgUcretIstisnasiVar(yil_))
        IstisnaKullaniminiYaz(*kesinti_, kodu, yil_, ay_, IstisnaOdemesi::TerfiFarki,
                              {t.GelirVergisiIstisnasi, t.DamgaVergisiIstisnasi});
    ++sonuc_.kaydedilenKisi;
}

// A person of the selection this payroll does not pay: nothing of an earlier print stays
// for the bank list, the tax base or the pension records. The Ilksan deduction belongs to
// the monthly payroll as well and is left alone.
void Calisma::sifirla(Imlec& r) {
    r.duzenle();
    r.yaz("FarkNetUcr", 0.0);
    r.yaz("DigVeEsT", 0.0);
    r.kaydet();
    const int64_t kodu = r.tamsayi("PerKodu");
    kesinti_->yaz(kodu, "Trd", yil_, ay_, 0);
    kesinti_->yaz(kodu, "Trk", yil_, ay_, 0);
    if (AsgUcretIstisnasiVar(yil_))
        IstisnaKullaniminiYaz(*kesinti_, kodu, yil_, ay_, IstisnaOdemesi::TerfiFarki, {});
    ++sonuc_.sifirlananKisi;
}

// The next person with promotion rows, computed (and stored when printed); persons without
// rows print nothing.
bool Calisma::sonrakiKisi() {
    // Loops past persons without rows, and when saving it clears them. The band counters satir_
    // and toplamBasildi_ are reset only for a person who is returned.
    for (;;) {
        const bool var = ilk_ ? per_->ilk() : per_->sonraki();
        ilk_ = false;
        if (!var) return false;
        const auto it = terfiler_.find(per_->tamsayi("PerKodu"));
        if (it == terfiler_.end() || it->second.empty()) {
            if (s_.kaydet) sifirla(*per_);
            continue;
        }
        hesapla(*per_, it->second);
        if (s_.kaydet) kaydet(*per_);
        satir_ = 0;
        toplamBasildi_ = false;
        // Counts persons printed; cleared persons go into sifirlananKisi instead.
        ++sonuc_.kisiSayisi;
        return true;
    }
}

// Draws the vertical separators from 0 to yuk. Without kimlik, only the line at kAdX remains in
// the identity block, leaving 6 to 120 free for a caption. The amount columns always get their
// lines at tutarX.
void Calisma::izgara(rapor::OgeListesi& c, double yuk, bool kimlik) const {
    if (kimlik)
        for (double x : {kAdX, kNoX, kAyX, kEskiYeniX, kDerKadX, kGosX, kEkGosX, kKidemX})
            c.cizgi(x, 0, x, yuk, 0.1);
    else
        c.cizgi(kAdX, 0, kAdX, yuk, 0.1);
    for (int i = 0; i < kTutarSutunu; ++i) c.cizgi(tutarX(i), 0, tutarX(i), yuk, 0.1);
}

// Each present cell is inset 0.3 from its column line and drawn 0.8 narrower. A zero net prints
// "-- --" only when netCiftTire is set, which only terfiSatiri asks for. The net and HakEdiş
// columns are always bold, and totals are bold throughout.
void Calisma::tutarlar(BantCizimi& c, const Hucreler& h, bool kalin, bool netCiftTire) const {
    for (int k = 0; k < kTutarSutunu; ++k)
        for (int i = 0; i < 2; ++i) {
            const auto& x = h[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
            if (!x) continue;
            std::string m = para(*x);
            if (k == kNetSutunu && netCiftTire && *x == 0) m = "-- --";
            const bool vurgulu = kalin || k == kNetSutunu || k == kHakEdisSutunu;
            c.metin(tutarX(k) + 0.3, i * kSatir, kTutarGen - 0.8, kSatir, m, tutarStili(vurgulu));
        }
}

void Calisma::sayfaBasligi(BantCizimi& c, const RaporDurumu& d) const {
    c.metin(0, 0, kIcGenislik, 5, "T E R F İ     B O R D R O S U", stil(11, Hiza::Orta, true));
    c.metin(0, 6, 20, 3.5, "Daire", stil(7, Hiza::Sol, true));
    c.metin(12, 6, 160, 3.5, ": " + p_.DaireAdi, stil(7));
    // Zero-pads the month, so 3 becomes "03".
    const std::string ayMetni = (ay_ < 10 ? "0" : "") + std::to_string(ay_);
    c.metin(190, 6, 40, 3.5, ".../" + ayMetni + "/" + std::to_string(yil_), stil(7));
    c.metin(231, 6, 50, 3.5,
            "Sayfa : " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
            stil(7, Hiza::Sag));
}

// Draws onto the column header band once, while the report is being configured, rather than from a
// callback.
void Calisma::sutunBasligi(rapor::Bant& b) const {
    const double yuk = kSutunBasligiYuk;
    b.dolgu(0, 0, kIcGenislik, yuk, rapor::Renk{220, 220, 220});
    b.kutu(0, 0, kIcGenislik, yuk, 0.2);
    izgara(b, yuk);
    MetinStili baslik = stil(5, Hiza::Orta, true);
    baslik.sigdir = true;
    baslik.enKucukPunto = 3.5;
    // Captions sit 0.3 below the top. Captions that span both lines use y0 with twice the line
    // height.
    const double y0 = 0.3, y1 = 0.3 + kSatir;
    b.metin(kSiraX, y0, kSiraGen, 2 * kSatir, "SNo", baslik);
    b.metin(kAdX, y0, kAdGen, kSatir, "  ADI  ve  SOYADI", baslik);
    b.metin(kAdX, y1, kAdGen, kSatir, "Görevi", baslik);
    b.metin(kNoX, y0, kNoGen, kSatir, "Personel No", baslik);
    b.metin(kNoX, y1, kNoGen, kSatir, "Vergi KimNO", baslik);
    b.metin(kAyX, y0, kAyGen, kSatir, "AYLAR", baslik);
    b.metin(kAyX, y1, kAyGen, kSatir, "Terfi Türü", baslik);
    b.metin(kEskiYeniX, y0, kEskiYeniGen, kSatir, "Eski : ", baslik);
    b.metin(kEskiYeniX, y1, kEskiYeniGen, kSatir, "Yeni : ", baslik);
    b.metin(kDerKadX, y0, kDerKadGen, 2 * kSatir, "Der/Kad", baslik);
    b.metin(kGosX, y0, kGosGen, 2 * kSatir, "Gösterge", baslik);
    b.metin(kEkGosX, y0, kEkGosGen, 2 * kSatir, "EkGösterge", baslik);
    b.metin(kKidemX, y0, kKidemGen, 2 * kSatir, "Kıdem", baslik);
    static const std::array<std::array<const char*, 2>, kTutarSutunu> basliklar = {{
        {"Gösterge", "Ek Gösterge"},
        {"Kıdem Ayl", "LojmanTaz"},
        {"Yan Ödeme", "ÖzelHizTaz"},
        {"Yargı Tazm", "%20 Emekli"},
        {"%100 Artış", "SağSigPrm"},
        {"HakEdiş Toplamı", ""},
        {"%20 Emekli", "%16 Emekli"},
        {"%100Artış", "SağSigPrm"},
        {"İlksan  Kefalet", "Damga Verg"},
        {"Gelir Verg", "Matrah Top"},
        {"Ver.Esas Tut", "Kesinti Top"},
        {"Aylık Net Tutar", ""},
    }};
    for (int k = 0; k < kTutarSutunu; ++k)
        for (int i = 0; i < 2; ++i) {
            const char* m = basliklar[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
            // An empty caption is skipped, which leaves the second header line of the HakEdiş and
            // net columns blank.
            if (*m) b.metin(tutarX(k), i == 0 ? y0 : y1, kTutarGen, kSatir, m, baslik);
        }
}

// satir_ has already been advanced by the row band's veriVarMi, so the row shown is satir_ - 1.
// Shading follows kisiNo_, so all of a person's rows share one shade and persons alternate. The
// identity block is printed only on the person's first row.
void Calisma::terfiSatiri(BantCizimi& c) const {
    const std::size_t i = satir_ - 1;
    const TerfiGirdisi& t = kisi_.girdiler[i];
    const MaasSonucu& s = kisi_.sonuclar[i];
    const double yuk = c.yukseklik;
    if (kisiNo_ % 2 == 1) c.dolgu(0, 0, kIcGenislik, yuk, rapor::kAcikGri);
    izgara(c, yuk);
    if (i == 0) {
        c.metin(kSiraX, 0, kSiraGen, kSatir, std::to_string(kisiNo_), stil(6, Hiza::Orta));
        // Size 8, 7 or 6 by the name's width, as on the monthly payroll; a name still wider
        // than its cell at 6 shrinks further rather than losing its surname.
        MetinStili ad = stil(adPuntosu(kisi_.ad), Hiza::Sol, true);
        ad.sigdir = true;
        ad.enKucukPunto = 3.5;
        c.metin(kAdX + 0.4, 0, kAdGen - 0.8, kSatir, kisi_.ad, ad);
        c.metin(kAdX + 0.4, kSatir, kAdGen - 0.8, kSatir, kisi_.gorevi, stil(6));
        c.metin(kNoX + 0.4, 0, kNoGen - 0.8, kSatir, kisi_.personelNo, stil(6));
        c.metin(kNoX + 0.4, kSatir, kNoGen - 0.8, kSatir, kisi_.verKimNo, stil(6));
    }
    // A month outside 1 to 12 prints blank instead of being passed to AyAdi.
    c.metin(kAyX + 0.4, 0, kAyGen - 0.8, kSatir, t.Ay >= 1 && t.Ay <= 12 ? AyAdi(t.Ay) : "",
            stil(6));
    c.metin(kAyX + 0.4, kSatir, kAyGen - 0.8, kSatir,
            t.TerfiTuru == "MA" || t.TerfiTuru == "ME" ? "Maaş+Emek.Tr" : "", stil(5.5));
    const MetinStili orta = stil(6, Hiza::Orta);
    c.metin(kEskiYeniX, 0, kEskiYeniGen, kSatir, "Eski : ", stil(5.5, Hiza::Orta));
    c.metin(kEskiYeniX, kSatir, kEskiYeniGen, kSatir, "Yeni : ", stil(5.5, Hiza::Orta));
    c.metin(kDerKadX, 0, kDerKadGen, kSatir,
            SayiBicimle("# - ", t.EskiDer) + SayiBicimle("#", t.EskiKad), orta);
    c.metin(kDerKadX, kSatir, kDerKadGen, kSatir,
            std::to_string(t.YeniDer) + " - " + std::to_string(t.YeniKad), orta);
    // The indicator of each grade and step comes from p_.Gosterge, for both the old and the new
    // one.
    c.metin(kGosX, 0, kGosGen, kSatir, SayiBicimle("", p_.Gosterge(t.EskiDer, t.EskiKad)), orta);
    c.metin(kGosX, kSatir, kGosGen, kSatir, SayiBicimle("", p_.Gosterge(t.YeniDer, t.YeniKad)),
            orta);
    c.metin(kEkGosX, 0, kEkGosGen, kSatir, SayiBicimle("", t.EskiEkGos), orta);
    c.metin(kEkGosX, kSatir, kEkGosGen, kSatir, SayiBicimle("", t.YeniEkGos), orta);
    c.metin(kKidemX, 0, kKidemGen, kSatir, std::to_string(t.EskiKidem), orta);
    c.metin(kKidemX, kSatir, kKidemGen, kSatir, std::to_string(t.YeniKidem), orta);
    tutarlar(c, hucreler(kalemler(s)), false, true);
    // The closing line starts at kAdX, so the SNo column stays open between a person's rows.
    c.cizgi(kAdX, yuk, kIcGenislik, yuk, 0.1);
}

// The person's total band puts the name with "TOPLAMI" and the amount payable in the identity
// block. The cumulative base is the last row's MatrahTop, or 0 when there is no row.
void Calisma::kisiToplami(BantCizimi& c) const {
    const double yuk = c.yukseklik;
    c.dolgu(0, 0, kIcGenislik, yuk, rapor::Renk{226, 226, 226});
    izgara(c, yuk, false);
    c.cizgi(0, yuk, kIcGenislik, yuk, 0.25);
    c.metin(kAdX + 0.4, 0, kKidemX + kKidemGen - kAdX - 0.8, kSatir, kisi_.ad + "  TOPLAMI ",
            stil(6.5, Hiza::Sol, true));
    c.metin(kAdX + 0.4, kSatir, kKidemX + kKidemGen - kAdX - 0.8, kSatir,
            "Toplam Ödenecek Tutar : " + para(kisi_.toplam.KisiNetToplami),
            stil(6, Hiza::Sag, true));
    const double sonMatrah = kisi_.sonuclar.empty() ? 0 : kisi_.sonuclar.back().MatrahTop;
    tutarlar(c, hucreler(kalemler(kisi_.toplam, sonMatrah)), true, false);
}

// genel_ holds only rows that the row band's sonrasinda has already added, so each page's footer
// shows the running total up to that point.
void Calisma::altlik(BantCizimi& c, const RaporDurumu& d) const {
    const MaasSonucu& T = genel_.Toplam;
    const double yuk = 2 * kSatir;
    c.dolgu(0, 0, kIcGenislik, yuk, rapor::Renk{210, 210, 210});
    c.kutu(0, 0, kIcGenislik, yuk, 0.3);
    izgara(c, yuk, false);
    c.metin(kAdX, 0, kKidemX + kKidemGen - kAdX, kSatir, "G E N E L    T O P L A M ",
            stil(8, Hiza::Orta, true));
    c.metin(kAdX + 0.4, kSatir, kKidemX + kKidemGen - kAdX - 0.8, kSatir,
            "Toplam Ödenecek Tutar : " + para(T.NetMaas), stil(6, Hiza::Sag, true));
    tutarlar(c, hucreler(kalemler(T)), true, false);
    // The closing texts and signatures stand once, under the last page's totals.
    if (!d.sonSayfa) return;
    MetinStili m = stil(6.5);
    m.sigdir = true;
    const double y = yuk + 1.5, gen = kIcGenislik / 2 - 4;
    c.metin(0, y, gen, 3,
            p_.DaireAdi + "  memurlarının  " + AyAdi(ay_) + "  " + std::to_string(yil_) +
                "  ayı  kadrolarına  uygun olarak tahakkuk ettirilen  Terfi alacakları ",
            m);
    c.metin(0, y + 3, gen, 3,
            "yukarıda  gösterildiği  üzere " + YaziIleTutar(" TL. ", " Krş. ", T.HakEdisTop) +
                ".dir.",
            m);
    const double x = kIcGenislik / 2 + 4;
    c.metin(x, y, gen, 3, "Bordroda yazılı alacaklar kadro kayıtlarına uygundur. Tutarı olan", m);
    c.metin(x, y + 3, gen, 3,
            YaziIleTutar(" TL. ", " Krş. ", T.NetMaas) + ".nin  ödenmesi gerekir.", m);
    // The two signature blocks stand 130 apart, at x 40 and x 170, each 70 wide.
    const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
        {"DÜZENLEYEN ", p_.DuzenMemur, p_.DuzMemGor},
        {"GERÇEKLEŞTİRME YETKİLİSİ", p_.TahakMem, p_.TahMemGor},
    };
    double ix = 40;
    for (const auto& [baslik, ad, gorev] : imzalar) {
        c.metin(ix, y + 8, 70, 3, baslik, stil(7, Hiza::Orta, true));
        c.metin(ix, y + 11.5, 70, 3, ad, stil(7, Hiza::Orta));
        c.metin(ix, y + 15, 70, 3, gorev, stil(7, Hiza::Orta));
        ix += 130;
    }
}

// Checks the tables and configures the engine, then opens the transaction when saving. It loads
// the promotion rows and the month's exemption remainders, opens the cursor, and lets r.olustur()
// pull everything through the bands.
TerfiBordrosuSonucu Calisma::calistir() {
    const std::string perDosya = PersonelDosyaAdi(yil_);
    if (!veri_.varMi(perDosya))
        throw Hata("\"" + perDosya + "\" personel tablosu bulunamadı: " + veri_.klasor().string());
    if (s_.kaydet && !veri_.varMi(kKesintiDosyasi))
        throw Hata("\"Kesinti.DB\" tablosu bulunamadı: " + veri_.klasor().string());
    if (s_.kaydet && !veri_.varMi(kNakitDosyasi))
        throw Hata("\"NakitBil.DB\" tablosu bulunamadı: " + veri_.klasor().string());

    motor_.Ay = ay_;
    motor_.Yil = yil_;
    motor_.Ayarlar.TerfiIlksanKesme = s_.terfiIlksanKesme;
    motor_.Ayarlar.ArtisDamgaKesme = s_.artisDamgaKesme;

    std::optional<Depo::Islem> islem;
    if (s_.kaydet) {
        std::vector<std::string> dosyalar = {perDosya, kKesintiDosyasi, kNakitDosyasi};
        // TerfiBrd.DB joins the transaction only if it exists.
        if (veri_.varMi(kTerfiDosyasi)) dosyalar.push_back(kTerfiDosyasi);
        islem.emplace(veri_, dosyalar);
        kesinti_ = std::make_unique<KesintiYazici>(veri_);
    }
    terfiler_ = terfiSatirlari(veri_);
    // hesapla needs these remainders, so they are loaded even when nothing is saved.
    istisna_ = std::make_unique<AyinIstisnaKalanlari>(veri_, p_, yil_, ay_,
                                                      IstisnaOdemesi::TerfiFarki);
    per_ = std::make_unique<Imlec>(veri_, perDosya, maasBordrosuFiltresi(s_.seciliPersonel),
                                   "SiraNo, PerKodu");

    rapor::SayfaDuzeni duzen;
    duzen.boyut = rapor::KagitBoyu::A4;
    duzen.yon = rapor::Yon::Yatay;
    duzen.solKenar = duzen.sagKenar = duzen.ustKenar = duzen.altKenar = kKenar;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Terfi Bordrosu " + AyAdi(ay_) + " " + std::to_string(yil_);
    rapor::Rapor r(duzen, baski);
    r.sayfaBasinaSatir = kSayfaBandi;
    r.sayfaBasligi(kBaslikYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        sayfaBasligi(c, d);
        return true;
    };
    sutunBasligi(r.sutunBasligi(kSutunBasligiYuk));
    r.veriVarMi = [this] { return sonrakiKisi(); };
    // The person record itself prints nothing: its rows and its total do.
    auto& kisi = r.detay(0.01);
    kisi.oncesinde = [this](BantCizimi&, const RaporDurumu&) {
        ++kisiNo_;
        return false;
    };
    auto& satir = r.altDetay(kBantYuk);
    // Advances satir_ before the row band draws, which is why terfiSatiri and sonrasinda index
    // with satir_ - 1.
    satir.veriVarMi = [this] {
        if (satir_ >= kisi_.sonuclar.size()) return false;
        ++satir_;
        return true;
    };
    satir.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        terfiSatiri(c);
        return true;
    };
    satir.sonrasinda = [this](const RaporDurumu&) {
        // Rows join the grand total as they print, so genel_ is complete only after olustur
        // returns.
        genel_.Ekle(kisi_.sonuclar[satir_ - 1], false, 0);
        ++sonuc_.satirSayisi;
    };
    auto& toplam = r.altDetay(kBantYuk);
    // toplamBasildi_ lets this band run once per person; sonrakiKisi resets it.
    toplam.veriVarMi = [this] {
        if (toplamBasildi_) return false;
        toplamBasildi_ = true;
        return true;
    };
    toplam.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        kisiToplami(c);
        return true;
    };
    r.sayfaAltligi(kAltlikYuk).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        altlik(c, d);
        return true;
    };

    sonuc_.belge = r.olustur();
    sonuc_.belge.baskiAyarla(s_.kopya, s_.olcek);
    // The cursor and the deduction writer are released before the payment order lines are written
    // and the transaction is confirmed.
    per_.reset();
    kesinti_.reset();
    // Built from the finished grand totals, so the lines can only be written after the document
    // exists.
    if (s_.kaydet)
        sonuc_.odemeEmriSatiri = odemeEmriSatirlariniYaz(
            veri_, odemeEmriSatirlari(genel_, yil_, p_.SendikaAdi));
    // Confirmation is the last store step; an exception thrown earlier never reaches it.
    if (islem) islem->onayla();
    sonuc_.toplamlar = genel_;
    sonuc_.kaydedildi = s_.kaydet;
    return std::move(sonuc_);
}

}  // namespace

TerfiBordrosuSonucu TerfiBordrosuHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                         Hesapla& motor, const TerfiBordrosuSecenekleri& s) {
    // The month is checked before the run object is built.
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    Calisma c(veri, p, ay, yil, motor, s);
    return c.calistir();
}

TerfiBordrosuSonucu terfiBordrosunuCalistir(Depo& bordro, Depo& veri, const Parametreler& p,
                                            int ay, int yil, TerfiBordrosuSecenekleri s) {
    Hesapla motor(p);
    motorHazirla(motor, p, BordroTuruSecimi::Terfi, std::nullopt);
    ListeAyarlari ayar;
    ayar.SeciliListeAdi = bordroListesi(1).listeAdi;
    ListeAyarOku(bordro, ayar);
    // The copy count and scale come from the settings of payroll list 1, whereas the allowance run
    // fixes the copies at two.
    s.kopya = ayar.ListeKopyaSayisi;
    s.olcek = ayar.ListeOlcegi;
    return TerfiBordrosuHazirla(veri, p, ay, yil, motor, s);
}

}  // namespace qx
