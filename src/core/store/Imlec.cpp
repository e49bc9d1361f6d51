/*
 * Implements the cursor declared in Imlec.h on SQLite. sec() runs the filter and sort once and
 * keeps only the matching rowids in order, and oku() loads the row at konum_ into satir_ through a
 * raw statement reused while the layout stays the same. Moving with ilk, sonraki or git first
 * posts any pending edit through kaydet(). kaydet() either updates only the columns flagged in
 * degisti_ or inserts a row and appends its rowid to the list. The attached file entry from Depo
 * counts this cursor for as long as the object lives.
 */
#include "store/Imlec.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>

#include "foundation/Hata.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/DepoEk.h"
#include "store/Filtre.h"
#include "store/SqlBag.h"

namespace qx {

// Owns one raw prepared statement. When prepare fails, the error text is read from the connection
// first, then the handle is finalized and Hata is thrown, so a constructed object always holds a
// prepared statement.
struct Imlec::HamIfade {
    sqlite3_stmt* h = nullptr;
    HamIfade(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &h, nullptr) != SQLITE_OK) {
            const std::string m = sqlite3_errmsg(db);
            sqlite3_finalize(h);
            throw Hata("Tablo okunamadı: " + m);
        }
    }
    ~HamIfade() { sqlite3_finalize(h); }
};

