/*
 * Builds the bank payment files. For each payroll it keeps a bank menu and a YaziciFarklari set,
 * derives the file name and the payment-date strings, and converts amounts to kuruş.
 * bankaDosyasiOlustur makes a Yazici, whose constructor trims the institution fields, converts
 * them to cp1254, checks them and fixes the date strings before any payee is read. Its yaz method
 * then prepares each payee, builds all detail lines first to learn the total, and wraps them with
 * the header and trailer the layout has. A text missing from cp1254, a control character, or an
 * amount too wide for its fixed field throws Hata.
 */
#include "bankfiles/BankaDuzeni.h"

#include <cmath>
#include <cstdio>

#include "bankfiles/Cp1254.h"
#include "bankfiles/Iban.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"

namespace qx {

// ---------------------------------------------------------------------------------------
// Catalogue and writer differences

std::string duzenAdi(BankaDuzeni d) {
    // Gives each layout its readable name for messages.
    switch (d) {
        case BankaDuzeni::AkBank:
            return "Ak Bank";
        case BankaDuzeni::FinansBank:
            return "Finans Bank";
        case BankaDuzeni::Hsbc:
            return "HSBC";
        case BankaDuzeni::IsBankasi:
            return "İş Bankası";
        case BankaDuzeni::KocBank:
            return "Koç Bank";
        case BankaDuzeni::PamukBank:
            return "Pamuk Bank";
        case BankaDuzeni::VakifBank:
            return "Vakıf Bank";
        case BankaDuzeni::YapiKredi:
            return "Yapı Kredi";
        case BankaDuzeni::ZiraatBankasi:
            return "Ziraat Bankası";
        case BankaDuzeni::GarantiBankasi:
            return "Garanti Bankası";
        case BankaDuzeni::HalkBankSekmeli:
            return "Halk Bank";
        case BankaDuzeni::AdsizBankaSekmeli:
            return "????  Bankası";
    }
    // Reached only by a value outside the enumerators; the name is then empty.
    return {};
}

// The menus are function-local statics built on the first call, so the returned references stay
// valid for the program's life. The same key means different banks on different payrolls: key 6 is
// Halk Bank on the salary and revolving-fund menus but Pamuk Bank on the side menus.
const std::vector<BankaMenuGirdisi>& bankaMenusu(BordroCesidi b) {
    using D = BankaDuzeni;
    static const std::vector<BankaMenuGirdisi> maas = {
        {201, "   Ak Bank", D::AkBank},
        {202, "   Finans Bank", D::FinansBank},
        {203, "   HSBC Bank", D::Hsbc},
        {204, "   İş Bankası", D::IsBankasi},
        {205, "   Yeni Yapı Kredi ( Koç Bank )", D::KocBank},
        {206, "   Halk Bank", D::HalkBankSekmeli},
        {207, "   Vakıf Bank     ", D::VakifBank},
        {208, "   Yapı Kredi Bankası           ", D::YapiKredi},
        {209, "   Ziraat Bankası", D::ZiraatBankasi},
        {210, "   Garanti Bankası", D::GarantiBankasi},
        {211, "   ????  Bankası", D::AdsizBankaSekmeli},
    };
    // Extra lesson, overtime and supplementary payment.
    static const std::vector<BankaMenuGirdisi> yan = {
        {1, "   Ak Bank", D::AkBank},
        {2, "   Finans Bank", D::FinansBank},
        {3, "   HSBC Bank", D::Hsbc},
        {4, "   İş Bankası", D::IsBankasi},
        {5, "   Yeni Yapı Kredi ( Koç Bank )", D::KocBank},
        {6, "   Pamuk Bank", D::PamukBank},
        {7, "   Vakıf Bank     ", D::VakifBank},
        {8, "   Yapı Kredi Bankası           ", D::YapiKredi},
        {9, "   Ziraat Bank", D::ZiraatBankasi},
        {10, "   Garanti Bankası", D::GarantiBankasi},
    };
    // The shift payroll copies the side menu and adds key 13. Keys 11 and 12 are therefore absent
    // from it.
    static const std::vector<BankaMenuGirdisi> nobet = [] {
        auto v = yan;
        v.push_back({13, "   Halk Bankası", D::HalkBankSekmeli});
        return v;
    }();
    static const std::vector<BankaMenuGirdisi> doner = {
        {1, "   Ak Bank", D::AkBank},
        {2, "   Finans Bank", D::FinansBank},
        {3, "   HSBC Bank", D::Hsbc},
        {4, "   İş Bankası", D::IsBankasi},
        {5, "   Yeni Yapı Kredi ( Koç Bank )", D::KocBank},
        {6, "   Halk Bankası", D::HalkBankSekmeli},
        {7, "   Vakıf Bank     ", D::VakifBank},
        {8, "   Yapı Kredi Bankası           ", D::YapiKredi},
        {9, "   Ziraat Bank", D::ZiraatBankasi},
        {10, "   Garanti Bankası", D::GarantiBankasi},
        {11, "   ???  Bankası", D::AdsizBankaSekmeli},
    };
    switch (b) {
        case BordroCesidi::Maas:
            return maas;
        case BordroCesidi::Nobet:
            return nobet;
        case BordroCesidi::DonerSermaye:
            return doner;
        case BordroCesidi::EkDers:
        case BordroCesidi::FazlaMesai:
        case BordroCesidi::EkOdeme:
            return yan;
    }
    // Only a value outside the enumerators falls through to the side menu.
    return yan;
}

// Linear search of the payroll's own menu. On Nobet, key 13 gives HalkBankSekmeli while key 11
// gives nullopt, because that menu has no such entry.
std::optional<BankaMenuGirdisi> bankaBul(BordroCesidi b, int anahtar) {
    for (const auto& g : bankaMenusu(b))
        if (g.anahtar == anahtar) return g;
    return std::nullopt;
}

// Each payroll's settings start from the defaults in YaziciFarklari and override only what
// differs. Every set is built once, on the first call.
const YaziciFarklari& yaziciFarklari(BordroCesidi b) {
    static const YaziciFarklari maas = [] {
        YaziciFarklari f;
        f.odemeGunu = "15";
        f.dosyaAdi = "Maaslar.Txt";
        f.halkAdEki = " MAAŞ";
        return f;
    }();
    static const YaziciFarklari ekDers = [] {
        YaziciFarklari f;
        // Empty day: the Yazici constructor takes the day from the payment date it is given
        // instead of a fixed day.
        f.odemeGunu = "";
        f.dosyaAdi = "EkDersUc.Txt";
        f.vakifTutarGenislik = 9;
        f.yapiKredi = YapiKrediBicimi::B;
        return f;
    }();
    static const YaziciFarklari nobet = [] {
        YaziciFarklari f;
        f.odemeGunu = "01";
        f.dosyaAdi = "NobetUcr.Txt";
        f.halkAdEki = " MAAŞ";
        f.mebSisNoYazilir = false;
        f.vakifTutarGenislik = 9;
        return f;
    }();
    // The revolving fund widens the Vakıf debtor field to 7 and narrows the account field to 10.
    // It also gives İş Bankası a 70-character name field with a suffix.
    static const YaziciFarklari doner = [] {
        YaziciFarklari f;
        f.odemeGunu = "15";
        f.akBankDosyaAdi = "DonSerUc.Txt";
        f.dosyaAdi = "DonSerUc.Txt";
        f.halkAdEki = " DÖNER";
        f.mebSisNoYazilir = false;
        f.vakifBorcluGenislik = 7;
        f.vakifHesapGenislik = 10;
        f.isBankasiAdEki = " Maaş Ödemesi";
        f.isBankasiAdGenislik = 70;
        f.ikinciHesapSecilir = true;
        return f;
    }();
    static const YaziciFarklari fazlaMesai = [] {
        YaziciFarklari f;
        f.odemeGunu = "15";
        f.akBankDosyaAdi = "EkDersUc.Txt";
        f.dosyaAdi = "EkDersUc.Txt";
        f.yapiKredi = YapiKrediBicimi::B;
        return f;
    }();
    static const YaziciFarklari ekOdeme = [] {
        YaziciFarklari f;
        f.odemeGunu = "15";
        f.akBankDosyaAdi = "EkOdeme.Txt";
        f.dosyaAdi = "EkOdeme.Txt";
        f.yapiKredi = YapiKrediBicimi::B;
        return f;
    }();
    switch (b) {
        case BordroCesidi::Maas:
            return maas;
        case BordroCesidi::EkDers:
            return ekDers;
        case BordroCesidi::Nobet:
            return nobet;
        case BordroCesidi::DonerSermaye:
            return doner;
        case BordroCesidi::FazlaMesai:
            return fazlaMesai;
        case BordroCesidi::EkOdeme:
            return ekOdeme;
    }
    // Only a value outside the enumerators falls through to the salary settings.
    return maas;
}

namespace {

// Trimmed as the tables' values always were: blanks and control characters at both ends.
std::string kirp(std::string_view s) {
    // Every byte up to and including ' ' is cut, so tab, CR and LF go too. UTF-8 multibyte bytes
    // are 0x80 or higher and are never cut.
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

std::string bankaDosyaAdi(BordroCesidi b, BankaDuzeni d, const std::string& firmaKodu) {
    const auto& f = yaziciFarklari(b);
    // Only Ak Bank can have a name that depends on the institution. Every other layout uses the
    // payroll's fixed dosyaAdi.
    if (d != BankaDuzeni::AkBank) return f.dosyaAdi;
    if (!f.akBankDosyaAdi.empty()) return f.akBankDosyaAdi;
    // Trimmed before the cut so leading blanks do not use up the seven characters. It is trimmed
    // again after the cut so the name does not end in blanks: "ABC    XYZ" cut to seven gives "ABC
    // ", which becomes "ABC".
    std::string ad = kirp(karakterKes(kirp(firmaKodu), 7));
    if (ad.empty())
        throw Hata(
            "Ak Bank dosyasının adı firma kodundan yapılır, ama kurumun firma kodu boş. "
            "Banka bilgisine firma kodunu girin.");
    // Separators, a colon and control bytes are refused so the name stays a single file in the
    // chosen folder.
    for (char c : ad)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ' || c == ':')
            throw Hata("Firma kodu \"" + ad +
                       "\" dosya adında kullanılamayan bir karakter taşıyor; Ak Bank dosyası "
                       "yazılamaz.");
    // These two names would point at a folder, not a file.
    if (ad == "." || ad == "..")
        throw Hata("Firma kodu \"" + ad + "\" dosya adı olamaz; Ak Bank dosyası yazılamaz.");
    return ad + ".Txt";
}

namespace {

// Keeps only the last two digits, so 2024 gives "24" and 5 gives "05". dortHane keeps the last
// four digits in the same way.
std::string ikiHane(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n % 100);
    return b;
}
std::string dortHane(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%04d", n % 10000);
    return b;
}

}  // namespace

OdemeTarihi donemOdemeTarihi(int yil, int ay, const std::string& gun) {
    // Holding the year to four digits means dortHane never drops a digit. The day string is passed
    // through unchecked; the Yazici constructor checks that it has two characters.
    if (yil < 1000 || yil > 9999 || ay < 1 || ay > 12)
        throw Hata("Geçersiz bordro dönemi: " + std::to_string(ay) + "/" + std::to_string(yil));
    return {dortHane(yil), ikiHane(ay), gun};
}

OdemeTarihi odemeTarihiMetinden(const std::string& metin) {
    auto t = Tarih::noktaliCoz(kirp(metin));
    // A year below 1000 is refused so the year field always gets four real digits, not a
    // zero-padded one.
    if (!t || t->yil < 1000)
        throw Hata("Ödeme tarihi \"" + kirp(metin) +
                   "\" bir tarih değil; gün.ay.yıl biçiminde girin (örnek: 15.05.2012).");
    // If noktaliCoz reads "1.2.2005" as day 1, month 2, year 2005, the result is {"2005", "02",
    // "01"}.
    return {dortHane(t->yil), ikiHane(t->ay), ikiHane(t->gun)};
}

int64_t kurusa(double tutar) {
    // Capping the magnitude below 1e16 keeps the amount in kuruş below 1e18, which fits in
    // int64_t.
    if (!std::isfinite(tutar) || std::fabs(tutar) >= 1e16)
        throw Hata("Tutar okunamıyor ya da çok büyük.");
    // Two decimals exactly as the payroll and the bank list print the amount (half a kuruş
    // rounds away from zero), whatever the machine's locale: the bank must book the same
    // kuruş the clerk sees on paper.
    const std::string s = SayiBicimle("###########0.00", tutar);
    // Only digits are collected and both separators are skipped, so "12,35" and "12.35" both give
    // 1235 whichever separator the formatter uses. Any other character throws. A minus sign makes
    // the result negative; kisiHazirla refuses negative amounts.
    bool eksi = false;
    int64_t k = 0;
    for (char c : s) {
        if (c == '-')
            eksi = true;
        else if (c >= '0' && c <= '9')
            k = k * 10 + (c - '0');
        else if (c != ',' && c != '.')
            throw Hata("Tutar yazılamadı.");
    }
    return eksi ? -k : k;
}

namespace {

// The amount as the clerk reads it: 1.234.567,89
std::string tutarMetni(int64_t kurus) {
    bool eksi = kurus < 0;
    // Negating through kurus + 1 avoids overflow when kurus is INT64_MIN.
    uint64_t k = eksi ? static_cast<uint64_t>(-(kurus + 1)) + 1 : static_cast<uint64_t>(kurus);
    std::string tam = std::to_string(k / 100);
    std::string out;
    for (std::size_t i = 0; i < tam.size(); ++i) {
        // A dot goes before each group of three digits counted from the right: 123456789 kuruş
        // gives "1.234.567,89".
        if (i > 0 && (tam.size() - i) % 3 == 0) out += '.';
        out += tam[i];
    }
    out += ',';
    out += ikiHane(static_cast<int>(k % 100));
    return (eksi ? "-" : "") + out;
}

// Builds one file. Every text value is converted to cp1254 first, so widths count bytes,
// which are characters in that code page.
class Yazici {
  public:
    Yazici(BankaDuzeni d, const BankaDosyasiBaglami& b)
        : d_(d), b_(b), f_(yaziciFarklari(b.bordro)) {
        firma_ = kurumAlani(b.kurum.FirmaKodu, "firma kodu");
        sube_ = kurumAlani(b.kurum.SubeKodu, "şube kodu");
        borclu_ = kurumAlani(b.kurum.BorcluHesab, "borçlu hesap");
        daire_ = kurumAlani(b.kurum.DaireAdi, "daire adı");
        aciklama_ = kurumAlani(b.kurum.BorDiskAcik, "açıklama");
        // akBas takes substr(2, 2) of the year and several layouts write these strings at fixed
        // offsets, so their lengths are checked before use.
        if (b.odeme.yil.size() != 4 || b.odeme.ay.size() != 2)
            throw Hata("Ödeme tarihi eksik: yıl dört, ay iki haneli olmalı.");
        // A payroll with a fixed day (such as "15") overrides the day of the given date. The extra
        // lesson payroll leaves odemeGunu empty and keeps the given day.
        gun_ = f_.odemeGunu.empty() ? b.odeme.gun : f_.odemeGunu;
        if (gun_.size() != 2) throw Hata("Ödeme günü iki haneli olmalı.");
        // bugunTam_ and odemeTam_ are both yyyymmdd strings, eight characters each.
        bugunTam_ = dortHane(b.bugun.yil) + ikiHane(b.bugun.ay) + ikiHane(b.bugun.gun);
        odemeTam_ = b.odeme.yil + b.odeme.ay + gun_;
        // The constant name suffix is converted once here rather than once per payee.
        isEki_ = cevirici_.cevir(f_.isBankasiAdEki).value();
    }

