/*
 * Reads, creates and corrects the rows of the yearly deduction table "Kesinti.DB" through Depo
 * queries, and folds row amounts into the four contribution series. Each public entry first checks
 * that the table exists (and, for totals and the correction grid, the year's personnel table too),
 * then builds SQL whose twelve month columns come from AyAlanAdi. kesenekSerisi maps a kind to a
 * series, and KesenekSerileri::ekle adds into the array slot indexed by that enum value, so enum
 * order and array order must agree. Sums are carried in long double and stored back as double.
 * Writes run inside Depo::Islem objects that are confirmed with onayla only after the statements
 * succeed.
 */
#include "pension/EmekliKesenekleri.h"

#include <cmath>
#include <map>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "records/KesintiKaydi.h"
#include "settings/Parametreler.h"
#include "store/Depo.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using LD = long double;

constexpr const char* kKesintiDosyasi = "Kesinti.DB";

// Throws Hata naming the missing table and the folder, so callers stop before any query runs
// against it.
void dosyaDenetle(Depo& d, const std::string& dosya) {
    if (!d.varMi(dosya))
        throw Hata("\"" + dosya + "\" tablosu bulunamadı: " + d.klasor().string());
}

void ayDenetle(int ay) {
    if (ay < 1 || ay > 12) throw Hata("Ay 1 ile 12 arasında olmalıdır: " + std::to_string(ay));
}

// Length is counted with karakterSayisi rather than in bytes, so a three-letter kind with
// multi-byte UTF-8 letters still passes; an empty kind is refused.
void turDenetle(std::string_view tur) {
    if (tur.empty() || karakterSayisi(tur) > 3)
        throw Hata("Kesinti türü 1 ile 3 karakter arasında olmalıdır: \"" + std::string(tur) +
                   "\"");
}

// "Ocak, Subat, ..." with an optional alias prefix.
std::string aySutunlari(const char* onek) {
    std::string s;
    for (int ay = 1; ay <= 12; ++ay) {
        if (ay > 1) s += ", ";
        // With onek "K." every name gets the alias prefix, which the joined query in
        // duzeltmeSatirlari needs.
        s += onek + AyAlanAdi(ay);
    }
    return s;
}

// sonek is appended to every column name, so yillikToplamlar can read its "T"-suffixed sum aliases
// with the same helper.
AyTutarlari aylariOku(const SorguSonucu& r, std::size_t satir, const char* sonek = "") {
    AyTutarlari a{};
    for (int ay = 1; ay <= 12; ++ay)
        a[static_cast<std::size_t>(ay - 1)] = r.deger(satir, AyAlanAdi(ay) + sonek).sayi();
    return a;
}

std::string oran(double x) { return SayiBicimle("", x); }

}  // namespace

// Sums in long double to keep rounding error from twelve double additions small.
double KesenekSatiri::toplam() const {
    LD t = 0;
    for (double x : aylar) t += x;
    return static_cast<double>(t);
}

// Comparison is exact and case-sensitive: "emd" or "Emd " yields nullopt and is counted by no
// series.
std::optional<KesenekSerisi> kesenekSerisi(std::string_view tur) {
    if (tur == "Emd" || tur == "Efd" || tur == "Trd") return KesenekSerisi::Devlet;
    if (tur == "Emk" || tur == "Efk" || tur == "Trk") return KesenekSerisi::Kendi;
    if (tur == "Bor") return KesenekSerisi::Borclanma;
    if (tur == "Pcz") return KesenekSerisi::ParaCezasi;
    return std::nullopt;
}

void KesenekSerileri::ekle(std::string_view tur, const AyTutarlari& aylar) {
    const auto s = kesenekSerisi(tur);
    if (!s) return;
    // The enum value is the slot: Devlet 0, Kendi 1, Borclanma 2, ParaCezasi 3.
    SeriToplami& t = seriler[static_cast<std::size_t>(*s)];
    for (std::size_t m = 0; m < 12; ++m) {
        t.aylar[m] = static_cast<double>(LD(t.aylar[m]) + aylar[m]);
        // The year total grows month by month with the same values, so it always equals the sum of
        // everything added through this overload.
        t.toplam = static_cast<double>(LD(t.toplam) + aylar[m]);
    }
}

