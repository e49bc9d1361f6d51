// qxbordro-cli nakit: the cash voucher program's vouchers (the "Nakit" folder of a root):
// the list, one voucher with its lines and totals, and its payment order as PDF or text.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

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

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli nakit liste   [--kok KLASÖR]\n"
    "          qxbordro-cli nakit goster  [--kok KLASÖR] --fis ADI\n"
    "          qxbordro-cli nakit yazdir  [--kok KLASÖR] --fis ADI [--pdf DOSYA] [--metin DOSYA]\n"
    "                                     [--duzenleme-tarihi T] [--onay-tarihi T]\n"
    "                                     [--muhasebe-tarihi T] [--tahakkuk-tarihi T]\n"
    "\n"
    "Nakit fişi programının (QXNakit) fişleri, kökün KorvatYAZILIM/Nakit klasöründe:\n"
    "  liste   fişlerin adları, satır sayıları, ödenecek tutarları ve dengeleri\n"
    "  goster  bir fişin başlık bilgileri, satırları ve toplamları\n"
    "  yazdir  bir fişin ödeme emri belgesi (borç ile alacak tutmuyorsa önce uyarır)\n"
    "\n"
    "  --kok      veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --fis      fişin adı (büyük/küçük harf farketmez) ya da numarası\n"
    "  --...-tarihi  belgenin dört tarihi GG.AA.YYYY (verilmezse bugün; belgede ay ve yıl\n"
    "             basılır)";

std::string para(double x) { return qx::SayiBicimle("#,##0.00", x); }

// Left-aligned in `n` characters (printf's widths count bytes, not Turkish letters).
std::string sola(const std::string& m, std::size_t n) {
    const std::size_t k = qx::karakterSayisi(m);
    return k >= n ? m : m + std::string(n - k, ' ');
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto fis = a.secenek("--fis");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const char* tarihAdlari[] = {"--duzenleme-tarihi", "--onay-tarihi", "--muhasebe-tarihi",
                                 "--tahakkuk-tarihi"};
    qx::NakitFisiBaskisi baski;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto t = a.secenek(tarihAdlari[i]);
        if (!t) continue;
        const auto d = qx::Tarih::noktaliCoz(*t);
        if (!d || !d->gecerli())
            throw qx::Hata(std::string(tarihAdlari[i]) + " GG.AA.YYYY biçiminde bir tarih olmalı: \"" +
                           *t + "\"");
        baski.tarihler[i] = d->noktali();
    }
    a.bitir();
    const auto konum = a.konumlular();
    if (konum.size() != 1 || (konum[0] != "liste" && konum[0] != "goster" && konum[0] != "yazdir"))
        throw qx::Hata("Bir işlem seçiniz: liste, goster ya da yazdir (--help).");
    const std::string islem = konum[0];
    if (islem != "liste" && !fis) throw qx::Hata("--fis ile bir nakit fişi veriniz.");
    if (islem == "yazdir") qxcli::ciktiDenetle(pdf, metin, true);

    qx::Depo nakit(qx::nakitKlasoruBul(qx::Klasorler(std::filesystem::absolute(kok))));
    if (islem == "liste") {
        const auto fisler = qx::nakitFisleri(nakit);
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

    const int64_t no = qx::nakitFisiBul(nakit, *fis);
    if (islem == "goster") {
        const qx::NakitFisi f = qx::nakitFisiOku(nakit, no);
        std::printf("%s  (No %lld, damga vergisi oranı binde %s)\n", f.NakitAdi.c_str(),
                    static_cast<long long>(no), qx::SayiBicimle("0.##", f.DamgaVer).c_str());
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
            for (std::size_t i = 0; i < 4; ++i) eko += (i ? "." : "") + s.EkoK[i];
            if (eko == "...") eko.clear();
            // The flags: stamp duty, expense and income reflection.
            const std::string bayrak = std::string(s.DamgaKes ? "D" : "-") +
                                       (s.GidYanEkle ? "G" : "-") + (s.GelYanEkle ? "G" : "-");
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
        std::printf("  %s\n", qx::nakitTahakkukCumlesi(t.ButceBorcT).c_str());
        std::printf("  %s\n", qx::aldimCumlesi(t.CekHes()).c_str());
        const std::string denge = qx::dengeUyarisi(t.BorcT, t.AlacT);
        std::printf("  %s\n", denge.empty() ? "Borç ve alacak toplamları tutuyor." : denge.c_str());
        return 0;
    }

    const qx::NakitFisiBelgesi b = qx::nakitFisiBelgesiHazirla(nakit, no, baski);
    // Told before the document is written, so that a voucher that does not balance is not
    // printed unnoticed.
    if (!b.dengeUyarisi.empty()) std::fprintf(stderr, "Uyarı: %s\n", b.dengeUyarisi.c_str());
    qxcli::belgeYaz(b.sonuc.belge, pdf, metin);
    std::printf("%s  (%s)\n", b.sonuc.baslik.c_str(), qx::nakitFisiOku(nakit, no).NakitAdi.c_str());
    std::printf("  Bütçe yılı          %d\n", b.butceYili);
    std::printf("  Satır               %zu (basılan %zu)\n", b.satirSayisi, b.sonuc.satirlar.size());
    std::printf("  Sayfa               %zu (ölçek %%%d)\n", b.sonuc.belge.sayfalar.size(),
                b.sonuc.belge.baski.olcek);
    std::printf("  Toplam              %s / %s\n", para(b.toplamlar.BorcT).c_str(),
                para(b.toplamlar.AlacT).c_str());
    std::printf("  Ödenmesi gereken    %s\n", para(b.toplamlar.CekHes()).c_str());
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({"nakit",
                               "Nakit fişi programının fişleri: liste, göster, ödeme emri yazdır",
                               kYardim, calistir});

}  // namespace
