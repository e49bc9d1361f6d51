/*
 * Builds the printed health lists as rapor::Belge documents: the pharmacy payment list (Ek 2, or
 * Ek 2-D with bank columns), the per-person medicine deduction list in three orders, and the
 * co-payment lists split into pharmacy and other institutions. Each builder checks the period,
 * loads that month's rows through donemKosulu, and returns a page-less document when there are
 * none. Otherwise it lays out a Rapor with a title band, a boxed column caption from Tablo, one
 * detail band per row, and a summary with the total and signature blocks. Detail bands read the
 * loaded rows through an index that veriVarMi advances. Every Tablo is 190 units wide, the width
 * of the title texts.
 */
#include "health/SaglikListeleri.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "health/IlacKesintisi.h"
#include "health/MuayeneKatilimPayi.h"
#include "report/model/Rapor.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Grouped thousands with two decimals, used for every amount on these lists.
constexpr const char* kParaFormati = "###,###,###,##0.00";
// Height of one table row, in the same units as the positions and column widths.
constexpr double kSatirYuk = 6;
// Column captions get a taller box so wrapped captions fit.
constexpr double kBaslikYuk = 10;

// Sets only size, alignment and boldness; every other property keeps MetinStili's defaults.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s;
    s.yazi.punto = punto;
    s.yazi.kalin = kalin;
    s.hiza = hiza;
    return s;
}

struct Sutun {
    std::string baslik;
    double gen;
    Hiza hiza;
};

// A boxed table: column captions in a taller box, cells in rows of kSatirYuk.
class Tablo {
  public:
    explicit Tablo(std::vector<Sutun> s) : s_(std::move(s)) {}
    // The left edge of column i is the sum of the widths before it: with widths 24, 36, 38, x(2)
    // is 60 and x(0) is 0.
    double x(std::size_t i) const {
        double t = 0;
        for (std::size_t k = 0; k < i; ++k) t += s_[k].gen;
        return t;
    }
    // x one past the last column, that is the sum of all widths.
    double genislik() const { return x(s_.size()); }
    std::size_t sayi() const { return s_.size(); }
    void baslik(rapor::OgeListesi& c, double y = 0) const {
        for (std::size_t i = 0; i < s_.size(); ++i) {
            c.kutu(x(i), y, s_[i].gen, kBaslikYuk);
            MetinStili st = stil(7, Hiza::Orta, true);
            // Captions wrap inside their box, inset by 0.5 on the left.
            st.kaydir = true;
            c.metin(x(i) + 0.5, y, s_[i].gen - 1, kBaslikYuk, s_[i].baslik, st);
        }
    }
    void hucre(rapor::OgeListesi& c, std::size_t i, std::string metin, bool kalin = false) const {
        c.kutu(x(i), 0, s_[i].gen, kSatirYuk);
        MetinStili st = stil(7.5, s_[i].hiza, kalin);
        // Cell text is fitted into the box with a margin of 1 on each side.
        st.sigdir = true;
        c.metin(x(i) + 1, 0, s_[i].gen - 2, kSatirYuk, std::move(metin), st);
    }
    // A text over columns [ilk, son] in one box.
    void birlesik(rapor::OgeListesi& c, std::size_t ilk, std::size_t son, std::string metin,
                  Hiza hiza, bool kalin) const {
        // Spans from the left edge of ilk to the right edge of son: in Ek 2, columns 0..3 give
        // x(4) = 30 + 50 + 55 + 25 = 160.
        const double gen = x(son + 1) - x(ilk);
        c.kutu(x(ilk), 0, gen, kSatirYuk);
        c.metin(x(ilk) + 1, 0, gen - 2, kSatirYuk, std::move(metin), stil(8, hiza, kalin));
    }

  private:
    std::vector<Sutun> s_;
};

std::string tutar(double x) { return TutarYaz(kParaFormati, "-", x); }

std::string donemMetni(int ay, int yil) { return AyAdi(ay) + " / " + std::to_string(yil); }
std::string ikiHaneliDonem(int ay, int yil) {
    char b[32];
    // The month is padded to two digits: 3 and 2024 give "03 / 2024".
    std::snprintf(b, sizeof b, "%02d / %d", ay, yil);
    return b;
}

