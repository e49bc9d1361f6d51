/*
 * Tests the YPTS SOAP client from both ends. Sample records are built with yptsKayit, yaz and
 * altKayit, and every operation's envelope from yptsZarfi is compared against a pinned file in
 * QX_TEST_DATA_DIR. Number and address formatting are checked too, and YptsIstemcisi::cagir is
 * driven against a real local server. The Sunucu helper listens through qxtest::SoapSunucusu, and
 * each cevapla thread accepts exactly one connection. So each cagir needs its own cevapla started
 * first and joined afterwards, and istek() is only read after the join.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "SoapSunucusu.h"
#include "exchange/YptsIstemcisi.h"
#include "foundation/Hata.h"

using namespace qx;

namespace {

// Namespace given both to yptsZarfi and to YptsAyarlari::adAlani; the SOAPAction header checked
// below is this string followed by the operation name.
const char* kAdAlani = "http://ypts.ornek/";

// Reads the whole file in binary so line breaks stay as stored; a missing file yields an empty
// string, and the comparison then fails with the file name instead of throwing.
std::string dosyaOku(const std::string& ad) {
    std::ifstream f(std::string(QX_TEST_DATA_DIR) + "/" + ad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One record of each kind the operations send, with values that show the number forms.
YptsKayit kurumKaydi() {
    // yaz accepts integers, doubles and text, so each field fixes how that kind is written in the
    // pinned envelope; sub-records are filled through the reference altKayit returns.
    YptsKayit k = yptsKayit("KurumPerformans");
    k.yaz("KurumKodu", 964700);
    k.yaz("YIL", 2026);
    k.yaz("AY", 12);
    YptsKayit& b = k.altKayit("KurumBilgileri");
    b.yaz("HastaneTuru", "Devlet Hastanesi");
    b.yaz("HastaneHizmetPuanOrtalamasi", 3200.0);
    b.yaz("KararAlinanTutar", 250000.0);
    // A two-decimal amount: yptsSayiMetni must give exactly "82675.58", as the number-format test
    // checks.
    b.yaz("DagitilanToplamBrutEkOdemeTutari", 82675.58);
    b.yaz("EkOdemeKatsayisi", 4.5);
    // An integer written into a field whose name suggests a coefficient, so the envelope pins how
    // a whole number is written there.
    k.altKayit("KurumYoneticiBirimPerformansi").yaz("MaliBuyuklukKatsayisi", 1);
    k.altKayit("KurumMesaiDisiCalisma").yaz("MesaiDisiDonemEkOdemeKatsayisi", 1234.5);
    return k;
}

// Field names differ in case between record types ("YIL" but "Ay", "KURUMKODU" here against
// "KurumKodu" above); yaz throws on a name the type does not know, so the spelling must match the
// type's own.
YptsKayit personelKaydi() {
    YptsKayit p = yptsKayit("PersonelPerformans");
    p.yaz("KURUMKODU", 964700);
    p.yaz("YIL", 2026);
    p.yaz("Ay", 12);
    // The identity number is wider than a 32-bit int, so it is passed as int64_t to reach the
    // 64-bit overload.
    p.yaz("TCKIMLIKNO", int64_t{41029378442});
    YptsKayit& o = p.altKayit("PersonelOzluk");
    o.yaz("AdiSoyadi", "Ayşe YILDIRIM");
    o.yaz("Gorev", "Uzman Tabip");
    o.yaz("Unvani", "Uzman Tabip");
    // Empty text is written on purpose, so the pinned file fixes how an empty element looks.
    o.yaz("CalistigiBirim", "");
    o.yaz("Brans", "Dahiliye");
    o.yaz("KadroUnvanKatsayisi", 1.0);
    o.yaz("KadroDerece", "1-4");
    o.yaz("AktifCalismaGunSayisi", 31);
    o.yaz("TavanEkOdemeTutari", 62250.0);
    o.yaz("NetEleGecen", 25342.98);
    o.yaz("NetPerformansPuani", 20000.0);
    o.yaz("VergiDilimi", 27);
    // Called with nothing written, so the pinned envelope fixes how an empty sub-record is sent.
    p.altKayit("PersonelYonetici");
    YptsKayit& s = p.altKayit("PersonelSabitOdeme");
    s.yaz("BrutSabitOdemeTutari", 27168.83);
    s.yaz("NetSabitOdemeTutari", 19627.04);
    p.altKayit("PersonelMesaiDisiCalisma").yaz("MesaiDisiCalistigiBirim", "");
    p.altKayit("PersonelPerformansADSM");
    p.altKayit("PersonelBransPerformans").yaz("KadinDogumBransiAMeliyatPuaniKatsayisi", 2);
    return p;
}

// A real HTTP server on 127.0.0.1 answering each request with the status and body given,
// and keeping the last request it received.
class Sunucu {
public:
    // dinle is given port_ and returns the listening socket; adres builds the URL from port_, and
    // the destructor closes the socket.
    Sunucu() { s_ = qxtest::SoapSunucusu::dinle(port_); }
    ~Sunucu() { ::close(s_); }
    std::string adres() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ptswstest/Service.asmx"; }

    // Serves one request in a thread.
    std::thread cevapla(int durum, std::string govde) {
        // durum and govde are captured by value, but this is captured by pointer, so the Sunucu
        // must outlive the thread; accept blocks until a client connects, so join hangs if no call
        // is ever made.
        return std::thread([this, durum, govde] {
            const int c = ::accept(s_, nullptr, nullptr);
            // A failed accept ends the thread and leaves istek_ holding the previous request.
            if (c < 0) return;
            // istek_ is written on the worker thread with no lock; the join in the test is what
            // makes reading it afterwards well ordered.
            istek_ = qxtest::SoapSunucusu::istekOku(c);
            qxtest::SoapSunucusu::cevapYaz(c, durum, govde);
            ::close(c);
        });
    }
    const std::string& istek() const { return istek_; }

private:
    int s_ = -1;
    int port_ = 0;
    std::string istek_;
};

using qxtest::cevapZarfi;

}  // namespace

// Every operation's envelope, letter for letter, against its pinned file.
TEST(YptsZarfi, HerIslemSabitlenmisZarfla) {
    // One record per record type, named like the types; operations are matched to them by
    // kayitTuru below.
    const YptsKayit kurum = kurumKaydi(), personel = personelKaydi();
    YptsKayit kurumOku = yptsKayit("KurumOkuDVO");
    kurumOku.yaz("KURUMKODU", 964700);
    kurumOku.yaz("YIL", 2026);
    kurumOku.yaz("AY", 12);
    YptsKayit personelOku = yptsKayit("PersonelOkuDVO");
    personelOku.yaz("KURUMKODU", 964700);
    personelOku.yaz("YIL", 2026);
    personelOku.yaz("AY", 12);
    personelOku.yaz("TCKIMLIKNO", int64_t{41029378442});
    personelOku.yaz("KadroUnvanKatsayisi", 0.45);
    // The exact count makes an added or removed operation fail here until its pinned file is added
    // too.
    ASSERT_EQ(yptsIslemleri().size(), 9u);
    for (const YptsIslem& i : yptsIslemleri()) {
        const YptsKayit* k = nullptr;
        // kayitTuru is null for operations that take no record; k then stays null and yptsZarfi
        // builds an envelope without one.
        const std::string tur = i.kayitTuru ? i.kayitTuru : "";
        if (tur == "KurumPerformans") k = &kurum;
        if (tur == "PersonelPerformans") k = &personel;
        if (tur == "KurumOkuDVO") k = &kurumOku;
        if (tur == "PersonelOkuDVO") k = &personelOku;
        // A newline is appended because the pinned files end with one.
        const std::string z = yptsZarfi(kAdAlani, i, "hastane", "gizli", k) + "\n";
        const std::string ad = std::string("zarf_") + i.ad + ".xml";
        // With QX_GOLDEN_YAZ set, the pinned file is rewritten from the current output before the
        // comparison, so the check then always passes; it is only for refreshing the files.
        if (std::getenv("QX_GOLDEN_YAZ")) std::ofstream(std::string(QX_TEST_DATA_DIR) + "/" + ad, std::ios::binary) << z;
        EXPECT_EQ(z, dosyaOku(ad)) << ad;
    }
    // A record of the wrong type is refused.
    EXPECT_THROW(yptsZarfi(kAdAlani, yptsIslem("KurumPerformansEkle"), "u", "s", &personel), Hata);
}

// yptsSayiMetni gives the shortest decimal form with no exponent and no trailing ".0". For
// example, 0.1 + 0.2 comes out as "0.3", 1500 as "1500" and 0.00001 without scientific notation.
TEST(YptsZarfi, SayiBicimleri) {
    const std::pair<double, const char*> durumlar[] = {
        {1234.5, "1234.5"}, {1500, "1500"}, {0, "0"}, {0.45, "0.45"}, {82675.58, "82675.58"},
        {-3.25, "-3.25"}, {0.1 + 0.2, "0.3"}, {123456789012.34, "123456789012.34"}, {0.00001, "0.00001"}};
    for (const auto& [v, m] : durumlar) EXPECT_EQ(yptsSayiMetni(v), m) << v;
    EXPECT_EQ(yptsAdresi("host.ornek", true), "http://host.ornek/ptswstest/Service.asmx");
    EXPECT_EQ(yptsAdresi("https://host.ornek/", false), "https://host.ornek/ptsws/Service.asmx");
    // An unknown record type throws Hata, as does writing a field name the type lacks.
    EXPECT_THROW(yptsKayit("Yok"), Hata);
    YptsKayit k = yptsKayit("Cevap");
    EXPECT_THROW(k.yaz("Olmayan", 1), Hata);
}

// Calls against a server on this machine: accepted, refused, HTTP 500, SOAP fault, no server.
TEST(YptsIstemcisi, GercekSunucuyaCagrilar) {
    Sunucu s;
    YptsAyarlari a;
    a.adres = s.adres();
    a.adAlani = kAdAlani;
    // Ten seconds keeps a hung server from stalling the test for long.
    a.zamanAsimiSn = 10;
    YptsIstemcisi c(a);
    const YptsKayit p = personelKaydi();
    {
        // The answer thread is started before cagir so that one accept is waiting to answer the
        // client's single request.
        std::thread t = s.cevapla(200, cevapZarfi("<PersonelPerformansEkleResponse xmlns=\"http://ypts.ornek/\">"
                                                  "<PersonelPerformansEkleResult><SonucKodu>000</SonucKodu>"
                                                  "<SonucMesaji>Kaydedildi</SonucMesaji><ReferansNo>77</ReferansNo>"
                                                  "</PersonelPerformansEkleResult></PersonelPerformansEkleResponse>"));
        // cagir sends the envelope and returns the fields inside the operation's Result element as
        // a record; metin, tamsayi and sayi read them as text, integers and doubles.
        const YptsKayit r = c.cagir("PersonelPerformansEkle", "hastane", "gizli", &p);
        t.join();
        EXPECT_EQ(r.metin("SonucKodu"), "000");
        EXPECT_EQ(r.metin("SonucMesaji"), "Kaydedildi");
        EXPECT_EQ(r.tamsayi("ReferansNo"), 77);
        EXPECT_NE(s.istek().find("POST /ptswstest/Service.asmx"), std::string::npos);
        EXPECT_NE(s.istek().find("SOAPAction: \"http://ypts.ornek/PersonelPerformansEkle\""), std::string::npos);
        EXPECT_NE(s.istek().find("Content-Type: text/xml; charset=utf-8"), std::string::npos);
        // The request body must contain exactly the envelope yptsZarfi builds for the same
        // arguments.
        EXPECT_NE(s.istek().find(yptsZarfi(kAdAlani, yptsIslem("PersonelPerformansEkle"), "hastane", "gizli", &p)),
                  std::string::npos);
    }
    {  // A refusal is an answer, not an error.
        std::thread t = s.cevapla(200, cevapZarfi("<PersonelPerformansSilResponse xmlns=\"http://ypts.ornek/\">"
                                                  "<PersonelPerformansSilResult><SonucKodu>012</SonucKodu>"
                                                  "<SonucMesaji>Kayıt bulunamadı</SonucMesaji>"
                                                  "</PersonelPerformansSilResult></PersonelPerformansSilResponse>"));
        // A non-"000" result code comes back as an ordinary record; cagir throws only for HTTP,
        // SOAP or transport failures.
        const YptsKayit r = c.cagir("PersonelPerformansSil", "hastane", "gizli", &p);
        t.join();
        EXPECT_EQ(r.metin("SonucKodu"), "012");
        EXPECT_EQ(r.metin("SonucMesaji"), "Kayıt bulunamadı");
    }
    {  // A reading with a nested record.
        YptsKayit oku = yptsKayit("PersonelOkuDVO");
        std::thread t = s.cevapla(200, cevapZarfi(
            "<PersonelPerformansOkuResponse xmlns=\"http://ypts.ornek/\"><PersonelPerformansOkuResult>"
            "<SonucKodu>000</SonucKodu><PersonelPerformansi><TCKIMLIKNO>41029378442</TCKIMLIKNO>"
            "<KAYITNO>5</KAYITNO><PersonelOzluk><AdiSoyadi>Ayşe YILDIRIM</AdiSoyadi><NetEleGecen>25342.98"
            "</NetEleGecen></PersonelOzluk></PersonelPerformansi></PersonelPerformansOkuResult>"
            "</PersonelPerformansOkuResponse>"));
        // The read record is sent with no fields written.
        const YptsKayit r = c.cagir("PersonelPerformansOku", "hastane", "gizli", &oku);
        t.join();
        // bul returns the field, whose alt points to the nested record; nested values are read
        // through alt, level by level.
        const YptsAlan* pp = r.bul("PersonelPerformansi");
        ASSERT_TRUE(pp && pp->alt);
        EXPECT_EQ(pp->alt->tamsayi("KAYITNO"), 5);
        EXPECT_EQ(pp->alt->tamsayi("TCKIMLIKNO"), 41029378442);
        const YptsAlan* oz = pp->alt->bul("PersonelOzluk");
        ASSERT_TRUE(oz && oz->alt);
        EXPECT_EQ(oz->alt->metin("AdiSoyadi"), "Ayşe YILDIRIM");
        EXPECT_DOUBLE_EQ(oz->alt->sayi("NetEleGecen"), 25342.98);
        // A field the answer lacks reads as empty text rather than throwing.
        EXPECT_EQ(r.metin("SonucMesaji"), "");  // missing: stays empty
    }
    // Returns the Hata message cagir throws, or an empty string if it does not throw; the join
    // comes after the catch, so the server thread has finished before the next case.
    auto hataMetni = [&](int durum, const std::string& govde) {
        std::thread t = s.cevapla(durum, govde);
        std::string m;
        try {
            c.cagir("PersonelPerformansEkle", "hastane", "gizli", &p);
        } catch (const Hata& e) {
            m = e.what();
        }
        t.join();
        return m;
    };
    // A plain-text 500 body must be reported with its HTTP status.
    const std::string http = hataMetni(500, "Internal Server Error");
    EXPECT_NE(http.find("HTTP 500"), std::string::npos) << http;
    // A SOAP fault, also sent with status 500, must surface its faultstring instead of only the
    // status.
    const std::string fault = hataMetni(500, cevapZarfi("<soap:Fault><faultcode>soap:Server</faultcode>"
                                                        "<faultstring>Kullanıcı adı ya da şifre hatalı</faultstring>"
                                                        "</soap:Fault>"));
    EXPECT_NE(fault.find("Kullanıcı adı ya da şifre hatalı"), std::string::npos) << fault;
    // Neither message may contain the password passed to cagir.
    for (const std::string& m : {http, fault}) EXPECT_EQ(m.find("gizli"), std::string::npos) << m;

    // Nobody listening: a transport error with its text.
    int bosPort = 0;
    {
        // A server opened and closed at once leaves a port that was free a moment ago and on which
        // nothing now listens.
        Sunucu kapali;
        bosPort = std::stoi(kapali.adres().substr(17));
    }
    // adresBagla retargets the same client without building a new one.
    c.adresBagla("http://127.0.0.1:" + std::to_string(bosPort) + "/ptswstest/Service.asmx");
    try {
        c.cagir("PersonelPerformansEkle", "hastane", "gizli", &p);
        // Reached only if cagir did not throw.
        FAIL();
    } catch (const Hata& e) {
        EXPECT_NE(std::string(e.what()).find("ulaşılamadı"), std::string::npos) << e.what();
    }
}
