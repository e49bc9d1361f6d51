// qxbordro-cli ypts: the performance tracking exchange of a month, as on its screen: the
// month's tables filled from the revolving fund distribution, the clerk's figures typed in,
// and the rows added, corrected or deleted at the service with their EDS marks.
#include <cstdio>
#include <cstdlib>

#include "GizliGirdi.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "exchange/YptsAylik.h"
#include "foundation/Hata.h"
#include "shell/Kirp.h"
#include "sidepayrolls/DonerYpts.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli ypts [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL [--ypts-ayi AY]\n"
    "            --islem İŞLEM [--kayit kurum|personel] [--tc KİMLİKNO] [ALAN=DEĞER ...]\n"
    "            [--kullanici KOD] [--test] [--adres URL] [--ad-alani URI]\n"
    "\n"
    "Performans takip servisine (YPTS) gidecek ayın bilgileri kurum klasöründeki iki tabloda\n"
    "tutulur: YIL_AY_KURBil.DB (kurum bilgileri, tek satır) ve YIL_AY_PTSBil.DB (her kişi bir\n"
    "satır). --ay/--yil bordro dönemidir; --ypts-ayi çalışılacak ay (verilmezse bordro ayı;\n"
    "bordro ayından büyük olamaz). Kişi tablosu yoksa bordro ayında döner sermaye\n"
    "dağıtımından doldurulur; geçmiş bir ay bugünkü dağıtımla doldurulmaz.\n"
    "\n"
    "İşlemler:\n"
    "  goster          ayın tablolarını açar (gerekirse doldurur) ve satırları yazar\n"
    "  yaz             --kayit kurum ya da --kayit personel --tc N ile ALAN=DEĞER\n"
    "                  bilgilerini yazar (sayılar nokta ile: 1234.50)\n"
    "  satir-sil       --tc N kişisinin satırını yalnız yerel tablodan siler\n"
    "  yeniden-aktar   kişi tablosunu dağıtımdan yeniden doldurur (değişiklikler ve\n"
    "                  EDS işaretleri kaybolur)\n"
    "  alan-uygula     dört kurum ve sekiz kişi alanını sayı alanı olarak yeniden kurar\n"
    "                  (değerleri silinir; yeniden girip DÜZELT göndermelisiniz)\n"
    "  ekle|duzelt|sil --kayit kurum ya da personel (--tc ile yalnızca o kişi) servise\n"
    "                  gönderir; kabul edilen satırın EDS'si E, D ya da S olur\n"
    "  oku             --kayit personel: kişileri servisten okur\n"
    "  ayar            --adres SUNUCU [--ad-alani URI]: servis ayarlarını Ayarlar.INI'ye yazar\n"
    "\n"
    "  --kullanici KOD    Kullanıcı Kodu: kurumun servisteki kodu (sayı değilse 0 gönderilir)\n"
    "  --test             test adresine gönderir (Önce Gönderme Testi Yap); EDS işaretlenmez\n"
    "  --adres URL        bu çağrı için sunucu (http:// ya da https://); verilmezse Ayarlar.INI\n"
    "                     [YPTS] Sunucu; yola canlı ya da test yolu eklenir\n"
    "  --ad-alani URI     servisin XML ad alanı (verilmezse Ayarlar.INI [YPTS] AdAlani)\n"
    "\n"
    "Servisin reddi (SonucKodu \"000\" dışında) kodu ve mesajıyla yazılır ve sıradaki kişiyle\n"
    "devam edilir. Şifre asla komut satırında verilmez: QXBORDRO_YPTS_SIFRE ortam\n"
    "değişkeninden ya da terminalden (ekrana yazılmadan) okunur.";

// Takes the password from QXBORDRO_YPTS_SIFRE or from a terminal prompt that does not echo. If
// neither is available, it fails with the given message.
std::string sifreOku() {
    return qxcli::gizliMetinAl("QXBORDRO_YPTS_SIFRE", "Kurum  Şifresi",
                               "YPTS şifresi yok: QXBORDRO_YPTS_SIFRE ortam değişkenini verin ya "
                               "da komutu bir terminalden çalıştırın.");
}

// Goes to the person with this identity number; an error naming it when absent.
void kisiyeGit(qx::Imlec& c, const std::string& tc) {
    // Scans from the first row and stops at the first match, leaving the cursor on that row. Both
    // sides are trimmed, so padding in the stored column does not block a match, and with
    // duplicate numbers the earliest row wins.
    for (bool var = c.ilk(); var; var = c.sonraki())
        if (qx::kirp(c.metin("TCKimlikNo")) == qx::kirp(tc)) return;
    throw qx::Hata(tc + " kimlik numaralı personel " + c.dosyaAdi() + " tablosunda yok.");
}

