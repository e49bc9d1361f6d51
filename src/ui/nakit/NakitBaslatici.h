#pragma once
// The payroll program's "Nakit Fişi Programı " entry: the cash voucher program QXNakit is a
// separate program beside this one, started with no arguments. It is given the payroll
// program's data root (QXBORDRO_KOK) so that it works below the same root.
#include <QString>
#include <filesystem>

class QAction;
class QWidget;

namespace qx::ui {

// The QXNakit executable beside the running program.
QString nakitProgramiYolu();
// Tests start another executable in its place; an empty path restores the default.
void nakitProgramiYolunuDegistir(const QString& yol);

// Starts QXNakit detached. Returns its process id, or 0 when it could not be started (the
// clerk is told why, over `ebeveyn`).
qint64 nakitPrograminiBaslat(const std::filesystem::path& kok, QWidget* ebeveyn);

// The process id of the last program started (0: none), for the tests that end it.
qint64 sonNakitSureci();

// Wires the menu entry: visibly disabled, with the reason as its tip, when the program is
// not there; otherwise starts it.
void nakitProgramiKomutu(QAction* komut, const std::filesystem::path& kok, QWidget* ebeveyn);

}  // namespace qx::ui
