#include "promotions/AylikTerfiListesi.h"

#include <array>
#include <memory>
#include <tuple>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "payroll/MaasBordrosu.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

std::string kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    s.sigdir = true;
    s.enKucukPunto = 5;
    return s;
}

constexpr double kKenar = 8, kGenislik = 194;
constexpr double kSatir = 3.5, kBantYuk = 2 * kSatir;
// (x, width, caption) of the columns.
struct Sutun {
    double x, gen;
    const char* baslik;
};
constexpr std::array<Sutun, 7> kSutunlar = {{
    {0, 26, "Personel No T.C.Kimlik No"},
    {26, 44, "ADI   SOYADI"},
    {70, 22, "TERFİ TARİHİ"},
    {92, 34, "TERFİ  TÜRÜ"},
    {126, 18, "KIDEMİ"},
    {144, 25, "     ESKİ  Derece-Kademe"},
    {169, 25, "    YENİ  Derece-Kademe"},
}};

}  // namespace

std::optional<AylikTerfiSatiri> aylikTerfiSatiri(const Satir& r,
                                                 const std::vector<TerfiGirdisi>& terfiler) {
    std::string eskiKidem = kirp(r.metin("EsKidemi")), yeniKidem = kirp(r.metin("Kidemi"));
    int64_t eskiKad = r.tamsayi("EsMuKademe"), yeniKad = r.tamsayi("MuKademe");
    int64_t eskiDer = r.tamsayi("EsMuDerece"), yeniDer = r.tamsayi("MuDerece");
    const bool kidemArt = r.sayi("KidemArt") > 0;
    bool listelenir = r.sayi("GostergeArt") > 0 || kidemArt;
    // A promotion entered by hand replaces the month's automatic values.
    if (!terfiler.empty()) {
        const TerfiGirdisi& t = terfiler.back();
        eskiKidem = std::to_string(t.EskiKidem);
        yeniKidem = std::to_string(t.YeniKidem);
        eskiKad = t.EskiKad;
        yeniKad = t.YeniKad;
        eskiDer = t.EskiDer;
        yeniDer = t.YeniDer;
        listelenir = eskiKidem != yeniKidem || eskiKad != yeniKad || eskiDer != yeniDer;
    }
    if (!listelenir) return std::nullopt;

    AylikTerfiSatiri s;
    s.personelNo = r.metin("PersonelNo");
    s.tcKimNo = r.metin("TcKimNo");
    s.adSoyad = r.metin("Adi") + " " + r.metin("SoyAdi");
    s.kidTerTar = r.tarih("KidTerTar").noktali();
    s.terfiTar = r.tarih("TerfiTar").noktali();
    std::string tur;
    if (kidemArt) tur = "Kıdem";
    if (eskiKad != yeniKad) tur += "  Kademe";
    if (eskiDer != yeniDer) tur += "  Derece";
    s.terfiTuru = kirp(tur + " Terfisi");
    if (eskiKidem != yeniKidem) s.kidem = eskiKidem + "y --> " + yeniKidem;
    s.eskiDerKad = std::to_string(eskiDer) + "-" + std::to_string(eskiKad);
    s.yeniDerKad = std::to_string(yeniDer) + "-" + std::to_string(yeniKad);
    return s;
}

