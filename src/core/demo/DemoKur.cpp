/*
 * Builds a complete demo data root in one step. demoKur checks the target, makes a hidden
 * temporary folder beside it, lets kur fill that folder and then renames it into place; if
 * anything throws, it deletes the temporary folder. kur lays out the cash program's folder, the
 * shared payroll tables, the institution templates, the two ini files and the version text. It
 * then makes the DEMO and HASTANE institutions by copying the templates and filling them through
 * the demo:: writers. Every file made is appended to the summary's olusanlar as a path with its
 * row count, in the order it was made.
 */
#include "demo/DemoKur.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <system_error>

#include "demo/DemoIc.h"
#include "foundation/Hata.h"
#include "store/Depo.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// Formats one summary line: kayit("Bordro/X.DB", 3) gives "Bordro/X.DB (3 kayıt)".
std::string kayit(const std::string& yol, int sayi) {
    return yol + " (" + std::to_string(sayi) + " kayıt)";
}

void metinYaz(const fs::path& yol, const std::string& metin) {
    // Binary mode writes the "\r\n" endings exactly as given, and truncation leaves nothing of an
    // older file behind.
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    f << metin;
    f.close();
    // The stream is checked after close, so a failed open, write or flush all end in a Hata naming
    // the path.
    if (!f) throw Hata("Dosya yazılamadı: " + yol.string());
}

// Everything below `kok` (which is a fresh, empty folder).
void kur(const fs::path& kok, int ekKisiSayisi, DemoOzeti& oz) {
    // Klasorler gives the layout below kok; the program, payroll, cash and DEMO folders are
    // created before any table is written into them.
    Klasorler k(kok);
    k.programKlasoruOlustur();
    const fs::path bordro = k.bordroKlasoruOlustur();
    const fs::path nakitKlasoru = k.nakitKlasoruOlustur();
    const fs::path kurum = k.kurumKlasoruOlustur(kDemoKurumKlasoru);
    // Relative names for the summary lines: the program folder, "/", the payroll folder and a
    // trailing "/", then the DEMO folder below that.
    const std::string bordroAdi = std::string(kProgramKlasorAdi) + "/" + kBordroKlasorAdi + "/";
    const std::string kurumAdi = bordroAdi + kDemoKurumKlasoru + "/";
    oz.olusanlar.push_back(std::string(kProgramKlasorAdi) + "/" + kNakitKlasorAdi + "/");
    {
        // The cash voucher program's own tables and vouchers.
        Depo nakit(nakitKlasoru);
        // fis is the voucher count the writer reports; the summary shows it against NakitTur.DB.
        const int fis = demo::nakitFisleriniYaz(nakit);
        nakit.hepsiniKapat();
        oz.olusanlar.push_back(kayit(std::string(kProgramKlasorAdi) + "/" + kNakitKlasorAdi +
                                         "/NakitTur.DB",
                                     fis));
    }

    {
        Depo temel(bordro);
        for (const auto& [dosya, sayi] : demo::ortakTablolariYaz(temel))
            oz.olusanlar.push_back(kayit(bordroAdi + dosya, sayi));
        demo::hastaneKurumSatiriYaz(temel);
        // The templates a new institution is made from.
        for (const auto& s : KurumSablonlari(kDemoYili)) {
            // Each template is created empty under its source name in the payroll folder; only
            // NakitBil.DB receives rows here, from the cash catalogue writer, so every other
            // template is listed with 0.
            temel.olustur(*s.tanim, s.kaynak);
            int sayi = 0;
            if (s.kaynak == "NakitBil.DB") sayi = demo::nakitKatalogunuYaz(temel, s.kaynak);
            oz.olusanlar.push_back(kayit(bordroAdi + s.kaynak, sayi));
        }
        // hepsiniKapat is called on the payroll store before its template files are copied byte
        // for byte below.
        temel.hepsiniKapat();
    }
    metinYaz(bordro / kAyarlarIniAdi, demo::ayarlarIniMetni());
    oz.olusanlar.push_back(bordroAdi + kAyarlarIniAdi);
    metinYaz(k.programKlasoru() / kSskTavaniIniAdi, demo::sskTavaniIniMetni());
    oz.olusanlar.push_back(std::string(kProgramKlasorAdi) + "/" + kSskTavaniIniAdi);
    // The installed version text, as an installer leaves it: the main screen shows it and
    // the update check compares it with the server's.
    metinYaz(k.programKlasoru() / "Versiyon.Txt", std::string(QX_SURUM) + "\r\n");
    oz.olusanlar.push_back(std::string(kProgramKlasorAdi) + "/Versiyon.Txt");

    // The demo institution, made as a new institution is: the templates copied byte for
    // byte and emptied where a new institution starts empty (the voucher lines stay).
    for (const auto& s : KurumSablonlari(kDemoYili))
        fs::copy_file(bordro / s.kaynak, kurum / s.hedef);
    Depo d(kurum);
    for (const auto& s : KurumSablonlari(kDemoYili))
        if (s.bosaltilir) d.bosalt(s.hedef);
    // These two tables are not among the templates, so they are created here before the writers
    // fill them.
    d.olustur(MuKatPayTablosu());
    d.olustur(SurGorYoTablosu());
    // Row counts by file name from both writers; if both report the same file, the
    // yollukVerisiniYaz count wins because it runs second.
    std::map<std::string, int> sayilar;
    for (const auto& [dosya, sayi] : demo::kurumVerisiniYaz(d, ekKisiSayisi)) sayilar[dosya] = sayi;
    for (const auto& [dosya, sayi] : demo::yollukVerisiniYaz(d)) sayilar[dosya] = sayi;
    // operator[] yields 0 when the writers did not report the personnel file.
    oz.kisiSayisi = sayilar[PersonelDosyaAdi(kDemoYili)];
    for (const auto& s : KurumSablonlari(kDemoYili)) {
        // count() is tested first so that a template no writer touched shows 0 without being added
        // to the map.
        int sayi = sayilar.count(s.hedef) ? sayilar[s.hedef] : 0;
        // NakitBil.DB is counted in the table itself rather than taken from the writers' reports,
        // so rows kept from the copied template are included.
        if (s.hedef == "NakitBil.DB")
            sayi = static_cast<int>(
                d.sorgu("SELECT COUNT(*) FROM \"NakitBil.DB\"").satirlar[0][0].tamsayi());
        oz.olusanlar.push_back(kayit(kurumAdi + s.hedef, sayi));
    }
    oz.olusanlar.push_back(kayit(kurumAdi + "MuKatPay.DB", sayilar["MuKatPay.DB"]));
    oz.olusanlar.push_back(kayit(kurumAdi + "SurGorYo.DB", sayilar["SurGorYo.DB"]));
    d.hepsiniKapat();

    // The demo hospital, made the same way.
    const fs::path hastane = k.kurumKlasoruOlustur(kDemoHastaneKlasoru);
    for (const auto& s : KurumSablonlari(kDemoYili)) fs::copy_file(bordro / s.kaynak, hastane / s.hedef);
    Depo h(hastane);
    for (const auto& s : KurumSablonlari(kDemoYili))
        if (s.bosaltilir) h.bosalt(s.hedef);
    // Unlike DEMO, the hospital's summary lists only the files its writer reports, not every
    // template.
    for (const auto& [dosya, sayi] : demo::hastaneVerisiniYaz(h))
        oz.olusanlar.push_back(kayit(bordroAdi + kDemoHastaneKlasoru + "/" + dosya, sayi));
    h.hepsiniKapat();
}

}  // namespace

