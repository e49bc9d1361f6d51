/*
 * Builds, once, the catalogue of settings screens: six AyarEkrani values, each holding groups of
 * AyarAlani column names with captions and notes, laid out as caption lists or as row-by-column
 * tables. The lookups walk this catalogue in menu order, so the first screen and group that hold a
 * column name win. AyarAlaniAdi turns a column name into the caption a clerk sees, building
 * table-cell names from the group, row and column captions. The payroll-type list and two small
 * rules keyed on the payroll code sit beside the catalogue.
 */
#include "settings/AyarAlanlari.h"

#include "store/TabloTanimi.h"

namespace qx {

namespace {

// Infixes of bracket column names by bracket index 0..5; tablo and its callers pass n of at most
// 6, the length of this array.
const char* const kSira[] = {"Bir", "Iki", "Ucu", "Dor", "Bes", "Alt"};
// Captions of the twelve month columns of the monthly coefficient table, in the same order as
// KatS1..KatS12 and YanO1..YanO12.
const char* const kAyAdlari[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                 "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Shorthand for a field; table cells leave the caption and note empty so that AyarAlaniAdi builds
// their names from the group.
AyarAlani a(std::string ad, std::string baslik = {}, std::string aciklama = {}) {
    return {std::move(ad), std::move(baslik), std::move(aciklama)};
}

// Row captions "1. Dilim" up to "n. Dilim" for bracket tables.
std::vector<std::string> dilimler(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(std::to_string(i) + ". Dilim");
    return v;
}

// "GelVer", {"Lim", "Oran"}, 4 -> GelVerBirLim, GelVerBirOran, GelVerIkiLim, ...
std::vector<AyarAlani> tablo(const std::string& on, std::initializer_list<const char*> sonlar,
                             int n) {
    // Fields come bracket by bracket, with the suffixes in the given order inside each bracket.
    // This matches a table group's row-major layout when the group has as many column captions as
    // there are suffixes.
    std::vector<AyarAlani> v;
    for (int i = 0; i < n; ++i)
        for (const char* s : sonlar) v.push_back(a(on + kSira[i] + s));
    return v;
}

// Builds the six screens in menu order; called only once, from AyarEkranlari.
std::vector<AyarEkrani> ekranlar() {
    std::vector<AyarEkrani> v;

    // Coefficients.
    {
        AyarEkrani e{AyarEkraniTuru::KatSayi, "katsayi", "   Katsayılar...", {}};
        e.gruplar.push_back({"Maaş Katsayıları",
                             {},
                             {},
                             2,
                             {a("KatSayi", "Maaş  Katsayısı"),
                              a("EskiKatSayi", "Önceki Ay Maaş  Katsayısı"),
                              a("YanOdemeKatS", "Yan Ödeme Katsayısı"),
                              a("TabanAyKatS", "Taban Aylık Katsayısı"),
                              a("TabanAyGos", "Taban Aylık Göstergesi"),
                              a("KidemAyGos", "Kıdem Aylık Göstergesi"),
                              a("AileYarGost", "Aile Yardımı Göstergesi"),
                              a("CocukYarGos", "Çocuk Yardımı Göstergesi"),
                              a("MaxCocukSay", "Ücret Ödenen Çocuk Sayısı"),
                              a("IkGorOraniA", "İkinci Görev Oranı  (A)"),
                              a("IkGorOraniB", "İkinci Görev Oranı  (B)"),
                              a("EnYukMemGos", "En Yüksek Devlet Memuru Göstergesi"),
                              a("EnYukMemAyl", "En Yüksek Devlet Memuru Aylığı"),
                              a("BuAyinGunSayisi", "Bu Ayın Gün Sayısı"),
                              a("FarkaEsGunSay", "Farka Esas Gün Sayısı")}});
        // Rows are the salary and side-payment coefficients; the columns, added below, are the
        // twelve months. All twelve KatS fields come first, then all twelve YanO fields, so row 0
        // is KatS1..KatS12 and row 1 is YanO1..YanO12.
        AyarGrubu aylik{"Aylık Katsayılar", {}, {"Maaş  Katsayısı", "Yan Ödeme Katsayısı"}, 1, {}};
        for (const char* ay : kAyAdlari) aylik.sutunlar.push_back(ay);
        for (int i = 1; i <= 12; ++i) aylik.alanlar.push_back(a("KatS" + std::to_string(i)));
        for (int i = 1; i <= 12; ++i) aylik.alanlar.push_back(a("YanO" + std::to_string(i)));
        e.gruplar.push_back(std::move(aylik));
        e.gruplar.push_back({"Ek Ders Göstergeleri",
                             {},
                             {},
                             2,
                             {a("GunduzEkDerGos", "Gündüz Ek Ders Göstergesi"),
                              a("GeceEkDerGos", "Gece Ek Ders Göstergesi")}});
        // Three columns by six brackets, filled as EmKesBirLim, EmKesBirOran, EmKesBirTut, then
        // the Iki fields, so EmKesIkiOran is the cell at row 1, column 1.
        e.gruplar.push_back({"Tazminattan Kesilen Emekli Keseneği Oranları",
                             {"Ek Gösterge Sınırı", "Oran  %", "Tutar"},
                             dilimler(6),
                             1,
                             tablo("EmKes", {"Lim", "Oran", "Tut"}, 6)});
        // The notes show the formulas that AyarKaydi::birakildi uses to recompute Ikramiye and the
        // three EY amounts when KatSayi, EnYukMemGos, EnYukMemAyl or SozUcreti is left.
        e.gruplar.push_back(
            {"Sözleşmeli Personel",
             {},
             {},
             1,
             {a("SozUcreti", "Sözleşme Ücreti", "Bakanlar Kurulunca Belirlenmektedir."),
              a("Ikramiye", "İkramiye", "Sözleşme Ücretinin %50 si"),
              a("OzelHizTazEY", "Özel Hizmet Tazminatı", "9500 x KatSayı x %345"),
              a("MakamTazEY", "Makam Tazminatı", "7500 (15000/2) x KatSayı"),
              a("FazCalUcrEY", "Fazla Çalışma Ücreti", "9500 x KatSayı x %35")}});
        v.push_back(std::move(e));
    }

    // Taxes, deduction rates and lodging compensation.
    {
        AyarEkrani e{AyarEkraniTuru::Vergi, "vergi",
                     "   Gelir, Damga ve Vergi İade  ve  Kesinti   Oranları...,  Kira "
                     "Tazminatları...",
                     {}};
        // Four income tax brackets, each with a limit and a rate; AyarKaydi::denetle requires the
        // limits to rise.
        e.gruplar.push_back({"Bu Yılın  Gelir Vergisi  Oranları",
                             {"Matrah Sınırı", "Oran  %"},
                             dilimler(4),
                             1,
                             tablo("GelVer", {"Lim", "Oran"}, 4)});
        // The cells are the VerIad Lim and Tut fields, shown under the Sınır and Oran columns.
        e.gruplar.push_back({"Özel Gider İndirimi  İçin Oranlar",
                             {"Sınır", "Oran  %"},
                             dilimler(4),
                             1,
                             tablo("VerIad", {"Lim", "Tut"}, 4)});
        e.gruplar.push_back({"Damga Vergisi  Oranları",
                             {},
                             {},
                             1,
                             {a("MaasBorDamVer", "Maaş Bordrosu  (Binde)"),
                              a("EkDersDamVer", "Ek Ders Bordrosu  (Binde)"),
                              a("VerIadDamVer", "Vergi İadesi  (Binde)")}});
        e.gruplar.push_back({"Sakatlık İndirimi ( Vergiden Muaftır )",
                             {},
                             {},
                             1,
                             {a("OzelIndirim", "Özel İndirim"),
                              a("BirDerSakInd", "1. Derece Sakatlık İndirimi"),
                              a("IkiDerSakInd", "2. Derece Sakatlık İndirimi"),
                              a("UcuDerSakInd", "3. Derece Sakatlık İndirimi")}});
        // Lodging compensation brackets, limit then amount; these limits are also checked as
        // rising.
        e.gruplar.push_back({"Kira Tazminatı Tutarları",
                             {"Sınır", "Tutar"},
                             dilimler(4),
                             1,
                             tablo("KiraTaz", {"Lim", "Tut"}, 4)});
        // Laid out as two caption-box columns. The İlksan caption here is fixed, while
        // IlksanBasligi gives the caption for a particular payroll type.
        e.gruplar.push_back({"Kesinti Oranları",
                             {},
                             {},
                             2,
                             {a("KenKesEmKesYuz", "Kendi Emekli Keseneği  %"),
                              a("IlkGirEmKesYuzB", "İlk Giriş Keseneği (Kişi)  %"),
                              a("DevVerEmKesYuz", "Devlet Emekli Keseneği  %"),
                              a("IlkGirEmKesYuzA", "İlk Giriş Keseneği (Devlet)  %"),
                              a("IlksanKesYuz", "İlksan Kesintisi  %"),
                              a("RaporKesYuz", "Rapor Kesintisi  %"),
                              a("MutemedKesYuz", "Mutemet Kesintisi  %")}});
        v.push_back(std::move(e));
    }

    // Institution and signatories. The two first signatories carry the captions the
    // printed documents give them.
    {
        AyarEkrani e{AyarEkraniTuru::Onay, "onay", "   Bordro  Onay  Bilgileri", {}};
        e.gruplar.push_back({"Kurum Bilgileri",
                             {},
                             {},
                             1,
                             {a("BirimKodu", "Harcama Birimi Kodu"),
                              a("DaireAdi", "Dairenin Adı"),
                              a("BankaAdi", "Bankanın Adı"),
                              a("Ili", "İli"),
                              a("Ilcesi", "İlçesi")}});
        // Two columns, name then duty, by six signatories: each row pairs a name field with its
        // duty field, e.g. TahakMem and TahMemGor form the Gerçekleştirme Yetkilisi row.
        e.gruplar.push_back({"İmza Yetkilileri",
                             {"Adı Soyadı", "Görevi"},
                             {"Düzenleyen", "Gerçekleştirme Yetkilisi", "Harcama Yetkilisi",
                              "Personel  Birim Yetkilisi", "Mali Kontrol Yetkilisi",
                              "Muhasebe Yetkilisi"},
                             1,
                             {a("DuzenMemur"), a("DuzMemGor"), a("TahakMem"), a("TahMemGor"),
                              a("ItaAmiri"), a("ItaAmirGor"), a("PerBirYet"), a("PerBirYetGor"),
                              a("ButDaireBas"), a("ButDaireBasGor"), a("Sayman"),
                              a("SaymanGor")}});
        // A single row of four code cells, KurKodu1..KurKodu4 under the columns 1..4.
        e.gruplar.push_back({"Bağlı Olduğu Kurum ve Saymanlık",
                             {"1", "2", "3", "4"},
                             {"Bağ.Old.Kurumun Kodu"},
                             1,
                             {a("KurKodu1"), a("KurKodu2"), a("KurKodu3"), a("KurKodu4")}});
        // A caption-list group with no title; its fields have their own captions, so AyarAlaniAdi
        // never uses the empty group title.
        e.gruplar.push_back({"",
                             {},
                             {},
                             1,
                             {a("KurumAdi", "Kurumun Adı"), a("SaymanlikKodu", "Saymanlık Kodu"),
                              a("SaymanlikAdi", "Saymanlık Adı")}});
        v.push_back(std::move(e));
    }

    // Unions A..I.
    {
        // Nine rows A..I of four cells each (name, account number, rate and the gross-salary
        // choice), giving columns such as SendikaAdiC or SenKesTuruC.
        AyarEkrani e{AyarEkraniTuru::Sendika, "sendika", "   Sendikalar...", {}};
        AyarGrubu g{"Sendikalar",
                    {"Sendikasının Adı", "Hesap Numarası", "Kesinti  Oranı", "Brüt Maaştan Kes"},
                    {},
                    1,
                    {}};
        for (char h = 'A'; h <= 'I'; ++h) {
            const std::string s(1, h);
            g.satirlar.push_back(s);
            for (const char* on : {"SendikaAdi", "SenHesNo", "SenKesOr", "SenKesTuru"})
                g.alanlar.push_back(a(on + s));
        }
        e.gruplar.push_back(std::move(g));
        v.push_back(std::move(e));
    }

    // Other settings. The payroll type and the password are handled by the screen itself.
    {
        // BordroTuru is a text field whose allowed codes come from BordroTurleri; AyarKaydi::yaz
        // rejects any other code.
        AyarEkrani e{AyarEkraniTuru::Diger, "diger", "   Diğer Program Ayarları...", {}};
        e.gruplar.push_back({"Bordro Türü", {}, {}, 1, {a("BordroTuru", "Bordro Türü")}});
        e.gruplar.push_back({"Program Ayarları",
                             {},
                             {},
                             1,
                             {a("KidemTerYap", "Kıdem     Terfisini Otomatik Yap"),
                              a("KademeTerYap", "Kademe Terfisini Otomatik Yap"),
                              a("OtomatikArtisYap", "%100 Artışları Otomatik Hesapla"),
                              a("KesintileriGos", "Kesintileri Banka Listesinde Göster"),
                              a("SifreSor", "Programa Her Girişte Şifre Sor"),
                              a("BankaSayisi", "Maaş Alınan  Banka Sayısı ")}});
        v.push_back(std::move(e));
    }

    // Salary banks.
    {
        AyarEkrani e{AyarEkraniTuru::Banka, "banka", "   Maaş Alınan Bankalar...", {}};
        // One column of six rows A..F, holding the fields BankaA..BankaF; AyarKaydi keeps
        // BankaSayisi within 0..6.
        AyarGrubu g{"Maaş Alınan Bankalar", {"Bankasının Adı"}, {}, 1, {}};
        for (char h = 'A'; h <= 'F'; ++h) {
            g.satirlar.push_back(std::string(1, h));
            g.alanlar.push_back(a(std::string("Banka") + h));
        }
        e.gruplar.push_back(std::move(g));
        v.push_back(std::move(e));
    }
    return v;
}

}  // namespace

// Built on the first call through a function-local static and kept for the program's life, so the
// references and pointers the lookups return stay valid.
const std::vector<AyarEkrani>& AyarEkranlari() {
    static const std::vector<AyarEkrani> v = ekranlar();
    return v;
}

// Every enumerator has a screen, so the front() fallback only answers values outside the
// enumeration.
const AyarEkrani& AyarEkraniBul(AyarEkraniTuru tur) {
    for (const auto& e : AyarEkranlari())
        if (e.tur == tur) return e;
    return AyarEkranlari().front();
}

// Looks a screen up by its command-line key with adEsitMi; returns nullptr for an unknown key.
const AyarEkrani* AyarEkraniBul(std::string_view anahtar) {
    for (const auto& e : AyarEkranlari())
        if (adEsitMi(e.anahtar, anahtar)) return &e;
    return nullptr;
}

// The first field in screen, group and field order whose name matches wins. ekran is written only
// on a match, so on a nullptr result the caller's pointer is left as it was.
const AyarAlani* AyarAlaniBul(std::string_view ad, const AyarEkrani** ekran) {
    for (const auto& e : AyarEkranlari())
        for (const auto& g : e.gruplar)
            for (const auto& f : g.alanlar)
                if (adEsitMi(f.ad, ad)) {
                    if (ekran) *ekran = &e;
                    return &f;
                }
    return nullptr;
}

std::string AyarAlaniAdi(std::string_view ad) {
    for (const auto& e : AyarEkranlari())
        for (const auto& g : e.gruplar)
            for (std::size_t i = 0; i < g.alanlar.size(); ++i) {
                const AyarAlani& f = g.alanlar[i];
                if (!adEsitMi(f.ad, ad)) continue;
                // A field with its own caption is named by that caption alone, without the column
                // name.
                if (!f.baslik.empty()) return f.baslik;
                // Table cells are named as group / row / column; an untitled group adds no prefix.
                std::string s = g.baslik.empty() ? std::string() : g.baslik + " / ";
                if (!g.sutunlar.empty()) {
                    // Index i maps row-major: for EmKesIkiOran, i = 4 in a three-column group
                    // gives row 4 / 3 = 1 ("2. Dilim") and column 4 % 3 = 1 ("Oran  %"). The
                    // result is "Tazminattan Kesilen Emekli Keseneği Oranları / 2. Dilim / Oran  %
                    // (EmKesIkiOran)".
                    const std::size_t satir = i / g.sutunlar.size(), sutun = i % g.sutunlar.size();
                    if (satir < g.satirlar.size()) s += g.satirlar[satir] + " / ";
                    s += g.sutunlar[sutun];
                }
                // The stored column name follows in parentheses.
                return s + " (" + f.ad + ")";
            }
    // A name on no screen comes back unchanged, so error messages still show it.
    return std::string(ad);
}

// Codes in button order; only OR has gorunur false. AyarKaydi::yaz accepts every code listed here,
// hidden or not.
const std::vector<BordroTuruSecenegi>& BordroTurleri() {
    static const std::vector<BordroTuruSecenegi> v = {
        {"ME", "&Milli    Eğitim   Bordrosu ( İlkÖğr.) ", true},
        {"MH", "&Milli    Eğitim   Bordrosu (  Lise   )", true},
        {"HH", "&Hastane              Bordrosu", true},
        {"DH", "Müftülük            &Bordrosu", true},
        {"AD", "A&dliye                 Bordrosu", true},
        {"DI", "Diğer &Kurumlar Bordrosu", true},
        {"OR", "Orman İşletme Müdürlükleri Bordr.", false},
    };
    return v;
}

// Returns true for every other string, including an empty or unknown code.
bool FazlaMesaiBordrosuSunulurMu(std::string_view bordroTuru) {
    return bordroTuru != "ME" && bordroTuru != "MH";
}

// Only HH gets the surety caption; every other code, known or not, gets the İlksan caption.
std::string IlksanBasligi(std::string_view bordroTuru) {
    return bordroTuru == "HH" ? "Kefalet Kesintisi  %" : "İlksan Kesintisi  %";
}

}  // namespace qx
