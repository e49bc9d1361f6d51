/*
 * Locates the program's data folders. A root comes from environment variables, and the names below
 * it are matched ignoring ASCII and Turkish letter case. coz() only resolves paths, while
 * olustur() also creates each missing level. Both pass every level through adCoz(), so a folder
 * that already exists in another spelling is reused rather than duplicated. Organisation folder
 * names are checked before use so they stay one level inside the Bordro folder.
 */
#include "tables/Klasorler.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "foundation/Hata.h"
#include "foundation/Utf8.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// Folds to upper case. Dotless ı, dotted İ and plain i all become I, so "ŞİRKET", "Şirket" and
// "şırket" compare equal.
char32_t katla(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    switch (c) {
        case U'ı':
        case U'İ':
        case U'i':
            return U'I';
        case U'ç':
            return U'Ç';
        case U'ğ':
            return U'Ğ';
        case U'ö':
            return U'Ö';
        case U'ş':
            return U'Ş';
        case U'ü':
            return U'Ü';
        default:
            return c;
    }
}

// An unset variable and an empty one both give "", and callers treat the two alike.
std::string ortam(const char* ad) {
    const char* d = std::getenv(ad);
    return d ? std::string(d) : std::string();
}

}  // namespace

// Tried in order: the program's own root variable, then an absolute XDG_DATA_HOME, then
// HOME/.local/share. If none is set, the user is told which variable to set.
fs::path varsayilanKok() {
    std::string kok = ortam("QXBORDRO_KOK");
    if (!kok.empty()) return fs::path(kok);
    std::string xdg = ortam("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "QXBordro";
    std::string ev = ortam("HOME");
    if (!ev.empty()) return fs::path(ev) / ".local" / "share" / "QXBordro";
    throw Hata("Veri klasörü bulunamadı: QXBORDRO_KOK ortam değişkenini bir klasöre ayarlayınız.");
}

bool klasorAdiEsitMi(std::string_view a, std::string_view b) {
    // Compared per decoded code point, so a different character count means unequal even when the
    // byte lengths match.
    std::u32string x = utf8Coz(a), y = utf8Coz(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (katla(x[i]) != katla(y[i])) return false;
    return true;
}

fs::path adCoz(const fs::path& ust, std::string_view ad) {
    std::error_code ec;
    fs::path tam = ust / fs::path(std::string(ad));
    // When the name exists as written, no listing is done.
    if (fs::exists(tam, ec)) return tam;  // the exact spelling wins
    std::vector<std::string> adaylar;
    // A listing error ends the scan quietly and keeps whatever matches were found.
    for (fs::directory_iterator it(ust, ec), son; !ec && it != son; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (klasorAdiEsitMi(n, ad)) adaylar.push_back(std::move(n));
    }
    if (adaylar.empty()) return tam;
    // With several matches, the byte-wise smallest name wins, so the choice does not depend on
    // listing order. With no match, the exact path is returned so it can be created.
    return ust / *std::min_element(adaylar.begin(), adaylar.end());
}

void kurumKlasorAdiDenetle(std::string_view klasorAdi) {
    // Empty means no organisation folder, and callers fall back to the Bordro folder itself.
    if (klasorAdi.empty()) return;
    // Rejects ".", any "..", including "A..B", path separators, colons and control characters.
    bool gecersiz = klasorAdi == "." || klasorAdi.find("..") != std::string_view::npos ||
                    klasorAdi.find_first_of("/\\:") != std::string_view::npos;
    for (unsigned char c : klasorAdi)
        if (c < 0x20 || c == 0x7F) gecersiz = true;
    if (gecersiz)
        throw Hata("Kurum klasör adı geçersiz: \"" + std::string(klasorAdi) +
                   "\"\rKlasör adı \"/\", \"\\\", \":\" ya da \"..\" içeremez; "
                   "kurum klasörü Bordro klasörünün içinde olmalıdır.");
}

Klasorler::Klasorler(fs::path kok) : kok_(std::move(kok)) {
    if (kok_.empty()) throw Hata("Veri klasörü boş olamaz.");
    // A relative root is taken from the working folder once, so no path below it is ever
    // joined onto another folder's path.
    std::error_code ec;
    // If making the path absolute fails, the root stays as given.
    if (fs::path mutlak = fs::absolute(kok_, ec); !ec) kok_ = mutlak.lexically_normal();
}

fs::path Klasorler::coz(std::initializer_list<std::string_view> adlar) const {
    fs::path p = kok_;
    for (auto ad : adlar) p = adCoz(p, ad);
    return p;
}

fs::path Klasorler::olustur(std::initializer_list<std::string_view> adlar) const {
    std::error_code ec;
    fs::create_directories(kok_, ec);
    // The root is checked as a directory, not through the error code, so a root that already
    // exists passes.
    if (!fs::is_directory(kok_))
        throw Hata("Klasör oluşturulamadı: " + kok_.string() +
                   (ec ? " (" + ec.message() + ")" : ""));
    fs::path p = kok_;
    for (auto ad : adlar) {
        p = adCoz(p, ad);
        if (fs::is_directory(p)) continue;
        // A file with the folder's name is reported rather than overwritten.
        if (fs::exists(p))
            throw Hata("Klasör oluşturulamadı: " + p.string() + "\rAynı adda bir dosya var.");
        // A failed create is still accepted when the directory exists afterwards.
        if (!fs::create_directory(p, ec) && !fs::is_directory(p))
            throw Hata("Klasör oluşturulamadı: " + p.string() +
                       (ec ? " (" + ec.message() + ")" : ""));
    }
    return p;
}

fs::path Klasorler::programKlasoru() const { return coz({kProgramKlasorAdi}); }
fs::path Klasorler::bordroKlasoru() const { return coz({kProgramKlasorAdi, kBordroKlasorAdi}); }
fs::path Klasorler::nakitKlasoru() const { return coz({kProgramKlasorAdi, kNakitKlasorAdi}); }

fs::path Klasorler::kurumKlasoru(std::string_view klasorAdi) const {
    kurumKlasorAdiDenetle(klasorAdi);
    if (klasorAdi.empty()) return bordroKlasoru();
    return coz({kProgramKlasorAdi, kBordroKlasorAdi, klasorAdi});
}

// The settings file is also matched case-insensitively inside its folder, so an existing file in
// another spelling is found.
fs::path Klasorler::ayarlarIni() const { return adCoz(bordroKlasoru(), kAyarlarIniAdi); }
fs::path Klasorler::sskTavaniIni() const { return adCoz(programKlasoru(), kSskTavaniIniAdi); }

fs::path Klasorler::programKlasoruOlustur() const { return olustur({kProgramKlasorAdi}); }
fs::path Klasorler::bordroKlasoruOlustur() const {
    return olustur({kProgramKlasorAdi, kBordroKlasorAdi});
}
fs::path Klasorler::nakitKlasoruOlustur() const {
    return olustur({kProgramKlasorAdi, kNakitKlasorAdi});
}
fs::path Klasorler::kurumKlasoruOlustur(std::string_view klasorAdi) const {
    kurumKlasorAdiDenetle(klasorAdi);
    if (klasorAdi.empty()) return bordroKlasoruOlustur();
    return olustur({kProgramKlasorAdi, kBordroKlasorAdi, klasorAdi});
}

}  // namespace qx
