// qxbordro-cli health deductions: eczane (the contracted pharmacies of "EczaneBi.DB"),
// ilac-kesintisi (medicine deduction lines), eczane-listesi (the pharmacy payment and
// personal lists), muayene (examination co-payment lines) and muayene-listesi. They share
// the helpers at the top (folders, persons, amounts, documents, sub-operations).
#include "health/Eczane.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Komutlar.h"
#include "Ortak.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "foundation/Utf8.h"
#include "health/IlacKesintisi.h"
#include "health/KesintiAktarimi.h"
#include "health/KisiArama.h"
#include "health/MuayeneKatilimPayi.h"
#include "health/SaglikListeleri.h"
#include "report/model/Belge.h"
#include "shell/BosBelge.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Klasorler.h"
#include "tables/Tablolar.h"

namespace qxcli::saglik {

// The options of a command with sub-operations: every option is read first (the
// operation is the one positional word left), then each operation says which it takes.
struct Secenekler {
    // Valued options that were given, each keyed by its option name.
    std::map<std::string, std::string> degerler;
    // Flags that were given.
    std::set<std::string> bayraklar;
    // The single positional word, which selects the sub-operation.
    std::string islem;

    // Returns nullopt when the option was not given; an empty value is still returned as given.
    std::optional<std::string> al(const std::string& ad) const {
        auto it = degerler.find(ad);
        if (it == degerler.end()) return std::nullopt;
        return it->second;
    }
    bool bayrak(const std::string& ad) const { return bayraklar.count(ad) > 0; }
    // Used for options an operation cannot do without; the error names the option.
    std::string gerekli(const std::string& ad) const {
        auto v = al(ad);
        if (!v) throw qx::Hata(ad + " seçeneği gerekli.");
        return *v;
    }
    // The whole text must be an integer: "12x", "" and " 5" are all refused. An absent option
    // gives nullopt rather than an error.
    std::optional<int> tamsayi(const std::string& ad) const {
        auto v = al(ad);
        if (!v) return std::nullopt;
        int n = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
        if (ec != std::errc() || p != v->data() + v->size())
            throw qx::Hata(ad + " seçeneği bir tamsayı ister: \"" + *v + "\"");
        return n;
    }
    // Options given that this operation does not take are an error.
    void yalniz(std::initializer_list<const char*> izinli) const {
        // Linear search over the allowed names; the lists are short.
        auto izinliMi = [&](const std::string& ad) {
            for (const char* i : izinli)
                if (ad == i) return true;
            return false;
        };
        // Valued options are checked before flags. Both containers are sorted, so the first
        // offending option in alphabetical order is the one named.
        for (const auto& [ad, deger] : degerler)
            if (!izinliMi(ad))
                throw qx::Hata(ad + " seçeneği \"" + islem + "\" işleminde kullanılmaz.");
        for (const auto& ad : bayraklar)
            if (!izinliMi(ad))
                throw qx::Hata(ad + " seçeneği \"" + islem + "\" işleminde kullanılmaz.");
    }
};

Secenekler seceneklerOku(qxcli::Argumanlar& a, std::initializer_list<const char*> degerli,
                         std::initializer_list<const char*> bayraklar, const char* islemler) {
    // Every option the command knows is read before bitir(), so an unknown option fails whatever
    // the operation is. yalniz later narrows what each operation allows.
    Secenekler s;
    for (const char* ad : degerli)
        if (auto v = a.secenek(ad)) s.degerler[ad] = *v;
    for (const char* ad : bayraklar)
        if (a.bayrak(ad)) s.bayraklar.insert(ad);
    a.bitir();
    const auto konum = a.konumlular();
    // No positional word, or more than one, is an error that lists the valid operations.
    if (konum.size() != 1)
        throw qx::Hata(std::string("Bir işlem seçiniz: ") + islemler + " (--help).");
    s.islem = konum[0];
    return s;
}

// An institution without its parameters; a missing "BnSnEdOn.DB" is named as such.
constexpr qxcli::KurumAcma kKurumAcma{.parametreler = false, .tabloDenetle = true};

// The personnel table's year: the one given, else the newest "Per" + year + ".DB".
int personelYili(qx::Depo& veri, std::optional<int> yil) {
    // A given year must have its table in the institution folder; it is not checked against other
    // years.
    if (yil) {
        if (!veri.varMi(qx::PersonelDosyaAdi(*yil)))
            throw qx::Hata(qx::PersonelDosyaAdi(*yil) + " bulunamadı (" + veri.klasor().string() +
                           ").");
        return *yil;
    }
    // Takes the largest year PersonelDosyaYili yields over the folder's entries: with Per2025.DB
    // and Per2026.DB, the result is 2026. A result of 0 means no personnel table was found.
    int enYeni = 0;
    for (const auto& g : std::filesystem::directory_iterator(veri.klasor()))
        enYeni = std::max(enYeni, qx::PersonelDosyaYili(g.path().filename().string()));
    if (enYeni == 0)
        throw qx::Hata("Kurum klasöründe personel tablosu yok: " + veri.klasor().string());
    return enYeni;
}

// An amount as the clerk writes it: "184,60", "1.234,56" or "184.60".
double tutarOku(const std::string& ad, std::string metin) {
    // "1.234" could be either; the clerk's thousands point is only read with a comma.
    const auto nokta = metin.rfind('.');
    // With no comma, a point followed by exactly three digits is refused as ambiguous. "1.234"
    // fails, while "184.60" and "1.5" pass as decimals.
    if (metin.find(',') == std::string::npos && nokta != std::string::npos &&
        metin.size() - nokta - 1 == 3)
        throw qx::Hata(ad + " \"" + metin +
                       "\" belirsiz: kuruşu virgülle yazınız (örneğin 1.234,00 ya da 1,234).");
    // With a comma, every point is treated as a thousands mark and dropped, and the comma becomes
    // the decimal point. "1.234,56" becomes "1234.56", and "1,234" becomes 1.234.
    if (metin.find(',') != std::string::npos) {
        std::string t;
        for (char c : metin)
            if (c != '.') t += c == ',' ? '.' : c;
        metin = t;
    }
    // from_chars must consume the whole text. Empty text or trailing characters throw, and the
    // message shows the converted text.
    double x = 0;
    const auto [p, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), x);
    if (metin.empty() || ec != std::errc() || p != metin.data() + metin.size())
        throw qx::Hata(ad + " seçeneği bir tutar ister: \"" + metin + "\"");
    return x;
}

