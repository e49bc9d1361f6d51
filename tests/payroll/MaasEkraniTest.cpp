// The payroll screen's rules without the screen: the difference payroll settings and what
// they set in the engine, the list markers, "Otomatik Yazdır", and the pay slip view's
// captions and adding machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "payroll/FarkBordrosuAyarlari.h"
#include "payroll/MaasBordroEkrani.h"
#include "payroll/MaasGosterimi.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "foundation/HaritaSatir.h"
#include "settings/ParametreYukle.h"
#include "shell/Donem.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"

namespace fs = std::filesystem;
using namespace qx;

namespace {

class DemoKoku : public ::testing::Test {
  protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() /
               ("qxekran-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        demo_ = demoKur(kok_);
        bordro_ = std::make_unique<Depo>(demo_.bordroKlasoru);
        veri_ = std::make_unique<Depo>(demo_.kurumKlasoru);
        p_ = parametreleriYukle(*bordro_, kDemoKurumKlasoru);
    }
    void TearDown() override {
        veri_.reset();
        bordro_.reset();
        fs::remove_all(kok_);
    }
    std::string perTablo() const { return "Per" + std::to_string(kDemoYili) + ".DB"; }
    int64_t perKodu(const std::string& adi) {
        Imlec c(*veri_, perTablo(), "Adi = '" + adi + "'");
        EXPECT_FALSE(c.bosMu()) << "no person " << adi;
        return c.tamsayi("PerKodu");
    }

    fs::path kok_;
    DemoOzeti demo_;
    std::unique_ptr<Depo> bordro_, veri_;
    Parametreler p_;
};

bool dahil(const Hesapla& m, std::string_view ad) {
    for (const auto& b : kDahilBayraklari)
        if (b.ad == ad) return m.Dahil.*b.uye;
    ADD_FAILURE() << "no flag " << ad;
    return false;
}

Parametreler turParametreleri(const char* tur) {
    Parametreler p;
    p.BordroTuru = tur;
    return p;
}

}  // namespace

// The defaults give a 14-day difference of the pay items, the taxes, and no contributions,
// dues or deductions; the special one adds the pension contributions over the whole month.
TEST(FarkAyarlari, VarsayilanlarMotoraAktarilir) {
    const Parametreler p = turParametreleri("ME");
    const FarkAyarlari a = farkAyarlariVarsayilan(p, 12, 2026, false);
    EXPECT_EQ(a.buAyinGunSayisi, 31);
    EXPECT_EQ(a.farkaEsGunSay, 14);
    EXPECT_EQ(a.faiz, 0);

    Hesapla m(p);
    m.AylikVarsayilanlar();
    m.Dahil.DahilDalisTaz = false;  // outside "DI" it keeps what it had
    farkAyarlariniUygula(m, a, p.BordroTuru);
    for (const char* ad :
         {"DahilTaban", "DahilGosterge", "DahilEkGosterge", "DahilKidem", "DahilYanOdeme",
          "DahilYabanciDil", "DahilOzelHizTaz", "DahilEgitimTaz", "DahilGorevTaz",
          "DahilAileYardimi", "DahilCocukYardimi", "DahilGelirVergisi", "DahilDamgaVergisi"})
        EXPECT_TRUE(dahil(m, ad)) << ad;
    for (const char* ad :
         {"DahilEmekliKesenegi", "DahilEmekliTazminati", "DahilSendikaKesintisi", "DahilIcra",
          "DahilNafaka", "DahilKefalet", "DahilIlksan", "DahilIlksanIkrazi", "DahilKisiBorcu",
          "DahilKisiBorcuFaizi", "DahilIkraz", "DahilArtis", "DahilBes", "DahilLojmanKirasi",
          "DahilIkinciGorev", "DahilEkOdeme", "DahilAdaletTaz", "DahilDalisTaz"})
        EXPECT_FALSE(dahil(m, ad)) << ad;
    EXPECT_EQ(m.Ayarlar.FarkaEsGunSay, 14);

    const FarkAyarlari o = farkAyarlariVarsayilan(p, 11, 2026, true);
    EXPECT_EQ(o.buAyinGunSayisi, 30);
    EXPECT_EQ(o.farkaEsGunSay, 30);
    farkAyarlariniUygula(m, o, p.BordroTuru);
    EXPECT_TRUE(dahil(m, "DahilEmekliKesenegi"));
    EXPECT_EQ(m.Ayarlar.FarkaEsGunSay, 30);
}

