#pragma once
// The dialogs of the monthly lists: the personnel notification's table I, the transfer
// notification of one person, and the refund / minimum living allowance payroll with its
// data-entry grid. Each prepares its document through the core and hands it to `cikis`
// (preview, or print when the flag is set), so the payroll screen and tests choose how.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "lists/NakilBildirimi.h"
#include "report/model/Belge.h"

class QButtonGroup;
class QLineEdit;
class QCheckBox;
class QTableWidget;
class QTextEdit;

namespace qx {

class Kabuk;

namespace ui {
class EditQX;
}

using BelgeCikisi = std::function<void(rapor::Belge, bool yazdirilsin)>;
// The program's preview and print (the report renderer's own windows).
BelgeCikisi varsayilanBelgeCikisi(QWidget* ebeveyn);

// "   Buradaki Bilgileri Lütfen Düzenleyiniz   ": the twelve figures of table I, stored in
// the institution's row before the notification is prepared.
class PersonelBildirimiDialogu : public QDialog {
  public:
    PersonelBildirimiDialogu(Kabuk& kabuk, bool seciliPersonel, BelgeCikisi cikis,
                             QWidget* ebeveyn);
    // Stores the boxes and prepares the notification; false after an error (shown).
    bool calistir(bool yazdirilsin);
    ui::EditQX* kutu(int satir, int sutun) const {
        return kutular_[static_cast<std::size_t>(satir * 3 + sutun)];
    }

  private:
    Kabuk& kabuk_;
    bool secili_;
    BelgeCikisi cikis_;
    std::array<ui::EditQX*, 12> kutular_{};
};

// "   Personel Nakil Bildirimi  Bilgileri": what the clerk types about the new post; nothing
// is stored.
class NakilBildirimiDialogu : public QDialog {
  public:
    NakilBildirimiDialogu(Kabuk& kabuk, int64_t perKodu, BelgeCikisi cikis, QWidget* ebeveyn);
    NakilBilgileri bilgiler() const;
    bool calistir(bool yazdirilsin);

  private:
    Kabuk& kabuk_;
    int64_t perKodu_;
    BelgeCikisi cikis_;
    std::vector<std::pair<QLineEdit*, std::string NakilBilgileri::*>> alanlar_;
    QTextEdit* aciklama_ = nullptr;
    QCheckBox* tasinir_ = nullptr;
    QCheckBox* matrah_ = nullptr;
};

// The tax refund payroll (years up to 2007) or the minimum living allowance payroll (from
// 2008), chosen by the period's year: the grid edits the persons' refund or allowance
// fields in place; "GÖSTER" / "YAZDIR" prepare the list.
class IadeBordrosuDialogu : public QDialog {
  public:
    IadeBordrosuDialogu(Kabuk& kabuk, BelgeCikisi cikis, QWidget* ebeveyn);
    bool agiMi() const { return agi_; }
    QTableWidget* izgara() const { return izgara_; }
    QLineEdit* asgariUcretKutusu() const { return asgari_; }
    bool calistir(bool yazdirilsin);
    // "Hesapla": oranlarDa = the answer to the question.
    void hesapla(bool oranlarDa);
    void yukle();  // reloads the grid from the table

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void asgariUcretiKaydet();
    Kabuk& kabuk_;
    BelgeCikisi cikis_;
    bool agi_;
    QTableWidget* izgara_ = nullptr;
    QLineEdit* asgari_ = nullptr;
    QButtonGroup* secim_ = nullptr;
    std::vector<const char*> alanlar_;  // the grid's fields, by column
    std::vector<int64_t> kodlar_;       // PerKodu by row
    bool yukleniyor_ = false;
};

}  // namespace qx
