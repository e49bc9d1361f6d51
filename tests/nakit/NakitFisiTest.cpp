// The cash voucher program's rules: its vouchers and lines, the computed lines (stamp duty,
// payable, reflections), the balance warning and the printed payment order.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "demo/DemoKur.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "nakit/NakitFisi.h"
#include "nakit/NakitFisiBelgesi.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace {

namespace fs = std::filesystem;

// Two random numbers in the name keep concurrent test programs from sharing or deleting each
// other's data root.
fs::path geciciKlasor(const char* on) {
    std::random_device r;
    return fs::temp_directory_path() / (std::string(on) + std::to_string(r()) + std::to_string(r()));
}

// A data root with the cash voucher folder made as the program's first start makes it.
class Kok {
  public:
    // kl_ is built from kok_, which works because kok_ is declared before kl_; nakit is declared
    // earlier still and stays empty until the body runs.
    Kok() : kok_(geciciKlasor("qx-nakit-")), kl_(kok_) {
        // nakitKlasoruHazirla makes the cash voucher folder under the root and returns its path,
        // which the store then opens.
        nakit = std::make_unique<qx::Depo>(qx::nakitKlasoruHazirla(kl_));
    }
    ~Kok() {
        // The store is closed before the folder is removed, so remove_all does not meet files the
        // store still holds.
        nakit.reset();
        std::error_code ec;
        fs::remove_all(kok_, ec);
    }
    const qx::Klasorler& klasorler() const { return kl_; }

    // A voucher opened for the first time, its first line an expense of `borc`.
    int64_t fis(const std::string& ad, double borc) {
        const int64_t no = qx::nakitFisiEkle(*nakit, ad);
        qx::nakitFisiniAc(*nakit, no);
        qx::NakitSatirDuzeltmesi d;
        d.BorcAlacTuru = "Kırtasiye Alımları";
        d.HesapNo = "830";
        d.Borc = borc;
        qx::nakitSatiriDuzelt(*nakit, satir(no, 1).Kimlik, d);
        qx::nakitFisiHesapla(*nakit, no);
        return no;
    }
    // Returns the first line listed at that position; where two lines share a position, the other
    // one must be found by Kimlik.
    qx::NakitFisSatiri satir(int64_t no, int sira) {
        for (const auto& s : qx::nakitFisSatirlari(*nakit, no))
            if (s.SiraNo == sira) return s;
        // An empty line is returned so the test can go on and report the rest of its failures.
        ADD_FAILURE() << "no line at position " << sira;
        return {};
    }

    std::unique_ptr<qx::Depo> nakit;

  private:
    fs::path kok_;
    qx::Klasorler kl_;
};

bool iceriyor(const std::string& m, const std::string& parca) {
    return m.find(parca) != std::string::npos;
}

