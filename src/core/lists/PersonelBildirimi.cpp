// The personnel notification: the month's head counts and totals (table I, kept in the
// institution's row where the clerk edits them) and the persons on sick leave this month
// (table II). Printed even when nobody took sick leave.
#include "lists/PersonelBildirimi.h"

#include <cstdio>
#include <vector>

#include "foundation/Hata.h"
#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "records/KurumSatiri.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "settings/AyarKaydi.h"
#include "store/Depo.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Page width; it is the right edge of every rule and table on the notification.
constexpr double kGen = 190;
// Table II always shows at least this many rows; the summary band draws the missing ones as empty
// ruled rows.
constexpr int kEnAzSatir = 8;
// Day counts are printed with thousands grouping and no decimals.
constexpr const char* kGunBicimi =
    "#,##0";  // fewer rows are followed by empty ruled rows up to this

MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    return listeStili(punto, hiza, kalin);
}

// Field numbers start at 1: i 0 with "PerSayisi" gives "PerSayisi1", so loops over 0..3 reach
// fields 1..4.
std::string alanAdi(const char* kok, int i) { return kok + std::to_string(i + 1); }

// One table II row: gecen comes from ToplamRapor and buAy from BuAykiRapor.
struct Kisi {
    std::string ad;
    double gecen, buAy;
};

// Table II's columns: number, name, past months, this month, total.
constexpr double kX[] = {0, 14, 94, 126, 158, kGen};

// Draws only the side rules and the bottom rule; the top edge of each row is the bottom rule of
// the band above it, so stacked rows form one grid.
void izgara(rapor::OgeListesi& c, double yuk) {
    for (double x : kX) c.cizgi(x, 0, x, yuk, 0.15);
    c.cizgi(0, yuk, kGen, yuk, 0.15);
}

}  // namespace

// The index here matches index 0..3 of sayi, tahakkuk and eleGecen; the fourth caption names its
// formula.
const std::array<const char*, 4> kPersonelBildirimSatirlari = {
    "Geçen  Ay  Personel  Sayısı", "Bu  Ay  İçinde  Giren  (  x  )", "Bu  Ay  İçinde  Çıkan ",
    "Ödeme  Yapılacak  Personel Sayısı  ( 1+2 -3 )"};

PersonelBildirimTablosu personelBildirimTablosuOku(Depo& bordro, const std::string& klasor) {
    const auto k = kurumSatiriniAc(bordro, klasor);
    PersonelBildirimTablosu t;
    for (int i = 0; i < 4; ++i) {
        t.sayi[i] = k->sayi(alanAdi("PerSayisi", i));
        t.tahakkuk[i] = k->sayi(alanAdi("TahakTop", i));
        t.eleGecen[i] = k->sayi(alanAdi("EleGecen", i));
    }
    return t;
}

// All twelve fields are written inside one Depo::Islem on BnSnEdOn.DB; onayla is reached only
// after kaydet returns.
void personelBildirimTablosuYaz(Depo& bordro, const std::string& klasor,
                                const PersonelBildirimTablosu& t) {
    Depo::Islem islem(bordro, {"BnSnEdOn.DB"});
    const auto k = kurumSatiriniAc(bordro, klasor);
    k->duzenle();
    for (int i = 0; i < 4; ++i) {
        k->yaz(alanAdi("PerSayisi", i), Deger(t.sayi[i]));
        k->yaz(alanAdi("TahakTop", i), Deger(t.tahakkuk[i]));
        k->yaz(alanAdi("EleGecen", i), Deger(t.eleGecen[i]));
    }
    k->kaydet();
    islem.onayla();
}