AylikTerfiListesiSonucu AylikTerfiListesiHazirla(Depo& veri, const Parametreler& p, int ay,
                                                 int yil, const AylikTerfiListesiSecenekleri& s) {
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    const std::string perDosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(perDosya))
        throw Hata("\"" + perDosya + "\" personel tablosu bulunamadı: " + veri.klasor().string());

    AylikTerfiListesiSonucu sonuc;
    {
        const auto terfiler = terfiSatirlari(veri);
        const std::vector<TerfiGirdisi> yok;
        Imlec per(veri, perDosya, maasBordrosuFiltresi(s.seciliPersonel), "SiraNo, PerKodu");
        for (bool var = per.ilk(); var; var = per.sonraki()) {
            const auto it = terfiler.find(per.tamsayi("PerKodu"));
            if (auto satir = aylikTerfiSatiri(per, it == terfiler.end() ? yok : it->second))
                sonuc.satirlar.push_back(std::move(*satir));
        }
    }

    rapor::SayfaDuzeni duzen;
    duzen.boyut = rapor::KagitBoyu::A4;
    duzen.yon = rapor::Yon::Dikey;
    duzen.solKenar = duzen.sagKenar = duzen.ustKenar = duzen.altKenar = kKenar;
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Aylık Terfi Listesi " + AyAdi(ay) + " " + std::to_string(yil);
    rapor::Rapor r(duzen, baski);
    const std::string ayMetni = (ay < 10 ? "0" : "") + std::to_string(ay);
    const std::string tarih = ".../ " + ayMetni + " / " + std::to_string(yil);

    r.sayfaBasligi(16).oncesinde = [&](BantCizimi& c, const RaporDurumu& d) {
        c.metin(0, 0, kGenislik, 6, "A Y L I K     T E R F İ     L İ S T E S İ ",
                stil(12, Hiza::Orta, true));
        c.metin(0, 7, 130, 4, p.DaireAdi, stil(8, Hiza::Sol, true));
        c.metin(130, 7, 64, 4, AyAdi(ay) + " / " + std::to_string(yil), stil(8, Hiza::Sag, true));
        c.metin(130, 11.5, 64, 3.5, "Sayfa : " + std::to_string(d.sayfaNo) + " / " +
                                        rapor::kSayfaSayisi, stil(7, Hiza::Sag));
        return true;
    };
    auto& baslik = r.sutunBasligi(kBantYuk);
    baslik.dolgu(0, 0, kGenislik, kBantYuk, rapor::Renk{220, 220, 220});
    baslik.kutu(0, 0, kGenislik, kBantYuk, 0.2);
    for (const Sutun& k : kSutunlar) {
        baslik.cizgi(k.x, 0, k.x, kBantYuk, 0.1);
        MetinStili b = stil(6.5, Hiza::Orta, true);
        b.kaydir = true;
        b.sigdir = false;
        baslik.metin(k.x + 0.5, 0, k.gen - 1, kBantYuk, k.baslik, b);
    }

    std::size_t i = 0;
    bool ilk = true;
    r.veriVarMi = [&] {
        if (!ilk) ++i;
        ilk = false;
        return i < sonuc.satirlar.size();
    };
    r.detay(kBantYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const AylikTerfiSatiri& t = sonuc.satirlar[i];
        if (i % 2 == 1) c.dolgu(0, 0, kGenislik, kBantYuk, rapor::kAcikGri);
        for (const Sutun& k : kSutunlar) c.cizgi(k.x, 0, k.x, kBantYuk, 0.1);
        c.cizgi(kGenislik, 0, kGenislik, kBantYuk, 0.1);
        c.cizgi(0, kBantYuk, kGenislik, kBantYuk, 0.1);
        const auto hucre = [&](int k, int satir, const std::string& m, Hiza h = Hiza::Sol,
                               bool kalin = false) {
            const Sutun& s = kSutunlar[static_cast<std::size_t>(k)];
            c.metin(s.x + 0.6, satir * kSatir, s.gen - 1.2, kSatir, m, stil(7, h, kalin));
        };
        hucre(0, 0, t.personelNo);
        hucre(0, 1, t.tcKimNo);
        hucre(1, 0, t.adSoyad, Hiza::Sol, true);
        hucre(2, 0, t.kidTerTar, Hiza::Orta);
        hucre(2, 1, t.terfiTar, Hiza::Orta);
        hucre(3, 0, t.terfiTuru);
        hucre(4, 0, t.kidem, Hiza::Orta);
        hucre(5, 0, t.eskiDerKad, Hiza::Orta);
        hucre(6, 0, t.yeniDerKad, Hiza::Orta);
        return true;
    };
    r.ozet(28).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const std::tuple<const char*, const std::string&, const std::string&> imzalar[] = {
            {"Düzenleyen", p.DuzenMemur, p.DuzMemGor},
            {"Gerçekleştirme Yetkilisi", p.TahakMem, p.TahMemGor},
        };
        c.metin(0, 3, 40, 4, tarih, stil(8));
        double x = 30;
        for (const auto& [b, ad, gorev] : imzalar) {
            c.metin(x, 3, 70, 4, b, stil(8, Hiza::Orta, true));
            c.metin(x, 8, 70, 4, ad, stil(8, Hiza::Orta));
            c.metin(x, 12, 70, 4, gorev, stil(8, Hiza::Orta));
            x += 85;
        }
        if (!s.sayfaAltiMesaji.empty()) c.metin(0, 20, kGenislik, 4, s.sayfaAltiMesaji, stil(7));
        return true;
    };
    sonuc.belge = r.olustur();
    sonuc.belge.baskiAyarla(s.kopya, s.olcek);
    return sonuc;
}

AylikTerfiListesiSonucu aylikTerfiListesiniCalistir(Depo& bordro, Depo& veri,
                                                    const Parametreler& p, int ay, int yil,
                                                    bool seciliPersonel) {
    ListeAyarlari ayar;
    ayar.SeciliListeAdi = kTerfiListesiAdi;
    ListeAyarOku(bordro, ayar);
    AylikTerfiListesiSecenekleri s;
    s.seciliPersonel = seciliPersonel;
    s.kopya = ayar.ListeKopyaSayisi;
    s.olcek = ayar.ListeOlcegi;
    s.sayfaAltiMesaji = ayar.ListeSayfaAltiMesaji;
    return AylikTerfiListesiHazirla(veri, p, ay, yil, s);
}

}  // namespace qx
