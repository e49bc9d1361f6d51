/*
 * Holds the logic behind the payroll screen. It covers the captions of the five payroll kinds,
 * which kinds may be chosen, the engine mode each kind maps to, the ten printable lists with their
 * auto-print marks from "ListeBil.DB", the union choices, and the run of a monthly or difference
 * payroll. bordroyuCalistir ties these together in order: it checks the kind, builds the run
 * parameters, prepares the engine with those same parameters, reads the settings of list 1, and
 * hands over to MaasBordrosuHazirla.
 */
#include "payroll/MaasBordroEkrani.h"

#include "foundation/Hata.h"
#include "records/ListeAyarlari.h"
#include "store/Depo.h"

namespace qx {

namespace {

// A list whose screen does not exist yet keeps its button disabled.
constexpr std::array<BordroListesi, kListeSayisi> kListeler = {{
    {1, "Bordro", "Aylık  Maaş  Bordrosu", true},
    {2, "Nakit", "Ödeme Emri Belgesi", true},
    {3, "Banka", "Banka İşlemleri", true},
    {4, "PerBil", "Personel Bildirimi", false},
    {5, "Sendika", "Sendika    Listesi", true},
    {6, "Ilksan", "İlksan    Listesi", true},
    {7, "Terfi", "Terfi    Listesi", true},
    {8, "Icra", "İcra    Listesi", true},
    {9, "Kefalet", "Kefalet    Listesi", true},
    {10, "Nafaka", "Nafaka    Listesi", true},
}};

// Both are true, so turSecilebilirMi never refuses a promotion payroll, and it refuses an
// education payroll only by payroll type.
constexpr bool kTerfiBordrosuHazir = true;
constexpr bool kEgitimBordrosuHazir = true;

// Trims spaces only, at both ends.
std::string kirpik(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

}  // namespace

const char* turDugmesiBasligi(BordroTuruSecimi t) {
    switch (t) {
        case BordroTuruSecimi::Aylik:
            return "Maaş Bordrosu";
        case BordroTuruSecimi::Fark14:
            return "14 Günlük Fark Bordrosu";
        case BordroTuruSecimi::OzelFark:
            return "Özel  Fark Bordrosu";
        case BordroTuruSecimi::Terfi:
            return "Terfi Bordrosu";
        case BordroTuruSecimi::EgitimOdenegi:
            return "Eğitime Hazırlık Ödeneği Bordrosu";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

const char* bordroDugmesiBasligi(BordroTuruSecimi t) {
    switch (t) {
        case BordroTuruSecimi::Aylik:
            return bordroModuBasligi(BordroModu::Aylik);
        case BordroTuruSecimi::Fark14:
            return bordroModuBasligi(BordroModu::Fark14);
        case BordroTuruSecimi::OzelFark:
            return bordroModuBasligi(BordroModu::OzelFark);
        case BordroTuruSecimi::Terfi:
            return "Terfi  Bordrosu";
        case BordroTuruSecimi::EgitimOdenegi:
            return "Eğitime Hazırlık Ödeneği Bordrosu";
    }
    return "";
}

// The education allowance payroll is offered only to the trimmed types "ME" and "MH"; every other
// kind is always selectable.
bool turSecilebilirMi(BordroTuruSecimi t, const Parametreler& p) {
    switch (t) {
        case BordroTuruSecimi::Terfi:
            return kTerfiBordrosuHazir;
        case BordroTuruSecimi::EgitimOdenegi: {
            const std::string tur = kirpik(p.BordroTuru);
            return kEgitimBordrosuHazir && (tur == "ME" || tur == "MH");
        }
        default:
            return true;
    }
}

bool farkTuruMu(BordroTuruSecimi t) {
    return t == BordroTuruSecimi::Fark14 || t == BordroTuruSecimi::OzelFark;
}

// The promotion payroll runs in the 14-day difference mode. The education payroll falls to the
// monthly mode, and motorHazirla then clears its Kip.
BordroModu bordroModu(BordroTuruSecimi t) {
    switch (t) {
        case BordroTuruSecimi::Fark14:
        case BordroTuruSecimi::Terfi:
            return BordroModu::Fark14;
        case BordroTuruSecimi::OzelFark:
            return BordroModu::OzelFark;
        default:
            return BordroModu::Aylik;
    }
}

const std::array<BordroListesi, kListeSayisi>& bordroListeleri() { return kListeler; }

// List kinds are 1-based, and the table depends on row i holding kind i+1; for example 5 gives the
// "Sendika" list.
const BordroListesi& bordroListesi(int tur) {
    if (tur < 1 || tur > kListeSayisi)
        throw Hata("Bilinmeyen liste türü: " + std::to_string(tur) + " (1 ile 10 arası).");
    return kListeler[static_cast<std::size_t>(tur - 1)];
}

// A missing table throws. Rows whose trimmed name matches no list are ignored, and with duplicate
// names the last row in rowid order wins; a list without a row stays unmarked.
ListeIsaretleri listeIsaretleriniOku(Depo& bordro) {
    if (!bordro.varMi("ListeBil.DB"))
        throw Hata("Liste ayarları tablosu \"ListeBil.DB\" bulunamadı: " + bordro.klasor().string());
    ListeIsaretleri m{};
    const SorguSonucu r =
        bordro.sorgu("SELECT ListeAdi, HerAyYazdir FROM \"ListeBil.DB\" ORDER BY rowid");
    for (const auto& satir : r.satirlar) {
        const std::string ad = kirpik(satir[0].metin());
        for (const auto& l : kListeler)
            if (ad == l.listeAdi) m[static_cast<std::size_t>(l.tur - 1)] = satir[1].mantiksal();
    }
    return m;
}

// Only the monthly payroll uses the read marks. The education payroll prints lists 1–3, and
// difference and promotion payrolls also print list 6 (İlksan).
ListeIsaretleri turIsaretleri(BordroTuruSecimi t, const ListeIsaretleri& okunan) {
    switch (t) {
        case BordroTuruSecimi::Aylik:
            return okunan;
        case BordroTuruSecimi::EgitimOdenegi:
            return {true, true, true, false, false, false, false, false, false, false};
        default:  // the difference and promotion payrolls
            return {true, true, true, false, false, true, false, false, false, false};
    }
}

// Marked lists are split by readiness and kept in kind order; the personnel notice (4) is the only
// one that is not ready.
OtomatikYazdirma otomatikYazdirilacaklar(const ListeIsaretleri& isaretler) {
    OtomatikYazdirma o;
    for (const auto& l : kListeler) {
        if (!isaretler[static_cast<std::size_t>(l.tur - 1)]) continue;
        (l.hazir ? o.yazdirilacak : o.hazirOlmayan).push_back(l.tur);
    }
    return o;
}

bool aylikOdemeMi(BordroTuruSecimi t) { return t == BordroTuruSecimi::Aylik; }

// Scans the persons of the monthly payroll filter and marks a union letter when a trimmed
// SendikaAdi starts with A–I; other first characters are ignored. Every letter gets an option
// whether marked or not, named from the parameters or, when that name is blank, "<letter>
// Sendikası Yazılsın". A missing personnel table leaves every letter unmarked.
std::vector<SendikaSecenegi> sendikaSecenekleri(Depo& veri, const std::string& perTablo,
                                                const Parametreler& p) {
    std::array<bool, 9> var{};
    if (veri.varMi(perTablo)) {
        const SorguSonucu r = veri.sec(perTablo, maasBordrosuFiltresi(false), {"SendikaAdi"}, "");
        for (const auto& satir : r.satirlar) {
            const std::string ad = kirpik(satir[0].metin());
            if (!ad.empty() && ad[0] >= 'A' && ad[0] <= 'I') var[static_cast<std::size_t>(ad[0] - 'A')] = true;
        }
    }
    std::vector<SendikaSecenegi> v;
    for (std::size_t i = 0; i < var.size(); ++i) {
        const char harf = static_cast<char>('A' + i);
        const std::string ad = kirpik(p.SendikaAdi[i]);
        v.push_back({harf, ad.empty() ? std::string(1, harf) + " Sendikası Yazılsın" : ad, var[i]});
    }
    return v;
}

Parametreler calismaParametreleri(const Parametreler& p, BordroTuruSecimi t,
                                  const std::optional<FarkAyarlari>& fark) {
    // Kinds other than the difference payrolls run with the parameters as given; a difference
    // payroll without settings is an error.
    if (!farkTuruMu(t)) return p;
    if (!fark) throw Hata("Fark bordrosunun ayarları verilmedi.");
    return farkParametreleri(p, *fark);
}

// The steps run in this order: parameters, monthly defaults, mode, then the education Kip or the
// difference settings, which come last and sit on top of the defaults and mode.
void motorHazirla(Hesapla& motor, const Parametreler& p, BordroTuruSecimi t,
                  const std::optional<FarkAyarlari>& fark) {
    motor.ParametreleriKullan(p);
    motor.AylikVarsayilanlar();
    BordroModuAyarla(motor, bordroModu(t));
    if (t == BordroTuruSecimi::EgitimOdenegi) motor.Kip = BordroKipi{false, false, false};
    if (farkTuruMu(t)) {
        if (!fark) throw Hata("Fark bordrosunun ayarları verilmedi.");
        farkAyarlariniUygula(motor, *fark, p.BordroTuru);
    }
}

MaasBordrosuSonucu bordroyuCalistir(Depo& bordro, Depo& veri, const Parametreler& p, int ay,
                                    int yil, BordroTuruSecimi t,
                                    const std::optional<FarkAyarlari>& fark,
                                    MaasBordrosuSecenekleri s) {
    // Promotion and education kinds pass the selectability check but are refused here, because
    // they run elsewhere.
    if (!turSecilebilirMi(t, p))
        throw Hata(std::string("\"") + turDugmesiBasligi(t) + "\" bu programda henüz hazır değil.");
    // These two have runs of their own (promotions/TerfiBordrosu.h, promotions/EgitimOdenegi.h).
    if (t == BordroTuruSecimi::Terfi || t == BordroTuruSecimi::EgitimOdenegi)
        throw Hata(std::string("\"") + turDugmesiBasligi(t) + "\" kendi bordrosuyla hazırlanır.");
    // The same run parameters build the engine and prepare it, so the engine sees the chosen day
    // count.
    const Parametreler calisma = calismaParametreleri(p, t, fark);
    Hesapla motor(calisma);
    motorHazirla(motor, calisma, t, fark);
    ListeAyarlari ayar;
    ayar.SeciliListeAdi = bordroListesi(1).listeAdi;
    ListeAyarOku(bordro, ayar);
    // The caller's copy count and scale are replaced by those stored for list 1, the payroll
    // itself.
    s.kopya = ayar.ListeKopyaSayisi;
    s.olcek = ayar.ListeOlcegi;
    return MaasBordrosuHazirla(veri, calisma, ay, yil, motor, s);
}

}  // namespace qx
