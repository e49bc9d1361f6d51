#pragma once
// The desktop program's start-up: the data root (the demo data offered when it has none),
// the shell's start-up, the password, the period panel, then the main screen.
#include <memory>

class QWidget;

namespace qx {
class Kabuk;
}

namespace qx::ui {

// The program's look: the entry colours of the focused field.
void gorunumuKur();

// Runs the whole start-up with its dialogs; returns the shell ready for the main screen,
// or nullptr when the program is to end (the clerk gave up, or the data cannot be used;
// the clerk has been told why).
std::unique_ptr<Kabuk> acilis(QWidget* ebeveyn = nullptr);

}  // namespace qx::ui
