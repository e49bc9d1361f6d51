#pragma once
// The personnel transfer notification: a one-page form about one person moving to another
// post. What the clerk types in its dialog (new post, dates, notes) is printed and never
// stored; everything else comes from the person's row and the institution.
#include <cstdint>
#include <string>

#include "report/model/Belge.h"

namespace qx {

class Satir;
struct ListeBaglami;

struct NakilBilgileri {
    std::string yeniGorevYeri, yeniGorevi;
    std::string maasDerece, maasKademe, maasEkGosterge;  // new, as typed
    std::string muDerece, muKademe, muEkGosterge;
    std::string atamaTarihi, tebligTarihi;
    std::string yillikIzin = "Yıllık İznini Kullanmamıştır.";
    std::string ayrilisTarihi, hakKazanmaTarihi;
    std::string giyecek = "Giyecek Yardımı almamıştır.";
    std::string yolluk = "Şahsi ve Aile Yolluğunu almamıştır.";
    std::string aciklama;
    bool tasinirKaydiYok = false;
    bool matrahYazdirma = false;  // "Süre Gelen Matrahı Yazdırma"
};

// The dialog's starting values: the person's current grades and today ("GG.AA.YYYY") as
// the leaving date.
NakilBilgileri nakilVarsayilanlari(const Satir& personel, const std::string& bugun);

// The compensation summary line ("Yan Ödeme Puanı 800,  Özel Hizm.Tazm % 45,  ...") by the
// payroll type.
std::string nakilTazminatMetni(const Satir& personel, const std::string& bordroTuru);

// The form of the person `perKodu` of the period's table (any status). An unknown person is
// an error naming the code.
rapor::Belge nakilBildirimi(const ListeBaglami& b, int64_t perKodu, const NakilBilgileri& n);

}  // namespace qx
