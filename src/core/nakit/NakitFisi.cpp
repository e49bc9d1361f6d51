/*
 * Stores cash vouchers and their lines in two tables of a Depo and keeps a voucher's computed
 * lines in step. Header fields are driven by the kAlanlar and kDigerAlanlar tables. Each entry
 * gives a column name, the NakitFisi member it fills and a Kip that decides how typed text is
 * normalised, so reading, editing and the Enter order share one list. Lines are read with one
 * column list and one sort order, appended through an Imlec and changed by rowid with a
 * parameterised UPDATE. nakitFisiHesapla works on the standing lines that nakitFisiniAc inserts,
 * and skips any position that has no line.
 */
#include "nakit/NakitFisi.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include <SQLiteCpp/Database.h>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Tarih.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// How typed text becomes stored text in nakitFisiAlanMetni: Buyuk, Ad and Unvan go through
// HarfDuzenle with "B", "KB" and "K", and Tarih goes through TarihMetniDuzenle. Tutar and Oran are
// parsed as numbers by nakitFisiAlaniYaz; Aynen is kept as typed.
enum class Kip { Buyuk, Ad, Unvan, Aynen, Tarih, Tutar, Oran };

// ad is both the column name and the name callers use; uye lets nakitFisiOku fill every text
// member with one loop.
struct Alan {
    const char* ad;
    std::string NakitFisi::*uye;  // nullptr: a number, a date or a code level
    Kip kip;
};

using F = NakitFisi;
// The screen's order; Enter goes round it.
const Alan kAlanlar[] = {
    {"SaymanlikKodu", &F::SaymanlikKodu, Kip::Buyuk},
    {"SaymanlikAdi", &F::SaymanlikAdi, Kip::Buyuk},
    {"KurK1", nullptr, Kip::Buyuk},
    {"KurK2", nullptr, Kip::Buyuk},
    {"KurK3", nullptr, Kip::Buyuk},
    {"KurK4", nullptr, Kip::Buyuk},
    {"KurumAdi", &F::KurumAdi, Kip::Buyuk},
    {"BirimKodu", &F::BirimKodu, Kip::Buyuk},
    {"BirimAdi", &F::BirimAdi, Kip::Buyuk},
    {"AdiSoyAdi", &F::AdiSoyAdi, Kip::Ad},
    {"TCVergiNo", &F::TCVergiNo, Kip::Aynen},
    {"BankaSubeAdi", &F::BankaSubeAdi, Kip::Buyuk},
    {"BankaHesNo", &F::BankaHesNo, Kip::Aynen},
    {"VergiDairesi", &F::VergiDairesi, Kip::Buyuk},
    {"TahakMem", &F::TahakMem, Kip::Ad},
    {"TahakMemGor", &F::TahakMemGor, Kip::Unvan},
    {"VerileEmriNo", &F::VerileEmriNo, Kip::Aynen},
    {"GondermeEmriNo", &F::GondermeEmriNo, Kip::Aynen},
    {"TeMemur", &F::TeMemur, Kip::Ad},
    {"TeSef", &F::TeSef, Kip::Ad},
    {"TeMudurYrd", &F::TeMudurYrd, Kip::Ad},
    {"OdEsBeTuru", &F::OdEsBeTuru, Kip::Aynen},
    {"OdEsBeTarihi", nullptr, Kip::Tarih},
    {"OdEsBeNosu", &F::OdEsBeNosu, Kip::Aynen},
    {"OdEsBeTutari", nullptr, Kip::Tutar},
    {"Aciklama", &F::Aciklama, Kip::Aynen},
    {"ButceDaireBas", &F::ButceDaireBas, Kip::Ad},
    {"ButceDaireBasGor", &F::ButceDaireBasGor, Kip::Unvan},
    {"ItaAmiri", &F::ItaAmiri, Kip::Ad},
    {"ItaAmiriGor", &F::ItaAmiriGor, Kip::Unvan},
    {"Sayman", &F::Sayman, Kip::Ad},
    {"SaymanGor", &F::SaymanGor, Kip::Unvan},
};
// Outside the Enter ring.
const Alan kDigerAlanlar[] = {
    {"NakitAdi", &F::NakitAdi, Kip::Unvan},
    {"DamgaVer", nullptr, Kip::Oran},
};

// Linear search of the ring first, then of the fields outside it; returns nullptr for an unknown
// name.
const Alan* alanBul(std::string_view ad) {
    for (const Alan& a : kAlanlar)
        if (adEsitMi(a.ad, ad)) return &a;
    for (const Alan& a : kDigerAlanlar)
        if (adEsitMi(a.ad, ad)) return &a;
    return nullptr;
}

