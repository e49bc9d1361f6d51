// qxbordro-cli terfi: records a promotion by hand as the promotion screen's "Uygula" does,
// one promotion row per month from the start month up to the payroll month.
#include "shell/Terfi.h"

#include <array>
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
// Opens the data shell from the data root and the optional institution folder. Both subcommands
// call it only after every option has been read and checked, so bad input fails before any data is
// opened.
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok, const std::optional<std::string>& kurum);
}

namespace {

// Maps the --tur text to a promotion type. Both "maas" and "maaş" are accepted. Any other
// spelling, including capitals such as "Normal", throws with the given text quoted.
qx::TerfiTuru turCoz(const std::string& t) {
    if (t == "normal") return qx::TerfiTuru::Normal;
    if (t == "maas" || t == "maaş") return qx::TerfiTuru::Maas;
    if (t == "emekli") return qx::TerfiTuru::Emekli;
    throw qx::Hata("--tur normal, maas ya da emekli olmalı: \"" + t + "\"");
}

// Reads a number written with either decimal mark: commas become dots, so "2,5" gives 2.5. The
// whole text must be used: "12x" stops at n = 2 of 3 and is rejected, and an empty text is
// rejected too. stod's own exceptions are caught and set n to 0, so they end in the same message
// naming the option ad.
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

// "terfi sil": the person's promotion rows, all or one month's and/or one code's.
int sil(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int kisi = a.tamsayi("--kisi");
    const auto ay = a.secenek("--ay");
    const auto tur = a.secenek("--tur");
    a.bitir();
    // The first positional word is "sil" itself, so any word after it is an error.
    if (a.konumlular().size() > 1) throw qx::Hata("Fazladan argüman: \"" + a.konumlular()[1] + "\"");
    std::optional<int> ayNo;
    // The month goes through sayiCoz and is then truncated: "3" gives 3, but "3,7" also gives 3
    // rather than failing.
    if (ay) ayNo = static_cast<int>(sayiCoz("--ay", *ay));
    // Only the exact codes MA and ME pass, so "ma" is rejected. Without --tur no code filter is
    // applied.
    if (tur && *tur != "MA" && *tur != "ME")
        throw qx::Hata("--tur MA (terfinin ilk ayı) ya da ME (sonraki aylar) olmalı: \"" + *tur + "\"");
    auto kabuk = qxcli::kabukAc(kok, kurum);
    // An absent month or code means no filter on it, so with neither option every promotion row of
    // the person is deleted. The count is printed even when it is 0.
    const std::size_t n = qx::terfiSatirlariniSil(kabuk->veri(), kisi, ayNo, tur);
    std::printf("Silinen terfi satırı: %zu\n", n);
    return 0;
}

int calistir(qxcli::Argumanlar& a) {
    // "terfi sil ...": the word comes first, before any option.
    if (const auto k = a.konumlular(); !k.empty() && k.front() == "sil") return sil(a);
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
    // --derece/--kademe: the new grade and step (of the pension grade with --tur emekli).
    const auto derece = a.secenek("--derece"), kademe = a.secenek("--kademe");
    // Each pair conflicts on its own: --derece with --yeni-kademe is allowed, since they fill
    // different boxes.
    if ((derece && yeniDer) || (kademe && yeniKad))
        throw qx::Hata("--derece/--kademe ile --yeni-derece/--yeni-kademe birlikte verilemez.");
    a.bitir();

    const auto baslangic = qx::Tarih::noktaliCoz(baslangicMetni);
    // Both text that noktaliCoz cannot read and a read date that gecerli rejects end here.
    if (!baslangic || !baslangic->gecerli())
        throw qx::Hata("--baslangic GG.AA.YYYY biçiminde bir tarih olmalı: \"" + baslangicMetni +
                       "\"");
    const qx::Donem donem = qx::donemOlustur(ay, yil);

    auto kabuk = qxcli::kabukAc(kok, kurum);
    qx::Depo& veri = kabuk->veri();
    // The period's person table must exist before a cursor is opened on it. The message names the
    // data folder that was searched.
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
        // once is true when the person's row stands in an earlier period. A row in 3/2024 with
        // payroll 5/2024 adds the hint to carry it forward with the donem command; a row in a
        // later period gets no hint.
        const bool once = kayitYili < donem.SeciliYil ||
                          (kayitYili == donem.SeciliYil && kayitAyi < donem.SeciliAy);
        throw qx::Hata("Kişinin kaydı " + kayitDonemi + " döneminde, " + donem.AyMetni + "/" +
                       donem.YilMetni + " döneminde değil." +
                       (once ? " Önce \"qxbordro-cli donem\" ile bu döneme giriniz." : ""));
    }

