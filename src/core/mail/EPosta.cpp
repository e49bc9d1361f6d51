/*
 * Builds the complete text of an e-mail: address checks, RFC 5322 headers with an RFC 2047
 * subject, and a base64 body. Attachments turn it into a multipart/mixed message. Every part is
 * base64 with 76-column CRLF lines, and the Message-ID and boundary come from random hex.
 */
#include "mail/EPosta.h"

#include <sodium.h>

#include <cstdio>
#include <random>

#include "foundation/Hata.h"

namespace qx {

namespace {

std::string base64(std::string_view veri) {
    if (veri.empty()) return {};
    // The encoded-length macro counts a terminating NUL; resize removes it, so 3 bytes give 4
    // characters.
    std::string s(sodium_base64_ENCODED_LEN(veri.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(s.data(), s.size(), reinterpret_cast<const unsigned char*>(veri.data()),
                      veri.size(), sodium_base64_VARIANT_ORIGINAL);
    s.resize(s.size() - 1);  // the terminating NUL
    return s;
}

bool asciiMi(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80 || c < 0x20) return false;
    return true;
}

// A header word: plain ASCII as it is, anything else as UTF-8 base64 encoded-words of at
// most 45 bytes each, never cutting a character in two.
std::string basliKodla(std::string_view s) {
    if (asciiMi(s)) return std::string(s);
    std::string r;
    std::size_t i = 0;
    while (i < s.size()) {
        // A cut point on a UTF-8 continuation byte (10xxxxxx) is moved back to a character's first
        // byte. 45 bytes encode to 60 characters, which keeps each encoded-word within RFC 2047's
        // 75-character limit.
        std::size_t son = std::min(s.size(), i + 45);
        while (son < s.size() && son > i && (static_cast<unsigned char>(s[son]) & 0xC0) == 0x80) --son;
        if (!r.empty()) r += "\r\n ";
        r += "=?UTF-8?B?" + base64(s.substr(i, son - i)) + "?=";
        i = son;
    }
    return r;
}

std::string tarihBasligi(std::time_t t) {
    static const char* const gunler[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const aylar[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm u{};
    // UTC with English names keeps the header independent of the local time zone and locale.
    gmtime_r(&t, &u);
    char b[64];
    std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d +0000", gunler[u.tm_wday], u.tm_mday,
                  aylar[u.tm_mon], u.tm_year + 1900, u.tm_hour, u.tm_min, u.tm_sec);
    return b;
}

std::string rastgeleOnaltilik(int bayt) {
    std::random_device r;
    std::string s;
    char b[3];
    for (int i = 0; i < bayt; ++i) {
        // Each byte becomes two hex digits, so 16 bytes give 32 characters; b holds the two digits
        // and the NUL.
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned>(r() & 0xFF));
        s += b;
    }
    return s;
}

std::string alanAdi(std::string_view adres) {
    const auto k = adres.find('@');
    // The callers validate the address first, so exactly one '@' with a domain after it is
    // present.
    return std::string(adres.substr(k + 1));
}

void adresDenetle(std::string_view adres, const char* ne) {
    if (!ePostaAdresiGecerliMi(adres))
        throw Hata(std::string(ne) + " e-posta adresi geçersiz: \"" + std::string(adres) + "\".");
}

// Attachment file names: only characters that need no quoting in a header.
std::string ekAdi(std::string_view ad) {
    std::string r;
    for (unsigned char c : ad)
        r += (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') ? static_cast<char>(c) : '_';
    return r.empty() ? "ek" : r;
}

}  // namespace

bool ePostaAdresiGecerliMi(std::string_view a) {
    const auto k = a.find('@');
    if (k == std::string_view::npos || k == 0 || k + 1 >= a.size() || a.find('@', k + 1) != a.npos)
        return false;
    if (a.size() > 254) return false;
    for (unsigned char c : a) {
        if (c <= 0x20 || c == 0x7F) return false;
        if (std::string_view("<>,;:\"()[]\\").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    const std::string_view alan = a.substr(k + 1);
    // The domain needs a dot not at either end, so "a@.c" and "a@b." fail.
    return alan.find('.') != std::string_view::npos && alan.front() != '.' && alan.back() != '.';
}

std::string base64Satirli(std::string_view veri) {
    const std::string b = base64(veri);
    std::string r;
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    // For example, 100 bytes give 136 characters, written as a line of 76 and a line of 60, each
    // ended by CRLF. Empty input gives an empty string.
    for (std::size_t i = 0; i < b.size(); i += 76) {
        r.append(b, i, 76);
        r += "\r\n";
    }
    return r;
}

std::string ePostaMetni(const EPosta& e) {
    // All addresses are checked before any text is built, so an invalid one throws and produces no
    // partial message.
    adresDenetle(e.kimden, "Gönderen");
    adresDenetle(e.kime, "Alıcı");
    if (!e.yanitAdresi.empty()) adresDenetle(e.yanitAdresi, "Yanıt");
    const std::time_t t = e.tarih ? e.tarih : std::time(nullptr);
    const std::string kimlik =
        e.mesajKimligi.empty() ? rastgeleOnaltilik(16) + "@" + alanAdi(e.kimden) : e.mesajKimligi;

    std::string m;
    m += "Date: " + tarihBasligi(t) + "\r\n";
    m += "From: <" + e.kimden + ">\r\n";
    m += "To: <" + e.kime + ">\r\n";
    if (!e.yanitAdresi.empty()) m += "Reply-To: <" + e.yanitAdresi + ">\r\n";
    m += "Subject: " + basliKodla(e.konu) + "\r\n";
    m += "Message-ID: <" + kimlik + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    const std::string govdeTuru = "Content-Type: " + e.icerikTuru + "; charset=UTF-8\r\n" +
                                  "Content-Transfer-Encoding: base64\r\n";
    if (e.ekler.empty()) {
        m += govdeTuru + "\r\n" + base64Satirli(e.govde);
        return m;
    }
    // Random hex makes the boundary unlikely to occur in the base64 parts, whose alphabet has no
    // '_'.
    const std::string sinir = "=_qxbordro_" + rastgeleOnaltilik(12);
    m += "Content-Type: multipart/mixed; boundary=\"" + sinir + "\"\r\n\r\n";
    m += "This is a multi-part message in MIME format.\r\n";
    m += "--" + sinir + "\r\n" + govdeTuru + "\r\n" + base64Satirli(e.govde);
    for (const EPostaEki& k : e.ekler) {
        const std::string ad = ekAdi(k.dosyaAdi);
        m += "--" + sinir + "\r\n";
        m += "Content-Type: " + k.icerikTuru + "; name=\"" + ad + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename=\"" + ad + "\"\r\n\r\n";
        m += base64Satirli(k.veri);
    }
    // The closing delimiter ends with "--" after the last part.
    m += "--" + sinir + "--\r\n";
    return m;
}

}  // namespace qx
