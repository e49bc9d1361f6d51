/*
 * Turns one person's row and the institution's row into FORM-1's numbered items and FORM-2's
 * tables, then draws each form as a page of boxes and texts. form1Kalemleri and form2Bilgisi only
 * compute strings, and they number items in the order they are added. form1Sayfasi, form2Sayfasi
 * and izgara place those strings at fixed page coordinates. bilgiFormuBelgesi opens the
 * institution row and walks the selected persons in "SiraNo, PerKodu" order, adding one page per
 * person.
 */
#include "mail/BilgiFormlari.h"

#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "records/KurumSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

constexpr const char* kPara = "###,###,###,##0.00";

// Number text with the "#,##0.##" pattern; para uses kPara and paraVarsa leaves the cell empty for
// zero or a negative amount.
std::string sayi(double x) { return SayiBicimle("#,##0.##", x); }
std::string para(double x) { return SayiBicimle(kPara, x); }
std::string paraVarsa(double x) { return x > 0 ? para(x) : std::string(); }
// A prefix test: rfind from position 0 matches only at the start, so any text beginning with "Var"
// counts as yes.
bool varMi(const Satir& s, const char* alan) { return s.metin(alan).rfind("Var", 0) == 0; }
std::string tarih(const Satir& s, const char* alan) { return s.tarih(alan).noktali(); }

}  // namespace

