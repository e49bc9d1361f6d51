/*
 * Builds one person's pay slip view from the engine's result as a list of keyed lines in three
 * sections, and steps a cursor through a filtered personnel table. The view is recomputed at each
 * move. The engine is first set the way the payroll sets it, then the result is turned into lines.
 * The file also converts clicked money texts to kuruş for the adding machine. Lines are always
 * added; those that do not apply to the payroll type or year are only marked hidden.
 */
#include "payroll/MaasGosterimi.h"

#include <cmath>
#include <limits>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/MaasBordrosu.h"
#include "records/IstisnaKaydi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

constexpr const char* kParaBicimi = "###,###,###,##0.00";

std::string tutar(double x) { return TutarVeyaTire(kParaBicimi, x); }

// Trims only the space character at both ends; tabs and other whitespace stay.
std::string kirpilmis(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// A rate in the caption's format; 0 shows as "-".
std::string oran(double x, const char* bicim) {
    if (x == 0) return "-";
    return SayiBicimle(bicim, x);
}

}  // namespace

// Linear search that returns the first line with the key. The pointer points into `kalemler` and
// is invalid once that vector grows or is replaced.
const GosterimKalemi* MaasGosterimi::kalem(std::string_view anahtar) const {
    for (const auto& k : kalemler)
        if (k.anahtar == anahtar) return &k;
    return nullptr;
}