    // Fills the old and new grade, step and additional indicator boxes with this type's defaults,
    // from the person's row and the parameters.
    qx::TerfiKutulari k = qx::terfiKutulariniDoldur(per, tur, kabuk->parametreler());
    // The options go through the same checks as the screen's boxes.
    auto metin = [](double x) {
        char b[32];
        std::snprintf(b, sizeof b, "%.12g", x);
        return std::string(b);
    };
    std::array<std::string, 6> kutu = {metin(k.eskiDer), metin(k.eskiKad), metin(k.eskiEkGos),
                                       metin(k.yeniDer), metin(k.yeniKad), metin(k.yeniEkGos)};
    // Parallel to kutu: entry i is the option that replaces box i when it is given.
    const std::optional<std::string>* secilen[6] = {&eskiDer, &eskiKad, &eskiEk,
                                                     &yeniDer, &yeniKad, &yeniEk};
    for (std::size_t i = 0; i < 6; ++i)
        if (*secilen[i]) kutu[i] = **secilen[i];
    // --derece and --kademe fill the new grade and step boxes. The earlier conflict check ensures
    // they never overwrite a --yeni-derece or --yeni-kademe value.
    if (derece) kutu[3] = *derece;
    if (kademe) kutu[4] = *kademe;
    // Defaults and typed values alike are parsed and checked again here, so an option is rejected
    // just as a bad box entry would be.
    k = qx::terfiKutulariniCoz(kutu);

    // Writes the promotion rows and returns one entry per month written. The list is empty when
    // the promotion starts after the payroll month.
    const auto aylar =
        qx::terfiUygula(veri, per, tur, k, *baslangic, donem.SeciliAy, donem.SeciliYil,
                        kabuk->parametreler());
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

// Binds the word "terfi", its summary, the help text and calistir. "terfi sil" has no record of
// its own and is reached through calistir.
const qxcli::KomutKaydi kayit({
    "terfi",
    "Elle terfi kaydeder (terfi ekranındaki Uygula gibi)",
    "Kullanım: qxbordro-cli terfi [--kok KLASÖR] [--kurum KLASÖR_ADI] --ay AY --yil YIL\n"
    "          --kisi PERKODU --tur normal|maas|emekli --baslangic GG.AA.YYYY\n"
    "          [--eski-derece N] [--eski-kademe N] [--eski-ekgosterge X]\n"
    "          [--yeni-derece N] [--yeni-kademe N] [--yeni-ekgosterge X]\n"
    "          [--derece N] [--kademe N]\n"
    "       qxbordro-cli terfi sil [--kok KLASÖR] [--kurum KLASÖR_ADI] --kisi PERKODU\n"
    "          [--ay M] [--tur MA|ME]\n"
    "\n"
    "Kişinin terfisini başlangıç ayından bordro ayına kadar her ay için bir terfi satırı\n"
    "olarak TerfiBrd.DB tablosuna yazar; aynı ay ve türde satır varsa üzerine yazar.\n"
    "Ayın 15'i ve sonrasında başlayan terfi sonraki aydan sayılır; geçen yılın 15 Aralık'ı\n"
    "ve sonrasında başlayan terfi Ocak'tan bu yılın bordro ayına kadar sürer. Eski ve\n"
    "yeni derece, kademe ve ek gösterge ekrandaki gibi türe göre doldurulur; seçeneklerle\n"
    "değiştirilebilir.\n"
    "Kişinin kaydı bordro dönemine taşınmış olmalıdır (qxbordro-cli donem).\n"
    "--derece/--kademe yeni derece ve kademeyi (emekli terfisinde emeklilik derece ve\n"
    "kademesini) öneri yerine verir. Gösterge tablosunda olmayan derece/kademe ve bordro\n"
    "yılından önce başlayan (geçen yılın 15 Aralık'ından önceki) terfi reddedilir.\n"
    "sil: kişinin terfi satırlarını siler; --ay ve --tur (MA ilk ay, ME sonraki aylar)\n"
    "verilirse yalnız onları.",
    calistir,
});

}  // namespace
