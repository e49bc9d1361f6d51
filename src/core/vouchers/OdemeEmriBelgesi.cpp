/*
 * Builds the payment order document, or for advances the accounting voucher, for one payroll kind.
 * OdemeEmriBelgesiHazirla reads the kind's lines with a variant filter, rewrites account 103 lines
 * to 320 and rereads them, then sums the range and loads the institution and list settings. It
 * turns each line into a display row with amounts in ten-thousandths of a lira; the year-end
 * variants halve some of them. The local Belge class lays the rows out as a header band, a column
 * caption, one detail band per body row and a summary band chosen by variant, and it scales the
 * page down when rows are many.
 */
#include "vouchers/OdemeEmriBelgesi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Columns in mm from the left margin; 190 mm inside an A4 portrait page.
constexpr double kGen = 190;
// The account code column is 12 mm wide. The three code groups begin at 12, 32 and 58 mm, each
// with four 5 mm cells; the 6 mm finance cell sits at 52.
constexpr double kHesapX = 0, kHesapGen = 12;
constexpr double kKurX = 12, kFonX = 32, kFinX = 52, kFinGen = 6, kEkoX = 58, kKodGen = 5;
constexpr double kMetinX = 78, kMetinGen = 64;
// Each amount column is 16 mm of lira plus 8 mm of kuruş: debit spans 142..166 and credit spans
// 166..190.
constexpr double kBorcX = 142, kAlacakX = 166, kTlGen = 16, kKrsGen = 8;
constexpr double kSatirYuk = 3.3;
constexpr double kKenar = 7;  // top and bottom margins of the page at full size

MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

// Text shrinks to fit its box, down to 4 points.
MetinStili sigan(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s = stil(punto, hiza, kalin);
    s.sigdir = true;
    s.enKucukPunto = 4;
    return s;
}

// Text wraps and is top-aligned, for the sentences and free-text boxes.
MetinStili kaydiran(double punto, bool kalin = false) {
    MetinStili s = stil(punto, Hiza::Sol, kalin);
    s.kaydir = true;
    s.dikey = rapor::DikeyHiza::Ust;
    return s;
}

// Amounts are carried as integers of 1/10000 TL; for example, 12.345 becomes 123450, and liraya
// reverses this.
int64_t onBinde(double x) { return std::llround(x * 10000.0); }
double liraya(int64_t x) { return static_cast<double>(x) / 10000.0; }

// The halves of a debit split over two budget years: the upper half carries the odd kuruş.
int64_t ustYari(int64_t borc) {
    // borc / 20000 is half the amount in lira, and the ±0.0001 nudge decides which half takes an
    // exact half kuruş. With rounding to the kuruş, 10.01 TL (100100) splits into 5.01 and 5.00,
    // which sum back to the whole.
    return onBinde(Yuvarla(static_cast<double>(borc) / 20000.0 + 0.0001));
}
int64_t altYari(int64_t borc) {
    return onBinde(Yuvarla(static_cast<double>(borc) / 20000.0 - 0.0001));
}

// Line numbers whose rows print bold, found by a linear search.
bool kalinMi(int64_t n) {
    static const int64_t kalinlar[] = {100, 126, 127, 131, 250, 260, 265, 350,
                                       360, 365, 450, 470, 475, 550, 570, 575};
    return std::find(std::begin(kalinlar), std::end(kalinlar), n) != std::end(kalinlar);
}