// Every list builder calls this before reading any data, so a bad period throws before a query
// runs.
void donemDenetle(int ay, int yil) {
    if (ay < 1 || ay > 12) throw Hata("Ay 1 ile 12 arasında olmalıdır.");
    if (yil < 1900 || yil > 9999) throw Hata("Yıl dört haneli olmalıdır.");
}

rapor::SayfaDuzeni dikey() {
    rapor::SayfaDuzeni d;
    d.boyut = rapor::KagitBoyu::A4;
    d.yon = rapor::Yon::Dikey;
    return d;
}

void sayfaNumarasi(rapor::Rapor& r) {
    r.sayfaAltligi(6).oncesinde = [](BantCizimi& c, const RaporDurumu& d) {
        // At x 130 with width 60 and right aligned, the text ends at 190, flush with the tables.
        c.metin(130, 1, 60, 4, "Sayfa : " + std::to_string(d.sayfaNo) + " / " + rapor::kSayfaSayisi,
                stil(7, Hiza::Sag));
        return true;
    };
}

// Signature blocks side by side: caption, name, title.
struct Imza {
    std::string baslik, ad, gorev;
};
void imzalar(rapor::OgeListesi& c, double y, double genislik, const std::vector<Imza>& v) {
    // The width is shared equally: three blocks over 190 are about 63.3 each.
    const double gen = genislik / static_cast<double>(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double x = gen * static_cast<double>(i);
        c.metin(x, y, gen, 5, v[i].baslik, stil(8, Hiza::Orta, true));
        // The name sits 14 below the caption, leaving room to sign, and the title sits 4.5 below
        // the name.
        c.metin(x, y + 14, gen, 4.5, v[i].ad, stil(8, Hiza::Orta));
        c.metin(x, y + 18.5, gen, 4.5, v[i].gorev, stil(8, Hiza::Orta));
    }
}

std::vector<Imza> ucImza(const ListeKurumu& k) {
    // The three signers of the pharmacy lists, taken from the institution record.
    return {{"Düzenleyen", k.DuzenMemur, k.DuzMemGor},
            {"Gerçekleştirme Yetkilisi", k.TahakMem, k.TahMemGor},
            {"Sayman", k.Sayman, k.SaymanGor}};
}

}  // namespace

ListeKurumu listeKurumuOku(Depo& temel, const std::string& kurumKlasoru) {
    // satir is kept alive while the fields are read, because c refers into it.
    const auto satir = kurumSatiriniAc(temel, kurumKlasoru);
    const Imlec& c = *satir;
    ListeKurumu k;
    k.DaireAdi = c.metin("DaireAdi");
    k.BirimKodu = c.metin("BirimKodu");
    k.DuzenMemur = c.metin("DuzenMemur");
    k.DuzMemGor = c.metin("DuzMemGor");
    k.TahakMem = c.metin("TahakMem");
    k.TahMemGor = c.metin("TahMemGor");
    k.Sayman = c.metin("Sayman");
    k.SaymanGor = c.metin("SaymanGor");
    return k;
}

// ---- pharmacy payment lists ----

std::vector<EczaneOdemeSatiri> eczaneOdemeSatirlari(Depo& veri, const SaglikDonemi& donem) {
    std::vector<EczaneOdemeSatiri> v;
    // Without the lines table there is nothing to list.
    if (!veri.varMi(kIlacKesintiDosyasi)) return v;
    SqlParametreleri p;
    const std::string kosul = donemKosulu(veri, kIlacKesintiDosyasi, donem, p);
    // Grouped on every pharmacy column, so a pharmacy whose lines carry differing bank details
    // yields one row per variant. Rows are ordered by tax number in Turkish collation, then by
    // pharmacy number.
    const SorguSonucu r = veri.sorgu(
        "SELECT SUM( IlacTutari ) Toplam, EEczaneNo     , EEczVergiNo , EEczaneAdi,  "
        "EEczaciAdi, EEczBanSubKodu, EEczBanHesNo, EBankaAdi    FROM \"IlacKesLs.DB\" I " +
            (kosul.empty() ? std::string() : "WHERE " + kosul + " ") +
            "GROUP "
            "BY     EEczaneNo , EEczVergiNo   , EEczaneAdi  , EEczaciAdi,  EEczBanSubKodu, "
            "EEczBanHesNo, EBankaAdi   ORDER BY  EEczVergiNo COLLATE TR, EEczaneNo",
        p);
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        EczaneOdemeSatiri s;
        s.Toplam = r.deger(i, "Toplam").sayi();
        s.EEczaneNo = r.deger(i, "EEczaneNo").tamsayi();
        s.EEczVergiNo = r.deger(i, "EEczVergiNo").metin();
        s.EEczaneAdi = r.deger(i, "EEczaneAdi").metin();
        s.EEczaciAdi = r.deger(i, "EEczaciAdi").metin();
        s.EEczBanSubKodu = r.deger(i, "EEczBanSubKodu").metin();
        s.EEczBanHesNo = r.deger(i, "EEczBanHesNo").metin();
        s.EBankaAdi = r.deger(i, "EBankaAdi").metin();
        v.push_back(std::move(s));
    }
    return v;
}

