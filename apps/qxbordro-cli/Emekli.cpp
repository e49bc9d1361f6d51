// qxbordro-cli emekli-kesinti / emekli-icmal: the yearly deduction history as the pension
// contribution screens show and correct it, and the yearly summary payroll for the pension
// fund.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "pension/EmekliIcmalBordrosu.h"
#include "pension/EmekliKesenekleri.h"
#include "pension/EmekliToplamBelgesi.h"
#include "records/ListeAyarlari.h"
#include "report/model/Belge.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Tablolar.h"
#include "shell/BosBelge.h"

namespace {

// Both commands call this before the institution is opened, so a bad year stops the run with a
// message before any data is touched.
void yilDenetle(int yil) {
    if (yil < 1900 || yil > 9999) throw qx::Hata("Yıl dört haneli olmalıdır.");
}

void ayDenetle(int ay) {
    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
}

// Every amount in the terminal tables goes through this, using the money format from the loaded
// parameters.
std::string para(const qx::Parametreler& p, double x) { return qx::TutarVeyaTire(p.ParaFormati, x); }

// Pads to a width in characters (Turkish letters take two bytes).
std::string hizala(const std::string& s, std::size_t gen, bool sola) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so each character
    // counts once: "Şubat" is 6 bytes but 5 characters, and padding it to 13 adds 8 spaces. Text
    // already at or past the width is returned unchanged and is never cut.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    const std::string bosluk(n < gen ? gen - n : 0, ' ');
    return sola ? s + bosluk : bosluk + s;
}

// A line of twelve months and the year, aligned for a terminal.
// An optional whole-number option; text that is not one is refused with its name.
std::optional<int64_t> tamsayiOku(const std::optional<std::string>& metin, const char* ad) {
    // An absent option stays absent; a given one must be, in its entirety, a decimal integer.
    if (!metin) return std::nullopt;
    int64_t n = 0;
    const char* b = metin->data();
    const char* e = b + metin->size();
    auto [p, ec] = std::from_chars(b, e, n);
    // from_chars stops at the first character it cannot use, so "12a" leaves p short of e and is
    // refused. An empty text, leading spaces and a plus sign are refused too, while "-5" passes
    // this test.
    if (metin->empty() || ec != std::errc() || p != e)
        throw qx::Hata(std::string(ad) + " bir tamsayı ister: \"" + *metin + "\"");
    return n;
}

// One row: the label padded to 28 characters, each monthly amount right-aligned in 13 columns,
// then the total in 15, the same widths ayBasligi uses so the figures line up under the month
// names.
void ayliSatir(const std::string& etiket, const qx::AyTutarlari& aylar, double toplam,
               const qx::Parametreler& p) {
    std::printf("  %s", hizala(etiket, 28, true).c_str());
    for (double x : aylar) std::printf(" %13s", para(p, x).c_str());
    std::printf(" %15s\n", para(p, toplam).c_str());
}

// Month names are right-aligned to 13 characters, using the character-aware padding, so names with
// Turkish letters still sit over their amounts.
void ayBasligi(const char* ilk) {
    std::printf("  %s", hizala(ilk, 28, true).c_str());
    for (int ay = 1; ay <= 12; ++ay) std::printf(" %s", hizala(qx::AyAdi(ay), 13, false).c_str());
    std::printf(" %15s\n", "TOPLAM");
}

