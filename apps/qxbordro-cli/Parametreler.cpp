// qxbordro-cli parametreler: prints the parameters as the program loads them.
#include <cstdio>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "engine/GuncelHukuk.h"
#include "engine/Yuvarlama.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "settings/DonemliDegerler.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"

namespace {

// %-18s left-aligns each name in 18 columns. %.10g prints up to ten significant digits without
// trailing zeros, so 0.5 prints as 0.5.
void satir(const char* ad, double v) { std::printf("  %-18s %.10g\n", ad, v); }
void satir(const char* ad, const std::string& v) { std::printf("  %-18s %s\n", ad, v.c_str()); }
void satir(const char* ad, bool v) { std::printf("  %-18s %s\n", ad, v ? "Evet" : "Hayır"); }

// Prints what the program loads for one institution, section by section, then the values in force
// for --ay/--yil when both are given.
int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = qxcli::kokBul(a);
    auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay", 0);
    const int yil = a.tamsayi("--yil", 0);
    a.bitir();
    // Both options default to 0, so giving only one of them is refused; giving neither skips the
    // last section.
    if ((ay == 0) != (yil == 0)) throw qx::Hata("--ay ile --yil birlikte verilmeli.");
    const auto bordro = qxcli::anaVeriAc(qx::Klasorler{std::filesystem::path(kokMetni)});
    qx::Depo& depo = *bordro;
    std::string kurumAdi;
    if (kurum) {
        kurumAdi = *kurum;
    } else {
        // Without --kurum, the first row of BnSnEdOn.DB names the institution, read directly from
        // the cursor.
        qx::Imlec c(depo, "BnSnEdOn.DB");
        kurumAdi = c.metin("KlasorAdi");
    }
    qx::Parametreler p;
    // The tables are read one by one here. TabloDBOku returns the out-of-table rows that are
    // printed as warnings under the grade table.
    const auto uyarilar = qx::TabloDBOku(depo, p);
    qx::SabitBilOku(depo, p);
    qx::VergiOrnOku(depo, p);
    qx::BnSnEdOnBilOku(depo, kurumAdi, p);
    qx::DonemBilOku(depo, p);

    std::printf("Sabit bilgiler (SabitBil.DB)\n");
    satir("BordroTuru", p.BordroTuru);
    satir("KagitTuru", p.KagitTuru);
    satir("KatSayi", p.KatSayi);
    satir("EskiKatSayi", p.EskiKatSayi);
    satir("TabanAyKatS", p.TabanAyKatS);
    satir("TabanAyGos", p.TabanAyGos);
    satir("YanOdemeKatS", p.YanOdemeKatS);
    satir("KidemAyGos", p.KidemAyGos);
    satir("AileYarGost", p.AileYarGost);
    satir("CocukYarGos", p.CocukYarGos);
    satir("MaxCocukSay", p.MaxCocukSay);
    satir("EnYukMemGos", p.EnYukMemGos);
    satir("EnYukMemAyl", p.EnYukMemAyl);
    satir("DevVerEmKesYuz", p.DevVerEmKesYuz);
    satir("KenKesEmKesYuz", p.KenKesEmKesYuz);
    satir("IlkGirEmKesYuzA", p.IlkGirEmKesYuzA);
    satir("IlkGirEmKesYuzB", p.IlkGirEmKesYuzB);
    satir("IlksanKesYuz", p.IlksanKesYuz);
    satir("RaporKesYuz", p.RaporKesYuz);
    // Two values come from methods instead of fields, MutemedKesYuzde and UcuDerSakIndTL; the
    // printed labels keep the short names.
    satir("MutemedKesYuz", p.MutemedKesYuzde());
    satir("OzelIndirim", p.OzelIndirim);
    satir("BirDerSakInd", p.BirDerSakInd);
    satir("IkiDerSakInd", p.IkiDerSakInd);
    satir("UcuDerSakInd", p.UcuDerSakIndTL());
    satir("AsgariUcret", p.AsgariUcret);
    satir("BuAyinGunSayisi", p.BuAyinGunSayisi);
    satir("FarkaEsGunSay", p.FarkaEsGunSay);
    satir("GunduzEkDerGos", p.GunduzEkDerGos);
    satir("GeceEkDerGos", p.GeceEkDerGos);
    satir("KidemTerYap", p.KidemTerYap);
    satir("KademeTerYap", p.KademeTerYap);
    satir("SendikaVerDus", p.SendikaVerDus);
    satir("SifreSor", p.SifreSor);
    for (int i = 0; i < 9; ++i)
        if (!p.KesintiAdi[i].empty())
            std::printf("  KesintiAdi%c        %s\n", 'A' + i, p.KesintiAdi[i].c_str());
    // The fixed constants and the two money formats each go on a single line after the named
    // fields.
    std::printf("  Sabit değerler     Bolen=%g YuvarlamaCarpani=%g GunOrani=%g TutarBoleni=%g "
                "FarkNetYuzdesi=%g\n",
                p.Bolen, p.YuvarlamaCarpani, p.GunOrani, p.TutarBoleni, p.FarkNetYuzdesi);
    std::printf("  Para biçimleri     %s  %s\n", p.ParaFormati.c_str(), p.DuzParaFormati.c_str());