// Items are numbered by ekle from 1 in call order, so inserting or moving an ekle call renumbers
// every item after it and shifts its cell in form1Sayfasi's 21-row columns. Empty values are items
// the program does not know.
std::vector<FormKalemi> form1Kalemleri(const Satir& per, const Satir& kurum) {
    auto m = [&per](const char* a) { return per.metin(a); };
    auto n = [&per](const char* a) { return sayi(per.sayi(a)); };
    auto s = [&per](const char* a) { return per.sayi(a); };
    std::vector<FormKalemi> k;
    auto ekle = [&k](std::string baslik, std::string deger) {
        k.push_back({static_cast<int>(k.size()) + 1, std::move(baslik), std::move(deger)});
    };
    ekle("Saymanlık Kodu (*)", kurum.metin("SaymanlikKodu"));
    ekle("Daire Kodu (*)", kurum.metin("DaireKodu"));
    ekle("Birim Kodu (*)", kurum.metin("BirimKodu"));
    ekle("İşlem Kodu (*)", "");
    ekle("Adı (*)", m("Adi"));
    ekle("Soyadı (*)", m("SoyAdi"));
    ekle("Cinsiyeti", m("Cinsiyeti"));
    ekle("Medeni Hali", m("MedeniHali"));
    // The child code selects both the text here and the aid count below. Any value other than 1 to
    // 4, including 0, gives "-".
    const int64_t cocuk = per.tamsayi("CocukSay");
    const char* cocukMetni = cocuk == 1   ? "1 - 6 Yaştan Büyük"
                             : cocuk == 2 ? "2   6 Yaştan  ........"
                             : cocuk == 3 ? "1  6 Yaştan Küçük,  1 Büyük"
                             : cocuk == 4 ? "2  6 Yaştan Küçük"
                                          : "-";
    ekle("Çocuk Sayısı", cocukMetni);
    // Traced: a code of 1 gives "1", 2 gives "....", 3 or 4 give "2", and 0 or a negative code
    // gives "-".
    ekle("Yardım Alan Çocuk Sayısı", cocuk == 1 ? "1" : cocuk == 2 ? "...." : cocuk > 2 ? "2" : "-");
    // The official form asks here whether the child allowance is paid (CocukYarVar), and
    // below for the spouse's state, which the spouse allowance (AileYarVar) tells.
    ekle("Çocuklar için Aile Yardımı", varMi(per, "CocukYarVar") ? "ALIYOR" : "--");
    // The codes are checked in order. "1" is used when the spouse allowance starts with "Var".
    // Otherwise "2" is used when the marital state starts with "Ev", and "3" is used in every
    // other case.
    ekle("Eş Durumu", varMi(per, "AileYarVar") ? "1" : m("MedeniHali").rfind("Ev", 0) == 0 ? "2" : "3");
    ekle("Hizmet Sınıfı Kodu", "");
    ekle("Şube Kodu", "");
    ekle("Ünvan / Rütbe Kodu", m("UnvanKodu"));
    ekle("Emekli Sicil No", m("EmSicNo"));
    ekle("Memuriyet Sicil No", m("MebSisNo"));
    ekle("Tasarruf Teşvik No", m("TasSicNo"));
    ekle("Kadro Derecesi", m("Kadrosu"));
    ekle("Ödemeye Esas Derece", m("EsDerece"));
    ekle("Ödemeye Esas Kademe", m("EsKademe"));
    ekle("Emekliliğe Esas Derece", m("EsMuDerece"));
    ekle("Emekliliğe Esas Kademe", m("EsMuKademe"));
    ekle("Askeri Per.Grup Kodu", "");
    ekle("Öd.Esas Ek Göst. Puanı", n("EsEkGosterge"));
    ekle("Em.Esas Ek Göst. Puanı", n("EsMuEkGosterge"));
    ekle("Kıdem Süresi ( Toplam Olarak )", "Ay:        Yıl:  " + m("Kidemi"));
    // The three service-allowance rates are added into one figure. For example, 20 + 0 + 5 prints
    // as 25.
    ekle("Hizmet Tazminat Oranı", sayi(s("OzHizTaz") + s("EgHizTaz") + s("AdHizTaz")));
    ekle("Makam Tazminat Puanı", sayi(s("GorevTaz") + s("YukYarTaz") + s("TemsilTaz")));
    ekle("", "");
    ekle("Yurt Dışı Kodu", "");
    ekle("Öğrenim Durumu", m("Ogrenimi"));
    for (const char* dil : {"Dil Tazminat Düzeyi-İngilizce", "Dil Tazminat Düzeyi-Almanca",
                            "Dil Tazminat Düzeyi-Fransızca", "Dil Tazminat Düzeyi-İtalyanca",
                            "Dil Tazminat Düzeyi-İspanyol.", "Dil Tazminat Düzeyi-Diğer"})
        ekle(dil, "");
    // Printed only for a positive allowance, with "  Puan" appended. Zero leaves the cell empty.
    ekle("Dil Tazminat Tutarı", s("YabDilTaz") > 0 ? n("YabDilTaz") + "  Puan" : "");
    ekle("Denge Tazminat Tutarı", para(s("KiraTaz")));
    const std::string sakat = m("SakatDer");
    // Only "1", "2" or "3" become a degree, as in "2. Derece". Any other text, including empty,
    // leaves the cell empty.
    ekle("Sakatlık Vergi İndirim Katı", sakat == "1" || sakat == "2" || sakat == "3" ? sakat + ". Derece" : "");
    ekle("Tayin Bedeli Kodu", "");
    ekle("Oyak Kesinti Kodu", "");
    ekle("Disiplin Para Ceza Tutarı", para(s("Pcezasi")));
    ekle("Banka ve Şube Kodu", "");
    ekle("Banka Hesap Numarası", m("BankaNo"));
    ekle("T.C.Kimlik No", m("TcKimNo"));
    ekle("Vergi Kimlik No", m("VerKimNo"));
    ekle("Baba Adı", m("BabaAdi"));
    ekle("Personelin Doğum Tarihi", tarih(per, "DogumTar"));
    ekle("Kefalet Aidatı", s("Kefalet") > 0 ? "Kesiliyor" : "Kesilmiyor");
    ekle("Özel Sigorta Primi", s("OzelSigorta") > 0 ? para(s("OzelSigorta")) : "-");
    ekle("Kira Kesintisi", s("LojmanKirasi") > 0 ? para(s("LojmanKirasi")) : "-");
    ekle("Diğer Kira Kesintisi", "");
    ekle("İş Güçlüğü Zammı", n("YanOdTaz"));
    for (const char* b : {"Elem.Tem.Güçlük Zam.Puanı", "İş Riski Zammı Puanı", "Mali Sorumluluk Zammı Puanı"})
        ekle(b, "");
    // This month's report days and the running total are summed. Zero prints "-" rather than "0".
    const double rapor = s("BuAykiRapor") + s("ToplamRapor");
    ekle("Raporlu Gün Sayısı", rapor > 0 ? sayi(rapor) : "-");
    ekle("Memuriyete İlk Başlama Tarihi", tarih(per, "IseGirTar"));
    ekle("Çalıştığı Birimde İşe Baş.Tar.", tarih(per, "BurGorBasTar"));
    ekle("Çalıştığı Birimden Ayr.Tar.", "");
    // The tax base shown is the plain sum of these seven fields. A missing or zero field simply
    // adds nothing.
    double matrah = 0;
    for (const char* a : {"OncekiMat", "DonSerMat", "BuAyVeEsT", "DonSerVeEsT", "FarkVeEsT", "EkDersVeEsT", "DigVeEsT"})
        matrah += s(a);
    ekle("Toplam Vergi Matrahı", para(matrah));
    return k;
}