constexpr const char* kKesintiYardim =
    "Kullanım: qxbordro-cli emekli-kesinti [liste] [--kok KLASÖR] [--kurum KLASÖR] --yil YIL\n"
    "                                      [--kisi PERKODU | --pdf DOSYA --metin DOSYA]\n"
    "          qxbordro-cli emekli-kesinti hazirla [--kok KLASÖR] --yil YIL --kisi PERKODU\n"
    "          qxbordro-cli emekli-kesinti inceleme [--kok KLASÖR] --yil YIL --tur TÜR\n"
    "                                      [--ay AY]\n"
    "          qxbordro-cli emekli-kesinti duzelt [--kok KLASÖR] --yil YIL --kisi PERKODU\n"
    "                                      --tur TÜR --ay AY --tutar TUTAR\n"
    "\n"
    "Yıllık kesinti kayıtlarını (Kesinti.DB) emekli kesenekleri ekranlarının gösterdiği gibi\n"
    "gösterir ve düzeltir.\n"
    "\n"
    "  liste      --kisi olmadan: yılın dört serisinin (devlet payı, kişi payı, askerlik\n"
    "             borcu, para cezası) aylık ve genel toplamları; yalnızca yılın personel\n"
    "             tablosundaki kişiler sayılır (--pdf / --metin ile yazdırılır). --kisi ile: kişinin yedi satırı (Emd, Emk,\n"
    "             Efd, Efk, Trd, Trk, Pcz); eksik satır sıfır gösterilir, hiçbir şey yazılmaz.\n"
    "  hazirla    kişinin yedi satırını, eksik olanları boş olarak oluşturur (kişi\n"
    "             ekranının açılışı).\n"
    "  inceleme   bir türün (Emd, Emk, Efd, Efk, Trd, Trk, Bor, Pcz ...) yıl içindeki bütün\n"
    "             kayıtları, sıra numarasına göre; --ay ile yalnızca o ayın sütunu.\n"
    "  duzelt     kişinin o türdeki kaydının bir ayını verilen tutarla değiştirir\n"
    "             (ekrandaki gibi: 1.234,56, 1234,56 ya da 1234.56).\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --kisi      kişinin PerKodu değeri";