// Strips leading and trailing bytes up to and including the space, which covers control
// characters. Multibyte characters are left alone.
std::string kirp(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

// Account 103 (cheques and payment orders) is kept as 320 with the expense's economic code.
int hesaplariDuzelt(Depo& kurum, const NakitAraligi& a, const std::vector<NakitSatiri>& satirlar) {
    const char* metin = "PERSONEL GİDERLERİ";
    std::array<const char*, 4> eko = {"30", "01", "01", "00"};
    // Kinds 1, 2 and 3 (bounds below 300) and 6 (499) keep the personnel text and code
    // 30.01.01.00. Kind 5 (399) uses the travel ones. Any other lower bound of 300 or more changes
    // nothing.
    if (a.alt >= 300) {
        if (a.alt == 399) {
            metin = "YOLLUK GİDERLERİ";
            eko = {"30", "01", "05", "00"};
        } else if (a.alt != 499) {
            return 0;
        }
    }
    // The match uses the trimmed account text. The returned count covers list lines, including any
    // whose record the later lookup no longer finds.
    const auto n = std::count_if(satirlar.begin(), satirlar.end(),
                                 [](const NakitSatiri& s) { return kirp(s.HesapNo) == "103"; });
    if (n == 0) return 0;
    // Every line or none.
    Depo::Islem islem(kurum, {kNakitBilDosyasi});
    for (const NakitSatiri& s : satirlar) {
        if (kirp(s.HesapNo) != "103") continue;
        Imlec c(kurum, kNakitBilDosyasi,
                "SiraNo = " + std::to_string(s.SiraNo) + " And NakitNo = " +
                    std::to_string(s.NakitNo) + " And HesapNo = " + filtreMetni(s.HesapNo));
        if (c.bosMu()) continue;
        c.duzenle();
        // A plain write, not yazDenetle. Only EkoK1..4 are set, so EkoK5 keeps its value.
        c.yaz("HesapNo", "320");
        for (int i = 0; i < 4; ++i)
            c.yaz("EkoK" + std::to_string(i + 1), eko[static_cast<std::size_t>(i)]);
        c.yaz("BorcAlacTuru", metin);
        c.kaydet();
    }
    islem.onayla();
    return static_cast<int>(n);
}

// Holds references only, so every argument must outlive olustur. o_ receives govdeSatiri and the
// finished document.
class Belge {
  public:
    Belge(const NakitAraligi& a, const OdemeEmriSecenekleri& s, const OdemeEmriKurumu& k,
          const ListeAyarlari& l, OdemeEmriSonucu& o)
        : a_(a), s_(s), k_(k), l_(l), o_(o) {}

    void olustur();

  private:
    bool avans() const { return s_.cesit == OdemeEmriCesidi::Avans; }
    void baslik(rapor::Bant& b) const;
    void sutunBasligi(rapor::Bant& b) const;
    void satir(BantCizimi& c, const OdemeEmriSatiri* r) const;
    void tutar(BantCizimi& c, double x, double y, double yuk, int64_t t, bool kalin) const;
    void izgara(rapor::OgeListesi& c, double yuk) const;
    void odemeAltligi(rapor::Bant& b) const;
    void fisAltligi(rapor::Bant& b) const;
    void imzalar(rapor::Bant& b, double y, double x0, double gen) const;

    const NakitAraligi& a_;
    const OdemeEmriSecenekleri& s_;
    const OdemeEmriKurumu& k_;
    const ListeAyarlari& l_;
    OdemeEmriSonucu& o_;
};

// Vertical rules of one body row: 0.15 mm at column edges and at the lira/kuruş splits, 0.05 mm
// between the four cells of each code group.
void Belge::izgara(rapor::OgeListesi& c, double yuk) const {
    for (double x : {kHesapX, kKurX, kFonX, kFinX, kEkoX, kMetinX, kBorcX, kBorcX + kTlGen,
                     kAlacakX, kAlacakX + kTlGen, kGen})
        c.cizgi(x, 0, x, yuk, 0.15);
    for (double x0 : {kKurX, kFonX, kEkoX})
        for (int i = 1; i < 4; ++i) c.cizgi(x0 + i * kKodGen, 0, x0 + i * kKodGen, yuk, 0.05);
}

// Fills a 48.5 mm band. The title box is 110 mm wide with five 3 mm date rows beside it, the
// institution box spans 16..29.5 and the payee box spans 30.5..47.5, which is five rows of 3.4 mm.
void Belge::baslik(rapor::Bant& b) const {
    // Title and dates.
    b.kutu(0, 0, 110, 15, 0.3);
    b.metin(0, 0, 110, 15, o_.baslik, stil(14, Hiza::Orta, true));
    b.kutu(110, 0, kGen - 110, 15, 0.3);
    // The budget year is the year of s_.bugun, which OdemeEmriBelgesiHazirla fills when empty.
    const std::string yil = std::to_string(s_.bugun.yil);
    const std::pair<const char*, std::string> tarihler[] = {
        {"Bütçe Yılı", yil},
        {"Düzenleme Tarihi", s_.tarihler[0]},
        {"Onay Tarihi", s_.tarihler[1]},
        {"Muhasebe Tarihi", s_.tarihler[2]},
        {"Tahakkuk Tarihi", s_.tarihler[3]},
    };
    double y = 0;
    for (const auto& [ad, deger] : tarihler) {
        b.metin(112, y, 34, 3, ad, stil(6.5, Hiza::Sol, true));
        b.metin(146, y, 44, 3, ": " + deger, stil(6.5));
        y += 3;
    }
    // The institution.
    const std::string kurKodu = kirp(k_.KurKodu1) + "." + kirp(k_.KurKodu2) + "." +
                                kirp(k_.KurKodu3) + "." + kirp(k_.KurKodu4);
    const std::tuple<const char*, std::string, std::string> kurum[] = {
        {"Muhasebe Biriminin Kodu / Adı", k_.SaymanlikKodu, k_.SaymanlikAdi},
        {"Kurumun Kodu / Adı", kurKodu, k_.KurumAdi},
        {"Birimin Kodu / Adı", k_.BirimKodu, k_.DaireAdi},
    };
    y = 16;
    b.kutu(0, y, kGen, 13.5, 0.3);
    for (const auto& [ad, kod, isim] : kurum) {
        b.metin(1, y, 44, 4.5, ad, stil(6.5, Hiza::Sol, true));
        b.metin(45, y, 25, 4.5, kod, sigan(7));
        b.metin(70, y, kGen - 71, 4.5, isim, sigan(7));
        y += 4.5;
    }
    // These rules separate the label, code and name columns of the institution box.
    b.cizgi(44, 16, 44, 29.5, 0.1);
    b.cizgi(69, 16, 69, 29.5, 0.1);
    // The payee.
    y = 30.5;
    b.kutu(0, y, kGen, 17, 0.3);
    b.metin(0, y, 20, 17, "İlgilinin", stil(8, Hiza::Orta, true));
    b.cizgi(20, y, 20, y + 17, 0.1);
    b.cizgi(66, y, 66, y + 17, 0.1);
    const std::pair<const char*, const std::string&> ilgili[] = {
        {"Adı Soyadı / Unvanı", k_.NAdiSoyAdi}, {"T.C. Kimlik No / Vergi No", k_.NTcVerKimNo},
        {"Banka Şubesi", k_.NSubeAdi},          {"Banka Hesap No", k_.NBankaHesNo},
        {"Vergi Dairesi", k_.NVergiDairesi},
    };
    for (const auto& [ad, deger] : ilgili) {
        b.metin(21, y, 45, 3.4, ad, stil(6.5, Hiza::Sol, true));
        b.metin(67, y, kGen - 68, 3.4, deger, sigan(7));
        y += 3.4;
    }
}

// The caption is 9 mm in two rows. The upper 4.5 mm holds the group and amount names, and the
// lower row holds the roman numerals and TL/Krş.
void Belge::sutunBasligi(rapor::Bant& b) const {
    const double yuk = 9, ust = 4.5;
    b.dolgu(0, 0, kGen, yuk, rapor::Renk{225, 225, 225});
    b.kutu(0, 0, kGen, yuk, 0.3);
    for (double x : {kKurX, kFonX, kFinX, kEkoX, kMetinX, kBorcX, kAlacakX})
        b.cizgi(x, 0, x, yuk, 0.15);
    // The code groups' rule stops at the finance column, whose caption spans both rows.
    b.cizgi(kKurX, ust, kFinX, ust, 0.1);
    b.cizgi(kEkoX, ust, kMetinX, ust, 0.1);
    b.cizgi(kBorcX, ust, kGen, ust, 0.1);
    for (double x : {kBorcX + kTlGen, kAlacakX + kTlGen}) b.cizgi(x, ust, x, yuk, 0.1);
    for (double x0 : {kKurX, kFonX, kEkoX})
        for (int i = 1; i < 4; ++i) b.cizgi(x0 + i * kKodGen, ust, x0 + i * kKodGen, yuk, 0.05);
    MetinStili h = stil(6, Hiza::Orta, true);
    h.kaydir = true;
    b.metin(kHesapX, 0, kHesapGen, yuk, "Hesap Kodu", h);
    // The group captions keep clear of the column rules on either side.
    const double pay = 0.5, grupGen = 4 * kKodGen - 2 * pay;
    // Each caption is inset 0.5 mm on both sides, so its width is 20 − 1 = 19 mm.
    b.metin(kKurX + pay, 0, grupGen, ust, "Kurumsal Kod", sigan(6, Hiza::Orta, true));
    b.metin(kFonX + pay, 0, grupGen, ust, "Fonksiyonel Kod", sigan(6, Hiza::Orta, true));
    b.metin(kFinX, 0, kFinGen, yuk, "Fin.", sigan(5.5, Hiza::Orta, true));
    b.metin(kEkoX + pay, 0, grupGen, ust, "Ekonomik Kod", sigan(6, Hiza::Orta, true));
    const char* romen[] = {"I", "II", "III", "IV"};
    for (double x0 : {kKurX, kFonX, kEkoX})
        for (int i = 0; i < 4; ++i)
            b.metin(x0 + i * kKodGen, ust, kKodGen, yuk - ust, romen[i], stil(5, Hiza::Orta));
    b.metin(kMetinX, 0, kMetinGen, yuk, "Hesap / Ayrıntı Adı", stil(7, Hiza::Orta, true));
    for (auto [x, ad] : {std::pair{kBorcX, "Borç"}, std::pair{kAlacakX, "Alacak"}}) {
        b.metin(x, 0, kTlGen + kKrsGen, ust, ad, stil(7, Hiza::Orta, true));
        b.metin(x, ust, kTlGen, yuk - ust, "TL", stil(6, Hiza::Orta, true));
        b.metin(x + kTlGen, ust, kKrsGen, yuk - ust, "Krş", stil(6, Hiza::Orta, true));
    }
}

// t is in 1/10000 TL. Zero prints as "-" through tlKurus, except on the cash voucher, where it
// stays blank. The lira text stops 0.6 mm short of the split.
void Belge::tutar(BantCizimi& c, double x, double y, double yuk, int64_t t, bool kalin) const {
    if (t == 0 && s_.nakitFisi) return;  // the cash voucher leaves zero blank
    const auto [tl, krs] = tlKurus(t);
    c.metin(x, y, kTlGen - 0.6, yuk, tl, sigan(7, Hiza::Sag, kalin));
    c.metin(x + kTlGen, y, kKrsGen, yuk, krs, stil(7, Hiza::Orta, kalin));
}

void Belge::satir(BantCizimi& c, const OdemeEmriSatiri* r) const {
    const double yuk = c.yukseklik;
    izgara(c, yuk);
    c.cizgi(0, yuk, kGen, yuk, 0.1);
    // A null row lies past the real lines. It gets only its grid and bottom rule, so the form
    // keeps its height.
    if (!r) return;  // a padding row of the form
    const NakitSatiri& s = r->satir;
    const MetinStili kod = stil(6, Hiza::Orta);
    c.metin(kHesapX, 0, kHesapGen, yuk, s.HesapNo, stil(6.5, Hiza::Orta, true));
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.metin(kKurX + i * kKodGen, 0, kKodGen, yuk, s.KurK[k], kod);
        c.metin(kFonX + i * kKodGen, 0, kKodGen, yuk, s.FonK[k], kod);
        c.metin(kEkoX + i * kKodGen, 0, kKodGen, yuk, s.EkoK[k], kod);
    }
    c.metin(kFinX, 0, kFinGen, yuk, s.FinansKodu, kod);
    c.metin(kMetinX + 0.6, 0, kMetinGen - 1, yuk, r->metin, sigan(6.5, Hiza::Sol, r->kalin));
    // The range's closing line (ust − 1) shows codes and text but never amounts.
    if (r->tutarsiz) return;
    tutar(c, kBorcX, 0, yuk, r->borc, r->kalin);
    tutar(c, kAlacakX, 0, yuk, r->alacak, r->kalin);
}

