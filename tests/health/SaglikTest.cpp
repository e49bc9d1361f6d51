// Pharmacies, medicine deduction lines, co-payment lines and their lists, on a small
// base folder and institution folder made by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "demo/DemoKur.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "health/Eczane.h"
#include "health/IlacKesintisi.h"
#include "health/KesintiAktarimi.h"
#include "health/KisiArama.h"
#include "health/MuayeneKatilimPayi.h"
#include "health/SaglikListeleri.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using qx::Deger;

namespace {

// One personnel row written by SetUp, with PerKodu also written as SiraNo.
struct Kisi {
    int perKodu;
    const char* durum;
    const char* adi;
    const char* soyAdi;
    const char* emSicNo;
    const char* personelNo;
    const char* tcKimNo;
};

// Rows chosen for the search and list tests. Person 3 matches "ay" only through its EmSicNo and
// has a PersonelNo that is no number. Persons 4 and 5 carry other Durum values, and person 5 is
// left out of every search below.
const Kisi kKisiler[] = {
    {1, "Evet", "Ayşe", "KARA", "1001", "501", "11111111110"},
    {2, "Evet", "Mehmet", "AYDIN", "1002", "502", "22222222220"},
    {3, "Evet", "Ali", "ÇELİK", "ay7", "A-17", "33333333330"},
    {4, "Hayır", "Can", "CAN", "1004", "504", "44444444440"},
    {5, "NakEm", "Ayten", "AYHAN", "1005", "505", "55555555550"},
    {6, "Evet", "Hakan", "KAYA", "1006", "506", "66666666660"},
};

// Each test runs on a fresh base store (temel_), which holds the pharmacies, and an institution
// store (veri_), which holds the 2026 personnel file and all deduction and co-payment lines.
// kurum_ supplies the names printed on the lists.
class Saglik : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name carries the process id and the test name, so concurrent runs and
        // separate tests never share files; anything left by an aborted run is removed first.
        kok_ = fs::temp_directory_path() /
               ("qx_saglik_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok_);
        fs::create_directories(kok_ / "temel");
        fs::create_directories(kok_ / "kurum");
        temel_ = std::make_unique<qx::Depo>(kok_ / "temel");
        veri_ = std::make_unique<qx::Depo>(kok_ / "kurum");
        veri_->olustur(qx::PersonelTablosu(), qx::PersonelDosyaAdi(2026));
        qx::Imlec c(*veri_, qx::PersonelDosyaAdi(2026));
        for (const Kisi& k : kKisiler) {
            c.ekle();
            c.yaz("PerKodu", k.perKodu);
            c.yaz("SiraNo", k.perKodu);
            c.yaz("Durum", k.durum);
            c.yaz("Adi", k.adi);
            c.yaz("SoyAdi", k.soyAdi);
            c.yaz("EmSicNo", k.emSicNo);
            c.yaz("PersonelNo", k.personelNo);
            c.yaz("TcKimNo", k.tcKimNo);
            c.kaydet();
        }
        // These names appear in the lists' signature block; the Ek2 test looks for "Mehmet ÖZ"
        // among them.
        kurum_.DaireAdi = "Deneme Lisesi";
        kurum_.BirimKodu = "12345";
        kurum_.DuzenMemur = "Ayşe KARA";
        kurum_.DuzMemGor = "Mutemet";
        kurum_.TahakMem = "Mehmet ÖZ";
        kurum_.TahMemGor = "Müdür Yardımcısı";
        kurum_.Sayman = "Fatma AK";
        kurum_.SaymanGor = "Sayman";
    }
    void TearDown() override {
        // The stores are destroyed before their folder, so nothing still uses the files when they
        // are deleted.
        veri_.reset();
        temel_.reset();
        fs::remove_all(kok_);
    }

    // The personnel row of a person, as the main screen's cursor would stand on it.
    std::unique_ptr<qx::Imlec> kisi(int perKodu) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void. A missing person shows as a failure and the cursor is returned anyway.
        auto c = std::make_unique<qx::Imlec>(*veri_, qx::PersonelDosyaAdi(2026),
                                             "PerKodu = " + std::to_string(perKodu));
        EXPECT_TRUE(c->ilk());
        return c;
    }
    // Every pharmacy gets the same branch code and an account number built from its tax number,
    // both of which the Ek2D list prints. The lower-case bank name is there to be title-cased.
    // Returns the number EczaneEkle assigned.
    int64_t eczane(const char* vergiNo, const char* adi, const char* eczaci) {
        qx::EczaneBilgisi e;
        e.EczVergiNo = vergiNo;
        e.EczaneAdi = adi;
        e.EczaciAdi = eczaci;
        e.EczBanSubKodu = "1123";
        e.EczBanHesNo = std::string("H") + vergiNo;
        e.BankaAdi = "t.c. ziraat bankası";
        return qx::EczaneEkle(*temel_, e);
    }
    qx::IlacKesintiSatiri ilac(int64_t eczaneNo, int perKodu, double tutar) {
        // The temporary cursor from kisi lives until the end of this full expression, so the
        // reference stays valid for the whole call. No period is passed, so the line is undated.
        return qx::IlacKesintisiEkle(*veri_, *temel_, eczaneNo, *kisi(perKodu), tutar);
    }

    fs::path kok_;
    std::unique_ptr<qx::Depo> temel_, veri_;
    qx::ListeKurumu kurum_;
};

// Substring check on belgeMetni text, where the expectations below show cells joined by " | ".
bool iceriyor(const std::string& metin, const std::string& parca) {
    return metin.find(parca) != std::string::npos;
}

