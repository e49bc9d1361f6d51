#pragma once
// The list settings screen's row of "ListeBil.DB": how many copies of a list are printed,
// whether it goes on the monthly automatic print run, the text printed at its foot and the
// scale. Opening the settings of a list that has no row yet creates it.
#include <string>
#include <string_view>

namespace qx {

class Depo;

struct ListeAyari {
    std::string ListeAdi;
    int KopyaSayisi = 1;      // 1 .. 10
    bool HerAyYazdir = false;
    std::string SayfaAltiMesaji;
    int Sigdir = 0;           // -50 .. 50: per cent smaller (negative) or larger
};

// The row of the list; appended (Sigdir 0, one copy) when there is none. The table is
// created when missing. An empty identifier is an error.
ListeAyari ListeAyariAc(Depo& bordro, std::string_view listeAdi);

// "Kaydet-Çık": checks the values (Hata naming the field), stores the four values and
// AtilacakRakSay := 0, in one transaction.
void ListeAyariKaydet(Depo& bordro, const ListeAyari& a);

// The label beside the scale: " %  -10 Küçült", " %  15 Büyült".
std::string SigdirEtiketi(int sigdir);

// The screen's caption: "       " + title + "  Liste Ayarları".
std::string ListeAyariBasligi(std::string_view listeBasligi);

}  // namespace qx
