/*
 * Builds the SOAP messages of the YPTS service, posts them and reads the answers back into
 * records. A static schema maps each record type name to its fields in wire order. yptsKayit lays
 * out an empty record from that schema, and the YptsKayit setters fill fields by name and type,
 * marking each as given. kayitYaz then writes the record into an envelope through the libxml2 text
 * writer, and kayitOku fills a record of the operation's result type from the response.
 * YptsIstemcisi::cagir runs the whole path in order: look up the operation, check the address,
 * build the envelope, post it with libcurl, then turn a fault or an error status into Hata or
 * parse the result.
 */
#include "exchange/YptsIstemcisi.h"

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <charconv>
#include <cmath>
#include <map>

#include "foundation/Hata.h"

namespace qx {

namespace {

using T = YptsTur;

// One schema field: its element name, its type, and for Kayit fields the record type of the nested
// record (null for every other type).
struct AlanTanimi {
    const char* ad;
    YptsTur tur;
    const char* kayit = nullptr;
};

// Shorthand for record types whose fields are all Int, kept in the order given.
std::vector<AlanTanimi> tamlar(std::initializer_list<const char*> adlar) {
    std::vector<AlanTanimi> v;
    for (const char* a : adlar) v.push_back({a, T::Int});
    return v;
}

// The record types: fields in wire order.
const std::map<std::string, std::vector<AlanTanimi>>& sema() {
    // Built once, on the first call. Each vector's order is the order in which yptsKayit lays out
    // fields and kayitYaz writes elements. Field names are compared exactly everywhere, so "Ay" in
    // PersonelPerformans and "AY" elsewhere must match the service letter for letter.
    static const std::map<std::string, std::vector<AlanTanimi>> m = {
        {"KurumPerformans",
         {{"KurumKodu", T::Int}, {"YIL", T::Int}, {"AY", T::Int},
          {"KurumBilgileri", T::Kayit, "KurumBilgileriDVO"},
          {"KurumYoneticiBirimPerformansi", T::Kayit, "KurumYoneticiBirimPerformansiDVO"},
          {"KurumMesaiDisiCalisma", T::Kayit, "KurumMesaiDisiCalismaDVO"}}},
        {"KurumBilgileriDVO",
         {{"HastaneTuru", T::String}, {"HastaneHizmetPuanOrtalamasi", T::Decimal},
          {"HastaneToplamPerformansPuani", T::Int}, {"KararAlinanTutar", T::Decimal},
          {"DagitilanToplamBrutEkOdemeTutari", T::Decimal}, {"KurumPerformansKatsayisi", T::Int},
          {"ToplamTahakkukTutari", T::Decimal}, {"EkOdemeDagitimOrani", T::Int},
          {"EkOdemeKatsayisi", T::Decimal}, {"FinansalDegerlendirmeKatsayisi", T::Int}}},
        {"KurumYoneticiBirimPerformansiDVO",
         tamlar({"BorclulukOraniKatsayisi", "BorclulukSuresiKatsayisi",
                 "HizmetKaliteStandartlariKatsayisi", "EkOdemeyiZamanindaDagitmaKatsayisi",
                 "MuayeneKabulIslemleriKatsayisi", "MuayeneKabulSuresiKatsayisi",
                 "OdemeEmriBelgesiTeslimSuresiKatsayisi", "PerformansHedefiKatsayisi",
                 "BolgeGelismislikKatsayisi", "HastaneTuruKatsayisi", "HastaneYasiKatsayisi",
                 "MaliBuyuklukKatsayisi"})},
        {"KurumMesaiDisiCalismaDVO",
         {{"MesaiDisiDagitilanToplamNetEkOdemeTutari", T::Decimal},
          {"MesaiDisiDagitilanToplamBrutEkOdemeTutari", T::Decimal},
          {"MesaiDisiKlinikHizmetPuanToplami", T::Int},
          {"MesaiDisiHastaneHizmetPuanOrtalamasi", T::Decimal},
          {"MesaiDisiHastaneToplamPuani", T::Int}, {"MesaiDisiDonemEkOdemeKatsayisi", T::Decimal}}},
        {"KurumOkuDVO", {{"KURUMKODU", T::Int}, {"YIL", T::Int}, {"AY", T::Int}}},
        {"KurumOkuCevap",
         {{"SonucKodu", T::String}, {"SonucMesaji", T::String},
          {"KurumPerformansi", T::Kayit, "KurumPerformans"}}},
        {"PersonelPerformans",
         {{"KURUMKODU", T::Int}, {"YIL", T::Int}, {"Ay", T::Int}, {"TCKIMLIKNO", T::Long},
          {"KAYITNO", T::Int}, {"PersonelOzluk", T::Kayit, "PersonelOzlukDVO"},
          {"PersonelYonetici", T::Kayit, "PersonelYoneticiDVO"},
          {"PersonelSabitOdeme", T::Kayit, "PersonelSabitOdemeDVO"},
          {"PersonelMesaiDisiCalisma", T::Kayit, "PersonelMesaiDisiCalismaDVO"},
          {"PersonelPerformansADSM", T::Kayit, "PersonelAgizDisSagligiDVO"},
          {"PersonelBransPerformans", T::Kayit, "PersonelBransPerformansDVO"}}},
        {"PersonelOzlukDVO",
         {{"AdiSoyadi", T::String}, {"Gorev", T::String}, {"Unvani", T::String},
          {"CalistigiBirim", T::String}, {"Brans", T::String}, {"KadroUnvanKatsayisi", T::Double},
          {"KadroDerece", T::String}, {"BrutMaas", T::Decimal}, {"NetMaas", T::Decimal},
          {"AktifCalismaGunSayisi", T::Int}, {"TavanEkOdemeTutari", T::Decimal},
          {"BrutEkOdemeTutari", T::Decimal}, {"NetEleGecen", T::Decimal},
          {"ToplamMuayeneveGirisimselIslemPuani", T::Int}, {"ToplamMuayenePuani", T::Int},
          {"BilimselCalismaDestekPuani", T::Decimal}, {"EgiticiDestekPuani", T::Decimal},
          {"EkPuani", T::Decimal}, {"VergiDilimi", T::Int}, {"ToplamPrimKesintileri", T::Decimal},
          {"FarkTazminati", T::Decimal}, {"NetPerformansPuani", T::Decimal},
          {"KlinikHizmetPuanOrtalamasi", T::Decimal}, {"EkOdemeyeEsasMaasMatrahi", T::Decimal}}},
        {"PersonelYoneticiDVO", tamlar({"YoneticiBirimPerformansKatsayisi", "CalismaSuresiKatsayisi"})},
        {"PersonelSabitOdemeDVO",
         {{"BrutSabitOdemeTutari", T::Decimal}, {"NetSabitOdemeTutari", T::Decimal}}},
        {"PersonelMesaiDisiCalismaDVO",
         {{"MesaiDisiAldigiNetEkOdemeTutari", T::Decimal},
          {"MesaiDisiAldigiBrutEkOdemeTutari", T::Decimal},
          {"MesaiDisiToplamTabipMuayeneveGirisimselIslemPuani", T::Int},
          {"MesaiDisiToplamMuayenePuani", T::Int},
          {"MesaiDisiAktifCalisilanGunKatSayisi", T::Decimal},
          {"MesaiDisiKlinikHizmetPuanOrtalamasi", T::Decimal},
          {"MesaiDisiCalistigiBirim", T::String}, {"MesaiDisiTavanEkOdemeTutari", T::Decimal}}},
        {"PersonelAgizDisSagligiDVO",
         tamlar({"DisTabibiBirimPerformansKatsayisi", "KanalTedavisiPuanKatsayisi",
                 "DolguPuanKatsayisi", "FissurSealantKatsayisi",
                 "TedaviDoktoraliUzmanDisTabibiBirimPerformansKatsayisi",
                 "ProtezDoktoraliUzmanDisTabibiBirimPerformansKatsayisi",
                 "OrtodontiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi",
                 "PedodontiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi",
                 "PeriodontolojiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi",
                 "AgizveDisCeneCerrahisiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"})},
        {"PersonelBransPerformansDVO",
         tamlar({"DahiliBransBirimPerformansKatsayisi", "CerrahiBransBirimPerformansKatsayisi",
                 "KadinDogumBransiBirimPerformansKatsayisi", "PrimerSezeryanOraniKatsayisi",
                 "KadinDogumBransiAMeliyatPuaniKatsayisi",
                 "TabipDisiPersonelBirimPerformansKatsayisi",
                 "DigerTabiplerBirimPerformansKatsayisi", "KardiyolojiBirimPerformansKatsayisi"})},
        {"PersonelOkuDVO",
         {{"KURUMKODU", T::Int}, {"YIL", T::Int}, {"AY", T::Int}, {"TCKIMLIKNO", T::Long},
          {"KadroUnvanKatsayisi", T::Double}}},
        {"PersonelOkuCevap",
         {{"SonucKodu", T::String}, {"SonucMesaji", T::String},
          {"PersonelPerformansi", T::Kayit, "PersonelPerformans"}}},
        {"Cevap", {{"SonucKodu", T::String}, {"SonucMesaji", T::String}, {"ReferansNo", T::Int}}},
    };
    return m;
}

// The setters go through this, so a misspelt field name fails while the record is filled instead
// of the value being silently dropped.
const YptsAlan& alanVarMi(const YptsKayit& k, std::string_view ad) {
    const YptsAlan* a = k.bul(ad);
    if (!a) throw Hata(k.tur + " kaydında \"" + std::string(ad) + "\" alanı yok.");
    return *a;
}

// ---- Writing ----

struct Yazici {
    // The writer is created on the buffer, so tampon must stay declared before w. Either pointer
    // may be null if creation failed, which is why the destructor checks both and yptsZarfi checks
    // w.
    xmlBufferPtr tampon = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(tampon, 0);
    ~Yazici() {
        if (w) xmlFreeTextWriter(w);
        if (tampon) xmlBufferFree(tampon);
    }
    // The libxml2 writer functions return a negative value on error; each one is turned into a
    // Hata at once.
    void denetle(int rc) {
        if (rc < 0) throw Hata("YPTS iletisi yazılamadı (XML).");
    }
    void ac(const char* ad) { denetle(xmlTextWriterStartElement(w, BAD_CAST ad)); }
    void kapat() { denetle(xmlTextWriterEndElement(w)); }
    void oznitelik(const char* ad, const std::string& v) {
        denetle(xmlTextWriterWriteAttribute(w, BAD_CAST ad, BAD_CAST v.c_str()));
    }
    void eleman(const char* ad, const std::string& v) {
        denetle(xmlTextWriterWriteElement(w, BAD_CAST ad, BAD_CAST v.c_str()));
    }
};

// Number fields are always written with whatever value they hold, given or not. String fields and
// nested records are written only when given, and a nested record also needs its alt present;
// altKayit sets both.
void kayitYaz(Yazici& y, const char* ad, const YptsKayit& k) {
    y.ac(ad);
    for (const YptsAlan& a : k.alanlar) {
        switch (a.tur) {
            case T::Int:
            case T::Long: y.eleman(a.ad.c_str(), std::to_string(a.tam)); break;
            case T::Double:
            case T::Decimal: y.eleman(a.ad.c_str(), yptsSayiMetni(a.ondalik)); break;
            case T::String:
                if (a.verildi) y.eleman(a.ad.c_str(), a.metin);
                break;
            case T::Kayit:
                if (a.verildi && a.alt) kayitYaz(y, a.ad.c_str(), *a.alt);
                break;
        }
    }
    y.kapat();
}

// ---- Reading ----

std::string icerik(xmlNodePtr n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    if (c) xmlFree(c);
    return s;
}

// Only element nodes match, so text and whitespace nodes are skipped. n->name is the local part,
// so "Fault" matches "soap:Fault" whatever the prefix.
bool adi(xmlNodePtr n, const char* ad) {
    return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST ad);
}

// Looks at direct children only and returns the first match. A null parent gives null, so calls
// can be chained on a missing element.
xmlNodePtr cocuk(xmlNodePtr n, const char* ad) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (adi(c, ad)) return c;
    return nullptr;
}

