#pragma once
// Binding values to SQLiteCpp statements (inside the store only).
#include "foundation/Deger.h"

namespace SQLite {
class Statement;
class Column;
}  // namespace SQLite

namespace qx {
void sqlBagla(SQLite::Statement& st, int sira, const Deger& d);
Deger sqlSutun(const SQLite::Column& c);
}  // namespace qx
