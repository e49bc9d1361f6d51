/*
 * Brings older tables up to the current layout by adding missing columns, setting up primary keys
 * and repairing the voucher line table. AlanEkle reads an ALTER TABLE text with a quoted table
 * name and comma-separated ADD clauses, and runs only the clauses whose column is absent, so every
 * step can be run again. DataBaseNameDuzenle works on the data store in a fixed order: the
 * co-payment table, keys, personnel columns, the conversion of old marks, other tables' columns,
 * and optionally NakitBilOnar. NakitBilOnar changes NakitBil.DB inside one transaction through a
 * single cursor that is re-filtered for each step, and it counts the rows it touches.
 */
#include "shell/Yukseltme.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <vector>

#include "foundation/Hata.h"
#include "shell/GeciciKod.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// Only blanks and tabs are trimmed.
std::string kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Splits at commas outside parentheses.
std::vector<std::string> virgulleBol(std::string_view s) {
    // "ADD x NUMERIC(10,2), ADD y INTEGER" becomes "ADD x NUMERIC(10,2)" and "ADD y INTEGER",
    // because the comma inside the parentheses does not split.
    std::vector<std::string> out;
    int derinlik = 0;
    std::size_t bas = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++derinlik;
        if (s[i] == ')') --derinlik;
        if (s[i] == ',' && derinlik == 0) {
            out.push_back(kirp(s.substr(bas, i - bas)));
            bas = i + 1;
        }
    }
    // A trailing comma leaves an empty last part, which AlanEkle then refuses because it does not
    // start with "ADD ".
    out.push_back(kirp(s.substr(bas)));
    return out;
}

bool basliyorMu(std::string_view s, std::string_view onek) {
    // Only the prefix length is compared, under the letter-case rule of adEsitMi.
    return s.size() >= onek.size() && adEsitMi(s.substr(0, onek.size()), onek);
}

}  // namespace

int AlanEkle(Depo& depo, std::string_view sql) {
    // ALTER TABLE "X.DB"  ADD name TYPE, ADD name TYPE ...
    const auto a = sql.find('"');
    // The table name lies between the first two double quotes. b is npos when either quote is
    // missing.
    const auto b = a == std::string_view::npos ? a : sql.find('"', a + 1);
    if (b == std::string_view::npos || !basliyorMu(kirp(sql.substr(0, a)), "ALTER TABLE"))
        throw Hata("Geçersiz tablo güncelleme komutu: " + std::string(sql));
    const std::string tablo(sql.substr(a + 1, b - a - 1));
    // A table the store does not have is not an error, so steps for tables that older data never
    // had simply do nothing.
    if (!depo.varMi(tablo)) return 0;  // nothing to upgrade

    int eklenen = 0;
    for (const std::string& parca : virgulleBol(sql.substr(b + 1))) {
        if (!basliyorMu(parca, "ADD "))
            throw Hata("Geçersiz tablo güncelleme komutu: " + std::string(sql));
        const std::string tanim = kirp(std::string_view(parca).substr(4));
        // The column name runs up to the first blank or tab: "SozUcreti    NUMERIC" gives
        // "SozUcreti".
        const std::string ad = tanim.substr(0, tanim.find_first_of(" \t"));
        // A column that is already there is skipped, so running the step again, or on a partly
        // upgraded table, adds only what is missing.
        if (depo.sema(tablo).alan(ad)) continue;  // already there
        try {
            depo.calistir("ALTER TABLE \"" + tablo + "\"  ADD " + tanim);
        } catch (const std::exception& e) {
            // The message names the table and the column and adds the driver's text.
            throw Hata("\"" + tablo + "\" tablosuna \"" + ad + "\" alanı eklenemedi.\n" + e.what());
        }
        ++eklenen;
    }
    // Only columns that were actually added are counted.
    return eklenen;
}

