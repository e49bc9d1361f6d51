/*
 * Computes, stores and edits the four side payrolls: extra lessons, duty, overtime and extra
 * payment. yanBordroHesapla selects the year's personnel rows through the payroll's filter and
 * order, reading only the columns the table has. For each person it takes the remaining minimum
 * wage exemption, dispatches to the calculator for that kind and adds the result into
 * YanToplamlar. yanBordroKaydet then writes, in one transaction, the exemptions used, the
 * per-person base and net columns, and the cash rows built from the totals. The grid helpers read
 * and write each kind's input columns and validate typed text with yanGirdiOku.
 */
#include "sidepayrolls/YanBordro.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdlib>
#include <set>

#include "engine/PersonelGirdisi.h"
#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "payroll/OdemeEmriSatirlari.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"
#include "vouchers/NakitSatirlari.h"

namespace qx {

namespace {

using LD = long double;

// Strips every byte up to and including space from both ends, so tabs and control characters go
// too; an all-blank input gives an empty string.
std::string kirp(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

// Returns the first non-blank character, or '\0' for a blank string, so the letter tests below
// never match an empty field.
char ilk(const std::string& s) {
    const std::string k = kirp(s);
    return k.empty() ? '\0' : k[0];
}

// A row of a column-limited read; a column the table lacks (an older table before its
// upgrade) reads as empty, as every missing column does.
class SonucSatiri : public Satir {
  public:
    // Keeps a reference to the query result, so the row must not outlive r.
    SonucSatiri(const SorguSonucu& r, std::size_t i) : r_(r), i_(i) {}
    bool alanVarMi(std::string_view alan) const override { return r_.sutun(alan) >= 0; }
    Deger deger(std::string_view alan) const override {
        const int j = r_.sutun(alan);
        return j < 0 ? Deger() : r_.satirlar[i_][static_cast<std::size_t>(j)];
    }

  private:
    const SorguSonucu& r_;
    std::size_t i_;
};

// These are the columns any side payroll reads; okunacaklar drops the ones the current table
// lacks, so the query never names an absent column.
constexpr const char* kOkunanlar[] = {
    "SiraNo",     "PerKodu",    "Ay",          "Yil",        "Durum",      "Adi",
    "SoyAdi",     "Gorevi",     "PersonelNo",  "IBanNO",     "BankaAdi",   "BankaNo",
    "TcKimNo",    "MebSisNo",   "EkDersVar",   "SendikaAdi", "GundSaati",  "GeceSaati",
    "IcapSaati",  "NobetGost",  "NobSiraNo",   "EkOdeme",    "TerfiOzeti", "GeciciKod",
    "OncekiMat",  "BuAyVeEsT",  "FarkVeEsT",   "EkDersVeEsT", "DigVeEsT",  "DonSerMat",
    "FazMesVeEsT", "EkDersUcreti", "FazMesUcreti", "Kesinti1", "Kesinti2", "Kesinti3",
    "Kesinti4",   "Kesinti5",   "Kesinti6",    "Kesinti7",   "Kesinti8",  "CalGun"};

std::vector<std::string> okunacaklar(Depo& veri, const std::string& dosya) {
    const TabloTanimi& t = veri.sema(dosya);
    std::vector<std::string> v;
    for (const char* ad : kOkunanlar)
        if (t.alan(ad)) v.emplace_back(ad);
    return v;
}

void kimlikOku(YanKisi& k, const Satir& per) {
    k.siraNo = per.tamsayi("SiraNo");
    k.perKodu = per.tamsayi("PerKodu");
    k.adi = kirp(per.metin("Adi"));
    k.soyAdi = kirp(per.metin("SoyAdi"));
    k.gorevi = kirp(per.metin("Gorevi"));
    k.personelNo = kirp(per.metin("PersonelNo"));
    k.iban = kirp(per.metin("IBanNO"));
    k.bankaHarfi = kirp(per.metin("BankaAdi"));
    k.bankaNo = kirp(per.metin("BankaNo"));
    k.tcKimNo = kirp(per.metin("TcKimNo"));
    k.mebSisNo = kirp(per.metin("MebSisNo"));
    k.ekDersVar = kirp(per.metin("EkDersVar"));
    k.sendikaAdi = kirp(per.metin("SendikaAdi"));
    // Kesinti1 to Kesinti8 fill kesintiler[0] to kesintiler[7].
    for (std::size_t i = 0; i < 8; ++i)
        k.kesintiler[i] = per.sayi("Kesinti" + std::to_string(i + 1));
}

// A whole-number input stored in a numeric column.
int64_t tam(const Satir& per, const char* alan) { return std::llround(per.sayi(alan)); }

// The year's base so far without what this payroll itself stored the last time.
double oncekiMatrah(const Satir& per, const char* kendiAlani) {
    // For example, a yearly base of 5000 that includes 1200 stored by this payroll last time gives
    // 3800, so a rerun does not count its own earlier base twice.
    return static_cast<double>(LD(OncekiMatrahToplami(per)) - per.sayi(kendiAlani));
}

}  // namespace

const char* yanBordroAdi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return "Ek Ders";
        case YanBordro::Nobet: return "Nöbet";
        case YanBordro::FazlaMesai: return "Fazla Mesai";
        case YanBordro::EkOdeme: return "Ek Ödeme";
    }
    // Returns an empty name for a value outside the enumerators.
    return "";
}

