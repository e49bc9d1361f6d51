/*
 * Holds the named table of monthly lists and the helpers the list files share. listeHazirla looks
 * up a ListeTanimi by lowercased name in the static table returned by listeTanimlari and calls its
 * builder. Builders walk the period's personnel rows through personelleriGez, which refuses any
 * row not carried into the requested month and year. The bank entries wrap BankaListesiHazirla,
 * and the settings functions keep the fund sentence and the gross minimum wage in the INI file;
 * callers fill both into ListeBaglami before building.
 */
#include "lists/Listeler.h"

#include <cstdio>

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "lists/IadeBordrolari.h"
#include "lists/MaasKarti.h"
#include "lists/PersonelBildirimi.h"
#include "payroll/BankaListesi.h"
#include "payroll/MaasBordrosu.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Lowercases ASCII letters only; the bytes of non-ASCII letters pass through unchanged.
std::string kucuk(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return o;
}

BankaListesiSecenekleri bankaSecenekleri(const ListeBaglami& b) {
    BankaListesiSecenekleri s;
    s.ay = b.ay;
    s.yil = b.yil;
    s.seciliPersonel = b.seciliPersonel;
    return s;
}

}  // namespace

namespace liste {

void personelleriGez(const ListeBaglami& b, const std::string& kosul,
                     const std::function<void(const Satir&)>& her, bool digerListe) {
    // Checked before any table is opened, so a bad month fails without touching data.
    if (b.ay < 1 || b.ay > 12) throw Hata("Liste ayı 1 ile 12 arasında olmalıdır.");
    const std::string dosya = personelTablosu(b.veri, b.yil);
    const std::string temel =
        digerListe ? std::string("(Durum= 'E*' )") : maasBordrosuFiltresi(b.seciliPersonel);
    // kosul is appended as is, so a non-empty one must begin with its own connective, as " And
    // Nafaka > 0 " does.
    Imlec c(b.veri, dosya, temel + kosul, "SiraNo, PerKodu");
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        // Rows not carried into this period would list another month's amounts.
        if (c.tamsayi("Ay") != b.ay || c.tamsayi("Yil") != b.yil)
            throw Hata(kirp(c.metin("Adi") + " " + c.metin("SoyAdi")) + " kişisinin satırı " +
                       std::to_string(c.tamsayi("Ay")) + "/" + std::to_string(c.tamsayi("Yil")) +
                       " döneminde; " + std::to_string(b.ay) + "/" + std::to_string(b.yil) +
                       " dönemine girilmeden bu dönemin listesi alınamaz.");
        // The callback gets the cursor itself, so the row it sees is valid only during the call.
        her(c);
    }
}

std::string personelTablosu(Depo& veri, int yil) {
    std::string dosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    return dosya;
}

// Every byte at or below space, control characters included, is stripped; bytes of UTF-8 letters
// are above 0x7F and stay. An all-blank string gives empty.
std::string kirp(std::string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(a, e - a));
}

std::string adSoyad(const Satir& r) { return kirp(r.metin("Adi")) + " " + kirp(r.metin("SoyAdi")); }
std::string noTc(const Satir& r) {
    return kirp(r.metin("PersonelNo")) + "\n" + kirp(r.metin("TcKimNo"));
}

std::string dereceKademe(const Satir& r) {
    return std::to_string(r.tamsayi("MaDerece")) + "-" + std::to_string(r.tamsayi("MaKademe"));
}

// For example "Aralık / 2026", from AyAdi for the month name.
std::string donemMetni(int ay, int yil) { return AyAdi(ay) + " / " + std::to_string(yil); }

std::string tarihSatiri(int ay, int yil) {
    char b[32];
    std::snprintf(b, sizeof b, "..../ %02d / %d", ay, yil);
    return b;
}

// An empty target takes ek whole, keeping whatever ek carries besides its pages and tables;
// otherwise only pages and tables are moved over.
void belgeEkle(rapor::Belge& b, rapor::Belge ek) {
    if (b.sayfalar.empty() && b.tablolar.empty()) {
        b = std::move(ek);
        return;
    }
    for (auto& s : ek.sayfalar) b.sayfalar.push_back(std::move(s));
    for (auto& t : ek.tablolar) b.tablolar.push_back(std::move(t));
}

}  // namespace liste

rapor::Belge bankaListesiBelgesi(const ListeBaglami& b) {
    const auto sonuc = BankaListesiHazirla(b.bordro, b.veri, b.kurumKlasoru, b.p, bankaSecenekleri(b));
    return bankaListeleriniBirlestir(sonuc);
}

