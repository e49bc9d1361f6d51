// qxbordro-cli ayar: shows and changes the settings of the settings screens (coefficients,
// taxes, approvals, unions, other settings, banks) and a list's print settings, with the
// screens' checks and the coefficient screen's recomputations, saved in one transaction.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Utf8.h"
#include "settings/AyarAlanlari.h"
#include "settings/AyarKaydi.h"
#include "settings/ListeAyari.h"
#include "settings/ParametreYukle.h"
#include "shell/Sifre.h"
#include "store/Depo.h"

namespace {

// Help text for both forms of the command: the settings screens and a list's print settings.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ayar goster [--kok KLASÖR] [--kurum KLASÖR] [--ekran EKRAN]\n"
    "          qxbordro-cli ayar yaz    [--kok KLASÖR] [--kurum KLASÖR] [--sifre] ALAN=DEĞER ...\n"
    "          qxbordro-cli ayar goster [--kok KLASÖR] --liste LİSTEADI\n"
    "          qxbordro-cli ayar yaz    [--kok KLASÖR] --liste LİSTEADI ALAN=DEĞER ...\n"
    "\n"
    "Ayar ekranlarının alanlarını (SabitBil.DB, VergiOrn.DB ve kurumun BnSnEdOn.DB satırı)\n"
    "gösterir ve değiştirir. Ekranlardaki denetimler aynen uygulanır: sayı olmayan değer,\n"
    "eksi değer, artmayan dilim sınırları reddedilir ve hiçbir şey yazılmaz. KatSayi,\n"
    "EnYukMemGos ya da EnYukMemAyl değişince En Yüksek Memur Aylığı, sözleşmeli personel\n"
    "tutarları ve emekli keseneği tutarları; SozUcreti değişince İkramiye; bir emekli\n"
    "keseneği oranı değişince o satırın tutarı yeniden hesaplanır. Tüm değişiklikler tek\n"
    "işlemde kaydedilir.\n"
    "\n"
    "  --ekran   katsayi, vergi, onay, sendika, diger ya da banka (verilmezse hepsi)\n"
    "  --liste   bir listenin yazdırma ayarları (ListeBil.DB): KopyaSayisi (1-10),\n"
    "            HerAyYazdir (Evet/Hayır), SayfaAltiMesaji, Sigdir (-50..50); satırı yoksa\n"
    "            oluşturulur\n"
    "  --sifre   program şifresini QXBORDRO_YENI_SIFRE ortam değişkenindeki değere\n"
    "            çevirir (boşsa şifre kaldırılır); şifre özet olarak saklanır\n"
    "  Program şifre istiyorsa \"yaz\" geçerli şifreyi QXBORDRO_SIFRE'den okur.\n"
    "  DEĞER     sayılar 0,05 ya da 1234,57 biçiminde; işaretler Evet/Hayır\n"
    "\n"
    "Örnek: qxbordro-cli ayar yaz --kok $K KatSayi=0,05 EnYukMemGos=9000";

// Prints one screen: its key and title, then each group's title and fields. Names are padded to 18
// columns, and a name of 18 characters or more gets a single space. For example, "KatSayi" (7
// characters) is followed by 11 spaces and then the stored text of that field.
void ekranYaz(const qx::AyarEkrani& e, const qx::AyarKaydi& k) {
    std::printf("[%s]%s\n", e.anahtar.c_str(), e.baslik.c_str());
    for (const auto& g : e.gruplar) {
        if (!g.baslik.empty()) std::printf("  %s\n", g.baslik.c_str());
        for (const auto& f : g.alanlar) {
            const std::string ad = f.ad + std::string(f.ad.size() < 18 ? 18 - f.ad.size() : 1, ' ');
            const std::string baslik = qx::AyarAlaniAdi(f.ad);
            std::printf("    %s%s", ad.c_str(), k.metin(f.ad).c_str());
            // The parenthesised label comes from AyarAlaniAdi and is printed only when the field
            // has a title of its own.
            if (!f.baslik.empty()) std::printf("    (%s)", baslik.c_str());
            std::printf("\n");
        }
    }
}

// Splits at the first '=', so the value may itself contain '='. For example, "A=b=c" gives "A" and
// "b=c". An empty value is allowed, but a missing '=' or an empty name is refused.
std::pair<std::string, std::string> atamaAyir(const std::string& s) {
    const auto esit = s.find('=');
    if (esit == std::string::npos || esit == 0)
        throw qx::Hata("\"" + s + "\" ALAN=DEĞER biçiminde değil.");
    return {s.substr(0, esit), s.substr(esit + 1)};
}

void listeYaz(const qx::ListeAyari& a) {
    std::printf("%s\n", qx::ListeAyariBasligi(a.ListeAdi).c_str());
    std::printf("  KopyaSayisi      %d\n", a.KopyaSayisi);
    std::printf("  HerAyYazdir      %s\n", a.HerAyYazdir ? "Evet" : "Hayır");
    std::printf("  SayfaAltiMesaji  %s\n", a.SayfaAltiMesaji.c_str());
    std::printf("  Sigdir           %d  (%s)\n", a.Sigdir, qx::SigdirEtiketi(a.Sigdir).c_str());
}

// Whoever may not start the program may not change its settings (nor its password).
void sifreDenetle(qx::Depo& bordro) {
    qx::Parametreler p;
    qx::SabitBilOku(bordro, p);
    // When the program asks for no password there is nothing to check, and the environment
    // variable is ignored.
    if (!p.SifreSor) return;
    const char* s = std::getenv("QXBORDRO_SIFRE");
    if (!s)
        throw qx::Hata("Program şifre istiyor: şifreyi QXBORDRO_SIFRE ortam değişkenine yazınız.");
    // The password from the environment is checked against the stored one, and a mismatch stops
    // the command.
    if (!qx::SifreDogruMu(bordro, s)) throw qx::Hata("Yanlış  Şifre ...  LÜTFEN  Tekrar  Yazınız.");
}

// Handles one list's print settings. "goster" prints them without a password check. "yaz" checks
// the password first, applies every assignment in memory and saves once, so an invalid assignment
// throws before anything is stored.
int listeCalistir(qx::Depo& bordro, const std::string& listeAdi, const std::string& islem,
                  const std::vector<std::string>& atamalar) {
    qx::ListeAyari a = qx::ListeAyariAc(bordro, listeAdi);
    if (islem == "goster") {
        if (!atamalar.empty()) throw qx::Hata("\"goster\" ALAN=DEĞER almaz.");
        listeYaz(a);
        return 0;
    }
    sifreDenetle(bordro);
    for (const auto& s : atamalar) {
        const auto [ad, deger] = atamaAyir(s);
        // Accepts only whole numbers. For example, "2,5" parses as 2.5, which differs from its int
        // 2, so it is refused with the field's label in the message.
        auto tamsayi = [&](const char* baslik) {
            const auto x = qx::ayarSayisiCoz(deger);
            if (!x || *x != static_cast<int>(*x))
                throw qx::Hata(std::string(baslik) + " bir tamsayı olmalıdır: \"" + deger + "\"");
            return static_cast<int>(*x);
        };
        if (qx::adEsitMi(ad, "KopyaSayisi"))
            a.KopyaSayisi = tamsayi("\"Listenin Kopya Sayısı\"");
        else if (qx::adEsitMi(ad, "Sigdir"))
            a.Sigdir = tamsayi("Sigdir");
        else if (qx::adEsitMi(ad, "HerAyYazdir")) {
            const auto b = qx::ayarIsaretiCoz(deger);
            if (!b)
                throw qx::Hata("\"Her Ay Otomatik Yazdırma Listesine Al\" için Evet ya da Hayır "
                               "yazınız (\"" + deger + "\" anlaşılmadı).");
            a.HerAyYazdir = *b;
        }
        else if (qx::adEsitMi(ad, "SayfaAltiMesaji"))
            a.SayfaAltiMesaji = deger;
        else
            throw qx::Hata("Liste ayarlarında \"" + ad +
                           "\" alanı yok (KopyaSayisi, HerAyYazdir, SayfaAltiMesaji, Sigdir).");
    }
    qx::ListeAyariKaydet(bordro, a);
    std::printf("Liste ayarları kaydedildi.\n");
    // The settings are read again after saving, so the printout shows what is now stored.
    listeYaz(qx::ListeAyariAc(bordro, listeAdi));
    return 0;
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const auto ekranAdi = a.secenek("--ekran");
    const auto liste = a.secenek("--liste");
    const bool sifre = a.bayrak("--sifre");
    a.bitir();
    std::vector<std::string> konum = a.konumlular();
    // The first positional argument is the operation. The rest are ALAN=DEĞER assignments, which
    // are left in konum after the erase.
    if (konum.empty() || (konum[0] != "goster" && konum[0] != "yaz"))
        throw qx::Hata("Bir işlem seçiniz: goster ya da yaz (--help).");
    const std::string islem = konum[0];
    konum.erase(konum.begin());

    if (liste) {
        // --liste works only on the main data, so options that need an institution or the settings
        // screens are refused with it.
        if (kurum || ekranAdi || sifre)
            throw qx::Hata("--liste ile --kurum, --ekran ya da --sifre birlikte verilemez.");
        const auto bordro = qxcli::anaVeriAc(qx::Klasorler{std::filesystem::path(kok)});
        return listeCalistir(*bordro, *liste, islem, konum);
    }

    auto k = qxcli::kurumAc(kok, kurum, {.parametreler = false, .tabloDenetle = true});
    qx::AyarKaydi kayit(*k.bordro, k.kurumAdi);
    // For "yaz" the password is checked before any field is changed.
    if (islem == "yaz") sifreDenetle(*k.bordro);

    if (islem == "goster") {
        // "goster" takes no assignments and no --sifre, so a mistyped write is not silently
        // ignored.
        if (!konum.empty() || sifre) throw qx::Hata("\"goster\" ALAN=DEĞER ya da --sifre almaz.");
        if (ekranAdi) {
            const qx::AyarEkrani* e = qx::AyarEkraniBul(*ekranAdi);
            if (!e)
                throw qx::Hata("Bilinmeyen ekran \"" + *ekranAdi +
                               "\" (katsayi, vergi, onay, sendika, diger ya da banka).");
            ekranYaz(*e, kayit);
        } else {
            for (const auto& e : qx::AyarEkranlari()) ekranYaz(e, kayit);
        }
        // Only reports whether a password is set, never its stored digest.
        std::printf("Program şifresi: %s\n", kayit.sifreVarMi() ? "var (özet olarak saklı)" : "yok");
        return 0;
    }

    if (ekranAdi) throw qx::Hata("--ekran yalnız \"goster\" ile kullanılır.");
    // A "yaz" with no assignments and no --sifre is refused.
    if (konum.empty() && !sifre) throw qx::Hata("Değiştirilecek alanları ALAN=DEĞER olarak yazınız.");
    for (const auto& s : konum) {
        const auto [ad, deger] = atamaAyir(s);
        // The password field cannot be set through ALAN=DEĞER. It goes only through the
        // environment and --sifre, so it stays off the command line.
        if (qx::adEsitMi(ad, "ProgKulSifresi"))
            throw qx::Hata(
                "Şifre komut satırında yazılmaz: QXBORDRO_YENI_SIFRE ortam değişkeniyle ve "
                "--sifre ile veriniz.");
        // The field name is checked before the write, so an unknown name stops the command before
        // any change.
        if (!qx::AyarKaydi::alanVarMi(ad))
            throw qx::Hata("\"" + ad + "\" bir ayar alanı değil (qxbordro-cli ayar goster).");
        kayit.yaz(ad, deger);
        kayit.birakildi(ad);
    }
    if (sifre) {
        const char* yeni = std::getenv("QXBORDRO_YENI_SIFRE");
        // The variable must exist, but it may be empty.
        if (!yeni) throw qx::Hata("--sifre için QXBORDRO_YENI_SIFRE ortam değişkeni gerekli.");
        // The length is counted in characters via karakterSayisi, so a character of several bytes
        // counts once.
        if (qx::karakterSayisi(yeni) > 10) throw qx::Hata("Şifre en çok 10 karakter olabilir.");
        // A non-empty password is stored as its digest. An empty variable stores an empty text,
        // which the help describes as removing the password.
        kayit.sifreOzetiKoy(*yeni ? qx::sifreOzeti(yeni) : std::string());
    }
    // The change list is taken before kaydet and is used afterwards to print each field's old and
    // new value.
    const auto degisen = kayit.degisiklikler();
    kayit.kaydet();
    // When nothing changed and no password was given, only "Değişiklik yok." is printed.
    if (degisen.empty() && !sifre) {
        std::printf("Değişiklik yok.\n");
        return 0;
    }
    std::printf("Kaydedildi:\n");
    for (const auto& d : degisen) {
        const auto tur = qx::AyarKaydi::tur(d.alan);
        // Formats a value by the field's type: numbers in the settings number format, flags as
        // Evet or Hayır, and everything else as its text.
        auto yaz = [&](const qx::Deger& x) {
            if (tur == qx::AyarTuru::Sayi || tur == qx::AyarTuru::Tamsayi)
                return qx::ayarSayisiYaz(x.sayi());
            if (tur == qx::AyarTuru::Mantiksal) return std::string(x.mantiksal() ? "Evet" : "Hayır");
            return x.metin();
        };
        std::printf("  %-18s %s -> %s\n", d.alan.c_str(), yaz(d.eski).c_str(), yaz(d.yeni).c_str());
    }
    if (sifre) std::printf("  Program şifresi değiştirildi.\n");
    return 0;
}

// Registers "ayar" with its summary, kYardim as help, and calistir.
const qxcli::KomutKaydi kayit({"ayar", "Ayar ekranlarının alanları ve liste ayarları: göster, yaz",
                               kYardim, calistir});

}  // namespace
