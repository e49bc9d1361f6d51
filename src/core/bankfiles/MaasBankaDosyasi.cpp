/*
 * Builds the salary bank file. kurumSatiriOku reads the institution's bank data. maasSecimFiltresi
 * and PersonelSecimi select the period's paid personnel rows in one query. maasBankaDosyasiHazirla
 * walks those rows through SecimSatiri, checks each one's period, bank letter and amount, and
 * hands the recipients to bankaDosyasiOlustur. Persons without a valid letter are collected and,
 * if there are any, stop the file. bankaDosyasiKaydet writes the returned content into a folder
 * and refuses to replace an existing file unless asked.
 */
#include "bankfiles/MaasBankaDosyasi.h"

#include "bankfiles/BankaHarfiDenetimi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/TamYazma.h"
#include "payroll/OdemeDenetimi.h"
#include "records/KurumSatiri.h"
#include "records/MutemetKesintisi.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Drops bytes at or below space from both ends. Bytes of multibyte UTF-8 characters are above
// 0x7F, so they stay.
std::string kirp(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

// The selected personnel rows, read in one query with only the columns a bank file and the
// paymaster deduction use: a row-by-row cursor reads every column of every row.
class PersonelSecimi {
  public:
    // Selects only those kSutunlar columns the table has, each quoted under the name its schema
    // gives. It applies the translated filter and sorts by SiraNo, then PerKodu, which is the
    // order in which recipients are later collected.
    PersonelSecimi(Depo& depo, const std::string& dosya, const std::string& filtre) {
        const TabloTanimi& t = depo.sema(dosya);
        std::string sql;
        // A listed column the table lacks is left out of the query; SecimSatiri then reads it as
        // empty.
        for (const char* ad : kSutunlar) {
            if (const AlanTanimi* a = t.alan(ad))
                sql += (sql.empty() ? "" : ", ") + ("\"" + a->ad + "\"");
        }
        // Filter field names are resolved against the same schema; an unknown name yields nullopt
        // for filtreCevir.
        auto bul = [&t](std::string_view ad) -> std::optional<std::string> {
            if (const AlanTanimi* a = t.alan(ad)) return a->ad;
            return std::nullopt;
        };
        const SqlKosulu k = filtreCevir(filtre, bul);
        // The condition's positional values become named parameters of the store's query.
        std::string kosul;
        SqlParametreleri p;
        // Rewrites each ?N placeholder as :fN and binds the N-th value (1-based) under that name.
        // For example, "X = ?2" becomes "X = :f2", bound to degerler[1]. Every other character is
        // copied unchanged.
        for (std::size_t i = 0; i < k.sql.size(); ++i) {
            if (k.sql[i] == '?' && i + 1 < k.sql.size() &&
                std::isdigit(static_cast<unsigned char>(k.sql[i + 1]))) {
                std::size_t j = i + 1;
                while (j < k.sql.size() && std::isdigit(static_cast<unsigned char>(k.sql[j]))) ++j;
                const std::string no = k.sql.substr(i + 1, j - i - 1);
                kosul += ":f" + no;
                // at() throws when N exceeds the value count; ?0 wraps to a huge index and throws
                // as well.
                p[":f" + no] = k.degerler.at(std::stoul(no) - 1);
                // Points at the last digit, so the loop's ++i resumes just after the number.
                i = j - 1;
            } else {
                kosul += k.sql[i];
            }
        }
        sql = "SELECT " + sql + " FROM \"" + dosya + "\"";
        if (!kosul.empty()) sql += " WHERE " + kosul;
        sql += " ORDER BY \"SiraNo\", \"PerKodu\"";
        r_ = depo.sorgu(sql, p);
    }
    std::size_t kayitSayisi() const { return r_.satirlar.size(); }
    const SorguSonucu& sonuc() const { return r_; }

    // Every column a caller may read from a selected row. A name missing here makes
    // SecimSatiri::deger throw, even if the table has that column.
    static constexpr const char* kSutunlar[] = {
        "SiraNo",   "PerKodu",  "Ay",       "Yil",      "Adi",      "SoyAdi",     "BankaAdi",
        "BankaNo",  "IBanNO",   "TcKimNo",  "MebSisNo", "NetMaasi", "FarkNetUcr", "Kesinti1",
        "Kesinti2", "Kesinti3", "Kesinti4", "Kesinti5", "Kesinti6", "Kesinti7",   "Kesinti8",
        "Ocak",     "Subat",    "Mart",     "Nisan",    "Mayis",    "Haziran",    "Temmuz",
        "Agustos",  "Eylul",    "Ekim",     "Kasim",    "Aralik",
        // for the plausibility check before payment
        "CalGun", "BuAykiRapor", "ToplamRapor", "CocukSay", "MaGosterge", "MuGosterge",
        "MaEkGosterge", "MuEkGosterge", "EsMuEkGosterge"};

  private:
    SorguSonucu r_;
};

// One selected row. A column the table lacks reads as empty, as in every table; a column
// the selection did not read is an error rather than a silent zero.
class SecimSatiri : public Satir {
  public:
    // Keeps a reference to the selection, which must outlive the row.
    SecimSatiri(const PersonelSecimi& s, std::size_t i) : s_(s), i_(i) {}
    // Only columns actually read by the query count as present.
    bool alanVarMi(std::string_view alan) const override { return s_.sonuc().sutun(alan) >= 0; }
    Deger deger(std::string_view alan) const override {
        const int j = s_.sonuc().sutun(alan);
        if (j >= 0) return s_.sonuc().satirlar[i_][static_cast<std::size_t>(j)];
        for (const char* ad : PersonelSecimi::kSutunlar)
            if (adEsitMi(ad, alan)) return Deger();
        throw Hata("Banka dosyası personel satırının \"" + std::string(alan) +
                   "\" alanını okumuyor.");
    }

  private:
    const PersonelSecimi& s_;
    std::size_t i_;
};

}  // namespace

