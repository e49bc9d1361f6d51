// The payment order document and the voucher line operations behind its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <variant>

#include "DemoKok.h"
#include "Fikstur.h"
#include "demo/DemoKur.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "payroll/MaasBordrosu.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace {

using vfikstur::Kok;

// Options of the given kind with "today" fixed at 12 December 2026, so dates printed from it do
// not change between runs.
qx::OdemeEmriSecenekleri secenek(qx::OdemeEmriCesidi c = qx::OdemeEmriCesidi::Normal) {
    qx::OdemeEmriSecenekleri s;
    s.cesit = c;
    s.bugun = qx::Tarih{2026, 12, 12};
    return s;
}

// Linear search for the printed row with the given line number; a null result lets tests assert
// that a line is absent.
const qx::OdemeEmriSatiri* satirVarsa(const qx::OdemeEmriSonucu& o, int no) {
    for (const auto& r : o.satirlar)
        if (r.satir.NakitNo == no) return &r;
    return nullptr;
}

// The printed row of a line; a missing line fails the test and reads as an empty row.
const qx::OdemeEmriSatiri* satir(const qx::OdemeEmriSonucu& o, int no) {
    // A static empty row is returned, so callers can still dereference the result after the
    // failure is recorded.
    static const qx::OdemeEmriSatiri bos{};
    if (const auto* r = satirVarsa(o, no)) return r;
    ADD_FAILURE() << "line " << no << " is not printed";
    return &bos;
}

bool iceriyor(const std::string& m, const std::string& parca) {
    return m.find(parca) != std::string::npos;
}

// Range numbers 0 and 4 have none; range 2 spans 199 to 299 with split 250; the filter for range 1
// excludes both of its bounds.
TEST(OdemeEmri, RangesAndScale) {
    EXPECT_FALSE(qx::nakitAraligi(4));
    EXPECT_FALSE(qx::nakitAraligi(0));
    const auto a = qx::nakitAraligi(2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->alt, 199);
    EXPECT_EQ(a->ust, 299);
    EXPECT_EQ(a->ayrim, 250);
    EXPECT_EQ(qx::aralikFiltresi(*qx::nakitAraligi(1)), "( NakitNo > 0  And  NakitNo < 199 ) ");
    // The expected scale is 100 up to 28 rows, drops to 98 at 29, 77 at 48 and 17 at 100, and
    // stays at 10 for 500.
    const std::pair<std::size_t, int> olcekler[] = {{10, 100}, {28, 100}, {29, 98}, {30, 97},
                                                    {48, 77},  {100, 17}, {500, 10}};
    for (const auto& [n, o] : olcekler) EXPECT_EQ(qx::odemeEmriOlcegi(n), o) << n;
    // The day prints as dots, while the month and year keep their zero padding.
    EXPECT_EQ(qx::bosTarihMetni(qx::Tarih{2026, 3, 9}), "......03.2026");
    Kok k;
    // An options tur of 4 makes the document builder throw qx::Hata.
    EXPECT_THROW(qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K",
                                             [] {
                                                 auto s = secenek();
                                                 s.tur = 4;
                                                 return s;
                                             }()),
                 qx::Hata);
}

// tlKurus takes amounts in ten-thousandths of a lira: 0 prints "-" with an empty kuruş, 40 prints
// 0 lira 00, and 12345678900 prints 1.234.567 lira 89 kuruş.
TEST(OdemeEmri, AmountsSplitIntoLiraAndKurus) {
    EXPECT_EQ(qx::tlKurus(0), (std::pair<std::string, std::string>{"-", ""}));
    EXPECT_EQ(qx::tlKurus(40), (std::pair<std::string, std::string>{"0", "00"}));  // 0.004
    EXPECT_EQ(qx::tlKurus(12345678900), (std::pair<std::string, std::string>{"1.234.567", "89"}));
}

