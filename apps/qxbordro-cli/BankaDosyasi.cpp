// qxbordro-cli banka-dosyasi: writes the salary payroll's bank payment file of a period.
#include <cstdio>
#include <ctime>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"
#include "settings/ParametreYukle.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"

namespace {

// Formats kuruş as lira with '.' thousands separators and ',' before two kuruş digits. For
// example, 1234567 gives tam "12345"; a dot goes before index 2 because 5 − 2 = 3, so the result
// is "12.345" plus ",67" = "12.345,67".
std::string tutarMetni(int64_t kurus) {
    std::string tam = std::to_string(kurus / 100), out;
    for (std::size_t i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0) out += '.';
        out += tam[i];
    }
    // Four bytes hold the two digits and the terminator.
    char k[4];
    std::snprintf(k, sizeof k, "%02d", static_cast<int>(kurus % 100));
    return out + "," + k;
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    auto kurumSecenegi = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    // The bank key chooses the file layout. The help lists 201 to 211.
    const int anahtar = a.tamsayi("--banka");
    auto harf = a.secenek("--banka-harfi");
    auto klasor = a.secenek("--klasor");
    qx::MaasBankaSecenekleri s;
    s.yil = yil;
    s.ay = ay;
    s.seciliPersonel = a.bayrak("--secili");
    s.birlesik = a.bayrak("--birlesik");
    s.kesinti = a.bayrak("--kesinti");
    // The mode defaults to "aylik" when --kip is absent.
    const std::string kip = a.secenek("--kip").value_or("aylik");
    const bool uzerineYaz = a.bayrak("--uzerine-yaz");
    a.bitir();

    if (ay < 1 || ay > 12) throw qx::Hata("--ay 1 ile 12 arasında olmalı.");
    if (kip == "aylik")
        s.kip = qx::MaasBordroKipi::Aylik;
    else if (kip == "fark")
        s.kip = qx::MaasBordroKipi::Fark;
    else
        throw qx::Hata("--kip aylik ya da fark olmalı: \"" + kip + "\"");
    if (harf) {
        // Only a single uppercase letter from A to F is accepted.
        if (harf->size() != 1 || (*harf)[0] < 'A' || (*harf)[0] > 'F')
            throw qx::Hata("--banka-harfi A ile F arasında tek bir harf olmalı: \"" + *harf + "\"");
        s.bankaHarfi = (*harf)[0];
    }

    // The institution's row is read before its folder is looked for.
    const qx::Klasorler k{std::filesystem::path(kok)};
    const auto bordroDeposu = qxcli::anaVeriAc(k);
    qx::Depo& bordro = *bordroDeposu;
    const std::string kurumAdi =
        qxcli::kurumAdiBul(bordro, kurumSecenegi, "\"BnSnEdOn.DB\" tablosunda kurum yok.");
    const qx::KurumSatiri kurum = qx::kurumSatiriOku(bordro, kurumAdi);
    const auto kurumDeposu = qxcli::kurumKlasoruAc(k, kurumAdi);

    // The deduction percentage and rounding factor are parameters of "SabitBil.DB".
    qx::Parametreler p;
    // The parameters are read only with --kesinti. Otherwise p keeps its default values when the
    // deduction calculation is built from it.
    if (s.kesinti) qx::SabitBilOku(bordro, p);
    // Today's date is passed in together with the institution row, the bank key and the options.
    const auto sonuc = qx::maasBankaDosyasiHazirla(*kurumDeposu, kurum, anahtar, s,
                                                   qx::mutemetKesintisiHesabi(p), qx::bugun());
    const std::filesystem::path hedefKlasor =
        klasor ? std::filesystem::path(*klasor) : kurumDeposu->klasor();
    std::error_code ec;
    // With an error_code, exists reports false instead of throwing when the check fails. Without
    // --uzerine-yaz an existing file of the same name stops the command before anything is
    // written.
    if (!uzerineYaz && std::filesystem::exists(hedefKlasor / sonuc.dosyaAdi, ec))
        throw qx::Hata("Banka dosyası zaten var: " + (hedefKlasor / sonuc.dosyaAdi).string() +
                       ". Başka bir bankanın aynı adlı dosyası olabilir; başka bir --klasor "
                       "veriniz ya da üzerine yazmak için --uzerine-yaz ekleyiniz.");
    const auto yol =
        qx::bankaDosyasiKaydet(hedefKlasor, sonuc.dosyaAdi, sonuc.dosya.icerik, uzerineYaz);
    // People whose bank letter is not one of the institution's banks are not in the file. Each is
    // reported on stderr, and the command still succeeds.
    for (const auto& b : sonuc.bankasizlar)
        std::fprintf(stderr,
                     "Uyarı: %s dosyaya alınmadı: banka harfi \"%s\" kurumun bankalarından biri "
                     "değil.\n",
                     b.adSoyad.c_str(), b.bankaAdi.c_str());
    // Prints the written path, the record count, the total formatted by tutarMetni, and the layout
    // name.
    std::printf("%s\n%zu kayıt, toplam %s TL (%s)\n", yol.string().c_str(), sonuc.dosya.kayitSayisi,
                tutarMetni(sonuc.dosya.toplamKurus).c_str(), qx::duzenAdi(sonuc.duzen).c_str());
    return 0;
}

// Registers "banka-dosyasi" with its summary, its help text and calistir.
const qxcli::KomutKaydi kayit{{
    "banka-dosyasi",
    "maaş bordrosunun banka ödeme dosyasını yazar",
    "Kullanım: qxbordro-cli banka-dosyasi [--kok KLASÖR] [--kurum KURUM] --ay AY --yil YIL\n"
    "          --banka ANAHTAR [--banka-harfi HARF] [--klasor KLASÖR] [--secili]\n"
    "          [--birlesik] [--kesinti] [--kip aylik|fark] [--uzerine-yaz]\n\n"
    "Dönemin personel tablosundan bankanın ödeme dosyasını yazar (Windows-1254, CR LF).\n"
    "  --banka        201 Ak Bank, 202 Finans Bank, 203 HSBC, 204 İş Bankası,\n"
    "                 205 Yeni Yapı Kredi (Koç Bank), 206 Halk Bank, 207 Vakıf Bank,\n"
    "                 208 Yapı Kredi, 209 Ziraat Bankası, 210 Garanti Bankası,\n"
    "                 211 Diğer Banka (adı verilmemiş banka, sekmeli düzen)\n"
    "  --banka-harfi  kurum birden çok bankayla çalışıyorsa: dosya bu harfin (A..F)\n"
    "                 kişilerini öder; o zaman gereklidir\n"
    "  --klasor       dosyanın yazılacağı klasör (varsayılan: kurum klasörü)\n"
    "  --secili       yalnız seçili personel (TerfiOzeti 'J')\n"
    "  --birlesik     maaş ve fark birlikte (Birleşik Liste)\n"
    "  --kesinti      mutemet kesintisi düşülür\n"
    "  --kip          aylik (NetMaasi, varsayılan) ya da fark (FarkNetUcr)\n"
    "  --uzerine-yaz  klasörde aynı adlı bir dosya varsa (ör. başka bir bankanın\n"
    "                 \"Maaslar.Txt\" dosyası) üzerine yazar; verilmezse reddedilir\n"
    "  --kok          veri kökü (verilmezse QXBORDRO_KOK, o da yoksa varsayılan klasör)\n"
    "  --kurum        kurum klasörünün adı (varsayılan: BnSnEdOn.DB'deki ilk kurum)",
    calistir,
}};

}  // namespace
