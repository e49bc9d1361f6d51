/*
 * Reads, sums and edits the voucher lines of one payroll kind's block in the institution's
 * NakitBil.DB table. nakitAraligi maps a kind to its bounds, and aralikFiltresi turns those bounds
 * into the cursor filter that nakitSatirlariniOku extends with the caller's text. nakitToplamlari
 * runs two SUM queries over the same bounds. Every public reader and writer first calls
 * tabloDenetle. nakitSatiriDegistir finds one line by its three-part key inside a transaction and
 * writes only the fields the change sets.
 */
#include "vouchers/NakitSatirlari.h"

#include <cmath>

#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "store/Depo.h"
#include "store/Filtre.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// Throws with the folder path when the table is absent, so no cursor or query is opened on a
// missing table.
void tabloDenetle(Depo& kurum) {
    if (!kurum.varMi(kNakitBilDosyasi))
        throw Hata("\"NakitBil.DB\" tablosu bulunamadı: " + kurum.klasor().string());
}

// Reads the record at the cursor's current position. The code columns carry a 1-based suffix, so
// index 0 holds KurK1, FonK1 and EkoK1.
NakitSatiri satirOku(const Imlec& c) {
    NakitSatiri s;
    s.SiraNo = c.tamsayi("SiraNo");
    s.NakitNo = c.tamsayi("NakitNo");
    s.HesapNo = c.metin("HesapNo");
    s.BorcAlacTuru = c.metin("BorcAlacTuru");
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        s.KurK[static_cast<std::size_t>(i)] = c.metin("KurK" + n);
        s.FonK[static_cast<std::size_t>(i)] = c.metin("FonK" + n);
        s.EkoK[static_cast<std::size_t>(i)] = c.metin("EkoK" + n);
    }
    s.FinansKodu = c.metin("FinansKodu");
    s.Borc = c.sayi("Borc");
    s.Alacak = c.sayi("Alacak");
    s.SayIsFisiKodu = c.tamsayi("SayIsFisiKodu");
    return s;
}

// Prefix of every error message of nakitSatiriDegistir. For example, 3, 120 and "320" give: Sıra
// 3, satır 120, hesap "320".
std::string satirAdi(int64_t siraNo, int64_t nakitNo, const std::string& hesapNo) {
    return "Sıra " + std::to_string(siraNo) + ", satır " + std::to_string(nakitNo) + ", hesap \"" +
           hesapNo + "\"";
}

}  // namespace

std::optional<NakitAraligi> nakitAraligi(int tur) {
    switch (tur) {
        case 1:
            return NakitAraligi{1, 0, 199, 100, "Maaş Bordrosu Nakiti"};
        case 2:
            return NakitAraligi{2, 199, 299, 250, "EkDers Bordrosu Nakiti"};
        case 3:
            return NakitAraligi{3, 299, 399, 350, "Nöbet Ücreti Nakiti"};
        case 5:
            return NakitAraligi{5, 399, 499, 450, "Görev Yolluğu Nakiti"};
        case 6:
            return NakitAraligi{6, 499, 599, 550, "Eğitim-Öğretime Hazırlık Ödeneği Nakiti"};
        default:
            return std::nullopt;
    }
}

// The caller's ekFiltre is appended right after the trailing space, so it must start with its own
// connective.
std::string aralikFiltresi(const NakitAraligi& a) {
    return "( NakitNo > " + std::to_string(a.alt) + "  And  NakitNo < " + std::to_string(a.ust) +
           " ) ";
}

std::vector<NakitSatiri> nakitSatirlariniOku(Depo& kurum, const NakitAraligi& a,
                                             std::string_view ekFiltre) {
    tabloDenetle(kurum);
    Imlec c(kurum, kNakitBilDosyasi, aralikFiltresi(a) + std::string(ekFiltre));
    std::vector<NakitSatiri> v;
    // Reserving by the record count avoids regrowth; an empty range gives an empty vector.
    v.reserve(c.kayitSayisi());
    for (bool var = c.ilk(); var; var = c.sonraki()) v.push_back(satirOku(c));
    return v;
}

