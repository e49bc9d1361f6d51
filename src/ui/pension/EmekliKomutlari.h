#pragma once
// The main screen's pension entries: "&Emekli Kesenekleri - Para Cezası" (Ctrl+E in the
// personnel list) opens the person's contribution rows, and the payrolls menu's "Emekli
// Kesenekleri İcmal  Bordrosu" the monthly totals with the yearly summary.

namespace qx {
class Kabuk;
}

namespace qx::ui {

class AnaPencere;

// Called once the main screen's menus are built: switches the two entries on and connects
// them; Ctrl+E works while the personnel list has the focus.
void emekliKomutlariniBagla(AnaPencere& w, Kabuk& kabuk);

}  // namespace qx::ui