// Pads by characters, not bytes, and adds one space even when the text is already too wide, so
// columns stay separated.
std::string doldur(const std::string& s, std::size_t n) {
    const std::size_t k = qx::karakterSayisi(s);
    return k >= n ? s + " " : s + std::string(n - k, ' ');
}

// The person of a line: by PerKodu, or by the search text of the person list (which must
// then find exactly one person).
std::unique_ptr<qx::Imlec> kisiSec(qx::Depo& veri, int yil, std::optional<int> perKodu,
                                   const std::optional<std::string>& ara, qx::KisiAramaTuru tur) {
    // Persons are always looked up in the table of the given year.
    const std::string per = qx::PersonelDosyaAdi(yil);
    if (perKodu && ara) throw qx::Hata("--perkodu ile --ara birlikte verilemez.");
    // Opens a cursor filtered to one PerKodu and leaves it on the first row. A code with no row
    // throws, naming the table.
    auto kisi = [&](int64_t kod) {
        auto c = std::make_unique<qx::Imlec>(veri, per, "PerKodu = " + std::to_string(kod));
        if (!c->ilk())
            throw qx::Hata(std::to_string(kod) + " kodlu personel " + per + " tablosunda yok.");
        return c;
    };
    // A PerKodu wins directly; only the search text goes through KisiAra.
    if (perKodu) return kisi(*perKodu);
    if (!ara) throw qx::Hata("Personeli --perkodu ya da --ara ile seçiniz.");
    if (ara->empty()) throw qx::Hata("--ara için aranacak metni yazınız.");
    const auto adaylar = qx::KisiAra(veri, per, *ara, tur);
    // Exactly one candidate is opened by its code. No candidate is an error, and several
    // candidates are an error listing each code, name and retirement registry number so the user
    // can retry with --perkodu.
    if (adaylar.size() == 1) return kisi(adaylar[0].PerKodu);
    if (adaylar.empty()) throw qx::Hata("\"" + *ara + "\" ile başlayan personel bulunamadı.");
    std::string liste;
    for (const auto& a : adaylar)
        liste += "\n  " + doldur(std::to_string(a.PerKodu), 7) + doldur(a.Adi + " " + a.SoyAdi, 30) +
                 a.EmSicNo;
    throw qx::Hata("\"" + *ara +
                   "\" ile başlayan birden çok personel var; --perkodu ile seçiniz:" + liste);
}

// The persons the search text finds, as the person list shows them.
void kisiListesiYaz(qx::Depo& veri, int yil, const std::string& aranan, qx::KisiAramaTuru tur) {
    // Prints the candidates under a header, then the count; zero matches still prints the header
    // and "0 kişi".
    const auto adaylar = qx::KisiAra(veri, qx::PersonelDosyaAdi(yil), aranan, tur);
    std::printf("%s%s%s\n", doldur("PerKodu", 8).c_str(), doldur("Adı Soyadı", 32).c_str(),
                "Emekli Sicil No");
    for (const auto& a : adaylar)
        std::printf("%s%s%s\n", doldur(std::to_string(a.PerKodu), 8).c_str(),
                    doldur(a.Adi + " " + a.SoyAdi, 32).c_str(), a.EmSicNo.c_str());
    std::printf("%zu kişi\n", adaylar.size());
}

// The payroll month of the lines: --ay with the personnel table's year; no --ay, no
// period (every line) unless the operation needs one.
qx::SaglikDonemi donemOku(const Secenekler& s, qx::Depo& veri, bool gerekli) {
    // Without --ay, an empty period (every line) is returned unless the operation requires one.
    // With --ay, the month must be 1..12, and the year comes from personelYili, so a --yil without
    // its table fails.
    const auto ay = s.tamsayi("--ay");
    if (!ay) {
        if (gerekli) throw qx::Hata("--ay seçeneği gerekli (satırların ait olduğu bordro ayı).");
        return {};
    }
    if (*ay < 1 || *ay > 12) throw qx::Hata("--ay 1 ile 12 arasında olmalıdır.");
    return {*ay, personelYili(veri, s.tamsayi("--yil"))};
}

// "Kesintilere Aktar": the persons whose field changes, then what could not be matched.
int aktar(const Secenekler& s, qx::Depo& veri, qx::AktarimTuru tur) {
    // The period is always required here. --deneme passes false as the last argument so nothing is
    // written, but the same changes are still listed.
    const qx::SaglikDonemi d = donemOku(s, veri, true);
    const bool deneme = s.bayrak("--deneme");
    const auto sonuc =
        qx::KesintilereAktar(veri, qx::PersonelDosyaAdi(d.yil), d, tur, !deneme);
    // The column header is built from the field the transfer fills.
    const char* alan = qx::aktarimAlani(tur);
    std::printf("%s%s%s%s\n", doldur("PerKodu", 8).c_str(), doldur("Adı Soyadı", 32).c_str(),
                doldur(std::string(alan) + " önce", 16).c_str(), "sonra");
    for (const auto& x : sonuc.degisenler)
        std::printf("%s%s%s%s\n", doldur(std::to_string(x.PerKodu), 8).c_str(),
                    doldur(x.Adi + " " + x.SoyAdi, 32).c_str(),
                    doldur(qx::SayiBicimle("#,0.00", x.eski), 16).c_str(),
                    qx::SayiBicimle("#,0.00", x.yeni).c_str());
    // Lines that could not be matched to a person are listed after the changes.
    for (const auto& m : sonuc.eslesmeyenler) std::printf("Eşleşmeyen: %s\n", m.c_str());
    std::printf("%zu kişinin %s alanı %s; aktarılan toplam %s\n", sonuc.degisenler.size(), alan,
                deneme ? "değişecek (deneme: hiçbir şey yazılmadı)" : "değişti",
                qx::SayiBicimle("#,0.00", sonuc.toplam).c_str());
    return 0;
}

}  // namespace qxcli::saglik

