// The pay e-mail page, the update and notice checks against a local HTTP server, the
// backup archive, and the feedback message.
#include <gtest/gtest.h>

#include "YerelSunucular.h"
#include "demo/DemoKur.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "mail/Arsiv.h"
#include "mail/GeriBildirim.h"
#include "mail/Guncelleme.h"
#include "mail/IletisimAyarlari.h"
#include "mail/MaasEPostasi.h"
#include "tables/Klasorler.h"

namespace {

namespace fs = std::filesystem;

// Builds a scratch folder under the temp directory, named by pid so concurrent test programs do
// not collide, and clears leftovers from an earlier run before creating it.
fs::path gecici(const std::string& ad) {
    fs::path p = fs::temp_directory_path() / ("qx-guncel-" + std::to_string(::getpid()) + "-" + ad);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Checks the child-count text and the HTML page for one person: escaping, masking of the identity
// number, date format, the shown net amount and the closing note.
TEST(MaasEPostaSayfasi, CocukSayisiNotVeNetTutar) {
    qx::HaritaSatir per{{"Adi", qx::Deger(std::string("Ayşe"))},
                        {"SoyAdi", qx::Deger(std::string("Kaya & Oğlu"))},
                        {"TcKimNo", qx::Deger(std::string("12345678901"))},
                        {"AileYarVar", qx::Deger(std::string("Var"))},
                        {"CocukYarVar", qx::Deger(std::string("Yok"))},
                        {"TerfiTar", qx::Deger(std::string("2027-12-05"))}};
    struct Durum {
        int cocuk;
        const char* metin;
    };
    // Counts 1 and 2 print as given, 3 and 4 are capped at "2", and 0 and 5 print "-".
    for (const Durum d : {Durum{0, "-"}, Durum{1, "1"}, Durum{2, "2"}, Durum{3, "2"}, Durum{4, "2"}, Durum{5, "-"}})
        EXPECT_EQ(qx::ePostaCocukMetni(d.cocuk), d.metin) << d.cocuk;

    // Value-initialised, so every result field the page reads, other than the two set below, is
    // zero.
    qx::MaasSonucu s{};
    s.NetMaas = 41234.5;
    s.BuAyIade = 100;
    const std::string sayfa = qx::maasEPostaSayfasi(per, s, 12, 2026);
    // Month 12 gives ARALIK in the title; the non-breaking space is part of the expected text.
    EXPECT_NE(sayfa.find("<title>ARALIK&nbsp; Ayı Maaş Bordrosu Bilgileriniz</title>"), std::string::npos);
    EXPECT_NE(sayfa.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(sayfa.find("Ayşe Kaya &amp; Oğlu"), std::string::npos);  // escaped
    // Only the last four digits of TcKimNo appear, behind seven asterisks, and the full number
    // must appear nowhere.
    EXPECT_NE(sayfa.find("*******8901"), std::string::npos);
    // The ISO date in TerfiTar is printed as day.month.year.
    EXPECT_NE(sayfa.find("<b>05.12.2027</b>"), std::string::npos);
    EXPECT_EQ(sayfa.find("12345678901"), std::string::npos);
    // Spouse allowance "Alıyor", child allowance "Almıyor".
    EXPECT_LT(sayfa.find("Alıyor"), sayfa.find("Almıyor"));
    // From 2008 the allowance is inside the net already.
    EXPECT_NE(sayfa.find("color=\"#800000\"><b>41.234,50</b>"), std::string::npos);
    // For 2007 the page adds BuAyIade to the net: 41234.5 + 100 = 41334.5, shown as 41.334,50.
    EXPECT_NE(qx::maasEPostaSayfasi(per, s, 12, 2007).find("color=\"#800000\"><b>41.334,50</b>"),
              std::string::npos);
    // Medicine co-payments not deducted: the closing note; deducted: none.
    EXPECT_NE(sayfa.find("düşülmemiştir"), std::string::npos);
    // Any nonzero IlacKesTop removes the closing note.
    s.IlacKesTop = 12.4;
    EXPECT_EQ(qx::maasEPostaSayfasi(per, s, 12, 2026).find("düşülmemiştir"), std::string::npos);
}

TEST(Guncelleme, SurumKarsilastirmasi) {
    const fs::path program = gecici("surum");
    // The server answer has leading spaces, a suffix and CRLF; the expected uzak of "2026.12.01"
    // shows the answer is trimmed and cut to ten characters.
    qxtest::HttpSunucusu web(std::map<std::string, std::string>{{"/Guncelle/Versiyon.Txt", "  2026.12.01-yeni\r\n"}});
    // No local version file: a reachable server always announces the new version.
    qx::SurumDurumu d = qx::surumDenetle(program, web.adres());
    // Without a local Versiyon.Txt, yerel reads "-".
    EXPECT_EQ(d.yerel, "-");
    EXPECT_EQ(d.uzak, "2026.12.01");
    EXPECT_TRUE(d.yeniSurumVar);
    EXPECT_EQ(d.etiket, qx::kYeniSurumMetni);
    // The same first ten characters: nothing to announce.
    { std::ofstream(program / "Versiyon.Txt") << "2026.12.01-kurulu\n"; }
    // The local file differs only after the tenth character, so no new version is reported and the
    // label stays empty.
    d = qx::surumDenetle(program, web.adres());
    EXPECT_FALSE(d.yeniSurumVar);
    EXPECT_TRUE(d.etiket.empty());
    // A server that does not answer announces nothing.
    fs::remove(program / "Versiyon.Txt");
    // Port 1 on loopback is not expected to accept, so the fetch fails and no new version is
    // reported even with the local file missing.
    d = qx::surumDenetle(program, "http://127.0.0.1:1");
    EXPECT_FALSE(d.yeniSurumVar);
    fs::remove_all(program);
}

// A demo root is installed as the running version: the main screen shows it instead of "-",
// and a server publishing the same version announces nothing.
TEST(Guncelleme, DemoKokuKuruluSurumuTasir) {
    const fs::path kok = gecici("demo-surum");
    qx::demoKur(kok);
    // Klasorler maps the demo root to the program folder where Versiyon.Txt is looked for.
    const fs::path program = qx::Klasorler(kok).programKlasoru();
    // An unreachable server is used so that yerel comes from the local file alone.
    const qx::SurumDurumu d = qx::surumDenetle(program, "http://127.0.0.1:1");
    EXPECT_NE(d.yerel, "-");
    ASSERT_FALSE(d.yerel.empty());
    // Publishing exactly the installed version plus CRLF must not count as newer.
    qxtest::HttpSunucusu web(std::map<std::string, std::string>{{"/Guncelle/Versiyon.Txt", d.yerel + "\r\n"}});
    EXPECT_FALSE(qx::surumDenetle(program, web.adres()).yeniSurumVar);
    fs::remove_all(kok);
}

TEST(Guncelleme, DuyuruBitisTarihineKadarGosterilir) {
    const fs::path bordro = gecici("duyuru");
    // bugun is passed in, so the end-date comparison does not depend on the real clock.
    const qx::Tarih bugun{2026, 12, 13};
    // There are three announcement files: one ending today, one that ended yesterday, and one with
    // no BitTarihi; the key "4711" names the private one.
    qxtest::HttpSunucusu web(std::map<std::string, std::string>{
        {"/Programlar/Bordro/PrMesGecSuresi.INI", "[TARIHLER]\r\nBitTarihi=13.12.2026\r\nMesajKonusu=Aralık zammı\r\n"},
        {"/Programlar/GenelMesajlar/MesGecSuresi.INI", "[TARIHLER]\r\nBitTarihi=12.12.2026\r\nMesajKonusu=Eski\r\n"},
        {"/Programlar/OzelMesajlar/4711.INI", "[TARIHLER]\r\nMesajKonusu=Tarihsiz\r\n"},
    });
    // An end date equal to today still shows, and the fetched INI is kept in the payroll folder.
    const qx::Duyuru program = qx::duyuruDenetle(qx::DuyuruTuru::Program, web.adres(), bordro, "4711", bugun);
    EXPECT_TRUE(program.goster);
    EXPECT_EQ(program.konu, "Aralık zammı");
    EXPECT_EQ(program.isaret, "Mesajınız         Var");
    // The page link is the server address joined with a fixed path for this announcement kind.
    EXPECT_EQ(program.sayfa, web.adres() + "/Programlar/Bordro/PrgMesaji.htm");
    EXPECT_TRUE(fs::exists(bordro / "PrMesGecSuresi.INI"));

    const qx::Duyuru genel = qx::duyuruDenetle(qx::DuyuruTuru::Genel, web.adres(), bordro, "4711", bugun);
    EXPECT_FALSE(genel.goster);  // ended yesterday
    EXPECT_TRUE(genel.tarihOkundu);

    // Without BitTarihi the date counts as unread and nothing is shown, yet the marker text is
    // still filled in.
    const qx::Duyuru ozel = qx::duyuruDenetle(qx::DuyuruTuru::Ozel, web.adres(), bordro, "4711", bugun);
    EXPECT_FALSE(ozel.goster);
    EXPECT_FALSE(ozel.tarihOkundu);
    EXPECT_EQ(ozel.isaret, "Özel Mesajınız Var");

    // A fetch that fails leaves no stale copy behind.
    const qx::Duyuru yok = qx::duyuruDenetle(qx::DuyuruTuru::Program, "http://127.0.0.1:1", bordro, "4711", bugun);
    EXPECT_FALSE(yok.goster);
    // The failed fetch removes the copy saved by the earlier successful call.
    EXPECT_FALSE(fs::exists(bordro / "PrMesGecSuresi.INI"));
    fs::remove_all(bordro);
}

TEST(Arsiv, YedekGeriAcilincaDosyalarAynen) {
    const fs::path kok = gecici("yedek");
    const fs::path veri = kok / "Bordro";
    fs::create_directories(veri / "DEMO");
    // 70000 bytes of a repeating pattern with values 0 to 250, zero bytes included, so the round
    // trip is tested on binary data.
    std::string ikili(70000, '\0');
    for (std::size_t i = 0; i < ikili.size(); ++i) ikili[i] = static_cast<char>(i * 7919 % 251);
    { std::ofstream(veri / "SabitBil.DB", std::ios::binary) << ikili; }
    { std::ofstream(veri / "DEMO" / "Per2026.DB", std::ios::binary) << "personel"; }
    { std::ofstream(veri / "DEMO" / "Per2026.DB-journal") << "yarim"; }
    { std::ofstream(veri / ".qxbordro-1-1.islem") << ""; }

    // The archive name is built from year, month and day with zero padding.
    const fs::path arsiv = kok / qx::yedekDosyaAdi(2026, 12, 13);
    EXPECT_EQ(arsiv.filename(), "Yedek-20261213.tar.gz");
    const auto icerik = qx::klasoruArsivle(veri, arsiv);
    ASSERT_EQ(icerik.size(), 2u);  // the transaction companions are left out
    // Each entry name starts with the source folder's own name, and the subfolder's file is listed
    // before the top-level one.
    EXPECT_EQ(icerik[0].ad, "Bordro/DEMO/Per2026.DB");
    EXPECT_EQ(icerik[1].ad, "Bordro/SabitBil.DB");
    // A successful write leaves no .yarim temporary file behind.
    EXPECT_FALSE(fs::exists(arsiv.string() + ".yarim"));

    const fs::path acilan = kok / "acilan";
    qx::arsivAc(arsiv, acilan);
    // Extracted files must match byte for byte, including the zero bytes of ikili.
    EXPECT_EQ(qxtest::dosyaOku(acilan / "Bordro" / "SabitBil.DB"), ikili);
    EXPECT_EQ(qxtest::dosyaOku(acilan / "Bordro" / "DEMO" / "Per2026.DB"), "personel");

    // A damaged archive is reported, not half read.
    std::string bozuk = qxtest::dosyaOku(arsiv);
    // Halving the archive truncates the compressed stream, so listing it must throw Hata.
    bozuk.resize(bozuk.size() / 2);
    { std::ofstream(kok / "bozuk.tar.gz", std::ios::binary) << bozuk; }
    EXPECT_THROW(qx::arsivIcerigi(kok / "bozuk.tar.gz"), qx::Hata);
    fs::remove_all(kok);
}

TEST(GeriBildirim, AyarsizGonderilmezEkYalnizIstenirse) {
    const fs::path ini = gecici("ayar") / "Iletisim.INI";
    qx::IletisimAyarlari a = qx::iletisimAyarlariOku(ini);
    // Reading a missing INI returns defaults and creates no file.
    EXPECT_FALSE(fs::exists(ini));  // reading creates nothing
    EXPECT_EQ(a.webAdresi, "https://guncelleme.qxbordro.example");
    // With no [DESTEK] section, the missing-setting message names that section.
    EXPECT_NE(qx::destekAyariEksigi(a, ini).find("[DESTEK]"), std::string::npos);
    { std::ofstream(ini) << "[DESTEK]\nAdres=destek@example.org\nSunucu=mail.example.org\n[WEB]\nWebAdresi=ornek.example.org/\n"; }
    a = qx::iletisimAyarlariOku(ini);
    EXPECT_EQ(qx::destekAyariEksigi(a, ini), "");
    EXPECT_EQ(a.webAdresi, "https://ornek.example.org");
    EXPECT_THROW(qx::webAdresiDuzenle("file:///etc/passwd"), qx::Hata);

    qx::GeriBildirim g{"Yeşil Vadi Okulu", "muhasebe@example.org", "Bordro sorunu", "Merhaba", std::nullopt};
    EXPECT_EQ(qx::geriBildirimEksigi(g), "");
    qx::EPosta e = qx::geriBildirimEPostasi(g, a, qx::Tarih{2026, 12, 13});
    EXPECT_EQ(e.kime, "destek@example.org");
    // The subject is the user's text, two spaces, then the date as day.month.year.
    EXPECT_EQ(e.konu, "Bordro sorunu  13.12.2026");
    EXPECT_TRUE(e.ekler.empty());
    const std::string duz = qx::ePostaMetni(e);
    EXPECT_EQ(duz.find("multipart"), std::string::npos);
    // Without an attachment the message is a single text/plain part, not multipart.
    EXPECT_NE(duz.find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);

    g.ek = ini;
    e = qx::geriBildirimEPostasi(g, a, qx::Tarih{2026, 12, 13});
    ASSERT_EQ(e.ekler.size(), 1u);
    // Attaching the INI adds one part whose filename is the file name alone, without its folder.
    EXPECT_NE(qx::ePostaMetni(e).find("Content-Disposition: attachment; filename=\"Iletisim.INI\""),
              std::string::npos);
    g.gonderenAdi.clear();
    // With the sender name cleared, sending throws Hata.
    EXPECT_THROW(qx::geriBildirimGonder(g, a, "x", qx::Tarih{2026, 12, 13}), qx::Hata);
    fs::remove_all(ini.parent_path());
}

}  // namespace
