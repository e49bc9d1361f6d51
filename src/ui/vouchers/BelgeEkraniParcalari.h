#pragma once
// Pieces shared by the two payment order screens, the payroll's (OdemeEmriEkrani) and the
// cash voucher program's (NakitFisiEkrani): the date labels with their calendar, the line
// grid's columns, rows and typed cells, and the totals with the buttons below the grid.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "foundation/SayiBicim.h"
#include "ui/EkranTutari.h"
#include "ui/vouchers/OdemeEmriEkrani.h"

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace qx::ui {

// A flat button showing a date; a click opens a month calendar under it and the picked day
// is written into it ("GG.AA.YYYY").
QPushButton* tarihEtiketi(const QString& metin, QWidget* ebeveyn);

// The grid's columns (Sıra, Hesap NO, Kur1-5, Fon1-4, Fin, Eko1-4, Borç, Alacak, text), one
// line at a time, no tab stops inside.
void nakitIzgarasiKur(NakitIzgarasi* izgara);

// "1.234,56", blank for zero: an amount as the grid shows it.
inline QString izgaraTutari(double x) {
    return x == 0 ? QString() : QString::fromStdString(SayiBicimle("#,0.00", x));
}

// One line into row `r` of the grid; returns the text cell. `S`: a voucher line of either
// program (the same field names).
template <class S>
QTableWidgetItem* nakitIzgarasiSatiri(QTableWidget* izgara, int r, const S& s) {
    const auto hucre = [&](int sutun, const std::string& m) {
        auto* h = new QTableWidgetItem(QString::fromStdString(m));
        izgara->setItem(r, sutun, h);
        return h;
    };
    hucre(NakitIzgarasi::SiraNo, std::to_string(s.SiraNo));
    hucre(NakitIzgarasi::HesapNo, s.HesapNo);
    for (std::size_t k = 0; k < 5; ++k) hucre(NakitIzgarasi::KurK1 + static_cast<int>(k), s.KurK[k]);
    for (std::size_t k = 0; k < 4; ++k) {
        hucre(NakitIzgarasi::FonK1 + static_cast<int>(k), s.FonK[k]);
        hucre(NakitIzgarasi::EkoK1 + static_cast<int>(k), s.EkoK[k]);
    }
    hucre(NakitIzgarasi::FinansKodu, s.FinansKodu);
    for (auto [sutun, x] : {std::pair{int(NakitIzgarasi::Borc), s.Borc},
                            std::pair{int(NakitIzgarasi::Alacak), s.Alacak}}) {
        auto* h = new QTableWidgetItem(izgaraTutari(x));
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        izgara->setItem(r, sutun, h);
    }
    return hucre(NakitIzgarasi::Metin, s.BorcAlacTuru);
}

// What a typed cell of column `c` changes, into `d` (a change of either program's line: the
// same field names). nullopt when the column changes nothing (the text column unless
// `metinDegisir`); an empty text when the change is set; else why the text was refused.
template <class D>
std::optional<QString> nakitHucresiOku(int c, const QString& yazilan, D& d, bool metinDegisir) {
    const std::string m = yazilan.trimmed().toStdString();
    const auto k = [](int i) { return static_cast<std::size_t>(i); };
    if (c == NakitIzgarasi::SiraNo) {
        bool tamam = false;
        const int sira = yazilan.trimmed().toInt(&tamam);
        if (!tamam) return QStringLiteral("Sıra numarası bir tamsayı olmalıdır.");
        d.SiraNo = sira;
    } else if (c == NakitIzgarasi::HesapNo) {
        d.HesapNo = m;
    } else if (c >= NakitIzgarasi::KurK1 && c < NakitIzgarasi::FonK1) {
        d.KurK[k(c - NakitIzgarasi::KurK1)] = m;
    } else if (c >= NakitIzgarasi::FonK1 && c < NakitIzgarasi::FinansKodu) {
        d.FonK[k(c - NakitIzgarasi::FonK1)] = m;
    } else if (c == NakitIzgarasi::FinansKodu) {
        d.FinansKodu = m;
    } else if (c >= NakitIzgarasi::EkoK1 && c < NakitIzgarasi::Borc) {
        d.EkoK[k(c - NakitIzgarasi::EkoK1)] = m;
    } else if (c == NakitIzgarasi::Borc || c == NakitIzgarasi::Alacak) {
        const auto x = tutarCoz(yazilan);
        if (!x) return QStringLiteral("Tutar anlaşılamadı: \"%1\" (örnek: 1.234,56).").arg(yazilan);
        (c == NakitIzgarasi::Borc ? d.Borc : d.Alacak) = *x;
    } else if (c == NakitIzgarasi::Metin && metinDegisir) {
        d.BorcAlacTuru = m;
    } else {
        return std::nullopt;
    }
    return QString();
}

// A typed cell read by nakitHucresiOku (`okunan`): stored by `kaydet` (which throws with the
// reason when the core refuses it), or refused with `satirAdi` before the reason. Once the
// cell's editor has closed `yenile` reads the grid again (a changed position moves the line,
// a refused change shows the stored value again) and the refusal is shown.
void nakitHucresiniKaydet(QDialog* ekran, const QString& okunan, const QString& satirAdi,
                          const std::function<void()>& kaydet,
                          const std::function<void()>& yenile);

// The totals, the two sentences and the red balance warning beside "&GÖSTER", "&YAZDIR" and
// "ÇI&KIŞ" (which accepts the dialog). `dugmeler` takes extra rows above the buttons.
BelgeAltligi belgeAltligiKur(QDialog* ekran);

// Before a document is shown or printed: with a balance warning, asks whether to go on.
// True to go on (always, when `uyari` is empty).
bool dengesizseSor(QWidget* ekran, const std::string& uyari);

// The warning's text, hidden when there is none.
void dengeGoster(QLabel* denge, const std::string& uyari);

}  // namespace qx::ui
