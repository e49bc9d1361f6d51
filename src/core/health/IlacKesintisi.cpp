/*
 * Stores and reads the medicine deduction lines with SQL on the institution store, taking pharmacy
 * data from the base store. Each write builds a full IlacKesintiSatiri first: pharmacy copies
 * through eczaneKopyala, person copies through kisiKopyala and the amount through tutarYuvarla.
 * parametreler then binds it, cutting texts to their column widths, and the row is read back
 * through satirBul so the caller gets what the table holds. Lines have no key and are addressed by
 * rowid. Readers first bring an existing table up to the month columns and filter through
 * donemKosulu.
 */
#include "health/IlacKesintisi.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Satir.h"
#include "foundation/Utf8.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Shared by every SELECT here so that satirOku finds each name; rowid is exposed as SatirNo.
constexpr const char* kSutunlar =
    "rowid AS SatirNo, EEczaneNo, EEczaneAdi, EEczaciAdi, EEczVergiNo, EEczBanSubKodu, "
    "EEczBanHesNo, EBankaAdi, EPerKodu, EPersonelNo, EVergiKimNo, EAdi, ESoyAdi, IlacTutari, "
    "Ay, Yil";

// Creating the table and adding the month columns both happen before any write that binds Ay and
// Yil.
void dosyaDenetle(Depo& veri) {
    if (!veri.varMi(kIlacKesintiDosyasi)) veri.olustur(IlacKesLsTablosu());
    donemSutunlariniEkle(veri, kIlacKesintiDosyasi);
}

// An existing table, brought up to the month columns; false when there is none.
bool dosyaVarMi(Depo& veri) {
    if (!veri.varMi(kIlacKesintiDosyasi)) return false;
    donemSutunlariniEkle(veri, kIlacKesintiDosyasi);
    return true;
}

// Copies are cut to their columns, as the table always did.
std::string kes(const char* alan, const std::string& metin) {
    // The width comes from the table definition and is counted in characters; a column it does not
    // know leaves the text whole.
    const AlanTanimi* a = IlacKesLsTablosu().alan(alan);
    return a ? karakterKes(metin, static_cast<std::size_t>(a->boyut)) : metin;
}

double tutarYuvarla(double tutar) {
    // Checked before the sign, because NaN < 0 is false and would otherwise pass.
    if (!std::isfinite(tutar)) throw Hata("İlaç kesintisi tutarı bir sayı olmalıdır.");
    // A negative line would pay the pharmacy less and raise the person's salary.
    if (tutar < 0) throw Hata("İlaç kesintisi tutarı eksi olamaz.");
    return Yuvarla(tutar);
}

IlacKesintiSatiri satirOku(const SorguSonucu& r, std::size_t i) {
    IlacKesintiSatiri s;
    s.satirNo = r.deger(i, "SatirNo").tamsayi();
    s.EEczaneNo = r.deger(i, "EEczaneNo").tamsayi();
    s.EEczaneAdi = r.deger(i, "EEczaneAdi").metin();
    s.EEczaciAdi = r.deger(i, "EEczaciAdi").metin();
    s.EEczVergiNo = r.deger(i, "EEczVergiNo").metin();
    s.EEczBanSubKodu = r.deger(i, "EEczBanSubKodu").metin();
    s.EEczBanHesNo = r.deger(i, "EEczBanHesNo").metin();
    s.EBankaAdi = r.deger(i, "EBankaAdi").metin();
    s.EPerKodu = r.deger(i, "EPerKodu").tamsayi();
    const Deger& no = r.deger(i, "EPersonelNo");
    // A NULL person number leaves EPersonelNo empty instead of reading it as a number.
    if (!no.bosMu()) s.EPersonelNo = no.tamsayi();
    s.EVergiKimNo = r.deger(i, "EVergiKimNo").metin();
    s.EAdi = r.deger(i, "EAdi").metin();
    s.ESoyAdi = r.deger(i, "ESoyAdi").metin();
    s.IlacTutari = r.deger(i, "IlacTutari").sayi();
    s.Ay = static_cast<int>(r.deger(i, "Ay").tamsayi());
    s.Yil = static_cast<int>(r.deger(i, "Yil").tamsayi());
    return s;
}

