/*
 * Computes two revolving-fund payrolls from the year's personnel table: the fixed payment (DSSÖ)
 * and the monthly performance distribution. Each payroll works in three stages: an options struct
 * builds an Imlec filter, a compute pass reads each matching row into a result struct and adds it
 * to a total, and a save pass writes chosen columns back inside one Depo::Islem that is confirmed
 * at the end. The distribution reads BrutDSSO, which the fixed-payment save writes, and offsets
 * that amount, so the fixed payment has to be saved first. Money is summed in long double and then
 * taken through Yuvarla2 or truncated.
 */
#include "sidepayrolls/DonerSermaye.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/GuncelHukuk.h"
#include "engine/PersonelGirdisi.h"
#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using LD = long double;

double d(LD x) { return static_cast<double>(x); }
// Converts to double and passes the value to Yuvarla2. Every money amount in this file is taken
// through this helper.
double y2(LD x) { return Yuvarla2(true, d(x), 1); }

// Trims every byte at or below the space character from both ends, so tabs and control bytes are
// removed along with spaces.
std::string kirp(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

// SSKKes as the grid keeps it: upper-cased and trimmed, anything else "-".
std::string sskDurumu(const Satir& per) {
    // An empty SSKKes stays empty, and any other unknown value becomes "-". This keeps blank rows
    // apart from the "-" group that sabitOdemeFiltresi selects.
    std::string s = kirp(per.metin("SSKKes"));
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (s == "E" || s == "EE" || s == "H") return s;
    return s.empty() ? "" : "-";
}
// Only "E" and "EE" rows pay social security. "H", "-" and empty rows pay pension shares instead.
bool sskli(const std::string& k) { return k == "E" || k == "EE"; }

std::string kisiAdi(const Satir& per) {
    // The joined name is trimmed again, so a missing first name or surname leaves no stray space.
    return kirp(kirp(per.metin("Adi")) + " " + kirp(per.metin("SoyAdi")));
}

// bankaNo2 switches both the account number and the IBAN to the second set of bank columns.
DonerKimlik kimlikOku(const Satir& per, bool bankaNo2) {
    DonerKimlik k;
    k.perKodu = per.tamsayi("PerKodu");
    k.siraNo = per.tamsayi("SiraNo");
    k.adi = kirp(per.metin("Adi"));
    k.soyAdi = kirp(per.metin("SoyAdi"));
    k.gorevi = kirp(per.metin("Gorevi"));
    k.tcKimNo = kirp(per.metin("TcKimNo"));
    k.hesapNo = kirp(per.metin(bankaNo2 ? "BankaNo2" : "BankaNo"));
    k.iban = kirp(per.metin(bankaNo2 ? "IBanNO2" : "IBanNO"));
    k.sskKes = sskDurumu(per);
    return k;
}

bool temmuz2010(int ay, int yil) { return yil == 2010 && ay == 7; }

// Refuses a row whose stored Ay/Yil differs from the payroll period, naming the person and the
// payroll kind in the message.
void donemDenetle(const Satir& per, int ay, int yil, const char* bordro) {
    if (per.tamsayi("Ay") != ay || per.tamsayi("Yil") != yil)
        throw Hata(kisiAdi(per) + " kişisinin satırı " + std::to_string(per.tamsayi("Ay")) + "/" +
                   std::to_string(per.tamsayi("Yil")) + " döneminde; " + std::to_string(ay) + "/" +
                   std::to_string(yil) + " dönemine girilmeden bu dönemin " + bordro +
                   " bordrosu hazırlanamaz.");
}

// Throws when the year's personnel table is missing, so every caller fails before opening a
// cursor.
std::string personelDosyasi(Depo& veri, int yil) {
    const std::string dosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    return dosya;
}

// Adds in long double before converting back, matching how each single amount is computed.
void topla(double& t, double x) { t = d(LD(t) + x); }

}  // namespace

// ---- Fixed payment ----

double dssVEST_Hesapla(const Satir& per, double x, DssoSonucu& r) {
    // The four social security fields are cleared on every call. The pension shares are cleared
    // only for insured rows. For other rows the pension shares already in r are kept, so callers
    // must set them before calling this function.
    r.isvSsk = r.isciSsk = r.isvIssizlik = r.isciIssizlik = 0;
    const std::string ssk = sskDurumu(per);
    if (sskli(ssk)) {
        const double isv = per.sayi("IsvSskOr"), isci = per.sayi("IsciSskOr");
        // A row rate above zero is a percentage of x. Otherwise a fixed default is used. Example:
        // x = 1000 with IsciSskOr 0 gives isciSsk = 140.
        r.isvSsk = isv > 0 ? y2(LD(x) * isv / 100) : y2(LD(x) * 0.195L);
        r.isciSsk = isci > 0 ? y2(LD(x) * isci / 100) : y2(LD(x) * 0.14L);
        r.emekli11 = r.emekli9 = 0;
    }
    // Unemployment shares apply only to "EE" rows.
    if (ssk == "EE") {
        r.isvIssizlik = y2(LD(x) * 0.02L);
        r.isciIssizlik = y2(LD(x) * 0.01L);
    }
    // The tax base subtracts only the employee-side amounts. Employer shares are not deducted from
    // it.
    return d(LD(x) - r.isciSsk - r.emekli9 - r.emekli11 - r.isciIssizlik);
}

namespace {

double dssoTutari(const Parametreler& p, const Satir& per, int ay, int yil) {
    // G is DSSOOrani percent of the rounded EnYukMemAyl. Example: a rate of 50 and a base of 20000
    // give G = 10000.
    const double taban = y2(p.EnYukMemAyl);
    double G = y2(LD(per.sayi("DSSOOrani")) * taban * 0.01L);
    // In the month temmuz2010 matches, G is cut to 16/31 of itself. Example: 10000 becomes
    // 5161.29.
    if (temmuz2010(ay, yil)) G = y2(LD(G) / 31 * 16);
    return G;
}

// "H" rows in years after the threshold here are grossed up, meaning they receive a higher gross
// whose net meets G.
bool brutlenir(const Satir& per, int yil) { return sskDurumu(per) == "H" && yil > 2011; }

}  // namespace

