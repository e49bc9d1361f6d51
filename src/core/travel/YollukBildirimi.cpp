/*
 * Lays out a person's travel allowance statement as a landscape A4 report and returns the built
 * Belge. The kind of duty chooses the title, the boxes on the right and the column list from
 * sutunlar. Each Sutun names the row column whose text alanMetni supplies, so the printed lines
 * use the same formatting as alanMetni. The page header holds the person and the institution, and
 * the heading band draws the grouped column titles. One detail band is drawn per entry of
 * b.satirlar. The summary band prints the totals from yollukToplamlari, the sentence from
 * yollukCumlesi and two signature blocks.
 */
#include "travel/YollukBildirimi.h"

#include <cmath>

#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "report/model/Rapor.h"

namespace qx {

namespace {

using namespace rapor;

// A column of the statement: its group heading (row 1), an intermediate heading (row 2) and
// its own heading; an empty group or intermediate lets the heading take those rows too.
struct Sutun {
    const char* grup;
    const char* ara;
    const char* ad;
    // Width in the report's units. Both kinds' widths add up to 277, and each column's position is
    // the sum of the widths before it.
    double gen;
    // Passed to alanMetni, which throws for a name alanBilgileri lacks. toplamAlani reads it for
    // totalled columns.
    const char* alan;  // column of the line; "" for none
    bool tutar;        // right-aligned amount
    bool toplanir;     // in "G E N E L   T O P L A M"
};

const std::vector<Sutun>& sutunlar(YollukTuru t) {
    // Columns with the same grup share one box only while they are adjacent, because a box spans a
    // run of equal names.
    static const std::vector<Sutun> g = {
        {"", "", "Yolculuk ve Oturma Tarihleri", 30, "Tarih", false, false},
        {"", "", "Nereden Nereye Yolculuk Edildiği veya Nerede Oturduğu", 58, "NeredenNereye",
         false, false},
        {"Hareket Saatleri", "", "Gidiş", 13, "GidisSaati", false, false},
        {"Hareket Saatleri", "", "Dönüş", 13, "DonusSaati", false, false},
        {"GÜNDELİKLER", "", "Gün Sayısı", 11, "Gun", false, false},
        {"GÜNDELİKLER", "", "Bir Günlüğü TL / Yabancı Para", 20, "GunlukUcreti", true, false},
        {"GÜNDELİKLER", "", "Tutarı TL / Yabancı Para", 22, "GunUcretTutari", true, true},
        {"TAŞIT VE ZORUNLU GİDERLER", "", "Çeşidi ve Mevkii", 34, "Cesidi", false, false},
        {"TAŞIT VE ZORUNLU GİDERLER", "", "Tutarı TL / Yabancı Para", 22, "YolGideri", true, true},
        {"Dövizin", "", "Cinsi", 11, "Cinsi", false, false},
        {"Dövizin", "", "Kuru TL", 17, "DovizKuru", true, false},
        {"", "", "Toplam Tutar TL", 26, "ToplamGider", true, true},
    };
    // "Değişken Unsur" is the only intermediate heading. It spans Mesafe and MesafeTutari, whose
    // own headings therefore start at row 12.
    static const std::vector<Sutun> s = {
        {"", "", "Nereden Nereye Gidildiği", 35, "NeredenNereye", false, false},
        {"", "", "Adı Soyadı", 32, "Adisoyadi", false, false},
        {"", "", "Akrabalık Derecesi", 18, "AkrabaDerecesi", false, false},
        {"GÜNDELİKLER", "", "Gün Sayısı", 9, "Gun", false, false},
        {"GÜNDELİKLER", "", "Yevmiye TL/Yabancı Para", 18, "GunlukUcreti", true, false},
        {"GÜNDELİKLER", "", "Tutarı TL/Yabancı Para", 20, "GunUcretTutari", true, true},
        {"TAŞITIN", "", "Çeşidi / Mevkii", 25, "Cesidi", false, false},
        {"TAŞITIN", "", "Ücreti TL/Yabancı Para", 19, "YolGideri", true, true},
        {"YER DEĞİŞTİRME GİDERİ", "", "Sabit Unsur TL/Yabancı Para", 19, "SabitUnsur", true,
         true},
        {"YER DEĞİŞTİRME GİDERİ", "Değişken Unsur", "Mesafe Km/Mil", 14, "Mesafe", true, false},
        {"YER DEĞİŞTİRME GİDERİ", "Değişken Unsur", "Tutarı TL/Yabancı Para", 19, "MesafeTutari",
         true, true},
        {"DÖVİZİN", "", "Cinsi", 10, "Cinsi", false, false},
        {"DÖVİZİN", "", "Kuru TL", 13, "DovizKuru", true, false},
        {"", "", "Toplam Tutar TL", 26, "ToplamGider", true, true},
    };
    return t == YollukTuru::Gecici ? g : s;
}

MetinStili stil(double punto, bool kalin = false, Hiza h = Hiza::Sol, bool kaydir = false) {
    MetinStili m;
    m.yazi.punto = punto;
    m.yazi.kalin = kalin;
    m.hiza = h;
    m.kaydir = kaydir;
    // A style either wraps or shrinks to fit, never both.
    m.sigdir = !kaydir;
    return m;
}

// Pads to two digits: 3 gives "03".
std::string ayMetni(int ay) { return (ay < 10 ? "0" : "") + std::to_string(ay); }

// Any name other than the four tested falls to ToplamGider. Only totalled columns call this, and
// their five names are exactly these.
double toplamAlani(const YollukToplamlari& t, std::string_view alan) {
    if (alan == "GunUcretTutari") return t.GunUcretTutari;
    if (alan == "YolGideri") return t.YolGideri;
    if (alan == "SabitUnsur") return t.SabitUnsur;
    if (alan == "MesafeTutari") return t.MesafeTutari;
    return t.ToplamGider;
}

constexpr double kBaslikYuk = 18;  // three rows of 6 mm

}  // namespace

const char* yollukBaslik(YollukTuru t) {
    return t == YollukTuru::Gecici ? "YURT İÇİ / YURT DIŞI GEÇİCİ  GÖREV YOLLUĞU BİLDİRİMİ"
                                   : "YURT İÇİ / YURT DIŞI SÜREKLİ  GÖREV YOLLUĞU BİLDİRİMİ";
}

std::string yollukCumlesi(const YollukBildirimi& b, double ayToplami) {
    // The spelled-out amount, with TL and kuruş words, sits inside both kinds' sentences.
    const std::string yazi = YaziIleTutar(" TL. ", " Krş. ", ayToplami);
    if (b.tur == YollukTuru::Gecici)
        return "Yukarıda belirtilen tarih/saatler arasında  " + b.gorevYeri +
               "  yapmış olduğum geçici görev yolluğu ile ilgili " + yazi +
               "  harcamaya ait bildirimdir.";
    // Permanent duty: the sentence joins the old post, the new post and b.kimin, and an empty
    // field leaves its gap.
    return b.eskiGorev + " 'den  " + b.yeniGorev + "  'a atanan  " + b.kimin +
           "  ve / aile fertlerine ait sürekli görev yolluğu olarak tahakkuk eden " + yazi +
           "  gösterir bildirimdir.";
}

int yollukKutuGenisligi(const std::string& metin) {
    std::string t = metin;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    std::size_t a = t.find_first_not_of(' ');
    t = a == std::string::npos ? "" : t.substr(a);
    // Example: "  Ankara " trims to six characters, so 6 * 4.5 + 32 = 59. An empty or blank text
    // gives 32.
    return static_cast<int>(std::floor(static_cast<double>(karakterSayisi(t)) * 4.5 + 32));
}

Belge yollukBildirimiHazirla(const YollukBildirimi& b, const std::string& paraFormati) {
    const bool gecici = b.tur == YollukTuru::Gecici;
    Rapor r({KagitBoyu::A4, Yon::Yatay, 10, 10, 10, 10});
    r.baski().belgeAdi = yollukBaslik(b.tur);
    const double gen = r.duzen().icGenislik();
    const auto& ss = sutunlar(b.tur);
    const std::string yilMetni = std::to_string(b.yil);

    // Page header: the title and the person.
    Bant& ust = r.sayfaBasligi(gecici ? 40 : 46);
    ust.metin(0, 0, gen, 7, yollukBaslik(b.tur), stil(12, true, Hiza::Orta));
    // Only a temporary duty marked as medical treatment gets the subtitle, between the title and
    // the first box row at 14.
    if (gecici && b.tedavi) ust.metin(0, 7, gen, 5, "( Tedavi Yolluğu )", stil(9, true, Hiza::Orta));
    const std::vector<std::pair<std::string, std::string>> sol = {
        {"Adı  Soyadı", b.adSoyad},
        {"Ünvanı", b.unvan},
        {"Aylık Kadro Derecesi ve EkGöstergesi", b.kadro},
        {"Gündeliği", TutarYaz("#,0.00", "", b.gundelik)}};
    for (std::size_t i = 0; i < sol.size(); ++i) {
        // Rows are 6 apart from 14 (14, 20, 26, 32), each 5.5 high, with label, colon and value at
        // x 0, 64 and 67.
        const double y = 14 + 6.0 * static_cast<double>(i);
        ust.metin(0, y, 64, 5.5, sol[i].first, stil(8.5, true));
        ust.metin(64, y, 3, 5.5, ":", stil(8.5, true));
        ust.metin(67, y, 80, 5.5, sol[i].second, stil(9));
    }
    std::vector<std::pair<std::string, std::string>> sag = {{"Dairesi", b.daireAdi},
                                                            {"Bütçe Yılı", yilMetni}};
    // A permanent duty adds two boxes on the right, giving four rows there as on the left.
    if (!gecici) {
        sag.push_back({"Önceden Avans Almışsa Aldığı  Muhasebe Birimi ve Tarihi", b.avans});
        sag.push_back({"Atama Tarihi", b.atamaTarihi});
    }
    for (std::size_t i = 0; i < sag.size(); ++i) {
        const double y = 14 + 6.0 * static_cast<double>(i);
        ust.metin(150, y, 80, 5.5, sag[i].first, stil(8.5, true));
        ust.metin(230, y, 3, 5.5, ":", stil(8.5, true));
        ust.metin(233, y, gen - 233, 5.5, sag[i].second, stil(9));
    }

    // Column headings, groups boxed once over their columns.
    Bant& sb = r.sutunBasligi(kBaslikYuk);
    double x = 0;
    for (std::size_t i = 0; i < ss.size(); ++i) {
        const Sutun& s = ss[i];
        const std::string grup = s.grup, ara = s.ara;
        // A group or intermediate heading is drawn only at the first column of a run of equal
        // names, with the width of the whole run.
        const bool grupBasi = !grup.empty() && (i == 0 || grup != ss[i - 1].grup);
        const bool araBasi = !ara.empty() && (i == 0 || ara != ss[i - 1].ara);
        if (grupBasi) {
            double w = 0;
            for (std::size_t j = i; j < ss.size() && grup == ss[j].grup; ++j) w += ss[j].gen;
            sb.kutu(x, 0, w, 6);
            sb.metin(x, 0, w, 6, grup, stil(7.5, true, Hiza::Orta));
        }
        if (araBasi) {
            double w = 0;
            for (std::size_t j = i; j < ss.size() && ara == ss[j].ara; ++j) w += ss[j].gen;
            sb.kutu(x, 6, w, 6);
            sb.metin(x, 6, w, 6, ara, stil(7, true, Hiza::Orta));
        }
        // The column's own heading fills what the upper rows leave: from 12 under an intermediate
        // heading, from 6 under a group, and otherwise all 18. "Mesafe Km/Mil" gets 12 to 18;
        // "Toplam Tutar TL" gets 0 to 18.
        const double y0 = !ara.empty() ? 12 : (!grup.empty() ? 6 : 0);
        sb.kutu(x, y0, s.gen, kBaslikYuk - y0);
        sb.metin(x + 0.5, y0, s.gen - 1, kBaslikYuk - y0, s.ad, stil(6.5, true, Hiza::Orta, true));
        x += s.gen;
    }

    // The lines.
    long i = -1;
    // i starts at -1 and is advanced before the test, so the first call makes it 0. oncesinde
    // reads b.satirlar[i], so it relies on this call coming before each detail band. Both lambdas
    // hold i and b by reference.
    r.veriVarMi = [&] { return ++i < static_cast<long>(b.satirlar.size()); };
    Bant& d = r.detay(6);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const YollukSatiri& s = b.satirlar[static_cast<std::size_t>(i)];
        double xx = 0;
        for (const Sutun& k : ss) {
            c.kutu(xx, 0, k.gen, 6);
            // Texts are inset 0.8 on each side; amount columns are right-aligned.
            c.metin(xx + 0.8, 0, k.gen - 1.6, 6, alanMetni(s, k.alan),
                    stil(7.5, false, k.tutar ? Hiza::Sag : Hiza::Sol));
            xx += k.gen;
        }
        return true;
    };