TEST(NakitFisi, NewVoucherHasSixLinesAndComputesStampPayableAndReflections) {
    Kok k;
    // The two trailing spaces are trimmed and each word gets a capital, which gives "Kırtasiye
    // Alımı"; a new voucher starts with a stamp rate of 7.5.
    const int64_t no = qx::nakitFisiEkle(*k.nakit, "kırtasiye alımı  ");
    const qx::NakitFisi f = qx::nakitFisiOku(*k.nakit, no);
    EXPECT_EQ(f.NakitAdi, "Kırtasiye Alımı");
    EXPECT_DOUBLE_EQ(f.DamgaVer, 7.5);

    EXPECT_TRUE(qx::nakitFisiniAc(*k.nakit, no));
    EXPECT_FALSE(qx::nakitFisiniAc(*k.nakit, no));  // a second opening adds nothing
    const auto satirlar = qx::nakitFisSatirlari(*k.nakit, no);
    ASSERT_EQ(satirlar.size(), 6u);
    // Positions and account numbers pair up by index: 1 has no account, 20 is 602, 100 is 103, 175
    // is 705, 176 is 605 and 180 is 600.
    const int siralar[] = {1, 20, 100, 175, 176, 180};
    const char* hesaplar[] = {"", "602", "103", "705", "605", "600"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(satirlar[i].SiraNo, siralar[i]);
        EXPECT_EQ(satirlar[i].HesapNo, hesaplar[i]);
        EXPECT_TRUE(satirlar[i].FinansKodu.empty());
    }
    EXPECT_EQ(satirlar[0].BorcAlacTuru, "...");
    EXPECT_TRUE(satirlar[0].DamgaKes && satirlar[0].GidYanEkle && satirlar[0].GelYanEkle);
    EXPECT_FALSE(satirlar[1].DamgaKes);
    EXPECT_TRUE(satirlar[1].GidYanEkle && satirlar[1].GelYanEkle);
    EXPECT_FALSE(satirlar[2].DamgaKes || satirlar[2].GidYanEkle || satirlar[2].GelYanEkle);

    qx::NakitSatirDuzeltmesi d;
    d.Borc = 1000.00;
    qx::nakitSatiriDuzelt(*k.nakit, satirlar[0].Kimlik, d);
    // With rate 7.5 and base 1000.00: stamp = 1000 × 7.5 / 1000 = 7.50 on 20 and 180, payable =
    // 1000.00 − 7.50 = 992.50, 175 carries 1000.00 and 176 carries 7.50.
    const qx::NakitFisToplamlari t = qx::nakitFisiHesapla(*k.nakit, no);
    EXPECT_DOUBLE_EQ(k.satir(no, 20).Alacak, 7.50);
    EXPECT_DOUBLE_EQ(k.satir(no, 180).Alacak, 7.50);
    EXPECT_DOUBLE_EQ(k.satir(no, 100).Alacak, 992.50);
    EXPECT_DOUBLE_EQ(k.satir(no, 175).Alacak, 1000.00);
    EXPECT_DOUBLE_EQ(k.satir(no, 176).Borc, 7.50);
    EXPECT_DOUBLE_EQ(t.ButceBorcT, 1000.00);
    EXPECT_DOUBLE_EQ(t.ButceAlacT, 7.50);
    // The cheque amount is the budget debit less the budget credit: 1000.00 − 7.50 = 992.50.
    EXPECT_DOUBLE_EQ(t.CekHes(), 992.50);
}

TEST(NakitFisi, StampDutyFollowsTheRateAndOnlyTheLinesThatOweIt) {
    Kok k;
    const int64_t no = k.fis("büro giderleri", 1000.00);
    // A second expense that owes no stamp duty, and a deduction.
    const int64_t ikinci = qx::nakitSatiriEkle(*k.nakit, no, 2, "temizlik hizmeti");
    EXPECT_EQ(k.satir(no, 2).BorcAlacTuru, "Temizlik Hizmeti");
    EXPECT_FALSE(k.satir(no, 2).DamgaKes);
    EXPECT_TRUE(k.satir(no, 2).GidYanEkle && k.satir(no, 2).GelYanEkle);
    qx::NakitSatirDuzeltmesi d;
    d.Borc = 500.00;
    qx::nakitSatiriDuzelt(*k.nakit, ikinci, d);

    // The rate is typed as text, with a comma or a point as the decimal mark, and the stamp is
    // rounded to two places: 1000 × 0.333 / 1000 = 0.333 gives 0.33, and 1000 × 0.005 / 1000 =
    // 0.005 gives 0.01.
    struct Durum {
        const char* oran;
        double damga;
    } durumlar[] = {
        {"7,5", 7.50}, {"10", 10.00}, {"0,333", 0.33}, {"0.005", 0.01},
        // The stamp lines go back to 0 with the rate; the old amount does not stay behind.
        {"0", 0.00},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.oran);
        qx::nakitFisiAlaniYaz(*k.nakit, no, "DamgaVer", c.oran);
        const auto t = qx::nakitFisiHesapla(*k.nakit, no);
        EXPECT_DOUBLE_EQ(k.satir(no, 20).Alacak, c.damga);
        EXPECT_DOUBLE_EQ(k.satir(no, 180).Alacak, c.damga);
        // The payable is both expenses less the stamp, for example 1500.00 − 0.33 = 1499.67. That
        // difference is not exact in binary floating point, so a tolerance is used.
        EXPECT_NEAR(k.satir(no, 100).Alacak, 1500.00 - c.damga, 1e-9);
        EXPECT_NEAR(k.satir(no, 176).Borc, c.damga, 1e-9);
        // Only the 1000.00 expense owes stamp duty; the 500.00 line is left out of the base.
        EXPECT_DOUBLE_EQ(t.DamgaMatrahi, 1000.00);
    }
    // A negative rate or a base that is not finite yields 0 rather than a negative or non-finite
    // stamp.
    EXPECT_DOUBLE_EQ(qx::damgaVergisi(-1, 1000), 0.0);
    EXPECT_DOUBLE_EQ(qx::damgaVergisi(7.5, std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "DamgaVer", "-1"), qx::Hata);
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "DamgaVer", "yedi"), qx::Hata);
    // Refused writes store nothing, so the rate is still the 0 from the loop's last case.
    EXPECT_DOUBLE_EQ(qx::nakitFisiOku(*k.nakit, no).DamgaVer, 0.0);
}

