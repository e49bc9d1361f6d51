// qxbordro-cli ypts: sends the revolving fund distribution to the performance tracking
// service, reads it back, corrects or deletes it.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "DonerOrtak.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "sidepayrolls/DonerYpts.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ypts --kok KLASÖR [--kurum KLASÖR] --ay AY --yil YIL\n"
    "            --islem ekle|duzelt|sil|oku --kayit kurum|personel [--tc KİMLİKNO]\n"
    "            --adres URL --kullanici KOD [--ad-alani URI] [--test]\n"
    "\n"
    "Bu ayın döner sermaye dağıtımını performans takip servisine (YPTS) gönderir. Personel\n"
    "kayıtları dağıtımdaki her kişiden (--tc ile yalnızca o kişi), kurum kaydı dağıtımın\n"
    "kurum bilgilerinden hazırlanır. \"duzelt\" ve \"sil\" önce kişiyi servisten okur; \"sil\"\n"
    "servisin döndürdüğü kaydı siler. Servisin reddi (SonucKodu \"000\" dışında) kodu ve\n"
    "mesajıyla yazılır ve sıradaki kişiyle devam edilir.\n"
    "\n"
    "  --adres URL        servis adresi (http:// ya da https://); --test ile sunucu adına\n"
    "                     test yolu (/ptswstest/Service.asmx) eklenir, yoksa canlı yol\n"
    "  --kullanici KOD    kurumun servisteki kodu (Kullanıcı Kodu)\n"
    "  --ad-alani URI     servisin XML ad alanı (varsayılan http://tempuri.org/)\n"
    "\n"
    "Şifre asla komut satırında verilmez: QXBORDRO_YPTS_SIFRE ortam değişkeninden ya da\n"
    "terminalden (ekrana yazılmadan) okunur.";

std::string sifreOku() {
    if (const char* s = std::getenv("QXBORDRO_YPTS_SIFRE")) return s;
    if (!::isatty(STDIN_FILENO))
        throw qx::Hata("YPTS şifresi yok: QXBORDRO_YPTS_SIFRE ortam değişkenini verin ya da "
                       "komutu bir terminalden çalıştırın.");
    std::fprintf(stderr, "Kurum  Şifresi: ");
    termios eski{};
    ::tcgetattr(STDIN_FILENO, &eski);
    termios yeni = eski;
    yeni.c_lflag &= static_cast<tcflag_t>(~ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &yeni);
    std::string s;
    std::getline(std::cin, s);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &eski);
    std::fprintf(stderr, "\n");
    return s;
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = a.gerekli("--kok");
    const auto kurum = a.secenek("--kurum");
    qx::DonerSecenekleri s;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    const std::string islem = a.gerekli("--islem");
    const std::string kayit = a.gerekli("--kayit");
    const auto tc = a.secenek("--tc");
    const std::string adres = a.gerekli("--adres");
    const std::string kullanici = a.gerekli("--kullanici");
    const auto adAlani = a.secenek("--ad-alani");
    const bool test = a.bayrak("--test");
    a.bitir();
    if (islem != "ekle" && islem != "duzelt" && islem != "sil" && islem != "oku")
        throw qx::Hata("--islem \"ekle\", \"duzelt\", \"sil\" ya da \"oku\" olmalıdır: \"" + islem + "\".");
    if (kayit != "kurum" && kayit != "personel")
        throw qx::Hata("--kayit \"kurum\" ya da \"personel\" olmalıdır: \"" + kayit + "\".");
    if (kayit == "kurum" && (tc || islem == "oku"))
        throw qx::Hata("Kurum kaydı için --tc ve \"oku\" kullanılmaz.");
    const int64_t kod = qx::yptsTcNo(kullanici);
    if (kod <= 0 || kod > 999999) throw qx::Hata("--kullanici 1 ile 999999 arasında bir kurum kodu olmalıdır.");

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    s.sskTavani = qx::sskTavaniOku(k.klasorler.sskTavaniIni());
    const qx::DonerKurum dk = qx::donerKurumOku(*k.bordro, k.kurumAdi);

    qx::YptsAyarlari ay;
    ay.adres = test ? qx::yptsAdresi(adres, true) : adres;
    if (adAlani) ay.adAlani = *adAlani;
    qx::YptsIstemcisi c(ay);
    const std::string sifre = sifreOku();

    auto sonuc = [](const std::string& kim, const qx::YptsKayit& r) {
        const std::string kodu = r.metin("SonucKodu");
        if (kodu == "000")
            std::printf("  %s: kabul edildi\n", kim.c_str());
        else
            std::printf("  %s: REDDEDİLDİ  %s  %s\n", kim.c_str(), kodu.c_str(), r.metin("SonucMesaji").c_str());
        return kodu == "000";
    };
    int kabul = 0, ret = 0;
    if (kayit == "kurum") {
        const qx::DonerHesabi h = qx::donerHesapla(*k.veri, k.p, s, dk);
        const qx::YptsKayit r = qx::yptsKurumKaydi(h, kod);
        const std::string op = islem == "ekle" ? "KurumPerformansEkle"
                               : islem == "duzelt" ? "KurumPerformansDuzelt" : "KurumPerformansSil";
        (sonuc(dk.daireAdi, c.cagir(op, kullanici, sifre, &r)) ? kabul : ret)++;
    } else {
        for (const qx::YptsKayit& p : qx::yptsPersonelKayitlari(*k.veri, k.p, s, dk, kod, tc)) {
            const qx::YptsAlan* oz = p.bul("PersonelOzluk");
            const std::string kim = oz && oz->alt ? oz->alt->metin("AdiSoyadi") : "";
            if (islem == "ekle") {
                (sonuc(kim, c.cagir("PersonelPerformansEkle", kullanici, sifre, &p)) ? kabul : ret)++;
                continue;
            }
            const qx::YptsKayit okuma = qx::yptsPersonelOkuma(p);
            const qx::YptsKayit okunan = c.cagir("PersonelPerformansOku", kullanici, sifre, &okuma);
            if (islem == "oku" || okunan.metin("SonucKodu") != "000") {
                if (sonuc(kim, okunan)) {
                    ++kabul;
                    const qx::YptsAlan* pp = okunan.bul("PersonelPerformansi");
                    if (pp && pp->alt) std::printf("    KAYITNO %lld\n", static_cast<long long>(pp->alt->tamsayi("KAYITNO")));
                } else {
                    ++ret;
                }
                continue;
            }
            const qx::YptsAlan* pp = okunan.bul("PersonelPerformansi");
            if (islem == "sil") {
                if (!pp || !pp->alt) throw qx::Hata(kim + ": servis okunan kaydı döndürmedi.");
                (sonuc(kim, c.cagir("PersonelPerformansSil", kullanici, sifre, pp->alt.get())) ? kabul : ret)++;
            } else {
                // The correction carries this month's figures with the service's record number.
                qx::YptsKayit d = p;
                if (pp && pp->alt) d.yaz("KAYITNO", pp->alt->tamsayi("KAYITNO"));
                (sonuc(kim, c.cagir("PersonelPerformansDuzelt", kullanici, sifre, &d)) ? kabul : ret)++;
            }
        }
    }
    std::printf("YPTS %s (%s): %d kabul, %d ret\n", islem.c_str(), ay.adres.c_str(), kabul, ret);
    return ret == 0 ? 0 : 2;
}

const qxcli::KomutKaydi kayit({"ypts", "Döner sermaye dağıtımını performans takip servisine gönderir", kYardim,
                               calistir});

}  // namespace
