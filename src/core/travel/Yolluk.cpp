/*
 * Keeps a person's monthly travel allowance rows as YollukSatiri values and moves them between
 * typed text, computation and the store. Typed text reaches a row through alanYaz, which finds the
 * column in the member-pointer table alanBilgileri and checks it against the kind's column list.
 * satirHesapla then fills the computed amounts from the daily rate that yollukGundeligi picks.
 * yollukSatirlariniOku and yollukSatirlariniKaydet read and replace the rows of one person, month
 * and year. yollukOzeti turns the rows into totals, stamp duty and payment-order lines, which
 * yollukNakitSatirlariniYaz writes into NakitBil.DB.
 */
#include "travel/Yolluk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "records/KurumSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"
#include "travel/GundelikTablosu.h"

namespace qx {

namespace {

// Trims ASCII whitespace from both ends by moving two indices inward: "  12 " gives "12", and an
// all-blank text gives "".
std::string kirp(std::string_view m) {
    std::size_t a = 0, b = m.size();
    while (a < b && std::isspace(static_cast<unsigned char>(m[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(m[b - 1]))) --b;
    return std::string(m.substr(a, b - a));
}

// Byte-by-byte equality under std::tolower, so only ASCII letters fold. Texts of different byte
// length are never equal. Every column name lookup goes through it.
bool ayniAd(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A whole number of digits only; nullopt otherwise.
std::optional<long> tamSayi(std::string_view m) {
    const std::string t = kirp(m);
    // Nine digits at most, so std::stol cannot overflow. A sign, a point or inner spaces give
    // nullopt: " 12 " is 12, while "-3" and "1.5" are refused.
    if (t.empty() || t.size() > 9) return std::nullopt;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stol(t);
}


// One column of YollukSatiri. In each entry of alanBilgileri exactly one of metin and sayi points
// at a member. genislik limits text columns only, and harfKipi, when set, is the case rule passed
// to HarfDuzenle.
struct AlanBilgisi {
    const char* ad;
    std::string YollukSatiri::*metin = nullptr;
    double YollukSatiri::*sayi = nullptr;
    std::size_t genislik = 0;
    const char* harfKipi = nullptr;
};

// The names are the stored table's column names, matched with ayniAd, so alanYaz, alanMetni and
// the store code find a column whatever the ASCII case of the request.
const std::vector<AlanBilgisi>& alanBilgileri() {
    using S = YollukSatiri;
    static const std::vector<AlanBilgisi> v = {
        {"Tarih", &S::Tarih, nullptr, 30},
        {"NeredenNereye", &S::NeredenNereye, nullptr, 50, "K"},
        {"Adisoyadi", &S::Adisoyadi, nullptr, 35, "KB"},
        {"AkrabaDerecesi", &S::AkrabaDerecesi, nullptr, 15},
        {"GidisSaati", &S::GidisSaati, nullptr, 7},
        {"DonusSaati", &S::DonusSaati, nullptr, 7},
        {"Gun", &S::Gun, nullptr, 5},
        {"GunlukUcreti", nullptr, &S::GunlukUcreti},
        {"GunUcretTutari", nullptr, &S::GunUcretTutari},
        {"Cesidi", &S::Cesidi, nullptr, 50, "K"},
        {"YolGideri", nullptr, &S::YolGideri},
        {"SabitUnsur", nullptr, &S::SabitUnsur},
        {"Mesafe", nullptr, &S::Mesafe},
        {"MesafeTutari", nullptr, &S::MesafeTutari},
        {"Cinsi", &S::Cinsi, nullptr, 5},
        {"DovizKuru", nullptr, &S::DovizKuru},
        {"ToplamGider", nullptr, &S::ToplamGider},
    };
    return v;
}

// Linear search that returns nullptr for a name no entry has.
const AlanBilgisi* alanBilgisi(std::string_view ad) {
    for (const AlanBilgisi& a : alanBilgileri())
        if (ayniAd(a.ad, ad)) return &a;
    return nullptr;
}

// The table's columns of each kind, beyond the person and the period.
const std::vector<std::string>& tabloAlanlari(YollukTuru t) {
    static const std::vector<std::string> g = {
        "Tarih",      "NeredenNereye", "GunlukUcreti", "GunUcretTutari", "Cesidi",
        "YolGideri",  "ToplamGider",   "GidisSaati",   "DonusSaati",     "Gun",
        "Cinsi",      "DovizKuru"};
    static const std::vector<std::string> s = {
        "NeredenNereye", "Adisoyadi", "AkrabaDerecesi", "Gun",        "GunlukUcreti",
        "GunUcretTutari", "Cesidi",   "YolGideri",      "SabitUnsur", "Mesafe",
        "MesafeTutari",  "Cinsi",     "DovizKuru",      "ToplamGider"};
    // Every name in both lists has an entry in alanBilgileri, so the reading and saving loops
    // always get a non-null entry for them.
    return t == YollukTuru::Gecici ? g : s;
}

// Example: person 12, month 3, year 2026 gives "PerKodu= 12 And Ay= 3 And Yil= 2026".
std::string kisiFiltresi(int64_t perKodu, int ay, int yil) {
    return "PerKodu= " + std::to_string(perKodu) + " And Ay= " + std::to_string(ay) +
           " And Yil= " + std::to_string(yil);
}

}  // namespace

double yollukTutarOku(std::string_view alan, const std::string& metin) {
    // The text is trimmed before yazilanTutar parses it. A parse failure or a negative amount
    // throws Hata naming the column and the untrimmed text.
    const auto x = yazilanTutar(kirp(metin));
    if (!x || *x < 0)
        throw Hata(std::string(alan) + " bir tutar olmalıdır: \"" + metin + "\"");
    return *x;
}

const char* yollukDosyasi(YollukTuru t) {
    return t == YollukTuru::Gecici ? "GecGorYo.DB" : "SurGorYo.DB";
}

void yollukTablosunuHazirla(Depo& veri, YollukTuru t) {
    // Creating only when missing lets every save call this first without touching an existing
    // table.
    if (veri.varMi(yollukDosyasi(t))) return;
    veri.olustur(t == YollukTuru::Gecici ? GecGorYoTablosu() : SurGorYoTablosu());
}

const std::vector<std::string>& akrabalikDereceleri() {
    static const std::vector<std::string> v = {"Kendisi", "Eşi",    "Oğlu",
                                               "Kızı",    "Annesi", "Babası"};
    return v;
}

const std::vector<std::string>& dovizCinsleri() {
    // The empty first entry lets a line have no currency. alanYaz accepts only these four exact
    // texts for Cinsi.
    static const std::vector<std::string> v = {"", "YTL", "$", "€"};
    return v;
}

double gunCarpani(std::string_view gun) {
    const std::string t = kirp(gun);
    if (t.empty()) return 0;
    const std::size_t bolu = t.find('/');
    // Without a slash, the whole trimmed text must be digits: "12" gives 12.
    if (bolu == std::string::npos) {
        if (auto n = tamSayi(t)) return static_cast<double>(*n);
    } else {
        // tamSayi trims each side, so "3 / 2" gives 1.5. A blank denominator, as in "3/", counts
        // as 0 and then as 1, giving 3. "/2", "3/2/1" and "1,5" fall through to the Hata.
        const auto n = tamSayi(std::string_view(t).substr(0, bolu));
        const std::string_view paydaMetni = std::string_view(t).substr(bolu + 1);
        const auto d = paydaMetni.find_first_not_of(' ') == std::string_view::npos
                           ? std::optional<long>(0)
                           : tamSayi(paydaMetni);
        if (n && d) return static_cast<double>(*n) / static_cast<double>(*d == 0 ? 1 : *d);
    }
    throw Hata("Gün sayısı bir tam sayı ya da \"pay/payda\" olarak yazılmalıdır: \"" + t + "\"");
}

// Example: rate 850, Gun "3", YolGideri 400 and DovizKuru 0 give GunUcretTutari 2550 and
// ToplamGider 2950. The rate is also stored on the row, where yollukGundeligi later finds it.
void geciciSatirHesapla(YollukSatiri& s, double gundelik) {
    s.GunlukUcreti = gundelik;
    s.GunUcretTutari = Yuvarla2(true, s.GunlukUcreti * gunCarpani(s.Gun), 1);
    const double r = s.DovizKuru == 0 ? 1 : s.DovizKuru;
    s.ToplamGider = Yuvarla2(true, (s.YolGideri + s.GunUcretTutari) * r, 1);
}

void surekliSatirHesapla(YollukSatiri& s, double gundelik, bool esiCalisiyor,
                         std::size_t kisiSatirSayisi) {
    s.GunlukUcreti = gundelik;
    s.GunUcretTutari = Yuvarla2(true, s.GunlukUcreti * gunCarpani(s.Gun), 1);
    // Twenty daily rates go to the civil servant's own row and ten to any other relation. The test
    // is exact, which is why alanYaz rewrites an offered relation to the list's spelling.
    double f = s.AkrabaDerecesi == "Kendisi" ? 20 : 10;
    // The count starts at 1, so the fifth and later rows of a person get no fixed element.
    if (kisiSatirSayisi >= 5) f = 0;
    s.SabitUnsur = Yuvarla2(true, s.GunlukUcreti * f, 1);
    // Example at rate 850: Mesafe 200 gives 850 / 20 * 200 = 8500, or 4250 when a working spouse
    // makes the divisor 40.
    const double q = esiCalisiyor ? 40 : 20;
    s.MesafeTutari = Yuvarla2(true, s.GunlukUcreti / q * s.Mesafe, 1);
    const double r = s.DovizKuru == 0 ? 1 : s.DovizKuru;
    // Example for the own row at rate 850, Gun "2", YolGideri 300 and Mesafe 200, spouse not
    // working: 300 + 1700 + 17000 + 8500 = 27500. The sum is multiplied by DovizKuru only when
    // that is not 0.
    s.ToplamGider = Yuvarla2(
        true, (s.YolGideri + s.GunUcretTutari + s.SabitUnsur + s.MesafeTutari) * r, 1);
}

void satirHesapla(YollukTuru t, YollukSatiri& s, double gundelik, bool esiCalisiyor,
                  std::size_t kisiSatirSayisi) {
    if (t == YollukTuru::Gecici)
        geciciSatirHesapla(s, gundelik);
    else
        surekliSatirHesapla(s, gundelik, esiCalisiyor, kisiSatirSayisi);
}

const std::vector<std::string>& girisAlanlari(YollukTuru t) {
    static const std::vector<std::string> g = {"Tarih",  "NeredenNereye", "GidisSaati",
                                               "DonusSaati", "Gun",       "GunlukUcreti",
                                               "Cesidi", "YolGideri",     "Cinsi",
                                               "DovizKuru"};
    static const std::vector<std::string> s = {"NeredenNereye", "Adisoyadi", "AkrabaDerecesi",
                                               "Gun",           "GunlukUcreti", "Cesidi",
                                               "YolGideri",     "Mesafe",   "Cinsi",
                                               "DovizKuru"};
    return t == YollukTuru::Gecici ? g : s;
}

void alanYaz(YollukTuru t, YollukSatiri& s, std::string_view alan, const std::string& metin) {
    const auto& izinli = tabloAlanlari(t);
    const AlanBilgisi* a = alanBilgisi(alan);
    // The column must exist in alanBilgileri and also belong to the kind's table list, so
    // Adisoyadi is refused on a temporary-duty row. Computed amounts such as ToplamGider pass this
    // test too.
    if (!a || std::none_of(izinli.begin(), izinli.end(),
                           [&](const std::string& x) { return ayniAd(x, alan); }))
        throw Hata(std::string("\"") + yollukDosyasi(t) + "\" tablosunda \"" + std::string(alan) +
                   "\" sütunu yok.");
    if (a->sayi) {
        // Amounts skip the width and case rules. yollukTutarOku throws before the member is
        // assigned, so a bad amount leaves the row unchanged.
        s.*(a->sayi) = yollukTutarOku(a->ad, metin);
        return;
    }
    std::string m = a->harfKipi ? HarfDuzenle(metin, a->harfKipi) : kirp(metin);
    // The limit is checked on the text after the case rule or trim, counted by karakterSayisi.
    if (karakterSayisi(m) > a->genislik)
        throw Hata(std::string(a->ad) + " sütunu en çok " + std::to_string(a->genislik) +
                   " karakter alır: \"" + m + "\"");
    // gunCarpani is called here only for its exception. The text is stored as typed and parsed
    // again when the line is computed.
    if (ayniAd(a->ad, "Gun")) gunCarpani(m);  // refused before it is stored
    if (ayniAd(a->ad, "AkrabaDerecesi")) {
        // "kendisi" is the civil servant too: an offered relation typed in another case
        // takes the list's spelling, which the fixed element is decided by.
        const std::string k = HarfDuzenle(m, "K");
        const auto& d = akrabalikDereceleri();
        // A relation outside the list is kept as typed and earns ten daily rates in
        // surekliSatirHesapla.
        if (std::find(d.begin(), d.end(), k) != d.end()) m = k;
    }
    if (ayniAd(a->ad, "Cinsi")) {
        const auto& c = dovizCinsleri();
        // The match is exact on the trimmed text, so "ytl" is refused while " YTL " passes.
        if (std::find(c.begin(), c.end(), m) == c.end())
            throw Hata("Cinsi boş, \"YTL\", \"$\" ya da \"€\" olmalıdır: \"" + m + "\"");
    }
    // Every check runs before this assignment, so a refused text leaves the old value in place.
    s.*(a->metin) = m;
}

std::string alanMetni(const YollukSatiri& s, std::string_view alan) {
    const AlanBilgisi* a = alanBilgisi(alan);
    if (!a) throw Hata("Bilinmeyen sütun: \"" + std::string(alan) + "\"");
    // The row's kind is not checked: any known column is shown, including one the kind leaves
    // empty or at 0.
    if (a->sayi) return SayiBicimle("#,0.00", s.*(a->sayi));
    return s.*(a->metin);
}

YollukSatiri yeniYollukSatiri(YollukTuru t, const std::vector<YollukSatiri>& mevcut,
                              const std::string& adSoyad) {
    YollukSatiri y;
    // An empty list gives a blank row, except that a permanent duty starts with the civil
    // servant's own row.
    if (mevcut.empty()) {
        if (t == YollukTuru::Surekli) {
            y.Adisoyadi = adSoyad;
            y.AkrabaDerecesi = "Kendisi";
        }
        return y;
    }
    const YollukSatiri& son = mevcut.back();
    if (t == YollukTuru::Gecici) {
        y.Tarih = son.Tarih;
        return y;
    }
    y.NeredenNereye = son.NeredenNereye;
    y.Cesidi = son.Cesidi;
    y.Gun = son.Gun;
    y.YolGideri = son.YolGideri;
    // With one existing row the new one becomes "Eşi"; with more it becomes "Kızı".
    y.AkrabaDerecesi = mevcut.size() == 1 ? "Eşi" : "Kızı";
    return y;
}

std::vector<YollukSatiri> yollukSatirlariniOku(Depo& veri, YollukTuru t, int64_t perKodu, int ay,
                                               int yil) {
    std::vector<YollukSatiri> v;
    // A missing table reads as no rows rather than as an error.
    if (!veri.varMi(yollukDosyasi(t))) return v;
    Imlec c(veri, yollukDosyasi(t), kisiFiltresi(perKodu, ay, yil));
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        YollukSatiri s;
        for (const std::string& ad : tabloAlanlari(t)) {
            const AlanBilgisi* a = alanBilgisi(ad);
            if (!c.alanVarMi(ad)) continue;  // an older table without the currency columns
            if (a->sayi)
                s.*(a->sayi) = c.deger(ad).sayi();
            else
                s.*(a->metin) = c.deger(ad).metin();
        }
        v.push_back(std::move(s));
    }
    return v;
}

void yollukSatirlariniKaydet(Depo& veri, YollukTuru t, int64_t perKodu, int ay, int yil,
                             const std::vector<YollukSatiri>& satirlar) {
    // Creating the table first gives the DELETE and the cursor a table to act on even on the first
    // save.
    yollukTablosunuHazirla(veri, t);
    Depo::Islem islem(veri, {yollukDosyasi(t)});
    // All of the person's rows for the month are removed and the list is written again. Rows
    // dropped from the list are gone, and the list's order becomes the stored order.
    veri.calistir(std::string("DELETE FROM \"") + yollukDosyasi(t) +
                      "\" WHERE PerKodu = :p AND Ay = :a AND Yil = :y",
                  {{"p", Deger(perKodu)}, {"a", Deger(ay)}, {"y", Deger(yil)}});
    // This cursor is used only to append. Its filter selects PerKodu -1, not the rows just
    // deleted.
    Imlec c(veri, yollukDosyasi(t), "PerKodu= -1");
    for (const YollukSatiri& s : satirlar) {
        c.ekle();
        c.yaz("PerKodu", Deger(perKodu));
        c.yaz("Ay", Deger(ay));
        c.yaz("Yil", Deger(yil));
        for (const std::string& ad : tabloAlanlari(t)) {
            const AlanBilgisi* a = alanBilgisi(ad);
            // A column the stored table lacks is skipped, as when reading, so an older table loses
            // only those values.
            if (!c.alanVarMi(ad)) continue;
            c.yazDenetle(ad, a->sayi ? Deger(s.*(a->sayi)) : Deger(s.*(a->metin)));
        }
        c.kaydet();
    }
    // Reached only after every row is saved. A Hata from yazDenetle or kaydet leaves before the
    // transaction is confirmed.
    islem.onayla();
}

// Adds the amounts already on the rows and recomputes nothing, so satirHesapla must have run for
// the totals to be current.
YollukToplamlari yollukToplamlari(const std::vector<YollukSatiri>& satirlar) {
    YollukToplamlari t;
    for (const YollukSatiri& s : satirlar) {
        t.GunUcretTutari += s.GunUcretTutari;
        t.YolGideri += s.YolGideri;
        t.SabitUnsur += s.SabitUnsur;
        t.MesafeTutari += s.MesafeTutari;
        t.ToplamGider += s.ToplamGider;
    }
    return t;
}

std::string YollukKisisi::kadro() const {
    // Example: degree 3, step 2 and indicator 3600 give "3 - 2 - 3600".
    return std::to_string(MaDerece) + " - " + std::to_string(MaKademe) + " - " +
           SayiBicimle("0", MaEkGosterge);
}

YollukKisisi yollukKisisiOku(Depo& veri, int yil, int64_t perKodu) {
    const std::string dosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(dosya)) throw Hata(dosya + " tablosu bulunamadı.");
    Imlec c(veri, dosya, "PerKodu= " + std::to_string(perKodu));
    // An empty result is an error. Otherwise every value below comes from the cursor's current
    // row.
    if (c.bosMu())
        throw Hata(dosya + " tablosunda " + std::to_string(perKodu) + " kodlu personel yok.");
    YollukKisisi k;
    k.PerKodu = perKodu;
    k.Adi = c.deger("Adi").metin();
    k.SoyAdi = c.deger("SoyAdi").metin();
    k.Gorevi = c.deger("Gorevi").metin();
    k.TcKimNo = c.deger("TcKimNo").metin();
    k.IBanNO = c.deger("IBanNO").metin();
    k.MaDerece = static_cast<int>(c.deger("MaDerece").tamsayi());
    k.MaKademe = static_cast<int>(c.deger("MaKademe").tamsayi());
    k.MaEkGosterge = c.deger("MaEkGosterge").sayi();
    return k;
}

YollukKurumu yollukKurumuOku(Depo& bordro, const std::string& kurumKlasoru) {
    auto c = kurumSatiriniAc(bordro, kurumKlasoru);
    YollukKurumu k;
    k.DaireAdi = c->deger("DaireAdi").metin();
    k.PerBirYet = c->deger("PerBirYet").metin();
    k.PerBirYetGor = c->deger("PerBirYetGor").metin();
    return k;
}

double yollukDamgaVergisi(double toplam, double binde, bool kesilsin) {
    // Example: a total of 2950 at binde 10 gives 29.5 before Yuvarla2. When kesilsin is false the
    // duty is 0.
    return kesilsin ? Yuvarla2(true, toplam * binde * 0.001, 1) : 0;
}

std::vector<YollukNakitSatiri> yollukNakitSatirlari(YollukTuru t, double toplam, double damga,
                                                    bool tedavi) {
    const bool gecici = t == YollukTuru::Gecici;
    const std::string L = gecici && tedavi ? "Tedavi Gideri Yolluğu" : "Geçici Görev Yollukları";
    const std::string K = gecici ? (tedavi ? "02" : "01") : "";
    const double g = gecici ? toplam : 0, s = gecici ? 0 : toplam;
    // Example: a temporary duty with total 2950 and stamp 29.5 gives debit 2950 on 400 and 460,
    // credit 29.5 on 402 and 480, credit 2920.5 on 450, credit 2950 on 470 and debit 29.5 on 475.
    return {
        {400, L, K, g, 0},
        {401, "Sürekli Görev Yollukları", "", s, 0},
        {402, "Damga Vergisi", "", 0, damga},
        {450, "YOLLUK GİDERLERİ", "", 0, toplam - damga},
        {460, L, K, g, 0},
        {465, "Sürekli Görev Yollukları", "", s, 0},
        {470, "Gider Yansıtma Hesabı", "", 0, toplam},
        {475, "Gelir  Yansıtma Hesabı", "", damga, 0},
        {480, "Damga Vergisi", "", 0, damga},
        {498, ".", "", 0.001, 0.001},
        {499, "............................", "", 0, 0},
    };
}

// The account of a travel line appended to a catalogue that lacks it; 450 is the payable
// (103, printed as 320 "YOLLUK GİDERLERİ" on the payment order).
const char* yollukHesapNo(int no) {
    // Any other number, such as 498 or 499, gets "". The account is written only when a line is
    // appended.
    switch (no) {
        case 400: case 401: case 460: case 465: return "830";
        case 402: return "360";
        case 450: return "103";
        case 470: return "835";
        case 475: return "805";
        case 480: return "800";
        default: return "";
    }
}

void yollukNakitSatirlariniYaz(Depo& veri, const std::vector<YollukNakitSatiri>& satirlar) {
    Depo::Islem islem(veri, {"NakitBil.DB"});
    Imlec c(veri, "NakitBil.DB");
    // Only amounts above 0 are stored. Anything else becomes an empty value, which clears an
    // amount a line kept from an earlier statement.
    const auto tutar = [](double x) { return x > 0 ? Deger(x) : Deger(); };
    for (const YollukNakitSatiri& n : satirlar) {
        c.filtreKoy("NakitNo= " + std::to_string(n.no));
        if (c.bosMu()) {
            c.ekle();
            c.yaz("NakitNo", Deger(n.no));
            // HesapNo is set only on a new line, so an existing line keeps its own account.
            c.yaz("HesapNo", Deger(yollukHesapNo(n.no)));
        } else {
            c.duzenle();
        }
        c.yaz("SiraNo", Deger(n.no));
        c.yaz("BorcAlacTuru", Deger(n.metin));
        // An empty code leaves the stored EkoK4 as it was.
        if (!n.kod.empty()) c.yaz("EkoK4", Deger(n.kod));
        c.yaz("Borc", tutar(n.borc));
        c.yaz("Alacak", tutar(n.alacak));
        c.kaydet();
    }
    islem.onayla();
}

void yollukSatirlariniHesapla(YollukTuru t, std::vector<YollukSatiri>& satirlar, double gundelik,
                              bool esiCalisiyor) {
    // i + 1 is the number of rows the person has once row i is entered. Index 4, the fifth row,
    // and every later row therefore get no fixed element.
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        satirHesapla(t, satirlar[i], gundelik, esiCalisiyor, i + 1);
}

YollukGundeligi yollukGundeligi(int yil, const YollukKisisi& k, std::optional<double> girilen,
                                const std::vector<YollukSatiri>& kayitli) {
    YollukGundeligi g;
    // The lookup runs in every case, so bant and kaynak describe the published band even when the
    // rate comes from elsewhere.
    const GundelikSecimi s = gundelikBul(yil, k.MaDerece, k.MaEkGosterge);
    g.bant = s.bant;
    g.kaynak = s.kaynak;
    // A rate the clerk typed (now, or stored with the month's lines) is never replaced by the
    // table; the table only prefills a person who has none.
    if (girilen) {
        g.tutar = girilen;
        g.nereden = "girilen";
        return g;
    }
    // The first stored line with a rate above 0 wins, and it is checked before the table. A month
    // once computed therefore keeps its rate.
    for (const YollukSatiri& x : kayitli)
        if (x.GunlukUcreti > 0) {
            g.tutar = x.GunlukUcreti;
            g.nereden = "kayıtlı";
            return g;
        }
    // With no typed, stored or published rate, tutar stays empty and nereden stays "".
    if (s.tutar) {
        g.tutar = s.tutar;
        g.nereden = "tablo";
    }
    return g;
}

YollukOzeti yollukOzeti(YollukTuru t, const std::vector<YollukSatiri>& satirlar, double binde,
                        bool damgaKesilsin, bool tedavi) {
    YollukOzeti o;
    o.toplam = yollukToplamlari(satirlar);
    // The stamp duty is taken from the summed ToplamGider, the same figure the payment-order lines
    // split.
    o.damga = yollukDamgaVergisi(o.toplam.ToplamGider, binde, damgaKesilsin);
    o.nakit = yollukNakitSatirlari(t, o.toplam.ToplamGider, o.damga, tedavi);
    return o;
}

const char* yollukOdemeEmriAciklamasi(YollukTuru t) {
    return t == YollukTuru::Gecici ? "Geçici Görev Yolluğu Bordrosu ve  Ekleri"
                                   : "Sürekli Görev Yolluğu Bordrosu ve  Ekleri";
}

}  // namespace qx