// Numbers are assigned from 1, and after a deletion the next is the largest remaining plus one:
// deleting 1 with 2 left gives 3. Names are stored with each word's first letter capital and the
// rest small under Turkish rules ("YEŞİLVADİ" becomes "Yeşilvadi", "t.c." becomes "T.C."), and
// inner double spaces are kept.
TEST_F(Saglik, EczaneAdlariKelimeBasiBuyukVeNumaraAnahtar) {
    const int64_t a = eczane("4810023456", "şifa eczanesi", "zeynep kılınç");
    const int64_t b = eczane("3920087612", "YEŞİLVADİ ECZANESİ", "hakan ulusoy");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    const auto e = qx::EczaneBul(*temel_, b);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EczaneAdi, "Yeşilvadi Eczanesi");
    EXPECT_EQ(e->EczaciAdi, "Hakan Ulusoy");
    EXPECT_EQ(e->BankaAdi, "T.C. Ziraat Bankası");
    EXPECT_EQ(e->EczVergiNo, "3920087612");

    // Each refused call below leaves the table as it was, which the count of one after the single
    // deletion confirms.
    qx::EczaneBilgisi ayni = *e;
    EXPECT_THROW(qx::EczaneEkle(*temel_, ayni), qx::Hata);  // number in use
    ayni.EczaneNo = 0;
    ayni.EczaneAdi = "  ";
    EXPECT_THROW(qx::EczaneEkle(*temel_, ayni), qx::Hata);  // no name
    ayni.EczaneNo = 9;
    ayni.EczaneAdi = "yok";
    EXPECT_THROW(qx::EczaneDuzelt(*temel_, ayni), qx::Hata);
    EXPECT_THROW(qx::EczaneSil(*temel_, 9), qx::Hata);

    ayni.EczaneNo = a;
    ayni.EczaneAdi = "şifa eczanesi  merkez";
    qx::EczaneDuzelt(*temel_, ayni);
    EXPECT_EQ(qx::EczaneBul(*temel_, a)->EczaneAdi, "Şifa Eczanesi  Merkez");
    qx::EczaneSil(*temel_, a);
    ASSERT_EQ(qx::Eczaneler(*temel_).size(), 1u);
    ayni.EczaneNo = 0;
    EXPECT_EQ(qx::EczaneEkle(*temel_, ayni), 3);  // largest so far plus one
}

// A stored line carries copies of the pharmacy's and the person's fields, and its amount is kept
// to two decimals: 12.344 becomes 12.34 and 10.005 becomes 10.01.
TEST_F(Saglik, SatirEczaneVeKisiKopyalariniTasir) {
    const int64_t e = eczane("4810023456", "şifa eczanesi", "zeynep kılınç");
    const auto s = ilac(e, 1, 12.344);
    EXPECT_EQ(s.EEczaneNo, e);
    EXPECT_EQ(s.EEczaneAdi, "Şifa Eczanesi");
    EXPECT_EQ(s.EEczaciAdi, "Zeynep Kılınç");
    EXPECT_EQ(s.EEczVergiNo, "4810023456");
    EXPECT_EQ(s.EEczBanSubKodu, "1123");
    EXPECT_EQ(s.EEczBanHesNo, "H4810023456");
    EXPECT_EQ(s.EBankaAdi, "T.C. Ziraat Bankası");
    EXPECT_EQ(s.EPerKodu, 1);
    EXPECT_EQ(s.EPersonelNo, 501);
    EXPECT_EQ(s.EVergiKimNo, "11111111110");
    EXPECT_EQ(s.AdiSoyAdi(), "Ayşe KARA");
    EXPECT_DOUBLE_EQ(s.IlacTutari, 12.34);

    // A personnel number that is no number is left out; the line is still stored.
    const auto t = ilac(e, 3, 10.005);
    // PersonelNo "A-17" gives an empty EPersonelNo.
    EXPECT_FALSE(t.EPersonelNo);
    EXPECT_DOUBLE_EQ(t.IlacTutari, 10.01);

    // None of the refused calls stores anything: the count below is still the two lines added
    // above.
    EXPECT_THROW(ilac(99, 1, 5), qx::Hata);  // no such pharmacy
    EXPECT_THROW(ilac(e, 1, std::nan("")), qx::Hata);
    EXPECT_THROW(ilac(e, 1, -5), qx::Hata);  // would pay the pharmacy less, the person more
    // Editing is checked like adding; a negative amount is refused there too.
    EXPECT_THROW(qx::IlacKesintisiDuzelt(*veri_, *temel_, s.satirNo, std::nullopt, nullptr, -0.5),
                 qx::Hata);
    EXPECT_EQ(qx::IlacKesintileri(*veri_, *temel_).size(), 2u);
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 1), 12.34);
}

