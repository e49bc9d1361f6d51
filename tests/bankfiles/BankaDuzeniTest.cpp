// The bank layouts against golden files composed by hand from the banks' layout tables,
// byte for byte, and the guards that stop a file rather than write a wrong one.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bankfiles/BankaDuzeni.h"
#include "foundation/Hata.h"

using namespace qx;

namespace {

// Reads in binary mode so the CRLF line ends reach the comparison unchanged. A missing file gives
// a message holding its path instead of throwing, so the case fails as a readable content
// mismatch.
std::string altinOku(const std::string& ad) {
    std::filesystem::path p = std::filesystem::path(QX_TEST_DATA_DIR) / ad;
    std::ifstream f(p, std::ios::binary);
    if (!f) return "(altın dosya yok: " + p.string() + ")";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Holds the institution row for every file in this test. The leading and trailing blanks check
// that fields are trimmed, and the long name checks that a narrow field truncates it.
KurumBankaBilgisi kurum() {
    // Surrounding blanks are trimmed; DaireAdi is longer than the İş Bankası field.
    return {"Atatürk İlköğretim Okulu Müdürlüğü ", " ANK1234567", "456", "7654321 ", "Ocak maaşı"};
}

// Holds three payees that test the field rules: Turkish letters, a surname with a leading blank, a
// lowercase first name and an empty field. Their amounts 1234.5 + 25000.0 + 0.07 = 26234.57 give
// the 2623457 kuruş total checked below.
std::vector<BankaAlicisi> kisiler() {
    BankaAlicisi a{"Şükrü",       "Öztürk", "12345678", "TR840001000000012345678901",
                   "12345678901", "987654", 1234.5,     {}};
    BankaAlicisi b{"İsmail Çağrı", " Işıklıoğlu", "98765", "TR330006100519786457841326",
                   "10000000146",  "12",          25000.0, {}};
    // The 0.07 amount checks the smallest fraction written with its leading zeros.
    BankaAlicisi c{"ayşe", "Güneş", "555", "TR190001200345678901234567", "22222222222", "", 0.07, {}};
    return {a, b, c};
}

// Fixes today's date, so a layout that writes the creation date gives the same bytes on any day.
BankaDosyasiBaglami baglam(BordroCesidi b, OdemeTarihi o) {
    BankaDosyasiBaglami g;
    g.bordro = b;
    g.kurum = kurum();
    g.odeme = std::move(o);
    g.bugun = Tarih{2026, 1, 9};
    return g;
}

// Holds one golden case: the payroll kind, the layout, whether the three payees are passed or
// none, and the expected file under the test data folder.
struct AltinDurum {
    BordroCesidi bordro;
    BankaDuzeni duzen;
    bool kisiVar;
    const char* dosya;
};

class AltinDosyalar : public ::testing::TestWithParam<AltinDurum> {};

// Builds each file under several locales and compares it with the golden file byte for byte,
// together with its record count and kuruş total.
TEST_P(AltinDosyalar, BaytBaytAyni) {
    const auto& d = GetParam();
    const auto& fark = yaziciFarklari(d.bordro);
    // The extra lesson payroll takes its payment date as text. The others take the January period
    // with the payment day that payroll's writer uses.
    OdemeTarihi o = d.bordro == BordroCesidi::EkDers ? odemeTarihiMetinden("05.02.2026")
                                                     : donemOdemeTarihi(2026, 1, fark.odemeGunu);
    auto kisi = d.kisiVar ? kisiler() : std::vector<BankaAlicisi>{};
    std::string beklenen = altinOku(d.dosya);
    // The amounts and separators must not follow the machine's locale.
    for (const char* yerel : {"C", "C.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
        // A locale not installed on the machine makes setlocale return null, and that locale is
        // skipped rather than failed.
        if (!std::setlocale(LC_ALL, yerel)) continue;
        // Rebuilds the file under each locale, so every locale's output is checked on its own.
        auto dosya = bankaDosyasiOlustur(d.duzen, baglam(d.bordro, o), kisi);
        EXPECT_EQ(dosya.icerik, beklenen) << d.dosya << " yerel ayar " << yerel;
        EXPECT_EQ(dosya.kayitSayisi, kisi.size());
        // With no payee both the count and the total must be zero, even where the layout still
        // writes headers and trailers.
        EXPECT_EQ(dosya.toplamKurus, d.kisiVar ? 2623457 : 0);
    }
    // Puts the C locale back, so later tests do not run under the last locale tried.
    std::setlocale(LC_ALL, "C");
}

using B = BordroCesidi;
using D = BankaDuzeni;
// The last argument names each case after its golden file.
INSTANTIATE_TEST_SUITE_P(Duzenler, AltinDosyalar,
                         ::testing::Values(
                             // Every layout on the salary payroll.
                             AltinDurum{B::Maas, D::AkBank, true, "maas_akbank.txt"},
                             AltinDurum{B::Maas, D::FinansBank, true, "maas_finans.txt"},
                             AltinDurum{B::Maas, D::Hsbc, true, "maas_hsbc.txt"},
                             AltinDurum{B::Maas, D::IsBankasi, true, "maas_isbankasi.txt"},
                             AltinDurum{B::Maas, D::KocBank, true, "maas_kocbank.txt"},
                             AltinDurum{B::Maas, D::HalkBankSekmeli, true, "maas_halk.txt"},
                             AltinDurum{B::Maas, D::VakifBank, true, "maas_vakif.txt"},
                             AltinDurum{B::Maas, D::YapiKredi, true, "maas_yapikredi.txt"},
                             AltinDurum{B::Maas, D::ZiraatBankasi, true, "maas_ziraat.txt"},
                             AltinDurum{B::Maas, D::GarantiBankasi, true, "maas_garanti.txt"},
                             AltinDurum{B::Maas, D::AdsizBankaSekmeli, true, "maas_adsiz.txt"},
                             // No selected record: headers and trailers alone, or an empty file.
                             AltinDurum{B::Maas, D::AkBank, false, "bos_akbank.txt"},
                             AltinDurum{B::Maas, D::FinansBank, false, "bos_finans.txt"},
                             AltinDurum{B::Maas, D::Hsbc, false, "bos_hsbc.txt"},
                             AltinDurum{B::Maas, D::IsBankasi, false, "bos_isbankasi.txt"},
                             AltinDurum{B::Maas, D::KocBank, false, "bos_kocbank.txt"},
                             AltinDurum{B::Maas, D::HalkBankSekmeli, false, "bos_halk.txt"},
                             AltinDurum{B::Maas, D::VakifBank, false, "bos_vakif.txt"},
                             AltinDurum{B::Maas, D::YapiKredi, false, "bos_yapikredi.txt"},
                             AltinDurum{B::Maas, D::ZiraatBankasi, false, "bos_ziraat.txt"},
                             AltinDurum{B::Maas, D::GarantiBankasi, false, "bos_garanti.txt"},
                             AltinDurum{B::Maas, D::AdsizBankaSekmeli, false, "bos_adsiz.txt"},
                             AltinDurum{B::EkDers, D::PamukBank, false, "bos_pamuk.txt"},
                             // Where the side payrolls differ.
                             AltinDurum{B::EkDers, D::PamukBank, true, "ekders_pamuk.txt"},
                             AltinDurum{B::EkDers, D::YapiKredi, true, "ekders_yapikredi.txt"},
                             AltinDurum{B::EkDers, D::VakifBank, true, "ekders_vakif.txt"},
                             AltinDurum{B::Nobet, D::HalkBankSekmeli, true, "nobet_halk.txt"},
                             AltinDurum{B::Nobet, D::KocBank, true, "nobet_kocbank.txt"},
                             AltinDurum{B::Nobet, D::VakifBank, true, "nobet_vakif.txt"},
                             AltinDurum{B::Nobet, D::ZiraatBankasi, true, "nobet_ziraat.txt"},
                             AltinDurum{B::DonerSermaye, D::VakifBank, true, "doner_vakif.txt"},
                             AltinDurum{B::DonerSermaye, D::IsBankasi, true, "doner_isbankasi.txt"},
                             AltinDurum{B::DonerSermaye, D::HalkBankSekmeli, true,
                                        "doner_halk.txt"}),
                         [](const ::testing::TestParamInfo<AltinDurum>& i) {
                             // Keeps the file name up to the first dot, so "maas_akbank.txt"
                             // becomes the case name "maas_akbank". Names must be unique and hold
                             // only letters, digits and underscores.
                             std::string ad = i.param.dosya;
                             return ad.substr(0, ad.find('.'));
                         });

// Returns the message of a thrown Hata, and lets any other exception through. When nothing is
// thrown, the marker text contains none of the pieces searched for, so each find check fails.
std::string hataMetni(const std::function<void()>& f) {
    try {
        f();
    } catch (const Hata& h) {
        return h.what();
    }
    return "(hata yok)";
}

// Builds a one-payee file for the January 2026 period with payment day "15".
BankaDosyasi tekKisi(BordroCesidi b, BankaDuzeni d, BankaAlicisi a) {
    return bankaDosyasiOlustur(d, baglam(b, donemOdemeTarihi(2026, 1, "15")), {a});
}

// Returns a fixed payee with only the amount varying. The short IBAN passes because not every
// layout writes that field.
BankaAlicisi kisi(double tutar) {
    return {"Ayşe", "Yılmaz", "1234567", "TR00", "11111111111", "42", tutar, {}};
}

TEST(TutarAlanlari, KesikTutarYerineHataVeyaGenisBicim) {
    // Ziraat: the 9-character amount keeps six integer digits; a larger amount takes the
    // layout's 18-character form (53-character line) instead of losing its leading digits.
    auto z = tekKisi(B::Maas, D::ZiraatBankasi, kisi(1234567.89));
    // 1234567.89 needs seven integer digits, so the line takes the wide amount field. Its parts
    // are 12 + 10 + 12 + 18 + 1 = 53 characters, then CRLF.
    EXPECT_EQ(z.icerik,
              "456AN7654321"
              "1234567   "
              "42          "
              "000000001234567.89"
              "M\r\n");
    auto z2 = tekKisi(B::Maas, D::ZiraatBankasi, kisi(999999.99));
    // 999999.99 still fits the 9-character field: 53 − 18 + 9 = 44 characters plus CRLF.
    EXPECT_EQ(z2.icerik.size(), 44u + 2u);

    // Fields without a wide form stop the file and name person, amount and field.
    struct Durum {
        BordroCesidi b;
        BankaDuzeni d;
        double tutar;
        const char* alan;
    };
    // Each amount is the first that overflows its field, for example 1000000.00 for the
    // 9-character field that holds 999999.99.
    for (const Durum& d : {Durum{B::EkDers, D::VakifBank, 1000000.00, "(9 karakter)"},
                           Durum{B::Nobet, D::VakifBank, 2500000.50, "(9 karakter)"},
                           Durum{B::EkDers, D::PamukBank, 100000000.00, "(11 karakter)"},
                           Durum{B::EkDers, D::YapiKredi, 1000000000.00, "(12 karakter)"},
                           Durum{B::Maas, D::Hsbc, 1e12, "(15 karakter)"}}) {
        // The message must name the person, the layout, the field width and the amount field
        // together.
        std::string m = hataMetni([&] { tekKisi(d.b, d.d, kisi(d.tutar)); });
        EXPECT_NE(m.find("Ayşe Yılmaz"), std::string::npos) << m;
        EXPECT_NE(m.find(duzenAdi(d.d)), std::string::npos) << m;
        EXPECT_NE(m.find(d.alan), std::string::npos) << m;
        EXPECT_NE(m.find("tutar alanına"), std::string::npos) << m;
    }
    // The refused amount is shown in Turkish money form, with dot thousands and a comma for the
    // decimals.
    EXPECT_NE(
        hataMetni([] { tekKisi(B::EkDers, D::VakifBank, kisi(1000000)); }).find("1.000.000,00 TL"),
        std::string::npos);
    // Just below the limit is written in full.
    EXPECT_NO_THROW(tekKisi(B::EkDers, D::VakifBank, kisi(999999.99)));

    // A deduction larger than the payment gives no negative line.
    std::string m = hataMetni([] { tekKisi(B::Maas, D::GarantiBankasi, kisi(-12.5)); });
    // A negative amount is refused with a message rather than written as a line.
    EXPECT_NE(m.find("Ayşe Yılmaz kişisine ödenecek tutar eksi"), std::string::npos) << m;
}

// Each amount is rounded to kuruş before summing: 0.333 becomes 33 twice, so the total is 66.
// Rounding the sum 0.666 would give 67.
TEST(TutarAlanlari, ToplamIkiHanedeAlinmisTutarlarinToplami) {
    BankaAlicisi a = kisi(0.333), b = kisi(0.333);
    auto f =
        bankaDosyasiOlustur(D::IsBankasi, baglam(B::Maas, donemOdemeTarihi(2026, 1, "15")), {a, b});
    EXPECT_EQ(f.toplamKurus, 66);
    // The total written in the file must show the same .66 as toplamKurus.
    EXPECT_NE(f.icerik.find("3000000000000000002000000000000.66\r\n"), std::string::npos);
    // 0.1 + 0.2 is slightly above 0.3 as a double, and it must still give exactly 30.
    EXPECT_EQ(kurusa(0.1 + 0.2), 30);
    EXPECT_EQ(kurusa(1234.5), 123450);
    // An exact half kuruş rounds away from zero, as the payroll prints it: never to even.
    for (auto [tutar, kurus] : {std::pair{0.125, 13}, {0.625, 63}, {1234.875, 123488}})
        EXPECT_EQ(kurusa(tutar), kurus) << tutar;
    // 1234.625 rounds up to 1234.63 both in the line, with its comma form, and in the total.
    auto y = bankaDosyasiOlustur(D::IsBankasi, baglam(B::Maas, donemOdemeTarihi(2026, 1, "15")),
                                 {kisi(1234.625)});
    EXPECT_NE(y.icerik.find(" 000000001234,63"), std::string::npos) << y.icerik;
    EXPECT_EQ(y.toplamKurus, 123463);
}

// Every text that is checked must fit code page 1254. The error names the owner, the field and the
// first character outside it.
TEST(KodSayfasi, Cp1254DisiKarakterKisiyiVeAlaniAdlandirir) {
    BankaAlicisi a = kisi(10);
    // ₺ is outside code page 1254, while the Turkish letters of the name are inside it.
    a.soyAdi = "Yılmaz₺";
    std::string m = hataMetni([&] { tekKisi(B::Maas, D::GarantiBankasi, a); });
    EXPECT_NE(m.find("Ayşe Yılmaz₺ kişisinin soyadı bilgisindeki \"₺\""), std::string::npos) << m;

    // Even a field the layout does not write is checked: the clerk's data is wrong.
    a = kisi(10);
    // € is in code page 1254 and Ω is not, so Ω is the character reported.
    a.iban = "TR€Ω";
    m = hataMetni([&] { tekKisi(B::Maas, D::AkBank, a); });
    EXPECT_NE(m.find("IBAN bilgisindeki \"Ω\""), std::string::npos) << m;

    auto g = baglam(B::Maas, donemOdemeTarihi(2026, 1, "15"));
    // The institution's own fields are checked too, even when the file has no payee.
    g.kurum.BorDiskAcik = "Maaş ödemesi ₺";
    m = hataMetni([&] { bankaDosyasiOlustur(D::Hsbc, g, {}); });
    EXPECT_NE(m.find("Kurumun açıklama bilgisindeki \"₺\""), std::string::npos) << m;

    // A TAB inside a name would move every later field of a tab layout.
    a = kisi(10);
    // Control characters are refused even on a layout that could otherwise write the name.
    a.adi = "Ay\tşe";
    m = hataMetni([&] { tekKisi(B::Maas, D::HalkBankSekmeli, a); });
    EXPECT_NE(m.find("denetim karakteri"), std::string::npos) << m;
}

// The salary, extra lesson and duty payrolls of the AkBank layout take the firm code, trimmed and
// cut to seven characters: "  ANK1234567 " becomes "ANK1234.Txt". Every other payroll and layout
// uses a fixed name per payroll kind.
TEST(DosyaAdlari, BordroVeBankayaGore) {
    struct Durum {
        BordroCesidi b;
        BankaDuzeni d;
        const char* firma;
        const char* ad;
    };
    for (const Durum& d : {
             Durum{B::Maas, D::AkBank, "  ANK1234567 ", "ANK1234.Txt"},
             Durum{B::Maas, D::AkBank, "AB", "AB.Txt"},
             Durum{B::EkDers, D::AkBank, "ANK1234567", "ANK1234.Txt"},
             Durum{B::Nobet, D::AkBank, "ANK1234567", "ANK1234.Txt"},
             Durum{B::DonerSermaye, D::AkBank, "ANK1234567", "DonSerUc.Txt"},
             Durum{B::FazlaMesai, D::AkBank, "ANK1234567", "EkDersUc.Txt"},
             Durum{B::EkOdeme, D::AkBank, "ANK1234567", "EkOdeme.Txt"},
             Durum{B::Maas, D::ZiraatBankasi, "", "Maaslar.Txt"},
             Durum{B::EkDers, D::HalkBankSekmeli, "", "EkDersUc.Txt"},
             Durum{B::Nobet, D::PamukBank, "", "NobetUcr.Txt"},
             Durum{B::DonerSermaye, D::Hsbc, "", "DonSerUc.Txt"},
             Durum{B::FazlaMesai, D::GarantiBankasi, "", "EkDersUc.Txt"},
             Durum{B::EkOdeme, D::IsBankasi, "", "EkOdeme.Txt"},
         })
        EXPECT_EQ(bankaDosyaAdi(d.b, d.d, d.firma), d.ad) << d.firma;
    // A code that would make a hidden file or leave the folder is refused.
    EXPECT_THROW(bankaDosyaAdi(B::Maas, D::AkBank, "   "), Hata);
    // Path parts are refused, so the file cannot land outside the chosen folder.
    EXPECT_THROW(bankaDosyaAdi(B::Maas, D::AkBank, "../../x"), Hata);
    EXPECT_THROW(bankaDosyaAdi(B::Maas, D::AkBank, ".."), Hata);
}

// Menu keys differ per payroll. The salary menu uses keys in the 200s, so key 6 is not found there
// but is found on the side payrolls.
TEST(BankaMenusu, AnahtarlarVeDuzenler) {
    EXPECT_EQ(bankaMenusu(B::Maas).size(), 11u);
    EXPECT_EQ(bankaBul(B::Maas, 206)->duzen, D::HalkBankSekmeli);
    EXPECT_EQ(bankaBul(B::Maas, 211)->baslik, "   ????  Bankası");
    EXPECT_FALSE(bankaBul(B::Maas, 6));
    EXPECT_EQ(bankaBul(B::EkDers, 6)->duzen, D::PamukBank);
    EXPECT_FALSE(bankaBul(B::EkDers, 11));
    EXPECT_FALSE(bankaBul(B::EkDers, 13));
    EXPECT_EQ(bankaBul(B::Nobet, 6)->duzen, D::PamukBank);
    EXPECT_EQ(bankaBul(B::Nobet, 13)->duzen, D::HalkBankSekmeli);
    EXPECT_EQ(bankaBul(B::DonerSermaye, 6)->baslik, "   Halk Bankası");
    EXPECT_EQ(bankaBul(B::DonerSermaye, 11)->duzen, D::AdsizBankaSekmeli);
    EXPECT_EQ(bankaBul(B::FazlaMesai, 9)->baslik, "   Ziraat Bank");
    EXPECT_EQ(bankaBul(B::Maas, 209)->baslik, "   Ziraat Bankası");
    // Only the doner sermaye payroll asks for a second account.
    EXPECT_TRUE(yaziciFarklari(B::DonerSermaye).ikinciHesapSecilir);
    EXPECT_FALSE(yaziciFarklari(B::Maas).ikinciHesapSecilir);
}

// The text is day.month.year. Day and month get leading zeros and blanks are trimmed. An
// impossible date, a two-digit year and an empty text are refused.
TEST(OdemeTarihi, EkDersTarihiGunAyYil) {
    auto t = odemeTarihiMetinden("1.2.2005");
    EXPECT_EQ(t.yil + t.ay + t.gun, "20050201");
    t = odemeTarihiMetinden(" 15.05.2012 ");
    EXPECT_EQ(t.yil + t.ay + t.gun, "20120515");
    EXPECT_THROW(odemeTarihiMetinden("31.02.2012"), Hata);
    EXPECT_THROW(odemeTarihiMetinden("15.05.12"), Hata);
    EXPECT_THROW(odemeTarihiMetinden(""), Hata);
}

}  // namespace
