// The band runner: page breaks, repeated headers, footers with running totals, summary
// placement, per-record suppression, sub-detail and child bands, print settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Hata.h"
#include "report/model/MetinOlcusu.h"
#include "report/model/Rapor.h"

using namespace qx::rapor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A4 portrait page with 10 mm on every margin; the millimetre sums in the tests below, such as the
// 259 mm page body, rest on these margins.
SayfaDuzeni a4Dikey() {
    SayfaDuzeni d;
    d.boyut = KagitBoyu::A4;
    d.yon = Yon::Dikey;
    d.solKenar = d.sagKenar = d.ustKenar = d.altKenar = 10;
    return d;
}

// A small list report: record k (1-based) carries the amount k; the footer shows the
// running total, the summary the grand total.
struct Liste {
    // Builds an 8 mm column header, a detail band and a 10 mm footer on one Rapor. The handlers
    // capture this, so a Liste must stay where it was built. The footer text ends with
    // kSayfaSayisi, which the first test expects to read back as the document's final page count
    // ("Sayfa 1/3").
    explicit Liste(int kayitSayisi, double detayYuksekligi = 5, SayfaDuzeni duzen = a4Dikey())
        : n(kayitSayisi), r(duzen) {
        r.sutunBasligi(8).metin(0, 0, 60, 8, "Adı Soyadı");
        // The pre-increment moves i from -1 to 0 on the first call, so the detail handlers see the
        // current record as i; with n = 0 the first call already returns false.
        r.veriVarMi = [this] { return ++i < n; };
        Bant& d = r.detay(detayYuksekligi);
        // Returning true lets the band print; the sub-detail test below shows a false return
        // suppressing a row.
        d.oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
            c.metin(0, 0, 60, 5, "Kişi " + std::to_string(i + 1));
            c.metin(60, 0, 30, 5, std::to_string(i + 1));
            return true;
        };
        // Runs after the row is placed, so the footer drawn after row k sees 1 + ... + k, e.g. 55
        // after row 10.
        d.sonrasinda = [this](const RaporDurumu&) { toplam += i + 1; };
        r.sayfaAltligi(10).oncesinde = [this](BantCizimi& c, const RaporDurumu& du) {
            c.metin(0, 0, 60, 5, "T O P L A M");
            c.metin(60, 0, 30, 5, std::to_string(toplam));
            c.metin(0, 5, 60, 5, "Sayfa " + std::to_string(du.sayfaNo) + "/" + kSayfaSayisi);
            // Each footer call keeps a copy of the state it saw, so the tests can check page and
            // data flags per page.
            altlikCagrilari.push_back(du);
            return true;
        };
    }

    // Adds a summary band of the given height that prints the grand total; it must be called
    // before olustur.
    void ozetEkle(double yukseklik) {
        r.ozet(yukseklik).oncesinde = [this](BantCizimi& c, const RaporDurumu&) {
            c.metin(0, 0, 60, 5, "GENEL TOPLAM");
            c.metin(60, 0, 30, 5, std::to_string(toplam));
            return true;
        };
    }

    int n;
    // 0-based index of the current record; -1 until the cursor is first asked.
    long i = -1;
    long toplam = 0;
    std::vector<RaporDurumu> altlikCagrilari;
    Rapor r;
};

// Numbers of the persons printed on a page, read back from the document text.
std::vector<int> sayfadakiKisiler(const Sayfa& s) {
    std::vector<int> no;
    for (const MetinOgesi* m : metinler(s))
        if (m->metin.rfind("Kişi ", 0) == 0) no.push_back(std::stoi(m->metin.substr(6)));
    return no;
}

// 1 + 2 + ... + son, e.g. 25 gives 25 * 26 / 2 = 325; the cast to long comes before the multiply.
long ardisikToplam(int son) { return long(son) * (son + 1) / 2; }

}  // namespace

