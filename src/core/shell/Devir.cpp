#include "shell/Devir.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

char ilkHarf(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return c;
    return 0;
}

void sifirla(YazilirSatir& per, std::initializer_list<const char*> alanlar) {
    for (const char* a : alanlar) per.yaz(a, Deger(0.0));
}

void tasi(YazilirSatir& per, const char* hedef, const char* kaynak) {
    per.yaz(hedef, per.deger(kaynak));
}

// The months an instalment was withheld: a month that withheld nothing (unpaid leave, no
// payroll saved) paid nothing off and is not counted; no instalment left starts it again.
int64_t kesAyi(int64_t sayilan, double taksit, double kesilen) {
    if (!(taksit > 0)) return 0;
    return kesilen > 0 ? sayilan + 1 : sayilan;
}

}  // namespace

bool devirGerekliMi(const Satir& per, int ay, int yil) {
    // Year first, then month: a row of a later period is never carried back.
    const int64_t y = per.tamsayi("Yil");
    return y < yil || (y == yil && per.tamsayi("Ay") < ay);
}

Tarih birYilSonra(const Tarih& t) {
    Tarih y{t.yil + 1, t.ay, t.gun};
    return y.gecerli() ? y : t;
}

void iadeEsasOcakKurali(YazilirSatir& per, int ay, int yil) {
    if (yil > 2007 && ay == 1 && per.sayi("IadeEsasTutA") > 100)
        per.yaz("IadeEsasTutA", Deger(0.0));
}

DevirSonucu YeniAyYilIslemleriniYap(YazilirSatir& per, int ay, int yil, double maxCocukSay,
                                    const AyKesintileri& kesilen) {
    // 1. Removed persons leave the table at the turn of the year.
    if (ay == 1 && ilkHarf(per.metin("Durum")) == 'N') return DevirSonucu::Silinecek;

    // 2.
    per.yaz("Ay", Deger(ay));
    per.yaz("Yil", Deger(yil));

    // 3. Last month's grade values.
    tasi(per, "EsKidemi", "Kidemi");
    tasi(per, "EsDerece", "MaDerece");
    tasi(per, "EsKademe", "MaKademe");
    tasi(per, "EsEkGosterge", "MaEkGosterge");
    tasi(per, "EsMuDerece", "MuDerece");
    tasi(per, "EsMuKademe", "MuKademe");
    tasi(per, "EsMuGosterge", "MuGosterge");
    tasi(per, "EsMuEkGosterge", "MuEkGosterge");

    // 4. Monthly inputs.
    per.yaz("CalGun", Deger(30));
    sifirla(per, {"KidemArt", "GostergeArt"});
    per.yaz("EkDersAyi", Deger(ay));
    per.yaz("GundSaati", Deger(0));
    per.yaz("GeceSaati", Deger(0));

    // 5. Sick leave.
    per.yaz("ToplamRapor", Deger(per.tamsayi("ToplamRapor") + per.tamsayi("BuAykiRapor")));
    per.yaz("BuAykiRapor", Deger(0));

    // 6. A limit of 0 is an empty setting, not "no child is paid": it would wipe every
    // person's count for good at the next rollover.
    const double cocuk = per.sayi("CocukSay");
    if (maxCocukSay > 0)
        per.yaz("CocukSay", Deger(static_cast<int64_t>(std::min(cocuk, maxCocukSay))));

    // 7.
    per.yaz("IlkGiris", Deger("Hayır"));

    // 8. Tax bases. The original sums the month's bases together with DonSerMat and takes
    // DonSerMat off again, in extended precision.
    const long double donSer = per.sayi("DonSerMat");
    const long double toplam = static_cast<long double>(per.sayi("OncekiMat")) +
                               per.sayi("BuAyVeEsT") + per.sayi("FarkVeEsT") +
                               per.sayi("EkDersVeEsT") + per.sayi("DigVeEsT") + donSer +
                               per.sayi("FazMesVeEsT");
    per.yaz("OncekiMat", Deger(static_cast<double>(toplam - donSer)));
    per.yaz("DonSerMat", Deger(static_cast<double>(donSer + per.sayi("DonSerVeEsT"))));
    sifirla(per, {"BuAyVeEsT", "FarkVeEsT", "EkDersVeEsT", "DigVeEsT", "DonSerVeEsT", "NetMaasi",
                  "FarkNetUcr", "FarkNetUcr2", "GecAyFarki"});
    if (per.alanVarMi("FazMesVeEsT")) per.yaz("FazMesVeEsT", Deger(0.0));
    // The revolving fund distribution offsets BrutDSSO: last month's fixed payment must not
    // be offset again before this month's fixed payment payroll is printed.
    for (const char* a : {"BrutDSSO", "NetDSSO"})
        if (per.alanVarMi(a)) per.yaz(a, Deger(0.0));

    // 9. The turn of the year.
    if (ay == 1) {
        sifirla(per, {"Ocak", "Subat", "Mart", "Nisan", "Mayis", "Haziran", "Temmuz", "Agustos",
                      "Eylul", "Ekim", "Kasim", "Aralik"});
        tasi(per, "IadeEsasTutA", "OncekiMat");
        sifirla(per, {"IadeEsasTutB", "FisTutari", "OncekiMat", "DonSerMat", "FiHizGun", "FiHizAyi",
                      "FiHizZam", "ItHizGun", "ItHizAyi", "ItHizZam"});
        per.yaz("ToplamRapor", Deger(0));
        for (const char* a : {"KidTerTar", "TerfiTar"}) {
            const Tarih t = per.tarih(a);
            if (!t.bos()) per.yaz(a, Deger(birYilSonra(t)));
        }
    }

    // 10. Garnishment: what was withheld comes off what is owed (never below nothing); the
    // last instalment is what is left.
    {
        const double kalan = per.sayi("KalanIcra");
        double k = kalan, i = per.sayi("Icra");
        k = k >= kesilen.icra ? k - kesilen.icra : 0.0;
        if (!(kalan > i)) i = k;
        per.yaz("Icra", Deger(i));
        per.yaz("KalanIcra", Deger(k));
        per.yaz("IcraKesAyi", Deger(kesAyi(per.tamsayi("IcraKesAyi"), i, kesilen.icra)));
    }

    // 11. Service purchase, the same way.
    {
        const double kalan = per.sayi("KalanAskBorcu");
        double k = kalan, a = per.sayi("AskBorcu");
        k = k >= kesilen.askBorcu ? k - kesilen.askBorcu : 0.0;
        if (!(kalan > a)) a = k;
        per.yaz("AskBorcu", Deger(a));
        per.yaz("KalanAskBorcu", Deger(k));
        per.yaz("AskBorKesAyi", Deger(kesAyi(per.tamsayi("AskBorKesAyi"), a, kesilen.askBorcu)));
    }
    return DevirSonucu::Devredildi;
}

}  // namespace qx
