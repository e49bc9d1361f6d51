/*
 * Checks, before payment, that a person's row and net can be right, and throws Hata with a message
 * naming the person and the field. The checks run in a fixed order: the input ranges first, then a
 * net that is not finite, then a negative net, then the ceiling.
 */
#include "payroll/OdemeDenetimi.h"

#include <cmath>

#include "engine/GirdiDenetimi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"

namespace qx {

namespace {

std::string kim(const Satir& s) {
    std::string ad = s.metin("Adi") + " " + s.metin("SoyAdi");
    while (!ad.empty() && ad.back() == ' ') ad.pop_back();
    while (!ad.empty() && ad.front() == ' ') ad.erase(ad.begin());
    // A row with neither name still yields a readable label, for example "(adsız) (Personel kodu
    // 17)".
    if (ad.empty()) ad = "(adsız)";
    return ad + " (Personel kodu " + std::to_string(s.tamsayi("PerKodu")) + ")";
}

std::string tl(double x) { return SayiBicimle("#,##0.00", x) + " TL"; }

}  // namespace

double netTavani(const Parametreler& p) {
    // For example, a minimum wage of 20000 gives a ceiling of 400000. A zero or negative wage
    // gives 0, which means no ceiling.
    return p.AsgariUcret > 0 ? 20.0 * p.AsgariUcret : 0.0;
}

void odemeDenetle(const Satir& personel, double net, double tavan, bool eksiOlabilir,
                  const std::string& alan) {
    if (auto h = girdiHatasi(personel))
        throw Hata(kim(personel) + ": " + *h + ". Bordro ve ödeme durduruldu; kişinin bilgisini "
                   "düzeltin.");
    // A NaN net would fail every comparison below, so it is stopped here.
    if (!std::isfinite(net))
        throw Hata(kim(personel) + ": net ödeme (" + alan + ") hesaplanamadı. Ödeme durduruldu.");
    // The tolerance lets rounding less than half a kuruş below zero pass.
    if (net < -0.004 && !eksiOlabilir)
        throw Hata(kim(personel) + ": net ödeme (" + alan + ") " + tl(net) +
                   ", sıfırdan küçük; kesintiler hak edişten büyük. Ödeme durduruldu; "
                   "kesintileri düzeltin.");
    // `fabs` makes a large negative net in a difference payroll stop as well.
    if (tavan > 0 && std::fabs(net) > tavan)
        throw Hata(kim(personel) + ": net ödeme (" + alan + ") " + tl(net) + ", tavanın (" +
                   tl(tavan) + ": brüt asgari ücretin 20 katı) üstünde. Ödeme durduruldu; "
                   "kişinin bilgisini denetleyin.");
}

void donemDenetle(const Satir& personel, int ay, int yil, const std::string& ne) {
    const int64_t a = personel.tamsayi("Ay"), y = personel.tamsayi("Yil");
    // The month and the year must both match the period.
    if (a == ay && y == yil) return;
    throw Hata(kim(personel) + " kişisinin satırı " + std::to_string(a) + "/" + std::to_string(y) +
               " döneminde; " + std::to_string(ay) + "/" + std::to_string(yil) +
               " dönemine girilmeden bu dönemin " + ne + " yazılamaz.");
}

}  // namespace qx
