#pragma once
// The folder tree of an installation, below one root:
//   <kok>/KorvatYAZILIM                      program folder ("SSKTAVANI.INI")
//   <kok>/KorvatYAZILIM/Bordro               base data folder (shared tables, templates,
//                                            "Ayarlar.INI")
//   <kok>/KorvatYAZILIM/Bordro/<KlasorAdi>   one folder per institution
//   <kok>/KorvatYAZILIM/Nakit                the cash voucher program's folder
// The root is the environment variable QXBORDRO_KOK, else $XDG_DATA_HOME/QXBordro, else
// ~/.local/share/QXBordro. Every component below the root is found on disk without regard
// to letter case ("BORDRO" and "Bordro" are one folder); a folder that does not exist yet is
// named with the canonical spelling above.
#include <filesystem>
#include <string>
#include <string_view>

namespace qx {

inline constexpr const char* kProgramKlasorAdi = "KorvatYAZILIM";
inline constexpr const char* kBordroKlasorAdi = "Bordro";
inline constexpr const char* kNakitKlasorAdi = "Nakit";
inline constexpr const char* kAyarlarIniAdi = "Ayarlar.INI";
inline constexpr const char* kSskTavaniIniAdi = "SSKTAVANI.INI";

// The root from the environment (see above). Throws Hata when no root can be found
// (neither QXBORDRO_KOK, XDG_DATA_HOME nor HOME set).
std::filesystem::path varsayilanKok();

// Compares two names of one folder level the way the tree does: ASCII letters and the
// Turkish letters fold to one case ("ı" and "i" both fold to "I", as the original file
// system did).
bool klasorAdiEsitMi(std::string_view a, std::string_view b);

// One name below `ust`, found without regard to letter case: the existing entry when there
// is one (the first in name order when several differ only in case), else ust / ad as given.
std::filesystem::path adCoz(const std::filesystem::path& ust, std::string_view ad);

// A folder name of an institution must stay below the base data folder: no "/", "\",
// "..", ".", drive letter, control character or absolute path. Throws Hata otherwise.
// The empty name is allowed: it stands for the base data folder itself.
void kurumKlasorAdiDenetle(std::string_view klasorAdi);

class Klasorler {
  public:
    explicit Klasorler(std::filesystem::path kok);
    static Klasorler ortamdan() { return Klasorler(varsayilanKok()); }

    const std::filesystem::path& kok() const { return kok_; }

    // Paths as they are on disk now (existing spelling), or canonical when absent.
    std::filesystem::path programKlasoru() const;
    std::filesystem::path bordroKlasoru() const;
    std::filesystem::path kurumKlasoru(std::string_view klasorAdi) const;  // "" = bordroKlasoru
    std::filesystem::path nakitKlasoru() const;
    std::filesystem::path ayarlarIni() const;    // in the base data folder
    std::filesystem::path sskTavaniIni() const;  // in the program folder

    // The same, creating whatever is missing (root included). Throws Hata naming the folder
    // when it cannot be created or a file stands in its way.
    std::filesystem::path programKlasoruOlustur() const;
    std::filesystem::path bordroKlasoruOlustur() const;
    std::filesystem::path kurumKlasoruOlustur(std::string_view klasorAdi) const;
    std::filesystem::path nakitKlasoruOlustur() const;

  private:
    std::filesystem::path coz(std::initializer_list<std::string_view> adlar) const;
    std::filesystem::path olustur(std::initializer_list<std::string_view> adlar) const;
    std::filesystem::path kok_;
};

}  // namespace qx