// Four equal boxes across gen, each 26 mm tall, with the holder's name at 17 mm and duty at 21 mm
// from the top.
void Belge::imzalar(rapor::Bant& b, double y, double x0, double gen) const {
    const std::tuple<const char*, const char*, const std::string&, const std::string&> kutular[] = {
        {"Gerçekleştirme Yetkilisi", "", k_.TahakMem, k_.TahMemGor},
        {"Harcama Yetkilisi", "", k_.ItaAmiri, k_.ItaAmirGor},
        {"Mali Kontrol Yetkilisi", "Vize / Kontrol Edilmiştir", k_.ButDaireBas, k_.ButDaireBasGor},
        {"Muhasebe Yetkilisi", "Ödeyiniz / Mahsub Ediniz", k_.Sayman, k_.SaymanGor},
    };
    const double w = gen / 4, yuk = 26;
    double x = x0;
    for (const auto& [baslik, alt, ad, gorev] : kutular) {
        b.kutu(x, y, w, yuk, 0.2);
        b.metin(x, y + 0.5, w, 3.5, baslik, sigan(7, Hiza::Orta, true));
        b.metin(x, y + 4, w, 3, alt, sigan(6, Hiza::Orta));
        b.metin(x, y + 8, w, 3, "...../...../.......", stil(6, Hiza::Orta));
        b.metin(x + 1, y + 17, w - 2, 3.5, ad, sigan(7, Hiza::Orta));
        b.metin(x + 1, y + 21, w - 2, 3.5, gorev, sigan(6.5, Hiza::Orta));
        x += w;
    }
}

