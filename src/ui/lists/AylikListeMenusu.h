#pragma once
// The monthly side lists in the main screen's other-lists menu: every list by name with
// "Göster" (preview, from which it can also be saved as Excel or CSV) and "Yazdır". Lists
// not built yet are shown disabled.
class QMenu;
class QWidget;

namespace qx {

class Kabuk;

QMenu* aylikListeMenusu(Kabuk& kabuk, QWidget* ebeveyn);

}  // namespace qx
