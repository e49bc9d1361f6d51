// The lists of the other-lists menu without totals, the personnel and transfer notifications,
// the pay card and the refund / allowance payrolls, on the demo institution.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "lists/IadeBordrolari.h"
#include "lists/ListeOrtami.h"
#include "lists/MaasKarti.h"
#include "lists/NakilBildirimi.h"
#include "lists/PersonelBildirimi.h"
#include "payroll/MaasGosterimi.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "store/Imlec.h"

namespace {

using Listeler = qxtest::DemoListeleri;
using qx::rapor::belgeMetni;

bool var(const std::string& metin, const std::string& aranan) {
    return metin.find(aranan) != std::string::npos;
}

// The exported row of the person whose name cell is `ad`.
const std::vector<qx::rapor::Hucre>* satir(const qx::rapor::Tablo& tb, const std::string& ad) {
    for (const auto& s : tb.satirlar)
        for (const auto& h : s)
            if (h.metin == ad) return &s;
    return nullptr;
}

std::size_t sutun(const qx::rapor::Tablo& tb, const std::string& baslik) {
    for (std::size_t i = 0; i < tb.sutunlar.size(); ++i)
        if (tb.sutunlar[i].baslik == baslik) return i;
    ADD_FAILURE() << "no column " << baslik;
    return 0;
}

std::string ilkKisi(qx::Depo& veri, const std::string& kosul = "Durum LIKE 'E%'") {
    return veri
        .sorgu("SELECT Adi || ' ' || SoyAdi AS t FROM \"Per2026.DB\" WHERE " + kosul +
               " ORDER BY SiraNo, PerKodu LIMIT 1")
        .deger(0, "t")
        .metin();
}

// Tax bases 10000 + 1500 and 2000 + 300 give 11500, 2300 and 13800; supplementary payment
// rates print as "% 20" and "% 12,5"; no total row on either.
TEST_F(Listeler, VergiMatrahiVeEkOdemeListeleri) {
    const std::string ad = ilkKisi(*veri);
    veri->calistir(
        "UPDATE \"Per2026.DB\" SET OncekiMat = 10000, BuAyVeEsT = 1500, FarkVeEsT = 0, "
        "EkDersVeEsT = 0, DigVeEsT = 0, DonSerMat = 2000, DonSerVeEsT = 300, KiraTaz = 20");
    const auto m = qx::listeHazirla("vergi-matrahi", baglam());
    ASSERT_EQ(m.tablolar.size(), 1u);
    const auto* s = satir(m.tablolar[0], ad);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[sutun(m.tablolar[0], "Maaş+EkDers Matrah Toplamı")].sayi, 11500);
    EXPECT_DOUBLE_EQ((*s)[sutun(m.tablolar[0], "Döner Sermaye Matrah Toplamı")].sayi, 2300);
    EXPECT_DOUBLE_EQ((*s)[sutun(m.tablolar[0], "TOPLAM")].sayi, 13800);
    const std::string metin = belgeMetni(m);
    EXPECT_TRUE(var(metin, "SÜRE GELEN MATRAH LİSTESİ"));
    EXPECT_TRUE(var(metin, "13.800,00"));
    EXPECT_FALSE(var(metin, "T  O  P  L  A  M")) << "the tax base list has no total";

    veri->calistir(
        "UPDATE \"Per2026.DB\" SET KiraTaz = 12.5 WHERE rowid = (SELECT MAX(rowid) FROM "
        "\"Per2026.DB\" WHERE Durum LIKE 'E%')");
    const std::string ek = belgeMetni(qx::listeHazirla("ek-odeme", baglam()));
    EXPECT_TRUE(var(ek, "| % 20\n") || var(ek, "| % 20 ")) << ek;
    EXPECT_TRUE(var(ek, "% 12,5")) << ek;
    EXPECT_FALSE(var(ek, "T  O  P  L  A  M"));
    veri->calistir("UPDATE \"Per2026.DB\" SET KiraTaz = 0");
    EXPECT_TRUE(qx::listeHazirla("ek-odeme", baglam()).sayfalar.empty());
}