const std::vector<std::string> kForm2KesintiSutunlari = {
    "1.Kesinti Kodu", "2.Kesinti Toplam Tutarı", "3. Taksit Sayısı", "4. Karşı Saymanlık Kodu",
    "5. Tahahhut Tutarı Sendika Aidatı", "6. İcra D.Kodu Sendika Kodu", "7. İcra Dosya No  Sendika Üye No"};
const std::vector<std::string> kForm2TazminatSutunlari = {
    "1.Tazminat Kodu", "2. Tazminat Puanı / Tutarılam Tutarı", "3. Oran_1", "4. Oran_2 Sayısı",
    "5. İlk 15 Gün", "6. Son 15 Gün"};

// Builds FORM-2's cells as fixed-size rows, because izgara reads cell c of every row for each
// column width. The deduction rows must therefore hold 7 cells and the allowance rows 6.
Form2Bilgisi form2Bilgisi(const Satir& per, const Satir& kurum, const std::string& bordroTuru,
                          const std::string& ayMetni, const std::string& yilMetni) {
    auto s = [&per](const char* a) { return per.sayi(a); };
    Form2Bilgisi f;
    f.saymanlikKodu = kurum.metin("SaymanlikKodu");
    f.kisiNumarasi = per.metin("PersonelNo");

    // Row 1 is the surety's, or İlksan's when there is no surety: each with its own amount.
    std::vector<std::string> bir(7);
    // The surety takes precedence: İlksan's code 151 is used only when there is no surety. The
    // union columns 5 and 7 are filled regardless of which one applies.
    if (s("Kefalet") > 0) {
        bir[0] = "30";
        bir[1] = para(s("Kefalet"));
    } else if (s("IlksanKes") > 0) {
        bir[0] = "151";
        bir[1] = para(s("IlksanKes"));
    }
    bir[4] = paraVarsa(s("SendikaKes"));
    bir[6] = per.metin("SenUyeNo");
    f.kesintiler.push_back(bir);
    struct Kesinti {
        const char* kod;
        const char* alan;
    };
    // Each of the four deductions always adds a row, left blank when its amount is not positive,
    // so row positions stay fixed by code.
    for (const Kesinti k : {Kesinti{"60", "KisiBorcu"}, Kesinti{"70", "AskBorcu"}, Kesinti{"120", "Nafaka"},
                            Kesinti{"140", "Icra"}}) {
        std::vector<std::string> r(7);
        if (s(k.alan) > 0) {
            r[0] = k.kod;
            r[1] = para(s(k.alan));
        }
        f.kesintiler.push_back(r);
    }
    // A sixth blank row for hand entry completes the 6 rows of 7 cells.
    f.kesintiler.push_back(std::vector<std::string>(7));

    struct Tazminat {
        const char* tur;
        const char* alan;
    };
    // A row is filled only when the payroll type equals the row's type and the amount is positive.
    // With "HH", only the TayinBed row can carry code "6", and the three "AD" rows stay blank.
    for (const Tazminat t : {Tazminat{"AD", "YukYarTaz"}, Tazminat{"AD", "YargiTaz1"}, Tazminat{"AD", "TemsilTaz"},
                             Tazminat{"HH", "TayinBed"}}) {
        std::vector<std::string> r(6);
        if (bordroTuru == t.tur && s(t.alan) > 0) {
            r[0] = "6";
            r[1] = sayi(s(t.alan));
        }
        f.tazminatlar.push_back(r);
    }
    // Two blank rows bring the allowance table to 6 rows.
    f.tazminatlar.push_back(std::vector<std::string>(6));
    f.tazminatlar.push_back(std::vector<std::string>(6));

    auto ekle = [&f](std::string b, std::string d) {
        f.terfi.push_back({static_cast<int>(f.terfi.size()) + 1, std::move(b), std::move(d)});
    };
    // Unlike sayi, this prints nothing for zero, so an unset indicator stays empty instead of
    // showing 0.
    auto pozitif = [&s](const char* a) { return s(a) > 0 ? sayi(s(a)) : std::string(); };
    ekle("Hesaplamanın Yapılacağı Zaman  AY:               YIL:", ayMetni + "   " + yilMetni);
    ekle("Ödemeye Esas Terfi Derecesi", per.metin("MaDerece"));
    ekle("Ödemeye Esas Terfi Kademesi", per.metin("MaKademe"));
    ekle("Ödemeye Esas Terfi Ek Göstergesi", pozitif("MaEkGosterge"));
    ekle("Emekli Kes. Esas Terfi Derecesi", per.metin("MuDerece"));
    ekle("Emekli Kes. Esas Terfi Kademesi", per.metin("MuKademe"));
    ekle("Emekli Kes. Esas Terfi Ek Göstergesi", pozitif("MuEkGosterge"));
    ekle("Terfinin Yapıldığı    GÜN:            AY:           YIL:", "");
    ekle("Özel Hizmet Tazminat Oranı", sayi(s("OzHizTaz") + s("EgHizTaz") + s("AdHizTaz")));
    ekle("Makam Tazminat Puanı", pozitif("YukYarTaz"));
    ekle("İş Güçlüğü Zammı Puanı", sayi(s("YanOdTaz")));
    ekle("Elem.Tem.Güç.Zam.Puanı ", "");
    ekle("İş Riski Zammı Puanı", "");
    ekle("Mali Soruml.Tazminat Puanı", "");
    return f;
}

