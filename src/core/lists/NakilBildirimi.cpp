/*
 * Builds the one-page personnel transfer notice for a single person. It reads the person's row and
 * the institution row, then assembles label/value rows that mix stored fields with the
 * user-entered NakilBilgileri. These rows are drawn as framed bands under a title and closed with
 * a four-person signature block. The same rows also become a two-column export table.
 * nakilVarsayilanlari gives the form's starting values, and nakilTazminatMetni builds the
 * compensation row's text.
 */
#include "lists/NakilBildirimi.h"

#include <algorithm>
#include <vector>

#include "engine/PersonelGirdisi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "records/KurumSatiri.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using liste::kirp;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Total form width in millimetres.
constexpr double kGen = 190;
// Width of the label column; values get the rest minus margins.
constexpr double kEtiketGen = 68;

// Plain list style, with no smallest-size override.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    return listeStili(punto, hiza, kalin);
}

std::string sayiMetni(double x) { return SayiBicimle("", x); }

// The form is one page: rows are as low as their text allows, and a value that wraps
// (the compensations, the clerk's notes) gets the lines it needs.
constexpr double kSatirYuk = 6, kIkiSatirYuk = 8;
// Estimates a row height from its text. Each newline-separated line counts as ceil(characters /
// 70) wrapped lines, at least one. The height is 3.6 mm per line plus 1.5 mm, and never below
// enAz. For example, one 150-character line gives 3 lines and 12.3 mm.
double metinYuksekligi(const std::string& metin, double enAz) {
    constexpr std::size_t kSatirdaKarakter = 70;  // 8 pt in the value column
    std::size_t satir = 0, bas = 0;
    for (;;) {
        const auto son = metin.find('\n', bas);
        // Counts characters rather than bytes, so multibyte letters do not inflate the estimate.
        const auto n = karakterSayisi(std::string_view(metin).substr(
            bas, son == std::string::npos ? std::string::npos : son - bas));
        // An empty line still takes one line of height.
        satir += std::max<std::size_t>(1, (n + kSatirdaKarakter - 1) / kSatirdaKarakter);
        if (son == std::string::npos) break;
        bas = son + 1;
    }
    return std::max(enAz, 3.6 * static_cast<double>(satir) + 1.5);
}

// Maps child counts 1 to 4 to fixed wording. Any other count, including 0, gives an empty string.
std::string cocukMetni(long long n) {
    switch (n) {
        case 1:
            return "6 Yaştan Büyük 1 Çocuk";
        case 2:
            return "2 Çocuklu";
        case 3:
            return "6 Yaştan Küçük 1 Çocuk  6 Yaştan Büyük 1 Çocuk";
        case 4:
            return "6 Yaştan Küçük 2 Çocuk";
        default:
            return "";
    }
}

}  // namespace

// Prefills the new degree, step and indicators with the current ones, and the leaving date with
// bugun. All other fields keep their defaults.
NakilBilgileri nakilVarsayilanlari(const Satir& r, const std::string& bugun) {
    NakilBilgileri n;
    n.maasDerece = std::to_string(r.tamsayi("MaDerece"));
    n.maasKademe = std::to_string(r.tamsayi("MaKademe"));
    n.maasEkGosterge = sayiMetni(r.sayi("MaEkGosterge"));
    n.muDerece = std::to_string(r.tamsayi("MuDerece"));
    n.muKademe = std::to_string(r.tamsayi("MuKademe"));
    n.muEkGosterge = sayiMetni(r.sayi("MuEkGosterge"));
    n.ayrilisTarihi = bugun;
    return n;
}

