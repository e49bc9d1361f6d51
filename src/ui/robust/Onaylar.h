#pragma once
// Questions the screens ask before something cannot be taken back: replacing a file that is
// already there, entering a period out of order. Each returns the clerk's answer; "Hayır" is
// the default button, so Enter never destroys anything.
#include <cstddef>
#include <filesystem>

class QWidget;
class QString;

namespace qx {
class Kabuk;
}

namespace qx::ui {

// True when the file may be written: it does not exist, or the clerk agreed to replace it.
// `uzerineYaz` tells the writer whether consent was given.
bool dosyaYazilabilirMi(QWidget* ebeveyn, const std::filesystem::path& dosya, bool& uzerineYaz);

// Before a period is entered: the order of periods (asks) and January without the year's
// figures (warns). False when the clerk declined.
bool donemeGirilsinMi(QWidget* ebeveyn, Kabuk& kabuk, int ay, const QString& yilMetni);

// Before switching to the k-th institution: when its rows are not in the open period (a
// month skipped, or a later month), asks as the period entry does. False when the clerk
// declined; `zorla` is set when the clerk agreed to switch anyway.
bool kurumaGecilsinMi(QWidget* ebeveyn, Kabuk& kabuk, std::size_t k, bool& zorla);

// "Listelenecek kayıt yok." shown over the screen.
void kayitYok(QWidget* ebeveyn);

}  // namespace qx::ui
