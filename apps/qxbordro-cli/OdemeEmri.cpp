// qxbordro-cli odeme-emri: the payment order document of a payroll kind's voucher lines, to
// PDF and/or as text, with the screen's totals and sentences.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Komutlar.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "report/model/Belge.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "vouchers/OdemeEmriBelgesi.h"
#include "vouchers/OdemeEmriKurumu.h"

#ifdef QX_RAPOR_VAR
#include <QGuiApplication>

#include "report/qt/RaporCizici.h"
#endif

namespace {

constexpr const char* kYardim =
    "Kullanım: qxbordro-cli odeme-emri --kok KLASÖR [--kurum KLASÖR] --ay AY --yil YIL\n"
    "                                  [--tur aylik|ekders|nobet|yolluk|egitim]\n"
    "                                  [--cesit normal|aralik|ocak|avans]\n"
    "                                  [--aciklama aylik|terfi|fark|egitim]\n"
    "                                  [--duzenleme-tarihi T] [--onay-tarihi T]\n"
    "                                  [--muhasebe-tarihi T] [--tahakkuk-tarihi T]\n"
    "                                  [--pdf DOSYA] [--metin DOSYA]\n"
    "\n"
    "Bordronun ödeme emri satırlarından (NakitBil.DB) ödeme emri belgesini hazırlar:\n"
    "borç ve alacak satırları, toplamlar, yazıyla tutarlar ve imzalar. Aylık maaşın\n"
    "satırlarını maas-bordrosu komutu doldurur.\n"
    "\n"
    "  --kok       veri kökü (KorvatYAZILIM klasörünün bulunduğu klasör)\n"
    "  --kurum     kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --ay, --yil belgenin dönemi: bütçe yılı ve boş tarihlerin ay/yılı\n"
    "  --tur       bordro çeşidi (varsayılan aylik: maaş, terfi ve fark bordroları)\n"
    "  --cesit     normal (varsayılan), aralik: Nakit Fişi ( 15-31 Aralık ),\n"
    "              ocak: Nakit Fişi (1-14 Ocak ), avans: Muhasebe İşlem Fişi\n"
    "  --aciklama  belgenin Açıklama ve Ekler metnini bordroya göre yazar\n"
    "  --...-tarihi  dört tarih (verilmezse \"......AA.YYYY\", elle doldurulur)";

std::string para(double x) { return qx::SayiBicimle("#,##0.00", x); }

int turNo(const std::string& t) {
    if (t == "aylik" || t == "1") return 1;
    if (t == "ekders" || t == "2") return 2;
    if (t == "nobet" || t == "3") return 3;
    if (t == "yolluk" || t == "5") return 5;
    if (t == "egitim" || t == "6") return 6;
    throw qx::Hata("--tur aylik, ekders, nobet, yolluk ya da egitim olmalı: \"" + t + "\"");
}

int calistir(qxcli::Argumanlar& a) {
    const std::string kokMetni = a.gerekli("--kok");
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const std::string tur = a.secenek("--tur").value_or("aylik");
    const std::string cesit = a.secenek("--cesit").value_or("normal");
    const auto aciklama = a.secenek("--aciklama");
    const char* tarihAdlari[] = {"--duzenleme-tarihi", "--onay-tarihi", "--muhasebe-tarihi",
                                 "--tahakkuk-tarihi"};
    qx::OdemeEmriSecenekleri s;
    for (int i = 0; i < 4; ++i)
        s.tarihler[static_cast<std::size_t>(i)] = a.secenek(tarihAdlari[i]).value_or("");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    a.bitir();

    if (ay < 1 || ay > 12) throw qx::Hata("Ay 1 ile 12 arasında olmalıdır.");
    if (yil < 1900 || yil > 9999) throw qx::Hata("Yıl dört haneli olmalıdır.");
    s.tur = turNo(tur);
    s.bugun = qx::Tarih{yil, ay, 1};
    if (cesit == "normal")
        s.cesit = qx::OdemeEmriCesidi::Normal;
    else if (cesit == "aralik")
        s.cesit = qx::OdemeEmriCesidi::Aralik15_31;
    else if (cesit == "ocak")
        s.cesit = qx::OdemeEmriCesidi::Ocak1_14;
    else if (cesit == "avans")
        s.cesit = qx::OdemeEmriCesidi::Avans;
    else
        throw qx::Hata("--cesit normal, aralik, ocak ya da avans olmalı: \"" + cesit + "\"");
    std::optional<qx::OdemeEmriBordrosu> bordroTuru;
    if (aciklama) {
        if (*aciklama == "aylik")
            bordroTuru = qx::OdemeEmriBordrosu::Aylik;
        else if (*aciklama == "terfi")
            bordroTuru = qx::OdemeEmriBordrosu::Terfi;
        else if (*aciklama == "fark")
            bordroTuru = qx::OdemeEmriBordrosu::Fark;
        else if (*aciklama == "egitim")
            bordroTuru = qx::OdemeEmriBordrosu::EgitimOdenegi;
        else
            throw qx::Hata("--aciklama aylik, terfi, fark ya da egitim olmalı: \"" + *aciklama +
                           "\"");
    }
#ifndef QX_RAPOR_VAR
    if (pdf)
        throw qx::Hata("Bu derlemede PDF yazıcısı yok; --metin ile metin dökümü alabilirsiniz.");
#endif
    for (const auto& dosya : {pdf, metin}) {
        if (!dosya) continue;
        const auto ust = std::filesystem::absolute(std::filesystem::path(*dosya)).parent_path();
        if (!std::filesystem::is_directory(ust))
            throw qx::Hata("Çıktı dosyasının klasörü yok: \"" + ust.string() + "\".");
    }

    const qx::Klasorler k{std::filesystem::path(kokMetni)};
    if (!std::filesystem::is_directory(k.bordroKlasoru()))
        throw qx::Hata("Ana veri klasörü bulunamadı: " + k.bordroKlasoru().string());
    qx::Depo bordro(k.bordroKlasoru());
    std::string kurumAdi;
    if (kurum) {
        kurumAdi = *kurum;
    } else {
        qx::Imlec c(bordro, "BnSnEdOn.DB");
        if (c.bosMu())
            throw qx::Hata(
                "BnSnEdOn.DB tablosunda kurum yok; --kurum ile bir kurum klasörü verin.");
        kurumAdi = c.metin("KlasorAdi");
    }
    qx::kurumKlasorAdiDenetle(kurumAdi);
    const auto kurumKlasoru = k.kurumKlasoru(kurumAdi);
    if (!std::filesystem::is_directory(kurumKlasoru))
        throw qx::Hata("Kurum klasörü bulunamadı: " + kurumKlasoru.string());
    qx::Depo veri(kurumKlasoru);

    if (bordroTuru)
        qx::odemeEmriAlaniYaz(bordro, kurumAdi, "Aciklama", qx::odemeEmriAciklamasi(*bordroTuru));
    const qx::OdemeEmriSonucu o = qx::OdemeEmriBelgesiHazirla(bordro, veri, kurumAdi, s);

    if (metin) {
        std::ofstream f(*metin, std::ios::binary);
        f << qx::rapor::belgeMetni(o.belge);
        if (!f) throw qx::Hata("Metin dosyası yazılamadı: \"" + *metin + "\".");
    }
#ifdef QX_RAPOR_VAR
    if (pdf) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
            !std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            const auto yer =
                std::filesystem::temp_directory_path() / ("runtime-" + std::to_string(::getuid()));
            std::error_code ec;
            std::filesystem::create_directory(yer, ec);
            std::filesystem::permissions(yer, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
            if (!ec) setenv("XDG_RUNTIME_DIR", yer.c_str(), 1);
        }
        int argc = 1;
        char ad[] = "qxbordro-cli";
        char* argv[] = {ad, nullptr};
        QGuiApplication uygulama(argc, argv);
        qx::rapor::pdfYaz(o.belge, *pdf);
    }
#endif

