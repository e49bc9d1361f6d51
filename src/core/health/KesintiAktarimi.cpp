/*
 * Fills a personnel table's health deduction field from one payroll period's lines.
 * donemSutunlariniEkle brings an older lines table up to the Ay and Yil columns, and donemKosulu
 * builds the bound filter for the period. KesintilereAktar sums the filtered lines per person key,
 * then walks the personnel rows, comparing each stored field with its new sum and collecting the
 * differences. Writing happens only after the whole walk, inside one Depo::Islem, by revisiting
 * the remembered cursor positions. With yaz false the same result comes back and nothing is
 * written.
 */
#include "health/KesintiAktarimi.h"

#include <cmath>
#include <map>

#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "health/IlacKesintisi.h"
#include "health/MuayeneKatilimPayi.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// Strips only space characters at both ends, so "  123 " becomes "123"; tabs and other blanks
// stay.
std::string kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

std::string donemKosulu(Depo& veri, const char* dosya, const SaglikDonemi& d,
                        SqlParametreleri& p) {
    // No period (ay 0 or below), no table, or a table missing either column all give "" with
    // nothing bound, and callers then add no filter, so every line counts.
    if (d.ay <= 0 || !veri.varMi(dosya)) return {};
    const TabloTanimi& s = veri.sema(dosya);
    if (!s.alan("Ay") || !s.alan("Yil")) return {};
    p["DonemAy"] = d.ay;
    p["DonemYil"] = d.yil;
    // Undated lines (Ay NULL or 0) pass in any month; dated lines pass only in the bound month and
    // year.
    return "(Ay IS NULL OR Ay = 0 OR (Ay = :DonemAy AND Yil = :DonemYil))";
}

void donemSutunlariniEkle(Depo& veri, const char* dosya) {
    if (!veri.varMi(dosya)) return;
    const TabloTanimi& s = veri.sema(dosya);
    // Each column is added on its own, so a table that already has Ay gets only Yil.
    if (!s.alan("Ay")) veri.calistir(std::string("ALTER TABLE \"") + dosya + "\" ADD Ay SMALLINT");
    // The schema is asked for again here instead of reusing s, since the table may have just been
    // altered.
    if (!veri.sema(dosya).alan("Yil"))
        veri.calistir(std::string("ALTER TABLE \"") + dosya + "\" ADD Yil INTEGER");
}

const char* aktarimAlani(AktarimTuru t) {
    // Any kind other than Ilac maps to Kesinti7.
    return t == AktarimTuru::Ilac ? "Kesinti6" : "Kesinti7";
}