rapor::Belge bankaHarfiEksikListesi(const ListeBaglami& b) {
    auto sonuc = BankaListesiHazirla(b.bordro, b.veri, b.kurumKlasoru, b.p, bankaSecenekleri(b));
    // No missing-letter result gives a document with no pages.
    if (!sonuc.harfiEksik) return {};
    return std::move(sonuc.harfiEksik->belge);
}

std::string ilksanHesapCumlesiOku(const std::filesystem::path& ayarlarIni) {
    const std::string c = liste::kirp(IniDegeri(ayarlarIni, "ILKSAN", "HesapCumlesi"));
    // A stored sentence gets a trailing space to match the built-in one, which ends in a space.
    return c.empty() ? std::string(kIlksanHesapCumlesi) : c + " ";
}

void ilksanHesapCumlesiYaz(const std::filesystem::path& ayarlarIni, const std::string& cumle) {
    IniDegeri(ayarlarIni, "ILKSAN", "HesapCumlesi", liste::kirp(cumle));
}

void listeAyarlariniOku(ListeBaglami& b, const std::filesystem::path& ayarlarIni) {
    b.ilksanHesapCumlesi = ilksanHesapCumlesiOku(ayarlarIni);
    b.brutAsgUcretMetni = brutAsgUcretMetni(ayarlarIni, b.yil);
}

const std::vector<ListeTanimi>& listeTanimlari() {
    // Built once, on first call; listeBul returns pointers into this static vector, so they stay
    // valid.
    static const std::vector<ListeTanimi> v = {
        {"banka", "Aylık Banka Listesi (banka banka)", "Banka", bankaListesiBelgesi},
        {"banka-harfi-eksik", "Banka Harfi Eksik", "Banka", bankaHarfiEksikListesi},
        {"sendika", "Memur Sendika Tevkifat Listesi (sendika sendika)", "Sendika",
         sendikaListeleri},
        {"ilksan", "İlksan Kesinti Listesi", "Ilksan", [](const ListeBaglami& b) { return ilksanListesi(b, false); }},
        {"ilksan-ikraz", "İlksan İkraz Listesi", "Ilksan", [](const ListeBaglami& b) { return ilksanListesi(b, true); }},
        {"icra", "İcra Kesintisi Listesi", "Icra", icraListesi},
        {"kefalet", "Kefalet Kesintisi Listesi", "Kefalet", kefaletListesi},
        {"nafaka", "Nafaka Kesintisi Listesi", "Nafaka", nafakaListesi},
        {"personel-bildirimi", "Personel Bildirimi", "PerBil", personelBildirimi},
        {"kidem", "Kıdem Listesi", "KidemLs1", kidemListesi},
        {"personel-bilgi", "Personel Bilgi Listesi", "KorvatYAZILIM", personelBilgiListesi},
        {"ek-odeme", "Ek Ödeme Listesi", "EkOdemeLs", ekOdemeListesi},
        {"kira", "Lojman Kira Listesi", "LojKirLs", kiraListesi},
        {"ozel-sigorta", "Özel Sigorta Listesi", "OzelSigLs", ozelSigortaListesi},
        {"vergi-matrahi", "Vergi Matrahı Listesi", "VergiMaLs", vergiMatrahiListesi},
        {"ek-tazminat", "Ek Tazminat Listesi", "EkTazLs", ekTazminatListesi},
        {"maas-karti", "Maaş Kartı", "MaasKarti", maasKarti},
        {"asgari-gecim", "Asgari Geçim İndirimi Bordrosu", "VergiIade",
         [](const ListeBaglami& b) { return agiBordrosu(b, b.brutAsgUcretMetni); }},
        {"vergi-iadesi", "Vergi İadesi Bordrosu", "VergiIade", vergiIadeBordrosu},
    };
    return v;
}

const ListeTanimi* listeBul(std::string_view ad) {
    // The table's names are all lowercase, so lowercasing the input gives an ASCII
    // case-insensitive match.
    const std::string k = kucuk(ad);
    for (const auto& t : listeTanimlari())
        if (k == t.ad) return &t;
    return nullptr;
}

rapor::Belge listeHazirla(std::string_view ad, const ListeBaglami& b) {
    const ListeTanimi* t = listeBul(ad);
    if (!t)
        throw Hata("Bilinmeyen liste: \"" + std::string(ad) +
                   "\" (listelerin adları için: qxbordro-cli liste --help).");
    // An entry with an empty builder is named in the table but refused here with its caption.
    if (!t->hazirla)
        throw Hata(std::string("\"") + t->baslik + "\" programda henüz hazır değil.");
    return t->hazirla(b);
}

}  // namespace qx
