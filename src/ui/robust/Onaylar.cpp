/*
 * Turns the shell's checks into questions and warnings for the clerk: a file that already exists,
 * a period entered out of order, an institution whose rows are not in the open period, and an
 * empty list. Each question goes through sor, and each box takes its title from baslik. An
 * exception thrown by a shell check is shown as a warning and counts as a refusal.
 */
#include "ui/robust/Onaylar.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "shell/BosBelge.h"
#include "shell/DonemDenetimi.h"
#include "shell/Kabuk.h"

namespace qx::ui {

namespace {

// Falls back to the program name when there is no parent or the parent's title is empty, so no box
// opens untitled.
QString baslik(QWidget* ebeveyn) {
    return ebeveyn && !ebeveyn->windowTitle().isEmpty() ? ebeveyn->windowTitle()
                                                        : QStringLiteral("QXBordro");
}

bool sor(QWidget* ebeveyn, const QString& metin) {
    // Only an explicit Yes returns true; No, Escape and closing the box all count as a refusal.
    return QMessageBox::question(ebeveyn, baslik(ebeveyn), metin,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

bool dosyaYazilabilirMi(QWidget* ebeveyn, const std::filesystem::path& dosya, bool& uzerineYaz) {
    std::error_code ec;
    uzerineYaz = false;
    // symlink_status also finds a link whose target is gone. If the status cannot be read, ec is
    // set and exists() sees no file, so the write goes ahead without asking.
    if (!std::filesystem::exists(std::filesystem::symlink_status(dosya, ec))) return true;
    if (!sor(ebeveyn, QStringLiteral("%1 dosyası zaten var.\n\nAynı adı taşıyan başka bir "
                                     "bankanın ya da önceki ayın dosyası olabilir. Üzerine "
                                     "yazılsın mı?")
                          .arg(QString::fromStdString(dosya.string()))))
        return false;
    uzerineYaz = true;
    return true;
}

bool donemeGirilsinMi(QWidget* ebeveyn, Kabuk& kabuk, int ay, const QString& yilMetni) {
    DonemDenetimi d;
    try {
        // A throw from the period check ends the entry with a warning, just as a No would.
        d = donemiDenetle(kabuk, ay, yilMetni.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::warning(ebeveyn, baslik(ebeveyn), QString::fromUtf8(e.what()));
        return false;
    }
    // Only a period out of order asks. Missing year figures only warn, after that question has
    // passed, and never stop the entry.
    if (d.sira.durum != DonemSirasi::Durum::Uygun &&
        !sor(ebeveyn, QString::fromStdString(d.sira.mesaj) +
                          QStringLiteral("\n\nYine de bu döneme girilsin mi?")))
        return false;
    if (!d.eksikler.empty())
        QMessageBox::warning(ebeveyn, baslik(ebeveyn),
                             QString::fromStdString(d.eksikMesaji(yilMetni.toInt())));
    return true;
}

bool kurumaGecilsinMi(QWidget* ebeveyn, Kabuk& kabuk, std::size_t k, bool& zorla) {
    // zorla stays false both on a refusal and when the institution is already in order; it is set
    // only when the clerk overrides the question.
    zorla = false;
    DonemSirasi s;
    try {
        s = kabuk.kurumDonemSirasi(k);
    } catch (const std::exception& e) {
        QMessageBox::warning(ebeveyn, baslik(ebeveyn), QString::fromUtf8(e.what()));
        return false;
    }
    if (s.durum == DonemSirasi::Durum::Uygun) return true;
    if (!sor(ebeveyn, QString::fromStdString(s.mesaj) +
                          QStringLiteral("\n\nYine de bu kuruma geçilsin mi?")))
        return false;
    zorla = true;
    return true;
}

void kayitYok(QWidget* ebeveyn) {
    QMessageBox::information(ebeveyn, baslik(ebeveyn), QString::fromUtf8(kListelenecekKayitYok));
}

}  // namespace qx::ui
