/*
 * Prepares and sends the monthly YPTS data. Each month has an institution table, which holds one
 * seeded row, and a personnel table, which is filled from a distribution source. Both are created,
 * refilled or altered through Depo. A row's columns are copied through the Eslem tables into
 * nested YptsKayit records for the service's add, correct, read and delete calls. An accepted send
 * writes the operation letter into the row's EDS column. The file also converts screen cell text
 * to and from values, and reads and writes the service address in an ini file.
 */
#include "exchange/YptsAylik.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <system_error>

#include "foundation/DosyaIslemleri.h"
#include "foundation/Hata.h"
#include "foundation/SayiBicim.h"
#include "shell/Kirp.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace qx {

namespace {

// Which nested record and field of the service each month table column feeds.
struct Eslem {
    // The month table column that is read. altKayit names the nested record and kayitAlani the
    // field written in it.
    const char* alan;
    const char* altKayit;
    const char* kayitAlani;
};

// Built once, on first call. Every kayitAlani must exist in the nested record that yptsKayit
// creates, or eslemleriYaz throws.
const std::vector<Eslem>& kurumEslemleri() {
    static const std::vector<Eslem> v = {
        {"HastaneTuru", "KurumBilgileri", "HastaneTuru"},
        {"HasHizPuaOrt", "KurumBilgileri", "HastaneHizmetPuanOrtalamasi"},
        {"HasTopPerPua", "KurumBilgileri", "HastaneToplamPerformansPuani"},
        {"KarAliTut", "KurumBilgileri", "KararAlinanTutar"},
        {"TopBruEkOTut", "KurumBilgileri", "DagitilanToplamBrutEkOdemeTutari"},
        {"KurPerKatS", "KurumBilgileri", "KurumPerformansKatsayisi"},
        {"TopTahTut", "KurumBilgileri", "ToplamTahakkukTutari"},
        {"EkODagOra", "KurumBilgileri", "EkOdemeDagitimOrani"},
        {"EkOKatS", "KurumBilgileri", "EkOdemeKatsayisi"},
        {"FinDegKatS", "KurumBilgileri", "FinansalDegerlendirmeKatsayisi"},
        {"BorOraKatS", "KurumYoneticiBirimPerformansi", "BorclulukOraniKatsayisi"},
        {"BorSurKatS", "KurumYoneticiBirimPerformansi", "BorclulukSuresiKatsayisi"},
        {"HizKalStaKatS", "KurumYoneticiBirimPerformansi", "HizmetKaliteStandartlariKatsayisi"},
        {"EkOZamDagKatS", "KurumYoneticiBirimPerformansi", "EkOdemeyiZamanindaDagitmaKatsayisi"},
        {"MuaKabIslKatS", "KurumYoneticiBirimPerformansi", "MuayeneKabulIslemleriKatsayisi"},
        {"MuaKabSurKatS", "KurumYoneticiBirimPerformansi", "MuayeneKabulSuresiKatsayisi"},
        {"OdeEmrTesSurKatS", "KurumYoneticiBirimPerformansi", "OdemeEmriBelgesiTeslimSuresiKatsayisi"},
        {"PerHedKatS", "KurumYoneticiBirimPerformansi", "PerformansHedefiKatsayisi"},
        {"BolGelKatS", "KurumYoneticiBirimPerformansi", "BolgeGelismislikKatsayisi"},
        {"HasTurKatS", "KurumYoneticiBirimPerformansi", "HastaneTuruKatsayisi"},
        {"HasYasKatS", "KurumYoneticiBirimPerformansi", "HastaneYasiKatsayisi"},
        {"MalBuyKatS", "KurumYoneticiBirimPerformansi", "MaliBuyuklukKatsayisi"},
        {"MesDTopNetEkOTut", "KurumMesaiDisiCalisma", "MesaiDisiDagitilanToplamNetEkOdemeTutari"},
        {"MesDTopBruEkOTut", "KurumMesaiDisiCalisma", "MesaiDisiDagitilanToplamBrutEkOdemeTutari"},
        {"MesDKliHizPuaTop", "KurumMesaiDisiCalisma", "MesaiDisiKlinikHizmetPuanToplami"},
        {"MesDHasHizPuaOrt", "KurumMesaiDisiCalisma", "MesaiDisiHastaneHizmetPuanOrtalamasi"},
        {"MesDHasTopPua", "KurumMesaiDisiCalisma", "MesaiDisiHastaneToplamPuani"},
        {"MesDDonEkOKatS", "KurumMesaiDisiCalisma", "MesaiDisiDonemEkOdemeKatsayisi"},
    };
    return v;
}

// Adi and Soyadi make AdiSoyadi; TCKimlikNo is the record's own TCKIMLIKNO.
const std::vector<Eslem>& personelEslemleri() {
    // yptsKayitAlaniAdi searches the institution table before this one, so a column name found in
    // both tables resolves to the institution field.
    static const std::vector<Eslem> v = {
        {"Gorevi", "PersonelOzluk", "Gorev"},
        {"Unvani", "PersonelOzluk", "Unvani"},
        {"BransKodu", "PersonelOzluk", "Brans"},
        {"KadroUnvKatS", "PersonelOzluk", "KadroUnvanKatsayisi"},
        {"KadroDerecesi", "PersonelOzluk", "KadroDerece"},
        {"BrutMaasi", "PersonelOzluk", "BrutMaas"},
        {"NetMaasi", "PersonelOzluk", "NetMaas"},
        {"AktifCalGunKatS", "PersonelOzluk", "AktifCalismaGunSayisi"},
        {"TavanEkOdTut", "PersonelOzluk", "TavanEkOdemeTutari"},
        {"BrutEkOdTut", "PersonelOzluk", "BrutEkOdemeTutari"},
        {"NetEkOdTut", "PersonelOzluk", "NetEleGecen"},
        {"TopMuaGirIslPuani", "PersonelOzluk", "ToplamMuayeneveGirisimselIslemPuani"},
        {"TopMuayenePuani", "PersonelOzluk", "ToplamMuayenePuani"},
        {"BilimCalDesPuani", "PersonelOzluk", "BilimselCalismaDestekPuani"},
        {"EgiticiDesPuani", "PersonelOzluk", "EgiticiDestekPuani"},
        {"EkPuani", "PersonelOzluk", "EkPuani"},
        {"VergiDilimi", "PersonelOzluk", "VergiDilimi"},
        {"TopPrimKesintisi", "PersonelOzluk", "ToplamPrimKesintileri"},
        {"FarkTazminati", "PersonelOzluk", "FarkTazminati"},
        {"NetPerforPuani", "PersonelOzluk", "NetPerformansPuani"},
        {"KlinikHizPuanOrt", "PersonelOzluk", "KlinikHizmetPuanOrtalamasi"},
        {"EkOdeEsasMatrah", "PersonelOzluk", "EkOdemeyeEsasMaasMatrahi"},
        {"YonBirimPerfKatS", "PersonelYonetici", "YoneticiBirimPerformansKatsayisi"},
        {"CalSuresiKatS", "PersonelYonetici", "CalismaSuresiKatsayisi"},
        {"TabBrutSabOdTut", "PersonelSabitOdeme", "BrutSabitOdemeTutari"},
        {"TabNetSabOdtut", "PersonelSabitOdeme", "NetSabitOdemeTutari"},
        {"MesDNetEkOdTut", "PersonelMesaiDisiCalisma", "MesaiDisiAldigiNetEkOdemeTutari"},
        {"MesDBrutEkOdTut", "PersonelMesaiDisiCalisma", "MesaiDisiAldigiBrutEkOdemeTutari"},
        {"MesDTabMGIPuani", "PersonelMesaiDisiCalisma", "MesaiDisiToplamTabipMuayeneveGirisimselIslemPuani"},
        {"MesDTopMuaPuani", "PersonelMesaiDisiCalisma", "MesaiDisiToplamMuayenePuani"},
        {"MesDAkCalGunKatS", "PersonelMesaiDisiCalisma", "MesaiDisiAktifCalisilanGunKatSayisi"},
        {"MesDKlinHizPuaOrt", "PersonelMesaiDisiCalisma", "MesaiDisiKlinikHizmetPuanOrtalamasi"},
        {"MesDCalBirim", "PersonelMesaiDisiCalisma", "MesaiDisiCalistigiBirim"},
        {"MesDTavEkOdTut", "PersonelMesaiDisiCalisma", "MesaiDisiTavanEkOdemeTutari"},
        {"DisTBirPerKatS", "PersonelPerformansADSM", "DisTabibiBirimPerformansKatsayisi"},
        {"KanalTedPuanKatS", "PersonelPerformansADSM", "KanalTedavisiPuanKatsayisi"},
        {"DolguPaunKatS", "PersonelPerformansADSM", "DolguPuanKatsayisi"},
        {"FissSealKatS", "PersonelPerformansADSM", "FissurSealantKatsayisi"},
        {"TedDUzDTBirPerKatS", "PersonelPerformansADSM", "TedaviDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"ProDUzDTBirPerKatS", "PersonelPerformansADSM", "ProtezDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"OrtDUzDTBirPerKatS", "PersonelPerformansADSM", "OrtodontiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"PedDUzDTBirPerKatS", "PersonelPerformansADSM", "PedodontiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"PerDUzDTBirPerKatS", "PersonelPerformansADSM", "PeriodontolojiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"AgDCCDUzTBirPerKatS", "PersonelPerformansADSM", "AgizveDisCeneCerrahisiDoktoraliUzmanDisTabibiBirimPerformansKatsayisi"},
        {"DahBraBirPerKatS", "PersonelBransPerformans", "DahiliBransBirimPerformansKatsayisi"},
        {"CerBraBirPerKatS", "PersonelBransPerformans", "CerrahiBransBirimPerformansKatsayisi"},
        {"KadDogBraBirPerKatS", "PersonelBransPerformans", "KadinDogumBransiBirimPerformansKatsayisi"},
        {"PriSezOraKatS", "PersonelBransPerformans", "PrimerSezeryanOraniKatsayisi"},
        {"KadDoBraAPuaKatS", "PersonelBransPerformans", "KadinDogumBransiAMeliyatPuaniKatsayisi"},
        {"TabDisPerBirPerKatS", "PersonelBransPerformans", "TabipDisiPersonelBirimPerformansKatsayisi"},
        {"KarBirPerKatS", "PersonelBransPerformans", "KardiyolojiBirimPerformansKatsayisi"},
        {"DigTabBirPerKat", "PersonelBransPerformans", "DigerTabiplerBirimPerformansKatsayisi"},
    };
    return v;
}

// Copies a row's columns into the nested records, each written as its wire type wants.
void eslemleriYaz(YptsKayit& kayit, const Satir& r, const std::vector<Eslem>& eslemler) {
    for (const Eslem& e : eslemler) {
        YptsKayit& alt = kayit.altKayit(e.altKayit);
        const YptsAlan* a = alt.bul(e.kayitAlani);
        // A mapping that names a field the record lacks stops the whole record with Hata instead
        // of sending it partly filled.
        if (!a) throw Hata(alt.tur + " kaydında \"" + e.kayitAlani + "\" alanı yok.");
        switch (a->tur) {
            case YptsTur::String: {
                // Whole-number columns (branch, grade) travel as their digits.
                const Deger d = r.deger(e.alan);
                // A whole-number value is written as its digits, so 12 becomes "12". Any other
                // value is sent as trimmed text.
                alt.yaz(e.kayitAlani, d.tamsayiMi() ? std::to_string(d.tamsayi()) : kirp(d.metin()));
                break;
            }
            case YptsTur::Int:
            case YptsTur::Long:
                // llround takes the nearest integer, with halves going away from zero: 2.5 becomes
                // 3.
                alt.yaz(e.kayitAlani, static_cast<int64_t>(std::llround(r.sayi(e.alan))));
                break;
            default:
                // Every other wire type receives the column as a double.
                alt.yaz(e.kayitAlani, r.sayi(e.alan));
        }
    }
}

void dosyaSil(Depo& veri, const std::string& ad) {
    // The table is closed first, so Depo holds no handle on the file while it is removed.
    veri.kapat(ad);
    std::error_code ec;
    // The error_code overload turns a failed removal into Hata carrying the system message,
    // instead of a filesystem_error.
    std::filesystem::remove(veri.dosyaYolu(ad), ec);
    if (ec) throw Hata("\"" + ad + "\" silinemedi: " + ec.message());
}

// Creates and fills the personnel table in one step; a failure removes the new file.
void personelTablosunuDoldur(Depo& veri, const YptsAy& a, const std::vector<YptsPersonelDegerleri>& satirlar) {
    const std::string dosya = a.personelDosyasi();
    veri.olustur(PtsBilTablosu(), dosya);
    try {
        // The transaction covers only the row writes. If any write or onayla throws, the catch
        // removes the file created above, so a failed fill leaves no half-filled table.
        Depo::Islem is(veri, {dosya});
        Imlec c(veri, dosya);
        for (const YptsPersonelDegerleri& s : satirlar) {
            c.ekle();
            // Every row gets the month's year and month before its own values. A pair in s that
            // names BuYil or BuAy is written after them and overrides them.
            c.yaz("BuYil", a.yil);
            c.yaz("BuAy", a.ay);
            for (const auto& [alan, deger] : s) c.yaz(alan, deger);
            c.kaydet();
        }
        is.onayla();
    } catch (...) {
        try {
            // A failed removal is swallowed, so the caller sees the original exception rather than
            // the removal error.
            dosyaSil(veri, dosya);
        } catch (...) {
        }
        throw;
    }
}

void kurumSatiriHazirla(Depo& veri, const YptsAy& a) {
    const std::string dosya = a.kurumDosyasi();
    if (!veri.tabloluMu(dosya)) {
        // A file that exists but is not a table is removed before the table is created again.
        if (veri.varMi(dosya)) dosyaSil(veri, dosya);  // an empty file left by a crash
        veri.olustur(KurBilTablosu(), dosya);
    }
    Imlec k(veri, dosya);
    // The seed row is written only when the table is empty, so repeated calls still leave one
    // institution row.
    if (k.bosMu()) {
        k.ekle();
        k.yaz("BuYil", a.yil);
        k.yaz("BuAy", a.ay);
        k.yaz("HastaneTuru", "H4");
        k.kaydet();
    }
}

bool tamsayiSutunuMu(const AlanTanimi& a) {
    return a.tip == AlanTipi::Tamsayi || a.tip == AlanTipi::KisaTamsayi || a.tip == AlanTipi::OtoSayac;
}

const AlanTanimi& sutun(const TabloTanimi& t, std::string_view alan) {
    const AlanTanimi* a = t.alan(alan);
    if (!a) throw Hata("\"" + t.dosyaAdi + "\" tablosunda \"" + std::string(alan) + "\" alanı yok.");
    return *a;
}

}  // namespace

// Parses the trimmed text as a whole int64. Empty text, stray characters or an out-of-range value
// give 0. For example, " 123 " gives 123 and "12a" gives 0.
int64_t yptsTcNo(const std::string& tc) {
    const std::string t = kirp(tc);
    int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0;
}

std::string YptsAy::kurumDosyasi() const { return YptsAyDosyaAdi(yil, ay, KurBilTablosu()); }
std::string YptsAy::personelDosyasi() const { return YptsAyDosyaAdi(yil, ay, PtsBilTablosu()); }

const std::vector<std::string>& yptsAyAdlari() {
    static const std::vector<std::string> v = {"OCAK",   "ŞUBAT",  "MART",    "NİSAN",
                                               "MAYIS",  "HAZİRAN", "TEMMUZ", "AĞUSTOS",
                                               "EYLÜL",  "EKİM",   "KASIM",   "ARALIK"};
    return v;
}

// A month after the payroll month gets the warning text. The payroll month itself or an earlier
// one gets nullopt.
std::optional<std::string> yptsAyUyarisi(int secilenAy, int bordroAyi) {
    if (secilenAy <= bordroAyi) return std::nullopt;
    return std::string(" Seçtiğiniz  Ay   Bordro Ayından Büyüktür. \nYalnız  Önceki Aylar üzerinde "
                       "çalışabilirsiniz.");
}

const char* const kYptsEdsAciklamasi =
    "SONUÇ  Sütunundaki    EDS (Eklendi,Düzeltildi,Silindi)  Harfleri  Bilgilerin   YPTS'ye "
    "Gönderildiği anlamına gelir.";
const char* const kYptsPersonelSilSorusu = "\nPersonel Silinecek. Emin misiniz?\n";
const char* const kYptsYenidenAktarSorusu =
    "Bu işlem şu an ekranda görülen tüm personel üzerinde yaptığınız değişiklikleri iptal "
    "edecek ve Yeniden bilgi aktarımı yapacaktır.\nBu işlemi Onaylıyor musunuz ?";
const char* const kYptsAlanDegisikligiSorusu =
    "Bu İşlem   Kurum Bilgilerinde(4)  ve  Personel Bilgilerinde(8)\nAdet Bilgiyi Silecektir. "
    "Silme İşlemi Sonunda Silinen\nBilgileri Yeniden Girmeniz Gerekecektir\n\nİşleme Devam "
    "Etmek İstiyormusunuz ?";
const char* const kYptsAlanDegisikligiBildirimi =
    "KURUM BİLGİLERİNDE:\n   Hastane Hizmet Puanını,\n   EkÖdeme KatSayısını,\n   Mesai Dışı "
    "Dönem EkÖdeme KatSayısını,\n   Mesai Dışı Hastane Hizmet Puan Ortalamasını\n          "
    "TEKRAR  GİRMENİZ GEREKMEKTEDİR\n\nPERSONEL BİLGİLERİNDE:\n   Bilimsel Çalışma Destek "
    "Puanını,\n   Eğitici Destek Puanını,\n   Ek Puanı,\n   Toplam Prim Kesintisini,\n   Fark "
    "Tazminatını,\n   Net Performans Puanını,\n   Klinik Hizmet Puan Ortalamasını,\n   Mesai "
    "Dışı Klinik Hizmet Puan Ortalamasını\n          TEKRAR  GİRMENİZ GEREKMEKTEDİR\n\nDüzeltme "
    "İşlemi Sonunda YPTS`ye  DÜZELT   Bilgisi Göndermelisiniz.";

// The steps run in this order. A later month throws. The institution row is always ensured. An
// existing personnel table returns Mevcut without calling dagitim. A past month without a table
// returns GecmisAyBos. Only the payroll month reads the source and fills the table.
YptsAyDurumu yptsBilgileriniAktar(Depo& veri, const YptsAy& a, int bordroAyi,
                                   const YptsDagitimKaynagi& dagitim) {
    if (const auto u = yptsAyUyarisi(a.ay, bordroAyi)) throw Hata(*u);
    kurumSatiriHazirla(veri, a);
    const std::string dosya = a.personelDosyasi();
    if (veri.tabloluMu(dosya)) return YptsAyDurumu::Mevcut;
    if (a.ay != bordroAyi) return YptsAyDurumu::GecmisAyBos;
    // The source is read before any leftover file is removed, so a source that throws leaves the
    // files as they were.
    const auto satirlar = dagitim();
    if (veri.varMi(dosya)) dosyaSil(veri, dosya);  // an empty file left by a crash
    personelTablosunuDoldur(veri, a, satirlar);
    return YptsAyDurumu::Aktarildi;
}

// Replaces the payroll month's personnel table even when one exists, discarding edits made to it.
// The institution row is ensured after the refill.
void yptsYenidenAktar(Depo& veri, const YptsAy& a, int bordroAyi, const YptsDagitimKaynagi& dagitim) {
    if (a.ay != bordroAyi)
        throw Hata(a.personelDosyasi() + ": yalnız bordro ayının bilgileri döner sermaye dağıtımından "
                   "yeniden aktarılabilir; geçmiş bir ay bugünkü dağıtımla doldurulmaz.");
    const auto satirlar = dagitim();
    const std::string dosya = a.personelDosyasi();
    if (veri.varMi(dosya)) dosyaSil(veri, dosya);
    personelTablosunuDoldur(veri, a, satirlar);
    kurumSatiriHazirla(veri, a);
}

std::vector<std::string> yptsAlanDegisikligiKomutlari(const YptsAy& a) {
    auto komut = [](const std::string& tablo, const std::string& alan) {
        std::string d = alan;
        // The field name is padded to 18 characters, so "EkPuani" gets 11 spaces. The statement
        // drops the field and adds it back as NUMERIC, which clears its stored values.
        if (d.size() < 18) d.append(18 - d.size(), ' ');
        return "ALTER TABLE \"" + tablo + "\" DROP " + d + ", ADD " + d + "NUMERIC ";
    };
    std::vector<std::string> v;
    for (const char* f : {"HasHizPuaOrt", "EkOKatS", "MesDDonEkOKatS", "MesDHasHizPuaOrt"})
        v.push_back(komut(a.kurumDosyasi(), f));
    for (const char* f : {"BilimCalDesPuani", "EgiticiDesPuani", "EkPuani", "TopPrimKesintisi",
                          "FarkTazminati", "NetPerforPuani", "KlinikHizPuanOrt", "MesDKlinHizPuaOrt"})
        v.push_back(komut(a.personelDosyasi(), f));
    return v;
}

void yptsAlanDegisiklikleriniUygula(Depo& veri, const YptsAy& a, int bordroAyi,
                                    const YptsDagitimKaynagi& dagitim) {
    for (const std::string& k : yptsAlanDegisikligiKomutlari(a)) {
        // Takes the table name between the first two double quotes, where komut places it.
        const std::string tablo = k.substr(k.find('"') + 1, k.find('"', k.find('"') + 1) - k.find('"') - 1);
        if (!veri.tabloluMu(tablo)) continue;  // a missing table: nothing to change
        try {
            // A statement that throws is passed over, so the remaining statements still run. The
            // transfer below then refills the personnel table only when it is missing in the
            // payroll month.
            veri.calistir(k);
        } catch (const std::exception&) {
            // A field already changed or missing: the statement is passed over.
        }
    }
    yptsBilgileriniAktar(veri, a, bordroAyi, dagitim);
}

const std::vector<std::string>& yptsKurumSutunlari() {
    // Built once. EDS leads the list, followed by every column except BuAy, BuYil and a second
    // EDS.
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r{"EDS"};
        for (const AlanTanimi& a : KurBilTablosu().alanlar)
            if (!adEsitMi(a.ad, "BuAy") && !adEsitMi(a.ad, "BuYil") && !adEsitMi(a.ad, "EDS")) r.push_back(a.ad);
        return r;
    }();
    return v;
}

