/*
 * Detects and applies grade promotions on a personnel row and keeps the promotion rows of
 * TerfiBrd.DB. TerfiEdenleriBul works on any YazilirSatir. It flags the seniority and step dates
 * that fall due, applies the increases only when asked and allowed by Parametreler, and rebuilds
 * the four-part TerfiOzeti mark. The box functions take old and new degree, step and additional
 * indicator either from the row or from six typed boxes. terfiUygula checks them against the
 * indicator table and the start date. terfiSatirlariniYaz then writes one TerfiBrd.DB row per
 * month of terfiAylari in one transaction, and terfiSatirlariniSil deletes rows by code,
 * optionally narrowed by month and type.
 */
#include "shell/Terfi.h"

#include <cmath>

#include "foundation/Hata.h"
#include "shell/Kirp.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// First letter of the trimmed text, 0 when there is none.
char ilkHarf(const std::string& s) {
    // Blanks and tabs are skipped; only the first other character counts.
    for (char c : s)
        if (c != ' ' && c != '\t') return c;
    return 0;
}

}  // namespace

bool terfiVadesiGeldiMi(const Tarih& tarih, int ay) {
    // An empty date is never due.
    if (tarih.bos()) return false;
    const int onceki = ay == 1 ? 12 : ay - 1;
    // The window runs from the 15th of the previous month to the 14th of this one, in any year.
    // Example ay=1: 20 December and 10 January are due, 15 January is not.
    return (tarih.gun >= 15 && tarih.ay == onceki) || (tarih.gun <= 14 && tarih.ay == ay);
}

TerfiDurumu TerfiEdenleriBul(YazilirSatir& per, bool uygula, const Parametreler& p, int ay) {
    TerfiDurumu d;
    // Slots: 0 seniority, 1 step, 2 short month, 3 sick report. An empty slot adds nothing to the
    // summary.
    std::string dilim[4];
    // "E" is on the payroll, and "N" or "H" get only the Bordrosuz mark. Any other status ends
    // with an empty TerfiOzeti.
    const char harf = ilkHarf(per.metin("Durum"));
    if (harf == 'E') {
        const int64_t eskiKidem = per.tamsayi("Kidemi");
        // The old values are taken before any write, so the increases are measured against them.
        const double eskiGosterge = per.sayi("MuGosterge");

        if (terfiVadesiGeldiMi(per.tarih("KidTerTar"), ay)) {
            d.kidemVadeli = true;
            dilim[0] = terfi_isareti::Vadeli;
            // A KidemArt already above zero blocks a second increase. Example: Kidemi 12 becomes
            // 13, with KidemArt one step times KidemAyGos.
            if (p.KidemTerYap && eskiKidem < 25 && per.sayi("KidemArt") == 0 && uygula) {
                const int64_t yeni = eskiKidem + 1;
                per.yaz("Kidemi", Deger(yeni));
                per.yaz("KidemArt", Deger(static_cast<double>(yeni - eskiKidem) * p.KidemAyGos));
                d.kidemUygulandi = true;
            }
        }

        if (terfiVadesiGeldiMi(per.tarih("TerfiTar"), ay)) {
            d.kademeVadeli = true;
            dilim[1] = terfi_isareti::Vadeli;
            if (p.KademeTerYap && per.tamsayi("MaKademe") < 3 &&
                per.deger("GostergeArt").tamsayi() == 0 && uygula) {
                const int muDerece = static_cast<int>(per.tamsayi("MuDerece"));
                const int yeniKademe = static_cast<int>(per.tamsayi("MuKademe")) + 1;
                // Gosterge gives 0 or less for a degree and step that is not in the table. Then
                // nothing changes, and only the due mark remains.
                const double sonraki = p.Gosterge(muDerece, yeniKademe);
                if (sonraki > 0) {
                    per.yaz("MuKademe", Deger(int64_t{yeniKademe}));
                    per.yaz("MuGosterge", Deger(sonraki));
                    // Example: MuGosterge 1500 and a next step of 1550 store GostergeArt 50.
                    per.yaz("GostergeArt", Deger(sonraki - eskiGosterge));
                    // Salary and acquired rights on the same indicator: the salary follows.
                    if (per.sayi("MaGosterge") == eskiGosterge) {
                        per.yaz("MaKademe", Deger(int64_t{yeniKademe}));
                        per.yaz("MaGosterge", Deger(sonraki));
                    }
                    d.kademeUygulandi = true;
                }
            }
        }

        // Checked after any application, so a row that got, or already had, an increase shows
        // Verildi instead of Vadeli. This holds even when uygula is false.
        if (per.sayi("KidemArt") > 0) dilim[0] = terfi_isareti::Verildi;
        if (per.sayi("GostergeArt") > 0) dilim[1] = terfi_isareti::Verildi;
        // Fewer than 30 working days marks a short month, and any sick-report days add the report
        // mark.
        if (per.tamsayi("CalGun") < 30) dilim[2] = terfi_isareti::EksikAy;
        if (per.tamsayi("BuAykiRapor") > 0) dilim[3] = terfi_isareti::Rapor;
    } else if (harf == 'N' || harf == 'H') {
        dilim[0] = terfi_isareti::Bordrosuz;
    }
    // None of the marks is a blank, so joining needs no trimming.
    per.yaz("TerfiOzeti", Deger(dilim[0] + dilim[1] + dilim[2] + dilim[3]));
    return d;
}