// Used by the distribution to rebuild the pension shares that reduce the offset's tax base. These
// shares are zero in exactly the three cases tested below.
void dssoEmekliPaylari(const Parametreler& p, const Satir& per, int ay, int yil, DssoSonucu& r) {
    r.emekli11 = r.emekli9 = 0;
    if (sskli(sskDurumu(per)) || temmuz2010(ay, yil) || brutlenir(per, yil)) return;
    const double G = dssoTutari(p, per, ay, yil);
    r.emekli11 = y2(LD(G) * 0.11L);
    r.emekli9 = y2(LD(G) * 0.09L);
}

DssoSonucu donSerSabOdHesapla(const Parametreler& p, const Satir& per, int ay, int yil,
                              bool damgaKes, const IstisnaTutari& istisna) {
    DssoSonucu r;
    // The temmuz2010 month carries no pension shares.
    const bool J = temmuz2010(ay, yil);
    r.G = dssoTutari(p, per, ay, yil);
    r.icra = per.sayi("DSSOIcrasi");
    if (!J) {
        r.emekli11 = y2(LD(r.G) * 0.11L);
        r.emekli9 = y2(LD(r.G) * 0.09L);
    }
    // Stamp duty on G is computed before the branch. The gross-up target uses it, and the plain
    // branch keeps it unless damgaKes is off.
    r.damgaVergisi = y2(LD(r.G) * p.MaasBorDamVer * 0.001L);
    // The earlier cumulative base, including other payments of the year, places this payment in
    // the right income tax bracket.
    r.oncekiMatrah = d(LD(per.sayi("OncekiMat")) + per.sayi("FarkVeEsT") + per.sayi("DigVeEsT") +
                       per.sayi("DonSerMat"));

    // One candidate gross: every amount of the result for it.
    auto hesapla = [&](double g, bool damga) {
        // This lambda rewrites r fully for the candidate gross g. dssVEST_Hesapla runs first
        // because the income tax needs its base V.
        const double V = dssVEST_Hesapla(per, g, r);
        r.gelirVergisi = GelirVergisiHesapla(p, V, d(LD(r.oncekiMatrah) + V)).Vergi;
        // As used here, IstisnaDus lowers the tax passed to it and returns the part taken off,
        // which is kept as the exemption used.
        r.gelirIstisnasi = IstisnaDus(r.gelirVergisi, istisna.GelirVergisi);
        if (damga) {
            r.damgaVergisi = y2(LD(g) * p.MaasBorDamVer * 0.001L);
            r.damgaIstisnasi = IstisnaDus(r.damgaVergisi, istisna.DamgaVergisi);
        }
        r.kesintiTop = d(LD(r.gelirVergisi) + r.damgaVergisi + r.emekli11 + r.emekli9 + r.isvSsk +
                         r.isciSsk + r.isvIssizlik + r.isciIssizlik);
        // Employer shares are added to the entitlement and also counted in kesintiTop, so they
        // cancel out of the net.
        r.hakedis = d(LD(g) + r.isvSsk + r.isvIssizlik);
        r.net = d(LD(r.hakedis) - r.kesintiTop);
    };

    if (brutlenir(per, yil)) {
        // The payment carries its income tax: the smallest G + k x 0.01 (k >= 1) whose
        // net reaches the target. The net rises with the gross, so the steps are found by
        // doubling and then halving instead of one cent at a time.
        r.emekli11 = r.emekli9 = 0;
        double damgaG = r.damgaVergisi;
        // Only the reduced copy matters here, because the target is G less the stamp duty that
        // remains after the exemption.
        IstisnaDus(damgaG, istisna.DamgaVergisi);
        const double hedef = d(LD(r.G) - damgaG);
        // Candidate k is G plus k cents. Example: G = 1000.00 and k = 5 give 1000.05.
        auto aday = [&](int64_t k) { return d(LD(r.G) + LD(k) / 100); };
        auto yeter = [&](int64_t k) {
            hesapla(aday(k), true);
            // Every amount is whole cents: compared in cents, binary noise cannot decide.
            return std::llround(r.net * 100) + 1 >= std::llround(hedef * 100);
        };
        // Once the doubling passes 2^40 cents without reaching the target, the search stops with
        // an error instead of looping.
        constexpr int64_t kEnCok = int64_t(1) << 40;
        int64_t ust = 1;
        // Invariant: when this loop ends, yeter(ust) holds. Each failing ust becomes the next
        // lower bound.
        while (!yeter(ust)) {
            if (ust >= kEnCok)
                throw Hata(kisiAdi(per) + " için DSSÖ brütleştirmesi sonuç vermedi: net tutar " +
                           "hedefe (" + std::to_string(hedef) + ") ulaşmıyor; vergi dilimlerini " +
                           "denetleyiniz.");
            ust *= 2;
        }
        int64_t alt = ust / 2;  // alt does not suffice (or is 0, below the first candidate)
        // Binary search keeps yeter(ust) true and yeter(alt) false until the two are adjacent,
        // giving the smallest sufficient k.
        while (ust - alt > 1) {
            const int64_t orta = alt + (ust - alt) / 2;
            if (yeter(orta))
                ust = orta;
            else
                alt = orta;
        }
        // The last yeter call may have tested a failing middle value, so r is recomputed for the
        // chosen ust before it is returned.
        hesapla(aday(ust), true);
        r.g = aday(ust);
        r.brutlemeAdimi = static_cast<int>(ust);
    } else {
        r.g = r.G;
        // The plain branch honours damgaKes. The gross-up branch always charges stamp duty on the
        // candidate gross.
        if (!damgaKes) r.damgaVergisi = 0;
        r.damgaIstisnasi = IstisnaDus(r.damgaVergisi, istisna.DamgaVergisi);
        // damga is false here so the stamp duty and exemption set just above are kept.
        hesapla(r.G, false);
    }
    // The enforcement deduction (icra) is added only after the search, so it does not change the
    // gross-up target. The net is then recomputed from the entitlement.
    r.kesintiTop = d(LD(r.kesintiTop) + r.icra);
    r.net = d(LD(r.hakedis) - r.kesintiTop);
    return r;
}

