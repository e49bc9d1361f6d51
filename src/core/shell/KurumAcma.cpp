/*
 * Creates a new institution: a row in BnSnEdOn.DB plus a data folder holding copies of the year's
 * template tables. yeniKurumAc checks the name and the year, rejects a name already listed, and
 * builds the folder name from kurumKlasorKoku plus the first free two-digit number. A folder on
 * disk that has personnel tables but no row is adopted by adding only the row. Otherwise the
 * templates are copied into a temporary folder, which is renamed into place inside the table
 * transaction; temizle removes the temporary folder on any failure.
 */
#include "shell/KurumAcma.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/Hata.h"
#include "shell/Kabuk.h"
#include "shell/Kirp.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// Only ASCII letters and digits pass; this is applied after AsciiyeCevir so that folder names stay
// plain.
bool harfVeyaRakamMi(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

struct KurumSatiri {
    std::string klasor, daire;
};

std::vector<KurumSatiri> kurumSatirlari(Depo& bordro) {
    std::vector<KurumSatiri> v;
    if (!bordro.varMi("BnSnEdOn.DB")) return v;
    Imlec c(bordro, "BnSnEdOn.DB");
    for (bool var = c.ilk(); var; var = c.sonraki())
        v.push_back({kirp(c.metin("KlasorAdi")), kirp(c.metin("DaireAdi"))});
    return v;
}

void kurumSatiriEkle(Depo& bordro, const YeniKurum& y) {
    Imlec c(bordro, "BnSnEdOn.DB");
    c.ekle();
    c.yaz("KlasorAdi", y.KlasorAdi);
    c.yaz("DaireAdi", y.DaireAdi);
    c.kaydet();
}

// Removes a half-built folder; what cannot be removed is left for the next attempt, which
// clears it first.
void temizle(const fs::path& klasor) {
    std::error_code ec;
    // The error_code form never throws, and any removal error is ignored.
    fs::remove_all(klasor, ec);
}

}  // namespace

std::string kurumKlasorKoku(std::string_view ad) {
    std::string kok;
    // Every character other than an ASCII letter or digit is dropped. A name with none left gives
    // "Kurum", which still gets a number appended.
    for (char c : AsciiyeCevir(KisaltmaYap(ad, 9)))
        if (harfVeyaRakamMi(c)) kok += c;
    return kok.empty() ? std::string("Kurum") : kok;
}