    std::printf("\nVergi ve kesinti oranları (VergiOrn.DB)\n");
    satir("MaasBorDamVer", p.MaasBorDamVer);
    satir("EkDersDamVer", p.EkDersDamVer);
    satir("VerIadDamVer", p.VerIadDamVer);
    // %%%g prints a literal percent sign followed by the rate, so a rate of 15 appears as %15.
    std::printf("  Gelir vergisi      %.2f %%%g | %.2f %%%g | %.2f %%%g | %.2f %%%g | üstü %%%g\n",
                p.GelVerBirLim, p.GelVerBirOran, p.GelVerIkiLim, p.GelVerIkiOran, p.GelVerUcuLim,
                p.GelVerUcuOran, p.GelVerDorLim, p.GelVerDorOran, p.GelVerDorOran + 5);
    for (int i = 0; i < 6; ++i)
        std::printf("  Emekli dilimi %d    sınır %g  oran %%%g  tutar %g\n", i + 1, p.EmKes[i].limit,
                    p.EmKes[i].oran, p.EmKes[i].tutar);
    for (int i = 0; i < 4; ++i)
        std::printf("  İade dilimi %d      sınır %g  oran %%%g\n", i + 1, p.VerIad[i].limit,
                    p.VerIad[i].oran);
    std::printf("  Aylık katsayılar  ");
    // KatS and YanO are printed in full, each on one line, with a space before each value.
    for (double x : p.KatS) std::printf(" %g", x);
    std::printf("\n  Yan ödeme kats.   ");
    for (double x : p.YanO) std::printf(" %g", x);

    std::printf("\n\nKurum (BnSnEdOn.DB, KlasorAdi = \"%s\")\n", kurumAdi.c_str());
    satir("DaireAdi", p.DaireAdi);
    satir("Ili / Ilcesi", p.Ili + " / " + p.Ilcesi);
    satir("DuzenMemur", p.DuzenMemur + " (" + p.DuzMemGor + ")");
    satir("TahakMem", p.TahakMem + " (" + p.TahMemGor + ")");
    satir("BankaSayisi", static_cast<double>(p.BankaSayisi));
    for (int i = 0; i < 6; ++i)
        if (!p.Banka[i].empty()) std::printf("  Banka%c             %s\n", 'A' + i, p.Banka[i].c_str());
    for (int i = 0; i < 9; ++i)
        if (!p.SendikaAdi[i].empty())
            std::printf("  Sendika %c          %s  oran %g  brütten %s\n", 'A' + i,
                        p.SendikaAdi[i].c_str(), p.SenKesOr[i], p.SenKesTuru[i] ? "Evet" : "Hayır");

    // A grid of p.Gosterge with derece 1..15 down the side and kademe 1..9 across, each cell seven
    // characters wide.
    std::printf("\nGösterge tablosu (Tablo.DB)\n  Der.");
    for (int k2 = 1; k2 <= 9; ++k2) std::printf("%7d", k2);
    std::printf("\n");
    for (int d = 1; d <= 15; ++d) {
        std::printf("  %4d", d);
        for (int k2 = 1; k2 <= 9; ++k2) std::printf("%7g", p.Gosterge(d, k2));
        std::printf("\n");
    }
    for (const auto& u : uyarilar)
        std::printf("  Uyarı: tablo dışı satır yok sayıldı (derece %d, kademe %d, gösterge %g)\n",
                    u.derece, u.kademe, u.gosterge);

    // Without DonemBil.DB, the heading says the rows are the program's own; p.Mevzuat is listed
    // either way.
    std::printf("\nDönemli değerler (%s)\n",
                depo.varMi("DonemBil.DB") ? "DonemBil.DB" : "DonemBil.DB yok: programın kendi satırları");
    for (const auto& m : p.Mevzuat)
        std::printf("  %02d/%d  brüt asgari ücret %.2f  ilave ödeme göstergesi %g  (%s)\n", m.Ay,
                    m.Yil, m.BrutAsgUcret, m.IlaveOdemeGos, m.Kaynak.c_str());
    if (ay != 0) {
        // Only the month is range-checked here, and this happens after every other section has
        // already been printed.
        if (ay < 1 || ay > 12) throw qx::Hata("--ay 1 ile 12 arasında olmalı.");
        std::printf("\nYürürlükteki değerler (%s %d)\n", qx::AyAdi(ay).c_str(), yil);
        // Years without the minimum wage exemption get a one-line note instead of the amounts.
        if (!qx::AsgUcretIstisnasiVar(yil)) {
            std::printf("  2022 öncesi: asgari ücret istisnası yok, asgari geçim indirimi var.\n");
        } else {
            const double brut = qx::BrutAsgUcretAyi(p, yil, ay);
            const double gos = qx::IlaveOdemeGostergesi(p, yil, ay);
            const qx::IstisnaTutari ist = qx::AyinAsgUcretIstisnasi(p, yil, ay);
            std::printf("  Brüt asgari ücret (aylık)   %.2f\n", brut);
            std::printf("  Gelir vergisi istisnası     %.2f\n", ist.GelirVergisi);
            std::printf("  Damga vergisi istisnası     %.2f\n", ist.DamgaVergisi);
            // The extra payment amount is the indicator times KatSayi, rounded by Yuvarla. With
            // indicator 1000 and KatSayi 0.5, it is Yuvarla(500).
            std::printf("  İlave ödeme göstergesi      %g  (tutarı %.2f)\n", gos,
                        qx::Yuvarla(gos * p.KatSayi));
            std::printf("  Asgari geçim indirimi       yok (2022'den beri)\n");
        }
    }
    return 0;
}

// Pairs the command name with its one-line summary, its usage text and calistir.
qxcli::KomutKaydi kayit{{"parametreler", "Yüklenen parametreleri okunur biçimde yazar",
                         "Kullanım: qxbordro-cli parametreler [--kok KLASÖR] [--kurum KLASÖR_ADI] "
                         "[--ay AY --yil YIL]\n"
                         "Ana veri klasöründeki parametre tablolarını programın yüklediği gibi "
                         "okur ve yazar; --ay ve --yil ile o dönemde yürürlükteki asgari ücret, "
                         "istisnalar ve ilave ödeme göstergesi de yazılır.",
                         calistir}};

}  // namespace
