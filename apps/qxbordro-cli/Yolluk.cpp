// qxbordro-cli yolluk: the temporary or permanent duty travel allowance of one person in a
// month, from journey lines given as JSON: the lines are computed and stored, the statement
// is printed, and on request the payment-order lines 400-499 are written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "travel/Yolluk.h"
#include "travel/YollukBildirimi.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

namespace {

using json = nlohmann::json;

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli yolluk --tur gecici|surekli [--kok KLASÖR] [--kurum KLASÖR]\n"
    "                             --ay AY --yil YIL --kisi PERKODU --satirlar DOSYA\n"
    "                             [--gundelik TUTAR] [--pdf DOSYA] [--json DOSYA]\n"
    "                             [--odeme-emri] [--odeme-emri-pdf DOSYA]\n"
    "                             [--odeme-emri-metin DOSYA]\n"
    "                             [--tedavi] [--esi-calisiyor] [--damga-kesilmesin]\n"
    "                             [--gorev-yeri M] [--eski-gorev M] [--yeni-gorev M]\n"
    "                             [--kimin M] [--avans M] [--atama-tarihi M]\n"
    "\n"
    "Geçici (GecGorYo.DB) ya da sürekli (SurGorYo.DB) görev yolluğu: kişinin ayın satırları\n"
    "DOSYA'daki satırlarla değiştirilir, hesaplanır ve bildirim hazırlanır.\n"
    "\n"
    "  --satirlar F  JSON dizisi; her satır tablonun sütun adlarıyla yazılır, ör.\n"
    "                [{\"Tarih\": \"02.03.2026\", \"NeredenNereye\": \"Ankara - İzmir\",\n"
    "                  \"Gun\": \"2\", \"Cesidi\": \"Otobüs\", \"YolGideri\": 850}]\n"
    "                Hesaplanan sütunlar (GunUcretTutari, SabitUnsur, MesafeTutari,\n"
    "                ToplamGider) yeniden hesaplanır. Gün tam sayı ya da \"pay/payda\".\n"
    "                Sürekli görevde AkrabaDerecesi verilmeyen satır ekrandaki gibi\n"
    "                Kendisi (kişinin adıyla), Eşi, sonra Kızı olur.\n"
    "  --gundelik T  gündelik (verilmezse satırlarda yazılı ya da kayıtlı olan, o da yoksa\n"
    "                yılın H cetvelindeki)\n"
    "  --pdf F       bildirim (yatay A4)\n"
    "  --json F      satırlar, genel toplamlar, ay toplamı, damga vergisi, ödeme emri satırları\n"
    "  --odeme-emri  ödeme emri satırlarını (NakitBil.DB 400..499) yazar; belge için:\n"
    "                qxbordro-cli odeme-emri --tur yolluk\n"
    "  --odeme-emri-pdf F  satırları yazar ve ödeme emri belgesini yolluk sahibi ilgili\n"
    "                olarak (kurumun satırındaki ilgili değişmez) F'ye yazar;\n"
    "                --odeme-emri-metin F aynı belgeyi metin olarak yazar\n"
    "  --tedavi      geçici: \"Bu Bordro Tedavi Yolluğu için yapılacaktır.\"\n"
    "  --esi-calisiyor  sürekli: \"Eşi Çalışıyor\" (değişken unsur kırkta bir)\n"
    "  --damga-kesilmesin  \"Damga Vergisi Kesilsin\" işaretsiz\n"
    "  --gorev-yeri  geçici: bildirim cümlesinin yeri (verilmezse ilk satırın güzergâhı)\n"
    "  --eski-gorev, --yeni-gorev, --kimin (verilmezse kişinin adı), --avans,\n"
    "  --atama-tarihi  sürekli: bildirimin kutuları";

// Turns one JSON cell into the text that alanYaz takes. Strings pass unchanged, integers go
// through to_string, other numbers use %.10g, and null becomes "". Booleans, arrays and objects
// are refused with the offending value dumped.
std::string metinOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) {
        char b[64];
        // %.10g keeps ten significant digits and drops trailing zeros. So 850.75 becomes "850.75"
        // and 3.0 becomes "3", while 12345678901.5 turns into "1.23456789e+10".
        std::snprintf(b, sizeof b, "%.10g", v.get<double>());
        return b;
    }
    if (v.is_null()) return "";
    throw qx::Hata("Satır değeri metin ya da sayı olmalı: " + v.dump());
}