// Extra lessons and overtime require EkDersVar to start with E, D or Y, duty requires E, and extra
// payment requires none of them. Every kind excludes GeciciKod of 9999 or more and any Durum
// starting with N. The grid, the save scope and the selection filter all build on this filter.
std::string yanBordroTabanFiltresi(const YanBordroSecenekleri& s) {
    const std::string durum = " And Not ( Durum= 'N*' )";
    switch (s.bordro) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai:
            return std::string("(GeciciKod < 9999)") +
                   " And ( EkDersVar = 'E*' Or EkDersVar = 'D*' Or EkDersVar = 'Y*' )" + durum;
        case YanBordro::Nobet:
            return std::string("(GeciciKod < 9999)") + " And  EkDersVar = " + "'E*'" + durum;
        case YanBordro::EkOdeme:
            return std::string("(GeciciKod < 9999)") + durum;
    }
    return {};
}

std::string yanBordroSecimFiltresi(const YanBordroSecenekleri& s) {
    const std::string durum = " And Not ( Durum= 'N*' )";
    switch (s.bordro) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai:
            // When only marked persons are asked for, the mark narrows the base filter, and the
            // person must also have some day or night hours.
            return yanBordroTabanFiltresi(s) + (s.secili ? " And  TerfiOzeti = 'J*'" : "") +
                   " And ( GundSaati > 0 Or GeceSaati > 0 )";
        case YanBordro::Nobet: {
            // On-call duty selects persons by IcapSaati, and ordinary duty selects them by
            // GundSaati.
            const std::string saat = s.icap ? " And ( IcapSaati > 0  )" : " And ( GundSaati > 0  )";
            // The duty selection pays a marked person whatever the base filter says, but
            // never a removed one.
            if (s.secili) return "TerfiOzeti = 'J*' " + saat + durum;
            return yanBordroTabanFiltresi(s) + saat;
        }
        case YanBordro::EkOdeme:
            // Extra payment also requires a positive rate.
            return yanBordroTabanFiltresi(s) + (s.secili ? " And  TerfiOzeti = 'J*'" : "") +
                   " And ( EkOdeme > 0 )";
    }
    return {};
}

const char* yanBordroSiralamasi(YanBordro b) {
    // Duty runs sort by NobSiraNo first, while the others sort by SiraNo and then PerKodu.
    return b == YanBordro::Nobet ? "NobSiraNo, SiraNo, PerKodu" : "SiraNo, PerKodu";
}

// From 2010 on, the on-call share is 0.4 of the duty gross; before that it is 0.3.
double icapPayi(int yil) { return yil >= 2010 ? 0.4 : 0.3; }