namespace {
// Trims spaces only, not tabs or other whitespace.
std::string kirp(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

// The open-cursor count is raised before sec() runs. If sec() throws, the destructor never runs,
// so the catch lowers the count itself before rethrowing.
Imlec::Imlec(Depo& depo, std::string dosyaAdi, std::string filtre, std::string siralama)
    : depo_(depo), dosya_(std::move(dosyaAdi)), filtre_(std::move(filtre)),
      siralama_(std::move(siralama)) {
    Depo::Ek& ek = depo_.ekle(dosya_);
    ek_ = &ek;  // stays attached while this cursor is open
    ++ek.acikImlec;
    try {
        sec();
    } catch (...) {
        --ek.acikImlec;
        throw;
    }
}

// The cached read and update statements are released while the file entry still counts this cursor
// as open; only then is the count lowered.
Imlec::~Imlec() {
    okuSt_.reset();
    guncelle_.clear();
    --ek_->acikImlec;
}

const TabloTanimi& Imlec::sema() const { return *sema_; }

// ORDER BY text: as asked ("SoyAdi, Adi DESC"), else by the primary key, else in the order
// rows were added; text columns sort in Turkish order.
std::string siralamaSql(const TabloTanimi& t, const std::string& siralama, const std::string& dosya) {
    // Example: "SoyAdi, Adi DESC" on two text columns gives "\"SoyAdi\" COLLATE TR, \"Adi\"
    // COLLATE TR DESC, rowid". Each name is replaced by the schema's own spelling.
    std::vector<std::string> sira;
    if (!siralama.empty()) {
        std::size_t b = 0;
        // Using <= lets the last piece after the final comma be handled. Empty pieces, as in
        // "A,,B" or a trailing comma, are skipped.
        while (b <= siralama.size()) {
            std::size_t e = siralama.find(',', b);
            if (e == std::string::npos) e = siralama.size();
            std::string parca = kirp(siralama.substr(b, e - b));
            bool azalan = false;
            // The suffix match ignores case and needs a space before it. "Adi desc" sorts
            // descending, while "AdiDESC" is looked up as a column name and fails.
            if (parca.size() > 5 && kucukHarfAdi(parca.substr(parca.size() - 5)) == " desc") {
                azalan = true;
                parca = kirp(parca.substr(0, parca.size() - 5));
            }
            if (!parca.empty()) {
                const AlanTanimi* a = t.alan(parca);
                if (!a) throw Hata("Sıralama alanı tabloda yok: " + parca + " (" + dosya + ")");
                std::string s = "\"" + a->ad + "\"";
                if (a->tip == AlanTipi::Metin || a->tip == AlanTipi::Memo) s += " COLLATE TR";
                if (azalan) s += " DESC";
                sira.push_back(s);
            }
            b = e + 1;
        }
    } else {
        // With no order asked, the primary key columns sort in key order. With no key, only rowid
        // is left, which gives insertion order.
        for (const auto& a : t.anahtar) {
            const AlanTanimi* al = t.alan(a);
            std::string s = "\"" + a + "\"";
            if (al && (al->tip == AlanTipi::Metin || al->tip == AlanTipi::Memo)) s += " COLLATE TR";
            sira.push_back(s);
        }
    }
    // rowid is always the last term, so rows with equal sort values still come back in one fixed
    // order.
    sira.push_back("rowid");
    std::string sql;
    for (std::size_t i = 0; i < sira.size(); ++i) sql += (i ? ", " : "") + sira[i];
    return sql;
}

// Filter column names are resolved to the schema's spelling by the same case-insensitive lookup.
// An unknown name yields nullopt, which filtreCevir reports as an error.
SqlKosulu filtreSql(const TabloTanimi& t, std::string_view filtre) {
    return filtreCevir(filtre, [&t](std::string_view ad) -> std::optional<std::string> {
        if (const AlanTanimi* a = t.alan(ad)) return a->ad;
        return std::nullopt;
    });
}

// Rebuilds the rowid list from scratch. sema_ is re-read from the entry each time, the filter
// values are bound to ?1, ?2… in order, and the cursor is put back on the first row in browse
// state.
void Imlec::sec() {
    Depo::Ek& ek = *ek_;
    sema_ = &ek.sema;
    const TabloTanimi& t = ek.sema;
    const SqlKosulu k = filtreSql(t, filtre_);
    std::string sql = "SELECT rowid FROM " + ek.takma + "." + kIcTabloAdi;
    if (!k.sql.empty()) sql += " WHERE " + k.sql;
    sql += " ORDER BY " + siralamaSql(t, siralama_, dosya_);

    rowidler_.clear();
    try {
        SQLite::Statement st(depo_.baglanti(), sql);
        for (std::size_t i = 0; i < k.degerler.size(); ++i)
            sqlBagla(st, static_cast<int>(i + 1), k.degerler[i]);
        while (st.executeStep()) rowidler_.push_back(st.getColumn(0).getInt64());
    } catch (const Hata&) {
        // Hata from the filter or sort building passes through unchanged. Other exceptions are
        // wrapped with the file name.
        throw;
    } catch (const std::exception& e) {
        throw Hata("Tablo okunamadı: " + dosya_ + "\n" + sqliteHataMetni(e));
    }
    konum_ = 0;
    durum_ = Durum::Gozat;
    oku();
}

void Imlec::filtreKoy(std::string filtre) {
    // A pending edit is dropped, not posted, before the filter changes.
    if (durum_ != Durum::Gozat) iptal();
    const std::string eski = filtre_;
    filtre_ = std::move(filtre);
    try {
        sec();
    } catch (...) {
        filtre_ = eski;
        sec();
        throw;
    }
}

void Imlec::yenile() {
    // At eof, -1 is remembered. sec() also returns the cursor to browse state, so unsaved edits
    // are lost here.
    const int64_t eski = eof() ? -1 : rowidler_[konum_];
    sec();
    // If the remembered rowid is no longer selected, the cursor stays on the first row where sec()
    // left it.
    for (std::size_t i = 0; i < rowidler_.size(); ++i)
        if (rowidler_[i] == eski) {
            konum_ = i;
            oku();
            return;
        }
}

void Imlec::oku() {
    // Values and change flags are reset to the column count first, so at eof the row reads as all
    // empty.
    const std::size_t n = sema_->alanlar.size();
    satir_.assign(n, Deger());
    degisti_.assign(n, false);
    if (eof()) return;
    Depo::Ek& ek = *ek_;
    // The row statement is prepared once per layout: rows are read one at a time, so this
    // is the hot path of every walk over a table (raw API: no per-column allocations).
    if (!okuSt_ || okuSutun_ != n || okuTakma_ != ek.takma) {
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < n; ++i) sql += (i ? ", \"" : "\"") + sema_->alanlar[i].ad + "\"";
        sql += " FROM " + ek.takma + "." + kIcTabloAdi + " WHERE rowid = ?";
        okuSt_ = std::make_unique<HamIfade>(depo_.baglanti().getHandle(), sql);
        okuSutun_ = n;
        okuTakma_ = ek.takma;
    }
    sqlite3_stmt* st = okuSt_->h;
    // Reset before binding, since an earlier step may have left the statement mid-result.
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, rowidler_[konum_]);
    if (sqlite3_step(st) != SQLITE_ROW) {  // deleted by someone else: reads as empty
        sqlite3_reset(st);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int c = static_cast<int>(i);
        // A NULL column keeps the empty Deger. A blob is read as text with its byte length, so
        // embedded zero bytes are kept.
        switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: satir_[i] = Deger(static_cast<int64_t>(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: satir_[i] = Deger(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                satir_[i] = Deger(std::string(m ? m : "", static_cast<std::size_t>(sqlite3_column_bytes(st, c))));
                break;
            }
            default: break;
        }
    }
    sqlite3_reset(st);
}

bool Imlec::ilk() {
    // A pending edit is posted first. If kaydet() throws, the cursor has not moved.
    if (durum_ != Durum::Gozat) kaydet();
    konum_ = 0;
    oku();
    return !eof();
}

bool Imlec::sonraki() {
    if (durum_ != Durum::Gozat) kaydet();  // moving on posts, as the table engine did
    // The position never passes the row count, so calling this again at eof stays at eof.
    if (konum_ < rowidler_.size()) ++konum_;
    oku();
    return !eof();
}

bool Imlec::git(std::size_t sira) {
    if (durum_ != Durum::Gozat) kaydet();
    // An out-of-range index lands on eof. Example: git(10) with 3 rows sets konum_ to 3 and
    // returns false.
    konum_ = sira < rowidler_.size() ? sira : rowidler_.size();
    oku();
    return !eof();
}

int Imlec::sutunSirasi(std::string_view alan) const {
    const int i = sema_->alanSirasi(alan);
    if (i < 0) throw Hata("\"" + std::string(alan) + "\" alanı " + dosya_ + " tablosunda yok.");
    return i;
}

bool Imlec::alanVarMi(std::string_view alan) const { return sema_->alanSirasi(alan) >= 0; }

// An unknown column reads as empty instead of throwing, unlike yaz and yazDenetle.
Deger Imlec::deger(std::string_view alan) const {
    const int i = sema_->alanSirasi(alan);
    if (i < 0) return Deger();
    return satir_[static_cast<std::size_t>(i)];
}

void Imlec::duzenle() {
    // Calling this while already editing or appending leaves the state as it is. After ekle(),
    // duzenle() keeps the append state.
    if (durum_ != Durum::Gozat) return;
    if (eof()) throw Hata("Düzenlenecek kayıt yok: " + dosya_);
    durum_ = Durum::Duzenle;
}

// The position does not change until kaydet() inserts the row. Until then, deger() reads the blank
// row being built.
void Imlec::ekle() {
    if (durum_ != Durum::Gozat) kaydet();
    satir_.assign(sema_->alanlar.size(), Deger());
    degisti_.assign(sema_->alanlar.size(), false);
    durum_ = Durum::Ekle;
}

Deger Imlec::uygunla(int sira, const Deger& d, bool kesinMi) const {
    const AlanTanimi& a = sema_->alanlar[static_cast<std::size_t>(sira)];
    // An empty value passes through unchanged for every column type.
    if (d.bosMu()) return d;
    switch (a.tip) {
        case AlanTipi::Metin:
        case AlanTipi::Memo: {
            std::string m = d.metin();
            // Length is counted in characters, not UTF-8 bytes. Either the text is cut to boyut
            // characters or, when kesinMi is set, an error is thrown.
            if (karakterSayisi(m) > static_cast<std::size_t>(a.boyut)) {
                if (kesinMi)
                    throw Hata("\"" + a.ad + "\" alanı en çok " + std::to_string(a.boyut) +
                               " karakter alır; yazılan metin daha uzun.");
                m = karakterKes(m, static_cast<std::size_t>(a.boyut));
            }
            return Deger(std::move(m));
        }
        case AlanTipi::KisaTamsayi:
        case AlanTipi::Tamsayi:
        case AlanTipi::OtoSayac: {
            const double x = d.sayi();
            const double sinir = a.tip == AlanTipi::KisaTamsayi ? 32767.0 : 2147483647.0;
            // The range test uses the truncated value. For a 16-bit column, 32767.9 passes, 32768
            // fails, -32768 passes and -32769 fails. Both yaz and yazDenetle throw here.
            if (!std::isfinite(x) || std::trunc(x) > sinir || std::trunc(x) < -sinir - 1)
                throw Hata("\"" + a.ad + "\" alanına sığmayan sayı: " + d.metin());
            return Deger(d.tamsayi());
        }
        case AlanTipi::Sayi: return Deger(d.sayi());
        case AlanTipi::Mantiksal: return Deger(d.mantiksal());
        case AlanTipi::Tarih: {
            // Empty text clears a date column. Any other value that does not give a date is an
            // error.
            if (d.metinMi() && d.metin().empty()) return Deger();
            const Tarih t = d.tarih();
            if (t.bos()) throw Hata("\"" + a.ad + "\" alanına geçersiz tarih: " + d.metin());
            return Deger(t);
        }
    }
    // Only reached when tip holds a value outside the enum.
    return d;
}

void Imlec::yaz(std::string_view alan, const Deger& d) {
    if (durum_ == Durum::Gozat) throw Hata("Kayıt düzenleme durumunda değil: " + dosya_);
    const int i = sutunSirasi(alan);
    satir_[static_cast<std::size_t>(i)] = uygunla(i, d, false);
    // The flag puts the column into the UPDATE in kaydet(), even when the new value is empty.
    degisti_[static_cast<std::size_t>(i)] = true;
}

void Imlec::yazDenetle(std::string_view alan, const Deger& d) {
    if (durum_ == Durum::Gozat) throw Hata("Kayıt düzenleme durumunda değil: " + dosya_);
    const int i = sutunSirasi(alan);
    satir_[static_cast<std::size_t>(i)] = uygunla(i, d, true);
    degisti_[static_cast<std::size_t>(i)] = true;
}

namespace {
// Turns SQLite's unique or primary-key failure text into a duplicate-key message. Any other
// failure keeps SQLite's text.
std::string anahtarIhlaliMi(const std::exception& e) {
    const std::string m = e.what();
    if (m.find("UNIQUE") != std::string::npos || m.find("PRIMARY KEY") != std::string::npos)
        return "Aynı anahtarla bir kayıt zaten var";
    return sqliteHataMetni(e);
}
}  // namespace

void Imlec::kaydet() {
    // When any step throws, durum_ is left as it was, so the caller can fix values and post again
    // or call iptal().
    if (durum_ == Durum::Gozat) return;
    Depo::Ek& ek = *ek_;
    const std::string tablo = ek.takma + "." + kIcTabloAdi;
    try {
        if (durum_ == Durum::Duzenle) {
            std::string sql;
            std::vector<std::size_t> sutunlar;
            for (std::size_t i = 0; i < degisti_.size(); ++i)
                if (degisti_[i]) {
                    sql += (sutunlar.empty() ? "" : ", ") + ("\"" + sema_->alanlar[i].ad + "\" = ?");
                    sutunlar.push_back(i);
                }
            // With no changed columns, nothing is written, but the cursor still returns to browse
            // state.
            if (!sutunlar.empty()) {
                // Walks that write the same columns row after row reuse one statement.
                const std::string tam = "UPDATE " + tablo + " SET " + sql + " WHERE rowid = ?";
                // Statements are cached by their full SQL text. Each distinct set of changed
                // columns gets its own statement, and bindings are cleared before reuse.
                auto& st = guncelle_[tam];
                if (!st) st = std::make_unique<SQLite::Statement>(depo_.baglanti(), tam);
                st->reset();
                st->clearBindings();
                int b = 1;
                for (std::size_t i : sutunlar) sqlBagla(*st, b++, satir_[i]);
                st->bind(b, static_cast<int64_t>(rowidler_[konum_]));
                st->exec();
                st->reset();
            }
        } else {
            // A new auto-increment value is the largest so far plus one.
            for (std::size_t i = 0; i < sema_->alanlar.size(); ++i) {
                const AlanTanimi& a = sema_->alanlar[i];
                // A zero or empty counter value gets the table's largest value plus one. Example:
                // a maximum of 41 gives 42, and an empty table gives 1 through coalesce.
                if (a.tip == AlanTipi::OtoSayac && satir_[i].tamsayi() == 0) {
                    SQLite::Statement m(depo_.baglanti(), "SELECT coalesce(max(\"" + a.ad +
                                                              "\"), 0) + 1 FROM " + tablo);
                    m.executeStep();
                    satir_[i] = Deger(static_cast<int64_t>(m.getColumn(0).getInt64()));
                }
            }
            std::string adlar, yerler;
            std::vector<std::size_t> sutunlar;
            for (std::size_t i = 0; i < satir_.size(); ++i) {
                // Empty values are left out so the table's column defaults apply. If every value
                // is empty, DEFAULT VALUES is used.
                if (satir_[i].bosMu()) continue;
                adlar += (sutunlar.empty() ? "\"" : ", \"") + sema_->alanlar[i].ad + "\"";
                yerler += sutunlar.empty() ? "?" : ", ?";
                sutunlar.push_back(i);
            }
            std::string sql = sutunlar.empty()
                                  ? "INSERT INTO " + tablo + " DEFAULT VALUES"
                                  : "INSERT INTO " + tablo + " (" + adlar + ") VALUES (" + yerler + ")";
            SQLite::Statement st(depo_.baglanti(), sql);
            int b = 1;
            for (std::size_t i : sutunlar) sqlBagla(st, b++, satir_[i]);
            st.exec();
            const int64_t yeni = depo_.baglanti().getLastInsertRowid();
            // The new row is appended at the end of the list and becomes current, whatever the
            // sort order, until the next reselect.
            rowidler_.push_back(yeni);
            konum_ = rowidler_.size() - 1;
        }
    } catch (const Hata&) {
        throw;
    } catch (const std::exception& e) {
        throw Hata("Kayıt yazılamadı (" + dosya_ + "): " + anahtarIhlaliMi(e));
    }
    durum_ = Durum::Gozat;
    degisti_.assign(degisti_.size(), false);
}

void Imlec::iptal() {
    // Discards edits by re-reading the row at the current position. After ekle(), this is the row
    // the cursor stood on before.
    if (durum_ == Durum::Gozat) return;
    durum_ = Durum::Gozat;
    oku();
}

void Imlec::sil() {
    // In append state nothing is stored yet, so deleting just cancels.
    if (durum_ == Durum::Ekle) {
        iptal();
        return;
    }
    durum_ = Durum::Gozat;
    if (eof()) throw Hata("Silinecek kayıt yok: " + dosya_);
    Depo::Ek& ek = *ek_;
    try {
        SQLite::Statement st(depo_.baglanti(),
                             "DELETE FROM " + ek.takma + "." + kIcTabloAdi + " WHERE rowid = ?");
        st.bind(1, static_cast<int64_t>(rowidler_[konum_]));
        st.exec();
    } catch (const std::exception& e) {
        throw Hata("Kayıt silinemedi (" + dosya_ + "): " + sqliteHataMetni(e));
    }
    // Removing the rowid lets the next row slide into konum_. Deleting the last row leaves the
    // cursor at eof.
    rowidler_.erase(rowidler_.begin() + static_cast<std::ptrdiff_t>(konum_));
    oku();
}

}  // namespace qx