    const auto aralik = qx::nakitAraligi(s.tur);
    std::printf("%s  (%s)\n", o.baslik.c_str(), aralik->baslik);
    std::printf("  Satır               %zu\n", o.satirlar.size());
    std::printf("  Sayfa               %zu (ölçek %%%d, kopya %d)\n", o.belge.sayfalar.size(),
                o.belge.baski.olcek, o.belge.baski.kopya);
    std::printf("  Borç toplamı        %s\n", para(o.borcToplami).c_str());
    std::printf("  Alacak toplamı      %s\n", para(o.alacakToplami).c_str());
    std::printf("  Tahakkuk eden       %s\n", para(o.toplamlar.ButceBorcT).c_str());
    std::printf("  Kesinti toplamı     %s\n", para(o.toplamlar.ButceAlacT).c_str());
    std::printf("  Ödenmesi gereken    %s\n", para(o.toplamlar.CekHes()).c_str());
    std::printf("  %s\n", qx::tahakkukCumlesi(o.toplamlar.ButceBorcT).c_str());
    std::printf("  %s\n", qx::aldimCumlesi(o.toplamlar.CekHes()).c_str());
    if (o.duzeltilenHesap > 0)
        std::printf("  103 hesabı 320 olarak düzeltilen satır: %d\n", o.duzeltilenHesap);
    if (pdf) std::printf("  PDF                 %s\n", pdf->c_str());
    if (metin) std::printf("  Metin               %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi kayit({"odeme-emri",
                               "Bordronun ödeme emri belgesini hazırlar (NakitBil.DB satırları)",
                               kYardim, calistir});

}  // namespace