MaasGosterimi maasGosterimiHazirla(const MaasSonucu& s, const Satir& per, const Parametreler& p,
                                   bool ekim2008, int ay, int yil) {
    MaasGosterimi g;
    g.adSoyad = kirpilmis(per.metin("Adi")) + " " + kirpilmis(per.metin("SoyAdi"));
    const std::string tur = kirpilmis(p.BordroTuru);
    using B = GosterimBolumu;
    // The returned reference is used at once to set `gorunur`. It is valid only until the next
    // push_back, which may reallocate `kalemler`.
    auto ekle = [&g](const char* anahtar, std::string baslik, std::vector<double> degerler,
                     B bolum = B::HakEdis, std::string yan = {}) -> GosterimKalemi& {
        GosterimKalemi k;
        k.anahtar = anahtar;
        k.baslik = std::move(baslik);
        for (double d : degerler) k.degerler.push_back(tutar(d));
        k.yan = std::move(yan);
        k.bolum = bolum;
        g.kalemler.push_back(std::move(k));
        return g.kalemler.back();
    };

    // The pension captions: the person's rates, or the fixed rates of the new system.
    const std::string kendiOrani = ekim2008 ? oran(14, "##.#") : oran(s.KenEmKesOrani, "##");
    const std::string devletOrani = ekim2008 ? oran(18.5, "##.#") : oran(s.DevEmKesOrani, "##");
    const std::string kendiBaslik = "% " + kendiOrani + "  Emekli Kesintisi :";
    const std::string devletBaslik = "% " + devletOrani + "  Emekli Kesintisi :";
    // Each side sums four shares: the pension deduction, the health premium, the entry fee and the
    // premium of the new system.
    const double kendi = s.EmKesKendi + s.SagPrKen5 + s.GirisAidatiKendi + s.EmPrKen9;
    const double devlet = s.EmKesDevlet + s.SagPrDev75 + s.GirisAidatiDevlet + s.EmPrDev11;

    std::string egitim = "Eğitim Hizmeti Tazminatı :";
    std::string hakim = "MaliSorumTaz/Adal.HizTaz:";
    std::string makam = "Makam Tazminatı :";
    std::string yargi = "Yargı Ödeneği -( 1...2 ) :";
    bool yargiGorunur = false;
    // Only "AD", "DI" and "OR" show the YargiTaz line, with different captions. For every other
    // type it stays hidden. "DH" changes only the training caption.
    if (tur == "AD") {
        hakim = "Hakim / Adalet  Hiz.Tazm:";
        makam = "Yüksek Yargı Tazminatı :";
        yargiGorunur = true;
    }
    if (tur == "DH") egitim = " Din Hizmetleri Tazminatı :";
    if (tur == "DI" || tur == "OR") {
        egitim = " Mülki İdare Hizm.Tazmin. :";
        yargi = " Dalış Tazminatı :";
        yargiGorunur = true;
    }

    ekle("TabanAylik", "Taban  Aylık :", {s.TabanAylik});
    ekle("Gosterge", "Gösterge /  EkGösterge :", {s.GostergeAylik, s.EkGostergeAylik});
    ekle("KidemAylik", "Kıdem Aylık :", {s.KidemAylik});
    ekle("EkOdeme", "Ek Ödeme / Sendika  :", {s.EkOdeme, s.Sendika});
    ekle("YabanciDil", "Yabancı Dil Tazminatı :", {s.YabanciDil});
    ekle("YanOdeme", "Yan Ödeme Tazminatı :", {s.YanOdeme}, B::HakEdis, tutar(s.RapKesYanOdeme));
    ekle("EkTazminat", "Ek Tazminat( Ohal Vs.. ) :", {s.EkTazminat}, B::HakEdis,
         s.RaporGunu > 0 ? SayiBicimle(kParaBicimi, s.RaporGunu) + "  Günlük" : std::string());
    ekle("OzelHizTaz", "Özel Hizmet  Tazminatı :", {s.OzelHizTaz}, B::HakEdis,
         tutar(s.RapKesOzelHiz + s.RapKesEgitim + s.RapKesHakim + s.RapKesAdalet +
               s.RapKesYargi2 + s.RapKesYukYar));
    ekle("EgitimTaz", egitim, {s.EgitimTaz});
    ekle("TemsilTaz", "Temsil Tazminatı / Mahs. :", {s.TemsilTaz, per.sayi("TemTazKes")});
    ekle("GorevTaz", "Görev Tazminatı / Mahs. :", {s.GorevTaz, per.sayi("GorevTazKes")});
    ekle("IkinciGorev", "İkinci  Görev Ücreti :", {s.IkinciGorev});
    ekle("YukYarTaz", makam, {s.YukYarTaz});
    ekle("HakimTaz", hakim, {s.HakimTaz, s.AdaletTaz});
    // One line serves both captions, so the judicial allowance and the diving allowance share its
    // first amount.
    ekle("YargiTaz", yargi, {s.YargiTaz1 + s.DalisTaz, s.YargiTaz2}).gorunur = yargiGorunur;
    ekle("TayinBedeli", "Tayin Bedeli +Giyim Yard:", {s.TayinBedeli + s.GiyimYardimi});
    ekle("FazlaMesai", "Fazla Mesai Ücreti :", {s.FazlaMesai});
    ekle("AileYardimi", "Aile Yardımı :", {s.AileYardimi});
    ekle("CocukYardimi", "Çocuk Yardımı :", {s.CocukYardimi});
    // The additional payment and the two exemption lines are still added when this is false, so
    // `kalem()` finds them; they are only hidden.
    const bool guncelHukuk = AsgUcretIstisnasiVar(yil);
    ekle("IlaveOdeme", "İlave Ödeme :", {s.IlaveOdeme}).gorunur = guncelHukuk;
    // The state's pension share is shown twice, as an earning here and as a deduction under
    // EmekliDevlet2.
    ekle("EmekliDevlet1", devletBaslik, {devlet});
    ekle("HakEdisTop", "HAKEDİŞ  TOPLAMI :", {s.HakEdisTop});

    const B K = B::Kesinti;
    ekle("OzelSigorta", "Özel  Sigorta Tutarı :", {s.OzelSigorta}, K);
    ekle("GelirVergisi", "Gelir  Vergisi :", {s.GelirVergisi}, K);
    ekle("DamgaVer", "Damga  Vergisi :", {s.DamgaVer}, K);
    // What the minimum wage's exemption took off the two taxes above (already withheld less).
    ekle("GelirVergisiIstisnasi", "Gelir Vergisi İstisnası :", {s.GelirVergisiIstisnasi}, K)
        .gorunur = guncelHukuk;
    ekle("DamgaVergisiIstisnasi", "Damga Vergisi İstisnası :", {s.DamgaVergisiIstisnasi}, K)
        .gorunur = guncelHukuk;
    ekle("EmekliKendi", kendiBaslik, {kendi}, K);
    ekle("EmekliDevlet2", devletBaslik, {devlet}, K);
    ekle("Artis", "% 100  Artış :", {s.Artis}, K);
    ekle("GirisAidati", "İlk Giriş Aidatı :", {s.GirisAidatiDevlet}, K);
    ekle("AskerBorcu", "Askerlik Borcu :", {s.AskerBorcu}, K);
    ekle("ParaCezasi", "Para  Cezası :", {s.ParaCezasi}, K);
    ekle("Icra", "İcra  Kesintisi :", {s.Icra}, K);
    ekle("Kefalet", "Kefalet  Kesintisi :", {s.Kefalet}, K);
    ekle("Nafaka", "Nafaka  Kesintisi :", {s.Nafaka}, K);
    ekle("LojmanKirasi", "Lojman  Kirası :", {s.LojmanKirasi}, K);
    ekle("Ilksan", "İlksan  Kesintisi :", {s.Ilksan}, K);
    ekle("IlksanIkrazi", "İlksan İkraz Kesintisi :", {s.IlksanIkrazi}, K);
    ekle("KisiBorcu", "Kişi Borcu :", {s.KisiBorcu}, K);
    ekle("KisiBorcuFaizi", "Kişi Borcu Faizi :", {s.KisiBorcuFaizi}, K);
    ekle("SendikaAidati", "Sendika Aidatı :", {s.SendikaAidati}, K);
    ekle("BesKesintisi", "BES Kesintisi  :", {s.BesKesintisi}, K);
    ekle("IlacKesTop", "İlaç Kesintisi Toplamı :", {s.IlacKesTop}, K);
    ekle("MuaKatPayTop", "Muayene Katılım Payı Toplamı :", {s.MuaKatPayTop}, K);
    ekle("KesintiTop", "Kesinti  Toplamı :", {s.KesintiTop}, K);
    ekle("NetMaas", "NET AYLIK MAAŞI :", {s.NetMaas}, K);

    // The tax base lines: the months before this one, this month, the year so far.
    const B M = B::Matrah;
    // The row's own month names the captions; a value outside 1..12 falls back to the period
    // month. For example, with Ay = 3 the lines read AyAdi(2) for the earlier months and AyAdi(3)
    // for the total.
    int rowAy = static_cast<int>(per.tamsayi("Ay"));
    if (rowAy < 1 || rowAy > 12) rowAy = ay;
    ekle("OncekiMatrah", "Ocak... " + AyAdi(rowAy - 1) + "  Matrah Toplamı :", {s.OncekiMatrah},
         M);
    ekle("BuAyMatrah", "Bu Ayki Vergiye Esas Tutar :", {s.BuAyMatrah}, M);
    ekle("MatrahTop", "Ocak... " + AyAdi(rowAy) + "  Matrah Toplamı :", {s.MatrahTop}, M);
    const double oranlar[] = {p.GelVerBirOran, p.GelVerIkiOran, p.GelVerUcuOran, p.GelVerDorOran};
    const double dilimler[] = {s.VerDil1, s.VerDil2, s.VerDil3, s.VerDil4};
    const double vergiler[] = {s.GelVer1, s.GelVer2, s.GelVer3, s.GelVer4};
    static const char* const anahtarlar[] = {"Dilim1", "Dilim2", "Dilim3", "Dilim4"};
    // There are four tax brackets, each showing its base and its tax. The first three captions end
    // in " e Giren :", the fourth in " a Giren :".
    for (int i = 0; i < 4; ++i)
        ekle(anahtarlar[i], "% " + oran(oranlar[i], "##") + (i < 3 ? " e Giren :" : " a Giren :"),
             {dilimler[i], vergiler[i]}, M);
    return g;
}

