#pragma once
// The main screen's commands on one person and its small screens: "Bordroya  &Dahil  Et",
// "Bordrodan  &Çıkart", "Bu  Personeli  &SİL", the removed personnel with "&GERİAL", the
// personnel counts, and the summary of the current person beside the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/Parametreler.h"

namespace qx {

class Depo;
class Imlec;

// A cursor on the person's row of the period's personnel table; an error naming the table
// when it is missing, or the code and the table when the person is not in it.
std::unique_ptr<Imlec> kisiImleci(Depo& veri, const std::string& perTablo, int64_t perKodu);

// Durum := "Evet", promotions of the payroll month `ay` detected again (not applied).
void bordroyaDahilEt(Depo& veri, const std::string& perTablo, int64_t perKodu,
                     const Parametreler& p, int ay);
// Durum := "Hayır" (unpaid leave, military service ...).
void bordrodanCikart(Depo& veri, const std::string& perTablo, int64_t perKodu);
// Durum := "NakEm": the person leaves the list (moved or retired).
void personeliSil(Depo& veri, const std::string& perTablo, int64_t perKodu);
// "&GERİAL": Durum := "Evet", the person is back on the payroll.
void personeliGeriAl(Depo& veri, const std::string& perTablo, int64_t perKodu);

// The removed personnel screen's rows: Durum beginning with "N", in key order.
struct SilinenKisi {
    int64_t PerKodu = 0;
    int Ay = 0;  // "Silindiği Ay"
    std::string Adi, SoyAdi;
};
std::vector<SilinenKisi> silinenler(Depo& veri, const std::string& perTablo);

// The personnel counts screen: persons on the payroll (Durum beginning with "Ev") by duty
// title in Turkish order, and their total.
struct GorevSayisi {
    std::string Gorevi;
    int64_t sayi = 0;
};
struct PersonelSayilari {
    std::vector<GorevSayisi> gorevler;
    int64_t toplam = 0;
};
PersonelSayilari personelSayilari(Depo& veri, const std::string& perTablo);

// The summary beside the list: grade and indicators from the row, and the gross, net and
// deductions the last saved payroll run wrote into it (zero before any run).
struct KisiOzeti {
    std::string AdiSoyadi, Gorevi, Durum;
    int MaDerece = 0, MaKademe = 0, MuDerece = 0, MuKademe = 0, Kidemi = 0;
    double MaGosterge = 0, MaEkGosterge = 0, MuGosterge = 0, MuEkGosterge = 0;
    double BrutMaas = 0, NetMaas = 0, Kesintiler = 0, NetMaasi = 0;
    bool hesaplandi = false;  // a run has written gross and net
};
KisiOzeti kisiOzeti(Depo& veri, const std::string& perTablo, int64_t perKodu);

// "&Duvar Kağıdını Değiştir": the picture's path kept in DosyaYeri of "SabitBil.DB". A path
// longer than the field (100 characters) is refused rather than cut.
void duvarKagidiKaydet(Depo& bordro, const std::string& yol);

}  // namespace qx
