#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../payroll/Fikstur.h"
#include "DonerHastane.h"
#include "demo/DemoKur.h"
#include "engine/Vergi.h"
#include "engine/Yuvarlama.h"
#include "foundation/DosyaIslemleri.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "shell/Devir.h"
#include "shell/YazilirSatir.h"
#include "sidepayrolls/DonerRaporu.h"
#include "sidepayrolls/DonerSermaye.h"
#include "sidepayrolls/DonerYpts.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

using namespace qx;
namespace fs = std::filesystem;

namespace {

DonerSecenekleri donerSecenek(double tavan = 10000) {
    DonerSecenekleri s;
    s.ay = fikstur::kAy;
    s.yil = fikstur::kYil;
    s.sskTavani = tavan;
    return s;
}

DonerKurum kurum(double H = 1000, double katS = 2) {
    DonerKurum k;
    k.hastaneOrt = H;
    k.ekOdemeKatS = katS;
    return k;
}

// A physician of 5000 points, 2 hours outside working hours, whose ceiling is 9000.
HaritaSatir hekim() {
    return HaritaSatir{{"PerPuan", 5000.0}, {"PuanOrt", 1000.0}, {"KadUnvKatS", 1.0},
                       {"AkCalGunSay", 31.0}, {"MesDisiCalSaat", 2.0}, {"DonSerAylTut", 3000.0},
                       {"TavanKatS", 3.0}, {"SSKKes", "H"}};
}

std::string dosyaOku(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(DonerSermaye, IkiOndalikKesilir) {
    const std::pair<double, double> durumlar[] = {
        {30.0 / 31, 0.96}, {1.0, 1.0}, {0.5, 0.5}, {5.0 / 31, 0.16}, {0.0, 0.0}, {0.999999, 1.0}};  // the format rounds at five decimals first
    for (const auto& [v, beklenen] : durumlar) EXPECT_DOUBLE_EQ(donerTrunc2(v), beklenen) << v;
}

// Points, the ceiling and the unit coefficient; the physician's two ways of counting.
TEST(DonerSermaye, PuanlarVeTavan) {
    const Parametreler p = fikstur::parametreler();
    HaritaSatir r = hekim();
    DonerKisi k = donerKisiHesapla(p, r, donerSecenek(), kurum());
    EXPECT_DOUBLE_EQ(k.akCalGunKatS, 1.0);
    EXPECT_DOUBLE_EQ(k.nppTabip, 5000);
    EXPECT_DOUBLE_EQ(k.nppDiger, 0);  // a physician outside primary care
    EXPECT_DOUBLE_EQ(k.mesDCalPu, 60);
    EXPECT_DOUBLE_EQ(k.netPerPu, 5060);
    EXPECT_DOUBLE_EQ(k.ekOdemeTut, 10120);
    EXPECT_DOUBLE_EQ(k.tavanTutari, 9000);
    EXPECT_TRUE(k.tavanAsildi);
    EXPECT_DOUBLE_EQ(k.ekOdEsasTut, 9000);

    DonerSecenekleri birinci = donerSecenek();
    birinci.birinciBasamak = true;
    k = donerKisiHesapla(p, r, birinci, kurum());
    EXPECT_DOUBLE_EQ(k.nppDiger, 1000);
    EXPECT_DOUBLE_EQ(k.netPerPu, 6060);

    r.yaz("YonBirPerKat", 0.5);  // after the ceiling
    EXPECT_DOUBLE_EQ(donerKisiHesapla(p, r, donerSecenek(), kurum()).ekOdEsasTut, 4500);

    // 30 of 31 days, 5 of them in the 112 service, 10 % extra points.
    HaritaSatir h{{"PuanOrt", 1000.0}, {"KadUnvKatS", 0.5}, {"AkCalGunSay", 30.0},
                  {"ACGS112", 5.0}, {"EkPuan", 10.0}, {"DonSerAylTut", 3000.0}, {"TavanKatS", 3.0}};
    k = donerKisiHesapla(p, h, donerSecenek(), kurum());
    EXPECT_DOUBLE_EQ(k.akCalGunKatS, 0.80);  // 25/31 = 0.806
    EXPECT_DOUBLE_EQ(k.akCGunK112, 0.16);
    EXPECT_DOUBLE_EQ(k.ekPuanTut, 100);
    EXPECT_DOUBLE_EQ(k.nppDiger, 480);      // Int(1000 x 0.5 x 0.8 + 100 x 0.8)
    EXPECT_DOUBLE_EQ(k.npp112, 144);        // Int(0.8 x 1000 x 0.16 + 100 x 0.16)
    EXPECT_DOUBLE_EQ(k.netPerPu, 624);
    EXPECT_FALSE(k.tavanAsildi);
}

// Contributions up to the ceiling after the fixed payment and the salary, the offset, the
// cumulative base, the taxes and what is written back.
TEST(DonerSermaye, PrimTavaniMahsupVeVergiler) {
    const Parametreler p = fikstur::parametreler();
    HaritaSatir r = hekim();
    r.yaz("SSKKes", "E");
    r.yaz("dbPrimTut", 4000.0);
    r.yaz("BrutDSSO", 1000.0);
    DonerKisi k = donerKisiHesapla(p, r, donerSecenek(10000), kurum());
    EXPECT_DOUBLE_EQ(k.dsso, 1000);
    EXPECT_DOUBLE_EQ(k.dssoIsvSsk, 195);
    EXPECT_DOUBLE_EQ(k.ekOdEsasTut, 7805);  // 9000 - 1000 - 195
    EXPECT_DOUBLE_EQ(k.primMatrahi, 5000);  // 10000 - 1000 - 4000
    EXPECT_DOUBLE_EQ(k.isvSsk, 975);
    EXPECT_DOUBLE_EQ(k.isciSsk, 700);
    EXPECT_DOUBLE_EQ(k.dssoMatrah, 860);    // 1000 - 14 %
    EXPECT_DOUBLE_EQ(k.kumulatifMatrah, 860);
    EXPECT_DOUBLE_EQ(k.gelirMatrahi, 7105);
    EXPECT_DOUBLE_EQ(k.gelirVergisi, 1065.75);
    EXPECT_DOUBLE_EQ(k.damgaVergisi, 59.24);
    EXPECT_DOUBLE_EQ(k.netAlacagi, 5980.01);
    EXPECT_DOUBLE_EQ(k.donSerVeEsT, 9000);
    EXPECT_DOUBLE_EQ(k.sskPrimKesTp, 1675);
    EXPECT_DOUBLE_EQ(k.vergiOrani, 15);

    // "EE" with the ceiling used up: no contributions, the whole amount is the tax base,
    // and a large prior base moves it into the next bracket.
    HaritaSatir e = hekim();
    e.yaz("SSKKes", "EE");
    e.yaz("dbPrimTut", 10000.0);
    e.yaz("OncekiMat", 395000.0);
    k = donerKisiHesapla(p, e, donerSecenek(10000), kurum());
    EXPECT_DOUBLE_EQ(k.primMatrahi, 0);
    EXPECT_DOUBLE_EQ(k.isciSsk + k.isciIssizlik + k.isvSsk + k.isvIssizlik, 0);
    EXPECT_DOUBLE_EQ(k.gelirMatrahi, 9000);
    EXPECT_DOUBLE_EQ(k.gelirVergisi, 5000 * 0.20 + 4000 * 0.27);
    EXPECT_DOUBLE_EQ(k.vergiOrani, 27);

    // The budget transfer is not taxed by default and is always deducted.
    HaritaSatir b = hekim();
    b.yaz("ButceyeDevir", 1000.0);
    k = donerKisiHesapla(p, b, donerSecenek(), kurum());
    EXPECT_DOUBLE_EQ(k.gelirVergisi, 1200);  // (9000 - 1000) x 15 %
    EXPECT_DOUBLE_EQ(k.damgaVergisi, 68.31);
    EXPECT_DOUBLE_EQ(k.netAlacagi, 9000 - 1200 - 68.31 - 1000);

    // Staff of another institution: the amount goes there, no taxes, no net.
    HaritaSatir d = hekim();
    d.yaz("DigKurPer", "E");
    k = donerKisiHesapla(p, d, donerSecenek(), kurum());
    EXPECT_TRUE(k.digerKurum);
    EXPECT_DOUBLE_EQ(k.ekOdEsasTut, 9000);
    EXPECT_DOUBLE_EQ(k.gelirVergisi + k.damgaVergisi + k.netAlacagi, 0);
    // The fixed payment paid here still enters the yearly base with the amount.
    d.yaz("SSKKes", "E");
    d.yaz("BrutDSSO", 1000.0);
    k = donerKisiHesapla(p, d, donerSecenek(), kurum());
    EXPECT_DOUBLE_EQ(k.ekOdEsasTut, 7805);
    EXPECT_DOUBLE_EQ(k.donSerVeEsT, 9000);
    EXPECT_DOUBLE_EQ(k.sskPrimKesTp, 0);
}

// The "Asg.Geç.İnd" cell: the month's tax refund up to 2007, the typed allowance while it
// lowers the tax, nothing once it no longer does.
TEST(DonerSermaye, AsgariGecimIndirimiHucresi) {
    const Parametreler p = fikstur::parametreler();
    HaritaSatir r = hekim();
    r.yaz("Aralik", 321.09);
    r.yaz("DSAsgGecInd", 45.67);
    const struct {
        int yil;
        bool iade, indirim;
    } durumlar[] = {{2007, true, false}, {2010, false, true}, {2026, false, false}};
    for (const auto& d : durumlar) {
        DonerHesabi h;
        h.secenekler = donerSecenek();
        h.secenekler.ay = 12;
        h.secenekler.yil = d.yil;
        h.kisiler.push_back(donerKisiHesapla(p, r, h.secenekler, kurum()));
        const std::string m = rapor::belgeMetni(donerBordroBelgesi(p, h));
        EXPECT_EQ(m.find("321,09") != std::string::npos, d.iade) << d.yil;
        EXPECT_EQ(m.find("45,67") != std::string::npos, d.indirim) << d.yil;
    }
}

// Each block of lines and its total band share a page inside the margins; the next line
// opens a new page: 17 lines of the distribution, 31 of the fixed payment, 45 of a bank list.
TEST(DonerRaporu, ToplamBandiBlogunSayfasinda) {
    const Parametreler p = fikstur::parametreler();
    DonerHesabi h;
    h.secenekler = donerSecenek();
    h.kisiler.assign(kDonerSayfaSatiri + 1, donerKisiHesapla(p, hekim(), h.secenekler, kurum()));
    SabitOdemeHesabi so;
    so.secenekler.ay = fikstur::kAy;
    so.secenekler.yil = fikstur::kYil;
    SabitOdemeKisisi sk;
    sk.kimlik.adi = "Ayşe";
    sk.s = donSerSabOdHesapla(p, HaritaSatir{{"DSSOOrani", 50.0}, {"SSKKes", "EE"}}, 12, 2026, true);
    so.kisiler.assign(kSabitOdemeSayfaSatiri + 1, sk);
    const std::vector<DonerBankaSatiri> banka(kDonerBankaSayfaSatiri + 1,
                                              {"Ayşe", "YILMAZ", "12345678901", "TR00 0001", "Hemşire", 100});
    const struct {
        rapor::Belge b;
        int blok;
        const char* toplam;
    } belgeler[] = {{donerBordroBelgesi(p, h), kDonerSayfaSatiri, "T O P L A M "},
                    {sabitOdemeBelgesi(p, DonerKurum{}, so), kSabitOdemeSayfaSatiri, "T O P L A M"},
                    {donerBankaListesiBelgesi(DonerKurum{}, 12, 2026, "BANKA", banka),
                     kDonerBankaSayfaSatiri, "T  O  P  L  A  M "}};
    for (const auto& x : belgeler) {
        ASSERT_EQ(x.b.sayfalar.size(), 2u) << x.blok;
        const double alt = x.b.duzen.yukseklik() - x.b.duzen.altKenar;
        for (std::size_t i = 0; i < 2; ++i) {
            int toplam = 0, ilk = 0, son = 0;
            for (const auto* m : rapor::metinler(x.b.sayfalar[i])) {
                EXPECT_LE(m->alan.y + m->alan.yuk, alt + 1e-6) << x.blok << " " << m->metin;
                toplam += m->metin == x.toplam;
                ilk += m->metin == std::to_string(x.blok);
                son += m->metin == std::to_string(x.blok + 1);
            }
            EXPECT_EQ(toplam, 1) << x.blok << " page " << i;
            EXPECT_EQ(ilk, i == 0 ? 1 : 0) << x.blok << " page " << i;
            EXPECT_EQ(son, i == 1 ? 1 : 0) << x.blok << " page " << i;
        }
    }
}

// The fixed payment of each social security status.
TEST(SabitOdeme, SosyalGuvenlikDurumlari) {
    Parametreler p = fikstur::parametreler();  // EnYukMemAyl 2000
    const int ay = fikstur::kAy, yil = fikstur::kYil;
    {  // "EE": both contributions and both unemployment amounts; no pension shares.
        const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "EE"}};
        const DssoSonucu s = donSerSabOdHesapla(p, r, ay, yil, false);
        EXPECT_DOUBLE_EQ(s.G, 1000);
        EXPECT_DOUBLE_EQ(s.isvSsk, 195);
        EXPECT_DOUBLE_EQ(s.isciSsk, 140);
        EXPECT_DOUBLE_EQ(s.isvIssizlik, 20);
        EXPECT_DOUBLE_EQ(s.isciIssizlik, 10);
        EXPECT_DOUBLE_EQ(s.emekli11 + s.emekli9, 0);
        EXPECT_DOUBLE_EQ(s.hakedis, 1215);
        EXPECT_DOUBLE_EQ(s.gelirVergisi, 127.5);  // 850 x 15 %
        EXPECT_DOUBLE_EQ(s.damgaVergisi, 0);
        EXPECT_DOUBLE_EQ(s.net, 1000 - 127.5 - 140 - 10);
    }
    {  // "-": pension shares; stamp tax only when asked; enforcement deducted.
        const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "-"}, {"DSSOIcrasi", 100.0}};
        const DssoSonucu s = donSerSabOdHesapla(p, r, ay, yil, true);
        EXPECT_DOUBLE_EQ(s.emekli11, 110);
        EXPECT_DOUBLE_EQ(s.emekli9, 90);
        EXPECT_DOUBLE_EQ(s.gelirVergisi, 120);
        EXPECT_DOUBLE_EQ(s.damgaVergisi, 7.59);
        EXPECT_DOUBLE_EQ(s.net, 1000 - 120 - 7.59 - 200 - 100);
        EXPECT_DOUBLE_EQ(donSerSabOdHesapla(p, r, ay, yil, false).damgaVergisi, 0);
    }
    {  // "H" in 2011: no gross-up, pension shares as "-".
        const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "H"}};
        const DssoSonucu s = donSerSabOdHesapla(p, r, 5, 2011, false);
        EXPECT_DOUBLE_EQ(s.g, 1000);
        EXPECT_DOUBLE_EQ(s.emekli11 + s.emekli9, 200);
    }
    {  // July 2010: sixteen days, no pension shares.
        const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "-"}};
        const DssoSonucu s = donSerSabOdHesapla(p, r, 7, 2010, false);
        EXPECT_DOUBLE_EQ(s.G, Yuvarla2(true, 1000.0 / 31 * 16, 1));
        EXPECT_DOUBLE_EQ(s.emekli11 + s.emekli9, 0);
    }
}