// Depth-first search over n, its following siblings and all their descendants; returns the first
// match in document order.
xmlNodePtr ara(xmlNodePtr n, const char* ad) {
    for (xmlNodePtr c = n; c; c = c->next) {
        if (adi(c, ad)) return c;
        if (xmlNodePtr d = ara(c->children, ad)) return d;
    }
    return nullptr;
}

// Driven by the schema's fields, not by the XML: unknown elements are ignored, and a missing
// element leaves its field and its given flag untouched. from_chars stops at the first unusable
// character and leaves v at 0 when nothing parses. So "12.50" read into an Int field gives 12, and
// "abc" gives 0.
void kayitOku(xmlNodePtr dugum, YptsKayit& k) {
    for (YptsAlan& a : k.alanlar) {
        xmlNodePtr c = cocuk(dugum, a.ad.c_str());
        if (!c) continue;
        const std::string m = icerik(c);
        switch (a.tur) {
            case T::Int:
            case T::Long: {
                int64_t v = 0;
                std::from_chars(m.data(), m.data() + m.size(), v);
                a.tam = v;
                break;
            }
            case T::Double:
            case T::Decimal: {
                double v = 0;
                std::from_chars(m.data(), m.data() + m.size(), v);
                a.ondalik = v;
                break;
            }
            case T::String: a.metin = m; break;
            case T::Kayit:
                // Each nested element gets a fresh record of its schema type, filled recursively.
                a.alt = std::make_shared<YptsKayit>(yptsKayit(a.kayitTuru));
                kayitOku(c, *a.alt);
                break;
        }
        // Marked given whenever the element was present, even if its text was empty or did not
        // parse.
        a.verildi = true;
    }
}

