/*
 * Edits one person's row of the period's personnel table through an Imlec cursor ordered by
 * SiraNo, then PerKodu. One constructor opens an existing person, first within the list's filter
 * and then on the whole table; the other appends a new row filled with defaults. Screens read
 * field text with alanMetni and write through metinBirak, harfBas and onayYaz, all of which go
 * through KayitSatiri so that unchanged values do not mark the row as edited; metinBirak then runs
 * the field's rules with baglam_. kaydet stores the row, and each landing on another row runs
 * satirAcildi to refresh baglam_.
 */
#include "personnel/PersonelKaydi.h"

#include <cmath>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "health/IlacKesintisi.h"
#include "health/MuayeneKatilimPayi.h"
#include "settings/Parametreler.h"
#include "shell/GeciciKod.h"
#include "shell/Terfi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx::personel {

namespace {

// Order of every cursor opened here, so positions (sira, onceki, sonraki) follow the list's order.
constexpr const char* kSira = "SiraNo, PerKodu";

// The current row as the rules write it: a value equal to the one there (a number to the
// same number, NULL to 0 or to empty text) is no change.
class KayitSatiri : public YazilirSatir {
  public:
    explicit KayitSatiri(Imlec& i) : i_(i) {}
    bool alanVarMi(std::string_view alan) const override { return i_.alanVarMi(alan); }
    Deger deger(std::string_view alan) const override { return i_.deger(alan); }
    // Compares as text when either side is text, otherwise as numbers. An equal value returns
    // before duzenle, so degistiMi stays false and kaydet finds nothing to store.
    void yaz(std::string_view alan, const Deger& d) override {
        const Deger eski = i_.deger(alan);
        const bool ayni = (eski.metinMi() || d.metinMi()) ? eski.metin() == d.metin() : eski.sayi() == d.sayi();
        if (ayni) return;
        if (!i_.duzenlemedeMi()) i_.duzenle();
        i_.yaz(alan, d);
    }

  private:
    Imlec& i_;
};

// True for the schema's short-integer, integer and auto-counter columns. A column the schema does
// not know counts as not integer.
bool tamsayiSutunuMu(const Imlec& c, std::string_view alan) {
    const AlanTanimi* a = c.sema().alan(alan);
    return a && (a->tip == AlanTipi::KisaTamsayi || a->tip == AlanTipi::Tamsayi ||
                 a->tip == AlanTipi::OtoSayac);
}

}  // namespace

// SiraNo for a new person. When perKodu is not negative and that person exists, the new person
// gets the same SiraNo and is listed beside them. Otherwise the result is one past the highest
// SiraNo, or 1 on an empty table. Example: SiraNo values 3 and 7 with an unknown perKodu give 8.
int64_t yeniKisiSiraNo(Depo& veri, const std::string& perTablo, int64_t perKodu) {
    if (perKodu >= 0) {
        const SorguSonucu r = veri.sorgu("SELECT SiraNo FROM \"" + perTablo + "\" WHERE PerKodu = :k",
                                         {{":k", Deger(perKodu)}});
        if (!r.bosMu()) return r.deger(0, "SiraNo").tamsayi();
    }
    const SorguSonucu r = veri.sorgu("SELECT coalesce(max(SiraNo), 0) + 1 AS s FROM \"" + perTablo + "\"");
    return r.deger(0, "s").tamsayi();
}

PersonelKaydi::PersonelKaydi(Depo& veri, const Donem& d, const Parametreler& p, std::string filtre,
                             int64_t perKodu)
    : veri_(veri), d_(d), p_(p), filtre_(std::move(filtre)), baglam_{p, d.SeciliAy, d.SeciliYil} {
    if (!veri_.varMi(d_.PerTabloAdi)) throw Hata(d_.PerTabloAdi + " bulunamadı.");
    imlec_ = std::make_unique<Imlec>(veri_, d_.PerTabloAdi, filtre_, kSira);
    konumla(perKodu);
    // When the code is not found, konumla leaves the cursor at the end or on some other row, so
    // both cases are checked before retrying without the filter.
    if (imlec_->eof() || imlec_->tamsayi("PerKodu") != perKodu) {
        // The person may stand outside the list's filter (left out this month): open on the
        // whole table then.
        filtre_.clear();
        imlec_ = std::make_unique<Imlec>(veri_, d_.PerTabloAdi, filtre_, kSira);
        konumla(perKodu);
        if (imlec_->eof())
            throw Hata("Personel kodu " + std::to_string(perKodu) + " olan kayıt " + d_.PerTabloAdi +
                       " tablosunda yok.");
    }
    satirAcildi();
}

