/*
 * Maps each parameter name to its kind and to a closure that writes a Deger into the matching
 * Parametreler member, so named input can set any parameter through one lookup. The table is built
 * once, on first use, and only read after that; parametreTuru, ParametreAta and parametreAdlari
 * are all lookups over it. Families whose names differ only by a letter, an ordinal word or a
 * month number are registered in loops, and each closure captures its fixed array index.
 */
#include "engine/ParametreAdlari.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"

namespace qx {

namespace {

// One table entry: the kind reported to callers, and a setter that reads the Deger through the
// accessor of that kind. The Bolen setter ignores the Deger.
struct Giris {
    ParametreTuru tur;
    std::function<void(Parametreler&, const Deger&)> ata;
};

using Tablo = std::map<std::string, Giris, BuyukKucukDuyarsizKiyas>;

// Each helper captures a pointer to member, so one lambda shape serves every field of that type.
// Assigning through t[ad] means that a name registered twice keeps only its last entry.
void sayi(Tablo& t, const char* ad, double Parametreler::*u) {
    t[ad] = {ParametreTuru::Sayi, [u](Parametreler& p, const Deger& d) { p.*u = d.sayi(); }};
}
void metin(Tablo& t, const char* ad, std::string Parametreler::*u) {
    t[ad] = {ParametreTuru::Metin, [u](Parametreler& p, const Deger& d) { p.*u = d.metin(); }};
}
void mantiksal(Tablo& t, const char* ad, bool Parametreler::*u) {
    t[ad] = {ParametreTuru::Mantiksal,
             [u](Parametreler& p, const Deger& d) { p.*u = d.mantiksal(); }};
}
void sabitNokta(Tablo& t, const char* ad, int64_t Parametreler::*u) {
    t[ad] = {ParametreTuru::SabitNokta, [u](Parametreler& p, const Deger& d) {
                 // nearbyint rounds halves to even in the default rounding mode
                 p.*u = static_cast<int64_t>(std::nearbyint(d.sayi() * 10000.0));
             }};
}

// The static local is initialised once, even when several threads make the first call at the same
// time, and it lives until the program ends. The string_views returned by parametreAdlari rely on
// this.
const Tablo& tablo() {
    static const Tablo t = [] {
        Tablo t;
        using P = Parametreler;
        // "SabitBil.DB"
        metin(t, "DosyaYeri", &P::DosyaYeri);
        metin(t, "BordroTuru", &P::BordroTuru);
        metin(t, "NakitTuru", &P::NakitTuru);
        metin(t, "KagitTuru", &P::KagitTuru);
        metin(t, "ProgKulSifresi", &P::ProgKulSifresi);
        // The nine letters A..I give indices 0..8, so SenKesOrC writes SenKesOr[2]. Each lambda
        // captures i by value, so no closure depends on the loop variable after the loop.
        const char* harfler = "ABCDEFGHI";
        for (std::size_t i = 0; i < 9; ++i) {
            const std::string h(1, harfler[i]);
            t["KesintiAdi" + h] = {ParametreTuru::Metin,
                                   [i](P& p, const Deger& d) { p.KesintiAdi[i] = d.metin(); }};
            t["SenKesTuru" + h] = {ParametreTuru::Mantiksal,
                                   [i](P& p, const Deger& d) { p.SenKesTuru[i] = d.mantiksal(); }};
            t["SenKesOr" + h] = {ParametreTuru::Sayi,
                                 [i](P& p, const Deger& d) { p.SenKesOr[i] = d.sayi(); }};
            t["SendikaAdi" + h] = {ParametreTuru::Metin,
                                   [i](P& p, const Deger& d) { p.SendikaAdi[i] = d.metin(); }};
        }
        mantiksal(t, "KidemTerYap", &P::KidemTerYap);
        mantiksal(t, "KademeTerYap", &P::KademeTerYap);
        mantiksal(t, "OtomatikArtisYap", &P::OtomatikArtisYap);
        mantiksal(t, "SendikaVerDus", &P::SendikaVerDus);
        mantiksal(t, "SifreSor", &P::SifreSor);
        mantiksal(t, "KesintileriGos", &P::KesintileriGos);
// QX_SAYI makes one member name serve as both the table key and the member pointer, so the key and
// the field cannot drift apart.
#define QX_SAYI(ad) sayi(t, #ad, &P::ad);
        QX_SAYI(Sayi)
        QX_SAYI(KatSayi) QX_SAYI(EskiKatSayi) QX_SAYI(TabanAyKatS) QX_SAYI(TabanAyGos)
            QX_SAYI(KidemAyGos) QX_SAYI(CocukYarGos) QX_SAYI(AileYarGost) QX_SAYI(YanOdemeKatS)
                QX_SAYI(EnYukMemGos) QX_SAYI(EnYukMemAyl) QX_SAYI(DevVerEmKesYuz)
                    QX_SAYI(KenKesEmKesYuz) QX_SAYI(IlkGirEmKesYuzA) QX_SAYI(IlkGirEmKesYuzB)
                        QX_SAYI(IlksanKesYuz) QX_SAYI(RaporKesYuz) QX_SAYI(GunduzEkDerGos)
                            QX_SAYI(GeceEkDerGos) QX_SAYI(IkGorOraniA) QX_SAYI(IkGorOraniB)
                                QX_SAYI(MaxCocukSay) QX_SAYI(AsgariUcret) QX_SAYI(BuAyinGunSayisi)
                                    QX_SAYI(FarkaEsGunSay) QX_SAYI(OzelIndirim)
                                        QX_SAYI(BirDerSakInd) QX_SAYI(IkiDerSakInd)
                                            QX_SAYI(SozUcreti) QX_SAYI(Ikramiye)
                                                QX_SAYI(OzelHizTazEY) QX_SAYI(MakamTazEY)
                                                    QX_SAYI(FazCalUcrEY)
            // "VergiOrn.DB"
            QX_SAYI(MaasBorDamVer) QX_SAYI(EkDersDamVer) QX_SAYI(VerIadDamVer) QX_SAYI(GelVerBirLim)
                QX_SAYI(GelVerBirOran) QX_SAYI(GelVerIkiLim) QX_SAYI(GelVerIkiOran)
                    QX_SAYI(GelVerUcuLim) QX_SAYI(GelVerUcuOran) QX_SAYI(GelVerDorLim)
                        QX_SAYI(GelVerDorOran)
#undef QX_SAYI
            // The table's value is always replaced by 1.
            t["Bolen"] = {ParametreTuru::Sayi, [](P& p, const Deger&) { p.Bolen = 1; }};
        sabitNokta(t, "UcuDerSakInd", &P::UcuDerSakInd);
        sabitNokta(t, "MutemedKesYuz", &P::MutemedKesYuz);
        // EmKes takes all six ordinals (EmKesAltOran writes EmKes[5].oran). KiraTaz takes only
        // Bir..Bes and VerIad only Bir..Dor, so names such as KiraTazAltLim or VerIadBesLim are
        // never registered and count as unknown.
        const char* sira[] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string s = sira[i];
            t["EmKes" + s + "Lim"] = {ParametreTuru::Sayi,
                                      [i](P& p, const Deger& d) { p.EmKes[i].limit = d.sayi(); }};
            t["EmKes" + s + "Oran"] = {ParametreTuru::Sayi,
                                       [i](P& p, const Deger& d) { p.EmKes[i].oran = d.sayi(); }};
            t["EmKes" + s + "Tut"] = {ParametreTuru::Sayi,
                                      [i](P& p, const Deger& d) { p.EmKes[i].tutar = d.sayi(); }};
            if (i < 5) {
                t["KiraTaz" + s + "Lim"] = {
                    ParametreTuru::Sayi, [i](P& p, const Deger& d) { p.KiraTazLim[i] = d.sayi(); }};
                t["KiraTaz" + s + "Tut"] = {
                    ParametreTuru::Sayi, [i](P& p, const Deger& d) { p.KiraTazTut[i] = d.sayi(); }};
            }
            if (i < 4) {
                t["VerIad" + s + "Lim"] = {ParametreTuru::Sayi, [i](P& p, const Deger& d) {
                                               p.VerIad[i].limit = d.sayi();
                                           }};
                t["VerIad" + s + "Tut"] = {ParametreTuru::Sayi, [i](P& p, const Deger& d) {
                                               p.VerIad[i].oran = d.sayi();
                                           }};
            }
        }
        // The number in the name runs 1..12 and the array index 0..11, so KatS7 writes KatS[6].
        for (std::size_t i = 0; i < 12; ++i) {
            t["KatS" + std::to_string(i + 1)] = {
                ParametreTuru::Sayi, [i](P& p, const Deger& d) { p.KatS[i] = d.sayi(); }};
            t["YanO" + std::to_string(i + 1)] = {
                ParametreTuru::Sayi, [i](P& p, const Deger& d) { p.YanO[i] = d.sayi(); }};
        }
        // "BnSnEdOn.DB"
        metin(t, "DaireAdi", &P::DaireAdi);
        metin(t, "Ili", &P::Ili);
        metin(t, "Ilcesi", &P::Ilcesi);
        metin(t, "DuzenMemur", &P::DuzenMemur);
        metin(t, "DuzMemGor", &P::DuzMemGor);
        metin(t, "TahakMem", &P::TahakMem);
        metin(t, "TahMemGor", &P::TahMemGor);
        metin(t, "PerBirYet", &P::PerBirYet);
        metin(t, "PerBirYetGor", &P::PerBirYetGor);
        // This is the only integer-kind entry; its value is narrowed to int.
        t["BankaSayisi"] = {ParametreTuru::Tamsayi, [](P& p, const Deger& d) {
                                p.BankaSayisi = static_cast<int>(d.tamsayi());
                            }};
        // BankaA..BankaF fill Banka[0..5].
        const char* bankalar = "ABCDEF";
        for (std::size_t i = 0; i < 6; ++i)
            t[std::string("Banka") + bankalar[i]] = {
                ParametreTuru::Metin, [i](P& p, const Deger& d) { p.Banka[i] = d.metin(); }};
        return t;
    }();
    return t;
}

}  // namespace

std::optional<ParametreTuru> parametreTuru(std::string_view ad) {
    const auto& t = tablo();
    auto it = t.find(ad);
    // An unknown name gives nullopt here; only ParametreAta treats it as an error.
    if (it == t.end()) return std::nullopt;
    return it->second.tur;
}

void ParametreAta(Parametreler& p, std::string_view ad, const Deger& d) {
    const auto& t = tablo();
    auto it = t.find(ad);
    // The throw comes before p is touched. For a known name, only the one member or slot that the
    // entry targets changes.
    if (it == t.end()) throw Hata("Bilinmeyen parametre: " + std::string(ad));
    it->second.ata(p, d);
}

// The names come back in the comparator's case-insensitive sort order, not in registration order.
// The views point at keys of the static table and stay valid for the rest of the program.
std::vector<std::string_view> parametreAdlari() {
    std::vector<std::string_view> v;
    for (const auto& [ad, g] : tablo()) v.push_back(ad);
    return v;
}

}  // namespace qx
