/*
 * Lays out a report's bands onto pages and returns the finished Belge. Rapor only collects bands.
 * olustur rejects a footer with children, creates a fresh Yurutucu and opens the first page, then
 * prints the detail and sub-detail bands for each record, followed by the summary. Yurutucu tracks
 * the page being filled through y_, altSinir_ and govdeVar_, breaks pages before the footer line
 * and places the footer as each page closes. bitir then writes in the page count.
 */
#include "report/model/Rapor.h"

#include "foundation/Hata.h"

namespace qx::rapor {

namespace {

// Rounding slack so that bands summing exactly to the page height still fit.
constexpr double kPay = 1e-6;

const char* bantAdi(BantTuru tur) {
    switch (tur) {
        case BantTuru::SayfaBasligi: return "sayfa başlığı";
        case BantTuru::Baslik: return "rapor başlığı";
        case BantTuru::SutunBasligi: return "sütun başlığı";
        case BantTuru::Detay: return "detay";
        case BantTuru::AltDetay: return "alt detay";
        case BantTuru::Cocuk: return "ek bant";
        case BantTuru::SayfaAltligi: return "sayfa altlığı";
        case BantTuru::Ozet: return "özet";
    }
    return "bant";
}

// Runs once every page exists. The next search starts past the inserted number, so with 12 pages
// the scan resumes after the 12 and cannot re-read it.
void sayfaSayisiniYaz(Belge& belge) {
    const std::string anahtar = kSayfaSayisi;
    const std::string sayi = std::to_string(belge.sayfalar.size());
    for (Sayfa& s : belge.sayfalar)
        for (Oge& o : s.ogeler)
            if (auto* m = std::get_if<MetinOgesi>(&o))
                for (auto p = m->metin.find(anahtar); p != std::string::npos;
                     p = m->metin.find(anahtar, p + sayi.size()))
                    m->metin.replace(p, anahtar.size(), sayi);
}

// One run of a report: the page being filled and where the next band goes.
class Yurutucu {
public:
    Yurutucu(const SayfaDuzeni& duzen, const BaskiAyarlari& baski, Bant* sayfaBasligi,
             Bant* baslik, Bant* sutunBasligi, Bant* sayfaAltligi, int sayfaBasinaSatir)
        : duzen_(duzen),
          sayfaBasligi_(sayfaBasligi),
          baslik_(baslik),
          sutunBasligi_(sutunBasligi),
          sayfaAltligi_(sayfaAltligi),
          sayfaBasinaSatir_(sayfaBasinaSatir) {
        belge_.duzen = duzen;
        belge_.baski = baski;
    }

    RaporDurumu& durum() { return durum_; }

    // The old page gets its footer before the new one is added, since yerlestir writes into the
    // last page. The bottom limit keeps the footer's room: a 297 mm page with a 10 mm bottom
    // margin and a 15 mm footer lets bands reach 272 mm.
    void yeniSayfa() {
        if (!belge_.sayfalar.empty()) sayfayiKapat(false);
        belge_.sayfalar.emplace_back();
        ++durum_.sayfaNo;
        durum_.sayfadakiSatir = 0;
        govdeVar_ = false;
        y_ = duzen_.ustKenar;
        altligaAyrilan_ = (sayfaAltligi_ && sayfaAltligi_->etkin) ? sayfaAltligi_->yukseklik : 0;
        altSinir_ = duzen_.yukseklik() - duzen_.altKenar - altligaAyrilan_;
        if (altSinir_ <= y_)
            throw Hata("Rapor sayfası kenar boşlukları ve sayfa altlığı için çok küçük.");
        if (sayfaBasligi_) basligiBas(*sayfaBasligi_);
        if (baslik_ && durum_.sayfaNo == 1) basligiBas(*baslik_);
        if (sutunBasligi_) basligiBas(*sutunBasligi_);
    }