// Copies the bank fields of the institution row for klasorAdi. BankaSayisi is read as an integer,
// and BankaA..BankaF fill all six slots whatever that count is.
KurumSatiri kurumSatiriOku(Depo& bordroDeposu, const std::string& klasorAdi) {
    const auto satir = kurumSatiriniAc(bordroDeposu, klasorAdi);
    const Imlec& c = *satir;
    KurumSatiri k;
    k.banka.DaireAdi = c.metin("DaireAdi");
    k.banka.FirmaKodu = c.metin("FirmaKodu");
    k.banka.SubeKodu = c.metin("SubeKodu");
    k.banka.BorcluHesab = c.metin("BorcluHesab");
    k.banka.BorDiskAcik = c.metin("BorDiskAcik");
    k.bankaSayisi = static_cast<int>(c.tamsayi("BankaSayisi"));
    for (int i = 0; i < 6; ++i)
        k.bankalar[static_cast<std::size_t>(i)] = c.metin(std::string("Banka") + char('A' + i));
    return k;
}

KesintiHesabi mutemetKesintisiHesabi(const Parametreler& p) {
    // Captures p by reference and builds a MutemetKesintisi for each row and payable; the result
    // is taken as the deduction.
    return [&p](const Satir& personel, double odenecek) {
        return MutemetKesintisi(true, odenecek, p, personel);
    };
}

std::string maasSecimFiltresi(const MaasBankaSecenekleri& s) {
    // Every selection requires Durum to match E*. Further conditions are joined with And in filter
    // text, which PersonelSecimi translates into SQL.
    std::string f = "(Durum= 'E*' )";
    if (s.seciliPersonel) f += std::string(" And ") + "TerfiOzeti = 'J*' ";
    // The combined list takes either amount, like the bank list beside it. A negative
    // salary is selected too: the plausibility check then stops the file naming the person,
    // where a "> 0" would leave the person out without a word. A negative difference is a
    // result the difference payroll allows (the person owes it): nothing is paid for it.
    if (s.birlesik)
        f += std::string(" And ( ") + "NetMaasi <> 0 " + " OR " + "FarkNetUcr > 0 " + " ) ";
    else if (s.kip == MaasBordroKipi::Aylik)
        f += std::string(" And   ") + "NetMaasi <> 0 ";
    else
        f += std::string(" And ( ") + "FarkNetUcr > 0 " + " ) ";
    return f;
}