    BankaDosyasi yaz(const std::vector<BankaAlicisi>& alicilar) {
        // Details first: they check every value and give the total the header may need.
        std::string detaylar;
        // Only a capacity hint; lines may be longer or shorter.
        detaylar.reserve(alicilar.size() * 140);
        int64_t toplam = 0;
        std::size_t sira = 0;
        for (const auto& a : alicilar) {
            ++sira;
            Kisi k = kisiHazirla(a);
            // Each amount is already known to be non-negative, so this test catches an overflow
            // before the addition would cause it.
            if (k.kurus > INT64_MAX - toplam) throw Hata("Toplam tutar çok büyük.");
            toplam += k.kurus;
            detaylar += detay(k, sira);
            detaylar += "\r\n";
        }
        BankaDosyasi out;
        // The count is the number of payees, which matches the number of detail lines.
        out.kayitSayisi = alicilar.size();
        out.toplamKurus = toplam;
        std::string baslik = this->baslik(toplam, alicilar.size());
        // Layouts without a header or trailer return an empty string, so no blank line is written
        // for them.
        if (!baslik.empty()) out.icerik += baslik + "\r\n";
        out.icerik += detaylar;
        std::string son = this->son(toplam, alicilar.size());
        if (!son.empty()) out.icerik += son + "\r\n";
        return out;
    }