namespace {

using rapor::Hiza;
using rapor::MetinStili;

// Every style here sets sigdir with a smallest point size of 5, so long values are meant to shrink
// rather than overflow their boxes.
MetinStili stil(double punto, bool kalin = false, Hiza hiza = Hiza::Sol) {
    MetinStili m;
    m.yazi.punto = punto;
    m.yazi.kalin = kalin;
    m.hiza = hiza;
    m.sigdir = true;
    m.enKucukPunto = 5;
    return m;
}

void metin(rapor::Sayfa& s, double x, double y, double g, double h, std::string t, const MetinStili& st) {
    s.ogeler.push_back(rapor::MetinOgesi{{x, y, g, h}, std::move(t), st});
}

void kutu(rapor::Sayfa& s, double x, double y, double g, double h, std::optional<rapor::Renk> dolgu = {}) {
    rapor::KutuOgesi k;
    k.alan = {x, y, g, h};
    k.dolgu = dolgu;
    s.ogeler.push_back(k);
}

const rapor::Renk kBaslikZemini{230, 230, 230};

// Item i goes to column i / 21 and row i % 21. Item 22 (i = 21), for example, lands at x = 10 +
// 92.3 = 102.3, y = 30. Three columns end at x = 286.9, the right edge of the header texts.
rapor::Sayfa form1Sayfasi(const Satir& per, const Satir& kurum, const Tarih& bugun) {
    rapor::Sayfa s;
    metin(s, 10, 8, 277, 9, "FORM1", stil(16, true, Hiza::Orta));
    metin(s, 200, 8, 87, 5, "Bu Bilgilerin Girildiği Tarih", stil(8, false, Hiza::Sag));
    metin(s, 200, 13, 87, 5, bugun.noktali(), stil(9, true, Hiza::Sag));
    metin(s, 10, 18, 190, 5, kurum.metin("DaireAdi"), stil(9, true));
    metin(s, 10, 23, 100, 5, per.metin("Adi") + " " + per.metin("SoyAdi"), stil(9));
    // Beside item 1, as on the printed form.
    metin(s, 110, 23, 40, 5, "Kişi Numarası (*) ", stil(8, false, Hiza::Sag));
    metin(s, 150, 23, 50, 5, per.metin("PersonelNo"), stil(9, true));
    const auto k = form1Kalemleri(per, kurum);
    // Changing satirSayisi or satir moves the footnote, which sits at y0 + 21 * 8 + 2 = 200.
    constexpr double y0 = 30, satir = 8, sutunGen = 92.3;
    constexpr int satirSayisi = 21;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const double x = 10 + static_cast<double>(i / satirSayisi) * sutunGen;
        const double y = y0 + static_cast<double>(i % satirSayisi) * satir;
        kutu(s, x, y, 7, satir, kBaslikZemini);
        kutu(s, x + 7, y, 45, satir);
        kutu(s, x + 52, y, sutunGen - 52, satir);
        metin(s, x, y, 7, satir, std::to_string(k[i].no), stil(8, true, Hiza::Orta));
        metin(s, x + 8, y, 43, satir, k[i].baslik, stil(7));
        metin(s, x + 53, y, sutunGen - 54, satir, k[i].deger, stil(8, true));
    }
    metin(s, 10, y0 + satirSayisi * satir + 2, 277, 5, "(*) işaretli bilgilerin doldurulması zorunludur.",
          stil(7));
    return s;
}