namespace {
// Nothing to list: a document without pages, which the screens and the command line report
// as such instead of printing a page that holds only a dash for its total.
rapor::Belge bosListe(const rapor::BaskiAyarlari& b) {
    rapor::Belge belge;
    belge.baski = b;
    return belge;
}
}  // namespace

rapor::Belge EczaneOdemeListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                EczaneListesiTuru tur, int kopya, int olcek) {
    donemDenetle(ay, yil);
    // Ek 2-D adds bank branch and account columns and prints the period as "MM / YYYY"; Ek 2
    // prints the month's name.
    const bool banka = tur == EczaneListesiTuru::Ek2D;
    const auto satirlar =
        std::make_shared<std::vector<EczaneOdemeSatiri>>(eczaneOdemeSatirlari(veri, {ay, yil}));
    const std::string donem = banka ? ikiHaneliDonem(ay, yil) : donemMetni(ay, yil);

    std::vector<Sutun> sutunlar;
    // Both column sets add up to 190: 24 + 36 + 38 + 20 + 26 + 20 + 26 and 30 + 50 + 55 + 25 + 30.
    if (banka)
        sutunlar = {{"VERGİ  KİMLİK NO", 24, Hiza::Orta},
                    {"ECZACININ  ADI   SOYADI", 36, Hiza::Sol},
                    {"ECZANENİN  ADI", 38, Hiza::Sol},
                    {"BANKA ŞUBE  KODU", 20, Hiza::Orta},
                    {"BANKA HESAP NO", 26, Hiza::Orta},
                    {"DÖNEMİ", 20, Hiza::Orta},
                    {"TUTARI", 26, Hiza::Sag}};
    else
        sutunlar = {{"VERGİ  KİMLİK NO", 30, Hiza::Orta},
                    {"ECZACININ  ADI   SOYADI", 50, Hiza::Sol},
                    {"ECZANENİN  ADI", 55, Hiza::Sol},
                    {"DÖNEMİ", 25, Hiza::Orta},
                    {"TUTARI", 30, Hiza::Sag}};
    const auto tablo = std::make_shared<Tablo>(sutunlar);
    // The amount is the last column in both layouts; the summary merges every column before it for
    // the caption.
    const std::size_t tutarSutunu = tablo->sayi() - 1;

    rapor::BaskiAyarlari b;
    b.belgeAdi = banka ? "Eczane Ödeme Listesi ( Ek 2 - D)" : "Eczane Ödeme Listesi ( Ek 2 )";
    // Checked before a Rapor is made, so an empty month yields bosListe's page-less document.
    if (satirlar->empty()) return bosListe(b);
    rapor::Rapor r(dikey(), b);
    auto& bas = r.baslik(20);
    bas.metin(0, 0, 190, 7,
              "ECZANELERE  YAPILACAK  %20  KATILIM  PAYI  ÖDEMELERİNE  İLİŞKİN  LİSTE",
              stil(10, Hiza::Orta, true));
    bas.metin(0, 10, 14, 5, "Daire ", stil(8, Hiza::Sol, true));
    bas.metin(14, 10, 176, 5, ": " + kurum.DaireAdi, stil(8));
    tablo->baslik(r.sutunBasligi(kBaslikYuk));

    // i starts at -1 because veriVarMi increments first: the first call moves to row 0, and the
    // call after the last row returns false.
    long i = -1;
    double toplam = 0;
    // i, toplam, satirlar and tablo are captured by reference, so the report has to be built by
    // r.olustur within this function, as it is below.
    r.veriVarMi = [&] { return ++i < static_cast<long>(satirlar->size()); };
    auto& d = r.detay(kSatirYuk);
    // Draws row i. In Ek 2-D the bank cells come between the pharmacy name and the period,
    // matching the column order above.
    d.oncesinde = [&, banka](BantCizimi& c, const RaporDurumu&) {
        const auto& s = (*satirlar)[static_cast<std::size_t>(i)];
        std::size_t k = 0;
        tablo->hucre(c, k++, s.EEczVergiNo);
        tablo->hucre(c, k++, s.EEczaciAdi);
        tablo->hucre(c, k++, s.EEczaneAdi);
        if (banka) {
            tablo->hucre(c, k++, s.EEczBanSubKodu);
            tablo->hucre(c, k++, s.EEczBanHesNo);
        }
        tablo->hucre(c, k++, donem);
        tablo->hucre(c, k++, tutar(s.Toplam));
        return true;
    };
    d.sonrasinda = [&](const RaporDurumu&) {
        // The total grows after each detail band, so the summary shows the sum of every row drawn:
        // rows of 100.00 and 25.50 give 125.50.
        toplam += (*satirlar)[static_cast<std::size_t>(i)].Toplam;
    };
    r.ozet(40).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        tablo->birlesik(c, 0, tutarSutunu - 1, "T  O  P  L  A  M ", Hiza::Sag, true);
        tablo->hucre(c, tutarSutunu, tutar(toplam), true);
        // The signature blocks start 12 below the top of the summary, under the total row.
        imzalar(c, 12, tablo->genislik(), ucImza(kurum));
        return true;
    };
    sayfaNumarasi(r);
    rapor::Belge belge = r.olustur();
    belge.baskiAyarla(kopya, olcek);
    return belge;
}

