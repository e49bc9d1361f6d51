/*
 * Lays out the monthly bank payment lists from a period's personnel table. BankaListesiHazirla
 * reads the institution row and the list settings, then loads each filtered personnel row into a
 * Kisi with its amounts, rejecting any row from another period. It groups the persons by bank
 * letter into Liste objects. Each Liste drives a rapor::Rapor through callbacks that share a row
 * counter and accumulate totals in its members, and it attaches a data table. A Liste holds
 * references to the institution, parameters, options and settings, plus pointers into the caller's
 * person vector, so it is built and rendered while those are still alive.
 * bankaListeleriniBirlestir joins the finished lists into one document.
 */
#include "payroll/BankaListesi.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "payroll/MaasBordrosu.h"
#include "records/KurumSatiri.h"
#include "records/MutemetKesintisi.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Columns (mm from the left margin), A4 portrait with 10 mm margins: 190 mm inside.
constexpr double kSiraX = 0, kSiraGen = 9;
// Each column starts where the previous one ends: 0+9=9, 9+27=36, and so on up to 170+20=190,
// which is kGenislik.
constexpr double kGorevX = 9, kGorevGen = 27;
constexpr double kAdiX = 36, kAdiGen = 25;
constexpr double kSoyadiX = 61, kSoyadiGen = 25;
constexpr double kIbanX = 86, kIbanGen = 46;
constexpr double kMaasX = 132, kMaasGen = 20;
constexpr double kKesintiX = 152, kKesintiGen = 18;
constexpr double kNetX = 170, kNetGen = 20;
constexpr double kGenislik = 190;
// Height in mm of one person's detail band, passed to r.detay.
constexpr double kSatirYuk = 5;

// Builds a text style from a point size, alignment and weight. It is left-aligned and not bold by
// default.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

