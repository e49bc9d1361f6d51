/*
 * Rules for one personnel row, read and written by column name through a YazilirSatir, with
 * Parametreler giving the indicator table, coefficients and payroll type. alanBirakildi is the
 * entry point after a field is left: it chooses a branch by field name, writes the derived values
 * into the row and returns whether the field is refused and a message. The surety and second-duty
 * rules run from that dispatcher and also on their own. The identity-number and IBAN checks are
 * pure functions over text; kimlikDenetimi turns their result into a message.
 */
#include "personnel/PersonelKurallari.h"

#include <cmath>

#include "engine/Yuvarlama.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "settings/Parametreler.h"
#include "store/TabloTanimi.h"

namespace qx::personel {

namespace {

// Reads an integer column narrowed to int, the type Parametreler::Gosterge takes for grade and
// step.
int tam(const Satir& s, std::string_view alan) { return static_cast<int>(s.tamsayi(alan)); }

// Rule for MaDerece / MaKademe and MaEkGosterge: the surety and the second duty follow the
// salary indicator.
std::optional<std::string> maasGostergesiSonrasi(YazilirSatir& s, const KuralBaglami& b) {
    // The surety runs first and the second duty second; both read MaGosterge, so the caller must
    // write the new indicator before calling this.
    kefaletKurali(s, b.p, b.ay, b.yil);
    return ikinciGorevKurali(s, b.p);
}

// Recomputes the retirement indicator from MuDerece/MuKademe, fills the start-of-month retirement
// fields when either is still 0, and derives the indicator increase from the difference.
void emekliGostergesi(YazilirSatir& s, const KuralBaglami& b) {
    const int muDer = tam(s, "MuDerece"), muKad = tam(s, "MuKademe");
    const double muGos = b.p.Gosterge(muDer, muKad);
    s.yaz("MuGosterge", muGos);
    if (s.tamsayi("EsMuDerece") == 0 || s.tamsayi("EsMuKademe") == 0) {
        s.yaz("EsMuDerece", muDer);
        s.yaz("EsMuKademe", muKad);
        s.yaz("EsMuGosterge", muGos);
    }
    const double muEk = s.sayi("MuEkGosterge");
    // The start-of-month extra indicator is taken when both values are still 0 or when the extra
    // indicator went down, so it never sits above the current one.
    if (muGos + s.sayi("EsMuEkGosterge") == 0 || muEk < s.sayi("EsMuEkGosterge"))
        s.yaz("EsMuEkGosterge", muEk);
    if (!b.yeniKisi && b.p.OtomatikArtisYap) {
        // Example: MuGosterge 1500 against EsMuGosterge 1400, MuEkGosterge 100 against
        // EsMuEkGosterge 100, gives GostergeArt 100; a drop gives 0, never a negative increase. A
        // new person gets no increase.
        double art = (muGos - s.sayi("EsMuGosterge")) + (muEk - s.sayi("EsMuEkGosterge"));
        if (art < 0) art = 0;
        s.yaz("GostergeArt", art);
    }
}

}  // namespace

// Fills every default column of a new row; the row is not saved here.
void yeniKisiVarsayilanlari(YazilirSatir& s, const Parametreler& p, int ay, int yil,
                            int64_t siraNo) {
    s.yaz("Ay", ay);
    s.yaz("Yil", yil);
    s.yaz("SiraNo", siraNo);
    s.yaz("Durum", "Evet");
    s.yaz("MedeniHali", "Evli");
    s.yaz("CocukSay", 0);
    s.yaz("AileYarVar", "Yok");
    s.yaz("CocukYarVar", "Yok");
    s.yaz("DigerKesVar", "Yok");
    s.yaz("IlkGiris", "Hayır");
    s.yaz("CalGun", 30);
    s.yaz("SakatDer", "Yok");
    // Additional lessons default to "Evet" only for payroll types "ME" and "MH".
    s.yaz("EkDersVar", (p.BordroTuru == "ME" || p.BordroTuru == "MH") ? "Evet" : "Hayır");
    s.yaz("KistAyGoHes", false);
    s.yaz("TerfiOzeti", "");
}

std::optional<std::string> harfDegeri(std::string_view alan, char32_t tus, const Parametreler& p) {
    // The key is upper-cased the Turkish way first, so 'e' and 'E' pick the same entry.
    const char32_t b = TurkceBuyukHarf(tus);
    auto eslesen = [&](std::initializer_list<std::pair<char32_t, const char*>> l)
        -> std::optional<std::string> {
        for (const auto& [k, v] : l)
            if (b == k) return std::string(v);
        return std::nullopt;
    };
    if (adEsitMi(alan, "MedeniHali"))
        return eslesen({{U'E', "Evli"}, {U'B', "Bekar"}, {U'D', "Dul"}, {U'A', "Ayrı"}});
    if (adEsitMi(alan, "AileYarVar")) return eslesen({{U'V', "Var"}, {U'Y', "Yok"}, {U'E', "Emekl"}});
    if (adEsitMi(alan, "CocukYarVar")) return eslesen({{U'V', "Var"}, {U'Y', "Yok"}});
    if (adEsitMi(alan, "SakatDer")) return eslesen({{U'1', "1"}, {U'2', "2"}, {U'3', "3"}, {U'Y', "Yok"}});
    if (adEsitMi(alan, "Durum") || adEsitMi(alan, "IlkGiris"))
        return eslesen({{U'E', "Evet"}, {U'H', "Hayır"}});
    if (adEsitMi(alan, "EkDersVar"))
        return eslesen({{U'E', "Evet"}, {U'H', "Hayır"}, {U'Y', "YükLs"}, {U'D', "Dokt."}, {U'S', "UsÖğr"}});
    // "I" for both I keys: the dues are taken for a value starting with "I" only.
    if (adEsitMi(alan, "IlksanVar")) return eslesen({{U'E', "E"}, {U'H', "H"}, {U'I', "I"}, {U'İ', "I"}});
    if (adEsitMi(alan, "BankaAdi")) {
        // Bank keys A to F store the letter itself.
        if (b >= U'A' && b <= U'F') return std::string(1, static_cast<char>(b));
        return std::nullopt;
    }
    if (adEsitMi(alan, "SendikaAdi")) {
        if (b < U'A' || b > U'I') return std::nullopt;
        const char h = static_cast<char>(b);
        return std::string(1, h) + "- " + p.SendikaAdi[static_cast<std::size_t>(h - 'A')];
    }
    // Fields not named above take no single key.
    return std::nullopt;
}

void kefaletKurali(YazilirSatir& s, const Parametreler& p, int ay, int yil) {
    // Only a surety already above 0 is recalculated; 0 stays 0.
    if (!(s.sayi("Kefalet") > 0)) return;
    // From the cutoff period in the code onward the surety is a fixed KatSayi x 100, whatever the
    // indicators.
    if (yil >= 2010 || (yil == 2009 && ay >= 8)) {
        s.yaz("Kefalet", Yuvarla(p.KatSayi * 100));
        return;
    }
    // Before that: the monthly salary is the two indicator amounts each rounded with Yuvarla, then
    // IlksanKesYuz percent of it. Example: MaGosterge 1000, no extra, KatSayi 0.05 gives 50; at 2
    // percent the surety is Yuvarla(1).
    const double aylik = Yuvarla(s.sayi("MaGosterge") * p.KatSayi) + Yuvarla(s.sayi("MaEkGosterge") * p.KatSayi);
    s.yaz("Kefalet", Yuvarla(aylik * p.IlksanKesYuz / 100));
}

std::optional<std::string> ikinciGorevKurali(YazilirSatir& s, const Parametreler& p) {
    if (!(s.sayi("IkinciGorev") > 0)) return std::nullopt;
    // A zero divisor leaves the stored fee unchanged and returns the message instead.
    if (p.IkGorOraniB == 0)
        return std::string(
            "İkinci Görev Ücreti hesaplanamadı: İkinci Görev Oranı (IkGorOraniB) ayarlarda 0.\r"
            "Katsayı ayarlarında oranı yazınız ya da ücreti elle düzeltiniz.");
    const double gos = static_cast<double>(s.tamsayi("MaGosterge") + s.tamsayi("MaEkGosterge"));
    // Example: indicators 1500 + 0, IkGorOraniA 1, IkGorOraniB 10 give 150.
    s.yaz("IkinciGorev", std::round(gos * p.IkGorOraniA / p.IkGorOraniB));
    return std::nullopt;
}

double artisTutari(const Satir& s, const Parametreler& p) {
    return Yuvarla(s.sayi("KidemArt") * p.KatSayi) + Yuvarla(s.sayi("GostergeArt") * p.KatSayi);
}

std::string artisTutariMetni(const Satir& s, const Parametreler& p) {
    return SayiBicimle("#,###,###,##0.## YTL", artisTutari(s, p));
}

// The branches are exclusive by field name; a field with no branch returns an empty result.
KuralSonucu alanBirakildi(YazilirSatir& s, std::string_view alan, KuralBaglami& b) {
    KuralSonucu r;
    auto uyar = [&r](const std::optional<std::string>& m) {
        if (m) r.mesaj = *m;
    };
    if (adEsitMi(alan, "Kidemi")) {
        const int64_t kidem = s.tamsayi("Kidemi");
        // Out of range the seniority is refused: the focus stays in the field and nothing is
        // derived.
        if (kidem < 0 || kidem > 50) {
            r.odakKalsin = true;
            r.mesaj = "Kıdem Yılı  0  ile  50  arasında olmalıdır.";
            return r;
        }
        const std::string ilkGiris = s.metin("IlkGiris");
        // The increase is counted only for a person marked "H…" on first entry, when seniority
        // rises and stays below 26. Example: remembered 11, typed 12, KidemAyGos 20 adds 20 to
        // KidemArt; leaving the field again at 12 adds 0, because the remembered value is now 12.
        if (!ilkGiris.empty() && ilkGiris[0] == 'H' && kidem >= b.hatirlananKidem && kidem < 26) {
            // A new person's seniority is where it starts, not an increase. For a person on
            // the payroll the increase is the real change, counted once: the remembered value
            // follows every change.
            if (!b.yeniKisi && b.p.OtomatikArtisYap)
                s.yaz("KidemArt", static_cast<double>(kidem - b.hatirlananKidem) * b.p.KidemAyGos +
                                      s.sayi("KidemArt"));
            b.hatirlananKidem = kidem;
        }
        // The start-of-month seniority is set once, while it is 0.
        if (s.tamsayi("EsKidemi") == 0) s.yaz("EsKidemi", kidem);
    } else if (adEsitMi(alan, "MaDerece") || adEsitMi(alan, "MaKademe")) {
        const int der = tam(s, "MaDerece"), kad = tam(s, "MaKademe");
        // MaGosterge is written before maasGostergesiSonrasi, which reads it; its message is shown
        // but the field is not refused.
        s.yaz("MaGosterge", b.p.Gosterge(der, kad));
        if (s.tamsayi("EsDerece") == 0 || s.tamsayi("EsKademe") == 0) {
            s.yaz("EsDerece", der);
            s.yaz("EsKademe", kad);
        }
        uyar(maasGostergesiSonrasi(s, b));
        // The retirement grade follows the salary grade only while it is still unset.
        if (s.tamsayi("MuDerece") == 0 || s.tamsayi("MuKademe") == 0) {
            s.yaz("MuDerece", der);
            s.yaz("MuKademe", kad);
            s.yaz("MuGosterge", b.p.Gosterge(der, kad));
        }
    } else if (adEsitMi(alan, "MaEkGosterge")) {
        const double ek = s.sayi("MaEkGosterge");
        if (s.sayi("EsEkGosterge") == 0 || ek < s.sayi("EsEkGosterge")) s.yaz("EsEkGosterge", ek);
        uyar(maasGostergesiSonrasi(s, b));
    } else if (adEsitMi(alan, "MuDerece") || adEsitMi(alan, "MuKademe") || adEsitMi(alan, "MuEkGosterge")) {
        emekliGostergesi(s, b);
    } else if (adEsitMi(alan, "GostergeArt")) {
        // Clearing the increase resets the start-of-month extra indicator to the current one, so
        // emekliGostergesi later finds no difference.
        if (s.sayi("GostergeArt") <= 0) s.yaz("EsMuEkGosterge", s.sayi("MuEkGosterge"));
    } else if (adEsitMi(alan, "Kefalet")) {
        // Typing 1 recalculates the surety from the rule; any other value is kept as typed.
        if (s.sayi("Kefalet") == 1) kefaletKurali(s, b.p, b.ay, b.yil);
    } else if (adEsitMi(alan, "IkinciGorev")) {
        // The second-duty field is shown in the health payroll in place of the
        // representation compensation.
        if (b.p.BordroTuru == "HH") {
            // Here a missing ratio refuses the field, unlike after a grade change, where the same
            // message only warns.
            const auto m = ikinciGorevKurali(s, b.p);
            if (m) {
                r.odakKalsin = true;
                r.mesaj = *m;
            }
        }
    }
    return r;
}

// The 10th digit must equal (7 x sum of digits 1,3,5,7,9 minus sum of digits 2,4,6,8) mod 10; the
// 11th the sum of the first ten mod 10. Example: sums 25 and 20 give 175 - 20 = 155, so digit 10
// must be 5.
bool tcKimlikNoGecerliMi(std::string_view no) {
    if (no.size() != 11 || no[0] == '0') return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (no[static_cast<std::size_t>(i)] < '0' || no[static_cast<std::size_t>(i)] > '9') return false;
        d[i] = no[static_cast<std::size_t>(i)] - '0';
    }
    const int tek = d[0] + d[2] + d[4] + d[6] + d[8];
    const int cift = d[1] + d[3] + d[5] + d[7];
    // The + 10 and second % 10 keep a negative difference in 0..9.
    if (((tek * 7 - cift) % 10 + 10) % 10 != d[9]) return false;
    int top = 0;
    for (int i = 0; i < 10; ++i) top += d[i];
    return top % 10 == d[10];
}

