// qxbordro-cli donem: enters a payroll period as the period panel's "TAMAM" does (the
// year's table is created from last year's in January), and tells how many rows were
// carried and whose promotions fall due.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/Utf8.h"
#include "shell/DonemDenetimi.h"
#include "shell/Kabuk.h"
#include "shell/Sifre.h"

namespace {

// Pads to a width in characters, not bytes (names hold Turkish letters).
std::string doldur(const std::string& s, std::size_t n) {
    // Width is measured in characters with qx::karakterSayisi, so "Kıdem" counts as 5 even though
    // "ı" takes two bytes. A text already at or past the width still gets one space, so columns
    // never run together. For example, doldur("Kodu", 8) returns "Kodu" followed by four spaces.
    const std::size_t k = qx::karakterSayisi(s);
    return k >= n ? s + " " : s + std::string(n - k, ' ');
}

// A promotion already applied wins over one that is due: uygulandi true always gives "verildi".
// Otherwise the result is "vadesi geldi" when due, else "-".
const char* durumMetni(bool vadeli, bool uygulandi) {
    if (uygulandi) return "verildi";
    return vadeli ? "vadesi geldi" : "-";
}

}  // namespace

namespace qxcli {

// Start-up as the program does it, the institution chosen, the password checked.
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok,
                                   const std::optional<std::string>& kurum) {
    // The shell is built on the root's folder layout and today's date from qx::bugun().
    auto kabuk = std::make_unique<qx::Kabuk>(qx::Klasorler(kok), qx::bugun());
    // Start-up warnings are printed to stderr and do not stop the command.
    for (const auto& u : kabuk->uyarilar()) std::fprintf(stderr, "Uyarı: %s\n", u.c_str());
    // sifreAl() runs only when the shell says a password is needed, because && short-circuits. A
    // wrong password throws kYanlisSifre before any institution is chosen.
    if (kabuk->sifreSorulacakMi() && !kabuk->sifreDene(sifreAl()))
        throw qx::Hata(qx::kYanlisSifre);
    // Without --kurum the institution the shell picked itself stays selected.
    if (kurum) kabuk->kurumKlasorunuSec(*kurum);
    return kabuk;
}

}  // namespace qxcli

namespace {

// The order is: read and close the options, open the shell, check the period, enter it, save the
// year's information, then print the summary. Nothing is entered when the check refuses.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    // --ay is read as a number, while --yil stays text because donemiDenetle and donemeGir take it
    // as a string. It is converted with atoi only for eksikMesaji.
    const int ay = a.tamsayi("--ay");
    const std::string yil = a.gerekli("--yil");
    const bool zorla = a.bayrak("--zorla");
    a.bitir();

    auto kabuk = qxcli::kabukAc(kok, kurum);
    const qx::DonemDenetimi denetim = qx::donemiDenetle(*kabuk, ay, yil);
    // Any order status other than Uygun is refused unless --zorla is given. With --zorla, the same
    // message is printed as a warning and entry goes ahead.
    if (denetim.sira.durum != qx::DonemSirasi::Durum::Uygun) {
        if (!zorla)
            throw qx::Hata(denetim.sira.mesaj +
                           " Yine de bu döneme girmek için --zorla veriniz.");
        std::fprintf(stderr, "Uyarı: %s\n", denetim.sira.mesaj.c_str());
    }
    // Missing yearly data only warns; entry still happens.
    if (!denetim.eksikler.empty())
        std::fprintf(stderr, "Uyarı: %s\n", denetim.eksikMesaji(std::atoi(yil.c_str())).c_str());
    // The period is entered here. The personnel table's existence is checked only on the result,
    // so the error below comes after donemeGir has run.
    const qx::DonemGirisi g = kabuk->donemeGir(ay, yil);
    for (const auto& u : g.uyarilar) std::fprintf(stderr, "Uyarı: %s\n", u.c_str());
    const qx::Donem& d = g.donem;
    if (!g.tabloVar)
        throw qx::Hata(d.PerTabloAdi + " bulunamadı (" + kabuk->VeriKlasoru().string() +
                       "). Bu yılın personel tablosu yok; başka bir yıl seçiniz.");

    // Year information is saved only after a successful entry with an existing table.
    qx::yilBilgileriniKaydet(*kabuk, yil);