void Belge::odemeAltligi(rapor::Bant& b) const {
    // The totals row.
    b.kutu(0, 0, kGen, 5, 0.3);
    b.metin(kMetinX, 0, kMetinGen - 1, 5, "Toplam :", stil(8, Hiza::Sag, true));
    for (double x : {kBorcX, kBorcX + kTlGen, kAlacakX, kAlacakX + kTlGen})
        b.cizgi(x, 0, x, 5, 0.15);
    // The cash voucher repeats the budget expense in both amount columns under the totals.
    const double dy = s_.nakitFisi ? 5 : 0;
    if (s_.nakitFisi) {
        b.kutu(0, 5, kGen, 5, 0.3);
        b.metin(kMetinX, 5, kMetinGen - 1, 5, "Bütçe Gideri Tahakkuk Toplamı",
                stil(7.5, Hiza::Sag, true));
        for (double x : {kBorcX, kBorcX + kTlGen, kAlacakX, kAlacakX + kTlGen})
            b.cizgi(x, 5, x, 10, 0.15);
    }
    // The amounts are drawn in the band's callback from o_'s totals. They are fixed before olustur
    // runs.
    b.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        tutar(c, kBorcX, 0, 5, onBinde(o_.borcToplami), true);
        tutar(c, kAlacakX, 0, 5, onBinde(o_.alacakToplami), true);
        if (s_.nakitFisi)
            for (double x : {kBorcX, kAlacakX})
                tutar(c, x, 5, 5, onBinde(o_.toplamlar.ButceBorcT), true);
        return true;
    };
    // The accrual, deduction and payable totals.
    double y = 6 + dy;
    const std::pair<const char*, const std::string&> toplamlar[] = {
        {"Bütçe Gideri Tahakkuk Toplamı", o_.tahakkukToplami},
        {"Kesinti Toplamı", o_.kesintiToplami},
        {"     Ödenmesi     Gereken", o_.odenecek},
        {"Ücretlerde Vergi İndirimi", o_.vergiIndirimi},
    };
    b.kutu(0, y, 95, 18, 0.3);
    for (const auto& [ad, deger] : toplamlar) {
        // deger refers to o_'s member, so an address comparison finds the tax relief row and stops
        // before it.
        if (s_.nakitFisi && &deger == &o_.vergiIndirimi) break;  // no tax relief on it
        b.metin(1, y, 60, 4.5, ad, stil(7.5, Hiza::Sol, true));
        b.metin(60, y, 33, 4.5, deger, stil(7.5, Hiza::Sag, true));
        y += 4.5;
    }
    // The basis document.
    y = 6 + dy;
    // Four 23 mm cells at a 23.25 mm step, each a caption over a 9 mm value box.
    b.kutu(97, y, kGen - 97, 18, 0.3);
    b.metin(97, y, kGen - 97, 4.5, "Ödemeye  Esas  Belgenin", stil(7.5, Hiza::Orta, true));
    const std::pair<const char*, const std::string&> esas[] = {{"Türü", k_.OdEsBeTuru},
                                                               {"Tarihi", k_.OdEsBeTarihi},
                                                               {"Sayısı", k_.OdEsBeNosu},
                                                               {"Tutarı", k_.OdEsBeTutari}};
    y += 4.5;
    double x = 97;
    for (const auto& [ad, deger] : esas) {
        b.metin(x, y, 23, 3.5, ad, stil(6.5, Hiza::Orta, true));
        b.metin(x, y + 4, 23, 9, deger, sigan(7, Hiza::Orta));
        x += 23.25;
    }
    // The sentences.
    b.metin(0, 25 + dy, kGen, 7, o_.tahakkukCumlesi, kaydiran(7.5));
    b.metin(0, 32 + dy, kGen, 7, o_.yalnizCumlesi, kaydiran(7.5, true));
    imzalar(b, 40 + dy, 0, kGen);
    // On the cash voucher, the explanation narrows to 112 mm, leaving 77 mm for three examiner
    // columns of about 25.7 mm.
    const double aciklamaGen = s_.nakitFisi ? 112 : kGen;
    b.kutu(0, 67 + dy, aciklamaGen, 16, 0.3);
    b.metin(1, 67.5 + dy, 60, 3.5, "Açıklama  ve  Ekler", stil(7.5, Hiza::Sol, true));
    b.metin(1, 71.5 + dy, aciklamaGen - 2, 11, k_.Aciklama, kaydiran(7.5));
    if (s_.nakitFisi) {
        // The examiners of the cash voucher, beside the explanation.
        const double x0 = aciklamaGen + 1, w = (kGen - x0) / 3;
        b.kutu(x0, 67 + dy, kGen - x0, 16, 0.3);
        b.metin(x0, 67.5 + dy, kGen - x0, 3.5, "Tetkik  Eden", stil(7.5, Hiza::Orta, true));
        const char* unvanlar[] = {"Memur", "Şef", "Muhasebe Yet.Yard."};
        for (std::size_t i = 0; i < 3; ++i) {
            const double x = x0 + static_cast<double>(i) * w;
            if (i) b.cizgi(x, 71.5 + dy, x, 83 + dy, 0.1);
            b.metin(x, 71.5 + dy, w, 3.5, unvanlar[i], sigan(6.5, Hiza::Orta, true));
            b.metin(x + 0.5, 77 + dy, w - 1, 3.5, s_.tetkikEden[i], sigan(6.5, Hiza::Orta));
        }
    }
    b.metin(0, 84 + dy, kGen, 8, l_.ListeSayfaAltiMesaji, kaydiran(7));
}

