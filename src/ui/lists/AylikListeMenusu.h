#pragma once
// The monthly side lists in the main screen's other-lists menu: every list by name with
// "Göster" (preview, from which it can also be saved as Excel or CSV) and "Yazdır". Lists
// not built yet are shown disabled.
#include <cstdint>
#include <functional>
#include <string>

class QMenu;
class QWidget;

namespace qx {

class Kabuk;

QMenu* aylikListeMenusu(Kabuk& kabuk, QWidget* ebeveyn);

// Prepares the named list of the current period and previews or prints it; errors and an
// empty list are told to the clerk.
void aylikListeCalistir(Kabuk& kabuk, const char* ad, bool yazdirilsin, QWidget* ebeveyn);

// Wires the "Göster" / "Yazdır" entries of the other-lists menu's submenus (seniority,
// supplementary payment, rent, private insurance, tax base, extra compensation) and
// "Özel Liste(1)" (the personnel information list, preview only), and enables them.
void digerListeleriBagla(Kabuk& kabuk, QMenu* listeler, QWidget* ebeveyn);

// The three entries of "Maaş Kartı  Yazdır": this person (`seciliKisi`), the selected
// persons, every person of the list as it is filtered (`listeFiltresi`); each previews.
void maasKartiMenusunuBagla(Kabuk& kabuk, QMenu* kart, std::function<int64_t()> seciliKisi,
                            std::function<std::string()> listeFiltresi, QWidget* ebeveyn);
// "Personel Nakil Bildirimi" of the person; nothing for no person.
void nakilBildirimiAc(Kabuk& kabuk, int64_t perKodu, QWidget* ebeveyn);
// The refund payroll (up to 2007) or the minimum living allowance payroll of the period.
void iadeBordrosuAc(Kabuk& kabuk, QWidget* ebeveyn);

}  // namespace qx