// A fixed 10 rows per page splits 25 records into 10, 10 and 5, with footer totals of 55, 210 and
// 325.
TEST(Rapor, SabitSatirSayisindaSayfaKirarVeAltlikSayfaninSonSatirinaKadarkiToplamiGosterir) {
    Liste l(25);
    l.r.sayfaBasinaSatir = 10;
    Belge b = l.r.olustur();
    ASSERT_EQ(b.sayfalar.size(), 3u);
    const int sonKisi[] = {10, 20, 25};
    int onceki = 0;
    for (int p = 0; p < 3; ++p) {
        const auto kisiler = sayfadakiKisiler(b.sayfalar[p]);
        ASSERT_EQ(kisiler.size(), std::size_t(sonKisi[p] - onceki)) << "sayfa " << p + 1;
        EXPECT_EQ(kisiler.front(), onceki + 1);
        EXPECT_EQ(kisiler.back(), sonKisi[p]);
        const auto satirlar = okumaSirasi(b.sayfalar[p]);
        // Column header first, then rows, then the footer with the running total.
        EXPECT_EQ(satirlar.front(), "Adı Soyadı");
        // Texts on one line read back joined by " | ", so the footer's first line is the
        // second-to-last entry and the page number is the last.
        EXPECT_EQ(satirlar[satirlar.size() - 2], "T O P L A M | " + std::to_string(ardisikToplam(sonKisi[p])));
        EXPECT_EQ(satirlar.back(), "Sayfa " + std::to_string(p + 1) + "/3");
        onceki = sonKisi[p];
    }
    // One footer call per page. sayfadakiSatir counts the rows on that page. veriBitti and
    // sonSayfa are only true on the last page, where toplamSatir is the full 25.
    ASSERT_EQ(l.altlikCagrilari.size(), 3u);
    EXPECT_EQ(l.altlikCagrilari[0].sayfadakiSatir, 10);
    EXPECT_FALSE(l.altlikCagrilari[0].veriBitti);
    EXPECT_FALSE(l.altlikCagrilari[1].sonSayfa);
    EXPECT_TRUE(l.altlikCagrilari[2].veriBitti);
    EXPECT_TRUE(l.altlikCagrilari[2].sonSayfa);
    EXPECT_EQ(l.altlikCagrilari[2].toplamSatir, 25);
}

TEST(Rapor, SayfaDoluncaKirarVeHicbirBantAltligaTasmaz) {
    // A4 portrait: 297 - 10 - 10 margins - 8 header - 10 footer = 259 mm for 20 mm rows:
    // 12 rows per page (240 mm), the 13th would reach 268 mm.
    Liste l(30, 20);
    Belge b = l.r.olustur();
    ASSERT_EQ(b.sayfalar.size(), 3u);
    EXPECT_EQ(sayfadakiKisiler(b.sayfalar[0]).size(), 12u);
    EXPECT_EQ(sayfadakiKisiler(b.sayfalar[1]).size(), 12u);
    EXPECT_EQ(sayfadakiKisiler(b.sayfalar[2]).size(), 6u);
    // 277 mm, the footer's top edge: 297 minus the 10 mm bottom margin minus the 10 mm footer.
    // Each text must lie wholly below it or end at or above it, with 1e-9 allowed for rounding.
    const double altlikUstu = 297 - 10 - 10;
    for (const Sayfa& s : b.sayfalar)
        for (const MetinOgesi* m : metinler(s))
            EXPECT_TRUE(m->alan.y >= altlikUstu || m->alan.y + m->alan.yuk <= altlikUstu + 1e-9) << m->metin;
    // Page 2 ends at person 24, so its footer shows 24 * 25 / 2 = 300.
    EXPECT_THAT(okumaSirasi(b.sayfalar[1]), ::testing::Contains("T O P L A M | " + std::to_string(ardisikToplam(24))));
}