// "H" after 2011: the payment carries its income tax. The search finds the same gross as
// going up cent by cent, and the net lands within a cent of G less its stamp tax.
TEST(SabitOdeme, BrutlestirmeKurusKurusAramaylaAyni) {
    Parametreler p = fikstur::parametreler();
    for (const double oncekiMat : {0.0, 189500.0, 399000.0}) {
        const HaritaSatir r{{"DSSOOrani", 50.0}, {"SSKKes", "H"}, {"OncekiMat", oncekiMat},
                            {"DSSOIcrasi", 25.0}};
        const DssoSonucu s = donSerSabOdHesapla(p, r, 12, 2026, false);
        const double hedef = 1000 - 7.59;
        // Reference: one cent at a time, each candidate G + k x 0.01.
        double g = 1000, net = 0;
        for (int k = 1; std::llround(net * 100) + 1 < std::llround(hedef * 100); ++k) {
            g = static_cast<double>(1000 + static_cast<long double>(k) / 100);
            const double t = GelirVergisiHesapla(p, g, oncekiMat + g).Vergi;
            net = g - t - Yuvarla2(true, g * 7.59 * 0.001, 1);
        }
        EXPECT_NEAR(s.g, g, 0.001) << oncekiMat;
        EXPECT_GT(s.g, s.G);
        EXPECT_GE(s.net + s.icra, hedef - 0.01 - 1e-6) << oncekiMat;
        EXPECT_LE(s.net + s.icra, hedef + 0.01 + 1e-6) << oncekiMat;
        EXPECT_DOUBLE_EQ(s.emekli11 + s.emekli9, 0);
    }
}