// Same lookup, but an unknown name is an error naming it.
const Alan& alanAl(std::string_view ad) {
    const Alan* a = alanBul(ad);
    if (!a) throw Hata("Nakit fişinde \"" + std::string(ad) + "\" alanı yok.");
    return *a;
}

std::string noMetni(int64_t no) { return std::to_string(no); }

// Opens the voucher's header row and fails when there is none. Several callers discard the cursor
// and use the call only as an existence check before they write.
std::unique_ptr<Imlec> fisImleci(Depo& nakit, int64_t no) {
    auto c = std::make_unique<Imlec>(nakit, kNakitTurDosyasi, "NakitNo = " + noMetni(no));
    if (c->bosMu()) throw Hata(noMetni(no) + " numaralı nakit fişi yok.");
    return c;
}

// rowid is read as Kimlik, so a line can still be addressed after its key columns change.
constexpr const char* kSatirSutunlari =
    "rowid AS Kimlik, NakitNo, SiraNo, HesapNo, KurK1, KurK2, KurK3, KurK4, KurK5, FonK1, FonK2, "
    "FonK3, FonK4, FonK5, EkoK1, EkoK2, EkoK3, EkoK4, EkoK5, FinansKodu, Borc, Alacak, "
    "BorcAlacTuru, DamgaKes, GidYanEkle, GelYanEkle, YanKisGos, KesTopGos";
// rowid comes last, so lines with equal keys still come back in a fixed order.
constexpr const char* kSatirSirasi =
    " ORDER BY SiraNo, HesapNo COLLATE TR, BorcAlacTuru COLLATE TR, EkoK1 COLLATE TR, "
    "EkoK2 COLLATE TR, EkoK3 COLLATE TR, EkoK4 COLLATE TR, EkoK5 COLLATE TR, rowid";

// kosul is pasted into the SQL as text, and its values come from p. Callers pass only ":n" or ":k"
// conditions. The five levels of each code kind are read by built names such as KurK1 to KurK5.
std::vector<NakitFisSatiri> satirlariOku(Depo& nakit, const std::string& kosul,
                                         const SqlParametreleri& p) {
    const SorguSonucu s = nakit.sorgu(std::string("SELECT ") + kSatirSutunlari +
                                          " FROM \"NakitBil.DB\" WHERE " + kosul + kSatirSirasi,
                                      p);
    std::vector<NakitFisSatiri> v;
    for (std::size_t i = 0; i < s.satirlar.size(); ++i) {
        const auto d = [&](const char* ad) { return s.deger(i, ad); };
        NakitFisSatiri r;
        r.Kimlik = d("Kimlik").tamsayi();
        r.NakitNo = d("NakitNo").tamsayi();
        r.SiraNo = static_cast<int>(d("SiraNo").tamsayi());
        r.HesapNo = d("HesapNo").metin();
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k + 1);
            r.KurK[k] = s.deger(i, "KurK" + n).metin();
            r.FonK[k] = s.deger(i, "FonK" + n).metin();
            r.EkoK[k] = s.deger(i, "EkoK" + n).metin();
        }
        r.FinansKodu = d("FinansKodu").metin();
        r.Borc = d("Borc").sayi();
        r.Alacak = d("Alacak").sayi();
        r.BorcAlacTuru = d("BorcAlacTuru").metin();
        r.DamgaKes = d("DamgaKes").mantiksal();
        r.GidYanEkle = d("GidYanEkle").mantiksal();
        r.GelYanEkle = d("GelYanEkle").mantiksal();
        r.YanKisGos = d("YanKisGos").mantiksal();
        r.KesTopGos = d("KesTopGos").mantiksal();
        v.push_back(std::move(r));
    }
    return v;
}

// Throws when the rowid does not exist; nakitSatiriSil uses it only for that check.
NakitFisSatiri satirOku(Depo& nakit, int64_t kimlik) {
    auto v = satirlariOku(nakit, "rowid = :k", {{":k", Deger(kimlik)}});
    if (v.empty()) throw Hata("Nakit fişinde " + noMetni(kimlik) + " kimlikli satır yok.");
    return std::move(v.front());
}

// A key violation is recognised by the words in the exception text, so it depends on how the
// database words that message.
bool anahtarIhlali(const std::exception& e) {
    const std::string m = e.what();
    return m.find("UNIQUE") != std::string::npos || m.find("PRIMARY KEY") != std::string::npos;
}

