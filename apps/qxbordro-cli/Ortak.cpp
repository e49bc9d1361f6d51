/*
 * Shared steps of the command-line tool: finding the data root, opening the base data folder with
 * its password check, picking and opening the institution folder, and checking period and output
 * options before any work starts. kurumAc chains anaVeriAc, kurumAdiBul, the parameter load and
 * kurumKlasoruAc, so each later step reads from the Depo that an earlier one opened. belgeYaz
 * writes a finished report as text and, in builds with the Qt renderer, as PDF, after preparing
 * the environment Qt needs on a terminal with no display.
 */
#include "Ortak.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "GizliGirdi.h"
#include "Komutlar.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "shell/Sifre.h"
#include "foundation/TamYazma.h"
#include "settings/ParametreYukle.h"
#include "store/Imlec.h"

#ifdef QX_RAPOR_VAR
#include <QGuiApplication>

#include "report/qt/RaporCizici.h"
#endif

namespace qxcli {

std::string kokBul(const std::optional<std::string>& kok) {
    // An empty --kok value still counts as given, since only the optional's presence is tested.
    return kok ? *kok : qx::varsayilanKok().string();
}

std::string kokBul(Argumanlar& a) { return kokBul(a.secenek("--kok")); }

std::string sifreAl() {
    return gizliMetinAl("QXBORDRO_SIFRE", qx::kSifreIstegi,
                        "Program şifre istiyor: şifreyi QXBORDRO_SIFRE ortam değişkenine yazınız.");
}

void sifreDenetle(qx::Depo& bordro) {
    // Without SabitBil.DB, or with SifreSor off, no password is needed, so sifreAl never prompts
    // in those cases.
    if (!bordro.varMi("SabitBil.DB")) return;
    qx::Imlec c(bordro, "SabitBil.DB");
    if (!c.mantiksal("SifreSor")) return;
    if (!qx::SifreDogruMu(bordro, sifreAl())) throw qx::Hata(qx::kYanlisSifre);
}

std::unique_ptr<qx::Depo> anaVeriAc(const qx::Klasorler& k, const char* yokMesaji) {
    // The folder is checked before the Depo is constructed, so a missing folder gives the caller's
    // message followed by the path.
    if (!std::filesystem::is_directory(k.bordroKlasoru()))
        throw qx::Hata(yokMesaji + k.bordroKlasoru().string());
    auto bordro = std::make_unique<qx::Depo>(k.bordroKlasoru());
    sifreDenetle(*bordro);
    return bordro;
}

std::string kurumAdiBul(qx::Depo& bordro, const std::optional<std::string>& kurum,
                        const char* bosMesaji, bool tabloDenetle) {
    std::string ad;
    if (kurum) {
        ad = *kurum;
    } else {
        // A missing BnSnEdOn.DB gets this message only with tabloDenetle; without it, the cursor
        // is opened with no check.
        if (tabloDenetle && !bordro.varMi("BnSnEdOn.DB"))
            throw qx::Hata("BnSnEdOn.DB tablosu yok; --kurum ile bir kurum klasörü verin.");
        qx::Imlec c(bordro, "BnSnEdOn.DB");
        if (c.bosMu()) throw qx::Hata(bosMesaji);
        ad = c.metin("KlasorAdi");
    }
    // The name check applies both to a --kurum value and to a name read from the table.
    qx::kurumKlasorAdiDenetle(ad);
    return ad;
}

std::unique_ptr<qx::Depo> kurumKlasoruAc(const qx::Klasorler& k, const std::string& kurumAdi) {
    const auto klasor = k.kurumKlasoru(kurumAdi);
    if (!std::filesystem::is_directory(klasor))
        throw qx::Hata("Kurum klasörü bulunamadı: " + klasor.string());
    return std::make_unique<qx::Depo>(klasor);
}

AcikKurum kurumAc(const std::string& kok, const std::optional<std::string>& kurum,
                  const KurumAcma& secenek) {
    // The base Depo, the name and the institution Depo start empty and are filled in order below,
    // because each step needs the result of the one before it.
    AcikKurum r{qx::Klasorler{std::filesystem::path(kok)}, nullptr, {}, {}, nullptr};
    // The password is checked here, before any institution table is read.
    r.bordro = anaVeriAc(r.klasorler);
    r.kurumAdi = kurumAdiBul(*r.bordro, kurum, kKurumYok, secenek.tabloDenetle);
    if (secenek.parametreler) r.p = qx::parametreleriYukle(*r.bordro, r.kurumAdi);
    r.veri = kurumKlasoruAc(r.klasorler, r.kurumAdi);
    return r;
}

void donemDenetle(int ay, int yil) {
    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    if (yil < 1900 || yil > 9999) throw qx::Hata("Yıl dört haneli olmalıdır.");
}

void ciktiDenetle(const std::optional<std::string>& pdf, const std::optional<std::string>& metin,
                  bool biriGerekli) {
#ifndef QX_RAPOR_VAR
    if (pdf)
        throw qx::Hata("Bu derlemede PDF yazıcısı yok; --metin ile metin dökümü alabilirsiniz.");
#endif
    if (biriGerekli && !pdf && !metin)
        throw qx::Hata("--pdf ya da --metin ile bir çıktı dosyası veriniz.");
    for (const auto& dosya : {pdf, metin}) {
        if (!dosya) continue;
        // absolute makes a bare name such as "out.pdf" resolve into the working folder, whose
        // existence is then tested; parent_path of the bare name alone would be empty.
        const auto ust = std::filesystem::absolute(std::filesystem::path(*dosya)).parent_path();
        if (!std::filesystem::is_directory(ust))
            throw qx::Hata("Çıktı dosyasının klasörü yok: \"" + ust.string() + "\".");
    }
}

void belgeYaz(const qx::rapor::Belge& belge, const std::optional<std::string>& pdf,
              const std::optional<std::string>& metin) {
    // Whole or not at all: a full disk is an error, never a cut-off file.
    if (metin) qx::dosyaTamYaz(*metin, qx::rapor::belgeMetni(belge));
#ifdef QX_RAPOR_VAR
    if (pdf) {
        // Fonts need a GUI application; without a display it paints offscreen.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
            !std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt wants a private runtime folder; a shell without a session has none.
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            // The fallback is <temp>/runtime-<uid>, made owner-only (0700). Errors go to ec, so a
            // failure leaves XDG_RUNTIME_DIR unset instead of throwing.
            const auto yer =
                std::filesystem::temp_directory_path() / ("runtime-" + std::to_string(::getuid()));
            std::error_code ec;
            std::filesystem::create_directory(yer, ec);
            std::filesystem::permissions(yer, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
            if (!ec) setenv("XDG_RUNTIME_DIR", yer.c_str(), 1);
        }
        // argc and argv live in the same scope as uygulama, because QGuiApplication needs them to
        // stay valid while it exists. pdfYaz runs while the application object is alive.
        int argc = 1;
        char ad[] = "qxbordro-cli";
        char* argv[] = {ad, nullptr};
        QGuiApplication uygulama(argc, argv);
        qx::rapor::pdfYaz(belge, *pdf);
    }
#else
    (void)pdf;
#endif
}

std::optional<int> bankaAnahtari(const std::optional<std::string>& banka, qx::BordroCesidi cesit,
                                 const std::string& bordroAdi) {
    if (!banka) return std::nullopt;
    int anahtar = 0;
    try {
        std::size_t n = 0;
        // n counts the characters stoi consumed. Leftover text, as in "12a", and overflow both end
        // in the same refusal.
        anahtar = std::stoi(*banka, &n);
        if (n != banka->size()) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw qx::Hata("--banka bir banka anahtarı (sayı) ister: \"" + *banka + "\".");
    }
    // The number must also be a key in this payroll type's bank menu.
    if (!qx::bankaBul(cesit, anahtar))
        throw qx::Hata(bordroAdi + " bordrosunun banka menüsünde " + *banka + " anahtarlı banka yok.");
    return anahtar;
}

std::string para(double x) { return qx::SayiBicimle("#,##0.00", x); }

double tutarSecenegi(const std::string& ad, const std::string& metin) {
    // An unreadable amount yields nullopt and becomes an error that names the option.
    const auto x = qx::yazilanTutar(metin);
    if (!x) throw qx::Hata(ad + " bir tutar olmalı: \"" + metin + "\"");
    return *x;
}

}  // namespace qxcli
