#include "shell/Donem.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "settings/ParametreYukle.h"
#include "shell/Devir.h"
#include "shell/GeciciKod.h"
#include "shell/Yukseltme.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

std::string kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

Donem donemOlustur(int ay, const std::string& yilMetni) {
    if (ay < 1 || ay > 12) throw Hata("Ay 1 ile 12 arasında olmalıdır: " + std::to_string(ay));
    const std::string y = kirp(yilMetni);
    int yil = 0;
    auto [p, ec] = std::from_chars(y.data(), y.data() + y.size(), yil);
    if (y.size() != 4 || ec != std::errc() || p != y.data() + y.size() || yil < 1000)
        throw Hata("\"" + yilMetni + "\" geçerli bir yıl değil. Yılı dört haneli yazınız.");
    Donem d;
    d.SeciliAy = ay;
    d.AyMetni = (ay < 10 ? "0" : "") + std::to_string(ay);
    d.YilMetni = y;
    d.SeciliYil = yil;
    d.PerTabloAdi = "Per" + y + ".DB";
    return d;
}

std::vector<std::string> donemYillari(int buYil) {
    std::vector<std::string> v;
    for (int y = 1997; y <= std::max(2020, buYil + 1); ++y) v.push_back(std::to_string(y));
    return v;
}

const char* iadeBordrosuBasligi(int yil) {
    return yil < 2008 ? "Vergi İade Bordrosu" : "Asgari Geçim İndirimi Bordrosu";
}

std::string donemBasligi(const std::string& daireAdi, const Donem& d) {
    return daireAdi + "   " + AyAdi(d.SeciliAy) + " . " + d.YilMetni + "  Bordrosu ";
}

double BrutAsgUcretOku(const fs::path& ayarlarIni, const std::string& yilMetni, bool yalnizOku) {
    const std::string bolum = yilMetni + "YILI";
    const std::string m = kirp(yalnizOku ? IniOku(ayarlarIni, bolum, "BrutAsgUcret")
                                         : IniDegeri(ayarlarIni, bolum, "BrutAsgUcret"));
    if (m.empty()) return 0;
    // Written by hand as "17002,12" or "17002.12".
    std::string s = m;
    for (char& c : s)
        if (c == ',') c = '.';
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(d)) return 0;
    return d;
}

namespace {

std::string oncekiYilTablosu(const Donem& d) { return "Per" + std::to_string(d.SeciliYil - 1) + ".DB"; }

// January with the year's table missing (or left empty by an interrupted attempt).
bool yeniYilGerekliMi(Depo& veri, const Donem& d) {
    return d.SeciliAy == 1 && !veri.tabloluMu(d.PerTabloAdi);
}

// Attaches the new year's empty file; the caller's transaction then copies into it.
void yeniYilHazirla(Depo& veri, const Donem& d) {
    const fs::path kaynakDb = veri.dosyaYolu(oncekiYilTablosu(d));
    std::error_code ec;
    if (!fs::is_regular_file(kaynakDb, ec))
        throw Hata("Yeni yılın personel tablosu hazırlanamadı: geçen yılın tablosu bulunamadı.\n" +
                   kaynakDb.string());
    veri.yeniTabloHazirla(d.PerTabloAdi);
}

// The old index file goes with the table once the table is in place (nothing reads it).
void pxKopyala(Depo& veri, const Donem& d) {
    std::error_code ec;
    const fs::path kaynakPx = veri.dosyaYolu("Per" + std::to_string(d.SeciliYil - 1) + ".PX");
    if (fs::is_regular_file(kaynakPx, ec))
        DosyaKopyala(kaynakPx, veri.klasor() / ("Per" + d.YilMetni + ".PX"));
}

// A new year's file that did not get its table is removed again.
void bosYeniYiliSil(Depo& veri, const Donem& d) {
    try {
        veri.kapat(d.PerTabloAdi);
    } catch (...) {
    }
    if (veri.tabloluMu(d.PerTabloAdi)) return;
    std::error_code ec;
    fs::remove(veri.dosyaYolu(d.PerTabloAdi), ec);
}

}  // namespace

