#pragma once
// The program password. It is never kept in the clear: "SabitBil.DB" holds a salted
// Argon2id hash (libsodium's crypto_pwhash_str) in a column of our own, ProgKulSifreOzeti,
// and ProgKulSifresi (ten characters, too short for a hash) holds only the marker below
// while a hash is set, or stays empty when there is no password. A clear-text password
// left in ProgKulSifresi by an older installation is turned into a hash at start-up.
#include <string>
#include <string_view>

namespace qx {

class Depo;

inline constexpr const char* kSifreOzetiAlani = "ProgKulSifreOzeti";
inline constexpr const char* kSifreIsareti = "{OZET}";

// Texts of the password prompt.
inline constexpr const char* kSifreBasligi =
    "          Sayın Müşterimiz ... İyi  Çalışmalar Dileriz.";
inline constexpr const char* kSifreLutfen = "LÜTFEN";
inline constexpr const char* kSifreIstegi = "Program Kullanım Şifrenizi Giriniz";
inline constexpr const char* kSifreDugmesi = "TAMAM";
inline constexpr const char* kYanlisSifre = "Yanlış  Şifre ...  LÜTFEN  Tekrar  Yazınız.";

// Adds the hash column to "SabitBil.DB" when missing and converts a clear-text password.
// Returns true when a clear-text password was converted.
bool SifreyiGuvenliSakla(Depo& bordro);

// Sets a new password (empty: no password). Used by the settings screen.
void SifreBelirle(Depo& bordro, std::string_view yeniSifre);

// The prompt's check: exact, case-sensitive. With no password set only the empty text is
// accepted, as before.
bool SifreDogruMu(Depo& bordro, std::string_view girilen);

// The hash form on its own (tests and the settings screen).
std::string sifreOzeti(std::string_view sifre);
bool sifreOzetiUyarMi(const std::string& ozet, std::string_view sifre);

}  // namespace qx