// A small range: a few debits, deductions, the payable, the layout line and the advance.
void kucukKatalog(Kok& k) {
    k.nakit(1, 1, "830", "Memurların Temel Maaşları", 200.00, 0, 1);
    k.nakit(3, 3, "830", "Memurların Sosyal Hakları", 1000.01, 0, 1);
    k.nakit(4, 4, "830", "Ek Çalışma", 0.004, 0, 1);
    k.nakit(7, 18, "162", "Bütçe Dışı Avans ve Krediler", 0, 0, 1);
    k.nakit(25, 25, "360", "Ücretlerde Vergi İndirimi", 10.00, 0, 0);
    k.nakit(26, 26, "360", "Gelir Vergisi", 0, 150.00, 0);
    k.nakit(27, 27, "360", "Damga Vergisi", 0, 0, 0);
    k.nakit(34, 95, "161", "Personel Avansları( Maaşlar )", 900.00, 0, 1);
    k.nakit(35, 100, "103", "Verilen Çekler ve Gönderme Emirleri", 0, 1060.01, 0);
    k.nakit(44, 126, "162", "Bütçe Dışı Avansların Mahsubu", 0, 1200.01, 1);
    k.nakit(45, 127, "360", "Ödenecek Vergi ve Fonlar", 0, 150.00, 0);
    k.nakit(49, 198, "", ".", 0, 0, 1);
}

TEST(OdemeEmri, NormalDocumentLinesTotalsFooterAndAccountRewrite) {
    Kok k;
    kucukKatalog(k);
    // A "Nakit" list setting gives the document two copies and a footer note.
    k.listeAyari("Nakit", 2, "Sayfa altı notu", 0);
    k.kurumSatiri(
        {{"Aciklama", "Aylık Maaş Bordrosu  ve  Ekleri"}, {"NAdiSoyAdi", "Deneme Lisesi"}});
    const auto o = qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek());

    EXPECT_EQ(o.baslik, "ÖDEME  EMRİ  BELGESİ");
    // Lines with an amount, the layout line, never the advance; in key order.
    std::vector<int> nolar;
    for (const auto& r : o.satirlar) nolar.push_back(static_cast<int>(r.satir.NakitNo));
    EXPECT_EQ(nolar, (std::vector<int>{1, 3, 4, 25, 26, 100, 126, 127, 198}));
    EXPECT_EQ(o.govdeSatiri, 27);

    // 0.004 prints as 0 lira 00 kuruş and is not counted.
    EXPECT_EQ(satir(o, 4)->borc, 40);
    EXPECT_DOUBLE_EQ(o.borcToplami, 1210.01);
    EXPECT_DOUBLE_EQ(o.alacakToplami, 2560.02);
    // The table's sums leave out line 95; the budget part ends before 100.
    EXPECT_NEAR(o.toplamlar.BorcT, 1210.014, 1e-9);
    EXPECT_NEAR(o.toplamlar.ButceBorcT, 1210.014, 1e-9);
    EXPECT_NEAR(o.toplamlar.ButceAlacT, 150.0, 1e-9);
    EXPECT_EQ(o.tahakkukToplami, "1.200,01");  // less the tax relief of line 25
    EXPECT_EQ(o.kesintiToplami, "150,00");
    EXPECT_EQ(o.odenecek, "1.060,01");
    EXPECT_EQ(o.vergiIndirimi, "10,00");
    // The sentence in words uses the unrounded 1060.014, the budget debit 1210.014 less the budget
    // credit 150.
    EXPECT_EQ(o.yalnizCumlesi,
              " Yalnız  " + qx::YaziIleTutar(" TL. ", " Krş. ", 1060.014) + " Aldım.");
    EXPECT_TRUE(iceriyor(o.tahakkukCumlesi, qx::YaziIleTutar(" TL. ", " Krş. ", 1200.014)));

    // Account 103 is kept as 320 and the table is corrected; line 100 is the payable.
    EXPECT_EQ(o.duzeltilenHesap, 1);
    EXPECT_EQ(satir(o, 100)->satir.HesapNo, "320");
    EXPECT_EQ(satir(o, 100)->metin, "15inde Ödenecek Personel Gideri");
    EXPECT_TRUE(satir(o, 100)->kalin);
    EXPECT_TRUE(satir(o, 127)->kalin);
    EXPECT_FALSE(satir(o, 26)->kalin);
    qx::Imlec c(*k.kurum, "NakitBil.DB", "NakitNo = 100");
    EXPECT_EQ(c.metin("HesapNo"), "320");
    EXPECT_EQ(c.metin("BorcAlacTuru"), "PERSONEL GİDERLERİ");
    EXPECT_EQ(c.metin("EkoK1") + c.metin("EkoK2") + c.metin("EkoK3") + c.metin("EkoK4"),
              "30010100");
    EXPECT_EQ(qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek()).duzeltilenHesap, 0);

    // The document as printed.
    EXPECT_EQ(o.belge.sayfalar.size(), 1u);
    // Nine printed lines fit the 27-row body, so the scale stays 100; the two copies come from the
    // Nakit setting.
    EXPECT_EQ(o.belge.baski.olcek, 100);
    EXPECT_EQ(o.belge.baski.kopya, 2);
    const std::string m = qx::rapor::belgeMetni(o.belge);
    EXPECT_TRUE(iceriyor(m, "Bütçe Yılı | : 2026")) << m;
    // The issue date leaves the day as dots, taken from the fixed 12.12.2026.
    EXPECT_TRUE(iceriyor(m, "Düzenleme Tarihi | : ......12.2026"));
    // Each amount is split into lira and kuruş cells, and an empty side prints as "-".
    EXPECT_TRUE(iceriyor(m, "830 | Memurların Sosyal Hakları | 1.000 | 01 | -")) << m;
    EXPECT_TRUE(iceriyor(m, "Ek Çalışma | 0 | 00 | -"));
    EXPECT_TRUE(iceriyor(m, "360 | Gelir Vergisi | - | 150 | 00"));
    EXPECT_TRUE(iceriyor(m, "\n.\n"));  // the layout line: text, no amounts
    EXPECT_TRUE(iceriyor(m, "Toplam : | 1.210 | 01 | 2.560 | 02"));
    EXPECT_TRUE(iceriyor(m, "Bütçe Gideri Tahakkuk Toplamı | 1.200,01"));
    // The signature row may carry an empty cell between the names or not, so either form passes.
    EXPECT_TRUE(iceriyor(m, "Cem ÖZ | Efe GÜL |  | Nur AK") ||
                iceriyor(m, "Cem ÖZ | Efe GÜL | Nur AK"))
        << m;
    EXPECT_TRUE(iceriyor(m, "Aylık Maaş Bordrosu  ve  Ekleri"));
    EXPECT_TRUE(iceriyor(m, "Sayfa altı notu"));
    EXPECT_TRUE(iceriyor(m, "İlgilinin"));
    EXPECT_FALSE(iceriyor(m, "Personel Avansları"));
}