// filtre_ stays empty here, so after the first save the reopened cursor also shows the whole
// table.
PersonelKaydi::PersonelKaydi(Depo& veri, const Donem& d, const Parametreler& p, int64_t siraNo)
    : veri_(veri), d_(d), p_(p), siraNo_(siraNo), baglam_{p, d.SeciliAy, d.SeciliYil} {
    if (!veri_.varMi(d_.PerTabloAdi)) throw Hata(d_.PerTabloAdi + " bulunamadı.");
    // A new person is entered on the whole table.
    imlec_ = std::make_unique<Imlec>(veri_, d_.PerTabloAdi, "", kSira);
    yeniSatir();
}

PersonelKaydi::~PersonelKaydi() = default;

// Appends a row and writes the new-person defaults straight through the cursor rather than through
// KayitSatiri, then refreshes baglam_ with the row marked as new.
void PersonelKaydi::yeniSatir() {
    yeni_ = true;
    imlec_->ekle();
    ImlecYazilirSatir s(*imlec_);
    yeniKisiVarsayilanlari(s, p_, d_.SeciliAy, d_.SeciliYil, siraNo_);
    satirAcildi();
}

// Must run each time the cursor lands on a row or the row is reset. It hands the field rules,
// through baglam_, whether the row is new and the Kidemi value the row opened with.
void PersonelKaydi::satirAcildi() {
    baglam_.yeniKisi = yeni_;
    baglam_.hatirlananKidem = imlec_->tamsayi("Kidemi");
    // A null partial-month flag reads as false and is stored so.
    if (imlec_->deger("KistAyGoHes").bosMu()) {
        // Writing the false puts the row into edit state, so such a row reports degistiMi and is
        // saved on the next move or kaydet.
        if (!imlec_->duzenlemedeMi()) imlec_->duzenle();
        imlec_->yaz("KistAyGoHes", false);
    }
}

// Scans from the first row and stops on the first matching PerKodu. On no match the loop ends when
// sonraki returns false, and callers check eof and PerKodu themselves.
void PersonelKaydi::konumla(int64_t perKodu) {
    for (bool var = imlec_->ilk(); var; var = imlec_->sonraki())
        if (imlec_->tamsayi("PerKodu") == perKodu) return;
}

const Satir& PersonelKaydi::satir() const { return *imlec_; }
int64_t PersonelKaydi::perKodu() const { return imlec_->tamsayi("PerKodu"); }
bool PersonelKaydi::degistiMi() const { return imlec_->duzenlemedeMi(); }
std::size_t PersonelKaydi::sira() const { return imlec_->konum(); }
std::size_t PersonelKaydi::kayitSayisi() const { return imlec_->kayitSayisi(); }

// Salt fields show "0" for zero, because sayiBicimle gives empty text for 0 with no decimals. A
// Sayi box with ondalik 0 keeps that empty text; with ondalik 2 it shows 1234.5 as "1234,50".
std::string PersonelKaydi::alanMetni(const KayitAlani& a) const {
    const Imlec& c = *imlec_;
    switch (a.cinsi) {
        case AlanCinsi::Onay:
            return c.mantiksal(a.alan) ? "Evet" : "Hayır";
        case AlanCinsi::Harf:
            return c.metin(a.alan);
        case AlanCinsi::Salt: {
            const std::string m = utf8Yaz(giris::sayiBicimle(c.sayi(a.alan), 0));
            return m.empty() ? "0" : m;
        }
        case AlanCinsi::Giris:
            break;
    }
    switch (a.sekli) {
        case giris::GirisSekli::Sayi:
            return utf8Yaz(giris::sayiBicimle(c.sayi(a.alan), a.ondalik));
        case giris::GirisSekli::Yuzdeli:
            return utf8Yaz(giris::girilenSayiMetni(a.ayar(), c.sayi(a.alan)));
        case giris::GirisSekli::Tarih:
            return c.tarih(a.alan).noktali();
        default:
            return c.metin(a.alan);
    }
}

