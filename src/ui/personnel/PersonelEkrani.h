#pragma once
// The personnel record screen: one person's record of the period, every field under its
// entry rule with its help text, the layout of the payroll type, the derived values after
// each field, "&KAYDET", "&VAZGEÇ", "KA&PAT" and the walk to the previous or next person.
// Every rule is the core's (personnel/PersonelKaydi.h); the screen shows and forwards.
#include <QDialog>
#include <QHash>
#include <QMap>
#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {
class Kabuk;
}
namespace qx::personel {
class PersonelKaydi;
struct KayitAlani;
}  // namespace qx::personel

namespace qx::ui {

class CheckBoxQX;
class EditQX;
class SpeedButtonQX;

class PersonelEkrani : public QDialog {
    Q_OBJECT
  public:
    // On an existing person, walking the main list's rows (`filtre`).
    PersonelEkrani(Kabuk& kabuk, const std::string& filtre, int64_t perKodu, QWidget* ebeveyn = nullptr);
    // A new person placed at `siraNo`.
    PersonelEkrani(Kabuk& kabuk, int64_t siraNo, QWidget* ebeveyn = nullptr);
    ~PersonelEkrani() override;

    personel::PersonelKaydi& kayit() { return *kayit_; }
    // The widget of a field (EditQX, a read-only box or a check box); nullptr when the
    // payroll type does not show it.
    QWidget* alan(const QString& ad) const { return alanlar_.value(ad.toLower()); }
    EditQX* kutu(const QString& ad) const;
    QLabel* yardimPaneli() const { return yardim_; }
    QLabel* artisEtiketi() const { return artis_; }
    QLabel* baslangicEtiketi() const { return baslangic_; }
    CheckBoxQX* yardimKutusu() const { return yardimAc_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }
    QPushButton* vazgecDugmesi() const { return vazgec_; }
    QPushButton* kapatDugmesi() const { return kapat_; }
    SpeedButtonQX* oncekiDugmesi() const { return onceki_; }
    SpeedButtonQX* sonrakiDugmesi() const { return sonraki_; }

  public slots:
    bool kaydet();
    void vazgec();
    void kapat();
    void onceki();
    void sonraki();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void kur();
    void goster();
    void birakildi(EditQX* kutu);
    bool odaktakiniUygula();
    void hataGoster(const std::exception& e);
    void yardimGoster(const personel::KayitAlani* a);
    void yurut(bool (personel::PersonelKaydi::*adim)());

    Kabuk& kabuk_;
    std::unique_ptr<personel::PersonelKaydi> kayit_;
    QMap<QString, QWidget*> alanlar_;  // by lower-case column name
    QHash<QObject*, const personel::KayitAlani*> tanimlar_;
    QHash<QWidget*, QAction*> isaretler_;
    QLabel* kisi_ = nullptr;
    QLabel* yardim_ = nullptr;
    QLabel* artis_ = nullptr;
    QLabel* baslangic_ = nullptr;
    QLabel* toplamlar_ = nullptr;
    CheckBoxQX* yardimAc_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* kapat_ = nullptr;
    SpeedButtonQX* onceki_ = nullptr;
    SpeedButtonQX* sonraki_ = nullptr;
    bool reddedildi_ = false;
    bool kapaniyor_ = false;
};

}  // namespace qx::ui
