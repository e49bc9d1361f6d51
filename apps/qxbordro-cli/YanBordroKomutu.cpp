/*
 * Runs one side payroll from the command line. It reads and cross-checks the options, opens the
 * institution, writes any --saat inputs, computes the payroll and saves it unless --kaydetme is
 * given. It then produces the optional printout, bank list, bank file, payment order document and
 * JSON, and prints a summary. saatCoz turns each --saat value into a person code and values,
 * kisiJson and toplamJson shape the per-person and total JSON with amounts rounded by kr, and
 * dosyaDenetle checks output folders. Order matters: hours are written before yanBordroHesapla
 * reads them, and the save runs before the payment order document is built from the voucher lines.
 */
#include "YanBordroKomutu.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Ortak.h"
#include "bankfiles/MaasBankaDosyasi.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Tarih.h"
#include "sidepayrolls/YanBankaDosyasi.h"
#include "sidepayrolls/YanBordroRaporu.h"
#include "store/Depo.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace qxcli {

namespace {

using json = nlohmann::ordered_json;

using qxcli::para;

// Amounts in the JSON at their two decimals (sums of cents carry binary noise).
double kr(double x) { return std::round(x * 100.0) / 100.0; }

// "PERKODU:A:B" -> the person's code and the values.
std::pair<int64_t, std::vector<std::string>> saatCoz(const std::string& metin) {
    // Splits on every ':' and keeps empty pieces: "12:3:" gives "12", "3" and "". The loop runs up
    // to i == size, so the last piece is always pushed. This makes parca non-empty and parca[0]
    // readable even for an empty text.
    std::vector<std::string> parca;
    std::size_t bas = 0;
    for (std::size_t i = 0; i <= metin.size(); ++i) {
        if (i == metin.size() || metin[i] == ':') {
            parca.push_back(metin.substr(bas, i - bas));
            bas = i + 1;
        }
    }
    int64_t kod = 0;
    try {
        std::size_t n = 0;
        // The code must be a whole positive number with nothing after it, so "0:4" and "12a:4" are
        // rejected. stoll's own invalid or out-of-range exceptions end in the same message.
        kod = std::stoll(parca[0], &n);
        if (n != parca[0].size() || kod <= 0) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw qx::Hata("--saat \"" + metin + "\": önce personel kodu (PERKODU) yazılmalıdır.");
    }
    // Only the values after the code are returned; their count is not checked here.
    parca.erase(parca.begin());
    return {kod, parca};
}

// Builds one person's JSON: the identity fields, then the inputs of this payroll kind, then the
// amounts rounded with kr.
json kisiJson(const qx::YanKisi& k, const qx::YanBordroSecenekleri& s, bool kaydedildi) {
    json j{{"perKodu", k.perKodu}, {"adi", k.adi}, {"soyAdi", k.soyAdi}, {"gorevi", k.gorevi}};
    switch (s.bordro) {
        case qx::YanBordro::EkDers:
            j["ekDersVar"] = k.ekDersVar;
            j["gunduzSaati"] = k.gunduz;
            j["geceSaati"] = k.gece;
            j["carpan"] = k.carpan;
            j["gunduzUcreti"] = k.gunduzUcreti;
            j["geceUcreti"] = k.geceUcreti;
            break;
        case qx::YanBordro::Nobet:
            // Nöbet gives the indicator as a rounded integer, while fazla mesai below keeps it as
            // a double.
            j["gosterge"] = std::llround(k.gosterge);
            // Nöbet hours are read from k.gunduz and on-call hours from k.icapSaati. The key name
            // follows --icap.
            j[s.icap ? "icapSaati" : "nobetSaati"] = s.icap ? k.icapSaati : k.gunduz;
            break;
        case qx::YanBordro::FazlaMesai:
            j["gosterge"] = k.gosterge;
            // Fazla mesai hours are read from k.gece.
            j["saat"] = k.gece;
            break;
        case qx::YanBordro::EkOdeme:
            j["ekOdemeOrani"] = k.ekOdemeOrani;
            j["sendika"] = k.sendikaAdi;
            break;
    }
    j["brut"] = kr(k.brut);
    if (s.bordro == qx::YanBordro::Nobet) j["icapTutari"] = kr(k.icapTutari);
    // matrah equals brut for ek ders and fazla mesai, and is 0.0 for the other two kinds.
    j["matrah"] = (s.bordro == qx::YanBordro::EkDers || s.bordro == qx::YanBordro::FazlaMesai) ? kr(k.brut) : 0.0;
    j["oncekiMatrah"] = kr(k.oncekiMatrah);
    j["gelirVergisi"] = kr(k.gelirVergisi);
    j["damgaVergisi"] = kr(k.damgaVergisi);
    j["gelirVergisiIstisnasi"] = kr(k.gelirIstisnasi);
    j["damgaVergisiIstisnasi"] = kr(k.damgaIstisnasi);
    j["sendikaAidati"] = kr(k.sendikaAidati);
    j["kesintiToplami"] = kr(k.kesintiTop);
    j["net"] = kr(k.net);
    const qx::YanAlanlar alan = qx::yanBordroAlanlari(s.bordro);
    json yazilan = json::object();
    // yazilan stays an empty object when the payroll has no matrah field or nothing was saved.
    // Otherwise its keys are the field names from yanBordroAlanlari.
    if (alan.matrah && kaydedildi) {
        yazilan[alan.matrah] = kr(k.brut);
        yazilan[alan.net] = kr(k.net);
    }
    j["yazilan"] = yazilan;
    return j;
}

json toplamJson(const qx::YanToplamlar& t) {
    return json{{"saat", t.saat},
                {"gunduzSaati", t.gunduz},
                {"geceSaati", t.gece},
                {"brut", kr(t.brut)},
                {"icapTutari", kr(t.icap)},
                {"gelirVergisi", kr(t.gelirVergisi)},
                {"damgaVergisi", kr(t.damgaVergisi)},
                {"gelirVergisiIstisnasi", kr(t.gelirIstisnasi)},
                {"damgaVergisiIstisnasi", kr(t.damgaIstisnasi)},
                {"sendikaAidati", kr(t.sendikaAidati)},
                {"kesintiToplami", kr(t.kesintiTop)},
                {"net", kr(t.net)},
                {"odenecek", kr(t.odenecek)}};
}

// Only the parent folder is checked, and only when the path has one: a bare "out.json" has an
// empty parent and passes.
void dosyaDenetle(const std::optional<std::string>& f) {
    if (!f) return;
    const auto ust = std::filesystem::path(*f).parent_path();
    if (!ust.empty() && !std::filesystem::is_directory(ust))
        throw qx::Hata("Çıktı klasörü bulunamadı: " + ust.string());
}

}  // namespace