TEST_F(Saglik, KisiToplamiVeEczaneToplamiIkiSatiriBirlestirir) {
    const int64_t a = eczane("4810023456", "şifa eczanesi", "zeynep kılınç");
    const int64_t b = eczane("3920087612", "yeşilvadi eczanesi", "hakan ulusoy");
    ilac(a, 1, 40);
    ilac(a, 1, 60.5);
    ilac(a, 2, 10);
    ilac(b, 1, 7.25);

    // Person 1 has 40 + 60.5 at pharmacy a and 7.25 at b, 107.75 in all. Person 6 has no line,
    // sums to 0 and is absent from the per-person map, which holds only persons 1 and 2.
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 1), 107.75);
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 2), 10);
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 6), 0);
    const auto m = qx::IlacToplamlari(*veri_);
    EXPECT_DOUBLE_EQ(m.at(1), 107.75);
    EXPECT_EQ(m.size(), 2u);

    // Pharmacy rows come in tax number order, so b leads with 7.25 and a follows with 40 + 60.5 +
    // 10 = 110.5.
    const auto eczaneler = qx::eczaneOdemeSatirlari(*veri_);
    ASSERT_EQ(eczaneler.size(), 2u);  // tax number order
    EXPECT_EQ(eczaneler[0].EEczVergiNo, "3920087612");
    EXPECT_DOUBLE_EQ(eczaneler[0].Toplam, 7.25);
    EXPECT_DOUBLE_EQ(eczaneler[1].Toplam, 110.5);

    // In pharmacy order the rows are Ayşe at b (7.25), Ayşe at a (40 + 60.5 merged into 100.5) and
    // Mehmet at a (10).
    const auto kisiler = qx::kisiKesintiSatirlari(*veri_, qx::KisiListesiSirasi::Eczane);
    ASSERT_EQ(kisiler.size(), 3u);  // person 1 at pharmacy a once, with both lines
    EXPECT_EQ(kisiler[1].EAdi, "Ayşe");
    EXPECT_DOUBLE_EQ(kisiler[1].Toplam, 100.5);

    // Ek2 prints tax number, pharmacist, pharmacy, the month by name and the total; the grand
    // total 117.75 is 110.5 + 7.25. The helper's undated lines appear in both the December and the
    // March list.
    const std::string ek2 = qx::rapor::belgeMetni(
        qx::EczaneOdemeListesi(*veri_, kurum_, 12, 2026, qx::EczaneListesiTuru::Ek2));
    EXPECT_TRUE(
        iceriyor(ek2, "4810023456 | Zeynep Kılınç | Şifa Eczanesi | Aralık / 2026 | 110,50"))
        << ek2;
    EXPECT_TRUE(iceriyor(ek2, "T  O  P  L  A  M  | 117,75")) << ek2;
    EXPECT_TRUE(iceriyor(ek2, "Düzenleyen | Gerçekleştirme Yetkilisi | Sayman")) << ek2;
    EXPECT_TRUE(iceriyor(ek2, "Mehmet ÖZ")) << ek2;
    // Ek2D prints the bank branch and account instead, and the month as a two-digit number.
    const std::string ek2d = qx::rapor::belgeMetni(
        qx::EczaneOdemeListesi(*veri_, kurum_, 3, 2026, qx::EczaneListesiTuru::Ek2D));
    EXPECT_TRUE(iceriyor(ek2d, "Şifa Eczanesi | 1123 | H4810023456 | 03 / 2026 | 110,50")) << ek2d;
}

TEST_F(Saglik, EczaneAdiDegisinceListeEskiKopyayiIzgaraYeniAdiGosterir) {
    const int64_t a = eczane("4810023456", "şifa eczanesi", "zeynep kılınç");
    const auto s = ilac(a, 2, 30);
    auto e = *qx::EczaneBul(*temel_, a);
    e.EczaneAdi = "yeni şifa eczanesi";
    qx::EczaneDuzelt(*temel_, e);

    // Grid rows show the pharmacy's current name from the base store next to the copy the line
    // took when stored; the payment list pays by the copy.
    const auto satirlar = qx::IlacKesintileri(*veri_, *temel_);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].EczaneAdi, "Yeni Şifa Eczanesi");
    EXPECT_EQ(satirlar[0].EEczaneAdi, "Şifa Eczanesi");
    EXPECT_EQ(qx::eczaneOdemeSatirlari(*veri_)[0].EEczaneAdi, "Şifa Eczanesi");

    // Storing the line again takes the pharmacy's copies anew; the person stays.
    const auto t = qx::IlacKesintisiDuzelt(*veri_, *temel_, s.satirNo, std::nullopt, nullptr, 31.5);
    // Editing with no new pharmacy and no person takes the pharmacy copies afresh, keeps the
    // person and sets the new amount.
    EXPECT_EQ(t.EEczaneAdi, "Yeni Şifa Eczanesi");
    EXPECT_EQ(t.EPerKodu, 2);
    EXPECT_DOUBLE_EQ(t.IlacTutari, 31.5);
    // Giving a person replaces the person copies, and no amount keeps the stored 31.5.
    const auto u = qx::IlacKesintisiDuzelt(*veri_, *temel_, s.satirNo, std::nullopt, kisi(6).get(),
                                           std::nullopt);
    EXPECT_EQ(u.AdiSoyAdi(), "Hakan KAYA");
    EXPECT_DOUBLE_EQ(u.IlacTutari, 31.5);

    // The pharmacy removed: the line's amount can still be corrected, its copies stay and the
    // list still pays the pharmacy; choosing an unknown pharmacy is still refused.
    qx::EczaneSil(*temel_, a);
    // With its pharmacy deleted, the line can still be edited when no pharmacy is named; naming
    // the deleted number explicitly is refused.
    const auto v = qx::IlacKesintisiDuzelt(*veri_, *temel_, s.satirNo, std::nullopt, nullptr, 12.5);
    EXPECT_DOUBLE_EQ(v.IlacTutari, 12.5);
    EXPECT_EQ(v.EEczaneAdi, "Yeni Şifa Eczanesi");
    EXPECT_EQ(v.EEczaneNo, a);
    EXPECT_DOUBLE_EQ(qx::eczaneOdemeSatirlari(*veri_).at(0).Toplam, 12.5);
    EXPECT_THROW(qx::IlacKesintisiDuzelt(*veri_, *temel_, s.satirNo, a, nullptr, 13.0), qx::Hata);
}

