#pragma once
// An e-mail as it travels: the message text (RFC 5322 headers and a MIME body, UTF-8
// throughout) that the SMTP client sends and the dry run writes as an .eml file.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct EPostaEki {
    std::string dosyaAdi;  // name shown to the recipient
    std::string icerikTuru = "application/octet-stream";
    std::string veri;      // the file's bytes
};

struct EPosta {
    std::string kimden;  // address only
    std::string kime;    // one address
    std::string konu;
    std::string govde;                      // UTF-8
    std::string icerikTuru = "text/html";   // "text/plain" for a plain message
    std::vector<EPostaEki> ekler;
    std::string yanitAdresi;  // Reply-To, "" for none
    std::time_t tarih = 0;    // 0: now
    std::string mesajKimligi;  // Message-ID without <>; "" makes one
};

// A plain address: one "@", no blanks, no control characters and none of <>,;:"() (so it
// can never add a header or a recipient of its own).
bool ePostaAdresiGecerliMi(std::string_view adres);

// The whole message as sent: CRLF line ends, the subject RFC 2047-encoded when it is not
// plain ASCII, the body base64-encoded with its charset declared as UTF-8; with attachments
// a multipart/mixed message. Throws Hata for an invalid sender or recipient.
std::string ePostaMetni(const EPosta& e);

// Standard base64 with 76-character lines ended by CRLF.
std::string base64Satirli(std::string_view veri);

}  // namespace qx