AktarimSonucu KesintilereAktar(Depo& veri, const std::string& perTablo, const SaglikDonemi& d,
                               AktarimTuru tur, bool yaz) {
    // Checked before anything is read, so a missing period can never write the sums of every
    // month.
    if (d.ay < 1 || d.ay > 12 || d.yil < 1900)
        throw Hata("Kesintilere aktarmak için bir bordro dönemi (ay ve yıl) gerekli.");
    if (!veri.varMi(perTablo)) throw Hata("\"" + perTablo + "\" personel tablosu bulunamadı.");
    const char* dosya = tur == AktarimTuru::Ilac ? kIlacKesintiDosyasi : kMuayeneDosyasi;
    const char* alan = aktarimAlani(tur);
    AktarimSonucu sonuc;

    // The period's sums by person key: PerKodu for medicine, identity number for co-payments.
    std::map<std::string, double> toplamlar;
    std::map<std::string, std::string> kimin;  // key -> name on the lines, for the message
    if (veri.varMi(dosya)) {
        donemSutunlariniEkle(veri, dosya);
        SqlParametreleri p;
        const std::string kosul = donemKosulu(veri, dosya, d, p);
        // The medicine key is EPerKodu cast to text, so it compares equal to
        // std::to_string(PerKodu) below. The co-payment key is the trimmed identity number with
        // NULL made '', so lines without a number pool under the empty key, which no person
        // matches.
        const std::string sql =
            tur == AktarimTuru::Ilac
                ? "SELECT CAST(EPerKodu AS TEXT) AS Anahtar, max(EAdi || ' ' || ESoyAdi) AS Ad, "
                  "SUM(IlacTutari) AS Toplam FROM \"IlacKesLs.DB\" I "
                  "WHERE EPerKodu IS NOT NULL" +
                      (kosul.empty() ? std::string() : " AND " + kosul) + " GROUP BY EPerKodu"
                : "SELECT trim(coalesce(TCKimlikNO, '')) AS Anahtar, max(Adi || ' ' || SoyAdi) AS "
                  "Ad, SUM(KatilimPayi) AS Toplam FROM \"MuKatPay.DB\" M" +
                      (kosul.empty() ? std::string() : " WHERE " + kosul) +
                      " GROUP BY trim(coalesce(TCKimlikNO, ''))";
        const SorguSonucu r = veri.sorgu(sql, p);
        for (std::size_t i = 0; i < r.satirlar.size(); ++i) {
            const std::string k = r.deger(i, "Anahtar").metin();
            toplamlar[k] += r.deger(i, "Toplam").sayi();
            kimin[k] = r.deger(i, "Ad").metin();
        }
    }

    // Rows come in SiraNo, PerKodu order, which is the order of degisenler.
    Imlec c(veri, perTablo, "", "SiraNo, PerKodu");
    std::map<std::string, bool> bulundu;
    std::vector<std::pair<std::size_t, double>> yazilacak;  // cursor position, new value
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const std::string k = tur == AktarimTuru::Ilac ? std::to_string(c.tamsayi("PerKodu"))
                                                       : kirp(c.metin("TcKimNo"));
        double yeni = 0;
        auto it = toplamlar.find(k);
        // A person without lines keeps yeni 0, so an amount left in the field from earlier is
        // cleared to 0 and reported as a change.
        if (!k.empty() && it != toplamlar.end()) {
            yeni = Yuvarla(it->second);
            bulundu[k] = true;
            sonuc.toplam += yeni;
        }
        const double eski = c.sayi(alan);
        // Differences under 0.005 count as equal: a stored 12.50 against a new 12.5 is skipped,
        // while 12.50 against 12.49 is kept.
        if (std::abs(eski - yeni) < 0.005) continue;
        sonuc.degisenler.push_back({c.tamsayi("PerKodu"), c.metin("Adi"), c.metin("SoyAdi"), eski, yeni});
        // Only the cursor position is kept; writing waits for the end of the walk, so a dry run
        // and a write report the same list.
        yazilacak.emplace_back(c.konum(), yeni);
    }
    // Keys no personnel row claimed are described for the clerk; their sums are in neither toplam
    // nor any field.
    for (const auto& [k, t] : toplamlar) {
        if (bulundu.count(k)) continue;
        const std::string tutar = SayiBicimle("#,0.00", t);
        if (tur == AktarimTuru::Ilac)
            sonuc.eslesmeyenler.push_back(kimin[k] + " (personel kodu " + k + "): " + tutar +
                                          " TL; bu personel tabloda yok.");
        else
            sonuc.eslesmeyenler.push_back(
                kimin[k] + (k.empty() ? " (T.C. kimlik numarası yok)" : " (T.C. " + k + ")") +
                ": " + tutar + " TL; bu kimlik numarasıyla personel yok.");
    }
    // With nothing to change, no transaction is opened.
    if (yaz && !yazilacak.empty()) {
        Depo::Islem islem(veri, {perTablo});
        for (const auto& [konum, yeni] : yazilacak) {
            // Each remembered row is reopened, edited and saved; onayla is reached only after
            // every row is saved.
            c.git(konum);
            c.duzenle();
            c.yaz(alan, yeni);
            c.kaydet();
        }
        islem.onayla();
    }
    return sonuc;
}

}  // namespace qx
