// qxbordro-cli bilgi-formu: the personnel information forms FORM-1 / FORM-2.
#include <cstdio>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/Tarih.h"
#include "mail/BilgiFormlari.h"
#include "payroll/MaasBordrosu.h"
#include "shell/Donem.h"

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli bilgi-formu [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "            --form 1|2 [--secili] [--pdf DOSYA] [--metin DOSYA]\n"
    "\n"
    "Personel bilgi formlarını yazar: FORM-1 (A4 yatay, 63 madde) ya da FORM-2 (A4 dikey:\n"
    "kesintiler, tazminatlar, terfi bilgileri), her kişi için bir sayfa. Bordrodaki\n"
    "bütün personel için, --secili ile yalnızca ana ekranda seçilenler için.";

// Builds FORM-1 or FORM-2 for the period's personnel, optionally only the selected people, and
// writes it to the requested outputs.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const std::string form = a.gerekli("--form");
    const bool secili = a.bayrak("--secili");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    a.bitir();
    // The form number is checked first, as text, so only "1" or "2" is accepted.
    if (form != "1" && form != "2") throw qx::Hata("--form 1 ya da 2 olmalıdır: \"" + form + "\".");
    qxcli::donemDenetle(ay, yil);
    qxcli::ciktiDenetle(pdf, metin, true);

    qxcli::AcikKurum ak = qxcli::kurumAc(kok, kurum);
    // The period gives the personnel table name and the month and year texts for the form options.
    const qx::Donem d = qx::donemOlustur(ay, std::to_string(yil));
    qx::BilgiFormuSecenekleri s;
    s.form = form == "1" ? qx::BilgiFormu::Form1 : qx::BilgiFormu::Form2;
    s.kurumKlasoru = ak.kurumAdi;
    s.perTablo = d.PerTabloAdi;
    // The selection filter is the same one the salary payroll uses, with or without the
    // selected-only restriction.
    s.filtre = qx::maasBordrosuFiltresi(secili);
    s.bordroTuru = ak.p.BordroTuru;
    s.ayMetni = d.AyMetni;
    s.yilMetni = d.YilMetni;
    s.bugun = qx::bugun();
    const qx::rapor::Belge b = qx::bilgiFormuBelgesi(*ak.bordro, *ak.veri, s);
    // Each person gets one page, so no pages means no one matched, and nothing is written.
    if (b.sayfalar.empty()) {
        std::printf("Listelenecek kayıt yok.\n");
        return 0;
    }
    qxcli::belgeYaz(b, pdf, metin);
    // The page count is printed as the number of people.
    std::printf("FORM-%s: %zu kişi\n", form.c_str(), b.sayfalar.size());
    return 0;
}

// Registers "bilgi-formu" with its summary, kYardim and calistir.
const qxcli::KomutKaydi kayit({"bilgi-formu", "Personel bilgi formlarını (FORM-1, FORM-2) yazar", kYardim,
                               calistir});

}  // namespace