// Joins the trimmed first and last name with a single space.
std::string kisiAdi(const qx::Satir& r) { return qx::kirp(r.metin("Adi")) + " " + qx::kirp(r.metin("Soyadi")); }

// Prints the given columns in their given order on one line, each cell turned to text against the
// table definition.
void satirYaz(const qx::Satir& r, const qx::TabloTanimi& t, const std::vector<std::string>& sutunlar) {
    for (const std::string& s : sutunlar) {
        const std::string m = qx::yptsHucreMetni(t, s, r.deger(s));
        std::printf("  %s=%s", s.c_str(), m.c_str());
    }
    std::printf("\n");
}

// The checks that need no files come first. "ayar" only touches Ayarlar.INI. "yeniden-aktar" and
// "alan-uygula" rebuild tables and return before the normal fill. Every other operation fills the
// month's tables if needed and then works locally or calls the service. The exit code is 2 when
// any row was rejected.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    qx::DonerSecenekleri s;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    // Without --ypts-ayi, the YPTS month is the payroll month.
    const int yptsAyi = a.tamsayi("--ypts-ayi", s.ay);
    const std::string islem = a.gerekli("--islem");
    const auto kayit = a.secenek("--kayit");
    const auto tc = a.secenek("--tc");
    const auto adres = a.secenek("--adres");
    const auto kullanici = a.secenek("--kullanici");
    const auto adAlani = a.secenek("--ad-alani");
    const bool test = a.bayrak("--test");
    const std::vector<std::string> atamalar = a.konumlular();
    a.bitir();
    // These operations talk to the service, and each of them requires --kayit.
    const bool servis = islem == "ekle" || islem == "duzelt" || islem == "sil" || islem == "oku";
    if (!servis && islem != "goster" && islem != "yaz" && islem != "satir-sil" && islem != "yeniden-aktar" &&
        islem != "alan-uygula" && islem != "ayar")
        throw qx::Hata("--islem geçersiz: \"" + islem + "\" (yardım: qxbordro-cli ypts --help).");
    if (kayit && *kayit != "kurum" && *kayit != "personel")
        throw qx::Hata("--kayit \"kurum\" ya da \"personel\" olmalıdır: \"" + *kayit + "\".");
    if ((servis || islem == "yaz") && !kayit) throw qx::Hata("--kayit kurum|personel gerekli.");
    // The institution record has a single row and no identity number, so --tc and reading from the
    // service apply only to persons.
    if (kayit && *kayit == "kurum" && (tc || islem == "oku"))
        throw qx::Hata("Kurum kaydı için --tc ve \"oku\" kullanılmaz.");
    // Both months are limited to 1..12. Any message from yptsAyUyarisi about the pair is fatal.
    if (s.ay < 1 || s.ay > 12 || yptsAyi < 1 || yptsAyi > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    if (const auto u = qx::yptsAyUyarisi(yptsAyi, s.ay)) throw qx::Hata(*u);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const auto ayarIni = k.klasorler.ayarlarIni();
    // Only the server is replaced, plus the namespace when given. Both derived addresses are
    // printed so the live and test paths can be checked.
    if (islem == "ayar") {
        if (!adres) throw qx::Hata("--adres SUNUCU gerekli.");
        qx::YptsServisAyari ay = qx::yptsServisAyariOku(ayarIni);
        ay.sunucu = *adres;
        if (adAlani) ay.adAlani = *adAlani;
        qx::yptsServisAyariYaz(ayarIni, ay);
        std::printf("YPTS canlı adres: %s\nYPTS test adresi: %s\n", ay.adres(false).c_str(), ay.adres(true).c_str());
        return 0;
    }

    s.sskTavani = qx::sskTavaniOku(k.klasorler.sskTavaniIni());
    const qx::DonerKurum dk = qx::donerKurumOku(*k.bordro, k.kurumAdi);
    // The distribution is wrapped in a lambda, so its rows are computed only when a fill actually
    // calls it. It captures k, s and dk by reference, and all three outlive every call below.
    const qx::YptsDagitimKaynagi dagitim = [&] { return qx::yptsAktarimSatirlari(*k.veri, k.p, s, dk); };
    // The year comes from the payroll period and the month from the YPTS month, so both table
    // names follow this pair.
    const qx::YptsAy ay{s.yil, yptsAyi};

    if (islem == "yeniden-aktar") {
        qx::yptsYenidenAktar(*k.veri, ay, s.ay, dagitim);
        std::printf("%s döner sermaye dağıtımından yeniden dolduruldu.\n", ay.personelDosyasi().c_str());
        return 0;
    }
    if (islem == "alan-uygula") {
        qx::yptsAlanDegisiklikleriniUygula(*k.veri, ay, s.ay, dagitim);
        std::printf("%s\n", qx::kYptsAlanDegisikligiBildirimi);
        return 0;
    }
    // The month's tables are filled from the distribution only when needed, and Aktarildi reports
    // that a fill happened just now.
    const qx::YptsAyDurumu d = qx::yptsBilgileriniAktar(*k.veri, ay, s.ay, dagitim);
    if (d == qx::YptsAyDurumu::Aktarildi)
        std::printf("%s döner sermaye dağıtımından dolduruldu.\n", ay.personelDosyasi().c_str());
    // The check runs after the fill attempt. A past month can still lack the person table, and the
    // notice is printed unless the request concerns only the institution record.
    const bool personelVar = k.veri->tabloluMu(ay.personelDosyasi());
    if (!personelVar && (!kayit || *kayit == "personel"))
        std::printf("%s yok: geçmiş bir ayın kişi bilgileri bugünkü dağıtımdan aktarılmaz.\n",
                    ay.personelDosyasi().c_str());

    if (islem == "goster") {
        qx::Imlec kc(*k.veri, ay.kurumDosyasi());
        std::printf("[%s]\n", ay.kurumDosyasi().c_str());
        // An empty institution table prints only its header.
        if (!kc.bosMu()) satirYaz(kc, qx::KurBilTablosu(), qx::yptsKurumSutunlari());
        if (personelVar) {
            qx::Imlec pc(*k.veri, ay.personelDosyasi());
            std::printf("[%s] %zu kişi\n", ay.personelDosyasi().c_str(), pc.kayitSayisi());
            for (bool var = pc.ilk(); var; var = pc.sonraki())
                satirYaz(pc, qx::PtsBilTablosu(), qx::yptsPersonelSutunlari());
        }
        return 0;
    }
    if (islem == "yaz" || islem == "satir-sil") {
        const bool kurumMu = kayit && *kayit == "kurum";
        // A person row needs --tc, and the person table must exist. An institution row needs
        // neither.
        if (!kurumMu && !tc) throw qx::Hata("Kişi satırı için --tc gerekli.");
        if (!kurumMu && !personelVar) throw qx::Hata(ay.personelDosyasi() + " yok.");
        qx::Imlec c(*k.veri, kurumMu ? ay.kurumDosyasi() : ay.personelDosyasi());
        if (!kurumMu) kisiyeGit(c, *tc);
        if (islem == "satir-sil") {
            // The institution row can never be deleted, and person rows are removed only from the
            // local table.
            if (kurumMu) throw qx::Hata("Kurum satırı silinmez.");
            const std::string kim = kisiAdi(c);
            c.sil();
            std::printf("%s satırı %s tablosundan silindi.\n", kim.c_str(), ay.personelDosyasi().c_str());
            return 0;
        }
        // All assignments go into one edit on the row found above, and the row is saved once after
        // the loop.
        if (atamalar.empty()) throw qx::Hata("Yazılacak ALAN=DEĞER yok.");
        const qx::TabloTanimi& t = kurumMu ? qx::KurBilTablosu() : qx::PtsBilTablosu();
        const auto& sutunlar = kurumMu ? qx::yptsKurumSutunlari() : qx::yptsPersonelSutunlari();
        const std::string kim = kurumMu ? ay.kurumDosyasi() : kisiAdi(c);
        c.duzenle();
        for (const std::string& at : atamalar) {
            const auto e = at.find('=');
            // The split is at the first '=', so "Aciklama=a=b" writes "a=b" into Aciklama.
            if (e == std::string::npos) throw qx::Hata("ALAN=DEĞER bekleniyordu: \"" + at + "\".");
            const std::string alan = at.substr(0, e);
            bool var = false;
            // A name must match one of the displayed columns through adEsitMi. EDS is refused even
            // when listed, so its mark changes only through service results.
            for (const std::string& sutun : sutunlar) var = var || qx::adEsitMi(sutun, alan);
            if (!var || qx::adEsitMi(alan, "EDS"))
                throw qx::Hata(kim + ": \"" + alan + "\" yazılabilir bir alan değil.");
            // The value is parsed against the table's column definition, and kim names the row in
            // any parse error.
            c.yaz(alan, qx::yptsHucreOku(t, alan, at.substr(e + 1), kim));
        }
        c.kaydet();
        satirYaz(c, t, sutunlar);
        return 0;
    }

    // Calls at the service.
    if (!kullanici) throw qx::Hata("--kullanici KOD gerekli.");
    qx::YptsServisAyari sa = qx::yptsServisAyariOku(ayarIni);
    if (adres) sa.sunucu = *adres;
    // The scheme is checked after --adres has overridden the INI value, so an address given on the
    // command line is checked too.
    if (sa.sunucu.rfind("http://", 0) != 0 && sa.sunucu.rfind("https://", 0) != 0)
        throw qx::Hata("YPTS sunucusu http:// ya da https:// ile başlamalıdır: \"" + sa.sunucu + "\".");
    qx::YptsAyarlari ia;
    // adres(test) chooses between the test path and the live path. The namespace from the command
    // line overrides the INI value.
    ia.adres = sa.adres(test);
    ia.adAlani = adAlani ? *adAlani : sa.adAlani;
    qx::YptsIstemcisi istemci(ia);
    // The password is requested only after every check has passed, so no prompt appears for a call
    // that would be refused anyway.
    const std::string sifre = sifreOku();
    qx::YptsOturum o{istemci, *kullanici, sifre, test, ay};
    // ekle maps to 'E', duzelt to 'D', and anything else to 'S'.
    const char harf = islem == "ekle" ? 'E' : islem == "duzelt" ? 'D' : 'S';
    // An accepted result that was not marked, for example in test mode, is noted. A rejection
    // prints the service's code and message.
    auto yaz = [](const std::string& kim, const qx::YptsSonuc& r) {
        if (r.kabul())
            std::printf("  %s: kabul edildi%s\n", kim.c_str(), r.isaretlendi ? "" : " (işaretlenmedi)");
        else
            std::printf("  %s: REDDEDİLDİ  %s  %s\n", kim.c_str(), r.kod.c_str(), r.mesaj.c_str());
    };
    int kabul = 0, ret = 0;
    if (*kayit == "kurum") {
        qx::Imlec c(*k.veri, ay.kurumDosyasi());
        const qx::YptsSonuc r = qx::yptsKurumGonder(c, o, harf);
        yaz(dk.daireAdi, r);
        (r.kabul() ? kabul : ret)++;
    } else {
        if (!personelVar) throw qx::Hata(ay.personelDosyasi() + " yok.");
        qx::Imlec c(*k.veri, ay.personelDosyasi());
        // Reads every person, or only the one matching --tc, each with its own
        // PersonelPerformansOku call. KAYITNO is printed only for an accepted reply that has a
        // nested PersonelPerformansi.
        if (islem == "oku") {
            for (bool var = c.ilk(); var; var = c.sonraki()) {
                if (tc && qx::kirp(c.metin("TCKimlikNo")) != qx::kirp(*tc)) continue;
                const qx::YptsKayit okuma = qx::yptsPersonelOkuma(qx::yptsPersonelKaydi(c, qx::yptsTcNo(*kullanici), ay));
                const qx::YptsKayit r = istemci.cagir("PersonelPerformansOku", *kullanici, sifre, &okuma);
                const qx::YptsSonuc sn{r.metin("SonucKodu"), r.metin("SonucMesaji")};
                yaz(kisiAdi(c), sn);
                const qx::YptsAlan* pp = r.bul("PersonelPerformansi");
                if (sn.kabul() && pp && pp->alt)
                    std::printf("    KAYITNO %lld\n", static_cast<long long>(pp->alt->tamsayi("KAYITNO")));
                (sn.kabul() ? kabul : ret)++;
            }
        } else if (tc) {
            // Sends a single person. kisiyeGit throws before any call when the number is not in
            // the table.
            kisiyeGit(c, *tc);
            const qx::YptsSonuc r = qx::yptsPersonelGonder(c, o, harf);
            yaz(kisiAdi(c), r);
            (r.kabul() ? kabul : ret)++;
        } else {
            // The bulk send prints each row's result through the callback, and its own counts
            // replace the local ones.
            const qx::YptsTopluSonuc t = qx::yptsTumPersonelGonder(
                c, o, harf, [&](const qx::Imlec& r, const qx::YptsSonuc& sn) { yaz(kisiAdi(r), sn); });
            kabul = t.kabul;
            ret = t.ret;
        }
    }
    std::printf("YPTS %s (%s): %d kabul, %d ret%s\n", islem.c_str(), ia.adres.c_str(), kabul, ret,
                test ? " (test: EDS işaretlenmedi)" : "");
    // Exit code 2 means at least one rejection, even when other rows were accepted. Rejections
    // never stop the loop early.
    return ret == 0 ? 0 : 2;
}

// Registers "ypts" with its description, help text and handler.
const qxcli::KomutKaydi kayit({"ypts", "Performans takip servisi (YPTS) ay tabloları ve gönderimi", kYardim,
                               calistir});

}  // namespace
