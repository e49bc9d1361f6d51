#pragma once
// Bringing the tables up to the current layout: missing columns added, primary keys checked,
// "MuKatPay.DB" created, and the voucher lines repaired. Every step can run any number of
// times; on an up-to-date folder it changes nothing.
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Depo;

// Runs an "ALTER TABLE "X.DB" ADD a TYPE, ADD b TYPE" statement one column at a time. A
// column the table already has and a table that does not exist are skipped silently; any
// other failure is an error naming the table and the column, since the program would then
// read or write a column that is not there. Returns the number of columns added.
int AlanEkle(Depo& depo, std::string_view sql);

// The statements for the shared tables of the base data folder, in their order.
void TemelTablolariYukselt(Depo& bordro);

// Rebuilds the primary keys of "EczaneBi.DB" (base data folder), "NakitBil.DB",
// "Kesinti.DB" and the personnel table (institution folder), then the personnel,
// promotion, voucher and travel columns, then the voucher line repair. perTabloAdi:
// "Per2026.DB". Creates a missing "MuKatPay.DB"; failing that is an error the program
// cannot go on from. A primary key that cannot be set up (rows sharing a key) ends the key
// step and is returned as a message for the clerk; the rest of the upgrade still runs.
// `nakitOnar` false leaves the voucher line repair to the caller (entering a period runs it
// inside the period's own transaction).
std::vector<std::string> DataBaseNameDuzenle(Depo& bordro, Depo& veri,
                                             const std::string& perTabloAdi,
                                             bool nakitOnar = true);

// The voucher line repair of "NakitBil.DB" in the store's folder, all or nothing. Returns
// the number of rows it changed, added or deleted (0 on a repaired table).
int NakitBilOnar(Depo& veri);

}  // namespace qx