bool YeniYilDosyasiOlustur(Depo& veri, const Donem& d) {
    if (!yeniYilGerekliMi(veri, d)) return false;
    try {
        yeniYilHazirla(veri, d);
        // The copy is made inside a transaction: a crash leaves no half-copied table.
        Depo::Islem islem(veri, {oncekiYilTablosu(d), d.PerTabloAdi});
        veri.tabloKopyala(oncekiYilTablosu(d), d.PerTabloAdi);
        islem.onayla();
    } catch (...) {
        bosYeniYiliSil(veri, d);
        throw;
    }
    pxKopyala(veri, d);
    return true;
}

// ---- The pass over the personnel rows ---------------------------------------------

namespace {

Deger sutunDegeri(const SQLite::Column& c) {
    switch (c.getType()) {
        case SQLITE_INTEGER:
            return Deger(static_cast<int64_t>(c.getInt64()));
        case SQLITE_FLOAT:
            return Deger(c.getDouble());
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return Deger(c.getString());
        default:
            return Deger();
    }
}

void bagla(SQLite::Statement& st, int i, const Deger& d) {
    const auto& h = d.ham();
    if (std::holds_alternative<std::monostate>(h))
        st.bind(i);
    else if (auto* x = std::get_if<double>(&h))
        st.bind(i, *x);
    else if (auto* n = std::get_if<int64_t>(&h))
        st.bind(i, static_cast<int64_t>(*n));
    else
        st.bind(i, std::get<std::string>(h));
}

// A personnel row read ahead into memory: the rules read and write it by name, and the
// columns they changed are written back with one prepared statement.
class BellekSatiri : public YazilirSatir {
  public:
    BellekSatiri(const TabloTanimi& s, std::string dosya) : s_(s), dosya_(std::move(dosya)) {
        for (std::size_t i = 0; i < s.alanlar.size(); ++i)
            sira_.emplace(kucukHarfAdi(s.alanlar[i].ad), static_cast<int>(i));
        d_.resize(s.alanlar.size());
        degisti_.assign(s.alanlar.size(), false);
    }
    void yukle(SQLite::Statement& st) {
        for (std::size_t i = 0; i < d_.size(); ++i)
            d_[i] = sutunDegeri(st.getColumn(static_cast<int>(i)));
        degisti_.assign(d_.size(), false);
    }
    bool alanVarMi(std::string_view a) const override { return bul(a) >= 0; }
    Deger deger(std::string_view a) const override {
        const int i = bul(a);
        return i < 0 ? Deger() : d_[static_cast<std::size_t>(i)];
    }
    void yaz(std::string_view a, const Deger& d) override {
        const int i = bul(a);
        if (i < 0) throw Hata("\"" + std::string(a) + "\" alanı " + dosya_ + " tablosunda yok.");
        Deger v = uygunla(s_.alanlar[static_cast<std::size_t>(i)], d);
        if (v == d_[static_cast<std::size_t>(i)] && !hepsiniYaz_) return;
        d_[static_cast<std::size_t>(i)] = std::move(v);
        degisti_[static_cast<std::size_t>(i)] = true;
    }
    // A carried row writes back every column the rules set, changed or not: carried rows
    // then share a handful of prepared statements instead of one per pattern of changes.
    void hepsiniYaz(bool h) { hepsiniYaz_ = h; }
    const std::vector<bool>& degisenler() const { return degisti_; }
    const Deger& hucre(std::size_t i) const { return d_[i]; }

  private:
    int bul(std::string_view a) const {
        std::string k(a);
        for (char& c : k)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        auto it = sira_.find(k);
        return it == sira_.end() ? -1 : it->second;
    }
    // The values as the table keeps them (the store's cursor does the same).
    Deger uygunla(const AlanTanimi& a, const Deger& d) const {
        if (d.bosMu()) return d;
        switch (a.tip) {
            case AlanTipi::Metin:
            case AlanTipi::Memo:
                return Deger(karakterKes(d.metin(), static_cast<std::size_t>(a.boyut)));
            case AlanTipi::KisaTamsayi:
            case AlanTipi::Tamsayi:
            case AlanTipi::OtoSayac: {
                const double x = std::trunc(d.sayi());
                const double sinir = a.tip == AlanTipi::KisaTamsayi ? 32767.0 : 2147483647.0;
                if (!std::isfinite(x) || x > sinir || x < -sinir - 1)
                    throw Hata("\"" + a.ad + "\" alanına sığmayan sayı: " + d.metin());
                return Deger(d.tamsayi());
            }
            case AlanTipi::Sayi:
                return Deger(d.sayi());
            case AlanTipi::Mantiksal:
                return Deger(d.mantiksal());
            case AlanTipi::Tarih: {
                const Tarih t = d.tarih();
                return t.bos() ? Deger() : Deger(t);
            }
        }
        return d;
    }

