// qxbordro-cli nakit: the cash voucher program's vouchers (the "Nakit" folder of a root):
// the list, one voucher with its lines and totals, and its payment order as PDF or text.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "nakit/NakitFisi.h"
#include "nakit/NakitFisiBelgesi.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace {

// Help text for the `nakit` command, listing its seven actions and their options.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli nakit liste   [--kok KLASÖR]\n"
    "          qxbordro-cli nakit goster  [--kok KLASÖR] --fis ADI\n"
    "          qxbordro-cli nakit yazdir  [--kok KLASÖR] --fis ADI [--pdf DOSYA] [--metin DOSYA]\n"
    "                                     [--duzenleme-tarihi T] [--onay-tarihi T]\n"
    "                                     [--muhasebe-tarihi T] [--tahakkuk-tarihi T]\n"
    "          qxbordro-cli nakit ekle    [--kok KLASÖR] --ad ADI\n"
    "          qxbordro-cli nakit alan    [--kok KLASÖR] --fis ADI --alan AD=DEGER [--alan ...]\n"
    "          qxbordro-cli nakit satir   [--kok KLASÖR] --fis ADI --sira S [--yeni] [--hesap H]\n"
    "                                     [--borc TUTAR] [--alacak TUTAR] [--satir-metni METİN]\n"
    "                                     [--damga e|h] [--gider e|h] [--gelir e|h]\n"
    "                                     [--yansit] [--sil-satir]\n"
    "          qxbordro-cli nakit sil     [--kok KLASÖR] --fis ADI\n"
    "\n"
    "Nakit fişi programının (QXNakit) fişleri, kökün KorvatYAZILIM/Nakit klasöründe:\n"
    "  liste   fişlerin adları, satır sayıları, ödenecek tutarları ve dengeleri\n"
    "  goster  bir fişin başlık bilgileri, satırları ve toplamları\n"
    "  yazdir  bir fişin ödeme emri belgesi (borç ile alacak tutmuyorsa önce uyarır)\n"
    "  ekle    yeni fiş (damga vergisi oranı binde 7,5, altı sabit satırıyla)\n"
    "  alan    başlık alanlarını ekrandaki gibi yazar (DamgaVer: oran); fiş yeniden hesaplanır\n"
    "  satir   S. sıradaki satırı değiştirir (--yeni: S. sıraya yeni satır ekler; --yansit:\n"
    "          yansıtma kısmına kopyalar; --sil-satir: siler); fiş yeniden hesaplanır\n"
    "  sil     fişi bütün satırlarıyla siler\n"
    "\n"
    "  --kok      veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --fis      fişin adı (büyük/küçük harf farketmez) ya da numarası\n"
    "  --...-tarihi  belgenin dört tarihi GG.AA.YYYY (verilmezse bugün; belgede ay ve yıl\n"
    "             basılır)";

using qxcli::para;

// Left-aligned in `n` characters (printf's widths count bytes, not Turkish letters).
std::string sola(const std::string& m, std::size_t n) {
    // Pads by counting characters, not bytes, so Turkish letters line up. For example, "Sıra" is 4
    // characters but 5 bytes, so `sola("Sıra", 6)` adds 2 spaces. A text already `n` or more
    // characters long is returned unchanged and is never cut.
    const std::size_t k = qx::karakterSayisi(m);
    return k >= n ? m : m + std::string(n - k, ' ');
}

// "e" / "h" for a line flag.
std::optional<bool> bayrakOku(qxcli::Argumanlar& a, const char* ad) {
    // An absent option gives `nullopt`, so the matching correction field stays unset. Only e/E and
    // h/H are accepted, and any other value throws an error naming the option.
    const auto v = a.secenek(ad);
    if (!v) return std::nullopt;
    if (*v == "e" || *v == "E") return true;
    if (*v == "h" || *v == "H") return false;
    throw qx::Hata(std::string(ad) + " e ya da h olmalı: \"" + *v + "\"");
}

