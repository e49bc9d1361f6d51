/*
 * Tests the monthly exchange with the performance service against a local SOAP server. A fixture
 * builds a fresh store in a temporary folder for each test, fills month 2026/12 with four persons
 * through yptsBilgileriniAktar, and makes clients that point at the server's test path. The
 * sending tests check the requests the server recorded, by operation name and XML fragment, and
 * the EDS mark written back to each row. Other tests cover typed cell parsing and display, column
 * lists, file and table names, and the service settings file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SoapSunucusu.h"
#include "exchange/YptsAylik.h"
#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

using namespace qx;
namespace fs = std::filesystem;

namespace {

// Must match both the SOAPAction prefix that islemAdi looks for and the namespace that cevap puts
// on every answer.
const char* kAdAlani = "http://ypts.ornek/";

// ek is placed inside the Result after the message, which is how a read answer carries back a
// record.
std::string cevap(const std::string& islem, const std::string& kod, const std::string& mesaj,
                  const std::string& ek = {}) {
    return qxtest::cevapZarfi("<" + islem + "Response xmlns=\"http://ypts.ornek/\"><" + islem + "Result>" +
                              "<SonucKodu>" + kod + "</SonucKodu><SonucMesaji>" + mesaj + "</SonucMesaji>" + ek +
                              "</" + islem + "Result></" + islem + "Response>");
}

// Takes the text between the namespace prefix and the next quote, e.g. "PersonelPerformansEkle"; a
// request without that header gives an empty name.
std::string islemAdi(const std::string& istek) {
    const auto a = istek.find("SOAPAction: \"http://ypts.ornek/");
    if (a == std::string::npos) return {};
    const auto b = a + std::string("SOAPAction: \"http://ypts.ornek/").size();
    return istek.substr(b, istek.find('"', b) - b);
}

// A month with four persons, filled as the distribution would fill it.
class YptsAyi : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and different tests off the same store;
        // remove_all clears anything a crashed run left behind.
        klasor_ = fs::temp_directory_path() / ("qx_ypts_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(klasor_);
        fs::create_directories(klasor_);
        veri_ = std::make_unique<Depo>(klasor_);
        // Person i gets TC number 10000000000+i, branch 1400+i and net 1000.5+i, so Mehmet (i=1)
        // carries 10000000001, 1401 and 1001.5, as checked below.
        const YptsDagitimKaynagi dagitim = [] {
            std::vector<YptsPersonelDegerleri> v;
            const char* adlar[] = {"Ayşe", "Mehmet", "Zeynep", "Ali"};
            for (int i = 0; i < 4; ++i)
                v.push_back({{"Adi", adlar[i]},
                             {"Soyadi", "KAYA"},
                             {"TCKimlikNo", std::to_string(10000000000LL + i)},
                             {"BransKodu", int64_t{1400 + i}},
                             {"NetEkOdTut", 1000.5 + i},
                             {"KadroUnvKatS", 1.5}});
            return v;
        };
        // A failed transfer stops the test here, before any sending runs on an unfilled month.
        ASSERT_EQ(yptsBilgileriniAktar(*veri_, ay_, 12, dagitim), YptsAyDurumu::Aktarildi);
    }
    void TearDown() override {
        // The store is released before its folder is deleted.
        veri_.reset();
        fs::remove_all(klasor_);
    }
    std::vector<std::string> isaretler() {
        std::vector<std::string> v;
        // One EDS value per person row, in query order; the table name follows the fixture's year
        // and month.
        for (const auto& r : veri_->sorgu("SELECT EDS FROM \"2026_12_PTSBil.DB\"").satirlar) v.push_back(r[0].metin());
        return v;
    }
    YptsIstemcisi istemci(const qxtest::SoapSunucusu& s) {
        YptsAyarlari a;
        // kYptsTestYol puts the service path after the server's own address.
        a.adres = s.sunucu() + kYptsTestYol;
        a.adAlani = kAdAlani;
        a.zamanAsimiSn = 10;
        return YptsIstemcisi(a);
    }

    fs::path klasor_;
    std::unique_ptr<Depo> veri_;
    YptsAy ay_{2026, 12};
};

using V = std::vector<std::string>;

}  // namespace

// The current person's "EKLE" three times: three rows marked, the cursor on the fourth.
// In test mode nothing is marked and the cursor still walks on.
TEST_F(YptsAyi, GuncelKisiEkleSatirSatirIlerler) {
    qxtest::SoapSunucusu s([](const std::string& istek) {
        return std::pair{200, cevap(islemAdi(istek), "000", "Kaydedildi")};
    });
    YptsIstemcisi c = istemci(s);
    Imlec p(*veri_, ay_.personelDosyasi());
    YptsOturum o{c, "964700", "gizli", false, ay_};
    // Each send moves the cursor on, so after three sends it stands at index 3, the fourth row,
    // whose mark is still empty.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(yptsGuncelPersonelGonder(p, o, 'E').isaretlendi);
    EXPECT_EQ(p.konum(), 3u);
    EXPECT_EQ(isaretler(), (V{"E", "E", "E", ""}));
    const auto istekler = s.istekler();
    ASSERT_EQ(istekler.size(), 3u);
    EXPECT_EQ(islemAdi(istekler[0]), "PersonelPerformansEkle");
    EXPECT_NE(istekler[0].find("<KURUMKODU>964700</KURUMKODU>"), std::string::npos);
    EXPECT_NE(istekler[1].find("<AdiSoyadi>Mehmet KAYA</AdiSoyadi>"), std::string::npos);
    EXPECT_NE(istekler[1].find("<TCKIMLIKNO>10000000001</TCKIMLIKNO>"), std::string::npos);
    EXPECT_NE(istekler[1].find("<Brans>1401</Brans>"), std::string::npos);
    EXPECT_NE(istekler[1].find("<NetEleGecen>1001.5</NetEleGecen>"), std::string::npos);

    // In test mode the answer is still accepted, but neither this row nor any other gets a mark.
    o.test = true;
    const YptsSonuc t = yptsGuncelPersonelGonder(p, o, 'E');
    EXPECT_TRUE(t.kabul());
    EXPECT_FALSE(t.isaretlendi);
    EXPECT_EQ(isaretler(), (V{"E", "E", "E", ""}));
    // A "Kullanıcı Kodu" that is no number goes as institution code 0.
    p.ilk();
    o.kullaniciKodu = "abc";
    yptsPersonelGonder(p, o, 'E');
    EXPECT_NE(s.istekler().back().find("<KURUMKODU>0</KURUMKODU>"), std::string::npos);
}

// All persons: a refusal is reported with its code and message and the run goes on; a
// correction reads first and sends the row with the service's record number; a deletion
// sends the record the read returned.
TEST_F(YptsAyi, TumPersonelReddeRagmenDevamEder) {
    // Reads answer with a record holding TC 99 and record number 5; any other request that
    // mentions Zeynep is refused with code 012; the rest are accepted.
    qxtest::SoapSunucusu s([](const std::string& istek) {
        const std::string islem = islemAdi(istek);
        if (islem == "PersonelPerformansOku")
            return std::pair{200, cevap(islem, "000", "", "<PersonelPerformansi><TCKIMLIKNO>99</TCKIMLIKNO>"
                                                          "<KAYITNO>5</KAYITNO></PersonelPerformansi>")};
        if (istek.find("Zeynep") != std::string::npos)
            return std::pair{200, cevap(islem, "012", "Kadro unvan katsayısı hatalı")};
        return std::pair{200, cevap(islem, "000", "Tamam")};
    });
    YptsIstemcisi c = istemci(s);
    Imlec p(*veri_, ay_.personelDosyasi());
    // The cursor starts on the third row, yet all four rows are sent and the cursor ends on the
    // first.
    p.git(2);
    const YptsOturum o{c, "964700", "gizli", false, ay_};
    std::vector<std::string> retler;
    const YptsTopluSonuc t = yptsTumPersonelGonder(p, o, 'E', [&](const Imlec& r, const YptsSonuc& x) {
        // The callback runs only for refusals; yptsRetMesaji gives the code and message each on
        // its own line after the name.
        retler.push_back(r.metin("Adi") + yptsRetMesaji(x));
    });
    EXPECT_EQ(t.kabul, 3);
    EXPECT_EQ(t.ret, 1);
    EXPECT_EQ(retler, (V{"Zeynep\n012\nKadro unvan katsayısı hatalı"}));
    // Only the refused third row keeps an empty mark.
    EXPECT_EQ(isaretler(), (V{"E", "E", "", "E"}));
    EXPECT_EQ(p.konum(), 0u);

    const std::size_t once = s.istekler().size();
    // From the first row, a correction costs two requests: the read, then the correction with the
    // record number the read returned.
    EXPECT_TRUE(yptsPersonelGonder(p, o, 'D').isaretlendi);
    auto istekler = s.istekler();
    ASSERT_EQ(istekler.size(), once + 2);
    EXPECT_EQ(islemAdi(istekler[once]), "PersonelPerformansOku");
    // The read request already carries the row's figures, such as the staff title factor 1.5.
    EXPECT_NE(istekler[once].find("<KadroUnvanKatsayisi>1.5</KadroUnvanKatsayisi>"), std::string::npos);
    EXPECT_EQ(islemAdi(istekler[once + 1]), "PersonelPerformansDuzelt");
    EXPECT_NE(istekler[once + 1].find("<KAYITNO>5</KAYITNO>"), std::string::npos);
    EXPECT_NE(istekler[once + 1].find("<AdiSoyadi>Ayşe KAYA</AdiSoyadi>"), std::string::npos);

    // The deletion sends TC 99 taken from the read, not Ayşe's own number, and its mark S replaces
    // the earlier E.
    EXPECT_TRUE(yptsPersonelGonder(p, o, 'S').isaretlendi);
    istekler = s.istekler();
    EXPECT_EQ(islemAdi(istekler.back()), "PersonelPerformansSil");
    EXPECT_NE(istekler.back().find("<TCKIMLIKNO>99</TCKIMLIKNO>"), std::string::npos);
    EXPECT_EQ(isaretler(), (V{"S", "E", "", "E"}));
}

// A read that the service refuses is the row's refusal; a fault or a closed port ends the
// run with its text and marks nothing.
TEST_F(YptsAyi, HatalarIsaretlemez) {
    qxtest::SoapSunucusu s([](const std::string& istek) {
        const std::string islem = islemAdi(istek);
        // Reads are refused with 404; every other operation gets an HTTP 500 fault.
        if (islem == "PersonelPerformansOku") return std::pair{200, cevap(islem, "404", "Kayıt yok")};
        return std::pair{500, qxtest::cevapZarfi("<soap:Fault><faultcode>soap:Server</faultcode>"
                                                 "<faultstring>Şifre hatalı</faultstring></soap:Fault>")};
    });
    YptsIstemcisi c = istemci(s);
    Imlec p(*veri_, ay_.personelDosyasi());
    const YptsOturum o{c, "964700", "gizli", false, ay_};
    // The refused read is returned as the row's result with its code, and no correction follows.
    const YptsSonuc d = yptsPersonelGonder(p, o, 'D');
    EXPECT_EQ(d.kod, "404");
    EXPECT_EQ(s.istekler().size(), 1u);  // no correction without the read
    try {
        yptsTumPersonelGonder(p, o, 'E', {});
        ADD_FAILURE() << "a fault must end the run";
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("Şifre hatalı"), std::string::npos) << e.what();
    }
    // The fault ended the run after its first request, so only one request was added.
    EXPECT_EQ(s.istekler().size(), 2u);
    EXPECT_EQ(isaretler(), (V{"", "", "", ""}));

    YptsAyarlari kapali;
    {
        // Opening and at once closing a listener yields a port that nothing listens on, so the
        // connection is refused.
        int port = 0;
        ::close(qxtest::SoapSunucusu::dinle(port));
        kapali.adres = "http://127.0.0.1:" + std::to_string(port) + kYptsTestYol;
    }
    YptsIstemcisi k(kapali);
    Imlec kr(*veri_, ay_.kurumDosyasi());
    EXPECT_THROW(yptsKurumGonder(kr, {k, "964700", "gizli", false, ay_}, 'E'), Hata);
    // The failed institution send leaves that row's mark empty.
    EXPECT_EQ(veri_->sorgu("SELECT EDS FROM \"2026_12_KURBil.DB\"").satirlar[0][0].metin(), "");
}

// The institution row: its figures go into the three parts of the record, the answer marks
// the row.
TEST_F(YptsAyi, KurumSatiri) {
    // Gives the month's single institution row known figures to look for in the request.
    veri_->calistir("UPDATE \"2026_12_KURBil.DB\" SET HasHizPuaOrt = 3200.5, MalBuyKatS = 3, "
                    "MesDDonEkOKatS = 1234.5, EkOKatS = 1500");
    qxtest::SoapSunucusu s([](const std::string& istek) {
        return std::pair{200, cevap(islemAdi(istek), "000", "")};
    });
    YptsIstemcisi c = istemci(s);
    Imlec kr(*veri_, ay_.kurumDosyasi());
    EXPECT_TRUE(yptsKurumGonder(kr, {c, "964700", "gizli", false, ay_}, 'D').isaretlendi);
    const std::string istek = s.istekler().at(0);
    EXPECT_EQ(islemAdi(istek), "KurumPerformansDuzelt");
    // Each fragment is checked on its own, so only the order inside a fragment matters.
    for (const char* parca :
         {"<KurumKodu>964700</KurumKodu><YIL>2026</YIL><AY>12</AY>", "<HastaneTuru>H4</HastaneTuru>",
          "<HastaneHizmetPuanOrtalamasi>3200.5</HastaneHizmetPuanOrtalamasi>", "<EkOdemeKatsayisi>1500</EkOdemeKatsayisi>",
          "<MaliBuyuklukKatsayisi>3</MaliBuyuklukKatsayisi>",
          "<MesaiDisiDonemEkOdemeKatsayisi>1234.5</MesaiDisiDonemEkOdemeKatsayisi>"})
        EXPECT_NE(istek.find(parca), std::string::npos) << parca;
    EXPECT_EQ(veri_->sorgu("SELECT EDS FROM \"2026_12_KURBil.DB\"").satirlar[0][0].metin(), "D");
}

// Typed cells: points with a point, commas as thousands (or as the point alone), whole
// numbers whole; anything else is refused naming the column and the person.
TEST(YptsHucre, OkumaVeGosterim) {
    const TabloTanimi& t = PtsBilTablosu();
    struct Durum {
        const char* alan;
        const char* metin;
        double beklenen;
    };
    // Comma thousands with a point, a comma alone as the point, spaces trimmed, an empty cell read
    // as 0, and a whole-number column.
    for (const Durum& d : {Durum{"EkPuani", "1,234.50", 1234.5}, Durum{"EkPuani", "12,5", 12.5},
                           Durum{"EkPuani", " 7 ", 7}, Durum{"EkPuani", "", 0},
                           Durum{"VergiDilimi", "27", 27}})
        EXPECT_DOUBLE_EQ(yptsHucreOku(t, d.alan, d.metin, "Ayşe KAYA").sayi(), d.beklenen) << d.metin;
    for (const auto& [alan, metin] : std::vector<std::pair<const char*, const char*>>{
             {"EkPuani", "12a"}, {"VergiDilimi", "2.5"}, {"Gorevi", "Başhekim Yardımcısı ve Uzman Tabip"}}) {
        try {
            yptsHucreOku(t, alan, metin, "Ayşe KAYA");
            ADD_FAILURE() << metin;
        } catch (const Hata& e) {
            EXPECT_NE(std::string(e.what()).find("Ayşe KAYA"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(alan), std::string::npos);
        }
    }
    EXPECT_EQ(yptsHucreOku(t, "Gorevi", "Uzman Tabip", "x").metin(), "Uzman Tabip");
    // Display shows two decimals for money and none for whole numbers.
    EXPECT_EQ(yptsHucreMetni(t, "NetEkOdTut", 1234.5), "1234.50");
    EXPECT_EQ(yptsHucreMetni(t, "VergiDilimi", int64_t{27}), "27");
    // The editor opens on the whole figure, so leaving it unchanged keeps every decimal.
    for (double v : {0.125, 0.8333, 3200.456, 1500.0, 0.0})
        EXPECT_DOUBLE_EQ(yptsHucreOku(t, "MesDAkCalGunKatS", yptsHucreDuzenMetni(t, "MesDAkCalGunKatS", v), "x").sayi(), v)
            << v;
    EXPECT_EQ(yptsHucreDuzenMetni(t, "VergiDilimi", int64_t{27}), "27");
    EXPECT_EQ(yptsHucreDuzenMetni(t, "Gorevi", std::string("Ebe")), "Ebe");
    EXPECT_EQ(yptsPersonelSutunlari()[2], "EDS");
    EXPECT_EQ(yptsKurumSutunlari()[1], "HastaneTuru");
    EXPECT_EQ(yptsKayitAlaniAdi("NetEkOdTut"), "NetEleGecen");
    // The month is padded to two digits; the lookup also finds the table from a lower-case file
    // name.
    EXPECT_EQ(YptsAyDosyaAdi(2011, 8, KurBilTablosu()), "2011_08_KURBil.DB");
    EXPECT_EQ(TabloBul("2011_08_ptsbil.db"), &PtsBilTablosu());
    // The command is compared exactly, padding spaces included.
    EXPECT_EQ(yptsAlanDegisikligiKomutlari({2026, 12})[0],
              "ALTER TABLE \"2026_12_KURBil.DB\" DROP HasHizPuaOrt      , ADD HasHizPuaOrt      NUMERIC ");
}

// The service's host and paths are settings, written with their defaults when missing.
TEST(YptsAyar, IniDosyasinda) {
    // The process id keeps runs apart; removing the file first makes the read see a missing file
    // and use the defaults.
    const fs::path ini = fs::temp_directory_path() / ("qx_ypts_ayar_" + std::to_string(::getpid()) + ".INI");
    fs::remove(ini);
    YptsServisAyari a = yptsServisAyariOku(ini);
    // The live and test paths both follow the same server address.
    EXPECT_EQ(a.adres(false), a.sunucu + "/ptsws/Service.asmx");
    EXPECT_EQ(a.adres(true), a.sunucu + "/ptswstest/Service.asmx");
    a.sunucu = "https://ypts.ornek/";
    yptsServisAyariYaz(ini, a);
    // The server address was given with a trailing slash, yet the full address carries a single
    // one.
    EXPECT_EQ(yptsServisAyariOku(ini).adres(true), "https://ypts.ornek/ptswstest/Service.asmx");
    a.sunucu = "ftp://x";
    // An ftp address is refused when writing the settings.
    EXPECT_THROW(yptsServisAyariYaz(ini, a), Hata);
    fs::remove(ini);
}
