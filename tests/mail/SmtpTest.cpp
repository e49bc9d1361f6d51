// The SMTP client and the pay e-mail run against a real SMTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <sodium.h>

#include "../ortak/DemoDonemi.h"
#include "YerelSunucular.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "mail/EPosta.h"
#include "mail/MaasEPostasi.h"
#include "mail/SmtpIstemcisi.h"
#include "payroll/MaasBordrosu.h"
#include "payroll/MaasGosterimi.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace {

namespace fs = std::filesystem;

// Decodes standard base64 after dropping CR and LF, so line-wrapped bodies decode as one block;
// bad input returns a marker that no expected value equals.
std::string base64Coz(std::string metin) {
    std::string s;
    for (char c : metin)
        if (c != '\r' && c != '\n') s += c;
    // The buffer is as long as the input, which is more than any decoded result needs; it is
    // shrunk to n afterwards.
    std::string r(s.size(), '\0');
    size_t n = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(r.data()), r.size(), s.data(), s.size(), nullptr,
                          &n, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return "<çözülemedi>";
    r.resize(n);
    return r;
}

// Header value of a received message, encoded words decoded.
std::string baslik(const std::string& ileti, const std::string& ad) {
    // The name is matched only after a CRLF, so the value starts ad.size() + 4 characters past the
    // match (CRLF, colon and space).
    const auto k = ileti.find("\r\n" + ad + ": ");
    if (k == std::string::npos) return {};
    std::string deger;
    std::size_t i = k + ad.size() + 4;
    // Continuation lines start with a space; each is appended without its CRLF and leading space
    // until a line does not start with a space.
    for (;;) {
        const auto son = ileti.find("\r\n", i);
        deger += ileti.substr(i, son - i);
        if (ileti[son + 2] != ' ') break;
        i = son + 3;
    }
    std::string r;
    std::size_t p = 0;
    // Each =?UTF-8?B?...?= word is replaced by its decoded text; plain text around it is kept.
    while (p < deger.size()) {
        const auto b = deger.find("=?UTF-8?B?", p);
        if (b == std::string::npos) {
            r += deger.substr(p);
            break;
        }
        const auto e = deger.find("?=", b + 10);
        r += base64Coz(deger.substr(b + 10, e - b - 10));
        p = e + 2;
    }
    return r;
}

// The body starts after the first blank line, and all of it is decoded as base64, which suits
// single-part messages.
std::string govde(const std::string& ileti) { return base64Coz(ileti.substr(ileti.find("\r\n\r\n") + 4)); }

// The amount the page shows as this month's net.
std::string postadakiNet(const std::string& sayfa) {
    const std::string hucre = "color=\"#800000\"><b>";
    // The search for the coloured cell starts at the net label, so an earlier cell with the same
    // colour is skipped; the result is the text up to the next </b>.
    const auto k = sayfa.find(hucre, sayfa.find("Bu Ayki Net Aylık Maaşınız"));
    if (k == std::string::npos) return "<yok>";
    return sayfa.substr(k + hucre.size(), sayfa.find("</b>", k) - k - hucre.size());
}

// Only builds the path; SmtpSunucusu and the eml test create and clear the folder themselves.
fs::path gecici(const std::string& ad) {
    return fs::temp_directory_path() / ("qx-mail-" + std::to_string(::getpid()) + "-" + ad);
}

// Points the client at the loopback server with that server's certificate file as the trusted CA;
// the password is a fixed string that the tests look for in error text.
qx::SmtpAyarlari ayarlar(const qxtest::SmtpSunucusu& s) {
    qx::SmtpAyarlari a;
    a.sunucu = "127.0.0.1";
    a.port = s.port();
    a.kullanici = "kurum@example.org";
    a.sifre = "gizli-parola";
    a.caDosyasi = s.sertifika();
    return a;
}

// Subject and body hold non-ASCII text, so both header encoding and body encoding are exercised;
// fixed tarih and mesajKimligi keep ePostaMetni's output stable.
qx::EPosta ornekIleti() {
    qx::EPosta e;
    e.kimden = "kurum@example.org";
    e.kime = "ayse.kaya@example.org";
    e.konu = "Aralık Ayı Maaş Bilgileriniz...";
    e.govde = "<p>Şükrü Öztürk</p>";
    e.tarih = 1797000000;
    e.mesajKimligi = "test-1@example.org";
    return e;
}