// Prints the debit and credit totals and the amount to be paid. An empty result from
// `dengeUyarisi` means the two totals balance, and in that case a fixed sentence is printed
// instead.
void toplamlariYaz(const qx::NakitFisToplamlari& t) {
    std::printf("  Toplam              %s / %s\n", para(t.BorcT).c_str(), para(t.AlacT).c_str());
    std::printf("  Ödenmesi gereken    %s\n", para(t.CekHes()).c_str());
    const std::string denge = qx::dengeUyarisi(t.BorcT, t.AlacT);
    std::printf("  %s\n", denge.empty() ? "Borç ve alacak toplamları tutuyor." : denge.c_str());
}

// The voucher's one line at position `sira`; none or several is an error naming the voucher.
int64_t satirBul(qx::Depo& nakit, int64_t no, int sira) {
    // Scans every line of voucher `no`, counting those at position `sira` and keeping the ID of
    // the last match. The ID is returned only when exactly one line matched.
    int64_t bulunan = 0;
    int sayi = 0;
    for (const auto& s : qx::nakitFisSatirlari(nakit, no))
        if (s.SiraNo == sira) {
            bulunan = s.Kimlik;
            ++sayi;
        }
    // The voucher name is read here only so that both error messages can name the voucher.
    const std::string ad = qx::nakitFisiOku(nakit, no).NakitAdi;
    if (sayi == 0)
        throw qx::Hata("\"" + ad + "\" fişinde " + std::to_string(sira) + ". sırada satır yok.");
    if (sayi > 1)
        throw qx::Hata("\"" + ad + "\" fişinde " + std::to_string(sira) + ". sırada " +
                       std::to_string(sayi) + " satır var; önce birinin sırasını değiştiriniz.");
    return bulunan;
}