  private:
    // All text members are cp1254 bytes, except adSoyadUtf8, which stays UTF-8 so messages show
    // the name as stored.
    struct Kisi {
        std::string adSoyadUtf8;  // for messages
        std::string adi, soyAdi, adSoyad, hesap, iban, tc, mebSis;
        std::string buyukAdi, buyukAdSoyadEkli;  // tab layouts: Turkish upper case
        int64_t kurus = 0;
        int64_t odenecekKurus = 0;
    };

    // sorunlu receives the character that has no cp1254 form, so the message can name it.
    std::string kurumAlani(const std::string& v, const char* alan) {
        std::string sorunlu;
        std::string k = kirp(v);
        auto c = cevirici_.cevir(k, &sorunlu);
        if (!c)
            throw Hata("Kurumun " + std::string(alan) + " bilgisindeki \"" + sorunlu +
                       "\" karakteri banka dosyasının kod sayfasında (Windows-1254) yok; "
                       "banka bilgisini düzeltin. Dosya yazılmadı.");
        denetle(*c, std::string("Kurumun ") + alan + " bilgisi");
        return *c;
    }

    // Does not trim; each caller passes an already trimmed value.
    std::string kisiAlani(const std::string& kisi, const std::string& v, const char* alan) {
        std::string sorunlu;
        auto c = cevirici_.cevir(v, &sorunlu);
        if (!c)
            throw Hata(kisi + " kişisinin " + alan + " bilgisindeki \"" + sorunlu +
                       "\" karakteri banka dosyasının kod sayfasında (Windows-1254) yok; "
                       "kişinin bilgisini düzeltin. Dosya yazılmadı.");
        denetle(*c, kisi + " kişisinin " + alan + " bilgisi");
        return *c;
    }

