// qxbordro-cli odeme-emri: the payment order document of a payroll kind's voucher lines, to
// PDF and/or as text, with the screen's totals and sentences.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Komutlar.h"
#include "Ortak.h"
#include "shell/BosBelge.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace {

// Help for `odeme-emri`. It lists the payroll kinds, voucher sorts, explanation texts and the
// header fields that `--alan` can write.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli odeme-emri [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                  [--tur aylik|ekders|nobet|yolluk|egitim]\n"
    "                                  [--cesit normal|aralik|ocak|avans]\n"
    "                                  [--aciklama aylik|terfi|fark|egitim]\n"
    "                                  [--alan AD=DEGER ...]\n"
    "                                  [--duzenleme-tarihi T] [--onay-tarihi T]\n"
    "                                  [--muhasebe-tarihi T] [--tahakkuk-tarihi T]\n"
    "                                  [--pdf DOSYA] [--metin DOSYA] [--satirlar]\n"
    "\n"
    "Bordronun ödeme emri satırlarından (NakitBil.DB) ödeme emri belgesini hazırlar:\n"
    "borç ve alacak satırları, toplamlar, yazıyla tutarlar ve imzalar. Aylık maaşın\n"
    "satırlarını maas-bordrosu komutu doldurur.\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --ay, --yil belgenin dönemi: bütçe yılı ve boş tarihlerin ay/yılı\n"
    "  --tur       bordro çeşidi (varsayılan aylik: maaş, terfi ve fark bordroları)\n"
    "  --cesit     normal (varsayılan), aralik: Nakit Fişi ( 15-31 Aralık ),\n"
    "              ocak: Nakit Fişi (1-14 Ocak ), avans: Muhasebe İşlem Fişi\n"
    "  --aciklama  belgenin Açıklama ve Ekler metnini bordroya göre yazar\n"
    "  --alan      bir başlık alanını kurumun satırına yazar (ekrandaki gibi büyük/küçük\n"
    "              harf düzeniyle), örnek: --alan ItaAmiri=\"efe gül\"; birden çok verilebilir.\n"
    "              Alanlar: SaymanlikKodu SaymanlikAdi KurKodu1..KurKodu4 BirimKodu KurumAdi\n"
    "              DaireAdi NAdiSoyAdi NTcVerKimNo NSubeAdi NBankaHesNo NVergiDairesi\n"
    "              TahakMem TahMemGor OdEsBeTuru OdEsBeTarihi OdEsBeNosu OdEsBeTutari\n"
    "              Aciklama ButDaireBas ButDaireBasGor ItaAmiri ItaAmirGor Sayman SaymanGor\n"
    "  --...-tarihi  dört tarih (verilmezse \"......AA.YYYY\", elle doldurulur)\n"
    "  --satirlar  bordro çeşidinin bütün satırlarını (tutarsızlar dahil) listeler;\n"
    "              bir satır odeme-emri-satiri komutuyla değiştirilir";

using qxcli::para;

// Accepts either the word or its number. For example, "nobet" and "3" both give 3, and any other
// value throws. Both commands in this file use this function for `--tur`.
int turNo(const std::string& t) {
    if (t == "aylik" || t == "1") return 1;
    if (t == "ekders" || t == "2") return 2;
    if (t == "nobet" || t == "3") return 3;
    if (t == "yolluk" || t == "5") return 5;
    if (t == "egitim" || t == "6") return 6;
    throw qx::Hata("--tur aylik, ekders, nobet, yolluk ya da egitim olmalı: \"" + t + "\"");
}