// Seniority: the note only with KidemArt, the indicator Kidemi x KidemAyGos; printed when
// nobody is listed. The information list's child cell by CocukSay.
TEST_F(Listeler, KidemVePersonelBilgiListeleri) {
    const std::string ad = ilkKisi(*veri);
    veri->calistir("UPDATE \"Per2026.DB\" SET KidemArt = 0, EsKidemi = 9, Kidemi = 10");
    veri->calistir("UPDATE \"Per2026.DB\" SET KidemArt = 1 WHERE Adi || ' ' || SoyAdi = '" + ad +
                   "'");
    p.KidemAyGos = 20;
    const auto k = qx::listeHazirla("kidem", baglam());
    const std::string metin = belgeMetni(k);
    EXPECT_TRUE(var(metin, "9y. -> 10y.Terfisi Var")) << metin;
    std::size_t notlar = 0;
    for (std::size_t i = metin.find("Terfisi Var"); i != std::string::npos;
         i = metin.find("Terfisi Var", i + 1))
        ++notlar;
    EXPECT_EQ(notlar, 1u) << "only the person with KidemArt";
    const auto* s = satir(k.tablolar.at(0), ad);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[sutun(k.tablolar[0], "KIDEM GÖSTERGESİ")].sayi, 200);
    EXPECT_TRUE(var(metin, "200,00"));

    veri->calistir("UPDATE \"Per2026.DB\" SET Durum = 'H'");
    EXPECT_FALSE(qx::listeHazirla("kidem", baglam()).sayfalar.empty()) << "printed even when empty";
    EXPECT_FALSE(qx::listeHazirla("personel-bilgi", baglam()).sayfalar.empty());

    for (auto [n, hucre] :
         {std::pair<long long, const char*>{0, "-"}, {1, "1"}, {2, "2 ?"}, {3, "2"}, {5, "2"}})
        EXPECT_EQ(qx::liste::cocukHucresi(n), hucre) << n;
    const auto bilgi = qx::listeHazirla("personel-bilgi", baglam());
    EXPECT_EQ(bilgi.duzen.yon, qx::rapor::Yon::Yatay);
    EXPECT_TRUE(var(belgeMetni(bilgi), "Yanında ?  olan  Çocuk Sayısı"));
}

// Table I is stored in the institution's row and printed; without sick leave the box says
// "[  X  ]" and the notification is still printed.
TEST_F(Listeler, PersonelBildirimi) {
    const auto t = qx::personelBildirimTablosuCoz(
        "40;2;1;41/1500000,5;80000;30000;1550000,5/1200000;60000;25000;1235000");
    qx::personelBildirimTablosuYaz(*bordro, qx::kDemoKurumKlasoru, t);
    const auto okunan = qx::personelBildirimTablosuOku(*bordro, qx::kDemoKurumKlasoru);
    EXPECT_DOUBLE_EQ(okunan.sayi[3], 41);
    EXPECT_DOUBLE_EQ(okunan.tahakkuk[0], 1500000.5);
    EXPECT_DOUBLE_EQ(okunan.eleGecen[2], 25000);
    for (const char* bozuk :
         {"1;2;3/4;5;6;7/8;9;10;11", "1;2;3;4/5;6;7;8", "1;2;3;x/5;6;7;8/9;10;11;12"})
        EXPECT_THROW(qx::personelBildirimTablosuCoz(bozuk), qx::Hata) << bozuk;

    veri->calistir(
        "UPDATE \"Per2026.DB\" SET BuAykiRapor = 3, ToplamRapor = 5 WHERE Adi || ' ' || SoyAdi = "
        "'" +
        ilkKisi(*veri) + "'");
    std::string m = belgeMetni(qx::listeHazirla("personel-bildirimi", baglam()));
    EXPECT_TRUE(var(m, "1.500.000,50")) << m;
    EXPECT_TRUE(var(m, "[     ]"));
    EXPECT_TRUE(var(m, "| 5 | 3 | 8")) << m;

    veri->calistir("UPDATE \"Per2026.DB\" SET BuAykiRapor = 0");
    const auto bos = qx::listeHazirla("personel-bildirimi", baglam());
    ASSERT_FALSE(bos.sayfalar.empty());
    EXPECT_TRUE(var(belgeMetni(bos), "[  X  ]"));
}

