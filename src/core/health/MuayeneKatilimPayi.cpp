/*
 * Stores and reads the co-payment lines of "MuKatPay.DB". The table has no key, so each line is
 * addressed by its rowid, read back as SatirNo. Every insert and update goes through parametreler,
 * which checks the amount and the treated code, cuts texts to the field sizes of MuKatPayTablosu,
 * and turns zero numbers and empty names into NULL. Readers first pass through dosyaVarMi so the
 * Ay and Yil columns exist. The file also supplies the editing helpers for a line (institution by
 * key or by name, treated code) and per-identity-number sums filtered by period through
 * donemKosulu.
 */
#include "health/MuayeneKatilimPayi.h"

#include <cmath>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// rowid stands in for the missing key; MuayeneSatiriBul, MuayeneDuzelt and MuayeneSil address
// lines by it.
constexpr const char* kSutunlar =
    "rowid AS SatirNo, Adi, SoyAdi, TCKimlikNO, MuOldKurum, TedaviOlan, KatilimPayi, "
    "HastaneNo, HastaneAdi, Ay, Yil";

// An existing table, brought up to the month columns; false when there is none.
bool dosyaVarMi(Depo& veri) {
    if (!veri.varMi(kMuayeneDosyasi)) return false;
    // Readers call this before filtering on or selecting Ay and Yil, so an older table is altered
    // on its first read.
    donemSutunlariniEkle(veri, kMuayeneDosyasi);
    return true;
}

std::string kes(const char* alan, const std::string& metin) {
    const AlanTanimi* a = MuKatPayTablosu().alan(alan);
    // Texts are cut to the field's boyut with karakterKes; a name missing from the table
    // definition passes unchanged.
    return a ? karakterKes(metin, static_cast<std::size_t>(a->boyut)) : metin;
}

MuayeneSatiri satirOku(const SorguSonucu& r, std::size_t i) {
    MuayeneSatiri s;
    s.satirNo = r.deger(i, "SatirNo").tamsayi();
    s.Adi = r.deger(i, "Adi").metin();
    s.SoyAdi = r.deger(i, "SoyAdi").metin();
    s.TCKimlikNO = r.deger(i, "TCKimlikNO").metin();
    s.MuOldKurum = r.deger(i, "MuOldKurum").metin();
    s.TedaviOlan = static_cast<int>(r.deger(i, "TedaviOlan").tamsayi());
    s.KatilimPayi = r.deger(i, "KatilimPayi").sayi();
    s.HastaneNo = r.deger(i, "HastaneNo").tamsayi();
    s.HastaneAdi = r.deger(i, "HastaneAdi").metin();
    s.Ay = static_cast<int>(r.deger(i, "Ay").tamsayi());
    s.Yil = static_cast<int>(r.deger(i, "Yil").tamsayi());
    return s;
}

SqlParametreleri parametreler(const MuayeneSatiri& s) {
    // Checked first, so a NaN, infinite or negative amount throws before any table is created or
    // any row is written.
    if (!std::isfinite(s.KatilimPayi)) throw Hata("Katılım payı bir sayı olmalıdır.");
    if (s.KatilimPayi < 0) throw Hata("Katılım payı eksi olamaz.");
    // Values outside the 16-bit integer range are refused here.
    if (s.TedaviOlan < -32768 || s.TedaviOlan > 32767)
        throw Hata("Tedavi Olan 1 ile 6 arasında bir rakam olmalıdır.");
    return {
        {"Adi", kes("Adi", s.Adi)},
        {"SoyAdi", kes("SoyAdi", s.SoyAdi)},
        {"TCKimlikNO", kes("TCKimlikNO", s.TCKimlikNO)},
        {"MuOldKurum", kes("MuOldKurum", s.MuOldKurum)},
        {"TedaviOlan", s.TedaviOlan},
        {"KatilimPayi", s.KatilimPayi},
        {"HastaneNo", s.HastaneNo == 0 ? Deger() : Deger(s.HastaneNo)},
        {"HastaneAdi", s.HastaneAdi.empty() ? Deger() : Deger(kes("HastaneAdi", s.HastaneAdi))},
        {"Ay", s.Ay == 0 ? Deger() : Deger(s.Ay)},
        {"Yil", s.Yil == 0 ? Deger() : Deger(s.Yil)}};
}

}  // namespace

const std::array<MuayeneKurumu, 5>& MuayeneKurumlari() {
    // Each tus string lists the characters that pick its kind. "Eczane" has none, so only kurumSec
    // can choose it.
    static const std::array<MuayeneKurumu, 5> t = {{
        {"Eczane", "", 2},
        {"2.Basamak SK.", "2", 5},
        {"Eğitim Hastanesi", "Ee", 7},
        {"Üniversite Hastanesi", "Üü", 8},
        {"Özel Hastane", "Öö", 12},
    }};
    return t;
}