// Summary of the advance voucher in a 76 mm band. It holds the totals row, the Aldım sentence and
// four blank date/number blocks at 14 mm. At 27 mm come the correction, cashier and preparer
// boxes, and the signatures follow at 40 mm.
void Belge::fisAltligi(rapor::Bant& b) const {
    b.kutu(0, 0, kGen, 5, 0.3);
    b.metin(kMetinX, 0, kMetinGen - 1, 5, "T O P L A M", stil(8, Hiza::Orta, true));
    for (double x : {kBorcX, kBorcX + kTlGen, kAlacakX, kAlacakX + kTlGen})
        b.cizgi(x, 0, x, 5, 0.15);
    b.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        tutar(c, kBorcX, 0, 5, onBinde(o_.borcToplami), true);
        tutar(c, kAlacakX, 0, 5, onBinde(o_.alacakToplami), true);
        return true;
    };
    b.metin(0, 6, kGen, 7, o_.yalnizCumlesi, kaydiran(7.5, true));
    const char* bloklar[] = {"MUHASEBE  BİRİMLERİ  ARASI  İŞLEMLERDE", "AVANS  VE  KREDİLERDE",
                             "İADE  OLUNAN  EMANETLERDE", "TAHSİLAT - ÖDEME - RET  ve  İADELERDE"};
    double x = 0;
    const double w = kGen / 4;
    for (const char* blok : bloklar) {
        b.kutu(x, 14, w, 12, 0.2);
        b.metin(x, 14.5, w, 3.5, blok, sigan(6.5, Hiza::Orta, true));
        b.metin(x + 1, 19, w - 2, 3, "Tarihi  : ...../...../.......", stil(6));
        b.metin(x + 1, 22, w - 2, 3, "Sayısı  : ..............", stil(6));
        x += w;
    }
    b.kutu(0, 27, 95, 12, 0.2);
    b.metin(0, 27.5, 95, 3.5, "Düzeltme Fişi/Düzeltme ve İade Belgesinin",
            stil(6.5, Hiza::Orta, true));
    b.metin(1, 32, 93, 3, "Tarihi  : ...../...../.......", stil(6));
    b.metin(1, 35, 93, 3, "Sayısı  : ..............", stil(6));
    b.kutu(95, 27, 47.5, 12, 0.2);
    b.metin(95, 27.5, 47.5, 3.5, "Tahsil Edilmiştir.", stil(6.5, Hiza::Orta, true));
    b.metin(95, 35, 47.5, 3.5, "Veznedar", stil(6.5, Hiza::Orta));
    b.kutu(142.5, 27, 47.5, 12, 0.2);
    b.metin(142.5, 27.5, 47.5, 3.5, "Düzenleyen", stil(6.5, Hiza::Orta, true));
    b.metin(143.5, 31.5, 45.5, 3.5, k_.TahakMem, sigan(7, Hiza::Orta));
    b.metin(143.5, 35, 45.5, 3.5, k_.TahMemGor, sigan(6.5, Hiza::Orta));
    imzalar(b, 40, 0, kGen);
    b.metin(0, 67, kGen, 8, l_.ListeSayfaAltiMesaji, kaydiran(7));
}