// Trims every byte at or below the space character, control bytes included, from both ends. The
// unsigned cast keeps UTF-8 bytes (0x80 and above) from being treated as blanks, so Turkish
// letters survive. All-blank input gives "".
std::string kirp(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

struct Kurum {
    std::string DaireAdi, BankaAdi, DuzenMemur, DuzMemGor, TahakMem, TahMemGor, Sayman, SaymanGor;
    int BankaSayisi = 0;
    // Bank names for letters A to F, read from the fields BankaA to BankaF.
    std::array<std::string, 6> Banka;
};

Kurum kurumOku(Depo& bordro, const std::string& klasor) {
    const auto satir = kurumSatiriniAc(bordro, klasor);
    const Imlec& c = *satir;
    Kurum k;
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

// One selected person. harf is the trimmed bank letter, and tutar holds the amounts already
// computed for the chosen payroll.
struct Kisi {
    std::string gorevi, adi, soyAdi, iban, harf;
    BankaListesiTutari tutar;
};

// One list: the persons of one bank.
class Liste {
  public:
    // Stores references and not copies, so the Kurum, Parametreler, options and settings must
    // outlive olustur. The pointers point into the caller's vector of persons.
    Liste(const Kurum& k, const Parametreler& p, const BankaListesiSecenekleri& s,
          const ListeAyarlari& a, std::string bankaAdi, std::vector<const Kisi*> kisiler)
        : k_(k),
          p_(p),
          s_(s),
          a_(a),
          bankaAdi_(std::move(bankaAdi)),
          kisiler_(std::move(kisiler)) {}

    // Renders the list and returns it with its totals. The letter is appended to the document name
    // and is 0 for a single-bank list.
    BankaListesi olustur(char harf);
    // The persons without a valid letter: a paper for the clerk, not a transfer order.
    std::string baslik = "AYLIK  BANKA  LİSTESİ";

  private:
    // Formats an amount with the parameters' money format through TutarYaz.
    std::string tutar(double x) const { return TutarYaz(p_.ParaFormati, "-", x); }
    void basliklar(BantCizimi& c, const RaporDurumu& d) const;
    void sutunBasligi(rapor::Bant& b) const;
    void satir(BantCizimi& c, const Kisi& k, long sira) const;
    void ozet(BantCizimi& c) const;
    rapor::Tablo tablo() const;
    // Draws vertical rules at the column edges. kSoyadiX is left out, so the heading "ADI
    // SOYADI" spans both columns as one cell.
    static void izgara(rapor::OgeListesi& c, double yuk) {
        for (double x : {kSiraX, kGorevX, kAdiX, kIbanX, kMaasX, kKesintiX, kNetX, kGenislik})
            c.cizgi(x, 0, x, yuk, 0.15);
    }

    const Kurum& k_;
    const Parametreler& p_;
    const BankaListesiSecenekleri& s_;
    const ListeAyarlari& a_;
    std::string bankaAdi_;
    std::vector<const Kisi*> kisiler_;
    // Grown by olustur's after-row callback, one person at a time. They start at zero and are only
    // meaningful after olustur has run once.
    double odenecek_ = 0, kesinti_ = 0, iade_ = 0, net_ = 0;
};

// Fills the 19 mm page-header band: the title, then the office and bank rows 4.5 mm apart at y 9
// and 13.5, with the period and page number right-aligned in the last 40 mm.
void Liste::basliklar(BantCizimi& c, const RaporDurumu& d) const {
    c.metin(0, 0, kGenislik, 7, baslik, stil(13, Hiza::Orta, true));
    c.metin(0, 9, 12, 4.5, "Daire ", stil(8, Hiza::Sol, true));
    c.metin(12, 9, 10, 4.5, "Adı:", stil(8, Hiza::Sol, true));
    c.metin(22, 9, 130, 4.5, k_.DaireAdi, stil(8));
    c.metin(0, 13.5, 12, 4.5, "Banka", stil(8, Hiza::Sol, true));
    c.metin(12, 13.5, 10, 4.5, "Adı:", stil(8, Hiza::Sol, true));
    c.metin(22, 13.5, 130, 4.5, bankaAdi_, stil(8));
    c.metin(150, 9, 40, 4.5, AyAdi(s_.ay) + " / " + std::to_string(s_.yil),
            stil(8, Hiza::Sag, true));
    c.metin(150, 13.5, 40, 4.5,
            "SayfaNO: " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
            stil(7, Hiza::Sag));
}

// An 8 mm grey heading band with wrapped headings set in the same columns as the rows.
void Liste::sutunBasligi(rapor::Bant& b) const {
    const double yuk = 8;
    b.dolgu(0, 0, kGenislik, yuk, rapor::Renk{225, 225, 225});
    b.kutu(0, 0, kGenislik, yuk, 0.3);
    izgara(b, yuk);
    MetinStili h = stil(6.5, Hiza::Orta, true);
    h.kaydir = true;
    b.metin(kSiraX, 0, kSiraGen, yuk, "Sıra No", h);
    b.metin(kGorevX, 0, kGorevGen, yuk, "GÖREVİ", h);
    b.metin(kAdiX, 0, kAdiGen + kSoyadiGen, yuk, "ADI   SOYADI", h);
    b.metin(kIbanX, 0, kIbanGen, yuk, "IBAN  BANKA  NUMARASI", h);
    b.metin(kMaasX, 0, kMaasGen, yuk, "  AYLIK  MAAŞI", h);
    b.metin(kKesintiX, 0, kKesintiGen, yuk, " KESİNTİ TUTARI", h);
    b.metin(kNetX, 0, kNetGen, yuk, "TOPLAM NET MAAŞI", h);
}

// One person's row. Its height comes from the band, and a rule is drawn along its bottom edge.
void Liste::satir(BantCizimi& c, const Kisi& k, long sira) const {
    const double yuk = c.yukseklik;
    izgara(c, yuk);
    c.cizgi(0, yuk, kGenislik, yuk, 0.1);
    c.metin(kSiraX, 0, kSiraGen, yuk, std::to_string(sira), stil(7, Hiza::Orta));
    MetinStili g = stil(7);
    g.sigdir = true;
    c.metin(kGorevX + 0.6, 0, kGorevGen - 1, yuk, k.gorevi, g);
    // A long name is set smaller and a little lower, so that it stays on its line.
    auto ad = [&](double x, double gen, const std::string& metin, std::size_t sinir) {
        // Compares the character count with the limit, 13 for the name and 11 for the surname. A
        // 14-character name is set at 6 pt, starting 1.0 mm from the top.
        const bool uzun = karakterSayisi(metin) > sinir;
        MetinStili st = stil(uzun ? 6 : 8);
        st.dikey = rapor::DikeyHiza::Ust;
        st.sigdir = true;
        const double ust = uzun ? 1.0 : 0.5;  // 4 and 2 pixels
        c.metin(x + 0.6, ust, gen - 1, yuk - ust, metin, st);
    };
    ad(kAdiX, kAdiGen, k.adi, 13);
    ad(kSoyadiX, kSoyadiGen, k.soyAdi, 11);
    MetinStili iban = stil(7);
    iban.sigdir = true;
    c.metin(kIbanX + 0.6, 0, kIbanGen - 1, yuk, k.iban, iban);
    const MetinStili t = stil(7, Hiza::Sag);
    c.metin(kMaasX, 0, kMaasGen - 0.8, yuk, tutar(k.tutar.odenecek), t);
    // With KesintileriGos off the deduction cell stays blank, but net() still subtracts the
    // deduction.
    if (p_.KesintileriGos) c.metin(kKesintiX, 0, kKesintiGen - 0.8, yuk, tutar(k.tutar.kesinti), t);
    c.metin(kNetX, 0, kNetGen - 0.8, yuk, tutar(k.tutar.net()), stil(7, Hiza::Sag, true));
}

// Fills the 40 mm summary band: a 6 mm totals row, the page-foot message 2 mm below it, and then
// three signature blocks 63 mm wide placed 63.5 mm apart, at x 0, 63.5 and 127. The last block
// ends at 190.
void Liste::ozet(BantCizimi& c) const {
    const double yuk = 6;
    c.dolgu(0, 0, kGenislik, yuk, rapor::Renk{235, 235, 235});
    c.kutu(0, 0, kGenislik, yuk, 0.3);
    for (double x : {kMaasX, kKesintiX, kNetX}) c.cizgi(x, 0, x, yuk, 0.15);
    c.metin(0, 0, kMaasX, yuk, "T  O  P  L  A  M ", stil(9, Hiza::Orta, true));
    MetinStili t = stil(7.5, Hiza::Sag, true);
    t.sigdir = true;
    c.metin(kMaasX, 0, kMaasGen - 0.8, yuk, tutar(odenecek_), t);
    c.metin(kKesintiX, 0, kKesintiGen - 0.8, yuk, tutar(kesinti_), t);
    c.metin(kNetX, 0, kNetGen - 0.8, yuk, tutar(net_), t);
    MetinStili m = stil(8);
    m.kaydir = true;
    c.metin(0, yuk + 2, kGenislik, 9, a_.ListeSayfaAltiMesaji, m);
    // The tuples bind to the Kurum fields by reference, which is why k_ has to outlive this call.
    const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
        {"Düzenleyen", k_.DuzenMemur, k_.DuzMemGor},
        {"Gerçekleştirme Yetkilisi", k_.TahakMem, k_.TahMemGor},
        {"Muhasebe Yetkilisi", k_.Sayman, k_.SaymanGor},
    };
    double x = 0;
    const double y = yuk + 13;
    for (const auto& [baslik, ad, gorev] : imzalar) {
        c.metin(x, y, 63, 4, baslik, stil(8, Hiza::Orta, true));
        c.metin(x, y + 12, 63, 4, ad, stil(8, Hiza::Orta));
        c.metin(x, y + 16, 63, 4, gorev, stil(8, Hiza::Orta));
        x += 63.5;
    }
}

// The same persons as the printed rows, in the same order and numbered from 1. Texts are trimmed
// and amounts are kept as numbers. The deduction is included even when KesintileriGos hides it on
// paper.
rapor::Tablo Liste::tablo() const {
    using rapor::SutunTuru;
    rapor::Tablo t;
    t.baslik = baslik;
    t.altBaslik = bankaAdi_;
    t.donem = AyAdi(s_.ay) + " / " + std::to_string(s_.yil);
    t.sutunlar = {{"Sıra No", SutunTuru::Tamsayi, false},  {"GÖREVİ", SutunTuru::Metin, false},
                  {"ADI", SutunTuru::Metin, false},        {"SOYADI", SutunTuru::Metin, false},
                  {"IBAN", SutunTuru::Metin, false},       {"AYLIK MAAŞI", SutunTuru::Para, true},
                  {"KESİNTİ TUTARI", SutunTuru::Para, true}, {"TOPLAM NET MAAŞI", SutunTuru::Para, true}};
    long sira = 0;
    for (const Kisi* k : kisiler_)
        t.satirEkle({rapor::Hucre::deger(double(++sira)), rapor::Hucre::yazi(kirp(k->gorevi)),
                     rapor::Hucre::yazi(kirp(k->adi)), rapor::Hucre::yazi(kirp(k->soyAdi)),
                     rapor::Hucre::yazi(kirp(k->iban)), rapor::Hucre::deger(k->tutar.odenecek),
                     rapor::Hucre::deger(k->tutar.kesinti), rapor::Hucre::deger(k->tutar.net())});
    return t;
}

// The callbacks capture i and the totals by reference; this holds because r.olustur() runs before
// this function returns. veriVarMi advances i before each row, starting from -1, so the first row
// is index 0 with sequence number 1. It stops once i reaches the count of persons.
BankaListesi Liste::olustur(char harf) {
    rapor::SayfaDuzeni duzen;  // A4 portrait, 10 mm margins
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Aylık Banka Listesi " + AyAdi(s_.ay) + " " + std::to_string(s_.yil);
    if (harf) baski.belgeAdi += std::string(" ") + harf;
    rapor::Rapor r(duzen, baski);
    r.sayfaBasligi(19).oncesinde = [this](BantCizimi& c, const RaporDurumu& d) {
        basliklar(c, d);
        return true;
    };
    sutunBasligi(r.sutunBasligi(8));
    long i = -1;
    r.veriVarMi = [&] { return ++i < static_cast<long>(kisiler_.size()); };
    auto& d = r.detay(kSatirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        satir(c, *kisiler_[static_cast<std::size_t>(i)], i + 1);
        return true;
    };
    // Runs after each row, so by the time r.olustur returns, the members hold the totals for the
    // whole list.
    d.sonrasinda = [&](const RaporDurumu&) {
        const BankaListesiTutari& t = kisiler_[static_cast<std::size_t>(i)]->tutar;
        odenecek_ += t.odenecek;
        kesinti_ += t.kesinti;
        iade_ += t.iade;
        net_ += t.net();
    };
    r.ozet(40).oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
        ozet(c);
        return true;
    };
    BankaListesi l;
    l.harf = harf;
    l.bankaAdi = bankaAdi_;
    l.belge = r.olustur();
    // Sets the copy count and scale from the list settings.
    l.belge.baskiAyarla(a_.ListeKopyaSayisi, a_.ListeOlcegi);
    l.belge.tablolar.push_back(tablo());
    l.kisiSayisi = static_cast<long>(kisiler_.size());
    l.odenecekToplami = odenecek_;
    l.kesintiToplami = kesinti_;
    l.iadeToplami = iade_;
    l.netToplami = net_;
    return l;
}

}  // namespace