    // A TAB, CR or LF inside a value would split or shift the bank's records.
    static void denetle(const std::string& v, const std::string& ne) {
        // Runs on the converted bytes, so any byte below ' ' is refused.
        for (unsigned char c : v)
            if (c < ' ')
                throw Hata(ne +
                           " bir denetim karakteri (sekme veya satır sonu) taşıyor; "
                           "düzeltin. Dosya yazılmadı.");
    }

    Kisi kisiHazirla(const BankaAlicisi& a) {
        Kisi k;
        std::string adi = kirp(a.adi), soyAdi = kirp(a.soyAdi);
        k.adSoyadUtf8 = kirp(adi + " " + soyAdi);
        // The placeholder keeps messages readable when both names are empty.
        if (k.adSoyadUtf8.empty()) k.adSoyadUtf8 = "(adsız)";
        const std::string& kim = k.adSoyadUtf8;
        k.adi = kisiAlani(kim, adi, "adı");
        k.soyAdi = kisiAlani(kim, soyAdi, "soyadı");
        // Joined with one blank even when one part is empty; in that case the result starts or
        // ends with a blank.
        k.adSoyad = k.adi + " " + k.soyAdi;
        k.hesap = kisiAlani(kim, kirp(a.hesapNo), "hesap numarası");
        k.iban = kisiAlani(kim, kirp(a.iban), "IBAN");
        // A layout that pays by IBAN pays only to an IBAN that can be right.
        if (d_ == BankaDuzeni::AdsizBankaSekmeli) {
            if (auto h = ibanHatasi(k.iban))
                throw Hata(kim + " kişisinin " + *h + "; kişinin IBAN'ını düzeltin. Dosya yazılmadı.");
        }
        k.tc = kisiAlani(kim, kirp(a.tcKimNo), "TC kimlik numarası");
        k.mebSis = kisiAlani(kim, kirp(a.mebSisNo), "MEB sistem numarası");
        // The upper-case forms are made from the UTF-8 text before conversion. They are built only
        // for the tab layout that writes them.
        if (d_ == BankaDuzeni::AdsizBankaSekmeli)
            k.buyukAdi = kisiAlani(kim, HarfDuzenle(adi, "B"), "adı");
        if (d_ == BankaDuzeni::HalkBankSekmeli)
            k.buyukAdSoyadEkli =
                kisiAlani(kim, HarfDuzenle(adi + " " + soyAdi + f_.halkAdEki, "B"), "adı soyadı");
        try {
            k.kurus = kurusa(a.tutar);
            // Without a separate payable amount, the paid amount stands in for it, so only
            // Ziraat's width choice depends on it.
            k.odenecekKurus = a.odenecek ? kurusa(*a.odenecek) : k.kurus;
        } catch (const Hata& h) {
            throw Hata(kim + " kişisinin tutarı yazılamıyor: " + h.what() + " Dosya yazılmadı.");
        }
        // Checked after conversion, so every amount that reaches the field writers and the total
        // is zero or more.
        if (k.kurus < 0)
            throw Hata(kim + " kişisine ödenecek tutar eksi çıkıyor (" + tutarMetni(k.kurus) +
                       " TL): kesintiler ödemeden büyük. Banka dosyası yazılmadı.");
        return k;
    }

