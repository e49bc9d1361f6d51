/*
 * Opens one SQLite connection for a data folder and attaches each table file to it under a fresh
 * alias "tN", with at most nine attached at once. SQL text that names a table file in double
 * quotes ending in .DB is rewritten by sqlCevir to that file's alias and internal table, so sorgu,
 * calistir and sec run over attached files and attach them on demand. Islem nests transactions:
 * the outermost is BEGIN IMMEDIATE/COMMIT and deeper ones are savepoints. While one is open, no
 * new file is attached or detached. Tables filled by tabloKopyala inside a transaction are
 * recorded, so a rollback marks them empty again.
 */
#include "store/Depo.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <regex>
#include <system_error>

#include "foundation/Hata.h"
#include "foundation/Utf8.h"
#include "store/DepoEk.h"
#include "store/Filtre.h"
#include "store/SqlBag.h"

namespace fs = std::filesystem;

namespace qx {


namespace {

// Registered as the "TR" collation; SQLite passes byte lengths and no terminator, so each view is
// built with its explicit length.
int turkceSiralama(void*, int n1, const void* s1, int n2, const void* s2) {
    return turkceKarsilastir(std::string_view(static_cast<const char*>(s1), n1),
                             std::string_view(static_cast<const char*>(s2), n2));
}

// Checks the last three bytes case-insensitively and needs at least one byte before them: "X.DB"
// is true, ".db" alone is false.
bool dbUzantiliMi(std::string_view ad) {
    if (ad.size() < 4) return false;
    std::string_view u = ad.substr(ad.size() - 3);
    return u[0] == '.' && (u[1] == 'd' || u[1] == 'D') && (u[2] == 'b' || u[2] == 'B');
}

// All file name comparisons in this file go through this one folding, so lookups by name and
// attachment keys agree.
std::string buyukHarfsiz(std::string_view s) { return kucukHarfAdi(s); }

}  // namespace

// Returns the first column whose name matches by adEsitMi, or -1 when none does.
int SorguSonucu::sutun(std::string_view ad) const {
    for (std::size_t i = 0; i < sutunlar.size(); ++i)
        if (adEsitMi(sutunlar[i], ad)) return static_cast<int>(i);
    return -1;
}

// An unknown column name throws Hata; a row index past the end throws std::out_of_range from at().
const Deger& SorguSonucu::deger(std::size_t satir, std::string_view ad) const {
    const int s = sutun(ad);
    if (s < 0) throw Hata("Sorguda \"" + std::string(ad) + "\" sütunu yok.");
    return satirlar.at(satir).at(static_cast<std::size_t>(s));
}

// The low 8 bits turn an extended code into its primary code, so any IOERR variant lands on
// SQLITE_IOERR; a non-SQLite exception gets -1 and the default text. The English message is kept
// in parentheses in every case.
std::string sqliteHataMetni(const std::exception& e) {
    const std::string ingilizce = e.what();
    const auto* s = dynamic_cast<const SQLite::Exception*>(&e);
    const int kod = s ? (s->getErrorCode() & 0xff) : -1;
    switch (kod) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "dosya başka bir program tarafından kullanılıyor; o program işini bitirince "
                   "yeniden deneyiniz (" + ingilizce + ")";
        case SQLITE_FULL:
            return "diskte yer kalmadı (" + ingilizce + ")";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "dosyaya yazma izni yok ya da dosya açılamıyor (" + ingilizce + ")";
        case SQLITE_IOERR:
            return "disk okuma/yazma hatası (" + ingilizce + ")";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "dosya bozuk ya da bir tablo dosyası değil (" + ingilizce + ")";
        default:
            return "SQLite: " + ingilizce;
    }
}

// Same code reduction as sqliteHataMetni; ekle uses this to tell a locked file from a broken one.
bool mesgulMu(const std::exception& e) {
    const auto* s = dynamic_cast<const SQLite::Exception*>(&e);
    const int kod = s ? (s->getErrorCode() & 0xff) : -1;
    return kod == SQLITE_BUSY || kod == SQLITE_LOCKED;
}