TEST(Smtp, StartTlsUzerindenGirisYapipIletiyiOlduguGibiGonderir) {
    // true asks the script for STARTTLS; the script logs each command with tls=0 or tls=1 in
    // komutlar.txt, which the final check reads.
    qxtest::SmtpSunucusu sunucu(gecici("tls"), true);
    // A port of 0 means the script never wrote its port file; the message names the package
    // needed.
    ASSERT_GT(sunucu.port(), 0) << "python3-aiosmtpd ile SMTP sunucusu başlatılamadı";
    const qx::EPosta e = ornekIleti();
    const std::string metin = qx::ePostaMetni(e);
    qx::smtpGonder(ayarlar(sunucu), e.kimden, e.kime, metin);

    const auto iletiler = sunucu.iletiler();
    ASSERT_EQ(iletiler.size(), 1u);
    // The server must receive exactly the bytes ePostaMetni produced.
    EXPECT_EQ(iletiler[0], metin);
    EXPECT_EQ(baslik(iletiler[0], "Subject"), "Aralık Ayı Maaş Bilgileriniz...");
    EXPECT_NE(iletiler[0].find("Content-Type: text/html; charset=UTF-8\r\n"), std::string::npos);
    // The body is decoded from base64 and must give back the original UTF-8 text.
    EXPECT_EQ(govde(iletiler[0]), "<p>Şükrü Öztürk</p>");
    // The login and the message travel only after STARTTLS.
    EXPECT_EQ(sunucu.komutlar(),
              "EHLO tls=0\nSTARTTLS\nEHLO tls=1\nAUTH LOGIN tls=1\nMAIL kurum@example.org\n"
              "RCPT ayse.kaya@example.org\nDATA ayse.kaya@example.org tls=1\n");
}

// Against a server without TLS, the client must fail with an error naming STARTTLS that does not
// contain the password.
TEST(Smtp, StartTlsSunmayanSunucuyaParolaGitmez) {
    qxtest::SmtpSunucusu sunucu(gecici("duz"), false);
    ASSERT_GT(sunucu.port(), 0);
    const qx::EPosta e = ornekIleti();
    try {
        qx::smtpGonder(ayarlar(sunucu), e.kimden, e.kime, qx::ePostaMetni(e));
        FAIL() << "şifresiz sunucu kabul edildi";
    } catch (const qx::Hata& h) {
        EXPECT_NE(std::string(h.what()).find("STARTTLS"), std::string::npos) << h.what();
        EXPECT_EQ(std::string(h.what()).find("gizli-parola"), std::string::npos);
    }
    const std::string k = sunucu.komutlar();
    // Neither AUTH nor MAIL may reach the plain server.
    EXPECT_EQ(k.find("AUTH"), std::string::npos) << k;
    EXPECT_EQ(k.find("MAIL"), std::string::npos) << k;
    EXPECT_TRUE(sunucu.iletiler().empty());
}

TEST(Smtp, YanlisParolaVeGuvenilmeyenSertifikaReddedilir) {
    qxtest::SmtpSunucusu sunucu(gecici("ret"), true);
    ASSERT_GT(sunucu.port(), 0);
    const qx::EPosta e = ornekIleti();
    qx::SmtpAyarlari a = ayarlar(sunucu);
    a.sifre = "yanlis";
    // Times the rejected login; the failure must come back within five seconds.
    const auto bas = std::chrono::steady_clock::now();
    EXPECT_THROW(qx::smtpGonder(a, e.kimden, e.kime, qx::ePostaMetni(e)), qx::Hata);
    // Without the throw-away certificate among the trusted ones, nothing is sent either.
    EXPECT_LT(std::chrono::steady_clock::now() - bas, std::chrono::seconds(5));
    a = ayarlar(sunucu);
    // Clearing caDosyasi leaves the server certificate untrusted, so the handshake fails.
    a.caDosyasi.clear();
    EXPECT_THROW(qx::smtpGonder(a, e.kimden, e.kime, qx::ePostaMetni(e)), qx::Hata);
    EXPECT_TRUE(sunucu.iletiler().empty());
    // The login line followed by MAIL is absent, so no message got past authentication in either
    // attempt.
    EXPECT_EQ(sunucu.komutlar().find("AUTH LOGIN tls=1\nMAIL"), std::string::npos);
}