const std::vector<std::string>& yptsPersonelSutunlari() {
    static const std::vector<std::string> v = [] {
        // Adi, Soyadi and EDS lead the list, and their later occurrences in the table definition
        // are skipped.
        std::vector<std::string> r{"Adi", "Soyadi", "EDS"};
        for (const AlanTanimi& a : PtsBilTablosu().alanlar) {
            bool atla = false;
            for (const char* x : {"BuAy", "BuYil", "EDS", "Adi", "Soyadi"}) atla = atla || adEsitMi(a.ad, x);
            if (!atla) r.push_back(a.ad);
        }
        return r;
    }();
    return v;
}

std::string yptsKayitAlaniAdi(std::string_view alan) {
    // Adi and Soyadi both map to AdiSoyadi. EDS and any column found in neither table give an
    // empty name.
    if (adEsitMi(alan, "Adi") || adEsitMi(alan, "Soyadi")) return "AdiSoyadi";
    if (adEsitMi(alan, "TCKimlikNo")) return "TCKIMLIKNO";
    if (adEsitMi(alan, "EDS")) return "";
    for (const auto* v : {&kurumEslemleri(), &personelEslemleri()})
        for (const Eslem& e : *v)
            if (adEsitMi(alan, e.alan)) return e.kayitAlani;
    return "";
}

