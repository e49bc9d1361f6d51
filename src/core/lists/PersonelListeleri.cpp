// The lists of the other-lists menu without a total: the supplementary payment rates, the
// running tax bases, the seniority list and the personnel information list.
#include <string>

#include "foundation/Satir.h"
#include "foundation/SayiBicim.h"
#include "lists/BasitListe.h"
#include "lists/Listeler.h"

namespace qx {

namespace {

using liste::adSoyad;
using liste::kirp;
using liste::noTc;

// Prints the integer without grouping or formatting.
std::string tamsayiMetni(const Satir& r, const char* alan) {
    return std::to_string(r.tamsayi(alan));
}

}  // namespace

// The salary tax base is the sum of five fields, added in long double and then narrowed to double.
double liste::maasMatrahi(const Satir& r) {
    return static_cast<double>(static_cast<long double>(r.sayi("OncekiMat")) + r.sayi("BuAyVeEsT") +
                               r.sayi("FarkVeEsT") + r.sayi("EkDersVeEsT") + r.sayi("DigVeEsT"));
}

double liste::donerSermayeMatrahi(const Satir& r) {
    return static_cast<double>(static_cast<long double>(r.sayi("DonSerMat")) +
                               r.sayi("DonSerVeEsT"));
}

// Persons with KiraTaz above 0 are listed, and KiraTaz itself is printed as the rate with "%
// ##.##".
rapor::Belge ekOdemeListesi(const ListeBaglami& b) {
    // Its own settings row: it used to share the lodging allowance list's.
    BasitListeTanimi t = aylikListeTanimi(b, "EkOdemeLs");
    t.ayarlar.ListeSayfaAltiMesaji.clear();  // this list prints no page message
    t.baslik = "EK ÖDEME  LİSTESİ";
    t.altBaslik = "Ek Ödeme";
    // Each column is a caption, a width and optional sub-captions; a column with two sub-captions
    // carries two values in one cell.
    t.sutunlar = {{"ADI   SOYADI", 50, {}},
                  {"Personel No TC. Kimlik No", 32, {"Personel No", "TC Kimlik No"}},
                  {"Derece Kademe", 18, {}},
                  {"EK GÖSTERGE", 18, {}},
                  {"MEDENİ HALİ", 22, {}},
                  {"EK ÖDEME ORANI", 24, {}}};
    liste::personelleriGez(
        b, " And  KiraTaz > 0 ",
        [&](const Satir& r) {
            t.satirlar.push_back(
                {{adSoyad(r), noTc(r), liste::dereceKademe(r), tamsayiMetni(r, "MaEkGosterge"),
                  kirp(r.metin("MedeniHali")), TutarYaz("% ##.##", "-", r.sayi("KiraTaz"))}});
        },
        true);
    // With nobody to list, an empty Belge is returned instead of a page with no rows.
    if (t.satirlar.empty()) return {};
    return basitListeOlustur(t);
}

// An empty filter lists everyone in the period's table.
rapor::Belge vergiMatrahiListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "VergiMaLs");
    t.baslik = "SÜRE GELEN MATRAH LİSTESİ";
    t.altBaslik = "Süre Gelen Matrah";
    t.sutunlar = {{"ADI   SOYADI", 45, {}},
                  {"   Personel No  GÖREVİ", 32, {"Personel No", "Görevi"}},
                  {"Derece Kademe", 15, {}},
                  {"      Gösterge      Ek Gösterge", 18, {"Gösterge", "Ek Gösterge"}},
                  {"Maaş+EkDers Matrah Toplamı", 26, {}, true},
                  {"Döner Sermaye Matrah Toplamı", 26, {}, true},
                  {"TOPLAM", 26, {}, true}};
    const std::string& f = b.p.ParaFormati;
    liste::personelleriGez(
        b, "",
        [&](const Satir& r) {
            const double maas = liste::maasMatrahi(r), doner = liste::donerSermayeMatrahi(r);
            const double toplam = static_cast<double>(static_cast<long double>(maas) + doner);
            // Cells joined by "\n" fill the two sub-captions of one column. The last array holds
            // the raw amounts at the positions of the three columns flagged true, with 0
            // elsewhere.
            t.satirlar.push_back(
                {{adSoyad(r), kirp(r.metin("PersonelNo")) + "\n" + kirp(r.metin("Gorevi")),
                  liste::dereceKademe(r),
                  tamsayiMetni(r, "MaGosterge") + "\n" + tamsayiMetni(r, "MaEkGosterge"),
                  TutarVeyaTire(f, maas), TutarVeyaTire(f, doner), TutarVeyaTire(f, toplam)},
                 0,
                 {0, 0, 0, 0, maas, doner, toplam}});
        },
        true);
    if (t.satirlar.empty()) return {};
    return basitListeOlustur(t);
}