namespace {

// Help text. Pharmacies live in the main data folder, not an institution's.
constexpr const char* kYardim =
    "Kullanım: qxbordro-cli eczane liste  [--kok KLASÖR]\n"
    "          qxbordro-cli eczane ekle   [--kok KLASÖR] --adi AD [--no NO] [ALANLAR]\n"
    "          qxbordro-cli eczane duzelt [--kok KLASÖR] --no NO [--adi AD] [ALANLAR]\n"
    "          qxbordro-cli eczane sil    [--kok KLASÖR] --no NO\n"
    "\n"
    "Anlaşmalı eczaneleri (ana veri klasöründeki EczaneBi.DB) listeler, ekler, düzeltir\n"
    "ve siler. Eczanenin, eczacının ve bankanın adı her kelimesi büyük harfle başlayacak\n"
    "biçimde kaydedilir. Girilmiş ilaç kesintisi satırları, eczane düzeltilse ya da\n"
    "silinse de kaydedildikleri andaki eczane bilgilerini korur.\n"
    "\n"
    "ALANLAR:\n"
    "  --adi        eczanenin adı          --eczaci     eczacının adı soyadı\n"
    "  --vergi-no   vergi numarası         --kisi-no    eczacının kimlik numarası\n"
    "  --sube-kodu  banka şube kodu        --hesap-no   banka hesap numarası\n"
    "  --banka      bankanın adı\n"
    "  --no         eczane numarası (ekle: verilmezse en büyük numaranın bir fazlası)";

// Only options that were given overwrite fields; the rest keep their current values, which is how
// duzelt changes only what is given.
void alanlariOku(const qxcli::saglik::Secenekler& s, qx::EczaneBilgisi& e) {
    const std::pair<const char*, std::string*> alanlar[] = {
        {"--adi", &e.EczaneAdi},           {"--eczaci", &e.EczaciAdi},
        {"--vergi-no", &e.EczVergiNo},     {"--kisi-no", &e.EczKisiNo},
        {"--sube-kodu", &e.EczBanSubKodu}, {"--hesap-no", &e.EczBanHesNo},
        {"--banka", &e.BankaAdi}};
    for (const auto& [ad, yer] : alanlar)
        if (auto v = s.al(ad)) *yer = *v;
}

// Column widths match the header printed by liste.
void eczaneYaz(const qx::EczaneBilgisi& e) {
    using qxcli::saglik::doldur;
    std::printf("%s%s%s%s%s%s%s\n", doldur(std::to_string(e.EczaneNo), 5).c_str(),
                doldur(e.EczaneAdi, 28).c_str(), doldur(e.EczaciAdi, 24).c_str(),
                doldur(e.EczVergiNo, 12).c_str(), doldur(e.EczBanSubKodu, 8).c_str(),
                doldur(e.EczBanHesNo, 14).c_str(), e.BankaAdi.c_str());
}

// Works on the main data folder only, so no institution or password step is involved.
int calistir(qxcli::Argumanlar& a) {
    const auto s =
        qxcli::saglik::seceneklerOku(a,
                                     {"--kok", "--no", "--adi", "--eczaci", "--vergi-no",
                                      "--kisi-no", "--sube-kodu", "--hesap-no", "--banka"},
                                     {}, "liste, ekle, duzelt ya da sil");
    const std::string& islem = s.islem;
    // The root comes from --kok or the default, and the main data store is opened on its folders.
    const auto temelDepo =
        qxcli::anaVeriAc(qx::Klasorler{std::filesystem::path(qxcli::kokBul(s.al("--kok")))});
    qx::Depo& temel = *temelDepo;
    // Every field option plus --kok is allowed for ekle and duzelt.
    const auto alanlar = {"--kok",     "--no",        "--adi",      "--eczaci", "--vergi-no",
                          "--kisi-no", "--sube-kodu", "--hesap-no", "--banka"};

    if (islem == "liste") {
        // liste takes no field options.
        s.yalniz({"--kok"});
        const auto v = qx::Eczaneler(temel);
        using qxcli::saglik::doldur;
        std::printf("%s%s%s%s%s%s%s\n", doldur("No", 5).c_str(),
                    doldur("Eczanenin Adı", 28).c_str(), doldur("Eczacının Adı", 24).c_str(),
                    doldur("Vergi No", 12).c_str(), doldur("Şube", 8).c_str(),
                    doldur("Hesap No", 14).c_str(), "Bankanın Adı");
        for (const auto& e : v) eczaneYaz(e);
        std::printf("%zu eczane\n", v.size());
        return 0;
    }
    if (islem == "ekle") {
        s.yalniz(alanlar);
        qx::EczaneBilgisi e;
        alanlariOku(s, e);
        // With no --no, 0 is passed. EczaneEkle returns the number actually used, and the row is
        // read back so the printout shows it as stored rather than as typed.
        e.EczaneNo = s.tamsayi("--no").value_or(0);
        e.EczaneNo = qx::EczaneEkle(temel, e);
        std::printf("Eczane kaydedildi:\n");
        eczaneYaz(*qx::EczaneBul(temel, e.EczaneNo));
        return 0;
    }
    if (islem == "duzelt") {
        s.yalniz(alanlar);
        // -1 marks an absent --no; any negative is refused too, while 0 is accepted as a number.
        const int no = s.tamsayi("--no").value_or(-1);
        if (no < 0) throw qx::Hata("--no seçeneği gerekli.");
        // The existing row is loaded first, so fields not given keep their stored values.
        auto e = qx::EczaneBul(temel, no);
        if (!e) throw qx::Hata(std::to_string(no) + " numaralı eczane bulunamadı.");
        alanlariOku(s, *e);
        qx::EczaneDuzelt(temel, *e);
        std::printf("Eczane düzeltildi:\n");
        eczaneYaz(*qx::EczaneBul(temel, no));
        return 0;
    }
    if (islem == "sil") {
        // sil accepts only the root and the number.
        s.yalniz({"--kok", "--no"});
        const int no = s.tamsayi("--no").value_or(-1);
        if (no < 0) throw qx::Hata("--no seçeneği gerekli.");
        qx::EczaneSil(temel, no);
        std::printf("%d numaralı eczane silindi.\n", no);
        return 0;
    }
    // Reached only when the positional word matches no operation.
    throw qx::Hata("Bilinmeyen işlem: \"" + islem + "\" (liste, ekle, duzelt ya da sil).");
}

const qxcli::KomutKaydi kayit({"eczane", "Anlaşmalı eczaneler: liste, ekle, düzelt, sil", kYardim,
                               calistir});

}  // namespace

// ---- ilac-kesintisi ----

