/*
 * Holds every settings field's value for editing and saving. For each of three tables, the
 * constructor reads the columns of the fields declared there from the first row by rowid; for
 * "BnSnEdOn.DB" it takes the institution's row by KlasorAdi. It then snapshots the values in ilk_.
 * Edits go through yaz or yazMantiksal, which parse and check text into simdi_, and birakildi
 * recomputes the fields derived from the one just left. kaydet runs denetle and writes, in one
 * Depo::Islem, only the cells that differ from ilk_ plus any pending password digest; it then
 * refreshes the snapshot.
 */
#include "settings/AyarKaydi.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/Utf8.h"
#include "settings/AyarAlanlari.h"
#include "store/Depo.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Kept here rather than taken from the password module, which sits above this one.
constexpr const char* kSifreOzetiSutunu = "ProgKulSifreOzeti";
// Written into ProgKulSifresi when a digest is stored, with an empty text written when the
// password is removed; the digest itself goes to its own column.
constexpr const char* kSifreIsaretiMetni = "{OZET}";

// Must list the same infixes, in the same order, as the settings catalogue, so that artanMi and
// birakildi build the names of existing fields.
const char* const kSira[] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};

// Index order matters: the constructor and kaydet treat index 0 as the table holding the password
// column and index 2 as the institution table filtered by KlasorAdi.
const TabloTanimi* const* tablolar() {
    static const TabloTanimi* const t[] = {&SabitBilTablosu(), &VergiOrnTablosu(),
                                           &BnSnEdOnTablosu()};
    return t;
}

// The table and declared column of a settings field.
struct Yer {
    const TabloTanimi* tablo = nullptr;
    const AlanTanimi* alan = nullptr;
};

// A name counts only if some settings screen lists it; the first of the three tables that declares
// the column then gives its place. An empty Yer means the name is not a settings field.
Yer yerBul(std::string_view ad) {
    if (!AyarAlaniBul(ad)) return {};
    for (int i = 0; i < 3; ++i)
        if (const AlanTanimi* a = tablolar()[i]->alan(ad)) return {tablolar()[i], a};
    return {};
}

Yer yerGerekli(std::string_view ad) {
    Yer y = yerBul(ad);
    if (!y.alan) throw Hata("\"" + std::string(ad) + "\" bir ayar alanı değil.");
    return y;
}

struct Aralik {
    const char* ad;
    double enAz, enCok;
};
// Whole-number fields and their allowed ranges; tur reports these as Tamsayi, and yaz rejects
// fractions or values outside the range, e.g. 32 for BuAyinGunSayisi.
const Aralik kTamsayilar[] = {
    {"MaxCocukSay", 0, 99},
    {"BuAyinGunSayisi", 0, 31},
    {"FarkaEsGunSay", 0, 31},
    {"BankaSayisi", 0, 6},
};

const Aralik* tamsayiAraligi(std::string_view ad) {
    for (const auto& a : kTamsayilar)
        if (adEsitMi(a.ad, ad)) return &a;
    return nullptr;
}

// Trims only spaces and tabs; any other white space stays and makes a number unreadable.
std::string kirp(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// The limits of a bracket table in order; trailing unused brackets (0) are allowed.
void artanMi(const AyarKaydi& k, const std::string& on, const char* son, int n) {
    // sonDolu is the last bracket with a nonzero limit; every bracket up to it must exceed the one
    // before, and trailing zeros are skipped. Limits 100, 0, 300, 0 give sonDolu = 2 and fail at
    // bracket 1, because 0 is not above 100; limits 100, 200, 0, 0 pass.
    int sonDolu = -1;
    for (int i = 0; i < n; ++i)
        if (k.sayi(on + kSira[i] + son) != 0) sonDolu = i;
    for (int i = 1; i <= sonDolu; ++i) {
        const std::string ad = on + kSira[i] + son;
        const std::string onceki = on + kSira[i - 1] + son;
        if (!(k.sayi(ad) > k.sayi(onceki)))
            throw Hata("\"" + AyarAlaniAdi(ad) + "\" (" + k.metin(ad) +
                       ") bir önceki dilimin sınırından (" + k.metin(onceki) +
                       ") büyük olmalıdır: dilim sınırları artarak yazılır.");
    }
}

}  // namespace

