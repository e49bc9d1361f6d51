// "hesapla": the salary of one person (or of several rows in order, by one engine) from a
// JSON document on standard input; results as JSON on standard output.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "engine/HesapJson.h"
#include "foundation/Hata.h"
#include "records/IstisnaKaydi.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"

namespace {

using qx::hesapjson::json;

// A stored person of a stored institution, with the stored parameters, in the monthly
// payroll mode. Nothing is written to the store: the columns the calculation would write
// back are shown under "satir".
int kayitliKisiyiHesapla(qxcli::Argumanlar& a, const std::string& kok) {
    // --kok was already consumed by hesaplaKomutu through secenek, so bitir here rejects only
    // options this path does not ask for.
    const std::string kurum = a.gerekli("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const int kisi = a.tamsayi("--kisi");
    a.bitir();
    if (ay < 1 || ay > 12) throw qx::Hata("--ay 1 ile 12 arasında olmalı.");
    // The year must have four digits, because it is pasted into the table name below.
    if (yil < 1000 || yil > 9999) throw qx::Hata("--yil dört basamaklı bir yıl olmalı.");
    qx::kurumKlasorAdiDenetle(kurum);
    // Both folders are checked before the parameters are read.
    const qx::Klasorler klasorler{std::filesystem::path(kok)};
    const auto bordro = qxcli::anaVeriAc(klasorler, "Bordro klasörü bulunamadı: ");
    const auto kurumDeposu = qxcli::kurumKlasoruAc(klasorler, kurum);
    qx::Depo& kurumDepo = *kurumDeposu;
    const qx::Parametreler p = qx::parametreleriYukle(*bordro, kurum);
    // The personnel table is chosen by year: --yil 2024 reads Per2024.DB of the institution.
    const std::string tablo = "Per" + std::to_string(yil) + ".DB";
    if (!kurumDepo.varMi(tablo))
        throw qx::Hata("Personel tablosu bulunamadı: " + kurumDepo.dosyaYolu(tablo).string());
    // The cursor is filtered to the one PerKodu; if no row matches, the command fails instead of
    // calculating an empty person.
    qx::Imlec imlec(kurumDepo, tablo, "PerKodu = " + std::to_string(kisi));
    if (imlec.bosMu())
        throw qx::Hata("Personel bulunamadı: PerKodu " + std::to_string(kisi) + " (" + tablo + ")");
    // The monthly defaults are applied first and the period is set afterwards, on an engine built
    // from the stored parameters.
    qx::Hesapla h(p);
    h.AylikVarsayilanlar();
    h.Ay = ay;
    h.Yil = yil;
    // The exemption the person's other payments of the month already used stays theirs.
    const qx::GeriYazilanlar& y = h.MaasHesapla(
        imlec, qx::DigerOdemelerinIstisnasi(kurumDepo, kisi, yil, ay, qx::IstisnaOdemesi::Maas));
    // The output has three keys: "sonuc" for the result fields, "satir" for the written-back
    // columns and "motor" for the engine's derived values.
    const json cikti{{"sonuc", qx::hesapjson::sonucJson(h.Sonuc)},
                     {"satir", qx::hesapjson::yazilanlarJson(y)},
                     {"motor", qx::hesapjson::motorJson(h)}};
    std::printf("%s\n", cikti.dump(2).c_str());
    return 0;
}

// The presence of --kok alone selects the stored-person path. Without it no other option is
// allowed, and bitir runs before standard input is read, so a stray option fails without waiting
// for input.
int hesaplaKomutu(qxcli::Argumanlar& a) {
    if (auto kok = a.secenek("--kok")) return kayitliKisiyiHesapla(a, *kok);
    a.bitir();
    // The whole of standard input is read into one string up to end of file; an empty input then
    // fails in the parser.
    const std::string metin((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    json girdi;
    try {
        girdi = json::parse(metin);
    } catch (const json::parse_error& e) {
        // The library's parse message is kept after the Turkish prefix, so the position of the
        // error still reaches the user.
        throw qx::Hata(std::string("Girdi geçerli bir JSON belgesi değil: ") + e.what());
    }
    // Both the one-row "satir" form and the many-row "satirlar" form go through this one call; the
    // choice between them is made inside it.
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
    "  ya da \"satirlar\" için {\"sonuclar\": [...]}.\n"
    "\n"
    "Kayıtlı bir personel için:\n"
    "  qxbordro-cli hesapla --kok KLASOR --kurum KURUM --ay A --yil Y --kisi PERKODU\n"
    "Kurumun Per<YIL>.DB tablosundaki kişiyi kayıtlı parametrelerle aylık bordro kipinde\n"
    "hesaplar ve aynı biçimde yazar; tabloya bir şey yazmaz.",
    hesaplaKomutu,
});

}  // namespace