PersonelBildirimTablosu personelBildirimTablosuCoz(const std::string& metin) {
    // Built once and thrown unchanged at any malformed part, so the message always shows the whole
    // input.
    const Hata hata("Personel bildirimi tablosu okunamadı: \"" + metin +
                    "\" (dört personel sayısı, \"/\", dört tahakkuk, \"/\", dört ele geçen "
                    "toplamı; sayılar \";\" ile ayrılır).");
    PersonelBildirimTablosu t;
    std::array<std::array<double, 4>*, 3> parcalar = {&t.sayi, &t.tahakkuk, &t.eleGecen};
    // Starts with one empty piece, so n separators give n+1 pieces and empty pieces are kept;
    // "1;2;3" gives three pieces and fails the count of four.
    auto bol = [](const std::string& s, char ayrac) {
        std::vector<std::string> v(1);
        for (char c : s) {
            if (c == ayrac)
                v.emplace_back();
            else
                v.back().push_back(c);
        }
        return v;
    };
    const auto bolumler = bol(metin, '/');
    // Exactly two '/' are required: counts, accruals and net totals.
    if (bolumler.size() != 3) throw hata;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto sayilar = bol(bolumler[i], ';');
        if (sayilar.size() != 4) throw hata;
        for (std::size_t j = 0; j < 4; ++j) {
            // Each number is trimmed before parsing, so spaces around ';' are accepted.
            const auto x = ayarSayisiCoz(liste::kirp(sayilar[j]));
            if (!x) throw hata;
            (*parcalar[i])[j] = *x;
        }
    }
    return t;
}

