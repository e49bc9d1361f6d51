#pragma once
// An attached table file (inside the store only).
#include <filesystem>
#include <string>

#include "store/Depo.h"

namespace qx {

struct Depo::Ek {
    std::string takma;
    std::filesystem::path yol;
    TabloTanimi sema;
    long sonKullanim = 0;
    int acikImlec = 0;
    bool yeni = false;  // prepared by yeniTabloHazirla and not filled yet
};

// SQLite's error in Turkish words (another program holding the file, a full disk, ...),
// SQLite's own text kept in parentheses. The caller names the file.
std::string sqliteHataMetni(const std::exception& e);
bool mesgulMu(const std::exception& e);

struct SqlKosulu;
// Shared by the cursor and Depo::sec.
std::string siralamaSql(const TabloTanimi& t, const std::string& siralama, const std::string& dosya);
SqlKosulu filtreSql(const TabloTanimi& t, std::string_view filtre);

}  // namespace qx
