#pragma once
// The main screen's state and start-up, without the screen: the program folders, the
// institutions that have data, the current institution's folder and stores, the loaded
// parameters, the password check and the payroll period. The GUI and the command line
// drive the same object.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Tarih.h"
#include "settings/Parametreler.h"
#include "shell/Donem.h"
#include "shell/DonemDenetimi.h"
#include "tables/Klasorler.h"

namespace qx {

class Depo;

struct Kurum {
    std::string KlasorAdi;  // "" = the base data folder itself
    std::string DaireAdi;   // caption of its entry in the institutions menu
};

inline constexpr std::size_t kEnFazlaKurum = 31;

struct KurumAramasi {
    std::vector<Kurum> kurumlar;        // in table order, at most kEnFazlaKurum
    std::vector<std::string> uyarilar;  // rows left out, for the clerk
};

// True when the folder holds a personnel year table ("Per" + four digits + ".DB", any
// letter case); the template "PerBil.DB" is none.
bool personelTablosuVarMi(const std::filesystem::path& klasor);

// The institutions: rows of "BnSnEdOn.DB" whose folder holds a personnel year table.
// Rows that cannot be read, or whose folder name would lead outside the base data folder,
// are left out with a message; so is every institution past the 31st.
KurumAramasi KurumlariBul(Depo& bordro, const Klasorler& klasorler);

class Kabuk {
  public:
    // The start-up sequence: folders, installation number, upgrade of the shared tables,
    // password storage, institutions, the first institution made current, parameters, and
    // the period preselected from `bugun`. The base data folder must exist.
    Kabuk(Klasorler klasorler, const Tarih& bugun);
    ~Kabuk();
    Kabuk(const Kabuk&) = delete;
    Kabuk& operator=(const Kabuk&) = delete;

    // Fixed at start-up.
    static constexpr const char* WebAdresi = "https://guncelleme.qxbordro.example";
    static constexpr const char* ArsivDosyasi = "BordroRAR.RAR";
    static constexpr const char* GenelMesajYolu = "/Programlar/GenelMesajlar/";
    static constexpr const char* OzelMesajYolu = "/Programlar/OzelMesajlar/";
    static constexpr const char* ProgramMesajYolu = "/Programlar/Bordro/";
    // The maker's contact details, shown on the about screen.
    static constexpr const char* Yapimci = "Korvat Yazılım";
    static constexpr const char* YapimciEPosta = "destek@qxbordro.example";

    const Klasorler& klasorler() const { return klasorler_; }
    const std::filesystem::path& ProgramKlasoru() const { return programKlasoru_; }
    const std::filesystem::path& BordroKlasoru() const { return bordroKlasoru_; }
    const std::filesystem::path& VeriKlasoru() const { return veriKlasoru_; }
    const std::string& KurumKlasoru() const { return kurumKlasoru_; }
    const std::string& KurulumNo() const { return kurulumNo_; }
    const std::vector<Kurum>& KurumKlasorleri() const { return kurumlar_; }
    const std::vector<std::string>& uyarilar() const { return uyarilar_; }

    Depo& bordro() { return *bordro_; }
    Depo& veri() { return veriAyri_ ? *veriAyri_ : *bordro_; }
    Parametreler& parametreler() { return p_; }
    const Parametreler& parametreler() const { return p_; }

    // The period panel's preselection.
    int onSeciliAy() const { return onSeciliAy_; }
    int onSeciliYil() const { return onSeciliYil_; }

    // Password: asked only when SifreSor is on.
    bool sifreSorulacakMi() const { return p_.SifreSor; }
    bool sifreDene(std::string_view girilen);  // sets SifreDogru when right
    bool SifreDogru = false;
    bool IlkAcilis = true;
    // The period panel may open: no password asked, or the right one given.
    bool devamEdebilirMi() const { return !p_.SifreSor || SifreDogru; }

    // Makes the k-th institution current (repoints the folder store, reloads the
    // institution's parameters); when a period is open it is entered again there. When
    // that cannot be done the current institution stays as it was and the error is thrown.
    // Its rows are not carried past skipped months, nor is a period earlier than the one
    // they hold entered, unless `zorla` (the period panel's own check, asked there).
    // Returns what the clerk must be told of that entry (upgrade problems it went on despite).
    std::vector<std::string> kurumSec(std::size_t k, bool zorla = false);
    // What choosing the k-th institution would do to its rows in the open period (Uygun
    // when no period is open), so that a screen can ask before kurumSec(k, true).
    DonemSirasi kurumDonemSirasi(std::size_t k);
    // Makes the institution with this folder name current, whether listed or not ("" =
    // the base data folder).
    std::vector<std::string> kurumKlasorunuSec(const std::string& klasorAdi, bool zorla = false);
    // Reads the institutions again (after a new one was created); the current one stays.
    void kurumlariYenile();

    // Entering a period (see DonemeGir).
    DonemGirisi donemeGir(int ay, const std::string& yilMetni, const DevirKancasi& kanca = {});
    const std::optional<Donem>& donem() const { return donem_; }

  private:
    void veriyiAc();

    Klasorler klasorler_;
    std::filesystem::path programKlasoru_, bordroKlasoru_, veriKlasoru_;
    std::string kurumKlasoru_, kurulumNo_;
    std::vector<Kurum> kurumlar_;
    std::vector<std::string> uyarilar_;
    std::unique_ptr<Depo> bordro_, veriAyri_;
    Parametreler p_;
    int onSeciliAy_ = 1, onSeciliYil_ = 2000;
    std::optional<Donem> donem_;
};

}  // namespace qx