// Year-end kinds split the budget lines in two: 15-31 December prints the upper half, rounded up
// to the kuruş, and 1-14 January the lower half.
TEST(OdemeEmri, YearEndVariantsSplitTheBudgetLines) {
    Kok k;
    kucukKatalog(k);
    // 15-31 December: upper halves; line 18 the lower halves, line 126 the upper halves.
    const auto d = qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K",
                                               secenek(qx::OdemeEmriCesidi::Aralik15_31));
    // Amounts are in ten-thousandths: 5000100 is 500.01, the upper half of 1000.01, whose lower
    // half is 500.00; 200 splits into 100 and 100.
    EXPECT_EQ(satir(d, 3)->borc, 5000100);  // 500.01
    EXPECT_EQ(satir(d, 1)->borc, 1000000);  // 100.00
    EXPECT_EQ(satir(d, 18)->borc, 1000000 + 5000000);
    EXPECT_EQ(satir(d, 126)->alacak, 1000000 + 5000100);
    EXPECT_EQ(satir(d, 127)->alacak, 1500000);
    EXPECT_EQ(satirVarsa(d, 95), nullptr);
    EXPECT_TRUE(iceriyor(qx::rapor::belgeMetni(d.belge), "Memurların Sosyal Hakları | 500 | 01"));

    // 1-14 January: lower halves, only the lines of the January voucher; 18 and 126 credit.
    const auto j = qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K",
                                               secenek(qx::OdemeEmriCesidi::Ocak1_14));
    EXPECT_EQ(satir(j, 3)->borc, 5000000);  // 500.00
    EXPECT_EQ(satir(j, 18)->borc, 0);
    EXPECT_EQ(satir(j, 18)->alacak, 6000000);
    EXPECT_EQ(satir(j, 126)->alacak, 6000000);
    EXPECT_EQ(satirVarsa(j, 26), nullptr);  // not on the January voucher
    EXPECT_EQ(j.tahakkukToplami, "600,00");
    EXPECT_EQ(j.odenecek, "600,00");
    EXPECT_EQ(j.kesintiToplami, "");
    EXPECT_DOUBLE_EQ(j.borcToplami, 600.00);
    EXPECT_EQ(j.yalnizCumlesi,
              " Yalnız  " + qx::YaziIleTutar(" TL. ", " Krş. ", 600.0) + " Aldım.");
}

