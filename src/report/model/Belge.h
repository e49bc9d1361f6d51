#pragma once
// The printed document as data: pages of positioned items, with no toolkit behind it.
//
// Units: every position and size is in millimetres, measured from the top-left corner of
// the paper (x to the right, y downwards). Font sizes are in typographic points (1/72 inch),
// line widths in millimetres. A renderer maps these onto a PDF, a printer or the screen.
//
// Painting order on a page: the fills of boxes first, then everything else in item order,
// so a grey row background never covers the text placed before it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "report/model/Tablo.h"

namespace qx::rapor {

enum class KagitBoyu { A4, A3 };
enum class Yon { Dikey, Yatay };  // portrait, landscape

struct Renk {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Renk&) const = default;
};
inline constexpr Renk kSiyah{0, 0, 0};
inline constexpr Renk kBeyaz{255, 255, 255};
inline constexpr Renk kAcikGri{238, 238, 238};  // the alternating row colour of the payrolls

struct SayfaDuzeni {
    KagitBoyu boyut = KagitBoyu::A4;
    Yon yon = Yon::Dikey;
    // Printable frame; bands are laid out between these margins.
    double solKenar = 10, ustKenar = 10, sagKenar = 10, altKenar = 10;

    double genislik() const;   // paper width in mm for the orientation
    double yukseklik() const;  // paper height in mm for the orientation
    double icGenislik() const { return genislik() - solKenar - sagKenar; }
};

// Copies and scale travel with the document: the preview shows the scale, the printer
// gets the copies. A PDF file holds each page once, at the scale.
struct BaskiAyarlari {
    int kopya = 1;     // 1..999
    int olcek = 100;   // percent, 10..400; content is scaled from the paper's top-left corner
    std::string belgeAdi;  // title shown by the preview and the print queue
};

enum class Hiza { Sol, Orta, Sag };
enum class DikeyHiza { Ust, Orta, Alt };

struct YaziTipi {
    std::string aile = "DejaVu Sans";
    double punto = 8;
    bool kalin = false;
    bool italik = false;
};

struct MetinStili {
    YaziTipi yazi;
    Hiza hiza = Hiza::Sol;
    DikeyHiza dikey = DikeyHiza::Orta;
    bool kirp = true;          // cut what leaves the box
    bool sigdir = false;       // shrink the font (down to enKucukPunto) until one line fits the width
    double enKucukPunto = 5;
    bool kaydir = false;       // wrap at word boundaries inside the box
    Renk renk = kSiyah;
};

struct Alan {
    double x = 0, y = 0, gen = 0, yuk = 0;
};

struct MetinOgesi {
    Alan alan;
    std::string metin;  // UTF-8
    MetinStili stil;
};

struct CizgiOgesi {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double kalinlik = 0.2;
    Renk renk = kSiyah;
};

struct KutuOgesi {
    Alan alan;
    std::optional<Renk> dolgu;  // no fill: transparent
    bool cerceve = true;
    double kalinlik = 0.2;
    Renk cerceveRengi = kSiyah;
};

struct ResimOgesi {
    Alan alan;
    std::string dosya;  // image file (PNG, JPEG) scaled into the box keeping its aspect
};

using Oge = std::variant<MetinOgesi, CizgiOgesi, KutuOgesi, ResimOgesi>;

// Moves an item by (dx, dy) millimetres.
void kaydir(Oge& oge, double dx, double dy);

// A list of items with small helpers to add them; bands and band contents build on it.
class OgeListesi {
public:
    MetinOgesi& metin(double x, double y, double gen, double yuk, std::string metin,
                      const MetinStili& stil = {});
    CizgiOgesi& cizgi(double x1, double y1, double x2, double y2, double kalinlik = 0.2);
    KutuOgesi& kutu(double x, double y, double gen, double yuk, double kalinlik = 0.2);
    KutuOgesi& dolgu(double x, double y, double gen, double yuk, Renk renk);  // fill, no frame
    ResimOgesi& resim(double x, double y, double gen, double yuk, std::string dosya);
    void ekle(Oge oge) { ogeler_.push_back(std::move(oge)); }
    void temizle() { ogeler_.clear(); }

    const std::vector<Oge>& ogeler() const { return ogeler_; }
    std::vector<Oge>& ogeler() { return ogeler_; }

private:
    std::vector<Oge> ogeler_;
};

struct Sayfa {
    std::vector<Oge> ogeler;  // absolute positions on the paper
};

struct Belge {
    SayfaDuzeni duzen;
    BaskiAyarlari baski;
    std::vector<Sayfa> sayfalar;
    // The list's rows for the CSV / workbook export; empty for documents that are no list.
    std::vector<Tablo> tablolar;

    // Sets copies and scale, refusing values no printer can honour.
    void baskiAyarla(int kopya, int olcek);
};

// ---- Text views for tests and logs ----

// The texts of one page in reading order: items whose boxes share a top edge (to 0.1 mm)
// form one line, ordered left to right and joined by " | ". Empty texts are left out.
std::vector<std::string> okumaSirasi(const Sayfa& sayfa);

// The whole document, one block per page:
//   "=== Sayfa 1/3 ===" then okumaSirasi's lines.
std::string belgeMetni(const Belge& belge);

// Every item with its position, one per line, for golden files that pin the layout:
//   "S1 T x=10.0 y=20.0 w=30.0 h=4.0 8pt B 'Ahmet'"  (T text, L line, R box, I image)
std::string belgeDokumu(const Belge& belge);

// All text items of one page, in placement order (no grouping).
std::vector<const MetinOgesi*> metinler(const Sayfa& sayfa);

}  // namespace qx::rapor