    // Field rules -----------------------------------------------------------------------
    static std::string txt(const std::string& v, std::size_t n) {
        // Left-aligned text: txt("AB", 4) gives "AB  " and txt("ABCDE", 4) gives "ABCD", cut
        // without a message.
        if (v.size() >= n) return v.substr(0, n);
        return v + std::string(n - v.size(), ' ');
    }
    static std::string sifir(const std::string& v, std::size_t n) {
        // Right-aligned with zeros, keeping the rightmost digits: sifir("12345", 3) gives "345"
        // and sifir("7", 3) gives "007".
        if (v.size() >= n) return v.substr(v.size() - n);
        return std::string(n - v.size(), '0') + v;
    }
    static std::string sagBosluk(const std::string& v, std::size_t n) {
        // Right-aligned with blanks, but an over-long value keeps its first n characters.
        if (v.size() >= n) return v.substr(0, n);
        return std::string(n - v.size(), ' ') + v;
    }
    static std::string bosluk(std::size_t n) { return std::string(n, ' '); }

    [[noreturn]] void sigmiyor(const std::string& kim, int64_t kurus, const std::string& alan,
                               std::size_t n) const {
        throw Hata(kim + " için " + tutarMetni(kurus) + " TL, " + duzenAdi(d_) + " dosyasının " +
                   alan + " alanına (" + std::to_string(n) +
                   " karakter) sığmıyor; tutar kesilerek yazılamaz. Dosya yazılmadı.");
    }