    const TabloTanimi& s_;
    std::string dosya_;
    std::unordered_map<std::string, int> sira_;
    std::vector<Deger> d_;
    std::vector<bool> degisti_;
    bool hepsiniYaz_ = false;
};

std::string tirnakli(const std::string& ad) { return "\"" + ad + "\""; }

// The garnishment and military debt the saved payrolls withheld, by person, year and month.
class Kesilenler {
  public:
    explicit Kesilenler(Depo& veri) {
        if (!veri.varMi("Kesinti.DB")) return;
        static const char* const aylar[] = {"Ocak",   "Subat",   "Mart",  "Nisan",
                                            "Mayis",  "Haziran", "Temmuz", "Agustos",
                                            "Eylul",  "Ekim",    "Kasim", "Aralik"};
        std::string sql = "SELECT Kodu, Yil, KesintiTuru";
        for (const char* a : aylar) sql += std::string(", ") + a;
        sql += " FROM \"Kesinti.DB\" WHERE KesintiTuru IN ('Icr', 'Bor')";
        const SorguSonucu r = veri.sorgu(sql);
        for (const auto& s : r.satirlar) {
            auto& ayl = tutar_[{s[0].tamsayi(), s[1].tamsayi()}];
            const bool icra = s[2].metin() == "Icr";
            for (std::size_t m = 0; m < 12; ++m)
                (icra ? ayl[m].icra : ayl[m].askBorcu) += s[3 + m].sayi();
        }
    }
    AyKesintileri ay(int64_t kodu, int64_t yil, int64_t ay) const {
        auto it = tutar_.find({kodu, yil});
        if (it == tutar_.end() || ay < 1 || ay > 12) return {};
        return it->second[static_cast<std::size_t>(ay - 1)];
    }

  private:
    std::map<std::pair<int64_t, int64_t>, std::array<AyKesintileri, 12>> tutar_;
};

}  // namespace

