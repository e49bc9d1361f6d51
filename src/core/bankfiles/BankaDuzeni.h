#pragma once
// The bank payment files: one writer for the whole family of bank layouts, the bank menu of
// every payroll, and the few things in which the payrolls' files differ, kept as data so that
// a payroll only supplies its payees and their amounts.
//
// The writer is pure: institution data, dates and payees in, the file's bytes (Windows-1254,
// CR LF after every line) out. It never writes a cut amount: an amount that does not fit its
// field stops the file with a message naming the person, the amount and the field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Tarih.h"

namespace qx {

enum class BankaDuzeni {
    AkBank,
    FinansBank,
    Hsbc,
    IsBankasi,
    KocBank,
    PamukBank,
    VakifBank,
    YapiKredi,
    ZiraatBankasi,
    GarantiBankasi,
    HalkBankSekmeli,    // tab-separated, amounts with ","
    AdsizBankaSekmeli,  // the tab-separated layout of the "????  Bankası" entry
};

// The payrolls that write bank files.
enum class BordroCesidi { Maas, EkDers, Nobet, DonerSermaye, FazlaMesai, EkOdeme };

// Name of a layout in messages ("Ziraat Bankası").
std::string duzenAdi(BankaDuzeni d);

struct BankaMenuGirdisi {
    int anahtar;         // the entry's key
    std::string baslik;  // menu caption, blanks included
    BankaDuzeni duzen;
};

// The bank menu of a payroll, in menu order (keys 201..211 on the salary payroll, 1..11 and
// 13 on the side payrolls, only those the payroll offers).
const std::vector<BankaMenuGirdisi>& bankaMenusu(BordroCesidi b);
std::optional<BankaMenuGirdisi> bankaBul(BordroCesidi b, int anahtar);

enum class YapiKrediBicimi { A, B };

// Where the files of the payrolls differ.
struct YaziciFarklari {
    // Payment day on the payrolls paid by period; empty: the payroll's own payment date
    // (extra lesson). The Halk Bank tab layout always carries day "15".
    std::string odemeGunu;
    std::string akBankDosyaAdi;   // empty: first 7 characters of FirmaKodu + ".Txt"
    std::string dosyaAdi;         // every other bank
    std::string halkAdEki;        // " MAAŞ" or " DÖNER" after the name in the Halk tab layout
    bool mebSisNoYazilir = true;  // false: blanks in Koç/Yapı Kredi/Ziraat, 12 zeros in Vakıf
    int vakifBorcluGenislik = 5;
    int vakifHesapGenislik = 12;
    int vakifTutarGenislik = 18;
    YapiKrediBicimi yapiKredi = YapiKrediBicimi::A;
    std::string isBankasiAdEki;  // after the full name in the İş Bankası detail
    int isBankasiAdGenislik = 25;
    bool ikinciHesapSecilir = false;  // revolving fund: BankaNo/IBanNO or BankaNo2/IBanNO2
};
const YaziciFarklari& yaziciFarklari(BordroCesidi b);

// The file name of a payroll's file for a bank layout. An Ak Bank name made from FirmaKodu
// that is empty or would leave the chosen folder is an error.
std::string bankaDosyaAdi(BordroCesidi b, BankaDuzeni d, const std::string& firmaKodu);

struct KurumBankaBilgisi {  // the institution row, each value trimmed on use
    std::string DaireAdi, FirmaKodu, SubeKodu, BorcluHesab, BorDiskAcik;
};

struct OdemeTarihi {  // as written into the file: 4, 2 and 2 digits
    std::string yil, ay, gun;
};
// Payroll period and the payroll's day ("15", "01").
OdemeTarihi donemOdemeTarihi(int yil, int ay, const std::string& gun);
// The extra lesson screen's "Ödeme Tarihi" text (day.month.year). Short forms such as
// "1.2.2005" are read as the date they mean; a text that is no date is an error.
OdemeTarihi odemeTarihiMetinden(const std::string& metin);

struct BankaDosyasiBaglami {
    BordroCesidi bordro = BordroCesidi::Maas;
    KurumBankaBilgisi kurum;
    OdemeTarihi odeme;
    Tarih bugun;  // the current date written by some layouts
};

struct BankaAlicisi {  // one detail record; texts are UTF-8 as stored
    std::string adi, soyAdi, hesapNo, iban, tcKimNo, mebSisNo;
    double tutar = 0;  // the amount paid
    // The payable before deductions where a layout chooses its amount width by it
    // (Ziraat); empty: the amount paid.
    std::optional<double> odenecek;
};

struct BankaDosyasi {
    std::string icerik;  // cp1254 bytes
    std::size_t kayitSayisi = 0;
    int64_t toplamKurus = 0;  // total of the amounts written, in kuruş
};

BankaDosyasi bankaDosyasiOlustur(BankaDuzeni d, const BankaDosyasiBaglami& baglam,
                                 const std::vector<BankaAlicisi>& alicilar);

// An amount in kuruş as it is written at two decimals; a negative amount is an error.
int64_t kurusa(double tutar);

}  // namespace qx