    // A body band: may move to a new page. Returns whether it printed.
    bool bantBas(Bant& b) {
        if (!b.etkin) return false;
        durum_.kalanYukseklik = altSinir_ - y_;
        BantCizimi c(b.yukseklik);
        // oncesinde may change the height, draw into c or veto the band. A veto comes before any
        // page break and also skips the children.
        if (b.oncesinde && !b.oncesinde(c, durum_)) return false;

        bool yeni = false;
        if (b.satirSayilir && sayfaBasinaSatir_ > 0 && durum_.sayfadakiSatir >= sayfaBasinaSatir_)
            yeni = true;
        // Fresh-page and overflow breaks need body bands already on the page. Headers never set
        // govdeVar_, so a band at the top of a page does not break again.
        if (b.yeniSayfadan && govdeVar_) yeni = true;
        if (govdeVar_ && y_ + c.yukseklik > altSinir_ + kPay) yeni = true;
        if (yeni) {
            yeniSayfa();
            durum_.kalanYukseklik = altSinir_ - y_;
        }
        // Checked after the break, so a band too tall even for an empty page throws instead of
        // opening pages endlessly.
        sigmiyorsaHata(b, c.yukseklik);

        yerlestir(b, c, y_);
        y_ += c.yukseklik;
        govdeVar_ = true;
        if (b.satirSayilir) {
            ++durum_.sayfadakiSatir;
            ++durum_.toplamSatir;
        }
        durum_.kalanYukseklik = altSinir_ - y_;
        if (b.sonrasinda) b.sonrasinda(durum_);
        // Children go through bantBas, so each one may break the page itself.
        for (const auto& cocuk : b.cocuklar()) bantBas(*cocuk);
        return true;
    }

    // Must come last: it closes the final page as the last one and moves the document out.
    Belge bitir() {
        sayfayiKapat(true);
        sayfaSayisiniYaz(belge_);
        return std::move(belge_);
    }

private:
    // Headers stack at the top of a page and never break it.
    void basligiBas(Bant& b) {
        if (!b.etkin) return;
        durum_.kalanYukseklik = altSinir_ - y_;
        BantCizimi c(b.yukseklik);
        if (b.oncesinde && !b.oncesinde(c, durum_)) return;
        sigmiyorsaHata(b, c.yukseklik);
        yerlestir(b, c, y_);
        y_ += c.yukseklik;
        durum_.kalanYukseklik = altSinir_ - y_;
        if (b.sonrasinda) b.sonrasinda(durum_);
        for (const auto& cocuk : b.cocuklar()) basligiBas(*cocuk);
    }

    void sayfayiKapat(bool son) {
        // A footer that was inactive when the page opened reserved nothing and is skipped here,
        // even if it has been enabled since.
        if (!sayfaAltligi_ || altligaAyrilan_ <= 0) return;
        durum_.sonSayfa = son;
        durum_.kalanYukseklik = altSinir_ - y_;
        // The footer keeps the height reserved when the page was opened.
        BantCizimi c(altligaAyrilan_);
        const bool bas = !sayfaAltligi_->oncesinde || sayfaAltligi_->oncesinde(c, durum_);
        durum_.sonSayfa = false;
        if (!bas) return;
        // The footer sits in the reserved slot above the bottom margin, not at y_, so it lines up
        // on every page.
        yerlestir(*sayfaAltligi_, c, duzen_.yukseklik() - duzen_.altKenar - altligaAyrilan_);
        if (sayfaAltligi_->sonrasinda) sayfaAltligi_->sonrasinda(durum_);
    }

    void sigmiyorsaHata(const Bant& b, double yukseklik) const {
        if (yukseklik < 0)
            throw Hata(std::string("Raporun ") + bantAdi(b.tur()) + " bandının yüksekliği eksi olamaz.");
        // kPay lets a band end exactly on the limit: with y_ at 262, a height of 10 and a limit of
        // 272, the band fits.
        if (y_ + yukseklik > altSinir_ + kPay)
            throw Hata(std::string("Raporun ") + bantAdi(b.tur()) +
                       " bandı boş bir sayfaya bile sığmıyor; rapor tanımını düzeltin.");
    }

