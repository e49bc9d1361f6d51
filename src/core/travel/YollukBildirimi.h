#pragma once
// The statements of the travel allowances (landscape A4): "YURT İÇİ / YURT DIŞI GEÇİCİ
// GÖREV YOLLUĞU BİLDİRİMİ" and "... SÜREKLİ  ...", with the lines, the grand totals, the
// sentence with the month total in words and the signature blocks.
#include <string>
#include <vector>

#include "report/model/Belge.h"
#include "travel/Yolluk.h"

namespace qx {

// What the screen's boxes hold when the statement is printed (printed as they stand).
struct YollukBildirimi {
    YollukTuru tur = YollukTuru::Gecici;
    int ay = 1, yil = 2026;
    std::string adSoyad, unvan, kadro, daireAdi;
    double gundelik = 0;
    std::string yetkiliAdi, yetkiliUnvani;
    // Temporary duty.
    bool tedavi = false;
    std::string gorevYeri;  // the destination of the statement sentence
    // Permanent duty.
    std::string avans, atamaTarihi, eskiGorev, yeniGorev, kimin;
    bool esiCalisiyor = false;
    bool damgaKesilsin = true;
    std::vector<YollukSatiri> satirlar;
};

const char* yollukBaslik(YollukTuru t);
// The sentence under the lines, with the month total `ayToplami` in words.
std::string yollukCumlesi(const YollukBildirimi& b, double ayToplami);
// The screen's rule for the sentence boxes: trimmed length x 4.5 + 32 pixels, rounded down.
int yollukKutuGenisligi(const std::string& metin);

rapor::Belge yollukBildirimiHazirla(const YollukBildirimi& b,
                                    const std::string& paraFormati = "###,###,###,##0.00");

}  // namespace qx
