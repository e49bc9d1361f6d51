#pragma once
// File and system helpers shared by both programs. A failing file operation throws qx::Hata
// with a message naming the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Appends the line (and a line break) to the text file, creating the file when missing;
// without a line it only makes sure the file exists.
void DosyayaSatirEkle(const std::filesystem::path& dosya,
                      std::optional<std::string_view> satir = std::nullopt);

// INI files as the system keeps them ("[2026YILI]" / "BrutAsgUcret=..."): makes sure the
// file exists; writes the value under section and key when a value is given, and also when
// the section does not exist yet (then the empty text); returns the value now stored there
// ("" when none). Section and key names match without regard to letter case. The rest of
// the file is kept byte for byte (line breaks, comments, order), and a write replaces the
// file in one step, so a crash never leaves half a file.
std::string IniDegeri(const std::filesystem::path& dosya, std::string_view bolum,
                      std::string_view anahtar,
                      std::optional<std::string_view> deger = std::nullopt);

// The same value read only: a missing file, section or key gives "" and nothing is written
// (checks that must leave the folder as they found it).
std::string IniOku(const std::filesystem::path& dosya, std::string_view bolum,
                   std::string_view anahtar);

// Copies a file byte for byte, replacing the destination.
void DosyaKopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// The installation number that stood for the system drive's volume serial number: a stable
// decimal number derived from this machine's installation identity (/etc/machine-id, mixed
// with a key of this program so that the identity itself is never shown); "0" when it cannot
// be read. The drive letter is kept for the callers' sake: every drive gives the same number.
std::string DiskSeriNo(char surucu = 'C');
// The same from a given identity file (tests, unusual installations).
std::string DiskSeriNoDosyadan(const std::filesystem::path& kimlikDosyasi);

}  // namespace qx
