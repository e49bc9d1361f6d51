/*
 * Fetches small texts from the maker's web server and turns them into what the screens show.
 * httpMetniAl is the only network path. surumDenetle compares the program folder's version file
 * with the fetched one. duyuruDenetle takes a notice's names from duyuruDosyalari, saves the
 * fetched settings file locally, and reads the end date and subject back from that copy with
 * IniOku.
 */
#include "mail/Guncelleme.h"

#include <curl/curl.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "foundation/DosyaIslemleri.h"
#include "foundation/TamYazma.h"
#include "foundation/Utf8.h"
#include "tables/Klasorler.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// This is the libcurl write callback, appending each chunk to the std::string behind k. Returning
// anything other than boy * adet makes libcurl abort with a write error, so a body over 1,048,576
// bytes ends as nullopt from httpMetniAl.
size_t biriktir(char* veri, size_t boy, size_t adet, void* k) {
    auto* s = static_cast<std::string*>(k);
    // A notice or version file is small: anything past 1 MB is no such file.
    if (s->size() + boy * adet > (1u << 20)) return 0;
    s->append(veri, boy * adet);
    return boy * adet;
}

// A text made only of blanks, tabs and line ends gives an empty string, because find_first_not_of
// then returns npos.
std::string kirp(std::string_view s) {
    const auto bas = s.find_first_not_of(" \t\r\n");
    if (bas == std::string_view::npos) return {};
    const auto son = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(bas, son - bas + 1));
}

}  // namespace

std::optional<std::string> httpMetniAl(const std::string& url, const HttpAyarlari& h) {
    static std::once_flag hazir;
    // curl_global_init must run before any easy handle; call_once runs it exactly once, even when
    // two threads arrive together.
    std::call_once(hazir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* c = curl_easy_init();
    if (!c) return std::nullopt;
    std::string govde;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Only http and https are accepted at the start, and at most three redirects are followed, to
    // https only, so a redirect cannot move to plain http or another protocol.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, biriktir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &govde);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, h.zamanAsimi);
    if (!h.caDosyasi.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, h.caDosyasi.c_str());
    const CURLcode r = curl_easy_perform(c);
    long kod = 0;
    // The status is read even after a failed transfer. It stays 0 when no answer came, so a
    // timeout and any non-200 answer both give nullopt.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
    curl_easy_cleanup(c);
    if (r != CURLE_OK || kod != 200) return std::nullopt;
    return govde;
}

std::string surumMetni(std::string_view icerik) { return karakterKes(kirp(icerik), 10); }

SurumDurumu surumDenetle(const fs::path& programKlasoru, const std::string& webAdresi, const HttpAyarlari& h) {
    SurumDurumu d;
    d.yerel = "-";
    const fs::path yerel = adCoz(programKlasoru, kYerelSurumDosyasi);
    if (std::ifstream f{yerel, std::ios::binary}) {
        std::stringstream ss;
        ss << f.rdbuf();
        d.yerel = surumMetni(ss.str());
    }
    const auto uzak = httpMetniAl(webAdresi + kSurumYolu, h);
    if (!uzak) return d;
    d.uzak = surumMetni(*uzak);
    // A missing local file ("-") against any server answer counts as a new version; two equal
    // texts, compared after trimming and cutting to 10 characters, do not.
    d.yeniSurumVar = d.uzak != d.yerel;
    if (d.yeniSurumVar) d.etiket = kYeniSurumMetni;
    return d;
}

DuyuruDosyalari duyuruDosyalari(DuyuruTuru t, const std::string& kurulumNo) {
    switch (t) {
        case DuyuruTuru::Program:
            return {kProgramMesajYolu, "PrMesGecSuresi.INI", "PrgMesaji.htm"};
        case DuyuruTuru::Genel:
            return {kGenelMesajYolu, "MesGecSuresi.INI", "GenelMesaj.htm"};
        case DuyuruTuru::Ozel:
            break;
    }
    // The installation number is our own decimal text: it cannot lead out of the folder.
    return {kOzelMesajYolu, kurulumNo + ".INI", kurulumNo + ".htm"};
}

Duyuru duyuruDenetle(DuyuruTuru t, const std::string& webAdresi, const fs::path& bordroKlasoru,
                     const std::string& kurulumNo, const Tarih& bugun, const HttpAyarlari& h) {
    const DuyuruDosyalari f = duyuruDosyalari(t, kurulumNo);
    Duyuru d;
    d.sayfa = webAdresi + f.yol + f.sayfaAdi;
    d.isaret = t == DuyuruTuru::Ozel ? kOzelMesajVarMetni : kMesajVarMetni;
    const fs::path yerel = bordroKlasoru / f.iniAdi;
    std::error_code ec;
    // The old copy is removed before fetching, so a failed fetch or write leaves no stale settings
    // file behind. The page and marker set above are still returned.
    fs::remove(yerel, ec);
    const auto metin = httpMetniAl(webAdresi + f.yol + f.iniAdi, h);
    if (!metin) return d;
    try {
        dosyaTamYaz(yerel, *metin);
    } catch (const std::exception&) {
        return d;
    }
    d.dosyaVar = true;
    const auto bitis = Tarih::noktaliCoz(kirp(IniOku(yerel, "TARIHLER", "BitTarihi")));
    if (!bitis || !bitis->gecerli()) return d;
    d.tarihOkundu = true;
    // On the end date itself the notice is still shown; from the next day on it is not.
    d.goster = !(bugun > *bitis);
    if (d.goster) d.konu = IniOku(yerel, "TARIHLER", "MesajKonusu");
    return d;
}

}  // namespace qx