TEST(SabitOdeme, GrupFiltreleri) {
    SabitOdemeSecenekleri s;
    s.grup = SabitOdemeGrubu::Diger;
    EXPECT_EQ(sabitOdemeFiltresi(s), "(GeciciKod < 9999) And (DSSOOrani>0) And (SSKKes='H')");
    s.grup = SabitOdemeGrubu::Doktor;
    s.secili = true;
    EXPECT_EQ(sabitOdemeFiltresi(s),
              "(GeciciKod < 9999) And (TerfiOzeti = 'J*') And  (DSSOOrani>0) "
              "And ((SSKKes='E') OR (SSKKes='EE') OR (SSKKes='-') ) ");
}

// The demo hospital end to end: the two fixed payment payrolls, then the distribution with
// their offset, written back, printed, and its bank file against its pinned file.
TEST_F(DonerHastane, SabitOdemeSonraDagitim) {
    // The month's salary was paid first and used each person's whole minimum-wage exemption:
    // nothing is left to the fund's payments, whose figures are then those of the tax alone.
    {
        const IstisnaTutari ay = AyinAsgUcretIstisnasi(p_, kDemoYili, kDemoAyi);
        KesintiYazici y(*veri_);
        Imlec c(*veri_, PersonelDosyaAdi(kDemoYili));
        for (bool var = c.ilk(); var; var = c.sonraki())
            IstisnaKullaniminiYaz(y, c.tamsayi("PerKodu"), kDemoYili, kDemoAyi,
                                  IstisnaOdemesi::Maas, ay);
    }
    SabitOdemeSecenekleri so;
    so.ay = kDemoAyi;
    so.yil = kDemoYili;
    so.grup = SabitOdemeGrubu::Doktor;
    const SabitOdemeHesabi dok = sabitOdemeHesapla(*veri_, p_, so);
    ASSERT_EQ(dok.kisiler.size(), 3u);  // KORKMAZ "E", ŞAHİN "EE", DOĞAN "EE"
    EXPECT_EQ(sabitOdemeKaydet(*veri_, dok), 3);
    so.grup = SabitOdemeGrubu::Diger;
    const SabitOdemeHesabi dig = sabitOdemeHesapla(*veri_, p_, so);
    ASSERT_EQ(dig.kisiler.size(), 4u);  // KAYA has no rate
    for (const auto& x : dig.kisiler) EXPECT_GT(x.s.g, x.s.G) << x.kimlik.soyAdi;
    sabitOdemeKaydet(*veri_, dig);
    EXPECT_EQ(sabitOdemeBankaSatirlari(*veri_, so).size(), 4u);

    // Both payrolls print, with a total band.
    const std::string metin = rapor::belgeMetni(sabitOdemeBelgesi(p_, donerKurumOku(*bordro_, kDemoHastaneKlasoru), dig));
    EXPECT_NE(metin.find("DÖNER SERMAYE SABİT ÖDEME BORDROSU"), std::string::npos);
    EXPECT_NE(metin.find("T O P L A M"), std::string::npos);
    EXPECT_NE(metin.find("Döner Sermaye Sabit Ödeme"), std::string::npos);  // over "%" and "TUTARI"

    DonerSecenekleri s;
    s.ay = kDemoAyi;
    s.yil = kDemoYili;
    s.sskTavani = sskTavaniOku(ini_);
    ASSERT_TRUE(s.sskTavani);
    const DonerHesabi h = donerHesapla(*veri_, p_, s, donerKurumOku(*bordro_, kDemoHastaneKlasoru));
    ASSERT_EQ(h.kisiler.size(), 8u);
    const DonerKisi& ayse = h.kisiler[0];
    EXPECT_TRUE(ayse.tavanAsildi);
    EXPECT_DOUBLE_EQ(ayse.dsso, dig.kisiler[0].s.g);  // the fixed payment just stored
    EXPECT_EQ(ayse.vergiOrani, 27);                   // cumulative base in the third bracket
    const DonerKisi& mehmet = h.kisiler[1];
    EXPECT_GT(mehmet.isciSsk, 0);
    EXPECT_LT(mehmet.primMatrahi, mehmet.ekOdEsasTut);  // salary used most of the ceiling
    EXPECT_TRUE(h.kisiler[6].digerKurum);
    EXPECT_DOUBLE_EQ(h.toplam.digerKuruma, h.kisiler[6].ekOdEsasTut);
    EXPECT_EQ(donerKaydet(*veri_, h), 8);
    {
        Imlec c(*veri_, PersonelDosyaAdi(kDemoYili), "PerKodu = 1");
        ASSERT_TRUE(c.ilk());
        EXPECT_DOUBLE_EQ(c.sayi("DonSerVeEsT"), ayse.donSerVeEsT);
        EXPECT_DOUBLE_EQ(c.sayi("VergiOrani"), 27);
    }
    const rapor::Belge bb = donerBordroBelgesi(p_, h);
    const std::string bordro = rapor::belgeMetni(bb);
    // DOĞAN's net is below her guaranteed 120 %: the percentage has a cell line of its own.
    int yuzde = 0;
    for (const auto* m : rapor::metinler(bb.sayfalar.at(0))) yuzde += m->metin == "%120";
    EXPECT_EQ(yuzde, 1);
    EXPECT_NE(bordro.find("DÖNER  SERMAYE  ÜCRETİ  DAĞITIM  BORDROSU"), std::string::npos);
    EXPECT_NE(bordro.find("Dağıtılacak Döner Sermaye Geliri Tutarı"), std::string::npos);
    // The bank list: the monthly bank list's title, columns and signatures.
    const std::string liste = rapor::belgeMetni(
        donerBankaListesiBelgesi(h.kurum, s.ay, s.yil, kDonerBankaAltBasligi, donerBankaSatirlari(h)));
    for (const char* m : {"AYLIK  BANKA  LİSTESİ", "GÖREVİ", "IBAN  BANKA  NUMARASI",
                          "TOPLAM NET ALACAĞI", "Sayman", "Uzman Tabip"})
        EXPECT_NE(liste.find(m), std::string::npos) << m;

    // The bank file (Ziraat), the other institution's person left out.
    KurumBankaBilgisi kb{"Yeşilvadi Devlet Hastanesi Başhekimliği", "45990", "1123",
                         "76543299-5001", "Aralık 2026 Döner Sermaye"};
    const DonerBankaSonucu b = donerBankaDosyasiHazirla(kb, h, 9, Tarih{2026, 12, 20});
    EXPECT_EQ(b.dosya.kayitSayisi, 7u);
    const fs::path golden = fs::path(QX_TEST_DATA_DIR) / "doner_hastane_ziraat.txt";
    if (std::getenv("QX_GOLDEN_YAZ")) std::ofstream(golden, std::ios::binary) << b.dosya.icerik;
    EXPECT_EQ(b.dosya.icerik, dosyaOku(golden));
}