IstisnaOdemesi yanIstisnaOdemesi(const YanBordroSecenekleri& s) {
    switch (s.bordro) {
        case YanBordro::EkDers: return IstisnaOdemesi::EkDers;
        // On-call duty and ordinary duty draw on separate exemption kinds.
        case YanBordro::Nobet: return s.icap ? IstisnaOdemesi::IcapNobeti : IstisnaOdemesi::Nobet;
        case YanBordro::FazlaMesai: return IstisnaOdemesi::FazlaMesai;
        case YanBordro::EkOdeme: return IstisnaOdemesi::EkOdeme;
    }
    return IstisnaOdemesi::EkDers;
}

KalanIstisna kalanAsgariUcretIstisnasi(const AyinIstisnaKalanlari& ay, const Satir& per) {
    // The remaining exemption is looked up by the person's code and working days.
    const IstisnaTutari t = ay.kalan(per.tamsayi("PerKodu"), per.sayi("CalGun"));
    return {t.GelirVergisi, t.DamgaVergisi};
}

YanVergiler yanOdemeVergileri(const Parametreler& p, double brut, double onceki,
                              const KalanIstisna& istisna) {
    YanVergiler v;
    // The income tax for this gross is requested against the cumulative base, which is onceki plus
    // brut.
    const double gelir = GelirVergisiHesapla(p, brut, static_cast<double>(LD(onceki) + brut)).Vergi;
    // The stamp tax is the gross times EkDersDamVer per mille, rounded with Yuvarla2.
    const double damga = Yuvarla2(true, static_cast<double>(LD(brut) * p.EkDersDamVer * 0.001L), 1);
    // Each exemption is the remainder floored at zero and capped at the tax itself; for example, a
    // stamp tax of 7.59 with 5.00 left exempts 5.00 and leaves 2.59 due.
    v.gelirIstisnasi = std::min(gelir, std::max(0.0, istisna.gelirVergisi));
    v.damgaIstisnasi = std::min(damga, std::max(0.0, istisna.damgaVergisi));
    v.gelirVergisi = static_cast<double>(LD(gelir) - v.gelirIstisnasi);
    v.damgaVergisi = static_cast<double>(LD(damga) - v.damgaIstisnasi);
    return v;
}

YanKisi ekDersHesapla(const Parametreler& p, const Satir& per, bool onceSaat,
                      const KalanIstisna& istisna) {
    YanKisi k;
    kimlikOku(k, per);
    k.gunduz = tam(per, "GundSaati");
    k.gece = tam(per, "GeceSaati");
    const char h = ilk(k.ekDersVar);
    // The first letter of EkDersVar sets the multiplier: D gives 1.4, Y gives 1.25, and anything
    // else gives 1.0.
    k.carpan = h == 'D' ? 1.4 : h == 'Y' ? 1.25 : 1.0;
    k.gunduzUcreti = static_cast<double>(LD(p.KatSayi) * k.carpan * p.GunduzEkDerGos);
    k.geceUcreti = static_cast<double>(LD(p.KatSayi) * k.carpan * p.GeceEkDerGos);
    // With onceSaat set, the hourly rates are rounded before they are multiplied by the hours;
    // otherwise only the products are rounded, and the two results can differ slightly.
    if (onceSaat) {
        k.gunduzUcreti = Yuvarla2(true, k.gunduzUcreti, 1);
        k.geceUcreti = Yuvarla2(true, k.geceUcreti, 1);
    }
    // The day and night amounts are rounded separately and then added; for example, 10 day hours
    // at 5.00 and 4 night hours at 6.00 give 50.00 + 24.00 = 74.00.
    k.brut = static_cast<double>(
        LD(Yuvarla2(true, static_cast<double>(LD(k.gunduz) * k.gunduzUcreti), 1)) +
        Yuvarla2(true, static_cast<double>(LD(k.gece) * k.geceUcreti), 1));
    k.oncekiMatrah = oncekiMatrah(per, "EkDersVeEsT");
    const YanVergiler v = yanOdemeVergileri(p, k.brut, k.oncekiMatrah, istisna);
    k.gelirVergisi = v.gelirVergisi;
    k.damgaVergisi = v.damgaVergisi;
    k.gelirIstisnasi = v.gelirIstisnasi;
    k.damgaIstisnasi = v.damgaIstisnasi;
    k.kesintiTop = static_cast<double>(LD(k.gelirVergisi) + k.damgaVergisi);
    k.net = static_cast<double>(LD(k.brut) - k.kesintiTop);
    return k;
}