std::string sabitOdemeFiltresi(const SabitOdemeSecenekleri& s) {
    // GeciciKod < 9999 keeps active rows. With secili, only rows whose TerfiOzeti matches 'J*' are
    // included.
    std::string f = "(GeciciKod < 9999)";
    f += s.secili ? " And (TerfiOzeti = 'J*') And  (DSSOOrani>0) " : " And (DSSOOrani>0) ";
    // The Diger group takes "H" rows. The other group takes "E", "EE" and "-" rows, so rows with
    // an empty SSKKes fall in neither group.
    f += s.grup == SabitOdemeGrubu::Diger
             ? "And (SSKKes='H')"
             : "And ((SSKKes='E') OR (SSKKes='EE') OR (SSKKes='-') ) ";
    return f;
}

std::string sabitOdemeBankaFiltresi(const SabitOdemeSecenekleri& s) {
    std::string f = "(GeciciKod < 9999)";
    // NetDSSO > 0 limits the bank list to persons whose fixed payment has been saved with a
    // positive net.
    f += s.secili ? " And (TerfiOzeti = 'J*') And  (NetDSSO>0) And  (DSSOOrani>0) "
                  : " And (NetDSSO>0) And  (DSSOOrani>0) ";
    f += s.grup == SabitOdemeGrubu::Diger
             ? "And (SSKKes='H')"
             : "And ((SSKKes='E') OR (SSKKes='EE') OR (SSKKes='-') ) ";
    return f;
}

namespace {

// Adds every amount field of r into t. oncekiMatrah and brutlemeAdimi are not summed.
void dssoTopla(DssoSonucu& t, const DssoSonucu& r) {
    topla(t.G, r.G);
    topla(t.g, r.g);
    topla(t.emekli11, r.emekli11);
    topla(t.emekli9, r.emekli9);
    topla(t.isvSsk, r.isvSsk);
    topla(t.isciSsk, r.isciSsk);
    topla(t.isvIssizlik, r.isvIssizlik);
    topla(t.isciIssizlik, r.isciIssizlik);
    topla(t.hakedis, r.hakedis);
    topla(t.gelirVergisi, r.gelirVergisi);
    topla(t.damgaVergisi, r.damgaVergisi);
    topla(t.gelirIstisnasi, r.gelirIstisnasi);
    topla(t.damgaIstisnasi, r.damgaIstisnasi);
    topla(t.icra, r.icra);
    topla(t.kesintiTop, r.kesintiTop);
    topla(t.net, r.net);
}

}  // namespace

SabitOdemeHesabi sabitOdemeHesapla(Depo& veri, const Parametreler& p, const SabitOdemeSecenekleri& s) {
    if (s.ay < 1 || s.ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    const std::string dosya = personelDosyasi(veri, s.yil);
    SabitOdemeHesabi h;
    h.secenekler = s;
    // The exemption still available to each person this month is gathered once, before the cursor
    // runs.
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSabitOdeme);
    Imlec c(veri, dosya, sabitOdemeFiltresi(s), "SiraNo, PerKodu");
    // Rows come in SiraNo, PerKodu order. Any row from another period stops the whole computation.
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        donemDenetle(c, s.ay, s.yil, "DSSÖ");
        SabitOdemeKisisi k;
        k.kimlik = kimlikOku(c, s.bankaNo2);
        k.oran = c.sayi("DSSOOrani");
        // istisna.kalan receives the person's code and CalGun and supplies the exemption passed to
        // the computation.
        k.s = donSerSabOdHesapla(p, c, s.ay, s.yil, s.damgaKes,
                                 istisna.kalan(k.kimlik.perKodu, c.sayi("CalGun")));
        dssoTopla(h.toplam, k.s);
        h.kisiler.push_back(std::move(k));
    }
    return h;
}

long sabitOdemeKaydet(Depo& veri, const SabitOdemeHesabi& h) {
    const std::string dosya = personelDosyasi(veri, h.secenekler.yil);
    std::map<int64_t, const SabitOdemeKisisi*> kisiler;
    // Persons are matched by PerKodu. If a code appears twice, the later entry wins.
    for (const auto& k : h.kisiler) kisiler[k.kimlik.perKodu] = &k;
    long yazilan = 0;
    const SabitOdemeSecenekleri& s = h.secenekler;
    // One transaction covers the personnel table and the exemption record files. islem.onayla is
    // reached only after every row has been written.
    Depo::Islem islem(veri, IstisnaKayitDosyalari(veri, s.yil, {dosya}));
    // Exemption use is recorded only in years where AsgUcretIstisnasiVar holds. The payroll filter
    // sets the scope of persons the record covers.
    if (AsgUcretIstisnasiVar(s.yil)) {
        std::map<int64_t, IstisnaTutari> kullanilan;
        for (const auto& k : h.kisiler)
            kullanilan[k.kimlik.perKodu] = {k.s.gelirIstisnasi, k.s.damgaIstisnasi};
        IstisnaKullanimlariniKaydet(veri, s.yil, s.ay, IstisnaOdemesi::DonerSabitOdeme, kullanilan,
                                    dosya, sabitOdemeFiltresi(s));
    }
    // The same filter is reapplied. Rows that were not computed, for example rows added after the
    // computation, are skipped instead of being overwritten.
    Imlec c(veri, dosya, sabitOdemeFiltresi(h.secenekler), "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const auto it = kisiler.find(c.tamsayi("PerKodu"));
        if (it == kisiler.end()) continue;
        c.duzenle();
        // BrutDSSO is the value donerKisiHesapla later reads as the offset D.
        c.yaz("BrutDSSO", Deger(it->second->s.g));
        c.yaz("NetDSSO", Deger(it->second->s.net));
        c.kaydet();
        ++yazilan;
    }
    islem.onayla();
    return yazilan;
}