void TemelTablolariYukselt(Depo& bordro) {
    for (const char* alan : {"SozUcreti", "Ikramiye", "OzelHizTazEY", "MakamTazEY", "FazCalUcrEY"})
        AlanEkle(bordro, std::string("ALTER TABLE \"SabitBil.DB\"  ADD ") + alan + "    NUMERIC ");
    AlanEkle(bordro, "ALTER TABLE \"BnSnEdOn.DB\"  ADD BankaSayisi  NUMERIC ");
    // This adds the bank columns BankaA to BankaF; the loop below adds four union columns for each
    // of the letters F to I.
    for (char h : std::string("ABCDEF"))
        AlanEkle(bordro,
                 std::string("ALTER TABLE \"BnSnEdOn.DB\"  ADD Banka") + h + "       CHAR(30)");
    for (char h : std::string("FGHI")) {
        const std::string on = "ALTER TABLE \"BnSnEdOn.DB\"  ADD ";
        AlanEkle(bordro, on + "SendikaAdi" + h + "  CHAR(50)");
        AlanEkle(bordro, on + "SenHesNo" + h + "    BLOB(230)");
        AlanEkle(bordro, on + "SenKesTuru" + h + "  BOOLEAN ");
        AlanEkle(bordro, on + "SenKesOr" + h + "    NUMERIC ");
    }
}

namespace {

// The personnel columns older tables lack, in the order they are added.
const char* const kPersonelEkAlanlari[42][2] = {
    {"IcapSaati", "INTEGER"},    {"SendikaAidati", "NUMERIC"}, {"ButceyeDevir", "NUMERIC"},
    {"BankaAdi", "Char(1)"},     {"ACGS112", "NUMERIC"},       {"KistAyGoHes", "BOOLEAN"},
    {"DonSerFisTut", "NUMERIC"}, {"EMailAdresi", "CHAR(40)"},  {"SSKKes", "CHAR( 2)"},
    {"dbPrimTut", "NUMERIC"},    {"TopCocukSay", "INTEGER"},   {"EsDurumu", "CHAR(10)"},
    {"DSAsgGecInd", "NUMERIC"},  {"EkOdeme", "NUMERIC"},       {"YemekUcreti", "NUMERIC"},
    {"SeminerGunu", "INTEGER"},  {"IsvSskOr", "NUMERIC"},      {"IsciSskOr", "NUMERIC"},
    {"BrutMaas", "NUMERIC"},     {"NetMaas", "NUMERIC"},       {"BransKodu", "INTEGER"},
    {"UnvanKodu", "INTEGER"},    {"SskPrimKesTp", "NUMERIC"},  {"VergiOrani", "NUMERIC"},
    {"SeminerGCar", "NUMERIC"},  {"IBanNO", "CHAR(26)"},       {"IBanNO2", "CHAR(26)"},
    {"YonBirPerKat", "NUMERIC"}, {"EgOdOrani", "NUMERIC"},     {"DalisTazm", "NUMERIC"},
    {"KisAyOrani", "NUMERIC"},   {"DSSOOrani", "NUMERIC"},     {"DSSOTutari", "NUMERIC"},
    {"DSSOIcrasi", "NUMERIC"},   {"DigKurGel", "NUMERIC"},     {"DigKurPer", "CHAR(1)"},
    {"DssSGK", "NUMERIC"},       {"DssIssizSGK", "NUMERIC"},   {"yEkOdemeOR", "NUMERIC"},
    {"BrutDSSO", "NUMERIC"},     {"NetDSSO", "NUMERIC"},       {"GiyimYard", "NUMERIC"},
};

// Names are padded to 13 characters; a name of 13 characters ("SendikaAidati") still gets
// one blank, or it would run into its type.
std::string sagaDoldur(std::string s, std::size_t n) {
    // "IcapSaati" has 9 characters and gets 4 blanks, giving 13.
    s.append(s.size() < n ? n - s.size() : 1, ' ');
    return s;
}

// Our tables carry their key in the file itself, and no ".PX" index file exists: a stale
// one is removed, and a file without its key (made elsewhere) gets a unique index on it.
void anahtarKur(Depo& depo, const std::string& dosya, const std::vector<std::string>& anahtar) {
    std::error_code ec;
    const fs::path db = depo.dosyaYolu(dosya);
    // The index file's name comes from the table's stem: "NakitBil.DB" gives "NakitBil.PX". It is
    // removed before the existence check, and any error is ignored.
    const fs::path px = depo.dosyaYolu(db.stem().string() + ".PX");
    if (fs::is_regular_file(px, ec)) fs::remove(px, ec);
    if (!depo.varMi(dosya)) return;
    const TabloTanimi& s = depo.sema(dosya);
    // The key matches only when it has the same columns in the same order, compared with adEsitMi.
    bool ayni = s.anahtar.size() == anahtar.size();
    for (std::size_t i = 0; ayni && i < anahtar.size(); ++i)
        ayni = adEsitMi(s.anahtar[i], anahtar[i]);
    if (ayni) return;
    std::string sutunlar;
    for (const auto& a : anahtar) {
        // Every key column must exist before the index is built. A missing one throws to the
        // caller.
        if (!s.alan(a)) throw Hata("\"" + dosya + "\" tablosunda anahtar alanı \"" + a + "\" yok.");
        sutunlar += (sutunlar.empty() ? "\"" : ", \"") + a + "\"";
    }
    const std::string takma = depo.takmaAd(dosya);
    try {
        // The index is made in the schema named by takmaAd over kIcTabloAdi. IF NOT EXISTS lets a
        // repeat run pass.
        depo.baglanti().exec("CREATE UNIQUE INDEX IF NOT EXISTS " + takma + ".anahtar ON " +
                             kIcTabloAdi + " (" + sutunlar + ")");
    } catch (const std::exception& e) {
        throw Hata("\"" + dosya +
                   "\" tablosunun birincil anahtarı kurulamadı: aynı anahtarlı "
                   "kayıtlar var.\n" +
                   e.what());
    }
}

}  // namespace