// ---- personal lists ----

std::vector<KisiKesintiSatiri> kisiKesintiSatirlari(Depo& veri, KisiListesiSirasi sira,
                                                   const SaglikDonemi& donem) {
    std::vector<KisiKesintiSatiri> v;
    if (!veri.varMi(kIlacKesintiDosyasi)) return v;
    // Text columns sort in Turkish order (Ç after C); the key columns break ties.
    const char* siralama = nullptr;
    switch (sira) {
        case KisiListesiSirasi::Eczane:
            // Within one tax number, rows follow EPersonelNo, then the pharmacy and person keys.
            siralama = "ORDER BY   EEczVergiNo COLLATE TR  , EPersonelNo, EEczaneNo, EPerKodu";
            break;
        case KisiListesiSirasi::Isim:
            siralama =
                "ORDER BY   EAdi COLLATE TR, ESoyAdi COLLATE TR , EEczVergiNo COLLATE TR, "
                "EEczaneNo, EPerKodu";
            break;
        case KisiListesiSirasi::Soyad:
            siralama =
                "ORDER BY   ESoyAdi COLLATE TR, EAdi COLLATE TR , EEczVergiNo COLLATE TR, "
                "EEczaneNo, EPerKodu";
            break;
    }
    SqlParametreleri p;
    const std::string kosul = donemKosulu(veri, kIlacKesintiDosyasi, donem, p);
    // One row per pharmacy and person combination, summing its medicine amounts.
    const SorguSonucu r = veri.sorgu(
        std::string("SELECT SUM( IlacTutari ) Toplam, EEczaneNo     , EEczVergiNo , EEczaneAdi,  "
                    "EEczaciAdi,  EEczBanSubKodu, EEczBanHesNo, EBankaAdi ,  ESoyAdi   ,  EAdi    "
                    "      , EVergiKimNo , EPersonelNo, EPerKodu     FROM \"IlacKesLs.DB\" I  ") +
            (kosul.empty() ? std::string() : "WHERE " + kosul + " ") +
        std::string("GROUP BY     EEczaneNo ,  EEczVergiNo   , EEczaneAdi  , EEczaciAdi, "
                    "EEczBanSubKodu, EEczBanHesNo, EBankaAdi   , ESoyAdi, EAdi, EVergiKimNo, "
                    "EPersonelNo , EPerKodu    ") +
            siralama,
        p);
    // Run key: the first sort column of the chosen order, that is tax number, first name or
    // surname.
    std::string onceki;
    int grup = 0;
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        KisiKesintiSatiri s;
        s.Toplam = r.deger(i, "Toplam").sayi();
        s.EEczaneNo = r.deger(i, "EEczaneNo").tamsayi();
        s.EEczVergiNo = r.deger(i, "EEczVergiNo").metin();
        s.EEczaneAdi = r.deger(i, "EEczaneAdi").metin();
        s.EEczaciAdi = r.deger(i, "EEczaciAdi").metin();
        s.EEczBanSubKodu = r.deger(i, "EEczBanSubKodu").metin();
        s.EEczBanHesNo = r.deger(i, "EEczBanHesNo").metin();
        s.EBankaAdi = r.deger(i, "EBankaAdi").metin();
        s.ESoyAdi = r.deger(i, "ESoyAdi").metin();
        s.EAdi = r.deger(i, "EAdi").metin();
        s.EVergiKimNo = r.deger(i, "EVergiKimNo").metin();
        s.EPersonelNo = r.deger(i, "EPersonelNo").tamsayi();
        s.EPerKodu = r.deger(i, "EPerKodu").tamsayi();
        const std::string& anahtar = sira == KisiListesiSirasi::Eczane ? s.EEczVergiNo
                                     : sira == KisiListesiSirasi::Isim ? s.EAdi
                                                                       : s.ESoyAdi;
        // Only the first row of each run of equal keys gets a number; the others keep 0 and print
        // blank, so surnames A, A, B give 1, 0, 2. The i == 0 test still numbers the first row
        // when its key is empty and so equals the initial onceki.
        if (i == 0 || anahtar != onceki) s.siraNo = ++grup;
        onceki = anahtar;
        v.push_back(std::move(s));
    }
    return v;
}