// The single positional word picks one of four subcommands, defaulting to liste. Every option is
// read and checked for that subcommand before the institution is opened. Each branch returns once
// its output is done, so the plain liste totals are what remains at the end.
int kesintiCalistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int yil = a.tamsayi("--yil");
    const auto kisi = a.secenek("--kisi");
    const auto tur = a.secenek("--tur");
    const auto ayMetni = a.secenek("--ay");
    const auto tutarMetni = a.secenek("--tutar");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const auto konum = a.konumlular();
    a.bitir();
    // Only one positional word is accepted; a second one is reported by its text.
    if (konum.size() > 1) throw qx::Hata("Fazla argüman: \"" + konum[1] + "\".");
    const std::string alt = konum.empty() ? "liste" : konum[0];
    if (alt != "liste" && alt != "hazirla" && alt != "inceleme" && alt != "duzelt")
        throw qx::Hata("Bilinmeyen işlem: \"" + alt +
                       "\" (liste, hazirla, inceleme ya da duzelt olmalı).");
    yilDenetle(yil);
    // --kisi is parsed as a PerKodu number before the per-subcommand checks, so text that is not a
    // number is reported even where --kisi would also be refused.
    const std::optional<int64_t> kodu = tamsayiOku(kisi, "--kisi");
    std::optional<int> ay;
    if (const auto a2 = tamsayiOku(ayMetni, "--ay")) {
        // Values outside 1..12 are passed as 0, so ayDenetle throws before the int64 is narrowed
        // to int: --ay 13 fails here, while --ay 3 becomes month 3.
        ayDenetle(*a2 >= 1 && *a2 <= 12 ? static_cast<int>(*a2) : 0);
        ay = static_cast<int>(*a2);
    }
    // gerek and fazla turn a missing required option, or a forbidden one, into an error that names
    // both the option and the subcommand.
    const auto gerek = [&](bool var, const char* ad) {
        if (!var) throw qx::Hata(std::string(ad) + " seçeneği \"" + alt + "\" için gerekli.");
    };
    const auto fazla = [&](bool var, const char* ad) {
        if (var) throw qx::Hata(std::string(ad) + " seçeneği \"" + alt + "\" ile kullanılmaz.");
    };
    // liste and hazirla take no kind, month or amount. --pdf and --metin are allowed only for
    // liste without --kisi, the yearly totals view, because that is the only branch that writes a
    // document.
    if (alt == "liste" || alt == "hazirla") {
        fazla(tur.has_value(), "--tur");
        fazla(ay.has_value(), "--ay");
        fazla(tutarMetni.has_value(), "--tutar");
        if (alt == "hazirla") gerek(kodu.has_value(), "--kisi");
        if (alt == "hazirla" || kodu) {
            fazla(pdf.has_value(), "--pdf");
            fazla(metin.has_value(), "--metin");
        }
    } else if (alt == "inceleme") {
        gerek(tur.has_value(), "--tur");
        fazla(kodu.has_value(), "--kisi");
        fazla(tutarMetni.has_value(), "--tutar");
        fazla(pdf.has_value(), "--pdf");
        fazla(metin.has_value(), "--metin");
    } else {
        gerek(kodu.has_value(), "--kisi");
        gerek(tur.has_value(), "--tur");
        gerek(ay.has_value(), "--ay");
        gerek(tutarMetni.has_value(), "--tutar");
        fazla(pdf.has_value(), "--pdf");
        fazla(metin.has_value(), "--metin");
    }
    qxcli::ciktiDenetle(pdf, metin);
    // The amount text is parsed only when it was given, through the shared amount parser that
    // accepts the screen's number forms.
    const std::optional<double> tutar =
        tutarMetni ? std::optional<double>(qxcli::tutarSecenegi("--tutar", *tutarMetni))
                   : std::nullopt;

    // The institution is opened only after every argument check has passed.
    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::Parametreler& p = k.p;

    // The person's name, from the year's personnel table.
    const auto kisiAdi = [&](int64_t kod) {
        // A missing personnel table for the year, or a PerKodu not found in it, stops the command
        // here with the table's name in the message.
        const std::string per = qx::PersonelDosyaAdi(yil);
        if (!k.veri->varMi(per))
            throw qx::Hata("\"" + per + "\" personel tablosu bulunamadı: " +
                           k.veri->klasor().string());
        const qx::SorguSonucu r = k.veri->sorgu(
            "SELECT Adi, SoyAdi FROM \"" + per + "\" P WHERE P.PerKodu = :K", {{":K", qx::Deger(kod)}});
        if (r.bosMu())
            throw qx::Hata("Personel bulunamadı: PerKodu " + std::to_string(kod) + " (" + per + ").");
        return std::make_pair(r.deger(0, "Adi").metin(), r.deger(0, "SoyAdi").metin());
    };

    if (alt == "hazirla") {
        // The returned name is discarded: the call only makes sure the person is in the year's
        // table before any rows are created for them.
        kisiAdi(*kodu);
        const int yeni = qx::kisiKesenekleriniHazirla(*k.veri, *kodu, yil);
        std::printf("%d satır oluşturuldu (kişi %lld, %d).\n", yeni, static_cast<long long>(*kodu),
                    yil);
        return 0;
    }
    if (alt == "duzelt") {
        // The grid corrects existing rows only; the person's seven rows are made by
        // "hazirla", as the person's screen makes them when it opens.
        const bool kayitVar = !k.veri->sorgu(
            "SELECT 1 FROM \"Kesinti.DB\" K WHERE K.Kodu = :K AND K.Yil = :Y AND K.KesintiTuru = :T",
            {{":K", qx::Deger(*kodu)}, {":Y", qx::Deger(yil)}, {":T", qx::Deger(*tur)}}).bosMu();
        if (!kayitVar)
            throw qx::Hata("Kişi " + std::to_string(*kodu) + " için " + std::to_string(yil) +
                           " yılında \"" + *tur + "\" kaydı yok; yedi emekli keseneği satırı için"
                           " önce \"emekli-kesinti hazirla\" çalıştırın.");
        qx::kesenekDuzelt(*k.veri, *kodu, yil, *tur, *ay, *tutar);
        std::printf("Düzeltildi: kişi %lld, %d, \"%s\", %s = %s\n", static_cast<long long>(*kodu),
                    yil, tur->c_str(), qx::AyAdi(*ay).c_str(),
                    qx::SayiBicimle("#,##0.00", *tutar).c_str());
        return 0;
    }
    if (alt == "inceleme") {
        const auto satirlar = qx::duzeltmeSatirlari(*k.veri, yil, *tur);
        std::printf("%s\n", qx::kDuzeltmeBasligi);
        // The temporary string built for the month name lives until printf returns, so its c_str()
        // stays valid for this call; without --ay an empty suffix is printed.
        std::printf("%d  \"%s\"%s\n\n", yil, tur->c_str(),
                    ay ? ("  " + qx::AyAdi(*ay)).c_str() : "");
        for (const auto& s : satirlar) {
            const std::string ad = s.adi + " " + s.soyAdi;
            // Each line shows the sequence number, the status padded to 6 characters, the person
            // code and the full name padded to 34 characters.
            std::printf("  %5lld  %s %8lld  %s", static_cast<long long>(s.siraNo),
                        hizala(s.durum, 6, true).c_str(), static_cast<long long>(s.kodu),
                        hizala(ad, 34, true).c_str());
            if (ay) {
                // Months are stored from index 0, so --ay 3 prints aylar[2].
                std::printf(" %14s\n", para(p, s.aylar[static_cast<std::size_t>(*ay - 1)]).c_str());
            } else {
                for (double x : s.aylar) std::printf(" %12s", para(p, x).c_str());
                std::printf("\n");
            }
        }
        std::printf("\n  %zu kayıt\n", satirlar.size());
        return 0;
    }
    // With --kisi, liste shows that person's screen and writes nothing to the data or to files.
    if (kodu) {
        const auto [adi, soyAdi] = kisiAdi(*kodu);
        const auto satirlar = qx::kisiKesenekleriniOku(*k.veri, *kodu, yil);
        std::printf("%s\n%d\n\n", qx::kisiEkraniBasligi(adi, soyAdi).c_str(), yil);
        ayBasligi("");
        // i runs across all groups while j counts within one group, so this relies on satirlar
        // holding one entry per listed type, in the groups' order.
        std::size_t i = 0;
        for (const auto& g : qx::kisiEkraniGruplari()) {
            std::printf("  %s\n", g.baslik);
            for (std::size_t j = 0; j < g.turler.size(); ++j, ++i) {
                // When the type has a share label it is appended after two spaces; an empty label
                // leaves the type name alone.
                const std::string pay = qx::payEtiketi(p, satirlar[i].tur);
                ayliSatir(satirlar[i].tur + (pay.empty() ? "" : "  " + pay), satirlar[i].aylar,
                          satirlar[i].toplam(), p);
            }
        }
        return 0;
    }
    // Fall-through case: liste without --kisi prints the year's totals for the four series in a
    // fixed order, under the department's name.
    const qx::KesenekSerileri t = qx::yillikToplamlar(*k.veri, yil);
    std::printf("%s\n%d  (%s)\n\n", qx::kToplamlarBasligi, yil, p.DaireAdi.c_str());
    ayBasligi("");
    for (auto s : {qx::KesenekSerisi::Devlet, qx::KesenekSerisi::Kendi,
                   qx::KesenekSerisi::Borclanma, qx::KesenekSerisi::ParaCezasi})
        ayliSatir(qx::seriEtiketi(p, s), t[s].aylar, t[s].toplam, p);
    // The terminal table is always printed first; the document is built only when an output file
    // was asked for.
    if (pdf || metin) {
        qxcli::belgeYaz(qx::emekliToplamlariBelgesi(p, p.DaireAdi, yil, t), pdf, metin);
        if (pdf) std::printf("\n  PDF    %s\n", pdf->c_str());
        if (metin) std::printf("  Metin  %s\n", metin->c_str());
    }
    return 0;
}