NakitToplamlari nakitToplamlari(Depo& kurum, const NakitAraligi& a) {
    tabloDenetle(kurum);
    NakitToplamlari t;
    const SorguSonucu r = kurum.sorgu(
        "SELECT  SUM( CAST( N.Borc       As  Float )) AS BorcT, \n"
        "                SUM( CAST( N.Alacak   As  Float )) AS AlacT\n"
        "\n"
        "FROM \"NakitBil.DB\" N\n"
        "\n"
        "Where   ( N.NakitNo > :Asinir ) And  ( N.NakitNo < :Usinir )  And ( N.NakitNo<>95)",
        {{":Asinir", Deger(a.alt)}, {":Usinir", Deger(a.ust)}});
    t.BorcT = r.deger(0, "BorcT").sayi();
    t.AlacT = r.deger(0, "AlacT").sayi();
    const SorguSonucu b = kurum.sorgu(
        "SELECT  SUM( CAST( N.Borc       As  Float )) AS BorcT, \n"
        "                SUM( CAST( N.Alacak   As  Float )) AS AlacT\n"
        "\n"
        "FROM \"NakitBil.DB\" N\n"
        "\n"
        "Where   (N.NakitNo > :ASinir ) And (N.NakitNo <  :VESiniri )  And ( N.NakitNo<>95)",
        {{":ASinir", Deger(a.alt)}, {":VESiniri", Deger(a.ayrim)}});
    t.ButceBorcT = b.deger(0, "BorcT").sayi();
    t.ButceAlacT = b.deger(0, "AlacT").sayi();
    return t;
}

std::string tahakkukCumlesi(double butceBorcT) {
    return "Yukarıda  Yazılı  " + YaziIleTutar(" TL. ", " Krş. ", butceBorcT) +
           " tahakkuk  ettirilmiştir. Ödenmesi / Mahsubu gerekir. ";
}

std::string aldimCumlesi(double odenecek) {
    return " Yalnız  " + YaziIleTutar(" TL. ", " Krş. ", odenecek) + " Aldım.";
}

// The range check runs before the transaction opens, so a foreign line is refused without touching
// the table. The message shows inclusive bounds, for example 1..198 for kind 1.
void nakitSatiriDegistir(Depo& kurum, const NakitAraligi& a, int64_t siraNo, int64_t nakitNo,
                         const std::string& hesapNo, const NakitSatirDegisikligi& d) {
    tabloDenetle(kurum);
    const std::string ad = satirAdi(siraNo, nakitNo, hesapNo);
    if (nakitNo <= a.alt || nakitNo >= a.ust)
        throw Hata(ad + " bu belgenin satırlarından değil (" + std::to_string(a.alt + 1) + ".." +
                   std::to_string(a.ust - 1) + ").");
    // A NaN or infinite amount in either set field is refused before any write.
    for (const auto& t : {d.Borc, d.Alacak})
        if (t && !std::isfinite(*t)) throw Hata(ad + ": tutar bir sayı olmalıdır.");
    Depo::Islem islem(kurum, {kNakitBilDosyasi});
    Imlec c(kurum, kNakitBilDosyasi,
            "SiraNo = " + std::to_string(siraNo) + " And NakitNo = " + std::to_string(nakitNo) +
                " And HesapNo = " + filtreMetni(hesapNo));
    // The key lookup found nothing. The transaction is left unconfirmed.
    if (c.bosMu()) throw Hata(ad + " bulunamadı.");
    c.duzenle();
    try {
        // Only the fields present in the change are written, through the checking write
        // yazDenetle.
        if (d.SiraNo) c.yazDenetle("SiraNo", *d.SiraNo);
        if (d.HesapNo) c.yazDenetle("HesapNo", *d.HesapNo);
        if (d.BorcAlacTuru) c.yazDenetle("BorcAlacTuru", *d.BorcAlacTuru);
        for (int i = 0; i < 5; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const std::string n = std::to_string(i + 1);
            if (d.KurK[k]) c.yazDenetle("KurK" + n, *d.KurK[k]);
            if (d.EkoK[k]) c.yazDenetle("EkoK" + n, *d.EkoK[k]);
            // The change holds four FonK slots, so FonK5 is never written here.
            if (i < 4 && d.FonK[k]) c.yazDenetle("FonK" + n, *d.FonK[k]);
        }
        if (d.FinansKodu) c.yazDenetle("FinansKodu", *d.FinansKodu);
        if (d.Borc) c.yazDenetle("Borc", *d.Borc);
        if (d.Alacak) c.yazDenetle("Alacak", *d.Alacak);
        c.kaydet();
    } catch (const Hata& h) {
        // Cancels the open edit, then rethrows with the line's name; islem.onayla is skipped.
        c.iptal();
        throw Hata(ad + " değiştirilemedi: " + h.what());
    }
    islem.onayla();
}

}  // namespace qx