// What the payroll type changes: captions, which boxes can be chosen, which start checked,
// and which flag the justice box sets.
TEST(FarkAyarlari, BordroTuruneGoreKutular) {
    struct Durum {
        const char* tur;
        const char* anahtar;
        const char* baslik;
        bool secili, etkin;
    };
    const Durum durumlar[] = {
        {"ME", "YukYarTaz", "Makam Tazminatı", false, true},
        {"ME", "AdaletTaz", "Adalet Hizmetleri Tazminatı", false, false},
        {"ME", "TemsilTaz", "Temsil Tazminatı", false, false},
        {"GN", "YukYarTaz", "Yüksek Yargı Tazminatı", false, false},
        {"DH", "EgitimTaz", "Din Hizmetleri Tazminatı", true, true},
        {"DI", "YukYarTaz", "Makam Tazminatı", true, true},
        {"DI", "EgitimTaz", "Mülki İdare Hizmet.Tazmin", true, true},
        {"DI", "TemsilTaz", "Temsil Tazminatı", true, true},
        {"DI", "AdaletTaz", "Dalış Tazminatı", false, true},
        {"DI", "HakimTaz", "Hakim Tazminatı", false, false},
        {"AD", "AdaletTaz", "Adalet Hizmetleri Tazminatı", true, true},
        {"AD", "YargiTaz2", "2. Yargı Tazminatı", true, true},
        {"AD", "YukYarTaz", "Yüksek Yargı Tazminatı", true, true},
    };
    for (const auto& d : durumlar) {
        const FarkAyarlari a = farkAyarlariVarsayilan(turParametreleri(d.tur), 12, 2026, false);
        const FarkKutusu* k = farkKutusu(a, d.anahtar);
        ASSERT_NE(k, nullptr) << d.anahtar;
        EXPECT_EQ(k->baslik, d.baslik) << d.tur << " " << d.anahtar;
        EXPECT_EQ(k->secili, d.secili) << d.tur << " " << d.anahtar;
        EXPECT_EQ(k->etkin, d.etkin) << d.tur << " " << d.anahtar;
    }

    // In "DI" the justice box is the diving allowance's; the justice flag keeps its value.
    const Parametreler di = turParametreleri("DI");
    FarkAyarlari a = farkAyarlariVarsayilan(di, 12, 2026, false);
    farkKutusuSec(a, "AdaletTaz", true);
    Hesapla m(di);
    m.AylikVarsayilanlar();
    farkAyarlariniUygula(m, a, di.BordroTuru);
    EXPECT_TRUE(m.Dahil.DahilDalisTaz);
    EXPECT_TRUE(m.Dahil.DahilAdaletTaz);  // untouched from the monthly defaults

    // A box the payroll type leaves disabled cannot be chosen, an unknown one neither.
    FarkAyarlari me = farkAyarlariVarsayilan(turParametreleri("ME"), 12, 2026, false);
    EXPECT_THROW(farkKutusuSec(me, "HakimTaz", true), Hata);
    EXPECT_THROW(farkKutulariniSec(me, "EmekliKesenegi, Yok", true), Hata);
    farkKutulariniSec(me, " EmekliKesenegi ,Artis", true);
    EXPECT_TRUE(farkKutusu(me, "EmekliKesenegi")->secili);
    EXPECT_TRUE(farkKutusu(me, "Artis")->secili);

    // Out of range numbers are refused with the field's caption.
    me.buAyinGunSayisi = 91;
    try {
        farkAyarlariDenetle(me);
        ADD_FAILURE() << "91 days accepted";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Bu Ayın Gün Sayısı"), std::string::npos);
    }
}

// The day count of the dialog divides the difference for this run only; "Faiz" adds its
// percent of the net.
TEST_F(DemoKoku, FarkGunleriVeFaizMotora) {
    const double yuklenen = p_.BuAyinGunSayisi;
    FarkAyarlari a = farkAyarlariVarsayilan(p_, kDemoAyi, kDemoYili, false);
    ASSERT_EQ(a.buAyinGunSayisi, 31);
    Imlec per(*veri_, perTablo(), "Adi = 'Ahmet'");

    auto hesapla = [&](const FarkAyarlari& f) {
        const Parametreler c = calismaParametreleri(p_, BordroTuruSecimi::Fark14, f);
        Hesapla m(c);
        motorHazirla(m, c, BordroTuruSecimi::Fark14, f);
        m.Ay = kDemoAyi;
        m.Yil = kDemoYili;
        m.MaasHesapla(per);
        return std::make_pair(m.GunOrani(), m.Sonuc);
    };
    EXPECT_DOUBLE_EQ(hesapla(a).first, 14.0 / 31.0);
    a.buAyinGunSayisi = 30;
    const auto [oran30, sonuc30] = hesapla(a);
    EXPECT_DOUBLE_EQ(oran30, 14.0 / 30.0);
    EXPECT_EQ(sonuc30.NetYuzde, 0);
    EXPECT_EQ(p_.BuAyinGunSayisi, yuklenen);  // the loaded parameters are untouched

    a.faiz = 10;
    const auto [oran, faizli] = hesapla(a);
    EXPECT_GT(faizli.NetYuzde, 0);
    EXPECT_NEAR(faizli.NetYuzde, sonuc30.NetMaas * 0.10, 0.01);
}