    // "###########0.00" with the integer part zero-padded to 12 digits: 15 characters.
    std::string standart(int64_t kurus, char ayirici, const std::string& kim,
                         const std::string& alan) const {
        // 123456 kuruş with '.' gives "000000001234.56". Any integer part of more than 12 digits
        // is refused.
        std::string tam = std::to_string(kurus / 100);
        if (tam.size() > 12) sigmiyor(kim, kurus, alan, 15);
        return std::string(12 - tam.size(), '0') + tam + ayirici + ikiHane(int(kurus % 100));
    }
    std::string amt(int64_t kurus, std::size_t n, char ayirici, const std::string& kim,
                    const std::string& alan) const {
        std::string s = standart(kurus, ayirici, kim, alan);
        if (n == 15) return s;
        // Wider fields get more leading zeros: 18 gives three extra zeros.
        if (n > 15) return std::string(n - 15, '0') + s;
        // A narrower field drops leading characters, but only if they are all zeros. For n = 9,
        // the six dropped characters must be zeros. 12345678 kuruş gives "123456.78", while
        // 123456789 kuruş has a non-zero at position 5 and is refused.
        if (s.find_first_not_of('0') < 15 - n) sigmiyor(kim, kurus, alan, n);
        return s.substr(15 - n);
    }
    std::string d15(int64_t kurus, const std::string& kim, const std::string& alan) const {
        std::string tam = std::to_string(kurus / 100);
        if (tam.size() > 13) sigmiyor(kim, kurus, alan, 15);
        // No separator: 13 integer digits and 2 decimals, so 123456 kuruş gives "000000000123456".
        return std::string(13 - tam.size(), '0') + tam + ikiHane(int(kurus % 100));
    }
    std::string sayac(std::size_t sayi, std::size_t n, const char* ne) const {
        std::string s = std::to_string(sayi);
        // A count that does not fit is refused, where sifir alone would silently keep its last
        // digits.
        if (s.size() > n)
            throw Hata(duzenAdi(d_) + " dosyasının " + ne + " alanı " + std::to_string(n) +
                       " hanedir; " + s + " sığmıyor. Dosya yazılmadı.");
        return sifir(s, n);
    }

    // Records ---------------------------------------------------------------------------
    std::string akBas(char tur) const {
        // The shared prefix of Ak Bank's header and detail lines, where tur is '0' for the header
        // and '1' for a detail. The year is cut to its last two digits and the branch to its last
        // four.
        return txt(firma_, 7) + tur + b_.odeme.yil.substr(2, 2) + b_.odeme.ay + gun_ + "0" +
               sifir(sube_, 4) + "888";
    }