// Fields other than entry boxes write nothing and return an empty result. For integer columns
// numbers are rounded to the nearest whole, so "12,6" stores 13. A blank date stores a default
// Deger. An unreadable or invalid date, or text that kimlikDenetimi refuses, keeps the focus with
// its message and writes nothing.
KuralSonucu PersonelKaydi::metinBirak(const KayitAlani& a, const std::string& metin) {
    KuralSonucu r;
    if (a.cinsi != AlanCinsi::Giris) return r;
    Deger d;
    switch (a.sekli) {
        case giris::GirisSekli::Sayi:
        case giris::GirisSekli::Yuzdeli: {
            const double v = giris::girilenSayi(a.sekli, utf8Coz(metin));
            if (tamsayiSutunuMu(*imlec_, a.alan))
                d = Deger(static_cast<int64_t>(std::llround(v)));
            else
                d = Deger(v);
            break;
        }
        case giris::GirisSekli::Tarih: {
            const std::string m = metin;
            if (m.find_first_not_of(' ') == std::string::npos) break;  // an empty date
            const auto t = Tarih::noktaliCoz(m);
            if (!t || !t->gecerli()) {
                r.odakKalsin = true;
                r.mesaj = giris::kTarihHatasi;
                return r;
            }
            d = Deger(*t);
            break;
        }
        default: {
            std::string m = metin;
            // The text is normalised first (case mode, then IBAN form, then the trimmed T.C.
            // number), so the identity check sees the form that is stored.
            if (a.harfKipi) m = HarfDuzenle(m, a.harfKipi);
            if (adEsitMi(a.alan, "IBanNO") || adEsitMi(a.alan, "IBanNO2")) m = personel::ibanDuzenle(m);
            if (adEsitMi(a.alan, "TcKimNo")) {
                while (!m.empty() && m.back() == ' ') m.pop_back();
                while (!m.empty() && m.front() == ' ') m.erase(0, 1);
            }
            if (auto hata = kimlikDenetimi(a.alan, m)) {
                r.odakKalsin = true;
                r.mesaj = *hata;
                return r;
            }
            d = Deger(m);
            break;
        }
    }
    // An unchanged field still runs its rules (as leaving it always did); writes of the
    // values already there do not put the row into edit state.
    KayitSatiri s(*imlec_);
    s.yaz(a.alan, d);
    return alanBirakildi(s, a.alan, baglam_);
}

// harfDegeri turns the key into the stored value using the settings. A key it does not map is
// refused with false and nothing is written.
bool PersonelKaydi::harfBas(const KayitAlani& a, char32_t tus) {
    const auto v = harfDegeri(a.alan, tus, p_);
    if (!v) return false;
    KayitSatiri s(*imlec_);
    s.yaz(a.alan, *v);
    return true;
}

void PersonelKaydi::onayYaz(const KayitAlani& a, bool deger) {
    KayitSatiri s(*imlec_);
    s.yaz(a.alan, deger);
}

// A new row has no stored PerKodu yet, so this total and the co-payment total are 0 until the row
// is saved.
double PersonelKaydi::ilacToplami() const {
    if (yeni_) return 0;
    return IlacToplami(veri_, perKodu(), {d_.SeciliAy, d_.SeciliYil});
}

double PersonelKaydi::muayeneToplami() const {
    if (yeni_) return 0;
    // Co-payments belong to the identity number, so namesakes never share them.
    return MuKatPayTop(veri_, imlec_->metin("TcKimNo"), {d_.SeciliAy, d_.SeciliYil});
}