constexpr const char* kIcmalYardim =
    "Kullanım: qxbordro-cli emekli-icmal [--kok KLASÖR] [--kurum KLASÖR] --yil YIL [--ay AY]\n"
    "                                    [--pdf DOSYA] [--metin DOSYA]\n"
    "\n"
    "Yılın şahıs emekli kesenekleri icmal bordrosunu hazırlar: ana ekranda seçilen (J\n"
    "işaretli) personel, kimse seçilmemişse yılın personel tablosundaki herkes; dört serinin\n"
    "(%20 ve %16 emekli keseneği + artış, hizmet borçlanması, itibari para cezası) yıl\n"
    "toplamlarından biri sıfırdan farklı olan kişiler basılır, sayfa başına altı kişi.\n"
    "Kopya sayısı, ölçek, sayfa altı mesajı ve imzalar liste ayarlarından (ListeBil.DB,\n"
    "liste adı \"EmKesIcBor\") okunur.\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --yil       bordronun yılı\n"
    "  --ay        imzaların üstündeki tarih satırının ayı (varsayılan 12)\n"
    "  --pdf       bordroyu PDF dosyasına yazar\n"
    "  --metin     bordronun metin dökümünü dosyaya yazar";

// The library builds the yearly summary payroll as a document, and this function writes it out and
// prints a short digest. --ay defaults to 12 and, per the help, only sets the month on the date
// line above the signatures.
int icmalCalistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int yil = a.tamsayi("--yil");
    const int ay = a.tamsayi("--ay", 12);
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    a.bitir();
    yilDenetle(yil);
    ayDenetle(ay);
    qxcli::ciktiDenetle(pdf, metin);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::EmekliIcmalSonucu r =
        qx::EmekliIcmalBordrosuHazirla(*k.bordro, *k.veri, k.p, k.kurumAdi, yil, ay);

    // With nobody to print, only the message is shown and no file is written, even when --pdf or
    // --metin was given.
    if (r.kisiSayisi == 0) {
        std::printf("%s\n", qx::kListelenecekKayitYok);
        return 0;
    }
    // Files are written before the digest, so the digest's PDF and text lines name files that
    // already exist.
    qxcli::belgeYaz(r.belge, pdf, metin);

    const qx::Parametreler& p = k.p;
    std::printf("%s%d  %s  (%s)\n", qx::kEmekliSandigi, yil, qx::kIcmalBasligi,
                p.DaireAdi.c_str());
    std::printf("  Personel            %ld%s\n", r.kisiSayisi,
                r.seciliPersonel ? "  (seçilen personel)" : "");
    std::printf("  Sayfa               %zu\n", r.belge.sayfalar.size());
    for (auto sr : {qx::KesenekSerisi::Devlet, qx::KesenekSerisi::Kendi,
                    qx::KesenekSerisi::Borclanma, qx::KesenekSerisi::ParaCezasi})
        std::printf("  %s %s\n", hizala(qx::icmalSeriBasligi(p, sr), 26, true).c_str(),
                    qx::SayiBicimle("#,##0.00", r.toplamlar[sr].toplam).c_str());
    std::printf("  Genel toplam               %s\n",
                qx::SayiBicimle("#,##0.00", r.toplamlar.genelToplam()).c_str());
    if (r.kisiSayisi == 0) std::printf("  Bu yıl için basılacak emekli keseneği yok.\n");
    // %% prints a literal percent sign, so a scale of 100 is shown as %100.
    std::printf("  Kopya / ölçek       %d / %%%d\n", r.belge.baski.kopya, r.belge.baski.olcek);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

// Each record pairs a command name, a one-line summary, the help text and its handler function.
const qxcli::KomutKaydi kesintiKaydi(
    {"emekli-kesinti",
     "Yıllık emekli kesenekleri: kişi satırları, aylık toplamlar, inceleme ve düzeltme",
     kKesintiYardim, kesintiCalistir});

const qxcli::KomutKaydi icmalKaydi({"emekli-icmal",
                                    "Şahıs emekli kesenekleri icmal bordrosu (yıllık): PDF/metin",
                                    kIcmalYardim, icmalCalistir});

}  // namespace