namespace {

using qxcli::saglik::doldur;

// Two decimals with thousands separators, as the lists show money.
std::string para(double x) { return qx::SayiBicimle("#,0.00", x); }

constexpr const char* kIlacYardim =
    "Kullanım: qxbordro-cli ilac-kesintisi liste    [--kok KLASÖR] [--kurum KLASÖR] [--ay AY]\n"
    "                                               [--yil YIL]\n"
    "          qxbordro-cli ilac-kesintisi ekle     [--kok KLASÖR] [--kurum KLASÖR] --eczane NO\n"
    "                                               (--perkodu KOD | --ara METİN) --tutar TUTAR\n"
    "                                               --ay AY [--yil YIL]\n"
    "          qxbordro-cli ilac-kesintisi duzelt   [--kok KLASÖR] [--kurum KLASÖR] --satir NO\n"
    "                                               [--eczane NO] [--perkodu KOD | --ara METİN]\n"
    "                                               [--tutar TUTAR] [--yil YIL]\n"
    "          qxbordro-cli ilac-kesintisi sil      [--kok KLASÖR] [--kurum KLASÖR] --satir NO\n"
    "          qxbordro-cli ilac-kesintisi bosalt   [--kok KLASÖR] [--kurum KLASÖR] --evet\n"
    "          qxbordro-cli ilac-kesintisi toplam   [--kok KLASÖR] [--kurum KLASÖR] [--perkodu KOD]\n"
    "                                               [--ay AY] [--yil YIL]\n"
    "          qxbordro-cli ilac-kesintisi aktar    [--kok KLASÖR] [--kurum KLASÖR] --ay AY\n"
    "                                               [--yil YIL] [--deneme]\n"
    "          qxbordro-cli ilac-kesintisi kisi-ara [--kok KLASÖR] [--kurum KLASÖR] [--ara METİN]\n"
    "                                               [--yil YIL]\n"
    "\n"
    "Ayın ilaç kesintisi satırlarını (kurum klasöründeki IlacKesLs.DB) tutar: hangi personel\n"
    "hangi eczaneye ne kadar borçlu. Satır kaydedilirken eczanenin ve personelin bilgileri\n"
    "satıra kopyalanır; tutar kuruşa yuvarlanır. Düzeltmede eczane bilgileri yeniden\n"
    "kopyalanır, personel yalnızca --perkodu ya da --ara verilince değişir.\n"
    "\n"
    "  --kurum    kurum klasörü (verilmezse BnSnEdOn.DB'deki ilk kurum)\n"
    "  --ara      personel listesinin araması: adı, soyadı ya da emekli sicil numarası bu\n"
    "             metinle başlayan, bu ay maaş alan personel (tek kişi bulunmalı)\n"
    "  --yil      personel tablosunun yılı (verilmezse en yeni PerYYYY.DB)\n"
    "  --tutar    184,60 ya da 184.60 biçiminde\n"
    "  --ay       satırın ait olduğu bordro ayı (yılı --yil); liste ve toplamda yalnız o ayın\n"
    "             satırları (aysız eski satırlar her ayda sayılır)\n"
    "  aktar      \"Kesintilere Aktar\": her personelin o ayki satırlarının toplamını maaştan\n"
    "             kesilen Kesinti6 alanına yazar (satırı olmayanın Kesinti6'sı 0 olur), tek\n"
    "             işlemde; değişenleri gösterir. --deneme yalnız gösterir\n"
    "  bosalt     tüm personele ait ilaç bilgilerini siler (her ay bir kez); --evet ister\n"
    "  toplam     kişi başına satırların toplamı ve maaştan kesilecek Kesinti6 alanı; ikisi\n"
    "             farklıysa \"<>\" ile gösterilir (aktar ile eşitlenir)";

// When the line's own pharmacy name is empty, EEczaneAdi is shown in parentheses instead.
void ilacSatiriYaz(const qx::IlacKesintiSatiri& s) {
    std::printf("%s%s%s%s\n", doldur(std::to_string(s.satirNo), 7).c_str(),
                doldur(s.EczaneAdi.empty() ? "(" + s.EEczaneAdi + ")" : s.EczaneAdi, 30).c_str(),
                doldur(s.AdiSoyAdi(), 32).c_str(), para(s.IlacTutari).c_str());
}

// Each person's total of the month's lines beside the column the payroll deducts (the
// clerk types that column), marking where they differ.
void kisiToplamlariniYaz(qx::Depo& veri, int yil, const std::optional<int>& perKodu,
                         const char* toplamBasligi, const char* kesintiAlani,
                         const std::function<double(const qx::Imlec&)>& toplamBul,
                         const char* farkMesaji) {
    // By default, persons whose Durum starts with E or H are shown; with a PerKodu only that
    // person is shown, whatever their Durum. Rows are ordered by SiraNo, then PerKodu.
    std::string filtre = "(Durum= 'E*' Or  Durum= 'H*' )";
    if (perKodu) filtre = "PerKodu = " + std::to_string(*perKodu);
    qx::Imlec c(veri, qx::PersonelDosyaAdi(yil), filtre, "SiraNo, PerKodu");
    // An empty result is an error only for an explicit PerKodu; a full list may be empty.
    if (perKodu && c.bosMu())
        throw qx::Hata(std::to_string(*perKodu) + " kodlu personel bulunamadı.");
    std::printf("%s%s%s%s\n", doldur("PerKodu", 8).c_str(), doldur("Adı Soyadı", 32).c_str(),
                doldur(toplamBasligi, 16).c_str(), kesintiAlani);
    int farkli = 0;
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const double toplam = toplamBul(c);
        const double kesinti = c.sayi(kesintiAlani);
        // In the full list, persons with neither lines nor a deduction are skipped. A single
        // requested person is always printed.
        if (!perKodu && toplam == 0 && kesinti == 0) continue;
        // Values less than half a kuruş apart count as equal: 184.60 against 184.604 is no
        // difference, while 184.60 against 184.59 is marked "<>".
        const bool fark = std::abs(toplam - kesinti) >= 0.005;
        // The bool adds 1 for each differing person.
        farkli += fark;
        std::printf("%s%s%s%s%s\n", doldur(std::to_string(c.tamsayi("PerKodu")), 8).c_str(),
                    doldur(c.metin("Adi") + " " + c.metin("SoyAdi"), 32).c_str(),
                    doldur(para(toplam), 16).c_str(), doldur(para(kesinti), 12).c_str(),
                    fark ? "<>" : "");
    }
    // farkMesaji is a printf format taking the count through %d.
    if (farkli) std::printf(farkMesaji, farkli);
}