// Owns the parsed response so the document is freed on every path out of yptsCevabiOku, the throws
// included.
struct Belge {
    xmlDocPtr d = nullptr;
    ~Belge() {
        if (d) xmlFreeDoc(d);
    }
};

// libcurl write callback: appends each chunk to the string passed as WRITEDATA. Returning the full
// size tells libcurl every byte was taken; any other value would abort the transfer.
size_t yanitYaz(char* p, size_t boyut, size_t n, void* kullanici) {
    static_cast<std::string*>(kullanici)->append(p, boyut * n);
    return boyut * n;
}

}  // namespace

// Linear search returning the first field with exactly this name, or null.
YptsAlan* YptsKayit::bul(std::string_view ad) {
    for (YptsAlan& a : alanlar)
        if (a.ad == ad) return &a;
    return nullptr;
}
const YptsAlan* YptsKayit::bul(std::string_view ad) const {
    for (const YptsAlan& a : alanlar)
        if (a.ad == ad) return &a;
    return nullptr;
}

// An integer into a Double or Decimal field is converted; into a String or Kayit field it throws.
void YptsKayit::yaz(std::string_view ad, int64_t v) {
    YptsAlan& a = const_cast<YptsAlan&>(alanVarMi(*this, ad));
    if (a.tur == T::Double || a.tur == T::Decimal)
        a.ondalik = static_cast<double>(v);
    else if (a.tur == T::Int || a.tur == T::Long)
        a.tam = v;
    else
        throw Hata(tur + "." + a.ad + " bir sayı alanı değil.");
    a.verildi = true;
}