// For example, satirAdi(20, "Damga Vergisi") gives `20. sıradaki "Damga Vergisi" satırı`.
std::string satirAdi(int siraNo, const std::string& metin) {
    return std::to_string(siraNo) + ". sıradaki \"" + metin + "\" satırı";
}

// Appends a line field by field; text longer than its column is refused.
int64_t satirYaz(Depo& nakit, const NakitFisSatiri& r) {
    // The cursor is filtered to this voucher. Text columns go through yazDenetle, while numbers
    // and flags are written with yaz.
    Imlec c(nakit, kNakitFisBilDosyasi, "NakitNo = " + noMetni(r.NakitNo));
    c.ekle();
    c.yaz("NakitNo", Deger(r.NakitNo));
    c.yazDenetle("SiraNo", Deger(static_cast<int64_t>(r.SiraNo)));
    c.yazDenetle("HesapNo", r.HesapNo);
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        c.yazDenetle("KurK" + n, r.KurK[k]);
        c.yazDenetle("FonK" + n, r.FonK[k]);
        c.yazDenetle("EkoK" + n, r.EkoK[k]);
    }
    c.yazDenetle("FinansKodu", r.FinansKodu);
    c.yaz("Borc", r.Borc);
    c.yaz("Alacak", r.Alacak);
    c.yazDenetle("BorcAlacTuru", r.BorcAlacTuru);
    c.yaz("DamgaKes", r.DamgaKes);
    c.yaz("GidYanEkle", r.GidYanEkle);
    c.yaz("GelYanEkle", r.GelYanEkle);
    c.yaz("YanKisGos", r.YanKisGos);
    c.yaz("KesTopGos", r.KesTopGos);
    try {
        c.kaydet();
    } catch (const Hata& e) {
        // A database key violation and an error whose text contains "Aynı anahtar" both become one
        // message naming the line; any other error is rethrown unchanged.
        if (anahtarIhlali(e) || std::string(e.what()).find("Aynı anahtar") != std::string::npos)
            throw Hata(satirAdi(r.SiraNo, r.BorcAlacTuru) +
                       " bu fişte aynı hesap ve kodlarla zaten var; eklenmedi.");
        throw;
    }
    // The rowid of this insert, read from the shared connection; nothing may insert between kaydet
    // and this call.
    return nakit.baglanti().getLastInsertRowid();
}

// Sets columns of one line by its rowid.
void satirGuncelle(Depo& nakit, int64_t kimlik, const std::vector<std::pair<std::string, Deger>>& d,
                   const std::string& satirTanimi) {
    // An empty change list runs no statement.
    if (d.empty()) return;
    std::string sql = "UPDATE \"NakitBil.DB\" SET ";
    SqlParametreleri p{{":k", Deger(kimlik)}};
    // Column names are quoted text and values are numbered placeholders. For example, {{"Borc",
    // x}, {"DamgaKes", true}} gives `UPDATE "NakitBil.DB" SET "Borc" = :p0, "DamgaKes" = :p1 WHERE
    // rowid = :k`. The names come only from fixed literals in nakitSatiriDuzelt.
    for (std::size_t i = 0; i < d.size(); ++i) {
        const std::string ad = ":p" + std::to_string(i);
        sql += (i ? ", \"" : "\"") + d[i].first + "\" = " + ad;
        p[ad] = d[i].second;
    }
    try {
        nakit.calistir(sql + " WHERE rowid = :k", p);
    } catch (const Hata& e) {
        if (anahtarIhlali(e))
            throw Hata(satirTanimi +
                       ": bu fişte aynı sıra, hesap, metin ve kodlarla başka bir satır var; "
                       "değiştirilmedi.");
        throw;
    }
}

}  // namespace

void nakitTablolariniHazirla(Depo& nakit) {
    // Each of the two tables is handled on its own, so one that exists is kept while the other is
    // created.
    for (const TabloTanimi* t : {&NakitTurTablosu(), &NakitFisBilTablosu()})
        if (!nakit.tabloluMu(t->dosyaAdi)) {
            // A file left without its table by an interrupted start is taken over.
            if (nakit.varMi(t->dosyaAdi)) {
                // The file is closed in the store before it is removed, then recreated from its
                // definition.
                nakit.kapat(t->dosyaAdi);
                fs::remove(nakit.dosyaYolu(t->dosyaAdi));
            }
            nakit.olustur(*t);
        }
}

