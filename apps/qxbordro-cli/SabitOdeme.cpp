// qxbordro-cli sabit-odeme: the revolving fund fixed payment (DSSÖ) payrolls.
#include <cstdio>
#include <filesystem>

#include "DonerOrtak.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "sidepayrolls/DonerRaporu.h"
#include "sidepayrolls/DonerSermaye.h"

namespace {

using json = nlohmann::ordered_json;
using qxcli::doner::kr;

// The usage text for the command; it also gives the group split by SSKKes and says what --kaydetme
// leaves out.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli sabit-odeme [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "            --grup doktor|diger [--secili] [--damga] [--banka-no2]\n"
    "            [--pdf DOSYA] [--metin DOSYA] [--banka-listesi DOSYA] [--json DOSYA] [--kaydetme]\n"
    "\n"
    "Döner sermaye sabit ödeme (DSSÖ) bordrosu: en yüksek devlet memuru aylığının kişinin\n"
    "DSSOOrani yüzdesi. \"doktor\" grubu SSKKes \"E\", \"EE\" ya da \"-\" olanlar, \"diger\" grubu\n"
    "\"H\" olanlardır. 2011 sonrası \"H\" olanlarda ödeme gelir vergisini üstlenecek biçimde\n"
    "brütleştirilir. Brüt ve net BrutDSSO ve NetDSSO alanlarına yazılır; döner sermaye dağıtımı\n"
    "BrutDSSO'yu mahsup eder.\n"
    "\n"
    "  --damga            \"Damga Verg. Kesilsin\"\n"
    "  --secili           \"Seçtiklerimi\": yalnızca ana ekranda seçilen (J) personel\n"
    "  --banka-no2        banka listesinde IBanNO2\n"
    "  --banka-listesi F  kaydedilen NetDSSO tutarlarıyla banka listesi (.txt metin, başka PDF)\n"
    "  --json F           her kişinin tutarları ve toplamlar\n"
    "  --kaydetme         BrutDSSO/NetDSSO yazılmaz (banka listesi o zaman önceki kaydı gösterir)\n";

// One result as JSON: amounts pass through kr and brutlemeAdimi is passed unchanged. It is used
// for each person and for the totals.
json dssoJson(const qx::DssoSonucu& r) {
    return {{"tutar", kr(r.G)},
            {"brut", kr(r.g)},
            {"brutlemeAdimi", r.brutlemeAdimi},
            {"emekli11", kr(r.emekli11)},
            {"emekli9", kr(r.emekli9)},
            {"isverenSgk", kr(r.isvSsk)},
            {"isciSgk", kr(r.isciSsk)},
            {"isverenIssizlik", kr(r.isvIssizlik)},
            {"isciIssizlik", kr(r.isciIssizlik)},
            {"hakedis", kr(r.hakedis)},
            {"oncekiMatrah", kr(r.oncekiMatrah)},
            {"gelirVergisi", kr(r.gelirVergisi)},
            {"damgaVergisi", kr(r.damgaVergisi)},
            {"gelirVergisiIstisnasi", kr(r.gelirIstisnasi)},
            {"damgaVergisiIstisnasi", kr(r.damgaIstisnasi)},
            {"icra", kr(r.icra)},
            {"kesintiToplami", kr(r.kesintiTop)},
            {"net", kr(r.net)}};
}

// Reads and checks every option, the period and the output folders before the institution is
// opened, so a bad argument writes nothing.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    qx::SabitOdemeSecenekleri s;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    const std::string grup = a.gerekli("--grup");
    s.secili = a.bayrak("--secili");
    s.damgaKes = a.bayrak("--damga");
    s.bankaNo2 = a.bayrak("--banka-no2");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const auto bankaListesi = a.secenek("--banka-listesi");
    const auto jsonDosyasi = a.secenek("--json");
    const bool kaydetme = a.bayrak("--kaydetme");
    a.bitir();
    // Only the exact words doktor and diger are accepted.
    if (grup == "doktor")
        s.grup = qx::SabitOdemeGrubu::Doktor;
    else if (grup == "diger")
        s.grup = qx::SabitOdemeGrubu::Diger;
    else
        throw qx::Hata("--grup \"doktor\" ya da \"diger\" olmalıdır: \"" + grup + "\".");
    qxcli::donemDenetle(s.ay, s.yil);
    // biriGerekli stays false, so the command may run with no report file at all and print only
    // the summary.
    qxcli::ciktiDenetle(pdf, metin);
    qxcli::doner::klasorDenetle(bankaListesi);
    qxcli::doner::klasorDenetle(jsonDosyasi);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::Parametreler& p = k.p;
    // The institution's revolving fund details come from the base data folder, keyed by its name.
    const qx::DonerKurum dk = qx::donerKurumOku(*k.bordro, k.kurumAdi);
    // Computes first. The results are written to BrutDSSO/NetDSSO only without --kaydetme, and
    // yazilan counts the rows saved.
    const qx::SabitOdemeHesabi h = qx::sabitOdemeHesapla(*k.veri, p, s);
    long yazilan = 0;
    if (!kaydetme) yazilan = qx::sabitOdemeKaydet(*k.veri, h);
    // The payroll document goes to whichever of --pdf and --metin were given.
    if (pdf || metin) qxcli::belgeYaz(qx::sabitOdemeBelgesi(p, dk, h), pdf, metin);
    // The bank list reads its rows from the institution tables after the save above, so it shows
    // this run's NetDSSO, or the earlier record with --kaydetme.
    if (bankaListesi) {
        const auto b = qx::donerBankaListesiBelgesi(
            dk, s.ay, s.yil,
            qx::sabitOdemeBankaAltBasligi(s.grup),
            qx::sabitOdemeBankaSatirlari(*k.veri, s));
        // Only an exact .txt extension gives text; liste.TXT or a name without an extension goes
        // to PDF.
        const bool metinMi = std::filesystem::path(*bankaListesi).extension() == ".txt";
        qxcli::belgeYaz(b, metinMi ? std::nullopt : bankaListesi, metinMi ? bankaListesi : std::nullopt);
    }
    if (jsonDosyasi) {
        // kaydedildi records whether the amounts were written in this run.
        json j{{"bordro", "Döner Sermaye Sabit Ödeme"}, {"ay", s.ay}, {"yil", s.yil},
               {"grup", grup}, {"damga", s.damgaKes}, {"kaydedildi", !kaydetme}};
        json kisiler = json::array();
        for (const auto& x : h.kisiler) {
            json kj{{"perKodu", x.kimlik.perKodu}, {"adi", x.kimlik.adi}, {"soyAdi", x.kimlik.soyAdi},
                    {"gorevi", x.kimlik.gorevi},   {"ssk", x.kimlik.sskKes}, {"oran", x.oran}};
            // update merges the amount keys into the person's object after the identity fields.
            kj.update(dssoJson(x.s));
            // yazilan is an empty object with --kaydetme; otherwise it holds the gross and net
            // amounts just written.
            kj["yazilan"] = kaydetme ? json::object()
                                     : json{{"BrutDSSO", kr(x.s.g)}, {"NetDSSO", kr(x.s.net)}};
            kisiler.push_back(kj);
        }
        j["kisiler"] = kisiler;
        j["toplam"] = dssoJson(h.toplam);
        qxcli::doner::jsonYaz(*jsonDosyasi, j);
    }
    // Formats amounts like qxcli::para, using the #,##0.00 pattern.
    auto para = [](double x) { return qx::SayiBicimle("#,##0.00", x); };
    std::printf("DÖNER SERMAYE SABİT ÖDEME BORDROSU (%s)  %s / %d  (%s)\n",
                s.grup == qx::SabitOdemeGrubu::Doktor ? "Doktorlar" : "Tabib Dışı Personel",
                qx::AyAdi(s.ay).c_str(), s.yil, dk.daireAdi.c_str());
    std::printf("  Personel            %zu\n", h.kisiler.size());
    std::printf("  Sabit ödeme         %s\n", para(h.toplam.G).c_str());
    std::printf("  Hakediş             %s\n", para(h.toplam.hakedis).c_str());
    std::printf("  Gelir vergisi       %s\n", para(h.toplam.gelirVergisi).c_str());
    std::printf("  Damga vergisi       %s\n", para(h.toplam.damgaVergisi).c_str());
    // The exemption lines are printed only when their total is nonzero.
    if (h.toplam.gelirIstisnasi != 0)
        std::printf("  GV istisnası        %s\n", para(h.toplam.gelirIstisnasi).c_str());
    if (h.toplam.damgaIstisnasi != 0)
        std::printf("  DV istisnası        %s\n", para(h.toplam.damgaIstisnasi).c_str());
    std::printf("  Net                 %s\n", para(h.toplam.net).c_str());
    // With --kaydetme, no saved count is printed, since yazilan stayed 0.
    if (kaydetme)
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    else
        std::printf("  Kaydedilen kişi     %ld\n", yazilan);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (bankaListesi) std::printf("  Banka listesi       %s\n", bankaListesi->c_str());
    if (jsonDosyasi) std::printf("  JSON                %s\n", jsonDosyasi->c_str());
    return 0;
}

// Pairs the command name with its summary, kYardim and calistir.
const qxcli::KomutKaydi kayit({"sabit-odeme",
                               "Döner sermaye sabit ödeme (DSSÖ) bordrosu: doktorlar ya da diğer personel",
                               kYardim, calistir});

}  // namespace