TEST(Smtp, SunucuMetniVeAdresDenetimi) {
    qx::SmtpAyarlari a;
    // sunucuCoz splits the host from an optional port and uses 587 when no port is given; the loop
    // below shows empty hosts, port 0, ports over 65535, non-digits, a scheme and spaces rejected.
    qx::sunucuCoz("mail.example.org", a);
    EXPECT_EQ(a.sunucu, "mail.example.org");
    EXPECT_EQ(a.port, 587);
    qx::sunucuCoz("127.0.0.1:2525", a);
    EXPECT_EQ(a.port, 2525);
    for (const char* kotu : {"", ":25", "mail.example.org:0", "mail.example.org:70000", "smtp://x",
                             "a b", "mail.example.org:2x"})
        EXPECT_THROW(qx::sunucuCoz(kotu, a), qx::Hata) << kotu;
    EXPECT_TRUE(qx::ePostaAdresiGecerliMi("ali.veli@example.org"));
    // Rejected: empty, missing local part or domain, two @ signs, a space, CRLF, angle brackets,
    // and a domain without a dot.
    for (const char* kotu : {"", "ali", "ali@", "@example.org", "a@b@example.org", "ali veli@example.org",
                             "ali@example.org\r\nBcc: x@example.org", "<ali@example.org>", "ali@org"})
        EXPECT_FALSE(qx::ePostaAdresiGecerliMi(kotu)) << kotu;
    qx::EPosta e = ornekIleti();
    e.kime = "x@example.org\r\nBcc: y@example.org";
    // An address carrying CRLF and a Bcc line would add a header, so ePostaMetni throws instead.
    EXPECT_THROW(qx::ePostaMetni(e), qx::Hata);
}

// Ten persons of the demo, two of them without pay this month.
class MaasEPostaCalismasi : public ::testing::Test {
  protected:
    MaasEPostaCalismasi() : demo_("qx-mail") {
        qx::Depo& veri = demo_.kabuk->veri();
        const std::string tablo = perTablo();
        qx::Imlec c(veri, tablo, qx::maasBordrosuFiltresi(false), "SiraNo, PerKodu");
        // The loop stops early if fewer than ten rows exist; each row is saved before the cursor
        // moves on.
        for (int i = 0; i < 10 && !c.eof(); ++i, c.sonraki()) {
            kisiler_.push_back(c.tamsayi("PerKodu"));
            c.duzenle();
            c.yaz("EMailAdresi", "kisi" + std::to_string(i + 1) + "@example.org");
            if (i == 3 || i == 6) c.yaz("CalGun", 0);
            c.kaydet();
        }
    }
    std::string perTablo() const { return demo_.kabuk->donem()->PerTabloAdi; }
    // Options for the demo month, limited to the persons in kisiler_, with g as the send function.
    qx::MaasEPostaSecenekleri secenekler(qx::EPostaGondericisi g) {
        qx::MaasEPostaSecenekleri s;
        s.ay = qx::kDemoAyi;
        s.yil = qx::kDemoYili;
        s.perTablo = perTablo();
        s.filtre = qx::maasBordrosuFiltresi(false);
        s.kimden = "kurum@example.org";
        s.gonder = std::move(g);
        s.yalnizKisiler = kisiler_;
        return s;
    }
    qxtest::DemoDonemi demo_;
    std::vector<int64_t> kisiler_;
};

