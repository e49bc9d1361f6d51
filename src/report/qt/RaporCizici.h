#pragma once
// Paints a report document (report/model/Belge.h) with Qt: into a PDF file, onto a printer
// or into the preview (report/qt/OnizlemePenceresi.h).
//
//   qx::rapor::pdfYaz(belge, "/tmp/bordro.pdf");        // the CLI's way out
//   qx::rapor::yazdir(belge, this);                      // the GUI's print button
//
// Text is set in the family each item names (DejaVu Sans by default, which has every
// Turkish letter); the PDF embeds the glyphs it uses, so the file reads the same on a
// machine without the font. One-line texts are set glyph by glyph at the exact point size,
// so they print as wide as report/model/MetinOlcusu.h measures them.
#include <functional>
#include <string>

#include "report/model/Belge.h"

class QPainter;
class QPrinter;
class QWidget;

namespace qx::rapor {

// Paints page `sayfa` (0-based) with its top-left paper corner at the painter's origin,
// `pikselMm` device pixels per paper millimetre. The document's scale percentage is applied
// to the content here, so every target shows the same thing.
void sayfaCiz(QPainter& ressam, const Belge& belge, std::size_t sayfa, double pikselMm);

// Called after each page with (pages done, pages in all); false stops the job.
using SayfaIlerlemesi = std::function<bool(int, int)>;

// Writes every page once into a PDF file (copies are a printer matter). Throws Hata with a
// Turkish message when the document is empty or the file cannot be written, and
// RaporDurduruldu (removing the unfinished file) when `ilerleme` stops it.
void pdfYaz(const Belge& belge, const std::string& yol, const SayfaIlerlemesi& ilerleme = {});

// Paints the document on a printer the caller has set up (page range and copies as chosen
// in its dialog; copies the driver cannot make are painted one after another). Throws
// RaporDurduruldu when `ilerleme` stops it (pages already sent stay sent).
void yaziciyaBas(const Belge& belge, QPrinter& yazici, const SayfaIlerlemesi& ilerleme = {});

// The GUI's print command: warns in Turkish and offers a PDF file when the system has no
// printer (Qt would otherwise quietly print into a PDF nobody asked for), else shows the
// system's print dialog with the document's copies and prints, with a progress window that
// can stop the job. Returns whether something was printed or saved.
bool yazdir(const Belge& belge, QWidget* ebeveyn);

// Asks for a file name and writes a PDF there; returns whether it was written. Errors are
// shown to the clerk as a message box.
bool pdfOlarakKaydet(const Belge& belge, QWidget* ebeveyn);

}  // namespace qx::rapor