// Reads and checks all options, writes any requested header fields, builds the payment order
// document and then prints a summary. With `--satirlar`, it also prints every line of the kind.
int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const std::string tur = a.secenek("--tur").value_or("aylik");
    const std::string cesit = a.secenek("--cesit").value_or("normal");
    const auto aciklama = a.secenek("--aciklama");
    const char* tarihAdlari[] = {"--duzenleme-tarihi", "--onay-tarihi", "--muhasebe-tarihi",
                                 "--tahakkuk-tarihi"};
    qx::OdemeEmriSecenekleri s;
    // A date that is not given becomes an empty string. According to the help text, it is then
    // printed as "......AA.YYYY" to be filled in by hand.
    for (int i = 0; i < 4; ++i)
        s.tarihler[static_cast<std::size_t>(i)] = a.secenek(tarihAdlari[i]).value_or("");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const bool satirlar = a.bayrak("--satirlar");
    const std::vector<std::string> alanlar = a.hepsi("--alan");
    a.bitir();

    qxcli::donemDenetle(ay, yil);
    s.tur = turNo(tur);
    // The document's "today" is the first day of the requested period, not the real date. This
    // decides the budget year and the month and year used for blank dates.
    s.bugun = qx::Tarih{yil, ay, 1};
    if (cesit == "normal")
        s.cesit = qx::OdemeEmriCesidi::Normal;
    else if (cesit == "aralik")
        s.cesit = qx::OdemeEmriCesidi::Aralik15_31;
    else if (cesit == "ocak")
        s.cesit = qx::OdemeEmriCesidi::Ocak1_14;
    else if (cesit == "avans")
        s.cesit = qx::OdemeEmriCesidi::Avans;
    else
        throw qx::Hata("--cesit normal, aralik, ocak ya da avans olmalı: \"" + cesit + "\"");
    std::optional<qx::OdemeEmriBordrosu> bordroTuru;
    if (aciklama) {
        if (*aciklama == "aylik")
            bordroTuru = qx::OdemeEmriBordrosu::Aylik;
        else if (*aciklama == "terfi")
            bordroTuru = qx::OdemeEmriBordrosu::Terfi;
        else if (*aciklama == "fark")
            bordroTuru = qx::OdemeEmriBordrosu::Fark;
        else if (*aciklama == "egitim")
            bordroTuru = qx::OdemeEmriBordrosu::EgitimOdenegi;
        else
            throw qx::Hata("--aciklama aylik, terfi, fark ya da egitim olmalı: \"" + *aciklama +
                           "\"");
    }
    qxcli::ciktiDenetle(pdf, metin);

    // Parameters are not loaded; only the payroll store, the data store and the institution name
    // are used below.
    qxcli::AcikKurum kurumu = qxcli::kurumAc(kokMetni, kurum, {.parametreler = false});
    qx::Depo& bordro = *kurumu.bordro;
    qx::Depo& veri = *kurumu.veri;
    const std::string& kurumAdi = kurumu.kurumAdi;

    // Header fields are written to the institution's row before the document is built, so the
    // document reads them back. Because `--alan` runs after `--aciklama`, an explicit `--alan
    // Aciklama=...` replaces the standard text.
    if (bordroTuru)
        qx::odemeEmriAlaniYaz(bordro, kurumAdi, "Aciklama", qx::odemeEmriAciklamasi(*bordroTuru));
    for (const std::string& atama : alanlar) {
        const auto [ad, deger] = qx::odemeEmriAlanAtamasiYaz(bordro, kurumAdi, atama);
        std::printf("  %-15s \"%s\" yazıldı\n", ad.c_str(), deger.c_str());
    }
    const qx::OdemeEmriSonucu o = qx::OdemeEmriBelgesiHazirla(bordro, veri, kurumAdi, s);
    // When there are no amounts and `--satirlar` was not asked for, only a heading and a message
    // are printed and no file is written. With `--satirlar`, the document is still written and the
    // grid is listed.
    if (o.tutarYok() && !satirlar) {
        // No page of empty lines: the files asked for are not written.
        std::printf("%s  (%s): %s\n", o.baslik.c_str(), qx::nakitAraligi(s.tur)->baslik,
                    qx::kListelenecekKayitYok);
        return 0;
    }

    // Told before the document is written, so that an order that does not balance is not
    // printed unnoticed.
    const std::string denge = qx::dengeUyarisi(o.borcToplami, o.alacakToplami);
    if (!denge.empty()) std::fprintf(stderr, "Uyarı: %s\n", denge.c_str());
    qxcli::belgeYaz(o.belge, pdf, metin);

    const auto aralik = qx::nakitAraligi(s.tur);
    if (satirlar) {
        // The screen's grid: every line of the kind, with or without amounts.
        std::printf("%5s %5s %-7s %-11s %-11s %-11s %14s %14s  %s\n", "Sıra", "No", "Hesap",
                    "Kurumsal", "Fonksiyonel", "Ekonomik", "Borç", "Alacak", "Hesap / Ayrıntı Adı");
        auto kod = [](const std::array<std::string, 5>& k) {
            std::string m;
            for (int i = 0; i < 4; ++i) {
                if (i) m += ".";
                m += k[static_cast<std::size_t>(i)];
            }
            return m;
        };
        // Lists the lines of the kind's `NakitBil.DB` range, including those without amounts.
        for (const auto& n : qx::nakitSatirlariniOku(veri, *aralik))
            std::printf("%5lld %5lld %-7s %-11s %-11s %-11s %14s %14s  %s\n",
                        static_cast<long long>(n.SiraNo), static_cast<long long>(n.NakitNo),
                        n.HesapNo.c_str(), kod(n.KurK).c_str(), kod(n.FonK).c_str(),
                        kod(n.EkoK).c_str(), para(n.Borc).c_str(), para(n.Alacak).c_str(),
                        n.BorcAlacTuru.c_str());
        std::printf("\n");
    }
    std::printf("%s  (%s)\n", o.baslik.c_str(), aralik->baslik);
    std::printf("  Satır               %zu\n", o.satirlar.size());
    std::printf("  Sayfa               %zu (ölçek %%%d, kopya %d)\n", o.belge.sayfalar.size(),
                o.belge.baski.olcek, o.belge.baski.kopya);
    std::printf("  Borç toplamı        %s\n", para(o.borcToplami).c_str());
    std::printf("  Alacak toplamı      %s\n", para(o.alacakToplami).c_str());
    std::printf("  %s\n", denge.empty() ? "Borç ve alacak toplamları tutuyor." : denge.c_str());
    std::printf("  Tahakkuk eden       %s\n", para(o.toplamlar.ButceBorcT).c_str());
    std::printf("  Kesinti toplamı     %s\n", para(o.toplamlar.ButceAlacT).c_str());
    std::printf("  Ödenmesi gereken    %s\n", para(o.toplamlar.CekHes()).c_str());
    std::printf("  %s\n", qx::tahakkukCumlesi(o.toplamlar.ButceBorcT).c_str());
    std::printf("  %s\n", qx::aldimCumlesi(o.toplamlar.CekHes()).c_str());
    // Shown only when at least one line's account was changed from 103 to 320 while the document
    // was built.
    if (o.duzeltilenHesap > 0)
        std::printf("  103 hesabı 320 olarak düzeltilen satır: %d\n", o.duzeltilenHesap);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