TEST(OdemeEmri, AdvanceVariantIsTheAccountingVoucher) {
    Kok k;
    kucukKatalog(k);
    const auto o =
        qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek(qx::OdemeEmriCesidi::Avans));
    EXPECT_EQ(o.baslik, "MUHASEBE  İŞLEM  FİŞİ");
    std::vector<int> nolar;
    for (const auto& r : o.satirlar) nolar.push_back(static_cast<int>(r.satir.NakitNo));
    EXPECT_EQ(nolar, (std::vector<int>{95, 100, 198}));
    EXPECT_EQ(o.tahakkukToplami, "");
    EXPECT_EQ(o.kesintiToplami, "");
    EXPECT_EQ(o.odenecek, "");
    const std::string m = qx::rapor::belgeMetni(o.belge);
    EXPECT_TRUE(iceriyor(m, "MUHASEBE  İŞLEM  FİŞİ"));
    EXPECT_TRUE(iceriyor(m, "T O P L A M | 900 | 00 | 1.060 | 01")) << m;
    EXPECT_TRUE(iceriyor(m, "AVANS  VE  KREDİLERDE"));
    EXPECT_TRUE(iceriyor(m, "Veznedar"));
    EXPECT_TRUE(iceriyor(m, qx::YaziIleTutar(" TL. ", " Krş. ", 900.0)));
    EXPECT_FALSE(iceriyor(m, "Ödemeye  Esas  Belgenin"));
}

// Thirty lines of one lira each need 30 body rows, above the 27 default, so the scale drops to 97
// while the document stays on one page.
TEST(OdemeEmri, ManyLinesShrinkThePageAndTooManyBreakIt) {
    Kok k;
    for (int i = 1; i <= 30; ++i) k.nakit(i, i, "830", "Satır " + std::to_string(i), i, 0);
    const auto o = qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek());
    EXPECT_EQ(o.satirlar.size(), 30u);
    EXPECT_EQ(o.govdeSatiri, 30);
    EXPECT_EQ(o.belge.baski.olcek, 97);
    EXPECT_EQ(o.belge.sayfalar.size(), 1u);
    // The frame is moved down by half the height lost: 7 + ceil(297 x 3 %) / 2 = 11.5 mm on
    // paper, i.e. 11.5 / 0.97 before scaling.
    EXPECT_NEAR(o.belge.duzen.ustKenar * 0.97, 11.5, 1e-9);

    // Shrunk to a tenth, the page holds some 400 rows; beyond that it breaks.
    Kok cok;
    {
        // The 500 inserts run inside one Islem; NakitNo cycles through 1 to 190 via 1 + i % 190,
        // so all rows stay below 199 inside range 1 and several rows share a line number.
        qx::Depo::Islem islem(*cok.kurum, {"NakitBil.DB"});
        for (int i = 1; i <= 500; ++i)
            cok.kurum->calistir(
                "INSERT INTO \"NakitBil.DB\" (SiraNo, NakitNo, HesapNo, BorcAlacTuru, Borc, "
                "Alacak) "
                "VALUES (:S, :N, '830', :M, 1, 0)",
                {{":S", qx::Deger(i)},
                 {":N", qx::Deger(1 + i % 190)},
                 {":M", qx::Deger("Satır " + std::to_string(i))}});
        islem.onayla();
    }
    const auto b = qx::OdemeEmriBelgesiHazirla(*cok.bordro, *cok.kurum, "K", secenek());
    // At 500 rows the scale reaches its floor of 10 and the body still runs over one page.
    EXPECT_EQ(b.belge.baski.olcek, 10);
    ASSERT_GT(b.belge.sayfalar.size(), 1u);
    const std::string m = qx::rapor::belgeMetni(b.belge);
    // The column heading on every page, the footer once, after the last line.
    std::size_t basliklar = 0;
    // Counts the heading in the whole text: one per page shows it repeats, and "Satır 500" must
    // come before the only total.
    for (auto p = m.find("Hesap / Ayrıntı Adı"); p != std::string::npos;
         p = m.find("Hesap / Ayrıntı Adı", p + 1))
        ++basliklar;
    EXPECT_EQ(basliklar, b.belge.sayfalar.size());
    EXPECT_LT(m.find("Satır 500"), m.find("Toplam : | 500 | 00"));
}