std::string yptsHucreMetni(const TabloTanimi& t, std::string_view alan, const Deger& d) {
    const AlanTanimi* a = t.alan(alan);
    // An unknown column or a text column shows its text as stored. An integer column shows its
    // digits. Any other column shows two decimals with a point: 3.5 becomes "3.50".
    if (!a || a->tip == AlanTipi::Metin || a->tip == AlanTipi::Memo) return d.metin();
    if (tamsayiSutunuMu(*a)) return std::to_string(d.tamsayi());
    std::string m = SayiBicimle("0.00", d.sayi());
    for (char& c : m)
        if (c == ',') c = '.';  // the screen works with a decimal point
    return m;
}

std::string yptsHucreDuzenMetni(const TabloTanimi& t, std::string_view alan, const Deger& d) {
    const AlanTanimi* a = t.alan(alan);
    // Only non-integer numeric columns differ from the display text. They use yptsSayiMetni, so an
    // editor can show a figure different from the two-decimal view.
    if (!a || a->tip == AlanTipi::Metin || a->tip == AlanTipi::Memo || tamsayiSutunuMu(*a))
        return yptsHucreMetni(t, alan, d);
    return yptsSayiMetni(d.sayi());
}

Deger yptsHucreOku(const TabloTanimi& t, std::string_view alan, const std::string& metin,
                   const std::string& kim) {
    // A column missing from the definition throws before the text is read.
    const AlanTanimi& a = sutun(t, alan);
    if (a.tip == AlanTipi::Metin || a.tip == AlanTipi::Memo) {
        const std::string m = kirp(metin);
        // The byte count is checked first. Characters are counted only when the bytes exceed the
        // size, and a two-byte letter such as 'Ş' counts once. A size of 0 or less sets no limit.
        if (static_cast<int>(m.size()) > a.boyut && a.boyut > 0) {
            // Sizes count characters; UTF-8 continuation bytes are not characters.
            int n = 0;
            for (unsigned char c : m) n += (c & 0xC0) != 0x80;
            if (n > a.boyut)
                throw Hata(kim + ": \"" + a.ad + "\" en çok " + std::to_string(a.boyut) +
                           " karakter olabilir.");
        }
        return m;
    }
    std::string m = kirp(metin);
    // Blank text stores zero, as an integer or a double to match the column.
    if (m.empty()) return tamsayiSutunuMu(a) ? Deger(int64_t{0}) : Deger(0.0);
    // When a point appears, commas are treated as thousands separators and removed: "1,234.5"
    // becomes "1234.5". Otherwise a comma is the decimal mark: "12,5" becomes "12.5".
    if (m.find('.') != std::string::npos) {
        std::string s;
        for (char c : m)
            if (c != ',') s.push_back(c);
        m = s;
    } else {
        for (char& c : m)
            if (c == ',') c = '.';
    }
    if (tamsayiSutunuMu(a)) {
        int64_t v = 0;
        const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
        // Integer columns must also fit a 32-bit signed range, so "3000000000" is rejected.
        if (r.ec != std::errc() || r.ptr != m.data() + m.size() || v < INT32_MIN || v > INT32_MAX)
            throw Hata(kim + ": \"" + a.ad + "\" bir tam sayı olmalıdır (\"" + metin + "\").");
        return v;
    }
    double v = 0;
    const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
    // from_chars reads "inf" and "nan" as numbers. isfinite rejects them here.
    if (r.ec != std::errc() || r.ptr != m.data() + m.size() || !std::isfinite(v))
        throw Hata(kim + ": \"" + a.ad + "\" bir sayı olmalıdır (\"" + metin + "\").");
    return v;
}

