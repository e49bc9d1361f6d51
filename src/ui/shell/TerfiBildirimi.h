#pragma once
// The period panel's notice of the promotions that fell due: a scrollable table inside
// the notice, so that hundreds of names never push its button off the screen.
#include <QString>
#include <vector>

class QMessageBox;
class QTableWidget;

namespace qx {
struct TerfiBildirimi;
}

namespace qx::ui {

// "verildi", "vadesi geldi" or "-".
QString terfiDurumMetni(bool vadeli, bool uygulandi);

// Adds the table of the persons to the message box, under its text, at most about half
// the screen high. Returns the table.
QTableWidget* terfiTablosuEkle(QMessageBox& kutu, const std::vector<TerfiBildirimi>& terfiler);

}  // namespace qx::ui