TEST(NakitFisi, UnbalancedVoucherIsToldBeforePrintingAndTheReflectionCopyBalancesIt) {
    Kok k;
    const int64_t no = k.fis("kırtasiye", 1000.00);
    // Empty print options; the balance check runs while the document is prepared, before anything
    // is printed.
    auto b = qx::nakitFisiBelgesiHazirla(*k.nakit, no, {});
    // Debit 1,000.00 + 7.50; credit 7.50 + 992.50 + 1,000.00 + 7.50.
    EXPECT_DOUBLE_EQ(b.toplamlar.BorcT, 1007.50);
    EXPECT_DOUBLE_EQ(b.toplamlar.AlacT, 2007.50);
    // Debit less credit is 1007.50 − 2007.50 = −1000.00, which the warning prints; the integer
    // field carries it as −10,000,000.
    EXPECT_EQ(b.sonuc.fark, -10000000);
    // The amount is printed with a point between thousands and a comma before the decimals.
    EXPECT_TRUE(iceriyor(b.dengeUyarisi, "fark -1.000,00 TL")) << b.dengeUyarisi;
    EXPECT_TRUE(iceriyor(b.dengeUyarisi, "alacak fazla"));

    // The expense shown in the reflection part too: the voucher balances.
    qx::yansitmayaKopyala(*k.nakit, k.satir(no, 1).Kimlik);
    const qx::NakitFisSatiri s = k.satir(no, 101);
    EXPECT_EQ(s.BorcAlacTuru, "Kırtasiye Alımları");
    EXPECT_DOUBLE_EQ(s.Borc, 1000.00);
    EXPECT_FALSE(s.DamgaKes || s.GidYanEkle || s.GelYanEkle);
    // The reflection account is not the expense's (830): the clerk types it.
    EXPECT_EQ(s.HesapNo, "");
    // A second copy would repeat the key: refused, nothing added.
    const auto once = qx::nakitFisSatirlari(*k.nakit, no).size();
    EXPECT_THROW(qx::yansitmayaKopyala(*k.nakit, k.satir(no, 1).Kimlik), qx::Hata);
    EXPECT_EQ(qx::nakitFisSatirlari(*k.nakit, no).size(), once);

    // The copy follows its budget line when the amount changes.
    qx::NakitSatirDuzeltmesi d;
    // After the change, debit = 1200 + 7.50 + 1200 = 2407.50 and credit = 7.50 + 1192.50 + 1200 +
    // 7.50 = 2407.50, so no warning appears.
    d.Borc = 1200.00;
    qx::nakitSatiriDuzelt(*k.nakit, k.satir(no, 1).Kimlik, d);
    qx::nakitFisiHesapla(*k.nakit, no);
    EXPECT_DOUBLE_EQ(k.satir(no, 101).Borc, 1200.00);
    b = qx::nakitFisiBelgesiHazirla(*k.nakit, no, {});
    EXPECT_EQ(b.dengeUyarisi, "");
    EXPECT_DOUBLE_EQ(b.toplamlar.BorcT, b.toplamlar.AlacT);
}