void KesenekSerileri::ekle(const KesenekSerileri& diger) {
    for (std::size_t i = 0; i < seriler.size(); ++i) {
        for (std::size_t m = 0; m < 12; ++m)
            seriler[i].aylar[m] =
                static_cast<double>(LD(seriler[i].aylar[m]) + diger.seriler[i].aylar[m]);
        // The other side's year total is added directly instead of re-summing its months.
        seriler[i].toplam = static_cast<double>(LD(seriler[i].toplam) + diger.seriler[i].toplam);
    }
}

// m is used as an index without a check, so callers must keep it within 0..11.
double KesenekSerileri::ayGenelToplami(int m) const {
    LD t = 0;
    for (const auto& s : seriler) t += s.aylar[static_cast<std::size_t>(m)];
    return static_cast<double>(t);
}

double KesenekSerileri::genelToplam() const {
    LD t = 0;
    for (const auto& s : seriler) t += s.toplam;
    return static_cast<double>(t);
}

// Only year totals are tested: a series whose months cancel, e.g. +50 in one month and -50 in
// another, counts as having nothing.
bool KesenekSerileri::tutarVarMi() const {
    for (const auto& s : seriler)
        if (s.toplam != 0) return true;
    return false;
}

// ---- Per-person screen ----

std::string kisiEkraniBasligi(std::string_view adi, std::string_view soyAdi) {
    return std::string(adi) + "  " + std::string(soyAdi) + "       EMEKLİ  KESENEKLERİ ";
}

// The function-local static is built on the first call, and the returned reference stays valid for
// the rest of the program.
const std::array<KisiEkraniGrubu, 4>& kisiEkraniGruplari() {
    static const std::array<KisiEkraniGrubu, 4> g = {{
        {"Aylık Maaş Bordrosundan Kesilen Emekli Kesenekleri", {"Emd", "Emk"}},
        {"Fark Bordrolarından Kesilen Emekli Kesenekleri", {"Efd", "Efk"}},
        {"Terfi  Bordrolarından Kesilen Emekli Kesenekleri", {"Trd", "Trk"}},
        {"Para Cezası", {"Pcz"}},
    }};
    return g;
}

std::string payEtiketi(const Parametreler& p, std::string_view tur) {
    const auto s = kesenekSerisi(tur);
    // An optional compares unequal to an enum value when empty, so "Pcz", "Bor" and unknown kinds
    // all fall through to the empty label.
    if (s == KesenekSerisi::Devlet) return "%  " + oran(p.DevVerEmKesYuz);
    if (s == KesenekSerisi::Kendi) return "%  " + oran(p.KenKesEmKesYuz);
    return {};
}

// Reads the kinds the person already has for the year, then creates one row through KesintiYazici
// for each of the seven screen kinds still missing. A second call for the same person and year
// therefore returns 0.
int kisiKesenekleriniHazirla(Depo& d, int64_t kodu, int yil) {
    dosyaDenetle(d, kKesintiDosyasi);
    const SorguSonucu r = d.sorgu(
        "SELECT KesintiTuru FROM \"Kesinti.DB\" K WHERE K.Kodu = :Kodu AND K.Yil = :Yil",
        {{":Kodu", Deger(kodu)}, {":Yil", Deger(yil)}});
    std::vector<std::string> varolan;
    for (std::size_t i = 0; i < r.satirlar.size(); ++i)
        varolan.push_back(r.deger(i, "KesintiTuru").metin());
    int yeni = 0;
    // The read above runs before this transaction opens; only the row creation is inside it.
    Depo::Islem islem(d, {kKesintiDosyasi});
    KesintiYazici y(d);
    for (const char* tur : kKisiEkraniTurleri) {
        bool var = false;
        for (const auto& v : varolan) var = var || v == tur;
        if (var) continue;
        y.satiriHazirla(kodu, tur, yil);
        ++yeni;
    }
    islem.onayla();
    return yeni;
}

std::array<KesenekSatiri, 7> kisiKesenekleriniOku(Depo& d, int64_t kodu, int yil) {
    dosyaDenetle(d, kKesintiDosyasi);
    const SorguSonucu r =
        d.sorgu("SELECT KesintiTuru, " + aySutunlari("") +
                    " FROM \"Kesinti.DB\" K WHERE K.Kodu = :Kodu AND K.Yil = :Yil",
                {{":Kodu", Deger(kodu)}, {":Yil", Deger(yil)}});
    std::array<KesenekSatiri, 7> v;
    // Each screen kind scans every result row; if several rows share a kind the last one read
    // wins, and a kind with no row keeps the zero months of AyTutarlari{}.
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i].tur = kKisiEkraniTurleri[i];
        for (std::size_t s = 0; s < r.satirlar.size(); ++s)
            if (r.deger(s, "KesintiTuru").metin() == v[i].tur) v[i].aylar = aylariOku(r, s);
    }
    return v;
}

