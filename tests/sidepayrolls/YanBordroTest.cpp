/*
 * Tests the side payrolls (extra lessons, duty and on-call, overtime, supplementary payment) from
 * the per-person arithmetic up to what they print and write. Single-person functions are checked
 * against worked numbers built on yanParametreleri. The YanBordroTablo fixture stores persons so
 * that yanBordroHesapla selects and orders them and yanBordroKaydet writes, clears and fills cash
 * rows. Hand-built calculations from elleHesap feed the report layout tests, and bankaHesabi's two
 * persons feed the bank files, which must match stored golden files byte for byte, and the bank
 * lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "../payroll/Fikstur.h"
#include "engine/PersonelGirdisi.h"
#include "engine/Vergi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "report/model/Belge.h"
#include "shell/Devir.h"
#include "sidepayrolls/YanBankaDosyasi.h"
#include "sidepayrolls/YanBordro.h"
#include "sidepayrolls/YanBordroRaporu.h"

using namespace qx;

namespace {

// Parameters with small round values so each hourly rate can be traced by hand: KatSayi 0.05 times
// the day (140) or night (150) indicator. EnYukMemAyl 2500 is the base of the supplementary
// payment, so 40 % gives 1,000.00.
Parametreler yanParametreleri() {
    Parametreler p = fikstur::parametreler();
    p.KatSayi = 0.05;
    p.GunduzEkDerGos = 140;
    p.GeceEkDerGos = 150;
    p.EkDersDamVer = 6.6;
    p.EnYukMemAyl = 2500;
    p.SenKesOr[1] = 10;  // union B, per thousand
    return p;
}

// secili limits a run to marked persons (TerfiOzeti "J" in the fixtures); icap switches the duty
// payroll to its on-call mode.
YanBordroSecenekleri secenek(YanBordro b, bool secili = false, bool icap = false) {
    YanBordroSecenekleri s;
    s.bordro = b;
    s.ay = fikstur::kAy;
    s.yil = fikstur::kYil;
    s.secili = secili;
    s.icap = icap;
    return s;
}

// Keeps the result's order, so a comparison checks both who was selected and in what order.
std::vector<int64_t> kodlar(const YanBordroHesabi& h) {
    std::vector<int64_t> v;
    for (const auto& k : h.kisiler) v.push_back(k.perKodu);
    return v;
}

}  // namespace

// The per-person rules, one case per edge the payrolls name.
TEST(YanBordroHesabi, KisiBasinaKurallar) {
    const Parametreler p = yanParametreleri();
    {  // "Y": 1.25 x 0.05 x 140 = 8.75 an hour; 10 hours 87.50.
        const YanKisi k = ekDersHesapla(p, HaritaSatir{{"EkDersVar", "Y"}, {"GundSaati", 10}}, false);
        EXPECT_DOUBLE_EQ(k.gunduzUcreti, 8.75);
        EXPECT_DOUBLE_EQ(k.brut, 87.50);
        EXPECT_DOUBLE_EQ(k.damgaVergisi, 0.58);  // 87.50 x 6.6 / 1000 = 0.5775
        EXPECT_DOUBLE_EQ(k.net, 87.50 - k.gelirVergisi - 0.58);
    }
    {  // "D": 1.4; evening at its own indicator.
        // The value is "Doktora", not just "D", and it still gets factor 1.4.
        const YanKisi k = ekDersHesapla(
            p, HaritaSatir{{"EkDersVar", "Doktora"}, {"GundSaati", 3}, {"GeceSaati", 2}}, false);
        EXPECT_DOUBLE_EQ(k.carpan, 1.4);
        // Day: 1.4 x 0.05 x 140 = 9.80 an hour, 3 hours 29.40. Night: 1.4 x 0.05 x 150 = 10.50 an
        // hour, 2 hours 21.00.
        EXPECT_DOUBLE_EQ(k.brut, 29.40 + 21.00);
    }
    {  // Rounding the rate first changes the gross: 1.25 x 0.05 x 141 = 8.8125.
        Parametreler q = p;
        q.GunduzEkDerGos = 141;
        const HaritaSatir r{{"EkDersVar", "Y"}, {"GundSaati", 10}};
        // Not rounded first: 8.8125 x 10 = 88.125, rounded to 88.13. Rounded first: 8.81 x 10 =
        // 88.10.
        EXPECT_DOUBLE_EQ(ekDersHesapla(q, r, false).brut, 88.13);
        EXPECT_DOUBLE_EQ(ekDersHesapla(q, r, true).brut, 88.10);
    }
    {  // On call: 24 x 0.05 x 100 = 120.00, 40 % from 2010, 30 % before.
        const HaritaSatir r{{"IcapSaati", 24}, {"NobetGost", 100.0}, {"GundSaati", 5}};
        // Only the 40 % on-call share is taxed and paid: 48.00 x 6.6 / 1000 = 0.3168 gives 0.32
        // stamp duty, and 48.00 - 0.32 = 47.68 means no income tax is taken.
        const YanKisi k2011 = nobetHesapla(p, r, true, 2011);
        EXPECT_DOUBLE_EQ(k2011.brut, 120.00);
        EXPECT_DOUBLE_EQ(k2011.icapTutari, 48.00);
        EXPECT_DOUBLE_EQ(k2011.damgaVergisi, 0.32);
        EXPECT_DOUBLE_EQ(k2011.net, 47.68);
        EXPECT_DOUBLE_EQ(nobetHesapla(p, r, true, 2009).icapTutari, 36.00);
        // Normal mode ignores IcapSaati and pays the 5 daytime hours: 5 x 0.05 x 100 = 25.00.
        const YanKisi normal = nobetHesapla(p, r, false, 2011);  // 5 hours, paid in full
        EXPECT_DOUBLE_EQ(normal.brut, 25.00);
        EXPECT_DOUBLE_EQ(normal.icapTutari, 0);
        EXPECT_DOUBLE_EQ(normal.gelirVergisi, 0);
    }
    {  // Overtime: 1500 x 0.05 x 10 x 2 / 100 = 15.00; daytime hours alone pay nothing.
        EXPECT_DOUBLE_EQ(
            fazlaMesaiHesapla(p, HaritaSatir{{"NobetGost", 1500.0}, {"GeceSaati", 10}}).brut, 15.00);
        // The same 10 hours as daytime hours give a gross of 0, so overtime is paid on GeceSaati
        // alone.
        EXPECT_DOUBLE_EQ(
            fazlaMesaiHesapla(p, HaritaSatir{{"NobetGost", 1500.0}, {"GundSaati", 10}}).brut, 0);
    }
    {  // Supplementary payment 40 % of 2500 with union B at 10 per thousand.
        const YanKisi k = ekOdemeHesapla(p, HaritaSatir{{"EkOdeme", 40.0}, {"SendikaAdi", "B- Sen"}});
        EXPECT_DOUBLE_EQ(k.brut, 1000.00);
        EXPECT_DOUBLE_EQ(k.damgaVergisi, 6.60);
        EXPECT_DOUBLE_EQ(k.sendikaAidati, 10.00);
        // 1000.00 - 6.60 stamp duty - 10.00 union dues = 983.40, so no income tax is withheld
        // here.
        EXPECT_DOUBLE_EQ(k.net, 983.40);
        // An empty name, "J" and "-" all mean no union dues.
        for (const char* sendika : {"", "J", "-"})
            EXPECT_DOUBLE_EQ(
                ekOdemeHesapla(p, HaritaSatir{{"EkOdeme", 40.0}, {"SendikaAdi", sendika}}).sendikaAidati, 0)
                << sendika;
    }
}

// Extra lessons are taxed on the year's base: the salary's, overtime's and the extra lessons'
// stored bases count, this payroll's own does not.
TEST(YanBordroHesabi, VergiYillikMatrahUzerinden) {
    Parametreler p = yanParametreleri();
    p.GunduzEkDerGos = 4000;  // 0.05 x 4000 = 200 an hour
    const HaritaSatir r{{"EkDersVar", "E"},      {"GundSaati", 10},      {"OncekiMat", 185000.0},
                        {"BuAyVeEsT", 4000.0},   {"EkDersVeEsT", 999.0}, {"FazMesVeEsT", 500.0}};
    const YanKisi k = ekDersHesapla(p, r, false);
    EXPECT_DOUBLE_EQ(k.brut, 2000.00);
    // 185,000 earlier base + 4,000 this month's salary + 500 overtime = 189,500; the 999 of this
    // payroll's own stored base is left out.
    EXPECT_DOUBLE_EQ(k.oncekiMatrah, 189500.00);
    // 500 at 15 % below the first limit (190000), 1500 at 20 %.
    EXPECT_DOUBLE_EQ(k.gelirVergisi, GelirVergisiHesapla(p, 2000, 191500).Vergi);
    // 500 brings the base to the 190,000 limit at 15 % (75.00), and the other 1,500 at 20 % is
    // 300.00: 375.00 in all.
    EXPECT_DOUBLE_EQ(k.gelirVergisi, 375.00);
    // Overtime leaves its own stored base out and counts the extra lessons'.
    const YanKisi f = fazlaMesaiHesapla(p, HaritaSatir{{"NobetGost", 1500.0}, {"GeceSaati", 10},
                                                       {"OncekiMat", 1000.0}, {"EkDersVeEsT", 200.0},
                                                       {"FazMesVeEsT", 15.0}});
    // 1,000 earlier base + 200 extra lessons; the overtime's own 15 is left out.
    EXPECT_DOUBLE_EQ(f.oncekiMatrah, 1200.00);
    // The exemption left by the salary comes off each tax, never below 0.
    const YanVergiler v = yanOdemeVergileri(p, 2000, 189500, {100, 50});
    // 375.00 tax less the 100 income tax exemption left = 275.00.
    EXPECT_DOUBLE_EQ(v.gelirVergisi, 275.00);
    EXPECT_DOUBLE_EQ(v.damgaVergisi, 0);
    // Stamp duty is 2,000 x 6.6 / 1000 = 13.20; the 50 left would cover more, so only 13.20 of it
    // is used and the duty is 0.
    EXPECT_DOUBLE_EQ(v.damgaIstisnasi, 13.20);
}

// Six stored persons: a has day and night hours, b has no hours but figures from an earlier
// payment, c is a master instructor, d has Durum "NakEm", e is marked, f has GeciciKod 9999.
class YanBordroTablo : public ::testing::Test {
  protected:
    void SetUp() override {
        kurum.p = yanParametreleri();
        a = kurum.kisiEkle({{"EkDersVar", "Evet"}, {"GundSaati", 10}, {"GeceSaati", 2}});
        b = kurum.kisiEkle({{"EkDersVar", "Y"}, {"GundSaati", 0}, {"GeceSaati", 0},
                            {"EkDersVeEsT", 500.0}, {"EkDersUcreti", 450.0}});  // paid earlier
        c = kurum.kisiEkle({{"EkDersVar", "UsÖğr"}, {"GundSaati", 8}});
        d = kurum.kisiEkle({{"EkDersVar", "E"}, {"GundSaati", 6}, {"Durum", "NakEm"}});
        e = kurum.kisiEkle({{"EkDersVar", "D"}, {"GundSaati", 4}, {"TerfiOzeti", "J"}});
        f = kurum.kisiEkle({{"EkDersVar", "E"}, {"GundSaati", 4}, {"GeciciKod", 9999}});
    }
    fikstur::Kurum kurum;
    int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// Of the six only a and e are paid: b has no hours, and c, d and f are left out of the extra
// lesson run.
TEST_F(YanBordroTablo, SecimSaatsizUstaOgreticiVeSilinenleriAlmaz) {
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers));
    EXPECT_EQ(kodlar(h), (std::vector<int64_t>{a, e}));
    EXPECT_EQ(kodlar(yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers, true))),
              (std::vector<int64_t>{e}));
    // Daytime 10 (a) + 4 (e) = 14; night hours are only a's 2.
    EXPECT_EQ(h.toplam.gunduz, 14);
    EXPECT_EQ(h.toplam.gece, 2);
}

// Because a run leaves its own stored base out of the year's base, the base its first save writes
// does not raise the tax of a second run, and saving again writes the same figures.
TEST_F(YanBordroTablo, IkiKezYazdirmakAyniVergiyiVeAlanlariVerir) {
    const auto s = secenek(YanBordro::EkDers);
    const YanBordroHesabi h1 = yanBordroHesapla(*kurum.depo, kurum.p, s);
    yanBordroKaydet(*kurum.depo, h1);
    const double brut = kurum.alan(a, "EkDersVeEsT").sayi(), net = kurum.alan(a, "EkDersUcreti").sayi();
    const YanBordroHesabi h2 = yanBordroHesapla(*kurum.depo, kurum.p, s);
    const YanKayitSonucu k = yanBordroKaydet(*kurum.depo, h2);
    ASSERT_EQ(h1.kisiler.size(), h2.kisiler.size());
    for (std::size_t i = 0; i < h1.kisiler.size(); ++i) {
        EXPECT_DOUBLE_EQ(h1.kisiler[i].oncekiMatrah, h2.kisiler[i].oncekiMatrah);
        EXPECT_DOUBLE_EQ(h1.kisiler[i].gelirVergisi, h2.kisiler[i].gelirVergisi);
        EXPECT_DOUBLE_EQ(h1.kisiler[i].net, h2.kisiler[i].net);
    }
    EXPECT_DOUBLE_EQ(kurum.alan(a, "EkDersVeEsT").sayi(), brut);
    EXPECT_DOUBLE_EQ(kurum.alan(a, "EkDersUcreti").sayi(), net);
    EXPECT_DOUBLE_EQ(brut, h1.kisiler[0].brut);
    // a and e are written.
    EXPECT_EQ(k.yazilanKisi, 2);
    // b was paid earlier and has no hours now: its stale figures go, the removed person
    // and the person outside the payroll keep theirs untouched.
    EXPECT_EQ(k.sifirlanan, 1);  // b; the master instructor is on no extra lesson payroll
    EXPECT_DOUBLE_EQ(kurum.alan(b, "EkDersVeEsT").sayi(), 0);
    EXPECT_DOUBLE_EQ(kurum.alan(b, "EkDersUcreti").sayi(), 0);
}

// a is given a stored 77 but is not marked, so a selected run must not touch it; b is marked and
// has no hours, so that run clears it.
TEST_F(YanBordroTablo, SeciliCalismaYalnizcaSecilenleriSifirlar) {
    // b marked: a selected run pays e only and clears b; a keeps what it had.
    {
        Imlec i(*kurum.depo, "Per2026.DB", "PerKodu = " + std::to_string(a));
        i.ilk();
        i.duzenle();
        i.yaz("EkDersVeEsT", 77.0);
        i.kaydet();
    }
    {
        Imlec i(*kurum.depo, "Per2026.DB", "PerKodu = " + std::to_string(b));
        i.ilk();
        i.duzenle();
        i.yaz("TerfiOzeti", "J");
        i.kaydet();
    }
    const YanKayitSonucu k = yanBordroKaydet(
        *kurum.depo, yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers, true)));
    // Only e is paid in the selected run.
    EXPECT_EQ(k.yazilanKisi, 1);
    EXPECT_EQ(k.sifirlanan, 1);
    EXPECT_DOUBLE_EQ(kurum.alan(a, "EkDersVeEsT").sayi(), 77.0);
    EXPECT_DOUBLE_EQ(kurum.alan(b, "EkDersVeEsT").sayi(), 0);
    EXPECT_GT(kurum.alan(e, "EkDersVeEsT").sayi(), 0);
}

// a gets an overtime indicator while keeping its 2 night hours, so both payrolls pay a and the
// overtime save must leave the extra lesson fields alone.
TEST_F(YanBordroTablo, FazlaMesaiEkDersAlanlariniBozmaz) {
    {
        Imlec i(*kurum.depo, "Per2026.DB", "PerKodu = " + std::to_string(a));
        i.ilk();
        i.duzenle();
        i.yaz("NobetGost", 1500.0);
        i.kaydet();
    }
    yanBordroKaydet(*kurum.depo, yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers)));
    const double ekDersNet = kurum.alan(a, "EkDersUcreti").sayi();
    ASSERT_GT(ekDersNet, 0);
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::FazlaMesai));
    yanBordroKaydet(*kurum.depo, h);
    EXPECT_DOUBLE_EQ(kurum.alan(a, "EkDersUcreti").sayi(), ekDersNet);
    EXPECT_DOUBLE_EQ(kurum.alan(a, "FazMesVeEsT").sayi(), 3.00);  // 1500 x 0.05 x 2 x 2 / 100
}

// The overtime indicator keeps its decimals (only the hours are whole numbers); the duty
// payroll's indicator, typed in the same column, stays a whole number.
TEST_F(YanBordroTablo, FazlaMesaiGostergesiOndalikli) {
    // Typed as on the grid: the indicator with a decimal comma, then the hours.
    yanGirdiYaz(*kurum.depo, secenek(YanBordro::FazlaMesai), a, {"1500,4", "100"});
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::FazlaMesai));
    ASSERT_FALSE(h.kisiler.empty());
    EXPECT_EQ(h.kisiler[0].perKodu, a);
    EXPECT_DOUBLE_EQ(h.kisiler[0].brut, 150.04);  // 1500.4 x 0.05 x 100 x 2 / 100
    // The duty payroll refuses a decimal indicator.
    EXPECT_THROW(yanGirdiYaz(*kurum.depo, secenek(YanBordro::Nobet), a, {"1500,4", "0", "0"}), Hata);
    // The duty grid shows it as 1500; typing the hours beside it keeps the decimals.
    yanGirdiYaz(*kurum.depo, secenek(YanBordro::Nobet), a, {"1500", "5", "0"});
    // 1500 equals the stored 1500.4 as the grid shows it, so the stored value keeps its decimals
    // while the hours are written.
    EXPECT_DOUBLE_EQ(kurum.alan(a, "NobetGost").sayi(), 1500.4);
    EXPECT_DOUBLE_EQ(kurum.alan(a, "GundSaati").sayi(), 5);
    // A different whole number does replace the stored value.
    yanGirdiYaz(*kurum.depo, secenek(YanBordro::Nobet), a, {"1600", "5", "0"});
    EXPECT_DOUBLE_EQ(kurum.alan(a, "NobetGost").sayi(), 1600);
}

// Cash rows 200, 205, 250 and 265 exist beforehand; saving fills only existing rows.
TEST_F(YanBordroTablo, NakitSatirlariVarOlanlaraYazilir) {
    {
        Imlec n(*kurum.depo, "NakitBil.DB");
        for (int no : {200, 205, 250, 265}) {
            n.ekle();
            n.yaz("SiraNo", 1);
            n.yaz("NakitNo", no);
            n.yaz("HesapNo", "830");
            n.kaydet();
        }
    }
    const YanBordroHesabi h = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::EkDers));
    const YanKayitSonucu k = yanBordroKaydet(*kurum.depo, h);
    // All four existing rows are written.
    EXPECT_EQ(k.nakitSatiri, 4);
    auto satir = [&](int no) {
        return kurum.depo->sorgu("SELECT Borc, Alacak FROM \"NakitBil.DB\" WHERE NakitNo = :n",
                                 {{":n", Deger(int64_t{no})}});
    };
    // Row 200 carries the gross as a debit.
    EXPECT_DOUBLE_EQ(satir(200).satirlar.at(0)[0].sayi(), h.toplam.brut);
    EXPECT_DOUBLE_EQ(satir(200).satirlar.at(0)[1].sayi(), 0);
    // Row 250 carries the net as a credit.
    EXPECT_DOUBLE_EQ(satir(250).satirlar.at(0)[1].sayi(), h.toplam.net);
    // Row 265 carries both taxes together as a debit.
    EXPECT_DOUBLE_EQ(satir(265).satirlar.at(0)[0].sayi(), h.toplam.gelirVergisi + h.toplam.damgaVergisi);
    EXPECT_TRUE(satir(210).bosMu());  // never created
}

TEST_F(YanBordroTablo, NobetSeciminde) {
    // Duty staff: g on call only, h normal hours only, i marked though outside the base filter.
    const int64_t g = kurum.kisiEkle({{"EkDersVar", "E"}, {"IcapSaati", 24}, {"NobetGost", 100.0},
                                      {"NobSiraNo", 2}});
    const int64_t hh = kurum.kisiEkle({{"EkDersVar", "E"}, {"GundSaati", 24}, {"NobetGost", 100.0},
                                       {"NobSiraNo", 3}});
    const int64_t j = kurum.kisiEkle({{"EkDersVar", "E"}, {"GundSaati", 8}, {"NobetGost", 100.0},
                                      {"NobSiraNo", 2}});
    const int64_t i = kurum.kisiEkle({{"EkDersVar", "Hayır"}, {"GeciciKod", 9999}, {"IcapSaati", 10},
                                      {"TerfiOzeti", "J"}, {"NobetGost", 80.0}});
    // On-call mode pays only the person with on-call hours that the base filter admits, so the
    // marked i is not among them.
    const auto icap = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::Nobet, false, true));
    EXPECT_EQ(kodlar(icap), (std::vector<int64_t>{g}));
    const auto normal = yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::Nobet));
    // In NobSiraNo order (the extra lesson teachers' daytime hours, NobSiraNo 0, first: the
    // two payrolls share the column).
    const auto n = kodlar(normal);
    // The fixture's teachers with daytime hours also come into the normal duty run, ahead of
    // these, so only the last two places are checked.
    ASSERT_GE(n.size(), 2u);
    // j (NobSiraNo 2) comes before hh (NobSiraNo 3), though hh was added first.
    EXPECT_EQ(n[n.size() - 2], j);
    EXPECT_EQ(n.back(), hh);
    // g has no daytime hours, so the normal run leaves it out.
    EXPECT_EQ(std::count(n.begin(), n.end(), g), 0);
    // A selected on-call run takes the marked i even though the base filter would exclude it.
    EXPECT_EQ(kodlar(yanBordroHesapla(*kurum.depo, kurum.p, secenek(YanBordro::Nobet, true, true))),
              (std::vector<int64_t>{i}));
    // Payable: the on-call total in on-call mode, the full total otherwise.
    EXPECT_DOUBLE_EQ(icap.toplam.odenecek, 48.00);
    EXPECT_DOUBLE_EQ(normal.toplam.odenecek, normal.toplam.brut);
    const auto satirlar = yanNakitSatirlari(YanBordro::Nobet, icap.toplam);
    // The duty payroll's cash rows begin at 300, and that row's debit is the payable, not the
    // gross.
    EXPECT_EQ(satirlar.front().nakitNo, 300);
    EXPECT_DOUBLE_EQ(satirlar.front().borc, 48.00);
}

TEST(YanBordroGirdi, TamSayiDisindakiHerSeyReddedilir) {
    // The third field says whether decimals are allowed: hours must be whole numbers, the rate may
    // have a decimal comma.
    const YanGirdiAlani saat{"GundSaati", "Gündüz", false}, oran{"EkOdeme", "Ek Ödeme%", true};
    // Surrounding spaces are trimmed and an empty cell reads as 0.
    EXPECT_DOUBLE_EQ(yanGirdiOku(saat, " 12 ", "Ali Veli"), 12);
    EXPECT_DOUBLE_EQ(yanGirdiOku(saat, "", "Ali Veli"), 0);
    EXPECT_DOUBLE_EQ(yanGirdiOku(oran, "12,5", "Ali Veli"), 12.5);
    // A decimal in an hours field, a sign, an exponent, a word and two numbers are all refused,
    // each with an error naming the person and the column caption.
    for (const char* kotu : {"12,5", "-3", "1e3", "on", "3 4"}) {
        try {
            yanGirdiOku(saat, kotu, "Ali Veli");
            ADD_FAILURE() << kotu;
        } catch (const Hata& h) {
            EXPECT_NE(std::string(h.what()).find("Ali Veli için \"Gündüz\""), std::string::npos) << h.what();
        }
    }
    // "1,234" is refused even in the field that takes decimals.
    EXPECT_THROW(yanGirdiOku(oran, "1,234", "x"), Hata);
}

TEST(YanBordroDevir, FazlaMesaiMatrahiYillikMatrahaEklenir) {
    HaritaSatir r{{"Ay", 11}, {"Yil", 2026}, {"Durum", "Evet"}, {"OncekiMat", 1000.0},
                  {"EkDersVeEsT", 100.0}, {"FazMesVeEsT", 40.0}};
    HaritaYazilirSatir s(r);
    // Rolling November into December adds both stored side payment bases to the year's base: 1,000
    // + 100 + 40 = 1,140.
    YeniAyYilIslemleriniYap(s, 12, 2026, 3);
    EXPECT_DOUBLE_EQ(r.sayi("OncekiMat"), 1140.0);
    // The overtime base is cleared once added, so the next month starts from 0.
    EXPECT_DOUBLE_EQ(r.sayi("FazMesVeEsT"), 0);
    // The previous-base total includes the overtime base: 1 + 40 = 41.
    EXPECT_DOUBLE_EQ(OncekiMatrahToplami(HaritaSatir{{"FazMesVeEsT", 40.0}, {"OncekiMat", 1.0}}), 41.0);
}

// ---- Report -------------------------------------------------------------------------------

namespace {

// Builds a calculation without the store: n persons each with gross 100, net 90 and stamp duty 10,
// 1 night hour each, and 2 daytime hours except the first; totals are built with toplam.ekle as a
// real run would.
YanBordroHesabi elleHesap(YanBordro b, int ay, int n) {
    YanBordroHesabi h;
    h.secenekler = secenek(b);
    h.secenekler.ay = ay;
    for (int i = 0; i < n; ++i) {
        YanKisi k;
        k.perKodu = i + 1;
        k.adi = "Kişi";
        k.soyAdi = "NO" + std::to_string(i + 1);
        k.gunduz = i == 0 ? 0 : 2;
        k.gece = 1;
        k.brut = 100;
        k.net = 90;
        k.damgaVergisi = 10;
        k.kesintiTop = 10;
        h.toplam.ekle(k, h.secenekler);
        h.kisiler.push_back(k);
    }
    return h;
}

// Counts the text items on the page equal to m, exact match only.
int sayMetin(const rapor::Sayfa& s, const std::string& m) {
    int n = 0;
    for (const auto* t : rapor::metinler(s)) n += t->metin == m;
    return n;
}

}  // namespace

TEST(YanBordroRaporu, HaftaSonuGunleriGumusSayfaBasinaYirmiSatir) {
    const Parametreler p = yanParametreleri();
    // August 2026 starts on a Saturday.
    const YanBordroHesabi h = elleHesap(YanBordro::EkDers, 8, 25);
    const rapor::Belge b = yanBordroBelgesi(p, h, ListeAyarlari{});
    ASSERT_EQ(b.sayfalar.size(), 2u);
    // Saturday is 5, so the week counts Monday as 0.
    EXPECT_EQ(haftaninGunu(2026, 8, 1), 5);
    // The day cells of the column header: find the silver fills by their column.
    std::set<int> gumus;
    double ilkX = 1e9, gen = 0;
    // The day cells are the filled boxes between 3 and 5 wide; the leftmost gives day 1's position
    // and the cell width.
    for (const auto& o : b.sayfalar[0].ogeler)
        if (const auto* k = std::get_if<rapor::KutuOgesi>(&o); k && k->dolgu && k->alan.gen < 5 &&
                                                               k->alan.gen > 3)
            if (k->alan.x < ilkX) {
                ilkX = k->alan.x;
                gen = k->alan.gen;
            }
    ASSERT_GT(gen, 0);
    for (const auto& o : b.sayfalar[0].ogeler)
        if (const auto* k = std::get_if<rapor::KutuOgesi>(&o);
            k && k->dolgu && *k->dolgu == kHaftaSonu)
            gumus.insert(static_cast<int>(std::lround((k->alan.x - ilkX) / gen)) + 1);
    // The Saturdays and Sundays of August 2026.
    EXPECT_EQ(gumus, (std::set<int>{1, 2, 8, 9, 15, 16, 22, 23, 29, 30}));
    // A total band after the 20th line and after the last; the next page starts at 21.
    EXPECT_EQ(sayMetin(b.sayfalar[0], "T O P L A M "), 1);
    EXPECT_EQ(sayMetin(b.sayfalar[1], "T O P L A M "), 1);
    // "21" is a day number on every page, and the first line of the second.
    EXPECT_EQ(sayMetin(b.sayfalar[0], "21"), 1);
    // On the second page "21" is both the day header and the number of its first line.
    EXPECT_EQ(sayMetin(b.sayfalar[1], "21"), 2);
    // Zero hours print as "-"; the running hours total (2 x 24 + 25 = 73) in the last footer.
    EXPECT_GE(sayMetin(b.sayfalar[0], "-"), 1);
    const std::string metin = rapor::belgeMetni(b);
    EXPECT_NE(metin.find("ayında Toplam   73   Saat Ek Ders Okutulmuştur."), std::string::npos);
    EXPECT_NE(metin.find("EKDERS  ÜCRETLERİ  TAHAKKUK  ÇİZELGESİ  ve  EKDERS  BORDROSU"), std::string::npos);
}

// The exemption column and its total are printed for 2026 and not for 2021.
TEST(YanBordroRaporu, IstisnaSutunuVeToplamdaDamgaUstte) {
    const Parametreler p = yanParametreleri();
    YanBordroHesabi h = elleHesap(YanBordro::EkDers, 12, 2);
    for (YanKisi& k : h.kisiler) {
        k.gelirVergisi = 7.25;
        k.gelirIstisnasi = 15.5;
        k.damgaIstisnasi = 0.76;
    }
    // Cleared and summed again, because elleHesap's totals were built before these figures were
    // set.
    h.toplam = {};
    for (const YanKisi& k : h.kisiler) h.toplam.ekle(k, h.secenekler);
    // (year, exemption column printed)
    for (const auto& [yil, var] : {std::pair{2026, true}, std::pair{2021, false}}) {
        h.secenekler.yil = yil;
        const rapor::Belge b = yanBordroBelgesi(p, h, ListeAyarlari{});
        const rapor::Sayfa& s = b.sayfalar.at(0);
        EXPECT_EQ(sayMetin(s, "GV İstisnası"), var ? 1 : 0) << yil;
        // The stamp duty total is 2 x 10 = 20,00 and the income tax total 2 x 7.25 = 14,50.
        EXPECT_EQ(sayMetin(s, "31,00"), var ? 1 : 0) << yil;  // 2 x 15.50 in the total band
        // The total band keeps the caption's order: stamp duty (20,00) over income tax (14,50).
        double damgaY = -1, gelirY = -1;
        for (const auto* t : rapor::metinler(s)) {
            if (t->metin == "20,00") damgaY = t->alan.y;
            if (t->metin == "14,50") gelirY = t->alan.y;
        }
        ASSERT_GE(damgaY, 0) << yil;
        ASSERT_GE(gelirY, 0) << yil;
        // The smaller y is the higher line, so the stamp duty total prints above the income tax
        // total.
        EXPECT_LT(damgaY, gelirY) << yil;
    }
}

TEST(YanBordroRaporu, EkOdemeKirkSatirVeToplamYaziyla) {
    const Parametreler p = yanParametreleri();
    // 41 persons: the supplementary payment list holds 40 lines a page, so the 41st opens a second
    // page.
    const YanBordroHesabi h = elleHesap(YanBordro::EkOdeme, 12, 41);
    const rapor::Belge b = yanBordroBelgesi(p, h, ListeAyarlari{});
    ASSERT_EQ(b.sayfalar.size(), 2u);
    EXPECT_EQ(sayMetin(b.sayfalar[0], "T O P L A M "), 1);
    const std::string metin = rapor::belgeMetni(b);
    // The total in words is 41 x 100 = 4,100.
    EXPECT_NE(metin.find(YaziIleTutar(" TL. ", " Krş. ", 4100) + "  Ek Ödeme Tahakkuk  ettirilmiştir."),
              std::string::npos);
}

// ---- Bank files -------------------------------------------------------------------------

namespace {

// Two persons that differ in name letters, bank number form and ID lengths; only the first has
// deductions, eight entries of which the first and last make 15.
YanBordroHesabi bankaHesabi(YanBordro b) {
    YanBordroHesabi h;
    h.secenekler = secenek(b);
    YanKisi k1;
    k1.adi = "Ayşe";
    k1.soyAdi = "Kaya";
    k1.bankaNo = "1234567";
    k1.tcKimNo = "12345678901";
    k1.mebSisNo = "123456";
    k1.net = 1234.50;
    k1.kesintiler = {10, 0, 0, 0, 0, 55, 66, 5};
    YanKisi k2;
    k2.adi = "İsmail Hakkı";
    k2.soyAdi = "Çağlayanoğlu";
    k2.bankaNo = "7654321-01";
    k2.tcKimNo = "10987654321";
    k2.mebSisNo = "987654321";
    k2.net = 87.05;
    h.kisiler = {k1, k2};
    return h;
}

// Read in binary so line endings and encoding are compared exactly; a file that cannot be read
// gives an empty string and the comparison fails.
std::string golden(const std::string& ad) {
    std::ifstream f(std::string(QX_TEST_DATA_DIR) + "/" + ad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(YanBankaDosyasi, BordroFarklariElleYazilmisDosyalarla) {
    const Parametreler p = yanParametreleri();
    const KurumBankaBilgisi kurum{"Deneme Okulu", "FRM123", "0456", "98765", "Ek Ders Ödemesi"};
    struct Durum {
        YanBordro bordro;
        int anahtar;
        const char* dosya;
        const char* ad;
    };
    // Each case gives the payroll, the bank key, the expected file and the output name; overtime
    // writes under the extra lessons' file name.
    for (const Durum& d : {Durum{YanBordro::EkDers, 6, "ekders_pamuk.txt", "EkDersUc.Txt"},
                           Durum{YanBordro::EkDers, 7, "ekders_vakif.txt", "EkDersUc.Txt"},
                           Durum{YanBordro::Nobet, 6, "nobet_pamuk.txt", "NobetUcr.Txt"},
                           Durum{YanBordro::Nobet, 13, "nobet_halk.txt", "NobetUcr.Txt"},
                           Durum{YanBordro::Nobet, 9, "nobet_ziraat.txt", "NobetUcr.Txt"},
                           Durum{YanBordro::FazlaMesai, 8, "fazlamesai_yapikredi.txt", "EkDersUc.Txt"},
                           Durum{YanBordro::EkOdeme, 7, "ekodeme_vakif.txt", "EkOdeme.Txt"}}) {
        YanBankaSecenekleri s;
        s.anahtar = d.anahtar;
        s.odemeTarihi = "05.12.2026";
        const YanBankaSonucu r =
            yanBankaDosyasiHazirla(kurum, p, bankaHesabi(d.bordro), s, Tarih{2026, 12, 10});
        EXPECT_EQ(r.dosya.icerik, golden(d.dosya)) << d.dosya;
        EXPECT_EQ(r.dosyaAdi, d.ad) << d.dosya;
    }
    // Key 13 is the duty payroll's only.
    YanBankaSecenekleri s;
    // Key 13 works for the duty payroll above but is refused for extra lessons.
    s.anahtar = 13;
    EXPECT_THROW(yanBankaDosyasiHazirla(kurum, p, bankaHesabi(YanBordro::EkDers), s, Tarih{2026, 12, 10}),
                 Hata);
}

TEST(YanBankaDosyasi, KesintiYalnizcaIstenirseVeIlacKatilimPayiHaric) {
    Parametreler p = yanParametreleri();
    const YanKisi k = bankaHesabi(YanBordro::EkDers).kisiler[0];
    p.KesintileriGos = true;
    // Deductions are left out unless the caller asks for them.
    EXPECT_DOUBLE_EQ(yanBankaTutari(p, k, false).kesinti, 0);
    // Only the 10 and the 5 are counted; the 55 and the 66 are not.
    EXPECT_DOUBLE_EQ(yanBankaTutari(p, k, true).kesinti, 15.0);  // Kesinti1 + Kesinti8
    p.KesintileriGos = false;
    // With KesintileriGos off, a request for deductions still gives 0.
    EXPECT_DOUBLE_EQ(yanBankaTutari(p, k, true).kesinti, 0);
}

TEST(YanBankaListesi, BankaHarfineGoreAyriListeNobetteTekListe) {
    Parametreler p = yanParametreleri();
    YanKurumBilgisi kurum;
    kurum.DaireAdi = "Deneme Okulu";
    kurum.BankaAdi = "Tek Banka";
    kurum.BankaSayisi = 2;
    // BankaSayisi 2 with banks A and B in use, so letter C has no bank.
    kurum.Banka = {"A Bankası", "B Bankası", "", "", "", ""};
    YanBordroHesabi h = bankaHesabi(YanBordro::EkDers);
    h.kisiler[0].bankaHarfi = "B";
    h.kisiler[1].bankaHarfi = "C";  // no bank in use
    YanKisi k3 = h.kisiler[0];
    k3.bankaHarfi = "A";
    k3.net = 10;
    h.kisiler.push_back(k3);
    // One list per bank letter in use, in letter order; a person whose letter has no bank goes
    // into bankasizlar by full name.
    const YanBankaListeleri l = yanBankaListeleriHazirla(p, kurum, h, ListeAyarlari{}, false);
    ASSERT_EQ(l.listeler.size(), 2u);
    EXPECT_EQ(l.listeler[0].harf, 'A');
    EXPECT_EQ(l.listeler[0].bankaAdi, "A Bankası");
    EXPECT_DOUBLE_EQ(l.listeler[0].netToplami, 10);
    EXPECT_EQ(l.listeler[1].harf, 'B');
    EXPECT_DOUBLE_EQ(l.listeler[1].netToplami, 1234.50);
    EXPECT_EQ(l.bankasizlar, (std::vector<std::string>{"İsmail Hakkı Çağlayanoğlu"}));
    const std::string metin = rapor::belgeMetni(l.listeler[1].belge);
    EXPECT_NE(metin.find("Ek Ders Ücretlerine Ait"), std::string::npos);
    EXPECT_NE(metin.find("Sayman"), std::string::npos);

    // The duty payroll: one list of everyone under the institution's bank, no deduction.
    h.secenekler = secenek(YanBordro::Nobet, false, true);
    p.KesintileriGos = true;
    // For the duty payroll the last argument gives one list under the institution's bank, and its
    // deductions stay 0 even with KesintileriGos on.
    const YanBankaListeleri n = yanBankaListeleriHazirla(p, kurum, h, ListeAyarlari{}, true);
    ASSERT_EQ(n.listeler.size(), 1u);
    EXPECT_EQ(n.listeler[0].bankaAdi, "Tek Banka");
    EXPECT_DOUBLE_EQ(n.listeler[0].kesintiToplami, 0);
    // All three persons are summed, including the one with no bank.
    EXPECT_DOUBLE_EQ(n.listeler[0].netToplami, 1234.50 + 87.05 + 10);
    EXPECT_NE(rapor::belgeMetni(n.listeler[0].belge).find(" İcap Nöbeti Ücretlerine Ait "), std::string::npos);
}

// 45 lines and their total band with the signatures share a page; the 46th line opens the
// next page, which closes with its own total band.
TEST(YanBankaListesi, KirkBesSatirVeToplamBandiAyniSayfada) {
    const Parametreler p = yanParametreleri();
    YanKurumBilgisi kurum;
    kurum.DaireAdi = "Deneme Okulu";
    kurum.BankaAdi = "Tek Banka";
    YanBordroHesabi h = bankaHesabi(YanBordro::EkDers);
    // 46 copies of the first person.
    h.kisiler.resize(46, h.kisiler[0]);
    const YanBankaListeleri l = yanBankaListeleriHazirla(p, kurum, h, ListeAyarlari{}, false);
    ASSERT_EQ(l.listeler.size(), 1u);
    const rapor::Belge& b = l.listeler[0].belge;
    ASSERT_EQ(b.sayfalar.size(), 2u);
    for (const rapor::Sayfa& s : b.sayfalar) EXPECT_EQ(sayMetin(s, "T  O  P  L  A  M "), 1);
    EXPECT_EQ(sayMetin(b.sayfalar[0], "45"), 1);
    EXPECT_EQ(sayMetin(b.sayfalar[0], "46"), 0);
    EXPECT_EQ(sayMetin(b.sayfalar[1], "46"), 1);
}
