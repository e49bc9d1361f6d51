#pragma once
// Banded report runner: a report definition declares bands, the runner asks for records,
// lays the bands out page by page and returns the document (report/model/Belge.h).
//
// Bands
//   sayfaBasligi  page header, top of every page
//   baslik        title, once, on the first page under the page header
//   sutunBasligi  column header, on every page under the title / page header
//   detay         one per record; records come from Rapor::veriVarMi
//   altDetay      sub-detail bands, run after every detail record, each with its own
//                 veriVarMi (e.g. a person's promotion rows); enabled per record
//   sayfaAltligi  page footer, bottom of every page; its height is reserved on every page
//   ozet          summary, once after the last record; on a new page if it does not fit
//   cocuk         a child hangs under any band (Bant::cocukEkle) and prints right after it
//
// Each band has a height (mm), fixed items (placed once, when the band is declared) and two
// optional handlers:
//   oncesinde(BantCizimi& c, const RaporDurumu& d) -> bool
//       runs every time the band is about to print. It adds this print's items to c (they
//       are placed relative to the band: x from the left margin, y from the band's top),
//       may change c.yukseklik, and returns false to suppress the band this time.
//   sonrasinda(const RaporDurumu& d)
//       runs after the band has been placed on a page. Add to running totals HERE, not in
//       oncesinde: a band that does not fit is computed first and then moved to the next
//       page, and the footer of the page it left must not count it.
// The page footer's oncesinde runs when its page is closed, i.e. after the page's last band
// has been placed, so a footer reading the running totals shows them as they stand after
// the page's last row.
//
// Page breaks: when the next band does not fit above the reserved footer, or before a
// detail / sub-detail band once the page holds Rapor::sayfaBasinaSatir of them (0: no limit),
// or before a band with yeniSayfadan set. A report with no records still has one page.
//
// Example (a list of names with a page total):
//
//   qx::rapor::Rapor r({qx::rapor::KagitBoyu::A4, qx::rapor::Yon::Yatay});
//   r.sayfaBasinaSatir = 20;
//   r.sutunBasligi(6).metin(0, 0, 80, 6, "Adı Soyadı", kalin);
//   long i = -1; double toplam = 0;
//   r.veriVarMi = [&] { return ++i < long(kisiler.size()); };  // moves the cursor, answers
//   auto& d = r.detay(5);
//   d.oncesinde = [&](qx::rapor::BantCizimi& c, const qx::rapor::RaporDurumu&) {
//       c.metin(0, 0, 80, 5, kisiler[i].ad);
//       c.metin(80, 0, 30, 5, para(kisiler[i].net), sagaYasli);
//       return kisiler[i].net != 0;                            // false: skip this record
//   };
//   d.sonrasinda = [&](const qx::rapor::RaporDurumu&) { toplam += kisiler[i].net; };
//   r.sayfaAltligi(8).oncesinde = [&](qx::rapor::BantCizimi& c, const qx::rapor::RaporDurumu& d) {
//       c.metin(0, 0, 80, 4, "T O P L A M");
//       c.metin(80, 0, 30, 4, para(toplam), sagaYasli);
//       c.metin(0, 4, 30, 4, "Sayfa " + std::to_string(d.sayfaNo) + "/" + qx::rapor::kSayfaSayisi);
//       return true;
//   };
//   qx::rapor::Belge belge = r.olustur();
//
// The definition owns its cursor: every call of veriVarMi moves to the next record and says
// whether there is one. A suppressed detail band still counts as a record (its sub-details
// still run for it); the next veriVarMi call moves on. A sub-detail without veriVarMi prints
// once per record while enabled. The page footer takes no children (make it taller).
// Rapor::devamMi, called after every record, drives a progress bar and can stop the run.
// To pick a font size by width (a long name in a narrow column) see MetinOlcusu.h; to let
// the renderer shrink a text into its box, set MetinStili::sigdir.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Hata.h"
#include "report/model/Belge.h"

