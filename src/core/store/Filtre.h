#pragma once
// The filter texts the system selects rows with, e.g. "(Durum= 'E*' Or  Durum= 'H*' )",
// "SiraNO  =  26 And NakitNo =  54", "Not NakitNo=95", turned into a parameterised SQL
// condition. Column names match case-insensitively; text compares case-sensitively;
// a trailing "*" in a quoted text is a prefix wildcard. Values only ever travel as bound
// parameters.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Deger.h"

namespace qx {

struct SqlKosulu {
    std::string sql;              // e.g. "(\"Durum\" = ?1 OR substr(\"Durum\",1,1) = ?2)"; "" = all rows
    std::vector<Deger> degerler;  // bound in order to ?1, ?2, ...
};

// sutunBul maps a column name as written in the filter to the table's real column name,
// or nullopt when the table has no such column (an error naming the filter).
SqlKosulu filtreCevir(std::string_view filtre,
                      const std::function<std::optional<std::string>(std::string_view)>& sutunBul);

// Quotes a text for a filter: single quotes, inner quotes doubled.
std::string filtreMetni(std::string_view metin);

}  // namespace qx