// The Depo here is local and serves only to prepare the tables; callers open their own on the
// returned path.
fs::path nakitKlasoruHazirla(const Klasorler& k) {
    const fs::path yol = k.nakitKlasoruOlustur();
    Depo nakit(yol);
    nakitTablolariniHazirla(nakit);
    return yol;
}

fs::path nakitKlasoruBul(const Klasorler& k) {
    const fs::path yol = k.nakitKlasoru();
    // The error_code form makes an unreadable path count as missing instead of throwing a
    // filesystem error.
    std::error_code ec;
    if (!fs::is_directory(yol, ec))
        throw Hata("Nakit fişi klasörü bulunamadı: " + yol.string() +
                   " (QXNakit ilk açılışında oluşturur).");
    Depo nakit(yol);
    for (const char* t : {kNakitTurDosyasi, kNakitFisBilDosyasi})
        if (!nakit.tabloluMu(t))
            throw Hata("Nakit fişi tablosu bulunamadı: " + (yol / t).string() +
                       " (QXNakit ilk açılışında oluşturur).");
    return yol;
}

std::vector<NakitFisiOzeti> nakitFisleri(Depo& nakit) {
    // Every voucher, ordered by name and then by number, with only the two columns the list shows.
    const SorguSonucu s = nakit.sec(kNakitTurDosyasi, "", {"NakitNo", "NakitAdi"},
                                    "NakitAdi, NakitNo");
    std::vector<NakitFisiOzeti> v;
    for (const auto& r : s.satirlar) v.push_back({r[0].tamsayi(), r[1].metin()});
    return v;
}

int64_t nakitFisiEkle(Depo& nakit, std::string_view ad) {
    // The name is normalised as the NakitAdi field (Kip::Unvan), and the result must not be empty.
    // New vouchers start with the default stamp rate and automatic computation off.
    const std::string metin = nakitFisiAlanMetni("NakitAdi", ad);
    if (metin.empty()) throw Hata("Nakit fişinin adı boş olamaz.");
    Imlec c(nakit, kNakitTurDosyasi);
    c.ekle();
    c.yazDenetle("NakitAdi", metin);
    c.yaz("DamgaVer", kVarsayilanDamgaOrani);
    c.yaz("HesOtoYap", false);
    c.kaydet();
    // The number is read back from the cursor after kaydet, because the store assigns it.
    return c.deger("NakitNo").tamsayi();
}

// String members come through the field table, including NakitAdi. The four code levels, the date,
// the amount, the flag and the rate have no member pointer and are read one by one.
NakitFisi nakitFisiOku(Depo& nakit, int64_t no) {
    const auto c = fisImleci(nakit, no);
    NakitFisi f;
    f.NakitNo = no;
    const auto oku = [&](const Alan& a) {
        if (a.uye) f.*a.uye = c->deger(a.ad).metin();
    };
    for (const Alan& a : kAlanlar) oku(a);
    for (const Alan& a : kDigerAlanlar) oku(a);
    for (std::size_t k = 0; k < 4; ++k) f.KurK[k] = c->deger("KurK" + std::to_string(k + 1)).metin();
    const Tarih t = c->deger("OdEsBeTarihi").tarih();
    // The stored date is handed out as dotted text, for example "05.03.2024".
    f.OdEsBeTarihi = t.noktali();
    f.OdEsBeTutari = c->deger("OdEsBeTutari").sayi();
    f.HesOtoYap = c->deger("HesOtoYap").mantiksal();
    f.DamgaVer = c->deger("DamgaVer").sayi();
    return f;
}

int64_t nakitFisiBul(Depo& nakit, std::string_view aranan) {
    const auto fisler = nakitFisleri(nakit);
    bool sayi = !aranan.empty();
    for (char ch : aranan) sayi = sayi && ch >= '0' && ch <= '9';
    // Digits-only input of at most nine digits is first tried as a number, so stoll cannot
    // overflow. If no voucher has that number, the input is compared as a name. For example, "12"
    // with no voucher 12 finds a voucher named "12".
    if (sayi && aranan.size() < 10) {
        const int64_t no = std::stoll(std::string(aranan));
        for (const auto& f : fisler)
            if (f.NakitNo == no) return no;
    }
    // Names are compared as the list stores them: capitalised, blanks at the end dropped.
    const std::string ad = HarfDuzenle(aranan, "B", kNakitHarfDuzenleUzunlugu);
    std::vector<int64_t> bulunan;
    for (const auto& f : fisler)
        if (HarfDuzenle(f.NakitAdi, "B", kNakitHarfDuzenleUzunlugu) == ad)
            bulunan.push_back(f.NakitNo);
    // One match is the answer. None or several are errors, and several are counted in the message
    // so the user gives the number instead.
    if (bulunan.size() == 1) return bulunan.front();
    if (bulunan.empty())
        throw Hata("\"" + std::string(aranan) + "\" adlı ya da numaralı nakit fişi yok.");
    throw Hata("\"" + std::string(aranan) + "\" adlı " + std::to_string(bulunan.size()) +
               " nakit fişi var; fişi numarasıyla veriniz.");
}

