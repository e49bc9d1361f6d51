#pragma once
// The payment order screen of one payroll kind's voucher lines: the header fields of the
// institution's row (stored when left), the four dates, the line grid (amounts and codes
// editable, the line text read-only), the totals with the amounts in words, the balance of
// debit and credit, the variant boxes, preview and print.
//
//   ui::OdemeEmriEkrani::ac(kabuk, 1, false, this);   // the monthly payroll's lines
#include <QDialog>
#include <QTableWidget>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "vouchers/NakitSatirlari.h"
#include "vouchers/OdemeEmriBelgesi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace qx {
class Kabuk;
}

namespace qx::ui {

// The totals, sentences, balance warning and buttons below a payment order's grid, shared
// by the payroll's screen and the cash voucher program's (belgeAltligiKur builds them).
struct BelgeAltligi {
    QLabel *toplam = nullptr, *tahakkuk = nullptr, *kesinti = nullptr, *odenecek = nullptr,
           *tahakkukCumlesi = nullptr, *aldimCumlesi = nullptr, *denge = nullptr;
    QPushButton *goster = nullptr, *yazdir = nullptr;
    QVBoxLayout* dugmeler = nullptr;
    QHBoxLayout* yerlesim = nullptr;  // to be added below the grid
};

// The line grid: Enter moves to the next column; after the credit column it goes to the
// next line, to its first column when that line has no account number, else to its debit.
class NakitIzgarasi : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    enum Sutun {
        SiraNo,
        HesapNo,
        KurK1,
        FonK1 = KurK1 + 5,
        FinansKodu = FonK1 + 4,
        EkoK1,
        Borc = EkoK1 + 4,
        Alacak,
        Metin,
        SutunSayisi
    };
    void sonrakiHucre();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint ipucu) override;
};

class OdemeEmriEkrani : public QDialog {
    Q_OBJECT
public:
    // `tur`: 1 monthly, 2 extra lesson, 3 duty, 5 travel, 6 education allowance. A kind with
    // no block of lines leaves the screen empty (gecerli() false): ac() does not show it.
    OdemeEmriEkrani(Kabuk& kabuk, int tur, QWidget* ebeveyn = nullptr);

    // Opens the screen over the whole window, or prints at once and closes. Returns false
    // when the kind has no lines.
    static bool ac(Kabuk& kabuk, int tur, bool hemenYazdir, QWidget* ebeveyn);

    bool gecerli() const { return aralik_.tur != 0; }
    QLineEdit* alanKutusu(const std::string& alan) const;
    NakitIzgarasi* izgara() const { return izgara_; }
    QCheckBox* aralikKutusu() const { return cesitler_[0]; }
    QCheckBox* ocakKutusu() const { return cesitler_[1]; }
    QCheckBox* avansKutusu() const { return cesitler_[2]; }
    QPushButton* tarihDugmesi(int i) const { return tarihler_.at(static_cast<std::size_t>(i)); }
    QLabel* dengeEtiketi() const { return altlik_.denge; }
    QLabel* toplamEtiketi() const { return altlik_.toplam; }
    OdemeEmriCesidi cesit() const;

    // A payee of this document only (a traveller): shown in the payee boxes, which then
    // cannot be edited, and printed; the institution row keeps its own.
    void setIlgili(const OdemeEmriIlgilisi& ilgili);

    // The document of the chosen variant with the screen's dates.
    OdemeEmriSonucu belgeHazirla();

public slots:
    void goster();
    void yazdir();
    void yenile();  // lines and totals again from the table

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void done(int sonuc) override;

private:
    std::optional<OdemeEmriIlgilisi> ilgili_;  // see setIlgili
    void alanKaydet(QLineEdit* kutu);
    void odaktakiAlaniKaydet();
    void hucreDegisti(QTableWidgetItem* h);
    void toplamlariGoster();
    // Builds the document; when debit and credit differ, asks whether to go on.
    bool belgeHazir(OdemeEmriSonucu& o);

    Kabuk& kabuk_;
    NakitAraligi aralik_{};
    std::vector<QLineEdit*> kutular_;  // in the order of odemeEmriAlanAdlari()
    std::map<QLineEdit*, std::string> alanAdlari_;
    std::array<QPushButton*, 4> tarihler_{};
    std::array<QCheckBox*, 3> cesitler_{};
    NakitIzgarasi* izgara_ = nullptr;
    std::vector<NakitSatiri> satirlar_;
    bool dolduruluyor_ = false;
    QString bekleyenUyari_;  // a refusal being told
    BelgeAltligi altlik_{};  // totals, sentences, balance warning
};

}  // namespace qx::ui
