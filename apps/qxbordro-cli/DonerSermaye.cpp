// qxbordro-cli doner-sermaye: the revolving fund distribution payroll.
#include <cstdio>
#include <filesystem>

#include "DonerOrtak.h"
#include "Komutlar.h"
#include "Ortak.h"
#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "sidepayrolls/DonerAktarim.h"
#include "sidepayrolls/DonerRaporu.h"
#include "sidepayrolls/DonerSermaye.h"

namespace {

using json = nlohmann::ordered_json;
using qxcli::doner::kr;

// Help text for the command. Every option it lists is read in calistir, and each quoted name is
// the matching field in the program's screen.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli doner-sermaye [--kok KLASÖR] [--kurum KLASÖR] --ay AY --yil YIL\n"
    "            [--secili] [--banka-no2] [--otomatik-katsayi] [--butceden-vergi-kesme]\n"
    "            [--butceden-damga-kes] [--birinci-basamak] [--aylik-tutar-hesapla]\n"
    "            [--gelir TUTAR] [--hastane-ortalamasi PUAN] [--katsayi TL] [--ssk-tavani TUTAR]\n"
    "            [--pdf DOSYA] [--metin DOSYA] [--banka-listesi DOSYA] [--json DOSYA] [--kaydetme]\n"
    "            [--banka ANAHTAR [--klasor KLASÖR]]\n"
    "            [--ek-tazminat-aktar] [--aktif-gun-aktar] [--birim-katsayi-aktar PERKODU]\n"
    "\n"
    "Döner sermaye ücreti dağıtım bordrosu. Çalışılan gün (AkCalGunSay) ya da güvenceli ek ödeme\n"
    "yüzdesi (yEkOdemeOR) olan kişilerin net performans puanı, ek ödemesi, tavanı, sabit ödeme\n"
    "(BrutDSSO) mahsubu, SGK tavanına kadar primleri, yıllık matrahla gelir vergisi, damga vergisi\n"
    "ve net alacağı hesaplanır; DonSerVeEsT, SskPrimKesTp ve VergiOrani kişiye yazılır.\n"
    "Önce bu ayın sabit ödeme bordrolarını (sabit-odeme) alınız: mahsup BrutDSSO'dan okunur.\n"
    "\n"
    "  --secili                \"Seçtiklerimi\": yalnızca ana ekranda seçilen (J) personel\n"
    "  --banka-no2             \"BankaNo2\": ikinci hesap (BankaNo2/IBanNO2) ödenir\n"
    "  --otomatik-katsayi      \"Ek Ödeme Katsayısı Otomatik Hesaplansın\": gelir / puan toplamı\n"
    "  --butceden-vergi-kesme  \"Bütçeye Devirden Vergi Kes\" işaretsiz (varsayılan: işaretli)\n"
    "  --butceden-damga-kes    \"Bütçeye Devirden Damga Kes\"\n"
    "  --birinci-basamak       \"Birinci Basamak\"\n"
    "  --aylik-tutar-hesapla   \"Aylık Tutar Hesapla\": DonSerAylTut önce yeniden hesaplanır\n"
    "  --gelir, --hastane-ortalamasi, --katsayi\n"
    "                          kurumun \"Dağıtılacak Gelir Tutarı\", \"Hastane Puan Ortalaması\" ve\n"
    "                          \"Ek Ödeme KatSayısı\" alanlarını yazar\n"
    "  --ssk-tavani TUTAR      \"SskTavanı\": SSKTAVANI.INI dosyasına yazılır\n"
    "  --pdf, --metin          dağıtım bordrosu\n"
    "  --banka-listesi DOSYA   banka listesi (.txt metin, başka uzantı PDF)\n"
    "  --json DOSYA            her kişinin her adımı, vergiler, net, yazılanlar ve toplamlar\n"
    "  --kaydetme              hiçbir tabloya yazmadan yalnızca hesaplar\n"
    "  --banka ANAHTAR         banka dosyası (1..11), --klasor içine (varsayılan: kurum klasörü)\n"
    "  --ek-tazminat-aktar     \"Ek Tazminat Tutarlarını Aktar\": ButceyeDevir := OHalTaz (en çok\n"
    "                          ButceyeDevir + net alacak), hesaplamadan önce\n"
    "  --aktif-gun-aktar       \"Bu Ayın Aktif Çalışma Gününü Aktar\": AkCalGunSay := ayın gün sayısı\n"
    "  --birim-katsayi-aktar PERKODU\n"
    "                          \"Birim Performans KatSayısını Aktar\": kişinin YonBirPerKat değeri\n"
    "                          SSKKes \"H\" olan herkese yazılır\n";

// Builds one person's JSON: identity, the "girdi" inputs, the "adimlar" intermediate steps, then
// taxes, deductions and net. Money goes through kr and is rounded to two decimals; points, ratios
// and coefficients are written unrounded.
json kisiJson(const qx::DonerKisi& k, bool kaydedildi) {
    json j{{"perKodu", k.kimlik.perKodu}, {"adi", k.kimlik.adi}, {"soyAdi", k.kimlik.soyAdi},
           {"gorevi", k.kimlik.gorevi},   {"ssk", k.kimlik.sskKes},
           {"digerKurum", k.digerKurum}};
    // Inputs are written as they were read for the calculation; only the amounts are rounded.
    j["girdi"] = {{"aylikTutar", k.aylikTutar}, {"tavanKatS", k.tavanKatS},
                  {"puanOrt", k.puanOrt},        {"perPuan", k.perPuan},
                  {"kadUnvKatS", k.kadUnvKatS},  {"akCalGunSay", k.akCalGun},
                  {"acgs112", k.acgs112},        {"mesDisiCalSaat", k.mesDisiSaat},
                  {"ekPuan", k.ekPuan},          {"digerPuan", k.digerPuan},
                  {"serMesKatS", k.serMesKatS},  {"yonBirPerKat", k.yonBirPerKat},
                  {"seminerGunu", k.seminerGunu}, {"digKurGel", kr(k.digKurGel)},
                  {"butceyeDevir", kr(k.butceyeDevir)}, {"kesinti10", kr(k.kesinti10)},
                  {"yemekUcreti", kr(k.yemekUcreti)}};
    // The steps are in calculation order, from active-day coefficients through net points and the
    // ceiling to the DSSO offset and the tax bases. tavanAsildi records whether the ceiling
    // applied.
    j["adimlar"] = {{"akCalGunKatS", k.akCalGunKatS}, {"akCGunK112", k.akCGunK112},
                    {"seminerOrani", k.seminerOrani}, {"tavanTutari", kr(k.tavanTutari)},
                    {"ekPuanTut", k.ekPuanTut},       {"nppTabip", k.nppTabip},
                    {"nppDiger", k.nppDiger},         {"npp112", k.npp112},
                    {"mesDCalPu", k.mesDCalPu},       {"netPerPu", k.netPerPu},
                    {"ekOdemeTut", kr(k.ekOdemeTut)}, {"tavanAsildi", k.tavanAsildi},
                    {"dssoMahsubu", kr(k.dsso)},      {"dssoIsverenSgk", kr(k.dssoIsvSsk)},
                    {"dssoIsverenIssizlik", kr(k.dssoIsvIssizlik)},
                    {"ekOdEsasTut", kr(k.ekOdEsasTut)}, {"primMatrahi", kr(k.primMatrahi)},
                    {"dssoVergiMatrahi", kr(k.dssoMatrah)},
                    {"kumulatifMatrah", kr(k.kumulatifMatrah)},
                    {"gelirVergisiMatrahi", kr(k.gelirMatrahi)}};
    j["isverenSgk"] = kr(k.isvSsk);
    j["isciSgk"] = kr(k.isciSsk);
    j["isverenIssizlik"] = kr(k.isvIssizlik);
    j["isciIssizlik"] = kr(k.isciIssizlik);
    j["gelirVergisi"] = kr(k.gelirVergisi);
    j["damgaVergisi"] = kr(k.damgaVergisi);
    j["gelirVergisiIstisnasi"] = kr(k.gelirIstisnasi);
    j["damgaVergisiIstisnasi"] = kr(k.damgaIstisnasi);
    j["vergiOrani"] = k.vergiOrani;
    j["kesintiToplami"] = kr(k.kesintiTop);
    j["netAlacagi"] = kr(k.netAlacagi);
    j["garantiAltinda"] = k.garantiAltinda;
    // "yazilan" is always present: it holds the three fields written to the person only when
    // results were saved, and is an empty object under --kaydetme.
    json y = json::object();
    if (kaydedildi)
        y = {{"DonSerVeEsT", kr(k.donSerVeEsT)}, {"SskPrimKesTp", kr(k.sskPrimKesTp)},
             {"VergiOrani", k.vergiOrani}};
    j["yazilan"] = y;
    return j;
}

// Totals use the same key names as the per-person JSON, so the two can be compared field by field.
json toplamJson(const qx::DonerToplam& t) {
    return {{"tavanTutari", kr(t.tavanTutari)},   {"netPerPu", t.netPerPu},
            {"ekOdemeTut", kr(t.ekOdemeTut)},     {"ekOdEsasIsveren", kr(t.ekOdEsasIsv)},
            {"digerKurumaAktarilacak", kr(t.digerKuruma)},
            {"gelirVergisi", kr(t.gelirVergisi)}, {"damgaVergisi", kr(t.damgaVergisi)},
            {"isverenSgk", kr(t.isvSsk)},         {"isciSgk", kr(t.isciSsk)},
            {"isverenIssizlik", kr(t.isvIssizlik)}, {"isciIssizlik", kr(t.isciIssizlik)},
            {"butceyeDevir", kr(t.butceyeDevir)}, {"kesinti10", kr(t.kesinti10)},
            {"yemekUcreti", kr(t.yemekUcreti)},   {"kesintiToplami", kr(t.kesintiTop)},
            {"netAlacagi", kr(t.netAlacagi)}};
}

// Every option is read and bitir() called before any check. All checks run before the institution
// is opened, so a bad argument changes no table.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    qx::DonerSecenekleri s;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    s.secili = a.bayrak("--secili");
    s.bankaNo2 = a.bayrak("--banka-no2");
    s.otomatikKatsayi = a.bayrak("--otomatik-katsayi");
    // The option turns the setting off: without --butceden-vergi-kesme, butceVergiKes is true.
    s.butceVergiKes = !a.bayrak("--butceden-vergi-kesme");
    s.butceDamgaKes = a.bayrak("--butceden-damga-kes");
    s.birinciBasamak = a.bayrak("--birinci-basamak");
    const bool aylikTutar = a.bayrak("--aylik-tutar-hesapla");
    // Each amount accepts "," or "." as the decimal mark and rejects negatives and trailing text;
    // it is empty when the option is absent.
    const auto gelir = qxcli::doner::sayiSecenegi(a.secenek("--gelir"), "--gelir");
    const auto ort = qxcli::doner::sayiSecenegi(a.secenek("--hastane-ortalamasi"), "--hastane-ortalamasi");
    const auto kats = qxcli::doner::sayiSecenegi(a.secenek("--katsayi"), "--katsayi");
    const auto tavan = qxcli::doner::sayiSecenegi(a.secenek("--ssk-tavani"), "--ssk-tavani");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const auto bankaListesi = a.secenek("--banka-listesi");
    const auto jsonDosyasi = a.secenek("--json");
    const bool kaydetme = a.bayrak("--kaydetme");
    const auto banka = a.secenek("--banka");
    const auto klasor = a.secenek("--klasor");
    const bool ekTazminat = a.bayrak("--ek-tazminat-aktar");
    const bool aktifGun = a.bayrak("--aktif-gun-aktar");
    // 0 means the option was not given; any other value is the PerKodu whose YonBirPerKat is
    // copied to others.
    const int birimKaynak = a.tamsayi("--birim-katsayi-aktar", 0);
    a.bitir();