void nakitFisiSil(Depo& nakit, int64_t no) {
    // The existence check runs before the transaction; the lines go before the header. Both
    // deletes take effect only through onayla.
    fisImleci(nakit, no);
    Depo::Islem islem(nakit, {kNakitTurDosyasi, kNakitFisBilDosyasi});
    nakit.calistir("DELETE FROM \"NakitBil.DB\" WHERE NakitNo = :n", {{":n", Deger(no)}});
    nakit.calistir("DELETE FROM \"NakitTur.DB\" WHERE NakitNo = :n", {{":n", Deger(no)}});
    islem.onayla();
}

const std::vector<const char*>& nakitFisiAlanAdlari() {
    // Built once from kAlanlar alone, so NakitAdi and DamgaVer stay out of the Enter ring.
    static const std::vector<const char*> v = [] {
        std::vector<const char*> r;
        for (const Alan& a : kAlanlar) r.push_back(a.ad);
        return r;
    }();
    return v;
}

std::string nakitFisiAlanMetni(std::string_view alan, std::string_view metin) {
    switch (alanAl(alan).kip) {
        case Kip::Buyuk:
            return HarfDuzenle(metin, "B", kNakitHarfDuzenleUzunlugu);
        case Kip::Ad:
            return HarfDuzenle(metin, "KB", kNakitHarfDuzenleUzunlugu);
        case Kip::Unvan:
            return HarfDuzenle(metin, "K", kNakitHarfDuzenleUzunlugu);
        case Kip::Tarih:
            // An empty date stays empty; otherwise it is normalised by TarihMetniDuzenle.
            return metin.empty() ? std::string() : TarihMetniDuzenle(metin);
        default:
            // Aynen, Tutar and Oran come back as typed; numbers are parsed only when stored.
            return std::string(metin);
    }
}

std::string nakitFisiAlaniYaz(Depo& nakit, int64_t no, std::string_view alan,
                              std::string_view metin) {
    const Alan& a = alanAl(alan);
    auto c = fisImleci(nakit, no);
    // Order: look up the field, open the voucher, enter edit mode, normalise the text, write it by
    // kind, save, then report what was stored.
    c->duzenle();
    std::string yazilan = nakitFisiAlanMetni(a.ad, metin);
    switch (a.kip) {
        case Kip::Tarih: {
            // An empty result from non-empty input means the text was not a date. Empty input
            // clears the date and stores a null.
            if (yazilan.empty() && !metin.empty())
                throw Hata("Ödemeye esas belgenin tarihi geçerli bir tarih değil: \"" +
                           std::string(metin) + "\"");
            const auto t = Tarih::noktaliCoz(yazilan);
            c->yaz(a.ad, t ? Deger(*t) : Deger());
            break;
        }
        case Kip::Tutar:
        case Kip::Oran: {
            // The raw text is parsed, not the normalised one. A negative amount is accepted, but a
            // negative rate is refused.
            const auto x = yazilanTutar(metin);
            const char* ad = a.kip == Kip::Oran ? "Damga Vergisi Oranı(Binde)" : "Ödemeye esas belgenin tutarı";
            if (!x) throw Hata(std::string(ad) + " bir sayı olmalı: \"" + std::string(metin) + "\"");
            if (a.kip == Kip::Oran && *x < 0)
                throw Hata(std::string(ad) + " eksi olamaz: \"" + std::string(metin) + "\"");
            c->yaz(a.ad, *x);
            // Told back as the clerk writes it: "7,5" and "4.860,25".
            yazilan = SayiBicimle(a.kip == Kip::Oran ? "0.##" : "#,##0.00", *x);
            break;
        }
        default:
            // The voucher name may not be blanked here either, matching nakitFisiEkle; other texts
            // may be emptied.
            if (adEsitMi(a.ad, "NakitAdi") && yazilan.empty())
                throw Hata("Nakit fişinin adı boş olamaz.");
            c->yazDenetle(a.ad, yazilan);
    }
    c->kaydet();
    return yazilan;
}