// Deleting the same line twice is refused the second time. Emptying the table leaves zero totals
// and a list with no pages that still carries its document name.
TEST_F(Saglik, TabloBosaltilincaListelerBos) {
    const int64_t a = eczane("4810023456", "şifa eczanesi", "zeynep kılınç");
    const auto s = ilac(a, 1, 40);
    ilac(a, 2, 10);
    qx::IlacKesintisiSil(*veri_, s.satirNo);
    EXPECT_EQ(qx::IlacKesintileri(*veri_, *temel_).size(), 1u);
    EXPECT_THROW(qx::IlacKesintisiSil(*veri_, s.satirNo), qx::Hata);
    qx::IlacKesintileriniSil(*veri_);
    EXPECT_TRUE(qx::IlacKesintileri(*veri_, *temel_).empty());
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 2), 0);
    const auto belge = qx::EczaneOdemeListesi(*veri_, kurum_, 12, 2026, qx::EczaneListesiTuru::Ek2);
    // Nothing to list: no page with only a dash for its total.
    EXPECT_TRUE(belge.sayfalar.empty());
    EXPECT_EQ(belge.baski.belgeAdi, "Eczane Ödeme Listesi ( Ek 2 )");
    ilac(a, 6, 5);  // the next month starts afresh
    EXPECT_EQ(qx::IlacKesintileri(*veri_, *temel_).size(), 1u);
}

// Names match from their start, with case ignored under Turkish rules, so "ay" finds "Ayşe" and
// "AYDIN" but not "KAYA". The pension number matches only in the medicine search and only as
// typed, so "ay" finds Ali's "ay7" but "AY" does not. Person 5 is never listed, while person 4 is.
TEST_F(Saglik, KisiAramasiAdSoyadVeEmekliSicilNoBaslangici) {
    struct Durum {
        const char* aranan;
        std::vector<std::string> ilac;     // medicine lines' person list
        std::vector<std::string> muayene;  // co-payment lines' person list
    };
    const Durum durumlar[] = {
        // First name "Ay…", surname "AY…" or pension number "ay…", active persons only.
        {"ay", {"Ayşe", "Mehmet", "Ali"}, {"Ayşe", "Mehmet"}},
        {"AY", {"Ayşe", "Mehmet"}, {"Ayşe", "Mehmet"}},
        {"çel", {"Ali"}, {"Ali"}},
        {"o'", {}, {}},
        {"", {"Ayşe", "Mehmet", "Ali", "Can", "Hakan"}, {"Ayşe", "Mehmet", "Ali", "Can", "Hakan"}},
    };
    // Names by PerKodu, whatever order the list shows them in.
    auto adlar = [&](const char* aranan, qx::KisiAramaTuru tur) {
        auto v = qx::KisiAra(*veri_, qx::PersonelDosyaAdi(2026), aranan, tur);
        // Sorted by PerKodu so the check ignores the list's own order, which is tested separately
        // below.
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.PerKodu < b.PerKodu; });
        std::vector<std::string> r;
        for (const auto& k : v) r.push_back(k.Adi);
        return r;
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(adlar(d.aranan, qx::KisiAramaTuru::Ilac), d.ilac) << d.aranan;
        EXPECT_EQ(adlar(d.aranan, qx::KisiAramaTuru::Muayene), d.muayene) << d.aranan;
    }
    // The list shows surnames in Turkish order: AYDIN, ÇELİK, KARA.
    const auto liste = qx::KisiAra(*veri_, qx::PersonelDosyaAdi(2026), "ay", qx::KisiAramaTuru::Ilac);
    // The unsorted result is in Turkish surname order: AYDIN, ÇELİK, KARA.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1].SoyAdi, "ÇELİK");
    // A quote is part of the name searched for, never query syntax.
    {
        // Person 6's surname gets a quote so the next checks can search for one.
        qx::Imlec c(*veri_, qx::PersonelDosyaAdi(2026), "PerKodu = 6");
        c.duzenle();
        c.yaz("SoyAdi", "O'NEİL");
        c.kaydet();
    }
    // The quote is matched as a character of the surname, and the text with quotes and OR finds
    // nobody.
    EXPECT_EQ(adlar("o'", qx::KisiAramaTuru::Muayene), std::vector<std::string>{"Hakan"});
    EXPECT_EQ(adlar("O' OR '1'='1", qx::KisiAramaTuru::Ilac), std::vector<std::string>{});
}

