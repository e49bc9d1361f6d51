/*
 * Implements the file helpers: appending a line, reading and editing INI values in place, copying
 * a file, and deriving an installation number. To edit an INI file, the code reads the whole file
 * and satirlar splits it into per-line byte ranges. bul then finds the section and key, and the
 * new text is spliced into the string, which atomikYaz writes back. bul runs again on the result,
 * so the caller gets the value exactly as a later read will see it. Failures throw Hata with the
 * path and the current errno text.
 */
#include "foundation/DosyaIslemleri.h"

#include <sodium.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "foundation/Hata.h"
#include "foundation/TamYazma.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

std::string yolMetni(const fs::path& p) { return p.string(); }

[[noreturn]] void dosyaHatasi(const fs::path& dosya, const std::string& ne) {
    std::string neden = std::strerror(errno);
    throw Hata("\"" + yolMetni(dosya) + "\" dosyası " + ne + ": " + neden);
}

std::string dosyaOku(const fs::path& dosya) {
    std::ifstream f(dosya, std::ios::binary);
    if (!f) dosyaHatasi(dosya, "okunamadı");
    std::ostringstream ss;
    ss << f.rdbuf();
    if (f.bad()) dosyaHatasi(dosya, "okunamadı");
    return ss.str();
}

void dosyaYoksaOlustur(const fs::path& dosya) {
    std::error_code ec;
    // If exists() itself fails, the code still goes on to open the file. Append mode creates a
    // missing file but never truncates one that exists.
    if (fs::exists(dosya, ec)) return;
    std::ofstream f(dosya, std::ios::binary | std::ios::app);
    if (!f) dosyaHatasi(dosya, "oluşturulamadı");
}

// Writes the whole content next to the file and renames it over the file.
void atomikYaz(const fs::path& dosya, const std::string& icerik) { dosyaTamYaz(dosya, icerik); }

std::string_view kirp(std::string_view s) {
    const char* bosluklar = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(bosluklar);
    // A line that is all whitespace becomes an empty view.
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(bosluklar);
    return s.substr(b, e - b + 1);
}

bool esitMi(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // This is ASCII-only folding, and strings of different length are never equal.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

struct IniSatiri {
    std::size_t bas, son;  // byte range of the line, without its line break
};

std::vector<IniSatiri> satirlar(const std::string& m) {
    std::vector<IniSatiri> out;
    std::size_t bas = 0;
    while (bas < m.size()) {
        std::size_t nl = m.find('\n', bas);
        std::size_t son = nl == std::string::npos ? m.size() : nl;
        // "a\r\nb" gives ranges {0,1} and {3,4}. A final "\n" adds no empty line after it, and an
        // empty file gives no lines.
        std::size_t icSon = (son > bas && m[son - 1] == '\r') ? son - 1 : son;
        out.push_back({bas, icSon});
        if (nl == std::string::npos) break;
        bas = nl + 1;
    }
    return out;
}

std::optional<std::string_view> bolumAdi(std::string_view satir) {
    satir = kirp(satir);
    if (satir.size() < 2 || satir.front() != '[') return std::nullopt;
    const auto k = satir.find(']');
    if (k == std::string_view::npos) return std::nullopt;
    // "[ Genel ] ; x" gives "Genel". Anything after the first ']' is ignored, and "[]" gives an
    // empty name.
    return kirp(satir.substr(1, k - 1));
}

struct IniKonumu {
    bool bolumVar = false;
    std::size_t bolumSatiri = 0;   // index of the section's header line
    std::size_t sonDoluSatir = 0;  // last non-blank line of the section
    bool anahtarVar = false;
    std::size_t anahtarSatiri = 0;
    std::string deger;
};

IniKonumu bul(const std::string& m, const std::vector<IniSatiri>& ss, std::string_view bolum,
              std::string_view anahtar) {
    IniKonumu k;
    bool icinde = false;
    for (std::size_t i = 0; i < ss.size(); ++i) {
        const std::string_view satir(m.data() + ss[i].bas, ss[i].son - ss[i].bas);
        if (auto ad = bolumAdi(satir)) {
            // Only the first section with that name is used. The next header of any name ends the
            // scan.
            if (icinde) break;  // the first section of that name is the one that counts
            if (esitMi(*ad, bolum)) {
                icinde = true;
                k.bolumVar = true;
                k.bolumSatiri = k.sonDoluSatir = i;
            }
            continue;
        }
        if (!icinde) continue;
        const std::string_view t = kirp(satir);
        if (t.empty()) continue;
        // Comments count as content here, so a new key is inserted after the section's last
        // comment or key. Trailing blank lines are left where they are.
        k.sonDoluSatir = i;
        // Once the key has been found, later duplicates of it are ignored.
        if (t.front() == ';' || k.anahtarVar) continue;
        const auto esit = t.find('=');
        if (esit == std::string_view::npos) continue;
        if (esitMi(kirp(t.substr(0, esit)), anahtar)) {
            k.anahtarVar = true;
            k.anahtarSatiri = i;
            std::string_view d = kirp(t.substr(esit + 1));
            if (d.size() >= 2 && (d.front() == '"' || d.front() == '\'') && d.back() == d.front())
                d = d.substr(1, d.size() - 2);
            k.deger = std::string(d);
        }
    }
    return k;
}

}  // namespace