void Belge::olustur() {
    const std::size_t n = o_.satirlar.size();
    // 100 for short documents; otherwise the percentage that odemeEmriOlcegi derives from the row
    // count.
    const int olcek = odemeEmriOlcegi(n);
    const double s = olcek / 100.0;
    rapor::SayfaDuzeni duzen;
    duzen.solKenar = 10;
    duzen.sagKenar = 10;
    // A shrunk page keeps its frame where it was: the content is laid out on a page as much
    // taller as the scale makes room for, and half the height lost goes above it.
    const double H = duzen.yukseklik();
    // Margins are in layout units, which the print scale s brings back. The printed top margin is
    // ustBaski and the printed content height is H − ustBaski − kKenar. For example, olcek 77 on a
    // 297 mm page gives ustBaski = 7 + ceil(68.31)/2 = 41.5 mm.
    const double ustBaski = kKenar + std::ceil(H * (100 - olcek) / 100.0) / 2.0;
    duzen.ustKenar = ustBaski / s;
    duzen.altKenar = H - duzen.ustKenar - (H - ustBaski - kKenar) / s;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = std::string(a_.baslik) + " " + o_.baslik;
    rapor::Rapor r(duzen, baski);
    baslik(r.baslik(48.5));
    sutunBasligi(r.sutunBasligi(9));
    o_.govdeSatiri = odemeEmriGovdeSatiri(s_.cesit, n);
    // veriVarMi increments i before comparing, so the detail bands see i = 0..govdeSatiri−1.
    // Indexes from n upward draw padding rows.
    long i = -1;
    r.veriVarMi = [&] { return ++i < o_.govdeSatiri; };
    r.detay(kSatirYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        satir(c, static_cast<std::size_t>(i) < n ? &o_.satirlar[static_cast<std::size_t>(i)]
                                                 : nullptr);
        return true;
    };
    // The advance variant gets the voucher summary; every other variant gets the payment order
    // summary, 5 mm taller on the cash voucher.
    if (avans())
        fisAltligi(r.ozet(76));
    else
        odemeAltligi(r.ozet(s_.nakitFisi ? 98 : 93));
    o_.belge = r.olustur();
    o_.belge.baskiAyarla(l_.ListeKopyaSayisi, olcek);
}

}  // namespace

// Lays out an already filled result without reading the store. The range is empty apart from its
// title, which only names the print job, and a.baslik points into belgeAdi, which lives through
// the call.
void odemeEmriBelgesiniDiz(const OdemeEmriSecenekleri& s, const OdemeEmriKurumu& k,
                           const ListeAyarlari& l, const std::string& belgeAdi,
                           OdemeEmriSonucu& o) {
    NakitAraligi a;
    a.baslik = belgeAdi.c_str();
    Belge(a, s, k, l, o).olustur();
}

std::string cesitFiltresi(OdemeEmriCesidi c, const NakitAraligi& a) {
    switch (c) {
        case OdemeEmriCesidi::Normal:
            return " And ((Borc>0) OR (Alacak>0)) And (Not NakitNo=95) OR (NakitNo= " +
                   std::to_string(a.ust - 1) + ")";
        case OdemeEmriCesidi::Aralik15_31:
            return " And ((Borc>0) OR (Alacak>0) OR (NakitNo=18) OR (NakitNo=198)) And (Not "
                   "NakitNo=95)";
        case OdemeEmriCesidi::Ocak1_14:
            return " And ((Borc>0) OR (Alacak>0) OR (NakitNo=18) OR (NakitNo=198)) And "
                   "(SayIsFisiKodu=1) And (Not NakitNo=95)";
        case OdemeEmriCesidi::Avans:
            return " And ((NakitNo=95) OR (NakitNo=100) OR (NakitNo=198))";
    }
    return {};
}