    std::string baslik(int64_t toplam, std::size_t sayi) const {
        // Only the six layouts listed here have a header line.
        switch (d_) {
            case BankaDuzeni::AkBank:
                // The Ak Bank header carries today's month and year, the total without a separator
                // and a five-digit record count.
                return akBas('0') + sifir(borclu_, 26) + "00" + ikiHane(b_.bugun.ay) +
                       dortHane(b_.bugun.yil) + bosluk(11) +
                       d15(toplam, "Dosyanın toplamı", "toplam tutar") +
                       sayac(sayi, 5, "kayıt sayısı") + bosluk(42);
            case BankaDuzeni::Hsbc:
                return "B" + bugunTam_ + bugunTam_ + bosluk(230);
            case BankaDuzeni::IsBankasi:
                return "106" + txt(sube_, 4) + txt(firma_, 12) + txt(daire_, 25) + "TRY ";
            case BankaDuzeni::KocBank:
                return txt(firma_, 10) + gun_ + b_.odeme.ay + b_.odeme.yil + "MTRL";
            case BankaDuzeni::YapiKredi:
                return txt(firma_, 4) + b_.odeme.ay + b_.odeme.yil + gun_ + b_.odeme.ay +
                       b_.odeme.yil + "MTRL";
            case BankaDuzeni::GarantiBankasi:
                return "H" + txt(firma_, 5) + txt(sube_, 3) + txt(borclu_, 7) + "0YTL";
            default:
                return {};
        }
    }

    std::string son(int64_t toplam, std::size_t sayi) const {
        const std::string kim = "Dosyanın toplamı";
        // Only Hsbc, İş Bankası and Garanti end with a trailer holding the count and the total.
        switch (d_) {
            case BankaDuzeni::Hsbc:
                return "T" + sayac(sayi, 8, "kayıt sayısı") +
                       amt(toplam, 15, '.', kim, "toplam tutar") + bosluk(264);
            case BankaDuzeni::IsBankasi:
                return "3" + sayac(sayi, 18, "kayıt sayısı") +
                       amt(toplam, 15, '.', kim, "toplam tutar");
            case BankaDuzeni::GarantiBankasi:
                return "T" + sayac(sayi, 7, "kayıt sayısı") +
                       amt(toplam, 18, '.', kim, "toplam tutar");
            default:
                return {};
        }
    }

    // MebSisNo as txt, or blanks on the payrolls that do not carry it.
    std::string mebSis(const Kisi& k, std::size_t n) const {
        // Written as blanks when the payroll does not write the number, so the field still keeps
        // its width.
        return f_.mebSisNoYazilir ? txt(k.mebSis, n) : bosluk(n);
    }