// A missing table and a missing row end in the same Hata.
IlacKesintiSatiri satirBul(Depo& veri, int64_t satirNo) {
    if (dosyaVarMi(veri)) {
        const SorguSonucu r = veri.sorgu(
            std::string("SELECT ") + kSutunlar + " FROM \"IlacKesLs.DB\" I WHERE rowid = :SatirNo",
            {{"SatirNo", satirNo}});
        if (!r.bosMu()) return satirOku(r, 0);
    }
    throw Hata(std::to_string(satirNo) + " numaralı ilaç kesintisi satırı bulunamadı.");
}

// Numbers are bound as they are and texts cut to width; an empty EPersonelNo and a month or year
// of 0 are stored as NULL, which makes the line undated.
SqlParametreleri parametreler(const IlacKesintiSatiri& s) {
    return {{"EEczaneNo", s.EEczaneNo},
            {"EEczaneAdi", kes("EEczaneAdi", s.EEczaneAdi)},
            {"EEczaciAdi", kes("EEczaciAdi", s.EEczaciAdi)},
            {"EEczVergiNo", kes("EEczVergiNo", s.EEczVergiNo)},
            {"EEczBanSubKodu", kes("EEczBanSubKodu", s.EEczBanSubKodu)},
            {"EEczBanHesNo", kes("EEczBanHesNo", s.EEczBanHesNo)},
            {"EBankaAdi", kes("EBankaAdi", s.EBankaAdi)},
            {"EPerKodu", s.EPerKodu},
            {"EPersonelNo", s.EPersonelNo ? Deger(*s.EPersonelNo) : Deger()},
            {"EVergiKimNo", kes("EVergiKimNo", s.EVergiKimNo)},
            {"EAdi", kes("EAdi", s.EAdi)},
            {"ESoyAdi", kes("ESoyAdi", s.ESoyAdi)},
            {"IlacTutari", s.IlacTutari},
            {"Ay", s.Ay == 0 ? Deger() : Deger(s.Ay)},
            {"Yil", s.Yil == 0 ? Deger() : Deger(s.Yil)}};
}

// Unlike EczaneBul this throws, so callers can rely on the pharmacy existing.
EczaneBilgisi eczaneGerekli(Depo& temel, int64_t eczaneNo) {
    auto e = EczaneBul(temel, eczaneNo);
    if (!e) throw Hata(std::to_string(eczaneNo) + " numaralı eczane bulunamadı.");
    return *e;
}

}  // namespace

void eczaneKopyala(IlacKesintiSatiri& s, const EczaneBilgisi& e) {
    s.EEczaneNo = e.EczaneNo;
    s.EEczaneAdi = e.EczaneAdi;
    s.EEczaciAdi = e.EczaciAdi;
    s.EEczVergiNo = e.EczVergiNo;
    s.EEczBanSubKodu = e.EczBanSubKodu;
    s.EEczBanHesNo = e.EczBanHesNo;
    s.EBankaAdi = e.BankaAdi;
    // The grid column is set to the same name as the copy, which is current at this moment.
    s.EczaneAdi = e.EczaneAdi;
}

void kisiKopyala(IlacKesintiSatiri& s, const Satir& personel) {
    s.EPerKodu = personel.tamsayi("PerKodu");
    // PersonelNo is text; a value that is no whole number is not copied.
    s.EPersonelNo.reset();
    const Deger no = personel.deger("PersonelNo");
    if (no.tamsayiMi()) {
        s.EPersonelNo = no.tamsayi();
    } else {
        // Text is trimmed of spaces and must parse completely into the 32-bit range: " 42 " gives
        // 42, while "42a", "" or a value beyond INT32_MAX leaves the field empty.
        std::string t = no.metin();
        while (!t.empty() && t.back() == ' ') t.pop_back();
        while (!t.empty() && t.front() == ' ') t.erase(0, 1);
        int64_t n = 0;
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (!t.empty() && ec == std::errc() && p == t.data() + t.size() && n >= INT32_MIN &&
            n <= INT32_MAX)
            s.EPersonelNo = n;
    }
    s.EVergiKimNo = personel.metin("TcKimNo");
    s.EAdi = personel.metin("Adi");
    s.ESoyAdi = personel.metin("SoyAdi");
}

