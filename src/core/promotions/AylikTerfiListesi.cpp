/*
 * Builds the monthly promotion list: the period's personnel table is walked in list order, each
 * row with its hand-entered promotion rows is turned by aylikTerfiSatiri into a printed line or
 * skipped, and the lines are kept in the result. A portrait report is then laid out with the
 * shared list helpers, its detail band drawing one stored line per record as the sirayla counter
 * advances. The same lines become a table for export. aylikTerfiListesiniCalistir only reads the
 * list's print settings and passes them on.
 */
#include "promotions/AylikTerfiListesi.h"

#include <array>
#include <memory>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "payroll/MaasBordrosu.h"
#include "promotions/DikeyListe.h"
#include "records/ListeAyarlari.h"
#include "report/model/Rapor.h"
#include "report/model/Tablo.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using namespace dikey_liste;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::RaporDurumu;

// Trims spaces on both ends only; other blanks stay.
std::string kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

constexpr double kSatir = 3.5, kBantYuk = 2 * kSatir;
// Each column starts where the previous ends (26, 70, 92, 126, 144, 169), the last ending at 194;
// every band holds two text lines of kSatir.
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
    // Without hand entries a person is listed when either automatic increase is positive.
    bool listelenir = r.sayi("GostergeArt") > 0 || kidemArt;
    // A promotion entered by hand replaces the month's automatic values.
    if (!terfiler.empty()) {
        // Only the last promotion row counts, and the person is then listed only if something in
        // it changed, whatever the automatic increases say. The "Kıdem" word still follows the
        // row's KidemArt.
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
    // Example: only the step changed gives "  Kademe Terfisi", trimmed to "Kademe Terfisi";
    // nothing changed gives "Terfisi".
    s.terfiTuru = kirp(tur + " Terfisi");
    // Seniority shows as "11y --> 12" only when it changed, otherwise empty.
    if (eskiKidem != yeniKidem) s.kidem = eskiKidem + "y --> " + yeniKidem;
    s.eskiDerKad = std::to_string(eskiDer) + "-" + std::to_string(eskiKad);
    s.yeniDerKad = std::to_string(yeniDer) + "-" + std::to_string(yeniKad);
    return s;
}

AylikTerfiListesiSonucu AylikTerfiListesiHazirla(Depo& veri, const Parametreler& p, int ay,
                                                 int yil, const AylikTerfiListesiSecenekleri& s) {
    // The month is checked before any table is opened; a bad month or a missing personnel table is
    // an error.
    if (ay < 1 || ay > 12) throw Hata("Bordro ayı 1 ile 12 arasında olmalıdır.");
    const std::string perDosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(perDosya))
        throw Hata("\"" + perDosya + "\" personel tablosu bulunamadı: " + veri.klasor().string());

    AylikTerfiListesiSonucu sonuc;
    {
        const auto terfiler = terfiSatirlari(veri);
        // The empty list for people with no promotion rows, so they are judged by their automatic
        // values.
        const std::vector<TerfiGirdisi> yok;
        // The cursor lives only in this block and is released before the report is built.
        Imlec per(veri, perDosya, maasBordrosuFiltresi(s.seciliPersonel), "SiraNo, PerKodu");
        for (bool var = per.ilk(); var; var = per.sonraki()) {
            const auto it = terfiler.find(per.tamsayi("PerKodu"));
            if (auto satir = aylikTerfiSatiri(per, it == terfiler.end() ? yok : it->second))
                sonuc.satirlar.push_back(std::move(*satir));
        }
    }

    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Aylık Terfi Listesi " + AyAdi(ay) + " " + std::to_string(yil);
    rapor::Rapor r(sayfaDuzeni(), baski);
    const std::string ayMetni = (ay < 10 ? "0" : "") + std::to_string(ay);
    sayfaBasligiKur(r, "A Y L I K     T E R F İ     L İ S T E S İ ", p.DaireAdi,
                    AyAdi(ay) + " / " + std::to_string(yil));
    sutunBasligiKur(r, kSutunlar, kBantYuk);
    std::size_t i = 0;
    // The detail band repeats while sirayla advances i, so every stored line is printed once, in
    // order.
    r.veriVarMi = sirayla(i, sonuc.satirlar.size());
    // The callbacks hold sonuc, i, s and p by reference; they are used only inside r.olustur()
    // below, while these are alive.
    r.detay(kBantYuk).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const AylikTerfiSatiri& t = sonuc.satirlar[i];
        // Odd lines are shaded grey.
        satirIzgarasi(c, kSutunlar, kBantYuk, i % 2 == 1);
        const auto yaz = [&](int k, int satir, const std::string& m, Hiza h = Hiza::Sol,
                             bool kalin = false) {
            hucre(c, kSutunlar[static_cast<std::size_t>(k)], satir, kSatir, m,
                  sigenStil(7, h, kalin));
        };
        yaz(0, 0, t.personelNo);
        yaz(0, 1, t.tcKimNo);
        // The name spans a whole column and may shrink to 3.5 pt, smaller than the other cells.
        hucre(c, kSutunlar[1], 0, kSatir, t.adSoyad, adStili(7));
        yaz(2, 0, t.kidTerTar, Hiza::Orta);
        yaz(2, 1, t.terfiTar, Hiza::Orta);
        yaz(3, 0, t.terfiTuru);
        yaz(4, 0, t.kidem, Hiza::Orta);
        yaz(5, 0, t.eskiDerKad, Hiza::Orta);
        yaz(6, 0, t.yeniDerKad, Hiza::Orta);
        return true;
    };
    r.ozet(28).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // A date line with the month padded to two digits and the day left open.
        c.metin(0, 3, 40, 4, ".../ " + ayMetni + " / " + std::to_string(yil), stil(8));
        // Signature blocks start at x 30, 85 apart.
        imzalar(c, p, 30, 3, 85);
        if (!s.sayfaAltiMesaji.empty())
            c.metin(0, 20, kGenislik, 4, s.sayfaAltiMesaji, sigenStil(7));
        return true;
    };
    sonuc.belge = r.olustur();
    sonuc.belge.baskiAyarla(s.kopya, s.olcek);

    // The same lines for the preview's Excel / CSV export, one field a column.
    using rapor::Hucre;
    using rapor::SutunTuru;
    rapor::Tablo tb;
    tb.baslik = "AYLIK TERFİ LİSTESİ";
    tb.altBaslik = p.DaireAdi;
    tb.donem = AyAdi(ay) + " / " + std::to_string(yil);
    for (const char* b : {"Personel No", "T.C.Kimlik No", "Adı Soyadı", "Kıdem Terfi Tarihi",
                          "Terfi Tarihi", "Terfi Türü", "Kıdemi", "Eski Derece-Kademe",
                          "Yeni Derece-Kademe"})
        tb.sutunlar.push_back({b, SutunTuru::Metin, false});
    for (const AylikTerfiSatiri& t : sonuc.satirlar)
        tb.satirEkle({Hucre::yazi(t.personelNo), Hucre::yazi(t.tcKimNo), Hucre::yazi(t.adSoyad),
                      Hucre::yazi(t.kidTerTar), Hucre::yazi(t.terfiTar), Hucre::yazi(t.terfiTuru),
                      Hucre::yazi(t.kidem), Hucre::yazi(t.eskiDerKad),
                      Hucre::yazi(t.yeniDerKad)});
    // The export table holds the same lines as the printed document.
    sonuc.belge.tablolar.push_back(std::move(tb));
    return sonuc;
}

// Settings come from the base folder, the personnel data from the institution folder.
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