// Parses all options first, then checks them and dispatches on the single positional action.
// `ekle` and `liste` return early, and the rest first resolve `--fis` to a voucher number.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto fis = a.secenek("--fis");
    const auto yeniAd = a.secenek("--ad");
    const std::vector<std::string> alanlar = a.hepsi("--alan");
    const auto siraMetni = a.secenek("--sira");
    const bool yeniSatir = a.bayrak("--yeni");
    const bool yansit = a.bayrak("--yansit");
    const bool satirSil = a.bayrak("--sil-satir");
    // Collects the line corrections. Each field is optional, and unset ones are left out of the
    // correction passed to `nakitSatiriDuzelt`.
    qx::NakitSatirDuzeltmesi d;
    if (auto v = a.secenek("--hesap")) d.HesapNo = *v;
    if (auto v = a.secenek("--borc")) d.Borc = qxcli::tutarSecenegi("--borc", *v);
    if (auto v = a.secenek("--alacak")) d.Alacak = qxcli::tutarSecenegi("--alacak", *v);
    // The line text is kept apart from `d` because it is used in two ways: it becomes the text of
    // a new line with `--yeni`, or it goes into `d.BorcAlacTuru` for an existing line.
    const auto satirMetni = a.secenek("--satir-metni");
    d.DamgaKes = bayrakOku(a, "--damga");
    d.GidYanEkle = bayrakOku(a, "--gider");
    d.GelYanEkle = bayrakOku(a, "--gelir");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const char* tarihAdlari[] = {"--duzenleme-tarihi", "--onay-tarihi", "--muhasebe-tarihi",
                                 "--tahakkuk-tarihi"};
    qx::NakitFisiBaskisi baski;
    // Index `i` ties each option name to the same slot in `baski.tarihler`, in the order edit,
    // approval, accounting, accrual. A date not given leaves its slot as it is in
    // `NakitFisiBaskisi`.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto t = a.secenek(tarihAdlari[i]);
        if (!t) continue;
        // This `d` is a parsed date and hides the correction `d` inside the loop. A date that
        // fails to parse, or parses but is not valid (for example 31.02.2024), is rejected. A
        // valid one is stored back in normalized dotted form.
        const auto d = qx::Tarih::noktaliCoz(*t);
        if (!d || !d->gecerli())
            throw qx::Hata(std::string(tarihAdlari[i]) + " GG.AA.YYYY biçiminde bir tarih olmalı: \"" +
                           *t + "\"");
        baski.tarihler[i] = d->noktali();
    }
    a.bitir();
    // Exactly one positional argument is accepted, and it must be one of the seven action names.
    const auto konum = a.konumlular();
    const std::vector<std::string> islemler = {"liste", "goster", "yazdir", "ekle",
                                               "alan",  "satir",  "sil"};
    if (konum.size() != 1 ||
        std::find(islemler.begin(), islemler.end(), konum[0]) == islemler.end())
        throw qx::Hata("Bir işlem seçiniz: liste, goster, yazdir, ekle, alan, satir ya da sil "
                       "(--help).");
    const std::string islem = konum[0];
    // Only `liste` and `ekle` work without a voucher.
    if (islem != "liste" && islem != "ekle" && !fis)
        throw qx::Hata("--fis ile bir nakit fişi veriniz.");
    // The output options are checked only for `yazdir`, the only action that writes a document.
    if (islem == "yazdir") qxcli::ciktiDenetle(pdf, metin, true);
    std::optional<int> sira;
    // `std::stoi` reports how many characters it used. A value like "3a" uses 1 of 2 characters
    // and is reset, while non-numeric or out-of-range text throws and is swallowed. Either way the
    // user sees the same single error.
    if (siraMetni) {
        try {
            std::size_t n = 0;
            sira = std::stoi(*siraMetni, &n);
            if (n != siraMetni->size()) sira.reset();
        } catch (const std::exception&) {
        }
        if (!sira) throw qx::Hata("--sira bir tamsayı olmalı: \"" + *siraMetni + "\"");
    }

    // The voucher store is found under the absolute form of the root folder.
    qx::Depo nakit(qx::nakitKlasoruBul(qx::Klasorler(std::filesystem::absolute(kok))));
    if (islem == "ekle") {
        if (!yeniAd) throw qx::Hata("--ad ile yeni fişin adını veriniz.");
        // The name printed is the one read back after the voucher was added and opened, not
        // necessarily the `--ad` text exactly as given.
        const int64_t no = qx::nakitFisiEkle(nakit, *yeniAd);
        qx::nakitFisiniAc(nakit, no);
        std::printf("%lld numaralı \"%s\" nakit fişi eklendi.\n", static_cast<long long>(no),
                    qx::nakitFisiOku(nakit, no).NakitAdi.c_str());
        return 0;
    }
    if (islem == "liste") {
        // For each voucher, the totals and the line count are computed. It is marked balanced when
        // `dengeUyarisi` returns an empty string.
        const auto fisler = qx::nakitFisleri(nakit);
        // The header widths (5, 40 via `sola`, 6 and 16) match the row format below, so the
        // columns line up.
        std::printf("%5s  %s %s %s  %s\n", "No", sola("Nakitin Adı", 40).c_str(), " Satır",
                    "        Ödenecek", "Denge");
        for (const auto& f : fisler) {
            const auto t = qx::nakitFisToplamlari(nakit, f.NakitNo);
            const bool denk = qx::dengeUyarisi(t.BorcT, t.AlacT).empty();
            std::printf("%5lld  %s %6zu %16s  %s\n", static_cast<long long>(f.NakitNo),
                        sola(f.NakitAdi, 40).c_str(), qx::nakitFisSatirlari(nakit, f.NakitNo).size(),
                        para(t.CekHes()).c_str(), denk ? "tutuyor" : "TUTMUYOR");
        }
        std::printf("%zu nakit fişi.\n", fisler.size());
        return 0;
    }

    // According to the help text, `--fis` may be a name in any letter case, or a voucher number.
    const int64_t no = qx::nakitFisiBul(nakit, *fis);
    if (islem == "sil") {
        const std::string ad = qx::nakitFisiOku(nakit, no).NakitAdi;
        // The name is saved before deletion so the message can still show it afterwards.
        qx::nakitFisiSil(nakit, no);
        std::printf("\"%s\" nakit fişi satırlarıyla silindi.\n", ad.c_str());
        return 0;
    }
    if (islem == "alan") {
        if (alanlar.empty()) throw qx::Hata("--alan AD=DEGER ile en az bir alan veriniz.");
        for (const std::string& atama : alanlar) {
            // The split is at the first '=', so the value may itself contain '='. For example,
            // "Aciklama=a=b" writes "a=b" to `Aciklama`. The value printed is the one
            // `nakitFisiAlaniYaz` reports as written.
            const auto esit = atama.find('=');
            if (esit == std::string::npos)
                throw qx::Hata("--alan AD=DEGER biçiminde olmalı: \"" + atama + "\"");
            const std::string yazilan =
                qx::nakitFisiAlaniYaz(nakit, no, atama.substr(0, esit), atama.substr(esit + 1));
            std::printf("  %s \"%s\" yazıldı\n", atama.substr(0, esit).c_str(), yazilan.c_str());
        }
        // The voucher is recomputed once, after all fields have been written.
        toplamlariYaz(qx::nakitFisiHesapla(nakit, no));
        return 0;
    }
    if (islem == "satir") {
        if (!sira) throw qx::Hata("--sira ile satırın sırasını veriniz.");
        // The voucher is opened before a line is added or looked up.
        qx::nakitFisiniAc(nakit, no);
        int64_t kimlik = 0;
        if (yeniSatir) {
            // With `--yeni`, a line is inserted at position `sira` and its ID is used for the rest
            // of the steps. The text then goes in at creation rather than through `d`.
            kimlik = qx::nakitSatiriEkle(nakit, no, *sira, satirMetni.value_or(""));
        } else {
            kimlik = satirBul(nakit, no, *sira);
            if (satirMetni) d.BorcAlacTuru = *satirMetni;
        }
        // With both `--yeni` and `--sil-satir`, the line just added is the one deleted. `--yansit`
        // copies the line only after the correction has been applied.
        try {
            if (satirSil) {
                qx::nakitSatiriSil(nakit, kimlik);
            } else {
                qx::nakitSatiriDuzelt(nakit, kimlik, d);
                if (yansit) qx::yansitmayaKopyala(nakit, kimlik);
            }
        } catch (const qx::Hata&) {
            // What was stored before the error is computed all the same.
            qx::nakitFisiHesapla(nakit, no);
            throw;
        }
        std::printf("Satır %s.\n", satirSil ? "silindi" : yeniSatir ? "eklendi" : "değiştirildi");
        toplamlariYaz(qx::nakitFisiHesapla(nakit, no));
        return 0;
    }
    if (islem == "goster") {
        const qx::NakitFisi f = qx::nakitFisiOku(nakit, no);
        std::printf("%s  (No %lld, damga vergisi oranı binde %s)\n", f.NakitAdi.c_str(),
                    static_cast<long long>(no), qx::SayiBicimle("0.##", f.DamgaVer).c_str());
        // Pairs each label with a pointer into `f`, which lives until the end of this block.
        const std::pair<const char*, const std::string*> alanlar[] = {
            {"Muhasebe Birimi", &f.SaymanlikAdi}, {"Kurum", &f.KurumAdi},
            {"Birim", &f.BirimAdi},               {"İlgili", &f.AdiSoyAdi},
            {"Banka Hesabı", &f.BankaHesNo},      {"Belge Türü", &f.OdEsBeTuru},
            {"Belge Tarihi", &f.OdEsBeTarihi},    {"Belge Sayısı", &f.OdEsBeNosu},
            {"Açıklama", &f.Aciklama},
        };
        for (const auto& [ad, deger] : alanlar)
            std::printf("  %s %s\n", sola(ad, 17).c_str(), deger->c_str());
        std::printf("\n%s %-7s %-11s %14s %14s  %-3s  %s\n", "Sıra ", "Hesap", "Ekonomik", "Borç",
                    "Alacak", "DGG", "Hesap / Ayrıntı Adı");
        for (const auto& s : qx::nakitFisSatirlari(nakit, no)) {
            std::string eko;
            // Joins the four economic-code parts with dots. A line with all four parts empty gives
            // "...", which is blanked so the column stays empty.
            for (std::size_t i = 0; i < 4; ++i) eko += (i ? "." : "") + s.EkoK[i];
            if (eko == "...") eko.clear();
            // The flags: stamp duty, expense and income reflection.
            const std::string bayrak = std::string(s.DamgaKes ? "D" : "-") +
                                       (s.GidYanEkle ? "G" : "-") + (s.GelYanEkle ? "G" : "-");
            // Zero amounts are printed as blank cells rather than as 0,00.
            std::printf("%5d %-7s %-11s %14s %14s  %-3s  %s\n", s.SiraNo, s.HesapNo.c_str(),
                        eko.c_str(), s.Borc ? para(s.Borc).c_str() : "",
                        s.Alacak ? para(s.Alacak).c_str() : "", bayrak.c_str(),
                        s.BorcAlacTuru.c_str());
        }
        const auto t = qx::nakitFisToplamlari(nakit, no);
        std::printf("\n  Toplam                          %s / %s\n", para(t.BorcT).c_str(),
                    para(t.AlacT).c_str());
        std::printf("  Bütçe Gideri Tahakkuk Toplamı   %s\n", para(t.ButceBorcT).c_str());
        std::printf("  Kesinti Toplamı                 %s\n", para(t.ButceAlacT).c_str());
        std::printf("  Ödenmesi Gereken                %s\n", para(t.CekHes()).c_str());
        std::printf("  Damga vergisi matrahı           %s\n", para(t.DamgaMatrahi).c_str());
        // The accrual and receipt sentences are built from the budget-expense total and the amount
        // to be paid.
        std::printf("  %s\n", qx::nakitTahakkukCumlesi(t.ButceBorcT).c_str());
        std::printf("  %s\n", qx::aldimCumlesi(t.CekHes()).c_str());
        const std::string denge = qx::dengeUyarisi(t.BorcT, t.AlacT);
        std::printf("  %s\n", denge.empty() ? "Borç ve alacak toplamları tutuyor." : denge.c_str());
        return 0;
    }

    // Only `yazdir` can reach this point, since every other action has already returned.
    const qx::NakitFisiBelgesi b = qx::nakitFisiBelgesiHazirla(nakit, no, baski);
    // Told before the document is written, so that a voucher that does not balance is not
    // printed unnoticed.
    if (!b.dengeUyarisi.empty()) std::fprintf(stderr, "Uyarı: %s\n", b.dengeUyarisi.c_str());
    qxcli::belgeYaz(b.sonuc.belge, pdf, metin);
    std::printf("%s  (%s)\n", b.sonuc.baslik.c_str(), qx::nakitFisiOku(nakit, no).NakitAdi.c_str());
    std::printf("  Bütçe yılı          %d\n", b.butceYili);
    // Shows both the voucher's line count and the number of lines actually printed on the
    // document.
    std::printf("  Satır               %zu (basılan %zu)\n", b.satirSayisi, b.sonuc.satirlar.size());
    // `%%` prints a literal percent sign in front of the scale.
    std::printf("  Sayfa               %zu (ölçek %%%d)\n", b.sonuc.belge.sayfalar.size(),
                b.sonuc.belge.baski.olcek);
    std::printf("  Toplam              %s / %s\n", para(b.toplamlar.BorcT).c_str(),
                para(b.toplamlar.AlacT).c_str());
    std::printf("  Ödenmesi gereken    %s\n", para(b.toplamlar.CekHes()).c_str());
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

// Registers the `nakit` command with its summary, help text and handler.
const qxcli::KomutKaydi kayit({"nakit",
                               "Nakit fişi programının fişleri: liste, göster, ödeme emri, "
                               "fiş ve satır düzenleme",
                               kYardim, calistir});

}  // namespace
