// What a bank file refuses before any money moves: an IBAN that cannot be right, a person
// whose figures cannot be right, a negative net (never dropped silently); and who may read
// the file afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "bankfiles/Iban.h"
#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;
using namespace qx;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

// Builds the fixed context that the layout test passes to bankaDosyasiOlustur. The payment date
// comes from donemOdemeTarihi(2026, 1, "15"), and today is pinned to 9 January 2026, so the output
// never depends on the clock.
BankaDosyasiBaglami baglam() {
    BankaDosyasiBaglami g;
    g.kurum = {"Fen Lisesi", "ANK1234567", "456", "7654321", "Maaş"};
    g.odeme = donemOdemeTarihi(2026, 1, "15");
    g.bugun = Tarih{2026, 1, 9};
    return g;
}

// Builds a throwaway institution on disk. Bordro holds a BnSnEdOn.DB row whose KlasorAdi is "Okul"
// with one bank, and Bordro/Okul holds an empty 2026 personnel table. The destructor removes the
// whole tree.
struct GeciciKurum {
    fs::path kok, bordro, kurum;
    GeciciKurum() {
        // The process id and the test name keep concurrent runs and separate tests apart.
        // remove_all first clears anything left by an earlier run that died before its destructor.
        kok = fs::temp_directory_path() /
              ("qxodeme-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok);
        bordro = kok / "Bordro";
        kurum = bordro / "Okul";
        fs::create_directories(kurum);
        Depo b(bordro);
        b.olustur(BnSnEdOnTablosu());
        // This row is what kurumSatiriOku(b, "Okul") finds in yaz. Without it, the bank file has
        // no institution to read.
        Imlec c(b, "BnSnEdOn.DB");
        c.ekle();
        c.yaz("KlasorAdi", "Okul");
        c.yaz("BankaSayisi", 1);
        c.kaydet();
        Depo d(kurum);
        d.olustur(PersonelTablosu(), PersonelDosyaAdi(2026));
    }
    ~GeciciKurum() { fs::remove_all(kok); }
    // Appends one personnel row by copying every field of the map. kaydet commits it, so the row
    // is stored before yaz opens its own Depo on the same folder.
    void kisi(const HaritaSatir& s) {
        Depo d(kurum);
        Imlec p(d, PersonelDosyaAdi(2026));
        p.ekle();
        for (const auto& [ad, deger] : s.alanlar()) p.yaz(ad, deger);
        p.kaydet();
    }
    // A ceiling of 0 means none is applied, as the first case of the figures test relies on. kip
    // chooses which net field is paid and checked.
    MaasBankaSonucu yaz(double tavan = 0, MaasBordroKipi kip = MaasBordroKipi::Aylik) {
        Depo b(bordro), d(kurum);
        MaasBankaSecenekleri s;
        s.yil = 2026;
        s.ay = 1;
        s.kip = kip;
        s.netTavani = tavan;
        return maasBankaDosyasiHazirla(d, kurumSatiriOku(b, "Okul"), 204, s, {}, Tarih{2026, 1, 9});
    }
};

// A row meant to pass every check except the one a test spoils: status "Evet", 30 days and two
// children. The surname is always "Er", so messages show the person as "<adi> Er".
HaritaSatir kisi(int kodu, const char* adi, double net) {
    return {{"SiraNo", kodu}, {"PerKodu", kodu}, {"Ay", 1},       {"Yil", 2026},
            {"Durum", "Evet"}, {"Adi", adi},     {"SoyAdi", "Er"}, {"BankaNo", "12345"},
            {"CalGun", 30},    {"CocukSay", 2},  {"NetMaasi", net}};
}

}  // namespace

// Each case is either accepted (hata is null) or refused with a message containing that word.
// Changing only the last digit, or only the check digits, both fail mod 97.
TEST(Iban, Mod97AndTheTurkishForm) {
    struct {
        const char* iban;
        const char* hata;  // a word of the reason; nullptr: accepted
    } const durumlar[] = {
        {"TR330006100519786457841326", nullptr},
        {"tr33 0006 1005 1978 6457 8413 26", nullptr},  // as people write it
        {"", "boş"},
        {"   ", "boş"},
        {"DE89370400440532013000", "Türkiye"},  // a valid IBAN of another country
        {"TR330006100519786457841327", "mod 97"},
        {"TR340006100519786457841326", "mod 97"},
        {"TR3300061005197864578413", "26 karakter"},
        {"TR33000610051978645784132X", "rakam"},
    };
    for (const auto& d : durumlar) {
        const auto h = ibanHatasi(d.iban);
        if (!d.hata) {
            EXPECT_FALSE(h) << d.iban << ": " << *h;
        } else {
            ASSERT_TRUE(h) << d.iban;
            EXPECT_NE(h->find(d.hata), std::string::npos) << d.iban << ": " << *h;
        }
    }
}