YanKisi fazlaMesaiHesapla(const Parametreler& p, const Satir& per, const KalanIstisna& istisna) {
    YanKisi k;
    kimlikOku(k, per);
    k.gece = tam(per, "GeceSaati");
    // Only the hours are whole numbers here; the indicator counts with its decimals.
    k.gosterge = per.sayi("NobetGost");
    // The daytime hours only select the person (the shared filter); they are not paid here.
    k.brut = Yuvarla2(true, static_cast<double>(LD(k.gosterge) * p.KatSayi * k.gece * 2 / 100), 1);
    k.oncekiMatrah = oncekiMatrah(per, "FazMesVeEsT");
    const YanVergiler v = yanOdemeVergileri(p, k.brut, k.oncekiMatrah, istisna);
    k.gelirVergisi = v.gelirVergisi;
    k.damgaVergisi = v.damgaVergisi;
    k.gelirIstisnasi = v.gelirIstisnasi;
    k.damgaIstisnasi = v.damgaIstisnasi;
    k.kesintiTop = static_cast<double>(LD(k.gelirVergisi) + k.damgaVergisi);
    k.net = static_cast<double>(LD(k.brut) - k.kesintiTop);
    return k;
}

YanKisi nobetHesapla(const Parametreler& p, const Satir& per, bool icap, int yil,
                     const KalanIstisna& istisna) {
    YanKisi k;
    kimlikOku(k, per);
    // Duty reads the indicator as a whole number, unlike overtime.
    k.gosterge = static_cast<double>(tam(per, "NobetGost"));
    if (icap)
        k.icapSaati = tam(per, "IcapSaati");
    else
        k.gunduz = tam(per, "GundSaati");
    const int64_t saat = icap ? k.icapSaati : k.gunduz;
    // The gross is hours × KatSayi × indicator, using IcapSaati for on-call duty and GundSaati
    // otherwise.
    k.brut = Yuvarla2(true, static_cast<double>(LD(saat) * p.KatSayi * k.gosterge), 1);
    // On-call duty pays only a share of that gross; for example, a gross of 1000 in 2012 gives an
    // icapTutari of 400, and that share is what is taxed and paid.
    if (icap) k.icapTutari = Yuvarla2(true, static_cast<double>(LD(k.brut) * icapPayi(yil)), 1);
    const double odenen = icap ? k.icapTutari : k.brut;
    // Duty pay bears the stamp tax only.
    const YanVergiler v = yanOdemeVergileri(p, odenen, 0, istisna);
    k.damgaVergisi = v.damgaVergisi;
    k.damgaIstisnasi = v.damgaIstisnasi;
    k.kesintiTop = k.damgaVergisi;
    k.net = static_cast<double>(LD(odenen) - k.damgaVergisi);
    return k;
}

YanKisi ekOdemeHesapla(const Parametreler& p, const Satir& per, const KalanIstisna& istisna) {
    YanKisi k;
    kimlikOku(k, per);
    k.ekOdemeOrani = per.sayi("EkOdeme");
    const char h = ilk(k.sendikaAdi);
    const double oran = (h >= 'A' && h <= 'I') ? p.SenKesOr[static_cast<std::size_t>(h - 'A')] : 0;
    // The gross is the EkOdeme rate as a percent of EnYukMemAyl; for example, a rate of 20 on
    // 10000 gives 2000.
    k.brut = Yuvarla2(true, static_cast<double>(LD(k.ekOdemeOrani) * p.EnYukMemAyl * 0.01L), 1);
    const YanVergiler v = yanOdemeVergileri(p, k.brut, 0, istisna);
    k.damgaVergisi = v.damgaVergisi;
    k.damgaIstisnasi = v.damgaIstisnasi;
    // The dues are per mille of the gross; for example, a gross of 2000 at 5 gives 10.00.
    k.sendikaAidati = Yuvarla2(true, static_cast<double>(LD(k.brut) * oran * 0.001L), 1);
    k.kesintiTop = static_cast<double>(LD(k.damgaVergisi) + k.sendikaAidati);
    k.net = static_cast<double>(LD(k.brut) - k.kesintiTop);
    return k;
}