// ---- Promotion rows ---------------------------------------------------------------

TerfiKutulari terfiKutulariniDoldur(const Satir& per, TerfiTuru tur) {
    // A salary promotion starts from the Ma columns, the others from the Mu columns. The proposal
    // is one step up in the same degree, with the additional indicator unchanged.
    const bool maas = tur == TerfiTuru::Maas;
    TerfiKutulari k;
    k.eskiDer = static_cast<int>(per.tamsayi(maas ? "MaDerece" : "MuDerece"));
    k.eskiKad = static_cast<int>(per.tamsayi(maas ? "MaKademe" : "MuKademe"));
    k.eskiEkGos = per.sayi(maas ? "MaEkGosterge" : "MuEkGosterge");
    k.yeniDer = k.eskiDer;
    k.yeniKad = k.eskiKad + 1;
    k.yeniEkGos = k.eskiEkGos;
    return k;
}

const char* terfiBasligi(TerfiTuru tur) {
    switch (tur) {
        case TerfiTuru::Maas:
            return "Maaş Terfisine Ait  Bilgiler";
        case TerfiTuru::Emekli:
            return "Emekli Terfisine Ait  Bilgiler";
        case TerfiTuru::Normal:
            break;
    }
    // Normal and any value not named above share the normal caption.
    return "Normal Terfisine Ait  Bilgiler";
}

std::vector<TerfiAyi> terfiAylari(const Tarih& baslangic, int seciliAy, int seciliYil) {
    std::vector<TerfiAyi> out;
    // An invalid start gives no months.
    if (!baslangic.gecerli()) return out;
    int m = baslangic.ay;
    if (baslangic.gun > 14) ++m;  // may become 13
    // When the start lies in an earlier year, months past 12 stand for this year's months.
    const int son = baslangic.yil < seciliYil ? seciliAy + 12 : seciliAy;
    // Example: start 20.12 of the year before, selected month 3: m=13, son=15, giving MA 1, ME 2,
    // ME 3. A start after the selected month gives no months.
    for (int i = m; i <= son; ++i) out.push_back({i == m ? "MA" : "ME", i > 12 ? i - 12 : i});
    return out;
}

