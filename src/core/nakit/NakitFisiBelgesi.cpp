/*
 * Builds the printable payment-order document for one stored cash voucher. nakitFisiBelgesiHazirla
 * reads the voucher, its lines and its totals, maps the header with basliklar and each line with
 * baskiSatiri, appends the closing line and repeats it to fill the body, then sets the totals and
 * sentences and passes everything to odemeEmriBelgesiniDiz for layout. Amounts are printed and
 * compared through onBinde, so a total's text and its balance check come from the same rounded
 * value.
 */
#include "nakit/NakitFisiBelgesi.h"

#include <cmath>

#include "foundation/MetinIslemleri.h"
#include "records/ListeAyarlari.h"
#include "vouchers/NakitSatirlari.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace qx {

namespace {

// Scales to ten-thousandths and rounds to the nearest integer (halves away from zero), so amounts
// are compared and split as integers; 1250.5 becomes 12505000.
int64_t onBinde(double x) { return std::llround(x * 10000.0); }

// Copies the voucher header into the payment-order header field by field. Only the basis-document
// amount is converted, to its lira and kuruş column text.
OdemeEmriKurumu basliklar(const NakitFisi& f) {
    OdemeEmriKurumu k;
    k.SaymanlikKodu = f.SaymanlikKodu;
    k.SaymanlikAdi = f.SaymanlikAdi;
    k.KurKodu1 = f.KurK[0];
    k.KurKodu2 = f.KurK[1];
    k.KurKodu3 = f.KurK[2];
    k.KurKodu4 = f.KurK[3];
    k.BirimKodu = f.BirimKodu;
    k.KurumAdi = f.KurumAdi;
    k.DaireAdi = f.BirimAdi;
    k.NAdiSoyAdi = f.AdiSoyAdi;
    k.NTcVerKimNo = f.TCVergiNo;
    k.NSubeAdi = f.BankaSubeAdi;
    k.NBankaHesNo = f.BankaHesNo;
    k.NVergiDairesi = f.VergiDairesi;
    k.TahakMem = f.TahakMem;
    k.TahMemGor = f.TahakMemGor;
    k.ItaAmiri = f.ItaAmiri;
    k.ItaAmirGor = f.ItaAmiriGor;
    k.ButDaireBas = f.ButceDaireBas;
    k.ButDaireBasGor = f.ButceDaireBasGor;
    k.Sayman = f.Sayman;
    k.SaymanGor = f.SaymanGor;
    k.OdEsBeTuru = f.OdEsBeTuru;
    k.OdEsBeTarihi = f.OdEsBeTarihi;
    k.OdEsBeNosu = f.OdEsBeNosu;
    k.OdEsBeTutari = nakitTutarMetni(f.OdEsBeTutari);
    k.Aciklama = f.Aciklama;
    return k;
}

// Keeps the stored line as it is and adds what printing needs: its text, its weight and its
// amounts in ten-thousandths. A line is bold when its SiraNo is kOdenecekSirasi or is above 174.
OdemeEmriSatiri baskiSatiri(const NakitFisSatiri& s) {
    OdemeEmriSatiri r;
    r.satir.SiraNo = s.SiraNo;
    r.satir.NakitNo = s.NakitNo;
    r.satir.HesapNo = s.HesapNo;
    r.satir.BorcAlacTuru = s.BorcAlacTuru;
    r.satir.KurK = s.KurK;
    r.satir.FonK = s.FonK;
    r.satir.EkoK = s.EkoK;
    r.satir.FinansKodu = s.FinansKodu;
    r.satir.Borc = s.Borc;
    r.satir.Alacak = s.Alacak;
    r.metin = s.BorcAlacTuru;
    r.kalin = s.SiraNo == kOdenecekSirasi || s.SiraNo > 174;
    r.borc = onBinde(s.Borc);
    r.alacak = onBinde(s.Alacak);
    return r;
}

}  // namespace

// Splits the rounded amount with tlKurus and joins lira and kuruş with three spaces. When the
// kuruş part is empty the whole result is empty, which leaves the cell blank.
std::string nakitTutarMetni(double x) {
    const auto [tl, krs] = tlKurus(onBinde(x));
    return krs.empty() ? std::string() : tl + "   " + krs;
}

std::string nakitTahakkukCumlesi(double butceBorcT) {
    return " Yukarıda yazılı  " + YaziIleTutar(" TL. ", " Krş. ", butceBorcT) +
           " Bütçe Gideri tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir.";
}