// ---- Distribution ----

DonerKurum donerKurumOku(Depo& bordro, const std::string& kurumKlasoru) {
    const auto c = kurumSatiriniAc(bordro, kurumKlasoru);
    DonerKurum k;
    k.brutTutar = c->sayi("DonerSerBrutTut");
    k.hastaneOrt = c->sayi("TahakTop5");
    k.ekOdemeKatS = c->sayi("EkOdemeKatS");
    k.daireAdi = kirp(c->metin("DaireAdi"));
    k.duzenMemur = kirp(c->metin("DuzenMemur"));
    k.duzMemGor = kirp(c->metin("DuzMemGor"));
    k.tahakMem = kirp(c->metin("TahakMem"));
    k.tahMemGor = kirp(c->metin("TahMemGor"));
    k.bankaAdi = kirp(c->metin("BankaAdi"));
    k.sayman = kirp(c->metin("Sayman"));
    k.saymanGor = kirp(c->metin("SaymanGor"));
    return k;
}

void donerKurumYaz(Depo& bordro, const std::string& kurumKlasoru, std::optional<double> brutTutar,
                   std::optional<double> hastaneOrt, std::optional<double> ekOdemeKatS) {
    // When no figure is given, the institution row is never opened or edited.
    if (!brutTutar && !hastaneOrt && !ekOdemeKatS) return;
    const auto c = kurumSatiriniAc(bordro, kurumKlasoru);
    c->duzenle();
    if (brutTutar) c->yaz("DonerSerBrutTut", Deger(*brutTutar));
    if (hastaneOrt) c->yaz("TahakTop5", Deger(*hastaneOrt));
    if (ekOdemeKatS) c->yaz("EkOdemeKatS", Deger(*ekOdemeKatS));
    c->kaydet();
}