// Combined adds both amounts, Aylik adds NetMaasi and Fark adds FarkNetUcr. For example, combined
// with NetMaasi 9000 and FarkNetUcr 250 gives odenecek 9250.
MaasTutari maasTutari(const Satir& p, const MaasBankaSecenekleri& s, const KesintiHesabi& kesinti) {
    MaasTutari t;
    const bool aylik = s.kip == MaasBordroKipi::Aylik;
    if (aylik || s.birlesik) t.odenecek += p.sayi("NetMaasi");
    if (!aylik || s.birlesik) t.odenecek += p.sayi("FarkNetUcr");
    // Only a monthly payroll before 2008 reads the month's column as a refund; in Fark mode the
    // refund stays 0, even when combined.
    if (aylik && s.yil < 2008) t.iade = p.sayi(AyAlanAdi(s.ay));
    // The deduction is taken on odenecek alone, before the refund is added. With odenecek 9250,
    // refund 0 and deduction 50, net() is 9200.
    if (s.kesinti) {
        if (!kesinti) throw Hata("Mutemet kesintisi hesaplanamıyor: kesinti hesabı verilmedi.");
        t.kesinti = kesinti(p, t.odenecek);
    }
    return t;
}

namespace {

// The field(s) the paid amount comes from, for the plausibility message.
std::string netAlani(const MaasBankaSecenekleri& s) {
    if (s.birlesik) return "NetMaasi + FarkNetUcr";
    return s.kip == MaasBordroKipi::Aylik ? "NetMaasi" : "FarkNetUcr";
}

}  // namespace