std::vector<std::string> DataBaseNameDuzenle(Depo& bordro, Depo& veri,
                                             const std::string& perTabloAdi, bool nakitOnar) {
    std::vector<std::string> uyarilar;
    // 1. The co-payment table.
    {
        std::error_code ec;
        const fs::path px = veri.dosyaYolu("MuKatPay.PX");
        // A stale index file of the table is removed whether or not the table exists.
        if (fs::is_regular_file(px, ec)) fs::remove(px, ec);
        if (!veri.varMi("MuKatPay.DB")) {
            try {
                // Unlike a failing key, a failure here is not caught below: it ends the upgrade.
                veri.olustur(MuKatPayTablosu(), "MuKatPay.DB");
            } catch (const std::exception& e) {
                throw Hata(std::string("\"MuKatPay.DB\" tablosu oluşturulamadı; program "
                                       "kapatılacak.\n") +
                           e.what());
            }
        }
    }

    // 3. Primary keys. A key that cannot be set up is reported and ends this step only;
    // the tables still work without it and the upgrade goes on.
    try {
        // These calls run in this order, so a key that fails stops the keys listed after it.
        anahtarKur(bordro, "EczaneBi.DB", {"EczaneNo"});
        anahtarKur(veri, "NakitBil.DB", {"SiraNo", "NakitNo", "HesapNo"});
        anahtarKur(veri, "Kesinti.DB", {"Kodu", "Yil", "KesintiTuru"});
        anahtarKur(veri, perTabloAdi, {"SiraNo", "PerKodu"});
    } catch (const std::exception& e) {
        uyarilar.push_back(e.what());
    }

    // 4. Personnel columns.
    for (const auto& alan : kPersonelEkAlanlari)
        AlanEkle(veri,
                 "ALTER TABLE \"" + perTabloAdi + "\"   ADD " + sagaDoldur(alan[0], 13) + alan[1]);
    // The overtime payroll's own base and net.
    AlanEkle(veri, "ALTER TABLE \"" + perTabloAdi +
                       "\"   ADD FazMesVeEsT   NUMERIC, ADD FazMesUcreti  NUMERIC");
    eskiIsaretleriDonustur(veri, perTabloAdi);

    // 6. Promotion rows, voucher lines, travel.
    AlanEkle(veri,
             "ALTER TABLE \"TerfiBrd.DB\"  ADD EEmDer INTEGER, ADD EEmKad  INTEGER, "
             "ADD YEmDer        INTEGER, ADD YEmKad INTEGER");
    // SayIsFisiKodu must exist before NakitBilOnar, which writes it.
    AlanEkle(veri,
             "ALTER TABLE \"NakitBil.DB\"  ADD Borc2  NUMERIC, ADD Alacak2 NUMERIC, "
             "ADD SayIsFisiKodu INTEGER");
    AlanEkle(veri,
             "ALTER TABLE \"GecGorYo.DB\"  ADD Gun    CHAR(5), ADD Cinsi   CHAR(3), "
             "ADD DovizKuru     NUMERIC");

    // The health deduction lines carry their payroll month.
    AlanEkle(veri, "ALTER TABLE \"IlacKesLs.DB\"  ADD Ay SMALLINT, ADD Yil INTEGER");
    // The table exists by now, made in the first step if it was missing.
    AlanEkle(veri, "ALTER TABLE \"MuKatPay.DB\"  ADD Ay SMALLINT, ADD Yil INTEGER");

    // 7.
    if (nakitOnar) NakitBilOnar(veri);
    return uyarilar;
}

