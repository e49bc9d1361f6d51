/*
 * Builds the shell state that the screens and the command line share, and switches it between
 * institutions. The constructor runs the start-up in order: folders, upgrade of the shared tables,
 * password storage, the institution list, the current institution's store, then its parameters,
 * which need the folder chosen first. veri() returns the institution's own store when one is open
 * and the base store otherwise, so veriyiAc must run after every change of kurumKlasoru_.
 * Switching institutions enters the open period again through donemeGir, and restores the previous
 * folder and parameters when any step throws.
 */
#include "shell/Kabuk.h"

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "settings/ParametreYukle.h"
#include "shell/DonemDenetimi.h"
#include "shell/Sifre.h"
#include "shell/Yukseltme.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace fs = std::filesystem;

namespace qx {

namespace {

// This trims only the right side, because fixed-width columns pad with trailing blanks and tabs.
std::string sagKirp(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

bool rakamMi(char c) { return c >= '0' && c <= '9'; }

// "Per" + four digits + ".DB", any letter case.
bool personelYilDosyasiMi(const std::string& ad) {
    // "Per2027.DB" has ten characters; the template "PerBil.DB" has nine and fails here.
    if (ad.size() != 10) return false;
    return adEsitMi(ad.substr(0, 3), "per") && rakamMi(ad[3]) && rakamMi(ad[4]) && rakamMi(ad[5]) &&
           rakamMi(ad[6]) && adEsitMi(ad.substr(7), ".db");
}

}  // namespace

bool personelTablosuVarMi(const fs::path& klasor) {
    std::error_code ec;
    // The error_code forms make a missing or unreadable folder end the loop and yield false
    // instead of throwing.
    for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec))
        if (personelYilDosyasiMi(it->path().filename().string()) && it->is_regular_file(ec))
            return true;
    return false;
}

KurumAramasi KurumlariBul(Depo& bordro, const Klasorler& klasorler) {
    KurumAramasi a;
    if (!bordro.varMi("BnSnEdOn.DB")) return a;
    Imlec c(bordro, "BnSnEdOn.DB");
    // Every row read is counted, skipped ones included, so the message names the row's place in
    // the table.
    std::size_t sira = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        ++sira;
        Kurum k;
        try {
            k.KlasorAdi = sagKirp(c.metin("KlasorAdi"));
            k.DaireAdi = sagKirp(c.metin("DaireAdi"));
            kurumKlasorAdiDenetle(k.KlasorAdi);
            // A folder without a personnel year table is skipped silently. A row that fails to
            // read, or whose folder name kurumKlasorAdiDenetle rejects, gets a message instead.
            if (!personelTablosuVarMi(klasorler.kurumKlasoru(k.KlasorAdi))) continue;
        } catch (const std::exception& e) {
            a.uyarilar.push_back("Kurumlar tablosunun " + std::to_string(sira) +
                                 ". kaydı okunamadı, kurum listesine alınmadı: " + e.what());
            continue;
        }
        // The limit counts only accepted institutions, so once 31 are kept every later valid row
        // is reported and left out.
        if (a.kurumlar.size() >= kEnFazlaKurum) {
            a.uyarilar.push_back("En çok " + std::to_string(kEnFazlaKurum) +
                                 " kurumla çalışılabilir; \"" + k.DaireAdi + "\" (klasör \"" +
                                 k.KlasorAdi + "\") kurum listesine alınmadı.");
            continue;
        }
        a.kurumlar.push_back(std::move(k));
    }
    return a;
}

Kabuk::Kabuk(Klasorler klasorler, const Tarih& bugun) : klasorler_(std::move(klasorler)) {
    // 1. Folders and the installation number.
    programKlasoru_ = klasorler_.programKlasoru();
    bordroKlasoru_ = klasorler_.bordroKlasoru();
    if (!fs::is_directory(bordroKlasoru_))
        throw Hata("Bordro veri klasörü bulunamadı: " + bordroKlasoru_.string() +
                   "\nProgramın kurulumunu ya da QXBORDRO_KOK ortam değişkenini denetleyiniz.");
    kurulumNo_ = DiskSeriNo('C');

    // 3.
    SifreDogru = false;
    IlkAcilis = true;

    // 4. The shared tables of the base data folder.
    bordro_ = std::make_unique<Depo>(bordroKlasoru_);
    TemelTablolariYukselt(*bordro_);
    try {
        // A failure here does not stop start-up; the clerk gets a warning and the program goes on.
        SifreyiGuvenliSakla(*bordro_);
    } catch (const std::exception& e) {
        // The old comparison still works; the clerk is told the password is not protected.
        uyarilar_.push_back(std::string("Program şifresi güvenli biçimde saklanamadı; şifre "
                                        "tabloda açık olarak duruyor.\n") +
                            e.what());
    }

    // 5-6. Institutions; the first one is current.
    KurumAramasi a = KurumlariBul(*bordro_, klasorler_);
    kurumlar_ = std::move(a.kurumlar);
    uyarilar_.insert(uyarilar_.end(), a.uyarilar.begin(), a.uyarilar.end());
    // With no institution the folder name is empty, so veriyiAc opens no separate store and veri()
    // works on the base store.
    kurumKlasoru_ = kurumlar_.empty() ? std::string() : kurumlar_.front().KlasorAdi;
    veriyiAc();

    // 7. Parameters.
    p_ = parametreleriYukle(*bordro_, kurumKlasoru_);

    // 8. Today's period.
    onSeciliAy_ = bugun.ay;
    onSeciliYil_ = bugun.yil;
}

