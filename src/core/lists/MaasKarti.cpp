/*
 * Builds the monthly pay card document. For each selected person it runs the payroll calculation
 * and writes the calculated fields back to the person's row. It turns the result into seventeen
 * four-cell columns, draws one card per person, and adds one row per person to an export table.
 * maasKartiBasliklari fixes the captions from the parameters and year, and maasKartiSutunlari
 * fills the cells from a MaasSonucu. In maasKarti, the report's data callback advances the cursor
 * and recomputes. The band callbacks then read the shared columns, name, message and cursor row
 * that the data callback left behind.
 */
#include "lists/MaasKarti.h"

#include "engine/GuncelHukuk.h"
#include "engine/Hesapla.h"
#include "engine/PersonelGirdisi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"
#include "payroll/BordroMetinleri.h"
#include "payroll/MaasGosterimi.h"
#include "records/IstisnaKaydi.h"
#include "report/model/Rapor.h"
#include "settings/Parametreler.h"
#include "shell/Donem.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

using LD = long double;
using rapor::BantCizimi;
using rapor::Hiza;
using rapor::MetinStili;
using rapor::RaporDurumu;

// Uses the list style but sets the smallest point size to 3.5, so long amounts can still be placed
// in the narrow card cells.
MetinStili stil(double punto, Hiza hiza = Hiza::Sol, bool kalin = false) {
    MetinStili s = listeStili(punto, hiza, kalin);
    s.enKucukPunto = 3.5;
    return s;
}

// Adds the parts in long double and converts to double once, so a cell made of several amounts is
// rounded only at the end.
double topla(std::initializer_list<double> v) {
    LD t = 0;
    for (double x : v) t += x;
    return static_cast<double>(t);
}

// Only a trimmed SakatDer whose first character is '1', '2' or '3' yields text; for example "2"
// gives "2.Derece Özrlü". Any other value, including an empty one, gives an empty string, which
// leaves the cell blank.
std::string sakatMetni(const Satir& per) {
    const std::string s = liste::kirp(per.metin("SakatDer"));
    if (!s.empty() && (s[0] == '1' || s[0] == '2' || s[0] == '3'))
        return std::string(1, s[0]) + ".Derece Özrlü";
    return {};
}

// Layout (A4 landscape, mm from the left margin and the card's top).
constexpr double kGen = 277;
// Width of the identity block on the left. The remaining 233 mm is split evenly among the 17 value
// columns, about 13.7 mm each.
constexpr double kKimlikGen = 44;
// Height of one value line; each card has four of them.
constexpr double kSatir = 3;
constexpr double kUstYuk = 9;                 // coefficients, institution, period
// That is 11.4 mm: four caption lines of 2.7 mm plus 0.6 mm.
constexpr double kBaslikYuk = 4 * 2.7 + 0.6;  // the four caption lines
// The total is 9 + 11.4 + 12 + 4 = 36.4 mm: header, captions, four value lines and a 4 mm strip
// for the italic message line.
constexpr double kKartYuk = kUstYuk + kBaslikYuk + 4 * kSatir + 4;

}  // namespace

