// qxbordro-cli eposta: the month's pay information to each person by e-mail, or as .eml
// files into a folder for a dry run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GizliGirdi.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "mail/IletisimAyarlari.h"
#include "mail/MaasEPostasi.h"
#include "payroll/MaasBordrosu.h"
#include "tables/Tablolar.h"

namespace {

// Help text. The password never appears on the command line; it comes from QXBORDRO_SMTP_SIFRE or
// a hidden terminal prompt.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli eposta [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "            --sunucu SUNUCU[:KAPI] --kullanici HESAP [--gonderen ADRES]\n"
    "            [--kime PERKODU ...] [--secili] [--ca DOSYA]\n"
    "       qxbordro-cli eposta ... --deneme --klasor KLASÖR [--gonderen ADRES]\n"
    "\n"
    "Maaş Bilgisinin EMail ile Gönderilmesi: bordrodaki her kişinin maaşını hesaplar ve\n"
    "e-posta adresine bu ayın maaş bilgilerini (HTML) gönderir. Adresi olmayanlar ve net\n"
    "maaşı olmayanlar atlanır; gönderilemeyenler nedeniyle yazılır ve sıradakiyle devam\n"
    "edilir. Kişilerin tablolarına hiçbir şey yazılmaz.\n"
    "\n"
    "  --sunucu     giden posta sunucusu; kapı verilmezse 587. Sunucu şifreli bağlantı\n"
    "               (STARTTLS) sunmalıdır; sunmazsa hesap adı ve parola hiç gönderilmez\n"
    "  --kullanici  posta hesabının adı (LOGIN ile giriş)\n"
    "  --gonderen   Kimden adresi (verilmezse @ içeren hesap adı, sonra Iletisim.INI)\n"
    "  --kime       yalnızca bu personel kodları (birden çok kez verilebilir)\n"
    "  --secili     yalnızca ana ekranda seçilen personel\n"
    "  --ca         sunucunun sertifikasını doğrulamak için ek sertifika dosyası\n"
    "  --deneme     göndermeden her iletiyi --klasor içine .eml dosyası olarak yazar\n"
    "\n"
    "Parola asla komut satırında verilmez: QXBORDRO_SMTP_SIFRE ortam değişkeninden ya da\n"
    "terminalden (ekrana yazılmadan) okunur.";

// Each status maps to its display text. The final return covers a value outside the enumerators so
// the function always returns a string.
const char* durumMetni(qx::EPostaDurumu d) {
    switch (d) {
        case qx::EPostaDurumu::Gonderildi: return "gönderildi";
        case qx::EPostaDurumu::AdresYok: return "atlandı (e-posta adresi yok)";
        case qx::EPostaDurumu::NetSifir: return "atlandı (net maaşı yok)";
        case qx::EPostaDurumu::Basarisiz: return "GÖNDERİLEMEDİ";
        case qx::EPostaDurumu::Durduruldu: return "durduruldu";
    }
    return "";
}

// Options are read and closed first. Argument checks and --kime parsing happen before the
// institution is opened or a password is asked.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const auto sunucu = a.secenek("--sunucu");
    const auto kullanici = a.secenek("--kullanici");
    auto gonderen = a.secenek("--gonderen");
    // hepsi collects every --kime occurrence, in order.
    const std::vector<std::string> kime = a.hepsi("--kime");
    const bool secili = a.bayrak("--secili");
    const auto ca = a.secenek("--ca");
    const bool deneme = a.bayrak("--deneme");
    const auto klasor = a.secenek("--klasor");
    a.bitir();
    qxcli::donemDenetle(ay, yil);
    // A dry run needs a folder for the .eml files. A real run needs both server and account, and
    // does not need --klasor.
    if (deneme && !klasor) throw qx::Hata("--deneme ile iletilerin yazılacağı --klasor verilmelidir.");
    if (!deneme && (!sunucu || !kullanici))
        throw qx::Hata("--sunucu ve --kullanici verilmelidir (ya da --deneme --klasor ile deneyiniz).");