std::vector<NakitFisSatiri> nakitFisSatirlari(Depo& nakit, int64_t no) {
    return satirlariOku(nakit, "NakitNo = :n", {{":n", Deger(no)}});
}

// A voucher that already has lines is left alone and false is returned. Otherwise the six lines
// are written in one transaction, and a duplicate key raised by satirYaz leaves it uncommitted.
bool nakitFisiniAc(Depo& nakit, int64_t no) {
    fisImleci(nakit, no);
    if (!nakitFisSatirlari(nakit, no).empty()) return false;
    struct Sabit {
        int sira;
        const char* hesap;
        const char* metin;
        bool damga, gid, gel;
    };
    const Sabit sabitler[] = {
        {1, "", "...", true, true, true},
        {kDamgaSirasi, "602", "Damga Vergisi", false, true, true},
        {kOdenecekSirasi, "103", "Verilen Gönderme Emirleri Hesabı", false, false, false},
        {kGiderYansitmaSirasi, "705", "Gider Yansıtma Hesabı", false, false, false},
        {kGelirYansitmaSirasi, "605", "Gelir Yansıtma Hesabı", false, false, false},
        {kDamgaGeliriSirasi, "600", "Damga Vergisi", false, false, false},
    };
    Depo::Islem islem(nakit, {kNakitFisBilDosyasi});
    for (const Sabit& s : sabitler) {
        NakitFisSatiri r;
        r.NakitNo = no;
        r.SiraNo = s.sira;
        r.HesapNo = s.hesap;
        r.BorcAlacTuru = s.metin;
        r.DamgaKes = s.damga;
        r.GidYanEkle = s.gid;
        r.GelYanEkle = s.gel;
        satirYaz(nakit, r);
    }
    islem.onayla();
    return true;
}

int64_t nakitSatiriEkle(Depo& nakit, int64_t no, int siraNo, std::string_view metin) {
    fisImleci(nakit, no);
    NakitFisSatiri r;
    r.NakitNo = no;
    r.SiraNo = siraNo;
    r.BorcAlacTuru = HarfDuzenle(metin, "K", kNakitHarfDuzenleUzunlugu);
    // Only budget lines join the reflections. For example, siraNo 5 sets both flags and 150 sets
    // neither; stamp duty is off either way.
    r.GidYanEkle = r.GelYanEkle = siraNo < kOdenecekSirasi;
    return satirYaz(nakit, r);
}

int64_t yansitmayaKopyala(Depo& nakit, int64_t kimlik) {
    // A missing rowid throws before any check.
    const NakitFisSatiri s = satirOku(nakit, kimlik);
    // Only a budget line has a place in the reflection part (101-199).
    if (s.SiraNo >= kOdenecekSirasi)
        throw Hata(satirAdi(s.SiraNo, s.BorcAlacTuru) +
                   " bütçe kısmında değil; yansıtma kısmına yalnız 100'den küçük sıradaki "
                   "satırlar gösterilir.");
    NakitFisSatiri r;
    r.NakitNo = s.NakitNo;
    // For example, a budget line at 7 with text "Kira" gets its copy at 107 with the same debit
    // and credit, no account and all flags off. A copy that already exists fails in satirYaz.
    r.SiraNo = s.SiraNo + kYansitmaFarki;
    // No account: the reflection part has accounts of its own, which the clerk types.
    r.BorcAlacTuru = s.BorcAlacTuru;
    r.Borc = s.Borc;
    r.Alacak = s.Alacak;
    return satirYaz(nakit, r);
}