const char* tedaviOlanAdi(int tedaviOlan) {
    static const char* const adlar[] = {"Kendisi", "Eşi",    "Çocukları",
                                        "Annesi",  "Babası", "Diğer Yakınları"};
    // Codes index the array from 1: 3 gives "Çocukları", while 0, 7 or a negative code gives "".
    return tedaviOlan >= 1 && tedaviOlan <= 6 ? adlar[tedaviOlan - 1] : "";
}

MuayeneSatiri yeniMuayeneSatiri() {
    MuayeneSatiri s;
    s.MuOldKurum = "2.Basamak SK.";
    s.TedaviOlan = 1;
    // Ay and Yil stay 0, so unless the caller sets them the line is stored undated.
    s.KatilimPayi = 3;
    return s;
}

void kurumTusu(MuayeneSatiri& s, std::string_view tus) {
    // Decoded to code points, so a two-byte letter such as "Ü" counts as one key.
    const std::u32string t = utf8Coz(tus);
    if (t.size() == 1) {
        for (const auto& k : MuayeneKurumlari()) {
            // The first kind whose key set holds the character wins: "e" or "E" picks "Eğitim
            // Hastanesi" with 7, and "2" picks "2.Basamak SK." with 5.
            if (utf8Coz(k.tus).find(t[0]) != std::u32string::npos) {
                s.MuOldKurum = k.ad;
                s.KatilimPayi = k.katilimPayi;
                return;
            }
        }
    }
    // Reached for an unknown key and for input that is not exactly one character; KatilimPayi
    // keeps its value.
    s.MuOldKurum.clear();
}

void kurumSec(MuayeneSatiri& s, std::string_view kurumAdi) {
    for (const auto& k : MuayeneKurumlari()) {
        // The name must match exactly, case and blanks included.
        if (kurumAdi == k.ad) {
            s.MuOldKurum = k.ad;
            s.KatilimPayi = k.katilimPayi;
            return;
        }
    }
    std::string bilinen;
    for (const auto& k : MuayeneKurumlari())
        bilinen += (bilinen.empty() ? "\"" : ", \"") + std::string(k.ad) + "\"";
    throw Hata("Muayene olunan kurum \"" + std::string(kurumAdi) + "\" bilinmiyor (" + bilinen +
               " olmalı).");
}

int tedaviOlanCoz(std::string_view yazilan) {
    std::size_t i = 0;
    while (i < yazilan.size() && yazilan[i] == ' ') ++i;
    // Only leading spaces are skipped and only the next character counts: "  3 Çocukları" gives 3,
    // while "" or "7" throws.
    if (i < yazilan.size() && yazilan[i] >= '1' && yazilan[i] <= '6') return yazilan[i] - '0';
    throw Hata(
        "Tedavi Olan 1 ile 6 arasında bir rakam olmalıdır: 1 Kendisi, 2 Eşi, 3 Çocukları, "
        "4 Annesi, 5 Babası, 6 Diğer Yakınları.");
}

void kisiKopyala(MuayeneSatiri& s, const Satir& personel) {
    s.TCKimlikNO = personel.metin("TcKimNo");
    s.Adi = personel.metin("Adi");
    s.SoyAdi = personel.metin("SoyAdi");
}

MuayeneSatiri MuayeneEkle(Depo& veri, const MuayeneSatiri& s) {
    // Validation comes before table creation, so bad input leaves no new table behind.
    SqlParametreleri p = parametreler(s);
    if (!veri.varMi(kMuayeneDosyasi)) veri.olustur(MuKatPayTablosu());
    donemSutunlariniEkle(veri, kMuayeneDosyasi);
    veri.calistir(
        "INSERT INTO \"MuKatPay.DB\" (Adi, SoyAdi, TCKimlikNO, MuOldKurum, TedaviOlan, "
        "KatilimPayi, HastaneNo, HastaneAdi, Ay, Yil) VALUES (:Adi, :SoyAdi, :TCKimlikNO, "
        ":MuOldKurum, :TedaviOlan, :KatilimPayi, :HastaneNo, :HastaneAdi, :Ay, :Yil)",
        p);
    // The highest rowid is read so the line just inserted comes back as stored, with its cut texts
    // and NULLs.
    const SorguSonucu r = veri.sorgu("SELECT max(rowid) FROM \"MuKatPay.DB\" M");
    return MuayeneSatiriBul(veri, r.satirlar.at(0).at(0).tamsayi());
}

