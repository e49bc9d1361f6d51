#pragma once
// The payroll screen ("     Maaş Bordrosu ve İlgili Listeleri"): the payroll kind, the
// persons, the calculation options, the ten lists with their monthly markers and popups,
// "Otomatik Yazdır", the bank file with its bank menu and the bank data panel. The rules
// live in payroll/MaasBordroEkrani.h; this screen only holds the clerk's choices.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "payroll/FarkBordrosuAyarlari.h"
#include "payroll/MaasBordroEkrani.h"
#include "report/model/Belge.h"
#include "settings/AyarAlanlari.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qx {
class Kabuk;
struct MaasBordrosuSecenekleri;
}  // namespace qx

namespace qx::ui {

class BankaBilgisiPaneli;

class MaasBordrosuDialogu : public QDialog {
    Q_OBJECT
public:
    explicit MaasBordrosuDialogu(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    // How documents leave the screen; tests replace them. Print: returns whether printed.
    using Yazici = std::function<bool(const rapor::Belge&, QWidget*)>;
    using Onizleyici = std::function<void(rapor::Belge, const QString& baslik, QWidget*)>;
    void baskiIslevleriniAyarla(Yazici yazici, Onizleyici onizleyici);
    // The difference settings dialog; tests answer it without showing it. Returns the
    // settings on "&TAMAM", nothing on "Vazgeç".
    using FarkSorucu = std::function<std::optional<FarkAyarlari>(const FarkAyarlari&, QWidget*)>;
    void farkSorucusunuAyarla(FarkSorucu s) { farkSorucu_ = std::move(s); }

    BordroTuruSecimi tur() const { return tur_; }
    const std::optional<FarkAyarlari>& farkAyarlari() const { return fark_; }
    const ListeIsaretleri& isaretler() const { return isaretler_; }

    QRadioButton* turDugmesi(BordroTuruSecimi t) const;
    QPushButton* listeDugmesi(int tur) const { return listeDugmeleri_[static_cast<std::size_t>(tur - 1)]; }
    QToolButton* isaretDugmesi(int tur) const { return isaretDugmeleri_[static_cast<std::size_t>(tur - 1)]; }
    QMenu* listeMenusu(int tur) const;
    QPushButton* bordroDugmesi() const { return listeDugmesi(1); }
    QPushButton* disketDugmesi() const { return disket_; }
    QPushButton* otomatikDugmesi() const { return otomatik_; }
    QPushButton* onayDugmesi() const { return onay_; }
    QPushButton* katsayiDugmesi() const { return katsayi_; }
    QRadioButton* seciliPersonel() const { return secili_; }
    QCheckBox* birlestirKutusu() const { return birlestir_; }
    QLineEdit* odenekKutusu() const { return odenek_; }  // "Ödenek Tutarı"
    QAction* kesintiSecenegi() const { return kesinti_; }
    QAction* birlesikSecenegi() const { return birlesik_; }
    BankaBilgisiPaneli* bankaPaneli() const { return bankaPaneli_; }
    const QString& kayitKlasoru() const { return kayitKlasoru_; }
    void kayitKlasorunuAyarla(const QString& k) { kayitKlasoru_ = k; }

signals:
    // A settings screen opened from here has closed: the parameters are to be read again.
    void ayarlarDegisti();

public slots:
    void turSec(BordroTuruSecimi t);
    // "Göster" / "Yazdır" of one list, through the list's own settings.
    void listeCalistir(int tur, bool yazdirilsin);
    void goster(bool yazdirilsin = false) { listeCalistir(1, yazdirilsin); }
    void otomatikYazdir();
    void bankaDosyasi(int bankaAnahtari);
    void bankaBilgisiDuzenle();
    // "Liste  Ayarları" of a list; the markers are read again afterwards.
    void listeAyarlari(int tur);
    // "Onay Bilgilerini Düzenle", "KatSayılar": the settings screen, then ayarlarDegisti.
    void ayarEkrani(AyarEkraniTuru tur);

private:
    MaasBordrosuSecenekleri secenekler() const;
    void isaretleriGoster();
    void isaretleriOku();
    QMenu* bankaMenusuKur();
    void sendikaMenusunuKur(QMenu* m);
    void sendikalariIsaretle();  // the union items: names and members, read again
    bool bordroCalistir(bool yazdirilsin);
    bool odemeEmriCalistir(bool yazdirilsin);
    bool bankaListesiCalistir(bool yazdirilsin);
    bool yanListeCalistir(const char* ad, bool yazdirilsin);  // the side lists by name
    bool terfiListesiCalistir(bool yazdirilsin);              // the month's promotions
    bool terfiBordrosuCalistir(bool yazdirilsin);   // the promotion payroll mode
    bool egitimOdenegiCalistir();                   // the education allowance mode
    bool cikar(rapor::Belge belge, const QString& baslik, bool yazdirilsin);
    void hataGoster(const std::exception& e);

    Kabuk& kabuk_;
    BordroTuruSecimi tur_ = BordroTuruSecimi::Aylik;
    std::optional<FarkAyarlari> fark_;
    ListeIsaretleri okunanIsaretler_{};
    ListeIsaretleri isaretler_{};
    std::array<QRadioButton*, 5> turDugmeleri_{};
    QRadioButton* tum_;
    QRadioButton* secili_;
    QCheckBox* ilksan_;
    QCheckBox* damga_;
    QCheckBox* kaydet_;
    QCheckBox* birlestir_;
    QCheckBox* sendikaVergi_;
    QCheckBox* ekOdemeSendika_;
    QCheckBox* sendikaOdeme_;
    QWidget* odenekSatiri_;
    QLineEdit* odenek_;
    std::array<QPushButton*, kListeSayisi> listeDugmeleri_{};
    std::array<QToolButton*, kListeSayisi> isaretDugmeleri_{};
    QPushButton* disket_;
    QPushButton* otomatik_;
    QPushButton* onay_;
    QPushButton* katsayi_;
    QAction* kesinti_;
    QAction* birlesik_;
    QAction* kayitYeri_;
    std::vector<QAction*> sendikaSecenekleri_;
    QMenu* bankaMenusu_;
    BankaBilgisiPaneli* bankaPaneli_;
    QString kayitKlasoru_;
    Yazici yazici_;
    Onizleyici onizleyici_;
    FarkSorucu farkSorucu_;
};

}  // namespace qx::ui