// Into Int or Long fields the value is rounded half away from zero: 2.5 gives 3, -2.5 gives -3.
void YptsKayit::yaz(std::string_view ad, double v) {
    YptsAlan& a = const_cast<YptsAlan&>(alanVarMi(*this, ad));
    if (a.tur == T::Double || a.tur == T::Decimal)
        a.ondalik = v;
    else if (a.tur == T::Int || a.tur == T::Long)
        a.tam = std::llround(v);
    else
        throw Hata(tur + "." + a.ad + " bir sayı alanı değil.");
    a.verildi = true;
}

// Text goes only into String fields; a number field given text throws rather than parsing it.
void YptsKayit::yaz(std::string_view ad, const std::string& v) {
    YptsAlan& a = const_cast<YptsAlan&>(alanVarMi(*this, ad));
    if (a.tur != T::String) throw Hata(tur + "." + a.ad + " bir metin alanı değil.");
    a.metin = v;
    a.verildi = true;
}

// The nested record is created from the schema on first use and reused afterwards, so repeated
// calls fill the same nested record through the returned reference.
YptsKayit& YptsKayit::altKayit(std::string_view ad) {
    YptsAlan& a = const_cast<YptsAlan&>(alanVarMi(*this, ad));
    if (a.tur != T::Kayit) throw Hata(tur + "." + a.ad + " bir kayıt alanı değil.");
    if (!a.alt) a.alt = std::make_shared<YptsKayit>(yptsKayit(a.kayitTuru));
    a.verildi = true;
    return *a.alt;
}