TEST_F(MaasEPostaCalismasi, NetiOlmayanlarAtlanirSekizIletiDogruKonuVeGovdeyleGider) {
    qxtest::SmtpSunucusu sunucu(gecici("bordro"), true);
    ASSERT_GT(sunucu.port(), 0);
    std::vector<std::string> etiketler;
    auto s = secenekler(qx::smtpGondericisi(ayarlar(sunucu)));
    // ilerleme runs once per person, skipped ones included, so ten labels are expected for eight
    // messages.
    s.ilerleme = [&](int i, int n, const qx::EPostaKisiSonucu&) {
        etiketler.push_back(qx::ePostaIlerlemeMetni(i, n));
    };
    const qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(demo_.kabuk->veri(), demo_.kabuk->parametreler(), s);
    EXPECT_EQ(o.kisiSayisi, 10);
    EXPECT_EQ(o.gonderilen, 8);
    EXPECT_EQ(o.netSifir, 2);
    EXPECT_EQ(o.basarisiz, 0);
    EXPECT_EQ(o.sonMesaj(), qx::kEPostaTamam);
    ASSERT_EQ(etiketler.size(), 10u);
    // The last label comes from i 10 and n 10.
    EXPECT_EQ(etiketler.back(), "10.   E-Posta Gitti.   0   Adet Kaldı.");

    const auto iletiler = sunucu.iletiler();
    ASSERT_EQ(iletiler.size(), 8u);
    // Each person's message carries that person's own figures.
    qx::Hesapla motor(demo_.kabuk->parametreler());
    qx::gosterimMotoruHazirla(motor, qx::kDemoAyi, qx::kDemoYili);
    std::size_t k = 0;
    // o.kisiler is in sending order, so the k-th sent person matches the k-th stored message.
    for (const qx::EPostaKisiSonucu& kisi : o.kisiler) {
        if (kisi.durum != qx::EPostaDurumu::Gonderildi) {
            EXPECT_EQ(kisi.durum, qx::EPostaDurumu::NetSifir) << kisi.adSoyad;
            continue;
        }
        const std::string& ileti = iletiler[k++];
        qx::Imlec per(demo_.kabuk->veri(), perTablo(), "(PerKodu= " + std::to_string(kisi.perKodu) + ")");
        motor.MaasHesapla(per);
        EXPECT_EQ(baslik(ileti, "Subject"), "Aralık Ayı Maaş Bilgileriniz...");
        EXPECT_EQ(baslik(ileti, "To"), "<" + per.metin("EMailAdresi") + ">");
        const std::string g = govde(ileti);
        EXPECT_NE(g.find(per.metin("Adi") + " " + per.metin("SoyAdi")), std::string::npos);
        const std::string tc = per.metin("TcKimNo");
        EXPECT_EQ(g.find(tc), std::string::npos) << "kimlik numarası açık yazılmış";
        EXPECT_NE(g.find("*******" + tc.substr(7)), std::string::npos);
        EXPECT_NE(g.find("Bu Ayki Net Aylık Maaşınız :</b></font></td>\n<td width=\"237\" height=\"19\" "
                         "bgcolor=\"#FFFF99\"><font face=\"Arial\" size=\"2\" color=\"#800000\"><b>" +
                         qx::TutarYaz("###,###,###,##0.00", "-", motor.Sonuc.NetMaas) + "</b>"),
                  std::string::npos)
            << kisi.adSoyad;
    }
}

// Asks for a stop once three messages have gone out.
TEST_F(MaasEPostaCalismasi, UcuncuIletidenSonraDurdurulursaBaskasiGitmez) {
    qxtest::SmtpSunucusu sunucu(gecici("dur"), true);
    ASSERT_GT(sunucu.port(), 0);
    int giden = 0;
    auto s = secenekler(qx::smtpGondericisi(ayarlar(sunucu)));
    s.ilerleme = [&](int, int, const qx::EPostaKisiSonucu& k) {
        if (k.durum == qx::EPostaDurumu::Gonderildi) ++giden;
    };
    // After the third success durdurulduMu returns true; no later message goes out, yet every
    // person still gets a result entry.
    s.durdurulduMu = [&] { return giden >= 3; };
    const qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(demo_.kabuk->veri(), demo_.kabuk->parametreler(), s);
    EXPECT_TRUE(o.durduruldu);
    EXPECT_EQ(o.gonderilen, 3);
    EXPECT_EQ(o.kisiler.size(), 10u);  // the list is still walked to its end
    EXPECT_EQ(sunucu.iletiler().size(), 3u);
    EXPECT_EQ(o.sonMesaj(), qx::kEPostaIptal);
}

TEST_F(MaasEPostaCalismasi, DenemeKlasoreYazarAdresiOlmayaniVeHatayiSayar) {
    {
        qx::Imlec c(demo_.kabuk->veri(), perTablo(), "(PerKodu= " + std::to_string(kisiler_[0]) + ")");
        c.duzenle();
        // Clearing the first person's address makes that person count under adresYok and get no
        // file.
        c.yaz("EMailAdresi", "");
        c.kaydet();
    }
    const fs::path klasor = gecici("eml");
    fs::remove_all(klasor);
    fs::create_directories(klasor);
    qx::EPostaGondericisi eml = qx::emlGondericisi(klasor);
    int n = 0;
    // The fifth message fails on its way: it is counted, and the run goes on.
    auto s = secenekler([&](const qx::EPosta& e, const std::string& m) {
        if (++n == 5) throw qx::Hata("bağlantı koptu");
        eml(e, m);
    });
    // Ten persons minus one with no address and two with zero net leave seven sends; the fifth
    // call throws, so six are sent and six files are written.
    const qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(demo_.kabuk->veri(), demo_.kabuk->parametreler(), s);
    EXPECT_EQ(o.adresYok, 1);
    EXPECT_EQ(o.netSifir, 2);
    EXPECT_EQ(o.basarisiz, 1);
    EXPECT_EQ(o.gonderilen, 6);
    EXPECT_NE(o.sonMesaj().find("Gönderilemeyen: 1"), std::string::npos);
    std::size_t dosya = 0;
    // Every file in the folder must be an .eml with the expected subject.
    for (const auto& g : fs::directory_iterator(klasor)) {
        ++dosya;
        EXPECT_EQ(g.path().extension(), ".eml");
        EXPECT_EQ(baslik(qxtest::dosyaOku(g.path()), "Subject"), "Aralık Ayı Maaş Bilgileriniz...");
    }
    EXPECT_EQ(dosya, 6u);
    fs::remove_all(klasor);
}

