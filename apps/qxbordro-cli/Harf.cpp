// qxbordro-cli harf METIN --kip B|K|KB: Turkish case conversion as names are stored.
#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"

namespace {

// The mode defaults to K when --kip is absent, and --nakit selects the shorter length limit (100
// instead of 150 characters, as the usage text puts it).
int calistir(qxcli::Argumanlar& a) {
    const std::string kip = a.secenek("--kip").value_or("K");
    const bool nakit = a.bayrak("--nakit");
    // All options are asked for before bitir, so their values (such as the "B" after --kip) count
    // as used and are not joined into the text.
    a.bitir();
    if (kip != "B" && kip != "K" && kip != "KB")
        throw qx::Hata("--kip B, K ya da KB olmalı: \"" + kip + "\"");
    const auto k = a.konumlular();
    if (k.empty()) throw qx::Hata("Dönüştürülecek metni verin: qxbordro-cli harf METIN --kip B");
    std::string metin;
    // Leftover words are joined with single spaces, so `harf ahmet yılmaz` gives the same text as
    // `harf "ahmet yılmaz"`.
    for (std::size_t i = 0; i < k.size(); ++i) metin += (i ? " " : "") + k[i];
    const std::string sonuc = qx::HarfDuzenle(
        metin, kip, nakit ? qx::kNakitHarfDuzenleUzunlugu : qx::kHarfDuzenleUzunlugu);
    std::printf("%s\n", sonuc.c_str());
    return 0;
}

const qxcli::KomutKaydi kayit{{
    "harf",
    "Metni Türkçe büyük/küçük harfe çevirir",
    "Kullanım: qxbordro-cli harf METIN [--kip B|K|KB] [--nakit]\n"
    "  --kip B   hepsi büyük harf          (ahmet yılmaz -> AHMET YILMAZ)\n"
    "  --kip K   her kelime büyük harfle   (ahmet yılmaz -> Ahmet Yılmaz; öntanımlı)\n"
    "  --kip KB  son kelime büyük harf     (ahmet yılmaz -> Ahmet YILMAZ)\n"
    "  --nakit   nakit fişi programı gibi 100 karakterde keser (öntanımlı 150)\n"
    "  Birden çok kelime tırnaksız da verilebilir; aralarına birer boşluk konur.",
    calistir,
}};

}  // namespace