// Help for `odeme-emri-satiri`, which changes one line picked by position, number and account.
constexpr const char* kSatirYardimi =
    "Kullanım: qxbordro-cli odeme-emri-satiri [--kok KLASÖR] [--kurum KLASÖR]\n"
    "          [--tur aylik|ekders|nobet|yolluk|egitim] --sira S --no N [--hesap H]\n"
    "          [--borc TUTAR] [--alacak TUTAR] [--yeni-sira S] [--yeni-hesap H]\n"
    "          [--kurumsal I.II.III.IV] [--fonksiyonel I.II.III.IV]\n"
    "          [--ekonomik I.II.III.IV] [--finans KOD] [--satir-metni METİN]\n"
    "\n"
    "Ödeme emri belgesinin bir satırını (Sıra, No ve Hesap ile seçilir; Hesap verilmezse\n"
    "boştur) değiştirir: tutarlar, kodlar ve (--satir-metni) satırın metni. Sütununa\n"
    "sığmayan bir kod ya da başka bir satırla aynı anahtar reddedilir; o zaman hiçbir şey\n"
    "yazılmaz. Tutar ekrandaki gibi yazılır (1.234,56, 1234,56 ya da 1234.56).";

// "01.02.03.04" into up to four (five for the institutional code) parts.
template <std::size_t N>
void kodOku(const std::string& m, std::array<std::optional<std::string>, N>& hedef) {
    // Splits on dots into consecutive slots and leaves later slots unset. For "01.02": b=0 gives
    // "01", b=3 gives "02", and then b=6 passes the size and the loop ends. Because the loop runs
    // while b ≤ size, an empty string gives one empty part and a trailing dot adds an empty last
    // part. A part beyond `N` throws.
    std::size_t b = 0, i = 0;
    while (b <= m.size()) {
        const std::size_t e = std::min(m.find('.', b), m.size());
        if (i >= N)
            throw qx::Hata("Kodun en çok " + std::to_string(N) + " parçası olur: \"" + m + "\"");
        hedef[i++] = m.substr(b, e - b);
        b = e + 1;
    }
}

