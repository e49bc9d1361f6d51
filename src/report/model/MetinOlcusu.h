#pragma once
// Text width without a toolkit, so a report definition can decide on a font size the way
// the printed page will need it (a name that does not fit its column gets a smaller font).
//
// Widths come from the advance widths of DejaVu Sans, the report font (regular and bold;
// italic is measured as upright: the slanted faces differ only in a few rare signs). The
// renderer sets one-line texts at the exact point size (not rounded to device pixels) and
// without kerning, so for DejaVu Sans the result is the printed width. Other families are
// measured as DejaVu Sans.
#include <string_view>

#include "report/model/Belge.h"

namespace qx::rapor {

// Width in millimetres of one line of UTF-8 text in the given font.
double metinGenisligi(std::string_view metin, const YaziTipi& yazi);

// Next code point of UTF-8 text at byte i (i moves past it); a broken byte reads as U+FFFD.
// The model has no other text library, so the renderer walks text with this too.
char32_t sonrakiKod(std::string_view s, std::size_t& i);

// The largest size from yazi.punto down to enKucukPunto, in quarter points, at which the
// text fits `genislik` millimetres; enKucukPunto when even that is too wide.
double sigenPunto(std::string_view metin, const YaziTipi& yazi, double genislik, double enKucukPunto);

}  // namespace qx::rapor