// Key fields come first, then the joined name and an empty CalistigiBirim, then every personnel
// mapping. The TC text goes through yptsTcNo, so non-numeric text is sent as 0.
YptsKayit yptsPersonelKaydi(const Satir& r, int64_t kurumKodu, const YptsAy& a) {
    YptsKayit k = yptsKayit("PersonelPerformans");
    k.yaz("KURUMKODU", kurumKodu);
    k.yaz("YIL", a.yil);
    k.yaz("Ay", a.ay);
    k.yaz("TCKIMLIKNO", yptsTcNo(r.metin("TCKimlikNo")));
    YptsKayit& o = k.altKayit("PersonelOzluk");
    o.yaz("AdiSoyadi", kirp(r.metin("Adi")) + " " + kirp(r.metin("Soyadi")));
    o.yaz("CalistigiBirim", "");
    eslemleriYaz(k, r, personelEslemleri());
    return k;
}

// The read request carries the record's key fields and its KadroUnvanKatsayisi, which is 0 when
// PersonelOzluk or its nested record is absent. The month read from "Ay" is written back under
// "AY".
YptsKayit yptsPersonelOkuma(const YptsKayit& personel) {
    YptsKayit o = yptsKayit("PersonelOkuDVO");
    o.yaz("KURUMKODU", personel.tamsayi("KURUMKODU"));
    o.yaz("YIL", personel.tamsayi("YIL"));
    o.yaz("AY", personel.tamsayi("Ay"));
    o.yaz("TCKIMLIKNO", personel.tamsayi("TCKIMLIKNO"));
    const YptsAlan* oz = personel.bul("PersonelOzluk");
    o.yaz("KadroUnvanKatsayisi", oz && oz->alt ? oz->alt->sayi("KadroUnvanKatsayisi") : 0.0);
    return o;
}