void nakitSatiriDuzelt(Depo& nakit, int64_t kimlik, const NakitSatirDuzeltmesi& d) {
    // Only the fields present in d are collected, and every check runs before the single UPDATE,
    // so one bad field leaves the line unchanged.
    const NakitFisSatiri s = satirOku(nakit, kimlik);
    const std::string tanim = satirAdi(s.SiraNo, s.BorcAlacTuru);
    const TabloTanimi& sema = nakit.sema(kNakitFisBilDosyasi);
    std::vector<std::pair<std::string, Deger>> v;
    const auto metin = [&](const std::string& ad, const std::optional<std::string>& m) {
        if (!m) return;
        const AlanTanimi* a = sema.alan(ad);
        // Length is counted with karakterSayisi against the column size from the schema. A column
        // without a size, or one not found in the schema, is not checked.
        if (a && a->boyut > 0 && karakterSayisi(*m) > static_cast<std::size_t>(a->boyut))
            throw Hata(tanim + ": \"" + *m + "\" " + ad + " sütununa sığmıyor (en çok " +
                       std::to_string(a->boyut) + " karakter).");
        v.emplace_back(ad, Deger(*m));
    };
    const auto tutar = [&](const char* ad, const std::optional<double>& x) {
        if (!x) return;
        // NaN and infinities are refused; any finite amount, negative included, is accepted.
        if (!std::isfinite(*x)) throw Hata(tanim + ": " + ad + " bir tutar olmalı.");
        v.emplace_back(ad, Deger(*x));
    };
    if (d.SiraNo) {
        // For example, 0 and 40000 are refused and 32767 is accepted.
        if (*d.SiraNo < 1 || *d.SiraNo > 32767)
            throw Hata(tanim + ": sıra numarası 1 ile 32767 arasında olmalı.");
        v.emplace_back("SiraNo", Deger(static_cast<int64_t>(*d.SiraNo)));
    }
    metin("HesapNo", d.HesapNo);
    metin("FinansKodu", d.FinansKodu);
    if (d.BorcAlacTuru)
        metin("BorcAlacTuru", HarfDuzenle(*d.BorcAlacTuru, "K", kNakitHarfDuzenleUzunlugu));
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        metin("KurK" + n, d.KurK[k]);
        metin("EkoK" + n, d.EkoK[k]);
        // The change record has four fund levels, so FonK5 is never changed here.
        if (k < 4) metin("FonK" + n, d.FonK[k]);
    }
    tutar("Borc", d.Borc);
    tutar("Alacak", d.Alacak);
    if (d.DamgaKes) v.emplace_back("DamgaKes", Deger(*d.DamgaKes));
    if (d.GidYanEkle) v.emplace_back("GidYanEkle", Deger(*d.GidYanEkle));
    if (d.GelYanEkle) v.emplace_back("GelYanEkle", Deger(*d.GelYanEkle));
    satirGuncelle(nakit, kimlik, v, tanim);
}

void nakitSatiriSil(Depo& nakit, int64_t kimlik) {
    // Throws for a missing rowid before the delete runs.
    satirOku(nakit, kimlik);
    nakit.calistir("DELETE FROM \"NakitBil.DB\" WHERE rowid = :k", {{":k", Deger(kimlik)}});
}

NakitFisToplamlari nakitFisToplamlari(Depo& nakit, int64_t no) {
    // The four queries share one parameter and read only this voucher. Every budget sum uses
    // SiraNo < 100. DamgaMatrahi sums the debits of budget lines with DamgaKes. GelTop and GidTop
    // take budget lines with either reflection flag, so such a line counts in both sums.
    const SqlParametreleri p{{":NakitNo", Deger(no)}};
    NakitFisToplamlari t;
    auto s = nakit.sorgu(
        "SELECT  SUM( CAST( N.Borc       As  Float )) AS BorcT, "
        "                SUM( CAST( N.Alacak   As  Float )) AS AlacT "
        "FROM \"NakitBil.DB\" N Where   N.NakitNo =  :NakitNo",
        p);
    t.BorcT = s.deger(0, "BorcT").sayi();
    t.AlacT = s.deger(0, "AlacT").sayi();
    s = nakit.sorgu(
        "SELECT  SUM( CAST( N.Borc       As  Float )) AS BorcT, "
        "                SUM( CAST( N.Alacak   As  Float )) AS AlacT "
        "FROM \"NakitBil.DB\" N Where   (N.NakitNo =  :NakitNo ) And  ( N.SiraNo<100 ) ",
        p);
    t.ButceBorcT = s.deger(0, "BorcT").sayi();
    t.ButceAlacT = s.deger(0, "AlacT").sayi();
    s = nakit.sorgu(
        "SELECT  SUM( CAST( N.Borc       As  Float )) AS BorcT "
        "FROM \"NakitBil.DB\" N "
        "Where   (N.NakitNo =  :NakitNo)  And  ( N.SiraNo<100 )  And  (N.DamgaKes <> 0 )",
        p);
    t.DamgaMatrahi = s.deger(0, "BorcT").sayi();
    s = nakit.sorgu(
        "SELECT  SUM( CAST( N.Alacak      As  Float )) AS  GelTop ,"
        "                SUM( CAST( N.Borc         As  Float )) AS  GidTop "
        "FROM \"NakitBil.DB\" N Where   ( N.NakitNo =  :NakitNo)   And ( N.SiraNo < 100 )  "
        "      And (( N.GelYanEkle <> 0 ) Or  ( N.GidYanEkle <> 0 ))",
        p);
    t.GelTop = s.deger(0, "GelTop").sayi();
    t.GidTop = s.deger(0, "GidTop").sayi();
    return t;
}

