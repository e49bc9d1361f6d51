#pragma once
// The common shape of the monthly side lists (union, fund, garnishment, surety, alimony):
// a title and header lines, a running number, text columns, one amount column with its
// total, the page-foot message, an optional letter and the signature blocks. Each list only
// says what goes where; this lays it out on A4 portrait pages and fills the export table.
#include <string>
#include <vector>

#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"

namespace qx {

struct BasitListeSutunu {
    std::string baslik;      // printed heading (may hold "\n" for two lines)
    double genislik = 30;    // mm
    // For the export: the column names; two when each cell holds two lines (PersonelNo
    // above TcKimNo), so the spreadsheet gets them apart.
    std::vector<std::string> tabloBasliklari = {};
    // Amount cells: printed right-aligned as the row's text gives them, exported as the
    // row's number (BasitListeSatiri::sayilar) in the money format.
    bool para = false;
};

struct BasitListeSatiri {
    std::vector<std::string> hucreler;  // one per text column; "\n" puts a second line under
    double tutar = 0;
    std::vector<double> sayilar = {};  // one per column, read for the amount columns only
};

struct Imza {
    std::string ust;    // "Bordro  Kayıtlarına  uygundur." above the caption, or empty
    std::string baslik; // "Düzenleyen"
    std::string ad, gorev;
};

struct BasitListeTanimi {
    std::string baslik;                                      // "İCRA  KESİNTİSİ  LİSTESİ"
    std::vector<std::pair<std::string, std::string>> bilgiler;  // "Daire " : DaireAdi ...
    std::string donem;                                       // "Aralık / 2026"
    std::string altBaslik;                                   // the export sheet's name
    std::vector<BasitListeSutunu> sutunlar;
    std::string tutarBasligi;  // empty: no amount column and no total
    std::string toplamBasligi = "T  O  P  L  A  M ";        // the caption of the total row
    double tutarGenisligi = 30;
    std::string paraFormati;                                 // ParaFormati
    std::vector<BasitListeSatiri> satirlar;
    ListeAyarlari ayarlar;                                   // copies, scale, page message
    std::string tarihSatiri;                                 // "..../ 12 / 2026", or empty
    std::string mektup;                                      // text under the total, or empty
    std::vector<Imza> imzalar;
    std::string belgeAdi;
    bool yatay = false;           // A4 landscape
    std::string sayfaAltiMetni;   // printed at the foot of every page, or empty
};

rapor::Belge basitListeOlustur(const BasitListeTanimi& t);

// The text style of the lists: DejaVu at `punto`, shrunk to fit its box.
rapor::MetinStili listeStili(double punto, rapor::Hiza hiza = rapor::Hiza::Sol, bool kalin = false);

struct ListeBaglami;
// The common start of a monthly list: "Daire" line, period and date lines, the money format,
// the settings row `listeAdi` and the two signatures "Düzenleyen" and
// "Gerçekleştirme Yetkilisi".
BasitListeTanimi aylikListeTanimi(const ListeBaglami& b, const char* listeAdi);

}  // namespace qx