void DosyayaSatirEkle(const fs::path& dosya, std::optional<std::string_view> satir) {
    dosyaYoksaOlustur(dosya);
    if (!satir) return;
    // Keep the file's own line breaks, and never glue the line onto an unfinished last line.
    std::string onEk;
    std::string satirSonu = "\n";
    {
        std::ifstream f(dosya, std::ios::binary | std::ios::ate);
        if (!f) dosyaHatasi(dosya, "okunamadı");
        const auto boy = static_cast<std::streamoff>(f.tellg());
        if (boy > 0) {
            char son[2] = {0, 0};
            // For a one-byte file only son[1] is filled, and son[0] stays 0.
            const std::streamoff n = boy >= 2 ? 2 : 1;
            f.seekg(boy - n);
            f.read(son + (2 - n), n);
            // A file "x" gets "\n" + line + "\n". A file ending "x\r\n" gets line + "\r\n" to
            // match.
            if (son[1] != '\n')
                onEk = "\n";
            else if (son[0] == '\r')
                satirSonu = "\r\n";
        }
    }
    std::ofstream f(dosya, std::ios::binary | std::ios::app);
    if (!f) dosyaHatasi(dosya, "yazılamadı");
    f << onEk;
    f << *satir << satirSonu;
    f.flush();
    if (!f) dosyaHatasi(dosya, "yazılamadı");
}