TEST(Rapor, OzetSigarsaSonSayfada_SigmazsaYeniSayfada_KayitYoksaTekSayfada) {
    struct Durum {
        int kayit;
        double ozetYuksekligi;
        std::size_t sayfa;       // pages expected
        std::size_t ozetSayfasi; // 0-based page holding the summary
    };
    // Page body holds 259 mm; 10 rows of 5 mm leave 209 mm.
    const Durum durumlar[] = {
        {10, 200, 1, 0},
        {10, 209, 1, 0},  // exactly fills the page
        {10, 210, 2, 1},
        {0, 30, 1, 0},    // an empty report still prints one page with its summary
    };
    // With 10 rows, a 209 mm summary exactly fills the rest of the page and 210 mm spills onto a
    // second page. With no records the grand total is ardisikToplam(0) = 0.
    for (const Durum& d : durumlar) {
        Liste l(d.kayit);
        l.ozetEkle(d.ozetYuksekligi);
        Belge b = l.r.olustur();
        ASSERT_EQ(b.sayfalar.size(), d.sayfa) << d.kayit << " " << d.ozetYuksekligi;
        const auto satirlar = okumaSirasi(b.sayfalar[d.ozetSayfasi]);
        EXPECT_THAT(satirlar, ::testing::Contains("GENEL TOPLAM | " + std::to_string(ardisikToplam(d.kayit))));
        // Every page, the summary page included, has the column header and the footer.
        for (const Sayfa& s : b.sayfalar) {
            EXPECT_EQ(okumaSirasi(s).front(), "Adı Soyadı");
            EXPECT_THAT(okumaSirasi(s), ::testing::Contains(HasSubstr("T O P L A M")));
        }
    }
}

// Seven records at 5 per page give two pages with totals 15 and 28. The page header prints above
// the title, and the title prints only on page 1.
TEST(Rapor, BaslikYalnizIlkSayfada_SayfaBasligiVeSutunBasligiHerSayfada) {
    Liste l(7);
    l.r.sayfaBasinaSatir = 5;
    l.r.baslik(12).metin(0, 0, 100, 12, "AYLIK MAAŞ BORDROSU");
    l.r.sayfaBasligi(6).oncesinde = [](BantCizimi& c, const RaporDurumu& d) {
        c.metin(150, 0, 40, 6, "Sayfa No: " + std::to_string(d.sayfaNo));
        return true;
    };
    Belge b = l.r.olustur();
    // belgeMetni opens each page with a "=== Sayfa p/n ===" line and lists texts in reading order.
    EXPECT_EQ(belgeMetni(b),
              "=== Sayfa 1/2 ===\n"
              "Sayfa No: 1\n"
              "AYLIK MAAŞ BORDROSU\n"
              "Adı Soyadı\n"
              "Kişi 1 | 1\nKişi 2 | 2\nKişi 3 | 3\nKişi 4 | 4\nKişi 5 | 5\n"
              "T O P L A M | 15\n"
              "Sayfa 1/2\n"
              "=== Sayfa 2/2 ===\n"
              "Sayfa No: 2\n"
              "Adı Soyadı\n"
              "Kişi 6 | 6\nKişi 7 | 7\n"
              "T O P L A M | 28\n"
              "Sayfa 2/2\n");
}

