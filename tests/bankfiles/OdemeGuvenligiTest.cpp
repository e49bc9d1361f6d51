// What a bank file refuses before any money moves: an IBAN that cannot be right, a person
// whose figures cannot be right, a negative net (never dropped silently); and who may read
// the file afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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

namespace {

std::string hataMetni(const std::function<void()>& f) {
    try {
        f();
    } catch (const Hata& h) {
        return h.what();
    }
    return "(hata yok)";
}

BankaDosyasiBaglami baglam() {
    BankaDosyasiBaglami g;
    g.kurum = {"Fen Lisesi", "ANK1234567", "456", "7654321", "Maaş"};
    g.odeme = donemOdemeTarihi(2026, 1, "15");
    g.bugun = Tarih{2026, 1, 9};
    return g;
}

struct GeciciKurum {
    fs::path kok, bordro, kurum;
    GeciciKurum() {
        kok = fs::temp_directory_path() /
              ("qxodeme-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(kok);
        bordro = kok / "Bordro";
        kurum = bordro / "Okul";
        fs::create_directories(kurum);
        Depo b(bordro);
        b.olustur(BnSnEdOnTablosu());
        Imlec c(b, "BnSnEdOn.DB");
        c.ekle();
        c.yaz("KlasorAdi", "Okul");
        c.yaz("BankaSayisi", 1);
        c.kaydet();
        Depo d(kurum);
        d.olustur(PersonelTablosu(), PersonelDosyaAdi(2026));
    }
    ~GeciciKurum() { fs::remove_all(kok); }
    void kisi(const HaritaSatir& s) {
        Depo d(kurum);
        Imlec p(d, PersonelDosyaAdi(2026));
        p.ekle();
        for (const auto& [ad, deger] : s.alanlar()) p.yaz(ad, deger);
        p.kaydet();
    }
    MaasBankaSonucu yaz(double tavan = 0) {
        Depo b(bordro), d(kurum);
        MaasBankaSecenekleri s;
        s.yil = 2026;
        s.ay = 1;
        s.netTavani = tavan;
        return maasBankaDosyasiHazirla(d, kurumSatiriOku(b, "Okul"), 204, s, {}, Tarih{2026, 1, 9});
    }
};

HaritaSatir kisi(int kodu, const char* adi, double net) {
    return {{"SiraNo", kodu}, {"PerKodu", kodu}, {"Ay", 1},       {"Yil", 2026},
            {"Durum", "Evet"}, {"Adi", adi},     {"SoyAdi", "Er"}, {"BankaNo", "12345"},
            {"CalGun", 30},    {"CocukSay", 2},  {"NetMaasi", net}};
}

}  // namespace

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

TEST(Iban, ALayoutPayingByIbanRefusesAWrongOneNamingThePerson) {
    BankaAlicisi a{"Ayşe", "Kaya", "555", "TR330006100519786457841327", "1", "", 100, {}};
    const std::string m =
        hataMetni([&] { bankaDosyasiOlustur(BankaDuzeni::AdsizBankaSekmeli, baglam(), {a}); });
    EXPECT_NE(m.find("Ayşe Kaya"), std::string::npos) << m;
    EXPECT_NE(m.find("mod 97"), std::string::npos) << m;
    a.iban = "";
    EXPECT_NE(hataMetni([&] {
                  bankaDosyasiOlustur(BankaDuzeni::AdsizBankaSekmeli, baglam(), {a});
              }).find("IBAN boş"),
              std::string::npos);
    // A layout paying by account number does not need one.
    EXPECT_NO_THROW(bankaDosyasiOlustur(BankaDuzeni::FinansBank, baglam(), {a}));
}

TEST(OdemeGuvenligi, ImplausibleFiguresAndANegativeNetStopTheFileNamingThePerson) {
    {
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        auto z = kisi(2, "Zeki", 1000);
        z.yaz("CalGun", Deger(-3));
        k.kisi(z);
        const std::string m = hataMetni([&] { k.yaz(); });
        EXPECT_NE(m.find("Zeki Er"), std::string::npos) << m;
        EXPECT_NE(m.find("CalGun"), std::string::npos) << m;
    }
    {
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        k.kisi(kisi(2, "Veli", -50));
        const std::string m = hataMetni([&] { k.yaz(); });
        EXPECT_NE(m.find("Veli Er"), std::string::npos) << m;
        EXPECT_NE(m.find("sıfırdan küçük"), std::string::npos) << m;
    }
    {
        GeciciKurum k;
        k.kisi(kisi(1, "Ali", 1000));
        k.kisi(kisi(2, "Can", 700000));
        EXPECT_EQ(k.yaz().dosya.kayitSayisi, 2u);  // no ceiling given
        const std::string m = hataMetni([&] { k.yaz(660600); });
        EXPECT_NE(m.find("Can Er"), std::string::npos) << m;
        EXPECT_NE(m.find("tavan"), std::string::npos) << m;
    }
}

TEST(OdemeGuvenligi, ABankFileIsTheOwnersAlone) {
    GeciciKurum k;
    const mode_t eski = ::umask(0022);
    const fs::path yol = bankaDosyasiKaydet(k.kok, "Maaslar.Txt", "x\r\n");
    ::umask(eski);
    struct stat st {};
    ASSERT_EQ(::stat(yol.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