TEST(NakitFisi, ReflectionCopiesOfTwoLinesOfOneTextKeepTheirOwnAmounts) {
    Kok k;
    // The same expense under two economic codes: one text, two amounts.
    const int64_t no = k.fis("kırtasiye", 100.00);
    const int64_t ikinci = qx::nakitSatiriEkle(*k.nakit, no, 2, "kırtasiye alımları");
    qx::NakitSatirDuzeltmesi d;
    d.Borc = 200.00;
    qx::nakitSatiriDuzelt(*k.nakit, ikinci, d);
    qx::yansitmayaKopyala(*k.nakit, k.satir(no, 1).Kimlik);
    qx::yansitmayaKopyala(*k.nakit, ikinci);
    qx::nakitFisiHesapla(*k.nakit, no);
    EXPECT_DOUBLE_EQ(k.satir(no, 101).Borc, 100.00);
    EXPECT_DOUBLE_EQ(k.satir(no, 102).Borc, 200.00);
    // Each copy still follows its own line.
    d.Borc = 250.00;
    qx::nakitSatiriDuzelt(*k.nakit, ikinci, d);
    const auto t = qx::nakitFisiHesapla(*k.nakit, no);
    EXPECT_DOUBLE_EQ(k.satir(no, 101).Borc, 100.00);
    EXPECT_DOUBLE_EQ(k.satir(no, 102).Borc, 250.00);
    // An empty warning means debit and credit totals are equal; the same check can be called
    // directly on the totals.
    EXPECT_EQ(qx::dengeUyarisi(t.BorcT, t.AlacT), "");
}

TEST(NakitFisi, ALineAddedAtAComputedPositionKeepsItsOwnAmounts) {
    // Inserting below line 19, 99, 174, 175 or 179 lands on a computed position: only the
    // standing line there is computed.
    struct Durum {
        int sira;
        const char* sutun;
        double tutar;  // the standing line's computed amount
    } durumlar[] = {{20, "Alacak", 7.50},
                    {100, "Alacak", 992.50},
                    {175, "Alacak", 1000.00},
                    {176, "Borc", 7.50},
                    {180, "Alacak", 7.50}};
    // A fresh root for each case keeps one insertion from shifting another case's voucher.
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.sira);
        Kok k;
        const int64_t no = k.fis("fiş", 1000.00);
        const int64_t eklenen = qx::nakitSatiriEkle(*k.nakit, no, c.sira, "elle eklenen");
        // Totals matching a voucher without the inserted line show that the computed amount is
        // written to the standing line only, not copied onto the newcomer.
        const auto t = qx::nakitFisiHesapla(*k.nakit, no);
        for (const auto& s : qx::nakitFisSatirlari(*k.nakit, no)) {
            if (s.SiraNo != c.sira) continue;
            if (s.Kimlik == eklenen) {
                EXPECT_DOUBLE_EQ(s.Borc, 0.0);
                EXPECT_DOUBLE_EQ(s.Alacak, 0.0);
            } else {
                EXPECT_DOUBLE_EQ(std::string(c.sutun) == "Borc" ? s.Borc : s.Alacak, c.tutar);
            }
        }
        EXPECT_DOUBLE_EQ(t.BorcT, 1007.50);
        EXPECT_DOUBLE_EQ(t.AlacT, 2007.50);
    }
}