HaritaSatir terfiSatiri(const Satir& per, TerfiTuru tur, const TerfiKutulari& k,
                        const TerfiAyi& ay) {
    HaritaSatir r;
    // A salary promotion takes the pension pair from the row's current Mu values, a pension
    // promotion takes the salary pair from the current Ma values, and a normal one takes both from
    // the boxes. The additional indicators always come from the boxes.
    r.yaz("Kodu", Deger(per.tamsayi("PerKodu")));
    r.yaz("TerfiTuru", Deger(ay.kod));
    r.yaz("Ay", Deger(ay.ay));
    const Deger maDer(per.tamsayi("MaDerece")), maKad(per.tamsayi("MaKademe"));
    const Deger muDer(per.tamsayi("MuDerece")), muKad(per.tamsayi("MuKademe"));
    const bool emekli = tur == TerfiTuru::Emekli, maas = tur == TerfiTuru::Maas;
    // A salary promotion leaves the pension grade where the person stands, a pension
    // promotion the salary grade.
    r.yaz("EskiDer", emekli ? maDer : Deger(k.eskiDer));
    r.yaz("EskiKad", emekli ? maKad : Deger(k.eskiKad));
    r.yaz("EskiEkGos", Deger(k.eskiEkGos));
    r.yaz("EEmDer", maas ? muDer : Deger(k.eskiDer));
    r.yaz("EEmKad", maas ? muKad : Deger(k.eskiKad));
    r.yaz("YeniDer", emekli ? maDer : Deger(k.yeniDer));
    r.yaz("YeniKad", emekli ? maKad : Deger(k.yeniKad));
    r.yaz("YeniEkGos", Deger(k.yeniEkGos));
    r.yaz("YEmDer", maas ? muDer : Deger(k.yeniDer));
    r.yaz("YEmKad", maas ? muKad : Deger(k.yeniKad));
    return r;
}

std::vector<TerfiAyi> terfiSatirlariniYaz(Depo& veri, const Satir& per, TerfiTuru tur,
                                          const TerfiKutulari& k, const Tarih& baslangic,
                                          int seciliAy, int seciliYil) {
    if (!baslangic.gecerli()) throw Hata("Terfinin başlangıç tarihi geçerli bir tarih değil.");
    if (!veri.varMi("TerfiBrd.DB"))
        throw Hata("Terfi bilgileri tablosu (TerfiBrd.DB) bulunamadı: " +
                   veri.dosyaYolu("TerfiBrd.DB").string());
    const auto aylar = terfiAylari(baslangic, seciliAy, seciliYil);
    // With no months nothing is written and no transaction is opened.
    if (aylar.empty()) return aylar;

    const int64_t kodu = per.tamsayi("PerKodu");
    Depo::Islem islem(veri, {"TerfiBrd.DB"});
    Imlec c(veri, "TerfiBrd.DB");
    for (const auto& ay : aylar) {
        // The filter is re-set for each month by code, type and month. An existing row is edited,
        // otherwise one is appended, so a repeated run overwrites instead of duplicating.
        c.filtreKoy("Kodu = " + std::to_string(kodu) + " And TerfiTuru = " + filtreMetni(ay.kod) +
                    " And Ay = " + std::to_string(ay.ay));
        if (c.bosMu())
            c.ekle();
        else
            c.duzenle();
        const HaritaSatir r = terfiSatiri(per, tur, k, ay);
        for (const auto& [ad, deger] : r.alanlar()) c.yaz(ad, deger);
        c.kaydet();
    }
    islem.onayla();
    return aylar;
}

// ---- Checks of the boxes and deleting rows ------------------------------------------

namespace {

double kutuSayisi(const std::string& metin, const char* ad, bool tamsayi) {
    // Empty, partly numeric ("12a": 3 of 4 characters read), infinite or negative text is refused.
    // A decimal comma is read like a point.
    std::string m = kirp(metin);
    if (m.empty())
        throw Hata(std::string("\"") + ad + "\" kutusu boş; bir sayı yazınız.");
    for (char& c : m)
        if (c == ',') c = '.';
    std::size_t n = 0;
    double d = 0;
    try {
        d = std::stod(m, &n);
    } catch (...) {
        // stod throws on unreadable or out-of-range text, and n=0 sends that case into the same
        // refusal below.
        n = 0;
    }
    if (n != m.size() || !std::isfinite(d) || d < 0)
        throw Hata(std::string("\"") + ad + "\" kutusundaki \"" + kirp(metin) +
                   "\" bir sayı değil.");
    // Example: "3,5" in a step box is refused, and in an indicator box it is 3.5.
    if (tamsayi && d != std::floor(d))
        throw Hata(std::string("\"") + ad + "\" kutusuna tam sayı yazınız: \"" + kirp(metin) +
                   "\"");
    return d;
}

}  // namespace

