#pragma once
// Sending a finished message over SMTP with libcurl: login authentication, and only over
// an encrypted connection. The server must offer STARTTLS; one that does not is refused
// before the user name or password leaves the machine. The server's certificate is always
// checked (the system's trusted authorities, or the given file). The password is never
// written anywhere: not into a file, a message or a log.
#include <string>
#include <string_view>

namespace qx {

inline constexpr int kSmtpPortu = 587;

struct SmtpAyarlari {
    std::string sunucu;  // host name or address
    int port = kSmtpPortu;
    std::string kullanici;
    std::string sifre;
    std::string caDosyasi;  // extra trusted certificate file, "" for the system's
    long baglantiZamanAsimi = 15;  // seconds
    long zamanAsimi = 60;          // whole message, seconds
};

// "HOST" or "HOST:PORT" (port 1..65535) into the settings' server and port; anything
// else (blanks, a scheme, an empty host) is refused with Hata.
void sunucuCoz(std::string_view metin, SmtpAyarlari& a);

// Sends `mesaj` (see ePostaMetni) from `kimden` to `kime`. Throws Hata with a Turkish
// message naming the server when the connection, STARTTLS, the login or the transfer fails.
void smtpGonder(const SmtpAyarlari& a, const std::string& kimden, const std::string& kime,
                const std::string& mesaj);

}  // namespace qx