// Uses the year of the first of the two texts that parses as a dotted date and is valid. An empty
// or malformed basis-document date falls through to the drawn-up label. Today's year is used only
// when both fail.
int nakitFisiButceYili(const NakitFisi& f, const std::string& duzenleme, const Tarih& bugun) {
    for (const std::string& t : {f.OdEsBeTarihi, duzenleme})
        if (const auto d = Tarih::noktaliCoz(t); d && d->gecerli()) return d->yil;
    return bugun.yil;
}

NakitFisiBelgesi nakitFisiBelgesiHazirla(Depo& nakit, int64_t no, const NakitFisiBaskisi& b) {
    const NakitFisi f = nakitFisiOku(nakit, no);
    const std::vector<NakitFisSatiri> satirlar = nakitFisSatirlari(nakit, no);
    NakitFisiBelgesi o;
    o.toplamlar = nakitFisToplamlari(nakit, no);
    const NakitFisToplamlari& t = o.toplamlar;

    OdemeEmriSecenekleri s;
    s.bugun = b.bugun.bos() ? bugun() : b.bugun;
    s.nakitFisi = true;
    s.tetkikEden = {f.TeMemur, f.TeSef, f.TeMudurYrd};
    for (std::size_t i = 0; i < 4; ++i) {
        // Keeps only the last seven characters, the month and year of a GG.AA.YYYY text, so it
        // prints as .......AA.YYYY. Shorter text is kept whole.
        const std::string etiket = b.tarihler[i].empty() ? s.bugun.noktali() : b.tarihler[i];
        s.tarihler[i] = "......." + (etiket.size() >= 7 ? etiket.substr(etiket.size() - 7) : etiket);
    }
    // The drawn-up label is resolved the same way as the loop above. The labels are built before
    // the next line overwrites s.bugun.yil, so they still show the real month and year.
    o.butceYili = nakitFisiButceYili(f, b.tarihler[0].empty() ? s.bugun.noktali() : b.tarihler[0],
                                     s.bugun);
    // The form prints the budget year from the day it is given.
    s.bugun.yil = o.butceYili;

    OdemeEmriSonucu& r = o.sonuc;
    r.baslik = kNakitBelgeBasligi;
    for (const NakitFisSatiri& n : satirlar) r.satirlar.push_back(baskiSatiri(n));
    NakitFisSatiri kapanis;
    kapanis.NakitNo = no;
    kapanis.BorcAlacTuru = kKapanisMetni;
    // Adds the closing line only if the stored lines do not already end with it. It is numbered
    // one past the last line, or 1 for an empty voucher. This means r.satirlar is never empty
    // here, so back() in the filler loop always has a row to copy.
    if (satirlar.empty() || satirlar.back().BorcAlacTuru != kKapanisMetni) {
        kapanis.SiraNo = satirlar.empty() ? 1 : satirlar.back().SiraNo + 1;
        r.satirlar.push_back(baskiSatiri(kapanis));
    }
    o.satirSayisi = r.satirlar.size();
    // The closing line, repeated, fills the form.
    while (r.satirlar.size() < static_cast<std::size_t>(kEnAzGovdeSatiri))
        r.satirlar.push_back(r.satirlar.back());

    r.toplamlar.ButceBorcT = t.ButceBorcT;  // also in the budget expense row's two cells
    r.toplamlar.ButceAlacT = t.ButceAlacT;
    r.borcToplami = t.BorcT;
    r.alacakToplami = t.AlacT;
    // Compares in ten-thousandths, so a debit of 100.00 against a credit of 99.999999 gives a
    // difference of 0, not a tiny nonzero double.
    r.fark = onBinde(t.BorcT) - onBinde(t.AlacT);
    r.tahakkukToplami = nakitTutarMetni(t.ButceBorcT);
    r.kesintiToplami = nakitTutarMetni(t.ButceAlacT);
    r.odenecek = nakitTutarMetni(t.CekHes());
    r.yalnizCumlesi = aldimCumlesi(t.CekHes());
    r.tahakkukCumlesi = nakitTahakkukCumlesi(t.ButceBorcT);
    o.dengeUyarisi = dengeUyarisi(t.BorcT, t.AlacT);

    ListeAyarlari l;  // the cash voucher folder keeps no list settings: one copy
    odemeEmriBelgesiniDiz(s, basliklar(f), l, f.NakitAdi, r);
    return o;
}

}  // namespace qx
