// qxbordro-cli personel: shows, adds or corrects a personnel record under the record
// screen's rules: each value is typed into its field as the clerk would type it (case
// conversion, refused keys, date and bound checks), the derived values follow, and the row
// is saved with the period's promotion detection.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "personnel/PersonelKaydi.h"
#include "shell/Kabuk.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "store/TabloTanimi.h"

namespace qxcli {
// Opens the shell for the root and institution; its veri() and parametreler() are used below.
std::unique_ptr<qx::Kabuk> kabukAc(const std::string& kok, const std::optional<std::string>& kurum);
}

namespace {

using namespace qx::personel;

// Screen messages use "\r" for a line break.
std::string satirlara(std::string m) {
    // Turns screen line breaks into newlines, so a multi-line rule message prints as separate
    // lines in an error or warning.
    std::replace(m.begin(), m.end(), '\r', '\n');
    return m;
}

// Prints the record as the screen lays it out for these parameters, flagging stored identity
// fields that fail their checks without changing them.
void goster(const PersonelKaydi& k) {
    const auto hatali = k.hataliKimlikAlanlari();
    std::printf("%s\n", kEkranBasligi);
    // sira() is shown plus one, so the first row reads as 1 / n.
    std::printf("Personel kodu: %lld   Sıra: %zu / %zu\n", static_cast<long long>(k.perKodu()), k.sira() + 1,
                k.kayitSayisi());
    for (const GorunenAlan& g : yerlesim(k.parametreler())) {
        // A layout entry without a title shows the field name indented. Padding counts characters,
        // not bytes, so Turkish letters keep the columns aligned.
        std::string baslik = g.baslik.empty() ? std::string("  ") + g.alan->alan : g.baslik;
        while (qx::karakterSayisi(baslik) < 34) baslik += ' ';
        const bool kotu = std::find(hatali.begin(), hatali.end(), g.alan->alan) != hatali.end();
        std::printf("%s %-14s %s%s\n", baslik.c_str(), g.alan->alan, k.alanMetni(*g.alan).c_str(),
                    kotu ? "   <-- HATALI" : "");
    }
    std::printf("Başlangıç: derece %lld kademe %lld ek gösterge %g; emekli derece %lld kademe %lld ek gösterge %g\n",
                static_cast<long long>(k.satir().tamsayi("EsDerece")),
                static_cast<long long>(k.satir().tamsayi("EsKademe")), k.satir().sayi("EsEkGosterge"),
                static_cast<long long>(k.satir().tamsayi("EsMuDerece")),
                static_cast<long long>(k.satir().tamsayi("EsMuKademe")), k.satir().sayi("EsMuEkGosterge"));
    std::printf("Artış Tutarı: %s\n", k.artisMetni().c_str());
    std::printf("İlaç Kesintisi: %s   Muayene Katılım Payı: %s\n",
                qx::TutarVeyaTire(k.parametreler().ParaFormati, k.ilacToplami()).c_str(),
                qx::TutarVeyaTire(k.parametreler().ParaFormati, k.muayeneToplami()).c_str());
    for (const auto& a : hatali)
        std::printf("Uyarı: kayıtlı %s hatalı; düzeltilmedi.\n", a.c_str());
}

// Types one value into its field; a refusal is an error naming the field.
void alanaYaz(PersonelKaydi& k, const GorunenAlan& g, const std::string& deger) {
    // Copies the field name into a std::string so it can be joined into messages with +.
    const KayitAlani& a = *g.alan;
    const std::string ad = a.alan;
    switch (a.cinsi) {
        case AlanCinsi::Salt:
            throw qx::Hata(ad + " hesaplanan bir alandır; yazılamaz.");
        case AlanCinsi::Onay: {
            // The answer is normalised with HarfDuzenle, and only E, EVET, 1 or TRUE mean yes. Any
            // other value, including an empty one, is written as no.
            const std::string b = qx::HarfDuzenle(deger, "B");
            k.onayYaz(a, b == "E" || b == "EVET" || b == "1" || b == "TRUE");
            return;
        }
        case AlanCinsi::Harf: {
            // Only the first decoded character is used, as a single key press; MedeniHali=Bekar
            // presses B.
            const std::u32string d = qx::utf8Coz(deger);
            if (d.empty() || !k.harfBas(a, d[0]))
                throw qx::Hata(ad + ": \"" + deger + "\" bu alanın tuşlarından biriyle başlamıyor.");
            return;
        }
        case AlanCinsi::Giris:
            break;
    }
    // A typed entry first goes through the field's input settings, where a refused character or
    // bad date becomes y.hata. It then goes through the field's rules when the field is left.
    const qx::giris::YazmaSonucu y = qx::giris::metniYaz(a.ayar(), qx::utf8Coz(deger));
    if (y.hata) throw qx::Hata(ad + " (" + g.baslik + "): " + satirlara(*y.hata));
    const KuralSonucu r = k.metinBirak(a, qx::utf8Yaz(y.metin));
    // odakKalsin means the screen would keep the cursor in the field, so the value is refused. A
    // message without it is only a warning.
    if (r.odakKalsin) throw qx::Hata(ad + " (" + g.baslik + "): " + satirlara(r.mesaj));
    if (!r.mesaj.empty()) std::fprintf(stderr, "Uyarı: %s\n", satirlara(r.mesaj).c_str());
}

// Checks the operation and the ALAN=DEĞER shapes before the shell is opened, and checks field
// names against the layout before any record is loaded.
int calistir(qxcli::Argumanlar& a) {
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const int ay = a.tamsayi("--ay");
    const std::string yil = a.gerekli("--yil");
    const auto kisi = a.secenek("--kisi");
    a.bitir();
    const auto konumlular = a.konumlular();
    if (konumlular.empty()) throw qx::Hata("İşlem verilmedi: goster, ekle ya da duzelt.");
    const std::string islem = konumlular[0];
    if (islem != "goster" && islem != "ekle" && islem != "duzelt")
        throw qx::Hata("Bilinmeyen işlem \"" + islem + "\": goster, ekle ya da duzelt olmalı.");

    // Field names compare case-insensitively, so adi=x and Adi=y become one entry and the later
    // one wins.
    std::map<std::string, std::string, qx::BuyukKucukDuyarsizKiyas> degerler;
    for (std::size_t i = 1; i < konumlular.size(); ++i) {
        const std::string& s = konumlular[i];
        // The split is at the first '=', so Adi=a=b gives Adi the value a=b. An empty name is
        // refused.
        const std::size_t esit = s.find('=');
        if (esit == std::string::npos || esit == 0)
            throw qx::Hata("ALAN=DEĞER bekleniyordu: \"" + s + "\"");
        degerler[s.substr(0, esit)] = s.substr(esit + 1);
    }
    if (islem == "goster" && !degerler.empty()) throw qx::Hata("goster alan değeri almaz.");
    if (islem != "ekle" && !kisi) throw qx::Hata("--kisi PERKODU gerekli.");
    if (islem == "ekle" && kisi) throw qx::Hata("ekle --kisi almaz: yeni personelin kodu kayıtta verilir.");

    const qx::Donem donem = qx::donemOlustur(ay, yil);
    auto kabuk = qxcli::kabukAc(kok, kurum);
    qx::Depo& veri = kabuk->veri();
    if (!veri.varMi(donem.PerTabloAdi))
        throw qx::Hata(donem.PerTabloAdi + " bulunamadı (" + kabuk->VeriKlasoru().string() + ").");
    const qx::Parametreler& p = kabuk->parametreler();

    const auto yer = yerlesim(p);
    for (const auto& [ad, d] : degerler) {
        const bool var = std::any_of(yer.begin(), yer.end(), [&](const GorunenAlan& g) {
            return qx::adEsitMi(g.alan->alan, ad);
        });
        // A name that is a record field but is not on this payroll type's screen gets its own
        // message.
        if (!var)
            throw qx::Hata(kayitAlani(ad) ? ad + " bu bordro türünün ekranında yok (" + p.BordroTuru + ")."
                                          : "Personel ekranında " + ad + " diye bir alan yok.");
    }

    std::unique_ptr<PersonelKaydi> k;
    if (islem == "ekle") {
        // The next place in the list unless SiraNo is given.
        k = std::make_unique<PersonelKaydi>(veri, donem, p, yeniKisiSiraNo(veri, donem.PerTabloAdi, -1));
    } else {
        std::size_t n = 0;
        long long kod = 0;
        try {
            // n counts the characters consumed, and an exception resets it to 0. Empty input,
            // non-numeric input and trailing text such as 12x therefore all give the same refusal.
            kod = std::stoll(*kisi, &n);
        } catch (...) {
            n = 0;
        }
        if (n == 0 || n != kisi->size()) throw qx::Hata("--kisi bir personel kodu ister: \"" + *kisi + "\"");
        k = std::make_unique<PersonelKaydi>(veri, donem, p, qx::kPersonelListeFiltresi, kod);
    }

    if (islem != "goster") {
        // Fields in screen order, as the clerk moves through them with Enter.
        for (const GorunenAlan& g : yer) {
            // Values are applied in screen order, not command-line order, so a field's rules see
            // the fields above it already set.
            auto it = degerler.find(g.alan->alan);
            // For ekle, an entry field with no value has its current text left again, so its rules
            // and derived values run as they would after Enter.
            if (it != degerler.end())
                alanaYaz(*k, g, it->second);
            else if (islem == "ekle" && g.alan->cinsi == AlanCinsi::Giris)
                k->metinBirak(*g.alan, k->alanMetni(*g.alan));
        }
        // Reached only when every field was accepted; any refusal above throws first, and nothing
        // is saved.
        k->kaydet();
        std::printf("%s\n", islem == "ekle" ? "Yeni personel kaydedildi." : "Kayıt düzeltildi.");
    }
    // The record is shown for all three operations, after the save for ekle and duzelt.
    goster(*k);
    return 0;
}

// Pairs the command name with its summary, its usage text and calistir.
const qxcli::KomutKaydi kayit({
    "personel",
    "Personel kaydını gösterir, ekler ya da düzeltir (personel ekranının kurallarıyla)",
    "Kullanım: qxbordro-cli personel goster|ekle|duzelt [--kok KLASÖR] [--kurum KLASÖR_ADI]\n"
    "          --ay AY --yil YIL [--kisi PERKODU] [ALAN=DEĞER ...]\n"
    "\n"
    "goster  --kisi ile verilen personelin kaydını ekrandaki alanlarla yazar.\n"
    "ekle    yeni personel ekler: Adi, SoyAdi ve IseGirTar gereklidir; SiraNo verilmezse\n"
    "        listenin sonuna eklenir. Ay ve yıl dönemden, diğer alanlar varsayılanlardan gelir.\n"
    "duzelt  --kisi ile verilen personelin alanlarını değiştirir.\n"
    "\n"
    "Her değer ekrandaki kutusuna klavyeden yazılır gibi işlenir: adlar Türkçe harf\n"
    "kurallarıyla düzenlenir, kabul edilmeyen karakter, hatalı tarih, T.C. Kimlik No ya da\n"
    "IBAN reddedilir ve hiçbir şey kaydedilmez. Tek tuşlu alanlar değerin ilk harfini alır\n"
    "(MedeniHali=Bekar, SendikaAdi=B). Gösterge, başlangıç derece/kademe, artış puanları,\n"
    "kefalet ve ikinci görev ücreti ekrandaki gibi hesaplanır; kayıtta dönemin terfi\n"
    "kontrolü yapılır (terfi uygulanmaz). Tarih GG.AA.YYYY, ondalık virgül ya da nokta.\n"
    "\n"
    "Örnek: qxbordro-cli personel ekle --kok K --ay 12 --yil 2026 Adi=zehra SoyAdi=çakır \\\n"
    "         IseGirTar=01.09.2026 MaDerece=9 MaKademe=1 Kidemi=1",
    calistir,
});

}  // namespace