// Unlike the setters, the getters do not throw on an unknown name: they give "", 0 or 0.0.
std::string YptsKayit::metin(std::string_view ad) const {
    const YptsAlan* a = bul(ad);
    return a ? a->metin : std::string();
}
int64_t YptsKayit::tamsayi(std::string_view ad) const {
    const YptsAlan* a = bul(ad);
    return a ? a->tam : 0;
}
double YptsKayit::sayi(std::string_view ad) const {
    const YptsAlan* a = bul(ad);
    return a ? a->ondalik : 0;
}

// A fresh record holding every schema field of the type in wire order, none marked given. An
// unknown type throws.
YptsKayit yptsKayit(const std::string& tur) {
    const auto it = sema().find(tur);
    if (it == sema().end()) throw Hata("YPTS kayıt türü bilinmiyor: " + tur);
    YptsKayit k;
    k.tur = tur;
    for (const AlanTanimi& t : it->second) {
        YptsAlan a;
        a.ad = t.ad;
        a.tur = t.tur;
        if (t.kayit) a.kayitTuru = t.kayit;
        k.alanlar.push_back(std::move(a));
    }
    return k;
}

// Each name here is a key of the schema, so yptsKayit accepts every one of them.
const std::vector<std::string>& yptsKayitTurleri() {
    static const std::vector<std::string> v = {
        "KurumPerformans",         "KurumYoneticiBirimPerformansiDVO", "KurumMesaiDisiCalismaDVO",
        "KurumBilgileriDVO",       "Cevap",                            "KurumOkuDVO",
        "KurumOkuCevap",           "PersonelPerformans",               "PersonelYoneticiDVO",
        "PersonelSabitOdemeDVO",   "PersonelMesaiDisiCalismaDVO",      "PersonelAgizDisSagligiDVO",
        "PersonelBransPerformansDVO", "PersonelOzlukDVO",              "PersonelOkuDVO",
        "PersonelOkuCevap"};
    return v;
}

// Each entry gives the operation name, the parameter element, the record type it carries and the
// result type. HelloWorld has no parameter, so its envelope holds only the operation element, and
// its answer is read as plain text.
const std::vector<YptsIslem>& yptsIslemleri() {
    static const std::vector<YptsIslem> v = {
        {"HelloWorld", nullptr, nullptr, "string"},
        {"KurumPerformansEkle", "KurumPerformansi", "KurumPerformans", "Cevap"},
        {"KurumPerformansDuzelt", "KurumPerformansi", "KurumPerformans", "Cevap"},
        {"KurumPerformansSil", "KurumPerformansi", "KurumPerformans", "Cevap"},
        {"KurumPerformansOku", "KurumBilgi", "KurumOkuDVO", "KurumOkuCevap"},
        {"PersonelPerformansEkle", "PersonelPerformansi", "PersonelPerformans", "Cevap"},
        {"PersonelPerformansDuzelt", "PersonelPerformansi", "PersonelPerformans", "Cevap"},
        {"PersonelPerformansSil", "PersonelPerformansi", "PersonelPerformans", "Cevap"},
        {"PersonelPerformansOku", "PersonelOku", "PersonelOkuDVO", "PersonelOkuCevap"},
    };
    return v;
}