rapor::Belge KisiKesintiListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                KisiListesiSirasi sira, int kopya, int olcek) {
    donemDenetle(ay, yil);
    const auto satirlar =
        std::make_shared<std::vector<KisiKesintiSatiri>>(kisiKesintiSatirlari(veri, sira, {ay, yil}));
    // Identity and personnel numbers as the personnel rows hold them now.
    std::map<int64_t, std::pair<std::string, std::string>> kisiler;
    // The personnel table, named by the year, is needed only when there are rows, so an empty
    // month does not require it.
    if (!satirlar->empty()) {
        const std::string per = PersonelDosyaAdi(yil);
        if (!veri.varMi(per)) throw Hata("\"" + per + "\" personel tablosu bulunamadı.");
        const SorguSonucu p =
            veri.sorgu("SELECT PerKodu, TcKimNo, PersonelNo FROM \"" + per + "\" P");
        for (std::size_t i = 0; i < p.satirlar.size(); ++i)
            kisiler[p.deger(i, "PerKodu").tamsayi()] = {p.deger(i, "TcKimNo").metin(),
                                                        p.deger(i, "PersonelNo").metin()};
    }
    const std::string donem = ikiHaneliDonem(ay, yil);
    const char* altBaslik = sira == KisiListesiSirasi::Eczane ? "(  Eczane  Sıralı  Liste  )"
                            : sira == KisiListesiSirasi::Isim
                                ? "(  Personel İsim  Sıralı  Liste  )"
                                : "(  Personel Soyad Sıralı  Liste  )";
    const auto tablo =
        std::make_shared<Tablo>(std::vector<Sutun>{{"Sıra NO", 12, Hiza::Orta},
                                                   {" T.C.KimlikNO", 24, Hiza::Orta},
                                                   {"Personel NO  ", 16, Hiza::Orta},
                                                   {" PERSONELİN  ADI   SOYADI", 40, Hiza::Sol},
                                                   {"ECZANENİN  ADI", 40, Hiza::Sol},
                                                   {"ECZANE  VERGİ NO", 22, Hiza::Orta},
                                                   {"DÖNEMİ", 16, Hiza::Orta},
                                                   {"TUTARI", 20, Hiza::Sag}});

    rapor::BaskiAyarlari b;
    b.belgeAdi = sira == KisiListesiSirasi::Eczane ? "Eczane Sıralı Kesinti Listesi"
                 : sira == KisiListesiSirasi::Isim ? "Personel İsim  Sıralı Kesinti Listesi"
                                                   : "Personel SoyAd  Sıralı Kesinti Listesi";
    if (satirlar->empty()) return bosListe(b);
    rapor::Rapor r(dikey(), b);
    auto& bas = r.baslik(24);
    bas.metin(0, 0, 190, 7,
              "PERSONELİN  ECZANELERE  YAPACAĞI  %20  KATILIM  PAYI  ÖDEMELERİNE  İLİŞKİN  LİSTE",
              stil(10, Hiza::Orta, true));
    bas.metin(0, 7, 190, 5, altBaslik, stil(8, Hiza::Orta, true));
    bas.metin(0, 14, 14, 5, "Daire ", stil(8, Hiza::Sol, true));
    bas.metin(14, 14, 176, 5, ": " + kurum.DaireAdi, stil(8));
    tablo->baslik(r.sutunBasligi(kBaslikYuk));

    long i = -1;
    double toplam = 0;
    r.veriVarMi = [&] { return ++i < static_cast<long>(satirlar->size()); };
    auto& d = r.detay(kSatirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const auto& s = (*satirlar)[static_cast<std::size_t>(i)];
        const auto it = kisiler.find(s.EPerKodu);
        tablo->hucre(c, 0, s.siraNo > 0 ? std::to_string(s.siraNo) : "");
        // A line whose PerKodu is no longer among the personnel rows prints blank identity and
        // personnel numbers, while the name still comes from the line.
        tablo->hucre(c, 1, it != kisiler.end() ? it->second.first : "");
        tablo->hucre(c, 2, it != kisiler.end() ? it->second.second : "");
        tablo->hucre(c, 3, s.EAdi + " " + s.ESoyAdi);
        tablo->hucre(c, 4, s.EEczaneAdi);
        tablo->hucre(c, 5, s.EEczVergiNo);
        tablo->hucre(c, 6, donem);
        tablo->hucre(c, 7, tutar(s.Toplam));
        return true;
    };
    d.sonrasinda = [&](const RaporDurumu&) {
        toplam += (*satirlar)[static_cast<std::size_t>(i)].Toplam;
    };
    r.ozet(40).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Columns 0..6 hold the TOPLAM caption and column 7 the sum.
        tablo->birlesik(c, 0, 6, "T  O  P  L  A  M ", Hiza::Sag, true);
        tablo->hucre(c, 7, tutar(toplam), true);
        imzalar(c, 12, tablo->genislik(), ucImza(kurum));
        return true;
    };
    sayfaNumarasi(r);
    rapor::Belge belge = r.olustur();
    belge.baskiAyarla(kopya, olcek);
    return belge;
}