// Reads the whole file and requires a JSON array of objects, turning each object into one
// YollukSatiri by column name. PerKodu, Ay and Yil are only checked against the command's values
// and are never stored into the row. Any error is rethrown with the file name and the 1-based row
// number in front.
std::vector<qx::YollukSatiri> satirlariOku(qx::YollukTuru tur, const std::string& dosya,
                                           int64_t perKodu, int ay, int yil,
                                           const std::string& adSoyad) {
    std::ifstream f(dosya, std::ios::binary);
    if (!f) throw qx::Hata("Satır dosyası açılamadı: \"" + dosya + "\"");
    // The file is read in binary mode, so its bytes reach the JSON parser unchanged.
    const std::string metin((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    json j;
    try {
        j = json::parse(metin);
    } catch (const json::parse_error& e) {
        throw qx::Hata("\"" + dosya + "\" geçerli bir JSON belgesi değil: " + e.what());
    }
    if (!j.is_array()) throw qx::Hata("\"" + dosya + "\" bir satır dizisi olmalı.");
    std::vector<qx::YollukSatiri> v;
    // This is the 1-based position used in every error message, counted before the object check so
    // that a non-object is also reported by its position.
    int no = 0;
    for (const json& r : j) {
        ++no;
        if (!r.is_object())
            throw qx::Hata("\"" + dosya + "\", " + std::to_string(no) + ". satır bir nesne olmalı.");
        // A relation not given is the one the screen gives a new row: the civil servant
        // (with the name) first, then "Eşi", then "Kızı".
        qx::YollukSatiri s;
        // The default relation and name are set before the row's own keys are applied, so an
        // AkrabaDerecesi or Adisoyadi given in the file overwrites them. v holds only the rows
        // read so far, so the default depends on the row's position in the file.
        if (tur == qx::YollukTuru::Surekli) {
            const qx::YollukSatiri y = qx::yeniYollukSatiri(tur, v, adSoyad);
            s.AkrabaDerecesi = y.AkrabaDerecesi;
            s.Adisoyadi = y.Adisoyadi;
        }
        for (const auto& [ad, deger] : r.items()) {
            const std::string m = metinOf(deger);
            try {
                // The person and the period are the command's; a row of another is refused.
                if (ad == "PerKodu" || ad == "Ay" || ad == "Yil") {
                    // The comparison is on text. Ay given as 3 or as 3.0 both become "3" and pass,
                    // but the string "03" does not equal "3" and is refused.
                    const long long bek = ad == "PerKodu" ? perKodu : (ad == "Ay" ? ay : yil);
                    if (m != std::to_string(bek))
                        throw qx::Hata(ad + " komutun değeri olmalı (" + std::to_string(bek) +
                                       "): \"" + m + "\"");
                    continue;
                }
                // Every other key goes to alanYaz. Any qx::Hata it throws, for example for an
                // unknown column or a bad value, is caught below and given the row prefix.
                qx::alanYaz(tur, s, ad, m);
            } catch (const qx::Hata& e) {
                throw qx::Hata("\"" + dosya + "\", " + std::to_string(no) + ". satır: " + e.what());
            }
        }
        v.push_back(std::move(s));
    }
    return v;
}

// Builds the JSON object for one stored row. The text columns depend on the kind and come from
// alanMetni, while the amounts are written as numbers. Only the permanent kind adds SabitUnsur,
// Mesafe and MesafeTutari, matching the printed totals.
json satirJson(qx::YollukTuru tur, const qx::YollukSatiri& s) {
    json j = json::object();
    const bool g = tur == qx::YollukTuru::Gecici;
    for (const char* a : g ? std::vector<const char*>{"Tarih", "NeredenNereye", "GidisSaati",
                                                      "DonusSaati", "Gun", "Cesidi", "Cinsi"}
                           : std::vector<const char*>{"NeredenNereye", "Adisoyadi",
                                                      "AkrabaDerecesi", "Gun", "Cesidi", "Cinsi"})
        j[a] = qx::alanMetni(s, a);
    j["GunlukUcreti"] = s.GunlukUcreti;
    j["GunUcretTutari"] = s.GunUcretTutari;
    j["YolGideri"] = s.YolGideri;
    if (!g) {
        j["SabitUnsur"] = s.SabitUnsur;
        j["Mesafe"] = s.Mesafe;
        j["MesafeTutari"] = s.MesafeTutari;
    }
    j["DovizKuru"] = s.DovizKuru;
    j["ToplamGider"] = s.ToplamGider;
    return j;
}

// The order is: all options and then bitir, checks on kind, options and period, the daily-rate
// text, and the output paths. Only then are the institution opened, the rows read, the daily rate
// chosen, the rows computed and saved, and the month reread. The statement and the optional
// outputs are built from that reread month.
int calistir(qxcli::Argumanlar& a) {
    const std::string turMetni = a.gerekli("--tur");
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const int perKodu = a.tamsayi("--kisi");
    const std::string satirDosyasi = a.gerekli("--satirlar");
    const auto gundelikMetni = a.secenek("--gundelik");
    const auto pdf = a.secenek("--pdf");
    const auto jsonDosyasi = a.secenek("--json");
    const auto odemeEmriPdf = a.secenek("--odeme-emri-pdf");
    const auto odemeEmriMetin = a.secenek("--odeme-emri-metin");
    // Asking for the payment-order document as PDF or text implies writing the payment-order lines
    // too. The document is prepared only after those lines have been written.
    const bool odemeEmriBelgesi = odemeEmriPdf || odemeEmriMetin;
    const bool odemeEmri = a.bayrak("--odeme-emri") || odemeEmriBelgesi;
    const bool tedavi = a.bayrak("--tedavi");
    const bool esiCalisiyor = a.bayrak("--esi-calisiyor");
    // The flag is inverted, so stamp duty is cut unless --damga-kesilmesin is given.
    const bool damgaKesilsin = !a.bayrak("--damga-kesilmesin");
    const auto gorevYeri = a.secenek("--gorev-yeri");
    const auto eskiGorev = a.secenek("--eski-gorev");
    const auto yeniGorev = a.secenek("--yeni-gorev");
    const auto kimin = a.secenek("--kimin");
    const auto avans = a.secenek("--avans");
    const auto atamaTarihi = a.secenek("--atama-tarihi");
    a.bitir();

    qx::YollukTuru tur;
    if (turMetni == "gecici")
        tur = qx::YollukTuru::Gecici;
    else if (turMetni == "surekli")
        tur = qx::YollukTuru::Surekli;
    else
        throw qx::Hata("--tur gecici ya da surekli olmalı: \"" + turMetni + "\"");
    const bool gecici = tur == qx::YollukTuru::Gecici;
    // An option of the other travel kind is refused rather than ignored, so a mistyped --tur
    // cannot silently drop it.
    if (!gecici && (tedavi || gorevYeri))
        throw qx::Hata("--tedavi ve --gorev-yeri yalnız geçici görev yolluğunda verilir.");
    if (gecici && (esiCalisiyor || eskiGorev || yeniGorev || kimin || avans || atamaTarihi))
        throw qx::Hata("--esi-calisiyor, --eski-gorev, --yeni-gorev, --kimin, --avans ve "
                       "--atama-tarihi yalnız sürekli görev yolluğunda verilir.");
    qxcli::donemDenetle(ay, yil);
    std::optional<double> girilen;
    if (gundelikMetni) {
        girilen = qx::yollukTutarOku("--gundelik", *gundelikMetni);
        // The limit is inclusive: 1000000 is accepted and 1000000.01 is refused.
        if (*girilen > 1000 * 1000) throw qx::Hata("--gundelik çok büyük: " + *gundelikMetni);
    }
    // Both output destinations are checked here, before any table is changed.
    qxcli::ciktiDenetle(pdf, std::nullopt);
    qxcli::ciktiDenetle(odemeEmriPdf, odemeEmriMetin);

    qxcli::AcikKurum k = qxcli::kurumAc(kok, kurum);
    qx::Depo& veri = *k.veri;
    const qx::YollukKisisi kisi = qx::yollukKisisiOku(veri, yil, perKodu);
    // The person is read first because the permanent kind's default "Kendisi" row needs their
    // name. A bad row file is reported before any table is touched.
    std::vector<qx::YollukSatiri> satirlar = satirlariOku(tur, satirDosyasi, perKodu, ay, yil, kisi.adSoyad());
    // The table is prepared before the stored rows are read and before the new rows are saved into
    // it.
    qx::yollukTablosunuHazirla(veri, tur);
    const auto kayitli = qx::yollukSatirlariniOku(veri, tur, perKodu, ay, yil);
    std::vector<qx::YollukSatiri> yazilan = satirlar;  // rates typed into the rows count too
    // The file's rows come first, followed by the rows already stored for the month, and this
    // combined list is what yollukGundeligi sees alongside --gundelik.
    yazilan.insert(yazilan.end(), kayitli.begin(), kayitli.end());
    const qx::YollukGundeligi g = qx::yollukGundeligi(yil, kisi, girilen, yazilan);
    // With no amount found, the error names the band that was looked up and points to --gundelik.
    if (!g.tutar)
        throw qx::Hata(kisi.adSoyad() + " için " + std::to_string(yil) + " gündeliği (" + g.bant +
                       ") tabloda yok; --gundelik ile verin.");
    // The rows are computed with the chosen daily rate and the spouse flag before saving, so the
    // computed columns in the file are replaced, as the help states.
    qx::yollukSatirlariniHesapla(tur, satirlar, *g.tutar, esiCalisiyor);
    qx::yollukSatirlariniKaydet(veri, tur, perKodu, ay, yil, satirlar);
    // The month total is what the table holds for the person now.
    const auto ayinSatirlari = qx::yollukSatirlariniOku(veri, tur, perKodu, ay, yil);
    // ayToplami is the month's total from the table as reread after saving, not the total of the
    // file's rows alone.
    const double ayToplami = qx::yollukToplamlari(ayinSatirlari).ToplamGider;

    const qx::YollukKurumu kr = qx::yollukKurumuOku(*k.bordro, k.kurumAdi);
    qx::YollukBildirimi b;
    b.tur = tur;
    b.ay = ay;
    b.yil = yil;
    b.adSoyad = kisi.adSoyad();
    b.unvan = kisi.Gorevi;
    b.kadro = kisi.kadro();
    b.daireAdi = kr.DaireAdi;
    b.gundelik = *g.tutar;
    b.yetkiliAdi = kr.PerBirYet;
    b.yetkiliUnvani = kr.PerBirYetGor;
    // --gorev-yeri takes priority over the first row's route. With an empty row file and no
    // option, the field is left unset.
    if (gorevYeri)
        b.gorevYeri = *gorevYeri;
    else if (!satirlar.empty())
        b.gorevYeri = satirlar.front().NeredenNereye;
    // When --kimin is missing the traveller's own name is used. The other permanent-duty boxes
    // default to empty text.
    b.kimin = kimin.value_or(b.adSoyad);
    b.eskiGorev = eskiGorev.value_or("");
    b.yeniGorev = yeniGorev.value_or("");
    b.avans = avans.value_or("");
    b.atamaTarihi = atamaTarihi.value_or("");
    b.tedavi = tedavi;
    b.esiCalisiyor = esiCalisiyor;
    b.damgaKesilsin = damgaKesilsin;
    // The statement lists the stored rows of the month, so it shows exactly what the table now
    // holds.
    b.satirlar = ayinSatirlari;
    // The summary is built from the same stored rows. Its nakit list holds the payment-order
    // lines, and its damga value depends on VerIadDamVer, the stamp-duty flag and the treatment
    // flag.
    const qx::YollukOzeti oz =
        qx::yollukOzeti(tur, ayinSatirlari, k.p.VerIadDamVer, damgaKesilsin, tedavi);
    // The PDF is written before any payment-order lines, so a failure here leaves the NakitBil
    // lines unchanged.
    if (pdf) qxcli::belgeYaz(qx::yollukBildirimiHazirla(b, k.p.ParaFormati), pdf, std::nullopt);
    if (odemeEmri) {
        // The lines are written only when asked for, either directly or through a document option.
        // The JSON output reports them in either case.
        qx::yollukNakitSatirlariniYaz(veri, oz.nakit);
    }
    if (odemeEmriBelgesi) {
        // As the screen's "Ödeme Emri Belgesi": the explanation of the kind, the traveller as
        // the document's payee.
        qx::odemeEmriAlaniYaz(*k.bordro, k.kurumAdi, "Aciklama",
                              qx::yollukOdemeEmriAciklamasi(tur));
        qx::OdemeEmriSecenekleri s;
        s.tur = 5;
        // The document is dated the first day of the payroll month, not today.
        s.bugun = qx::Tarih{yil, ay, 1};
        s.ilgili = qx::OdemeEmriIlgilisi{b.adSoyad, kisi.TcKimNo, kisi.IBanNO};
        const qx::OdemeEmriSonucu o =
            qx::OdemeEmriBelgesiHazirla(*k.bordro, veri, k.kurumAdi, s);
        // An imbalance between debit and credit is only a warning on stderr, and the document is
        // still written.
        const std::string denge = qx::dengeUyarisi(o.borcToplami, o.alacakToplami);
        if (!denge.empty()) std::fprintf(stderr, "Uyarı: %s\n", denge.c_str());
        qxcli::belgeYaz(o.belge, odemeEmriPdf, odemeEmriMetin);
    }

    const auto para = [](double x) { return qx::SayiBicimle("#,##0.00", x); };
    std::printf("%s\n", qx::yollukBaslik(tur));
    std::printf("  Kişi                %d %s\n", perKodu, b.adSoyad.c_str());
    // The daily rate is shown with its source, followed by ", " and the band only when a band is
    // known.
    std::printf("  Gündelik            %s (%s%s%s)\n", para(*g.tutar).c_str(), g.nereden.c_str(),
                g.bant.empty() ? "" : ", ", g.bant.c_str());
    std::printf("  Satır               %zu\n", ayinSatirlari.size());
    std::printf("  Gündelik tutarı     %s\n", para(oz.toplam.GunUcretTutari).c_str());
    std::printf("  Yol gideri          %s\n", para(oz.toplam.YolGideri).c_str());
    if (tur == qx::YollukTuru::Surekli) {
        std::printf("  Sabit unsur         %s\n", para(oz.toplam.SabitUnsur).c_str());
        std::printf("  Değişken unsur      %s\n", para(oz.toplam.MesafeTutari).c_str());
    }
    std::printf("  Toplam              %s\n", para(oz.toplam.ToplamGider).c_str());
    std::printf("  Damga vergisi       %s\n", para(oz.damga).c_str());
    // The closing sentence is built from the statement and the month total of the stored rows.
    std::printf("  %s\n", qx::yollukCumlesi(b, ayToplami).c_str());
    if (odemeEmri) std::printf("  Ödeme emri satırları (400..499) yazıldı.\n");
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (odemeEmriPdf) std::printf("  Ödeme emri belgesi  %s\n", odemeEmriPdf->c_str());
    if (odemeEmriMetin) std::printf("  Ödeme emri metni    %s\n", odemeEmriMetin->c_str());

    // The JSON file is written last, after the tables, the PDF and the payment-order lines. Its
    // four gundelik keys record how the daily rate was chosen.
    if (jsonDosyasi) {
        json j{{"tur", turMetni}, {"ay", ay}, {"yil", yil}, {"kisi", perKodu},
               {"adSoyad", b.adSoyad}, {"gundelik", *g.tutar}, {"gundelikKaynagi", g.nereden},
               {"gundelikBandi", g.bant}, {"gundelikAdresi", g.kaynak}};
        json sj = json::array();
        for (const auto& s : ayinSatirlari) sj.push_back(satirJson(tur, s));
        j["satirlar"] = sj;
        json t{{"GunUcretTutari", oz.toplam.GunUcretTutari}, {"YolGideri", oz.toplam.YolGideri},
               {"ToplamGider", oz.toplam.ToplamGider}};
        if (tur == qx::YollukTuru::Surekli) {
            t["SabitUnsur"] = oz.toplam.SabitUnsur;
            t["MesafeTutari"] = oz.toplam.MesafeTutari;
        }
        j["genelToplam"] = t;
        j["ayToplami"] = ayToplami;
        j["cumle"] = qx::yollukCumlesi(b, ayToplami);
        j["damgaVergisi"] = oz.damga;
        json nj = json::array();
        for (const auto& n : oz.nakit)
            nj.push_back({{"NakitNo", n.no}, {"metin", n.metin}, {"kod", n.kod},
                          {"Borc", n.borc}, {"Alacak", n.alacak}});
        j["odemeEmriSatirlari"] = nj;
        j["odemeEmriYazildi"] = odemeEmri;
        // A failed stream is detected only after the dump, so by the time this error is raised all
        // earlier writes have already happened.
        std::ofstream o(*jsonDosyasi, std::ios::binary);
        o << j.dump(2) << "\n";
        if (!o) throw qx::Hata("JSON dosyası yazılamadı: " + *jsonDosyasi);
        std::printf("  JSON                %s\n", jsonDosyasi->c_str());
    }
    return 0;
}

// Registers "yolluk" with its description, help text and handler.
const qxcli::KomutKaydi kayit({"yolluk",
                               "Geçici / sürekli görev yolluğu: satırlar, hesap, bildirim, ödeme "
                               "emri satırları",
                               kYardim, calistir});

}  // namespace