std::vector<std::string> kisiKesenekleriniKaydet(Depo& d, int64_t kodu, int yil,
                                                 const std::array<KesenekSatiri, 7>& satirlar) {
    dosyaDenetle(d, kKesintiDosyasi);
    std::string set;
    std::string sutunlar, degerler;
    // UPDATE and INSERT use the same parameter names for each month, so one parameter set built
    // per row serves whichever statement runs.
    for (int ay = 1; ay <= 12; ++ay) {
        const std::string a = AyAlanAdi(ay);
        set += (ay > 1 ? ", \"" : "\"") + a + "\" = :" + a;
        sutunlar += ", \"" + a + "\"";
        degerler += ", :" + a;
    }
    const std::string guncelle = "UPDATE \"Kesinti.DB\" SET " + set +
                                 " WHERE Kodu = :Kodu AND Yil = :Yil AND KesintiTuru = :Tur";
    const std::string ekle = "INSERT INTO \"Kesinti.DB\" (Kodu, Yil, KesintiTuru" + sutunlar +
                             ") VALUES (:Kodu, :Yil, :Tur" + degerler + ")";
    std::vector<std::string> hatalar;
    for (const KesenekSatiri& s : satirlar) {
        try {
            // Validation happens before the transaction opens: a bad kind or a NaN or infinite
            // month throws Hata, and only that row is reported.
            turDenetle(s.tur);
            SqlParametreleri p{{":Kodu", Deger(kodu)}, {":Yil", Deger(yil)}, {":Tur", Deger(s.tur)}};
            for (int ay = 1; ay <= 12; ++ay) {
                const double x = s.aylar[static_cast<std::size_t>(ay - 1)];
                if (!std::isfinite(x))
                    throw Hata(AyAdi(ay) + " ayının tutarı geçerli bir sayı değil.");
                p[":" + AyAlanAdi(ay)] = Deger(x);
            }
            // Each row on its own: a failure rolls back only that row.
            Depo::Islem islem(d, {kKesintiDosyasi});
            // An update that touches no row means the row does not exist yet, so it is inserted
            // with the same values.
            if (d.calistir(guncelle, p) == 0) d.calistir(ekle, p);
            islem.onayla();
        } catch (const Hata& h) {
            // Only Hata is caught here; an exception of another type leaves the loop and the
            // remaining rows are not attempted.
            hatalar.push_back("\"" + s.tur + "\" satırı kaydedilemedi: " + h.what());
        }
    }
    return hatalar;
}

// ---- Monthly totals screen ----

std::string seriEtiketi(const Parametreler& p, KesenekSerisi s) {
    switch (s) {
        case KesenekSerisi::Devlet:
            return "% " + oran(p.DevVerEmKesYuz) + " ";
        case KesenekSerisi::Kendi:
            return "% " + oran(p.KenKesEmKesYuz) + " ";
        case KesenekSerisi::Borclanma:
            return "Askerlik Borcu ";
        case KesenekSerisi::ParaCezasi:
            return "Para Cezası ";
    }
    return {};
}

// Sums every month per kind in SQL under aliases such as the January field plus "T". GROUP BY also
// returns kinds that belong to no series, such as tax; ekle drops them.
KesenekSerileri yillikToplamlar(Depo& d, int yil) {
    const std::string per = PersonelDosyaAdi(yil);
    dosyaDenetle(d, kKesintiDosyasi);
    dosyaDenetle(d, per);
    std::string toplamlar;
    for (int ay = 1; ay <= 12; ++ay) {
        const std::string a = AyAlanAdi(ay);
        toplamlar += ", Sum(K." + a + ") AS " + a + "T";
    }
    // A person counts once even if the personnel table holds the key on more than one row.
    const SorguSonucu r =
        d.sorgu("SELECT K.KesintiTuru" + toplamlar + " FROM \"Kesinti.DB\" K WHERE (K.Yil = :Yil)" +
                    " AND K.Kodu IN (SELECT P.PerKodu FROM \"" + per + "\" P)" +
                    " GROUP BY K.KesintiTuru",
                {{":Yil", Deger(yil)}});
    KesenekSerileri t;
    for (std::size_t i = 0; i < r.satirlar.size(); ++i)
        t.ekle(r.deger(i, "KesintiTuru").metin(), aylariOku(r, i, "T"));
    return t;
}

