/*
 * Builds gzip-compressed tar backups of a folder, lists the entries of an archive with their
 * sizes, and extracts an archive into a folder. klasoruArsivle first writes to a sibling file
 * ending in ".yarim". It then reads that file back through arsivIcerigi and gives it the real name
 * only when the entry count matches the file count, so a failed run leaves no file under the
 * target name. arsivAc rejects any entry that is not a plain file or folder, or that would land
 * outside the target folder.
 */
#include "mail/Arsiv.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "foundation/Hata.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// Deleters that let unique_ptr free libarchive's writer, reader and entry objects on every exit
// path, including throws.
struct YazmaSil {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct OkumaSil {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct OgeSil {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// Files with these name endings, or containing "-mj", or starting with ".~", are left out of the
// backup.
bool gecici(const std::string& ad) {
    auto biter = [&ad](std::string_view son) {
        return ad.size() >= son.size() && ad.compare(ad.size() - son.size(), son.size(), son) == 0;
    };
    return biter(".islem") || biter("-journal") || ad.find("-mj") != std::string::npos ||
           biter(".tmp") || ad.rfind(".~", 0) == 0;
}

// libarchive may have no message; a fixed text is used then.
std::string hataMetni(archive* a) {
    const char* m = archive_error_string(a);
    return m ? m : "bilinmeyen hata";
}

}  // namespace

// Year zero-padded to four digits, month and day to two; for example, month 3 prints as "03".
std::string yedekDosyaAdi(int yil, int ay, int gun) {
    char b[40];
    std::snprintf(b, sizeof b, "Yedek-%04d%02d%02d.tar.gz", yil, ay, gun);
    return b;
}

// The archive's top folder is ustAd; for example, backing up "/veri/kurum" with an empty ustAd
// stores "/veri/kurum/a/b.DB" as "kurum/a/b.DB".
std::vector<ArsivOgesi> klasoruArsivle(const fs::path& klasor, const fs::path& hedef, std::string ustAd) {
    if (!fs::is_directory(klasor)) throw Hata("Yedeklenecek klasör yok: \"" + klasor.string() + "\".");
    if (ustAd.empty()) ustAd = fs::absolute(klasor).lexically_normal().filename().string();
    // A root folder has an empty filename, so "veri" is used.
    if (ustAd.empty()) ustAd = "veri";

    // The files in name order, so two archives of one folder list alike.
    std::vector<fs::path> dosyalar;
    // The folder is listed before the ".yarim" file is created, so that file never lists itself; a
    // target inside the folder is skipped by this comparison.
    const fs::path hedefTam = fs::absolute(hedef).lexically_normal();
    for (const auto& g : fs::recursive_directory_iterator(klasor)) {
        if (!g.is_regular_file()) continue;
        if (gecici(g.path().filename().string())) continue;
        if (fs::absolute(g.path()).lexically_normal() == hedefTam) continue;
        dosyalar.push_back(g.path());
    }
    std::sort(dosyalar.begin(), dosyalar.end());

    const fs::path yarim = hedef.string() + ".yarim";
    std::unique_ptr<archive, YazmaSil> a(archive_write_new());
    archive_write_add_filter_gzip(a.get());
    archive_write_set_format_pax_restricted(a.get());
    if (archive_write_open_filename(a.get(), yarim.c_str()) != ARCHIVE_OK)
        throw Hata("Yedek dosyası yazılamadı: \"" + hedef.string() + "\" (" + hataMetni(a.get()) + ").");
    // Frees the writer first so its file is closed, then removes the partial file before throwing.
    auto vazgec = [&](const std::string& neden) {
        a.reset();
        std::error_code ec;
        fs::remove(yarim, ec);
        throw Hata("Yedek dosyası yazılamadı: \"" + hedef.string() + "\" (" + neden + ").");
    };
    std::vector<char> tampon(1 << 16);
    for (const fs::path& d : dosyalar) {
        const std::string ad = ustAd + "/" + fs::relative(d, klasor).generic_string();
        std::ifstream girdi(d, std::ios::binary);
        if (!girdi) vazgec("\"" + d.string() + "\" okunamadı");
        struct stat st{};
        if (::stat(d.c_str(), &st) != 0) vazgec("\"" + d.string() + "\" okunamadı");
        std::unique_ptr<archive_entry, OgeSil> e(archive_entry_new());
        archive_entry_set_pathname(e.get(), ad.c_str());
        archive_entry_set_size(e.get(), st.st_size);
        archive_entry_set_filetype(e.get(), AE_IFREG);
        // Keeps the file's permission bits when the owner has read or write; otherwise stores
        // 0600. For example, 0444 stays 0444, but 0044 becomes 0600.
        archive_entry_set_perm(e.get(), st.st_mode & 0600 ? (st.st_mode & 0777) : 0600);
        archive_entry_set_mtime(e.get(), st.st_mtime, 0);
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) vazgec(hataMetni(a.get()));
        int64_t yazilan = 0;
        // A final short read sets the stream's fail state, but gcount still reports its bytes, so
        // the last chunk is written before the loop ends.
        while (girdi) {
            girdi.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
            const auto n = girdi.gcount();
            if (n <= 0) break;
            // archive_write_data returns the bytes it accepted; any short count aborts the backup.
            if (archive_write_data(a.get(), tampon.data(), static_cast<size_t>(n)) != n)
                vazgec(hataMetni(a.get()));
            yazilan += n;
        }
        // A file that changed size while being read would leave a short entry.
        if (yazilan != st.st_size) vazgec("\"" + d.string() + "\" okunurken değişti");
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) vazgec(hataMetni(a.get()));
    // The writer must be released before the same file is opened again for reading.
    a.reset();