// The sequence number is set on the first row of each group and 0 on its continuations. By
// pharmacy the groups are tax numbers 100 and 200; by name and by surname each person is a group,
// so Ayşe's second line gets 0. Surname order puts CAN before ÇELİK and both KARA lines last.
TEST_F(Saglik, KisiListeleriSiraNoGrupBasinda) {
    const int64_t a = eczane("200", "a eczanesi", "x");
    const int64_t b = eczane("100", "b eczanesi", "y");
    ilac(a, 3, 5);  // Ali ÇELİK
    ilac(a, 1, 5);  // Ayşe KARA
    ilac(b, 1, 5);
    ilac(b, 4, 5);  // Can CAN
    ilac(a, 2, 5);  // Mehmet AYDIN

    struct Durum {
        qx::KisiListesiSirasi sira;
        std::vector<std::string> kisiler;  // "Adi@pharmacy tax number"
        std::vector<int> siraNo;
    };
    const Durum durumlar[] = {
        {qx::KisiListesiSirasi::Eczane,
         {"Ayşe@100", "Can@100", "Ali@200", "Ayşe@200", "Mehmet@200"},
         {1, 0, 2, 0, 0}},
        {qx::KisiListesiSirasi::Isim,
         {"Ali@200", "Ayşe@100", "Ayşe@200", "Can@100", "Mehmet@200"},
         {1, 2, 0, 3, 4}},
        // C before Ç in Turkish order.
        {qx::KisiListesiSirasi::Soyad,
         {"Mehmet@200", "Can@100", "Ali@200", "Ayşe@100", "Ayşe@200"},
         {1, 2, 3, 4, 0}},
    };
    for (const Durum& d : durumlar) {
        std::vector<std::string> kisiler;
        std::vector<int> siraNo;
        for (const auto& s : qx::kisiKesintiSatirlari(*veri_, d.sira)) {
            kisiler.push_back(s.EAdi + "@" + s.EEczVergiNo);
            siraNo.push_back(s.siraNo);
        }
        EXPECT_EQ(kisiler, d.kisiler);
        EXPECT_EQ(siraNo, d.siraNo);
    }

    // Identity and personnel numbers come from the personnel row as it is now.
    {
        // PersonelNo is changed after the lines were stored and the list prints 777, so it reads
        // these numbers from the personnel file when built.
        qx::Imlec c(*veri_, qx::PersonelDosyaAdi(2026), "PerKodu = 2");
        ASSERT_TRUE(c.ilk());
        c.duzenle();
        c.yaz("PersonelNo", "777");
        c.kaydet();
    }
    const std::string metin = qx::rapor::belgeMetni(
        qx::KisiKesintiListesi(*veri_, kurum_, 12, 2026, qx::KisiListesiSirasi::Soyad));
    EXPECT_TRUE(iceriyor(metin, "(  Personel Soyad Sıralı  Liste  )")) << metin;
    EXPECT_TRUE(iceriyor(
        metin, "1 | 22222222220 | 777 | Mehmet AYDIN | A Eczanesi | 200 | 12 / 2026 | 5,00"))
        << metin;
    EXPECT_TRUE(
        iceriyor(metin, "11111111110 | 501 | Ayşe KARA | A Eczanesi | 200 | 12 / 2026 | 5,00"))
        << metin;
    // Five lines of 5,00 give the total 25,00; the lower-case pharmacy name prints title-cased as
    // "A Eczanesi".
    EXPECT_TRUE(iceriyor(metin, "T  O  P  L  A  M  | 25,00")) << metin;
}

TEST_F(Saglik, MuayeneKurumTusuVeTedaviOlan) {
    // A new line defaults to kind "2.Basamak SK.", TedaviOlan 1 and pay 3, which differs from the
    // 5 that key "2" sets. Keys match in either case, Turkish letters included. An unknown key,
    // even plain "U", empties the kind but keeps the pay.
    const qx::MuayeneSatiri yeni = qx::yeniMuayeneSatiri();
    EXPECT_EQ(yeni.MuOldKurum, "2.Basamak SK.");
    EXPECT_EQ(yeni.TedaviOlan, 1);
    EXPECT_DOUBLE_EQ(yeni.KatilimPayi, 3);

    struct Durum {
        const char* tus;
        const char* kurum;
        double pay;
    };
    const Durum durumlar[] = {
        {"2", "2.Basamak SK.", 5},
        {"e", "Eğitim Hastanesi", 7},
        {"E", "Eğitim Hastanesi", 7},
        {"Ü", "Üniversite Hastanesi", 8},
        {"ü", "Üniversite Hastanesi", 8},
        {"Ö", "Özel Hastane", 12},
        {"ö", "Özel Hastane", 12},
        {"x", "", 3},  // kind emptied, co-payment kept
        {"U", "", 3},
    };
    for (const Durum& d : durumlar) {
        qx::MuayeneSatiri s = qx::yeniMuayeneSatiri();
        qx::kurumTusu(s, d.tus);
        EXPECT_EQ(s.MuOldKurum, d.kurum) << d.tus;
        EXPECT_DOUBLE_EQ(s.KatilimPayi, d.pay) << d.tus;
    }
    qx::MuayeneSatiri s = qx::yeniMuayeneSatiri();
    // kurumSec takes the kind's full name: "Eczane" sets pay 2, and a name not among the kinds is
    // refused.
    qx::kurumSec(s, "Eczane");
    EXPECT_DOUBLE_EQ(s.KatilimPayi, 2);
    EXPECT_THROW(qx::kurumSec(s, "Devlet Hastanesi"), qx::Hata);
    s.KatilimPayi = -3;
    // MuayeneEkle refuses a negative pay and stores nothing.
    EXPECT_THROW(qx::MuayeneEkle(*veri_, s), qx::Hata);
    EXPECT_TRUE(qx::MuayeneSatirlari(*veri_).empty());

    // "12" yields 1 and "6" yields 6, while empty, non-digit, 0, 7 and -1 are refused.
    EXPECT_EQ(qx::tedaviOlanCoz("12"), 1);
    EXPECT_EQ(qx::tedaviOlanCoz("6"), 6);
    for (const char* yanlis : {"", "x", "0", "7", "-1"})
        EXPECT_THROW(qx::tedaviOlanCoz(yanlis), qx::Hata) << yanlis;
}

