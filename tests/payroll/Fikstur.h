/*
 * Builds a throwaway payroll institution in the system temp folder for tests. The store holds the
 * kYil personnel table and the deduction, promotion and voucher tables, with voucher lines already
 * seeded, and the parameters are built in memory. Kurum's constructor creates and seeds all of it.
 * kisiEkle and terfiEkle add rows, and alan, kesinti and nakit read back what a payroll run saved.
 * depo and p are public so a test can change them before passing them to the engine. The
 * destructor releases the store before deleting the folder.
 */
#pragma once
// A small institution folder made by the test: the personnel table of 2026, the promotion
// rows, the deduction history and the voucher lines, with parameters held in memory.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ParametreAdlari.h"
#include "foundation/HaritaSatir.h"
#include "settings/Parametreler.h"
#include "store/Depo.h"
#include "store/Imlec.h"
#include "tables/Tablolar.h"

namespace fikstur {

// Year and month written into each person row and used by every lookup below.
inline constexpr int kYil = 2026;
inline constexpr int kAy = 12;

// Every line a monthly payroll fills: (SiraNo, NakitNo). The plain lines carry SiraNo 1..;
// the lines picked by SiraNO sit on their own numbers.
inline std::vector<std::pair<int, int>> nakitSatirlari() {
    // Line 10 is the one at SiraNo 7 below.
    std::vector<int> no = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 25; i <= 43; ++i) no.push_back(i);
    for (int i = 75; i <= 83; ++i) no.push_back(i);
    for (int i :
         {85, 86, 87, 90, 95, 100, 101, 102, 103, 104, 105, 106, 107, 110, 125, 126, 127, 128})
        no.push_back(i);
    for (int i : {11, 44, 45, 46, 129}) no.push_back(i);  // the lines that keep it balanced
    std::vector<std::pair<int, int>> v;
    // Plain lines take SiraNo 100 upward: the 59 numbers above get 100..158, then 13 gets 159 and
    // 109 gets 160. This keeps them apart from the fixed SiraNo values 7, 26 and 41 below.
    int sira = 100;
    for (int n : no) v.emplace_back(sira++, n);
    // The additional payment of current law and its reflection.
    v.emplace_back(sira++, 13);
    v.emplace_back(sira++, 109);
    // NakitNo 10 exists only here, so a filter on NakitNo 10 alone and one that also names SiraNo
    // 7 both land on this row.
    v.emplace_back(7, 10);
    v.emplace_back(41, 108);
    // Five lines share SiraNo 26 but differ in NakitNo, so every (SiraNo, NakitNo) pair stays
    // distinct.
    for (int n = 50; n <= 54; ++n) v.emplace_back(26, n);
    return v;
}

inline qx::Parametreler parametreler() {
    qx::Parametreler p;
    const std::pair<const char*, qx::Deger> degerler[] = {
        {"BordroTuru", "ME"},     {"KatSayi", 1.387871},     {"EskiKatSayi", 1.2},
        {"TabanAyKatS", 21.6},    {"TabanAyGos", 1000},      {"KidemAyGos", 20},
        {"CocukYarGos", 250},     {"AileYarGost", 1500},     {"YanOdemeKatS", 0.440538},
        {"EnYukMemGos", 8000},    {"EnYukMemAyl", 2000},     {"DevVerEmKesYuz", 20},
        {"KenKesEmKesYuz", 16},   {"IlkGirEmKesYuzA", 25},   {"IlkGirEmKesYuzB", 25},
        {"IlksanKesYuz", 1},      {"RaporKesYuz", 25},       {"BuAyinGunSayisi", 31},
        {"MaasBorDamVer", 7.59},  {"GelVerBirLim", 190000},  {"GelVerBirOran", 15},
        {"GelVerIkiLim", 400000}, {"GelVerIkiOran", 20},     {"GelVerUcuLim", 1500000},
        {"GelVerUcuOran", 27},    {"GelVerDorLim", 5300000}, {"GelVerDorOran", 35},
        {"EmKesBirLim", 1100},    {"EmKesBirOran", 20},      {"EmKesBirTut", 50},
        {"EmKesIkiLim", 1600},    {"EmKesIkiOran", 30},      {"EmKesIkiTut", 80},
        {"EmKesUcuLim", 2200},    {"EmKesUcuOran", 45},      {"EmKesUcuTut", 120},
        {"EmKesDorLim", 3000},    {"EmKesDorOran", 55},      {"EmKesDorTut", 160},
        {"EmKesBesLim", 4800},    {"EmKesBesOran", 85},      {"EmKesBesTut", 240},
        {"EmKesAltLim", 6400},    {"EmKesAltOran", 130},     {"EmKesAltTut", 360},
        {"SenKesTuruA", true},    {"SenKesOrA", 1},          {"SenKesTuruB", true},
        {"SenKesOrB", 2},
    };
    // Each named value is set through ParametreAta. The fields filled afterwards are not in this
    // list.
    for (const auto& [ad, d] : degerler) qx::ParametreAta(p, ad, d);
    // Every month index 0..11 gets the same coefficients, so any month reads 1.387871 and
    // 0.440538.
    for (int i = 0; i < 12; ++i) {
        p.KatS[static_cast<std::size_t>(i)] = p.KatSayi;
        p.YanO[static_cast<std::size_t>(i)] = p.YanOdemeKatS;
    }
    // Table value is 1500 - (d-1)*60 + (k-1)*20. For example, grade 3 step 2 gives 1500 - 120 + 20
    // = 1400, matching the MaGosterge that kisiEkle writes.
    for (int d = 1; d <= 15; ++d)
        for (int k = 1; k <= 9; ++k)
            p.GostergeTablosu[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(k - 1)] =
                1500 - (d - 1) * 60 + (k - 1) * 20;
    p.DaireAdi = "Deneme İlköğretim Okulu";
    p.SendikaAdi[0] = "Eğitim Birliği Sendikası";
    p.SendikaAdi[1] = "Eğitim Sen";
    p.DuzenMemur = "Ayşe KARA";
    p.DuzMemGor = "Memur";
    p.TahakMem = "Mehmet ÖZ";
    p.TahMemGor = "Müdür Yardımcısı";
    p.PerBirYet = "Fatma AK";
    p.PerBirYetGor = "Müdür";
    return p;
}