TEST(NakitFisi, PrintedVoucherFillsTheFormWithTheClosingLine) {
    Kok k;
    // This voucher is never opened, so it holds only the lines added below and none of the six
    // standard ones.
    const int64_t no = qx::nakitFisiEkle(*k.nakit, "iki satır");
    // Names and dates are written as typed; the printed form below shows them case-converted, and
    // the date "28122026" is stored as 28.12.2026.
    for (auto [alan, deger] : {std::pair{"TeMemur", "serap karahan"}, {"TeSef", "oya tekin"},
                               {"TeMudurYrd", "cem yalın"}, {"AdiSoyAdi", "yıldız kırtasiye"},
                               {"Sayman", "gülten aksu"}, {"OdEsBeTarihi", "28122026"}})
        qx::nakitFisiAlaniYaz(*k.nakit, no, alan, deger);
    // Two lines only: the expense and the payable.
    qx::nakitSatiriEkle(*k.nakit, no, 1, "kırtasiye");
    qx::nakitSatiriEkle(*k.nakit, no, 100, "Verilen Gönderme Emirleri Hesabı");
    qx::NakitSatirDuzeltmesi d;
    d.Borc = 1250.50;
    qx::nakitSatiriDuzelt(*k.nakit, k.satir(no, 1).Kimlik, d);
    // With no stamp lines the payable at 100 is computed as the full 1250.50, as the printed form
    // shows.
    qx::nakitFisiHesapla(*k.nakit, no);

    qx::NakitFisiBaskisi bs;
    bs.bugun = qx::Tarih{2027, 1, 5};  // printed in January
    bs.tarihler[1] = "03.01.2027";
    const auto b = qx::nakitFisiBelgesiHazirla(*k.nakit, no, bs);
    EXPECT_EQ(b.sonuc.baslik, "ÖDEME   EMRİ   BELGESİ");
    // The two stored lines plus the printed closing line make 3.
    EXPECT_EQ(b.satirSayisi, 3u);
    // The form body is padded to 27 rows; rows from index 2 on hold a lone "." filler.
    ASSERT_EQ(b.sonuc.satirlar.size(), 27u);
    for (std::size_t i = 2; i < 27; ++i) EXPECT_EQ(b.sonuc.satirlar[i].metin, ".");
    EXPECT_TRUE(b.sonuc.satirlar[1].kalin);  // the payable
    EXPECT_FALSE(b.sonuc.satirlar[0].kalin);
    EXPECT_EQ(b.sonuc.govdeSatiri, 27);
    // 3 lines fit the form, so the page prints at full scale.
    EXPECT_EQ(b.sonuc.belge.baski.olcek, 100);
    // The closing line is printed, not stored.
    EXPECT_EQ(qx::nakitFisSatirlari(*k.nakit, no).size(), 2u);
    // The budget year is the voucher's (its document of December), not the clock's.
    EXPECT_EQ(b.butceYili, 2026);

    const std::string m = qx::rapor::belgeMetni(b.sonuc.belge);
    EXPECT_TRUE(iceriyor(m, "Bütçe Yılı | : 2026")) << m;
    EXPECT_TRUE(iceriyor(m, "Düzenleme Tarihi | : .......01.2027"));
    EXPECT_TRUE(iceriyor(m, "Kırtasiye | 1.250 | 50")) << m;
    // A zero amount leaves its cell empty instead of printing a dash.
    EXPECT_FALSE(iceriyor(m, "| -"));  // zero prints blank on this form
    EXPECT_TRUE(iceriyor(m, "Verilen Gönderme Emirleri Hesabı | 1.250 | 50"));
    EXPECT_TRUE(iceriyor(m, "Tetkik  Eden"));
    EXPECT_TRUE(iceriyor(m, "Serap KARAHAN | Oya TEKİN | Cem YALIN")) << m;
    EXPECT_TRUE(iceriyor(m, "Yıldız KIRTASİYE"));
    // A deduction caption appears only when the voucher holds that deduction.
    EXPECT_FALSE(iceriyor(m, "Ücretlerde Vergi İndirimi"));
    EXPECT_TRUE(iceriyor(m, "Bütçe Gideri Tahakkuk Toplamı | 1.250   50"));
    // The budget expense also fills both amount cells of its row under the totals.
    EXPECT_TRUE(iceriyor(m, "Bütçe Gideri Tahakkuk Toplamı | 1.250 | 50 | 1.250 | 50")) << m;
    // The closing line spells the payable out in words, with the lira and kuruş labels given to
    // YaziIleTutar.
    EXPECT_TRUE(iceriyor(m, qx::YaziIleTutar(" TL. ", " Krş. ", 1250.50) + " Aldım."));

    // Without a dated document the drawn-up date gives the year.
    qx::nakitFisiAlaniYaz(*k.nakit, no, "OdEsBeTarihi", "");
    // With tarihler[0] empty the year comes out 2027, the year of bs.bugun; a December 2026 date
    // in tarihler[0] brings it back to 2026.
    EXPECT_EQ(qx::nakitFisiBelgesiHazirla(*k.nakit, no, bs).butceYili, 2027);
    bs.tarihler[0] = "30.12.2026";
    EXPECT_EQ(qx::nakitFisiBelgesiHazirla(*k.nakit, no, bs).butceYili, 2026);
}