// Appends one "caption value,  " piece for each compensation above zero that applies to the
// payroll type. The result is empty when none applies, and otherwise ends with ",  ".
std::string nakilTazminatMetni(const Satir& r, const std::string& bordroTuruHam) {
    const std::string tur = kirp(bordroTuruHam);
    const bool ad = tur == "AD";
    std::string m;
    auto parca = [&](bool kosul, const char* baslik, const std::string& deger) {
        if (kosul) m += baslik + deger + ",  ";
    };
    auto alan = [&](const char* a) { return r.sayi(a); };
    parca(alan("YanOdTaz") > 0, "Yan Ödeme Puanı ", sayiMetni(alan("YanOdTaz")));
    parca(alan("OzHizTaz") > 0, "Özel Hizm.Tazm % ", sayiMetni(alan("OzHizTaz")));
    const double eg = alan("EgHizTaz");
    // EgHizTaz is named by payroll type: education for ME/MH, religious service for DH, civil
    // administration for DI. It is left out for any other type.
    parca(eg > 0 && (tur == "ME" || tur == "MH"), "Eğitim Tazm % ", sayiMetni(eg));
    parca(eg > 0 && tur == "DH", "Din Hizm. Tazm % ", sayiMetni(eg));
    parca(eg > 0 && tur == "DI", "Mül.İdare Hizm. Tazm % ", sayiMetni(eg));
    parca(alan("AdHizTaz") > 0 && ad, "Adalet Hizm. Tazm % ", sayiMetni(alan("AdHizTaz")));
    parca(alan("HakimTaz") > 0 && ad, "Hakim Tazm % ", sayiMetni(alan("HakimTaz")));
    // Included when the two together exceed zero, and lists both values.
    parca(alan("YargiTaz1") + alan("YargiTaz2") > 0 && ad, "Yargı Tazm % ",
          sayiMetni(alan("YargiTaz1")) + " ve " + sayiMetni(alan("YargiTaz2")));
    parca(alan("OHalTaz") > 0, "EK Tazminatı ", sayiMetni(alan("OHalTaz")));
    parca(alan("GorevTaz") > 0, "Görev Tazm.Puanı ", sayiMetni(alan("GorevTaz")));
    parca(alan("TemsilTaz") > 0, "Temsil Tazm.Puanı ", sayiMetni(alan("TemsilTaz")));
    // YukYarTaz is labelled high judiciary for AD and post compensation for every other type.
    parca(alan("YukYarTaz") > 0 && ad, "Yük.Yargı Tazm.Puanı ", sayiMetni(alan("YukYarTaz")));
    parca(alan("YukYarTaz") > 0 && !ad, "Makam Tazm.Puanı ", sayiMetni(alan("YukYarTaz")));
    return m;
}