    qxcli::donemDenetle(s.ay, s.yil);
    if (klasor && !banka) throw qx::Hata("--klasor yalnızca --banka ile kullanılır.");
    // --kaydetme means compute only, so it cannot be combined with any option that writes a table.
    // That includes a non-zero --birim-katsayi-aktar.
    if (kaydetme && (aylikTutar || gelir || ort || kats || tavan || ekTazminat || aktifGun || birimKaynak))
        throw qx::Hata("--kaydetme ile tabloya yazan seçenekler birlikte kullanılamaz.");
    // Output paths are checked before the institution is opened, so a missing folder fails before
    // anything is written.
    qxcli::ciktiDenetle(pdf, metin);
    qxcli::doner::klasorDenetle(bankaListesi);
    qxcli::doner::klasorDenetle(jsonDosyasi);
    if (klasor && !std::filesystem::is_directory(*klasor))
        throw qx::Hata("Banka dosyasının klasörü bulunamadı: " + *klasor);
    // The bank file is made later only when anahtar holds a value.
    const std::optional<int> anahtar =
        qxcli::bankaAnahtari(banka, qx::BordroCesidi::DonerSermaye, "Döner sermaye");

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    const qx::Parametreler& p = k.p;
    qx::Depo& veri = *k.veri;
    // A given ceiling is written to the INI first and then read back, so s.sskTavani always
    // reflects the file. It may be empty when the file has none; the JSON then shows 0.
    const auto ini = k.klasorler.sskTavaniIni();
    if (tavan) qx::sskTavaniYaz(ini, *tavan);
    s.sskTavani = qx::sskTavaniOku(ini);
    // Institution fields given on the command line are written before donerKurumOku reads them, so
    // the calculation sees the new income, average and coefficient.
    qx::donerKurumYaz(*k.bordro, k.kurumAdi, gelir, ort, kats);
    // Monthly amounts are recalculated before the transfers and the calculation, which both read
    // DonSerAylTut-based data.
    if (aylikTutar) qx::donerAylikTutarHesapla(veri, p, s.yil);
    // The grid's context menu transfers, in the order a clerk would use them.
    if (aktifGun) std::printf("Aktif çalışma günü aktarıldı: %ld kişi\n", qx::donerAktifGunAktar(veri, p, s.ay, s.yil));
    if (birimKaynak)
        std::printf("Birim performans katsayısı aktarıldı: %ld kişi\n",
                    qx::donerBirimKatsayisiAktar(veri, s.yil, birimKaynak));
    // The institution row is read again at this point, so the bonus transfer sees any values
    // written at the top.
    if (ekTazminat)
        std::printf("Ek tazminat tutarları aktarıldı: %ld kişi\n",
                    qx::donerEkTazminatAktar(veri, p, s, qx::donerKurumOku(*k.bordro, k.kurumAdi)));