void YanToplamlar::ekle(const YanKisi& k, const YanBordroSecenekleri& s) {
    gunduz += k.gunduz;
    gece += k.gece;
    // The hour total counts the hours each kind pays: IcapSaati or GundSaati for duty, night hours
    // for overtime, and day plus night hours otherwise.
    saat += s.bordro == YanBordro::Nobet ? (s.icap ? k.icapSaati : k.gunduz)
            : s.bordro == YanBordro::FazlaMesai ? k.gece
                                                : k.gunduz + k.gece;
    brut = static_cast<double>(LD(brut) + k.brut);
    icap = static_cast<double>(LD(icap) + k.icapTutari);
    gelirVergisi = static_cast<double>(LD(gelirVergisi) + k.gelirVergisi);
    damgaVergisi = static_cast<double>(LD(damgaVergisi) + k.damgaVergisi);
    sendikaAidati = static_cast<double>(LD(sendikaAidati) + k.sendikaAidati);
    gelirIstisnasi = static_cast<double>(LD(gelirIstisnasi) + k.gelirIstisnasi);
    damgaIstisnasi = static_cast<double>(LD(damgaIstisnasi) + k.damgaIstisnasi);
    kesintiTop = static_cast<double>(LD(kesintiTop) + k.kesintiTop);
    net = static_cast<double>(LD(net) + k.net);
    // odenecek is recomputed from the running totals on every call, so after the last person it
    // holds the on-call total for on-call duty and the gross total otherwise.
    odenecek = s.bordro == YanBordro::Nobet && s.icap ? icap : brut;
}

YanBordroHesabi yanBordroHesapla(Depo& veri, const Parametreler& p, const YanBordroSecenekleri& s) {
    // The month is checked before any table is touched.
    if (s.ay < 1 || s.ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    const SorguSonucu r =
        veri.sec(dosya, yanBordroSecimFiltresi(s), okunacaklar(veri, dosya),
                 yanBordroSiralamasi(s.bordro));
    // The exemption remainders are loaded once for the month and this payroll's payment kind, then
    // queried for each person.
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, yanIstisnaOdemesi(s));
    YanBordroHesabi h;
    h.secenekler = s;
    h.kisiler.reserve(r.satirlar.size());
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        const SonucSatiri per(r, i);
        // Rows not carried into this period would pay another month's hours.
        if (per.tamsayi("Ay") != s.ay || per.tamsayi("Yil") != s.yil)
            throw Hata(kirp(per.metin("Adi") + " " + per.metin("SoyAdi")) + " kişisinin satırı " +
                       std::to_string(per.tamsayi("Ay")) + "/" + std::to_string(per.tamsayi("Yil")) +
                       " döneminde; " + std::to_string(s.ay) + "/" + std::to_string(s.yil) +
                       " dönemine girilmeden bu dönemin " + yanBordroAdi(s.bordro) +
                       " bordrosu hazırlanamaz.");
        const KalanIstisna ist = kalanAsgariUcretIstisnasi(istisna, per);
        YanKisi k;
        switch (s.bordro) {
            case YanBordro::EkDers: k = ekDersHesapla(p, per, s.onceSaatHesapla, ist); break;
            case YanBordro::Nobet: k = nobetHesapla(p, per, s.icap, s.yil, ist); break;
            case YanBordro::FazlaMesai: k = fazlaMesaiHesapla(p, per, ist); break;
            case YanBordro::EkOdeme: k = ekOdemeHesapla(p, per, ist); break;
        }
        // Totals are added in selection order, before the person is moved into the list.
        h.toplam.ekle(k, s);
        h.kisiler.push_back(std::move(k));
    }
    return h;
}