// Year and month come from the row's BuYil and BuAy, not from a YptsAy.
YptsKayit yptsKurumKaydi(const Satir& r, int64_t kurumKodu) {
    YptsKayit k = yptsKayit("KurumPerformans");
    k.yaz("KurumKodu", kurumKodu);
    k.yaz("YIL", r.tamsayi("BuYil"));
    k.yaz("AY", r.tamsayi("BuAy"));
    eslemleriYaz(k, r, kurumEslemleri());
    return k;
}

std::string yptsRetMesaji(const YptsSonuc& s) { return "\n" + s.kod + "\n" + s.mesaj; }

namespace {

YptsSonuc sonucOku(const YptsKayit& cevap) { return {cevap.metin("SonucKodu"), cevap.metin("SonucMesaji")}; }

void isaretle(Imlec& c, const YptsOturum& o, char harf, YptsSonuc& s) {
    // Marks the row only for an accepted result outside a test session. isaretlendi tells the
    // caller that the row was written.
    if (!s.kabul() || o.test) return;
    c.duzenle();
    c.yaz("EDS", std::string(1, harf));
    c.kaydet();
    s.isaretlendi = true;
}

void harfDenetle(char harf) {
    if (harf != 'E' && harf != 'D' && harf != 'S')
        throw Hata(std::string("YPTS işlemi \"E\", \"D\" ya da \"S\" olmalıdır: \"") + harf + "\".");
}

}  // namespace

