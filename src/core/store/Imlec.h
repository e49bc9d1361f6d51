#pragma once
// A cursor over one table file, for the rules written row by row: first, next, edit, post,
// append, cancel, delete. The cursor remembers the rows selected when it was opened (or
// refreshed), so edits and appends never disturb the walk.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Satir.h"
#include "foundation/Deger.h"
#include "store/Depo.h"
#include "store/TabloTanimi.h"

namespace SQLite {
class Statement;
}

namespace qx {

class Depo;

class Imlec : public Satir {
public:
    // dosyaAdi: a file of the store's folder or an absolute path. filtre: a filter text
    // (see Filtre.h), "" for all rows. siralama: column names, e.g. "SiraNo, PerKodu";
    // text columns sort in Turkish order.
    Imlec(Depo& depo, std::string dosyaAdi, std::string filtre = {}, std::string siralama = {});
    ~Imlec() override;

    void filtreKoy(std::string filtre);  // reselects and goes to the first row
    void yenile();                       // reselects, keeps the position when the row still exists
    const TabloTanimi& sema() const;
    const std::string& dosyaAdi() const { return dosya_; }

    std::size_t kayitSayisi() const { return rowidler_.size(); }
    bool ilk();
    bool sonraki();
    bool git(std::size_t sira);
    bool eof() const { return konum_ >= rowidler_.size(); }
    bool bosMu() const { return rowidler_.empty(); }
    std::size_t konum() const { return konum_; }

    // Reading the current row (in edit or append state: the values being edited).
    Deger deger(std::string_view alan) const override;
    bool alanVarMi(std::string_view alan) const override;

    // Writing: duzenle() or ekle(), then yaz() any number of times, then kaydet() or iptal().
    void duzenle();
    void ekle();  // a new row; an auto-increment column gets max+1 when left empty
    // Text is cut to the column's size; a 16-bit column out of range is an error.
    void yaz(std::string_view alan, const Deger& d);
    // Like yaz, but text longer than the column is an error naming the column.
    void yazDenetle(std::string_view alan, const Deger& d);
    void kaydet();
    void iptal();
    void sil();  // deletes the current row; the cursor then stands on the next one
    bool duzenlemedeMi() const { return durum_ != Durum::Gozat; }

private:
    enum class Durum { Gozat, Duzenle, Ekle };
    void sec();
    void oku();
    int sutunSirasi(std::string_view alan) const;  // throws when the column does not exist
    Deger uygunla(int sira, const Deger& d, bool kesinMi) const;

    Depo& depo_;
    Depo::Ek* ek_ = nullptr;
    std::string dosya_;
    std::string filtre_;
    std::string siralama_;
    const TabloTanimi* sema_ = nullptr;
    std::vector<int64_t> rowidler_;
    std::size_t konum_ = 0;
    std::vector<Deger> satir_;
    std::vector<bool> degisti_;
    Durum durum_ = Durum::Gozat;
    struct HamIfade;
    std::unique_ptr<HamIfade> okuSt_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>> guncelle_;
    std::size_t okuSutun_ = 0;
    std::string okuTakma_;
};

}  // namespace qx
