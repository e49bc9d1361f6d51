// The garnishment, surety and alimony lists. Garnishment and surety list what the payroll
// withheld this month (its "Icr" and "Kef" records of "Kesinti.DB"), not the amounts typed on
// the personnel row, which the payroll may have cut to what the pay allowed.
#include <functional>
#include <map>
#include <vector>
#include <string>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

using liste::adSoyad;
using liste::kirp;
using liste::noTc;

// PerKodu -> the month's amount of the kind, as the payroll saved it.
std::map<long long, double> kayitlar(const ListeBaglami& b, const char* tur) {
    std::map<long long, double> m;
    if (!b.veri.varMi("Kesinti.DB"))
        throw Hata("Kesinti kayıtları \"Kesinti.DB\" bulunamadı: " + b.veri.klasor().string() +
                   " (önce maaş bordrosunu alın).");
    Imlec c(b.veri, "Kesinti.DB",
            "Yil = " + std::to_string(b.yil) + " And KesintiTuru = '" + tur + "'");
    const std::string ay = AyAlanAdi(b.ay);
    for (bool var = c.ilk(); var; var = c.sonraki()) m[c.tamsayi("Kodu")] += c.sayi(ay);
    return m;
}


// The persons the payroll withheld the kind from this month, with what it withheld.
void kayitliSatirlar(const ListeBaglami& b, const char* tur, BasitListeTanimi& t,
                     const std::function<std::vector<std::string>(const Satir&)>& hucreler) {
    const auto k = kayitlar(b, tur);
    liste::personelleriGez(b, "", [&](const Satir& r) {
        const auto i = k.find(r.tamsayi("PerKodu"));
        if (i == k.end() || i->second <= 0) return;
        t.satirlar.push_back({hucreler(r), i->second});
    });
}

rapor::Belge bitir(BasitListeTanimi& t) {
    if (t.satirlar.empty()) return {};  // nobody: no page
    return basitListeOlustur(t);
}

}  // namespace

rapor::Belge icraListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "Icra");
    t.baslik = "İCRA  KESİNTİSİ  LİSTESİ";
    t.altBaslik = "İcra";
    t.sutunlar = {{"ADI   SOYADI", 45, {}},
                  {"GÖREVİ", 30, {}},
                  {"Personel No T.C.Kimlik No", 30, {"Personel No", "TC Kimlik No"}},
                  {"   İCRA   DAİRESİ", 25, {}},
                  {"DOSYA NO", 20, {}}};
    t.tutarBasligi = "İCRA KESİNTİSİ TUTARI";
    kayitliSatirlar(b, "Icr", t, [](const Satir& r) {
        return std::vector<std::string>{adSoyad(r), kirp(r.metin("Gorevi")), noTc(r), "", ""};
    });
    return bitir(t);
}

rapor::Belge kefaletListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "Kefalet");
    t.baslik = "KEFALET   KESİNTİSİ   LİSTESİ";
    t.altBaslik = "Kefalet";
    t.sutunlar = {{"ADI   SOYADI", 55, {}},
                  {"GÖREVİ", 40, {}},
                  {" Personel No  T.C.Kimlik No", 35, {"Personel No", "TC Kimlik No"}}};
    t.tutarBasligi = "KEFALET KESİNTİSİ";
    kayitliSatirlar(b, "Kef", t, [](const Satir& r) {
        return std::vector<std::string>{adSoyad(r), kirp(r.metin("Gorevi")), noTc(r)};
    });
    return bitir(t);
}

rapor::Belge nafakaListesi(const ListeBaglami& b) {
    // The payroll keeps no record of its own for alimony: the row's amount is what it took.
    BasitListeTanimi t = aylikListeTanimi(b, "Nafaka");
    t.baslik = "NAFAKA   KESİNTİSİ   LİSTESİ";
    t.altBaslik = "Nafaka";
    t.sutunlar = {{"ADI   SOYADI", 55, {}},
                  {" Personel No T.C.Kimlik No", 35, {"Personel No", "TC Kimlik No"}},
                  {"MEDENİ HALİ", 30, {}}};
    t.tutarBasligi = " NAFAKA KESİNTİSİ";
    liste::personelleriGez(b, " And  Nafaka > 0 ", [&](const Satir& r) {
        t.satirlar.push_back({{adSoyad(r), noTc(r), kirp(r.metin("MedeniHali"))}, r.sayi("Nafaka")});
    });
    return bitir(t);
}

}  // namespace qx