TEST(NakitFisi, ManyLinesShrinkThePage) {
    Kok k;
    const int64_t no = qx::nakitFisiEkle(*k.nakit, "uzun fiş");
    // The voucher is not opened, so it holds exactly these 29 lines at positions 1 to 29.
    for (int i = 1; i <= 29; ++i) qx::nakitSatiriEkle(*k.nakit, no, i, "gider " + std::to_string(i));
    // 29 lines and the closing one: 100 - ceil(2 x 1.15) = 97.
    const auto b = qx::nakitFisiBelgesiHazirla(*k.nakit, no, {});
    EXPECT_EQ(b.satirSayisi, 30u);
    EXPECT_EQ(b.sonuc.satirlar.size(), 30u);
    EXPECT_EQ(b.sonuc.belge.baski.olcek, 97);
}

TEST(NakitFisi, HeaderFieldsAreStoredInTheirCaseAndBadInputIsRefused) {
    Kok k;
    const int64_t no = qx::nakitFisiEkle(*k.nakit, "fiş");
    struct Durum {
        const char* alan;
        const char* yazilan;
        const char* saklanan;
    } durumlar[] = {
        {"SaymanlikAdi", "yeşilvadi malmüdürlüğü", "YEŞİLVADİ MALMÜDÜRLÜĞÜ"},
        {"KurK1", "ab", "AB"},
        {"AdiSoyAdi", "ayşe ılgaz", "Ayşe ILGAZ"},
        {"ItaAmiri", "hülya demirtaş", "Hülya DEMİRTAŞ"},
        {"ItaAmiriGor", "okul müdürü", "Okul Müdürü"},
        {"TCVergiNo", "12345678901", "12345678901"},
        {"OdEsBeTarihi", "4122026", "04.12.2026"},
        {"OdEsBeTutari", "4.860,25", "4.860,25"},  // stored as 4860.25, told back as typed
        {"Aciklama", "fatura ve ekleri", "fatura ve ekleri"},
    };
    // The return value is the text as stored, so each case shows the conversion: offices in
    // capitals, people with the given name title-cased and the surname in capitals, titles
    // title-cased, a short date padded to 04.12.2026, and free text unchanged.
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.alan);
        EXPECT_EQ(qx::nakitFisiAlaniYaz(*k.nakit, no, c.alan, c.yazilan), c.saklanan);
    }
    const qx::NakitFisi f = qx::nakitFisiOku(*k.nakit, no);
    EXPECT_EQ(f.AdiSoyAdi, "Ayşe ILGAZ");
    EXPECT_EQ(f.KurK[0], "AB");
    EXPECT_EQ(f.OdEsBeTarihi, "04.12.2026");
    EXPECT_DOUBLE_EQ(f.OdEsBeTutari, 4860.25);
    // Converted texts are cut at 100 characters; a column shorter than that refuses.
    const std::string uzun(120, 'a');
    // nakitFisiAlanMetni only converts and writes nothing: 120 lower-case letters come back as 100
    // capitals.
    EXPECT_EQ(qx::nakitFisiAlanMetni("KurumAdi", uzun), std::string(100, 'A'));
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "KurumAdi", uzun), qx::Hata);
    EXPECT_EQ(qx::nakitFisiOku(*k.nakit, no).KurumAdi, "");
    // 31 February is not a calendar date, so the write is refused.
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "OdEsBeTarihi", "31.02.2026"), qx::Hata);
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "Yok", "x"), qx::Hata);
    // A voucher name that is blank after trimming is refused.
    EXPECT_THROW(qx::nakitFisiAlaniYaz(*k.nakit, no, "NakitAdi", "  "), qx::Hata);
    // The Enter ring ends on the accounting officer's title.
    EXPECT_STREQ(qx::nakitFisiAlanAdlari().front(), "SaymanlikKodu");
    EXPECT_STREQ(qx::nakitFisiAlanAdlari().back(), "SaymanGor");
}