    // The institution row is read once more after the transfers, so the calculation uses what is
    // stored now.
    const qx::DonerHesabi h = qx::donerHesapla(veri, p, s, qx::donerKurumOku(*k.bordro, k.kurumAdi));
    long yazilan = 0;
    // Saving happens only without --kaydetme. An automatically computed coefficient is then
    // written back to the institution; the nullopts leave income and average as passed.
    if (!kaydetme) {
        yazilan = qx::donerKaydet(veri, h);
        if (h.katsayiHesaplandi)
            qx::donerKurumYaz(*k.bordro, k.kurumAdi, std::nullopt, std::nullopt, h.kurum.ekOdemeKatS);
    }
    // The payroll document is built only when --pdf or --metin asks for it.
    if (pdf || metin) qxcli::belgeYaz(qx::donerBordroBelgesi(p, h), pdf, metin);
    if (bankaListesi) {
        const auto b = qx::donerBankaListesiBelgesi(h.kurum, s.ay, s.yil,
                                                    qx::kDonerBankaAltBasligi,
                                                    qx::donerBankaSatirlari(h));
        // The extension test is exact and case-sensitive: "liste.txt" gives text, while
        // "liste.TXT" or "liste.pdf" gives PDF.
        const bool metinMi = std::filesystem::path(*bankaListesi).extension() == ".txt";
        qxcli::belgeYaz(b, metinMi ? std::nullopt : bankaListesi, metinMi ? bankaListesi : std::nullopt);
    }
    std::optional<std::filesystem::path> bankaYolu;
    qx::DonerBankaSonucu dosya;
    if (anahtar) {
        // The bank record comes from the institution row and the file is stamped with today's
        // date. It goes to --klasor, else the institution's data folder.
        const qx::KurumSatiri ks = qx::kurumSatiriOku(*k.bordro, k.kurumAdi);
        dosya = qx::donerBankaDosyasiHazirla(ks.banka, h, *anahtar, qx::bugun());
        bankaYolu = qx::bankaDosyasiKaydet(klasor ? std::filesystem::path(*klasor) : veri.klasor(),
                                           dosya.dosyaAdi, dosya.dosya.icerik);
    }
    // JSON goes out after saving, so "kaydedildi" and each person's "yazilan" match what was
    // written.
    if (jsonDosyasi) {
        json j{{"bordro", "Döner Sermaye"}, {"ay", s.ay}, {"yil", s.yil}, {"secili", s.secili},
               {"kaydedildi", !kaydetme}, {"sskTavani", s.sskTavani.value_or(0)},
               {"hastaneOrtalamasi", h.kurum.hastaneOrt}, {"ekOdemeKatS", h.kurum.ekOdemeKatS},
               {"katsayiHesaplandi", h.katsayiHesaplandi},
               {"dagitilacakGelir", kr(h.kurum.brutTutar)}};
        json kisiler = json::array();
        for (const auto& x : h.kisiler) kisiler.push_back(kisiJson(x, !kaydetme));
        j["kisiler"] = kisiler;
        j["toplam"] = toplamJson(h.toplam);
        qxcli::doner::jsonYaz(*jsonDosyasi, j);
    }