std::string IniDegeri(const fs::path& dosya, std::string_view bolum, std::string_view anahtar,
                      std::optional<std::string_view> deger) {
    dosyaYoksaOlustur(dosya);
    std::string m = dosyaOku(dosya);
    auto ss = satirlar(m);
    IniKonumu k = bul(m, ss, bolum, anahtar);
    // A read-only call stops here when the section exists, even without the key, and writes
    // nothing. A missing section falls through and is created with an empty value.
    if (!deger && k.bolumVar) return k.deger;

    const std::string yeniDeger(deger ? *deger : std::string_view{});
    // A single "\r\n" anywhere in the file makes every added line break CRLF.
    const std::string satirSonu = m.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    if (k.anahtarVar) {
        const IniSatiri& s = ss[k.anahtarSatiri];
        const std::string_view eski(m.data() + s.bas, s.son - s.bas);
        const std::string anahtarMetni(kirp(eski.substr(0, eski.find('='))));
        // Only the key's own spelling is kept. Indentation, spaces around '=' and quotes are
        // dropped: "  Ucret = \"5\"" becomes "Ucret=7".
        m.replace(s.bas, s.son - s.bas, anahtarMetni + "=" + yeniDeger);
    } else if (k.bolumVar) {
        const IniSatiri& s = ss[k.sonDoluSatir];
        std::size_t yer = s.son;
        // The new key goes at the end of the section's last non-blank line, before that line's
        // break, so the file's existing breaks stay in place.
        std::string ek = satirSonu + std::string(anahtar) + "=" + yeniDeger;
        m.insert(yer, ek);
    } else {
        // This stops the new header from being glued onto an unfinished last line.
        if (!m.empty() && m.back() != '\n') m += satirSonu;
        m += "[" + std::string(bolum) + "]" + satirSonu + std::string(anahtar) + "=" + yeniDeger +
             satirSonu;
    }
    atomikYaz(dosya, m);
    ss = satirlar(m);
    // A new scan is needed because the line ranges have moved. Written quotes or surrounding
    // spaces are removed the same way a later read would remove them.
    return bul(m, ss, bolum, anahtar).deger;
}

std::string IniOku(const fs::path& dosya, std::string_view bolum, std::string_view anahtar) {
    std::error_code ec;
    // A missing file, or a path that is not a regular file, gives "" without the file being
    // created.
    if (!fs::is_regular_file(dosya, ec)) return {};
    const std::string m = dosyaOku(dosya);
    const auto ss = satirlar(m);
    return bul(m, ss, bolum, anahtar).deger;
}

void DosyaKopyala(const fs::path& kaynak, const fs::path& hedef) {
    std::error_code ec;
    fs::copy_file(kaynak, hedef, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw Hata("\"" + yolMetni(kaynak) + "\" dosyası \"" + yolMetni(hedef) +
                   "\" olarak kopyalanamadı: " + ec.message());
}

std::string DiskSeriNoDosyadan(const fs::path& kimlikDosyasi) {
    std::ifstream f(kimlikDosyasi, std::ios::binary);
    if (!f) return "0";
    std::string kimlik;
    std::getline(f, kimlik);
    const std::string_view k = kirp(kimlik);
    if (k.empty()) return "0";
    // If libsodium cannot initialise, the result is the same "0" as for an unreadable file.
    if (sodium_init() < 0) return "0";
    // A keyed hash: the number identifies the installation for this program only.
    static const unsigned char anahtar[crypto_generichash_KEYBYTES] = {
        'Q', 'X', 'B', 'o', 'r', 'd', 'r', 'o', '-', 'k', 'u', 'r', 'u', 'l', 'u', 'm',
        '-', 'n', 'u', 'm', 'a', 'r', 'a', 's', 'i', '-', '1', '.', '0', '-', '-', '-'};
    unsigned char ozet[crypto_generichash_BYTES_MIN];
    // crypto_generichash is libsodium's keyed BLAKE2b, taken here at its minimum 16-byte length.
    // The same first line and key always give the same digest.
    crypto_generichash(ozet, sizeof ozet, reinterpret_cast<const unsigned char*>(k.data()),
                       k.size(), anahtar, sizeof anahtar);
    // The first four digest bytes are read little-endian into a number of at most ten decimal
    // digits.
    uint32_t n = static_cast<uint32_t>(ozet[0]) | (static_cast<uint32_t>(ozet[1]) << 8) |
                 (static_cast<uint32_t>(ozet[2]) << 16) | (static_cast<uint32_t>(ozet[3]) << 24);
    if (n == 0) n = 1;  // 0 means "could not be read"
    return std::to_string(n);
}

std::string DiskSeriNo(char) {
    // The drive letter is not used. The two identity files are tried in order, and the first one
    // that gives a number other than "0" wins.
    for (const char* yol : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string s = DiskSeriNoDosyadan(yol);
        if (s != "0") return s;
    }
    return "0";
}

}  // namespace qx