// The judicial payroll type lists "Yük.Yargı Tazm.Puanı " and not the office allowance;
// no garnishment left prints "ICRA  BORCU YOKTUR"; the typed post is capitalised; the form
// with a note of a few lines keeps to one page.
TEST_F(Listeler, NakilBildirimi) {
    const long long kod = static_cast<long long>(
        sql("SELECT MIN(PerKodu) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"));
    veri->calistir(
        "UPDATE \"Per2026.DB\" SET YukYarTaz = 500, KalanIcra = 0, KalanAskBorcu = 1200, "
        "AskBorKesAyi = 3, YanOdTaz = 0, OzHizTaz = 0, EgHizTaz = 0, OHalTaz = 0, "
        "GorevTaz = 0, TemsilTaz = 0 WHERE PerKodu = " +
        std::to_string(kod));
    qx::Imlec r(*veri, "Per2026.DB", "PerKodu = " + std::to_string(kod));
    ASSERT_TRUE(r.ilk());
    EXPECT_EQ(qx::nakilTazminatMetni(r, "AD"), "Yük.Yargı Tazm.Puanı 500,  ");
    EXPECT_EQ(qx::nakilTazminatMetni(r, "ME"), "Makam Tazm.Puanı 500,  ");

    qx::NakilBilgileri n = qx::nakilVarsayilanlari(r, "13.12.2026");
    EXPECT_EQ(n.ayrilisTarihi, "13.12.2026");
    n.yeniGorevYeri = "merkez ilkokulu";
    n.tasinirKaydiYok = true;
    n.aciklama = "Birinci satır.\nİkinci satır.\nÜçüncü satır.";
    const auto belge = qx::nakilBildirimi(baglam(), kod, n);
    EXPECT_EQ(belge.sayfalar.size(), 1u) << "the form and its signatures on one page";
    const std::string m = belgeMetni(belge);
    EXPECT_TRUE(var(m, "ICRA  BORCU YOKTUR")) << m;
    EXPECT_TRUE(var(m, "Askerlik Borcu Kalmıştır.")) << m;
    EXPECT_TRUE(var(m, "Merkez İlkokulu")) << m;
    EXPECT_TRUE(var(m, "TAŞINIR  KAYDI  YOKTUR"));
    EXPECT_TRUE(var(m, "İlksan Sicil No"));
    n.matrahYazdirma = true;
    EXPECT_TRUE(
        var(belgeMetni(qx::nakilBildirimi(baglam(), kod, n)), "SAY 2000 SİSTEMİNDE KAYITLIDIR"));
    EXPECT_THROW(qx::nakilBildirimi(baglam(), 999999, n), qx::Hata);

    // The spouse allowance word is read by its first letter, however it was typed.
    for (auto [aile, metin] : {std::pair<const char*, const char*>{"VAR", " Aile Yardımı Alıyor."},
                               {"Var", " Aile Yardımı Alıyor."},
                               {"Emekl", " Aile Yardımı Almıyor."},
                               {"Yok", " Aile Yardımı Almıyor."}}) {
        veri->calistir(std::string("UPDATE \"Per2026.DB\" SET AileYarVar = '") + aile +
                       "' WHERE PerKodu = " + std::to_string(kod));
        EXPECT_TRUE(var(belgeMetni(qx::nakilBildirimi(baglam(), kod, n)), metin)) << aile;
    }
}