    // Grand totals, the sentence and the signatures.
    const YollukToplamlari top = yollukToplamlari(b.satirlar);
    // Height 72 holds the totals row at 0–7, the sentence at 9–19, the signatures at 22–50 and the
    // footnote at 60–66.
    Bant& oz = r.ozet(72);
    double xx = 0, solGen = 0;
    bool ilkToplam = true;
    for (const Sutun& k : ss) {
        // At the first totalled column, one labelled box covers every column to its left: 145 wide
        // for a temporary duty, 112 for a permanent one.
        if (k.toplanir && ilkToplam) {
            oz.kutu(0, 0, xx, 7);
            oz.metin(0, 0, xx, 7, "G E N E L   T O P L A M", stil(9, true, Hiza::Orta));
            solGen = xx;
            ilkToplam = false;
        }
        // From there on, every column gets a box, and totalled ones also get their sum in
        // paraFormati.
        if (!ilkToplam) {
            oz.kutu(xx, 0, k.gen, 7);
            if (k.toplanir)
                oz.metin(xx + 0.8, 0, k.gen - 1.6, 7,
                         TutarYaz(paraFormati, "-", toplamAlani(top, k.alan)),
                         stil(7.5, true, Hiza::Sag));
        }
        xx += k.gen;
    }
    (void)solGen;
    oz.metin(0, 9, gen, 10, yollukCumlesi(b, top.ToplamGider), stil(9, false, Hiza::Sol, true));
    // Example: month 3 of 2026 gives "..... / 03 / 2026", with the day left blank to be written by
    // hand.
    const std::string tarih = "..... / " + ayMetni(b.ay) + " / " + yilMetni;
    // The two signature blocks are each 80 wide, at x 20 and at 100 from the inner right edge.
    const double bx = 20, yx = gen - 100;
    oz.metin(bx, 22, 80, 5, "Bildirim Sahibi", stil(9, true, Hiza::Orta));
    oz.metin(bx, 27, 80, 5, tarih, stil(9, false, Hiza::Orta));
    oz.metin(bx, 40, 80, 5, b.adSoyad, stil(9, false, Hiza::Orta));
    oz.metin(bx, 45, 80, 5, b.unvan, stil(9, false, Hiza::Orta));
    oz.metin(yx, 22, 80, 5, "Birim Yetkilisi (*)", stil(9, true, Hiza::Orta));
    oz.metin(yx, 27, 80, 5, tarih, stil(9, false, Hiza::Orta));
    oz.metin(yx, 40, 24, 5, "Adı Soyadı", stil(8.5, true));
    oz.metin(yx + 24, 40, 56, 5, b.yetkiliAdi, stil(9));
    oz.metin(yx, 45, 24, 5, "Ünvanı", stil(8.5, true));
    oz.metin(yx + 24, 45, 56, 5, b.yetkiliUnvani, stil(9));
    oz.metin(0, 60, gen, 6,
             gecici ? "(*)   Bu kısım bildirim sahibinin görevi yerine                          "
                      "       getirmesinden bilgisi olan amir tarafından imzalanacaktır."
                    : "(*) Bu kısım bildirim sahibinin atama işleminden  bilgisi olan amir "
                      "tarafından imzalanacaktır.",
             stil(7.5, false, Hiza::Sol, true));
    return r.olustur();
}

}  // namespace qx