// Captions depend only on the parameters and the year, never on a person, so every card of one run
// has the same caption set. The export table relies on this.
std::vector<KartSutunu> maasKartiBasliklari(const Parametreler& p, int yil) {
    const std::string devlet = "%" + SayiBicimle("", p.DevVerEmKesYuz) + " Emekli";
    const std::string kendi = "%" + SayiBicimle("", p.KenKesEmKesYuz) + " Emekli";
    // The count of 17 matches the caption table. The drawing code relies on column 0 holding
    // degree and indicator texts, 9 the entitlement total and 16 the deduction total and net pay.
    std::vector<KartSutunu> v(17);
    const std::array<std::array<std::string, 4>, 17> b = {{
        {"Emek.Dr/Ka", "Maaş Dr/Ka", "Gösterge", "EkGösterge"},
        {"Taban Aylık", "Gösterge Tt", "EkGösterge", "Kıdem Aylık"},
        {"Emk.Taz.%", "2.GörevÜcr", "", "Kıd.Yılı/Puanı"},
        {devlet, "Giriş Aidatı", "%100 Artış", ""},
        {"Yan Ödeme", "Yabancı Dil", "Ek Ödeme", ""},
        {"Özel Hiz.Tazm", "Tayin Bedeli", "Yargı Tazm.1", "Yargı Tazm.2"},
        {"Eğitim Tazm.", "EK Tazminat", "Temsil Tazmin", "Mahsubu"},
        {"Makam Tazm", "Fazla Mes.Üc", "Görev Tazm.", "Mahsubu"},
        {"Aile Yardı.", "ÇocukYard.", "Medeni Hali", ""},
        {"HAKEDİŞ", "TOPLAMI", "", "Asg.Geç.İnd"},
        {"Matrah Top", "Ver.Es.Tut.", "Özel Sigort", "2513 Kes."},
        {"Lojman Kir", "Gelir Vergis", "Damga Verg", ""},
        {devlet, kendi, "Aske.Borcu", "Para Cezası"},
        {"SagSigPir(Dev)", "SagSigPir(Ken)", "", ""},
        {"%100Artış", "İcra", "Kefalet", "Nafaka"},
        {"Sendika", "İlksan", "İlaç Kesin", "Kişi Borcu"},
        {"MuayKatPayı", "Kesinti Top", "  N E T   MAAŞI", ""},
    }};
    for (std::size_t i = 0; i < b.size(); ++i) v[i].baslik = b[i];
    const std::string tur = liste::kirp(p.BordroTuru);
    if (tur == "AD") {
        v[5].baslik[0] = "Adalet Hz.Tz";
        v[6].baslik[0] = "Hakim Tazm.";
        v[7].baslik[0] = "Yük.Yar.Tzm";
    } else {
        // Outside "AD" the two judicial compensation captions and the lower two of column 6 are
        // hidden. An empty caption also keeps that cell out of the export table.
        v[5].baslik[2] = v[5].baslik[3] = v[6].baslik[2] = v[6].baslik[3] = "";
        if (tur == "DI") v[6].baslik[0] = "Mül.İd.A.Tzm";
        if (tur == "DH") v[6].baslik[0] = "Din Hiz.Tazm";
    }
    // The 2513 caption is kept only for the "DI" payroll type.
    if (tur != "DI") v[10].baslik[3] = "";
    // The minimum-wage exemption check comes second, so its caption wins whenever both conditions
    // hold.
    if (yil < 2008) v[9].baslik[3] = "Vergi İadesi";
    if (AsgUcretIstisnasiVar(yil)) v[9].baslik[3] = "GV İstisnası";
    // Marks the cells that carry text: rate, seniority, entry-fee note, report days, the two "-"
    // cells, marital status and disability. The export writes these as text instead of amounts.
    for (auto [k, i] : std::initializer_list<std::pair<int, int>>{
             {2, 0}, {2, 3}, {3, 3}, {4, 3}, {6, 3}, {7, 3}, {8, 2}, {11, 3}})
        v[static_cast<std::size_t>(k)].hucre[static_cast<std::size_t>(i)].sayiMi = false;
    return v;
}