    // Checked before it takes the real name: every file must come back.
    std::vector<ArsivOgesi> icerik;
    try {
        icerik = arsivIcerigi(yarim);
    } catch (const Hata&) {
        std::error_code ec;
        fs::remove(yarim, ec);
        throw Hata("Yedek dosyası yazıldı ama okunamadı: \"" + hedef.string() + "\".");
    }
    // Only the entry count is compared; the sizes were already matched against stat while writing.
    if (icerik.size() != dosyalar.size()) {
        std::error_code ec;
        fs::remove(yarim, ec);
        throw Hata("Yedek dosyası eksik yazıldı: \"" + hedef.string() + "\".");
    }
    std::error_code ec;
    // The rename replaces any existing file at hedef; on failure the partial file is removed.
    fs::rename(yarim, hedef, ec);
    if (ec) {
        fs::remove(yarim, ec);
        throw Hata("Yedek dosyası yazılamadı: \"" + hedef.string() + "\".");
    }
    return icerik;
}

std::vector<ArsivOgesi> arsivIcerigi(const fs::path& arsiv) {
    std::unique_ptr<archive, OkumaSil> a(archive_read_new());
    archive_read_support_filter_all(a.get());
    archive_read_support_format_all(a.get());
    if (archive_read_open_filename(a.get(), arsiv.c_str(), 1 << 16) != ARCHIVE_OK)
        throw Hata("Arşiv dosyası okunamadı: \"" + arsiv.string() + "\" (" + hataMetni(a.get()) + ").");
    std::vector<ArsivOgesi> r;
    archive_entry* e = nullptr;
    int d;
    std::vector<char> tampon(1 << 16);
    // Reading each entry's data through to its end gives its unpacked size.
    while ((d = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        ArsivOgesi o{archive_entry_pathname(e), 0};
        la_ssize_t n;
        while ((n = archive_read_data(a.get(), tampon.data(), tampon.size())) > 0) o.boyut += n;
        // A read error leaves d at ARCHIVE_OK, so the check after the loop reports the archive as
        // broken.
        if (n < 0) break;
        r.push_back(o);
    }
    if (d != ARCHIVE_EOF)
        throw Hata("Arşiv dosyası bozuk: \"" + arsiv.string() + "\" (" + hataMetni(a.get()) + ").");
    return r;
}

void arsivAc(const fs::path& arsiv, const fs::path& hedef) {
    std::unique_ptr<archive, OkumaSil> a(archive_read_new());
    archive_read_support_filter_all(a.get());
    archive_read_support_format_all(a.get());
    if (archive_read_open_filename(a.get(), arsiv.c_str(), 1 << 16) != ARCHIVE_OK)
        throw Hata("Arşiv dosyası okunamadı: \"" + arsiv.string() + "\" (" + hataMetni(a.get()) + ").");
    fs::create_directories(hedef);
    const fs::path kok = fs::absolute(hedef).lexically_normal();
    archive_entry* e = nullptr;
    int d;
    std::vector<char> tampon(1 << 16);
    while ((d = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const std::string ad = archive_entry_pathname(e);
        const fs::path yol = fs::path(ad).lexically_normal();
        const auto tur = archive_entry_filetype(e);
        bool guvenli = !yol.empty() && yol.is_relative() && (tur == AE_IFREG || tur == AE_IFDIR);
        // Checked after normalising: "a/../b" becomes "b" and passes, but "a/../../b" becomes
        // "../b" and is rejected.
        for (const auto& p : yol)
            if (p == "..") guvenli = false;
        if (!guvenli) throw Hata("Arşivde klasör dışına çıkan bir öğe var: \"" + ad + "\".");
        const fs::path tam = kok / yol;
        if (tur == AE_IFDIR) {
            fs::create_directories(tam);
            continue;
        }
        fs::create_directories(tam.parent_path());
        // An existing file is overwritten.
        std::ofstream cikti(tam, std::ios::binary | std::ios::trunc);
        if (!cikti) throw Hata("Arşivden çıkarılan dosya yazılamadı: \"" + tam.string() + "\".");
        la_ssize_t n;
        while ((n = archive_read_data(a.get(), tampon.data(), tampon.size())) > 0)
            cikti.write(tampon.data(), n);
        if (n < 0 || !cikti)
            throw Hata("Arşivden çıkarılan dosya yazılamadı: \"" + tam.string() + "\".");
    }
    if (d != ARCHIVE_EOF)
        throw Hata("Arşiv dosyası bozuk: \"" + arsiv.string() + "\" (" + hataMetni(a.get()) + ").");
}

}  // namespace qx