// E adds the record directly. D and S read the service's record first, and a rejected read is
// returned as it is, without marking the row.
YptsSonuc yptsPersonelGonder(Imlec& c, const YptsOturum& o, char harf) {
    harfDenetle(harf);
    if (c.eof()) throw Hata("Gönderilecek personel satırı yok.");
    // The institution code is the session's user code parsed by yptsTcNo, so a non-numeric code is
    // sent as 0.
    const YptsKayit kayit = yptsPersonelKaydi(c, yptsTcNo(o.kullaniciKodu), o.ay);
    YptsSonuc s;
    if (harf == 'E') {
        s = sonucOku(o.istemci.cagir("PersonelPerformansEkle", o.kullaniciKodu, o.sifre, &kayit));
    } else {
        const YptsKayit okuma = yptsPersonelOkuma(kayit);
        const YptsKayit okunan = o.istemci.cagir("PersonelPerformansOku", o.kullaniciKodu, o.sifre, &okuma);
        s = sonucOku(okunan);
        if (!s.kabul()) return s;
        const YptsAlan* pp = okunan.bul("PersonelPerformansi");
        if (harf == 'S') {
            if (!pp || !pp->alt)
                throw Hata(kirp(c.metin("Adi")) + " " + kirp(c.metin("Soyadi")) +
                           ": servis okunan kaydı döndürmedi; silme yapılmadı.");
            s = sonucOku(o.istemci.cagir("PersonelPerformansSil", o.kullaniciKodu, o.sifre, pp->alt.get()));
        } else {
            // The correction carries the row's figures under the service's record number.
            YptsKayit d = kayit;
            // When the read returned no nested record, the correction is sent without a KAYITNO.
            if (pp && pp->alt) d.yaz("KAYITNO", pp->alt->tamsayi("KAYITNO"));
            s = sonucOku(o.istemci.cagir("PersonelPerformansDuzelt", o.kullaniciKodu, o.sifre, &d));
        }
    }
    isaretle(c, o, harf, s);
    return s;
}