// Starts from the captions and writes one person's values. Amount cells keep both the formatted
// text and the raw value; text cells store a zero amount with sayiMi false.
std::vector<KartSutunu> maasKartiSutunlari(const MaasSonucu& s, const Satir& r,
                                           const Parametreler& p, int yil) {
    std::vector<KartSutunu> v = maasKartiBasliklari(p, yil);
    const std::string& f = p.ParaFormati;
    auto tutar = [&](int k, int sat, double x, bool kesinti = false) {
        v[static_cast<std::size_t>(k)].hucre[static_cast<std::size_t>(sat)] = {TutarYaz(f, "-", x),
                                                                               x, kesinti};
    };
    auto metin = [&](int k, int sat, std::string m) {
        v[static_cast<std::size_t>(k)].hucre[static_cast<std::size_t>(sat)] = {std::move(m), 0,
                                                                               false, false};
    };
    // Joins two integer fields as "degree - step"; for example 3 and 2 give "3 - 2".
    auto dk = [&](const char* der, const char* kad) {
        return std::to_string(r.tamsayi(der)) + " - " + std::to_string(r.tamsayi(kad));
    };
    // The acquired degree-step is shown only when its indicator differs from the salary indicator;
    // otherwise the top cell stays empty.
    if (r.sayi("MaGosterge") != r.sayi("MuGosterge")) metin(0, 0, dk("MuDerece", "MuKademe"));
    metin(0, 1, dk("MaDerece", "MaKademe"));
    metin(0, 2, SayiBicimle("", r.sayi("MaGosterge")));
    if (r.sayi("MaEkGosterge") != 0) metin(0, 3, SayiBicimle("", r.sayi("MaEkGosterge")));
    tutar(1, 0, s.TabanAylik);
    tutar(1, 1, s.GostergeAylik);
    tutar(1, 2, s.EkGostergeAylik);
    tutar(1, 3, s.KidemAylik);
    metin(2, 0, TutarYaz("% ##", "-", s.EmekliTazminatOrani));
    tutar(2, 1, s.IkinciGorev);
    // Seniority as years and points, where points are years times KidemAyGos. For example, 12
    // years with a factor of 20 gives 12 years and 240 points.
    metin(2, 3,
          SayiBicimle("#0 Y", s.KidemYili) + "-" +
              SayiBicimle("##0P", static_cast<double>(LD(s.KidemYili) * p.KidemAyGos)));
    // The state's pension share with its premium, as the payroll shows it.
    tutar(3, 0, topla({s.EmKesDevlet, s.EmPrDev11}));
    tutar(3, 1, s.GirisAidatiDevlet);
    tutar(3, 2, topla({s.Artis, s.RontgenPr5}));
    // Filled only when IlkGiris starts with 'E'.
    if (ilkHarf(r.metin("IlkGiris")) == 'E')
        metin(3, 3, "% " + SayiBicimle("", p.IlkGirEmKesYuzA) + "Gir.Aid.");
    tutar(4, 0, s.YanOdeme);
    tutar(4, 1, s.YabanciDil);
    tutar(4, 2, s.EkOdeme);
    // Written only when the calculation reports report days; otherwise the cell stays blank.
    if (s.RaporGunu > 0) metin(4, 3, SayiBicimle("0", s.RaporGunu) + "G.RapKesildi");
    // One cell holds the sum of two compensations; the captions chosen by payroll type name which
    // one applies.
    tutar(5, 0, topla({s.OzelHizTaz, s.AdaletTaz}));
    tutar(5, 1, s.TayinBedeli);
    tutar(5, 2, s.YargiTaz1);
    tutar(5, 3, s.YargiTaz2);
    tutar(6, 0, topla({s.EgitimTaz, s.HakimTaz}));
    tutar(6, 1, s.EkTazminat);
    tutar(6, 2, s.TemsilTaz);
    metin(6, 3, "-");
    tutar(7, 0, s.YukYarTaz);
    tutar(7, 1, s.FazlaMesai);
    tutar(7, 2, s.GorevTaz);
    metin(7, 3, "-");
    tutar(8, 0, s.AileYardimi);
    tutar(8, 1, s.CocukYardimi);
    metin(8, 2,
          liste::kirp(r.metin("MedeniHali")) + " - " + std::to_string(r.tamsayi("CocukSay")) + "Ç");
    tutar(9, 1, s.HakEdisTop);
    // Picks the value that matches the caption maasKartiBasliklari chose for this cell in the same
    // year.
    tutar(9, 3, AsgUcretIstisnasiVar(yil) ? s.GelirVergisiIstisnasi : s.BuAyIade);
    tutar(10, 0, s.OncekiMatrah);
    tutar(10, 1, s.BuAyMatrah);
    tutar(10, 2, s.OzelSigorta);
    tutar(10, 3, s.BesKesintisi, true);
    tutar(11, 0, s.LojmanKirasi, true);
    tutar(11, 1, s.GelirVergisi, true);
    tutar(11, 2, s.DamgaVer, true);
    metin(11, 3, sakatMetni(r));
    // The pension deduction cells add the entry fee and the premium to each share.
    tutar(12, 0, topla({s.EmKesDevlet, s.GirisAidatiDevlet, s.EmPrDev11}), true);
    tutar(12, 1, topla({s.EmKesKendi, s.GirisAidatiKendi, s.EmPrKen9}), true);
    tutar(12, 2, s.AskerBorcu, true);
    tutar(12, 3, s.ParaCezasi, true);
    tutar(13, 0, topla({s.SagPrDev75, s.SagPrDev12}), true);
    tutar(13, 1, s.SagPrKen5, true);
    tutar(14, 0, topla({s.Artis, s.Artis, s.RontgenPr5}), true);
    tutar(14, 1, s.Icra, true);
    tutar(14, 2, s.Kefalet, true);
    tutar(14, 3, s.Nafaka, true);
    tutar(15, 0, s.SendikaAidati, true);
    tutar(15, 1, topla({s.Ilksan, s.IlksanIkrazi}), true);
    tutar(15, 2, s.IlacKesTop, true);
    // The loan instalment is a personal debt too; the card has no cell of its own for it.
    tutar(15, 3, topla({s.KisiBorcu, s.KisiBorcuFaizi, s.Ikraz}), true);
    tutar(16, 0, s.MuaKatPayTop, true);
    // The total cells are written directly with a trailing space and the kesinti flag false. As a
    // result, KesintiTop and the net are not themselves counted among the deductions.
    v[16].hucre[1] = {TutarYaz(f, "-", s.KesintiTop) + " ", s.KesintiTop, false};
    v[16].hucre[2] = {TutarYaz(f, "-", s.NetMaas) + " ", s.NetMaas, false};
    return v;
}

