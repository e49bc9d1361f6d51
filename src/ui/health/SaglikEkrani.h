#pragma once
// What the medicine deduction screen and the co-payment screen share: the line grid, the
// person list that opens over it when the clerk types a name, the search text, the box
// showing the current person's month sum beside the field the payroll deducts, "Kesintilere
// Aktar", and the lists' preview and print.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "health/KesintiAktarimi.h"
#include "health/KisiArama.h"
#include "report/model/Belge.h"

class QLabel;
class QListWidget;
class QTableWidget;
class QPushButton;
class QMenu;
class QKeyEvent;
class QHBoxLayout;

namespace qx {
class Depo;
class Imlec;
class Kabuk;
struct ListeKurumu;
}  // namespace qx

namespace qx::ui {

class SaglikEkrani : public QDialog {
    Q_OBJECT
public:
    // kisiDegisti: called with the PerKodu of the person of the current line, so that the
    // main personnel list follows the line.
    SaglikEkrani(Kabuk& kabuk, AktarimTuru tur, std::function<void(int64_t)> kisiDegisti,
                 QWidget* ebeveyn);

    QTableWidget* satirlar() const { return tablo_; }
    QListWidget* kisiListesi() const { return kisiler_; }
    QLabel* kisiBilgisi() const { return bilgi_; }
    const QString& aramaMetni() const { return arama_; }
    SaglikDonemi donem() const;

    // Shows what "Kesintilere Aktar" would change, and writes it when the clerk agrees
    // (or at once when sormadan is true, for scripts and tests). Returns the number of
    // persons changed.
    int kesintilereAktar(bool sormadan = false);
    // The person list: opens it with the text, or changes the text of the open list.
    void aramayiDegistir(const QString& metin);
    // Enter (or a double click) in the person list.
    void kisiSec();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

    // The derived screens fill the grid, take a person into a line and describe the
    // current line's person.
    virtual void yenile() = 0;
    virtual void kisiyiAl(int satir, Imlec& personel) = 0;
    virtual int64_t satirinKisisi(int satir) const = 0;  // 0 when the line has none
    virtual double kisiToplami(int64_t perKodu, const Imlec& personel) = 0;
    virtual void sil(int satir) = 0;
    virtual void hepsiniSil() = 0;
    virtual QString satirAdi(int satir) const = 0;  // "Ayşe KARA" for the context menu
    virtual bool kisiSutunuMu(int sutun) const = 0;
    virtual int ilkKisiSutunu() const = 0;  // where closing the person list returns
    virtual const char* hepsiniSilBasligi() const = 0;

    // Preview or print of a list built by the core.
    void belgeGoster(const std::function<rapor::Belge()>& yap, bool yazdir);
    void hataGoster(const std::exception& e);
    // A list's entry in the lists menu, with its "Göster" and "Yazdır" items; the list is
    // built from the institution folder, the institution's row and the period.
    using ListeYapici = std::function<rapor::Belge(Depo& veri, const ListeKurumu& kurum, int ay, int yil)>;
    void listeEkle(QMenu* listeler, const QString& baslik, ListeYapici yap,
                   const QString& ipucu = {});
    // The row under the grid: "Listeler", "Kesintilere Aktar", and "KAPAT" on the right.
    QHBoxLayout* altSatir(QMenu* listeler, const QString& aktarIpucu);
    void kisiBilgisiniGuncelle();
    // Keys of the grid the derived screen handles itself (true: taken).
    virtual bool tus(QKeyEvent* k) {
        (void)k;
        return false;
    }
    Kabuk& kabuk() { return kabuk_; }
    const Kabuk& kabuk() const { return kabuk_; }

    QTableWidget* tablo_;
    QLabel* aramaEtiketi_;

private:
    void kisiListesiniKapat();
    void baglamMenusu(const QPoint& p);

    Kabuk& kabuk_;
    AktarimTuru tur_;
    std::function<void(int64_t)> kisiDegisti_;
    QListWidget* kisiler_;
    QLabel* bilgi_;
    QString arama_;
    int aramaSatiri_ = -1;
};

}  // namespace qx::ui
