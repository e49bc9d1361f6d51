#pragma once
// The education-year preparation allowance payroll ("EĞİTİM-ÖĞRETİME  HAZIRLIK  ÖDENEĞİ
// BORDROSU"): each teacher's share of a fixed amount less stamp duty, the list, the nets for
// the bank list (FarkNetUcr) and the voucher lines 500-599 of the payment order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/model/Belge.h"
#include "settings/Parametreler.h"

namespace qx {

class Depo;

// The amount box "Ödenek Tutarı" read as money: "400", "412,50", "412.50", "1.250,00".
// Anything else (empty, letters, a negative amount) is an error naming the box.
double odenekTutariOku(std::string_view metin);

struct EgitimOdenegiSecenekleri {
    double tutar = 400;           // the allowance of a full share
    bool seciliPersonel = false;  // "Seçilen   Personel"
    bool kaydet = true;           // write FarkNetUcr and the voucher lines
    std::array<std::string, 4> kurKodlari;  // KurKodu1 .. KurKodu4 of the institution
    int kopya = 2, olcek = 100;
};

// One listed person.
struct EgitimOdenegiSatiri {
    int64_t perKodu = 0;
    std::string adSoyad, personelNo, verKimNo, gorevi;
    double oran = 0, odenek = 0, damga = 0, net = 0;
};

struct EgitimOdenegiSonucu {
    rapor::Belge belge;
    std::vector<EgitimOdenegiSatiri> satirlar;
    double odenekToplami = 0, damgaToplami = 0, netToplami = 0;
    long sifirlananKisi = 0;  // persons of the selection not paid, FarkNetUcr cleared
    int nakitSatiri = 0;      // voucher lines written
    bool kaydedildi = false;
};

// Whether a person takes the allowance: the extra-lesson status starts with D, E or Y.
bool egitimOdenegiAlirMi(std::string_view ekDersVar);

// The run over the institution folder `veri` ("Per" + year + ".DB", "NakitBil.DB"). Saving is
// one transaction: an error leaves every table as it was.
EgitimOdenegiSonucu EgitimOdenegiHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                         const EgitimOdenegiSecenekleri& s);

// The same with the institution codes of the payment order header (base folder's
// "BnSnEdOn.DB", row of `kurumKlasoru`) and the payroll's list scale; two copies.
EgitimOdenegiSonucu egitimOdenegiCalistir(Depo& bordro, Depo& veri,
                                          const std::string& kurumKlasoru, const Parametreler& p,
                                          int ay, int yil, EgitimOdenegiSecenekleri s);

}  // namespace qx