// A payroll-like run: a person row that some records suppress, a grey child line under
// printed rows, and a sub-detail with its own cursor enabled per person.
TEST(Rapor, BantlarKayitBasinaBastirilirAltDetayVeCocukBantlarSiraylaBasilir) {
    struct Kisi {
        std::string ad;
        bool basilsin;
        int terfiSayisi;
    };
    // Ayşe is the one suppressed record, and she still has two sub-detail rows, so the test
    // separates row suppression from sub-detail printing.
    const std::vector<Kisi> kisiler = {{"Ali", true, 0}, {"Ayşe", false, 2}, {"Can", true, 3}, {"Şule", true, 1}};
    Rapor r(a4Dikey());
    r.sayfaBasinaSatir = 4;
    long i = -1;
    int terfi = 0;
    r.veriVarMi = [&] { return ++i < long(kisiler.size()); };
    Bant& d = r.detay(5);
    // The sub-detail starts disabled; the detail handler decides per record whether it runs, so
    // the detail handler must run before the sub-detail.
    Bant& t = r.altDetay(4);
    t.etkin = false;
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Resets the sub-detail's own cursor for each person; without this, later persons would
        // start at the previous person's count.
        terfi = 0;
        t.etkin = kisiler[i].terfiSayisi > 0;  // enabled per record by the detail's handler
        c.metin(0, 0, 50, 5, kisiler[i].ad);
        return kisiler[i].basilsin;
    };
    // The child prints under its detail row, and (as the expected text shows) not when that row is
    // suppressed.
    Bant& cocuk = d.cocukEkle(3);
    cocuk.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.metin(0, 0, 50, 3, "  (" + kisiler[i].ad + ")");
        return true;
    };
    // Unlike the main cursor, this one only tests the count; sonrasinda advances it after each
    // printed sub-detail row.
    t.veriVarMi = [&] { return terfi < kisiler[i].terfiSayisi; };
    t.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.metin(5, 0, 50, 4, kisiler[i].ad + " terfi " + std::to_string(terfi + 1));
        return true;
    };
    t.sonrasinda = [&](const RaporDurumu&) { ++terfi; };
    std::vector<long> sayfadakiSatirlar;
    // The footer prints nothing yet still reports 4, 4 and 1 lines, so lines are counted even when
    // the footer is suppressed.
    r.sayfaAltligi(5).oncesinde = [&](BantCizimi&, const RaporDurumu& du) {
        sayfadakiSatirlar.push_back(du.sayfadakiSatir);
        return false;  // a suppressed footer leaves nothing on the page
    };
    Belge b = r.olustur();
    // Ayşe's row and its child are suppressed, her sub-detail rows still print (the
    // sub-detail belongs to the record, not to the printed band). Child lines do not count
    // as lines: 4 lines per page are Ali, 2 x Ayşe terfi, Can / 3 x Can terfi, Şule / 1.
    EXPECT_EQ(belgeMetni(b),
              "=== Sayfa 1/3 ===\n"
              "Ali\n  (Ali)\nAyşe terfi 1\nAyşe terfi 2\nCan\n  (Can)\n"
              "=== Sayfa 2/3 ===\n"
              "Can terfi 1\nCan terfi 2\nCan terfi 3\nŞule\n  (Şule)\n"
              "=== Sayfa 3/3 ===\n"
              "Şule terfi 1\n");
    EXPECT_THAT(sayfadakiSatirlar, ElementsAre(4, 4, 1));
}

TEST(Rapor, DevreDisiBantVeCocuklariBasilmaz_YeniSayfadanBandiSayfaAcar) {
    Rapor r(a4Dikey());
    long i = -1;
    r.veriVarMi = [&] { return ++i < 3; };
    Bant& d = r.detay(5);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.metin(0, 0, 50, 5, "Satır " + std::to_string(i + 1));
        return true;
    };
    // Adds a fixed-text child and then disables it, so "ek" must not appear; cocuklar().front() is
    // that child.
    d.cocukEkle(3).metin(0, 0, 50, 3, "ek");
    d.cocuklar().front()->etkin = false;
    Bant& o = r.ozet(10);
    o.metin(0, 0, 50, 5, "Özet");
    // Forces the summary onto its own page even though it would fit after three 5 mm rows.
    o.yeniSayfadan = true;
    Belge b = r.olustur();
    EXPECT_EQ(belgeMetni(b), "=== Sayfa 1/2 ===\nSatır 1\nSatır 2\nSatır 3\n=== Sayfa 2/2 ===\nÖzet\n");
}

TEST(Rapor, BoyuBosSayfayaSigmayanBantAciklamaliHataVerir) {
    // A 300 mm detail cannot fit even in an empty 259 mm body, so olustur throws Hata naming the
    // band.
    Liste l(3, 300);
    try {
        l.r.olustur();
        FAIL() << "hata bekleniyordu";
    } catch (const qx::Hata& h) {
        EXPECT_THAT(h.what(), HasSubstr("detay bandı boş bir sayfaya bile sığmıyor"));
    }
    Rapor r(a4Dikey());
    // A footer given a child band is also refused with Hata.
    r.sayfaAltligi(5).cocukEkle(3);
    EXPECT_THROW(r.olustur(), qx::Hata);
}