class Kurum {
  public:
    Kurum() {
        // The static counter separates instances within one process and the pid separates
        // processes, so each Kurum gets its own folder.
        static int sayac = 0;
        klasor_ = std::filesystem::temp_directory_path() /
                  ("qx_bordro_" + std::to_string(::getpid()) + "_" + std::to_string(++sayac));
        // Clears anything left under the same name by an earlier run before the store opens it.
        std::filesystem::remove_all(klasor_);
        std::filesystem::create_directories(klasor_);
        depo = std::make_unique<qx::Depo>(klasor_);
        // The personnel table is created under the year's file name. The other tables use their
        // default names.
        depo->olustur(qx::PersonelTablosu(), qx::PersonelDosyaAdi(kYil));
        depo->olustur(qx::KesintiTablosu());
        depo->olustur(qx::TerfiBrdTablosu());
        depo->olustur(qx::NakitBilTablosu());
        qx::Imlec n(*depo, "NakitBil.DB");
        for (const auto& [sira, no] : nakitSatirlari()) {
            n.ekle();
            n.yaz("SiraNo", sira);
            n.yaz("NakitNo", no);
            n.yaz("HesapNo", "800");
            n.yaz("BorcAlacTuru", "Satır " + std::to_string(no));
            // Both columns start at 9.99 so a test can tell which lines a run overwrote and which
            // it left alone.
            n.yaz("Borc", 9.99);  // stale amounts from an earlier month
            n.yaz("Alacak", 9.99);
            n.kaydet();
        }
        // Parameters are set last; tests may still change p before a run.
        p = parametreler();
    }
    ~Kurum() {
        // The store is released first so its files are closed before the folder is removed. The
        // error_code form keeps a failed removal from throwing out of the destructor.
        depo.reset();
        std::error_code ec;
        std::filesystem::remove_all(klasor_, ec);
    }
    Kurum(const Kurum&) = delete;
    Kurum& operator=(const Kurum&) = delete;