    std::string detay(const Kisi& k, std::size_t sira) const {
        const std::string& kim = k.adSoyadUtf8;
        // Each case lays out one payee's fixed-width or tab-separated record. A fixed-width amount
        // that overflows stops the whole file.
        switch (d_) {
            case BankaDuzeni::AkBank:
                return akBas('1') + sifir(k.hesap, 26) + bosluk(2) + ikiHane(b_.bugun.ay) +
                       dortHane(b_.bugun.yil) + sagBosluk(k.tc, 11) + d15(k.kurus, kim, "tutar") +
                       "00000" + bosluk(42);
            case BankaDuzeni::FinansBank:
                return txt(k.hesap, 10) + amt(k.kurus, 18, '.', kim, "tutar");
            case BankaDuzeni::Hsbc:
                return "O" + bugunTam_ + bugunTam_ + bosluk(4) + "048" + txt(firma_, 8) +
                       bosluk(8) + txt(borclu_, 15) + txt(k.hesap, 15) + bosluk(4) + "H" +
                       bosluk(10) + odemeTam_ + amt(k.kurus, 15, '.', kim, "tutar") +
                       std::string(15, '0') + txt(k.adSoyad + "-" + aciklama_, 40) + "004800" +
                       txt(sube_, 3) + bosluk(41) + "000000" + bosluk(9) +
                       sayac(sira, 7, "sıra numarası");
            case BankaDuzeni::IsBankasi:
                return "2H" + txt(sube_, 4) + txt(k.hesap, 7) + " " +
                       amt(k.kurus, 15, ',', kim, "tutar") +
                       txt(k.adSoyad + isEki_, static_cast<std::size_t>(f_.isBankasiAdGenislik));
            case BankaDuzeni::KocBank:
                return txt(k.hesap, 8) + txt(k.adi, 12) + txt(k.soyAdi, 13) + mebSis(k, 9) +
                       amt(k.kurus, 15, '.', kim, "tutar");
            case BankaDuzeni::PamukBank:
                return odemeTam_ + txt(firma_, 8) + txt(borclu_, 11) + txt(k.hesap, 11) +
                       amt(k.kurus, 11, '.', kim, "tutar") + txt(k.adSoyad, 25) +
                       txt(aciklama_, 25);
            case BankaDuzeni::VakifBank:
                // The widths come from the payroll's settings: the defaults 5, 12 and 18 become 7,
                // 10 and 18 on the revolving fund.
                return txt(sube_, 3) + txt(firma_, 2) +
                       txt(borclu_, static_cast<std::size_t>(f_.vakifBorcluGenislik)) +
                       sifir(k.hesap, static_cast<std::size_t>(f_.vakifHesapGenislik)) +
                       (f_.mebSisNoYazilir ? sifir(k.mebSis, 12) : std::string(12, '0')) +
                       b_.odeme.ay +
                       amt(k.kurus, static_cast<std::size_t>(f_.vakifTutarGenislik), '.', kim,
                           "tutar") +
                       "M";
            case BankaDuzeni::YapiKredi:
                // Form A writes first and last name in separate fields with a 15-character amount.
                // Form B writes the full name in one field with a 12-character amount.
                if (f_.yapiKredi == YapiKrediBicimi::A)
                    return txt(sube_, 3) + txt(k.hesap, 7) + txt(k.adi, 12) + txt(k.soyAdi, 13) +
                           mebSis(k, 9) + amt(k.kurus, 15, '.', kim, "tutar");
                return txt(sube_, 3) + txt(k.hesap, 7) + txt(k.adSoyad, 25) + mebSis(k, 9) +
                       amt(k.kurus, 12, '.', kim, "tutar");
            case BankaDuzeni::ZiraatBankasi: {
                // The 9-character field keeps only six integer digits; larger amounts go
                // into the layout's 18-character form instead of losing digits.
                const bool genis = k.odenecekKurus > 99999999900LL || k.kurus >= 100000000LL;
                return txt(sube_, 3) + txt(firma_, 2) + txt(borclu_, 7) + txt(k.hesap, 10) +
                       mebSis(k, 12) + amt(k.kurus, genis ? 18 : 9, '.', kim, "tutar") + "M";
            }
            case BankaDuzeni::GarantiBankasi:
                return "D" + txt(sube_, 3) + txt(k.hesap, 7) + "0" + txt(k.adSoyad, 26) +
                       b_.odeme.yil + b_.odeme.ay + b_.odeme.yil + b_.odeme.ay + gun_ +
                       amt(k.kurus, 16, '.', kim, "tutar");
            case BankaDuzeni::HalkBankSekmeli:
                // This layout always writes day "15", whatever gun_ holds. TC number and name go
                // unpadded between the tabs.
                return b_.odeme.yil + b_.odeme.ay + "15" + '\t' + txt(firma_, 8) + '\t' +
                       txt(sube_, 3) + '\t' + txt(borclu_, 8) + '\t' + txt(sube_, 3) + '\t' +
                       sifir(k.hesap, 7) + '\t' + amt(k.kurus, 15, ',', kim, "tutar") + '\t' +
                       k.tc + '\t' + k.buyukAdSoyadEkli;
            case BankaDuzeni::AdsizBankaSekmeli: {
                // The amount is written with no padding or width limit, for example "1234,56". The
                // first name is in upper case, but the surname is written as stored.
                std::string tam = std::to_string(k.kurus / 100);
                return txt(sube_, 3) + '\t' + "C" + '\t' + txt(borclu_, 8) + '\t' + "MT" + '\t' +
                       "001" + '\t' + k.buyukAdi + '\t' + k.soyAdi + '\t' + tam + ',' +
                       ikiHane(int(k.kurus % 100)) + '\t' + k.iban;
            }
        }
        // Reached only by a value outside the enumerators.
        return {};
    }

    BankaDuzeni d_;
    // b_ refers to the caller's context and f_ to a static settings set, so a Yazici must not
    // outlive the context it was built with.
    const BankaDosyasiBaglami& b_;
    const YaziciFarklari& f_;
    Cp1254Cevirici cevirici_;
    std::string firma_, sube_, borclu_, daire_, aciklama_;
    std::string gun_, bugunTam_, odemeTam_;
    std::string isEki_;
};

}  // namespace

// A fresh Yazici is made for each call, so nothing is kept between files.
BankaDosyasi bankaDosyasiOlustur(BankaDuzeni d, const BankaDosyasiBaglami& baglam,
                                 const std::vector<BankaAlicisi>& alicilar) {
    Yazici y(d, baglam);
    return y.yaz(alicilar);
}

}  // namespace qx