TerfiKutulari terfiKutulariniCoz(const std::array<std::string, 6>& m) {
    TerfiKutulari k;
    // Box order: old degree, old step, old additional indicator, new degree, new step, new
    // additional indicator.
    k.eskiDer = static_cast<int>(kutuSayisi(m[0], kTerfiKutuAdlari[0], true));
    k.eskiKad = static_cast<int>(kutuSayisi(m[1], kTerfiKutuAdlari[1], true));
    k.eskiEkGos = kutuSayisi(m[2], kTerfiKutuAdlari[2], false);
    k.yeniDer = static_cast<int>(kutuSayisi(m[3], kTerfiKutuAdlari[3], true));
    k.yeniKad = static_cast<int>(kutuSayisi(m[4], kTerfiKutuAdlari[4], true));
    k.yeniEkGos = kutuSayisi(m[5], kTerfiKutuAdlari[5], false);
    return k;
}

TerfiKutulari terfiKutulariniDoldur(const Satir& per, TerfiTuru tur, const Parametreler& p) {
    TerfiKutulari k = terfiKutulariniDoldur(per, tur);
    // When the proposed step has no indicator, for example at the top of a degree, the new step
    // falls back to the old one.
    if (p.Gosterge(k.yeniDer, k.yeniKad) <= 0) k.yeniKad = k.eskiKad;
    return k;
}

std::vector<TerfiAyi> terfiUygula(Depo& veri, const Satir& per, TerfiTuru tur,
                                  const TerfiKutulari& k, const Tarih& baslangic, int seciliAy,
                                  int seciliYil, const Parametreler& p) {
    auto denetle = [&p](int der, int kad, const char* hangisi) {
        if (p.Gosterge(der, kad) <= 0)
            throw Hata(std::string("Gösterge tablosunda ") + std::to_string(der) + ". derece " +
                       std::to_string(kad) + ". kademe yok (" + hangisi +
                       "); derece ve kademeyi düzeltiniz.");
    };
    // Both pairs are checked before the date, so an unknown grade is reported first.
    denetle(k.eskiDer, k.eskiKad, "eski derece ve kademe");
    denetle(k.yeniDer, k.yeniKad, "yeni derece ve kademe");
    if (!baslangic.gecerli()) throw Hata("Terfinin başlangıç tarihi geçerli bir tarih değil.");
    // A start from the 15th of December on counts from January, which is still this year.
    const bool aralikSonu = baslangic.yil == seciliYil - 1 && baslangic.ay == 12 && baslangic.gun > 14;
    if (baslangic.yil < seciliYil && !aralikSonu)
        throw Hata("Terfinin başlangıç tarihi (" + baslangic.noktali() + ") bordro yılından (" +
                   std::to_string(seciliYil) +
                   ") önce. Terfi satırları yalnız bu yılın aylarına yazılır; başlangıç olarak "
                   "15.12." + std::to_string(seciliYil - 1) + " ya da sonrasını yazınız.");
    return terfiSatirlariniYaz(veri, per, tur, k, baslangic, seciliAy, seciliYil);
}

std::size_t terfiSatirlariniSil(Depo& veri, int64_t perKodu, std::optional<int> ay,
                                const std::optional<std::string>& kod) {
    if (!veri.varMi("TerfiBrd.DB"))
        throw Hata("Terfi bilgileri tablosu (TerfiBrd.DB) bulunamadı: " +
                   veri.dosyaYolu("TerfiBrd.DB").string());
    // Out-of-range months throw before anything is deleted. Without a month or a type, all of the
    // person's rows of the other criteria are deleted.
    if (ay && (*ay < 1 || *ay > 12)) throw Hata("Ay 1 ile 12 arasında olmalı: " + std::to_string(*ay));
    std::string sql = "DELETE FROM \"TerfiBrd.DB\" WHERE Kodu = :K";
    // Values are bound as parameters, never pasted into the SQL text.
    SqlParametreleri prm{{":K", Deger(perKodu)}};
    if (ay) {
        sql += " AND Ay = :A";
        prm[":A"] = Deger(*ay);
    }
    if (kod) {
        sql += " AND TerfiTuru = :T";
        prm[":T"] = Deger(*kod);
    }
    Depo::Islem islem(veri, {"TerfiBrd.DB"});
    const int n = veri.calistir(sql, prm);
    islem.onayla();
    // The count of deleted rows; zero when none matched, which is not an error.
    return static_cast<std::size_t>(n);
}

}  // namespace qx