// AdsizBankaSekmeli pays by IBAN, so a bad checksum stops the file, and the message carries both
// first name and surname.
TEST(Iban, ALayoutPayingByIbanRefusesAWrongOneNamingThePerson) {
    BankaAlicisi a{"Ayşe", "Kaya", "555", "TR330006100519786457841327", "1", "", 100, {}};
    auto yaz = [&](BankaDuzeni d) { bankaDosyasiOlustur(d, baglam(), {a}); };
    EXPECT_THAT([&] { yaz(BankaDuzeni::AdsizBankaSekmeli); },
                ThrowsMessage<Hata>(AllOf(HasSubstr("Ayşe Kaya"), HasSubstr("mod 97"))));
    // An empty IBAN gives its own message rather than a checksum failure.
    a.iban = "";
    EXPECT_THAT([&] { yaz(BankaDuzeni::AdsizBankaSekmeli); },
                ThrowsMessage<Hata>(HasSubstr("IBAN boş")));
    // A layout paying by account number does not need one.
    EXPECT_NO_THROW(yaz(BankaDuzeni::FinansBank));
}

TEST(OdemeGuvenligi, ImplausibleFiguresAndANegativeNetStopTheFileNamingThePerson) {
    {
        // Each block gets a fresh institution. Ali is valid, so the throw shows that one bad row
        // stops the whole file.
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        auto z = kisi(2, "Zeki", 1000);
        // A negative day count is refused, and the message names the CalGun field.
        z.yaz("CalGun", Deger(-3));
        k.kisi(z);
        EXPECT_THAT([&] { k.yaz(); },
                    ThrowsMessage<Hata>(AllOf(HasSubstr("Zeki Er"), HasSubstr("CalGun"))));
    }
    {
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        // A negative net throws instead of the person being left out of the file.
        k.kisi(kisi(2, "Veli", -50));
        EXPECT_THAT([&] { k.yaz(); },
                    ThrowsMessage<Hata>(AllOf(HasSubstr("Veli Er"), HasSubstr("sıfırdan küçük"))));
    }
    {
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        k.kisi(kisi(2, "Can", 700000));
        EXPECT_EQ(k.yaz().dosya.kayitSayisi, 2u);  // no ceiling given
        // 700000 is above the 660600 ceiling, so Can is refused and the message names the field
        // checked.
        EXPECT_THAT([&] { k.yaz(660600); },
                    ThrowsMessage<Hata>(AllOf(HasSubstr("Can Er"), HasSubstr("tavan"),
                                              HasSubstr("(NetMaasi)"))));
    }
    {
        // A difference file pays FarkNetUcr; the message names that field, not NetMaasi.
        GeciciKurum k;
        // NetMaasi is 0 here, so only FarkNetUcr (700000) can exceed the ceiling in Fark mode.
        HaritaSatir z = kisi(1, "Can", 0);
        z.yaz("FarkNetUcr", Deger(700000));
        k.kisi(z);
        EXPECT_THAT([&] { k.yaz(660600, MaasBordroKipi::Fark); },
                    ThrowsMessage<Hata>(AllOf(HasSubstr("Can Er"), HasSubstr("(FarkNetUcr)"))));
    }
}

TEST(OdemeGuvenligi, ABankFileIsTheOwnersAlone) {
    GeciciKurum k;
    // Under umask 0022 a new file would normally get 0644. Forcing it shows that
    // bankaDosyasiKaydet narrows the mode itself. The old mask is restored at once.
    const mode_t eski = ::umask(0022);
    const fs::path yol = bankaDosyasiKaydet(k.kok, "Maaslar.Txt", "x\r\n");
    ::umask(eski);
    struct stat st {};
    ASSERT_EQ(::stat(yol.c_str(), &st), 0);
    // Only the permission bits are compared: owner read and write, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