// Each row beyond kOlceksizSatir takes 1.15 points off 100, rounded up. 20 extra rows give 23, so
// 77; 21 give 24.15, rounded up to 25, so 75. The result never falls below 10.
int odemeEmriOlcegi(std::size_t satirSayisi) {
    if (satirSayisi <= static_cast<std::size_t>(kOlceksizSatir)) return 100;
    const double fazla = static_cast<double>(satirSayisi - kOlceksizSatir);
    // Compared in hundredths so that 1.15 x 20 = 23 is not taken for 23.0000001.
    const long yuzde = static_cast<long>(std::ceil(std::round(fazla * 115.0) / 100.0));
    // Below a tenth of the size nothing can be read; the page then breaks instead.
    return static_cast<int>(std::max(10L, 100 - yuzde));
}

// Ocak1_14 makes room for 2n − 3 rows, so 10 lines give 17. Any count, including zero, is raised
// to kEnAzGovdeSatiri.
int odemeEmriGovdeSatiri(OdemeEmriCesidi c, std::size_t satirSayisi) {
    auto n = static_cast<long>(satirSayisi);
    if (c == OdemeEmriCesidi::Ocak1_14) n = 2 * n - 3;
    return static_cast<int>(std::max<long>(kEnAzGovdeSatiri, n));
}

// Both totals are rounded, then compared in 1/10000 TL. A difference under 100, one kuruş, returns
// an empty string; 1000.00 against 999.99 gives fark 100 and "borç fazla".
std::string dengeUyarisi(double borcToplami, double alacakToplami) {
    const int64_t fark = onBinde(Yuvarla(borcToplami)) - onBinde(Yuvarla(alacakToplami));
    if (std::llabs(fark) < 100) return {};
    const auto para = [](double x) { return SayiBicimle("#,##0.00", x); };
    return "Borç ve alacak toplamları tutmuyor: borç " + para(borcToplami) + ", alacak " +
           para(alacakToplami) + ", fark " + para(liraya(fark)) + " TL (" +
           (fark > 0 ? "borç fazla" : "alacak fazla") + ").";
}

std::string bosTarihMetni(const Tarih& gun) {
    const std::string t = gun.noktali();
    // The last seven characters of the dotted text go behind six dots. Shorter text is kept whole.
    return "......" + (t.size() >= 7 ? t.substr(t.size() - 7) : t);
}

// Splits the formatted amount at its last comma into the lira and kuruş texts. Zero gives "-" and
// an empty kuruş; text without a comma counts as all lira.
std::pair<std::string, std::string> tlKurus(int64_t t) {
    if (t == 0) return {"-", ""};
    const std::string m = SayiBicimle("#,0.00", static_cast<long double>(t) / 10000.0L);
    const auto virgul = m.rfind(',');
    if (virgul == std::string::npos) return {m, ""};
    return {m.substr(0, virgul), m.substr(virgul + 1)};
}