// Every card's deduction cells add up to the person's KesintiTop (the premiums included);
// captions follow the payroll type and year; a person not paid this month gives no card.
TEST_F(Listeler, MaasKarti) {
    qx::Hesapla motor(p);
    qx::gosterimMotoruHazirla(motor, qx::kDemoAyi, qx::kDemoYili);
    qx::Imlec r(*veri, "Per2026.DB", "(Durum= 'E*' )");
    long kisi = 0;
    for (bool v = r.ilk(); v; v = r.sonraki(), ++kisi) {
        motor.MaasHesapla(r);
        double kesinti = 0;
        for (const auto& s : qx::maasKartiSutunlari(motor.Sonuc, r, p, qx::kDemoYili))
            for (const auto& h : s.hucre)
                if (h.kesinti) kesinti += h.tutar;
        EXPECT_NEAR(kesinti, motor.Sonuc.KesintiTop, 0.005) << r.metin("Adi");
    }
    EXPECT_GT(kisi, 5);

    auto baslik = [](const std::vector<qx::KartSutunu>& v, std::size_t k, std::size_t i) {
        return v[k].baslik[i];
    };
    p.BordroTuru = "AD";
    auto ad = qx::maasKartiBasliklari(p, 2026);
    EXPECT_EQ(baslik(ad, 7, 0), "Yük.Yar.Tzm");
    EXPECT_EQ(baslik(ad, 5, 2), "Yargı Tazm.1");
    p.BordroTuru = "ME";
    auto me = qx::maasKartiBasliklari(p, 2026);
    EXPECT_EQ(baslik(me, 7, 0), "Makam Tazm");
    EXPECT_EQ(baslik(me, 5, 2), "");
    EXPECT_EQ(baslik(qx::maasKartiBasliklari(p, 2007), 9, 3), "Vergi İadesi");
    EXPECT_EQ(baslik(qx::maasKartiBasliklari(p, 2008), 9, 3), "Asg.Geç.İnd");

    auto b = baglam();
    b.kisi = static_cast<long long>(
        sql("SELECT MIN(PerKodu) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"));
    const std::string kisiKosulu = " FROM \"Per2026.DB\" WHERE PerKodu = " + std::to_string(b.kisi);
    const double net = sql("SELECT NetMaas AS t" + kisiKosulu);
    const double kesintiKaydi = sql("SELECT COALESCE(SUM(Aralik), 0) AS t FROM \"Kesinti.DB\"");
    veri->calistir("UPDATE \"Per2026.DB\" SET NetMaas = 0 WHERE PerKodu = " +
                   std::to_string(b.kisi));
    const auto bir = qx::listeHazirla("maas-karti", b);
    EXPECT_NEAR(sql("SELECT NetMaas AS t" + kisiKosulu), net, 0.005)
        << "the row keeps the computed net";
    EXPECT_NEAR(sql("SELECT COALESCE(SUM(Aralik), 0) AS t FROM \"Kesinti.DB\""), kesintiKaydi,
                0.005)
        << "no deduction history";
    ASSERT_EQ(bir.tablolar.size(), 1u);
    EXPECT_EQ(bir.tablolar[0].satirlar.size(), 1u);
    // The two-line caption of the gross pay is one column of the export, holding the amount.
    const auto& kart = bir.tablolar[0];
    for (const auto& s : kart.sutunlar) EXPECT_NE(s.baslik, "HAKEDİŞ");
    EXPECT_NEAR(kart.satirlar[0][sutun(kart, "HAKEDİŞ TOPLAMI")].sayi,
                sql("SELECT BrutMaas AS t" + kisiKosulu), 0.005);
    EXPECT_TRUE(var(belgeMetni(bir), "A Y L I K     M A A Ş     B O R D R O S U"));
    veri->calistir("UPDATE \"Per2026.DB\" SET Durum = 'H' WHERE PerKodu = " +
                   std::to_string(b.kisi));
    EXPECT_TRUE(qx::listeHazirla("maas-karti", b).sayfalar.empty());

    // A first entry into service typed as its letter still shows the entry fee rate.
    veri->calistir("UPDATE \"Per2026.DB\" SET IlkGiris = 'E'");
    ASSERT_TRUE(r.ilk());
    motor.MaasHesapla(r);
    EXPECT_TRUE(var(qx::maasKartiSutunlari(motor.Sonuc, r, p, qx::kDemoYili)[3].hucre[3].metin,
                    "Gir.Aid."));
}

// Extra lessons of the month used the whole minimum-wage exemption: the card's salary gets
// none of it, as in the payroll and the pay slip view, so its net is the net paid.
TEST_F(Listeler, MaasKartiDigerOdemelerinKullandigiIstisnayiDuser) {
    auto b = baglam();
    b.kisi = static_cast<long long>(
        sql("SELECT MIN(PerKodu) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"));
    const std::string kisiKosulu = " FROM \"Per2026.DB\" WHERE PerKodu = " + std::to_string(b.kisi);
    const double once = sql("SELECT NetMaas AS t" + kisiKosulu);
    {
        qx::KesintiYazici y(*veri);
        qx::IstisnaKullaniminiYaz(y, b.kisi, qx::kDemoYili, qx::kDemoAyi, qx::IstisnaOdemesi::EkDers,
                                  {100000.0, 10000.0});
    }
    qx::MaasGosterici g(*veri, p, qx::kDemoAyi, qx::kDemoYili, "Per2026.DB", "");
    ASSERT_TRUE(g.perKodunaGit(b.kisi));
    const double net = g.sonuc().NetMaas;
    ASSERT_LT(net, once - 1);  // the exemption mattered for this person
    const auto kart = qx::listeHazirla("maas-karti", b);
    ASSERT_EQ(kart.tablolar.size(), 1u);
    EXPECT_NEAR(sql("SELECT NetMaas AS t" + kisiKosulu), net, 0.005);
}

