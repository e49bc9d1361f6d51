/*
 * Fills the personnel table's columns from the revolving fund grid's context menu and supplies the
 * grid's sort orders and cell hints. Each transfer first checks that the year's personnel table
 * exists, then changes rows in one of two ways. The extra payment and unit coefficient transfers
 * walk the rows with a cursor inside a transaction on that table, and the active day transfer uses
 * a single UPDATE. All three return the number of rows they changed.
 */
#include "sidepayrolls/DonerAktarim.h"

#include <algorithm>

#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "shell/Kirp.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Throws an error naming the file and the store's folder when the year's personnel table is
// missing, so no transfer runs against an absent table.
std::string dosyaDenetle(Depo& veri, int yil) {
    const std::string dosya = PersonelDosyaAdi(yil);
    if (!veri.varMi(dosya))
        throw Hata("Personel tablosu \"" + dosya + "\" bulunamadı: " + veri.klasor().string());
    return dosya;
}

}  // namespace

long donerEkTazminatAktar(Depo& veri, const Parametreler& p, const DonerSecenekleri& s,
                          const DonerKurum& k) {
    const std::string dosya = dosyaDenetle(veri, s.yil);
    // The net the distribution pays: with what the month's other payments left of the
    // exemption (read before the transaction, which names only the personnel table).
    const AyinIstisnaKalanlari istisna(veri, p, s.yil, s.ay, IstisnaOdemesi::DonerSermaye);
    // The transaction covers only the personnel table; it is committed by onayla only after every
    // row is written.
    Depo::Islem is(veri, {dosya});
    Imlec c(veri, dosya, "(GeciciKod < 9999)", kDonerVarsayilanSiralama);
    long n = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const DonerKisi d =
            donerKisiHesapla(p, c, s, k, istisna.kalan(c.tamsayi("PerKodu"), c.sayi("CalGun")));
        // Caps the new value at OHalTaz. For example, OHalTaz 500, ButceyeDevir 300 and a net of
        // 150 give min(500, 450) = 450; a net of 0 leaves the value unchanged, and the row is
        // skipped and not counted.
        const double yeni = std::min(c.sayi("OHalTaz"), c.sayi("ButceyeDevir") + d.netAlacagi);
        if (yeni == c.sayi("ButceyeDevir")) continue;
        c.duzenle();
        c.yaz("ButceyeDevir", yeni);
        c.kaydet();
        ++n;
    }
    is.onayla();
    return n;
}

long donerAktifGunAktar(Depo& veri, const Parametreler& p, int ay, int yil) {
    const std::string dosya = dosyaDenetle(veri, yil);
    // A zero or negative BuAyinGunSayisi falls back to the calendar days of the month.
    const double gun = p.BuAyinGunSayisi > 0 ? p.BuAyinGunSayisi : aydakiGunSayisi(yil, ay);
    return veri.calistir("UPDATE \"" + dosya + "\" SET AkCalGunSay = :g WHERE GeciciKod < 9999",
                         {{":g", Deger(gun)}});
}

long donerBirimKatsayisiAktar(Depo& veri, int yil, int64_t perKodu) {
    const std::string dosya = dosyaDenetle(veri, yil);
    // The source coefficient is read before the transaction opens. The source's own row is
    // rewritten too when its SSKKes is "H".
    Imlec c(veri, dosya, "PerKodu = " + std::to_string(perKodu));
    if (!c.ilk()) throw Hata(std::to_string(perKodu) + " kodlu personel " + dosya + " tablosunda yok.");
    const double kat = c.sayi("YonBirPerKat");
    // SSKKes is kept trimmed and upper-cased by the grid; older rows may carry blanks.
    Depo::Islem is(veri, {dosya});
    Imlec h(veri, dosya, "(GeciciKod < 9999)");
    long n = 0;
    for (bool var = h.ilk(); var; var = h.sonraki()) {
        // Only an exact "H" after trimming matches, so a lowercase "h" is skipped.
        if (kirp(h.metin("SSKKes")) != "H") continue;
        h.duzenle();
        h.yaz("YonBirPerKat", kat);
        h.kaydet();
        ++n;
    }
    is.onayla();
    return n;
}

// For example, "SoyAdi" gives "SoyAdi, Adi, Gorevi", and an unknown column gives
// kDonerVarsayilanSiralama.
std::string donerBaslikSiralamasi(std::string_view alan) {
    if (alan == "Adi") return "Adi, SoyAdi, Gorevi";
    if (alan == "SoyAdi") return "SoyAdi, Adi, Gorevi";
    if (alan == "Gorevi") return "Gorevi, Adi, SoyAdi";
    if (alan == "DonSerAylTut") return "DonSerAylTut DESC";
    return kDonerVarsayilanSiralama;
}

std::string donerIzgaraIpucu(std::string_view alan) {
    if (alan == "SSKKes") return "SSK Kesinitisi için  E\nSSK ve İşsizlik Kesintisi için  EE   yazınız.";
    if (alan == "AkCalGunSay") return "Sağ Fare tuşuna tıklayın ve Aktif çalışma gününü Otomatik Aktarın.";
    return "Sağ Fare Tuşuna tıklayın ve  Ek Tazminatları Otomatik Aktarın.";
}

}  // namespace qx