namespace qx::rapor {

// Thrown by Rapor::olustur when Rapor::devamMi answers false: the clerk stopped the run.
class RaporDurduruldu : public Hata {
public:
    RaporDurduruldu() : Hata("Rapor hazırlanması durduruldu.") {}
};

// Written in a text item, replaced by the number of pages once the document is complete.
inline constexpr const char* kSayfaSayisi = "{SAYFA_SAYISI}";

enum class BantTuru { SayfaBasligi, Baslik, SutunBasligi, Detay, AltDetay, Cocuk, SayfaAltligi, Ozet };

// Where the run stands, as handlers see it.
struct RaporDurumu {
    int sayfaNo = 0;               // 1-based number of the page being filled
    int sayfadakiSatir = 0;        // detail and sub-detail bands placed on this page
    long toplamSatir = 0;          // detail and sub-detail bands placed in the whole report
    long kayitNo = 0;              // 1-based number of the current detail record
    bool veriBitti = false;        // the detail's veriVarMi has answered false
    bool sonSayfa = false;         // (footer only) this is the last page of the document
    double kalanYukseklik = 0;     // mm left above the footer on this page
};

// What one print of a band carries: this time's items and height.
class BantCizimi : public OgeListesi {
public:
    explicit BantCizimi(double yukseklik) : yukseklik(yukseklik) {}
    double yukseklik;
};

class Bant : public OgeListesi {
public:
    using Oncesi = std::function<bool(BantCizimi&, const RaporDurumu&)>;
    using Sonrasi = std::function<void(const RaporDurumu&)>;

    Bant(BantTuru tur, double yukseklik) : yukseklik(yukseklik), tur_(tur) {}

    BantTuru tur() const { return tur_; }

    double yukseklik;          // mm; oncesinde may change it for one print
    bool etkin = true;         // a disabled band (and its children) does not print
    bool yeniSayfadan = false; // start a new page before this band unless the page is empty
    // Counts towards Rapor::sayfaBasinaSatir; on by default for detail and sub-detail.
    bool satirSayilir = false;
    Oncesi oncesinde;
    Sonrasi sonrasinda;
    // Sub-detail only: "is there another row?" for the current detail record.
    std::function<bool()> veriVarMi;

    // Attaches a child band printed right after this one (a child may have children).
    Bant& cocukEkle(double yukseklik);
    const std::vector<std::unique_ptr<Bant>>& cocuklar() const { return cocuklar_; }

private:
    BantTuru tur_;
    std::vector<std::unique_ptr<Bant>> cocuklar_;
};

class Rapor {
public:
    explicit Rapor(SayfaDuzeni duzen, BaskiAyarlari baski = {});
    Rapor(const Rapor&) = delete;
    Rapor& operator=(const Rapor&) = delete;

    // Declaring a band twice returns the same band (sub-details: each call adds one).
    Bant& sayfaBasligi(double yukseklik);
    Bant& baslik(double yukseklik);
    Bant& sutunBasligi(double yukseklik);
    Bant& detay(double yukseklik);
    Bant& altDetay(double yukseklik);
    Bant& sayfaAltligi(double yukseklik);
    Bant& ozet(double yukseklik);

    // "Is there another record?" Called before every detail; false ends the records.
    std::function<bool()> veriVarMi;
    int sayfaBasinaSatir = 0;  // break after this many detail/sub-detail bands; 0: when full
    // Called after every record with the run's state (for a progress bar, letting pending
    // input through); false stops the run and olustur throws RaporDurduruldu.
    std::function<bool(const RaporDurumu&)> devamMi;

    const SayfaDuzeni& duzen() const { return duzen_; }
    BaskiAyarlari& baski() { return baski_; }

    // Runs the report once and returns the document. Throws Hata when a band is taller than
    // a whole page can hold, RaporDurduruldu when devamMi stops it; handlers' exceptions
    // pass through.
    Belge olustur();

private:
    Bant& tekBant(std::unique_ptr<Bant>& yer, BantTuru tur, double yukseklik);

    SayfaDuzeni duzen_;
    BaskiAyarlari baski_;
    std::unique_ptr<Bant> sayfaBasligi_, baslik_, sutunBasligi_, detay_, sayfaAltligi_, ozet_;
    std::vector<std::unique_ptr<Bant>> altDetaylar_;
};

}  // namespace qx::rapor
