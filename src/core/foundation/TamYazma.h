#pragma once
// Writing an output file whole or not at all: the content goes to a temporary file in the
// same folder, is flushed to the disk and only then renamed over the file. A full disk, a
// missing permission or a crash never leaves a half file under the real name (a bank file
// cut short would pay only the persons before the cut).
#include <filesystem>
#include <string>
#include <string_view>

namespace qx {

enum class DosyaIzni {
    Kullanici,  // as the user's umask allows (reports, settings)
    YalnizSahibi,  // read and written by the owner only (bank files: names, accounts, pay)
};

// Throws Hata naming the file, the reason in Turkish and the system's own text. Without
// `uzerineYaz` a file already under the name is kept and the write is refused.
void dosyaTamYaz(const std::filesystem::path& dosya, std::string_view icerik,
                 DosyaIzni izin = DosyaIzni::Kullanici, bool uzerineYaz = true);

// The system's error number in Turkish words, its own text in parentheses.
std::string sistemHataMetni(int no);

}  // namespace qx