rapor::Belge nakilBildirimi(const ListeBaglami& b, int64_t perKodu, const NakilBilgileri& n) {
    const std::string dosya = liste::personelTablosu(b.veri, b.yil);
    Imlec r(b.veri, dosya, "PerKodu = " + std::to_string(perKodu));
    // Throws when no row matches perKodu, before anything is drawn.
    if (!r.ilk()) throw Hata("Personel kodu " + std::to_string(perKodu) + " olan kişi bulunamadı.");
    // The institution row supplies the personnel unit and accounting signatories.
    const auto kurum = kurumSatiriniAc(b.bordro, b.kurumKlasoru);
    const std::string& f = b.p.ParaFormati;

    // The form as label / value rows; a value may be two lines ("Eski:" above "Yeni:").
    struct Satir2 {
        std::string etiket, deger;
        double yuk = kSatirYuk;
    };
    std::vector<Satir2> s;
    auto eskiYeni = [](const std::string& eski, const std::string& yeni) {
        return "Eski:  " + eski + "\nYeni:  " + yeni;
    };
    auto dk = [&](const char* der, const char* kad, const char* ek) {
        return std::to_string(r.tamsayi(der)) + "-" + std::to_string(r.tamsayi(kad)) +
               "   Ek Gösterge : " + sayiMetni(r.sayi(ek));
    };
    s.push_back({"Adı SoyAdı :", liste::adSoyad(r)});
    s.push_back({"Kadrosu :", kirp(r.metin("Kadrosu"))});
    s.push_back({"T.C.Kimlik No / Vergi Kimlik No",
                 kirp(r.metin("TcKimNo")) + "  /  " + kirp(r.metin("VerKimNo"))});
    s.push_back({"Sicil Numarası", "Kurum: " + kirp(r.metin("KurumSicNo")) +
                                       "        Emekli: " + kirp(r.metin("EmSicNo"))});
    s.push_back(
        {"Görev  Ünvanı", eskiYeni(kirp(r.metin("Gorevi")), HarfDuzenle(n.yeniGorevi, "K")),
         kIkiSatirYuk});
    s.push_back({"Görev Yeri", eskiYeni(b.p.DaireAdi, HarfDuzenle(n.yeniGorevYeri, "K")),
                 kIkiSatirYuk});
    // Four lines (salary old/new, acquired old/new), hence the fixed 16 mm height.
    s.push_back(
        {"Derecesi-Kademesi",
         "Maaş:  " +
             eskiYeni(dk("MaDerece", "MaKademe", "MaEkGosterge"),
                      n.maasDerece + "-" + n.maasKademe + "   Ek Gösterge : " + n.maasEkGosterge) +
             "\nMüktesep:  " +
             eskiYeni(dk("MuDerece", "MuKademe", "MuEkGosterge"),
                      n.muDerece + "-" + n.muKademe + "   Ek Gösterge : " + n.muEkGosterge),
         16});
    s.push_back({"Atama  Tarihi  ", n.atamaTarihi});
    s.push_back({"Tebliğ  Tarihi", n.tebligTarihi});
    s.push_back({"Öğrenim  Durumu", kirp(r.metin("Ogrenimi"))});
    s.push_back({"Yıllık  İzin  Durumu", n.yillikIzin});
    // Only years come from the row; months and days are left dotted for hand filling.
    s.push_back({"Kıdem  Aylığına Esas  Hizmet  Süresi",
                 std::to_string(r.tamsayi("Kidemi")) + " Yıl  .......  Ay  .......  Gün"});
    s.push_back({"Kademe  Terfi  Tarihi", r.tarih("TerfiTar").noktali()});
    s.push_back({"Kıdem     Terfi  Tarihi", r.tarih("KidTerTar").noktali()});
    s.push_back({"Eski  Görev Yerinden Ayrılış Tarihi", n.ayrilisTarihi});
    s.push_back(
        {"Yeni Görev Yerinde  Aylığa Hak Kazandığı Tarih", n.hakKazanmaTarihi, kIkiSatirYuk});
    s.push_back({"15 Gün içinde hareket etmediği takdirde Gecikme Nedeni", "", kIkiSatirYuk});
    s.push_back({"Şahsi ve Aile Yolluğunu alıp almadığı, Almışsa  Tutarı",
                 cocukMetni(r.tamsayi("CocukSay")) +
                     (ilkHarf(r.metin("AileYarVar")) == 'V' ? " Aile Yardımı Alıyor."
                                                             : " Aile Yardımı Almıyor.") +
                     "\n" + n.yolluk,
                 kIkiSatirYuk});
    // When matrahYazdirma is set, a fixed sentence replaces the two tax base amounts.
    s.push_back({"Süre Gelen Gelir Vergisi Matrah Toplamı",
                 n.matrahYazdirma
                     ? std::string("MALİYE BAKANLIĞI SAY 2000 SİSTEMİNDE KAYITLIDIR")
                     : "Maaş+EkDers Toplamı :  " + TutarYaz(f, "-", liste::maasMatrahi(r)) +
                           "\nDöner Sermaye Ücreti Toplamı :  " +
                           TutarYaz(f, "-", liste::donerSermayeMatrahi(r)),
                 kIkiSatirYuk});
    s.push_back({"Giyecek  Yardımı  Almışsa  Tutarı", n.giyecek});
    const double asker = r.sayi("KalanAskBorcu"), icra = r.sayi("KalanIcra");
    // Two lines, one for the military debt and one for enforcement. Each gives the months paid and
    // either the remaining amount or a "none" text.
    s.push_back({"Borçlu  ise  Borçlarına  Ait  Bilgiler",
                 std::to_string(r.tamsayi("AskBorKesAyi")) + " Ay Ödenmiş, " +
                     (asker > 0 ? TutarYaz(f, "-", asker) + "TL.  Askerlik Borcu Kalmıştır."
                                : std::string("ASKER.BORCU YOKTUR")) +
                     "\n" + std::to_string(r.tamsayi("IcraKesAyi")) + " Ay Ödenmiş, " +
                     (icra > 0 ? TutarYaz(f, "-", icra) + "TL.  İcra Kesintisi Kalmıştır."
                               : std::string("ICRA  BORCU YOKTUR")),
                 kIkiSatirYuk});
    s.push_back(
        {"Almış olduğu Sağlık Raporlarının  Yıl  içindeki   Toplam  Süresi    (  Heyet Raporu "
         "Hariç   )",
         TutarYaz(f, "-", r.sayi("BuAykiRapor") + r.sayi("ToplamRapor")) +
             "  Gün  Rapor Kullanmıştır.",
         10});
    s.push_back(
        {"Yabancı Dil Tazminatı  Gurubu -  Puanı",
         ".................. Gurubu" +
             (r.sayi("YabDilTaz") > 0 ? "   " + TutarYaz(f, "-", r.sayi("YabDilTaz")) + "   Puan"
                                      : std::string())});
    s.push_back({"Sendika İsmi / NOsu  ve Kesinti Tutarı",
                 kirp(r.metin("SendikaAdi")) + "  /  " + kirp(r.metin("SenUyeNo")) + "  /  " +
                     TutarYaz(f, "-", r.sayi("SendikaKes"))});
    s.push_back({"Personel-Kişi No", kirp(r.metin("PersonelNo"))});
    s.push_back({"Banka Hesap No", kirp(r.metin("IBanNO"))});
    s.push_back({"İlksan Sicil No", kirp(r.metin("IlksanNo"))});
    const std::string tazminat = nakilTazminatMetni(r, b.p.BordroTuru);
    // The two free-text rows take their height from metinYuksekligi, so long text gets the lines
    // it needs.
    s.push_back({"Tazminatlar", tazminat, metinYuksekligi(tazminat, kIkiSatirYuk)});
    s.push_back({"Diğer Açıklama ve Bilgiler", n.aciklama, metinYuksekligi(n.aciklama, 12)});

    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Personel Nakil Bildirimi " + liste::adSoyad(r);
    rapor::Rapor rp(rapor::SayfaDuzeni{}, baski);
    rp.baslik(14).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        c.metin(0, 0, kGen, 8, "PERSONEL  NAKİL  BİLDİRİMİ", stil(14, Hiza::Orta, true));
        c.metin(0, 9, kGen, 5, b.p.DaireAdi, stil(9, Hiza::Orta));
        return true;
    };
    // i starts at -1 and veriVarMi pre-increments it. The first band therefore reads s[0], and the
    // call after the last row returns false.
    long i = -1;
    rp.veriVarMi = [&] { return ++i < static_cast<long>(s.size()); };
    // The band is declared at 7 mm, but each row overrides it with its own height. Text wraps
    // instead of shrinking, so the height estimate decides whether it fits.
    rp.detay(7).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const Satir2& x = s[static_cast<std::size_t>(i)];
        c.yukseklik = x.yuk;
        c.kutu(0, 0, kGen, x.yuk, 0.2);
        c.cizgi(kEtiketGen, 0, kEtiketGen, x.yuk, 0.2);
        MetinStili e = stil(7.5, Hiza::Sol, true);
        e.sigdir = false;
        e.kaydir = true;
        c.metin(1, 0, kEtiketGen - 2, x.yuk, x.etiket, e);
        MetinStili d = stil(8);
        d.sigdir = false;
        d.kaydir = true;
        c.metin(kEtiketGen + 1.5, 0, kGen - kEtiketGen - 3, x.yuk, x.deger, d);
        return true;
    };
    // Prints the optional movable-property note, then a signature grid: a label column and four
    // signatories, each with title, name and position.
    rp.ozet(34).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        if (n.tasinirKaydiYok)
            c.metin(0, 2, kGen, 5, "TAŞINIR  KAYDI  YOKTUR", stil(9, Hiza::Orta, true));
        struct Imza {
            const char* baslik;
            std::string ad, gorev;
        } imzalar[] = {
            {"Mutemed", b.p.DuzenMemur, b.p.DuzMemGor},
            {"Gerçekleştirme Yetkilisi", b.p.TahakMem, b.p.TahMemGor},
            {"Personel Birim Yetkilisi", kirp(kurum->metin("PerBirYet")),
             kirp(kurum->metin("PerBirYetGor"))},
            {"Muhasebe Yetkilisi", kirp(kurum->metin("Sayman")), kirp(kurum->metin("SaymanGor"))}};
        // Gives four signature columns of 43 mm each after the 18 mm label column: (190 - 18) / 4.
        const double y = 10, sGen = (kGen - 18) / 4;
        const char* satirlar[] = {"Adı Soyadı", "Ünvanı", "İmzası"};
        for (int j = 0; j < 3; ++j)
            c.metin(0, y + 6 + j * 6, 18, 6, satirlar[j], stil(7.5, Hiza::Sol, true));
        for (int j = 0; j < 4; ++j) {
            const double x = 18 + j * sGen;
            c.metin(x, y, sGen, 6, imzalar[j].baslik, stil(8, Hiza::Orta, true));
            c.metin(x, y + 6, sGen, 6, imzalar[j].ad, stil(8, Hiza::Orta));
            c.metin(x, y + 12, sGen, 6, imzalar[j].gorev, stil(8, Hiza::Orta));
        }
        return true;
    };
    rapor::Belge belge = rp.olustur();
    // Built from the same rows after the document, so the export matches the form; multi-line
    // values go into single cells with their newlines.
    rapor::Tablo tb;
    tb.baslik = "PERSONEL NAKİL BİLDİRİMİ";
    tb.altBaslik = liste::adSoyad(r);
    tb.donem = liste::donemMetni(b.ay, b.yil);
    tb.sutunlar = {{"Bilgi", rapor::SutunTuru::Metin, false},
                   {"Değer", rapor::SutunTuru::Metin, false}};
    for (const Satir2& x : s)
        tb.satirEkle({rapor::Hucre::yazi(x.etiket), rapor::Hucre::yazi(x.deger)});
    belge.tablolar.push_back(std::move(tb));
    return belge;
}

}  // namespace qx
