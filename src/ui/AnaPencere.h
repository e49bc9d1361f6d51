#pragma once
// The main screen: the toolbar with its drop-down menus and the period's personnel list.
// Commands whose screens are not built yet are in the menus but disabled.
#include <QMainWindow>
#include <QString>

#include "settings/AyarAlanlari.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;
class QToolButton;

#include "sidepayrolls/YanBordro.h"

namespace qx {
class Kabuk;
}

namespace qx::ui {

class PersonelModeli;
class GorunumModeli;
class KisiOzetiPaneli;
class DuvarKagidi;

class AnaPencere : public QMainWindow {
    Q_OBJECT
public:
    explicit AnaPencere(Kabuk& kabuk, QWidget* ebeveyn = nullptr);

    QTableView* liste() const { return liste_; }
    PersonelModeli* model() const { return model_; }
    const QString& aramaMetni() const { return arama_; }
    // A command by its caption, wherever it sits (toolbar, menus, list menu); nullptr when
    // there is none.
    QAction* komut(const QString& baslik) const;
    // The open column view's command, empty for the normal list.
    QString acikGorunum() const;
    KisiOzetiPaneli* ozetPaneli() const { return ozet_; }
    QMenu* kurumMenusu() const;

public slots:
    void listeyiYenile();           // reads the list again under the current search text
    void aramayiDegistir(const QString& metin);
    void personelAc();              // Enter or double click: the record screen of the person
    void yeniPersonel();            // F8 "Buraya  &Yeni  Personel  EKLE"
    void secimDegistir();           // "Personeli  Seç / Seçme"
    void secimleriIptalEt();        // "Seçimleri  İptal Et"
    void maasBordrosu();            // "Maaş Bordroları ve Ekleri"
    void terfiIslemleri();          // "&Terfi  İşlemleri" of the current person
    void maasGoster();              // "Maaşını  &Göster" (F5): the pay slip view
    void donemSec();                // the period panel again
    void kurumSec(int k);
    void ayarEkrani(qx::AyarEkraniTuru tur);  // a settings screen, then the parameters again
    void listeAyarlari(const QString& listeAdi, const QString& baslik, bool herAyGorunsun);
    void eczaneEkrani();            // "Eczane Vs..."
    void muayeneEkrani();           // "Muayene Katılım Payı"
    void parametreleriYenile();     // the three parameter tables read again
    void kisiyeGit(int64_t perKodu);  // makes the person the list's current row
    // Main screen commands (shell/AnaPencereKomutlari.cpp).
    void bordroyaDahilEt();         // "Bordroya  &Dahil  Et" (Ctrl+D)
    void bordrodanCikart();         // "Bordrodan  &Çıkart ..." (Ctrl+C)
    void personeliSil();            // "Bu  Personeli  &SİL", after a confirmation
    void silinenKayitlar();         // "S&ilinen  Kayıtlar"
    void personelSayilari();        // "&Personel  Sayıları"
    void hakkinda();                // "Hakkında"
    void yardim(const QString& konu);  // "Yardım Bilgileri"
    void yaziciAyarlari();          // "&Yazıcı Ayarları": the page setup
    void veriKlasorunuAc();         // the institution's folder in the file manager
    void sutunGorunumu(const QString& komut);  // a column view of the list
    void sutunGorunumunuKapat();    // the view's "X": back to the read-only list
    void duvarKagidiSec();          // "&Duvar Kağıdını Değiştir"
    void yeniKurum();               // "       Yeni Kurum Ekle"

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QAction* komutEkle(QMenu* menu, const QString& baslik, bool etkin = false);
    // The list menu's command whose key is `tus`; nullptr when none has it.
    QAction* listeKomutu(const QKeySequence& tus) const;
    QToolButton* dugmeEkle(const QString& ad, const QString& baslik, QMenu* menu = nullptr);
    void menuleriKur();
    void listeMenusunuKur();
    void basligiGuncelle();
    std::string filtre() const;
    void hataGoster(const std::exception& e);
    int64_t seciliPerKodu() const;
    void yanBordroKomutu(QAction* a, YanBordro b);  // opens the side payroll's screen
    void anaEkranKomutlariniKur();  // wires the commands of shell/AnaPencereKomutlari.cpp
    void kurumMenusunuKur();
    void ozetiGuncelle();

    Kabuk& kabuk_;
    QToolBar* arac_;
    QLabel* donemBasligi_;
    QLabel* aramaEtiketi_;
    QLabel* sayiEtiketi_;
    QTableView* liste_;
    PersonelModeli* model_;
    QString arama_;
    QMenu* listeMenusu_ = nullptr;
    QAction* iadeBordrosu_ = nullptr;
    QAction* yeniYil_ = nullptr;
    QAction* bankalar_ = nullptr;
    QHBoxLayout* listeDuzeni_ = nullptr;
    KisiOzetiPaneli* ozet_ = nullptr;
    GorunumModeli* gorunumModeli_ = nullptr;
    QWidget* gorunumCubugu_ = nullptr;
    QLabel* gorunumBasligi_ = nullptr;
    DuvarKagidi* duvar_ = nullptr;
};

}  // namespace qx::ui