// Every option of every operation is read up front. Each branch then limits them with yalniz
// before doing any work.
int ilacCalistir(qxcli::Argumanlar& a) {
    using namespace qxcli::saglik;
    const auto s = seceneklerOku(
        a,
        {"--kok", "--kurum", "--eczane", "--perkodu", "--ara", "--tutar", "--yil", "--satir",
         "--ay"},
        {"--evet", "--deneme"}, "liste, ekle, duzelt, sil, bosalt, toplam, aktar ya da kisi-ara");
    const std::string& islem = s.islem;
    // The institution is opened without its parameters; kKurumAcma still checks its tables.
    auto k = qxcli::kurumAc(qxcli::kokBul(s.al("--kok")), s.al("--kurum"), kKurumAcma);
    qx::Depo& temel = *k.bordro;
    qx::Depo& veri = *k.veri;

    if (islem == "liste") {
        s.yalniz({"--kok", "--kurum", "--ay", "--yil"});
        // Without --ay every line is listed; the total is summed from the lines shown.
        const auto v = qx::IlacKesintileri(veri, temel, donemOku(s, veri, false));
        std::printf("%s%s%s%s\n", doldur("Satır", 7).c_str(), doldur("Eczane Adı", 30).c_str(),
                    doldur("İlacı Alanın Adı Soyadı", 32).c_str(), "İlaç Kesintisi");
        double toplam = 0;
        for (const auto& x : v) {
            ilacSatiriYaz(x);
            toplam += x.IlacTutari;
        }
        std::printf("%zu satır, toplam %s\n", v.size(), para(toplam).c_str());
        return 0;
    }
    if (islem == "ekle" || islem == "duzelt") {
        s.yalniz({"--kok", "--kurum", "--eczane", "--perkodu", "--ara", "--tutar", "--yil",
                  "--satir", "--ay"});
        std::unique_ptr<qx::Imlec> kisi;
        const auto ara = s.al("--ara");
        const auto perKodu = s.tamsayi("--perkodu");
        // ekle always needs a person. duzelt looks one up only when --ara or --perkodu is given,
        // otherwise kisi stays null and the line keeps its person.
        if (islem == "ekle" || ara || perKodu) {
            const int yil = personelYili(veri, s.tamsayi("--yil"));
            kisi = kisiSec(veri, yil, perKodu, ara, qx::KisiAramaTuru::Ilac);
        }
        std::optional<double> tutar;
        // The amount is parsed before any write, so a malformed amount changes nothing.
        if (auto t = s.al("--tutar")) tutar = tutarOku("--tutar", *t);
        qx::IlacKesintiSatiri x;
        if (islem == "ekle") {
            // yalniz allows --satir here because duzelt needs it, so ekle refuses it itself.
            if (s.al("--satir")) throw qx::Hata("--satir seçeneği \"ekle\" işleminde kullanılmaz.");
            const auto eczane = s.tamsayi("--eczane");
            if (!eczane) throw qx::Hata("--eczane seçeneği gerekli (eczane numarası).");
            if (!tutar) throw qx::Hata("--tutar seçeneği gerekli.");
            // ekle requires --ay; duzelt takes no period and keeps the line's own month.
            x = qx::IlacKesintisiEkle(veri, temel, *eczane, *kisi, *tutar,
                                      donemOku(s, veri, true));
            std::printf("İlaç kesintisi kaydedildi:\n");
        } else {
            const auto satir = s.tamsayi("--satir");
            if (!satir) throw qx::Hata("--satir seçeneği gerekli.");
            const auto eczane = s.tamsayi("--eczane");
            // An absent --eczane is passed as nullopt, as is an absent --tutar, so only the given
            // parts change.
            x = qx::IlacKesintisiDuzelt(veri, temel, *satir,
                                        eczane ? std::optional<int64_t>(*eczane) : std::nullopt,
                                        kisi.get(), tutar);
            std::printf("İlaç kesintisi düzeltildi:\n");
        }
        ilacSatiriYaz(x);
        // The person's total is summed for the saved line's own month and year.
        std::printf("%s %s kişisinin ilaç kesintisi toplamı: %s\n", x.EAdi.c_str(),
                    x.ESoyAdi.c_str(),
                    para(qx::IlacToplami(veri, x.EPerKodu, {x.Ay, x.Yil})).c_str());
        return 0;
    }
    if (islem == "sil") {
        s.yalniz({"--kok", "--kurum", "--satir"});
        const auto satir = s.tamsayi("--satir");
        if (!satir) throw qx::Hata("--satir seçeneği gerekli.");
        qx::IlacKesintisiSil(veri, *satir);
        std::printf("%d numaralı satır silindi.\n", *satir);
        return 0;
    }
    if (islem == "bosalt") {
        // Clearing every line requires --evet as confirmation.
        s.yalniz({"--kok", "--kurum", "--evet"});
        if (!s.bayrak("--evet"))
            throw qx::Hata(
                "Tüm personele ait ilaç bilgileri silinecek; onaylamak için --evet yazınız.");
        qx::IlacKesintileriniSil(veri);
        std::printf("Tüm personele ait ilaç bilgileri silindi.\n");
        return 0;
    }
    if (islem == "aktar") {
        s.yalniz({"--kok", "--kurum", "--ay", "--yil", "--deneme"});
        // Transfers the month's totals into Kesinti6.
        return aktar(s, veri, qx::AktarimTuru::Ilac);
    }
    if (islem == "toplam") {
        s.yalniz({"--kok", "--kurum", "--perkodu", "--yil", "--ay"});
        // The year picks the personnel table to list; the totals map is keyed by PerKodu.
        const int yil = personelYili(veri, s.tamsayi("--yil"));
        const auto toplamlar = qx::IlacToplamlari(veri, donemOku(s, veri, false));
        kisiToplamlariniYaz(veri, yil, s.tamsayi("--perkodu"), "İlaç Toplamı", "Kesinti6",
                            [&](const qx::Imlec& c) {
                                // A person with no lines in the period counts as 0.
                                const auto it = toplamlar.find(c.tamsayi("PerKodu"));
                                return it == toplamlar.end() ? 0.0 : it->second;
                            },
                            "%d kişide satırların toplamı Kesinti6'dan farklı; maaştan Kesinti6 "
                            "kesilir.\n");
        return 0;
    }
    if (islem == "kisi-ara") {
        s.yalniz({"--kok", "--kurum", "--ara", "--yil"});
        const int yil = personelYili(veri, s.tamsayi("--yil"));
        // Without --ara the search text is empty.
        kisiListesiYaz(veri, yil, s.al("--ara").value_or(""), qx::KisiAramaTuru::Ilac);
        return 0;
    }
    // Reached only for an unknown operation word.
    throw qx::Hata("Bilinmeyen işlem: \"" + islem +
                   "\" (liste, ekle, duzelt, sil, bosalt, toplam, aktar ya da kisi-ara).");
}