// Draws a 12-high header row and then one 7-high row per entry, starting at x = 10. It returns the
// y just below the last row. Every row and the header list must have at least as many cells as
// there are widths.
double izgara(rapor::Sayfa& s, double y, const std::vector<double>& genislik, const std::vector<std::string>& baslik,
              const std::vector<std::vector<std::string>>& satirlar) {
    double x = 10;
    for (std::size_t c = 0; c < genislik.size(); ++c) {
        kutu(s, x, y, genislik[c], 12, kBaslikZemini);
        MetinStili st = stil(7, true, Hiza::Orta);
        // Header texts wrap instead of shrinking, because the column titles are long and the
        // header row is taller.
        st.sigdir = false;
        st.kaydir = true;
        metin(s, x + 0.5, y, genislik[c] - 1, 12, baslik[c], st);
        x += genislik[c];
    }
    y += 12;
    for (const auto& r : satirlar) {
        x = 10;
        for (std::size_t c = 0; c < genislik.size(); ++c) {
            kutu(s, x, y, genislik[c], 7);
            // The first column, the code, is centred. Amounts in the other columns are
            // right-aligned.
            metin(s, x + 1, y, genislik[c] - 2, 7, r[c], stil(8, false, c == 0 ? Hiza::Orta : Hiza::Sag));
            x += genislik[c];
        }
        y += 7;
    }
    return y;
}