// Builds a change from the options given, refuses an empty change, then applies it to the one line
// picked by `--sira`, `--no` and `--hesap`. The kind's totals are printed afterwards.
int satirCalistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int tur = turNo(a.secenek("--tur").value_or("aylik"));
    const int sira = a.tamsayi("--sira");
    const int no = a.tamsayi("--no");
    // Without `--hesap`, the line is picked with an empty account, as the help text says.
    const std::string hesap = a.secenek("--hesap").value_or("");
    qx::NakitSatirDegisikligi d;
    if (auto v = a.secenek("--borc")) d.Borc = qxcli::tutarSecenegi("--borc", *v);
    if (auto v = a.secenek("--alacak")) d.Alacak = qxcli::tutarSecenegi("--alacak", *v);
    // Presence is tested with `secenek`, and the value is then parsed as an integer through
    // `tamsayi`.
    if (auto v = a.secenek("--yeni-sira")) d.SiraNo = a.tamsayi("--yeni-sira");
    if (auto v = a.secenek("--yeni-hesap")) d.HesapNo = *v;
    if (auto v = a.secenek("--kurumsal")) kodOku(*v, d.KurK);
    if (auto v = a.secenek("--fonksiyonel")) kodOku(*v, d.FonK);
    if (auto v = a.secenek("--ekonomik")) kodOku(*v, d.EkoK);
    if (auto v = a.secenek("--finans")) d.FinansKodu = *v;
    if (auto v = a.secenek("--satir-metni")) d.BorcAlacTuru = *v;
    a.bitir();
    // A code counts as changed if any of its parts was set by `kodOku`.
    const auto kodVar = [](const auto& parcalar) {
        return std::any_of(parcalar.begin(), parcalar.end(), [](const auto& k) { return k.has_value(); });
    };
    // At least one field must be set. This is checked before the institution is opened, so a call
    // with no changes touches no files.
    const bool degisiklikVar = d.Borc || d.Alacak || d.SiraNo || d.HesapNo || d.FinansKodu ||
                               d.BorcAlacTuru || kodVar(d.KurK) || kodVar(d.FonK) || kodVar(d.EkoK);
    if (!degisiklikVar)
        throw qx::Hata("Değiştirilecek bir şey verilmedi (--borc, --alacak, --yeni-sira, "
                       "--yeni-hesap, kodlar ya da --satir-metni).");

    qxcli::AcikKurum kurumu = qxcli::kurumAc(kokMetni, kurum, {.parametreler = false});
    qx::Depo& veri = *kurumu.veri;
    const auto aralik = *qx::nakitAraligi(tur);
    // Per the help text, a code too long for its column or a key equal to another line's is
    // rejected, and then nothing is written.
    qx::nakitSatiriDegistir(veri, aralik, sira, no, hesap, d);
    // Totals are recomputed over the whole kind's range after the change.
    const qx::NakitToplamlari t = qx::nakitToplamlari(veri, aralik);
    std::printf("Satır değiştirildi.\n");
    std::printf("  T O P L A M         %s / %s\n", para(t.BorcT).c_str(), para(t.AlacT).c_str());
    std::printf("  Tahakkuk  Eden      %s\n", para(t.ButceBorcT).c_str());
    std::printf("  Kesinti  Toplamı    %s\n", para(t.ButceAlacT).c_str());
    std::printf("  Ödenmesi  Gereken   %s\n", para(t.CekHes()).c_str());
    return 0;
}

// Two commands are registered from this file, and both map `--tur` through `turNo`.
const qxcli::KomutKaydi satirKaydi({"odeme-emri-satiri",
                                    "Ödeme emri belgesinin bir satırının tutarlarını ve kodlarını "
                                    "değiştirir",
                                    kSatirYardimi, satirCalistir});

const qxcli::KomutKaydi kayit({"odeme-emri",
                               "Bordronun ödeme emri belgesini hazırlar (NakitBil.DB satırları)",
                               kYardim, calistir});

}  // namespace