DevirOzeti PerDosOku(Depo& veri, const Donem& d, const Parametreler& p, const DevirKancasi& kanca) {
    DevirOzeti ozet;
    const TabloTanimi& sema = veri.sema(d.PerTabloAdi);
    const std::string tablo = veri.takmaAd(d.PerTabloAdi) + "." + kIcTabloAdi;
    SQLite::Database& db = veri.baglanti();

    // Promotion rows: only persons that have any need a delete.
    std::string terfiTablo;
    std::unordered_set<int64_t> terfiKodlari;
    std::unique_ptr<SQLite::Statement> terfiSil;
    if (veri.varMi("TerfiBrd.DB")) {
        terfiTablo = veri.takmaAd("TerfiBrd.DB") + "." + kIcTabloAdi;
        SQLite::Statement q(db, "SELECT DISTINCT Kodu FROM " + terfiTablo);
        while (q.executeStep()) terfiKodlari.insert(q.getColumn(0).getInt64());
        terfiSil = std::make_unique<SQLite::Statement>(
            db, "DELETE FROM " + terfiTablo + " WHERE Kodu = ?");
    }

    // Table order: by the primary key.
    std::vector<int64_t> rowidler;
    {
        SQLite::Statement q(db, "SELECT rowid FROM " + tablo + " ORDER BY SiraNo, PerKodu, rowid");
        while (q.executeStep()) rowidler.push_back(q.getColumn(0).getInt64());
    }
    std::string sutunlar;
    for (const auto& a : sema.alanlar) sutunlar += (sutunlar.empty() ? "" : ", ") + tirnakli(a.ad);
    SQLite::Statement oku(db, "SELECT " + sutunlar + " FROM " + tablo + " WHERE rowid = ?");
    SQLite::Statement sil(db, "DELETE FROM " + tablo + " WHERE rowid = ?");
    // One prepared UPDATE per set of changed columns; rows of one kind share it.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> guncelleyiciler;

    const Kesilenler kesilenler(veri);
    BellekSatiri satir(sema, d.PerTabloAdi);
    int64_t geciciKod = 0;
    for (std::size_t k = 0; k < rowidler.size(); ++k) {
        oku.reset();
        oku.bind(1, static_cast<int64_t>(rowidler[k]));
        if (!oku.executeStep()) continue;
        satir.yukle(oku);
        oku.reset();

        const int64_t perKodu = satir.tamsayi("PerKodu");
        try {
            const bool devir = devirGerekliMi(satir, d.SeciliAy, d.SeciliYil);
            satir.hepsiniYaz(devir);
            if (devir) {
                ++ozet.devredilen;
                // The month being left is the one the row still holds.
                const AyKesintileri kesilen =
                    kesilenler.ay(perKodu, satir.tamsayi("Yil"), satir.tamsayi("Ay"));
                const DevirSonucu r = YeniAyYilIslemleriniYap(satir, d.SeciliAy, d.SeciliYil,
                                                              p.MaxCocukSay, kesilen);
                // A carried person's promotion rows belonged to the month just left.
                if (terfiSil && terfiKodlari.count(perKodu)) {
                    terfiSil->reset();
                    terfiSil->bind(1, static_cast<int64_t>(perKodu));
                    ozet.terfiSatiriSilinen += static_cast<std::size_t>(terfiSil->exec());
                    terfiKodlari.erase(perKodu);
                }
                if (r == DevirSonucu::Silinecek) {
                    sil.reset();
                    sil.bind(1, static_cast<int64_t>(rowidler[k]));
                    sil.exec();
                    ++ozet.silinen;
                    if (kanca) kanca(k, satir);
                    continue;
                }
            }
            satir.yaz("GeciciKod", Deger(geciciKodVer(satir.tamsayi("GeciciKod"), geciciKod)));
            iadeEsasOcakKurali(satir, d.SeciliAy, d.SeciliYil);
            const TerfiDurumu t = TerfiEdenleriBul(satir, devir, p, d.SeciliAy);
            if (t.kidemVadeli || t.kademeVadeli)
                ozet.terfiler.push_back({perKodu, satir.metin("Adi"), satir.metin("SoyAdi"), t});

            const auto& deg = satir.degisenler();
            std::string anahtar(deg.size(), '0');
            for (std::size_t i = 0; i < deg.size(); ++i)
                if (deg[i]) anahtar[i] = '1';
            if (anahtar.find('1') != std::string::npos) {
                auto& st = guncelleyiciler[anahtar];
                if (!st) {
                    std::string set;
                    for (std::size_t i = 0; i < deg.size(); ++i)
                        if (deg[i])
                            set +=
                                (set.empty() ? "" : ", ") + tirnakli(sema.alanlar[i].ad) + " = ?";
                    st = std::make_unique<SQLite::Statement>(
                        db, "UPDATE " + tablo + " SET " + set + " WHERE rowid = ?");
                }
                st->reset();
                int b = 1;
                for (std::size_t i = 0; i < deg.size(); ++i)
                    if (deg[i]) bagla(*st, b++, satir.hucre(i));
                st->bind(b, static_cast<int64_t>(rowidler[k]));
                st->exec();
                st->clearBindings();
            }
            ++ozet.satirSayisi;
            if (kanca) kanca(k, satir);
        } catch (const std::exception& e) {
            throw Hata("Personel kaydı yeni döneme taşınamadı (Personel kodu " +
                       std::to_string(perKodu) + ", " + satir.metin("Adi") + " " +
                       satir.metin("SoyAdi") + "):\n" + e.what());
        }
    }
    return ozet;
}

// ---- Entering a period ----------------------------------------------------------------