// The markers come from "ListeBil.DB"; the mode buttons set their own; "Otomatik Yazdır"
// prints the marked lists that exist, in kind order, and names the others.
TEST_F(DemoKoku, ListeIsaretleriVeOtomatikYazdirma) {
    const ListeIsaretleri okunan = listeIsaretleriniOku(*bordro_);
    const ListeIsaretleri beklenen = {true, true, true, false, true,
                                      false, false, false, false, false};
    EXPECT_EQ(okunan, beklenen);

    bordro_->calistir("UPDATE \"ListeBil.DB\" SET HerAyYazdir = 0 WHERE ListeAdi = 'Nakit'");
    const ListeIsaretleri sonra = listeIsaretleriniOku(*bordro_);
    EXPECT_FALSE(sonra[1]);
    EXPECT_EQ(turIsaretleri(BordroTuruSecimi::Aylik, sonra), sonra);

    const ListeIsaretleri fark = {true, true, true, false, false, true, false, false, false, false};
    EXPECT_EQ(turIsaretleri(BordroTuruSecimi::Fark14, sonra), fark);
    EXPECT_EQ(turIsaretleri(BordroTuruSecimi::OzelFark, sonra), fark);
    EXPECT_EQ(turIsaretleri(BordroTuruSecimi::Terfi, sonra), fark);
    const ListeIsaretleri egitim = {true, true, true, false, false,
                                    false, false, false, false, false};
    EXPECT_EQ(turIsaretleri(BordroTuruSecimi::EgitimOdenegi, sonra), egitim);

    const OtomatikYazdirma o = otomatikYazdirilacaklar(okunan);
    EXPECT_EQ(o.yazdirilacak, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(o.hazirOlmayan.empty());
    ListeIsaretleri hepsi;
    hepsi.fill(true);
    const OtomatikYazdirma h = otomatikYazdirilacaklar(hepsi);
    EXPECT_EQ(h.yazdirilacak.size() + h.hazirOlmayan.size(), 10u);  // 8, 9, 10 too
    EXPECT_TRUE(h.hazirOlmayan.empty());  // the notification and the promotion list print too

    bordro_->kapat("ListeBil.DB");
    fs::remove(demo_.bordroKlasoru / "ListeBil.DB");
    try {
        listeIsaretleriniOku(*bordro_);
        ADD_FAILURE() << "missing table read";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("ListeBil.DB"), std::string::npos);
    }
}

TEST_F(DemoKoku, SendikaSecenekleriAdlarVeUyeler) {
    const auto v = sendikaSecenekleri(*veri_, perTablo(), p_);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0].baslik, p_.SendikaAdi[0]);
    EXPECT_TRUE(v[0].secili);   // Ahmet and others are members of A
    EXPECT_TRUE(v[1].secili);
    EXPECT_FALSE(v[8].secili);
    EXPECT_EQ(v[8].baslik, "I Sendikası Yazılsın");
}

// Pension captions: the new system's fixed rates whatever the parameters; the report days
// beside the additional compensation; the bracket and month captions.
TEST_F(DemoKoku, MaasGosterimiBasliklari) {
    p_.DevVerEmKesYuz = 33;
    p_.KenKesEmKesYuz = 22;
    MaasGosterici g(*veri_, p_, kDemoAyi, kDemoYili, perTablo(), "");
    ASSERT_TRUE(g.perKodunaGit(perKodu("Mustafa")));  // entered service in 2012
    const MaasGosterimi& m = g.gosterim();
    EXPECT_EQ(m.adSoyad, "Mustafa ŞAHİN");
    EXPECT_EQ(m.kalem("EmekliKendi")->baslik, "% 14  Emekli Kesintisi :");
    EXPECT_EQ(m.kalem("EmekliDevlet1")->baslik, "% 18,5  Emekli Kesintisi :");
    EXPECT_EQ(m.kalem("EmekliDevlet2")->baslik, "% 18,5  Emekli Kesintisi :");
    EXPECT_EQ(m.kalem("OncekiMatrah")->baslik, "Ocak... Kasım  Matrah Toplamı :");
    EXPECT_EQ(m.kalem("MatrahTop")->baslik, "Ocak... Aralık  Matrah Toplamı :");
    EXPECT_EQ(m.kalem("Dilim1")->baslik, "% 15 e Giren :");
    EXPECT_EQ(m.kalem("Dilim4")->baslik, "% 35 a Giren :");
    EXPECT_FALSE(m.kalem("YargiTaz")->gorunur);  // an "ME" payroll
    EXPECT_EQ(m.kalem("HakimTaz")->baslik, "MaliSorumTaz/Adal.HizTaz:");
    EXPECT_EQ(m.kalem("NetMaas")->degerler.at(0),
              SayiBicimle("###,###,###,##0.00", g.sonuc().NetMaas));

    ASSERT_TRUE(g.perKodunaGit(perKodu("Ahmet")));  // old system: the parameters' rates
    EXPECT_EQ(g.gosterim().kalem("EmekliKendi")->baslik, "% 22  Emekli Kesintisi :");

    ASSERT_TRUE(g.perKodunaGit(perKodu("Elif")));  // report days charged this month
    ASSERT_EQ(g.sonuc().RaporGunu, 3);
    EXPECT_EQ(g.gosterim().kalem("EkTazminat")->yan, "3,00  Günlük");
    EXPECT_EQ(g.gosterim().kalem("TabanAylik")->yan, "");

    // Navigation stays inside the list.
    ASSERT_TRUE(g.ilk());
    EXPECT_FALSE(g.onceki());
    EXPECT_EQ(g.konum(), 0u);
    ASSERT_TRUE(g.son());
    EXPECT_FALSE(g.sonraki());
    EXPECT_EQ(g.konum(), g.kayitSayisi() - 1);
}

