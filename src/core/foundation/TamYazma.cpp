/*
 * Turns system error numbers into Turkish messages and writes a file through a hidden, uniquely
 * named temporary file in the target's folder. Permissions are set, every byte is written, the
 * data is flushed and the handle closed, and only then is the temporary file renamed or
 * hard-linked onto the target. The first failing step is remembered in `ne` and `no`, later steps
 * are skipped, the temporary file is removed and a single Hata is thrown. After success the folder
 * itself is flushed.
 */
#include "foundation/TamYazma.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/Hata.h"

namespace fs = std::filesystem;

namespace qx {

// Unlisted error numbers fall to the generic wording, still carrying strerror's text.
std::string sistemHataMetni(int no) {
    const std::string ingilizce = std::strerror(no);
    switch (no) {
        case ENOSPC:
            return "diskte yer kalmadı (" + ingilizce + ")";
        case EDQUOT:
            return "disk kotası doldu (" + ingilizce + ")";
        case EACCES:
        case EPERM:
            return "yazma izni yok (" + ingilizce + ")";
        case EROFS:
            return "disk salt okunur (" + ingilizce + ")";
        case ENOENT:
        case ENOTDIR:
            return "klasör yok (" + ingilizce + ")";
        case EIO:
            return "disk okuma/yazma hatası (" + ingilizce + ")";
        default:
            return "sistem hatası (" + ingilizce + ")";
    }
}

void dosyaTamYaz(const fs::path& dosya, std::string_view icerik, DosyaIzni izin, bool uzerineYaz) {
    const fs::path klasor = dosya.has_parent_path() ? dosya.parent_path() : fs::path(".");
    // For "out/liste.txt" this gives "out/.liste.txt.yaziliyor-XXXXXX", whose six X's mkstemp
    // replaces; keeping it in the same folder keeps rename within one file system.
    std::string gecici = (klasor / ("." + dosya.filename().string() + ".yaziliyor-XXXXXX")).string();
    auto hata = [&](const char* ne, int no) {
        return Hata(dosya.string() + " yazılamadı (" + ne + "): " + sistemHataMetni(no) +
                    ". Yarım dosya bırakılmadı.");
    };
    const int fd = ::mkstemp(gecici.data());
    if (fd < 0) throw hata("dosya açılamadı", errno);
    // mkstemp creates the file for the owner only; others get what the umask allows.
    mode_t kip = 0600;
    if (izin == DosyaIzni::Kullanici) {
        // The umask can only be read by setting it, so it is put back at once; with umask 022 the
        // mode becomes 0666 & ~022 = 0644.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        kip = 0666 & ~maske;
    }
    const char* ne = nullptr;
    // `ne` and `no` hold only the first failure; every later step checks `ne` first.
    int no = 0;
    if (::fchmod(fd, kip) != 0) {
        ne = "izin verme";
        no = errno;
    }
    const char* p = icerik.data();
    std::size_t kalan = icerik.size();
    // write may accept fewer bytes than asked, so the loop advances by what was written; an
    // interrupted call is retried.
    while (!ne && kalan > 0) {
        const ssize_t n = ::write(fd, p, kalan);
        if (n < 0) {
            if (errno == EINTR) continue;
            ne = "yazma";
            no = errno;
            break;
        }
        p += n;
        kalan -= static_cast<std::size_t>(n);
    }
    if (!ne && ::fsync(fd) != 0) {
        ne = "diske aktarma";
        no = errno;
    }
    // The handle is closed even after a failure; its error is recorded only when nothing failed
    // earlier.
    if (::close(fd) != 0 && !ne) {
        ne = "kapatma";
        no = errno;
    }
    // Without consent the name is taken only while it is still free: a file that appeared
    // meanwhile is not replaced either.
    if (!ne && (uzerineYaz ? ::rename(gecici.c_str(), dosya.c_str())
                           : ::link(gecici.c_str(), dosya.c_str())) != 0) {
        no = errno;
        ne = no == EEXIST ? "dosya zaten var" : "yeniden adlandırma";
    }
    // After link both names share the same data, so removing the temporary name leaves only the
    // real one.
    if (!ne && !uzerineYaz) ::unlink(gecici.c_str());
    if (ne) {
        ::unlink(gecici.c_str());
        throw hata(ne, no);
    }
    // The rename itself reaches the disk with the folder.
    const int kfd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY);
    // Flushing the folder is best effort; its failure is ignored because the file is already in
    // place.
    if (kfd >= 0) {
        ::fsync(kfd);
        ::close(kfd);
    }
}

}  // namespace qx