std::string liste::kidemAciklamasi(const Satir& r) {
    if (r.tamsayi("KidemArt") <= 0) return {};
    return std::to_string(r.tamsayi("EsKidemi")) + "y. -> " + std::to_string(r.tamsayi("Kidemi")) +
           "y.Terfisi Var";
}

rapor::Belge kidemListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "KidemLs1");
    t.baslik = "A Y L I K     K I D E M     L İ S T E S İ ";
    t.altBaslik = "Kıdem";
    t.sutunlar = {{"ADI   SOYADI", 50, {}},
                  {"   İŞE  GİRİŞ  TARİHİ", 25, {}},
                  {"KIDEMİ", 15, {}},
                  {"KIDEM  GÖSTERGESİ", 22, {}, true},
                  {"AÇIKLAMA", 45, {}}};
    liste::personelleriGez(
        b, "",
        [&](const Satir& r) {
            // The seniority indicator is seniority times KidemAyGos; for example, 5 × 20 gives
            // 100.
            const double gosterge =
                static_cast<double>(static_cast<long double>(r.tamsayi("Kidemi")) * b.p.KidemAyGos);
            t.satirlar.push_back(
                {{adSoyad(r), r.tarih("IseGirTar").noktali(), tamsayiMetni(r, "Kidemi"),
                  TutarYaz(b.p.ParaFormati, "-", gosterge), liste::kidemAciklamasi(r)},
                 0,
                 {0, 0, 0, gosterge, 0}});
        },
        true);
    return basitListeOlustur(t);  // printed even when empty
}

std::string liste::cocukHucresi(long long cocukSay) {
    // CocukSay counts allowance units, a child under six twice: "2" may be one small child.
    if (cocukSay <= 0) return "-";
    if (cocukSay == 1) return "1";
    // The "?" refers to the footer text of personelBilgiListesi.
    if (cocukSay == 2) return "2 ?";
    // Three or more units print as "2".
    return "2";
}

rapor::Belge personelBilgiListesi(const ListeBaglami& b) {
    BasitListeTanimi t = aylikListeTanimi(b, "KorvatYAZILIM");
    t.baslik = "PERSONELE AİT ÇEŞİTLİ BİLGİLER";
    t.altBaslik = "Personel Bilgileri";
    // Printed in landscape without a date line, signatures or page message; the footer explains
    // the "?" in the child column.
    t.yatay = true;
    t.tarihSatiri.clear();
    t.imzalar.clear();
    t.ayarlar.ListeSayfaAltiMesaji.clear();
    t.sayfaAltiMetni =
        "Yanında ?  olan  Çocuk Sayısı  6 Yaştan küçük 1 Çocuk da olabilir. Araştırınız.";
    t.sutunlar = {{"ADI   SOYADI", 40, {}},          {"PERSONEL NO", 18, {}},
                  {"T.C. KİMLİK NO", 22, {}},        {"VERGİ NUMARASI", 20, {}},
                  {"SİCİL NUMARASI", 18, {}},        {"     KIDEM    TERFİ TARİHİ", 24, {}},
                  {"KADEME TERFİ TARİHİ", 20, {}},   {"ÇOCUK SAYISI  ve  DOĞUM   TARİHİ", 22, {}},
                  {"EMEKLİ SİCİL NUMARASI", 20, {}}, {"IBAN  BANKA NUMARASI", 50, {}}};
    liste::personelleriGez(
        b, "",
        [&](const Satir& r) {
            t.satirlar.push_back(
                {{adSoyad(r), kirp(r.metin("PersonelNo")), kirp(r.metin("TcKimNo")),
                  kirp(r.metin("VerKimNo")), kirp(r.metin("KurumSicNo")),
                  r.tarih("KidTerTar").noktali() + "   " + tamsayiMetni(r, "Kidemi"),
                  r.tarih("TerfiTar").noktali(), liste::cocukHucresi(r.tamsayi("CocukSay")),
                  kirp(r.metin("EmSicNo")), kirp(r.metin("IBanNO"))}});
        },
        true);
    return basitListeOlustur(t);  // printed even when empty
}

}  // namespace qx