YanAlanlar yanBordroAlanlari(YanBordro b) {
    switch (b) {
        // Only extra lessons and overtime keep a per-person base column and net column; the other
        // kinds return empty names, so saving skips that step for them.
        case YanBordro::EkDers: return {"EkDersVeEsT", "EkDersUcreti"};
        case YanBordro::FazlaMesai: return {"FazMesVeEsT", "FazMesUcreti"};
        default: return {};
    }
}

std::vector<YanNakitSatiri> yanNakitSatirlari(YanBordro b, const YanToplamlar& t) {
    switch (b) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai: {
            const double kes = static_cast<double>(LD(t.gelirVergisi) + t.damgaVergisi);
            // The rows balance in groups: the gross debit equals the two taxes plus the net,
            // because net here is the gross minus exactly those taxes.
            return {{200, t.brut, 0},          {205, 0, t.gelirVergisi}, {210, 0, t.damgaVergisi},
                    {250, 0, t.net},           {255, t.brut, 0},         {260, 0, t.brut},
                    {265, kes, 0},             {270, 0, t.gelirVergisi}, {275, 0, t.damgaVergisi}};
        }
        case YanBordro::Nobet:
            // Duty rows book odenecek, so on-call runs record the on-call share rather than the
            // full gross; that amount equals the stamp tax plus the net.
            return {{300, t.odenecek, 0}, {305, 0, t.damgaVergisi}, {350, 0, t.net},
                    {355, t.odenecek, 0}, {360, 0, t.odenecek},     {365, t.damgaVergisi, 0},
                    {370, 0, t.damgaVergisi}};
        // Extra payment writes no cash rows.
        case YanBordro::EkOdeme: return {};
    }
    return {};
}

int yanOdemeEmriTuru(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers:
        case YanBordro::FazlaMesai: return 2;
        case YanBordro::Nobet: return 3;
        case YanBordro::EkOdeme: return 0;
    }
    return 0;
}

const char* yanOdemeEmriAciklamasi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return "EkDers Bordrosu ve  Ekleri";
        case YanBordro::FazlaMesai: return "Fazla Mesai Bordrosu ve  Ekleri";
        default: return "";
    }
}