TEST(OdemeEmri, EditingALineKeepsTheStoresRules) {
    Kok k;
    kucukKatalog(k);
    const auto a = *qx::nakitAraligi(1);
    qx::NakitSatirDegisikligi d;
    d.Borc = 250.5;
    d.EkoK[0] = "01";
    d.BorcAlacTuru = "Memurların Temel Aylıkları";
    qx::nakitSatiriDegistir(*k.kurum, a, 1, 1, "830", d);
    auto satirlar = qx::nakitSatirlariniOku(*k.kurum, a);
    EXPECT_DOUBLE_EQ(satirlar[0].Borc, 250.5);
    EXPECT_EQ(satirlar[0].EkoK[0], "01");
    EXPECT_EQ(satirlar[0].BorcAlacTuru, "Memurların Temel Aylıkları");
    // Worked: the budget debit becomes 1210.014 - 200 + 250.5 = 1260.514.
    EXPECT_NEAR(qx::nakitToplamlari(*k.kurum, a).ButceBorcT, 1260.514, 1e-9);

    // Refused, and nothing written: a line outside the range, a missing line, a text longer
    // than its column, an amount that is no number, a key that another line has.
    qx::NakitSatirDegisikligi uzun;
    // An eight-character account number is longer than its column.
    uzun.HesapNo = "12345678";
    uzun.Borc = 1;
    // Each refused call throws qx::Hata: the key looked up in range 2, NakitNo 2 that does not
    // exist under SiraNo 1, the long account, a NaN credit, and a move to SiraNo 3 that clashes
    // with another row's key.
    EXPECT_THROW(qx::nakitSatiriDegistir(*k.kurum, *qx::nakitAraligi(2), 1, 1, "830", d), qx::Hata);
    EXPECT_THROW(qx::nakitSatiriDegistir(*k.kurum, a, 1, 2, "830", d), qx::Hata);
    EXPECT_THROW(qx::nakitSatiriDegistir(*k.kurum, a, 1, 1, "830", uzun), qx::Hata);
    qx::NakitSatirDegisikligi nan;
    nan.Alacak = std::nan("");
    EXPECT_THROW(qx::nakitSatiriDegistir(*k.kurum, a, 1, 1, "830", nan), qx::Hata);
    qx::NakitSatirDegisikligi cakisan;
    cakisan.SiraNo = 3;
    cakisan.Borc = 7;
    // This extra row with SiraNo 3 and NakitNo 1 gives the change to SiraNo 3 an existing key to
    // clash with.
    k.nakit(3, 1, "830", "Aynı anahtar olacak", 0, 0);
    EXPECT_THROW(qx::nakitSatiriDegistir(*k.kurum, a, 1, 1, "830", cakisan), qx::Hata);
    // The extra condition is added to the range filter; both NakitNo 1 rows come back and the
    // first still holds 250.5, so the refused edits wrote nothing.
    satirlar = qx::nakitSatirlariniOku(*k.kurum, a, " And NakitNo = 1");
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(satirlar[0].Borc, 250.5);
    EXPECT_EQ(satirlar[0].HesapNo, "830");
}

