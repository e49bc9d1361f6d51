/*
 * Computes the education-year preparation allowance for the selected personnel and draws its
 * portrait list. EgitimOdenegiHazirla first checks its inputs. It then walks the year's personnel
 * table and prices each person who qualifies under egitimOdenegiAlirMi, adding up the totals. When
 * saving, it stores each net in FarkNetUcr, clears that field for everyone who does not qualify,
 * writes the voucher lines through nakitSatiriYaz, and only then confirms one Depo::Islem. The
 * list is drawn afterwards from the computed rows. egitimOdenegiCalistir fills in the institution
 * codes, the scale and the copy count before calling it.
 */
#include "promotions/EgitimOdenegi.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "payroll/MaasBordroEkrani.h"
#include "payroll/MaasBordrosu.h"
#include "promotions/DikeyListe.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"
#include "vouchers/NakitSatirlari.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx {

namespace {

using namespace dikey_liste;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;
using LD = long double;

constexpr const char* kParaBicimi = "###,###,###,##0.00";
std::string para(double x) { return TutarYaz(kParaBicimi, "-", x); }

// Each row band holds two text lines, each 3.5 high. The eight columns tile the whole 194 width:
// the last one starts at 171 and is 23 wide.
constexpr double kSatir = 3.5, kBantYuk = 2 * kSatir;
constexpr std::array<Sutun, 8> kSutunlar = {{
    {0, 10, "Sıra NO"},
    {10, 45, "ADI   SOYADI"},
    {55, 28, "Personel No Vergi Kiml.No"},
    {83, 30, "GÖREVİ"},
    {113, 12, "%"},
    {125, 23, "ÖDENEK TUTARI"},
    {148, 23, "DAMGA VERGİSİ"},
    {171, 23, "  ÖDENECEK   TUTAR"},
}};

// One voucher line of the allowance: what a new line gets, and the amounts written. An
// amount the table leaves blank ("-") is not written.
struct NakitTanimi {
    int no;
    const char* tur;
    const char* hesap;
    const char* finans;
    std::array<const char*, 4> eko;
    // When true, a newly created line also receives the institution's KurK1 to KurK4 codes.
    bool kurumKodlu;
    // On a line that already exists, an unset amount keeps whatever the table holds.
    std::optional<double> borc, alacak;
};

// Finds the line by its NakitNo. If there is none, it creates the line with its fixed account
// data; otherwise it edits the existing line. An existing line keeps its own type, account,
// finance and code fields, and only SiraNo and the given amounts are refreshed. Each call sets its
// own filter, so the shared cursor's previous filter does not matter.
void nakitSatiriYaz(Imlec& n, const NakitTanimi& t, const std::array<std::string, 4>& kur) {
    n.filtreKoy("NakitNo= " + std::to_string(t.no));
    if (n.bosMu()) {
        n.ekle();
        n.yaz("NakitNo", t.no);
        n.yaz("BorcAlacTuru", t.tur);
        n.yaz("HesapNo", t.hesap);
        n.yaz("FinansKodu", t.finans);
        for (std::size_t i = 0; i < 4; ++i)
            n.yaz("EkoK" + std::to_string(i + 1), t.eko[i]);
        if (t.kurumKodlu)
            for (std::size_t i = 0; i < 4; ++i) n.yaz("KurK" + std::to_string(i + 1), kur[i]);
    } else {
        n.duzenle();
    }
    n.yaz("SiraNo", t.no);
    // A zero total is written too: the line must not keep the previous run's amount.
    if (t.borc) n.yaz("Borc", *t.borc);
    if (t.alacak) n.yaz("Alacak", *t.alacak);
    n.kaydet();
}

}  // namespace

// Trims surrounding whitespace and normalises the separators. It then accepts only digits with at
// most one point, and that point may not start or end the text. For example, "1.250,00" drops its
// dot and turns the comma into a point, giving 1250. "412.50" gives 412.5. "1.250" has no comma,
// so its dot is the decimal mark and it reads as 1.25. "1.250.000" and ".5" are rejected, and so
// is a minus sign.
double odenekTutariOku(std::string_view metin) {
    std::string m(metin);
    while (!m.empty() && std::isspace(static_cast<unsigned char>(m.back()))) m.pop_back();
    while (!m.empty() && std::isspace(static_cast<unsigned char>(m.front()))) m.erase(m.begin());
    const auto hata = [&] {
        return Hata("\"Ödenek Tutarı\" kutusundaki \"" + std::string(metin) +
                    "\" bir tutar değil (örnek: 400 ya da 412,50).");
    };
    if (m.empty()) throw hata();
    // With both marks the dot groups thousands ("1.250,00"); a single mark is the decimal one.
    const bool virgulVar = m.find(',') != std::string::npos;
    std::string t;
    for (char c : m) {
        if (c == '.' && virgulVar) continue;
        t += c == ',' ? '.' : c;
    }
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') throw hata();
    if (t.find('.') != t.rfind('.') || t.front() == '.' || t.back() == '.') throw hata();
    const double x = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(x)) throw hata();
    return x;
}