// The allowance in a year it was paid (2020): married with a non-working spouse and three
// children is 80 %; a typed rate of 50 on a gross minimum wage of 1000 gives the base 500
// and 6,25 a month. The list of a March payroll leaves April to December blank.
TEST_F(Listeler, AsgariGecimIndirimi) {
    std::filesystem::copy_file(veri->dosyaYolu("Per2026.DB"), veri->klasor() / "Per2020.DB");
    const auto ilk = static_cast<long long>(
        sql("SELECT MIN(PerKodu) AS t FROM \"Per2026.DB\" WHERE Durum LIKE 'E%'"));
    const std::string ilkKosul = " WHERE PerKodu = " + std::to_string(ilk);
    veri->calistir(
        "UPDATE \"Per2020.DB\" SET MedeniHali = 'Evli', EsDurumu = 'Çalışmıyor', TopCocukSay = 3" +
        ilkKosul);
    EXPECT_GT(qx::agiHesapla(*veri, p, 3, 2020, 1000, true), 0);
    auto oku = [&](const char* alan) {
        return veri->sorgu(std::string("SELECT ") + alan + " AS t FROM \"Per2020.DB\"" + ilkKosul)
            .deger(0, "t")
            .sayi();
    };
    EXPECT_DOUBLE_EQ(oku("IadeEsasTutA"), 80);
    EXPECT_DOUBLE_EQ(oku("IadeEsasTutB"), 800);
    EXPECT_DOUBLE_EQ(oku("FisTutari"), 10);
    veri->calistir("UPDATE \"Per2020.DB\" SET IadeEsasTutA = 50");
    qx::agiHesapla(*veri, p, 3, 2020, 1000, false);  // typed rates stay
    EXPECT_DOUBLE_EQ(oku("IadeEsasTutA"), 50);
    EXPECT_DOUBLE_EQ(oku("IadeEsasTutB"), 500);
    EXPECT_DOUBLE_EQ(oku("FisTutari"), 6.25);
    EXPECT_DOUBLE_EQ(oku("Mart"), 6.25);

    qx::ListeBaglami b{*bordro, *veri, qx::kDemoKurumKlasoru, p, 3, 2020};
    const auto belge = qx::agiBordrosu(b, "1.000");
    ASSERT_EQ(belge.tablolar.size(), 1u);
    const auto& tb = belge.tablolar[0];
    const long n = static_cast<long>(
        sql("SELECT COUNT(*) AS t FROM \"Per2020.DB\" WHERE Durum LIKE 'E%' AND Mart > 0"));
    EXPECT_EQ(static_cast<long>(tb.satirlar.size()), n);
    EXPECT_NEAR(tb.toplam(sutun(tb, "İndirime Esas Tutar")), 500.0 * static_cast<double>(n), 0.001);
    EXPECT_EQ(tb.satirlar[0][sutun(tb, "Nisan")].metin, "") << "a later month stays blank";
    EXPECT_DOUBLE_EQ(tb.satirlar[0][sutun(tb, "Mart")].sayi, 6.25);
    const std::string m = belgeMetni(belge);
    EXPECT_TRUE(var(m, "Asgari Ücretin Yıllık Brüt Tutarı | : 1.000")) << m;
    EXPECT_TRUE(var(m, "1\n  ADI  ve  SOYADI")) << m;
    EXPECT_TRUE(var(m, "Aylık Asgari Geçim İndirimi Tutarı (3.Sütünx%15/12)")) << m;
    EXPECT_TRUE(var(m, "T O P L A M")) << m;

    // Nobody with the month above 0: nothing.
    veri->calistir("UPDATE \"Per2020.DB\" SET Mart = 0");
    EXPECT_TRUE(qx::agiBordrosu(b, "1.000").sayfalar.empty());
}