TEST_F(Saglik, MuayeneToplamiKimlikNumarasiylaVeListeler) {
    // Adds a co-payment line for a person, choosing the kind by name, which also sets the pay
    // unless one is given.
    auto yaz = [&](int perKodu, const char* kurum, int tedavi, std::optional<double> pay = {}) {
        qx::MuayeneSatiri s = qx::yeniMuayeneSatiri();
        qx::kisiKopyala(s, *kisi(perKodu));
        qx::kurumSec(s, kurum);
        s.TedaviOlan = tedavi;
        if (pay) s.KatilimPayi = *pay;
        return qx::MuayeneEkle(*veri_, s);
    };
    yaz(1, "Özel Hastane", 2);
    yaz(1, "Eczane", 1);
    yaz(2, "2.Basamak SK.", 3);
    const auto sifir = yaz(6, "Eğitim Hastanesi", 1, 0.0);
    yaz(3, "Üniversite Hastanesi", 1);
    yaz(1, "2.Basamak SK.", 1);

    // Person 1 has Özel Hastane 12 + Eczane 2 + 2.Basamak 5 = 19. The identity number is trimmed
    // before matching, and an empty one sums to 0.
    EXPECT_DOUBLE_EQ(qx::MuKatPayTop(*veri_, "11111111110"), 19);  // pharmacy line counts
    EXPECT_DOUBLE_EQ(qx::MuKatPayTop(*veri_, " 11111111110 "), 19);
    EXPECT_DOUBLE_EQ(qx::MuKatPayTop(*veri_, ""), 0);
    EXPECT_DOUBLE_EQ((qx::MuKatPayToplamlari(*veri_).at("11111111110")), 19);
    // The zero-pay line is stored with person 6's identity number, though the list leaves it out.
    EXPECT_EQ(qx::MuayeneSatiriBul(*veri_, sifir.satirNo).TCKimlikNO, "66666666660");

    const auto muayene =
        qx::KatilimPayiListesi(*veri_, kurum_, 12, 2026, qx::KatilimListesiTuru::Muayene);
    const std::string m = qx::rapor::belgeMetni(muayene);
    EXPECT_TRUE(iceriyor(m, "MUAYENE KATILIM PAYI KESİNTİ LİSTESİ")) << m;
    EXPECT_TRUE(iceriyor(m, "Aralık / 2026")) << m;
    // Surname order (C, Ç, K), then first name, then who was treated; the 0 line is left out.
    EXPECT_TRUE(iceriyor(m, "1 | 22222222220 | Mehmet | AYDIN | 3 | 5,00")) << m;
    EXPECT_TRUE(iceriyor(m, "2 | 33333333330 | Ali | ÇELİK | 1 | 8,00")) << m;
    EXPECT_TRUE(iceriyor(m, "3 | 11111111110 | Ayşe | KARA | 1 | 5,00")) << m;
    EXPECT_TRUE(iceriyor(m, "4 | 11111111110 | Ayşe | KARA | 2 | 12,00")) << m;
    EXPECT_FALSE(iceriyor(m, "KAYA")) << m;
    EXPECT_FALSE(iceriyor(m, "| 2,00")) << m;
    EXPECT_TRUE(iceriyor(m, "Düzenleyen")) << m;
    EXPECT_TRUE(iceriyor(m, "6 Diğer Yakınlarını ifade etmektedir.")) << m;

    // Every second printed line on light grey.
    int gri = 0;
    // Counts the light grey boxes on page one: with four rows, every second row gives two.
    for (const auto& oge : muayene.sayfalar.at(0).ogeler)
        if (const auto* k = std::get_if<qx::rapor::KutuOgesi>(&oge))
            if (k->dolgu && *k->dolgu == qx::rapor::Renk{240, 240, 240}) ++gri;
    EXPECT_EQ(gri, 2);

    // The pharmacy list holds only pharmacy lines, so person 1's 2,00 is its one row.
    const std::string e = qx::rapor::belgeMetni(
        qx::KatilimPayiListesi(*veri_, kurum_, 12, 2026, qx::KatilimListesiTuru::Eczane));
    EXPECT_TRUE(iceriyor(e, "ECZANE KATILIM PAYI KESİNTİ LİSTESİ")) << e;
    EXPECT_TRUE(iceriyor(e, "1 | 11111111110 | Ayşe | KARA | 1 | 2,00")) << e;
    EXPECT_FALSE(iceriyor(e, "AYDIN")) << e;

    // Deleting one of six lines leaves five; MuayeneleriSil empties the table.
    qx::MuayeneSil(*veri_, sifir.satirNo);
    EXPECT_EQ(qx::MuayeneSatirlari(*veri_).size(), 5u);
    qx::MuayeneleriSil(*veri_);
    EXPECT_TRUE(qx::MuayeneSatirlari(*veri_).empty());
}

