/*
 * Models the difference payroll dialog. A fixed table maps each box key to its caption, its
 * default state and one or two pointers to bool members of the engine's DahilBayraklari.
 * farkAyarlariVarsayilan copies that table into the box list and adjusts captions, checks and
 * enabling by payroll type. farkKutusuSec and farkKutulariniSec change the checks, and
 * farkAyarlariniUygula validates the settings and writes every box, the day count and the percent
 * into an engine. The day count for the month goes through farkParametreleri, as the parameter
 * copy the engine is built with.
 */
#include "payroll/FarkBordrosuAyarlari.h"

#include <cmath>

#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"

namespace qx {

namespace {

using Bayrak = bool DahilBayraklari::*;

// A table row. The member pointers let one loop set any include flag, and a second pointer lets a
// single box drive two flags.
struct KutuTanimi {
    const char* anahtar;
    const char* baslik;
    bool varsayilan;
    Bayrak bayrak1;
    Bayrak bayrak2;  // nullptr: one flag
};

// The dialog's boxes, in its order, with their default state and the flags they set.
// "İlaç Kesintisi" sets nothing: the engine never takes medicine deductions in a difference.
const KutuTanimi kKutular[] = {
    {"Taban", "Taban Aylık", true, &DahilBayraklari::DahilTaban, nullptr},
    {"Gosterge", "Gösterge", true, &DahilBayraklari::DahilGosterge, nullptr},
    {"EkGosterge", "Ek Gösterge", true, &DahilBayraklari::DahilEkGosterge, nullptr},
    {"Kidem", "Kıdem Aylık", true, &DahilBayraklari::DahilKidem, nullptr},
    {"IkinciGorev", "İkinci Görev Ücreti", false, &DahilBayraklari::DahilIkinciGorev, nullptr},
    {"YanOdeme", "Yan Ödeme ", true, &DahilBayraklari::DahilYanOdeme, nullptr},
    {"YabanciDil", "Yabancı Dil", true, &DahilBayraklari::DahilYabanciDil, nullptr},
    {"EkOdeme", "Ek Ödeme ", false, &DahilBayraklari::DahilEkOdeme, nullptr},
    {"EkTazminat", "Ek Tazminat", false, &DahilBayraklari::DahilEkTazminat, nullptr},
    {"OzelHizTaz", "Özel Hizmet Tazminatı", true, &DahilBayraklari::DahilOzelHizTaz, nullptr},
    {"EgitimTaz", "Eğitim Hizmetleri Tazminatı", true, &DahilBayraklari::DahilEgitimTaz, nullptr},
    {"AdaletTaz", "Adalet Hizmetleri Tazminatı", false, &DahilBayraklari::DahilAdaletTaz, nullptr},
    {"HakimTaz", "Hakim Tazminatı", false, &DahilBayraklari::DahilHakimTaz, nullptr},
    {"TemsilTaz", "Temsil Tazminatı", false, &DahilBayraklari::DahilTemsilTaz, nullptr},
    {"GorevTaz", "Görev Tazminatı", true, &DahilBayraklari::DahilGorevTaz, nullptr},
    {"YukYarTaz", "Yüksek Yargı Tazminatı", false, &DahilBayraklari::DahilYukYarTaz, nullptr},
    {"YargiTaz1", "1. Yargı Tazminatı", false, &DahilBayraklari::DahilYargiTaz1, nullptr},
    {"YargiTaz2", "2. Yargı Tazminatı", false, &DahilBayraklari::DahilYargiTaz2, nullptr},
    {"FazlaMesai", "Fazla Mesai Ücreti", false, &DahilBayraklari::DahilFazlaMesai, nullptr},
    {"TayinBedeli", "Tayin Bedeli ", false, &DahilBayraklari::DahilTayinBedeli, nullptr},
    {"AileYardimi", "Aile Yardımı ", true, &DahilBayraklari::DahilAileYardimi, nullptr},
    {"CocukYardimi", "Çocuk Yardımı", true, &DahilBayraklari::DahilCocukYardimi, nullptr},
    {"OzelSigorta", "Özel Sigorta", false, &DahilBayraklari::DahilOzelSigorta, nullptr},
    {"VergiIadesi", "Vergi  İndirimi", false, &DahilBayraklari::DahilVergiIadesi, nullptr},
    {"GelirVergisi", "Gelir Vergisi", true, &DahilBayraklari::DahilGelirVergisi, nullptr},
    {"DamgaVergisi", "Damga Vergisi", true, &DahilBayraklari::DahilDamgaVergisi, nullptr},
    {"LojmanKirasi", "Lojman Kirası", false, &DahilBayraklari::DahilLojmanKirasi, nullptr},
    {"EmekliKesenegi", "Emekli Kesenekleri", false, &DahilBayraklari::DahilEmekliKesenegi, nullptr},
    {"EmekliTazminati", "Emekli Kesenekleri(Tazminat)", false,
     &DahilBayraklari::DahilEmekliTazminati, nullptr},
    {"Artis", "% 100 Artışlar", false, &DahilBayraklari::DahilArtis, nullptr},
    {"AskerBorcu", "Askerlik Borcu", false, &DahilBayraklari::DahilAskerBorcu, nullptr},
    {"ParaCezasi", "Para Cezası", false, &DahilBayraklari::DahilParaCezasi, nullptr},
    {"Icra", "İcra Kesintisi", false, &DahilBayraklari::DahilIcra, nullptr},
    {"Kefalet", "Kefalet Kesintisi", false, &DahilBayraklari::DahilKefalet, nullptr},
    {"Nafaka", "Nafaka Kesintisi", false, &DahilBayraklari::DahilNafaka, nullptr},
    {"Ilksan", "İlksan Kesintisi", false, &DahilBayraklari::DahilIlksan,
     &DahilBayraklari::DahilIlksanIkrazi},
    {"KisiBorcu", "Kişi Borcu ", false, &DahilBayraklari::DahilKisiBorcu,
     &DahilBayraklari::DahilKisiBorcuFaizi},
    {"SendikaKesintisi", "Sendika Kesintisi", false, &DahilBayraklari::DahilSendikaKesintisi,
     nullptr},
    {"Bes", "Kaymakam Adayı Kesintisi", false, &DahilBayraklari::DahilBes, nullptr},
    {"RaporKesintisi", "Rapor Kesintisi", false, &DahilBayraklari::DahilRaporKesintisi, nullptr},
    {"Ilac", "İlaç Kesintisi", false, nullptr, nullptr},
};

// Trims spaces only; tabs and other whitespace stay.
std::string_view kirpilmis(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Looks up a key in the fixed table by linear search; it returns nullptr for a key that is not in
// the table, for example one added to a box list by hand.
const KutuTanimi* tanim(std::string_view anahtar) {
    for (const auto& k : kKutular)
        if (anahtar == k.anahtar) return &k;
    return nullptr;
}

}  // namespace

// Returns the first box with the key, so a later duplicate is never reached.
FarkKutusu* farkKutusu(FarkAyarlari& a, std::string_view anahtar) {
    for (auto& k : a.kutular)
        if (k.anahtar == anahtar) return &k;
    return nullptr;
}

const FarkKutusu* farkKutusu(const FarkAyarlari& a, std::string_view anahtar) {
    // Shares the search with the non-const overload; nothing is modified, and the result is handed
    // back as const.
    return farkKutusu(const_cast<FarkAyarlari&>(a), anahtar);
}

FarkAyarlari farkAyarlariVarsayilan(const Parametreler& p, int ay, int yil, bool ozel) {
    // The month is checked before aydakiGunSayisi uses it; the error names the 1..12 range.
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    FarkAyarlari a;
    a.ozel = ozel;
    a.buAyinGunSayisi = aydakiGunSayisi(yil, ay);
    // Every box starts enabled and with the table's default check.
    for (const auto& k : kKutular) a.kutular.push_back({k.anahtar, k.baslik, k.varsayilan, true});

    // Dereferences without a null check, which holds because every key used below is in kKutular
    // and was pushed just above.
    auto kutu = [&a](const char* anahtar) -> FarkKutusu& { return *farkKutusu(a, anahtar); };
    // The special difference pays a whole month with its pension contributions.
    if (ozel) {
        kutu("EmekliKesenegi").secili = true;
        // Only the special payroll changes the day count; otherwise the struct default of 14 days
        // stays.
        a.farkaEsGunSay = a.buAyinGunSayisi;
    }
    // Trimmed so that a padded type such as "AD " still matches.
    const std::string_view tur = kirpilmis(p.BordroTuru);
    // Every type other than "AD" first loses the six justice boxes; "DI" below re-enables some of
    // them, so this step must come before it.
    if (tur != "AD")
        for (const char* k : {"AdaletTaz", "HakimTaz", "YargiTaz1", "YargiTaz2", "TemsilTaz",
                              "YukYarTaz"})
            kutu(k).etkin = false;
    if (tur == "DH") kutu("EgitimTaz").baslik = "Din Hizmetleri Tazminatı";
    if (tur == "DI") {
        // "DI" replaces this box wholesale: it keeps the key and becomes the checked and enabled
        // "Makam Tazminatı".
        kutu("YukYarTaz") = {"YukYarTaz", "Makam Tazminatı", true, true};
        kutu("EgitimTaz").baslik = "Mülki İdare Hizmet.Tazmin";
        kutu("TemsilTaz").secili = true;
        kutu("TemsilTaz").etkin = true;
        // In "DI" the justice box stands for the diving allowance; farkAyarlariniUygula sends its
        // check to DahilDalisTaz.
        kutu("AdaletTaz").baslik = "Dalış Tazminatı";
        kutu("AdaletTaz").etkin = true;
    }
    if (tur == "AD")
        for (const char* k : {"AdaletTaz", "HakimTaz", "YargiTaz1", "YargiTaz2", "TemsilTaz",
                              "YukYarTaz"})
            kutu(k).secili = true;
    // "ME" and "MH" enable the box as "Makam Tazminatı" but leave it unchecked, as its table
    // default is false.
    if (tur == "ME" || tur == "MH") {
        kutu("YukYarTaz").etkin = true;
        kutu("YukYarTaz").baslik = "Makam Tazminatı";
    }
    return a;
}

void farkKutusuSec(FarkAyarlari& a, std::string_view anahtar, bool secili) {
    FarkKutusu* k = farkKutusu(a, anahtar);
    // Both errors are thrown even when the box is being cleared, not only when it is being
    // checked.
    if (!k) throw Hata("Fark bordrosunda \"" + std::string(anahtar) + "\" diye bir kalem yok.");
    if (!k->etkin)
        throw Hata("\"" + k->baslik + "\" bu kurumun bordro türünde fark bordrosuna alınamaz.");
    k->secili = secili;
}

// Splits on commas, and empty pieces such as those in "A,,B" or after a trailing comma are
// skipped. A bad key throws partway, so the keys before it stay changed.
void farkKutulariniSec(FarkAyarlari& a, std::string_view anahtarlar, bool secili) {
    while (!anahtarlar.empty()) {
        const std::size_t virgul = anahtarlar.find(',');
        const std::string_view anahtar = kirpilmis(anahtarlar.substr(0, virgul));
        if (!anahtar.empty()) farkKutusuSec(a, anahtar, secili);
        if (virgul == std::string_view::npos) break;
        anahtarlar.remove_prefix(virgul + 1);
    }
}

void farkAyarlariDenetle(const FarkAyarlari& a) {
    if (a.buAyinGunSayisi < 1 || a.buAyinGunSayisi > kEnFazlaAyGunu)
        throw Hata("\"Bu Ayın Gün Sayısı\" 1 ile " + std::to_string(kEnFazlaAyGunu) +
                   " arasında olmalıdır.");
    if (a.farkaEsGunSay < 1 || a.farkaEsGunSay > kEnFazlaFarkGunu)
        throw Hata("\"Farka Esas Gün Sayısı\" 1 ile " + std::to_string(kEnFazlaFarkGunu) +
                   " arasında olmalıdır.");
    // The ranges are inclusive. isfinite rejects NaN, which would pass both comparisons.
    if (!std::isfinite(a.faiz) || a.faiz < 0 || a.faiz > 100)
        throw Hata("\"Faiz\" 0 ile 100 arasında bir yüzde olmalıdır.");
}

void farkAyarlariniUygula(Hesapla& motor, const FarkAyarlari& a, std::string_view bordroTuru) {
    // Validation comes first, so the engine is left untouched when a value is out of range.
    farkAyarlariDenetle(a);
    const bool DI = kirpilmis(bordroTuru) == "DI";
    for (const auto& k : a.kutular) {
        // Every box in the list must be in the table. A box whose table row has no flag ("Ilac")
        // writes nothing, and disabled boxes are written too, with their check state.
        const KutuTanimi* t = tanim(k.anahtar);
        if (!t) throw Hata("Fark bordrosunda \"" + k.anahtar + "\" diye bir kalem yok.");
        Bayrak b1 = t->bayrak1;
        // The justice box is the diving allowance's in the "DI" payroll; the other of the
        // two flags keeps the value it had.
        if (DI && b1 == &DahilBayraklari::DahilAdaletTaz) b1 = &DahilBayraklari::DahilDalisTaz;
        if (b1) motor.Dahil.*b1 = k.secili;
        if (t->bayrak2) motor.Dahil.*(t->bayrak2) = k.secili;
    }
    // The loan flag is cleared whatever the boxes say; the İlksan box sets DahilIlksanIkrazi, not
    // this flag.
    motor.Dahil.DahilIkraz = false;
    motor.Ayarlar.FarkaEsGunSay = a.farkaEsGunSay;
    motor.Ayarlar.FarkNetYuzdesi = a.faiz;
}

Parametreler farkParametreleri(const Parametreler& p, const FarkAyarlari& a) {
    // A copy in which only BuAyinGunSayisi differs from the loaded parameters.
    Parametreler c = p;
    c.BuAyinGunSayisi = a.buAyinGunSayisi;
    return c;
}

}  // namespace qx