// Registers "ilac-kesintisi".
const qxcli::KomutKaydi ilacKaydi({"ilac-kesintisi",
                                   "Ayın ilaç kesintisi satırları: liste, ekle, düzelt, sil, "
                                   "boşalt, kişi toplamları",
                                   kIlacYardim, ilacCalistir});

// ---- eczane-listesi ----

constexpr const char* kListeYardim =
    "Kullanım: qxbordro-cli eczane-listesi [--kok KLASÖR] [--kurum KLASÖR] --tur TÜR --ay AY\n"
    "                                      --yil YIL [--pdf DOSYA] [--metin DOSYA]\n"
    "                                      [--kopya N] [--olcek YÜZDE]\n"
    "\n"
    "İlaç kesintisi satırlarından eczane ödeme listelerini ve personel kesinti listelerini\n"
    "hazırlar. Listeler satırlara kaydedilmiş eczane ve personel bilgilerini basar.\n"
    "\n"
    "  --tur ek2     Eczane Ödeme Listesi ( Ek 2 ): her ay iki nüsha basılır\n"
    "        ek2d    Eczane Ödeme Listesi ( Ek 2 - D): banka şube kodu ve hesap numarasıyla\n"
    "        eczane  Eczane Sıralı Kesinti Listesi\n"
    "        isim    Personel İsim  Sıralı Kesinti Listesi\n"
    "        soyad   Personel SoyAd  Sıralı Kesinti Listesi\n"
    "  --ay, --yil   listenin dönemi; kişi listeleri o yılın personel tablosundan T.C. kimlik\n"
    "                ve personel numarasını okur\n"
    "  --pdf, --metin  çıktı dosyaları (en az biri)";

// Takes no sub-operation, so any positional word left after bitir() is an error.
int listeCalistir(qxcli::Argumanlar& a) {
    using namespace qxcli::saglik;
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const std::string tur = a.gerekli("--tur");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    // --kopya defaults to one copy and --olcek to 100 percent.
    const int kopya = a.tamsayi("--kopya", 1);
    const int olcek = a.tamsayi("--olcek", 100);
    a.bitir();
    if (!a.konumlular().empty())
        throw qx::Hata("Beklenmeyen değer: \"" + a.konumlular()[0] + "\".");
    // Outputs are checked before the institution is opened.
    qxcli::ciktiDenetle(pdf, metin, true);
    auto k = qxcli::kurumAc(kok, kurum, kKurumAcma);
    const qx::ListeKurumu lk = qx::listeKurumuOku(*k.bordro, k.kurumAdi);
    qx::rapor::Belge belge;
    // "ek2" and "ek2d" build the payment list. The other three build the personal list in
    // pharmacy, first-name or surname order. Any other type throws before a document is made.
    if (tur == "ek2" || tur == "ek2d")
        belge = qx::EczaneOdemeListesi(
            *k.veri, lk, ay, yil,
            tur == "ek2" ? qx::EczaneListesiTuru::Ek2 : qx::EczaneListesiTuru::Ek2D, kopya, olcek);
    else if (tur == "eczane" || tur == "isim" || tur == "soyad")
        belge = qx::KisiKesintiListesi(*k.veri, lk, ay, yil,
                                       tur == "eczane" ? qx::KisiListesiSirasi::Eczane
                                       : tur == "isim" ? qx::KisiListesiSirasi::Isim
                                                       : qx::KisiListesiSirasi::Soyad,
                                       kopya, olcek);
    else
        throw qx::Hata("Bilinmeyen liste türü: \"" + tur +
                       "\" (ek2, ek2d, eczane, isim ya da soyad olmalı).");
    // With no pages, the output files are never created and the command still exits 0.
    if (belge.sayfalar.empty()) {
        // No empty page: the files asked for are not written.
        std::printf("%s: %s\n", belge.baski.belgeAdi.c_str(), qx::kListelenecekKayitYok);
        return 0;
    }
    qxcli::belgeYaz(belge, pdf, metin);
    std::printf("%s: %zu sayfa\n", belge.baski.belgeAdi.c_str(), belge.sayfalar.size());
    if (pdf) std::printf("  PDF    %s\n", pdf->c_str());
    if (metin) std::printf("  Metin  %s\n", metin->c_str());
    return 0;
}

const qxcli::KomutKaydi listeKaydi({"eczane-listesi",
                                    "Eczane ödeme listeleri (Ek 2, Ek 2 - D) ve personel "
                                    "kesinti listeleri",
                                    kListeYardim, listeCalistir});

// ---- muayene ----

constexpr const char* kMuayeneYardim =
    "Kullanım: qxbordro-cli muayene liste    [--kok KLASÖR] [--kurum KLASÖR] [--ay AY] [--yil YIL]\n"
    "          qxbordro-cli muayene ekle     [--kok KLASÖR] [--kurum KLASÖR]\n"
    "                                        (--perkodu KOD | --ara METİN) [--yer YER]\n"
    "                                        [--tedavi N] [--pay TUTAR] --ay AY [--yil YIL]\n"
    "          qxbordro-cli muayene duzelt   [--kok KLASÖR] [--kurum KLASÖR] --satir NO\n"
    "                                        [--perkodu KOD | --ara METİN] [--yer YER]\n"
    "                                        [--tedavi N] [--pay TUTAR] [--yil YIL]\n"
    "          qxbordro-cli muayene sil      [--kok KLASÖR] [--kurum KLASÖR] --satir NO\n"
    "          qxbordro-cli muayene bosalt   [--kok KLASÖR] [--kurum KLASÖR] --evet\n"
    "          qxbordro-cli muayene toplam   [--kok KLASÖR] [--kurum KLASÖR] [--perkodu KOD]\n"
    "                                        [--ay AY] [--yil YIL]\n"
    "          qxbordro-cli muayene aktar    [--kok KLASÖR] [--kurum KLASÖR] --ay AY [--yil YIL]\n"
    "                                        [--deneme]\n"
    "          qxbordro-cli muayene kisi-ara [--kok KLASÖR] [--kurum KLASÖR] [--ara METİN]\n"
    "                                        [--yil YIL]\n"
    "\n"
    "Ayın muayene katılım payı satırlarını (kurum klasöründeki MuKatPay.DB) tutar. Yeni\n"
    "satır \"2.Basamak SK.\", tedavi olan 1 ve katılım payı 3 ile başlar. Satırlar kişiye\n"
    "T.C. kimlik numarasıyla bağlıdır (adaşlar karışmaz); kişinin toplamına eczane\n"
    "satırları da girer.\n"
    "\n"
    "  --yer      muayene olunan kurum: tuşu (2, E, Ü, Ö; başka bir tuş kurumu boşaltır,\n"
    "             katılım payı değişmez) ya da adı (\"Eczane\" 2, \"2.Basamak SK.\" 5,\n"
    "             \"Eğitim Hastanesi\" 7, \"Üniversite Hastanesi\" 8, \"Özel Hastane\" 12)\n"
    "  --tedavi   tedavi olan: 1 Kendisi, 2 Eşi, 3 Çocukları, 4 Annesi, 5 Babası, 6 Diğer\n"
    "             Yakınları (yazılanın ilk karakteri alınır)\n"
    "  --pay      katılım payını elle değiştirir (kurumdan sonra uygulanır)\n"
    "  --ara      adı ya da soyadı bu metinle başlayan, bu ay maaş alan personel\n"
    "  --ay       satırın ait olduğu bordro ayı (yılı --yil)\n"
    "  aktar      \"Kesintilere Aktar\": her personelin o ayki katılım paylarının toplamını\n"
    "             Kesinti7 alanına yazar, tek işlemde; --deneme yalnız gösterir\n"
    "  toplam     kişi başına katılım payı toplamı ve maaştan kesilecek Kesinti7 alanı;\n"
    "             ikisi farklıysa \"<>\" ile gösterilir (aktar ile eşitlenir)";