// Names of the identity columns whose stored text kimlikDenetimi refuses, in the fixed order
// TcKimNo, IBanNO, IBanNO2.
std::vector<std::string> PersonelKaydi::hataliKimlikAlanlari() const {
    std::vector<std::string> v;
    for (const char* alan : {"TcKimNo", "IBanNO", "IBanNO2"})
        if (kimlikDenetimi(alan, imlec_->metin(alan))) v.emplace_back(alan);
    return v;
}

// For a new row the required fields are checked before anything else, so an untouched new row
// still throws. An existing row not in edit state returns without writing.
void PersonelKaydi::kaydet() {
    if (yeni_) {
        std::string eksik;
        if (imlec_->metin("Adi").empty()) eksik += "  Adı";
        if (imlec_->metin("SoyAdi").empty()) eksik += "  Soyadı";
        // Without a start date the pension rules of the old regime would be chosen silently.
        if (imlec_->tarih("IseGirTar").bos()) eksik += "  İşe Giriş Tarihi";
        if (!eksik.empty())
            throw Hata("Yeni personel kaydedilemedi; şu bilgiler boş:" + eksik + "\rLütfen yazınız.");
    }
    if (!imlec_->duzenlemedeMi()) return;
    const bool yeniydi = yeni_;
    int64_t kod = perKodu();
    if (yeniydi) {
        // The next running number: below the off-payroll marker, so the person is listed
        // and paid; the next period renumbers every row.
        const SorguSonucu r = veri_.sorgu("SELECT coalesce(max(PerKodu), 0) + 1 AS k, "
                                          "coalesce(max(CASE WHEN GeciciKod < :M THEN GeciciKod END), 0) + 1 AS g "
                                          "FROM \"" + d_.PerTabloAdi + "\"",
                                          {{":M", Deger(kBordroDisiKod)}});
        // PerKodu is one past the highest in the table. GeciciKod is one past the highest code
        // below kBordroDisiKod; for example, codes 1, 2 and 5 plus one at or above the marker give
        // 6.
        kod = r.deger(0, "k").tamsayi();
        imlec_->yaz("PerKodu", kod);
        imlec_->yaz("GeciciKod", r.deger(0, "g").tamsayi());
    }
    {
        // The detection rebuilds the status marks; the list's selection mark stays.
        const bool secili = imlec_->metin("TerfiOzeti").rfind('J', 0) == 0;
        ImlecYazilirSatir s(*imlec_);
        TerfiEdenleriBul(s, false, p_, d_.SeciliAy);
        if (secili) s.yaz("TerfiOzeti", "J" + s.metin("TerfiOzeti"));
        imlec_->kaydet();
    }
    // The stored row is found again by its new PerKodu in a fresh cursor, and baglam_ is refreshed
    // for it as an existing person.
    if (yeniydi) {
        yeni_ = false;
        imlec_ = std::make_unique<Imlec>(veri_, d_.PerTabloAdi, filtre_, kSira);
        konumla(kod);
        satirAcildi();
        baglam_.yeniKisi = false;
    }
}

// Cancelling a new row starts another blank new row, so the cursor is never left on nothing.
void PersonelKaydi::vazgec() {
    imlec_->iptal();
    if (yeni_) {
        yeniSatir();
        return;
    }
    satirAcildi();
}

// Saves first, so a save that throws leaves the cursor where it was. Returns false on the first
// row, position 0.
bool PersonelKaydi::onceki() {
    kaydet();
    if (imlec_->konum() == 0) return false;
    imlec_->git(imlec_->konum() - 1);
    satirAcildi();
    return true;
}

// Works like onceki in the other direction, returning false on the last row.
bool PersonelKaydi::sonraki() {
    kaydet();
    if (imlec_->konum() + 1 >= imlec_->kayitSayisi()) return false;
    imlec_->git(imlec_->konum() + 1);
    satirAcildi();
    return true;
}

}  // namespace qx::personel
