// "hesapla": the salary of one person (or of several rows in order, by one engine) from a
// JSON document on standard input; results as JSON on standard output.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "Komutlar.h"
#include "engine/HesapJson.h"
#include "foundation/Hata.h"

namespace {

using qx::hesapjson::json;

int hesaplaKomutu(qxcli::Argumanlar& a) {
    a.bitir();
    const std::string metin((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    json girdi;
    try {
        girdi = json::parse(metin);
    } catch (const json::parse_error& e) {
        throw qx::Hata(std::string("Girdi geçerli bir JSON belgesi değil: ") + e.what());
    }
    const json cikti = qx::hesapjson::hesapla(girdi);
    std::printf("%s\n", cikti.dump(2).c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({
    "hesapla",
    "Bir personelin maaşını JSON girdiden hesaplar",
    "Kullanım: qxbordro-cli hesapla < girdi.json\n"
    "\n"
    "Standart girdiden bir JSON belgesi okur, maaşı hesaplar ve sonucu standart çıktıya\n"
    "JSON olarak yazar.\n"
    "\n"
    "Girdi:\n"
    "  {\"satir\": {sütun: değer, ...},            (ya da \"satirlar\": [satır, ...])\n"
    "   \"parametreler\": {ad: değer, ..., \"GostergeTablosu\": [[9 sayı] x 15]},\n"
    "   \"donem\": {\"ay\": A, \"yil\": Y},\n"
    "   \"kip\": {\"AylikBordro\": b, \"FarkBordrosu\": b, \"OzelFarkBordrosu\": b},\n"
    "   \"dahil\": {bayrak: b, ...},\n"
    "   \"ayarlar\": {\"SendikaOdemesiDahil\": b, \"EkOdemedenSendikaKes\": b,\n"
    "               \"SendikaVergidenDus\": b, \"FarkNetYuzdesi\": n, \"ArtisDamgaKesme\": b,\n"
    "               \"TerfiIlksanKesme\": b, \"FarkaEsGunSay\": n},\n"
    "   \"terfiler\": [terfi satırı, ...]}           (isteğe bağlı, yalnız \"satir\" ile)\n"
    "Olmayan sütun boş/0/yanlış, olmayan bayrak doğru okunur; \"kip\" verilmezse aylık bordro.\n"
    "Tarihler \"YYYY-AA-GG\". Dizi parametreleri sütun adlarıyla verilir (KatS1, EmKesBirLim,\n"
    "SenKesOrA ...).\n"
    "\n"
    "Çıktı:\n"
    "  {\"sonuc\": {MaasSonucu alanları}, \"satir\": {geri yazılan sütunlar},\n"
    "   \"motor\": {\"GunOrani\", \"PrimGunOrani\", \"Ekim2008Sonrasi\"}}\n"
    "  ya da \"satirlar\" için {\"sonuclar\": [...]}.",
    hesaplaKomutu,
});

}  // namespace
