#include "foundation/Internet.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

namespace qx {

namespace {

// Claiming every byte as handled keeps curl going; a smaller return would end the transfer with a
// write error, and a site that answered would be reported as unreachable.
size_t atla(char*, size_t boy, size_t adet, void*) { return boy * adet; }

bool semasiVar(std::string_view adres) {
    const auto k = adres.find("://");
    if (k == std::string_view::npos || k == 0) return false;
    for (std::size_t i = 0; i < k; ++i) {
        const char c = adres[i];
        const bool harf = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool diger = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!harf && !(i > 0 && diger)) return false;
    }
    return true;
}

}  // namespace

std::string BakanlikAdresi() {
    const char* a = std::getenv("QXBORDRO_BAKANLIK_ADRESI");
    return (a && *a) ? std::string(a) : std::string(kVarsayilanBakanlikAdresi);
}

std::string InternetAdresi(std::optional<std::string_view> adres) {
    std::string url = adres && !adres->empty() ? std::string(*adres) : BakanlikAdresi();
    if (!semasiVar(url)) url = "http://" + url;
    return url;
}

bool InternetVarMi(std::optional<std::string_view> adres) {
    static std::once_flag hazir;
    std::call_once(hazir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::string url = InternetAdresi(adres);

    CURL* c = curl_easy_init();
    if (!c) return false;
    curl_slist* basliklar = nullptr;
    basliklar = curl_slist_append(basliklar, "Cache-Control: no-cache");
    basliklar = curl_slist_append(basliklar, "Pragma: no-cache");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "InetURL:/1.0");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect answers by itself
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, atla);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    // Proxies come from the usual environment variables (http_proxy, https_proxy, no_proxy).
    bool var = false;
    // A failed transfer (no name, connection refused, time-out) leaves var false without any
    // status being read.
    if (curl_easy_perform(c) == CURLE_OK) {
        long kod = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
        var = (kod == 200 || kod == 302);
    }
    curl_slist_free_all(basliklar);
    curl_easy_cleanup(c);
    return var;
}

}  // namespace qx
