// The yearly summary payroll: who is printed, the six-person rhythm with the running totals,
// the amount format, the list settings, and the demo institution's month end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Kurulum.h"
#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "payroll/MaasBordrosu.h"
#include "pension/EmekliIcmalBordrosu.h"
#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "tables/Klasorler.h"

namespace {

using kurulum::kYil;
using kurulum::Kurum;
using qx::KesenekSerisi;

// Fills the institution's names so the signature tests can look for them on the pages; the year is
// always kYil, and the options are empty unless given.
qx::EmekliIcmalSonucu icmal(Kurum& k, const qx::EmekliIcmalSecenekleri& s = {}) {
    qx::KurumBilgisi b;
    b.DaireAdi = "Deneme Lisesi";
    b.DuzenMemur = "Ayşe KARA";
    b.ItaAmiri = "Fatma AK";
    b.Sayman = "Ali VELİ";
    return qx::EmekliIcmalBordrosuHazirla(*k.depo, k.p, b, kYil, s);
}

// at() throws for a page past the end, so a missing page fails the test instead of reading beyond
// the vector.
std::vector<std::string> satirlar(const qx::rapor::Belge& b, std::size_t sayfa) {
    return qx::rapor::okumaSirasi(b.sayfalar.at(sayfa));
}

bool iceriyor(const std::vector<std::string>& v, const std::string& aranan) {
    // Substring match on any line; callers add a trailing space after a name, such as "Kişi2 ", so
    // that one name cannot match as the prefix of a longer one.
    for (const auto& s : v)
        if (s.find(aranan) != std::string::npos) return true;
    return false;
}

// The line of the footer's all-series row ("TOPLAM | ... | year").
std::string toplamSatiri(const std::vector<std::string>& v) {
    // rfind with position 0 is a starts-with test; the first such line wins, and no match gives an
    // empty string, so the comparison that follows fails rather than crashes.
    for (const auto& s : v)
        if (s.rfind("TOPLAM | ", 0) == 0) return s;
    return {};
}

std::string sonHucre(const std::string& satir) {
    // Text after the last " | " separator, skipping its three characters: "a | b | c" gives "c"; a
    // line without a separator is returned whole.
    const auto i = satir.rfind(" | ");
    return i == std::string::npos ? satir : satir.substr(i + 3);
}

TEST(Icmal, SifirKisiAtlanirAltiKisilikSayfaYalnizcaBasilanlariSayar) {
    Kurum k;
    // Persons 1..8; person 2 has only zeros and a tax row, person 9 is not in the table.
    for (int i = 1; i <= 8; ++i) k.kisiEkle(i, {{"Adi", "Kişi" + std::to_string(i)}});
    // Each printed person i gets 100·i Emd and 10·i Emk in month 1, so 110·i in all; person 2 is
    // left to the rows below.
    for (int i = 1; i <= 8; ++i) {
        if (i == 2) continue;
        k.kayitEkle(i, "Emd", {{1, 100.0 * i}});
        k.kayitEkle(i, "Emk", {{1, 10.0 * i}});
    }
    // An empty Emd row plus a tax row is not enough to print person 2, so 7 are counted: 1 and 3
    // to 8.
    k.kayitEkle(2, "Emd", {});
    k.kayitEkle(2, "GvM", {{1, 500}});
    // These extra series add 1 + 2 + 0.5 = 3.5, all on page 1, since persons 5 and 6 are among its
    // six.
    k.kayitEkle(5, "Bor", {{3, 1}});
    k.kayitEkle(5, "Pcz", {{4, 2}});
    k.kayitEkle(6, "Trk", {{12, 0.5}});
    // Person 9 has records but no table row, so its 1e6 must never reach the totals.
    k.kayitEkle(9, "Emd", {{1, 1e6}});

    const auto r = icmal(k);
    EXPECT_EQ(r.kisiSayisi, 7);
    EXPECT_FALSE(r.seciliPersonel);
    ASSERT_EQ(r.belge.sayfalar.size(), 2u);

    const auto s1 = satirlar(r.belge, 0), s2 = satirlar(r.belge, 1);
    EXPECT_FALSE(iceriyor(s1, "Kişi2 "));
    for (int i : {1, 3, 4, 5, 6, 7}) EXPECT_TRUE(iceriyor(s1, "Kişi" + std::to_string(i) + " "));
    EXPECT_TRUE(iceriyor(s2, "Kişi8 "));
    EXPECT_TRUE(iceriyor(s1, "NAKLİ  YEKÜN"));
    EXPECT_FALSE(iceriyor(s1, "GENEL  TOPLAM"));
    EXPECT_TRUE(iceriyor(s2, "GENEL  TOPLAM"));

    // Page 1 carries the six printed persons: 110 x (1+3+4+5+6+7) + 1 + 2 + 0.5.
    const double bir = 110.0 * 26 + 3.5;
    // bir = 110 × 26 + 3.5 = 2,863.50, the total of persons 1 and 3 to 7.
    EXPECT_EQ(sonHucre(toplamSatiri(s1)), qx::SayiBicimle("###,###,###,##0.00", bir));
    // Page 2 opens with what page 1 carried and closes with the year.
    EXPECT_TRUE(iceriyor(s2, "NAKLİ  YEKÜN"));
    // Page 2 adds person 8's 880, giving 3,743.50, the same as the year's grand total.
    EXPECT_EQ(sonHucre(toplamSatiri(s2)), qx::SayiBicimle("###,###,###,##0.00", bir + 880));
    EXPECT_DOUBLE_EQ(r.toplamlar.genelToplam(), bir + 880);
    // 10 × (1+3+4+5+6+7+8) = 340; the expected 0.5 means the Trk row is summed into the Kendi
    // series.
    EXPECT_DOUBLE_EQ(r.toplamlar[KesenekSerisi::Kendi].toplam, 10.0 * 34 + 0.5);
    // The signatures close the last page only.
    EXPECT_FALSE(iceriyor(s1, "DÜZENLEYEN"));
    EXPECT_TRUE(iceriyor(s2, "DÜZENLEYEN"));
    EXPECT_TRUE(iceriyor(s2, "İTA AMİRİ"));
    EXPECT_FALSE(iceriyor(s2, "SAYMAN"));
}

TEST(Icmal, SecilenlerVarsaYalnizcaOnlarYoksaHerkes) {
    Kurum k;
    struct Durum {
        const char* terfiOzeti;
        bool secili;
    };
    // Only a first character of exactly "J" selects: a leading space, lower case or an empty field
    // do not.
    const Durum durumlar[] = {{"J", true}, {"JX", true}, {" J", false}, {"j", false}, {"", false}};
    int kodu = 0;
    for (const auto& d : durumlar) {
        ++kodu;
        k.kisiEkle(kodu, {{"TerfiOzeti", d.terfiOzeti}, {"Durum", "H"}});
        k.kayitEkle(kodu, "Emk", {{2, 1}});
    }
    auto r = icmal(k);
    EXPECT_TRUE(r.seciliPersonel);
    EXPECT_EQ(r.kisiSayisi, 2);

    // Nobody marked: every row of the table, left persons included; a key on a second row
    // is reported once.
    k.depo->calistir("UPDATE \"Per2026.DB\" SET TerfiOzeti = ''");
    // A second row for key 1; the count stays 5 and the total 5 (one per person in month 2), so
    // the duplicate is neither counted nor summed twice.
    k.kisiEkle(1, {{"SiraNo", 90}});
    r = icmal(k);
    EXPECT_FALSE(r.seciliPersonel);
    EXPECT_EQ(r.kisiSayisi, 5);
    EXPECT_DOUBLE_EQ(r.toplamlar.genelToplam(), 5);
}

TEST(Icmal, EksiTutarliKisiDeBasilirBuyukToplamdaBinlikAyiriciKalkar) {
    Kurum k;
    k.kisiEkle(1);
    k.kisiEkle(2);
    k.kayitEkle(1, "Efd", {{5, -50}});  // a correction only: still reported
    auto r = icmal(k);
    // Person 2 has no records yet, so only the negative-only person 1 is printed.
    EXPECT_EQ(r.kisiSayisi, 1);
    EXPECT_TRUE(iceriyor(satirlar(r.belge, 0), "-50,00"));

    k.kayitEkle(2, "Emd", {{5, 600000000000.0}});
    r = icmal(k);
    const auto s = satirlar(r.belge, 0);
    // 600,000,000,000 − 50 = 599,999,999,950; at this size the total is expected without thousands
    // separators.
    EXPECT_TRUE(iceriyor(s, "599999999950,00"));
    EXPECT_FALSE(iceriyor(s, "599.999.999.950,00"));
}

TEST(Icmal, ListeAyarlariKopyaOlcekMesajVeImzalar) {
    Kurum k;
    k.kisiEkle(1);
    k.kayitEkle(1, "Emd", {{1, 10}});
    qx::Imlec l(*k.bordro, "ListeBil.DB");
    l.ekle();
    l.yaz("ListeAdi", qx::kEmekliIcmalListeAdi);
    l.yaz("KopyaSayisi", 2);
    // A Sigdir of −10 is expected to give a print scale of 90 below.
    l.yaz("Sigdir", -10);
    l.yaz("SayfaAltiMesaji", "Aslı gibidir.");
    l.yaz("DuzMemYazdir", true);
    l.yaz("SaymanYazdir", true);
    l.yaz("ItaAmYazdir", false);
    l.kaydet();

    qx::EmekliIcmalSecenekleri s;
    EXPECT_EQ(s.liste.SeciliListeAdi, "EmKesIcBor");
    // Succeeds because the row written above carries the list's name.
    EXPECT_TRUE(qx::ListeAyarOku(*k.bordro, s.liste));
    s.imzalar = qx::listeImzalariOku(*k.bordro, qx::kEmekliIcmalListeAdi);
    // Setting the month puts ".../01/2026" into the date line checked below.
    s.ay = 1;
    const auto r = icmal(k, s);
    EXPECT_EQ(r.belge.baski.kopya, 2);
    EXPECT_EQ(r.belge.baski.olcek, 90);
    const auto v = satirlar(r.belge, 0);
    EXPECT_TRUE(iceriyor(v, "Aslı gibidir."));
    EXPECT_TRUE(iceriyor(v, "SAYMAN"));
    EXPECT_TRUE(iceriyor(v, "Ali VELİ"));
    EXPECT_FALSE(iceriyor(v, "İTA AMİRİ"));
    EXPECT_TRUE(iceriyor(v, ".../01/2026"));

    // Without a row of the list: one copy, the preparer and the spending authority sign.
    const auto i = qx::listeImzalariOku(*k.bordro, "Yok");
    // With no list row the defaults apply: the preparer and the spending authority sign, the
    // accountant does not.
    EXPECT_TRUE(i.duzenleyen);
    EXPECT_TRUE(i.itaAmiri);
    EXPECT_FALSE(i.sayman);
}

TEST(Icmal, SeriBasliklariVeEksikTablo) {
    const auto p = kurulum::parametreler();
    // The rates in the pension captions come from the setup's parameters; the borrowing and fine
    // series have fixed captions.
    EXPECT_EQ(qx::icmalSeriBasligi(p, KesenekSerisi::Devlet), "%20 Emekli Kes.+ Artış");
    EXPECT_EQ(qx::icmalSeriBasligi(p, KesenekSerisi::Kendi), "%16 Emekli Kes.+ Artış");
    EXPECT_EQ(qx::icmalSeriBasligi(p, KesenekSerisi::Borclanma), "Hizmet Borçlanması");
    EXPECT_EQ(qx::icmalSeriBasligi(p, KesenekSerisi::ParaCezasi), "İtibari Para Cezası");

    Kurum k;
    // The table is closed before its file is removed, then the summary must fail with Hata.
    k.depo->kapat("Kesinti.DB");
    std::filesystem::remove(k.depo->dosyaYolu("Kesinti.DB"));
    EXPECT_THROW(icmal(k), qx::Hata);
}

// The demo institution: December's payroll writes the records, the totals screen and the
// summary payroll read the same amounts.
TEST(Icmal, DemoKurumununAralikBordrosuylaToplamlarTutar) {
    // The process id keeps concurrent runs from sharing one folder; anything left from an earlier
    // run is removed next.
    const auto kok = std::filesystem::temp_directory_path() /
                     ("qx_emekli_demo_" + std::to_string(::getpid()));
    std::filesystem::remove_all(kok);
    const qx::DemoOzeti oz = qx::demoKur(kok);
    {
        // The stores live in this block so they are destroyed before the folder is removed at the
        // end.
        qx::Depo bordro(oz.bordroKlasoru);
        qx::Depo veri(oz.kurumKlasoru);
        const qx::Parametreler p = qx::parametreleriYukle(bordro, qx::kDemoKurumKlasoru);
        qx::Hesapla motor(p);
        motor.AylikVarsayilanlar();
        qx::BordroModuAyarla(motor, qx::BordroModu::Aylik);
        qx::MaasBordrosuHazirla(veri, p, qx::kDemoAyi, qx::kDemoYili, motor, {});

        const qx::KesenekSerileri t = qx::yillikToplamlar(veri, qx::kDemoYili);
        const auto emd = veri.sorgu(
            "SELECT Sum(Aralik) AS T FROM \"Kesinti.DB\" WHERE KesintiTuru = 'Emd' AND Yil = 2026");
        // aylar is indexed from 0, so 11 is December and 0 is January, which stays zero since only
        // December's payroll ran.
        EXPECT_GT(t[KesenekSerisi::Devlet].aylar[11], 0);
        EXPECT_NEAR(t[KesenekSerisi::Devlet].aylar[11], emd.deger(0, "T").sayi(), 1e-6);
        EXPECT_EQ(t[KesenekSerisi::Devlet].aylar[0], 0);

        const qx::KurumBilgisi b = qx::kurumBilgisiOku(bordro, qx::kDemoKurumKlasoru);
        EXPECT_FALSE(b.SaymanlikAdi.empty());
        const auto r = qx::EmekliIcmalBordrosuHazirla(veri, p, b, qx::kDemoYili);
        EXPECT_GT(r.kisiSayisi, 6);
        // Six persons per page, rounded up: 7 persons give (7 + 5) / 6 = 2 pages.
        EXPECT_EQ(r.belge.sayfalar.size(),
                  static_cast<std::size_t>((r.kisiSayisi + 5) / 6));
        for (int s = 0; s < qx::kSeriSayisi; ++s)
            EXPECT_NEAR(r.toplamlar.seriler[s].toplam, t.seriler[s].toplam, 1e-6) << s;
        EXPECT_TRUE(iceriyor(satirlar(r.belge, 0), b.SaymanlikAdi));

        // The per-person screen of a demo person: seven rows, December's contribution shown.
        const int64_t kodu = veri.sorgu("SELECT Kodu FROM \"Kesinti.DB\" WHERE KesintiTuru = "
                                        "'Emd' AND Aralik > 0 ORDER BY Kodu LIMIT 1")
                                 .deger(0, "Kodu")
                                 .tamsayi();
        // The per-person rows are prepared first and only then read back.
        qx::kisiKesenekleriniHazirla(veri, kodu, qx::kDemoYili);
        const auto satir = qx::kisiKesenekleriniOku(veri, kodu, qx::kDemoYili);
        EXPECT_GT(satir[0].aylar[11], 0);
    }
    std::filesystem::remove_all(kok);
}

}  // namespace