TEST_F(DonerHastane, Retler) {
    DonerSecenekleri s;
    s.ay = kDemoAyi;
    s.yil = kDemoYili;
    const DonerKurum k = donerKurumOku(*bordro_, kDemoHastaneKlasoru);
    // No contribution ceiling: refused rather than computed without contributions.
    EXPECT_THROW(donerHesapla(*veri_, p_, s, k), Hata);
    IniDegeri(ini_, "SSKPEKTUT", "SSKTAVANI", std::string("abc"));
    EXPECT_FALSE(sskTavaniOku(ini_));
    sskTavaniYaz(ini_, 247725);
    s.sskTavani = sskTavaniOku(ini_);
    EXPECT_EQ(s.sskTavani, 247725);

    // A deduction larger than the payment: refused, naming the person.
    veri_->calistir("UPDATE \"Per2026.DB\" SET Kesinti10 = 900000 WHERE PerKodu = 4");
    try {
        donerHesapla(*veri_, p_, s, k);
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Fatma AKIN"), std::string::npos) << e.what();
    }
    veri_->calistir("UPDATE \"Per2026.DB\" SET Kesinti10 = 0 WHERE PerKodu = 4");

    // "Seçtiklerimi" pays only the marked persons, even those with a guaranteed percentage.
    veri_->calistir("UPDATE \"Per2026.DB\" SET TerfiOzeti = 'J' WHERE PerKodu = 2");
    s.secili = true;
    const DonerHesabi h = donerHesapla(*veri_, p_, s, k);
    ASSERT_EQ(h.kisiler.size(), 1u);
    EXPECT_EQ(h.kisiler[0].kimlik.perKodu, 2);

    // The automatic coefficient: income over all points, four decimals cut.
    s.secili = false;
    s.otomatikKatsayi = true;
    const DonerHesabi o = donerHesapla(*veri_, p_, s, k);
    EXPECT_TRUE(o.katsayiHesaplandi);
    double T = 0;
    for (const auto& x : o.kisiler) T += x.netPerPu;  // every row is selected in the demo
    EXPECT_NEAR(o.kurum.ekOdemeKatS, std::trunc(k.brutTutar / T * 10000) / 10000, 1e-9);
}