std::string ibanDuzenle(std::string_view iban) {
    std::string r;
    for (char c : iban) {
        if (c == ' ' || c == '\t') continue;
        // Only ASCII lower-case letters are raised; every other byte is kept.
        r.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    }
    return r;
}

bool ibanGecerliMi(std::string_view iban) {
    const std::string s = ibanDuzenle(iban);
    // After "TR" only digits are accepted, so the letters met below are only T and R, counted as
    // 29 and 27.
    if (s.size() != 26 || s[0] != 'T' || s[1] != 'R') return false;
    for (std::size_t i = 2; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    // The first four characters go to the end, letters count as 10..35.
    const std::string duzen = s.substr(4) + s.substr(0, 4);
    int kalan = 0;
    for (char c : duzen) {
        if (c >= 'A' && c <= 'Z') {
            const int v = c - 'A' + 10;
            // The remainder is taken after each character, so the 26-character number never has to
            // fit in an int.
            kalan = (kalan * 100 + v) % 97;
        } else {
            kalan = (kalan * 10 + (c - '0')) % 97;
        }
    }
    return kalan == 1;
}

std::optional<std::string> kimlikDenetimi(std::string_view alan, std::string_view deger) {
    if (adEsitMi(alan, "TcKimNo")) {
        // An empty number passes; only a filled wrong one yields a message.
        if (deger.empty() || tcKimlikNoGecerliMi(deger)) return std::nullopt;
        return "T.C. Kimlik No hatalı: \"" + std::string(deger) +
               "\". 11 rakam olmalı ve kontrol rakamları tutmalıdır.";
    }
    if (adEsitMi(alan, "IBanNO") || adEsitMi(alan, "IBanNO2")) {
        // A value of nothing but blanks counts as empty and passes.
        if (ibanDuzenle(deger).empty() || ibanGecerliMi(deger)) return std::nullopt;
        return "IBAN hatalı: \"" + std::string(deger) +
               "\". TR ile başlayan 26 karakter olmalı ve kontrol rakamları tutmalıdır.";
    }
    return std::nullopt;
}

}  // namespace qx::personel