// One line per record: number, names, institution, who was treated, then the amount.
void muayeneSatiriYaz(const qx::MuayeneSatiri& s) {
    std::printf("%s%s%s%s%s%s\n", doldur(std::to_string(s.satirNo), 7).c_str(),
                doldur(s.Adi, 16).c_str(), doldur(s.SoyAdi, 16).c_str(),
                doldur(s.MuOldKurum, 22).c_str(), doldur(std::to_string(s.TedaviOlan), 7).c_str(),
                para(s.KatilimPayi).c_str());
}

// Same shape as ilacCalistir. Only the institution's data store is used, because these lines are
// keyed to persons and not to pharmacies.
int muayeneCalistir(qxcli::Argumanlar& a) {
    using namespace qxcli::saglik;
    const auto s =
        seceneklerOku(a,
                      {"--kok", "--kurum", "--perkodu", "--ara", "--yer", "--tedavi", "--pay",
                       "--yil", "--satir", "--ay"},
                      {"--evet", "--deneme"},
                      "liste, ekle, duzelt, sil, bosalt, toplam, aktar ya da kisi-ara");
    const std::string& islem = s.islem;
    auto k = qxcli::kurumAc(qxcli::kokBul(s.al("--kok")), s.al("--kurum"), kKurumAcma);
    qx::Depo& veri = *k.veri;

    if (islem == "liste") {
        s.yalniz({"--kok", "--kurum", "--ay", "--yil"});
        const auto v = qx::MuayeneSatirlari(veri, donemOku(s, veri, false));
        std::printf("%s%s%s%s%s%s\n", doldur("Satır", 7).c_str(), doldur("Adı", 16).c_str(),
                    doldur("SoyAdı", 16).c_str(), doldur("Muayene Olduğu Kurum", 22).c_str(),
                    doldur("Tedavi", 7).c_str(), "Katılım Payı");
        double toplam = 0;
        for (const auto& x : v) {
            muayeneSatiriYaz(x);
            toplam += x.KatilimPayi;
        }
        std::printf("%zu satır, toplam %s\n", v.size(), para(toplam).c_str());
        return 0;
    }
    if (islem == "ekle" || islem == "duzelt") {
        s.yalniz({"--kok", "--kurum", "--perkodu", "--ara", "--yer", "--tedavi", "--pay", "--yil",
                  "--satir", "--ay"});
        qx::MuayeneSatiri x;
        // ekle starts from the default new line and takes its period from the required --ay.
        // duzelt loads the stored line, so its month is kept.
        if (islem == "ekle") {
            if (s.al("--satir")) throw qx::Hata("--satir seçeneği \"ekle\" işleminde kullanılmaz.");
            x = qx::yeniMuayeneSatiri();
            const qx::SaglikDonemi d = donemOku(s, veri, true);
            x.Ay = d.ay;
            x.Yil = d.yil;
        } else {
            const auto satir = s.tamsayi("--satir");
            if (!satir) throw qx::Hata("--satir seçeneği gerekli.");
            x = qx::MuayeneSatiriBul(veri, *satir);
        }
        const auto ara = s.al("--ara");
        const auto perKodu = s.tamsayi("--perkodu");
        // The person's fields are copied onto the line only when a person is chosen; ekle always
        // chooses one.
        if (islem == "ekle" || ara || perKodu) {
            const int yil = personelYili(veri, s.tamsayi("--yil"));
            auto kisi =
                kisiSec(veri, yil, perKodu, ara, qx::KisiAramaTuru::Muayene);
            qx::kisiKopyala(x, *kisi);
        }
        // A one-character value is treated as a key and anything longer as an institution name.
        // --yer is applied before --pay, so a manual --pay always overrides the amount the
        // institution sets.
        if (auto yer = s.al("--yer")) {
            if (qx::karakterSayisi(*yer) == 1) {
                qx::kurumTusu(x, *yer);
                // An unknown key leaves the institution empty and the amount unchanged, so the
                // user is warned.
                if (x.MuOldKurum.empty())
                    std::printf(
                        "Uyarı: \"%s\" bir kurum tuşu değil; kurum boşaltıldı, katılım "
                        "payı değişmedi.\n",
                        yer->c_str());
            } else {
                qx::kurumSec(x, *yer);
            }
        }
        // The treated person is parsed from the value's first character, per the help.
        if (auto t = s.al("--tedavi")) x.TedaviOlan = qx::tedaviOlanCoz(*t);
        if (auto p = s.al("--pay")) x.KatilimPayi = tutarOku("--pay", *p);
        // The stored line is returned and printed, so the output shows what was saved.
        x = islem == "ekle" ? qx::MuayeneEkle(veri, x) : qx::MuayeneDuzelt(veri, x);
        std::printf(islem == "ekle" ? "Katılım payı kaydedildi:\n" : "Katılım payı düzeltildi:\n");
        muayeneSatiriYaz(x);
        // The total is keyed by the line's TCKimlikNO and month, which keeps persons with the same
        // name apart.
        std::printf("%s %s kişisinin katılım payı toplamı: %s\n", x.Adi.c_str(), x.SoyAdi.c_str(),
                    para(qx::MuKatPayTop(veri, x.TCKimlikNO, {x.Ay, x.Yil})).c_str());
        return 0;
    }
    if (islem == "sil") {
        s.yalniz({"--kok", "--kurum", "--satir"});
        const auto satir = s.tamsayi("--satir");
        if (!satir) throw qx::Hata("--satir seçeneği gerekli.");
        qx::MuayeneSil(veri, *satir);
        std::printf("%d numaralı satır silindi.\n", *satir);
        return 0;
    }
    if (islem == "bosalt") {
        s.yalniz({"--kok", "--kurum", "--evet"});
        // Clearing every line requires --evet as confirmation.
        if (!s.bayrak("--evet"))
            throw qx::Hata(
                "Tüm personele ait katılım payı bilgileri silinecek; onaylamak için --evet "
                "yazınız.");
        qx::MuayeneleriSil(veri);
        std::printf("Tüm personele ait katılım payı bilgileri silindi.\n");
        return 0;
    }
    if (islem == "aktar") {
        s.yalniz({"--kok", "--kurum", "--ay", "--yil", "--deneme"});
        // Transfers the month's totals into Kesinti7.
        return aktar(s, veri, qx::AktarimTuru::Muayene);
    }
    if (islem == "toplam") {
        s.yalniz({"--kok", "--kurum", "--perkodu", "--yil", "--ay"});
        const int yil = personelYili(veri, s.tamsayi("--yil"));
        // Totals are keyed by identity number rather than PerKodu.
        const auto toplamlar = qx::MuKatPayToplamlari(veri, donemOku(s, veri, false));
        kisiToplamlariniYaz(veri, yil, s.tamsayi("--perkodu"), "Katılım Payı", "Kesinti7",
                            [&](const qx::Imlec& c) {
                                // Spaces are stripped from both ends before the lookup, so " 123 "
                                // is looked up as "123".
                                std::string tc = c.metin("TcKimNo");
                                while (!tc.empty() && tc.back() == ' ') tc.pop_back();
                                while (!tc.empty() && tc.front() == ' ') tc.erase(0, 1);
                                const auto it = toplamlar.find(tc);
                                return it == toplamlar.end() ? 0.0 : it->second;
                            },
                            "%d kişide katılım payı toplamı Kesinti7'den farklı; maaştan Kesinti7 "
                            "kesilir.\n");
        return 0;
    }
    if (islem == "kisi-ara") {
        s.yalniz({"--kok", "--kurum", "--ara", "--yil"});
        const int yil = personelYili(veri, s.tamsayi("--yil"));
        kisiListesiYaz(veri, yil, s.al("--ara").value_or(""), qx::KisiAramaTuru::Muayene);
        return 0;
    }
    // Reached only for an unknown operation word.
    throw qx::Hata("Bilinmeyen işlem: \"" + islem +
                   "\" (liste, ekle, duzelt, sil, bosalt, toplam, aktar ya da kisi-ara).");
}