// The combined list takes a person with either a positive net salary or a positive difference.
// birlesik is checked before aylikBordro, so it wins when both are on.
std::string bankaListesiFiltresi(const BankaListesiSecenekleri& s) {
    std::string f = maasBordrosuFiltresi(s.seciliPersonel);
    if (s.birlesik)
        f += std::string(" And ( ") + "NetMaasi > 0 " + " OR " + "FarkNetUcr > 0 " + " ) ";
    else if (s.aylikBordro)
        f += std::string(" And   ") + "NetMaasi > 0 ";
    else
        f += std::string(" And ( ") + "FarkNetUcr > 0 " + " ) ";
    return f;
}

// The difference is included for difference payrolls, for non-monthly payrolls and for combined
// lists. The salary is included for monthly and combined lists. With NetMaasi 1000 and FarkNetUcr
// 200, a monthly list pays 1000 and a combined list pays 1200. The deduction is then computed from
// that payable amount.
BankaListesiTutari bankaListesiTutari(const Satir& r, const BankaListesiSecenekleri& s,
                                      const Parametreler& p) {
    BankaListesiTutari t;
    const double fark =
        (s.farkBordrosu || !s.aylikBordro || s.birlesik) ? r.sayi("FarkNetUcr") : 0.0;
    const double maas = (s.aylikBordro || s.birlesik) ? r.sayi("NetMaasi") : 0.0;
    t.odenecek = maas + fark;
    t.kesinti = MutemetKesintisi(s.kesintiYapilsin, t.odenecek, p, r);
    // The refund applies only to monthly payrolls before 2008 and is read from the month's field
    // named by AyAlanAdi.
    if (s.aylikBordro && s.yil < 2008) t.iade = r.sayi(AyAlanAdi(s.ay));
    return t;
}

