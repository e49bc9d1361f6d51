// The voucher line catalogue that every new institution starts from: one line for every
// line number that the monthly payroll (1-198), the extra lesson payroll (200-298) and the
// duty payroll (300-398) write, with texts, accounts and economic codes. The travel and
// education allowance payrolls append their own lines. The catalogue is already in the
// shape the start-up repair leaves it, so the repair changes nothing on it.
#include "demo/DemoIc.h"

namespace qx::demo {

namespace {

struct Satir {
    int siraNo;
    int nakitNo;
    const char* hesapNo;
    const char* metin;
    const char* eko;  // "01.01.01.01", or "" for none
    int sayIsFisi;    // 1: belongs on the 1-14 January voucher
};

// Accounts: 830 budget expenses, 835 expense reflection, 800 budget revenues, 805 revenue
// reflection, 360 taxes payable, 361 social security payable, 333 deposits, 600 revenues,
// 161 personnel advances, 162 off-budget advances, 103 cheques and payment orders (printed
// as 320 "PERSONEL GİDERLERİ"), 511 transfers between accounting units.
const Satir kKatalog[] = {
    // Monthly payroll: budget expenses (debit).
    {1, 1, "830", "Memurların Temel Maaşları", "01.01.01.01", 1},
    {2, 2, "830", "Memurların Zam ve Tazminatları", "01.01.02.01", 1},
    {3, 3, "830", "Memurların Sosyal Hakları", "01.01.04.01", 1},
    {4, 4, "830", "Memurların Ek Çalışma Karşılıkları", "01.01.05.01", 1},
    {5, 5, "830", "Fazla Çalışma Ücreti", "01.01.05.02", 1},
    {6, 6, "830", "Yargı Ödeneği", "01.01.03.02", 1},
    {7, 7, "830", "Sosyal Güvenlik Primi Ödemeleri", "02.01.06.01", 1},
    {8, 8, "830", "Diğer Personel Giderleri", "01.01.09.90", 1},
    {2, 10, "830", "Ödenekler", "01.01.03.01", 1},
    {7, 10, "830", "Sağlık Primi Ödemeleri", "02.01.06.02", 0},
    {7, 11, "830", "Röntgen Primi Ödemeleri", "02.01.06.01", 0},
    // The additional payment of current law (Decree-Law 375 additional art. 40); its
    // economic code as a compensation: doğrulanmadı.
    {2, 13, "830", "İlave Ödeme", "01.01.02.01", 1},
    {7, 12, "702", "Bütçe Giderleri", "", 1},
    {7, 18, "162", "Bütçe Dışı Avans ve Krediler", "", 1},
    {25, 25, "360", "Ücretlerde Vergi İndirimi", "", 0},
    // Monthly payroll: deductions (credit). Their positions (SiraNo 26-33) keep them together
    // between the budget expenses and the advance, payable and reflection lines (34 on).
    {26, 26, "360", "Gelir Vergisi", "", 0},
    {26, 27, "360", "Damga Vergisi", "", 0},
    {27, 28, "600", "Çeşitli Gelirler", "", 0},
    {27, 29, "361", "% 16 Aylık Aidat Kesintisi", "", 0},
    {27, 30, "361", "% 20 Aylık Aidatı Devlet Katkısı", "", 0},
    {27, 31, "361", "% 100 Artış Kesintisi ( Kişi )", "", 0},
    {27, 32, "361", "% 100 Artış Kesintisi ( Devlet )", "", 0},
    {27, 33, "361", "Giriş Aidatı Kesintisi ( Kişi )", "", 0},
    {27, 34, "361", "Giriş Aidatı ( Devlet )", "", 0},
    {28, 35, "361", "Askerlik Borçlanması", "", 0},
    {28, 36, "600", "Para Cezası", "", 0},
    {29, 37, "333", "İcra Kesintisi", "", 0},
    {29, 38, "333", "Nafaka Kesintisi", "", 0},
    {29, 39, "333", "İlksan Kesintisi", "", 0},
    {29, 40, "333", "Kefalet Kesintisi", "", 0},
    {29, 41, "333", "Diğer Kesintiler", "", 0},
    {29, 42, "333", "Şahıs Borcu", "", 0},
    {29, 43, "333", "Aile Yardımı Fark Kesintisi", "", 0},
    {29, 44, "333", "İkraz Kesintisi", "", 0},
    {29, 45, "333", "İlaç Kesintisi", "", 0},
    {28, 46, "361", "% 5 Röntgen Primi", "", 0},
    {26, 50, "361", "Malüllük Yaşlılık ve Emeklilik Primi", "10.01.01.00", 0},
    {26, 51, "361", "Malüllük Yaşlılık ve Emekli    Primi", "10.02.01.00", 0},
    {26, 52, "361", "Genel Sağlık Sigortası Primi", "10.01.02.00", 0},
    {26, 53, "361", "Genel Sağlık Sigortası Primi", "10.02.03.00", 0},
    {26, 54, "361", "%12 Genel Sağlık Sigortası Primi", "01.02.04.00", 0},
    // Union dues A..I; the payroll writes the union's name into the text.
    {30, 75, "333", "A Sendikası", "", 0},
    {30, 76, "333", "B Sendikası", "", 0},
    {30, 77, "333", "C Sendikası", "", 0},
    {30, 78, "333", "D Sendikası", "", 0},
    {30, 79, "333", "E Sendikası", "", 0},
    {30, 80, "333", "F Sendikası", "", 0},
    {30, 81, "333", "G Sendikası", "", 0},
    {30, 82, "333", "H Sendikası", "", 0},
    {30, 83, "333", "I Sendikası", "", 0},
    {31, 85, "333", "Diğer Emanetler", "", 0},
    {31, 86, "333", "Bireysel Emeklilik Kesintisi", "", 0},
    {31, 87, "333", "Diğer Kesinti", "", 0},
    {33, 90, "333", "Muayene Katılım Payı", "", 0},
    {34, 95, "161", "Personel Avansları( Maaşlar )", "", 1},
    // The payable line; printed as "15inde Ödenecek Personel Gideri".
    {35, 100, "103", "Verilen Çekler ve Gönderme Emirleri", "", 0},
    // 1-14 January accounting voucher block.
    {36, 101, "830", "Memurların Temel Maaşları", "01.01.01.01", 1},
    {37, 102, "830", "Memurların Zam ve Tazminatları", "01.01.02.01", 1},
    {38, 103, "830", "Memurların Sosyal Hakları", "01.01.04.01", 1},
    {39, 104, "830", "Memurların Ek Çalışma Karşılıkları", "01.01.05.01", 1},
    {40, 105, "830", "Fazla Çalışma Ücreti", "01.01.05.02", 1},
    {40, 106, "830", "Yargı Ödeneği", "01.01.03.02", 1},
    {40, 107, "830", "Sosyal Güvenlik Primi Ödemeleri", "02.01.06.01", 1},
    {41, 108, "830", "Sağlık Primi Ödemeleri", "02.01.06.02", 0},
    {37, 109, "830", "İlave Ödeme", "01.01.02.01", 1},
    {36, 110, "830", "Ödenekler", "01.01.03.01", 1},
    {43, 125, "360", "Ücretlerde Vergi İndirimi ( Ocak )", "", 0},
    {44, 126, "162", "Bütçe Dışı Avansların Mahsubu", "", 1},
    {45, 127, "360", "Ödenecek Vergi ve Fonlar", "", 0},
    {46, 128, "360", "Gelir Vergisi Terkini", "", 0},
    {46, 129, "360", "Damga Vergisi ve Kira Terkini", "", 0},
    {47, 130, "600", "Çeşitli Gelirler", "", 0},
    {48, 131, "511", "Muhasebe Birimleri Arası İşlemler", "", 0},
    {49, 198, "", ".", "", 1},
    // Extra lesson payroll.
    {1, 200, "830", "Ek Ders Ücretleri", "01.01.05.01", 0},
    {2, 205, "360", "Gelir Vergisi", "", 0},
    {3, 210, "360", "Damga Vergisi", "", 0},
    {4, 250, "103", "Verilen Çekler ve Gönderme Emirleri", "", 0},
    {5, 255, "830", "Bütçe Giderleri Hesabı", "", 0},
    {6, 260, "835", "Gider Yansıtma Hesabı", "", 0},
    {7, 265, "805", "Gelir Yansıtma Hesabı", "", 0},
    {8, 270, "800", "Bütçe Gelirleri Hesabı ( Gelir Vergisi )", "", 0},
    {9, 275, "800", "Bütçe Gelirleri Hesabı ( Damga Vergisi )", "", 0},
    {10, 298, "", ".", "", 0},
    // Duty payroll.
    {1, 300, "830", "Nöbet Ücretleri", "01.01.05.03", 0},
    {2, 305, "360", "Damga Vergisi", "", 0},
    {3, 350, "103", "Verilen Çekler ve Gönderme Emirleri", "", 0},
    {4, 355, "830", "Bütçe Giderleri Hesabı", "", 0},
    {5, 360, "835", "Gider Yansıtma Hesabı", "", 0},
    {6, 365, "805", "Gelir Yansıtma Hesabı", "", 0},
    {7, 370, "800", "Bütçe Gelirleri Hesabı ( Damga Vergisi )", "", 0},
    {8, 398, "", ".", "", 0},
};

}  // namespace

int nakitKatalogunuYaz(Depo& depo, const std::string& dosya) {
    Depo::Islem islem(depo, {dosya});
    SatirYazici y(depo, dosya);
    Imlec& c = y.imlec();
    for (const Satir& s : kKatalog) {
        c.ekle();
        c.yazDenetle("SiraNo", s.siraNo);
        c.yazDenetle("NakitNo", s.nakitNo);
        c.yazDenetle("HesapNo", s.hesapNo);
        c.yazDenetle("BorcAlacTuru", s.metin);
        std::string_view eko = s.eko;
        for (int i = 0; i < 4 && eko.size() >= static_cast<std::size_t>(i * 3 + 2); ++i)
            c.yazDenetle("EkoK" + std::to_string(i + 1), std::string(eko.substr(i * 3, 2)));
        c.yazDenetle("Borc", 0.0);
        c.yazDenetle("Alacak", 0.0);
        c.yazDenetle("Borc2", 0.0);
        c.yazDenetle("Alacak2", 0.0);
        c.yazDenetle("SayIsFisiKodu", s.sayIsFisi);
        c.kaydet();
        y.say();
    }
    islem.onayla();
    return y.sayi();
}

}  // namespace qx::demo
