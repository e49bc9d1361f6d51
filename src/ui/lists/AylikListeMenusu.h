#pragma once
// The monthly side lists in the main screen's other-lists menu: every list by name with
// "Göster" (preview, from which it can also be saved as Excel or CSV) and "Yazdır". Lists
// not built yet are shown disabled.
class QMenu;
class QWidget;

namespace qx {

class Kabuk;

QMenu* aylikListeMenusu(Kabuk& kabuk, QWidget* ebeveyn);

// Prepares the named list of the current period and previews or prints it; errors and an
// empty list are told to the clerk.
void aylikListeCalistir(Kabuk& kabuk, const char* ad, bool yazdirilsin, QWidget* ebeveyn);

// Wires the "Göster" / "Yazdır" entries of the other-lists menu's submenus whose lists are
// built (rent, private insurance, extra compensation) and enables them.
void digerListeleriBagla(Kabuk& kabuk, QMenu* listeler, QWidget* ebeveyn);

}  // namespace qx