// Runs one side payroll. The kind decides which extra options are read and which JSON fields and
// summary lines appear.
int yanBordroCalistir(qx::YanBordro bordro, Argumanlar& a) {
    const std::string kok = kokBul(a);
    const auto kurum = a.secenek("--kurum");
    qx::YanBordroSecenekleri s;
    s.bordro = bordro;
    s.ay = a.tamsayi("--ay");
    s.yil = a.tamsayi("--yil");
    s.secili = a.bayrak("--secili");
    // Options belonging to other kinds are not read for this kind, so s keeps its defaults for
    // them.
    if (bordro == qx::YanBordro::EkDers) s.onceSaatHesapla = a.bayrak("--once-saat");
    if (bordro == qx::YanBordro::Nobet) s.icap = a.bayrak("--icap");
    const auto odemeTarihi =
        bordro == qx::YanBordro::EkDers ? a.secenek("--odeme-tarihi") : std::nullopt;
    const std::vector<std::string> saatler = a.hepsi("--saat");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const bool kaydetme = a.bayrak("--kaydetme");
    const auto banka = a.secenek("--banka");
    const auto klasor = a.secenek("--klasor");
    const bool kesinti = a.bayrak("--kesinti");
    const bool uzerineYaz = a.bayrak("--uzerine-yaz");  // an existing bank file is kept otherwise
    const auto bankaListesi = a.secenek("--banka-listesi");
    const auto jsonDosyasi = a.secenek("--json");
    // --nakit-fisi is read only for kinds that have a payment order type.
    const auto nakitFisi = qx::yanOdemeEmriTuru(bordro) ? a.secenek("--nakit-fisi") : std::nullopt;
    a.bitir();

    qxcli::donemDenetle(s.ay, s.yil);
    // --saat writes to the input tables, which a preview must not do, so the two options conflict.
    if (kaydetme && !saatler.empty())
        throw qx::Hata("--saat tabloya yazar; --kaydetme ile birlikte kullanılamaz.");
    if (klasor && !banka) throw qx::Hata("--klasor yalnızca --banka ile kullanılır.");
    if (kesinti && !banka && !bankaListesi)
        throw qx::Hata("--kesinti yalnızca --banka ya da --banka-listesi ile kullanılır.");
    ciktiDenetle(pdf, metin);
    dosyaDenetle(bankaListesi);
    dosyaDenetle(jsonDosyasi);
    // The payment order document is a PDF, so it is checked in the PDF slot.
    if (nakitFisi) ciktiDenetle(nakitFisi, std::nullopt);
    if (klasor && !std::filesystem::is_directory(*klasor))
        throw qx::Hata("Banka dosyasının klasörü bulunamadı: " + *klasor);
    // The key is resolved against this payroll's kind and name before the institution is opened.
    const std::optional<int> anahtar =
        bankaAnahtari(banka, qx::yanBordroCesidi(bordro), qx::yanBordroAdi(bordro));

    AcikKurum k = kurumAc(kok, kurum);
    const qx::Parametreler& p = k.p;
    qx::Depo& veri = *k.veri;

    // Typed hours are stored before yanBordroHesapla, so the computation already uses them. A bad
    // --saat stops the run with the earlier ones already written.
    for (const std::string& saat : saatler) {
        const auto [kod, degerler] = saatCoz(saat);
        qx::yanGirdiYaz(veri, s, kod, degerler);
    }

    const qx::YanBordroHesabi h = qx::yanBordroHesapla(veri, p, s);
    qx::YanKayitSonucu kayit;
    // In a preview kayit stays default-constructed; its values are read below only when saving.
    if (!kaydetme) kayit = qx::yanBordroKaydet(veri, h);

    qx::ListeAyarlari ayar;
    ayar.SeciliListeAdi = qx::yanListeAdi(bordro);
    // ayar is named after this payroll's list and then filled by ListeAyarOku from the
    // institution's data.
    qx::ListeAyarOku(*k.bordro, ayar);
    if (pdf || metin) belgeYaz(qx::yanBordroBelgesi(p, h, ayar), pdf, metin);

    qx::YanBankaListeleri listeler;
    if (bankaListesi) {
        const qx::YanKurumBilgisi kb = qx::yanKurumBilgisiOku(*k.bordro, k.kurumAdi);
        listeler = qx::yanBankaListeleriHazirla(p, kb, h, ayar, kesinti);
        const qx::rapor::Belge b = qx::yanBankaListeleriniBirlestir(listeler);
        // The extension test is exact and case-sensitive: "liste.txt" is written as text, but
        // "liste.TXT" is written as a PDF.
        const bool metinMi = std::filesystem::path(*bankaListesi).extension() == ".txt";
        belgeYaz(b, metinMi ? std::nullopt : bankaListesi, metinMi ? bankaListesi : std::nullopt);
    }

    std::optional<std::filesystem::path> bankaYolu;
    qx::YanBankaSonucu dosya;
    if (anahtar) {
        const qx::KurumSatiri ks = qx::kurumSatiriOku(*k.bordro, k.kurumAdi);
        qx::YanBankaSecenekleri bs;
        bs.anahtar = *anahtar;
        bs.kesintiDus = kesinti;
        bs.odemeTarihi = odemeTarihi.value_or("");
        dosya = qx::yanBankaDosyasiHazirla(ks.banka, p, h, bs, qx::bugun());
        // The file goes to --klasor or, without it, to the data folder veri.klasor().
        bankaYolu = qx::bankaDosyasiKaydet(klasor ? std::filesystem::path(*klasor) : veri.klasor(),
                                           dosya.dosyaAdi, dosya.dosya.icerik, uzerineYaz);
    }

    // "Nakit Fişi": the payroll's text on the institution row, then the payment order
    // document of its range of voucher lines (filled above unless --kaydetme).
    if (nakitFisi) {
        // The text is written to the institution row before the document is built from it.
        qx::yanOdemeEmriAciklamasiYaz(*k.bordro, k.kurumAdi, bordro);
        qx::OdemeEmriSecenekleri os;
        os.tur = qx::yanOdemeEmriTuru(bordro);
        os.bugun = qx::bugun();
        belgeYaz(qx::OdemeEmriBelgesiHazirla(*k.bordro, veri, k.kurumAdi, os).belge, nakitFisi,
                 std::nullopt);
    }

    if (jsonDosyasi) {
        json j{{"bordro", qx::yanBordroAdi(bordro)}, {"ay", s.ay}, {"yil", s.yil},
               {"secili", s.secili}, {"kaydedildi", !kaydetme}};
        if (bordro == qx::YanBordro::Nobet) j["icap"] = s.icap;
        json kisiler = json::array();
        for (const qx::YanKisi& x : h.kisiler) kisiler.push_back(kisiJson(x, s, !kaydetme));
        j["kisiler"] = kisiler;
        j["toplam"] = toplamJson(h.toplam);
        if (!kaydetme) j["sifirlanan"] = kayit.sifirlanan;
        // Binary mode keeps "\n" unchanged on every platform. The stream state is checked only
        // after the whole dump is written.
        std::ofstream o(*jsonDosyasi, std::ios::binary);
        o << j.dump(2) << "\n";
        if (!o) throw qx::Hata("JSON dosyası yazılamadı: " + *jsonDosyasi);
    }

    const qx::YanToplamlar& t = h.toplam;
    std::printf("%s  %s / %d  (%s)\n", qx::yanBordroBasligi(s).c_str(), qx::AyAdi(s.ay).c_str(),
                s.yil, p.DaireAdi.c_str());
    std::printf("  Personel            %zu\n", h.kisiler.size());
    if (bordro != qx::YanBordro::EkOdeme)
        std::printf("  Saat                %lld\n", static_cast<long long>(t.saat));
    std::printf("  Tahakkuk            %s\n", para(t.brut).c_str());
    if (bordro == qx::YanBordro::Nobet && s.icap) std::printf("  İcap tutarı         %s\n", para(t.icap).c_str());
    // Zero income tax and exemption totals are left out of the summary, while stamp tax and net
    // always print.
    if (t.gelirVergisi != 0) std::printf("  Gelir vergisi       %s\n", para(t.gelirVergisi).c_str());
    std::printf("  Damga vergisi       %s\n", para(t.damgaVergisi).c_str());
    if (t.gelirIstisnasi != 0) std::printf("  GV istisnası        %s\n", para(t.gelirIstisnasi).c_str());
    if (t.damgaIstisnasi != 0) std::printf("  DV istisnası        %s\n", para(t.damgaIstisnasi).c_str());
    if (bordro == qx::YanBordro::EkOdeme) std::printf("  Sendika aidatı      %s\n", para(t.sendikaAidati).c_str());
    std::printf("  Net ödenecek        %s\n", para(t.net).c_str());
    if (kaydetme) {
        std::printf("  Sonuçlar kaydedilmedi (--kaydetme).\n");
    } else {
        // The saved count is shown only for kinds that write a matrah field.
        if (qx::yanBordroAlanlari(bordro).matrah)
            std::printf("  Kaydedilen kişi     %ld  (sıfırlanan %ld)\n", kayit.yazilanKisi, kayit.sifirlanan);
        if (kayit.nakitSatiri) std::printf("  Ödeme emri satırı   %d\n", kayit.nakitSatiri);
    }
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    if (bankaListesi) {
        std::printf("  Banka listesi       %s (%zu liste)\n", bankaListesi->c_str(), listeler.listeler.size());
        for (const auto& b : listeler.bankasizlar)
            std::printf("    Banka harfi kurumun bankalarından biri değil: %s\n", b.c_str());
    }
    if (bankaYolu)
        std::printf("  Banka dosyası       %s (%s, %zu kayıt, %s TL)\n", bankaYolu->string().c_str(),
                    qx::duzenAdi(dosya.duzen).c_str(), dosya.dosya.kayitSayisi,
                    para(static_cast<double>(dosya.dosya.toplamKurus) / 100.0).c_str());
    if (jsonDosyasi) std::printf("  JSON                %s\n", jsonDosyasi->c_str());
    if (nakitFisi) std::printf("  Ödeme emri belgesi  %s\n", nakitFisi->c_str());
    return 0;
}

}  // namespace qxcli
