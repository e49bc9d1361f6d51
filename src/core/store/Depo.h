#pragma once
// The table store of one data folder. Every table is one file ("Per2026.DB", "SabitBil.DB")
// holding exactly one table under the internal name "tablo"; files are attached to one
// SQLite connection on demand. SQL text names tables as the system always has, by their
// quoted file names ("FROM "IlacKesLs.DB" I"); the store rewrites those names.
//
// The connection's main database is a private empty file in the folder (".qxbordro-*.islem",
// removed when the store closes). SQLite only writes a super-journal, and so only commits a
// transaction over several files all or nothing, when its main database is a real file in
// rollback-journal mode; with a temporary main database a crash between two files' commits
// would leave half a transaction behind.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Deger.h"
#include "store/TabloTanimi.h"

namespace SQLite {
class Database;
}

namespace qx {

inline constexpr const char* kIcTabloAdi = "tablo";

using SqlParametreleri = std::map<std::string, Deger>;  // ":Ad" -> value (":" optional)

struct SorguSonucu {
    std::vector<std::string> sutunlar;
    std::vector<std::vector<Deger>> satirlar;

    int sutun(std::string_view ad) const;  // case-insensitive; -1 when absent
    const Deger& deger(std::size_t satir, std::string_view sutun) const;  // throws when absent
    bool bosMu() const { return satirlar.empty(); }
};

class Depo {
public:
    // The folder must exist. Nothing is opened until a table is used.
    explicit Depo(std::filesystem::path klasor);
    ~Depo();
    Depo(const Depo&) = delete;
    Depo& operator=(const Depo&) = delete;

    const std::filesystem::path& klasor() const { return klasor_; }

    // Path of a table file: a relative name is looked up in the folder without regard to
    // letter case; when no such file exists the name is returned as given.
    std::filesystem::path dosyaYolu(std::string_view dosyaAdi) const;
    bool varMi(std::string_view dosyaAdi) const;

    // Creates the table file from a layout (an existing file is an error).
    void olustur(const TabloTanimi& tanim, std::string_view dosyaAdi = {});
    // The layout as the file itself declares it (columns added by upgrades included).
    const TabloTanimi& sema(std::string_view dosyaAdi);

    // Plain SQL over table files. Statements may name several files. ALTER TABLE with
    // several "ADD" parts is run as one statement per column.
    SorguSonucu sorgu(std::string_view sql, const SqlParametreleri& p = {});
    int calistir(std::string_view sql, const SqlParametreleri& p = {});  // rows changed

    // Chosen columns of the rows a filter text selects (see Filtre.h), ordered as the
    // cursor orders them (siralama "" = by the primary key). For lists that show a few
    // columns of many rows: much cheaper than a whole-row cursor.
    SorguSonucu sec(std::string_view dosyaAdi, std::string_view filtre,
                    const std::vector<std::string>& sutunlar, const std::string& siralama = {});

    // Removes every row (the file and its layout stay).
    void bosalt(std::string_view dosyaAdi);
    // Closes a file so that it can be copied, renamed or deleted on disk.
    void kapat(std::string_view dosyaAdi);
    void hepsiniKapat();

    // True when the file exists and holds its table. A file without one (left empty by an
    // interrupted new table, see yeniTabloHazirla) counts as missing.
    bool tabloluMu(std::string_view dosyaAdi);

    // A new table file that will be filled inside a transaction by tabloKopyala, so that
    // the new file commits or rolls back with everything else. Attaches the file, creating
    // it empty; an existing file without a table is taken over. Outside a transaction only.
    void yeniTabloHazirla(std::string_view dosyaAdi);
    // Copies the layout (indexes included) and every row of `kaynak` into the prepared
    // empty file `hedef`. Both must be attached (named in the transaction).
    void tabloKopyala(std::string_view kaynak, std::string_view hedef);

    // How long a statement waits for a file another program is writing before it gives up
    // (milliseconds; 5000 by default).
    void beklemeSuresi(int ms);

    // Schema alias under which a file is attached ("t3"), attaching it when needed.
    std::string takmaAd(std::string_view dosyaAdi);
    SQLite::Database& baglanti();

    // All-or-nothing work. The files named are attached before the transaction begins
    // (SQLite cannot attach inside one); using another file inside it is an error.
    // Nested transactions become savepoints.
    class Islem {
    public:
        Islem(Depo& depo, std::initializer_list<std::string_view> dosyalar);
        Islem(Depo& depo, const std::vector<std::string>& dosyalar);
        ~Islem();  // rolls back unless committed
        void onayla();
        Islem(const Islem&) = delete;
        Islem& operator=(const Islem&) = delete;

    private:
        void baslat(const std::vector<std::string>& dosyalar);
        Depo& depo_;
        bool bitti_ = false;
        int seviye_ = 0;
    };
    bool islemdeMi() const { return islemDerinligi_ > 0; }

    // Rewrites quoted file names in SQL to attached aliases (exposed for tests).
    std::string sqlCevir(std::string_view sql);

private:
    struct Ek;
    std::string anahtarAdi(std::string_view dosyaAdi) const;
    Ek& ekle(std::string_view dosyaAdi);
    void yerAc();
    void semaOku(Ek& ek);
    // A Turkish message for a failed statement: names the files the SQL uses, says so
    // when another program holds them, and keeps SQLite's own text in parentheses.
    [[noreturn]] void hataVer(const std::string& baslik, const std::string& cevrilmisSql,
                              const std::exception& e);
    std::string dosyaAdlari(const std::string& cevrilmisSql) const;

    std::filesystem::path klasor_;
    std::filesystem::path anaDosya_;  // empty: the folder could not take one (read-only)
    std::unique_ptr<SQLite::Database> db_;
    std::map<std::string, std::unique_ptr<Ek>> ekler_;  // by lower-case absolute path
    int sayac_ = 0;
    long kullanim_ = 0;
    int islemDerinligi_ = 0;
    // Tables filled by tabloKopyala, with the transaction depth they were filled at: a
    // rollback leaves them empty again.
    std::vector<std::pair<std::string, int>> doldurulanlar_;
    void doldurulanlariGeriAl(int seviye);
    friend class Imlec;
};

}  // namespace qx