TEST_F(Saglik, SatirlarAylarinaAitListeVeToplamlarOAyinSatirlari) {
    const int64_t a = eczane("4810023456", "Şifa Eczanesi", "Zeynep Kılınç");
    // Lines carry a month; undated lines, like the one the ilac helper stores, count in every
    // period.
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(1), 40, {11, 2026});
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(1), 12.5, {12, 2026});
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(2), 7, {12, 2026});
    ilac(a, 2, 3);  // an undated line, as lines from before the month columns are
    const qx::SaglikDonemi aralik{12, 2026};
    // For December, person 1 has 12.5 and person 2 has 7 + 3 = 10; with no period, person 1 has 40
    // + 12.5 = 52.5. December's list totals 12.5 + 7 + 3 = 22.5, not 62.5, the sum of all four
    // lines.
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 1, aralik), 12.5);
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 2, aralik), 10);
    EXPECT_DOUBLE_EQ(qx::IlacToplami(*veri_, 1), 52.5);  // no period: every line
    EXPECT_EQ(qx::IlacKesintileri(*veri_, *temel_, aralik).size(), 3u);
    // November has its own line and the undated one.
    EXPECT_EQ(qx::IlacKesintileri(*veri_, *temel_, {11, 2026}).size(), 2u);
    const std::string ek2 = qx::rapor::belgeMetni(
        qx::EczaneOdemeListesi(*veri_, kurum_, 12, 2026, qx::EczaneListesiTuru::Ek2));
    EXPECT_TRUE(iceriyor(ek2, "| 22,50")) << ek2;
    EXPECT_FALSE(iceriyor(ek2, "62,50")) << ek2;

    qx::MuayeneSatiri m = qx::yeniMuayeneSatiri();
    qx::kisiKopyala(m, *kisi(1));
    m.Ay = 11;
    m.Yil = 2026;
    qx::MuayeneEkle(*veri_, m);
    m.Ay = 12;
    qx::MuayeneEkle(*veri_, m);
    // Only the December co-payment line, with the default pay 3, counts for December.
    EXPECT_DOUBLE_EQ(qx::MuKatPayTop(*veri_, "11111111110", aralik), 3);
    EXPECT_EQ(qx::MuayeneSatirlari(*veri_, aralik).size(), 1u);
    EXPECT_EQ(qx::MuayeneSatirlari(*veri_, aralik)[0].Ay, 12);
}

TEST_F(Saglik, KesintilereAktarIlacToplaminiKesinti6yaYazar) {
    const int64_t a = eczane("4810023456", "Şifa Eczanesi", "Zeynep Kılınç");
    const qx::SaglikDonemi aralik{12, 2026};
    // Writes each person's December medicine total into Kesinti6. Person 1 goes from 0 to 100.25 +
    // 20 = 120.25, and person 6, holding 50 with no lines, goes to 0; those are the two changes,
    // listed by PerKodu. A trial run reports them and writes nothing. PerKodu 99 has no personnel
    // row, so its line is reported by name as unmatched, and toplam is 120.25.
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(1), 100.25, aralik);
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(1), 20, aralik);
    qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(2), 99, {11, 2026});  // last month
    qx::HaritaSatir gitmis{{"PerKodu", Deger(99)}, {"Adi", Deger("Eski")},
                           {"SoyAdi", Deger("PERSONEL")}};
    // A person given as a HaritaSatir with a PerKodu no personnel row has.
    qx::IlacKesintisiEkle(*veri_, *temel_, a, gitmis, 5, aralik);
    {
        qx::Imlec c(*veri_, qx::PersonelDosyaAdi(2026), "PerKodu = 6");
        c.duzenle();
        c.yaz("Kesinti6", 50.0);  // last month's deduction, no lines this month
        c.kaydet();
    }
    const std::string per = qx::PersonelDosyaAdi(2026);
    auto kesinti6 = [&](int perKodu) {
        return qx::Imlec(*veri_, per, "PerKodu = " + std::to_string(perKodu)).sayi("Kesinti6");
    };
    const auto deneme = qx::KesintilereAktar(*veri_, per, aralik, qx::AktarimTuru::Ilac, false);
    ASSERT_EQ(deneme.degisenler.size(), 2u);
    EXPECT_DOUBLE_EQ(kesinti6(1), 0);  // nothing written on a trial
    const auto sonuc = qx::KesintilereAktar(*veri_, per, aralik, qx::AktarimTuru::Ilac, true);
    ASSERT_EQ(sonuc.degisenler.size(), 2u);
    EXPECT_EQ(sonuc.degisenler[0].PerKodu, 1);
    EXPECT_DOUBLE_EQ(sonuc.degisenler[0].yeni, 120.25);
    EXPECT_EQ(sonuc.degisenler[1].PerKodu, 6);
    EXPECT_DOUBLE_EQ(sonuc.degisenler[1].eski, 50);
    EXPECT_DOUBLE_EQ(sonuc.toplam, 120.25);
    ASSERT_EQ(sonuc.eslesmeyenler.size(), 1u);
    EXPECT_TRUE(iceriyor(sonuc.eslesmeyenler[0], "Eski PERSONEL")) << sonuc.eslesmeyenler[0];
    EXPECT_DOUBLE_EQ(kesinti6(1), 120.25);
    EXPECT_DOUBLE_EQ(kesinti6(2), 0);  // November's line stays in November
    EXPECT_DOUBLE_EQ(kesinti6(6), 0);
    // Run again: nothing changes.
    EXPECT_TRUE(qx::KesintilereAktar(*veri_, per, aralik, qx::AktarimTuru::Ilac, true)
                    .degisenler.empty());
    // An empty period is refused.
    EXPECT_THROW(qx::KesintilereAktar(*veri_, per, {}, qx::AktarimTuru::Ilac, true), qx::Hata);
}

