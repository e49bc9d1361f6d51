/*
 * Builds a side payroll's bank payment file from an already computed run. The payroll kind and the
 * menu key select the bank entry, and that entry's layout also sets the file name. The payment
 * date comes from the screen for extra lessons and from the period for the other payrolls. Every
 * computed person becomes one recipient carrying a net amount and a payable amount, and the layout
 * writer turns the context and the recipient list into the file.
 */
#include "sidepayrolls/YanBankaDosyasi.h"

#include "foundation/Hata.h"
#include "sidepayrolls/YanBordroRaporu.h"

namespace qx {

BordroCesidi yanBordroCesidi(YanBordro b) {
    switch (b) {
        case YanBordro::EkDers: return BordroCesidi::EkDers;
        case YanBordro::Nobet: return BordroCesidi::Nobet;
        case YanBordro::FazlaMesai: return BordroCesidi::FazlaMesai;
        case YanBordro::EkOdeme: return BordroCesidi::EkOdeme;
    }
    // Reached only for a value outside the four enumerators, which then maps to the extra lesson
    // kind.
    return BordroCesidi::EkDers;
}

YanBankaSonucu yanBankaDosyasiHazirla(const KurumBankaBilgisi& kurum, const Parametreler& p,
                                      const YanBordroHesabi& h, const YanBankaSecenekleri& s,
                                      const Tarih& bugun) {
    const YanBordroSecenekleri& y = h.secenekler;
    const BordroCesidi cesit = yanBordroCesidi(y.bordro);
    // A key with no bank entry for this payroll kind stops the run before any file is built.
    const auto banka = bankaBul(cesit, s.anahtar);
    if (!banka)
        throw Hata(std::string(yanBordroAdi(y.bordro)) + " bordrosunun banka menüsünde " +
                   std::to_string(s.anahtar) + " anahtarlı banka yok.");
    YanBankaSonucu out;
    out.duzen = banka->duzen;
    out.dosyaAdi = bankaDosyaAdi(cesit, banka->duzen, kurum.FirmaKodu);

    BankaDosyasiBaglami baglam;
    baglam.bordro = cesit;
    baglam.kurum = kurum;
    baglam.bugun = bugun;
    if (y.bordro == YanBordro::EkDers)
        baglam.odeme = odemeTarihiMetinden(s.odemeTarihi.empty() ? bugun.noktali() : s.odemeTarihi);
    else
        baglam.odeme = donemOdemeTarihi(y.yil, y.ay, yaziciFarklari(cesit).odemeGunu);

    std::vector<BankaAlicisi> alicilar;
    alicilar.reserve(h.kisiler.size());
    for (const YanKisi& k : h.kisiler) {
        BankaAlicisi a;
        a.adi = k.adi;
        a.soyAdi = k.soyAdi;
        a.hesapNo = k.bankaNo;
        a.iban = k.iban;
        a.tcKimNo = k.tcKimNo;
        a.mebSisNo = k.mebSisNo;
        // The per-person amounts come from yanBankaTutari, which depends on whether deductions are
        // subtracted.
        const YanBankaTutari t = yanBankaTutari(p, k, s.kesintiDus);
        a.tutar = t.net();
        a.odenecek = t.tutar;
        alicilar.push_back(std::move(a));
    }
    out.dosya = bankaDosyasiOlustur(banka->duzen, baglam, alicilar);
    return out;
}

}  // namespace qx