YptsSonuc yptsGuncelPersonelGonder(Imlec& c, const YptsOturum& o, char harf) {
    YptsSonuc s = yptsPersonelGonder(c, o, harf);
    // The cursor moves only on acceptance and only when another row follows. A rejection leaves it
    // on the rejected row.
    if (s.kabul() && c.konum() + 1 < c.kayitSayisi()) c.sonraki();
    return s;
}

YptsTopluSonuc yptsTumPersonelGonder(Imlec& c, const YptsOturum& o, char harf,
                                     const std::function<void(const Imlec&, const YptsSonuc&)>& bildir) {
    YptsTopluSonuc t;
    // Every row is sent, whatever earlier rows returned. Only rejections reach bildir, and
    // afterwards the cursor goes back to the first row.
    for (bool var = c.ilk(); var; var = c.sonraki()) {
        const YptsSonuc s = yptsPersonelGonder(c, o, harf);
        if (s.kabul()) {
            ++t.kabul;
        } else {
            ++t.ret;
            if (bildir) bildir(c, s);
        }
    }
    c.ilk();
    return t;
}

YptsSonuc yptsKurumGonder(Imlec& c, const YptsOturum& o, char harf) {
    harfDenetle(harf);
    if (c.eof()) throw Hata(c.dosyaAdi() + ": kurum bilgisi satırı yok.");
    const YptsKayit kayit = yptsKurumKaydi(c, yptsTcNo(o.kullaniciKodu));
    // harfDenetle has already passed the letter, so any letter other than E or D here is S.
    const char* islem = harf == 'E' ? "KurumPerformansEkle" : harf == 'D' ? "KurumPerformansDuzelt" : "KurumPerformansSil";
    YptsSonuc s = sonucOku(o.istemci.cagir(islem, o.kullaniciKodu, o.sifre, &kayit));
    isaretle(c, o, harf, s);
    return s;
}