// The vertical layout is cumulative. The deduction grid starts at 42 and ends at 42 + 12 + 6 * 7 =
// 96. The allowance grid runs from 108 to 162, and the 14 promotion rows of 8 start at 174 and end
// at 286. Adding a row pushes everything below it down.
rapor::Sayfa form2Sayfasi(const Satir& per, const Satir& kurum, const BilgiFormuSecenekleri& o) {
    const Form2Bilgisi f = form2Bilgisi(per, kurum, o.bordroTuru, o.ayMetni, o.yilMetni);
    rapor::Sayfa s;
    metin(s, 10, 8, 190, 9, "FORM2", stil(16, true, Hiza::Orta));
    metin(s, 10, 20, 35, 6, "Saymanlık Kodu (*)", stil(8));
    kutu(s, 45, 20, 40, 6);
    metin(s, 46, 20, 38, 6, f.saymanlikKodu, stil(9, true));
    metin(s, 100, 20, 35, 6, "Kişi Numarası (*) ", stil(8));
    kutu(s, 135, 20, 40, 6);
    metin(s, 136, 20, 38, 6, f.kisiNumarasi, stil(9, true));
    metin(s, 10, 28, 190, 5, kurum.metin("DaireAdi") + "  —  " + per.metin("Adi") + " " + per.metin("SoyAdi"),
          stil(8));

    double y = 36;
    metin(s, 10, y, 190, 6, "KESİNTİLER", stil(9, true));
    // Both width lists add up to 190, spanning x = 10 to 200 like the titles.
    y = izgara(s, y + 6, {20, 28, 22, 28, 30, 28, 34}, kForm2KesintiSutunlari, f.kesintiler);
    y += 6;
    metin(s, 10, y, 190, 6, "TAZMİNATLAR", stil(9, true));
    y = izgara(s, y + 6, {30, 40, 30, 30, 30, 30}, kForm2TazminatSutunlari, f.tazminatlar);
    y += 6;
    metin(s, 10, y, 190, 6, "TERFİ BİLGİLERİ", stil(9, true));
    y += 6;
    for (const FormKalemi& k : f.terfi) {
        kutu(s, 10, y, 8, 8, kBaslikZemini);
        kutu(s, 18, y, 110, 8);
        kutu(s, 128, y, 72, 8);
        metin(s, 10, y, 8, 8, std::to_string(k.no), stil(8, true, Hiza::Orta));
        metin(s, 19, y, 108, 8, k.baslik, stil(8));
        metin(s, 129, y, 70, 8, k.deger, stil(9, true));
        y += 8;
    }
    return s;
}

}  // namespace

// Form-1 pages are landscape and Form-2 pages portrait. The institution row is read once and
// reused for every page. A filter that selects nobody yields a document with no pages.
rapor::Belge bilgiFormuBelgesi(Depo& bordro, Depo& veri, const BilgiFormuSecenekleri& o) {
    rapor::Belge b;
    b.duzen.boyut = rapor::KagitBoyu::A4;
    b.duzen.yon = o.form == BilgiFormu::Form1 ? rapor::Yon::Yatay : rapor::Yon::Dikey;
    b.baski.belgeAdi = o.form == BilgiFormu::Form1 ? "FORM1" : "FORM2";
    const auto kurum = kurumSatiriniAc(bordro, o.kurumKlasoru);
    // The table's existence is checked before the cursor is opened, so the error names the table
    // and the data folder.
    if (!veri.varMi(o.perTablo))
        throw Hata("\"" + o.perTablo + "\" personel tablosu bulunamadı: " + veri.klasor().string());
    Imlec per(veri, o.perTablo, o.filtre, "SiraNo, PerKodu");
    // The cursor is passed as the person row itself, so each page reads the current record before
    // sonraki advances.
    for (bool var = per.ilk(); var; var = per.sonraki())
        b.sayfalar.push_back(o.form == BilgiFormu::Form1 ? form1Sayfasi(per, *kurum, o.bugun)
                                                         : form2Sayfasi(per, *kurum, o));
    return b;
}

}  // namespace qx
