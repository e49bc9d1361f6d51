#pragma once
// The contracted pharmacies ("EczaneBi.DB", base data folder, key EczaneNo). Their names,
// pharmacists and banks are kept in Turkish word capitalisation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx {

class Depo;

inline constexpr const char* kEczaneDosyasi = "EczaneBi.DB";

struct EczaneBilgisi {
    int64_t EczaneNo = 0;  // 0: not stored yet
    std::string EczVergiNo;
    std::string EczaneAdi;
    std::string EczaciAdi;
    std::string EczKisiNo;
    std::string EczBanSubKodu;
    std::string EczBanHesNo;
    std::string BankaAdi;
};

// What every store does first: EczaneAdi, EczaciAdi and BankaAdi in word capitalisation.
void eczaneAdlariniDuzenle(EczaneBilgisi& e);

// Every pharmacy in number order; none when the table does not exist yet.
std::vector<EczaneBilgisi> Eczaneler(Depo& temel);
std::optional<EczaneBilgisi> EczaneBul(Depo& temel, int64_t eczaneNo);

// Stores a new pharmacy and returns its number: the one given, or the largest so far plus
// one when EczaneNo is 0. A number already in use, an empty pharmacy name or a text longer
// than its column is refused (Hata). The table is created when missing.
int64_t EczaneEkle(Depo& temel, EczaneBilgisi e);
// Rewrites the pharmacy with e.EczaneNo (Hata when there is none). Lines already entered
// keep the copies they took; the grid's pharmacy column shows the new name.
void EczaneDuzelt(Depo& temel, EczaneBilgisi e);
// Removes a pharmacy (Hata when there is none). Lines entered for it keep their copies.
void EczaneSil(Depo& temel, int64_t eczaneNo);

}  // namespace qx