TEST(NakitFisi, LinesRefuseTextsTooLongAndDuplicateKeys) {
    Kok k;
    const int64_t no = k.fis("fiş", 100);
    const int64_t kimlik = k.satir(no, 1).Kimlik;
    qx::NakitSatirDuzeltmesi d;
    d.HesapNo = "12345678";  // 7 characters at most
    d.Borc = 5;
    EXPECT_THROW(qx::nakitSatiriDuzelt(*k.nakit, kimlik, d), qx::Hata);
    // One bad field fails the whole edit; the valid Borc of 5 is not written either.
    EXPECT_DOUBLE_EQ(k.satir(no, 1).Borc, 100.0);  // nothing written
    // Moving line 1 onto the stamp line's key (same position, account, text) is refused.
    qx::NakitSatirDuzeltmesi ayni;
    ayni.SiraNo = 20;
    ayni.HesapNo = "602";
    // Written in lower case, this text still collides with the stamp line, so keys are compared
    // after the text is converted.
    ayni.BorcAlacTuru = "damga vergisi";
    try {
        qx::nakitSatiriDuzelt(*k.nakit, kimlik, ayni);
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const qx::Hata& e) {
        // The message names the line being edited by its current position and text.
        EXPECT_TRUE(iceriyor(e.what(), "1. sıradaki \"Kırtasiye Alımları\" satırı")) << e.what();
    }
    EXPECT_EQ(k.satir(no, 1).HesapNo, "830");
    qx::nakitSatiriSil(*k.nakit, kimlik);
    EXPECT_EQ(qx::nakitFisSatirlari(*k.nakit, no).size(), 5u);
}

TEST(NakitFisi, DeletingAVoucherRemovesItsLinesAndNoOthers) {
    Kok k;
    const int64_t a = k.fis("birinci", 10);
    const int64_t b = k.fis("ikinci", 20);
    // Deleting removes the voucher's lines as well; the other voucher keeps all six of its own.
    qx::nakitFisiSil(*k.nakit, a);
    EXPECT_TRUE(qx::nakitFisSatirlari(*k.nakit, a).empty());
    EXPECT_EQ(qx::nakitFisSatirlari(*k.nakit, b).size(), 6u);
    ASSERT_EQ(qx::nakitFisleri(*k.nakit).size(), 1u);
    EXPECT_EQ(qx::nakitFisleri(*k.nakit)[0].NakitAdi, "İkinci");
    EXPECT_THROW(qx::nakitFisiOku(*k.nakit, a), qx::Hata);
    // A deleted number can no longer be read or deleted; both calls throw.
    EXPECT_THROW(qx::nakitFisiSil(*k.nakit, a), qx::Hata);
}