const qxcli::KomutKaydi muayeneKaydi({"muayene",
                                      "Muayene katılım payı satırları: liste, ekle, düzelt, "
                                      "sil, boşalt, kişi toplamları",
                                      kMuayeneYardim, muayeneCalistir});

// ---- muayene-listesi ----

constexpr const char* kMuayeneListeYardim =
    "Kullanım: qxbordro-cli muayene-listesi [--kok KLASÖR] [--kurum KLASÖR] --tur TÜR --ay AY\n"
    "                                       --yil YIL [--pdf DOSYA] [--metin DOSYA]\n"
    "                                       [--kopya N] [--olcek YÜZDE]\n"
    "\n"
    "Katılım payı kesinti listelerini hazırlar; katılım payı 0 olan satırlar basılmaz.\n"
    "\n"
    "  --tur muayene  Muayene Katılım Payı Listesi (eczane dışındaki satırlar)\n"
    "        eczane   Eczane Katılım Payı Listesi (\"Eczane\" satırları)\n"
    "  --ay, --yil    listenin dönemi\n"
    "  --pdf, --metin çıktı dosyaları (en az biri)";

// The list type is validated before outputs are checked or the institution is opened.
int muayeneListeCalistir(qxcli::Argumanlar& a) {
    using namespace qxcli::saglik;
    const std::string kok = qxcli::kokBul(a);
    const auto kurum = a.secenek("--kurum");
    const std::string tur = a.gerekli("--tur");
    const int ay = a.tamsayi("--ay");
    const int yil = a.tamsayi("--yil");
    const auto pdf = a.secenek("--pdf");
    const auto metin = a.secenek("--metin");
    const int kopya = a.tamsayi("--kopya", 1);
    const int olcek = a.tamsayi("--olcek", 100);
    a.bitir();
    if (!a.konumlular().empty())
        throw qx::Hata("Beklenmeyen değer: \"" + a.konumlular()[0] + "\".");
    if (tur != "muayene" && tur != "eczane")
        throw qx::Hata("Bilinmeyen liste türü: \"" + tur + "\" (muayene ya da eczane olmalı).");
    qxcli::ciktiDenetle(pdf, metin, true);
    auto k = qxcli::kurumAc(kok, kurum, kKurumAcma);
    const qx::ListeKurumu lk = qx::listeKurumuOku(*k.bordro, k.kurumAdi);
    // "muayene" selects the non-pharmacy lines and "eczane" the pharmacy lines, per the help.
    const qx::rapor::Belge belge = qx::KatilimPayiListesi(
        *k.veri, lk, ay, yil,
        tur == "muayene" ? qx::KatilimListesiTuru::Muayene : qx::KatilimListesiTuru::Eczane, kopya,
        olcek);
    // With no pages, nothing is written and the command exits 0.
    if (belge.sayfalar.empty()) {
        // No empty page: the files asked for are not written.
        std::printf("%s: %s\n", belge.baski.belgeAdi.c_str(), qx::kListelenecekKayitYok);
        return 0;
    }
    qxcli::belgeYaz(belge, pdf, metin);
    std::printf("%s: %zu sayfa\n", belge.baski.belgeAdi.c_str(), belge.sayfalar.size());
    if (pdf) std::printf("  PDF    %s\n", pdf->c_str());
    if (metin) std::printf("  Metin  %s\n", metin->c_str());
    return 0;
}

// Registers "muayene-listesi".
const qxcli::KomutKaydi muayeneListeKaydi({"muayene-listesi",
                                           "Muayene ve eczane katılım payı kesinti listeleri",
                                           kMuayeneListeYardim, muayeneListeCalistir});

}  // namespace
