// qxbordro-cli yazi-ile TUTAR: the amount in Turkish words, as vouchers print it.
#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"

namespace {

// "1250.75", "1250,75" and "1.250,75" all read as 1250.75; "1.000" could be either and is
// refused rather than said as "Bir".
long double tutarOku(const std::string& metin) {
    // An empty result from qx::yazilanTutar means the text could not be read as one amount, so it
    // becomes an error that quotes the input and shows the accepted forms.
    const auto x = qx::yazilanTutar(metin);
    if (!x) throw qx::Hata("Tutar okunamadı: \"" + metin + "\" (örnek: 1250,75 ya da 1.000,00)");
    return *x;
}

// Both unit options are read before bitir, and then exactly one positional amount must remain, so
// with zero or two amounts nothing is converted.
int calistir(qxcli::Argumanlar& a) {
    // The defaults keep their leading and trailing spaces because the unit strings are printed
    // exactly as given between the spelled-out parts.
    const std::string ana = a.secenek("--ana-birim").value_or(" TL. ");
    const std::string alt = a.secenek("--alt-birim").value_or(" Krş. ");
    a.bitir();
    const auto k = a.konumlular();
    if (k.size() != 1) throw qx::Hata("Tek bir tutar verin: qxbordro-cli yazi-ile TUTAR");
    const std::string yazi = qx::YaziIleTutar(ana, alt, tutarOku(k[0]));
    // An empty string from YaziIleTutar is treated as a refusal; it is never printed as an empty
    // line.
    if (yazi.empty())
        throw qx::Hata("Bu tutar yazıyla yazılamaz (negatif ya da 18 basamaktan uzun).");
    std::printf("%s\n", yazi.c_str());
    return 0;
}

// Holds the command name, the one-line description, the help text and the handler together.
const qxcli::KomutKaydi kayit{{
    "yazi-ile",
    "Tutarı Türkçe yazıyla yazar",
    "Kullanım: qxbordro-cli yazi-ile TUTAR [--ana-birim METIN] [--alt-birim METIN]\n"
    "  TUTAR 1250,75 ya da 1250.75 biçiminde (binlik noktalarıyla da olur: 1.250,75).\n"
    "  Birimler öntanımlı olarak \" TL. \" ve \" Krş. \"; boşluklar olduğu gibi yazılır.\n"
    "  Örnek: qxbordro-cli yazi-ile 1250,75  ->  Bin İkiYüzElli TL. YetmişBeş Krş. ",
    calistir,
}};

}  // namespace