    std::printf("%s\n", qx::donemBasligi(kabuk->parametreler().DaireAdi, d).c_str());
    std::printf("Kurum klasörü: %s\n", kabuk->VeriKlasoru().string().c_str());
    // In the new-year case the copy source is the previous year's table: SeciliYil 2027 prints
    // "Per2026.DB kopyalandı".
    if (g.yeniYilOlustu)
        std::printf("Yeni yılın tablosu hazırlandı: %s (Per%d.DB kopyalandı)\n",
                    d.PerTabloAdi.c_str(), d.SeciliYil - 1);
    std::printf("Kayıt sayısı: %zu\n", g.ozet.satirSayisi);
    // Carried rows are those carried minus those deleted. For example, 120 carried with 3
    // departures prints 117.
    std::printf("Yeni aya taşınan: %zu\n", g.ozet.devredilen - g.ozet.silinen);
    // The deletion lines appear only when their counts are non-zero.
    if (g.ozet.silinen) std::printf("Silinen (ayrılan personel): %zu\n", g.ozet.silinen);
    if (g.ozet.terfiSatiriSilinen)
        std::printf("Silinen terfi satırı: %zu\n", g.ozet.terfiSatiriSilinen);
    std::printf("Ayın gün sayısı: %d\n", static_cast<int>(kabuk->parametreler().BuAyinGunSayisi));
    std::printf("Asgari ücretin yıllık brüt tutarı: %.2f\n", d.BrutAsgUcret);
    // An empty list prints a single line instead of an empty table.
    if (g.ozet.terfiler.empty()) {
        std::printf("Bu ay terfisi gelen yok.\n");
    } else {
        std::printf("Bu ay terfisi gelenler (%zu):\n", g.ozet.terfiler.size());
        // The header widths (8, 32, 14) match the row widths below, so columns line up even with
        // Turkish letters.
        std::printf("  %s%s%s%s\n", doldur("Kodu", 8).c_str(), doldur("Adı Soyadı", 32).c_str(),
                    doldur("Kıdem", 14).c_str(), "Kademe");
        // Each promotion gets a seniority column and a step column, each from durumMetni's
        // applied-over-due rule.
        for (const auto& t : g.ozet.terfiler)
            std::printf("  %s%s%s%s\n", doldur(std::to_string(t.PerKodu), 8).c_str(),
                        doldur(t.Adi + " " + t.SoyAdi, 32).c_str(),
                        doldur(durumMetni(t.durum.kidemVadeli, t.durum.kidemUygulandi), 14).c_str(),
                        durumMetni(t.durum.kademeVadeli, t.durum.kademeUygulandi));
    }
    return 0;
}

// Registers the "donem" command with its help text and handler.
const qxcli::KomutKaydi kayit({
    "donem",
    "Bordro dönemine girer: kayıtları yeni aya taşır, terfisi gelenleri bulur",
    "Kullanım: qxbordro-cli donem [--kok KLASÖR] [--kurum KLASÖR_ADI] --ay AY --yil YIL\n"
    "                             [--zorla]\n"
    "\n"
    "Seçilen ay ve yılın bordro dönemine girer, programın dönem panelindeki TAMAM gibi:\n"
    "tabloları günceller, Ocak ayında geçen yılın personel tablosundan yeni yılın\n"
    "tablosunu hazırlar, önceki dönemde kalan her kaydı yeni aya taşır ve terfisi gelenleri\n"
    "bulur. Hepsi tek işlemde yapılır: bir hata olursa hiçbir kayıt değişmez.\n"
    "\n"
    "  --kok      veri kökü (içinde KorvatYAZILIM/Bordro bulunan klasör; verilmezse\n"
    "             QXBORDRO_KOK, o da yoksa programın varsayılan klasörü)\n"
    "  --kurum    kurum klasörü (verilmezse personel tablosu olan ilk kurum)\n"
    "  --ay       1..12\n"
    "  --yil      dört haneli yıl\n"
    "  --zorla    kayıtların bulunduğu dönemden önceki bir aya ya da bir ay atlayarak\n"
    "             girmeye izin verir (verilmezse böyle bir giriş reddedilir)\n"
    "\n"
    "Ocak ayında yeni yılın brüt asgari ücreti, gelir vergisi dilimleri ya da Ocak\n"
    "katsayıları girilmemişse eksik olanlar uyarı olarak yazılır.\n"
    "\n"
    "Program şifresi isteniyorsa şifre QXBORDRO_SIFRE ortam değişkeninden okunur; o yoksa\n"
    "uçbirimde sorulur.",
    calistir,
});

}  // namespace