// `AylikVarsayilanlar` resets the engine, so it must come first. The default-constructed options
// are applied last, so the screen's default check boxes win over anything set before them.
void gosterimMotoruHazirla(Hesapla& motor, int ay, int yil) {
    // The payroll's own defaults, so the slip shows what the payroll prints.
    motor.AylikVarsayilanlar();
    BordroModuAyarla(motor, BordroModu::Aylik);
    motor.Ay = ay;
    motor.Yil = yil;
    BordroSecenekleriniUygula(motor, MaasBordrosuSecenekleri{});
}

// Fails with Hata before any cursor is opened when the table is missing. An empty selection leaves
// `gosterim_` default, with no name and no lines.
MaasGosterici::MaasGosterici(Depo& veri, const Parametreler& p, int ay, int yil,
                             const std::string& perTablo, const std::string& filtre)
    : veri_(veri), p_(p), motor_(p), ay_(ay), yil_(yil) {
    if (!veri.varMi(perTablo))
        throw Hata("\"" + perTablo + "\" personel tablosu bulunamadı: " + veri.klasor().string());
    gosterimMotoruHazirla(motor_, ay, yil);
    per_ = std::make_unique<Imlec>(veri, perTablo, filtre, "SiraNo, PerKodu");
    if (!per_->bosMu()) hesapla();
}

