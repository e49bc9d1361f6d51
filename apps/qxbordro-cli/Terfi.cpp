// qxbordro-cli terfi: records a promotion by hand as the promotion screen's "Uygula" does,
// one promotion row per month from the start month up to the payroll month.
#include "shell/Terfi.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qxcli {
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok, const std::optional<std::string>& kurum);
}

namespace {

qx::TerfiTuru turCoz(const std::string& t) {
    if (t == "normal") return qx::TerfiTuru::Normal;
    if (t == "maas" || t == "maaş") return qx::TerfiTuru::Maas;
    if (t == "emekli") return qx::TerfiTuru::Emekli;
    throw qx::Hata("--tur normal, maas ya da emekli olmalı: \"" + t + "\"");
}

double sayiCoz(const std::string& ad, const std::string& m) {
    std::string s = m;
    for (char& c : s)
        if (c == ',') c = '.';
    std::size_t n = 0;
    double d = 0;
    try {
        d = std::stod(s, &n);
    } catch (...) {
        n = 0;
    }
    if (s.empty() || n != s.size()) throw qx::Hata(ad + " bir sayı ister: \"" + m + "\"");
    return d;
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const std::string yil = a.gerekli("--yil");
    const int kisi = a.tamsayi("--kisi");
    const qx::TerfiTuru tur = turCoz(a.gerekli("--tur"));
    const std::string baslangicMetni = a.gerekli("--baslangic");
    const auto eskiDer = a.secenek("--eski-derece"), eskiKad = a.secenek("--eski-kademe"),
               eskiEk = a.secenek("--eski-ekgosterge"), yeniDer = a.secenek("--yeni-derece"),
               yeniKad = a.secenek("--yeni-kademe"), yeniEk = a.secenek("--yeni-ekgosterge");
    a.bitir();

    const auto baslangic = qx::Tarih::noktaliCoz(baslangicMetni);
    if (!baslangic || !baslangic->gecerli())
        throw qx::Hata("--baslangic GG.AA.YYYY biçiminde bir tarih olmalı: \"" + baslangicMetni +
                       "\"");
    const qx::Donem donem = qx::donemOlustur(ay, yil);

    auto kabuk = qxcli::kabukAc(kok, kurum);
    qx::Depo& veri = kabuk->veri();
    if (!veri.varMi(donem.PerTabloAdi))
        throw qx::Hata(donem.PerTabloAdi + " bulunamadı (" + kabuk->VeriKlasoru().string() + ").");
    qx::Imlec per(veri, donem.PerTabloAdi, "PerKodu = " + std::to_string(kisi));
    if (per.bosMu())
        throw qx::Hata("Personel kodu " + std::to_string(kisi) + " olan kayıt " +
                       donem.PerTabloAdi + " tablosunda yok.");
    // Promotion rows belong to the month the person's row stands in: rows written for
    // another month would be deleted when the row is carried.
    const int64_t kayitAyi = per.tamsayi("Ay"), kayitYili = per.tamsayi("Yil");
    if (kayitAyi != donem.SeciliAy || kayitYili != donem.SeciliYil) {
        const std::string kayitDonemi = std::to_string(kayitAyi) + "/" + std::to_string(kayitYili);
        const bool once = kayitYili < donem.SeciliYil ||
                          (kayitYili == donem.SeciliYil && kayitAyi < donem.SeciliAy);
        throw qx::Hata("Kişinin kaydı " + kayitDonemi + " döneminde, " + donem.AyMetni + "/" +
                       donem.YilMetni + " döneminde değil." +
                       (once ? " Önce \"qxbordro-cli donem\" ile bu döneme giriniz." : ""));
    }

    qx::TerfiKutulari k = qx::terfiKutulariniDoldur(per, tur);
    if (eskiDer) k.eskiDer = static_cast<int>(sayiCoz("--eski-derece", *eskiDer));
    if (eskiKad) k.eskiKad = static_cast<int>(sayiCoz("--eski-kademe", *eskiKad));
    if (eskiEk) k.eskiEkGos = sayiCoz("--eski-ekgosterge", *eskiEk);
    if (yeniDer) k.yeniDer = static_cast<int>(sayiCoz("--yeni-derece", *yeniDer));
    if (yeniKad) k.yeniKad = static_cast<int>(sayiCoz("--yeni-kademe", *yeniKad));
    if (yeniEk) k.yeniEkGos = sayiCoz("--yeni-ekgosterge", *yeniEk);

    const auto aylar =
        qx::terfiSatirlariniYaz(veri, per, tur, k, *baslangic, donem.SeciliAy, donem.SeciliYil);
    std::printf("%s  %s       TERFİ  İŞLEMLERİ\n", per.metin("Adi").c_str(),
                per.metin("SoyAdi").c_str());
    std::printf("%s\n", qx::terfiBasligi(tur));
    std::printf("Eski: derece %d, kademe %d, ek gösterge %g\n", k.eskiDer, k.eskiKad, k.eskiEkGos);
    std::printf("Yeni: derece %d, kademe %d, ek gösterge %g\n", k.yeniDer, k.yeniKad, k.yeniEkGos);
    if (aylar.empty()) {
        std::printf("Yazılacak ay yok: terfinin ilk ayı bordro ayından sonra.\n");
        return 0;
    }
    std::printf("Yazılan terfi satırı: %zu\n", aylar.size());
    for (const auto& t : aylar) std::printf("  %s %2d\n", t.kod.c_str(), t.ay);
    return 0;
}

const qxcli::KomutKaydi kayit({
    "terfi",
    "Elle terfi kaydeder (terfi ekranındaki Uygula gibi)",
    "Kullanım: qxbordro-cli terfi [--kok KLASÖR] [--kurum KLASÖR_ADI] --ay AY --yil YIL\n"
    "          --kisi PERKODU --tur normal|maas|emekli --baslangic GG.AA.YYYY\n"
    "          [--eski-derece N] [--eski-kademe N] [--eski-ekgosterge X]\n"
    "          [--yeni-derece N] [--yeni-kademe N] [--yeni-ekgosterge X]\n"
    "\n"
    "Kişinin terfisini başlangıç ayından bordro ayına kadar her ay için bir terfi satırı\n"
    "olarak TerfiBrd.DB tablosuna yazar; aynı ay ve türde satır varsa üzerine yazar.\n"
    "Ayın 15'i ve sonrasında başlayan terfi sonraki aydan sayılır; geçen yıl başlayan\n"
    "terfi Aralık'tan bu yılın bordro ayına kadar sürer. Eski ve yeni derece, kademe ve\n"
    "ek gösterge ekrandaki gibi türe göre doldurulur; seçeneklerle değiştirilebilir.\n"
    "Kişinin kaydı bordro dönemine taşınmış olmalıdır (qxbordro-cli donem).",
    calistir,
});

}  // namespace
