#pragma once
// The entry boxes of the settings screens come from here alone, so that the shared
// data-entry controls can replace plain Qt boxes in one place. Every box made here moves
// on with Enter or Down, and takes the screen's focus colours while it has the focus.
#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace qx::ui {

enum class AlanTuru { Sayi, Metin, CokSatir, Isaret, Sifre };

struct OdakRenkleri {
    QColor zemin{0x80, 0x00, 0x00};  // maroon
    QColor yazi{Qt::white};
};

// A new box. `enFazla`: characters a text box takes (0 = no limit).
QWidget* alanOlustur(AlanTuru tur, QWidget* ebeveyn, const OdakRenkleri& renk, int enFazla = 0,
                     const QString& isaretBasligi = {});

// The box's value as text ("Evet"/"Hayır" for a check box) and back.
QString alanMetni(const QWidget* kutu);
void alanaYaz(QWidget* kutu, const QString& metin);

// Enter and Down move on, Up moves back, the focused box takes its colours and gets its
// own back on leaving. Installed by alanOlustur; public for boxes made elsewhere.
class AlanGezgini : public QObject {
    Q_OBJECT
public:
    AlanGezgini(const OdakRenkleri& renk, QObject* ebeveyn);
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    OdakRenkleri renk_;
};

}  // namespace qx::ui
