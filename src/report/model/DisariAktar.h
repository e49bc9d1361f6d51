#pragma once
// The one exporter of the lists: writes the tables a document carries (Belge::tablolar) as
// CSV or as an Excel workbook, whatever the list. No list has an exporter of its own.
//
// CSV: UTF-8 with a byte-order mark (so a spreadsheet reads the Turkish letters), ";" between
// fields and a decimal comma without thousands dots, which is what a spreadsheet set to
// Turkish reads as numbers. Each table is a header row and its rows; several tables (one per
// bank, one per union) follow each other after an empty line.
//
// Workbook: one sheet per table; the title and the period on top, then the header row, the
// rows (amounts as numbers in the money format "#,##0.00", shown as 1.234,56 by a Turkish
// spreadsheet) and a "T  O  P  L  A  M" row whose cells are SUM formulas.
#include <filesystem>
#include <string>

#include "report/model/Belge.h"

namespace qx::rapor {

std::string csvMetni(const Belge& belge);

// Both throw qx::Hata naming the file when it cannot be written, or when the document has
// no table (not every document is a list).
void csvYaz(const Belge& belge, const std::filesystem::path& dosya);
void xlsxYaz(const Belge& belge, const std::filesystem::path& dosya);

// True when the document can be exported.
inline bool disariAktarilabilir(const Belge& b) { return !b.tablolar.empty(); }

}  // namespace qx::rapor