rapor::Belge personelBildirimi(const ListeBaglami& b) {
    const PersonelBildirimTablosu tablo = personelBildirimTablosuOku(b.bordro, b.kurumKlasoru);
    const auto kurum = kurumSatiriniAc(b.bordro, b.kurumKlasoru);
    const std::string perBirYet = liste::kirp(kurum->metin("PerBirYet"));
    const std::string perBirYetGor = liste::kirp(kurum->metin("PerBirYetGor"));
    ListeAyarlari ayar;
    ayar.SeciliListeAdi = "PerBil";
    // The "PerBil" settings supply the page message, the copy count and the scale used below.
    ListeAyarOku(b.bordro, ayar);

    std::vector<Kisi> kisiler;
    // The condition is appended to the personnel query, so only persons with sick leave this month
    // reach table II.
    liste::personelleriGez(b, " And  BuAykiRapor > 0 ", [&](const Satir& r) {
        kisiler.push_back({liste::adSoyad(r), r.sayi("ToplamRapor"), r.sayi("BuAykiRapor")});
    });
    const std::string& f = b.p.ParaFormati;
    char ay[8];
    // Month as two digits, for example 3 as "03".
    std::snprintf(ay, sizeof ay, "%02d", b.ay);

    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Personel Bildirimi " + liste::donemMetni(b.ay, b.yil);
    rapor::Rapor r(rapor::SayfaDuzeni{}, baski);
    constexpr double kBaslikYuk = 96;
    // A header of height 96 holds the title, table I, the page message and table II's heading, so
    // all of them repeat on every page; the page number appears only from page 2.
    r.sayfaBasligi(kBaslikYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        c.metin(0, 0, kGen, 7, "P E R S O N E L       B İ L D İ R İ M İ ",
                stil(13, Hiza::Orta, true));
        c.metin(0, 10, 20, 5, "Daire  :", stil(8.5, Hiza::Sol, true));
        c.metin(20, 10, 120, 5, b.p.DaireAdi, stil(8.5));
        c.metin(140, 10, 30, 5, "Ait  Olduğu Ay", stil(8, Hiza::Sol, true));
        c.metin(172, 10, 18, 5, std::string(": ") + ay, stil(8));
        c.metin(140, 15, 30, 5, "Bütçe  Yılı", stil(8, Hiza::Sol, true));
        c.metin(172, 15, 18, 5, ": " + std::to_string(b.yil), stil(8));
        if (d.sayfaNo > 1)
            c.metin(140, 20, 50, 5, "Sayfa: " + std::to_string(d.sayfaNo), stil(7, Hiza::Sag));
        // Table I
        c.metin(0, 22, kGen, 5, "I  NOLU  TABLO", stil(9, Hiza::Orta, true));
        const double y0 = 28, yuk = 6.5;
        const double sx[] = {0, 10, 100, 130, 160, kGen};
        c.dolgu(0, y0, kGen, yuk, rapor::Renk{225, 225, 225});
        c.kutu(0, y0, kGen, yuk * 5, 0.3);
        for (int i = 1; i < 5; ++i) c.cizgi(0, y0 + yuk * i, kGen, y0 + yuk * i, 0.15);
        for (double x : sx) c.cizgi(x, y0, x, y0 + yuk * 5, 0.15);
        c.metin(130, y0, 30, yuk, "Tahakkuk  Toplamı", stil(7.5, Hiza::Orta, true));
        c.metin(160, y0, 30, yuk, "Ele Geçen Toplam", stil(7.5, Hiza::Orta, true));
        c.metin(100, y0, 30, yuk, "Personel  Sayısı", stil(7.5, Hiza::Orta, true));
        for (std::size_t i = 0; i < 4; ++i) {
            const double y = y0 + yuk * static_cast<double>(i + 1);
            c.metin(0, y, 10, yuk, std::to_string(i + 1), stil(8, Hiza::Orta, true));
            c.metin(11, y, 88, yuk, kPersonelBildirimSatirlari[i], stil(8));
            // Head counts always use "#,##0", while the two totals use the institution's money
            // format.
            c.metin(100, y, 28, yuk, TutarYaz("#,##0", "-", tablo.sayi[i]), stil(8, Hiza::Sag));
            c.metin(130, y, 28, yuk, TutarVeyaTire(f, tablo.tahakkuk[i]), stil(8, Hiza::Sag));
            c.metin(160, y, 28, yuk, TutarVeyaTire(f, tablo.eleGecen[i]), stil(8, Hiza::Sag));
        }
        // The page message wraps inside its box instead of shrinking to fit.
        MetinStili m = stil(8);
        m.sigdir = false;
        m.kaydir = true;
        c.metin(0, 62, kGen, 8, ayar.ListeSayfaAltiMesaji, m);
        // Table II
        c.metin(0, 71, kGen, 5, "II  NOLU  TABLO  (  xx  )", stil(9, Hiza::Orta, true));
        c.metin(60, 77, 80, 5, "Hastalık izni  kullanan  personel  yoktur.", stil(8));
        // The "nobody took sick leave" box is marked only when table II has no rows.
        c.metin(140, 77, 20, 5, kisiler.empty() ? "[  X  ]" : "[     ]", stil(8, Hiza::Sol, true));
        const double hy = 83, hyuk = 13;
        c.dolgu(0, hy, kGen, hyuk, rapor::Renk{225, 225, 225});
        c.kutu(0, hy, kGen, hyuk, 0.3);
        // The heading's column rules come from kX, so they line up with the detail rows' grid.
        for (double x : kX) c.cizgi(x, hy, x, hy + hyuk, 0.15);
        MetinStili h = stil(7, Hiza::Orta, true);
        h.sigdir = false;
        h.kaydir = true;
        const char* basliklar[] = {
            "SIRA NO", "   MEMURUN   ADI  SOYADI", "Geçen Aylarda kullandığı Hastalık İzni Süresi",
            "Bu  Ay  kullandığı Hastalık İzni Süresi", "Toplam  Hastalık İzni Süresi"};
        for (int i = 0; i < 5; ++i)
            c.metin(kX[i] + 0.5, hy, kX[i + 1] - kX[i] - 1, hyuk, basliklar[i], h);
        return true;
    };
    // i starts at -1 and veriVarMi increments it before comparing, so the first detail sees index
    // 0 and data ends after the last person. The lambdas hold i, kisiler and the header values by
    // reference, so they must stay alive until olustur returns.
    long i = -1;
    constexpr double kSatir = 6;
    r.veriVarMi = [&] { return ++i < static_cast<long>(kisiler.size()); };
    r.detay(kSatir).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const Kisi& k = kisiler[static_cast<std::size_t>(i)];
        izgara(c, kSatir);
        c.metin(0, 0, 14, kSatir, std::to_string(i + 1), stil(8, Hiza::Orta));
        c.metin(15, 0, 78, kSatir, k.ad, stil(8));
        // Leave is counted in whole days.
        c.metin(94, 0, 31, kSatir, TutarVeyaTire(kGunBicimi, k.gecen), stil(8, Hiza::Sag));
        c.metin(126, 0, 31, kSatir, TutarVeyaTire(kGunBicimi, k.buAy), stil(8, Hiza::Sag));
        // The total is summed in long double and then narrowed.
        c.metin(158, 0, 31, kSatir,
                TutarVeyaTire(kGunBicimi,
                              static_cast<double>(static_cast<long double>(k.buAy) + k.gecen)),
                stil(8, Hiza::Sag));
        return true;
    };
    // The number of empty rows is 8 minus the person count, never below 0; for example, 3 persons
    // give 5 empty rows of height 30.
    const int bos = kisiler.size() < kEnAzSatir ? kEnAzSatir - static_cast<int>(kisiler.size()) : 0;
    const double bosYuk = bos * kSatir;
    // The summary band grows by the empty rows; the signatures and notes take the fixed 70 after
    // them.
    r.ozet(bosYuk + 70).oncesinde = [&, bos](BantCizimi& c, const RaporDurumu&) {
        for (int j = 0; j < bos; ++j) {
            const double y = j * kSatir;
            for (double x : kX) c.cizgi(x, y, x, y + kSatir, 0.15);
            c.cizgi(0, y + kSatir, kGen, y + kSatir, 0.15);
        }
        // The signature block starts 6 below the last empty row.
        const double y = bosYuk + 6;
        struct Imza {
            const char* baslik;
            std::string ad, gorev;
        } imzalar[] = {{"PERSONEL  BİRİM  YETKİLİSİ (  xxx  )", perBirYet, perBirYetGor},
                       {"MUTEMED", b.p.DuzenMemur, b.p.DuzMemGor},
                       {"GERÇEKLEŞTİRME YETKİLİSİ", b.p.TahakMem, b.p.TahMemGor}};
        // The first 20 units hold the row labels; the rest is split into three signature columns
        // of about 56.67 each, starting at 20, 76.67 and 133.33.
        const double sGen = (kGen - 20) / 3;
        // The labels sit at y+6, y+12 and y+18, beside the name, the title and an empty signature
        // row.
        for (int j = 0; j < 3; ++j)
            c.metin(0, y + 6 + j * 6, 20, 6,
                    j == 0   ? "Adı Soyadı"
                    : j == 1 ? "Ünvanı"
                             : "İmzası",
                    stil(7.5, Hiza::Sol, true));
        for (int j = 0; j < 3; ++j) {
            const double x = 20 + j * sGen;
            c.metin(x, y, sGen, 6, imzalar[j].baslik, stil(7.5, Hiza::Orta, true));
            c.metin(x, y + 6, sGen, 6, imzalar[j].ad, stil(8, Hiza::Orta));
            c.metin(x, y + 12, sGen, 6, imzalar[j].gorev, stil(8, Hiza::Orta));
        }
        // These explain the "( x )", "( xx )" and "( xxx )" marks printed in the captions above.
        const std::pair<const char*, const char*> notlar[] = {
            {"(  x  )", "Ay  içinde  girenlerin  isim  listesi  eklenecektir."},
            {"(  xx  )",
             "II  Nolu  tablonun  düzenlenmesinden  sadece  Personel  Birim  Yetkilisi  "
             "sorumludur."},
            {"(  xxx  )",
             "Müstakil  personel  birimi  olmayan  dairelerde, personel  işleriyle  "
             "görevlendirilmiş  olanlar  tarafından  imzalanır."}};
        // The notes start at y+30, below the signature rows, which end at y+24.
        double ny = y + 30;
        for (const auto& [isaret, metin] : notlar) {
            c.metin(0, ny, 16, 5, isaret, stil(7, Hiza::Sol, true));
            c.metin(16, ny, kGen - 16, 5, metin, stil(7));
            ny += 5;
        }
        return true;
    };
    // olustur runs the band callbacks above; the report settings are applied afterward.
    rapor::Belge belge = r.olustur();
    belge.baskiAyarla(ayar.ListeKopyaSayisi, ayar.ListeOlcegi);

    // The same persons as table II, as a typed table with a total column computed here.
    rapor::Tablo tb;
    tb.baslik = "PERSONEL BİLDİRİMİ";
    tb.altBaslik = "Hastalık İzni";
    tb.donem = liste::donemMetni(b.ay, b.yil);
    using rapor::Hucre;
    using rapor::SutunTuru;
    tb.sutunlar = {{"Sıra No", SutunTuru::Tamsayi, false},
                   {"Adı Soyadı", SutunTuru::Metin, false},
                   {"Geçen Aylarda Kullandığı Hastalık İzni", SutunTuru::Tamsayi, true},
                   {"Bu Ay Kullandığı Hastalık İzni", SutunTuru::Tamsayi, true},
                   {"Toplam Hastalık İzni", SutunTuru::Tamsayi, true}};
    long sira = 0;
    for (const Kisi& k : kisiler)
        tb.satirEkle({Hucre::deger(double(++sira)), Hucre::yazi(k.ad), Hucre::deger(k.gecen),
                      Hucre::deger(k.buAy), Hucre::deger(k.gecen + k.buAy)});
    belge.tablolar.push_back(std::move(tb));
    return belge;
}

}  // namespace qx
