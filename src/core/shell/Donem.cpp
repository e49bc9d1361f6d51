#include "shell/Donem.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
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

double BrutAsgUcretOku(const fs::path& ayarlarIni, const std::string& yilMetni) {
    const std::string m = kirp(IniDegeri(ayarlarIni, yilMetni + "YILI", "BrutAsgUcret"));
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

bool YeniYilDosyasiOlustur(Depo& veri, const Donem& d) {
    if (d.SeciliAy != 1 || veri.varMi(d.PerTabloAdi)) return false;
    const std::string onceki = "Per" + std::to_string(d.SeciliYil - 1);
    const fs::path kaynakDb = veri.dosyaYolu(onceki + ".DB");
    std::error_code ec;
    if (!fs::is_regular_file(kaynakDb, ec))
        throw Hata("Yeni yılın personel tablosu hazırlanamadı: geçen yılın tablosu bulunamadı.\r" +
                   kaynakDb.string());
    const fs::path kaynakPx = veri.dosyaYolu(onceki + ".PX");
    if (fs::is_regular_file(kaynakPx, ec))
        DosyaKopyala(kaynakPx, veri.klasor() / ("Per" + d.YilMetni + ".PX"));
    veri.kapat(onceki + ".DB");  // nothing of it may be held back in the connection
    DosyaKopyala(kaynakDb, veri.klasor() / d.PerTabloAdi);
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
                const DevirSonucu r =
                    YeniAyYilIslemleriniYap(satir, d.SeciliAy, d.SeciliYil, p.MaxCocukSay);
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
                       satir.metin("SoyAdi") + "):\r" + e.what());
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
    d.BrutAsgUcret = BrutAsgUcretOku(klasorler.ayarlarIni(), d.YilMetni);

    g.yeniYilOlustu = YeniYilDosyasiOlustur(veri, d);
    // A table copied here is taken back when the period cannot be entered, so that a
    // failed attempt leaves the folder as it was.
    auto geriAl = [&] {
        if (!g.yeniYilOlustu) return;
        std::error_code ec;
        try {
            veri.kapat(d.PerTabloAdi);
        } catch (...) {
        }
        fs::remove(veri.dosyaYolu(d.PerTabloAdi), ec);
        fs::remove(veri.klasor() / ("Per" + d.YilMetni + ".PX"), ec);
    };

    try {
        g.uyarilar = DataBaseNameDuzenle(bordro, veri, d.PerTabloAdi);
        if (!veri.varMi(d.PerTabloAdi)) return g;  // the clerk chooses another year
        g.tabloVar = true;

        const fs::path sabitBil = bordro.dosyaYolu("SabitBil.DB");
        const fs::path bnSnEdOn = bordro.dosyaYolu("BnSnEdOn.DB");
        if (!fs::is_regular_file(sabitBil))
            throw Hata("Sabit bilgiler tablosu bulunamadı: " + sabitBil.string());
        const bool bnVar = fs::is_regular_file(bnSnEdOn);
        std::vector<std::string> dosyalar{d.PerTabloAdi, sabitBil.string()};
        if (veri.varMi("TerfiBrd.DB")) dosyalar.push_back("TerfiBrd.DB");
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
        const int gunSayisi = aydakiGunSayisi(d.SeciliYil, d.SeciliAy);
        veri.calistir("UPDATE \"" + sabitBil.string() +
                          "\" SET BuAyinGunSayisi = :Gun WHERE rowid = (SELECT min(rowid) FROM \"" +
                          sabitBil.string() + "\")",
                      {{"Gun", Deger(gunSayisi)}});
        g.ozet = PerDosOku(veri, d, p, kanca);
        if (g.ozet.devredilen > 0 && bnVar) {
            const std::string bn = "\"" + bnSnEdOn.string() + "\"";
            veri.calistir("UPDATE " + bn +
                              " SET PerSayisi1 = PerSayisi4, TahakTop1 = TahakTop4, "
                              "EleGecen1 = EleGecen4 WHERE rowid = (SELECT min(rowid) FROM " +
                              bn + " WHERE coalesce(KlasorAdi, '') = :Klasor)",
                          {{"Klasor", Deger(kurumKlasoru)}});
        }
        islem.onayla();
        p.BuAyinGunSayisi = gunSayisi;
    } catch (const std::exception& e) {
        geriAl();
        throw Hata(std::string("Dönem açılamadı; hiçbir personel kaydı değiştirilmedi.\r") +
                   e.what());
    }
    return g;
}

}  // namespace qx