// Exact-name lookup; an unknown operation throws before anything is built or sent.
const YptsIslem& yptsIslem(std::string_view ad) {
    for (const YptsIslem& i : yptsIslemleri())
        if (ad == i.ad) return i;
    throw Hata("YPTS servisinde \"" + std::string(ad) + "\" işlemi yok.");
}

std::string yptsAdresi(const std::string& sunucu, bool test) {
    std::string s = sunucu;
    while (!s.empty() && s.back() == '/') s.pop_back();
    if (s.find("://") == std::string::npos) s = "http://" + s;
    return s + (test ? kYptsTestYol : kYptsCanliYol);
}

// Non-finite values throw, and zero, including negative zero, gives "0". General format with 15
// significant digits covers most values: 1234.5 gives "1234.5".
std::string yptsSayiMetni(double v) {
    if (!std::isfinite(v)) throw Hata("YPTS iletisine sayı olmayan bir değer yazılamaz.");
    if (v == 0) return "0";
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 15);
    std::string s(b, r.ptr);
    // Plain decimal text, never an exponent: the figures are amounts and coefficients.
    if (s.find('e') != std::string::npos) {
        const auto f = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 15);
        s.assign(b, f.ptr);
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
    }
    return s;
}

// The user name and password come first inside the operation element, then the record under the
// operation's parameter name. A parameterised operation with no record, or with a record of
// another type, throws before the envelope is finished.
std::string yptsZarfi(const std::string& adAlani, const YptsIslem& islem, const std::string& kullanici,
                      const std::string& sifre, const YptsKayit* kayit) {
    Yazici y;
    if (!y.w) throw Hata("YPTS iletisi yazılamadı (XML).");
    xmlTextWriterSetIndent(y.w, 0);
    y.denetle(xmlTextWriterStartDocument(y.w, nullptr, "utf-8", nullptr));
    y.ac("soap:Envelope");
    y.oznitelik("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    y.oznitelik("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    y.oznitelik("xmlns:soap", "http://schemas.xmlsoap.org/soap/envelope/");
    y.ac("soap:Body");
    y.ac(islem.ad);
    // A default namespace on the operation element puts it and every element inside it, the
    // credentials included, in the service namespace.
    y.oznitelik("xmlns", adAlani);
    if (islem.parametre) {
        if (!kayit || kayit->tur != islem.kayitTuru)
            throw Hata(std::string(islem.ad) + " işlemi bir " + islem.kayitTuru + " kaydı ister.");
        y.eleman("KullaniciAdi", kullanici);
        y.eleman("Sifre", sifre);
        kayitYaz(y, islem.parametre, *kayit);
    }
    // These three closes end the operation element, soap:Body and soap:Envelope, in that order.
    y.kapat();
    y.kapat();
    y.kapat();
    y.denetle(xmlTextWriterEndDocument(y.w));
    // The writer buffers internally, so it must be flushed before the buffer is read.
    xmlTextWriterFlush(y.w);
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(y.tampon)),
                       static_cast<std::size_t>(xmlBufferLength(y.tampon)));
}

