#pragma once
// The performance tracking exchange screen ("XML Dosya  İşlemleri"): the month's institution
// row and personnel rows (exchange/YptsAylik.h), filled from the revolving fund
// distribution, completed by the clerk and sent to the service through its menu.
#include <QAbstractTableModel>
#include <QDialog>
#include <memory>
#include <optional>

#include "exchange/YptsAylik.h"
#include "sidepayrolls/DonerSermaye.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace qx {
class Depo;
class Imlec;
class Kabuk;
struct TabloTanimi;
}  // namespace qx

namespace qx::ui {

// One month table in a grid: the columns given, EDS read-only, every edit stored at once.
class YptsTabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    YptsTabloModeli(Depo& veri, const TabloTanimi& tanim, std::vector<std::string> sutunlar,
                    QObject* ebeveyn = nullptr);
    ~YptsTabloModeli() override;
    // Opens the table file (an absent file leaves the grid empty); kapat() lets it go.
    void ac(const std::string& dosya);
    void kapat();
    // The cursor on the row (nullptr when the table is closed or the row is absent).
    Imlec* satir(int sira);
    Imlec* imlec() { return imlec_.get(); }
    void yenile();
    bool satirSil(int sira);
    const std::vector<std::string>& sutunlar() const { return sutunlar_; }
    int sutunSirasi(std::string_view alan) const;
    std::string kisi(int sira);  // "Adi Soyadi" of a personnel row

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(sutunlar_.size()); }
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& deger, int rol) override;

signals:
    void hata(const QString& mesaj);

private:
    Depo& veri_;
    const TabloTanimi& tanim_;
    std::vector<std::string> sutunlar_;
    std::unique_ptr<Imlec> imlec_;
};

class YptsEkrani : public QDialog {
    Q_OBJECT
public:
    // `s`, `k` and `siralama`: the distribution as its screen stands, read only when a month
    // has to be filled.
    YptsEkrani(Kabuk& kabuk, const DonerSecenekleri& s, const DonerKurum& k, std::string siralama,
               QWidget* ebeveyn = nullptr);
    ~YptsEkrani() override;

    YptsTabloModeli* kurumModeli() const { return kurum_; }
    YptsTabloModeli* personelModeli() const { return personel_; }
    QTableView* kurumIzgarasi() const { return kurumIzgara_; }
    QTableView* personelIzgarasi() const { return personelIzgara_; }
    QComboBox* ayListesi() const { return ayListesi_; }
    QLineEdit* kullaniciKutusu() const { return kullanici_; }
    QLineEdit* sifreKutusu() const { return sifre_; }
    QCheckBox* testKutusu() const { return test_; }
    QMenu* servisMenusu() const { return menu_; }
    QMenu* personelMenusu() const { return personelMenu_; }
    const YptsAy& ay() const { return ay_; }
    QString adres() const;

    // The service menu's commands (also reached from the menu).
    void tumPersonel(char harf);
    void guncelPersonel(char harf);
    void kurumGonder(char harf);
    void personelSil();
    void yenidenAktar();
    void alanDegisiklikleri();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ayDegisti(int sira);
    void ayiAc();
    void testDegisti();
    void basliklariYenile();
    bool kaydet();  // false when a typed cell was refused
    std::optional<YptsOturum> oturum();
    void uyar(const QString& mesaj);
    void hataGoster(const std::exception& e);
    void retGoster(const YptsSonuc& s);
    YptsDagitimKaynagi dagitim() const;

    Kabuk& kabuk_;
    DonerSecenekleri s_;
    DonerKurum k_;
    std::string siralama_;
    int bordroAyi_ = 0;
    YptsAy ay_;
    YptsServisAyari servis_;
    std::unique_ptr<YptsIstemcisi> istemci_;
    YptsTabloModeli* kurum_;
    YptsTabloModeli* personel_;
    QTableView* kurumIzgara_;
    QTableView* personelIzgara_;
    QComboBox* ayListesi_;
    QLineEdit* kullanici_;
    QLineEdit* sifre_;
    QCheckBox* test_;
    QPushButton* yptsDugmesi_;
    QMenu* menu_;
    QMenu* personelMenu_;
    QAction* yalnizEkle_ = nullptr;
    QAction* yalnizDuzelt_ = nullptr;
    QAction* yalnizSil_ = nullptr;
    QLabel* durum_;
    bool hataOldu_ = false;  // a cell refused since kaydet() began
};

}  // namespace qx::ui