    // Amounts are shown with thousands separators and two decimals, for example 1234.5 as
    // "1,234.50".
    auto para = [](double x) { return qx::SayiBicimle("#,##0.00", x); };
    const qx::DonerToplam& t = h.toplam;
    std::printf("DÖNER  SERMAYE  ÜCRETİ  DAĞITIM  BORDROSU  %s / %d  (%s)\n", qx::AyAdi(s.ay).c_str(),
                s.yil, h.kurum.daireAdi.c_str());
    std::printf("  Personel            %zu\n", h.kisiler.size());
    std::printf("  Ek ödeme katsayısı  %s%s\n", qx::SayiBicimle("#0.00##", h.kurum.ekOdemeKatS).c_str(),
                h.katsayiHesaplandi ? " (otomatik)" : "");
    std::printf("  Ek ödeme esas       %s\n", para(t.ekOdEsasIsv).c_str());
    // Optional total lines are printed only when non-zero, to keep the summary short.
    if (t.digerKuruma != 0) std::printf("  Diğer kuruma        %s\n", para(t.digerKuruma).c_str());
    std::printf("  Gelir vergisi       %s\n", para(t.gelirVergisi).c_str());
    std::printf("  Damga vergisi       %s\n", para(t.damgaVergisi).c_str());
    if (t.gelirIstisnasi != 0) std::printf("  GV istisnası        %s\n", para(t.gelirIstisnasi).c_str());
    if (t.damgaIstisnasi != 0) std::printf("  DV istisnası        %s\n", para(t.damgaIstisnasi).c_str());
    // The worker's share is social security plus unemployment, summed into one figure.
    std::printf("  SGK (işçi+işsizlik) %s\n", para(t.isciSsk + t.isciIssizlik).c_str());
    std::printf("  Net ödenecek        %s\n", para(t.netAlacagi).c_str());
    if (kaydetme)
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    else
        std::printf("  Kaydedilen kişi     %ld\n", yazilan);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    if (bankaListesi) std::printf("  Banka listesi       %s\n", bankaListesi->c_str());
    // The bank total is held in integer kuruş and divided by 100 for display, so 123456 is shown
    // as 1,234.56 TL.
    if (bankaYolu)
        std::printf("  Banka dosyası       %s (%s, %zu kayıt, %s TL)\n", bankaYolu->string().c_str(),
                    qx::duzenAdi(dosya.duzen).c_str(), dosya.dosya.kayitSayisi,
                    para(static_cast<double>(dosya.dosya.toplamKurus) / 100.0).c_str());
    if (jsonDosyasi) std::printf("  JSON                %s\n", jsonDosyasi->c_str());
    return 0;
}

// Registers "doner-sermaye" with its summary, help text and handler.
const qxcli::KomutKaydi kayit({"doner-sermaye",
                               "Döner sermaye dağıtım bordrosu: puanlar, tavan, DSSÖ mahsubu, vergiler, banka",
                               kYardim, calistir});

}  // namespace
