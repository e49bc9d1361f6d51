#pragma once
// Archives of a data folder (.tar.gz), made and read in-process with libarchive: the
// backup before an update and the attachment of a feedback message. No shell command runs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx {

struct ArsivOgesi {
    std::string ad;  // path inside the archive, "/"-separated
    int64_t boyut = 0;
};

// Packs every file below `klasor` into the gzip-compressed tar file `hedef`, under the
// top folder name `ustAd` (the folder's own name when empty). The transaction companions
// of the table store (".islem", "-journal", "-mj...") are left out: they belong to a
// change in progress, not to the data. The archive is written under a temporary name and
// renamed when complete, then read back whole; a file that cannot be read back is removed
// and an error (Hata) names it. Returns what the archive holds.
std::vector<ArsivOgesi> klasoruArsivle(const std::filesystem::path& klasor,
                                       const std::filesystem::path& hedef, std::string ustAd = {});

// Reads an archive to its end (every byte decompressed) and lists its files; Hata when it
// is damaged or cannot be read.
std::vector<ArsivOgesi> arsivIcerigi(const std::filesystem::path& arsiv);

// Unpacks an archive below `hedef` (created when missing). Entries that would leave the
// folder (absolute paths, "..", links) are refused with Hata.
void arsivAc(const std::filesystem::path& arsiv, const std::filesystem::path& hedef);

// "Yedek-20261213.tar.gz" for the date.
std::string yedekDosyaAdi(int yil, int ay, int gun);

}  // namespace qx
