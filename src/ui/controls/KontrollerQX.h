#pragma once
// The program's own data-entry and hover controls, for every screen.
//
// EditQX: a line edit that knows what it takes. Set `setGirisSekli()` to one of the
// eleven kinds (giris::GirisSekli: Serbest, AdSoyad, BuyukHarf, Cumle, IlkHarfBuyuk,
// KucukHarf, Sayi, Saat, Tarih, Telefon, Yuzdeli); keys are converted or refused by the
// core's rules (personnel/GirisKurali.h), so a screen never checks typed text itself.
//   - numbers: `setOndalik(n)` decimals for Sayi and Yuzdeli; `girilenSayi()` reads the
//     number (Yuzdeli divided by 100: "% 12,5" is 0.125), `setGirilenSayi()` shows one;
//   - bounds: `setSinirlar(enAz, enCok)`; checked on leaving only when they differ, and a
//     refused number says why;
//   - colours: `setGirisRenkleri(arka, yazi)`, the colours while the box has the focus
//     (default yellow on black, bold);
//   - Enter formats a number and moves to the next field (`setEnterIleIlerle(false)` keeps
//     the focus);
//   - leaving: numbers are formatted, dates and times checked (a wrong one beeps, says so
//     and takes the focus back), then `birakildi()` is emitted for the screen's own rules.
//     A screen that refuses the value calls `geriAl(mesaj)`.
// LabelQX: a label that can light up under the mouse (`setParlama`), draw its text at an
//   angle (`setFontAcisi`) and with a shadow (`setGolge`), and open a document or folder
//   the program names (`setCalistir`) through the system's opener when clicked.
// CheckBoxQX, SpeedButtonQX: a check box and a flat button that light up under the mouse.
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

#include "personnel/GirisKurali.h"

namespace qx::ui {

// The hover behaviour shared by labels, check boxes and flat buttons: under the mouse the
// control takes the hand cursor, the hover colour and an underline; a 100 ms timer watches
// for the mouse leaving and restores the control.
class Parlama : public QObject {
    Q_OBJECT
  public:
    Parlama(QWidget* hedef, QColor renk = Qt::red);
    void setRenk(const QColor& r) { renk_ = r; }
    void setEtkin(bool e);
    bool aktifMi() const { return aktif_; }
    // Starts the hover as the mouse moving in does.
    void baslat();
    // One tick of the timer: ends the hover when the cursor is outside the control.
    void denetle();
    void bitir();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    QWidget* hedef_;
    QColor renk_;
    bool etkin_ = true;
    bool aktif_ = false;
    QTimer zamanlayici_;
    QPalette eskiPalet_;
    QFont eskiFont_;
};

class EditQX : public QLineEdit {
    Q_OBJECT
  public:
    explicit EditQX(QWidget* ebeveyn = nullptr);

    giris::GirisSekli girisSekli() const { return ayar_.sekli; }
    void setGirisSekli(giris::GirisSekli s);
    int ondalik() const { return ayar_.ondalik; }
    void setOndalik(int n) { ayar_.ondalik = n; }
    void setSinirlar(double enAz, double enCok) {
        ayar_.enAz = enAz;
        ayar_.enCok = enCok;
    }
    const giris::GirisAyari& ayar() const { return ayar_; }
    void setGirisRenkleri(const QColor& arka, const QColor& yazi) {
        girisArka_ = arka;
        girisYazi_ = yazi;
    }
    QColor girisArkaRengi() const { return girisArka_; }
    QColor girisYaziRengi() const { return girisYazi_; }
    void setEnterIleIlerle(bool e) { enterIleIlerle_ = e; }

    double girilenSayi() const;
    void setGirilenSayi(double d);

    // Runs the leaving rules now (also used before a save while the box still has the
    // focus). Returns false when the box refused its text.
    bool birak();
    // The screen refuses the value: message (if any) over the window, focus back.
    void geriAl(const QString& mesaj);

  signals:
    void birakildi();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool tus(char32_t c);
    void renkleriGeriVer();

    giris::GirisAyari ayar_;
    QColor girisArka_ = Qt::yellow;
    QColor girisYazi_ = Qt::black;
    bool enterIleIlerle_ = true;
    bool buyukBayragi_ = false;
    bool renkli_ = false;
    QPalette eskiPalet_;
    QFont eskiFont_;
};

class LabelQX : public QLabel {
    Q_OBJECT
  public:
    explicit LabelQX(const QString& metin = {}, QWidget* ebeveyn = nullptr);

    void setFontAcisi(int derece);
    int fontAcisi() const { return aci_; }
    void setGolge(bool ver, const QColor& renk = QColor(), int konum = 1);
    void setParlama(bool p, const QColor& renk = Qt::red);
    Parlama* parlama() const { return parlama_; }
    // A document or folder the program names (never text a clerk typed).
    void setCalistir(const QString& yol) { calistir_ = yol; }
    const QString& calistir() const { return calistir_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void tiklandi();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    int aci_ = 0;
    bool golge_ = false;
    QColor golgeRengi_;
    int golgeKonumu_ = 1;
    Parlama* parlama_;
    QString calistir_;
};

class CheckBoxQX : public QCheckBox {
    Q_OBJECT
  public:
    explicit CheckBoxQX(const QString& metin = {}, QWidget* ebeveyn = nullptr);
    Parlama* parlama() const { return parlama_; }

  private:
    Parlama* parlama_;
};

class SpeedButtonQX : public QToolButton {
    Q_OBJECT
  public:
    explicit SpeedButtonQX(const QString& metin = {}, QWidget* ebeveyn = nullptr);
    Parlama* parlama() const { return parlama_; }

  private:
    Parlama* parlama_;
};

}  // namespace qx::ui