IlacKesintiSatiri IlacKesintisiEkle(Depo& veri, Depo& temel, int64_t eczaneNo,
                                    const Satir& personel, double tutar,
                                    const SaglikDonemi& donem) {
    IlacKesintiSatiri s;
    s.Ay = donem.ay;
    s.Yil = donem.yil;
    // The unknown pharmacy, missing person and bad amount checks all come before the table is
    // touched, so a refused line writes nothing.
    const EczaneBilgisi e = eczaneGerekli(temel, eczaneNo);
    eczaneKopyala(s, e);
    kisiKopyala(s, personel);
    if (s.EPerKodu <= 0) throw Hata("İlacı alan personel seçilmedi.");
    s.IlacTutari = tutarYuvarla(tutar);
    dosyaDenetle(veri);
    veri.calistir(
        "INSERT INTO \"IlacKesLs.DB\" (EEczaneNo, EEczaneAdi, EEczaciAdi, EEczVergiNo, "
        "EEczBanSubKodu, EEczBanHesNo, EBankaAdi, EPerKodu, EPersonelNo, EVergiKimNo, EAdi, "
        "ESoyAdi, IlacTutari, Ay, Yil) VALUES (:EEczaneNo, :EEczaneAdi, :EEczaciAdi, :EEczVergiNo, "
        ":EEczBanSubKodu, :EEczBanHesNo, :EBankaAdi, :EPerKodu, :EPersonelNo, :EVergiKimNo, "
        ":EAdi, :ESoyAdi, :IlacTutari, :Ay, :Yil)",
        parametreler(s));
    // The largest rowid is taken as the line just inserted and read back through satirBul.
    const SorguSonucu r = veri.sorgu("SELECT max(rowid) FROM \"IlacKesLs.DB\" I");
    IlacKesintiSatiri yeni = satirBul(veri, r.satirlar.at(0).at(0).tamsayi());
    // EczaneAdi is no column, so the reread line gets it from the pharmacy row.
    yeni.EczaneAdi = e.EczaneAdi;
    return yeni;
}

IlacKesintiSatiri IlacKesintisiDuzelt(Depo& veri, Depo& temel, int64_t satirNo,
                                      std::optional<int64_t> eczaneNo, const Satir* personel,
                                      std::optional<double> tutar) {
    // Starts from the stored line, so the month and any field not given keep their stored values.
    IlacKesintiSatiri s = satirBul(veri, satirNo);
    if (eczaneNo) {
        // A pharmacy number that is given must exist; the line's own pharmacy is refreshed only
        // when it still exists.
        eczaneKopyala(s, eczaneGerekli(temel, *eczaneNo));
    } else if (auto e = EczaneBul(temel, s.EEczaneNo)) {
        eczaneKopyala(s, *e);
    }
    // A line whose pharmacy has since been removed keeps its copies, so that its person and
    // amount can still be corrected and the lists still pay what it owes.
    if (personel) {
        kisiKopyala(s, *personel);
        if (s.EPerKodu <= 0) throw Hata("İlacı alan personel seçilmedi.");
    }
    // Without a new amount the stored one, already rounded when it was written, is bound again.
    if (tutar) s.IlacTutari = tutarYuvarla(*tutar);
    SqlParametreleri p = parametreler(s);
    // Added after parametreler, which binds no row number, for the WHERE clause.
    p["SatirNo"] = satirNo;
    veri.calistir(
        "UPDATE \"IlacKesLs.DB\" SET EEczaneNo = :EEczaneNo, EEczaneAdi = :EEczaneAdi, "
        "EEczaciAdi = :EEczaciAdi, EEczVergiNo = :EEczVergiNo, EEczBanSubKodu = :EEczBanSubKodu, "
        "EEczBanHesNo = :EEczBanHesNo, EBankaAdi = :EBankaAdi, EPerKodu = :EPerKodu, "
        "EPersonelNo = :EPersonelNo, EVergiKimNo = :EVergiKimNo, EAdi = :EAdi, "
        "ESoyAdi = :ESoyAdi, IlacTutari = :IlacTutari, Ay = :Ay, Yil = :Yil "
        "WHERE rowid = :SatirNo",
        p);
    IlacKesintiSatiri yeni = satirBul(veri, satirNo);
    // s.EczaneAdi stays empty when the pharmacy was removed, because satirOku never fills it.
    yeni.EczaneAdi = s.EczaneAdi;
    return yeni;
}

