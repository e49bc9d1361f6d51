/*
 * Writes Kesinti.DB rows through prepared SQLite statements, kept one per month for updates and
 * inserts. Every write runs inside calistir, which names the table by the alias the store attached
 * the file under, and retries once after re-attaching if a statement fails. ifade builds each
 * statement on first use, and all statements are dropped whenever the alias changes. yaz updates
 * and then inserts if needed; satiriHazirla counts and then inserts an empty row. The free
 * functions build a new writer for each call.
 */
#include "records/KesintiKaydi.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <string>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"

namespace qx {

namespace {

constexpr const char* kDosya = "Kesinti.DB";
// This is the shared key condition; anahtarBagla must bind ?1 Kodu, ?2 Yil and ?3 KesintiTuru in
// that order.
constexpr const char* kKosul = " WHERE Kodu = ?1 AND Yil = ?2 AND KesintiTuru = ?3";

void turDenetle(std::string_view tur) {
    // The check counts characters rather than bytes, so a three-letter kind with multi-byte
    // letters still passes.
    if (karakterSayisi(tur) > 3)
        throw Hata("Kesinti türü en çok 3 karakter olur: \"" + std::string(tur) + "\"");
}

void anahtarBagla(SQLite::Statement& st, int64_t kodu, std::string_view tur, int yil) {
    st.bind(1, kodu);
    st.bind(2, yil);
    st.bind(3, std::string(tur));
}

}  // namespace

KesintiYazici::KesintiYazici(Depo& depo) : depo_(depo) {}
KesintiYazici::~KesintiYazici() = default;

bool KesintiYazici::takmaAdiDenetle() {
    // The store never reuses an alias: a new one means the file was attached again.
    const std::string t = depo_.takmaAd(kDosya);
    if (t == takma_) return false;
    takma_ = t;
    // Prepared statements embed the old alias's table name, so all of them are dropped and rebuilt
    // on their next use.
    for (auto& s : guncelle_) s.reset();
    for (auto& s : ekle_) s.reset();
    say_.reset();
    bosEkle_.reset();
    return true;
}

void KesintiYazici::calistir(const std::function<void(const std::string&)>& is) {
    try {
        // On the first call the alias is learned before any table name is built.
        if (takma_.empty()) takmaAdiDenetle();
        try {
            is(takma_ + "." + kIcTabloAdi);
        } catch (const SQLite::Exception&) {
            // The store may have let the file go to make room for others since the last
            // call: attach it again and retry once; any other failure is reported.
            if (!takmaAdiDenetle()) throw;
            is(takma_ + "." + kIcTabloAdi);
        }
    } catch (const Hata&) {
        throw;
    } catch (const std::exception& ex) {
        throw Hata(std::string("Kesinti kaydı yazılamadı (") + kDosya + "): " + ex.what());
    }
}

SQLite::Statement& KesintiYazici::ifade(std::unique_ptr<SQLite::Statement>& yer,
                                        const std::string& sql) {
    // Each slot is prepared once on the store's connection. reset and clearBindings clear the
    // previous call's state and values before this call binds its own.
    if (!yer) yer = std::make_unique<SQLite::Statement>(depo_.baglanti(), sql);
    yer->reset();
    yer->clearBindings();
    return *yer;
}

void KesintiYazici::yaz(int64_t kodu, std::string_view tur, int yil, int ay, double deger) {
    if (tur.empty()) return;
    turDenetle(tur);
    const std::string sutun = AyAlanAdi(ay);
    if (sutun.empty()) throw Hata("Geçersiz bordro ayı: " + std::to_string(ay));
    // Months 1..12 map to slots 0..11. The column check above has already rejected any other month
    // before the index is used.
    const std::size_t i = static_cast<std::size_t>(ay - 1);
    calistir([&](const std::string& tablo) {
        // Each month needs its own UPDATE and INSERT because the column name is part of the SQL
        // text.
        SQLite::Statement& g =
            ifade(guncelle_[i], "UPDATE " + tablo + " SET \"" + sutun + "\" = ?4" + kKosul);
        anahtarBagla(g, kodu, tur, yil);
        g.bind(4, deger);
        const int degisen = g.exec();
        g.reset();
        // No insert is needed when a row was updated or the value is zero, because a missing row
        // reads as 0. For example, a first write of 125.5 for March updates 0 rows and inserts; a
        // second write updates 1 row and stops.
        if (degisen > 0 || deger == 0) return;
        SQLite::Statement& e =
            ifade(ekle_[i], "INSERT INTO " + tablo + " (Kodu, Yil, KesintiTuru, \"" + sutun +
                                "\") VALUES (?1, ?2, ?3, ?4)");
        anahtarBagla(e, kodu, tur, yil);
        e.bind(4, deger);
        e.exec();
        e.reset();
    });
}

void KesintiYazici::satiriHazirla(int64_t kodu, std::string_view tur, int yil) {
    if (tur.empty()) return;
    turDenetle(tur);
    calistir([&](const std::string& tablo) {
        SQLite::Statement& s = ifade(say_, "SELECT COUNT(*) FROM " + tablo + kKosul);
        anahtarBagla(s, kodu, tur, yil);
        // COUNT(*) always returns exactly one row, so a single step is enough.
        s.executeStep();
        const int64_t n = s.getColumn(0).getInt64();
        s.reset();
        if (n > 0) return;
        SQLite::Statement& e = ifade(
            bosEkle_, "INSERT INTO " + tablo + " (Kodu, Yil, KesintiTuru) VALUES (?1, ?2, ?3)");
        anahtarBagla(e, kodu, tur, yil);
        e.exec();
        e.reset();
    });
}

void KesintiYaz(Depo& depo, int64_t kodu, std::string_view tur, int yil, int ay, double deger) {
    // A temporary writer prepares its statements for this one call only.
    KesintiYazici(depo).yaz(kodu, tur, yil, ay, deger);
}

void KesintiSatiriniHazirla(Depo& depo, int64_t kodu, std::string_view tur, int yil) {
    KesintiYazici(depo).satiriHazirla(kodu, tur, yil);
}

}  // namespace qx