// The refund payroll: twenty rows a page with the running totals under rows 20 and the last;
// the smaller of last year's base and the receipts is bold, the receipts on a tie.
TEST_F(Listeler, VergiIadeBordrosuSayfalariVeKalinRakam) {
    std::filesystem::copy_file(veri->dosyaYolu("Per2026.DB"), veri->klasor() / "Per2007.DB");
    veri->calistir("UPDATE \"Per2007.DB\" SET Aralik = 10, IadeEsasTutA = 5000, FisTutari = 5000");
    const long n =
        static_cast<long>(sql("SELECT COUNT(*) AS t FROM \"Per2007.DB\" WHERE Durum LIKE 'E%'"));
    ASSERT_GT(n, qx::kIadeSayfaSatiri);
    qx::ListeBaglami b{*bordro, *veri, qx::kDemoKurumKlasoru, p, 12, 2007};
    const auto belge = qx::vergiIadeBordrosu(b);
    ASSERT_EQ(belge.sayfalar.size(), 2u);
    EXPECT_EQ(belge.tablolar.at(0).satirlar.size(), static_cast<std::size_t>(n));
    const std::string m = belgeMetni(belge);
    std::size_t toplamlar = 0;
    for (std::size_t i = m.find("T O P L A M"); i != std::string::npos;
         i = m.find("T O P L A M", i + 1))
        ++toplamlar;
    EXPECT_EQ(toplamlar, 2u) << m;
    // Rows 1 to 20 on page 1, row 21 opens page 2.
    auto ilkSatir = [](const qx::rapor::Sayfa& s) {
        int en = 0, son = 0;
        for (const auto& l : qx::rapor::okumaSirasi(s)) {
            int no = 0;
            if (std::sscanf(l.c_str(), "%d |", &no) == 1 && no > 0 &&
                l.find(" | ") != std::string::npos) {
                if (en == 0) en = no;
                son = no;
            }
        }
        return std::pair{en, son};
    };
    EXPECT_EQ(ilkSatir(belge.sayfalar[0]), (std::pair{1, 20})) << m;
    EXPECT_EQ(ilkSatir(belge.sayfalar[1]).first, 21) << m;
    // The bold figures of the first row: the receipts when IadeEsas >= FisToplami.
    const auto& tb = belge.tablolar[0];
    const double esas = tb.satirlar[0][sutun(tb, "Önceki Yıl Matrahı")].sayi;
    const double fis = tb.satirlar[0][sutun(tb, "Harcama (Maaş)")].sayi;
    auto kalinMi = [&](double deger, double x1, double x2) {
        const std::string metin = qx::TutarYaz(p.ParaFormati, "-", deger);
        const qx::rapor::MetinOgesi* ilk = nullptr;
        for (const auto& o : belge.sayfalar[0].ogeler)
            if (const auto* t = std::get_if<qx::rapor::MetinOgesi>(&o))
                if (t->metin == metin && t->alan.x > x1 && t->alan.x < x2 &&
                    (!ilk || t->alan.y < ilk->alan.y))
                    ilk = t;
        EXPECT_TRUE(ilk) << metin;
        return ilk && ilk->stil.yazi.kalin;
    };
    // The first two amount columns start 59 mm and 83 mm from the paper's edge.
    EXPECT_EQ(kalinMi(fis, 82, 104), esas >= fis) << esas << " " << fis;
    EXPECT_EQ(kalinMi(esas, 58, 82), esas < fis) << esas << " " << fis;
}

}  // namespace

namespace {

// The fund letter names the account stored as a setting, the built-in sentence until then.
TEST_F(Listeler, IlksanHesabiAyardan) {
    const auto ini = qx::Klasorler(kok).ayarlarIni();
    auto b = baglam();
    qx::listeAyarlariniOku(b, ini);
    EXPECT_EQ(b.ilksanHesapCumlesi, qx::kIlksanHesapCumlesi);
    EXPECT_EQ(b.brutAsgUcretMetni, "396360");
    qx::ilksanHesapCumlesiYaz(ini,
                              "Sandığınız Örnek Bankası 123 / 45 Nolu hesabınıza yatırılmıştır.");
    qx::listeAyarlariniOku(b, ini);
    const std::string m = qx::rapor::belgeMetni(qx::listeHazirla("ilksan", b));
    EXPECT_NE(m.find("Örnek Bankası 123 / 45"), std::string::npos) << m;
    EXPECT_EQ(m.find("30440 / 1250"), std::string::npos);
}

}  // namespace