// Parsing never touches the network and keeps parser messages quiet. A Fault anywhere throws with
// its faultstring, or with the whole fault text when there is none. Otherwise the answer is taken
// from the Result child of the Response element. A missing Result gives an empty record of the
// result type with nothing given.
YptsKayit yptsCevabiOku(const std::string&, const YptsIslem& islem, const std::string& govde) {
    Belge b;
    b.d = xmlReadMemory(govde.data(), static_cast<int>(govde.size()), "cevap.xml", nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!b.d) throw Hata("YPTS servisinin cevabı okunamadı: geçerli bir XML değil.");
    xmlNodePtr kok = xmlDocGetRootElement(b.d);
    if (xmlNodePtr hata = ara(kok, "Fault")) {
        xmlNodePtr metin = cocuk(hata, "faultstring");
        throw Hata("YPTS servisi hata bildirdi: " + (metin ? icerik(metin) : icerik(hata)));
    }
    const std::string cevapAdi = std::string(islem.ad) + "Response";
    xmlNodePtr cevap = ara(kok, cevapAdi.c_str());
    if (!cevap) throw Hata("YPTS servisinin cevabında " + cevapAdi + " yok.");
    const std::string sonucAdi = std::string(islem.ad) + "Result";
    xmlNodePtr sonuc = cocuk(cevap, sonucAdi.c_str());
    // String results are wrapped in a one-field record of type "string" named after the Result
    // element.
    if (std::string(islem.sonucTuru) == "string") {
        YptsKayit k;
        k.tur = "string";
        YptsAlan a;
        a.ad = sonucAdi;
        a.tur = T::String;
        a.metin = sonuc ? icerik(sonuc) : "";
        a.verildi = sonuc != nullptr;
        k.alanlar.push_back(a);
        return k;
    }
    YptsKayit k = yptsKayit(islem.sonucTuru);
    if (sonuc) kayitOku(sonuc, k);
    return k;
}

// The operation lookup, the scheme check and the envelope build all run before any network use, so
// those errors are thrown without a call being made.
YptsKayit YptsIstemcisi::cagir(const std::string& islemAdi, const std::string& kullanici,
                               const std::string& sifre, const YptsKayit* kayit) {
    const YptsIslem& islem = yptsIslem(islemAdi);
    if (a_.adres.rfind("http://", 0) != 0 && a_.adres.rfind("https://", 0) != 0)
        throw Hata("YPTS servis adresi http:// ya da https:// ile başlamalıdır: " + a_.adres);
    const std::string zarf = yptsZarfi(a_.adAlani, islem, kullanici, sifre, kayit);
    CURL* c = curl_easy_init();
    if (!c) throw Hata("YPTS çağrısı başlatılamadı (libcurl).");
    std::string govde;
    char hataMetni[CURL_ERROR_SIZE] = {0};
    curl_slist* basliklar = nullptr;
    basliklar = curl_slist_append(basliklar, "Content-Type: text/xml; charset=utf-8");
    const std::string eylem = "SOAPAction: \"" + a_.adAlani + islem.ad + "\"";
    basliklar = curl_slist_append(basliklar, eylem.c_str());
    curl_easy_setopt(c, CURLOPT_URL, a_.adres.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
    // libcurl does not copy POSTFIELDS; zarf is a local that outlives curl_easy_perform.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, zarf.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(zarf.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, yanitYaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &govde);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hataMetni);
    // The limit covers the whole transfer, counted in seconds.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, a_.zamanAsimiSn);
    // Keeps libcurl from using signals for its timeouts, which multi-threaded programs need.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const CURLcode rc = curl_easy_perform(c);
    long durum = 0;
    // The status has to be read before curl_easy_cleanup frees the handle.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);
    curl_slist_free_all(basliklar);
    curl_easy_cleanup(c);
    if (rc != CURLE_OK)
        throw Hata("YPTS servisine ulaşılamadı (" + a_.adres + "): " +
                   (hataMetni[0] ? std::string(hataMetni) : std::string(curl_easy_strerror(rc))));
    // A fault usually comes with status 500: its own text is the better message.
    if (durum >= 400) {
        try {
            yptsCevabiOku(a_.adAlani, islem, govde);
        } catch (const Hata& e) {
            // This matches the prefix of the fault message thrown by yptsCevabiOku, so the two
            // texts must change together.
            if (std::string(e.what()).rfind("YPTS servisi hata bildirdi", 0) == 0) throw;
        }
        throw Hata("YPTS servisi HTTP " + std::to_string(durum) + " hatası döndü (" + a_.adres + ").");
    }
    return yptsCevabiOku(a_.adAlani, islem, govde);
}

}  // namespace qx