TEST_F(MaasEPostaCalismasi, NetDigerOdemelerinKullandigiIstisnayiDusuler) {
    // Extra lessons of the month used the whole minimum-wage exemption: the salary gets
    // none of it, as in the payroll and the pay slip view.
    const int64_t kod = kisiler_[0];
    // The net before the exemption use is taken from MaasGosterici, the same path the payroll view
    // uses.
    const double oncekiNet = [&] {
        qx::MaasGosterici g(demo_.kabuk->veri(), demo_.kabuk->parametreler(), qx::kDemoAyi, qx::kDemoYili,
                            perTablo(), "");
        EXPECT_TRUE(g.perKodunaGit(kod));
        return g.sonuc().NetMaas;
    }();
    {
        qx::KesintiYazici y(demo_.kabuk->veri());
        // Records an EkDers exemption use for this person in the demo month, which lowers the
        // salary's share.
        qx::IstisnaKullaniminiYaz(y, kod, qx::kDemoYili, qx::kDemoAyi, qx::IstisnaOdemesi::EkDers,
                                  {100000.0, 10000.0});
    }
    qx::MaasGosterici g(demo_.kabuk->veri(), demo_.kabuk->parametreler(), qx::kDemoAyi, qx::kDemoYili,
                        perTablo(), "");
    ASSERT_TRUE(g.perKodunaGit(kod));
    const double net = g.sonuc().NetMaas;
    ASSERT_LT(net, oncekiNet);  // the exemption mattered for this person

    std::vector<std::string> govdeler;
    auto s = secenekler([&](const qx::EPosta& e, const std::string&) { govdeler.push_back(e.govde); });
    s.yalnizKisiler = {kod};
    const qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(demo_.kabuk->veri(), demo_.kabuk->parametreler(), s);
    ASSERT_EQ(o.gonderilen, 1);
    ASSERT_EQ(govdeler.size(), 1u);
    // The mailed net must equal the lower net shown by MaasGosterici, not the earlier one.
    EXPECT_EQ(postadakiNet(govdeler[0]), qx::TutarYaz("###,###,###,##0.00", "-", net));
}

TEST_F(MaasEPostaCalismasi, NetBordroEkranininSecenekleriyleHesaplanir) {
    // The payroll was run without taking the union dues off the tax base.
    qx::MaasBordrosuSecenekleri bordro;
    bordro.sendikaVergidenDus = false;
    auto net = [&](const qx::MaasBordrosuSecenekleri& b, int64_t kod) {
        qx::Hesapla motor(demo_.kabuk->parametreler());
        qx::gosterimMotoruHazirla(motor, qx::kDemoAyi, qx::kDemoYili);
        qx::BordroSecenekleriniUygula(motor, b);
        qx::Imlec per(demo_.kabuk->veri(), perTablo(), "(PerKodu= " + std::to_string(kod) + ")");
        motor.MaasHesapla(per);
        return motor.Sonuc.NetMaas;
    };
    int64_t kod = 0;
    // Picks a person whose net differs with sendikaVergidenDus false and whose default net is
    // positive; the last match in kisiler_ wins, and net({}, k) uses default options.
    for (int64_t k : kisiler_)
        if (net(bordro, k) != net({}, k) && net({}, k) > 0) kod = k;
    ASSERT_NE(kod, 0) << "no union member among the persons";

    std::vector<std::string> govdeler;
    auto s = secenekler([&](const qx::EPosta& e, const std::string&) { govdeler.push_back(e.govde); });
    s.yalnizKisiler = {kod};
    // s.bordro carries the payroll options into the run, so the mailed net equals net(bordro,
    // kod).
    s.bordro = bordro;
    qx::maasEPostalariniGonder(demo_.kabuk->veri(), demo_.kabuk->parametreler(), s);
    ASSERT_EQ(govdeler.size(), 1u);
    EXPECT_EQ(postadakiNet(govdeler[0]), qx::TutarYaz("###,###,###,##0.00", "-", net(bordro, kod)));
}

}  // namespace
