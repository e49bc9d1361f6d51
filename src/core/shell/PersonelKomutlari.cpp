/*
 * Implements the main screen's per-person commands on one period's personnel table. Each command
 * finds the row through kisiImleci, which first checks that the table exists and then raises Hata
 * when no row has the code. Status changes go through durumYaz, which edits Durum and saves once.
 * bordroyaDahilEt also re-runs promotion detection on the same cursor before that single save. The
 * list screens read filtered, ordered cursors, kisiOzeti reads one row, and duvarKagidiKaydet
 * writes the first row of SabitBil.DB inside a Depo::Islem.
 */
#include "shell/PersonelKomutlari.h"

#include <memory>

#include "foundation/Hata.h"
#include "shell/Kirp.h"
#include "shell/Terfi.h"
#include "shell/YazilirSatir.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// The message carries the full file path, so the clerk sees which file is missing rather than a
// store error from the cursor.
void tabloDenetle(Depo& veri, const std::string& perTablo) {
    if (!veri.varMi(perTablo))
        throw Hata("Personel tablosu bulunamadı: " + veri.dosyaYolu(perTablo).string());
}

// Runs without a Depo::Islem: one row and one field, written by the single kaydet. A missing table
// or person throws before duzenle, so nothing is edited.
void durumYaz(Depo& veri, const std::string& perTablo, int64_t perKodu, const char* durum) {
    auto k = kisiImleci(veri, perTablo, perKodu);
    Imlec& c = *k;
    c.duzenle();
    c.yaz("Durum", Deger(durum));
    c.kaydet();
}

}  // namespace

std::unique_ptr<Imlec> kisiImleci(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    tabloDenetle(veri, perTablo);
    // The filter is built from an integer, so it needs no quoting.
    auto c = std::make_unique<Imlec>(veri, perTablo, "PerKodu = " + std::to_string(perKodu));
    // An empty cursor means no row has this code; callers always get a cursor positioned on a real
    // row.
    if (c->bosMu())
        throw Hata("Personel kodu " + std::to_string(perKodu) + " olan kayıt " + perTablo +
                   " tablosunda yok.");
    return c;
}

void bordroyaDahilEt(Depo& veri, const std::string& perTablo, int64_t perKodu,
                     const Parametreler& p, int ay) {
    auto k = kisiImleci(veri, perTablo, perKodu);
    Imlec& c = *k;
    c.duzenle();
    // Durum is written before detection because TerfiEdenleriBul chooses its marks from Durum's
    // first letter.
    c.yaz("Durum", Deger("Evet"));
    ImlecYazilirSatir s(c);
    // uygula is false, so only the due flags and the TerfiOzeti marks are refreshed; grades and
    // indicators stay as they are. The TerfiOzeti it writes goes out with Durum in the one kaydet
    // below.
    TerfiEdenleriBul(s, false, p, ay);
    c.kaydet();
}

void bordrodanCikart(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    durumYaz(veri, perTablo, perKodu, "Hayır");
}

void personeliSil(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    durumYaz(veri, perTablo, perKodu, "NakEm");
}

void personeliGeriAl(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    durumYaz(veri, perTablo, perKodu, "Evet");
}

std::vector<SilinenKisi> silinenler(Depo& veri, const std::string& perTablo) {
    tabloDenetle(veri, perTablo);
    std::vector<SilinenKisi> v;
    // The pattern matches every Durum starting with "N", such as "NakEm". Rows come in SiraNo
    // order, with PerKodu breaking ties.
    Imlec c(veri, perTablo, "Durum= 'N*'", "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki())
        v.push_back({c.tamsayi("PerKodu"), static_cast<int>(c.tamsayi("Ay")), kirp(c.metin("Adi")),
                     kirp(c.metin("SoyAdi"))});
    return v;
}

PersonelSayilari personelSayilari(Depo& veri, const std::string& perTablo) {
    tabloDenetle(veri, perTablo);
    PersonelSayilari s;
    // Ordering by Gorevi puts equal titles next to each other, which the grouping below relies on.
    Imlec c(veri, perTablo, "Durum= 'Ev*'", "Gorevi");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const std::string g = kirp(c.metin("Gorevi"));
        // Compares only with the last group. Example: Müdür, Müdür, Öğretmen gives
        // [{Müdür,2},{Öğretmen,1}] and toplam 3. An unordered input would split a title into
        // several groups.
        if (s.gorevler.empty() || s.gorevler.back().Gorevi != g) s.gorevler.push_back({g, 0});
        ++s.gorevler.back().sayi;
        ++s.toplam;
    }
    return s;
}

KisiOzeti kisiOzeti(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    auto k = kisiImleci(veri, perTablo, perKodu);
    Imlec& c = *k;
    KisiOzeti o;
    o.AdiSoyadi = kirp(c.metin("Adi")) + " " + kirp(c.metin("SoyAdi"));
    o.Gorevi = kirp(c.metin("Gorevi"));
    o.Durum = kirp(c.metin("Durum"));
    o.Kidemi = static_cast<int>(c.tamsayi("Kidemi"));
    o.MaDerece = static_cast<int>(c.tamsayi("MaDerece"));
    o.MaKademe = static_cast<int>(c.tamsayi("MaKademe"));
    o.MuDerece = static_cast<int>(c.tamsayi("MuDerece"));
    o.MuKademe = static_cast<int>(c.tamsayi("MuKademe"));
    o.MaGosterge = c.sayi("MaGosterge");
    o.MaEkGosterge = c.sayi("MaEkGosterge");
    o.MuGosterge = c.sayi("MuGosterge");
    o.MuEkGosterge = c.sayi("MuEkGosterge");
    o.BrutMaas = c.sayi("BrutMaas");
    o.NetMaas = c.sayi("NetMaas");
    o.NetMaasi = c.sayi("NetMaasi");
    // Before any payroll run both amounts are zero and Kesintiler stays 0. Example: BrutMaas 20000
    // and NetMaas 15500 give Kesintiler 4500.
    o.hesaplandi = o.BrutMaas != 0 || o.NetMaas != 0;
    o.Kesintiler = o.hesaplandi ? o.BrutMaas - o.NetMaas : 0;
    return o;
}

void duvarKagidiKaydet(Depo& bordro, const std::string& yol) {
    if (!bordro.varMi("SabitBil.DB"))
        throw Hata("Sabit bilgiler tablosu (SabitBil.DB) bulunamadı: " +
                   bordro.dosyaYolu("SabitBil.DB").string());
    // Only the first row of SabitBil.DB is used. onayla runs only after kaydet, so a refused path
    // leaves the transaction unconfirmed.
    Depo::Islem islem(bordro, {"SabitBil.DB"});
    Imlec c(bordro, "SabitBil.DB");
    if (c.bosMu()) throw Hata("SabitBil.DB tablosunda kayıt yok; duvar kağıdı saklanamadı.");
    c.duzenle();
    try {
        // yazDenetle throws when the value does not fit the field. Any std::exception from it is
        // reported as the too-long path message.
        c.yazDenetle("DosyaYeri", Deger(yol));
    } catch (const std::exception&) {
        throw Hata("Resim dosyasının yolu 100 karakterden uzun, saklanamadı: " + yol +
                   "\rResmi daha kısa bir yoldaki bir klasöre koyup yeniden seçiniz.");
    }
    c.kaydet();
    islem.onayla();
}

}  // namespace qx
