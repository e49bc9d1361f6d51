#pragma once
// The client of the ministry's performance tracking service ("YPTS", SOAP 1.1,
// document/literal): the record types that travel in its messages, the envelope of each
// operation, and one call over HTTP (libcurl). Envelopes are written and answers read with
// libxml2; no XML is put together or taken apart by hand.
//
//   qx::YptsAyarlari a;  a.adres = "http://host/ptswstest/Service.asmx";
//   qx::YptsIstemcisi c(a);
//   qx::YptsKayit p = qx::yptsKayit("PersonelPerformans");
//   p.yaz("TCKIMLIKNO", int64_t{12345678901});
//   qx::YptsKayit cevap = c.cagir("PersonelPerformansEkle", kullanici, sifre, &p);
//   if (cevap.metin("SonucKodu") != "000") ... // a refusal, cevap.metin("SonucMesaji")
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qx {

enum class YptsTur { Int, Long, Double, Decimal, String, Kayit };

struct YptsKayit;

// One field of a record: its wire type and its value (a nested record is owned).
struct YptsAlan {
    std::string ad;
    YptsTur tur = YptsTur::Int;
    std::string kayitTuru;  // nested record's type
    bool verildi = false;   // strings and records are written once given
    int64_t tam = 0;
    double ondalik = 0;
    std::string metin;
    std::shared_ptr<struct YptsKayit> alt;
};

struct YptsKayit {
    std::string tur;  // "PersonelPerformans", ...
    std::vector<YptsAlan> alanlar;  // in wire order

    YptsAlan* bul(std::string_view ad);
    const YptsAlan* bul(std::string_view ad) const;
    // Setting a field the record type does not have is an error naming it.
    void yaz(std::string_view ad, int64_t v);
    void yaz(std::string_view ad, int v) { yaz(ad, static_cast<int64_t>(v)); }
    void yaz(std::string_view ad, double v);
    void yaz(std::string_view ad, const std::string& v);
    void yaz(std::string_view ad, const char* v) { yaz(ad, std::string(v)); }
    // The nested record (created, and marked given, on first use).
    YptsKayit& altKayit(std::string_view ad);
    // Reading an answer: missing fields read empty / 0.
    std::string metin(std::string_view ad) const;
    int64_t tamsayi(std::string_view ad) const;
    double sayi(std::string_view ad) const;
};

// A new record of a type with every field at its empty value. An unknown type is an error.
YptsKayit yptsKayit(const std::string& tur);
// The record types in the order the service declares them.
const std::vector<std::string>& yptsKayitTurleri();

struct YptsIslem {
    const char* ad;           // "PersonelPerformansEkle"
    const char* parametre;    // "PersonelPerformansi"; nullptr for HelloWorld
    const char* kayitTuru;    // parameter's record type
    const char* sonucTuru;    // "Cevap", "KurumOkuCevap", ...; "string" for HelloWorld
};
// The nine operations of ServiceSoap, in order.
const std::vector<YptsIslem>& yptsIslemleri();
const YptsIslem& yptsIslem(std::string_view ad);

inline constexpr const char* kYptsCanliYol = "/ptsws/Service.asmx";
inline constexpr const char* kYptsTestYol = "/ptswstest/Service.asmx";

struct YptsAyarlari {
    std::string adres;  // full address: http(s)://host/ptsws(test)/Service.asmx
    // The service namespace: qualifies the operation elements and the SOAPAction.
    std::string adAlani = "http://tempuri.org/";
    long zamanAsimiSn = 60;
};
// "http://host" + the live or the test path.
std::string yptsAdresi(const std::string& sunucu, bool test);

// Number texts on the wire: decimals and doubles in the shortest general form with at
// most 15 significant digits and a point (1234.5, 1500), whatever the machine's locale.
std::string yptsSayiMetni(double v);

// The SOAP envelope of one call (UTF-8). HelloWorld takes no user, password or record.
std::string yptsZarfi(const std::string& adAlani, const YptsIslem& islem,
                      const std::string& kullanici, const std::string& sifre,
                      const YptsKayit* kayit);

// Reads the answer of an operation: its result record (fields read by name; missing
// fields stay empty). A SOAP fault is an error carrying the fault's text.
YptsKayit yptsCevabiOku(const std::string& adAlani, const YptsIslem& islem, const std::string& govde);

class YptsIstemcisi {
public:
    explicit YptsIstemcisi(YptsAyarlari a) : a_(std::move(a)) {}
    void adresBagla(const std::string& adres) { a_.adres = adres; }
    const YptsAyarlari& ayarlar() const { return a_; }

    // One call. Transport failures, HTTP errors and SOAP faults are errors (Hata) with
    // their text; a refusal (SonucKodu other than "000") is returned as the answer. The
    // password is only ever in the request body; it is never logged or put in a message.
    YptsKayit cagir(const std::string& islem, const std::string& kullanici,
                    const std::string& sifre, const YptsKayit* kayit);

private:
    YptsAyarlari a_;
};

}  // namespace qx