MuayeneSatiri MuayeneDuzelt(Depo& veri, const MuayeneSatiri& s) {
    // Called for its throw: a missing line fails here instead of the UPDATE changing nothing.
    MuayeneSatiriBul(veri, s.satirNo);
    SqlParametreleri p = parametreler(s);
    p["SatirNo"] = s.satirNo;
    veri.calistir(
        "UPDATE \"MuKatPay.DB\" SET Adi = :Adi, SoyAdi = :SoyAdi, TCKimlikNO = :TCKimlikNO, "
        "MuOldKurum = :MuOldKurum, TedaviOlan = :TedaviOlan, KatilimPayi = :KatilimPayi, "
        "HastaneNo = :HastaneNo, HastaneAdi = :HastaneAdi, Ay = :Ay, Yil = :Yil "
        "WHERE rowid = :SatirNo",
        p);
    // Read back so the caller sees the stored, cut values.
    return MuayeneSatiriBul(veri, s.satirNo);
}

MuayeneSatiri MuayeneSatiriBul(Depo& veri, int64_t satirNo) {
    if (dosyaVarMi(veri)) {
        const SorguSonucu r = veri.sorgu(
            std::string("SELECT ") + kSutunlar + " FROM \"MuKatPay.DB\" M WHERE rowid = :SatirNo",
            {{"SatirNo", satirNo}});
        if (!r.bosMu()) return satirOku(r, 0);
    }
    throw Hata(std::to_string(satirNo) + " numaralı katılım payı satırı bulunamadı.");
}

void MuayeneSil(Depo& veri, int64_t satirNo) {
    // Same existence check, so deleting an unknown line throws.
    MuayeneSatiriBul(veri, satirNo);
    veri.calistir("DELETE FROM \"MuKatPay.DB\" WHERE rowid = :SatirNo", {{"SatirNo", satirNo}});
}

void MuayeneleriSil(Depo& veri) {
    if (veri.varMi(kMuayeneDosyasi)) veri.bosalt(kMuayeneDosyasi);
}

std::vector<MuayeneSatiri> MuayeneSatirlari(Depo& veri, const SaglikDonemi& donem) {
    std::vector<MuayeneSatiri> v;
    if (!dosyaVarMi(veri)) return v;
    SqlParametreleri p;
    const std::string kosul = donemKosulu(veri, kMuayeneDosyasi, donem, p);
    const SorguSonucu r =
        veri.sorgu(std::string("SELECT ") + kSutunlar + " FROM \"MuKatPay.DB\" M" +
                       (kosul.empty() ? "" : " WHERE " + kosul) + " ORDER BY rowid",
                   p);
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) v.push_back(satirOku(r, i));
    return v;
}

double MuKatPayTop(Depo& veri, std::string_view tcKimNo, const SaglikDonemi& donem) {
    // Blanks around the number are dropped, and the column is trimmed in the query too, so " 123 "
    // and "123" match the same lines.
    std::string tc(tcKimNo);
    while (!tc.empty() && tc.back() == ' ') tc.pop_back();
    while (!tc.empty() && tc.front() == ' ') tc.erase(0, 1);
    // An empty number returns 0 without a query, so lines without an identity number are never
    // summed here.
    if (tc.empty() || !dosyaVarMi(veri)) return 0;
    SqlParametreleri p = {{"TcKimNo", tc}};
    // p already holds TcKimNo; donemKosulu adds DonemAy and DonemYil to the same map.
    const std::string kosul = donemKosulu(veri, kMuayeneDosyasi, donem, p);
    const SorguSonucu r = veri.sorgu(
        "SELECT  SUM(M.KatilimPayi) As MuKatPayTop\n"
        "FROM  \"MuKatPay.DB\" M\n"
        "WHERE   (trim(M.TCKimlikNO) = :TcKimNo)" +
            (kosul.empty() ? std::string() : " AND " + kosul),
        p);
    return r.bosMu() ? 0 : r.deger(0, "MuKatPayTop").sayi();
}

std::map<std::string, double> MuKatPayToplamlari(Depo& veri, const SaglikDonemi& donem) {
    std::map<std::string, double> m;
    if (!dosyaVarMi(veri)) return m;
    SqlParametreleri p;
    const std::string kosul = donemKosulu(veri, kMuayeneDosyasi, donem, p);
    const SorguSonucu r = veri.sorgu(
        "SELECT trim(TCKimlikNO) AS Tc, SUM(KatilimPayi) AS MuKatPayTop FROM \"MuKatPay.DB\" M "
        "WHERE trim(coalesce(TCKimlikNO, '')) <> ''" +
            (kosul.empty() ? std::string() : " AND " + kosul) + " GROUP BY trim(TCKimlikNO)",
        p);
    for (std::size_t i = 0; i < r.satirlar.size(); ++i)
        m[r.deger(i, "Tc").metin()] = r.deger(i, "MuKatPayTop").sayi();
    return m;
}

}  // namespace qx
