#pragma once
// The yearly deduction history "Kesinti.DB" as the pension contribution screens read and
// correct it: the seven rows of one person, the monthly and yearly totals of the four
// series, and the correction grid of one kind and month. No toolkit here: the screens and
// the command line call these.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;
struct Parametreler;

using AyTutarlari = std::array<double, 12>;  // Ocak .. Aralik

// One "Kesinti.DB" row: a kind with its twelve months.
struct KesenekSatiri {
    std::string tur;
    AyTutarlari aylar{};
    double toplam() const;
};

// ---- The four series the contribution reports add up ----

enum class KesenekSerisi {
    Devlet,      // state share: "Emd", "Efd", "Trd"
    Kendi,       // personal share: "Emk", "Efk", "Trk"
    Borclanma,   // service borrowing: "Bor"
    ParaCezasi,  // notional service fine: "Pcz"
};
inline constexpr int kSeriSayisi = 4;

// The series a kind adds to; nullopt for the kinds no contribution report counts (tax,
// tax base, garnishment, guarantee fund). Kinds compare exactly, as they are stored.
std::optional<KesenekSerisi> kesenekSerisi(std::string_view tur);

struct SeriToplami {
    AyTutarlari aylar{};
    double toplam = 0;  // the year
};

// The four series of one person or of a whole institution.
struct KesenekSerileri {
    std::array<SeriToplami, kSeriSayisi> seriler{};

    // Adds a row's months to the series of its kind; other kinds are ignored.
    void ekle(std::string_view tur, const AyTutarlari& aylar);
    void ekle(const KesenekSerileri& diger);
    const SeriToplami& operator[](KesenekSerisi s) const {
        return seriler[static_cast<std::size_t>(s)];
    }
    // Month m (0..11) of all four series together, and the year of all four.
    double ayGenelToplami(int m) const;
    double genelToplam() const;
    // Something to report: at least one series' year is not 0.
    bool tutarVarMi() const;
};

// ---- Per-person screen ----

// The seven kinds the screen shows, in its order.
inline constexpr std::array<const char*, 7> kKisiEkraniTurleri = {"Emd", "Emk", "Efd", "Efk",
                                                                  "Trd", "Trk", "Pcz"};

// "Adi  SoyAdi       EMEKLİ  KESENEKLERİ "
std::string kisiEkraniBasligi(std::string_view adi, std::string_view soyAdi);

// The screen's groups: caption and the kinds under it (state row first).
struct KisiEkraniGrubu {
    const char* baslik;
    std::vector<const char*> turler;
};
const std::array<KisiEkraniGrubu, 4>& kisiEkraniGruplari();

// The share label of a state row ("%  20") or a personal row ("%  16"); empty for "Pcz".
std::string payEtiketi(const Parametreler& p, std::string_view tur);

// Opening the screen: makes sure the seven rows exist for the year. Returns how many rows
// were created (0 when the person already had all seven).
int kisiKesenekleriniHazirla(Depo& kurumKlasoru, int64_t kodu, int yil);

// The seven rows of the person for the year, in screen order; a missing row reads as zeros.
std::array<KesenekSatiri, 7> kisiKesenekleriniOku(Depo& kurumKlasoru, int64_t kodu, int yil);

// "KAYDET": stores the rows one after another, each on its own, so that a row that cannot
// be stored does not keep the others from being stored. Returns one Turkish message per row
// that failed (empty: all stored); the screen shows them.
std::vector<std::string> kisiKesenekleriniKaydet(Depo& kurumKlasoru, int64_t kodu, int yil,
                                                 const std::array<KesenekSatiri, 7>& satirlar);

// ---- Monthly totals screen ----

inline constexpr const char* kToplamlarBasligi = "EMEKLİ KESENEKLERİ  AYLIK ve GENEL TOPLAMLARI";
inline constexpr const char* kDuzeltmeBasligi = "EMEKLİ KESENEKLERİ  İNCELEME ve HATA DÜZELTME";
inline constexpr const char* kAyHucresiIpucu = " Tıklayın ve Düzeltin ";

// The label of a series on the totals screen: "% 20 ", "% 16 ", "Askerlik Borcu ",
// "Para Cezası ".
std::string seriEtiketi(const Parametreler& p, KesenekSerisi s);

// The year's totals of the institution: only persons of the year's personnel table
// ("Per" + year + ".DB") count, each person once.
KesenekSerileri yillikToplamlar(Depo& kurumKlasoru, int yil);

// The kinds a series' correction grid can show, with the captions of their choices
// ("% 20 Aylık Maaştan Kesilen", ...); the first is chosen at start. One kind without a
// caption for the borrowing and fine series.
struct TurSecenegi {
    std::string tur;
    std::string baslik;
};
std::vector<TurSecenegi> seriTurSecenekleri(const Parametreler& p, KesenekSerisi s);

// One line of the correction grid.
struct DuzeltmeSatiri {
    std::string durum, adi, soyAdi;
    int64_t siraNo = 0, kodu = 0;
    int yil = 0;
    std::string tur;
    AyTutarlari aylar{};
};
// Every person's row of the kind for the year, in SiraNo order.
std::vector<DuzeltmeSatiri> duzeltmeSatirlari(Depo& kurumKlasoru, int yil, std::string_view tur);

// A changed amount of the grid, written at once into the person's row of the kind. The row
// must exist (the grid lists only existing rows); an amount that is not a finite number is
// refused.
void kesenekDuzelt(Depo& kurumKlasoru, int64_t kodu, int yil, std::string_view tur, int ay,
                   double tutar);

}  // namespace qx