std::optional<double> sskTavaniOku(const std::filesystem::path& ini) {
    // The entry is trimmed and an empty entry means no ceiling. Example: "247725,5" becomes
    // 247725.5.
    const std::string m = kirp(IniDegeri(ini, "SSKPEKTUT", "SSKTAVANI"));
    if (m.empty()) return std::nullopt;
    std::string t = m;
    std::replace(t.begin(), t.end(), ',', '.');
    char* son = nullptr;
    const double v = std::strtod(t.c_str(), &son);
    // The whole text must be a finite number. "1.234,56" turns into "1.234.56", parsing stops at
    // the second dot, and the result is nullopt.
    if (son == t.c_str() || *son != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

void sskTavaniYaz(const std::filesystem::path& ini, double tavan) {
    char b[64];
    // Always written with two decimals. Example: 1234.5 is stored as "1234.50".
    std::snprintf(b, sizeof b, "%.2f", tavan);
    std::string m = b;
    // Whole amounts as the clerk types them.
    if (m.size() > 3 && m.substr(m.size() - 3) == ".00") m.resize(m.size() - 3);
    IniDegeri(ini, "SSKPEKTUT", "SSKTAVANI", m);
}

double donerTrunc2(double v) {
    // Formatted with five decimals and cut after the first four characters.
    char b[64];
    // Example: 0.967741 is printed as "0.96774", and its first four characters give 0.96.
    std::snprintf(b, sizeof b, "%.5f", v);
    return std::strtod(std::string(b).substr(0, 4).c_str(), nullptr);
}

DonerKisi donerKisiHesapla(const Parametreler& p, const Satir& per, const DonerSecenekleri& s,
                           const DonerKurum& kurum, const IstisnaTutari& istisna) {
    DonerKisi k;
    k.kimlik = kimlikOku(per, s.bankaNo2);
    const std::string dk = kirp(per.metin("DigKurPer"));
    k.digerKurum = dk == "E" || dk == "e";
    k.aylikTutar = per.sayi("DonSerAylTut");
    k.tavanKatS = per.sayi("TavanKatS");
    k.puanOrt = per.sayi("PuanOrt");
    k.perPuan = per.sayi("PerPuan");
    k.ekPuan = per.sayi("EkPuan");
    k.digerPuan = per.sayi("DigerPuan");
    k.kadUnvKatS = per.sayi("KadUnvKatS");
    k.mesDisiSaat = per.sayi("MesDisiCalSaat");
    k.seminerGunu = per.sayi("SeminerGunu");
    k.akCalGun = per.sayi("AkCalGunSay");
    k.acgs112 = per.sayi("ACGS112");
    k.serMesKatS = per.sayi("SerMesKatS");
    k.yonBirPerKat = per.sayi("YonBirPerKat");
    k.digKurGel = per.sayi("DigKurGel");
    k.butceyeDevir = per.sayi("ButceyeDevir");
    k.kesinti10 = per.sayi("Kesinti10");
    k.yemekUcreti = per.sayi("YemekUcreti");
    k.asgGecInd = per.sayi("DSAsgGecInd");
    k.yEkOdemeOR = per.sayi("yEkOdemeOR");
    // The month's refund column is chosen by indexing kAyAlanlari with ay - 1. Months outside
    // 1..12 leave it at 0.
    if (s.ay >= 1 && s.ay <= 12) k.ayIadesi = per.sayi(kAyAlanlari[static_cast<std::size_t>(s.ay - 1)]);
    k.derece = std::to_string(per.tamsayi("MaDerece")) + "-" + std::to_string(per.tamsayi("MaKademe"));

    const LD gun = p.BuAyinGunSayisi;
    // The month's day count divides each of the day ratios below, so it must be positive.
    if (gun <= 0) throw Hata("Bu ayın gün sayısı (BuAyinGunSayisi) parametrelerde yok.");
    const double H = kurum.hastaneOrt;
    // 1-2
    k.akCalGunKatS = donerTrunc2(d((LD(k.akCalGun) - k.acgs112) / gun));
    k.akCGunK112 = donerTrunc2(d(LD(k.acgs112) / gun));
    k.seminerOrani = donerTrunc2(d(LD(k.seminerGunu) / gun));
    // The monthly cap is the cap coefficient times the person's monthly amount.
    k.tavanTutari = y2(LD(k.tavanKatS) * k.aylikTutar);
    // 3-9
    k.ekPuanTut = std::trunc(d(LD(k.ekPuan) * H * 0.01L));
    // A coefficient of 0 counts as 1 so that an empty input does not zero every point figure.
    const LD M = k.serMesKatS == 0 ? 1 : k.serMesKatS;
    const LD seminer = std::trunc(d(LD(per.sayi("SeminerGCar")) * H * k.seminerOrani * M));
    if (k.perPuan != 0)
        k.nppTabip = d(LD(std::trunc(d(LD(k.perPuan) * k.kadUnvKatS * M +
                                         LD(k.ekPuanTut) * k.akCalGunKatS * M + k.digerPuan))) +
                       seminer);
    // Outside primary care, a person with own points (perPuan > 0) gets no nppDiger, so the
    // larger-of choice below picks nppTabip.
    if (k.puanOrt != 0 && !(k.perPuan > 0 && !s.birinciBasamak))
        k.nppDiger = d(LD(std::trunc(d(LD(k.puanOrt) * k.kadUnvKatS * k.akCalGunKatS * M +
                                         LD(k.ekPuanTut) * k.akCalGunKatS * M))) +
                       seminer + k.digerPuan);
    if (k.akCGunK112 != 0)
        k.npp112 = std::trunc(d(0.8L * H * k.akCGunK112 * M + LD(k.ekPuanTut) * k.akCGunK112 * M));
    // Each out-of-hours working hour is worth 30 points.
    k.mesDCalPu = d(LD(k.mesDisiSaat) * 30);
    // Primary care adds both point figures together. Otherwise only the larger of the two counts,
    // plus the 112 points and the out-of-hours points.
    k.netPerPu = s.birinciBasamak
                     ? d(LD(k.nppTabip) + k.nppDiger + k.npp112 + k.mesDCalPu)
                     : d(LD(std::max(k.nppTabip, k.nppDiger)) + k.npp112 + k.mesDCalPu);
    // 10-11
    k.ekOdemeTut = y2(LD(k.netPerPu) * kurum.ekOdemeKatS);
    const double esas = d(LD(k.digKurGel) + k.ekOdemeTut);
    k.tavanAsildi = esas > k.tavanTutari;
    // The cap applies before the unit coefficient, so with B > 1 the result can exceed
    // tavanTutari.
    k.ekOdEsasTut = std::min(esas, k.tavanTutari);
    const LD B = k.yonBirPerKat == 0 ? 1 : k.yonBirPerKat;
    k.ekOdEsasTut = y2(LD(k.ekOdEsasTut) * B);
    // 12: the fixed payment already paid this month is offset.
    const std::string ssk = k.kimlik.sskKes;
    // The offset D is the gross fixed payment saved by sabitOdemeKaydet. Its employer shares are
    // computed from D before any month adjustment.
    double D = per.sayi("BrutDSSO");
    if (sskli(ssk)) {
        const double isv = per.sayi("IsvSskOr");
        k.dssoIsvSsk = isv > 0 ? y2(LD(D) * isv / 100) : y2(LD(D) * 0.195L);
    }
    if (ssk == "EE") k.dssoIsvIssizlik = y2(LD(D) * 0.02L);
    // In the temmuz2010 month the offset is cut to 16/31. In the earlier months of that year there
    // is no offset.
    if (s.yil == 2010 && s.ay == 7) D = y2(LD(D) / 31 * 16);
    if (s.yil == 2010 && s.ay < 7) D = 0;
    k.dsso = D;
    // The offset and its employer shares are subtracted, with a floor of 0. Example: 8000 less a D
    // of 5000 less 975 of employer share gives 2025.
    k.ekOdEsasTut = std::max(d(LD(k.ekOdEsasTut) - D - k.dssoIsvSsk - k.dssoIsvIssizlik), 0.0);
    // 13: the amount goes to the other institution; the fixed payment paid here and the
    // amount still enter the person's yearly revolving fund base.
    if (k.digerKurum) {
        DssoSonucu r;
        dssVEST_Hesapla(per, D, r);
        k.donSerVeEsT = d(LD(k.ekOdEsasTut) + D + r.isvSsk + r.isvIssizlik);
        return k;
    }
    // 14-16
    const double tavan = s.sskTavani.value_or(0);
    // The contribution base is the ceiling room left after D and the contributions already paid,
    // limited to the payment itself. Example: a ceiling of 247725, D of 10000 and dbPrimTut of
    // 230000 leave 7725. A payment of 5000 then gives 5000.
    k.primMatrahi = std::min(std::max(d(LD(tavan) - D - per.sayi("dbPrimTut")), 0.0), k.ekOdEsasTut);
    // Uses the same rate rule as dssVEST_Hesapla, applied here to primMatrahi.
    if (sskli(ssk)) {
        const double isv = per.sayi("IsvSskOr"), isci = per.sayi("IsciSskOr");
        k.isvSsk = isv > 0 ? y2(LD(k.primMatrahi) * isv / 100) : y2(LD(k.primMatrahi) * 0.195L);
        k.isciSsk = isci > 0 ? y2(LD(k.primMatrahi) * isci / 100) : y2(LD(k.primMatrahi) * 0.14L);
    }
    if (ssk == "EE") {
        k.isvIssizlik = y2(LD(k.primMatrahi) * 0.02L);
        k.isciIssizlik = y2(LD(k.primMatrahi) * 0.01L);
    }
    // 17: the offset's tax base, with the row's own pension shares.
    DssoSonucu r;
    // The pension shares must be placed in r before dssVEST_Hesapla reads them for the offset's
    // base.
    dssoEmekliPaylari(p, per, s.ay, s.yil, r);
    k.dssoMatrah = dssVEST_Hesapla(per, D, r);
    // 18-19
    k.kumulatifMatrah = d(LD(per.sayi("OncekiMat")) + per.sayi("BuAyVeEsT") + k.dssoMatrah +
                          per.sayi("FarkVeEsT") + per.sayi("DigVeEsT") + per.sayi("DonSerMat"));
    // With butceVergiKes, the budget transfer, up to the payment, leaves the income tax base.
    const double R = s.butceVergiKes ? std::min(k.ekOdEsasTut, k.butceyeDevir) : 0.0;
    k.gelirMatrahi = d(LD(k.ekOdEsasTut) - R - k.isciSsk - k.isciIssizlik);
    const GelirVergisiDilimleri gv =
        GelirVergisiHesapla(p, k.gelirMatrahi, d(LD(k.kumulatifMatrah) + k.gelirMatrahi));
    // Where AgiVar holds for the year, the typed allowance lowers the tax. The result can go below
    // zero.
    k.gelirVergisi = d(LD(gv.Vergi) - (AgiVar(s.yil) ? k.asgGecInd : 0.0));
    k.vergiOrani = gv.VergiDilimOrani;
    k.gelirIstisnasi = IstisnaDus(k.gelirVergisi, istisna.GelirVergisi);
    // 20-21
    const double R2 = s.butceDamgaKes ? std::min(k.ekOdEsasTut, k.butceyeDevir) : 0.0;
    // Stamp duty is charged on the payment less the budget transfer when butceDamgaKes is set.
    k.damgaVergisi = y2((LD(k.ekOdEsasTut) - R2) * p.MaasBorDamVer * 0.001L);
    k.damgaIstisnasi = IstisnaDus(k.damgaVergisi, istisna.DamgaVergisi);
    // The net always subtracts the full budget transfer, even though the tax bases may exclude it.
    // Employer shares are not subtracted, so kesintiTop and the net do not add up to the payment.
    k.netAlacagi = d(LD(k.ekOdEsasTut) - k.gelirVergisi - k.damgaVergisi - k.butceyeDevir -
                     k.isciSsk - k.isciIssizlik - k.yemekUcreti - k.kesinti10);
    k.kesintiTop = d(LD(k.gelirVergisi) + k.damgaVergisi + k.butceyeDevir + k.kesinti10 +
                     k.yemekUcreti + k.isvSsk + k.isciSsk + k.isvIssizlik + k.isciIssizlik);
    // This flags a net below yEkOdemeOR percent of KatSayi × EnYukMemGos. It only marks the row
    // and does not change any amount.
    k.garantiAltinda = k.yEkOdemeOR > 0 &&
                       k.netAlacagi < y2(LD(k.yEkOdemeOR) * 0.01L * p.KatSayi * p.EnYukMemGos);
    // Stored with the row.
    k.donSerVeEsT = d(LD(k.ekOdEsasTut) + D + r.isvSsk + r.isvIssizlik);
    k.sskPrimKesTp = d(LD(k.isvSsk) + k.isciSsk + k.isvIssizlik + k.isciIssizlik);
    return k;
}

void DonerToplam::ekle(const DonerKisi& k) {
    topla(tavanTutari, k.tavanTutari);
    topla(netPerPu, k.netPerPu);
    topla(ekOdemeTut, k.ekOdemeTut);
    // Other-institution amounts are totalled apart. For own rows, the employer shares are added
    // into ekOdEsasIsv.
    if (k.digerKurum)
        topla(digerKuruma, k.ekOdEsasTut);
    else
        topla(ekOdEsasIsv, d(LD(k.ekOdEsasTut) + k.isvSsk + k.isvIssizlik));
    topla(gelirVergisi, k.gelirVergisi);
    topla(damgaVergisi, k.damgaVergisi);
    topla(gelirIstisnasi, k.gelirIstisnasi);
    topla(damgaIstisnasi, k.damgaIstisnasi);
    topla(isvSsk, k.isvSsk);
    topla(isciSsk, k.isciSsk);
    topla(isvIssizlik, k.isvIssizlik);
    topla(isciIssizlik, k.isciIssizlik);
    // Budget transfer, kesinti10 and meal deductions are totalled only for own rows, because rows
    // of another institution never have them computed.
    if (!k.digerKurum) {
        topla(butceyeDevir, k.butceyeDevir);
        topla(kesinti10, k.kesinti10);
        topla(yemekUcreti, k.yemekUcreti);
    }
    topla(kesintiTop, k.kesintiTop);
    topla(netAlacagi, k.netAlacagi);
}

std::string donerSecimFiltresi(const DonerSecenekleri& s) {
    // The OR is bracketed: with "Seçtiklerimi" only marked persons are paid.
    return std::string("(GeciciKod < 9999)") + (s.secili ? " And  TerfiOzeti = 'J*'" : "") +
           " And ((AkCalGunSay>0) OR (yEkOdemeOR>0)) ";
}

DonerHesabi donerHesapla(Depo& veri, const Parametreler& p, const DonerSecenekleri& s,
                         const DonerKurum& kurum) {
    if (s.ay < 1 || s.ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    // Without a ceiling the contribution base would be 0, so the computation is refused outright.
    if (!s.sskTavani)
        throw Hata("SGK prim tavanı (SskTavanı) girilmemiş; döner sermaye bordrosu prim "
                   "kesintisi hesaplanmadan hazırlanamaz.");
    const std::string dosya = personelDosyasi(veri, s.yil);
    DonerHesabi h;
    h.secenekler = s;
    h.kurum = kurum;
    // The first pass reads every row with no filter and no period check, summing netPerPu, which
    // does not depend on ekOdemeKatS.
    if (s.otomatikKatsayi) {
        // Amount per point: the income over every row's net points, four decimals cut.
        LD T = 0;
        Imlec c(veri, dosya, "", "SiraNo, PerKodu");
        for (bool var = c.ilk(); var; var = c.sonraki()) T += donerKisiHesapla(p, c, s, kurum).netPerPu;
        if (T <= 0)
            throw Hata("Ek Ödeme KatSayısı otomatik hesaplanamadı: personelin net performans "
                       "puanları toplamı 0. Katsayıyı elle yazınız.");
        char b[64];
        // Printed with seven decimals, the first six characters are kept. Example: 1000000 /
        // 300000 becomes "3.3333333", which gives 3.3333.
        std::snprintf(b, sizeof b, "%.7f", d(LD(kurum.brutTutar) / T));
        h.kurum.ekOdemeKatS = std::strtod(std::string(b).substr(0, 6).c_str(), nullptr);
        h.katsayiHesaplandi = true;
    }
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSermaye);
    // The second pass uses h.kurum, so the computed coefficient is applied.
    Imlec c(veri, dosya, donerSecimFiltresi(s), "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        donemDenetle(c, s.ay, s.yil, "döner sermaye");
        DonerKisi k = donerKisiHesapla(p, c, s, h.kurum,
                                       istisna.kalan(c.tamsayi("PerKodu"), c.sayi("CalGun")));
        // A negative net is refused only for own rows. Rows of another institution have no net
        // computed.
        if (!k.digerKurum && k.netAlacagi < 0)
            throw Hata(kisiAdi(c) + " için döner sermaye net alacağı eksi çıkıyor (" +
                       std::to_string(k.netAlacagi) + "): kesintiler (bütçeye devir, icra, ek "
                       "kesinti) ödemeyi aşıyor. Kişinin kesintilerini düzeltiniz.");
        h.toplam.ekle(k);
        h.kisiler.push_back(std::move(k));
    }
    return h;
}

long donerKaydet(Depo& veri, const DonerHesabi& h) {
    const std::string dosya = personelDosyasi(veri, h.secenekler.yil);
    std::map<int64_t, const DonerKisi*> kisiler;
    for (const auto& k : h.kisiler) kisiler[k.kimlik.perKodu] = &k;
    long yazilan = 0;
    const DonerSecenekleri& s = h.secenekler;
    Depo::Islem islem(veri, IstisnaKayitDosyalari(veri, s.yil, {dosya}));
    if (AsgUcretIstisnasiVar(s.yil)) {
        std::map<int64_t, IstisnaTutari> kullanilan;
        for (const auto& k : h.kisiler)
            kullanilan[k.kimlik.perKodu] = {k.gelirIstisnasi, k.damgaIstisnasi};
        // The exemption scope leaves out the active-day and guarantee condition, so it covers
        // every person of the period (the marked persons only when secili is set), not only those
        // computed.
        const std::string kapsam =
            std::string("(GeciciKod < 9999)") + (s.secili ? " And  TerfiOzeti = 'J*'" : "");
        IstisnaKullanimlariniKaydet(veri, s.yil, s.ay, IstisnaOdemesi::DonerSermaye, kullanilan,
                                    dosya, kapsam);
    }
    Imlec c(veri, dosya, donerSecimFiltresi(h.secenekler), "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const auto it = kisiler.find(c.tamsayi("PerKodu"));
        if (it == kisiler.end()) continue;
        const DonerKisi& k = *it->second;
        c.duzenle();
        // These three columns are all that is written. The grid and payroll lists recompute
        // everything else from the inputs.
        c.yaz("DonSerVeEsT", Deger(k.donSerVeEsT));
        c.yaz("SskPrimKesTp", Deger(k.sskPrimKesTp));
        c.yaz("VergiOrani", Deger(k.vergiOrani));
        c.kaydet();
        ++yazilan;
    }
    islem.onayla();
    return yazilan;
}

long donerAylikTutarHesapla(Depo& veri, const Parametreler& p, int yil) {
    const std::string dosya = personelDosyasi(veri, yil);
    long n = 0;
    Depo::Islem islem(veri, {dosya});
    Imlec c(veri, dosya, "", "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        // The monthly amount is the sum of four parts, each rounded on its own: the indicator and
        // additional indicator times KatSayi, the special service percentage of KatSayi ×
        // EnYukMemGos, and the side payment times YanOdemeKatS.
        const double t = d(LD(y2(LD(c.sayi("MaGosterge")) * p.KatSayi)) +
                           y2(LD(c.sayi("MaEkGosterge")) * p.KatSayi) +
                           y2(LD(c.sayi("OzHizTaz")) * p.KatSayi * p.EnYukMemGos * 0.01L) +
                           y2(LD(c.sayi("YanOdTaz")) * p.YanOdemeKatS));
        c.duzenle();
        c.yaz("DonSerAylTut", Deger(t));
        c.kaydet();
        ++n;
    }
    islem.onayla();
    return n;
}

long donerPuanOrtalamasiAktar(Depo& veri, int yil, double hastaneOrt) {
    const std::string dosya = personelDosyasi(veri, yil);
    // The new average is passed as the bound :h. Rows whose average is 0 or below keep it, and the
    // result is the row count from calistir.
    return veri.calistir("UPDATE \"" + dosya + "\" SET PuanOrt = :h WHERE PuanOrt > 0",
                         {{":h", Deger(hastaneOrt)}});
}

const std::vector<DonerGirdiAlani>& donerGirdiAlanlari() {
    using T = DonerGirdiTuru;
    // Built once on first call. Entries without a third member default to Sayi, and this order is
    // the column order of DonerIzgaraSatiri::girdiler.
    static const std::vector<DonerGirdiAlani> v = {
        {"SSKKes", "SSK", T::Ssk},
        {"DigKurPer", "DiKurPer", T::DigerKurum},
        {"DonSerAylTut", "Aylık Tutar"},
        {"TavanKatS", "TavKS"},
        {"DSSOOrani", "DSSÖ %"},
        {"PuanOrt", "HaHizPuOr"},
        {"PerPuan", "TaMuGİşP"},
        {"YonBirPerKat", "BirimPerKatS"},
        {"KadUnvKatS", "KadUKS"},
        {"AkCalGunSay", "AkÇG"},
        {"ACGS112", "112ÇalG"},
        {"SeminerGunu", "SemGünü"},
        {"SeminerGCar", "SemGKatS"},
        {"SerMesKatS", "SMK"},
        {"EkPuan", "EkP%"},
        {"DigerPuan", "DiğerP"},
        {"MesDisiCalSaat", "MDÇS"},
        {"DigKurGel", "DiğKurBürT"},
        {"ButceyeDevir", "Bütçeye"},
        {"Kesinti10", "İcraVs.."},
        {"DSSOIcrasi", "DSSÖ İcrası"},
        {"YemekUcreti", "Ek Kesinti"},
        {"dbPrimTut", "SskPEK"},
        {"IsvSskOr", "İşVSsk%"},
        {"IsciSskOr", "İşçiSsk%"},
        {"DSAsgGecInd", "AsgGeçmİnd"},
        {"yEkOdemeOR", "EkÖde%"},
    };
    return v;
}

Deger donerGirdiOku(const DonerGirdiAlani& a, const std::string& metin, const std::string& kisi) {
    std::string m = kirp(metin);
    switch (a.tur) {
        case DonerGirdiTuru::Ssk:
        case DonerGirdiTuru::DigerKurum: {
            for (char& c : m)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            // Only "E", in either case, counts as another institution. Anything else is stored
            // empty.
            if (a.tur == DonerGirdiTuru::DigerKurum) return Deger(m == "E" ? "E" : "");
            // Unlike sskDurumu, empty input here becomes "-".
            return Deger(m == "E" || m == "EE" || m == "H" ? m : "-");
        }
        case DonerGirdiTuru::Sayi: break;
    }
    // An empty cell stores 0, which matches how donerIzgaraOku shows zero as an empty cell.
    if (m.empty()) return Deger(0.0);
    std::replace(m.begin(), m.end(), ',', '.');
    char* son = nullptr;
    const double v = std::strtod(m.c_str(), &son);
    // The text must be fully consumed, finite and not negative. Example: "12,5" gives 12.5, while
    // "1,2,3" and "-3" both raise the error naming the caption.
    if (son != m.c_str() + m.size() || !std::isfinite(v) || v < 0)
        throw Hata((kisi.empty() ? "" : kisi + " için ") + "\"" + a.baslik +
                   "\" alanına sıfır ya da artı bir sayı yazılmalıdır: \"" + kirp(metin) + "\".");
    return Deger(v);
}

void donerGirdiYaz(Depo& veri, int yil, int64_t perKodu, const DonerGirdiAlani& a,
                   const std::string& metin) {
    const std::string dosya = personelDosyasi(veri, yil);
    // Only the first row with this PerKodu is edited.
    Imlec c(veri, dosya, "PerKodu = " + std::to_string(perKodu));
    if (!c.ilk()) throw Hata(std::to_string(perKodu) + " kodlu personel " + dosya + " tablosunda yok.");
    // The value is parsed before the row is edited, so a bad input leaves the row untouched.
    const Deger d = donerGirdiOku(a, metin, kisiAdi(c));
    c.duzenle();
    c.yazDenetle(a.alan, d);
    c.kaydet();
}

std::vector<DonerIzgaraSatiri> donerIzgaraOku(Depo& veri, const Parametreler& p,
                                               const DonerSecenekleri& s, const DonerKurum& k,
                                               const std::string& siralama) {
    const std::string dosya = personelDosyasi(veri, s.yil);
    std::vector<DonerIzgaraSatiri> v;
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSermaye);
    // Every active row is listed regardless of the selection filter or the period check, because
    // the grid shows inputs even for persons the payroll skips.
    Imlec c(veri, dosya, "(GeciciKod < 9999)", siralama);
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        DonerIzgaraSatiri r;
        for (const DonerGirdiAlani& a : donerGirdiAlanlari()) {
            if (a.tur == DonerGirdiTuru::Sayi) {
                const double x = c.sayi(a.alan);
                // A zero number shows as an empty cell. Text columns are shown trimmed.
                r.girdiler.push_back(x == 0 ? "" : Deger(x).metin());
            } else {
                r.girdiler.push_back(kirp(c.metin(a.alan)));
            }
        }
        r.kisi = donerKisiHesapla(p, c, s, k, istisna.kalan(c.tamsayi("PerKodu"), c.sayi("CalGun")));
        // A row is marked when its trimmed TerfiOzeti starts with 'J', the same rows the 'J*'
        // filters select.
        r.secili = !kirp(c.metin("TerfiOzeti")).empty() && kirp(c.metin("TerfiOzeti"))[0] == 'J';
        v.push_back(std::move(r));
    }
    return v;
}

}  // namespace qx
