#pragma once
// One open personnel record, as the record screen and `qxbordro-cli personel` work on it:
// the period's personnel table walked in list order, the current row in edit state, the
// text each field shows, the typed text taken back with its rules, saving (with the
// promotion detection of the period, nothing applied), cancelling, previous and next.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "personnel/KayitAlanlari.h"
#include "personnel/PersonelKurallari.h"
#include "shell/Donem.h"

namespace qx {
class Depo;
class Imlec;
}  // namespace qx

namespace qx::personel {

// The list place of a new person added "here": the SiraNo of the person the list stands on,
// or the next number after the last one when it stands on nobody (perKodu < 0).
int64_t yeniKisiSiraNo(Depo& veri, const std::string& perTablo, int64_t perKodu);

class PersonelKaydi {
  public:
    // On an existing person: the rows of `filtre` (the main list's filter) in list order,
    // standing on `perKodu`. An unknown person is an error naming the code and the table.
    PersonelKaydi(Depo& veri, const Donem& d, const Parametreler& p, std::string filtre,
                  int64_t perKodu);
    // A new person: a row with the defaults, placed at `siraNo` in the list; nothing is
    // written until kaydet().
    PersonelKaydi(Depo& veri, const Donem& d, const Parametreler& p, int64_t siraNo);
    ~PersonelKaydi();
    PersonelKaydi(const PersonelKaydi&) = delete;
    PersonelKaydi& operator=(const PersonelKaydi&) = delete;

    const Satir& satir() const;
    bool yeniMi() const { return yeni_; }
    int64_t perKodu() const;
    const Parametreler& parametreler() const { return p_; }
    const Donem& donem() const { return d_; }
    bool degistiMi() const;

    // The text a field's box shows for the current row.
    std::string alanMetni(const KayitAlani& a) const;
    // The clerk left a field whose box holds `metin` (already typed under the box's
    // rules): the value is checked, converted, written and its derived values follow.
    KuralSonucu metinBirak(const KayitAlani& a, const std::string& metin);
    // A key in a single-key field; false when the key is not one of the field's.
    bool harfBas(const KayitAlani& a, char32_t tus);
    void onayYaz(const KayitAlani& a, bool deger);

    std::string artisMetni() const { return artisTutariMetni(satir(), p_); }
    // The person's medicine deductions and examination co-payments this month.
    double ilacToplami() const;
    double muayeneToplami() const;
    // Fields whose stored identity number or IBAN is wrong (shown marked, never changed).
    std::vector<std::string> hataliKimlikAlanlari() const;

    // "&KAYDET": refuses (Hata) a new person without name, surname or start date; writes
    // the row and marks its due promotions without applying them.
    void kaydet();
    // "&VAZGEÇ": the row as stored (a new person starts again from the defaults).
    void vazgec();
    // Save, then move; false at either end of the list.
    bool onceki();
    bool sonraki();
    std::size_t sira() const;
    std::size_t kayitSayisi() const;

  private:
    void konumla(int64_t perKodu);
    void satirAcildi();
    void yeniSatir();

    Depo& veri_;
    Donem d_;
    const Parametreler& p_;
    std::string filtre_;
    std::unique_ptr<Imlec> imlec_;
    bool yeni_ = false;
    int64_t siraNo_ = 0;
    KuralBaglami baglam_;
};

}  // namespace qx::personel