TEST(NakitFisi, VouchersAreListedByNameAndFoundByNameOrNumber) {
    Kok k;
    const int64_t c = qx::nakitFisiEkle(*k.nakit, "çay ocağı");
    const int64_t a = qx::nakitFisiEkle(*k.nakit, "cam onarımı");
    const int64_t z = qx::nakitFisiEkle(*k.nakit, "zemin");
    const int64_t ikinciCam = qx::nakitFisiEkle(*k.nakit, "Cam Onarımı");
    const auto liste = qx::nakitFisleri(*k.nakit);
    ASSERT_EQ(liste.size(), 4u);
    // Sorting follows Turkish alphabetical order, with C before Ç. Equal names, here "Cam Onarımı"
    // twice after title-casing, fall back to the voucher number.
    EXPECT_EQ(liste[0].NakitNo, a);  // C before Ç before Z, then by number
    EXPECT_EQ(liste[1].NakitNo, ikinciCam);
    EXPECT_EQ(liste[2].NakitNo, c);
    EXPECT_EQ(liste[3].NakitNo, z);
    // A name search ignores case under Turkish rules; a text of digits is looked up as a voucher
    // number.
    EXPECT_EQ(qx::nakitFisiBul(*k.nakit, "ÇAY OCAĞI"), c);
    EXPECT_EQ(qx::nakitFisiBul(*k.nakit, std::to_string(z)), z);
    EXPECT_THROW(qx::nakitFisiBul(*k.nakit, "cam onarımı"), qx::Hata);  // two of them
    EXPECT_THROW(qx::nakitFisiBul(*k.nakit, "yok"), qx::Hata);
}

TEST(NakitFisi, FolderIsMadeOnFirstStartAndMissingForReading) {
    const fs::path kok = geciciKlasor("qx-nakit-bos-");
    qx::Klasorler kl(kok);
    // Reading finds nothing until the folder has been prepared, and reports it with an exception.
    EXPECT_THROW(qx::nakitKlasoruBul(kl), qx::Hata);
    const fs::path yol = qx::nakitKlasoruHazirla(kl);
    EXPECT_EQ(qx::nakitKlasoruBul(kl), yol);
    EXPECT_TRUE(fs::exists(yol / "NakitTur.DB"));
    EXPECT_TRUE(fs::exists(yol / "NakitBil.DB"));
    // A second start keeps what is there.
    {
        qx::Depo d(yol);
        qx::nakitFisiEkle(d, "kalır");
    }
    // A second preparation keeps the existing data files, so the voucher written above survives.
    qx::nakitKlasoruHazirla(kl);
    qx::Depo d(yol);
    EXPECT_EQ(qx::nakitFisleri(d).size(), 1u);
    std::error_code ec;
    fs::remove_all(kok, ec);
}

TEST(NakitFisi, DemoVouchersBalance) {
    const fs::path kok = geciciKlasor("qx-nakit-demo-");
    // demoKur fills the new root with demo data, which includes three cash vouchers.
    qx::demoKur(kok);
    {
        qx::Depo d(qx::nakitKlasoruBul(qx::Klasorler(kok)));
        const auto fisler = qx::nakitFisleri(d);
        ASSERT_EQ(fisler.size(), 3u);
        for (const auto& f : fisler) {
            SCOPED_TRACE(f.NakitAdi);
            const auto b = qx::nakitFisiBelgesiHazirla(d, f.NakitNo, {});
            // Each demo voucher must balance, owe some budget expense and stamp duty, and take its
            // budget year from the demo year.
            EXPECT_EQ(b.dengeUyarisi, "");
            EXPECT_GT(b.toplamlar.ButceBorcT, 0);
            EXPECT_GT(b.toplamlar.DamgaMatrahi, 0);
            EXPECT_EQ(b.butceYili, qx::kDemoYili);
        }
    }
    std::error_code ec;
    fs::remove_all(kok, ec);
}

}  // namespace
