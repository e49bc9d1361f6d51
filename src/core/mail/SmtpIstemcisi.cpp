/*
 * Checks a server text and sends one finished message over SMTP with libcurl. sunucuCoz splits
 * "HOST" or "HOST:PORT" into SmtpAyarlari. smtpGonder checks both addresses and re-runs sunucuCoz
 * on the settings before it opens a connection. It then streams the message through the oku read
 * callback. A failed transfer becomes a Hata carrying a Turkish reason, the server's reply code
 * and libcurl's own text.
 */
#include "mail/SmtpIstemcisi.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "foundation/Hata.h"
#include "mail/EPosta.h"

namespace qx {

namespace {

// Read position over the message being uploaded; metin must stay alive until curl_easy_perform
// returns.
struct Okuyucu {
    const std::string* metin;
    std::size_t konum = 0;
};

// libcurl read callback: copies at most boy*adet bytes from konum on and moves konum forward; at
// the end of the text n is 0, and returning 0 ends the upload.
size_t oku(char* hedef, size_t boy, size_t adet, void* k) {
    auto* o = static_cast<Okuyucu*>(k);
    const std::size_t n = std::min(boy * adet, o->metin->size() - o->konum);
    std::memcpy(hedef, o->metin->data() + o->konum, n);
    o->konum += n;
    return n;
}

std::string sunucuAdi(const SmtpAyarlari& a) { return a.sunucu + ":" + std::to_string(a.port); }

}  // namespace

void sunucuCoz(std::string_view metin, SmtpAyarlari& a) {
    std::string_view host = metin;
    int port = kSmtpPortu;
    const auto k = metin.rfind(':');
    if (k != std::string_view::npos) {
        host = metin.substr(0, k);
        const std::string_view p = metin.substr(k + 1);
        port = 0;
        for (char c : p) {
            // The running value is checked before each new digit. "h:99999" ends the loop at 99999
            // and is refused below. "h:1234567" already holds 123456 when '7' comes, so it is
            // reset to 0 and refused. "h:" and "h:0" fail the check below as well.
            if (c < '0' || c > '9' || port > 65535) {
                port = 0;
                break;
            }
            port = port * 10 + (c - '0');
        }
        if (p.empty() || port < 1 || port > 65535)
            throw Hata("Posta sunucusunun kapı numarası geçersiz: \"" + std::string(metin) + "\".");
    }
    // Only ASCII letters, digits, '.' and '-' may appear in the host, so a blank, a scheme or an
    // IPv6 literal is refused. The settings are written only after both checks pass.
    bool uygun = !host.empty();
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '-'))
            uygun = false;
    if (!uygun) throw Hata("Posta sunucusunun adı geçersiz: \"" + std::string(metin) + "\".");
    a.sunucu = std::string(host);
    a.port = port;
}

void smtpGonder(const SmtpAyarlari& a, const std::string& kimden, const std::string& kime,
                const std::string& mesaj) {
    static std::once_flag hazir;
    // The global init of libcurl runs once per process, even when several threads send at once.
    std::call_once(hazir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!ePostaAdresiGecerliMi(kimden))
        throw Hata("Gönderen e-posta adresi geçersiz: \"" + kimden + "\".");
    if (!ePostaAdresiGecerliMi(kime)) throw Hata("Alıcı e-posta adresi geçersiz: \"" + kime + "\".");
    // Checks the settings' own host and port, which need not have come through sunucuCoz, into a
    // throwaway copy, so a bad value fails before any connection.
    SmtpAyarlari kontrol;
    sunucuCoz(a.sunucu + ":" + std::to_string(a.port), kontrol);

    CURL* c = curl_easy_init();
    if (!c) throw Hata("E-posta gönderilemedi: bağlantı hazırlanamadı.");
    const std::string url = "smtp://" + a.sunucu + ":" + std::to_string(a.port);
    const std::string alici = "<" + kime + ">", gonderen = "<" + kimden + ">";
    curl_slist* alicilar = curl_slist_append(nullptr, alici.c_str());
    Okuyucu okuyucu{&mesaj};
    // libcurl writes its detailed error text here; it is zeroed so an empty buffer can be told
    // apart below.
    char hata[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: with CURLUSESSL_ALL libcurl stops right after EHLO when the
    // server does not offer it, before any AUTH command.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!a.caDosyasi.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, a.caDosyasi.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, a.kullanici.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, a.sifre.c_str());
    curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, alicilar);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, oku);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    // Upload mode with the exact size makes libcurl send mesaj as the message body through oku.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mesaj.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hata);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, a.baglantiZamanAsimi);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, a.zamanAsimi);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);  // a trace would carry the login

    const CURLcode r = curl_easy_perform(c);
    long yanit = 0;
    // Last reply code of the server, read before the handle is cleaned up; it stays 0 when no
    // reply came.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &yanit);
    // Both are freed before any throw below, so the error path keeps neither.
    curl_slist_free_all(alicilar);
    curl_easy_cleanup(c);
    if (r == CURLE_OK) return;

    const std::string sunucu = sunucuAdi(a);
    std::string neden;
    switch (r) {
        case CURLE_USE_SSL_FAILED:
            neden = "sunucu şifreli bağlantı (STARTTLS) sunmuyor; kullanıcı adı ve parola "
                    "gönderilmedi";
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            neden = "sunucu adı bulunamadı";
            break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
            neden = "sunucuya bağlanılamadı";
            break;
        case CURLE_LOGIN_DENIED:
            neden = "hesap adı ya da parola kabul edilmedi";
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            neden = "sunucunun güvenlik sertifikası doğrulanamadı";
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            neden = "bağlantı koptu";
            break;
        default:
            neden = "sunucu iletiyi kabul etmedi";
    }
    // For example, a refused login with reply 535 ends in "kabul edilmedi (sunucu yanıtı 535)".
    // The bracket then carries libcurl's buffer, or the generic text for r when the buffer is
    // empty.
    if (yanit > 0) neden += " (sunucu yanıtı " + std::to_string(yanit) + ")";
    throw Hata("E-posta " + sunucu + " üzerinden gönderilemedi: " + neden + ". [" +
               (hata[0] ? std::string(hata) : std::string(curl_easy_strerror(r))) + "]");
}

}  // namespace qx