void IlacKesintisiSil(Depo& veri, int64_t satirNo) {
    // Throws for an unknown line before anything is deleted.
    satirBul(veri, satirNo);
    veri.calistir("DELETE FROM \"IlacKesLs.DB\" WHERE rowid = :SatirNo", {{"SatirNo", satirNo}});
}

void IlacKesintileriniSil(Depo& veri) {
    // Without a table there is nothing to empty and no error.
    if (veri.varMi(kIlacKesintiDosyasi)) veri.bosalt(kIlacKesintiDosyasi);
}

std::vector<IlacKesintiSatiri> IlacKesintileri(Depo& veri, Depo& temel,
                                               const SaglikDonemi& donem) {
    std::vector<IlacKesintiSatiri> v;
    if (!dosyaVarMi(veri)) return v;
    // The names are loaded once, so each line is matched in memory instead of by one query per
    // line.
    std::map<int64_t, std::string> adlar;
    for (const auto& e : Eczaneler(temel)) adlar[e.EczaneNo] = e.EczaneAdi;
    SqlParametreleri p;
    // donemKosulu adds its own parameters to p; an empty condition means every line is read.
    const std::string kosul = donemKosulu(veri, kIlacKesintiDosyasi, donem, p);
    const SorguSonucu r =
        veri.sorgu(std::string("SELECT ") + kSutunlar + " FROM \"IlacKesLs.DB\" I" +
                       (kosul.empty() ? "" : " WHERE " + kosul) + " ORDER BY rowid",
                   p);
    v.reserve(r.satirlar.size());
    for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
        IlacKesintiSatiri s = satirOku(r, i);
        auto it = adlar.find(s.EEczaneNo);
        // A line whose pharmacy is gone keeps an empty EczaneAdi.
        if (it != adlar.end()) s.EczaneAdi = it->second;
        v.push_back(std::move(s));
    }
    return v;
}

double IlacToplami(Depo& veri, int64_t perKodu, const SaglikDonemi& donem) {
    if (!dosyaVarMi(veri)) return 0;
    // PerKodu is bound first; donemKosulu then adds its parameters to the same map.
    SqlParametreleri p = {{"PerKodu", perKodu}};
    const std::string kosul = donemKosulu(veri, kIlacKesintiDosyasi, donem, p);
    const SorguSonucu r = veri.sorgu(
        "SELECT  SUM(  I.IlacTutari   )  As IlacToplami\n"
        "FROM \"IlacKesLs.DB\" I\n"
        "WHERE  (I.EPerKodu = :PerKodu) " + (kosul.empty() ? std::string() : " AND " + kosul),
        p);
    // A result without rows gives 0.
    return r.bosMu() ? 0 : r.deger(0, "IlacToplami").sayi();
}

// One grouped query for all persons; a person with no lines has no entry in the map.
std::map<int64_t, double> IlacToplamlari(Depo& veri, const SaglikDonemi& donem) {
    std::map<int64_t, double> m;
    if (!dosyaVarMi(veri)) return m;
    SqlParametreleri p;
    const std::string kosul = donemKosulu(veri, kIlacKesintiDosyasi, donem, p);
    const SorguSonucu r = veri.sorgu(
        "SELECT EPerKodu, SUM(IlacTutari) AS IlacToplami FROM \"IlacKesLs.DB\" I " +
            (kosul.empty() ? std::string() : "WHERE " + kosul + " ") + "GROUP BY EPerKodu",
        p);
    for (std::size_t i = 0; i < r.satirlar.size(); ++i)
        m[r.deger(i, "EPerKodu").tamsayi()] = r.deger(i, "IlacToplami").sayi();
    return m;
}

}  // namespace qx