// Only spaces are skipped before the status letter, and the test is case-sensitive. " E"
// qualifies; "e" does not, and neither does an empty or all-space text.
bool egitimOdenegiAlirMi(std::string_view ekDersVar) {
    std::size_t i = 0;
    while (i < ekDersVar.size() && ekDersVar[i] == ' ') ++i;
    if (i >= ekDersVar.size()) return false;
    const char c = ekDersVar[i];
    return c == 'D' || c == 'E' || c == 'Y';
}

EgitimOdenegiSonucu EgitimOdenegiHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                         const EgitimOdenegiSecenekleri& s) {
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    // A NaN amount fails the >= 0 test, so it is rejected along with negatives and infinities.
    if (!(s.tutar >= 0) || !std::isfinite(s.tutar))
        throw Hata("\"Ödenek Tutarı\" sıfır ya da pozitif bir tutar olmalıdır.");
    const std::string perDosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(perDosya))
        throw Hata("\"" + perDosya + "\" personel tablosu bulunamadı: " + veri.klasor().string());
    // The voucher table is needed only when saving; a preview runs with the personnel table alone.
    if (s.kaydet && !veri.varMi(kNakitBilDosyasi))
        throw Hata("\"NakitBil.DB\" tablosu bulunamadı: " + veri.klasor().string());

    EgitimOdenegiSonucu sonuc;
    std::optional<Depo::Islem> islem;
    // Covers both tables written below. It is confirmed only at islem->onayla(), after every
    // person and voucher line has been written, so an exception thrown earlier never reaches the
    // confirmation.
    if (s.kaydet) islem.emplace(veri, std::vector<std::string>{perDosya, kNakitBilDosyasi});
    {
        LD odenekT = 0, damgaT = 0, netT = 0;
        Imlec per(veri, perDosya, maasBordrosuFiltresi(s.seciliPersonel), "SiraNo, PerKodu");
        for (bool var = per.ilk(); var; var = per.sonraki()) {
            if (!egitimOdenegiAlirMi(per.metin("EkDersVar"))) {
                // Not paid: the bank list must not pay an earlier run's amount again.
                if (s.kaydet) {
                    per.duzenle();
                    per.yaz("FarkNetUcr", 0.0);
                    per.kaydet();
                    ++sonuc.sifirlananKisi;
                }
                continue;
            }
            EgitimOdenegiSatiri k;
            k.perKodu = per.tamsayi("PerKodu");
            k.adSoyad = per.metin("Adi") + " " + per.metin("SoyAdi");
            k.personelNo = per.metin("PersonelNo");
            k.verKimNo = per.metin("VerKimNo");
            k.gorevi = per.metin("Gorevi");
            k.oran = per.sayi("EgOdOrani");
            // The share is amount × rate / 100, rounded, so an amount of 400 at rate 50 gives 200.
            // The duty is share × MaasBorDamVer / 1000, rounded, which means the parameter is per
            // thousand. The net is left unrounded because both of its terms are already rounded.
            k.odenek = Yuvarla(static_cast<double>(LD(s.tutar) * k.oran * 0.01L));
            k.damga = Yuvarla(static_cast<double>(LD(k.odenek) * p.MaasBorDamVer * 0.001L));
            k.net = static_cast<double>(LD(k.odenek) - k.damga);
            // The totals add the rounded row values in long double, so they match the rows the
            // list prints.
            odenekT += k.odenek;
            damgaT += k.damga;
            netT += k.net;
            if (s.kaydet) {
                per.duzenle();
                per.yaz("FarkNetUcr", k.net);
                per.kaydet();
            }
            sonuc.satirlar.push_back(std::move(k));
        }
        sonuc.odenekToplami = static_cast<double>(odenekT);
        sonuc.damgaToplami = static_cast<double>(damgaT);
        sonuc.netToplami = static_cast<double>(netT);
    }

    if (s.kaydet) {
        const double O = sonuc.odenekToplami, D = sonuc.damgaToplami, N = sonuc.netToplami;
        const std::optional<double> yok;
        const NakitTanimi satirlar[] = {
            {500, "Eğitim-Öğretim Ödeneği", "702", "1", {"01", "01", "03", "01"}, true, O, yok},
            {502, "Damga Vergisi", "602", "", {"01", "06", "02", "01"}, false, yok, D},
            {550, "Verilen Gönderme Emirleri Hesabı", "103", "", {"02", "00", "00", "00"}, false,
             yok, N},
            {560, "Eğitim-Öğretim Ödeneği", "700", "1", {"01", "01", "03", "01"}, true, O, yok},
            {570, "Gider Yansıtma Hesabı", "705", "", {"00", "00", "00", "00"}, false, yok, O},
            {575, "Gelir  Yansıtma Hesabı", "605", "", {"00", "00", "00", "00"}, false, D, yok},
            {580, "Damga Vergisi", "600", "", {"01", "06", "02", "01"}, false, yok, D},
            {598, ".", "", "", {"", "", "", ""}, false, 0.001, 0.001},
            {599, "............................", "", "", {"", "", "", ""}, false, yok, yok},
        };
        Imlec n(veri, kNakitBilDosyasi);
        for (const NakitTanimi& t : satirlar) {
            nakitSatiriYaz(n, t, s.kurKodlari);
            ++sonuc.nakitSatiri;
        }
        islem->onayla();
        sonuc.kaydedildi = true;
    }

    // ---- the list
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Eğitim-Öğretime Hazırlık Ödeneği " + std::to_string(yil);
    rapor::Rapor r(sayfaDuzeni(), baski);
    sayfaBasligiKur(r, "EĞİTİM-ÖĞRETİME  HAZIRLIK  ÖDENEĞİ  BORDROSU", "Daire " + p.DaireAdi,
                    AyAdi(ay) + " / " + std::to_string(yil));
    sutunBasligiKur(r, kSutunlar, kBantYuk);
    // i is shared by reference between the record source that sirayla makes and the detail band
    // that reads row i. The lambdas capture locals, which stay valid because r.olustur() runs in
    // this scope.
    std::size_t i = 0;
    r.veriVarMi = sirayla(i, sonuc.satirlar.size());
    r.detay(kBantYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const EgitimOdenegiSatiri& k = sonuc.satirlar[i];
        satirIzgarasi(c, kSutunlar, kBantYuk, i % 2 == 1);
        const auto yaz = [&](int n, int satir, const std::string& m, Hiza h = Hiza::Sol,
                             bool kalin = false) {
            hucre(c, kSutunlar[static_cast<std::size_t>(n)], satir, kSatir, m,
                  sigenStil(7, h, kalin));
        };
        yaz(0, 0, std::to_string(i + 1), Hiza::Orta);
        hucre(c, kSutunlar[1], 0, kSatir, k.adSoyad, adStili(7));
        yaz(2, 0, k.personelNo);
        yaz(2, 1, k.verKimNo);
        yaz(3, 0, k.gorevi);
        yaz(4, 0, SayiBicimle("%###", k.oran), Hiza::Orta);
        yaz(5, 0, para(k.odenek), Hiza::Sag);
        yaz(6, 0, para(k.damga), Hiza::Sag);
        yaz(7, 0, para(k.net), Hiza::Sag, true);
        return true;
    };
    // The caption of the grey TOTAL strip spans x 10 to 113, across the name, number and duty
    // columns. The three totals sit in their own columns, followed by the wording with the amount
    // in words, the date line and the signatures.
    r.ozet(44).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.dolgu(0, 0, kGenislik, 5, rapor::Renk{220, 220, 220});
        c.kutu(0, 0, kGenislik, 5, 0.25);
        c.metin(10, 0, 103, 5, "TOPLAM", sigenStil(8, Hiza::Orta, true));
        const double t[] = {sonuc.odenekToplami, sonuc.damgaToplami, sonuc.netToplami};
        for (int n = 0; n < 3; ++n)
            hucre(c, kSutunlar[static_cast<std::size_t>(5 + n)], 0, 5, para(t[n]),
                  sigenStil(7.5, Hiza::Sag, true));
        const std::string ayMetni = (ay < 10 ? "0" : "") + std::to_string(ay);
        MetinStili m = stil(8);
        m.kaydir = true;
        c.metin(0, 7, kGenislik, 9,
                p.DaireAdi + " Öğretmenlerinin " + std::to_string(yil) + "-" +
                    std::to_string(yil + 1) +
                    " Eğitim-Öğretim Yılına Hazırlık Ödeneği yukarıda gösterildiği üzere  " +
                    YaziIleTutar(" TL. ", " Krş. ", sonuc.odenekToplami) + "dir.",
                m);
        c.metin(0, 18, 40, 4, ".../" + ayMetni + "/" + std::to_string(yil), stil(8));
        imzalar(c, p, 40, 24, 80);
        return true;
    };
    // Built after the optional save, from the same sonuc.satirlar, so the printed amounts are the
    // stored ones.
    sonuc.belge = r.olustur();
    sonuc.belge.baskiAyarla(s.kopya, s.olcek);
    return sonuc;
}

EgitimOdenegiSonucu egitimOdenegiCalistir(Depo& bordro, Depo& veri,
                                          const std::string& kurumKlasoru, const Parametreler& p,
                                          int ay, int yil, EgitimOdenegiSecenekleri s) {
    // Only voucher lines created during this run copy these institution codes.
    const OdemeEmriKurumu k = odemeEmriKurumuOku(bordro, kurumKlasoru);
    s.kurKodlari = {k.KurKodu1, k.KurKodu2, k.KurKodu3, k.KurKodu4};
    ListeAyarlari ayar;
    // The scale comes from the settings of payroll list 1, while the copy count is fixed at two.
    ayar.SeciliListeAdi = bordroListesi(1).listeAdi;
    ListeAyarOku(bordro, ayar);
    s.olcek = ayar.ListeOlcegi;
    s.kopya = 2;
    return EgitimOdenegiHazirla(veri, p, ay, yil, s);
}

}  // namespace qx