MaasGosterici::~MaasGosterici() = default;

std::size_t MaasGosterici::kayitSayisi() const { return per_->kayitSayisi(); }
std::size_t MaasGosterici::konum() const { return per_->konum(); }

// Only the engine's `Sonuc` is read. When the year has no minimum-wage exemption, the salary is
// computed with an empty amount for the other payments' exemption.
void MaasGosterici::hesapla() {
    // The values the engine would write back are left unapplied: viewing stores nothing.
    // Like the payroll, the salary takes only the exemption the month's other payments left.
    const IstisnaTutari diger =
        AsgUcretIstisnasiVar(yil_)
            ? DigerOdemelerinIstisnasi(veri_, per_->tamsayi("PerKodu"), yil_, ay_,
                                       IstisnaOdemesi::Maas)
            : IstisnaTutari{};
    motor_.MaasHesapla(*per_, diger);
    gosterim_ =
        maasGosterimiHazirla(motor_.Sonuc, *per_, p_, motor_.Ekim2008Sonrasi(), ay_, yil_);
}

bool MaasGosterici::git(std::size_t sira) {
    // When the bounds check fails, the cursor does not move and the previous view stays as it was.
    if (sira >= kayitSayisi() || !per_->git(sira)) return false;
    hesapla();
    return true;
}

// The scan moves the cursor row by row, and the first row with the code wins. Without a match, the
// cursor is left on the last row while the view still shows the old one. Going back to row 0
// recomputes the view so the two agree again, yet the call still returns false.
bool MaasGosterici::perKodunaGit(int64_t perKodu) {
    for (std::size_t i = 0; i < kayitSayisi(); ++i) {
        per_->git(i);
        if (per_->tamsayi("PerKodu") == perKodu) {
            hesapla();
            return true;
        }
    }
    if (!bosMu()) git(0);
    return false;
}

bool MaasGosterici::ilk() { return git(0); }
// The emptiness check keeps `kayitSayisi() - 1` from wrapping around an unsigned 0.
bool MaasGosterici::son() { return !bosMu() && git(kayitSayisi() - 1); }
// Past the last row, `git` rejects the index, so the cursor and the view stay where they are.
bool MaasGosterici::sonraki() { return git(konum() + 1); }
// The `konum() > 0` test keeps the unsigned position from wrapping below 0.
bool MaasGosterici::onceki() { return konum() > 0 && git(konum() - 1); }

// Keeps digits, turns ',' into '.', and keeps '-' only before the first kept character. For
// example, "1.234,56" becomes "1234.56", which is 123456 kuruş, and "-5,00" becomes -500. A text
// with two commas, such as "1,2,3", leaves characters after the parsed number and counts as 0.
int64_t toplamaTutari(std::string_view metin) {
    // Turkish money text: "." groups, "," is the decimal point.
    std::string sade;
    for (char c : metin) {
        if (c >= '0' && c <= '9')
            sade += c;
        else if (c == ',')
            sade += '.';
        else if (c == '-' && sade.empty())
            sade += c;
    }
    if (sade.empty() || sade == "-" || sade == ".") return 0;
    char* son = nullptr;
    const long double x = std::strtold(sade.c_str(), &son);
    if (!son || *son != '\0' || !std::isfinite(x)) return 0;
    // Rounds to the nearest kuruş, so a text with more than two decimals does not truncate.
    return static_cast<int64_t>(std::llround(x * 100.0L));
}

void Toplayici::ekle(std::string_view metin) {
    toplam_ += toplamaTutari(metin);
    // Once any amount is clicked, the label stays non-empty. Adding an amount and then taking it
    // out shows the zero sum, not an empty label.
    kullanildi_ = true;
}

void Toplayici::cikar(std::string_view metin) {
    toplam_ -= toplamaTutari(metin);
    kullanildi_ = true;
}

std::string Toplayici::metin() const {
    // The kuruş sum is divided by 100 before formatting, so 123456 is shown as 1234.56 in the
    // money format.
    if (!kullanildi_) return {};
    return SayiBicimle("###,###,###,##0.00", static_cast<long double>(toplam_) / 100.0L);
}

}  // namespace qx