    // A civil servant in grade 3 step 2 with a family; `ozel` overrides any column.
    int64_t kisiEkle(const qx::HaritaSatir& ozel = {}) {
        // Codes start at 1 and rise per instance, so the first person added is always code 1.
        // SiraNo and PerKodu both take this value.
        const int64_t kodu = ++sonKod_;
        qx::HaritaSatir s{{"SiraNo", static_cast<int64_t>(kodu)},
                          {"PerKodu", kodu},
                          {"Ay", kAy},
                          {"Yil", kYil},
                          {"Durum", "E"},
                          {"GeciciKod", 0},
                          {"Adi", "Kişi"},
                          {"SoyAdi", "NO" + std::to_string(kodu)},
                          {"MedeniHali", "Evli"},
                          {"CocukSay", 2},
                          {"TopCocukSay", 2},
                          {"AileYarVar", "Var"},
                          {"CocukYarVar", "Var"},
                          {"EsDurumu", "Çalışmıyor"},
                          {"Gorevi", "Öğretmen"},
                          {"TcKimNo", "1234567890" + std::to_string(kodu % 10)},
                          {"PersonelNo", std::to_string(1000 + kodu)},
                          {"IlksanNo", std::to_string(500 + kodu)},
                          {"IseGirTar", "2005-09-01"},
                          {"Kidemi", 20},
                          {"MaDerece", 3},
                          {"MaKademe", 2},
                          {"MaGosterge", 1400},
                          {"MaEkGosterge", 2200},
                          {"MuDerece", 3},
                          {"MuKademe", 2},
                          {"MuGosterge", 1400},
                          {"MuEkGosterge", 2200},
                          {"EsDerece", 3},
                          {"EsKademe", 2},
                          {"EsMuDerece", 3},
                          {"EsMuKademe", 2},
                          {"EsMuEkGosterge", 2200},
                          {"CalGun", 30},
                          {"YanOdTaz", 1200},
                          {"OzHizTaz", 80},
                          {"EgHizTaz", 40},
                          {"IlksanVar", "E"},
                          {"SendikaAdi", "A"},
                          {"SendikaAidati", 0},
                          {"EkOdeme", 0}};
        // Overrides are written after the defaults, so a column given in ozel replaces its
        // default.
        for (const auto& [ad, d] : ozel.alanlar()) s.yaz(ad, d);
        qx::Imlec c(*depo, qx::PersonelDosyaAdi(kYil));
        c.ekle();
        // Every column of the merged row goes into one new personnel record.
        for (const auto& [ad, d] : s.alanlar()) c.yaz(ad, d);
        c.kaydet();
        return kodu;
    }

    // Grade stays 3 on both sides and only the step changes. When eskiKad equals yeniKad, the old
    // and new values are the same.
    void terfiEkle(int64_t kodu, int ay, const std::string& tur, int eskiKad, int yeniKad) {
        qx::Imlec t(*depo, "TerfiBrd.DB");
        t.ekle();
        t.yaz("Kodu", kodu);
        t.yaz("Ay", ay);
        t.yaz("TerfiTuru", tur);
        t.yaz("EskiDer", 3);
        t.yaz("EskiKad", eskiKad);
        t.yaz("YeniDer", 3);
        t.yaz("YeniKad", yeniKad);
        t.yaz("EEmDer", 3);
        t.yaz("EEmKad", eskiKad);
        t.yaz("YEmDer", 3);
        t.yaz("YEmKad", yeniKad);
        t.yaz("EskiEkGos", 2200);
        t.yaz("YeniEkGos", 2200);
        t.yaz("EskiKidem", 20);
        t.yaz("YeniKidem", 20);
        t.kaydet();
    }

    qx::Deger alan(int64_t kodu, const char* ad) {
        // Reads from the "Per2026.DB" name directly, so it only matches the personnel file while
        // kYil is 2026.
        const auto r = depo->sorgu("SELECT * FROM \"Per2026.DB\" WHERE PerKodu = :k",
                                   {{":k", qx::Deger(kodu)}});
        // Returns an empty Deger when no person has this code, otherwise the column from the first
        // match.
        return r.bosMu() ? qx::Deger() : r.deger(0, ad);
    }
    // The month's amount of a kind in "Kesinti.DB"; nullopt when the row is missing.
    std::optional<double> kesinti(int64_t kodu, const char* tur, const char* ay = "Aralik") {
        const auto r = depo->sorgu(
            "SELECT * FROM \"Kesinti.DB\" WHERE Kodu = :k AND Yil = :y AND KesintiTuru = :t",
            {{":k", qx::Deger(kodu)}, {":y", qx::Deger(kYil)}, {":t", qx::Deger(tur)}});
        if (r.bosMu()) return std::nullopt;
        return r.deger(0, ay).sayi();
    }
    std::map<std::pair<int, int>, std::pair<double, double>> nakit() {
        std::map<std::pair<int, int>, std::pair<double, double>> m;
        const auto r = depo->sorgu("SELECT SiraNo, NakitNo, Borc, Alacak FROM \"NakitBil.DB\"");
        for (std::size_t i = 0; i < r.satirlar.size(); ++i)
            m[{static_cast<int>(r.deger(i, "SiraNo").tamsayi()),
               static_cast<int>(r.deger(i, "NakitNo").tamsayi())}] = {r.deger(i, "Borc").sayi(),
                                                                      r.deger(i, "Alacak").sayi()};
        return m;
    }

    // Owned by Kurum; tests pass *depo to the payroll run and query it afterwards.
    std::unique_ptr<qx::Depo> depo;
    qx::Parametreler p;

  private:
    std::filesystem::path klasor_;
    // Last person code handed out; kisiEkle increments it before use.
    int64_t sonKod_ = 0;
};

}  // namespace fikstur