double damgaVergisi(double oran, double matrah) {
    // `!(oran > 0)` is also true for NaN, so a NaN rate gives 0 as well. For example, rate 7.5 and
    // base 1234.56 give x = 9.2592 before rounding.
    if (!(oran > 0)) return 0;
    const double x = oran * matrah / 1000.0;
    if (!std::isfinite(x)) return 0;
    return Yuvarla2V(true, x, 1.0);
}

NakitFisToplamlari nakitFisiHesapla(Depo& nakit, int64_t no) {
    const NakitFisi f = nakitFisiOku(nakit, no);
    Depo::Islem islem(nakit, {kNakitFisBilDosyasi});
    const auto ata = [&](int64_t kimlik, const char* sutun, double x) {
        // Kimlik 0 means no line stands at that position, so that update is skipped.
        if (kimlik == 0) return;
        nakit.calistir(std::string("UPDATE \"NakitBil.DB\" SET ") + sutun + " = :x WHERE rowid = :k",
                       {{":k", Deger(kimlik)}, {":x", Deger(x)}});
    };
    // The computed line of a fixed position. A line the clerk has put at the same position
    // (one inserted below the expense reflection lands on 176) keeps its own amounts: the
    // standing line is the one with the position's own account, else the first there.
    const auto sabitSatir = [](const std::vector<NakitFisSatiri>& v, int sira, const char* hesap) {
        // For example, lines at 176 with rowid 9 (no account) and rowid 4 (account "605") give 4,
        // in whatever order they come.
        int64_t ilk = 0;
        for (const auto& s : v)
            if (s.SiraNo == sira) {
                if (s.HesapNo == hesap) return s.Kimlik;
                if (ilk == 0) ilk = s.Kimlik;
            }
        return ilk;
    };
    // The stamp duty. A rate of 0 clears it: an amount left from an earlier rate would
    // otherwise stay on the voucher and in its payable.
    NakitFisToplamlari t = nakitFisToplamlari(nakit, no);
    auto satirlar = nakitFisSatirlari(nakit, no);
    if (const int64_t damga = sabitSatir(satirlar, kDamgaSirasi, "602")) {
        const double x = damgaVergisi(f.DamgaVer, t.DamgaMatrahi);
        ata(damga, "Alacak", x);
        ata(sabitSatir(satirlar, kDamgaGeliriSirasi, "600"), "Alacak", x);
        satirlar = nakitFisSatirlari(nakit, no);
    }
    // A reflection line takes the amounts of its budget line: the one it was copied from
    // (position - 100) when that has the same text, else the first budget line of its text.
    // Two budget lines of one text each keep their own copy.
    for (const auto& y : satirlar) {
        // Positions up to 100, the payable included, are never copied onto.
        if (y.SiraNo <= kOdenecekSirasi) continue;
        const NakitFisSatiri* kaynak = nullptr;
        for (const auto& s : satirlar) {
            if (s.SiraNo >= kOdenecekSirasi || s.BorcAlacTuru != y.BorcAlacTuru) continue;
            if (s.SiraNo + kYansitmaFarki == y.SiraNo) {
                kaynak = &s;
                break;
            }
            if (!kaynak) kaynak = &s;
        }
        if (kaynak) {
            ata(y.Kimlik, "Borc", kaynak->Borc);
            ata(y.Kimlik, "Alacak", kaynak->Alacak);
        }
    }
    t = nakitFisToplamlari(nakit, no);
    ata(sabitSatir(satirlar, kOdenecekSirasi, "103"), "Alacak", t.CekHes());
    ata(sabitSatir(satirlar, kGiderYansitmaSirasi, "705"), "Alacak", t.GidTop);
    ata(sabitSatir(satirlar, kGelirYansitmaSirasi, "605"), "Borc", t.GelTop);
    islem.onayla();
    // Read after the commit, so the returned sums include the payable and reflection lines just
    // written.
    return nakitFisToplamlari(nakit, no);
}

}  // namespace qx