// The month rollover clears the stored fixed payment, so the next distribution never
// offsets last month's.
TEST(SabitOdeme, AyDevriBrutDssoyuSifirlar) {
    HaritaSatir r{{"Ay", 11}, {"Yil", 2026}, {"BrutDSSO", 1200.0}, {"NetDSSO", 900.0},
                  {"OncekiMat", 1000.0}};
    HaritaYazilirSatir y(r);
    YeniAyYilIslemleriniYap(y, 12, 2026, 0);
    EXPECT_DOUBLE_EQ(r.sayi("BrutDSSO"), 0);
    EXPECT_DOUBLE_EQ(r.sayi("NetDSSO"), 0);
}

// The distribution fills the performance tracking month tables once; the clerk's figures
// and marks stay until the month is refilled on purpose.
TEST_F(DonerHastane, YptsAyTablolari) {
    DonerSecenekleri s;
    s.ay = kDemoAyi;
    s.yil = kDemoYili;
    s.sskTavani = sskTavaniOku(ini_);
    const DonerKurum k = donerKurumOku(*bordro_, kDemoHastaneKlasoru);
    veri_->calistir("UPDATE \"Per2026.DB\" SET NetDSSO = 999999 WHERE PerKodu = 2");
    veri_->calistir("UPDATE \"Per2026.DB\" SET PerPuan = 2.5, AkCalGunSay = 0, yEkOdemeOR = 0 WHERE PerKodu = 3");
    int okuma = 0;
    const YptsDagitimKaynagi dagitim = [&] {
        ++okuma;
        return yptsAktarimSatirlari(*veri_, p_, s, k);
    };
    const YptsAy ay{kDemoYili, kDemoAyi};
    EXPECT_EQ(ay.personelDosyasi(), "2026_12_PTSBil.DB");
    ASSERT_EQ(yptsBilgileriniAktar(*veri_, ay, kDemoAyi, dagitim), YptsAyDurumu::Aktarildi);
    const DonerHesabi h = donerHesapla(*veri_, p_, s, k);

    {
        // One row per person of the distribution, also the one with no active day.
        Imlec c(*veri_, ay.personelDosyasi());
        ASSERT_EQ(c.kayitSayisi(), 8u);
        EXPECT_EQ(c.metin("Adi"), "Ayşe");
        EXPECT_EQ(c.metin("Soyadi"), "YILDIRIM");
        EXPECT_EQ(c.tamsayi("BuAy"), 12);
        EXPECT_EQ(c.metin("EDS"), "");
        EXPECT_DOUBLE_EQ(c.sayi("BrutEkOdTut"), h.kisiler[0].ekOdEsasTut);
        EXPECT_DOUBLE_EQ(c.sayi("NetEkOdTut"), h.kisiler[0].netAlacagi);
        EXPECT_DOUBLE_EQ(c.sayi("TavanEkOdTut"), 62250);
        c.sonraki();  // the larger of the distribution's net and the fixed payment's
        EXPECT_DOUBLE_EQ(c.sayi("NetEkOdTut"), 999999);
        c.sonraki();  // points rounded half to even
        EXPECT_EQ(c.tamsayi("TopMuaGirIslPuani"), 2);
        EXPECT_EQ(c.tamsayi("AktifCalGunKatS"), 0);
        Imlec kurum(*veri_, ay.kurumDosyasi());
        ASSERT_EQ(kurum.kayitSayisi(), 1u);
        EXPECT_EQ(kurum.metin("HastaneTuru"), "H4");
        EXPECT_EQ(kurum.tamsayi("BuYil"), 2026);

        // The record of a row: the identity number as a number, branch and grade as text.
        const YptsKayit r = yptsPersonelKaydi(c, 964700, ay);
        EXPECT_EQ(r.tamsayi("TCKIMLIKNO"), yptsTcNo(c.metin("TCKimlikNo")));
        EXPECT_EQ(r.bul("PersonelOzluk")->alt->metin("Brans"), std::to_string(c.tamsayi("BransKodu")));
        EXPECT_EQ(r.bul("PersonelOzluk")->alt->tamsayi("ToplamMuayeneveGirisimselIslemPuani"), 2);
    }

    // Opening the month again keeps the clerk's figures; the distribution is not read.
    veri_->calistir("UPDATE \"2026_12_PTSBil.DB\" SET EDS = 'E', EkPuani = 7");
    EXPECT_EQ(yptsBilgileriniAktar(*veri_, ay, kDemoAyi, dagitim), YptsAyDurumu::Mevcut);
    EXPECT_EQ(okuma, 1);
    EXPECT_EQ(veri_->sorgu("SELECT COUNT(*) FROM \"2026_12_PTSBil.DB\" WHERE EDS = 'E'").satirlar[0][0].tamsayi(), 8);

    // An earlier month is never filled from today's distribution; a later one is refused.
    EXPECT_EQ(yptsBilgileriniAktar(*veri_, {2026, 11}, kDemoAyi, dagitim), YptsAyDurumu::GecmisAyBos);
    EXPECT_FALSE(veri_->varMi("2026_11_PTSBil.DB"));
    EXPECT_TRUE(veri_->varMi("2026_11_KURBil.DB"));
    EXPECT_THROW(yptsYenidenAktar(*veri_, {2026, 11}, kDemoAyi, dagitim), Hata);
    EXPECT_THROW(yptsBilgileriniAktar(*veri_, {2026, 12}, 11, dagitim), Hata);

    // Refilling on purpose loses the marks; a distribution that fails loses nothing.
    veri_->calistir("UPDATE \"Per2026.DB\" SET Ay = 11 WHERE PerKodu = 1");
    EXPECT_THROW(yptsYenidenAktar(*veri_, ay, kDemoAyi, dagitim), Hata);
    EXPECT_EQ(veri_->sorgu("SELECT COUNT(*) FROM \"2026_12_PTSBil.DB\" WHERE EDS = 'E'").satirlar[0][0].tamsayi(), 8);
    veri_->calistir("UPDATE \"Per2026.DB\" SET Ay = 12 WHERE PerKodu = 1");
    yptsYenidenAktar(*veri_, ay, kDemoAyi, dagitim);
    EXPECT_EQ(veri_->sorgu("SELECT COUNT(*) FROM \"2026_12_PTSBil.DB\" WHERE EDS = 'E'").satirlar[0][0].tamsayi(), 0);
    EXPECT_EQ(veri_->sorgu("SELECT COUNT(*) FROM \"2026_12_PTSBil.DB\"").satirlar[0][0].tamsayi(), 8);

    // The field changes drop the twelve fields' values (and only theirs) and add them again.
    veri_->calistir("UPDATE \"2026_12_PTSBil.DB\" SET EkPuani = 7, FarkTazminati = 3, EDS = 'D'");
    veri_->calistir("UPDATE \"2026_12_KURBil.DB\" SET HasHizPuaOrt = 3200, KarAliTut = 250000");
    yptsAlanDegisiklikleriniUygula(*veri_, ay, kDemoAyi, dagitim);
    const SorguSonucu q = veri_->sorgu("SELECT EkPuani, FarkTazminati, EDS FROM \"2026_12_PTSBil.DB\"");
    ASSERT_EQ(q.satirlar.size(), 8u);
    EXPECT_DOUBLE_EQ(q.satirlar[0][0].sayi(), 0);
    EXPECT_EQ(q.satirlar[0][2].metin(), "D");
    const SorguSonucu kq = veri_->sorgu("SELECT HasHizPuaOrt, KarAliTut FROM \"2026_12_KURBil.DB\"");
    EXPECT_DOUBLE_EQ(kq.satirlar[0][0].sayi(), 0);
    EXPECT_DOUBLE_EQ(kq.satirlar[0][1].sayi(), 250000);
    EXPECT_TRUE(veri_->sema("2026_12_PTSBil.DB").alan("EkPuani"));
    // A second run changes nothing more and fails nowhere.
    EXPECT_NO_THROW(yptsAlanDegisiklikleriniUygula(*veri_, ay, kDemoAyi, dagitim));
    EXPECT_EQ(yptsTcNo("12a"), 0);
}