TEST_F(Saglik, KatilimPayiAdasaDegilKimlikNumarasinaAktarilir) {
    {
        // Co-payment lines go to Kesinti7 by identity number, and the pharmacy line counts. Person
        // 1 gets 12 + 2 = 14, the namesake person 7 keeps 0, and the line with no identity number
        // is reported as unmatched.
        qx::Imlec c(*veri_, qx::PersonelDosyaAdi(2026));
        c.ekle();
        c.yaz("PerKodu", 7);
        c.yaz("SiraNo", 7);
        c.yaz("Durum", "Evet");
        c.yaz("Adi", "Ayşe");
        c.yaz("SoyAdi", "KARA");  // a namesake of person 1
        c.yaz("TcKimNo", "77777777770");
        c.kaydet();
    }
    const qx::SaglikDonemi aralik{12, 2026};
    qx::MuayeneSatiri m = qx::yeniMuayeneSatiri();
    qx::kisiKopyala(m, *kisi(1));
    m.Ay = 12;
    m.Yil = 2026;
    qx::kurumSec(m, "Özel Hastane");
    qx::MuayeneEkle(*veri_, m);
    qx::kurumSec(m, "Eczane");
    qx::MuayeneEkle(*veri_, m);
    qx::MuayeneSatiri kimsiz = m;
    kimsiz.TCKimlikNO.clear();
    qx::MuayeneEkle(*veri_, kimsiz);
    const std::string per = qx::PersonelDosyaAdi(2026);
    const auto sonuc = qx::KesintilereAktar(*veri_, per, aralik, qx::AktarimTuru::Muayene, true);
    ASSERT_EQ(sonuc.degisenler.size(), 1u);
    EXPECT_EQ(sonuc.degisenler[0].PerKodu, 1);
    EXPECT_DOUBLE_EQ(sonuc.degisenler[0].yeni, 14);
    EXPECT_DOUBLE_EQ(qx::Imlec(*veri_, per, "PerKodu = 7").sayi("Kesinti7"), 0);
    ASSERT_EQ(sonuc.eslesmeyenler.size(), 1u);
    EXPECT_TRUE(iceriyor(sonuc.eslesmeyenler[0], "kimlik numarası yok")) << sonuc.eslesmeyenler[0];
}

TEST_F(Saglik, EskiTabloAyAlanlariniKazanir) {
    // A lines table made before the month columns existed.
    qx::TabloTanimi eski = qx::IlacKesLsTablosu();
    // Made without the definition's last two fields. Adding a line with a period still stores its
    // month and year and leaves the table with a Yil column.
    eski.alanlar.resize(eski.alanlar.size() - 2);
    veri_->olustur(eski);
    const int64_t a = eczane("4810023456", "Şifa Eczanesi", "Zeynep Kılınç");
    const auto s = qx::IlacKesintisiEkle(*veri_, *temel_, a, *kisi(1), 10, {12, 2026});
    EXPECT_EQ(s.Ay, 12);
    EXPECT_EQ(s.Yil, 2026);
    EXPECT_TRUE(veri_->sema("IlacKesLs.DB").alan("Yil"));
}

TEST(SaglikDemo, DemoKurumununListeleri) {
    // Builds the demo in its own temporary folder and reads the demo institution's lists. Şifa
    // Eczanesi's December total 184.60 is all of PerKodu 22's medicine lines, and that person's
    // co-payment total for the month is 2.
    const fs::path kok =
        fs::temp_directory_path() / ("qx_saglik_demo_" + std::to_string(::getpid()));
    fs::remove_all(kok);
    qx::demoKur(kok);
    const qx::Klasorler k(kok);
    {
        // The stores live in this block, so they are destroyed before the folder is removed.
        qx::Depo temel(k.bordroKlasoru());
        qx::Depo veri(k.kurumKlasoru(qx::kDemoKurumKlasoru));
        const qx::ListeKurumu kurum = qx::listeKurumuOku(temel, qx::kDemoKurumKlasoru);
        EXPECT_FALSE(kurum.DaireAdi.empty());
        const std::string ek2 = qx::rapor::belgeMetni(qx::EczaneOdemeListesi(
            veri, kurum, qx::kDemoAyi, qx::kDemoYili, qx::EczaneListesiTuru::Ek2));
        EXPECT_TRUE(iceriyor(ek2, "Şifa Eczanesi | Aralık / 2026 | 184,60")) << ek2;
        const std::string kisi = qx::rapor::belgeMetni(qx::KisiKesintiListesi(
            veri, kurum, qx::kDemoAyi, qx::kDemoYili, qx::KisiListesiSirasi::Isim));
        EXPECT_TRUE(iceriyor(kisi, "Volkan TEKİN")) << kisi;
        EXPECT_DOUBLE_EQ(qx::IlacToplami(veri, 22), 184.60);
        qx::Imlec volkan(veri, qx::PersonelDosyaAdi(qx::kDemoYili), "PerKodu = 22");
        EXPECT_DOUBLE_EQ(qx::MuKatPayTop(veri, volkan.metin("TcKimNo"), {qx::kDemoAyi, qx::kDemoYili}), 2);
        // The demo's Kesinti6 and Kesinti7 already hold the month's sums.
        const auto bos = qx::KesintilereAktar(veri, qx::PersonelDosyaAdi(qx::kDemoYili),
                                              {qx::kDemoAyi, qx::kDemoYili}, qx::AktarimTuru::Ilac, false);
        // The demo's Kesinti6 already holds the month's totals, so the trial run changes nothing.
        // Yet toplam still reports 184.60: it sums the matched totals, changed or not.
        EXPECT_TRUE(bos.degisenler.empty());
        EXPECT_DOUBLE_EQ(bos.toplam, 184.60);
        // An institution folder name the base store doesn't know is refused.
        EXPECT_THROW(qx::listeKurumuOku(temel, "YOK"), qx::Hata);
    }
    fs::remove_all(kok);
}

}  // namespace
