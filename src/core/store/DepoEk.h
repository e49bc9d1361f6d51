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
};

struct SqlKosulu;
// Shared by the cursor and Depo::sec.
std::string siralamaSql(const TabloTanimi& t, const std::string& siralama, const std::string& dosya);
SqlKosulu filtreSql(const TabloTanimi& t, std::string_view filtre);

}  // namespace qx
