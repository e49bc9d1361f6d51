#pragma once
// The help viewer's topics: a topic names a rich-text file of the base data folder; the
// viewer shows its text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// The file of a topic: "AGIYardımı" -> "AGIYardimi.Rtf" in the base data folder (letter
// case of the file name ignored). nullopt for an unknown topic or a missing file.
std::optional<std::filesystem::path> yardimDosyasi(const std::filesystem::path& bordroKlasoru,
                                                   std::string_view konu);

// The text of a rich-text document: control words and groups that carry no text (font
// and colour tables, pictures) dropped, paragraphs as new lines, "\'xx" read as Windows
// Turkish (cp1254) and "\uN" as Unicode. A text that is not rich text is returned as it is.
std::string rtfMetni(std::string_view rtf);

}  // namespace qx
