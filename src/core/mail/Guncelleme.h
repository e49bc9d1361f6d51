#pragma once
// Keeping in touch with the maker's web server: the version check at start-up, the three
// kinds of notices with their end dates, and the backup before an update. Everything is
// fetched over HTTP(S) with libcurl from the address in the settings; nothing downloaded
// is ever run: a new version is only announced and its download page opened in the
// browser by the screen.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Tarih.h"

namespace qx {

inline constexpr const char* kSurumYolu = "/Guncelle/Versiyon.Txt";
inline constexpr const char* kYerelSurumDosyasi = "Versiyon.Txt";  // in the program folder
inline constexpr const char* kYeniSurumMetni =
    "İnternette Programın YENİ Versiyonu var. Değişiklikleri Görmek ve İndirmek için \n"
    "Yukarıdaki [ Güncel Kal ] düğmesine tıklayınız.";
inline constexpr const char* kMesajVarMetni = "Mesajınız         Var";
inline constexpr const char* kOzelMesajVarMetni = "Özel Mesajınız Var";

inline constexpr const char* kGenelMesajYolu = "/Programlar/GenelMesajlar/";
inline constexpr const char* kOzelMesajYolu = "/Programlar/OzelMesajlar/";
inline constexpr const char* kProgramMesajYolu = "/Programlar/Bordro/";

struct HttpAyarlari {
    std::string caDosyasi;  // extra trusted certificate, "" for the system's
    long zamanAsimi = 10;   // seconds, whole request
};

// The body of a GET answered with status 200; nullopt for any other answer or failure.
std::optional<std::string> httpMetniAl(const std::string& url, const HttpAyarlari& h = {});

// The trimmed text's first 10 characters.
std::string surumMetni(std::string_view icerik);

struct SurumDurumu {
    std::string yerel;     // "-" when the local file is missing
    std::string uzak;      // "" when the server gave no answer
    bool yeniSurumVar = false;
    std::string etiket;    // the new-version text or ""
};

// Compares the program folder's "Versiyon.Txt" with the server's. Without an answer from
// the server nothing is announced (no connection is no new version).
SurumDurumu surumDenetle(const std::filesystem::path& programKlasoru, const std::string& webAdresi,
                         const HttpAyarlari& h = {});

enum class DuyuruTuru { Program, Genel, Ozel };

struct DuyuruDosyalari {
    std::string yol;        // path on the server
    std::string iniAdi;     // settings file name (also its local copy's name)
    std::string sayfaAdi;   // the page
};
DuyuruDosyalari duyuruDosyalari(DuyuruTuru t, const std::string& kurulumNo);

struct Duyuru {
    bool goster = false;
    std::string konu;       // "MesajKonusu"
    std::string sayfa;      // full address of the notice page
    std::string isaret;     // the marker's text
    bool dosyaVar = false;  // the settings file was fetched
    bool tarihOkundu = false;  // its end date could be read; otherwise the marker keeps its state
};

// Fetches the notice's settings file into `bordroKlasoru` (a previous copy is deleted
// first; a failed fetch leaves none) and reads its end date ("BitTarihi", dd.mm.yyyy) and
// subject. Shown exactly when `bugun` is not later than the end date; without a readable
// date it is not shown.
Duyuru duyuruDenetle(DuyuruTuru t, const std::string& webAdresi, const std::filesystem::path& bordroKlasoru,
                     const std::string& kurulumNo, const Tarih& bugun, const HttpAyarlari& h = {});

}  // namespace qx