// ---- Voucher line repair -------------------------------------------------------------

namespace {

// One repair of a voucher line: a filter that picks the line, whether to insert the line when none
// matches, and the values to enforce. A null or zero field is left as it stands.
struct NakitDuzeltme {
    std::string filtre;
    bool ekle;
    const char* metin;  // BorcAlacTuru
    const char* hesapNo = nullptr;
    int siraNo = 0, nakitNo = 0;  // 0: unchanged
    const char* eko = nullptr;    // "02.01.06.01" -> EkoK1..EkoK4
    int sayIsFisiKodu = 0;        // 0: unchanged
};

std::vector<NakitDuzeltme> duzeltmeler() {
    const std::string bat = "BorcAlacTuru= ";
    const std::string bat2 = "BorcAlacTuru=  ";
    // The entries are applied in this order to the same table, so each filter sees the changes
    // made by the entries before it.
    return {
        {"NakitNo=  29", false, "% 16 Aylık Aidat Kesintisi"},
        {"NakitNo=  30", false, "% 20 Aylık Aidatı Devlet Katkısı"},
        {"NakitNo=   7", false, "Sosyal Güvenlik Primi Ödemeleri", nullptr, 0, 0, "02.01.06.01"},
        {"NakitNo= 107", false, "Sosyal Güvenlik Primi Ödemeleri", nullptr, 0, 0, "02.01.06.01"},
        {"SiraNo= 7 And NakitNo= 10", true, "Sağlık Primi Ödemeleri", nullptr, 7, 10,
         "02.01.06.02"},
        {"SiraNo= 41 And NakitNo= 108", true, "Sağlık Primi Ödemeleri", nullptr, 41, 108,
         "02.01.06.02"},
        {"NakitNo=  50 And SiraNO=26", true, "Malüllük Yaşlılık ve Emeklilik Primi", nullptr, 26,
         50, "10.01.01.00"},
        {"NakitNo=  51 And SiraNO=26", true, "Malüllük Yaşlılık ve Emekli    Primi", nullptr, 26,
         51, "10.02.01.00"},
        {"NakitNo=  52 And SiraNO=26", true, "Genel Sağlık Sigortası Primi", nullptr, 26, 52,
         "10.01.02.00"},
        {"NakitNo=  53 And SiraNO=26", true, "Genel Sağlık Sigortası Primi", nullptr, 26, 53,
         "10.02.03.00"},
        {"NakitNo=  54 And SiraNO=26", true, "%12 Genel Sağlık Sigortası Primi", nullptr, 26, 54,
         "01.02.04.00"},
        {"NakitNo=  25", false, "Ücretlerde Vergi İndirimi"},
        {"NakitNo=  28", false, "Çeşitli Gelirler"},
        {"NakitNo= 130", false, "Çeşitli Gelirler"},
        // Line 450 is left alone: the travel statements write "YOLLUK GİDERLERİ" there.
        {"NakitNo=  79", false, "E Sendikası", "333", 30, 79},
        {"NakitNo=  80", false, "F Sendikası", "333", 30, 80},
        {"NakitNo=  81", false, "G Sendikası", "333", 30, 81},
        {"NakitNo=  82", false, "H Sendikası", "333", 30, 82},
        {"NakitNo=  83", false, "I Sendikası", "333", 30, 83},
        {bat + filtreMetni("Muayene Katılım Payı"), false, "Muayene Katılım Payı", "333", 33, 90},
        {bat + filtreMetni("Bütçe Dışı Avans ve Krediler"), false, "Bütçe Dışı Avans ve Krediler",
         "162", 7, 18, nullptr, 1},
        {bat2 + filtreMetni("Ödenekler") + " And NakitNo=10", false, "Ödenekler", "830", 2, 10,
         "01.01.03.01", 1},
        {bat2 + filtreMetni("Ödenekler") + " And NakitNo=110", false, "Ödenekler", "830", 36, 110,
         "01.01.03.01", 1},
        {bat2 + filtreMetni("Personel Avansları( Maaşlar )"), false,
         "Personel Avansları( Maaşlar )", "161", 34, 95, nullptr, 1},
        {bat2 + filtreMetni("Bütçe Giderleri"), false, "Bütçe Giderleri", "702", 7, 12, nullptr, 1},
    };
}

// Writes a value only when it differs, so that a repaired table is left untouched.
bool degistir(Imlec& c, const char* alan, const Deger& d) {
    // An equal value is not written, so an unchanged row is never put into edit state.
    if (c.deger(alan) == d) return false;
    if (!c.duzenlemedeMi()) c.duzenle();
    c.yaz(alan, d);
    return true;
}

// Saves the row; a row that cannot be saved (a key that exists already) is dropped.
bool kaydetVeyaBirak(Imlec& c) {
    try {
        c.kaydet();
        return true;
    } catch (const Hata&) {
        // iptal leaves the cursor out of edit state for the next filter.
        c.iptal();
        return false;
    }
}

}  // namespace

