#pragma once
// Every table's layout, declared once. These declarations create new tables, check rows and
// drive the upgrade steps; nothing else in the program keeps a column list of its own.
// A declaration always holds every column, including those that older files only gain
// through an upgrade.
#include <string>
#include <string_view>
#include <vector>

#include "store/TabloTanimi.h"

namespace qx {

// The personnel table of a payroll year: "Per" + four-digit year + ".DB". Its declaration
// carries the template's name "PerBil.DB"; PersonelDosyaAdi gives the file of a year.
const TabloTanimi& PersonelTablosu();
std::string PersonelDosyaAdi(int yil);  // 2026 -> "Per2026.DB"
// The year of a personnel table file name ("per2026.db" -> 2026), 0 when it is none.
int PersonelDosyaYili(std::string_view dosyaAdi);

// Base data folder: shared by every institution.
const TabloTanimi& SabitBilTablosu();  // "SabitBil.DB", one row
const TabloTanimi& VergiOrnTablosu();  // "VergiOrn.DB", one row
const TabloTanimi& GostergeTablosu();  // "Tablo.DB", 15 grades x 9 steps
const TabloTanimi& BnSnEdOnTablosu();  // "BnSnEdOn.DB", one row per institution
const TabloTanimi& ListeBilTablosu();  // "ListeBil.DB", one row per list
const TabloTanimi& EczaneBiTablosu();  // "EczaneBi.DB"
const TabloTanimi& DonemBilTablosu();  // "DonemBil.DB", dated figures of current law

// Institution folder.
const TabloTanimi& KesintiTablosu();    // "Kesinti.DB" (template "KesintiDB")
const TabloTanimi& IlacKesLsTablosu();  // "IlacKesLs.DB"
const TabloTanimi& MuKatPayTablosu();   // "MuKatPay.DB"
const TabloTanimi& NakitBilTablosu();   // "NakitBil.DB", voucher lines of the payroll program
const TabloTanimi& TerfiBrdTablosu();   // "TerfiBrd.DB"
const TabloTanimi& GecGorYoTablosu();   // "GecGorYo.DB"
const TabloTanimi& SurGorYoTablosu();   // "SurGorYo.DB"
const TabloTanimi& TeslimLsTablosu();   // "TeslimLs.DB" (copied and emptied; nothing reads it)
// The performance tracking exchange's month tables, created when a month is first opened:
// institution figures (one row) and one row per person.
const TabloTanimi& KurBilTablosu();  // "2026_12_KURBil.DB"
const TabloTanimi& PtsBilTablosu();  // "2026_12_PTSBil.DB"
// The file of a month table: (2011, 8, KurBilTablosu()) -> "2011_08_KURBil.DB".
std::string YptsAyDosyaAdi(int yil, int ay, const TabloTanimi& tanim);

// The cash voucher program's folder: its own tables, not the payroll's of the same names.
// They are created there on first start and belong to no institution, so they are not in
// TumTablolar (whose "NakitBil.DB" is the payroll's).
const TabloTanimi& NakitTurTablosu();     // "NakitTur.DB", one row per voucher
const TabloTanimi& NakitFisBilTablosu();  // "NakitBil.DB" of the cash voucher folder

inline constexpr const char* kPersonelSablonu = "PerBil.DB";
inline constexpr const char* kKesintiSablonu = "KesintiDB";

enum class TabloYeri {
    TemelKlasor,   // the base data folder
    KurumKlasoru,  // every institution folder
};

struct TabloKaydi {
    const TabloTanimi* tanim;
    TabloYeri yer;
    // Name of the template in the base data folder that a new institution's file is
    // copied from; empty when the table has no template.
    std::string sablonAdi;
    // A new institution's copy of the template is emptied (the voucher lines keep theirs).
    bool kopyadaBosaltilir = false;
};

// Every declared table, base-folder tables first, in a fixed order.
const std::vector<TabloKaydi>& TumTablolar();

// The declaration of a file name, case-insensitively: "Per2026.DB" and "PerBil.DB" give the
// personnel table, "KesintiDB" the deduction history. nullptr when the name is unknown.
const TabloTanimi* TabloBul(std::string_view dosyaAdi);

// The templates copied into a new institution folder, in the order they are copied:
// (template name, name in the institution folder for the given year).
struct SablonKopyasi {
    std::string kaynak;
    std::string hedef;
    const TabloTanimi* tanim;
    bool bosaltilir;
};
std::vector<SablonKopyasi> KurumSablonlari(int yil);

}  // namespace qx