DonemGirisi DonemeGir(const Klasorler& klasorler, Depo& bordro, Depo& veri,
                      const std::string& kurumKlasoru, Parametreler& p, int ay,
                      const std::string& yilMetni, const DevirKancasi& kanca) {
    DonemGirisi g;
    g.donem = donemOlustur(ay, yilMetni);
    Donem& d = g.donem;

    // In January the new year's table is copied from last year's inside the period's
    // transaction, so the copy and the carry are one step: a crash or a full disk leaves
    // either no table (the next attempt copies again) or the finished period.
    const bool yeniYil = yeniYilGerekliMi(veri, d);
    try {
        // The upgrade brings last year's table up to date when it is about to be copied.
        // The voucher line repair changes rows: it runs inside the period's transaction.
        g.uyarilar = DataBaseNameDuzenle(bordro, veri,
                                         yeniYil ? oncekiYilTablosu(d) : d.PerTabloAdi, false);
        if (!yeniYil && !veri.tabloluMu(d.PerTabloAdi)) return g;  // the clerk chooses another year
        if (yeniYil) yeniYilHazirla(veri, d);
        g.tabloVar = true;

        const fs::path sabitBil = bordro.dosyaYolu("SabitBil.DB");
        const fs::path bnSnEdOn = bordro.dosyaYolu("BnSnEdOn.DB");
        if (!fs::is_regular_file(sabitBil))
            throw Hata("Sabit bilgiler tablosu bulunamadı: " + sabitBil.string());
        const bool bnVar = fs::is_regular_file(bnSnEdOn);
        // The institution's row as the table spells it (its folder may differ in case).
        const std::string kurumSatiri =
            bnVar ? kurumSatiriAdi(bordro, kurumKlasoru).value_or(kurumKlasoru) : kurumKlasoru;
        std::vector<std::string> dosyalar{d.PerTabloAdi, sabitBil.string()};
        if (yeniYil) dosyalar.push_back(oncekiYilTablosu(d));
        if (veri.varMi("TerfiBrd.DB")) dosyalar.push_back("TerfiBrd.DB");
        if (veri.varMi("Kesinti.DB")) dosyalar.push_back("Kesinti.DB");
        if (veri.varMi("NakitBil.DB")) dosyalar.push_back("NakitBil.DB");
        if (bnVar) dosyalar.push_back(bnSnEdOn.string());
        // The base files are written through this folder's connection, so that one
        // transaction holds everything; the other connection lets go of them where it can
        // (an idle attachment holds no lock either way).
        if (&bordro != &veri) {
            for (const char* f : {"SabitBil.DB", "BnSnEdOn.DB"}) {
                try {
                    bordro.kapat(f);
                } catch (const Hata&) {
                }
            }
        }

        Depo::Islem islem(veri, dosyalar);
        NakitBilOnar(veri);
        if (yeniYil) veri.tabloKopyala(oncekiYilTablosu(d), d.PerTabloAdi);
        const int gunSayisi = aydakiGunSayisi(d.SeciliYil, d.SeciliAy);
        // The base folder's files by their aliases: a path (with any character in it) is
        // never pasted into SQL.
        const std::string sb = veri.takmaAd(sabitBil.string()) + "." + kIcTabloAdi;
        veri.calistir("UPDATE " + sb + " SET BuAyinGunSayisi = :Gun WHERE rowid = (SELECT min(rowid) FROM " +
                          sb + ")",
                      {{"Gun", Deger(gunSayisi)}});
        g.ozet = PerDosOku(veri, d, p, kanca);
        if (g.ozet.devredilen > 0 && bnVar) {
            const std::string bn = veri.takmaAd(bnSnEdOn.string()) + "." + kIcTabloAdi;
            veri.calistir("UPDATE " + bn +
                              " SET PerSayisi1 = PerSayisi4, TahakTop1 = TahakTop4, "
                              "EleGecen1 = EleGecen4 WHERE rowid = (SELECT min(rowid) FROM " +
                              bn + " WHERE coalesce(KlasorAdi, '') = :Klasor)",
                          {{"Klasor", Deger(kurumSatiri)}});
        }
        islem.onayla();
        p.BuAyinGunSayisi = gunSayisi;
    } catch (const std::exception& e) {
        if (yeniYil) bosYeniYiliSil(veri, d);
        throw Hata(std::string("Dönem açılamadı; hiçbir personel kaydı değiştirilmedi.\n") +
                   e.what());
    }
    g.yeniYilOlustu = yeniYil;
    // After the period is in: "Ayarlar.INI" is left as it was when the period fails, and a
    // settings file that cannot be written no longer undoes a period that is in.
    try {
        if (yeniYil) pxKopyala(veri, d);
        d.BrutAsgUcret = BrutAsgUcretOku(klasorler.ayarlarIni(), d.YilMetni);
    } catch (const std::exception& e) {
        g.uyarilar.push_back(e.what());
    }
    return g;
}

}  // namespace qx
