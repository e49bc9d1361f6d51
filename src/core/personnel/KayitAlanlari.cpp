/*
 * Builds the personnel screen's field table once, keeps the help texts in a map keyed by help
 * number, and works out from both what each payroll type shows. tabloyuKur lists every field in
 * screen order through small builder functions. kayitAlanlari keeps that list in a static, so the
 * pointers that kayitAlani and yerlesim hand out stay valid for the whole run. yerlesim walks the
 * list, drops the fields that the payroll type or the bank count hides, and swaps some captions.
 * yardimMetni and alanYardimi look up a field's help number in the map.
 */
#include "personnel/KayitAlanlari.h"

#include <map>

#include "settings/Parametreler.h"
#include "foundation/HaritaSatir.h"
#include "store/TabloTanimi.h"

namespace qx::personel {

namespace {

using giris::GirisSekli;
// One-letter aliases of the four field kinds, used only by the builders and the table below.
constexpr auto G = AlanCinsi::Giris;
constexpr auto H = AlanCinsi::Harf;
constexpr auto S = AlanCinsi::Salt;
constexpr auto O = AlanCinsi::Onay;

// Shorthands for the table below.
KayitAlani metin(const char* alan, int no, const char* baslik, Grup g, GirisSekli s = GirisSekli::Serbest,
                 const char* kip = nullptr) {
    return {alan, no, baslik, G, s, 0, kip, g};
}
// A number entry box. `ondalik` sets the decimals it is formatted with, and `yanina` places it
// beside the previous field under that field's caption. enAz and enCok both stay 0, so no bounds
// apply and the box takes any number.
KayitAlani sayi(const char* alan, int no, const char* baslik, Grup g, int ondalik = 0, bool yanina = false) {
    KayitAlani a{alan, no, baslik, G, GirisSekli::Sayi, ondalik, nullptr, g};
    a.yanina = yanina;
    return a;
}
// A date entry box: Tarih kind, no decimals, no case mode.
KayitAlani tarih(const char* alan, int no, const char* baslik, Grup g) {
    return {alan, no, baslik, G, GirisSekli::Tarih, 0, nullptr, g};
}
// A one-key field: the stored word comes from the key pressed, so the entry kind stays Serbest and
// is not used.
KayitAlani harf(const char* alan, int no, const char* baslik, Grup g, bool yanina = false) {
    KayitAlani a{alan, no, baslik, H, GirisSekli::Serbest, 0, nullptr, g};
    a.yanina = yanina;
    return a;
}
// A display-only field; the record shows it as a whole number and never writes it from the screen.
KayitAlani salt(const char* alan, int no, const char* baslik, Grup g, bool yanina = false) {
    KayitAlani a{alan, no, baslik, S, GirisSekli::Serbest, 0, nullptr, g};
    a.yanina = yanina;
    return a;
}

// Lists the fields in the order the screen lays them out, group by group. Some fields share a help
// number whose text covers both: 74 for Ogrenimi and GorevYeri, 75 for PersonelNo and EMailAdresi,
// 73 for SenUyeNo and IlksanNo. Help number 0, as for SendikaAidati and KistAyGoHes, finds no text
// because the help map has no key 0.
std::vector<KayitAlani> tabloyuKur() {
    // Two entries are written out in full. KistAyGoHes is written out because no builder makes an
    // Onay field. Kidemi is the only field with bounds: its trailing false, 0, 50 fill yanina,
    // enAz and enCok, and because the two bounds differ, a year outside 0..50 is checked when the
    // box is left. Every entry marked yanina has an empty caption and directly follows the field
    // it sits beside.
    std::vector<KayitAlani> v = {
        // Identity.
        sayi("SiraNo", 1, "Sıra No", Grup::Kimlik),
        metin("Adi", 2, "Adı", Grup::Kimlik, GirisSekli::IlkHarfBuyuk, "K"),
        metin("SoyAdi", 3, "Soyadı", Grup::Kimlik, GirisSekli::BuyukHarf, "B"),
        metin("Gorevi", 4, "Görevi", Grup::Kimlik, GirisSekli::IlkHarfBuyuk, "K"),
        sayi("Kadrosu", 11, "Kadro Derecesi", Grup::Kimlik),
        metin("TcKimNo", 67, "T.C. Kimlik No", Grup::Kimlik),
        metin("VerKimNo", 70, "Vergi Kimlik No", Grup::Kimlik),
        tarih("DogumTar", 71, "Doğum Tarihi", Grup::Kimlik),
        metin("BabaAdi", 72, "Baba Adı", Grup::Kimlik, GirisSekli::IlkHarfBuyuk),
        metin("Ogrenimi", 74, "Öğrenimi", Grup::Kimlik),
        metin("GorevYeri", 74, "Görev Yeri", Grup::Kimlik),
        metin("PersonelNo", 75, "Personel No", Grup::Kimlik),
        metin("EMailAdresi", 75, "E-Posta Adresi", Grup::Kimlik, GirisSekli::KucukHarf),
        // Status and family.
        harf("Durum", 54, "Bu Ay Maaş Alacak", Grup::Durum),
        harf("MedeniHali", 5, "Medeni Hali", Grup::Durum),
        sayi("CocukSay", 6, "Çocuk Sayısı", Grup::Durum),
        harf("AileYarVar", 7, "Aile Yardımı", Grup::Durum),
        harf("CocukYarVar", 8, "Çocuk Yardımı", Grup::Durum),
        harf("SakatDer", 23, "Engellilik Derecesi", Grup::Durum),
        harf("SendikaAdi", 9, "Sendikası", Grup::Durum),
        sayi("SendikaAidati", 0, "Sendika Ödemesi", Grup::Durum, 2),
        metin("SenUyeNo", 73, "Sendika Üye No", Grup::Durum),
        harf("EkDersVar", 55, "Ek Ders", Grup::Durum),
        harf("IlkGiris", 56, "İlk Defa Göreve Giriş", Grup::Durum),
        {"KistAyGoHes", 0, kKistasBasligi, O, GirisSekli::Serbest, 0, nullptr, Grup::Durum},
        // Grade, step and days.
        {"Kidemi", 10, "Kıdem Yılı", G, GirisSekli::Sayi, 0, nullptr, Grup::Derece, false, 0, 50},
        sayi("MaDerece", 12, "Maaş Derecesi", Grup::Derece),
        sayi("MaKademe", 13, "Maaş Kademesi", Grup::Derece),
        salt("MaGosterge", 14, "Maaş Göstergesi", Grup::Derece),
        sayi("MaEkGosterge", 15, "Maaş Ek Göstergesi", Grup::Derece),
        sayi("MuDerece", 16, "Emekli Derecesi", Grup::Derece),
        sayi("MuKademe", 17, "Emekli Kademesi", Grup::Derece),
        salt("MuGosterge", 18, "Emekli Göstergesi", Grup::Derece),
        sayi("MuEkGosterge", 19, "Emekli Ek Göstergesi", Grup::Derece),
        sayi("KidemArt", 24, "Kıdem Artışı Puanı", Grup::Derece),
        sayi("GostergeArt", 25, "Gösterge Artışı Puanı", Grup::Derece),
        sayi("BuAykiRapor", 20, "Bu Ayki Rapor Günü", Grup::Derece),
        sayi("ToplamRapor", 21, "Önceki Rapor Toplamı", Grup::Derece),
        sayi("CalGun", 22, "Çalıştığı Gün", Grup::Derece),
        // Allowances and compensation.
        sayi("YanOdTaz", 26, "Yan Ödeme Puanı", Grup::Odenek),
        sayi("OzHizTaz", 27, "Özel Hizmet Tazminatı % ", Grup::Odenek, 2),
        sayi("EgHizTaz", 28, "Eğitim Öğretim Tazminatı % ", Grup::Odenek, 2),
        sayi("YargiTaz1", 28, "YargıÖdeneği/ Yargı Taz2 % ", Grup::Odenek, 2),
        sayi("YargiTaz2", 29, "", Grup::Odenek, 2, true),
        sayi("KisAyOrani", 28, "Kıst Aylık %  -  Tazminat % ", Grup::Odenek, 2),
        sayi("DalisTazm", 29, "", Grup::Odenek, 2, true),
        sayi("AdHizTaz", 30, "Adalet Hizmetleri Tazminatı % ", Grup::Odenek, 2),
        sayi("HakimTaz", 31, "Mali Sorumluluk  Tazminatı  ", Grup::Odenek, 2),
        sayi("GorevTaz", 32, "Görev Tazminatı Puanı ", Grup::Odenek),
        sayi("TemsilTaz", 33, "Temsil Tazminatı Puanı ", Grup::Odenek),
        sayi("IkinciGorev", 33, "İkinci Görev Ücreti ", Grup::Odenek, 2),
        sayi("YukYarTaz", 34, "Makam Tazminatı Puanı ", Grup::Odenek),
        sayi("KiraTaz", 35, "Kira Tazminatı", Grup::Odenek, 2),
        sayi("YabDilTaz", 36, "Yabancı Dil Tazminatı Puanı", Grup::Odenek),
        sayi("TayinBed", 37, "Tayin Bedeli Puanı", Grup::Odenek),
        sayi("FazlaMesai", 38, "Fazla Mesai Tutarı", Grup::Odenek, 2),
        sayi("OzelSigorta", 39, "Özel Sigorta Tutarı", Grup::Odenek, 2),
        sayi("OhalTaz", 40, "Net Ödeme (OHAL vb.)", Grup::Odenek, 2),
        sayi("OdNemaTut", 401, "Özelleştirme Öncesi Net", Grup::Odenek, 2),
        // Deductions.
        sayi("Icra", 41, "İcra Kesintisi", Grup::Kesinti, 2),
        sayi("IcraKesAyi", 411, "İcra Kesilecek Ay", Grup::Kesinti),
        sayi("KalanIcra", 412, "Kalan İcra Borcu", Grup::Kesinti, 2),
        sayi("AskBorcu", 42, "Askerlik Borcu Kesintisi", Grup::Kesinti, 2),
        sayi("AskBorKesAyi", 421, "Askerlik Borcu Kesilecek Ay", Grup::Kesinti),
        sayi("KalanAskBorcu", 422, "Kalan Askerlik Borcu", Grup::Kesinti, 2),
        sayi("Pcezasi", 43, "Para Cezası", Grup::Kesinti, 2),
        sayi("Nafaka", 44, "Nafaka", Grup::Kesinti, 2),
        sayi("Kefalet", 45, "Kefalet Kesintisi", Grup::Kesinti, 2),
        sayi("GorevTazKes", 46, "Görev Tazm. Düşülen ", Grup::Kesinti, 2),
        sayi("TemTazKes", 47, "Temsil Tazm. Düşülen ", Grup::Kesinti, 2),
        sayi("LojmanKirasi", 48, "Lojman Kirası", Grup::Kesinti, 2),
        harf("IlksanVar", 49, "İlksan ve İlksan İkrazı ", Grup::Kesinti),
        sayi("IlksanIkrazi", 50, "", Grup::Kesinti, 2, true),
        sayi("KisiBorcu", 51, "Şahıs Borcu", Grup::Kesinti, 2),
        sayi("KisiBorcuFaizi", 52, "Şahıs Borcu Faizi", Grup::Kesinti, 2),
        sayi("KaymAdayi", 53, "BES Oranı %  ", Grup::Kesinti, 2),
        // Dates, registry numbers and bank.
        tarih("IseGirTar", 61, "İşe Giriş Tarihi", Grup::Sicil),
        tarih("BurGorBasTar", 60, "Burada Göreve Başlama", Grup::Sicil),
        tarih("KidTerTar", 57, "Kıdem Terfi Tarihi", Grup::Sicil),
        tarih("TerfiTar", 58, "Kademe Terfi Tarihi", Grup::Sicil),
        tarih("MukTerTar", 59, "Mükteseb Terfi Tarihi", Grup::Sicil),
        metin("KurumSicNo", 62, "Kurum Sicil No", Grup::Sicil),
        metin("MebSisNo", 63, "MEB Sistem No", Grup::Sicil),
        metin("EmSicNo", 64, "Emekli Sicil No", Grup::Sicil),
        metin("IlksanNo", 73, "İlksan No", Grup::Sicil),
        sayi("MaKesCezOr1", 68, "Maaş Kesim Cezası Oranı", Grup::Sicil),
        sayi("MaKesCezOr2", 68, "", Grup::Sicil, 0, true),
        sayi("VekilUcrOr1", 69, "Vekil Ücreti Oranı", Grup::Sicil),
        sayi("VekilUcrOr2", 69, "", Grup::Sicil, 0, true),
        harf("BankaAdi", 65, "Maaş Bankası", Grup::Sicil),
        metin("IBanNO", 65, "IBAN", Grup::Sicil, GirisSekli::BuyukHarf),
        metin("IBanNO2", 66, "İkinci IBAN", Grup::Sicil, GirisSekli::BuyukHarf),
    };
    return v;
}

// Help texts by help number, built on first use. The keys match the help numbers in the field
// table; the three-digit keys serve OdNemaTut and the two instalment pairs among the deductions.
// Line breaks are \r, so a text starting with one opens on a new line.
const std::map<int, const char*>& yardimlar() {
    static const std::map<int, const char*> m = {
        {1, "   Sıra No.  Personel listesi ve bordrolar bu numaraya göre sıralanır. Aynı numara birden çok personelde olabilir."},
        {2, "   Personelin Adını yazınız. Kutudan çıkınca ilk harfler büyük yazılır."},
        {3, "   Personelin Soyadını yazınız. Soyadı BÜYÜK harfle saklanır."},
        {4, "   Personelin Görevini (Unvanını) yazınız. Örnek:  Öğretmen,  Memur,  Müdür Yardımcısı"},
        {5, "   Medeni Hali.  E: Evli   B: Bekar   D: Dul   A: Ayrı  harflerinden birine basınız."},
        {6, "   Çocuk yardımı alınacak çocuk sayısını yazınız."},
        {7, "   Aile Yardımı.  V: Var   Y: Yok   E: Eşi Emekli  harflerinden birine basınız.\rYeni personelde  Yok  gelir; eşi çalışmıyorsa  V  harfine basınız."},
        {8, "   Çocuk Yardımı.  V: Var   Y: Yok  harflerinden birine basınız.\rYeni personelde  Yok  gelir; yardım alınacaksa  V  harfine basınız."},
        {9, "   Sendikası.  A .. I  harflerinden sendikanın harfine basınız. Sendika Ayarlarında yazılı sendika adı gelir. Sendikası yoksa boş bırakınız."},
        {10, "   Kıdem Yıl olarak yazılır.  25 Yıldan fazla kıdeme ödeme yapılmaz. Kıdem yılı değiştiğinde  Kıdem Artışı  Ayarlar yapılmışsa otomatik olarak %100 Artışı hesaplanır. "},
        {11, "   Kadro Derecesi.  Bilgi amaçlıdır, hesaplamaya girmez."},
        {12, "   Maaş Derecesi.  1..15  arası bir sayı yazılabilir."},
        {13, "   Maaş Kademesi.  1.. 9  arası bir sayı yazılabilir."},
        {14, "   Maaş Göstergesi.  Derece ve Kademeden gösterge tablosuna göre otomatik bulunur."},
        {15, "   Maaş Ek Göstergesi.  Kadrosuna ait ek gösterge rakamını yazınız."},
        {16, "   Emekli Keseneğine Esas Derece.  Emekli kesenekleri bu derece ve kademeye göre hesaplanır."},
        {17, "   Emekli Keseneğine Esas Kademe.  1.. 9  arası bir sayı yazılabilir. Emekli kesenekleri bu kademeye göre hesaplanır."},
        {18, "   Emekli Keseneğine Esas Gösterge.  Emekli derece ve kademesinden otomatik bulunur."},
        {19, "   Emekli Keseneğine Esas Ek Gösterge.  Emekli kesenekleri bu ek göstergeye göre hesaplanır."},
        {20, "   Bu ay kullandığı Rapor gün sayısını yazınız."},
        {21, "\rOcak Ayından Maaş yapılacak aya kadar kullanılmış Rapor Toplamını yazınız.NOT:  Bu Ay kullandığı Rapor Toplama dahil edilmeyecektir."},
        {22, "Tam Maaş alacaksa  30  yazılı olmalıdır.\rKıstelyevm Maaş alacaksa Kaç günlük olduğunu yazınız.\rBir sonraki ay buradaki rakam  Otomatik olarak 30  yapılacak ve düzeltilecektir."},
        {23, "   Engellilik Derecesi.  1, 2, 3  rakamlarından birine, engeli yoksa  Y  harfine basınız."},
        {24, "   Kıdem Artışı Puanı.  Kıdem yılı artınca otomatik hesaplanır; elle de düzeltebilirsiniz."},
        {25, "   Gösterge Artışı Puanı.  Emekli derece ve kademesi yükselince otomatik hesaplanır; elle de düzeltebilirsiniz."},
        {26, "   Yan Ödeme (İş Güçlüğü) Puanını yazınız."},
        {27, "   Özel Hizmet Tazminatı Oranını ( % ) yazınız."},
        {28, "   Eğitim Öğretim (veya kuruma ait) Tazminat Oranını ( % ) yazınız."},
        {29, "   İkinci tazminat oranını ( % ) yazınız."},
        {30, "   Adalet Hizmetleri Tazminatı Oranını ( % ) yazınız."},
        {31, "   Mali Sorumluluk (Hakim) Tazminatı Oranını yazınız."},
        {32, "   Görev Tazminatı Puanını yazınız."},
        {33, "   Temsil Tazminatı Puanını yazınız. Sağlık kurumlarında İkinci Görev Ücreti buraya yazılır ve göstergeden otomatik hesaplanır."},
        {34, "   Makam Tazminatı Puanını yazınız."},
        {35, "   Kira Tazminatı tutarını yazınız."},
        {36, "   Yabancı Dil Tazminatı Puanını yazınız."},
        {37, "   Tayin Bedeli Puanını yazınız."},
        {38, "   Bu ay ödenecek Fazla Mesai tutarını yazınız."},
        {39, "\rÖzel Sigorta ödeyen Personelden Bu Ay ödediği Sigorta tutarını yazınız. Yazdığınız tutarın tamamı Vergi Dışı Kalacaktır."},
        {40, "\rBuraya yazdığınız tutar Personele NET olarak ödenir. OHAL Tazm, Banka Pers. vs.. için kullanılır."},
        {41, "   Bu ay kesilecek İcra tutarını yazınız."},
        {42, "   Bu ay kesilecek Askerlik Borcu tutarını yazınız."},
        {43, "   Bu ay kesilecek Para Cezası tutarını yazınız."},
        {44, "   Bu ay kesilecek Nafaka tutarını yazınız."},
        {45, "\rKefalet Kesintisi yapılcaksa  buraya  1 yazınıp Entere basınız. Otomatik hesaplanacaktır. Tutarı sizce yanlış ise doğrusunu yazıp düzeltebilirsiniz."},
        {46, "   Hakim ve Savcıların Görev Tazminatından düşülecek tutarı yazınız."},
        {47, "   Hakim ve Savcıların Temsil Tazminatından düşülecek tutarı yazınız."},
        {48, "   Bu ay kesilecek Lojman Kirası tutarını yazınız."},
        {49, "   İlksan Üyeliği.  E: Üye   I: Çift Aidat Ödeyen Üye   H: Üye Değil  harflerinden birine basınız."},
        {50, "   Bu ay kesilecek İlksan İkrazı tutarını yazınız."},
        {51, "   Bu ay kesilecek Şahıs Borcu tutarını yazınız."},
        {52, "   Bu ay kesilecek Şahıs Borcu Faizini yazınız."},
        {53, "   Bireysel Emeklilik (BES) Kesinti Oranını ( % ) yazınız."},
        {54, "   Bu ay maaş alacaksa  E,  almayacaksa (Ücretsiz izin, askerlik vs..)  H  harfine basınız."},
        {55, "   Ek Ders.  E: Evet   H: Hayır   Y: Yüksek Lisans   D: Doktora   S: Uzman Öğretmen  harflerinden birine basınız."},
        {56, "\rİlk Defa göreve başlayanlar için  E harfine basınız. Bu Durumda Emekli kesenekleri  %25 %25 kesilecektir.\rBir sonraki ay Otomatik olarak  H  yapılır ve düzeltilir."},
        {57, "   Kıdem Terfi Tarihini yazınız. Rakamları yazmanız yeterlidir:  01022007"},
        {58, "   Kademe Terfi Tarihini yazınız. Rakamları yazmanız yeterlidir:  01022007"},
        {59, "   Müktesep Hak Terfi Tarihini yazınız."},
        {60, "   Bu kurumda göreve başladığı tarihi yazınız."},
        {61, "   Devlet memurluğuna ilk giriş tarihini yazınız. Yeni personelde zorunludur: 01.10.2008 ve sonrasında girenlerin emeklilik kesintileri yeni sisteme göre hesaplanır."},
        {62, "   Kurum Sicil Numarasını yazınız."},
        {63, "   MEB Sistem (MEBBİS) Numarasını yazınız."},
        {64, "   Emekli Sicil Numarasını yazınız."},
        {65, "   Maaşın yatırılacağı Bankanın harfi ( A .. F ) ve IBAN numarası.  IBAN  TR  ile başlayan 26 karakterdir ve kontrol rakamları denetlenir."},
        {66, "   İkinci IBAN numarası ( TR  ile başlayan 26 karakter)."},
        {67, "   T.C. Kimlik Numarası.  11 rakamdır ve kontrol rakamları denetlenir."},
        {68, "   Maaş Kesim Cezası oranlarını ( Pay / Payda ) yazınız."},
        {69, "   Vekil Ücreti oranlarını ( Pay / Payda ) yazınız."},
        {70, "   Vergi Kimlik Numarasını yazınız."},
        {71, "   Doğum Tarihini yazınız. Rakamları yazmanız yeterlidir:  14031976"},
        {72, "   Baba Adını yazınız."},
        {73, "   Üyelik numarasını yazınız."},
        {74, "   Öğrenim durumunu ve görev yerini yazınız. Personel Bilgi Formlarında kullanılır."},
        {75, "   Personel Numarası ve E-Posta adresi. Maaş bilgileri bu adrese gönderilir."},
        {401, "\rBu kutuya Personelin Özelleştirme Öncesi aldığı NET MAAŞI yazınız. Program Her Maaş artışında EK TAZMİNATI Otomatik hesaplayacaktır."},
        {411, "   İcranın kaç ay daha kesileceğini yazınız."},
        {412, "   Kalan İcra Borcu tutarını yazınız. Her ay kesilen tutar düşülür."},
        {421, "   Askerlik Borcunun kaç ay daha kesileceğini yazınız."},
        {422, "   Kalan Askerlik Borcu tutarını yazınız. Her ay kesilen tutar düşülür."},
    };
    return m;
}

}  // namespace

// Built on the first call only, because a local static is initialised once. Callers keep pointers
// into this vector (kayitAlani, GorunenAlan), which stay valid since the const vector never
// changes afterwards.
const std::vector<KayitAlani>& kayitAlanlari() {
    static const std::vector<KayitAlani> v = tabloyuKur();
    return v;
}

// Linear search in screen order using the case-insensitive adEsitMi, so "sirano" finds SiraNo. The
// first match is returned, and nullptr when no field has that name.
const KayitAlani* kayitAlani(std::string_view alan) {
    for (const KayitAlani& a : kayitAlanlari())
        if (adEsitMi(a.alan, alan)) return &a;
    return nullptr;
}

// Keeps the table order and skips hidden fields, so a hidden field leaves no gap in the result.
std::vector<GorunenAlan> yerlesim(const Parametreler& p) {
    const std::string& t = p.BordroTuru;
    // Only AD, DI, HH and ME change which fields are shown; DH only renames one caption. For any
    // other type the fields tied to those four are all hidden: the AD set, KisAyOrani and
    // DalisTazm, IkinciGorev, and the two Ilksan fields. EgHizTaz and TemsilTaz stay shown for
    // such a type.
    const bool ad = t == "AD", di = t == "DI", hh = t == "HH", me = t == "ME";
    // Caption overrides, compared case-insensitively like field names; a field absent from the map
    // keeps its table caption. In AD, EgHizTaz is hidden, while YukYarTaz and HakimTaz take the
    // judges' captions.
    std::map<std::string, std::string, BuyukKucukDuyarsizKiyas> baslik;
    if (di) baslik["EgHizTaz"] = "Mülki İdare Hizm. Tazminatı % ";
    if (t == "DH") baslik["EgHizTaz"] = "Din Hizmetleri Tazminatı % ";
    if (ad) {
        baslik["YukYarTaz"] = "Yüksek Yargı Tazminatı ";
        baslik["HakimTaz"] = "Hakim Tazminatı % ";
    }
    // True when the field must not appear. Each field marked yanina is hidden by the same test as
    // the field before it, so it never stands beside a hidden one. Example: BordroTuru "HH" shows
    // IkinciGorev and hides TemsilTaz; every other type does the reverse.
    auto gizli = [&](std::string_view a) {
        if (adEsitMi(a, "KistAyGoHes") || adEsitMi(a, "AdHizTaz") || adEsitMi(a, "TemTazKes") ||
            adEsitMi(a, "YargiTaz1") || adEsitMi(a, "YargiTaz2"))
            return !ad;
        if (adEsitMi(a, "EgHizTaz")) return ad;  // the judges' field takes its place
        if (adEsitMi(a, "KisAyOrani") || adEsitMi(a, "DalisTazm")) return !di;
        if (adEsitMi(a, "IkinciGorev")) return !hh;
        if (adEsitMi(a, "TemsilTaz")) return hh;
        if (adEsitMi(a, "IlksanVar") || adEsitMi(a, "IlksanIkrazi")) return !me;
        // The bank letter is asked for only when at least two banks are set up; a BankaSayisi of 0
        // or 1 hides it.
        if (adEsitMi(a, "BankaAdi")) return p.BankaSayisi < 2;
        return false;
    };
    std::vector<GorunenAlan> v;
    for (const KayitAlani& a : kayitAlanlari()) {
        if (gizli(a.alan)) continue;
        auto it = baslik.find(a.alan);
        // The GorunenAlan points into the static table and so stays valid for the whole run; only
        // the caption is copied.
        v.push_back({&a, it == baslik.end() ? std::string(a.baslik) : it->second});
    }
    return v;
}

// An unknown number, 0 included, gives an empty string rather than an error.
std::string yardimMetni(int yardimNo) {
    auto it = yardimlar().find(yardimNo);
    return it == yardimlar().end() ? std::string() : std::string(it->second);
}

// Example: Gorevi under "AD" gives text 4, then \r, then kHakimAdayiNotu; under any other type it
// gives text 4 alone. The payroll type is compared case-sensitively here, unlike field names.
std::string alanYardimi(const KayitAlani& a, const std::string& bordroTuru) {
    std::string m = yardimMetni(a.yardimNo);
    if (adEsitMi(a.alan, "Gorevi") && bordroTuru == "AD") m += std::string("\r") + kHakimAdayiNotu;
    return m;
}

// The final return is reached only for a value outside the six enumerators. It keeps the function
// from ending without a value.
const char* grupBasligi(Grup g) {
    switch (g) {
        case Grup::Kimlik:
            return "Kimlik";
        case Grup::Durum:
            return "Aile ve Durum";
        case Grup::Derece:
            return "Derece / Kademe";
        case Grup::Odenek:
            return "Ödenek ve Tazminatlar";
        case Grup::Kesinti:
            return "Kesintiler";
        case Grup::Sicil:
            return "Tarihler, Sicil ve Banka";
    }
    return "";
}

}  // namespace qx::personel