YanKayitSonucu yanBordroKaydet(Depo& veri, const YanBordroHesabi& h) {
    const YanBordroSecenekleri& s = h.secenekler;
    const std::string dosya = PersonelDosyaAdi(s.yil);
    const YanAlanlar alan = yanBordroAlanlari(s.bordro);
    // The cash table is optional; when it is absent, it is neither included in the transaction nor
    // written.
    const bool nakitVar = veri.varMi(kNakitBilDosyasi);
    std::vector<std::string> dosyalar{dosya};
    if (nakitVar) dosyalar.emplace_back(kNakitBilDosyasi);
    // IstisnaKayitDosyalari returns the list extended with the tables the exemption record needs,
    // so the transaction covers them too.
    dosyalar = IstisnaKayitDosyalari(veri, s.yil, std::move(dosyalar));
    // The scope: everyone the payroll could pay ("Tümünü"), or the marked persons.
    std::string kapsam = yanBordroTabanFiltresi(s);
    if (s.secili) kapsam += " And  TerfiOzeti = 'J*'";
    YanKayitSonucu sonuc;
    // Every write below happens inside this transaction, which is confirmed only at the end; a
    // throw before onayla leaves it unconfirmed.
    Depo::Islem islem(veri, dosyalar);
    if (AsgUcretIstisnasiVar(s.yil)) {
        std::map<int64_t, IstisnaTutari> kullanilan;
        // Usage is keyed by PerKodu, so a duplicate code keeps the last person's figures.
        for (const YanKisi& k : h.kisiler) kullanilan[k.perKodu] = {k.gelirIstisnasi, k.damgaIstisnasi};
        IstisnaKullanimlariniKaydet(veri, s.yil, s.ay, yanIstisnaOdemesi(s), kullanilan, dosya,
                                    kapsam);
    }
    if (alan.matrah) {
        // The column check runs before any row is touched.
        if (!veri.sema(dosya).alan(alan.matrah))
            throw Hata(std::string("\"") + alan.matrah + "\" alanı " + dosya +
                       " tablosunda yok; tablolar güncellenmeden " + yanBordroAdi(s.bordro) +
                       " bordrosu kaydedilemez.");
        std::map<int64_t, const YanKisi*> odenen;
        for (const YanKisi& k : h.kisiler) odenen[k.perKodu] = &k;
        Imlec c(veri, dosya, kapsam, "SiraNo, PerKodu");
        for (bool var = c.ilk(); var; var = c.sonraki()) {
            // Rows of another period within the scope are left as they are.
            if (c.tamsayi("Ay") != s.ay || c.tamsayi("Yil") != s.yil) continue;
            const auto it = odenen.find(c.tamsayi("PerKodu"));
            // A person in scope who was not paid gets 0 written, which clears figures left by an
            // earlier run.
            const double matrah = it == odenen.end() ? 0.0 : it->second->brut;
            const double net = it == odenen.end() ? 0.0 : it->second->net;
            // A row is rewritten only when a value differs or the base column is empty, so an
            // empty column still receives an explicit 0.
            if (c.sayi(alan.matrah) == matrah && c.sayi(alan.net) == net &&
                !c.deger(alan.matrah).bosMu())
                ;  // unchanged
            else {
                c.duzenle();
                c.yaz(alan.matrah, Deger(matrah));
                c.yaz(alan.net, Deger(net));
                c.kaydet();
            }
            // sifirlanan counts rows in scope with no payment, and yazilanKisi counts paid rows
            // whether or not they changed.
            if (it == odenen.end())
                ++sonuc.sifirlanan;
            else
                ++sonuc.yazilanKisi;
        }
    }
    if (nakitVar) {
        std::vector<BordroOdemeSatiri> satirlar;
        for (const YanNakitSatiri& n : yanNakitSatirlari(s.bordro, h.toplam))
            satirlar.push_back({"NakitNo = " + std::to_string(n.nakitNo), n.borc, n.alacak, {}});
        sonuc.nakitSatiri = odemeEmriSatirlariniYaz(veri, satirlar);
    }
    islem.onayla();
    return sonuc;
}

std::vector<YanGirdiAlani> yanGirdiAlanlari(const YanBordroSecenekleri& s) {
    switch (s.bordro) {
        // The third value marks a decimal input; only the overtime indicator and the extra payment
        // rate take decimals.
        case YanBordro::EkDers: return {{"GundSaati", "Gündüz", false}, {"GeceSaati", "Gece", false}};
        case YanBordro::Nobet:
            return {{"NobetGost", "Göstergesi", false},
                    {"GundSaati", "Saat Top", false},
                    {"IcapSaati", "İcapSaatTop", false}};
        case YanBordro::FazlaMesai:
            return {{"NobetGost", "Gösterge", true}, {"GeceSaati", "Saati", false}};
        case YanBordro::EkOdeme: return {{"EkOdeme", "Ek Ödeme%", true}};
    }
    return {};
}

double yanGirdiOku(const YanGirdiAlani& a, const std::string& metin, const std::string& kisi) {
    const std::string m = kirp(metin);
    const std::string ne = std::string("\"") + a.baslik + "\"";
    const std::string kim = kisi.empty() ? "" : kisi + " için ";
    // A blank entry reads as 0.
    if (m.empty()) return 0;
    std::string sayi = m;
    bool ondalik = false;
    for (char& c : sayi) {
        if (c == ',' || c == '.') {
            // A separator is refused in a whole-number field, and a second separator is refused in
            // a decimal field; a comma is turned into a point so strtod can read it.
            if (!a.ondalikli || ondalik) {
                throw Hata(kim + ne + " alanına yalnızca tam sayı yazılabilir: \"" + m + "\".");
            }
            ondalik = true;
            c = '.';
        } else if (c < '0' || c > '9') {
            throw Hata(kim + ne + " alanına " +
                       (a.ondalikli ? "0 ya da daha büyük bir sayı" : "0 ya da daha büyük bir tam sayı") +
                       " yazılmalıdır: \"" + m + "\".");
        }
    }
    // For example, 12,345 has three decimals and is refused, while 12,34 passes as 12.34.
    if (ondalik && sayi.size() - sayi.find('.') - 1 > 2)
        throw Hata(kim + ne + " alanına en çok iki ondalık yazılabilir: \"" + m + "\".");
    // The length limit counts the point, so a decimal value has room for at most eight digits.
    if (sayi.size() > 9) throw Hata(kim + ne + " alanına yazılan sayı çok büyük: \"" + m + "\".");
    return std::strtod(sayi.c_str(), nullptr);
}

