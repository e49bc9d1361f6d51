#pragma once
// The cash voucher screen ("  ÖDEME  EMRİ  BELGESİ"): the voucher's name and header fields
// (stored when left), the four date labels, the line grid with its context menu, the line
// flags panel, the stamp rate, the totals with the amounts in words, the balance warning,
// preview and print. Every change of a line or of the rate recomputes the voucher's stamp
// duty, payable and reflection lines in the core and shows the result.
//
//   ui::NakitFisiEkrani e(nakitDeposu, no, this);
//   e.exec();
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "nakit/NakitFisi.h"
#include "nakit/NakitFisiBelgesi.h"
#include "ui/vouchers/OdemeEmriEkrani.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidgetItem;

namespace qx {
class Depo;
}

namespace qx::ui {

class NakitIzgarasi;

class NakitFisiEkrani : public QDialog {
    Q_OBJECT
public:
    NakitFisiEkrani(Depo& nakit, int64_t no, QWidget* ebeveyn = nullptr);

    QLineEdit* alanKutusu(const std::string& alan) const;  // "NakitAdi" and "DamgaVer" too
    NakitIzgarasi* izgara() const { return izgara_; }
    QLabel* dengeEtiketi() const { return altlik_.denge; }
    QLabel* odenecekEtiketi() const { return altlik_.odenecek; }
    QGroupBox* bayrakPaneli() const { return bayrakPaneli_; }
    QPushButton* tarihDugmesi(int i) const { return tarihler_.at(static_cast<std::size_t>(i)); }
    const std::vector<NakitFisSatiri>& satirlar() const { return satirlar_; }

    // The grid's context menu for the current line (empty grid: only "&Vazgeç").
    QMenu* satirMenusu();
    // The document with the screen's dates.
    NakitFisiBelgesi belgeHazirla();

public slots:
    void goster();
    void yazdir();
    void yenile();  // lines and totals again from the tables
    void satirEkle();
    void yansitmayaGoster();
    void satirSil();
    void bayraklariDuzenle();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void done(int sonuc) override;

private:
    void alanKaydet(QLineEdit* kutu);
    void odaktakiAlaniKaydet();
    void hucreDegisti(QTableWidgetItem* h);
    void hesapla();  // recompute in the core, then show
    void hataGoster(const std::exception& e);
    const NakitFisSatiri* gecerliSatir() const;
    bool belgeHazir(NakitFisiBelgesi& b);

    Depo& nakit_;
    int64_t no_;
    std::vector<QLineEdit*> kutular_;  // the Enter ring, in the order of nakitFisiAlanAdlari()
    std::map<QLineEdit*, std::string> alanAdlari_;
    QLineEdit* ad_ = nullptr;
    QLineEdit* damga_ = nullptr;
    std::array<QPushButton*, 4> tarihler_{};
    NakitIzgarasi* izgara_ = nullptr;
    std::vector<NakitFisSatiri> satirlar_;
    bool dolduruluyor_ = false;
    QString bekleyenUyari_;  // a refusal being told
    BelgeAltligi altlik_{};  // totals, sentences, balance warning
    QGroupBox* bayrakPaneli_ = nullptr;
    QLabel* bayrakMetni_ = nullptr;
    std::array<QCheckBox*, 3> bayraklar_{};
    int64_t bayrakSatiri_ = 0;
};

}  // namespace qx::ui