// Validates the month, selects the people, and wires up the report callbacks that compute and draw
// one card per person.
rapor::Belge maasKarti(const ListeBaglami& b) {
    // Months outside 1..12 are rejected before any data is opened.
    if (b.ay < 1 || b.ay > 12) throw Hata("Liste ayı 1 ile 12 arasında olmalıdır.");
    const std::string dosya = liste::personelTablosu(b.veri, b.yil);
    const std::string odenen = "(GeciciKod < 9999) And (Durum= 'E*' )";
    // A single person code wins and keeps only paid persons. Otherwise seciliPersonel takes those
    // whose TerfiOzeti starts with J. Otherwise the given filter is used, or the default list
    // filter when it is empty.
    std::string filtre = b.personelFiltresi.empty() ? std::string(kPersonelListeFiltresi) : b.personelFiltresi;
    if (b.kisi > 0)
        filtre = odenen + " And PerKodu =" + std::to_string(b.kisi);
    else if (b.seciliPersonel)
        filtre = odenen + " And TerfiOzeti = 'J*' ";
    // Rows are ordered by SiraNo, then PerKodu, so the cards follow list order.
    Imlec per(b.veri, dosya, filtre, "SiraNo, PerKodu");
    Hesapla motor(b.p);
    // Prepares the engine once for the period, before any person is calculated.
    gosterimMotoruHazirla(motor, b.ay, b.yil);
    // As the payroll does: the salary takes only the minimum-wage exemption the month's
    // other payments (extra lessons, duty, ...) left, or the card's net is not the net paid.
    const auto digerIstisnalar = AsgUcretIstisnasiVar(b.yil)
                                     ? AyinDigerIstisnalari(b.veri, b.yil, b.ay, IstisnaOdemesi::Maas)
                                     : std::unordered_map<int64_t, IstisnaTutari>{};
    rapor::BaskiAyarlari baski;
    baski.belgeAdi = "Maaş Kartı " + liste::donemMetni(b.ay, b.yil);
    rapor::Rapor r(rapor::SayfaDuzeni{rapor::KagitBoyu::A4, rapor::Yon::Yatay}, baski);
    rapor::Tablo tb;
    tb.baslik = "AYLIK MAAŞ BORDROSU";
    tb.altBaslik = "Maaş Kartı";
    tb.donem = liste::donemMetni(b.ay, b.yil);
    std::vector<KartSutunu> sutunlar;
    std::string ad, mesaj;
    bool ilk = true;
    // Called by the runner before each detail band. It returns false once the cursor is exhausted.
    // For each person it recomputes, saves the write-backs, and refreshes sutunlar, ad and mesaj
    // for the band callbacks that follow.
    r.veriVarMi = [&] {
        // The ilk flag makes the first call use per.ilk() and every later call per.sonraki().
        if (!(ilk ? per.ilk() : per.sonraki())) return false;
        ilk = false;
        // The row keeps what the calculation writes back, as the payroll would leave it;
        // nothing goes to the totals or the deduction history.
        const auto diger = digerIstisnalar.find(per.tamsayi("PerKodu"));
        // A person with no entry in the exemption map gets an empty IstisnaTutari.
        const GeriYazilanlar& geri = motor.MaasHesapla(
            per, diger == digerIstisnalar.end() ? IstisnaTutari{} : diger->second);
        // The row is put into edit mode before the write-backs and saved after them. The
        // transaction opened below commits the saves.
        per.duzenle();
        for (const auto& [alan, x] : geri.liste()) per.yaz(alan, Deger(x));
        per.kaydet();
        sutunlar = maasKartiSutunlari(motor.Sonuc, per, b.p, b.yil);
        ad = liste::kirp(per.metin("Adi")) + " " + liste::kirp(per.metin("SoyAdi"));
        mesaj = bordroMesajSatiri(per, motor.Sonuc);
        const std::string sakat = sakatMetni(per);
        // When the message starts with the disability text already shown in column 11, that prefix
        // is dropped together with up to three following characters. If nothing longer follows,
        // only the prefix goes.
        if (!sakat.empty() && mesaj.rfind(sakat, 0) == 0)
            mesaj.erase(0, mesaj.size() > sakat.size() + 3 ? sakat.size() + 3 : sakat.size());
        return true;
    };
    const double sutunGen = (kGen - kKimlikGen) / 17.0;
    // Each card is one detail band of fixed height kKartYuk.
    auto& d = r.detay(kKartYuk);
    d.oncesinde = [&](BantCizimi& c, const RaporDurumu&) {
        // Header: coefficients, institution, period.
        c.dolgu(0, 0, kGen, kUstYuk - 1, rapor::Renk{235, 235, 235});
        c.metin(0, 0, kGen, 4, "A Y L I K     M A A Ş     B O R D R O S U",
                stil(9, Hiza::Orta, true));
        c.metin(2, 0, 18, 4, "Daire", stil(6.5, Hiza::Sol, true));
        c.metin(12, 0, 80, 4, ": " + b.p.DaireAdi, stil(6.5));
        c.metin(205, 0, 30, 4, "Bordro Ay ve Yılı", stil(6.5, Hiza::Sol, true));
        c.metin(230, 0, 47, 4, ": " + liste::donemMetni(b.ay, b.yil), stil(6.5));
        const std::pair<const char*, double> katsayilar[] = {
            {"   Taban Aylık Katsayısı", b.p.TabanAyKatS},
            {"   Temel Aylık Katsayısı", b.p.KatSayi},
            {"   Yan Ödeme  Katsayısı", b.p.YanOdemeKatS}};
        // Places the three coefficient pairs 66 mm apart, each with a 34 mm label and a 26 mm
        // value.
        double x = 0;
        for (const auto& [etiket, deger] : katsayilar) {
            c.metin(x, 4, 34, 4, etiket, stil(6));
            c.metin(x + 34, 4, 26, 4, ": " + TutarYaz("#0.0000000", "-", deger), stil(6));
            x += 66;
        }
        // Captions
        const double by = kUstYuk;
        c.dolgu(0, by, kGen, kBaslikYuk, rapor::Renk{220, 220, 220});
        // The frame covers the captions and the four value lines plus 0.6 mm, leaving the message
        // strip outside it.
        c.kutu(0, by, kGen, kBaslikYuk + 4 * kSatir + 0.6, 0.25);
        c.cizgi(0, by + kBaslikYuk, kGen, by + kBaslikYuk, 0.15);
        const char* kimlik[] = {"  ADI  ve  SOYADI", "Görevi", "İlksanNo / Personel No",
                                "TC.Kimlik NO"};
        for (int i = 0; i < 4; ++i)
            c.metin(0.5, by + 0.3 + i * 2.7, kKimlikGen - 1, 2.7, kimlik[i],
                    stil(5.5, Hiza::Sol, true));
        // Draws one separator per column; empty captions are skipped, so hidden captions leave a
        // blank slot.
        for (std::size_t k = 0; k < sutunlar.size(); ++k) {
            const double sx = kKimlikGen + static_cast<double>(k) * sutunGen;
            c.cizgi(sx, by, sx, by + kBaslikYuk + 4 * kSatir + 0.6, 0.1);
            for (std::size_t i = 0; i < 4; ++i)
                if (!sutunlar[k].baslik[i].empty())
                    c.metin(sx, by + 0.3 + static_cast<double>(i) * 2.7, sutunGen, 2.7,
                            sutunlar[k].baslik[i], stil(5, Hiza::Orta, true));
        }
        // Values
        const double vy = by + kBaslikYuk + 0.3;
        c.metin(0.5, vy, kKimlikGen - 1, kSatir, ad, stil(adPuntosu(ad), Hiza::Sol, true));
        c.metin(0.5, vy + kSatir, kKimlikGen - 1, kSatir, liste::kirp(per.metin("Gorevi")),
                stil(6));
        // Shares the third line: the İlksan number on the left half and the personnel number
        // right-aligned on the right half.
        c.metin(0.5, vy + 2 * kSatir, kKimlikGen / 2, kSatir, liste::kirp(per.metin("IlksanNo")),
                stil(6));
        c.metin(kKimlikGen / 2, vy + 2 * kSatir, kKimlikGen / 2 - 0.5, kSatir,
                liste::kirp(per.metin("PersonelNo")), stil(6, Hiza::Sag));
        c.metin(0.5, vy + 3 * kSatir, kKimlikGen - 1, kSatir, liste::kirp(per.metin("TcKimNo")),
                stil(6));
        for (std::size_t k = 0; k < sutunlar.size(); ++k) {
            const double sx = kKimlikGen + static_cast<double>(k) * sutunGen;
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string& m = sutunlar[k].hucre[i].metin;
                if (m.empty()) continue;
                // Only the net (16,2) and the entitlement total (9,1) are bold. Column 0 is
                // centred and every other column is right-aligned.
                const bool net = k == 16 && i == 2;
                c.metin(sx + 0.3, vy + static_cast<double>(i) * kSatir, sutunGen - 0.8, kSatir, m,
                        stil(6, k == 0 ? Hiza::Orta : Hiza::Sag, net || (k == 9 && i == 1)));
            }
        }
        MetinStili ms = stil(5.5);
        ms.yazi.italik = true;
        c.metin(0.5, vy + 4 * kSatir + 0.4, kGen - 1, 3, mesaj, ms);
        return true;
    };
    // "HAKEDİŞ" above "TOPLAMI" is one caption of one amount: one column of the export.
    constexpr std::size_t kHakEdis = 9;
    // A cell is exported only when its caption is shown. The HAKEDİŞ cell is skipped because its
    // caption is folded into the TOPLAMI column.
    auto disaAktarilir = [&](std::size_t k, std::size_t i) {
        return !sutunlar[k].baslik[i].empty() && !(k == kHakEdis && i == 0);
    };
    // Runs after each card. The first time, it builds the export columns from that card's
    // captions, which matches every later row because captions do not vary by person.
    d.sonrasinda = [&](const RaporDurumu&) {
        if (tb.sutunlar.empty()) {
            tb.sutunlar.push_back({"Adı Soyadı", rapor::SutunTuru::Metin, false});
            tb.sutunlar.push_back({"Personel No", rapor::SutunTuru::Metin, false});
            // Column 0 (degree, step, indicators) is left out of the export; both loops start at
            // 1, which keeps header and row cells aligned.
            for (std::size_t k = 1; k < sutunlar.size(); ++k)
                for (std::size_t i = 0; i < 4; ++i)
                    if (disaAktarilir(k, i)) {
                        const bool sayi = sutunlar[k].hucre[i].sayiMi;
                        std::string baslik = liste::kirp(sutunlar[k].baslik[i]);
                        // Produces "HAKEDİŞ TOPLAMI" as a single export heading.
                        if (k == kHakEdis && i == 1)
                            baslik = liste::kirp(sutunlar[k].baslik[0]) + " " + baslik;
                        tb.sutunlar.push_back(
                            {baslik, sayi ? rapor::SutunTuru::Para : rapor::SutunTuru::Metin, sayi});
                    }
        }
        std::vector<rapor::Hucre> h{rapor::Hucre::yazi(ad),
                                    rapor::Hucre::yazi(liste::kirp(per.metin("PersonelNo")))};
        for (std::size_t k = 1; k < sutunlar.size(); ++k)
            for (std::size_t i = 0; i < 4; ++i)
                if (disaAktarilir(k, i)) {
                    const KartHucresi& x = sutunlar[k].hucre[i];
                    // Amount cells export their raw value; text cells export their text.
                    h.push_back(x.sayiMi ? rapor::Hucre::deger(x.tutar)
                                         : rapor::Hucre::yazi(x.metin));
                }
        tb.satirEkle(std::move(h));
    };
    // The transaction covers the whole run. The write-backs are confirmed by onayla only once
    // olustur has returned, so an exception from the run skips the confirmation.
    Depo::Islem islem(b.veri, {dosya});
    rapor::Belge belge = r.olustur();
    islem.onayla();
    // A run that found nobody leaves the one empty page of the runner: no card, no page.
    if (tb.satirlar.empty())
        belge.sayfalar.clear();
    else
        belge.tablolar.push_back(std::move(tb));
    return belge;
}

}  // namespace qx