BankaListesiSonucu BankaListesiHazirla(Depo& bordro, Depo& kurumDeposu,
                                       const std::string& kurumKlasoru, const Parametreler& p,
                                       const BankaListesiSecenekleri& s) {
    // Checked before anything is read, so a bad month touches no store.
    if (s.ay < 1 || s.ay > 12) throw Hata("Liste ayı 1 ile 12 arasında olmalıdır.");
    const Kurum kurum = kurumOku(bordro, kurumKlasoru);
    BankaListesiSonucu sonuc;
    sonuc.ayarlar.SeciliListeAdi = kBankaListesiAdi;
    ListeAyarOku(bordro, sonuc.ayarlar);

    // The personnel table name depends on the year. A missing table raises an error that names the
    // file and the folder.
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!kurumDeposu.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya +
                   "\" bulunamadı: " + kurumDeposu.klasor().string());
    std::vector<Kisi> kisiler;
    {
        // Sorted by SiraNo and then PerKodu, which becomes the printed order in every list. The
        // cursor lives only inside this block.
        Imlec c(kurumDeposu, dosya, bankaListesiFiltresi(s), "SiraNo, PerKodu");
        kisiler.reserve(c.kayitSayisi());
        for (bool var = c.ilk(); var; var = c.sonraki()) {
            Kisi k;
            k.adi = c.metin("Adi");
            k.soyAdi = c.metin("SoyAdi");
            // Rows not carried into this period would list another month's amounts.
            if (c.tamsayi("Ay") != s.ay || c.tamsayi("Yil") != s.yil)
                throw Hata(kirp(k.adi + " " + k.soyAdi) + " kişisinin satırı " +
                           std::to_string(c.tamsayi("Ay")) + "/" +
                           std::to_string(c.tamsayi("Yil")) + " döneminde; " +
                           std::to_string(s.ay) + "/" + std::to_string(s.yil) +
                           " dönemine girilmeden bu dönemin banka listesi alınamaz.");
            k.gorevi = c.metin("Gorevi");
            k.iban = c.metin("IBanNO");
            k.harf = kirp(c.metin("BankaAdi"));
            k.tutar = bankaListesiTutari(c, s, p);
            kisiler.push_back(std::move(k));
        }
    }

    // With fewer than two banks, every selected person goes on one list under the institution's
    // bank name, whatever letter they have. Nobody selected means no list at all.
    if (kurum.BankaSayisi < 2) {
        std::vector<const Kisi*> v;
        for (const Kisi& k : kisiler) v.push_back(&k);
        if (!v.empty())
            sonuc.listeler.push_back(
                Liste(kurum, p, s, sonuc.ayarlar, kurum.BankaAdi, std::move(v)).olustur(0));
        return sonuc;
    }
    // Several banks: the letters in use, as the bank file takes them.
    const int sayi = std::min(kurum.BankaSayisi, 6);
    for (const Kisi& k : kisiler) {
        const bool tanimli = k.harf.size() == 1 && k.harf[0] >= 'A' && k.harf[0] < 'A' + sayi;
        // Records the trimmed full name and the letter exactly as stored, so an empty or wrong
        // letter is shown as it is.
        if (!tanimli) sonuc.bankasizlar.push_back({kirp(k.adi + " " + k.soyAdi), k.harf});
    }
    {
        std::vector<const Kisi*> v;
        for (const Kisi& k : kisiler) {
            const bool tanimli = k.harf.size() == 1 && k.harf[0] >= 'A' && k.harf[0] < 'A' + sayi;
            if (!tanimli) v.push_back(&k);
        }
        // The missing-letter paper drops the page-foot message and uses its own title. Its
        // document name is set after olustur, replacing the name olustur gave it.
        if (!v.empty()) {
            ListeAyarlari mesajsiz = sonuc.ayarlar;
            mesajsiz.ListeSayfaAltiMesaji.clear();
            Liste l(kurum, p, s, mesajsiz, kBankaHarfiEksik, std::move(v));
            l.baslik = "BANKA  HARFİ  EKSİK  PERSONEL";
            sonuc.harfiEksik = l.olustur(0);
            sonuc.harfiEksik->belge.baski.belgeAdi = kBankaHarfiEksik;
        }
    }
    // One list per letter, in letter order, each under that letter's bank name. Letters with no
    // persons produce no list.
    for (int i = 0; i < sayi; ++i) {
        const char harf = static_cast<char>('A' + i);
        std::vector<const Kisi*> v;
        for (const Kisi& k : kisiler)
            if (k.harf.size() == 1 && k.harf[0] == harf) v.push_back(&k);
        if (v.empty()) continue;
        sonuc.listeler.push_back(Liste(kurum, p, s, sonuc.ayarlar,
                                       kurum.Banka[static_cast<std::size_t>(i)], std::move(v))
                                     .olustur(harf));
    }
    return sonuc;
}