// ---- Settings ----

namespace {
constexpr const char* kBolum = "YPTS";
// The host is the institution's to confirm; this placeholder only answers nowhere.
constexpr const char* kVarsayilanSunucu = "http://ypts.saglik.example";
constexpr const char* kVarsayilanAdAlani = "http://tempuri.org/";
}  // namespace

std::string YptsServisAyari::adres(bool test) const {
    std::string s = sunucu;
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s + (test ? testYol : canliYol);
}

YptsServisAyari yptsServisAyariOku(const std::filesystem::path& ayarlarIni) {
    auto oku = [&](const char* anahtar, const char* varsayilan) {
        // A stored value that is non-blank after trimming is used. A blank one falls back to the
        // IniDegeri read that takes the default.
        std::string v = kirp(IniDegeri(ayarlarIni, kBolum, anahtar));
        if (v.empty()) v = IniDegeri(ayarlarIni, kBolum, anahtar, std::string_view(varsayilan));
        return v;
    };
    YptsServisAyari a;
    a.sunucu = oku("Sunucu", kVarsayilanSunucu);
    a.adAlani = oku("AdAlani", kVarsayilanAdAlani);
    a.canliYol = oku("CanliYol", kYptsCanliYol);
    a.testYol = oku("TestYol", kYptsTestYol);
    return a;
}

void yptsServisAyariYaz(const std::filesystem::path& ayarlarIni, const YptsServisAyari& a) {
    const std::string s = kirp(a.sunucu);
    // Only the server address is checked for its scheme. The other settings are written only when
    // they are non-blank, so blank input keeps the stored value.
    if (s.rfind("http://", 0) != 0 && s.rfind("https://", 0) != 0)
        throw Hata("YPTS sunucusu http:// ya da https:// ile başlamalıdır: \"" + s + "\".");
    IniDegeri(ayarlarIni, kBolum, "Sunucu", s);
    if (!kirp(a.adAlani).empty()) IniDegeri(ayarlarIni, kBolum, "AdAlani", kirp(a.adAlani));
    if (!kirp(a.canliYol).empty()) IniDegeri(ayarlarIni, kBolum, "CanliYol", kirp(a.canliYol));
    if (!kirp(a.testYol).empty()) IniDegeri(ayarlarIni, kBolum, "TestYol", kirp(a.testYol));
}

}  // namespace qx