    // Band coordinates are relative to the band's top-left corner inside the left margin. Fixed
    // items go first, then what oncesinde drew, and this order is their painting order.
    void yerlestir(const Bant& b, const BantCizimi& c, double ust) {
        auto& hedef = belge_.sayfalar.back().ogeler;
        for (const Oge& o : b.ogeler()) {
            hedef.push_back(o);
            kaydir(hedef.back(), duzen_.solKenar, ust);
        }
        for (const Oge& o : c.ogeler()) {
            hedef.push_back(o);
            kaydir(hedef.back(), duzen_.solKenar, ust);
        }
    }

    const SayfaDuzeni& duzen_;
    Bant* sayfaBasligi_;
    Bant* baslik_;
    Bant* sutunBasligi_;
    Bant* sayfaAltligi_;
    int sayfaBasinaSatir_;
    Belge belge_;
    RaporDurumu durum_;
    double y_ = 0;
    double altSinir_ = 0;
    double altligaAyrilan_ = 0;
    bool govdeVar_ = false;
};

}  // namespace

// Each child lives on the heap, so the returned reference stays valid when later children grow the
// vector.
Bant& Bant::cocukEkle(double yukseklik) {
    cocuklar_.push_back(std::make_unique<Bant>(BantTuru::Cocuk, yukseklik));
    return *cocuklar_.back();
}

Rapor::Rapor(SayfaDuzeni duzen, BaskiAyarlari baski) : duzen_(duzen), baski_(std::move(baski)) {}

// Only the first call creates the band; later calls ignore the new height.
Bant& Rapor::tekBant(std::unique_ptr<Bant>& yer, BantTuru tur, double yukseklik) {
    if (!yer) yer = std::make_unique<Bant>(tur, yukseklik);
    return *yer;
}

Bant& Rapor::sayfaBasligi(double h) { return tekBant(sayfaBasligi_, BantTuru::SayfaBasligi, h); }
Bant& Rapor::baslik(double h) { return tekBant(baslik_, BantTuru::Baslik, h); }
Bant& Rapor::sutunBasligi(double h) { return tekBant(sutunBasligi_, BantTuru::SutunBasligi, h); }
Bant& Rapor::sayfaAltligi(double h) { return tekBant(sayfaAltligi_, BantTuru::SayfaAltligi, h); }
Bant& Rapor::ozet(double h) { return tekBant(ozet_, BantTuru::Ozet, h); }

Bant& Rapor::detay(double h) {
    const bool yeni = !detay_;
    Bant& b = tekBant(detay_, BantTuru::Detay, h);
    // Set only on creation, so a later detay() call does not undo a caller turning it off.
    if (yeni) b.satirSayilir = true;
    return b;
}

Bant& Rapor::altDetay(double h) {
    altDetaylar_.push_back(std::make_unique<Bant>(BantTuru::AltDetay, h));
    altDetaylar_.back()->satirSayilir = true;
    return *altDetaylar_.back();
}

Belge Rapor::olustur() {
    if (sayfaAltligi_ && !sayfaAltligi_->cocuklar().empty())
        throw Hata("Sayfa altlığına ek bant bağlanamaz; altlığın yüksekliğini artırın.");
    Yurutucu y(duzen_, baski_, sayfaBasligi_.get(), baslik_.get(), sutunBasligi_.get(),
               sayfaAltligi_.get(), sayfaBasinaSatir);
    RaporDurumu& d = y.durum();
    y.yeniSayfa();
    if (veriVarMi) {
        while (veriVarMi()) {
            // Raised before the bands print, so their callbacks see the current record.
            ++d.kayitNo;
            if (detay_) y.bantBas(*detay_);
            for (auto& alt : altDetaylar_) {
                // A sub-detail without its own data source prints once per record. One with a
                // source repeats while it has data and stays enabled.
                if (!alt->veriVarMi) {
                    y.bantBas(*alt);
                    continue;
                }
                while (alt->etkin && alt->veriVarMi()) y.bantBas(*alt);
            }
            // Checked after each whole record. The throw discards the document built so far.
            if (devamMi && !devamMi(d)) throw RaporDurduruldu();
        }
    }
    d.veriBitti = true;
    if (ozet_) y.bantBas(*ozet_);
    return y.bitir();
}

}  // namespace qx::rapor