TEST(Rapor, BantOgeleriKenaraVeBantUstuneGoreYerlesirDokumKonumlariGosterir) {
    SayfaDuzeni duzen;
    duzen.boyut = KagitBoyu::A4;
    duzen.yon = Yon::Yatay;
    duzen.solKenar = 12;
    duzen.ustKenar = 8;
    duzen.sagKenar = duzen.altKenar = 10;
    // Landscape A4 is 297 x 210. The left margin of 12 shifts every x by 12, and the top margin of
    // 8 puts the column header at y = 8.
    Rapor r(duzen);
    Bant& bas = r.sutunBasligi(6);
    MetinStili kalin;
    kalin.yazi.kalin = true;
    kalin.yazi.punto = 7;
    // Offset 1 in the header gives y = 9. The 6 mm line runs from x 12 to 12 + 275 = 287 at y =
    // 14.
    bas.metin(0, 1, 40, 4, "Taban Aylık", kalin);
    bas.cizgi(0, 6, 275, 6);
    long i = -1;
    r.veriVarMi = [&] { return ++i < 2; };
    r.detay(16).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Only record 0 is shaded, so the dump holds one fill at y = 14, where the detail starts
        // below the 6 mm header. The texts land at 14 + 4 = 18 and at 30 + 4 = 34; unstyled text
        // defaults to 8 pt.
        if (i % 2 == 0) c.dolgu(0, 0, 275, 16, kAcikGri);
        c.metin(0, 4, 40, 4, "1.234,56");
        return true;
    };
    Belge b = r.olustur();
    EXPECT_DOUBLE_EQ(b.duzen.genislik(), 297);
    EXPECT_DOUBLE_EQ(b.duzen.yukseklik(), 210);
    EXPECT_EQ(belgeDokumu(b),
              "S1 T x=12.0 y=9.0 w=40.0 h=4.0 7.0pt B 'Taban Aylık'\n"
              "S1 L 12.0,14.0 -> 287.0,14.0\n"
              "S1 R x=12.0 y=14.0 w=275.0 h=16.0 fill=238,238,238\n"
              "S1 T x=12.0 y=18.0 w=40.0 h=4.0 8.0pt '1.234,56'\n"
              "S1 T x=12.0 y=34.0 w=40.0 h=4.0 8.0pt '1.234,56'\n");
}

TEST(Rapor, KopyaVeOlcekBelgeyeTasinirGecersizDegerReddedilir) {
    BaskiAyarlari baski;
    baski.kopya = 3;
    baski.olcek = 85;
    baski.belgeAdi = "Maaş Bordrosu";
    // Copies, scale and document name given to the Rapor are expected unchanged on the built
    // Belge.
    Rapor r(a4Dikey(), baski);
    Belge b = r.olustur();
    EXPECT_EQ(b.baski.kopya, 3);
    EXPECT_EQ(b.baski.olcek, 85);
    EXPECT_EQ(b.baski.belgeAdi, "Maaş Bordrosu");
    ASSERT_EQ(b.sayfalar.size(), 1u);

    struct Deger {
        int kopya, olcek;
        bool gecerli;
    };
    // Accepted range is 1..999 copies and 10..400 scale; each value just outside either bound is
    // rejected.
    for (const Deger& d : {Deger{1, 10, true}, Deger{999, 400, true}, Deger{0, 100, false}, Deger{1000, 100, false},
                           Deger{1, 9, false}, Deger{1, 401, false}}) {
        Belge x;
        if (d.gecerli) {
            x.baskiAyarla(d.kopya, d.olcek);
            EXPECT_EQ(x.baski.kopya, d.kopya);
            EXPECT_EQ(x.baski.olcek, d.olcek);
        } else {
            EXPECT_THROW(x.baskiAyarla(d.kopya, d.olcek), qx::Hata) << d.kopya << " " << d.olcek;
            // A rejected call leaves a fresh Belge's defaults of 1 copy and 100 scale untouched.
            EXPECT_EQ(x.baski.kopya, 1);
            EXPECT_EQ(x.baski.olcek, 100);
        }
    }
}