int NakitBilOnar(Depo& veri) {
    // Without the table nothing is done and no transaction is opened.
    if (!veri.varMi("NakitBil.DB")) return 0;
    int degisen = 0;
    // All the changes below are committed together by onayla at the end.
    Depo::Islem islem(veri, {"NakitBil.DB"});

    // a. Lines of the 1-14 January accounting voucher.
    degisen += veri.calistir(
        "UPDATE \"NakitBil.DB\" SET SayIsFisiKodu = 1 WHERE (NakitNo BETWEEN 1 AND 9 OR "
        "NakitNo BETWEEN 101 AND 107 OR NakitNo IN (126, 198)) AND "
        "(SayIsFisiKodu IS NULL OR SayIsFisiKodu <> 1)");

    // The UPDATE above touches only lines not yet marked, so on a repaired table it changes
    // nothing. From here on one cursor serves every step, and each filtreKoy replaces the filter
    // before it.
    Imlec c(veri, "NakitBil.DB");
    // b.
    c.filtreKoy("NakitNo = 9");
    // Only a single match is repaired. When there are none or several, the lines are left alone.
    if (c.kayitSayisi() == 1) {
        bool d = degistir(c, "SiraNo", Deger(7));
        // degistir is called before the "||", so the second write still happens when the first one
        // already changed something.
        d = degistir(c, "NakitNo", Deger(18)) || d;
        // The row counts only when something changed and the save succeeded.
        if (d && kaydetVeyaBirak(c)) ++degisen;
    }
    // c.
    c.filtreKoy("NakitNo = 198");
    if (c.kayitSayisi() == 1) {
        bool d = degistir(c, "SiraNo", Deger(49));
        d = degistir(c, "Borc", Deger(0.0)) || d;
        d = degistir(c, "Alacak", Deger(0.0)) || d;
        if (d && kaydetVeyaBirak(c)) ++degisen;
    }
    // d. Lines of the unions F to I.
    for (int no : {80, 81, 82, 83}) {
        c.filtreKoy("NakitNo = " + std::to_string(no));
        // A line is inserted only when its number is missing. Step e then gives it its text and
        // account: 80 becomes "F Sendikası" with account "333".
        if (!c.bosMu()) continue;
        c.ekle();
        c.yaz("SiraNo", Deger(30));
        c.yaz("NakitNo", Deger(no));
        if (kaydetVeyaBirak(c)) ++degisen;
    }
    // e. Line texts and codes.
    for (const NakitDuzeltme& z : duzeltmeler()) {
        c.filtreKoy(z.filtre);
        // For an entry that may insert, several matches do not skip it. For any other entry, there
        // must be exactly one match.
        if (z.ekle && c.bosMu())
            c.ekle();
        else if (c.kayitSayisi() != 1 && !z.ekle)
            continue;
        bool d = degistir(c, "BorcAlacTuru", Deger(z.metin));
        if (z.hesapNo) d = degistir(c, "HesapNo", Deger(z.hesapNo)) || d;
        if (z.siraNo) d = degistir(c, "SiraNo", Deger(z.siraNo)) || d;
        if (z.nakitNo) d = degistir(c, "NakitNo", Deger(z.nakitNo)) || d;
        if (z.eko) {
            const std::string e = z.eko;
            for (int k = 0; k < 4; ++k)
                d = degistir(c, ("EkoK" + std::to_string(k + 1)).c_str(),
                             Deger(e.substr(k * 3, 2))) ||
                    d;
        }
        if (z.sayIsFisiKodu) d = degistir(c, "SayIsFisiKodu", Deger(z.sayIsFisiKodu)) || d;
        // When nothing changed or the save failed, iptal drops the pending edit or the new row.
        if (d && kaydetVeyaBirak(c))
            ++degisen;
        else
            c.iptal();
    }
    // f.
    // HesapNo is a text column: the account number is compared as text.
    c.filtreKoy("SiraNo= 34 And NakitNo=100 And HesapNo='171'");
    // The line is deleted only when exactly one line matches.
    if (c.kayitSayisi() == 1) {
        c.sil();
        ++degisen;
    }
    // g. Lines for the deductions and the premium that had none, so that the payment
    // order's credit side takes everything the payroll deducts, and the reflection part's
    // debit for the stamp duty and rent its tax line credits. Only added when the line
    // number is missing: a clerk's own text or account on it is kept.
    struct YeniSatir {
        int siraNo, nakitNo;
        const char* hesapNo;
        const char* metin;
        const char* eko;
    };
    for (const YeniSatir& y : {YeniSatir{7, 11, "830", "Röntgen Primi Ödemeleri", "02.01.06.01"},
                               YeniSatir{29, 44, "333", "İkraz Kesintisi", ""},
                               YeniSatir{29, 45, "333", "İlaç Kesintisi", ""},
                               YeniSatir{28, 46, "361", "% 5 Röntgen Primi", ""},
                               YeniSatir{46, 129, "360", "Damga Vergisi ve Kira Terkini", ""},
                               // the additional payment of current law and its reflection
                               YeniSatir{2, 13, "830", "İlave Ödeme", "01.01.02.01"},
                               YeniSatir{37, 109, "830", "İlave Ödeme", "01.01.02.01"}}) {
        c.filtreKoy("NakitNo = " + std::to_string(y.nakitNo));
        if (!c.bosMu()) continue;
        c.ekle();
        c.yaz("SiraNo", Deger(y.siraNo));
        c.yaz("NakitNo", Deger(y.nakitNo));
        c.yaz("HesapNo", Deger(y.hesapNo));
        c.yaz("BorcAlacTuru", Deger(y.metin));
        const std::string e = y.eko;
        for (int k = 0; k < 4 && e.size() >= static_cast<std::size_t>(k * 3 + 2); ++k)
            c.yaz("EkoK" + std::to_string(k + 1), Deger(e.substr(k * 3, 2)));
        // A new line starts with zero amounts and voucher code 0.
        c.yaz("Borc", Deger(0.0));
        c.yaz("Alacak", Deger(0.0));
        c.yaz("SayIsFisiKodu", Deger(0));
        if (kaydetVeyaBirak(c)) ++degisen;
    }
    islem.onayla();
    // The count covers lines that were updated, inserted and deleted.
    return degisen;
}

}  // namespace qx
