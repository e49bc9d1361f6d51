#pragma once
// The keystroke rules of the data-entry edit box, without a display: what a key does to the
// text and the caret for each entry kind (Turkish case pairs, numbers, dates, times, phone
// numbers), what leaving the box does (number formatting, date and time checks, bounds),
// and the number a box hands back. The Qt control (ui/controls/EditQX) only calls these, so
// the screens, the command line and the tests type the same way.
//
// Text is handled as characters (char32_t); the caret counts characters from the left.
#include <optional>
#include <string>
#include <string_view>

namespace qx::giris {

// The eleven entry kinds, in their fixed order.
enum class GirisSekli {
    Serbest,       // free text
    AdSoyad,       // first name capitalised, surname in capitals
    BuyukHarf,     // upper case
    Cumle,         // sentence: a capital after . ? ( " ' and at the start
    IlkHarfBuyuk,  // every word capitalised
    KucukHarf,     // lower case
    Sayi,          // number
    Saat,          // time 09:25
    Tarih,         // date 01.02.2007
    Telefon,       // phone number
    Yuzdeli,       // percentage "% 12,5"
};

// What a box is set to take.
struct GirisAyari {
    GirisSekli sekli = GirisSekli::Serbest;
    int ondalik = 0;      // GOndalikBasamak: decimals of Sayi and Yuzdeli
    double enAz = 0;      // MinDeger
    double enCok = 0;     // MaxDeger; bounds apply only when they differ
};

// The keys the rules know besides typed characters.
inline constexpr char32_t kGeriSil = U'\b';
inline constexpr char32_t kEnter = U'\r';
inline constexpr char32_t kOndalikAyirici = U',';   // the Turkish decimal separator
inline constexpr char32_t kTarihAyirici = U'.';

// The box's state while it is being typed in.
struct Kutu {
    std::u32string metin;
    std::size_t imlec = 0;       // caret, 0..metin.size()
    bool buyukBayragi = false;   // next letter a capital (Cumle, IlkHarfBuyuk)
};

// The most characters a kind allows (Tarih 10, Telefon 12), 0 = no limit.
std::size_t azamiUzunluk(GirisSekli s);

// Text a box gets when its kind is set: "% " for an empty percentage box.
std::u32string baslangicMetni(GirisSekli s, std::u32string metin);

// Entering the box: caret to the end and the capital flag derived from the text.
void girisBaslat(const GirisAyari& a, Kutu& k);

// One key: a typed character, kGeriSil or kEnter. Returns false when the key is refused
// (swallowed without a sound); otherwise the text and caret are changed as the box shows
// them. Enter formats a number box at once and changes nothing in the others.
bool tusBas(const GirisAyari& a, Kutu& k, char32_t tus);

// Leaving the box: numbers formatted, times and dates checked, bounds checked. When
// `kabul` is false the box takes the focus back and shows `mesaj` (empty: no message).
struct CikisSonucu {
    bool kabul = true;
    bool bip = false;
    std::string mesaj;
};
CikisSonucu cikis(const GirisAyari& a, Kutu& k);

inline constexpr const char* kSaatHatasi =
    "       Girilen Saat Hatalı.       \r 09:25   Şeklinde Giriş Yapınız   ";
inline constexpr const char* kTarihHatasi =
    "       Girilen Tarih Hatalı.       \r     LÜTFEN  DÜZELTİNİZ     ";

// GirilenSayi: the number of a Sayi box, the percentage of a Yuzdeli box divided by 100
// ("% 12,5" -> 0.125), 0 for every other kind and for text that is no number.
double girilenSayi(GirisSekli s, std::u32string_view metin);
// Writing GirilenSayi: the text the box then shows.
std::u32string girilenSayiMetni(const GirisAyari& a, double deger);

// A number as the box formats it: with `ondalik` > 0 as "#0.00..", otherwise as "#" (a
// whole number, and nothing at all for 0). Decimal comma, no thousands separator.
std::u32string sayiBicimle(double deger, int ondalik);
// The text as a number (decimal comma or point, blanks around it allowed); nullopt when it
// is none.
std::optional<double> sayiCoz(std::u32string_view metin);

// Types a whole text into an empty box key by key and leaves it, as a clerk would: the
// command line and tests use this to get exactly what the screen stores. A date may be
// given with its dots, a number with a decimal point. Returns the refusal (a key refused,
// or the leaving message) as text, or nothing when the box accepted it.
struct YazmaSonucu {
    std::u32string metin;
    std::optional<std::string> hata;
};
YazmaSonucu metniYaz(const GirisAyari& a, std::u32string_view yazilan);

// The bound message of a refused number.
std::string sinirMesaji(const GirisAyari& a);

// Whether a label may hand `yol` to the system's opener: only an existing folder or an
// existing document (pdf, text, spreadsheet, web page, picture ...) named by the program,
// at most 1023 characters. Programs and scripts are never opened.
bool belgeAcilabilirMi(const std::string& yol);

}  // namespace qx::giris
