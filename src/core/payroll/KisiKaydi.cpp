/*
 * Saves one person's results in two steps. First it writes the cursor's row: the engine's
 * write-back columns, the month, the net, the tax base, the İlksan amount and the union fee. Then
 * it writes the month's deduction kinds into "Kesinti.DB", and under current law the exemption use
 * and additional payment as well. Difference mode writes its own row columns and kinds, so the
 * monthly figures are not overwritten.
 */
#include "payroll/KisiKaydi.h"

#include "payroll/BordroMetinleri.h"
#include "records/IstisnaKaydi.h"
#include "records/KesintiKaydi.h"
#include "store/Imlec.h"

namespace qx {

void kisiSonuclariniKaydet(KesintiYazici& kesinti, Imlec& per, const KisiSonuclari& k) {
    // Opens editing only when it is not already open, so a row the caller is editing keeps its
    // pending changes.
    if (!per.duzenlemedeMi()) per.duzenle();
    for (const auto& [alan, deger] : k.geriYazilanlar) per.yaz(alan, deger);
    per.yaz("Ay", k.ay);
    per.yaz(k.farkModu ? "FarkNetUcr" : "NetMaasi", k.terfi.KisiNetToplami);
    per.yaz(k.farkModu ? "FarkVeEsT" : "BuAyVeEsT", k.terfi.BuAyMatrah);
    per.yaz("IlksanKes", k.terfi.Ilksan);
    per.yaz("SendikaKes", k.aylik.SendikaAidati);
    per.kaydet();

    // The person code is read from the row after it has been saved.
    const int64_t kodu = per.tamsayi("PerKodu");
    for (const KesintiKaydi& kayit :
         kesintiKayitlari(k.aylik, k.terfi, k.terfiSagPrKen5, k.farkModu))
        kesinti.yaz(kodu, kayit.tur, k.yil, k.ay, kayit.tutar);
    // Current law: the exemption this payroll used (other payments of the month take only
    // what it left) and the additional payment.
    if (AsgUcretIstisnasiVar(k.yil)) {
        // Adds the monthly and promotion exemptions in long double before storing them as double.
        IstisnaKullaniminiYaz(kesinti, kodu, k.yil, k.ay,
                              k.farkModu ? IstisnaOdemesi::MaasFarki : IstisnaOdemesi::Maas,
                              {static_cast<double>(static_cast<long double>(
                                                       k.aylik.GelirVergisiIstisnasi) +
                                                   k.terfi.GelirVergisiIstisnasi),
                               static_cast<double>(static_cast<long double>(
                                                       k.aylik.DamgaVergisiIstisnasi) +
                                                   k.terfi.DamgaVergisiIstisnasi)});
        kesinti.yaz(kodu, k.farkModu ? "IlF" : "IlO", k.yil, k.ay, k.aylik.IlaveOdeme);
    }
}

}  // namespace qx