// ---- co-payment lists ----

rapor::Belge KatilimPayiListesi(Depo& veri, const ListeKurumu& kurum, int ay, int yil,
                                KatilimListesiTuru tur, int kopya, int olcek) {
    donemDenetle(ay, yil);
    const bool eczane = tur == KatilimListesiTuru::Eczane;
    auto satirlar = std::make_shared<std::vector<MuayeneSatiri>>();
    if (veri.varMi(kMuayeneDosyasi)) {
        SqlParametreleri p;
        // Lines with a KatilimPayi of 0 or less are left out by the query itself.
        const std::string kosul = donemKosulu(veri, kMuayeneDosyasi, {ay, yil}, p);
        const SorguSonucu q = veri.sorgu(
            "SELECT Adi, SoyAdi, TCKimlikNO, MuOldKurum, TedaviOlan, KatilimPayi, HastaneNo, "
            "HastaneAdi\nFROM \"MuKatPay.DB\" M\n\nWHERE KatilimPayi>0 " +
                (kosul.empty() ? std::string() : "AND " + kosul + " ") +
                "ORDER BY SoyAdi COLLATE TR, Adi COLLATE TR, TedaviOlan",
            p);
        for (std::size_t i = 0; i < q.satirlar.size(); ++i) {
            std::string kurumAdi = q.deger(i, "MuOldKurum").metin();
            while (!kurumAdi.empty() && kurumAdi.back() == ' ') kurumAdi.pop_back();
            // Pharmacy lines go only to the Eczane list, and every other kind only to the
            // examination list.
            if ((kurumAdi == kEczaneKurumu) != eczane) continue;
            MuayeneSatiri s;
            s.Adi = q.deger(i, "Adi").metin();
            s.SoyAdi = q.deger(i, "SoyAdi").metin();
            s.TCKimlikNO = q.deger(i, "TCKimlikNO").metin();
            s.MuOldKurum = kurumAdi;
            s.TedaviOlan = static_cast<int>(q.deger(i, "TedaviOlan").tamsayi());
            s.KatilimPayi = q.deger(i, "KatilimPayi").sayi();
            satirlar->push_back(std::move(s));
        }
    }
    const auto tablo =
        std::make_shared<Tablo>(std::vector<Sutun>{{"SıraNO", 15, Hiza::Orta},
                                                   {"TC KİMLİK NO", 35, Hiza::Orta},
                                                   {" ADI ", 45, Hiza::Sol},
                                                   {" SOYADI ", 45, Hiza::Sol},
                                                   {" TEDAVİ OLAN ", 25, Hiza::Orta},
                                                   {" KATILIM PAYI ", 25, Hiza::Sag}});

    rapor::BaskiAyarlari b;
    b.belgeAdi = eczane ? "Eczane Katılım Payı Listesi" : "Muayene Katılım Payı Listesi";
    if (satirlar->empty()) return bosListe(b);
    rapor::Rapor r(dikey(), b);
    auto& bas = r.baslik(27);
    bas.metin(0, 0, 190, 7,
              std::string(eczane ? "ECZANE" : "MUAYENE") + " KATILIM PAYI KESİNTİ LİSTESİ",
              stil(11, Hiza::Orta, true));
    bas.metin(0, 9, 38, 5, " Harcama Birimi Kodu ", stil(8, Hiza::Sol, true));
    bas.metin(38, 9, 152, 5, ": " + kurum.BirimKodu, stil(8));
    bas.metin(0, 14, 38, 5, " Harcama Birimi Adı", stil(8, Hiza::Sol, true));
    bas.metin(38, 14, 152, 5, ": " + kurum.DaireAdi, stil(8));
    bas.metin(0, 19, 190, 5, donemMetni(ay, yil), stil(8, Hiza::Sag, true));
    // The caption band is 6 taller: first a box across all columns with the personnel caption,
    // then the column captions drawn from y 6.
    auto& sb = r.sutunBasligi(kBaslikYuk + 6);
    sb.kutu(0, 0, tablo->genislik(), 6);
    sb.metin(0, 0, tablo->genislik(), 6, "MEMURUN / ASKERİ PERSONELİN", stil(8, Hiza::Orta, true));
    tablo->baslik(sb, 6);

    long i = -1;
    long basilan = 0;
    r.veriVarMi = [&] { return ++i < static_cast<long>(satirlar->size()); };
    auto& d = r.detay(kSatirYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        const auto& s = (*satirlar)[static_cast<std::size_t>(i)];
        // Numbers count the rows printed, starting at 1, since basilan grows only after each band.
        const long no = basilan + 1;
        // Every second printed line on light grey.
        if (no % 2 == 0) c.dolgu(0, 0, tablo->genislik(), kSatirYuk, rapor::Renk{240, 240, 240});
        tablo->hucre(c, 0, std::to_string(no));
        tablo->hucre(c, 1, s.TCKimlikNO);
        tablo->hucre(c, 2, s.Adi);
        tablo->hucre(c, 3, s.SoyAdi);
        // The treated code is printed as a number; the legend in the summary explains it.
        tablo->hucre(c, 4, std::to_string(s.TedaviOlan));
        tablo->hucre(c, 5, tutar(s.KatilimPayi));
        return true;
    };
    d.sonrasinda = [&](const RaporDurumu&) { ++basilan; };
    r.ozet(36).oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Two empty blocks push the only signer into the right third, and that signer is filled
        // from TahakMem and TahMemGor.
        imzalar(c, 4, tablo->genislik(),
                {{"", "", ""}, {"", "", ""}, {"Düzenleyen", kurum.TahakMem, kurum.TahMemGor}});
        MetinStili not_ = stil(7.5);
        not_.kaydir = true;
        // The legend sits at y 28 in the 36-high summary, below the signer's title line at 4 +
        // 18.5.
        c.metin(0, 28, tablo->genislik(), 8,
                "Tedavi Olan Sütununda : 1 Kendisini, 2 Eşini, 3 Çocuklarını, 4 Annesini, 5 "
                "Babasını, 6 Diğer Yakınlarını ifade etmektedir.",
                not_);
        return true;
    };
    sayfaNumarasi(r);
    rapor::Belge belge = r.olustur();
    belge.baskiAyarla(kopya, olcek);
    return belge;
}

}  // namespace qx