    qx::SmtpAyarlari smtp;
    // sunucuCoz fills the SMTP settings from "HOST[:PORT]".
    if (sunucu) qx::sunucuCoz(*sunucu, smtp);
    if (kullanici) smtp.kullanici = *kullanici;
    if (ca) smtp.caDosyasi = *ca;

    qx::MaasEPostaSecenekleri s;
    s.ay = ay;
    s.yil = yil;
    // The personnel table name is derived from --yil.
    s.perTablo = qx::PersonelDosyaAdi(yil);
    s.filtre = qx::maasBordrosuFiltresi(secili);
    // Each --kime is read as a base-10 whole number; empty text, trailing characters, zero and
    // negatives are refused. "007" becomes 7 and "12a" throws.
    for (const std::string& k : kime) {
        char* son = nullptr;
        const long long n = std::strtoll(k.c_str(), &son, 10);
        if (k.empty() || *son != '\0' || n <= 0) throw qx::Hata("--kime bir personel kodu ister: \"" + k + "\"");
        s.yalnizKisiler.push_back(n);
    }

    qxcli::AcikKurum ak = qxcli::kurumAc(kok, kurum);
    // The sender is resolved in this order: --gonderen, an account name containing '@', then the
    // e-mail address in the institution's Iletisim.INI. If none is found, the command stops. The
    // institution is opened first because the INI path comes from its folders.
    if (!gonderen && kullanici && kullanici->find('@') != std::string::npos) gonderen = *kullanici;
    if (!gonderen) {
        const qx::IletisimAyarlari ia = qx::iletisimAyarlariOku(qx::iletisimIni(ak.klasorler));
        if (!ia.ePostaAdresi.empty()) gonderen = ia.ePostaAdresi;
    }
    if (!gonderen) throw qx::Hata("Gönderen adresi yok: --gonderen ile veriniz.");
    s.kimden = *gonderen;

    // A dry run writes .eml files and never asks for a password. A real run reads the password
    // only now, after every other check has passed.
    if (deneme) {
        s.gonder = qx::emlGondericisi(*klasor);
    } else {
        smtp.sifre = qxcli::gizliMetinAl("QXBORDRO_SMTP_SIFRE", "Posta hesabının parolası",
                                         "Posta hesabının parolası yok: QXBORDRO_SMTP_SIFRE ortam "
                                         "değişkenini verin ya da komutu bir terminalden çalıştırın.");
        s.gonder = qx::smtpGondericisi(smtp);
    }
    // Progress is printed per person. In a dry run a "sent" status reads as written (.eml). fflush
    // makes each line appear as soon as that person is handled.
    s.ilerleme = [deneme](int i, int n, const qx::EPostaKisiSonucu& k) {
        const char* durum = deneme && k.durum == qx::EPostaDurumu::Gonderildi ? "yazıldı (.eml)" : durumMetni(k.durum);
        std::printf("%3d/%d  %s <%s>: %s", i, n, k.adSoyad.c_str(), k.adres.c_str(), durum);
        if (!k.hata.empty()) std::printf("  %s", k.hata.c_str());
        std::printf("\n");
        std::fflush(stdout);
    };
    // No person table is written to; the summary counts sent, skipped and failed.
    const qx::MaasEPostaOzeti o = qx::maasEPostalariniGonder(*ak.veri, ak.p, s);
    // The skipped count is the sum of the no-address and no-net-pay cases, which are also shown
    // separately.
    std::printf("%s: %d gönderildi, %d atlandı (adres yok %d, net maaş yok %d), %d gönderilemedi\n",
                deneme ? "Deneme" : "E-posta", o.gonderilen, o.adresYok + o.netSifir, o.adresYok, o.netSifir,
                o.basarisiz);
    if (deneme)
        std::printf("İletiler gönderilmedi, \"%s\" klasörüne yazıldı.\n", klasor->c_str());
    else
        std::printf("%s\n", o.sonMesaj().c_str());
    // Exit code 2 signals at least one failed send; skipped persons do not count as failures.
    return o.basarisiz == 0 ? 0 : 2;
}

// Registers the "eposta" command.
const qxcli::KomutKaydi kayit({"eposta", "Bu ayın maaş bilgilerini personele e-posta ile gönderir", kYardim,
                               calistir});

}  // namespace