Kabuk::~Kabuk() = default;

void Kabuk::veriyiAc() {
    veriKlasoru_ = klasorler_.kurumKlasoru(kurumKlasoru_);
    // The store is reset before any check. A missing folder therefore throws with no stale store
    // left, and veri() falls back to the base store.
    veriAyri_.reset();
    if (kurumKlasoru_.empty()) return;
    if (!fs::is_directory(veriKlasoru_))
        throw Hata("Kurum klasörü bulunamadı: " + veriKlasoru_.string());
    veriAyri_ = std::make_unique<Depo>(veriKlasoru_);
}

bool Kabuk::sifreDene(std::string_view girilen) {
    // A wrong attempt never clears SifreDogru once it has been set.
    if (SifreDogruMu(*bordro_, girilen)) SifreDogru = true;
    return SifreDogru;
}

namespace {

DonemSirasi donemSirasi(Depo& veri, const Donem& d) {
    return donemSirasiniDenetle(tutulanDonem(veri, d.SeciliAy, d.SeciliYil), d.SeciliAy,
                                d.SeciliYil);
}

}  // namespace

DonemSirasi Kabuk::kurumDonemSirasi(std::size_t k) {
    if (k >= kurumlar_.size()) throw Hata("Seçilen kurum listede yok.");
    if (!donem_) return {};
    // The current institution is checked through its open store. Any other one gets a temporary
    // store for the check, which is closed on return.
    if (kurumlar_[k].KlasorAdi == kurumKlasoru_) return donemSirasi(veri(), *donem_);
    Depo d(klasorler_.kurumKlasoru(kurumlar_[k].KlasorAdi));
    return donemSirasi(d, *donem_);
}

std::vector<std::string> Kabuk::kurumSec(std::size_t k, bool zorla) {
    if (k >= kurumlar_.size()) throw Hata("Seçilen kurum listede yok.");
    return kurumKlasorunuSec(kurumlar_[k].KlasorAdi, zorla);
}

std::vector<std::string> Kabuk::kurumKlasorunuSec(const std::string& klasorAdi, bool zorla) {
    std::vector<std::string> uyarilar;
    kurumKlasorAdiDenetle(klasorAdi);
    // The folder name and the parameters are saved so that the catch below can put the previous
    // institution back.
    const std::string eski = kurumKlasoru_;
    const Parametreler eskiP = p_;
    kurumKlasoru_ = klasorAdi;
    try {
        veriyiAc();
        BnSnEdOnBilOku(*bordro_, kurumKlasoru_, p_);
        // The open period is entered again there; an institution that cannot enter it
        // (no personnel table for the year, a failed pass) is not made current, so the
        // screens never work on a period its rows were not carried into.
        if (donem_) {
            const Donem d = *donem_;
            const DonemSirasi sira = donemSirasi(veri(), d);
            // This check runs before donemeGir, so nothing is carried in the new institution until
            // the clerk agrees; zorla skips only this check.
            if (!zorla && sira.durum != DonemSirasi::Durum::Uygun)
                throw Hata(sira.mesaj + "\nKurum değiştirilmedi. Bu kurumla çalışmak için önce " +
                           uygunDonemAdi(sira) + " dönemini seçiniz.");
            DonemGirisi g = donemeGir(d.SeciliAy, d.YilMetni);
            // donemeGir sets donem_ only when the table exists, so donem_ still holds the old
            // period here and the throw restores the old institution.
            if (!g.tabloVar)
                throw Hata("Seçilen kurumda " + d.YilMetni + " yılının personel tablosu (" +
                           d.PerTabloAdi + ") yok; kurum değiştirilmedi.");
            uyarilar = std::move(g.uyarilar);
        }
    } catch (...) {
        // veriyiAc runs again so that veri() points at the previous institution's store before the
        // error propagates.
        kurumKlasoru_ = eski;
        p_ = eskiP;
        veriyiAc();
        throw;
    }
    return uyarilar;
}

void Kabuk::kurumlariYenile() {
    KurumAramasi a = KurumlariBul(*bordro_, klasorler_);
    kurumlar_ = std::move(a.kurumlar);
    // New warnings are added after those gathered so far. kurumKlasoru_ is left as it was, even if
    // its row is gone.
    uyarilar_.insert(uyarilar_.end(), a.uyarilar.begin(), a.uyarilar.end());
}

DonemGirisi Kabuk::donemeGir(int ay, const std::string& yilMetni, const DevirKancasi& kanca) {
    DonemGirisi g = DonemeGir(klasorler_, *bordro_, veri(), kurumKlasoru_, p_, ay, yilMetni, kanca);
    // An entry without the year's table leaves the previous period open.
    if (g.tabloVar) donem_ = g.donem;
    return g;
}

}  // namespace qx