TEST(Belge, KagitOlculeriYoneGoreDegisir) {
    struct Durum {
        KagitBoyu boyut;
        Yon yon;
        double en, boy;
    };
    // Landscape swaps width and height: A4 is 210 x 297 and A3 is 297 x 420 in portrait.
    for (const Durum& d : {Durum{KagitBoyu::A4, Yon::Dikey, 210, 297}, Durum{KagitBoyu::A4, Yon::Yatay, 297, 210},
                           Durum{KagitBoyu::A3, Yon::Dikey, 297, 420}, Durum{KagitBoyu::A3, Yon::Yatay, 420, 297}}) {
        SayfaDuzeni s;
        s.boyut = d.boyut;
        s.yon = d.yon;
        EXPECT_DOUBLE_EQ(s.genislik(), d.en);
        EXPECT_DOUBLE_EQ(s.yukseklik(), d.boy);
    }
}

TEST(MetinOlcusu, GenislikYaziTipindenGelirSigenPuntoCeyrekPuntoAdimlariylaKuculur) {
    YaziTipi normal;
    normal.punto = 10;
    YaziTipi kalin = normal;
    kalin.kalin = true;
    // "İı" in DejaVu Sans: 604 + 569 units of 2048 per em; bold 762 + 702.
    EXPECT_NEAR(metinGenisligi("İı", normal), (604 + 569) / 2048.0 * 10 * 25.4 / 72, 1e-9);
    EXPECT_NEAR(metinGenisligi("İı", kalin), (762 + 702) / 2048.0 * 10 * 25.4 / 72, 1e-9);
    EXPECT_DOUBLE_EQ(metinGenisligi("", normal), 0);
    // Unknown characters and broken UTF-8 are measured, not dropped.
    EXPECT_GT(metinGenisligi("\xE2\x82", normal), 0);
    // Width is linear in punto: the same text in a 20-point font of that family is twice as wide
    // as at 10 points.
    EXPECT_NEAR(metinGenisligi("ab", normal) * 2, metinGenisligi("ab", YaziTipi{"DejaVu Sans", 20, false, false}), 1e-9);

    const std::string ad = "ŞÜKRÜ ÇAĞLAYANGÖZOĞLU";
    YaziTipi sekiz;
    sekiz.punto = 8;
    const double tam = metinGenisligi(ad, sekiz);
    // Text that already fits at its full width keeps its 8 pt.
    EXPECT_DOUBLE_EQ(sigenPunto(ad, sekiz, tam, 6), 8);
    const double p = sigenPunto(ad, sekiz, tam * 0.8, 5);
    EXPECT_LT(p, 8);
    YaziTipi y = sekiz;
    y.punto = p;
    // p fits in 80 % of the width but p + 0.25 does not, so p is the largest fitting quarter-point
    // step.
    EXPECT_LE(metinGenisligi(ad, y), tam * 0.8);
    y.punto = p + 0.25;
    EXPECT_GT(metinGenisligi(ad, y), tam * 0.8);
    // When nothing fits (1 mm), the result is the given minimum, 6.
    EXPECT_DOUBLE_EQ(sigenPunto(ad, sekiz, 1, 6), 6);
}

TEST(Rapor, DevamMiHayirDerseRaporDurur) {
    Liste l(50);
    std::vector<long> gorulen;
    // devamMi runs once per record with the 1-based kayitNo; a false return makes olustur throw
    // RaporDurduruldu.
    l.r.devamMi = [&](const RaporDurumu& d) {
        gorulen.push_back(d.kayitNo);
        return d.kayitNo < 3;
    };
    EXPECT_THROW(l.r.olustur(), RaporDurduruldu);
    EXPECT_THAT(gorulen, ElementsAre(1, 2, 3));
    // i is 2 because the cursor was last advanced to record 3 and was not called again after the
    // stop.
    EXPECT_EQ(l.i, 2);  // no record was asked for after the stop
}