DemoOzeti demoKur(const fs::path& hedef, int ekKisiSayisi) {
    // Both inputs are checked before anything on disk is touched.
    if (ekKisiSayisi < 0) throw Hata("Ek kişi sayısı eksi olamaz.");
    if (hedef.empty()) throw Hata("Veri klasörü belirtilmedi.");
    std::error_code ec;
    // The target is made absolute and normalised, so "data/./demo" under /home/u becomes
    // /home/u/data/demo and the parent and name used below are real ones.
    const fs::path kok = fs::absolute(hedef, ec).lexically_normal();
    if (ec) throw Hata("Veri klasörü çözülemedi: " + hedef.string());
    // An existing target is accepted only if it is an empty directory; a file or a non-empty
    // folder is refused before anything is written.
    if (fs::exists(kok, ec)) {
        if (!fs::is_directory(kok, ec))
            throw Hata("Demo veri klasörü kurulamadı: " + kok.string() +
                       "\rBu adda bir dosya var; boş ya da yeni bir klasör seçiniz.");
        if (!fs::is_empty(kok, ec))
            throw Hata("Demo veri klasörü kurulamadı: " + kok.string() +
                       " boş değil.\rVar olan verilere dokunulmadı; boş ya da yeni bir klasör "
                       "seçiniz.");
    }
    fs::path ust = kok.parent_path();
    // A path whose last element is empty, such as a filesystem root, is refused here.
    if (ust.empty() || kok.filename().empty())
        throw Hata("Demo veri klasörü kurulamadı: " + kok.string() + " bir klasör adı değil.");
    // The error code is not tested directly; the is_directory test decides, and the message adds
    // ec's text when it is set.
    fs::create_directories(ust, ec);
    if (!fs::is_directory(ust))
        throw Hata("Klasör oluşturulamadı: " + ust.string() +
                   (ec ? " (" + ec.message() + ")" : ""));

    // Built beside the target and moved into place at the end: all or nothing.
    const fs::path gecici =
        ust / ("." + kok.filename().string() + ".kuruluyor-" + std::to_string(::getpid()));
    // Clears anything left under the same name by an earlier run with this process id; ec then
    // reflects only create_directory's result.
    fs::remove_all(gecici, ec);
    fs::create_directory(gecici, ec);
    if (ec)
        throw Hata("Geçici klasör oluşturulamadı: " + gecici.string() + " (" + ec.message() + ")");

    DemoOzeti oz;
    try {
        kur(gecici, ekKisiSayisi, oz);
        fs::rename(gecici, kok);  // replaces an empty target; refuses a non-empty one
    } catch (const std::exception& e) {
        // The temporary folder is removed on any failure, including a failed rename, so no partial
        // root remains.
        fs::remove_all(gecici, ec);
        // A Hata passes through unchanged; any other exception, such as a filesystem_error from
        // copy_file, is wrapped in a Hata naming the target.
        if (dynamic_cast<const Hata*>(&e)) throw;
        throw Hata("Demo veri klasörü kurulamadı: " + kok.string() + "\n" + e.what());
    }
    // The summary's paths are filled only after the rename succeeded and are built from kok, not
    // from the temporary folder.
    oz.kok = kok;
    Klasorler k(kok);
    oz.bordroKlasoru = k.bordroKlasoru();
    oz.kurumKlasoru = k.kurumKlasoru(kDemoKurumKlasoru);
    return oz;
}

}  // namespace qx