// Current law on the pay slip: the additional payment and the two exemptions have lines of
// their own (hidden before 2022), and the salary takes only the exemption the month's other
// payments left, as the payroll does.
TEST_F(DemoKoku, MaasGosterimiGuncelHukukKalemleri) {
    const int64_t kod = perKodu("Mustafa");
    {
        MaasGosterici g(*veri_, p_, kDemoAyi, kDemoYili, perTablo(), "");
        ASSERT_TRUE(g.perKodunaGit(kod));
        const MaasSonucu& s = g.sonuc();
        ASSERT_GT(s.IlaveOdeme, 0);
        ASSERT_GT(s.GelirVergisiIstisnasi, 4615.10);
        const MaasGosterimi& m = g.gosterim();
        const auto para = [](double x) { return SayiBicimle("###,###,###,##0.00", x); };
        EXPECT_EQ(m.kalem("IlaveOdeme")->baslik, "İlave Ödeme :");
        EXPECT_EQ(m.kalem("IlaveOdeme")->degerler.at(0), para(s.IlaveOdeme));
        EXPECT_EQ(m.kalem("GelirVergisiIstisnasi")->degerler.at(0), para(s.GelirVergisiIstisnasi));
        EXPECT_EQ(m.kalem("DamgaVergisiIstisnasi")->degerler.at(0), para(s.DamgaVergisiIstisnasi));
        EXPECT_EQ(m.kalem("GelirVergisiIstisnasi")->bolum, GosterimBolumu::Kesinti);
        EXPECT_TRUE(m.kalem("GelirVergisiIstisnasi")->gorunur);
        // Before 2022 the lines stay hidden.
        EXPECT_FALSE(maasGosterimiHazirla(s, HaritaSatir{}, p_, true, 12, 2021)
                         .kalem("IlaveOdeme")
                         ->gorunur);
    }
    {
        KesintiYazici y(*veri_);
        IstisnaKullaniminiYaz(y, kod, kDemoYili, kDemoAyi, IstisnaOdemesi::EkDers, {1000.00, 0});
    }
    MaasGosterici g(*veri_, p_, kDemoAyi, kDemoYili, perTablo(), "");
    ASSERT_TRUE(g.perKodunaGit(kod));
    // Extra lessons used 1,000.00 of the month's 5,615.10.
    EXPECT_DOUBLE_EQ(g.sonuc().GelirVergisiIstisnasi, 4615.10);
    EXPECT_EQ(g.gosterim().kalem("GelirVergisiIstisnasi")->degerler.at(0), "4.615,10");
}

TEST(MaasGosterimi, ToplamaMakinesi) {
    struct Durum {
        const char* metin;
        int64_t kurus;
    };
    const Durum durumlar[] = {
        {"1.234.567,89", 123456789}, {"15,00", 1500}, {"-", 0},    {"", 0},
        {"4,00  Günlük", 400},       {"-12,50", -1250}, {"abc", 0},
    };
    for (const auto& d : durumlar) EXPECT_EQ(toplamaTutari(d.metin), d.kurus) << d.metin;

    Toplayici t;
    EXPECT_EQ(t.metin(), "");
    t.ekle("1.000,10");
    t.ekle("250,45");
    EXPECT_EQ(t.metin(), "1.250,55");
    t.cikar("250,45");
    t.ekle("250,45");  // the same amount clicked twice more: back where it was
    t.cikar("250,45");
    EXPECT_EQ(t.toplamKurus(), 100010);
    EXPECT_EQ(t.metin(), "1.000,10");
}
