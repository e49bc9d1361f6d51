#pragma once
// Saving a list shown in the preview as a CSV file or an Excel workbook: asks for the file,
// writes it through the one exporter of the lists and tells the clerk what went wrong.
class QWidget;

namespace qx::rapor {

struct Belge;

// false when the clerk cancelled or the file could not be written (the clerk was told).
bool csvOlarakKaydet(const Belge& belge, QWidget* ebeveyn);
bool excelOlarakKaydet(const Belge& belge, QWidget* ebeveyn);

}  // namespace qx::rapor