TEST(OdemeEmri, HeaderFieldsAreStoredInTheirCase) {
    // Expected forms: the office name in Turkish upper case, a person's names title-cased with the
    // surname upper, a title title-cased, the bank account as typed, the date zero-padded, and
    // amounts in dot-thousands, comma-decimal form; an empty amount stays empty.
    const std::pair<const char*, const char*> durumlar[][2] = {
        {{"SaymanlikAdi", "yeşilvadi malmüdürlüğü"}, {"", "YEŞİLVADİ MALMÜDÜRLÜĞÜ"}},
        {{"TahakMem", "ali rıza çelik"}, {"", "Ali Rıza ÇELİK"}},
        {{"SaymanGor", "mali hizmetler uzmanı"}, {"", "Mali Hizmetler Uzmanı"}},
        {{"NBankaHesNo", "tr12 0001"}, {"", "tr12 0001"}},
        {{"OdEsBeTarihi", "5.1.2027"}, {"", "05.01.2027"}},
        {{"OdEsBeTutari", "1.234,56"}, {"", "1.234,56"}},
        {{"OdEsBeTutari", "1234.5"}, {"", "1.234,50"}},
        {{"OdEsBeTutari", ""}, {"", ""}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(qx::odemeEmriAlanMetni(d[0].first, d[0].second), d[1].second) << d[0].first;
    // Refused: BankaA, an amount that is no number, and 31 February.
    EXPECT_THROW(qx::odemeEmriAlanMetni("BankaA", "x"), qx::Hata);
    EXPECT_THROW(qx::odemeEmriAlanMetni("OdEsBeTutari", "bin"), qx::Hata);
    EXPECT_THROW(qx::odemeEmriAlanMetni("OdEsBeTarihi", "31.02.2026"), qx::Hata);

    Kok k;
    // The field name is accepted in any letter case and the normalized text that was stored is
    // returned; after the refused KurKodu1 write the stored field is still empty.
    EXPECT_EQ(qx::odemeEmriAlaniYaz(*k.bordro, "K", "itaamiri", "efe can gül"), "Efe Can GÜL");
    EXPECT_EQ(qx::odemeEmriKurumuOku(*k.bordro, "K").ItaAmiri, "Efe Can GÜL");
    EXPECT_THROW(qx::odemeEmriAlaniYaz(*k.bordro, "K", "KurKodu1", "12345"), qx::Hata);
    EXPECT_EQ(qx::odemeEmriKurumuOku(*k.bordro, "K").KurKodu1, "");
    // odemeEmriAciklamasi gives the description text for a payroll kind, and it is stored like any
    // other field.
    qx::odemeEmriAlaniYaz(*k.bordro, "K", "Aciklama",
                          qx::odemeEmriAciklamasi(qx::OdemeEmriBordrosu::Fark));
    EXPECT_EQ(qx::odemeEmriKurumuOku(*k.bordro, "K").Aciklama, "Fark  Bordrosu  ve  Ekleri");

    // The basis document's date and amount are a date and a number in the row: stored as
    // typed on the screen, read back and printed in the same form.
    qx::odemeEmriAlaniYaz(*k.bordro, "K", "OdEsBeTarihi", "12.12.2026");
    qx::odemeEmriAlaniYaz(*k.bordro, "K", "OdEsBeTutari", "1.234,56");
    EXPECT_THROW(qx::odemeEmriAlaniYaz(*k.bordro, "K", "OdEsBeTutari", "12a"), qx::Hata);
    const auto oku = qx::odemeEmriKurumuOku(*k.bordro, "K");
    EXPECT_EQ(oku.OdEsBeTarihi, "12.12.2026");
    EXPECT_EQ(oku.OdEsBeTutari, "1.234,56");
    // The catalog is added after the header fields, and the document printed from this row shows
    // the stored date and amount unchanged.
    kucukKatalog(k);
    const std::string m = qx::rapor::belgeMetni(
        qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek()).belge);
    EXPECT_TRUE(iceriyor(m, "12.12.2026")) << m;
    EXPECT_TRUE(iceriyor(m, "1.234,56")) << m;
}

// The demo institution: the monthly payroll fills the lines, the document prints them.
TEST(OdemeEmri, DemoPayrollLinesPrintAsThePaymentOrder) {
    // The demo root's payroll run fills the cash lines before the document reads them.
    vfikstur::DemoKok d;
    qx::Depo& bordro = d.bordro;
    qx::Depo& veri = d.veri;
    const auto bordroSonucu = d.bordroCalistir();
    // The payroll run must report a positive odemeEmriSatiri before the document is built from its
    // lines.
    ASSERT_GT(bordroSonucu.odemeEmriSatiri, 0);

    const auto o = qx::OdemeEmriBelgesiHazirla(bordro, veri, qx::kDemoKurumKlasoru, secenek());
    // Every line with an amount is printed once, and the printed totals are their sums.
    const auto a = *qx::nakitAraligi(1);
    double borc = 0, alacak = 0;
    std::size_t tutarli = 0;
    for (const auto& n : qx::nakitSatirlariniOku(veri, a)) {
        if (n.NakitNo == 95 || (n.Borc <= 0 && n.Alacak <= 0)) continue;
        ++tutarli;
        if (n.Borc >= 0.01) borc += n.Borc;
        if (n.Alacak >= 0.01) alacak += n.Alacak;
    }
    EXPECT_EQ(o.satirlar.size(), tutarli + 1);  // and the layout line 198
    EXPECT_NEAR(o.borcToplami, borc, 0.005);
    EXPECT_NEAR(o.alacakToplami, alacak, 0.005);
    // The payable line carries the payroll's net.
    ASSERT_NE(satirVarsa(o, 100), nullptr);
    // alacak is in ten-thousandths, so dividing by 10000 compares it with the payroll's net in
    // lira.
    EXPECT_NEAR(static_cast<double>(satir(o, 100)->alacak) / 10000.0,
                bordroSonucu.toplamlar.Toplam.NetMaas, 0.005);
    // The scale must equal the one derived from the printed row count, and the demo fits on one
    // page.
    EXPECT_EQ(o.belge.baski.olcek, qx::odemeEmriOlcegi(o.satirlar.size()));
    EXPECT_EQ(o.belge.sayfalar.size(), 1u);
    const std::string m = qx::rapor::belgeMetni(o.belge);
    EXPECT_TRUE(iceriyor(m, "Yeşilvadi Malmüdürlüğü"));
    EXPECT_TRUE(iceriyor(m, "15inde Ödenecek Personel Gideri"));
    EXPECT_TRUE(iceriyor(m, "Eğitim Emekçileri Birliği Sendikası"));  // the union's line text
    EXPECT_TRUE(iceriyor(m, "Gülten AKSU"));
}

// The captions a horizontal rule runs through on the first page: a rule strictly inside a
// text's height and across its width.
std::vector<std::string> ciziliMetinler(const qx::rapor::Belge& b) {
    // Only page one is checked; a caption is kept once it finds a horizontal rule (y1 equal to y2
    // within 1e-9) whose y lies strictly inside the text box and whose x span overlaps its width,
    // both with a 0.05 margin.
    std::vector<std::string> v;
    const auto& ogeler = b.sayfalar.at(0).ogeler;
    for (const auto& o : ogeler) {
        const auto* m = std::get_if<qx::rapor::MetinOgesi>(&o);
        if (!m || m->metin.empty()) continue;
        const auto& a = m->alan;
        for (const auto& c : ogeler) {
            const auto* z = std::get_if<qx::rapor::CizgiOgesi>(&c);
            if (!z || std::abs(z->y1 - z->y2) > 1e-9) continue;
            const double e = 0.05;
            if (z->y1 > a.y + e && z->y1 < a.y + a.yuk - e &&
                std::min(z->x1, z->x2) < a.x + a.gen - e && std::max(z->x1, z->x2) > a.x + e) {
                v.push_back(m->metin);
                break;
            }
        }
    }
    return v;
}

TEST(OdemeEmri, NoRuleRunsThroughACaption) {
    Kok k;
    kucukKatalog(k);
    // The normal and advance layouts over the small catalog must both give an empty list; the
    // title marks which one failed.
    for (auto c : {qx::OdemeEmriCesidi::Normal, qx::OdemeEmriCesidi::Avans}) {
        const auto o = qx::OdemeEmriBelgesiHazirla(*k.bordro, *k.kurum, "K", secenek(c));
        EXPECT_EQ(ciziliMetinler(o.belge), std::vector<std::string>{}) << o.baslik;
    }
}

}  // namespace