// An empty result gives a default document. Otherwise the layout and print settings come from the
// first bank list, or from the missing-letter list when there is none. The missing-letter pages
// are appended last.
rapor::Belge bankaListeleriniBirlestir(const BankaListesiSonucu& sonuc) {
    rapor::Belge b;
    if (sonuc.listeler.empty() && !sonuc.harfiEksik) return b;
    const rapor::Belge& ilk =
        sonuc.listeler.empty() ? sonuc.harfiEksik->belge : sonuc.listeler.front().belge;
    b.duzen = ilk.duzen;
    b.baski = ilk.baski;
    b.baski.belgeAdi = "Aylık Banka Listesi";
    for (const BankaListesi& l : sonuc.listeler) {
        b.sayfalar.insert(b.sayfalar.end(), l.belge.sayfalar.begin(), l.belge.sayfalar.end());
        b.tablolar.insert(b.tablolar.end(), l.belge.tablolar.begin(), l.belge.tablolar.end());
    }
    if (sonuc.harfiEksik) {
        const auto& e = sonuc.harfiEksik->belge;
        b.sayfalar.insert(b.sayfalar.end(), e.sayfalar.begin(), e.sayfalar.end());
        b.tablolar.insert(b.tablolar.end(), e.tablolar.begin(), e.tablolar.end());
    }
    return b;
}

}  // namespace qx
