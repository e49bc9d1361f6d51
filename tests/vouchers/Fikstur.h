/*
 * Builds a throwaway data root under the system temp folder for the voucher tests: a base store
 * holding the institution row and the list settings, and an institution store in folder "K"
 * holding the cash lines and the per-year personnel tables. The constructor creates the folders
 * and tables and writes a default institution row; kurumSatiri, listeAyari, kisi and nakit then
 * add or override rows through cursors, each saving its own row. One counter issues person codes,
 * so every person gets a distinct code and IBAN ending. The destructor closes both stores before
 * deleting the folder.
 */
#pragma once
// A small data root made by the test: the base folder with the institution row and the
// list settings, and one institution folder with a personnel table and voucher lines.
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace vfikstur {

using Alanlar = std::map<std::string, qx::Deger>;

class Kok {
  public:
    Kok() {
        // Two random draws form the folder name, so separate runs rarely share a folder.
        std::random_device r;
        klasor_ = std::filesystem::temp_directory_path() /
                  ("qx-vouchers-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(klasor_ / "K");
        bordro = std::make_unique<qx::Depo>(klasor_);
        kurum = std::make_unique<qx::Depo>(klasor_ / "K");
        bordro->olustur(qx::BnSnEdOnTablosu());
        bordro->olustur(qx::ListeBilTablosu());
        kurum->olustur(qx::NakitBilTablosu());
        // An empty override still writes the default row, so every test starts with one BnSnEdOn
        // row whose BankaSayisi is 1.
        kurumSatiri({});
    }
    ~Kok() {
        // The stores are released first, then the folder is removed; the error_code overload keeps
        // a failed removal from throwing out of the destructor.
        kurum.reset();
        bordro.reset();
        std::error_code ec;
        std::filesystem::remove_all(klasor_, ec);
    }

    // When the table is empty it inserts the row with fixed names, otherwise it edits the existing
    // row; the given fields are written last, so they override the defaults, and repeated calls
    // keep changing the same single row.
    void kurumSatiri(const Alanlar& a) {
        qx::Imlec c(*bordro, "BnSnEdOn.DB");
        if (c.bosMu()) {
            c.ekle();
            c.yaz("KlasorAdi", "K");
            c.yaz("DaireAdi", "Deneme Lisesi Müdürlüğü");
            c.yaz("BankaAdi", "Tek Banka Şubesi");
            c.yaz("DuzenMemur", "Ayla KOÇ");
            c.yaz("DuzMemGor", "Şef");
            c.yaz("TahakMem", "Cem ÖZ");
            c.yaz("TahMemGor", "Müdür Yardımcısı");
            c.yaz("Sayman", "Nur AK");
            c.yaz("SaymanGor", "Malmüdürü");
            c.yaz("ItaAmiri", "Efe GÜL");
            c.yaz("ItaAmirGor", "Okul Müdürü");
            c.yaz("BankaSayisi", 1.0);
        } else {
            c.duzenle();
        }
        for (const auto& [ad, d] : a) c.yaz(ad, d);
        c.kaydet();
    }

    // Appends one ListeBil row; the tests use ListeAdi "Banka" for the bank list and "Nakit" for
    // the payment order.
    void listeAyari(const std::string& ad, int kopya, const std::string& mesaj, int sigdir) {
        qx::Imlec c(*bordro, "ListeBil.DB");
        c.ekle();
        c.yaz("ListeAdi", ad);
        c.yaz("KopyaSayisi", kopya);
        c.yaz("SayfaAltiMesaji", mesaj);
        c.yaz("Sigdir", sigdir);
        c.kaydet();
    }

    // A person on the payroll of month/year, with the given fields over the defaults.
    void kisi(int yil, int ay, const Alanlar& a) {
        // The table name depends on the year and the table is created on first use, so a year
        // without any person has no table.
        const std::string dosya = qx::PersonelDosyaAdi(yil);
        if (!kurum->varMi(dosya)) kurum->olustur(qx::PersonelTablosu(), dosya);
        qx::Imlec c(*kurum, dosya);
        c.ekle();
        // kod_ is incremented first, so the first person gets code 1 and an IBAN ending in "1".
        c.yaz("PerKodu", ++kod_);
        c.yaz("SiraNo", kod_);
        c.yaz("GeciciKod", kod_);
        c.yaz("Ay", ay);
        c.yaz("Yil", yil);
        c.yaz("Durum", "E");
        c.yaz("Adi", "Ali");
        c.yaz("SoyAdi", "VELİ");
        c.yaz("Gorevi", "Öğretmen");
        c.yaz("IBanNO", "TR000000000000000000000" + std::to_string(kod_));
        c.yaz("BankaAdi", "A");
        // The caller's fields are written after the defaults and override any of them, such as
        // Adi, BankaAdi or Durum.
        for (const auto& [ad, d] : a) c.yaz(ad, d);
        c.kaydet();
    }

    // Appends one cash line; sira fills SiraNo and no fills NakitNo, and the two differ for
    // several lines in the tests.
    void nakit(int sira, int no, const std::string& hesap, const std::string& metin, double borc,
               double alacak, int sayIsFisi = 0) {
        qx::Imlec c(*kurum, "NakitBil.DB");
        c.ekle();
        c.yaz("SiraNo", sira);
        c.yaz("NakitNo", no);
        c.yaz("HesapNo", hesap);
        c.yaz("BorcAlacTuru", metin);
        c.yaz("Borc", borc);
        c.yaz("Alacak", alacak);
        c.yaz("SayIsFisiKodu", sayIsFisi);
        c.kaydet();
    }

    std::unique_ptr<qx::Depo> bordro, kurum;

  private:
    std::filesystem::path klasor_;
    // The last person code issued; it is shared by all years.
    int kod_ = 0;
};

}  // namespace vfikstur