// Reads a number typed with a decimal comma and returns nullopt when the text cannot be read
// unambiguously.
std::optional<double> ayarSayisiCoz(std::string_view girilen) {
    std::string m = kirp(girilen);
    if (m.empty()) return 0.0;  // an emptied box holds 0
    // When a comma is present, dots are thousands points: "1.234,5" becomes "1234.5".
    if (m.find(',') != std::string::npos) {
        std::string t;
        for (char c : m)
            if (c != '.') t += c == ',' ? '.' : c;
        m = t;
    } else {
        // Without a comma, a single dot followed by exactly three digits is rejected unless the
        // integer part is 0 or +0. So "1.234" gives nullopt, while "0.054" and "12.5" parse as
        // decimals.
        const auto nokta = m.find('.');
        // "1.234" could be a thousands point or a decimal point; "0.054" cannot.
        const bool sifirla = m.compare(0, nokta, "0") == 0 || m.compare(0, nokta, "+0") == 0;
        if (nokta != std::string::npos && m.find('.', nokta + 1) == std::string::npos &&
            m.size() - nokta - 1 == 3 && nokta > 0 && !sifirla)
            return std::nullopt;
    }
    // from_chars does not accept a leading plus, so it is dropped here; a lone "+" leaves an empty
    // string, which the next check rejects.
    if (!m.empty() && m[0] == '+') m.erase(0, 1);
    double x = 0;
    const auto [p, ec] = std::from_chars(m.data(), m.data() + m.size(), x);
    // The whole text must be consumed, so "1.2.3" or "12a" fail; infinities and NaN, which
    // from_chars can read, are refused as well.
    if (m.empty() || ec != std::errc() || p != m.data() + m.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// Empty text reads as false; any word outside both lists gives nullopt.
std::optional<bool> ayarIsaretiCoz(std::string_view yazilan) {
    const std::string m = kirp(yazilan);
    for (const char* e : {"Evet", "evet", "E", "e", "1", "true", "Var"})
        if (m == e) return true;
    for (const char* h : {"Hayır", "hayır", "Hayir", "hayir", "H", "h", "0", "false", "Yok", ""})
        if (m == h) return false;
    return std::nullopt;
}

std::string ayarSayisiYaz(double x) {
    char b[64];
    // Prints 15 significant digits with no thousands separators, so ayarSayisiCoz can read the
    // output back: 1234.56 prints as "1234,56". Mapping x == 0 to 0.0 keeps negative zero from
    // printing as "-0".
    std::snprintf(b, sizeof b, "%.15g", x == 0 ? 0.0 : x);
    std::string s(b);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Each of the three tables must exist and yield a row; otherwise a Hata names it and construction
// fails.
AyarKaydi::AyarKaydi(Depo& bordro, std::string kurumKlasoru)
    : bordro_(bordro), kurum_(std::move(kurumKlasoru)) {
    for (int t = 0; t < 3; ++t) {
        const TabloTanimi& tanim = *tablolar()[t];
        if (!bordro_.varMi(tanim.dosyaAdi))
            throw Hata("Ayarlar okunamadı: \"" + tanim.dosyaAdi + "\" tablosu bulunamadı (" +
                       bordro_.klasor().string() + ").");
        const TabloTanimi& sema = bordro_.sema(tanim.dosyaAdi);
        std::vector<std::string> sutunlar;
        for (const auto& e : AyarEkranlari())
            for (const auto& g : e.gruplar)
                for (const auto& f : g.alanlar) {
                    const Yer y = yerBul(f.ad);
                    if (y.tablo != &tanim) continue;
                    if (sema.alan(y.alan->ad)) sutunlar.push_back(y.alan->ad);
                    // Every settings field of this table gets a cell, empty when the stored table
                    // lacks its column, so later lookups and yaz still find it. Only the columns
                    // the stored schema has are selected.
                    simdi_[y.alan->ad] = Deger();
                }
        // The digest column is read only to set sifreVar_; it never enters simdi_, so it is never
        // compared or shown.
        if (t == 0 && sema.alan(kSifreOzetiSutunu)) sutunlar.push_back(kSifreOzetiSutunu);
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < sutunlar.size(); ++i)
            sql += (i ? ", \"" : "\"") + sutunlar[i] + "\"";
        SqlParametreleri p;
        if (t == 2) {
            // ORDER BY rowid LIMIT 1 picks the same row that kaydet later updates through
            // min(rowid).
            sql += " FROM \"BnSnEdOn.DB\" WHERE KlasorAdi = :Kurum ORDER BY rowid LIMIT 1";
            p["Kurum"] = kurum_;
        } else {
            sql += " FROM \"" + tanim.dosyaAdi + "\" ORDER BY rowid LIMIT 1";
        }
        const SorguSonucu r = bordro_.sorgu(sql, p);
        if (r.bosMu())
            throw Hata(t == 2 ? "\"BnSnEdOn.DB\" tablosunda \"" + kurum_ +
                                    "\" klasörünün kurum satırı yok."
                              : "\"" + tanim.dosyaAdi + "\" tablosunda kayıt yok.");
        // Values are stored under the declared column names, the same keys that hucre and yaz use.
        for (std::size_t i = 0; i < sutunlar.size(); ++i) {
            if (sutunlar[i] == kSifreOzetiSutunu)
                sifreVar_ = !r.satirlar[0][i].metin().empty();
            else
                simdi_[sutunlar[i]] = r.satirlar[0][i];
        }
    }
    // This is the snapshot that degisiklikler compares against until the next kaydet.
    ilk_ = simdi_;
}

bool AyarKaydi::alanVarMi(std::string_view ad) { return yerBul(ad).alan != nullptr; }

// Text, memo and date columns are text, and boolean columns are check boxes. Every other declared
// type is numeric, and whole-number only when listed in kTamsayilar. Unknown names throw.
AyarTuru AyarKaydi::tur(std::string_view ad) {
    const Yer y = yerGerekli(ad);
    switch (y.alan->tip) {
        case AlanTipi::Mantiksal:
            return AyarTuru::Mantiksal;
        case AlanTipi::Metin:
        case AlanTipi::Memo:
        case AlanTipi::Tarih:
            return AyarTuru::Metin;
        default:
            return tamsayiAraligi(ad) ? AyarTuru::Tamsayi : AyarTuru::Sayi;
    }
}

// 0 means no limit; every non-text field gets 0.
int AyarKaydi::karakterSiniri(std::string_view ad) {
    return tur(ad) == AyarTuru::Metin ? yerGerekli(ad).alan->boyut : 0;
}

// Keyed by the declared column name rather than the spelling passed, so any spelling that adEsitMi
// matches reaches the same cell.
Deger& AyarKaydi::hucre(std::string_view ad) {
    const Yer y = yerGerekli(ad);
    return simdi_[y.alan->ad];
}

// Throws for a name that is not a settings field; a known field with no cell gives an empty Deger.
Deger AyarKaydi::deger(std::string_view ad) const {
    const Yer y = yerGerekli(ad);
    auto it = simdi_.find(y.alan->ad);
    return it == simdi_.end() ? Deger() : it->second;
}

// Numbers print with a decimal comma, check boxes as Evet or Hayır, and text as stored.
std::string AyarKaydi::metin(std::string_view ad) const {
    const Deger d = deger(ad);
    switch (tur(ad)) {
        case AyarTuru::Sayi:
        case AyarTuru::Tamsayi:
            return ayarSayisiYaz(d.sayi());
        case AyarTuru::Mantiksal:
            return d.mantiksal() ? "Evet" : "Hayır";
        case AyarTuru::Metin:
            break;
    }
    return d.metin();
}

// Parses typed text by the field's kind and stores it in simdi_ only when every check passes; each
// failure throws a Hata naming the field by its clerk caption.
void AyarKaydi::yaz(std::string_view ad, std::string_view yazilan) {
    const Yer y = yerGerekli(ad);
    const std::string baslik = "\"" + AyarAlaniAdi(y.alan->ad) + "\"";
    switch (tur(ad)) {
        case AyarTuru::Sayi:
        case AyarTuru::Tamsayi: {
            const auto x = ayarSayisiCoz(yazilan);
            if (!x)
                throw Hata(baslik + " için yazılan \"" + std::string(yazilan) +
                           "\" bir sayı değil (örneğin 1234,56 yazınız).");
            // Negatives are refused for every numeric field, not only the whole-number ones.
            if (*x < 0) throw Hata(baslik + " eksi bir değer olamaz.");
            if (const Aralik* a = tamsayiAraligi(ad)) {
                // For BuAyinGunSayisi, "31,5" fails as not whole and "32" fails as above 31, while
                // "31" is stored.
                if (*x != std::floor(*x) || *x < a->enAz || *x > a->enCok)
                    throw Hata(baslik + " " + ayarSayisiYaz(a->enAz) + " ile " +
                               ayarSayisiYaz(a->enCok) + " arasında bir tamsayı olmalıdır.");
            }
            simdi_[y.alan->ad] = Deger(*x);
            return;
        }
        case AyarTuru::Mantiksal: {
            if (const auto b = ayarIsaretiCoz(yazilan)) return yazMantiksal(ad, *b);
            throw Hata(baslik + " için Evet ya da Hayır yazınız (\"" + kirp(yazilan) +
                       "\" anlaşılmadı).");
        }
        case AyarTuru::Metin:
            break;
    }
    // Text is stored as typed, leading and trailing blanks included. The exception is BordroTuru,
    // which is trimmed and must be one of the codes of BordroTurleri, the hidden OR included.
    std::string m(yazilan);
    if (adEsitMi(y.alan->ad, "BordroTuru")) {
        m = kirp(m);
        bool var = false;
        std::string kodlar;
        for (const auto& b : BordroTurleri()) {
            var = var || m == b.kod;
            kodlar += (kodlar.empty() ? "" : ", ") + std::string(b.kod);
        }
        if (!var) throw Hata("Bordro türü \"" + m + "\" bilinmiyor (" + kodlar + " olmalı).");
    }
    // The limit is the declared column size, with the text counted by karakterSayisi.
    if (y.alan->boyut > 0 && karakterSayisi(m) > static_cast<std::size_t>(y.alan->boyut))
        throw Hata(baslik + " en çok " + std::to_string(y.alan->boyut) +
                   " karakter olabilir; yazılan " + std::to_string(karakterSayisi(m)) +
                   " karakter.");
    simdi_[y.alan->ad] = Deger(m);
}

void AyarKaydi::yazMantiksal(std::string_view ad, bool d) {
    // Only check-box fields take a boolean here.
    if (tur(ad) != AyarTuru::Mantiksal)
        throw Hata("\"" + AyarAlaniAdi(ad) + "\" bir işaret kutusu değil.");
    hucre(ad) = Deger(d);
}

// Recomputes the fields derived from ad after the clerk leaves it and returns the names of the
// cells it changed. A cell is rewritten only when its value differs or the cell is empty.
std::vector<std::string> AyarKaydi::birakildi(std::string_view ad) {
    std::vector<std::string> degisen;
    auto koy = [&](const char* alan, double x) {
        if (deger(alan).sayi() != x || deger(alan).bosMu()) {
            hucre(alan) = Deger(x);
            degisen.push_back(alan);
        }
    };
    auto emekliTutari = [&](int i) {
        const std::string on = std::string("EmKes") + kSira[i];
        // A bracket's amount is its rate as a percent of EnYukMemAyl, rounded by Yuvarla2V with
        // factor 1.0: a rate of 20 and 5000 give 1000 before rounding.
        const double tutar = Yuvarla2V(true, sayi(on + "Oran") * sayi("EnYukMemAyl") * 0.01, 1.0);
        const std::string tutAd = on + "Tut";
        if (deger(tutAd).sayi() != tutar || deger(tutAd).bosMu()) {
            hucre(tutAd) = Deger(tutar);
            degisen.push_back(tutAd);
        }
    };
    // Leaving EnYukMemAyl also recomputes it as KatSayi x EnYukMemGos, so a value typed there does
    // not survive.
    if (adEsitMi(ad, "KatSayi") || adEsitMi(ad, "EnYukMemGos") || adEsitMi(ad, "EnYukMemAyl")) {
        const double k = sayi("KatSayi");
        // Set first because emekliTutari below reads EnYukMemAyl and must see the new value; e.g.
        // KatSayi 0,1 and EnYukMemGos 1500 give 150.
        koy("EnYukMemAyl", k * sayi("EnYukMemGos"));
        koy("Ikramiye", Yuvarla2(true, sayi("SozUcreti") * 0.5, 1.0));
        koy("OzelHizTazEY", Yuvarla2(true, k * 9500 * 3.45, 1.0));
        koy("MakamTazEY", Yuvarla2(true, k * 7500, 1.0));
        koy("FazCalUcrEY", Yuvarla2(true, k * 9500 * 0.35, 1.0));
        for (int i = 0; i < 6; ++i) emekliTutari(i);
    } else if (adEsitMi(ad, "SozUcreti")) {
        koy("Ikramiye", Yuvarla2(true, sayi("SozUcreti") * 0.5, 1.0));
    } else {
        // Leaving one bracket's rate recomputes only that bracket's amount; leaving any other
        // field changes nothing.
        for (int i = 0; i < 6; ++i)
            if (adEsitMi(ad, std::string("EmKes") + kSira[i] + "Oran")) emekliTutari(i);
    }
    return degisen;
}

// An empty digest means removing the password. Either way, sifreOzeti_ now has a value, so kaydet
// writes the password columns.
void AyarKaydi::sifreOzetiKoy(std::string ozet) {
    sifreVar_ = !ozet.empty();
    sifreOzeti_ = std::move(ozet);
}

bool AyarKaydi::sifreVarMi() const { return sifreVar_; }

// sifreVar_ reflects the stored digest or one set since, so checking SifreSor with no password
// fails here.
void AyarKaydi::denetle() const {
    artanMi(*this, "GelVer", "Lim", 4);
    artanMi(*this, "VerIad", "Lim", 4);
    artanMi(*this, "KiraTaz", "Lim", 4);
    artanMi(*this, "EmKes", "Lim", 6);
    if (mantiksal("SifreSor") && !sifreVar_)
        throw Hata(
            "\"Programa Her Girişte Şifre Sor\" işaretliyken bir şifre yazılmalıdır "
            "(\"Şifrenizi Yazınız \").");
}

// A pending digest counts as a change even when no cell differs.
bool AyarKaydi::degistiMi() const { return !degisiklikler().empty() || sifreOzeti_.has_value(); }

// A cell absent from ilk_ is compared with an empty Deger.
std::vector<AyarDegisikligi> AyarKaydi::degisiklikler() const {
    std::vector<AyarDegisikligi> v;
    for (const auto& [ad, d] : simdi_) {
        auto it = ilk_.find(ad);
        const Deger eski = it == ilk_.end() ? Deger() : it->second;
        if (!(eski == d)) v.push_back({ad, eski, d});
    }
    return v;
}

// Validates before touching the store; when there is nothing to write, no transaction is opened.
void AyarKaydi::kaydet() {
    denetle();
    const auto degisen = degisiklikler();
    if (degisen.empty() && !sifreOzeti_) return;
    {
        // All three tables change under one Depo::Islem; any Hata thrown before onayla leaves it
        // unconfirmed.
        Depo::Islem islem(bordro_, {"SabitBil.DB", "VergiOrn.DB", "BnSnEdOn.DB"});
        for (int t = 0; t < 3; ++t) {
            const TabloTanimi& tanim = *tablolar()[t];
            const TabloTanimi& sema = bordro_.sema(tanim.dosyaAdi);
            std::string set;
            SqlParametreleri p;
            int n = 0;
            for (const auto& d : degisen) {
                // Only the changes whose field belongs to this table go into its UPDATE, each
                // bound as a numbered parameter p1, p2 and so on.
                if (yerBul(d.alan).tablo != &tanim) continue;
                // A catalogue field whose column the stored table lacks cannot be saved.
                if (!sema.alan(d.alan))
                    throw Hata("\"" + tanim.dosyaAdi + "\" tablosunda \"" + d.alan +
                               "\" alanı yok; program yeniden açılınca tablo güncellenir.");
                const std::string par = "p" + std::to_string(++n);
                set += (set.empty() ? "\"" : ", \"") + d.alan + "\" = :" + par;
                p[par] = d.yeni;
            }
            if (t == 0 && sifreOzeti_) {
                if (!sema.alan(kSifreOzetiSutunu))
                    throw Hata("\"SabitBil.DB\" tablosunda şifre alanı yok; program yeniden "
                               "açılınca tablo güncellenir.");
                // ProgKulSifresi gets the marker text and the digest column gets the digest; when
                // the password is removed, they get an empty marker and an empty Deger.
                set += std::string(set.empty() ? "" : ", ") + "ProgKulSifresi = :Isaret, " +
                       kSifreOzetiSutunu + " = :Ozet";
                p["Isaret"] = Deger(std::string(sifreOzeti_->empty() ? "" : kSifreIsaretiMetni));
                p["Ozet"] = sifreOzeti_->empty() ? Deger() : Deger(*sifreOzeti_);
            }
            // Tables with no changes are not updated.
            if (set.empty()) continue;
            std::string sql = "UPDATE \"" + tanim.dosyaAdi + "\" SET " + set;
            if (t == 2) {
                sql += " WHERE rowid = (SELECT min(rowid) FROM \"BnSnEdOn.DB\" WHERE KlasorAdi = "
                       ":Kurum)";
                p["Kurum"] = kurum_;
            } else {
                sql += " WHERE rowid = (SELECT min(rowid) FROM \"" + tanim.dosyaAdi + "\")";
            }
            // The UPDATE must hit exactly the one row the constructor read; any other count
            // throws.
            if (bordro_.calistir(sql, p) != 1)
                throw Hata("\"" + tanim.dosyaAdi + "\" tablosuna yazılamadı: satır bulunamadı.");
        }
        islem.onayla();
    }
    // After the commit, the current values become the new snapshot and the pending digest is
    // dropped, so degistiMi turns false.
    ilk_ = simdi_;
    sifreOzeti_.reset();
}

}  // namespace qx