OdemeEmriSonucu OdemeEmriBelgesiHazirla(Depo& bordro, Depo& kurum, const std::string& kurumKlasoru,
                                        const OdemeEmriSecenekleri& girdi) {
    const auto a = nakitAraligi(girdi.tur);
    if (!a)
        throw Hata(std::to_string(girdi.tur) +
                   " numaralı bordro çeşidinin ödeme emri satırları yok (1, 2, 3, 5 ya da 6).");
    // Works on a copy, so the filled date defaults do not reach the caller's options.
    OdemeEmriSecenekleri s = girdi;
    if (s.bugun.bos()) s.bugun = bugun();
    for (std::string& t : s.tarihler)
        if (t.empty()) t = bosTarihMetni(s.bugun);

    OdemeEmriSonucu o;
    const bool avans = s.cesit == OdemeEmriCesidi::Avans;
    o.baslik = avans ? "MUHASEBE  İŞLEM  FİŞİ" : "ÖDEME  EMRİ  BELGESİ";
    const std::string filtre = cesitFiltresi(s.cesit, *a);
    std::vector<NakitSatiri> satirlar = nakitSatirlariniOku(kurum, *a, filtre);
    o.duzeltilenHesap = hesaplariDuzelt(kurum, *a, satirlar);
    // Rereads after the rewrite, so the rows show 320 and the new codes and texts.
    if (o.duzeltilenHesap > 0) satirlar = nakitSatirlariniOku(kurum, *a, filtre);
    o.toplamlar = nakitToplamlari(kurum, *a);
    OdemeEmriKurumu k = odemeEmriKurumuOku(bordro, kurumKlasoru);
    // Only the name, ID number and account number are replaced; the branch and tax office stay the
    // institution's.
    if (s.ilgili) {
        k.NAdiSoyAdi = s.ilgili->adiSoyadi;
        k.NTcVerKimNo = s.ilgili->tcKimlikNo;
        k.NBankaHesNo = s.ilgili->bankaHesapNo;
    }
    ListeAyarlari l;
    l.SeciliListeAdi = kOdemeEmriListeAdi;
    ListeAyarOku(bordro, l);

    // The year-end halves. Split are the budget expense lines (every line of the budget part
    // but the advances 18 and 95 and the tax relief 25) and, in the monthly range, their
    // reflection copies (101-124); lines 18 and 126 carry the sums of the budget lines'
    // halves, summed before any line is shown so that they do wherever they stand. The tax
    // lines (25, and 125 on with 127) stay whole: halving their debits while their credit
    // 127 stays whole left the voucher out of balance by half the taxes.
    const bool aralik = s.cesit == OdemeEmriCesidi::Aralik15_31;
    const bool ocak = s.cesit == OdemeEmriCesidi::Ocak1_14;
    const auto butceGideri = [&](int64_t n) {
        return n > a->alt && n < a->ayrim && n != 18 && n != 25 && n != 95;
    };
    const auto bolunur = [&](int64_t n) {
        // Kind 1 also halves its reflection copies 101..124. These are not counted into the half
        // sums.
        return butceGideri(n) || (a->tur == 1 && n > 100 && n < 125);
    };
    int64_t ustToplam = 0, altToplam = 0, vergiIndirimi = 0;
    for (const NakitSatiri& n : satirlar) {
        if (n.NakitNo == 25) vergiIndirimi = onBinde(n.Borc);
        if ((aralik || ocak) && butceGideri(n.NakitNo)) {
            ustToplam += ustYari(onBinde(n.Borc));
            altToplam += altYari(onBinde(n.Borc));
        }
    }
    int64_t borcT = 0, alacakT = 0;
    for (const NakitSatiri& n : satirlar) {
        OdemeEmriSatiri r;
        r.satir = n;
        r.metin =
            (a->tur == 1 && n.NakitNo == 100) ? "15inde Ödenecek Personel Gideri" : n.BorcAlacTuru;
        r.kalin = kalinMi(n.NakitNo);
        r.tutarsiz = n.NakitNo == a->ust - 1;
        r.borc = onBinde(n.Borc);
        r.alacak = onBinde(n.Alacak);
        // Aralik15_31 shows the upper half and Ocak1_14 the lower half of each splittable debit.
        if ((aralik || ocak) && bolunur(n.NakitNo))
            r.borc = aralik ? ustYari(r.borc) : altYari(r.borc);
        if (aralik && n.NakitNo == 18) r.borc = altToplam;
        if (aralik && n.NakitNo == 126) r.alacak = ustToplam;
        // In Ocak1_14, both carrier lines show no debit and carry the lower-half sum as a credit.
        if (ocak && (n.NakitNo == 18 || n.NakitNo == 126)) {
            r.borc = 0;
            r.alacak = altToplam;
        }
        // Amounts under 100 (below a kuruş) are left out of the totals, and the closing line never
        // counts.
        if (!r.tutarsiz) {
            if (r.borc >= 100) borcT += r.borc;
            if (r.alacak >= 100) alacakT += r.alacak;
        }
        o.satirlar.push_back(std::move(r));
    }
    o.borcToplami = liraya(borcT);
    o.alacakToplami = liraya(alacakT);
    o.fark = borcT - alacakT;

    const auto para = [](int64_t x) {
        const auto [tl, krs] = tlKurus(x);
        return krs.empty() ? tl : tl + "," + krs;
    };
    const NakitToplamlari& t = o.toplamlar;
    const int64_t tahakkuk = onBinde(t.ButceBorcT) - vergiIndirimi;
    // The advance voucher sets only the Aldım sentence, from the debit total; the other summary
    // texts stay empty.
    if (avans) {
        o.yalnizCumlesi = aldimCumlesi(o.borcToplami);
    } else if (ocak) {
        o.tahakkukToplami = para(altToplam);
        o.odenecek = para(altToplam);
        o.vergiIndirimi = para(vergiIndirimi);
        o.yalnizCumlesi = aldimCumlesi(liraya(altToplam));
        o.tahakkukCumlesi = " Yukarıda yazılı  " + YaziIleTutar(" TL. ", " Krş. ", o.borcToplami) +
                            " Bütçe Gideri tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir.";
    } else {
        o.tahakkukToplami = para(tahakkuk);
        o.kesintiToplami = para(onBinde(t.ButceAlacT));
        o.odenecek = para(onBinde(t.CekHes()));
        o.vergiIndirimi = para(vergiIndirimi);
        o.yalnizCumlesi = aldimCumlesi(t.CekHes());
        o.tahakkukCumlesi = " Yukarıda yazılı  " +
                            YaziIleTutar(" TL. ", " Krş. ", liraya(tahakkuk)) +
                            " Bütçe Gideri tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir.";
    }
    Belge(*a, s, k, l, o).olustur();
    return o;
}

}  // namespace qx
