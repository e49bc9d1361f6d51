// qxbordro-cli ypts on the demo hospital: the month tables filled from the distribution,
// figures typed, every person sent to a real local service (one refusal among them), the
// EDS marks stored; the password only from the environment, never from an argument.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/Calistir.h"
#include "exchange/SoapSunucusu.h"

namespace fs = std::filesystem;

namespace {

// There is one demo root per process, and k_ appends institution HASTANE and December 2026 to
// every call. ypts puts the subcommand in front. onEk is passed on to calistir with the command
// and is used here only to set the password variable.
class YptsCli : public ::testing::Test {
protected:
    void SetUp() override {
        kok_ = fs::temp_directory_path() / ("qxcli-ypts-" + std::to_string(::getpid()));
        fs::remove_all(kok_);
        ASSERT_EQ(qxtest::calistir("demo-kur --kok " + kok_.string()).kod, 0);
        k_ = " --kok " + kok_.string() + " --kurum HASTANE --ay 12 --yil 2026";
    }
    void TearDown() override { fs::remove_all(kok_); }
    qxtest::Cikti ypts(const std::string& a, const std::string& onEk = "") {
        return qxtest::calistir("ypts" + k_ + " " + a, onEk);
    }
    fs::path kok_;
    std::string k_;
};

}  // namespace

TEST_F(YptsCli, AyTablolariVeGonderim) {
    // The local service answers every request. It reads the operation name from the SOAPAction
    // header: 32 is the length of the searched prefix, and the name runs to the next quote. It
    // then wraps a result in that operation's Response and Result elements. Only the request
    // carrying the one matched name gets code 012 and a message; every other request gets 000.
    qxtest::SoapSunucusu servis([](const std::string& istek) {
        const auto a = istek.find("SOAPAction: \"http://tempuri.org/");
        const std::string islem = istek.substr(a + 32, istek.find('"', a + 32) - a - 32);
        const bool ret = istek.find("<AdiSoyadi>Zeynep ARSLAN</AdiSoyadi>") != std::string::npos;
        return std::pair{200, qxtest::cevapZarfi("<" + islem + "Response xmlns=\"http://tempuri.org/\"><" + islem +
                                                 "Result><SonucKodu>" + (ret ? "012" : "000") +
                                                 "</SonucKodu><SonucMesaji>" + (ret ? "Unvan hatalı" : "") +
                                                 "</SonucMesaji></" + islem + "Result></" + islem + "Response>")};
    });
    // The first show fills the month tables from the distribution. It must report eight people and
    // the hospital type of the institution row.
    qxtest::Cikti c = ypts("--islem goster");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("2026_12_PTSBil.DB döner sermaye dağıtımından dolduruldu."), std::string::npos);
    EXPECT_NE(c.metin.find("[2026_12_PTSBil.DB] 8 kişi"), std::string::npos);
    EXPECT_NE(c.metin.find("HastaneTuru=H4"), std::string::npos);

    // "1,250.5" is read with the comma as a thousands separator and shown as 1250.50. The request
    // check further down shows it is sent as 1250.5.
    c = ypts("--islem yaz --kayit personel --tc 41029378442 EkPuani=1,250.5 VergiDilimi=27");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(c.metin.find("EkPuani=1250.50"), std::string::npos) << c.metin;
    // EDS is not writable through yaz; it is set only by a sending.
    c = ypts("--islem yaz --kayit personel --tc 41029378442 EDS=E");
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("yazılabilir bir alan değil"), std::string::npos) << c.metin;

    // No password in the environment and no terminal: refused before any call.
    const std::string servisArg = "--adres " + servis.sunucu() + " --kullanici 964700";
    c = ypts("--islem ekle --kayit personel " + servisArg);
    EXPECT_NE(c.kod, 0);
    EXPECT_NE(c.metin.find("QXBORDRO_YPTS_SIFRE"), std::string::npos) << c.metin;
    // An empty request list shows that the refusal came before any network call.
    EXPECT_TRUE(servis.istekler().empty());

    // Exit code 2 reports a partial result. Each of the eight people sends one request, and the
    // password value must not appear in the output.
    c = ypts("--islem ekle --kayit personel " + servisArg, "QXBORDRO_YPTS_SIFRE=gizli");
    EXPECT_EQ(c.kod, 2) << c.metin;  // one refusal
    EXPECT_NE(c.metin.find("Zeynep ARSLAN: REDDEDİLDİ  012  Unvan hatalı"), std::string::npos) << c.metin;
    EXPECT_NE(c.metin.find("7 kabul, 1 ret"), std::string::npos) << c.metin;
    EXPECT_EQ(c.metin.find("gizli"), std::string::npos);
    ASSERT_EQ(servis.istekler().size(), 8u);
    EXPECT_NE(servis.istekler()[0].find("POST /ptsws/Service.asmx"), std::string::npos);
    EXPECT_NE(servis.istekler()[0].find("<EkPuani>1250.5</EkPuani>"), std::string::npos);

    c = ypts("--islem goster");
    std::size_t isaretli = 0;
    // Counts the marked people. The trailing space keeps an empty mark, shown as "EDS=  ", from
    // matching. The search restarts one character past each hit.
    for (std::size_t p = c.metin.find("EDS=E "); p != std::string::npos; p = c.metin.find("EDS=E ", p + 1)) ++isaretli;
    EXPECT_EQ(isaretli, 7u) << c.metin;
    EXPECT_NE(c.metin.find("Soyadi=ARSLAN  EDS=  "), std::string::npos);

    // Test mode goes to the test path and marks nothing.
    c = ypts("--islem sil --kayit kurum --test " + servisArg, "QXBORDRO_YPTS_SIFRE=gizli");
    EXPECT_EQ(c.kod, 0) << c.metin;
    EXPECT_NE(servis.istekler().back().find("POST /ptswstest/Service.asmx"), std::string::npos);
    EXPECT_NE(ypts("--islem goster").metin.find("[2026_12_KURBil.DB]\n  EDS=  HastaneTuru=H4"), std::string::npos);

    // The month is refilled only on purpose: the marks go with it.
    c = ypts("--islem yeniden-aktar");
    ASSERT_EQ(c.kod, 0) << c.metin;
    EXPECT_EQ(ypts("--islem goster").metin.find("EDS=E "), std::string::npos);
}