std::vector<TurSecenegi> seriTurSecenekleri(const Parametreler& p, KesenekSerisi s) {
    switch (s) {
        case KesenekSerisi::Devlet:
        case KesenekSerisi::Kendi: {
            // The state and personal series share this branch and differ only in rate parameter
            // and kind codes.
            const bool devlet = s == KesenekSerisi::Devlet;
            const std::string r = oran(devlet ? p.DevVerEmKesYuz : p.KenKesEmKesYuz);
            return {{devlet ? "Emd" : "Emk", "% " + r + " Aylık Maaştan Kesilen"},
                    {devlet ? "Efd" : "Efk", "% " + r + " Farklardan      Kesilen"},
                    {devlet ? "Trd" : "Trk", "% " + r + " Terfi  Bordro. Kesilen"}};
        }
        case KesenekSerisi::Borclanma:
            return {{"Bor", ""}};
        case KesenekSerisi::ParaCezasi:
            return {{"Pcz", ""}};
    }
    return {};
}

// The inner join lists only persons that have a row of this kind and appear in the year's
// personnel table; unlike the IN filter of yillikToplamlar, a code held on two personnel rows
// gives two lines.
std::vector<DuzeltmeSatiri> duzeltmeSatirlari(Depo& d, int yil, std::string_view tur) {
    turDenetle(tur);
    const std::string per = PersonelDosyaAdi(yil);
    dosyaDenetle(d, kKesintiDosyasi);
    dosyaDenetle(d, per);
    const SorguSonucu r = d.sorgu(
        "SELECT P.Durum, P.Adi, P.SoyAdi, P.SiraNo, K.Kodu, K.Yil, K.KesintiTuru, " +
            aySutunlari("K.") + " FROM \"" + per + "\" P INNER JOIN \"Kesinti.DB\" K" +
            " ON (K.Kodu = P.PerKodu) WHERE (K.Yil = :Yil) AND (K.KesintiTuru = :Tur)" +
            " ORDER BY P.SiraNo, K.Kodu",
        {{":Yil", Deger(yil)}, {":Tur", Deger(std::string(tur))}});
    std::vector<DuzeltmeSatiri> v;
    v.reserve(r.satirlar.size());
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        DuzeltmeSatiri s;
        s.durum = r.deger(i, "Durum").metin();
        s.adi = r.deger(i, "Adi").metin();
        s.soyAdi = r.deger(i, "SoyAdi").metin();
        s.siraNo = r.deger(i, "SiraNo").tamsayi();
        s.kodu = r.deger(i, "Kodu").tamsayi();
        s.yil = static_cast<int>(r.deger(i, "Yil").tamsayi());
        s.tur = r.deger(i, "KesintiTuru").metin();
        s.aylar = aylariOku(r, i);
        v.push_back(std::move(s));
    }
    return v;
}

// Kind, month and amount are all checked before the store is touched. Example: ay 3 writes the
// third month column of the single row matching person, year and kind.
void kesenekDuzelt(Depo& d, int64_t kodu, int yil, std::string_view tur, int ay, double tutar) {
    turDenetle(tur);
    ayDenetle(ay);
    if (!std::isfinite(tutar)) throw Hata("Tutar geçerli bir sayı değil.");
    dosyaDenetle(d, kKesintiDosyasi);
    // The month column is put into the statement text because a column name cannot be a bound
    // parameter; ayDenetle above keeps it to one of the twelve field names.
    const int n = d.calistir("UPDATE \"Kesinti.DB\" SET \"" + AyAlanAdi(ay) +
                                 "\" = :Tutar WHERE Kodu = :Kodu AND Yil = :Yil AND KesintiTuru = :Tur",
                             {{":Tutar", Deger(tutar)},
                              {":Kodu", Deger(kodu)},
                              {":Yil", Deger(yil)},
                              {":Tur", Deger(std::string(tur))}});
    // calistir returns how many rows changed; zero means no row matched, which is reported instead
    // of being ignored.
    if (n == 0)
        throw Hata("Kesinti kaydı bulunamadı: kişi " + std::to_string(kodu) + ", " +
                   std::to_string(yil) + ", \"" + std::string(tur) + "\".");
}

}  // namespace qx