// Errors about the bank key, the letter choice or a missing table are raised before any row is
// read. The missing-letter error waits until every row is seen, so that it names all such persons
// at once.
MaasBankaSonucu maasBankaDosyasiHazirla(Depo& kurumDeposu, const KurumSatiri& kurum,
                                        int bankaAnahtari, const MaasBankaSecenekleri& s,
                                        const KesintiHesabi& kesinti, const Tarih& bugun) {
    auto banka = bankaBul(BordroCesidi::Maas, bankaAnahtari);
    if (!banka)
        throw Hata("Maaş bordrosunda " + std::to_string(bankaAnahtari) +
                   " anahtarlı banka yok (201..211).");
    MaasBankaSonucu out;
    out.duzen = banka->duzen;
    out.dosyaAdi = bankaDosyaAdi(BordroCesidi::Maas, banka->duzen, kurum.banka.FirmaKodu);

    // Several salary banks: each file pays only the persons of its own bank.
    const int bankaSayisi = kurum.bankaSayisi;
    std::string harf;
    if (bankaSayisi >= 2) {
        // The last letter in use is capped at F: 3 banks give 'A'+3-1 = 'C', and 9 banks give 'F'.
        const char son = static_cast<char>('A' + std::min(bankaSayisi, 6) - 1);
        if (!s.bankaHarfi)
            throw Hata("Kurum " + std::to_string(bankaSayisi) +
                       " bankayla çalışıyor; dosyanın hangi bankanın kişileri için yazılacağını "
                       "seçin (A.." +
                       std::string(1, son) + ").");
        if (*s.bankaHarfi < 'A' || *s.bankaHarfi > son)
            throw Hata(std::string("Banka harfi \"") + *s.bankaHarfi +
                       "\" kurumun kullandığı bankalardan biri değil (A.." + std::string(1, son) +
                       ").");
        harf = std::string(1, *s.bankaHarfi);
    } else if (s.bankaHarfi) {
        throw Hata("Kurum tek bankayla çalışıyor; banka harfi seçilmez.");
    }

    const std::string dosya = PersonelDosyaAdi(s.yil);
    if (!kurumDeposu.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya +
                   "\" bulunamadı: " + kurumDeposu.klasor().string());
    const PersonelSecimi secim(kurumDeposu, dosya, maasSecimFiltresi(s));

    BankaDosyasiBaglami baglam;
    baglam.bordro = BordroCesidi::Maas;
    baglam.kurum = kurum.banka;
    baglam.odeme = donemOdemeTarihi(s.yil, s.ay, yaziciFarklari(BordroCesidi::Maas).odemeGunu);
    baglam.bugun = bugun;

    std::vector<BankaAlicisi> alicilar;
    alicilar.reserve(secim.kayitSayisi());
    for (std::size_t i = 0; i < secim.kayitSayisi(); ++i) {
        const SecimSatiri c(secim, i);
        BankaAlicisi a;
        a.adi = c.metin("Adi");
        a.soyAdi = c.metin("SoyAdi");
        // Rows not carried into this period would pay another month's amounts.
        donemDenetle(c, s.ay, s.yil, "banka dosyası");
        // Letters are filtered only with two or more banks. A letter is valid when, after
        // trimming, it is one character from A up to the last bank in use; with 3 banks, "c" and
        // "D" are invalid. An invalid person is recorded and skipped, while a valid person of
        // another bank is skipped silently.
        if (!harf.empty()) {
            const std::string kisiHarfi = kirp(c.metin("BankaAdi"));
            const bool tanimli = kisiHarfi.size() == 1 && kisiHarfi[0] >= 'A' &&
                                 kisiHarfi[0] < 'A' + std::min(bankaSayisi, 6);
            if (!tanimli) {
                // The joined name is trimmed as a whole, so an empty first or last name leaves no
                // stray space.
                out.bankasizlar.push_back({kirp(a.adi + " " + a.soyAdi), kisiHarfi});
                continue;
            }
            if (kisiHarfi != harf) continue;
        }
        a.hesapNo = c.metin("BankaNo");
        a.iban = c.metin("IBanNO");
        a.tcKimNo = c.metin("TcKimNo");
        a.mebSisNo = c.metin("MebSisNo");
        // The net amount is what gets checked and paid; odenecek keeps the payable before the
        // refund and the deduction.
        const MaasTutari t = maasTutari(c, s, kesinti);
        a.tutar = t.net();
        odemeDenetle(c, a.tutar, s.netTavani, false, netAlani(s));
        a.odenecek = t.odenecek;
        alicilar.push_back(std::move(a));
    }
    // Throws when any person lacked a valid letter; the file is built only when the list is empty.
    bankaHarfiEksikleriniReddet(out.bankasizlar);
    out.dosya = bankaDosyasiOlustur(banka->duzen, baglam, alicilar);
    return out;
}

std::filesystem::path bankaDosyasiKaydet(const std::filesystem::path& klasor,
                                         const std::string& dosyaAdi, const std::string& icerik,
                                         bool uzerineYaz) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The folder must already exist; nothing here creates it.
    if (!fs::is_directory(klasor, ec))
        throw Hata("Banka dosyasının klasörü yok: " + klasor.string());
    const fs::path hedef = klasor / dosyaAdi;
    // symlink_status also finds a dangling link at the target name, so it counts as an existing
    // file. With uzerineYaz set the check is skipped and dosyaTamYaz is told to replace.
    if (!uzerineYaz && fs::exists(fs::symlink_status(hedef, ec)))
        throw Hata("Banka dosyası zaten var: " + hedef.string() +
                   "\nEski dosya korunmak üzere yazma yapılmadı.");
    // Names, accounts and pay: the owner's alone.
    dosyaTamYaz(hedef, icerik, DosyaIzni::YalnizSahibi, uzerineYaz);
    return hedef;
}

}  // namespace qx