// Attaches a file under its alias (SQLite creates a missing one).
static void dosyaBagla(SQLite::Database& db, const std::string& takma, const fs::path& yol,
                       const char* hataBasi) {
    // ATTACH cannot bind an alias, so it is spliced into the text and only the path is bound;
    // aliases only come from the "tN" counter.
    try {
        SQLite::Statement at(db, "ATTACH DATABASE ? AS " + takma);
        at.bind(1, yol.string());
        at.exec();
        // Rollback journal (no WAL: a table must stay one self-contained file); syncing at
        // the journal's critical points only keeps bulk work fast and crash-safe.
        db.exec("PRAGMA " + takma + ".synchronous=NORMAL");
    } catch (const std::exception& e) {
        throw Hata(hataBasi + yol.string() + "\n" + sqliteHataMetni(e));
    }
}

// Throws Hata if the folder does not exist; the main database is opened before anything is
// attached.
Depo::Depo(fs::path klasor) : klasor_(std::move(klasor)) {
    std::error_code ec;
    if (!fs::is_directory(klasor_, ec))
        throw Hata("Veri klasörü bulunamadı: " + klasor_.string());
    // The main database is a private empty file next to the tables, so that SQLite keeps
    // its super-journal there (see Depo.h). A folder that takes no file (read-only media)
    // gets a temporary one: nothing can be written there anyway.
    static std::atomic<unsigned> sira{0};
    // The process id plus a process-wide counter keep the private file distinct for two stores in
    // one process and for two processes sharing the folder, e.g. ".qxbordro-4242-1.islem", then
    // "-2".
    anaDosya_ = klasor_ / (".qxbordro-" + std::to_string(::getpid()) + "-" +
                           std::to_string(++sira) + ".islem");
    try {
        db_ = std::make_unique<SQLite::Database>(anaDosya_.string(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db_->exec("PRAGMA main.journal_mode=DELETE");
    } catch (const std::exception&) {
        // An empty file name makes SQLite use a temporary database; anaDosya_ is cleared so the
        // destructor deletes nothing.
        db_.reset();
        fs::remove(anaDosya_, ec);
        anaDosya_.clear();
        db_ = std::make_unique<SQLite::Database>("", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    }
    // The collation must exist before any statement that uses it is prepared, so it is registered
    // right after opening.
    sqlite3_create_collation(db_->getHandle(), "TR", SQLITE_UTF8, nullptr, turkceSiralama);
    db_->exec("PRAGMA foreign_keys=OFF");
    // Every statement on this connection waits up to 5 seconds on a locked file before failing as
    // busy.
    beklemeSuresi(5000);
}

// The connection is closed before its file is removed, so the file is not deleted while SQLite
// still holds it.
Depo::~Depo() {
    db_.reset();
    if (!anaDosya_.empty()) {
        std::error_code ec;
        fs::remove(anaDosya_, ec);
    }
}

void Depo::beklemeSuresi(int ms) { sqlite3_busy_timeout(db_->getHandle(), ms); }

// Lists the paths of attached files whose alias appears in sql as "tN." after a non-identifier
// character, so "t1." does not match inside "at1." or "t11.". Empty sql lists every attached file,
// and no match gives the folder path.
std::string Depo::dosyaAdlari(const std::string& sql) const {
    std::string r;
    for (const auto& [k, ek] : ekler_) {
        bool var = sql.empty();
        const std::string on = ek->takma + ".";
        for (std::size_t i = sql.find(on); !var && i != std::string::npos; i = sql.find(on, i + 1))
            var = i == 0 || !(std::isalnum(static_cast<unsigned char>(sql[i - 1])) || sql[i - 1] == '_');
        if (var) r += (r.empty() ? "" : ", ") + ek->yol.string();
    }
    return r.empty() ? klasor_.string() : r;
}

// Always throws; the message names the files the failing SQL touched.
void Depo::hataVer(const std::string& baslik, const std::string& sql, const std::exception& e) {
    throw Hata(baslik + ": " + dosyaAdlari(sql) + "\n" + sqliteHataMetni(e));
}

SQLite::Database& Depo::baglanti() { return *db_; }

// Returns an existing path when the exact name or a case-insensitive match exists, otherwise the
// unchanged candidate so callers can create it. Folder read errors are swallowed through ec.
fs::path Depo::dosyaYolu(std::string_view dosyaAdi) const {
    fs::path p(dosyaAdi);
    if (p.is_absolute()) {
        // Resolve the last component case-insensitively in its folder.
        std::error_code ec;
        if (fs::exists(p, ec)) return p;
        const fs::path ust = p.parent_path();
        const std::string hedef = buyukHarfsiz(p.filename().string());
        for (const auto& e : fs::directory_iterator(ust, ec))
            if (buyukHarfsiz(e.path().filename().string()) == hedef) return e.path();
        return p;
    }
    std::error_code ec;
    fs::path dogrudan = klasor_ / p;
    if (fs::exists(dogrudan, ec)) return dogrudan;
    const std::string hedef = buyukHarfsiz(dosyaAdi);
    // Each folder entry's name is compared with the whole given name, so this fallback only finds
    // a bare file name.
    for (const auto& e : fs::directory_iterator(klasor_, ec))
        if (buyukHarfsiz(e.path().filename().string()) == hedef) return e.path();
    return dogrudan;
}

bool Depo::varMi(std::string_view dosyaAdi) const {
    std::error_code ec;
    return fs::is_regular_file(dosyaYolu(dosyaAdi), ec);
}

// The key of ekler_: an absolute, normalized, case-folded path, so "a.db", "A.DB" and "./A.DB"
// share one attachment.
std::string Depo::anahtarAdi(std::string_view dosyaAdi) const {
    std::error_code ec;
    fs::path p = dosyaYolu(dosyaAdi);
    fs::path mutlak = fs::absolute(p, ec);
    return buyukHarfsiz(mutlak.lexically_normal().string());
}

// Creates the file through its own short-lived connection without attaching it. Fields Ad and No
// with key No give CREATE TABLE <internal> ("Ad" <type>, "No" <type>, PRIMARY KEY ("No")).
void Depo::olustur(const TabloTanimi& tanim, std::string_view dosyaAdi) {
    const std::string ad = dosyaAdi.empty() ? tanim.dosyaAdi : std::string(dosyaAdi);
    const fs::path yol = dosyaYolu(ad);
    std::error_code ec;
    if (fs::exists(yol, ec)) throw Hata("Tablo dosyası zaten var: " + yol.string());
    std::string sql = "CREATE TABLE " + std::string(kIcTabloAdi) + " (";
    for (std::size_t i = 0; i < tanim.alanlar.size(); ++i) {
        if (i) sql += ", ";
        sql += "\"" + tanim.alanlar[i].ad + "\" " + tanim.alanlar[i].sqlTipi();
    }
    if (!tanim.anahtar.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < tanim.anahtar.size(); ++i) {
            if (i) sql += ", ";
            sql += "\"" + tanim.anahtar[i] + "\"";
        }
        sql += ")";
    }
    sql += ")";
    try {
        SQLite::Database yeni(yol.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        yeni.exec(sql);
    } catch (const std::exception& e) {
        // A failed CREATE leaves a partly written file, which is removed so a retry does not hit
        // "already exists".
        fs::remove(yol, ec);
        throw Hata("Tablo oluşturulamadı: " + yol.string() + " (" + e.what() + ")");
    }
}

void Depo::yerAc() {
    // SQLite attaches at most 10 files: detach the least recently used idle one.
    constexpr std::size_t kEnFazla = 9;
    // Stops at eight attached, leaving room for the one the caller is about to attach; files with
    // open cursors are never chosen, and when every file has one, Hata is thrown.
    while (ekler_.size() >= kEnFazla) {
        auto secilen = ekler_.end();
        for (auto it = ekler_.begin(); it != ekler_.end(); ++it) {
            if (it->second->acikImlec > 0) continue;
            if (secilen == ekler_.end() || it->second->sonKullanim < secilen->second->sonKullanim)
                secilen = it;
        }
        if (secilen == ekler_.end())
            throw Hata("Aynı anda açık tablo sayısı sınırı aşıldı.");
        db_->exec("DETACH DATABASE " + secilen->second->takma);
        ekler_.erase(secilen);
    }
}

// Returns the cached attachment and refreshes its use stamp. Otherwise the file must exist and no
// transaction may be open, because SQLite refuses ATTACH inside one.
Depo::Ek& Depo::ekle(std::string_view dosyaAdi) {
    const std::string anahtar = anahtarAdi(dosyaAdi);
    auto it = ekler_.find(anahtar);
    if (it != ekler_.end()) {
        it->second->sonKullanim = ++kullanim_;
        return *it->second;
    }
    const fs::path yol = dosyaYolu(dosyaAdi);
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec))
        throw Hata("Tablo dosyası bulunamadı: " + yol.string());
    if (islemDerinligi_ > 0)
        throw Hata("İşlem sırasında yeni bir tablo açılamaz: " + yol.string());
    yerAc();
    auto ek = std::make_unique<Ek>();
    // Aliases are never reused, so a stale statement can never read another file.
    ek->takma = "t" + std::to_string(++sayac_);
    ek->yol = yol;
    dosyaBagla(*db_, ek->takma, yol, "Tablo dosyası açılamadı: ");
    ek->sema.dosyaAdi = yol.filename().string();
    // A file that attaches but has no internal table gives an empty schema; it is treated as
    // unreadable and detached again.
    try {
        semaOku(*ek);
        if (ek->sema.alanlar.empty()) throw Hata("tablo yok");
    } catch (const std::exception& e) {
        try {
            db_->exec("DETACH DATABASE " + ek->takma);
        } catch (...) {
        }
        // A busy file gets SQLite's reason so the user can retry; anything else is reported as
        // corrupt or not a table.
        if (mesgulMu(e))
            throw Hata("Tablo dosyası okunamadı: " + yol.string() + "\n" + sqliteHataMetni(e));
        throw Hata("Tablo dosyası okunamadı (bozuk ya da tablo değil): " + yol.string());
    }
    ek->sonKullanim = ++kullanim_;
    // Each Ek lives in its own unique_ptr, so the reference taken before the move stays valid
    // after emplace and until the file is detached.
    Ek& ref = *ek;
    ekler_.emplace(anahtar, std::move(ek));
    return ref;
}

// table_info column 1 is the name, 2 the declared type and 5 the position in the primary key (0
// when not in it). A type sqlTipindenCoz cannot read becomes text of width 255.
void Depo::semaOku(Ek& ek) {
    TabloTanimi yeni;
    SQLite::Statement q(*db_, "PRAGMA " + ek.takma + ".table_info(" + kIcTabloAdi + ")");
    std::vector<std::pair<int, std::string>> pk;
    while (q.executeStep()) {
        const std::string ad = q.getColumn(1).getString();
        auto a = AlanTanimi::sqlTipindenCoz(ad, q.getColumn(2).getString());
        if (!a) a = AlanTanimi{ad, AlanTipi::Metin, 255};
        yeni.alanlar.push_back(*a);
        if (q.getColumn(5).getInt() > 0) pk.emplace_back(q.getColumn(5).getInt(), ad);
    }
    // Sorting by key position keeps a composite key in declared order: (2,"B"),(1,"A") yields
    // anahtar A, B.
    std::sort(pk.begin(), pk.end());
    for (auto& [sira, ad] : pk) yeni.anahtar.push_back(ad);
    yeni.dosyaAdi = ek.sema.dosyaAdi;
    yeni.adDiziniKur();
    ek.sema = std::move(yeni);
}

// Answers whether the file already holds the internal table. An attached file counts unless it is
// still marked yeni.
bool Depo::tabloluMu(std::string_view dosyaAdi) {
    const fs::path yol = dosyaYolu(dosyaAdi);
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec)) return false;
    auto it = ekler_.find(anahtarAdi(dosyaAdi));
    if (it != ekler_.end()) return !it->second->yeni;
    try {
        // Its own connection: a journal left by a crash is rolled back on this first read.
        SQLite::Database db(yol.string(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(5000);
        SQLite::Statement q(db, "SELECT count(*) FROM sqlite_master WHERE name = ?");
        q.bind(1, kIcTabloAdi);
        // A count query that returns no row is counted as a table.
        return !q.executeStep() || q.getColumn(0).getInt() > 0;
    } catch (const std::exception&) {
        return true;  // there is a file; using it reports what is wrong with it
    }
}

// Attaches a file that may not exist yet (ATTACH creates it) and marks it yeni with an empty
// schema, ready for tabloKopyala. It returns early when the file is already attached, and that
// attachment is then still yeni.
void Depo::yeniTabloHazirla(std::string_view dosyaAdi) {
    if (islemDerinligi_ > 0)
        throw Hata("İşlem sırasında yeni bir tablo açılamaz: " + std::string(dosyaAdi));
    const fs::path yol = dosyaYolu(dosyaAdi);
    if (tabloluMu(dosyaAdi)) throw Hata("Tablo dosyası zaten var: " + yol.string());
    if (ekler_.count(anahtarAdi(dosyaAdi))) return;
    yerAc();
    auto ek = std::make_unique<Ek>();
    ek->takma = "t" + std::to_string(++sayac_);
    ek->yol = yol;
    ek->yeni = true;
    ek->sema.dosyaAdi = yol.filename().string();
    dosyaBagla(*db_, ek->takma, yol, "Tablo dosyası oluşturulamadı: ");
    ek->sonKullanim = ++kullanim_;
    const std::string anahtar = anahtarAdi(dosyaAdi);
    ekler_.emplace(anahtar, std::move(ek));
}

// Both files are attached through ekle, so inside a transaction the target must have been prepared
// by yeniTabloHazirla beforehand.
void Depo::tabloKopyala(std::string_view kaynak, std::string_view hedef) {
    Ek& k = ekle(kaynak);
    Ek& h = ekle(hedef);
    if (!h.yeni) throw Hata("Kopyanın yazılacağı tablo boş değil: " + h.yol.string());
    // The file's own CREATE statements, with the new file's alias put before each name.
    static const std::regex bas(R"(^\s*CREATE\s+(UNIQUE\s+)?(TABLE|INDEX)\s+(IF\s+NOT\s+EXISTS\s+)?)",
                                std::regex::icase);
    // Sorting on type = 'index' puts tables (0) before indexes (1), so each index is created after
    // its table.
    const std::string sql = "SELECT sql FROM " + k.takma +
                            ".sqlite_master WHERE sql IS NOT NULL AND type IN ('table', 'index') "
                            "ORDER BY type = 'index', rowid";
    try {
        std::vector<std::string> yaratmalar;
        {
            SQLite::Statement q(*db_, sql);
            while (q.executeStep()) yaratmalar.push_back(q.getColumn(0).getString());
        }
        for (const std::string& y : yaratmalar) {
            std::smatch m;
            if (!std::regex_search(y, m, bas))
                throw Hata("Tablo tanımı kopyalanamadı: " + k.yol.string());
            // Splices the alias after the matched head: "CREATE TABLE X (...)" becomes "CREATE
            // TABLE t5.X (...)".
            db_->exec(m.str(0) + h.takma + "." + y.substr(static_cast<std::size_t>(m.length(0))));
        }
        // rowid is copied with the fields so the copy keeps the source's row identities.
        std::string sutunlar = "rowid";
        for (const auto& a : k.sema.alanlar) sutunlar += ", \"" + a.ad + "\"";
        db_->exec("INSERT INTO " + h.takma + "." + kIcTabloAdi + " (" + sutunlar + ") SELECT " +
                  sutunlar + " FROM " + k.takma + "." + kIcTabloAdi);
        SQLite::Statement v(*db_, "PRAGMA " + k.takma + ".user_version");
        if (v.executeStep() && v.getColumn(0).getInt() != 0)
            db_->exec("PRAGMA " + h.takma + ".user_version=" + std::to_string(v.getColumn(0).getInt()));
    } catch (const Hata&) {
        throw;
    } catch (const std::exception& e) {
        throw Hata("Tablo kopyalanamadı: " + k.yol.string() + " -> " + h.yol.string() + "\n" +
                   sqliteHataMetni(e));
    }
    // The new schema is read before the copy is recorded. The recorded depth is islemDerinligi_,
    // one above the enclosing Islem's level, so the outermost transaction records 1.
    h.yeni = false;
    semaOku(h);
    if (islemDerinligi_ > 0) doldurulanlar_.emplace_back(anahtarAdi(hedef), islemDerinligi_);
}

// Entries recorded deeper than seviye were written inside the level being rolled back. Rolling
// back level 0 resets all of them, and level 1 resets those recorded at 2 or more. Their
// attachments become yeni with no schema, so the copy can run again.
void Depo::doldurulanlariGeriAl(int seviye) {
    for (auto it = doldurulanlar_.begin(); it != doldurulanlar_.end();) {
        if (it->second <= seviye) {
            ++it;
            continue;
        }
        if (auto e = ekler_.find(it->first); e != ekler_.end()) {
            e->second->yeni = true;
            e->second->sema.alanlar.clear();
            e->second->sema.anahtar.clear();
        }
        it = doldurulanlar_.erase(it);
    }
}

// Both accessors attach the file when needed, so calling them inside a transaction for an
// unattached file throws.
std::string Depo::takmaAd(std::string_view dosyaAdi) { return ekle(dosyaAdi).takma; }

const TabloTanimi& Depo::sema(std::string_view dosyaAdi) { return ekle(dosyaAdi).sema; }

// Does nothing for a file that is not attached; refuses during a transaction or while a cursor
// uses the file.
void Depo::kapat(std::string_view dosyaAdi) {
    auto it = ekler_.find(anahtarAdi(dosyaAdi));
    if (it == ekler_.end()) return;
    if (islemDerinligi_ > 0) throw Hata("İşlem sırasında tablo kapatılamaz: " + std::string(dosyaAdi));
    if (it->second->acikImlec > 0)
        throw Hata("Tablo açık bir imleç tarafından kullanılıyor: " + std::string(dosyaAdi));
    db_->exec("DETACH DATABASE " + it->second->takma);
    ekler_.erase(it);
}

// Paths are collected first because kapat erases from ekler_. The first refusal throws and leaves
// the remaining files attached.
void Depo::hepsiniKapat() {
    std::vector<std::string> adlar;
    for (auto& [k, e] : ekler_) adlar.push_back(e->yol.string());
    for (auto& a : adlar) kapat(a);
}

// Single-quoted literals are copied as they stand, with '' kept inside them. "Kisi.DB" becomes
// tN.<internal>, while "Ad" is copied unchanged. An unclosed literal or quote copies the rest of
// the text.
std::string Depo::sqlCevir(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'') {  // string literal: copy as it is
            std::size_t j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == '\'') {
                    if (j + 1 < sql.size() && sql[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.append(sql.substr(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        if (c == '"') {
            const std::size_t j = sql.find('"', i + 1);
            if (j == std::string_view::npos) {
                out.append(sql.substr(i));
                break;
            }
            const std::string_view ad = sql.substr(i + 1, j - i - 1);
            if (dbUzantiliMi(ad)) {
                // Attaches on demand, so rewriting can throw when a transaction is open and the
                // file is not attached yet.
                out += ekle(ad).takma + "." + kIcTabloAdi;
            } else {
                out.append(sql.substr(i, j + 1 - i));
            }
            i = j + 1;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

namespace {

// "ALTER TABLE "X.DB"  ADD a INTEGER, ADD b CHAR(5)" -> one statement per ADD/DROP part.
std::vector<std::string> alterBol(std::string_view sql) {
    // Statements that do not begin with "alter table" come back whole. A quote of either kind
    // toggles the same flag, and commas inside parentheses such as CHAR(5) do not split.
    std::string k = kucukHarfAdi(sql);
    std::size_t bas = 0;
    while (bas < k.size() && std::isspace(static_cast<unsigned char>(k[bas]))) ++bas;
    if (k.compare(bas, 11, "alter table") != 0) return {std::string(sql)};
    // Split at commas that are outside parentheses and quotes.
    std::vector<std::string> parcalar;
    int derinlik = 0;
    bool tirnak = false;
    std::size_t son = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '"' || c == '\'') tirnak = !tirnak;
        if (tirnak) continue;
        if (c == '(') ++derinlik;
        if (c == ')') --derinlik;
        if (c == ',' && derinlik == 0) {
            parcalar.emplace_back(sql.substr(son, i - son));
            son = i + 1;
        }
    }
    parcalar.emplace_back(sql.substr(son));
    if (parcalar.size() == 1) return parcalar;
    // The first part holds "ALTER TABLE name ADD ..."; the head is repeated for the rest.
    const std::string ilk = parcalar[0];
    const std::string ilkK = kucukHarfAdi(ilk);
    std::size_t addKonum = std::string::npos;
    for (const char* kelime : {" add ", " drop "}) {
        auto p = ilkK.find(kelime);
        if (p != std::string::npos && (addKonum == std::string::npos || p < addKonum)) addKonum = p;
    }
    if (addKonum == std::string::npos) return {std::string(sql)};
    // The head runs through the space before the first " add " or " drop ", e.g. "ALTER TABLE
    // "X.DB"  "; each later part is appended to it. A first part with neither word returns the
    // statement unsplit.
    const std::string bas2 = ilk.substr(0, addKonum + 1);
    std::vector<std::string> out{ilk};
    for (std::size_t i = 1; i < parcalar.size(); ++i) out.push_back(bas2 + parcalar[i]);
    return out;
}

// A BLOB is read as raw bytes into a string and a NULL gives an empty Deger, so a read row keeps
// its width.
Deger sutunDegeri(const SQLite::Column& c) {
    switch (c.getType()) {
        case SQLITE_INTEGER: return Deger(static_cast<int64_t>(c.getInt64()));
        case SQLITE_FLOAT: return Deger(c.getDouble());
        case SQLITE_TEXT: return Deger(c.getString());
        case SQLITE_BLOB: return Deger(c.getString());
        default: return Deger();
    }
}

}  // namespace

// An empty Deger binds NULL and every other alternative binds its own SQLite type.
void sqlBagla(SQLite::Statement& st, int sira, const Deger& d) {
    const auto& h = d.ham();
    if (std::holds_alternative<std::monostate>(h))
        st.bind(sira);
    else if (auto* x = std::get_if<double>(&h))
        st.bind(sira, *x);
    else if (auto* i = std::get_if<int64_t>(&h))
        st.bind(sira, static_cast<int64_t>(*i));
    else
        st.bind(sira, std::get<std::string>(h));
}

Deger sqlSutun(const SQLite::Column& c) { return sutunDegeri(c); }

namespace {
// Named parameters (":Ad") as they stand in the SQL text, outside literals.
std::vector<std::string> parametreAdlari(std::string_view sql) {
    std::vector<std::string> adlar;
    bool tirnak = false, cift = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' && !cift) tirnak = !tirnak;
        if (c == '"' && !tirnak) cift = !cift;
        if (tirnak || cift || c != ':') continue;
        std::size_t j = i + 1;
        while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) ++j;
        if (j == i + 1) continue;
        std::string ad(sql.substr(i + 1, j - i - 1));
        if (std::find(adlar.begin(), adlar.end(), ad) == adlar.end()) adlar.push_back(ad);
        i = j - 1;
    }
    return adlar;
}

// Keys may be written with or without the leading ':'. Values that the SQL never names are
// ignored, and a named parameter without a value throws Hata before the statement runs.
void parametreBagla(SQLite::Statement& st, std::string_view sql, const SqlParametreleri& p) {
    for (const std::string& a : parametreAdlari(sql)) {
        const Deger* bulunan = nullptr;
        for (const auto& [k, v] : p) {
            std::string_view kk(k);
            if (!kk.empty() && kk[0] == ':') kk.remove_prefix(1);
            if (adEsitMi(kk, a)) {
                bulunan = &v;
                break;
            }
        }
        if (!bulunan) throw Hata("SQL parametresinin değeri verilmedi: :" + a);
        sqlBagla(st, st.getIndex((":" + a).c_str()), *bulunan);
    }
}
}  // namespace

// The SQL is rewritten before it is prepared, so tables are attached first and errors can be
// mapped from aliases back to file paths. Hata from rewriting or binding passes through unchanged.
SorguSonucu Depo::sorgu(std::string_view sql, const SqlParametreleri& p) {
    const std::string s = sqlCevir(sql);
    SorguSonucu r;
    try {
        SQLite::Statement st(*db_, s);
        parametreBagla(st, s, p);
        const int n = st.getColumnCount();
        for (int i = 0; i < n; ++i) r.sutunlar.emplace_back(st.getColumnName(i));
        while (st.executeStep()) {
            std::vector<Deger> satir;
            satir.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) satir.push_back(sutunDegeri(st.getColumn(i)));
            r.satirlar.push_back(std::move(satir));
        }
    } catch (const Hata&) {
        throw;
    } catch (const std::exception& e) {
        hataVer("Sorgu çalıştırılamadı", s, e);
    }
    return r;
}

// Returns the sum of changed rows over all parts. Each part is rewritten and run on its own, so an
// ALTER with two ADDs becomes two statements.
int Depo::calistir(std::string_view sql, const SqlParametreleri& p) {
    int toplam = 0;
    for (const std::string& parca : alterBol(sql)) {
        const std::string s = sqlCevir(parca);
        try {
            SQLite::Statement st(*db_, s);
            parametreBagla(st, s, p);
            toplam += st.exec();
        } catch (const Hata&) {
            throw;
        } catch (const std::exception& e) {
            hataVer("SQL çalıştırılamadı", s, e);
        }
        // A changed layout is read again from the file.
        if (kucukHarfAdi(parca).find("alter table") != std::string::npos) {
            for (auto& [k, ek] : ekler_)
                if (s.find(ek->takma + ".") != std::string::npos) semaOku(*ek);
        }
    }
    return toplam;
}

// Column names are checked against the schema and written with its spelling. Filter values are
// bound by position from 1, and the ORDER BY clause comes from siralamaSql.
SorguSonucu Depo::sec(std::string_view dosyaAdi, std::string_view filtre,
                      const std::vector<std::string>& sutunlar, const std::string& siralama) {
    Ek& ek = ekle(dosyaAdi);
    const TabloTanimi& t = ek.sema;
    SorguSonucu r;
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < sutunlar.size(); ++i) {
        const AlanTanimi* a = t.alan(sutunlar[i]);
        if (!a) throw Hata("\"" + sutunlar[i] + "\" alanı " + ek.sema.dosyaAdi + " tablosunda yok.");
        sql += (i ? ", \"" : "\"") + a->ad + "\"";
        r.sutunlar.push_back(a->ad);
    }
    const SqlKosulu k = filtreSql(t, filtre);
    sql += " FROM " + ek.takma + "." + kIcTabloAdi;
    if (!k.sql.empty()) sql += " WHERE " + k.sql;
    sql += " ORDER BY " + siralamaSql(t, siralama, ek.sema.dosyaAdi);
    try {
        SQLite::Statement st(*db_, sql);
        for (std::size_t i = 0; i < k.degerler.size(); ++i)
            sqlBagla(st, static_cast<int>(i + 1), k.degerler[i]);
        const int n = static_cast<int>(sutunlar.size());
        while (st.executeStep()) {
            std::vector<Deger> satir;
            satir.reserve(sutunlar.size());
            for (int i = 0; i < n; ++i) satir.push_back(sutunDegeri(st.getColumn(i)));
            r.satirlar.push_back(std::move(satir));
        }
    } catch (const Hata&) {
        throw;
    } catch (const std::exception& e) {
        throw Hata("Tablo okunamadı: " + ek.yol.string() + "\n" + sqliteHataMetni(e));
    }
    return r;
}

// The name goes through sqlCevir, so it must end in .DB to be replaced by the attached table.
void Depo::bosalt(std::string_view dosyaAdi) {
    calistir("DELETE FROM \"" + std::string(dosyaAdi) + "\"");
}

Depo::Islem::Islem(Depo& depo, std::initializer_list<std::string_view> dosyalar) : depo_(depo) {
    std::vector<std::string> v;
    for (auto d : dosyalar) v.emplace_back(d);
    baslat(v);
}

Depo::Islem::Islem(Depo& depo, const std::vector<std::string>& dosyalar) : depo_(depo) {
    baslat(dosyalar);
}

// The outermost level attaches every listed file first, since ATTACH is impossible once it begins.
// BEGIN IMMEDIATE takes the write lock at once, so a busy file fails here and not at the first
// write.
void Depo::Islem::baslat(const std::vector<std::string>& dosyalar) {
    if (depo_.islemDerinligi_ == 0) {
        for (const auto& d : dosyalar) depo_.ekle(d);
        try {
            depo_.db_->exec("BEGIN IMMEDIATE");
        } catch (const std::exception& e) {
            depo_.hataVer("Tablolara yazılamıyor", {}, e);
        }
    } else {
        // Nested levels only find already attached files here; an unattached one throws. The
        // savepoint is named after the current depth, so the first nested Islem issues "SAVEPOINT
        // s1".
        for (const auto& d : dosyalar) depo_.ekle(d);  // must already be attached
        depo_.db_->exec("SAVEPOINT s" + std::to_string(depo_.islemDerinligi_));
    }
    // Depth is incremented only after the statement succeeds, so a failed start leaves the counter
    // unchanged. Since depth is one counter, Islem objects must end in reverse order of creation.
    seviye_ = depo_.islemDerinligi_++;
}

// A second call does nothing. A failed COMMIT or RELEASE throws with bitti_ still false, so the
// destructor then rolls back.
void Depo::Islem::onayla() {
    if (bitti_) return;
    try {
        if (seviye_ == 0)
            depo_.db_->exec("COMMIT");
        else
            depo_.db_->exec("RELEASE s" + std::to_string(seviye_));
    } catch (const std::exception& e) {
        depo_.hataVer("Değişiklikler tablolara yazılamadı", {}, e);
    }
    // After the outer commit the copies are permanent, so the records are dropped. A released
    // savepoint keeps its records, so an outer rollback can still reset those tables.
    if (seviye_ == 0) depo_.doldurulanlar_.clear();
    bitti_ = true;
    --depo_.islemDerinligi_;
}

// ROLLBACK TO leaves the savepoint open, so it is released afterwards. Errors are swallowed
// because a destructor must not throw, and the copy records and depth are restored in any case.
Depo::Islem::~Islem() {
    if (bitti_) return;
    try {
        if (seviye_ == 0) {
            depo_.db_->exec("ROLLBACK");
        } else {
            depo_.db_->exec("ROLLBACK TO s" + std::to_string(seviye_));
            depo_.db_->exec("RELEASE s" + std::to_string(seviye_));
        }
    } catch (...) {
    }
    depo_.doldurulanlariGeriAl(seviye_);
    --depo_.islemDerinligi_;
}

}  // namespace qx