YeniKurum yeniKurumAc(Depo& bordro, const Klasorler& klasorler, std::string_view ad, int yil) {
    YeniKurum y;
    y.DaireAdi = kirp(HarfDuzenle(ad, "K"));
    // Length is counted in decoded characters, not bytes, so a Turkish letter counts once against
    // the 75 limit.
    const std::size_t uzunluk = utf8Coz(y.DaireAdi).size();
    if (uzunluk <= kKurumAdiEnKisa)
        throw Hata("Yeni kurumun adı " + std::to_string(kKurumAdiEnKisa) +
                   " karakterden uzun olmalıdır: \"" + y.DaireAdi + "\"");
    if (uzunluk > 75)
        throw Hata("Yeni kurumun adı en çok 75 karakter olabilir: \"" + y.DaireAdi + "\"");
    if (yil < 1 || yil > 9999) throw Hata("Yeni kurum için geçersiz yıl: " + std::to_string(yil));

    const fs::path temel = klasorler.bordroKlasoru();
    if (!fs::is_directory(temel)) throw Hata("Bordro veri klasörü bulunamadı: " + temel.string());
    if (!bordro.varMi("BnSnEdOn.DB"))
        throw Hata("Kurumlar tablosu (BnSnEdOn.DB) bulunamadı: " + temel.string());

    const std::vector<KurumSatiri> satirlar = kurumSatirlari(bordro);
    // The name is compared through klasorAdiEsitMi with the trimmed name of every row, and a match
    // stops before any file is touched.
    for (const auto& s : satirlar)
        if (klasorAdiEsitMi(s.daire, y.DaireAdi))
            throw Hata("\"" + y.DaireAdi + "\" adlı kurum zaten var (klasörü \"" + s.klasor +
                       "\"); hiçbir dosya kopyalanmadı.");

    // The first number whose folder name no institution row uses: a free name, or a folder
    // whose personnel tables lost their row. Any other entry on disk is left alone.
    const std::string kok = kurumKlasorKoku(y.DaireAdi);
    for (int n = 1; n <= 99 && y.KlasorAdi.empty(); ++n) {
        char sayi[3];
        // sayi holds two digits and the terminator, and n never passes 99, so "%02d" always fits;
        // 7 gives "07".
        std::snprintf(sayi, sizeof sayi, "%02d", n);
        const std::string aday = kok + sayi;
        bool kullaniliyor = false;
        for (const auto& s : satirlar) kullaniliyor = kullaniliyor || klasorAdiEsitMi(s.klasor, aday);
        if (kullaniliyor) continue;
        const fs::path yol = adCoz(temel, aday);
        std::error_code ec;
        if (!fs::exists(yol, ec)) {
            y.KlasorAdi = aday;
        } else if (fs::is_directory(yol, ec) && personelTablosuVarMi(yol)) {
            y.KlasorAdi = yol.filename().string();  // as the disk spells it
            y.varOlanKlasor = true;
        }
    }
    if (y.KlasorAdi.empty())
        throw Hata("\"" + kok + "\" ile başlayan klasör adlarının hepsi kullanılıyor; kuruma "
                   "başka bir ad veriniz.");
    kurumKlasorAdiDenetle(y.KlasorAdi);

    if (y.varOlanKlasor) {
        // Nothing is copied over the tables found there.
        Depo::Islem islem(bordro, {"BnSnEdOn.DB"});
        kurumSatiriEkle(bordro, y);
        islem.onayla();
        return y;
    }

    // All templates are checked before the temporary folder is made, so a missing one leaves
    // nothing on disk.
    for (const auto& s : KurumSablonlari(yil))
        if (!fs::is_regular_file(temel / s.kaynak) && !bordro.varMi(s.kaynak))
            throw Hata("Yeni kurum hazırlanamadı: şablon dosyası \"" + s.kaynak +
                       "\" bordro veri klasöründe (" + temel.string() + ") yok.");

    const fs::path gecici =
        temel / (".YeniKurum-" + y.KlasorAdi + "-" + std::to_string(::getpid()));
    const fs::path hedef = temel / y.KlasorAdi;
    temizle(gecici);
    std::error_code ec;
    fs::create_directory(gecici, ec);
    if (ec)
        throw Hata("Geçici klasör oluşturulamadı: " + gecici.string() + " (" + ec.message() + ")");
    try {
        {
            for (const auto& s : KurumSablonlari(yil)) {
                const fs::path kaynak = bordro.dosyaYolu(s.kaynak);
                fs::copy_file(kaynak, gecici / s.hedef, ec);
                if (ec)
                    throw Hata("Şablon kopyalanamadı: " + kaynak.string() + " -> " + s.hedef +
                               " (" + ec.message() + ")");
            }
            // The inner block closes this store before the rename, so no file in the folder stays
            // open while it is moved.
            Depo d(gecici);
            for (const auto& s : KurumSablonlari(yil))
                if (s.bosaltilir) d.bosalt(s.hedef);
            d.hepsiniKapat();
        }
        // The row and the folder's final name go together: the rename is the last step
        // inside the transaction, so a failure on either side leaves neither.
        Depo::Islem islem(bordro, {"BnSnEdOn.DB"});
        kurumSatiriEkle(bordro, y);
        fs::rename(gecici, hedef, ec);
        if (ec)
            throw Hata("Kurum klasörü oluşturulamadı: " + hedef.string() + " (" + ec.message() +
                       ")");
        islem.onayla();
    } catch (...) {
        temizle(gecici);
        throw;
    }
    return y;
}

}  // namespace qx