void yanGirdiYaz(Depo& veri, const YanBordroSecenekleri& s, int64_t perKodu,
                 const std::vector<std::string>& degerler) {
    const auto alanlar = yanGirdiAlanlari(s);
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    // The number of values must match the kind's input columns exactly, and the error message
    // lists their titles.
    if (degerler.size() != alanlar.size()) {
        std::string ad;
        for (const auto& a : alanlar) ad += std::string(ad.empty() ? "" : ", ") + a.baslik;
        throw Hata(std::to_string(perKodu) + " kodlu personel için " +
                   std::to_string(alanlar.size()) + " değer yazılmalıdır (" + ad + ").");
    }
    Depo::Islem islem(veri, {dosya});
    // The person is found by code alone, without the period filter.
    Imlec c(veri, dosya, "PerKodu = " + std::to_string(perKodu));
    if (!c.ilk()) throw Hata(std::to_string(perKodu) + " kodlu personel " + dosya + " tablosunda yok.");
    const std::string kisi = kirp(c.metin("Adi") + " " + c.metin("SoyAdi"));
    std::vector<double> v;
    // All values are parsed before editing begins, so a bad entry throws before the record is
    // changed.
    for (std::size_t i = 0; i < alanlar.size(); ++i) v.push_back(yanGirdiOku(alanlar[i], degerler[i], kisi));
    c.duzenle();
    for (std::size_t i = 0; i < alanlar.size(); ++i) {
        if (alanlar[i].ondalikli) {
            c.yaz(alanlar[i].alan, Deger(v[i]));
        } else {
            // The duty screen shows the indicator the overtime screen may hold with decimals
            // as a whole number: a value that still reads the same keeps its decimals.
            const Deger eski = c.deger(alanlar[i].alan);
            // For example, if 12.4 is stored, typing 12 keeps 12.4, while typing 13 writes the
            // integer 13.
            if (!eski.bosMu() && static_cast<double>(std::llround(eski.sayi())) == v[i]) continue;
            c.yaz(alanlar[i].alan, Deger(static_cast<int64_t>(v[i])));
        }
    }
    c.kaydet();
    islem.onayla();
}

std::vector<YanIzgaraSatiri> yanIzgaraOku(Depo& veri, const YanBordroSecenekleri& s) {
    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    const auto alanlar = yanGirdiAlanlari(s);
    std::vector<std::string> sutunlar{"PerKodu", "Adi", "SoyAdi", "TerfiOzeti"};
    for (const auto& a : alanlar) sutunlar.emplace_back(a.alan);
    // The grid lists everyone the base filter allows, marked or not, in the payroll's order.
    const SorguSonucu r = veri.sec(dosya, yanBordroTabanFiltresi(s), sutunlar, yanBordroSiralamasi(s.bordro));
    std::vector<YanIzgaraSatiri> v;
    v.reserve(r.satirlar.size());
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        const SonucSatiri per(r, i);
        YanIzgaraSatiri z;
        z.perKodu = per.tamsayi("PerKodu");
        z.adi = kirp(per.metin("Adi"));
        z.soyAdi = kirp(per.metin("SoyAdi"));
        // A person counts as selected when the trimmed TerfiOzeti starts with J.
        z.secili = ilk(per.metin("TerfiOzeti")) == 'J';
        for (const auto& a : alanlar) z.degerler.push_back(per.sayi(a.alan));
        v.push_back(std::move(z));
    }
    return v;
}

}  // namespace qx
